// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Snap options dialog: how many pictures take part (4 to 9) and how fast
// they change. Built once, shown application-modal without a nested event
// loop; the command that opened it goes on when it is answered.
#include "mainwindow/PausingDialog.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zarandel {

struct ActivityContext;
class Timer;

class SnapOptions : public PausingDialog
{
    Q_OBJECT
public:
    explicit SnapOptions(ActivityContext &context);

    // Shows the dialog centred over the main window and returns at once;
    // Timer1 fills it from the shared state 20 ms later.
    void Ask() override;

    // The number of pictures OK would store: the option last selected.
    int chosenCount() const { return m_chosen; }

    QGroupBox *Frame1, *Frame2;             // number of pictures, speed
    std::array<QRadioButton *, 6> Option1{};  // option k is k + 4 pictures
    QLabel *Label1, *Label2;                // "Slower", "Faster"
    // The speed: the further right, the shorter the interval.
    QScrollBar *HScroll1;
    QPushButton *Command1, *Command2;  // OK, Cancel
    Timer *Timer1;

    void Command1Click();
    void Command2Click();

private:
    void timer1Tick();
    int optionFor(int pictures) const;
    ActivityContext &m;
    int m_chosen = 7;
};

} // namespace zarandel
