// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/ActivityList.h"

#include "activities/Memory.h"
#include "activities/Puzzle.h"
#include "activities/Quiz.h"
#include "activities/Sentences.h"
#include "activities/Snap.h"
#include "activities/Words.h"

namespace zarandel {

std::vector<ActivityDeclaration> programActivities()
{
    using C = ActivityContext;
    using S = ActivityServices;
    // The order is the numbering of ActivityKind, kept in the settings and logs.
    return {
        {{.menuName = "mnuWords", .menuText = "Words", .buttonLabel = "Words",
          .buttonPicture = "button-words.png", .recorderOnPage = true},
         [](C &c, S &) { return std::make_unique<Words>(c); }},
        {{.menuName = "mnuQuiz", .menuText = "Quiz", .buttonLabel = "Quiz", .buttonPicture = "button-quiz.png"},
         [](C &c, S &s) { return std::make_unique<Quiz>(c, s.praise); }},
        {{.menuName = "mnuPuzzle", .menuText = "Puzzle", .buttonLabel = "Puzzle",
          .buttonPicture = "button-puzzle.png", .optionsName = "mnuJigsaw", .optionsText = "Puzzle"},
         [](C &c, S &s) { return std::make_unique<Puzzle>(c, s.praise); }},
        {{.menuName = "mnuMemory1", .menuText = "Memory (1 player)", .buttonLabel = "Memory 1",
          .buttonPicture = "button-memory1.png", .offeredBy = offersMemory},
         [](C &c, S &s) { return std::make_unique<Memory>(c, Memory1Activity, s.names); }},
        {{.menuName = "mnuMemory2", .menuText = "Memory (2 players)", .buttonLabel = "Memory2",
          .buttonPicture = "button-memory2.png", .offeredBy = offersMemory},
         [](C &c, S &s) { return std::make_unique<Memory>(c, Memory2Activity, s.names); }},
        {{.menuName = "mnuSnap", .menuText = "Snap (2 players)", .buttonLabel = "Snap",
          .buttonPicture = "button-snap.png", .playedWithKeys = true, .optionsName = "mnuSnapOptions", .optionsText = "Snap"},
         [](C &c, S &s) { return std::make_unique<Snap>(c, s.names); }},
        {{.menuName = "mnuSentences", .menuText = "Sentences", .buttonLabel = "Sentences",
          .buttonPicture = "button-sentences.png", .offeredBy = offersSentences, .recorderOnPage = true},
         [](C &c, S &s) { return std::make_unique<Sentences>(c, s.praise); }},
    };
}

std::vector<ActivityEntry> entriesOf(const std::vector<ActivityDeclaration> &activities)
{
    std::vector<ActivityEntry> entries;
    for (const ActivityDeclaration &a : activities)
        entries.push_back(a.entry);
    return entries;
}

} // namespace zarandel
