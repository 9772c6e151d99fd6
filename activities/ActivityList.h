// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's activities, each declared once: how the menus show it,
// whether a topic offers it, whether the recorder belongs on its page, and
// how it is made. An activity's number is its place in the list; adding one
// is its class and one line here.
#include "activities/Activity.h"
#include "core/ActivityEntry.h"

#include <functional>
#include <memory>
#include <vector>

namespace zarandel {

class GetNames;
struct PraiseHistory;

// What the activities share through the host: the praises heard lately and
// the players dialog.
struct ActivityServices
{
    PraiseHistory &praise;
    GetNames &names;
};

struct ActivityDeclaration
{
    ActivityEntry entry;
    std::function<std::unique_ptr<Activity>(ActivityContext &, ActivityServices &)> make;
};

std::vector<ActivityDeclaration> programActivities();
std::vector<ActivityEntry> entriesOf(const std::vector<ActivityDeclaration> &activities);

} // namespace zarandel
