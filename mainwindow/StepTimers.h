// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timers the activities chain their steps with, by name and by id, and
// what a menu or a dialog does to them: stop every step in progress and
// give each back later, from a full interval, or forget them when
// something new starts. An activity's own timers join them here, so that
// menus and dialogs stop and give back its steps as they do the window's.
#include "core/StepTimer.h"

#include <QObject>
#include <QString>
#include <array>
#include <vector>

namespace zarandel {

class Clock;
class Timer;

class StepTimers : public QObject
{
    Q_OBJECT
public:
    // All off when built, each with its interval from our table of waits;
    // the timers are children of `owner`, where a window's timers are found.
    StepTimers(Clock &clock, QObject &owner);

    Timer *TimerDelay1, *TimerDelay2, *TimerDelay3, *TimerPause, *TimerContinue, *TimerJigsaw;
    Timer *SoundTimer1, *SoundTimer2, *SoundTimer3, *TimerButtons, *TimerSnap, *TimerFlash;
    Timer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6, *TimerMenu, *TimerMusic;
    std::array<Timer *, 8> TimerControl{};
    Timer *timer(StepTimer id) const { return m_timers[std::size_t(id)]; }
    // A step timer of its own for `owner` (an activity), off, stopped and
    // given back with the others.
    Timer *make(const QString &name, int intervalMs, QObject &owner);

    // Switches off every step of the activities and dialogs; the tune and
    // the picture menu's timers keep running.
    void stopAll();
    // The steps running now, stopped; a second pause before the first is
    // given back (moving from one menu of the bar to the next) keeps the
    // first record.
    void pause();
    bool paused() const { return m_paused; }
    const TimerSet &pausedSteps() const { return m_pausedSteps; }
    // Each paused step starts again from a full interval; false when
    // nothing was paused.
    bool resume();
    // Something new started: the paused steps are not given back.
    void forgetPaused();

signals:
    // A tick of any of them, by id: how the activity on screen hears its steps.
    void ticked(StepTimer id);

private:
    std::array<Timer *, StepTimerCount> m_timers{};
    Clock &m_clock;
    std::vector<Timer *> m_own;  // made for activities, in the order made
    bool m_paused = false;
    TimerSet m_pausedSteps;
    std::vector<Timer *> m_pausedOwn;
};

} // namespace zarandel
