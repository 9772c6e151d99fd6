// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Puzzle options dialog: how many pieces of each picture are in place at
// the start (1 to 6). Built once, shown application-modal without a nested
// event loop; the command that opened it goes on when it is answered.
#include "mainwindow/PausingDialog.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zarandel {

struct ActivityContext;
class Timer;

class JigsawBox : public PausingDialog
{
    Q_OBJECT
public:
    explicit JigsawBox(ActivityContext &context);

    // Shows the dialog and returns at once; its Timer1 selects the option
    // of PiecesShown 20 ms later.
    void Ask() override;

    // The option to select for a number of pieces: values outside 1..6 (an
    // edited settings file) select the nearest of them.
    static int optionFor(int piecesShown);

    QLabel *Label1;
    std::array<QRadioButton *, 7> Option1{};  // 1..6; [0] unused
    QPushButton *ComOK;
    QPushButton *ComCancel;
    Timer *Timer1;

    void ComOKClick();
    void ComCancelClick();

private:
    void timer1Tick();
    ActivityContext &m;
};

} // namespace zarandel
