// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QLineEdit;
class QObject;

namespace panel {

class Announcement;
class FocusArea;
class PanelPart;

// The accessible interfaces of the machine panel, made on request of Qt's
// accessibility framework; nullptr leaves an object to Qt's own.
QAccessibleInterface* widgetInterface(const QString& className, QObject* object);
QAccessibleInterface* rowInterface(PanelPart* row);
QAccessibleInterface* areaInterface(FocusArea* area);
QAccessibleInterface* announcementInterface(Announcement* announcement);
QAccessibleInterface* lineEditInterface(QLineEdit* field);

} // namespace panel
