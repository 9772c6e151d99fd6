// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The way from this computer to the class's server. Every game is first
// kept in a local file (the outbox); a thread of its own, with its own
// connections, sends the games there to the server, oldest first, each in
// one transaction with its own id (a game sent twice is kept once), and
// reads the children and a child's plays back. Nothing here waits on the
// window's thread: a server that is away or slow only makes games wait in
// the outbox, and the next request (a game's end, a topic, the start) tries
// again. The outbox holds the server's children too, as a copy, so that
// "Who is playing?" is answered at once, even while the server is away.
#include "progress/ClassAddress.h"
#include "progress/ProgressDatabase.h"

#include <QObject>
#include <QSet>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

namespace zarandel {

// Lives in the link's thread; every member runs there.
class ClassSender : public QObject
{
    Q_OBJECT
public:
    // What a round of sending did, for the window's thread.
    struct Round
    {
        QStringList sent;   // ids of the games the server now has
        qint64 waiting = 0; // games still to send
        QString why;        // why they wait; empty when none does
        bool readHistory = false;
        qint64 child = 0;
        QString topic;
        std::vector<StoredPlay> history;
    };

    ClassSender(QString outboxPath, ClassAddress server);
    ~ClassSender() override;

    Round send(qint64 watchedChild, const QString &watchedTopic);
    // The server's children; false (and why) when they could not be read.
    bool readChildren(std::vector<Child> *children, QString *why);
    bool readHistory(qint64 child, const QString &topic, std::vector<StoredPlay> *plays);

private:
    bool openOutbox(QString *why);
    bool connectServer();

    QString m_outboxPath;
    ClassAddress m_address;
    std::unique_ptr<ProgressDatabase> m_outbox;
    std::unique_ptr<ProgressDatabase> m_server;
    QSet<QString> m_sent;  // sent, and not yet taken out of the outbox
};

class ClassLink : public QObject
{
    Q_OBJECT
public:
    ClassLink(QString outboxPath, ClassAddress server, QObject *parent = nullptr);
    ~ClassLink() override;

    // Sends the games of the outbox; a request made while one waits is the same request.
    void send();
    void readChildren();
    // The child whose plays are read back after each round that sent games,
    // and read now; none (0) stops it.
    void watch(qint64 child, const QString &topic);

    // Games waiting to be sent, and why, as the last round found.
    qint64 waiting() const { return m_waiting; }
    QString why() const { return m_why; }
    // No request is under way or waiting: what was asked has been answered.
    bool idle() const { return m_inFlight.load() == 0; }

    // Called on the window's thread with what the thread found.
    std::function<void(const QStringList &sent)> gamesSent;
    std::function<void(const std::vector<Child> &)> childrenRead;
    std::function<void(qint64 child, const QString &topic, const std::vector<StoredPlay> &)> historyRead;

signals:
    // The count of waiting games, or why they wait, changed.
    void waitingChanged();

private:
    void post(std::function<void()> work);
    void answer(std::function<void()> done);

    QThread m_thread;
    ClassSender *m_sender;
    std::atomic<int> m_inFlight{0};
    std::atomic<bool> m_sendQueued{false};
    std::atomic<bool> m_childrenQueued{false};
    std::atomic<bool> m_closing{false};  // only the last send still goes to the server
    qint64 m_watchedChild = 0;
    QString m_watchedTopic;
    qint64 m_waiting = 0;
    QString m_why;
};

} // namespace zarandel
