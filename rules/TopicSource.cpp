// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/TopicSource.h"

#include "rules/TopicFile.h"
#include "rules/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace zarandel {

namespace {

// What is wrong with a text the topic file will carry, or nothing.
QString textProblem(const QString &text)
{
    // A quoted field of the topic file ends at the next quotation mark, so no text may hold one.
    if (text.contains(u'"'))
        return QStringLiteral("a text cannot hold a double quotation mark");
    if (const qsizetype at = firstNonWindows1252(text); at >= 0) {
        // A character outside the Basic Multilingual Plane takes two UTF-16 units; taking both
        // puts the whole character in the message.
        const QString c = text.mid(at, text.at(at).isHighSurrogate() ? 2 : 1);
        return QStringLiteral("'%1' cannot be written in Windows-1252").arg(c);
    }
    // The length is counted in UTF-16 units and checked only after both checks above have passed.
    if (text.size() > MaxTopicTextLength)
        return QStringLiteral("a text has %1 characters; at most %2 fit").arg(text.size()).arg(MaxTopicTextLength);
    return {};
}

} // namespace

std::optional<TopicSource> parseTopicSource(const QByteArray &bytes, const QString &path, QString *error)
{
    auto fail = [&](int line, const QString &what) -> std::optional<TopicSource> {
        if (error)
            *error = line > 0 ? QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(what)
                              : QStringLiteral("%1: %2").arg(path, what);
        return std::nullopt;
    };

    QStringDecoder utf8(QStringDecoder::Utf8);
    // One invalid byte anywhere in the file rejects all of it; no line is named.
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return fail(0, QStringLiteral("is not UTF-8 text"));

    TopicSource topic;
    topic.path = path;
    // The code is the file name without its folder and last suffix: x/Pets.topic gives Pets.
    topic.code = QFileInfo(path).completeBaseName();
    bool titleSeen = false;
    // Lines are split at LF only; trimmed then removes the CR left by a CRLF end along with
    // surrounding blanks.
    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const int lineNumber = n + 1;
        const QString line = lines.at(n).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // With no colon the key is empty and rest is the whole line, which then fails below as a
        // line without a kind.
        const qsizetype colon = line.indexOf(u':');
        const QString key = colon < 0 ? QString() : line.left(colon).trimmed();
        const QString rest = line.mid(colon + 1).trimmed();
        // A title is optional: a file without one gives an empty title, and an empty file gives a
        // topic with no items or sentences.
        if (key == QLatin1String("title")) {
            if (titleSeen)
                return fail(lineNumber, QStringLiteral("a second title"));
            titleSeen = true;
            topic.title = rest;
            continue;
        }
        const bool item = key == QLatin1String("item");
        if (!item && key != QLatin1String("sentence")) {
            // A misspelt kind is named; a line that has none at all (the
            // colon found is the picture's) is not.
            const bool oneWord =
                !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) { return c.isLetter(); });
            // Example: itme: a|b|c is reported as the unknown kind itme, while Dog|Perro: x has a
            // key holding | and gets the general message.
            if (!oneWord)
                return fail(lineNumber, QStringLiteral("a line must start with title:, item: or sentence:"));
            return fail(lineNumber, QStringLiteral("unknown line kind '%1'").arg(key));
        }
        QStringList parts = rest.split(u'|');
        for (QString &part : parts)
            part = part.trimmed();
        // The meanings in English, for the word lists, may follow: one for an
        // item, one each for a statement and its question.
        const int withMeaning = item ? 4 : 5;
        // An empty part fails even as an optional meaning: an item line of a|b|c| has four parts,
        // the last one empty.
        if ((parts.size() != 3 && parts.size() != withMeaning) || parts.contains(QString()))
            return fail(lineNumber, QStringLiteral("needs three parts separated by |"));
        // Only the first two parts are checked here; the third part and the meanings are not.
        for (int i = 0; i < 2; ++i)
            if (const QString problem = textProblem(parts.at(i)); !problem.isEmpty())
                return fail(lineNumber, problem);
        if (item) {
            // The limit is checked before appending, so the report names the line of the
            // thirteenth item.
            if (topic.items.size() == MaxTopicItems)
                return fail(lineNumber, QStringLiteral("more than %1 items").arg(MaxTopicItems));
            // value(3) gives an empty meaning when only three parts were written.
            topic.items.append({parts.at(0), parts.at(1), parts.at(2), lineNumber, parts.value(3)});
        } else {
            if (topic.sentences.size() == MaxTopicSentences)
                return fail(lineNumber, QStringLiteral("more than %1 sentences").arg(MaxTopicSentences));
            topic.sentences.append({parts.at(0), parts.at(1), parts.at(2), lineNumber, parts.value(3), parts.value(4)});
        }
    }
    return topic;
}

std::optional<TopicSource> readTopicSource(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // The whole file is read and handed on; every error past opening comes from parseTopicSource.
    return parseTopicSource(file.readAll(), path, error);
}

} // namespace zarandel
