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

// Brings the speaking loudness to VoiceLoudnessDb (rules/VoiceTiming.h).
void levelVoice(VoiceSamples &pcm);

// The finished voice, for a file timed with divisor (0: nothing follows
// it on a wait from its length). Empty for a voice with no sound above the
// quiet level.
VoiceSamples finishVoice(const VoiceSamples &in, int divisor);

} // namespace zarandel
