// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace cli {

// The most steps --max-steps accepts.
constexpr int64_t MaxStepsLimit = 1000000000000000000LL;
// The steps a run gets without --max-steps.
constexpr int64_t DefaultMaxSteps = 1000000;

struct Options {
    std::array<int32_t, pelmora::RegisterCount> registers = pelmora::StartRegisters;
    int64_t maxSteps = DefaultMaxSteps;
    bool trace = false;
    bool help = false;
    bool version = false;
    QString file;      // "-" is standard input
    QString graphFile; // when set, the graph is written there instead of a run
};

struct ParsedOptions {
    std::optional<Options> options;
    QString error; // set when options is empty
};

// Reads the command line, the program's own name first.
ParsedOptions parseOptions(const QStringList& arguments);

QString usageText();
QString versionText();

} // namespace cli
