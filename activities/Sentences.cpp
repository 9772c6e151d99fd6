#include "activities/Sentences.h"

#include "core/Durations.h"
#include "core/Logging.h"
#include "core/Media.h"
#include "mainwindow/CaptionPlaces.h"
#include "mainwindow/Grid.h"
#include "mainwindow/MainForm.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "rules/TopicNames.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>

namespace zarandel {

namespace {
// The statement's caption stands this far above the bottom of the page.
constexpr int StatementCaptionRise = 3900;

// Topics whose statement after a wrong answer is the right picture's: the
// picture clicked would say nothing useful about the question asked.
bool namesTheRightPicture(const QString &code)
{
    return code == QLatin1String("Months") || code == QLatin1String("School") || code == QLatin1String("Numbers4")
           || code == QLatin1String("Time2") || code == QLatin1String("Time4");
}

QPushButton *arrow(QWidget *page, const char *name, int left, const QString &picture)
{
    auto *b = new QPushButton(page);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(pxRect(left, 7320, 675, 660));
    b->setIcon(QIcon(picture));
    b->setIconSize(b->size() - QSize(6, 6));
    b->setAutoDefault(false);
    b->setEnabled(false);
    return b;
}
} // namespace

Sentences::Sentences(MainForm &form, PraiseHistory &praise)
    : Activity(form, SentencesActivity), m_questions(form, *this, praise)
{
    const QString pictures = m.state().PicturesFolder;
    ComBack = arrow(m.Background_5, "ComBack", 5520, pictures + QStringLiteral("sentence-back.png"));
    ComBack->setAccessibleName(QStringLiteral("Back"));
    ComNext = arrow(m.Background_5, "ComNext", 7755, pictures + QStringLiteral("sentence-next.png"));
    ComNext->setAccessibleName(QStringLiteral("Next"));
    connect(ComBack, &QPushButton::clicked, this, &Sentences::ComBackClick);
    connect(ComNext, &QPushButton::clicked, this, &Sentences::ComNextClick);
}

bool Sentences::inQuestions() const
{
    return StatementIndex >= count();
}

int Sentences::count() const
{
    return std::clamp(m.state().SentenceCount, 0, MaxSentences);
}

// ---- Statements

void Sentences::StartSentences()
{
    SharedState &s = m.state();
    m.BeginActivity(SentencesActivity);
    s.InputReady = false;
    m.LabelFrame->hide();
    m.mnuPlayers->setEnabled(false);
    for (QLabel *picture : m.SentencePicture)
        picture->hide();
    ComNext->show();
    ComBack->show();
    ComNext->setEnabled(false);
    ComBack->setEnabled(false);
    m.SetCaptionTextColour(QColor());
    m.SetCaptionBackground(QColor(255, 255, 224));
    StatementIndex = -1;
    m.SoundTimer2->setInterval(wait::FirstStatementMs);
    m.ShowPage(5);
    m.PlaceRecorderWindow();
    ComNextClick();
}

void Sentences::ComNextClick()
{
    ++StatementIndex;
    if (StatementIndex >= count()) {
        m.SentencePicture12->hide();
        m.LabelFrame->hide();
        ComNext->hide();
        ComBack->hide();
        StartSentenceQuestions();
        return;
    }
    showStatement();
    m.SoundTimer2->start();
}

void Sentences::ComBackClick()
{
    if (StatementIndex <= 0)
        return;
    --StatementIndex;
    showStatement();
    m.TimerButtons->setInterval(wait::ArrowsAfterBackMs);
    m.TimerButtons->start();
    m.SoundTimer2->start();
}

void Sentences::showStatement()
{
    const SharedState &s = m.state();
    LoadPictureOrJpg(m.SentencePicture12, s.PicturesFolder + sentencePictureName(s.TopicCode, StatementIndex));
    m.SentencePicture12->setAccessibleName(s.Statement[std::size_t(StatementIndex)]);
    m.SentencePicture12->show();
    m.SetCaptionText(s.Statement[std::size_t(StatementIndex)]);
    m.PlaceCaptionAbovePageBottom(m.Background_5, StatementCaptionRise);
    m.LabelFrame->setVisible(s.CaptionsOn);
    ComNext->setEnabled(false);
    ComBack->setEnabled(false);
}

void Sentences::speakStatement()
{
    m.SoundTimer2->setInterval(wait::NextStatementMs);
    const QString voice = statementRecording(m.state().TopicCode, StatementIndex);
    m.media().PlaySound(voice);
    m.TimerDelay3->setInterval(m.media().VoiceDelay(voice, divisor::Statement));
    m.TimerDelay3->start();
}

void Sentences::releaseButtons()
{
    ComBack->setEnabled(StatementIndex != 0);
    ComNext->setEnabled(true);
    ComNext->setFocus();
}

// ---- Questions

QPoint Sentences::SentenceCell(int n, int c)
{
    using Cells = std::array<QPoint, 9>;
    static const Cells four{{{1750, 1050}, {7980, 1050}, {1750, 4560}, {7980, 4560}}};
    static const Cells five{{{375, 1050}, {4920, 1050}, {9465, 1050}, {375, 4560}, {9465, 4560}}};
    static const Cells six{{{375, 1050}, {4920, 1050}, {9465, 1050}, {375, 4560}, {4920, 4560}, {9465, 4560}}};
    static const Cells seven{{{375, 90}, {4920, 90}, {9465, 90}, {375, 3330}, {9465, 3330}, {375, 6570}, {9465, 6570}}};
    static const Cells eight{
        {{375, 90}, {4920, 90}, {9465, 90}, {375, 3330}, {9465, 3330}, {375, 6570}, {4920, 6570}, {9465, 6570}}};
    static const Cells nine{{{375, 90}, {4920, 90}, {9465, 90}, {375, 3090}, {4920, 3090}, {9465, 3090}, {375, 6090},
                             {4920, 6090}, {9465, 6090}}};
    // Fewer than four pictures take the cells of four.
    const Cells &cells = c <= 4 ? four : c == 5 ? five : c == 6 ? six : c == 7 ? seven : c == 8 ? eight : nine;
    return cells[std::size_t(std::clamp(n, 0, 8))];
}

void Sentences::PlaceSentencePictures()
{
    const int n = count();
    drawOrder(m.random(), n, m.grid.GridOrder.data());
    for (int i = 0; i < n; ++i) {
        const QPoint at = SentenceCell(m.grid.GridOrder[std::size_t(i)], n);
        m.grid.CellLeft[std::size_t(m.grid.GridOrder[std::size_t(i)])] = at.x();
        m.grid.CellTop[std::size_t(m.grid.GridOrder[std::size_t(i)])] = at.y();
        m.SentencePicture[std::size_t(i)]->move(px(at.x()), px(at.y()));
        m.SentencePicture[std::size_t(i)]->show();
    }
    qCInfo(lcActivity) << "sentence cells" << QList<int>(m.grid.GridOrder.begin(), m.grid.GridOrder.begin() + n);
}

void Sentences::StartSentenceQuestions()
{
    PlaceSentencePictures();
    m_questions.NewQuestionOrder(count());
    // The questions' caption goes below the pictures, or with 7 or 8 of
    // them into the free middle of the page; its left is set when asked.
    if (const auto rise = caption::sentencesRiseAfterResize(true, count()))
        m.LabelFrame->move(m.LabelFrame->x(), px(twipsOf(m.Background_5->y()) + twipsOf(m.Background_5->height()) - *rise));
    m_questions.AskFirstQuestionSoon();
}

void Sentences::restart()
{
    if (m.state().Activity != SentencesActivity)
        return;
    m.ShowPage(5);
    m.LabelFrame->hide();
    StartSentenceQuestions();
}

void Sentences::AskSentenceQuestion()
{
    const SharedState &s = m.state();
    const int k = m_questions.asked();
    m.SetCaptionText(s.Question[std::size_t(k)]);
    m.PlaceCaptionAbovePageBottom(m.Background_5, std::nullopt, caption::SentencesShiftWhenSwitchedOn);
    m.ShowCaptionIfOn();
    const QString voice = questionRecording(s.TopicCode, k);
    m.media().PlaySound(voice);
    m.TimerDelay1->setInterval(m.media().VoiceDelay(voice, divisor::Question));
    m.TimerDelay1->start();
}

void Sentences::PictureClick(int i)
{
    SharedState &s = m.state();
    if (!s.InputReady || !inQuestions() || i < 0 || i >= count())
        return;
    s.InputReady = false;
    m.LastPicture = i;
    m_questions.ChosenItem = i;
    m.LabelFrame->hide();
    const bool right = i == m_questions.asked();
    m.media().PlaySound(right ? QStringLiteral("gen002.wav") : QStringLiteral("gen001.wav"));
    m.SoundTimer3->setInterval(wait::AnswerSoundMs);
    m.SoundTimer3->start();
}

void Sentences::speakAfterAnswer()
{
    const SharedState &s = m.state();
    const int asked = m_questions.asked();
    int statement = m.LastPicture;
    if (m_questions.ChosenItem == asked)
        ++m_questions.QuestionNumber;
    else if (namesTheRightPicture(s.TopicCode))
        statement = asked;
    const QString voice = statementRecording(s.TopicCode, statement);
    m.media().PlaySound(voice);
    m.TimerDelay2->setInterval(m.media().VoiceDelay(voice, divisor::AfterAnswer));
    m.TimerDelay2->start();
}

void Sentences::afterAnswer()
{
    if (m_questions.QuestionNumber != count()) {
        AskSentenceQuestion();
        return;
    }
    m.media().PlaySound(QStringLiteral("success.wav"));
    m.Timer3->setInterval(wait::SentencesEndToAgainMs);
    m.Timer3->start();
}

void Sentences::tick(StepTimer timer)
{
    m.timer(timer)->stop();  // every step of Sentences is one-shot
    switch (timer) {
    case StepTimer::SoundTimer2: speakStatement(); break;
    case StepTimer::TimerDelay3:
    case StepTimer::TimerButtons: releaseButtons(); break;
    case StepTimer::TimerPause: AskSentenceQuestion(); break;
    case StepTimer::TimerDelay1: m.state().InputReady = true; break;
    case StepTimer::SoundTimer3: speakAfterAnswer(); break;
    case StepTimer::TimerDelay2: afterAnswer(); break;
    default: break;
    }
}

// ---- Caption

QString Sentences::captionReplaySound() const
{
    const QString &code = m.state().TopicCode;
    if (inQuestions())
        return questionRecording(code, m_questions.QuestionOrder[std::size_t(std::clamp(m_questions.QuestionNumber, 0, 8))]);
    return StatementIndex >= 0 ? statementRecording(code, StatementIndex) : QString();
}

void Sentences::captionsOn()
{
    m.PlaceCaptionAbovePageBottom(m.Background_5, caption::sentencesRiseWhenSwitchedOn(inQuestions(), count()),
                                  caption::SentencesShiftWhenSwitchedOn);
    m.LabelFrame->show();
}

void Sentences::placeCaptionAfterResize()
{
    m.PlaceCaptionAbovePageBottom(m.Background_5, caption::sentencesRiseAfterResize(inQuestions(), count()));
}

} // namespace zarandel
