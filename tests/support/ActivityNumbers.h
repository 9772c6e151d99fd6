// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's activities by their place in programActivities(), for the
// tests and tools that start or look at one of them by name
// (test_activitylist checks each against its line of the list).
namespace zarandel {

enum ActivityKind : int {
    WordsActivity = 0,
    QuizActivity = 1,
    PuzzleActivity = 2,
    Memory1Activity = 3,
    Memory2Activity = 4,
    SnapActivity = 5,
    SentencesActivity = 6,
};

} // namespace zarandel
