// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_binding.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>

namespace menus {

namespace {

// Holds an item's handlers; lives as the item's child and answers its choice.
class ItemHandlers : public QObject {
public:
    explicit ItemHandlers(QAction* item) : QObject(item) {
        // Qt flips a checkable item's mark before it reports the choice; the
        // handlers own the marks, so the flip is taken back first.
        connect(item, &QAction::triggered, this, [this, item](bool checked) {
            if (item->isCheckable())
                item->setChecked(!checked);
            run();
        });
    }

    static ItemHandlers& of(QAction* item) {
        if (auto* existing = item->findChild<ItemHandlers*>(QString(), Qt::FindDirectChildrenOnly))
            return *existing;
        return *new ItemHandlers(item);
    }

    QPointer<QWidget> window;
    std::function<void()> windowHandler;
    std::function<void()> appHandler;

private:
    // With no active window at all (a desktop without a window manager), a
    // choice can only have come from the main window's own menu bar. A tool
    // window of the window's own (the run's history) works for it.
    bool windowServes() const {
        if (!windowHandler || !window)
            return false;
        const QWidget* active = QApplication::activeWindow();
        return window->isActiveWindow() || active == nullptr ||
               (active->windowType() == Qt::Tool && active->parentWidget() &&
                active->parentWidget()->window() == window);
    }

    void run() {
        if (windowServes())
            windowHandler();
        else if (appHandler)
            appHandler();
    }
};

} // namespace

void bindWindowHandler(QMenuBar& bar, Item item, QWidget* window, std::function<void()> handler) {
    if (QAction* action = find(bar, item)) {
        ItemHandlers& h = ItemHandlers::of(action);
        h.window = window;
        h.windowHandler = std::move(handler);
    }
}

void bindAppHandler(QMenuBar& bar, Item item, std::function<void()> handler) {
    if (QAction* action = find(bar, item))
        ItemHandlers::of(action).appHandler = std::move(handler);
}

} // namespace menus
