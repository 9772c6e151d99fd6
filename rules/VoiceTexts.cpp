// SPDX-License-Identifier: GPL-3.0-or-later
#include "VoiceTexts.h"

#include "TopicNames.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace zarandel {

namespace {

// Returns the text after the last space, or the whole text when it has no space.
QString lastWord(const QString &text)
{
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.mid(blank + 1);
}

} // namespace

QString withoutPersonalA(const QString &findPhrase)
{
    // "al bombero" becomes "el bombero" and "a la enfermera" becomes "la enfermera"; anything else
    // is returned unchanged.
    if (findPhrase.startsWith(QLatin1String("al ")))
        return QStringLiteral("el ") + findPhrase.mid(3);
    if (findPhrase.startsWith(QLatin1String("a ")))
        return findPhrase.mid(2);
    return findPhrase;
}

QString spokenPrompt(const QString &what)
{
    // The screen shows "Encuentrame." for a learner asked to find "yo".
    if (what == QLatin1String("yo"))
        return QStringLiteral("¡Encuéntrame!");
    // "el perro" gives "Encuentra el perro.".
    return QStringLiteral("Encuentra ") + what + QLatin1Char('.');
}

QList<VoiceText> topicVoiceTexts(const TopicTexts &t)
{
    // An article-free topic asks its Quiz with the find phrase and has no Puzzle voices, so each
    // item gives three entries instead of five.
    const bool articleFree = isArticleFreeTopic(t.code);
    auto voice = [](const QString &name, const QString &text) { return VoiceText{hostPath(name), text}; };
    auto prompt = [](const QString &name, const QString &text) { return VoiceText{hostPath(name), text, VoiceKind::Prompt}; };
    auto sentence = [](const QString &name, const QString &text) {
        return VoiceText{hostPath(name), text, VoiceKind::Sentence};
    };
    QList<VoiceText> voices;
    for (qsizetype i = 0; i < t.wordCaptions.size(); ++i) {
        const QString &caption = t.wordCaptions.at(i);
        // value() gives an empty phrase when there are fewer find phrases than captions, instead
        // of reading out of range.
        const QString &findPhrase = t.findPhrases.value(i);
        const int item = int(i);
        // Words: what the caption shows; for colours that is the colour alone.
        voices.append(voice(wordRecording(t.code, item), t.code == QLatin1String("Colour") ? lastWord(caption) : caption));
        // Quiz (and the Puzzle of article-free topics): the name after a
        // wrong click, and the prompt.
        voices.append(voice(itemRecording(t.code, series::QuizName, item), caption));
        voices.append(prompt(itemRecording(t.code, series::QuizPrompt, item), spokenPrompt(articleFree ? findPhrase : caption)));
        if (!articleFree) {
            // Puzzle: the name with the definite article, and the prompt.
            voices.append(voice(itemRecording(t.code, series::PuzzleName, item), withoutPersonalA(findPhrase)));
            voices.append(prompt(itemRecording(t.code, series::PuzzlePrompt, item), spokenPrompt(findPhrase)));
        }
    }
    for (qsizetype k = 0; k < t.statements.size(); ++k) {
        voices.append(sentence(statementRecording(t.code, int(k)), t.statements.at(k)));
        // Likewise, a sentence without a question gets an empty text.
        voices.append(sentence(questionRecording(t.code, int(k)), t.questions.value(k)));
    }
    return voices;
}

namespace {

// Indexed by int(VoiceKind), so its order must follow the enum: Word, Prompt, Program, Sentence.
const QStringList KindNames{QStringLiteral("word"), QStringLiteral("prompt"), QStringLiteral("program"),
                            QStringLiteral("sentence")};

} // namespace

QString voiceScriptName(const QString &topicCode)
{
    return topicCode + QStringLiteral(".voices.txt");
}

QByteArray formatVoiceScript(const QList<VoiceText> &voices)
{
    QByteArray out;
    for (const VoiceText &v : voices)
        out += QStringList{v.file, KindNames.at(int(v.kind)), v.text, v.english, v.picture}.join(QLatin1Char('|')).toUtf8() + '\n';
    return out;
}

QList<VoiceText> parseVoiceScript(const QByteArray &bytes)
{
    QList<VoiceText> voices;
    for (const QByteArray &line : bytes.split('\n')) {
        // trimmed() also drops a trailing '\r'; a short or empty line gives an empty kind, indexOf
        // returns -1, and the line is passed over.
        const QStringList f = QString::fromUtf8(line).trimmed().split(QLatin1Char('|'));
        const qsizetype kind = KindNames.indexOf(f.value(1));
        if (f.size() != 5 || f.at(0).isEmpty() || f.at(2).isEmpty() || kind < 0)
            continue;
        voices.append({f.at(0), f.at(2), VoiceKind(kind), f.at(3), f.at(4)});
    }
    return voices;
}

QList<TextToRecord> recordingOrder(const QList<VoiceText> &voices)
{
    QList<VoiceText> ordered = voices;
    // A stable sort keeps each kind's voices in their given order while putting Words before
    // Prompts, Program voices and Sentences.
    std::stable_sort(ordered.begin(), ordered.end(), [](const VoiceText &a, const VoiceText &b) { return a.kind < b.kind; });
    QList<TextToRecord> texts;
    QHash<QString, qsizetype> at;
    for (const VoiceText &v : ordered) {
        // Texts match exactly; a repeat adds its file to the first entry and fills that entry's
        // english and picture only if they are still empty.
        const auto found = at.constFind(v.text);
        if (found == at.cend()) {
            at.insert(v.text, texts.size());
            texts.append({v.text, {v.file}, v.english, v.picture});
            continue;
        }
        TextToRecord &t = texts[*found];
        t.files << v.file;
        if (t.english.isEmpty())
            t.english = v.english;
        if (t.picture.isEmpty())
            t.picture = v.picture;
    }
    return texts;
}

QStringList filesSaying(const QList<VoiceText> &voices, const QString &text)
{
    QStringList files;
    for (const VoiceText &v : voices)
        if (v.text == text)
            files << v.file;
    return files;
}

// The same grouping as recordingOrder, without sorting by kind or keeping english and picture.
QList<TextFiles> groupByText(const QList<VoiceText> &voices)
{
    QList<TextFiles> groups;
    QHash<QString, qsizetype> at;
    for (const VoiceText &v : voices) {
        const auto found = at.constFind(v.text);
        if (found != at.cend()) {
            groups[*found].files << v.file;
        } else {
            at.insert(v.text, groups.size());
            groups.append({v.text, {v.file}});
        }
    }
    return groups;
}

QString voicesTableHtml(const QList<VoiceText> &voices, const std::function<bool(const VoiceText &)> &recorded)
{
    // In the teacher's language in the program; the vocabulary pages, made
    // without a translation, keep the English.
    QString out = QCoreApplication::translate("zarandel::VoiceTexts",
                                              "<table>\n<tr><th>Said</th><th>Files it serves</th><th>Recorded</th></tr>\n");
    for (const TextFiles &group : groupByText(voices)) {
        QStringList files;
        bool isRecorded = false;
        for (const QString &file : group.files) {
            files << file.toHtmlEscaped();
            // recorded() gets a VoiceText with only file and text set; once it holds for one file,
            // the || stops asking for the rest of the group.
            isRecorded = isRecorded || recorded({file, group.text});
        }
        // The text and the file names are HTML-escaped; the last cell stays empty when no file is
        // recorded.
        out += QStringLiteral("<tr><td lang=\"es\">%1</td><td class=\"file\">%2</td><td>%3</td></tr>\n")
                   .arg(group.text.toHtmlEscaped(), files.join(QLatin1Char(' ')), isRecorded ? QCoreApplication::translate("zarandel::VoiceTexts", "yes") : QString());
    }
    return out + QStringLiteral("</table>\n");
}

} // namespace zarandel
