// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

// The window's texts in the user's language, and Qt's own (its standard
// buttons and dialogs) to match, installed for as long as this lives.
// English is the language the texts are written in and needs neither, so
// an English or unknown language leaves every text as it is. A QTranslator
// takes itself out of the application when it is destroyed.
class Translators {
public:
    explicit Translators(const QLocale& language);

    // True when the window's own texts are translated.
    bool translated() const { return ownInstalled_; }

private:
    QTranslator own_;
    QTranslator qt_;
    bool ownInstalled_ = false;
};
