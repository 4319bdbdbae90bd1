// SPDX-License-Identifier: GPL-3.0-or-later
#include "exit_codes.h"
#include "file_format.h"
#include "file_names.h"
#include "options.h"
#include "output.h"
#include "program_source.h"
#include "run_program.h"
#include "usage.h"
#include "write_graph.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

namespace exit_code = pelmora::exit_code;

// The program name that every error helper below puts before its messages.
const QString Program = QStringLiteral("pelmora-run");

// Writes text to standard error as UTF-8, unchanged; it is used only for usage errors, before any
// Output exists.
void complain(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
}

void fail(const QString& message) {
    cli::printError(Program, message);
}

// Reads the whole file, or standard input for "-", up to the size a program
// may have; answers false with the reason.
bool readProgram(const QString& name, QByteArray& bytes, QString& reason) {
    QFile file;
    if (name == u"-") {
        // "-" wraps the already open standard input stream instead of opening a file by name.
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            reason = file.errorString();
            return false;
        }
    } else if (!pelmora::openForReading(name, pelmora::FileKinds::AnyButFolder, file, reason)) {
        return false;
    }
    // ReadResult::Failed leaves the switch, so the stream's own error text becomes the reason.
    switch (pelmora::readProgramSource(file, bytes)) {
    case pelmora::ReadResult::Whole:
        return true;
    // An oversize program gets its own message instead of the stream's error text.
    case pelmora::ReadResult::TooLarge:
        reason = pelmora::programTooLarge();
        return false;
    case pelmora::ReadResult::Failed:
        break;
    }
    reason = file.errorString();
    return false;
}

int finish(cli::Output& out, int code) {
    return cli::closeOutput(out, code, Program, QStringLiteral("the output"));
}

int run(const cli::Options& options, cli::Output& out) {
    // Help and version go to standard output through out and end with Success, without reading any
    // file.
    if (options.help || options.version) {
        out.write((options.help ? cli::usageText() : cli::versionText()).toUtf8());
        return exit_code::Success;
    }
    QByteArray bytes;
    QString reason;
    if (!readProgram(options.file, bytes, reason)) {
        // Standard input is named in words, since a bare "-" would mean little in a message.
        const QString name = options.file == u"-" ? QStringLiteral("standard input")
                                                  : pelmora::shownFileName(options.file);
        fail(QStringLiteral("cannot read %1: %2").arg(name, reason));
        return exit_code::CannotRead;
    }
    const QString text = pelmora::programText(bytes);
    // A graph file takes the place of a run: the program is read and drawn but not executed.
    if (!options.graphFile.isEmpty())
        return cli::writeGraph(text, options.graphFile, Program, stderr);
    return cli::runProgram(options, text, out, stderr);
}

} // namespace

int main(int argc, char* argv[]) {
    cli::reserveStandardDescriptors();
    QCoreApplication app(argc, argv);
    // Parsing happens before standard output is wrapped, so a usage error exits with Usage before
    // any Output is made.
    const cli::ParsedOptions parsed = cli::parseOptions(pelmora::argumentsOf(argc, argv));
    if (!parsed.options) {
        complain(pelmora::usage::error(Program, parsed.error));
        return exit_code::Usage;
    }
    cli::Output out(stdout);
    // run's exit code passes through finish to cli::closeOutput, and the process exits with
    // whatever that returns.
    return finish(out, run(*parsed.options, out));
}
