// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real sound channel: each sound gets a fresh QAudioSink fed with PCM
// from our own WAV reading, on a thread of its own.
//
// Why this shape:
// - QSoundEffect drops the end of every sound and falls silent after a few
//   replays, and a single sink restarted again and again is granted a
//   smaller server buffer each time until it stalls. A fresh sink per sound
//   has neither fault.
// - The sink is fed in push mode, the first buffer-full written as soon as
//   it is started, so the first samples reach the server within a couple of
//   milliseconds (the pull mode waits for its first 20 ms tick).
// - Everything that can wait on the sound server or the disk (starting and
//   stopping sinks, reading files) runs on the sound thread: play() only
//   posts the path there and returns in microseconds, and a stuck server
//   never freezes the window.
// - A sink reports Idle once the server has read its data, not once it has
//   been heard, and freeing it then cuts the tail off. After the last
//   sample the sink is fed silence and kept until the server reports the
//   whole sound played, so every sound is heard to its end.
// - A new sound stops the playing sink first (the server drops its queued
//   audio at once), then starts its own: no overlap, nothing stale.
#include "platform/SoundOutput.h"

#include <QAudioDevice>
#include <QObject>

class QMediaDevices;
class QThread;

namespace zarandel {

class SoundThreadPlayer;

class SinkSoundOutput : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    // Create on the GUI thread, once, and keep it for the program's life.
    // Construction asks the sound server for its default output (a few
    // milliseconds); without any server the output stays silent.
    explicit SinkSoundOutput(QObject *parent = nullptr);
    ~SinkSoundOutput() override;

    void play(const QString &filePath) override;

    // The device sounds go to; null when there is no sound server.
    QAudioDevice device() const { return m_device; }

signals:
    // Emitted on the sound thread when a sound's sink has been started and
    // its first samples handed to the server (for tests and measurements).
    void started(const QString &filePath);
    // Emitted on the sound thread when a sound has been played to its end
    // and its sink released (not when it was cut off by another sound).
    void finished(const QString &filePath);

private:
    void setDevice(const QAudioDevice &device);

    QThread *m_thread = nullptr;
    SoundThreadPlayer *m_player = nullptr;
    QMediaDevices *m_devices = nullptr;
    QAudioDevice m_device;
};

} // namespace zarandel
