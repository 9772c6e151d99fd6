// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Language.h"

#include <QCoreApplication>

namespace zarandel {

QString interfaceLanguage()
{
    // Each translation says which language it is: whatever translator was
    // chosen at start, the pages follow it.
    return QCoreApplication::translate("zarandel::Language", "en",
                                       "The code of this translation's language, as in the folder names of help/pages/");
}

QString translated(const char *context, const QString &declared)
{
    return QCoreApplication::translate(context, declared.toUtf8().constData());
}

} // namespace zarandel
