// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything an activity works with, handed to it once: the shared state,
// the media services, the step timers, random numbers, the clock, its
// stage and the few commands of the window it may give.
#include "core/PlayReport.h"
#include "mainwindow/Grid.h"

class QWidget;

namespace zarandel {

class Clock;
class Media;
class Random;
class Stage;
class StepTimers;
class WindowCommands;
struct SharedState;

struct ActivityContext
{
    SharedState &state;
    Media &media;
    StepTimers &timers;
    Random &random;
    Clock &clock;
    Stage &stage;
    WindowCommands &window;
    // What the activities' dialogs open over.
    QWidget &dialogParent;

    // What the activities share among themselves: the grid of the Words
    // page (the Puzzle and Sentences lay their cells out in it too), and the
    // picture last clicked in Words, Puzzle or Sentences, which the Words
    // caption stands over.
    GridState grid;
    int LastPicture = 0;

    // Who hears what the child picked, found and clicked; nobody keeps
    // anything until the program gives a listener.
    PlayReport *played = &PlayReport::nobody();
};

} // namespace zarandel
