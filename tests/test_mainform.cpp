// The main window's own commands: stopping timers, Shuffle and Captions
// with the settings file, caption replay and blinking, Ctrl+P scenes,
// centring when maximised, and program end.
#include "app/Media.h"
#include "app/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/Twips.h"
#include "tests/support/Fixture.h"

#include <QLabel>
#include <QMenu>
#include <QtTest>

using namespace zarandel;

namespace {
struct Window
{
    test::Fixture f;
    SharedState state;
    Media media{state, f.sound};
    std::unique_ptr<MainForm> form;
    Window()
    {
        state.setFolders(f.appFolder());
        form = std::make_unique<MainForm>(state, f.clock, media, f.random, f.settingsPath());
    }
    QList<QByteArray> settingsLines() const { return f.settingsText().split('\n'); }
};
} // namespace

class MainFormTest : public QObject
{
    Q_OBJECT
private slots:
    void builtState();
    void stopAllTimersSparesMusicAndControls();
    void shuffleTogglesWritesAndRestartsWordsOrQuiz_data();
    void shuffleTogglesWritesAndRestartsWordsOrQuiz();
    void captionsOffKeepsMemoryTurnCaption();
    void captionsOnPlacesFrameByActivity();
    void captionReplay_data();
    void captionReplay();
    void captionTextIsPlainAndFramed();
    void flashBlinksEvery400ms();
    void ctrlPCyclesScenesOnlyBeforeAnyActivity();
    void maximiseCentresPagesAndRestoreReturnsThem();
    void openingMenusStopsWhatRuns();
    void endClosesTheWindow();
};

void MainFormTest::builtState()
{
    Window w;
    MainForm &m = *w.form;
    QVERIFY(!m.mnuActivity->menuAction()->isEnabled());
    QVERIFY(!m.mnuPlayers->isEnabled());
    QCOMPARE(m.windowTitle(), QString("Zarandel"));
    m.show();
    QVERIFY(m.Background_0->isVisible());
    for (int i = 1; i < 6; ++i)
        QVERIFY(!m.pages()[i]->isVisible());
    QVERIFY(!m.LabelFrame->isVisible());
    // Pages are found by the names the screens use.
    QVERIFY(m.findChild<QLabel *>("Background_3"));
    QVERIFY(m.findChild<QLabel *>("Picture1_4"));
    QVERIFY(m.findChild<QAction *>("mnuQuiz"));
    QCOMPARE(m.Timer3->interval(), 800);
    QCOMPARE(m.TimerJigsaw->interval(), 75);
}

void MainFormTest::stopAllTimersSparesMusicAndControls()
{
    Window w;
    MainForm &m = *w.form;
    const auto timers = m.findChildren<Timer *>();
    QCOMPARE(timers.size(), 28);
    for (Timer *t : timers)
        t->start();
    m.StopAllTimers();
    QStringList running;
    for (Timer *t : timers)
        if (t->isEnabled())
            running << t->objectName();
    running.sort();
    QCOMPARE(running, (QStringList{"TimerControl0", "TimerControl1", "TimerControl2", "TimerControl3",
                                   "TimerControl4", "TimerControl5", "TimerControl6", "TimerControl7", "TimerMusic"}));
}

void MainFormTest::shuffleTogglesWritesAndRestartsWordsOrQuiz_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("Words") << int(WordsActivity) << true;
    QTest::newRow("Quiz") << int(QuizActivity) << true;
    QTest::newRow("Puzzle") << int(PuzzleActivity) << false;
    QTest::newRow("none") << int(NoActivity) << false;
}

void MainFormTest::shuffleTogglesWritesAndRestartsWordsOrQuiz()
{
    QFETCH(int, activity);
    QFETCH(bool, restarted);
    Window w;
    MainForm &m = *w.form;
    w.state.Activity = activity;
    m.mnuShuffle->setChecked(true);
    QList<int> started;
    m.hooks.startActivity = [&](int a) { started << a; };
    m.mnuShuffle->trigger();
    QVERIFY(!w.state.ShuffleOn);
    QVERIFY(!w.state.SavedShuffle);
    QCOMPARE(w.settingsLines().value(0), QByteArray("0"));
    QCOMPARE(started, restarted ? QList<int>{activity} : QList<int>{});
    m.mnuShuffle->trigger();
    QVERIFY(w.state.ShuffleOn);
    QCOMPARE(w.settingsLines().value(0), QByteArray("-1"));
}

void MainFormTest::captionsOffKeepsMemoryTurnCaption()
{
    Window w;
    MainForm &m = *w.form;
    m.show();
    for (int activity : {int(Memory2Activity), int(QuizActivity)}) {
        w.state.Activity = activity;
        w.state.CaptionsOn = true;
        m.mnuCaptions->setChecked(true);
        m.SetCaptionText("Turno de Ana");
        m.LabelFrame->show();
        m.mnuCaptions->trigger();
        QVERIFY(!w.state.CaptionsOn);
        QCOMPARE(m.LabelFrame->isVisible(), activity == Memory2Activity);
        QCOMPARE(w.settingsLines().value(1), QByteArray("0"));
    }
}

void MainFormTest::captionsOnPlacesFrameByActivity()
{
    Window w;
    MainForm &m = *w.form;
    m.show();
    m.mnuCaptions->setChecked(false);
    w.state.CaptionsOn = false;
    w.state.Activity = QuizActivity;
    m.SetCaptionText(" Encuentra un perro. ");
    m.mnuCaptions->trigger();
    QVERIFY(w.state.CaptionsOn);
    QVERIFY(m.LabelFrame->isVisible());
    // Centred across the window, 1020 twips above the page's bottom.
    QCOMPARE(m.LabelFrame->y(), px(9999 - 1020));
    QVERIFY(qAbs(m.LabelFrame->x() + m.LabelFrame->width() / 2 - px(m.outerWidthTwips()) / 2) <= 1);

    // Words: just above the picture last clicked, centred on it.
    m.mnuCaptions->trigger();
    w.state.Activity = WordsActivity;
    m.LastPicture = 4;
    m.Picture1[4]->setGeometry(300, 200, 188, 177);
    m.mnuCaptions->trigger();
    QCOMPARE(m.LabelFrame->y(), px(twipsOf(200) - 90));
    QVERIFY(qAbs(m.LabelFrame->x() + m.LabelFrame->width() / 2 - (300 + 94)) <= 1);
}

void MainFormTest::captionReplay_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("statementIndex");
    QTest::addColumn<QString>("sound");
    // Item 7 asked, picture 5 last clicked, 6 sentences.
    QTest::newRow("Words") << 0 << "Pets" << 0 << "Pets\\Pets5.wav";
    QTest::newRow("Quiz") << 1 << "Pets" << 0 << "Pets\\Pets307.wav";
    QTest::newRow("Puzzle with articles") << 2 << "Pets" << 0 << "Pets\\Pets407.wav";
    QTest::newRow("Puzzle article-free") << 2 << "Numbers1" << 0 << "Numbers1\\Numbers1307.wav";
    QTest::newRow("Puzzle Family") << 2 << "Family" << 0 << "Family\\Family307.wav";
    QTest::newRow("Sentences statement") << 6 << "Pets" << 2 << "Pets\\Pets22.wav";
    QTest::newRow("Sentences question") << 6 << "Pets" << 6 << "Pets\\Pets37.wav";
    QTest::newRow("Memory") << 4 << "Pets" << 0 << "";
    QTest::newRow("Snap") << 5 << "Pets" << 0 << "";
}

void MainFormTest::captionReplay()
{
    QFETCH(int, activity);
    QFETCH(QString, code);
    QFETCH(int, statementIndex);
    QFETCH(QString, sound);
    Window w;
    MainForm &m = *w.form;
    w.state.Activity = activity;
    w.state.TopicCode = code;
    w.state.SentenceCount = 6;
    m.LastPicture = 5;
    m.QuestionOrder[3] = 7;
    m.QuestionNumber = 3;
    m.StatementIndex = statementIndex;
    m.show();
    QTest::mouseClick(m.Label, Qt::LeftButton);
    QCOMPARE(w.f.sound.names(w.state.SoundsFolder), sound.isEmpty() ? QStringList{} : QStringList{hostPath(sound)});
}

void MainFormTest::captionTextIsPlainAndFramed()
{
    Window w;
    MainForm &m = *w.form;
    m.SetCaptionText("<b>un gato</b>");
    QCOMPARE(m.Label->text(), QString(" <b>un gato</b> "));
    QCOMPARE(m.Label->textFormat(), Qt::PlainText);
    QCOMPARE(m.LabelFrame->width(), m.Label->width());
    const int shortWidth = m.Label->width();
    m.SetCaptionText("un elefante muy grande");
    QVERIFY(m.Label->width() > shortWidth);
    QCOMPARE(m.LabelFrame->width(), m.Label->width());
}

void MainFormTest::flashBlinksEvery400ms()
{
    Window w;
    MainForm &m = *w.form;
    m.show();
    m.LabelFrame->show();
    m.FlashOn = false;
    m.TimerFlash->start();
    QList<bool> seen;
    for (int i = 0; i < 4; ++i) {
        w.f.clock.advance(400);
        seen << m.LabelFrame->isVisible();
    }
    QCOMPARE(seen, (QList<bool>{false, true, false, true}));
}

void MainFormTest::ctrlPCyclesScenesOnlyBeforeAnyActivity()
{
    Window w;
    MainForm &m = *w.form;
    m.show();
    w.state.SceneNumber = 5;
    const QByteArray before = w.f.settingsText();
    QList<int> scenes;
    for (int i = 0; i < 3; ++i) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &m;
        QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
        scenes << w.state.SceneNumber;
    }
    QCOMPARE(scenes, (QList<int>{6, 1, 2}));
    QCOMPARE(w.f.settingsText(), before);  // not written
    w.state.Activity = WordsActivity;
    QTest::keyClick(&m, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(w.state.SceneNumber, 2);
}

void MainFormTest::maximiseCentresPagesAndRestoreReturnsThem()
{
    // Maximised on a 1920 x 1080 screen: the page block is centred.
    QCOMPARE(MainForm::pageOrigin(Qt::WindowMaximized, 28800, 16200), QPoint(px(7432), px(2625)));
    QCOMPARE(MainForm::pageOrigin(Qt::WindowNoState, 28800, 16200), QPoint(0, 0));

    // Back to normal: every page returns to 0, 0 and a Words caption stays
    // over the same picture.
    Window w;
    MainForm &m = *w.form;
    m.show();
    w.state.Activity = WordsActivity;
    m.LastPicture = 2;
    m.Picture1[2]->setGeometry(400, 300, 188, 177);
    for (QLabel *page : m.pages())
        page->move(495, 175);
    m.SetCaptionText("un gato");
    m.PlaceCaptionOverPicture(2);
    m.LabelFrame->show();
    const QPoint captionInPage = m.LabelFrame->pos() - m.BackGround_1->pos();
    m.ResizeLayout();
    for (QLabel *page : m.pages())
        QCOMPARE(page->pos(), QPoint(0, 0));
    QCOMPARE(m.LabelFrame->pos(), captionInPage);
}

void MainFormTest::openingMenusStopsWhatRuns()
{
    Window w;
    MainForm &m = *w.form;
    m.show();
    // Activity: the caption goes and every step in progress stops.
    m.TimerDelay1->start();
    m.LabelFrame->show();
    emit m.mnuActivity->aboutToShow();
    QVERIFY(!m.TimerDelay1->isEnabled());
    QVERIFY(!m.LabelFrame->isVisible());
    // Options while Snap runs pauses it so its button can resume.
    int paused = 0;
    m.hooks.snapPaused = [&] { ++paused; };
    w.state.Activity = SnapActivity;
    m.SnapRunning = true;
    m.TimerSnap->start();
    emit m.mnuSettings->aboutToShow();
    QCOMPARE(paused, 1);
    QVERIFY(!m.SnapRunning);
    QVERIFY(!m.TimerSnap->isEnabled());
}

void MainFormTest::endClosesTheWindow()
{
    Window w;
    MainForm &m = *w.form;
    QWidget tool(nullptr, Qt::Tool);
    m.show();
    tool.show();
    m.mnuEnd->trigger();
    QVERIFY(!m.isVisible());
    QVERIFY(!tool.isVisible());
}

QTEST_MAIN(MainFormTest)
#include "test_mainform.moc"
