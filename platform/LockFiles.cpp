#include "platform/LockFiles.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zarandel {

namespace {

// Removes the lock file when it names no process and no process holds it.
void removeUnnamedRemnant(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    char first = 0;
    ssize_t got;
    do
        got = ::read(fd, &first, 1);
    while (got < 0 && errno == EINTR);
    const bool named = got == 1 && first >= '0' && first <= '9';
    // A living holder locked the file before it wrote its name; locked now
    // by us, the file is nobody's, and stays locked until it is gone.
    if (!named && got >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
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
    removeUnnamedRemnant(lock.fileName());
    return lock.tryLock(waitMs);
}

} // namespace zarandel
