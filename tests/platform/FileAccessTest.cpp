#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    const std::string msg = FileErrorMessage("/x/none.mid", FileCause::FileNotFound);
    EXPECT_NE(msg.find("/x/none.mid"), std::string::npos);
    EXPECT_NE(FileErrorMessage("", FileCause::DiskFull).find("unnamed"), std::string::npos);
}

// What cannot be read as a file is refused before anything is read, with a
// message that says what is wrong with it. A pipe would keep the read
// waiting for a writer forever; a link to nothing and links round in a loop
// are not "not found" nor a bad path to the user who sees the name listed.
TEST_F(FileAccessTest, RefusesWhatIsNoFileItCanRead)
{
    ASSERT_TRUE(WriteFileAtomically(dir / "big.mid", std::vector<uint8_t>(100)).ok());
    fs::create_directories(dir / "folder.mid");
    ASSERT_EQ(::mkfifo((dir / "pipe.mid").c_str(), 0600), 0);
    fs::create_symlink("gone.mid", dir / "dangling.mid");
    fs::create_symlink("loop-b.mid", dir / "loop-a.mid");
    fs::create_symlink("loop-a.mid", dir / "loop-b.mid");
    fs::create_symlink("big.mid", dir / "link.mid");
    struct Case {
        fs::path path;
        uint64_t limit;
        FileCause cause;
        const char* said;
    };
    const Case cases[] = {
        {dir / "big.mid", 99, FileCause::TooLarge, "is too large to be read"},
        {dir / "big.mid", 100, FileCause::None, ""},
        {dir / "folder.mid", 100, FileCause::IsDirectory, "is a folder, not a file"},
        {dir / "pipe.mid", 100, FileCause::NotRegularFile, "is not a regular file"},
        {"/dev/null", 100, FileCause::NotRegularFile, "is not a regular file"},
        {dir / "dangling.mid", 100, FileCause::BrokenLink, "is a link to a file that does not exist"},
        {dir / "loop-a.mid", 100, FileCause::LinkLoop, "is a link that leads round in a loop"},
        {dir / "link.mid", 100, FileCause::None, ""},
        {dir / "gone.mid", 100, FileCause::FileNotFound, "was not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::vector<uint8_t> out{1};
        EXPECT_EQ(ReadWholeFile(c.path, out, c.limit).cause, c.cause);
        EXPECT_EQ(out.size(), c.cause == FileCause::None ? 100u : 0u);
        if (c.cause != FileCause::None) {
            const std::string said = FileErrorMessage(c.path.string(), c.cause);
            EXPECT_NE(said.find("'" + c.path.string() + "' " + c.said), std::string::npos) << said;
        }
    }
    // A folder in the place of the written file is said as such too.
    EXPECT_EQ(WriteFileAtomically(dir / "folder.mid", std::vector<uint8_t>{1}).cause, FileCause::IsDirectory);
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

size_t FilesIn(const fs::path& dir) { return size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }

// The file-size limit of the shell (ulimit -f) ends a program that writes
// past it unless the program ignores the signal: the write must fail with
// an error instead, leaving the old file and no temporary one. Run in a
// child process, which alone gets the limit.
TEST_F(FileAccessTest, WriteBeyondTheFileSizeLimitFailsCleanly)
{
    const fs::path target = dir / "song.mid";
    const std::vector<uint8_t> old(10, 7);
    ASSERT_TRUE(WriteFileAtomically(target, old).ok());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(3);
        const FileResult r = WriteFileAtomically(target, std::vector<uint8_t>(100000, 1));
        const bool named = FileErrorMessage(target.string(), r.cause).find(target.string()) != std::string::npos;
        ::_exit(r.cause == FileCause::DiskFull && named ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the write ended the program with signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail as a full disk";
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReadWholeFile(target, back).ok());
    EXPECT_EQ(back, old);
    EXPECT_EQ(FilesIn(dir), 1u) << "a temporary file was left behind";
}

// A write killed on its way leaves its temporary file; the next write of
// the same target removes those of processes that are gone, and nothing
// else: not the temporaries of a running process, of another target, or
// names of another form.
TEST_F(FileAccessTest, AWriteRemovesTemporariesThatAKilledWriteOfItsTargetLeft)
{
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone), alive = std::to_string(::getpid());
    const std::vector<std::string> removed = {".song.mid." + dead + ".0.17.tmp", ".song.mid." + dead + ".12.0.tmp"};
    const std::vector<std::string> kept = {
        ".song.mid." + alive + ".0.17.tmp", // a write of this very process
        ".other.mid." + dead + ".0.17.tmp", // another target
        ".song.mid." + dead + ".0.tmp", // two groups of digits
        ".song.mid." + dead + ".0.1.2.tmp", // four
        ".song.mid." + dead + ".x.17.tmp",
        "song.mid." + dead + ".0.17.tmp",
        ".song.mid." + dead + ".0.17.tmp.bak",
        ".old.song.mid." + dead + ".0.17.tmp",
    };
    for (const std::vector<std::string>* names : {&removed, &kept})
        for (const std::string& name : *names)
            std::ofstream(dir / name) << "partial";
    ASSERT_TRUE(WriteFileAtomically(dir / "song.mid", std::vector<uint8_t>{1, 2}).ok());
    for (const std::string& name : removed)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_EQ(FilesIn(dir), kept.size() + 1);
}

// A replaced file keeps its permission bits (a private file stays private);
// a new file gets the usual mode under the umask.
TEST_F(FileAccessTest, ReplacedFilesKeepTheirPermissions)
{
    struct Case {
        const char* name;
        int existing; // -1: no file before
        mode_t umask;
        int expected;
    };
    const Case cases[] = {
        {"private file", 0600, 022, 0600},
        {"group-readable file", 0640, 022, 0640},
        {"executable file", 0755, 077, 0755},
        {"new file, umask 022", -1, 022, 0644},
        {"new file, umask 077", -1, 077, 0600},
        {"new file, umask 002", -1, 002, 0664},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = dir / "out.mid";
        fs::remove(target);
        if (c.existing >= 0) {
            ASSERT_TRUE(WriteFileAtomically(target, std::vector<uint8_t>{1}).ok());
            ASSERT_EQ(::chmod(target.c_str(), mode_t(c.existing)), 0);
        }
        const mode_t before = ::umask(c.umask);
        const FileResult r = WriteFileAtomically(target, std::vector<uint8_t>{2, 3});
        ::umask(before);
        ASSERT_TRUE(r.ok());
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(int(st.st_mode & 07777), c.expected);
        EXPECT_EQ(FilesIn(dir), 1u);
    }
}

} // namespace
