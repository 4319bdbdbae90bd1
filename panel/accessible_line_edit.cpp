// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_interfaces.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace panel {

namespace {

// A one-line text field as a screen reader reads it. Qt's own answer for a
// line edit gives every character a text-attribute run of no length, and a
// screen reader that joins the runs to find the text to speak (Orca does, to
// choose a voice for each language) stops one character short: "330" was
// heard as "33". Here the whole text is one run, and the rest answers as
// Qt's own does: no text while the field hides what is typed.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        QString said;
        if (t == QAccessible::Value)
            said = shown();
        if (said.isEmpty())
            said = QAccessibleWidget::text(t);
        if (said.isEmpty() && t == QAccessible::Description)
            said = field()->placeholderText();
        return said;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString typed = text;
        int position = 0;
        if (const QValidator* v = field()->validator();
            v && v->validate(typed, position) != QValidator::Acceptable)
            return;
        field()->setText(typed);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = field()->isReadOnly();
        s.editable = !s.readOnly;
        s.passwordEdit = !readable();
        s.selectableText = true;
        return s;
    }

    // The text.
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(atCursor(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(atCursor(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(atCursor(offset), boundary, startOffset,
                                                      endOffset);
    }

    // The selection and the cursor.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    // Where the characters are on the screen.
    QRect characterRect(int offset) const override {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics(field()->font());
        const QRect box(xOf(offset, metrics), field()->textMargins().top(),
                        metrics.horizontalAdvance(character), metrics.height());
        return box.translated(field()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    // Editing.
    void deleteText(int startOffset, int endOffset) override {
        field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        field()->setText(field()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    bool readable() const { return field()->echoMode() == QLineEdit::Normal; }
    // What a screen reader may read of the text.
    QString shown() const { return readable() ? field()->text() : QString(); }
    // -2 stands for the cursor's place.
    int atCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    // The left edge of the character at offset, in the field's coordinates,
    // measured from the cursor, the one place the field tells.
    int xOf(int offset, const QFontMetrics& metrics) const {
        const int cursor = cursorPosition();
        const int x = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        const QString text = field()->displayText();
        if (offset >= cursor)
            return x + metrics.horizontalAdvance(text.mid(cursor, offset - cursor));
        return x - metrics.horizontalAdvance(text.mid(offset, cursor - offset));
    }
};

} // namespace

QAccessibleInterface* lineEditInterface(QLineEdit* field) {
    return new LineEditAccessible(field);
}

} // namespace panel
