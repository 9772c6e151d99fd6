// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawn things, places and animals for words and sentences where an emoji
// misleads (a tap sign for water, a cloud for fog) or cannot show the action
// (a cat asleep, a train on a bridge). They join the drawings usable as
// draw:NAME.
#include "DrawingKit.h"

#include <vector>

namespace pictures {

std::vector<NamedDrawing> thingDrawings();

} // namespace pictures
