// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_types.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace documents {

// The open and save dialogs of the File commands. Each returns the chosen
// file's path, or an empty string when the user dismisses the dialog.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Lists program files (".plm") only; opens in folder when it is given.
    virtual QString getOpenFileName(QWidget* parent, const QString& folder) = 0;
    // A text file, suggestedName filled in; the path comes back unchanged,
    // no extension added.
    virtual QString getSaveFileName(QWidget* parent, const QString& folder,
                                    const QString& suggestedName) = 0;
};

// The toolkit's dialogs.
class QtFileDialogs final : public FileDialogs {
    Q_DECLARE_TR_FUNCTIONS(QtFileDialogs)

public:
    QString getOpenFileName(QWidget* parent, const QString& folder) override;
    QString getSaveFileName(QWidget* parent, const QString& folder,
                            const QString& suggestedName) override;

private:
    FileTypes types_;
};

} // namespace documents
