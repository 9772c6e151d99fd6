// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressDatabase.h"

#include "core/Logging.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVariant>

namespace zarandel {

namespace {

// Each step brings the file from version i to i + 1; a step is never
// changed once released, a new one is added.
const QStringList MigrationSteps[] = {
    {
        QStringLiteral("CREATE TABLE children(id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                       "animal TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE games(id INTEGER PRIMARY KEY, "
                       "child INTEGER NOT NULL REFERENCES children(id) ON DELETE CASCADE, "
                       "topic TEXT NOT NULL, activity INTEGER NOT NULL, started INTEGER NOT NULL, "
                       "records INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE plays(id INTEGER PRIMARY KEY, "
                       "game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE, "
                       "child INTEGER NOT NULL, topic TEXT NOT NULL, activity INTEGER NOT NULL, "
                       "kind INTEGER NOT NULL, item INTEGER NOT NULL, word TEXT NOT NULL, "
                       "picked INTEGER, picked_word TEXT, at INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX plays_by_child ON plays(child, topic, at)"),
    },
    // A child's id is never given again once the child is forgotten: a game
    // waiting to be written for the one forgotten must not go to a new one.
    // Foreign keys are off while steps run, so dropping the old table takes
    // no games with it.
    {
        QStringLiteral("CREATE TABLE children_v2(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                       "animal TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO children_v2(id, name, animal, created) SELECT id, name, animal, created "
                       "FROM children ORDER BY id"),
        QStringLiteral("DROP TABLE children"),
        QStringLiteral("ALTER TABLE children_v2 RENAME TO children"),
        // Every column the class's figures are summed from, in the order of
        // child, topic and item: the sums read the index alone.
        QStringLiteral("CREATE INDEX plays_by_item ON plays(child, topic, item, activity, kind, picked, picked_word, "
                       "word, at)"),
    },
};
static_assert(std::size(MigrationSteps) == ProgressDatabase::SchemaVersion);

// The tables a file of this version has; one without them is not ours.
const QStringList OurTables{QStringLiteral("children"), QStringLiteral("games"), QStringLiteral("plays")};

QString nextConnectionName()
{
    // Qt keeps connections by name, program-wide: each database object has its own.
    static QAtomicInt counter;
    return QStringLiteral("zarandel-progress-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Qt binds a null string as SQL NULL; the text columns take an empty one.
QString text(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// Between the file's name and the date of a file set aside.
const QString SetAsideMark = QStringLiteral(".damaged-");

// Longest the program waits for another program to let go of the file:
// under a frame, so play never stops for it. A game that cannot be written
// at once waits for the next chance instead.
constexpr int BusyWaitMs = 12;

// SQLite's own result codes (their low byte, without the extended part).
enum SqliteCode : int {
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoError = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteConstraint = 19,
    SqliteNotADatabase = 26,
};

int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

} // namespace

ProgressDatabase::Trouble ProgressDatabase::troubleOf(const QSqlError &error)
{
    switch (sqliteCode(error)) {
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return Trouble::Damaged;
    case SqliteBusy:
    case SqliteLocked:
        return Trouble::Busy;
    case SqliteFull:
        return Trouble::Full;
    case SqliteReadOnly:
        return Trouble::ReadOnly;
    case SqliteIoError:
    case SqliteCantOpen:
        return Trouble::Disk;
    case SqliteConstraint:
        return Trouble::Refused;
    default:
        return error.isValid() ? Trouble::Other : Trouble::None;
    }
}

QString ProgressDatabase::troubleWords(Trouble trouble)
{
    switch (trouble) {
    case Trouble::None:
        return {};
    case Trouble::Damaged:
        return QStringLiteral("the file is damaged");
    case Trouble::Busy:
        return QStringLiteral("another program is using the file");
    case Trouble::Full:
        return QStringLiteral("the disk is full");
    case Trouble::ReadOnly:
        return QStringLiteral("the file cannot be written to");
    case Trouble::Disk:
        return QStringLiteral("the disk could not be read or written");
    case Trouble::Refused:
        return QStringLiteral("the file refused it");
    case Trouble::Closed:
        return QStringLiteral("the progress file is not open");
    case Trouble::Other:
        break;
    }
    return QStringLiteral("the file could not be used");
}

QString ProgressDatabase::troubleAdvice(Trouble trouble)
{
    switch (trouble) {
    case Trouble::Full:
        return QStringLiteral("make room on the disk, then start Zarandel again");
    case Trouble::Busy:
        return QStringLiteral("close the program that has it open, then start Zarandel again");
    case Trouble::ReadOnly:
        return QStringLiteral("check that the file can be written to, then start Zarandel again");
    default:
        return QStringLiteral("start Zarandel again later, or ask whoever looks after this computer");
    }
}

bool ProgressDatabase::canRetry(Trouble trouble)
{
    return trouble == Trouble::Busy || trouble == Trouble::Full || trouble == Trouble::ReadOnly
           || trouble == Trouble::Disk || trouble == Trouble::Closed;
}

bool ProgressDatabase::failed(const QSqlError &error, const QString &what)
{
    m_trouble = troubleOf(error);
    if (m_trouble == Trouble::None)
        m_trouble = Trouble::Other;
    // SQLite says only "disk I/O error" when its shared-memory file cannot
    // grow on a full disk; the teacher is better told the disk is full.
    if (m_trouble == Trouble::Disk && diskFull())
        m_trouble = Trouble::Full;
    m_failure = troubleWords(m_trouble);
    qCWarning(lcProgress).noquote() << "progress:" << what << "-" << error.text();
    return false;
}

bool ProgressDatabase::diskFull() const
{
    constexpr qint64 TooLittleRoom = 256 * 1024;
    const QStorageInfo disk(QFileInfo(m_path).absolutePath());
    return disk.isValid() && disk.bytesAvailable() < TooLittleRoom;
}

bool ProgressDatabase::closedFailure()
{
    m_trouble = Trouble::Closed;
    m_failure = troubleWords(m_trouble);
    return false;
}

QString ProgressDatabase::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/progress.sqlite");
}

ProgressDatabase::ProgressDatabase(QString path) : m_path(std::move(path)), m_connection(nextConnectionName()) {}

ProgressDatabase::~ProgressDatabase()
{
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool ProgressDatabase::exec(const QString &sql)
{
    QSqlQuery q(m_db);
    return q.exec(sql) || failed(q.lastError(), sql.left(60));
}

bool ProgressDatabase::open()
{
    m_open = false;
    m_message.clear();
    m_trouble = Trouble::None;
    m_failure.clear();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_message = QStringLiteral("The children's progress cannot be kept: the SQLite driver of Qt is not installed "
                                   "(Debian's package libqt6sql6-sqlite).");
        qCWarning(lcProgress).noquote() << m_message;
        return false;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_db.isValid()) {
            // A connection of the file set aside: let go of it before its name is used again.
            m_db.close();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connection);
        }
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        m_db.setDatabaseName(m_path);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyWaitMs));
        if (!m_db.open()) {
            failed(m_db.lastError(), QStringLiteral("opening"));
            notKept(m_failure);
            return false;
        }
        const Check check = prepare();
        if (check == Check::Ok) {
            m_open = true;
            return true;
        }
        if (check == Check::Unusable || attempt == 1)
            break;
        // Set aside: the next round starts a new file in its place.
    }
    m_db.close();
    qCWarning(lcProgress).noquote() << m_message;
    return false;
}

void ProgressDatabase::notKept(const QString &why)
{
    // After a file was set aside, where it went must still be said.
    const QString said = QStringLiteral("The children's progress is not kept this time: %1 could not be used (%2). "
                                        "Nothing in it was changed; %3.")
                             .arg(QDir::toNativeSeparators(m_path), why, troubleAdvice(m_trouble));
    m_message = m_setAside.isEmpty() ? said : m_message + QLatin1Char(' ') + said;
}

ProgressDatabase::Check ProgressDatabase::prepare()
{
    // Only SQLite's own word that the file is damaged, or a file that is
    // plainly not ours, sets it aside. Anything else (a full disk, a file
    // that cannot be written, another program holding it) is the world's
    // fault: the file is left as it is and progress is off for this run.
    auto stop = [this](const QSqlError &error, const QString &what) {
        failed(error, what);
        if (m_trouble == Trouble::Damaged) {
            setAside(error.databaseText());
            return Check::SetAside;
        }
        notKept(m_failure);
        return Check::Unusable;
    };
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return stop(q.lastError(), QStringLiteral("reading its version"));
    const int version = q.value(0).toInt();
    q.finish();
    if (version > SchemaVersion) {
        // A newer program's file: left as it is for that program.
        m_message = QStringLiteral("The children's progress is not kept this time: %1 was written by a newer "
                                   "version of Zarandel.").arg(QDir::toNativeSeparators(m_path));
        return Check::Unusable;
    }
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
        return stop(q.lastError(), QStringLiteral("checking it"));
    if (q.value(0).toString() != QLatin1String("ok")) {
        setAside(q.value(0).toString());
        return Check::SetAside;
    }
    q.finish();
    if (version == 0) {
        // A new file has no tables; one with tables and no version is someone else's.
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
            return stop(q.lastError(), QStringLiteral("reading its tables"));
        if (q.value(0).toInt() != 0) {
            setAside(QStringLiteral("not a progress file of Zarandel"));
            return Check::SetAside;
        }
        q.finish();
    }
    if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !migrate(version)
        || !exec(QStringLiteral("PRAGMA foreign_keys=ON"))) {
        if (m_trouble == Trouble::Damaged) {
            setAside(m_failure);
            return Check::SetAside;
        }
        notKept(m_failure);
        return Check::Unusable;
    }
    const QStringList tables = m_db.tables();
    for (const QString &table : OurTables)
        if (!tables.contains(table)) {
            setAside(QStringLiteral("the table %1 is missing").arg(table));
            return Check::SetAside;
        }
    return Check::Ok;
}

bool ProgressDatabase::migrate(int from)
{
    // Off while the steps rebuild tables: a table dropped to be made anew
    // must not take its rows' children with it.
    if (from < SchemaVersion && !exec(QStringLiteral("PRAGMA foreign_keys=OFF")))
        return false;
    for (int version = from; version < SchemaVersion; ++version) {
        if (!m_db.transaction())
            return failed(m_db.lastError(), QStringLiteral("beginning version %1").arg(version + 1));
        bool ok = true;
        for (const QString &sql : MigrationSteps[version])
            ok = ok && exec(sql);
        ok = ok && exec(QStringLiteral("PRAGMA user_version=%1").arg(version + 1));
        if (ok && !m_db.commit())
            ok = failed(m_db.lastError(), QStringLiteral("keeping version %1").arg(version + 1));
        if (!ok) {
            m_db.rollback();
            return false;
        }
        qCInfo(lcProgress) << "progress: file brought to version" << version + 1;
    }
    return true;
}

void ProgressDatabase::setAside(const QString &why)
{
    m_db.close();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString target = m_path + SetAsideMark + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_path + SetAsideMark + QStringLiteral("%1-%2").arg(stamp).arg(n);
    // The log files belong to the file they were written for: they go with it.
    const bool moved = QFile::rename(m_path, target);
    for (const char *suffix : {"-wal", "-shm"})
        if (QFileInfo::exists(m_path + QLatin1String(suffix)))
            QFile::rename(m_path + QLatin1String(suffix), target + QLatin1String(suffix));
    m_setAside = moved ? target : QString();
    m_message = moved ? QStringLiteral("The children's progress file could not be read (%1). It was kept as %2, and "
                                       "a new one was started.").arg(why, QDir::toNativeSeparators(target))
                      : QStringLiteral("The children's progress file %1 could not be read (%2), nor moved aside.")
                            .arg(QDir::toNativeSeparators(m_path), why);
    qCWarning(lcProgress).noquote() << m_message;
}

QStringList ProgressDatabase::setAsideFiles() const
{
    const QFileInfo file(m_path);
    QStringList found;
    const QString mark = file.fileName() + SetAsideMark;
    for (const QFileInfo &f : file.absoluteDir().entryInfoList({mark + QLatin1Char('*')}, QDir::Files, QDir::Name))
        if (!f.fileName().endsWith(QLatin1String("-wal")) && !f.fileName().endsWith(QLatin1String("-shm")))
            found << f.absoluteFilePath();
    return found;
}

std::vector<Child> ProgressDatabase::children()
{
    std::vector<Child> list;
    QSqlQuery q(m_db);
    if (!m_open)
        return list;
    if (!q.exec(QStringLiteral("SELECT id, name, animal FROM children ORDER BY id"))) {
        failed(q.lastError(), QStringLiteral("reading the children"));
        return list;
    }
    while (q.next())
        list.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return list;
}

qint64 ProgressDatabase::addChild(const QString &name, const QString &animal)
{
    if (!m_open)
        return closedFailure();
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("INSERT INTO children(name, animal, created) VALUES(?, ?, ?)")))
        return failed(q.lastError(), QStringLiteral("adding a child"));
    q.addBindValue(text(name));
    q.addBindValue(text(animal));
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    if (!q.exec())
        return failed(q.lastError(), QStringLiteral("adding a child"));
    return q.lastInsertId().toLongLong();
}

bool ProgressDatabase::updateChild(const Child &child)
{
    if (!m_open)
        return closedFailure();
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("UPDATE children SET name = ?, animal = ? WHERE id = ?")))
        return failed(q.lastError(), QStringLiteral("changing a child"));
    q.addBindValue(text(child.name));
    q.addBindValue(text(child.animal));
    q.addBindValue(child.id);
    return q.exec() || failed(q.lastError(), QStringLiteral("changing a child"));
}

bool ProgressDatabase::forgetChild(qint64 id)
{
    if (!m_open)
        return closedFailure();
    if (!m_db.transaction())
        return failed(m_db.lastError(), QStringLiteral("forgetting a child"));
    QSqlError error;
    for (const char *sql : {"DELETE FROM plays WHERE child = ?", "DELETE FROM games WHERE child = ?",
                            "DELETE FROM children WHERE id = ?"}) {
        QSqlQuery q(m_db);
        if (!q.prepare(QLatin1String(sql)))
            error = q.lastError();
        q.addBindValue(id);
        if (!error.isValid() && !q.exec())
            error = q.lastError();
        if (error.isValid())
            break;
    }
    if (!error.isValid() && m_db.commit())
        return true;
    if (!error.isValid())
        error = m_db.lastError();
    m_db.rollback();
    return failed(error, QStringLiteral("forgetting a child"));
}

bool ProgressDatabase::writeGame(const GameRecords &game)
{
    if (!m_open)
        return closedFailure();
    if (game.records.empty())
        return true;
    if (!m_db.transaction())
        return failed(m_db.lastError(), QStringLiteral("a game could not be written"));
    QSqlError error;
    {
        QSqlQuery q(m_db);
        if (!q.prepare(QStringLiteral("INSERT INTO games(child, topic, activity, started, records) "
                                      "VALUES(?, ?, ?, ?, ?)")))
            error = q.lastError();
        q.addBindValue(game.child);
        q.addBindValue(text(game.topic));
        q.addBindValue(game.activity);
        q.addBindValue(game.startedMs);
        q.addBindValue(qint64(game.records.size()));
        if (!error.isValid() && !q.exec())
            error = q.lastError();
        const qint64 gameId = q.lastInsertId().toLongLong();
        QSqlQuery play(m_db);
        if (!error.isValid() && !play.prepare(QStringLiteral("INSERT INTO plays(game, child, topic, activity, kind, "
                                                             "item, word, picked, picked_word, at) "
                                                             "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            error = play.lastError();
        for (const PlayRecord &r : game.records) {
            if (error.isValid())
                break;
            play.addBindValue(gameId);
            play.addBindValue(game.child);
            play.addBindValue(text(game.topic));
            play.addBindValue(r.activity);
            play.addBindValue(r.kind);
            play.addBindValue(r.item);
            play.addBindValue(text(r.word));
            play.addBindValue(r.picked < 0 ? QVariant() : QVariant(r.picked));
            play.addBindValue(r.picked < 0 ? QVariant() : QVariant(text(r.pickedWord)));
            play.addBindValue(r.atMs);
            if (!play.exec())
                error = play.lastError();
        }
    }
    if (!error.isValid() && m_db.commit())
        return true;
    if (!error.isValid())
        error = m_db.lastError();
    m_db.rollback();
    return failed(error, QStringLiteral("a game could not be written"));
}

std::vector<StoredPlay> ProgressDatabase::plays(qint64 child, const QString &topic)
{
    std::vector<StoredPlay> list;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT topic, activity, kind, item, word, picked, picked_word, at FROM plays "
                                       "WHERE child = ?%1 ORDER BY at, id")
                            .arg(topic.isEmpty() ? QString() : QStringLiteral(" AND topic = ?"));
    if (!m_open || !q.prepare(sql))
        return list;
    q.addBindValue(child);
    if (!topic.isEmpty())
        q.addBindValue(topic);
    if (!q.exec())
        return list;
    while (q.next()) {
        PlayRecord r;
        r.activity = q.value(1).toInt();
        r.kind = q.value(2).toInt();
        r.item = q.value(3).toInt();
        r.word = q.value(4).toString();
        r.picked = q.value(5).isNull() ? -1 : q.value(5).toInt();
        r.pickedWord = q.value(6).toString();
        r.atMs = q.value(7).toLongLong();
        list.push_back({q.value(0).toString(), r});
    }
    return list;
}

} // namespace zarandel
