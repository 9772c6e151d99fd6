#pragma once
// Options beyond the seven numbers of the settings file, kept in a second
// small file beside it so that file keeps its format: one "key=value" a
// line. Keys this program does not know are kept as they were and written
// back, so an older program never drops a newer one's options; a line that
// is no "key=value" is passed over. The file is replaced whole, and a write
// that fails leaves the earlier file as it was (a warning in the log).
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

    // Reads the file; a missing or unreadable one leaves no options set.
    void read();
    // Writes every option kept; false (and a warning) when the file could not be replaced.
    bool write() const;

    QString value(const QString &key, const QString &fallback = {}) const;
    void setValue(const QString &key, const QString &value);
    bool flag(const QString &key) const { return value(key) == QLatin1String("1"); }
    void setFlag(const QString &key, bool on) { setValue(key, on ? QStringLiteral("1") : QStringLiteral("0")); }

    // The options kept, in the file's order.
    const QList<std::pair<QString, QString>> &values() const { return m_values; }

    static QList<std::pair<QString, QString>> parse(const QByteArray &text);
    QByteArray format() const;

private:
    QString m_path;
    QList<std::pair<QString, QString>> m_values;  // in the file's order
};

// The keys this program knows.
namespace option {
inline constexpr char AskMissedFirst[] = "ask-missed-first";
// The topic chooser shows the topics as pictures, for children who cannot read.
inline constexpr char TopicsAsPictures[] = "topics-as-pictures";
// The main window opens full screen, its pages as large as the screen allows.
inline constexpr char StartFullScreen[] = "start-full-screen";
}

} // namespace zarandel
