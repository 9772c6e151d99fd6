// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the topic named by TopicCode: its texts into SharedState, its
// pictures into the page boxes, and the activities it offers into the menus.
#include "mainwindow/WindowParts.h"

#include <QString>
#include <functional>

namespace zarandel {

class TopicLoader
{
public:
    explicit TopicLoader(WindowParts window) : m(window) {}

    // False when the topic file could not be read: the learner has been
    // told, TopicCode is empty and the window is left as it was.
    bool LoadTopic();

    // Shows the load failure; a test can take the place of the message box.
    std::function<void(const QString &)> showMessage;

    static constexpr const char *LoadError = QT_TRANSLATE_NOOP("zarandel::TopicLoader", "There was an error loading the file!");

private:
    void message(const QString &text);
    WindowParts m;
};

} // namespace zarandel
