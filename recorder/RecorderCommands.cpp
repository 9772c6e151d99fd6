#include "recorder/RecorderCommands.h"

#include "core/Media.h"
#include "core/SharedState.h"
#include "platform/Twips.h"
#include "recorder/OwnVoicesWindow.h"
#include "recorder/VoiceRecorder.h"

#include <QAction>
#include <QLabel>

namespace zarandel {

RecorderCommands::RecorderCommands(MainForm &form, WaveAudio &audio) : QObject(&form), m(form), m_audio(audio)
{
    form.setRecorderFactory(this);
    connect(&form, &MainForm::recorderButtonClicked, this, &RecorderCommands::RecorderButtonClick);
    connect(&form, &MainForm::recorderMenuChosen, this, &RecorderCommands::mnuRecorderClick);
    connect(&form, &MainForm::ownVoicesChosen, this, &RecorderCommands::mnuOwnVoicesClick);
}

void RecorderCommands::setOwnVoices(OwnVoices *voices)
{
    m_ownVoices = voices;
    m.mnuOwnVoices->setVisible(voices != nullptr);
}

void RecorderCommands::mnuOwnVoicesClick()
{
    if (!m_ownVoices || m.state().TopicCode.isEmpty())
        return;
    // The game waits while the teacher records; closing the window gives it back.
    m.PauseForDialog();
    auto *window = new OwnVoicesWindow(m, m_audio, *m_ownVoices, m.media());
    window->show();
}

QWidget *RecorderCommands::makeRecorder(MainForm &form)
{
    return new VoiceRecorder(form, m_audio);
}

void RecorderCommands::RecorderButtonClick()
{
    QWidget *recorder = m.Recorder();
    if (!recorder)
        return;
    const bool maximised = m.windowState() & Qt::WindowMaximized;
    m.MoveRecorder(recorder, m.recorderPlace(maximised ? 6195 : 5490), true);
    recorder->show();
    m.ShowRecorderButtons(false);
    m.mnuRecorder->setChecked(true);
    m.state().RecorderShown = true;
    m.writeSettings();
}

void RecorderCommands::mnuRecorderClick()
{
    SharedState &s = m.state();
    if (!s.RecorderAvailable)
        return;  // no microphone: the entry does nothing
    s.RecorderShown = !s.RecorderShown;
    if (s.RecorderShown) {
        if (m.stage().BackGround_1->isVisibleTo(&m) || m.stage().Background_5->isVisibleTo(&m)) {
            QWidget *recorder = m.Recorder();
            m.MoveRecorder(recorder, m.recorderPlace(5490), false);  // not pushed back onto the screen
            if (m.recorderOnPage(s.Activity))
                recorder->show();
            m.ShowRecorderButtons(false);
        }
    } else if (m.recorderWindow) {
        m.recorderWindow->hide();
    }
    m.writeSettings();
}

} // namespace zarandel
