// SPDX-License-Identifier: GPL-3.0-or-later
// The picture menu: shown beside the window by "*****", each button acting
// 20 ms later only when the loaded topic offers its activity, and its place
// kept on the screen.
#include "mainwindow/PictureMenu.h"
#include "platform/ClickableLabel.h"
#include "platform/Twips.h"
#include "tests/support/TopicFixture.h"

#include <QLabel>
#include <QtTest>

using namespace zarandel;

class PictureMenuTest : public QObject
{
    Q_OBJECT
private slots:
    void shownByStarsAndBuiltAgainAfterClosing();
    void beforeAnyTopicOnlyTopicReacts();
    void buttonsFollowTheTopic_data();
    void buttonsFollowTheTopic();
    void placedBesideTheWindow_data();
    void placedBesideTheWindow();
};

// Closing the menu removes it only once deferred deletions are delivered, so the test flushes them
// before checking that the form holds no menu and that "*****" builds a fresh, visible one.
void PictureMenuTest::shownByStarsAndBuiltAgainAfterClosing()
{
    test::TopicFixture t;
    t.form->show();
    t.form->mnuStars->trigger();
    PictureMenu *menu = t.form->pictureMenu();
    QVERIFY(menu && menu->isVisible());
    QVERIFY(menu->windowFlags() & Qt::WindowStaysOnTopHint);
    // Index 5 of the labels and index 7 of the buttons are the Memory2 and Sentences entries, the
    // same indices the topic rows below press.
    QCOMPARE(menu->Label1[5]->text(), QString("Memory2"));
    QCOMPARE(menu->Button[7]->accessibleName(), QString("Sentences"));
    QVERIFY(menu->close());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!t.form->pictureMenu());
    t.form->mnuStars->trigger();
    QVERIFY(t.form->pictureMenu() && t.form->pictureMenu()->isVisible());
}

void PictureMenuTest::beforeAnyTopicOnlyTopicReacts()
{
    test::TopicFixture t;
    t.form->show();
    t.form->ShowPictureMenu();
    // Button 0 is left out here: with no topic loaded, every other button is clicked and none arms
    // its control timer.
    for (std::size_t i = 1; i < t.form->pictureMenu()->Button.size(); ++i) {
        QTest::mouseClick(t.form->pictureMenu()->Button[i], Qt::LeftButton);
        QVERIFY(!t.form->controlTimer(int(i))->isEnabled());
    }
    int chooser = 0;
    QObject::connect(&t.form->events(), &WindowEvents::topicChooserRequested, t.form.get(), [&] { ++chooser; });
    QTest::mouseClick(t.form->pictureMenu()->Button[0], Qt::LeftButton);
    // In virtual time the topic chooser has not been asked for at 19 ms, and has been asked for
    // exactly once at 20 ms.
    t.clock.advance(19);
    QCOMPARE(chooser, 0);
    t.clock.advance(1);
    QCOMPARE(chooser, 1);
}

void PictureMenuTest::buttonsFollowTheTopic_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("sentences");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("started");  // the activity on screen afterwards
    // Started is the activity expected on screen 20 ms after the click; the rows that keep Words
    // are refusals, since Words is what shows after the topic loads.
    QTest::newRow("Quiz") << 9 << 0 << 2 << int(QuizActivity);
    QTest::newRow("Words again") << 9 << 0 << 1 << int(WordsActivity);
    QTest::newRow("Memory 1 with nine") << 9 << 0 << 4 << int(Memory1Activity);
    QTest::newRow("Memory 1 with seven: nothing") << 7 << 0 << 4 << int(WordsActivity);
    QTest::newRow("Memory2 with seven: nothing") << 7 << 0 << 5 << int(WordsActivity);
    QTest::newRow("Sentences without any: nothing") << 9 << 0 << 7 << int(WordsActivity);
}

void PictureMenuTest::buttonsFollowTheTopic()
{
    QFETCH(int, items);
    QFETCH(int, sentences);
    QFETCH(int, button);
    QFETCH(int, started);
    test::TopicFixture t;
    t.addTopic("Pets", items, sentences);
    t.form->show();
    QVERIFY(t.loadTopic("Pets"));
    t.form->ShowPictureMenu();
    QSignalSpy starts(&t.form->events(), &WindowEvents::startRequested);
    // The caption frame is shown first so that its hiding on the click can be seen.
    t.form->stage().LabelFrame->show();
    QTest::mouseClick(t.form->pictureMenu()->Button[std::size_t(button)], Qt::LeftButton);
    QVERIFY(!t.form->stage().LabelFrame->isVisible());  // every accepted click hides the caption
    t.clock.advance(20);
    QCOMPARE(t.state.Activity, started);
    // A refused button emits no start request, while button 1 still emits one even though Words is
    // already showing.
    QCOMPARE(starts.size(), started == WordsActivity && button != 1 ? 0 : 1);
}

void PictureMenuTest::placedBesideTheWindow_data()
{
    QTest::addColumn<int>("windowLeft");
    QTest::addColumn<int>("left");
    // A window of 13950 twips on a screen of 28800 with a menu of 3000.
    QTest::newRow("room to the right") << 1500 << 1500 + 13950 + 240;
    // 13000 + 13950 + 240 + 3000 = 30190 passes the 28800 edge, so the menu is pushed back to end
    // on it: 28800 - 3000 = 25800.
    QTest::newRow("near the right edge") << 13000 << 28800 - 3000;
}

void PictureMenuTest::placedBesideTheWindow()
{
    QFETCH(int, windowLeft);
    QFETCH(int, left);
    QCOMPARE(PictureMenu::leftOf(windowLeft, 13950, 28800, 3000), left);
}

QTEST_MAIN(PictureMenuTest)
#include "test_picturemenu.moc"
