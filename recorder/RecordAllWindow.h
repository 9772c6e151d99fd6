// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Record all, guided": a speaker records every text of the pack her voice
// does not have yet, one after another, from the keyboard alone. Space
// starts and stops a take; Return keeps it and goes on; L listens to it,
// A records it again, S skips the text (it comes back at the end of the
// queue, now and after a restart), Escape stops for now. Each text shows
// large, with its meaning and its picture. A kept take is trimmed, levelled
// and kept as "Record the voices..." keeps one (OwnVoices::keep).
#include "core/OwnVoices.h"
#include "mainwindow/WindowParts.h"
#include "recorder/PlinketSound2.h"
#include "rules/VoiceTexts.h"

#include <QTemporaryDir>
#include <QWidget>

class QLabel;
class QPushButton;

namespace zarandel {

// "412 of 1,707, about 1 h 10 min left at this pace": files recorded of
// all, and the texts left at the time each kept text took so far (none
// kept yet: no guess).
QString queueCounter(int filesDone, int filesInAll, int textsLeft, qint64 msPerText);

// What the guided recording uses of the main window: the pictures folder,
// the clock its pace is measured by, and the media that plays a take back.
struct RecordAllParts
{
    const SharedState &state;
    Media &media;
    Clock &clock;
    RecordAllParts(const SharedState &s, Media &m, Clock &c) : state(s), media(m), clock(c) {}
    RecordAllParts(const WindowParts &w) : RecordAllParts(w.state, w.media, w.clock) {}
};

class RecordAllWindow : public QWidget
{
    Q_OBJECT
public:
    // texts: the pack's, in recordingOrder().
    RecordAllWindow(QWidget *parent, RecordAllParts window, WaveAudio &audio, OwnVoices &voices, QList<TextToRecord> texts);
    ~RecordAllWindow() override;

    // The texts the voice lacks, in order, the skipped ones last.
    const QList<TextToRecord> &queue() const { return m_queue; }
    // Kept beside the voice's folder, one text a line: what the speaker
    // chose to leave for later.
    QString skippedListPath() const { return m_voices.folder() + QStringLiteral(".skipped.txt"); }

    QLabel *lblCounter = nullptr;
    QLabel *lblText = nullptr;
    QLabel *lblMeaning = nullptr;
    QLabel *lblPicture = nullptr;
    QLabel *lblMessage = nullptr;
    QPushButton *cmdRecord = nullptr; // Space: starts, and stops, a take
    QPushButton *cmdListen = nullptr; // L
    QPushButton *cmdKeep = nullptr;   // Return
    QPushButton *cmdAgain = nullptr;  // A
    QPushButton *cmdSkip = nullptr;   // S
    QPushButton *cmdClose = nullptr;  // Escape
    clsPlinketSound2 tSound;
    VoiceSamples take;

    static constexpr qint32 BufferFrames = VoiceCaptureBufferFrames;

signals:
    // The speaker stopped for now: what has her voice has changed.
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void makeQueue();
    bool recorded(const TextToRecord &t) const;
    void showCurrent();
    void updateKeys();
    void recordOrStop();
    bool startTake();
    void stopTake();
    void newData(char *sound, qint32 bytes);
    void listen();
    void keep();
    void again();
    void skip();
    // Why the list could not be written; empty when it was.
    QString writeSkipped() const;
    void say(const QString &message);

    RecordAllParts m;
    OwnVoices &m_voices;
    const QList<TextToRecord> m_texts;
    QList<TextToRecord> m_queue;
    QStringList m_skipped;
    bool m_recording = false;
    bool m_takeGood = false;
    // The pace of this sitting: when it began, and the texts kept since.
    qint64 m_startedMs = 0;
    int m_keptHere = 0;
    QTemporaryDir m_scratch;
};

} // namespace zarandel
