#pragma once

#include <QImage>

// The registers' round lamps and the application's icon. All three pictures
// have pure white surroundings, which the app makes see-through.
namespace lamps {

QImage lit();
QImage socket();
// A register's block of lamps, seven of fifteen lit, on a small graphite plate.
QImage icon();

} // namespace lamps
