// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The children and what each of them played, in one SQLite file of the
// user's data folder. Write-ahead logging and one transaction a game: a
// program killed at any moment leaves every game in the file whole or not
// there at all. The file carries its schema's version; an older file is
// brought up to this one step by step as it opens. A file that is no
// database of ours, or one SQLite calls damaged, is set aside under a dated
// name (never deleted) and a new one is started; the program never stops
// for it. Any other failure (a full disk, a file that cannot be written,
// another program holding it) changes nothing in the file.
//
// The same record may live on a class's PostgreSQL server instead, with the
// same tables brought up by the same steps; such a database is never set
// aside, and one that is not ours, or newer, is left as it is.
#include "progress/ClassAddress.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <vector>

namespace zarandel {

struct Child
{
    qint64 id = 0;
    QString name;
    QString animal;  // a picture file, relative to the pictures folder
};

// What a play record says.
enum PlayKind : int {
    FirstPickKind = 1,   // picked is the item asked when it was right
    PairFoundKind = 2,
    WordClickedKind = 3,
};

struct PlayRecord
{
    int activity = 0;
    int kind = FirstPickKind;
    int item = 0;
    QString word;
    int picked = -1;
    QString pickedWord;
    qint64 atMs = 0;
};

struct GameRecords
{
    qint64 child = 0;
    QString topic;
    int activity = 0;
    qint64 startedMs = 0;
    std::vector<PlayRecord> records;
    // Made once as the game ends and carried wherever the game goes: a game
    // sent again reaches a database that has it already, and is kept once.
    QString uid = {};
};

// A play record as read back, with its topic.
struct StoredPlay
{
    QString topic;
    PlayRecord play;
};

class ProgressDatabase
{
public:
    static constexpr int SchemaVersion = 3;

    enum class Engine { File, Server };

    // Why the last thing asked of the file failed.
    enum class Trouble {
        None,
        Damaged,   // SQLite calls the file damaged
        Busy,      // another program holds it
        Full,
        ReadOnly,
        Disk,      // the disk could not be read or written
        Refused,   // the file keeps its rules: a child no longer there, say
        Closed,    // the file is not open this run
        Unreachable,  // the server cannot be reached
        Login,     // the server refused the user or the password
        NotAllowed,   // the server's user may not do it
        Other,
    };
    static Trouble troubleOf(const QSqlError &error);
    // In words a teacher can act on: "the disk is full".
    static QString troubleWords(Trouble trouble);
    // What the teacher can do about it before the next start.
    static QString troubleAdvice(Trouble trouble);
    // Whether the same thing may work later, once the world lets it.
    static bool canRetry(Trouble trouble);

    // Where the program keeps it: the user's data folder.
    static QString defaultPath();

    explicit ProgressDatabase(QString path);
    // A class's database on its server; open() connects.
    explicit ProgressDatabase(ClassAddress server);
    ~ProgressDatabase();
    ProgressDatabase(const ProgressDatabase &) = delete;
    ProgressDatabase &operator=(const ProgressDatabase &) = delete;

    // Opens the file, sets aside a damaged one and starts anew; false when
    // no database could be had (no SQLite driver, a full disk, a file that
    // cannot be written, held by another program or written by a newer
    // program: each left as it was). message() then, or after a set-aside,
    // says what happened in words for the teacher.
    bool open();
    bool isOpen() const { return m_open; }
    // The file's path; empty for a server.
    QString path() const { return m_path; }
    Engine engine() const { return m_engine; }
    // Foreign keys off: a file that keeps games for a server's children,
    // who are listed in it as a copy that is replaced whole.
    void setChildrenCopied() { m_childrenCopied = true; }
    // Stops the steps at an older version, as an older program left it.
    void stopAtVersion(int version) { m_stopAt = version; }
    QString message() const { return m_message; }
    // Where a file set aside went; empty when none was.
    QString setAsidePath() const { return m_setAside; }
    // Every file ever set aside beside this one, oldest first.
    QStringList setAsideFiles() const;

    // Why the last call that answered false or 0 failed.
    Trouble trouble() const { return m_trouble; }
    QString failure() const { return m_failure; }

    std::vector<Child> children();
    // The new child's id; 0 when it could not be stored.
    qint64 addChild(const QString &name, const QString &animal);
    bool updateChild(const Child &child);
    // Removes the child and every row of theirs.
    bool forgetChild(qint64 id);
    // The children as a server lists them, in place of those listed here.
    bool copyChildren(const std::vector<Child> &children);

    // One game's records, all in one transaction, or none of them; a game
    // with no records writes nothing, and one whose uid is there already
    // is kept as it was (true).
    bool writeGame(const GameRecords &game);
    // The games kept here, oldest first, at most `limit`.
    std::vector<GameRecords> games(int limit);
    // The ids of the games kept here, oldest first; none when unreadable.
    QStringList gameUids();
    // Removes a game and its plays (sent elsewhere).
    bool removeGame(const QString &uid);
    // A child's records, oldest first; of one topic only when `topic` is given.
    std::vector<StoredPlay> plays(qint64 child, const QString &topic = {});

    QSqlDatabase connection() const { return m_db; }

private:
    enum class Check { Ok, Unusable, SetAside };
    Check prepare();
    Check prepareServer();
    bool migrate(int from);
    bool migrateServer(int from);
    bool runStep(int version);
    bool openServer();
    QString describe(Trouble trouble) const;
    void setAside(const QString &why);
    void notKept(const QString &why);
    bool exec(const QString &sql);
    // Keeps why, logs it, and answers false.
    // Runs each statement with `key` in one transaction: all or none.
    bool deleteTogether(std::initializer_list<const char *> statements, const QVariant &key, const QString &doing);
    bool failed(const QSqlError &error, const QString &what);
    bool closedFailure();
    bool diskFull() const;

    QString m_path;
    Engine m_engine = Engine::File;
    ClassAddress m_server;
    bool m_childrenCopied = false;
    int m_stopAt = SchemaVersion;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_open = false;
    QString m_message;
    QString m_setAside;
    Trouble m_trouble = Trouble::None;
    QString m_failure;
};

} // namespace zarandel
