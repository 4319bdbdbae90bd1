// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_save_changes.h"

#include "caption_room.h"
#include "layout_font.h"
#include "message_box.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <utility>

namespace documents {

namespace {

// A canvas whose whole look is what its owner paints.
class Canvas : public QWidget {
public:
    // The painting is handed in as a function and run on every paint event with a painter on this
    // canvas.
    Canvas(QWidget* parent, std::function<void(QPainter&)> paint)
        : QWidget(parent), paint(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        paint(g);
    }

private:
    std::function<void(QPainter&)> paint;
};

// A button with its object name, caption and fixed place, owned by parent.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect at) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    return b;
}

} // namespace

frmSaveChanges::frmSaveChanges(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmSaveChanges"));
    setModal(true);
    setFixedSize(345, 135);
    setFont(layoutFont(QFont(QStringLiteral("Charcoal")), 12));

    // The lambda keeps this, so the canvas paints with the dialog's state; the canvas, being a
    // child, is destroyed with the dialog.
    Canvas1 = new Canvas(this, [this](QPainter& g) { Canvas1_Paint(g); });
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(13, 8, 46, 46);
    StaticText1 = new QLabel(tr("Save changes before closing?"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setWordWrap(true);
    StaticText1->setGeometry(72, 13, 255, 20);
    // The buttons sit at fixed spots sized for the English captions.
    DontSave = button(this, "DontSave", tr("Don't Save"), {13, 100, 90, 20});
    Cancel = button(this, "Cancel", tr("Cancel"), {184, 100, 69, 20});
    Save = button(this, "Save", tr("Save"), {265, 100, 69, 20});
    // Only Cancel is widened, with no left neighbour named, so Don't Save keeps its place.
    widenToCaption(*Cancel, nullptr);
    // Save is the default button, so Return answers Save when no other button has the focus.
    Save->setDefault(true);
    setTabOrder(DontSave, Cancel);
    setTabOrder(Cancel, Save);
    // Return on a focused button presses that button; starting on Save keeps
    // a quick Return from throwing the changes away.
    Save->setFocus();

    connect(DontSave, &QPushButton::clicked, this, &frmSaveChanges::DontSave_Action);
    connect(Cancel, &QPushButton::clicked, this, &frmSaveChanges::Cancel_Action);
    connect(Save, &QPushButton::clicked, this, &frmSaveChanges::Save_Action);
}

// Escape reaches reject(); sending it through Cancel_Action records Cancel as the answer rather
// than leaving ButtonPressed empty.
void frmSaveChanges::reject() {
    Cancel_Action();
}

void frmSaveChanges::Save_Action() {
    press(SaveAnswer::Save);
}

void frmSaveChanges::DontSave_Action() {
    press(SaveAnswer::DontSave);
}

void frmSaveChanges::Cancel_Action() {
    press(SaveAnswer::Cancel);
}

void frmSaveChanges::press(SaveAnswer answer) {
    // Set before hiding, so the answer is in place when exec() returns and the caller reads
    // ButtonPressed rather than exec()'s result.
    ButtonPressed = answer;
    hide();
}

void frmSaveChanges::Canvas1_Paint(QPainter& g) {
    // The caution icon is drawn from the canvas's top-left corner at its own size.
    g.drawPixmap(0, 0, cautionIcon(*this));
}

} // namespace documents
