// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressPage.h"

#include "core/SharedState.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <map>
#include <tuple>

namespace zarandel {

namespace {

// The look of the vocabulary pages, so the teacher's printouts match.
const char PageStyle[] =
    "body{font-family:'Comic Neue','Comic Sans MS',sans-serif;margin:1.5em;color:#222}\n"
    "h1{margin:0 0 .2em}\n"
    "p.note{color:#666;margin:0 0 1em}\n"
    "table{border-collapse:collapse;width:100%}\n"
    "td,th{border:1px solid #bbb;padding:4px 8px;vertical-align:middle;text-align:left}\n"
    "th{background:#eef}\n"
    "td.pic{width:130px;text-align:center}\n"
    "td.pic img{width:125px;height:89px;object-fit:contain}\n"
    "td.num{text-align:right;white-space:nowrap}\n"
    "tr.missed td{background:#fff1f0}\n"
    "tr{page-break-inside:avoid}\n"
    "h2{margin-top:1.2em}\n"
    "svg.chart{display:block;margin:.4em 0}\n"
    "@media print{body{margin:0}}\n";

// Escapes every piece of text before it goes into the HTML, whether it came from a person, the
// shared state or the picture URL function: names, words, topic titles and picture URLs alike.
QString esc(const QString &text) { return text.toHtmlEscaped(); }

// A zero or negative time gives an empty string, so a word never seen leaves its cell blank
// instead of showing the epoch's date.
QString when(qint64 ms)
{
    return ms > 0 ? QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

QString head(const QString &title)
{
    // The page's lang attribute follows the interface language; word cells on the child page carry
    // lang="es" of their own. The title is escaped, while the shared style goes in as it stands.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%3\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "<style>\n%2</style>\n</head>\n<body>\n")
        .arg(esc(title), QString::fromLatin1(PageStyle), interfaceLanguage());
}

// A bar a word, as tall as its share of right first picks.
QString chart(const std::vector<const WordProgress *> &words)
{
    constexpr int BarWidth = 18, Gap = 4, Height = 60;
    // Each bar takes its width plus the gap, so three words give a chart 66 pixels wide. The
    // height is Height + 2 to leave room for the baseline drawn at Height + 1.
    const int width = int(words.size()) * (BarWidth + Gap);
    QString svg = QCoreApplication::translate("zarandel::ProgressPage", "<svg class=\"chart\" width=\"%1\" height=\"%2\" role=\"img\" "
                                                                        "aria-label=\"right first time, word by word\">")
                      .arg(width).arg(Height + 2);
    int x = 0;
    for (const WordProgress *w : words) {
        // Integer scaling to 60 pixels: 2 right of 3 tries gives 40, and 1 of 3 gives 20. A word
        // with no tries gives 0, though childPage passes only words that have tries.
        const int h = w->tries ? Height * w->rightFirst / w->tries : 0;
        // The bar stands on the baseline because y is Height - h. It is drawn at least 1 pixel
        // tall, so a word never right still shows. It is green when at least half of its tries
        // were right (2 of 4), red otherwise (1 of 3). The title element shows the word on hover.
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"><title>%6</title></rect>")
                   .arg(x).arg(Height - h).arg(BarWidth).arg(std::max(h, 1))
                   .arg(w->tries && w->rightFirst * 2 >= w->tries ? QStringLiteral("#5a5") : QStringLiteral("#d55"),
                        esc(w->word));
        x += BarWidth + Gap;
    }
    // A grey baseline one pixel below the bars closes the drawing, across the whole width.
    return svg + QStringLiteral("<line x1=\"0\" y1=\"%1\" x2=\"%2\" y2=\"%1\" stroke=\"#888\"/></svg>\n")
                     .arg(Height + 1).arg(width);
}

QString confusedText(const WordProgress &w)
{
    QStringList parts;
    // Keeps the order of confusedWith, most often first. The count is shown only above one, so the
    // cell reads "gato (3), perro".
    for (const auto &[word, times] : w.confusedWith)
        parts << (times > 1 ? QStringLiteral("%1 (%2)").arg(esc(word)).arg(times) : esc(word));
    return parts.join(QStringLiteral(", "));
}

QString titleOf(const QString &topic, const TopicTitle &title)
{
    // A TopicTitle left empty, or one that returns nothing for this topic, falls back to the
    // topic's code.
    const QString named = title ? title(topic) : QString();
    return named.isEmpty() ? topic : named;
}

// A field of the CSV. Text that came from a person (a child's name, a word,
// a topic) and begins like a formula would be run by a spreadsheet: a child
// named "=HYPERLINK(...)" must open as text, so such a field gets a leading
// apostrophe, the spreadsheets' own mark for "this is text". Figures and
// dates the program wrote itself are left as they are, so they stay numbers.
QString csvField(const QString &text, bool fromPeople)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    QString field = text;
    // Only non-empty text from people is guarded. A field that starts with a carriage return also
    // gets quoted below, since the carriage return stays in it.
    if (fromPeople && !field.isEmpty() && formulaStarts.contains(field.front()))
        field.prepend(QLatin1Char('\''));
    // A field is quoted only when it holds a comma, a quote or a line break. Inner quotes are
    // doubled, so say "hi" is written as "say ""hi""".
    const bool quoted = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
                        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
    if (!quoted)
        return field;
    return QLatin1Char('"') + field.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

std::vector<WordProgress> summarise(const std::vector<StoredPlay> &plays, const AskedBy &asked)
{
    // Keyed by topic (in order of first play), then sentence or word, then item.
    QStringList topics;
    // The key is (topic index, sentence, item), so the map orders entries by the topic's first
    // play, then words before sentences (false sorts before true), then by item. A word and a
    // sentence with the same item number stay separate.
    std::map<std::tuple<int, bool, int>, WordProgress> words;
    std::map<std::tuple<int, bool, int>, QMap<QString, int>> confused;
    for (const StoredPlay &stored : plays) {
        const PlayRecord &r = stored.play;
        qsizetype t = topics.indexOf(stored.topic);
        if (t < 0) {
            t = topics.size();
            topics << stored.topic;
        }
        // Whether the activity asks sentences decides which list the item number belongs to.
        const bool sentence = asked.sentences(r.activity);
        const auto key = std::make_tuple(int(t), sentence, r.item);
        // A record of any kind, even an unknown one, creates the entry and updates its last-seen
        // time.
        WordProgress &w = words[key];
        w.topic = stored.topic;
        w.sentence = sentence;
        w.item = r.item;
        // The word comes from the latest record that carries one, so a later record without a word
        // does not blank it.
        if (!r.word.isEmpty())
            w.word = r.word;
        w.lastSeenMs = std::max(w.lastSeenMs, r.atMs);
        switch (r.kind) {
        case FirstPickKind:
            ++w.tries;
            // Right only when the picked item is the asked one. Otherwise the miss is counted
            // under the picked word's text, and lastPickedInstead keeps the most recent wrong item
            // in the order the plays arrive.
            if (r.picked == r.item) {
                ++w.rightFirst;
            } else {
                ++confused[key][r.pickedWord];
                w.lastPickedInstead = r.picked;
            }
            break;
        case PairFoundKind: ++w.pairsFound; break;
        case WordClickedKind: ++w.clicks; break;
        default: break;
        }
    }
    std::vector<WordProgress> list;
    for (auto &[key, w] : words) {
        // operator[] gives an empty map for words never missed. QMap yields its words in key
        // order, and the stable sort by count keeps ties in that order: {perro:1, gato:3, casa:1}
        // becomes gato 3, casa 1, perro 1.
        for (auto it = confused[key].cbegin(); it != confused[key].cend(); ++it)
            w.confusedWith.push_back({it.key(), it.value()});
        std::stable_sort(w.confusedWith.begin(), w.confusedWith.end(),
                         [](const auto &a, const auto &b) { return a.second > b.second; });
        // The entry is moved out, since the map is dropped on return.
        list.push_back(std::move(w));
    }
    return list;
}

QString childPage(const ChildProgress &progress, const PictureUrl &picture, const TopicTitle &title)
{
    const QString name = progress.child.name;
    QString html = head(name + QStringLiteral(" - Zarandel"));
    html += QCoreApplication::translate("zarandel::ProgressPage", "<h1>%1</h1>\n<p class=\"note\">What %1 has played, word by word. "
                                                                  "Made %2.</p>\n").arg(esc(name), when(QDateTime::currentMSecsSinceEpoch()));
    if (progress.words.empty())
        html += QCoreApplication::translate("zarandel::ProgressPage", "<p>Nothing played yet.</p>\n");
    // The inner loop advances i over one run of equal topics. The words must come grouped by
    // topic, as summarise gives them; a topic split into two runs would get two headings.
    for (std::size_t i = 0; i < progress.words.size();) {
        const QString topic = progress.words[i].topic;
        std::vector<const WordProgress *> inTopic;
        for (; i < progress.words.size() && progress.words[i].topic == topic; ++i)
            inTopic.push_back(&progress.words[i]);
        html += QStringLiteral("<h2>%1</h2>\n").arg(esc(titleOf(topic, title)));
        // Only words with first picks get a bar. Entries from Memory or Words alone appear in the
        // table only.
        std::vector<const WordProgress *> asked;
        std::copy_if(inTopic.begin(), inTopic.end(), std::back_inserter(asked),
                     [](const WordProgress *w) { return w->tries > 0; });
        if (!asked.empty())
            html += chart(asked);
        html += QCoreApplication::translate("zarandel::ProgressPage", "<table>\n<tr><th></th><th>Word</th><th>Right first time</th><th>Last seen</th>"
                                                                      "<th>Taken for</th><th>Memory pairs</th><th>Words clicks</th></tr>\n");
        for (const WordProgress *w : inTopic) {
            // A word counts as missed when any first pick was wrong (3 of 4 is missed). A word
            // with no tries is never missed.
            const bool missed = w->rightFirst < w->tries;
            // %3 fills both the picture's alt text and the word cell. Counts that are zero leave
            // their cells empty.
            html += QStringLiteral("<tr%1><td class=\"pic\"><img src=\"%2\" alt=\"%3\"></td><td lang=\"es\">%3</td>"
                                   "<td class=\"num\">%4</td><td>%5</td><td lang=\"es\">%6</td>"
                                   "<td class=\"num\">%7</td><td class=\"num\">%8</td></tr>\n")
                        .arg(missed ? QStringLiteral(" class=\"missed\"") : QString(),
                             esc(picture(w->topic, w->sentence, w->item)), esc(w->word),
                             w->tries ? QCoreApplication::translate("zarandel::ProgressPage", "%1 of %2").arg(w->rightFirst).arg(w->tries) : QString(),
                             when(w->lastSeenMs), confusedText(*w),
                             w->pairsFound ? QString::number(w->pairsFound) : QString(),
                             w->clicks ? QString::number(w->clicks) : QString());
            // The extra row shows the picture last picked in its place, and only when that miss
            // recorded an item.
            if (missed && w->lastPickedInstead >= 0)
                html += QCoreApplication::translate("zarandel::ProgressPage", "<tr class=\"missed\"><td class=\"pic\"><img src=\"%1\" alt=\"\"></td>"
                                                                              "<td colspan=\"6\">picked instead of %2 last time</td></tr>\n")
                            .arg(esc(picture(w->topic, w->sentence, w->lastPickedInstead)), esc(w->word));
        }
        html += QStringLiteral("</table>\n");
    }
    return html + QStringLiteral("</body>\n</html>\n");
}

QString classPage(const std::vector<ChildProgress> &children, const TopicTitle &title)
{
    QString html = head(QCoreApplication::translate("zarandel::ProgressPage", "The class - Zarandel"));
    html += QCoreApplication::translate("zarandel::ProgressPage", "<h1>The class</h1>\n<p class=\"note\">Each topic played, child by child: words right "
                                                                  "at the first pick, and the words still missed. Made %1.</p>\n")
                .arg(when(QDateTime::currentMSecsSinceEpoch()));
    // Topic by topic, in the order they were first met.
    QStringList topics;
    // Topics are gathered across all children in the order first met, child by child, so the class
    // page can differ in order from any one child's page.
    for (const ChildProgress &c : children)
        for (const WordProgress &w : c.words)
            if (!topics.contains(w.topic))
                topics << w.topic;
    for (const QString &topic : topics) {
        html += QCoreApplication::translate("zarandel::ProgressPage", "<h2>%1</h2>\n<table>\n<tr><th>Child</th><th>Right first time</th>"
                                                                      "<th>Still missed</th></tr>\n").arg(esc(titleOf(topic, title)));
        for (const ChildProgress &c : children) {
            // Sums the topic's tries and right first picks over its words. Each word with a wrong
            // first pick goes into the missed list, already escaped.
            int tries = 0, right = 0;
            QStringList missed;
            bool played = false;
            for (const WordProgress &w : c.words) {
                if (w.topic != topic)
                    continue;
                played = true;
                tries += w.tries;
                right += w.rightFirst;
                if (w.rightFirst < w.tries)
                    missed << esc(w.word);
            }
            // A child who never played the topic gets no row. One who played it only in Memory or
            // Words gets a row with empty figures.
            if (played)
                html += QStringLiteral("<tr><td>%1</td><td class=\"num\">%2</td><td lang=\"es\">%3</td></tr>\n")
                            .arg(esc(c.child.name),
                                 tries ? QCoreApplication::translate("zarandel::ProgressPage", "%1 of %2").arg(right).arg(tries) : QString(),
                                 missed.join(QStringLiteral(", ")));
        }
        html += QStringLiteral("</table>\n");
    }
    return html + QStringLiteral("</body>\n</html>\n");
}

QByteArray progressCsv(const std::vector<ChildProgress> &children)
{
    QString csv = QStringLiteral("child,topic,kind,item,word,tries,right_first,memory_pairs,words_clicks,last_seen,taken_for\n");
    for (const ChildProgress &c : children)
        for (const WordProgress &w : c.words) {
            QStringList taken;
            for (const auto &[word, times] : w.confusedWith)
                taken << QStringLiteral("%1 x%2").arg(word).arg(times);
            // Each field is paired with whether people wrote it. The name, the topic, the word and
            // the taken_for list get the formula guard; the kind, the numbers and the date stay as
            // they are. The date is empty for a word never seen.
            const std::pair<QString, bool> fields[]{
                {c.child.name, true}, {w.topic, true},
                {w.sentence ? QStringLiteral("sentence") : QStringLiteral("word"), false},
                {QString::number(w.item), false}, {w.word, true}, {QString::number(w.tries), false},
                {QString::number(w.rightFirst), false}, {QString::number(w.pairsFound), false},
                {QString::number(w.clicks), false}, {when(w.lastSeenMs), false},
                {taken.join(QStringLiteral("; ")), true}};
            QStringList quoted;
            for (const auto &[text, fromPeople] : fields)
                quoted << csvField(text, fromPeople);
            csv += quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
    // The byte-order mark tells spreadsheets that guess the encoding that
    // this is UTF-8, so "pájaro" is not read as another alphabet's letters.
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

} // namespace zarandel
