// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace zarandel {

void Clock::deliver(Timer &timer)
{
    emit timer.tick();
}

Timer::Timer(Clock &clock, const QString &name, int intervalMs, QObject *parent)
    : QObject(parent), m_clock(clock), m_interval(effectiveInterval(intervalMs))
{
    setObjectName(name);
}

Timer::~Timer()
{
    // Only an enabled timer has a tick pending with the clock, so a timer that was never started
    // or is already stopped is not disarmed.
    if (m_enabled)
        m_clock.disarm(*this);
}

void Timer::setInterval(int ms)
{
    m_interval = effectiveInterval(ms);
    // Arming again makes the clock count a fresh interval from now, so the tick that was pending
    // under the old interval is replaced, not kept.
    if (m_enabled)
        m_clock.arm(*this, m_interval);
}

void Timer::setEnabled(bool on)
{
    // Returning early keeps start() on a running timer from restarting its interval, and stop() on
    // a stopped one from doing anything.
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        m_clock.arm(*this, m_interval);
    else
        m_clock.disarm(*this);
}

// ---- QtClock

QtClock::QtClock() { m_elapsed.start(); }

QTimer *QtClock::engineOf(Timer &timer, bool create)
{
    // The engine is the Timer's one direct QTimer child. It is made on the first arm and owned by
    // the Timer, so it is deleted along with it.
    auto *engine = timer.findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!engine && create) {
        engine = new QTimer(&timer);
        engine->setTimerType(Qt::PreciseTimer);
        QObject::connect(engine, &QTimer::timeout, &timer, [&timer] {
            // A timeout already queued when the timer was switched off is dropped here, which is
            // how switching off discards the coming tick.
            if (timer.isEnabled())
                deliver(timer);
        });
    }
    return engine;
}

void QtClock::arm(Timer &timer, int intervalMs)
{
    engineOf(timer, true)->start(intervalMs);
}

void QtClock::disarm(Timer &timer)
{
    // Disarming a timer that was never armed finds no engine and makes none.
    if (auto *engine = engineOf(timer, false))
        engine->stop();
}

} // namespace zarandel
