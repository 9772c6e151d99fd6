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

bool busy(const QSqlError &error)
{
    const QString said = error.databaseText();
    return said.contains(QLatin1String("locked")) || said.contains(QLatin1String("busy"));
}

} // namespace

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
    if (q.exec(sql))
        return true;
    qCWarning(lcProgress).noquote() << "progress:" << sql.left(60) << "-" << q.lastError().text();
    return false;
}

bool ProgressDatabase::open()
{
    m_open = false;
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
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!m_db.open()) {
            m_message = QStringLiteral("The children's progress cannot be kept: %1 cannot be opened (%2).")
                            .arg(QDir::toNativeSeparators(m_path), m_db.lastError().text());
            qCWarning(lcProgress).noquote() << m_message;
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

ProgressDatabase::Check ProgressDatabase::prepare()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        if (busy(q.lastError())) {
            m_message = QStringLiteral("The children's progress is not kept this time: another program holds %1.")
                            .arg(QDir::toNativeSeparators(m_path));
            return Check::Unusable;
        }
        setAside(q.lastError().databaseText());
        return Check::SetAside;
    }
    const int version = q.value(0).toInt();
    q.finish();
    if (version > SchemaVersion) {
        // A newer program's file: left as it is for that program.
        m_message = QStringLiteral("The children's progress is not kept this time: %1 was written by a newer "
                                   "version of Zarandel.").arg(QDir::toNativeSeparators(m_path));
        return Check::Unusable;
    }
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()
        || q.value(0).toString() != QLatin1String("ok")) {
        setAside(q.lastError().isValid() ? q.lastError().databaseText() : q.value(0).toString());
        return Check::SetAside;
    }
    q.finish();
    if (version == 0) {
        // A new file has no tables; one with tables and no version is someone else's.
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next() || q.value(0).toInt() != 0) {
            setAside(QStringLiteral("not a progress file of Zarandel"));
            return Check::SetAside;
        }
        q.finish();
    }
    if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !exec(QStringLiteral("PRAGMA foreign_keys=ON"))
        || !migrate(version)) {
        m_message = QStringLiteral("The children's progress cannot be kept: %1 cannot be written.")
                        .arg(QDir::toNativeSeparators(m_path));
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
    for (int version = from; version < SchemaVersion; ++version) {
        if (!m_db.transaction())
            return false;
        bool ok = true;
        for (const QString &sql : MigrationSteps[version])
            ok = ok && exec(sql);
        ok = ok && exec(QStringLiteral("PRAGMA user_version=%1").arg(version + 1));
        if (!ok || !m_db.commit()) {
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
    QString target = m_path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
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

std::vector<Child> ProgressDatabase::children()
{
    std::vector<Child> list;
    QSqlQuery q(m_db);
    if (!m_open || !q.exec(QStringLiteral("SELECT id, name, animal FROM children ORDER BY id")))
        return list;
    while (q.next())
        list.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return list;
}

qint64 ProgressDatabase::addChild(const QString &name, const QString &animal)
{
    QSqlQuery q(m_db);
    if (!m_open || !q.prepare(QStringLiteral("INSERT INTO children(name, animal, created) VALUES(?, ?, ?)")))
        return 0;
    q.addBindValue(text(name));
    q.addBindValue(text(animal));
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    return q.exec() ? q.lastInsertId().toLongLong() : 0;
}

bool ProgressDatabase::updateChild(const Child &child)
{
    QSqlQuery q(m_db);
    if (!m_open || !q.prepare(QStringLiteral("UPDATE children SET name = ?, animal = ? WHERE id = ?")))
        return false;
    q.addBindValue(text(child.name));
    q.addBindValue(text(child.animal));
    q.addBindValue(child.id);
    return q.exec();
}

bool ProgressDatabase::forgetChild(qint64 id)
{
    if (!m_open || !m_db.transaction())
        return false;
    bool ok = true;
    for (const char *table : {"plays", "games"}) {
        QSqlQuery q(m_db);
        ok = ok && q.prepare(QStringLiteral("DELETE FROM %1 WHERE child = ?").arg(QLatin1String(table)));
        q.addBindValue(id);
        ok = ok && q.exec();
    }
    QSqlQuery q(m_db);
    ok = ok && q.prepare(QStringLiteral("DELETE FROM children WHERE id = ?"));
    q.addBindValue(id);
    ok = ok && q.exec();
    if (ok && m_db.commit())
        return true;
    m_db.rollback();
    return false;
}

bool ProgressDatabase::writeGame(const GameRecords &game)
{
    if (!m_open || game.records.empty())
        return false;
    if (!m_db.transaction())
        return false;
    bool ok = true;
    QSqlQuery q(m_db);
    ok = q.prepare(QStringLiteral("INSERT INTO games(child, topic, activity, started, records) VALUES(?, ?, ?, ?, ?)"));
    q.addBindValue(game.child);
    q.addBindValue(text(game.topic));
    q.addBindValue(game.activity);
    q.addBindValue(game.startedMs);
    q.addBindValue(qint64(game.records.size()));
    ok = ok && q.exec();
    const qint64 gameId = q.lastInsertId().toLongLong();
    QSqlQuery play(m_db);
    ok = ok && play.prepare(QStringLiteral("INSERT INTO plays(game, child, topic, activity, kind, item, word, picked, "
                                           "picked_word, at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const PlayRecord &r : game.records) {
        if (!ok)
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
        ok = play.exec();
    }
    const QString why = !q.lastError().isValid() ? play.lastError().text() : q.lastError().text();
    q.finish();
    play.finish();
    if (ok && m_db.commit())
        return true;
    qCWarning(lcProgress).noquote() << "progress: a game could not be written -" << (ok ? m_db.lastError().text() : why);
    m_db.rollback();
    return false;
}

QStringList ProgressDatabase::summaryIndexes()
{
    return {QStringLiteral("CREATE INDEX IF NOT EXISTS plays_by_item ON plays(child, topic, item, activity, kind, picked, "
                          "picked_word, word, at)")};
}

bool ProgressDatabase::ensureSummaryIndexes()
{
    if (!m_open)
        return false;
    bool ok = true;
    for (const QString &sql : summaryIndexes())
        ok = exec(sql) && ok;
    return ok;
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
