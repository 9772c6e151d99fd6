// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ExtraOptions.h"

#include "core/Logging.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace zarandel {

namespace {
// Far more than a few options take; a larger file is no file of ours, and
// it is left whole rather than read in part and written back cut.
constexpr qint64 MaxOptionsBytes = 1024 * 1024;

// The option a line holds; an empty key when it holds none.
std::pair<QString, QString> optionOf(const QByteArray &raw)
{
    const QString line = QString::fromUtf8(raw).trimmed();
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line with no '=' gives -1 and one starting with '=' gives 0, so a note or "=x" has no key
    // and is kept as a raw line.
    if (eq <= 0)
        return {};
    const QString key = line.left(eq).trimmed();
    // A key with a space inside, as in "my key=1", makes the line a note; "  voice = pack  " gives
    // key "voice" and value "pack".
    if (key.isEmpty() || key.contains(QLatin1Char(' ')))
        return {};
    return {key, line.mid(eq + 1).trimmed()};
}
} // namespace

QString ExtraOptions::pathBeside(const QString &settingsPath)
{
    // The folder is made absolute, so a relative settings path is resolved against the working
    // directory at this call.
    return QFileInfo(settingsPath).absoluteDir().filePath(QStringLiteral("options.txt"));
}

ExtraOptions::ExtraOptions(QString path) : m_path(std::move(path)) {}

QList<ExtraOptions::Line> ExtraOptions::parseLines(const QByteArray &text)
{
    QList<Line> lines;
    // Text ending in a break splits into a last empty piece; dropping it keeps format from adding
    // one blank line on each read and write.
    QList<QByteArray> raws = text.split('\n');
    if (!raws.isEmpty() && raws.last().isEmpty())
        raws.removeLast();  // the break that ends the last line
    for (const QByteArray &raw : raws) {
        const auto option = optionOf(raw);
        const QString &key = option.first;
        // Lines without a key keep their bytes, "\r" of a "\r\n" file included, while options are
        // rebuilt from their trimmed key and value.
        if (key.isEmpty()) {
            lines.append({{}, {}, raw});
            continue;
        }
        // Each key keeps one line, at its first place: "a=1\nb=2\na=3" reads as a=3 then b=2, and
        // the second "a" line is gone when written back.
        auto same = std::find_if(lines.begin(), lines.end(), [&](const Line &l) { return l.key == key; });
        if (same != lines.end())
            same->value = option.second;  // the last of a repeated key counts
        else
            lines.append({key, option.second, {}});
    }
    return lines;
}

QList<std::pair<QString, QString>> ExtraOptions::parse(const QByteArray &text)
{
    QList<std::pair<QString, QString>> values;
    // Parses text without keeping it, unlike read, which keeps the notes as well.
    for (const Line &line : parseLines(text))
        if (!line.key.isEmpty())
            values.append({line.key, line.value});
    return values;
}

QList<std::pair<QString, QString>> ExtraOptions::values() const
{
    QList<std::pair<QString, QString>> values;
    for (const Line &line : m_lines)
        if (!line.key.isEmpty())
            values.append({line.key, line.value});
    return values;
}

QByteArray ExtraOptions::format() const
{
    QByteArray text;
    for (const Line &line : m_lines)
        text += (line.key.isEmpty() ? line.raw : line.key.toUtf8() + '=' + line.value.toUtf8()) + '\n';
    return text;
}

void ExtraOptions::read()
{
    // Cleared first, so a missing or unopenable file leaves no options and no refusal, and a later
    // write creates the file.
    m_lines.clear();
    m_refused = false;
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    if (file.size() > MaxOptionsBytes) {
        // m_lines stays empty, so value gives every fallback, and write refuses while this holds.
        m_refused = true;
        qCWarning(lcStartup).noquote() << "options:" << m_path << "is" << file.size()
                                       << "bytes, too large for an options file: it is not read, and left as it is";
        return;
    }
    m_lines = parseLines(file.readAll());
}

bool ExtraOptions::write() const
{
    if (m_path.isEmpty())
        return false;
    if (m_refused) {
        qCWarning(lcStartup).noquote() << "options: not written, so as to keep" << m_path << "as it was";
        return false;
    }
    // Makes the folder, so the first write works where no settings folder exists yet.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QString failure;
    if (writeWholeFile(m_path, format(), &failure))
        return true;
    qCWarning(lcStartup).noquote() << "options: cannot write" << m_path << "-" << failure;
    return false;
}

QString ExtraOptions::value(const QString &key, const QString &fallback) const
{
    // Note lines are skipped, so value("") always gives the fallback.
    for (const Line &line : m_lines)
        if (!line.key.isEmpty() && line.key == key)
            return line.value;
    return fallback;
}

void ExtraOptions::setValue(const QString &key, const QString &value)
{
    // One line each: a line break in a value would make a second option.
    const QString clean = QString(value).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).trimmed();
    for (Line &line : m_lines)
        if (!line.key.isEmpty() && line.key == key) {
            line.value = clean;
            return;
        }
    // A new key goes after every line read, notes included.
    m_lines.append({key, clean, {}});
}

} // namespace zarandel
