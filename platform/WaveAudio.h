// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wave-audio devices as the recorder's engine drives them: open a capture or
// playback device in PCM, hand it equal buffers one after another, and get
// each buffer back when it has been filled (capture) or played (playback).
//
// A device never calls its owner directly. It posts a WaveDoneEvent to the
// notification object given at open, so the owner sees returned buffers on
// its own (the user-interface) thread, in the order they were queued, from
// the event loop and never from inside one of these calls.
//
// Every operation answers 0 on success or a small positive result code.
#include <QEvent>
#include <QString>

class QObject;

namespace zarandel {

enum class WaveDirection { Capture, Playback };

// The device number that asks for the system's default device.
constexpr int WaveMapper = -1;

namespace waveresult {
constexpr int NoError = 0;
constexpr int Error = 1;         // the server refused or is not there
constexpr int BadDeviceId = 2;   // no device with that number
constexpr int InvalidHandle = 5;
constexpr int BadFormat = 32;
constexpr int StillPlaying = 33; // closing with buffers still queued
constexpr int Unprepared = 34;   // queueing a buffer that was not prepared
} // namespace waveresult

// The two notifications, numbered as wave-audio programs know them.
constexpr unsigned WaveCaptureDone = 0x3C0;   // a capture buffer comes back filled
constexpr unsigned WavePlaybackDone = 0x3BD;  // a playback buffer comes back played

struct WaveFormat
{
    quint16 formatTag = 0;  // 1: PCM
    quint16 channels = 0;
    quint32 samplesPerSec = 0;
    quint32 avgBytesPerSec = 0;
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;
    quint16 extraSize = 0;
};

namespace waveflag {
constexpr quint32 Done = 0x01;
constexpr quint32 Prepared = 0x02;
constexpr quint32 InQueue = 0x10;
} // namespace waveflag

// Describes one buffer to a device. The device writes bytesRecorded (capture)
// and the flags; everything else is the owner's.
struct WaveHeader
{
    char *data = nullptr;
    quint32 bufferLength = 0;
    quint32 bytesRecorded = 0;
    quintptr user = 0;
    quint32 flags = 0;
    quint32 loops = 0;
    WaveHeader *next = nullptr;
    quintptr reserved = 0;
};

using WaveHandle = quintptr;  // 0: no device

class WaveAudio
{
public:
    virtual ~WaveAudio() = default;

    virtual int deviceCount(WaveDirection direction) = 0;
    virtual QString deviceName(WaveDirection direction, int id) = 0;

    // Opens device id (or WaveMapper) with a PCM format; returned buffers
    // are posted to notifyTarget as WaveDoneEvents.
    virtual int open(WaveDirection direction, int id, const WaveFormat &format, QObject *notifyTarget,
                     WaveHandle &handle) = 0;
    virtual int prepare(WaveHandle handle, WaveHeader &header) = 0;
    virtual int unprepare(WaveHandle handle, WaveHeader &header) = 0;
    // Capture: a buffer to record into. Playback: a buffer to play (playing
    // starts with the first one unless the device is paused).
    virtual int queue(WaveHandle handle, WaveHeader &header) = 0;
    // Capture only: start recording into the queued buffers; stop recording
    // and hand back the buffer being filled.
    virtual int start(WaveHandle handle) = 0;
    virtual int stop(WaveHandle handle) = 0;
    // Playback only: pause and resume, keeping the queue.
    virtual int pause(WaveHandle handle) = 0;
    virtual int restart(WaveHandle handle) = 0;
    // Stops and hands back every queued buffer at once as done.
    virtual int reset(WaveHandle handle) = 0;
    virtual int close(WaveHandle handle) = 0;
    virtual int deviceId(WaveHandle handle, int &id) = 0;
};

class WaveDoneEvent : public QEvent
{
public:
    static QEvent::Type eventType();
    WaveDoneEvent(unsigned notification, WaveHeader *returned)
        : QEvent(eventType()), message(notification), header(returned)
    {}
    const unsigned message;
    WaveHeader *const header;
};

// Marks the buffer done and posts its notification (safe from any thread).
void postWaveDone(QObject *target, unsigned message, WaveHeader *header);

} // namespace zarandel
