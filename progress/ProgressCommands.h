// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The children's progress as the program offers it: the database opened
// at start, the recorder the activities report to, the child playing (asked
// after each topic is chosen while the list of children is not empty, and
// shown in the menu bar's corner), and the teacher's entries of the Options
// menu: "Children...", "Progress..." and "Ask missed words first".
#include "core/ExtraOptions.h"
#include "mainwindow/WindowParts.h"
#include "progress/ClassLink.h"
#include "progress/ProgressDatabase.h"
#include "progress/ProgressPage.h"
#include "progress/ProgressRecorder.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QLabel;

namespace zarandel {
class WhoIsPlaying;
}

namespace zarandel {

// What the children's progress uses of the main window: the topic and the
// pictures folder, the commands that pause the game under its dialogs, the
// events it answers, the window its dialogs open over, and the activities
// (which of them ask for words or sentences).
struct ProgressParts
{
    const SharedState &state;
    WindowCommands &commands;
    WindowEvents &events;
    QWidget &widget;
    const std::vector<ActivityEntry> &activities;
    ProgressParts(const WindowParts &w)
        : state(w.state), commands(w.commands), events(w.events), widget(w.widget), activities(w.activities)
    {
    }
};

class ProgressCommands : public QObject
{
    Q_OBJECT
public:
    // `options`, read already, is the options file beside the settings, which
    // others keep options in too: "Ask missed words first" is read there, and
    // followed when its check entry is switched.
    ProgressCommands(ProgressParts window, const QString &databasePath, ExtraOptions &options);
    ~ProgressCommands() override;

    // Where each game is first kept: the progress file, or with a class
    // database, this computer's outbox of games not yet sent.
    ProgressDatabase &database() { return m_db; }
    // Where the teacher's children and figures are read: the class database
    // when there is one, else the progress file.
    ProgressDatabase &classDatabase() { return m_server ? *m_server : m_db; }
    // The way to the class database; none without one.
    ClassLink *classLink() const { return m_link.get(); }
    // Opens the file, making it when there is none yet; false when it cannot be had.
    bool ensureOpen();
    ProgressRecorder &recorder() { return m_recorder; }
    ExtraOptions &options() { return m_options; }
    // Where the pages are written.
    QString pagesFolder() const { return m_pagesFolder; }

    // Opens a page the program wrote; false when nothing could open it (no
    // web browser). Tests replace it.
    std::function<bool(const QUrl &)> openPage;
    // How the pages name a topic by its code.
    TopicTitle topicTitle;
    // Asks who is playing; none when nobody is chosen. Tests script it.
    std::function<std::optional<Child>(const std::vector<Child> &)> askWho;

    // The topic was chosen: with children in the list, who is playing?
    void askWhoIsPlaying();
    void setChild(std::optional<Child> child);
    void setAskMissedFirst(bool on);

    // Writes the page of one child or of the class and opens it; its path,
    // or empty when it could not be written. `opened` says whether anything
    // opened it.
    QString writeChildPage(const Child &child, bool *opened = nullptr);
    QString writeClassPage(bool *opened = nullptr);
    // The figures of every child as CSV; false (and why) when not written.
    bool exportCsv(const QString &path, QString *failure = nullptr);
    // Removes the child and every row of theirs, the child's page, and the
    // child from the class page when one was written; false (and why) when
    // any of it could not be done.
    bool forgetChild(qint64 id, QString *failure = nullptr);
    std::vector<ChildProgress> classProgress();

    void openChildren();
    void openProgress();
    // "Class database...": the address kept in the options, used from the next start.
    void openClassDatabase();

    // What the Progress window says above the list: games not yet kept and
    // why, a file that could not be used, files set aside that the teacher
    // has not seen there yet. Empty when all is well.
    QString notice() const;
    // The files set aside said so far count as seen: the notice leaves them out.
    void markSetAsideSeen();

private:
    ChildProgress progressOf(const Child &child);
    void startClassLink();
    QString writePage(const QString &fileName, const QString &html, bool *opened);
    // Writes a page without opening it; its path, or empty.
    QString storePage(const QString &fileName, const QString &html);
    void tellPageWritten(QWidget *over, const QString &path, bool opened);
    void showChildInCorner();
    QStringList unseenSetAside() const;

    ProgressParts m_window;
    ClassAddress m_address;
    QString m_classProblem;  // why the class database named in the options is not used
    ProgressDatabase m_db;
    std::unique_ptr<ProgressDatabase> m_server;
    std::unique_ptr<ClassLink> m_link;
    ProgressRecorder m_recorder;
    ExtraOptions &m_options;
    QString m_pagesFolder;
    QLabel *m_corner = nullptr;
    QPointer<WhoIsPlaying> m_asking;  // "Who is playing?" while it is open
    QString m_pageFailure;
};

} // namespace zarandel
