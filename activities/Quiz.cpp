#include "activities/Quiz.h"

#include "mainwindow/MainForm.h"
#include "rules/TopicNames.h"

#include <QLabel>
#include <algorithm>

namespace zarandel {

Quiz::Quiz(MainForm &form, PraiseHistory &praise) : Activity(form, QuizActivity), m_questions(form, *this, praise) {}

void Quiz::StartQuiz()
{
    SharedState &s = m.state();
    m.BeginActivity(QuizActivity);
    s.InputReady = false;
    m.SetCaptionBackground(QColor(255, 255, 224));
    m.LayOutWordsPage();
    m_questions.NewQuestionOrder(s.ItemCount);
    m.HideRecorderAndButtons();
    m_questions.AskFirstQuestionSoon();
}

void Quiz::pictureClicked(int i)
{
    m_questions.ChosenItem = i;
    m_questions.CheckAnswer();
}

QString Quiz::promptPhrase(int k) const
{
    return m.state().WordCaption[std::size_t(std::clamp(k, 0, MaxItems - 1))];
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
