// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state.h"
#include "string_places.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace grading {

using Registers = std::array<int32_t, pelmora::RegisterCount>;

// A set of registers, bit r for register r.
using RegisterMask = uint16_t;

constexpr RegisterMask maskOf(int32_t r) {
    return static_cast<RegisterMask>(1u << r);
}

// Who sees a case's test in what the student is given.
enum class Visibility : uint8_t { Shown, Hidden, AfterPublished };

// One case a teacher wrote out: the registers at the start and, optionally,
// what some of them must hold at END.
struct ExplicitCase {
    Registers start{};
    RegisterMask expected = 0; // registers the teacher gave a value for
    Registers expect{};
    double ownPoints = -1; // points of its own; below 0 it shares the exercise's points
    Visibility visibility = Visibility::Shown;

    bool weighted() const { return ownPoints >= 0; }
};

// An exercise as the teacher's file describes it, checked and complete.
struct Exercise {
    QString file; // the exercise file, as the reports name it (pelmora::shownFileName)
    QString path; // the exercise file as given, its students' files named after it
    QString title;
    QString task;         // what students read
    QString solutionName; // the model solution's file, or the exercise file when inline
    QString solutionText;
    std::vector<SourcePlace> solutionLines; // inline: where each of its lines is in the file
    std::vector<int32_t> inputs;            // input registers, ascending
    std::array<std::vector<int32_t>, pelmora::RegisterCount> values; // per input register
    Registers start{};         // every register's value before a case
    RegisterMask compared = 0; // registers compared at END
    int64_t maxSteps = 100000;
    double points = 1; // the input domain's and the unweighted cases' share
    std::vector<ExplicitCase> cases;
    bool hideInputs = false; // students are not shown the domain's failing inputs
};

} // namespace grading
