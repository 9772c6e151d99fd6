// SPDX-License-Identifier: GPL-3.0-or-later
// The activities as declared: one more activity is its class and one line,
// and the menu and the picture menu offer it with the others; on a page of
// its own, with a timer of its own, it plays and ends with "¿De nuevo?".
#include "activities/ActivityContext.h"
#include "activities/ActivityHost.h"
#include "activities/ActivityList.h"
#include "activities/Again.h"
#include "activities/Room.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/PictureMenu.h"
#include "mainwindow/StepTimers.h"
#include "platform/ClickableLabel.h"
#include "platform/Timer.h"
#include "tests/support/Fixture.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace zarandel;

namespace {

// A bell on a yellow page rings three times, half a second apart, and the
// game ends with "¿De nuevo?"; a click on the bell between rings is counted.
class Bells : public Activity
{
public:
    Bells(ActivityContext &context, ActivityServices &services)
        : Activity(context, services.kind, &services.room(QStringLiteral("BellsPage"), QColor(255, 255, 160), true,
                                                          [](Room &room) { room.addPicture(QStringLiteral("Bell"), 3000, 3000); })),
          TimerRing(m.timers.make(QStringLiteral("TimerRing"), 500, *this))
    {
        connect(TimerRing, &Timer::tick, this, &Bells::ring);
    }
    void start() override
    {
        m.window.beginActivity(kind());
        m.stage.showPage(page());
        rings = 0;
        ++starts;
        m.state.InputReady = true;
        TimerRing->start();
    }
    void pictureClicked(int) override
    {
        ++clicks;
        m.state.InputReady = true;
    }
    void ring()
    {
        m.media.PlaySound(QStringLiteral("bell.wav"));
        if (++rings < 3)
            return;
        TimerRing->stop();
        m.timers.Timer3->start();
    }
    Timer *TimerRing;
    int starts = 0;
    int rings = 0;
    int clicks = 0;
};

} // namespace

class ActivityListTest : public QObject
{
    Q_OBJECT
private slots:
    void anEighthActivityIsOneLine();
    void numbersNameTheirPlaceInTheList();
};

// The numbers the progress file keeps and the code names are the places in
// the list: a line moved in the list without its number would file one
// activity's games under another's.
void ActivityListTest::numbersNameTheirPlaceInTheList()
{
    const std::vector<ActivityEntry> entries = entriesOf(programActivities());
    const std::pair<int, const char *> numbered[] = {
        {WordsActivity, "mnuWords"},       {QuizActivity, "mnuQuiz"}, {PuzzleActivity, "mnuPuzzle"},
        {Memory1Activity, "mnuMemory1"},   {Memory2Activity, "mnuMemory2"}, {SnapActivity, "mnuSnap"},
        {SentencesActivity, "mnuSentences"},
    };
    QCOMPARE(entries.size(), std::size(numbered));
    for (const auto &[number, menuName] : numbered)
        QCOMPARE(entries.at(std::size_t(number)).menuName, QLatin1String(menuName));
}

void ActivityListTest::anEighthActivityIsOneLine()
{
    test::Fixture f;
    SharedState state;
    state.setFolders(f.appFolder());
    Media media(state, f.sound);
    auto list = programActivities();
    // The new one's number is its place: after the program's own.
    const int bellsKind = int(list.size());
    list.push_back({{.menuName = "mnuBells", .menuText = "Bells", .buttonLabel = "Bells", .buttonPicture = "bells.png",
                     .endsWithAgain = true},
                    [](auto &c, auto &s) { return std::make_unique<Bells>(c, s); }});

    MainForm form(state, f.clock, media, f.random, f.settingsPath(), entriesOf(list));
    ActivityHost host(form.parts(), std::move(list));
    state.TopicCode = QStringLiteral("Pets");
    state.ItemCount = 9;
    form.show();

    const QList<QAction *> entries = form.mnuActivity->actions();
    QCOMPARE(entries.size(), bellsKind + 1);
    QCOMPARE(entries.last()->text(), QStringLiteral("Bells"));
    QCOMPARE(entries.last()->objectName(), QStringLiteral("mnuBells"));

    form.ShowPictureMenu();
    PictureMenu *menu = form.pictureMenu();
    // The topic's button comes first, then one for each activity.
    const auto bellsButton = std::size_t(bellsKind + 1);
    QCOMPARE(menu->Button.size(), bellsButton + 1);
    QCOMPARE(menu->Label1[bellsButton]->text(), QStringLiteral("Bells"));
    // Below the others, inside the menu.
    QVERIFY(menu->Button[bellsButton]->geometry().top() > menu->Button[bellsButton - 1]->geometry().bottom());
    QVERIFY(menu->rect().contains(menu->Label1[bellsButton]->geometry()));

    QTest::mouseClick(menu->Button[bellsButton], Qt::LeftButton);
    f.clock.advance(20);
    auto &bells = static_cast<Bells &>(*host.activity(bellsKind));
    QCOMPARE(bells.starts, 1);
    QCOMPARE(state.Activity, bellsKind);
    QVERIFY(entries.last()->isChecked());

    // Its page, and no other, with its bell.
    QLabel *page = form.findChild<QLabel *>(QStringLiteral("BellsPage"));
    QVERIFY(page && page->isVisible());
    for (QLabel *other : form.stage().pages())
        QCOMPARE(other->isVisible(), other == page || other == form.stage().Background_0);
    auto *bell = page->findChild<ClickableLabel *>(QStringLiteral("Bell_0"));
    QVERIFY(bell && bell->isVisible());
    QTest::mouseClick(bell, Qt::LeftButton);
    QCOMPARE(bells.clicks, 1);

    // Its own timer rings in virtual time, and a dialog stops it as it
    // stops the window's steps, until it gives them back.
    f.clock.advance(499);
    QCOMPARE(bells.rings, 0);
    f.clock.advance(1);
    QCOMPARE(bells.rings, 1);
    form.pauseForDialog();
    f.clock.advance(5000);
    QCOMPARE(bells.rings, 1);
    form.resumeSteps();
    f.clock.advance(500);
    QCOMPARE(bells.rings, 2);

    // The third ring ends the game: "¿De nuevo?", and "No" unchecks it.
    f.clock.advance(500);
    QCOMPARE(bells.rings, 3);
    ContinueBox &again = host.again().box();
    QVERIFY(!again.isVisible());
    f.clock.advance(form.timers().Timer3->interval());
    QVERIFY(again.isVisible());
    again.CommandNo->click();
    f.clock.advance(1000);
    QVERIFY(!entries.last()->isChecked());
    QVERIFY(!page->isVisible());
    QCOMPARE(state.Activity, int(WordsActivity));

    entries.last()->trigger();
    QCOMPARE(bells.starts, 2);
    entries.first()->trigger();  // Words
    QCOMPARE(state.Activity, int(WordsActivity));
    QVERIFY(!entries.last()->isChecked());
}

QTEST_MAIN(ActivityListTest)
#include "test_activitylist.moc"
