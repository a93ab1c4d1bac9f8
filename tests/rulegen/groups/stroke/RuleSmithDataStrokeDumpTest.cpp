// The Stroke group's parameter dump: its lines, their forms and the marks
// of values that differ from the default group.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the tab-separated text that DumpPrm appends for the Stroke group. Each parameter is
// compared with the default group held by the same CRuleSmithParamSet, and a differing value gets
// the mark [***] at the end of its line. The tests change the group, the default or both, dump,
// split the text into lines and then look at the marked ones or at fixed positions.
std::vector<std::string> DumpLines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

// Starts from an empty string because DumpPrm appends to what it is given.
std::string Dump(CRuleSmithParamSet& set)
{
    std::string text;
    set.Stroke().DumpPrm(text);
    return text;
}

// Keeps the dump order, so callers can compare the result with an exact list.
std::vector<std::string> MarkedLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.find("[***]") != std::string::npos)
            out.push_back(l);
    return out;
}

TEST(RuleSmithDataStrokeDump, AGroupEqualToItsDefaultPrintsEveryParameterUnmarked)
{
    CRuleSmithParamSet set;
    const auto lines = DumpLines(Dump(set));
    // Guards the fixed indexes below, the last of which is 336. A parameter added to the dump
    // changes this count and shifts the positions after it.
    ASSERT_EQ(lines.size(), 337u);
    EXPECT_TRUE(MarkedLines(lines).empty());
    EXPECT_EQ(lines[0], "Stroke");
    // The first line of a section carries the section name in its first column; lines that follow
    // leave that column empty, which gives two tabs.
    EXPECT_EQ(lines[1], "\tDispStroke\tm_bDispCut1\t1");
    EXPECT_EQ(lines[5], "\tcutAlt\tm_bCut1\t1");
    EXPECT_EQ(lines[8], "\t\tm_dCut1DnStrk\t-26.000000");
    EXPECT_EQ(lines[81], "\tCutMabiki\tm_bCutMabiki\t1");
    EXPECT_EQ(lines[146], "\thraseStretchGen\tm_bPhraseStretchGen\t0");
    // An unsigned long printed with six decimals, while the double two checks down prints as a
    // whole number.
    EXPECT_EQ(lines[290], "\t\tm_ulLumoTap24ExcArea\t32.000000");
    EXPECT_EQ(lines[323], "\t\tm_dStretchArpGenMinDur\t0");
    EXPECT_EQ(lines[324], "\tQedStroke\tm_dQedStrokSpeed\t11.000000");
    EXPECT_EQ(lines[333], "\tQedStroke\tm_bQedChkStrok\t1");
    EXPECT_EQ(lines[336], "\tQedChkStrokPtn\tm_bQedChkStrokPtn\t0");
}

TEST(RuleSmithDataStrokeDump, ValuesThatDifferFromTheDefaultAreMarked)
{
    struct Case {
        const char* name;
        void (*change)(CRuleSmithDataStroke&);
        std::vector<std::string> marked;
    };
    // The byte 0xC8 prints as 200 - 256 = -56 from a signed char but as 200 from the byte member.
    // 0xFFFFFFFE prints as -2, yet 0x80000000 keeps its unsigned value when printed as a double.
    // 0.2100001 is marked although its printed digits hide the difference, so that comparison uses
    // the full value. -3.9 is cut towards zero to -3.
    const Case cases[] = {
        {"a short", [](CRuleSmithDataStroke& g) { g.m_sCut1DnSft = 7; }, {"\t\tm_sCut1DnSft\t7\t[***]"}},
        {"a char byte of 0xC8", [](CRuleSmithDataStroke& g) { g.m_cCutMute3Rthm17 = static_cast<signed char>(0xC8); },
         {"\t\tm_cCutMute3Rthm17\t-56\t[***]"}},
        {"the byte member", [](CRuleSmithDataStroke& g) { g.m_byEraseHighKeyKey = 0xC8; },
         {"\t\tm_byEraseHighKeyKey\t200\t[***]"}},
        {"an unsigned long past the signed range",
         [](CRuleSmithDataStroke& g) { g.m_ulPhraseMabikiRythmGen6 = 0xFFFFFFFE; },
         {"\t\tm_ulPhraseMabikiRythmGen6\t-2\t[***]"}},
        {"a double past the sixth decimal", [](CRuleSmithDataStroke& g) { g.m_dCut1AltTime = 0.2100001; },
         {"\t\tm_dCut1AltTime\t0.210000\t[***]"}},
        {"the unsigned long printed as a double",
         [](CRuleSmithDataStroke& g) { g.m_ulLumoTap24ExcArea = 0x80000000; },
         {"\t\tm_ulLumoTap24ExcArea\t2147483648.000000\t[***]"}},
        {"the double printed whole", [](CRuleSmithDataStroke& g) { g.m_dStretchArpGenMinDur = -3.9; },
         {"\t\tm_dStretchArpGenMinDur\t-3\t[***]"}},
        {"the first line of a section", [](CRuleSmithDataStroke& g) { g.m_bCutMute4 = 0; },
         {"\tCutMute4\tm_bCutMute4\t0\t[***]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        c.change(set.Stroke());
        // The full list is compared, so a change that also marks an unrelated line fails.
        EXPECT_EQ(MarkedLines(DumpLines(Dump(set))), c.marked);
    }
}

// Unlike the other double above, this member is compared after truncation: 40.2 and 40.9 both
// become 40 and count as equal.
TEST(RuleSmithDataStrokeDump, WholeValuesOfTheMinimumDurationCompareTruncated)
{
    CRuleSmithParamSet set;
    set.Stroke().m_dStretchArpGenMinDur = 40.2;
    set.Groups().m_defStroke.m_dStretchArpGenMinDur = 40.9;
    const auto lines = DumpLines(Dump(set));
    EXPECT_TRUE(MarkedLines(lines).empty());
    // The searched line ends right after 40, so finding it also proves that no mark follows.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\t\tm_dStretchArpGenMinDur\t40"), lines.end());
    // Far past the range of a whole number it prints at the end of the range.
    set.Stroke().m_dStretchArpGenMinDur = 1e300;
    const auto far = DumpLines(Dump(set));
    // The value is limited to 2147483647, since converting 1e300 to int directly is undefined. The
    // default still truncates to 40, hence the mark.
    EXPECT_NE(std::find(far.begin(), far.end(), "\t\tm_dStretchArpGenMinDur\t2147483647\t[***]"), far.end());
}

TEST(RuleSmithDataStrokeDump, EachCallAppendsTheWholeDump)
{
    CRuleSmithParamSet set;
    std::string text = "before\n";
    set.Stroke().DumpPrm(text);
    // Skips the seven characters of "before\n" to leave one complete dump for the comparison.
    const std::string once = text.substr(7);
    set.Stroke().DumpPrm(text);
    EXPECT_EQ(text, "before\n" + once + once);
    // The default group itself has no default: nothing is marked.
    std::string def;
    set.Groups().m_defStroke.m_sCut1DnSft = 9;
    set.Groups().m_defStroke.DumpPrm(def);
    EXPECT_EQ(DumpLines(def).size(), 337u);
    EXPECT_EQ(def.find("[***]"), std::string::npos);
}

} // namespace
