// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/TopicLoad.h"

#include "core/ActivityEntry.h"
#include "core/SharedState.h"
#include "mainwindow/Grid.h"
#include "rules/TopicFile.h"

#include <algorithm>

namespace zarandel {

TopicLoadPlan planTopicLoad(int itemCount, int sentenceCount, const QString &topicCode)
{
    TopicLoadPlan plan;
    plan.MemoryEnabled = offersMemory(itemCount, sentenceCount);
    plan.SnapChoice9Enabled = itemCount > 8;
    plan.SnapChoice8Enabled = itemCount >= 8;
    plan.SentencesEnabled = offersSentences(itemCount, sentenceCount);
    plan.ShownBoxes = std::clamp(itemCount, 0, MaxItems);

    plan.PictureBoxWidth = gridPictureWidth(plan.ShownBoxes);
    plan.Picture1Width = plan.PictureBoxWidth;
    // The clock faces of "past the hour" are narrower than the wide cells;
    // they sit at the cells' left edges, and their Puzzle boxes stay wide.
    if (topicCode == QLatin1String("Time2") && plan.Picture1Width == GridWideColumn)
        plan.Picture1Width = GridNarrowColumn;
    return plan;
}

bool applyTopicRead(SharedState &state, const TopicReadResult &read)
{
    const TopicData &data = read.data;
    for (QString &text : state.FindPhrase)
        text.clear();
    for (QString &text : state.WordCaption)
        text.clear();

    state.ItemCount = std::clamp(data.ItemCount, 0, MaxItems);
    for (int i = 0; i < MaxItems; ++i) {
        if (i < data.FindPhrase.size())
            state.FindPhrase[std::size_t(i)] = data.FindPhrase.at(i);
        if (i < data.WordCaption.size())
            state.WordCaption[std::size_t(i)] = data.WordCaption.at(i);
    }
    state.SentenceCount = std::clamp(data.SentenceCount, 0, MaxSentences);
    for (int j = 0; j < MaxSentences; ++j) {
        if (j < data.Statement.size())
            state.Statement[std::size_t(j)] = data.Statement.at(j);
        if (j < data.Question.size())
            state.Question[std::size_t(j)] = data.Question.at(j);
    }

    if (!read.ok) {
        state.TopicCode.clear();
        state.TopicIndex = -1;
    }
    return read.ok;
}

} // namespace zarandel
