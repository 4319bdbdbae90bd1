// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QMenuBar;
class QWidget;

namespace menus {

// Menu items are bound to handlers by the item's name. A choice runs exactly
// one handler: the window's while that window is the active one, else the
// application's. Binding a name the bar does not hold does nothing.
void bindWindowHandler(QMenuBar& bar, const QString& item, QWidget* window,
                       std::function<void()> handler);
void bindAppHandler(QMenuBar& bar, const QString& item, std::function<void()> handler);

} // namespace menus
