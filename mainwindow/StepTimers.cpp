// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/StepTimers.h"

#include "core/Durations.h"
#include "platform/Timer.h"

namespace zarandel {

StepTimers::StepTimers(Clock &clock, QObject &owner) : m_clock(clock)
{
    // One timer per table entry, stored at its id's index; the id is captured so that ticked says
    // which one ran.
    for (const MainTimer &entry : MainTimers) {
        auto *t = new Timer(clock, QString::fromLatin1(entry.name), entry.builtIntervalMs, &owner);
        m_timers[std::size_t(entry.id)] = t;
        connect(t, &Timer::tick, this, [this, id = entry.id] { emit ticked(id); });
    }
    // The named members are aliases into m_timers, not separate timers.
    TimerDelay1 = timer(StepTimer::TimerDelay1);
    TimerDelay2 = timer(StepTimer::TimerDelay2);
    TimerDelay3 = timer(StepTimer::TimerDelay3);
    TimerPause = timer(StepTimer::TimerPause);
    TimerContinue = timer(StepTimer::TimerContinue);
    TimerJigsaw = timer(StepTimer::TimerJigsaw);
    SoundTimer1 = timer(StepTimer::SoundTimer1);
    SoundTimer2 = timer(StepTimer::SoundTimer2);
    SoundTimer3 = timer(StepTimer::SoundTimer3);
    TimerButtons = timer(StepTimer::TimerButtons);
    TimerSnap = timer(StepTimer::TimerSnap);
    TimerFlash = timer(StepTimer::TimerFlash);
    Timer1 = timer(StepTimer::Timer1);
    Timer2 = timer(StepTimer::Timer2);
    Timer3 = timer(StepTimer::Timer3);
    Timer4 = timer(StepTimer::Timer4);
    Timer5 = timer(StepTimer::Timer5);
    Timer6 = timer(StepTimer::Timer6);
    TimerMenu = timer(StepTimer::TimerMenu);
    TimerMusic = timer(StepTimer::TimerMusic);
    // The eight control timers are the eight ids following TimerControl0, in order.
    for (int i = 0; i < 8; ++i)
        TimerControl[std::size_t(i)] = timer(StepTimer(int(StepTimer::TimerControl0) + i));
}

Timer *StepTimers::make(const QString &name, int intervalMs, QObject &owner)
{
    auto *t = new Timer(m_clock, name, intervalMs, &owner);
    m_own.push_back(t);
    // An activity may go before the window: its timers leave the steps with it.
    connect(t, &QObject::destroyed, this, [this, t] {
        // The timer is dropped from both lists, so stopAll and resume never reach a deleted timer.
        std::erase(m_own, t);
        std::erase(m_pausedOwn, t);
    });
    return t;
}

void StepTimers::stopAll()
{
    // Only table entries marked stoppedWithSteps are stopped, while every timer made for an
    // activity is.
    for (const MainTimer &entry : MainTimers)
        if (entry.stoppedWithSteps)
            timer(entry.id)->stop();
    for (Timer *t : m_own)
        t->stop();
}

void StepTimers::pause()
{
    // Only the first pause records what ran; a second one would find everything already stopped
    // and record nothing.
    if (!m_paused) {
        m_pausedSteps.clear();
        for (const MainTimer &entry : MainTimers)
            if (entry.stoppedWithSteps && timer(entry.id)->isEnabled())
                m_pausedSteps.add(entry.id);
        for (Timer *t : m_own)
            if (t->isEnabled())
                m_pausedOwn.push_back(t);
        m_paused = true;
    }
    stopAll();
}

bool StepTimers::resume()
{
    // Without a pause nothing is started, so a resume with nothing paused starts no timer.
    if (!m_paused)
        return false;
    // Copies are needed because forgetPaused clears the members before the timers start again.
    const TimerSet steps = m_pausedSteps;
    const std::vector<Timer *> own = m_pausedOwn;
    forgetPaused();
    for (const MainTimer &entry : MainTimers)
        if (steps.contains(entry.id))
            timer(entry.id)->start();  // a full interval from now
    // Activity timers restart after the window's, in the order they were paused.
    for (Timer *t : own)
        t->start();
    return true;
}

void StepTimers::forgetPaused()
{
    m_paused = false;
    m_pausedSteps.clear();
    m_pausedOwn.clear();
}

} // namespace zarandel
