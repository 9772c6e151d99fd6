// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Record the voices...": a teacher or parent records the texts of the
// loaded topic in their own voice. Each text is listed once with what plays
// for it now; a recording is heard back and kept or discarded, and a kept
// one is played wherever the topic says that text, in every activity.
#include "core/OwnVoices.h"
#include "mainwindow/WindowParts.h"
#include "recorder/PlinketSound2.h"
#include "rules/VoiceTexts.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace zarandel {

class Media;

// What the teacher's recording window uses of the main window: the topic
// and pictures, the media, the commands that give the game back when it
// closes, the window it stands over, and the clock the guided recording
// measures its pace by.
struct OwnVoicesParts
{
    const SharedState &state;
    Media &media;
    WindowCommands &commands;
    QWidget &widget;
    Clock &clock;
    OwnVoicesParts(const WindowParts &w)
        : state(w.state), media(w.media), commands(w.commands), widget(w.widget), clock(w.clock)
    {
    }
};

class OwnVoicesWindow : public QWidget
{
    Q_OBJECT
public:
    // Capture in the voices' own form: 22,050 Hz, 16-bit mono, in buffers of 0.1 s.
    static constexpr qint32 BufferFrames = VoiceCaptureBufferFrames;

    OwnVoicesWindow(OwnVoicesParts window, WaveAudio &audio, OwnVoices &voices);
    ~OwnVoicesWindow() override;

    // One row per text of the loaded topic, its files in the item's data.
    struct Text
    {
        QString text;
        QStringList files;
        bool own = false; // the user's voice plays for it
    };
    const QList<Text> &texts() const { return m_texts; }
    // How many of the topic's texts have the user's voice.
    int ownCount() const;
    // Writes the topic's list of texts, with the files each serves and a
    // mark where the user's voice is heard, as a page to print, in the
    // user's data folder; its path, or empty when it cannot be written.
    QString writeListPage() const;

    QTreeWidget *list = nullptr;
    QPushButton *cmdPlay = nullptr;     // what plays for the text now
    QPushButton *cmdRecord = nullptr;
    QPushButton *cmdStop = nullptr;     // ends the take being recorded
    QPushButton *cmdListen = nullptr;   // the take just made
    QPushButton *cmdKeep = nullptr;
    QPushButton *cmdDiscard = nullptr;
    QPushButton *cmdPackVoice = nullptr; // "Use the program's voice again"
    QPushButton *cmdExport = nullptr;    // every recording, of every topic, as one zip
    QPushButton *cmdImport = nullptr;
    QPushButton *cmdPrint = nullptr;     // the list with the user's voices marked
    QPushButton *cmdRecordAll = nullptr; // every text of the pack the voice lacks, one after another
    QPushButton *cmdClose = nullptr;
    QLabel *lblCount = nullptr;
    QLabel *lblMessage = nullptr;
    QLabel *lblUnusable = nullptr;
    clsPlinketSound2 tSound;
    VoiceSamples take;
    // What every voice file of the pack says; without it "Record all" is off.
    void setPackScript(std::function<QList<VoiceText>()> script);
    // The voice's name and credit, asked once before recording the whole
    // pack; false when the teacher gave none.
    bool askVoiceCredit();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillList();
    // Looks at the voices folder again: whose voice each text has, the
    // count, and the files that cannot be used.
    void readVoices();
    void updateKeys();
    int currentRow() const;
    void startTake();
    void stopTake();
    void newData(char *sound, qint32 bytes);
    void listen();
    void keep();
    void discard();
    void usePackVoice();
    void exportAll();
    void importAll();
    void recordAll();
    void say(const QString &message);

    OwnVoicesParts m;
    OwnVoices &m_voices;
    Media &m_media;
    QList<Text> m_texts;
    bool m_recording = false;
    bool m_childRecorderWasShown = false; // hidden while the teacher records
    QPointer<QWidget> m_childRecorder;
    QTemporaryDir m_scratch; // the take, written for listening to it
    WaveAudio &m_audio;
    std::function<QList<VoiceText>()> m_packScript;
};

} // namespace zarandel
