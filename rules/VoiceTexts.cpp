// SPDX-License-Identifier: GPL-3.0-or-later
#include "VoiceTexts.h"

#include "TopicNames.h"

#include <QHash>

namespace zarandel {

namespace {

QString lastWord(const QString &text)
{
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.mid(blank + 1);
}

} // namespace

QString withoutPersonalA(const QString &findPhrase)
{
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
    return QStringLiteral("Encuentra ") + what + QLatin1Char('.');
}

QList<VoiceText> topicVoiceTexts(const TopicTexts &t)
{
    const bool articleFree = isArticleFreeTopic(t.code);
    auto voice = [](const QString &name, const QString &text) { return VoiceText{hostPath(name), text}; };
    QList<VoiceText> voices;
    for (qsizetype i = 0; i < t.wordCaptions.size(); ++i) {
        const QString &caption = t.wordCaptions.at(i);
        const QString &findPhrase = t.findPhrases.value(i);
        const int item = int(i);
        // Words: what the caption shows; for colours that is the colour alone.
        voices.append(voice(wordRecording(t.code, item), t.code == QLatin1String("Colour") ? lastWord(caption) : caption));
        // Quiz (and the Puzzle of article-free topics): the name after a
        // wrong click, and the prompt.
        voices.append(voice(itemRecording(t.code, series::QuizName, item), caption));
        voices.append(voice(itemRecording(t.code, series::QuizPrompt, item), spokenPrompt(articleFree ? findPhrase : caption)));
        if (!articleFree) {
            // Puzzle: the name with the definite article, and the prompt.
            voices.append(voice(itemRecording(t.code, series::PuzzleName, item), withoutPersonalA(findPhrase)));
            voices.append(voice(itemRecording(t.code, series::PuzzlePrompt, item), spokenPrompt(findPhrase)));
        }
    }
    for (qsizetype k = 0; k < t.statements.size(); ++k) {
        voices.append(voice(statementRecording(t.code, int(k)), t.statements.at(k)));
        voices.append(voice(questionRecording(t.code, int(k)), t.questions.value(k)));
    }
    return voices;
}

QStringList filesSaying(const QList<VoiceText> &voices, const QString &text)
{
    QStringList files;
    for (const VoiceText &v : voices)
        if (v.text == text)
            files << v.file;
    return files;
}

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
    QString out = QStringLiteral("<table>\n<tr><th>Said</th><th>Files it serves</th><th>Recorded</th></tr>\n");
    for (const TextFiles &group : groupByText(voices)) {
        QStringList files;
        bool isRecorded = false;
        for (const QString &file : group.files) {
            files << file.toHtmlEscaped();
            isRecorded = isRecorded || recorded({file, group.text});
        }
        out += QStringLiteral("<tr><td lang=\"es\">%1</td><td class=\"file\">%2</td><td>%3</td></tr>\n")
                   .arg(group.text.toHtmlEscaped(), files.join(QLatin1Char(' ')), isRecorded ? QStringLiteral("yes") : QString());
    }
    return out + QStringLiteral("</table>\n");
}

} // namespace zarandel
