// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program times the step after a voice, and what that asks of the
// recordings. The program waits a voice file's length in bytes over a
// divisor (44,100 bytes a second at our voices' rate: divisor 44 is the
// voice's own length, a larger one starts the next step before the file
// ends). A recording is heard whole when its last spoken sound ends a
// little before the earliest such wait after which another sound can come.
#include <QByteArray>
#include <QList>
#include <QString>

namespace zarandel {

namespace divisor {
constexpr int Word = 45;    // Words: a word, then the mouse is back
constexpr int Prompt = 50;  // "Encuentra ...", then the learner may click
constexpr int Praise = 60;  // a praise, then the next prompt
constexpr int Name = 34;    // the name of a wrong picture, then the prompt again
constexpr int FirstCard = 50;   // Memory: the first card's word, then the second may be turned
constexpr int SecondCard = 60;  // Memory: the second card's word, then the pair is judged
constexpr int Statement = 45;   // Sentences: a statement, then the arrows
constexpr int Question = 45;    // Sentences: a question, then the learner may click
constexpr int AfterAnswer = 40; // Sentences: the statement after an answer, then the next question
} // namespace divisor

// Bytes a second of a voice file (22,050 Hz, 16-bit, mono).
constexpr int VoiceBytesPerSecond = 44100;
// A voice's last spoken sound ends at least this long before its earliest wait.
constexpr int SpeechEndMarginMs = 80;

// Samples no louder than this (0.3 % of full scale) are quiet: where a
// voice's speech ends is its last louder sample.
constexpr int SpeechQuietLevel = 98;
// Bytes up to the end of the last sample louder than SpeechQuietLevel, in
// 16-bit little-endian mono PCM; 0 for a silent voice.
qint64 speechEndBytes(const QByteArray &pcm);

// Loudness of a voice while it speaks: the RMS level of its 20 ms stretches
// that are not quiet, in dB below full scale. The pack's voices are levelled
// to VoiceLoudnessDb and kept within VoiceLoudnessToleranceDb of it, so no
// word is much louder or softer than the one before.
constexpr double VoiceLoudnessDb = -17.0;
constexpr double VoiceLoudnessToleranceDb = 1.5;
// Samples of 16-bit mono PCM at 22,050 Hz; -100 for a silent voice.
double speakingLoudnessDb(const QList<qint16> &samples);

// The praise after right answer d (1..9) and after the last one of a game.
QString praiseRecording(int d);                 // "gen10d.wav"
QString lastPraiseRecording();                  // "gen110.wav"

// The largest divisor the program times a voice with where another sound
// may follow, by the voice's name under Sounds/ ("Pets/Pets3.wav",
// "Pets\\Pets3.wav", "gen104.wav"); 0 for voices whose next step waits a
// fixed time (the last praise, "¿De nuevo?" comes 3 s after it) or for the
// learner.
int tightestDivisor(const QString &soundName);

// The wait in milliseconds the program takes from a voice of the given
// length (rounded half to even, as the program does).
qint64 voiceWaitMs(qint64 bytes, int divisor);

// The fewest bytes a voice whose speech ends after speechEndBytes needs so
// that its wait with the divisor comes SpeechEndMarginMs after the speech.
qint64 bytesForWholeSpeech(qint64 speechEndBytes, int divisor);

} // namespace zarandel
