// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's interface in the desktop's language, when the program has a
// translation for it; the Spanish the children hear and read never changes.
#include <QString>
#include <QStringList>

namespace zarandel {

// Installs the program's translation for the first of `uiLanguages` (as
// QLocale::uiLanguages() lists them, "fr-FR", "fr", ...) that has one, with
// Qt's own translation of its standard buttons and dialogs when installed.
// English, or a language without a translation, installs nothing. Returns
// the language installed ("fr"), empty for none. Needs the application.
QString installTranslations(const QStringList &uiLanguages);

} // namespace zarandel
