// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Again.h"

#include "core/Durations.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "activities/ActivityContext.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
#include "platform/ClickableLabel.h"
#include "platform/Fonts.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace zarandel {

namespace {

// A green tick for "Sí", a red cross for "No": told apart without reading.
QIcon answerIcon(bool yes)
{
    // Side is the icon's size in device-independent pixels: with pixel ratio 2 the 44 by 44 pixmap
    // shows at 22 by 22, the size the buttons give their icons.
    constexpr int Side = 22;
    QPixmap pixmap(Side * 2, Side * 2);  // drawn twice as fine, for scaled screens
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(yes ? QColor(20, 150, 40) : QColor(210, 30, 30), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (yes) {
        // The points are in the 22-unit space, since painting on a pixmap follows its pixel ratio.
        p.drawPolyline(QPolygonF{QPointF(4, 12), QPointF(9, 17.5), QPointF(18.5, 5)});
    } else {
        p.drawLine(QPointF(5, 5), QPointF(17, 17));
        p.drawLine(QPointF(17, 5), QPointF(5, 17));
    }
    return QIcon(pixmap);
}

} // namespace

ContinueBox::ContinueBox(ActivityContext &context, const std::vector<ActivityEntry> &activities)
    : ButtonDialog(&context.dialogParent), m(context), m_activities(activities)
{
    setObjectName(QStringLiteral("ContinueBox"));
    // Sizes and places are given in twips and turned into pixels by pxSize and pxRect.
    setFixedSize(pxSize(3405, 1830));
    setWindowColour(this, QColor(224, 224, 224));

    auto *label = new ClickableLabel(QStringLiteral("¿De nuevo?"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(designFont(QStringLiteral("Comic Sans MS"), 15.75));
    label->setGeometry(pxRect(0, 240, 3375, 495));
    label->setToolTip(tr(" Again? "));
    // Clicking the question replays FG001.wav, the sound Timer3 plays as the dialog first asks.
    connect(label, &ClickableLabel::clicked, this, &ContinueBox::Label1Click);
    Label1 = label;

    auto button = [this](const char *name, const QString &caption, int left, const QString &tip) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(designFont(QStringLiteral("Comic Sans MS"), 12));
        b->setGeometry(pxRect(left, 1080, 1215, 495));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        return b;
    };
    CommandYes = button("CommandYes", QStringLiteral("Sí"), 360, tr(" Yes "));
    CommandNo = button("CommandNo", QStringLiteral("No"), 1800, tr(" No "));
    // Return answers as the confirming button does; Tab moves between them.
    CommandYes->setDefault(true);
    for (QPushButton *b : {CommandYes, CommandNo}) {
        b->setIcon(answerIcon(b == CommandYes));
        b->setIconSize(QSize(22, 22));
    }
    connect(CommandYes, &QPushButton::clicked, this, &ContinueBox::CommandYesClick);
    connect(CommandNo, &QPushButton::clicked, this, &ContinueBox::CommandNoClick);

    // Both delays last wait::AgainAnswerMs; each answer stops the other answer's timer, so only
    // the last answer given within the delay acts.
    TimerDelayYes = new Timer(m.clock, QStringLiteral("TimerDelayYes"), wait::AgainAnswerMs, this);
    TimerDelayNo = new Timer(m.clock, QStringLiteral("TimerDelayNo"), wait::AgainAnswerMs, this);
    connect(TimerDelayYes, &Timer::tick, this, &ContinueBox::delayYesTick);
    connect(TimerDelayNo, &Timer::tick, this, &ContinueBox::delayNoTick);
}

void ContinueBox::Ask()
{
    showCentredOver(this, &m.dialogParent);
}

void ContinueBox::Label1Click()
{
    m.media.PlaySound(QStringLiteral("FG001.wav"));
}

void ContinueBox::CommandYesClick()
{
    // The answer is heard at once; if "No" comes before TimerDelayYes ticks, it stops this timer
    // and acts instead.
    TimerDelayNo->stop();
    m.media.PlaySound(QStringLiteral("gen002.wav"));
    TimerDelayYes->start();
}

void ContinueBox::CommandNoClick()
{
    TimerDelayYes->stop();
    m.media.PlaySound(QStringLiteral("gen001.wav"));
    TimerDelayNo->start();
}

void ContinueBox::delayYesTick()
{
    // "Sí" only hides the dialog; TimerContinue, started by both answers, then emits
    // restartRequested for the activity on screen.
    TimerDelayYes->stop();
    m.timers.TimerContinue->start();
    hide();
}

void ContinueBox::delayNoTick()
{
    TimerDelayNo->stop();
    // Activity 0 is set before TimerContinue fires, so the restart that follows starts the first
    // activity, on the page setFirstPage gave.
    m.state.Activity = 0;
    m.stage.showPage(m_firstPage);
    m.stage.hideCaption();
    m.window.setPlayersEnabled(false);
    m.window.setActivityChecked(0, true);
    // Starting at 1 leaves activity 0 checked; only entries with endsWithAgain are unchecked.
    for (std::size_t a = 1; a < m_activities.size(); ++a)
        if (m_activities[a].endsWithAgain)
            m.window.setActivityChecked(int(a), false);
    m.timers.TimerContinue->start();
    hide();
}

Again::Again(ActivityContext &context, const std::vector<ActivityEntry> &activities)
    : m(context), m_box(new ContinueBox(context, activities))
{
    // Timer3 and TimerContinue are main-window timers whose ticks Again alone handles; the host's
    // ActivitySteps leaves both out.
    connect(m.timers.Timer3, &Timer::tick, this, &Again::timer3Tick);
    connect(m.timers.TimerContinue, &Timer::tick, this, &Again::continueTick);
}

void Again::timer3Tick()
{
    // Stopped before asking, Timer3 opens the dialog once for each time it is started.
    m.timers.Timer3->stop();
    m.media.PlaySound(QStringLiteral("FG001.wav"));
    m_box->Ask();
}

void Again::continueTick()
{
    // TimerContinue is stopped before the signal, so one answer gives one restart.
    m.timers.TimerContinue->stop();
    m.timers.TimerFlash->stop();
    emit restartRequested();
}

} // namespace zarandel
