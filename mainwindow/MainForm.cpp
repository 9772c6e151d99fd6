// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/MainForm.h"

#include "core/Durations.h"
#include "core/Logging.h"
#include "core/Media.h"
#include "core/OptionTable.h"
#include "core/ExtraOptions.h"
#include "core/Settings.h"
#include "core/SharedState.h"
#include "mainwindow/PictureMenu.h"
#include "platform/Language.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace zarandel {

MainForm::MainForm(SharedState &state, Clock &clock, Media &media, Random &random, QString settingsPath,
                   std::vector<ActivityEntry> activities, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_clock(clock), m_media(media), m_random(random),
      m_settingsPath(std::move(settingsPath)), m_activities(std::move(activities)), m_timers(clock, *this)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zarandel"));
    setWindowIcon(QIcon(m_state.PicturesFolder + QStringLiteral("icon.png")));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainArea"));
    setWindowColour(central, Qt::white);
    setCentralWidget(central);
    m_stage = new WindowStage(*this, *central, m_state, m_clock);
    connect(m_stage, &WindowStage::recorderButtonClicked, &m_events, &WindowEvents::recorderButtonClicked);

    connect(m_timers.TimerFlash, &Timer::tick, m_stage, &WindowStage::flashTick);
    connect(m_timers.TimerMusic, &Timer::tick, this, &MainForm::musicTick);
    connect(m_timers.TimerMenu, &Timer::tick, this, &MainForm::menuTick);
    // The table holds the set-up timers of the program's own picture menu;
    // a button beyond them gets one like them.
    for (int i = 0; i <= activityCount(); ++i) {
        Timer *t = i < int(m_timers.TimerControl.size())
                       ? m_timers.TimerControl[std::size_t(i)]
                       : new Timer(clock, QStringLiteral("TimerControl%1").arg(i), m_timers.TimerControl[0]->interval(), this);
        m_controlTimers.push_back(t);
        connect(t, &Timer::tick, this, [this, i] { controlTick(i); });
    }

    buildMenus();
    // Full screen for a classroom: F11 in and out, Escape out.
    auto *fullScreen = new QAction(this);
    fullScreen->setObjectName(QStringLiteral("FullScreen"));
    fullScreen->setShortcut(Qt::Key_F11);
    connect(fullScreen, &QAction::triggered, this, [this] { setFullScreen(!(windowState() & Qt::WindowFullScreen)); });
    addAction(fullScreen);
    m_leaveFullScreen = new QAction(this);
    m_leaveFullScreen->setObjectName(QStringLiteral("LeaveFullScreen"));
    m_leaveFullScreen->setShortcut(Qt::Key_Escape);
    m_leaveFullScreen->setEnabled(false);
    connect(m_leaveFullScreen, &QAction::triggered, this, [this] { setFullScreen(false); });
    addAction(m_leaveFullScreen);
    fixWindowSize();
    qApp->installEventFilter(this);
}

MainForm::~MainForm()
{
    qApp->removeEventFilter(this);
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

void MainForm::buildMenus()
{
    auto *bar = menuBar();
    auto entry = [](QWidget *menu, const char *name, const QString &caption) {
        auto *action = new QAction(caption, menu);
        action->setObjectName(QString::fromLatin1(name));
        menu->addAction(action);
        return action;
    };

    mnuTopic = entry(bar, "mnuTopic", tr("Topic"));
    connect(mnuTopic, &QAction::triggered, this, &MainForm::TopicCommand);

    mnuActivity = bar->addMenu(tr("Activity"));
    mnuActivity->setObjectName(QStringLiteral("mnuActivity"));
    mnuActivity->menuAction()->setEnabled(false);
    connect(mnuActivity, &QMenu::aboutToShow, this, &MainForm::ActivityMenuOpened);
    for (int i = 0; i < activityCount(); ++i) {
        const ActivityEntry &declared = m_activities[std::size_t(i)];
        QAction *a = entry(mnuActivity, "", translated("zarandel::ActivityList", declared.menuText));
        a->setObjectName(declared.menuName);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] {
            // The check mark is the activity's to set when it starts.
            activityEntry(i)->setChecked(m_state.Activity == i);
            emit m_events.startRequested(i);
        });
        m_activityEntries.push_back(a);
    }

    mnuPlayers = entry(bar, "mnuPlayers", tr("Players"));
    mnuPlayers->setEnabled(false);
    connect(mnuPlayers, &QAction::triggered, &m_events, &WindowEvents::playersChosen);

    mnuSettings = bar->addMenu(tr("Options"));
    mnuSettings->setObjectName(QStringLiteral("mnuSettings"));
    connect(mnuSettings, &QMenu::aboutToShow, this, &MainForm::OptionsMenuOpened);
    // The check entries of the settings file's options open the menu; those
    // of the options file close it, after the teacher's entries.
    const auto checkEntries = [&](bool settingsFile) {
        for (const OptionRow &row : optionTable()) {
            if (row.entry != OptionEntry::Check || (row.settingsLine != 0) != settingsFile)
                continue;
            QAction *a = entry(mnuSettings, row.menuName, optionMenuText(row));
            a->setCheckable(true);
            const QString key = QString::fromLatin1(row.key);
            m_optionEntries.emplace(key, a);
            if (!settingsFile)
                connect(a, &QAction::triggered, this, [this, key](bool on) { emit m_events.optionSwitched(key, on); });
        }
    };
    checkEntries(true);
    mnuRecorder = optionEntry(QLatin1String(setting::Recorder));
    mnuShuffle = optionEntry(QLatin1String(setting::Shuffle));
    mnuCaptions = optionEntry(QLatin1String(setting::Captions));
    for (int i = 0; i < activityCount(); ++i) {
        const ActivityEntry &declared = m_activities[std::size_t(i)];
        QAction *a = nullptr;
        if (!declared.optionsText.isEmpty()) {
            a = entry(mnuSettings, "", translated("zarandel::ActivityList", declared.optionsText));
            a->setObjectName(declared.optionsName);
            connect(a, &QAction::triggered, this, [this, i] { emit m_events.activityOptionsChosen(i); });
        }
        m_optionsEntries.push_back(a);
    }
    // Last and apart: a teacher's entry, out of a child's way.
    mnuSettings->addSeparator();
    mnuOwnVoices = entry(mnuSettings, "mnuOwnVoices", tr("Record the voices..."));
    mnuOwnVoices->setEnabled(false);
    mnuOwnVoices->setVisible(false); // shown by whoever can record them
    connect(mnuOwnVoices, &QAction::triggered, &m_events, &WindowEvents::ownVoicesChosen);
    mnuChildren = entry(mnuSettings, "mnuChildren", tr("Children..."));
    connect(mnuChildren, &QAction::triggered, &m_events, &WindowEvents::childrenChosen);
    mnuProgress = entry(mnuSettings, "mnuProgress", tr("Progress..."));
    connect(mnuProgress, &QAction::triggered, &m_events, &WindowEvents::progressChosen);
    const OptionRow &classDatabase = optionRow(QLatin1String(option::ClassDatabase));
    mnuClassDatabase = entry(mnuSettings, classDatabase.menuName, optionMenuText(classDatabase));
    connect(mnuClassDatabase, &QAction::triggered, &m_events, &WindowEvents::classDatabaseChosen);
    checkEntries(false);
    mnuRecorder->setChecked(m_state.RecorderShown);
    mnuShuffle->setChecked(m_state.ShuffleOn);
    mnuCaptions->setChecked(m_state.CaptionsOn);
    connect(mnuShuffle, &QAction::triggered, this, &MainForm::ShuffleCommand);
    connect(mnuCaptions, &QAction::triggered, this, &MainForm::CaptionsCommand);
    // The recorder's own command sets the mark when it exists.
    connect(mnuRecorder, &QAction::triggered, this, [this] {
        emit m_events.recorderMenuChosen();
        mnuRecorder->setChecked(m_state.RecorderShown);
    });

    // A menu closed without a choice gives back what opening it stopped.
    for (QMenu *menu : {mnuActivity, mnuSettings})
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QMetaObject::invokeMethod(this, &MainForm::menuClosed, Qt::QueuedConnection);
        });

    mnuStars = entry(bar, "mnuStars", QStringLiteral("*****"));
    connect(mnuStars, &QAction::triggered, this, &MainForm::StarsCommand);
    mnuHelp = entry(bar, "mnuHelp", tr("Help"));
    connect(mnuHelp, &QAction::triggered, &m_events, &WindowEvents::helpChosen);
    mnuEnd = entry(bar, "mnuEnd", tr("End"));
    connect(mnuEnd, &QAction::triggered, this, &QWidget::close);
}

QAction *MainForm::activityEntry(int activity) const
{
    return m_activityEntries.at(std::size_t(activity));
}

QAction *MainForm::optionEntry(const QString &key) const
{
    const auto found = m_optionEntries.find(key);
    return found == m_optionEntries.end() ? nullptr : found->second;
}

QAction *MainForm::optionsEntry(int activity) const
{
    return m_optionsEntries.at(std::size_t(activity));
}

void MainForm::setActivityOffered(int activity, bool offered)
{
    activityEntry(activity)->setEnabled(offered);
}

bool MainForm::activityOffered(int activity) const
{
    return activity >= 0 && activity < activityCount() && activityEntry(activity)->isEnabled();
}

void MainForm::PauseSteps()
{
    if (!m_timers.paused()) {
        m_pauseHeld = false;
        m_captionWasVisible = m_stage->captionVisible();
    }
    m_timers.pause();
}

void MainForm::PauseForDialog()
{
    emit m_events.menuOpening();
    PauseSteps();
    m_pauseHeld = true;
}

void MainForm::forgetPausedSteps()
{
    m_pauseHeld = false;
    m_timers.forgetPaused();
}

void MainForm::ResumeSteps()
{
    if (!m_timers.paused())
        return;
    m_pauseHeld = false;
    m_timers.resume();
    if (m_captionWasVisible && m_state.CaptionsOn)
        m_stage->showCaption();
}

void MainForm::menuClosed()
{
    // Still inside the menu bar (moved to the next menu), or a dialog took
    // the steps over: not yet.
    if (QApplication::activePopupWidget() || m_pauseHeld)
        return;
    ResumeSteps();
}

void MainForm::beginActivity(int activity)
{
    m_state.Activity = activity;
    forgetPausedSteps();
    StopAllTimers();
    ClearActivityChecks();
    if (activity >= 0 && activity < activityCount())
        activityEntry(activity)->setChecked(true);
    qCInfo(lcActivity) << "start" << activity << m_state.TopicCode;
    emit m_events.activityBegun(activity);
}

void MainForm::setActivityChecked(int activity, bool checked)
{
    activityEntry(activity)->setChecked(checked);
}

void MainForm::setPlayersEnabled(bool enabled)
{
    mnuPlayers->setEnabled(enabled);
}

void MainForm::setShuffleChecked(bool checked)
{
    mnuShuffle->setChecked(checked);
}

void MainForm::offerActivities(int itemCount, int sentenceCount)
{
    for (int a = 0; a < activityCount(); ++a)
        setActivityOffered(a, m_activities[std::size_t(a)].offers(itemCount, sentenceCount));
}

void MainForm::setRecorderChecked(bool checked)
{
    mnuRecorder->setChecked(checked);
}

void MainForm::offerOwnVoices(bool offered)
{
    mnuOwnVoices->setVisible(offered);
}

WindowParts MainForm::parts()
{
    return {m_state, m_media, m_random, m_clock, *this, *m_stage, m_timers, *this, m_events, *this, m_activities};
}

bool MainForm::recorderOnPage(int activity) const
{
    return activity >= 0 && activity < activityCount() && m_activities[std::size_t(activity)].recorderOnPage;
}

void MainForm::ClearActivityChecks()
{
    for (QAction *a : activityEntries())
        a->setChecked(false);
}

QPoint MainForm::recorderPlace(int belowTop) const
{
    if (m_stage->enlarged())
        return besidePages(belowTop);
    return {twipsOf(x()) + outerWidthTwips() + 240, twipsOf(y()) + belowTop};
}

void MainForm::LoadScene()
{
    // A missing scene leaves a plain white page; the program goes on.
    LoadPicture(m_stage->Background_0,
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
    emit m_events.shuffleSwitched();
    m_state.SavedShuffle = m_state.ShuffleOn;
    writeSettings();
}

void MainForm::CaptionsCommand()
{
    m_state.CaptionsOn = mnuCaptions->isChecked();
    emit m_events.captionsSwitched(m_state.CaptionsOn);
    writeSettings();
}

// ---- Menus that stop what is running

void MainForm::ActivityMenuOpened()
{
    emit m_events.menuOpening();
    PauseSteps();
    m_stage->hideCaption();
}

void MainForm::OptionsMenuOpened()
{
    emit m_events.menuOpening();
    PauseSteps();
    mnuOwnVoices->setEnabled(!m_state.TopicCode.isEmpty());
}

void MainForm::StarsCommand()
{
    emit m_events.menuOpening();
    PauseSteps();
    emit m_events.pictureMenuRequested();
    ShowPictureMenu();
    // No picture menu took the steps over: nothing was chosen.
    if (!m_pauseHeld)
        ResumeSteps();
}

void MainForm::TopicCommand()
{
    m_timers.TimerMenu->stop();
    StopAllTimers();
    forgetPausedSteps();
    m_state.InputReady = false;
    m_stage->hideCaption();
    if (m_state.Activity >= 0)
        KeyPreview = false;
    m_state.TopicCancelled = false;
    emit m_events.activityBegun(NoActivity);
    emit m_events.topicChooserRequested();

    if (m_state.TopicIndex == -1 && m_state.TopicCancelled) {
        m_stage->showPage(ScenePage);
        return;
    }
    if (!m_state.TopicCode.isEmpty()) {
        mnuActivity->menuAction()->setEnabled(true);
        emit m_events.startRequested(0);  // the first activity of the list
        setWindowTitle(QStringLiteral("Zarandel - ") + m_state.TopicTitle);
        if (!m_state.ShuffleOn)
            mnuShuffle->setChecked(false);
        StarsCommand();
        return;
    }
    mnuActivity->menuAction()->setEnabled(false);
    setWindowTitle(QStringLiteral("Zarandel"));
    m_stage->showPage(ScenePage);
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
    if (i < 0 || i > activityCount() || (i != 0 && m_state.ItemCount == 0))
        return;  // nothing to play before a topic is loaded
    m_stage->hideCaption();
    controlTimer(i)->start();
}

void MainForm::controlTick(int i)
{
    controlTimer(i)->stop();
    if (i == 0) {
        TopicCommand();
        return;
    }
    // Button i starts activity i - 1, when the topic offers it.
    const int activity = i - 1;
    if (!m_state.TopicCode.isEmpty() && activityOffered(activity))
        requestStart(activity);
}

// ---- Timers of the window

void MainForm::musicTick()
{
    m_timers.TimerMusic->stop();
    m_media.PlaySound(QStringLiteral("Music.wav"));
}

void MainForm::menuTick()
{
    m_timers.TimerMenu->stop();
    TopicCommand();
    StarsCommand();
    m_stage->Background_0->setFocus();
}

int MainForm::toolColumnWidth()
{
    // The picture menu and the recorder are as wide, with a margin each side.
    return px(240 + PictureMenu::WidthTwips + 240);
}

void MainForm::ResizeLayout()
{
    if (windowState() & Qt::WindowMinimized)
        return;
    m_stage->movePages(QPoint(0, 0));
    m_stage->fitPages(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), toolColumnWidth());
    if (m_stage->captionVisible())
        emit m_events.captionNeedsPlace();
    if (m_stage->enlarged()) {
        if (m_pictureMenu && m_pictureMenu->isVisible())
            m_pictureMenu->ShowBeside();
        emit m_events.pagesRefitted();
    }
}

void MainForm::setFullScreen(bool on)
{
    // Maximised or not, leaving full screen returns to it.
    setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
    m_leaveFullScreen->setEnabled(on);
}

bool MainForm::makeRoomBeside()
{
    // A window not on screen covers nothing.
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return false;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect room = screen->availableGeometry();
    const QRect outer = frameGeometry();
    // A screen narrower than the window itself cuts it whatever we do; the
    // window stays as it is there.
    if (outer.width() > room.width() || outer.right() + toolColumnWidth() <= room.right())
        return false;
    if (outer.width() + toolColumnWidth() <= room.width()) {
        // Room for both side by side: the window moves left to make it.
        move(pos() + QPoint(room.right() - toolColumnWidth() - outer.right(), 0));
        return true;
    }
    // Room for the window but not for a tool window beside it (1024 pixels
    // wide): the pages are shown whole beside the tools' column, a little
    // smaller than drawn.
    setWindowState(windowState() | Qt::WindowMaximized);
    return true;
}

QPoint MainForm::besidePages(int belowTop) const
{
    const QRect pages = m_stage->pagesOnScreen();
    return {twipsOf(pages.right() + 1) + 240, twipsOf(pages.top()) + belowTop};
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
        // Left full screen some other way (the window manager): Escape is
        // the children's again.
        m_leaveFullScreen->setEnabled(windowState() & Qt::WindowFullScreen);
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
    emit m_events.keyPressed(code);
}

bool MainForm::lettersBelongToPlayers(QChar letter) const
{
    const int on = m_state.Activity;
    if (m_state.TopicCode.isEmpty() || on < 0 || on >= activityCount() || !m_activities[std::size_t(on)].playedWithKeys)
        return false;
    return letter == QChar(m_state.Player1Key).toUpper() || letter == QChar(m_state.Player2Key).toUpper();
}

QAction *MainForm::barEntryStartingWith(QChar letter) const
{
    for (QAction *entry : menuBar()->actions()) {
        const QString text = entry->text();
        if (entry->isVisible() && entry->isEnabled() && !text.isEmpty() && text.at(0).toUpper() == letter)
            return entry;
    }
    return nullptr;
}

void MainForm::openBarEntry(QAction *entry)
{
    if (entry->menu()) {
        menuBar()->setActiveAction(entry);  // its menu opens, ready for the arrow keys
        return;
    }
    menuBar()->setActiveAction(nullptr);
    m_stage->Background_0->setFocus();
    entry->trigger();
}

bool MainForm::menuKey(const QKeyEvent &key)
{
    if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier) {
        // The bar takes the keys: arrows move along it, Return opens or
        // chooses, Escape gives the keys back to the page.
        for (QAction *entry : menuBar()->actions())
            if (entry->isVisible() && entry->isEnabled()) {
                menuBar()->setFocus(Qt::MenuBarFocusReason);
                menuBar()->setActiveAction(entry);
                return true;
            }
        return false;
    }
    if (key.modifiers() != Qt::AltModifier || key.key() < Qt::Key_A || key.key() > Qt::Key_Z)
        return false;
    const QChar letter(char16_t(key.key()));
    if (lettersBelongToPlayers(letter))
        return false;
    QAction *entry = barEntryStartingWith(letter);
    if (!entry)
        return false;
    openBarEntry(entry);
    return true;
}

bool MainForm::menuBarKey(const QKeyEvent &key)
{
    QMenuBar *bar = menuBar();
    QAction *current = bar->activeAction();
    const QList<QAction *> entries = bar->actions();
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int step = key.key() == Qt::Key_Right ? 1 : -1;
        const int count = int(entries.size());
        for (int i = 1, at = int(entries.indexOf(current)); i <= count; ++i) {
            QAction *next = entries.at(((at + step * i) % count + count) % count);
            if (next->isVisible() && next->isEnabled() && !next->isSeparator()) {
                bar->setActiveAction(next);
                return true;
            }
        }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        if (current)
            openBarEntry(current);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_F10:
        bar->setActiveAction(nullptr);
        m_stage->Background_0->setFocus();
        return true;
    default:
        return false;
    }
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (watched == menuBar() && menuBarKey(key))
            return true;
        auto *widget = qobject_cast<QWidget *>(watched);
        const bool ours = widget && widget->window() == this && QApplication::activePopupWidget() == nullptr;
        if (ours && watched == (QApplication::focusWidget() ? QApplication::focusWidget() : this) && menuKey(key))
            return true;
        if (ours && m_stage->takeFocusToPictures(key))
            return true;
    }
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
