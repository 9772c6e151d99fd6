// SPDX-License-Identifier: GPL-3.0-or-later
// The topic chooser and the "Topic" command: previewing, loading,
// cancelling, the options a topic forces, and a damaged topic file.
#include "platform/Twips.h"
#include "tests/support/TopicFixture.h"
#include "topics/TopicTable.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <QAccessible>
#include <QtTest>

using namespace zarandel;

namespace {
// Searches TopicTable for the row whose Code matches and returns its Row, which the tests use as
// an index into the chooser's FileTitle and TopicPicture arrays; it returns -1 when no row has the
// code.
int rowOf(const QString &code)
{
    for (const TopicRow &row : TopicTable())
        if (row.Code == code)
            return row.Row;
    return -1;
}
// The chosen state is read from the label's WindowText palette colour: black (0,0,0) is expected
// for an unchosen title and green for a chosen one.
QColor colourOf(QLabel *label) { return label->palette().color(QPalette::WindowText); }

// Runs the "Topic" command with the chooser shown without a modal loop; the
// script plays the learner's part once the chooser has prepared itself.
void runTopicCommand(test::TopicFixture &t, const std::function<void(GetWords &)> &script)
{
    // Runs inside the request signal. It starts the chooser's Timer1, shows the chooser, then
    // moves virtual time 20 ms so that any Timer1 tick due by then runs before the script drives
    // the chooser.
    const auto shown = QObject::connect(&t.form->events(), &WindowEvents::topicChooserRequested, t.form.get(), [&] {
        t.chooser->Timer1->start();
        t.chooser->show();
        t.clock.advance(20);
        script(*t.chooser);
    });
    // The lambda holds t and script by reference. The connection is therefore removed after the
    // command, so a later runTopicCommand does not also run this script through a dangling
    // reference.
    t.form->TopicCommand();
    QObject::disconnect(shown);
}
} // namespace

class TopicChooserTest : public QObject
{
    Q_OBJECT
private slots:
    void firstOpeningShowsNothingChosen();
    void clickPreviewsCancelGoesBack();
    void shuffleMarkFollowsTheLoadedTopic();
    void reopeningShowsTheLoadedTopic();
    void damagedTopicFileLeavesTheScenePage();
    void nothingOfTheOldTopicComesBackAfterAFailedLoad();
    void menusFollowTheLoadedTopic_data();
    void menusFollowTheLoadedTopic();
    void titlesStandWhereTheTableSays();
    void topicsAsPictures();
};

void TopicChooserTest::firstOpeningShowsNothingChosen()
{
    test::TopicFixture t;
    t.form->show();
    runTopicCommand(t, [&](GetWords &c) {
        // Nothing in its title bar, but a name for screen readers.
        QCOMPARE(QAccessible::queryAccessibleInterface(&c)->text(QAccessible::Name), QStringLiteral("Topics"));
        // Nothing is previewed yet, so the load button is off, the preview picture is empty and
        // every title is black.
        QVERIFY(!c.Command1->isEnabled());
        QVERIFY(c.DemoPicture->pixmap().isNull());
        for (QLabel *title : c.FileTitle)
            QCOMPARE(colourOf(title), QColor(0, 0, 0));
        c.CancelClick();
    });
    // Cancelled before any topic: the scene page, no activity to choose.
    QVERIFY(!test::rooms(t.form).BackGround_1->isVisible());
    QVERIFY(!t.form->mnuActivity->menuAction()->isEnabled());
    QCOMPARE(t.state.TopicIndex, -1);
}

void TopicChooserTest::clickPreviewsCancelGoesBack()
{
    test::TopicFixture t;
    t.addTopic("Numbers1", 10);
    // A 30x20 picture is saved under Menu/<code>.jpg. The preview size then shows that this file,
    // and not some other picture, was put in DemoPicture.
    QImage menuPicture(30, 20, QImage::Format_RGB32);
    menuPicture.fill(Qt::red);
    QDir().mkpath(t.state.PicturesFolder + "Menu");
    menuPicture.save(t.state.PicturesFolder + "Menu/Numbers1.jpg");
    t.form->show();
    const int row = rowOf("Numbers1");
    runTopicCommand(t, [&](GetWords &c) {
        QTest::mouseClick(c.FileTitle[row], Qt::LeftButton);
        // One click previews the topic. Its title turns green (0,128,0), the load button turns on,
        // and Menu/Title<row>.wav is played under SoundsFolder.
        QCOMPARE(colourOf(c.FileTitle[row]), QColor(0, 128, 0));
        QCOMPARE(c.DemoPicture->pixmap().size(), QSize(30, 20));
        QVERIFY(c.Command1->isEnabled());
        QCOMPARE(t.sound.lastName(t.state.SoundsFolder), QStringLiteral("Menu/Title%1.wav").arg(row));
        QVERIFY(!t.state.ShuffleOn);  // the topic forces it while chosen
        c.CancelClick();
    });
    // After cancel, the shuffle that the previewed topic forced off returns to the learner's
    // setting. The menu mark follows it, and no topic code is left behind.
    QVERIFY(t.state.ShuffleOn);
    QVERIFY(t.form->mnuShuffle->isChecked());
    QVERIFY(!test::rooms(t.form).BackGround_1->isVisible());
    QVERIFY(t.state.TopicCode.isEmpty());
}

void TopicChooserTest::shuffleMarkFollowsTheLoadedTopic()
{
    test::TopicFixture t;
    t.addTopic("Numbers1", 10);
    t.addTopic("Pets", 9);
    t.form->show();
    runTopicCommand(t, [&](GetWords &c) {
        QTest::mouseClick(c.FileTitle[rowOf("Numbers1")], Qt::LeftButton);
        // Clicking the title and then Command1 loads the topic in two steps. The loaded topic
        // keeps shuffle off while SavedShuffle still holds the learner's choice.
        QTest::mouseClick(c.Command1, Qt::LeftButton);
    });
    QVERIFY(!t.form->mnuShuffle->isChecked());
    QCOMPARE(t.form->windowTitle(), QString("Zarandel - Los números del 1 a 10"));
    QVERIFY(t.form->mnuActivity->menuAction()->isEnabled());
    QCOMPARE(t.state.Activity, int(WordsActivity));
    QVERIFY(t.state.SavedShuffle);  // the user's own choice is kept
    // Numbers are shown in their order.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(t.activities->context().grid.GridOrder[i], i);

    // A double-click on a title loads the topic directly, without Command1. Pets lets shuffle back
    // on, so the mark and ShuffleOn both return.
    runTopicCommand(t, [&](GetWords &c) { QTest::mouseDClick(c.FileTitle[rowOf("Pets")], Qt::LeftButton); });
    QVERIFY(t.form->mnuShuffle->isChecked());
    QVERIFY(t.state.ShuffleOn);
    QCOMPARE(t.form->windowTitle(), QString("Zarandel - Mascotas"));
}

void TopicChooserTest::reopeningShowsTheLoadedTopic()
{
    test::TopicFixture t;
    t.addTopic("Food", 12);
    t.form->show();
    const int row = rowOf("Food");
    // Food is loaded first with 12 items. The second opening must show it as already chosen, in
    // green, with OpenedTopicIndex at its row.
    runTopicCommand(t, [&](GetWords &c) { QTest::mouseDClick(c.FileTitle[row], Qt::LeftButton); });
    QCOMPARE(t.state.ItemCount, 12);
    runTopicCommand(t, [&](GetWords &c) {
        QCOMPARE(colourOf(c.FileTitle[row]), QColor(0, 128, 0));
        QVERIFY(c.Command1->isEnabled());
        QCOMPARE(c.OpenedTopicIndex, row);
        // Preview another topic, then cancel: Food's Words come back.
        QTest::mouseClick(c.FileTitle[rowOf("Pets")], Qt::LeftButton);
        // Only a preview changed, so cancelling restores Food, its Words activity and the scene
        // page.
        c.CancelClick();
    });
    QCOMPARE(t.state.TopicCode, QString("Food"));
    QCOMPARE(t.state.Activity, int(WordsActivity));
    QVERIFY(test::rooms(t.form).BackGround_1->isVisible());
}

void TopicChooserTest::damagedTopicFileLeavesTheScenePage()
{
    test::TopicFixture t;
    t.addTopic("Pets", 9);
    // Announces 12 items but holds 11.
    QByteArray broken = "12\r\n";
    for (int i = 0; i < 11; ++i)
        broken += "\"el gato\",\"un gato\"\r\n";
    t.addRawTopicFile("Zoo", broken);
    t.form->show();
    runTopicCommand(t, [&](GetWords &c) { QTest::mouseDClick(c.FileTitle[rowOf("Pets")], Qt::LeftButton); });
    QVERIFY(test::rooms(t.form).BackGround_1->isVisible());
    // The log names the file that failed, not an emptied topic code.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^topic file Zoo\\.txt "));
    runTopicCommand(t, [&](GetWords &c) { QTest::mouseDClick(c.FileTitle[rowOf("Zoo")], Qt::LeftButton); });
    // A failed load shows one message box, empties TopicCode, resets the title to plain
    // "Zarandel", disables the Activity menu and hides the scene page.
    QCOMPARE(t.messages, QStringList{"There was an error loading the file!"});
    QVERIFY(t.state.TopicCode.isEmpty());
    QCOMPARE(t.form->windowTitle(), QString("Zarandel"));
    QVERIFY(!t.form->mnuActivity->menuAction()->isEnabled());
    QVERIFY(!test::rooms(t.form).BackGround_1->isVisible());
    // A missing file is the same.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^topic file Sport\\.txt "));
    // Sport was never added to the fixture, so its file is absent; a second message is counted the
    // same way.
    runTopicCommand(t, [&](GetWords &c) { QTest::mouseDClick(c.FileTitle[rowOf("Sport")], Qt::LeftButton); });
    QCOMPARE(t.messages.size(), 2);
}

// After a failed load no command brings back the old topic's page, its
// caption or its sounds until a topic loads again.
void TopicChooserTest::nothingOfTheOldTopicComesBackAfterAFailedLoad()
{
    // Runs twice, with Words and then Quiz as the last activity started before the failed load.
    // Each pass builds a fresh fixture, so the two passes share no state.
    for (int last : {int(WordsActivity), int(QuizActivity)}) {
        test::TopicFixture t;
        t.addTopic("Pets", 9);
        t.form->show();
        runTopicCommand(t, [&](GetWords &c) { QTest::mouseDClick(c.FileTitle[rowOf("Pets")], Qt::LeftButton); });
        t.activities->Start(last);
        // Lets the started activity's timed steps run in virtual time before the failed load.
        t.clock.advance(750);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^topic file Sport\\.txt "));
        runTopicCommand(t, [&](GetWords &c) { QTest::mouseDClick(c.FileTitle[rowOf("Sport")], Qt::LeftButton); });
        MainForm &m = *t.form;
        // Clears the sounds heard so far, so that only sounds made after the failure are checked.
        t.sound.clear();

        // Tries each path that might redraw or speak: shuffle, captions switched on and off again,
        // a click on the stage label and a picture click. Then 10 s of virtual time let any
        // pending timer fire. Pages 1 to 5, the label frame and the sound log must all stay empty.
        m.mnuShuffle->trigger();
        m.mnuCaptions->trigger();
        m.mnuCaptions->trigger();
        QTest::mouseClick(m.stage().Label, Qt::LeftButton);
        emit test::rooms(m).pictureClicked(0);
        t.clock.advance(10000);
        for (int page = 1; page < 6; ++page)
            QVERIFY(!m.stage().pages()[page]->isVisible());
        QVERIFY(!m.stage().LabelFrame->isVisible());
        QVERIFY(t.sound.played().empty());

        // A good topic brings everything back.
        runTopicCommand(t, [&](GetWords &c) { QTest::mouseDClick(c.FileTitle[rowOf("Pets")], Qt::LeftButton); });
        QVERIFY(test::rooms(m).BackGround_1->isVisible());
        QTest::mouseClick(test::rooms(m).Picture1[0], Qt::LeftButton);
        QVERIFY(!t.sound.played().empty());
    }
}

void TopicChooserTest::menusFollowTheLoadedTopic_data()
{
    // Each row gives a topic's item and sentence counts, and what the menu must then allow. For
    // example, 8 items with 3 sentences turn on Snap 8 and Sentences, but not Snap 9 or the two
    // Memory entries; 9 items turn on Memory and both Snap choices.
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("sentences");
    QTest::addColumn<bool>("memory");
    QTest::addColumn<bool>("snap8");
    QTest::addColumn<bool>("snap9");
    QTest::addColumn<bool>("sentencesOn");
    QTest::newRow("7 items") << 7 << 0 << false << false << false << false;
    QTest::newRow("8 items") << 8 << 3 << false << true << false << true;
    QTest::newRow("9 items") << 9 << 0 << true << true << true << false;
    QTest::newRow("12 items, 9 sentences") << 12 << 9 << true << true << true << true;
}

// What a load leaves on the menu and the Snap choices, after a topic that
// offered everything.
void TopicChooserTest::menusFollowTheLoadedTopic()
{
    QFETCH(int, items);
    QFETCH(int, sentences);
    QFETCH(bool, memory);
    QFETCH(bool, snap8);
    QFETCH(bool, snap9);
    QFETCH(bool, sentencesOn);
    test::TopicFixture t;
    // Food, with 12 items and 9 sentences, is loaded first so every entry starts enabled. The Pets
    // load must then switch off whatever its own counts do not support.
    t.addTopic("Food", 12, 9);
    t.addTopic("Pets", items, sentences);
    t.form->show();
    MainForm &m = *t.form;
    for (const char *code : {"Food", "Pets"})
        runTopicCommand(t, [&](GetWords &c) { QTest::mouseDClick(c.FileTitle[rowOf(code)], Qt::LeftButton); });
    QVERIFY(m.mnuActivity->menuAction()->isEnabled());
    // These four entries are expected to be enabled for every row of the data.
    for (QAction *always : {m.activityEntry(WordsActivity), m.activityEntry(QuizActivity), m.activityEntry(PuzzleActivity), m.activityEntry(SnapActivity)})
        QVERIFY(always->isEnabled());
    QCOMPARE(m.activityEntry(Memory1Activity)->isEnabled(), memory);
    QCOMPARE(m.activityEntry(Memory2Activity)->isEnabled(), memory);
    QCOMPARE(m.activityEntry(SentencesActivity)->isEnabled(), sentencesOn);
    QCOMPARE(m.state().SnapChoice8Enabled, snap8);
    QCOMPARE(m.state().SnapChoice9Enabled, snap9);
}

void TopicChooserTest::titlesStandWhereTheTableSays()
{
    test::TopicFixture t;
    for (const TopicRow &row : TopicTable()) {
        const QLabel *title = t.chooser->FileTitle[std::size_t(row.Row)];
        QCOMPARE(title->text(), row.Title);
        // Each title's text, position and height come from its TopicTable row, converted with px.
        // Each title must also fit inside the chooser.
        QCOMPARE(title->pos(), QPoint(px(row.TitleLeft), px(row.TitleTop)));
        QCOMPARE(title->height(), px(TopicTitleHeight));
        QVERIFY(title->width() > 0);
        QVERIFY(t.chooser->rect().contains(title->geometry()));
    }
}

// For children who cannot read: the topics as their pictures. A click
// chooses and says the title as a title's click does; the arrow keys choose
// as they move; Return loads the one chosen. The titles are not shown.
void TopicChooserTest::topicsAsPictures()
{
    test::TopicFixture t;
    const int pets = rowOf("Pets");
    // next is the table row just after Pets. Only Pets gets a picture file, so next shows the
    // missing-picture case.
    const QString next = TopicTable()[std::size_t(pets + 1)].Code;
    t.addTopic("Pets", 9);
    t.addTopic(next, 9);
    QImage menuPicture(166, 120, QImage::Format_RGB32);
    menuPicture.fill(Qt::red);
    QDir().mkpath(t.state.PicturesFolder + "Menu");
    menuPicture.save(t.state.PicturesFolder + "Menu/Pets.jpg");
    t.chooser->setPicturesMode(true);
    t.form->show();
    runTopicCommand(t, [&](GetWords &c) {
        // The chooser is made the active window so that the focus set below and the key presses
        // reach its pictures.
        QApplication::setActiveWindow(&c);
        for (QLabel *title : c.FileTitle)
            QVERIFY(!title->isVisible());
        QLabel *picture = c.TopicPicture[std::size_t(pets)];
        QVERIFY(picture->isVisible() && !picture->pixmap().isNull());
        QCOMPARE(picture->accessibleName(), QString("Mascotas"));
        // A picture that is missing keeps its place, with its title.
        QCOMPARE(c.TopicPicture[std::size_t(pets + 1)]->text(), TopicTable()[std::size_t(pets + 1)].Title);

        QTest::mouseClick(picture, Qt::LeftButton);
        QCOMPARE(t.state.TopicIndex, pets);
        QCOMPARE(t.sound.lastName(t.state.SoundsFolder), QStringLiteral("Menu/Title%1.wav").arg(pets));
        // In pictures mode the chosen picture is marked with a different green (0,160,0) from a
        // chosen title's (0,128,0).
        QCOMPARE(colourOf(picture), QColor(0, 160, 0));
        QVERIFY(c.Command1->isEnabled());

        picture->setFocus(Qt::TabFocusReason);
        // Right arrow moves both the choice and the focus to the next picture, and says that
        // topic's title.
        QTest::keyClick(picture, Qt::Key_Right);
        QCOMPARE(t.state.TopicIndex, pets + 1);
        QCOMPARE(t.sound.lastName(t.state.SoundsFolder), QStringLiteral("Menu/Title%1.wav").arg(pets + 1));
        QCOMPARE(QApplication::focusWidget(), c.TopicPicture[std::size_t(pets + 1)]);
        // Return on the focused picture loads the topic it stands for.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(t.state.TopicCode, next);
    QCOMPARE(t.state.Activity, int(WordsActivity));

    // Switched off, the chooser is the titles again, at its own size.
    t.chooser->setPicturesMode(false);
    // pxSize(9330, 6120) is the titles-mode size. isVisibleTo is used because it checks visibility
    // relative to the chooser, whether or not the chooser itself is shown.
    QCOMPARE(t.chooser->size(), pxSize(9330, 6120));
    QVERIFY(!t.chooser->TopicPicture[std::size_t(pets)]->isVisibleTo(t.chooser));
    QVERIFY(t.chooser->FileTitle[std::size_t(pets)]->isVisibleTo(t.chooser));
}

QTEST_MAIN(TopicChooserTest)
#include "test_topicchooser.moc"
