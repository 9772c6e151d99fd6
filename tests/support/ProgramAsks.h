// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program's activities ask, by their numbers: what the progress
// tests keep plays apart by.
#include "activities/ActivityList.h"
#include "core/ActivityEntry.h"

namespace zarandel::test {

inline AskedBy programAsks()
{
    return AskedBy(entriesOf(programActivities()));
}

} // namespace zarandel::test
