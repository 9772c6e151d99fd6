// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: time from exec to the first painted window, resident
// memory with the main window shown, and CPU used while idle, for the
// program and for a bare Qt window of the same size (the floor).
//
// Run under an X server: bash bench/run-startup.sh (starts Xvfb itself).
#include "bench/ProcStatus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

struct Run
{
    double paintMs = -1;
    double rssMiB = -1;
    double idleCpuMs = -1;
};


double cpuMs(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();  // utime + stime
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

bool waitFor(QProcess &p, QByteArray &seen, const QByteArray &what, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!seen.contains(what) && t.elapsed() < timeoutMs) {
        p.waitForReadyRead(5);
        seen += p.readAllStandardError();
    }
    return seen.contains(what);
}

Run runOnce(const QString &program, const QByteArray &paintLine, int idleStartMs)
{
    Run run;
    QTemporaryDir config;
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zarandel.startup=true"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // A data folder of its own too: with the user's, a copy the user has
    // open would be asked to come forward and this run would end at once.
    env.insert(QStringLiteral("XDG_DATA_HOME"), config.filePath(QStringLiteral("data")));
    // The sound server run-startup.sh starts stays: without one the program
    // stops at its message saying so, as on a computer with no sound.
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    QByteArray seen;
    if (waitFor(p, seen, paintLine, 10000))
        run.paintMs = clock.nsecsElapsed() / 1e6;
    if (waitFor(p, seen, "main window shown", 10000)) {
        QThread::msleep(300);
        run.rssMiB = zarandel::bench::residentMiB(QString::number(p.processId()));
    }
    // Idle: past every start-up timer, nothing should run.
    while (clock.elapsed() < idleStartMs)
        QThread::msleep(20);
    const double before = cpuMs(p.processId());
    QThread::msleep(2000);
    run.idleCpuMs = cpuMs(p.processId()) - before;
    p.kill();
    p.waitForFinished();
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    std::vector<double> floorPaint, floorRss, progPaint, progRss, progIdle, floorIdle;
    for (int i = 0; i < runs; ++i) {
        const Run f = runOnce(QStringLiteral(FLOOR_BIN), "painted", 1500);
        const Run z = runOnce(QStringLiteral(ZARANDEL_BIN), "splash painted", 6000);
        floorPaint.push_back(f.paintMs);
        floorRss.push_back(f.rssMiB);
        floorIdle.push_back(f.idleCpuMs);
        progPaint.push_back(z.paintMs);
        progRss.push_back(z.rssMiB);
        progIdle.push_back(z.idleCpuMs);
    }
    const double fp = median(floorPaint), zp = median(progPaint), fr = median(floorRss), zr = median(progRss);
    std::printf("runs: %d (medians)\n", runs);
    std::printf("first paint: floor %.1f ms, zarandel splash %.1f ms, ratio %.2f (target <= 1.5)\n", fp, zp, zp / fp);
    std::printf("resident memory with main window: floor %.1f MiB, zarandel %.1f MiB, ratio %.2f (target <= 1.3)\n",
                fr, zr, zr / fr);
    std::printf("CPU while idle over 2 s: floor %.0f ms, zarandel %.0f ms (target 0)\n", median(floorIdle),
                median(progIdle));
    return 0;
}
