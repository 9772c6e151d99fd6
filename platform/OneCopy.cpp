// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OneCopy.h"

#include "platform/LockFiles.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <unistd.h>

namespace zarandel {

namespace {

// What a later start says, and what the running copy answers once it has
// been told.
constexpr char ComeForward[] = "come forward\n";
constexpr char Coming[] = "coming\n";

QString nameFor(const QString &dataFolder)
{
    const QString folder = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    return QStringLiteral("zarandel-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

} // namespace

OneCopy::OneCopy(const QString &dataFolder, const QString &runtimeFolder, QObject *parent)
    : QObject(parent), m_folder(runtimeFolder.isEmpty() ? QDir::tempPath() : runtimeFolder),
      m_name(nameFor(dataFolder)), m_lock(lockPath())
{
    // Only a process that is gone gives its lock up, however long the
    // program has been open.
    m_lock.setStaleLockTime(0);
}

OneCopy::~OneCopy() = default;

QString OneCopy::lockPath() const
{
    return m_folder + QLatin1Char('/') + m_name + QStringLiteral(".lock");
}

QString OneCopy::socketPath() const
{
    return m_folder + QLatin1Char('/') + m_name + QStringLiteral(".socket");
}

OneCopy::Start OneCopy::start(int answerMs)
{
    QDir().mkpath(m_folder);
    const QDeadlineTimer deadline(answerMs);
    for (;;) {
        // Taken when free or when its holder is gone (killed, crashed).
        if (takeLock(m_lock, 0)) {
            listen();
            return Start::First;
        }
        // A lock that cannot be made at all (a folder that cannot be
        // written) says nothing of another copy: the child still plays.
        if (m_lock.error() != QLockFile::LockFailedError)
            return Start::First;
        if (askHolder(int(deadline.remainingTime())))
            return Start::HandedOver;
        if (deadline.hasExpired())
            return Start::NoAnswer;
        // The holder is starting and not listening yet, or has just ended
        // and its lock is about to be free.
        QThread::msleep(50);
    }
}

bool OneCopy::askHolder(int answerMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(std::max(1, answerMs)))
        return false;
    socket.write(ComeForward);
    const QDeadlineTimer deadline(std::max(1, answerMs));
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    return socket.readLine() == Coming;
}

void OneCopy::listen()
{
    // Whatever socket is there was left by a copy whose lock we now hold:
    // that copy is gone.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    if (!m_server->listen(socketPath())) {
        // Later starts then find no one to hand over to, and say so.
        qWarning("Zarandel: %s cannot listen for later starts: %s", qUtf8Printable(socketPath()),
                 qUtf8Printable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            const auto read = [this, socket] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > qint64(sizeof ComeForward))
                        socket->abort(); // no start of ours talks like that
                    return;
                }
                const bool asked = socket->readLine() == ComeForward;
                if (asked) {
                    socket->write(Coming);
                    socket->flush();
                }
                socket->disconnectFromServer();
                if (asked)
                    emit comeForward();
            };
            connect(socket, &QLocalSocket::readyRead, socket, read);
            read(); // what came with the connection
        }
    });
}

void OneCopy::bringToFront(QWidget *window)
{
    // Minimised, a window is given back as it was (maximised, full screen).
    const auto restore = [](QWidget *w) {
        if (w->windowState() & Qt::WindowMinimized)
            w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    };
    if (window)
        restore(window);
    if (QWidget *modal = QApplication::activeModalWidget())
        window = modal;
    if (!window || !window->isVisible())
        return;
    restore(window);
    window->raise();
    window->activateWindow();
}

} // namespace zarandel
