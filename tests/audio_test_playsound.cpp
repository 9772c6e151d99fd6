// SPDX-License-Identifier: GPL-3.0-or-later
// PlaySound against a real sound server: what the program plays is
// recorded from the output sink's monitor and checked by ear, so to speak.
// Tones of different pitch tell the sounds apart; the length of each
// stretch of tone in the recording shows what was cut off and what was
// heard to its last sample.
//
// Needs the private server of tests/audio-server.sh (PULSE_SERVER and
// ZARANDEL_AUDIO_SINK set) and parec; skipped without them. Runs in real
// time, a few seconds in all.
#include "core/Media.h"
#include "core/SharedState.h"
#include "platform/SinkSoundOutput.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "tests/doubles/WavBytes.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Tones.h"

#include <QTest>
#include <QtEndian>
#include <cmath>

using namespace zarandel;

namespace {

constexpr int Rate = 22050;

QByteArray wavHeader(int dataBytes)
{
    return test::pcm16MonoWavHeader(Rate, dataBytes);
}

// A rising tone (see Tones.h) as a voice file of our rate.
void writeTone(const QString &path, double hz, int ms)
{
    const QByteArray pcm = test::rampTone(hz, ms, Rate, 1);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wavHeader(int(pcm.size())) + pcm);
}

} // namespace

class TestPlaySoundAudio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void heard_data();
    void heard();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    SharedState m_state;
    SinkSoundOutput *m_output = nullptr;
    QString m_sink;
};

void TestPlaySoundAudio::initTestCase()
{
    m_sink = qEnvironmentVariable("ZARANDEL_AUDIO_SINK");
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || m_sink.isEmpty())
        SKIP_OR_FAIL_ON_CI("no private sound server (run through scripts/test.sh or source tests/audio-server.sh)");
    if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        SKIP_OR_FAIL_ON_CI("parec is not installed");
    m_output = new SinkSoundOutput;
    // The server's list of outputs may arrive just after start-up.
    if (!QTest::qWaitFor([this] { return !m_output->device().isNull(); }, 2000))
        SKIP_OR_FAIL_ON_CI("the sound server cannot be reached");

    QVERIFY(m_dir.isValid());
    m_state.SoundsFolder = m_dir.path() + u'/';
    writeTone(m_dir.filePath("low_long.wav"), 440, 1500);
    writeTone(m_dir.filePath("low_600.wav"), 440, 600);
    writeTone(m_dir.filePath("high_500.wav"), 1000, 500);
    writeTone(m_dir.filePath("high_120.wav"), 1000, 120);
    QFile bad(m_dir.filePath("damaged.wav"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(wavHeader(1000).left(30) + QByteArray(500, 'x'));
}

void TestPlaySoundAudio::cleanupTestCase()
{
    delete m_output;
}

void TestPlaySoundAudio::heard_data()
{
    // The sounds asked for, each with its delay after the previous call,
    // and the stretches of tone the recording must hold, each given as
    // pitch, shortest and longest length in ms, and the tone's full length
    // when its end must be heard (0 when it is cut off).
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("delaysMs");
    QTest::addColumn<QList<int>>("expected");

    // The first tone is cut off about 300 ms in (the exact point depends on
    // the timer that asks); the second is heard to its end.
    QTest::newRow("second sound cuts off the first")
        << QStringList{"low_long.wav", "high_500.wav"} << QList<int>{0, 300}
        << QList<int>{440, 200, 420, 0, 1000, 460, 505, 500};
    // Shorter than the server's buffer: the sink must not be freed when
    // its data has merely been read.
    QTest::newRow("short sound to its last sample")
        << QStringList{"high_120.wav"} << QList<int>{0} << QList<int>{1000, 80, 125, 120};
    // A damaged file and a missing one play nothing and leave the tone
    // playing alone, to its end.
    QTest::newRow("bad and missing files leave the sound alone")
        << QStringList{"low_600.wav", "damaged.wav", "nothing_here.wav"} << QList<int>{0, 150, 50}
        << QList<int>{440, 560, 605, 600};
}

void TestPlaySoundAudio::heard()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, delaysMs);
    QFETCH(QList<int>, expected);

    Media media(m_state, *m_output);
    QSignalSpy finished(m_output, &SinkSoundOutput::finished);

    QProcess rec;
    QByteArray recording;
    connect(&rec, &QProcess::readyReadStandardOutput, this, [&] { recording += rec.readAllStandardOutput(); });
    rec.start(QStringLiteral("parec"), {QStringLiteral("-d"), m_sink + QStringLiteral(".monitor"),
                                        QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                        QStringLiteral("--rate=%1").arg(test::MonitorRate), QStringLiteral("--channels=1"),
                                        QStringLiteral("--latency-msec=20")});
    QVERIFY(rec.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(recording.size() > 0, 3000);

    for (int i = 0; i < names.size(); ++i) {
        if (delaysMs[i] > 0)
            QTest::qWait(delaysMs[i]);
        media.PlaySound(names[i]);
    }
    // Played to the end and released; then a little more recording, to be
    // sure nothing follows.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 4000);
    QTest::qWait(150);
    rec.kill();
    rec.waitForFinished();
    recording += rec.readAllStandardOutput();

    const QList<test::ToneRun> runs = test::tonesIn(recording);
    const QString heardText = QStringLiteral("heard ") + test::describe(runs);
    qInfo().noquote() << heardText;
    QVERIFY2(runs.size() == expected.size() / 4, qPrintable(heardText));
    for (int i = 0; i < runs.size(); ++i) {
        const test::ToneRun &run = runs[i];
        QVERIFY2(run.hz == expected[4 * i], qPrintable(heardText));
        QVERIFY2(run.ms >= expected[4 * i + 1] && run.ms <= expected[4 * i + 2], qPrintable(heardText));
        // Heard to its last sample: the stretch ends at the tone's full
        // strength. (Its first few ms may be missing: the server mixes a
        // new stream into audio it has already rendered, and its monitor
        // drops part of that; paplay's sounds come out the same.)
        if (const int toneMs = expected[4 * i + 3]) {
            const double missingAtEnd = toneMs - test::msInto(run.lastPeak, toneMs);
            QVERIFY2(missingAtEnd <= 8, qPrintable(heardText + QStringLiteral("; end missing: %1 ms").arg(missingAtEnd)));
        }
    }
}

QTEST_GUILESS_MAIN(TestPlaySoundAudio)
#include "audio_test_playsound.moc"
