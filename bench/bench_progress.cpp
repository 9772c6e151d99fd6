// The children's progress: what recording costs on the click path, what a
// game's write costs at its end, and how long the teacher waits for the
// pages of a class of 30 children who played every topic.
//
//   cmake --build build --target bench_progress && build/bench_progress
//
// The database is generated in a temporary folder: 30 children, 31 topics
// each, per topic three Quiz games of 10 first picks (one in four wrong),
// a Sentences game of 6, a Memory game of 9 pairs and 10 Words clicks.
#include "core/SharedState.h"
#include "platform/WholeFile.h"
#include "progress/ProgressDatabase.h"
#include "progress/ProgressPage.h"
#include "progress/ProgressRecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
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
    ProgressRecorder recorder(db, state);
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
        std::vector<ChildProgress> all;
        for (const Child &child : db.children())
            all.push_back({child, summarise(db.plays(child.id))});
        writeWholeFile(dir.filePath(QStringLiteral("class.html")), classPage(all).toUtf8());
        classPages.push_back(double(clock.nsecsElapsed()) / 1e6);

        clock.restart();
        const Child child = db.children().at(std::size_t(run % Children));
        writeWholeFile(dir.filePath(QStringLiteral("child.html")),
                       childPage({child, summarise(db.plays(child.id))}, picture).toUtf8());
        childPages.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("the class page (30 children read, summed and written): median %.0f ms of %d\n", medianMs(classPages), Runs);
    std::printf("one child's page (31 topics): median %.1f ms of %d\n", medianMs(childPages), Runs);
    return 0;
}
