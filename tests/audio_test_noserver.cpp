// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output on a machine with no sound server at all: it stays
// silent, never crashes or hangs, and says in the log, once for each file,
// that it was not played and why; beyond that, Qt's one warning at most.
#include "platform/SinkSoundOutput.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using zarandel::SinkSoundOutput;

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type >= QtWarningMsg)
        g_warnings << message;
    g_previous(type, context, message);
}

} // namespace

class TestNoSoundServer : public QObject
{
    Q_OBJECT
private slots:
    void silentAndQuiet();
};

void TestNoSoundServer::silentAndQuiet()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A valid sound, so that only the missing server stops it.
    const QString good = dir.filePath("tone.wav");
    {
        QFile f(good);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("52494646" "2c000000" "57415645" "666d7420" "10000000" "0100" "0100"
                                    "22560000" "44ac0000" "0200" "1000" "64617461" "08000000"
                                    "0100ff7f0080fe7f"));
    }

    g_previous = qInstallMessageHandler(collect);
    QElapsedTimer clock;
    clock.start();
    {
        SinkSoundOutput output;
        QVERIFY(output.device().isNull());
        for (int i = 0; i < 5; ++i) {
            output.play(good);
            output.play(dir.filePath("missing.wav"));
        }
        QTest::qWait(100);
    }
    const qint64 ms = clock.elapsed();
    qInstallMessageHandler(g_previous);

    const QStringList tone = g_warnings.filter("tone.wav"), missing = g_warnings.filter("missing.wav");
    QCOMPARE(tone.size(), 1);
    QVERIFY2(tone.first().contains("no sound output"), qPrintable(tone.first()));
    QCOMPARE(missing.size(), 1);
    QVERIFY2(g_warnings.size() - 2 <= 1, qPrintable(g_warnings.join(u'\n')));
    QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
}

int main(int argc, char **argv)
{
    // Before anything touches the media backend: a server address where
    // nothing listens, and no fallback to a user's own server.
    qputenv("PULSE_SERVER", "unix:/nonexistent/zarandel-no-server");
    qputenv("PULSE_RUNTIME_PATH", "/nonexistent/zarandel-no-runtime");
    QCoreApplication app(argc, argv);
    TestNoSoundServer test;
    return QTest::qExec(&test, argc, argv);
}

#include "audio_test_noserver.moc"
