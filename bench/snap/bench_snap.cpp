// SPDX-License-Identifier: GPL-3.0-or-later
// Snap: the time from a player's key press to its judgement (the pot given
// and its sound handed to the sound channel), and from a picture change's
// tick to the new picture painted. Runs on the offscreen platform against
// the content pack beside the program:  QT_QPA_PLATFORM=offscreen build/bench_snap
#include "bench/PackProgram.h"

#include "activities/Snap.h"
#include "platform/Timer.h"
#include "tests/doubles/SilentSoundOutput.h"
#include "tests/support/ActivityNumbers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zarandel;

namespace {
void report(const char *what, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    std::printf("%s: median %.2f ms, min %.2f, max %.2f\n", what, v[v.size() / 2], v.front(), v.back());
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SilentSoundOutput sound;
    bench::PackProgram program(sound);
    SharedState &state = program.state;
    MainForm &form = *program.form;
    state.TopicCode = QStringLiteral("Pets");
    if (!program.loader->LoadTopic()) {
        std::printf("no content pack beside the program\n");
        return 1;
    }
    state.Player1Name = QStringLiteral("Ana");
    state.Player2Name = QStringLiteral("Luis");
    state.Player1Key = 'A';
    state.Player2Key = 'L';
    Snap &snap = program.activities->snap();

    std::vector<double> toPicture, toJudged;
    for (int i = 0; i < 20; ++i) {
        program.activities->Start(SnapActivity);
        snap.ComStartStopClick();  // the first change
        form.repaint();
        QElapsedTimer t;
        t.start();
        program.clock.advance(state.SnapInterval);  // the second change, on the right
        snap.Image1[1]->repaint();
        toPicture.push_back(t.nsecsElapsed() / 1e6);

        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        t.restart();
        QApplication::sendEvent(&form, &press);
        toJudged.push_back(t.nsecsElapsed() / 1e6);
        if (snap.SnapPot != 0 || snap.SnapRunning)
            std::printf("the key was not judged\n");
    }
    report("tick to the new picture painted", toPicture);
    report("key press to its judgement", toJudged);
    return 0;
}
