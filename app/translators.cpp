// SPDX-License-Identifier: GPL-3.0-or-later
#include "translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translators::Translators(const QLocale& language) {
    // Qt's base texts are loaded only beside a translation of our own: a
    // language we do not speak keeps the whole window in English.
    if (!own_.load(language, QStringLiteral("pelmora"), QStringLiteral("_"),
                   QStringLiteral(":/i18n")))
        return;
    ownInstalled_ = QCoreApplication::installTranslator(&own_);
    if (qt_.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}
