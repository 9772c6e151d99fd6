// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's timers by name, and sets of them: what a menu or a
// dialog stopped and must give back is one of these sets.
#include <bitset>

namespace zarandel {

enum class StepTimer : int {
    TimerDelay1, TimerDelay2, TimerDelay3, TimerPause, TimerContinue, TimerJigsaw,
    SoundTimer1, SoundTimer2, SoundTimer3, TimerButtons, TimerSnap, TimerFlash,
    Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, TimerMenu, TimerMusic,
    TimerControl0, TimerControl1, TimerControl2, TimerControl3,
    TimerControl4, TimerControl5, TimerControl6, TimerControl7,
};
constexpr int StepTimerCount = int(StepTimer::TimerControl7) + 1;

class TimerSet
{
public:
    void add(StepTimer t) { m_bits.set(std::size_t(t)); }
    void remove(StepTimer t) { m_bits.reset(std::size_t(t)); }
    bool contains(StepTimer t) const { return m_bits.test(std::size_t(t)); }
    bool isEmpty() const { return m_bits.none(); }
    void clear() { m_bits.reset(); }
    bool operator==(const TimerSet &) const = default;

private:
    std::bitset<StepTimerCount> m_bits;
};

} // namespace zarandel
