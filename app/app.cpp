// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"

#include "frm_about.h"
#include "frm_main.h"
#include "menu.h"
#include "menu_binding.h"
#include "message_box.h"
#include "pelmora_version.h"

#include <QAction>
#include <QMenu>

App::App(int& argc, char** argv, const QLocale& language)
    : QApplication(argc, argv), translators_(language), menu_(new Menu) {}

// A menu bar no window took is a top-level widget of its own.
App::~App() {
    delete menu_.data();
}

Menu* App::menu() const {
    return menu_;
}

void App::Event_Open() {
    Title = QStringLiteral("Pelmora");
    Major = PELMORA_VERSION_MAJOR;
    Minor = PELMORA_VERSION_MINOR;
    // Only the name: a display name would be appended to every window's
    // title on the screen.
    setApplicationName(Title);
    // The main window shows the version from here.
    setApplicationVersion(QStringLiteral("%1.%2").arg(Major).arg(Minor));
}

void App::bindMenuHandlers() {
    const std::pair<menus::Item, void (App::*)()> handlers[] = {
        {menus::Item::HelpAbout, &App::_mnuHelpAbout_Action},
        {menus::Item::FileNew, &App::_mnuFileNew_Action},
        {menus::Item::HelpContents, &App::_mnuHelpContents_Action},
    };
    for (const auto& [item, handler] : handlers)
        menus::bindAppHandler(*menu_, item, [this, handler = handler] { (this->*handler)(); });
    for (QMenu* menu : menu_->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &App::Event_EnableMenuItems);
}

void App::Event_EnableMenuItems() {
    using menus::Item;
    for (Item item : {Item::FileNew, Item::FileOpen, Item::HelpContents, Item::HelpAbout})
        if (QAction* action = menu_->item(item))
            action->setEnabled(true);
}

void App::_mnuHelpAbout_Action() {
    frmAbout about(*this, frmMain().pictures().PLMicon(), activeWindow());
    about.Event_Open();
    about.exec();
}

void App::_mnuHelpContents_Action() {
    documents::showInformation(activeWindow(), Title,
                               tr("Help is not yet available. We apologize for the "
                                  "inconvenience"));
}

void App::_mnuFileNew_Action() {
    frmMain().documentFiles().FileNew();
}
