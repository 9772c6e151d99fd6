// SPDX-License-Identifier: GPL-3.0-or-later
// The topic table and SelectTopic: the overrides a topic forces, and the
// user's own choices coming back when another topic (or none) is selected.
#include "core/SharedState.h"
#include "rules/Windows1252.h"
#include "tests/support/Files.h"
#include "topics/ProgramVoices.h"
#include "topics/TopicTable.h"

#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace zarandel;

class TestTopicTable : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreConsistent();
    void titleLabelsFitTheChooser();
    void selectTopic_data();
    void selectTopic();
    void choosingAndCancelling();
    void voicesOfTheProgram();
};

void TestTopicTable::rowsAreConsistent()
{
    QSet<QString> codes;
    for (int i = 0; i < TopicCount; ++i) {
        const TopicRow &row = TopicTable()[i];
        QCOMPARE(row.Row, i);
        QCOMPARE(topicRow(i), &row);
        // Codes name files on every platform: plain letters and digits.
        QVERIFY2(QRegularExpression("^[A-Za-z][A-Za-z0-9]*$").match(row.Code).hasMatch(), qPrintable(row.Code));
        QVERIFY2(!codes.contains(row.Code), qPrintable(row.Code));
        codes.insert(row.Code);
        // Titles are shown in the program's single-byte code page.
        bool ok = false;
        encodeWindows1252(row.Title, &ok);
        QVERIFY2(ok, qPrintable(row.Title));
        QVERIFY(row.ToolTip.startsWith(u' ') && row.ToolTip.endsWith(u' '));

        // A number topic's tool tip names the same range as its title.
        const auto title = QRegularExpression(u"^Los números del (\\d+) a (\\d+)$"_qs).match(row.Title);
        if (title.hasMatch())
            QCOMPARE(row.ToolTip, QStringLiteral(" Numbers %1 - %2 ").arg(title.captured(1), title.captured(2)));
    }
    QCOMPARE(topicRow(-1), nullptr);
    QCOMPARE(topicRow(TopicCount), nullptr);
    // The accents survive the trip from the source file.
    QCOMPARE(TopicTable()[24].Title, u"El zoológico"_qs);
    QCOMPARE(TopicTable()[18].Title.at(5), QChar(0xED));
}

void TestTopicTable::titleLabelsFitTheChooser()
{
    // The chooser is 9330 x 6120 twips; its picture and buttons must stay
    // clear of every title. A title may be as wide as the gap to the next
    // column.
    const QRect chooser(0, 0, 9330, 6120);
    const QList<QRect> others = {QRect(2760, 120, 2490, 1800), QRect(5880, 5520, 1335, 495),
                                 QRect(7680, 5520, 1335, 495)};
    QList<QRect> labels;
    for (const TopicRow &row : TopicTable()) {
        const int width = row.TitleLeft == 5880 ? 3330 : 2400;
        QVERIFY2(row.TitleLeft == 360 || row.TitleLeft == 2760 || row.TitleLeft == 5880, qPrintable(row.Title));
        labels << QRect(row.TitleLeft, row.TitleTop, width, TopicTitleHeight);
    }
    for (int i = 0; i < labels.size(); ++i) {
        QVERIFY2(chooser.contains(labels[i]), qPrintable(TopicTable()[i].Title));
        for (const QRect &other : others)
            QVERIFY2(!labels[i].intersects(other), qPrintable(TopicTable()[i].Title));
        for (int j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!labels[i].intersects(labels[j]), qPrintable(TopicTable()[i].Title + " / " + TopicTable()[j].Title));
    }
}

void TestTopicTable::selectTopic_data()
{
    QTest::addColumn<int>("topicIndex");
    QTest::addColumn<bool>("savedShuffle");
    QTest::addColumn<int>("savedSnapPictures");
    QTest::addColumn<int>("savedSnapInterval");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("shuffleOn");
    QTest::addColumn<int>("snapPictures");
    QTest::addColumn<int>("snapInterval");
    QTest::addColumn<bool>("putShuffleMark");

    QTest::newRow("Pets keeps the user's choices") << 0 << true << 9 << 1000 << "Pets" << true << 9 << 1000 << true;
    QTest::newRow("Jobs2, the last row") << 30 << false << 4 << 2000 << "Jobs2" << false << 4 << 2000 << false;
    QTest::newRow("Days lowers 9 pictures to 7") << 18 << true << 9 << 1500 << "Days" << false << 7 << 1500 << true;
    QTest::newRow("Days keeps 5 pictures") << 18 << true << 5 << 1500 << "Days" << false << 5 << 1500 << true;
    QTest::newRow("People lowers 9 pictures to 8") << 6 << true << 9 << 1500 << "People" << true << 8 << 1500 << true;
    QTest::newRow("People keeps 8 pictures") << 6 << true << 8 << 1500 << "People" << true << 8 << 1500 << true;
    QTest::newRow("Time3 sets 2500 ms") << 15 << true << 7 << 1000 << "Time3" << false << 7 << 2500 << true;
    QTest::newRow("Time4 sets 2500 ms") << 19 << false << 7 << 1500 << "Time4" << false << 7 << 2500 << false;
    QTest::newRow("Time1 keeps the interval") << 4 << true << 7 << 1000 << "Time1" << false << 7 << 1000 << true;
    QTest::newRow("Numbers1 forces shuffle off") << 2 << true << 7 << 1500 << "Numbers1" << false << 7 << 1500 << true;
    QTest::newRow("Numbers1, shuffle already off") << 2 << false << 7 << 1500 << "Numbers1" << false << 7 << 1500 << false;
    QTest::newRow("no topic: choices back, no code") << -1 << true << 9 << 1000 << "" << true << 9 << 1000 << true;
    QTest::newRow("a row beyond the table is no topic") << 31 << false << 9 << 1000 << "" << false << 9 << 1000 << false;
}

void TestTopicTable::selectTopic()
{
    QFETCH(int, topicIndex);
    QFETCH(bool, savedShuffle);
    QFETCH(int, savedSnapPictures);
    QFETCH(int, savedSnapInterval);

    SharedState state;
    // What the previously selected topic forced, to be undone.
    state.TopicCode = "Time3";
    state.ShuffleOn = false;
    state.SnapPictures = 7;
    state.SnapInterval = 2500;
    state.SavedShuffle = savedShuffle;
    state.SavedSnapPictures = savedSnapPictures;
    state.SavedSnapInterval = savedSnapInterval;
    state.TopicIndex = topicIndex;

    const bool putShuffleMark = SelectTopic(state);

    QTEST(state.TopicCode, "code");
    QTEST(state.ShuffleOn, "shuffleOn");
    QTEST(state.SnapPictures, "snapPictures");
    QTEST(state.SnapInterval, "snapInterval");
    QTEST(putShuffleMark, "putShuffleMark");
    // The user's own choices are never touched.
    QCOMPARE(state.SavedShuffle, savedShuffle);
    QCOMPARE(state.SavedSnapPictures, savedSnapPictures);
    QCOMPARE(state.SavedSnapInterval, savedSnapInterval);
    QCOMPARE(state.TopicIndex, topicIndex);
}

void TestTopicTable::choosingAndCancelling()
{
    // As the chooser drives it: a click selects, Cancel selects the row that
    // was in force when the chooser opened.
    SharedState state;
    state.SnapPictures = 9;
    state.SnapInterval = 1000;
    state.copyUserChoices();

    // Clicking "Los números del 1 a 10" first, then Cancel before any topic
    // was loaded: Shuffle is on again and its mark goes back on.
    state.TopicIndex = 2;
    SelectTopic(state);
    QCOMPARE(state.ShuffleOn, false);
    state.TopicIndex = -1;
    QVERIFY(SelectTopic(state));
    QCOMPARE(state.ShuffleOn, true);
    QVERIFY(state.TopicCode.isEmpty());

    // Days, People, then any other topic: 7, 8, and the user's 9 again.
    const struct { int row; int pictures; int interval; } steps[] = {
        {18, 7, 1000}, {6, 8, 1000}, {15, 9, 2500}, {19, 9, 2500}, {20, 9, 1000},
    };
    for (const auto &step : steps) {
        state.TopicIndex = step.row;
        SelectTopic(state);
        QCOMPARE(state.SnapPictures, step.pictures);
        QCOMPARE(state.SnapInterval, step.interval);
    }

    // With "Comida" loaded, a click on "La hora (3)" then Cancel gives back
    // Comida's code and the user's interval.
    const int opened = state.TopicIndex;
    state.TopicIndex = 15;
    SelectTopic(state);
    QCOMPARE(state.SnapInterval, 2500);
    state.TopicIndex = opened;
    SelectTopic(state);
    QCOMPARE(state.TopicCode, QString("Food"));
    QCOMPARE(state.SnapInterval, 1000);
}

// The names a teacher's recording may have: exactly the files a topic's
// texts are played from, its title, and the general voices the content
// build speaks; a name of another topic, case or count is none.
void TestTopicTable::voicesOfTheProgram()
{
    QStringList general;
    const QString list = QString::fromUtf8(test::readFileBytes(test::sourcePath("content/vocabulary/general.txt")));
    for (const QString &line : list.split(u'\n'))
        if (!line.startsWith(u'#') && line.contains(u'|'))
            general << line.section(u'|', 0, 0).trimmed();
    QVERIFY(general.size() > 10);
    QCOMPARE(generalVoiceNames(), general);

    QTemporaryDir data;
    QVERIFY(test::writeFileBytes(data.filePath("Pets.txt"), "2\nel perro,un perro\nel gato,un gato\n1\nEl perro come.,Que come?\n"));
    const QSet<QString> names = programVoiceNames(data.path());
    for (const char *name : {"Pets/Pets0.wav", "Pets/Pets1.wav", "Pets/Pets101.wav", "Pets/Pets401.wav", "Pets/Pets20.wav",
                             "Pets/Pets30.wav", "Menu/Title0.wav", "Menu/Title30.wav", "gen110.wav",
                             // no file to read: every name the topic could have
                             "Zoo/Zoo11.wav", "Zoo/Zoo411.wav", "Zoo/Zoo28.wav", "Days/Days111.wav"})
        QVERIFY2(names.contains(name), name);
    for (const char *name : {"Pets/Pets2.wav", "Pets/Pets102.wav", "Pets/Pets21.wav", "pets/Pets0.wav", "Pets/pets0.wav",
                             "Zoo/Zoo12.wav", "Days/Days211.wav", "Menu/Title31.wav", "Zzz/Foo.wav", "Pets0.wav"})
        QVERIFY2(!names.contains(name), name);
}

QTEST_GUILESS_MAIN(TestTopicTable)
#include "test_topictable.moc"
