#include "mainwindow/MainForm.h"

#include "core/Durations.h"
#include "core/Logging.h"
#include "core/Media.h"
#include "core/Settings.h"
#include "core/SharedState.h"
#include "mainwindow/PictureMenu.h"
#include "platform/ClickableLabel.h"
#include "platform/Fonts.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace zarandel {

MainForm::MainForm(SharedState &state, Clock &clock, Media &media, Random &random, QString settingsPath,
                   QWidget *parent)
    : QMainWindow(parent), m_state(state), m_clock(clock), m_media(media), m_random(random),
      m_settingsPath(std::move(settingsPath)), m_captionBackground(255, 255, 224), m_captionText(255, 0, 0)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zarandel"));
    setWindowIcon(QIcon(m_state.PicturesFolder + QStringLiteral("icon.png")));

    buildTimers();
    connect(TimerFlash, &Timer::tick, this, &MainForm::flashTick);
    connect(TimerMusic, &Timer::tick, this, &MainForm::musicTick);
    connect(TimerMenu, &Timer::tick, this, &MainForm::menuTick);
    for (int i = 0; i < 8; ++i)
        connect(TimerControl[std::size_t(i)], &Timer::tick, this, [this, i] { controlTick(i); });

    buildPages();
    buildCaption();
    buildMenus();
    ShowPage(0);
    fixWindowSize();
    qApp->installEventFilter(this);
}

MainForm::~MainForm()
{
    qApp->removeEventFilter(this);
}

void MainForm::buildTimers()
{
    for (const MainTimer &entry : MainTimers)
        m_timers[std::size_t(entry.id)] = new Timer(m_clock, QString::fromLatin1(entry.name), entry.builtIntervalMs, this);
    TimerDelay1 = timer(StepTimer::TimerDelay1);
    TimerDelay2 = timer(StepTimer::TimerDelay2);
    TimerDelay3 = timer(StepTimer::TimerDelay3);
    TimerPause = timer(StepTimer::TimerPause);
    TimerContinue = timer(StepTimer::TimerContinue);
    TimerJigsaw = timer(StepTimer::TimerJigsaw);
    SoundTimer1 = timer(StepTimer::SoundTimer1);
    SoundTimer2 = timer(StepTimer::SoundTimer2);
    SoundTimer3 = timer(StepTimer::SoundTimer3);
    TimerButtons = timer(StepTimer::TimerButtons);
    TimerSnap = timer(StepTimer::TimerSnap);
    TimerFlash = timer(StepTimer::TimerFlash);
    Timer1 = timer(StepTimer::Timer1);
    Timer2 = timer(StepTimer::Timer2);
    Timer3 = timer(StepTimer::Timer3);
    Timer4 = timer(StepTimer::Timer4);
    Timer5 = timer(StepTimer::Timer5);
    Timer6 = timer(StepTimer::Timer6);
    TimerMenu = timer(StepTimer::TimerMenu);
    TimerMusic = timer(StepTimer::TimerMusic);
    for (int i = 0; i < 8; ++i)
        TimerControl[std::size_t(i)] = timer(StepTimer(int(StepTimer::TimerControl0) + i));
}

void MainForm::fixWindowSize()
{
    // The client area below the menu bar keeps our layouts' size, so the
    // lowest control of any page stays in view.
    centralWidget()->setMinimumSize(px(MainOuterWidth), px(MainOuterHeight));
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    // A fixed border in the normal state. Window managers offer maximising
    // only to a window whose size may change, so the height may grow by
    // one pixel: not a size anyone can drag to, but the maximise button
    // stays, and maximised the window may take the whole screen.
    const QSize normal = minimumSizeHint().expandedTo(QSize(px(MainOuterWidth), px(MainOuterHeight)));
    setMinimumSize(normal);
    setMaximumSize(normal + QSize(0, 1));
    resize(normal);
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
        connect(picture, &ClickableLabel::clicked, this, [this, i] { emit pictureClicked(i); });
        Picture1[std::size_t(i)] = picture;

        auto *box = new ClickableLabel(Background_2);
        box->setObjectName(QStringLiteral("PictureBox_%1").arg(i));
        box->resize(px(3750), px(2730));
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->hide();
        connect(box, &ClickableLabel::clicked, this, [this, i] { emit pictureBoxClicked(i); });
        PictureBox[std::size_t(i)] = box;
    }
    buildMemoryBoard();
    for (int i = 0; i < 9; ++i) {
        auto *picture = new ClickableLabel(Background_5);
        picture->setObjectName(QStringLiteral("SentencePicture_%1").arg(i));
        picture->resize(px(4110), px(2970));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->hide();
        connect(picture, &ClickableLabel::clicked, this, [this, i] { emit sentencePictureClicked(i); });
        SentencePicture[std::size_t(i)] = picture;
    }
    SentencePicture12 = new QLabel(Background_5);
    SentencePicture12->setObjectName(QStringLiteral("SentencePicture_12"));
    SentencePicture12->setGeometry(pxRect(4920, 2640, 4110, 2970));
    SentencePicture12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SentencePicture12->hide();

    const QIcon recorderIcon(m_state.PicturesFolder + QStringLiteral("recorder-button.png"));
    for (QPushButton **button : {&RecorderButton1, &RecorderButton2}) {
        QLabel *page = button == &RecorderButton1 ? BackGround_1 : Background_5;
        auto *b = new QPushButton(page);
        b->setObjectName(button == &RecorderButton1 ? QStringLiteral("RecorderButton1") : QStringLiteral("RecorderButton2"));
        b->setGeometry(pxRect(120, 9120, 450, 450));
        b->setIcon(recorderIcon);
        b->setIconSize(b->size() - QSize(6, 6));
        b->setToolTip(QStringLiteral(" Voice recorder "));
        b->setAccessibleName(QStringLiteral("Voice recorder"));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        connect(b, &QPushButton::clicked, this, &MainForm::recorderButtonClicked);
        *button = b;
    }
}

void MainForm::buildMemoryBoard()
{
    // Five columns and four rows of cards; the two middle cells of the
    // centre column are one larger piece.
    constexpr int CardWidth = 2775, CardHeight = 2085;
    constexpr std::array<std::array<int, 2>, 18> cards{{
        {60, 60}, {2820, 60}, {5580, 60}, {8340, 60}, {11100, 60},
        {60, 2130}, {2820, 2130}, {8340, 2130}, {11100, 2130},
        {60, 4200}, {2820, 4200}, {8340, 4200}, {11100, 4200},
        {60, 6240}, {2820, 6240}, {5580, 6240}, {8340, 6240}, {11100, 6240},
    }};
    for (int i = 0; i < 19; ++i) {
        auto *card = new ClickableLabel(Background_3);
        card->setObjectName(QStringLiteral("PictureFrame_%1").arg(i));
        card->setFrameShape(QFrame::Box);
        card->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        card->setAutoFillBackground(true);
        if (i < 18) {
            card->setGeometry(pxRect(cards[std::size_t(i)][0], cards[std::size_t(i)][1], CardWidth, CardHeight));
            connect(card, &ClickableLabel::clicked, this, [this, i] { emit cardClicked(i); });
        } else {
            card->setGeometry(pxRect(5580, 2130, CardWidth, 4155));
            setWindowColour(card, Qt::white);
            card->setEnabled(false);
        }
        PictureFrame[std::size_t(i)] = card;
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
    label->move(0, 0);
    connect(label, &ClickableLabel::clicked, this, &MainForm::captionClicked);
    Label = label;
    SetCaptionBackground(m_captionBackground);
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
        activities[std::size_t(i)]->setCheckable(true);
        connect(activities[std::size_t(i)], &QAction::triggered, this, [this, i] {
            // The check mark is the activity's to set when it starts.
            activityEntries()[std::size_t(i)]->setChecked(m_state.Activity == i);
            emit startRequested(i);
        });
    }

    mnuPlayers = entry(bar, "mnuPlayers", QStringLiteral("Players"));
    mnuPlayers->setEnabled(false);

    mnuSettings = bar->addMenu(QStringLiteral("Options"));
    mnuSettings->setObjectName(QStringLiteral("mnuSettings"));
    connect(mnuSettings, &QMenu::aboutToShow, this, &MainForm::OptionsMenuOpened);
    mnuRecorder = entry(mnuSettings, "mnuRecorder", QStringLiteral("Show voice recorder"));
    mnuShuffle = entry(mnuSettings, "mnuShuffle", QStringLiteral("Shuffle"));
    mnuCaptions = entry(mnuSettings, "mnuCaptions", QStringLiteral("Captions"));
    mnuJigsaw = entry(mnuSettings, "mnuJigsaw", QStringLiteral("Puzzle"));
    mnuSnapOptions = entry(mnuSettings, "mnuSnapOptions", QStringLiteral("Snap"));
    // Last and apart: a teacher's entry, out of a child's way.
    mnuSettings->addSeparator();
    mnuOwnVoices = entry(mnuSettings, "mnuOwnVoices", QStringLiteral("Record the voices..."));
    mnuOwnVoices->setEnabled(false);
    mnuOwnVoices->setVisible(false); // shown by whoever can record them
    connect(mnuOwnVoices, &QAction::triggered, this, &MainForm::ownVoicesChosen);
    for (QAction *a : {mnuRecorder, mnuShuffle, mnuCaptions})
        a->setCheckable(true);
    mnuRecorder->setChecked(m_state.RecorderShown);
    mnuShuffle->setChecked(m_state.ShuffleOn);
    mnuCaptions->setChecked(m_state.CaptionsOn);
    connect(mnuShuffle, &QAction::triggered, this, &MainForm::ShuffleCommand);
    connect(mnuCaptions, &QAction::triggered, this, &MainForm::CaptionsCommand);
    // The recorder's own command sets the mark when it exists.
    connect(mnuRecorder, &QAction::triggered, this, [this] {
        emit recorderMenuChosen();
        mnuRecorder->setChecked(m_state.RecorderShown);
    });

    // A menu closed without a choice gives back what opening it stopped.
    for (QMenu *menu : {mnuActivity, mnuSettings})
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QMetaObject::invokeMethod(this, &MainForm::menuClosed, Qt::QueuedConnection);
        });

    mnuStars = entry(bar, "mnuStars", QStringLiteral("*****"));
    connect(mnuStars, &QAction::triggered, this, &MainForm::StarsCommand);
    mnuHelp = entry(bar, "mnuHelp", QStringLiteral("Help"));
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
    for (const MainTimer &entry : MainTimers)
        if (entry.stoppedWithSteps)
            timer(entry.id)->stop();
}

void MainForm::PauseSteps()
{
    if (!m_stepsPaused) {
        // Moving from one menu of the bar to the next keeps the first record.
        TimerSet running;
        for (const MainTimer &entry : MainTimers)
            if (entry.stoppedWithSteps && timer(entry.id)->isEnabled())
                running.add(entry.id);
        m_state.PausedTimers = running;
        m_stepsPaused = true;
        m_pauseHeld = false;
        m_captionWasVisible = LabelFrame->isVisible();
    }
    StopAllTimers();
}

void MainForm::PauseForDialog()
{
    emit menuOpening();
    PauseSteps();
    m_pauseHeld = true;
}

void MainForm::forgetPausedSteps()
{
    m_stepsPaused = false;
    m_pauseHeld = false;
    m_state.PausedTimers.clear();
}

void MainForm::ResumeSteps()
{
    if (!m_stepsPaused)
        return;
    const TimerSet paused = m_state.PausedTimers;
    forgetPausedSteps();
    for (const MainTimer &entry : MainTimers)
        if (paused.contains(entry.id))
            timer(entry.id)->start();  // a full interval from now
    if (m_captionWasVisible && m_state.CaptionsOn)
        LabelFrame->show();
}

void MainForm::menuClosed()
{
    // Still inside the menu bar (moved to the next menu), or a dialog took
    // the steps over: not yet.
    if (QApplication::activePopupWidget() || m_pauseHeld)
        return;
    ResumeSteps();
}

void MainForm::BeginActivity(int activity)
{
    m_state.Activity = activity;
    forgetPausedSteps();
    StopAllTimers();
    ClearActivityChecks();
    if (activity >= 0 && activity < 7)
        activityEntries()[std::size_t(activity)]->setChecked(true);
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
        all[std::size_t(i)]->setVisible(i == page);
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
        Picture1[std::size_t(i)]->move(px(at.x()), px(at.y()));
        Picture1[std::size_t(i)]->show();
    }
}

QWidget *MainForm::Recorder()
{
    if (!recorderWindow && m_recorderFactory)
        recorderWindow = m_recorderFactory->makeRecorder(*this);
    return recorderWindow;
}

void MainForm::HideRecorder()
{
    if (QWidget *recorder = Recorder())
        recorder->hide();
}

void MainForm::HideRecorderAndButtons()
{
    HideRecorder();
    ShowRecorderButtons(false);
}

void MainForm::ShowRecorderButtons(bool visible)
{
    RecorderButton1->setVisible(visible);
    RecorderButton2->setVisible(visible);
}

QPoint MainForm::recorderPlace(int belowTop) const
{
    if (windowState() & Qt::WindowMaximized)
        return {twipsOf(Background_5->x()) + twipsOf(Background_0->width()) + 240,
                twipsOf(Background_5->y()) + belowTop};
    return {twipsOf(x()) + outerWidthTwips() + 240, twipsOf(y()) + belowTop};
}

void MainForm::MoveRecorder(QWidget *recorder, QPoint at, bool keepOnScreen)
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int right = screen ? twipsOf(screen->geometry().width()) - twipsOf(recorder->frameGeometry().width()) : 0;
    if (keepOnScreen && screen && at.x() > right)
        at.setX(right);
    SetTopmost(recorder);
    recorder->move(px(at.x()), px(at.y()));
}

void MainForm::PlaceRecorderWindow()
{
    QWidget *recorder = Recorder();
    if (!recorder) {
        ShowRecorderButtons(false);
        return;
    }
    MoveRecorder(recorder, recorderPlace(windowState() & Qt::WindowMaximized ? 6195 : 5490), true);
    if (m_state.RecorderShown && m_state.RecorderAvailable) {
        recorder->show();
        ShowRecorderButtons(false);
    } else {
        ShowRecorderButtons(m_state.RecorderAvailable);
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
    emit shuffleSwitched();
    m_state.SavedShuffle = m_state.ShuffleOn;
    writeSettings();
}

void MainForm::CaptionsCommand()
{
    m_state.CaptionsOn = mnuCaptions->isChecked();
    emit captionsSwitched(m_state.CaptionsOn);
    writeSettings();
}

// ---- Menus that stop what is running

void MainForm::ActivityMenuOpened()
{
    emit menuOpening();
    PauseSteps();
    LabelFrame->hide();
}

void MainForm::OptionsMenuOpened()
{
    emit menuOpening();
    PauseSteps();
    mnuOwnVoices->setEnabled(!m_state.TopicCode.isEmpty());
}

void MainForm::StarsCommand()
{
    emit menuOpening();
    PauseSteps();
    emit pictureMenuRequested();
    ShowPictureMenu();
    // No picture menu took the steps over: nothing was chosen.
    if (!m_pauseHeld)
        ResumeSteps();
}

void MainForm::TopicCommand()
{
    TimerMenu->stop();
    StopAllTimers();
    forgetPausedSteps();
    m_state.InputReady = false;
    LabelFrame->hide();
    if (m_state.Activity >= 0)
        KeyPreview = false;
    m_state.TopicCancelled = false;
    HideRecorder();
    emit topicChooserRequested();

    if (m_state.TopicIndex == -1 && m_state.TopicCancelled) {
        ShowPage(0);
        return;
    }
    if (!m_state.TopicCode.isEmpty()) {
        mnuActivity->menuAction()->setEnabled(true);
        emit startRequested(WordsActivity);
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

void MainForm::ShowPictureMenu()
{
    if (!m_pictureMenu)
        m_pictureMenu = new PictureMenu(*this);
    m_pictureMenu->ShowBeside();
}

PictureMenu *MainForm::pictureMenu() const
{
    return m_pictureMenu;
}

void MainForm::PictureMenuClick(int i)
{
    if (i < 0 || i > 7 || (i != 0 && m_state.ItemCount == 0))
        return;  // nothing to play before a topic is loaded
    LabelFrame->hide();
    TimerControl[std::size_t(i)]->start();
}

void MainForm::controlTick(int i)
{
    TimerControl[std::size_t(i)]->stop();
    if (i == 0) {
        TopicCommand();
        return;
    }
    // Button i starts activity i - 1, when the topic offers it.
    const int activity = i - 1;
    if (!m_state.TopicCode.isEmpty() && activityEntries()[std::size_t(activity)]->isEnabled())
        RequestStart(activity);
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
    SetCaptionRaw(u' ' + text + u' ');
}

void MainForm::SetCaptionRaw(const QString &text)
{
    Label->setText(text);
    Label->adjustSize();
    Label->move(0, 0);
    // The label fills the frame: a strip of the frame's grey under a caption
    // in other colours looks like a fault.
    Label->resize(Label->width(), std::max(Label->height(), px(420)));
    LabelFrame->resize(Label->size());
}

void MainForm::SetCaptionBackground(const QColor &colour)
{
    m_captionBackground = colour;
    SetCaptionTextColour(m_captionText);
}

void MainForm::SetCaptionTextColour(const QColor &colour)
{
    m_captionText = colour;
    const QString text = colour.isValid() ? colour.name() : QStringLiteral("palette(window-text)");
    Label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; }").arg(m_captionBackground.name(), text));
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
    const QLabel *picture = Picture1[std::size_t(std::clamp(index, 0, 11))];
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

void MainForm::PlaceCaptionAbovePageBottom(const QLabel *page, std::optional<int> rise, int shift)
{
    const int frameWidth = twipsOf(LabelFrame->width());
    const int top = rise ? twipsOf(page->y()) + twipsOf(page->height()) - *rise : twipsOf(LabelFrame->y());
    PlaceCaption((outerWidthTwips() - frameWidth) / 2 + shift, top);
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
    if (LabelFrame->isVisible())
        emit captionNeedsPlace();
}

void MainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    ResizeLayout();
}

void MainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        fixWindowSize();
        ResizeLayout();
    }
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
    emit keyPressed(code);
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // A key press is offered to the focus widget first and then to its
    // parents; the window previews it once, at the first of these.
    QWidget *focus = QApplication::focusWidget();
    const bool firstReceiver = focus ? watched == focus : watched == this;
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (keyEvent && firstReceiver && static_cast<QWidget *>(watched)->window() == this) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A key held down repeats; only the press itself counts.
        if (!m_physicalKeys.isNewPress(*key) || !KeyPreview)
            return QMainWindow::eventFilter(watched, event);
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
    m_closingProgram = true;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    QCoreApplication::exit(0);
}

} // namespace zarandel
