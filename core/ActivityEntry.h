// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an activity declares about itself to the rest of the program: how
// the menus and the picture menu show it, whether a loaded topic offers it,
// whether the children's voice recorder belongs on its page, what it tells
// the children's progress and whether it ends with "¿De nuevo?". The
// window, topic loading, the recorder and the progress read the list of
// these; none of them names an activity.
#include <QString>
#include <vector>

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

// What the children's progress makes of a game by the number of its
// activity, as the list numbers them (the numbers kept in the progress
// file): whether its first picks are kept, and whether they are of the
// topic's sentences, which are kept apart from its words.
class AskedBy
{
public:
    AskedBy() = default;
    explicit AskedBy(const std::vector<ActivityEntry> &activities)
    {
        for (const ActivityEntry &a : activities)
            m_asks.push_back(a.asks);
    }
    bool asks(int activity) const { return of(activity) != ActivityEntry::Asks::Nothing; }
    bool sentences(int activity) const { return of(activity) == ActivityEntry::Asks::Sentences; }
    // The numbers of the activities that ask for sentences.
    std::vector<int> sentenceActivities() const
    {
        std::vector<int> numbers;
        for (std::size_t a = 0; a < m_asks.size(); ++a)
            if (m_asks[a] == ActivityEntry::Asks::Sentences)
                numbers.push_back(int(a));
        return numbers;
    }

private:
    ActivityEntry::Asks of(int activity) const
    {
        return activity >= 0 && activity < int(m_asks.size()) ? m_asks[std::size_t(activity)] : ActivityEntry::Asks::Nothing;
    }
    std::vector<ActivityEntry::Asks> m_asks;
};

} // namespace zarandel
