// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activity.h"

#include "core/SharedState.h"
#include "mainwindow/CaptionPlaces.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"

#include <algorithm>

namespace zarandel {

void Activity::captionsOff()
{
    m.stage.hideCaption();
}

void Activity::placeCaptionAfterResize()
{
    m.stage.placeCaptionAbovePageBottom(WordsPage, caption::PromptRiseAfterResize, caption::PromptShiftAfterResize);
}

void Activity::layOutWordsPage()
{
    const int count = std::clamp(m.state.ItemCount, 0, MaxItems);
    m.window.setPlayersEnabled(false);
    GridLayout(m.grid, count, m.state.ShuffleOn, m.random);
    m.stage.showWordsPage(m.grid, count, m.state.TopicCode == QLatin1String("Farm"));
}

} // namespace zarandel
