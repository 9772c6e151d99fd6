// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the user's files whole or not at all. QSaveFile alone is not
// enough: on a full disk a write smaller than its buffer "succeeds" (the
// bytes wait in the buffer), the flush inside commit() fails, and Qt 6.4
// puts the short file in the old one's place all the same. Here every write
// goes to the disk at once, so a failure is seen before anything is
// replaced, and the earlier file stays as it was.
#include <QSaveFile>
#include <QString>

namespace zarandel {

class WholeFileWriter
{
public:
    explicit WholeFileWriter(const QString &path);
    // False when the bytes did not all reach the disk; commit() then
    // replaces nothing.
    bool write(const QByteArray &bytes);
    // Puts the new file in the old one's place; false when it could not.
    bool commit();
    // Why it failed, in words a teacher can act on ("the disk is full").
    QString failure() const { return m_failure; }

private:
    bool fail();

    QSaveFile m_file;
    QString m_failure;
};

// The whole file in one go; false (and why) when the earlier file is kept.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *failure = nullptr);

// Writes a file that replaces nothing (a new one in a folder of our own,
// made ready before it is switched in): unbuffered, so a full disk fails
// the write that met it, and closed before it returns, so that a thousand
// files never hold a thousand descriptors. No sync here: the caller syncs
// the folder once when all are written (syncFolder), which is what makes
// a bulk write take seconds, not a sync per file.
bool writeNewFile(const QString &path, const QByteArray &bytes, QString *failure);

// Puts everything written on the file system that holds the folder onto
// the disk; false (and why) when some of it could not be, as a delayed
// write on a full disk reports only here.
bool syncFolder(const QString &folder, QString *failure);

// The reason for the last failed file call (errno), in words a teacher can act on.
QString failureWords(int cause, const QString &fallback);

} // namespace zarandel
