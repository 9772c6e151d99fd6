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
    // The texts are English, translated where they are shown.
    // The order is the numbering of ActivityKind, kept in the settings and logs.
    return {
        {{.menuName = "mnuWords", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Words"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Words"),
          .buttonPicture = "button-words.png", .recorderOnPage = true},
         [](C &c, S &) { return std::make_unique<Words>(c); }},
        {{.menuName = "mnuQuiz", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Quiz"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Quiz"), .buttonPicture = "button-quiz.png"},
         [](C &c, S &s) { return std::make_unique<Quiz>(c, s.praise); }},
        {{.menuName = "mnuPuzzle", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Puzzle"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Puzzle"),
          .buttonPicture = "button-puzzle.png", .optionsName = "mnuJigsaw", .optionsText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Puzzle")},
         [](C &c, S &s) { return std::make_unique<Puzzle>(c, s.praise); }},
        {{.menuName = "mnuMemory1", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Memory (1 player)"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Memory 1"),
          .buttonPicture = "button-memory1.png", .offeredBy = offersMemory},
         [](C &c, S &s) { return std::make_unique<Memory>(c, Memory1Activity, s.names); }},
        {{.menuName = "mnuMemory2", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Memory (2 players)"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Memory2"),
          .buttonPicture = "button-memory2.png", .offeredBy = offersMemory},
         [](C &c, S &s) { return std::make_unique<Memory>(c, Memory2Activity, s.names); }},
        {{.menuName = "mnuSnap", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Snap (2 players)"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Snap"),
          .buttonPicture = "button-snap.png", .playedWithKeys = true, .optionsName = "mnuSnapOptions", .optionsText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Snap")},
         [](C &c, S &s) { return std::make_unique<Snap>(c, s.names); }},
        {{.menuName = "mnuSentences", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Sentences"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Sentences"),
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
