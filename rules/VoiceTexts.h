// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which words each voice file of a topic says. The content build speaks the
// pack by this list, the vocabulary pages show it, and a recording of one
// text serves every file the list gives that text.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace zarandel {

// What a voice file is to a child, in the order a child hears them most:
// a topic's words and names, its "Encuentra ..." prompts, the program's
// own voices (praise, "¿De nuevo?"), its sentences.
enum class VoiceKind { Word, Prompt, Program, Sentence };

struct VoiceText
{
    QString file; // under Sounds/, with '/' ("Pets/Pets3.wav")
    QString text; // what is said ("un perro")
    VoiceKind kind = VoiceKind::Word;
    QString english = {}; // its meaning, for the teacher; may be empty
    QString picture = {}; // what shows it, under Pictures/ ("Pets/Pets3.bmp"); may be empty
};

// The list of what a set of voice files says, as the content build writes
// it into Data/ ("<Code>.voices.txt" per topic, "general.voices.txt"): one
// line per file, "file|kind|text|english|picture", in UTF-8.
QByteArray formatVoiceScript(const QList<VoiceText> &voices);
// Lines that are not of that form are passed over.
QList<VoiceText> parseVoiceScript(const QByteArray &bytes);
QString voiceScriptName(const QString &topicCode); // "Pets.voices.txt"
inline constexpr char GeneralVoiceScript[] = "general.voices.txt";

// One text a person records for the whole pack: every file that says it.
struct TextToRecord
{
    QString text;
    QStringList files;
    QString english;
    QString picture;
};
// Every text of the voices once, placed where it first comes in the order
// of VoiceKind (each kind in the voices' own order, so topic by topic),
// with every file that says it.
QList<TextToRecord> recordingOrder(const QList<VoiceText> &voices);

// The texts of one topic, as its topic file holds them.
struct TopicTexts
{
    QString code;
    QStringList findPhrases, wordCaptions; // one per item
    QStringList statements, questions;     // one per sentence
};

// A person's find phrase carries the personal "a" ("al bombero",
// "a la enfermera"), which a prompt needs and a plain name does not.
QString withoutPersonalA(const QString &findPhrase);
// What the Quiz and the Puzzle say to ask for something: "Encuentra el perro.",
// and for "yo" "¡Encuéntrame!".
QString spokenPrompt(const QString &what);

// Every voice file the activities play for the topic, with its text, in the
// order: per item its word, Quiz name, Quiz prompt (and in topics that keep
// the article, Puzzle name and prompt); then per sentence its statement and
// question.
QList<VoiceText> topicVoiceTexts(const TopicTexts &topic);

// The files of the list that say text, in the list's order.
QStringList filesSaying(const QList<VoiceText> &voices, const QString &text);

// Every text of the list once, in the order it first comes, with the files
// that say it: what one recording serves.
struct TextFiles
{
    QString text;
    QStringList files;
};
QList<TextFiles> groupByText(const QList<VoiceText> &voices);

// An HTML table of every text once, in the order it first comes, with the
// files it is played from and "yes" where recorded() holds for one of them:
// the teacher's list of what to record, on the vocabulary pages and as the
// program prints it.
QString voicesTableHtml(const QList<VoiceText> &voices, const std::function<bool(const VoiceText &)> &recorded);

} // namespace zarandel
