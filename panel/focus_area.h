// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace panel {

// A place of the machine panel that the keyboard reaches although no single
// picture shows it: a register's block of bullets, or the listing. It draws
// nothing but the focus mark, and that only for focus the keyboard brought;
// the mouse passes through it to the pictures below, so a mouse user sees
// and clicks the panel as if it were not there.
class FocusArea : public QWidget {
    Q_OBJECT

public:
    enum Kind { Register, Listing };
    // index is the register's number; -1 for the listing.
    FocusArea(Kind kind, int index, QRect geometry, QWidget* parent);

    Kind kind() const { return kind_; }
    int index() const { return index_; }

signals:
    // A key pressed while it has the focus; a receiver that acts on the key
    // accepts the event.
    void keyPressed(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Kind kind_;
    int index_;
    bool focusMark_ = false;
};

} // namespace panel
