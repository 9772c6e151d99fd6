// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the activities tell about the play of whoever is at the keyboard, as
// it happens, so that a child's progress can be kept. The activities only
// report; what is kept, and whether anything is, is the listener's affair.
// This base keeps nothing and changes no order: it is what the activities
// report to while no child is playing.
#include <vector>

namespace zarandel {

class PlayReport
{
public:
    virtual ~PlayReport() = default;

    // A game of `activity` begins on the loaded topic (a start or a restart).
    virtual void gameBegins(int activity) { (void)activity; }
    // The first pick of a question asking for `item`: `picked` is the item
    // clicked, the same when it was right. Quiz and Puzzle ask for the
    // topic's items, Sentences for its sentences.
    virtual void firstPick(int item, int picked) { (void)item; (void)picked; }
    // Memory: the pair of `item` was found.
    virtual void pairFound(int item) { (void)item; }
    // Words: the picture of `item` was clicked.
    virtual void wordClicked(int item) { (void)item; }
    // The items of the game begun that are to be asked before all others,
    // most pressing first, each below `count`; the rest keep their random
    // order. Empty: the random order stands as drawn.
    virtual std::vector<int> askFirst(int count) { (void)count; return {}; }
    // The activities are leaving the topic (the chooser opens, the program ends).
    virtual void playStops() {}

    // The listener of a program with nobody to record.
    static PlayReport &nobody();
};

} // namespace zarandel
