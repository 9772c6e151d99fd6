// SPDX-License-Identifier: GPL-3.0-or-later
// The children's progress: what recording costs on the click path, what a
// game's write costs at its end, and how long the teacher waits for the
// pages of a class of 30 children who played every topic.
//
//   cmake --build build --target bench_progress && build/bench_progress
//
// The database is generated in a temporary folder: 30 children, 31 topics
// each, per topic three Quiz games of 10 first picks (one in four wrong),
// a Sentences game of 6, a Memory game of 9 pairs and 10 Words clicks.
//
// Then a year of a class: 30 children with 20,000 records each (600,000,
// about 47 MiB), the class page and the CSV export made from it. That file
// takes a while to make; `build/bench_progress DIR` makes it in DIR once and
// uses it again on later runs.
#include "core/SharedState.h"
#include "platform/WholeFile.h"
#include "progress/ClassSummary.h"
#include "progress/ProgressDatabase.h"
#include "progress/ProgressPage.h"
#include "progress/ProgressRecorder.h"
#include "tests/support/ProgramAsks.h"
#include "tests/support/ActivityNumbers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace zarandel;

namespace {

constexpr int Children = 30, Topics = 31, Words = 10, Runs = 7;

double medianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void generate(ProgressDatabase &db)
{
    qint64 at = 1'700'000'000'000;
    for (int c = 0; c < Children; ++c) {
        const qint64 child = db.addChild(QStringLiteral("Child %1").arg(c), QStringLiteral("Pets/Pets%1.bmp").arg(c % 10));
        for (int t = 0; t < Topics; ++t) {
            const QString topic = QStringLiteral("Topic%1").arg(t);
            auto play = [&](int activity, int kind, int count, bool picks) {
                GameRecords game{child, topic, activity, at, {}};
                for (int i = 0; i < count; ++i) {
                    const int item = i % Words;
                    const int picked = picks ? ((i + c + t) % 4 == 0 ? (item + 1) % Words : item) : -1;
                    game.records.push_back({activity, kind, item, QStringLiteral("la palabra %1").arg(item), picked,
                                            picked < 0 ? QString() : QStringLiteral("la palabra %1").arg(picked), at++});
                }
                db.writeGame(game);
            };
            for (int g = 0; g < 3; ++g)
                play(QuizActivity, FirstPickKind, Words, true);
            play(SentencesActivity, FirstPickKind, 6, true);
            play(Memory1Activity, PairFoundKind, 9, false);
            play(WordsActivity, WordClickedKind, Words, false);
        }
    }
}

// A year of a class: every child plays the topics in turn, a sitting of a
// Quiz and a Puzzle of 12 first picks (about one in four wrong, taken for
// one of three other words), Sentences of 6, Memory of 8 pairs and 12 Words
// clicks, until each has 20,000 records.
constexpr int YearRecords = 20'000, YearWords = 16, YearSentences = 8;

void generateYear(ProgressDatabase &db)
{
    // Made for measuring, not kept safe: no waiting for the disk at every game.
    QSqlQuery(db.connection()).exec(QStringLiteral("PRAGMA synchronous=OFF"));
    qint64 at = 1'690'000'000'000;
    for (int c = 0; c < Children; ++c) {
        const qint64 child = db.addChild(QStringLiteral("Niño %1").arg(c), QStringLiteral("Pets/Pets%1.bmp").arg(c % 10));
        int records = 0;
        for (int sitting = 0; records < YearRecords; ++sitting) {
            const QString topic = QStringLiteral("Topic%1").arg(sitting % Topics);
            const int round = sitting / Topics;
            auto play = [&](int activity, int kind, int count, int items, bool picks) {
                GameRecords game{child, topic, activity, at, {}};
                for (int i = 0; i < count && records < YearRecords; ++i, ++records) {
                    const int item = (i * 5 + round + c) % items;
                    const int spin = i * 7 + round * 3 + c;
                    const int picked = !picks ? -1 : spin % 4 == 0 ? (item + 1 + spin % 3) % items : item;
                    game.records.push_back({activity, kind, item, QStringLiteral("el pájaro %1").arg(item), picked,
                                            picked < 0 ? QString() : QStringLiteral("el pájaro %1").arg(picked),
                                            at += 1500});
                }
                if (!game.records.empty())
                    db.writeGame(game);
            };
            play(QuizActivity, FirstPickKind, 12, YearWords, true);
            play(PuzzleActivity, FirstPickKind, 12, YearWords, true);
            play(SentencesActivity, FirstPickKind, 6, YearSentences, true);
            play(Memory1Activity, PairFoundKind, 8, YearWords, false);
            play(WordsActivity, WordClickedKind, 12, YearWords, false);
            at += 600'000;
        }
    }
    QSqlQuery(db.connection()).exec(QStringLiteral("PRAGMA synchronous=FULL"));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The class page and the export of a year of a class, as the Progress
// dialog makes them: time on the clock and CPU, median of three.
void yearOfAClass(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("year.sqlite"));
    const bool made = QFileInfo::exists(path);
    ProgressDatabase db(path);
    if (!db.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.message()));
        return;
    }
    QElapsedTimer clock;
    clock.start();
    if (!made) {
        generateYear(db);
        std::printf("a year of a class generated in %.1f s\n", double(clock.elapsed()) / 1000);
    }
    QSqlQuery q(db.connection());
    q.exec(QStringLiteral("SELECT count(*) FROM plays"));
    const qint64 rows = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    std::printf("a year of a class: %d children, %lld records, %.0f MiB\n", Children, rows,
                double(QFileInfo(path).size()) / (1 << 20));

    auto measure = [&](const char *what, const std::function<void()> &work) {
        std::vector<double> wall, cpu;
        for (int run = 0; run < 3; ++run) {
            const double cpu0 = cpuMs();
            clock.restart();
            work();
            wall.push_back(double(clock.nsecsElapsed()) / 1e6);
            cpu.push_back(cpuMs() - cpu0);
        }
        std::printf("  %s: median %.0f ms (%.0f ms of CPU) of 3\n", what, medianMs(wall), medianMs(cpu));
    };
    const QString page = QDir(folder).filePath(QStringLiteral("class.html")),
                  csv = QDir(folder).filePath(QStringLiteral("progress.csv"));
    auto everyPlayRead = [&db] {
        std::vector<ChildProgress> all;
        for (const Child &child : db.children())
            all.push_back({child, summarise(db.plays(child.id), test::programAsks())});
        return all;
    };
    measure("the class page, every play read and summed here",
            [&] { writeWholeFile(page, classPage(everyPlayRead()).toUtf8()); });
    measure("the export, every play read and summed here",
            [&] { writeWholeFile(csv, progressCsv(everyPlayRead())); });
    const QByteArray before = readFile(csv);
    measure("the class page, summed by the database", [&] { writeWholeFile(page, classPage(classSummary(db, test::programAsks())).toUtf8()); });
    measure("the export, summed by the database", [&] { writeWholeFile(csv, progressCsv(classSummary(db, test::programAsks()))); });
    std::printf("  the same figures both ways: %s\n", readFile(csv) == before ? "yes" : "NO");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    ProgressDatabase db(dir.filePath(QStringLiteral("progress.sqlite")));
    if (!db.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.message()));
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    generate(db);
    std::printf("generated %d children x %d topics in %.1f s\n", Children, Topics, double(clock.elapsed()) / 1000);

    // The click path: one first pick recorded, as the Quiz reports it.
    SharedState state;
    state.TopicCode = QStringLiteral("Topic0");
    for (int i = 0; i < Words; ++i)
        state.WordCaption[std::size_t(i)] = QStringLiteral("la palabra %1").arg(i);
    ProgressRecorder recorder(db, state, test::programAsks());
    recorder.setChild(Child{1, QStringLiteral("Child 0"), {}});
    std::vector<double> clicks, writes;
    for (int game = 0; game < 20; ++game) {
        recorder.gameBegins(QuizActivity);
        for (int i = 0; i < Words; ++i) {
            clock.restart();
            recorder.firstPick(i, (i + 1) % Words);
            clicks.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        clock.restart();
        recorder.flush();
        writes.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("a first pick recorded (the click path): median %.4f ms, max %.4f ms of %zu\n", medianMs(clicks),
                *std::max_element(clicks.begin(), clicks.end()), clicks.size());
    std::printf("a game of %d picks written (one transaction): median %.2f ms of %zu\n", Words, medianMs(writes),
                writes.size());

    const PictureUrl picture = [](const QString &topic, bool, int item) {
        return QStringLiteral("file:///pictures/%1/%1%2.jpg").arg(topic).arg(item);
    };
    std::vector<double> classPages, childPages;
    for (int run = 0; run < Runs; ++run) {
        clock.restart();
        writeWholeFile(dir.filePath(QStringLiteral("class.html")), classPage(classSummary(db, test::programAsks())).toUtf8());
        classPages.push_back(double(clock.nsecsElapsed()) / 1e6);

        clock.restart();
        const Child child = db.children().at(std::size_t(run % Children));
        writeWholeFile(dir.filePath(QStringLiteral("child.html")),
                       childPage({child, summarise(db.plays(child.id), test::programAsks())}, picture).toUtf8());
        childPages.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("the class page (30 children read, summed and written): median %.0f ms of %d\n", medianMs(classPages), Runs);
    std::printf("one child's page (31 topics): median %.1f ms of %d\n", medianMs(childPages), Runs);

    QTemporaryDir yearDir;
    yearOfAClass(argc > 1 ? QString::fromLocal8Bit(argv[1]) : yearDir.path());
    return 0;
}
