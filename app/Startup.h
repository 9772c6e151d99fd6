// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up: folders, the options, the next scene, the splash, then the main
// window, its tune and, three seconds later, the topic chooser.
#include "core/ExtraOptions.h"
#include "core/Media.h"
#include "core/SharedState.h"

#include <QObject>
#include <functional>
#include <memory>

namespace zarandel {

class Clock;
class MainForm;
class OwnVoices;
class ProgressCommands;
class Random;
class SoundOutput;
class StartWindow;
class ActivityHost;
class GetWords;
class HelpWindow;
class TopicLoader;
class WindowEvents;
class WaveAudio;

// What the program cannot find as it starts: a folder of its content
// (Data/, Pictures/, Sounds/ beside it) or any sound output, with where it
// looked and what the teacher can do; empty when nothing is missing.
QString missingAtStart(const SharedState &state, bool soundOutput);

class Startup : public QObject
{
    Q_OBJECT
public:
    Startup(Clock &clock, SoundOutput &sound, Random &random, const QString &appFolder, QString settingsPath);
    ~Startup() override;

    // Runs the start-up steps up to showing the splash; the rest follows on
    // the splash's timer.
    void start();
    // The sound devices the voice recorder records and plays with; without
    // them the program has no recorder. Set before start().
    void setWaveAudio(WaveAudio *audio) { m_waveAudio = audio; }
    // The user's own recordings: played instead of the pack's voices, and
    // made with "Record the voices..." when there are sound devices. Set
    // before start().
    void setOwnVoices(OwnVoices *voices);

    // Whether any sound output answers; when unset, sound is not asked about.
    std::function<bool()> soundOutputFound;
    // Shows the teacher what is missing (missingAtStart), once, as the
    // splash ends and before the game begins; the program then goes on
    // without it. When unset, it is only a warning in the log.
    std::function<void(const QString &)> showMissing;

    SharedState &state() { return m_state; }
    Media &media() { return m_media; }
    // The main window is built while the splash shows (once the splash has
    // painted, so the child sees something at once), or on first use.
    MainForm *mainForm();
    StartWindow *splash() const { return m_splash.get(); }
    ActivityHost *activities() const { return m_activities.get(); }
    GetWords *chooser() const { return m_chooser; }
    HelpWindow *help() const { return m_help; }
    TopicLoader *loader() const { return m_loader.get(); }
    ProgressCommands *progress() const { return m_progress.get(); }
private:
    void chooseScene();
    void buildMainForm();
    void splashTick();
    // The voice the option names, else the teacher's own recordings.
    void bindOptionEntries(WindowEvents &events);
    void chooseVoice();
    // "Voice" in Options: the pack's, or one of the named voices found.
    void offerVoices();

    Clock &m_clock;
    Random &m_random;
    QString m_settingsPath;
    // The options beyond the settings file, in the file beside it.
    ExtraOptions m_options;
    SharedState m_state;
    Media m_media;
    // Declared in the order they are built: what uses the main window goes first.
    std::unique_ptr<MainForm> m_main;
    std::unique_ptr<StartWindow> m_splash;
    std::unique_ptr<TopicLoader> m_loader;
    // Outlives the activities, which report to its recorder until they go.
    QString m_progressPath;
    std::unique_ptr<ProgressCommands> m_progress;
    std::unique_ptr<ActivityHost> m_activities;
    GetWords *m_chooser = nullptr;
    HelpWindow *m_help = nullptr;
    WaveAudio *m_waveAudio = nullptr;
    OwnVoices *m_ownVoices = nullptr;
    // A voice installed for every user, when the option chooses one.
    std::unique_ptr<OwnVoices> m_installedVoice;
};

} // namespace zarandel
