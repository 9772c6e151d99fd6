// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an activity declares about itself to the rest of the program: how
// the menus and the picture menu show it, whether a loaded topic offers it,
// and whether the children's voice recorder belongs on its page. The window,
// topic loading and the recorder read the list of these; none of them
// names an activity.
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

    bool offers(int itemCount, int sentenceCount) const
    {
        return !offeredBy || offeredBy(itemCount, sentenceCount);
    }
};

// Memory deals nine pairs: a topic needs nine items for it.
inline bool offersMemory(int itemCount, int) { return itemCount > 8; }
inline bool offersSentences(int, int sentenceCount) { return sentenceCount > 0; }

} // namespace zarandel
