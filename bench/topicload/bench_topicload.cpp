// SPDX-License-Identifier: GPL-3.0-or-later
// Time from the topic chooser's OK to the Words page fully painted, for a
// 12-item topic with sentences, and the memory held after loading a topic
// many times. Runs on the offscreen platform against the content pack
// beside the program:  QT_QPA_PLATFORM=offscreen build/bench_topicload
#include "bench/PackProgram.h"
#include "bench/ProcStatus.h"

#include "activities/ActivityHost.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "tests/doubles/SilentSoundOutput.h"
#include "tests/doubles/ManualClock.h"
#include "topics/GetWords.h"
#include "topics/TopicLoader.h"
#include "topics/TopicTable.h"
#include "tests/support/ActivityNumbers.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace zarandel;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SilentSoundOutput sound;
    bench::PackProgram program(sound);
    SharedState &state = program.state;
    MainForm &form = *program.form;
    ActivityHost &activities = *program.activities;
    GetWords chooser(form.parts(), *program.loader);
    QCoreApplication::processEvents();

    const QStringList codes{QStringLiteral("Food"), QStringLiteral("Pets")};
    auto rowOf = [](const QString &code) {
        for (const TopicRow &row : TopicTable())
            if (row.Code == code)
                return row.Row;
        return -1;
    };
    // One load as the chooser's OK does it, then the page painted.
    auto loadOnce = [&](const QString &code) {
        state.TopicIndex = rowOf(code);
        chooser.OkClick();
        activities.Start(WordsActivity);
        form.repaint();
    };

    std::vector<double> ms;
    for (int i = 0; i < 21; ++i) {
        const QString code = codes[i % 2];
        QElapsedTimer t;
        t.start();
        loadOnce(code);
        if (code == QLatin1String("Food"))
            ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("loaded %s: %d items, %d sentences\n", qPrintable(state.TopicCode), state.ItemCount, state.SentenceCount);
    std::sort(ms.begin(), ms.end());
    std::printf("OK to Words page painted, 12 items (Food): median %.1f ms, min %.1f, max %.1f (target < 50)\n",
                ms[ms.size() / 2], ms.front(), ms.back());

    // Memory: once loaded, loading again must not hold more.
    const double afterFew = bench::residentMiB();
    for (int i = 0; i < 200; ++i)
        loadOnce(codes[i % 2]);
    const double afterMany = bench::residentMiB();
    std::printf("resident memory after 21 loads %.1f MiB, after 200 more %.1f MiB\n", afterFew, afterMany);
    return 0;
}
