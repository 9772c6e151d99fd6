// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps what the chosen child plays: each game's records gather in memory
// as the child clicks (nothing but an append on the click path) and go to
// the database in one transaction when the game ends: the next game
// begins, the topic is left, or the program ends. A game the file cannot
// take then waits for the next of those (PendingGames); the child's play
// never waits for the file. With nobody chosen it keeps nothing and
// changes no order.
#include "core/ActivityEntry.h"
#include "core/PlayReport.h"
#include "progress/PendingGames.h"
#include "progress/ProgressDatabase.h"

#include <functional>
#include <optional>

namespace zarandel {

struct SharedState;

// Where a word stands in a child's review: each miss puts it back in box
// 1, each right first pick after a miss moves it one box up. A word in box
// 1 or 2 is due; the more recent its last miss, the sooner.
struct ReviewBox
{
    int item = 0;
    int box = 0;          // 0: never missed
    qint64 lastMissMs = 0;
};
std::vector<ReviewBox> reviewBoxes(const std::vector<StoredPlay> &history, bool sentences, const AskedBy &asked);
// The due items below `count`, most pressing first.
std::vector<int> dueItems(const std::vector<ReviewBox> &boxes, int count);

class ProgressRecorder : public PlayReport
{
public:
    // `asked`: what the program's activities ask, by their numbers.
    ProgressRecorder(ProgressDatabase &database, const SharedState &state, AskedBy asked,
                     std::function<qint64()> nowMs = {});
    ~ProgressRecorder() override;

    // The child playing from now on; none keeps nothing. What the earlier
    // child played is written first.
    void setChild(std::optional<Child> child);
    const std::optional<Child> &child() const { return m_child; }
    void setAskMissedFirst(bool on) { m_askMissedFirst = on; }
    bool askMissedFirst() const { return m_askMissedFirst; }

    void gameBegins(int activity) override;
    void firstPick(int item, int picked) override;
    void pairFound(int item) override;
    void wordClicked(int item) override;
    std::vector<int> askFirst(int count) override;
    void playStops() override { flush(); }

    // Writes the game gathered so far, and any game waiting; false when
    // some game still waits.
    bool flush();
    // Called at the end of every flush (a game's end, a topic, the start):
    // the moments games kept are sent on.
    std::function<void()> flushed;
    // A child's plays of a topic kept elsewhere (the class's server): with
    // those of the database, they say which words to ask first.
    void setHistory(qint64 child, const QString &topic, std::vector<StoredPlay> plays);
    // Records of the game under way, not written yet.
    std::size_t pending() const { return m_game.records.size(); }
    // Games ended and not yet written.
    PendingGames &waiting() { return m_waiting; }
    const PendingGames &waiting() const { return m_waiting; }

private:
    void add(int kind, int item, int picked);
    QString wordOf(int item) const;

    ProgressDatabase &m_db;
    const SharedState &m_state;
    AskedBy m_asked;
    std::function<qint64()> m_now;
    std::optional<Child> m_child;
    bool m_askMissedFirst = false;
    bool m_gameOpen = false;
    GameRecords m_game;
    PendingGames m_waiting;
    qint64 m_historyChild = 0;
    QString m_historyTopic;
    std::vector<StoredPlay> m_history;
};

} // namespace zarandel
