// The content pack the build made beside the program: every topic file reads
// without error and has the counts the activities need, every voice an
// activity plays exists, and every voice is a WAV the program can time
// (22,050 Hz 16-bit mono PCM) that is neither silent nor overlong. Also the
// topic sources: every picture they ask for can be drawn.
#include "topics/TopicFile.h"
#include "topics/TopicTable.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtTest>

using namespace zarandel;

namespace {

QString runtimeDir() { return qEnvironmentVariable("ZARANDEL_RUNTIME_DIR"); }
QString sourceDir() { return qEnvironmentVariable("ZARANDEL_SOURCE_DIR"); }

// Quiz and Puzzle share the series 3 and 1 recordings in these topics.
bool isArticleFree(const QString &code)
{
    return code.startsWith(QLatin1String("Numbers")) || code.startsWith(QLatin1String("Time"))
        || code.startsWith(QLatin1String("Family"))
        || QStringList{"Days", "Sport", "Leisure", "Months", "School"}.contains(code);
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

const QStringList GeneralVoices = {"FG001.wav", "FG003.wav", "gen001.wav", "gen002.wav", "gen101.wav",
                                   "gen102.wav", "gen103.wav", "gen104.wav", "gen105.wav", "gen106.wav",
                                   "gen107.wav", "gen108.wav", "gen109.wav", "gen110.wav"};

// Voices of one topic, relative to Sounds/, by the names the activities use.
QStringList topicVoiceNames(const QString &code, int items, int sentences)
{
    const QString c = code + QLatin1Char('/') + code;
    QStringList names;
    for (int i = 0; i < items; ++i) {
        names << c + QString::number(i) + ".wav" << c + "1" + twoDigits(i) + ".wav"
              << c + "3" + twoDigits(i) + ".wav";
        if (!isArticleFree(code))
            names << c + "2" + twoDigits(i) + ".wav" << c + "4" + twoDigits(i) + ".wav";
    }
    for (int k = 0; k < sentences; ++k)
        names << c + "2" + QString::number(k) + ".wav" << c + "3" + QString::number(k) + ".wav";
    return names;
}

// Empty when the file is a voice the program can play and time.
QString checkVoiceWav(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be opened");
    const QByteArray b = f.readAll();
    auto u16 = [&](qsizetype at) { return quint16(quint8(b.at(at)) | quint8(b.at(at + 1)) << 8); };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return QStringLiteral("is not a WAV file");
    qsizetype at = 12, data = -1;
    quint32 dataSize = 0;
    bool formatSeen = false;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = u32(at + 4);
        if (id == "fmt ") {
            if (u16(at + 8) != 1 || u16(at + 10) != 1 || u32(at + 12) != 22050 || u16(at + 22) != 16)
                return QStringLiteral("is not PCM 22,050 Hz 16-bit mono (format %1, %2 channels, %3 Hz, %4 bits)")
                    .arg(u16(at + 8)).arg(u16(at + 10)).arg(u32(at + 12)).arg(u16(at + 22));
            formatSeen = true;
        } else if (id == "data") {
            data = at + 8;
            dataSize = qMin<quint32>(size, quint32(b.size() - data));
            break;
        }
        at += 8 + size + (size & 1);
    }
    if (!formatSeen || data < 0)
        return QStringLiteral("has no format or no data");
    const double seconds = dataSize / 44100.0;
    if (seconds >= 6.0)
        return QStringLiteral("lasts %1 s (6 s at most)").arg(seconds, 0, 'f', 2);
    int peak = 0;
    for (qsizetype i = data; i + 1 < data + dataSize; i += 2)
        peak = qMax(peak, qAbs(int(qint16(u16(i)))));
    if (seconds < 0.2 || peak < 3000)
        return QStringLiteral("is silent or nearly (%1 s, peak %2)").arg(seconds, 0, 'f', 2).arg(peak);
    return {};
}

struct Counts
{
    int items = 0, sentences = 0;
};

} // namespace

class TestContentPack : public QObject
{
    Q_OBJECT

private:
    QMap<QString, Counts> m_counts;  // by code, from the topic files read

private slots:
    void initTestCase()
    {
        QVERIFY2(!runtimeDir().isEmpty(), "ZARANDEL_RUNTIME_DIR is not set");
        QVERIFY2(QDir(runtimeDir() + "/Data").exists(), "no Data folder: build the target zarandel_content first");
    }

    // Every topic file reads with the program's own reader, and its counts
    // suit the activities: 7 to 12 items but never 11 (the grid layouts),
    // nine or more for Memory except the two topics that have no Memory,
    // and 0 or 4 to 9 sentence pairs (the question-phase layouts).
    void topicFiles()
    {
        QStringList failures;
        for (const TopicRow &row : TopicTable()) {
            const QString path = runtimeDir() + "/Data/" + row.Code + ".txt";
            const TopicReadResult r = readTopicFileAt(path);
            if (!r.ok) {
                failures << path + ": " + r.error;
                continue;
            }
            const TopicData &d = r.data;
            m_counts[row.Code] = {d.ItemCount, d.SentenceCount};
            const QMap<QString, int> exact = {{"Days", 7}, {"People", 8}, {"Time2", 9}};
            const int items = d.ItemCount;
            if (exact.contains(row.Code) ? items != exact.value(row.Code) : (items < 9 || items > 12 || items == 11))
                failures << QStringLiteral("%1: %2 items").arg(path).arg(items);
            const bool noSentences = row.Code == "Time3";
            if (d.SentenceCount != 0 && (d.SentenceCount < 4 || d.SentenceCount > 9))
                failures << QStringLiteral("%1: %2 sentence pairs (0 or 4..9)").arg(path).arg(d.SentenceCount);
            if (noSentences && d.SentenceCount != 0)
                failures << path + ": this topic has no sentences";
            for (int i = 0; i < items; ++i)
                if (d.FindPhrase.value(i).isEmpty() || d.WordCaption.value(i).isEmpty())
                    failures << QStringLiteral("%1: item %2 has an empty text").arg(path).arg(i);
            for (int j = 0; j < d.SentenceCount; ++j)
                if (d.Statement.value(j).isEmpty() || !d.Question.value(j).endsWith(QLatin1Char('?')))
                    failures << QStringLiteral("%1: sentence %2 lacks a statement or a question").arg(path).arg(j);
            if (row.Code == "Colour")
                for (const QString &caption : d.WordCaption)
                    if (!caption.startsWith(QLatin1String("el color ")))
                        failures << path + ": a colour caption must end in the colour: " + caption;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

    // Every recording an activity names for the topic's counts, every
    // spoken title and every general voice is there and playable.
    void voices()
    {
        if (m_counts.size() != TopicCount)
            QSKIP("topic files failed to read; see topicFiles");
        QStringList names = GeneralVoices;
        for (const TopicRow &row : TopicTable()) {
            names << spokenTitleName(row.Row);
            names << topicVoiceNames(row.Code, m_counts[row.Code].items, m_counts[row.Code].sentences);
        }
        QStringList failures;
        for (const QString &name : names) {
            const QString path = runtimeDir() + "/Sounds/" + name;
            if (!QFile::exists(path)) {
                failures << path + ": missing";
                continue;
            }
            const QString problem = checkVoiceWav(path);
            if (!problem.isEmpty())
                failures << path + ": " + problem;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

    // Every picture a topic source asks for can be drawn: an emoji the
    // shipped Noto Color Emoji holds as one glyph, or a drawing the picture
    // tool knows.
    void topicSourcePictures()
    {
        const QString topics = sourceDir() + "/content/topics";
        QFile drawingsFile(topics + "/DRAWINGS.md");
        QVERIFY2(drawingsFile.open(QIODevice::ReadOnly), qPrintable(topics + "/DRAWINGS.md cannot be read"));
        QStringList drawings;
        const QRegularExpression row(QStringLiteral("^\\|\\s*([a-z0-9-]+)\\s*\\|"), QRegularExpression::MultilineOption);
        for (auto m = row.globalMatch(QString::fromUtf8(drawingsFile.readAll())); m.hasNext();)
            drawings << m.next().captured(1);
        if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
            QFAIL("the font Noto Color Emoji is not installed (scripts/setup-debian.sh installs it)");
        QFont emojiFont(QStringLiteral("Noto Color Emoji"));
        emojiFont.setPixelSize(109);

        QStringList failures;
        const QStringList sources = QDir(topics).entryList({"*.topic"}, QDir::Files);
        QCOMPARE(sources.size(), TopicCount);
        const QRegularExpression form(QStringLiteral(
            "^(emoji:.+|colour:#[0-9A-Fa-f]{6}|number:\\d+|clock:\\d{1,2}:\\d\\d|clock24:\\d\\d:\\d\\d"
            "|day:[1-7]|month:([1-9]|1[0-2])|draw:[a-z0-9-]+|scene:bg=#[0-9A-Fa-f]{6}(;[^;@]+@\\d+,\\d+,\\d+)+)$"));
        for (const QString &name : sources) {
            QFile f(topics + "/" + name);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
            int lastOrdinal = 0;  // numbers, days and months come in their order
            for (int n = 0; n < lines.size(); ++n) {
                const QString line = lines.at(n).trimmed();
                if (!line.startsWith("item:") && !line.startsWith("sentence:"))
                    continue;
                const QString where = QStringLiteral("%1:%2: ").arg(name).arg(n + 1);
                const QString picture = line.section('|', 2).trimmed();
                static const QRegularExpression ordinal(QStringLiteral("^(number|day|month):(\\d+)$"));
                if (const auto m = ordinal.match(picture); m.hasMatch() && line.startsWith("item:")) {
                    if (m.captured(2).toInt() <= lastOrdinal)
                        failures << where + "out of order: " + picture;
                    lastOrdinal = m.captured(2).toInt();
                }
                if (!form.match(picture).hasMatch()) {
                    failures << where + "unknown picture form " + picture;
                    continue;
                }
                // The emoji and drawings the picture names.
                QStringList parts;
                if (picture.startsWith("emoji:") || picture.startsWith("draw:"))
                    parts << picture;
                else if (picture.startsWith("scene:"))
                    for (const QString &e : picture.split(';').mid(1))
                        parts << e.section('@', 0, 0);
                for (QString part : parts) {
                    if (part.startsWith("draw:")) {
                        if (!drawings.contains(part.mid(5)))
                            failures << where + part + " is not in DRAWINGS.md";
                        continue;
                    }
                    if (part.startsWith("emoji:"))
                        part = part.mid(6);
                    part.remove(QChar(0xFE0F));
                    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, part);
                    for (qsizetype start = 0; graphemes.toNextBoundary() != -1; start = graphemes.position()) {
                        const QString emoji = part.mid(start, graphemes.position() - start);
                        QTextLayout layout(emoji, emojiFont);
                        layout.beginLayout();
                        layout.createLine();
                        layout.endLayout();
                        int glyphs = 0;
                        bool fromFont = true;
                        for (const QGlyphRun &run : layout.glyphRuns()) {
                            glyphs += run.glyphIndexes().size();
                            fromFont = fromFont && run.rawFont().familyName() == "Noto Color Emoji"
                                    && !run.glyphIndexes().contains(0);
                        }
                        if (glyphs != 1 || !fromFont)
                            failures << where + emoji + " is not one glyph of Noto Color Emoji";
                    }
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

QTEST_MAIN(TestContentPack)
#include "test_content_pack.moc"
