// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the application's start-up: a bare Qt program that shows
// an empty main window of the panel's size and nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(600, 435);
    window.show();
    return app.exec();
}
