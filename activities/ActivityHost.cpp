#include "activities/ActivityHost.h"

#include "activities/Again.h"
#include "activities/Puzzle.h"
#include "activities/Quiz.h"
#include "activities/Words.h"
#include "app/SharedState.h"
#include "mainwindow/MainForm.h"

namespace zarandel {

ActivityHost::ActivityHost(MainForm &form)
    : m(form), m_words(std::make_unique<Words>(form)), m_quiz(std::make_unique<Quiz>(form)),
      m_again(std::make_unique<Again>(form)), m_puzzle(std::make_unique<Puzzle>(form, *m_quiz))
{
    m.hooks.startActivity = [this](int a) { Start(a); };
    connect(&m, &MainForm::pictureClicked, this, &ActivityHost::picture1Click);
    connect(&m, &MainForm::pictureBoxClicked, this, &ActivityHost::pictureBoxClick);
    m.hooks.puzzleOptions = [this] { m_puzzle->OptionsCommand(); };

    // What "Sí" restarts; "No" has set Activity to Words before this runs.
    for (int a : {WordsActivity, QuizActivity, PuzzleActivity})
        m_again->restart[a] = [this, a] { Start(a); };
    // Memory (one and two players) and Snap restart as their menu entries
    // start them; Sentences repeats only its questions. Set when they arrive:
    // restart[Memory1Activity], restart[Memory2Activity], restart[SnapActivity],
    // restart[SentencesActivity].
}

ActivityHost::~ActivityHost() = default;

void ActivityHost::Start(int activity)
{
    switch (activity) {
    case WordsActivity:
        m_words->StartWords();
        break;
    case QuizActivity:
        m_quiz->StartQuiz();
        break;
    case PuzzleActivity:
        m_puzzle->StartPuzzle();
        break;
    default:
        break;  // activities still to come
    }
}

void ActivityHost::picture1Click(int i)
{
    SharedState &s = m.state();
    if (!s.InputReady)
        return;
    s.InputReady = false;
    switch (s.Activity) {
    case WordsActivity:
        m_words->WordStep(i);
        break;
    case QuizActivity:
        m_quiz->PictureChosen(i);
        break;
    default:
        break;
    }
}

void ActivityHost::pictureBoxClick(int b)
{
    // The Puzzle page is on screen only in the Puzzle; its own checks
    // (timers, InputReady, pictures found) decide the rest.
    if (m.state().Activity == PuzzleActivity)
        m_puzzle->BoxClick(b);
}

} // namespace zarandel
