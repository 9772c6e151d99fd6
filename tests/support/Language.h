// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface in a language of the desktop's for one test: the program's
// translation (and Qt's) installed as at start, and taken away again.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace zarandel::test {

struct InterfaceLanguage
{
    QString installed;
    explicit InterfaceLanguage(const QStringList &uiLanguages) : installed(installTranslations(uiLanguages)) {}
    ~InterfaceLanguage()
    {
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;
};

} // namespace zarandel::test
