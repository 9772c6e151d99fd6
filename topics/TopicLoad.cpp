// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics/TopicLoad.h"

#include "core/SharedState.h"
#include "rules/TopicFile.h"

#include <algorithm>

namespace zarandel {

// FindPhrase and WordCaption are emptied first. Statement and Question are not, so entries past
// what was read keep their earlier text.
bool applyTopicRead(SharedState &state, const TopicReadResult &read)
{
    const TopicData &data = read.data;
    for (QString &text : state.FindPhrase)
        text.clear();
    for (QString &text : state.WordCaption)
        text.clear();

    // The count is clamped on its own, and the copy loop runs to MaxItems whatever the count: a
    // list shorter than the count leaves empty strings.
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

    // Texts read before a failure stay written; only the topic identity is reset.
    if (!read.ok) {
        state.TopicCode.clear();
        state.TopicIndex = -1;
    }
    return read.ok;
}

} // namespace zarandel
