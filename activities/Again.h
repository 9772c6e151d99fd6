#pragma once
// The end of every game: Timer3 gives a short pause, then "¿De nuevo?" asks
// whether to play again. "Sí" restarts the same activity with a fresh draw,
// "No" goes back to Words. Each answer is heard at once and acts a second
// later, so a child who changes their mind within that second is heard.
//
// The dialog is application-modal but shown without a nested event loop:
// nothing waits for it, everything after it happens in its timers' ticks,
// so the main window's timers keep running and tests answer it by clicking
// its buttons directly.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace zarandel {

class MainForm;
class Timer;

class ContinueBox : public QDialog
{
    Q_OBJECT
public:
    explicit ContinueBox(MainForm &form);
    ~ContinueBox() override;

    // Shows the dialog modally and returns at once.
    void Ask();

    QLabel *Label1;
    QPushButton *CommandYes;
    QPushButton *CommandNo;
    // Held apart from the widget tree: they are the dialog's, not the main
    // window's, whose timers are counted and stopped as a set.
    std::unique_ptr<Timer> TimerDelayYes;
    std::unique_ptr<Timer> TimerDelayNo;

    void Label1Click();
    void CommandYesClick();
    void CommandNoClick();

protected:
    // Only the two buttons close the dialog: Escape and the window manager's
    // close are refused.
    void reject() override {}
    void closeEvent(QCloseEvent *event) override;

private:
    void delayYesTick();
    void delayNoTick();
    MainForm &m;
};

class Again : public QObject
{
    Q_OBJECT
public:
    explicit Again(MainForm &form);

    // What TimerContinue runs for each Activity 0..6. An empty entry (an
    // activity not in the program yet) restarts nothing.
    std::array<std::function<void()>, 7> restart;

    ContinueBox &box() { return *m_box; }

private:
    void timer3Tick();
    void continueTick();
    MainForm &m;
    ContinueBox *m_box;
};

} // namespace zarandel
