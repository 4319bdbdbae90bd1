// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the document and edit commands share: a stand-in for the
// main window and file dialogs that answer from a script.

#include "file_dialogs.h"
#include "modal_answers.h"
#include "state.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>

// File dialogs that give the answers a test lined up, in order, and note
// what each was asked: "open", or the name the save dialog suggested.
class ScriptedDialogs : public documents::FileDialogs {
public:
    QStringList answers;
    QStringList asked;

    QString getOpenFileName(QWidget*, const QString&) override {
        asked << QStringLiteral("open");
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString getSaveFileName(QWidget*, const QString&, const QString& suggestedName) override {
        asked << suggestedName;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// The main window as the document commands see it: a title that names the
// document, the program pane, and the machine's unsaved-changes flag set by
// every change of the pane.
class DocumentWindow : public QMainWindow {
public:
    DocumentWindow() : txtProg(new QPlainTextEdit(this)) {
        setCentralWidget(txtProg);
        setWindowTitle(QStringLiteral("Pelmora - Untitled"));
        connect(txtProg, &QPlainTextEdit::textChanged, this,
                [this] { machine.pelmora.Dirty = true; });
    }

    Machine machine;
    QPlainTextEdit* txtProg;
    // The close request; true refuses the close.
    std::function<bool()> Event_CancelClose;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (Event_CancelClose && Event_CancelClose())
            event->ignore();
        else
            event->accept();
    }
};

// Top-level windows still on screen; a test leaves none behind.
inline int visibleTopLevels() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->isVisible() ? 1 : 0;
    return count;
}
