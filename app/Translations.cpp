// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include "core/Logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zarandel {

QString installTranslations(const QStringList &uiLanguages)
{
    for (const QString &wanted : uiLanguages) {
        const QString language = QLocale(wanted).name().section(u'_', 0, 0);
        // English is the program's own: its texts are the sources.
        if (language == QLatin1String("en") || language == QLatin1String("C"))
            return {};
        auto *ours = new QTranslator(QCoreApplication::instance());
        if (!ours->load(QStringLiteral(":/translations/zarandel_") + language)) {
            delete ours;
            continue;
        }
        QCoreApplication::installTranslator(ours);
        // Standard buttons (Yes, No, Cancel) and the file dialogs are Qt's.
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        qCInfo(lcStartup) << "interface language:" << language;
        return language;
    }
    return {};
}

} // namespace zarandel
