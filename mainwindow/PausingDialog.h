// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog over a game: opening it pauses the game as a menu does (or keeps
// the pause of the menu it was reached through), whoever asked hears the
// answer once, and either gives the game back, every paused step from a
// full interval, or starts something new, which forgets them.
#include "mainwindow/WindowCommands.h"
#include "platform/ButtonDialog.h"

namespace zarandel {

class PausingDialog : public ButtonDialog
{
    Q_OBJECT
public:
    PausingDialog(WindowCommands &window, QWidget *owner) : ButtonDialog(owner), m_window(window) {}

    // Before the dialog is set up: what is running stops now.
    void pauseGame() { m_window.pauseForDialog(); }
    void giveGameBack() { m_window.resumeSteps(); }

private:
    WindowCommands &m_window;
};

} // namespace zarandel
