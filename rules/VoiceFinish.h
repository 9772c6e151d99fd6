// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every voice is finished before the program plays it, synthesised or
// recorded by a person: its quiet ends cut down to 50 ms (a voice must not
// start late), levelled to one speaking loudness with its peaks softly
// limited below -1 dB, and a trailing silence of 50 ms or, when the program
// times its next step from the file's length, as much as makes that step
// come after the last spoken sound, as a speaker's pause would.
#include <QList>

namespace zarandel {

// 16-bit mono samples at VoiceRate.
using VoiceSamples = QList<qint16>;
constexpr int VoiceRate = 22050;
constexpr int VoiceEndMarginSamples = VoiceRate / 20; // 50 ms kept at each end
constexpr int VoicePeakLevel = 29204;                  // -1 dBFS

// Brings the speaking loudness to targetDb (by default the pack's own
// level, VoiceLoudnessDb in rules/VoiceTiming.h).
void levelVoice(VoiceSamples &pcm, double targetDb);
void levelVoice(VoiceSamples &pcm);

// The finished voice, for a file timed with divisor (0: nothing follows
// it on a wait from its length), levelled to targetDb. Empty for a voice
// with no sound above the quiet level.
VoiceSamples finishVoice(const VoiceSamples &in, int divisor, double targetDb);
VoiceSamples finishVoice(const VoiceSamples &in, int divisor);

// Why a take of a person's voice cannot become a voice, before it is
// finished: what levelling cannot mend.
enum class TakeFault {
    None,
    NothingHeard, // under ShortestSpeechMs of sound above the quiet level
    TooQuiet,     // speaking below QuietestTakeDb: levelled, its hiss would be heard
    Clipped,      // the microphone's top reached: the loud sounds are cut flat
};
constexpr int ShortestSpeechMs = 200;
constexpr double QuietestTakeDb = -40.0;
// A run of this many samples at ClippedLevel or beyond is a flattened peak:
// a voice's own peaks pass through the top in one or two samples.
constexpr int ClippedLevel = 32512;
constexpr int ClippedRunSamples = 3;
TakeFault takeFault(const VoiceSamples &take);

// Milliseconds from the first to the last sample above the quiet level.
qint64 speechSpanMs(const VoiceSamples &pcm);

// The loudness a set of voices speaks at: the median of their speaking
// loudness (rules/VoiceTiming.h), silent ones left out; VoiceLoudnessDb
// when none speaks.
double typicalLoudnessDb(QList<double> loudnesses);

} // namespace zarandel
