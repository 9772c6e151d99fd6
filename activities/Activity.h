// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the activity host asks of whatever activity is on screen. Each
// activity is one class behind this interface, working with what its
// context gives it; the host holds them by number and routes commands,
// clicks, keys and the ticks of the step timers to the one on screen.
#include "core/SharedState.h"
#include "activities/ActivityContext.h"
#include "core/StepTimer.h"

#include <QObject>
#include <QString>

namespace zarandel {

class Activity : public QObject
{
    Q_OBJECT
public:
    Activity(ActivityContext &context, int kind) : m(context), m_kind(kind) {}

    int kind() const { return m_kind; }

    // Starts a new game: the menu entry, the picture menu, a topic loaded.
    virtual void start() = 0;
    // "Sí" in "¿De nuevo?": as a rule the same as a new start.
    virtual void restart() { start(); }

    // A click on Picture1(i), already accepted by the InputReady gate.
    virtual void pictureClicked(int i) { Q_UNUSED(i); }
    // A click on PictureBox(b) of the Puzzle page; the activity checks it.
    virtual void boxClicked(int b) { Q_UNUSED(b); }
    virtual void keyPressed(int code) { Q_UNUSED(code); }
    // A tick of one of the main window's step timers while this activity is
    // on screen. Only the steps the activity started can tick: every start
    // stops them all.
    virtual void tick(StepTimer timer) { Q_UNUSED(timer); }

    // What clicking the caption replays; empty for nothing.
    virtual QString captionReplaySound() const { return {}; }
    // Captions switched on: place and show the caption, or the activity's
    // own word labels. The default leaves the caption frame alone.
    virtual void captionsOn() {}
    // Captions switched off: the caption frame goes.
    virtual void captionsOff();
    // The window moved its pages while the caption was visible.
    virtual void placeCaptionAfterResize();
    // Shuffle switched: Words and Quiz lay their pictures out again.
    virtual void shuffleSwitched() {}
    // A menu or the picture menu is opening while this activity is on
    // screen; the steps it stopped come back when it closes without a choice.
    virtual void menuOpening() {}
    // The "Players" command is about to ask for new players; the game
    // starts again once they are given.
    virtual void playersChanging() {}
    // Its entry of the Options menu was chosen, whatever is on screen.
    virtual void optionsChosen() {}

protected:
    // The Words and Quiz page with the topic's pictures in their grid,
    // shuffled when Shuffle is on.
    void layOutWordsPage();

    ActivityContext &m;

private:
    int m_kind;
};

} // namespace zarandel
