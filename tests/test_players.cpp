// SPDX-License-Identifier: GPL-3.0-or-later
// The players dialog of the two-player games (names, keys, colours) and the
// player colours.
#include "activities/GetNames.h"
#include "activities/PlayerColours.h"
#include "platform/ClickableLabel.h"
#include "platform/Timer.h"
#include "tests/support/GameFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace zarandel;
using test::GameFixture;

namespace {

// A main window with the players dialog, and what the dialog reports.
struct Players
{
    // Members are built in declaration order: the box needs the fixture's context and the activity
    // list, and both spies need the box, so this order must stay.
    GameFixture g{9};
    std::vector<ActivityEntry> activities = entriesOf(programActivities());
    GetNames box{g.host->context(), activities};
    QSignalSpy answered{&box, &GetNames::answered};
    QSignalSpy beeps{&box, &GetNames::beeped};

    // The activity is set before any Ask, since it decides whether the key boxes and their labels
    // are shown.
    explicit Players(int activity) { g.state.Activity = activity; }
    void open()
    {
        // The boxes are filled 20 ms after Ask, as firstOpening shows, so open advances the
        // virtual clock by exactly that much.
        box.Ask();
        g.advance(20);
    }
};

// Returns the modal widget on top, or null when it is not a message box.
QMessageBox *message()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// Types text into w key by key; keyClicks knows ASCII only.
void type(QWidget *w, const QString &text)
{
    // Characters below 128 go through keyClick; any other, such as ñ, is sent with the key code of
    // its capital and the character itself as text.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

void click(QWidget *w)
{
    // Clicks 5 pixels in from the top-left corner instead of at the centre that QTest uses by
    // default.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

// Player 1's colour, player 2's colour, and the one option of each group
// that is disabled (-1: none or more than one).
struct ColourView
{
    // A checked value of -2 means more than one option is checked, and it is kept as -2, unlike
    // the disabled values, which colours() turns back to -1.
    int checked1 = -1, checked2 = -1, disabled1 = -1, disabled2 = -1;
    // The one swatch of each group not painted in its colour; -1 for none
    // or several.
    int faded1 = -1, faded2 = -1;
};

// The swatch of colour k as painted, told from its colour: a swatch that
// cannot be chosen must look so.
bool looksFaded(QWidget *swatch, int k)
{
    // Renders the swatch and compares its centre pixel with the colour it stands for; any other
    // colour there counts as faded.
    const QImage painted = swatch->grab().toImage();
    return painted.pixelColor(painted.rect().center()) != playerColour(k);
}

int onlyFaded(const std::array<ClickableLabel *, 7> &swatches)
{
    // The value is -1 while none is found, k after the first, and -2 from the second on; with
    // swatches 2 and 5 faded it goes -1, 2, -2 and returns -1.
    int found = -1;
    for (int k = 0; k < 7; ++k) {
        if (looksFaded(swatches[std::size_t(k)], k))
            found = found == -1 ? k : -2;
    }
    return found < 0 ? -1 : found;
}

ColourView colours(const GetNames &box)
{
    ColourView v;
    // Disabled options are counted per group, so that disabled1 and disabled2 are kept only when
    // exactly one option is off.
    int off1 = 0, off2 = 0;
    for (int k = 0; k < 7; ++k) {
        if (box.Option1[k]->isChecked())
            v.checked1 = v.checked1 == -1 ? k : -2;
        if (box.Option2[k]->isChecked())
            v.checked2 = v.checked2 == -1 ? k : -2;
        if (!box.Option1[k]->isEnabled()) {
            v.disabled1 = k;
            ++off1;
        }
        if (!box.Option2[k]->isEnabled()) {
            v.disabled2 = k;
            ++off2;
        }
    }
    if (off1 != 1)
        v.disabled1 = -1;
    if (off2 != 1)
        v.disabled2 = -1;
    // Label2 holds player 1's swatches and Label3 holds player 2's, as the clicks in
    // colourExclusion show.
    v.faded1 = onlyFaded(box.Label2);
    v.faded2 = onlyFaded(box.Label3);
    return v;
}

} // namespace

class PlayersTest : public QObject
{
    Q_OBJECT
private slots:
    void firstOpening();
    void setUpFillsAndFocuses_data();
    void setUpFillsAndFocuses();
    void setUpRefillsKeysWithoutFalseRefusal();
    void nameCapitals_data();
    void nameCapitals();
    void keyBox_data();
    void keyBox();
    void duplicateKeyRefused_data();
    void duplicateKeyRefused();
    void colourExclusion();
    void okEnabling_data();
    void okEnabling();
    void enterInMemory();
    void enterInSnap();
    void okAndCancel_data();
    void okAndCancel();
    void playerColours_data();
    void playerColours();
};

void PlayersTest::firstOpening()
{
    Players p(Memory2Activity);
    // Sounds are cleared before Ask so that only what the set-up plays is counted.
    p.g.clearSounds();
    p.box.Ask();
    QVERIFY(p.box.isVisible());
    // The dialog opens at once and modal, before its 20 ms set-up has run.
    QCOMPARE(QApplication::activeModalWidget(), &p.box);
    // Centred over the main window, give or take the window frame.
    const QPoint offCentre = p.box.frameGeometry().center() - p.g.m().frameGeometry().center();
    QVERIFY2(qAbs(offCentre.x()) <= 4 && qAbs(offCentre.y()) <= 4, qPrintable(QString("off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
    // At 19 ms nothing has played; at 20 ms the set-up has run, its timer is off and FG003.wav is
    // heard, which happens only when player 1 has no name (see setUpFillsAndFocuses).
    p.g.advance(19);
    QVERIFY(p.g.sounds().isEmpty());  // filled only by the set-up
    p.g.advance(1);
    QVERIFY(!p.box.Timer1->isEnabled());
    QCOMPARE(p.g.sounds(), QStringList{QStringLiteral("FG003.wav")});
    // Red for player 1, blue for player 2, each barred from the other's.
    const ColourView v = colours(p.box);
    QCOMPARE(v.checked1, 0);
    QCOMPARE(v.checked2, 1);
    QCOMPARE(v.disabled1, 1);
    QCOMPARE(v.disabled2, 0);
    QCOMPARE(p.box.focusWidget(), p.box.TextBox[0]);
    // OK starts disabled with no names, and Memory hides the third box, player 1's key.
    QVERIFY(!p.box.Command1->isEnabled());
    QVERIFY(!p.box.TextBox[2]->isVisible());
    // Escape and the window's close leave it open.
    QTest::keyClick(&p.box, Qt::Key_Escape);
    // close() returns false: the dialog refuses to close, and no answer is sent.
    QVERIFY(!p.box.close());
    QVERIFY(p.box.isVisible());
    QCOMPARE(p.answered.count(), 0);
}

void PlayersTest::setUpFillsAndFocuses_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<QString>("name1");
    QTest::addColumn<int>("key1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<int>("key2");
    QTest::addColumn<int>("focus");
    QTest::addColumn<bool>("ok");
    const int memory = Memory2Activity;
    const int snap = SnapActivity;
    // Focus is the index of the box the set-up selects: boxes 0 and 1 hold the names and boxes 2
    // and 3 the keys. In Snap key 1 is asked before name 2, so the order is name 1, key 1, name 2,
    // key 2. The codes 65 and 76 are 'A' and 'L'.
    QTest::newRow("player 1 unnamed") << memory << QString() << 0 << QStringLiteral("Luis") << 0 << 0 << false;
    QTest::newRow("Memory: name 2 missing") << memory << QStringLiteral("Ana") << 0 << QString() << 0 << 1 << false;
    QTest::newRow("Memory: both named") << memory << QStringLiteral("Ana") << 0 << QStringLiteral("Luis") << 0 << 0
                                        << true;
    QTest::newRow("Snap: key 1 missing") << snap << QStringLiteral("Ana") << 0 << QString() << 0 << 2 << false;
    QTest::newRow("Snap: name 2 missing") << snap << QStringLiteral("Ana") << 65 << QString() << 0 << 1 << false;
    QTest::newRow("Snap: key 2 missing") << snap << QStringLiteral("Ana") << 65 << QStringLiteral("Luis") << 0 << 3
                                         << false;
    QTest::newRow("Snap: all there") << snap << QStringLiteral("Ana") << 65 << QStringLiteral("Luis") << 76 << 0
                                     << true;
}

void PlayersTest::setUpFillsAndFocuses()
{
    QFETCH(int, activity);
    QFETCH(QString, name1);
    QFETCH(int, key1);
    QFETCH(QString, name2);
    QFETCH(int, key2);
    QFETCH(int, focus);
    QFETCH(bool, ok);
    Players p(activity);
    SharedState &s = p.g.state;
    s.Player1Name = name1;
    s.Player2Name = name2;
    s.Player1Key = key1;
    s.Player2Key = key2;
    // Colours 4 and 6 differ from the 0 and 1 of a first opening, so the checks below show that
    // the set-up took them from the state.
    s.Player1Colour = 4;
    s.Player2Colour = 6;
    p.g.clearSounds();
    p.open();

    QCOMPARE(p.box.TextBox[0]->text(), name1);
    QCOMPARE(p.box.TextBox[1]->text(), name2);
    // A key box shows the key code as one character; a code of 0 leaves the box empty.
    QCOMPARE(p.box.TextBox[2]->text(), key1 ? QString(QChar(key1)) : QString());
    QCOMPARE(p.box.TextBox[3]->text(), key2 ? QString(QChar(key2)) : QString());
    // Filled as if typed: the working values follow the boxes.
    QCOMPARE(p.box.name(1), name1);
    QCOMPARE(p.box.name(2), name2);
    QCOMPARE(p.box.key(1), key1);
    QCOMPARE(p.box.key(2), key2);
    QCOMPARE(p.box.Command1->isEnabled(), ok);
    QCOMPARE(p.box.TextBox[3]->isVisible(), activity == SnapActivity);
    QCOMPARE(p.box.Label4->isVisible(), activity == SnapActivity);
    QCOMPARE(p.box.focusWidget(), p.box.TextBox[std::size_t(focus)]);
    // FG003.wav plays only when player 1 has no name.
    QCOMPARE(p.g.sounds().contains(QStringLiteral("FG003.wav")), name1.isEmpty());
    const ColourView v = colours(p.box);
    QCOMPARE(v.checked1, 4);
    QCOMPARE(v.checked2, 6);
    QCOMPARE(v.disabled1, 6);
    QCOMPARE(v.disabled2, 4);
    QCOMPARE(p.beeps.count(), 0);
}

// Cancel after the first opening leaves 'A' and 'L' in the key boxes. The second opening writes
// 'L' into box 1 while box 2 still shows 'L', and this must not be taken for a duplicate key: no
// beep, and no message box over the dialog.
void PlayersTest::setUpRefillsKeysWithoutFalseRefusal()
{
    Players p(SnapActivity);
    SharedState &s = p.g.state;
    s.Player1Name = QStringLiteral("Ana");
    s.Player2Name = QStringLiteral("Luis");
    s.Player1Key = 'A';
    s.Player2Key = 'L';
    p.open();
    // Command2 is Cancel, as okAndCancel shows.
    QTest::mouseClick(p.box.Command2, Qt::LeftButton);

    // The players swap keys: key 1 takes what box 2 still shows.
    s.Player1Key = 'L';
    s.Player2Key = 'A';
    p.open();
    QCOMPARE(p.beeps.count(), 0);
    QCOMPARE(QApplication::activeModalWidget(), &p.box);
    QCOMPARE(p.box.TextBox[2]->text(), QStringLiteral("L"));
    QCOMPARE(p.box.TextBox[3]->text(), QStringLiteral("A"));
    QCOMPARE(p.box.key(1), int('L'));
    QCOMPARE(p.box.key(2), int('A'));
    QVERIFY(p.box.Command1->isEnabled());
}

void PlayersTest::nameCapitals_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QString>("existing");  // in the box, all selected
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Expected values: a capital follows only the start and each blank, so 'ana-luz' keeps its
    // small l; capitals that are typed stay; 30 letters typed leave 25.
    QTest::newRow("every word") << 1 << QString() << QStringLiteral("ana maría") << QStringLiteral("Ana María");
    QTest::newRow("single letters") << 2 << QString() << QStringLiteral("x y") << QStringLiteral("X Y");
    QTest::newRow("only after a blank") << 1 << QString() << QStringLiteral("ana-luz 2b") << QStringLiteral("Ana-luz 2b");
    QTest::newRow("capitals as typed") << 2 << QString() << QStringLiteral("mcDonald") << QStringLiteral("McDonald");
    QTest::newRow("at most 25") << 1 << QString() << QStringLiteral("abcdefghijklmnopqrstuvwxyzabcd")
                                << QStringLiteral("Abcdefghijklmnopqrstuvwxy");
    QTest::newRow("typed over a selection") << 1 << QStringLiteral("Luis") << QStringLiteral("eva")
                                            << QStringLiteral("Eva");
}

void PlayersTest::nameCapitals()
{
    QFETCH(int, player);
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    Players p(Memory2Activity);
    p.open();
    QLineEdit *box = p.box.TextBox[std::size_t(player - 1)];
    // Selecting everything first makes the first typed key replace the old name, as in the last
    // row.
    box->setText(existing);
    box->selectAll();
    type(box, typed);
    QCOMPARE(box->text(), expected);
    QCOMPARE(p.box.name(player), expected);
    QCOMPARE(p.beeps.count(), 0);
}

void PlayersTest::keyBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");
    // In a key box a second letter is dropped without a beep, while a digit or a blank beeps. The
    // backspace character goes through keyClick as the Backspace key, emptying the box so that k
    // can take its place. ñ is not A to Z and beeps.
    QTest::newRow("lower case") << QStringLiteral("l") << QStringLiteral("L") << 0;
    QTest::newRow("capital") << QStringLiteral("L") << QStringLiteral("L") << 0;
    QTest::newRow("one character") << QStringLiteral("lm") << QStringLiteral("L") << 0;
    QTest::newRow("backspace") << QStringLiteral("m\bk") << QStringLiteral("K") << 0;
    QTest::newRow("digit") << QStringLiteral("m7") << QStringLiteral("M") << 1;
    QTest::newRow("blank") << QStringLiteral("m ") << QStringLiteral("M") << 1;
    QTest::newRow("digit, empty box") << QStringLiteral("7") << QString() << 1;
    QTest::newRow("not A to Z") << QStringLiteral("ñ") << QString() << 1;
}

void PlayersTest::keyBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, beeps);
    Players p(SnapActivity);
    p.open();
    type(p.box.TextBox[2], typed);
    QCOMPARE(p.box.TextBox[2]->text(), expected);
    // The working key is the Unicode code of the capital shown, or 0 for an empty box.
    QCOMPARE(p.box.key(1), expected.isEmpty() ? 0 : int(expected[0].unicode()));
    QCOMPARE(p.beeps.count(), beeps);
}

void PlayersTest::duplicateKeyRefused_data()
{
    QTest::addColumn<int>("player");         // who chooses L
    QTest::addColumn<QString>("savedName");  // the other's name in the shared state
    QTest::addColumn<QString>("typedName");  // the other's name typed in the dialog
    QTest::addColumn<QString>("text");
    // The message names the other player. The saved name comes before the typed one, and a typed
    // name appears capitalised ('eva' becomes 'Eva'). 'The other player' is used when neither name
    // exists.
    QTest::newRow("saved name") << 1 << QStringLiteral("Luis") << QString() << QStringLiteral("Luis chose that key.");
    QTest::newRow("no name anywhere") << 1 << QString() << QString()
                                      << QStringLiteral("The other player chose that key.");
    QTest::newRow("typed name") << 1 << QString() << QStringLiteral("eva") << QStringLiteral("Eva chose that key.");
    QTest::newRow("saved before typed") << 1 << QStringLiteral("Luis") << QStringLiteral("eva")
                                        << QStringLiteral("Luis chose that key.");
    QTest::newRow("player 2 choosing") << 2 << QStringLiteral("Ana") << QString() << QStringLiteral("Ana chose that key.");
}

void PlayersTest::duplicateKeyRefused()
{
    QFETCH(int, player);
    QFETCH(QString, savedName);
    QFETCH(QString, typedName);
    QFETCH(QString, text);
    Players p(SnapActivity);
    // other is 2 for player 1 and 1 for player 2.
    const int other = 3 - player;
    (other == 1 ? p.g.state.Player1Name : p.g.state.Player2Name) = savedName;
    (other == 1 ? p.g.state.Player1Key : p.g.state.Player2Key) = 'L';
    p.open();
    if (!typedName.isEmpty()) {
        // The set-up filled the box from the state, so it is cleared before the typed name goes
        // in.
        p.box.TextBox[std::size_t(other - 1)]->clear();
        type(p.box.TextBox[std::size_t(other - 1)], typedName);
    }
    QCOMPARE(p.beeps.count(), 0);

    // The key boxes follow the name boxes: player 1's key is box 2 and player 2's is box 3.
    QLineEdit *own = p.box.TextBox[std::size_t(player + 1)];
    type(own, QStringLiteral("l"));
    // Typing the taken letter beeps once and shows a one-button message titled Zarandel. It also
    // leaves the box empty, the key at 0 and OK off.
    QCOMPARE(p.beeps.count(), 1);
    QMessageBox *shown = message();
    QVERIFY(shown);
    QCOMPARE(shown->text(), text);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Zarandel"));
    QCOMPARE(shown->buttons().size(), 1);
    QCOMPARE(own->text(), QString());
    QCOMPARE(p.box.key(player), 0);
    QCOMPARE(p.box.key(other), int('L'));
    QVERIFY(!p.box.Command1->isEnabled());

    // After OK is clicked the dialog is modal again, and a free letter is accepted without another
    // beep.
    shown->button(QMessageBox::Ok)->click();
    QCOMPARE(QApplication::activeModalWidget(), &p.box);
    type(own, QStringLiteral("m"));  // another key is taken
    QCOMPARE(own->text(), QStringLiteral("M"));
    QCOMPARE(p.box.key(player), int('M'));
    QCOMPARE(p.beeps.count(), 1);
}

void PlayersTest::colourExclusion()
{
    Players p(Memory2Activity);
    p.open();  // red and blue
    GetNames &b = p.box;

    // Starting from red and blue, player 2 moves to green, which frees blue for player 1.
    click(b.Label3[5]);  // player 2 takes green by its swatch
    QCOMPARE(b.colour(2), 5);
    QVERIFY(b.Option2[5]->isChecked());
    click(b.Option1[1]);  // player 1 takes blue, freed by player 2
    QCOMPARE(b.colour(1), 1);
    ColourView v = colours(b);
    QCOMPARE(v.checked1, 1);
    QCOMPARE(v.disabled2, 1);  // blue barred for player 2, red free again
    QCOMPARE(v.disabled1, 5);
    // Player 2's colour cannot be taken, by its swatch or its option.
    click(b.Label2[5]);
    click(b.Option1[5]);
    QCOMPARE(b.colour(1), 1);
    QCOMPARE(colours(b).checked1, 1);

    // Whatever is clicked, the two never share a colour and each group bars
    // exactly the other player's.
    for (int n = 0; n < 60; ++n) {
        // k = (5n + n/7) mod 7 walks every colour in a mixed order: n = 0, 1, 7 and 8 give 0, 5, 1
        // and 6. Meanwhile n mod 4 picks which kind of widget is clicked.
        const int k = (n * 5 + n / 7) % 7;
        QWidget *target = nullptr;
        switch (n % 4) {
        case 0: target = b.Option1[k]; break;
        case 1: target = b.Label3[k]; break;
        case 2: target = b.Label2[k]; break;
        default: target = b.Option2[k]; break;
        }
        click(target);
        v = colours(b);
        // After every click, the checked, disabled and faded options must all agree with the two
        // chosen colours.
        QVERIFY(b.colour(1) != b.colour(2));
        QCOMPARE(v.checked1, b.colour(1));
        QCOMPARE(v.checked2, b.colour(2));
        QCOMPARE(v.disabled1, b.colour(2));
        QCOMPARE(v.disabled2, b.colour(1));
        QCOMPARE(v.faded1, b.colour(2));
        QCOMPARE(v.faded2, b.colour(1));
    }
}

void PlayersTest::okEnabling_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<QString>("key1");
    QTest::addColumn<QString>("key2");
    QTest::addColumn<bool>("enabled");
    const int memory = Memory2Activity;
    const int snap = SnapActivity;
    // Memory needs both names; Snap needs both names and both keys.
    QTest::newRow("Memory: both names") << memory << "ana" << "luis" << "" << "" << true;
    QTest::newRow("Memory: one name") << memory << "ana" << "" << "" << "" << false;
    QTest::newRow("Memory: other name") << memory << "" << "luis" << "" << "" << false;
    QTest::newRow("Snap: names only") << snap << "ana" << "luis" << "" << "" << false;
    QTest::newRow("Snap: one key") << snap << "ana" << "luis" << "a" << "" << false;
    QTest::newRow("Snap: all") << snap << "ana" << "luis" << "a" << "b" << true;
    QTest::newRow("Snap: keys, one name") << snap << "" << "luis" << "a" << "b" << false;
}

void PlayersTest::okEnabling()
{
    QFETCH(int, activity);
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QFETCH(QString, key1);
    QFETCH(QString, key2);
    QFETCH(bool, enabled);
    Players p(activity);
    p.open();
    // Label1 and Label4 are shown only in Snap.
    for (QLabel *l : {p.box.Label1, p.box.Label4})
        QCOMPARE(l->isVisible(), activity == SnapActivity);
    const std::array<QString, 4> typed{name1, name2, key1, key2};
    for (std::size_t i = 0; i < 4; ++i) {
        // Name boxes 0 and 1 are always shown; key boxes 2 and 3 are shown only in Snap.
        QCOMPARE(p.box.TextBox[i]->isVisible(), i < 2 || activity == SnapActivity);
        type(p.box.TextBox[i], typed[i]);
    }
    QCOMPARE(p.box.Command1->isEnabled(), enabled);
    if (enabled) {
        // Emptying the last box that OK needs turns OK off again: key 2 in Snap, name 2 in Memory.
        p.box.TextBox[activity == SnapActivity ? 3 : 1]->clear();
        QVERIFY(!p.box.Command1->isEnabled());
    }
}

void PlayersTest::enterInMemory()
{
    Players p(Memory2Activity);
    p.open();
    GetNames &b = p.box;
    // Return while OK is not possible moves the focus to the empty name 1 instead of answering.
    QTest::keyClick(b.TextBox[1], Qt::Key_Return);  // OK not yet possible
    QCOMPARE(b.focusWidget(), b.TextBox[0]);
    type(b.TextBox[0], QStringLiteral("ana"));
    QTest::keyClick(b.TextBox[0], Qt::Key_Enter);
    QCOMPARE(b.focusWidget(), b.TextBox[1]);
    type(b.TextBox[1], QStringLiteral("luis"));
    QCOMPARE(p.answered.count(), 0);
    // Once both names are typed, Return answers true and the dialog hides; the state takes the
    // capitalised names.
    QTest::keyClick(b.TextBox[1], Qt::Key_Return);
    QCOMPARE(p.answered.count(), 1);
    QCOMPARE(p.answered.at(0).at(0).toBool(), true);
    QVERIFY(!b.isVisible());
    QCOMPARE(p.g.state.Player1Name, QStringLiteral("Ana"));
    QCOMPARE(p.g.state.Player2Name, QStringLiteral("Luis"));
    QCOMPARE(b.TextBox[0]->text(), QStringLiteral("Ana"));  // Enter was not typed
}

void PlayersTest::enterInSnap()
{
    Players p(SnapActivity);
    p.open();
    GetNames &b = p.box;
    type(b.TextBox[0], QStringLiteral("ana"));
    // In Snap, Return after name 1 goes to key 1, which is box 2.
    QTest::keyClick(b.TextBox[0], Qt::Key_Return);
    QCOMPARE(b.focusWidget(), b.TextBox[2]);
    type(b.TextBox[2], QStringLiteral("a"));
    QTest::keyClick(b.TextBox[2], Qt::Key_Return);  // name 2 still empty
    QCOMPARE(b.focusWidget(), b.TextBox[1]);
    // Return in the empty name 2 goes on to key 2 rather than staying.
    QTest::keyClick(b.TextBox[1], Qt::Key_Return);
    QCOMPARE(b.focusWidget(), b.TextBox[3]);
    QTest::keyClick(b.TextBox[3], Qt::Key_Return);  // OK not yet possible
    // That Return beeps once, and the dialog stays open.
    QCOMPARE(p.beeps.count(), 1);
    QVERIFY(b.isVisible());
    type(b.TextBox[1], QStringLiteral("luis"));
    // Return in key 1 now skips the filled name 2 and lands on key 2.
    QTest::keyClick(b.TextBox[2], Qt::Key_Return);  // name 2 holds text
    QCOMPARE(b.focusWidget(), b.TextBox[3]);
    type(b.TextBox[3], QStringLiteral("b"));
    QTest::keyClick(b.TextBox[3], Qt::Key_Enter);
    QCOMPARE(p.answered.count(), 1);
    QCOMPARE(p.answered.at(0).at(0).toBool(), true);
    QCOMPARE(p.g.state.Player1Key, int('A'));
    QCOMPARE(p.g.state.Player2Key, int('B'));
    // Enter with every box filled answers true, with no further beep.
    QCOMPARE(p.beeps.count(), 1);
}

void PlayersTest::okAndCancel_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void PlayersTest::okAndCancel()
{
    QFETCH(bool, ok);
    Players p(SnapActivity);
    SharedState &s = p.g.state;
    s.Player1Name = QStringLiteral("Ana");
    s.Player2Name = QStringLiteral("Luis");
    s.Player1Key = 'A';
    s.Player2Key = 'L';
    s.Player1Colour = 2;
    s.Player2Colour = 3;
    // Taken before the dialog opens, to be compared after it closes.
    const QByteArray settingsBefore = p.g.f.settingsText();
    p.open();
    GetNames &b = p.box;

    b.TextBox[0]->clear();
    type(b.TextBox[0], QStringLiteral("eva"));
    b.TextBox[3]->clear();
    type(b.TextBox[3], QStringLiteral("m"));
    // A key box keeps only its first letter, so A is erased before e is typed.
    QTest::keyClick(b.TextBox[2], Qt::Key_Backspace);
    type(b.TextBox[2], QStringLiteral("e"));
    // Player 1 takes cyan by its option and player 2 takes red by its swatch; both colours are
    // free.
    click(b.Option1[4]);
    click(b.Label3[0]);
    QTest::mouseClick(ok ? b.Command1 : b.Command2, Qt::LeftButton);

    QVERIFY(!b.isVisible());
    QCOMPARE(p.answered.count(), 1);
    QCOMPARE(p.answered.at(0).at(0).toBool(), ok);
    // OK copies every change into the state; Cancel leaves the values that were set before
    // opening.
    QCOMPARE(s.Player1Name, ok ? QStringLiteral("Eva") : QStringLiteral("Ana"));
    QCOMPARE(s.Player2Name, QStringLiteral("Luis"));
    QCOMPARE(s.Player1Key, ok ? int('E') : int('A'));
    QCOMPARE(s.Player2Key, ok ? int('M') : int('L'));
    QCOMPARE(s.Player1Colour, ok ? 4 : 2);
    QCOMPARE(s.Player2Colour, ok ? 0 : 3);
    QCOMPARE(p.g.f.settingsText(), settingsBefore);  // in memory only

    // What was typed stays until the next opening fills the boxes afresh.
    QCOMPARE(b.TextBox[0]->text(), QStringLiteral("Eva"));
    p.open();
    QCOMPARE(b.TextBox[0]->text(), s.Player1Name);
    QCOMPARE(b.TextBox[2]->text(), QString(QChar(s.Player1Key)));
    QCOMPARE(colours(b).checked2, s.Player2Colour);
}

void PlayersTest::playerColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("ground");
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // Indices 0 to 6 name the seven colours; the caption ground is white for the first three and
    // black for the rest.
    QTest::newRow("red") << 0 << QColor(255, 0, 0) << white;
    QTest::newRow("blue") << 1 << QColor(0, 0, 255) << white;
    QTest::newRow("magenta") << 2 << QColor(255, 0, 255) << white;
    QTest::newRow("yellow") << 3 << QColor(255, 255, 0) << black;
    QTest::newRow("cyan") << 4 << QColor(0, 255, 255) << black;
    QTest::newRow("green") << 5 << QColor(0, 192, 0) << black;
    QTest::newRow("orange") << 6 << QColor(255, 128, 0) << black;
    // Outside 0 to 6, both functions give an invalid QColor.
    QTest::newRow("-1") << -1 << QColor() << QColor();
    QTest::newRow("7") << 7 << QColor() << QColor();
}

void PlayersTest::playerColours()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    QFETCH(QColor, ground);
    QCOMPARE(playerColour(index), colour);
    QCOMPARE(captionGroundFor(index), ground);
    SharedState s;
    // A marker colour outside the palette shows that an index out of range leaves PlayerColour as
    // it was.
    const QColor before(1, 2, 3);
    s.PlayerColour = before;
    SetPlayerColour(s, index);
    QCOMPARE(s.PlayerColour, colour.isValid() ? colour : before);
}

QTEST_MAIN(PlayersTest)
#include "test_players.moc"
