// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class Lettering;

// The window's backdrop: the panel face with every static mark, laid out
// around the canvases' places, with one language's words.
QImage backdrop(Lettering& words);
