/*
 * Checks that profile text in INI form survives parsing, lookup, editing and number conversion
 * with the results callers depend on. Text enters through ReadIniText or ReadIniFile, whose result
 * reports the unreadable lines, or through the write calls; the getters then show what was stored.
 * Each test fills profiles of its own, so no entries pass from one test to another.
 */
#include "AppCoreTestSupport.h"

#include "app/core/IniSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace apptest;

TEST(IniSettingsTest, ReadsSectionsAndEntriesWithoutRegardToCase)
{
    CIniSettings profile;
    // The input mixes CRLF and LF endings and starts with a byte order mark directly before a
    // comment. None of these, nor the blank line, may count as bad. The second header, [sync],
    // continues the first [Sync] section, which is why Port4 replaces Port3.
    const IniReadResult read = profile.ReadIniText("\xEF\xBB\xBF; the profile\r\n"
                                                   "[Sync]\r\n"
                                                   "  Sync Mode = 2 \r\n"
                                                   "In Drv=Port3\n"
                                                   "\n"
                                                   "[MIDI Setup\\In Driver]\n"
                                                   "0=Port1\n"
                                                   "# a comment\n"
                                                   "[sync]\n"
                                                   "in drv=Port4\n"
                                                   "Empty=\n",
                                                   "volantrix.ini");
    EXPECT_EQ(read.badLines, 0);
    EXPECT_EQ(read.message, "");
    EXPECT_EQ(profile.GetInt("SYNC", "sync mode", 0), 2);
    EXPECT_EQ(profile.GetString("Sync", "In Drv"), "Port4"); // a later entry replaces the first
    EXPECT_EQ(profile.GetString("midi setup\\in driver", "0"), "Port1");
    // An entry with nothing after the equals sign exists and reads as empty text, which differs
    // from a missing entry.
    ASSERT_TRUE(profile.ReadString("Sync", "Empty"));
    EXPECT_EQ(*profile.ReadString("Sync", "Empty"), "");
    EXPECT_FALSE(profile.ReadString("Sync", "Missing"));
    EXPECT_FALSE(profile.ReadString("Settings", "Sync Mode"));
}

TEST(IniSettingsTest, SkipsGarbageLinesAndReportsThemOnce)
{
    CIniSettings profile;
    const IniReadResult read = profile.ReadIniText("orphan=1\n"
                                                   "[Sync]\n"
                                                   "Sync Mode=3\n"
                                                   "this is no entry\n"
                                                   "=no name\n"
                                                   "[Broken\n"
                                                   "[]\n"
                                                   "lost=1\n"
                                                   "[AlgLastSel]\n"
                                                   "Str=30\n",
                                                   "volantrix.ini");
    EXPECT_EQ(read.badLines, 6);
    EXPECT_EQ(read.firstBadLine, 1);
    EXPECT_EQ(read.message,
              "6 lines of the profile 'volantrix.ini' could not be read and were ignored (the first is line 1).");
    EXPECT_EQ(profile.GetInt("Sync", "Sync Mode", 0), 3);
    EXPECT_EQ(profile.GetInt("AlgLastSel", "Str", 0), 30);
    EXPECT_FALSE(profile.ReadString("Sync", "lost"));
    EXPECT_FALSE(profile.ReadString("", "orphan"));

    CIniSettings one;
    EXPECT_EQ(one.ReadIniText("[A]\nx\n", "p.ini").message,
              "1 line of the profile 'p.ini' could not be read and was ignored (the first is line 2).");
}

TEST(IniSettingsTest, ReportsAFileThatCannotBeRead)
{
    ScratchFolder folder;
    CIniSettings profile;
    const IniReadResult missing = profile.ReadIniFile(folder / "none.ini");
    EXPECT_FALSE(missing.fileRead);
    EXPECT_NE(missing.message.find("none.ini"), std::string::npos) << missing.message;

    // The last line has no line ending and must still be read.
    folder.Write("p.ini", {'[', 'A', ']', '\n', 'k', '=', 'v'});
    const IniReadResult read = profile.ReadIniFile(folder / "p.ini");
    EXPECT_TRUE(read.fileRead);
    EXPECT_EQ(profile.GetString("A", "k"), "v");
}

TEST(IniSettingsTest, WritesReplacesAndDeletesEntries)
{
    CIniSettings profile;
    profile.WriteInt("Sync", "Master Mode", -7);
    profile.WriteString("Sync", "In Drv", "Port0");
    profile.WriteString("SYNC", "in drv", "Port1");
    EXPECT_EQ(profile.GetInt("Sync", "Master Mode", 0), -7);
    // Replacing an entry keeps its place and its first spelling: "in drv" changes the value, yet
    // the name stays "In Drv".
    EXPECT_EQ(profile.GetSection("Sync"),
              (std::vector<std::pair<std::string, std::string>>{{"Master Mode", "-7"}, {"In Drv", "Port1"}}));
    profile.DeleteEntry("sync", "IN DRV");
    EXPECT_FALSE(profile.ReadString("Sync", "In Drv"));
    profile.DeleteEntry("None", "x"); // nothing to delete
}

TEST(IniSettingsTest, NumbersFallBackWhenTheTextIsNoNumber)
{
    struct Case {
        const char* text;
        int value;
    };
    // Text that is a number only in part, such as "4x", gives the default -1 and not 4. A number
    // too large for int is held at 2147483647 instead of falling back.
    const Case cases[] = {{"42", 42}, {" 42 ", 42}, {"-3", -3}, {"0x10", -1}, {"4x", -1},
                          {"", -1},   {"x", -1},    {"99999999999", 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CIniSettings profile;
        profile.WriteString("S", "n", c.text);
        EXPECT_EQ(profile.GetInt("S", "n", -1), c.value);
    }
    CIniSettings empty;
    EXPECT_EQ(empty.GetInt("S", "n", 5), 5);
}

} // namespace
