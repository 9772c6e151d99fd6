// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A throw-away program folder and settings file, a virtual clock, a sound
// recorder and scripted random numbers: what a test needs to run the
// program's windows without touching the user's files or the speakers.
#include "tests/support/ActivityNumbers.h"
#include "tests/doubles/ScriptedRandom.h"
#include "tests/doubles/ManualClock.h"
#include "tests/doubles/RecordingSoundOutput.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace zarandel::test {

struct Fixture
{
    QTemporaryDir dir;
    ManualClock clock;
    RecordingSoundOutput sound{&clock};
    ScriptedRandom random;

    QString appFolder() const { return dir.path() + QStringLiteral("/app/"); }
    QString settingsPath() const { return dir.path() + QStringLiteral("/config/settings.txt"); }
    QByteArray settingsText() const;
    void writeSettings(const QByteArray &text) const;
    // Creates a file (with the given bytes) below the program folder.
    void addFile(const QString &relativePath, const QByteArray &bytes = {}) const;
};

} // namespace zarandel::test
