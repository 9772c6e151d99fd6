// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a loaded topic means for the activities' pages: box widths, and
// which activities and Snap choices the topic can offer. The activities
// apply the plan when a topic loads.
#include <QString>

namespace zarandel {

// Memory deals nine pairs: a topic needs nine items for it.
inline bool offersMemory(int itemCount, int) { return itemCount > 8; }
inline bool offersSentences(int, int sentenceCount) { return sentenceCount > 0; }

struct TopicLoadPlan
{
    // "Memory (1 player)" and "Memory (2 players)": nine pairs need 9 items.
    bool MemoryEnabled = false;
    // Snap choices "8" and "9" (pictures in the game); "4" to "7" are always on.
    bool SnapChoice8Enabled = false;
    bool SnapChoice9Enabled = false;
    bool SentencesEnabled = false;
    // Widths in twips for Picture1(0..ItemCount-1) and PictureBox(0..ItemCount-1);
    // 0 for a topic without items: leave the boxes as they are.
    int Picture1Width = 0;
    int PictureBoxWidth = 0;
    // Boxes 0..ShownBoxes-1 get the item pictures; the others are hidden.
    int ShownBoxes = 0;
};

// Every count from 1 to 12 gets widths that fit its grid cells, not only the
// counts real topics have, so that a box never keeps the width of the topic
// loaded before and overlaps its neighbour.
TopicLoadPlan planTopicLoad(int itemCount, int sentenceCount, const QString &topicCode);

} // namespace zarandel
