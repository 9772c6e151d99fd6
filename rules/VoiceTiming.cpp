// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/VoiceTiming.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zarandel {

QString praiseRecording(int d)
{
    return QStringLiteral("gen10%1.wav").arg(d);
}

QString lastPraiseRecording()
{
    return QStringLiteral("gen110.wav");
}

int tightestDivisor(const QString &soundName)
{
    static const QRegularExpression praise(QStringLiteral("^gen10[1-9]\\.wav$"));
    // A topic's voice: "<Code>/<Code><number>.wav" (either separator).
    static const QRegularExpression topicVoice(QStringLiteral("^([A-Za-z0-9]+)[/\\\\]\\1(\\d+)\\.wav$"));
    if (praise.match(soundName).hasMatch())
        return divisor::Praise;
    const QRegularExpressionMatch m = topicVoice.match(soundName);
    if (!m.hasMatch())
        return 0;
    const QString number = m.captured(2);
    if (number.size() == 3) {  // series, then the item's two digits
        switch (number.at(0).unicode()) {
        case '1':
        case '2':
            return divisor::Name;
        case '3':
        case '4':
            return divisor::Prompt;
        default:
            return 0;
        }
    }
    const int n = number.toInt();
    if (n < 20)  // a word: Words, and both cards of a Memory pair
        return std::max({divisor::Word, divisor::FirstCard, divisor::SecondCard});
    if (n < 30)  // a statement: stepped through, and after an answer
        return std::max(divisor::Statement, divisor::AfterAnswer);
    return divisor::Question;
}

qint64 speechEndBytes(const QByteArray &pcm)
{
    for (qsizetype i = pcm.size() / 2 - 1; i >= 0; --i) {
        const auto sample = qint16(quint16(quint8(pcm.at(2 * i))) | quint16(quint8(pcm.at(2 * i + 1))) << 8);
        if (std::abs(int(sample)) > SpeechQuietLevel)
            return 2 * (i + 1);
    }
    return 0;
}

double speakingLoudnessDb(const QList<qint16> &samples)
{
    constexpr qsizetype Window = 441;          // 20 ms
    constexpr double QuietWindowRms = 300.0;  // a pause between words
    double sum = 0;
    qsizetype windows = 0;
    for (qsizetype at = 0; at + Window <= samples.size(); at += Window) {
        double energy = 0;
        for (qsizetype i = at; i < at + Window; ++i)
            energy += double(samples.at(i)) * samples.at(i);
        if (std::sqrt(energy / Window) > QuietWindowRms) {
            sum += energy / Window;
            ++windows;
        }
    }
    return windows ? 10.0 * std::log10(sum / double(windows) / (32768.0 * 32768.0)) : -100.0;
}

qint64 voiceWaitMs(qint64 bytes, int d)
{
    // bytes / d rounded to the nearest whole number, a half to the even one.
    const qint64 q = bytes / d, r = bytes % d;
    return 2 * r > d || (2 * r == d && q % 2 == 1) ? q + 1 : q;
}

qint64 bytesForWholeSpeech(qint64 speechEndBytes, int d)
{
    // The speech ends at speechEndBytes * 1000 / 44100 ms; rounded up so a
    // wait a hair short never passes.
    const qint64 speechEndMs = (speechEndBytes * 1000 + VoiceBytesPerSecond - 1) / VoiceBytesPerSecond;
    qint64 bytes = d * (speechEndMs + SpeechEndMarginMs);
    while (voiceWaitMs(bytes, d) < speechEndMs + SpeechEndMarginMs)
        ++bytes;
    return bytes + (bytes % 2);  // whole 16-bit samples
}

} // namespace zarandel
