#include "activities/Again.h"

#include "core/Durations.h"
#include "core/Media.h"
#include "core/SharedState.h"
#include "mainwindow/MainForm.h"
#include "platform/ClickableLabel.h"
#include "platform/Fonts.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/Widgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace zarandel {

ContinueBox::ContinueBox(MainForm &form)
    : ButtonDialog(&form), m(form)
{
    setObjectName(QStringLiteral("ContinueBox"));
    setFixedSize(pxSize(3405, 1830));
    setWindowColour(this, QColor(224, 224, 224));

    auto *label = new ClickableLabel(QStringLiteral("¿De nuevo?"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(designFont(QStringLiteral("Comic Sans MS"), 15.75));
    label->setGeometry(pxRect(0, 240, 3375, 495));
    label->setToolTip(QStringLiteral(" Again? "));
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
    CommandYes = button("CommandYes", QStringLiteral("Sí"), 360, QStringLiteral(" Yes "));
    CommandNo = button("CommandNo", QStringLiteral("No"), 1800, QStringLiteral(" No "));
    connect(CommandYes, &QPushButton::clicked, this, &ContinueBox::CommandYesClick);
    connect(CommandNo, &QPushButton::clicked, this, &ContinueBox::CommandNoClick);

    TimerDelayYes = new Timer(m.clock(), QStringLiteral("TimerDelayYes"), wait::AgainAnswerMs, this);
    TimerDelayNo = new Timer(m.clock(), QStringLiteral("TimerDelayNo"), wait::AgainAnswerMs, this);
    connect(TimerDelayYes, &Timer::tick, this, &ContinueBox::delayYesTick);
    connect(TimerDelayNo, &Timer::tick, this, &ContinueBox::delayNoTick);
}

void ContinueBox::Ask()
{
    showCentredOver(this, &m);
}

void ContinueBox::Label1Click()
{
    m.media().PlaySound(QStringLiteral("FG001.wav"));
}

void ContinueBox::CommandYesClick()
{
    TimerDelayNo->stop();
    m.media().PlaySound(QStringLiteral("gen002.wav"));
    TimerDelayYes->start();
}

void ContinueBox::CommandNoClick()
{
    TimerDelayYes->stop();
    m.media().PlaySound(QStringLiteral("gen001.wav"));
    TimerDelayNo->start();
}

void ContinueBox::delayYesTick()
{
    TimerDelayYes->stop();
    m.TimerContinue->start();
    hide();
}

void ContinueBox::delayNoTick()
{
    TimerDelayNo->stop();
    m.state().Activity = WordsActivity;
    m.Background_2->hide();
    m.Background_3->hide();
    m.Background_4->hide();
    m.BackGround_1->show();
    m.LabelFrame->hide();
    m.mnuPlayers->setEnabled(false);
    m.mnuWords->setChecked(true);
    for (QAction *a : {m.mnuQuiz, m.mnuPuzzle, m.mnuMemory1, m.mnuMemory2, m.mnuSnap})
        a->setChecked(false);
    m.TimerContinue->start();
    hide();
}

Again::Again(MainForm &form) : m(form), m_box(new ContinueBox(form))
{
    connect(m.Timer3, &Timer::tick, this, &Again::timer3Tick);
    connect(m.TimerContinue, &Timer::tick, this, &Again::continueTick);
}

void Again::timer3Tick()
{
    m.Timer3->stop();
    m.media().PlaySound(QStringLiteral("FG001.wav"));
    m_box->Ask();
}

void Again::continueTick()
{
    m.TimerContinue->stop();
    m.TimerFlash->stop();
    emit restartRequested();
}

} // namespace zarandel
