#include "recorder/RecorderCommands.h"

#include "core/Media.h"
#include "core/SharedState.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"
#include "recorder/OwnVoicesWindow.h"
#include "recorder/VoiceRecorder.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace zarandel {

RecorderCommands::RecorderCommands(MainForm &form, WaveAudio &audio) : QObject(&form), m(form), m_audio(audio)
{
    connect(&form, &MainForm::activityBegun, this, &RecorderCommands::activityBegun);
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

QWidget *RecorderCommands::Recorder()
{
    if (!recorderWindow)
        recorderWindow = new VoiceRecorder(m, m_audio);
    return recorderWindow;
}

void RecorderCommands::activityBegun(int activity)
{
    if (activity == NoActivity)
        HideRecorder();  // the topic chooser opens
    else if (m.recorderOnPage(activity))
        PlaceRecorderWindow();
    else
        HideRecorderAndButtons();
}

void RecorderCommands::HideRecorder()
{
    Recorder()->hide();
}

void RecorderCommands::HideRecorderAndButtons()
{
    HideRecorder();
    m.stage().showRecorderButtons(false);
}

void RecorderCommands::MoveRecorder(QWidget *recorder, QPoint at, bool keepOnScreen)
{
    const QScreen *screen = m.screen() ? m.screen() : QGuiApplication::primaryScreen();
    const int right = screen ? twipsOf(screen->geometry().width()) - twipsOf(recorder->frameGeometry().width()) : 0;
    if (keepOnScreen && screen && at.x() > right)
        at.setX(right);
    SetTopmost(recorder);
    recorder->move(px(at.x()), px(at.y()));
}

void RecorderCommands::PlaceRecorderWindow()
{
    QWidget *recorder = Recorder();
    const SharedState &s = m.state();
    MoveRecorder(recorder, m.recorderPlace(m.windowState() & Qt::WindowMaximized ? 6195 : 5490), true);
    if (s.RecorderShown && s.RecorderAvailable) {
        recorder->show();
        m.stage().showRecorderButtons(false);
    } else {
        m.stage().showRecorderButtons(s.RecorderAvailable);
    }
}

void RecorderCommands::RecorderButtonClick()
{
    QWidget *recorder = Recorder();
    const bool maximised = m.windowState() & Qt::WindowMaximized;
    MoveRecorder(recorder, m.recorderPlace(maximised ? 6195 : 5490), true);
    recorder->show();
    m.stage().showRecorderButtons(false);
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
            QWidget *recorder = Recorder();
            MoveRecorder(recorder, m.recorderPlace(5490), false);  // not pushed back onto the screen
            if (m.recorderOnPage(s.Activity))
                recorder->show();
            m.stage().showRecorderButtons(false);
        }
    } else if (recorderWindow) {
        recorderWindow->hide();
    }
    m.writeSettings();
}

} // namespace zarandel
