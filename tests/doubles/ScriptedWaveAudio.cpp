// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/doubles/ScriptedWaveAudio.h"

#include <cstring>

namespace zarandel::test {

// Logs the operation name before answering, so a call that is made to fail still shows in the log.
// An operation with no entry in failures answers NoError.
int ScriptedWaveAudio::fails(const QString &operation)
{
    log << operation;
    return failures.value(operation, waveresult::NoError);
}

int ScriptedWaveAudio::deviceCount(WaveDirection direction)
{
    ++deviceCountCalls;
    return int(direction == WaveDirection::Capture ? captureNames.size() : playbackNames.size());
}

QString ScriptedWaveAudio::deviceName(WaveDirection direction, int id)
{
    return (direction == WaveDirection::Capture ? captureNames : playbackNames).value(id);
}

int ScriptedWaveAudio::open(WaveDirection direction, int id, const WaveFormat &format, QObject *notifyTarget,
                            WaveHandle &handle)
{
    // Writes its own log line instead of going through fails(), so the entry carries direction and
    // id, such as "open capture 0".
    log << QStringLiteral("open %1 %2").arg(direction == WaveDirection::Capture ? "capture" : "playback").arg(id);
    const int names = int(direction == WaveDirection::Capture ? captureNames.size() : playbackNames.size());
    // A scripted failure is answered before the id is checked, and it leaves the previous handle,
    // target and format as they were.
    if (const int r = failures.value(QStringLiteral("open")))
        return r;
    // Refuses ids below WaveMapper or past the last name. When that direction lists no devices,
    // every id is refused, WaveMapper included.
    if (id < WaveMapper || id >= names || names == 0)
        return waveresult::BadDeviceId;
    m_direction = direction;
    m_id = id;
    m_format = format;
    m_target = notifyTarget;
    // Each successful open hands out a new handle (100, then 101 and so on), so queue and deviceId
    // refuse a handle from an earlier open.
    m_handle = handle = m_nextHandle++;
    m_running = m_paused = false;
    return waveresult::NoError;
}

int ScriptedWaveAudio::prepare(WaveHandle, WaveHeader &header)
{
    if (const int r = fails(QStringLiteral("prepare")))
        return r;
    header.flags |= waveflag::Prepared;
    return waveresult::NoError;
}

int ScriptedWaveAudio::unprepare(WaveHandle, WaveHeader &header)
{
    // Cannot be made to fail: it only logs and clears the Prepared flag.
    log << QStringLiteral("unprepare");
    header.flags &= ~waveflag::Prepared;
    return waveresult::NoError;
}

int ScriptedWaveAudio::queue(WaveHandle handle, WaveHeader &header)
{
    if (const int r = fails(QStringLiteral("queue")))
        return r;
    if (handle != m_handle)
        return waveresult::InvalidHandle;
    // Clears Done and sets InQueue but keeps the other flags. A capture buffer restarts at zero
    // bytes, so record() fills it from the start.
    header.flags = (header.flags & ~waveflag::Done) | waveflag::InQueue;
    if (m_direction == WaveDirection::Capture)
        header.bytesRecorded = 0;
    // Keeps the header by pointer. The caller's header must therefore outlive its stay in the
    // queue, until stop, reset, record or playOne hands it back.
    m_queue.push_back(&header);
    return waveresult::NoError;
}

int ScriptedWaveAudio::start(WaveHandle)
{
    if (const int r = fails(QStringLiteral("start")))
        return r;
    m_running = true;
    return waveresult::NoError;
}

int ScriptedWaveAudio::stop(WaveHandle)
{
    if (const int r = fails(QStringLiteral("stop")))
        return r;
    // Stop hands back only the front buffer, and only while recording runs. The rest stay queued,
    // so close answers StillPlaying until reset empties the queue.
    if (m_running && !m_queue.empty()) {
        WaveHeader *h = m_queue.front();
        m_queue.pop_front();
        giveBack(h);
    }
    m_running = false;
    return waveresult::NoError;
}

int ScriptedWaveAudio::pause(WaveHandle)
{
    if (const int r = fails(QStringLiteral("pause")))
        return r;
    m_paused = true;
    return waveresult::NoError;
}

int ScriptedWaveAudio::restart(WaveHandle)
{
    if (const int r = fails(QStringLiteral("restart")))
        return r;
    m_paused = false;
    return waveresult::NoError;
}

int ScriptedWaveAudio::reset(WaveHandle)
{
    if (const int r = fails(QStringLiteral("reset")))
        return r;
    // Hands back every queued buffer in queue order, and each one posts its own done notice.
    m_running = m_paused = false;
    while (!m_queue.empty()) {
        WaveHeader *h = m_queue.front();
        m_queue.pop_front();
        giveBack(h);
    }
    return waveresult::NoError;
}

int ScriptedWaveAudio::close(WaveHandle)
{
    if (const int r = fails(QStringLiteral("close")))
        return r;
    if (!m_queue.empty())
        return waveresult::StillPlaying;
    m_handle = 0;
    m_target = nullptr;
    return waveresult::NoError;
}

int ScriptedWaveAudio::deviceId(WaveHandle handle, int &id)
{
    // A closed device holds handle 0, so a zero handle is refused even though it matches.
    if (handle != m_handle || !m_handle)
        return waveresult::InvalidHandle;
    id = m_id;
    return waveresult::NoError;
}

void ScriptedWaveAudio::record(const QByteArray &bytes)
{
    qsizetype at = 0;
    // Example: with two queued 4-byte buffers, recording 6 bytes fills the first, which is handed
    // back, and writes 2 bytes into the second, which stays queued. Bytes left over once the queue
    // is empty are dropped.
    while (m_running && at < bytes.size() && !m_queue.empty()) {
        WaveHeader *h = m_queue.front();
        const qsizetype n = std::min<qsizetype>(bytes.size() - at, h->bufferLength - h->bytesRecorded);
        std::memcpy(h->data + h->bytesRecorded, bytes.constData() + at, size_t(n));
        h->bytesRecorded += quint32(n);
        at += n;
        if (h->bytesRecorded == h->bufferLength) {
            m_queue.pop_front();
            giveBack(h);
        }
    }
}

bool ScriptedWaveAudio::playOne()
{
    // Playback does not look at the running flag: a queued buffer plays without start(), and only
    // pause holds it back.
    if (m_direction != WaveDirection::Playback || m_paused || m_queue.empty())
        return false;
    WaveHeader *h = m_queue.front();
    m_queue.pop_front();
    // Appends the whole bufferLength of the buffer.
    played.append(h->data, h->bufferLength);
    giveBack(h);
    return true;
}

void ScriptedWaveAudio::giveBack(WaveHeader *header)
{
    // After close, m_target is null, so a buffer handed back then only loses its InQueue flag and
    // no notice is posted.
    header->flags &= ~waveflag::InQueue;
    if (m_target)
        postWaveDone(m_target, m_direction == WaveDirection::Capture ? WaveCaptureDone : WavePlaybackDone, header);
}

} // namespace zarandel::test
