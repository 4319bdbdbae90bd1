// SPDX-License-Identifier: GPL-3.0-or-later
#include "translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translators::Translators(const QLocale& language) {
    const QString folder = QStringLiteral(":/i18n");
    // English, and any language we do not speak, still takes the English
    // file: the texts with a count choose their singular or plural there.
    const bool found = own_.load(language, QStringLiteral("pelmora"), QStringLiteral("_"), folder);
    if (!found && !own_.load(QStringLiteral("pelmora_en"), folder))
        return;
    const bool installed = QCoreApplication::installTranslator(&own_);
    if (!found || own_.language().startsWith(QLatin1String("en")))
        return;
    ownInstalled_ = installed;
    // Qt's base texts are loaded only beside a translation of our own: a
    // language we do not speak keeps the whole window in English.
    if (qt_.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}
