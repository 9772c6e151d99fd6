// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one large window: its stage (the pages and the caption), the step
// timers, the menu bar with the activities the program declares, key
// preview and the window's size.
//
// The window knows no activity by name. What depends on the activity on
// screen (a key, the caption's place, Shuffle and Captions, a menu opening)
// it announces through its events; the stage announces the pages' clicks;
// the activity host answers. The rest of the program is handed the window
// as its parts (WindowParts.h), not as this class.
#include "core/ActivityEntry.h"
#include "core/StepTimer.h"
#include "mainwindow/RecorderSeat.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/WindowCommands.h"
#include "mainwindow/WindowEvents.h"
#include "mainwindow/WindowParts.h"
#include "mainwindow/WindowStage.h"
#include "platform/PhysicalKeyPresses.h"

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace zarandel {

class Clock;
class PictureMenu;
class Media;
class Random;
class Timer;
struct SharedState;

class MainForm : public QMainWindow, public WindowCommands, public RecorderSeat
{
    Q_OBJECT
public:
    // `activities` in the order of the Activity menu; an activity's number
    // is its place in it.
    MainForm(SharedState &state, Clock &clock, Media &media, Random &random, QString settingsPath,
             std::vector<ActivityEntry> activities, QWidget *parent = nullptr);
    ~MainForm() override;

    WindowParts parts();
    WindowEvents &events() { return m_events; }
    StepTimers &timers() { return m_timers; }
    WindowStage &stage() { return *m_stage; }
    const WindowStage &stage() const { return *m_stage; }

    // ---- Menus.
    QAction *mnuTopic;
    QMenu *mnuActivity;
    QAction *mnuPlayers;
    QMenu *mnuSettings;
    QAction *mnuRecorder, *mnuShuffle, *mnuCaptions;
    QAction *mnuOwnVoices; // "Record the voices...", for the teacher: only with a topic loaded
    // The teacher's entries for the children's progress.
    QAction *mnuChildren, *mnuProgress, *mnuClassDatabase;
    QAction *mnuStars, *mnuHelp, *mnuEnd;
    // The activities as declared, and their entries in the Activity menu
    // and (null for one without options) in the Options menu.
    const std::vector<ActivityEntry> &activities() const { return m_activities; }
    int activityCount() const { return int(m_activities.size()); }
    QAction *activityEntry(int activity) const;
    QAction *optionsEntry(int activity) const;
    // The check entry of an option of the options table; null when it has none.
    QAction *optionEntry(const QString &key) const;
    const std::vector<QAction *> &activityEntries() const { return m_activityEntries; }
    // A loaded topic offers the activity or not.
    void setActivityOffered(int activity, bool offered);
    bool activityOffered(int activity) const;
    // The picture menu's set-up timer of button i (0: the topic chooser).
    Timer *controlTimer(int i) const { return m_controlTimers[std::size_t(i)]; }

    bool KeyPreview = true;

    // ---- Commands of the window as a whole.
    // What every activity start does first: sets Activity, stops all timers
    // (forgetting any paused by a menu), moves the check mark to the
    // activity's entry.
    void beginActivity(int activity) override;
    void setActivityChecked(int activity, bool checked) override;
    void setPlayersEnabled(bool enabled) override;
    void requestStart(int activity) override { emit m_events.startRequested(activity); }
    void writeSettings() override;
    void setKeyPreview(bool on) override { KeyPreview = on; }
    void pauseForDialog() override { PauseForDialog(); }
    void resumeSteps() override { ResumeSteps(); }
    void setShuffleChecked(bool checked) override;
    void offerActivities(int itemCount, int sentenceCount) override;

    // ---- Where the recorder sits.
    QPoint recorderPlace(int belowTop) const override;
    bool maximised() const override { return windowState() & Qt::WindowMaximized; }
    bool recorderOnPage(int activity) const override;
    void setRecorderChecked(bool checked) override;
    void offerOwnVoices(bool offered) override;
    bool closingProgram() const override { return m_closingProgram; }
    void makeRoomForRecorder() override { makeRoomBeside(); }

    void StopAllTimers() { m_timers.stopAll(); }
    void ClearActivityChecks();
    void LoadScene();
    void ShuffleCommand();
    void CaptionsCommand();
    void TopicCommand();
    void StarsCommand();
    // The picture menu: shown beside the window; a click on its button i
    // acts 20 ms later, when a topic is loaded that offers the activity.
    void ShowPictureMenu();
    void PictureMenuClick(int i);
    PictureMenu *pictureMenu() const;
    void ActivityMenuOpened();
    void OptionsMenuOpened();
    void SceneKey(int code);
    // Keys for the teacher: F10 takes the menu bar, Alt and an entry's first
    // letter opens it; true when the key was taken.
    bool menuKey(const QKeyEvent &key);
    // The menu bar's entry whose text starts with `letter`, shown and enabled.
    QAction *barEntryStartingWith(QChar letter) const;
    // The pages at their own size in the normal window, enlarged to fit
    // when maximised or full screen.
    void ResizeLayout();
    // Full screen on or off (F11 toggles it, Escape leaves it).
    void setFullScreen(bool on);
    // Before a tool window is shown beside the window: where it would stick
    // out of the screen and so be pushed over the pages, the window moves
    // left to make room, or, on a screen too narrow for both side by side,
    // is maximised so its pages stand whole beside the tools' column; true
    // when it did either.
    bool makeRoomBeside();
    // The width kept free at the right of enlarged pages for the tools.
    static int toolColumnWidth();
    // A tool window's place right of the pages as seen, `belowTop` twips
    // below their top; in twips.
    QPoint besidePages(int belowTop) const;

    // ---- Steps paused by a menu, the picture menu or a dialog reached
    // through one. Opening one stops every step in progress; closing it
    // without starting something gives each step back, from a full
    // interval, so a menu opened by accident never leaves a game dead.
    void PauseSteps();
    void ResumeSteps();
    // A dialog (options, Help) pauses the game as a menu does, or keeps the
    // pause of the menu it was reached through, and takes the paused steps
    // over: the menu closing no longer gives them back; the dialog does
    // (ResumeSteps) or starts something (BeginActivity forgets them).
    void PauseForDialog();

    int outerWidthTwips() const { return m_stage->outerWidthTwips(); }
    int outerHeightTwips() const { return m_stage->outerHeightTwips(); }

    SharedState &state() { return m_state; }
    Media &media() { return m_media; }
    Random &random() { return m_random; }
    Clock &clock() { return m_clock; }
    const QString &settingsPath() const { return m_settingsPath; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void menuClosed();
    void forgetPausedSteps();
    void fixWindowSize();
    void musicTick();
    void menuTick();
    void controlTick(int i);
    void openBarEntry(QAction *entry);
    bool menuBarKey(const QKeyEvent &key);
    bool lettersBelongToPlayers(QChar letter) const;

    SharedState &m_state;
    PhysicalKeyPresses m_physicalKeys;
    Clock &m_clock;
    Media &m_media;
    Random &m_random;
    QString m_settingsPath;
    std::vector<ActivityEntry> m_activities;
    std::vector<QAction *> m_activityEntries;
    std::vector<QAction *> m_optionsEntries;
    std::map<QString, QAction *> m_optionEntries;
    WindowEvents m_events;
    StepTimers m_timers;
    std::vector<Timer *> m_controlTimers;
    WindowStage *m_stage = nullptr;
    bool m_pauseHeld = false;
    bool m_captionWasVisible = false;
    bool m_closingProgram = false;
    QPointer<PictureMenu> m_pictureMenu;
    QAction *m_leaveFullScreen = nullptr;
};

} // namespace zarandel
