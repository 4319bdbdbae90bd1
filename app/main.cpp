#include "app.h"
#include "frm_main.h"
#include "menu.h"
#include "pictures.h"

int main(int argc, char** argv) {
    App app(argc, argv);
    app.bindMenuHandlers();
    const QString resources = panel::resourceFolder();
    // TODO(sound player): the window plays nothing until it is given one.
    panel::frmMain window(nullptr, app.menu(), resources);
    app.Event_Open();
    window.Event_Open();
    window.show();
    return app.exec();
}
