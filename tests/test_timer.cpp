// SPDX-License-Identifier: GPL-3.0-or-later
// The timer facade in virtual time: the activities' step chains depend on
// exactly when ticks come and on switching off discarding the coming tick.
#include "tests/doubles/ManualClock.h"

#include <QtTest>

using namespace zarandel;

class TimerTest : public QObject
{
    Q_OBJECT
private slots:
    void ticksEveryIntervalUntilSwitchedOff();
    void switchingOffInsideTickMakesOneShot();
    void chainedTimersFireInTimeOrderWithinOneAdvance();
    void changingIntervalRestartsCounting();
    void zeroOrNegativeIntervalStillTicks();
    void tiesFireInArmingOrder();
    void realClockTicks();
};

void TimerTest::ticksEveryIntervalUntilSwitchedOff()
{
    ManualClock clock;
    Timer t(clock, "t", 100);
    QList<qint64> at;
    connect(&t, &Timer::tick, [&] { at << clock.nowMs(); });
    clock.advance(50);
    t.start();  // first tick one interval after switching on
    clock.advance(349);
    QCOMPARE(at, (QList<qint64>{150, 250, 350}));
    t.stop();
    clock.advance(1000);
    QCOMPARE(at.size(), 3);
    QCOMPARE(clock.nowMs(), 1399);
    QCOMPARE(clock.nextDue(), -1);
}

void TimerTest::switchingOffInsideTickMakesOneShot()
{
    ManualClock clock;
    Timer t(clock, "oneShot", 20);
    int ticks = 0;
    connect(&t, &Timer::tick, [&] { t.stop(); ++ticks; });
    t.start();
    clock.advance(500);
    QCOMPARE(ticks, 1);
    // Switching on again after a stop starts a fresh interval.
    t.start();
    clock.advance(19);
    QCOMPARE(ticks, 1);
    clock.advance(1);
    QCOMPARE(ticks, 2);
}

void TimerTest::chainedTimersFireInTimeOrderWithinOneAdvance()
{
    ManualClock clock;
    Timer a(clock, "a", 100), b(clock, "b", 30), c(clock, "c", 500);
    QStringList log;
    connect(&a, &Timer::tick, [&] { a.stop(); log << QStringLiteral("a@%1").arg(clock.nowMs()); b.start(); });
    connect(&b, &Timer::tick, [&] { b.stop(); log << QStringLiteral("b@%1").arg(clock.nowMs()); });
    connect(&c, &Timer::tick, [&] { c.stop(); log << QStringLiteral("c@%1").arg(clock.nowMs()); });
    a.start();
    c.start();
    clock.advance(1000);
    QCOMPARE(log, (QStringList{"a@100", "b@130", "c@500"}));
}

void TimerTest::changingIntervalRestartsCounting()
{
    ManualClock clock;
    Timer t(clock, "t", 1000);
    int ticks = 0;
    connect(&t, &Timer::tick, [&] { ++ticks; });
    t.start();
    clock.advance(900);
    t.setInterval(300);  // counting starts afresh from now
    clock.advance(299);
    QCOMPARE(ticks, 0);
    clock.advance(1);
    QCOMPARE(ticks, 1);
    // Changing the interval of a stopped timer does not start it.
    t.stop();
    t.setInterval(10);
    clock.advance(100);
    QCOMPARE(ticks, 1);
}

void TimerTest::zeroOrNegativeIntervalStillTicks()
{
    ManualClock clock;
    Timer t(clock, "t", 0);
    int ticks = 0;
    connect(&t, &Timer::tick, [&] { t.stop(); ++ticks; });
    QCOMPARE(t.interval(), 1);
    t.setInterval(-40);
    t.start();
    clock.advance(1);
    QCOMPARE(ticks, 1);
    t.setInterval(70000);  // over a minute: kept as it is
    t.start();
    clock.advance(69999);
    QCOMPARE(ticks, 1);
    clock.advance(1);
    QCOMPARE(ticks, 2);
}

void TimerTest::tiesFireInArmingOrder()
{
    ManualClock clock;
    Timer first(clock, "first", 50), second(clock, "second", 50);
    QStringList order;
    connect(&first, &Timer::tick, [&] { first.stop(); order << "first"; });
    connect(&second, &Timer::tick, [&] { second.stop(); order << "second"; });
    second.start();
    first.start();
    QVERIFY(clock.advanceToNextTick());
    QVERIFY(clock.advanceToNextTick());
    QVERIFY(!clock.advanceToNextTick());
    QCOMPARE(order, (QStringList{"second", "first"}));
}

void TimerTest::realClockTicks()
{
    QtClock clock;
    Timer t(clock, "real", 5);
    int ticks = 0;
    connect(&t, &Timer::tick, [&] { if (++ticks == 3) t.stop(); });
    t.start();
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 2000);
    QVERIFY(!t.isEnabled());
}

QTEST_GUILESS_MAIN(TimerTest)
#include "test_timer.moc"
