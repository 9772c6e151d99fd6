// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WavFile.h"

namespace zarandel {

QAudioFormat toAudioFormat(const WavFormat &format)
{
    QAudioFormat audio;
    audio.setSampleRate(format.sampleRate);
    audio.setChannelCount(format.channels);
    switch (format.bitsPerSample) {
    case 8:
        audio.setSampleFormat(QAudioFormat::UInt8);
        break;
    case 16:
        audio.setSampleFormat(QAudioFormat::Int16);
        break;
    default:
        break; // left unknown: not a format we read
    }
    return audio;
}

} // namespace zarandel
