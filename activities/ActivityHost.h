#pragma once
// Holds the activities and routes the main window's commands and clicks to
// the one on screen.
#include <QObject>
#include <memory>

namespace zarandel {

class MainForm;
class Words;
class Quiz;
class Puzzle;
class Again;

class ActivityHost : public QObject
{
    Q_OBJECT
public:
    explicit ActivityHost(MainForm &form);
    ~ActivityHost() override;

    // Starts activity 0 (Words) .. 6 (Sentences).
    void Start(int activity);

    Words &words() { return *m_words; }
    Quiz &quiz() { return *m_quiz; }
    Again &again() { return *m_again; }
    Puzzle &puzzle() { return *m_puzzle; }

private:
    // A click on Picture1(i): ignored while InputReady is False, else taken
    // at once and handed to the activity on screen.
    void picture1Click(int i);
    // A click on PictureBox(b) of the Puzzle page.
    void pictureBoxClick(int b);

    MainForm &m;
    std::unique_ptr<Words> m_words;
    std::unique_ptr<Quiz> m_quiz;
    std::unique_ptr<Again> m_again;
    std::unique_ptr<Puzzle> m_puzzle;
};

} // namespace zarandel
