#include "app.h"
#include "frm_main.h"
#include "menu.h"
#include "resource_folders.h"
#include "sound_loader.h"

int main(int argc, char** argv) {
    App app(argc, argv);
    app.bindMenuHandlers();
    const auto resources =
        std::make_shared<panel::ResourceFolders>(panel::resourceFolderCandidates());
    panel::frmMain window(
        std::make_unique<panel::SoundLoader>(resources, panel::soundLibraryFiles()), app.menu(),
        resources);
    app.Event_Open();
    window.Event_Open();
    window.show();
    return app.exec();
}
