// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "activities/ActivityHost.h"
#include "core/ExtraOptions.h"
#include "core/Logging.h"
#include "core/NamedVoices.h"
#include "core/OptionTable.h"
#include "core/OwnVoices.h"
#include "core/Settings.h"
#include "app/Splash.h"
#include "help/HelpWindow.h"
#include "platform/Language.h"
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
#include <QActionGroup>
#include <QMenu>
#include <QStandardPaths>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace zarandel {

namespace {
// A widget not yet on a screen is centred on the primary one; with no screen at all it stays where
// it is. The frame geometry, not only the client area, is centred in the screen's available area.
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

// Returns an empty string when the three folders exist and sound output was found. Otherwise each
// missing folder gives a line with its name, contents and path, no sound gives one more, and the
// advice follows: one reinstall sentence however many folders are missing, plus the sound sentence
// when needed.
QString missingAtStart(const SharedState &state, bool soundOutput)
{
    QStringList missing;
    // The descriptions are only marked for translation here and are translated when a line is
    // built.
    const std::pair<QString, const char *> folders[] = {{state.DataFolder, QT_TRANSLATE_NOOP("zarandel::Startup", "the topics")},
                                                        {state.PicturesFolder, QT_TRANSLATE_NOOP("zarandel::Startup", "the pictures")},
                                                        {state.SoundsFolder, QT_TRANSLATE_NOOP("zarandel::Startup", "the voices and sounds")}};
    for (const auto &[folder, holds] : folders)
        if (!QFileInfo(folder).isDir())
            missing << QCoreApplication::translate("zarandel::Startup", "- the folder %1 (%2): looked for at %3")
                           .arg(QDir(folder).dirName(), QCoreApplication::translate("zarandel::Startup", holds), QDir::toNativeSeparators(QDir::cleanPath(folder)));
    const bool folderMissing = !missing.isEmpty();
    if (!soundOutput)
        missing << QCoreApplication::translate("zarandel::Startup", "- any sound output: no sound server (PulseAudio or PipeWire) answered, so nothing "
                                                                    "will be heard");
    if (missing.isEmpty())
        return {};
    QStringList todo;
    if (folderMissing)
        todo << QCoreApplication::translate("zarandel::Startup", "Install the program again, or put the missing folders back beside it.");
    if (!soundOutput)
        todo << QCoreApplication::translate("zarandel::Startup", "For sound, log in to the desktop again or restart the computer, and check that the "
                                                                 "speakers are plugged in.");
    return QCoreApplication::translate("zarandel::Startup", "Zarandel cannot find everything it needs:\n%1\n\n%2\nThe program goes on without it.")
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

// Scenes run 1 to 6 in turn, one per start: 3 becomes 4 and 6 wraps to 1. A stored 0 means none
// has been shown yet, and the first is drawn from m_random.
void Startup::chooseScene()
{
    if (m_state.SceneNumber != 0)
        m_state.SceneNumber = m_state.SceneNumber + 1 > 6 ? 1 : m_state.SceneNumber + 1;
    else
        m_state.SceneNumber = 1 + m_random.below(6);
}

// A settings file that cannot be read is written with the start values, so one exists from the
// first start. The splash's first paint builds the main window through a queued connection, so
// building waits until that paint has finished; Timer1's tick then shows the window.
void Startup::start()
{
    // Start values come with SharedState; the settings file replaces them.
    if (!ReadSettings(m_state, m_settingsPath))
        WriteSettings(m_state, m_settingsPath);
    // Read before chooseVoice, which takes the voice's name from these options.
    m_options.read();
    chooseVoice();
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
    // The main window is built once, by whichever comes first: the splash's first paint,
    // splashTick or mainForm().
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
    bindOptionEntries(window.events);
    m_chooser->setPicturesMode(optionOn(m_options, option::TopicsAsPictures));
    connect(&window.events, &WindowEvents::optionSwitched, m_chooser, [this](const QString &key, bool on) {
        if (key == QLatin1String(option::TopicsAsPictures))
            m_chooser->setPicturesMode(on);
    });
    // Help pauses the game while the teacher reads, and gives it back.
    // Asks who is playing once the chooser has answered: connected after it.
    m_progress = std::make_unique<ProgressCommands>(window, m_progressPath, m_options);
    m_activities->setPlayReport(m_progress->recorder());
    // A topic's title with its translated tooltip in brackets; a code not in TopicTable gives an
    // empty string.
    m_progress->topicTitle = [](const QString &code) {
        for (const TopicRow &row : TopicTable())
            if (row.Code == code)
                return QStringLiteral("%1 (%2)").arg(row.Title, translated("zarandel::TopicTable", row.ToolTip).trimmed());
        return QString();
    };
    m_help = new HelpWindow(window);
    connectHelpCommand(window.events, *m_help);
    // The recorder's commands; its window is made when first needed.
    if (m_waveAudio) {
        auto *recorder = new RecorderCommands(window, *m_waveAudio);
        recorder->setOwnVoices(m_ownVoices);
        recorder->packScript = [this] { return packVoiceScript(m_state.DataFolder); };
    }
    offerVoices();
}

namespace {

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

const QString PackVoice = QStringLiteral("pack");

} // namespace

// Only rows with settingsLine 0 take their check mark from the extra options file here; every
// switch is written to that file at once.
void Startup::bindOptionEntries(WindowEvents &events)
{
    // Marked as the file says; each switch is kept at once, and what uses
    // the option hears it too.
    for (const OptionRow &row : optionTable())
        if (QAction *entry = m_main->optionEntry(QLatin1String(row.key)); entry && row.settingsLine == 0)
            entry->setChecked(optionOn(m_options, row.key));
    connect(&events, &WindowEvents::optionSwitched, this, [this](const QString &key, bool on) {
        m_options.setFlag(key, on);
        m_options.write();
    });
}

// Three cases: an empty name, or the name of the teacher's own voice, plays the own recordings
// over the pack's; "pack" plays the pack's alone; any other name is looked for among the installed
// voices and, when found, played over the pack's.
void Startup::chooseVoice()
{
    const QString name = optionValue(m_options, option::Voice);
    const QString ownFolder = m_ownVoices ? m_ownVoices->folder() : QString();
    const VoiceCredit own = readVoiceCredit(ownFolder);
    // The own recordings are set first, so a name that is not found falls back to them.
    m_media.setOwnVoices(m_ownVoices, own.name);
    if (name.isEmpty() || name == own.name) {
        m_installedVoice.reset();
        qCInfo(lcSound).noquote() << "voice:" << (own.name.isEmpty() ? QStringLiteral("own recordings") : own.name)
                                  << "over the pack's";
        return;
    }
    if (name == PackVoice) {
        m_media.setOwnVoices(nullptr);
        m_installedVoice.reset();
        qCInfo(lcSound) << "voice: the pack's";
        return;
    }
    const VoiceCredit voice = findVoice(name, ownFolder, userDataFolder());
    if (voice.folder.isEmpty()) {
        qCWarning(lcSound).noquote() << "voice" << name << "not found in"
                                     << voiceShelves(userDataFolder()).join(QStringLiteral(", "))
                                     << "(or not a voice's name): the teacher's own recordings are played";
        return;
    }
    // The new voice only plays; m_media is pointed at it before it replaces m_installedVoice, so
    // the voice destroyed by the move is no longer in use.
    auto installed = std::make_unique<OwnVoices>(voice.folder, OwnVoices::PlayOnly::Yes);
    installed->setVoiceNames(programVoiceNames(m_state.DataFolder));
    m_media.setOwnVoices(installed.get(), name);
    m_installedVoice = std::move(installed);
    qCInfo(lcSound).noquote() << "voice:" << name << "from" << voice.folder << "over the pack's";
}

void Startup::offerVoices()
{
    const OptionRow &row = optionRow(QLatin1String(option::Voice));
    auto *menu = new QMenu(optionMenuText(row), m_main.get());
    menu->setObjectName(QLatin1String(row.menuName));
    // The Voice submenu goes into Settings just before the own voices' entry; its entries share
    // one action group, so checking one unchecks the rest.
    m_main->mnuSettings->insertMenu(m_main->mnuOwnVoices, menu);
    auto *group = new QActionGroup(menu);
    // Looked for again at each opening: a voice installed meanwhile is offered.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, group] {
        menu->clear();
        const QString chosen = optionValue(m_options, option::Voice);
        // Each entry keeps its option value in its data and is checked when that value is the
        // chosen one: the empty value stands for the own recordings, PackVoice for the program's
        // voice, and a found voice's name for that voice, shown with its speaker when the credit
        // names one.
        const auto offer = [&](const QString &text, const QString &value) {
            QAction *a = menu->addAction(text);
            a->setCheckable(true);
            a->setChecked(chosen == value);
            a->setData(value);
            group->addAction(a);
        };
        offer(tr("Your recordings, and the program's voice for the rest"), QString());
        offer(tr("The program's voice only"), PackVoice);
        for (const VoiceCredit &voice : findVoices(m_ownVoices ? m_ownVoices->folder() : QString(), userDataFolder()))
            offer(voice.speaker.isEmpty() ? voice.name : QStringLiteral("%1 (%2)").arg(voice.name, voice.speaker),
                  voice.name);
    });
    // A choice is written to the options file and applied at once by chooseVoice, without a
    // restart.
    connect(group, &QActionGroup::triggered, this, [this](QAction *a) {
        m_options.setValue(QLatin1String(option::Voice), a->data().toString());
        m_options.write();
        chooseVoice();
    });
}

MainForm *Startup::mainForm()
{
    // Builds the window first when needed, so the pointer returned is never null.
    buildMainForm();
    return m_main.get();
}

void Startup::splashTick()
{
    // Timer1 runs once; the main window is built here if the splash never painted.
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
    if (optionOn(m_options, option::StartFullScreen))
        m_main->setFullScreen(true);
    m_splash->close();
    // The splash is released and deleted later rather than at once: this slot runs from a tick of
    // Timer1, the splash's own child, and deleting it here would destroy the timer while its
    // signal is being delivered. m_splash is empty afterwards.
    m_splash.release()->deleteLater();
    qCInfo(lcStartup) << "main window shown";
}

void Startup::setOwnVoices(OwnVoices *voices)
{
    // This must come before start, whose chooseVoice reads m_ownVoices; the folders it uses are
    // set in the constructor.
    m_ownVoices = voices;
    // Only the program's own voices, by their exact names, are recordings.
    if (voices) {
        voices->setVoiceNames(programVoiceNames(m_state.DataFolder));
        voices->setPackFolder(m_state.SoundsFolder);
    }
    m_media.setOwnVoices(voices);
}

} // namespace zarandel
