#include "recorder/RecorderCommands.h"

#include "core/Media.h"
#include "core/SharedState.h"
#include "platform/Twips.h"
#include "recorder/VoiceRecorder.h"

#include <QAction>
#include <QLabel>

namespace zarandel {

RecorderCommands::RecorderCommands(MainForm &form, WaveAudio &audio) : QObject(&form), m(form), m_audio(audio)
{
    form.setRecorderFactory(this);
    connect(&form, &MainForm::recorderButtonClicked, this, &RecorderCommands::RecorderButtonClick);
    connect(&form, &MainForm::recorderMenuChosen, this, &RecorderCommands::mnuRecorderClick);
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
        if (m.BackGround_1->isVisibleTo(&m) || m.Background_5->isVisibleTo(&m)) {
            QWidget *recorder = m.Recorder();
            m.MoveRecorder(recorder, m.recorderPlace(5490), false);  // not pushed back onto the screen
            if (s.Activity == WordsActivity || s.Activity == SentencesActivity)
                recorder->show();
            m.ShowRecorderButtons(false);
        }
    } else if (m.recorderWindow) {
        m.recorderWindow->hide();
    }
    m.writeSettings();
}

} // namespace zarandel
