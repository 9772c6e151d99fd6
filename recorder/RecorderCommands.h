#pragma once
// The main window's commands for the voice recorder: its buttons on the
// Words and Sentences pages and "Show voice recorder". Also makes the
// recorder window whenever the main window first needs one, and opens
// "Record the voices..." for the teacher.
#include "mainwindow/MainForm.h"

#include <QObject>

namespace zarandel {

class OwnVoices;
class WaveAudio;

class RecorderCommands : public QObject, public RecorderFactory
{
    Q_OBJECT
public:
    // Connects itself to the form's recorder button and menu entry.
    RecorderCommands(MainForm &form, WaveAudio &audio);

    QWidget *makeRecorder(MainForm &form) override;
    void RecorderButtonClick();
    void mnuRecorderClick();
    // "Record the voices..." records into these; without them the entry stays off.
    void setOwnVoices(OwnVoices *voices);
    void mnuOwnVoicesClick();

private:
    MainForm &m;
    WaveAudio &m_audio;
    OwnVoices *m_ownVoices = nullptr;
};

} // namespace zarandel
