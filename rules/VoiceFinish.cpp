// SPDX-License-Identifier: GPL-3.0-or-later
#include "VoiceFinish.h"

#include "VoiceTiming.h"

#include <cmath>

namespace zarandel {

namespace {

// Above the knee, peaks are bent smoothly towards the peak level and never pass it.
int limited(double v)
{
    constexpr double Knee = VoicePeakLevel / 2.0, Room = VoicePeakLevel - Knee;
    const double a = std::abs(v);
    const double out = a <= Knee ? a : Knee + Room * std::tanh((a - Knee) / Room);
    return int(std::lround(v < 0 ? -out : out));
}

} // namespace

// The limiter takes a little off loud voices, so further passes make up for it.
void levelVoice(VoiceSamples &pcm)
{
    const VoiceSamples original = pcm;
    double gainDb = VoiceLoudnessDb - speakingLoudnessDb(original);
    for (int pass = 0; pass < 3; ++pass) {
        const double gain = std::pow(10.0, gainDb / 20.0);
        for (qsizetype i = 0; i < pcm.size(); ++i)
            pcm[i] = qint16(limited(original.at(i) * gain));
        gainDb += VoiceLoudnessDb - speakingLoudnessDb(pcm);
    }
}

VoiceSamples finishVoice(const VoiceSamples &in, int divisor)
{
    qsizetype first = 0, last = in.size() - 1;
    while (first < in.size() && qAbs(int(in.at(first))) <= SpeechQuietLevel)
        ++first;
    while (last > first && qAbs(int(in.at(last))) <= SpeechQuietLevel)
        --last;
    if (first >= in.size())
        return {};
    VoiceSamples out;
    const qsizetype from = first - VoiceEndMarginSamples, to = last + VoiceEndMarginSamples;
    out.reserve(to - from + 1);
    for (qsizetype i = from; i <= to; ++i)
        out.append(i >= 0 && i < in.size() ? in.at(i) : qint16(0));
    levelVoice(out);
    if (divisor > 0) {
        const qint64 speechEnd = 2 * (last - from + 1);
        while (2 * out.size() < bytesForWholeSpeech(speechEnd, divisor))
            out.append(0);
    }
    return out;
}

} // namespace zarandel
