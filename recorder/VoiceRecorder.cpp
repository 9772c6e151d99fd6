// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorder/VoiceRecorder.h"

#include "core/Durations.h"
#include "core/Logging.h"
#include "core/SharedState.h"
#include "mainwindow/RecorderSeat.h"
#include "mainwindow/WindowCommands.h"
#include "mainwindow/WindowStage.h"
#include "platform/Fonts.h"
#include "platform/Timer.h"
#include "platform/ToggleKey.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cstring>

namespace zarandel {

namespace {
struct KeySymbol
{
    const char *picture;
    const char *fallback;  // drawn as text when the picture is missing
    QColor colour;
    const char *accessibleName;
};
const KeySymbol RecordSymbol{"recorder-record.png", "\u25CF", QColor(255, 0, 0), "Record"};
const KeySymbol StopSymbol{"recorder-stop.png", "\u25A0", QColor(0, 0, 0), "Stop recording"};
const KeySymbol PlaySymbol{"recorder-play.png", "\u25B6", QColor(0, 0, 255), "Play"};

void showSymbol(QPushButton *key, const KeySymbol &symbol, const QString &picturesFolder)
{
    const QPixmap picture(picturesFolder + QString::fromLatin1(symbol.picture));
    if (!picture.isNull()) {
        key->setText(QString());
        key->setIcon(picture);
        key->setIconSize(picture.size());
    } else {
        key->setIcon(QIcon());
        key->setText(QString::fromUtf8(symbol.fallback));
        key->setStyleSheet(QStringLiteral("color: %1;").arg(symbol.colour.name()));
    }
    key->setAccessibleName(QString::fromLatin1(symbol.accessibleName));
}

QPushButton *makeKey(QWidget *window, const char *name, int left)
{
    auto *key = new ToggleKey(window);  // stays down while recording or playing
    key->setObjectName(QString::fromLatin1(name));
    key->setGeometry(pxRect(left, 240, 555, 555));
    key->setAutoDefault(false);
    QFont font = designFont(QStringLiteral("Arial"), 11.25);
    font.setBold(true);
    key->setFont(font);
    return key;
}
} // namespace

qint32 VoiceRecorder::longestRecordingFrames()
{
    return wait::LongestRecordingS * FramesPerSecond;
}

VoiceRecorder::VoiceRecorder(VoiceRecorderParts window, WaveAudio &audio)
    : QWidget(&window.widget, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      tSound(audio), m(window)
{
    setObjectName(QStringLiteral("VoiceRecorder"));
    setWindowTitle(tr("Voice recorder"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pxSize(2970, 1050));

    cmdRecording = makeKey(this, "cmdRecording", 600);
    cmdPlayback = makeKey(this, "cmdPlayback", 1800);
    showRecordingKey(false);
    showSymbol(cmdPlayback, PlaySymbol, m.state.PicturesFolder);
    // Below the window's edge: never seen, it only keeps the device chosen.
    cboCaptureDevices = new QComboBox(this);
    cboCaptureDevices->setObjectName(QStringLiteral("cboCaptureDevices"));
    cboCaptureDevices->setGeometry(pxRect(120, 1200, 3135, 315));
    Timer1 = new Timer(m.clock, QStringLiteral("Timer1"), wait::RecordingTailMs, this);

    connect(cmdRecording, &QPushButton::toggled, this, &VoiceRecorder::cmdRecordingClick);
    connect(cmdPlayback, &QPushButton::toggled, this, &VoiceRecorder::cmdPlaybackClick);
    connect(&tSound, &clsPlinketSound2::NewData, this, &VoiceRecorder::tSoundNewData);
    connect(Timer1, &Timer::tick, this, &VoiceRecorder::Timer1Timer);

    cboCaptureDevices->addItems(tSound.CaptureDevices());
    cboCaptureDevices->setCurrentIndex(0);
    m.state.RecorderAvailable = cboCaptureDevices->currentIndex() == 0;
    qCInfo(lcSound).noquote() << "recorder made, microphones:" << tSound.CaptureDevices().join(QStringLiteral(", "));
}

VoiceRecorder::~VoiceRecorder() = default;

void VoiceRecorder::setVisible(bool visible)
{
    if (visible)
        keepOnlyTheCloseButton(this);
    QWidget::setVisible(visible);
}

void VoiceRecorder::showRecordingKey(bool recording)
{
    showSymbol(cmdRecording, recording ? StopSymbol : RecordSymbol, m.state.PicturesFolder);
}

void VoiceRecorder::showError(const QString &text, bool errorIcon)
{
    // Not modal to the program: the child can go on playing while it shows.
    auto *box = new QMessageBox(errorIcon ? QMessageBox::Critical : QMessageBox::NoIcon, QStringLiteral("Zarandel"),
                                text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->open();
    qCWarning(lcSound).noquote() << "recorder:" << text;
}

void VoiceRecorder::cmdRecordingClick()
{
    runKey(&VoiceRecorder::stopRecording, &VoiceRecorder::startRecording);
}

void VoiceRecorder::cmdPlaybackClick()
{
    runKey(&VoiceRecorder::stopPlayback, &VoiceRecorder::startPlayback);
}

// A key's down/up state has flipped before this runs: an engine in use is
// stopped, an idle one started. A failure skips the remaining steps and
// shows the engine's code; the keys stay as they are.
void VoiceRecorder::runKey(void (VoiceRecorder::*stop)(), void (VoiceRecorder::*start)())
{
    try {
        if (tSound.IsUnavailable())
            (this->*stop)();
        else
            (this->*start)();
    } catch (const WaveError &e) {
        showError(tr("Error has occured ") + QString::number(e.code()), false);
    }
}

void VoiceRecorder::startRecording()
{
    // A new recording ends the last one's tail at once: nothing of this one
    // can land in it.
    Timer1->stop();
    IsRecording = false;
    if (!tSound.InitCapture(Channels, FramesPerSecond, Bits, BufferFrames, cboCaptureDevices->currentIndex(), Buffers))
        showError(tr("Error of capturing initialization"), true);
    tSound.StartProcess();
    showRecordingKey(true);
    cboCaptureDevices->setEnabled(false);
    cmdPlayback->setEnabled(false);
    IsRecording = true;
    VoiceFrames = 0;
    VoiceData.clear();
    qCInfo(lcSound) << "recorder recording";
}

void VoiceRecorder::stopRecording()
{
    // The device hands back the buffer it was filling; taking it, and every
    // full one still on its way, before closing keeps the last word whole.
    if (tSound.IsActive())
        tSound.StopProcess();
    tSound.DeliverPendingNotifications();
    tSound.Uninitialize();
    showRecordingKey(false);
    cmdPlayback->setEnabled(true);
    cboCaptureDevices->setEnabled(true);
    Timer1->start();
    qCInfo(lcSound) << "recorder stopped," << VoiceFrames << "frames";
}

void VoiceRecorder::startPlayback()
{
    Timer1->stop();
    IsRecording = false;  // a playback never adds to the recording
    if (!tSound.InitPlayback(Channels, FramesPerSecond, Bits, BufferFrames, WaveMapper, Buffers))
        showError(tr("Error of playback initialization"), true);
    // Set before the start: the first buffers, offered inside it, carry the
    // beginning of the recording rather than silence.
    IsPlaying = true;
    PlayFrame = 0;
    m_buffersOffered = 0;
    m_lastSoundBuffer = -1;
    tSound.StartProcess();
    cboCaptureDevices->setEnabled(false);
    cmdRecording->setEnabled(false);
    qCInfo(lcSound) << "recorder playing," << VoiceFrames << "frames";
}

void VoiceRecorder::stopPlayback()
{
    tSound.Uninitialize();
    cmdRecording->setEnabled(true);
    cboCaptureDevices->setEnabled(true);
    IsPlaying = false;
    qCInfo(lcSound) << "recorder played," << PlayFrame << "frames";
}

void VoiceRecorder::tSoundNewData(char *DataPtr, qint32 CountBytes)
{
    if (IsRecording)
        appendRecorded(DataPtr, qint32(std::min<quint32>(quint32(CountBytes), tSound.BytesRecorded())));
    else if (IsPlaying)
        fillFromRecording(DataPtr, CountBytes);
}

void VoiceRecorder::appendRecorded(const char *sound, qint32 bytes)
{
    const qint32 room = longestRecordingFrames() - VoiceFrames;
    const qint32 frames = std::min(bytes / BytesPerFrame, room);
    if (frames > 0) {
        VoiceData.resize(std::size_t(VoiceFrames + frames) * Channels);
        clsPlinketSound2::CopyData(&VoiceData[std::size_t(VoiceFrames) * Channels], sound, frames * BytesPerFrame);
        VoiceFrames += frames;
    }
    if (VoiceFrames >= longestRecordingFrames() && tSound.IsActive()) {
        // As if stop were pressed, once this buffer has been handed back.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (tSound.IsActive() && cmdRecording->isChecked())
                    cmdRecording->setChecked(false);
            },
            Qt::QueuedConnection);
    }
}

void VoiceRecorder::fillFromRecording(char *buffer, qint32 bytes)
{
    const int offer = m_buffersOffered++;
    const qint64 left = qint64(VoiceFrames - PlayFrame) * BytesPerFrame;
    const qint32 count = qint32(std::min<qint64>(bytes, left));
    if (count > 0) {
        clsPlinketSound2::CopyData(buffer, &VoiceData[std::size_t(PlayFrame) * Channels], count);
        std::memset(buffer + count, 0, std::size_t(bytes - count));  // never an older buffer's sound after the end
        PlayFrame += count / BytesPerFrame;
        m_lastSoundBuffer = offer;
        return;
    }
    std::memset(buffer, 0, std::size_t(bytes));
    // The buffer offered at k comes back (played) when k + Buffers is
    // offered. Once the buffer after the last one with sound is back, the
    // recording has been heard to its end.
    if (offer >= std::max(m_lastSoundBuffer + Buffers + 1, int(Buffers))) {
        if (cmdPlayback->isChecked())
            cmdPlayback->setChecked(false);  // runs its click: the playback stops
        else
            stopPlayback();
    }
}

void VoiceRecorder::Timer1Timer()
{
    Timer1->stop();
    IsRecording = false;
}

void VoiceRecorder::closeEvent(QCloseEvent *event)
{
    // Closing discards the window, its engine and the recording with it:
    // whatever runs stops at once. Closed with the program, the option
    // stays as the learner left it.
    event->accept();
    if (m.recorderSeat.closingProgram())
        return;
    SharedState &s = m.state;
    s.RecorderShown = false;
    m.recorderSeat.setRecorderChecked(false);
    m.stage.showRecorderButtons(true);
    m.commands.writeSettings();
}

} // namespace zarandel
