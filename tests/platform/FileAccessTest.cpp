#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class FileAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vx_file_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FileAccessTest, WritesAtomicallyAndReadsBack)
{
    const std::vector<uint8_t> bytes = {1, 2, 3, 0, 255};
    ASSERT_TRUE(WriteFileAtomically(dir / "a.bin", bytes).ok());
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReadWholeFile(dir / "a.bin", back).ok());
    EXPECT_EQ(back, bytes);
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(FileAccessTest, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    const std::vector<uint8_t> old = {9, 9};
    ASSERT_TRUE(WriteFileAtomically(dir / "keep.bin", old).ok());
    // A target that is a folder cannot be replaced.
    fs::create_directories(dir / "sub");
    EXPECT_FALSE(WriteFileAtomically(dir / "sub", old).ok());
    EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "x.bin", old).ok());
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReadWholeFile(dir / "keep.bin", back).ok());
    EXPECT_EQ(back, old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(FileAccessTest, ReportsCausesThatNameTheFile)
{
    std::vector<uint8_t> out;
    EXPECT_EQ(ReadWholeFile(dir / "none.mid", out).cause, FileCause::FileNotFound);
    EXPECT_EQ(ReadWholeFile(dir, out).cause, FileCause::AccessDenied);
    const std::string msg = FileErrorMessage("/x/none.mid", FileCause::FileNotFound);
    EXPECT_NE(msg.find("/x/none.mid"), std::string::npos);
    EXPECT_NE(FileErrorMessage("", FileCause::DiskFull).find("unnamed"), std::string::npos);
}

TEST_F(FileAccessTest, RefusesFilesAboveTheLimit)
{
    ASSERT_TRUE(WriteFileAtomically(dir / "big", std::vector<uint8_t>(100)).ok());
    std::vector<uint8_t> out;
    EXPECT_EQ(ReadWholeFile(dir / "big", out, 99).cause, FileCause::InvalidFile);
}

TEST_F(FileAccessTest, TextFilesEndLinesWithCrLf)
{
    ASSERT_TRUE(WriteTextFileCrLf(dir / "Error.log", "a\nb\r\nc\n").ok());
    std::vector<uint8_t> out;
    ASSERT_TRUE(ReadWholeFile(dir / "Error.log", out).ok());
    EXPECT_EQ(std::string(out.begin(), out.end()), "a\r\nb\r\nc\r\n");
}

TEST_F(FileAccessTest, ResolvesNamesIgnoringCaseButNeverLeavesTheFolder)
{
    fs::create_directories(dir / "Lib");
    std::ofstream(dir / "Lib" / "GlisDn.mid") << "x";
    std::ofstream(dir / "secret.txt") << "x";
    auto found = ResolveInFolder(dir / "Lib", "glisdn.MID");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->filename(), "GlisDn.mid");
    for (const char* bad : {"../secret.txt", "..", ".", "/etc/passwd", "..\\secret.txt", "sub/x.mid", ""})
        EXPECT_FALSE(ResolveInFolder(dir / "Lib", bad)) << bad;
    EXPECT_FALSE(ResolveInFolder(dir / "Lib", "missing.mid"));
}

} // namespace
