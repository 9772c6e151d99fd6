#pragma once
// The Quiz, and the question machinery it shares with the Puzzle and the
// Sentences questions: asking for one item after another in a random order,
// judging the picture chosen, praising a right answer, naming a wrong one and
// asking again.
//
// The order and the position in it live on the main window (QuestionOrder,
// QuestionNumber) because the caption replay reads them too. The activities
// that reuse the machinery plug in through the hooks below; the Quiz itself
// needs none of them.
#include <QObject>
#include <QString>
#include <functional>

namespace zarandel {

class MainForm;

class Quiz : public QObject
{
    Q_OBJECT
public:
    explicit Quiz(MainForm &form);

    void StartQuiz();
    // A click on Picture1(i) that the InputReady gate has accepted.
    void PictureChosen(int i);

    // Draws a fresh QuestionOrder of n entries and goes back to the first
    // question.
    void NewQuestionOrder(int n);
    void AskQuestion();
    void CheckAnswer();

    // The recording of item k in a series: TopicCode\TopicCode + series + nn.
    static QString itemSound(const QString &topicCode, QChar series, int k);
    // The caption that asks for an item; "yo" becomes the one-word form.
    static QString promptCaption(const QString &phrase);
    // A praise number 1..9 that is neither of the last two, and not 8 for the
    // second question of a game; updates LastPraise and PraiseBeforeLast.
    int ChoosePraise(int questionNumber);

    int ChosenItem = 0;
    // Kept for the life of the program, across games and activities.
    int LastPraise = 0;
    int PraiseBeforeLast = 0;

    // Where the activities that share the machinery take over.
    struct Hooks
    {
        std::function<void(int)> itemFound;      // Puzzle: a right answer, not the last
        std::function<void()> beforeAskAgain;    // Puzzle: re-cover after a wrong answer
        std::function<void()> sentenceQuestion;  // Sentences: tick of TimerPause
        std::function<void()> sentenceAnswered;  // Sentences: tick of TimerDelay2
    } hooks;

    // Caption colours: the pale yellow ground all question activities use.
    static QString captionStyle();

private:
    void pauseTick();
    void soundTimer1Tick();
    void delay2Tick();

    MainForm &m;
};

} // namespace zarandel
