// SPDX-License-Identifier: GPL-3.0-or-later
// The sound effects and the start-up tune, synthesised here sample by sample:
// 22,050 Hz, 16-bit mono PCM, the same bytes on every build.
#include "Fixed.h"
#include "Paint.h"

#include "rules/Wav.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <vector>

namespace pictures {

namespace {

constexpr int Rate = 22050;

struct Track
{
    std::vector<double> s;

    explicit Track(double seconds) : s(size_t(seconds * Rate), 0.0) {}

    void add(size_t i, double v)
    {
        if (i < s.size())
            s[i] += v;
    }
};

double note(const char *name)
{
    // "C5", "F#4", "Bb3": equal temperament from A4 = 440 Hz.
    static const int offsets[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    const int letter = name[0] - 'A';
    int semis = offsets[letter];
    int k = 1;
    if (name[k] == '#') {
        ++semis;
        ++k;
    } else if (name[k] == 'b') {
        --semis;
        ++k;
    }
    const int octave = name[k] - '0';
    const int midi = 12 * (octave + 1) + semis;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A struck bar or bell: a few partials dying away at their own speed.
void bell(Track &t, double start, double freq, double amp, double length, double decay = 4.0, bool bright = true)
{
    const double partials[4][3] = {{1.0, 1.0, 1.0}, {2.0, 0.35, 1.6}, {3.0, 0.16, 2.4}, {4.16, 0.08, 3.2}};
    const size_t i0 = size_t(start * Rate), n = size_t(length * Rate);
    for (size_t i = 0; i < n; ++i) {
        const double time = double(i) / Rate;
        const double attack = std::min(1.0, time / 0.004);
        double v = 0;
        for (int k = 0; k < (bright ? 4 : 2); ++k)
            v += partials[k][1] * std::exp(-time * decay * partials[k][2]) * std::sin(2 * M_PI * freq * partials[k][0] * time);
        const double release = std::min(1.0, double(n - i) / (0.01 * Rate));
        t.add(i0 + i, amp * attack * release * v);
    }
}

// A soft brass-like note: a few odd and even harmonics with a rounded envelope.
void horn(Track &t, double start, double freq, double amp, double length, double glide = 0.0)
{
    const size_t i0 = size_t(start * Rate), n = size_t(length * Rate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double time = double(i) / Rate;
        const double f = freq * (1.0 + glide * time / length);
        phase += 2 * M_PI * f / Rate;
        const double env = std::min(1.0, time / 0.02) * std::min(1.0, (length - time) / 0.06) * (1.0 - 0.25 * time / length);
        const double v = std::sin(phase) + 0.45 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase) + 0.12 * std::sin(4 * phase);
        t.add(i0 + i, amp * env * v);
    }
}

// A castanet click: a short burst of noise.
void click(Track &t, double start, double amp, Rng &rng)
{
    const size_t i0 = size_t(start * Rate), n = size_t(0.035 * Rate);
    double last = 0;
    for (size_t i = 0; i < n; ++i) {
        const double time = double(i) / Rate;
        const double noise = rng.uniform() * 2 - 1;
        const double hp = noise - last; // brighten: keep the fast changes
        last = noise;
        t.add(i0 + i, amp * std::exp(-time * 140) * (0.6 * hp + 0.4 * std::sin(2 * M_PI * 2200 * time)));
    }
}

void writeWav(const Track &t, double peak, const QString &path)
{
    double maxAbs = 1e-9;
    for (double v : t.s)
        maxAbs = std::max(maxAbs, std::abs(v));
    const double gain = peak / maxAbs;
    QList<qint16> samples;
    samples.reserve(qsizetype(t.s.size()));
    const size_t fade = size_t(0.02 * Rate);
    for (size_t i = 0; i < t.s.size(); ++i) {
        double v = t.s[i] * gain;
        if (i + fade > t.s.size())
            v *= double(t.s.size() - i) / fade;
        samples.append(qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
    }
    const QByteArray wav = zarandel::pcm16MonoWav(Rate, samples);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size())
        throw PictureError("cannot write " + path.toStdString());
}

} // namespace

void writeSounds(const QString &soundsDir)
{
    const QDir dir(soundsDir);

    // A pair found, a right press: the classic two-tone door chime.
    {
        Track t(1.4);
        bell(t, 0.00, note("E5"), 1.0, 1.0, 3.0);
        bell(t, 0.32, note("C5"), 1.0, 1.05, 2.6);
        writeWav(t, 0.85, dir.filePath(QStringLiteral("dingdong.wav")));
    }
    // A wrong pair, a wrong press: a gentle "uh-uh", down a step, never harsh.
    {
        Track t(0.62);
        horn(t, 0.00, note("E4"), 1.0, 0.20, -0.03);
        horn(t, 0.27, note("C4"), 1.0, 0.32, -0.06);
        writeWav(t, 0.5, dir.filePath(QStringLiteral("uhu.wav")));
    }
    // A game won: a rising fanfare to a bright held chord and a sparkle.
    {
        Track t(2.2);
        const char *up[] = {"C5", "E5", "G5"};
        for (int k = 0; k < 3; ++k)
            horn(t, k * 0.13, note(up[k]), 0.8, 0.12);
        for (const char *n : {"C5", "E5", "G5", "C6"})
            horn(t, 0.40, note(n), 0.55, 1.1);
        horn(t, 0.40, note("C4"), 0.5, 1.1);
        const char *sparkle[] = {"C6", "E6", "G6", "C7", "G6", "C7"};
        for (int k = 0; k < 6; ++k)
            bell(t, 0.45 + k * 0.09, note(sparkle[k]), 0.35, 0.9, 5.0);
        writeWav(t, 0.85, dir.filePath(QStringLiteral("success.wav")));
    }
    // The pot full and nobody won: a friendly "that's all", soft and short.
    {
        Track t(1.5);
        bell(t, 0.00, note("G4"), 0.8, 0.5, 5.0, false);
        bell(t, 0.18, note("E4"), 0.8, 0.5, 5.0, false);
        for (const char *n : {"C4", "E4", "G4", "C5"})
            bell(t, 0.38, note(n), 0.6, 1.1, 2.6, false);
        writeWav(t, 0.8, dir.filePath(QStringLiteral("complete.wav")));
    }
    // The start-up tune: a bright marimba melody over a bass, with castanets.
    {
        const double beat = 0.16; // one quaver
        struct N
        {
            const char *pitch;
            double at, len; // in quavers
        };
        const N melody[] = {
            {"C5", 0, 1},  {"E5", 1, 1},  {"G5", 2, 1},  {"E5", 3, 1},  {"F5", 4, 1},  {"A5", 5, 1},
            {"C6", 6, 1},  {"A5", 7, 1},  {"G5", 8, 1},  {"E5", 9, 1},  {"C5", 10, 1}, {"E5", 11, 1},
            {"D5", 12, 1}, {"F5", 13, 1}, {"B4", 14, 1}, {"D5", 15, 1}, {"E5", 16, 1}, {"G5", 17, 1},
            {"F5", 18, 1}, {"D5", 19, 1}, {"C5", 20, 2}, {"G4", 22, 1}, {"C5", 23, 3},
        };
        const N bass[] = {{"C3", 0, 2}, {"G3", 2, 2}, {"F3", 4, 2}, {"C3", 6, 2}, {"C3", 8, 2},  {"E3", 10, 2},
                          {"G2", 12, 2}, {"G3", 14, 2}, {"C3", 16, 2}, {"G2", 18, 2}, {"C3", 20, 2}, {"C3", 23, 3}};
        Track t(26 * beat + 0.5);
        for (const N &n : melody)
            bell(t, n.at * beat, note(n.pitch), 0.8, n.len * beat + 0.5, 3.2);
        for (const N &n : melody) // a soft third below on the strong beats
            if (int(n.at) % 2 == 0 && n.at < 20)
                bell(t, n.at * beat, note(n.pitch) * 0.8409, 0.25, beat * 2, 4.0, false);
        for (const N &n : bass)
            horn(t, n.at * beat, note(n.pitch), 0.55, n.len * beat * 0.95);
        Rng rng(7);
        for (int k = 0; k < 22; ++k)
            click(t, k * beat, k % 2 ? 0.16 : 0.3, rng);
        click(t, 23 * beat, 0.35, rng);
        writeWav(t, 0.85, dir.filePath(QStringLiteral("Music.wav")));
    }
}

} // namespace pictures
