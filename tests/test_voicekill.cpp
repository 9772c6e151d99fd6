// SPDX-License-Identifier: GPL-3.0-or-later
// Killed at any moment (kill -9) while keeping one text's recording or
// taking an archive, the voices are afterwards all of one take: the next
// start finishes or undoes what was under way. A child process of this
// test does the writing over and over; the test kills it at random moments.
#include "core/OwnVoices.h"
#include "core/VoiceArchive.h"
#include "rules/Wav.h"
#include "tests/support/Files.h"
#include "tests/support/KillRounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>

using namespace zarandel;
using zarandel::test::KillRounds;
using zarandel::test::readFileBytes;

namespace {

// The files one text of the Pets topic is played from.
const QStringList TextFiles{"Pets/Pets3.wav", "Pets/Pets103.wav", "Pets/Pets203.wav", "Pets/Pets303.wav",
                            "Pets/Pets403.wav"};

// Take 0 or 1: two recordings that differ in every file they make.
VoiceSamples take(int which)
{
    const int ms = which == 0 ? 700 : 1100, hz = which == 0 ? 300 : 520;
    VoiceSamples pcm(VoiceRate + qsizetype(ms) * VoiceRate / 1000, 0);
    for (qsizetype i = VoiceRate / 2; i < pcm.size() - VoiceRate / 2; ++i)
        pcm[i] = qint16(4000 * std::sin(2 * M_PI * hz * double(i) / VoiceRate));
    return pcm;
}

// The files of take 0 or 1 as keeping them writes them, from the folder
// the test kept it in once.
QList<QPair<QString, QByteArray>> keptFiles(const QString &testFolder, int which)
{
    QList<QPair<QString, QByteArray>> files;
    for (const QString &file : TextFiles)
        files.append({file, readFileBytes(testFolder + QStringLiteral("/take%1/").arg(which) + file)});
    return files;
}

// What the child does until it is killed, saying "done" after each change.
// Keeping a take first makes its voices from the recording, then writes
// them as one change; only the writing can leave anything half done, so
// the child writes the voices made once, over and over: the kills land in
// changes however slowly the making would run on a busy machine.
int work(const QString &what, const QString &folder, const QString &testFolder)
{
    OwnVoices voices(folder);
    const QList<QPair<QString, QByteArray>> kept[2] = {keptFiles(testFolder, 0), keptFiles(testFolder, 1)};
    for (int n = 0;; ++n) {
        QString error;
        const bool ok = what == QLatin1String("keep")
                            ? voices.store(kept[n % 2], &error)
                            : importVoices(voices, testFolder + QStringLiteral("/%1.zip").arg(n % 2)).ok;
        if (!ok)
            return 2;
        std::fputs("done\n", stdout);
        std::fflush(stdout);
    }
}

} // namespace

class VoiceKillTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // The bytes each file has after take 0 or 1, from a run nobody killed.
    QList<QHash<QString, QByteArray>> m_takes;

    // What a change under way leaves beside the folder: its own folder and
    // lock ("<folder>.new-..."), the ready folder, the lock of the commit.
    static QStringList beside(const QString &folder)
    {
        const QFileInfo info(folder);
        return info.dir().entryList({info.fileName() + ".*"}, QDir::AllEntries | QDir::Hidden);
    }

    // Kills a child doing `what` many times; after each kill a fresh start
    // of the voices must find every file of one take, all of it.
    void killLoop(const QString &what)
    {
        const QString folder = m_dir.filePath(what);
        QDir(folder).removeRecursively();
        KillRounds rounds(QStringLiteral("a change was under way"));
        while (rounds.more()) {
            const int kill = rounds.kills();
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--work", what, folder, m_dir.path()});
            QVERIFY(child.waitForStarted());
            QVERIFY2(child.waitForReadyRead(20000), qPrintable(child.readAllStandardError()));
            // A random moment: a change takes a few milliseconds; after the
            // first thirty, moments spread wider.
            QThread::usleep(QRandomGenerator::global()->bounded(kill < KillRounds::LeastKills ? 8000 : 40000));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            const QStringList left = beside(folder);
            rounds.killed(std::any_of(left.cbegin(), left.cend(), [&](const QString &name) {
                return name.startsWith(what + ".new-") || name == what + ".ready";
            }));

            const OwnVoices next(folder); // as the program's next start
            const QByteArray first = readFileBytes(folder + '/' + TextFiles.first());
            const int which = first == m_takes[0].value(TextFiles.first()) ? 0 : 1;
            for (const QString &file : TextFiles)
                QVERIFY2(readFileBytes(folder + '/' + file) == m_takes[which].value(file),
                         qPrintable(QString("kill %1: %2 is not of take %3").arg(kill).arg(file).arg(which)));
            QVERIFY2(beside(folder).isEmpty(), qPrintable(beside(folder).join(' ')));
        }
        QVERIFY2(rounds.failure().isEmpty(), qPrintable(rounds.failure()));
        qInfo("%d of %d kills came while a change was under way", rounds.underWay(), rounds.kills());
    }

private slots:
    void initTestCase()
    {
        for (int which : {0, 1}) {
            OwnVoices voices(m_dir.filePath(QString("take%1").arg(which)));
            QString error;
            QVERIFY2(voices.keep(TextFiles, take(which), &error), qPrintable(error));
            QHash<QString, QByteArray> bytes;
            for (const QString &file : TextFiles)
                bytes[file] = readFileBytes(voices.folder() + '/' + file);
            m_takes.append(bytes);
            const ArchiveResult saved = exportVoices(voices, m_dir.filePath(QString("%1.zip").arg(which)));
            QVERIFY2(saved.ok, qPrintable(saved.message));
        }
        QVERIFY(m_takes[0].value(TextFiles.first()) != m_takes[1].value(TextFiles.first()));
    }

    void killedWhileKeeping() { killLoop("keep"); }
    void killedWhileImporting() { killLoop("import"); }
};

int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], "--work") == 0)
        return work(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    QCoreApplication app(argc, argv);
    VoiceKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_voicekill.moc"
