// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window alone, with no activities, on a throw-away program folder.
#include "core/Media.h"
#include "core/SharedState.h"
#include "activities/ActivityList.h"
#include "mainwindow/MainForm.h"
#include "tests/support/Fixture.h"
#include "tests/support/Rooms.h"

#include <memory>

namespace zarandel::test {

struct WindowFixture
{
    Fixture f;
    SharedState state;
    Media media{state, f.sound};
    std::unique_ptr<MainForm> form;
    WindowFixture()
    {
        state.setFolders(f.appFolder());
        form = std::make_unique<MainForm>(state, f.clock, media, f.random, f.settingsPath(),
                                          entriesOf(programActivities()));
    }
};

} // namespace zarandel::test
