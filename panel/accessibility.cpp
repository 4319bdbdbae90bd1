#include "accessibility.h"

#include "accessible_interfaces.h"
#include "frm_main.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

namespace panel {

namespace {

constexpr int Places = pelmora::RegisterMax;

// The eight cells of a listing row, left to right.
std::array<Canvas*, 8> rowCells(const frmMain& w, int row) {
    return {w.imgLine0(row), w.imgLine1(row), w.imgOp(row),  w.imgReg(row),
            w.imgLP0(row),   w.imgLP1(row),   w.imgLN0(row), w.imgLN1(row)};
}

// The digit a listing cell shows, or -1 for the blank place.
int shownDigit(const frmMain& w, const Canvas* cell) {
    for (int i = 0; i < 20; ++i)
        if (cell->shownTemplate() == w.imgLCD(i))
            return i % 10;
    return -1;
}

// The number digit cells show together; a blank tens place is no digit.
QString shownNumber(const frmMain& w, std::initializer_list<const Canvas*> cells) {
    QString number;
    for (const Canvas* cell : cells)
        if (const int d = shownDigit(w, cell); d >= 0)
            number += QString::number(d);
    return number;
}

bool showsEither(const Canvas* cell, const Canvas* normal, const Canvas* highlighted) {
    return cell->shownTemplate() == normal || cell->shownTemplate() == highlighted;
}

} // namespace

PanelPart::PanelPart(int index, QObject* parent) : QObject(parent), index_(index) {}

Announcement::Announcement(QObject* parent) : QObject(parent) {}

void Announcement::show(const QString& text) {
    // A notification already on show is taken away first, so that the same
    // text twice is heard twice.
    if (shown_) {
        shown_ = false;
        QAccessibleEvent hidden(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    text_ = text;
    shown_ = true;
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

PanelAccessibility::PanelAccessibility(frmMain& window)
    : QObject(window.centralWidget()), window_(window) {
    installAccessibleFactory();
    buildFocusAreas();
    for (int row = 0; row < pelmora::ListingRows; ++row)
        rows_[size_t(row)] = new PanelPart(row, listing_);
    announcement_ = new Announcement(this);
    toldValue_.fill(-1);

    notice_.setSingleShot(true);
    notice_.setInterval(0);
    connect(&notice_, &QTimer::timeout, this, &PanelAccessibility::notify);
    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(QAccessible::isActive());
    openToTheKeyboard();
}

void PanelAccessibility::buildFocusAreas() {
    // Each register's block of bullets, and the listing's rows, with room
    // for the focus mark round them; neither reaches a key beside it.
    for (int r = 0; r < pelmora::RegisterCount; ++r) {
        const QRect bullets = window_.imgBullet(Places * r)->geometry() |
                              window_.imgBullet(Places * r + Places - 1)->geometry();
        auto* area =
            new FocusArea(FocusArea::Register, r, bullets.adjusted(-2, -2, 2, 2), backdrop());
        connect(area, &FocusArea::keyPressed, this,
                [this, r](QKeyEvent* event) { registerKey(r, event); });
        registers_[size_t(r)] = area;
    }
    listing_ = new FocusArea(
        FocusArea::Listing, -1,
        (window_.imgLine0(0)->geometry() | window_.imgLN1(pelmora::ListingRows - 1)->geometry())
            .adjusted(-2, -2, 2, 2),
        backdrop());
}

void PanelAccessibility::openToTheKeyboard() {
    frmMain& window = window_;
    // Tab reaches the panel after the program pane: Run, Step, Reset, each
    // register followed by its plus and minus, the listing, then the
    // listing's scroll buttons. A click never takes the focus, so the pane
    // keeps it for a mouse user.
    QList<QWidget*> order = {window.btnRun1(), window.btnStep(), window.btnReset()};
    for (int r = 0; r < pelmora::RegisterCount; ++r)
        order << registers_[size_t(r)] << window.btnInc1(r) << window.btnDec1(r);
    order << listing_ << window.btnScrollUp() << window.btnScrollDown();
    QWidget* previous = window.txtProg();
    for (QWidget* key : order) {
        key->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(previous, key);
        previous = key;
    }
    window.txtProg()->setAccessibleName(QStringLiteral("Program"));
    window.txtProg()->verticalScrollBar()->setAccessibleName(QStringLiteral("Program scroll bar"));
    window.txtProg()->installEventFilter(this);
}

PanelAccessibility::~PanelAccessibility() {
    QAccessible::removeActivationObserver(this);
}

void PanelAccessibility::accessibilityActiveChanged(bool active) {
    PictureWatcher* watcher = active ? this : nullptr;
    for (int n = 0; n < pelmora::RegisterCount * Places; ++n)
        window_.imgBullet(n)->setWatcher(watcher);
    for (int row = 0; row < pelmora::ListingRows; ++row)
        for (Canvas* cell : rowCells(window_, row))
            cell->setWatcher(watcher);
}

void PanelAccessibility::pictureTaken(const Canvas& canvas) {
    if (canvas.objectName() == QLatin1String("imgBullet"))
        registerDirty_.set(size_t(canvas.index() / Places));
    else
        rowDirty_.set(size_t(canvas.index()));
    if (!notice_.isActive())
        notice_.start();
}

bool PanelAccessibility::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::ShiftModifier;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || modifiers != Qt::ControlModifier)
        return QObject::eventFilter(watched, event);
    leavePane(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    return true;
}

void PanelAccessibility::leavePane(bool forward) {
    QWidget* pane = window_.txtProg();
    for (QWidget* w = pane;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == pane)
            return;
        if (w->window() == &window_ && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(&window_)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

PanelAccessibility* PanelAccessibility::of(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent()) {
        if (auto* found = qobject_cast<PanelAccessibility*>(const_cast<QObject*>(o)))
            return found;
        if (auto* found = o->findChild<PanelAccessibility*>(QString(), Qt::FindDirectChildrenOnly))
            return found;
    }
    return nullptr;
}

QWidget* PanelAccessibility::backdrop() const {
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

void PanelAccessibility::registerKey(int r, QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier)
        return;
    const int value = registerValue(r);
    // Up and Down are the plus and minus keys, with their sounds; the
    // others jump as a click on a bullet does.
    switch (event->key()) {
    case Qt::Key_Up:
        window_.btnInc1(r)->click();
        break;
    case Qt::Key_Down:
        window_.btnDec1(r)->click();
        break;
    case Qt::Key_PageUp:
        setByBullet(r, std::min(value + 5, pelmora::RegisterMax));
        break;
    case Qt::Key_PageDown:
        setByBullet(r, std::max(value - 5, 0));
        break;
    case Qt::Key_Home:
        setByBullet(r, 0);
        break;
    case Qt::Key_End:
        setByBullet(r, pelmora::RegisterMax);
        break;
    default:
        return;
    }
    event->accept();
}

void PanelAccessibility::setByBullet(int r, int value) {
    const int held = registerValue(r);
    if (value == held)
        return;
    // A click on the highest counted bullet empties the register.
    const int place = value == 0 ? held - 1 : value - 1;
    window_.imgBullet(Places * r + place)->click();
}

void PanelAccessibility::runStarted() {
    announcement_->show(QStringLiteral("Running"));
}

void PanelAccessibility::faultFound() {
    announcement_->show(window_.Status()->text());
}

void PanelAccessibility::stepTaken(int32_t line, int steps) {
    const int row = selectedRow();
    QString text = row >= 0 ? rowText(row) : QStringLiteral("line %1, empty").arg(line);
    const Instruction& ins = window_.machine().pelmora.Program[size_t(line)];
    if (ins.OpCode == opcode::INC || ins.OpCode == opcode::DEB)
        text += QStringLiteral("; register %1 is %2")
                    .arg(ins.Register)
                    .arg(registerValue(ins.Register));
    else if (ins.OpCode == opcode::END)
        text += QStringLiteral("; stopped at END after %1 steps").arg(steps);
    announcement_->show(text);
}

void PanelAccessibility::runHalted(int steps) {
    announcement_->show(QStringLiteral("stopped at END after %1 steps").arg(steps));
}

void PanelAccessibility::keepFocusFrom(QWidget* key) {
    if (key->hasFocus())
        listing_->setFocus(Qt::OtherFocusReason);
}

int PanelAccessibility::registerValue(int r) const {
    return window_.machine().pelmora.Register[size_t(r)];
}

void PanelAccessibility::setRegisterValue(int r, int value) {
    window_.machine().pelmora.Register[size_t(r)] = std::clamp(value, 0, pelmora::RegisterMax);
    window_.DrawRegister(r);
}

QString PanelAccessibility::rowText(int row) const {
    const frmMain& w = window_;
    const Canvas* op = w.imgOp(row);
    const QString line =
        QStringLiteral("line ") + shownNumber(w, {w.imgLine0(row), w.imgLine1(row)});
    const QString reg = QStringLiteral(" register ") + shownNumber(w, {w.imgReg(row)});
    const QString target =
        QStringLiteral(", go to ") + shownNumber(w, {w.imgLP0(row), w.imgLP1(row)});
    if (showsEither(op, w.imgEND(0), w.imgEND(1)))
        return line + QStringLiteral(", END");
    if (showsEither(op, w.imgINC(0), w.imgINC(1)))
        return line + QStringLiteral(", INC") + reg + target;
    if (showsEither(op, w.imgDEB(0), w.imgDEB(1)))
        return line + QStringLiteral(", DEB") + reg + target + QStringLiteral(" or ") +
               shownNumber(w, {w.imgLN0(row), w.imgLN1(row)});
    return QStringLiteral("empty");
}

int PanelAccessibility::selectedRow() const {
    for (int row = 0; row < pelmora::ListingRows; ++row)
        if (rowSelected(row))
            return row;
    return -1;
}

bool PanelAccessibility::rowSelected(int row) const {
    const Canvas* op = window_.imgOp(row)->shownTemplate();
    return op && (op == window_.imgINC(1) || op == window_.imgDEB(1) || op == window_.imgEND(1));
}

QRect PanelAccessibility::screenRect(const QList<const QWidget*>& widgets) const {
    QRect united;
    for (const QWidget* widget : widgets)
        united |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return united;
}

QRect PanelAccessibility::registerRect(int r) const {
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
    return rowRect(0) | rowRect(pelmora::ListingRows - 1);
}

void PanelAccessibility::notify() {
    for (int r = 0; r < pelmora::RegisterCount; ++r)
        if (registerDirty_.test(size_t(r)))
            notifyRegister(r);
    bool selectionMoved = false;
    for (int row = 0; row < pelmora::ListingRows; ++row)
        if (rowDirty_.test(size_t(row)))
            selectionMoved |= notifyRow(row);
    if (selectionMoved) {
        QAccessibleEvent event(listing_, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&event);
        if (const int row = selectedRow(); row >= 0 && listing_->hasFocus())
            tellFocusedRow(row);
    }
    registerDirty_.reset();
    rowDirty_.reset();
}

void PanelAccessibility::notifyRegister(int r) {
    const int value = registerValue(r);
    if (value == toldValue_[size_t(r)])
        return;
    toldValue_[size_t(r)] = value;
    QAccessibleValueChangeEvent event(registers_[size_t(r)], value);
    QAccessible::updateAccessibility(&event);
}

bool PanelAccessibility::notifyRow(int row) {
    QObject* part = rows_[size_t(row)];
    if (const QString text = rowText(row); text != toldText_[size_t(row)]) {
        toldText_[size_t(row)] = text;
        QAccessibleEvent event(part, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    const bool selected = rowSelected(row);
    if (selected == toldSelected_.test(size_t(row)))
        return false;
    toldSelected_.set(size_t(row), selected);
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
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void installAccessibleFactory() {
    static const bool installed = [] {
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
