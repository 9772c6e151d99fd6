// SPDX-License-Identifier: GPL-3.0-or-later
// The voice recorder window on a scripted device, in virtual time: every
// recording is played back whole and never changed afterwards, errors show
// their codes, and the window's place, its buttons and the option that
// shows it follow the window's state and are kept in the settings file.
#include "activities/Quiz.h"
#include "activities/Sentences.h"
#include "activities/Words.h"
#include "core/Durations.h"
#include "recorder/RecorderCommands.h"
#include "recorder/VoiceRecorder.h"
#include "tests/doubles/ScriptedWaveAudio.h"
#include "tests/support/GameFixture.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace zarandel;
using namespace zarandel::test;

namespace {

constexpr int BufferBytes = 13228 * VoiceRecorder::BytesPerFrame;

// Recognisable sound: every frame different, never silent.
QByteArray voice(int frames, int seed = 1)
{
    QByteArray bytes(frames * VoiceRecorder::BytesPerFrame, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(1 + (i * 31 + seed * 7) % 250);
    return bytes;
}

struct RecorderFixture : GameFixture
{
    ScriptedWaveAudio audio;
    RecorderCommands *commands;
    RecorderFixture() { commands = new RecorderCommands(form->parts(), audio); }
    // The recorder's engine closes its device when it goes: before the device.
    ~RecorderFixture() { delete commands->recorderWindow.data(); }
    VoiceRecorder *recorder() { return qobject_cast<VoiceRecorder *>(commands->Recorder()); }
    void deliver() { QCoreApplication::sendPostedEvents(); }
    // As a device delivers sound: a buffer at a time, each handed back
    // before the next fills.
    void record(const QByteArray &sound)
    {
        for (qsizetype at = 0; at < sound.size(); at += BufferBytes) {
            audio.record(sound.mid(at, BufferBytes));
            deliver();
        }
    }
    // Plays buffers until the play key comes up by itself; the count played.
    int playToTheEnd(int limit = 1000)
    {
        int played = 0;
        while (recorder()->cmdPlayback->isChecked() && played < limit && audio.playOne()) {
            ++played;
            deliver();
        }
        return played;
    }
    QByteArray settingsLine(int n) const { return f.settingsText().split('\n').value(n - 1); }
};

} // namespace

class RecorderTest : public QObject
{
    Q_OBJECT
private slots:
    void recordingIsHeardWhole_data();
    void recordingIsHeardWhole();
    void tailNeverChangesARecording();
    void longRecordingStopsByItself();
    void stoppedRecordingHasATwoSecondTail();
    void failuresShowTheirCodes();
    void withoutMicrophoneNothingShows();
    void buttonsMenuAndCloseBoxKeepTheOption();
    void wordsAndSentencesPlaceTheWindow();
    void maximisedWindowPlacesItBesideThePage();
    void screenReadersHearPushButtons();
};

void RecorderTest::recordingIsHeardWhole_data()
{
    QTest::addColumn<int>("frames");
    QTest::newRow("nothing recorded") << 0;
    QTest::newRow("a word shorter than a buffer") << 100;
    QTest::newRow("three whole buffers") << 3 * 13228;
    QTest::newRow("two seconds") << 88200;
}

void RecorderTest::recordingIsHeardWhole()
{
    QFETCH(int, frames);
    RecorderFixture t;
    VoiceRecorder *r = t.recorder();
    r->cmdRecording->click();
    QVERIFY(r->IsRecording);
    QVERIFY(!r->cmdPlayback->isEnabled());
    QCOMPARE(r->cmdRecording->accessibleName(), QStringLiteral("Stop recording"));
    const QByteArray sound = voice(frames);
    t.record(sound);
    r->cmdRecording->click();  // stop: the part-filled buffer is kept
    QCOMPARE(r->VoiceFrames, frames);
    QVERIFY(!t.audio.isOpen());
    QVERIFY(r->cmdPlayback->isEnabled());
    QCOMPARE(r->cmdRecording->accessibleName(), QStringLiteral("Record"));

    r->cmdPlayback->click();
    QVERIFY(r->IsPlaying);
    QVERIFY(!r->cmdRecording->isEnabled());
    const int played = t.playToTheEnd();
    QVERIFY(!r->cmdPlayback->isChecked());  // came up by itself
    QVERIFY(!r->IsPlaying);
    QVERIFY(!t.audio.isOpen());
    QVERIFY(r->cmdRecording->isEnabled());
    // From the first recorded frame, to the last, then silence only; and it
    // stops one buffer after the sound, not a whole ring later.
    QCOMPARE(t.audio.played.left(sound.size()), sound);
    QCOMPARE(t.audio.played.mid(sound.size()), QByteArray(t.audio.played.size() - sound.size(), '\0'));
    const int soundBuffers = (sound.size() + BufferBytes - 1) / BufferBytes;
    QCOMPARE(played, std::max(soundBuffers + 1, 1));
    QCOMPARE(r->VoiceFrames, frames);  // playing changes nothing
}

void RecorderTest::tailNeverChangesARecording()
{
    RecorderFixture t;
    VoiceRecorder *r = t.recorder();
    r->cmdRecording->click();
    const QByteArray first = voice(20000, 1);
    t.record(first);
    r->cmdRecording->click();
    QVERIFY(r->Timer1->isEnabled());

    // Played at once, within the two seconds: the recording is played, not
    // grown by the buffers playback asks for.
    r->cmdPlayback->click();
    QVERIFY(!r->IsRecording);
    QVERIFY(!r->Timer1->isEnabled());
    t.playToTheEnd();
    QCOMPARE(r->VoiceFrames, 20000);
    QCOMPARE(t.audio.played.left(first.size()), first);

    // A new recording right after a stop keeps growing past the old tick.
    r->cmdRecording->click();
    t.record(voice(5000, 2));
    r->cmdRecording->click();
    r->cmdRecording->click();
    t.advance(wait::RecordingTailMs + 10);
    const QByteArray second = voice(30000, 3);
    t.record(second);
    r->cmdRecording->click();
    QCOMPARE(r->VoiceFrames, 30000);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(r->VoiceData.data()), second.size()), second);
    t.advance(wait::RecordingTailMs);
    QVERIFY(!r->IsRecording);
    QVERIFY(!r->Timer1->isEnabled());
}

void RecorderTest::longRecordingStopsByItself()
{
    RecorderFixture t;
    VoiceRecorder *r = t.recorder();
    r->cmdRecording->click();
    const QByteArray tenSeconds = voice(441000);
    for (int i = 0; i < 7; ++i)
        t.record(tenSeconds);
    QCoreApplication::processEvents();
    QCOMPARE(r->VoiceFrames, 60 * 44100);  // one minute, to the frame
    QVERIFY(!r->cmdRecording->isChecked());  // as if stop had been pressed
    QVERIFY(!t.audio.isOpen());
    QVERIFY(r->cmdPlayback->isEnabled());
    QVERIFY(r->Timer1->isEnabled());
}

// A stopped recording still counts as being made for two whole seconds
// unless a new recording or a playback ends that sooner.
void RecorderTest::stoppedRecordingHasATwoSecondTail()
{
    RecorderFixture t;
    VoiceRecorder *r = t.recorder();
    r->cmdRecording->click();
    t.record(voice(5000));
    r->cmdRecording->click();
    QVERIFY(r->IsRecording);
    t.advance(1999);
    QVERIFY(r->IsRecording);
    t.advance(1);
    QVERIFY(!r->IsRecording);
    QVERIFY(!r->Timer1->isEnabled());
    QCOMPARE(r->VoiceFrames, 5000);
}

void RecorderTest::failuresShowTheirCodes()
{
    RecorderFixture t;
    VoiceRecorder *r = t.recorder();
    auto message = [r] {
        QMessageBox *box = r->findChild<QMessageBox *>();
        const QString text = box ? box->text() : QString();
        delete box;
        return text;
    };

    t.audio.captureNames << QStringLiteral("Gone");  // listed, then unplugged
    r->cboCaptureDevices->addItem(QStringLiteral("Gone"));
    r->cboCaptureDevices->setCurrentIndex(1);
    t.audio.captureNames.removeLast();
    r->cmdRecording->click();
    QCOMPARE(message(), QStringLiteral("Error has occured -2147220990"));
    QVERIFY(r->cmdRecording->isChecked());  // left as it was at that moment
    QVERIFY(r->cmdPlayback->isEnabled());
    r->cmdRecording->click();  // the stop branch clears the failed opening
    QVERIFY(!r->tSound.IsUnavailable());
    r->cboCaptureDevices->setCurrentIndex(0);

    t.audio.playbackNames.clear();  // no output device
    r->cmdPlayback->click();
    QCOMPARE(message(), QStringLiteral("Error has occured -2147220990"));
    QVERIFY(r->cmdRecording->isEnabled());
    QVERIFY(!r->IsPlaying);
    r->cmdPlayback->click();
    QVERIFY(!r->tSound.IsUnavailable());

    t.audio.failures[QStringLiteral("start")] = 4;
    r->cmdRecording->click();
    QCOMPARE(message(), QStringLiteral("Error has occured -2147220220"));
}

void RecorderTest::withoutMicrophoneNothingShows()
{
    RecorderFixture t;
    t.audio.captureNames.clear();
    t.host->words().StartWords();
    QVERIFY(!t.state.RecorderAvailable);
    QVERIFY(t.commands->Recorder() != nullptr);
    QVERIFY(test::rooms(t.form).RecorderButton1->isHidden());
    t.form->mnuRecorder->trigger();
    QVERIFY(!t.form->mnuRecorder->isChecked());
    QVERIFY(!t.state.RecorderShown);
    QVERIFY(t.commands->Recorder()->isHidden());
}

void RecorderTest::buttonsMenuAndCloseBoxKeepTheOption()
{
    RecorderFixture t;
    t.host->words().StartWords();
    QVERIFY(t.state.RecorderAvailable);
    QVERIFY(test::rooms(t.form).RecorderButton1->isVisibleTo(t.form.get()));  // option off, a microphone there
    QCOMPARE(test::rooms(t.form).RecorderButton1->toolTip(), QStringLiteral(" Voice recorder "));

    test::rooms(t.form).RecorderButton1->click();
    QWidget *r = t.commands->Recorder();
    QVERIFY(r->isVisible());
    QVERIFY(test::rooms(t.form).RecorderButton1->isHidden() && test::rooms(t.form).RecorderButton2->isHidden());
    QVERIFY(t.form->mnuRecorder->isChecked());
    QCOMPARE(t.settingsLine(7), QByteArray("-1"));
    const QPoint expected(px(twipsOf(t.form->x()) + t.form->outerWidthTwips() + 240), px(twipsOf(t.form->y()) + 5490));
    // Pushed back onto the screen when it would stick out on the right.
    const int screenRight = t.form->screen()->geometry().width();
    QCOMPARE(r->x(), std::min(expected.x(), screenRight - r->width()));
    QCOMPARE(r->y(), expected.y());

    r->close();  // its close box discards it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(t.commands->recorderWindow.isNull());
    QVERIFY(!t.state.RecorderShown);
    QVERIFY(!t.form->mnuRecorder->isChecked());
    QVERIFY(!test::rooms(t.form).RecorderButton1->isHidden());
    QCOMPARE(t.settingsLine(7), QByteArray("0"));

    // The menu entry on the Quiz page places the window without showing it.
    t.host->quiz().StartQuiz();
    t.form->mnuRecorder->trigger();
    QVERIFY(t.state.RecorderShown);
    QVERIFY(t.form->mnuRecorder->isChecked());
    QVERIFY(t.commands->Recorder()->isHidden());
    QVERIFY(test::rooms(t.form).RecorderButton1->isHidden());
    QCOMPARE(t.commands->Recorder()->y(), px(twipsOf(t.form->y()) + 5490));
    QCOMPARE(t.commands->Recorder()->x(), expected.x());  // the menu does not push it back onto the screen
    QCOMPARE(t.settingsLine(7), QByteArray("-1"));
    t.form->mnuRecorder->trigger();
    QVERIFY(!t.state.RecorderShown);
    QVERIFY(!t.form->mnuRecorder->isChecked());
    QCOMPARE(t.settingsLine(7), QByteArray("0"));

    // Closed with the program, it keeps the option for the next start.
    t.host->words().StartWords();
    test::rooms(t.form).RecorderButton1->click();
    t.form->close();
    QCOMPARE(t.settingsLine(7), QByteArray("-1"));
    QVERIFY(t.state.RecorderShown);
}

void RecorderTest::wordsAndSentencesPlaceTheWindow()
{
    RecorderFixture t;
    t.state.RecorderShown = true;
    t.host->words().StartWords();
    QVERIFY(t.commands->Recorder()->isVisible());
    QVERIFY(test::rooms(t.form).RecorderButton1->isHidden());
    t.host->quiz().StartQuiz();
    QVERIFY(t.commands->Recorder()->isHidden());
    QVERIFY(test::rooms(t.form).RecorderButton1->isHidden());
    t.host->sentences().StartSentences();
    QVERIFY(t.commands->Recorder()->isVisible());
    QVERIFY(test::rooms(t.form).RecorderButton2->isHidden());

    t.state.RecorderShown = false;
    t.commands->HideRecorder();
    t.host->words().StartWords();
    QVERIFY(t.commands->Recorder()->isHidden());
    QVERIFY(test::rooms(t.form).RecorderButton1->isVisibleTo(t.form.get()));
}

void RecorderTest::maximisedWindowPlacesItBesideThePage()
{
    RecorderFixture t;
    t.form->showMaximized();
    QTRY_VERIFY(t.form->windowState() & Qt::WindowMaximized);
    t.host->words().StartWords();
    // Beside the pages as they are seen, enlarged to fit the window.
    QTRY_VERIFY(t.form->stage().enlarged());
    const QRect pages = t.form->stage().pagesOnScreen();
    const int left = twipsOf(pages.right() + 1) + 240;
    const int pageTop = twipsOf(pages.top());
    test::rooms(t.form).RecorderButton1->click();
    QWidget *r = t.commands->Recorder();
    const int screenRight = t.form->screen()->geometry().width();
    QCOMPARE(r->x(), std::min(px(left), screenRight - r->width()));
    QCOMPARE(r->y(), px(pageTop + 6195));  // a button: 6195 below the page's top
    t.form->mnuRecorder->trigger();          // off
    t.form->mnuRecorder->trigger();          // on again: 5490 below it, not pushed back
    QCOMPARE(r->x(), px(left));
    QCOMPARE(r->y(), px(pageTop + 5490));
}

// The keys read as buttons with names, down while their action runs, and
// can be pressed by a screen reader.
void RecorderTest::screenReadersHearPushButtons()
{
    RecorderFixture t;
    VoiceRecorder *r = t.recorder();
    QAccessibleInterface *record = QAccessible::queryAccessibleInterface(r->cmdRecording);
    QAccessibleInterface *play = QAccessible::queryAccessibleInterface(r->cmdPlayback);
    QVERIFY(record && play);
    QCOMPARE(record->role(), QAccessible::Button);
    QCOMPARE(play->role(), QAccessible::Button);
    QCOMPARE(record->text(QAccessible::Name), QStringLiteral("Record"));
    QCOMPARE(play->text(QAccessible::Name), QStringLiteral("Play"));
    QVERIFY(record->state().checkable && !record->state().checked);

    QAccessibleActionInterface *press = record->actionInterface();
    QVERIFY(press && press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(r->IsRecording);
    QVERIFY(record->state().checked);
    QCOMPARE(record->text(QAccessible::Name), QStringLiteral("Stop recording"));
    press->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!record->state().checked);
}

QTEST_MAIN(RecorderTest)
#include "test_recorder.moc"
