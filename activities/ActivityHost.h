// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds the activities by their number and routes the main window's
// commands, clicks, keys and step-timer ticks to the one on screen. The
// activities come from their list (ActivityList.h); the host names none.
#include "activities/Activity.h"
#include "activities/ActivityList.h"
#include "activities/Questions.h"
#include "mainwindow/WindowParts.h"

#include <QObject>
#include <array>
#include <memory>

namespace zarandel {

class Again;
class GetNames;
struct ActivityContext;
class Memory;
class Puzzle;
class Quiz;
class Sentences;
class Snap;
class Words;

class ActivityHost : public QObject
{
    Q_OBJECT
public:
    // `activities` as the window was built with them.
    explicit ActivityHost(WindowParts window, std::vector<ActivityDeclaration> activities = programActivities());
    ~ActivityHost() override;

    // Starts activity 0 (Words) .. 6 (Sentences); one not in the program
    // yet starts nothing.
    void Start(int activity);
    // The activity on screen, or nullptr: none started yet, or the topic
    // failed to load and no activity page may come back until one loads.
    Activity *onScreen() const;
    Activity *activity(int kind) const;

    Words &words() const;
    Quiz &quiz() const;
    Puzzle &puzzle() const;
    Memory &memory(int kind) const;
    Snap &snap() const;
    Sentences &sentences() const;
    Again &again() const { return *m_again; }
    GetNames &names() const { return *m_names; }
    const PraiseHistory &praise() const { return m_praise; }
    ActivityContext &context() { return m_context; }
    // Who hears what the children play; nobody until set.
    void setPlayReport(PlayReport &report) { m_context.played = &report; }

private:
    template<class A> A &as(int kind) const;
    // A click on Picture1(i): ignored while InputReady is False, else taken
    // at once and handed to the activity on screen.
    void picture1Click(int i);
    // A click on box b of a page's `boxes` (the Puzzle's, Memory's cards,
    // the Sentences pictures), for the activity to judge.
    template<std::size_t N> void pictureBoxClick(const std::array<QLabel *, N> &boxes, int b);
    // A click not taken while a voice plays: the child sees it was heard.
    void signNotTaken(QLabel *picture);
    void stepTick(StepTimer timer);
    void captionClick();
    void captionsSwitched(bool on);
    void placeCaption();
    // "Players": new players (or the old ones, after Cancel) for a new game.
    void playersCommand();
    void playersAnswered();

    ActivityContext m_context;
    ActivityContext &m;
    PraiseHistory m_praise;
    std::vector<std::unique_ptr<Activity>> m_activities;
    std::unique_ptr<Again> m_again;
    GetNames *m_names;  // a dialog of the main window, owned by it
};

} // namespace zarandel
