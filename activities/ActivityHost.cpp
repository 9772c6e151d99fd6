// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/ActivityHost.h"

#include "activities/Again.h"
#include "activities/GetNames.h"
#include "activities/Memory.h"
#include "activities/Room.h"
#include "activities/Puzzle.h"
#include "activities/Quiz.h"
#include "activities/Sentences.h"
#include "activities/Snap.h"
#include "activities/Words.h"
#include "core/Durations.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "activities/CaptionPlaces.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
#include "mainwindow/WindowEvents.h"
#include "mainwindow/WindowStage.h"
#include "platform/Timer.h"

#include <QLabel>

namespace zarandel {

namespace {
// The step timers whose ticks belong to the activity on screen. The window
// keeps TimerFlash, TimerMusic and TimerMenu; "¿De nuevo?" keeps Timer3 and
// TimerContinue; the picture menu keeps the TimerControl set.
constexpr StepTimer ActivitySteps[] = {
    StepTimer::TimerDelay1, StepTimer::TimerDelay2, StepTimer::TimerDelay3, StepTimer::TimerPause,
    StepTimer::TimerJigsaw, StepTimer::SoundTimer1, StepTimer::SoundTimer2, StepTimer::SoundTimer3,
    StepTimer::TimerButtons, StepTimer::TimerSnap, StepTimer::Timer1, StepTimer::Timer2,
    StepTimer::Timer4, StepTimer::Timer5, StepTimer::Timer6,
};
} // namespace

// Members are built in their declared order, so m_entries exists before m_again and m_names, which
// both keep a reference to it; the context starts with an empty grid and LastPicture 0.
ActivityHost::ActivityHost(WindowParts window, std::vector<ActivityDeclaration> activities)
    : m_context{window.state, window.media, window.timers, window.random, window.clock,
                window.stage, window.commands, window.widget, {}, 0},
      m(m_context), m_entries(entriesOf(activities)), m_again(std::make_unique<Again>(m_context, m_entries)),
      m_names(new GetNames(m_context, m_entries))
{
    // Every activity is handed the same praise history, players dialog and room list; kind is set
    // just before each activity is made, so it equals the index activity() finds it by.
    ActivityServices services(m_praise, *m_names, m_rooms, window.stage);
    for (const ActivityDeclaration &declared : activities) {
        services.kind = int(m_activities.size());
        m_activities.push_back(declared.make(m_context, services));
    }
    // Rooms are connected only once all activities are made: activities asking for the same page
    // share one room, so each room is connected exactly once.
    for (const std::unique_ptr<Room> &room : m_rooms)
        connect(room.get(), &Room::clicked, this, [this, r = room.get()](int i) { roomClick(*r, i); });
    // "No" returns to the first activity's page; when it has no room, the box keeps page 0.
    if (Activity *first = activity(0); first && first->room())
        m_again->setFirstPage(first->room()->page());

    // Only the ActivitySteps timers are routed here; a tick goes to the activity on screen, or
    // stops its timer when none is.
    for (StepTimer id : ActivitySteps)
        connect(m.timers.timer(id), &Timer::tick, this, [this, id] { stepTick(id); });
    connect(&window.stage, &WindowStage::captionClicked, this, &ActivityHost::captionClick);

    const WindowEvents *events = &window.events;
    // Each activity loads what it shows of the topic, in the list's order.
    connect(events, &WindowEvents::topicLoaded, this, [this] {
        for (const std::unique_ptr<Activity> &a : m_activities)
            a->topicLoaded();
    });
    connect(events, &WindowEvents::startRequested, this, &ActivityHost::Start);
    connect(events, &WindowEvents::playersChosen, this, &ActivityHost::playersCommand);
    connect(events, &WindowEvents::activityOptionsChosen, this, [this](int kind) {
        if (Activity *a = activity(kind))
            a->optionsChosen();
    });
    connect(events, &WindowEvents::captionsSwitched, this, &ActivityHost::captionsSwitched);
    connect(events, &WindowEvents::captionNeedsPlace, this, &ActivityHost::placeCaption);
    connect(events, &WindowEvents::shuffleSwitched, this, [this] {
        if (Activity *a = onScreen())
            a->shuffleSwitched();
    });
    connect(events, &WindowEvents::keyPressed, this, [this](int code) {
        if (Activity *a = onScreen())
            a->keyPressed(code);
    });
    connect(events, &WindowEvents::menuOpening, this, [this] {
        if (Activity *a = onScreen())
            a->menuOpening();
    });
    // After "No", state.Activity is already 0, so the activity that restarts here is the first of
    // the list; the report hears of the new game before it restarts.
    connect(m_again.get(), &Again::restartRequested, this, [this] {
        if (Activity *a = onScreen()) {
            m.played->gameBegins(a->kind());
            a->restart();
        }
    });
    // Leaving the topic ends what was being played.
    connect(events, &WindowEvents::activityBegun, this, [this](int kind) {
        // Only NoActivity stops the report; beginning any other activity leaves it running.
        if (kind == NoActivity)
            m.played->playStops();
    });
}

ActivityHost::~ActivityHost() = default;

Activity *ActivityHost::activity(int kind) const
{
    // Any kind outside the list, negative included, gives nullptr.
    return kind >= 0 && kind < int(m_activities.size()) ? m_activities[std::size_t(kind)].get() : nullptr;
}

Activity *ActivityHost::onScreen() const
{
    // With no topic code, nothing counts as on screen, whatever state.Activity holds.
    if (m.state.TopicCode.isEmpty())
        return nullptr;
    return activity(m.state.Activity);
}

template<class A> A &ActivityHost::first() const
{
    // The first match in list order wins: with the program's list, first<Memory>() is the
    // one-player game, made with count 1.
    for (const std::unique_ptr<Activity> &a : m_activities)
        if (auto *found = dynamic_cast<A *>(a.get()))
            return *found;
    // qFatal ends the program, so the function never falls off its end.
    qFatal("the list holds no activity of this class");
}

Words &ActivityHost::words() const { return first<Words>(); }
Quiz &ActivityHost::quiz() const { return first<Quiz>(); }
Puzzle &ActivityHost::puzzle() const { return first<Puzzle>(); }
Snap &ActivityHost::snap() const { return first<Snap>(); }
Sentences &ActivityHost::sentences() const { return first<Sentences>(); }

Memory &ActivityHost::memory(int kind) const
{
    // A kind naming a Memory gives that one; any other kind, 0 for Words for example, falls back
    // to the first Memory of the list.
    if (auto *memory = dynamic_cast<Memory *>(activity(kind)))
        return *memory;
    return first<Memory>();
}

void ActivityHost::Start(int kind)
{
    if (Activity *a = activity(kind)) {
        m.played->gameBegins(kind);
        a->start();
    }
}

void ActivityHost::stepTick(StepTimer timer)
{
    // With nothing on screen, a tick stops its own timer, so that step does not keep ticking with
    // nobody to take it.
    if (Activity *a = onScreen())
        a->tick(timer);
    else
        m.timers.timer(timer)->stop();  // nothing on screen to take the step
}

void ActivityHost::roomClick(const Room &room, int i)
{
    SharedState &s = m.state;
    Activity *a = onScreen();
    // Clicks with nothing on screen, and indexes outside the room's pictures, are dropped without
    // a sign.
    if (!a || i < 0 || i >= int(room.pictures.size()))
        return;
    // Such a room takes one click per InputReady: clearing it before the activity sees the click
    // means a second click, until the activity sets it again, only gets the wait sign.
    if (room.clicksWaitForInput()) {
        if (!s.InputReady) {
            signNotTaken(room.pictures[std::size_t(i)]);
            return;
        }
        s.InputReady = false;
        a->pictureClicked(i);
        return;
    }
    // The activity judges the click; one while a voice plays is never taken.
    if (!s.InputReady)
        signNotTaken(room.pictures[std::size_t(i)]);
    // The click is handed on even when the wait sign was shown, so the activity always sees it and
    // decides.
    a->boxClicked(i);
}

void ActivityHost::signNotTaken(QLabel *picture)
{
    m.stage.showSign(picture, PictureSign::Wait);
}

void ActivityHost::captionClick()
{
    if (Activity *a = onScreen()) {
        const QString sound = a->captionReplaySound();
        // An empty replay sound means the caption plays nothing.
        if (!sound.isEmpty())
            m.media.PlaySound(sound);
    }
}

void ActivityHost::captionsSwitched(bool on)
{
    Activity *a = onScreen();
    // Switching captions on with nothing on screen does nothing, while switching them off still
    // hides the caption.
    if (on) {
        if (a)
            a->captionsOn();
    } else if (a) {
        a->captionsOff();
    } else {
        m.stage.hideCaption();
    }
}

void ActivityHost::playersCommand()
{
    // All step timers stop and input closes before the dialog asks, so no step runs and clicks on
    // rooms that wait for input only get the wait sign while names are typed.
    m.timers.stopAll();
    m.state.InputReady = false;
    m.stage.hideCaption();
    if (Activity *a = onScreen())
        a->playersChanging();
    m_names->askFor(this, &ActivityHost::playersAnswered);
}

void ActivityHost::playersAnswered()
{
    // OK or Cancel, the game on screen starts again with the players given.
    if (Activity *a = onScreen())
        a->start();
}

void ActivityHost::placeCaption()
{
    // With nothing on screen, the caption goes to the scene's page with the prompt's rise and
    // shift.
    if (Activity *a = onScreen())
        a->placeCaptionAfterResize();
    else
        m.stage.placeCaptionAbovePageBottom(ScenePage, caption::PromptRiseAfterResize, caption::PromptShiftAfterResize);
}

} // namespace zarandel
