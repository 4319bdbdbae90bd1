// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

// The window's texts in the user's language, and Qt's own (its standard
// buttons and dialogs) to match, installed for as long as this lives.
// English is the language the texts are written in: an English or unknown
// language takes only the English singular and plural forms of the texts
// with a count. A QTranslator takes itself out of the application when it
// is destroyed.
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
