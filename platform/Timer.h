// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window timers as the activities use them: an interval in whole
// milliseconds, an on/off switch, the first tick one interval after it is
// switched on, and switching off discards the coming tick. The clock behind
// them is swappable: real time in the program, a hand-driven clock in tests.
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTimer;

namespace zarandel {

class Timer;

class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;

protected:
    friend class Timer;
    // Start counting a fresh interval from now (replacing any pending tick).
    virtual void arm(Timer &timer, int intervalMs) = 0;
    virtual void disarm(Timer &timer) = 0;
    static void deliver(Timer &timer);
};

class Timer : public QObject
{
    Q_OBJECT
public:
    Timer(Clock &clock, const QString &name, int intervalMs, QObject *parent = nullptr);
    ~Timer() override;

    int interval() const { return m_interval; }
    // Changing the interval of a running timer starts a fresh interval.
    void setInterval(int ms);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    // An interval derived from a sound can come out as 0 (an empty file) or
    // negative; a timer that never ticks would stall an activity, so the
    // shortest wait is 1 ms. Long intervals are kept as they are.
    static int effectiveInterval(int ms) { return ms < 1 ? 1 : ms; }

signals:
    void tick();

private:
    friend class Clock;
    Clock &m_clock;
    int m_interval;
    bool m_enabled = false;
};

// Real time, on QTimer (precise: a coarse timer may fire 5% early).
class QtClock : public Clock
{
public:
    QtClock();
    qint64 nowMs() const override { return m_elapsed.elapsed(); }

protected:
    void arm(Timer &timer, int intervalMs) override;
    void disarm(Timer &timer) override;

private:
    static QTimer *engineOf(Timer &timer, bool create);
    QElapsedTimer m_elapsed;
};

} // namespace zarandel
