// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorder/PlinketSound2.h"

#include "core/Logging.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cstring>

namespace zarandel {

namespace {
// The largest buffer we allocate; anything bigger is a caller's mistake
// (a minute of CD-quality stereo is about 10 MB).
constexpr qint64 MaxBufferBytes = 64 * 1024 * 1024;
// The code reported together with PrepareFailed when a buffer's byte size is not above zero or
// exceeds MaxBufferBytes.
constexpr int OutOfMemory = 7;
} // namespace

// Takes the place of a hidden notification window: the devices post their
// returned buffers here, and the event loop hands them to the engine.
class WaveNotifyWindow : public QObject
{
public:
    explicit WaveNotifyWindow(clsPlinketSound2 &engine) : m_engine(engine) {}
    bool event(QEvent *e) override
    {
        // Events of other types go to QObject, so only wave-done events reach the engine.
        if (e->type() != WaveDoneEvent::eventType())
            return QObject::event(e);
        const auto *done = static_cast<WaveDoneEvent *>(e);
        m_engine.OnWaveMessage(done->message, done->header);
        return true;
    }

private:
    clsPlinketSound2 &m_engine;
};

// Only an engine built on the application's main thread, with an application present, gets a
// notify object and becomes ready. Otherwise init throws NotReady.
clsPlinketSound2::clsPlinketSound2(WaveAudio &audio, QObject *parent) : QObject(parent), m_audio(audio)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    NotifyWindow = new WaveNotifyWindow(*this);
    m_ready = true;
}

clsPlinketSound2::~clsPlinketSound2()
{
    // An engine that never became ready has no device and no notify object to release.
    if (!m_ready)
        return;
    CloseDevice();
    delete NotifyWindow;  // its pending notifications go with it
}

float clsPlinketSound2::BufferLengthSec() const
{
    return m_format.samplesPerSec ? float(m_bufferLengthSamples) / float(m_format.samplesPerSec) : 0.0f;
}

qint32 clsPlinketSound2::CurrentCaptureDeviceID() const
{
    int id = 0;
    // Throws NoSuchDevice when no capture device is open or the device query fails.
    if (!CaptureHandle || m_audio.deviceId(CaptureHandle, id) != waveresult::NoError)
        throw WaveError(waveerror::NoSuchDevice);
    return id;
}

qint32 clsPlinketSound2::CurrentPlaybackDeviceID() const
{
    int id = 0;
    if (!PlaybackHandle || m_audio.deviceId(PlaybackHandle, id) != waveresult::NoError)
        throw WaveError(waveerror::NoSuchDevice);
    return id;
}

static QStringList deviceNames(WaveAudio &audio, WaveDirection direction)
{
    QStringList names;
    const int n = audio.deviceCount(direction);
    for (int id = 0; id < n; ++id)
        names << audio.deviceName(direction, id);
    return names;
}

const QStringList &clsPlinketSound2::CaptureDevices()
{
    // The names are read once per engine and cached. Devices added later are not listed.
    if (!m_captureDevices)
        m_captureDevices = deviceNames(m_audio, WaveDirection::Capture);
    return *m_captureDevices;
}

const QStringList &clsPlinketSound2::PlaybackDevices()
{
    if (!m_playbackDevices)
        m_playbackDevices = deviceNames(m_audio, WaveDirection::Playback);
    return *m_playbackDevices;
}

// m_unavailable is true from init until CloseDevice. Here it means a device is open, so starting,
// pausing or stopping without one throws NotOpen.
void clsPlinketSound2::checkOpen() const
{
    if (!m_ready)
        throw WaveError(waveerror::NotReady);
    if (!m_unavailable)
        throw WaveError(waveerror::NotOpen);
}

bool clsPlinketSound2::StartProcess()
{
    // Returns false, without throwing, when already running.
    if (m_active)
        return false;
    checkOpen();
    if (CaptureHandle) {
        // A capture device already has its buffers queued by init. Starting it is enough.
        if (const int r = m_audio.start(CaptureHandle))
            throw WaveError(waveerror::StartFailed | r);
        m_active = true;
        return true;
    }
    // A paused playback resumes where it stopped instead of refilling its buffers.
    if (PlaybackHandle && Paused) {
        if (const int r = m_audio.restart(PlaybackHandle))
            throw WaveError(waveerror::StartFailed | r);
        Paused = false;
        m_active = true;
        return true;
    }
    if (!PlaybackHandle)
        return false;  // an opening that failed: nothing to start
    const quint64 session = m_session;
    // Playback first asks the owner, through NewData, to fill each buffer, then queues it.
    for (int i = 0; i < m_buffersCount; ++i) {
        WaveBuffer &b = Buffers[i];
        emit NewData(b.Data.data(), qint32(b.Data.size()));
        // init and CloseDevice both advance m_session. A changed value means the buffers were
        // replaced or freed during the emit.
        if (session != m_session)
            return false;  // the owner closed the engine meanwhile: its buffers are gone
        if (const int r = m_audio.queue(PlaybackHandle, b.Header))
            throw WaveError(waveerror::StartFailed | r);
    }
    m_active = true;
    return true;
}

bool clsPlinketSound2::PauseProcess()
{
    checkOpen();
    // Only running playback can pause. Capture returns false.
    if (!m_active || !PlaybackHandle)
        return false;
    Paused = true;
    m_audio.pause(PlaybackHandle);
    m_active = false;
    return true;
}

bool clsPlinketSound2::StopProcess()
{
    checkOpen();
    if (!m_active)
        return false;
    // Capture is stopped, while playback is reset, which hands its queued buffers back.
    // OnWaveMessage does not replay them because m_active is cleared.
    const int r = CaptureHandle ? m_audio.stop(CaptureHandle) : m_audio.reset(PlaybackHandle);
    if (r)
        throw WaveError(waveerror::StopFailed | r);
    m_active = false;
    Paused = false;
    return true;
}

bool clsPlinketSound2::InitPlayback(qint16 NumOfChannels, qint32 SamplesPerSec, qint16 BitsPerSample,
                                    qint32 BufferSampleCount, qint32 DeviceID, quint8 BuffersCount)
{
    return init(WaveDirection::Playback, NumOfChannels, SamplesPerSec, BitsPerSample, BufferSampleCount, DeviceID,
                BuffersCount);
}

bool clsPlinketSound2::InitCapture(qint16 NumOfChannels, qint32 SamplesPerSec, qint16 BitsPerSample,
                                   qint32 BufferSampleCount, qint32 DeviceID, quint8 BuffersCount)
{
    return init(WaveDirection::Capture, NumOfChannels, SamplesPerSec, BitsPerSample, BufferSampleCount, DeviceID,
                BuffersCount);
}

bool clsPlinketSound2::init(WaveDirection direction, qint16 channels, qint32 rate, qint16 bits,
                            qint32 bufferSampleCount, qint32 deviceId, quint8 buffersCount)
{
    if (!m_ready)
        throw WaveError(waveerror::NotReady);
    if (m_unavailable)
        throw WaveError(waveerror::InUse);
    if (buffersCount == 0)
        throw WaveError(waveerror::NoBuffers);
    // Set before the device opens. After any throw below, the engine stays marked open until
    // CloseDevice runs, which startVoiceCapture does through Uninitialize.
    m_unavailable = true;
    ++m_session;

    m_format = {};
    m_format.formatTag = 1;
    m_format.channels = quint16(channels);
    m_format.samplesPerSec = quint32(rate);
    m_format.bitsPerSample = quint16(bits);
    // For example, 1 channel of 16 bits gives a 2-byte block and, at 22,050 Hz, 44,100 bytes a
    // second.
    m_format.blockAlign = quint16(channels * bits / 8);
    m_format.avgBytesPerSec = m_format.samplesPerSec * m_format.blockAlign;
    // Rounded down to a multiple of the block alignment (a byte count, not
    // a frame count: 13230 frames of 4 bytes give 13228). A format with no
    // whole bytes per frame is left to the device to refuse.
    const int align = m_format.blockAlign;
    // With a 2-byte block, a count of 2205 becomes 2204, so each buffer holds 4408 bytes.
    m_bufferLengthSamples = align ? bufferSampleCount - bufferSampleCount % align : bufferSampleCount;

    WaveHandle &handle = direction == WaveDirection::Capture ? CaptureHandle : PlaybackHandle;
    if (const int r = m_audio.open(direction, deviceId, m_format, NotifyWindow, handle)) {
        // The handle is cleared so CloseDevice finds no device to reset or close.
        handle = 0;
        throw WaveError(waveerror::OpenFailed | r);
    }

    m_buffersCount = buffersCount;
    Buffers = std::make_unique<WaveBuffer[]>(buffersCount);
    const qint64 bytes = qint64(m_bufferLengthSamples) * align;
    for (int i = 0; i < buffersCount; ++i) {
        WaveBuffer &b = Buffers[i];
        if (bytes <= 0 || bytes > MaxBufferBytes) {
            CloseDevice();
            throw WaveError(waveerror::PrepareFailed | OutOfMemory);
        }
        b.Data.assign(size_t(bytes), 0);
        b.Header = {};
        b.Header.data = b.Data.data();
        b.Header.bufferLength = quint32(bytes);
        const int r = m_audio.prepare(handle, b.Header);
        // Only prepared buffers are unprepared in CloseDevice, so a failure partway through
        // releases only what was prepared.
        b.Prepared = r == waveresult::NoError;
        if (r) {
            CloseDevice();
            throw WaveError(waveerror::PrepareFailed | r);
        }
    }
    // Capture buffers are queued now so the device can fill them as soon as StartProcess starts
    // it. Playback buffers wait to be filled first.
    if (direction == WaveDirection::Capture) {
        for (int i = 0; i < buffersCount; ++i) {
            if (const int r = m_audio.queue(handle, Buffers[i].Header)) {
                CloseDevice();
                throw WaveError(waveerror::PrepareFailed | r);
            }
        }
    }
    return true;
}

bool clsPlinketSound2::Uninitialize()
{
    CloseDevice();
    return true;
}

void clsPlinketSound2::CopyData(void *pDestination, const void *pSource, qint32 Length)
{
    // A length of zero or below copies nothing. memmove also allows the two ranges to overlap.
    if (Length > 0)
        std::memmove(pDestination, pSource, size_t(Length));
}

void clsPlinketSound2::DeliverPendingNotifications()
{
    // Sends the wave-done events already posted, so the last recorded buffers reach NewData before
    // CloseDevice removes them.
    if (NotifyWindow)
        QCoreApplication::sendPostedEvents(NotifyWindow, WaveDoneEvent::eventType());
}

void clsPlinketSound2::CloseDevice()
{
    // Cleared first: the buffers the reset hands back find the engine
    // closed and raise nothing.
    m_unavailable = false;
    // Only one direction is open at a time, so a capture handle, if present, is the one to close.
    const WaveHandle handle = CaptureHandle ? CaptureHandle : PlaybackHandle;
    if (handle) {
        m_audio.reset(handle);
        for (int i = 0; i < m_buffersCount; ++i)
            if (Buffers[i].Prepared)
                m_audio.unprepare(handle, Buffers[i].Header);
        m_audio.close(handle);
    }
    // Buffers handed back but not yet delivered point into the buffers
    // released below.
    if (NotifyWindow)
        QCoreApplication::removePostedEvents(NotifyWindow, WaveDoneEvent::eventType());
    CaptureHandle = PlaybackHandle = 0;
    Paused = false;
    m_active = false;
    m_buffersCount = 0;
    Buffers.reset();
    m_format = {};
    m_bufferLengthSamples = 0;
    // Invalidates the session that StartProcess and OnWaveMessage saved before emitting NewData.
    ++m_session;
}

int clsPlinketSound2::FindBuffer(const char *data) const
{
    // Matches by data pointer. A header from elsewhere gives -1 and is not queued again.
    for (int i = 0; i < m_buffersCount; ++i)
        if (Buffers[i].Header.data == data)
            return i;
    return -1;
}

void clsPlinketSound2::OnWaveMessage(unsigned message, const WaveHeader *header)
{
    if (!m_unavailable || (message != WaveCaptureDone && message != WavePlaybackDone))
        return;
    if (message == WavePlaybackDone && !m_active)
        return;  // the buffers a stop hands back are not played again
    // The header is copied and the session saved because a NewData handler may close the engine,
    // which frees the original header.
    const WaveHeader copy = *header;
    const quint64 session = m_session;
    // BytesRecorded is set only while NewData runs, and only for capture. After a playback buffer
    // it reads 0.
    m_bytesRecorded = message == WaveCaptureDone ? copy.bytesRecorded : 0;
    emit NewData(copy.data, bufferBytes());
    m_bytesRecorded = 0;
    if (session != m_session)
        return;  // closed from inside NewData: nothing is queued again
    const int i = FindBuffer(copy.data);
    if (i >= 0)
        m_audio.queue(CaptureHandle ? CaptureHandle : PlaybackHandle, Buffers[i].Header);
}

bool startVoiceCapture(clsPlinketSound2 &sound)
{
    try {
        // Mono 16-bit at VoiceRate on the mapper device, with 4 buffers. Any WaveError or false
        // result falls through to Uninitialize, which leaves the engine closed and able to open
        // again.
        if (sound.InitCapture(1, VoiceRate, 16, VoiceCaptureBufferFrames, WaveMapper, 4) && sound.StartProcess())
            return true;
    } catch (const WaveError &) {
    }
    sound.Uninitialize();
    return false;
}

bool finishVoiceCapture(clsPlinketSound2 &sound)
{
    // A stop that throws is logged and reported as false, but pending buffers are still delivered
    // and the device is still closed.
    bool stopped = true;
    try {
        if (sound.IsActive())
            sound.StopProcess();
    } catch (const WaveError &e) {
        qCWarning(lcSound) << "the microphone did not stop:" << e.code();
        stopped = false;
    }
    sound.DeliverPendingNotifications();
    sound.Uninitialize();
    return stopped;
}

bool addToVoiceTake(VoiceSamples &take, const clsPlinketSound2 &sound, const char *buffer, qint32 bytes)
{
    // Counts 16-bit samples from the smaller of the buffer size and BytesRecorded: a 4410-byte
    // buffer with 3000 bytes recorded adds 1500 samples.
    const qint32 count = qint32(std::min<quint32>(quint32(bytes), sound.BytesRecorded())) / 2;
    const qsizetype at = take.size();
    take.resize(at + count);
    clsPlinketSound2::CopyData(take.data() + at, buffer, count * 2);
    // True once the take has reached LongestVoiceTakeS seconds of samples at VoiceRate.
    return take.size() >= qsizetype(LongestVoiceTakeS) * VoiceRate;
}

} // namespace zarandel
