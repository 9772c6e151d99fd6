#include "mainwindow/MainForm.h"

#include "app/Logging.h"
#include "app/Media.h"
#include "app/Settings.h"
#include "app/SharedState.h"
#include "platform/ClickableLabel.h"
#include "platform/Fonts.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace zarandel {

namespace {

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }


} // namespace

bool isArticleFreeTopic(const QString &code)
{
    static const QStringList plain{QStringLiteral("Days"),   QStringLiteral("Sport"),  QStringLiteral("Leisure"),
                                   QStringLiteral("Months"), QStringLiteral("School"), QStringLiteral("Family")};
    return code.startsWith(QLatin1String("Numbers")) || code.startsWith(QLatin1String("Time")) || plain.contains(code);
}

QString captionReplaySound(int activity, const QString &c, int lastPicture, int n, int statementIndex,
                           int sentenceCount)
{
    const QString folder = c + u'\\' + c;
    switch (activity) {
    case WordsActivity:
        return folder + QString::number(lastPicture) + QStringLiteral(".wav");
    case QuizActivity:
        return folder + u'3' + twoDigits(n) + QStringLiteral(".wav");
    case PuzzleActivity:
        return folder + (isArticleFreeTopic(c) ? u'3' : u'4') + twoDigits(n) + QStringLiteral(".wav");
    case SentencesActivity:
        if (statementIndex == sentenceCount)
            return folder + u'3' + QString::number(n) + QStringLiteral(".wav");
        return folder + u'2' + QString::number(statementIndex) + QStringLiteral(".wav");
    default:
        return {};
    }
}

MainForm::MainForm(SharedState &state, Clock &clock, Media &media, Random &random, QString settingsPath,
                   QWidget *parent)
    : QMainWindow(parent), m_state(state), m_clock(clock), m_media(media), m_random(random),
      m_settingsPath(std::move(settingsPath))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zarandel"));
    setWindowIcon(QIcon(m_state.PicturesFolder + QStringLiteral("icon.png")));

    TimerDelay1 = makeTimer("TimerDelay1", 1000);
    TimerDelay2 = makeTimer("TimerDelay2", 1750);
    TimerDelay3 = makeTimer("TimerDelay3", 1750);
    TimerPause = makeTimer("TimerPause", 1000);
    TimerContinue = makeTimer("TimerContinue", 20);
    TimerJigsaw = makeTimer("TimerJigsaw", 75);
    SoundTimer1 = makeTimer("SoundTimer1", 100);
    SoundTimer2 = makeTimer("SoundTimer2", 600);
    SoundTimer3 = makeTimer("SoundTimer3", 800);
    TimerButtons = makeTimer("TimerButtons", 2000);
    TimerSnap = makeTimer("TimerSnap", 20);
    TimerFlash = makeTimer("TimerFlash", 400);
    Timer1 = makeTimer("Timer1", 500);
    Timer2 = makeTimer("Timer2", 500);
    Timer3 = makeTimer("Timer3", 800);
    Timer4 = makeTimer("Timer4", 500);
    Timer5 = makeTimer("Timer5", 700);
    Timer6 = makeTimer("Timer6", 1000);
    TimerMenu = makeTimer("TimerMenu", 3000);
    TimerMusic = makeTimer("TimerMusic", 20);
    for (int i = 0; i < 8; ++i)
        TimerControl[i] = makeTimer(qPrintable(QStringLiteral("TimerControl%1").arg(i)), 20);
    // The timers that StopAllTimers switches off; TimerMusic and the
    // TimerControl set keep running through menus and dialogs.
    m_stoppable = {TimerDelay1, TimerDelay2, TimerDelay3, TimerMenu, TimerJigsaw, TimerPause, TimerSnap,
                   TimerContinue, TimerFlash, TimerButtons, SoundTimer1, SoundTimer2, SoundTimer3,
                   Timer1, Timer2, Timer3, Timer4, Timer5, Timer6};

    connect(TimerFlash, &Timer::tick, this, &MainForm::flashTick);
    connect(TimerMusic, &Timer::tick, this, &MainForm::musicTick);
    connect(TimerMenu, &Timer::tick, this, &MainForm::menuTick);

    buildPages();
    buildCaption();
    buildMenus();
    ShowPage(0);

    // The design's outer size is kept for the page area; the menu bar sits
    // above it. Larger is allowed (maximised), smaller would cut the pages.
    centralWidget()->setMinimumSize(px(MainOuterWidth), px(MainOuterHeight));
    qApp->installEventFilter(this);
}

MainForm::~MainForm()
{
    qApp->removeEventFilter(this);
}

Timer *MainForm::makeTimer(const char *name, int intervalMs)
{
    return new Timer(m_clock, QString::fromLatin1(name), intervalMs, this);
}

QLabel *MainForm::makePage(const char *name, const QColor &background)
{
    auto *page = new QLabel(centralWidget());
    page->setObjectName(QString::fromLatin1(name));
    page->setGeometry(0, 0, px(PageWidth), px(PageHeight));
    page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWindowColour(page, background);
    return page;
}

void MainForm::buildPages()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainArea"));
    setWindowColour(central, Qt::white);
    setCentralWidget(central);

    Background_0 = makePage("Background_0", QColor(255, 255, 255));
    Background_0->setFocusPolicy(Qt::StrongFocus);
    BackGround_1 = makePage("BackGround_1", QColor(255, 255, 255));
    Background_2 = makePage("Background_2", QColor(192, 192, 192));
    Background_3 = makePage("Background_3", QColor(255, 255, 255));
    Background_4 = makePage("Background_4", QColor(255, 192, 192));
    Background_5 = makePage("Background_5", QColor(192, 255, 255));

    for (int i = 0; i < 12; ++i) {
        auto *picture = new ClickableLabel(BackGround_1);
        picture->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        picture->resize(px(3750), px(2655));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->hide();
        picture->onClick = [this, i] { emit pictureClicked(i); };
        Picture1[i] = picture;

        auto *box = new ClickableLabel(Background_2);
        box->setObjectName(QStringLiteral("PictureBox_%1").arg(i));
        box->resize(px(3750), px(2730));
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->hide();
        box->onClick = [this, i] { emit pictureBoxClicked(i); };
        PictureBox[i] = box;
    }
}

void MainForm::buildCaption()
{
    LabelFrame = new QWidget(centralWidget());
    LabelFrame->setObjectName(QStringLiteral("LabelFrame"));
    setWindowColour(LabelFrame, QColor(224, 224, 224));
    LabelFrame->resize(px(255), px(420));
    LabelFrame->hide();

    auto *label = new ClickableLabel(LabelFrame);
    label->setObjectName(QStringLiteral("Label"));
    // Captions come from topic files: never let them be read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(designFont(QStringLiteral("Comic Sans MS"), 14.25));
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setStyleSheet(QStringLiteral("QLabel { background: rgb(255,255,224); color: rgb(255,0,0); }"));
    label->move(0, 0);
    label->onClick = [this] { captionClicked(); };
    Label = label;
}

void MainForm::buildMenus()
{
    auto *bar = menuBar();
    auto entry = [](QWidget *menu, const char *name, const QString &caption) {
        auto *action = new QAction(caption, menu);
        action->setObjectName(QString::fromLatin1(name));
        menu->addAction(action);
        return action;
    };

    mnuTopic = entry(bar, "mnuTopic", QStringLiteral("Topic"));
    connect(mnuTopic, &QAction::triggered, this, &MainForm::TopicCommand);

    mnuActivity = bar->addMenu(QStringLiteral("Activity"));
    mnuActivity->setObjectName(QStringLiteral("mnuActivity"));
    mnuActivity->menuAction()->setEnabled(false);
    connect(mnuActivity, &QMenu::aboutToShow, this, &MainForm::ActivityMenuOpened);
    mnuWords = entry(mnuActivity, "mnuWords", QStringLiteral("Words"));
    mnuQuiz = entry(mnuActivity, "mnuQuiz", QStringLiteral("Quiz"));
    mnuPuzzle = entry(mnuActivity, "mnuPuzzle", QStringLiteral("Puzzle"));
    mnuMemory1 = entry(mnuActivity, "mnuMemory1", QStringLiteral("Memory (1 player)"));
    mnuMemory2 = entry(mnuActivity, "mnuMemory2", QStringLiteral("Memory (2 players)"));
    mnuSnap = entry(mnuActivity, "mnuSnap", QStringLiteral("Snap (2 players)"));
    mnuSentences = entry(mnuActivity, "mnuSentences", QStringLiteral("Sentences"));
    const auto activities = activityEntries();
    for (int i = 0; i < int(activities.size()); ++i) {
        activities[i]->setCheckable(true);
        connect(activities[i], &QAction::triggered, this, [this, i] {
            // The check mark is the activity's to set when it starts.
            activityEntries()[i]->setChecked(m_state.Activity == i);
            if (hooks.startActivity)
                hooks.startActivity(i);
        });
    }

    mnuPlayers = entry(bar, "mnuPlayers", QStringLiteral("Players"));
    mnuPlayers->setEnabled(false);
    connect(mnuPlayers, &QAction::triggered, this, [this] { if (hooks.players) hooks.players(); });

    mnuSettings = bar->addMenu(QStringLiteral("Options"));
    mnuSettings->setObjectName(QStringLiteral("mnuSettings"));
    connect(mnuSettings, &QMenu::aboutToShow, this, &MainForm::OptionsMenuOpened);
    mnuRecorder = entry(mnuSettings, "mnuRecorder", QStringLiteral("Show voice recorder"));
    mnuShuffle = entry(mnuSettings, "mnuShuffle", QStringLiteral("Shuffle"));
    mnuCaptions = entry(mnuSettings, "mnuCaptions", QStringLiteral("Captions"));
    mnuJigsaw = entry(mnuSettings, "mnuJigsaw", QStringLiteral("Puzzle"));
    mnuSnapOptions = entry(mnuSettings, "mnuSnapOptions", QStringLiteral("Snap"));
    for (QAction *a : {mnuRecorder, mnuShuffle, mnuCaptions})
        a->setCheckable(true);
    mnuRecorder->setChecked(m_state.RecorderShown);
    mnuShuffle->setChecked(m_state.ShuffleOn);
    mnuCaptions->setChecked(m_state.CaptionsOn);
    connect(mnuShuffle, &QAction::triggered, this, &MainForm::ShuffleCommand);
    connect(mnuCaptions, &QAction::triggered, this, &MainForm::CaptionsCommand);
    connect(mnuRecorder, &QAction::triggered, this, [this] {
        mnuRecorder->setChecked(m_state.RecorderShown);  // the recorder decides
        if (hooks.recorder)
            hooks.recorder();
    });
    connect(mnuJigsaw, &QAction::triggered, this, [this] { if (hooks.puzzleOptions) hooks.puzzleOptions(); });
    connect(mnuSnapOptions, &QAction::triggered, this, [this] { if (hooks.snapOptions) hooks.snapOptions(); });

    mnuStars = entry(bar, "mnuStars", QStringLiteral("*****"));
    connect(mnuStars, &QAction::triggered, this, &MainForm::StarsCommand);
    mnuHelp = entry(bar, "mnuHelp", QStringLiteral("Help"));
    connect(mnuHelp, &QAction::triggered, this, [this] { if (hooks.help) hooks.help(); });
    mnuEnd = entry(bar, "mnuEnd", QStringLiteral("End"));
    connect(mnuEnd, &QAction::triggered, this, &QWidget::close);
}

std::array<QLabel *, 6> MainForm::pages() const
{
    return {Background_0, BackGround_1, Background_2, Background_3, Background_4, Background_5};
}

std::array<QAction *, 7> MainForm::activityEntries() const
{
    return {mnuWords, mnuQuiz, mnuPuzzle, mnuMemory1, mnuMemory2, mnuSnap, mnuSentences};
}

void MainForm::StopAllTimers()
{
    for (Timer *t : m_stoppable)
        t->stop();
}

void MainForm::BeginActivity(int activity)
{
    m_state.Activity = activity;
    StopAllTimers();
    ClearActivityChecks();
    if (activity >= 0 && activity < 7)
        activityEntries()[activity]->setChecked(true);
    qCInfo(lcActivity) << "start" << activity << m_state.TopicCode;
}

void MainForm::ClearActivityChecks()
{
    for (QAction *a : activityEntries())
        a->setChecked(false);
}

void MainForm::ShowPage(int page)
{
    const auto all = pages();
    for (int i = 1; i < 6; ++i)
        all[i]->setVisible(i == page);
    Background_0->show();
    LabelFrame->raise();
}

void MainForm::LayOutWordsPage()
{
    const bool farm = m_state.TopicCode == QLatin1String("Farm");
    setWindowColour(BackGround_1, farm ? QColor(0, 255, 115) : QColor(255, 255, 255));
    ShowPage(1);
    mnuPlayers->setEnabled(false);
    const int count = std::clamp(m_state.ItemCount, 0, MaxItems);
    GridLayout(grid, count, m_state.ShuffleOn, m_random);
    for (int i = 0; i < count; ++i) {
        const QPoint at = gridItemPosition(grid, i);
        Picture1[i]->move(px(at.x()), px(at.y()));
        Picture1[i]->show();
    }
}

void MainForm::LoadScene()
{
    // A missing scene leaves a plain white page; the program goes on.
    LoadPicture(Background_0,
                m_state.PicturesFolder + QStringLiteral("Scene%1.bmp").arg(m_state.SceneNumber));
}

void MainForm::writeSettings()
{
    WriteSettings(m_state, m_settingsPath);
}

// ---- Options

void MainForm::ShuffleCommand()
{
    // The action toggled its own check mark before this runs.
    m_state.ShuffleOn = mnuShuffle->isChecked();
    if ((m_state.Activity == WordsActivity || m_state.Activity == QuizActivity) && hooks.startActivity)
        hooks.startActivity(m_state.Activity);
    m_state.SavedShuffle = m_state.ShuffleOn;
    writeSettings();
}

void MainForm::CaptionsCommand()
{
    if (mnuCaptions->isChecked()) {
        m_state.CaptionsOn = true;
        const int frameWidth = twipsOf(LabelFrame->width());
        switch (m_state.Activity) {
        case WordsActivity:
            PlaceCaptionOverPicture(LastPicture);
            LabelFrame->show();
            break;
        case QuizActivity:
        case PuzzleActivity:
            PlaceCaption((outerWidthTwips() - frameWidth) / 2,
                         twipsOf(BackGround_1->y()) + twipsOf(BackGround_1->height()) - 1020);
            LabelFrame->show();
            break;
        case SentencesActivity: {
            int d = 0;
            if (StatementIndex == m_state.SentenceCount) {
                const int m = m_state.SentenceCount;
                d = (m >= 4 && m <= 6) ? 1620 : (m == 7 || m == 8) ? 4620 : 0;
            } else {
                d = 3840;
            }
            const int left = (outerWidthTwips() - frameWidth) / 2 - 45;
            const int top = d ? twipsOf(Background_5->y()) + twipsOf(Background_5->height()) - d
                              : twipsOf(LabelFrame->y());
            PlaceCaption(left, top);
            LabelFrame->show();
            break;
        }
        case SnapActivity:
            if (hooks.snapWordsVisible)
                hooks.snapWordsVisible(true);
            break;
        default:  // none yet, or Memory: the frame is not touched
            break;
        }
    } else {
        m_state.CaptionsOn = false;
        // The whose-turn caption of two-player Memory stays.
        if (m_state.Activity != Memory2Activity)
            LabelFrame->hide();
        if (m_state.Activity == SnapActivity && hooks.snapWordsVisible)
            hooks.snapWordsVisible(false);
    }
    writeSettings();
}

// ---- Menus that stop what is running

void MainForm::ActivityMenuOpened()
{
    LabelFrame->hide();
    StopAllTimers();
}

void MainForm::OptionsMenuOpened()
{
    OptionsMenuTimers = {TimerDelay2->isEnabled(), TimerJigsaw->isEnabled(), TimerContinue->isEnabled(),
                         SoundTimer1->isEnabled(), TimerDelay1->isEnabled(), TimerPause->isEnabled()};
    StopAllTimers();
    // Pause a running Snap so that its start button can resume it.
    if (m_state.Activity == SnapActivity && SnapRunning) {
        if (hooks.snapPaused)
            hooks.snapPaused();
        SnapRunning = false;
        TimerSnap->stop();
    }
}

void MainForm::StarsCommand()
{
    StopAllTimers();
    if (hooks.pictureMenu)
        hooks.pictureMenu();
}

void MainForm::TopicCommand()
{
    TimerMenu->stop();
    StopAllTimers();
    m_state.InputReady = false;
    LabelFrame->hide();
    if (m_state.Activity >= 0)
        KeyPreview = false;
    m_state.TopicCancelled = false;
    if (hooks.hideRecorder)
        hooks.hideRecorder();
    if (!hooks.topicChooser)
        return;  // nothing to choose from yet
    hooks.topicChooser();

    if (m_state.TopicIndex == -1 && m_state.TopicCancelled) {
        ShowPage(0);
        return;
    }
    if (!m_state.TopicCode.isEmpty()) {
        mnuActivity->menuAction()->setEnabled(true);
        if (hooks.startActivity)
            hooks.startActivity(WordsActivity);
        setWindowTitle(QStringLiteral("Zarandel - ") + m_state.TopicTitle);
        if (!m_state.ShuffleOn)
            mnuShuffle->setChecked(false);
        StarsCommand();
        return;
    }
    mnuActivity->menuAction()->setEnabled(false);
    setWindowTitle(QStringLiteral("Zarandel"));
    ShowPage(0);
}

// ---- Timers of the window

void MainForm::flashTick()
{
    LabelFrame->setVisible(FlashOn);
    FlashOn = !FlashOn;
}

void MainForm::musicTick()
{
    TimerMusic->stop();
    m_media.PlaySound(QStringLiteral("Music.wav"));
}

void MainForm::menuTick()
{
    TimerMenu->stop();
    TopicCommand();
    StarsCommand();
    Background_0->setFocus();
}

// ---- Caption frame

void MainForm::SetCaptionText(const QString &text)
{
    Label->setText(u' ' + text + u' ');
    Label->adjustSize();
    Label->move(0, 0);
    LabelFrame->resize(Label->width(), std::max(Label->height(), px(420)));
}

void MainForm::PlaceCaption(int leftTwips, int topTwips)
{
    LabelFrame->move(px(leftTwips), px(topTwips));
    LabelFrame->raise();
}

void MainForm::ShowCaptionIfOn()
{
    if (m_state.CaptionsOn)
        LabelFrame->show();
}

QPoint MainForm::captionPlaceOverPicture(int index) const
{
    const QLabel *picture = Picture1[std::clamp(index, 0, 11)];
    const int top = twipsOf(Background_0->y()) + twipsOf(picture->y()) - 90;
    const int left = twipsOf(Background_0->x()) + twipsOf(picture->x())
                     + (twipsOf(picture->width()) - twipsOf(LabelFrame->width())) / 2;
    return {left, top};
}

void MainForm::PlaceCaptionOverPicture(int index)
{
    if (index < 0 || index >= 12)
        return;
    const QPoint at = captionPlaceOverPicture(index);
    PlaceCaption(at.x(), at.y());
}

void MainForm::captionClicked()
{
    const QString sound = captionReplaySound(m_state.Activity, m_state.TopicCode, LastPicture,
                                             QuestionOrder[std::clamp(QuestionNumber, 0, 11)], StatementIndex,
                                             m_state.SentenceCount);
    if (!sound.isEmpty())
        m_media.PlaySound(sound);
}

// ---- Window size and state

int MainForm::outerWidthTwips() const
{
    return twipsOf(std::max(frameGeometry().width(), width()));
}

int MainForm::outerHeightTwips() const
{
    return twipsOf(std::max(frameGeometry().height(), height()));
}

QPoint MainForm::pageOrigin(Qt::WindowStates state, int outerWidth, int outerHeight)
{
    if (state & Qt::WindowMaximized)
        return pxPoint((outerWidth - PageWidth) / 2, (outerHeight - 10950) / 2);
    return {0, 0};
}

void MainForm::ResizeLayout()
{
    if (windowState() & Qt::WindowMinimized)
        return;
    const QPoint at = pageOrigin(windowState(), outerWidthTwips(), outerHeightTwips());
    for (QLabel *page : pages())
        page->move(at);

    if (!LabelFrame->isVisible())
        return;
    const int frameWidth = twipsOf(LabelFrame->width());
    const int centred = (outerWidthTwips() - frameWidth) / 2;
    switch (m_state.Activity) {
    case WordsActivity:
        PlaceCaptionOverPicture(LastPicture);
        break;
    case Memory2Activity:
        PlaceCaption(centred, twipsOf(Background_3->y()) + twipsOf(BackGround_1->height()) - 840);
        break;
    case SentencesActivity: {
        int d = 0;
        if (StatementIndex == m_state.SentenceCount) {
            switch (m_state.SentenceCount) {
            case 4: case 6: d = 1620; break;
            case 5: d = 2200; break;
            case 7: case 8: d = 5700; break;
            case 9: d = 820; break;
            default: break;
            }
        } else {
            d = 3900;
        }
        const int top = d ? twipsOf(Background_5->y()) + twipsOf(Background_5->height()) - d
                          : twipsOf(LabelFrame->y());
        PlaceCaption(centred, top);
        break;
    }
    default:
        PlaceCaption(centred - 45, twipsOf(BackGround_1->y()) + twipsOf(BackGround_1->height()) - 1020);
        break;
    }
}

void MainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    ResizeLayout();
}

void MainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        ResizeLayout();
}

// ---- Keys and program end

void MainForm::SceneKey(int code)
{
    if (m_state.Activity == NoActivity) {
        if (code == 16) {  // Ctrl+P: the next scene, not written to the settings
            m_state.SceneNumber = m_state.SceneNumber + 1 > 6 ? 1 : m_state.SceneNumber + 1;
            LoadScene();
        }
        return;
    }
    if (hooks.snapKey)
        hooks.snapKey(code);
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // A key press is offered to the focus widget first and then to its
    // parents; the window previews it once, at the first of these.
    QWidget *focus = QApplication::focusWidget();
    const bool firstReceiver = focus ? watched == focus : watched == this;
    if (event->type() == QEvent::KeyPress && KeyPreview && firstReceiver
        && static_cast<QWidget *>(watched)->window() == this) {
        auto *key = static_cast<QKeyEvent *>(event);
        int code = 0;
        if ((key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            code = key->key() - Qt::Key_A + 1;
        else if (!key->text().isEmpty())
            code = key->text().at(0).unicode();
        if (code)
            SceneKey(code);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing the main window ends the program, tool windows and all.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    QCoreApplication::exit(0);
}

} // namespace zarandel
