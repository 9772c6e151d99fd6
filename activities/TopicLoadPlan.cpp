// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/TopicLoadPlan.h"

#include "core/SharedState.h"
#include "mainwindow/Grid.h"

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

} // namespace zarandel
