// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtWaveAudio.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <deque>

namespace zarandel {

namespace {
// How often a running stream is pumped besides its own signals.
constexpr int PumpMs = 10;
// The playback server buffer: room for a busy machine's late pump (a
// buffer counts as played from the server's playing position, not when
// the server has taken it, so its size does not matter for that).
constexpr qint64 PlaybackServerBufferUs = 400'000;

QList<QAudioDevice> devicesOf(WaveDirection direction)
{
    return direction == WaveDirection::Capture ? QMediaDevices::audioInputs() : QMediaDevices::audioOutputs();
}

// Accepts only plain PCM (tag 1) at 8, 16 or 32 bits whose block is exactly one frame. For
// example, 2 channels of 16 bits need blockAlign 4. Anything else makes open() answer BadFormat.
bool validPcm(const WaveFormat &f)
{
    return f.formatTag == 1 && f.channels > 0 && f.samplesPerSec > 0
           && (f.bitsPerSample == 8 || f.bitsPerSample == 16 || f.bitsPerSample == 32)
           && f.blockAlign == f.channels * f.bitsPerSample / 8;
}

// The 8-bit samples are unsigned, and the 16- and 32-bit samples are signed. Block alignment has
// no place in a QAudioFormat, so the stream keeps it separately.
QAudioFormat toQt(const WaveFormat &f)
{
    QAudioFormat q;
    q.setSampleRate(int(f.samplesPerSec));
    q.setChannelCount(f.channels);
    q.setSampleFormat(f.bitsPerSample == 8    ? QAudioFormat::UInt8
                      : f.bitsPerSample == 16 ? QAudioFormat::Int16
                                              : QAudioFormat::Int32);
    return q;
}
} // namespace

// One open device. Queued headers wait in m_queue, and playback headers written whole wait in
// m_playing until heard. Every header leaves through giveBack, which clears InQueue and posts a
// done event to the target.
class WaveStream : public QObject
{
public:
    WaveStream(WaveDirection direction, int id, const QAudioDevice &device, const WaveFormat &format,
               QObject *target)
        : m_direction(direction), m_id(id), m_device(device), m_format(toQt(format)),
          m_blockAlign(format.blockAlign), m_target(target)
    {
        m_pump.setTimerType(Qt::PreciseTimer);
        m_pump.setInterval(PumpMs);
        connect(&m_pump, &QTimer::timeout, this, &WaveStream::pump);
    }
    ~WaveStream() override { release(); }

    int id() const { return m_id; }
    WaveDirection direction() const { return m_direction; }

    // Only a prepared header is taken, marked as queued and not done. A playback sink starts at
    // the first queued buffer unless the stream is paused. If the sink cannot start, the header is
    // taken back out and the error returned, so it was never queued.
    int queue(WaveHeader &h)
    {
        if (!(h.flags & waveflag::Prepared))
            return waveresult::Unprepared;
        h.flags = (h.flags & ~waveflag::Done) | waveflag::InQueue;
        if (m_direction == WaveDirection::Capture)
            h.bytesRecorded = 0;
        m_queue.push_back(&h);
        if (m_direction == WaveDirection::Playback && !m_paused && !m_sink) {
            if (const int r = startSink()) {
                m_queue.pop_back();
                h.flags &= ~waveflag::InQueue;
                return r;
            }
        }
        // Playback writes at once as much as the sink has room for, and capture reads what is
        // already waiting.
        pump();
        return waveresult::NoError;
    }

    // A second call does nothing. After an open failure, release() leaves no source, so a later
    // call tries again.
    int startCapture()
    {
        if (m_source)
            return waveresult::NoError;
        m_source = new QAudioSource(m_device, m_format);
        m_io = m_source->start();
        if (!m_io || m_source->error() == QAudio::OpenError) {
            release();
            return waveresult::Error;
        }
        // Besides readyRead, the timer keeps reading, since readyRead can come with nothing to
        // read.
        connect(m_io, &QIODevice::readyRead, this, &WaveStream::pump);
        m_pump.start();
        return waveresult::NoError;
    }

    int stopCapture()
    {
        if (m_source) {
            pump();  // a source's stop() drops what was not read
            release();
            // The partly filled front buffer goes back with the bytes recorded so far, and the
            // buffers behind it stay queued.
            if (!m_queue.empty())
                giveBack(takeFront());
        }
        return waveresult::NoError;
    }

    // Without a sink yet, the flag alone keeps queue() from starting one.
    int pause()
    {
        m_paused = true;
        if (m_sink)
            m_sink->suspend();
        return waveresult::NoError;
    }

    // With no sink yet, one is started only when buffers are waiting.
    int restart()
    {
        m_paused = false;
        if (m_sink)
            m_sink->resume();
        else if (!m_queue.empty())
            if (const int r = startSink())
                return r;
        pump();
        return waveresult::NoError;
    }

    // The device is freed first, so no pump runs while buffers go back. Buffers being played go
    // back first, then the queued ones, in order. m_written is zeroed because no front buffer is
    // partly written any more.
    int reset()
    {
        release();
        m_paused = false;
        m_written = 0;
        while (!m_playing.empty()) {
            giveBack(m_playing.front().header);
            m_playing.pop_front();
        }
        while (!m_queue.empty())
            giveBack(takeFront());
        return waveresult::NoError;
    }

    // The device stays open while the stream still holds any header of the caller's.
    int close()
    {
        if (!m_queue.empty() || !m_playing.empty())
            return waveresult::StillPlaying;
        release();
        return waveresult::NoError;
    }

private:
    int startSink()
    {
        m_sink = new QAudioSink(m_device, m_format);
        // Sets a 400 ms buffer, which at 22050 Hz, 16-bit mono is 22050 × 2 × 0.4 = 17640 bytes.
        m_sink->setBufferSize(int(m_format.bytesForDuration(PlaybackServerBufferUs)));
        m_io = m_sink->start();
        if (!m_io || m_sink->error() == QAudio::OpenError) {
            release();
            return waveresult::Error;
        }
        // This counts the bytes given to this sink since its start(), the same origin as
        // processedUSecs(), so the two can be compared.
        m_sinkBytes = 0;
        m_pump.start();
        return waveresult::NoError;
    }

    void pump()
    {
        if (m_direction == WaveDirection::Capture)
            pumpCapture();
        else
            pumpPlayback();
    }

    void pumpCapture()
    {
        while (m_io && !m_queue.empty()) {
            WaveHeader *h = m_queue.front();
            // Reads into the unfilled rest of the front buffer. A result of 0 or less means
            // nothing is to be read now, and the next readyRead or timer tick tries again.
            const qint64 n = m_io->read(h->data + h->bytesRecorded, h->bufferLength - h->bytesRecorded);
            if (n <= 0)
                return;
            h->bytesRecorded += quint32(n);
            if (h->bytesRecorded == h->bufferLength)
                giveBack(takeFront());
        }
    }

    void pumpPlayback()
    {
        // Buffers whose last byte the server has played go back.
        if (m_sink && !m_playing.empty()) {
            // Converts the server's played time into a byte offset of the stream. Any buffer
            // ending at or before it has been heard whole.
            const qint64 played = m_format.bytesForDuration(m_sink->processedUSecs());
            while (!m_playing.empty() && m_playing.front().end <= played) {
                giveBack(m_playing.front().header);
                m_playing.pop_front();
            }
        }
        while (m_io && m_sink && !m_paused && !m_queue.empty()) {
            WaveHeader *h = m_queue.front();
            // Room is rounded down to whole frames so a frame is never split. With 4-byte frames,
            // 4410 free bytes give 4408.
            const qint64 room = (m_sink->bytesFree() / m_blockAlign) * m_blockAlign;
            const qint64 left = qint64(h->bufferLength) - m_written;
            const qint64 n = room > 0 ? m_io->write(h->data + m_written, std::min(room, left)) : 0;
            if (n <= 0)
                return;
            m_written += n;
            m_sinkBytes += n;
            // A buffer stays at the queue's front until its last byte is written, then moves to
            // m_playing with its end offset.
            if (m_written >= h->bufferLength) {
                m_written = 0;
                m_playing.push_back({takeFront(), m_sinkBytes});
            }
        }
    }

    WaveHeader *takeFront()
    {
        WaveHeader *h = m_queue.front();
        m_queue.pop_front();
        return h;
    }

    // m_target is a QPointer, so once the target is destroyed, buffers are still released from the
    // queue but no event is posted.
    void giveBack(WaveHeader *h)
    {
        h->flags &= ~waveflag::InQueue;
        if (m_target)
            postWaveDone(m_target, m_direction == WaveDirection::Capture ? WaveCaptureDone : WavePlaybackDone, h);
    }

    // Clearing m_io first ends the pump loops, which all test it.
    void release()
    {
        m_pump.stop();
        m_io = nullptr;
        if (m_source) {
            m_source->disconnect(this);
            m_source->stop();
            m_source->deleteLater();
            m_source = nullptr;
        }
        if (m_sink) {
            // reset() drops what the sink still holds before it stops.
            m_sink->reset();
            m_sink->stop();
            m_sink->deleteLater();
            m_sink = nullptr;
        }
    }

    const WaveDirection m_direction;
    const int m_id;
    const QAudioDevice m_device;
    const QAudioFormat m_format;
    const int m_blockAlign;
    QPointer<QObject> m_target;
    // The headers belong to the caller; the stream only points at them until giveBack.
    std::deque<WaveHeader *> m_queue;
    QAudioSource *m_source = nullptr;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_io = nullptr;
    QTimer m_pump;
    bool m_paused = false;
    qint64 m_written = 0;  // bytes of the front playback buffer given to the sink
    // Playback buffers given to the sink whole, each with where it ends in
    // the sink's stream, until the server has played them.
    struct Playing
    {
        WaveHeader *header;
        qint64 end;
    };
    std::deque<Playing> m_playing;
    // Running total of bytes written to the current sink, and the end offset given to each buffer
    // in m_playing.
    qint64 m_sinkBytes = 0;
};

QtWaveAudio::QtWaveAudio() = default;
QtWaveAudio::~QtWaveAudio() = default;

// Gives null for a handle never opened or already closed.
WaveStream *QtWaveAudio::stream(WaveHandle handle) const
{
    const auto it = m_streams.find(handle);
    return it == m_streams.end() ? nullptr : it->second.get();
}

int QtWaveAudio::deviceCount(WaveDirection direction)
{
    return int(devicesOf(direction).size());
}

QString QtWaveAudio::deviceName(WaveDirection direction, int id)
{
    const QList<QAudioDevice> devices = devicesOf(direction);
    return id >= 0 && id < devices.size() ? devices.at(id).description() : QString();
}

// WaveMapper picks the system's default device. An id out of range leaves the device null, giving
// BadDeviceId before the format is looked at. On any failure the handle is 0. Handles count up
// from 1 and are not reused.
int QtWaveAudio::open(WaveDirection direction, int id, const WaveFormat &format, QObject *notifyTarget,
                      WaveHandle &handle)
{
    handle = 0;
    QAudioDevice device;
    if (id == WaveMapper) {
        device = direction == WaveDirection::Capture ? QMediaDevices::defaultAudioInput()
                                                     : QMediaDevices::defaultAudioOutput();
    } else {
        const QList<QAudioDevice> devices = devicesOf(direction);
        if (id >= 0 && id < devices.size())
            device = devices.at(id);
    }
    if (device.isNull())
        return waveresult::BadDeviceId;
    if (!validPcm(format))
        return waveresult::BadFormat;
    handle = m_nextHandle++;
    // The id is kept as given, so deviceId() answers WaveMapper for a stream opened on it.
    m_streams[handle] = std::make_unique<WaveStream>(direction, id, device, format, notifyTarget);
    return waveresult::NoError;
}

int QtWaveAudio::prepare(WaveHandle handle, WaveHeader &header)
{
    if (!stream(handle))
        return waveresult::InvalidHandle;
    // Preparing only sets the flag; the data stays where the caller put it.
    header.flags |= waveflag::Prepared;
    return waveresult::NoError;
}

int QtWaveAudio::unprepare(WaveHandle handle, WaveHeader &header)
{
    if (!stream(handle))
        return waveresult::InvalidHandle;
    // A header still held by a stream is refused, so its data stays in place while it is read or
    // filled.
    if (header.flags & waveflag::InQueue)
        return waveresult::StillPlaying;
    header.flags &= ~waveflag::Prepared;
    return waveresult::NoError;
}

int QtWaveAudio::queue(WaveHandle handle, WaveHeader &header)
{
    WaveStream *s = stream(handle);
    return s ? s->queue(header) : waveresult::InvalidHandle;
}

int QtWaveAudio::start(WaveHandle handle)
{
    WaveStream *s = stream(handle);
    // start and stop serve only capture streams, and pause and restart only playback streams; the
    // wrong kind gets InvalidHandle.
    if (!s || s->direction() != WaveDirection::Capture)
        return waveresult::InvalidHandle;
    return s->startCapture();
}

int QtWaveAudio::stop(WaveHandle handle)
{
    WaveStream *s = stream(handle);
    if (!s || s->direction() != WaveDirection::Capture)
        return waveresult::InvalidHandle;
    return s->stopCapture();
}

int QtWaveAudio::pause(WaveHandle handle)
{
    WaveStream *s = stream(handle);
    if (!s || s->direction() != WaveDirection::Playback)
        return waveresult::InvalidHandle;
    return s->pause();
}

int QtWaveAudio::restart(WaveHandle handle)
{
    WaveStream *s = stream(handle);
    if (!s || s->direction() != WaveDirection::Playback)
        return waveresult::InvalidHandle;
    return s->restart();
}

int QtWaveAudio::reset(WaveHandle handle)
{
    WaveStream *s = stream(handle);
    return s ? s->reset() : waveresult::InvalidHandle;
}

int QtWaveAudio::close(WaveHandle handle)
{
    WaveStream *s = stream(handle);
    if (!s)
        return waveresult::InvalidHandle;
    // A busy stream stays open. Otherwise erasing it destroys the WaveStream, whose destructor
    // releases its device.
    if (const int r = s->close())
        return r;
    m_streams.erase(handle);
    return waveresult::NoError;
}

int QtWaveAudio::deviceId(WaveHandle handle, int &id)
{
    WaveStream *s = stream(handle);
    if (!s)
        return waveresult::InvalidHandle;
    id = s->id();
    return waveresult::NoError;
}

} // namespace zarandel
