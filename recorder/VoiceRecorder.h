// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice recorder: a small tool window beside the main window with a
// record key and a play key. The child records their voice and hears it
// back; the recording lives in memory only and the next one replaces it.
//
// Every recording is heard whole: playback starts with its first frame,
// ends after its last frame has been played, a stop keeps the part of a
// buffer recorded so far, and neither a playback nor a new recording ever
// changes a recording already made.
#include "mainwindow/WindowParts.h"
#include "recorder/PlinketSound2.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QPushButton;

namespace zarandel {

class Timer;

// What the children's recorder uses of the main window: the state (its
// place and whether it is shown), the clock of its tail, the commands that
// keep the settings, the seat beside the pages, the stage's recorder keys
// and the window it stands beside.
struct VoiceRecorderParts
{
    SharedState &state;
    Clock &clock;
    WindowCommands &commands;
    RecorderSeat &recorderSeat;
    WindowStage &stage;
    QWidget &widget;
    VoiceRecorderParts(const WindowParts &w)
        : state(w.state), clock(w.clock), commands(w.commands), recorderSeat(w.recorderSeat), stage(w.stage),
          widget(w.widget)
    {
    }
};

class VoiceRecorder : public QWidget
{
    Q_OBJECT
public:
    // The sound format of both directions: 2 channels, 44,100 frames a
    // second, 16 bits, in four buffers of about 0.3 s.
    static constexpr qint16 Channels = 2;
    static constexpr qint32 FramesPerSecond = 44100;
    static constexpr qint16 Bits = 16;
    static constexpr qint32 BufferFrames = 13230;
    static constexpr quint8 Buffers = 4;
    static constexpr int BytesPerFrame = Channels * Bits / 8;

    VoiceRecorder(VoiceRecorderParts window, WaveAudio &audio);
    ~VoiceRecorder() override;
    void setVisible(bool visible) override;

    QPushButton *cmdRecording = nullptr;
    QPushButton *cmdPlayback = nullptr;
    QComboBox *cboCaptureDevices = nullptr;
    Timer *Timer1 = nullptr;
    clsPlinketSound2 tSound;

    bool IsRecording = false;
    bool IsPlaying = false;
    // The recording: frames in time order, left then right sample.
    std::vector<qint16> VoiceData;
    qint32 VoiceFrames = 0;
    qint32 PlayFrame = 0;

    static qint32 longestRecordingFrames();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void cmdRecordingClick();
    void cmdPlaybackClick();
    void runKey(void (VoiceRecorder::*stop)(), void (VoiceRecorder::*start)());
    void tSoundNewData(char *DataPtr, qint32 CountBytes);
    void Timer1Timer();
    void startRecording();
    void stopRecording();
    void startPlayback();
    void stopPlayback();
    void appendRecorded(const char *sound, qint32 bytes);
    void fillFromRecording(char *buffer, qint32 bytes);
    void showRecordingKey(bool recording);
    void showError(const QString &text, bool errorIcon);

    VoiceRecorderParts m;
    // Playback: buffers offered so far, and the last one that carried
    // recorded sound (-1: none yet).
    int m_buffersOffered = 0;
    int m_lastSoundBuffer = -1;
};

} // namespace zarandel
