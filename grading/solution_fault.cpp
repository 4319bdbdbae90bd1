// SPDX-License-Identifier: GPL-3.0-or-later
#include "solution_fault.h"

#include "file_names.h"

namespace grading {

QString solutionFaultText(const Exercise& ex, const QString& fault, int32_t programLine) {
    if (ex.solutionLines.empty())
        return QStringLiteral("%1: the model solution has a fault: %2: %3")
            .arg(ex.file, pelmora::shownFileName(ex.solutionName), fault);
    const size_t index = programLine > 0 ? size_t(programLine - 1) : 0;
    const SourcePlace at = ex.solutionLines[std::min(index, ex.solutionLines.size() - 1)];
    return QStringLiteral("%1:%2:%3: the model solution has a fault: %4")
        .arg(ex.file)
        .arg(at.line)
        .arg(at.column)
        .arg(fault);
}

} // namespace grading
