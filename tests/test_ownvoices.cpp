// SPDX-License-Identifier: GPL-3.0-or-later
// A voice recorded by the user replaces the pack's voice of the same file:
// it is what plays, and its length times the next step; taking it away
// brings the pack's back. Bad recordings and bad files never replace a voice.
#include "core/Media.h"
#include "core/OwnVoices.h"
#include "core/SharedState.h"
#include "rules/VoiceTiming.h"
#include "rules/Wav.h"
#include "tests/doubles/RecordingSoundOutput.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace zarandel;
using zarandel::test::readFileBytes;
using zarandel::test::writeFileBytes;

namespace {

// A soft tone of ms milliseconds between half a second of quiet on each side.
VoiceSamples toneRecording(int ms)
{
    VoiceSamples pcm(VoiceRate + qsizetype(ms) * VoiceRate / 1000, 0);
    for (qsizetype i = VoiceRate / 2; i < pcm.size() - VoiceRate / 2; ++i)
        pcm[i] = qint16(4000 * std::sin(2 * M_PI * 300 * double(i) / VoiceRate));
    return pcm;
}

} // namespace

class OwnVoicesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SharedState m_state;
    QString m_voices;

private slots:
    void init()
    {
        m_state.setFolders(m_dir.path() + "/program");
        m_voices = m_dir.path() + "/voices";
        QDir(m_voices).removeRecursively();
        // The pack's word "un perro", as its word and as the Quiz's name.
        for (const char *name : {"Pets/Pets3.wav", "Pets/Pets103.wav"})
            QVERIFY(writeFileBytes(m_state.SoundsFolder + name, pcm16MonoWav(VoiceRate, VoiceSamples(VoiceRate / 2, 0))));
    }

    // One recording kept for every file of a text: the word and the Quiz's
    // name play it, and wait for it; going back plays the pack's again.
    void keptRecordingPlaysAndTimes()
    {
        OwnVoices own(m_voices);
        test::RecordingSoundOutput out;
        Media media(m_state, out);
        media.setOwnVoices(&own);
        const int packDelay = media.VoiceDelay("Pets\\Pets3.wav", divisor::SecondCard);

        QString error;
        QVERIFY2(own.keep({"Pets/Pets3.wav", "Pets/Pets103.wav"}, toneRecording(800), &error), qPrintable(error));
        for (const char *name : {"Pets\\Pets3.wav", "Pets\\Pets103.wav"}) {
            media.PlaySound(name);
            QCOMPARE(out.played().back().path, m_voices + "/" + QString(name).replace('\\', '/'));
        }
        // The word's file carries the silence its tightest wait needs.
        const QByteArray word = readFileBytes(m_voices + "/Pets/Pets3.wav");
        const std::optional<WavSound> sound = parseWav(word);
        QVERIFY(sound && sound->format.sampleRate == VoiceRate && sound->format.channels == 1);
        const int delay = media.VoiceDelay("Pets\\Pets3.wav", divisor::SecondCard);
        QCOMPARE(delay, Media::roundedDelay(word.size(), divisor::SecondCard));
        QVERIFY(delay >= speechEndBytes(sound->pcm) * 1000 / VoiceBytesPerSecond + SpeechEndMarginMs);
        QVERIFY(delay != packDelay);

        QVERIFY(own.remove({"Pets/Pets3.wav", "Pets/Pets103.wav"}));
        media.PlaySound("Pets\\Pets3.wav");
        QCOMPARE(out.played().back().path, m_state.SoundsFolder + "Pets/Pets3.wav");
        QCOMPARE(media.VoiceDelay("Pets\\Pets3.wav", divisor::SecondCard), packDelay);
    }

    void badRecordingsAreRefused_data()
    {
        QTest::addColumn<VoiceSamples>("recording");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("silent") << VoiceSamples(VoiceRate * 2, qint16(30)) << QStringList{"Pets/Pets3.wav"};
        QTest::newRow("shorter than 0.2 s") << toneRecording(150) << QStringList{"Pets/Pets3.wav"};
        QTest::newRow("6 s or longer") << toneRecording(6200) << QStringList{"Pets/Pets3.wav"};
        QTest::newRow("a path out of the folder") << toneRecording(800) << QStringList{"../Pets3.wav"};
    }

    void badRecordingsAreRefused()
    {
        QFETCH(VoiceSamples, recording);
        QFETCH(QStringList, files);
        OwnVoices own(m_voices);
        QString error;
        QVERIFY(!own.keep(files, recording, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(m_voices + "/Pets/Pets3.wav"));
        QVERIFY(!QFileInfo::exists(m_dir.path() + "/Pets3.wav"));
    }

    // Damaged or foreign files in the folder are passed over (the pack's
    // voice plays) and listed, so the window can show them.
    void unusableFilesAreIgnoredAndListed()
    {
        QVERIFY(writeFileBytes(m_voices + "/Pets/Pets3.wav", "RIFF, but nothing more"));
        QVERIFY(writeFileBytes(m_voices + "/Pets/Pets103.wav", wavBytes({44100, 2, 16}, QByteArray(44100 * 4, '\1'))));
        QVERIFY(writeFileBytes(m_voices + "/notes.txt", "my list"));
        OwnVoices own(m_voices);
        test::RecordingSoundOutput out;
        Media media(m_state, out);
        media.setOwnVoices(&own);
        media.PlaySound("Pets\\Pets3.wav");
        media.PlaySound("Pets\\Pets103.wav");
        QCOMPARE(out.names(m_state.SoundsFolder), (QStringList{"Pets/Pets3.wav", "Pets/Pets103.wav"}));
        QCOMPARE(own.unusable(), (QStringList{"Pets/Pets103.wav", "Pets/Pets3.wav", "notes.txt"}));
    }

    // A write that fails part way (the disk full) keeps the earlier recording
    // of every file and leaves no half-written file behind.
    void failedWriteKeepsTheEarlierRecording()
    {
        OwnVoices own(m_voices);
        QString error;
        QVERIFY(own.keep({"Pets/Pets3.wav", "Pets/Pets103.wav"}, toneRecording(300), &error));
        const QByteArray before = readFileBytes(m_voices + "/Pets/Pets3.wav");

        // Files may grow no larger than the first recording's: the longer one fails.
        bool kept = true;
        {
            test::FullDisk full(before.size() + 100);
            QVERIFY(full.active());
            kept = own.keep({"Pets/Pets3.wav", "Pets/Pets103.wav"}, toneRecording(2000), &error);
        }
        QVERIFY(!kept);
        QVERIFY(error.contains("could not be saved"));
        QCOMPARE(readFileBytes(m_voices + "/Pets/Pets3.wav"), before);
        QCOMPARE(QDir(m_voices + "/Pets").entryList(QDir::Files), (QStringList{"Pets103.wav", "Pets3.wav"}));
    }

    // What a run killed part way leaves beside the folder, as the next start
    // finds it: a change made ready is finished (its new files in place, the
    // recordings it took away gone), one never made ready is thrown away.
    void changeLeftByAKilledRunIsFinishedOrUndone()
    {
        const QByteArray a = pcm16MonoWav(VoiceRate, toneRecording(300)), b = pcm16MonoWav(VoiceRate, toneRecording(500));
        {
            OwnVoices own(m_voices);
            QVERIFY(own.store({{"Pets/Pets3.wav", a}, {"Pets/Pets4.wav", a}, {"Pets/Pets103.wav", a}}, nullptr));
        }
        // Killed while moving: Pets103 is already in place, Pets3 still waits.
        QVERIFY(writeFileBytes(m_voices + "/Pets/Pets103.wav", b));
        QVERIFY(writeFileBytes(m_voices + ".ready/Pets/Pets3.wav", b));
        QVERIFY(writeFileBytes(m_voices + ".ready/.removed", "Pets/Pets4.wav"));
        QVERIFY(writeFileBytes(m_voices + ".new/Pets/Pets5.wav", b));

        const OwnVoices next(m_voices);
        QCOMPARE(next.usable(), (QStringList{"Pets/Pets103.wav", "Pets/Pets3.wav"}));
        QCOMPARE(readFileBytes(m_voices + "/Pets/Pets3.wav"), b);
        QVERIFY(!QFileInfo::exists(m_voices + ".ready") && !QFileInfo::exists(m_voices + ".new"));
    }

    // Two copies of the program on one folder (two desktops sharing a home
    // folder): a start of the second leaves the first's open change alone
    // and throws away only changes whose copy is gone; while one copy puts
    // its change in place, another's commit is refused, changes nothing,
    // and goes through afterwards, the earlier change finished first.
    void copiesShareTheFolderWithoutLosingAChange()
    {
        const QByteArray a = pcm16MonoWav(VoiceRate, toneRecording(300)), b = pcm16MonoWav(VoiceRate, toneRecording(500)),
                         c = pcm16MonoWav(VoiceRate, toneRecording(700));
        OwnVoices first(m_voices);
        OwnVoices::Change open(first);
        for (const char *name : {"Pets/Pets3.wav", "Pets/Pets4.wav", "gen101.wav"})
            QVERIFY(open.add(name, a, nullptr));
        // A copy killed part way, and a change of an earlier version's.
        QVERIFY(writeFileBytes(m_voices + ".new-1-dead/Pets/Pets5.wav", b));
        QVERIFY(test::writeLockOfEndedProcess(m_voices + ".new-1-dead.lock"));
        QVERIFY(writeFileBytes(m_voices + ".new/Pets/Pets6.wav", b));

        OwnVoices second(m_voices); // another copy starts
        const QDir parent(m_dir.path());
        const QStringList beside = parent.entryList({"voices.*"}, QDir::AllEntries | QDir::Hidden);
        QCOMPARE(beside.size(), 2); // the open change's folder and its lock
        QVERIFY(beside.first().startsWith("voices.new-") && beside.last() == beside.first() + ".lock");
        QVERIFY(open.has("Pets/Pets4.wav"));

        // The other copy is moving its change into place.
        QLockFile othersTurn(m_voices + ".lock");
        QVERIFY(othersTurn.tryLock(0));
        QVERIFY(writeFileBytes(m_voices + ".ready/Pets/Pets3.wav", b));
        QVERIFY(writeFileBytes(m_voices + ".ready/Pets/Pets7.wav", b));
        first.setTurnWait(0);
        QString error;
        QVERIFY(!open.commit(&error));
        QVERIFY2(error.contains("Try again"), qPrintable(error));
        QCOMPARE(first.usable(), QStringList{});
        QCOMPARE(QDir(m_voices + ".ready/Pets").entryList(QDir::Files), (QStringList{"Pets3.wav", "Pets7.wav"}));

        // That copy ends with its change still ready: ours follows it.
        othersTurn.unlock();
        QVERIFY2(open.commit(&error), qPrintable(error));
        QCOMPARE(first.usable(), (QStringList{"Pets/Pets3.wav", "Pets/Pets4.wav", "Pets/Pets7.wav", "gen101.wav"}));
        for (const char *name : {"Pets/Pets3.wav", "Pets/Pets4.wav", "gen101.wav"})
            QCOMPARE(readFileBytes(m_voices + '/' + name), a);
        QCOMPARE(readFileBytes(m_voices + "/Pets/Pets7.wav"), b);

        // A later change of the second copy goes through as well.
        QVERIFY(second.store({{"Pets/Pets4.wav", c}}, &error));
        QCOMPARE(readFileBytes(m_voices + "/Pets/Pets4.wav"), c);
        QCOMPARE(parent.entryList({"voices.*"}, QDir::AllEntries | QDir::Hidden).join(" "), QString());
    }

    // A voice smaller than Qt's write buffer, as an import brings, on a full
    // disk: the bytes never reach it, and the earlier recording stays.
    void smallVoiceOnFullDiskKeepsTheEarlierRecording()
    {
        OwnVoices own(m_voices);
        QString error;
        QVERIFY(own.keep({"Pets/Pets3.wav"}, toneRecording(300), &error));
        const QByteArray before = readFileBytes(m_voices + "/Pets/Pets3.wav");
        VoiceSamples shortTone(VoiceRate / 6);
        for (qsizetype i = 0; i < shortTone.size(); ++i)
            shortTone[i] = qint16(4000 * std::sin(2 * M_PI * 300 * double(i) / VoiceRate));
        const QByteArray small = pcm16MonoWav(VoiceRate, shortTone);
        QVERIFY(small.size() < 16 * 1024);

        bool stored = true;
        {
            test::FullDisk full(0);
            QVERIFY(full.active());
            stored = own.store({{"Pets/Pets3.wav", small}}, &error);
        }
        QVERIFY(!stored);
        QVERIFY2(error.contains("the disk is full"), qPrintable(error));
        QCOMPARE(readFileBytes(m_voices + "/Pets/Pets3.wav"), before);
        QCOMPARE(QDir(m_voices + "/Pets").entryList(QDir::Files), QStringList{"Pets3.wav"});
    }
};

QTEST_MAIN(OwnVoicesTest)
#include "test_ownvoices.moc"
