// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdio>

namespace cli {

// Loads the program text as Run does and writes its flow graph to file, in
// the format its extension names; a fault of the program or of the writing
// goes to err. Answers the exit code.
int writeGraph(const QString& text, const QString& file, const QString& program, std::FILE* err);

} // namespace cli
