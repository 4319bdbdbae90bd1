#include "app.h"
#include "command_line.h"
#include "document_files.h"
#include "frm_main.h"
#include "menu.h"
#include "resource_folders.h"
#include "sound_loader.h"

#include <QFileInfo>
#include <cstdio>

namespace {

QStringList rawArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

} // namespace

int main(int argc, char** argv) {
    // The help and the version need no display, so they are answered before
    // the window system is reached; the toolkit's own options are not known
    // yet and are left for the second reading.
    const CommandLine early = readCommandLine(rawArguments(argc, argv));
    if (early.help || early.version) {
        print(stdout, early.help ? commandLineHelp() : commandLineVersion());
        return 0;
    }
    App app(argc, argv);
    const CommandLine line = readCommandLine(app.arguments());
    if (!line.error.isEmpty()) {
        print(stderr, QStringLiteral("pelmora: %1 (try --help)\n").arg(line.error));
        return UsageExitCode;
    }
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pelmora.Pelmora"));
    app.bindMenuHandlers();
    const auto resources =
        std::make_shared<panel::ResourceFolders>(panel::resourceFolderCandidates());
    panel::frmMain window(
        std::make_unique<panel::SoundLoader>(resources, panel::soundLibraryFiles()), app.menu(),
        resources);
    app.Event_Open();
    window.Event_Open();
    window.show();
    // Shown first, so that a file that cannot be read is reported over the
    // window it would have opened into.
    if (!line.file.isEmpty())
        window.documentFiles().OpenFile(QFileInfo(line.file).absoluteFilePath());
    return app.exec();
}
