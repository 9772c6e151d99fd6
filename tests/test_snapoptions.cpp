// SPDX-License-Identifier: GPL-3.0-or-later
// The Snap options dialog: what it shows of the shared state (damaged
// values and a topic's limits included), what OK stores and writes, that
// Cancel leaves everything alone, and no way out but the buttons.
#include "activities/SnapOptions.h"
#include "core/SharedState.h"
#include "tests/support/GameFixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace zarandel;
using test::GameFixture;

namespace {

// The option checked, as its number of pictures; 0 for none, -1 for more
// than one.
int checkedCount(const SnapOptions &box)
{
    int found = 0;
    for (int k = 0; k < 6; ++k) {
        if (box.Option1[std::size_t(k)]->isChecked())
            found = found == 0 ? k + 4 : -1;
    }
    return found;
}

// Lines 4 and 5 of the settings file: the pictures and the interval.
QByteArrayList snapLines(const GameFixture &g)
{
    const QByteArrayList lines = g.f.settingsText().split('\n');
    return {lines.value(3).trimmed(), lines.value(4).trimmed()};
}

} // namespace

class SnapOptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void setUpShowsTheState_data();
    void setUpShowsTheState();
    void okStoresWhatIsShown_data();
    void okStoresWhatIsShown();
    void cancelChangesNothing();
    void speedKeysMoveAsTheArrows_data();
    void speedKeysMoveAsTheArrows();
    void okBeforeSetUpStoresTheState();
    void onlyTheButtonsClose();
};

void SnapOptionsTest::setUpShowsTheState_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("eight");
    QTest::addColumn<bool>("nine");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("scroll");
    QTest::newRow("7, 1500 ms") << 7 << 1500 << true << true << 7 << 2000;
    QTest::newRow("9, fastest") << 9 << 1000 << true << true << 9 << 2500;
    QTest::newRow("4, slowest") << 4 << 2500 << true << true << 4 << 1000;
    QTest::newRow("damaged: 99, 60000 ms") << 99 << 60000 << true << true << 9 << 1000;
    QTest::newRow("damaged: 1, 0 ms") << 1 << 0 << true << true << 4 << 2500;
    QTest::newRow("no 8 or 9: 9 shows 7") << 9 << 1500 << false << false << 7 << 2000;
    QTest::newRow("no 9: 9 shows 8") << 9 << 1230 << true << false << 8 << 2270;
    QTest::newRow("no 9: 8 stays") << 8 << 1500 << true << false << 8 << 2000;
}

void SnapOptionsTest::setUpShowsTheState()
{
    QFETCH(int, pictures);
    QFETCH(int, interval);
    QFETCH(bool, eight);
    QFETCH(bool, nine);
    QFETCH(int, shown);
    QFETCH(int, scroll);
    GameFixture g(12);
    g.state.SnapPictures = pictures;
    g.state.SnapInterval = interval;
    g.m().state().SnapChoice8Enabled = eight;
    g.m().state().SnapChoice9Enabled = nine;
    SnapOptions box(g.host->context());
    box.Ask();
    QVERIFY(box.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &box);
    g.advance(20);
    QVERIFY(!box.Timer1->isEnabled());

    QCOMPARE(checkedCount(box), shown);
    QCOMPARE(box.chosenCount(), shown);
    QCOMPARE(box.HScroll1->value(), scroll);
    for (int k = 0; k < 6; ++k)
        QCOMPARE(box.Option1[std::size_t(k)]->isEnabled(), k < 4 || (k == 4 ? eight : nine));
    QCOMPARE(box.focusWidget(), box.Command1);
    // Showing is not choosing.
    QCOMPARE(g.state.SnapPictures, pictures);
    QCOMPARE(g.state.SnapInterval, interval);
    QVERIFY(!g.state.OptionsConfirmed);
}

void SnapOptionsTest::okStoresWhatIsShown_data()
{
    QTest::addColumn<int>("option");  // clicked; -1 for none
    QTest::addColumn<int>("scroll");  // moved to; -1 for not moved
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("interval");
    // The topic lowered the count to 7 and set 1500 ms over the user's 9 and
    // 2000 ms: OK as shown makes those the user's choice.
    QTest::newRow("as shown") << -1 << -1 << 7 << 1500;
    QTest::newRow("5, fastest") << 1 << 2500 << 5 << 1000;
    QTest::newRow("9, slowest") << 5 << 1000 << 9 << 2500;
    QTest::newRow("4, between") << 0 << 1700 << 4 << 1800;
}

void SnapOptionsTest::okStoresWhatIsShown()
{
    QFETCH(int, option);
    QFETCH(int, scroll);
    QFETCH(int, pictures);
    QFETCH(int, interval);
    GameFixture g(12);
    g.state.SnapPictures = 7;
    g.state.SavedSnapPictures = 9;
    g.state.SnapInterval = 1500;
    g.state.SavedSnapInterval = 2000;
    SnapOptions box(g.host->context());
    box.Ask();
    g.advance(20);
    if (option >= 0) {
        QTest::mouseClick(box.Option1[std::size_t(option)], Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(box.chosenCount(), option + 4);
    }
    if (scroll >= 0)
        box.HScroll1->setValue(scroll);

    // What the Snap activity finds when it hears the answer.
    bool visibleThen = true;
    int picturesThen = 0;
    QByteArrayList fileThen;
    connect(&box, &SnapOptions::answered, &box, [&] {
        visibleThen = box.isVisible();
        picturesThen = g.state.SnapPictures;
        fileThen = snapLines(g);
    });
    QSignalSpy answered(&box, &SnapOptions::answered);
    QTest::mouseClick(box.Command1, Qt::LeftButton);

    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.at(0).at(0).toBool(), true);
    QVERIFY(!visibleThen);
    QCOMPARE(picturesThen, pictures);
    QCOMPARE(fileThen, (QByteArrayList{QByteArray::number(pictures), QByteArray::number(interval)}));
    QCOMPARE(g.state.SnapPictures, pictures);
    QCOMPARE(g.state.SavedSnapPictures, pictures);
    QCOMPARE(g.state.SnapInterval, interval);
    QCOMPARE(g.state.SavedSnapInterval, interval);
    QVERIFY(g.state.OptionsConfirmed);
}

void SnapOptionsTest::speedKeysMoveAsTheArrows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("rightArrow");  // the bar's arrow button at that end
    QTest::addColumn<int>("interval");     // after ten steps from 1500 ms
    QTest::newRow("Right, faster") << int(Qt::Key_Right) << true << 1200;
    QTest::newRow("Left, slower") << int(Qt::Key_Left) << false << 1800;
}

// Ten steps of an arrow key and ten clicks on the arrow button at that end
// of the bar move the speed alike.
void SnapOptionsTest::speedKeysMoveAsTheArrows()
{
    QFETCH(int, key);
    QFETCH(bool, rightArrow);
    QFETCH(int, interval);
    auto tenSteps = [&](bool byKeys) {
        GameFixture g(12);
        g.state.SnapInterval = 1500;
        SnapOptions box(g.host->context());
        box.Ask();
        g.advance(20);
        QScrollBar *bar = box.HScroll1;
        const QPoint arrow(rightArrow ? bar->width() - 3 : 3, bar->height() / 2);
        for (int i = 0; i < 10; ++i) {
            if (byKeys)
                QTest::keyClick(bar, Qt::Key(key));
            else
                QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
        }
        QTest::mouseClick(box.Command1, Qt::LeftButton);
        return g.state.SnapInterval;
    };
    QCOMPARE(tenSteps(false), interval);
    QCOMPARE(tenSteps(true), interval);
}

void SnapOptionsTest::cancelChangesNothing()
{
    GameFixture g(12);
    g.state.SnapPictures = 7;
    g.state.SavedSnapPictures = 9;
    g.state.SnapInterval = 1500;
    g.state.SavedSnapInterval = 2000;
    g.m().writeSettings();
    const QByteArray settingsBefore = g.f.settingsText();
    QVERIFY(!settingsBefore.isEmpty());
    SnapOptions box(g.host->context());
    QSignalSpy answered(&box, &SnapOptions::answered);
    box.Ask();
    g.advance(20);
    QTest::mouseClick(box.Option1[1], Qt::LeftButton, {}, QPoint(5, 5));
    box.HScroll1->setValue(2500);
    QTest::mouseClick(box.Command2, Qt::LeftButton);

    QVERIFY(!box.isVisible());
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.at(0).at(0).toBool(), false);
    QCOMPARE(g.state.SnapPictures, 7);
    QCOMPARE(g.state.SavedSnapPictures, 9);
    QCOMPARE(g.state.SnapInterval, 1500);
    QCOMPARE(g.state.SavedSnapInterval, 2000);
    QVERIFY(!g.state.OptionsConfirmed);
    QCOMPARE(g.f.settingsText(), settingsBefore);

    // Opened again, it shows the state, not what was cancelled.
    box.Ask();
    g.advance(20);
    QCOMPARE(checkedCount(box), 7);
    QCOMPARE(box.chosenCount(), 7);
    QCOMPARE(box.HScroll1->value(), 2000);
}

void SnapOptionsTest::okBeforeSetUpStoresTheState()
{
    GameFixture g(12);
    SnapOptions box(g.host->context());
    box.Ask();
    g.advance(20);
    QTest::mouseClick(box.Option1[1], Qt::LeftButton, {}, QPoint(5, 5));
    box.HScroll1->setValue(2500);
    QTest::mouseClick(box.Command2, Qt::LeftButton);

    // Another topic set its own values; OK comes before the set-up ran.
    g.state.SnapPictures = 6;
    g.state.SnapInterval = 2000;
    box.Ask();
    QTest::mouseClick(box.Command1, Qt::LeftButton);
    QCOMPARE(g.state.SavedSnapPictures, 6);
    QCOMPARE(g.state.SavedSnapInterval, 2000);
    QCOMPARE(snapLines(g), (QByteArrayList{"6", "2000"}));
}

void SnapOptionsTest::onlyTheButtonsClose()
{
    GameFixture g(12);
    SnapOptions box(g.host->context());
    QSignalSpy answered(&box, &SnapOptions::answered);
    box.Ask();
    g.advance(20);
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.close());
    g.advance(5000);
    QVERIFY(box.isVisible());
    QCOMPARE(answered.count(), 0);
}

QTEST_MAIN(SnapOptionsTest)
#include "test_snapoptions.moc"
