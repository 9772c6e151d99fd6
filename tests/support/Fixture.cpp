// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zarandel::test {

QByteArray Fixture::settingsText() const
{
    // Empty when the settings file does not exist yet or cannot be opened.
    QFile f(settingsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Fixture::writeSettings(const QByteArray &text) const
{
    // Makes the config folder first, since a new temporary folder has none. If the file cannot be
    // opened, nothing is written.
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    QFile f(settingsPath());
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
}

void Fixture::addFile(const QString &relativePath, const QByteArray &bytes) const
{
    // appFolder already ends in "/", so relativePath is given without a leading one, as in
    // "Sounds/a.wav".
    const QString path = appFolder() + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace zarandel::test
