// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "accessible_interfaces.h"
#include "frm_main.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWindow>

namespace panel {

namespace {

// What the listing's rows and the announcement share: objects of the panel
// without a widget of their own or children, shown while the window is.
class PartAccessible : public QAccessibleObject {
public:
    // Wraps a listing row or an announcement. Neither has a widget, so the interface is built on
    // the plain object and every value it gives is read from the panel or the object each time it
    // is asked.
    explicit PartAccessible(QObject* part) : QAccessibleObject(part) {}

    // These parts are leaves of the tree: no children, and no index for any interface offered as
    // one.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // The part counts as valid only while PanelAccessibility::of still finds a panel for its
    // object. The methods below read everything through that panel.
    bool isValid() const override { return QAccessibleObject::isValid() && panel(); }
    // The panel window's native handle, or nullptr while no panel is found for the part.
    QWindow* window() const override {
        const PanelAccessibility* p = panel();
        return p ? p->window().windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    // Starts from an empty state, so only invisible is set here. It follows the whole window's
    // visibility, not the part's own.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !panel()->window().isVisible();
        return s;
    }

protected:
    // Finds the panel from the part's object. Subclasses read every value through this pointer.
    PanelAccessibility* panel() const { return PanelAccessibility::of(object()); }
};

// A register or the listing: a place of the panel that takes the keyboard's
// focus (see FocusArea), read as the whole part it stands for.
class AreaAccessible : public QAccessibleWidget {
public:
    // The role comes from areaInterface: SpinBox for a register, Table for the listing.
    AreaAccessible(FocusArea* area, QAccessible::Role role) : QAccessibleWidget(area, role) {}

    bool isValid() const override { return QAccessibleWidget::isValid() && panel(); }
    // The parent is asked of the backdrop itself, so a register or the listing sits in the
    // backdrop's interface among the panel's other controls.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(panel()->backdrop());
    }

protected:
    // The number the FocusArea was built with: the register's number for a register, -1 for the
    // listing.
    int index() const { return static_cast<FocusArea*>(widget())->index(); }
    PanelAccessibility* panel() const { return PanelAccessibility::of(object()); }
};

// A register: its value, 0 to 15, and its plus and minus buttons. Setting
// the value works as a click on the bullet of that value does.
class RegisterAccessible : public AreaAccessible, public QAccessibleValueInterface {
public:
    explicit RegisterAccessible(FocusArea* area) : AreaAccessible(area, QAccessible::SpinBox) {}

    // For register 3 the name is "Register 3", and the value is its current value as a decimal
    // string such as "7". Any other text is empty.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("Accessible", "Register %1").arg(r());
        if (t == QAccessible::Value)
            return QString::number(panel()->registerValue(r()));
        return {};
    }
    // The register's rectangle comes from the panel's registerRect, not from the focus area's
    // geometry, which has two pixels added round it.
    QRect rect() const override { return panel()->registerRect(r()); }
    // Two children: index 0 is the register's plus button and index 1 its minus button.
    // ButtonAccessible::parent maps those buttons back to this register.
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        const frmMain& w = panel()->window();
        if (index == 0)
            return QAccessible::queryAccessibleInterface(w.btnInc1(r()));
        if (index == 1)
            return QAccessible::queryAccessibleInterface(w.btnDec1(r()));
        return nullptr;
    }
    // The inverse of child(), matched by object: the plus button gives 0, the minus button gives
    // 1, and anything else, or null, gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const frmMain& w = panel()->window();
        if (!child)
            return -1;
        if (child->object() == w.btnInc1(r()))
            return 0;
        return child->object() == w.btnDec1(r()) ? 1 : -1;
    }
    // Exposes the value interface, so a screen reader can read the register as a number and set
    // it.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return AreaAccessible::interface_cast(t);
    }

    QVariant currentValue() const override { return panel()->registerValue(r()); }
    // The variant is converted with toInt before being handed to setRegisterValue.
    void setCurrentValue(const QVariant& value) override {
        panel()->setRegisterValue(r(), value.toInt());
    }
    // The range offered is 0 to RegisterMax, moved in steps of 1.
    QVariant maximumValue() const override { return pelmora::RegisterMax; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    int r() const { return index(); }
};

// The listing: a table of twelve rows in one column; the row of the line
// being executed is the selected one.
class ListingAccessible : public AreaAccessible, public QAccessibleTableInterface {
public:
    // The listing is offered as a table with one column, one cell per shown row.
    explicit ListingAccessible(FocusArea* area) : AreaAccessible(area, QAccessible::Table) {}

    // Only the name is answered; every other text is empty.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QCoreApplication::translate("Accessible", "Program listing")
                                      : QString();
    }
    QRect rect() const override { return panel()->listingRect(); }
    // While the listing has the keyboard focus, its focused child is the cursor's cell. When
    // cursorRow gives -1 because the cursor's line is scrolled out of sight, cellAt returns
    // nullptr.
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? cellAt(panel()->cursorRow(), 0) : nullptr;
    }
    int childCount() const override { return pelmora::ListingRows; }
    QAccessibleInterface* child(int index) const override { return cellAt(index, 0); }
    // Only a PanelPart whose QObject parent is this listing's focus area counts as one of its
    // rows. Its row number is its index.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* row = child ? qobject_cast<const PanelPart*>(child->object()) : nullptr;
        return row && row->parent() == object() ? row->index() : -1;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return AreaAccessible::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Only column 0 and rows 0 to ListingRows - 1 have cells; cellAt(ListingRows, 0) gives
    // nullptr.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= pelmora::ListingRows || column != 0)
            return nullptr;
        return QAccessible::queryAccessibleInterface(panel()->rowPart(row));
    }
    // Counts are worked out again from selectedRows on each call, so they follow the panel's
    // highlight without being stored.
    int selectedCellCount() const override { return int(selectedRows().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows())
            cells.append(cellAt(row, 0));
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return pelmora::ListingRows; }
    QList<int> selectedColumns() const override { return {}; }
    // Asks the panel, row by row, which shown rows are selected.
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (int row = 0; row < pelmora::ListingRows; ++row)
            if (panel()->rowSelected(row))
                rows.append(row);
        return rows;
    }
    // With a single column, no column is ever reported as selected.
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override {
        return row >= 0 && row < pelmora::ListingRows && panel()->rowSelected(row);
    }
    // Only the run moves the highlight.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Changes to the table's model are ignored; the number of rows is fixed at ListingRows.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// One row of the listing, read as a person would say it.
class RowAccessible : public PartAccessible, public QAccessibleTableCellInterface {
public:
    using PartAccessible::PartAccessible;

    // Each row answers as a table cell of the listing.
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // The name is the row's spoken text. The description "executing" is added only on the selected
    // row.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return panel()->rowText(row());
        if (t == QAccessible::Description && panel()->rowSelected(row()))
            return QCoreApplication::translate("Accessible", "executing");
        return {};
    }
    // The cursor's row, at first the executing one, is the listing's current
    // one: it has the focus while the listing has.
    QAccessible::State state() const override {
        // Starts from PartAccessible::state, so the row is invisible while the window is hidden.
        QAccessible::State s = PartAccessible::state();
        s.selected = panel()->rowSelected(row());
        s.readOnly = true;
        s.focusable = true;
        // Both conditions must hold. For example, a cursor at program position 14 with Deviation
        // 10 gives cursorRow 4, so row 4 is focused only while the listing has the focus.
        s.focused = row() == panel()->cursorRow() && panel()->listingPart()->hasFocus();
        return s;
    }
    QRect rect() const override { return panel()->rowRect(row()); }
    // The parent is the listing's interface, the same one table() returns.
    QAccessibleInterface* parent() const override { return table(); }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return PartAccessible::interface_cast(t);
    }

    bool isSelected() const override { return panel()->rowSelected(row()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Each row is one cell, at column 0, with no header cells.
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(panel()->listingPart());
    }

private:
    // The row number is the PanelPart's own index.
    int row() const { return static_cast<PanelPart*>(object())->index(); }
};

// What the panel, or a dialog, announces: a notification, present while it
// is on show.
class AnnouncementAccessible : public PartAccessible {
public:
    explicit AnnouncementAccessible(Announcement* announcement) : PartAccessible(announcement) {}

    // Valid only while a host widget is found, whether or not a panel is.
    bool isValid() const override { return QAccessibleObject::isValid() && host(); }
    QWindow* window() const override { return host()->window()->windowHandle(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? announcement()->text() : QString();
    }
    // Hidden when its host is hidden or the announcement is not being shown. The host is asked
    // here rather than the main window, so an announcement inside a dialog follows that dialog.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !host()->isVisible() || !announcement()->shown();
        s.readOnly = true;
        return s;
    }
    // The announcement is not drawn, so it has no rectangle.
    QRect rect() const override { return {}; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(host());
    }

private:
    Announcement* announcement() const { return static_cast<Announcement*>(object()); }
    // The widget it speaks for: the panel's backdrop, or the dialog it lives
    // in.
    QWidget* host() const {
        // The host is the backdrop when a panel is found. Otherwise it is the object's parent,
        // such as a dialog; qobject_cast gives nullptr if that parent is not a widget.
        if (const PanelAccessibility* p = panel())
            return p->backdrop();
        return qobject_cast<QWidget*>(object()->parent());
    }
};

} // namespace

QAccessibleInterface* rowInterface(PanelPart* row) {
    return new RowAccessible(row);
}

// The kind decides the interface: a register gets RegisterAccessible, and any other area gets
// ListingAccessible.
QAccessibleInterface* areaInterface(FocusArea* area) {
    if (area->kind() == FocusArea::Register)
        return new RegisterAccessible(area);
    return new ListingAccessible(area);
}

// Each call makes a new interface object for the given announcement.
QAccessibleInterface* announcementInterface(Announcement* announcement) {
    return new AnnouncementAccessible(announcement);
}

} // namespace panel
