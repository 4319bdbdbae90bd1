#pragma once

#include "canvas.h"
#include "state.h"

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <array>
#include <bitset>

namespace panel {

class frmMain;

// A part of the machine panel that assistive technologies see as one object
// although no single canvas shows it: a register (its fifteen bullets), the
// listing, or one of the listing's rows (its eight cells).
class PanelPart : public QObject {
    Q_OBJECT

public:
    enum Kind { Register, Listing, ListingRow };
    PanelPart(Kind kind, int index, QObject* parent);

    Kind kind() const { return kind_; }
    int index() const { return index_; }

private:
    Kind kind_;
    int index_;
};

// Makes the main window's machine panel readable and workable by screen
// readers and by the keyboard alone: names the picture buttons, gives the
// registers and the listing objects of their own, tells assistive
// technologies of every change the pictures show, and lets Tab reach the
// picture buttons. It lives as a child of the window's backdrop.
class PanelAccessibility : public QObject,
                           public QAccessible::ActivationObserver,
                           public PictureWatcher {
    Q_OBJECT

public:
    explicit PanelAccessibility(frmMain& window);
    ~PanelAccessibility() override;

    // The panel's accessibility, found from any of the backdrop's canvases
    // and labels, the backdrop itself or one of the panel's parts.
    static PanelAccessibility* of(const QObject* object);

    frmMain& window() const { return window_; }
    QWidget* backdrop() const;
    PanelPart* registerPart(int r) const { return registers_[size_t(r)]; }
    PanelPart* listingPart() const { return listing_; }
    PanelPart* rowPart(int row) const { return rows_[size_t(row)]; }
    // The objects below the backdrop, in reading order; the bullets, the
    // listing's cells and the template canvases are not among them.
    QList<QObject*> panelChildren() const;

    int registerValue(int r) const;
    void setRegisterValue(int r, int value);
    // A row as a person would read it out ("line 5, INC register 2, go to
    // 6"), from the pictures the row shows.
    QString rowText(int row) const;
    // The row drawn highlighted: the line being executed.
    bool rowSelected(int row) const;
    QRect registerRect(int r) const;
    QRect rowRect(int row) const;
    QRect listingRect() const;

    // Follows the panel's pictures only while an assistive technology
    // listens, so a run without one pays nothing for them.
    void accessibilityActiveChanged(bool active) override;
    void pictureTaken(const Canvas& canvas) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void notify();
    void notifyRegister(int r);
    // True when the row's selection changed.
    bool notifyRow(int row);
    QRect screenRect(const QList<const QWidget*>& widgets) const;
    void openToTheKeyboard();
    // Ctrl+Tab leaves the program pane, where Tab types a tab.
    void leavePane(bool forward);

    frmMain& window_;
    std::array<PanelPart*, pelmora::RegisterCount> registers_{};
    PanelPart* listing_ = nullptr;
    std::array<PanelPart*, pelmora::ListingRows> rows_{};

    // Changes are told once the pictures have settled: a redraw changes many
    // canvases, and a screen reader wants to hear of it once.
    QTimer notice_;
    std::bitset<pelmora::RegisterCount> registerDirty_;
    std::bitset<pelmora::ListingRows> rowDirty_;
    std::array<int, pelmora::RegisterCount> toldValue_{};
    std::array<QString, pelmora::ListingRows> toldText_{};
    std::bitset<pelmora::ListingRows> toldSelected_;
};

// Installs the factory of the panel's accessible interfaces; once a process.
void installAccessibleFactory();

} // namespace panel
