// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Quiz.h"

#include "activities/ActivityContext.h"
#include "activities/ActivityList.h"
#include "activities/Room.h"
#include "activities/Words.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
#include "rules/TopicNames.h"

#include <QLabel>
#include <algorithm>

namespace zarandel {

// Runs the quiz on the Words picture room through its Questions member. StartQuiz closes input,
// lays out the picture page, draws a question order over ItemCount items and has the first
// question asked soon. Each picture click becomes the chosen item that Questions checks, and
// Questions calls back here for captions, pictures and sound series.
Quiz::Quiz(ActivityContext &context, ActivityServices &services)
    : Activity(context, services.kind, &Words::pictureRoom(services)), m_questions(context, *this, services.praise)
{
}

QLabel *Quiz::answerPicture(int k) const
{
    return room()->pictures[std::size_t(k)];
}

void Quiz::StartQuiz()
{
    SharedState &s = m.state;
    m.window.beginActivity(kind());
    s.InputReady = false;
    m.stage.setCaptionBackground(QColor(255, 255, 224));
    layOutPicturePage();
    m_questions.NewQuestionOrder(s.ItemCount);
    m_questions.AskFirstQuestionSoon();
}

void Quiz::pictureClicked(int i)
{
    m_questions.ChosenItem = i;
    m_questions.CheckAnswer();
}

QString Quiz::promptPhrase(int k) const
{
    // A number outside 0..MaxItems-1 reads the nearest end of the caption array.
    return m.state.WordCaption[std::size_t(std::clamp(k, 0, MaxItems - 1))];
}

QChar Quiz::promptSeries() const
{
    return series::QuizPrompt;
}

QChar Quiz::nameSeries() const
{
    return series::QuizName;
}

} // namespace zarandel
