// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Quiz: a voice asks for one item of the topic after another, in a
// random order, on the Words page; a right pick is praised, a wrong one is
// named and the same item is asked again.
#include "activities/Activity.h"
#include "activities/Questions.h"
#include "mainwindow/Stage.h"

namespace zarandel {

class ActivityServices;

class Quiz : public Activity, private QuestionClient
{
    Q_OBJECT
public:
    Quiz(ActivityContext &context, ActivityServices &services);

    void start() override { StartQuiz(); }
    void pictureClicked(int i) override;
    void tick(StepTimer timer) override { m_questions.tick(timer); }
    QString captionReplaySound() const override { return m_questions.promptSound(); }
    void captionsOn() override { m_questions.ShowPromptCaption(); }
    void shuffleSwitched() override { StartQuiz(); }

    void StartQuiz();
    Questions &questions() { return m_questions; }

private:
    QString promptPhrase(int k) const override;
    QLabel *answerPicture(int k) const override;
    int promptPage() const override { return page(); }
    QChar promptSeries() const override;
    QChar nameSeries() const override;

    Questions m_questions;
};

} // namespace zarandel
