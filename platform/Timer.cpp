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
    if (m_enabled)
        m_clock.disarm(*this);
}

void Timer::setInterval(int ms)
{
    m_interval = effectiveInterval(ms);
    if (m_enabled)
        m_clock.arm(*this, m_interval);
}

void Timer::setEnabled(bool on)
{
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
    auto *engine = timer.findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!engine && create) {
        engine = new QTimer(&timer);
        engine->setTimerType(Qt::PreciseTimer);
        QObject::connect(engine, &QTimer::timeout, &timer, [&timer] {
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
    if (auto *engine = engineOf(timer, false))
        engine->stop();
}

// ---- ManualClock

void ManualClock::arm(Timer &timer, int intervalMs)
{
    disarm(timer);
    m_pending.push_back({m_now + intervalMs, m_seq++, &timer});
}

void ManualClock::disarm(Timer &timer)
{
    std::erase_if(m_pending, [&](const Pending &p) { return p.timer == &timer; });
}

std::vector<ManualClock::Pending>::iterator ManualClock::earliest()
{
    return std::min_element(m_pending.begin(), m_pending.end(), [](const Pending &a, const Pending &b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
}

qint64 ManualClock::nextDue() const
{
    auto it = std::min_element(m_pending.begin(), m_pending.end(),
                               [](const Pending &a, const Pending &b) { return a.due < b.due; });
    return it == m_pending.end() ? -1 : it->due;
}

void ManualClock::fireEarliest()
{
    auto it = earliest();
    Timer *timer = it->timer;
    m_now = std::max(m_now, it->due);
    // A periodic timer is due again one interval later unless its tick
    // handler switches it off or restarts it.
    it->due += timer->interval();
    it->seq = m_seq++;
    deliver(*timer);
    // Queued calls made by the handler run before the next tick, as they
    // would between two timer events in the real event loop.
    QCoreApplication::sendPostedEvents();
}

void ManualClock::advance(qint64 ms)
{
    const qint64 end = m_now + ms;
    while (!m_pending.empty() && earliest()->due <= end)
        fireEarliest();
    m_now = end;
}

bool ManualClock::advanceToNextTick()
{
    if (m_pending.empty())
        return false;
    fireEarliest();
    return true;
}

} // namespace zarandel
