// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a topic's files are named, and which topics drop the article. The
// program, the content tools and the tests all build names here, so a
// recording made by the content build is the one the program plays.
//
// Names are written as the program builds them, with a backslash between
// folder and file ("Pets\Pets3.wav"); hostPath() maps them to the host's
// separator.
#include <QChar>
#include <QString>

namespace zarandel {

// Topics whose words carry no article (numbers, times, days, months, sports,
// school subjects, family): their find phrase and caption say the same thing,
// so the Puzzle uses the Quiz's recordings (series 3 and 1) instead of
// series 4 and 2.
bool isArticleFreeTopic(const QString &topicCode);

// The recording series of a topic's items.
namespace series {
constexpr QChar QuizName = u'1';     // the item's name, as the Quiz says it after a wrong answer
constexpr QChar PuzzleName = u'2';   // the name with its article, for the Puzzle
constexpr QChar QuizPrompt = u'3';   // "Encuentra ..." with the caption's words
constexpr QChar PuzzlePrompt = u'4'; // "Encuentra ..." with the find phrase
} // namespace series

// The Puzzle's series for a topic: its own (4 and 2), or the Quiz's (3 and 1)
// for an article-free topic.
QChar puzzlePromptSeries(const QString &topicCode);
QChar puzzleNameSeries(const QString &topicCode);

// Code\Code + item + ".wav": the word of an item, as Words says it.
QString wordRecording(const QString &topicCode, int item);
// Code\Code + series + item in two digits + ".wav" ("Pets\Pets304.wav").
QString itemRecording(const QString &topicCode, QChar series, int item);
// Code\Code + "2" + j + ".wav" and Code\Code + "3" + j + ".wav": the
// statement and the question of sentence j (one digit, no leading zero).
QString statementRecording(const QString &topicCode, int sentence);
QString questionRecording(const QString &topicCode, int sentence);

// Backslashes to the host's separator.
QString hostPath(const QString &name);

// Names relative to the data, picture and sound folders, written with '/'.
QString topicFileName(const QString &topicCode);                // "Pets.txt"
QString itemPictureName(const QString &topicCode, int item);    // "Pets/Pets3.bmp"
QString memoryPictureName(const QString &topicCode, int item);  // "Pets/Pets3a.bmp", the Memory card face
QString sentencePictureName(const QString &topicCode, int j);   // "Pets/Pets21.bmp"
QString menuPictureName(const QString &topicCode);              // "Menu/Pets.bmp"

// Words lays its caption over the top of the item picture it names (about
// 20 px of it), so an item picture keeps this strip plain background.
inline constexpr int ItemPictureCaptionRoomPx = 24;
QString wordSoundName(const QString &topicCode, int item);      // "Pets/Pets3.wav", wordRecording on the host
QString spokenTitleName(int topicRow);                          // "Menu/Title7.wav"
// A picture is asked for by its .bmp name and, when that is not there, read
// from the same name ending in .jpg, which is what the content pack ships.
QString jpgPictureName(const QString &bmpName);                 // "Pets/Pets3.jpg"

} // namespace zarandel
