// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's main window with its topic loader and activities, on the
// content pack beside the benchmark and in virtual time, with a sound
// output of the benchmark's choosing: what in-process benchmarks measure.
#include "activities/ActivityHost.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "tests/doubles/ManualClock.h"
#include "topics/TopicLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace zarandel::bench {

struct PackProgram
{
    explicit PackProgram(SoundOutput &sound)
        : appFolder(QCoreApplication::applicationDirPath()), media(state, sound)
    {
        registerDesignFonts(QDir(appFolder).filePath(QStringLiteral("Fonts")));
        state.setFolders(appFolder);
        form = std::make_unique<MainForm>(state, clock, media, random, config.filePath(QStringLiteral("settings.txt")),
                                          entriesOf(programActivities()));
        loader = std::make_unique<TopicLoader>(form->parts());
        activities = std::make_unique<ActivityHost>(form->parts());
        form->show();
    }

    QString appFolder;
    QTemporaryDir config;
    ManualClock clock;
    SystemRandom random{7};
    SharedState state;
    Media media;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<TopicLoader> loader;
    std::unique_ptr<ActivityHost> activities;
};

} // namespace zarandel::bench
