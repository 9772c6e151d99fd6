// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorder/RecorderCommands.h"

#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/RecorderSeat.h"
#include "mainwindow/WindowCommands.h"
#include "mainwindow/WindowEvents.h"
#include "mainwindow/WindowStage.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"
#include "recorder/OwnVoicesWindow.h"
#include "recorder/VoiceRecorder.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace zarandel {

// Parented to the main window's widget, so it lives as long as that window.
RecorderCommands::RecorderCommands(WindowParts window, WaveAudio &audio)
    : QObject(&window.widget), m(window), m_audio(audio)
{
    const WindowEvents *events = &window.events;
    connect(events, &WindowEvents::activityBegun, this, &RecorderCommands::activityBegun);
    connect(events, &WindowEvents::recorderButtonClicked, this, &RecorderCommands::RecorderButtonClick);
    connect(events, &WindowEvents::recorderMenuChosen, this, &RecorderCommands::mnuRecorderClick);
    connect(events, &WindowEvents::ownVoicesChosen, this, &RecorderCommands::mnuOwnVoicesClick);
    // Refitting the pages moves the recorder back beside them only while it is visible.
    connect(events, &WindowEvents::pagesRefitted, this, [this] {
        if (recorderWindow && recorderWindow->isVisible())
            MoveRecorder(recorderWindow, placeOnPage(), true);
    });
}

void RecorderCommands::setOwnVoices(OwnVoices *voices)
{
    // The menu entry is offered exactly when voices are given; a null pointer takes it away.
    m_ownVoices = voices;
    m.recorderSeat.offerOwnVoices(voices != nullptr);
}

void RecorderCommands::mnuOwnVoicesClick()
{
    // Nothing happens without voices or before a topic is chosen.
    if (!m_ownVoices || m.state.TopicCode.isEmpty())
        return;
    // The game waits while the teacher records; closing the window gives it back.
    m.commands.pauseForDialog();
    auto *window = new OwnVoicesWindow(m, m_audio, *m_ownVoices);
    if (packScript)
        window->setPackScript(packScript);
    window->show();
}

QWidget *RecorderCommands::Recorder()
{
    // recorderWindow is a QPointer: once the window is destroyed it reads null, and a new window
    // is made here.
    if (!recorderWindow)
        recorderWindow = new VoiceRecorder(m, m_audio);
    return recorderWindow;
}

void RecorderCommands::activityBegun(int activity)
{
    if (activity == NoActivity)
        HideRecorder();  // the topic chooser opens
    else if (m.recorderSeat.recorderOnPage(activity))
        PlaceRecorderWindow();
    else
        HideRecorderAndButtons();
}

QPoint RecorderCommands::placeOnPage() const
{
    // Maximised, the page's top stands lower under the window's top.
    return m.recorderSeat.recorderPlace(m.recorderSeat.maximised() ? 6195 : 5490);
}

void RecorderCommands::HideRecorder()
{
    // Makes the window when there is none, only to hide it.
    Recorder()->hide();
}

void RecorderCommands::HideRecorderAndButtons()
{
    HideRecorder();
    m.stage.showRecorderButtons(false);
}

void RecorderCommands::MoveRecorder(QWidget *recorder, QPoint at, bool keepOnScreen)
{
    const QScreen *screen = m.widget.screen() ? m.widget.screen() : QGuiApplication::primaryScreen();
    // The limit is the screen's width less the recorder's frame width, in twips, and only the
    // right side is pushed back; with no screen nothing is clamped. Example: a 28800-twip screen
    // and a 4500-twip recorder keep x at 24300 at most.
    const int right = screen ? twipsOf(screen->geometry().width()) - twipsOf(recorder->frameGeometry().width()) : 0;
    if (keepOnScreen && screen && at.x() > right)
        at.setX(right);
    SetTopmost(recorder);
    recorder->move(px(at.x()), px(at.y()));
}

void RecorderCommands::PlaceRecorderWindow()
{
    QWidget *recorder = Recorder();
    const SharedState &s = m.state;
    // Room is made only when the recorder will show, but it is moved either way, so a hidden one
    // already stands in place. Its buttons show only while it stays hidden and a microphone
    // exists.
    if (s.RecorderShown && s.RecorderAvailable)
        m.recorderSeat.makeRoomForRecorder();
    MoveRecorder(recorder, placeOnPage(), true);
    if (s.RecorderShown && s.RecorderAvailable) {
        recorder->show();
        m.stage.showRecorderButtons(false);
    } else {
        m.stage.showRecorderButtons(s.RecorderAvailable);
    }
}

void RecorderCommands::RecorderButtonClick()
{
    // Shows the recorder whatever RecorderAvailable says, and keeps the choice in the settings.
    QWidget *recorder = Recorder();
    m.recorderSeat.makeRoomForRecorder();
    MoveRecorder(recorder, placeOnPage(), true);
    recorder->show();
    m.stage.showRecorderButtons(false);
    m.recorderSeat.setRecorderChecked(true);
    m.state.RecorderShown = true;
    m.commands.writeSettings();
}

void RecorderCommands::mnuRecorderClick()
{
    SharedState &s = m.state;
    if (!s.RecorderAvailable)
        return;  // no microphone: the entry does nothing
    // The toggle changes the screen only while the recorder's page is shown; otherwise only the
    // setting changes, and it is written.
    s.RecorderShown = !s.RecorderShown;
    if (s.RecorderShown) {
        if (m.stage.recorderPageShown(m.widget)) {
            QWidget *recorder = Recorder();
            // Room is made and the window shown only when the current activity keeps the recorder
            // on its page, and the place uses the page top of a window that is not maximised.
            if (m.recorderSeat.recorderOnPage(s.Activity))
                m.recorderSeat.makeRoomForRecorder();
            MoveRecorder(recorder, m.recorderSeat.recorderPlace(5490), false);  // not pushed back onto the screen
            if (m.recorderSeat.recorderOnPage(s.Activity))
                recorder->show();
            m.stage.showRecorderButtons(false);
        }
    } else if (recorderWindow) {
        recorderWindow->hide();
    }
    m.commands.writeSettings();
}

} // namespace zarandel
