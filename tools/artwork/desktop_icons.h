// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <vector>

class QPainter;

// The icons the desktop shows: the application's (the panel icon's register
// block on its graphite plate) and the program files' (a page of numbered
// lines), each laid out for its own size on whole pixels rather than scaled,
// so every size is crisp.
namespace desktop_icons {

// The sizes of the hicolor theme the icons are drawn for.
const std::vector<int>& sizes();

QImage application(int size);
QImage programFile(int size);

// The same drawings on any painter (the scalable icons' SVG), laid out for
// `size` pixels.
void paintApplication(QPainter& p, int size);
void paintProgramFile(QPainter& p, int size);

// The layout the scalable icons are drawn at: the largest, with the most
// detail.
constexpr int ScalableSize = 256;

} // namespace desktop_icons
