// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/TopicFile.h"

#include "rules/Windows1252.h"

#include <QFile>

#include <algorithm>

namespace zarandel {

namespace {

// Only space and tab count as blanks; a line end is never a blank, so skipping blanks never
// carries the reader into the next line.
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
// Tab, CR and LF are the only control characters a text file holds.
bool isControl(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7F;
}

// Reads delimited fields one after another. Every read either takes a whole
// field or reports why it could not; none of them looks past the end.
class FieldReader
{
public:
    // Read leaves the reader at the start of the next field; AtEnd means only blanks were left;
    // Unclosed moves the reader to the end of the bytes; Binary reports a control character inside
    // the field.
    enum Status { Read, AtEnd, Unclosed, Binary };

    // Only a reference to the bytes is kept, so they must outlive the reader.
    explicit FieldReader(const QByteArray &bytes) : m_bytes(bytes) {}

    Status readText(QByteArray &text)
    {
        skipBlanks();
        if (atEnd())
            return AtEnd;
        // A quoted text ends at the very next quotation mark, with no escape for a doubled one, so
        // it may hold commas and line ends but never a quotation mark.
        if (peek() == '"') {
            const qsizetype start = m_pos + 1;
            const qsizetype close = m_bytes.indexOf('"', start);
            if (close < 0) {
                m_pos = m_bytes.size();
                return Unclosed;
            }
            text = m_bytes.mid(start, close - start);
            if (hasControl(text)) {
                m_pos = start;
                return Binary;
            }
            // Example: on "a, b" x,c the text is a, b; the reader then skips the x part and the
            // comma, and the next read starts at c.
            m_pos = close + 1;
            // Nothing belongs to this field after its closing mark.
            while (!atEnd() && peek() != ',' && !isLineEnd(peek()))
                ++m_pos;
            takeDelimiter();
            return Read;
        }
        // Example: on   Dog  ,Cat the leading blanks are already skipped, the loop stops at the
        // comma, the trailing blanks are cut, so the text is Dog and the next read starts at Cat.
        const qsizetype start = m_pos;
        while (!atEnd() && peek() != ',' && !isLineEnd(peek())) {
            if (isControl(peek()))
                return Binary;
            ++m_pos;
        }
        qsizetype end = m_pos;
        while (end > start && isBlank(m_bytes.at(end - 1)))
            --end;
        text = m_bytes.mid(start, end - start);
        takeDelimiter();
        return Read;
    }

    Status readNumber(int &value)
    {
        skipBlanks();
        if (atEnd())
            return AtEnd;
        // A quoted number goes through readText, which takes its delimiter, and blanks inside the
        // marks are trimmed, so " 7 " reads as 7.
        QByteArray digits;
        if (peek() == '"') {
            const Status s = readText(digits);
            if (s != Read)
                return s;
            digits = digits.trimmed();
        } else {
            const qsizetype start = m_pos;
            // An unquoted number also stops at a blank; takeDelimiter then skips the blanks and
            // takes a comma or line end only if one comes next, so on 3 4 the read gives 3 and
            // leaves the reader at the 4.
            while (!atEnd() && peek() != ',' && !isLineEnd(peek()) && !isBlank(peek())) {
                if (isControl(peek()))
                    return Binary;
                ++m_pos;
            }
            digits = m_bytes.mid(start, m_pos - start);
            takeDelimiter();
        }
        // Digits that do not form a number still return Read, with the value 0.
        value = toNumber(digits);
        return Read;
    }

    // The line the reader stands on, counting from 1; a CRLF is one line end.
    int line() const
    {
        // Counts the line ends before the reader's position: each LF, and each CR not followed by
        // LF. Example: in a CR LF b, standing on the b, the CR is passed over, the LF counts, and
        // the result is 2.
        int n = 1;
        for (qsizetype i = 0; i < m_pos && i < m_bytes.size(); ++i) {
            const char c = m_bytes.at(i);
            if (c == '\n' || (c == '\r' && (i + 1 >= m_bytes.size() || m_bytes.at(i + 1) != '\n')))
                ++n;
        }
        return n;
    }

private:
    bool atEnd() const { return m_pos >= m_bytes.size(); }
    char peek() const { return m_bytes.at(m_pos); }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(peek()))
            ++m_pos;
    }
    // After a field: blanks, then one comma or one line end when there is one.
    void takeDelimiter()
    {
        skipBlanks();
        if (atEnd())
            return;
        if (peek() == ',' || peek() == '\n') {
            ++m_pos;
        } else if (peek() == '\r') {
            ++m_pos;
            if (!atEnd() && peek() == '\n')
                ++m_pos;
        }
    }
    static bool hasControl(const QByteArray &text)
    {
        for (const char c : text)
            if (isControl(c))
                return true;
        return false;
    }
    // An optional sign and digits; anything else is 0. Values too long to
    // matter stop growing, so a row of digits cannot overflow.
    static int toNumber(const QByteArray &text)
    {
        // Examples: -12 gives -12; + alone or 12a gives 0; 99999999 stops at 1000000 once the
        // running value reaches it.
        qsizetype i = 0;
        bool negative = false;
        if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-')) {
            negative = text.at(i) == '-';
            ++i;
        }
        if (i >= text.size())
            return 0;
        int value = 0;
        for (; i < text.size(); ++i) {
            const char c = text.at(i);
            if (c < '0' || c > '9')
                return 0;
            value = std::min(value * 10 + (c - '0'), 1000000);
        }
        return negative ? -value : value;
    }

    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
};

// Builds the field name used in error texts: FindPhrase and 2 give FindPhrase(2).
QString indexed(const char *name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

} // namespace

TopicReadResult readTopicFile(const QByteArray &bytes)
{
    TopicReadResult result;
    TopicData &data = result.data;
    // The size is checked before any field is read, so this failure names no line.
    if (bytes.size() > MaxTopicFileBytes) {
        result.error = QStringLiteral("the file has more than %1 bytes; it is not a topic file")
                           .arg(MaxTopicFileBytes);
        return result;
    }

    FieldReader reader(bytes);
    // The line is where the reader stands after the failing read, not where the field began.
    auto failAt = [&](const QString &what) {
        result.error = QStringLiteral("line %1: %2").arg(reader.line()).arg(what);
    };
    auto statusError = [](FieldReader::Status s, const QString &field) {
        switch (s) {
        case FieldReader::AtEnd:
            return QStringLiteral("the file ends before %1").arg(field);
        case FieldReader::Unclosed:
            return QStringLiteral("%1 opens a quotation mark that is never closed").arg(field);
        // Binary is the only status that reaches this branch, because callers pass only a status
        // other than Read.
        default:
            return QStringLiteral("%1 holds a control character; the file is not text").arg(field);
        }
    };
    auto readCount = [&](const char *name, int limit, int &count) -> bool {
        int value = 0;
        const FieldReader::Status s = reader.readNumber(value);
        if (s != FieldReader::Read) {
            failAt(statusError(s, QLatin1String(name)));
            return false;
        }
        // Example: an ItemCount of 13 fails here with "ItemCount is 13; it must be 0 to 12", and
        // the count in data stays 0.
        if (value < 0 || value > limit) {
            failAt(QStringLiteral("%1 is %2; it must be 0 to %3").arg(QLatin1String(name)).arg(value).arg(limit));
            return false;
        }
        count = value;
        return true;
    };
    auto readText = [&](const QString &field, QStringList &into) -> bool {
        QByteArray text;
        const FieldReader::Status s = reader.readText(text);
        if (s != FieldReader::Read) {
            failAt(statusError(s, field));
            return false;
        }
        // The length is measured in bytes before decoding; Windows-1252 has one character per
        // byte, so it equals the character count.
        if (text.size() > MaxTopicTextLength) {
            failAt(QStringLiteral("%1 has %2 characters; at most %3 fit on a page")
                       .arg(field).arg(text.size()).arg(MaxTopicTextLength));
            return false;
        }
        into.append(decodeWindows1252(text));
        return true;
    };

    // On an early return ok stays false; when the second text of a pair fails, the first list is
    // left one entry longer than the second.
    if (!readCount("ItemCount", MaxTopicItems, data.ItemCount))
        return result;
    for (int i = 0; i < data.ItemCount; ++i) {
        if (!readText(indexed("FindPhrase", i), data.FindPhrase)
            || !readText(indexed("WordCaption", i), data.WordCaption))
            return result;
    }
    if (!readCount("SentenceCount", MaxTopicSentences, data.SentenceCount))
        return result;
    for (int j = 0; j < data.SentenceCount; ++j) {
        if (!readText(indexed("Statement", j), data.Statement)
            || !readText(indexed("Question", j), data.Question))
            return result;
    }
    result.ok = true;
    return result;
}

TopicReadResult readTopicFileAt(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TopicReadResult result;
        result.error = QStringLiteral("%1 cannot be opened: %2").arg(path, file.errorString());
        return result;
    }
    // One byte beyond the bound is enough to tell a file that is too large.
    const QByteArray bytes = file.read(MaxTopicFileBytes + 1);
    // A read error fails the topic even when some bytes were returned.
    if (file.error() != QFileDevice::NoError) {
        TopicReadResult result;
        result.error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    TopicReadResult result = readTopicFile(bytes);
    if (!result.ok)
        result.error = path + QStringLiteral(", ") + result.error;
    return result;
}

} // namespace zarandel
