#pragma once
// Whole files as bytes, for tests that plant a file or look at one written.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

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

} // namespace zarandel::test
