// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven colours a player can take in the two-player games, and the
// ground a caption in that colour stands on so it stays readable.
#include <QColor>

namespace zarandel {

struct SharedState;

constexpr int PlayerColourCount = 7;

// Colour index 0..6 of a player: red, blue, magenta, yellow, cyan, green,
// orange; an invalid QColor outside 0..6.
QColor playerColour(int index);

// The ground behind a caption written in a player's colour: white behind the
// dark colours 0..2, black behind the light ones 3..6; an invalid QColor
// outside 0..6.
QColor captionGroundFor(int index);

// Sets state.PlayerColour to the colour of index; an index outside 0..6
// leaves it unchanged.
void SetPlayerColour(SharedState &state, int index);

} // namespace zarandel
