// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Activity.h"

#include "activities/Room.h"
#include "core/SharedState.h"
#include "activities/CaptionPlaces.h"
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
    m.stage.placeCaptionAbovePageBottom(page(), caption::PromptRiseAfterResize, caption::PromptShiftAfterResize);
}

int Activity::page() const
{
    // An activity made without a room has the scene's page; every activity's page stands in the
    // same place, so captions placed on it land where the page is.
    return m_room ? m_room->page() : ScenePage;
}

void Activity::layOutPicturePage()
{
    // ItemCount is held to 0..MaxItems before it sizes the grid: a count above MaxItems lays out
    // MaxItems pictures and a negative one lays out none.
    const int count = std::clamp(m.state.ItemCount, 0, MaxItems);
    m.window.setPlayersEnabled(false);
    GridLayout(m.grid, count, m.state.ShuffleOn, m.random);
    // Only the exact topic code "Farm" gives the green background; every other code gives white.
    const bool farm = m.state.TopicCode == QLatin1String("Farm");
    m.stage.showGridPage(page(), farm ? QColor(0, 255, 115) : QColor(255, 255, 255), m_room->pictures, m.grid, count);
}

} // namespace zarandel
