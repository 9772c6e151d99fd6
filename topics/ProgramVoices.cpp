// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/ProgramVoices.h"

#include "rules/TopicFile.h"
#include "rules/TopicNames.h"
#include "rules/VoiceTexts.h"
#include "topics/TopicTable.h"

#include "core/Logging.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace zarandel {

const QStringList &generalVoiceNames()
{
    // The list is built once, on the first call, and the same list is returned after that.
    static const QStringList names = [] {
        QStringList list{QStringLiteral("FG001.wav"), QStringLiteral("FG003.wav"), QStringLiteral("gen001.wav"),
                         QStringLiteral("gen002.wav")};
        // This adds ten praise names, gen101.wav to gen110.wav, for fourteen general names in all.
        for (int praise = 101; praise <= 110; ++praise)
            list << QStringLiteral("gen%1.wav").arg(praise);
        return list;
    }();
    return names;
}

QSet<QString> programVoiceNames(const QString &dataFolder)
{
    // A set, so a name produced by more than one source is held once.
    QSet<QString> names(generalVoiceNames().cbegin(), generalVoiceNames().cend());
    for (const TopicRow &row : TopicTable()) {
        names.insert(spokenTitleName(row.Row));
        TopicTexts texts{row.Code, {}, {}, {}, {}};
        // A failed read falls back to the largest counts, which names every file a topic's texts
        // could have.
        const TopicReadResult read = readTopicFileAt(QDir(dataFolder).filePath(topicFileName(row.Code)));
        const int items = read.ok ? read.data.ItemCount : MaxTopicItems;
        const int sentences = read.ok ? read.data.SentenceCount : MaxTopicSentences;
        // Only the count of texts names files; the words are not needed.
        texts.findPhrases.resize(items);
        texts.wordCaptions.resize(items);
        texts.statements.resize(sentences);
        texts.questions.resize(sentences);
        for (const VoiceText &voice : topicVoiceTexts(texts))
            names.insert(voice.file);
    }
    return names;
}

namespace {

// A list is a few hundred short lines; anything far larger is not one.
constexpr qint64 LargestScriptBytes = 1024 * 1024;

QList<VoiceText> readScript(const QString &path)
{
    QFile file(path);
    // The size is checked before opening. A missing file reports size 0, then fails to open, and
    // both cases give an empty list with a warning.
    if (file.size() > LargestScriptBytes || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSound).noquote() << "no list of what the voices say:" << path;
        return {};
    }
    return parseVoiceScript(file.readAll());
}

} // namespace

// Each topic's spoken title is moved out of the general list into place before that topic's own
// list. What remains of the general list is appended last, so no title appears twice.
QList<VoiceText> packVoiceScript(const QString &dataFolder)
{
    QList<VoiceText> general = readScript(QDir(dataFolder).filePath(QLatin1String(GeneralVoiceScript)));
    QList<VoiceText> voices;
    for (const TopicRow &row : TopicTable()) {
        // A topic's spoken title comes before its words.
        const QString title = hostPath(spokenTitleName(row.Row));
        // Titles are matched by file name after hostPath, in the form the general list's names
        // take.
        const auto spoken = std::find_if(general.begin(), general.end(), [&](const VoiceText &v) { return v.file == title; });
        if (spoken != general.end())
            voices << general.takeAt(spoken - general.begin());
        voices << readScript(QDir(dataFolder).filePath(voiceScriptName(row.Code)));
    }
    return voices << general;
}

} // namespace zarandel
