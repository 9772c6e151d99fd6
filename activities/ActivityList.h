// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's activities, each declared once: how the menus show it,
// whether a topic offers it, whether the recorder belongs on its page, what
// it tells the children's progress, whether it ends with "¿De nuevo?", and
// how it is made (it builds its own page and makes its own timers). An
// activity's number is its place in the list, kept in the settings, the
// logs and the progress file; adding one is its class and one line here.
#include "activities/Activity.h"
#include "core/ActivityEntry.h"

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace zarandel {

class GetNames;
class Room;
class Stage;
struct PraiseHistory;

// The activity a loaded topic opens with, and where a game left without
// players goes back to: the first of the list.
constexpr int FirstActivity = 0;

// What the activities share through the host: the praises heard lately,
// the players dialog and the rooms made so far. An activity is told its
// number in the list as it is made.
class ActivityServices
{
public:
    using BuildRoom = std::function<void(Room &)>;

    ActivityServices(PraiseHistory &praiseHeard, GetNames &playersDialog, std::vector<std::unique_ptr<Room>> &rooms,
                     Stage &stage)
        : praise(praiseHeard), names(playersDialog), m_rooms(rooms), m_stage(stage)
    {
    }

    PraiseHistory &praise;
    GetNames &names;
    int kind = -1;

    // The room of the page named `pageName`; the first to ask makes it on
    // the stage and builds it with `build`, who else asks plays there too.
    Room &room(const QString &pageName, const QColor &background, bool clicksWaitForInput, const BuildRoom &build);

private:
    std::vector<std::unique_ptr<Room>> &m_rooms;
    Stage &m_stage;
};

struct ActivityDeclaration
{
    ActivityEntry entry;
    std::function<std::unique_ptr<Activity>(ActivityContext &, ActivityServices &)> make;
};

std::vector<ActivityDeclaration> programActivities();
std::vector<ActivityEntry> entriesOf(const std::vector<ActivityDeclaration> &activities);

} // namespace zarandel
