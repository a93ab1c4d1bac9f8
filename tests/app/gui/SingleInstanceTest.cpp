// One running instance: a later start hands its command line over and ends.

#include "GuiTestSupport.h"

#include "app/gui/SingleInstance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace guitest;

namespace {

// Checks handing over a command line between instances that share a name, with the receiving
// instance living in the test process. SetUp points the runtime and temp folders at a fresh
// directory before a test body creates an instance, and TearDown puts the old values back.
// Messages reach the receiver through HandOver, through a raw socket, or from the real program run
// as a child. Tests attach a spy before sending, then wait on its count or on the problem list
// before reading results.
class SingleInstanceTest : public ::testing::Test {
protected:
    // Lock file and socket in folders of the test's own.
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_oldTemp = qgetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        qputenv("TMPDIR", runtime.path().toUtf8());
    }
    void TearDown() override
    {
        Restore("XDG_RUNTIME_DIR", m_oldRuntime);
        Restore("TMPDIR", m_oldTemp);
    }
    static void Restore(const char* name, const QByteArray& value)
    {
        // qgetenv gives an empty array for an unset variable, so empty means unset here; a
        // variable that was set but empty also ends up unset.
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QString Name() const { return QStringLiteral("vx-instance-test"); }

    // Sends raw bytes as a later start would.
    void SendRaw(const QByteArray& bytes)
    {
        QLocalSocket socket;
        socket.connectToServer(Name());
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(bytes);
        // Pushes the bytes out before the local socket is destroyed at the end of the function.
        // With empty input there is nothing to write, and the ignored result doesn't matter.
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
    }

    QTemporaryDir runtime;

private:
    QByteArray m_oldRuntime, m_oldTemp;
};

TEST_F(SingleInstanceTest, ALaterStartHandsItsCommandLineOverWhole)
{
    CSingleInstance first(Name());
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(first.IsListening());
    CSingleInstance second(Name());
    EXPECT_FALSE(second.Start());

    QSignalSpy handed(&first, &CSingleInstance::HandedOver);
    // Longer than 260 characters, with letters beyond ASCII.
    const QString path = QStringLiteral("/songs/") + QString(300, QLatin1Char('a')) + QStringLiteral("/Übung.mid");
    ASSERT_TRUE(CSingleInstance::HandOver(Name(), path, 2000));
    // An empty command line still counts as a message: it must raise its own signal, carrying an
    // empty string.
    ASSERT_TRUE(CSingleInstance::HandOver(Name(), QString(), 2000));
    ASSERT_TRUE(WaitFor("both command lines to arrive", [&] { return handed.count() == 2; }));
    EXPECT_EQ(handed[0][0].toString(), path);
    EXPECT_EQ(handed[1][0].toString(), QString());
    EXPECT_TRUE(first.Problems().isEmpty());
}

TEST_F(SingleInstanceTest, MalformedMessagesAreIgnoredAndLogged)
{
    CSingleInstance first(Name());
    ASSERT_TRUE(first.Start());
    QSignalSpy handed(&first, &CSingleInstance::HandedOver);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* logged;
    };
    // The first four bytes are the payload length, lowest byte first: 00 20 00 00 is 8192, and 10
    // 00 00 00 promises 16 bytes where 3 follow. C3 opens a two-byte UTF-8 sequence that 28 can't
    // continue. Explicit sizes keep the zero bytes from ending the literals early.
    const Case cases[] = {
        {"too long for a path", QByteArray("\x00\x20\x00\x00", 4) + QByteArray(8192, 'a'), "too long"},
        {"cut short", QByteArray("\x10\x00\x00\x00", 4) + QByteArray("abc"), "cut short"},
        {"not UTF-8", QByteArray("\x02\x00\x00\x00\xC3\x28", 6), "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = first.Problems().size();
        SendRaw(c.bytes);
        ASSERT_TRUE(WaitFor("the message to be logged", [&] { return first.Problems().size() == before + 1; }));
        EXPECT_TRUE(first.Problems().back().contains(c.logged)) << first.Problems().back().toStdString();
    }
    Pump();
    EXPECT_EQ(handed.count(), 0);
    // A connection that sends nothing is no message at all.
    SendRaw(QByteArray());
    Pump();
    EXPECT_EQ(first.Problems().size(), 3);
}

TEST_F(SingleInstanceTest, TheProgramStartedAgainHandsItsFileToTheRunningOneAndEnds)
{
    // Uses the default name because the child is started without one and must find this instance.
    CSingleInstance running(CSingleInstance::DefaultName);
    ASSERT_TRUE(running.Start());
    QSignalSpy handed(&running, &CSingleInstance::HandedOver);
    const QString song = QStringLiteral("/songs/my song.mid");
    for (const QStringList& arguments : {QStringList{song}, QStringList{}}) {
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QStringLiteral(VOLANTRIX_GUI_PROGRAM), arguments);
        ASSERT_TRUE(second.waitForStarted(5000));
        // The second start waits for nothing the running one does.
        ASSERT_TRUE(
            WaitFor("the second start to end", [&] { return second.state() == QProcess::NotRunning; }, 10000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
    }
    ASSERT_TRUE(WaitFor("both files to be handed over", [&] { return handed.count() == 2; }));
    EXPECT_EQ(handed[0][0].toString(), song);
    EXPECT_EQ(handed[1][0].toString(), QString());
}

} // namespace
