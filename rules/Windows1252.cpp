// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Windows1252.h"

namespace zarandel {

namespace {

constexpr char16_t Undefined = 0xFFFD;

// Bytes 0x80..0x9F; the rest of the code page is the same as Latin-1.
constexpr char16_t High1252[32] = {
    0x20AC, Undefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, Undefined, 0x017D, Undefined,
    Undefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, Undefined, 0x017E, 0x0178,
};

// The byte for a character, or -1 when the code page has none.
int byteOf(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // The table's five undefined slots hold U+FFFD, so without this check the search would return
    // 0x81 for it; refusing it first makes U+FFFD unencodable.
    if (u == Undefined)
        return -1;
    // Linear search of the 32 high entries; for example, U+20AC is at index 0 and gives byte 0x80.
    for (int i = 0; i < 32; ++i)
        if (High1252[i] == u)
            return 0x80 + i;
    return -1;
}

} // namespace

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // Only 0x80..0x9F go through the table; every other byte keeps its value as the code
        // point, for example 0xE9 gives U+00E9.
        text.append(u >= 0x80 && u < 0xA0 ? QChar(High1252[u - 0x80]) : QChar(u));
    }
    return text;
}

QByteArray encodeWindows1252(const QString &text, bool *ok)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool all = true;
    for (const QChar ch : text) {
        const int byte = byteOf(ch);
        all = all && byte >= 0;
        // Writing '?' rather than skipping keeps one byte per character, so byte positions match
        // character positions.
        bytes.append(byte >= 0 ? char(byte) : '?');
    }
    if (ok)
        *ok = all;
    return bytes;
}

qsizetype firstNonWindows1252(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (byteOf(text.at(i)) < 0)
            return i;
    return -1;
}

} // namespace zarandel
