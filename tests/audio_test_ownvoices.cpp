// SPDX-License-Identifier: GPL-3.0-or-later
// "Record the voices..." with real sound: a tone is "spoken" into the test
// server's microphone, taken through the window on Qt's devices in the
// voices' own form, and kept. The kept voice must be the tone, whole, as a
// 22,050 Hz mono file the program then plays for that word. A quiet tone
// with a second of silence each side, kept through the guided recording,
// must start 50 ms into its file and speak as loud as the pack's voices.
//
// Needs the private server of tests/audio-server.sh and paplay; skipped
// without them. Runs in real time, a few seconds.
#include "core/OwnVoices.h"
#include "platform/QtWaveAudio.h"
#include "recorder/OwnVoicesWindow.h"
#include "recorder/RecordAllWindow.h"
#include "recorder/RecorderCommands.h"
#include "rules/VoiceTexts.h"
#include "rules/VoiceTiming.h"
#include "rules/Wav.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Tones.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <QTreeWidget>

using namespace zarandel;
using namespace zarandel::test;

namespace {
constexpr int ToneMs = 1000;
constexpr int ToneHz = 440;

// The voice at the monitor's rate, each sample twice, for tonesIn().
QByteArray doubledRate(const QByteArray &pcm)
{
    QByteArray out(pcm.size() * 2, 0);
    const auto *in = reinterpret_cast<const qint16 *>(pcm.constData());
    auto *o = reinterpret_cast<qint16 *>(out.data());
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        o[2 * i] = o[2 * i + 1] = in[i];
    return out;
}

// A tone as a 44.1 kHz stereo WAV file for paplay: `quietMs` of silence,
// the tone at a steady `amplitude`, the silence again.
QByteArray quietToneFile(int hz, int ms, int quietMs, double amplitude)
{
    constexpr int Rate = 44100;
    const int quiet = quietMs * Rate / 1000, n = ms * Rate / 1000;
    QByteArray pcm((2 * quiet + n) * 4, '\0');
    auto *out = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < n; ++i)
        out[2 * (quiet + i)] = out[2 * (quiet + i) + 1] = qint16(amplitude * std::sin(2 * M_PI * hz * i / Rate));
    return wavHeader({Rate, 2, 16}, int(pcm.size())) + pcm;
}

bool haveMicrophone()
{
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER") && !qEnvironmentVariableIsEmpty("ZARANDEL_MIC") &&
           !qEnvironmentVariableIsEmpty("ZARANDEL_MIC_SINK") &&
           !QStandardPaths::findExecutable(QStringLiteral("paplay")).isEmpty();
}

// Plays a WAV file into the test server's microphone, to its end.
bool sayIntoMicrophone(const QString &path)
{
    QProcess paplay;
    paplay.start(QStringLiteral("paplay"), {QStringLiteral("-d"), qEnvironmentVariable("ZARANDEL_MIC_SINK"), path});
    return paplay.waitForFinished(15000) && paplay.exitCode() == 0;
}
} // namespace

class OwnVoicesAudioTest : public QObject
{
    Q_OBJECT
private slots:
    void spokenWordIsKeptWhole()
    {
        const QString voiceSink = qEnvironmentVariable("ZARANDEL_MIC_SINK");
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || qEnvironmentVariableIsEmpty("ZARANDEL_MIC") || voiceSink.isEmpty())
            SKIP_OR_FAIL_ON_CI("no private sound server with a microphone (run through scripts/test.sh)");
        if (QStandardPaths::findExecutable(QStringLiteral("paplay")).isEmpty())
            SKIP_OR_FAIL_ON_CI("paplay is not installed");

        QtWaveAudio audio; // outlives the window and its engine
        GameFixture g(10);
        OwnVoices own(g.f.dir.filePath(QStringLiteral("voices")));
        auto *commands = new RecorderCommands(g.form->parts(), audio);
        commands->setOwnVoices(&own);
        g.media.setOwnVoices(&own);
        emit g.form->mnuSettings->aboutToShow();
        g.form->mnuOwnVoices->trigger();
        auto *w = g.form->findChild<OwnVoicesWindow *>();
        QVERIFY(w);
        w->list->setCurrentItem(w->list->findItems(QStringLiteral("w2"), Qt::MatchExactly, 0).value(0));
        const QString tonePath = g.f.dir.filePath(QStringLiteral("tone.wav"));
        {
            const QByteArray pcm = rampTone(ToneHz, ToneMs, 44100, 2);
            QFile f(tonePath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(wavHeader({44100, 2, 16}, int(pcm.size())) + pcm);
        }

        w->cmdRecord->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w->take.isEmpty(), 3000);
        QProcess speak;
        speak.start(QStringLiteral("paplay"), {QStringLiteral("-d"), voiceSink, tonePath});
        QVERIFY(speak.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(speak.state() == QProcess::NotRunning, 8000);
        const qsizetype atToneEnd = w->take.size();
        QTRY_VERIFY_WITH_TIMEOUT(w->take.size() >= atToneEnd + VoiceRate / 2, 3000);
        w->cmdStop->click();
        w->cmdKeep->click();
        QVERIFY2(w->lblMessage->text().startsWith(QStringLiteral("Kept")), qPrintable(w->lblMessage->text()));

        const std::optional<WavSound> kept = readWav(own.folder() + QStringLiteral("/Pets/Pets2.wav"));
        QVERIFY(kept && kept->format.sampleRate == VoiceRate && kept->format.channels == 1);
        // Levelled, the tone's soft start falls below what tonesIn() counts:
        // its length is measured from the first to the last sound instead.
        const QList<ToneRun> runs = tonesIn(doubledRate(kept->pcm));
        const auto *pcm = reinterpret_cast<const qint16 *>(kept->pcm.constData());
        qsizetype first = 0;
        while (first < kept->pcm.size() / 2 && std::abs(pcm[first]) <= SpeechQuietLevel)
            ++first;
        const double soundMs = (speechEndBytes(kept->pcm) / 2 - first) * 1000.0 / VoiceRate;
        const QString text = QStringLiteral("kept %1 ms of sound: %2").arg(soundMs).arg(describe(runs));
        qInfo().noquote() << text;
        QVERIFY2(runs.size() == 1 && runs.first().hz == ToneHz, qPrintable(text));
        QVERIFY2(std::abs(soundMs - ToneMs) <= 30, qPrintable(text));
        QCOMPARE(first, qsizetype(VoiceEndMarginSamples)); // 50 ms before the first sound, as every voice

        g.media.PlaySound(QStringLiteral("Pets\\Pets102.wav"));
        QCOMPARE(g.f.sound.played().back().path, own.folder() + QStringLiteral("/Pets/Pets102.wav"));
        w->close();
    }

    void guidedTakeIsTrimmedAndLevelled()
    {
        if (!haveMicrophone())
            SKIP_OR_FAIL_ON_CI("no private sound server with a microphone and paplay (run through scripts/test.sh)");
        QtWaveAudio audio;
        GameFixture g(10);
        OwnVoices own(g.f.dir.filePath(QStringLiteral("voices")));
        const QList<VoiceText> one{{"Pets/Pets2.wav", "un perro", VoiceKind::Word, "a dog", "Pets/Pets2.bmp"}};
        auto *w = new RecordAllWindow(g.form.get(), g.form->parts(), audio, own, recordingOrder(one));
        w->show();
        const QString tonePath = g.f.dir.filePath(QStringLiteral("quiet.wav"));
        {
            QFile f(tonePath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(quietToneFile(220, 800, 1000, 1500));  // about -30 dB, far below the pack
        }
        QTest::keyClick(w, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!w->take.isEmpty(), 3000);
        QVERIFY(sayIntoMicrophone(tonePath));
        const qsizetype atEnd = w->take.size();  // what is still on its way comes in too
        QTRY_VERIFY_WITH_TIMEOUT(w->take.size() >= atEnd + VoiceRate / 2, 3000);
        QTest::keyClick(w, Qt::Key_Space);
        QTest::keyClick(w, Qt::Key_Return);
        const std::optional<WavSound> kept = readWav(own.folder() + QStringLiteral("/Pets/Pets2.wav"));
        QVERIFY2(kept, qPrintable(w->lblMessage->text()));
        const auto *pcm = reinterpret_cast<const qint16 *>(kept->pcm.constData());
        const QList<qint16> samples(pcm, pcm + kept->pcm.size() / 2);
        qsizetype first = 0;
        while (first < samples.size() && std::abs(samples[first]) <= SpeechQuietLevel)
            ++first;
        const double startMs = first * 1000.0 / VoiceRate, db = speakingLoudnessDb(samples);
        const QString text = QStringLiteral("speech %1 ms into the file, %2 dB against the pack's %3 dB")
                                 .arg(startMs).arg(db).arg(own.packLoudnessDb());
        qInfo().noquote() << text;
        QVERIFY2(startMs <= 100, qPrintable(text));
        QVERIFY2(std::abs(db - own.packLoudnessDb()) <= 1.0, qPrintable(text));
        w->close();
    }
};

QTEST_MAIN(OwnVoicesAudioTest)
#include "audio_test_ownvoices.moc"
