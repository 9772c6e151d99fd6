#pragma once
// The children and what each of them played, in one SQLite file of the
// user's data folder. Write-ahead logging and one transaction a game: a
// program killed at any moment leaves every game in the file whole or not
// there at all. The file carries its schema's version; an older file is
// brought up to this one step by step as it opens. A file that is no
// database of ours, or a damaged one, is set aside under a dated name
// (never deleted) and a new one is started; the program never stops for it.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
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
    static constexpr int SchemaVersion = 1;

    // Where the program keeps it: the user's data folder.
    static QString defaultPath();

    explicit ProgressDatabase(QString path);
    ~ProgressDatabase();
    ProgressDatabase(const ProgressDatabase &) = delete;
    ProgressDatabase &operator=(const ProgressDatabase &) = delete;

    // Opens the file, sets aside one that cannot be used and starts anew;
    // false only when no database could be had at all (no SQLite driver, a
    // file locked by another program or written by a newer one, a folder
    // that cannot be written). message() then, or after a set-aside, says
    // what happened in words for the teacher.
    bool open();
    bool isOpen() const { return m_open; }
    QString message() const { return m_message; }
    // Where a file set aside went; empty when none was.
    QString setAsidePath() const { return m_setAside; }

    std::vector<Child> children();
    // The new child's id; 0 when it could not be stored.
    qint64 addChild(const QString &name, const QString &animal);
    bool updateChild(const Child &child);
    // Removes the child and every row of theirs.
    bool forgetChild(qint64 id);

    // One game's records, all in one transaction; a game with no records
    // writes nothing.
    bool writeGame(const GameRecords &game);
    // A child's records, oldest first; of one topic only when `topic` is given.
    std::vector<StoredPlay> plays(qint64 child, const QString &topic = {});

    QSqlDatabase connection() const { return m_db; }

    // The indexes the figures of a whole class are summed with (every
    // column the pages read, in the order of child, topic and item), as
    // statements that can run on any file of this version, again and again.
    static QStringList summaryIndexes();
    // Makes them when the file has none yet; false when it could not (the
    // figures are still right then, only slower to sum).
    bool ensureSummaryIndexes();

private:
    enum class Check { Ok, Unusable, SetAside };
    Check prepare();
    bool migrate(int from);
    void setAside(const QString &why);
    bool exec(const QString &sql);

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_open = false;
    QString m_message;
    QString m_setAside;
};

} // namespace zarandel
