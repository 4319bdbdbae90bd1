// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_mnemonics.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyleFactory>

// The proxy wraps a fresh instance of the current style, found by name, so the bar and menus look
// the same except for the underline hint. As a child of the bar, it filters every event of the
// application.
MenuMnemonics::MenuMnemonics(QMenuBar& bar)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), bar_(bar) {
    setParent(&bar);
    bar.setStyle(this);
    for (QMenu* menu : bar.findChildren<QMenu*>())
        menu->setStyle(this);
    qApp->installEventFilter(this);
    // F10 works only while the bar's window is active.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &bar);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &MenuMnemonics::openFirstMenu);
}

int MenuMnemonics::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    // Underlines follow shown() rather than the wrapped style's own choice.
    if (hint == SH_UnderlineShortcut)
        return shown();
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

bool MenuMnemonics::shown() const {
    // While Alt is held, the underlines always show; after a keyboard start, they show only while
    // a bar item is active or the bar has focus.
    return altHeld_ || (keyboard_ && (bar_.activeAction() || bar_.hasFocus()));
}

bool MenuMnemonics::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeats are ignored and only widgets count, so each press of Alt is taken once.
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat() && watched->isWidgetType()) {
            altHeld_ = event->type() == QEvent::KeyPress;
            // Releasing Alt leaves keyboard_ set once it is on; only a mouse press clears it.
            setKeyboard(keyboard_ || altHeld_);
        }
        // Returning true swallows the key before the text field sees it.
        if (event->type() == QEvent::KeyPress && unclaimedAccessKey(watched, *key))
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
        if (keyboard_)
            setKeyboard(false);
        break;
    default:
        break;
    }
    return QProxyStyle::eventFilter(watched, event);
}

// Alt with a letter reaches a text field only when no menu took it; the
// user meant a command, so the letter is not typed. Ctrl+Alt is left alone:
// some keyboards type characters with it.
bool MenuMnemonics::unclaimedAccessKey(const QObject* watched, const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    if (key.text().isEmpty() || !key.text().at(0).isPrint() || !watched->isWidgetType())
        return false;
    // Only widgets with input methods enabled, such as text fields, lose the key; other widgets
    // still receive Alt+letter.
    return static_cast<const QWidget*>(watched)->testAttribute(Qt::WA_InputMethodEnabled);
}

void MenuMnemonics::setKeyboard(bool keyboard) {
    keyboard_ = keyboard;
    repaint();
}

void MenuMnemonics::openFirstMenu() {
    const QList<QAction*> menus = bar_.actions();
    if (menus.isEmpty())
        return;
    setKeyboard(true);
    // keyboard_ is set first, so the underlines show as soon as the first pulldown is highlighted.
    bar_.setActiveAction(menus.first());
}

void MenuMnemonics::repaint() {
    bar_.update();
    // Hidden popups are skipped; they paint afresh when next shown.
    for (QMenu* menu : bar_.findChildren<QMenu*>())
        if (menu->isVisible())
            menu->update();
}
