// SPDX-License-Identifier: GPL-3.0-or-later
// The Quiz's rules played against a stage with no window behind it: what
// it asks, what it shows, and how it answers right and wrong picks.
#include "activities/ActivityList.h"
#include "activities/GetNames.h"
#include "activities/Quiz.h"
#include "activities/Room.h"
#include "core/Durations.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/StepTimers.h"
#include "platform/Timer.h"
#include "tests/support/FakeStage.h"
#include "tests/support/Fixture.h"

#include <QLabel>
#include <QWidget>
#include <QtTest>

using namespace zarandel;

namespace {

struct QuizOnFakeStage
{
    test::Fixture f;
    SharedState state;
    Media media{state, f.sound};
    QObject timerOwner;
    StepTimers timers{f.clock, timerOwner};
    test::FakeStage stage;
    test::FakeWindow window;
    QWidget dialogParent;  // never shown: the Quiz opens no dialog
    std::array<QLabel, 3> pictures;  // what the Quiz's picture slots point at
    ActivityContext context{state, media, timers, f.random, f.clock, stage, window, dialogParent, {}, 0};
    PraiseHistory praise;
    std::vector<std::unique_ptr<Room>> rooms;
    ActivityServices services = [this] {
        static const std::vector<ActivityEntry> noActivities;
        ActivityServices made(praise, *new GetNames(context, noActivities), rooms, stage);
        made.kind = QuizActivity;
        return made;
    }();
    Quiz quiz{context, services};

    QuizOnFakeStage()
    {
        state.setFolders(f.appFolder());
        state.TopicCode = QStringLiteral("Pets");
        state.ItemCount = 3;
        for (int i = 0; i < 3; ++i) {
            state.FindPhrase[std::size_t(i)] = state.WordCaption[std::size_t(i)] = QStringLiteral("w%1").arg(i);
            quiz.room()->pictures[std::size_t(i)] = &pictures[std::size_t(i)];
        }
        QObject::connect(&timers, &StepTimers::ticked, &quiz, &Quiz::tick);
    }
    QStringList sounds() const { return f.sound.names(state.SoundsFolder); }
    // The prompt of the item asked, as sounds() names it.
    QString prompt() { return quiz.questions().promptSound().replace(u'\\', u'/'); }
    // Runs the timers until the learner may click; false if that never comes.
    bool waitForInput()
    {
        for (int ticks = 0; !state.InputReady; ++ticks) {
            if (ticks > 50 || f.clock.nextDue() < 0)
                return false;
            f.clock.advanceToNextTick();
        }
        return true;
    }
    // A click as the window hands it on: only when input is ready.
    void click(int item)
    {
        state.InputReady = false;
        quiz.pictureClicked(item);
    }
};

} // namespace

class QuizRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void startAsksTheFirstItemOnTheWordsPage();
    void wrongPickIsNamedAndTheSameItemAskedAgain();
    void lastRightAnswerLeadsToAgain();
};

void QuizRulesTest::startAsksTheFirstItemOnTheWordsPage()
{
    QuizOnFakeStage q;
    q.quiz.start();
    QCOMPARE(q.window.log, (QStringList{"begin 1", "players 0"}));
    QCOMPARE(q.stage.log, QStringList{"words page 3"});
    QVERIFY(!q.state.InputReady);
    QVERIFY(q.sounds().isEmpty());

    q.f.clock.advance(wait::FirstQuestionMs);
    const int k = q.quiz.questions().asked();
    QCOMPARE(q.stage.caption, QStringLiteral(" Encuentra w%1. ").arg(k));
    QCOMPARE(q.stage.log.last(), QStringLiteral("caption above page 1 by 990 shift 0"));
    QVERIFY(q.stage.visible);
    QCOMPARE(q.sounds(), QStringList{q.prompt()});
    QVERIFY(q.waitForInput());
}

void QuizRulesTest::wrongPickIsNamedAndTheSameItemAskedAgain()
{
    QuizOnFakeStage q;
    q.quiz.start();
    QVERIFY(q.waitForInput());
    const int k = q.quiz.questions().asked();
    const int wrong = (k + 1) % 3;
    q.f.sound.clear();
    q.click(wrong);
    QVERIFY(!q.stage.visible);  // the prompt goes while the pick is named
    QVERIFY(q.waitForInput());
    QCOMPARE(q.sounds().size(), 2);
    QVERIFY(q.sounds()[0].endsWith(QStringLiteral("%1.wav").arg(wrong)));
    QCOMPARE(q.sounds()[1], q.prompt());
    QCOMPARE(q.quiz.questions().asked(), k);
    QCOMPARE(q.quiz.questions().QuestionNumber, 0);
    // Seen as well as heard: the picked picture shakes.
    const std::vector<std::pair<QLabel *, PictureSign>> shaken{{&q.pictures[std::size_t(wrong)], PictureSign::Wrong}};
    QVERIFY(q.stage.signs == shaken);
}

void QuizRulesTest::lastRightAnswerLeadsToAgain()
{
    QuizOnFakeStage q;
    q.quiz.start();
    for (int n = 0; n < 3; ++n) {
        QVERIFY(q.waitForInput());
        q.f.sound.clear();
        q.click(q.quiz.questions().asked());
    }
    QCOMPARE(q.sounds(), QStringList{"gen110.wav"});
    QVERIFY(q.timers.Timer3->isEnabled());
    QCOMPARE(q.stage.signs.size(), size_t(3));
    for (const auto &[picture, sign] : q.stage.signs)
        QCOMPARE(sign, PictureSign::Right);
    QCOMPARE(q.timers.Timer3->interval(), wait::LastAnswerToAgainMs);
}

QTEST_MAIN(QuizRulesTest)
#include "test_quiz_rules.moc"
