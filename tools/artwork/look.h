// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The panel's colours. Change one here and regenerate: every picture that
// shows it follows.
namespace look {

// Graphite face of the panel, a little lighter at the top.
inline const QColor panelTop{0x3b, 0x3f, 0x45};
inline const QColor panelBottom{0x2b, 0x2e, 0x33};
// Bevel light and shade.
inline const QColor edgeLight{0x5c, 0x61, 0x69};
inline const QColor edgeShade{0x16, 0x18, 0x1b};
// Engraved lettering.
inline const QColor lettering{0xc9, 0xcd, 0xd3};
inline const QColor letteringDim{0x8d, 0x93, 0x9b};
inline const QColor letteringShadow{0x12, 0x13, 0x15};

// Flat recesses behind the controls. Pictures that sit on them paint their
// own corners in the same colour, so the seams do not show.
inline const QColor controlWell{0x17, 0x19, 0x1c};
inline const QColor displayWell{0x00, 0x00, 0x00};
inline const QColor versionPlate{0x10, 0x11, 0x13};
inline const QColor statusStrip{0xd9, 0xdb, 0xde};
inline const QColor paneWhite{0xff, 0xff, 0xff};

// Keys: face gradient, outline, legend; pressed keys are darker.
inline const QColor keyFaceTop{0x5f, 0x64, 0x6c};
inline const QColor keyFaceBottom{0x45, 0x49, 0x50};
inline const QColor keyPressedTop{0x33, 0x36, 0x3b};
inline const QColor keyPressedBottom{0x3a, 0x3d, 0x42};
inline const QColor keyOutline{0x0b, 0x0c, 0x0d};
inline const QColor keyHighlight{0x7c, 0x82, 0x8b};
inline const QColor keyLegend{0xe8, 0xea, 0xed};
inline const QColor keyLegendPressed{0xb4, 0xb8, 0xbe};
inline const QColor runSign{0x4c, 0xd9, 0x64};
inline const QColor stepSign{0xff, 0xb3, 0x40};
inline const QColor resetSign{0xff, 0x5e, 0x4f};

// LEDs: the listing's segments and the registers' round lamps.
inline const QColor ledRed{0xff, 0x3b, 0x2f};
inline const QColor ledGreen{0x3d, 0xff, 0x6e};
inline const QColor ledGhost{0x1a, 0x14, 0x14};
inline const QColor lampCore{0xff, 0xe2, 0x9a};
inline const QColor lampLit{0xff, 0xa5, 0x1f};
inline const QColor lampRim{0xa8, 0x52, 0x00};
inline const QColor socketRim{0x4a, 0x4e, 0x55};
inline const QColor socketHole{0x23, 0x20, 0x1d};
inline const QColor socketGlass{0x3b, 0x32, 0x29};

// What the app treats as see-through in the transparent pictures.
inline const QColor transparentWhite{0xff, 0xff, 0xff};
// Backing for the icon's soft edge: reads on light and dark dialogs alike.
inline const QColor iconMatte{0x9a, 0x9e, 0xa4};

} // namespace look
