// SPDX-License-Identifier: GPL-3.0-or-later
// zarandel_screenshot FOLDER OUT.png
//
// Draws the main window as a child sees it in a Quiz on the pets topic, from
// the content pack in FOLDER (the program's folder in the build tree), for
// the software centres' AppStream data. Runs on the offscreen platform in
// virtual time with a fixed random seed, so every build draws the same
// picture.
#include "activities/ActivityHost.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "tests/doubles/ManualClock.h"
#include "tests/support/ActivityNumbers.h"
#include "tests/doubles/SilentSoundOutput.h"
#include "topics/GetWords.h"
#include "topics/TopicLoader.h"
#include "topics/TopicTable.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <cstdio>

using namespace zarandel;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zarandel_screenshot FOLDER OUT.png\n");
        return 2;
    }
    const QString folder = args[1];
    registerDesignFonts(QDir(folder).filePath(QStringLiteral("Fonts")));

    SharedState state;
    state.setFolders(folder);
    ManualClock clock;
    SilentSoundOutput sound;
    SystemRandom random(7);
    Media media(state, sound);
    QTemporaryDir config;  // the options' start values, never the user's
    MainForm form(state, clock, media, random, config.filePath(QStringLiteral("settings.txt")), entriesOf(programActivities()));
    form.LoadScene();
    TopicLoader loader(form.parts());
    ActivityHost activities(form.parts());
    GetWords chooser(form.parts(), loader);
    form.show();

    for (const TopicRow &row : TopicTable())
        if (row.Code == QLatin1String("Pets"))
            state.TopicIndex = row.Row;
    chooser.OkClick();
    if (state.TopicCode != QLatin1String("Pets")) {
        std::fprintf(stderr, "zarandel_screenshot: the pets topic did not load from %s\n", qPrintable(folder));
        return 1;
    }
    // What the Topic command does once its chooser has loaded a topic.
    form.mnuActivity->menuAction()->setEnabled(true);
    activities.Start(QuizActivity);
    // The first question asked: its caption shows and the child may click.
    for (int step = 0; step < 100 && !state.InputReady; ++step)
        clock.advanceToNextTick();
    if (!state.InputReady) {
        std::fprintf(stderr, "zarandel_screenshot: the quiz asked nothing\n");
        return 1;
    }
    QCoreApplication::processEvents();
    if (!form.grab().save(args[2])) {
        std::fprintf(stderr, "zarandel_screenshot: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
