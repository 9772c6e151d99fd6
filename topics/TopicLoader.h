// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the topic named by TopicCode: its texts into SharedState and the
// activities it offers into the menus; then it tells the activities, each
// of which loads its own pictures.
#include "mainwindow/WindowParts.h"

#include <QString>
#include <functional>

namespace zarandel {

// What loading a topic uses of the main window: the state it fills, the
// commands that offer the activities, the event that tells the activities,
// and the window its message and title belong to.
struct TopicLoaderParts
{
    SharedState &state;
    WindowCommands &commands;
    WindowEvents &events;
    QWidget &widget;
    TopicLoaderParts(const WindowParts &w) : state(w.state), commands(w.commands), events(w.events), widget(w.widget) {}
};

class TopicLoader
{
public:
    explicit TopicLoader(TopicLoaderParts window) : m(window) {}

    // False when the topic file could not be read: the learner has been
    // told, TopicCode is empty and the window is left as it was.
    bool LoadTopic();

    // Shows the load failure; a test can take the place of the message box.
    std::function<void(const QString &)> showMessage;

    static constexpr const char *LoadError = QT_TRANSLATE_NOOP("zarandel::TopicLoader", "There was an error loading the file!");

private:
    void message(const QString &text);
    TopicLoaderParts m;
};

} // namespace zarandel
