#pragma once
// The one large window: six full-size pages stacked on the scene page, the
// caption frame floating above them, the menu bar, and every timer the
// activities chain their steps with.
//
// The window knows no activity. What depends on the activity on screen (a
// click, a key, the caption's place and replay, Shuffle and Captions) it
// announces with a signal; the activity host answers.
#include "core/StepTimer.h"
#include "mainwindow/Grid.h"
#include "platform/PhysicalKeyPresses.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <optional>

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
class MainForm;

// Makes the voice recorder window when the window first needs it. The
// recorder lives in a subsystem the window does not depend on.
class RecorderFactory
{
public:
    virtual ~RecorderFactory() = default;
    virtual QWidget *makeRecorder(MainForm &form) = 0;
};

// Sizes of our layouts, in twips: the window's client area below the menu
// bar, and the pages stacked in it.
constexpr int MainOuterWidth = 13920;
constexpr int MainOuterHeight = 9630;
constexpr int PageWidth = 13935;
constexpr int PageHeight = 9999;

class MainForm : public QMainWindow
{
    Q_OBJECT
public:
    MainForm(SharedState &state, Clock &clock, Media &media, Random &random, QString settingsPath,
             QWidget *parent = nullptr);
    ~MainForm() override;

    // ---- Timers (all off when built), by name and by id.
    Timer *TimerDelay1, *TimerDelay2, *TimerDelay3, *TimerPause, *TimerContinue, *TimerJigsaw;
    Timer *SoundTimer1, *SoundTimer2, *SoundTimer3, *TimerButtons, *TimerSnap, *TimerFlash;
    Timer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6, *TimerMenu, *TimerMusic;
    std::array<Timer *, 8> TimerControl{};
    Timer *timer(StepTimer id) const { return m_timers[std::size_t(id)]; }

    // ---- Pages: the scene page and the five activity pages above it.
    QLabel *Background_0;
    QLabel *BackGround_1;  // Words and Quiz
    QLabel *Background_2;  // Puzzle
    QLabel *Background_3;  // Memory
    QLabel *Background_4;  // Snap
    QLabel *Background_5;  // Sentences
    std::array<QLabel *, 6> pages() const;

    // Item pictures of the Words/Quiz page and of the Puzzle page.
    std::array<QLabel *, 12> Picture1{};
    std::array<QLabel *, 12> PictureBox{};
    // The Memory board: 18 cards and, in the middle, the one larger piece
    // (PictureFrame(18)) that never shows a picture and takes no clicks.
    std::array<QLabel *, 19> PictureFrame{};
    // The Sentences pictures of the question phase, loaded with the topic,
    // and the large picture of the statement phase.
    std::array<QLabel *, 9> SentencePicture{};
    QLabel *SentencePicture12 = nullptr;

    // ---- The caption frame and its label.
    QWidget *LabelFrame = nullptr;
    QLabel *Label = nullptr;

    // ---- Menus.
    QAction *mnuTopic;
    QMenu *mnuActivity;
    QAction *mnuWords, *mnuQuiz, *mnuPuzzle, *mnuMemory1, *mnuMemory2, *mnuSnap, *mnuSentences;
    QAction *mnuPlayers;
    QMenu *mnuSettings;
    QAction *mnuRecorder, *mnuShuffle, *mnuCaptions, *mnuJigsaw, *mnuSnapOptions;
    QAction *mnuOwnVoices; // "Record the voices...", for the teacher: only with a topic loaded
    QAction *mnuStars, *mnuHelp, *mnuEnd;
    std::array<QAction *, 7> activityEntries() const;

    // ---- Window variables the activities share.
    bool FlashOn = false;
    // The picture last clicked in Words, Puzzle or Sentences: the Words
    // caption stands over it.
    int LastPicture = 0;
    bool KeyPreview = true;
    GridState grid;  // GridOrder, CellLeft, CellTop
    // Snap choices "8" and "9" as the loaded topic allows them; the Snap
    // options dialog reads them when it opens.
    bool SnapChoice8Enabled = true;
    bool SnapChoice9Enabled = true;
    // The buttons that open the voice recorder, on the Words/Quiz page and
    // on the Sentences page; shown and hidden together.
    QPushButton *RecorderButton1 = nullptr;
    QPushButton *RecorderButton2 = nullptr;
    // The voice recorder window while it exists: made when first shown,
    // hidden or placed; its close box discards it.
    QPointer<QWidget> recorderWindow;

    // ---- Commands of the window as a whole.
    // What every activity start does first: sets Activity, stops all timers
    // (forgetting any paused by a menu), moves the check mark to the
    // activity's entry.
    void BeginActivity(int activity);
    void StopAllTimers();
    void ClearActivityChecks();
    // Shows activity page 1..5 and hides the other four; 0 hides all five.
    void ShowPage(int page);
    void LoadScene();
    // The Words and Quiz page: green for the farm, white otherwise, with the
    // topic's pictures in their grid (shuffled when Shuffle is on).
    void LayOutWordsPage();
    // The voice recorder window, made first when there is none (null when
    // the program has no recorder).
    QWidget *Recorder();
    void setRecorderFactory(RecorderFactory *factory) { m_recorderFactory = factory; }
    void HideRecorder();
    // What the other activities do: hide the window and both its buttons.
    void HideRecorderAndButtons();
    void ShowRecorderButtons(bool visible);
    // Words and Sentences: the recorder beside the window, shown when the
    // learner wants it and a microphone exists; otherwise its buttons when
    // a microphone exists.
    void PlaceRecorderWindow();
    // Where the recorder goes right of the window, in twips: its left, and
    // its top `belowTop` twips under the window's top (the page's top when
    // maximised).
    QPoint recorderPlace(int belowTop) const;
    // Keeps the recorder above other windows and moves it to `at` (twips),
    // pushed back onto the screen on the right when keepOnScreen is set.
    void MoveRecorder(QWidget *recorder, QPoint at, bool keepOnScreen);
    // Asks for activity 0..6 to start, as its menu entry would.
    void RequestStart(int activity) { emit startRequested(activity); }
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

    // Caption: " " + text + " ", frame as wide as the label, at the given
    // place (twips, window coordinates), shown when Captions is on.
    void SetCaptionText(const QString &text);
    // The text exactly as given (a prompt carries its own blanks).
    void SetCaptionRaw(const QString &text);
    // The label's colours; an invalid text colour is the window text colour.
    void SetCaptionBackground(const QColor &colour);
    void SetCaptionTextColour(const QColor &colour);
    void PlaceCaption(int leftTwips, int topTwips);
    void ShowCaptionIfOn();
    void PlaceCaptionOverPicture(int index);
    // Centred across the window, `rise` twips above the bottom of the page,
    // moved `shift` twips to the right; without a rise the top stays.
    void PlaceCaptionAbovePageBottom(const QLabel *page, std::optional<int> rise, int shift = 0);
    // Where the caption frame stands over Picture1(index): left and top in
    // twips, just above the picture and centred on it.
    QPoint captionPlaceOverPicture(int index) const;
    int outerWidthTwips() const;
    int outerHeightTwips() const;

    SharedState &state() { return m_state; }
    Media &media() { return m_media; }
    Random &random() { return m_random; }
    Clock &clock() { return m_clock; }
    const QString &settingsPath() const { return m_settingsPath; }
    // True once the window is closing and the program with it: the tool
    // windows it closes were not closed by the learner.
    bool closingProgram() const { return m_closingProgram; }
    void writeSettings();

signals:
    void pictureClicked(int index);     // Picture1(index)
    void pictureBoxClicked(int index);  // PictureBox(index)
    void cardClicked(int index);        // PictureFrame(index), 0..17
    void sentencePictureClicked(int index);  // SentencePicture(index), 0..8
    void captionClicked();
    // An activity entry of the menu, the topic loaded (Words), or any other
    // command that starts activity 0..6.
    void startRequested(int activity);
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
    QLabel *makePage(const char *name, const QColor &background);
    void buildTimers();
    void buildPages();
    void buildMemoryBoard();
    void buildCaption();
    void buildMenus();
    void menuClosed();
    void forgetPausedSteps();
    void fixWindowSize();
    void flashTick();
    void musicTick();
    void menuTick();
    void controlTick(int i);

    SharedState &m_state;
    PhysicalKeyPresses m_physicalKeys;
    Clock &m_clock;
    Media &m_media;
    Random &m_random;
    QString m_settingsPath;
    std::array<Timer *, StepTimerCount> m_timers{};
    bool m_stepsPaused = false;
    bool m_pauseHeld = false;
    bool m_captionWasVisible = false;
    bool m_closingProgram = false;
    QPointer<PictureMenu> m_pictureMenu;
    RecorderFactory *m_recorderFactory = nullptr;
    QColor m_captionBackground;
    QColor m_captionText;
};

} // namespace zarandel
