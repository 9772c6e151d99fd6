// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's view of what the children know: for each topic a child
// played, each word (or sentence) with its picture, how often it was
// right at the first pick out of its tries, when it was last seen and what
// it was most often taken for; a small chart per topic. A page for one
// child, one for the class, and the same figures as CSV.
#include "core/ActivityEntry.h"
#include "progress/ProgressDatabase.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace zarandel {

struct WordProgress
{
    QString topic;
    bool sentence = false;
    int item = 0;
    QString word;
    int tries = 0;       // first picks
    int rightFirst = 0;
    int pairsFound = 0;  // Memory
    int clicks = 0;      // Words
    qint64 lastSeenMs = 0;
    // What it was taken for, most often first: the word and how often.
    std::vector<std::pair<QString, int>> confusedWith;
    // The picture picked instead at the last miss, by its item.
    int lastPickedInstead = -1;
};

// One entry a topic, word or sentence, in the topic's order of first play
// and the items' order.
std::vector<WordProgress> summarise(const std::vector<StoredPlay> &plays, const AskedBy &asked);

struct ChildProgress
{
    Child child;
    std::vector<WordProgress> words;
};

// The picture of a word or a sentence, as a URL the page can show.
using PictureUrl = std::function<QString(const QString &topic, bool sentence, int item)>;

// How a topic is named on the pages; without it, by its code.
using TopicTitle = std::function<QString(const QString &topic)>;

QString childPage(const ChildProgress &progress, const PictureUrl &picture, const TopicTitle &title = {});
QString classPage(const std::vector<ChildProgress> &children, const TopicTitle &title = {});
// UTF-8 with a byte-order mark; a name or word that begins as a formula
// would (=, +, -, @, tab, carriage return) is written after an apostrophe.
QByteArray progressCsv(const std::vector<ChildProgress> &children);

} // namespace zarandel
