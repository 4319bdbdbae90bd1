// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "focus_area.h"
#include "state.h"

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <array>
#include <bitset>
#include <cstdint>

class QKeyEvent;

namespace panel {

class frmMain;

// One row of the listing (its eight cells), an object of its own for
// assistive technologies although no single canvas shows it.
class PanelPart : public QObject {
    Q_OBJECT

public:
    PanelPart(int index, QObject* parent);

    int index() const { return index_; }

private:
    int index_;
};

// What the panel has to say that no control shows at the moment it happens:
// a fault, the start and end of a run, what a step did. Screen readers read
// it out as it appears, as they read a desktop notification.
class Announcement : public QObject {
    Q_OBJECT

public:
    explicit Announcement(QObject* parent);

    QString text() const { return text_; }
    bool shown() const { return shown_; }
    void show(const QString& text);

private:
    QString text_;
    bool shown_ = false;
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
    FocusArea* registerPart(int r) const { return registers_[size_t(r)]; }
    FocusArea* listingPart() const { return listing_; }
    PanelPart* rowPart(int row) const { return rows_[size_t(row)]; }
    // The objects below the backdrop, in reading order; the bullets, the
    // listing's cells and the template canvases are not among them.
    QList<QObject*> panelChildren() const;

    // What the run and the faults say to a screen reader's user: the status
    // line's text as it stands ("Running" at the start of a run, or a fault
    // found while loading), what one press of Step did, and the halt with
    // the steps taken since line 1.
    void announceStatus();
    // A run starts at line 1: the registers as they stand are what its end
    // compares with.
    void runStarting();
    // valueBefore is the value of the step's register before the step, which
    // tells which way a DEB went.
    void stepTaken(int32_t line, int valueBefore, int steps);
    void runHalted(int steps);
    // Breakpoints: a run's stop before one, a toggle, Clear All, and a
    // toggle where the cursor stands on no program line.
    void breakpointReached(int32_t line);
    void breakpointToggled(int32_t line, bool set);
    void breakpointsCleared();
    void noBreakpointLine();
    void resetDone();
    // All ten registers, at any time.
    void readRegisters();
    // Any other news of the run, as it is worded.
    void announce(const QString& text);
    // Keeps the keyboard's focus off a key that is about to be disabled,
    // where another Space would press the next key in the Tab order.
    void keepFocusFrom(QWidget* key);

    int registerValue(int r) const;
    void setRegisterValue(int r, int value);
    // A row as a person would read it out ("line 5, INC register 2, go to
    // 6"), from the pictures the row shows.
    QString rowText(int row) const;
    // The row drawn highlighted: the line being executed.
    bool rowSelected(int row) const;
    // The row the listing's keyboard cursor stands on, -1 when it is out of
    // sight; the cursor is on the executing row until the arrow keys move it.
    int cursorRow() const;
    // The program line under the cursor; -1 when the listing has no cursor.
    int32_t cursorLine() const;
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
    // True when it read out the listing's focused row.
    bool notify();
    void notifyRegister(int r);
    // True when the row's selection changed.
    bool notifyRow(int row);
    QRect screenRect(const QList<const QWidget*>& widgets) const;
    void openToTheKeyboard();
    void buildFocusAreas();
    void registerKey(int r, QKeyEvent* event);
    void listingKey(QKeyEvent* event);
    void moveCursor(int position);
    void followLitLine(int32_t line);
    QString halted(int steps) const;
    // "register 0 is 0, register 1 is 5" for each register of the list.
    QString registersSaid(const QList<int>& registers) const;
    QString stepSaid(int32_t line, int valueBefore) const;
    // The selected row, -1 when none.
    int selectedRow() const;
    void tellFocusedRow(int row);
    // Ctrl+Tab leaves the program pane, where Tab types a tab.
    void leavePane(bool forward);

    frmMain& window_;
    std::array<FocusArea*, pelmora::RegisterCount> registers_{};
    FocusArea* listing_ = nullptr;
    // The program pane, held apart from the window: the pane's events still
    // reach the filter while the window is being destroyed.
    QObject* pane_ = nullptr;
    Announcement* announcement_ = nullptr;
    std::array<PanelPart*, pelmora::ListingRows> rows_{};

    // Changes are told once the pictures have settled: a redraw changes many
    // canvases, and a screen reader wants to hear of it once.
    QTimer notice_;
    std::bitset<pelmora::RegisterCount> registerDirty_;
    std::bitset<pelmora::ListingRows> rowDirty_;
    std::array<int, pelmora::RegisterCount> toldValue_{};
    std::array<QString, pelmora::ListingRows> toldText_{};
    std::bitset<pelmora::ListingRows> toldSelected_;
    // The registers when the run started, for telling what it changed.
    std::array<int, pelmora::RegisterCount> startValues_{};
    // The keyboard cursor's place among the loaded program's lines, -1 for
    // none.
    int cursor_ = -1;
    // The value last told for the register with the focus, whichever it was.
    int focusedValue_ = -1;
    // A run just ended: its announcement is all that is said of it.
    bool runEnded_ = false;
};

// Installs the factory of the panel's accessible interfaces; once a process.
void installAccessibleFactory();

} // namespace panel
