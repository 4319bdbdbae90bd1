// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_lines.h"

#include "parser.h"

namespace pelmora {

namespace {

// Parses the text line on its own into a fresh store; a line that fails to parse never counts,
// even if its label matches.
bool fills(QStringView textLine, int32_t line) {
    State s;
    return parser::ParseString(s, textLine).error_code == Fault::None &&
           s.Program[line].OpCode != opcode::Empty;
}

} // namespace

int32_t textLineOfProgramLine(QStringView text, int32_t line) {
    if (line < 0 || line >= LineCount)
        return 0;
    int32_t number = 1;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !parser::isNewline(text[end]))
            ++end;
        if (fills(text.mid(start, end - start), line))
            return number;
        if (end >= text.size())
            break;
        start = end + parser::lineEndLength(text, end);
        ++number;
    }
    return 0;
}

} // namespace pelmora
