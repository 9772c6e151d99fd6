// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressRecorder.h"

#include "core/SharedState.h"

#include <QDateTime>
#include <algorithm>
#include <map>

namespace zarandel {

namespace {
// A word stays due until it was picked right this many times since its last miss.
constexpr int RightToLeaveReview = 2;
// The highest box a word can reach. Above RightToLeaveReview a word is no longer due, and the cap
// keeps further right picks from raising it without end.
constexpr int TopBox = 5;
} // namespace

// Replays the history in the order given, so the caller must sort it by time. Only first picks
// count, and only those whose activity asks the wanted kind, sentences or words. Example: miss,
// right, right puts the word in boxes 1, 2 and then 3, no longer due. A right pick before any miss
// leaves the box at 0. The result comes out ordered by item.
std::vector<ReviewBox> reviewBoxes(const std::vector<StoredPlay> &history, bool sentences, const AskedBy &asked)
{
    std::map<int, ReviewBox> boxes;
    for (const StoredPlay &stored : history) {
        const PlayRecord &r = stored.play;
        if (r.kind != FirstPickKind || asked.sentences(r.activity) != sentences)
            continue;
        ReviewBox &b = boxes[r.item];
        b.item = r.item;
        if (r.picked != r.item) {
            b.box = 1;
            b.lastMissMs = r.atMs;
        } else if (b.box > 0) {
            b.box = std::min(b.box + 1, TopBox);
        }
    }
    std::vector<ReviewBox> list;
    for (const auto &[item, box] : boxes)
        list.push_back(box);
    return list;
}

std::vector<int> dueItems(const std::vector<ReviewBox> &boxes, int count)
{
    std::vector<ReviewBox> due;
    for (const ReviewBox &b : boxes)
        if (b.box > 0 && b.box <= RightToLeaveReview && b.item >= 0 && b.item < count)
            due.push_back(b);
    std::stable_sort(due.begin(), due.end(), [](const ReviewBox &a, const ReviewBox &b) {
        // Box 1 comes before box 2; within a box, the most recent miss comes first.
        return a.box != b.box ? a.box < b.box : a.lastMissMs > b.lastMissMs;
    });
    std::vector<int> items;
    for (const ReviewBox &b : due)
        items.push_back(b.item);
    return items;
}

ProgressRecorder::ProgressRecorder(ProgressDatabase &database, const SharedState &state, AskedBy asked,
                                   std::function<qint64()> nowMs)
    : m_db(database), m_state(state), m_asked(std::move(asked)), m_now(std::move(nowMs)), m_waiting(database)
{
    // Without a clock of its own it reads the wall clock, so a caller can pass a fixed time.
    if (!m_now)
        m_now = [] { return QDateTime::currentMSecsSinceEpoch(); };
    m_game.records.reserve(64);
}

ProgressRecorder::~ProgressRecorder()
{
    flush();
}

// Flushes first so the earlier child's game is kept under that child. The game is closed, so
// clicks before the next gameBegins record nothing.
void ProgressRecorder::setChild(std::optional<Child> child)
{
    flush();
    m_gameOpen = false;
    m_child = std::move(child);
}

bool ProgressRecorder::flush()
{
    // The records go to the queue as a game and are cleared. The child, topic and activity stay,
    // so later records of the same game are queued again as a further game.
    if (!m_game.records.empty()) {
        // The game goes on with its own records from here: what is gathered
        // so far waits in line, whole, as a game of its own.
        m_waiting.add(m_game);
        m_game.records.clear();
    }
    // Writes only when something waits, and answers true when nothing does. flushed runs on every
    // call, even when nothing was written.
    const bool all = m_waiting.count() == 0 || m_waiting.writeAll();
    if (flushed)
        flushed();
    return all;
}

void ProgressRecorder::setHistory(qint64 child, const QString &topic, std::vector<StoredPlay> plays)
{
    m_historyChild = child;
    m_historyTopic = topic;
    m_history = std::move(plays);
}

void ProgressRecorder::gameBegins(int activity)
{
    flush();
    // A game is recorded only with a child chosen and the database open; otherwise add drops each
    // record.
    m_gameOpen = m_child.has_value() && m_db.isOpen();
    if (!m_gameOpen)
        return;
    m_game.child = m_child->id;
    m_game.topic = m_state.TopicCode;
    m_game.activity = activity;
    m_game.startedMs = m_now();
}

QString ProgressRecorder::wordOf(int item) const
{
    if (item < 0)
        return {};
    // The item is read from the sentence list or the word list, depending on the activity. An item
    // out of range gives an empty word.
    if (m_asked.sentences(m_game.activity))
        return item < MaxSentences ? m_state.Statement[std::size_t(item)] : QString();
    return item < MaxItems ? m_state.WordCaption[std::size_t(item)] : QString();
}

void ProgressRecorder::add(int kind, int item, int picked)
{
    if (!m_gameOpen)
        return;
    PlayRecord r;
    r.activity = m_game.activity;
    r.kind = kind;
    r.item = item;
    r.word = wordOf(item);
    r.picked = picked;
    if (picked >= 0)
        r.pickedWord = wordOf(picked);
    r.atMs = m_now();
    m_game.records.push_back(std::move(r));
}

void ProgressRecorder::firstPick(int item, int picked)
{
    if (m_asked.asks(m_game.activity))
        add(FirstPickKind, item, picked);
}

void ProgressRecorder::pairFound(int item)
{
    add(PairFoundKind, item, -1);
}

void ProgressRecorder::wordClicked(int item)
{
    add(WordClickedKind, item, -1);
}

std::vector<int> ProgressRecorder::askFirst(int count)
{
    // An empty list leaves the activity's order as it is: when the option is off, no game is open
    // or the activity asks nothing.
    if (!m_askMissedFirst || !m_gameOpen || !m_asked.asks(m_game.activity))
        return {};
    std::vector<StoredPlay> history = m_db.plays(m_game.child, m_game.topic);
    // History kept elsewhere counts only for the same child and topic. After merging, the list is
    // sorted by time so reviewBoxes replays it in order; plays with equal times keep the given
    // order, the kept history first.
    if (m_historyChild == m_game.child && m_historyTopic == m_game.topic && !m_history.empty()) {
        history.insert(history.begin(), m_history.begin(), m_history.end());
        std::stable_sort(history.begin(), history.end(),
                         [](const StoredPlay &a, const StoredPlay &b) { return a.play.atMs < b.play.atMs; });
    }
    return dueItems(reviewBoxes(history, m_asked.sentences(m_game.activity), m_asked), count);
}

} // namespace zarandel
