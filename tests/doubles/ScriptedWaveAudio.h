// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A wave-audio device driven by the test: it keeps the buffers it is given
// in order, fills or plays them only when told, posts their return as the
// real device does, and writes every call to a log. Any operation can be
// made to fail with a chosen result code.
#include "platform/WaveAudio.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <deque>

namespace zarandel::test {

class ScriptedWaveAudio : public WaveAudio
{
public:
    QStringList captureNames{QStringLiteral("Microphone")};
    QStringList playbackNames{QStringLiteral("Speakers")};
    // Operation name ("open", "prepare", "queue", "start", "stop", "pause",
    // "restart", "reset", "close") -> result code to answer.
    QHash<QString, int> failures;
    QStringList log;
    int deviceCountCalls = 0;
    // Everything the playback device has played, in order.
    QByteArray played;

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

    // Capture: writes bytes into the buffer being filled; every buffer that
    // fills up is handed back. Does nothing unless recording runs.
    void record(const QByteArray &bytes);
    // Playback: the oldest queued buffer has been played and is handed back.
    // False when nothing is queued or playback is paused.
    bool playOne();

    bool isOpen() const { return m_handle != 0; }
    bool recording() const { return m_running; }
    bool paused() const { return m_paused; }
    int queued() const { return int(m_queue.size()); }
    WaveFormat format() const { return m_format; }

private:
    int fails(const QString &operation);
    void giveBack(WaveHeader *header);

    WaveDirection m_direction = WaveDirection::Capture;
    WaveHandle m_handle = 0;
    WaveHandle m_nextHandle = 100;
    int m_id = 0;
    WaveFormat m_format;
    QObject *m_target = nullptr;
    std::deque<WaveHeader *> m_queue;
    bool m_running = false;
    bool m_paused = false;
};

} // namespace zarandel::test
