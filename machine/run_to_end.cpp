// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_to_end.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace pelmora {

namespace {

using Word = RunEngine::Word;

// The line sits above five zero bits, so that w >> OffsetShift is the offset
// of the line's entry in the table in bytes, 32 a line: a step's load needs
// no multiplication.
constexpr int LineShift = 45;
constexpr int OffsetShift = 40;
constexpr int FlagShift = 53;
constexpr Word StateBits = (Word(1) << FlagShift) - 1;
// END ran: the registers and the line are left as they were.
constexpr Word Halt = Word(1) << 63;
// An INC met its register at 15; bits 53-60 hold the INC's line.
constexpr Word Saturated = Word(1) << 62;

Word lineField(int32_t line) {
    return Word(uint32_t(line)) << LineShift;
}

int32_t lineOf(Word w) {
    return int32_t(w >> LineShift & 0xff);
}

Word unit(int32_t r) {
    return Word(1) << (4 * r);
}

Word registerMask(int32_t r) {
    return Word(RegisterMax) * unit(r);
}

// Going from line `from` to line `to`, as a number added modulo 2^64.
Word jump(int32_t from, int32_t to) {
    return lineField(to) - lineField(from);
}

Word startWord(const Registers& registers) {
    Word w = lineField(1);
    for (int32_t r = 0; r < RegisterCount; ++r)
        w |= Word(uint32_t(registers[r])) * unit(r);
    return w;
}

// Writes in place rather than answering an array: a copy of one built a
// register at a time is read back before its stores have landed, which stalls
// every run's last step.
void unpackRegisters(Word w, Registers& registers) {
    for (int32_t r = 0; r < RegisterCount; ++r)
        registers[r] = int32_t(w >> (4 * r) & Word(RegisterMax));
}

// A state the run compares each later one with, for `window` steps from
// state `at`: if it lies on a cycle of at most that many steps, the run comes
// back to it. One watched that long without coming back lies before the
// cycle.
struct Watched {
    Word state = 0;
    int64_t at = 0;
    int64_t window = 0;
    int64_t end() const { return at + window; }
};

// Each near state is watched for this many steps, so a short cycle is seen
// at most twice as many steps after it begins, however long the lead-in.
constexpr int64_t NearWindow = 256;

// The step by which every repetition within maxSteps has been seen.
int64_t decisionStep(int64_t maxSteps) {
    if (maxSteps == 0)
        return 0;
    return int64_t(std::bit_ceil(uint64_t(maxSteps))) - 1 + maxSteps;
}

RunResult stopped(RunEnd end, Word w, int64_t steps, const LineSet& saturated) {
    RunResult r;
    r.end = end;
    unpackRegisters(w, r.registers);
    r.steps = steps;
    r.saturatedIncLines = saturated;
    return r;
}

// Marked state n of a run: how it ends when memo knows it halts within the
// limit, else nothing, and the state is noted.
std::optional<RunMemo::Continuation> knownEnd(RunMemo& memo, Word w, int64_t n, int64_t maxSteps) {
    const RunMemo::Continuation* found = memo.find(w);
    if (!found || n + found->steps > maxSteps) {
        memo.note(w, n);
        return std::nullopt;
    }
    const RunMemo::Continuation known = *found;
    memo.joined(known, n);
    return known;
}

} // namespace

RunEngine::RunEngine(const State& program) {
    for (int32_t line = 0; line < LineCount; ++line) {
        const Instruction& ins = program.Program[line];
        Entry& e = table_[line];
        switch (ins.OpCode) {
        case opcode::INC:
            e.mask = registerMask(ins.Register);
            e.blocked = e.mask;
            e.delta = {jump(line, ins.Line1) + unit(ins.Register),
                       jump(line, ins.Line1) + (Word(line) << FlagShift) + Saturated};
            break;
        case opcode::DEB:
            e.mask = registerMask(ins.Register);
            e.delta = {jump(line, ins.Line1) - unit(ins.Register), jump(line, ins.Line2)};
            break;
        case opcode::END:
            e.delta = {Halt, Halt};
            break;
        default: // no instruction: the machine stays where it is
            break;
        }
    }
}

const RunEngine::Entry& RunEngine::entryAt(const Entry* table, Word w) {
    static_assert(sizeof(Entry) == std::size_t(1) << (LineShift - OffsetShift));
    return *reinterpret_cast<const Entry*>(reinterpret_cast<const char*>(table) +
                                           (w >> OffsetShift));
}

RunEngine::Word RunEngine::step(Word w) const {
    const Entry& e = entryAt(table_.data(), w);
    return (w + e.delta[(w & e.mask) == e.blocked]) & StateBits;
}

// Executes up to count steps from w, stopping early after a step that leads
// back to far or near or raises a flag, or with Marks to a marked state;
// answers the steps executed.
template <bool Marks>
int64_t RunEngine::runUntil(Word& w, Word far, Word near, int64_t count) const {
    const Entry* table = table_.data();
    Word s = w;
    int64_t done = 0;
    while (done < count) {
        const Entry& e = entryAt(table, s);
        if ((s & e.mask) != e.blocked) [[likely]]
            s += e.delta[0];
        else
            s += e.delta[1];
        ++done;
        if ((s == far) | (s == near) | (s > StateBits) | (Marks && RunMemo::marked(s)))
            break;
    }
    w = s;
    return done;
}

RunResult RunEngine::run(const Registers& start, int64_t maxSteps) const {
    return runWith<false>(start, maxSteps, nullptr);
}

RunResult RunEngine::run(const Registers& start, int64_t maxSteps, RunMemo& memo) const {
    return runWith<true>(start, maxSteps, &memo);
}

template <bool Marks>
RunResult RunEngine::runWith(const Registers& start, int64_t limit, RunMemo* memo) const {
    const int64_t maxSteps = std::max<int64_t>(limit, 0);
    const Word first = startWord(start);
    const int64_t decided = decisionStep(maxSteps);
    Word w = first;
    int64_t n = 0; // w is state n
    // Brent's search watches each far state twice as long as the one
    // before; a near state is watched for NearWindow steps.
    Watched far{first, 0, 1};
    Watched farBefore{first, 0, 0};
    Watched near{first, 0, NearWindow};
    Watched nearBefore{first, 0, 0};
    Word atLimit = w;
    LineSet saturated;
    LineSet saturatedAtLimit;
    int64_t length = 0;
    if constexpr (Marks)
        memo->begin();
    while (n < decided && length == 0) {
        const int64_t stop = std::min({far.end(), near.end(), n < maxSteps ? maxSteps : decided});
        n += runUntil<Marks>(w, far.state, near.state, stop - n);
        if (w & Halt) {
            w &= StateBits;
            if constexpr (Marks)
                memo->halted(w, n);
            if (n <= maxSteps)
                return stopped(RunEnd::Halted, w, n, saturated);
            break;
        }
        if (w & Saturated) {
            const auto line = int32_t(w >> FlagShift & 0xff);
            saturated.mark(line);
            if constexpr (Marks)
                memo->noteSaturated(line);
            w &= StateBits;
        }
        if constexpr (Marks)
            if (RunMemo::marked(w))
                if (const auto known = knownEnd(*memo, w, n, maxSteps)) {
                    saturated.add(known->saturated);
                    return stopped(RunEnd::Halted, known->end, n + known->steps, saturated);
                }
        length = w == far.state ? n - far.at : w == near.state ? n - near.at : 0;
        if (n == maxSteps) {
            atLimit = w;
            saturatedAtLimit = saturated;
        }
        if (n == far.end()) {
            farBefore = far;
            far = {w, n, 2 * far.window};
        }
        if (n == near.end()) {
            nearBefore = near;
            near = {w, n, NearWindow};
        }
    }
    if (length == 0)
        return stopped(RunEnd::StepLimit, atLimit, maxSteps, saturatedAtLimit);
    // M: a state `length` steps ahead of one before the cycle meets it there.
    Watched from{first, 0, 0};
    for (const Watched& c : {farBefore, far, nearBefore, near})
        if (c.at > from.at && c.state != w && std::min(c.window, n - c.at) >= length)
            from = c;
    Word behind = from.state;
    Word ahead = behind;
    for (int64_t i = 0; i < length; ++i)
        ahead = step(ahead);
    int64_t m = from.at;
    for (; behind != ahead && m + length < maxSteps; ++m) {
        behind = step(behind);
        ahead = step(ahead);
    }
    if (behind != ahead || m + length > maxSteps)
        return stopped(RunEnd::StepLimit, atLimit, maxSteps, saturatedAtLimit);
    RunResult r = stopped(RunEnd::Endless, behind, m, saturated);
    r.cycleLength = length;
    const int64_t kept = std::min<int64_t>(length, CycleLinesKept);
    r.cycleLines.reserve(size_t(kept));
    for (int64_t i = 0; i < kept; ++i) {
        r.cycleLines.push_back(lineOf(behind));
        behind = step(behind);
    }
    return r;
}

void RunEngine::replay(
    const Registers& start, int64_t steps,
    const std::function<void(int32_t line, const Registers& after)>& afterStep) const {
    Word w = startWord(start);
    Registers after{};
    for (int64_t i = 0; i < steps; ++i) {
        const int32_t line = lineOf(w);
        w = step(w);
        unpackRegisters(w, after);
        afterStep(line, after);
    }
}

} // namespace pelmora
