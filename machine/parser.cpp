// SPDX-License-Identifier: GPL-3.0-or-later
#include "parser.h"

#include <limits>

namespace parser {

namespace {

// Only a space separates words; a tab or any other character stays inside the word it touches.
constexpr QChar Blank = u' ';

bool isMarker(QStringView token) {
    return token == LineEndMarker || token == EndOfTextMarker;
}

// The text's words and line ends, split as they are read: a word, or the
// line-end marker for each line end, and after the last of them the
// end-of-text marker, for good.
class Tokens {
public:
    // Reads the first token at once, so peek is valid before any take.
    explicit Tokens(QStringView text) : text_(text) { advance(); }
    QStringView peek() const { return current_; }
    QStringView take() {
        const QStringView t = current_;
        advance();
        return t;
    }
    // Stops on the line-end or end-of-text marker without taking it, so the caller still sees and
    // counts the line end.
    void skipComment() {
        while (!isMarker(current_))
            advance();
    }

private:
    void advance() {
        const qsizetype n = text_.size();
        while (k_ < n && text_[k_] == Blank)
            ++k_;
        // Once the text is used up, every later advance lands here again, so the end-of-text
        // marker repeats for good.
        if (k_ >= n) {
            current_ = EndOfTextMarker;
        } else if (isNewline(text_[k_])) {
            // A carriage return and line feed pair is taken as one line end, so "a\r\nb" gives a,
            // one line-end marker, b, then the end-of-text marker.
            k_ += lineEndLength(text_, k_);
            current_ = LineEndMarker;
        } else {
            const qsizetype start = k_;
            while (k_ < n && text_[k_] != Blank && !isNewline(text_[k_]))
                ++k_;
            current_ = text_.mid(start, k_ - start);
        }
    }

    QStringView text_;
    qsizetype k_ = 0;
    QStringView current_;
};

error fault(pelmora::Fault code, int32_t line) {
    return error{code, line};
}

} // namespace

bool isNewline(QChar c) {
    return c == u'\n' || c == u'\r';
}

qsizetype lineEndLength(QStringView text, qsizetype at) {
    if (at >= text.size() || !isNewline(text[at]))
        return 0;
    const bool crlf = text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n';
    return crlf ? 2 : 1;
}

bool IsComment(QStringView word) {
    return !word.isEmpty() && word.front() == u'#';
}

int32_t getOpCode(QStringView word) {
    // Upper-casing never shortens a word, so only three characters can match.
    if (word.size() != 3)
        return -1;
    // Compares case-insensitively: "deb", "Deb" and "DEB" all give DEB.
    const QChar upper[3] = {word[0].toUpper(), word[1].toUpper(), word[2].toUpper()};
    const QStringView mnemonic(upper, 3);
    if (mnemonic == u"INC")
        return opcode::INC;
    if (mnemonic == u"DEB")
        return opcode::DEB;
    if (mnemonic == u"END")
        return opcode::END;
    return -1;
}

bool ValidDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// An empty view has no non-digit, so it counts as valid.
bool ValidNumber(QStringView s) {
    for (QChar c : s)
        if (!ValidDigit(c))
            return false;
    return true;
}

int32_t Character2Digit(QChar c) {
    // '7' gives 7; any other character gives -1.
    return ValidDigit(c) ? c.unicode() - u'0' : -1;
}

int32_t String2Num(QStringView word) {
    QStringView digits = word;
    // Tokens never hold a space, but other white space, such as a tab, at either end is trimmed
    // before the digits are checked.
    if (!digits.isEmpty() && (digits.front().isSpace() || digits.back().isSpace()))
        digits = digits.trimmed();
    if (!ValidNumber(digits))
        return -1;
    int64_t value = 0;
    for (QChar c : digits) {
        // The check runs after every digit, so value stays below ten times the 32-bit maximum plus
        // 9 and the 64-bit sum cannot wrap; "2147483648" fails on its last digit.
        value = value * 10 + Character2Digit(c);
        if (value > std::numeric_limits<int32_t>::max())
            return -1;
    }
    return static_cast<int32_t>(value);
}

error ParseString(pelmora::State& s, QStringView text) {
    // Only opcodes are cleared; the other fields keep what an earlier load left, and a label
    // counts as taken only if this text filled it.
    for (Instruction& slot : s.Program)
        slot.OpCode = opcode::Empty;
    Tokens in(text);
    // n counts the line ends passed, so it is the 0-based text line of the instruction being read
    // and the line a failure reports.
    int32_t n = 0;
    for (;;) {
        if (in.peek() == EndOfTextMarker)
            return error{};
        while (in.peek() == LineEndMarker || IsComment(in.peek())) {
            if (IsComment(in.peek())) {
                in.skipComment();
            } else {
                in.take();
                ++n;
            }
        }
        if (in.peek() == EndOfTextMarker)
            return error{};

        // Each line holds a label, an opcode and its operands. A marker standing in for a missing
        // word contains letters, so a short line such as "5 INC" fails as a missing register
        // rather than reading a zero.
        const int32_t L = String2Num(in.take());
        if (L < 0 || L >= pelmora::LineCount)
            return fault(pelmora::Fault::LineNumberExpected, n);
        const int32_t op = getOpCode(in.take());
        if (op < 0)
            return fault(pelmora::Fault::InvalidOperation, n);
        int32_t R = 0, A = 0, B = 0;
        // END takes no operands; INC takes a register and one target, DEB a register and two.
        // Targets are not range-checked here.
        if (op != opcode::END) {
            if ((R = String2Num(in.take())) < 0)
                return fault(pelmora::Fault::ValidRegisterExpected, n);
            if ((A = String2Num(in.take())) < 0)
                return fault(pelmora::Fault::InvalidArgument, n);
            if (op == opcode::DEB && (B = String2Num(in.take())) < 0)
                return fault(pelmora::Fault::InvalidArgument, n);
        }
        // A label that appears twice in the text fails on its second line.
        Instruction& slot = s.Program[L];
        if (slot.OpCode != opcode::Empty)
            return fault(pelmora::Fault::DuplicateLine, n);
        slot.OpCode = op;
        // END leaves Register, Line1 and Line2 as they were.
        if (op != opcode::END) {
            slot.Register = R;
            slot.Line1 = A;
        }
        if (op == opcode::DEB)
            slot.Line2 = B;

        // After the operands only a comment or a line end may follow; the marker is left for the
        // top of the loop to take and count.
        if (IsComment(in.peek()))
            in.skipComment();
        else if (!isMarker(in.peek()))
            return fault(pelmora::Fault::TooManyArguments, n);
    }
}

} // namespace parser
