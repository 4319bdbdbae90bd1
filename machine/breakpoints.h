// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_set.h"

#include <cstdint>
#include <vector>

namespace pelmora {

// The program lines at which a run stops before executing them. They belong
// to line numbers, not to the text: a reload keeps those whose line still
// holds an instruction.
class Breakpoints {
public:
    bool contains(int32_t line) const { return lines_.contains(line); }
    bool empty() const { return lines_.empty(); }
    std::vector<int32_t> lines() const { return lines_.lines(); }

    void toggle(int32_t line) { lines_.flip(line); }
    void clear() { lines_ = LineSet(); }
    // Drops the breakpoints of lines that hold no instruction in s.
    void keepLinesOf(const State& s);

private:
    LineSet lines_;
};

} // namespace pelmora
