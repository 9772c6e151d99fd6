// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/ProgramVoices.h"

#include "rules/TopicFile.h"
#include "rules/TopicNames.h"
#include "rules/VoiceTexts.h"
#include "topics/TopicTable.h"

#include <QDir>

namespace zarandel {

const QStringList &generalVoiceNames()
{
    static const QStringList names = [] {
        QStringList list{QStringLiteral("FG001.wav"), QStringLiteral("FG003.wav"), QStringLiteral("gen001.wav"),
                         QStringLiteral("gen002.wav")};
        for (int praise = 101; praise <= 110; ++praise)
            list << QStringLiteral("gen%1.wav").arg(praise);
        return list;
    }();
    return names;
}

QSet<QString> programVoiceNames(const QString &dataFolder)
{
    QSet<QString> names(generalVoiceNames().cbegin(), generalVoiceNames().cend());
    for (const TopicRow &row : TopicTable()) {
        names.insert(spokenTitleName(row.Row));
        TopicTexts texts{row.Code, {}, {}, {}, {}};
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

} // namespace zarandel
