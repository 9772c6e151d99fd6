// SPDX-License-Identifier: GPL-3.0-or-later
// "Record the voices...": the teacher records a text of the loaded topic on
// a scripted microphone, in virtual time; the kept recording is what Words
// and the Quiz play for every file of that text, going back brings the
// pack's voice back, and a silent take or a damaged file never replaces one.
#include "core/OwnVoices.h"
#include "recorder/OwnVoicesWindow.h"
#include "recorder/RecorderCommands.h"
#include "rules/Wav.h"
#include "tests/doubles/ScriptedWaveAudio.h"
#include "tests/support/Files.h"
#include "tests/support/GameFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>

using namespace zarandel;
using namespace zarandel::test;

namespace {

// A spoken-like tone of ms milliseconds with quiet before and after, as the
// microphone's bytes.
QByteArray toneBytes(int ms, int amplitude = 5000)
{
    const int quiet = VoiceRate / 4, n = ms * VoiceRate / 1000;
    QByteArray bytes((2 * quiet + n) * 2, '\0');
    auto *pcm = reinterpret_cast<qint16 *>(bytes.data());
    for (int i = 0; i < n; ++i)
        pcm[quiet + i] = qint16(amplitude * std::sin(2 * M_PI * 250 * i / VoiceRate));
    return bytes;
}

struct VoicesFixture : GameFixture
{
    ScriptedWaveAudio audio;
    OwnVoices own{f.dir.path() + QStringLiteral("/voices")};
    RecorderCommands *commands;
    VoicesFixture() : GameFixture(10)
    {
        commands = new RecorderCommands(form->parts(), audio);
        commands->setOwnVoices(&own);
        media.setOwnVoices(&own);
        for (int i = 0; i < 10; ++i) {
            addSound(QStringLiteral("Pets/Pets%1.wav").arg(i), 30000);
            addSound(QStringLiteral("Pets/Pets1%1.wav").arg(i, 2, 10, QLatin1Char('0')), 30000);
        }
    }
    ~VoicesFixture() { delete window(); }
    OwnVoicesWindow *window() { return form->findChild<OwnVoicesWindow *>(); }
    void open()
    {
        emit form->mnuSettings->aboutToShow();
        QVERIFY(form->mnuOwnVoices->isEnabled());
        form->mnuOwnVoices->trigger();
        QVERIFY(window());
    }
    void choose(const QString &text)
    {
        const QList<QTreeWidgetItem *> rows = window()->list->findItems(text, Qt::MatchExactly, 0);
        QCOMPARE(rows.size(), 1);
        window()->list->setCurrentItem(rows.first());
    }
    // Record, say the bytes into the microphone a buffer at a time, stop.
    void say(const QByteArray &bytes)
    {
        window()->cmdRecord->click();
        QVERIFY(audio.recording());
        const int buffer = OwnVoicesWindow::BufferFrames * 2;
        for (qsizetype at = 0; at < bytes.size(); at += buffer) {
            audio.record(bytes.mid(at, buffer));
            QCoreApplication::sendPostedEvents();
        }
        window()->cmdStop->click();
        QVERIFY(!audio.isOpen());
    }
    void close()
    {
        window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString lastPlayed() const { return f.sound.played().back().path; }
};

} // namespace

class OwnVoicesWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // One recording of "w2" serves the word (Words, Memory) and the Quiz's
    // name of it; recorded prompts ask the Quiz; each recording's length
    // times its step; going back plays the pack's voice again.
    void keptVoicesAreHeardInEveryActivity()
    {
        VoicesFixture t;
        t.open();
        OwnVoicesWindow *w = t.window();
        QCOMPARE(w->lblCount->text(), QStringLiteral("0 of %1 texts of this topic have your voice.").arg(w->texts().size()));
        t.choose(QStringLiteral("w2"));
        QCOMPARE(w->list->currentItem()->text(2), QStringLiteral("Pets/Pets2.wav, Pets/Pets102.wav"));
        t.say(toneBytes(700));
        QVERIFY(w->cmdKeep->isEnabled());
        w->cmdListen->click();
        QVERIFY(t.lastPlayed().endsWith(QStringLiteral("take.wav")));
        w->cmdKeep->click();
        QCOMPARE(w->list->currentItem()->text(1), QStringLiteral("yours"));
        QVERIFY(w->lblCount->text().startsWith(QStringLiteral("1 of ")));
        // The list to print marks the text as recorded, and only it.
        QFile page(w->writeListPage());
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        QVERIFY(html.contains(QStringLiteral("<td lang=\"es\">w2</td><td class=\"file\">Pets/Pets2.wav Pets/Pets102.wav</td><td>yes</td>")));
        QCOMPARE(html.count(QStringLiteral("<td>yes</td>")), 1);
        t.close();
        QVERIFY(!t.window());

        const QString ownWord = t.own.folder() + QStringLiteral("/Pets/Pets2.wav");
        const std::optional<WavSound> kept = readWav(ownWord);
        QVERIFY(kept && kept->format.sampleRate == VoiceRate && kept->format.channels == 1);
        QCOMPARE(t.media.VoiceDelay(QStringLiteral("Pets\\Pets2.wav"), 45),
                 Media::roundedDelay(QFileInfo(ownWord).size(), 45));

        t.host->Start(WordsActivity);
        QTest::mouseClick(test::rooms(t.form).Picture1[2], Qt::LeftButton);
        QCOMPARE(t.lastPlayed(), ownWord);

        t.state.ShuffleOn = false;
        t.host->Start(QuizActivity);
        QVERIFY(t.waitForInput());
        const int wrong = t.asked() == 2 ? 3 : 2;
        emit test::rooms(t.form).pictureClicked(wrong);
        t.advance(100); // the clicked item is named a moment later
        QCOMPARE(t.lastPlayed(), wrong == 2 ? t.own.folder() + QStringLiteral("/Pets/Pets102.wav")
                                            : t.state.SoundsFolder + QStringLiteral("Pets/Pets103.wav"));

        // Every word and every Quiz prompt in the teacher's voice: the Quiz
        // asks with it and waits for it, and Memory's cards say it.
        t.open();
        for (int i = 0; i < 10; ++i)
            for (const QString &text : {QStringLiteral("w%1").arg(i), QStringLiteral("Encuentra w%1.").arg(i)}) {
                t.choose(text);
                t.say(toneBytes(500 + 40 * i));
                t.window()->cmdKeep->click();
            }
        QVERIFY(t.window()->lblCount->text().startsWith(QStringLiteral("20 of ")));
        t.close();
        t.host->Start(QuizActivity);
        t.advance(750);
        const int asked = t.asked();
        const QString prompt = QStringLiteral("Pets/Pets3%1.wav").arg(asked, 2, 10, QLatin1Char('0'));
        QCOMPARE(t.lastPlayed(), t.own.folder() + QLatin1Char('/') + prompt);
        const int wait = Media::roundedDelay(QFileInfo(t.own.folder() + QLatin1Char('/') + prompt).size(), 50);
        t.advance(wait - 1);
        QVERIFY(!t.state.InputReady);
        t.advance(1);
        QVERIFY(t.state.InputReady);
        t.host->Start(Memory1Activity);
        QVERIFY(t.waitForInput());
        emit test::rooms(t.form).cardClicked(0);
        QVERIFY(t.lastPlayed().startsWith(t.own.folder() + QStringLiteral("/Pets/Pets")));

        t.open();
        t.choose(QStringLiteral("w2"));
        t.window()->cmdPackVoice->click();
        QCOMPARE(t.window()->list->currentItem()->text(1), QStringLiteral("the program's"));
        t.close();
        t.host->Start(WordsActivity);
        QTest::mouseClick(test::rooms(t.form).Picture1[2], Qt::LeftButton);
        QCOMPARE(t.lastPlayed(), t.state.SoundsFolder + QStringLiteral("Pets/Pets2.wav"));
    }

    // A take with nothing heard, or too short, is refused with a message and
    // writes nothing; a damaged file in the folder is listed, not played.
    void badTakesAndFilesAreRefused()
    {
        VoicesFixture t;
        QVERIFY(writeFileBytes(t.own.folder() + QStringLiteral("/Pets/Pets4.wav"), "not a sound"));
        t.open();
        OwnVoicesWindow *w = t.window();
        QVERIFY(w->lblUnusable->text().contains(QStringLiteral("Pets/Pets4.wav")));
        t.choose(QStringLiteral("w4"));
        QCOMPARE(w->list->currentItem()->text(1), QStringLiteral("the program's"));
        for (const QByteArray &take : {toneBytes(700, 40), toneBytes(120)}) {
            t.say(take);
            w->cmdKeep->click();
            QVERIFY(w->lblMessage->text().contains(QStringLiteral("too short")));
            QVERIFY(!QFileInfo::exists(t.own.folder() + QStringLiteral("/Pets/Pets104.wav")));
        }
        w->cmdDiscard->click();
        QVERIFY(!w->cmdKeep->isEnabled());
    }

    // A microphone that fails to stop is closed all the same and what it
    // gave is kept: nothing of the error reaches the click.
    void microphoneThatWillNotStopIsClosed()
    {
        VoicesFixture t;
        t.open();
        t.choose(QStringLiteral("w2"));
        t.audio.failures[QStringLiteral("stop")] = waveresult::Error;
        t.say(toneBytes(700));
        QVERIFY(t.window()->cmdKeep->isEnabled());
    }

    // The game waits while the window is open and goes on when it closes;
    // without a topic the entry is off.
    void gameWaitsWhileOpen()
    {
        VoicesFixture t;
        // Words with the children's recorder shown: hidden while the teacher
        // records, back afterwards.
        t.state.RecorderShown = true;
        t.state.RecorderAvailable = true;
        t.host->Start(WordsActivity);
        t.commands->PlaceRecorderWindow();
        QVERIFY(t.commands->recorderWindow && t.commands->recorderWindow->isVisible());
        t.open();
        QVERIFY(!t.commands->recorderWindow->isVisible());
        t.close();
        QVERIFY(t.commands->recorderWindow->isVisible());

        t.host->Start(QuizActivity);
        t.open();
        const qint64 before = t.now();
        t.advance(5000);
        QVERIFY(t.sounds().isEmpty() || t.f.sound.played().back().atMs <= before);
        t.close();
        QVERIFY(t.waitForInput());

        t.state.TopicCode.clear();
        emit t.form->mnuSettings->aboutToShow();
        QVERIFY(!t.form->mnuOwnVoices->isEnabled());
    }
};

QTEST_MAIN(OwnVoicesWindowTest)
#include "test_ownvoiceswindow.moc"
