// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is asked of the program through the main window's menus and keys,
// as those who answer hear it: the activity host, the topic chooser, Help
// and the recorder connect here, and the window is the one that emits. The
// pages' own clicks come from the stage (WindowStage).
#include <QObject>

namespace zarandel {

class WindowEvents : public QObject
{
    Q_OBJECT
signals:
    // An activity entry of the menu, the topic loaded (the first activity),
    // or any other command that starts an activity by its number.
    void startRequested(int activity);
    // The Options entry of an activity that has options.
    void activityOptionsChosen(int activity);
    void playersChosen();
    // Shuffle switched: the activity on screen may lay itself out again.
    void shuffleSwitched();
    // Captions switched on or off; CaptionsOn already says which.
    void captionsSwitched(bool on);
    // The window moved its pages; the caption frame is visible and needs its place.
    void captionNeedsPlace();
    // The pages were fitted anew to an enlarged window: tool windows
    // beside them follow.
    void pagesRefitted();
    // A key once an activity has run (Ctrl+P before that changes the scene).
    void keyPressed(int code);
    // A menu ("Activity", "Options") or the picture menu is opening: a
    // running game that pauses in its own way (a start button of its own)
    // does so before the steps are paused.
    void menuOpening();
    void topicChooserRequested();
    // A topic was loaded into the shared state: the activities load what
    // they show of it.
    void topicLoaded();
    void pictureMenuRequested();
    // An activity began (its number), or the topic chooser is opening
    // (NoActivity): the recorder takes its place for the page, or goes.
    void activityBegun(int activity);
    void helpChosen();
    // A recorder button was clicked; "Show voice recorder" was chosen (its
    // check mark is set from RecorderShown once this returns).
    void recorderButtonClicked();
    void recorderMenuChosen();
    void ownVoicesChosen();
    // The teacher's entries for the children's progress: the list of
    // children and their pages.
    void childrenChosen();
    void progressChosen();
    // Where the class's children and games are kept: this computer, or a server.
    void classDatabaseChosen();
    // A check entry of the options file's options switched (its key in the
    // table of options): kept in the file, and heard by what uses it.
    void optionSwitched(const QString &key, bool on);
};

} // namespace zarandel
