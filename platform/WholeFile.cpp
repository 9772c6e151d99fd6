#include "platform/WholeFile.h"

#include <cerrno>

namespace zarandel {

WholeFileWriter::WholeFileWriter(const QString &path) : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
}

bool WholeFileWriter::write(const QByteArray &bytes)
{
    if (!m_failure.isEmpty())
        return false;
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
    return m_file.commit() || fail();
}

bool WholeFileWriter::fail()
{
    const int cause = errno;
    m_file.cancelWriting();
    if (cause == ENOSPC || cause == EDQUOT || cause == EFBIG)
        m_failure = QStringLiteral("the disk is full");
    else if (cause == EROFS || cause == EACCES || cause == EPERM)
        m_failure = QStringLiteral("the folder cannot be written to");
    else
        m_failure = m_file.errorString().isEmpty() ? QStringLiteral("the file could not be written")
                                                  : m_file.errorString();
    return false;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *failure)
{
    WholeFileWriter out(path);
    if (out.write(bytes) && out.commit())
        return true;
    if (failure)
        *failure = out.failure();
    return false;
}

} // namespace zarandel
