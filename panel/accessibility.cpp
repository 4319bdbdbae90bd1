// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "accessible_interfaces.h"
#include "frm_main.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <utility>

namespace panel {

namespace {

// Each register shows Places bullets, numbered in one sequence: register r owns bullets Places * r
// to Places * r + 14, so bullet 47 belongs to register 3.
constexpr int Places = pelmora::RegisterMax;
// While a run goes on, picture changes gather for this long before they are told; outside a run
// the timer is started with 0 ms.
constexpr int RunNoticeMs = 500;

// The eight cells of a listing row, left to right.
std::array<Canvas*, 8> rowCells(const frmMain& w, int row) {
    return {w.imgLine0(row), w.imgLine1(row), w.imgOp(row),  w.imgReg(row),
            w.imgLP0(row),   w.imgLP1(row),   w.imgLN0(row), w.imgLN1(row)};
}

// The digit a listing cell shows, or -1 for the blank place.
int shownDigit(const frmMain& w, const Canvas* cell) {
    // The twenty LCD templates are read as two sets of ten, so template 13 reads as 3; a cell
    // showing none of them is a blank place.
    for (int i = 0; i < 20; ++i)
        if (cell->shownTemplate() == w.imgLCD(i))
            return i % 10;
    return -1;
}

// The number digit cells show together; a blank tens place is no digit.
QString shownNumber(const frmMain& w, std::initializer_list<const Canvas*> cells) {
    // Blank places are skipped rather than read as 0, so a cell pair with a blank tens place and 7
    // in the units reads "7".
    QString number;
    for (const Canvas* cell : cells)
        if (const int d = shownDigit(w, cell); d >= 0)
            number += QString::number(d);
    return number;
}

// Matches either of a template's two drawings, so an instruction reads the same whether its row is
// highlighted or not.
bool showsEither(const Canvas* cell, const Canvas* normal, const Canvas* highlighted) {
    return cell->shownTemplate() == normal || cell->shownTemplate() == highlighted;
}

} // namespace

PanelPart::PanelPart(int index, QObject* parent) : QObject(parent), index_(index) {}

// The parent is the window's central widget, which backdrop() casts back and of() finds among that
// widget's direct children.
PanelAccessibility::PanelAccessibility(frmMain& window)
    : QObject(window.centralWidget()), window_(window) {
    // The factory goes in before any part is created, so the parts made below get their interfaces
    // from it; repeated calls install nothing more.
    installAccessibleFactory();
    buildFocusAreas();
    // Rows are parented to listing_, which is null until buildFocusAreas has created it, so the
    // order of these calls matters.
    for (int row = 0; row < pelmora::ListingRows; ++row)
        rows_[size_t(row)] = new PanelPart(row, listing_);
    announcement_ = new Announcement(this);
    // Registers hold 0 to 15, so -1 makes the first notice of each register differ from what was
    // told and be sent.
    toldValue_.fill(-1);

    // Single-shot: pictureTaken starts it only when it is idle, so the dirty flags gather every
    // change until one notify handles them all.
    notice_.setSingleShot(true);
    connect(&notice_, &QTimer::timeout, this, &PanelAccessibility::notify);
    QAccessible::installActivationObserver(this);
    // The observer is called only on changes, so the present state is applied once here; the
    // watchers are attached at once if a screen reader is already active.
    accessibilityActiveChanged(QAccessible::isActive());
    openToTheKeyboard();
}

PanelAccessibility::~PanelAccessibility() {
    // Unregisters so that a later activation change is not delivered to this destroyed object.
    QAccessible::removeActivationObserver(this);
}

void PanelAccessibility::accessibilityActiveChanged(bool active) {
    // A null watcher detaches the canvases, so no picture is followed while nothing listens; all
    // 150 bullets and the eight cells of each of the 12 rows are covered.
    PictureWatcher* watcher = active ? this : nullptr;
    for (int n = 0; n < pelmora::RegisterCount * Places; ++n)
        window_.imgBullet(n)->setWatcher(watcher);
    for (int row = 0; row < pelmora::ListingRows; ++row)
        for (Canvas* cell : rowCells(window_, row))
            cell->setWatcher(watcher);
}

void PanelAccessibility::pictureTaken(const Canvas& canvas) {
    // Bullets are told apart by object name; any other watched canvas is a row cell, whose index
    // is its row.
    if (canvas.objectName() == QLatin1String("imgBullet"))
        registerDirty_.set(size_t(canvas.index() / Places));
    else
        rowDirty_.set(size_t(canvas.index()));
    // During a run the changes are told twice a second, each time as they
    // stand: a screen reader that hears of every step falls behind the run
    // and stays behind long after its end.
    if (!notice_.isActive())
        notice_.start(window_.machine().interpreter.running ? RunNoticeMs : 0);
}

PanelAccessibility* PanelAccessibility::of(const QObject* object) {
    // Walks up from the object: at each level the object itself may be the accessibility, or may
    // have it as a direct child, as the backdrop does, so a canvas on the backdrop finds it
    // through its parent. Null when no ancestor qualifies.
    for (const QObject* o = object; o; o = o->parent()) {
        if (auto* found = qobject_cast<PanelAccessibility*>(const_cast<QObject*>(o)))
            return found;
        if (auto* found = o->findChild<PanelAccessibility*>(QString(), Qt::FindDirectChildrenOnly))
            return found;
    }
    return nullptr;
}

QWidget* PanelAccessibility::backdrop() const {
    // The constructor made the central widget the parent, so this cast holds.
    return static_cast<QWidget*>(parent());
}

QList<QObject*> PanelAccessibility::panelChildren() const {
    QList<QObject*> children = {window_.txtProg(), window_.lblVersion()};
    for (FocusArea* part : registers_)
        children.append(part);
    children.append(listing_);
    for (Canvas* button : {window_.btnScrollUp(), window_.btnScrollDown(), window_.btnRun1(),
                           window_.btnStep(), window_.btnReset()})
        children.append(button);
    children.append(window_.Status());
    children.append(announcement_);
    return children;
}

int PanelAccessibility::registerValue(int r) const {
    return window_.machine().pelmora.Register[size_t(r)];
}

void PanelAccessibility::setRegisterValue(int r, int value) {
    // The value is clamped first, so 20 becomes 15 and -3 becomes 0, before the register is
    // redrawn and the window is told of the edit.
    window_.machine().pelmora.Register[size_t(r)] = std::clamp(value, 0, pelmora::RegisterMax);
    window_.DrawRegister(r);
    window_.registersEdited();
}

QString PanelAccessibility::rowText(int row) const {
    const frmMain& w = window_;
    const Canvas* op = w.imgOp(row);
    const QString line = shownNumber(w, {w.imgLine0(row), w.imgLine1(row)});
    const QString reg = shownNumber(w, {w.imgReg(row)});
    const QString target = shownNumber(w, {w.imgLP0(row), w.imgLP1(row)});
    // Each opcode is checked in both its plain and highlighted drawing; a row whose operation cell
    // shows none of the six reads as empty.
    if (showsEither(op, w.imgEND(0), w.imgEND(1)))
        return tr("line %1, END").arg(line);
    if (showsEither(op, w.imgINC(0), w.imgINC(1)))
        return tr("line %1, INC register %2, go to %3").arg(line, reg, target);
    if (showsEither(op, w.imgDEB(0), w.imgDEB(1)))
        return tr("line %1, DEB register %2, go to %3 or %4")
            .arg(line, reg, target, shownNumber(w, {w.imgLN0(row), w.imgLN1(row)}));
    return tr("empty");
}

int PanelAccessibility::selectedRow() const {
    for (int row = 0; row < pelmora::ListingRows; ++row)
        if (rowSelected(row))
            return row;
    return -1;
}

bool PanelAccessibility::rowSelected(int row) const {
    // Only the highlighted drawings, index 1, mark a row as selected; a cell showing no template
    // gives null and counts as not selected.
    const Canvas* op = window_.imgOp(row)->shownTemplate();
    return op && (op == window_.imgINC(1) || op == window_.imgDEB(1) || op == window_.imgEND(1));
}

QRect PanelAccessibility::screenRect(const QList<const QWidget*>& widgets) const {
    // A null QRect united with a rectangle yields that rectangle, so the first widget starts the
    // union; an empty list gives a null rect.
    QRect united;
    for (const QWidget* widget : widgets)
        united |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return united;
}

QRect PanelAccessibility::registerRect(int r) const {
    // A register's area takes in its two buttons and its fifteen bullets.
    QList<const QWidget*> widgets = {window_.btnInc1(r), window_.btnDec1(r)};
    for (int k = 0; k < Places; ++k)
        widgets.append(window_.imgBullet(Places * r + k));
    return screenRect(widgets);
}

QRect PanelAccessibility::rowRect(int row) const {
    QList<const QWidget*> widgets;
    for (const Canvas* cell : rowCells(window_, row))
        widgets.append(cell);
    return screenRect(widgets);
}

QRect PanelAccessibility::listingRect() const {
    // The bounding rectangle of the first and last rows, which takes in everything between them.
    return rowRect(0) | rowRect(pelmora::ListingRows - 1);
}

bool PanelAccessibility::notify() {
    // Registers are told before rows, and both sets of flags are cleared only after both loops.
    for (int r = 0; r < pelmora::RegisterCount; ++r)
        if (registerDirty_.test(size_t(r)))
            notifyRegister(r);
    bool selectionMoved = false;
    for (int row = 0; row < pelmora::ListingRows; ++row)
        if (rowDirty_.test(size_t(row)))
            selectionMoved |= notifyRow(row);
    registerDirty_.reset();
    rowDirty_.reset();
    // A run's steps are not read out one by one, however the focus stands:
    // the rows show them, and the run's end is announced.
    const bool quiet = std::exchange(runEnded_, false) || window_.machine().interpreter.running;
    if (!selectionMoved || quiet)
        return false;
    // The listing hears that its selection moved even without focus; the row is read out only when
    // the listing has focus and its cursor row is in sight.
    QAccessibleEvent event(listing_, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&event);
    const int row = cursorRow();
    if (row < 0 || !listing_->hasFocus())
        return false;
    tellFocusedRow(row);
    return true;
}

void PanelAccessibility::notifyRegister(int r) {
    const int value = registerValue(r);
    // Nothing is sent when the register holds the value last told, however often it was redrawn.
    if (value == toldValue_[size_t(r)])
        return;
    toldValue_[size_t(r)] = value;
    QAccessibleValueChangeEvent event(registers_[size_t(r)], value);
    QAccessible::updateAccessibility(&event);
    // Only the focused register goes on to the spoken check; focusedValue_ is shared by all ten,
    // so if register 2 was last told as 5 and the focused register 4 changes to 5, the
    // announcement speaks it, outside a run only.
    if (!registers_[size_t(r)]->hasFocus())
        return;
    // Screen readers drop a new value equal to the last one they spoke for
    // any spin box, as if nothing had changed: that one is announced.
    if (value == std::exchange(focusedValue_, value) && !window_.machine().interpreter.running)
        announcement_->show(QString::number(value));
}

bool PanelAccessibility::notifyRow(int row) {
    QObject* part = rows_[size_t(row)];
    // The name event goes out only when the text differs from what was last told; the return value
    // depends on the selection alone, so a text change by itself gives false.
    if (const QString text = rowText(row); text != toldText_[size_t(row)]) {
        toldText_[size_t(row)] = text;
        QAccessibleEvent event(part, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    const bool selected = rowSelected(row);
    if (selected == toldSelected_.test(size_t(row)))
        return false;
    toldSelected_.set(size_t(row), selected);
    // The state change event carries which flag changed, selected, not its new value.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent stateEvent(part, changed);
    QAccessible::updateAccessibility(&stateEvent);
    // The desktop bus bridge tells a selection change from this one.
    QAccessibleEvent selectionEvent(part, QAccessible::Selection);
    QAccessible::updateAccessibility(&selectionEvent);
    return true;
}

void PanelAccessibility::tellFocusedRow(int row) {
    // The executing row is the listing's current item: a screen reader
    // reads it out as it reads a list's new current item.
    QAccessibleEvent event(listing_, QAccessible::Focus);
    // The row's index is given as the listing's child, so the event points at that row within the
    // list.
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void installAccessibleFactory() {
    // A function-local static is initialized once per process, even across threads, so later calls
    // do nothing.
    static const bool installed = [] {
        // Class names are matched with their namespace; any class not matched here goes to
        // widgetInterface.
        QAccessible::installFactory([](const QString& className, QObject* object) {
            if (className == QLatin1String("panel::PanelPart"))
                return rowInterface(static_cast<PanelPart*>(object));
            if (className == QLatin1String("panel::FocusArea"))
                return areaInterface(static_cast<FocusArea*>(object));
            if (className == QLatin1String("panel::Announcement"))
                return announcementInterface(static_cast<Announcement*>(object));
            return widgetInterface(className, object);
        });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace panel
