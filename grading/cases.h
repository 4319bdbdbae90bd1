#pragma once

#include "exercise.h"

#include <QString>
#include <QStringList>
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
std::vector<Case> buildCases(const Exercise& ex);

// How many of the cases come from the input domain (they come first).
int64_t domainCaseCount(const Exercise& ex);

// "r0=3 r1=4": the input registers of a domain case, every register the
// teacher gave for an explicit one.
QString describeInput(const Exercise& ex, const Case& c);

// "r2=12" or "r0=0 r1=6": the compared registers of regs.
QString describeCompared(RegisterMask compared, const Registers& regs);

} // namespace grading
