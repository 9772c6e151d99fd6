// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Options beyond the seven numbers of the settings file, kept in a second
// small file beside it so that file keeps its format: one "key=value" a
// line. Keys this program does not know are kept and written back, so an
// older program never drops a newer one's options, and so is every line
// that is no option (a note someone wrote, a line it cannot read), as it
// was. The file is replaced whole, and a write that fails leaves the
// earlier file as it was (a warning in the log); a file far too large to
// be ours is not read and never written over.
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace zarandel {

class ExtraOptions
{
public:
    // The file beside the settings file at `settingsPath`.
    static QString pathBeside(const QString &settingsPath);

    explicit ExtraOptions(QString path = {});

    // Reads the file; a missing, unreadable or oversized one leaves no options set.
    void read();
    // Writes every option kept; false (and a warning) when the file could not be replaced.
    bool write() const;

    QString value(const QString &key, const QString &fallback = {}) const;
    void setValue(const QString &key, const QString &value);
    bool flag(const QString &key) const { return value(key) == QLatin1String("1"); }
    void setFlag(const QString &key, bool on) { setValue(key, on ? QStringLiteral("1") : QStringLiteral("0")); }

    // The options kept, in the file's order.
    QList<std::pair<QString, QString>> values() const;

    static QList<std::pair<QString, QString>> parse(const QByteArray &text);
    QByteArray format() const;

private:
    // An option, or (with no key) a line that holds none, kept as it was.
    struct Line
    {
        QString key;
        QString value;
        QByteArray raw;
    };
    static QList<Line> parseLines(const QByteArray &text);

    QString m_path;
    QList<Line> m_lines;  // in the file's order
    bool m_refused = false;  // the file found was too large to be ours
};

// The keys this program knows.
namespace option {
inline constexpr char AskMissedFirst[] = "ask-missed-first";
// The topic chooser shows the topics as pictures, for children who cannot read.
inline constexpr char TopicsAsPictures[] = "topics-as-pictures";
// The main window opens full screen, its pages as large as the screen allows.
inline constexpr char StartFullScreen[] = "start-full-screen";
// The last progress file set aside that the teacher was shown: later ones are still said.
inline constexpr char SetAsideSeen[] = "progress-set-aside-seen";
// The named voice the program speaks with ("pack": the pack's own; unset:
// the teacher's own recordings over the pack's).
inline constexpr char Voice[] = "voice";
// The class's PostgreSQL database, as a connection URI without a password;
// empty: the children's progress is kept on this computer only.
inline constexpr char ClassDatabase[] = "class-database";
}

} // namespace zarandel
