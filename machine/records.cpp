// SPDX-License-Identifier: GPL-3.0-or-later
#include "records.h"

// 1234 gives first 3 and second 4.
Duce breakDigits(int32_t n) {
    return Duce{(n / 10) % 10, n % 10};
}
