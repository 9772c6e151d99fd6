// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a topic without windows: what the topic's counts enable, the box
// widths, and what a read leaves in SharedState, whole or failed.
#include "activities/TopicLoadPlan.h"
#include "core/SharedState.h"
#include "rules/TopicFile.h"
#include "topics/TopicLoad.h"
#include "topics/TopicTable.h"

#include <QtTest>

using namespace zarandel;

// Each slot builds its own SharedState, so the slots share nothing and may run in any order.
class TestTopicLoad : public QObject
{
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void goodReadReplacesTheTopic();
    void failedReadLeavesNoTopic();
};

// Each row gives a topic's item count, its sentence count and its code, then what planTopicLoad
// must enable and the two picture widths it must give. In these rows Memory is on only at 9 items
// and above, Snap 8 only at 8 and above, Snap 9 only at 9 and above, and Sentences only when the
// sentence count is above 0.
void TestTopicLoad::plan_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("sentences");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("memory");
    QTest::addColumn<bool>("snap8");
    QTest::addColumn<bool>("snap9");
    QTest::addColumn<bool>("sentencesOn");
    QTest::addColumn<int>("picture1Width");
    QTest::addColumn<int>("pictureBoxWidth");

    QTest::newRow("9 items, 0 sentences") << 9 << 0 << "Pets" << true << true << true << false << 3750 << 3750;
    QTest::newRow("8 items") << 8 << 2 << "People" << false << true << false << true << 3750 << 3750;
    QTest::newRow("7 items") << 7 << 1 << "Days" << false << false << false << true << 3750 << 3750;
    // With the same 9 items, the code changes only Picture1Width: Time2 gets 2820, while Pets
    // (first row) gets 3750.
    QTest::newRow("Time2 with 9") << 9 << 0 << "Time2" << true << true << true << false << 2820 << 3750;
    QTest::newRow("12 items, after 9") << 12 << 9 << "Food" << true << true << true << true << 2820 << 2820;
    // From 10 items on, both widths are 2820 whatever the code.
    QTest::newRow("10 items") << 10 << 0 << "Body" << true << true << true << false << 2820 << 2820;
    QTest::newRow("Time2 with 12") << 12 << 0 << "Time2" << true << true << true << false << 2820 << 2820;
    // Counts that no topic uses still get a plan from the count alone: 11 follows the rows above
    // 9, and 6 follows 7 but with every choice off.
    QTest::newRow("11 items, no topic has it") << 11 << 0 << "Pets" << true << true << true << false << 2820 << 2820;
    QTest::newRow("6 items, no topic has it") << 6 << 0 << "Pets" << false << false << false << false << 3750 << 3750;
    // With no items, nothing is enabled and both widths come back as 0.
    QTest::newRow("no items: widths kept") << 0 << 0 << "Pets" << false << false << false << false << 0 << 0;
}

void TestTopicLoad::plan()
{
    QFETCH(int, items);
    QFETCH(int, sentences);
    QFETCH(QString, code);

    const TopicLoadPlan plan = planTopicLoad(items, sentences, code);
    QTEST(plan.MemoryEnabled, "memory");
    QTEST(plan.SnapChoice8Enabled, "snap8");
    QTEST(plan.SnapChoice9Enabled, "snap9");
    QTEST(plan.SentencesEnabled, "sentencesOn");
    QTEST(plan.Picture1Width, "picture1Width");
    QTEST(plan.PictureBoxWidth, "pictureBoxWidth");
    // ShownBoxes must always equal the item count, including 0, so it is compared with the row's
    // input rather than with a column of its own.
    QCOMPARE(plan.ShownBoxes, items);
}

// The state starts full of "old" text with 12 items, so the test can see that slots past the new
// count are emptied rather than left stale.
void TestTopicLoad::goodReadReplacesTheTopic()
{
    SharedState state;
    state.TopicIndex = 0;
    state.TopicCode = "Pets";
    state.ItemCount = 12;
    state.FindPhrase.fill("old");
    state.WordCaption.fill("old");

    // As the test reads it: a count line, then "phrase,caption" lines, then a sentence count, then
    // "sentence,question" lines. Caption and question are the second fields.
    const TopicReadResult read = readTopicFile("2\nel perro,un perro\nel gato,un gato\n1\nEs un perro.,Que es?\n");
    QVERIFY(applyTopicRead(state, read));
    // A good read changes the texts and counts but leaves the selected code and row as they were.
    QCOMPARE(state.TopicCode, QString("Pets"));
    QCOMPARE(state.TopicIndex, 0);
    QCOMPARE(state.ItemCount, 2);
    QCOMPARE(state.WordCaption[1], QString("un gato"));
    QVERIFY(state.FindPhrase[2].isEmpty() && state.WordCaption[11].isEmpty());
    QCOMPARE(state.SentenceCount, 1);
    QCOMPARE(state.Question[0], QString("Que es?"));
}

void TestTopicLoad::failedReadLeavesNoTopic()
{
    // "Comida" is loaded; then "Los números del 1 a 10" turns out damaged
    // (12 announced, 11 held).
    SharedState state;
    state.TopicIndex = 20;
    SelectTopic(state);
    QVERIFY(applyTopicRead(state, readTopicFile("1\nla pizza,una pizza\n0\n")));

    state.TopicIndex = 2;
    SelectTopic(state);
    // The count line announces 12, but only the 11 lines "el 0,un 0" to "el 10,un 10" follow, and
    // no sentence count comes after them.
    QByteArray damaged = "12\n";
    for (int i = 0; i < 11; ++i)
        damaged += "el " + QByteArray::number(i) + ",un " + QByteArray::number(i) + "\n";
    QVERIFY(!applyTopicRead(state, readTopicFile(damaged)));

    // What was read stays; the topic itself is gone.
    QCOMPARE(state.ItemCount, 12);
    // Index 10 is the last line actually read, and index 11 never arrived.
    QCOMPARE(state.WordCaption[10], QString("un 10"));
    QVERIFY(state.FindPhrase[11].isEmpty());
    QVERIFY(state.TopicCode.isEmpty());
    QCOMPARE(state.TopicIndex, -1);

    // Opening the chooser again and cancelling, even after clicking a title,
    // leaves no code: no activity can start on the damaged texts.
    const int opened = state.TopicIndex;
    state.TopicIndex = 0;
    SelectTopic(state);
    // Row -1 is the one in force when the chooser opened, so this is the Cancel.
    state.TopicIndex = opened;
    SelectTopic(state);
    QVERIFY(state.TopicCode.isEmpty());

    // A count above its limit never reaches the state.
    QVERIFY(!applyTopicRead(state, readTopicFile("13\n")));
    // ItemCount falls from 12 to 0: neither 13 nor the earlier count is left.
    QCOMPARE(state.ItemCount, 0);
}

QTEST_GUILESS_MAIN(TestTopicLoad)
#include "test_topicload.moc"
