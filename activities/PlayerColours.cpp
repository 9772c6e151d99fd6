// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/PlayerColours.h"

#include "core/SharedState.h"

#include <array>

namespace zarandel {

namespace {

// Entries are indexed by player colour number 0..6, and captionGroundFor relies on this order,
// since it picks the ground by index alone.
constexpr std::array<QRgb, PlayerColourCount> Colours{
    qRgb(255, 0, 0),    // red
    qRgb(0, 0, 255),    // blue
    qRgb(255, 0, 255),  // magenta
    qRgb(255, 255, 0),  // yellow
    qRgb(0, 255, 255),  // cyan
    qRgb(0, 192, 0),    // green
    qRgb(255, 128, 0),  // orange
};

bool isPlayerColour(int index)
{
    return index >= 0 && index < PlayerColourCount;
}

} // namespace

QColor playerColour(int index)
{
    return isPlayerColour(index) ? QColor(Colours[std::size_t(index)]) : QColor();
}

QColor captionGroundFor(int index)
{
    if (!isPlayerColour(index))
        return {};
    // For example, index 1 (blue) gets a white ground and index 3 (yellow) gets a black one.
    return index <= 2 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

void SetPlayerColour(SharedState &state, int index)
{
    if (isPlayerColour(index))
        state.PlayerColour = playerColour(index);
}

} // namespace zarandel
