// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpWindow.h"

#include "core/Durations.h"
#include "core/NamedVoices.h"
#include "core/OwnVoices.h"
#include "help/HelpPages.h"
#include "mainwindow/WindowEvents.h"
#include "platform/ClickableLabel.h"
#include "platform/Fonts.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace zarandel {

namespace {

// The page is printed line by line from its top-left corner, one font line
// apart, never wrapped: what the pages were broken for by hand. The text
// stays the label's own, so it is drawn again whatever covered it.
class PrintedPage : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QFontMetrics metrics(font());
        int baseline = metrics.ascent();
        for (const QString &line : text().split(u'\n')) {
            painter.drawText(0, baseline, line);
            baseline += metrics.lineSpacing();
        }
    }
};

const QColor LinkColour(0, 0, 255);
const QColor VisitedLinkColour(128, 128, 0);

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

} // namespace

HelpWindow::HelpWindow(HelpWindowParts window)
    : PausingDialog(window.commands, &window.widget), m_owner(window.widget)
{
    setObjectName(QStringLiteral("Help"));
    setWindowColour(this, Qt::white);

    // The menu bar above a client area of fixed size; the layout keeps the
    // window exactly that big, so the border cannot be dragged.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setNativeMenuBar(false);
    layout->setMenuBar(menuBar);
    auto *client = new QWidget(this);
    client->setFixedSize(pxSize(7650, 5280));
    layout->addWidget(client);

    mnuTopics = menuBar->addMenu(tr("Help Topics"));
    mnuTopics->setObjectName(QStringLiteral("mnuTopics"));
    auto entry = [this](const char *name, const QString &caption, int page) {
        auto *action = new QAction(caption, mnuTopics);
        action->setObjectName(QString::fromLatin1(name));
        mnuTopics->addAction(action);
        connect(action, &QAction::triggered, this, [this, page] { showPage(page); });
        return action;
    };
    MnuGeneral = entry("MnuGeneral", tr("General"), 0);
    mnuSettings = entry("mnuSettings", tr("Options"), 1);
    mnuWords = entry("mnuWords", tr("Words/Quiz/Puzzle"), 2);
    mnuMemory = entry("mnuMemory", tr("Memory/Snap"), 3);
    mnuSentences = entry("mnuSentences", tr("Sentences"), 4);
    mnuTopics->addSeparator()->setObjectName(QStringLiteral("Dash"));
    mnuAbout = entry("mnuAbout", tr("About Zarandel"), HelpAboutPage);
    // After the pages of the run, so each keeps its place in the menu.
    mnuOptionsList = entry("mnuOptionsList", tr("All options"), HelpOptionsListPage);

    Picture1 = new PrintedPage(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(pxRect(120, 120, 7485, 5175));
    Picture1->setFont(designFont(QStringLiteral("Arial"), 9.75));
    Picture1->setTextFormat(Qt::PlainText);
    Picture1->setBackgroundRole(QPalette::Base);
    Picture1->setForegroundRole(QPalette::Text);
    Picture1->setAutoFillBackground(true);

    auto button = [this](const char *name, const QString &caption, int left) {
        auto *b = makeCommandButton(Picture1, name, caption, {left, 4080, 1455, 615});
        b->setAutoDefault(false);
        return b;
    };
    ComBack = button("ComBack", tr("Back"), 840);
    ComNext = button("ComNext", tr("Next"), 3000);
    ComClose = button("ComClose", tr("Close"), 5160);
    connect(ComBack, &QPushButton::clicked, this, &HelpWindow::ComBackClick);
    connect(ComNext, &QPushButton::clicked, this, &HelpWindow::ComNextClick);
    connect(ComClose, &QPushButton::clicked, this, &HelpWindow::ComCloseClick);

    auto *link = new ClickableLabel(tr("Printable vocabulary pages"), Picture1);
    link->setObjectName(QStringLiteral("HyperLabel"));
    link->setGeometry(pxRect(30, 1800, 3735, 255));
    link->setTextFormat(Qt::PlainText);
    QFont linkFont = designFont(QStringLiteral("Arial"), 9.75);
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    // Its own roles: a child of the page would take the page's text role and
    // be drawn in the page's black, whatever its window text colour.
    link->setBackgroundRole(QPalette::Window);
    link->setForegroundRole(QPalette::WindowText);
    setWindowColour(link, Qt::white);
    setTextColour(link, LinkColour);
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(QStringLiteral(" Vocabulary/index.html "));
    link->hide();
    connect(link, &ClickableLabel::clicked, this, &HelpWindow::HyperLabelClick);
    HyperLabel = link;

    Timer1 = new Timer(window.clock, QStringLiteral("Timer1"), wait::DialogSetUpMs, this);
    Timer2 = new Timer(window.clock, QStringLiteral("Timer2"), wait::DialogSetUpMs, this);
    connect(Timer1, &Timer::tick, this, &HelpWindow::timer1Tick);
    connect(Timer2, &Timer::tick, this, &HelpWindow::timer2Tick);

    // The fixed size, menu bar included, known before the window is first
    // shown: centring it then needs its true size.
    layout->activate();
}

QUrl HelpWindow::vocabularyUrl()
{
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Vocabulary/index.html"));
}

void HelpWindow::Open()
{
    Timer1->start();
    show();
    if (!m_placed) {
        // Once only: after that the window stays where it was left. Placed
        // once shown, when the size of its border is known.
        m_placed = true;
        if (const QScreen *screen = m_owner.screen()) {
            const QRect area = screen->geometry();
            const QSize outer = frameGeometry().size();
            move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
        }
    }
    raise();
    activateWindow();
}

void HelpWindow::timer1Tick()
{
    Timer1->stop();
    // Every opening starts at the first page, wherever the last one ended.
    HelpPage = 0;
    ComBack->setEnabled(false);
    ComNext->setEnabled(true);
    ComNext->setFocus();
    ShowHelpPage();
}

void HelpWindow::ShowHelpPage()
{
    Picture1->clear();
    HyperLabel->hide();
    // The buttons are disabled at the two ends, so the page stays in 0..5.
    ComBack->setEnabled(HelpPage > 0);
    ComNext->setEnabled(HelpPage < HelpAboutPage);
    if (HelpPage == HelpAboutPage)
        HyperLabel->show();
    if (HelpPage == HelpOptionsListPage) {
        Picture1->setText(optionsListPageText());
        return;
    }
    if (HelpPage != HelpAboutPage) {
        Picture1->setText(helpPageText(HelpPage));
        return;
    }
    // The speakers of the voices on this computer, on one line: a long
    // list ends in "…" (Options, Voice lists them all).
    const QString credit = voicesCreditLine(
        findVoices(OwnVoices::defaultFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    const int room = Picture1->width() - 2 * Picture1->x();
    Picture1->setText(aboutPageText(Picture1->fontMetrics().elidedText(credit, Qt::ElideRight, room)));
}

void HelpWindow::showPage(int page)
{
    HelpPage = page;
    ShowHelpPage();
}

void HelpWindow::ComBackClick()
{
    if (HelpPage == HelpOptionsListPage)
        showPage(1);  // the Options page it belongs to
    else if (HelpPage > 0)
        showPage(HelpPage - 1);
}

void HelpWindow::ComNextClick()
{
    if (HelpPage < HelpAboutPage)
        showPage(HelpPage + 1);
}

void HelpWindow::ComCloseClick()
{
    hide();
    emit answered(false);
}

void HelpWindow::HyperLabelClick()
{
    // Visited for the rest of the run: the window is only ever hidden.
    setTextColour(HyperLabel, VisitedLinkColour);
    // The wait cursor gets a tick to show before the desktop is asked.
    setCursor(Qt::WaitCursor);
    HyperLabel->setCursor(Qt::WaitCursor);
    Timer2->start();
}

void HelpWindow::timer2Tick()
{
    Timer2->stop();
    const QUrl url = vocabularyUrl();
    // A browser that cannot be started is not reported: the teacher can
    // still open the pages from the program's folder.
    if (openLinks)
        QDesktopServices::openUrl(url);
    unsetCursor();
    HyperLabel->setCursor(Qt::PointingHandCursor);
    emit linkOpened(url);
}

void connectHelpCommand(WindowEvents &events, HelpWindow &help)
{
    QObject::connect(&events, &WindowEvents::helpChosen, &help, [&help] {
        // Help is the teacher's: the game waits and is given back when it closes.
        help.pauseGame();
        help.askFor(&help, &HelpWindow::giveGameBack);
    });
}

} // namespace zarandel
