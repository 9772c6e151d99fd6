// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/ActivityList.h"

#include "activities/Memory.h"
#include "activities/Room.h"
#include "activities/Puzzle.h"
#include "activities/Quiz.h"
#include "activities/Sentences.h"
#include "activities/Snap.h"
#include "activities/TopicLoadPlan.h"
#include "activities/Words.h"

namespace zarandel {

namespace {
template<class A> std::unique_ptr<Activity> made(ActivityContext &context, ActivityServices &services)
{
    return std::make_unique<A>(context, services);
}
using Asks = ActivityEntry::Asks;
} // namespace

std::vector<ActivityDeclaration> programActivities()
{
    // The order is the numbering of ActivityKind, kept in the settings, the
    // logs and the progress file.
    return {
        {{.menuName = "mnuWords", .menuText = "Words", .buttonLabel = "Words",
          .buttonPicture = "button-words.png", .recorderOnPage = true},
         made<Words>},
        {{.menuName = "mnuQuiz", .menuText = "Quiz", .buttonLabel = "Quiz", .buttonPicture = "button-quiz.png",
          .endsWithAgain = true, .asks = Asks::Words},
         made<Quiz>},
        {{.menuName = "mnuPuzzle", .menuText = "Puzzle", .buttonLabel = "Puzzle",
          .buttonPicture = "button-puzzle.png", .optionsName = "mnuJigsaw", .optionsText = "Puzzle",
          .endsWithAgain = true, .asks = Asks::Words},
         made<Puzzle>},
        {{.menuName = "mnuMemory1", .menuText = "Memory (1 player)", .buttonLabel = "Memory 1",
          .buttonPicture = "button-memory1.png", .offeredBy = offersMemory, .endsWithAgain = true},
         made<Memory>},
        {{.menuName = "mnuMemory2", .menuText = "Memory (2 players)", .buttonLabel = "Memory2",
          .buttonPicture = "button-memory2.png", .offeredBy = offersMemory, .endsWithAgain = true},
         made<Memory>},
        {{.menuName = "mnuSnap", .menuText = "Snap (2 players)", .buttonLabel = "Snap",
          .buttonPicture = "button-snap.png", .playedWithKeys = true, .optionsName = "mnuSnapOptions", .optionsText = "Snap",
          .endsWithAgain = true},
         made<Snap>},
        {{.menuName = "mnuSentences", .menuText = "Sentences", .buttonLabel = "Sentences",
          .buttonPicture = "button-sentences.png", .offeredBy = offersSentences, .recorderOnPage = true,
          .endsWithAgain = true, .asks = Asks::Sentences},
         made<Sentences>},
    };
}

Room &ActivityServices::room(const QString &pageName, const QColor &background, bool clicksWaitForInput,
                             const BuildRoom &build)
{
    for (const std::unique_ptr<Room> &made : m_rooms)
        if (made->name() == pageName)
            return *made;
    m_rooms.push_back(std::make_unique<Room>(m_stage, pageName, background, clicksWaitForInput));
    build(*m_rooms.back());
    return *m_rooms.back();
}

std::vector<ActivityEntry> entriesOf(const std::vector<ActivityDeclaration> &activities)
{
    std::vector<ActivityEntry> entries;
    for (const ActivityDeclaration &a : activities)
        entries.push_back(a.entry);
    return entries;
}

} // namespace zarandel
