#include "core/ExtraOptions.h"

#include "core/Logging.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace zarandel {

namespace {
// Far more than a few options take; a larger file is no file of ours.
constexpr qint64 MaxOptionsBytes = 64 * 1024;
} // namespace

QString ExtraOptions::pathBeside(const QString &settingsPath)
{
    return QFileInfo(settingsPath).absoluteDir().filePath(QStringLiteral("options.txt"));
}

ExtraOptions::ExtraOptions(QString path) : m_path(std::move(path)) {}

QList<std::pair<QString, QString>> ExtraOptions::parse(const QByteArray &text)
{
    QList<std::pair<QString, QString>> values;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty() || key.contains(QLatin1Char(' ')))
            continue;
        const QString value = line.mid(eq + 1).trimmed();
        auto same = std::find_if(values.begin(), values.end(), [&](const auto &kv) { return kv.first == key; });
        if (same != values.end())
            same->second = value;  // the last of a repeated key counts
        else
            values.append({key, value});
    }
    return values;
}

QByteArray ExtraOptions::format() const
{
    QByteArray text;
    for (const auto &[key, value] : m_values)
        text += key.toUtf8() + '=' + value.toUtf8() + '\n';
    return text;
}

void ExtraOptions::read()
{
    m_values.clear();
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    m_values = parse(file.read(MaxOptionsBytes));
}

bool ExtraOptions::write() const
{
    if (m_path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QString failure;
    if (writeWholeFile(m_path, format(), &failure))
        return true;
    qCWarning(lcStartup).noquote() << "options: cannot write" << m_path << "-" << failure;
    return false;
}

QString ExtraOptions::value(const QString &key, const QString &fallback) const
{
    for (const auto &[k, v] : m_values)
        if (k == key)
            return v;
    return fallback;
}

void ExtraOptions::setValue(const QString &key, const QString &value)
{
    // One line each: a line break in a value would make a second option.
    const QString clean = QString(value).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).trimmed();
    for (auto &[k, v] : m_values)
        if (k == key) {
            v = clean;
            return;
        }
    m_values.append({key, clean});
}

} // namespace zarandel
