// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Questions.h"

#include "core/Durations.h"
#include "core/Media.h"
#include "activities/CaptionPlaces.h"
#include "mainwindow/Grid.h"
#include "activities/ActivityContext.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "rules/TopicNames.h"

#include <QLabel>
#include <algorithm>

namespace zarandel {

namespace {
// The prompt stands this far above the bottom of the page.
constexpr int PromptCaptionRise = 990;
} // namespace

// Starting from zero, the history excludes no praise at first. For example, with the last two
// praises 3 and 5, a draw of 3 or 5 is drawn again. At most three of the nine values are ever
// excluded, so the loop ends.
int PraiseHistory::choose(Random &random, int questionNumber)
{
    int d = 0;
    do
        d = 1 + random.below(9);
    while (d == LastPraise || d == PraiseBeforeLast || (d == 8 && questionNumber == 1));
    PraiseBeforeLast = LastPraise;
    LastPraise = d;
    return d;
}

Questions::Questions(ActivityContext &context, QuestionClient &client, PraiseHistory &praise)
    : m(context), m_client(client), m_praise(praise)
{
}

QString Questions::promptCaption(const QString &phrase)
{
    const QString caption = QStringLiteral(" Encuentra ") + phrase + QStringLiteral(". ");
    // The whole caption is compared, so only a phrase that is exactly "yo" gets the one-word form.
    return caption == QStringLiteral(" Encuentra yo. ") ? QStringLiteral(" Encuentrame.") : caption;
}

void Questions::NewQuestionOrder(int n)
{
    n = std::clamp(n, 0, MaxItems);
    drawOrder(m.random, n, QuestionOrder.data());
    QuestionNumber = 0;
    m_pickReported = -1;
    // The items to ask first lead, in the listener's order; the rest follow
    // in the order drawn.
    int front = 0;
    // For example, a drawn order 4,0,2,1,3 with askFirst 2,7,1 becomes 2,4,0,1,3, then 2,1,4,0,3.
    // Item 7 is not among the first n, so it is skipped. The search starts at front, so an item
    // listed twice is not moved twice.
    for (int item : m.played->askFirst(n)) {
        auto *end = QuestionOrder.begin() + n;
        auto *at = std::find(QuestionOrder.begin() + front, end, item);
        if (at == end)
            continue;
        std::rotate(QuestionOrder.begin() + front, at, at + 1);
        ++front;
    }
}

void Questions::AskFirstQuestionSoon()
{
    m.timers.TimerPause->setInterval(wait::FirstQuestionMs);
    m.timers.TimerPause->start();
}

int Questions::asked() const
{
    // Once QuestionNumber runs past the end, this still reads the last entry instead of going
    // outside the array.
    return QuestionOrder[std::size_t(std::clamp(QuestionNumber, 0, MaxItems - 1))];
}

void Questions::ShowPromptCaption()
{
    m.stage.placeCaptionAbovePageBottom(m_client.promptPage(), caption::PromptRiseWhenSwitchedOn);
    m.stage.showCaption();
}

QString Questions::promptSound() const
{
    return itemRecording(m.state.TopicCode, m_client.promptSeries(), asked());
}

bool Questions::tick(StepTimer timer)
{
    // Each timer is stopped before its step runs, so it fires once per start. After a wrong pick,
    // SoundTimer1 names the pick and TimerDelay2 asks again; QuestionNumber is unchanged, so the
    // same item is asked.
    switch (timer) {
    case StepTimer::TimerPause:
        m.timers.TimerPause->stop();
        AskQuestion();
        return true;
    case StepTimer::TimerDelay1:
        m.timers.TimerDelay1->stop();
        m.state.InputReady = true;
        return true;
    case StepTimer::SoundTimer1:
        m.timers.SoundTimer1->stop();
        nameWrongPick();
        return true;
    case StepTimer::TimerDelay2:
        m.timers.TimerDelay2->stop();
        m_client.beforeAskingAgain();
        AskQuestion();
        return true;
    default:
        return false;
    }
}

void Questions::AskQuestion()
{
    SharedState &s = m.state;
    m.stage.setCaptionTextColour(QColor());
    // With no question left, only Timer3 is started and nothing is asked.
    if (QuestionNumber >= std::clamp(s.ItemCount, 0, MaxItems)) {
        m.timers.Timer3->setInterval(wait::NoQuestionLeftToAgainMs);
        m.timers.Timer3->start();
        return;
    }
    const int k = asked();
    // The prompt carries its own blanks (" Encuentrame." has none after it).
    m.stage.setCaptionRaw(promptCaption(m_client.promptPhrase(k)));
    m.stage.placeCaptionAbovePageBottom(m_client.promptPage(), PromptCaptionRise);
    m.stage.showCaptionIfOn();

    const QString prompt = promptSound();
    m.media.PlaySound(prompt);
    // Input opens, through TimerDelay1, only after the prompt's voice delay, so clicks during the
    // prompt are ignored.
    m.timers.TimerDelay1->setInterval(m.media.VoiceDelay(prompt, divisor::Prompt));
    m.timers.TimerDelay1->start();
}

void Questions::reportPick()
{
    // Only the first pick of each question is reported, even when wrong picks repeat before the
    // right one.
    if (m_pickReported == QuestionNumber)
        return;
    m_pickReported = QuestionNumber;
    m.played->firstPick(asked(), ChosenItem);
}

void Questions::CheckAnswer()
{
    const SharedState &s = m.state;
    reportPick();
    m.stage.hideCaption();
    const int k = asked();
    m.stage.showSign(m_client.answerPicture(ChosenItem), ChosenItem == k ? PictureSign::Right : PictureSign::Wrong);
    if (ChosenItem != k) {
        m.timers.SoundTimer1->start();
        return;
    }
    // On the last question, itemFound is not called and QuestionNumber does not advance; Timer3
    // takes over instead of TimerPause.
    if (QuestionNumber + 1 == s.ItemCount) {
        m.media.PlaySound(lastPraiseRecording());
        m.timers.Timer3->setInterval(wait::LastAnswerToAgainMs);
        m.timers.Timer3->start();
        return;
    }
    const QString praise = praiseRecording(m_praise.choose(m.random, QuestionNumber));
    // The next question waits for the praise's voice delay, and the interval is set before the
    // praise starts playing.
    m.timers.TimerPause->setInterval(m.media.VoiceDelay(praise, divisor::Praise));
    m.media.PlaySound(praise);
    m_client.itemFound(k);
    ++QuestionNumber;
    m.timers.TimerPause->start();
}

void Questions::nameWrongPick()
{
    const QString name = itemRecording(m.state.TopicCode, m_client.nameSeries(), ChosenItem);
    m.media.PlaySound(name);
    m.timers.TimerDelay2->setInterval(m.media.VoiceDelay(name, divisor::Name));
    m.timers.TimerDelay2->start();
}

} // namespace zarandel
