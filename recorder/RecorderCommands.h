// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice recorder beside the main window: made when first needed,
// placed on the pages the activities keep it on (or its buttons, when the
// learner put it away), hidden on the others; the commands of its buttons
// and of "Show voice recorder"; and "Record the voices..." for the teacher.
#include "mainwindow/WindowParts.h"

#include <QObject>
#include <QPointer>

#include "rules/VoiceTexts.h"

#include <functional>

namespace zarandel {

class OwnVoices;
class WaveAudio;

class RecorderCommands : public QObject
{
    Q_OBJECT
public:
    // Connects itself to the window's recorder button and menu entries.
    RecorderCommands(WindowParts window, WaveAudio &audio);

    // The voice recorder window, made first when there is none.
    QWidget *Recorder();
    void HideRecorder();
    // Hides the window and both its buttons.
    void HideRecorderAndButtons();
    // On an activity's page: the recorder beside the window, shown when the
    // learner wants it and a microphone exists; otherwise its buttons when
    // a microphone exists.
    void PlaceRecorderWindow();
    // Keeps the recorder above other windows and moves it to `at` (twips),
    // pushed back onto the screen on the right when keepOnScreen is set.
    void MoveRecorder(QWidget *recorder, QPoint at, bool keepOnScreen);
    // The recorder window while it exists; its close box discards it.
    QPointer<QWidget> recorderWindow;
    void RecorderButtonClick();
    void mnuRecorderClick();
    // "Record the voices..." records into these; without them the entry stays off.
    void setOwnVoices(OwnVoices *voices);
    void mnuOwnVoicesClick();
    // What every voice file of the pack says: the texts "Record all" asks for.
    std::function<QList<VoiceText>()> packScript;

private:
    void activityBegun(int activity);
    // Where the recorder stands beside the page on screen, in twips.
    QPoint placeOnPage() const;

    WindowParts m;
    WaveAudio &m_audio;
    OwnVoices *m_ownVoices = nullptr;
};

} // namespace zarandel
