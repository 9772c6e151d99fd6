// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ClassSummary.h"

#include "core/Logging.h"
#include "core/SharedState.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <map>
#include <tuple>

namespace zarandel {

namespace {

// Child, topic, sentence or word, item: one entry of the pages.
using Key = std::tuple<qint64, QString, bool, int>;

// The latest of several groups of rows, each known by its latest moment:
// what it says, and whether another group said something else at that
// same moment (then the row written last decides, which only the file
// knows).
template<typename T>
struct Latest
{
    bool found = false;
    qint64 at = 0;
    T value{};
    bool tie = false;

    void offer(qint64 when, const T &said)
    {
        if (!found || when > at) {
            found = true;
            at = when;
            value = said;
            tie = false;
        } else if (when == at && said != value) {
            tie = true;
        }
    }
};

struct Entry
{
    WordProgress figures;
    QMap<QString, int> confused;  // by word, as summarise() keeps them
    Latest<QString> word;
    Latest<int> miss;
};

// The plays of the class in groups that differ in nothing the pages show
// but their moment: one pass over the summary index, which holds every
// column read here in this order, so nothing is sorted and no row is read.
const char GroupsSql[] =
    "SELECT child, topic, item, activity, kind, picked, picked_word, word, count(*), max(at) FROM plays"
    " GROUP BY child, topic, item, activity, kind, picked, picked_word, word";

// A topic's first play, by time and then by the order rows were written.
const char FirstPlaySql[] = "SELECT at, id FROM plays WHERE child = ? AND topic = ? ORDER BY at, id LIMIT 1";

// The row written last among an entry's rows of one moment: its word (for
// the latest word) or the picture picked (for the latest miss). In SQL that
// a file and a server both read.
const char LastWordSql[] =
    "SELECT word FROM plays WHERE child = ? AND topic = ? AND at = ? AND item = ?"
    " AND CASE WHEN activity IN (%1) THEN 1 ELSE 0 END = ? AND word <> '' ORDER BY id DESC LIMIT 1";
const char LastMissSql[] =
    "SELECT coalesce(picked, -1) FROM plays WHERE child = ? AND topic = ? AND at = ? AND item = ?"
    " AND CASE WHEN activity IN (%1) THEN 1 ELSE 0 END = ? AND kind = %2 AND coalesce(picked, -1) <> item"
    " ORDER BY id DESC LIMIT 1";

bool failed(const QSqlQuery &q)
{
    // The first line only: a server's detail lines may quote a row.
    qCWarning(lcProgress).noquote() << "progress: the class could not be summed -"
                                    << q.lastError().databaseText().section(QLatin1Char('\n'), 0, 0);
    return false;
}

bool sumGroups(QSqlDatabase db, std::map<Key, Entry> &entries, const AskedBy &asked)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(GroupsSql)))
        return failed(q);
    Key lastKey;
    Entry *e = nullptr;
    while (q.next()) {
        const bool sentence = asked.sentences(q.value(3).toInt());
        Key key{q.value(0).toLongLong(), q.value(1).toString(), sentence, q.value(2).toInt()};
        // An entry's groups come one after the other (a half at a time).
        if (!e || key != lastKey) {
            lastKey = std::move(key);
            e = &entries[lastKey];
            e->figures.topic = std::get<1>(lastKey);
            e->figures.sentence = sentence;
            e->figures.item = std::get<3>(lastKey);
        }
        WordProgress &w = e->figures;
        const int kind = q.value(4).toInt();
        const int picked = q.value(5).isNull() ? -1 : q.value(5).toInt();
        const QString word = q.value(7).toString();
        const int times = q.value(8).toInt();
        const qint64 at = q.value(9).toLongLong();
        w.lastSeenMs = std::max(w.lastSeenMs, at);
        if (!word.isEmpty())
            e->word.offer(at, word);
        switch (kind) {
        case FirstPickKind:
            w.tries += times;
            if (picked == w.item) {
                w.rightFirst += times;
            } else {
                e->confused[q.value(6).toString()] += times;
                e->miss.offer(at, picked);
            }
            break;
        case PairFoundKind: w.pairsFound += times; break;
        case WordClickedKind: w.clicks += times; break;
        default: break;
        }
    }
    return q.lastError().type() == QSqlError::NoError || failed(q);
}

// Settles the ties of the latest word and the latest miss from the rows.
bool settleTies(QSqlDatabase db, std::map<Key, Entry> &entries, const AskedBy &asked)
{
    // A list of numbers for SQL's IN; -1 is no activity's, for a list with
    // none that asks for sentences.
    QStringList numbers{QStringLiteral("-1")};
    for (int a : asked.sentenceActivities())
        numbers << QString::number(a);
    const QString sentenceActivities = numbers.join(QLatin1Char(','));
    QSqlQuery word(db), miss(db);
    if (!word.prepare(QString::fromLatin1(LastWordSql).arg(sentenceActivities)))
        return failed(word);
    if (!miss.prepare(QString::fromLatin1(LastMissSql).arg(sentenceActivities).arg(FirstPickKind)))
        return failed(miss);
    for (auto &[key, e] : entries) {
        const auto &[child, topic, sentence, item] = key;
        for (const auto &[q, at, tie] : {std::tuple{&word, e.word.at, e.word.tie}, std::tuple{&miss, e.miss.at, e.miss.tie}}) {
            if (!tie)
                continue;
            for (const QVariant &v : {QVariant(child), QVariant(topic), QVariant(at), QVariant(item), QVariant(int(sentence))})
                q->addBindValue(v);
            if (!q->exec())
                return failed(*q);
            if (q->next()) {
                if (q == &word)
                    e.word.value = q->value(0).toString();
                else
                    e.miss.value = q->value(0).toInt();
            }
            q->finish();
        }
    }
    return true;
}

} // namespace

std::vector<ChildProgress> classSummary(ProgressDatabase &db, const AskedBy &asked)
{
    const std::vector<Child> children = db.children();
    std::vector<ChildProgress> all;
    if (!db.isOpen())
        return all;
    std::map<Key, Entry> entries;
    bool ok = sumGroups(db.connection(), entries, asked) && settleTies(db.connection(), entries, asked);

    // A child's topics in the order of their first play.
    std::map<std::pair<qint64, QString>, std::pair<qint64, qint64>> firstPlay;
    QSqlQuery first(db.connection());
    ok = ok && (first.prepare(QString::fromLatin1(FirstPlaySql)) || failed(first));
    for (auto it = entries.cbegin(); ok && it != entries.cend(); ++it) {
        const qint64 child = std::get<0>(it->first);
        const QString &topic = std::get<1>(it->first);
        auto [place, added] = firstPlay.try_emplace({child, topic});
        if (!added)
            continue;
        first.addBindValue(child);
        first.addBindValue(topic);
        ok = first.exec() || failed(first);
        if (ok && first.next())
            place->second = {first.value(0).toLongLong(), first.value(1).toLongLong()};
        first.finish();
    }

    if (!ok) {
        // Slower, but the teacher still gets the figures.
        for (const Child &child : children)
            all.push_back({child, summarise(db.plays(child.id), asked)});
        return all;
    }

    std::map<qint64, std::vector<Entry *>> byChild;
    for (auto &[key, e] : entries)
        byChild[std::get<0>(key)].push_back(&e);
    for (const Child &child : children) {
        ChildProgress progress{child, {}};
        std::vector<std::pair<std::pair<qint64, qint64>, Entry *>> mine;
        for (Entry *e : byChild[child.id])
            mine.push_back({firstPlay[{child.id, e->figures.topic}], e});
        // The map gave them by topic, sentence and item: a stable sort by
        // the topic's first play keeps that order within a topic.
        std::stable_sort(mine.begin(), mine.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (auto &[firstOfTopic, e] : mine) {
            WordProgress &w = e->figures;
            if (e->word.found)
                w.word = e->word.value;
            w.lastPickedInstead = e->miss.found ? e->miss.value : -1;
            for (auto it = e->confused.cbegin(); it != e->confused.cend(); ++it)
                w.confusedWith.push_back({it.key(), it.value()});
            std::stable_sort(w.confusedWith.begin(), w.confusedWith.end(),
                             [](const auto &a, const auto &b) { return a.second > b.second; });
            progress.words.push_back(std::move(w));
        }
        all.push_back(std::move(progress));
    }
    return all;
}

} // namespace zarandel
