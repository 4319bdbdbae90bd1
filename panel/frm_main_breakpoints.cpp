// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "frm_main.h"
#include "menu_binding.h"
#include "parser.h"

#include <QAction>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <functional>
#include <utility>

// Breakpoints at the window: F9, the menu items, a click on a row's line
// number, the marks beside the line numbers, and the run's stop before a
// marked line.

namespace panel {

namespace {

// The dark strip of the listing left of its line numbers, where the mark
// sits centred on the row.
constexpr QRect FirstMark{161, 92, 6, 7};
constexpr int RowPitch = 15;

bool isProgramLine(int32_t line) {
    return line >= 0 && line < pelmora::LineCount;
}

// The line number the pane's text line at the cursor starts with; -1 for a
// blank line, a comment or anything else.
int32_t paneCursorLine(const QPlainTextEdit& pane) {
    const QString text = pane.textCursor().block().text();
    const QStringList words =
        text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return -1;
    const int32_t line = parser::String2Num(words.first());
    return isProgramLine(line) ? line : -1;
}

// Left clicks on the backdrop, handed to the window before the backdrop
// sees them; the window answers whether it took the click.
class RowNumberClicks : public QObject {
public:
    RowNumberClicks(QWidget& backdrop, std::function<bool(QPoint)> take)
        : QObject(&backdrop), take_(std::move(take)) {
        backdrop.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress)
            return QObject::eventFilter(watched, event);
        const auto* press = static_cast<QMouseEvent*>(event);
        return press->button() == Qt::LeftButton && take_(press->position().toPoint());
    }

private:
    std::function<bool(QPoint)> take_;
};

} // namespace

void frmMain::buildBreakpointMarks() {
    markTemplate_ = makeTemplate(QStringLiteral("imgBreakpoint"), -1, pictures_.brkpt());
    for (int row = 0; row < pelmora::ListingRows; ++row) {
        Canvas* mark =
            makeCanvas(QStringLiteral("imgMark"), row, FirstMark.translated(0, RowPitch * row));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->hide();
        marks_[size_t(row)] = mark;
    }
    new RowNumberClicks(*panel_, [this](QPoint at) { return rowNumberClicked(at); });
}

void frmMain::bindBreakpointItems() {
    QMenuBar* bar = menuBar();
    menus::bindWindowHandler(*bar, menus::Item::DebugToggleBreakpoint, this,
                             [this] { _mnuDebugToggleBreakpoint_Action(); });
    menus::bindWindowHandler(*bar, menus::Item::DebugClearBreakpoints, this,
                             [this] { _mnuDebugClearBreakpoints_Action(); });
    connect(this, &frmMain::programLoaded, this, &frmMain::keepBreakpointsOfProgram);
    connect(this, &frmMain::breakpointsChanged, this, [this] {
        drawBreakpointMarks();
        enableBreakpointItems();
    });
    enableBreakpointItems();
}

void frmMain::enableBreakpointItems() {
    if (QAction* toggle = menuItem(menus::Item::DebugToggleBreakpoint))
        toggle->setEnabled(!classic_);
    if (QAction* clear = menuItem(menus::Item::DebugClearBreakpoints))
        clear->setEnabled(!classic_ && !breakpoints_.empty());
}

void frmMain::drawBreakpointMarks() {
    const pelmora::State& s = machine_.pelmora;
    for (int row = 0; row < pelmora::ListingRows; ++row) {
        const int32_t p = s.Deviation + row;
        const bool marked =
            !classic_ && p < s.lenProgPointers && breakpoints_.contains(s.ProgPointers[p]);
        Canvas* mark = marks_[size_t(row)];
        if (marked)
            mark->takePicture(*markTemplate_);
        mark->setVisible(marked);
    }
}

void frmMain::toggleBreakpoint(int32_t line) {
    if (classic_ || !isProgramLine(line))
        return;
    breakpoints_.toggle(line);
    accessibility_->breakpointToggled(line, breakpoints_.contains(line));
    emit breakpointsChanged();
}

void frmMain::clearBreakpoints() {
    if (breakpoints_.empty())
        return;
    breakpoints_.clear();
    emit breakpointsChanged();
}

void frmMain::_mnuDebugToggleBreakpoint_Action() {
    // F9 in the listing means its focused row; the menu item, and F9
    // anywhere else, the line the pane's cursor stands on.
    const bool inListing = accessibility_->listingPart()->hasFocus();
    const int32_t line = inListing ? listingFocusLine() : paneCursorLine(*txtProg_);
    if (isProgramLine(line))
        toggleBreakpoint(line);
    else
        accessibility_->noBreakpointLine();
}

void frmMain::_mnuDebugClearBreakpoints_Action() {
    if (breakpoints_.empty())
        return;
    clearBreakpoints();
    accessibility_->breakpointsCleared();
}

bool frmMain::rowNumberClicked(QPoint at) {
    if (classic_)
        return false;
    const pelmora::State& s = machine_.pelmora;
    for (int row = 0; row < pelmora::ListingRows; ++row) {
        const QRect number =
            marks_[size_t(row)]->geometry() | imgLine0(row)->geometry() | imgLine1(row)->geometry();
        const int32_t p = s.Deviation + row;
        if (number.contains(at) && p < s.lenProgPointers) {
            toggleBreakpoint(s.ProgPointers[p]);
            return true;
        }
    }
    return false;
}

void frmMain::keepBreakpointsOfProgram() {
    const std::vector<int32_t> before = breakpoints_.lines();
    breakpoints_.keepLinesOf(machine_.pelmora);
    if (breakpoints_.lines() != before)
        emit breakpointsChanged();
    else
        drawBreakpointMarks();
}

bool frmMain::stopAtBreakpoint() {
    const int32_t line = machine_.interpreter.pc;
    // The run that starts where the last one stopped goes past that stop.
    const bool resumed = std::exchange(resumeAt_, -1) == line;
    if (classic_ || resumed || !isProgramLine(line) || !breakpoints_.contains(line))
        return false;
    setRunTimerPeriod(0);
    machine_.interpreter.running = false;
    setStatus(tr("Breakpoint at line %1").arg(line));
    stoppedAt_ = line;
    accessibility_->breakpointReached(line);
    return true;
}

} // namespace panel
