#pragma once
// Keeps the program to one running instance. The first start holds a lock
// file in the user's runtime folder and listens on a local socket; a later
// start finds the lock taken, connects, sends its command line as one
// message (a 32-bit little-endian byte count, then the UTF-8 bytes, of any
// length) and ends. The first instance reports each well-formed message
// after the sender's connection is done with, so the sender never waits for
// what the message starts; a message that is cut short, too long for a path
// or not UTF-8 is ignored and logged.

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

class CSingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr const char* DefaultName = "ORVELT-Volantr1_3Instance";
    // The longest command line taken: a path of the longest length the
    // system allows, quoted.
    static constexpr qint64 MaxMessageBytes = 4096 + 2;

    explicit CSingleInstance(QString name = DefaultName, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // True when this is the first instance, which now listens for others.
    bool Start();
    bool IsListening() const;
    // Hands a command line to the running instance; false when none answered.
    static bool HandOver(const QString& name, const QString& commandLine, int timeoutMs = 3000);
    // The lock file of an instance name.
    static QString LockFilePath(const QString& name);

    const QStringList& Problems() const { return m_problems; }

signals:
    // A command line handed over by a later start ("" only asks to be shown).
    void HandedOver(const QString& commandLine);

private:
    void OnConnection();
    void OnReadable(QLocalSocket* socket);
    void Ignore(QLocalSocket* socket, const QString& why);

    QString m_name;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QStringList m_problems;
};
