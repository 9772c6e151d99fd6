// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test tones for the real-sound tests, and how to find them again in what
// the server's monitor recorded.
//
// A tone's strength rises evenly from its first sample to its last, so the
// strength at any point of a recording tells how far into the tone that
// point is: a missing end (or start) shows, not just a short tone.
#include <QByteArray>
#include <QList>
#include <QString>

namespace zarandel::test {

// Monitor recordings are taken at the server's own rate, mono, so no
// resampling blurs the edges.
constexpr int MonitorRate = 44100;
constexpr double RampFrom = 6000, RampTo = 30000;

// 16-bit PCM of a rising tone, the same samples on every channel.
QByteArray rampTone(double hz, int ms, int rate, int channels);

// One stretch of a single tone in a recording.
struct ToneRun
{
    int hz = 0;
    double ms = 0;
    int firstPeak = 0;  // strongest sample of its first half wave
    int lastPeak = 0;   // and of its last
};

// Splits a mono 16-bit recording at MonitorRate into stretches of 440 Hz
// and 1000 Hz by the length of each half wave between zero crossings.
// Quiet half waves and ones of any other length end a stretch; a stretch
// shorter than 10 ms (the crossing from one tone to the next) is dropped.
QList<ToneRun> tonesIn(const QByteArray &recording);

// How far into a tone of the given length a recorded strength lies.
double msInto(int peak, int toneMs);

QString describe(const QList<ToneRun> &runs);

} // namespace zarandel::test
