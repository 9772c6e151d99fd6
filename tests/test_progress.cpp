// SPDX-License-Identifier: GPL-3.0-or-later
// The children's progress: the database file in every state it may be
// found in, what a game records (and that nobody chosen records nothing),
// the order of questions with "Ask missed words first", the teacher's pages
// and the second options file.
#include "activities/ActivityHost.h"
#include "activities/Questions.h"
#include "activities/Puzzle.h"
#include "activities/Quiz.h"
#include "core/ExtraOptions.h"
#include "mainwindow/WindowEvents.h"
#include "progress/ChildDialogs.h"
#include "progress/ClassSummary.h"
#include "progress/ProgressCommands.h"
#include "progress/ProgressDatabase.h"
#include "progress/ProgressPage.h"
#include "progress/ProgressRecorder.h"
#include "tests/support/Files.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ProgramAsks.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace zarandel;
using namespace zarandel::test;

namespace {

using Picks = QList<QPair<int, int>>;

// Counts the rows of `table` that belong to `child`: the children table is matched on its own id,
// the others on their child column. The table and column are put into the statement's text, so
// only the test's fixed table names are passed in.
int rowsOf(ProgressDatabase &db, const QString &table, qint64 child)
{
    QSqlQuery q(db.connection());
    q.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = %3")
               .arg(table, table == QLatin1String("children") ? QStringLiteral("id") : QStringLiteral("child"))
               .arg(child));
    // -1 when no row came back, so a failed query is never taken for a count of zero.
    return q.next() ? q.value(0).toInt() : -1;
}

// Builds one Quiz game of first picks, one record per (item, picked) pair, with captions made from
// the numbers. For example, game(5, "Pets", {{1, 1}, {2, 5}}) gives records at 1000 and 1001, the
// second with word "w2" and pickedWord "w5". The game itself keeps 1000, the first moment.
GameRecords game(qint64 child, const QString &topic, std::vector<std::pair<int, int>> picks, qint64 at = 1000)
{
    // The game's time is taken before the loop moves `at` on, so it equals the first record's
    // time.
    GameRecords g{child, topic, QuizActivity, at, {}};
    for (const auto &[item, picked] : picks)
        g.records.push_back({QuizActivity, FirstPickKind, item, QStringLiteral("w%1").arg(item), picked,
                             QStringLiteral("w%1").arg(picked), at++});
    return g;
}

// Answers the question asked with `pick`, then (when it was wrong) rightly.
void answer(GameFixture &g, int pick)
{
    // A failed QVERIFY only returns from this helper; the calling test goes on with the failure
    // already recorded.
    QVERIFY(g.waitForInput());
    const int asked = g.asked();
    emit test::rooms(g.m()).pictureClicked(pick);
    // After a wrong pick the game asks the same question again, and the right picture ends it.
    // Only the first pick is expected in the records.
    if (pick != asked) {
        QVERIFY(g.waitForInput());
        emit test::rooms(g.m()).pictureClicked(asked);
    }
}

} // namespace

// Each slot is one QtTest test. A slot ending in _data supplies the rows for the slot of the same
// name, which is run once per row.
class ProgressTest : public QObject
{
    Q_OBJECT
private slots:
    void fileStates_data();
    void fileStates();
    void newerFileLeftAlone();
    void gameWrittenWholeAndForgotten();
    void quizRecordsFirstPicks();
    void puzzleMissCountsAsAQuizMiss();
    void nobodyChosenRecordsNothing();
    void reviewOrder_data();
    void reviewOrder();
    void missedWordAskedFirst();
    void pagesOfAClass();
    void classSummedByTheDatabase();
    void csvOpensAsText_data();
    void csvOpensAsText();
    void whoIsPlayingAndTheTeachersEntries();
    void forgottenChildLeftOnNoPage();
    void pageNoBrowserOpenedSaysWhere();
    void childrenDialogKeepsNamesAndAnimals();
    void extraOptions_data();
    void extraOptions();
    void extraOptionsKeptOnFailedWrite();
};

void ProgressTest::fileStates_data()
{
    // A null array means no file is written at all, while an empty one writes a file of zero
    // bytes. setAside says whether the found file is expected to be moved aside and kept.
    QTest::addColumn<QByteArray>("bytes");  // the file as found; null: no file
    QTest::addColumn<bool>("setAside");
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray("") << false;
    QTest::newRow("text") << QByteArray("1\n-1\n5\n") << true;
    // The header's length of 16 takes in its closing NUL byte. The 4096 filler bytes after it are
    // no SQLite page content.
    QTest::newRow("garbage after a header") << QByteArray("SQLite format 3\0", 16) + QByteArray(4096, '\x5a') << true;
    // The bytes of this row are never written: the test body builds this file itself through
    // SQLite, found by the row's tag.
    QTest::newRow("another program's database") << QByteArray("foreign") << true;
}

void ProgressTest::fileStates()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, setAside);
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.sqlite");
    if (QByteArray(QTest::currentDataTag()) == "another program's database") {
        // A version of 0, a table of its own and no plays table make a real SQLite file that is
        // not this program's.
        ProgressDatabase other(path);  // a SQLite file with a table of its own and no version
        QVERIFY(other.open());
        QSqlQuery(other.connection()).exec("PRAGMA user_version=0");
        QSqlQuery(other.connection()).exec("CREATE TABLE notes(text)");
        QSqlQuery(other.connection()).exec("DROP TABLE plays");
    } else if (!bytes.isNull()) {
        writeFileBytes(path, bytes);
    }

    ProgressDatabase db(path);
    QVERIFY2(db.open(), qPrintable(db.message()));
    QCOMPARE(!db.setAsidePath().isEmpty(), setAside);
    if (setAside) {
        QVERIFY(db.message().contains(QDir::toNativeSeparators(db.setAsidePath())));
        QVERIFY(QFileInfo::exists(db.setAsidePath()));  // kept, never deleted
        // Only files written from the row's bytes can be compared byte for byte; the foreign file
        // was made by SQLite.
        if (!bytes.isEmpty() && bytes != "foreign")
            QCOMPARE(readFileBytes(db.setAsidePath()), bytes);
    }
    // Whatever was found, the file is now of this version and takes games.
    QSqlQuery q(db.connection());
    QVERIFY(q.exec("PRAGMA user_version") && q.next());
    QCOMPARE(q.value(0).toInt(), ProgressDatabase::SchemaVersion);
    QVERIFY(q.exec("PRAGMA journal_mode") && q.next());
    QCOMPARE(q.value(0).toString(), QString("wal"));
    q.finish();
    // A child, a game and a read-back prove that the file takes games as well as having the right
    // version.
    const qint64 child = db.addChild("Ana", "Pets/Pets0.bmp");
    QVERIFY(db.writeGame(game(child, "Pets", {{1, 1}})));
    QCOMPARE(db.plays(child).size(), std::size_t(1));
}

void ProgressTest::newerFileLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.sqlite");
    {
        ProgressDatabase newer(path);
        QVERIFY(newer.open());
        // The test expects open to refuse this version as newer.
        QSqlQuery(newer.connection()).exec("PRAGMA user_version=99");
    }
    // Kept to prove that the refused open neither moved, migrated nor wrote the file.
    const QByteArray before = readFileBytes(path);
    ProgressDatabase db(path);
    QVERIFY(!db.open());
    QVERIFY(db.message().contains("newer"));
    QVERIFY(db.setAsidePath().isEmpty());
    QCOMPARE(readFileBytes(path), before);
    // A database that did not open refuses games, whatever the child.
    QVERIFY(!db.writeGame(game(1, "Pets", {{1, 1}})));
}

void ProgressTest::gameWrittenWholeAndForgotten()
{
    QTemporaryDir dir;
    ProgressDatabase db(dir.filePath("p.sqlite"));
    QVERIFY(db.open());
    const qint64 ana = db.addChild("Ana", "Pets/Pets0.bmp"), leo = db.addChild("Leo", "Farm/Farm2.bmp");
    QVERIFY(db.writeGame(game(ana, "Pets", {{1, 1}, {2, 5}})));
    QVERIFY(db.writeGame(game(leo, "Farm", {{3, 3}})));
    // A game the file refuses half way leaves nothing of itself.
    QSqlQuery(db.connection()).exec("CREATE TRIGGER refuse BEFORE INSERT ON plays WHEN NEW.item = 7 "
                                    "BEGIN SELECT RAISE(ABORT, 'no'); END");
    QVERIFY(!db.writeGame(game(ana, "Pets", {{4, 4}, {7, 7}})));
    QCOMPARE(rowsOf(db, "games", ana), 1);
    QCOMPARE(rowsOf(db, "plays", ana), 2);

    // Forgetting Ana empties her rows in all three tables while Leo's single play stays.
    QVERIFY(db.forgetChild(ana));
    for (const char *table : {"children", "games", "plays"})
        QCOMPARE(rowsOf(db, table, ana), 0);
    QCOMPARE(rowsOf(db, "plays", leo), 1);
    QCOMPARE(db.children().size(), std::size_t(1));

    // Text the game did not have (no animal chosen, an item without its
    // caption) is stored empty, not refused with the whole game.
    const qint64 noAnimal = db.addChild("Eva", QString());
    QVERIFY(noAnimal != 0);
    GameRecords untitled = game(noAnimal, "Pets", {{0, 1}});
    untitled.records[0].word = QString();
    untitled.records[0].pickedWord = QString();
    QVERIFY(db.writeGame(untitled));
}

void ProgressTest::quizRecordsFirstPicks()
{
    QTemporaryDir dir;
    ProgressDatabase db(dir.filePath("p.sqlite"));
    QVERIFY(db.open());
    GameFixture g(7);
    qint64 clock = 5000;
    // The clock starts at 5000 and moves on by one on each call, so every record gets a later time
    // than the one before; checked at the end.
    ProgressRecorder recorder(db, g.state, programAsks(), [&] { return clock++; });
    g.host->setPlayReport(recorder);
    recorder.setChild(Child{db.addChild("Ana", "Pets/Pets0.bmp"), "Ana", {}});

    g.host->Start(QuizActivity);
    QVERIFY(g.waitForInput());
    // With 7 items, adding 3 modulo 7 never lands on the same item. For example, first 5 gives
    // wrong 1.
    const int first = g.asked(), wrong = (first + 3) % 7;
    answer(g, wrong);
    QVERIFY(g.waitForInput());
    const int second = g.asked();
    answer(g, second);
    // Nothing reaches the file while the game goes on.
    QCOMPARE(db.plays(recorder.child()->id).size(), std::size_t(0));
    // One record per question: the first pick of each, and none for the right pick that followed
    // the miss.
    QCOMPARE(recorder.pending(), std::size_t(2));

    // Starting the next activity writes the quiz. The click on picture 4 in Words is then written
    // by playStops, which makes three plays in all.
    g.host->Start(WordsActivity);  // the next game writes this one
    emit test::rooms(g.m()).pictureClicked(4);
    recorder.playStops();
    const auto plays = db.plays(recorder.child()->id);
    QCOMPARE(plays.size(), std::size_t(3));
    QCOMPARE(plays[0].topic, QString("Pets"));
    QCOMPARE(plays[0].play.item, first);
    QCOMPARE(plays[0].play.picked, wrong);
    QCOMPARE(plays[0].play.word, g.state.WordCaption[std::size_t(first)]);
    QCOMPARE(plays[0].play.pickedWord, g.state.WordCaption[std::size_t(wrong)]);
    QCOMPARE(plays[1].play.picked, second);  // the pick after a wrong one is no first pick
    QCOMPARE(plays[2].play.kind, int(WordClickedKind));
    QCOMPARE(plays[2].play.item, 4);
    // Each record asked the clock, so the second question's time is above the first's.
    QVERIFY(plays[0].play.atMs < plays[1].play.atMs);
}

// The Puzzle asks for words as the Quiz does: a word missed there is kept
// for the teacher's pages and comes back first in the next Puzzle.
void ProgressTest::puzzleMissCountsAsAQuizMiss()
{
    QTemporaryDir dir;
    ProgressDatabase db(dir.filePath("p.sqlite"));
    QVERIFY(db.open());
    GameFixture g(7);
    // No clock is passed here, unlike the Quiz test.
    ProgressRecorder recorder(db, g.state, programAsks());
    g.host->setPlayReport(recorder);
    recorder.setChild(Child{db.addChild("Ana", "Pets/Pets0.bmp"), "Ana", {}});
    recorder.setAskMissedFirst(true);

    g.host->Start(PuzzleActivity);
    QVERIFY(g.waitForInput());
    const int asked = g.asked(), wrong = (asked + 3) % 7;
    // Picks a covered box other than the one asked; as in the Quiz, +3 modulo 7 is always wrong.
    emit test::rooms(g.m()).pictureBoxClicked(wrong);
    QVERIFY(g.waitForInput());  // uncovered, judged and asked again
    // The second Start must write the miss before it draws its order, or the missed word could not
    // come first in that order.
    g.host->Start(PuzzleActivity);  // a new game writes this one
    const auto plays = db.plays(recorder.child()->id);
    QCOMPARE(plays.size(), std::size_t(1));
    QCOMPARE(plays[0].play.activity, int(PuzzleActivity));
    QCOMPARE(plays[0].play.kind, int(FirstPickKind));
    QCOMPARE(plays[0].play.item, asked);
    QCOMPARE(plays[0].play.picked, wrong);
    // With "Ask missed words first" on, the word just missed leads the new Puzzle's questions.
    QCOMPARE(g.host->puzzle().questions().QuestionOrder[0], asked);
}

void ProgressTest::nobodyChosenRecordsNothing()
{
    QTemporaryDir dir;
    ProgressDatabase db(dir.filePath("p.sqlite"));
    QVERIFY(db.open());
    GameFixture g(7);
    // No child is ever set, so the recorder has nobody to record for.
    ProgressRecorder recorder(db, g.state, programAsks());
    g.host->setPlayReport(recorder);
    g.host->Start(QuizActivity);
    // Adding 1 modulo 7 is always a wrong pick, yet neither a pending record nor a word to ask
    // first results.
    answer(g, (g.asked() + 1) % 7);
    QCOMPARE(recorder.pending(), std::size_t(0));
    QVERIFY(recorder.askFirst(7).empty());
}

void ProgressTest::reviewOrder_data()
{
    // Picks of item: (item, picked) in time order; what is due, most pressing first.
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QList<int>>("due");
    QTest::newRow("never missed") << Picks{{1, 1}, {2, 2}} << QList<int>{};
    QTest::newRow("latest miss first") << Picks{{1, 0}, {2, 0}} << QList<int>{2, 1};
    QTest::newRow("right once after a miss, after fresh misses")
        << Picks{{1, 0}, {1, 1}, {2, 0}} << QList<int>{2, 1};
    QTest::newRow("right twice after a miss, no longer due")
        << Picks{{1, 0}, {1, 1}, {1, 1}} << QList<int>{};
    QTest::newRow("missed again after being learnt") << Picks{{1, 0}, {1, 1}, {1, 1}, {1, 3}}
                                                      << QList<int>{1};
    QTest::newRow("beyond the topic's items") << Picks{{9, 0}} << QList<int>{};
}

void ProgressTest::reviewOrder()
{
    QFETCH(Picks, picks);
    QFETCH(QList<int>, due);
    std::vector<StoredPlay> history;
    // Times rise from 100 in the order the picks are listed, so the list order is the time order.
    qint64 at = 100;
    for (const auto &[item, picked] : picks)
        history.push_back({"Pets", PlayRecord{QuizActivity, FirstPickKind, item, {}, picked, {}, at++}});
    // A Sentences miss is another list's: it changes nothing here.
    history.push_back({"Pets", PlayRecord{SentencesActivity, FirstPickKind, 5, {}, 0, {}, at++}});
    // The Sentences miss on item 5 is added to every row, and 5 never appears in a due list. The 7
    // passed to dueItems is the topic's item count, which is why item 9 is dropped.
    const std::vector<int> got = dueItems(reviewBoxes(history, false, programAsks()), 7);
    QCOMPARE(QList<int>(got.begin(), got.end()), due);
}

void ProgressTest::missedWordAskedFirst()
{
    QTemporaryDir dir;
    ProgressDatabase db(dir.filePath("p.sqlite"));
    QVERIFY(db.open());
    const qint64 ana = db.addChild("Ana", "Pets/Pets0.bmp");
    // Ana missed item 5, taking picture 2 for it, and got item 3 right, so only 5 is due.
    QVERIFY(db.writeGame(game(ana, "Pets", {{5, 2}, {3, 3}})));

    // Each call builds a fresh GameFixture. The comparisons below rely on every fresh fixture
    // drawing the same order.
    auto orderOf = [&](bool withRecorder, bool askMissedFirst) {
        GameFixture g(7);
        ProgressRecorder recorder(db, g.state, programAsks());
        if (withRecorder) {
            g.host->setPlayReport(recorder);
            recorder.setChild(Child{ana, "Ana", {}});
            recorder.setAskMissedFirst(askMissedFirst);
        }
        g.host->Start(QuizActivity);
        const auto &order = g.host->quiz().questions().QuestionOrder;
        // The first 7 entries, one per item of the topic.
        return QList<int>(order.begin(), order.begin() + 7);
    };
    const QList<int> drawn = orderOf(false, false);
    // Off: the order drawn, untouched.
    QCOMPARE(orderOf(true, false), drawn);
    // On: the missed word first, the rest in the order drawn.
    QList<int> expected = drawn;
    expected.removeOne(5);
    // For example, a drawn order 3, 5, 0, … becomes 5, 3, 0, ….
    expected.prepend(5);
    QCOMPARE(orderOf(true, true), expected);
}

void ProgressTest::pagesOfAClass()
{
    // Two children of a class; one missed "w2" for "w5" once.
    std::vector<ChildProgress> kids;
    // Item 2 is missed once (picture 5 taken) and then got right; item 3 is right at once; a
    // Memory pair is found in Farm.
    std::vector<StoredPlay> ana{{"Pets", {QuizActivity, FirstPickKind, 2, "el <perro>", 5, "el gato", 1000}},
                                {"Pets", {QuizActivity, FirstPickKind, 2, "el <perro>", 2, "el <perro>", 2000}},
                                {"Pets", {QuizActivity, FirstPickKind, 3, "el pez", 3, "el pez", 2100}},
                                {"Farm", {Memory1Activity, PairFoundKind, 1, "la vaca", -1, {}, 3000}}};
    kids.push_back({{1, "Ana", {}}, summarise(ana, programAsks())});
    // A name with a comma and quotes, and a child who played nothing.
    kids.push_back({{2, "Leo, \"el grande\"", {}}, {}});
    const PictureUrl picture = [](const QString &topic, bool, int item) {
        return QStringLiteral("file:///p/%1%2.jpg").arg(topic).arg(item);
    };
    const QString page = childPage(kids[0], picture);
    QVERIFY(page.contains("el &lt;perro&gt;"));  // escaped, never markup
    QVERIFY(!page.contains("<perro>"));
    // Item 2: one of its two tries was right at the first pick.
    QVERIFY(page.contains("1 of 2"));
    QVERIFY(page.contains("file:///p/Pets5.jpg"));  // the picture picked instead
    QVERIFY(page.contains("el gato"));
    QVERIFY(page.contains("<h2>Farm</h2>"));
    // A title function that answers only for Farm; Pets keeps its code as its heading.
    const QString titled = childPage(kids[0], picture, [](const QString &code) {
        return code == "Farm" ? QString("La granja") : QString();
    });
    QVERIFY(titled.contains("<h2>La granja</h2>") && titled.contains("<h2>Pets</h2>"));
    QVERIFY(page.contains("<svg"));
    const QString whole = classPage(kids);
    // Ana's three Quiz first picks, 2→5, 2→2 and 3→3, have two right, hence "2 of 3".
    QVERIFY(whole.contains("<td>Ana</td><td class=\"num\">2 of 3</td>"));
    const QByteArray csv = progressCsv(kids);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF" "child,topic,kind,item,word,tries,right_first"));
    // In the CSV the word stays as typed, not HTML-escaped. The numbers are tries 2, right_first
    // 1, memory pairs 0 and words clicks 0.
    QVERIFY(csv.contains("Ana,Pets,word,2,el <perro>,2,1,0,0,"));
    QCOMPARE(csv.count('\n'), 4);  // header and Ana's three words; Leo played nothing
}

// Everything an entry of the pages shows, to compare two summaries.
QStringList shown(const std::vector<WordProgress> &words)
{
    // One line per entry holding every field. A null word is written as "<null>" so that it is not
    // confused with an empty one. Comparing such lists gives readable differences when summaries
    // disagree.
    QStringList lines;
    for (const WordProgress &w : words) {
        QStringList taken;
        for (const auto &[word, times] : w.confusedWith)
            taken << QStringLiteral("%1 x%2").arg(word.isNull() ? QStringLiteral("<null>") : word).arg(times);
        lines << QStringLiteral("%1 %2 %3 '%4' tries %5 right %6 pairs %7 clicks %8 seen %9 taken [%10] instead %11")
                     .arg(w.topic, w.sentence ? "sentence" : "word").arg(w.item).arg(w.word).arg(w.tries)
                     .arg(w.rightFirst).arg(w.pairsFound).arg(w.clicks).arg(w.lastSeenMs)
                     .arg(taken.join(", ")).arg(w.lastPickedInstead);
    }
    return lines;
}

void ProgressTest::classSummedByTheDatabase()
{
    QTemporaryDir dir;
    ProgressDatabase db(dir.filePath("p.sqlite"));
    QVERIFY(db.open());
    const qint64 ana = db.addChild("Ana", {}), leo = db.addChild("Leo", {});
    db.addChild("Eva", {});  // played nothing
    // Each game takes its activity and its time from its first record.
    auto play = [&](qint64 child, const QString &topic, std::vector<PlayRecord> records) {
        QVERIFY(db.writeGame({child, topic, records.front().activity, records.front().atMs, std::move(records)}));
    };
    const int F = FirstPickKind;
    // Pets' first play and Farm's share a moment: Pets, written first, comes first.
    play(ana, "Pets", {{QuizActivity, F, 2, "el perro", 2, "el perro", 100},
                       {QuizActivity, F, 2, "el perro", 5, "el gato", 110},
                       {PuzzleActivity, F, 2, "el perro", 3, "el pez", 120},
                       {QuizActivity, F, 2, "el perro", 5, "el gato", 130},
                       // Two misses at one moment: the one written last is the last.
                       {QuizActivity, F, 4, "el loro", 1, "el conejo", 140},
                       {QuizActivity, F, 4, "el loro", 7, "la rana", 140},
                       // No picture picked: taken for nothing, picked none.
                       {QuizActivity, F, 6, "el pato", -1, {}, 150},
                       // The caption changed, twice at one moment, then went missing.
                       {WordsActivity, WordClickedKind, 3, "el pez", -1, {}, 160},
                       {WordsActivity, WordClickedKind, 3, "el pescado", -1, {}, 170},
                       {WordsActivity, WordClickedKind, 3, "un pez", -1, {}, 170},
                       {WordsActivity, WordClickedKind, 3, {}, -1, {}, 180},
                       {Memory1Activity, PairFoundKind, 1, "el conejo", -1, {}, 190},
                       {Memory2Activity, PairFoundKind, 1, "el conejo", -1, {}, 191},
                       {SnapActivity, 9, 8, "el ratón", -1, {}, 192}});  // a kind of record not counted
    play(ana, "Farm", {{QuizActivity, F, 1, "la vaca", 1, "la vaca", 100},
                       {QuizActivity, F, 3, "el burro", 4, "el pollo", 215},
                       {QuizActivity, F, 1, "la vaca", 3, "el burro", 220}});
    // The same item as a sentence is an entry of its own.
    play(ana, "Pets", {{SentencesActivity, F, 2, "Veo un perro.", 0, "Veo un gato.", 200},
                       {SentencesActivity, F, 2, "Veo un perro.", 2, "Veo un perro.", 210}});
    // A game whose clock ran behind: the time orders topics, not the writing.
    play(leo, "Colours", {{QuizActivity, F, 2, "rojo", 3, "azul", 300}, {QuizActivity, F, 2, "rojo", 3, {}, 310}});
    // Written after Colours but stamped earlier, so it must come first among Leo's entries. Its
    // line expects seen 0 for the time -5.
    play(leo, "Pets", {{QuizActivity, F, 0, "el perro", 0, "el perro", -5}});

    const std::vector<ChildProgress> summed = classSummary(db, programAsks());
    const std::vector<Child> children = db.children();
    // One summary per child, in the order db.children() returns them, including Eva with nothing
    // played.
    QCOMPARE(summed.size(), children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        QCOMPARE(summed[i].child.id, children[i].id);
        // The summary made by the database must match, entry for entry, the one summarise builds
        // from that child's plays.
        QCOMPARE(shown(summed[i].words), shown(summarise(db.plays(children[i].id), programAsks())));
    }
    // The fixture reaches what it was made for.
    const QStringList anas = shown(summed[0].words);
    // Entry 1 has no tries and two pairs, one from each Memory game.
    QVERIFY2(anas.first().startsWith("Pets word 1 'el conejo' tries 0 right 0 pairs 2"), qPrintable(anas.join('\n')));
    QVERIFY(anas.last().startsWith("Farm word 3 'el burro' tries 1 right 0"));
    // Item 2 has tries 4 (Quiz at 100, 110 and 130, Puzzle at 120), right 1 (at 100), and "el
    // gato" taken twice and "el pez" once. Its last wrong pick at 130 took picture 5.
    QVERIFY(anas.contains("Pets word 2 'el perro' tries 4 right 1 pairs 0 clicks 0 seen 130 taken [el gato x2, el pez x1] instead 5"));
    // Both misses share 140; the last written one, picture 7, is the one kept as "instead".
    QVERIFY(anas.contains("Pets word 4 'el loro' tries 2 right 0 pairs 0 clicks 0 seen 140 taken [el conejo x1, la rana x1] instead 7"));
    // Four clicks. The caption is the last one written, "un pez" at 170; the null caption at 180
    // moves the time but not the word.
    QVERIFY(anas.contains("Pets word 3 'un pez' tries 0 right 0 pairs 0 clicks 4 seen 180 taken [] instead -1"));
    // The sentence is an entry of its own. Its "instead" stays 0 from the miss even though the
    // later pick, 2, was right.
    QVERIFY(anas.contains("Pets sentence 2 'Veo un perro.' tries 2 right 1 pairs 0 clicks 0 seen 210 taken [Veo un gato. x1] instead 0"));
    QCOMPARE(shown(summed[1].words).first(), "Pets word 0 'el perro' tries 1 right 1 pairs 0 clicks 0 seen 0 taken [] instead -1");
    QVERIFY(summed[2].words.empty());
}

void ProgressTest::csvOpensAsText_data()
{
    // A child's name, a word and what it was taken for, as typed; the line
    // a spreadsheet must read as text, never as a formula.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("takenFor");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain text as it is") << "Ana-María" << "el pájaro" << "el gato"
                                         << QByteArray("Ana-María,Pets,word,3,el pájaro,2,1,0,0,,el gato x1");
    QTest::newRow("a formula with quotes and a comma, marked and quoted")
        << "=HYPERLINK(\"http://x\",\"y\")" << "el pez" << "el gato"
        << QByteArray("\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",Pets,word,3,el pez,2,1,0,0,,el gato x1");
    QTest::newRow("plus, minus and at") << "+Ana" << "-ito" << "@leo"
                                        << QByteArray("'+Ana,Pets,word,3,'-ito,2,1,0,0,,'@leo x1");
    QTest::newRow("tab, and carriage return quoted") << "\tAna" << "\rpez" << "=1+1"
                                                      << QByteArray("'\tAna,Pets,word,3,\"'\rpez\",2,1,0,0,,'=1+1 x1");
    QTest::newRow("a comma after the mark") << "Leo" << "=1,2" << "a \"b\""
                                           << QByteArray("Leo,Pets,word,3,\"'=1,2\",2,1,0,0,,\"a \"\"b\"\" x1\"");
}

void ProgressTest::csvOpensAsText()
{
    QFETCH(QString, name);
    QFETCH(QString, word);
    QFETCH(QString, takenFor);
    QFETCH(QByteArray, line);
    WordProgress w;
    w.topic = "Pets";
    w.item = 3;
    w.word = word;
    w.tries = 2;
    w.rightFirst = 1;
    w.confusedWith = {{takenFor, 1}};
    // One child with id 1 and the typed name, holding the single entry built above.
    const QByteArray csv = progressCsv({{{1, name, {}}, {w}}});
    // The mark that tells a spreadsheet the file is UTF-8, then the header.
    const QByteArray header = "\xEF\xBB\xBF" "child,topic,kind,item,word,tries,right_first,memory_pairs,words_clicks,"
                              "last_seen,taken_for\n";
    QVERIFY(csv.startsWith(header));
    // After the header comes exactly one line for the one entry.
    QCOMPARE(csv.mid(header.size()), line + '\n');
}

void ProgressTest::whoIsPlayingAndTheTeachersEntries()
{
    GameFixture g(7);
    const QString dbPath = g.f.dir.filePath("data/progress.sqlite");
    const QString optionsPath = ExtraOptions::pathBeside(g.f.settingsPath());
    ExtraOptions options(optionsPath);
    auto commands = std::make_unique<ProgressCommands>(g.m().parts(), dbPath, options);
    QList<QUrl> opened;
    // openPage and askWho are replaced, so no browser or dialog is opened and every call is
    // counted.
    commands->openPage = [&](const QUrl &url) { opened << url; return true; };
    int asked = 0;
    std::optional<Child> choice;
    commands->askWho = [&](const std::vector<Child> &) { ++asked; return choice; };
    WindowEvents &events = g.m().events();
    auto *corner = g.m().findChild<QLabel *>("playingChild");

    // No children: a topic chosen asks nothing, records nothing, makes no file.
    g.state.TopicCode = "Pets";
    emit events.topicChooserRequested();
    QCOMPARE(asked, 0);
    QVERIFY(!commands->recorder().child());
    QVERIFY(!QFileInfo::exists(dbPath));
    // The file is made only now, on request, after the check that choosing a topic made none.
    QVERIFY(commands->ensureOpen());

    const qint64 ana = commands->database().addChild("Ana", "Pets/Pets0.bmp");
    choice = Child{ana, "Ana", "Pets/Pets0.bmp"};
    emit events.topicChooserRequested();
    QCOMPARE(asked, 1);
    QCOMPARE(commands->recorder().child()->id, ana);
    // The label is looked up again after the choice, then checked to exist and show the name.
    corner = g.m().findChild<QLabel *>("playingChild");
    QVERIFY(corner && corner->text() == "Ana" && !corner->isHidden());
    // The chooser cancelled over a loaded topic: the same child plays on.
    g.state.TopicCancelled = true;
    emit events.topicChooserRequested();
    QCOMPARE(asked, 1);

    // "Ask missed words first" switched is followed at once (the start-up
    // code keeps it in the options file).
    emit events.optionSwitched(QLatin1String(option::AskMissedFirst), true);
    QVERIFY(commands->recorder().askMissedFirst());

    // A page is written and handed to the desktop to open.
    g.host->setPlayReport(commands->recorder());
    g.host->Start(QuizActivity);
    // Adding 2 modulo 7 is a wrong pick, so the page shows the game's single first pick as "0 of
    // 1".
    answer(g, (g.asked() + 2) % 7);
    const QString page = commands->writeChildPage(*commands->recorder().child());
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    QVERIFY(readFileBytes(page).contains("0 of 1"));

    QVERIFY(commands->forgetChild(ana));
    QVERIFY(!commands->recorder().child());
    QVERIFY(corner->isHidden());
    for (const char *table : {"children", "games", "plays"})
        QCOMPARE(rowsOf(commands->database(), table, ana), 0);

    // The host is pointed away from the recorder before the commands are destroyed, so it never
    // reports to a destroyed recorder.
    g.host->setPlayReport(PlayReport::nobody());  // the recorder goes with the commands
    commands.reset();
    // ... and read again from the options file at the next start.
    options.setFlag(QLatin1String(option::AskMissedFirst), true);
    QVERIFY(options.write());
    ExtraOptions reread(optionsPath);
    reread.read();
    ProgressCommands again(g.m().parts(), dbPath, reread);
    QVERIFY(again.recorder().askMissedFirst());
}

void ProgressTest::forgottenChildLeftOnNoPage()
{
    GameFixture g(7);
    ExtraOptions options(ExtraOptions::pathBeside(g.f.settingsPath()));
    ProgressCommands commands(g.m().parts(), g.f.dir.filePath("data/progress.sqlite"), options);
    int opened = 0;
    // Counts the pages handed on to be opened; writing again after forgetting must not add to it.
    commands.openPage = [&](const QUrl &) { ++opened; return true; };
    QVERIFY(commands.ensureOpen());
    ProgressDatabase &db = commands.database();
    const qint64 ana = db.addChild("Anastasia", "Pets/Pets0.bmp"), leo = db.addChild("Leo", "Pets/Pets4.bmp");
    QVERIFY(db.writeGame(game(ana, "Pets", {{1, 2}})));
    QVERIFY(db.writeGame(game(leo, "Pets", {{3, 3}})));
    const QString anaPage = commands.writeChildPage({ana, "Anastasia", {}});
    const QString leoPage = commands.writeChildPage({leo, "Leo", {}});
    const QString classPath = commands.writeClassPage();
    QVERIFY(readFileBytes(classPath).contains("Anastasia"));
    QCOMPARE(opened, 3);

    QString failure;
    QVERIFY2(commands.forgetChild(ana, &failure), qPrintable(failure));
    QVERIFY(!QFileInfo::exists(anaPage));
    QVERIFY(QFileInfo::exists(leoPage));
    const QByteArray whole = readFileBytes(classPath);
    QVERIFY(!whole.contains("Anastasia"));
    QVERIFY(whole.contains("<td>Leo</td>"));
    // The class page is written again without Anastasia, but is not opened.
    QCOMPARE(opened, 3);  // written again, not opened

    // A page that cannot be removed (here a folder in its place) is said,
    // not passed over as done; the child is forgotten all the same.
    const qint64 eva = db.addChild("Eva", "Pets/Pets0.bmp");
    const QString evaPage = QDir(commands.pagesFolder()).filePath(QStringLiteral("child-%1.html").arg(eva));
    // Makes a folder, with a file inside, at the path of Eva's page, so the page cannot be
    // removed.
    QVERIFY(writeFileBytes(evaPage + "/inside", "x"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pages of a forgotten child kept"));
    QVERIFY(!commands.forgetChild(eva, &failure));
    QVERIFY(failure.contains(QDir::toNativeSeparators(evaPage)));
    QCOMPARE(rowsOf(db, "children", eva), 0);

    // No class page written: forgetting writes none.
    QVERIFY(QFile::remove(classPath));
    QVERIFY(commands.forgetChild(leo));
    QVERIFY(!QFileInfo::exists(leoPage));
    QVERIFY(!QFileInfo::exists(classPath));
}

void ProgressTest::pageNoBrowserOpenedSaysWhere()
{
    GameFixture g(7);
    ExtraOptions options(ExtraOptions::pathBeside(g.f.settingsPath()));
    ProgressCommands commands(g.m().parts(), g.f.dir.filePath("data/progress.sqlite"), options);
    bool browser = false;
    QList<QUrl> asked;
    // openPage reports whether a browser opened, following `browser`: false for the first two
    // pages, then true.
    commands.openPage = [&](const QUrl &url) { asked << url; return browser; };
    QVERIFY(commands.ensureOpen());
    const qint64 ana = commands.database().addChild("Ana", "Pets/Pets0.bmp");
    QVERIFY(commands.database().writeGame(game(ana, "Pets", {{1, 2}})));

    // The dialog and its messages are modal: the teacher's clicks run inside them.
    QStringList said;
    // The zero timer is queued before the button is clicked. A click that opens a modal message
    // box runs the timer inside that box's own loop, where the text is kept and the box accepted.
    // With no box, the timer later finds the dialog instead and does nothing.
    auto click = [&](QDialog *dialog, const QString &text) {
        QTimer::singleShot(0, dialog, [&said] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                said << box->text();
                box->accept();
            }
        });
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == text)
                button->click();
    };
    // Runs once openProgress's modal dialog is up. It opens the child page and the class page with
    // no browser, each said in a message, then the child page again with a browser, and then
    // closes the dialog.
    QTimer::singleShot(0, &commands, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        click(dialog, "Open page");
        click(dialog, "Class page");
        browser = true;
        click(dialog, "Open page");
        dialog->reject();
    });
    // Never left waiting on a dialog the script missed.
    QTimer::singleShot(10000, &commands, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    commands.openProgress();

    const QDir pages(commands.pagesFolder());
    const QString child = pages.filePath(QStringLiteral("child-%1.html").arg(ana)), whole = pages.filePath("class.html");
    // Three pages were handed on, in the order of the clicks.
    QCOMPARE(asked, (QList<QUrl>{QUrl::fromLocalFile(child), QUrl::fromLocalFile(whole), QUrl::fromLocalFile(child)}));
    QCOMPARE(said.size(), 2);  // the page a browser opened needs no word
    QVERIFY2(said[0].contains(QDir::toNativeSeparators(child)), qPrintable(said[0]));
    QVERIFY2(said[1].contains(QDir::toNativeSeparators(whole)), qPrintable(said[1]));
    QVERIFY(QFileInfo::exists(child) && QFileInfo::exists(whole));
}

void ProgressTest::childrenDialogKeepsNamesAndAnimals()
{
    QTemporaryDir dir;
    const QString pictures = dir.filePath("Pictures/");
    // The animals found are the pictures there: the Farm's tractor (item 9) is none.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    for (const char *name : {"Pets/Pets0.jpg", "Pets/Pets4.jpg", "Farm/Farm2.jpg", "Farm/Farm9.jpg"}) {
        QDir().mkpath(QFileInfo(pictures + name).absolutePath());
        QVERIFY(picture.save(pictures + name));
    }
    // The pictures are found by their .jpg files but listed under .bmp names. Farm9 is left out,
    // as the comment above says.
    QCOMPARE(animalPictures(pictures), QStringList({"Pets/Pets0.bmp", "Pets/Pets4.bmp", "Farm/Farm2.bmp"}));
    QVERIFY(!animalPixmap(pictures, "Farm/Farm2.bmp").isNull());

    ProgressDatabase db(dir.filePath("p.sqlite"));
    QVERIFY(db.open());
    ChildrenDialog dialog(db, pictures);
    // A name of spaces only is refused.
    dialog.name()->setText("   ");
    QVERIFY(!dialog.addChild());  // no name, no child
    // The name is trimmed and its inner run of spaces made one: "  Ana  María " is kept as "Ana
    // María". Row 2 of the animals is Farm/Farm2.bmp.
    dialog.name()->setText("  Ana  María ");
    dialog.animals()->setCurrentRow(2);
    QVERIFY(dialog.addChild());
    dialog.name()->setText("Leo");
    // Row 1 is Pets/Pets4.bmp, checked below as Leo's animal.
    dialog.animals()->setCurrentRow(1);
    QVERIFY(dialog.addChild());
    // Choosing a child loads that child's name and animal back into the fields.
    dialog.children()->setCurrentRow(0);
    QCOMPARE(dialog.name()->text(), QString("Ana María"));
    QCOMPARE(dialog.animals()->currentRow(), 2);  // her animal shown again
    dialog.name()->setText("Ana");
    dialog.animals()->setCurrentRow(0);
    // Changes the chosen child in place, to "Ana" with row 0, Pets/Pets0.bmp; the count of
    // children stays 2.
    QVERIFY(dialog.changeChild());

    const std::vector<Child> children = db.children();
    QCOMPARE(children.size(), std::size_t(2));
    QCOMPARE(children[0].name, QString("Ana"));
    QCOMPARE(children[0].animal, QString("Pets/Pets0.bmp"));
    QCOMPARE(children[1].animal, QString("Pets/Pets4.bmp"));

    WhoIsPlaying who(children, pictures);
    // "child1" is the second child, Leo, and clicking it accepts the dialog.
    who.findChild<QToolButton *>("child1")->click();
    QCOMPARE(who.chosen()->name, QString("Leo"));
    QCOMPARE(who.result(), int(QDialog::Accepted));
    WhoIsPlaying nobody(children, pictures);
    // "nobody" closes the dialog with no child chosen.
    nobody.findChild<QPushButton *>("nobody")->click();
    QVERIFY(!nobody.chosen());
}

void ProgressTest::extraOptions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("askMissedFirst");
    // The file's text after the flag has been switched on and written; a null text means no file
    // is there beforehand.
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("none") << QByteArray() << false << QByteArray("ask-missed-first=1\n");
    QTest::newRow("on") << QByteArray("ask-missed-first=1\n") << true << QByteArray("ask-missed-first=1\n");
    // Unknown keys, odd lines, a comment and a blank line are all written back as they were. The
    // spaced key with CRLF is read as 0 and written as "ask-missed-first=1\n", and a newline is
    // added after the unterminated last line.
    QTest::newRow("unknown keys and lines kept as they were")
        << QByteArray("colour=blue\n\x01garbage\n=x\n# a note\n\nask-missed-first = 0\r\nnext=a=b") << false
        << QByteArray("colour=blue\n\x01garbage\n=x\n# a note\n\nask-missed-first=1\nnext=a=b\n");
    // Past what the reader once took in: nothing may be cut from its end.
    QByteArray many;
    // Lines of a key and 40 'v' characters are added until the text reaches at least 70 KiB.
    for (int i = 0; many.size() < 70 * 1024; ++i)
        many += "kept-" + QByteArray::number(i) + "=" + QByteArray(40, 'v') + "\n";
    QTest::newRow("a long file kept whole") << many + "ask-missed-first=1\n" << true << many + "ask-missed-first=1\n";
}

void ProgressTest::extraOptions()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, askMissedFirst);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    const QString path = ExtraOptions::pathBeside(dir.filePath("settings.txt"));
    // pathBeside puts the options file in the same folder as the settings file.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    if (!text.isNull())
        writeFileBytes(path, text);
    ExtraOptions options(path);
    options.read();
    QCOMPARE(options.flag(option::AskMissedFirst), askMissedFirst);
    options.setFlag(option::AskMissedFirst, true);
    QVERIFY(options.write());
    QCOMPARE(readFileBytes(path), written);
}

void ProgressTest::extraOptionsKeptOnFailedWrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("options.txt");
    const QByteArray before("ask-missed-first=1\ncolour=blue\n");
    writeFileBytes(path, before);
    ExtraOptions options(path);
    options.read();
    options.setFlag(option::AskMissedFirst, false);
    // A 200-character value makes the new text longer than the file on disk.
    options.setValue("long", QString(200, 'x'));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("options: cannot write"));
    {
        FullDisk full(16);
        // Checked so that the failed write below comes from the full disk and not from something
        // else.
        QVERIFY(full.active());
        QVERIFY(!options.write());
    }
    // The failed write leaves the old file byte for byte.
    QCOMPARE(readFileBytes(path), before);

    // A file far too large to be ours is neither read nor written over.
    const QByteArray huge = QByteArray("ask-missed-first=1\n") + QByteArray(2 * 1024 * 1024, 'z');
    writeFileBytes(path, huge);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("too large"));
    options.read();
    // The flag stays off although the huge file's first line switches it on.
    QVERIFY(!options.flag(option::AskMissedFirst));
    options.setFlag(option::AskMissedFirst, true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not written"));
    QVERIFY(!options.write());
    // Refused as too large, the file keeps every byte.
    QCOMPARE(readFileBytes(path), huge);
}

QTEST_MAIN(ProgressTest)
#include "test_progress.moc"
