// SPDX-License-Identifier: GPL-3.0-or-later
// Memory for one and two players in virtual time: the deal, whole games to
// "¿De nuevo?" and both answers, the cards a click may turn, the players'
// colours and turns, and the players dialog when names are missing.
#include "activities/Again.h"
#include "activities/GetNames.h"
#include "activities/Memory.h"
#include "platform/Timer.h"
#include "tests/doubles/ScriptedRandom.h"
#include "tests/support/GameFixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <set>

using namespace zarandel;
using test::GameFixture;

namespace {

const QColor CardBack(120, 60, 30);
const QColor Blue(0, 0, 200);

// The fixed pictures of the board, in colours a test can tell apart.
void addBoardPictures(GameFixture &g)
{
    QDir().mkpath(g.state.PicturesFolder);
    QImage back(40, 30, QImage::Format_RGB32);
    back.fill(CardBack);
    QVERIFY(back.save(g.state.PicturesFolder + "santa fe stucco.bmp"));
    QImage blue(40, 30, QImage::Format_RGB32);
    blue.fill(Blue);
    QVERIFY(blue.save(g.state.PicturesFolder + "blue.jpg", "JPG", 100));
}

QColor pictureColour(const QLabel *card)
{
    const QPixmap p = card->pixmap();
    return p.isNull() ? QColor() : p.toImage().pixelColor(5, 5);
}

bool showsCardBack(const QLabel *card) { return pictureColour(card) == CardBack; }

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 16 && qAbs(a.green() - b.green()) < 16 && qAbs(a.blue() - b.blue()) < 16;
}

// The card that holds the other half of box i's pair.
int partnerOf(const Memory &memory, int i)
{
    for (int j = 0; j < 18; ++j)
        if (j != i && memory.SlotItem[memory.BoxSlot[j]] == memory.SlotItem[memory.BoxSlot[i]])
            return j;
    return -1;
}

// A card not yet taken that does not pair with box i.
int strangerOf(const Memory &memory, int i)
{
    for (int j = 0; j < 18; ++j)
        if (j != i && j != partnerOf(memory, i) && !memory.BoxTaken[j])
            return j;
    return -1;
}

// Turns a card once the learner may click again.
bool turn(GameFixture &g, int box)
{
    if (!g.waitForInput())
        return false;
    emit test::rooms(g.m()).cardClicked(box);
    return true;
}

// Finds every pair left, one after another, as the current player.
void findAllPairs(GameFixture &g, Memory &memory)
{
    for (int i = 0; i < 18; ++i) {
        if (memory.BoxTaken[i])
            continue;
        QVERIFY(turn(g, i));
        QVERIFY(turn(g, partnerOf(memory, i)));
        QVERIFY(g.runUntil([&] { return memory.BoxTaken[i] && (g.state.InputReady || g.m().timers().Timer3->isEnabled()); }));
    }
}

// The pairs the activity reports found, by item.
struct PairsReported : PlayReport
{
    QList<int> items;
    void pairFound(int item) override { items << item; }
};

void nameThePlayers(GameFixture &g)
{
    g.state.Player1Name = "Ana";
    g.state.Player2Name = "Luis";
    g.state.Player1Colour = 0;  // red, on white
    g.state.Player2Colour = 3;  // yellow, on black
}

} // namespace

class MemoryTest : public QObject
{
    Q_OBJECT
private slots:
    void dealInvariants_data();
    void dealInvariants();
    void onePlayerWholeGame_data();
    void onePlayerWholeGame();
    void clicksThatTurnNothing();
    void attemptTimedToTheMillisecond_data();
    void attemptTimedToTheMillisecond();
    void twoPlayersTakeTurnsAndTheLoserBegins();
    void twoPlayersWithoutNamesAskFirst_data();
    void twoPlayersWithoutNamesAskFirst();
    void playersCommandStartsAgain();
    void turnCaptionStaysWithCaptionsOffAndFollowsResize();
    void menuClosedWithoutChoiceGivesTheBoardBack();
};

void MemoryTest::dealInvariants_data()
{
    QTest::addColumn<int>("items");
    QTest::newRow("9 items: all used") << 9;
    QTest::newRow("10 items") << 10;
    QTest::newRow("12 items") << 12;
}

void MemoryTest::dealInvariants()
{
    QFETCH(int, items);
    for (quint32 seed = 1; seed <= 300; ++seed) {
        SystemRandom random(seed);
        std::array<int, 18> slotItem{};
        std::array<int, 18> boxSlot{};
        Memory::deal(random, items, slotItem, boxSlot);
        const std::set<int> dealt(slotItem.begin(), slotItem.begin() + 9);
        QCOMPARE(int(dealt.size()), 9);
        QVERIFY(*dealt.rbegin() < items && *dealt.begin() >= 0);
        for (int k = 0; k < 9; ++k)
            QCOMPARE(slotItem[k + 9], slotItem[k]);
        QCOMPARE(int(std::set<int>(boxSlot.begin(), boxSlot.end()).size()), 18);
        QVERIFY(*std::max_element(boxSlot.begin(), boxSlot.end()) == 17);
    }
}

void MemoryTest::onePlayerWholeGame_data()
{
    QTest::addColumn<bool>("again");
    QTest::newRow("Sí deals again") << true;
    QTest::newRow("No goes to Words") << false;
}

void MemoryTest::onePlayerWholeGame()
{
    QFETCH(bool, again);
    GameFixture g(10);
    addBoardPictures(g);
    MainForm &m = g.m();
    Memory &memory = g.host->memory(Memory1Activity);
    PairsReported reported;
    g.host->setPlayReport(reported);
    g.host->Start(Memory1Activity);
    QCOMPARE(g.state.Activity, int(Memory1Activity));
    QVERIFY(m.activityEntry(Memory1Activity)->isChecked());
    QVERIFY(test::rooms(m).Background_3->isVisible());
    QVERIFY(!test::rooms(m).BackGround_1->isVisible());
    QVERIFY(!m.mnuPlayers->isEnabled());
    QVERIFY(!m.stage().LabelFrame->isVisible());
    for (int i = 0; i < 18; ++i) {
        QVERIFY(showsCardBack(test::rooms(m).PictureFrame[i]));
        QCOMPARE(test::rooms(m).PictureFrame[i]->accessibleName(), QString("card"));
    }

    // A wrong pair: only the first card turns back; the second stays up and
    // begins the next try, which a single click completes.
    const int a = 0;
    const int b = strangerOf(memory, a);
    QVERIFY(turn(g, a));
    QCOMPARE(g.sounds(), QStringList{QString("Pets/Pets%1.wav").arg(memory.SlotItem[memory.BoxSlot[a]])});
    QCOMPARE(test::rooms(m).PictureFrame[a]->accessibleName(), QString("w%1").arg(memory.SlotItem[memory.BoxSlot[a]]));
    QVERIFY(!showsCardBack(test::rooms(m).PictureFrame[a]));
    QVERIFY(turn(g, b));
    QVERIFY(g.waitForInput());
    QVERIFY(showsCardBack(test::rooms(m).PictureFrame[a]));
    QVERIFY(!showsCardBack(test::rooms(m).PictureFrame[b]));
    QCOMPARE(memory.FirstBox, b);
    g.clearSounds();
    QVERIFY(turn(g, partnerOf(memory, b)));
    QVERIFY(g.runUntil([&] { return memory.BoxTaken[b]; }));
    QVERIFY(near(pictureColour(test::rooms(m).PictureFrame[b]), Blue));
    QVERIFY(near(pictureColour(test::rooms(m).PictureFrame[partnerOf(memory, b)]), Blue));
    QCOMPARE(g.sounds().size(), 1);  // a pair that does not end the game is silent

    findAllPairs(g, memory);
    QCOMPARE(g.state.PairsFound, 9);
    QCOMPARE(g.sounds().last(), QString("success.wav"));
    // Each pair reported once, by the item on its cards.
    std::sort(reported.items.begin(), reported.items.end());
    QList<int> dealt(memory.SlotItem.begin(), memory.SlotItem.begin() + 9);
    std::sort(dealt.begin(), dealt.end());
    QCOMPARE(reported.items, dealt);
    QVERIFY(!g.state.InputReady);
    const qint64 won = g.now();
    QVERIFY(g.runUntil([&] { return g.host->again().box().isVisible(); }));
    QCOMPARE(g.now() - won, qint64(4000));

    ContinueBox &box = g.host->again().box();
    QTest::mouseClick(again ? box.CommandYes : box.CommandNo, Qt::LeftButton);
    g.advance(1000 + 20);
    if (again) {
        QCOMPARE(g.state.Activity, int(Memory1Activity));
        QCOMPARE(g.state.PairsFound, 0);
        for (int i = 0; i < 18; ++i) {
            QVERIFY(!memory.BoxTaken[i]);
            QVERIFY(showsCardBack(test::rooms(m).PictureFrame[i]));
        }
        QVERIFY(g.state.InputReady);
    } else {
        QCOMPARE(g.state.Activity, int(WordsActivity));
        QVERIFY(test::rooms(m).BackGround_1->isVisible());
        QVERIFY(!test::rooms(m).Background_3->isVisible());
    }
}

// A click on a taken card, on the face-up first card, on the centre piece,
// during a voice or during the judging does nothing and plays nothing.
void MemoryTest::clicksThatTurnNothing()
{
    GameFixture g(9);
    addBoardPictures(g);
    Memory &memory = g.host->memory(Memory1Activity);
    g.host->Start(Memory1Activity);
    QVERIFY(turn(g, 0));
    emit test::rooms(g.m()).cardClicked(5);  // during the first voice
    QVERIFY(g.waitForInput());
    g.clearSounds();
    emit test::rooms(g.m()).cardClicked(0);  // the face-up first card
    QTest::mouseClick(test::rooms(g.m()).PictureFrame[18], Qt::LeftButton);  // the centre piece
    QVERIFY(g.sounds().isEmpty());
    QVERIFY(g.state.InputReady);
    const int pair = partnerOf(memory, 0);
    emit test::rooms(g.m()).cardClicked(pair);
    emit test::rooms(g.m()).cardClicked(strangerOf(memory, 0));  // while the pair is judged
    QCOMPARE(g.sounds().size(), 1);
    QVERIFY(g.runUntil([&] { return memory.BoxTaken[0] && g.state.InputReady; }));
    g.clearSounds();
    emit test::rooms(g.m()).cardClicked(pair);  // taken
    QVERIFY(g.sounds().isEmpty());
    QVERIFY(g.state.InputReady);
}

void MemoryTest::attemptTimedToTheMillisecond_data()
{
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<bool>("pair");
    QTest::addColumn<QString>("sound");     // heard after the second word; empty for none
    QTest::addColumn<int>("soundMs");       // from the second click
    QTest::addColumn<int>("nextTurnMs");    // from the second click: the board takes clicks again
    // Every word lasts 1.5 s (66,000 bytes): the second card is judged 1100 ms
    // after its click (divisor 60), a pair leaves 500 ms later, a wrong pair
    // of two players sounds 700 ms after the judging and turns back a
    // second after that.
    QTest::newRow("one player, wrong pair") << false << false << QString() << 0 << 1100;
    QTest::newRow("one player, pair") << false << true << QString() << 0 << 1600;
    QTest::newRow("two players, wrong pair") << true << false << "uhu.wav" << 1800 << 2800;
    QTest::newRow("two players, pair") << true << true << "dingdong.wav" << 1600 << 1600;
}

// The waits of an attempt, in virtual time, to the millisecond.
void MemoryTest::attemptTimedToTheMillisecond()
{
    QFETCH(bool, twoPlayers);
    QFETCH(bool, pair);
    QFETCH(QString, sound);
    QFETCH(int, soundMs);
    QFETCH(int, nextTurnMs);
    GameFixture g(10);
    addBoardPictures(g);
    nameThePlayers(g);
    for (int n = 0; n < 10; ++n)
        g.addSound(QString("Pets/Pets%1.wav").arg(n), 66000);
    const ActivityKind activity = twoPlayers ? Memory2Activity : Memory1Activity;
    Memory &memory = g.host->memory(activity);
    g.host->Start(activity);

    QVERIFY(g.waitForInput());
    const qint64 first = g.now();
    emit test::rooms(g.m()).cardClicked(0);
    QVERIFY(g.waitForInput());
    QCOMPARE(g.now() - first, qint64(1320));  // the first word, divisor 50
    const qint64 second = g.now();
    g.clearSounds();
    emit test::rooms(g.m()).cardClicked(pair ? partnerOf(memory, 0) : strangerOf(memory, 0));
    QVERIFY(g.waitForInput());
    QCOMPARE(g.now() - second, qint64(nextTurnMs));
    const auto &played = g.f.sound.played();
    QCOMPARE(int(played.size()), sound.isEmpty() ? 1 : 2);  // the word, then the verdict
    if (!sound.isEmpty()) {
        QCOMPARE(g.sounds().last(), sound);
        QCOMPARE(played.back().atMs - second, qint64(soundMs));
    }
}

void MemoryTest::twoPlayersTakeTurnsAndTheLoserBegins()
{
    GameFixture g(12);
    addBoardPictures(g);
    nameThePlayers(g);
    MainForm &m = g.m();
    Memory &memory = g.host->memory(Memory2Activity);
    PairsReported reported;  // a pair of two players is nobody's own
    g.host->setPlayReport(reported);
    g.host->Start(Memory2Activity);
    QCOMPARE(g.state.Activity, int(Memory2Activity));
    QVERIFY(m.mnuPlayers->isEnabled());
    QVERIFY(!g.host->names().isVisible());
    QCOMPARE(memory.CurrentPlayer, 1);  // the first game after start-up
    QVERIFY(m.stage().LabelFrame->isVisible());
    QCOMPARE(m.stage().Label->text(), QString(" Ana "));
    QVERIFY(m.stage().Label->styleSheet().contains(QColor(255, 0, 0).name()));
    QVERIFY(m.stage().Label->styleSheet().contains("background: #ffffff"));
    // Each player's pairs, seen in their colour in the middle of the board.
    QLabel *anaTally = memory.PairTally[0];
    QVERIFY(anaTally->isVisible() && memory.PairTally[1]->isVisible());
    QCOMPARE(anaTally->text(), QString("Ana\n"));
    QCOMPARE(anaTally->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // Ana finds a pair: it takes her colour, "dingdong.wav", she plays again.
    QVERIFY(turn(g, 0));
    QVERIFY(turn(g, partnerOf(memory, 0)));
    g.clearSounds();
    QVERIFY(g.runUntil([&] { return memory.BoxTaken[0]; }));
    QCOMPARE(g.sounds(), QStringList{"dingdong.wav"});
    QVERIFY(reported.items.isEmpty());
    QCOMPARE(test::rooms(m).PictureFrame[0]->palette().color(QPalette::Window), QColor(255, 0, 0));
    QVERIFY(test::rooms(m).PictureFrame[0]->pixmap().isNull());
    QCOMPARE(g.state.Score1, 1);
    QCOMPARE(memory.CurrentPlayer, 1);
    QCOMPARE(anaTally->text(), QString("Ana\n\u25CF"));

    // A miss: "uhu.wav" 700 ms after the judging, both cards back a second
    // later, and Luis's turn in yellow on black.
    const int a = strangerOf(memory, 0);
    const int b = strangerOf(memory, a);
    QVERIFY(turn(g, a));
    QVERIFY(turn(g, b));
    g.clearSounds();
    QVERIFY(g.runUntil([&] { return !g.sounds().isEmpty(); }));
    QCOMPARE(g.sounds(), QStringList{"uhu.wav"});
    QVERIFY(!showsCardBack(test::rooms(m).PictureFrame[a]));
    QVERIFY(g.waitForInput());
    QVERIFY(showsCardBack(test::rooms(m).PictureFrame[a]) && showsCardBack(test::rooms(m).PictureFrame[b]));
    QCOMPARE(memory.CurrentPlayer, 2);
    QCOMPARE(m.stage().Label->text(), QString(" Luis "));
    QVERIFY(m.stage().Label->styleSheet().contains(QColor(255, 255, 0).name()));
    QVERIFY(m.stage().Label->styleSheet().contains("background: #000000"));

    // Luis finds the other eight and wins; his name blinks in his colours.
    findAllPairs(g, memory);
    QCOMPARE(g.state.Score1, 1);
    QCOMPARE(g.state.Score2, 8);
    QCOMPARE(g.sounds().last(), QString("success.wav"));
    QCOMPARE(memory.LastWinner, 2);
    QCOMPARE(m.stage().Label->text(), QString(" Luis wins. "));
    // Below the board, the caption's own colours to its frame's edges.
    for (int i = 0; i < 18; ++i)
        QVERIFY(!m.stage().LabelFrame->geometry().intersects(test::rooms(m).PictureFrame[i]->geometry().translated(test::rooms(m).Background_3->pos())));
    QCOMPARE(m.stage().Label->geometry(), QRect(QPoint(0, 0), m.stage().LabelFrame->size()));
    QVERIFY(test::rooms(m).PictureFrame[a]->palette().color(QPalette::Window) == QColor(255, 255, 0));
    QList<bool> blink;
    for (int i = 0; i < 4; ++i) {
        g.advance(400);
        blink << m.stage().LabelFrame->isVisible();
    }
    QVERIFY(blink.contains(true) && blink.contains(false));
    QVERIFY(g.runUntil([&] { return g.host->again().box().isVisible(); }));

    // Sí: the loser, Ana, begins the next game.
    QTest::mouseClick(g.host->again().box().CommandYes, Qt::LeftButton);
    g.advance(1020);
    QCOMPARE(g.state.Activity, int(Memory2Activity));
    QCOMPARE(memory.CurrentPlayer, 1);
    QCOMPARE(g.state.Score1 + g.state.Score2, 0);
    QCOMPARE(m.stage().Label->text(), QString(" Ana "));
    QVERIFY(m.stage().LabelFrame->isVisible());
    // Ana wins this one: Luis begins the next.
    findAllPairs(g, memory);
    QCOMPARE(memory.LastWinner, 1);
    QVERIFY(g.runUntil([&] { return g.host->again().box().isVisible(); }));
    QTest::mouseClick(g.host->again().box().CommandYes, Qt::LeftButton);
    g.advance(1020);
    QCOMPARE(memory.CurrentPlayer, 2);
}

void MemoryTest::twoPlayersWithoutNamesAskFirst_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("cancelled: Words") << false;
    QTest::newRow("named: the game") << true;
}

void MemoryTest::twoPlayersWithoutNamesAskFirst()
{
    QFETCH(bool, named);
    GameFixture g(9);
    addBoardPictures(g);
    g.host->Start(Memory2Activity);
    GetNames &names = g.host->names();
    QVERIFY(names.isVisible());
    QVERIFY(!g.state.InputReady);
    g.advance(20);
    QVERIFY(g.sounds().contains("FG003.wav"));
    if (named) {
        QTest::keyClicks(names.TextBox[0], "ana");
        QTest::keyClicks(names.TextBox[1], "luis");
        QTest::mouseClick(names.Command1, Qt::LeftButton);
        QCOMPARE(g.state.Activity, int(Memory2Activity));
        QCOMPARE(g.m().stage().Label->text(), QString(" Ana "));
        QVERIFY(g.m().stage().LabelFrame->isVisible());
        QVERIFY(g.state.InputReady);
    } else {
        QTest::mouseClick(names.Command2, Qt::LeftButton);
        QCOMPARE(g.state.Activity, int(WordsActivity));
        QVERIFY(test::rooms(g.m()).BackGround_1->isVisible());
    }
    QVERIFY(!names.isVisible());
}

// "Players" abandons the game on screen and deals a new one, after OK or
// after Cancel.
void MemoryTest::playersCommandStartsAgain()
{
    GameFixture g(9);
    addBoardPictures(g);
    nameThePlayers(g);
    Memory &memory = g.host->memory(Memory2Activity);
    g.host->Start(Memory2Activity);
    QVERIFY(turn(g, 0));
    QVERIFY(turn(g, partnerOf(memory, 0)));
    QVERIFY(g.runUntil([&] { return memory.BoxTaken[0]; }));
    QVERIFY(turn(g, 1));
    g.m().mnuPlayers->trigger();
    QVERIFY(g.host->names().isVisible());
    QVERIFY(!g.state.InputReady);
    QVERIFY(showsCardBack(test::rooms(g.m()).PictureFrame[1]));
    g.advance(20);
    QTest::mouseClick(g.host->names().Command2, Qt::LeftButton);
    QCOMPARE(g.state.Player1Name, QString("Ana"));
    QCOMPARE(g.state.Score1, 0);
    QVERIFY(!memory.BoxTaken[0]);
    QCOMPARE(memory.FirstBox, -1);
    QVERIFY(g.state.InputReady);
}

void MemoryTest::turnCaptionStaysWithCaptionsOffAndFollowsResize()
{
    GameFixture g(9);
    nameThePlayers(g);
    MainForm &m = g.m();
    g.host->Start(Memory2Activity);
    QVERIFY(m.stage().LabelFrame->isVisible());
    m.mnuCaptions->setChecked(true);
    m.mnuCaptions->trigger();
    QVERIFY(!g.state.CaptionsOn);
    QVERIFY(m.stage().LabelFrame->isVisible());
    QCOMPARE(m.stage().LabelFrame->y(), px(9999 - 1140));
    m.ResizeLayout();
    QCOMPARE(m.stage().LabelFrame->y(), px(9999 - 840));

    // One player has no caption to keep.
    g.host->Start(Memory1Activity);
    m.stage().LabelFrame->show();
    m.mnuCaptions->setChecked(true);
    m.mnuCaptions->trigger();
    QVERIFY(!m.stage().LabelFrame->isVisible());
}

// A menu opened by accident during a turn: the board comes back as it was.
void MemoryTest::menuClosedWithoutChoiceGivesTheBoardBack()
{
    GameFixture g(9);
    addBoardPictures(g);
    nameThePlayers(g);
    MainForm &m = g.m();
    Memory &memory = g.host->memory(Memory2Activity);
    g.host->Start(Memory2Activity);
    QVERIFY(turn(g, 0));
    QVERIFY(turn(g, partnerOf(memory, 0)));
    QVERIFY(m.timers().Timer1->isEnabled());
    m.mnuActivity->popup(QPoint(10, 10));
    QVERIFY(!m.stage().LabelFrame->isVisible());
    g.advance(5000);
    QVERIFY(!memory.BoxTaken[0]);
    m.mnuActivity->hide();
    QCoreApplication::processEvents();
    QVERIFY(m.stage().LabelFrame->isVisible());  // the turn caption is back
    QVERIFY(g.runUntil([&] { return memory.BoxTaken[0] && g.state.InputReady; }));
}

QTEST_MAIN(MemoryTest)
#include "test_memory.moc"
