#include "activities/Questions.h"

#include "core/Durations.h"
#include "core/Media.h"
#include "mainwindow/CaptionPlaces.h"
#include "mainwindow/Grid.h"
#include "mainwindow/MainForm.h"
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

Questions::Questions(MainForm &form, QuestionClient &client, PraiseHistory &praise)
    : m(form), m_client(client), m_praise(praise)
{
}

QString Questions::promptCaption(const QString &phrase)
{
    const QString caption = QStringLiteral(" Encuentra ") + phrase + QStringLiteral(". ");
    return caption == QStringLiteral(" Encuentra yo. ") ? QStringLiteral(" Encuentrame.") : caption;
}

void Questions::NewQuestionOrder(int n)
{
    drawOrder(m.random(), std::clamp(n, 0, MaxItems), QuestionOrder.data());
    QuestionNumber = 0;
}

void Questions::AskFirstQuestionSoon()
{
    m.TimerPause->setInterval(wait::FirstQuestionMs);
    m.TimerPause->start();
}

int Questions::asked() const
{
    return QuestionOrder[std::size_t(std::clamp(QuestionNumber, 0, MaxItems - 1))];
}

void Questions::ShowPromptCaption()
{
    m.PlaceCaptionAbovePageBottom(m.BackGround_1, caption::PromptRiseWhenSwitchedOn);
    m.LabelFrame->show();
}

QString Questions::promptSound() const
{
    return itemRecording(m.state().TopicCode, m_client.promptSeries(), asked());
}

bool Questions::tick(StepTimer timer)
{
    switch (timer) {
    case StepTimer::TimerPause:
        m.TimerPause->stop();
        AskQuestion();
        return true;
    case StepTimer::TimerDelay1:
        m.TimerDelay1->stop();
        m.state().InputReady = true;
        return true;
    case StepTimer::SoundTimer1:
        m.SoundTimer1->stop();
        nameWrongPick();
        return true;
    case StepTimer::TimerDelay2:
        m.TimerDelay2->stop();
        m_client.beforeAskingAgain();
        AskQuestion();
        return true;
    default:
        return false;
    }
}

void Questions::AskQuestion()
{
    SharedState &s = m.state();
    m.SetCaptionTextColour(QColor());
    if (QuestionNumber >= std::clamp(s.ItemCount, 0, MaxItems)) {
        m.Timer3->setInterval(wait::NoQuestionLeftToAgainMs);
        m.Timer3->start();
        return;
    }
    const int k = asked();
    // The prompt carries its own blanks (" Encuentrame." has none after it).
    m.SetCaptionRaw(promptCaption(m_client.promptPhrase(k)));
    m.PlaceCaptionAbovePageBottom(m.BackGround_1, PromptCaptionRise);
    m.ShowCaptionIfOn();

    const QString prompt = promptSound();
    m.media().PlaySound(prompt);
    m.TimerDelay1->setInterval(m.media().VoiceDelay(prompt, divisor::Prompt));
    m.TimerDelay1->start();
}

void Questions::CheckAnswer()
{
    const SharedState &s = m.state();
    m.LabelFrame->hide();
    const int k = asked();
    if (ChosenItem != k) {
        m.SoundTimer1->start();
        return;
    }
    if (QuestionNumber + 1 == s.ItemCount) {
        m.media().PlaySound(lastPraiseRecording());
        m.Timer3->setInterval(wait::LastAnswerToAgainMs);
        m.Timer3->start();
        return;
    }
    const QString praise = praiseRecording(m_praise.choose(m.random(), QuestionNumber));
    m.TimerPause->setInterval(m.media().VoiceDelay(praise, divisor::Praise));
    m.media().PlaySound(praise);
    m_client.itemFound(k);
    ++QuestionNumber;
    m.TimerPause->start();
}

void Questions::nameWrongPick()
{
    const QString name = itemRecording(m.state().TopicCode, m_client.nameSeries(), ChosenItem);
    m.media().PlaySound(name);
    m.TimerDelay2->setInterval(m.media().VoiceDelay(name, divisor::Name));
    m.TimerDelay2->start();
}

} // namespace zarandel
