// SPDX-License-Identifier: GPL-3.0-or-later
// The activities as declared: one more activity is its class and one line,
// and the menu and the picture menu offer it with the others.
#include "activities/ActivityHost.h"
#include "activities/ActivityList.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/PictureMenu.h"
#include "platform/ClickableLabel.h"
#include "tests/support/Fixture.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

using namespace zarandel;

namespace {

// An activity that only counts its starts.
class Bells : public Activity
{
public:
    using Activity::Activity;
    void start() override
    {
        m.window.beginActivity(kind());
        ++starts;
    }
    int starts = 0;
};

} // namespace

class ActivityListTest : public QObject
{
    Q_OBJECT
private slots:
    void anEighthActivityIsOneLine();
};

void ActivityListTest::anEighthActivityIsOneLine()
{
    test::Fixture f;
    SharedState state;
    state.setFolders(f.appFolder());
    Media media(state, f.sound);
    auto list = programActivities();
    // The new one's number is its place: after the program's own.
    const int bellsKind = int(list.size());
    list.push_back({{.menuName = "mnuBells", .menuText = "Bells", .buttonLabel = "Bells", .buttonPicture = "bells.png"},
                    [bellsKind](auto &c, auto &) { return std::make_unique<Bells>(c, bellsKind); }});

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

    entries.first()->trigger();  // Words
    QCOMPARE(state.Activity, int(WordsActivity));
    QVERIFY(!entries.last()->isChecked());
}

QTEST_MAIN(ActivityListTest)
#include "test_activitylist.moc"
