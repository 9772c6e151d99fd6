// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recorder's wave-audio engine: one device at a time, recording or
// playing PCM through a ring of equal buffers. It never keeps sound itself:
// whenever a buffer has been filled (recording) or must be filled again
// (playback) it raises NewData with the buffer, and the owner copies sound
// out of or into it during the signal; afterwards the buffer goes back to
// the device.
//
// NewData is always raised on the thread that made the engine, from its
// event loop (or from StartProcess for the first buffers of a playback),
// never from a sound thread. The owner may call Uninitialize from inside a
// NewData raised by a returned buffer.
//
// Failures throw WaveError with the engine's code; the owner shows it.
#include "platform/WaveAudio.h"
#include "rules/VoiceFinish.h"

#include <QObject>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace zarandel {

namespace waveerror {
constexpr qint32 code(quint32 bits) { return qint32(bits); }
constexpr qint32 NoBuffers = code(0x80040024u);   // Init with BuffersCount 0
constexpr qint32 NotOpen = code(0x80040025u);     // Start, Pause or Stop with no device open
constexpr qint32 InUse = code(0x80040026u);       // Init while a device is open or an opening failed
constexpr qint32 NotReady = code(0x80040027u);    // the engine could not be made
constexpr qint32 OpenFailed = code(0x80040200u);  // | the device's result
constexpr qint32 PrepareFailed = code(0x80040300u);
constexpr qint32 StartFailed = code(0x80040500u);
constexpr qint32 StopFailed = code(0x80040600u);
constexpr qint32 NoSuchDevice = 5;                // a current device ID with no such device open
} // namespace waveerror

class WaveError : public std::exception
{
public:
    explicit WaveError(qint32 code) : m_code(code) {}
    qint32 code() const { return m_code; }
    const char *what() const noexcept override { return "wave-audio engine error"; }

private:
    qint32 m_code;
};

class clsPlinketSound2 : public QObject
{
    Q_OBJECT
public:
    // Made on any other thread than the application's, the engine is not
    // ready: its notifications could never reach it.
    explicit clsPlinketSound2(WaveAudio &audio, QObject *parent = nullptr);
    ~clsPlinketSound2() override;

    bool IsActive() const { return m_active; }
    bool IsUnavailable() const { return m_unavailable; }
    bool IsFailed() const { return !m_ready; }
    // 0 while no device is open.
    float BufferLengthSec() const;
    qint32 BufferLengthSamples() const { return m_bufferLengthSamples; }
    qint32 SampleRate() const { return qint32(m_format.samplesPerSec); }
    qint16 BitsPerSample() const { return qint16(m_format.bitsPerSample); }
    qint16 Channels() const { return qint16(m_format.channels); }
    quint8 BuffersCount() const { return m_buffersCount; }
    qint32 CurrentCaptureDeviceID() const;
    qint32 CurrentPlaybackDeviceID() const;
    // Asked of the device once per engine; devices plugged in later are not seen.
    const QStringList &CaptureDevices();
    const QStringList &PlaybackDevices();

    bool StartProcess();
    bool PauseProcess();
    bool StopProcess();
    bool InitPlayback(qint16 NumOfChannels, qint32 SamplesPerSec, qint16 BitsPerSample, qint32 BufferSampleCount,
                      qint32 DeviceID = WaveMapper, quint8 BuffersCount = 4);
    bool InitCapture(qint16 NumOfChannels, qint32 SamplesPerSec, qint16 BitsPerSample, qint32 BufferSampleCount,
                     qint32 DeviceID = WaveMapper, quint8 BuffersCount = 4);
    bool Uninitialize();
    static void CopyData(void *pDestination, const void *pSource, qint32 Length);

    // During a NewData of a recording: how many bytes of the buffer the
    // device actually filled (less than CountBytes for the buffer a stop
    // handed back). NewData itself always offers the whole buffer.
    quint32 BytesRecorded() const { return m_bytesRecorded; }
    // Raises NewData now for every buffer the device has already handed
    // back, instead of when the event loop reaches them.
    void DeliverPendingNotifications();

signals:
    void NewData(char *DataPtr, qint32 CountBytes);

private:
    friend class WaveNotifyWindow;
    struct WaveBuffer
    {
        std::vector<char> Data;
        WaveHeader Header;
        bool Prepared = false;
    };

    bool init(WaveDirection direction, qint16 channels, qint32 rate, qint16 bits, qint32 bufferSampleCount,
              qint32 deviceId, quint8 buffersCount);
    void CloseDevice();
    int FindBuffer(const char *data) const;
    void OnWaveMessage(unsigned message, const WaveHeader *header);
    qint32 bufferBytes() const { return m_bufferLengthSamples * m_format.blockAlign; }
    void checkOpen() const;

    WaveAudio &m_audio;
    bool m_ready = false;
    QObject *NotifyWindow = nullptr;
    bool m_active = false;
    qint32 m_bufferLengthSamples = 0;
    WaveFormat m_format;
    WaveHandle CaptureHandle = 0;
    WaveHandle PlaybackHandle = 0;
    std::unique_ptr<WaveBuffer[]> Buffers;
    quint8 m_buffersCount = 0;
    bool m_unavailable = false;
    bool Paused = false;
    std::optional<QStringList> m_captureDevices;
    std::optional<QStringList> m_playbackDevices;
    // Counts openings, so a step after NewData knows whether the owner
    // closed (or closed and reopened) the engine meanwhile.
    quint64 m_session = 0;
    quint32 m_bytesRecorded = 0;
};

// A take of our voices' format (mono, 16-bit, VoiceRate) for the windows
// that record the program's voices, a tenth of a second a buffer so a stop
// is heard at once: opened and started, or closed again and false when no
// microphone could be.
inline constexpr qint32 VoiceCaptureBufferFrames = VoiceRate / 10;
// Such a take stops by itself after this long: a voice must end within 6 s,
// and the quiet before and after it is cut.
inline constexpr int LongestVoiceTakeS = 12;
bool startVoiceCapture(clsPlinketSound2 &sound);
// Ends such a take: the buffer being filled, and every full one on its
// way, are taken before the device closes, so the last sound is not lost.
// A device that fails to stop is closed all the same and the take keeps
// what came: false then.
bool finishVoiceCapture(clsPlinketSound2 &sound);
// Adds what the microphone filled in a buffer to the take; true when the
// take has reached its longest and is to be stopped.
bool addToVoiceTake(VoiceSamples &take, const clsPlinketSound2 &sound, const char *buffer, qint32 bytes);

} // namespace zarandel
