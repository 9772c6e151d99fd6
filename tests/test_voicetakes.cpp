// SPDX-License-Identifier: GPL-3.0-or-later
// A take of a person's voice before it is kept: refused when nothing was
// heard, when too quiet to level without its hiss, or when clipped; else
// trimmed to start just before the speech and levelled to the pack's
// loudness, which is measured from the pack's own files.
#include "core/OwnVoices.h"
#include "rules/VoiceFinish.h"
#include "rules/VoiceTiming.h"
#include "rules/Wav.h"
#include "tests/support/Files.h"

#include <QtTest>

#include <cmath>

using namespace zarandel;

namespace {

// Three syllables of a 180 Hz voice with its overtones, 0.25 s apart, at the
// given peak level, with leadMs of quiet (and a little hiss) before and a
// second after.
VoiceSamples syllables(double peak, int leadMs = 1000, int hiss = 20)
{
    const int lead = leadMs * VoiceRate / 1000, syllable = VoiceRate / 5, gap = VoiceRate / 20;
    VoiceSamples pcm(lead + 3 * (syllable + gap) + VoiceRate, 0);
    for (qsizetype i = 0; i < pcm.size(); ++i)
        pcm[i] = qint16(hiss * ((i * 7919) % 3 - 1));
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < syllable; ++i) {
            const double t = double(i) / VoiceRate, envelope = std::sin(M_PI * i / syllable);
            const double wave = 0.6 * std::sin(2 * M_PI * 180 * t) + 0.3 * std::sin(2 * M_PI * 360 * t)
                                + 0.1 * std::sin(2 * M_PI * 540 * t);
            pcm[lead + s * (syllable + gap) + i] = qint16(std::clamp(peak * envelope * wave / 0.8, -32768.0, 32767.0));
        }
    return pcm;
}

qsizetype firstSound(const VoiceSamples &pcm)
{
    return std::find_if(pcm.cbegin(), pcm.cend(), [](qint16 v) { return std::abs(v) > SpeechQuietLevel; }) - pcm.cbegin();
}

} // namespace

class VoiceTakesTest : public QObject
{
    Q_OBJECT
private slots:
    void takesAreJudgedThenTrimmedAndLevelled_data()
    {
        QTest::addColumn<VoiceSamples>("take");
        QTest::addColumn<int>("fault");
        QTest::newRow("speech at a low level") << syllables(1500) << int(TakeFault::None);
        QTest::newRow("speech near the top") << syllables(30000) << int(TakeFault::None);
        QTest::newRow("speech right at the start") << syllables(8000, 0) << int(TakeFault::None);
        VoiceSamples peak = syllables(8000);
        peak[VoiceRate + 100] = 32767; // one sample at the top: a peak, not a clip
        peak[VoiceRate + 101] = 32767;
        QTest::newRow("a peak touching the top") << peak << int(TakeFault::None);
        QTest::newRow("clipped") << syllables(60000) << int(TakeFault::Clipped);
        QTest::newRow("whispered far away") << syllables(400) << int(TakeFault::TooQuiet);
        QTest::newRow("silence with hiss") << VoiceSamples(3 * VoiceRate, qint16(60)) << int(TakeFault::NothingHeard);
        QTest::newRow("hiss above the quiet level") << syllables(0, 1000, 250) << int(TakeFault::TooQuiet);
        VoiceSamples click(2 * VoiceRate, 0);
        for (int i = 0; i < VoiceRate / 10; ++i)
            click[VoiceRate + i] = qint16(i % 2 ? 9000 : -9000);
        QTest::newRow("a knock of 0.1 s") << click << int(TakeFault::NothingHeard);
    }
    void takesAreJudgedThenTrimmedAndLevelled()
    {
        QFETCH(VoiceSamples, take);
        QFETCH(int, fault);
        QCOMPARE(int(takeFault(take)), fault);
        if (fault != int(TakeFault::None))
            return;
        for (const double target : {-17.0, -23.5}) {
            const VoiceSamples voice = finishVoice(take, divisor::Word, target);
            QVERIFY(firstSound(voice) * 1000 / VoiceRate <= 100);
            QVERIFY2(std::abs(speakingLoudnessDb(voice) - target) <= 1.0,
                     qPrintable(QStringLiteral("%1 dB for %2").arg(speakingLoudnessDb(voice)).arg(target)));
            QVERIFY(*std::max_element(voice.cbegin(), voice.cend()) <= VoicePeakLevel);
        }
    }

    void packLoudnessIsTheMedianOfItsVoices()
    {
        QCOMPARE(typicalLoudnessDb({-20, -100, -18, -30, -19}), -19.5);
        QCOMPARE(typicalLoudnessDb({-21, -18, -30}), -21.0);
        QCOMPARE(typicalLoudnessDb({-100}), VoiceLoudnessDb);
    }

    // Kept, a soft take speaks as loud as the pack's voices around it, the
    // level measured from the pack's files (one of them silent), not assumed.
    void keptTakeSpeaksAtThePacksLoudness()
    {
        QTemporaryDir dir;
        const QString sounds = dir.filePath(QStringLiteral("Sounds"));
        int n = 0;
        for (const double level : {-24.0, -25.0, -26.0, -100.0}) {
            VoiceSamples pcm = syllables(8000, 50, 0);
            if (level > -100)
                levelVoice(pcm, level);
            else
                pcm.fill(0);
            QVERIFY(test::writeFileBytes(sounds + QStringLiteral("/Pets/Pets%1.wav").arg(n++), pcm16MonoWav(VoiceRate, pcm)));
        }
        OwnVoices own(dir.filePath(QStringLiteral("voices")));
        own.setPackFolder(sounds);
        QVERIFY(std::abs(own.packLoudnessDb() + 25.0) < 0.1); // the median of -24, -25, -26: the silent one left out
        QString error;
        QVERIFY2(own.keep({QStringLiteral("Pets/Pets7.wav")}, syllables(1200), &error), qPrintable(error));
        const std::optional<WavSound> kept = readWav(own.folder() + QStringLiteral("/Pets/Pets7.wav"));
        QVERIFY(kept);
        VoiceSamples pcm(kept->pcm.size() / 2);
        std::memcpy(pcm.data(), kept->pcm.constData(), size_t(kept->pcm.size()));
        QVERIFY2(std::abs(speakingLoudnessDb(pcm) + 25.0) <= 1.0, qPrintable(QString::number(speakingLoudnessDb(pcm))));
        // Refused takes say why in words, and keep nothing.
        QVERIFY(!own.keep({QStringLiteral("Pets/Pets8.wav")}, syllables(60000), &error));
        QVERIFY2(error.startsWith(QStringLiteral("Too loud")), qPrintable(error));
        QVERIFY(!own.keep({QStringLiteral("Pets/Pets8.wav")}, syllables(400), &error));
        QVERIFY2(error.startsWith(QStringLiteral("Too quiet")), qPrintable(error));
        QVERIFY(!QFileInfo::exists(own.folder() + QStringLiteral("/Pets/Pets8.wav")));
    }
};

QTEST_MAIN(VoiceTakesTest)
#include "test_voicetakes.moc"
