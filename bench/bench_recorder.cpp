// SPDX-License-Identifier: GPL-3.0-or-later
// The voice recorder while it records: CPU time over 30 s, heap
// allocations per buffer once recording runs, and resident memory against
// the recording's own size.
//
// Needs a sound server with a microphone; with the private test server:
//   source tests/audio-server.sh && start_audio_server
//   QT_QPA_PLATFORM=offscreen build/bench_recorder [seconds]
//   stop_audio_server
#include "activities/ActivityList.h"
#include "bench/ProcStatus.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/QtWaveAudio.h"
#include "recorder/VoiceRecorder.h"
#include "tests/doubles/ManualClock.h"
#include "tests/doubles/ScriptedRandom.h"
#include "tests/doubles/SilentSoundOutput.h"

#include <QApplication>
#include <QAudioDevice>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <sys/resource.h>

namespace {
// Counts every call to the replaced global operator new in the process. It is atomic so that
// increments made on threads other than the main one are not lost; main reads it before and after
// the measured span and takes the difference.
std::atomic<long> g_allocations{0};

// Returns the CPU time of the whole process so far, user plus system, in seconds. The whole
// seconds and the microseconds are summed separately and then joined. For example, 1 s 600000 µs
// of user time plus 0 s 500000 µs of system time gives 1 + 1.1 = 2.1 s.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Waits by running a local event loop rather than sleeping, so timers, queued signals and incoming
// audio buffers are still handled during the wait. The single-shot timer has the loop as its
// context, so it quits that loop after ms milliseconds.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

// Every C++ allocation of the process is counted.
void *operator new(std::size_t n)
{
    // The count goes up before malloc, so a request that then fails with bad_alloc is still
    // counted.
    ++g_allocations;
    // malloc(0) may return null, but new must return a distinct non-null pointer even for zero
    // bytes, so a zero-size request asks for one byte. Only a real null from malloc turns into
    // bad_alloc.
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// Both delete forms hand the memory back to free, matching the malloc in operator new above. The
// sized form ignores the size.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

using namespace zarandel;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The optional first argument gives the measured seconds and is clamped to at least 1; a
    // non-number reads as 0 and so becomes 1. With no argument the run lasts 30 s.
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    // The app folders and the settings file are created under this temporary directory, which is
    // removed when main returns.
    QTemporaryDir dir;
    SharedState state;
    state.setFolders(dir.path() + QStringLiteral("/app/"));
    SilentSoundOutput silent;
    Media media(state, silent);
    ManualClock clock;
    ScriptedRandom random;
    MainForm form(state, clock, media, random, dir.filePath(QStringLiteral("settings.txt")), entriesOf(programActivities()));
    QtWaveAudio audio;
    auto *recorder = new VoiceRecorder(form.parts(), audio);
    // When the shared state reports no recorder after the recorder has been built, the benchmark
    // stops with exit code 1 before recording.
    if (!state.RecorderAvailable) {
        std::fprintf(stderr, "no microphone: start a sound server with one (see the top of this file)\n");
        return 1;
    }
    // ZARANDEL_MIC chooses a capture device by its id. If the variable is unset or no input
    // matches, the combo box keeps its current choice. If several inputs match, the last one wins.
    const QByteArray mic = qgetenv("ZARANDEL_MIC");
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    for (int i = 0; i < inputs.size(); ++i)
        if (inputs[i].id() == mic)
            recorder->cboCaptureDevices->setCurrentIndex(i);

    long buffers = 0;
    // Each NewData emission from the recorder's sound source counts as one buffer, which is the
    // unit for allocations per buffer.
    QObject::connect(&recorder->tSound, &clsPlinketSound2::NewData, [&buffers] { ++buffers; });
    recorder->cmdRecording->click();
    runFor(2000);  // past the first buffers and the server's start-up

    // All the baselines are taken after the warm-up, so start-up allocations and the first buffers
    // stay out of the figures.
    const double rss0 = bench::residentMiB();
    const qint32 frames0 = recorder->VoiceFrames;
    const long allocations0 = g_allocations;
    const long buffers0 = buffers;
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double cpu = cpuSeconds() - cpu0;
    const double elapsed = double(wall.elapsed()) / 1000.0;
    const long allocations = g_allocations - allocations0;
    const long newBuffers = buffers - buffers0;
    // The recording's size is the frames added during the measured span times the bytes per frame.
    // For example, 1048576 new frames at 2 bytes each give 2.0 MiB.
    const double recordingMiB = double(recorder->VoiceFrames - frames0) * VoiceRecorder::BytesPerFrame / (1024.0 * 1024.0);
    const double rss = bench::residentMiB();
    // The second click stops recording only after every reading is taken, so the cost of stopping
    // is not measured.
    recorder->cmdRecording->click();

    std::printf("recorded %.1f s in %ld buffers\n", elapsed, newBuffers);
    std::printf("CPU while recording: %.2f %% of one core (%.0f ms over %.1f s)\n", 100.0 * cpu / elapsed,
                cpu * 1000.0, elapsed);
    // With zero new buffers the per-buffer figure prints as 0 instead of dividing by zero.
    std::printf("heap allocations: %ld in all, %.1f per buffer\n", allocations,
                newBuffers ? double(allocations) / double(newBuffers) : 0.0);
    std::printf("resident memory: %.1f MiB -> %.1f MiB (+%.1f MiB) for a recording of %.1f MiB\n", rss0, rss,
                rss - rss0, recordingMiB);
    delete recorder;
    return 0;
}
