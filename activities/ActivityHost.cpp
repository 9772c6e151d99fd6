#include "activities/ActivityHost.h"

#include "activities/Again.h"
#include "activities/GetNames.h"
#include "activities/Memory.h"
#include "activities/Puzzle.h"
#include "activities/Quiz.h"
#include "activities/Sentences.h"
#include "activities/Snap.h"
#include "activities/Words.h"
#include "core/Durations.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/CaptionPlaces.h"
#include "mainwindow/MainForm.h"
#include "platform/Timer.h"

#include <QAction>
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

template<class A, class... Args> void ActivityHost::add(Args &&...args)
{
    auto activity = std::make_unique<A>(m, std::forward<Args>(args)...);
    const auto kind = std::size_t(activity->kind());
    m_activities[kind] = std::move(activity);
}

ActivityHost::ActivityHost(MainForm &form)
    : m(form), m_again(std::make_unique<Again>(form)), m_names(new GetNames(form))
{
    add<Words>();
    add<Quiz>(m_praise);
    add<Puzzle>(m_praise);
    add<Memory>(Memory1Activity, *m_names);
    add<Memory>(Memory2Activity, *m_names);
    add<Snap>(*m_names);
    add<Sentences>(m_praise);

    for (StepTimer id : ActivitySteps)
        connect(m.timer(id), &Timer::tick, this, [this, id] { stepTick(id); });
    connect(&m, &MainForm::startRequested, this, &ActivityHost::Start);
    connect(&m, &MainForm::pictureClicked, this, &ActivityHost::picture1Click);
    connect(&m, &MainForm::pictureBoxClicked, this, &ActivityHost::pictureBoxClick);
    connect(&m, &MainForm::cardClicked, this, &ActivityHost::pictureBoxClick);
    connect(&m, &MainForm::sentencePictureClicked, this, &ActivityHost::pictureBoxClick);
    connect(m.mnuPlayers, &QAction::triggered, this, &ActivityHost::playersCommand);
    connect(m_names, &GetNames::answered, this, &ActivityHost::playersAnswered);
    connect(&m, &MainForm::captionClicked, this, &ActivityHost::captionClick);
    connect(&m, &MainForm::captionsSwitched, this, &ActivityHost::captionsSwitched);
    connect(&m, &MainForm::captionNeedsPlace, this, &ActivityHost::placeCaption);
    connect(&m, &MainForm::shuffleSwitched, this, [this] {
        if (Activity *a = onScreen())
            a->shuffleSwitched();
    });
    connect(&m, &MainForm::keyPressed, this, [this](int code) {
        if (Activity *a = onScreen())
            a->keyPressed(code);
    });
    connect(&m, &MainForm::menuOpening, this, [this] {
        if (Activity *a = onScreen())
            a->menuOpening();
    });
    connect(m_again.get(), &Again::restartRequested, this, [this] {
        if (Activity *a = onScreen())
            a->restart();
    });
}

ActivityHost::~ActivityHost() = default;

Activity *ActivityHost::activity(int kind) const
{
    return kind >= 0 && kind < int(m_activities.size()) ? m_activities[std::size_t(kind)].get() : nullptr;
}

Activity *ActivityHost::onScreen() const
{
    if (m.state().TopicCode.isEmpty())
        return nullptr;
    return activity(m.state().Activity);
}

template<class A> A &ActivityHost::as(int kind) const
{
    return static_cast<A &>(*m_activities[std::size_t(kind)]);
}

Words &ActivityHost::words() const { return as<Words>(WordsActivity); }
Quiz &ActivityHost::quiz() const { return as<Quiz>(QuizActivity); }
Puzzle &ActivityHost::puzzle() const { return as<Puzzle>(PuzzleActivity); }
Snap &ActivityHost::snap() const { return as<Snap>(SnapActivity); }
Sentences &ActivityHost::sentences() const { return as<Sentences>(SentencesActivity); }

Memory &ActivityHost::memory(int kind) const
{
    return as<Memory>(kind == Memory2Activity ? Memory2Activity : Memory1Activity);
}

void ActivityHost::Start(int kind)
{
    if (Activity *a = activity(kind))
        a->start();
}

void ActivityHost::stepTick(StepTimer timer)
{
    if (Activity *a = onScreen())
        a->tick(timer);
    else
        m.timer(timer)->stop();  // nothing on screen to take the step
}

void ActivityHost::picture1Click(int i)
{
    SharedState &s = m.state();
    Activity *a = onScreen();
    if (!a || !s.InputReady)
        return;
    s.InputReady = false;
    a->pictureClicked(i);
}

void ActivityHost::pictureBoxClick(int b)
{
    if (Activity *a = onScreen())
        a->boxClicked(b);
}

void ActivityHost::captionClick()
{
    if (Activity *a = onScreen()) {
        const QString sound = a->captionReplaySound();
        if (!sound.isEmpty())
            m.media().PlaySound(sound);
    }
}

void ActivityHost::captionsSwitched(bool on)
{
    Activity *a = onScreen();
    if (on) {
        if (a)
            a->captionsOn();
    } else if (a) {
        a->captionsOff();
    } else {
        m.LabelFrame->hide();
    }
}

void ActivityHost::playersCommand()
{
    m.StopAllTimers();
    m.state().InputReady = false;
    m.LabelFrame->hide();
    if (Activity *a = onScreen())
        a->playersChanging();
    m_playersAsked = true;
    m_names->Ask();
}

void ActivityHost::playersAnswered()
{
    if (!m_playersAsked)
        return;  // asked by a game's own start, which goes on by itself
    m_playersAsked = false;
    // OK or Cancel, the game on screen starts again with the players given.
    if (Activity *a = onScreen())
        a->start();
}

void ActivityHost::placeCaption()
{
    if (Activity *a = onScreen())
        a->placeCaptionAfterResize();
    else
        m.PlaceCaptionAbovePageBottom(m.BackGround_1, caption::PromptRiseAfterResize, caption::PromptShiftAfterResize);
}

} // namespace zarandel
