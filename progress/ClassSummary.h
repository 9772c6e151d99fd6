// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of a whole class, summed by the database rather than play by
// play in the program: a year of a class is some 600,000 plays, and reading
// each of them took the seconds a teacher waited on "Class page" and
// "Export...". The entries, their order and their figures are the ones
// summarise() gives for each child's plays.
#include "core/ActivityEntry.h"
#include "progress/ProgressDatabase.h"
#include "progress/ProgressPage.h"

#include <vector>

namespace zarandel {

// Every child of the file, in the order of children(), with their words.
std::vector<ChildProgress> classSummary(ProgressDatabase &db, const AskedBy &asked);

} // namespace zarandel
