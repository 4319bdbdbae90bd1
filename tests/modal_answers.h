// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Answering the modal dialogs a test's command opens, from the event loop
// that the dialog's own exec() runs.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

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
