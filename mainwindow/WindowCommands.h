// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few things of the window as a whole an activity or a topic may ask
// for: its menu's check marks and "Players", a start as a menu entry would
// ask it, the settings written, keys previewed, the game paused for a
// dialog, and the activities a loaded topic offers.
namespace zarandel {

class WindowCommands
{
public:
    virtual ~WindowCommands() = default;
    // What every start does first: sets Activity, stops every step
    // (forgetting any paused by a menu), moves the check mark to its entry,
    // and lets the recorder take its place for the page.
    virtual void beginActivity(int activity) = 0;
    virtual void setActivityChecked(int activity, bool checked) = 0;
    virtual void setPlayersEnabled(bool enabled) = 0;
    // Asks for an activity to start, as its menu entry would.
    virtual void requestStart(int activity) = 0;
    virtual void writeSettings() = 0;
    // Whether the window hands typed keys to the activity on screen.
    virtual void setKeyPreview(bool on) = 0;
    // A dialog pauses the game as a menu does, or keeps the pause of the
    // menu it was reached through; resumeSteps gives the steps back.
    virtual void pauseForDialog() = 0;
    virtual void resumeSteps() = 0;
    // A topic chosen: Shuffle's check mark; the activities whose entries
    // it enables, by how many words and sentences it has.
    virtual void setShuffleChecked(bool checked) = 0;
    virtual void offerActivities(int itemCount, int sentenceCount) = 0;
};

} // namespace zarandel
