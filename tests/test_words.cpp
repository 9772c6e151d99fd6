// SPDX-License-Identifier: GPL-3.0-or-later
// Words: the pictures in their grid, a click speaks the word and shows its
// caption over the picture, and the page listens again when the voice ends.
#include "activities/Words.h"
#include "mainwindow/PictureSigns.h"
#include "platform/Twips.h"
#include "tests/support/Files.h"
#include "tests/support/TopicFixture.h"

#include <QLabel>
#include <QtTest>

using namespace zarandel;

class WordsTest : public QObject
{
    Q_OBJECT
private slots:
    void startLaysOutTheTopic_data();
    void startLaysOutTheTopic();
    void clickSpeaksShowsAndWaitsForTheVoice();
    void captionText_data();
    void captionText();
    void captionStaysInsideTheWindow();
    void captionsOffStillSpeaks();
    void wordWithoutItsPictureStaysThere();
};

void WordsTest::startLaysOutTheTopic_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pictureWidth");  // twips
    QTest::addColumn<QColor>("page");
    QTest::newRow("9 items") << "Pets" << 9 << 3750 << QColor(255, 255, 255);
    QTest::newRow("Farm is green") << "Farm" << 10 << 2820 << QColor(0, 255, 115);
    QTest::newRow("7 items") << "Days" << 7 << 3750 << QColor(255, 255, 255);
    QTest::newRow("12 items") << "Food" << 12 << 2820 << QColor(255, 255, 255);
}

void WordsTest::startLaysOutTheTopic()
{
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(int, pictureWidth);
    QFETCH(QColor, page);
    test::TopicFixture t;
    t.state.ShuffleOn = false;
    t.addTopic("Food", 12);  // a bigger topic first: its boxes must not linger
    QVERIFY(t.loadTopic("Food"));
    t.addTopic(code, count);
    t.form->show();
    QVERIFY(t.loadTopic(code));
    MainForm &m = *t.form;
    QCOMPARE(t.state.Activity, int(WordsActivity));
    QVERIFY(m.activityEntry(WordsActivity)->isChecked());
    QVERIFY(test::rooms(m).BackGround_1->isVisible());
    QCOMPARE(test::rooms(m).BackGround_1->palette().color(QPalette::Window), page);
    QVERIFY(t.state.InputReady);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(test::rooms(m).Picture1[i]->isVisible(), i < count);
        if (i < count) {
            QCOMPARE(test::rooms(m).Picture1[i]->width(), px(pictureWidth));
            QCOMPARE(test::rooms(m).Picture1[i]->accessibleName(), QStringLiteral("un gato %1").arg(i));
            QCOMPARE(test::rooms(m).Picture1[i]->pos(), QPoint(px(gridCellPosition(count, i)->x()), px(gridCellPosition(count, i)->y())));
        }
    }
}

void WordsTest::clickSpeaksShowsAndWaitsForTheVoice()
{
    test::TopicFixture t;
    t.addTopic("Pets", 9);
    t.form->show();
    QVERIFY(t.loadTopic("Pets"));
    MainForm &m = *t.form;
    QTest::mouseClick(test::rooms(m).Picture1[3], Qt::LeftButton);
    QCOMPARE(t.sound.names(t.state.SoundsFolder), QStringList{"Pets/Pets3.wav"});
    QCOMPARE(m.stage().Label->text(), QString(" un gato 3 "));
    QVERIFY(m.stage().LabelFrame->isVisible());
    QCOMPARE(m.stage().LabelFrame->y(), px(twipsOf(test::rooms(m).Picture1[3]->y()) - 90));
    QVERIFY(qAbs(m.stage().LabelFrame->geometry().center().x() - test::rooms(m).Picture1[3]->geometry().center().x()) <= 1);
    QCOMPARE(t.activities->context().LastPicture, 3);

    // While the word is heard, clicks play nothing; the picture shows the
    // click was seen, with a sign that goes by itself, and stays in place.
    const QRect place = test::rooms(m).Picture1[5]->geometry();
    QTest::mouseClick(test::rooms(m).Picture1[5], Qt::LeftButton);
    QCOMPARE(m.stage().signs().shownOn(test::rooms(m).Picture1[5]), std::optional(PictureSign::Wait));
    t.clock.advance(999);
    QCOMPARE(m.stage().signs().shownOn(test::rooms(m).Picture1[5]), std::nullopt);
    QTest::mouseClick(test::rooms(m).Picture1[5], Qt::LeftButton);
    QCOMPARE(test::rooms(m).Picture1[5]->geometry(), place);
    QCOMPARE(t.sound.played().size(), size_t(1));
    t.clock.advance(1);  // 45,000 bytes / 45
    QTest::mouseClick(test::rooms(m).Picture1[5], Qt::LeftButton);
    QCOMPARE(t.sound.lastName(t.state.SoundsFolder), QString("Pets/Pets5.wav"));

    // Clicking the caption replays the word; a double click replays it
    // once, not twice with the second cutting off the first.
    QTest::mouseClick(m.stage().Label, Qt::LeftButton);
    QCOMPARE(t.sound.lastName(t.state.SoundsFolder), QString("Pets/Pets5.wav"));
    QCOMPARE(t.sound.played().size(), size_t(3));
    // A double click as the window system delivers it: press, release,
    // the second press as a double click, release.
    QTest::mouseClick(m.stage().Label, Qt::LeftButton);
    QTest::mouseDClick(m.stage().Label, Qt::LeftButton);
    QTest::mouseRelease(m.stage().Label, Qt::LeftButton);
    QCOMPARE(t.sound.played().size(), size_t(4));
    // A press that leaves the label before the release is no click.
    QTest::mousePress(m.stage().Label, Qt::LeftButton);
    QTest::mouseRelease(m.stage().Label, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(t.sound.played().size(), size_t(4));

    // A new start hides the caption and keeps its text colour: only the
    // ground is set.
    m.stage().setCaptionTextColour(QColor(0, 0, 255));
    t.activities->Start(WordsActivity);
    QVERIFY(!m.stage().LabelFrame->isVisible());
    QVERIFY(t.state.InputReady);
    QVERIFY(m.stage().Label->styleSheet().contains(QColor(0, 0, 255).name()));
    QVERIFY(m.stage().Label->styleSheet().contains(QColor(255, 255, 224).name()));
}

void WordsTest::captionText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("colour: last word") << "Colour" << "un coche rojo" << "rojo";
    QTest::newRow("colour: one word") << "Colour" << "azul" << "azul";
    QTest::newRow("other topic: whole") << "Pets" << "un perro grande" << "un perro grande";
}

void WordsTest::captionText()
{
    QFETCH(QString, code);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(Words::captionText(code, caption), shown);
}

void WordsTest::captionStaysInsideTheWindow()
{
    test::TopicFixture t;
    t.addTopic("Pets", 9, 0, "hipopótamo muy grande y gordo");
    t.form->show();
    QVERIFY(t.loadTopic("Pets"));
    MainForm &m = *t.form;
    test::rooms(m).Picture1[0]->move(0, 200);
    QTest::mouseClick(test::rooms(m).Picture1[0], Qt::LeftButton);
    QCOMPARE(m.stage().LabelFrame->x(), px(30));
    t.clock.advance(1000);
    test::rooms(m).Picture1[1]->move(px(13935) - test::rooms(m).Picture1[1]->width(), 200);
    QTest::mouseClick(test::rooms(m).Picture1[1], Qt::LeftButton);
    QVERIFY(twipsOf(m.stage().LabelFrame->x() + m.stage().LabelFrame->width()) <= 13905 + 15);
}

void WordsTest::captionsOffStillSpeaks()
{
    test::TopicFixture t;
    t.addTopic("Pets", 9);
    t.state.CaptionsOn = false;
    t.form->show();
    QVERIFY(t.loadTopic("Pets"));
    QTest::mouseClick(test::rooms(t.form).Picture1[2], Qt::LeftButton);
    QCOMPARE(t.sound.played().size(), size_t(1));
    QVERIFY(!t.form->stage().LabelFrame->isVisible());
}

// A damaged or missing picture leaves its place framed and empty, so the
// word is still seen and clicked; the Puzzle's box and a question's
// picture likewise. A topic loaded next with its pictures shows no frame.
void WordsTest::wordWithoutItsPictureStaysThere()
{
    test::TopicFixture t;
    t.state.ShuffleOn = false;
    t.addTopic("Pets", 9, 2); // the fixture draws no sentence pictures
    QVERIFY(test::writeFileBytes(t.state.PicturesFolder + "Pets/Pets3.jpg", "JFIF, then nothing"));
    QVERIFY(QFile::remove(t.state.PicturesFolder + "Pets/Pets4.jpg"));
    t.form->show();
    QVERIFY(t.loadTopic("Pets"));
    MainForm &m = *t.form;
    const auto framedAndEmpty = [](QLabel *place) {
        const QImage shot = place->grab().toImage();
        return place->pixmap().isNull() && qGray(shot.pixel(0, shot.height() / 2)) < 100
               && qGray(shot.pixel(shot.width() / 2, 0)) < 100;
    };
    for (QLabel *place : {test::rooms(m).Picture1[3], test::rooms(m).Picture1[4], test::rooms(m).PictureBox[3], test::rooms(m).SentencePicture[0], test::rooms(m).SentencePicture[1]})
        QVERIFY2(framedAndEmpty(place), qPrintable(place->objectName()));
    QVERIFY(!framedAndEmpty(test::rooms(m).Picture1[5]));
    QCOMPARE(test::rooms(m).Picture1[3]->size(), test::rooms(m).Picture1[5]->size());
    QVERIFY(test::rooms(m).Picture1[3]->isVisible());
    QTest::mouseClick(test::rooms(m).Picture1[3], Qt::LeftButton);
    QCOMPARE(t.sound.names(t.state.SoundsFolder), QStringList{"Pets/Pets3.wav"});
    QCOMPARE(m.stage().Label->text(), QString(" un gato 3 "));

    t.addTopic("Farm", 10);
    QVERIFY(t.loadTopic("Farm"));
    QVERIFY(!test::rooms(m).Picture1[3]->pixmap().isNull());
    QCOMPARE(test::rooms(m).Picture1[3]->frameShape(), QFrame::NoFrame);
    QCOMPARE(test::rooms(m).PictureBox[3]->frameShape(), QFrame::NoFrame);
}

QTEST_MAIN(WordsTest)
#include "test_words.moc"
