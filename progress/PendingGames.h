// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games that could not be written when they ended (a full disk, a file
// another program holds, one that cannot be written) wait here, in order,
// and go to the database at the next chance: the next game's end, a topic
// left, the program's end. While any wait they are also kept in a small
// file of their own, in the first of its places that can be written, so a
// game survives a restart, even a kill; the next start writes them. A game the
// database refuses for good (its child forgotten meanwhile) is dropped with
// a line in the log rather than tried for ever.
#include "progress/ProgressDatabase.h"

#include <QStringList>
#include <deque>

namespace zarandel {

class PendingGames
{
public:
    explicit PendingGames(ProgressDatabase &database);
    // Where the waiting games may be kept, the first that can be written;
    // takeKept() reads every one of them. None: kept in memory only.
    void setPlaces(QStringList places) { m_places = std::move(places); }

    void add(GameRecords game);
    // Writes every game waiting, oldest first, until one cannot be written
    // now; true when none waits any longer.
    bool writeAll();
    std::size_t count() const { return m_games.size(); }
    // Why the games wait, in words for the teacher; empty when none waits.
    QString why() const { return m_games.empty() ? QString() : m_why; }
    // Takes in the games an earlier run left waiting.
    void takeKept();

    static QByteArray toBytes(const std::deque<GameRecords> &games);
    // The games in bytes written by toBytes(); none from anything else.
    static std::deque<GameRecords> fromBytes(const QByteArray &bytes);

private:
    // Keeps the games waiting on the disk, or takes the file away when none waits.
    void keep();

    ProgressDatabase &m_db;
    QStringList m_places;
    std::deque<GameRecords> m_games;
    QString m_why;
    bool m_onDisk = false;   // a file of waiting games may stand in one of the places
    bool m_changed = false;  // what waits is not what was last kept on the disk
};

} // namespace zarandel
