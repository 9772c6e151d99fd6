// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the activity host asks of whatever activity is on screen. Each
// activity is one class behind this interface, working with what its
// context gives it and on the room (page) it built; the host holds them by
// number and routes commands, clicks on the room's pictures, keys and the
// ticks of the step timers to the one on screen.
#include "core/SharedState.h"
#include "activities/ActivityContext.h"
#include "core/StepTimer.h"

#include <QObject>
#include <QString>

namespace zarandel {

class Room;

class Activity : public QObject
{
    Q_OBJECT
public:
    Activity(ActivityContext &context, int kind, Room *room = nullptr) : m(context), m_kind(kind), m_room(room) {}

    int kind() const { return m_kind; }
    // The page it plays on; none for an activity with no page of its own.
    Room *room() const { return m_room; }

    // Starts a new game: the menu entry, the picture menu, a topic loaded.
    virtual void start() = 0;
    // "Sí" in "¿De nuevo?": as a rule the same as a new start.
    virtual void restart() { start(); }

    // A topic was loaded: the activity loads what it shows of it.
    virtual void topicLoaded() {}

    // A click on picture i of a room whose clicks wait for input, already
    // accepted by the InputReady gate.
    virtual void pictureClicked(int i) { Q_UNUSED(i); }
    // A click on picture b of a room that judges its clicks itself.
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
    // The room's page with the topic's pictures in their grid, shuffled
    // when Shuffle is on, on white (green for the farm).
    void layOutPicturePage();
    // The room's page, or the scene's for an activity with none: all pages
    // stand in the same place.
    int page() const;

    ActivityContext &m;

private:
    int m_kind;
    Room *m_room;
};

} // namespace zarandel
