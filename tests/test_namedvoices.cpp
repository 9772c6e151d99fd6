// SPDX-License-Identifier: GPL-3.0-or-later
// Named voices: a name from a file or the options can never reach outside
// the voices' folders; voices are found in the user's folder first, then
// under every system data folder; the voice the options name says the texts
// it has, the pack's voice the rest, and the log says which voice spoke.
#include "app/Startup.h"
#include "core/ExtraOptions.h"
#include "core/Media.h"
#include "core/NamedVoices.h"
#include "core/OwnVoices.h"
#include "rules/VoiceFinish.h"
#include "rules/Wav.h"
#include "tests/support/SoundLog.h"
#include "tests/support/Files.h"
#include "tests/support/Fixture.h"

#include <QtTest>

#include <cmath>

using namespace zarandel;
using zarandel::test::writeFileBytes;

namespace {

// Builds a WAV of ms milliseconds of a 300 Hz sine at VoiceRate, with amplitude 4000, so a take is
// never silent; the three sources use 600, 500 and 400 ms, so each one's file is different.
QByteArray toneWav(int ms)
{
    // The cast comes before the multiply, so ms * VoiceRate is worked out in qsizetype rather than
    // int; at 600 ms this gives 600 * VoiceRate / 1000 samples.
    VoiceSamples pcm(qsizetype(ms) * VoiceRate / 1000, 0);
    for (qsizetype i = 0; i < pcm.size(); ++i)
        pcm[i] = qint16(4000 * std::sin(2 * M_PI * 300 * double(i) / VoiceRate));
    return pcm16MonoWav(VoiceRate, pcm);
}

// XDG_DATA_DIRS for one test, restored after it.
struct DataDirs
{
    // A default member initialiser runs before the constructor body, so the old value is read
    // before qputenv replaces it.
    QByteArray before = qgetenv("XDG_DATA_DIRS");
    explicit DataDirs(const QString &dirs) { qputenv("XDG_DATA_DIRS", dirs.toUtf8()); }
    ~DataDirs() { qputenv("XDG_DATA_DIRS", before); }
};

} // namespace

class NamedVoicesTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a name with whether isVoiceFolderName accepts it. The rows allow lowercase
    // letters and digits with inner hyphens, up to 32 characters, and refuse capitals, accents,
    // dots, separators, a line break and a hyphen at either end.
    void onlyPlainNamesAreVoiceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "maria" << true;
        QTest::newRow("one letter") << "a" << true;
        QTest::newRow("inner hyphen and digit") << "senora-lopez2" << true;
        // 32 characters is the longest name accepted and 33 the shortest refused.
        QTest::newRow("32 characters") << QString(32, QLatin1Char('a')) << true;
        QTest::newRow("33 characters") << QString(33, QLatin1Char('a')) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("up and over") << "../maria" << false;
        QTest::newRow("a slash") << "voices/maria" << false;
        QTest::newRow("absolute") << "/usr" << false;
        QTest::newRow("capital") << "Maria" << false;
        QTest::newRow("accent") << QStringLiteral("mar\u00eda") << false;
        QTest::newRow("dot") << "maria.old" << false;
        QTest::newRow("space") << "maria lopez" << false;
        QTest::newRow("leading hyphen (an option to tools)") << "-maria" << false;
        QTest::newRow("trailing hyphen") << "maria-" << false;
        QTest::newRow("a line break after it") << "maria\n" << false;
    }
    void onlyPlainNamesAreVoiceNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(isVoiceFolderName(name), valid);
        // A name refused is never looked up, whatever lies where it points.
        QTemporaryDir dir;
        // The voices folder has a sibling folder, so a name that climbs out of voices would have
        // something real to land on.
        QDir().mkpath(dir.filePath(QStringLiteral("zarandel/voices")));
        QDir().mkpath(dir.filePath(QStringLiteral("zarandel/secret")));
        // Only this row's temporary folder is a system data folder, and it stays one until dirs
        // goes out of scope.
        const DataDirs dirs(dir.path());
        if (!valid)
            QVERIFY(findVoice(name, {}, dir.filePath(QStringLiteral("user"))).folder.isEmpty());
        if (!name.contains(QLatin1Char('\n'))) // a second line in a credit file is another key
            QCOMPARE(parseVoiceCredit(QStringLiteral("name=%1\nspeaker=A\n").arg(name).toUtf8()).name.isEmpty(), !valid);
    }

    // The user's folder first, then each system folder in XDG_DATA_DIRS'
    // order; a relative entry is passed over; the credit comes with the voice.
    void voicesAreFoundInOrder()
    {
        QTemporaryDir dir;
        const QString user = dir.filePath(QStringLiteral("user")), own = dir.filePath(QStringLiteral("own"));
        const QString first = dir.filePath(QStringLiteral("first")), second = dir.filePath(QStringLiteral("second"));
        QVERIFY(writeVoiceCredit(own, {QStringLiteral("mine"), QStringLiteral("Ana"), QStringLiteral("CC0-1.0"), {}}, nullptr));
        QVERIFY(writeVoiceCredit(second + QStringLiteral("/zarandel/voices/maria"),
                                 {QStringLiteral("maria"), QStringLiteral("Mar\u00eda L\u00f3pez"), QStringLiteral("CC-BY-4.0"), {}},
                                 nullptr));
        // This maria folder has no credit file, yet it wins over the credited one under second
        // because first comes earlier in XDG_DATA_DIRS.
        QDir().mkpath(first + QStringLiteral("/zarandel/voices/maria"));
        QDir().mkpath(user + QStringLiteral("/voices/pedro"));
        QDir().mkpath(second + QStringLiteral("/zarandel/voices/pedro"));
        QDir().mkpath(second + QStringLiteral("/zarandel/voices/Bad.Name"));
        QDir().mkpath(QStringLiteral("zarandel/voices/relative")); // in the test's working folder: never found
        const DataDirs dirs(QStringLiteral("zarandel:%1:%2").arg(first, second));

        QCOMPARE(findVoice(QStringLiteral("maria"), own, user).folder, first + QStringLiteral("/zarandel/voices/maria"));
        QCOMPARE(findVoice(QStringLiteral("pedro"), own, user).folder, user + QStringLiteral("/voices/pedro"));
        QCOMPARE(findVoice(QStringLiteral("mine"), own, user).folder, own);
        QVERIFY(findVoice(QStringLiteral("relative"), own, user).folder.isEmpty());
        QVERIFY(findVoice(QStringLiteral("nobody"), own, user).folder.isEmpty());
        QStringList names;
        for (const VoiceCredit &v : findVoices(own, user))
            names << v.name + QLatin1Char('@') + QDir(dir.path()).relativeFilePath(v.folder);
        // The list runs own, then user, then system, and each name appears once. The pedro and
        // maria folders under second are hidden by the earlier ones.
        QCOMPARE(names, (QStringList{"mine@own", "pedro@user/voices/pedro", "maria@first/zarandel/voices/maria"}));
        // The credit is read straight from second's folder, since the lookup returns first's
        // folder, which has no credit.
        const VoiceCredit maria = readVoiceCredit(second + QStringLiteral("/zarandel/voices/maria"));
        QCOMPARE(maria.speaker, QStringLiteral("Mar\u00eda L\u00f3pez"));
        QCOMPARE(maria.licence, QStringLiteral("CC-BY-4.0"));
        // Deletes the folder made in the working directory, so later runs start without it.
        QDir(QStringLiteral("zarandel")).removeRecursively();
    }

    // voice=NAME in the options: a half-recorded voice says its own takes
    // and the pack's voice the rest; each play's log line names the voice.
    void chosenVoiceSpeaksWhatItHasAndThePackTheRest_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("heardFrom"); // "voice", "own" or "pack" for Pets3; Pets4 is always the pack's
        QTest::addColumn<QString>("logged");
        QTest::newRow("an installed voice") << "maria" << "voice" << "found, voice maria";
        QTest::newRow("no option: the teacher's own") << "" << "own" << "found, own voice";
        // "pack" passes over the own voice as well, so every text comes from the pack.
        QTest::newRow("the pack's only") << "pack" << "pack" << "found";
        // A name with no installed voice falls back to the teacher's own voice, not to the pack.
        QTest::newRow("a voice not installed") << "nadie" << "own" << "found, own voice";
        // A name that tries to climb out of the voices folders is refused and treated like no
        // name, even though it points at the own folder.
        QTest::newRow("a name reaching out") << "../../own" << "own" << "found, own voice";
    }
    void chosenVoiceSpeaksWhatItHasAndThePackTheRest()
    {
        QFETCH(QString, option);
        QFETCH(QString, heardFrom);
        QFETCH(QString, logged);
        test::Fixture f;
        const QString root = f.dir.path() + QStringLiteral("/usr/share");
        const QString voice = root + QStringLiteral("/zarandel/voices/maria");
        // maria has recorded only Pets3, so Pets4 comes from the pack in every row.
        QVERIFY(writeFileBytes(voice + QStringLiteral("/Pets/Pets3.wav"), toneWav(600)));
        QVERIFY(writeVoiceCredit(voice, {QStringLiteral("maria"), QStringLiteral("M"), QStringLiteral("CC0-1.0"), {}}, nullptr));
        const QString ownFolder = f.dir.path() + QStringLiteral("/own");
        QVERIFY(writeFileBytes(ownFolder + QStringLiteral("/Pets/Pets3.wav"), toneWav(500)));
        for (const char *pack : {"Sounds/Pets/Pets3.wav", "Sounds/Pets/Pets4.wav"})
            f.addFile(QString::fromLatin1(pack), toneWav(400));
        if (!option.isEmpty())
            QVERIFY(writeFileBytes(ExtraOptions::pathBeside(f.settingsPath()), "voice=" + option.toUtf8() + "\n"));
        const DataDirs dirs(root);

        OwnVoices own(ownFolder);
        Startup startup(f.clock, f.sound, f.random, f.appFolder(), f.settingsPath());
        // The own voices are handed to Startup before start(), which is when the voice option is
        // read.
        startup.setOwnVoices(&own);
        startup.start();
        const QStringList heard =
            test::soundLogOf(startup.media(), {QStringLiteral("Pets\\Pets3.wav"), QStringLiteral("Pets\\Pets4.wav")});

        // The expected path is chosen by heardFrom. For example, "own" expects ownFolder +
        // "/Pets/Pets3.wav", and "pack" expects the pack file under the app folder.
        const QString expected = heardFrom == QLatin1String("voice") ? voice + QStringLiteral("/Pets/Pets3.wav")
                                 : heardFrom == QLatin1String("own") ? ownFolder + QStringLiteral("/Pets/Pets3.wav")
                                                                     : f.appFolder() + QStringLiteral("Sounds/Pets/Pets3.wav");
        // The test relies on Pets3 being the first play and Pets4 the second, in the order given
        // to soundLogOf.
        QCOMPARE(f.sound.played().at(0).path, expected);
        QCOMPARE(f.sound.played().at(1).path, f.appFolder() + QStringLiteral("Sounds/Pets/Pets4.wav"));
        // The log line ends with "found", followed by which voice spoke; the pack's voice adds
        // nothing after it.
        QVERIFY2(heard.contains(QStringLiteral("zarandel.sound: play Pets\\Pets3.wav ") + logged), qPrintable(heard.join('\n')));
        QVERIFY2(heard.contains(QStringLiteral("zarandel.sound: play Pets\\Pets4.wav found")), qPrintable(heard.join('\n')));
    }
};

QTEST_MAIN(NamedVoicesTest)
#include "test_namedvoices.moc"
