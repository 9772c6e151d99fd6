// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a topic file. The reader must return, read nothing outside
// the bytes, and hand back data a caller can index by its counts: the
// activities size their grids and pages from ItemCount and SentenceCount.
#include "Check.h"
#include "rules/TopicFile.h"

#include <cstddef>
#include <cstdint>

using namespace zarandel;

namespace {

bool textsFit(const QStringList &texts)
{
    for (const QString &t : texts)
        if (t.size() > MaxTopicTextLength)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // No copy and no terminating NUL: a read one past the end is caught.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const TopicReadResult r = readTopicFile(bytes);
    const TopicData &d = r.data;

    FUZZ_CHECK(r.ok == r.error.isEmpty());
    FUZZ_CHECK(d.ItemCount >= 0 && d.ItemCount <= MaxTopicItems);
    FUZZ_CHECK(d.SentenceCount >= 0 && d.SentenceCount <= MaxTopicSentences);
    FUZZ_CHECK(textsFit(d.FindPhrase) && textsFit(d.WordCaption) && textsFit(d.Statement) && textsFit(d.Question));
    if (r.ok) {
        FUZZ_CHECK(d.FindPhrase.size() == d.ItemCount && d.WordCaption.size() == d.ItemCount);
        FUZZ_CHECK(d.Statement.size() == d.SentenceCount && d.Question.size() == d.SentenceCount);
    } else {
        // Texts are read in pairs, so a failed read holds at most one more
        // first text than second texts, and never more than announced.
        FUZZ_CHECK(d.FindPhrase.size() <= d.ItemCount && d.WordCaption.size() <= d.FindPhrase.size());
        FUZZ_CHECK(d.Statement.size() <= d.SentenceCount && d.Question.size() <= d.Statement.size());
    }
    return 0;
}
