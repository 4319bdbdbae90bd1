#include "file_format.h"
#include "options.h"
#include "program_source.h"
#include "run_program.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

void fail(const QString& message) {
    std::fputs(("pelmora-run: " + message + '\n').toUtf8().constData(), stderr);
}

// Reads the whole file, or standard input for "-", up to the size a program
// may have; answers false with the reason.
bool readProgram(const QString& name, QByteArray& bytes, QString& reason) {
    QFile file;
    if (name == u"-") {
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            reason = file.errorString();
            return false;
        }
    } else {
        file.setFileName(name);
        if (QFileInfo(name).isDir()) {
            reason = QStringLiteral("is a folder");
            return false;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            reason = file.errorString();
            return false;
        }
    }
    switch (pelmora::readProgramSource(file, bytes)) {
    case pelmora::ReadResult::Whole:
        return true;
    case pelmora::ReadResult::TooLarge:
        reason = pelmora::programTooLarge();
        return false;
    case pelmora::ReadResult::Failed:
        break;
    }
    reason = file.errorString();
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const cli::ParsedOptions parsed = cli::parseOptions(app.arguments());
    if (!parsed.options) {
        fail(parsed.error + " (try --help)");
        return cli::Usage;
    }
    const cli::Options& options = *parsed.options;
    if (options.help) {
        std::fputs(cli::usageText().toUtf8().constData(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(cli::versionText().toUtf8().constData(), stdout);
        return 0;
    }
    QByteArray bytes;
    QString reason;
    if (!readProgram(options.file, bytes, reason)) {
        const QString name = options.file == u"-" ? QStringLiteral("standard input") : options.file;
        fail(QStringLiteral("cannot read %1: %2").arg(name, reason));
        return cli::CannotRead;
    }
    return cli::runProgram(options, pelmora::programText(bytes), stdout, stderr);
}
