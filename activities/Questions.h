// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question machinery that the Quiz, the Puzzle and the Sentences
// questions share: a random order of the items, asking for one item after
// another, judging the picture chosen, praising a right answer, and after a
// wrong one naming what was clicked and asking again.
//
// What differs between the activities (which text a prompt shows, which
// recordings it plays, what a found item changes on the page) comes from the
// activity through QuestionClient; the machinery never asks which activity
// is on screen.
#include "core/SharedState.h"
#include "core/StepTimer.h"

#include <QChar>

class QLabel;
#include <QString>
#include <array>

namespace zarandel {

struct ActivityContext;
class Random;

class QuestionClient
{
public:
    virtual ~QuestionClient() = default;
    // The words after " Encuentra " for item k.
    virtual QString promptPhrase(int k) const = 0;
    // The recording series of the prompt and of the name of a wrong pick.
    virtual QChar promptSeries() const = 0;
    virtual QChar nameSeries() const = 0;
    // The page the prompt caption stands on.
    virtual int promptPage() const = 0;
    // The picture the learner clicks for item k, for the sign on it.
    virtual QLabel *answerPicture(int k) const = 0;
    // A right answer that is not the last.
    virtual void itemFound(int k) { Q_UNUSED(k); }
    // After the name of a wrong pick, just before the same item is asked again.
    virtual void beforeAskingAgain() {}
};

// The last two praises, kept for the life of the program across games and
// activities, so no praise repeats either of the two before it.
struct PraiseHistory
{
    int LastPraise = 0;
    int PraiseBeforeLast = 0;
    // A praise number 1..9 that is neither of the last two, and not 8 for
    // the second question of a game.
    int choose(Random &random, int questionNumber);
};

class Questions
{
public:
    Questions(ActivityContext &context, QuestionClient &client, PraiseHistory &praise);

    std::array<int, MaxItems> QuestionOrder{};
    int QuestionNumber = 0;
    int ChosenItem = 0;

    // A fresh random order of n entries, with the items the listener wants
    // asked first moved to the front; back to the first question.
    void NewQuestionOrder(int n);
    // The first question comes after a short pause.
    void AskFirstQuestionSoon();
    // The item being asked.
    int asked() const;
    void AskQuestion();
    // Judges ChosenItem against the item asked.
    void CheckAnswer();
    // Reports ChosenItem as the first pick of the question asked, once a question.
    void reportPick();
    // Captions switched on: the prompt's caption above the page's bottom.
    void ShowPromptCaption();
    // The prompt of the item being asked, as the caption replays it.
    QString promptSound() const;
    // Runs the step of a question timer; false for a timer that is not one.
    bool tick(StepTimer timer);

    // The caption that asks for an item; "yo" becomes the one-word form.
    static QString promptCaption(const QString &phrase);

private:
    void nameWrongPick();

    ActivityContext &m;
    int m_pickReported = -1;  // the question whose first pick was reported
    QuestionClient &m_client;
    PraiseHistory &m_praise;
};

} // namespace zarandel
