// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the rest of the program is handed it, once, where the
// program is put together: the services it was built with, the widget that
// dialogs open over and tool windows stand beside, its stage, its step
// timers, the commands it takes, the events it sends and the activities it
// was built with.
#include "core/ActivityEntry.h"

#include <vector>

class QWidget;

namespace zarandel {

class Clock;
class Media;
class Random;
class RecorderSeat;
class StepTimers;
class WindowCommands;
class WindowEvents;
class WindowStage;
struct SharedState;

struct WindowParts
{
    SharedState &state;
    Media &media;
    Random &random;
    Clock &clock;
    QWidget &widget;
    WindowStage &stage;
    StepTimers &timers;
    WindowCommands &commands;
    WindowEvents &events;
    RecorderSeat &recorderSeat;
    const std::vector<ActivityEntry> &activities;
};

} // namespace zarandel
