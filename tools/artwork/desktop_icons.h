#pragma once

#include <QImage>
#include <vector>

// The icons the desktop shows: the application's (the panel icon's register
// block on its graphite plate) and the program files' (a page of numbered
// lines), each laid out for its own size on whole pixels rather than scaled,
// so every size is crisp.
namespace desktop_icons {

// The sizes of the hicolor theme the icons are drawn for.
const std::vector<int>& sizes();

QImage application(int size);
QImage programFile(int size);

} // namespace desktop_icons
