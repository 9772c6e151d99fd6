// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzle: the jigsaw shapes, the starting pieces, the reveal and its
// timing, the re-cover of a wrong picture, a whole game, and the options
// dialog with a damaged piece count.
#include "activities/Again.h"
#include "activities/JigsawBox.h"
#include "activities/JigsawPieces.h"
#include "activities/Puzzle.h"
#include "activities/Quiz.h"
#include "platform/Timer.h"
#include "rules/TopicNames.h"
#include "tests/support/GameFixture.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <set>

using namespace zarandel;
using test::GameFixture;

namespace {

// Which pieces of box b are in place, as a 12-character string of 0 and 1.
QString uncovered(Puzzle &p, int b)
{
    // Reads each of box b's twelve pieces in turn; they sit at indexes 12*b to 12*b+11 of Cover
    // and Piece, so the fourth piece of box 2 is index 27.
    QString out;
    for (int k = 0; k < 12; ++k) {
        // A hidden cover counts as a piece in place. The check below requires the outline to show
        // exactly when the cover is hidden; any mismatch returns the marker string, which no
        // expected pattern matches.
        const bool in = p.Cover[12 * b + k]->isHidden();
        // An uncovered piece shows its outline, a covered one its cover.
        if (in == p.Piece[12 * b + k]->isHidden())
            return QStringLiteral("inconsistent");
        // Character k is piece k, so "110000000000" means only pieces 0 and 1 are in place.
        out += in ? u'1' : u'0';
    }
    return out;
}

} // namespace

// Each slot drives the Puzzle through GameFixture: time passes only through g.advance or
// g.runUntil, random draws come from values queued with g.f.random.push, and g.sounds holds the
// names of the sounds played.
class PuzzleTest : public QObject
{
    Q_OBJECT
private slots:
    void piecesFitTheirRectanglesAndTile();
    void startingPieces_data();
    void startingPieces();
    void cellsAreRandomEvenWithShuffleOff();
    void revealInOrderThenJudge();
    void wrongPictureIsCoveredAsBefore_data();
    void wrongPictureIsCoveredAsBefore();
    void wholeGameAndAgain();
    void praiseRuleCarriesFromQuizToPuzzle();
    void optionsDialog_data();
    void optionsDialog();
    void optionsDialogShowsCurrentCount_data();
    void optionsDialogShowsCurrentCount();
};

// First checks each of the twelve shapes against its rectangle, allowing 1 unit outward and 2
// units inward. Then it checks that the shapes tile the picture by counting how many of them hold
// each sampled point.
void PuzzleTest::piecesFitTheirRectanglesAndTile()
{
    for (int k = 0; k < 12; ++k) {
        const QRectF shape = jigsawPieceShape(k).boundingRect();
        const QRectF rect = jigsawPieceRect(k);
        // Inside its rectangle, and reaching every edge of it: the tabs are
        // as deep as the rectangles overlap.
        QVERIFY2(rect.adjusted(-1, -1, 1, 1).contains(shape),
                 qPrintable(QString("piece %1 leaves its rectangle").arg(k)));
        // Every side of the rectangle must be reached to within 2 units, so tabs fill the overlap
        // between neighbouring rectangles.
        QVERIFY2(shape.adjusted(-2, -2, 2, 2).contains(rect),
                 qPrintable(QString("piece %1 falls short of its rectangle").arg(k)));
    }
    // Every point of the picture lies in exactly one piece.
    int gaps = 0;
    int overlaps = 0;
    // Samples a grid 17 units apart starting at (2.7, 3.3): x = 2.7, 19.7, 36.7 and so on, up to
    // the picture's width and height.
    for (qreal y = 3.3; y < JigsawPictureHeight; y += 17) {
        for (qreal x = 2.7; x < JigsawPictureWidth; x += 17) {
            int in = 0;
            for (int k = 0; k < 12; ++k)
                in += jigsawPieceShape(k).contains(QPointF(x, y)) ? 1 : 0;
            // A point in no shape is a gap and a point in two or more is an overlap; both counts
            // must end at zero.
            gaps += in == 0;
            overlaps += in > 1;
        }
    }
    QCOMPARE(gaps, 0);
    QCOMPARE(overlaps, 0);
}

// Expected is piecesShown held to the range 0..6, whatever the item count: 40 and 11 give 6, and 0
// and -4 give 0.
void PuzzleTest::startingPieces_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("piecesShown");
    QTest::addColumn<int>("expected");
    QTest::newRow("7 items, 1") << 7 << 1 << 1;
    QTest::newRow("9 items, 6") << 9 << 6 << 6;
    QTest::newRow("10 items, 5") << 10 << 5 << 5;
    QTest::newRow("12 items, 6") << 12 << 6 << 6;
    // A damaged settings file: never more than six, never below none.
    QTest::newRow("12 items, 40") << 12 << 40 << 6;
    QTest::newRow("7 items, 11") << 7 << 11 << 6;
    QTest::newRow("9 items, 0") << 9 << 0 << 0;
    QTest::newRow("9 items, -4") << 9 << -4 << 0;
}

void PuzzleTest::startingPieces()
{
    QFETCH(int, items);
    QFETCH(int, piecesShown);
    QFETCH(int, expected);
    GameFixture g(items);
    g.state.PiecesShown = piecesShown;
    Puzzle &p = g.host->puzzle();
    // Five starts, so the random choice of starting pieces is checked more than once.
    for (int round = 0; round < 5; ++round) {
        g.host->Start(PuzzleActivity);
        for (int b = 0; b < 12; ++b) {
            // Only the first `items` picture boxes are visible; the rest are skipped.
            QCOMPARE(test::rooms(g.m()).PictureBox[b]->isVisible(), b < items);
            if (b >= items)
                continue;
            const QString in = uncovered(p, b);
            QCOMPARE(in.count(u'1'), expected);
            // Pieces 5 and 6 are never among the starting pieces. With more than nine items,
            // pieces 3, 7 and 11 are also kept covered.
            QCOMPARE(in[5], u'0');
            QCOMPARE(in[6], u'0');
            if (items > 9)
                QVERIFY(in[3] == u'0' && in[7] == u'0' && in[11] == u'0');
        }
    }
}

void PuzzleTest::cellsAreRandomEvenWithShuffleOff()
{
    GameFixture g(7);
    g.state.ShuffleOn = false;
    // Cells drawn for boxes 0..6: 6, 5, 4, ... (a repeat is drawn again).
    for (double v : {6.5, 6.5, 5.5, 4.5, 3.5, 2.5, 1.5, 0.5})
        g.f.random.push(v / 7);
    // Eight values are queued for seven boxes because the second 6.5 repeats cell 6. Box i must
    // end in cell 6 - i, so the repeat has to be discarded even with ShuffleOn false.
    g.host->Start(PuzzleActivity);
    MainForm &m = g.m();
    // Starting the Puzzle shows Background_2, hides BackGround_1 and checks the Puzzle menu entry.
    QVERIFY(test::rooms(m).Background_2->isVisible());
    QVERIFY(!test::rooms(m).BackGround_1->isVisible());
    QVERIFY(m.activityEntry(PuzzleActivity)->isChecked());
    for (int i = 0; i < 7; ++i) {
        // Box i must be given cell 6 - i in GridOrder and also be moved to that cell's left and
        // top, converted through px.
        QCOMPARE(g.host->context().grid.GridOrder[i], 6 - i);
        const int cell = 6 - i;
        QCOMPARE(test::rooms(m).PictureBox[i]->pos(), QPoint(px(g.host->context().grid.CellLeft[cell]), px(g.host->context().grid.CellTop[cell])));
    }
}

// A right click closes input, then uncovers one piece every 75 ms in index order, keeping pieces
// already in place. Twelve ticks take 900 ms in silence. Only the thirteenth tick, at 975 ms,
// stops TimerJigsaw, plays a praise starting gen10, marks the box solved and moves to question 1.
void PuzzleTest::revealInOrderThenJudge()
{
    GameFixture g(7);
    g.state.PiecesShown = 3;
    Puzzle &p = g.host->puzzle();
    g.host->Start(PuzzleActivity);
    const int b = g.asked();
    QVERIFY(g.waitForInput());
    const QString before = uncovered(p, b);
    g.clearSounds();
    emit test::rooms(g.m()).pictureBoxClicked(b);
    QVERIFY(!g.state.InputReady);
    // After step s, pieces 0 to s-1 are uncovered and the rest match `before`; after step 3 that
    // is "111" followed by before's last nine characters.
    for (int step = 1; step <= 12; ++step) {
        g.advance(75);
        QString expected = before;
        for (int k = 0; k < step; ++k)
            expected[k] = u'1';
        QCOMPARE(uncovered(p, b), expected);
        QVERIFY(g.sounds().isEmpty());
        // Clicks during the reveal do nothing.
        emit test::rooms(g.m()).pictureBoxClicked((b + 1) % 7);
    }
    // 74 ms more leaves the thirteenth tick one millisecond away, and nothing may have sounded
    // yet.
    g.advance(74);
    QVERIFY(g.sounds().isEmpty());
    g.advance(1);  // the thirteenth tick, 975 ms after the click
    QVERIFY(!g.m().timers().TimerJigsaw->isEnabled());
    QVERIFY(g.sounds().value(0).startsWith("gen10"));
    QVERIFY(p.PuzzleSolved[b]);
    QCOMPARE(g.questions().QuestionNumber, 1);
}

// nameSeries and promptSeries choose the recording series that itemRecording reads: 2 and 4 for
// "Pets", 1 and 3 for the article-free "Days".
void PuzzleTest::wrongPictureIsCoveredAsBefore_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QChar>("nameSeries");
    QTest::addColumn<QChar>("promptSeries");
    QTest::newRow("with articles") << "Pets" << QChar('2') << QChar('4');
    QTest::newRow("article-free") << "Days" << QChar('1') << QChar('3');
}

// A wrong picture is uncovered in full by 975 ms and its name plays 100 ms later. Clicks are
// ignored while the name plays. 1297 ms after the name the covers return exactly as before, the
// prompt replays, and the box is not marked solved.
void PuzzleTest::wrongPictureIsCoveredAsBefore()
{
    QFETCH(QString, topic);
    QFETCH(QChar, nameSeries);
    QFETCH(QChar, promptSeries);
    GameFixture g(7, topic);
    Puzzle &p = g.host->puzzle();
    g.host->Start(PuzzleActivity);
    g.advance(750);
    const int asked = g.asked();
    // The recording path is compared with forward slashes, since g.sounds records names that way.
    const QString prompt = itemRecording(topic, promptSeries, asked).replace('\\', '/');
    QCOMPARE(g.sounds(), QStringList{prompt});
    QCOMPARE(g.m().stage().Label->text(), QString(" Encuentra el w%1. ").arg(asked));
    QVERIFY(g.waitForInput());

    // With seven boxes, (asked + 3) % 7 can never equal asked.
    const int wrong = (asked + 3) % 7;
    const QString before = uncovered(p, wrong);
    g.clearSounds();
    emit test::rooms(g.m()).pictureBoxClicked(wrong);
    g.advance(975);
    QCOMPARE(uncovered(p, wrong), QString("111111111111"));
    QVERIFY(g.sounds().isEmpty());
    g.advance(100);
    QCOMPARE(g.sounds(), QStringList{itemRecording(topic, nameSeries, wrong).replace('\\', '/')});
    // Clicks while the name is heard are ignored, even on another picture.
    emit test::rooms(g.m()).pictureBoxClicked(asked);
    QVERIFY(!g.m().timers().TimerJigsaw->isEnabled());
    // At 1296 ms after the name the picture is still fully shown; the covers return one
    // millisecond later.
    g.advance(1296);
    QCOMPARE(uncovered(p, wrong), QString("111111111111"));
    g.advance(1);  // 44100 / 34 after the name
    QCOMPARE(uncovered(p, wrong), before);
    QCOMPARE(g.sounds().last(), prompt);
    QVERIFY(!p.PuzzleSolved[wrong]);
}

// Nine right answers finish the game, and the continue box appears 3000 ms after the last. "Sí"
// starts a fresh Puzzle after 1020 ms; after a second full game, "No" returns to Words and swaps
// the backgrounds back.
void PuzzleTest::wholeGameAndAgain()
{
    GameFixture g(9);
    Puzzle &p = g.host->puzzle();
    MainForm &m = g.m();
    g.host->Start(PuzzleActivity);
    std::set<int> found;
    for (int q = 0; q < 9; ++q) {
        QVERIFY(g.waitForInput());
        // A picture already found can no longer be chosen.
        if (!found.empty()) {
            // Clicking a solved box must leave input open and must not start TimerJigsaw.
            emit test::rooms(m).pictureBoxClicked(*found.begin());
            QVERIFY(g.state.InputReady);
            QVERIFY(!m.timers().TimerJigsaw->isEnabled());
        }
        const int b = g.asked();
        g.clearSounds();
        emit test::rooms(m).pictureBoxClicked(b);
        g.advance(975);
        found.insert(b);
        for (int f : found)
            QCOMPARE(uncovered(p, f), QString("111111111111"));
        // Only the first eight answers are praised; the ninth plays gen110.wav, checked after the
        // loop.
        if (q < 8)
            QVERIFY(g.sounds().value(0).startsWith("gen10"));
    }
    QCOMPARE(g.sounds(), QStringList{"gen110.wav"});
    ContinueBox &box = g.host->again().box();
    g.advance(3000);
    QVERIFY(box.isVisible());

    // "Sí": a new game with new cells, covers and order.
    QTest::mouseClick(box.CommandYes, Qt::LeftButton);
    g.advance(1020);
    QCOMPARE(g.state.Activity, int(PuzzleActivity));
    QCOMPARE(g.questions().QuestionNumber, 0);
    for (int b = 0; b < 9; ++b) {
        QVERIFY(!p.PuzzleSolved[b]);
        QCOMPARE(uncovered(p, b).count(u'1'), g.state.PiecesShown);
    }
    QVERIFY(test::rooms(m).Background_2->isVisible());

    // Played to the end again, "No" goes back to Words.
    for (int q = 0; q < 9; ++q) {
        QVERIFY(g.waitForInput());
        emit test::rooms(m).pictureBoxClicked(g.asked());
    }
    // runUntil waits for the box with no fixed delay, since the answers here are not timed one by
    // one.
    QVERIFY(g.runUntil([&] { return box.isVisible(); }));
    QTest::mouseClick(box.CommandNo, Qt::LeftButton);
    g.advance(1020);
    QCOMPARE(g.state.Activity, int(WordsActivity));
    QVERIFY(!test::rooms(m).Background_2->isVisible());
    QVERIFY(test::rooms(m).BackGround_1->isVisible());
    QVERIFY(m.activityEntry(WordsActivity)->isChecked() && !m.activityEntry(PuzzleActivity)->isChecked());
}

// After six Quiz answers the praise history holds two recent praise numbers. The Puzzle's first
// right answer is given three queued draws: those two numbers, then `other`. Only `other` may
// play, showing that the history carries across activities.
void PuzzleTest::praiseRuleCarriesFromQuizToPuzzle()
{
    GameFixture g(7);
    const PraiseHistory &praise = g.host->praise();
    g.host->Start(QuizActivity);
    for (int q = 0; q < 6; ++q) {  // all but the last
        QVERIFY(g.waitForInput());
        emit test::rooms(g.m()).pictureClicked(g.asked());
    }
    const int last = praise.LastPraise;
    const int beforeLast = praise.PraiseBeforeLast;
    QVERIFY(last != 0 && beforeLast != 0);
    g.host->Start(PuzzleActivity);
    QVERIFY(g.waitForInput());
    // (n - 0.5) / 9 is the middle of praise n's share of the nine choices.
    g.f.random.push((last - 0.5) / 9);
    g.f.random.push((beforeLast - 0.5) / 9);
    // other is 9 unless 9 was recent, then 1, or 2 if 1 was recent too: last = 9 and beforeLast =
    // 1 give 2.
    const int other = last == 9 || beforeLast == 9 ? (last == 1 || beforeLast == 1 ? 2 : 1) : 9;
    g.f.random.push((other - 0.5) / 9);
    g.clearSounds();
    emit test::rooms(g.m()).pictureBoxClicked(g.asked());
    g.advance(975);
    QCOMPARE(g.sounds(), QStringList{QString("gen10%1.wav").arg(other)});
}

void PuzzleTest::optionsDialog_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK during a Puzzle") << int(PuzzleActivity) << true;
    QTest::newRow("OK during a Quiz") << int(QuizActivity) << true;
    QTest::newRow("Cancel during a Puzzle") << int(PuzzleActivity) << false;
}

// Opening the settings menu pauses TimerDelay1, which stays paused and listed in pausedSteps while
// the modal box is open. OK saves the new count to the state and the settings file, and restarts a
// Puzzle with that many pieces per box; during a Quiz the game simply resumes. Cancel changes
// nothing and resumes TimerDelay1 with its old interval.
void PuzzleTest::optionsDialog()
{
    QFETCH(int, activity);
    QFETCH(bool, ok);
    GameFixture g(7);
    g.state.PiecesShown = 5;
    MainForm &m = g.m();
    Puzzle &p = g.host->puzzle();
    JigsawBox &box = p.optionsBox();
    g.host->Start(activity);
    g.advance(750);  // a prompt plays; TimerDelay1 runs
    QVERIFY(m.timers().TimerDelay1->isEnabled());
    const int interval = m.timers().TimerDelay1->interval();

    // Through the menu, as the learner does: opening it stops the timers,
    // the menu closes, then the entry acts.
    emit m.mnuSettings->aboutToShow();
    QVERIFY(!m.timers().TimerDelay1->isEnabled());
    emit m.mnuSettings->aboutToHide();
    m.optionsEntry(PuzzleActivity)->trigger();
    QCoreApplication::processEvents();
    QVERIFY(box.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &box);
    QVERIFY(!m.timers().TimerDelay1->isEnabled());  // paused while the dialog is up
    QVERIFY(m.timers().pausedSteps().contains(StepTimer::TimerDelay1));
    g.advance(20);
    // The box opens with the current count, 5, already chosen.
    QVERIFY(box.Option1[5]->isChecked());
    // The click at (5, 5) lands on the radio button itself, inside the button's own area.
    QTest::mouseClick(box.Option1[2], Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(box.Option1[2]->isChecked());

    const QByteArray settingsBefore = g.f.settingsText();
    QTest::mouseClick(ok ? box.ComOK : box.ComCancel, Qt::LeftButton);
    QVERIFY(!box.isVisible());
    if (ok) {
        QCOMPARE(g.state.PiecesShown, 2);
        // The piece count is the settings file's third line, index 2 after the split.
        QCOMPARE(g.f.settingsText().split('\n').value(2).trimmed(), QByteArray("2"));
        QVERIFY(g.state.OptionsConfirmed);
        if (activity == PuzzleActivity) {
            // Restarted with two pieces in place.
            QCOMPARE(g.questions().QuestionNumber, 0);
            QVERIFY(m.timers().TimerPause->isEnabled());
            for (int b = 0; b < 7; ++b)
                QCOMPARE(uncovered(p, b).count(u'1'), 2);
        } else {
            // Nothing restarted: the game goes on where it was.
            QCOMPARE(g.state.Activity, activity);
            QVERIFY(m.timers().TimerDelay1->isEnabled());
            QVERIFY(g.waitForInput());
        }
    } else {
        QCOMPARE(g.state.PiecesShown, 5);
        QCOMPARE(g.f.settingsText(), settingsBefore);
        QVERIFY(m.timers().TimerDelay1->isEnabled());
        QCOMPARE(m.timers().TimerDelay1->interval(), interval);
        QVERIFY(g.waitForInput());
    }
}

// Counts out of range open the dialog on the nearest option: 0 shows 1 and 17 shows 6.
// startingPieces, by contrast, shows no pieces for 0.
void PuzzleTest::optionsDialogShowsCurrentCount_data()
{
    QTest::addColumn<int>("piecesShown");
    QTest::addColumn<int>("option");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("6") << 6 << 6;
    QTest::newRow("damaged: 0") << 0 << 1;
    QTest::newRow("damaged: 17") << 17 << 6;
}

void PuzzleTest::optionsDialogShowsCurrentCount()
{
    QFETCH(int, piecesShown);
    QFETCH(int, option);
    GameFixture g(7);
    g.state.PiecesShown = piecesShown;
    Puzzle &p = g.host->puzzle();
    // OptionsCommand opens the box directly, without the menu; advance(20) lets it appear before
    // the options are read.
    p.OptionsCommand();
    g.advance(20);
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(p.optionsBox().Option1[n]->isChecked(), n == option);
    // Escape does not close it: only OK and Cancel do.
    QTest::keyClick(&p.optionsBox(), Qt::Key_Escape);
    QVERIFY(p.optionsBox().isVisible());
    QTest::mouseClick(p.optionsBox().ComOK, Qt::LeftButton);
    // OK writes back the option shown, so a damaged 17 is stored as 6 and 0 as 1.
    QCOMPARE(g.state.PiecesShown, option);
}

QTEST_MAIN(PuzzleTest)
#include "test_puzzle.moc"
