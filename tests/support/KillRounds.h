// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many times a kill test kills its child: at least thirty kills, and on
// until enough of them came while the work was under way (on a busy machine
// the child spends more of its time elsewhere, and random moments meet
// fewer), within a bound in time past which the test fails saying so.
#include <QElapsedTimer>
#include <QString>

namespace zarandel::test {

class KillRounds
{
public:
    static constexpr int LeastKills = 30, LeastUnderWay = 5;
    static constexpr qint64 LongestMs = 90'000;

    // `underWayWords`: what a kill part way met ("a game was being written").
    explicit KillRounds(QString underWayWords) : m_words(std::move(underWayWords)) { m_spent.start(); }

    // Whether to kill once more: false when enough kills came part way, or
    // when time ran out first (failure() then says why).
    bool more() const
    {
        return (m_kills < LeastKills || m_underWay < LeastUnderWay) && m_spent.elapsed() <= LongestMs;
    }
    void killed(bool underWay)
    {
        ++m_kills;
        m_underWay += underWay ? 1 : 0;
    }
    int kills() const { return m_kills; }
    int underWay() const { return m_underWay; }
    // Empty when enough kills came part way.
    QString failure() const
    {
        if (m_underWay >= LeastUnderWay && m_kills >= LeastKills)
            return {};
        return QStringLiteral("only %1 of %2 kills in %3 s came while %4; %5 are needed to show that a kill part way "
                              "loses nothing")
            .arg(m_underWay).arg(m_kills).arg(m_spent.elapsed() / 1000).arg(m_words).arg(LeastUnderWay);
    }

private:
    QString m_words;
    QElapsedTimer m_spent;
    int m_kills = 0;
    int m_underWay = 0;
};

} // namespace zarandel::test
