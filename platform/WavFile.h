// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound output plays raw PCM, so every recording is read by our own WAV
// reading (rules/Wav.h) first; this is the step from its format to the one
// Qt Multimedia plays.
#include "rules/Wav.h"

#include <QAudioFormat>

namespace zarandel {

// 8-bit samples are unsigned, 16-bit signed, as in every PCM WAV file.
QAudioFormat toAudioFormat(const WavFormat &format);

} // namespace zarandel
