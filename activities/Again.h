// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of every game: Timer3 gives a short pause, then "¿De nuevo?" asks
// whether to play again. "Sí" restarts the same activity with a fresh draw,
// "No" goes back to the first activity of the list (Words). Each answer is heard at once and acts a second
// later, so a child who changes their mind within that second is heard.
//
// The dialog is application-modal but shown without a nested event loop:
// nothing waits for it, everything after it happens in its timers' ticks,
// so the main window's timers keep running and tests answer it by clicking
// its buttons directly.
#include "core/ActivityEntry.h"
#include "platform/ButtonDialog.h"

#include <vector>


class QLabel;
class QPushButton;

namespace zarandel {

struct ActivityContext;
class Timer;

class ContinueBox : public ButtonDialog
{
    Q_OBJECT
public:
    // `activities` as the list declares them.
    ContinueBox(ActivityContext &context, const std::vector<ActivityEntry> &activities);
    // The page "No" goes back to: the first activity's.
    void setFirstPage(int page) { m_firstPage = page; }

    // Shows the dialog modally and returns at once.
    void Ask() override;

    QLabel *Label1;
    QPushButton *CommandYes;
    QPushButton *CommandNo;
    // The dialog's own: StopAllTimers leaves them alone.
    Timer *TimerDelayYes;
    Timer *TimerDelayNo;

    void Label1Click();
    void CommandYesClick();
    void CommandNoClick();

private:
    void delayYesTick();
    void delayNoTick();
    ActivityContext &m;
    const std::vector<ActivityEntry> &m_activities;
    int m_firstPage = 0;
};

class Again : public QObject
{
    Q_OBJECT
public:
    Again(ActivityContext &context, const std::vector<ActivityEntry> &activities);

    ContinueBox &box() { return *m_box; }
    void setFirstPage(int page) { m_box->setFirstPage(page); }

signals:
    // TimerContinue: "Sí" restarts the activity on screen, "No" has made it Words.
    void restartRequested();

private:
    void timer3Tick();
    void continueTick();
    ActivityContext &m;
    ContinueBox *m_box;
};

} // namespace zarandel
