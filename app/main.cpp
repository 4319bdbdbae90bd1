// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"
#include "classic_mode.h"
#include "command_line.h"
#include "document_files.h"
#include "exit_codes.h"
#include "file_names.h"
#include "frm_main.h"
#include "menu.h"
#include "resource_folders.h"
#include "sound_loader.h"
#include "usage.h"

#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

} // namespace

int main(int argc, char** argv) {
    // Read before the window system is reached, so that the help, the
    // version and a command line that cannot be used need no display.
    const CommandLine line = readCommandLine(pelmora::argumentsOf(argc, argv));
    if (line.help || line.version) {
        print(stdout, line.help ? commandLineHelp() : commandLineVersion());
        return pelmora::exit_code::Success;
    }
    if (!line.error.isEmpty()) {
        print(stderr, pelmora::usage::error(QStringLiteral("pelmora"), line.error));
        return pelmora::exit_code::Usage;
    }
    // The pictures that carry words follow the texts into the user's language.
    const QLocale language = QLocale::system();
    App app(argc, argv, language);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pelmora.Pelmora"));
    app.bindMenuHandlers();
    const auto resources = std::make_shared<panel::ResourceFolders>(
        panel::resourceFolderCandidates(), panel::ResourceFolders::Report(),
        panel::languageFolders(language));
    panel::frmMain window(
        std::make_unique<panel::SoundLoader>(resources, panel::soundLibraryFiles()), app.menu(),
        resources);
    window.setClassic(classic_mode::enabled(line.classic));
    app.Event_Open();
    window.Event_Open();
    window.show();
    // Shown first, so that a file that cannot be read is reported over the
    // window it would have opened into.
    if (!line.file.isEmpty())
        window.documentFiles().OpenFile(pelmora::absoluteFileName(line.file));
    return app.exec();
}
