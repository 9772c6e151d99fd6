// SPDX-License-Identifier: GPL-3.0-or-later
// Killed at any moment (kill -9) while writing games, the progress file
// opens whole at the next start: no game is there in part, none that was
// reported written is missing, and nothing is set aside. A child process of
// this test writes games over and over; the test kills it at random moments.
#include "activities/ActivityList.h"
#include "progress/ProgressDatabase.h"
#include "core/SharedState.h"
#include "tests/support/KillRounds.h"
#include "tests/support/ActivityNumbers.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>

using namespace zarandel;
using zarandel::test::KillRounds;

namespace {

constexpr int RecordsAGame = 40;

// What the child does until it is killed, saying "begin" before each game
// and "done" after it.
int work(const QString &path)
{
    ProgressDatabase db(path);
    if (!db.open())
        return 2;
    const std::vector<Child> children = db.children();
    const qint64 child = children.empty() ? db.addChild(QStringLiteral("Ana"), {}) : children.front().id;
    for (int n = 0;; ++n) {
        GameRecords game{child, QStringLiteral("Pets"), QuizActivity, n, {}};
        for (int r = 0; r < RecordsAGame; ++r)
            game.records.push_back({QuizActivity, FirstPickKind, r % 10, QStringLiteral("w"), r % 7, {}, n});
        std::fputs("begin\n", stdout);
        std::fflush(stdout);
        if (!db.writeGame(game))
            return 3;
        std::fputs("done\n", stdout);
        std::fflush(stdout);
    }
}

int scalar(ProgressDatabase &db, const QString &sql)
{
    QSqlQuery q(db.connection());
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

} // namespace

class ProgressKillTest : public QObject
{
    Q_OBJECT
private slots:
    void killedWhileWriting()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        int reported = 0;
        KillRounds rounds(QStringLiteral("a game was being written"));
        while (rounds.more()) {
            const int kill = rounds.kills();
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--work", path});
            QVERIFY(child.waitForStarted());
            // From the end of its first game on,
            QByteArray said;
            while (!said.contains("done\n")) {
                QVERIFY2(child.waitForReadyRead(20000), qPrintable(child.readAllStandardError()));
                said += child.readAllStandardOutput();
            }
            // a random moment: a game takes a few milliseconds.
            QThread::usleep(QRandomGenerator::global()->bounded(20000));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            said += child.readAllStandardOutput();
            reported += int(said.count("done\n"));
            rounds.killed(said.endsWith("begin\n"));  // killed between the two: inside a game

            ProgressDatabase next(path);  // as the program's next start
            QVERIFY2(next.open(), qPrintable(next.message()));
            QVERIFY2(next.setAsidePath().isEmpty(), qPrintable(next.message()));
            QCOMPARE(scalar(next, "SELECT count(*) FROM games g WHERE records != "
                                  "(SELECT count(*) FROM plays p WHERE p.game = g.id)"), 0);
            QCOMPARE(scalar(next, "SELECT count(*) FROM plays WHERE game NOT IN (SELECT id FROM games)"), 0);
            // Every game the writer saw committed is there.
            QVERIFY2(scalar(next, "SELECT count(*) FROM games") >= reported,
                     qPrintable(QString("kill %1: fewer games than %2 written").arg(kill).arg(reported)));
        }
        QVERIFY2(rounds.failure().isEmpty(), qPrintable(rounds.failure()));
        QVERIFY(reported > 0);
        qInfo("%d games written across %d kills, %d of them while a game was being written", reported,
              rounds.kills(), rounds.underWay());
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--work") == 0) {
        QCoreApplication app(argc, argv);  // Qt SQL loads its driver through the application
        return work(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    ProgressKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_progresskill.moc"
