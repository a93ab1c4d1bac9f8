/*
 * A lock file decides which start is the first, and a local socket carries the command lines of
 * later ones to it. Start takes the lock before it touches the socket; where it fails, HandOver
 * can send the command line instead. On the receiving side OnConnection ties each socket to
 * OnReadable, which waits for a whole message and then either queues HandedOver or turns to
 * Ignore. The socket's own properties "started" and "done" keep the state of each connection.
 */
#include "app/gui/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaObject>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>

namespace {
constexpr int LengthBytes = 4;

// The count goes low byte first on any machine: 300 bytes of text are headed by 2C 01 00 00.
QByteArray Message(const QString& commandLine)
{
    const QByteArray text = commandLine.toUtf8();
    QByteArray message(LengthBytes, '\0');
    const auto length = static_cast<quint32>(text.size());
    for (int i = 0; i < LengthBytes; ++i)
        message[i] = static_cast<char>(length >> (8 * i) & 0xFF);
    return message + text;
}
} // namespace

// m_name must stay declared ahead of m_lock, whose path is made from it.
CSingleInstance::CSingleInstance(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)), m_lock(LockFilePath(m_name))
{
    // A lock left by a program that died is taken over at once.
    m_lock.setStaleLockTime(0);
}

// The body runs before the members are destroyed, so listening ends while the lock is still held.
CSingleInstance::~CSingleInstance()
{
    if (m_server)
        m_server->close();
}

QString CSingleInstance::LockFilePath(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(name + QStringLiteral(".lock"));
}

bool CSingleInstance::Start()
{
    if (!m_lock.tryLock(0))
        return false;
    // Reached only with the lock held. Without it, removing the socket name below could cut off a
    // running instance.
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a program that died would keep us from listening.
    QLocalServer::removeServer(m_name);
    // A failure to listen is noted but does not change the result: this is still the first
    // instance, though later starts cannot reach it.
    if (!m_server->listen(m_name))
        m_problems << QStringLiteral("Cannot listen for later starts: %1").arg(m_server->errorString());
    connect(m_server.get(), &QLocalServer::newConnection, this, &CSingleInstance::OnConnection);
    return true;
}

bool CSingleInstance::IsListening() const { return m_server && m_server->isListening(); }

void CSingleInstance::OnConnection()
{
    // One signal may stand for several waiting connections.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadable(socket); });
        // The last bytes may still be unread when the sender disconnects, so they are tried first.
        // A connection that closes without sending a byte is not reported.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            OnReadable(socket);
            // What has not made a whole message by now never will.
            if (socket->property("started").toBool())
                Ignore(socket, QStringLiteral("the message was cut short"));
            socket->deleteLater();
        });
    }
}

void CSingleInstance::Ignore(QLocalSocket* socket, const QString& why)
{
    if (socket->property("done").toBool())
        return;
    // Set before disconnecting, which may run the disconnected handler at once; that handler then
    // reports nothing more.
    socket->setProperty("done", true);
    const QString line = QStringLiteral("A command line handed over by a later start was ignored: %1.").arg(why);
    qWarning("%s", qPrintable(line));
    m_problems << line;
    socket->disconnectFromServer();
}

void CSingleInstance::OnReadable(QLocalSocket* socket)
{
    if (socket->property("done").toBool()) {
        socket->readAll();
        return;
    }
    if (socket->bytesAvailable() > 0)
        socket->setProperty("started", true);
    if (socket->bytesAvailable() < LengthBytes)
        return;
    // Peeked, not read, so that a message in pieces is judged from its head each time: with a
    // count of 300, nothing is taken until 304 bytes are there.
    QByteArray head = socket->peek(LengthBytes);
    quint32 length = 0;
    for (int i = 0; i < LengthBytes; ++i)
        length |= static_cast<quint32>(static_cast<uchar>(head[i])) << (8 * i);
    // Judged by the count alone, without waiting for the bytes.
    if (length > MaxMessageBytes) {
        Ignore(socket, QStringLiteral("%1 bytes are too long for a path").arg(length));
        return;
    }
    if (socket->bytesAvailable() < LengthBytes + static_cast<qint64>(length))
        return;
    socket->read(LengthBytes);
    const QByteArray bytes = socket->read(length);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work in this conversion to QString, so hasError means something only
    // afterwards.
    const QString commandLine = decoder(bytes);
    if (decoder.hasError()) {
        Ignore(socket, QStringLiteral("it is not UTF-8 text"));
        return;
    }
    socket->setProperty("done", true);
    // The queued call holds a copy of the text and not the socket, which may be deleted by then.
    QMetaObject::invokeMethod(
        this, [this, commandLine] { emit HandedOver(commandLine); }, Qt::QueuedConnection);
}

bool CSingleInstance::HandOver(const QString& name, const QString& commandLine, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QLocalSocket socket;
    // The first instance may hold its lock and not listen yet.
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(200))
            break;
        // Checked after each try, so even a timeout of 0 gets one try, and the last try may run
        // past the limit.
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    socket.write(Message(commandLine));
    // No event loop is needed here: the waits push the bytes out. The wait is at least 1 ms
    // because -1 would mean no limit, as after 3001 of 3000 ms.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(std::max(1, timeoutMs - static_cast<int>(timer.elapsed()))))
            return false;
    socket.disconnectFromServer();
    // Waiting on a socket already closed would only give a warning. The bytes are written by now,
    // so the outcome does not change the result.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return true;
}
