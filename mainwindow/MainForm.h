#pragma once
// The one large window: six full-size pages stacked on the scene page, the
// caption frame floating above them, the menu bar, and every timer the
// activities chain their steps with.
#include "mainwindow/Grid.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace zarandel {

class Clock;
class Media;
class Random;
class Timer;
struct SharedState;

// Design sizes, in twips.
constexpr int MainOuterWidth = 13920;
constexpr int MainOuterHeight = 9630;
constexpr int PageWidth = 13935;
constexpr int PageHeight = 9999;

// The sound that clicking the caption replays, or an empty name when the
// activity on screen has nothing to replay. n is the item being asked.
QString captionReplaySound(int activity, const QString &topicCode, int lastPicture, int n, int statementIndex,
                           int sentenceCount);

// Topics whose words carry no article use the series-3 recordings for the
// Puzzle prompt.
bool isArticleFreeTopic(const QString &topicCode);

class MainForm : public QMainWindow
{
    Q_OBJECT
public:
    MainForm(SharedState &state, Clock &clock, Media &media, Random &random, QString settingsPath,
             QWidget *parent = nullptr);
    ~MainForm() override;

    // ---- Timers (all off when built).
    Timer *TimerDelay1, *TimerDelay2, *TimerDelay3, *TimerPause, *TimerContinue, *TimerJigsaw;
    Timer *SoundTimer1, *SoundTimer2, *SoundTimer3, *TimerButtons, *TimerSnap, *TimerFlash;
    Timer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6, *TimerMenu, *TimerMusic;
    std::array<Timer *, 8> TimerControl{};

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
    QAction *mnuStars, *mnuHelp, *mnuEnd;
    std::array<QAction *, 7> activityEntries() const;

    // ---- Window variables the activities share.
    bool FlashOn = false;
    int LastPicture = 0;
    std::array<int, 12> QuestionOrder{};
    int QuestionNumber = 0;
    int StatementIndex = 0;
    bool SnapRunning = false;
    bool KeyPreview = true;
    GridState grid;  // GridOrder, CellLeft, CellTop
    // Snap choices "8" and "9" as the loaded topic allows them; the Snap
    // options dialog reads them when it opens.
    bool SnapChoice8Enabled = true;
    bool SnapChoice9Enabled = true;
    // The voice recorder window, once it exists (placed by Words and Sentences).
    QWidget *recorderWindow = nullptr;
    // TimerDelay2, TimerJigsaw, TimerContinue, SoundTimer1, TimerDelay1 and
    // TimerPause as they ran when the "Options" menu last opened, which stops
    // them: the Puzzle options dialog reached through it gives them back on
    // Cancel.
    std::array<bool, 6> OptionsMenuTimers{};

    // ---- Commands of the window as a whole.
    // What every activity start does first: sets Activity, stops all timers,
    // moves the check mark to the activity's entry.
    void BeginActivity(int activity);
    void StopAllTimers();
    void ClearActivityChecks();
    // Shows activity page 1..5 and hides the other four; 0 hides all five.
    void ShowPage(int page);
    void LoadScene();
    // The Words and Quiz page: green for the farm, white otherwise, with the
    // topic's pictures in their grid (shuffled when Shuffle is on).
    void LayOutWordsPage();
    void ShuffleCommand();
    void CaptionsCommand();
    void TopicCommand();
    void StarsCommand();
    void ActivityMenuOpened();
    void OptionsMenuOpened();
    void SceneKey(int code);
    void ResizeLayout();
    // Where the pages stand: centred when maximised, at 0, 0 otherwise.
    static QPoint pageOrigin(Qt::WindowStates state, int outerWidthTwips, int outerHeightTwips);

    // Caption: " " + text + " ", frame as wide as the label, at the given
    // place (twips, window coordinates), shown when Captions is on.
    void SetCaptionText(const QString &text);
    void PlaceCaption(int leftTwips, int topTwips);
    void ShowCaptionIfOn();
    void PlaceCaptionOverPicture(int index);
    // Where the caption frame stands over Picture1(index): left and top in
    // twips, just above the picture and centred on it.
    QPoint captionPlaceOverPicture(int index) const;
    int outerWidthTwips() const;
    int outerHeightTwips() const;

    // Work that later parts of the program plug in; each runs where the
    // command would continue. Empty hooks do nothing.
    struct Hooks
    {
        std::function<void()> topicChooser;   // shows the chooser, loads a topic
        std::function<void()> pictureMenu;    // the "*****" picture menu
        std::function<void(int)> startActivity;  // 0 Words .. 6 Sentences
        std::function<void()> players, puzzleOptions, snapOptions, help, recorder;
        std::function<void(int)> snapKey;     // key presses once an activity ran
        std::function<void()> snapPaused;     // Options opened while Snap runs
        std::function<void(bool)> snapWordsVisible;
        std::function<void()> hideRecorder;
    } hooks;

    SharedState &state() { return m_state; }
    Media &media() { return m_media; }
    Random &random() { return m_random; }
    Clock &clock() { return m_clock; }
    const QString &settingsPath() const { return m_settingsPath; }
    void writeSettings();

signals:
    void pictureClicked(int index);     // Picture1(index)
    void pictureBoxClicked(int index);  // PictureBox(index)

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Timer *makeTimer(const char *name, int intervalMs);
    QLabel *makePage(const char *name, const QColor &background);
    void buildPages();
    void buildCaption();
    void buildMenus();
    void captionClicked();
    void flashTick();
    void musicTick();
    void menuTick();

    SharedState &m_state;
    Clock &m_clock;
    Media &m_media;
    Random &m_random;
    QString m_settingsPath;
    std::vector<Timer *> m_stoppable;
};

} // namespace zarandel
