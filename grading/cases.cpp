// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases.h"

namespace grading {

int64_t domainCaseCount(const Exercise& ex) {
    int64_t n = 1;
    for (int32_t r : ex.inputs)
        n *= int64_t(ex.values[r].size());
    return n;
}

namespace {

constexpr int BitsPerRegister = 4;
// Four bits must hold every register value, and all registers together must fit in 64 bits.
static_assert((1 << BitsPerRegister) > pelmora::RegisterMax);
static_assert(BitsPerRegister * pelmora::RegisterCount <= 64);

uint64_t packed(const Registers& regs) {
    uint64_t bits = 0;
    // Register r takes bits 4r to 4r+3, so r0=3 and r1=4 pack to 0x43.
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r)
        bits |= uint64_t(regs[r]) << (r * BitsPerRegister);
    return bits;
}

// In place: an array built a register at a time and then copied is read
// back before its stores have landed, a stall on every case.
void unpack(uint64_t bits, Registers& regs) {
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r)
        regs[r] = int32_t((bits >> (r * BitsPerRegister)) & ((1u << BitsPerRegister) - 1));
}

} // namespace

CaseList::CaseList(const Exercise& ex)
    : start_(ex.start), compared_(ex.compared), inputs_(ex.inputs), values_(ex.values),
      domain_(domainCaseCount(ex)), domainExpected_(size_t(domain_)) {
    for (const ExplicitCase& e : ex.cases) {
        Case c;
        c.start = e.start;
        // An explicit case's own nonzero mask replaces the exercise's compared registers.
        c.compared = e.expected ? e.expected : ex.compared;
        c.expected = e.expect;
        c.explicitCase = true;
        c.expectedGiven = e.expected != 0;
        explicit_.push_back(c);
    }
}

Case CaseList::operator[](int64_t i) const {
    if (i >= domain_)
        return explicit_[size_t(i - domain_)];
    return walkFrom(i).c;
}

CaseList::Walk CaseList::walkFrom(int64_t i) const {
    Walk w;
    w.c.start = start_;
    w.c.compared = compared_;
    unpack(domainExpected_[size_t(i)], w.c.expected);
    int64_t rest = i;
    // The last input register changes fastest, so it is peeled off first: with counts 3 and 4, i =
    // 7 puts r1 at place 3 and leaves 1, which puts r0 at place 1.
    for (auto r = inputs_.rbegin(); r != inputs_.rend(); ++r) {
        const auto& values = values_[*r];
        w.place[*r] = size_t(rest % int64_t(values.size()));
        w.c.start[*r] = values[w.place[*r]];
        rest /= int64_t(values.size());
    }
    return w;
}

void CaseList::advance(Walk& w, int64_t next) const {
    for (auto r = inputs_.rbegin(); r != inputs_.rend(); ++r) {
        const auto& values = values_[*r];
        size_t& place = w.place[*r];
        // Like an odometer: the last input steps on, and only a wrap back to 0 carries into the
        // register before it.
        place = place + 1 == values.size() ? 0 : place + 1;
        w.c.start[*r] = values[place];
        if (place != 0)
            break;
    }
    unpack(domainExpected_[size_t(next)], w.c.expected);
}

void CaseList::setExpected(int64_t i, const Registers& expected) {
    if (i < domain_)
        domainExpected_[size_t(i)] = packed(expected);
    else
        explicit_[size_t(i - domain_)].expected = expected;
}

QString describeInput(const Exercise& ex, const Case& c) {
    QStringList parts;
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r) {
        const bool input = std::find(ex.inputs.begin(), ex.inputs.end(), r) != ex.inputs.end();
        // An explicit case also shows every non-input register whose start differs from the
        // exercise's.
        if (input || (c.explicitCase && c.start[r] != ex.start[r]))
            parts << QStringLiteral("r%1=%2").arg(r).arg(c.start[r]);
    }
    return parts.isEmpty() ? QStringLiteral("the start registers") : parts.join(u' ');
}

QString describeCompared(RegisterMask compared, const Registers& regs) {
    QStringList parts;
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r)
        if (compared & maskOf(r))
            parts << QStringLiteral("r%1=%2").arg(r).arg(regs[r]);
    return parts.join(u' ');
}

} // namespace grading
