// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sentences: spoken statements about a series of pictures, one large picture
// at a time, stepped through with two arrow buttons; then every picture at
// once in random places, and a question per picture answered by clicking it.
#include "activities/Activity.h"
#include "activities/Questions.h"
#include "mainwindow/Stage.h"

class QPushButton;

namespace zarandel {

class ActivityServices;

class Sentences : public Activity, private QuestionClient
{
    Q_OBJECT
public:
    Sentences(ActivityContext &context, ActivityServices &services);

    void start() override { StartSentences(); }
    void topicLoaded() override;
    // "Sí" asks every question again, in a new order and new places.
    void restart() override;
    void boxClicked(int i) override { PictureClick(i); }
    void tick(StepTimer timer) override;
    QString captionReplaySound() const override;
    void captionsOn() override;
    void placeCaptionAfterResize() override;

    void StartSentences();
    void ComNextClick();
    void ComBackClick();
    void StartSentenceQuestions();
    void PlaceSentencePictures();
    void AskSentenceQuestion();
    void PictureClick(int i);

    // Where cell n lies for `count` pictures, in twips on the page.
    static QPoint SentenceCell(int n, int count);

    Questions &questions() { return m_questions; }
    bool inQuestions() const;

    int StatementIndex = -1;
    // The large picture of the statement phase.
    QLabel *SentencePicture12 = nullptr;
    QPushButton *ComBack;
    QPushButton *ComNext;

private:
    // The machinery's order and position serve the questions; their
    // prompts and praises are this activity's own.
    QString promptPhrase(int k) const override { Q_UNUSED(k); return {}; }
    QLabel *answerPicture(int k) const override;
    int promptPage() const override { return page(); }
    QChar promptSeries() const override { return u'3'; }
    QChar nameSeries() const override { return u'1'; }

    int count() const;
    void showStatement();
    void speakStatement();
    void releaseButtons();
    void speakAfterAnswer();
    void afterAnswer();

    Questions m_questions;
};

} // namespace zarandel
