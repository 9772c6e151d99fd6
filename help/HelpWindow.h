// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Help window: six fixed pages of text for the teacher, stepped through
// with Back and Next or reached from the "Help Topics" menu, and on the About
// page a link to the printable vocabulary pages beside the program.
//
// Built once and only hidden between uses, so the page, the link's visited
// colour and the window's place last for the whole run. Shown
// application-modal without a nested event loop; Close reports answered(false).
#include "mainwindow/PausingDialog.h"
#include "mainwindow/WindowParts.h"

#include <QUrl>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace zarandel {

class Timer;
class WindowEvents;

// What Help uses of the main window: the clock of its timers, the commands
// that pause the game while it is open, and the window it opens over.
struct HelpWindowParts
{
    Clock &clock;
    WindowCommands &commands;
    QWidget &widget;
    HelpWindowParts(const WindowParts &w) : clock(w.clock), commands(w.commands), widget(w.widget) {}
};

class HelpWindow : public PausingDialog
{
    Q_OBJECT
public:
    explicit HelpWindow(HelpWindowParts window);

    // Switches Timer1 on and shows the window, centred on the screen the
    // first time and where it was left afterwards; returns at once. Timer1
    // then shows the first page.
    void Open();
    void Ask() override { Open(); }

    // Prints page HelpPage and sets the buttons and the link for it.
    void ShowHelpPage();

    // What the link opens: Vocabulary/index.html beside the program.
    static QUrl vocabularyUrl();

    QMenuBar *menuBar;
    QMenu *mnuTopics;
    QAction *MnuGeneral, *mnuSettings, *mnuWords, *mnuMemory, *mnuSentences, *mnuOptionsList, *mnuAbout;
    // The page area: the printed text, the three buttons and the link.
    QLabel *Picture1;
    QPushButton *ComBack, *ComNext, *ComClose;
    QLabel *HyperLabel;
    Timer *Timer1;  // shows the first page once the window is up
    Timer *Timer2;  // opens the link once the wait cursor is on screen

    int HelpPage = 0;  // 0..5, or the list of options: the page on show
    // Tests switch this off so that no browser is started.
    bool openLinks = true;

    void ComBackClick();
    void ComNextClick();
    void ComCloseClick();
    void HyperLabelClick();

signals:
    // Timer2 has asked the desktop to open the link (or would have, with
    // openLinks off).
    void linkOpened(const QUrl &url);

private:
    void showPage(int page);
    void timer1Tick();
    void timer2Tick();
    QWidget &m_owner;
    bool m_placed = false;
};

// Makes "Help" on the main window's menu bar open the window. Everything on
// the main window stands still while it is open (a running Snap pauses as at
// its button) and goes on, from a full interval, when it closes.
void connectHelpCommand(WindowEvents &events, HelpWindow &help);

} // namespace zarandel
