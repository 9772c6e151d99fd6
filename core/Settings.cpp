// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Settings.h"

#include "core/Logging.h"
#include "core/SharedState.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zarandel {

namespace {

// A real settings file is a few dozen bytes; anything far larger is damaged
// and only its start is looked at.
constexpr qint64 MaxSettingsBytes = 4096;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Splits the text into number fields: a field ends at a comma, a blank or a
// line end; blanks around a field and empty lines are skipped.
class FieldReader
{
public:
    explicit FieldReader(const QByteArray &text) : m_text(text) {}

    bool next(QByteArray &field)
    {
        while (m_pos < m_text.size() && (isBlank(at()) || isLineEnd(at())))
            ++m_pos;
        if (m_pos >= m_text.size())
            return false;
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && at() != ',' && !isBlank(at()) && !isLineEnd(at()))
            ++m_pos;
        field = m_text.mid(start, m_pos - start);
        while (m_pos < m_text.size() && isBlank(at()))
            ++m_pos;
        if (m_pos < m_text.size() && at() == ',')
            ++m_pos;
        return true;
    }

private:
    char at() const { return m_text.at(m_pos); }
    const QByteArray &m_text;
    qsizetype m_pos = 0;
};

// The leading whole number of a field; a field that is not a number reads
// as 0, and a number too large for the options saturates (the range checks
// below then reject it).
long long numberOf(const QByteArray &field)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        negative = field[i++] == '-';
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (field[i] - '0'), 1'000'000'000LL);
    return negative ? -value : value;
}

bool flagOf(long long v) { return v != 0; }

// A value outside its range (a damaged or hand-edited file) would break the
// activities that use it; it falls back to the option's start value.
int inRange(long long v, int low, int high, int fallback)
{
    return (v >= low && v <= high) ? int(v) : fallback;
}

// Any scene above 6 wraps round to scene 1 at the next start, as the
// sixth does; only a negative number cannot be a scene at all.
int sceneOf(long long v, int fallback)
{
    return v < 0 ? fallback : int(std::min<long long>(v, 7));
}

} // namespace

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.txt");
}

bool parseSettings(const QByteArray &text, SharedState &s)
{
    const SharedState defaults;
    // The reader keeps a reference: the bounded text must outlive it.
    const QByteArray bounded = text.left(MaxSettingsBytes);
    FieldReader reader(bounded);
    QByteArray field;
    for (int line = 1; line <= 7; ++line) {
        if (!reader.next(field))
            return line == 7;
        const long long v = numberOf(field);
        switch (line) {
        case 1: s.ShuffleOn = flagOf(v); break;
        case 2: s.CaptionsOn = flagOf(v); break;
        case 3: s.PiecesShown = inRange(v, 1, 6, defaults.PiecesShown); break;
        case 4: s.SnapPictures = inRange(v, 4, 9, defaults.SnapPictures); break;
        case 5: s.SnapInterval = inRange(v, 1000, 2500, defaults.SnapInterval); break;
        case 6: s.SceneNumber = sceneOf(v, defaults.SceneNumber); break;
        case 7: s.RecorderShown = flagOf(v); break;
        }
    }
    return true;
}

bool ReadSettings(SharedState &state, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcStartup) << "settings: cannot open" << path;
        return false;
    }
    const bool ok = parseSettings(file.read(MaxSettingsBytes), state);
    qCInfo(lcStartup) << "settings: read" << path << (ok ? "ok" : "ended early");
    return ok;
}

QByteArray formatSettings(const SharedState &s)
{
    auto flag = [](bool b) { return b ? -1 : 0; };
    const int values[7] = {flag(s.ShuffleOn),   flag(s.CaptionsOn),  s.PiecesShown,         s.SnapPictures,
                           s.SnapInterval,      s.SceneNumber,       flag(s.RecorderShown)};
    QByteArray text;
    for (int v : values)
        text += QByteArray::number(v) + '\n';
    return text;
}

void WriteSettings(const SharedState &state, const QString &path)
{
    const QFileInfo info(path);
    // Permission bits, not access(): running as root must not override the
    // user's choice to protect the file.
    if (info.exists() && (!info.isFile() || !(info.permissions() & QFileDevice::WriteOwner))) {
        qCInfo(lcStartup) << "settings: left alone" << path;
        return;
    }
    QDir().mkpath(info.absolutePath());
    QString why;
    if (!writeWholeFile(path, formatSettings(state), &why))
        qCWarning(lcStartup).noquote() << "settings: cannot write" << path << "(" + why + "); the earlier settings are kept";
}

} // namespace zarandel
