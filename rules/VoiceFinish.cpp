// SPDX-License-Identifier: GPL-3.0-or-later
#include "VoiceFinish.h"

#include "VoiceTiming.h"

#include <algorithm>
#include <cmath>

namespace zarandel {

namespace {

// Above the knee, peaks are bent smoothly towards the peak level and never pass it.
int limited(double v)
{
    // Knee and Room are each half the peak level (14602), so a sample up to the knee passes
    // unchanged and the excess above it is squeezed by tanh, which stays below 1; for a = 29204
    // the output is 14602 + 14602 × tanh(1) ≈ 25723.
    constexpr double Knee = VoicePeakLevel / 2.0, Room = VoicePeakLevel - Knee;
    const double a = std::abs(v);
    const double out = a <= Knee ? a : Knee + Room * std::tanh((a - Knee) / Room);
    return int(std::lround(v < 0 ? -out : out));
}

} // namespace

// The limiter takes a little off loud voices, so further passes make up for it.
void levelVoice(VoiceSamples &pcm, double targetDb)
{
    // Each pass scales the untouched original rather than the last result, so the limiter's
    // bending never compounds; only the gain changes between passes.
    const VoiceSamples original = pcm;
    double gainDb = targetDb - speakingLoudnessDb(original);
    for (int pass = 0; pass < 3; ++pass) {
        const double gain = std::pow(10.0, gainDb / 20.0);
        for (qsizetype i = 0; i < pcm.size(); ++i)
            pcm[i] = qint16(limited(original.at(i) * gain));
        // The shortfall that the limiter caused is added to the gain, so the next pass asks for
        // that much more.
        gainDb += targetDb - speakingLoudnessDb(pcm);
    }
}

void levelVoice(VoiceSamples &pcm)
{
    levelVoice(pcm, VoiceLoudnessDb);
}

VoiceSamples finishVoice(const VoiceSamples &in, int divisor)
{
    return finishVoice(in, divisor, VoiceLoudnessDb);
}

qint64 speechSpanMs(const VoiceSamples &pcm)
{
    const auto loud = [](qint16 v) { return std::abs(int(v)) > SpeechQuietLevel; };
    const auto first = std::find_if(pcm.cbegin(), pcm.cend(), loud);
    if (first == pcm.cend())
        return 0;
    const auto last = std::find_if(pcm.crbegin(), pcm.crend(), loud);
    // crend() - last is one past the last loud sample's index, so the difference counts the
    // samples from the first loud one to the last inclusive; 22050 of them give 1000 ms.
    return qint64(pcm.crend() - last - (first - pcm.cbegin())) * 1000 / VoiceRate;
}

TakeFault takeFault(const VoiceSamples &take)
{
    // Checked first, so a take that is both short and clipped is reported as NothingHeard.
    if (speechSpanMs(take) < ShortestSpeechMs)
        return TakeFault::NothingHeard;
    int run = 0;
    for (const qint16 v : take) {
        // The run restarts at any sample below ClippedLevel, so only three consecutive samples at
        // or beyond it count as clipping.
        run = std::abs(int(v)) >= ClippedLevel ? run + 1 : 0;
        if (run >= ClippedRunSamples)
            return TakeFault::Clipped;
    }
    if (speakingLoudnessDb(take) < QuietestTakeDb)
        return TakeFault::TooQuiet;
    return TakeFault::None;
}

double typicalLoudnessDb(QList<double> loudnesses)
{
    // -100 is speakingLoudnessDb's value for a silent voice; dropping those keeps them from
    // pulling the median down.
    loudnesses.removeIf([](double db) { return db <= -100.0; });
    if (loudnesses.isEmpty())
        return VoiceLoudnessDb;
    std::sort(loudnesses.begin(), loudnesses.end());
    const qsizetype n = loudnesses.size();
    // For an even count the two middle values are averaged: {-20, -18, -16, -15} gives -17.
    return n % 2 ? loudnesses.at(n / 2) : (loudnesses.at(n / 2 - 1) + loudnesses.at(n / 2)) / 2;
}

VoiceSamples finishVoice(const VoiceSamples &in, int divisor, double targetDb)
{
    qsizetype first = 0, last = in.size() - 1;
    while (first < in.size() && qAbs(int(in.at(first))) <= SpeechQuietLevel)
        ++first;
    while (last > first && qAbs(int(in.at(last))) <= SpeechQuietLevel)
        --last;
    // Only a voice with every sample at or below the quiet level leaves first at size().
    if (first >= in.size())
        return {};
    VoiceSamples out;
    // from may fall before the start and to past the end; those positions become zero samples, so
    // each end always keeps 1102 samples.
    const qsizetype from = first - VoiceEndMarginSamples, to = last + VoiceEndMarginSamples;
    out.reserve(to - from + 1);
    for (qsizetype i = from; i <= to; ++i)
        out.append(i >= 0 && i < in.size() ? in.at(i) : qint16(0));
    levelVoice(out, targetDb);
    if (divisor > 0) {
        // The byte offset in out where the input's last loud sample ends, whatever levelling did
        // to its value.
        const qint64 speechEnd = 2 * (last - from + 1);
        // bytesForWholeSpeech returns an even count, so whole zero samples reach it exactly; when
        // the 50 ms margin is already long enough, nothing is added.
        while (2 * out.size() < bytesForWholeSpeech(speechEnd, divisor))
            out.append(0);
    }
    return out;
}

} // namespace zarandel
