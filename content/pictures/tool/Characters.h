// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cast: full-body people drawn in one style (the family, children and
// workers in their uniforms), in the poses the sentences need. They join the
// drawings usable as draw:NAME.
#include "DrawingKit.h"

#include <vector>

namespace pictures {

std::vector<NamedDrawing> castDrawings();

} // namespace pictures
