#pragma once
// The main window's commands for the voice recorder: its buttons on the
// Words and Sentences pages and "Show voice recorder". Also makes the
// recorder window whenever the main window first needs one.
#include "mainwindow/MainForm.h"

#include <QObject>

namespace zarandel {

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

private:
    MainForm &m;
    WaveAudio &m_audio;
};

} // namespace zarandel
