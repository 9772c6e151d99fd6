// SPDX-License-Identifier: GPL-3.0-or-later
// Snap in virtual time: whole games won by pairs and lost by wrong presses,
// a score at 0, a full pot, " No-one wins. ", the keys that count and those
// that do not, pauses from outside, and the options dialog with a topic that
// lowers the number of pictures.
#include "activities/Again.h"
#include "activities/GetNames.h"
#include "activities/Snap.h"
#include "activities/SnapOptions.h"
#include "platform/Timer.h"
#include "tests/support/GameFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <set>

using namespace zarandel;
using test::GameFixture;

namespace {

constexpr int Interval = 1500;

void nameThePlayers(GameFixture &g)
{
    g.state.Player1Name = "Ana";
    g.state.Player2Name = "Luis";
    g.state.Player1Key = 'A';
    g.state.Player2Key = 'L';
    g.state.Player1Colour = 0;
    g.state.Player2Colour = 3;
}

struct SnapGame
{
    GameFixture g;
    Snap &snap;
    explicit SnapGame(int items = 9, int pictures = 4) : g(items), snap(g.host->snap())
    {
        nameThePlayers(g);
        g.state.SnapPictures = pictures;
        g.state.SnapInterval = Interval;
        g.host->Start(SnapActivity);
    }
    MainForm &m() { return g.m(); }
    void press(char key) { QTest::keyClick(&g.m(), key); }
    bool pairShown() const { return snap.LeftItem == snap.RightItem && snap.LeftItem >= 0; }
    // Runs picture changes until pred holds after one.
    bool runUntilChange(const std::function<bool()> &pred, int changes = 200)
    {
        for (int i = 0; i < changes; ++i) {
            if (pred())
                return true;
            g.advance(Interval);
        }
        return pred();
    }
    int total() const { return g.state.Score1 + g.state.Score2 + snap.SnapPot; }
};

} // namespace

class SnapTest : public QObject
{
    Q_OBJECT
private slots:
    void readyPage();
    void picturesChangeInTurn();
    void missingPictureKeepsItsPlace();
    void winByPairs();
    void lossByWrongPresses();
    void emptyScorePaysFromTheOther();
    void fullPotDecidedInTheLastInterval();
    void noOneWins();
    void keysThatDoNotCount();
    void heldKeyCountsOnce();
    void pausedFromOutside_data();
    void pausedFromOutside();
    void optionsWithALoweredCount_data();
    void optionsWithALoweredCount();
    void withoutKeysThePlayersDialogAsks();
    void captionsShowAndHideTheWords();
    void tinyTopicsNeverHang_data();
    void tinyTopicsNeverHang();
};

void SnapTest::readyPage()
{
    SnapGame s;
    MainForm &m = s.m();
    QCOMPARE(s.g.state.Activity, int(SnapActivity));
    QVERIFY(test::rooms(m).Background_4->isVisible());
    QVERIFY(m.activityEntry(SnapActivity)->isChecked());
    QVERIFY(m.mnuPlayers->isEnabled());
    QCOMPARE(s.snap.Played->text(), QString("0"));
    QCOMPARE(s.snap.ScoreBox[0]->text(), QString("25"));
    QCOMPARE(s.snap.ScoreBox[1]->text(), QString("25"));
    QCOMPARE(s.snap.PlayA->text(), QString("Ana (A) :"));
    QCOMPARE(s.snap.PlayB->text(), QString("Luis (L) :"));
    QCOMPARE(s.snap.ScoreBox[0]->x(), s.snap.PlayA->x() + s.snap.PlayA->width() + px(120));
    QVERIFY(s.snap.ComStartStop->isVisible());
    QCOMPARE(s.snap.ComStartStop->accessibleName(), QString("Start"));
    QVERIFY(!s.g.state.InputReady);
    // Four different items of the topic, with their words.
    std::set<int> pool(s.snap.SnapPool.begin(), s.snap.SnapPool.begin() + 4);
    QCOMPARE(int(pool.size()), 4);
    QCOMPARE(s.snap.SnapPool[4], -1);
    for (int n : pool)
        QCOMPARE(s.snap.SnapWords[n], QString("w%1").arg(n));
    s.g.advance(10000);
    QVERIFY(s.g.sounds().isEmpty());  // nothing moves before Start
}

// The first change is on the left, then the sides alternate; a side never
// shows the same picture twice running; each change says its word and moves
// a point from that side's player into the pot.
void SnapTest::picturesChangeInTurn()
{
    SnapGame s;
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
    QCOMPARE(s.snap.ComStartStop->accessibleName(), QString("Stop"));
    QVERIFY(s.snap.LeftItem >= 0);
    QCOMPARE(s.snap.RightItem, -1);
    QCOMPARE(s.g.state.Score1, 24);
    QCOMPARE(s.snap.SnapPot, 1);
    QCOMPARE(s.g.sounds(), QStringList{QString("Pets/Pets%1.wav").arg(s.snap.LeftItem)});
    QCOMPARE(s.snap.SnapWord[0]->text(), QString("w%1").arg(s.snap.LeftItem));
    int left = s.snap.LeftItem, right = -1;
    for (int i = 1; i < 20; ++i) {
        s.g.advance(Interval);
        if (i % 2) {
            QVERIFY(s.snap.RightItem != right);
            right = s.snap.RightItem;
            QCOMPARE(s.snap.LeftItem, left);
        } else {
            QVERIFY(s.snap.LeftItem != left);
            left = s.snap.LeftItem;
            QCOMPARE(s.snap.RightItem, right);
        }
        QCOMPARE(s.total(), 50);
    }
    QCOMPARE(s.g.state.Score1, 15);
    QCOMPARE(s.g.state.Score2, 15);
}

// This topic has no pictures: each side shows its place framed and empty,
// as large as the picture area, with its word, never a speck.
void SnapTest::missingPictureKeepsItsPlace()
{
    SnapGame s;
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
    s.g.advance(Interval);
    for (int side : {0, 1}) {
        const QLabel *image = s.snap.Image1[std::size_t(side)];
        QVERIFY(image->pixmap().isNull());
        QCOMPARE(image->frameShape(), QFrame::Box);
        QCOMPARE(image->size(), s.snap.SnapPicture[std::size_t(side)]->size());
        const int item = side == 0 ? s.snap.LeftItem : s.snap.RightItem;
        QCOMPARE(s.snap.SnapWord[std::size_t(side)]->text(), QString("w%1").arg(item));
    }
}

void SnapTest::winByPairs()
{
    SnapGame s;
    MainForm &m = s.m();
    while (s.g.state.Score1 < 50) {
        QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
        QVERIFY(s.runUntilChange([&] { return s.pairShown(); }));
        const int pot = s.snap.SnapPot;
        const int before = s.g.state.Score1;
        s.g.clearSounds();
        s.press('a');  // lower case counts
        QCOMPARE(s.g.state.Score1, before + pot);
        QCOMPARE(s.snap.SnapPot, 0);
        QCOMPARE(s.snap.Played->text(), QString("0"));
        if (s.g.state.Score1 < 50) {
            QCOMPARE(s.g.sounds(), QStringList{"dingdong.wav"});
            QCOMPARE(s.snap.ComStartStop->accessibleName(), QString("Start"));
            s.g.advance(10 * Interval);  // the game stands still until Start
            QCOMPARE(s.snap.SnapPot, 0);
        }
    }
    QCOMPARE(s.g.state.Score2, 0);
    QCOMPARE(s.g.sounds(), QStringList{"success.wav"});
    QVERIFY(!s.snap.ComStartStop->isVisible());
    QCOMPARE(m.stage().Label->text(), QString(" Ana wins. "));
    QVERIFY(m.stage().Label->styleSheet().contains(QColor(255, 0, 0).name()));
    QVERIFY(m.stage().LabelFrame->isVisible());  // shown, then blinking
    s.g.advance(400);
    QVERIFY(!m.stage().LabelFrame->isVisible());
    s.g.advance(400);
    QVERIFY(m.stage().LabelFrame->isVisible());
    s.g.clearSounds();
    s.press('A');  // no key counts any more
    QVERIFY(s.g.sounds().isEmpty());
    QVERIFY(s.g.runUntil([&] { return s.g.host->again().box().isVisible(); }));

    // Sí: 25 and 25 again, a new pool, the start button.
    QTest::mouseClick(s.g.host->again().box().CommandYes, Qt::LeftButton);
    s.g.advance(1020);
    QCOMPARE(s.g.state.Score1, 25);
    QCOMPARE(s.g.state.Score2, 25);
    QVERIFY(s.snap.ComStartStop->isVisible());
    QCOMPARE(s.snap.LeftItem, -1);
}

void SnapTest::lossByWrongPresses()
{
    SnapGame s;
    while (s.g.state.Score2 < 50) {
        QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
        QVERIFY(s.runUntilChange([&] { return s.g.state.InputReady && !s.pairShown(); }));
        const int pot = s.snap.SnapPot;
        const int before = s.g.state.Score2;
        s.g.clearSounds();
        s.press('A');
        QCOMPARE(s.g.state.Score2, before + pot);
        if (s.g.state.Score2 < 50)
            QCOMPARE(s.g.sounds(), QStringList{"uhu.wav"});
    }
    QCOMPARE(s.m().stage().Label->text(), QString(" Luis wins. "));
    QVERIFY(s.m().stage().Label->styleSheet().contains("background: #000000"));
    QVERIFY(s.g.runUntil([&] { return s.g.host->again().box().isVisible(); }));
}

void SnapTest::emptyScorePaysFromTheOther()
{
    SnapGame s;
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);  // left: Ana 24
    s.g.state.Score1 = 0;
    s.g.state.Score2 = 49;
    s.g.advance(Interval);  // right: Luis pays
    QCOMPARE(s.g.state.Score2, 48);
    s.g.advance(Interval);  // left: Ana has nothing, Luis pays
    QCOMPARE(s.g.state.Score1, 0);
    QCOMPARE(s.g.state.Score2, 47);
}

// The pot reaches 50 with both scores at 0; one more interval passes, and a
// key pressed in it still decides the game.
void SnapTest::fullPotDecidedInTheLastInterval()
{
    SnapGame s;
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
    QVERIFY(s.runUntilChange([&] { return s.snap.SnapPot == 50; }));
    QCOMPARE(s.g.state.Score1 + s.g.state.Score2, 0);
    s.g.advance(Interval - 1);
    const bool pair = s.pairShown();
    s.press('L');
    QCOMPARE(pair ? s.g.state.Score2 : s.g.state.Score1, 50);
    QCOMPARE(s.m().stage().Label->text(), pair ? QString(" Luis wins. ") : QString(" Ana wins. "));
}

void SnapTest::noOneWins()
{
    SnapGame s;
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
    QVERIFY(s.runUntilChange([&] { return s.snap.SnapPot == 50; }));
    s.g.clearSounds();
    s.g.advance(Interval);
    QCOMPARE(s.g.sounds(), QStringList{"complete.wav"});
    QCOMPARE(s.m().stage().Label->text(), QString(" No-one wins. "));
    QVERIFY(s.m().stage().LabelFrame->isVisible());
    QVERIFY(!s.snap.ComStartStop->isVisible());
    QVERIFY(s.snap.Image1[0]->pixmap().isNull() && s.snap.SnapWord[0]->text().isEmpty());
    s.press('A');
    s.press('L');
    QCOMPARE(s.g.state.Score1 + s.g.state.Score2, 0);
    QCOMPARE(s.g.sounds(), QStringList{"complete.wav"});
    const qint64 ended = s.g.now();
    QVERIFY(s.g.runUntil([&] { return s.g.host->again().box().isVisible(); }));
    QCOMPARE(s.g.now() - ended, qint64(2000));
}

void SnapTest::keysThatDoNotCount()
{
    SnapGame s;
    s.press('A');  // before the first change
    QCOMPARE(s.g.state.Score1, 25);
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
    s.press('Q');  // nobody's key
    s.press('1');
    QTest::keyClick(&s.m(), Qt::Key_F5);
    QVERIFY(s.snap.SnapRunning);
    QCOMPARE(s.snap.SnapPot, 1);
    s.press('A');
    const int afterFirst = s.g.state.Score1 + s.g.state.Score2;
    s.press('L');  // a second press before the next change
    QCOMPARE(s.g.state.Score1 + s.g.state.Score2, afterFirst);
    // A key held down from the last press repeats: the repeats are not
    // presses, so it cannot win the next pot.
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
    QVERIFY(s.g.state.InputReady);
    const int held = s.g.state.Score2;
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("L"), true);
    QApplication::sendEvent(&s.m(), &repeat);
    QCOMPARE(s.g.state.Score2, held);
    QVERIFY(s.snap.SnapRunning);
    // Another activity on screen: Snap's keys do nothing.
    s.g.host->Start(WordsActivity);
    s.g.clearSounds();
    s.press('A');
    QVERIFY(s.g.sounds().isEmpty());
}

// A key held down on an X server with key repeat: the server sends each
// repeat as a release and a press of the same time, and Qt marks only some
// of those pairs as repeats (the times and marks below are as measured under
// Xvfb). The finger on the key while Start is clicked must not win the next
// pot; lifted and pressed again, the key counts.
void SnapTest::heldKeyCountsOnce()
{
    SnapGame s;
    ulong time = 1000;
    auto send = [&](QEvent::Type type, bool marked) {
        QKeyEvent key(type, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"), marked);
        key.setTimestamp(time);
        QWidget *focus = QApplication::focusWidget();
        QApplication::sendEvent(focus ? focus : &s.m(), &key);
    };
    auto repeatFor = [&](int ms) {
        for (int i = 0; i < ms / 40; ++i) {
            time += 40;
            const bool marked = i % 5 != 1;
            send(QEvent::KeyRelease, marked);
            send(QEvent::KeyPress, marked);
            s.g.advance(40);
        }
    };
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
    s.g.advance(Interval);
    send(QEvent::KeyPress, false);
    QVERIFY(!s.snap.SnapRunning);  // the press itself is judged
    time += 500;
    repeatFor(500);
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);  // Start, the key still down
    repeatFor(3 * Interval);
    QVERIFY(s.snap.SnapRunning);
    QVERIFY(s.g.state.InputReady);
    QCOMPARE(s.snap.SnapPot, 3);  // three changes, and the pot still unclaimed
    time += 30;
    send(QEvent::KeyRelease, false);
    time += 150;
    send(QEvent::KeyPress, false);
    QVERIFY(!s.snap.SnapRunning);
}

void SnapTest::pausedFromOutside_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("Options") << "Options";
    QTest::newRow("Activity") << "Activity";
    QTest::newRow("*****") << "*****";
}

// A menu opened while the pictures change pauses the game as its button
// does: "start.jpg", and nothing moves after the menu closes until Start.
void SnapTest::pausedFromOutside()
{
    QFETCH(QString, menu);
    SnapGame s;
    MainForm &m = s.m();
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
    s.g.advance(Interval);
    if (menu == "*****") {
        m.mnuStars->trigger();
    } else {
        QMenu *bar = menu == "Options" ? m.mnuSettings : m.mnuActivity;
        bar->popup(QPoint(10, 10));
        bar->hide();
        QCoreApplication::processEvents();
    }
    QVERIFY(!s.snap.SnapRunning);
    QCOMPARE(s.snap.ComStartStop->accessibleName(), QString("Start"));
    const int pot = s.snap.SnapPot;
    s.g.advance(10 * Interval);
    QCOMPARE(s.snap.SnapPot, pot);
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);  // one click goes on
    QCOMPARE(s.snap.SnapPot, pot + 1);
}

void SnapTest::optionsWithALoweredCount_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void SnapTest::optionsWithALoweredCount()
{
    QFETCH(bool, ok);
    SnapGame s(7, 9);
    MainForm &m = s.m();
    s.g.state.SavedSnapPictures = 9;
    s.g.host->Start(SnapActivity);
    QCOMPARE(s.g.state.SnapPictures, 7);  // the topic has seven
    QCOMPARE(s.g.state.SavedSnapPictures, 9);
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
    s.g.advance(Interval);
    const int score1 = s.g.state.Score1;
    m.mnuSettings->popup(QPoint(10, 10));
    m.mnuSettings->hide();
    m.optionsEntry(SnapActivity)->trigger();
    QCoreApplication::processEvents();
    SnapOptions &box = s.snap.optionsBox();
    QVERIFY(box.isVisible());
    QVERIFY(s.snap.PlayA->text().isEmpty());
    s.g.advance(20);
    QCOMPARE(box.chosenCount(), 7);
    const QByteArray before = s.g.f.settingsText();
    QTest::mouseClick(ok ? box.Command1 : box.Command2, Qt::LeftButton);
    if (ok) {
        // The count shown becomes the user's choice; the game starts again.
        QCOMPARE(s.g.state.SavedSnapPictures, 7);
        QCOMPARE(s.g.f.settingsText().split('\n').value(3), QByteArray("7"));
        QCOMPARE(s.g.state.Score1, 25);
        QVERIFY(s.snap.ComStartStop->isVisible());
    } else {
        QCOMPARE(s.g.f.settingsText(), before);
        QCOMPARE(s.g.state.Score1, score1);  // a stopped game goes on from its scores
        QCOMPARE(s.snap.PlayA->text(), QString("Ana (A) :"));
        QCOMPARE(s.snap.ScoreBox[0]->text(), QString::number(score1));
    }
    QVERIFY(!s.snap.SnapRunning);
}

void SnapTest::withoutKeysThePlayersDialogAsks()
{
    GameFixture g(9);
    g.state.Player1Name = "Ana";
    g.state.Player2Name = "Luis";
    g.host->Start(SnapActivity);
    GetNames &names = g.host->names();
    QVERIFY(names.isVisible());
    g.advance(20);
    QVERIFY(names.TextBox[2]->isVisible());  // keys are asked for
    QTest::mouseClick(names.Command2, Qt::LeftButton);
    QCOMPARE(g.state.Activity, int(WordsActivity));

    g.host->Start(SnapActivity);
    g.advance(20);
    QTest::keyClicks(names.TextBox[2], "a");
    QTest::keyClicks(names.TextBox[3], "l");
    QTest::mouseClick(names.Command1, Qt::LeftButton);
    QCOMPARE(g.state.Activity, int(SnapActivity));
    QCOMPARE(g.host->snap().PlayB->text(), QString("Luis (L) :"));
}

void SnapTest::captionsShowAndHideTheWords()
{
    SnapGame s;
    MainForm &m = s.m();
    QVERIFY(s.snap.SnapWord[0]->isVisible());
    m.mnuCaptions->setChecked(true);
    m.mnuCaptions->trigger();
    QVERIFY(!s.snap.SnapWord[0]->isVisible() && !s.snap.SnapWord[1]->isVisible());
    m.mnuCaptions->trigger();
    QVERIFY(s.snap.SnapWord[0]->isVisible() && s.snap.SnapWord[1]->isVisible());
}

void SnapTest::tinyTopicsNeverHang_data()
{
    QTest::addColumn<int>("items");
    QTest::newRow("one picture") << 1;
    QTest::newRow("no picture") << 0;
}

// A picture cannot differ from itself: with one picture the sides simply
// show it again, and with none nothing shows; the game goes on either way.
void SnapTest::tinyTopicsNeverHang()
{
    QFETCH(int, items);
    SnapGame s(items, 4);
    QCOMPARE(s.g.state.SnapPictures, items);
    QTest::mouseClick(s.snap.ComStartStop, Qt::LeftButton);
    s.g.advance(10 * Interval);
    QCOMPARE(s.snap.SnapPot, 11);
    QCOMPARE(s.snap.LeftItem, items == 1 ? 0 : -1);
}

QTEST_MAIN(SnapTest)
#include "test_snap.moc"
