// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252, the single-byte code page of the topic files: the program
// reads them with it and the content build writes them with it.
#include <QByteArray>
#include <QString>

namespace zarandel {

// Windows-1252 to text. The five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD, so a wrong byte shows up as a visible
// mark instead of an invisible control character.
QString decodeWindows1252(const QByteArray &bytes);
// Text to Windows-1252. A character the code page cannot hold becomes '?' and
// sets *ok to false.
QByteArray encodeWindows1252(const QString &text, bool *ok = nullptr);
// Where the first character the code page cannot hold stands in text, or -1
// when the whole text fits; for error messages that name the character.
qsizetype firstNonWindows1252(const QString &text);

} // namespace zarandel
