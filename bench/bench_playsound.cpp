// SPDX-License-Identifier: GPL-3.0-or-later
// PlaySound benchmark: over 20 plays of a short tone, the median (and range)
// of
//   (a) the time PlaySound takes to return to its caller,
//   (b) the time from the call until the sound's first samples come out of
//       the sound server, seen by recording the output sink's monitor,
//   (c) the time from the call until the sound thread has started the
//       sink and handed it the first samples (the program's own view).
//
// Needs a PulseAudio server it may record from; the test server does:
//
//   cmake -S . -B build-sound && cmake --build build-sound --target bench_playsound
//   source tests/audio-server.sh && start_audio_server
//   build-sound/bench_playsound            # optional argument: number of plays
//   stop_audio_server
//
// (b) is taken from when the recorder receives the first block holding the
// tone (parec asked for 2 ms blocks), so it includes the trip to the
// recorder: an upper bound. The figure "within its block" places the onset
// inside that block, assuming the block's samples arrived in real time.
#include "core/Media.h"
#include "core/SharedState.h"
#include "platform/SinkSoundOutput.h"
#include "rules/Wav.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace zarandel;

namespace {

constexpr int ToneRate = 22050;
constexpr int RecordRate = 44100;
constexpr int ToneMs = 200;
constexpr int SpacingMs = 450;
constexpr int Threshold = 2000;

QElapsedTimer g_clock;
double nowMs() { return g_clock.nsecsElapsed() / 1e6; }

QByteArray toneWav()
{
    const int n = ToneRate * ToneMs / 1000;
    QList<qint16> samples(n);
    // Starts at full strength (a quarter period in), so the onset is sharp.
    for (int i = 0; i < n; ++i)
        samples[i] = qint16(std::lround(16000 * std::cos(2 * M_PI * 1000 * i / ToneRate)));
    return pcm16MonoWav(ToneRate, samples);
}

struct Figures
{
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    void print(const char *what) const
    {
        if (values.empty()) {
            std::printf("  %-44s no data\n", what);
            return;
        }
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        std::printf("  %-44s median %8.3f ms   min %8.3f   max %8.3f   (%zu plays)\n", what, median, v.front(),
                    v.back(), n);
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE")) {
            for (double x : values)
                std::printf(" %.2f", x);
            std::printf("\n");
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    g_clock.start();
    const int plays = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const QByteArray sink = qgetenv("ZARANDEL_AUDIO_SINK");
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || sink.isEmpty()) {
        std::fprintf(stderr, "Start the test sound server first: source tests/audio-server.sh && start_audio_server\n");
        return 2;
    }

    QTemporaryDir dir;
    SharedState state;
    state.SoundsFolder = dir.path() + u'/';
    {
        QFile f(dir.filePath("tone.wav"));
        if (!f.open(QIODevice::WriteOnly) || f.write(toneWav()) < 0)
            return 2;
    }

    SinkSoundOutput output;
    QDeadlineTimer listWait(2000);
    while (output.device().isNull() && !listWait.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (output.device().isNull()) {
        std::fprintf(stderr, "The sound server cannot be reached.\n");
        return 2;
    }
    Media media(state, output);

    std::atomic<qint64> startedNs{0};
    QObject::connect(
        &output, &SinkSoundOutput::started, &output, [&] { startedNs = g_clock.nsecsElapsed(); },
        Qt::DirectConnection);

    struct Block
    {
        double atMs;
        qint64 endSample;
    };
    std::vector<Block> blocks;
    QByteArray recording;
    QProcess rec;
    QObject::connect(&rec, &QProcess::readyReadStandardOutput, [&] {
        recording += rec.readAllStandardOutput();
        blocks.push_back({nowMs(), recording.size() / 2});
    });
    rec.start(QStringLiteral("parec"),
              {QStringLiteral("-d"), QString::fromLocal8Bit(sink) + QStringLiteral(".monitor"),
               QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(RecordRate),
               QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=2")});
    if (!rec.waitForStarted()) {
        std::fprintf(stderr, "parec did not start.\n");
        return 2;
    }

    Figures callMs, startedMs;
    std::vector<double> callAt;
    int done = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (done == plays) {
            timer.stop();
            QTimer::singleShot(ToneMs + 300, &app, &QCoreApplication::quit);
            return;
        }
        startedNs = 0;
        const double before = nowMs();
        media.PlaySound(QStringLiteral("tone.wav"));
        const double after = nowMs();
        callAt.push_back(before);
        callMs.add(after - before);
        ++done;
        // Read the sound thread's time stamp just before the next call.
        QTimer::singleShot(SpacingMs - 50, [&, before] {
            if (const qint64 ns = startedNs.load())
                startedMs.add(ns / 1e6 - before);
        });
    });
    // Let the recording settle before the first play.
    QTimer::singleShot(600, [&] { timer.start(SpacingMs); });
    app.exec();
    rec.kill();
    rec.waitForFinished();

    Figures onsetMs, onsetInBlockMs;
    const auto *s = reinterpret_cast<const qint16 *>(recording.constData());
    const qint64 total = recording.size() / 2;
    for (double call : callAt) {
        // Only blocks that arrived after the call can hold the sound.
        auto first = std::find_if(blocks.begin(), blocks.end(), [&](const Block &b) { return b.atMs > call; });
        if (first == blocks.end())
            continue;
        qint64 k = first == blocks.begin() ? 0 : std::prev(first)->endSample;
        while (k < total && std::abs(int(s[k])) < Threshold)
            ++k;
        auto block = std::find_if(first, blocks.end(), [&](const Block &b) { return b.endSample > k; });
        if (block == blocks.end() || block->atMs - call > SpacingMs)
            continue;
        onsetMs.add(block->atMs - call);
        onsetInBlockMs.add(block->atMs - (block->endSample - k) * 1000.0 / RecordRate - call);
    }

    std::printf("PlaySound, %d plays of a %d ms tone (22,050 Hz mono):\n", plays, ToneMs);
    callMs.print("(a) call returns after");
    onsetMs.print("(b) first samples out of the server after");
    onsetInBlockMs.print("    ... placed within its recorded block");
    startedMs.print("(c) sink started, first samples handed over");
    return 0;
}
