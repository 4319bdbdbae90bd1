// SPDX-License-Identifier: GPL-3.0-or-later
// A second yardstick for the application's start-up: the bare window plus
// the least a window with any text pays, a menu bar and one line of text,
// so the cost of the font machinery shows apart from the application's own.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Text window"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"));
    window.setCentralWidget(new QLabel(QStringLiteral("One line of text")));
    window.setFixedSize(600, 435);
    window.show();
    return app.exec();
}
