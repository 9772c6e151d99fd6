// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Timer.h"

#include <vector>

namespace zarandel {

// Virtual time for tests: nothing ticks until advance() is called; due timers
// then fire in time order (ties in the order they were armed), including
// timers armed by another timer's tick within the same advance.
class ManualClock : public Clock
{
public:
    qint64 nowMs() const override { return m_now; }
    void advance(qint64 ms);
    // Moves to the next due tick and fires it; false when nothing is armed.
    bool advanceToNextTick();
    // Time of the next due tick, or -1 when no timer is running.
    qint64 nextDue() const;

protected:
    void arm(Timer &timer, int intervalMs) override;
    void disarm(Timer &timer) override;

private:
    struct Pending
    {
        qint64 due;
        quint64 seq;
        Timer *timer;
    };
    std::vector<Pending>::iterator earliest();
    void fireEarliest();
    std::vector<Pending> m_pending;
    qint64 m_now = 0;
    quint64 m_seq = 0;
};

} // namespace zarandel
