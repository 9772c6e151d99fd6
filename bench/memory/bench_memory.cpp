// SPDX-License-Identifier: GPL-3.0-or-later
// A click on a Memory card: the time until its face is painted, and until
// its word reaches the sound channel. From there to the first samples at the
// sound server is what bench_playsound measures; the two add up to the
// click-to-voice time. Runs on the offscreen platform against the content
// pack beside the program:  QT_QPA_PLATFORM=offscreen build/bench_memory
#include "bench/PackProgram.h"

#include "activities/ActivityHost.h"
#include "activities/Memory.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "platform/SoundOutput.h"
#include "tests/doubles/ManualClock.h"
#include "tests/support/Rooms.h"
#include "topics/TopicLoader.h"
#include "tests/support/ActivityNumbers.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zarandel;

namespace {
// Notes when a sound was handed over; plays nothing.
class TimedSoundOutput : public SoundOutput
{
public:
    void play(const QString &) override { handedAt = timer.nsecsElapsed(); }
    QElapsedTimer timer;
    qint64 handedAt = -1;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TimedSoundOutput sound;
    bench::PackProgram program(sound);
    SharedState &state = program.state;
    MainForm &form = *program.form;
    ActivityHost &activities = *program.activities;
    ManualClock &clock = program.clock;
    state.TopicCode = QStringLiteral("Pets");
    if (!program.loader->LoadTopic()) {
        std::printf("no content pack beside the program\n");
        return 1;
    }
    Memory &memory = activities.memory(Memory1Activity);

    std::vector<double> toFace, toSound;
    for (int i = 0; i < 20; ++i) {
        activities.Start(Memory1Activity);
        form.repaint();
        QElapsedTimer t;
        sound.handedAt = -1;
        sound.timer.start();
        t.start();
        emit test::rooms(form).cardClicked(i % 18);
        test::rooms(form).PictureFrame[std::size_t(i % 18)]->repaint();
        toFace.push_back(t.nsecsElapsed() / 1e6);
        if (sound.handedAt < 0) {
            std::printf("card %d was not turned\n", i % 18);
            return 1;
        }
        toSound.push_back(sound.handedAt / 1e6);
        clock.advance(5000);
    }
    std::printf("card %d shows item %d\n", 0, memory.SlotItem[std::size_t(memory.BoxSlot[0])]);
    std::printf("click to face painted: median %.2f ms, min %.2f, max %.2f\n", median(toFace),
                *std::min_element(toFace.begin(), toFace.end()), *std::max_element(toFace.begin(), toFace.end()));
    std::printf("click to word handed to the sound channel: median %.2f ms, min %.2f, max %.2f\n", median(toSound),
                *std::min_element(toSound.begin(), toSound.end()), *std::max_element(toSound.begin(), toSound.end()));
    return 0;
}
