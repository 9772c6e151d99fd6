// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/PendingGames.h"

#include "core/Logging.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace zarandel {

namespace {
// A year of games left waiting is far smaller; a larger file is no file of ours.
constexpr qint64 LargestKeptBytes = 64 * 1024 * 1024;

// Each record becomes an array of seven values in a fixed order, which fromJson() checks by its
// size. The 64-bit times and child ids go out as doubles because JSON numbers are doubles, and a
// double holds a whole number exactly up to 2^53.
QJsonObject toJson(const GameRecords &game)
{
    QJsonArray records;
    for (const PlayRecord &r : game.records)
        records.append(QJsonArray{r.activity, r.kind, r.item, r.word, r.picked, r.pickedWord, double(r.atMs)});
    return {{QStringLiteral("uid"), game.uid}, {QStringLiteral("child"), double(game.child)}, {QStringLiteral("topic"), game.topic},
            {QStringLiteral("activity"), game.activity}, {QStringLiteral("started"), double(game.startedMs)},
            {QStringLiteral("records"), records}};
}

// Reads one game and answers false when it cannot be used. That is when a record does not have
// seven values, the child is not above 0, the activity is below 0, or there are no records. A
// record without a picked picture reads as -1. A game that fails is discarded whole by
// fromBytes(), even if some records were already pushed.
bool fromJson(const QJsonObject &o, GameRecords *game)
{
    game->uid = o.value(QStringLiteral("uid")).toString();
    if (game->uid.isEmpty())  // kept by a program that gave games no id
        game->uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    game->child = qint64(o.value(QStringLiteral("child")).toDouble());
    game->topic = o.value(QStringLiteral("topic")).toString();
    game->activity = o.value(QStringLiteral("activity")).toInt(-1);
    game->startedMs = qint64(o.value(QStringLiteral("started")).toDouble());
    for (const QJsonValue &v : o.value(QStringLiteral("records")).toArray()) {
        const QJsonArray a = v.toArray();
        // One malformed record makes the whole game unreadable, not just that record.
        if (a.size() != 7)
            return false;
        game->records.push_back({a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toString(), a[4].toInt(-1),
                                 a[5].toString(), qint64(a[6].toDouble())});
    }
    return game->child > 0 && game->activity >= 0 && !game->records.empty();
}
} // namespace

PendingGames::PendingGames(ProgressDatabase &database) : m_db(database) {}

// Compact JSON with one object per game, in the deque's order, so the oldest game is still first
// when read back.
QByteArray PendingGames::toBytes(const std::deque<GameRecords> &games)
{
    QJsonArray list;
    for (const GameRecords &game : games)
        list.append(toJson(game));
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// Bytes that are not a JSON array give an empty array, and so no games. Each game that fromJson()
// refuses is left out, and the others keep their order.
std::deque<GameRecords> PendingGames::fromBytes(const QByteArray &bytes)
{
    std::deque<GameRecords> games;
    for (const QJsonValue &v : QJsonDocument::fromJson(bytes).array()) {
        GameRecords game;
        if (fromJson(v.toObject(), &game))
            games.push_back(std::move(game));
    }
    return games;
}

// A game with no records is never kept. One without an id gets one here, before it can be written
// to disk, so the id read back after a restart is the one it was given.
void PendingGames::add(GameRecords game)
{
    if (game.records.empty())
        return;
    if (game.uid.isEmpty())
        game.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_games.push_back(std::move(game));
    m_changed = true;
}

// Example: three games wait. The first is written. The file refuses the second for good, so it is
// dropped with a log line. The third fails in a way that may pass, so the loop stops with one game
// waiting and m_why saying why.
bool PendingGames::writeAll()
{
    const std::size_t before = m_games.size();
    while (!m_games.empty()) {
        if (m_db.writeGame(m_games.front())) {
            m_games.pop_front();
            continue;
        }
        // A refusal that trying again cannot change drops the game; otherwise every later game
        // would wait behind it for ever.
        if (!ProgressDatabase::canRetry(m_db.trouble())) {
            qCWarning(lcProgress).noquote() << "progress: a game the file refuses was dropped -" << m_db.failure();
            m_games.pop_front();
            continue;
        }
        // The first failure that may pass ends the round, and the games behind it keep their
        // order.
        m_why = m_db.failure();
        qCWarning(lcProgress).noquote() << "progress: games not yet kept:" << m_games.size() << "-" << m_why;
        break;
    }
    // The disk is touched only when what waits changed and there is a file
    // to write or take away: a game written at once costs no file at all.
    m_changed = m_changed || m_games.size() != before;
    if (m_changed && (!m_games.empty() || m_onDisk))
        keep();
    return m_games.empty();
}

// Writes the whole list to the first place that takes it and removes the file from every later
// place. When no game waits, kept starts true, so every place's file is removed.
void PendingGames::keep()
{
    bool kept = m_games.empty();
    for (const QString &place : m_places) {
        if (kept) {
            // Kept in an earlier place, or none waits: a second copy would be written twice.
            QFile::remove(place);
            continue;
        }
        // The folder beside the database, or the session folder, may not exist yet.
        QDir().mkpath(QFileInfo(place).absolutePath());
        QString failure;
        kept = writeWholeFile(place, toBytes(m_games), &failure);
        if (!kept)
            qCWarning(lcProgress).noquote() << "progress: games waiting could not be kept in" << place << "-" << failure;
    }
    // A place that could not be written keeps what it held: still on the disk.
    m_onDisk = !m_games.empty() || !kept;
    // If no place took the games, m_changed stays true, so the next writeAll() calls keep() again.
    m_changed = !kept;
}

// Appends the games of every place that opens, in the order of the places, after any game already
// waiting. keep() then leaves them in a single file.
void PendingGames::takeKept()
{
    bool found = false;
    for (const QString &place : m_places) {
        QFile file(place);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        found = true;
        // A file over 64 MiB is renamed with ".too-large" rather than read. It still counts as
        // found, so keep() runs.
        if (file.size() > LargestKeptBytes) {
            file.close();
            QFile::rename(place, place + QStringLiteral(".too-large"));
            qCWarning(lcProgress).noquote() << "progress:" << place << "is too large to be games waiting; kept as"
                                            << place + QStringLiteral(".too-large");
            continue;
        }
        for (GameRecords &game : fromBytes(file.readAll()))
            m_games.push_back(std::move(game));
    }
    // Only when some file was opened: m_onDisk makes keep() run and rewrite or remove it, even
    // when none of its games could be read.
    if (found) {
        m_onDisk = true;
        keep();
    }
}

} // namespace zarandel
