#pragma once
// The one large window: its stage (the pages and the caption), the step
// timers, the menu bar with the activities the program declares, key
// preview and the window's size.
//
// The window knows no activity by name. What depends on the activity on
// screen (a click, a key, the caption's place and replay, Shuffle and
// Captions) it announces with a signal; the activity host answers.
#include "core/ActivityEntry.h"
#include "core/StepTimer.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/WindowCommands.h"
#include "mainwindow/WindowStage.h"
#include "platform/PhysicalKeyPresses.h"

#include <QMainWindow>
#include <QPointer>
#include <vector>

class QAction;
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
// Sizes of our layouts, in twips: the window's client area below the menu
// bar, and the pages stacked in it.
constexpr int MainOuterWidth = 13920;
constexpr int MainOuterHeight = 9630;

class MainForm : public QMainWindow, public WindowCommands
{
    Q_OBJECT
public:
    // `activities` in the order of the Activity menu; an activity's number
    // is its place in it.
    MainForm(SharedState &state, Clock &clock, Media &media, Random &random, QString settingsPath,
             std::vector<ActivityEntry> activities, QWidget *parent = nullptr);
    ~MainForm() override;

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
    QAction *mnuStars, *mnuHelp, *mnuEnd;
    // The activities as declared, and their entries in the Activity menu
    // and (null for one without options) in the Options menu.
    const std::vector<ActivityEntry> &activities() const { return m_activities; }
    int activityCount() const { return int(m_activities.size()); }
    QAction *activityEntry(int activity) const;
    QAction *optionsEntry(int activity) const;
    const std::vector<QAction *> &activityEntries() const { return m_activityEntries; }
    // A loaded topic offers the activity or not.
    void setActivityOffered(int activity, bool offered);
    bool activityOffered(int activity) const;
    // Whether the children's recorder belongs on the activity's page.
    bool recorderOnPage(int activity) const;
    // Where the recorder goes right of the window, in twips: its left, and
    // its top `belowTop` twips under the window's top (the page's top when
    // maximised).
    QPoint recorderPlace(int belowTop) const;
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
    void requestStart(int activity) override { emit startRequested(activity); }
    void writeSettings() override;
    void setKeyPreview(bool on) override { KeyPreview = on; }
    void pauseForDialog() override { PauseForDialog(); }
    void resumeSteps() override { ResumeSteps(); }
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
    void ResizeLayout();
    // Where the pages stand: centred when maximised, at 0, 0 otherwise.
    static QPoint pageOrigin(Qt::WindowStates state, int outerWidthTwips, int outerHeightTwips);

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
    // True once the window is closing and the program with it: the tool
    // windows it closes were not closed by the learner.
    bool closingProgram() const { return m_closingProgram; }

signals:
    void pictureClicked(int index);     // Picture1(index)
    void pictureBoxClicked(int index);  // PictureBox(index)
    void cardClicked(int index);        // PictureFrame(index), 0..17
    void sentencePictureClicked(int index);  // SentencePicture(index), 0..8
    void captionClicked();
    // An activity entry of the menu, the topic loaded (Words), or any other
    // command that starts activity 0..6.
    void startRequested(int activity);
    // The Options entry of an activity that has options.
    void activityOptionsChosen(int activity);
    // Shuffle switched: the activity on screen may lay itself out again.
    void shuffleSwitched();
    // Captions switched on or off; CaptionsOn already says which.
    void captionsSwitched(bool on);
    // The window moved its pages; the caption frame is visible and needs its place.
    void captionNeedsPlace();
    // A key once an activity has run (Ctrl+P before that changes the scene).
    void keyPressed(int code);
    // A menu ("Activity", "Options") or the picture menu is opening: a
    // running game that pauses in its own way (Snap's start button) does so
    // before the steps are paused.
    void menuOpening();
    void topicChooserRequested();
    // An activity began (its number), or the topic chooser is opening
    // (NoActivity): the recorder takes its place for the page, or goes.
    void activityBegun(int activity);
    void pictureMenuRequested();
    // A recorder button was clicked; "Show voice recorder" was chosen (its
    // check mark is set from RecorderShown once this returns).
    void recorderButtonClicked();
    void recorderMenuChosen();
    void ownVoicesChosen();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildActivityMenu();
    void menuClosed();
    void forgetPausedSteps();
    void fixWindowSize();
    void musicTick();
    void menuTick();
    void controlTick(int i);

    SharedState &m_state;
    PhysicalKeyPresses m_physicalKeys;
    Clock &m_clock;
    Media &m_media;
    Random &m_random;
    QString m_settingsPath;
    std::vector<ActivityEntry> m_activities;
    std::vector<QAction *> m_activityEntries;
    std::vector<QAction *> m_optionsEntries;
    StepTimers m_timers;
    std::vector<Timer *> m_controlTimers;
    WindowStage *m_stage = nullptr;
    bool m_pauseHeld = false;
    bool m_captionWasVisible = false;
    bool m_closingProgram = false;
    QPointer<PictureMenu> m_pictureMenu;
};

} // namespace zarandel
