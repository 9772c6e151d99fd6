// SPDX-License-Identifier: GPL-3.0-or-later
// A class on many computers: the children and their games on a real
// PostgreSQL server (the private one the test command starts), every game
// first kept in each computer's own file and sent from there. Two computers
// with their own folders play for one child; the server stopped in the
// middle of a game, a refused password and a server that does not answer
// keep every game, and the server gets each game once, in order.
#include "activities/ActivityHost.h"
#include "activities/Questions.h"
#include "activities/Quiz.h"
#include "core/ExtraOptions.h"
#include "mainwindow/WindowEvents.h"
#include "progress/ChildDialogs.h"
#include "progress/ClassAddress.h"
#include "progress/ClassDatabaseDialog.h"
#include "progress/ClassLink.h"
#include "progress/ClassSummary.h"
#include "progress/ProgressCommands.h"
#include "progress/ProgressDatabase.h"
#include "tests/support/Files.h"
#include "tests/support/GameFixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using namespace zarandel;
using namespace zarandel::test;

namespace {

// The private server, as tests/class-server.sh left it.
struct ClassServer
{
    QString dir;
    bool underCTest = !qEnvironmentVariableIsEmpty("ZARANDEL_CLASS_SERVER_FILE");

    ClassServer()
    {
        if (underCTest)
            dir = QString::fromUtf8(readFileBytes(qEnvironmentVariable("ZARANDEL_CLASS_SERVER_FILE"))).trimmed();
    }
    bool found() const { return !dir.isEmpty() && QFileInfo::exists(dir + "/.s.PGSQL.5432"); }

    // A statement run by the server's superuser, in the database given.
    bool run(const QString &database, const QString &sql) const
    {
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "superuser");
            db.setConnectOptions(QString("host=%1 dbname=%2 user=postgres").arg(dir, database));
            QSqlQuery q(db);
            ok = db.open() && q.exec(sql);
            if (!ok)
                qWarning() << sql << db.lastError().text() << q.lastError().text();
        }
        QSqlDatabase::removeDatabase("superuser");
        return ok;
    }
    qint64 scalar(const QString &database, const QString &sql) const
    {
        qint64 value = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "superuser");
            db.setConnectOptions(QString("host=%1 dbname=%2 user=postgres").arg(dir, database));
            QSqlQuery q(db);
            if (db.open() && q.exec(sql) && q.next())
                value = q.value(0).toLongLong();
        }
        QSqlDatabase::removeDatabase("superuser");
        return value;
    }
    // A new, empty database; its name.
    QString makeDatabase(const QString &owner = "postgres") const
    {
        const QString name = "class_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
        return run("postgres", QString("CREATE DATABASE %1 OWNER %2").arg(name, owner)) ? name : QString();
    }
    QString uri(const QString &database, const QString &user = "postgres") const
    {
        return QString("postgresql://%1@/%2?host=%3").arg(user, database, dir);
    }
    bool control(const char *what) const
    {
        return QProcess::execute("bash", {qEnvironmentVariable("ZARANDEL_CLASS_SERVER_SCRIPT"), what, dir}) == 0;
    }
};

#define NEED_SERVER(server)                                                                                          \
    do {                                                                                                             \
        if (!(server).found()) {                                                                                     \
            if ((server).underCTest)                                                                                 \
                QFAIL("the private PostgreSQL server the test command starts is not running");                       \
            QSKIP("no PostgreSQL server: run through ctest, which starts one (tests/class-server.sh)");              \
        }                                                                                                            \
    } while (false)

// One computer of the classroom: its own home folder and options, the
// program's window with its activities, and the children's progress.
struct Computer
{
    GameFixture g{7};
    ExtraOptions options{ExtraOptions::pathBeside(g.f.settingsPath())};
    std::unique_ptr<ProgressCommands> commands;
    std::optional<Child> choice;
    std::vector<Child> offered;

    explicit Computer(const QString &uri)
    {
        options.setValue(option::ClassDatabase, uri);
        g.state.TopicCode = "Pets";
        start();
    }
    ~Computer() { stop(); }
    void start()
    {
        commands = std::make_unique<ProgressCommands>(g.m().parts(), g.f.dir.filePath("data/progress.sqlite"),
                                                      options);
        commands->askWho = [this](const std::vector<Child> &children) {
            offered = children;
            return choice;
        };
        g.host->setPlayReport(commands->recorder());
    }
    void stop()
    {
        g.host->setPlayReport(PlayReport::nobody());
        commands.reset();
    }
    // Waits (in real time: another thread talks to the server) until the
    // link has answered everything asked of it.
    bool settle() { return QTest::qWaitFor([this] { return commands->classLink()->idle(); }, 20000); }
    void chooseTopic() { emit g.m().events().topicChooserRequested(); }
    // Starts a Quiz and answers its first question: wrongly (the word asked
    // is missed) or rightly. The item asked.
    int playQuizQuestion(bool miss)
    {
        g.host->Start(QuizActivity);
        if (!g.waitForInput())
            return -1;
        const int asked = g.asked();
        emit test::rooms(g.m()).pictureClicked(miss ? (asked + 1) % 7 : asked);
        if (miss && g.waitForInput())
            emit test::rooms(g.m()).pictureClicked(asked);
        return asked;
    }
    int outbox() { return int(commands->database().gameUids().size()); }
};

} // namespace

class ClassDatabaseTest : public QObject
{
    Q_OBJECT
private slots:
    void addresses_data();
    void addresses();
    void schemaStepsOnBothEngines_data();
    void schemaStepsOnBothEngines();
    void twoComputersShareAChild();
    void serverStoppedMidGameKeepsEveryGameOnce();
    void serverAwayKeepsTheGames_data();
    void serverAwayKeepsTheGames();
    void readmeMakesAClassDatabase();
    void addressWithAPasswordRefused();

private:
    ClassServer m_server;
};

void ClassDatabaseTest::addresses_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("problem");   // part of the words; empty: usable
    QTest::addColumn<QString>("options");   // part of what libpq is given
    QTest::newRow("a server") << "postgresql://zarandel@school-server/zarandel" << ""
                              << "host='school-server' dbname='zarandel' user='zarandel' connect_timeout=4";
    QTest::newRow("a socket folder, TLS") << "postgresql://zarandel@/class?host=/run/pg&sslmode=require" << ""
                                          << "host='/run/pg' dbname='class' user='zarandel' sslmode='require'";
    QTest::newRow("its own timeout, a port") << "postgres://u@h:5433/d?connect_timeout=9" << ""
                                             << "port=5433 dbname='d' user='u' connect_timeout='9' application";
    QTest::newRow("a quote in a name") << "postgresql://u@h/it%27s" << "" << "dbname='it\\'s'";
    QTest::newRow("a password") << "postgresql://zarandel:secret@school-server/zarandel" << "holds a password" << "";
    QTest::newRow("a password as an option") << "postgresql://z@s/z?password=secret" << "holds a password" << "";
    QTest::newRow("not PostgreSQL") << "mysql://z@s/z" << "not a PostgreSQL address" << "";
    QTest::newRow("a word for another program") << "postgresql://z@s/z?x=1;y" << "cannot pass on" << "";
}

void ClassDatabaseTest::addresses()
{
    QFETCH(QString, uri);
    QFETCH(QString, problem);
    QFETCH(QString, options);
    const ClassAddress address = ClassAddress::parse(uri);
    if (!problem.isEmpty()) {
        QVERIFY2(address.problem.contains(problem), qPrintable(address.problem));
        QVERIFY(!address.problem.contains("secret"));
        return;
    }
    QVERIFY2(address.usable(), qPrintable(address.problem));
    QVERIFY2(address.connectOptions().contains(options), qPrintable(address.connectOptions()));
    // What the Options window makes of the address reads back as it was.
    ClassDatabaseDialog dialog(uri);
    const ClassAddress made = ClassAddress::parse(dialog.uri());
    QCOMPARE(made.port, address.port);
    QCOMPARE(made.options, address.options);
    QCOMPARE(made.host, address.host);
    QCOMPARE(made.database, address.database);
    QCOMPARE(made.user, address.user);
}

void ClassDatabaseTest::schemaStepsOnBothEngines_data()
{
    QTest::addColumn<bool>("server");
    QTest::newRow("file") << false;
    QTest::newRow("server") << true;
}

void ClassDatabaseTest::schemaStepsOnBothEngines()
{
    QFETCH(bool, server);
    if (server)
        NEED_SERVER(m_server);
    QTemporaryDir dir;
    const QString name = server ? m_server.makeDatabase() : QString();
    auto database = [&] {
        return server ? std::make_unique<ProgressDatabase>(ClassAddress::parse(m_server.uri(name)))
                      : std::make_unique<ProgressDatabase>(dir.filePath("progress.sqlite"));
    };
    auto version = [&](ProgressDatabase &db) {
        QSqlQuery q(db.connection());
        q.exec(server ? "SELECT max(version) FROM schema_version" : "PRAGMA user_version");
        return q.next() ? q.value(0).toInt() : -1;
    };
    {
        // As the version before left it: one name given twice, a game without an id.
        auto older = database();
        older->stopAtVersion(2);
        QVERIFY2(older->open(), qPrintable(older->message()));
        QCOMPARE(version(*older), 2);
        QSqlQuery q(older->connection());
        for (const char *sql : {"INSERT INTO children(name, animal, created) VALUES('Ana', 'Pets/Pets0.bmp', 1)",
                                "INSERT INTO children(name, animal, created) VALUES('Ana', 'Pets/Pets1.bmp', 2)",
                                "INSERT INTO games(child, topic, activity, started, records) VALUES(1, 'Pets', 1, 5, 1)",
                                "INSERT INTO plays(game, child, topic, activity, kind, item, word, picked, picked_word, at)"
                                " VALUES(1, 1, 'Pets', 1, 1, 2, 'w2', 3, 'w3', 1733000000000)"})
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }
    auto db = database();
    QVERIFY2(db->open(), qPrintable(db->message()));
    QCOMPARE(version(*db), ProgressDatabase::SchemaVersion);
    const std::vector<Child> children = db->children();
    QCOMPARE(children.size(), std::size_t(2));
    QCOMPARE(children[0].name, QString("Ana"));
    QCOMPARE(children[1].name, QString("Ana (2)"));
    const std::vector<StoredPlay> kept = db->plays(1);
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept[0].play.atMs, 1733000000000);  // a time in milliseconds fits

    // A name is one child.
    QCOMPARE(db->addChild("Ana", {}), 0);
    QVERIFY2(db->failure().contains("already a child called Ana"), qPrintable(db->failure()));
    const qint64 eva = db->addChild("Eva", {});
    QVERIFY(eva > 2);
    QVERIFY(!db->updateChild({eva, "Ana", {}}));
    QVERIFY2(db->failure().contains("already a child called Ana"), qPrintable(db->failure()));

    // A game written twice (sent again after an answer that was lost) is kept once.
    GameRecords game{eva, "Pets", QuizActivity, 10, {{QuizActivity, FirstPickKind, 1, "w1", 1, "w1", 11},
                                                     {QuizActivity, FirstPickKind, 2, "w2", 4, "w4", 12}}, "game-1"};
    QVERIFY(db->writeGame(game));
    QVERIFY(db->writeGame(game));
    QCOMPARE(db->plays(eva).size(), std::size_t(2));
    QCOMPARE(db->gameUids(), QStringList({QString(), "game-1"}));
    const std::vector<GameRecords> read = db->games(10);
    QCOMPARE(read.back().records.size(), std::size_t(2));
    QCOMPARE(read.back().records[1].pickedWord, QString("w4"));
    QVERIFY(db->forgetChild(eva));
    QVERIFY(db->plays(eva).empty());
}

void ClassDatabaseTest::twoComputersShareAChild()
{
    NEED_SERVER(m_server);
    const QString name = m_server.makeDatabase();
    const QString uri = m_server.uri(name);
    Computer a(uri);
    QVERIFY(a.settle());
    // The teacher adds Ana at the first computer.
    QVERIFY(a.commands->ensureOpen());
    {
        ChildrenDialog dialog(a.commands->classDatabase(), a.g.state.PicturesFolder);
        dialog.name()->setText("Ana");
        QVERIFY(dialog.addChild());
    }
    a.chooseTopic();  // asked from the copy, which is read again for the next time
    QVERIFY(a.settle());
    a.chooseTopic();
    QCOMPARE(a.offered.size(), std::size_t(1));
    a.choice = a.offered[0];
    a.chooseTopic();
    QCOMPARE(a.commands->recorder().child()->name, QString("Ana"));
    const int missed = a.playQuizQuestion(true);
    QVERIFY(missed >= 0);
    a.commands->recorder().playStops();  // the game ends, kept here and sent
    QVERIFY(a.settle());
    QCOMPARE(a.outbox(), 0);
    QCOMPARE(m_server.scalar(name, "SELECT count(*) FROM games"), 1);

    // A second computer, with a home of its own: Ana is offered, and asked
    // first the word she missed at the first.
    Computer b(uri);
    QVERIFY(b.settle());
    b.chooseTopic();
    QCOMPARE(b.offered.size(), std::size_t(1));
    QCOMPARE(b.offered[0].name, QString("Ana"));
    b.choice = b.offered[0];
    b.commands->setAskMissedFirst(true);
    b.chooseTopic();
    QVERIFY(b.settle());  // her plays on the server read back
    b.g.host->Start(QuizActivity);
    QCOMPARE(b.g.host->quiz().questions().QuestionOrder[0], missed);
    b.playQuizQuestion(false);
    b.commands->recorder().playStops();
    QVERIFY(b.settle());

    // The same name added at both at once: one child, and the other told.
    QVERIFY(b.commands->ensureOpen());
    QVERIFY(a.commands->classDatabase().addChild("Leo", {}) > 0);
    QCOMPARE(b.commands->classDatabase().addChild("Leo", {}), 0);
    QVERIFY(b.commands->classDatabase().failure().contains("already a child called Leo"));
    // Leo, added at the first computer, is offered at the second after its next game.
    b.playQuizQuestion(false);
    b.commands->recorder().playStops();
    QVERIFY(b.settle());
    b.choice.reset();
    b.chooseTopic();
    QCOMPARE(b.offered.size(), std::size_t(2));
    QCOMPARE(b.offered[1].name, QString("Leo"));

    // The class page of either computer shows both computers' games.
    const std::vector<ChildProgress> whole = a.commands->classProgress();
    QCOMPARE(whole.size(), std::size_t(2));
    int tries = 0;
    for (const WordProgress &w : whole[0].words)
        tries += w.tries;
    QCOMPARE(tries, 3);  // a question at the first computer, two at the second
}

void ClassDatabaseTest::serverStoppedMidGameKeepsEveryGameOnce()
{
    NEED_SERVER(m_server);
    const QString name = m_server.makeDatabase();
    QVERIFY(m_server.run(name, "SELECT 1"));
    Computer a(m_server.uri(name));
    QVERIFY(a.settle());
    QVERIFY(a.commands->ensureOpen());
    const qint64 ana = a.commands->classDatabase().addChild("Ana", "Pets/Pets0.bmp");
    a.commands->setChild(Child{ana, "Ana", {}});

    a.playQuizQuestion(true);
    QVERIFY(m_server.control("halt"));
    a.playQuizQuestion(false);  // the game before ends as this one begins
    a.playQuizQuestion(true);
    QVERIFY(a.settle());
    QCOMPARE(a.outbox(), 2);
    QVERIFY2(a.commands->notice().startsWith(QString("2 games not yet sent to the class database: the server %1 "
                                                     "cannot be reached.").arg(m_server.dir)),
             qPrintable(a.commands->notice()));

    // The program ends meanwhile; its next start sends them, once.
    a.commands->recorder().playStops();
    a.stop();
    QVERIFY(m_server.control("resume"));
    a.start();
    QVERIFY(a.settle());
    QCOMPARE(a.outbox(), 0);
    QCOMPARE(m_server.scalar(name, "SELECT count(*) FROM games"), 3);
    QCOMPARE(m_server.scalar(name, "SELECT count(DISTINCT uid) FROM games"), 3);
    // In the order they were played.
    QCOMPARE(m_server.scalar(name, "SELECT count(*) FROM games g, games h WHERE g.id < h.id AND g.started > h.started"),
             0);
    QVERIFY(a.commands->notice().isEmpty());

    // Stopped and started again while the program runs: the next game's end sends what waited.
    a.commands->setChild(Child{ana, "Ana", {}});
    QVERIFY(m_server.control("halt"));
    a.playQuizQuestion(true);
    a.commands->recorder().playStops();
    QVERIFY(a.settle());
    QCOMPARE(a.outbox(), 1);
    QVERIFY(m_server.control("resume"));
    a.playQuizQuestion(false);
    a.commands->recorder().playStops();
    QVERIFY(a.settle());
    QCOMPARE(a.outbox(), 0);
    QCOMPARE(m_server.scalar(name, "SELECT count(DISTINCT uid) FROM games"), 5);
    QCOMPARE(m_server.scalar(name, "SELECT count(*) FROM games"), 5);
}

void ClassDatabaseTest::serverAwayKeepsTheGames_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("said");  // empty: the games are sent
    QTest::newRow("the right password") << "right" << "";
    QTest::newRow("a wrong password") << "wrong" << "refused the password of the user password_check";
    QTest::newRow("no password given") << "none" << "asks for the password of the user password_check";
    QTest::newRow("nothing at the socket") << "nothing" << "cannot be reached";
    QTest::newRow("a server that does not answer") << "silent" << "cannot be reached";
}

void ClassDatabaseTest::serverAwayKeepsTheGames()
{
    QFETCH(QString, where);
    QFETCH(QString, said);
    NEED_SERVER(m_server);
    QTemporaryDir dir;
    const QString name = m_server.makeDatabase("password_check");
    QString uri = m_server.uri(name, "password_check");
    // libpq reads the password from the user's file, only when no one else can read it.
    const QString passwords = dir.filePath("pgpass");
    QVERIFY(writeFileBytes(passwords, QString("*:*:*:password_check:%1\n").arg(where == "right" ? "right" : "wrong").toUtf8()));
    QFile::setPermissions(passwords, QFile::ReadOwner | QFile::WriteOwner);
    qputenv("PGPASSFILE", where == "none" ? dir.filePath("none").toUtf8() : passwords.toUtf8());
    QTcpServer silent;
    if (where == "nothing")
        uri = QString("postgresql://password_check@/%1?host=%2").arg(name, dir.path());
    if (where == "silent") {
        // Takes the connection and never says a word.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        uri = QString("postgresql://password_check@127.0.0.1:%1/%2?connect_timeout=2").arg(silent.serverPort()).arg(name);
    }
    Computer a(uri);
    if (said.isEmpty()) {
        QVERIFY(a.commands->ensureOpen());
        QCOMPARE(a.commands->classDatabase().addChild("Ana", {}), 1);
    }
    a.commands->setChild(Child{1, "Ana", {}});
    a.playQuizQuestion(true);
    // The game ends: kept here at once, whatever the server does (one that
    // does not answer takes two seconds to give up, on the link's thread).
    QElapsedTimer ended;
    ended.start();
    a.commands->recorder().playStops();
    QVERIFY2(ended.elapsed() < 1000, qPrintable(QString("the game's end took %1 ms").arg(ended.elapsed())));
    QVERIFY(a.settle());
    if (said.isEmpty()) {
        ClassDatabaseDialog dialog(uri);
        dialog.test();
        QVERIFY(QTest::qWaitFor([&] { return !dialog.testing(); }, 20000));
        QCOMPARE(dialog.result()->text(), QString("It works: the class database is ready, with 1 child."));
        QCOMPARE(a.outbox(), 0);
        QCOMPARE(m_server.scalar(name, "SELECT count(*) FROM plays"), 1);
        qunsetenv("PGPASSFILE");
        return;
    }
    QCOMPARE(a.outbox(), 1);
    QVERIFY2(a.commands->notice().contains("1 game not yet sent to the class database: " ) &&
                 a.commands->notice().contains(said),
             qPrintable(a.commands->notice()));
    // The Test key of "Class database..." says the same, the window alive meanwhile.
    ClassDatabaseDialog dialog(uri);
    dialog.test();
    QCOMPARE(dialog.result()->text(), QString("Testing..."));
    QVERIFY(QTest::qWaitFor([&] { return !dialog.testing(); }, 20000));
    QVERIFY2(dialog.result()->text().startsWith("It does not work: ") && dialog.result()->text().contains(said),
             qPrintable(dialog.result()->text()));
    a.stop();
    qunsetenv("PGPASSFILE");
}

void ClassDatabaseTest::readmeMakesAClassDatabase()
{
    NEED_SERVER(m_server);
    // The administrator's commands, as the README gives them, under names of
    // this run's own (roles belong to the whole server).
    const QString name = "school_" + QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QStringList lines = QString::fromUtf8(readFileBytes(sourcePath("README.md"))).split('\n');
    int blocks = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains("psql") || !lines[i].contains("<<'SQL'"))
            continue;
        QString sql;
        for (++i; i < lines.size() && lines[i].trimmed() != "SQL"; ++i)
            sql += lines[i].trimmed() + '\n';
        sql.replace(QRegularExpression("\\bzarandel_owner\\b"), name + "_owner");
        sql.replace(QRegularExpression("\\bzarandel\\b"), name);
        QProcess psql;
        psql.start("psql", {"-h", m_server.dir, "-U", "postgres", "-d", blocks == 0 ? "postgres" : name, "-q", "-v",
                            "ON_ERROR_STOP=1"});
        psql.write(sql.toUtf8());
        psql.closeWriteChannel();
        QVERIFY(psql.waitForFinished(20000));
        QVERIFY2(psql.exitCode() == 0, psql.readAllStandardError().constData());
        ++blocks;
    }
    QCOMPARE(blocks, 2);

    // The computers' user needs no step of its own: it reads, adds, plays
    // and forgets a child.
    Computer a(m_server.uri(name, name));
    QVERIFY(a.settle());
    QVERIFY2(a.commands->ensureOpen(), qPrintable(a.commands->classDatabase().message()));
    const qint64 ana = a.commands->classDatabase().addChild("Ana", "Pets/Pets0.bmp");
    QVERIFY2(ana > 0, qPrintable(a.commands->classDatabase().failure()));
    QVERIFY(a.commands->classDatabase().updateChild({ana, "Ana M.", "Pets/Pets1.bmp"}));
    a.commands->setChild(Child{ana, "Ana M.", {}});
    a.playQuizQuestion(true);
    a.commands->recorder().playStops();
    QVERIFY(a.settle());
    QCOMPARE(a.outbox(), 0);
    QCOMPARE(m_server.scalar(name, "SELECT count(*) FROM plays"), 1);
    // Nothing more: the games as they were played stay as they were.
    QSqlQuery q(a.commands->classDatabase().connection());
    for (const char *sql : {"UPDATE plays SET item = 0", "DROP TABLE plays", "CREATE TABLE notes(text TEXT)"})
        QVERIFY2(!q.exec(sql) && q.lastError().nativeErrorCode() == "42501", sql);
    QVERIFY(a.commands->forgetChild(ana));
    QCOMPARE(m_server.scalar(name, "SELECT count(*) FROM children"), 0);
    QCOMPARE(m_server.scalar(name, "SELECT count(*) FROM plays"), 0);
}

void ClassDatabaseTest::addressWithAPasswordRefused()
{
    Computer a("postgresql://zarandel:secret@school-server/zarandel");
    QVERIFY(!a.commands->classLink());
    QVERIFY2(a.commands->notice().startsWith("The class database is not used: the class database's address holds a "
                                             "password. Zarandel never keeps a password"),
             qPrintable(a.commands->notice()));
    QVERIFY(!a.commands->notice().contains("secret"));
    // Kept on this computer meanwhile.
    QVERIFY(a.commands->database().path().endsWith("/progress.sqlite"));
    QVERIFY(a.commands->ensureOpen());
    const qint64 ana = a.commands->database().addChild("Ana", {});
    a.commands->setChild(Child{ana, "Ana", {}});
    a.playQuizQuestion(true);
    a.commands->recorder().playStops();
    QCOMPARE(a.commands->database().plays(ana).size(), std::size_t(1));
}

QTEST_MAIN(ClassDatabaseTest)
#include "test_classdatabase.moc"
