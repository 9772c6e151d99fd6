// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/Quiz.h"

#include "activities/ActivityContext.h"
#include "mainwindow/StepTimers.h"
#include "mainwindow/Stage.h"
#include "mainwindow/WindowCommands.h"
#include "rules/TopicNames.h"

#include <QLabel>
#include <algorithm>

namespace zarandel {

Quiz::Quiz(ActivityContext &context, PraiseHistory &praise) : Activity(context, QuizActivity), m_questions(context, *this, praise) {}

void Quiz::StartQuiz()
{
    SharedState &s = m.state;
    m.window.beginActivity(QuizActivity);
    s.InputReady = false;
    m.stage.setCaptionBackground(QColor(255, 255, 224));
    layOutWordsPage();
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
