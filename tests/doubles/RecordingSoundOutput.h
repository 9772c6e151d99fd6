// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test double for the sound channel: remembers every sound asked for, with
// the virtual time it was asked at, instead of playing it.
#include "platform/SoundOutput.h"
#include "platform/Timer.h"

#include <QStringList>
#include <vector>

namespace zarandel::test {

struct PlayedSound
{
    QString path;   // full path as the program built it
    bool found;     // false: the file was missing, nothing played
    qint64 atMs;    // virtual time of the call
};

class RecordingSoundOutput : public SoundOutput
{
public:
    explicit RecordingSoundOutput(const Clock *clock = nullptr) : m_clock(clock) {}
    void play(const QString &path) override { m_played.push_back({path, true, now()}); }
    void missing(const QString &path) override { m_played.push_back({path, false, now()}); }

    const std::vector<PlayedSound> &played() const { return m_played; }
    // Paths relative to the given sounds folder, in the order asked for.
    QStringList names(const QString &soundsFolder) const;
    QString lastName(const QString &soundsFolder) const;
    void clear() { m_played.clear(); }

private:
    qint64 now() const { return m_clock ? m_clock->nowMs() : 0; }
    const Clock *m_clock;
    std::vector<PlayedSound> m_played;
};

} // namespace zarandel::test
