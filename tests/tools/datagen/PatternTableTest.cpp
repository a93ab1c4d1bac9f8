// The pattern table of the data folder, read back by the processor's loader.

#include "app/core/PatternTable.h"
#include "platform/FileAccess.h"
#include "tools/datagen/PatternTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(PatternTableFileTest, IsACountOfZeroThatLoadsToAnEmptyTable)
{
    EXPECT_EQ(MakePatternTable(), (std::vector<uint8_t>{0, 0, 0, 0}));

    const fs::path folder = fs::temp_directory_path() / ("vx_pattern_table_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id could hold old files. Removing it also
    // means that WritePatternTable has to make the folder itself.
    fs::remove_all(folder);
    ASSERT_TRUE(WritePatternTable(folder).ok);
    const PatternTableLoad load = LoadPatternTableFile(folder);
    EXPECT_EQ(load.error, "");
    ASSERT_NE(load.table, nullptr);
    EXPECT_TRUE(load.table->Records().empty());

    std::vector<uint8_t> first, second;
    ASSERT_TRUE(ReadWholeFile(folder / "Ptn.rtb", first).ok());
    // This second write finds Ptn.rtb already in place, so equal bytes show that it replaces the
    // old content rather than adding to it.
    ASSERT_TRUE(WritePatternTable(folder).ok);
    ASSERT_TRUE(ReadWholeFile(folder / "Ptn.rtb", second).ok());
    EXPECT_EQ(second, first);
    fs::remove_all(folder);
}

TEST(PatternTableFileTest, ReportsTheFileItCannotWrite)
{
    const fs::path folder = fs::temp_directory_path() / ("vx_pattern_taken_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // A directory that holds the name Ptn.rtb makes the write fail, even for a user whom
    // permission bits would not stop.
    fs::create_directories(folder / "Ptn.rtb");
    const GenResult r = WritePatternTable(folder);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find((folder / "Ptn.rtb").string()), std::string::npos) << r.message;
    fs::remove_all(folder);
}

} // namespace
