// SPDX-License-Identifier: GPL-3.0-or-later
// The Quiz and the question machinery: a whole game in virtual time, the
// praise rule, the wrong-answer sequence and the prompt caption.
#include "activities/Again.h"
#include "activities/Quiz.h"
#include "platform/Timer.h"
#include "tests/doubles/ScriptedRandom.h"
#include "tests/support/GameFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <set>

using namespace zarandel;
using test::GameFixture;

namespace {

// A draw that gives praise number d (1..9) from below(9).
double praiseDraw(int d) { return (d - 1 + 0.5) / 9.0; }

// Clicks the right picture for every question left, checking the sounds on
// the way; returns the praise numbers heard.
QList<int> answerAllRight(GameFixture &g)
{
    QList<int> praises;
    const int n = g.state.ItemCount;
    while (true) {
        if (!g.waitForInput())
            return praises;
        const bool last = g.questions().QuestionNumber + 1 == n;
        g.clearSounds();
        emit test::rooms(g.m()).pictureClicked(g.asked());
        const QString heard = g.sounds().value(0);
        if (last) {
            if (heard != QLatin1String("gen110.wav"))
                praises << -1;
            return praises;
        }
        praises << heard.mid(5, 1).toInt();  // "gen10d.wav"
    }
}

} // namespace

class QuizTest : public QObject
{
    Q_OBJECT
private slots:
    void wholeGame_data();
    void wholeGame();
    void againAnswers_data();
    void againAnswers();
    void praiseChoice_data();
    void praiseChoice();
    void praiseRuleHoldsAcrossGames();
    void wrongAnswerNamesTheClickedItem_data();
    void wrongAnswerNamesTheClickedItem();
    void promptCaption_data();
    void promptCaption();
    void clicksOutsideWaitingAreIgnored();
    void emptyTopicEndsWithoutQuestions();
};

void QuizTest::wholeGame_data()
{
    QTest::addColumn<bool>("captions");
    QTest::newRow("captions on") << true;
    QTest::newRow("captions off") << false;
}

void QuizTest::wholeGame()
{
    QFETCH(bool, captions);
    GameFixture g(7);
    g.state.CaptionsOn = captions;
    g.state.ShuffleOn = false;
    MainForm &m = g.m();
    g.state.InputReady = true;  // as Words leaves it
    g.host->Start(QuizActivity);

    QCOMPARE(g.state.Activity, int(QuizActivity));
    QVERIFY(!g.state.InputReady);  // no click counts before the first prompt
    QVERIFY(m.activityEntry(QuizActivity)->isChecked());
    QVERIFY(test::rooms(m).BackGround_1->isVisible());
    QVERIFY(!m.mnuPlayers->isEnabled());
    for (int i = 0; i < 7; ++i)  // Shuffle off: pictures in item order
        QCOMPARE(g.host->context().grid.GridOrder[i], i);
    {
        std::set<int> order(g.questions().QuestionOrder.begin(), g.questions().QuestionOrder.begin() + 7);
        QCOMPARE(int(order.size()), 7);
    }

    // The first question comes 750 ms after the start.
    g.advance(749);
    QVERIFY(g.sounds().isEmpty());
    g.advance(1);
    const int first = g.asked();
    const QString prompt = QStringLiteral("Pets/Pets3%1.wav").arg(first, 2, 10, QLatin1Char('0'));
    QCOMPARE(g.sounds(), QStringList{prompt});
    QCOMPARE(m.stage().Label->text(), QStringLiteral(" Encuentra w%1. ").arg(first));
    QCOMPARE(m.stage().LabelFrame->isVisible(), captions);
    // The caption stands centred near the foot of the page.
    QCOMPARE(m.stage().LabelFrame->y(), px(9999 - 990));
    // A missing prompt counts as a second of voice: 44100 / 50 ms.
    g.advance(881);
    QVERIFY(!g.state.InputReady);
    g.advance(1);
    QVERIFY(g.state.InputReady);

    // A wrong click names the clicked item 100 ms later, then asks again.
    const int wrong = (first + 1) % 7;
    g.clearSounds();
    emit test::rooms(m).pictureClicked(wrong);
    QVERIFY(!g.state.InputReady);
    QVERIFY(!m.stage().LabelFrame->isVisible());
    g.advance(100);
    QCOMPARE(g.sounds(), QStringList{QStringLiteral("Pets/Pets10%1.wav").arg(wrong)});
    g.advance(1297);  // 44100 / 34
    QCOMPARE(g.sounds().size(), 2);
    QCOMPARE(g.sounds().last(), prompt);
    QCOMPARE(g.asked(), first);
    QCOMPARE(m.stage().LabelFrame->isVisible(), captions);

    // Every item is asked exactly once; each right answer but the last is praised.
    std::set<int> askedItems;
    for (int q = 0; q < 7; ++q) {
        QVERIFY(g.waitForInput());
        askedItems.insert(g.asked());
        g.clearSounds();
        const qint64 clickedAt = g.now();
        emit test::rooms(m).pictureClicked(g.asked());
        if (q < 6) {
            QVERIFY(g.sounds().value(0).startsWith("gen10"));
            QVERIFY(g.runUntil([&] { return g.sounds().size() == 2; }));
            QCOMPARE(g.now() - clickedAt, qint64(735));  // praise 44100 / 60
            QCOMPARE(g.sounds().last(),
                     QStringLiteral("Pets/Pets3%1.wav").arg(g.asked(), 2, 10, QLatin1Char('0')));
        } else {
            QCOMPARE(g.sounds(), QStringList{"gen110.wav"});
        }
    }
    QCOMPARE(int(askedItems.size()), 7);
    QCOMPARE(g.questions().QuestionNumber, 6);

    // "¿De nuevo?" 3000 ms after the last answer.
    ContinueBox &box = g.host->again().box();
    g.advance(2999);
    QVERIFY(!box.isVisible());
    g.advance(1);
    QVERIFY(box.isVisible());
    QCOMPARE(g.sounds().last(), QStringLiteral("FG001.wav"));
    QVERIFY(box.isModal());
}

void QuizTest::againAnswers_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Sí") << true;
    QTest::newRow("No") << false;
}

void QuizTest::againAnswers()
{
    QFETCH(bool, yes);
    GameFixture g(7);
    MainForm &m = g.m();
    g.host->Start(QuizActivity);
    QCOMPARE(answerAllRight(g).size(), 6);
    ContinueBox &box = g.host->again().box();
    QVERIFY(g.runUntil([&] { return box.isVisible(); }));

    g.clearSounds();
    QTest::mouseClick(yes ? box.CommandYes : box.CommandNo, Qt::LeftButton);
    QCOMPARE(g.sounds(), QStringList{yes ? "gen002.wav" : "gen001.wav"});
    g.advance(999);
    QVERIFY(box.isVisible());
    g.advance(1);
    QVERIFY(!box.isVisible());
    g.advance(20);
    if (yes) {
        // A new game: new order, first question 750 ms on.
        QCOMPARE(g.state.Activity, int(QuizActivity));
        QCOMPARE(g.questions().QuestionNumber, 0);
        QVERIFY(m.timers().TimerPause->isEnabled());
        QCOMPARE(m.timers().TimerPause->interval(), 750);
        QVERIFY(m.activityEntry(QuizActivity)->isChecked());
    } else {
        QCOMPARE(g.state.Activity, int(WordsActivity));
        QVERIFY(m.activityEntry(WordsActivity)->isChecked());
        QVERIFY(!m.activityEntry(QuizActivity)->isChecked());
        QVERIFY(test::rooms(m).BackGround_1->isVisible());
        QVERIFY(!m.stage().LabelFrame->isVisible());
        QVERIFY(!m.mnuPlayers->isEnabled());
        QVERIFY(g.state.InputReady);  // Words takes clicks at once
    }
}

void QuizTest::praiseChoice_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("beforeLast");
    QTest::addColumn<int>("questionNumber");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("expected");
    QTest::newRow("free draw") << 3 << 5 << 0 << QList<int>{4} << 4;
    QTest::newRow("repeats last") << 3 << 5 << 0 << QList<int>{3, 6} << 6;
    QTest::newRow("repeats the one before") << 3 << 5 << 2 << QList<int>{5, 5, 3, 9} << 9;
    QTest::newRow("8 after the first question") << 3 << 5 << 1 << QList<int>{8, 1} << 1;
    QTest::newRow("8 later is fine") << 3 << 5 << 2 << QList<int>{8} << 8;
    QTest::newRow("program start") << 0 << 0 << 0 << QList<int>{1} << 1;
}

void QuizTest::praiseChoice()
{
    QFETCH(int, last);
    QFETCH(int, beforeLast);
    QFETCH(int, questionNumber);
    QFETCH(QList<int>, draws);
    QFETCH(int, expected);
    PraiseHistory praise{last, beforeLast};
    ScriptedRandom random;
    for (int d : draws)
        random.push(praiseDraw(d));
    QCOMPARE(praise.choose(random, questionNumber), expected);
    QCOMPARE(praise.LastPraise, expected);
    QCOMPARE(praise.PraiseBeforeLast, last);
}

void QuizTest::praiseRuleHoldsAcrossGames()
{
    GameFixture g(9);
    QList<int> heard;
    for (int game = 0; game < 3; ++game) {
        g.host->Start(QuizActivity);
        if (game > 0) {
            // Offer the two praises that ended the game before: both refused.
            QVERIFY(g.waitForInput());
            g.f.random.push(praiseDraw(heard.at(heard.size() - 1)));
            g.f.random.push(praiseDraw(heard.at(heard.size() - 2)));
        }
        const QList<int> praises = answerAllRight(g);
        QCOMPARE(praises.size(), 8);
        QVERIFY(!praises.contains(-1));
        QVERIFY(praises.at(1) != 8);  // the praise after the second question
        heard += praises;
    }
    for (int i = 0; i < heard.size(); ++i) {
        QVERIFY(heard[i] >= 1 && heard[i] <= 9);
        if (i >= 1)
            QVERIFY2(heard[i] != heard[i - 1], qPrintable(QString::number(i)));
        if (i >= 2)
            QVERIFY2(heard[i] != heard[i - 2], qPrintable(QString::number(i)));
    }
}

void QuizTest::wrongAnswerNamesTheClickedItem_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("name");
    QTest::newRow("item 4") << "Pets" << 4 << "Pets/Pets104.wav";
    QTest::newRow("item 11") << "Pets" << 11 << "Pets/Pets111.wav";
    QTest::newRow("article-free topic") << "Numbers1" << 0 << "Numbers1/Numbers1100.wav";
}

void QuizTest::wrongAnswerNamesTheClickedItem()
{
    QFETCH(QString, topic);
    QFETCH(int, clicked);
    QFETCH(QString, name);
    GameFixture g(12, topic);
    // Item 5 is asked first, so the clicked item is wrong.
    g.addSound(topic + "/" + topic + "305.wav", 5000);  // 100 ms of prompt
    g.addSound(name, 3400);                              // 100 ms of name
    g.host->Start(QuizActivity);
    g.questions().QuestionOrder[0] = 5;
    QVERIFY(g.waitForInput());
    QCOMPARE(g.now(), qint64(850));
    g.clearSounds();
    emit test::rooms(g.m()).pictureClicked(clicked);
    g.advance(100);
    QCOMPARE(g.sounds(), QStringList{name});
    g.advance(99);
    QCOMPARE(g.sounds().size(), 1);
    g.advance(1);
    QCOMPARE(g.sounds(), (QStringList{name, topic + "/" + topic + "305.wav"}));
    QCOMPARE(g.questions().QuestionNumber, 0);
}

void QuizTest::promptCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("word") << "perro" << " Encuentra perro. ";
    QTest::newRow("yo") << "yo" << " Encuentrame.";
    QTest::newRow("yo within") << "yo soy" << " Encuentra yo soy. ";
    QTest::newRow("markup stays text") << "<b>x</b>" << " Encuentra <b>x</b>. ";
}

void QuizTest::promptCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    GameFixture g(7);
    g.state.WordCaption[2] = caption;
    g.host->Start(QuizActivity);
    g.questions().QuestionOrder[0] = 2;
    g.advance(750);
    QCOMPARE(g.m().stage().Label->text(), shown);
    QCOMPARE(g.m().stage().Label->textFormat(), Qt::PlainText);
    // The prompt sound is the usual one, whatever the caption.
    QCOMPARE(g.sounds(), QStringList{"Pets/Pets302.wav"});
}

void QuizTest::clicksOutsideWaitingAreIgnored()
{
    GameFixture g(7);
    g.host->Start(QuizActivity);
    emit test::rooms(g.m()).pictureClicked(g.asked());  // before the first question
    g.advance(750);
    emit test::rooms(g.m()).pictureClicked(g.asked());  // while the prompt plays
    QCOMPARE(g.sounds().size(), 1);
    QVERIFY(g.waitForInput());
    emit test::rooms(g.m()).pictureClicked(g.asked());
    emit test::rooms(g.m()).pictureClicked(g.asked());  // during the praise
    QCOMPARE(g.questions().QuestionNumber, 1);
    QCOMPARE(g.sounds().size(), 2);
}

void QuizTest::emptyTopicEndsWithoutQuestions()
{
    // No items (a topic that failed to load): the game ends at once.
    GameFixture g(0);
    g.host->Start(QuizActivity);
    g.advance(750);
    QVERIFY(g.sounds().isEmpty());
    QVERIFY(g.m().timers().Timer3->isEnabled());
    QCOMPARE(g.m().timers().Timer3->interval(), 2000);
    g.advance(2000);
    QVERIFY(g.host->again().box().isVisible());
}

QTEST_MAIN(QuizTest)
#include "test_quiz.moc"
