// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu_items.h"

#include <functional>

class QMenuBar;
class QWidget;

namespace menus {

// A choice of an item runs exactly one handler: the window's while that
// window is the active one, else the application's. A bare bar, built
// without the item, binds nothing.
void bindWindowHandler(QMenuBar& bar, Item item, QWidget* window, std::function<void()> handler);
void bindAppHandler(QMenuBar& bar, Item item, std::function<void()> handler);

} // namespace menus
