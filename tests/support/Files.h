// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole files as bytes, for tests that plant a file or look at one written.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QSysInfo>

#include <csignal>
#include <sys/resource.h>

namespace zarandel::test {

// The file's bytes; empty when it cannot be read.
inline QByteArray readFileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes bytes as the whole file, making its folder; false when it cannot.
inline bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A path inside the checkout, from the folder CTest gives every test. Tests
// find the checkout this way rather than by the path compiled into them, so
// that a compiler cache can share their objects between clones.
inline QString sourcePath(const QString &relative)
{
    return QDir(qEnvironmentVariable("ZARANDEL_SOURCE_DIR")).filePath(relative);
}

// A full disk, as far as this process's writes go: while it lasts no file
// grows past `room` bytes, and a write past it fails (EFBIG) as one on a
// full disk fails (ENOSPC), whether or not Qt holds the bytes in a buffer.
class FullDisk
{
public:
    explicit FullDisk(qint64 room)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_old;
        small.rlim_cur = rlim_t(room);
        m_active = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

// A lock file (QLockFile's form) as a copy of the program leaves it when
// it is killed: naming its process, which has ended. False when it cannot
// be written.
inline bool writeLockOfEndedProcess(const QString &path)
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    if (!ended.waitForStarted())
        return false;
    const qint64 pid = ended.processId();
    if (!ended.waitForFinished())
        return false;
    return writeFileBytes(path, QByteArray::number(pid) + "\nzarandel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

} // namespace zarandel::test
