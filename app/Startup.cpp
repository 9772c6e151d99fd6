// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "activities/ActivityHost.h"
#include "core/ExtraOptions.h"
#include "core/Logging.h"
#include "core/Settings.h"
#include "app/Splash.h"
#include "help/HelpWindow.h"
#include "recorder/RecorderCommands.h"
#include "mainwindow/MainForm.h"
#include "platform/Random.h"
#include "progress/ProgressCommands.h"
#include "platform/Timer.h"
#include "topics/GetWords.h"
#include "topics/ProgramVoices.h"
#include "topics/TopicLoader.h"
#include "topics/TopicTable.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace zarandel {

namespace {
void centreOnScreen(QWidget *w)
{
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = w->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    w->move(frame.topLeft());
}
} // namespace

QString missingAtStart(const SharedState &state, bool soundOutput)
{
    QStringList missing;
    const std::pair<QString, const char *> folders[] = {{state.DataFolder, "the topics"},
                                                        {state.PicturesFolder, "the pictures"},
                                                        {state.SoundsFolder, "the voices and sounds"}};
    for (const auto &[folder, holds] : folders)
        if (!QFileInfo(folder).isDir())
            missing << QStringLiteral("- the folder %1 (%2): looked for at %3")
                           .arg(QDir(folder).dirName(), QLatin1String(holds), QDir::toNativeSeparators(QDir::cleanPath(folder)));
    const bool folderMissing = !missing.isEmpty();
    if (!soundOutput)
        missing << QStringLiteral("- any sound output: no sound server (PulseAudio or PipeWire) answered, so nothing "
                                  "will be heard");
    if (missing.isEmpty())
        return {};
    QStringList todo;
    if (folderMissing)
        todo << QStringLiteral("Install the program again, or put the missing folders back beside it.");
    if (!soundOutput)
        todo << QStringLiteral("For sound, log in to the desktop again or restart the computer, and check that the "
                               "speakers are plugged in.");
    return QStringLiteral("Zarandel cannot find everything it needs:\n%1\n\n%2\nThe program goes on without it.")
        .arg(missing.join(QLatin1Char('\n')), todo.join(QLatin1Char(' ')));
}

Startup::Startup(Clock &clock, SoundOutput &sound, Random &random, const QString &appFolder, QString settingsPath)
    : m_clock(clock), m_random(random), m_settingsPath(std::move(settingsPath)),
      m_options(ExtraOptions::pathBeside(m_settingsPath)), m_media(m_state, sound),
      m_progressPath(ProgressDatabase::defaultPath())
{
    m_state.setFolders(appFolder);
}

Startup::~Startup() = default;

void Startup::chooseScene()
{
    if (m_state.SceneNumber != 0)
        m_state.SceneNumber = m_state.SceneNumber + 1 > 6 ? 1 : m_state.SceneNumber + 1;
    else
        m_state.SceneNumber = 1 + m_random.below(6);
}

void Startup::start()
{
    // Start values come with SharedState; the settings file replaces them.
    if (!ReadSettings(m_state, m_settingsPath))
        WriteSettings(m_state, m_settingsPath);
    m_options.read();
    chooseScene();
    WriteSettings(m_state, m_settingsPath);  // so the next start shows the next scene
    qCInfo(lcStartup) << "scene" << m_state.SceneNumber;

    m_state.copyUserChoices();

    m_splash = std::make_unique<StartWindow>(m_clock, m_state.PicturesFolder);
    connect(m_splash->Timer1, &Timer::tick, this, &Startup::splashTick);
    connect(m_splash.get(), &StartWindow::painted, this, &Startup::buildMainForm, Qt::QueuedConnection);
    m_splash->Timer1->start();
    m_splash->show();
    centreOnScreen(m_splash.get());
}

void Startup::buildMainForm()
{
    if (m_main)
        return;
    m_main = std::make_unique<MainForm>(m_state, m_clock, m_media, m_random, m_settingsPath,
                                        entriesOf(programActivities()));
    m_main->LoadScene();  // the menu's check marks come from the options read

    const WindowParts window = m_main->parts();
    m_loader = std::make_unique<TopicLoader>(window);
    m_activities = std::make_unique<ActivityHost>(window);
    // A dialog of the main window: the window's object tree owns it.
    m_chooser = new GetWords(window, *m_loader);
    connect(&window.events, &WindowEvents::topicChooserRequested, m_chooser, &GetWords::Open);
    const bool topicPictures = m_options.flag(QLatin1String(option::TopicsAsPictures));
    m_chooser->setPicturesMode(topicPictures);
    m_main->mnuTopicsAsPictures->setChecked(topicPictures);
    connect(&window.events, &WindowEvents::topicsAsPicturesSwitched, m_chooser, [this](bool on) {
        m_chooser->setPicturesMode(on);
        m_options.setFlag(QLatin1String(option::TopicsAsPictures), on);
        m_options.write();
    });
    m_main->mnuStartFullScreen->setChecked(m_options.flag(QLatin1String(option::StartFullScreen)));
    connect(&window.events, &WindowEvents::startFullScreenSwitched, m_main.get(), [this](bool on) {
        m_options.setFlag(QLatin1String(option::StartFullScreen), on);
        m_options.write();
    });
    // Help pauses the game while the teacher reads, and gives it back.
    // Asks who is playing once the chooser has answered: connected after it.
    m_progress = std::make_unique<ProgressCommands>(window, m_progressPath, m_options,
                                                    m_main->mnuAskMissedFirst);
    m_activities->setPlayReport(m_progress->recorder());
    m_progress->topicTitle = [](const QString &code) {
        for (const TopicRow &row : TopicTable())
            if (row.Code == code)
                return QStringLiteral("%1 (%2)").arg(row.Title, row.ToolTip.trimmed());
        return QString();
    };
    m_help = new HelpWindow(window);
    connectHelpCommand(window.events, *m_help);
    // The recorder's commands; its window is made when first needed.
    if (m_waveAudio)
        (new RecorderCommands(window, *m_waveAudio))->setOwnVoices(m_ownVoices);
}

MainForm *Startup::mainForm()
{
    buildMainForm();
    return m_main.get();
}

void Startup::splashTick()
{
    m_splash->Timer1->stop();
    buildMainForm();
    // Said before the game starts, so nothing plays or opens under it; a
    // progress file set aside is said with it.
    QString missing = missingAtStart(m_state, !soundOutputFound || soundOutputFound());
    const QString progressNote = m_progress->database().message();
    if (!progressNote.isEmpty())
        missing = missing.isEmpty() ? progressNote : missing + QStringLiteral("\n\n") + progressNote;
    if (!missing.isEmpty()) {
        qCWarning(lcStartup).noquote() << missing.simplified(); // one line of the log
        if (showMissing)
            showMissing(missing);
    }
    m_main->timers().TimerMusic->start();
    m_main->timers().TimerMenu->start();
    m_main->show();
    centreOnScreen(m_main.get());
    if (m_options.flag(QLatin1String(option::StartFullScreen)))
        m_main->setFullScreen(true);
    m_splash->close();
    m_splash.release()->deleteLater();
    qCInfo(lcStartup) << "main window shown";
}

void Startup::setOwnVoices(OwnVoices *voices)
{
    m_ownVoices = voices;
    // Only the program's own voices, by their exact names, are recordings.
    if (voices)
        voices->setVoiceNames(programVoiceNames(m_state.DataFolder));
    m_media.setOwnVoices(voices);
}

} // namespace zarandel
