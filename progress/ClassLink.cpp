// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ClassLink.h"

#include "core/Logging.h"

#include <QMetaObject>
#include <algorithm>
#include <climits>

namespace zarandel {

ClassSender::ClassSender(QString outboxPath, ClassAddress server)
    : m_outboxPath(std::move(outboxPath)), m_address(std::move(server))
{
}

ClassSender::~ClassSender() = default;

// The local outbox is created once and opened on demand, and a failed open is tried again at the
// next call; the reason given prefers failure(), falling back to message().
bool ClassSender::openOutbox(QString *why)
{
    if (!m_outbox) {
        m_outbox = std::make_unique<ProgressDatabase>(m_outboxPath);
        m_outbox->setChildrenCopied();
    }
    if (m_outbox->isOpen() || m_outbox->open())
        return true;
    *why = m_outbox->failure().isEmpty() ? m_outbox->message() : m_outbox->failure();
    return false;
}

bool ClassSender::connectServer()
{
    // Created once; a closed connection is reopened at each call, so every round tries the server
    // again.
    if (!m_server)
        m_server = std::make_unique<ProgressDatabase>(m_address);
    return m_server->isOpen() || m_server->open();
}

ClassSender::Round ClassSender::send(qint64 watchedChild, const QString &watchedTopic)
{
    Round round;
    if (!openOutbox(&round.why)) {
        // -1 marks an unreadable outbox; ClassLink then keeps its last count and reason.
        round.waiting = -1;
        return round;
    }
    std::vector<GameRecords> games = m_outbox->games(INT_MAX);
    // Games already sent during this sender's life are skipped, since the outbox still lists them;
    // m_sent lives only in memory.
    std::erase_if(games, [this](const GameRecords &g) { return m_sent.contains(g.uid); });
    round.waiting = qint64(games.size());
    // The server is contacted only when something waits.
    if (!games.empty() && !connectServer()) {
        round.why = m_server->failure();
        return round;
    }
    for (const GameRecords &game : games) {
        if (!m_server->writeGame(game)) {
            // Any other failure stops the round, so that game and those after it stay waiting:
            // with 3 waiting and the second unreachable, 1 is sent and 2 wait.
            if (m_server->trouble() != ProgressDatabase::Trouble::Refused) {
                round.why = m_server->failure();
                break;
            }
            // The child was forgotten meanwhile: tried again, it would be refused for ever.
            qCWarning(lcProgress).noquote() << "progress: a game the class database refuses was dropped";
        }
        m_sent.insert(game.uid);
        round.sent << game.uid;
        --round.waiting;
    }
    // History is read only after this round sent something, for a watched child, on a connection
    // still open.
    if (!round.sent.isEmpty() && watchedChild > 0 && m_server->isOpen()) {
        round.readHistory = readHistory(watchedChild, watchedTopic, &round.history);
        round.child = watchedChild;
        round.topic = watchedTopic;
    }
    return round;
}

bool ClassSender::readChildren(std::vector<Child> *children, QString *why)
{
    if (!connectServer()) {
        *why = m_server->failure();
        return false;
    }
    *children = m_server->children();
    // An empty list is not a failure; only trouble with the connection closed is.
    if (m_server->trouble() != ProgressDatabase::Trouble::None && !m_server->isOpen()) {
        *why = m_server->failure();
        return false;
    }
    return true;
}

bool ClassSender::readHistory(qint64 child, const QString &topic, std::vector<StoredPlay> *plays)
{
    if (!connectServer())
        return false;
    *plays = m_server->plays(child, topic);
    return m_server->isOpen();
}

ClassLink::ClassLink(QString outboxPath, ClassAddress server, QObject *parent)
    : QObject(parent), m_sender(new ClassSender(std::move(outboxPath), std::move(server)))
{
    m_thread.setObjectName(QStringLiteral("class database"));
    // All sender work runs on this thread from now on; when the thread ends, deleteLater deletes
    // the sender there.
    m_sender->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_sender, &QObject::deleteLater);
    m_thread.start();
}

ClassLink::~ClassLink()
{
    // The program ends: the games kept last are sent if the server takes
    // them at once (one try, within the address's connection timeout);
    // reading for the window is skipped, and what is not sent goes at the
    // next start.
    m_closing = true;
    // m_closing is set first so this send skips history and later reads answer at once; the quit
    // is queued behind the send, so the send runs before the thread stops, and wait blocks until
    // it has.
    send();
    QMetaObject::invokeMethod(m_sender, [this] { m_thread.quit(); }, Qt::QueuedConnection);
    m_thread.wait();
}

void ClassLink::post(std::function<void()> work)
{
    // m_inFlight counts work posted but not yet answered; every posted task calls answer exactly
    // once, even when it does nothing, to bring the count back down.
    ++m_inFlight;
    QMetaObject::invokeMethod(m_sender, std::move(work), Qt::QueuedConnection);
}

void ClassLink::answer(std::function<void()> done)
{
    QMetaObject::invokeMethod(
        this,
        [this, done = std::move(done)] {
            done();
            --m_inFlight;
        },
        Qt::QueuedConnection);
}

void ClassLink::send()
{
    // At most one send waits in the queue: further calls do nothing until the queued one starts
    // and clears the flag, so a call made during a running send queues one more.
    if (m_sendQueued.exchange(true))
        return;
    ClassSender *sender = m_sender;
    post([this, sender, child = m_watchedChild, topic = m_watchedTopic] {
        m_sendQueued = false;
        // Child and topic are those watched when send was called; 0 skips the history read while
        // closing.
        ClassSender::Round round = sender->send(m_closing ? 0 : child, topic);
        answer([this, round = std::move(round)] {
            if (round.readHistory && historyRead)
                historyRead(round.child, round.topic, round.history);
            if (!round.sent.isEmpty() && gamesSent)
                gamesSent(round.sent);
            // A count of -1 is ignored, and waitingChanged fires only when the count or reason
            // differs; the reason is cleared once nothing waits.
            if (round.waiting >= 0 && (round.waiting != m_waiting || round.why != m_why)) {
                m_waiting = round.waiting;
                m_why = round.waiting > 0 ? round.why : QString();
                emit waitingChanged();
            }
        });
    });
}

void ClassLink::readChildren()
{
    if (m_childrenQueued.exchange(true))
        return;
    ClassSender *sender = m_sender;
    post([this, sender] {
        m_childrenQueued = false;
        if (m_closing) {
            answer([] {});
            return;
        }
        std::vector<Child> children;
        QString why;
        const bool read = sender->readChildren(&children, &why);
        answer([this, read, children = std::move(children)] {
            if (read && childrenRead)
                childrenRead(children);
        });
    });
}

void ClassLink::watch(qint64 child, const QString &topic)
{
    m_watchedChild = child;
    m_watchedTopic = topic;
    // A child id of 0 or less only stops watching: later sends read no history, and nothing is
    // posted.
    if (child <= 0)
        return;
    ClassSender *sender = m_sender;
    // Unlike send and readChildren, each watch posts its own read.
    post([this, sender, child, topic] {
        if (m_closing) {
            answer([] {});
            return;
        }
        std::vector<StoredPlay> plays;
        const bool read = sender->readHistory(child, topic, &plays);
        answer([this, read, child, topic, plays = std::move(plays)] {
            if (read && historyRead)
                historyRead(child, topic, plays);
        });
    });
}

} // namespace zarandel
