// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wave-audio devices on Qt Multimedia: capture on a QAudioSource in push
// mode, playback on a QAudioSink in push mode, both on the thread that
// opened them, pumped from their own signals and a short precise timer.
//
// What Qt 6.4 makes us do:
// - A source's bytesAvailable() stays 0 and readyRead may come with nothing
//   to read: we read until read() gives 0, on readyRead and on the timer.
// - A source's stop() throws away what was not read yet: read first.
// - A sink in push mode takes any amount (the server queues megabytes), so
//   writes are paced by bytesFree(). A buffer counts as played once the
//   server's playing position (processedUSecs) has passed its last byte,
//   not when the sink took it: freeing a sink that has merely been fed
//   cuts off what it still holds.
// - start() gives null when there is no sound server: the start or the
//   first queued buffer then fails with waveresult::Error.
// - Destroying a sink or source runs the event loop: stop, then deleteLater.
#include "platform/WaveAudio.h"

#include <QList>
#include <map>
#include <memory>

namespace zarandel {

class WaveStream;

class QtWaveAudio : public WaveAudio
{
public:
    QtWaveAudio();
    ~QtWaveAudio() override;

    int deviceCount(WaveDirection direction) override;
    QString deviceName(WaveDirection direction, int id) override;
    int open(WaveDirection direction, int id, const WaveFormat &format, QObject *notifyTarget,
             WaveHandle &handle) override;
    int prepare(WaveHandle handle, WaveHeader &header) override;
    int unprepare(WaveHandle handle, WaveHeader &header) override;
    int queue(WaveHandle handle, WaveHeader &header) override;
    int start(WaveHandle handle) override;
    int stop(WaveHandle handle) override;
    int pause(WaveHandle handle) override;
    int restart(WaveHandle handle) override;
    int reset(WaveHandle handle) override;
    int close(WaveHandle handle) override;
    int deviceId(WaveHandle handle, int &id) override;

private:
    WaveStream *stream(WaveHandle handle) const;

    std::map<WaveHandle, std::unique_ptr<WaveStream>> m_streams;
    WaveHandle m_nextHandle = 1;
};

} // namespace zarandel
