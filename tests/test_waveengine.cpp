// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder's wave-audio engine against a scripted device: its states,
// its error codes, the order and size of NewData, and closing it from
// inside NewData.
#include "recorder/PlinketSound2.h"
#include "tests/doubles/ScriptedWaveAudio.h"

#include <QtTest>
#include <functional>
#include <thread>

using namespace zarandel;
using zarandel::test::ScriptedWaveAudio;

namespace {

// One entry per NewData across three parallel lists: the buffer pointer, the size passed, and
// BytesRecorded read at that moment.
struct Seen
{
    QList<char *> data;
    QList<qint32> sizes;
    QList<quint32> recorded;
};

// Collects every NewData; `during` runs inside the signal when set.
Seen *watch(clsPlinketSound2 &engine, std::function<void(char *, qint32)> during = {})
{
    // Allocated on the heap and freed when the engine is destroyed, so the returned pointer stays
    // usable for the whole test without any cleanup.
    auto *seen = new Seen;
    QObject::connect(&engine, &clsPlinketSound2::NewData, &engine, [seen, &engine, during](char *p, qint32 n) {
        seen->data << p;
        seen->sizes << n;
        // Read inside the handler, so each entry has the count that belongs to its own buffer: a
        // part buffer shows 40 where its size still says 400.
        seen->recorded << engine.BytesRecorded();
        if (during)
            during(p, n);
    });
    QObject::connect(&engine, &QObject::destroyed, [seen] { delete seen; });
    return seen;
}

// Gives the code of a WaveError thrown by call, or 0 when call returns normally; any other
// exception passes on to the test.
qint32 errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const WaveError &e) {
        return e.code();
    }
    return 0;
}

// Runs the posted events at once, so notifications the engine posted arrive without an event loop.
void deliver() { QCoreApplication::sendPostedEvents(); }

} // namespace

class WaveEngineTest : public QObject
{
    Q_OBJECT
private slots:
    void recordsWholeBuffersOfRoundedLength();
    void failuresGiveTheirCodesAndStates_data();
    void failuresGiveTheirCodesAndStates();
    void openingThatFailedBlocksInitUntilUninitialize();
    void freshPlaybackOffersEveryBufferThenRefillsInOrder();
    void pauseAndStopFollowTheirRules();
    void stoppingRecordingHandsBackThePartBuffer();
    void uninitializeInsideNewDataEndsEverything();
    void deviceListsAreAskedOnce();
    void engineOffTheApplicationThreadIsNotReady();
};

void WaveEngineTest::recordsWholeBuffersOfRoundedLength()
{
    ScriptedWaveAudio audio;
    clsPlinketSound2 engine(audio);
    Seen *seen = watch(engine);
    // Two channels of 16 bits give a block of 4 bytes, so 13230 is rounded down to 13228 (3307
    // blocks); a buffer then holds 13228·4 = 52912 bytes, and one second is 44100·4 = 176400
    // bytes.
    QVERIFY(engine.InitCapture(2, 44100, 16, 13230, 0, 4));
    QCOMPARE(engine.BufferLengthSamples(), 13228);  // rounded to the block alignment in bytes
    QCOMPARE(audio.format().blockAlign, quint16(4));
    QCOMPARE(audio.format().avgBytesPerSec, 176400u);
    QCOMPARE(engine.SampleRate(), 44100);
    QCOMPARE(engine.Channels(), qint16(2));
    QCOMPARE(engine.BitsPerSample(), qint16(16));
    QCOMPARE(engine.BuffersCount(), quint8(4));
    QCOMPARE(engine.CurrentCaptureDeviceID(), 0);
    QCOMPARE(audio.queued(), 4);  // queued at once, recording waits for StartProcess
    QVERIFY(!engine.IsActive());
    QVERIFY(engine.StartProcess());
    QVERIFY(!engine.StartProcess());  // already running
    QVERIFY(engine.IsActive());

    // Two whole buffers and 100 bytes more: only the two full buffers are signalled, and the 100
    // bytes do not appear as a NewData.
    QByteArray sound(52912 * 2 + 100, '\0');
    for (int i = 0; i < sound.size(); ++i)
        sound[i] = char(i * 7);
    audio.record(sound);
    QVERIFY(seen->data.isEmpty());  // notifications wait for the event loop
    deliver();
    QCOMPARE(seen->sizes, (QList<qint32>{52912, 52912}));
    QVERIFY(seen->data[0] != seen->data[1]);
    // The second buffer holds bytes 52912 to 105823 of what was recorded: the recording arrives in
    // order across distinct buffers.
    QCOMPARE(QByteArray(seen->data[1], 52912), sound.mid(52912, 52912));
    QCOMPARE(audio.queued(), 4);  // both buffers queued again
    QCOMPARE(engine.BufferLengthSec(), float(13228) / 44100.0f);
}

void WaveEngineTest::failuresGiveTheirCodesAndStates_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("capture");
    QTest::addColumn<QString>("step");      // init, start, stop
    QTest::addColumn<qint32>("code");
    QTest::addColumn<bool>("stillInUse");  // IsUnavailable after the failure

    // Each row sets the scripted call that fails, the value it returns, and the step that meets
    // it; the expected code is written as a base for that step plus that value.
    QTest::newRow("open") << "open" << 4 << true << "init" << qint32(-2147220992 + 4) << true;
    QTest::newRow("prepare") << "prepare" << 11 << false << "init" << qint32(-2147220736 + 11) << false;
    QTest::newRow("queue capture buffer") << "queue" << 3 << true << "init" << qint32(-2147220736 + 3) << false;
    QTest::newRow("start recording") << "start" << 6 << true << "start" << qint32(-2147220224 + 6) << true;
    QTest::newRow("queue on playback start") << "queue" << 1 << false << "start" << qint32(-2147220224 + 1) << true;
    QTest::newRow("stop recording") << "stop" << 9 << true << "stop" << qint32(-2147219968 + 9) << true;
    QTest::newRow("reset playback") << "reset" << 9 << false << "stop" << qint32(-2147219968 + 9) << true;
}

void WaveEngineTest::failuresGiveTheirCodesAndStates()
{
    QFETCH(QString, failing);
    QFETCH(int, result);
    QFETCH(bool, capture);
    QFETCH(QString, step);
    QFETCH(qint32, code);
    QFETCH(bool, stillInUse);

    ScriptedWaveAudio audio;
    clsPlinketSound2 engine(audio);
    // The same lambda is used for setup before the failure and as the call under test when the
    // step is init.
    auto init = [&] {
        capture ? engine.InitCapture(2, 44100, 16, 1000, 0) : engine.InitPlayback(2, 44100, 16, 1000);
    };
    // For the start and stop steps, the engine is first brought to the state before that step
    // while nothing is set to fail.
    if (step != QLatin1String("init")) {
        init();
        if (step == QLatin1String("stop"))
            engine.StartProcess();
    }
    // Set only after setup, so the failure hits the step under test and not the steps that led to
    // it.
    audio.failures[failing] = result;
    const auto call = [&] {
        if (step == QLatin1String("init"))
            init();
        else if (step == QLatin1String("start"))
            engine.StartProcess();
        else
            engine.StopProcess();
    };
    QCOMPARE(errorOf(call), code);
    QCOMPARE(engine.IsUnavailable(), stillInUse);
    if (!stillInUse) {  // the device was closed again: the engine is idle
        QVERIFY(!audio.isOpen());
        QCOMPARE(engine.BuffersCount(), quint8(0));
        QCOMPARE(engine.SampleRate(), 0);
    }
}

void WaveEngineTest::openingThatFailedBlocksInitUntilUninitialize()
{
    ScriptedWaveAudio audio;
    clsPlinketSound2 engine(audio);
    // Asking for zero buffers is refused before any device is opened; with no init done, start,
    // pause and stop all throw the same code.
    QCOMPARE(errorOf([&] { engine.InitCapture(2, 44100, 16, 13230, 0, 0); }), qint32(-2147221468));
    QVERIFY(!engine.IsUnavailable());  // zero buffers changes nothing
    QCOMPARE(errorOf([&] { engine.StartProcess(); }), qint32(-2147221467));
    QCOMPARE(errorOf([&] { engine.PauseProcess(); }), qint32(-2147221467));
    QCOMPARE(errorOf([&] { engine.StopProcess(); }), qint32(-2147221467));

    // A failed open leaves the engine unavailable, so the next InitPlayback is refused until
    // Uninitialize clears it.
    QCOMPARE(errorOf([&] { engine.InitCapture(2, 44100, 16, 13230, 7); }), qint32(-2147220990));  // no device 7
    QVERIFY(engine.IsUnavailable());
    QCOMPARE(errorOf([&] { engine.InitPlayback(2, 44100, 16, 13230); }), qint32(-2147221466));
    QVERIFY(engine.Uninitialize());
    QVERIFY(!engine.IsUnavailable());
    QVERIFY(engine.InitPlayback(2, 44100, 16, 13230));
    QCOMPARE(errorOf([&] { engine.InitCapture(2, 44100, 16, 13230); }), qint32(-2147221466));
    // While playing, asking for the capture device throws 5; the playback device defaults to
    // WaveMapper when none is given.
    QCOMPARE(errorOf([&] { engine.CurrentCaptureDeviceID(); }), 5);  // playing, not recording
    QCOMPARE(engine.CurrentPlaybackDeviceID(), WaveMapper);
}

void WaveEngineTest::freshPlaybackOffersEveryBufferThenRefillsInOrder()
{
    ScriptedWaveAudio audio;
    clsPlinketSound2 engine(audio);
    char next = 'a';
    Seen *seen = watch(engine, [&](char *p, qint32 n) { std::memset(p, next++, size_t(n)); });
    // One channel of 8 bits gives 1 byte per block, so each of the three buffers is 10 bytes; that
    // is why each letter appears ten times in the played bytes.
    QVERIFY(engine.InitPlayback(1, 8000, 8, 10, WaveMapper, 3));
    QCOMPARE(audio.queued(), 0);  // nothing queued before StartProcess
    QVERIFY(engine.StartProcess());
    QCOMPARE(seen->data.size(), 3);  // raised inside StartProcess, one per buffer
    QCOMPARE(audio.queued(), 3);
    QVERIFY(audio.playOne());
    QVERIFY(audio.playOne());
    deliver();
    QCOMPARE(seen->data.size(), 5);
    // The two buffers played first come back as the fourth and fifth offers, with the same
    // pointers in the same order.
    QCOMPARE(seen->data.mid(3), seen->data.mid(0, 2));  // refilled in the order played
    QVERIFY(audio.playOne() && audio.playOne() && audio.playOne());
    // The first fills a, b and c play first, then the refills d and e that went into the first two
    // buffers.
    QCOMPARE(audio.played, QByteArray("aaaaaaaaaabbbbbbbbbbccccccccccddddddddddeeeeeeeeee"));
}

void WaveEngineTest::pauseAndStopFollowTheirRules()
{
    ScriptedWaveAudio audio;
    clsPlinketSound2 engine(audio);
    Seen *seen = watch(engine);
    QVERIFY(engine.InitCapture(2, 44100, 16, 100));
    QVERIFY(engine.StartProcess());
    // Pausing a recording returns false and leaves it active; Uninitialize comes next because an
    // open engine refuses a new Init.
    QVERIFY(!engine.PauseProcess());  // recording cannot be paused
    QVERIFY(engine.IsActive());
    engine.Uninitialize();

    QVERIFY(engine.InitPlayback(2, 44100, 16, 100));
    QVERIFY(engine.StartProcess());
    QVERIFY(engine.PauseProcess());
    QVERIFY(!engine.IsActive());
    QVERIFY(!engine.StopProcess());  // a paused playback is not stopped
    QVERIFY(audio.paused());
    const int offered = int(seen->data.size());
    // Resuming from a pause offers no buffer again; only buffers the device returns are refilled.
    QVERIFY(engine.StartProcess());  // resume: nothing offered again
    QCOMPARE(seen->data.size(), offered);
    QVERIFY(engine.IsActive());
    QVERIFY(audio.playOne());
    QVERIFY(engine.StopProcess());  // the device hands every buffer back
    deliver();
    QCOMPARE(seen->data.size(), offered);  // and none of them is offered
    QCOMPARE(audio.queued(), 0);
    QVERIFY(engine.IsUnavailable());  // still open
}

void WaveEngineTest::stoppingRecordingHandsBackThePartBuffer()
{
    ScriptedWaveAudio audio;
    clsPlinketSound2 engine(audio);
    Seen *seen = watch(engine);
    QVERIFY(engine.InitCapture(2, 44100, 16, 100));
    QVERIFY(engine.StartProcess());
    // A buffer here is 100·4 = 400 bytes, so 440 bytes fill one buffer and 40 bytes of the next,
    // which StopProcess hands back.
    audio.record(QByteArray(400 + 40, 'x'));
    QVERIFY(engine.StopProcess());
    QVERIFY(!engine.IsActive());
    engine.DeliverPendingNotifications();
    QCOMPARE(seen->sizes, (QList<qint32>{400, 400}));  // always the whole buffer
    QCOMPARE(seen->recorded, (QList<quint32>{400, 40}));
    QCOMPARE(audio.queued(), 4);  // the part buffer is queued again too
}

void WaveEngineTest::uninitializeInsideNewDataEndsEverything()
{
    ScriptedWaveAudio audio;
    clsPlinketSound2 engine(audio);
    bool closeNow = false;
    // closeNow is set only after StartProcess, so the four first offers made inside StartProcess
    // do not close the engine.
    Seen *seen = watch(engine, [&](char *, qint32) {
        if (closeNow)
            engine.Uninitialize();
    });
    QVERIFY(engine.InitPlayback(2, 44100, 16, 100));
    QVERIFY(engine.StartProcess());
    closeNow = true;
    QVERIFY(audio.playOne());
    // Both returns are posted before delivery; the first NewData closes the engine, and the second
    // is then dropped: 4 + 1 offers in all.
    QVERIFY(audio.playOne());  // a second return, already posted
    deliver();
    QCOMPARE(seen->data.size(), 4 + 1);  // only the first return is offered
    QVERIFY(!audio.isOpen());
    QVERIFY(!engine.IsUnavailable());
    // The four queue entries are the ones made at start, and the four unprepare entries are one
    // per buffer when the engine closed.
    QCOMPARE(audio.log.filter(QStringLiteral("queue")).size(), 4);  // nothing queued after the close
    QCOMPARE(audio.log.filter(QStringLiteral("unprepare")).size(), 4);
}

void WaveEngineTest::deviceListsAreAskedOnce()
{
    ScriptedWaveAudio audio;
    audio.captureNames = QStringList{QStringLiteral("Mic A"), QStringLiteral("Mic B")};
    clsPlinketSound2 engine(audio);
    // The capture list is read once and kept: a device added later is not seen, and
    // deviceCountCalls counts one read for capture and one for playback.
    QCOMPARE(engine.CaptureDevices(), audio.captureNames);
    audio.captureNames << QStringLiteral("Plugged in later");
    QCOMPARE(engine.CaptureDevices().size(), 2);
    QCOMPARE(engine.PlaybackDevices(), QStringList{QStringLiteral("Speakers")});
    QCOMPARE(audio.deviceCountCalls, 2);

    ScriptedWaveAudio none;
    none.captureNames.clear();
    clsPlinketSound2 quiet(none);
    QVERIFY(quiet.CaptureDevices().isEmpty());
}

void WaveEngineTest::engineOffTheApplicationThreadIsNotReady()
{
    ScriptedWaveAudio audio;
    bool failed = false;
    qint32 code = 0;
    // An engine built off the application thread reports itself failed, and its Init throws
    // without any call reaching the scripted device.
    std::thread([&] {
        clsPlinketSound2 engine(audio);
        failed = engine.IsFailed();
        code = errorOf([&] { engine.InitCapture(2, 44100, 16, 100); });
    }).join();
    QVERIFY(failed);
    QCOMPARE(code, qint32(-2147221465));
    QVERIFY(audio.log.isEmpty());
}

QTEST_GUILESS_MAIN(WaveEngineTest)
#include "test_waveengine.moc"
