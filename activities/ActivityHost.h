// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds the activities by their number and routes the main window's
// commands, the clicks on their rooms' pictures, keys and step-timer ticks
// to the one on screen, and a loaded topic to all of them. The activities
// come from their list (ActivityList.h); the host names none but in the
// accessors the tests reach them by.
#include "activities/Activity.h"
#include "activities/ActivityList.h"
#include "activities/Questions.h"
#include "mainwindow/WindowParts.h"

#include <QObject>
#include <array>
#include <memory>

namespace zarandel {

class Again;
class Room;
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

    // Starts an activity by its number in the list; one not in the list
    // starts nothing.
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
    // The rooms the activities built, in the order of their pages.
    const std::vector<std::unique_ptr<Room>> &rooms() const { return m_rooms; }
    GetNames &names() const { return *m_names; }
    const PraiseHistory &praise() const { return m_praise; }
    ActivityContext &context() { return m_context; }
    // Who hears what the children play; nobody until set.
    void setPlayReport(PlayReport &report) { m_context.played = &report; }

private:
    // The first activity of the list of class A.
    template<class A> A &first() const;
    // A click on picture i of a room. One that waits for input ignores it
    // while InputReady is False, else takes it at once and hands it to the
    // activity on screen; any other room's activity judges it.
    void roomClick(const Room &room, int i);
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
    std::vector<std::unique_ptr<Room>> m_rooms;
    std::vector<ActivityEntry> m_entries;
    std::vector<std::unique_ptr<Activity>> m_activities;
    std::unique_ptr<Again> m_again;
    GetNames *m_names;  // a dialog of the main window, owned by it
};

} // namespace zarandel
