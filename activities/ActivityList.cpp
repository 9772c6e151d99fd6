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
// Makes activity class A from the context and services; the two Memory entries use lambdas
// instead, to pass their player count.
template<class A> std::unique_ptr<Activity> made(ActivityContext &context, ActivityServices &services)
{
    return std::make_unique<A>(context, services);
}
using Asks = ActivityEntry::Asks;
} // namespace

// Both Memory entries make the same class, told apart by the count 1 or 2 given to it; Words is
// the only entry without endsWithAgain.
std::vector<ActivityDeclaration> programActivities()
{
    // The texts are English, translated where they are shown. An activity's
    // number is its place here, kept in the logs and the progress file: a
    // new one goes at the end.
    return {
        {{.menuName = "mnuWords", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Words"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Words"),
          .buttonPicture = "button-words.png", .recorderOnPage = true},
         made<Words>},
        {{.menuName = "mnuQuiz", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Quiz"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Quiz"),
          .buttonPicture = "button-quiz.png", .endsWithAgain = true, .asks = Asks::Words},
         made<Quiz>},
        {{.menuName = "mnuPuzzle", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Puzzle"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Puzzle"),
          .buttonPicture = "button-puzzle.png", .optionsName = "mnuJigsaw", .optionsText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Puzzle"),
          .endsWithAgain = true, .asks = Asks::Words},
         made<Puzzle>},
        {{.menuName = "mnuMemory1", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Memory (1 player)"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Memory 1"),
          .buttonPicture = "button-memory1.png", .offeredBy = offersMemory, .endsWithAgain = true},
         [](ActivityContext &c, ActivityServices &s) { return std::make_unique<Memory>(c, s, 1); }},
        {{.menuName = "mnuMemory2", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Memory (2 players)"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Memory2"),
          .buttonPicture = "button-memory2.png", .offeredBy = offersMemory, .endsWithAgain = true},
         [](ActivityContext &c, ActivityServices &s) { return std::make_unique<Memory>(c, s, 2); }},
        {{.menuName = "mnuSnap", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Snap (2 players)"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Snap"),
          .buttonPicture = "button-snap.png", .playedWithKeys = true, .optionsName = "mnuSnapOptions",
          .optionsText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Snap"), .endsWithAgain = true},
         made<Snap>},
        {{.menuName = "mnuSentences", .menuText = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Sentences"), .buttonLabel = QT_TRANSLATE_NOOP("zarandel::ActivityList", "Sentences"),
          .buttonPicture = "button-sentences.png", .offeredBy = offersSentences, .recorderOnPage = true,
          .endsWithAgain = true, .asks = Asks::Sentences},
         made<Sentences>},
    };
}

// Rooms are found by page name: a later activity asking for a page already made gets that room,
// and its background, click mode and build are not used.
Room &ActivityServices::room(const QString &pageName, const QColor &background, bool clicksWaitForInput,
                             const BuildRoom &build)
{
    for (const std::unique_ptr<Room> &made : m_rooms)
        if (made->name() == pageName)
            return *made;
    // The room joins the list before build runs; references to it stay valid as the vector grows,
    // because each room lives behind its own unique_ptr.
    m_rooms.push_back(std::make_unique<Room>(m_stage, pageName, background, clicksWaitForInput));
    build(*m_rooms.back());
    return *m_rooms.back();
}

std::vector<ActivityEntry> entriesOf(const std::vector<ActivityDeclaration> &activities)
{
    // Entries keep the declarations' order, so entry a describes activity number a, as the dialogs
    // index them by state.Activity.
    std::vector<ActivityEntry> entries;
    for (const ActivityDeclaration &a : activities)
        entries.push_back(a.entry);
    return entries;
}

} // namespace zarandel
