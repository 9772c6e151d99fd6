// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The topic sources (content/topics/<Code>.topic, described in FORMAT.md
// there): one UTF-8 file per topic that a teacher edits and the content build
// turns into the topic file, the pictures and the voices. Every tool reads
// them here, so a source one tool takes is a source every tool takes.
//
// Reading is strict: a line that is not a comment, a blank, "title:",
// "item:" or "sentence:" with its parts, or whose texts the topic file could
// not carry, stops the build with the file and line, instead of turning into
// a missing picture or a voice that says the wrong thing.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace zarandel {

struct SourceItem
{
    QString findPhrase;  // with the definite article, asked for in the Puzzle
    QString wordCaption; // with the indefinite article, shown and asked for in the Quiz
    QString picture;     // what the picture tool draws, e.g. "emoji:🐕"
    int line = 0;        // in the source, counting from 1
    QString english;     // the meaning for the teacher's word lists ("a dog"); may be empty
};

struct SourceSentence
{
    QString statement;
    QString question;
    QString picture; // the picture of the statement
    int line = 0;
    QString englishStatement, englishQuestion; // their meanings for the word lists; may be empty
};

struct TopicSource
{
    QString path;  // as given, for messages
    QString code;  // the file name without ".topic": the stem of every file of the topic
    QString title; // empty when the source has no title line
    QList<SourceItem> items;         // numbered 0, 1, ... in the order they stand
    QList<SourceSentence> sentences; // likewise
};

// Parses a source's bytes; path gives the code and is named in messages. On
// a malformed source returns nothing and, when error is given, sets it to
// "path:line: what is wrong".
//
// Beyond the form of the lines: at most MaxTopicItems items and
// MaxTopicSentences sentences, one title, and texts (all but the picture)
// that are not empty, fit Windows-1252, hold no double quotation mark and
// have at most MaxTopicTextLength characters, as the topic file needs them.
std::optional<TopicSource> parseTopicSource(const QByteArray &bytes, const QString &path,
                                            QString *error = nullptr);

// Reads and parses a source file.
std::optional<TopicSource> readTopicSource(const QString &path, QString *error = nullptr);

} // namespace zarandel
