#pragma once

// What the tests of the document and edit commands share: a stand-in for the
// main window, file dialogs that answer from a script, and the answering of
// modal dialogs.

#include "file_dialogs.h"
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

// Answers the next modal dialog as soon as it is up; ok tells whether one
// came within a second. A dialog the answer left open (a failed check) is
// closed, so that a failing test does not hang.
inline void answerModal(std::function<void(QWidget*)> answer, bool* ok = nullptr, int tries = 100) {
    QTimer::singleShot(tries == 100 ? 0 : 10, [answer = std::move(answer), ok, tries]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (ok)
            *ok = modal != nullptr;
        if (modal) {
            answer(modal);
            if (modal->isVisible())
                modal->close();
        } else if (tries > 0)
            answerModal(std::move(answer), ok, tries - 1);
    });
}

// Closes the message box that comes up next and keeps its text.
inline void answerMessage(QString* text) {
    answerModal([text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        *text = box ? box->text() : QStringLiteral("<not a message box>");
        modal->close();
    });
}

// Top-level windows still on screen; a test leaves none behind.
inline int visibleTopLevels() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->isVisible() ? 1 : 0;
    return count;
}
