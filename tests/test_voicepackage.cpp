// SPDX-License-Identifier: GPL-3.0-or-later
// A school's voice package, made and checked once: a teacher's recordings
// saved as a zip, made into zarandel-voice-NAME by scripts/voice-package.sh
// (lintian clean, or the script fails), then unpacked into a root named in
// XDG_DATA_DIRS as a system would install it: with voice=NAME the program
// plays its recordings, the pack's voice for the rest, and says so.
#include "app/Startup.h"
#include "core/ExtraOptions.h"
#include "core/Media.h"
#include "core/NamedVoices.h"
#include "core/OwnVoices.h"
#include "core/VoiceArchive.h"
#include "rules/Wav.h"
#include "tests/support/SoundLog.h"
#include "tests/support/Files.h"
#include "tests/support/Fixture.h"
#include "tests/support/SoundServer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>
#include <optional>

using namespace zarandel;

namespace {

// Builds a take of half a second of silence, then ms milliseconds of a 300 Hz tone at amplitude
// 4000, then half a second of silence. For ms = 700 the buffer holds VoiceRate + 0.7·VoiceRate
// samples, and the tone runs from index VoiceRate/2 to size − VoiceRate/2.
VoiceSamples spoken(int ms)
{
    VoiceSamples pcm(VoiceRate + qsizetype(ms) * VoiceRate / 1000, 0);
    for (qsizetype i = VoiceRate / 2; i < pcm.size() - VoiceRate / 2; ++i)
        pcm[i] = qint16(4000 * std::sin(2 * M_PI * 300 * double(i) / VoiceRate));
    return pcm;
}

// Runs a program to its end; its output, or nothing when it failed.
std::optional<QByteArray> run(const QString &program, const QStringList &args, const QString &folder, int limitMs = 240000)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    // Merged channels let one readAll carry the script's errors into the warning, and its last
    // printed line back to the caller.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // A timeout, a crash and a non-zero exit code all count as failure alike, so callers only test
    // whether a value came back.
    if (!p.waitForFinished(limitMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << args.join(' ') << "failed:" << p.readAll();
        return std::nullopt;
    }
    return p.readAll();
}

} // namespace

class VoicePackageTest : public QObject
{
    Q_OBJECT
private slots:
    void packagedVoiceIsWhatTheProgramPlays()
    {
        // All three tools are needed to build, lint and inspect the package; if one is missing,
        // the test ends through SKIP_OR_FAIL_ON_CI.
        for (const char *tool : {"dpkg-deb", "lintian", "python3"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                SKIP_OR_FAIL_ON_CI("dpkg-deb, lintian or python3 is missing (scripts/setup-debian.sh test installs them)");
        test::Fixture f;
        const QString work = f.dir.path();

        // Recorded and saved on the teacher's computer.
        {
            OwnVoices own(work + QStringLiteral("/teacher"));
            QString error;
            // One 700 ms take is kept for two texts, so the exported zip holds two recordings.
            QVERIFY2(own.keep({QStringLiteral("Pets/Pets3.wav"), QStringLiteral("Pets/Pets103.wav")}, spoken(700), &error),
                     qPrintable(error));
            QVERIFY(writeVoiceCredit(own.folder(), {QStringLiteral("maria"), QStringLiteral("Mar\u00eda L\u00f3pez"),
                                                    QStringLiteral("CC-BY-4.0"), {}},
                                     nullptr));
            const ArchiveResult saved = exportVoices(own, work + QStringLiteral("/voices.zip"));
            QVERIFY2(saved.ok, qPrintable(saved.message));
        }
        // value_or turns a failed run into a message, which the QVERIFY2 below prints as its
        // reason.
        const QByteArray made = run(QStringLiteral("bash"),
                                    {test::sourcePath(QStringLiteral("scripts/voice-package.sh")), work + QStringLiteral("/voices.zip"),
                                     QStringLiteral("maria")},
                                    work)
                                    .value_or("the package was not made");
        // The last line of the script's output is taken as the path of the .deb; trimming first
        // keeps a trailing newline from making that last line empty.
        const QString deb = QString::fromUtf8(made).trimmed().section(QLatin1Char('\n'), -1);
        QVERIFY2(deb.endsWith(QStringLiteral("_all.deb")) && QFileInfo(deb).isFile(), made.constData());
        // dpkg-deb -f prints each named control field as "Field: value" on its own line, in the
        // order asked.
        QCOMPARE(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Package"), QStringLiteral("Architecture"),
                                                  QStringLiteral("Depends")},
                     work)
                     .value_or(QByteArray()),
                 QByteArray("Package: zarandel-voice-maria\nArchitecture: all\nDepends: zarandel\n"));
        const QString root = work + QStringLiteral("/root");
        // -x unpacks the files under root without installing anything, so root stands for a
        // system's file tree.
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root}, work));
        const QString copyright = QString::fromUtf8(test::readFileBytes(root + QStringLiteral("/usr/share/doc/zarandel-voice-maria/copyright")));
        QVERIFY2(copyright.contains(QStringLiteral("Mar\u00eda L\u00f3pez")) && copyright.contains(QStringLiteral("License: CC-BY-4.0")),
                 qPrintable(copyright));

        // Installed on another computer: voice=maria.
        for (const char *pack : {"Sounds/Pets/Pets3.wav", "Sounds/Pets/Pets4.wav"})
            f.addFile(QString::fromLatin1(pack), pcm16MonoWav(VoiceRate, spoken(300)));
        QVERIFY(test::writeFileBytes(ExtraOptions::pathBeside(f.settingsPath()), "voice=maria\n"));
        // The old value is kept so it can be restored once startup has found the voices; meanwhile
        // only the unpacked usr/share is named.
        const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", (root + QStringLiteral("/usr/share")).toUtf8());
        // An empty own-voices folder, so no own recording can stand in front of the package's
        // voice.
        OwnVoices own(work + QStringLiteral("/nobody"));
        Startup startup(f.clock, f.sound, f.random, f.appFolder(), f.settingsPath());
        startup.setOwnVoices(&own);
        startup.start();
        const QStringList heard =
            test::soundLogOf(startup.media(), {QStringLiteral("Pets\\Pets3.wav"), QStringLiteral("Pets\\Pets4.wav")});
        qputenv("XDG_DATA_DIRS", dataDirs);

        // Only read: nothing is made in or beside a system's voice folder.
        QCOMPARE(QDir(root + QStringLiteral("/usr/share/zarandel/voices")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"maria"});
        QCOMPARE(f.sound.played().at(0).path, root + QStringLiteral("/usr/share/zarandel/voices/maria/Pets/Pets3.wav"));
        QCOMPARE(f.sound.played().at(1).path, f.appFolder() + QStringLiteral("Sounds/Pets/Pets4.wav"));
        // Only the file supplied by the voice names it in the log line; the pack's file is logged
        // without a voice.
        QVERIFY2(heard.contains(QStringLiteral("zarandel.sound: play Pets\\Pets3.wav found, voice maria")), qPrintable(heard.join('\n')));
        QVERIFY2(heard.contains(QStringLiteral("zarandel.sound: play Pets\\Pets4.wav found")), qPrintable(heard.join('\n')));
    }
};

QTEST_MAIN(VoicePackageTest)
#include "test_voicepackage.moc"
