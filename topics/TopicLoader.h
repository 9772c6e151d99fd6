#pragma once
// Loads the topic named by TopicCode: its texts into SharedState, its
// pictures into the page boxes, and the activities it offers into the menus.
#include <QString>
#include <functional>

namespace zarandel {

class MainForm;

class TopicLoader
{
public:
    explicit TopicLoader(MainForm &form) : m(form) {}

    // False when the topic file could not be read: the learner has been
    // told, TopicCode is empty and the window is left as it was.
    bool LoadTopic();

    // Shows the load failure; a test can take the place of the message box.
    std::function<void(const QString &)> showMessage;

    static inline const QString LoadError = QStringLiteral("There was an error loading the file!");

private:
    void message(const QString &text);
    MainForm &m;
};

} // namespace zarandel
