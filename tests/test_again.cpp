// SPDX-License-Identifier: GPL-3.0-or-later
// "¿De nuevo?": answers heard at once and acting a second later, a changed
// mind, the question replayed, no way out but the buttons, and the main
// window's timers running on while the dialog is up.
#include "activities/Again.h"
#include "platform/Timer.h"
#include "tests/support/GameFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace zarandel;
using test::GameFixture;

class AgainTest : public QObject
{
    Q_OBJECT
private slots:
    void builtAsLaidOut();
    void changedMindOnlyLastAnswerActs_data();
    void changedMindOnlyLastAnswerActs();
    void questionReplaysAndStaysOpen();
    void onlyTheButtonsClose();
    void returnAnswersYes();
    void mainTimersRunWhileAsking();
    void restartWithoutATopicDoesNothing();
};

namespace {
// Ends a game the way activities do: Timer3 with an interval.
void endGame(GameFixture &g, int activity, int ms = 2000)
{
    g.state.Activity = activity;
    g.m().timers().Timer3->setInterval(ms);
    g.m().timers().Timer3->start();
    g.advance(ms);
}
} // namespace

void AgainTest::builtAsLaidOut()
{
    GameFixture g;
    ContinueBox &box = g.host->again().box();
    QVERIFY(!box.isVisible());
    QCOMPARE(box.objectName(), QString("ContinueBox"));
    QCOMPARE(box.Label1->text(), QString("¿De nuevo?"));
    QCOMPARE(box.CommandYes->text(), QString("Sí"));
    QCOMPARE(box.CommandNo->text(), QString("No"));
    QCOMPARE(box.CommandYes->objectName(), QString("CommandYes"));
    // Beside the words, a green mark on "Sí" and a red one on "No".
    const auto mostly = [](QPushButton *button) {
        const QImage icon = button->icon().pixmap(button->iconSize()).toImage();
        int green = 0, red = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QColor c = icon.pixelColor(x, y);
                green += c.alpha() > 128 && c.green() > 2 * c.red();
                red += c.alpha() > 128 && c.red() > 2 * c.green();
            }
        return green > 20 && red == 0 ? Qt::green : red > 20 && green == 0 ? Qt::red : Qt::black;
    };
    QCOMPARE(mostly(box.CommandYes), Qt::green);
    QCOMPARE(mostly(box.CommandNo), Qt::red);
    QCOMPARE(box.size(), pxSize(3405, 1830));
    endGame(g, QuizActivity);
    QVERIFY(box.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &box);
    QCOMPARE(g.sounds(), QStringList{"FG001.wav"});
}

void AgainTest::changedMindOnlyLastAnswerActs_data()
{
    QTest::addColumn<bool>("yesFirst");
    QTest::newRow("Sí then No") << true;
    QTest::newRow("No then Sí") << false;
}

void AgainTest::changedMindOnlyLastAnswerActs()
{
    QFETCH(bool, yesFirst);
    GameFixture g;
    ContinueBox &box = g.host->again().box();
    endGame(g, QuizActivity);
    g.clearSounds();
    QPushButton *first = yesFirst ? box.CommandYes : box.CommandNo;
    QPushButton *second = yesFirst ? box.CommandNo : box.CommandYes;
    QTest::mouseClick(first, Qt::LeftButton);
    g.advance(600);
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(g.sounds(), yesFirst ? QStringList({"gen002.wav", "gen001.wav"})
                                  : QStringList({"gen001.wav", "gen002.wav"}));
    g.advance(999);  // 1599 ms after the first answer: still asking
    QVERIFY(box.isVisible());
    QCOMPARE(g.state.Activity, int(QuizActivity));
    g.advance(1);
    QVERIFY(!box.isVisible());
    g.advance(20);
    // The second answer decided.
    QCOMPARE(g.state.Activity, int(yesFirst ? WordsActivity : QuizActivity));
    if (yesFirst)
        QVERIFY(g.m().activityEntry(WordsActivity)->isChecked());
    else
        QVERIFY(g.m().timers().TimerPause->isEnabled());  // a new Quiz on its way
}

void AgainTest::questionReplaysAndStaysOpen()
{
    GameFixture g;
    ContinueBox &box = g.host->again().box();
    endGame(g, QuizActivity);
    g.clearSounds();
    QTest::mouseClick(box.Label1, Qt::LeftButton);
    QCOMPARE(g.sounds(), QStringList{"FG001.wav"});
    g.advance(5000);
    QVERIFY(box.isVisible());
}

void AgainTest::onlyTheButtonsClose()
{
    GameFixture g;
    ContinueBox &box = g.host->again().box();
    endGame(g, QuizActivity);
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.close());
    g.advance(5000);
    QVERIFY(box.isVisible());
    QCOMPARE(g.state.Activity, int(QuizActivity));
}

// Return is "Sí", as a click on it: the teacher needs no mouse.
void AgainTest::returnAnswersYes()
{
    GameFixture g;
    ContinueBox &box = g.host->again().box();
    endGame(g, QuizActivity);
    g.clearSounds();
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(g.sounds(), QStringList{"gen002.wav"});
    g.advance(1600);
    QVERIFY(!box.isVisible());
    g.advance(20);
    QVERIFY(g.m().timers().TimerPause->isEnabled());  // a new Quiz on its way
}

void AgainTest::mainTimersRunWhileAsking()
{
    // A winner's caption keeps blinking behind the dialog.
    GameFixture g;
    MainForm &m = g.m();
    endGame(g, Memory1Activity);
    m.timers().TimerFlash->start();
    QList<bool> shown;
    for (int i = 0; i < 4; ++i) {
        g.advance(400);
        shown << m.stage().LabelFrame->isVisible();
    }
    QCOMPARE(shown, (QList<bool>{false, true, false, true}));
    // The restart stops the blinking.
    QTest::mouseClick(g.host->again().box().CommandNo, Qt::LeftButton);
    g.advance(1020);
    QVERIFY(!m.timers().TimerFlash->isEnabled());
}

void AgainTest::restartWithoutATopicDoesNothing()
{
    // No topic loaded (the last one failed): nothing comes back.
    GameFixture g;
    ContinueBox &box = g.host->again().box();
    g.state.TopicCode.clear();
    endGame(g, QuizActivity);
    QTest::mouseClick(box.CommandYes, Qt::LeftButton);
    g.advance(1020);
    QVERIFY(!box.isVisible());
    QVERIFY(!test::rooms(g.m()).BackGround_1->isVisible());
    QCOMPARE(g.f.clock.nextDue(), qint64(-1));  // nothing left running
}

QTEST_MAIN(AgainTest)
#include "test_again.moc"
