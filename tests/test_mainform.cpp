// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own commands (timers, Ctrl+P scenes, pages enlarged
// when maximised, program end, the caption frame) and the commands that reach the
// activity on screen: Shuffle, Captions, caption replay and placement, and
// menus that pause the game and give it back.
#include "activities/ActivityHost.h"
#include "activities/Again.h"
#include "activities/ActivityList.h"
#include "activities/Puzzle.h"
#include "activities/Quiz.h"
#include "activities/Room.h"
#include "core/Durations.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "activities/CaptionPlaces.h"
#include "mainwindow/MainForm.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/GameFixture.h"

#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace zarandel;
using test::GameFixture;

namespace {
using Window = test::WindowFixture;

// Opening a menu of the bar as the learner does: it pops up, then hides,
// and the queued work of its closing runs.
void openMenu(QMenu *menu) { menu->popup(QPoint(10, 10)); }
void closeMenu(QMenu *menu)
{
    menu->hide();
    QCoreApplication::processEvents();
}

// Starts an activity and runs it to a point where one of its steps waits.
void startAndWait(GameFixture &g, int activity)
{
    g.host->Start(activity);
    g.advance(activity == WordsActivity ? 0 : 750);  // Quiz, Puzzle: the first prompt plays
    if (activity == WordsActivity)
        emit test::rooms(g.m()).pictureClicked(2);  // a word plays
}
} // namespace

class MainFormTest : public QObject
{
    Q_OBJECT
private slots:
    void builtState();
    void timersAsBuilt_data();
    void timersAsBuilt();
    void shuffleRestartsOnlyWordsAndQuiz_data();
    void shuffleRestartsOnlyWordsAndQuiz();
    void captionsOnPlacesFrameByActivity_data();
    void captionsOnPlacesFrameByActivity();
    void captionsOffHidesTheFrame();
    void sentencesAndMemoryCaptionPlaces_data();
    void sentencesAndMemoryCaptionPlaces();
    void captionReplay_data();
    void captionReplay();
    void captionTextIsPlainAndFramed();
    void flashBlinksEvery400ms();
    void ctrlPCyclesScenesOnlyBeforeAnyActivity();
    void enlargedPagesFitTheRoom_data();
    void enlargedPagesFitTheRoom();
    void enlargedPagesTakeClicksWhereTheyAreSeen_data();
    void enlargedPagesTakeClicksWhereTheyAreSeen();
    void f11TogglesFullScreenAndEscapeLeavesIt();
    void menuClosedWithoutChoiceGivesTheGameBack_data();
    void menuClosedWithoutChoiceGivesTheGameBack();
    void menuChoiceStartsInsteadOfGivingBack();
    void endClosesTheWindow();
};

void MainFormTest::builtState()
{
    Window w;
    MainForm &m = *w.form;
    const ActivityHost activities(m.parts());  // they build their pages
    QVERIFY(!m.mnuActivity->menuAction()->isEnabled());
    QVERIFY(!m.mnuPlayers->isEnabled());
    QCOMPARE(m.windowTitle(), QString("Zarandel"));
    m.show();
    QVERIFY(m.stage().Background_0->isVisible());
    QCOMPARE(m.stage().pages().size(), activities.rooms().size() + 1);
    for (std::size_t i = 1; i < m.stage().pages().size(); ++i)
        QVERIFY(!m.stage().pages()[i]->isVisible());
    QVERIFY(!m.stage().LabelFrame->isVisible());
    // Pages are found by the names the screens use.
    QVERIFY(m.findChild<QLabel *>("Background_3"));
    QVERIFY(m.findChild<QLabel *>("Picture1_4"));
    QVERIFY(m.findChild<QAction *>("mnuQuiz"));
    QCOMPARE(m.timers().Timer3->interval(), 800);
    QCOMPARE(m.timers().TimerJigsaw->interval(), 75);
}

void MainFormTest::timersAsBuilt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("stoppedWithSteps");
    const std::initializer_list<std::tuple<const char *, int, bool>> timers{
        {"TimerDelay1", 1000, true}, {"TimerDelay2", 1750, true}, {"TimerDelay3", 1750, true},
        {"TimerPause", 1000, true},  {"TimerContinue", 20, true}, {"TimerJigsaw", 75, true},
        {"SoundTimer1", 100, true},  {"SoundTimer2", 600, true},  {"SoundTimer3", 800, true},
        {"TimerButtons", 2000, true}, {"TimerSnap", 20, true},    {"TimerFlash", 400, true},
        {"Timer1", 500, true},       {"Timer2", 500, true},       {"Timer3", 800, true},
        {"Timer4", 500, true},       {"Timer5", 700, true},       {"Timer6", 1000, true},
        {"TimerMenu", 3000, true},   {"TimerMusic", 20, false},   {"TimerControl0", 20, false},
        {"TimerControl1", 20, false}, {"TimerControl2", 20, false}, {"TimerControl3", 20, false},
        {"TimerControl4", 20, false}, {"TimerControl5", 20, false}, {"TimerControl6", 20, false},
        {"TimerControl7", 20, false}};
    for (const auto &[name, interval, stopped] : timers)
        QTest::newRow(name) << QString(name) << interval << stopped;
}

// Every main window timer as built, and whether StopAllTimers switches it
// off; the window has these and no others but one set-up timer for each
// picture-menu button beyond the table's.
void MainFormTest::timersAsBuilt()
{
    QFETCH(QString, name);
    QFETCH(int, interval);
    QFETCH(bool, stoppedWithSteps);
    Window w;
    MainForm &m = *w.form;
    const int menuButtons = int(programActivities().size()) + 1;  // the topic's and each activity's
    const int controlTimers = std::max(menuButtons, int(m.timers().TimerControl.size()));
    const int namedTimers = int(MainTimers.size() - m.timers().TimerControl.size());
    QCOMPARE(m.findChildren<Timer *>(QString(), Qt::FindDirectChildrenOnly).size(), namedTimers + controlTimers);
    auto *t = m.findChild<Timer *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(t);
    QCOMPARE(t->interval(), interval);
    QVERIFY(!t->isEnabled());
    t->start();
    m.StopAllTimers();
    QCOMPARE(t->isEnabled(), !stoppedWithSteps);
}

void MainFormTest::shuffleRestartsOnlyWordsAndQuiz_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("Words") << int(WordsActivity) << true;
    QTest::newRow("Quiz") << int(QuizActivity) << true;
    QTest::newRow("Puzzle") << int(PuzzleActivity) << false;
    QTest::newRow("none") << int(NoActivity) << false;
}

void MainFormTest::shuffleRestartsOnlyWordsAndQuiz()
{
    QFETCH(int, activity);
    QFETCH(bool, restarted);
    GameFixture g(7);
    MainForm &m = g.m();
    if (activity != NoActivity)
        startAndWait(g, activity);
    // Every start moves the check mark: it is taken off and put back.
    QSignalSpy starts(activity == NoActivity ? m.activityEntry(WordsActivity) : m.activityEntries()[activity], &QAction::toggled);
    m.mnuShuffle->setChecked(true);
    m.mnuShuffle->trigger();
    QVERIFY(!g.state.ShuffleOn);
    QVERIFY(!g.state.SavedShuffle);
    QCOMPARE(g.f.settingsText().split('\n').value(0), QByteArray("0"));
    QCOMPARE(starts.size(), restarted ? 2 : 0);
    m.mnuShuffle->trigger();
    QVERIFY(g.state.ShuffleOn);
    QCOMPARE(g.f.settingsText().split('\n').value(0), QByteArray("-1"));
}

void MainFormTest::captionsOnPlacesFrameByActivity_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Words: over the picture") << int(WordsActivity) << true;
    QTest::newRow("Quiz: above the page bottom") << int(QuizActivity) << true;
    QTest::newRow("Puzzle: above the page bottom") << int(PuzzleActivity) << true;
    QTest::newRow("none: untouched") << int(NoActivity) << false;
}

void MainFormTest::captionsOnPlacesFrameByActivity()
{
    QFETCH(int, activity);
    QFETCH(bool, shown);
    GameFixture g(7);
    MainForm &m = g.m();
    if (activity != NoActivity)
        startAndWait(g, activity);
    g.host->context().LastPicture = 4;
    test::rooms(m).Picture1[4]->setGeometry(300, 200, 188, 177);
    m.mnuCaptions->setChecked(true);
    m.mnuCaptions->trigger();  // off
    QVERIFY(!m.stage().LabelFrame->isVisible());
    m.stage().setCaptionText("un perro");
    m.stage().LabelFrame->move(7, 7);
    m.mnuCaptions->trigger();  // on
    QVERIFY(g.state.CaptionsOn);
    QCOMPARE(g.f.settingsText().split('\n').value(1), QByteArray("-1"));
    QCOMPARE(m.stage().LabelFrame->isVisible(), shown);
    if (activity == WordsActivity) {
        QCOMPARE(m.stage().LabelFrame->y(), px(twipsOf(200) - 90));
        QVERIFY(qAbs(m.stage().LabelFrame->x() + m.stage().LabelFrame->width() / 2 - (300 + 94)) <= 1);
    } else if (shown) {
        QCOMPARE(m.stage().LabelFrame->y(), px(9999 - 1020));
        QVERIFY(qAbs(m.stage().LabelFrame->x() + m.stage().LabelFrame->width() / 2 - px(m.outerWidthTwips()) / 2) <= 1);
    } else {
        QCOMPARE(m.stage().LabelFrame->pos(), QPoint(7, 7));
    }
}

void MainFormTest::captionsOffHidesTheFrame()
{
    GameFixture g(7);
    MainForm &m = g.m();
    startAndWait(g, QuizActivity);
    QVERIFY(m.stage().LabelFrame->isVisible());
    m.mnuCaptions->setChecked(true);
    m.mnuCaptions->trigger();
    QVERIFY(!g.state.CaptionsOn);
    QVERIFY(!m.stage().LabelFrame->isVisible());
    QCOMPARE(g.f.settingsText().split('\n').value(1), QByteArray("0"));
}

void MainFormTest::sentencesAndMemoryCaptionPlaces_data()
{
    QTest::addColumn<bool>("questions");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("switchedOn");  // rise in twips, -1: the top stays
    QTest::addColumn<int>("resized");
    QTest::newRow("statements") << false << 6 << 3840 << 3900;
    QTest::newRow("questions, 3") << true << 3 << -1 << -1;
    QTest::newRow("questions, 4") << true << 4 << 1620 << 1620;
    QTest::newRow("questions, 5") << true << 5 << 1620 << 2200;
    QTest::newRow("questions, 6") << true << 6 << 1620 << 1620;
    QTest::newRow("questions, 7") << true << 7 << 4620 << 5700;
    QTest::newRow("questions, 8") << true << 8 << 4620 << 5700;
    QTest::newRow("questions, 9") << true << 9 << -1 << 820;
}

// Sentences places its caption by phase and number of sentences, with
// different numbers for Captions switched on and for a resize.
void MainFormTest::sentencesAndMemoryCaptionPlaces()
{
    QFETCH(bool, questions);
    QFETCH(int, count);
    QFETCH(int, switchedOn);
    QFETCH(int, resized);
    QCOMPARE(caption::sentencesRiseWhenSwitchedOn(questions, count).value_or(-1), switchedOn);
    QCOMPARE(caption::sentencesRiseAfterResize(questions, count).value_or(-1), resized);
    QCOMPARE(caption::SentencesShiftWhenSwitchedOn, -45);
    QCOMPARE(caption::MemoryTurnRiseAfterResize, 840);

    // The place itself: centred, `rise` above the page's bottom; without a
    // rise only the left changes.
    Window w;
    MainForm &m = *w.form;
    m.stage().setCaptionText("¿Qué es?");
    m.stage().LabelFrame->move(0, 123);
    m.stage().placeCaptionAbovePageBottom(ScenePage, caption::sentencesRiseWhenSwitchedOn(questions, count),
                                          caption::SentencesShiftWhenSwitchedOn);
    QCOMPARE(m.stage().LabelFrame->y(), switchedOn < 0 ? 123 : px(9999 - switchedOn));
    QCOMPARE(m.stage().LabelFrame->x(), px((m.outerWidthTwips() - twipsOf(m.stage().LabelFrame->width())) / 2 - 45));
}

void MainFormTest::captionReplay_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sound");
    // Item 7 asked (the fourth question), picture 5 last clicked.
    QTest::newRow("Words") << 0 << "Pets" << "Pets/Pets5.wav";
    QTest::newRow("Quiz") << 1 << "Pets" << "Pets/Pets307.wav";
    QTest::newRow("Puzzle with articles") << 2 << "Pets" << "Pets/Pets407.wav";
    QTest::newRow("Puzzle article-free") << 2 << "Numbers1" << "Numbers1/Numbers1307.wav";
    QTest::newRow("Puzzle Family") << 2 << "Family" << "Family/Family307.wav";
    QTest::newRow("nothing on screen") << -1 << "Pets" << "";
}

void MainFormTest::captionReplay()
{
    QFETCH(int, activity);
    QFETCH(QString, code);
    QFETCH(QString, sound);
    GameFixture g(9, code);
    MainForm &m = g.m();
    if (activity >= 0)
        g.host->Start(activity);
    if (activity == QuizActivity || activity == PuzzleActivity) {
        g.questions().QuestionOrder[3] = 7;
        g.questions().QuestionNumber = 3;
    }
    g.host->context().LastPicture = 5;
    g.clearSounds();
    QTest::mouseClick(m.stage().Label, Qt::LeftButton);
    QCOMPARE(g.sounds(), sound.isEmpty() ? QStringList{} : QStringList{sound});
}

void MainFormTest::enlargedPagesFitTheRoom_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("beside");
    QTest::addColumn<QRect>("shown");
    // 928 x 642 at the largest scale that fits, centred when the column
    // for the tools is free anyway, pushed left when it is not.
    QTest::addRow("1920 x 1080 screen, maximised") << QSize(1920, 1024) << 230 << QRect(210, 0, 1480, 1024);
    QTest::addRow("full screen, room both sides") << QSize(1920, 1062) << 0 << QRect(192, 0, 1535, 1062);
    QTest::addRow("1024 x 768: smaller, beside the tools") << QSize(1024, 712) << 230 << QRect(0, 81, 794, 549);
    QTest::addRow("the normal size") << QSize(928, 642) << 0 << QRect(0, 0, 928, 642);
    QTest::addRow("wide and low") << QSize(3000, 642) << 230 << QRect(1036, 0, 928, 642);
}

void MainFormTest::enlargedPagesFitTheRoom()
{
    QFETCH(QSize, area);
    QFETCH(int, beside);
    QFETCH(QRect, shown);
    QCOMPARE(WindowStage::fittedRect(QSize(928, 642), area, beside), shown);
}

void MainFormTest::enlargedPagesTakeClicksWhereTheyAreSeen_data()
{
    QTest::addColumn<int>("picture");
    for (int i : {0, 3, 6})
        QTest::addRow("picture %d", i) << i;
}

// Maximised, the pages are shown larger as a whole: a click where a picture
// is seen reaches that picture, and restored, everything is back in place.
void MainFormTest::enlargedPagesTakeClicksWhereTheyAreSeen()
{
    QFETCH(int, picture);
    GameFixture g(7);
    MainForm &m = g.m();
    WindowStage &stage = m.stage();
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    g.host->Start(WordsActivity);
    const QPoint normalAt = test::rooms(m).Picture1[std::size_t(picture)]->pos();
    m.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(stage.enlarged());
    // The test screen is small: the room of a large one.
    m.centralWidget()->resize(1700, 1060);
    stage.fitPages(true, MainForm::toolColumnWidth());
    QVERIFY2(stage.pageScale() > 1.5, qPrintable(QString::number(stage.pageScale())));
    // The pages keep their proportions.
    const QRect seen = stage.pagesOnScreen();
    QVERIFY(qAbs(seen.width() * 642.0 / seen.height() - 928) < 2);

    // A quarter into the picture from its top left, as seen enlarged: at
    // the normal size that point lies in another picture or between them.
    const QLabel *target = test::rooms(m).Picture1[std::size_t(picture)];
    const QPointF inPage = QPointF(target->pos()) + QPointF(target->width(), target->height()) / 4;
    const QPoint inView = (inPage * stage.pageScale()).toPoint();
    QVERIFY(!target->geometry().contains(inView));
    QSignalSpy clicked(g.host->activity(WordsActivity)->room(), &Room::clicked);
    QTest::mouseClick(stage.view()->viewport(), Qt::LeftButton, {}, inView);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), picture);

    // Restored: the pages stand in the window at their own size again, and
    // a Words caption stays over the same picture.
    stage.setCaptionText("un gato");
    stage.placeCaptionOver(*target);
    const QPoint captionAt = stage.LabelFrame->pos();
    m.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(!stage.enlarged());
    QCOMPARE(stage.canvas()->parentWidget(), m.centralWidget());
    QCOMPARE(stage.canvas()->pos(), QPoint(0, 0));
    QCOMPARE(stage.canvas()->internalWinId(), WId(0));  // no native window of its own left behind
    for (QLabel *page : stage.pages())
        QCOMPARE(page->pos(), QPoint(0, 0));
    QCOMPARE(target->pos(), normalAt);
    QCOMPARE(stage.LabelFrame->pos(), captionAt);
    QTest::mouseClick(test::rooms(m).Picture1[std::size_t(picture)], Qt::LeftButton);
    QCOMPARE(clicked.size(), 2);
}

// F11 goes full screen and back to the state it came from; Escape leaves
// full screen, and is left to the games otherwise.
void MainFormTest::f11TogglesFullScreenAndEscapeLeavesIt()
{
    Window w;
    MainForm &m = *w.form;
    m.show();
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    auto *leave = m.findChild<QAction *>(QStringLiteral("LeaveFullScreen"));
    QVERIFY(leave && !leave->isEnabled());
    m.setWindowState(Qt::WindowMaximized);
    for (int key : {int(Qt::Key_F11), int(Qt::Key_Escape)}) {
        QTest::keyClick(&m, Qt::Key_F11);
        QTRY_VERIFY(m.windowState() & Qt::WindowFullScreen);
        QVERIFY(leave->isEnabled());
        QTRY_VERIFY(m.stage().enlarged());
        // Keys still reach the window through the enlarged pages.
        const int scene = w.state.SceneNumber;
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &m;
        QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(w.state.SceneNumber, scene % 6 + 1);
        QTest::keyClick(&m, Qt::Key(key));
        QTRY_VERIFY(!(m.windowState() & Qt::WindowFullScreen));
        QVERIFY(m.windowState() & Qt::WindowMaximized);
        QVERIFY(!leave->isEnabled());
    }
    // The function an option calls, from the normal window and back to it.
    m.setWindowState(Qt::WindowNoState);
    m.setFullScreen(true);
    QTRY_VERIFY(m.stage().enlarged());
    m.setFullScreen(false);
    QTRY_VERIFY(!m.stage().enlarged());
    QCOMPARE(m.windowState(), Qt::WindowNoState);
}

void MainFormTest::menuClosedWithoutChoiceGivesTheGameBack_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("activity");
    QTest::addColumn<bool>("atTheEnd");  // in the 3 s before "¿De nuevo?"
    for (const char *menu : {"Activity", "Options", "*****"}) {
        QTest::addRow("%s, Words voice", menu) << QString(menu) << int(WordsActivity) << false;
        QTest::addRow("%s, Quiz prompt", menu) << QString(menu) << int(QuizActivity) << false;
        QTest::addRow("%s, Puzzle prompt", menu) << QString(menu) << int(PuzzleActivity) << false;
        QTest::addRow("%s, Quiz end", menu) << QString(menu) << int(QuizActivity) << true;
    }
}

// A menu opened by accident and closed again: the step that was running
// comes back from a full interval, the caption with it, and the game goes on.
void MainFormTest::menuClosedWithoutChoiceGivesTheGameBack()
{
    QFETCH(QString, menu);
    QFETCH(int, activity);
    QFETCH(bool, atTheEnd);
    GameFixture g(2);
    MainForm &m = g.m();
    startAndWait(g, activity);
    if (atTheEnd) {
        while (!m.timers().Timer3->isEnabled()) {
            QVERIFY(g.waitForInput());
            emit test::rooms(m).pictureClicked(g.asked());
        }
    }
    Timer *running = atTheEnd ? m.timers().Timer3 : m.timers().TimerDelay1;
    QVERIFY(running->isEnabled());
    const bool captionShown = m.stage().LabelFrame->isVisible();
    g.advance(running->interval() / 2);

    QMenu *bar = menu == "Activity" ? m.mnuActivity : menu == "Options" ? m.mnuSettings : nullptr;
    if (bar) {
        openMenu(bar);
        QVERIFY(!running->isEnabled());
        if (bar == m.mnuActivity)
            QVERIFY(!m.stage().LabelFrame->isVisible());
        g.advance(10000);  // the child looks at the menu for a while
        const qint64 closed = g.now();
        closeMenu(bar);
        QVERIFY(running->isEnabled());
        QCOMPARE(g.f.clock.nextDue(), closed + running->interval());
    } else {
        m.mnuStars->trigger();  // no picture menu to choose from yet
        QVERIFY(running->isEnabled());
    }
    QCOMPARE(m.stage().LabelFrame->isVisible(), captionShown);
    if (atTheEnd) {
        QVERIFY(g.runUntil([&] { return g.host->again().box().isVisible(); }));
    } else {
        QVERIFY(g.waitForInput());
        g.clearSounds();
        if (activity == PuzzleActivity)
            emit test::rooms(m).pictureBoxClicked(g.asked());
        else
            emit test::rooms(m).pictureClicked(activity == WordsActivity ? 1 : g.asked());
        g.advance(1000);
        QVERIFY(!g.sounds().isEmpty());  // the click was heard
    }
}

// Choosing an entry acts as the entry says: a new activity starts and
// nothing of the old one comes back; a command that starts nothing
// (Captions) gives the game back.
void MainFormTest::menuChoiceStartsInsteadOfGivingBack()
{
    GameFixture g(7);
    MainForm &m = g.m();
    startAndWait(g, WordsActivity);
    QVERIFY(m.timers().TimerDelay1->isEnabled());
    openMenu(m.mnuActivity);
    m.mnuActivity->hide();  // the menu hides before its entry acts
    m.activityEntry(QuizActivity)->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(g.state.Activity, int(QuizActivity));
    QVERIFY(!m.timers().TimerDelay1->isEnabled());
    QVERIFY(m.timers().TimerPause->isEnabled());
    QCOMPARE(m.timers().TimerPause->interval(), 750);

    g.advance(750);
    QVERIFY(m.timers().TimerDelay1->isEnabled());
    openMenu(m.mnuSettings);
    // Moving on to the next menu of the bar keeps the game paused.
    m.mnuSettings->hide();
    openMenu(m.mnuActivity);
    QCoreApplication::processEvents();
    QVERIFY(!m.timers().TimerDelay1->isEnabled());
    closeMenu(m.mnuActivity);
    QVERIFY(m.timers().TimerDelay1->isEnabled());

    openMenu(m.mnuSettings);
    m.mnuSettings->hide();
    m.mnuCaptions->trigger();
    QCoreApplication::processEvents();
    QVERIFY(m.timers().TimerDelay1->isEnabled());
    QVERIFY(g.waitForInput());
}

void MainFormTest::captionTextIsPlainAndFramed()
{
    Window w;
    MainForm &m = *w.form;
    m.stage().setCaptionText("<b>un gato</b>");
    QCOMPARE(m.stage().Label->text(), QString(" <b>un gato</b> "));
    QCOMPARE(m.stage().Label->textFormat(), Qt::PlainText);
    QCOMPARE(m.stage().LabelFrame->width(), m.stage().Label->width());
    const int shortWidth = m.stage().Label->width();
    m.stage().setCaptionText("un elefante muy grande");
    QVERIFY(m.stage().Label->width() > shortWidth);
    QCOMPARE(m.stage().LabelFrame->width(), m.stage().Label->width());
}

void MainFormTest::flashBlinksEvery400ms()
{
    Window w;
    MainForm &m = *w.form;
    m.show();
    m.stage().LabelFrame->show();
    m.stage().FlashOn = false;
    m.timers().TimerFlash->start();
    QList<bool> seen;
    for (int i = 0; i < 4; ++i) {
        w.f.clock.advance(400);
        seen << m.stage().LabelFrame->isVisible();
    }
    QCOMPARE(seen, (QList<bool>{false, true, false, true}));
}

void MainFormTest::ctrlPCyclesScenesOnlyBeforeAnyActivity()
{
    Window w;
    MainForm &m = *w.form;
    m.show();
    w.state.SceneNumber = 5;
    const QByteArray before = w.f.settingsText();
    QList<int> scenes;
    for (int i = 0; i < 3; ++i) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &m;
        QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
        scenes << w.state.SceneNumber;
    }
    QCOMPARE(scenes, (QList<int>{6, 1, 2}));
    QCOMPARE(w.f.settingsText(), before);  // not written
    w.state.Activity = WordsActivity;
    QTest::keyClick(&m, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(w.state.SceneNumber, 2);
}

void MainFormTest::endClosesTheWindow()
{
    Window w;
    MainForm &m = *w.form;
    QWidget tool(nullptr, Qt::Tool);
    m.show();
    tool.show();
    m.mnuEnd->trigger();
    QVERIFY(!m.isVisible());
    QVERIFY(!tool.isVisible());
}

QTEST_MAIN(MainFormTest)
#include "test_mainform.moc"
