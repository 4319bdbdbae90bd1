// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace panel {

// Where the window's sound requests go. The real one plays the resource
// folder's sounds; tests count the requests instead.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts sound t (0 to 3) and returns at once; other numbers play nothing.
    virtual void play(int32_t t) = 0;
};

} // namespace panel
