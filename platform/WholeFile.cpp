// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zarandel {

WholeFileWriter::WholeFileWriter(const QString &path) : m_file(path)
{
    // A failed open is recorded in m_failure, and from then on write() and commit() return false
    // at once without touching the file.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
}

bool WholeFileWriter::write(const QByteArray &bytes)
{
    if (!m_failure.isEmpty())
        return false;
    // errno is cleared so that the cause fail() reads comes from this write alone. If the write
    // sets nothing, failureWords falls back to Qt's error string.
    errno = 0;
    if (m_file.write(bytes) != bytes.size())
        return fail();
    return true;
}

bool WholeFileWriter::commit()
{
    if (!m_failure.isEmpty())
        return false;
    errno = 0;
    // If commit fails, fail() records why and returns false, so the whole expression is false.
    return m_file.commit() || fail();
}

bool WholeFileWriter::fail()
{
    // errno is read first because the calls that follow may overwrite it.
    const int cause = errno;
    // Cancelling the write means the QSaveFile never puts the partial file in place, so the
    // earlier file stays as it was.
    m_file.cancelWriting();
    m_failure = failureWords(cause, m_file.errorString());
    return false;
}

QString failureWords(int cause, const QString &fallback)
{
    // For example, a write that ends with ENOSPC on a full disk is reported as "the disk is full"
    // rather than as the Qt error string.
    if (cause == ENOSPC || cause == EDQUOT || cause == EFBIG)
        return QCoreApplication::translate("zarandel::WholeFile", "the disk is full");
    if (cause == EROFS || cause == EACCES || cause == EPERM)
        return QCoreApplication::translate("zarandel::WholeFile", "the folder cannot be written to");
    if (cause == EMFILE || cause == ENFILE)
        return QCoreApplication::translate("zarandel::WholeFile", "too many files are open");
    return fallback.isEmpty() ? QCoreApplication::translate("zarandel::WholeFile", "the file could not be written") : fallback;
}

bool writeNewFile(const QString &path, const QByteArray &bytes, QString *failure)
{
    QFile out(path);
    errno = 0;
    // The file is closed before its error is checked, because close can still report a failure of
    // its own.
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) && out.write(bytes) == bytes.size()) {
        out.close();
        if (out.error() == QFileDevice::NoError)
            return true;
    }
    const int cause = errno;
    if (failure)
        *failure = failureWords(cause, out.errorString());
    out.close();
    // On any failure the partly written file is removed, so no short file is left in the folder.
    QFile::remove(path);
    return false;
}

bool syncFolder(const QString &folder, QString *failure)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // syncfs flushes the whole file system that holds the folder. The descriptor is closed whether
    // or not the sync succeeds.
    if (fd < 0 || ::syncfs(fd) != 0) {
        const int cause = errno;
        if (fd >= 0)
            ::close(fd);
        if (failure)
            *failure = failureWords(cause, QCoreApplication::translate("zarandel::WholeFile", "the files could not be written to the disk"));
        return false;
    }
    ::close(fd);
    return true;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *failure)
{
    WholeFileWriter out(path);
    if (out.write(bytes) && out.commit())
        return true;
    // The reason recorded by the writer, whether from open, write or commit, is passed back to the
    // caller.
    if (failure)
        *failure = out.failure();
    return false;
}

} // namespace zarandel
