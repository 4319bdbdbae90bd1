// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

class QPainter;

namespace panel {

class Canvas;

// The dotted mark round a part of the panel that has the keyboard's focus.
void drawFocusMark(const QWidget& widget, QPainter& painter);

// Told when a canvas shows another template's picture.
class PictureWatcher {
public:
    virtual void pictureTaken(const Canvas& canvas) = 0;

protected:
    ~PictureWatcher() = default;
};

// A piece of the machine panel: it shows one picture as its backdrop and
// draws nothing of its own. Visible canvases show what a template canvas
// holds, so one picture object is shared by every canvas that shows it.
class Canvas : public QWidget {
    Q_OBJECT

public:
    // index tells the members of a control array apart; -1 for a single one.
    Canvas(const QString& name, int index, QWidget* parent);

    int index() const { return index_; }

    // Templates receive their picture once, when the window is built.
    void setPicture(const QPixmap& picture);
    // Takes the picture a template holds (shared, never copied).
    void takePicture(const Canvas& tmpl);

    const QPixmap& picture() const { return picture_; }
    // The template whose picture is shown; nullptr before the first one.
    const Canvas* shownTemplate() const { return shown_; }

    // A watcher is told of every other template shown; nullptr for none.
    // A plain pointer rather than a signal: a run redraws the listing
    // thousands of times a second.
    void setWatcher(PictureWatcher* watcher) { watcher_ = watcher; }

    // What a left click does: the press, then the release. Keyboard and
    // assistive technologies press picture buttons through this.
    void click();

signals:
    void mouseDown(int index);
    void mouseUp(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int index_;
    QPixmap picture_;
    const Canvas* shown_ = nullptr;
    PictureWatcher* watcher_ = nullptr;
    // The focus mark is drawn only for focus the keyboard brought.
    bool focusMark_ = false;
};

} // namespace panel
