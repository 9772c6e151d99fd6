// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 31 topics the program offers: title, tool tip, code, the options a
// topic forces while it is loaded, and where the chooser places its title.
#include <QString>
#include <array>

namespace zarandel {

struct SharedState;

struct TopicRow
{
    int Row;            // the value of TopicIndex, and the chooser label's index
    QString Title;      // Spanish, as the learner sees it
    QString ToolTip;    // English, for the teacher; translated where shown
    QString Code;       // stem of the topic's data, picture and sound files
    bool ShuffleOff;    // numbers, times, days and months read in their order
    int SnapPicturesAtMost;  // 0 for no limit; a topic with fewer pictures lowers it
    int SnapInterval;   // 0 for the user's own; clock faces need longer to read
    int TitleLeft;      // the title label's place in the chooser, in twips
    int TitleTop;
};

constexpr int TopicCount = 31;
constexpr int TopicTitleHeight = 375;  // twips; every title label is this high

const std::array<TopicRow, TopicCount> &TopicTable();

// The row for a TopicIndex, or nullptr when it is not a row (-1: no topic).
const TopicRow *topicRow(int topicIndex);

// Puts the user's own Shuffle and Snap choices back, then sets TopicCode and
// applies the overrides of the row TopicIndex. For TopicIndex -1 (no topic)
// TopicCode becomes empty.
//
// Returns true when the "Shuffle" check mark must be put on (the user's own
// choice is Shuffle on). It never asks to take the mark off: the caller does
// that once the chooser has closed, when ShuffleOn is still False, so that the
// mark shows the value the loaded topic forces.
bool SelectTopic(SharedState &state);

} // namespace zarandel
