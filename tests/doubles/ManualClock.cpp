// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/doubles/ManualClock.h"

#include <QCoreApplication>
#include <algorithm>

namespace zarandel {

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
