// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the teacher's interface is shown in.
#include <QString>

namespace zarandel {

// The code of the language of the translation installed ("fr"), "en"
// without one: it names the folder of the Help pages and is the lang of the
// pages the program writes for a browser.
QString interfaceLanguage();

// A text of a declaration table, marked there with
// QT_TRANSLATE_NOOP(context, ...), as the interface shows it.
QString translated(const char *context, const QString &declared);

} // namespace zarandel
