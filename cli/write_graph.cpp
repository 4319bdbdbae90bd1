// SPDX-License-Identifier: GPL-3.0-or-later
#include "write_graph.h"

#include "exit_codes.h"
#include "file_names.h"
#include "graph_export.h"
#include "loading.h"
#include "output.h"

namespace cli {

namespace {

namespace exit_code = pelmora::exit_code;

// The line feed is added here; a failed fwrite to err goes unnoticed.
void write(std::FILE* f, const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f);
}

} // namespace

// A load fault is reported as it stands, with code 2, before any renderer is made or file touched.
int writeGraph(const QString& text, const QString& file, const QString& program, std::FILE* err) {
    const pelmora::LoadedProgram loaded = pelmora::loadProgramText(text);
    if (!loaded.fault.isEmpty()) {
        write(err, loaded.fault);
        return exit_code::RunProgramFault;
    }
    graph::GraphRenderer renderer;
    const graph::Exported e =
        graph::exportGraph(renderer, pelmora::flowGraph(loaded.program), file);
    if (e.result == graph::ExportResult::Written)
        return exit_code::Success;
    // The file name goes through shownFileName, so control characters and raw bytes in it cannot
    // act on the terminal; any result but Written answers 74.
    write(err,
          program +
              QStringLiteral(": cannot write %1: %2").arg(pelmora::shownFileName(file), e.reason));
    return exit_code::OutputFailed;
}

} // namespace cli
