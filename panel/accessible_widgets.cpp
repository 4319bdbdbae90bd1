// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"
#include "accessible_interfaces.h"
#include "frm_main.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace panel {

namespace {

// The backdrop that holds every control of the window. Its picture is
// nothing to read, so it stands in the tree only as the unnamed container
// of the panel's controls and parts, in reading order.
class BackdropAccessible : public QAccessibleWidget {
public:
    explicit BackdropAccessible(QWidget* backdrop) : QAccessibleWidget(backdrop) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> list = children();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(children().indexOf(child->object())) : -1;
    }

private:
    // Empty while the window is being built.
    QList<QObject*> children() const {
        const PanelAccessibility* panel = PanelAccessibility::of(object());
        return panel ? panel->panelChildren() : QList<QObject*>();
    }
};

// A picture button, named for what it does, with a press action that does
// what a click does.
class ButtonAccessible : public QAccessibleWidget {
public:
    ButtonAccessible(Canvas* button, const QString& name)
        : QAccessibleWidget(button, QAccessible::Button), name_(name) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? name_ : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const Canvas* shown = canvas()->shownTemplate();
        s.pressed = shown && shown->objectName().endsWith(QLatin1String("_off"));
        return s;
    }
    // A register's plus and minus buttons belong to the register.
    QAccessibleInterface* parent() const override {
        const PanelAccessibility* panel = PanelAccessibility::of(object());
        const QString name = canvas()->objectName();
        if (panel && (name == QLatin1String("btnInc1") || name == QLatin1String("btnDec1")))
            return QAccessible::queryAccessibleInterface(panel->registerPart(canvas()->index()));
        return QAccessibleWidget::parent();
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            canvas()->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    Canvas* canvas() const { return static_cast<Canvas*>(widget()); }

    QString name_;
};

// A label of the panel: the version label reads "Version 1.4"; the status
// line is the window's status bar, which screen readers read out on request.
// It is made when the label sends its first event, before the label has its
// name, so it asks which label it is each time.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return isStatus() ? QAccessible::StatusBar : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return isVersion() ? QCoreApplication::translate("Accessible", "Version %1")
                                     .arg(label()->text())
                               : label()->text();
        if (t == QAccessible::Description && isStatus())
            return QCoreApplication::translate("Accessible", "Status line");
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    bool isVersion() const { return label()->objectName() == QLatin1String("lblVersion"); }
    bool isStatus() const { return label()->objectName() == QLatin1String("Status"); }
};

QString buttonName(const Canvas& button) {
    const QString name = button.objectName();
    const QString r = QString::number(button.index());
    if (name == QLatin1String("btnRun1"))
        return QCoreApplication::translate("Accessible", "Run");
    if (name == QLatin1String("btnStep"))
        return QCoreApplication::translate("Accessible", "Step");
    if (name == QLatin1String("btnReset"))
        return QCoreApplication::translate("Accessible", "Reset");
    if (name == QLatin1String("btnScrollUp"))
        return QCoreApplication::translate("Accessible", "Scroll listing up");
    if (name == QLatin1String("btnScrollDown"))
        return QCoreApplication::translate("Accessible", "Scroll listing down");
    if (name == QLatin1String("btnInc1"))
        return QCoreApplication::translate("Accessible", "Increase register %1").arg(r);
    if (name == QLatin1String("btnDec1"))
        return QCoreApplication::translate("Accessible", "Decrease register %1").arg(r);
    return {};
}

bool isBackdrop(const QWidget* widget) {
    return widget && widget->objectName() == QLatin1String("bkgrnd") &&
           qobject_cast<const frmMain*>(widget->parentWidget());
}

QAccessibleInterface* canvasInterface(Canvas* canvas) {
    if (isBackdrop(canvas))
        return new BackdropAccessible(canvas);
    if (!isBackdrop(canvas->parentWidget()))
        return nullptr;
    const QString name = buttonName(*canvas);
    return name.isEmpty() ? nullptr : new ButtonAccessible(canvas, name);
}

QAccessibleInterface* labelInterface(QLabel* label) {
    return isBackdrop(label->parentWidget()) ? new LabelAccessible(label) : nullptr;
}

} // namespace

QAccessibleInterface* widgetInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("panel::Canvas"))
        return canvasInterface(static_cast<Canvas*>(object));
    if (className == QLatin1String("QLabel"))
        return labelInterface(static_cast<QLabel*>(object));
    if (className == QLatin1String("QLineEdit"))
        return lineEditInterface(static_cast<QLineEdit*>(object));
    return nullptr;
}

} // namespace panel
