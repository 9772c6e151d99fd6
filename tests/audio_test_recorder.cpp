// SPDX-License-Identifier: GPL-3.0-or-later
// The voice recorder with real sound: a rising tone is "spoken" into the
// test server's microphone, recorded through the window and its engine on
// Qt's devices, played back, and the output is recorded from the speaker
// sink's monitor. The tone must come back whole: its first and its last
// 100 ms heard, its length within one buffer.
//
// Needs the private server of tests/audio-server.sh (PULSE_SERVER,
// ZARANDEL_AUDIO_SINK, ZARANDEL_MIC_SINK and ZARANDEL_MIC set), paplay and
// parec; skipped without them. Runs in real time, about ten seconds.
#include "platform/QtWaveAudio.h"
#include "recorder/VoiceRecorder.h"
#include "rules/Wav.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Tones.h"
#include "tests/support/WindowFixture.h"

#include <QAudioDevice>
#include <QComboBox>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace zarandel;
using namespace zarandel::test;

namespace {
constexpr int ToneMs = 2000;
constexpr int ToneHz = 440;
constexpr double BufferMs = 13228 * 1000.0 / 44100;

// A mono copy of the left channel of 16-bit stereo.
QByteArray leftChannel(const std::vector<qint16> &stereo)
{
    QByteArray mono(qsizetype(stereo.size() / 2) * 2, 0);
    auto *out = reinterpret_cast<qint16 *>(mono.data());
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2)
        out[i / 2] = stereo[i];
    return mono;
}

} // namespace

class RecorderAudioTest : public QObject
{
    Q_OBJECT
private slots:
    void toneComesBackWhole();
};

void RecorderAudioTest::toneComesBackWhole()
{
    const QString speakers = qEnvironmentVariable("ZARANDEL_AUDIO_SINK");
    const QString voiceSink = qEnvironmentVariable("ZARANDEL_MIC_SINK");
    const QString mic = qEnvironmentVariable("ZARANDEL_MIC");
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || speakers.isEmpty() || mic.isEmpty())
        SKIP_OR_FAIL_ON_CI("no private sound server with a microphone (run through scripts/test.sh)");
    if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("paplay")).isEmpty())
        SKIP_OR_FAIL_ON_CI("paplay and parec are not installed");
    int micIndex = -1;
    (void)QTest::qWaitFor([&] {
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        for (int i = 0; i < inputs.size(); ++i)
            if (inputs[i].id() == mic.toUtf8())
                micIndex = i;
        return micIndex >= 0;
    }, 3000);
    if (micIndex < 0)
        SKIP_OR_FAIL_ON_CI("the test microphone is not listed");

    QtWaveAudio audio;  // outlives the window and its engine
    WindowFixture w;
    auto *recorder = new VoiceRecorder(w.form->parts(), audio);
    QVERIFY(w.state.RecorderAvailable);
    recorder->cboCaptureDevices->setCurrentIndex(micIndex);
    const QString tonePath = w.f.dir.filePath(QStringLiteral("tone.wav"));
    {
        const QByteArray pcm = rampTone(ToneHz, ToneMs, 44100, 2);
        QFile f(tonePath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wavHeader({44100, 2, 16}, int(pcm.size())) + pcm);
    }

    // Record: a little silence, the tone, a little silence, stop.
    recorder->cmdRecording->click();
    QVERIFY(recorder->IsRecording);
    QTRY_VERIFY_WITH_TIMEOUT(recorder->VoiceFrames > 0, 3000);
    QProcess speak;
    speak.start(QStringLiteral("paplay"), {QStringLiteral("-d"), voiceSink, tonePath});
    QVERIFY(speak.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(speak.state() == QProcess::NotRunning, 8000);
    const qint32 framesAtToneEnd = recorder->VoiceFrames;
    QTRY_VERIFY_WITH_TIMEOUT(recorder->VoiceFrames >= framesAtToneEnd + 2 * 13228, 3000);
    recorder->cmdRecording->click();
    const QList<ToneRun> recorded = tonesIn(leftChannel(recorder->VoiceData));
    qInfo().noquote() << "recorded" << describe(recorded);
    QCOMPARE(recorded.size(), 1);

    // Play back while the speakers' monitor is recorded.
    QProcess rec;
    QByteArray heard;
    connect(&rec, &QProcess::readyReadStandardOutput, this, [&] { heard += rec.readAllStandardOutput(); });
    rec.start(QStringLiteral("parec"), {QStringLiteral("-d"), speakers + QStringLiteral(".monitor"),
                                        QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                        QStringLiteral("--rate=%1").arg(MonitorRate), QStringLiteral("--channels=1"),
                                        QStringLiteral("--latency-msec=20")});
    QVERIFY(rec.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(heard.size() > 0, 3000);
    recorder->cmdPlayback->click();
    QVERIFY(recorder->IsPlaying);
    const double recordingMs = recorder->VoiceFrames * 1000.0 / 44100;
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->cmdPlayback->isChecked(), int(recordingMs) + 4000);
    QCOMPARE(recorder->PlayFrame, recorder->VoiceFrames);
    const qsizetype atEnd = heard.size();
    QTRY_VERIFY_WITH_TIMEOUT(heard.size() > atEnd + MonitorRate / 5, 2000);
    rec.kill();
    rec.waitForFinished();

    const QList<ToneRun> runs = tonesIn(heard);
    const QString text = QStringLiteral("heard ") + describe(runs);
    qInfo().noquote() << text;
    QVERIFY2(!runs.isEmpty(), qPrintable(text));
    // A machine too busy to feed the server in time leaves a gap, which
    // delays the rest but loses nothing: across every gap the tone's
    // strength goes on where it stopped. Lost sound would show as a jump.
    double ms = 0;
    for (int i = 0; i < runs.size(); ++i) {
        QVERIFY2(runs[i].hz == ToneHz, qPrintable(text));
        ms += runs[i].ms;
        if (i > 0)
            QVERIFY2(msInto(runs[i].firstPeak, ToneMs) - msInto(runs[i - 1].lastPeak, ToneMs) <= 40,
                     qPrintable(text + QStringLiteral(": sound lost in a gap")));
    }
    QVERIFY2(std::abs(ms - ToneMs) <= BufferMs, qPrintable(text));
    QVERIFY2(msInto(runs.first().firstPeak, ToneMs) <= 100, qPrintable(text + QStringLiteral(": the start is missing")));
    QVERIFY2(ToneMs - msInto(runs.last().lastPeak, ToneMs) <= 100, qPrintable(text + QStringLiteral(": the end is missing")));
}

QTEST_MAIN(RecorderAudioTest)
#include "audio_test_recorder.moc"
