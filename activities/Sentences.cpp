// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Sentences.h"

#include "activities/ActivityList.h"
#include "activities/Room.h"
#include "core/Durations.h"
#include "core/Logging.h"
#include "core/Media.h"
#include "activities/CaptionPlaces.h"
#include "mainwindow/Grid.h"
#include "activities/ActivityContext.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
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
    // Runs Sentences in two phases on its own room. In the statement phase, StatementIndex steps
    // from -1 through count()-1; each step shows the large picture and caption, SoundTimer2 speaks
    // it and TimerDelay3 gives the arrows back after the voice. A Next past the last statement
    // hides them and starts the questions. The question phase scatters the pictures over grid
    // cells, asks one question per picture through Questions, and speaks a statement after each
    // click. Every step is a one-shot timer routed through tick.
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
    // Both arrows start disabled; releaseButtons enables them once a statement has been spoken.
    b->setEnabled(false);
    return b;
}

// The pictures of the question phase, loaded with the topic, then the
// large picture of the statement phase, SentencePicture(12), which takes no
// clicks and is no picture of the room.
void buildSentencePictures(Room &room)
{
    // One hidden picture is made per possible sentence; topicLoaded fills the first SentenceCount
    // of them and PlaceSentencePictures shows the first count().
    for (int i = 0; i < MaxSentences; ++i)
        if (QLabel *picture = room.addPicture(QStringLiteral("SentencePicture"), 4110, 2970))
            picture->hide();
    room.addRecorderButton();
}
} // namespace

Sentences::Sentences(ActivityContext &context, ActivityServices &services)
    : Activity(context, services.kind,
               &services.room(QStringLiteral("Background_5"), QColor(192, 255, 255), false, buildSentencePictures)),
      m_questions(context, *this, services.praise)
{
    // Without a window behind the stage, the large picture is never made and stays null.
    if (QLabel *page = room()->background()) {
        SentencePicture12 = new QLabel(page);
        SentencePicture12->setObjectName(QStringLiteral("SentencePicture_12"));
        SentencePicture12->setGeometry(pxRect(4920, 2640, 4110, 2970));
        SentencePicture12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SentencePicture12->hide();
    }
    const QString pictures = m.state.PicturesFolder;
    ComBack = arrow(room()->background(), "ComBack", 5520, pictures + QStringLiteral("sentence-back.png"));
    ComBack->setAccessibleName(QStringLiteral("Back"));
    ComNext = arrow(room()->background(), "ComNext", 7755, pictures + QStringLiteral("sentence-next.png"));
    ComNext->setAccessibleName(QStringLiteral("Next"));
    connect(ComBack, &QPushButton::clicked, this, &Sentences::ComBackClick);
    connect(ComNext, &QPushButton::clicked, this, &Sentences::ComNextClick);
}

bool Sentences::inQuestions() const
{
    // With no sentences, count() is 0, so once ComNextClick lifts StatementIndex from -1 to 0 the
    // activity is already in its questions.
    return StatementIndex >= count();
}

int Sentences::count() const
{
    // SentenceCount is held to 0..MaxSentences, so it never indexes past the pictures made by
    // buildSentencePictures.
    return std::clamp(m.state.SentenceCount, 0, MaxSentences);
}

// ---- Statements

void Sentences::StartSentences()
{
    SharedState &s = m.state;
    m.window.beginActivity(kind());
    s.InputReady = false;
    m.stage.hideCaption();
    m.window.setPlayersEnabled(false);
    for (QLabel *picture : room()->pictures)
        picture->hide();
    ComNext->show();
    ComBack->show();
    ComNext->setEnabled(false);
    ComBack->setEnabled(false);
    m.stage.setCaptionTextColour(QColor());
    m.stage.setCaptionBackground(QColor(255, 255, 224));
    // Set to -1 so that the ComNextClick below lands on statement 0. The first statement waits
    // FirstStatementMs before it is spoken; later ones wait NextStatementMs, which speakStatement
    // sets.
    StatementIndex = -1;
    m.timers.SoundTimer2->setInterval(wait::FirstStatementMs);
    m.stage.showPage(page());
    ComNextClick();
}

QLabel *Sentences::answerPicture(int k) const
{
    return room()->pictures[std::size_t(k)];
}

void Sentences::topicLoaded()
{
    // The pictures of the questions, for a topic that has them.
    const SharedState &s = m.state;
    // The loop runs to MaxSentences rather than SentenceCount, so pictures left from a larger
    // topic are cleared and lose their accessible name.
    for (int j = 0; j < MaxSentences; ++j) {
        QLabel *picture = room()->pictures[std::size_t(j)];
        if (!picture)
            continue;
        if (j < s.SentenceCount)
            LoadPictureOrJpg(picture, s.PicturesFolder + sentencePictureName(s.TopicCode, j));
        else
            picture->clear();
        picture->setAccessibleName(j < s.SentenceCount ? s.Statement[std::size_t(j)] : QString());
    }
}

void Sentences::ComNextClick()
{
    ++StatementIndex;
    // Stepping past the last statement (for example index 5 with 5 sentences) hides the statement
    // widgets and hands over to the questions.
    if (StatementIndex >= count()) {
        SentencePicture12->hide();
        m.stage.hideCaption();
        ComNext->hide();
        ComBack->hide();
        StartSentenceQuestions();
        return;
    }
    showStatement();
    m.timers.SoundTimer2->start();
}

void Sentences::ComBackClick()
{
    if (StatementIndex <= 0)
        return;
    --StatementIndex;
    showStatement();
    // Both timers run: TimerButtons gives the arrows back through tick, and SoundTimer2 repeats
    // the statement, whose TimerDelay3 releases them again.
    m.timers.TimerButtons->start();
    m.timers.SoundTimer2->start();
}

void Sentences::showStatement()
{
    const SharedState &s = m.state;
    LoadPictureOrJpg(SentencePicture12, s.PicturesFolder + sentencePictureName(s.TopicCode, StatementIndex));
    SentencePicture12->setAccessibleName(s.Statement[std::size_t(StatementIndex)]);
    SentencePicture12->show();
    m.stage.setCaptionText(s.Statement[std::size_t(StatementIndex)]);
    m.stage.placeCaptionAbovePageBottom(page(), StatementCaptionRise);
    m.stage.setCaptionVisible(s.CaptionsOn);
    // The arrows stay disabled until the statement's voice has run its delay.
    ComNext->setEnabled(false);
    ComBack->setEnabled(false);
}

void Sentences::speakStatement()
{
    m.timers.SoundTimer2->setInterval(wait::NextStatementMs);
    const QString voice = statementRecording(m.state.TopicCode, StatementIndex);
    m.media.PlaySound(voice);
    // TimerDelay3 runs for the length VoiceDelay gives this recording, then tick calls
    // releaseButtons.
    m.timers.TimerDelay3->setInterval(m.media.VoiceDelay(voice, divisor::Statement));
    m.timers.TimerDelay3->start();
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
    // Seven and eight pictures leave the centre of the middle row empty.
    static const Cells seven{{{375, 90}, {4920, 90}, {9465, 90}, {375, 3330}, {9465, 3330}, {375, 6570}, {9465, 6570}}};
    static const Cells eight{
        {{375, 90}, {4920, 90}, {9465, 90}, {375, 3330}, {9465, 3330}, {375, 6570}, {4920, 6570}, {9465, 6570}}};
    static const Cells nine{{{375, 90}, {4920, 90}, {9465, 90}, {375, 3090}, {4920, 3090}, {9465, 3090}, {375, 6090},
                             {4920, 6090}, {9465, 6090}}};
    // Fewer than four pictures take the cells of four.
    const Cells &cells = c <= 4 ? four : c == 5 ? five : c == 6 ? six : c == 7 ? seven : c == 8 ? eight : nine;
    // n is held to 0..8, the nine entries of a table. For example, six pictures put cell 4 at
    // (4920, 4560), the bottom middle.
    return cells[std::size_t(std::clamp(n, 0, 8))];
}

void Sentences::PlaceSentencePictures()
{
    const int n = count();
    // GridOrder[i] is the cell that picture i goes to; CellLeft and CellTop are indexed by cell,
    // not by picture, and hold twips.
    drawOrder(m.random, n, m.grid.GridOrder.data());
    for (int i = 0; i < n; ++i) {
        const QPoint at = SentenceCell(m.grid.GridOrder[std::size_t(i)], n);
        m.grid.CellLeft[std::size_t(m.grid.GridOrder[std::size_t(i)])] = at.x();
        m.grid.CellTop[std::size_t(m.grid.GridOrder[std::size_t(i)])] = at.y();
        room()->pictures[std::size_t(i)]->move(px(at.x()), px(at.y()));
        room()->pictures[std::size_t(i)]->show();
    }
    qCInfo(lcActivity) << "sentence cells" << QList<int>(m.grid.GridOrder.begin(), m.grid.GridOrder.begin() + n);
}

void Sentences::StartSentenceQuestions()
{
    PlaceSentencePictures();
    // The question order covers the same count() pictures that were just placed.
    m_questions.NewQuestionOrder(count());
    // The questions' caption goes below the pictures, or with 7 or 8 of
    // them into the free middle of the page; its left is set when asked.
    if (const auto rise = caption::sentencesRiseAfterResize(true, count()))
        m.stage.raiseCaptionAbovePageBottom(page(), *rise);
    m_questions.AskFirstQuestionSoon();
}

void Sentences::restart()
{
    // Acts only while Sentences is the current activity; it skips the statements and goes straight
    // to new places and a new question order.
    if (m.state.Activity != kind())
        return;
    m.stage.showPage(page());
    m.stage.hideCaption();
    StartSentenceQuestions();
}

void Sentences::AskSentenceQuestion()
{
    const SharedState &s = m.state;
    const int k = m_questions.asked();
    m.stage.setCaptionText(s.Question[std::size_t(k)]);
    m.stage.placeCaptionAbovePageBottom(page(), std::nullopt, caption::SentencesShiftWhenSwitchedOn);
    m.stage.showCaptionIfOn();
    const QString voice = questionRecording(s.TopicCode, k);
    m.media.PlaySound(voice);
    // Input opens only when TimerDelay1 fires after the question's voice, so PictureClick ignores
    // clicks during the question.
    m.timers.TimerDelay1->setInterval(m.media.VoiceDelay(voice, divisor::Question));
    m.timers.TimerDelay1->start();
}

void Sentences::PictureClick(int i)
{
    SharedState &s = m.state;
    // A click counts only while input is open, in the question phase, and on one of the count()
    // shown pictures.
    if (!s.InputReady || !inQuestions() || i < 0 || i >= count())
        return;
    // Input closes at once, so a second click before this answer has been handled is dropped.
    s.InputReady = false;
    m.LastPicture = i;
    m_questions.ChosenItem = i;
    m_questions.reportPick();
    m.stage.hideCaption();
    const bool right = i == m_questions.asked();
    m.stage.showSign(room()->pictures[std::size_t(i)], right ? PictureSign::Right : PictureSign::Wrong);
    m.media.PlaySound(right ? QStringLiteral("gen002.wav") : QStringLiteral("gen001.wav"));
    m.timers.SoundTimer3->start();
}

void Sentences::speakAfterAnswer()
{
    const SharedState &s = m.state;
    const int asked = m_questions.asked();
    int statement = m.LastPicture;
    // QuestionNumber moves on only after a right answer; a wrong one leaves it where it was.
    if (m_questions.ChosenItem == asked)
        ++m_questions.QuestionNumber;
    else if (namesTheRightPicture(s.TopicCode))
        statement = asked;
    // The statement spoken is the clicked picture's by default; for the topics in
    // namesTheRightPicture, a wrong click hears the asked picture's statement instead.
    const QString voice = statementRecording(s.TopicCode, statement);
    m.media.PlaySound(voice);
    m.timers.TimerDelay2->setInterval(m.media.VoiceDelay(voice, divisor::AfterAnswer));
    m.timers.TimerDelay2->start();
}

void Sentences::afterAnswer()
{
    // With every question answered right, QuestionNumber equals count(): for example, 6 of 6 ends
    // with success.wav and Timer3 after SentencesEndToAgainMs. Otherwise AskSentenceQuestion runs
    // again.
    if (m_questions.QuestionNumber != count()) {
        AskSentenceQuestion();
        return;
    }
    m.media.PlaySound(QStringLiteral("success.wav"));
    m.timers.Timer3->setInterval(wait::SentencesEndToAgainMs);
    m.timers.Timer3->start();
}

void Sentences::tick(StepTimer timer)
{
    // Each timer is stopped first so that it fires once per start; the cases then chain statement,
    // arrows, question, input, answer statement and next question.
    m.timers.timer(timer)->stop();  // every step of Sentences is one-shot
    switch (timer) {
    case StepTimer::SoundTimer2: speakStatement(); break;
    case StepTimer::TimerDelay3:
    // Both the end of a statement's voice and Back's TimerButtons give the arrows back.
    case StepTimer::TimerButtons: releaseButtons(); break;
    case StepTimer::TimerPause: AskSentenceQuestion(); break;
    case StepTimer::TimerDelay1: m.state.InputReady = true; break;
    case StepTimer::SoundTimer3: speakAfterAnswer(); break;
    case StepTimer::TimerDelay2: afterAnswer(); break;
    default: break;
    }
}

// ---- Caption

QString Sentences::captionReplaySound() const
{
    const QString &code = m.state.TopicCode;
    if (inQuestions())
        return questionRecording(code, m_questions.QuestionOrder[std::size_t(std::clamp(m_questions.QuestionNumber, 0, 8))]);
    return StatementIndex >= 0 ? statementRecording(code, StatementIndex) : QString();
}

void Sentences::captionsOn()
{
    m.stage.placeCaptionAbovePageBottom(page(), caption::sentencesRiseWhenSwitchedOn(inQuestions(), count()),
                                  caption::SentencesShiftWhenSwitchedOn);
    m.stage.showCaption();
}

void Sentences::placeCaptionAfterResize()
{
    m.stage.placeCaptionAbovePageBottom(page(), caption::sentencesRiseAfterResize(inQuestions(), count()));
}

} // namespace zarandel
