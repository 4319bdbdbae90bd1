// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace grading {

// One run of every program: the registers at the start, and what the
// compared registers must hold at END (filled in from the model solution).
struct Case {
    Registers start{};
    RegisterMask compared = 0;
    Registers expected{};
    bool explicitCase = false;  // written out by the teacher, not from the input domain
    bool expectedGiven = false; // the teacher wrote the expected values down
};

// Every combination of the input registers' values, the first input
// register changing slowest, then the teacher's own cases in file order.
// A case of the input domain is made from its number when asked for; of it
// only the expected values the model solution gave are kept, 4 bits a
// register, so that a million cases take 8 MB.
class CaseList {
public:
    CaseList() = default;
    explicit CaseList(const Exercise& ex);

    int64_t size() const { return domain_ + int64_t(explicit_.size()); }
    Case operator[](int64_t i) const;
    // Calls each(i, case i) for every i in [begin, end), in order: a case of
    // the input domain is made from the one before rather than from its
    // number, which would take a division per input register.
    template <class F> void forEach(int64_t begin, int64_t end, F each) const;
    // The expected values of case i, for a case whose teacher gave none;
    // calls for different cases may run at once.
    void setExpected(int64_t i, const Registers& expected);

private:
    // A case of the input domain, and where each input register's value
    // stands in its list of values.
    struct Walk {
        Case c;
        std::array<size_t, pelmora::RegisterCount> place{};
    };
    // Case i of the input domain, made from its number.
    Walk walkFrom(int64_t i) const;
    // From the case before next to case next.
    void advance(Walk& w, int64_t next) const;

    Registers start_{};
    RegisterMask compared_ = 0;
    std::vector<int32_t> inputs_;
    std::array<std::vector<int32_t>, pelmora::RegisterCount> values_;
    int64_t domain_ = 0;
    std::vector<uint64_t> domainExpected_;
    std::vector<Case> explicit_;
};

template <class F> void CaseList::forEach(int64_t begin, int64_t end, F each) const {
    const int64_t domainEnd = std::min(end, domain_);
    int64_t i = begin;
    if (i < domainEnd) {
        Walk w = walkFrom(i);
        for (;;) {
            each(i, std::as_const(w.c));
            if (++i == domainEnd)
                break;
            advance(w, i);
        }
    }
    for (; i < end; ++i)
        each(i, (*this)[i]);
}

// How many of the cases come from the input domain (they come first).
int64_t domainCaseCount(const Exercise& ex);

// "r0=3 r1=4": the input registers of a domain case, every register the
// teacher gave for an explicit one.
QString describeInput(const Exercise& ex, const Case& c);

// "r2=12" or "r0=0 r1=6": the compared registers of regs.
QString describeCompared(RegisterMask compared, const Registers& regs);

} // namespace grading
