// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the topic sources (content/topics/<Code>.topic) into the content
// pack's topic files, voices and teacher's vocabulary pages.
//
//   zarandel_vocab topic   SOURCE RUNTIME_DIR RECORDINGS_DIR SETTINGS... STAMP
//   zarandel_vocab general RUNTIME_DIR RECORDINGS_DIR SETTINGS... STAMP
//   zarandel_vocab index   RUNTIME_DIR
//
// SETTINGS are --espeak=PATH --sox=PATH --voice=NAME --speed=WPM --pitch=N
// --titles=FILE --general=FILE --pronunciation=FILE.
//
// Voices are spoken by espeak-ng, brought to 22,050 Hz 16-bit mono PCM by
// sox (without dither, so every build gives the same bytes), then trimmed
// to 50 ms of quiet at each end and levelled here. A recording of the same
// name under RECORDINGS_DIR wins over the synthesised voice and goes
// through the same finishing.
#include "rules/TopicFile.h"
#include "rules/TopicNames.h"
#include "rules/TopicSource.h"
#include "rules/VoiceFinish.h"
#include "rules/VoiceTexts.h"
#include "rules/VoiceTiming.h"
#include "rules/Wav.h"
#include "rules/Windows1252.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <cstdio>
#include <optional>
#include <type_traits>

using namespace zarandel;

namespace {

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "zarandel_vocab: %s\n", qPrintable(message));
    std::exit(1);
}

// ---------------------------------------------------------------- sources

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    const QString text = QString::fromUtf8(file.readAll());
    return text.split(QLatin1Char('\n'));
}

bool isCommentOrBlank(const QString &line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#'));
}

QStringList splitFields(const QString &rest)
{
    QStringList fields = rest.split(QLatin1Char('|'));
    for (QString &f : fields)
        f = f.trimmed();
    return fields;
}

TopicSource readTopic(const QString &path)
{
    QString error;
    std::optional<TopicSource> topic = readTopicSource(path, &error);
    if (!topic)
        fail(error);
    return std::move(*topic);
}

// row | code | title | spoken title
struct TitleRow
{
    int row;
    QString code, title, spoken;
};

QList<TitleRow> readTitles(const QString &path)
{
    QList<TitleRow> rows;
    for (const QString &line : readLines(path)) {
        if (isCommentOrBlank(line))
            continue;
        const QStringList f = splitFields(line);
        if (f.size() != 4)
            fail(path + QStringLiteral(": bad line '%1'").arg(line));
        rows.append({f[0].toInt(), f[1], f[2], f[3]});
    }
    return rows;
}

// ------------------------------------------------------------- the texts

// ---------------------------------------------------------- Windows-1252

// Every character of a topic file's text must have its byte in the code page.
QByteArray toWindows1252(const QString &text, const QString &where)
{
    bool ok = false;
    const QByteArray bytes = encodeWindows1252(text, &ok);
    if (!ok) {
        const qsizetype at = firstNonWindows1252(text);
        const QString c = text.mid(at, text.at(at).isHighSurrogate() ? 2 : 1);
        fail(QStringLiteral("%1: '%2' cannot be written in Windows-1252").arg(where, c));
    }
    return bytes;
}

// An unchanged file keeps its time unless the build tracks it by that time.
void writeFile(const QString &path, const QByteArray &bytes, bool keepUnchanged = true)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile existing(path);
    if (keepUnchanged && existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return;
    existing.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
}

QByteArray topicFileBytes(const TopicSource &topic)
{
    const QString where = topic.code + QStringLiteral(".topic");
    auto quoted = [&](const QString &text) {
        return QByteArray("\"") + toWindows1252(text, where) + QByteArray("\"");
    };
    QByteArray out = QByteArray::number(topic.items.size()) + "\r\n";
    for (const SourceItem &item : topic.items)
        out += quoted(item.findPhrase) + ',' + quoted(item.wordCaption) + "\r\n";
    out += QByteArray::number(topic.sentences.size()) + "\r\n";
    for (const SourceSentence &s : topic.sentences)
        out += quoted(s.statement) + ',' + quoted(s.question) + "\r\n";
    return out;
}

// ----------------------------------------------------------------- voices

struct Settings
{
    QString espeak = QStringLiteral("espeak-ng"), sox = QStringLiteral("sox");
    QString voice = QStringLiteral("es+f3");
    int speed = 140, pitch = 55;
    QString titles, general, pronunciation;
    QList<QPair<QRegularExpression, QString>> respellings;
};

// How a voice is said: plainly, brighter and livelier (praise), or softer
// and slower (a wrong answer must not sound like a telling-off).
enum class Tone { Plain, Cheerful, Gentle };

struct Voice
{
    QString file;   // relative to Sounds/
    QString text;   // what is said
    Tone tone = Tone::Plain;
};

// A question that asks what, who, where... (it cannot be answered yes or no),
// also when a preposition comes before the question word: "¿A qué hora...?",
// "¿Con qué...?", "¿A quién...?" ask for something as much as "¿Qué...?".
bool asksForSomething(const QString &question)
{
    static const QRegularExpression wh(
        QStringLiteral("^\\W*((a|al|ante|con|contra|de|del|desde|en|entre|hacia|hasta|para|por|sin|sobre|tras)\\s+)?"
                       "(qu[eé]|qui[eé]n(es)?|d[oó]nde|ad[oó]nde|cu[aá]ndo|cu[aá]nt[oa]s?|c[oó]mo|cu[aá]l(es)?|por qu[eé])\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return wh.match(question).hasMatch();
}

// Yes/no questions end on a raised last word, so a child hears that
// something is asked (espeak-ng's own question tune barely rises); a
// question for something rises only a little, as a speaker's would.
QString toSsml(const QString &spoken, Tone tone)
{
    QString text = spoken.toHtmlEscaped();
    if (text.endsWith(QLatin1Char('?'))) {
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
        const qsizetype start = blank < 0 ? 0 : blank + 1;
        const QString rise = asksForSomething(spoken) ? QStringLiteral("+12%") : QStringLiteral("+35%");
        text = text.left(start) + QStringLiteral("<prosody pitch=\"%1\">").arg(rise) + text.mid(start)
             + QStringLiteral("</prosody>");
    }
    if (tone == Tone::Cheerful)
        text = QStringLiteral("<prosody pitch=\"+20%\" rate=\"95%\">") + text + QStringLiteral("</prosody>");
    else if (tone == Tone::Gentle)
        text = QStringLiteral("<prosody pitch=\"-8%\" rate=\"85%\">") + text + QStringLiteral("</prosody>");
    return text;
}

QString respell(QString text, const Settings &s)
{
    for (const auto &[pattern, replacement] : s.respellings)
        text.replace(pattern, replacement);
    return text;
}

// Voices are finished by the rules every voice of the program follows
// (rules/VoiceFinish.h).
constexpr int Rate = VoiceRate;
constexpr int Margin = VoiceEndMarginSamples;
constexpr int QuietLevel = SpeechQuietLevel;
// Phrases are spoken in one run with this pause between them and cut apart
// where the run is quiet for at least SplitSamples; no phrase pauses that
// long inside itself (a full stop is about 0.4 s at this speed).
constexpr int BreakMs = 2000;
constexpr int SplitSamples = Rate * 6 / 5; // 1.2 s

using Samples = VoiceSamples;

// Runs a program and gives back what it wrote, or fails the build.
QByteArray run(const QString &program, const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(30000))
        fail(QStringLiteral("cannot start %1").arg(program));
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        fail(QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(p.readAllStandardError())));
    return p.readAllStandardOutput();
}

Samples toSamples(const QByteArray &raw)
{
    Samples pcm(raw.size() / 2);
    for (qsizetype i = 0; i < pcm.size(); ++i)
        pcm[i] = qint16(quint8(raw.at(2 * i)) | (quint16(quint8(raw.at(2 * i + 1))) << 8));
    return pcm;
}

// sox brings any input to raw 22,050 Hz 16-bit mono; -R: no dither, so the
// same input gives the same bytes on every build.
QStringList soxToRaw(const QString &input)
{
    return {QStringLiteral("-R"), QStringLiteral("-V1"), input, QStringLiteral("-t"), QStringLiteral("raw"),
            QStringLiteral("-r"), QString::number(Rate), QStringLiteral("-b"), QStringLiteral("16"),
            QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-e"), QStringLiteral("signed-integer"),
            QStringLiteral("-L"), QStringLiteral("-")};
}

Samples speak(const QString &ssml, const Settings &s)
{
    // espeak-ng's start-up costs far more than a phrase, so a whole list is
    // spoken by one process.
    QTemporaryDir temp;
    if (!temp.isValid())
        fail(QStringLiteral("no temporary folder"));
    const QString wav = temp.filePath(QStringLiteral("run.wav"));
    run(s.espeak, {QStringLiteral("-m"), QStringLiteral("-v"), s.voice, QStringLiteral("-s"),
                   QString::number(s.speed), QStringLiteral("-p"), QString::number(s.pitch),
                   QStringLiteral("-w"), wav, ssml});
    return toSamples(run(s.sox, soxToRaw(wav)));
}

// The sounding stretches of a run, split at long quiet gaps.
QList<Samples> splitAtPauses(const Samples &pcm)
{
    QList<Samples> pieces;
    qsizetype start = -1, quietSince = -1;
    for (qsizetype i = 0; i <= pcm.size(); ++i) {
        const bool quiet = i == pcm.size() || qAbs(int(pcm.at(i))) <= QuietLevel;
        if (!quiet) {
            if (start < 0)
                start = i;
            quietSince = -1;
            continue;
        }
        if (quietSince < 0)
            quietSince = i;
        if (start >= 0 && (i - quietSince >= SplitSamples || i == pcm.size())) {
            pieces.append(pcm.mid(start, quietSince - start));
            start = -1;
        }
    }
    return pieces;
}

QString checkAndWrite(const QString &path, const QString &name, const Samples &pcm)
{
    const double seconds = double(pcm.size()) / Rate;
    if (pcm.size() <= 2 * Margin + Rate / 20)
        return QStringLiteral("%1 came out silent").arg(name);
    if (seconds >= 6.0)
        return QStringLiteral("%1 lasts %2 s; a voice must stay under 6 s").arg(name).arg(seconds, 0, 'f', 2);
    writeFile(path, pcm16MonoWav(Rate, pcm));
    return {};
}

// A praise is followed by the next question as soon as the program's wait
// from its length ends; a teacher leaves a breath there, so a praise ends in
// this much silence after its last spoken sound (the next voice's own 50 ms
// of lead-in quiet comes on top).
constexpr int PauseAfterPraiseMs = 300;

// A voice finished for the file it is played from.
Samples finishedFor(const QString &file, const Samples &spoken)
{
    const int d = tightestDivisor(file);
    Samples out = finishVoice(spoken, d);
    if (d != divisor::Praise || out.isEmpty())
        return out;
    qsizetype last = out.size() - 1;
    while (last > 0 && qAbs(int(out.at(last))) <= QuietLevel)
        --last;
    // Timed as if the speech went on for the pause, less the margin every
    // timed voice keeps anyway.
    const qint64 speechEnd = 2 * (last + 1)
                           + qint64(PauseAfterPraiseMs - SpeechEndMarginMs) * VoiceBytesPerSecond / 1000;
    while (2 * out.size() < bytesForWholeSpeech(speechEnd, d))
        out.append(0);
    return out;
}

// One recording serves every file of a group that says the same text: the
// file's own recording if there is one, else the first file's of that text
// that has one. Groups are a topic, or the titles and general voices.
class Recordings
{
public:
    Recordings(const QList<Voice> &voices, const QString &recordingsDir)
    {
        for (const Voice &v : voices) {
            const QString path = recordingsDir + QLatin1Char('/') + v.file;
            if (!QFileInfo::exists(path))
                continue;
            m_byFile.insert(v.file, path);
            if (!m_byText.contains(v.text))
                m_byText.insert(v.text, path);
        }
    }
    // The recording to use for a file of the group that says text, or empty.
    QString forFile(const QString &file, const QString &text) const
    {
        return m_byFile.value(file, m_byText.value(text));
    }

private:
    QHash<QString, QString> m_byFile, m_byText;
};

void makeVoices(const QList<Voice> &voices, const QString &soundsDir, const Recordings &recordings, const Settings &s)
{
    QStringList errors;
    QList<Voice> synthesised;
    // Each text and tone is said once; every file of it gets that utterance.
    QList<Voice> utterances;
    QHash<QPair<QString, int>, qsizetype> utteranceOf;
    for (const Voice &v : voices) {
        const QString recording = recordings.forFile(v.file, v.text);
        if (!recording.isEmpty()) {
            // A person's recording replaces the synthesised voice.
            const QString error = checkAndWrite(soundsDir + QLatin1Char('/') + v.file, recording,
                                                finishedFor(v.file, toSamples(run(s.sox, soxToRaw(recording)))));
            if (!error.isEmpty())
                errors.append(error);
            continue;
        }
        synthesised.append(v);
        const QPair<QString, int> key(v.text, int(v.tone));
        if (!utteranceOf.contains(key)) {
            utteranceOf.insert(key, utterances.size());
            utterances.append(v);
        }
    }
    if (!utterances.isEmpty()) {
        QString ssml = QStringLiteral("<speak>");
        for (int i = 0; i < utterances.size(); ++i) {
            if (i > 0)
                ssml += QStringLiteral("<break time=\"%1ms\"/>").arg(BreakMs);
            ssml += toSsml(respell(utterances.at(i).text, s), utterances.at(i).tone);
        }
        ssml += QStringLiteral("</speak>");
        QList<Samples> pieces = splitAtPauses(speak(ssml, s));
        if (pieces.size() != utterances.size()) {
            // Should a phrase ever hold a long pause, say each one alone.
            std::fprintf(stderr, "zarandel_vocab: %d phrases came out as %d pieces; speaking them one by one\n",
                         int(utterances.size()), int(pieces.size()));
            pieces.clear();
            for (const Voice &v : utterances)
                pieces.append(speak(QStringLiteral("<speak>") + toSsml(respell(v.text, s), v.tone)
                                        + QStringLiteral("</speak>"), s));
        }
        for (const Voice &v : synthesised) {
            const qsizetype piece = utteranceOf.value(QPair<QString, int>(v.text, int(v.tone)));
            const QString error = checkAndWrite(soundsDir + QLatin1Char('/') + v.file, v.file,
                                                finishedFor(v.file, pieces.at(piece)));
            if (!error.isEmpty())
                errors.append(error);
        }
    }
    if (!errors.isEmpty())
        fail(errors.join(QLatin1Char('\n')));
}

// Every recording the activities play for a topic, under the names they use.
QList<Voice> topicVoices(const TopicSource &t)
{
    TopicTexts texts{t.code, {}, {}, {}, {}};
    for (const SourceItem &item : t.items) {
        texts.findPhrases << item.findPhrase;
        texts.wordCaptions << item.wordCaption;
    }
    for (const SourceSentence &sentence : t.sentences) {
        texts.statements << sentence.statement;
        texts.questions << sentence.question;
    }
    QList<Voice> voices;
    for (const VoiceText &v : topicVoiceTexts(texts))
        voices.append({v.file, v.text});
    return voices;
}

// What each voice file of the topic says, with its meaning: the program's
// list of the texts a person records.
QList<VoiceText> topicScript(const TopicSource &t)
{
    TopicTexts texts{t.code, {}, {}, {}, {}};
    QHash<QString, std::pair<QString, QString>> shown; // file -> meaning, picture
    for (qsizetype i = 0; i < t.items.size(); ++i) {
        const SourceItem &item = t.items.at(i);
        texts.findPhrases << item.findPhrase;
        texts.wordCaptions << item.wordCaption;
        const QString picture = hostPath(itemPictureName(t.code, int(i)));
        for (const QChar series : {series::QuizName, series::PuzzleName, series::QuizPrompt, series::PuzzlePrompt})
            shown.insert(hostPath(itemRecording(t.code, series, int(i))),
                         {series == series::QuizName || series == series::PuzzleName ? item.english : QString(), picture});
        shown.insert(hostPath(wordRecording(t.code, int(i))), {item.english, picture});
    }
    for (qsizetype k = 0; k < t.sentences.size(); ++k) {
        const SourceSentence &sentence = t.sentences.at(k);
        texts.statements << sentence.statement;
        texts.questions << sentence.question;
        const QString picture = hostPath(sentencePictureName(t.code, int(k)));
        shown.insert(hostPath(statementRecording(t.code, int(k))), {sentence.englishStatement, picture});
        shown.insert(hostPath(questionRecording(t.code, int(k))), {sentence.englishQuestion, picture});
    }
    QList<VoiceText> script = topicVoiceTexts(texts);
    for (VoiceText &v : script)
        std::tie(v.english, v.picture) = shown.value(v.file);
    return script;
}

// Files left from an older version of the topic (an item taken out) would
// otherwise linger in the pack.
void removeStaleVoices(const QString &dir, const QList<Voice> &voices)
{
    QStringList wanted;
    for (const Voice &v : voices)
        wanted.append(QFileInfo(v.file).fileName());
    const QStringList present = QDir(dir).entryList({QStringLiteral("*.wav")}, QDir::Files);
    for (const QString &f : present)
        if (!wanted.contains(f))
            QFile::remove(dir + QLatin1Char('/') + f);
}

// ------------------------------------------------------------------- HTML

QString html(const QString &text)
{
    return text.toHtmlEscaped();
}

const char *pageStyle()
{
    return "<style>\n"
           "body{font-family:'Comic Neue','Comic Sans MS',sans-serif;margin:1.5em;color:#222}\n"
           "h1{margin:0 0 .2em}\n"
           "p.code{color:#666;margin:0 0 1em}\n"
           "table{border-collapse:collapse;width:100%}\n"
           "td,th{border:1px solid #bbb;padding:4px 8px;vertical-align:middle;text-align:left}\n"
           "th{background:#eef}\n"
           "td.pic{width:130px;text-align:center}\n"
           "td.pic img{width:125px;height:89px;object-fit:contain}\n"
           "td.file{font-family:monospace;color:#555;font-size:90%}\n"
           "td.en,div.en{color:#444;font-style:italic}\n"
           "div.en{font-size:90%;margin-top:.2em}\n"
           "tr{page-break-inside:avoid}\n"
           "h2{margin-top:1.2em}\n"
           "@media print{body{margin:0}a{color:inherit;text-decoration:none}nav{display:none}}\n"
           "</style>\n";
}

// Every text of a group once, with the files it is played from, marked
// where a person's recording serves it.
QString voicesTable(const QList<Voice> &voices, const Recordings &recordings)
{
    QList<VoiceText> texts;
    for (const Voice &v : voices)
        texts.append({v.file, v.text});
    return voicesTableHtml(texts, [&](const VoiceText &t) { return !recordings.forFile(t.file, t.text).isEmpty(); });
}

// What a teacher does with the voices: hear them, and put their own voice
// in place of the synthesised one. A topic's texts can be recorded in the
// program itself; the titles and praises only into the sources.
QString voicesIntro(bool topic)
{
    QString out = QStringLiteral(
        "<p>Everything the children hear is said by a synthesised Spanish voice (Spain). You can put your own "
        "voice in its place, for one text or for all of them, and the children will hear you wherever that "
        "text is said.</p>\n<ul>\n");
    if (topic)
        out += QStringLiteral(
            "<li><strong>In the program:</strong> choose this topic and open <em>Options &rarr; Record the "
            "voices...</em>; every text below is listed there once. Click one, record yourself saying exactly "
            "the written text, listen, and keep the take or try again. A quiet room and a short pause before "
            "you speak give the best result; a take must be under 6 seconds.</li>\n");
    out += QStringLiteral(
        "<li><strong>When building the program from its sources:</strong> save a WAV recording named after "
        "any one of a row's files in <code>content/recordings/</code>, in the same folder as the file (for "
        "example <code>content/recordings/Pets/Pets3.wav</code> or <code>content/recordings/gen101.wav</code>), "
        "and build again.</li>\n</ul>\n"
        "<p>One recording serves every place that says the same words: the table lists each text once, with "
        "the files it is played from, and marks the texts that already have a recording.</p>\n");
    return out;
}

// A Spanish text's meaning, as a line under it; nothing when the source gives none.
QString inEnglish(const QString &meaning)
{
    return meaning.isEmpty() ? QString() : QStringLiteral("<div class=\"en\" lang=\"en\">%1</div>").arg(html(meaning));
}

QByteArray topicPage(const TopicSource &t, const QString &title, const QList<Voice> &voices,
                     const Recordings &recordings)
{
    const QString pictures = QStringLiteral("../Pictures/");
    QString out;
    QTextStream s(&out);
    s << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
      << html(title) << " - Zarandel</title>\n" << pageStyle() << "</head>\n<body>\n"
      << "<nav><a href=\"index.html\">&larr; All topics</a></nav>\n"
      << "<h1>" << html(title) << "</h1>\n<p class=\"code\">Topic " << html(t.code) << " &middot; "
      << t.items.size() << " words &middot; " << t.sentences.size() << " sentences</p>\n"
      << "<h2>Words</h2>\n<table>\n<tr><th></th><th>Caption (Words, Quiz, Snap)</th>"
         "<th>With the definite article (Puzzle)</th><th>In English</th><th>Voice file</th></tr>\n";
    for (int i = 0; i < t.items.size(); ++i) {
        const SourceItem &item = t.items.at(i);
        s << "<tr><td class=\"pic\"><img src=\"" << pictures << jpgPictureName(itemPictureName(t.code, i))
          << "\" alt=\"" << html(item.wordCaption)
          << "\"></td><td lang=\"es\">" << html(item.wordCaption) << "</td><td lang=\"es\">" << html(withoutPersonalA(item.findPhrase))
          << "</td><td class=\"en\" lang=\"en\">" << html(item.english)
          << "</td><td class=\"file\">" << hostPath(wordRecording(t.code, i)) << "</td></tr>\n";
    }
    s << "</table>\n";
    if (!t.sentences.isEmpty()) {
        s << "<h2>Sentences</h2>\n<table>\n<tr><th></th><th>Statement</th><th>Question</th></tr>\n";
        for (int k = 0; k < t.sentences.size(); ++k) {
            const SourceSentence &sen = t.sentences.at(k);
            s << "<tr><td class=\"pic\"><img src=\"" << pictures << jpgPictureName(sentencePictureName(t.code, k))
              << "\" alt=\"\"></td><td lang=\"es\">" << html(sen.statement) << inEnglish(sen.englishStatement)
              << "</td><td lang=\"es\">" << html(sen.question) << inEnglish(sen.englishQuestion) << "</td></tr>\n";
        }
        s << "</table>\n";
    } else {
        s << "<p>This topic has no sentences.</p>\n";
    }
    s << "<h2>Voices</h2>\n" << voicesIntro(true) << voicesTable(voices, recordings);
    s << "</body>\n</html>\n";
    return out.toUtf8();
}

QByteArray indexPage(const QList<TitleRow> &rows, const QString &runtime, const QList<Voice> &general,
                     const Recordings &recordings)
{
    QString out;
    QTextStream s(&out);
    s << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<title>Vocabulary - Zarandel</title>\n" << pageStyle() << "</head>\n<body>\n"
      << "<h1>Zarandel vocabulary</h1>\n"
         "<p>One printable page per topic: every word with its picture and texts, and the sentences.</p>\n"
         "<table>\n<tr><th></th><th>Topic</th><th>Words</th><th>Sentences</th></tr>\n";
    for (const TitleRow &r : rows) {
        // Counts come from the topic files the build has just written.
        const TopicReadResult data = readTopicFileAt(runtime + QStringLiteral("/Data/") + topicFileName(r.code));
        const int items = data.ok ? data.data.ItemCount : 0;
        const int sentences = data.ok ? data.data.SentenceCount : 0;
        s << "<tr><td class=\"pic\"><img src=\"../Pictures/" << jpgPictureName(menuPictureName(r.code))
          << "\" alt=\"\"></td>"
          << "<td><a href=\"" << r.code << ".html\">" << html(r.title) << "</a></td><td>" << items
          << "</td><td>" << sentences << "</td></tr>\n";
    }
    s << "</table>\n<h2>Spoken titles and the voices of every topic</h2>\n" << voicesIntro(false)
      << voicesTable(general, recordings) << "</body>\n</html>\n";
    return out.toUtf8();
}

// ------------------------------------------------------------------- main

Settings parseSettings(QStringList &args)
{
    Settings s;
    QStringList rest;
    for (const QString &a : args) {
        // "--key=value": the value into the setting, or false for another argument.
        auto take = [&](const char *key, auto &setting) {
            const QString prefix = QStringLiteral("--") + QLatin1String(key) + QLatin1Char('=');
            if (!a.startsWith(prefix))
                return false;
            if constexpr (std::is_same_v<std::decay_t<decltype(setting)>, int>)
                setting = a.mid(prefix.size()).toInt();
            else
                setting = a.mid(prefix.size());
            return true;
        };
        if (!take("espeak", s.espeak) && !take("sox", s.sox) && !take("voice", s.voice) && !take("speed", s.speed)
            && !take("pitch", s.pitch) && !take("titles", s.titles) && !take("general", s.general)
            && !take("pronunciation", s.pronunciation))
            rest.append(a);
    }
    args = rest;
    if (!s.pronunciation.isEmpty()) {
        for (const QString &line : readLines(s.pronunciation)) {
            if (isCommentOrBlank(line))
                continue;
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0)
                fail(s.pronunciation + QStringLiteral(": bad line '%1'").arg(line));
            const QString word = line.left(eq).trimmed();
            s.respellings.append({QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(word)
                                                     + QStringLiteral("\\b"),
                                                     QRegularExpression::CaseInsensitiveOption
                                                         | QRegularExpression::UseUnicodePropertiesOption),
                                  line.mid(eq + 1).trimmed()});
        }
    }
    return s;
}

// The spoken titles and the voices that belong to no topic.
QList<Voice> generalVoices(const Settings &s)
{
    QList<Voice> voices;
    for (const TitleRow &r : readTitles(s.titles))
        voices.append({spokenTitleName(r.row), r.spoken});
    for (const QString &line : readLines(s.general)) {
        if (isCommentOrBlank(line))
            continue;
        const QStringList f = splitFields(line);
        if (f.size() < 2 || f.size() > 3)
            fail(s.general + QStringLiteral(": bad line '%1'").arg(line));
        const QString tone = f.value(2);
        if (!tone.isEmpty() && tone != QLatin1String("cheerful") && tone != QLatin1String("gentle"))
            fail(s.general + QStringLiteral(": unknown tone '%1'").arg(tone));
        voices.append({f[0], f[1],
                       tone == QLatin1String("cheerful") ? Tone::Cheerful
                       : tone == QLatin1String("gentle") ? Tone::Gentle
                                                          : Tone::Plain});
    }
    return voices;
}

void touch(const QString &stamp)
{
    QDir().mkpath(QFileInfo(stamp).absolutePath());
    QFile f(stamp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("cannot write %1").arg(stamp));
    f.write("done\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const Settings s = parseSettings(args);
    const QString command = args.value(0);

    if (command == QLatin1String("topic") && args.size() == 5) {
        const TopicSource t = readTopic(args[1]);
        const QString runtime = args[2], recordings = args[3];
        QString title = t.title;
        if (!s.titles.isEmpty())
            for (const TitleRow &r : readTitles(s.titles))
                if (r.code == t.code)
                    title = r.title;
        writeFile(runtime + QStringLiteral("/Data/") + topicFileName(t.code), topicFileBytes(t));
        const QList<Voice> voices = topicVoices(t);
        const Recordings found(voices, recordings);
        writeFile(runtime + QStringLiteral("/Vocabulary/") + t.code + QStringLiteral(".html"),
                  topicPage(t, title, voices, found));
        writeFile(runtime + QStringLiteral("/Data/") + voiceScriptName(t.code), formatVoiceScript(topicScript(t)));
        makeVoices(voices, runtime + QStringLiteral("/Sounds"), found, s);
        removeStaleVoices(runtime + QStringLiteral("/Sounds/") + t.code, voices);
        touch(args[4]);
        return 0;
    }
    if (command == QLatin1String("general") && args.size() == 4) {
        const QString runtime = args[1], recordings = args[2];
        const QList<Voice> voices = generalVoices(s);
        QList<VoiceText> script;
        for (const Voice &v : voices) // a spoken title is the first word of its topic
            script.append({v.file, v.text, v.file.startsWith(QLatin1String("Menu/")) ? VoiceKind::Word : VoiceKind::Program});
        writeFile(runtime + QStringLiteral("/Data/") + QLatin1String(GeneralVoiceScript), formatVoiceScript(script));
        makeVoices(voices, runtime + QStringLiteral("/Sounds"), Recordings(voices, recordings), s);
        touch(args[3]);
        return 0;
    }
    if (command == QLatin1String("index") && args.size() == 3) {
        const QList<Voice> general = generalVoices(s);
        writeFile(args[1] + QStringLiteral("/Vocabulary/index.html"),
                  indexPage(readTitles(s.titles), args[1], general, Recordings(general, args[2])), false);
        return 0;
    }
    fail(QStringLiteral("usage: zarandel_vocab topic SOURCE RUNTIME RECORDINGS STAMP | "
                        "general RUNTIME RECORDINGS STAMP | index RUNTIME RECORDINGS, with --settings"));
}
