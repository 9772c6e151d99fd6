// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resident memory of a process as Linux reports it, for the benchmarks.
#include <QFile>
#include <QString>

namespace zarandel::bench {

// In MiB; "self" for this process. -1 when it cannot be read.
inline double residentMiB(const QString &pid = QStringLiteral("self"))
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

} // namespace zarandel::bench
