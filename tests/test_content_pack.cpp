// SPDX-License-Identifier: GPL-3.0-or-later
// The content pack the build made beside the program: every topic file reads
// without error and has the counts the activities need, every voice an
// activity plays exists, and every voice is a WAV the program can time
// (22,050 Hz 16-bit mono PCM) that is neither silent nor overlong. Also the
// topic sources: every picture they ask for can be drawn.
#include "rules/TopicFile.h"
#include "rules/TopicNames.h"
#include "rules/TopicSource.h"
#include "rules/VoiceTiming.h"
#include "rules/Wav.h"
#include "core/Durations.h"
#include "topics/TopicTable.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace zarandel;

namespace {

QString runtimeDir() { return qEnvironmentVariable("ZARANDEL_RUNTIME_DIR"); }
QString sourceDir() { return qEnvironmentVariable("ZARANDEL_SOURCE_DIR"); }

const QStringList GeneralVoices = {"FG001.wav", "FG003.wav", "gen001.wav", "gen002.wav", "gen101.wav",
                                   "gen102.wav", "gen103.wav", "gen104.wav", "gen105.wav", "gen106.wav",
                                   "gen107.wav", "gen108.wav", "gen109.wav", "gen110.wav"};

// Voices of one topic, relative to Sounds/, by the names the activities use.
QStringList topicVoiceNames(const QString &code, int items, int sentences)
{
    QStringList names;
    for (int i = 0; i < items; ++i) {
        names << wordRecording(code, i) << itemRecording(code, series::QuizName, i)
              << itemRecording(code, series::QuizPrompt, i);
        if (!isArticleFreeTopic(code))
            names << itemRecording(code, series::PuzzleName, i) << itemRecording(code, series::PuzzlePrompt, i);
    }
    for (int k = 0; k < sentences; ++k)
        names << statementRecording(code, k) << questionRecording(code, k);
    for (QString &name : names)
        name = hostPath(name);
    return names;
}

// Empty when the file is a voice the program can play and time: the program
// times a voice from its file's size, which only a plain 44-byte header
// before 22,050 Hz 16-bit mono samples makes right.
QString checkVoiceWav(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be opened");
    const QByteArray bytes = f.readAll();
    QString error;
    const std::optional<WavSound> sound = parseWav(bytes, &error);
    if (!sound)
        return QStringLiteral("is not a WAV file the program plays: ") + error;
    const WavFormat &format = sound->format;
    if (format.sampleRate != 22050 || format.channels != 1 || format.bitsPerSample != 16)
        return QStringLiteral("is not 22,050 Hz 16-bit mono (%1 channels, %2 Hz, %3 bits)")
            .arg(format.channels).arg(format.sampleRate).arg(format.bitsPerSample);
    if (bytes != wavBytes(format, sound->pcm))
        return QStringLiteral("has more than the plain 44-byte header, or one that misstates its size");
    const double seconds = sound->durationUs() / 1e6;
    if (seconds >= 6.0)
        return QStringLiteral("lasts %1 s (6 s at most)").arg(seconds, 0, 'f', 2);
    int peak = 0;
    for (qsizetype i = 0; i + 1 < sound->pcm.size(); i += 2)
        peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(sound->pcm.constData() + i))));
    if (seconds < 0.2 || peak < 3000)
        return QStringLiteral("is silent or nearly (%1 s, peak %2)").arg(seconds, 0, 'f', 2).arg(peak);
    // Every voice as loud as the others while it speaks.
    QList<qint16> samples(sound->pcm.size() / 2);
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(sound->pcm.constData() + 2 * i);
    const double loudness = speakingLoudnessDb(samples);
    if (std::abs(loudness - VoiceLoudnessDb) > VoiceLoudnessToleranceDb)
        return QStringLiteral("speaks at %1 dB, not %2 dB within %3 dB")
            .arg(loudness, 0, 'f', 1).arg(VoiceLoudnessDb).arg(VoiceLoudnessToleranceDb);
    // Heard whole: the speech, measured from the samples, ends before the
    // step the program times from the file's length (or a fixed wait).
    const qint64 endMs = (speechEndBytes(sound->pcm) * 1000 + VoiceBytesPerSecond - 1) / VoiceBytesPerSecond;
    const QString name = QDir(runtimeDir() + "/Sounds").relativeFilePath(path);
    const int d = tightestDivisor(name);
    const QMap<QString, qint64> fixedWaits = {{"gen001.wav", wait::AnswerSoundMs},
                                              {"gen002.wav", wait::AnswerSoundMs},
                                              {lastPraiseRecording(), wait::LastAnswerToAgainMs}};
    const qint64 waitMs = d ? voiceWaitMs(sound->pcm.size(), d) : fixedWaits.value(name, -1);
    if (waitMs >= 0 && endMs + SpeechEndMarginMs > waitMs)
        return QStringLiteral("speech ends at %1 ms, the program's next step comes at %2 ms").arg(endMs).arg(waitMs);
    // A breath between a praise and the next question: the praise's silence
    // before the wait ends, then the 50 ms of quiet every voice begins with.
    constexpr qint64 PauseAfterPraiseMs = 300, LeadInMs = 50;
    if (d == divisor::Praise && waitMs - endMs + LeadInMs < PauseAfterPraiseMs)
        return QStringLiteral("a praise whose speech ends at %1 ms is followed by the next voice %2 ms later (%3 at least)")
            .arg(endMs).arg(waitMs - endMs + LeadInMs).arg(PauseAfterPraiseMs);
    return {};
}

QList<qint16> voiceSamples(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const std::optional<WavSound> sound = parseWav(f.readAll(), nullptr);
    if (!sound)
        return {};
    QList<qint16> samples(sound->pcm.size() / 2);
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(sound->pcm.constData() + 2 * i);
    return samples;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// How far a voice's pitch rises at its end, in semitones: the median pitch
// of its last 300 ms of voiced speech against the median of the rest. Pitch
// by autocorrelation over 40 ms frames every 20 ms, at half the voice's rate
// (plenty for a voice's pitch, and four times less work), voiced where a
// period between 1/500 and 1/100 s repeats clearly.
std::optional<double> finalRiseSemitones(const QList<qint16> &pcm22050)
{
    QList<double> pcm(pcm22050.size() / 2);
    for (qsizetype i = 0; i < pcm.size(); ++i)
        pcm[i] = (double(pcm22050.at(2 * i)) + pcm22050.at(2 * i + 1)) / 2;
    constexpr int Rate = 22050 / 2, Frame = Rate / 25, Hop = Rate / 50, MinLag = Rate / 500, MaxLag = Rate / 100;
    QList<std::pair<qsizetype, double>> voiced;  // frame start, pitch in Hz
    for (qsizetype at = 0; at + Frame + MaxLag + 1 <= pcm.size(); at += Hop) {
        const double *x = pcm.constData() + at;
        double energy = 0;
        for (int i = 0; i < Frame; ++i)
            energy += x[i] * x[i];
        if (std::sqrt(energy / Frame) < 1000)
            continue;
        double r[MaxLag + 2] = {};
        int bestLag = 0;
        for (int lag = MinLag - 1; lag <= MaxLag + 1; ++lag) {
            double sum = 0, shifted = 0;
            for (int i = 0; i < Frame; ++i) {
                sum += x[i] * x[i + lag];
                shifted += x[i + lag] * x[i + lag];
            }
            r[lag] = sum / (std::sqrt(energy * shifted) + 1e-9);
            if (lag >= MinLag && lag <= MaxLag && (bestLag == 0 || r[lag] > r[bestLag]))
                bestLag = lag;
        }
        if (r[bestLag] <= 0.7)
            continue;
        // The peak between whole lags, from the parabola through its neighbours.
        const double a = r[bestLag - 1], b = r[bestLag], c = r[bestLag + 1];
        const double shift = (a - 2 * b + c) < 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0;
        voiced.append({at, double(Rate) / (bestLag + shift)});
    }
    if (voiced.size() < 10)
        return std::nullopt;
    const qsizetype endFrom = voiced.last().first - Rate * 3 / 10;
    QList<double> end, rest;
    for (const auto &[at, hz] : voiced)
        (at >= endFrom ? end : rest).append(hz);
    if (end.isEmpty() || rest.isEmpty())
        return std::nullopt;
    return 12.0 * std::log2(median(end) / median(rest));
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
            const QString path = runtimeDir() + "/Data/" + topicFileName(row.Code);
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

    // A question for something ("¿Qué...?", "¿A qué hora...?", "¿Con
    // qué...?") ends almost level, as a speaker says it; only a question
    // answered yes or no rises clearly (about 3 semitones in our voice).
    // Those that start with a preposition are heard in the same range as
    // those that start with the question word.
    void questionsForSomethingEndLevel()
    {
        if (m_counts.size() != TopicCount)
            QSKIP("topic files failed to read; see topicFiles");
        constexpr double MostRise = 3.0, MostApart = 1.0;  // semitones
        const QRegularExpression forSomething(QStringLiteral(
            "^¿((a|con|de|en|para|por)\\s+)?(qué|quién|quiénes|dónde|adónde|cuándo|cuánt[oa]s?|cómo|cuál|cuáles)\\b"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        QStringList failures;
        QList<double> plain, afterPreposition;
        for (const TopicRow &row : TopicTable()) {
            const TopicReadResult r = readTopicFileAt(runtimeDir() + "/Data/" + topicFileName(row.Code));
            QVERIFY(r.ok);
            for (int k = 0; k < r.data.SentenceCount; ++k) {
                const QString question = r.data.Question.value(k);
                const QRegularExpressionMatch m = forSomething.match(question);
                if (!m.hasMatch())
                    continue;
                const QString file = runtimeDir() + "/Sounds/" + hostPath(questionRecording(row.Code, k));
                const std::optional<double> rise = finalRiseSemitones(voiceSamples(file));
                if (!rise) {
                    failures << file + ": no pitch could be measured";
                    continue;
                }
                (m.capturedLength(1) > 0 ? afterPreposition : plain).append(*rise);
                if (*rise > MostRise)
                    failures << QStringLiteral("%1 \"%2\" rises %3 semitones at its end (%4 at most)")
                                    .arg(file, question).arg(*rise, 0, 'f', 1).arg(MostRise);
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        // The pack has both kinds, enough of each for a median.
        QVERIFY(plain.size() > 100 && afterPreposition.size() > 10);
        const double apart = median(afterPreposition) - median(plain);
        QVERIFY2(std::abs(apart) <= MostApart,
                 qPrintable(QStringLiteral("questions that start with a preposition rise %1 semitones more").arg(apart, 0, 'f', 1)));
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
            QString error;
            const std::optional<TopicSource> source = readTopicSource(topics + "/" + name, &error);
            if (!source) {
                failures << error;
                continue;
            }
            QList<std::pair<int, QString>> pictures;  // line, picture
            int lastOrdinal = 0;  // numbers, days and months come in their order
            for (const SourceItem &item : source->items) {
                pictures << std::pair{item.line, item.picture};
                static const QRegularExpression ordinal(QStringLiteral("^(number|day|month):(\\d+)$"));
                if (const auto m = ordinal.match(item.picture); m.hasMatch()) {
                    if (m.captured(2).toInt() <= lastOrdinal)
                        failures << QStringLiteral("%1:%2: out of order: %3")
                                        .arg(name).arg(item.line).arg(item.picture);
                    lastOrdinal = m.captured(2).toInt();
                }
            }
            for (const SourceSentence &sentence : source->sentences)
                pictures << std::pair{sentence.line, sentence.picture};
            for (const auto &[line, picture] : pictures) {
                const QString where = QStringLiteral("%1:%2: ").arg(name).arg(line);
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
                    // A scene may hold a card the tool draws itself (a month, a clock).
                    static const QRegularExpression card(QStringLiteral(
                        "^(colour:#[0-9A-Fa-f]{6}|number:\\d+|clock:\\d{1,2}:\\d\\d|clock24:\\d\\d:\\d\\d|day:[1-7]"
                        "|month:([1-9]|1[0-2]))$"));
                    if (card.match(part).hasMatch())
                        continue;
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

    // The teacher's word lists give the meaning of every word, statement
    // and question of the pack in English.
    void englishMeanings()
    {
        const QString topics = sourceDir() + "/content/topics";
        QStringList failures;
        for (const QString &name : QDir(topics).entryList({"*.topic"}, QDir::Files)) {
            QString error;
            const std::optional<TopicSource> source = readTopicSource(topics + "/" + name, &error);
            QVERIFY2(source, qPrintable(error));
            for (const SourceItem &item : source->items)
                if (item.english.isEmpty())
                    failures << QStringLiteral("%1:%2: no English for %3").arg(name).arg(item.line).arg(item.wordCaption);
            for (const SourceSentence &sentence : source->sentences)
                if (sentence.englishStatement.isEmpty() || sentence.englishQuestion.isEmpty())
                    failures << QStringLiteral("%1:%2: no English for %3").arg(name).arg(sentence.line).arg(sentence.statement);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

    // A clock a child must read has its two hands apart: where the long hand
    // lies along the short one, the time cannot be told. On the hour the two
    // may meet at twelve.
    void clocksReadable()
    {
        const QString topics = sourceDir() + "/content/topics";
        const QRegularExpression clock(QStringLiteral("clock(?:24)?:(\\d{1,2}):(\\d\\d)"));
        QStringList failures;
        for (const QString &name : QDir(topics).entryList({"*.topic"}, QDir::Files)) {
            QString error;
            const std::optional<TopicSource> source = readTopicSource(topics + "/" + name, &error);
            QVERIFY2(source, qPrintable(error));
            QList<std::pair<int, QString>> pictures;
            for (const SourceItem &item : source->items)
                pictures << std::pair{item.line, item.picture};
            for (const SourceSentence &sentence : source->sentences)
                pictures << std::pair{sentence.line, sentence.picture};
            for (const auto &[line, picture] : pictures)
                for (auto m = clock.globalMatch(picture); m.hasNext();) {
                    const auto time = m.next();
                    const int hour = time.captured(1).toInt(), minute = time.captured(2).toInt();
                    if (minute == 0)
                        continue;
                    const double apart = std::fmod(std::abs((hour % 12) * 30 + minute * 0.5 - minute * 6.0), 360.0);
                    if (std::min(apart, 360 - apart) < 20)
                        failures << QStringLiteral("%1:%2: the hands of %3 lie together")
                                        .arg(name).arg(line).arg(time.captured(0));
                }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

QTEST_MAIN(TestContentPack)
#include "test_content_pack.moc"
