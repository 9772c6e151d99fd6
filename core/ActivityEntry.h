// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an activity declares about itself to the rest of the program: how
// the menus and the picture menu show it, whether a loaded topic offers it,
// whether the children's voice recorder belongs on its page, what it tells
// the children's progress and whether it ends with "¿De nuevo?". The
// window, topic loading, the recorder and the progress read the list of
// these; none of them names an activity.
#include <QString>

namespace zarandel {

struct ActivityEntry
{
    QString menuName{};      // object name of its entry in the Activity menu
    QString menuText{};
    QString buttonLabel{};   // the word under its picture-menu button
    QString buttonPicture{}; // in the pictures folder
    // Whether a topic of this many items and sentences offers it; every
    // topic does when unset.
    bool (*offeredBy)(int itemCount, int sentenceCount) = nullptr;
    bool recorderOnPage = false;
    // Its players play with letter keys: while it is on screen, the menu
    // bar's Alt+letter keys leave their letters to them.
    bool playedWithKeys = false;
    // An entry of its own in the Options menu, when it has options.
    QString optionsName{};
    QString optionsText{};
    // Its games end with "¿De nuevo?"; "No" takes its check mark away.
    bool endsWithAgain = false;
    // What the children's progress makes of its first picks: none, the
    // topic's words asked for, or its sentences asked for (kept apart).
    enum class Asks { Nothing, Words, Sentences };
    Asks asks = Asks::Nothing;

    bool offers(int itemCount, int sentenceCount) const
    {
        return !offeredBy || offeredBy(itemCount, sentenceCount);
    }
};

} // namespace zarandel
