// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_analysis.h"

#include <array>

namespace pelmora {

namespace {

using LineSet = std::array<bool, LineCount>;

bool isUsed(const State& s, int32_t line) {
    return s.Program[line].OpCode != opcode::Empty;
}

// The lines an instruction may go to next.
std::vector<int32_t> successors(const Instruction& ins) {
    // END and an empty slot have no successor, so a path that reaches an empty line stops there.
    switch (ins.OpCode) {
    case opcode::INC:
        return {ins.Line1};
    case opcode::DEB:
        return {ins.Line1, ins.Line2};
    default:
        return {};
    }
}

// Targets outside the program store are ignored, since the parser does not bound them.
bool isLine(int32_t line) {
    return line >= 0 && line < LineCount;
}

// Marks every line reachable from the marked ones along edges(line).
template <class Edges> void spread(LineSet& marked, Edges edges) {
    // Depth-first with an explicit stack; a line is marked before it is pushed, so each line is
    // pushed at most once.
    std::vector<int32_t> pending;
    for (int32_t line = 0; line < LineCount; ++line)
        if (marked[line])
            pending.push_back(line);
    while (!pending.empty()) {
        const int32_t line = pending.back();
        pending.pop_back();
        for (const int32_t next : edges(line))
            if (isLine(next) && !marked[next]) {
                marked[next] = true;
                pending.push_back(next);
            }
    }
}

std::vector<int32_t> usedLinesNotIn(const State& s, const LineSet& marked) {
    std::vector<int32_t> lines;
    for (int32_t line = 0; line < LineCount; ++line)
        if (isUsed(s, line) && !marked[line])
            lines.push_back(line);
    return lines;
}

} // namespace

std::vector<int32_t> unreachableLines(const State& s) {
    LineSet reached{};
    reached[1] = isUsed(s, 1);
    spread(reached, [&s](int32_t line) { return successors(s.Program[line]); });
    return usedLinesNotIn(s, reached);
}

std::vector<int32_t> linesThatCannotEnd(const State& s) {
    // Edges are reversed so that spreading backwards from the END lines marks every line with a
    // path to some END.
    std::array<std::vector<int32_t>, LineCount> predecessors;
    LineSet ending{};
    for (int32_t line = 0; line < LineCount; ++line) {
        ending[line] = s.Program[line].OpCode == opcode::END;
        for (const int32_t next : successors(s.Program[line]))
            if (isLine(next))
                predecessors[next].push_back(line);
    }
    spread(ending, [&predecessors](int32_t line) -> const std::vector<int32_t>& {
        return predecessors[line];
    });
    // Empty lines reached on the way are marked too, but only used lines are listed.
    return usedLinesNotIn(s, ending);
}

} // namespace pelmora
