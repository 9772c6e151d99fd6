// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of loading a topic that need no window: putting what the topic
// file gave into SharedState, and deciding box widths and which activities
// and Snap choices the topic can offer. The window code applies the plan.
#include <QString>

namespace zarandel {

struct SharedState;
struct TopicReadResult;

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

// Puts a topic file read into SharedState: FindPhrase and WordCaption are
// emptied, then the counts and texts read are written, all of them or those
// read before a failure (the reader keeps the counts within 0..12 and 0..9).
//
// On failure TopicCode is emptied and TopicIndex becomes -1: no topic is
// loaded, so a later Cancel in the chooser cannot bring the failed topic
// back with half its texts and the previous topic's pictures.
// Returns whether the read succeeded.
bool applyTopicRead(SharedState &state, const TopicReadResult &read);

} // namespace zarandel
