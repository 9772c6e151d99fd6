// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Tones.h"

#include <QStringList>
#include <QtEndian>
#include <cmath>

namespace zarandel::test {

QByteArray rampTone(double hz, int ms, int rate, int channels)
{
    const int n = rate * ms / 1000;
    QByteArray pcm(qsizetype(n) * channels * 2, 0);
    for (int i = 0; i < n; ++i) {
        const double amplitude = RampFrom + (RampTo - RampFrom) * (i + 1) / n;
        const auto sample = qint16(std::lround(amplitude * std::sin(2 * M_PI * hz * i / rate)));
        for (int c = 0; c < channels; ++c)
            qToLittleEndian<qint16>(sample, pcm.data() + 2 * (qsizetype(i) * channels + c));
    }
    return pcm;
}

QList<ToneRun> tonesIn(const QByteArray &recording)
{
    const auto *s = reinterpret_cast<const qint16 *>(recording.constData());
    const qsizetype n = recording.size() / 2;
    QList<ToneRun> runs;
    ToneRun run;
    qsizetype runStart = 0, runEnd = 0;
    auto close = [&] {
        run.ms = (runEnd - runStart) * 1000.0 / MonitorRate;
        if (run.hz && run.ms >= 10)
            runs.append(run);
        run = ToneRun();
    };
    qsizetype last = -1;
    for (qsizetype i = 1; i < n; ++i) {
        if ((s[i - 1] < 0) == (s[i] < 0))
            continue;
        if (last >= 0) {
            int peak = 0;
            for (qsizetype k = last; k < i; ++k)
                peak = std::max(peak, std::abs(int(s[k])));
            const qsizetype len = i - last;
            const int kind = peak < 3000 ? 0 : (len >= 45 && len <= 55) ? 440 : (len >= 19 && len <= 25) ? 1000 : 0;
            if (kind != run.hz) {
                close();
                run.hz = kind;
                run.firstPeak = peak;
                runStart = last;
            }
            run.lastPeak = peak;
            runEnd = i;
        }
        last = i;
    }
    close();
    return runs;
}

double msInto(int peak, int toneMs)
{
    return (peak - RampFrom) / (RampTo - RampFrom) * toneMs;
}

QString describe(const QList<ToneRun> &runs)
{
    QStringList parts;
    for (const ToneRun &r : runs)
        parts << QStringLiteral("%1 Hz for %2 ms (strength %3 to %4)")
                     .arg(r.hz)
                     .arg(r.ms, 0, 'f', 1)
                     .arg(r.firstPeak)
                     .arg(r.lastPeak);
    return parts.isEmpty() ? QStringLiteral("silence") : parts.join(QStringLiteral(", "));
}

} // namespace zarandel::test
