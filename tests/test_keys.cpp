// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard for a teacher at a classroom screen: arrows bring the focus
// to the pictures of the page and move it, Space or Return clicks the one in
// focus (a held key once); F10 takes the menu bar and Alt with an entry's
// first letter opens it, except a letter Snap's players play with.
#include "activities/Snap.h"
#include "mainwindow/MainForm.h"
#include "platform/ArrowNeighbour.h"
#include "tests/support/GameFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

using namespace zarandel;
using test::GameFixture;

namespace {

// Three rows of 3, 4 and 3 pictures, the middle row shifted half a picture,
// as the Words page lays out ten.
const QList<QRect> TenPictures = {
    {120, 20, 180, 170}, {350, 20, 180, 170}, {600, 20, 180, 170},
    {10, 200, 180, 170}, {240, 200, 180, 170}, {470, 200, 180, 170}, {700, 200, 180, 170},
    {120, 380, 180, 170}, {350, 380, 180, 170}, {600, 380, 180, 170},
};

// A key pressed and let go; held, it repeats `repeats` times first.
void press(QWidget *to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int repeats = 0)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    for (int i = 0; i <= repeats; ++i) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text, i > 0);
        QApplication::sendEvent(to, &down);
    }
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text, false);
    QApplication::sendEvent(to, &up);
}

QWidget *keysGoTo(MainForm &m)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : &m;
}

void showAndActivate(MainForm &m)
{
    m.show();
    m.activateWindow();
    QApplication::setActiveWindow(&m);
    QVERIFY(QTest::qWaitForWindowActive(&m));
}

} // namespace

class KeysTest : public QObject
{
    Q_OBJECT
private slots:
    void arrowsMoveAlongTheRows_data();
    void arrowsMoveAlongTheRows();
    void wordsPlayedFromTheKeyboard();
    void menuBarFromTheKeyboard();
    void snapPlayersKeepTheirLetters();
};

void KeysTest::arrowsMoveAlongTheRows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right in a row") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("left in a row") << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("down to the next row, not two rows") << 1 << int(Qt::Key_Down) << 4;
    QTest::newRow("up from the middle row") << 6 << int(Qt::Key_Up) << 2;
    QTest::newRow("top edge") << 1 << int(Qt::Key_Up) << -1;
    QTest::newRow("bottom edge") << 8 << int(Qt::Key_Down) << -1;
    QTest::newRow("right from a row's last stays off the next row") << 2 << int(Qt::Key_Right) << -1;
}

void KeysTest::arrowsMoveAlongTheRows()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QList<QRect> others = TenPictures;
    const QRect start = others.takeAt(from);
    const int found = arrowNeighbour(start, others, key);
    const int index = found < 0 ? -1 : found + (found >= from ? 1 : 0);
    QCOMPARE(index, to);
}

// An arrow with nothing in focus takes the first picture of the page; the
// focus moves with the arrows; Space says the word in focus as a click
// does, and a held Space says it once.
void KeysTest::wordsPlayedFromTheKeyboard()
{
    GameFixture g(7);
    MainForm &m = g.m();
    showAndActivate(m);
    g.host->Start(WordsActivity);
    QVERIFY(g.waitForInput());
    g.clearSounds();

    press(keysGoTo(m), Qt::Key_Right);
    QLabel *first = nullptr;
    for (QLabel *picture : test::rooms(m).Picture1)
        if (picture->isVisible() && (!first || std::pair(picture->y(), picture->x()) < std::pair(first->y(), first->x())))
            first = picture;
    QCOMPARE(QApplication::focusWidget(), first);
    press(keysGoTo(m), Qt::Key_Right);
    QWidget *second = QApplication::focusWidget();
    QVERIFY(second != first);
    QCOMPARE(second->y(), first->y());
    QVERIFY(second->x() > first->x());

    const std::vector<QLabel *> pictures = test::rooms(m).Picture1;
    const int index = int(std::find(pictures.begin(), pictures.end(), second) - pictures.begin());
    press(second, Qt::Key_Space, Qt::NoModifier, 5);  // held
    QCOMPARE(g.sounds(), QStringList{QStringLiteral("Pets/Pets%1.wav").arg(index)});
}

void KeysTest::menuBarFromTheKeyboard()
{
    GameFixture g(9);
    MainForm &m = g.m();
    showAndActivate(m);
    g.host->Start(WordsActivity);
    m.mnuActivity->menuAction()->setEnabled(true);  // as a loaded topic leaves it

    press(keysGoTo(m), Qt::Key_F10);
    QCOMPARE(m.menuBar()->activeAction(), m.mnuTopic);
    press(m.menuBar(), Qt::Key_Right);
    QCOMPARE(m.menuBar()->activeAction(), m.mnuActivity->menuAction());
    QTRY_VERIFY(m.mnuActivity->isVisible());
    m.mnuActivity->hide();
    press(m.menuBar(), Qt::Key_Escape);
    QCOMPARE(m.menuBar()->activeAction(), nullptr);

    QSignalSpy help(&m.events(), &WindowEvents::helpChosen);
    press(keysGoTo(m), Qt::Key_H, Qt::AltModifier);
    QCOMPARE(help.size(), 1);
    press(keysGoTo(m), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(m.mnuSettings->isVisible());
    m.mnuSettings->hide();
    // No entry starts with Q, and Players is off outside two-player games.
    press(keysGoTo(m), Qt::Key_Q, Qt::AltModifier);
    press(keysGoTo(m), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(m.menuBar()->activeAction(), nullptr);
}

// While Snap is on screen, Alt with a player's letter is that player's
// press, never a menu; other letters still open theirs.
void KeysTest::snapPlayersKeepTheirLetters()
{
    GameFixture g(9);
    MainForm &m = g.m();
    showAndActivate(m);
    g.state.Player1Name = QStringLiteral("Ana");
    g.state.Player2Name = QStringLiteral("Olga");
    g.state.Player1Key = 'A';
    g.state.Player2Key = 'O';
    g.host->Start(SnapActivity);
    QVERIFY(m.menuKey(QKeyEvent(QEvent::KeyPress, Qt::Key_H, Qt::AltModifier)) == true);
    for (Qt::Key letter : {Qt::Key_A, Qt::Key_O})
        QVERIFY(!m.menuKey(QKeyEvent(QEvent::KeyPress, letter, Qt::AltModifier)));
    QVERIFY(!m.mnuActivity->isVisible());
    QVERIFY(!m.mnuSettings->isVisible());
}

QTEST_MAIN(KeysTest)
#include "test_keys.moc"
