/*
 * Pins the stored bytes and the reset behaviour of the free set, then the text of the generated
 * init section. Each free set test fills an object, passes it through an Archive or Init, and
 * checks which members changed and which survived. The layouts differ in what they hold, so a
 * reader must consume exactly its own bytes.
 */
#include "rulegen/framework/RuleSmithDataFreeSet.h"
#include "rulegen/framework/RuleSmithDataInit.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleSmithDataFreeSet, StoresSwitchTextPositionAndNameAndReadsThemBack)
{
    CRuleSmithDataFreeSet free;
    free.SetOn(1);
    free.SetText("#set:1\n");
    free.SetPosition(3);
    free.SetName("mine");
    Archive out;
    free.Serialize(out);
    // The switch and the position take four bytes each, low byte first; each string has a one-byte
    // length before it, 7 for the text and 4 for the name.
    EXPECT_EQ(out.bytes(), (std::vector<uint8_t>{1, 0, 0, 0, 7, '#', 's', 'e', 't', ':', '1', '\n', 3, 0, 0, 0, 4, 'm',
                                                 'i', 'n', 'e'}));
    Archive in(out.bytes());
    CRuleSmithDataFreeSet back;
    back.Serialize1253(in);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.m_bFreeSetOn, 1);
    EXPECT_EQ(*back.GetRuleText(), "#set:1\n");
    EXPECT_EQ(back.GetSetNo(), 3);
    EXPECT_EQ(*back.GetSetName(), "mine");
}

TEST(RuleSmithDataFreeSet, TheOldestLayoutHoldsOnlyTheSwitch)
{
    CRuleSmithDataFreeSet free;
    free.SetText("kept");
    free.SetPosition(9);
    free.SetName("gone");
    // The trailing 0xEE belongs to no member: one byte remaining proves that the reader stopped
    // after the four-byte switch.
    const std::vector<uint8_t> bytes = {1, 0, 0, 0, 0xEE};
    Archive in(bytes);
    free.Serialize1251(in);
    EXPECT_EQ(in.remaining(), 1u);
    EXPECT_EQ(free.m_bFreeSetOn, 1);
    // Position and name are reset although the layout lacks them, while the text set beforehand
    // stays.
    EXPECT_EQ(free.GetSetNo(), 0);
    EXPECT_EQ(*free.GetSetName(), "");
    EXPECT_EQ(*free.GetRuleText(), "kept");
}

TEST(RuleSmithDataFreeSet, InitKeepsPositionAndName)
{
    CRuleSmithDataFreeSet free;
    EXPECT_EQ(free.GetSetNo(), 0);
    free.SetOn(1);
    free.SetText("x");
    free.SetPosition(5);
    free.SetName("n");
    free.Init();
    EXPECT_EQ(free.m_bFreeSetOn, 0);
    EXPECT_EQ(*free.GetRuleText(), "");
    EXPECT_EQ(free.GetSetNo(), 5);
    EXPECT_EQ(*free.GetSetName(), "n");
}

TEST(RuleSmithDataFreeSet, ATextLongerThanTheFileIsRefused)
{
    // Switch, then a text claiming 200 bytes of which 3 follow.
    const std::vector<uint8_t> bytes = {1, 0, 0, 0, 200, 'a', 'b', 'c'};
    Archive in(bytes);
    CRuleSmithDataFreeSet free;
    EXPECT_THROW(free.Serialize1253(in), ArchiveError);
}

TEST(RuleSmithDataInit, WritesTheSameInitSectionEveryTime)
{
    CRuleSmithDataInit init;
    EXPECT_EQ(init.Generate(), 1);
    const std::string text = *init.GetRuleText();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("#init:\n", 0), 0u);
    EXPECT_NE(text.find("\n#procNest:1  ;"), std::string::npos);
    const std::string tail = "#trk1:\n#blk0:\n";
    // Without this stop, a shorter text would make the unsigned subtraction below wrap round.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // A second run must replace the text; appending to it would double the section.
    init.Generate();
    EXPECT_EQ(*init.GetRuleText(), text);
}

} // namespace
