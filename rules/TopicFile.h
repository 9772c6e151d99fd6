// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The topic file: a topic's vocabulary as delimited fields in Windows-1252
// text. Reading it is a pure function of its bytes, so the program, the
// content checks and the tests all read it the same way.
//
// Fields, in order: ItemCount; per item FindPhrase, WordCaption;
// SentenceCount; per sentence Statement, Question. Whatever follows the last
// field is not read.
//
// How a field is read:
// - it ends at a comma or at a line end (CR, LF or CRLF); blanks (space, tab)
//   before it are skipped, so an empty line is an empty field;
// - a number field also ends at a blank, and the next field then starts at
//   the next non-blank; a number is an optional sign and decimal digits,
//   anything else reads as 0;
// - a text in double quotation marks runs to the next quotation mark and may
//   hold commas; anything between the closing mark and the next comma or line
//   end is dropped;
// - an unquoted text runs to the next comma or line end; blanks at its end
//   are removed (a trailing blank is invisible in the file and would only
//   push the caption off-centre).
//
// Failures (the topic is then not loaded): the end of the file before every
// announced field has been read; ItemCount above MaxTopicItems or
// SentenceCount above MaxTopicSentences;
// a negative count; a text of more than MaxTopicTextLength characters; a
// file of more than MaxTopicFileBytes bytes; a control character other than
// tab, CR and LF inside the fields read (a binary file, not a text).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zarandel {

// A topic has at most 12 items (the largest picture grid) and 9 sentence
// pairs (the largest question page).
constexpr int MaxTopicItems = 12;
constexpr int MaxTopicSentences = 9;
// A real topic file is well under 4 KiB; anything this large is not one, and
// the bound keeps reading a wrong file cheap.
constexpr qsizetype MaxTopicFileBytes = 64 * 1024;
// A caption or a sentence is shown on one page in a 12-point font: about 80
// characters fill its width, so 200 is two and a half lines of the page. The
// longest real text is well under 100 characters.
constexpr int MaxTopicTextLength = 200;

struct TopicData
{
    int ItemCount = 0;
    QStringList FindPhrase, WordCaption;  // ItemCount entries when read whole
    int SentenceCount = 0;
    QStringList Statement, Question;      // SentenceCount entries when read whole
};

struct TopicReadResult
{
    bool ok = false;
    // For the log and the content checks, e.g. "line 4: the file ends before
    // WordCaption(2)". Empty when ok.
    QString error;
    // When ok, the whole topic. Otherwise what was read before the failure:
    // the lists hold only the texts read whole, and a count that was read is
    // kept only when it lies within its limits (0 otherwise), so the partial
    // data never sends a caller past the end of its 12 or 9 entries.
    TopicData data;
};

TopicReadResult readTopicFile(const QByteArray &bytes);

// Opens and reads a topic file, reading no more than needed to tell that it
// is too large. A file that cannot be opened is a failure like any other.
TopicReadResult readTopicFileAt(const QString &path);

} // namespace zarandel
