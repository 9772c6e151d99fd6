// SPDX-License-Identifier: GPL-3.0-or-later
// One copy per user and desktop: a later start finds the open copy, asks it
// to come to the front and ends; a copy killed with its lock held leaves
// it to the next start. The other copy is a child process of this test,
// as a second start of the program is.
#include "platform/OneCopy.h"
#include "tests/support/Files.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

using namespace zarandel;

namespace {

// A copy in a child process: says how its start went, then, when it runs,
// each time it is asked to come forward, until it is killed.
int runCopy(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    OneCopy copy(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const auto say = [](const char *line) {
        std::fputs(line, stdout);
        std::fflush(stdout);
    };
    QObject::connect(&copy, &OneCopy::comeForward, &app, [&] { say("forward\n"); });
    switch (copy.start(5000)) {
    case OneCopy::Start::First:
        say("first\n");
        return app.exec();
    case OneCopy::Start::HandedOver:
        say("handed over\n");
        return 0;
    case OneCopy::Start::NoAnswer:
        say("no answer\n");
        return 1;
    }
    return 2;
}

class Copy
{
public:
    Copy(const QString &data, const QString &runtime)
    {
        m_process.start(QCoreApplication::applicationFilePath(), {"--copy", data, runtime});
    }
    ~Copy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // The next line it says, or empty when none comes in time.
    QByteArray nextLine()
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(10000))
                return {};
        return m_process.readLine().trimmed();
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace

class OneCopyTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString data() const { return m_dir.filePath("home/.local/share/zarandel"); }
    QString runtime() const { return m_dir.filePath("runtime"); }

private slots:
    void init()
    {
        QDir(runtime()).removeRecursively();
    }

    // The open copy comes forward, showing the dialog it waits on.
    void laterStartBringsTheOpenCopyForward()
    {
        OneCopy first(data(), runtime());
        QCOMPARE(first.start(), OneCopy::Start::First);
        QMainWindow main;
        main.show();
        QDialog dialog(&main);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.show();
        QWidget other;  // what the teacher turned to meanwhile
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        QObject::connect(&first, &OneCopy::comeForward, &main, [&main] { OneCopy::bringToFront(&main); });
        QSignalSpy asked(&first, &OneCopy::comeForward);

        Copy second(data(), runtime());
        QVERIFY(asked.wait(10000));
        QCOMPARE(second.nextLine(), QByteArray("handed over"));
        QVERIFY(second.process().waitForFinished(10000));
        QCOMPARE(second.process().exitCode(), 0);
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        QCOMPARE(asked.size(), 1);
    }

    // Started in this process while a child holds the lock: handed over,
    // and the child hears it; with another data folder, a copy of its own.
    void copiesMeetOnlyWithTheSameDataFolder()
    {
        Copy first(data(), runtime());
        QCOMPARE(first.nextLine(), QByteArray("first"));
        {
            OneCopy second(data(), runtime());
            QCOMPARE(second.start(), OneCopy::Start::HandedOver);
            QCOMPARE(first.nextLine(), QByteArray("forward"));
        }
        OneCopy elsewhere(m_dir.filePath("other/.local/share/zarandel"), runtime());
        QCOMPARE(elsewhere.start(), OneCopy::Start::First);
        QVERIFY(elsewhere.name() != OneCopy(data(), runtime()).name());
    }

    // A lock whose process is gone is taken over, and the new holder
    // listens where the gone one did.
    void lockOfAGoneCopyIsTakenOver_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("copy killed while open") << "killed";
        QTest::newRow("lock naming a process that ended") << "ended";
        QTest::newRow("copy killed as it made the lock") << "empty";
        // In a sandbox every start may have the same process number.
        QTest::newRow("lock naming this process") << "this";
    }
    void lockOfAGoneCopyIsTakenOver()
    {
        QFETCH(QString, left);
        const OneCopy probe(data(), runtime());
        if (left == "killed") {
            Copy gone(data(), runtime());
            QCOMPARE(gone.nextLine(), QByteArray("first"));
            ::kill(pid_t(gone.process().processId()), SIGKILL);
            QVERIFY(gone.process().waitForFinished());
            QVERIFY(QFileInfo::exists(probe.lockPath()) && QFileInfo::exists(probe.socketPath()));
        } else if (left == "ended") {
            QVERIFY(test::writeLockOfEndedProcess(probe.lockPath()));
        } else if (left == "this") {
            QVERIFY(test::writeFileBytes(probe.lockPath(), QByteArray::number(QCoreApplication::applicationPid()) + "\n"
                                                               + QCoreApplication::applicationName().toUtf8() + "\n"
                                                               + QSysInfo::machineHostName().toUtf8() + "\n"));
        } else {
            QVERIFY(test::writeFileBytes(probe.lockPath(), {}));
        }
        OneCopy next(data(), runtime());
        QCOMPARE(next.start(), OneCopy::Start::First);
        QSignalSpy asked(&next, &OneCopy::comeForward);
        Copy later(data(), runtime());
        QVERIFY(asked.wait(10000));
        QCOMPARE(later.nextLine(), QByteArray("handed over"));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--copy") == 0)
        return runCopy(argc, argv);
    QApplication app(argc, argv);
    OneCopyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_onecopy.moc"
