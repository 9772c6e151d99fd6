#include "activities/Quiz.h"

#include "app/Media.h"
#include "app/SharedState.h"
#include "mainwindow/Grid.h"
#include "mainwindow/MainForm.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Twips.h"

#include <QLabel>
#include <algorithm>

namespace zarandel {

namespace {
// The caption stands this far above the bottom of the page.
constexpr int QuestionCaptionRise = 990;
constexpr int FirstQuestionPauseMs = 750;
constexpr int LastAnswerEndMs = 3000;
constexpr int NoQuestionLeftEndMs = 2000;
// Divisors that turn a voice file's length into the wait for its end.
constexpr int PromptDivisor = 50;
constexpr int PraiseDivisor = 60;
constexpr int NameDivisor = 34;
} // namespace

Quiz::Quiz(MainForm &form) : m(form)
{
    connect(m.TimerPause, &Timer::tick, this, &Quiz::pauseTick);
    connect(m.SoundTimer1, &Timer::tick, this, &Quiz::soundTimer1Tick);
    connect(m.TimerDelay2, &Timer::tick, this, &Quiz::delay2Tick);
}

QString Quiz::captionStyle()
{
    return QStringLiteral("QLabel { background: rgb(255,255,224); color: palette(window-text); }");
}

QString Quiz::itemSound(const QString &topicCode, QChar series, int k)
{
    return topicCode + u'\\' + topicCode + series + QStringLiteral("%1.wav").arg(k, 2, 10, QLatin1Char('0'));
}

QString Quiz::promptCaption(const QString &phrase)
{
    const QString caption = QStringLiteral(" Encuentra ") + phrase + QStringLiteral(". ");
    return caption == QStringLiteral(" Encuentra yo. ") ? QStringLiteral(" Encuentrame.") : caption;
}

void Quiz::StartQuiz()
{
    SharedState &s = m.state();
    m.BeginActivity(QuizActivity);
    s.InputReady = false;
    m.Label->setStyleSheet(captionStyle());

    m.LayOutWordsPage();
    const int count = std::clamp(s.ItemCount, 0, MaxItems);
    NewQuestionOrder(count);
    if (m.hooks.hideRecorder)
        m.hooks.hideRecorder();

    m.TimerPause->setInterval(FirstQuestionPauseMs);
    m.TimerPause->start();
}

void Quiz::NewQuestionOrder(int n)
{
    drawOrder(m.random(), std::clamp(n, 0, MaxItems), m.QuestionOrder.data());
    m.QuestionNumber = 0;
}

void Quiz::PictureChosen(int i)
{
    ChosenItem = i;
    CheckAnswer();
}

void Quiz::pauseTick()
{
    m.TimerPause->stop();
    if (m.state().Activity == SentencesActivity) {
        if (hooks.sentenceQuestion)
            hooks.sentenceQuestion();
        return;
    }
    AskQuestion();
}

void Quiz::AskQuestion()
{
    SharedState &s = m.state();
    m.Label->setStyleSheet(captionStyle());
    if (m.QuestionNumber >= std::clamp(s.ItemCount, 0, MaxItems)) {
        m.Timer3->setInterval(NoQuestionLeftEndMs);
        m.Timer3->start();
        return;
    }
    const int k = m.QuestionOrder[std::size_t(m.QuestionNumber)];
    const bool puzzle = s.Activity == PuzzleActivity;
    // The prompt carries its own blanks (" Encuentrame." has none after it),
    // so it goes into the label as it is rather than through SetCaptionText.
    m.Label->setText(promptCaption(puzzle ? s.FindPhrase[std::size_t(k)] : s.WordCaption[std::size_t(k)]));
    m.Label->adjustSize();
    m.Label->move(0, 0);
    m.LabelFrame->resize(m.Label->width(), std::max(m.Label->height(), px(420)));

    const int frameWidth = twipsOf(m.LabelFrame->width());
    m.PlaceCaption((m.outerWidthTwips() - frameWidth) / 2,
                   twipsOf(m.BackGround_1->y()) + twipsOf(m.BackGround_1->height()) - QuestionCaptionRise);
    m.ShowCaptionIfOn();

    const QChar series = (!puzzle || isArticleFreeTopic(s.TopicCode)) ? u'3' : u'4';
    const QString prompt = itemSound(s.TopicCode, series, k);
    m.media().PlaySound(prompt);
    m.TimerDelay1->setInterval(m.media().VoiceDelay(prompt, PromptDivisor));
    m.TimerDelay1->start();
}

int Quiz::ChoosePraise(int questionNumber)
{
    int d = 0;
    do
        d = 1 + m.random().below(9);
    while (d == LastPraise || d == PraiseBeforeLast || (d == 8 && questionNumber == 1));
    PraiseBeforeLast = LastPraise;
    LastPraise = d;
    return d;
}

void Quiz::CheckAnswer()
{
    SharedState &s = m.state();
    m.LabelFrame->hide();
    const int asked = m.QuestionOrder[std::size_t(std::clamp(m.QuestionNumber, 0, MaxItems - 1))];
    const bool right = ChosenItem == asked;
    const bool sentences = s.Activity == SentencesActivity;

    if (!right) {
        if (sentences) {
            m.media().PlaySound(QStringLiteral("gen001.wav"));
            m.SoundTimer3->start();
        } else {
            m.SoundTimer1->start();
        }
        return;
    }
    if (!sentences && m.QuestionNumber + 1 == s.ItemCount) {
        m.media().PlaySound(QStringLiteral("gen110.wav"));
        m.Timer3->setInterval(LastAnswerEndMs);
        m.Timer3->start();
        return;
    }
    if (sentences) {
        m.media().PlaySound(QStringLiteral("gen002.wav"));
        m.SoundTimer3->start();
        return;
    }
    const QString praise = QStringLiteral("gen10%1.wav").arg(ChoosePraise(m.QuestionNumber));
    m.TimerPause->setInterval(m.media().VoiceDelay(praise, PraiseDivisor));
    m.media().PlaySound(praise);
    if (s.Activity == PuzzleActivity && hooks.itemFound)
        hooks.itemFound(asked);
    ++m.QuestionNumber;
    m.TimerPause->start();
}

void Quiz::soundTimer1Tick()
{
    m.SoundTimer1->stop();
    const SharedState &s = m.state();
    const QChar series = (s.Activity == QuizActivity || isArticleFreeTopic(s.TopicCode)) ? u'1' : u'2';
    const QString name = itemSound(s.TopicCode, series, ChosenItem);
    m.media().PlaySound(name);
    m.TimerDelay2->setInterval(m.media().VoiceDelay(name, NameDivisor));
    m.TimerDelay2->start();
}

void Quiz::delay2Tick()
{
    m.TimerDelay2->stop();
    const int activity = m.state().Activity;
    if (activity == SentencesActivity) {
        if (hooks.sentenceAnswered)
            hooks.sentenceAnswered();
        return;
    }
    if (activity == PuzzleActivity && hooks.beforeAskAgain)
        hooks.beforeAskAgain();
    AskQuestion();
}

} // namespace zarandel
