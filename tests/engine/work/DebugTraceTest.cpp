/*
 * Checks two trace writers by comparing the files they leave, byte for byte where the text is
 * fixed. CDebugMessage gathers lines in memory and writes the whole list on request.
 * CQuarnDebugMgr is used through static calls and appends while its one trace file is open, so its
 * state outlasts a test and the fixture closes it. The ten total-time slots are checked both
 * through the trace and without a file.
 */
#include "engine/work/DebugMessage.h"
#include "engine/work/QuarnDebugMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF visible as two bytes. A file that can't be opened reads as an empty
// string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class DebugTraceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's folder.
        m_dir = fs::temp_directory_path() / ("vx_debugtrace_" + std::to_string(getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT may leave the trace open. Closing comes before the
        // folder is removed, and closing twice only returns 0.
        CQuarnDebugMgr::Close();
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
};

TEST_F(DebugTraceTest, MessageListWritesItsLinesWithCrLf)
{
    const fs::path file = m_dir / "msg.txt";
    CDebugMessage msg;
    msg.WriteMsg(file);
    EXPECT_FALSE(fs::exists(file)); // nothing added: the file is not touched

    msg.AddMsg("plain");
    msg.AddMemMsg("stamp");
    msg.WriteMsg(file);
    // The stamp differs from run to run, so later checks build on the text read here.
    const std::string first = ReadFile(file);
    // "plain" has no line end of its own; the stamped line ends in CR LF.
    const std::regex form(R"(plainstamp : [A-Z][a-z]{2} [A-Z][a-z]{2} \d{2} \d{2}:\d{2}:\d{2} \d{4} : \d+ : \d+\r\n)");
    EXPECT_TRUE(std::regex_match(first, form)) << first;

    // A second write replaces the file with every line so far.
    msg.AddMsg("more\n");
    msg.WriteMsg(file);
    EXPECT_EQ(ReadFile(file), first + "more\r\n");

    msg.ClearMsg();
    EXPECT_EQ(msg.GetCount(), 0);
    msg.WriteMsg(file);
    EXPECT_EQ(ReadFile(file), first + "more\r\n");
}

TEST_F(DebugTraceTest, TraceWritesElapsedSecondsWhileOpen)
{
    const fs::path file = m_dir / "trace.txt";
    EXPECT_EQ(CQuarnDebugMgr::WriteString("before"), 0);
    CQuarnDebugMgr::TraceTime("before", 1, 2);

    // A nonzero total set beforehand shows that the zero read below comes from Open.
    CQuarnDebugMgr::SetTotalTime(3, 99);
    ASSERT_NE(CQuarnDebugMgr::Open(file.c_str()), 0);
    EXPECT_EQ(CQuarnDebugMgr::GetTotalTime(3), 0u); // opening clears the totals
    EXPECT_EQ(CQuarnDebugMgr::Open((m_dir / "second.txt").c_str()), 0);
    EXPECT_FALSE(fs::exists(m_dir / "second.txt"));

    // With both times given the line shows their difference: 2500 - 1000 = 1500 ms, written as
    // 1.500.
    CQuarnDebugMgr::TraceTime("copy", 1000, 2500);
    CQuarnDebugMgr::SetTime(0xFFFFFF00u);
    CQuarnDebugMgr::TraceTime("wrap", 0x100u); // the counter wrapped: 512 ms
    CQuarnDebugMgr::AddTotalTime(2, 250);
    CQuarnDebugMgr::AddTotalTime(2, 1000);
    CQuarnDebugMgr::TraceTotalTime("sum", 2);
    // Index 10 and a null label each leave no line, as the expected text below shows.
    CQuarnDebugMgr::TraceTotalTime("none", 10);
    CQuarnDebugMgr::TraceTime(nullptr, 1, 2);
    EXPECT_EQ(CQuarnDebugMgr::WriteString("raw\n"), 1);
    EXPECT_EQ(CQuarnDebugMgr::Close(), 1);
    EXPECT_EQ(CQuarnDebugMgr::Close(), 0);
    EXPECT_EQ(CQuarnDebugMgr::WriteString("after"), 0);

    EXPECT_EQ(ReadFile(file), "copy : 1.500 seconds\r\n"
                              "wrap : 0.512 seconds\r\n"
                              "sum : 1.250 seconds\r\n"
                              "raw\r\n");
}

TEST(QuarnDebugMgrTest, TotalsIgnoreIndexesOutsideTheTen)
{
    CQuarnDebugMgr::ClearTotalTimeAll();
    CQuarnDebugMgr::SetTotalTime(10, 5);
    CQuarnDebugMgr::AddTotalTime(-1, 5);
    EXPECT_EQ(CQuarnDebugMgr::GetTotalTime(10), 0u);
    CQuarnDebugMgr::SetTotalTime(9, 5);
    CQuarnDebugMgr::AddTotalTime(9, 5);
    EXPECT_EQ(CQuarnDebugMgr::GetTotalTime(9), 10u);
    CQuarnDebugMgr::ClearTotalTime(9);
    EXPECT_EQ(CQuarnDebugMgr::GetTotalTime(9), 0u);
}

} // namespace
