// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One copy of the program per user and desktop. A child who double-clicks
// the icon again while the program is open (hidden behind another window,
// or slow to show) gets the open one in front, not a second copy that
// writes the same settings, voices and progress at the same time.
//
// The first copy holds a lock file in the user's runtime folder and listens
// on a local socket beside it; a later start finds the lock held, asks the
// holder over the socket to come to the front, and ends. A copy that was
// killed leaves its lock behind: the lock names its process, and a lock
// whose process is gone is taken over.
//
// Both are named after the user and the user's data folder, so a program
// run with data folders of its own (a test, a second home folder) is a
// copy of its own.
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QWidget;

namespace zarandel {

class OneCopy : public QObject
{
    Q_OBJECT
public:
    // dataFolder: what makes two starts the same user's program;
    // runtimeFolder: where the lock and the socket are kept.
    OneCopy(const QString &dataFolder, const QString &runtimeFolder, QObject *parent = nullptr);
    ~OneCopy() override;

    enum class Start {
        First,      // this copy runs: it holds the lock and listens
        HandedOver, // another copy runs and was asked to come to the front
        NoAnswer,   // another copy holds the lock but did not answer in time
    };
    // Takes the lock, or asks its holder to come forward, waiting for an
    // answer at most answerMs (a copy just starting may not listen yet).
    Start start(int answerMs = 5000);

    // "zarandel-<user id>-<hash of the data folder>".
    const QString &name() const { return m_name; }
    QString lockPath() const;
    QString socketPath() const;

    // Shows the window a teacher expects to see: the open modal dialog
    // when there is one (the program waits for its answer), otherwise the
    // given window; restored from the task bar, raised and made active.
    static void bringToFront(QWidget *window);

signals:
    // A later start asked this copy to come to the front.
    void comeForward();

private:
    bool askHolder(int answerMs);
    void listen();

    QString m_folder;
    QString m_name;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace zarandel
