// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app.h"
#include "frm_main.h"
#include "menu.h"
#include "resource_folders.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <vector>

// Counts the window's sound requests instead of playing them.
class CountingSound : public panel::SoundOutput {
public:
    void play(int32_t t) override { played.push_back(t); }
    std::vector<int32_t> played;
};

// The resource folder the tests run against: the one named by
// PELMORA_RESOURCES, or none at all. What cannot be loaded is the point of
// the runs without one, so it is not told.
inline std::shared_ptr<panel::ResourceFolders> testResources() {
    const QString folder = qEnvironmentVariable("PELMORA_RESOURCES");
    return std::make_shared<panel::ResourceFolders>(
        QStringList{folder.isEmpty() ? QStringLiteral("/nonexistent/pelmora-resources") : folder},
        [](const QString&) {});
}

// A fresh main window in its start state, with its own menu bar.
struct Panel {
    Panel() {
        auto counting = std::make_unique<CountingSound>();
        sound = counting.get();
        window = std::make_unique<panel::frmMain>(std::move(counting), new Menu, testResources());
        window->Event_Open();
    }

    panel::frmMain& w() { return *window; }
    Machine& m() { return window->machine(); }

    void type(const QString& text) { window->txtProg()->setPlainText(text); }
    void press(QWidget* canvas) { QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(2, 2)); }

    CountingSound* sound = nullptr;
    std::unique_ptr<panel::frmMain> window;
};

// The template a canvas shows, checked both by name and by the shared
// picture object.
inline bool shows(const panel::Canvas* canvas, const panel::Canvas* tmpl) {
    return canvas->shownTemplate() == tmpl &&
           canvas->picture().cacheKey() == tmpl->picture().cacheKey();
}

// Tests run inside the application object, whose open step sets the
// version the window shows.
#define PELMORA_GUI_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char** argv) {                                                              \
        App app(argc, argv);                                                                       \
        app.Event_Open();                                                                          \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
