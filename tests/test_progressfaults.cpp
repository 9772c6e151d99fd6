// SPDX-License-Identifier: GPL-3.0-or-later
// The children's progress against what a school's computers do to it: a
// full disk when the file is first read, another program holding the file,
// two copies of the program on one file, a file made by the first version,
// and the teacher told of each, never a record lost in silence. The log's
// warnings along the way are expected; what is checked is what is kept.
#include "core/ExtraOptions.h"
#include "core/SharedState.h"
#include "progress/ChildDialogs.h"
#include "progress/PendingGames.h"
#include "progress/ProgressCommands.h"
#include "progress/ProgressDatabase.h"
#include "progress/ProgressRecorder.h"
#include "tests/support/Files.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ProgramAsks.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace zarandel;
using namespace zarandel::test;

namespace {

int scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

// A file with two children and a game each, closed as a program ends.
void makeClassFile(const QString &path)
{
    ProgressDatabase db(path);
    QVERIFY(db.open());
    for (const char *name : {"Ana", "Leo"}) {
        const qint64 child = db.addChild(name, "Pets/Pets0.bmp");
        QVERIFY(db.writeGame({child, "Pets", QuizActivity, 1000, {{QuizActivity, FirstPickKind, 1, "w1", 2, "w2", 1001}}}));
    }
}

// Another program with the file open for writing: a transaction under way,
// as a database browser keeps one while an edit is open.
class HeldFile
{
public:
    explicit HeldFile(const QString &path, bool exclusive = false)
    {
        m_db = QSqlDatabase::addDatabase("QSQLITE", m_name);
        m_db.setDatabaseName(path);
        QVERIFY(m_db.open());
        QSqlQuery q(m_db);
        if (exclusive)
            QVERIFY(q.exec("PRAGMA locking_mode=EXCLUSIVE"));
        QVERIFY(q.exec("BEGIN IMMEDIATE"));
        QVERIFY2(q.exec("INSERT INTO children(name, animal, created) VALUES('Otro', '', 0)"), qPrintable(q.lastError().text()));
    }
    ~HeldFile()
    {
        QSqlQuery(m_db).exec("ROLLBACK");
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

private:
    QString m_name = QStringLiteral("another-program");
    QSqlDatabase m_db;
};

} // namespace

class ProgressFaultsTest : public QObject
{
    Q_OBJECT
private slots:
    void worldFailureSetsNothingAside_data();
    void worldFailureSetsNothingAside();
    void heldFileNeitherFreezesNorLoses_data();
    void heldFileNeitherFreezesNorLoses();
    void firstVersionBroughtUpAndIdsNeverReused();
    void teacherToldInTheDialogs();
};

void ProgressFaultsTest::worldFailureSetsNothingAside_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("said");
    QTest::newRow("the disk full") << "full" << "the disk";
    QTest::newRow("another program holding it alone") << "held" << "another program is using the file). Nothing "
                                                                   "in it was changed; close the program that has it "
                                                                   "open";
}

void ProgressFaultsTest::worldFailureSetsNothingAside()
{
    QFETCH(QString, fault);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.sqlite");
    makeClassFile(path);
    const QByteArray before = readFileBytes(path);
    QVERIFY(!before.isEmpty());
    {
        ProgressDatabase db(path);
        bool opened = true;
        if (fault == "full") {
            FullDisk full(0);
            QVERIFY(full.active());
            opened = db.open();
        } else {
            HeldFile other(path, true);
            opened = db.open();
        }
        QVERIFY(!opened);
        QVERIFY2(db.message().contains(said) && db.message().contains("Nothing in it was changed"),
                 qPrintable(db.message()));
        QVERIFY(db.setAsidePath().isEmpty());
        QVERIFY(db.setAsideFiles().isEmpty());
    }
    if (fault == "full")
        QCOMPARE(readFileBytes(path), before);
    // The world mended, the class is all there.
    ProgressDatabase next(path);
    QVERIFY2(next.open(), qPrintable(next.message()));
    QCOMPARE(next.children().size(), std::size_t(2));
    QCOMPARE(scalar(next.connection(), "SELECT count(*) FROM plays"), 2);
}

void ProgressFaultsTest::heldFileNeitherFreezesNorLoses_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    QTest::newRow("another program holding it") << "held" << "another program is using the file";
    // Room for the small list of games waiting, none for the file's journal:
    // the game fails when it is committed, where SQLite's driver gives no
    // code, only words (for a file-size limit, which stands in for the full
    // disk here, an input/output error).
    QTest::newRow("the disk full") << "full" << "the disk could not be read or written";
}

void ProgressFaultsTest::heldFileNeitherFreezesNorLoses()
{
    QFETCH(QString, fault);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.sqlite");
    const QStringList places{dir.filePath("progress.sqlite.waiting"), dir.filePath("run/waiting")};
    SharedState state;
    state.TopicCode = "Pets";
    qint64 clock = 5000;
    auto play = [&clock](ProgressRecorder &recorder, int games) {
        for (int g = 0; g < games; ++g) {
            recorder.gameBegins(QuizActivity);
            recorder.firstPick(1, 1);
            recorder.firstPick(2, 3);
        }
        clock += 10;
    };
    ProgressDatabase db(path);
    QVERIFY(db.open());
    const qint64 ana = db.addChild("Ana", "Pets/Pets0.bmp");
    {
        // Held (or full) until after the program ends.
        std::optional<HeldFile> other;
        std::optional<FullDisk> full;
        if (fault == "held")
            other.emplace(path);
        ProgressRecorder recorder(db, state, programAsks(), [&] { return clock++; });
        if (fault == "full")
            full.emplace(2048);
        recorder.waiting().setPlaces(places);
        recorder.setChild(Child{ana, "Ana", {}});
        QElapsedTimer waited;
        waited.start();
        play(recorder, 2);  // the second game's start is the first's end
        QVERIFY(!recorder.flush());
        // A frame or two at most, not the two seconds a busy wait once took.
        QVERIFY2(waited.elapsed() < 1000, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(recorder.waiting().count(), std::size_t(2));
        QCOMPARE(recorder.waiting().why(), why);
        QVERIFY(QFileInfo::exists(places[0]));  // a kill now loses nothing
        // The program ends while the other still holds the file.
    }
    QCOMPARE(scalar(db.connection(), "SELECT count(*) FROM games"), 0);

    // The next start writes what waited, and leaves nothing waiting.
    ProgressRecorder next(db, state, programAsks(), [&] { return clock++; });
    next.waiting().setPlaces(places);
    next.waiting().takeKept();
    QCOMPARE(next.waiting().count(), std::size_t(2));
    QVERIFY(next.flush());
    QCOMPARE(scalar(db.connection(), "SELECT count(*) FROM games"), 2);
    QCOMPARE(scalar(db.connection(), "SELECT count(*) FROM plays"), 4);
    QVERIFY(!QFileInfo::exists(places[0]) && !QFileInfo::exists(places[1]));

    // Damaged waiting files give no games, and no crash.
    for (const QByteArray &bytes : {QByteArray("[{\"child\":1}]"), QByteArray("{{{"), QByteArray(),
                                    QByteArray("[{\"child\":1,\"activity\":1,\"records\":[[1,2]]}]")})
        QVERIFY(PendingGames::fromBytes(bytes).empty());
}

void ProgressFaultsTest::firstVersionBroughtUpAndIdsNeverReused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("progress.sqlite");
    // Made by the first version: Ana (1), Leo (2, forgotten), Eva (3), two
    // games of five picks each.
    QVERIFY(QFile::copy(sourcePath("tests/data/progress-v1.sqlite"), path));
    ProgressDatabase copyA(path);
    QVERIFY2(copyA.open(), qPrintable(copyA.message()));
    QVERIFY(copyA.setAsidePath().isEmpty());
    QCOMPARE(scalar(copyA.connection(), "PRAGMA user_version"), ProgressDatabase::SchemaVersion);
    const std::vector<Child> kept = copyA.children();
    QCOMPARE(kept.size(), std::size_t(2));
    QCOMPARE(kept[0].id, 1);
    QCOMPARE(kept[1].name, QString("Eva"));
    QCOMPARE(kept[1].animal, QString("Pets/Pets3.bmp"));
    QCOMPARE(copyA.plays(3).size(), std::size_t(10));
    QCOMPARE(scalar(copyA.connection(), "SELECT count(*) FROM games"), 4);
    QCOMPARE(scalar(copyA.connection(), "SELECT count(*) FROM pragma_foreign_key_check"), 0);

    // Two copies of the program on the file: one forgets the newest child
    // while the other still has a game of that child to write.
    ProgressDatabase copyB(path);
    QVERIFY(copyB.open());
    const qint64 zoe = copyA.addChild("Zoe", {});
    QCOMPARE(zoe, 4);
    QVERIFY(copyA.forgetChild(zoe));
    const qint64 max = copyB.addChild("Max", {});
    QVERIFY(max != zoe);
    PendingGames waiting(copyA);
    waiting.add({zoe, "Pets", QuizActivity, 1, {{QuizActivity, FirstPickKind, 1, "w1", 1, "w1", 2}}});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("progress: a game the file refuses was dropped"));
    QVERIFY(waiting.writeAll());  // refused for good: dropped, not tried for ever
    QVERIFY(copyB.plays(max).empty());  // and never someone else's
}

void ProgressFaultsTest::teacherToldInTheDialogs()
{
    GameFixture g(7);
    const QString dbPath = g.f.dir.filePath("data/progress.sqlite");
    ExtraOptions options(ExtraOptions::pathBeside(g.f.settingsPath()));
    // A damaged file found at start: set aside, and said until seen.
    writeFileBytes(dbPath, "not a database at all, but long enough to be read as a page of one.");
    auto commands = std::make_unique<ProgressCommands>(g.m().parts(), dbPath, options);
    ProgressDatabase &db = commands->database();
    QVERIFY(db.isOpen());
    const QString setAside = QDir::toNativeSeparators(db.setAsidePath());
    QVERIFY(!setAside.isEmpty());
    QVERIFY2(commands->notice().contains(setAside), qPrintable(commands->notice()));
    commands = std::make_unique<ProgressCommands>(g.m().parts(), dbPath, options);
    QVERIFY2(commands->notice().contains(setAside), "a restart does not make it seen");
    commands->markSetAsideSeen();
    QVERIFY(commands->notice().isEmpty());

    // Games that wait are said with why.
    ProgressDatabase &reopened = commands->database();
    const qint64 ana = reopened.addChild("Ana", {});
    commands->setChild(Child{ana, "Ana", {}});
    g.state.TopicCode = "Pets";
    {
        HeldFile other(dbPath);
        commands->recorder().gameBegins(QuizActivity);
        commands->recorder().firstPick(1, 1);
        commands->recorder().gameBegins(QuizActivity);
        QCOMPARE(commands->notice(),
                 QString("1 game not yet kept: another program is using the file. It is kept as soon as the file "
                         "can be written again."));
    }
    commands->recorder().gameBegins(QuizActivity);
    QVERIFY(commands->notice().isEmpty());

    // "Add" that cannot be written says so in its dialog.
    ChildrenDialog dialog(reopened, g.state.PicturesFolder);
    dialog.name()->setText("Leo");
    {
        HeldFile other(dbPath);
        QVERIFY(!dialog.addChild());
    }
    QVERIFY(!dialog.problem()->isHidden());
    QCOMPARE(dialog.problem()->text(),
             QString("Leo was not added: another program is using the file. Nothing was changed; try again later."));
    QVERIFY(dialog.addChild());
    QVERIFY(dialog.problem()->isHidden());
    g.host->setPlayReport(PlayReport::nobody());
}

QTEST_MAIN(ProgressFaultsTest)
#include "test_progressfaults.moc"
