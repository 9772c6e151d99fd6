// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LockFiles.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zarandel {

namespace {

// Removes the lock file when no process holds it.
void removeUnheldRemnant(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Locked now by us, the file stays nobody else's until it is gone. A
    // file system without flock() says so, and the file is left to Qt.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(name.constData());
    ::close(fd);
}

} // namespace

std::unique_ptr<QLockFile> livingProcessLock(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

bool takeLock(QLockFile &lock, int waitMs)
{
    if (lock.isLocked())
        return true;
    removeUnheldRemnant(lock.fileName());
    return lock.tryLock(waitMs);
}

} // namespace zarandel
