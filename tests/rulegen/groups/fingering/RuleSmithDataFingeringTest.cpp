// The Fingering group as an object: its defaults, switches, routing of set
// and subroutine numbers, copy, parameter blocks and dump.

#include "FingeringFixture.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

using namespace fingering_test;

namespace {

// The counterpart of Members: v must hold ten values in the same order, and a shorter vector would
// be read past its end.
void SetMembers(CRuleSmithDataFingering& g, const std::vector<int>& v)
{
    g.m_bFngrMono1 = v[0];
    g.m_bFngrChord1 = v[1];
    g.m_bFngrMergGen0 = v[2];
    // The six keys and the string count, all signed char, in one table. The count comes last, so
    // v[3] to v[8] go to the keys and v[9] to the count.
    signed char* keys[] = {&g.m_cFngrOpenGenKey1, &g.m_cFngrOpenGenKey2, &g.m_cFngrOpenGenKey3,
                           &g.m_cFngrOpenGenKey4, &g.m_cFngrOpenGenKey5, &g.m_cFngrOpenGenKey6, &g.m_cFngrGenNum};
    for (int i = 0; i < 7; ++i)
        *keys[i] = static_cast<signed char>(v[size_t(3 + i)]);
}

// A default archive is a storing one, so Serialize appends the group to it in the current layout.
std::vector<uint8_t> Stored(CRuleSmithDataFingering& g)
{
    Archive out;
    g.Serialize(out);
    return out.takeBytes();
}

// Three switches, the open keys from the highest string down, and the number of strings.
const std::vector<int> kDefaults = {0, 1, 0, 64, 59, 55, 50, 45, 40, 6};

TEST(RuleSmithDataFingering, StartsAndResetsToASixStringGuitarInStandardTuning)
{
    CRuleSmithDataFingering fresh;
    EXPECT_EQ(Members(fresh), kDefaults);
    // Each switch takes four bytes, low byte first, and each key one: 0x40 is 64 and 0x28 is 40.
    // With the string count that makes 19 bytes.
    EXPECT_EQ(Stored(fresh), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                   0x00, 0x00, 0x40, 0x3B, 0x37, 0x32, 0x2D, 0x28, 0x06}));

    CRuleSmithDataCommon common;
    CRuleSmithDataFingering linked;
    // All ten values differ from the defaults, so a member that the reset left out would show.
    SetMembers(linked, {1, 0, 1, 43, 38, 33, 28, 1, 2, 4});
    // Linking the Common group also resets the parameters. Whoever sets values has to do it after
    // this call, or they are lost.
    linked.SetCommon(&common);
    EXPECT_EQ(Members(linked), kDefaults);
    EXPECT_EQ(linked.GetCommon(), &common);

    // A set links both of its groups to its Common group.
    CRuleSmithParamSet set;
    EXPECT_EQ(Members(set.Fingering()), kDefaults);
    EXPECT_EQ(set.Fingering().GetCommon(), &set.Common());
    // The default group is the one the dump compares with.
    EXPECT_EQ(set.Fingering().GetDefault(), &set.Groups().m_defFingering);
}

TEST(RuleSmithDataFingering, OnlySets402405And411KeepASwitch)
{
    struct Case {
        int setNo;
        // Null for a set that keeps no switch.
        BOOL CRuleSmithDataFingering::*member;
    };
    const Case cases[] = {{402, &CRuleSmithDataFingering::m_bFngrMono1},
                          {405, &CRuleSmithDataFingering::m_bFngrChord1},
                          {411, &CRuleSmithDataFingering::m_bFngrMergGen0},
                          {400, nullptr}, {401, nullptr}, {410, nullptr}, {413, nullptr}, {140, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        // A new group for each case, so a switch set by one case cannot hide a wrong target in the
        // next.
        CRuleSmithDataFingering g;
        g.SetSetOn(c.setNo, 1);
        // A set without a switch answers 0 even after it was told to turn on.
        EXPECT_EQ(g.IsSetOn(c.setNo), c.member ? 1 : 0);
        if (c.member) {
            EXPECT_EQ(g.*c.member, 1);
            // Set 405 is on by default, so for it only turning off proves that the call reaches
            // the member.
            g.SetSetOn(c.setNo, 0);
            EXPECT_EQ(g.*c.member, 0);
            EXPECT_EQ(g.IsSetOn(c.setNo), 0);
        } else {
            // An unknown number must not fall through to one of the three switches.
            EXPECT_EQ(Members(g), kDefaults);
        }
    }

    CRuleSmithDataFingering g;
    // Both calls change the three switches only; the tuning and the string count stay.
    g.SetAllSetOn(1);
    EXPECT_EQ(Members(g), (std::vector<int>{1, 1, 1, 64, 59, 55, 50, 45, 40, 6}));
    g.SetAllSetOn(0);
    EXPECT_EQ(Members(g), (std::vector<int>{0, 0, 0, 64, 59, 55, 50, 45, 40, 6}));
}

TEST(RuleSmithDataFingering, RoutesEachNumberToItsGeneratorUnderItsNameAndDirection)
{
    struct Case {
        int no;
        const char* name;
        int dir;
    };
    const Case sets[] = {
        {140, "SwapNoteInfoDur1", 0}, {141, "SwapNoteInfoDur2", 0}, {151, "SwapNoteInfoDur3", 0},
        {152, "SwapNoteInfoDur4", 0}, {400, "Note_Range", 1},       {401, "FngrDiviSec", 1},
        {402, "FngrMono1", 0},        {403, "FngrSecChordFirst", 0}, {404, "FngrSecChordHarmo", 0},
        {405, "FngrChord1", 1},       {406, "Overlap", 0},          {407, "FngrSecChordNotFirst", 0},
        {408, "prnFngGen", 0},        {409, "Is_Overlap", 0},       {410, "SortGen", 0},
        {411, "MergeGen0", 0},        {412, "hasChordHarmo", 1},    {414, "Init_Gen", 1},
        {415, "Clr_ary", 0},          {416, "PreIsHarmoDiviPoint", 0}, {417, "checkFngGen", 0},
        {420, "FngrChoLick1", 0},     {421, "FngrChoLick3", 0},     {422, "FngrChoLick5", 1},
        {423, "GetGenAftrMabiki1", 0}, {424, "GetGenAftrMabiki2", 0}, {425, "GetGenAftrMabiki3", 0},
        {426, "GetGenAftrMabiki4", 0}, {427, "GetGenAftrMabiki5", 0}, {428, "GetGenAftrMabiki6", 0},
    };
    // The group is taken from a set because some of these generators, 401 and 403 among them, need
    // the linked Common group.
    CRuleSmithParamSet set;
    CRuleSmithDataFingering& g = set.Fingering();
    for (const Case& c : sets) {
        SCOPED_TRACE(c.no);
        const Text t = Of(g, c.no);
        EXPECT_EQ(t.result, 0);
        EXPECT_EQ(t.no, c.no);
        EXPECT_EQ(t.name, c.name);
        // The text opens with two line breaks and ends with one, so generated texts can be joined
        // without running into each other.
        const std::string head = "\n\n#set:" + std::to_string(c.no) + "\n#name:" + c.name + "\n#dir:" +
                                 std::to_string(c.dir) + "\n";
        EXPECT_EQ(t.text.substr(0, head.size()), head);
        EXPECT_EQ(t.text.back(), '\n');
    }
    // The heading of a subroutine has no #dir line, so the third value is not used here.
    const Case subs[] = {{1, "ableHigherGen", 0}, {2, "whichPos", 0},      {3, "convGenInfo", 0},
                         {4, "rewritableGenInfo", 0}, {5, "ableHigherGen2", 0}, {6, "comparePos", 0},
                         {7, "whichPos2", 0},     {8, "SetOpenGen", 0},    {18, "NextSameGenNote", 0}};
    for (const Case& c : subs) {
        SCOPED_TRACE(c.no);
        const Text t = Of(g, c.no, true);
        EXPECT_EQ(t.result, 0);
        EXPECT_EQ(t.no, c.no);
        EXPECT_EQ(t.name, c.name);
        const std::string head = "\n\n#sub:" + std::to_string(c.no) + "\n#name:" + c.name + "\n";
        EXPECT_EQ(t.text.substr(0, head.size()), head);
    }

    // Numbers of other groups leave the last text as it was.
    const Text last = Of(g, 140);
    // The answer 1 means the number was not handled. The rule text and set number then still
    // belong to set 140, so a caller has to look at the answer before it uses the text.
    for (int other : {413, 418, 419, 429, 139, 399, 0}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(g.GenerateSet(other), 1);
        EXPECT_EQ(*g.GetRuleText(), last.text);
        EXPECT_EQ(g.GetSetNo(), 140);
    }
    // The numbers on both sides of each handled range: 1 to 8 and 18 alone.
    for (int other : {0, 9, 17, 19}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(g.GenerateSub(other), 1);
        EXPECT_EQ(*g.GetRuleText(), last.text);
    }
}

TEST(RuleSmithDataFingering, WithoutACommonGroupTheSetsThatReadItWriteNothing)
{
    CRuleSmithDataFingering g;
    // Leaves a known text and set number behind, so that even a partly written rule would be
    // noticed below.
    g.GenerateSet(140);
    const std::string before = *g.GetRuleText();
    for (int setNo : {401, 403, 405, 406, 407, 412, 416}) {
        SCOPED_TRACE(setNo);
        // The same answer as for a number the group does not know: 1, with nothing written.
        EXPECT_EQ(g.GenerateSet(setNo), 1);
        EXPECT_EQ(*g.GetRuleText(), before);
        EXPECT_EQ(g.GetSetNo(), 140);
    }
    for (int setNo : {400, 402, 404, 409, 410, 420})
        EXPECT_EQ(g.GenerateSet(setNo), 0) << setNo;
}

TEST(RuleSmithDataFingering, ACopyTakesTheTenParametersAndKeepsItsLinks)
{
    CRuleSmithParamSet source, target;
    SetMembers(source.Fingering(), {1, 0, 1, 43, 38, 33, 28, -5, 127, 4});
    // Gives the target a set number of its own. The source has generated nothing, so 140 can
    // survive only if the copy leaves that number alone.
    target.Fingering().GenerateSet(140);
    target = source;
    EXPECT_EQ(Members(target.Fingering()), Members(source.Fingering()));
    // The link must lead to the target's own Common group; one to the source's would tie the
    // target to the lifetime of another set.
    EXPECT_EQ(target.Fingering().GetCommon(), &target.Common());
    EXPECT_EQ(target.Fingering().GetDefault(), &target.Groups().m_defFingering);
    EXPECT_EQ(target.Fingering().GetSetNo(), 140);
    // The copied tuning must not leak into the defaults, or the dump would no longer mark it as
    // changed.
    EXPECT_EQ(Members(target.Groups().m_defFingering), kDefaults);
}

TEST(RuleSmithDataFingering, BlocksHoldTheSwitchAndTheTuningOfTheirSet)
{
    struct Case {
        int setNo;
        int size;
        std::vector<uint8_t> bytes;
    };
    // Sets 402 and 405 hold their own switch in four bytes, then six keys and the string count: 4
    // + 6 + 1 = 11. They share one tuning, so only the first byte differs. Here -5 is 0xFB and 127
    // is 0x7F. Set 411 has its switch alone.
    const Case cases[] = {
        {402, 11, {0x01, 0, 0, 0, 43, 38, 33, 28, 0xFB, 0x7F, 0x04}},
        {405, 11, {0x00, 0, 0, 0, 43, 38, 33, 28, 0xFB, 0x7F, 0x04}},
        {411, 4, {0x01, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setNo);
        CRuleSmithDataFingering g;
        SetMembers(g, {1, 0, 1, 43, 38, 33, 28, -5, 127, 4});
        int size = -1;
        ASSERT_EQ(g.GetPrmBlockSize(c.setNo, &size), 0);
        EXPECT_EQ(size, c.size);

        // One byte more than the block: the last stays as it was.
        std::vector<uint8_t> block(size_t(c.size) + 1, 0xEE);
        // PutPrmBlock takes the address of a pointer to the buffer, so it is given a separate
        // variable and the vector stays the owner of the bytes.
        BYTE* p = block.data();
        ASSERT_EQ(g.PutPrmBlock(c.setNo, c.size, &p), 0);
        EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.end() - 1), c.bytes);
        EXPECT_EQ(block.back(), 0xEE);

        CRuleSmithDataFingering back;
        ASSERT_EQ(back.GetPrmBlock(c.setNo, c.size, block.data()), 0);
        // Only the switch of this set is compared, because a block does not carry the other two.
        EXPECT_EQ(back.IsSetOn(c.setNo), g.IsSetOn(c.setNo));
        const std::vector<int> read = Members(back);
        // The block of set 411 has no tuning, so there is nothing more to compare for it.
        if (c.size == 11)
            EXPECT_EQ(std::vector<int>(read.begin() + 3, read.end()), (std::vector<int>{43, 38, 33, 28, -5, 127, 4}));

        // A block one byte short, none at all or of another set: 1, and
        // neither the block nor the group changes.
        std::vector<uint8_t> shortBlock(size_t(c.size) - 1, 0xEE);
        BYTE* s = shortBlock.data();
        EXPECT_EQ(g.PutPrmBlock(c.setNo, c.size - 1, &s), 1);
        EXPECT_EQ(shortBlock, std::vector<uint8_t>(size_t(c.size) - 1, 0xEE));
        CRuleSmithDataFingering untouched;
        EXPECT_EQ(untouched.GetPrmBlock(c.setNo, c.size - 1, block.data()), 1);
        EXPECT_EQ(untouched.GetPrmBlock(c.setNo, c.size, nullptr), 1);
        // Both forms of a missing buffer are tried: a pointer that holds null, and no pointer at
        // all.
        BYTE* none = nullptr;
        EXPECT_EQ(untouched.PutPrmBlock(c.setNo, c.size, &none), 1);
        EXPECT_EQ(untouched.PutPrmBlock(c.setNo, c.size, nullptr), 1);
        EXPECT_EQ(Members(untouched), kDefaults);
    }
    CRuleSmithDataFingering g;
    // Neither 99 nor a zeroed block could be mistaken for an answer, so any write by a refused
    // call shows below.
    int size = 99;
    std::vector<uint8_t> block(16, 0);
    BYTE* p = block.data();
    // 16 bytes are more than the largest block needs, so the refusal can only come from the set
    // number.
    for (int other : {400, 410, 413}) {
        EXPECT_EQ(g.GetPrmBlockSize(other, &size), 1);
        EXPECT_EQ(g.PutPrmBlock(other, 16, &p), 1);
        EXPECT_EQ(g.GetPrmBlock(other, 16, block.data()), 1);
    }
    EXPECT_EQ(size, 99);
    EXPECT_EQ(block, std::vector<uint8_t>(16, 0));
}

TEST(RuleSmithDataFingering, TheDumpMarksTheValuesThatDifferFromTheDefaultGroup)
{
    CRuleSmithParamSet set;
    std::string dump;
    set.Fingering().DumpPrm(dump);
    // The columns are separated by tabs. The six keys and the count belong to SetOpenGen, which is
    // named on the first of their lines only, so the others begin with an empty column. No line
    // carries a mark while the group equals its defaults.
    EXPECT_EQ(dump, "Fingering\n"
                    "\tFngr_Mono1\tm_bFngrMono1\t0\n"
                    "\tFngr_Chord1\tm_bFngrChord1\t1\n"
                    "\tFngr_MergGen0\tm_bFngrMergGen0\t0\n"
                    "\tSetOpenGen\tm_cFngrOpenGenKey1\t64\n"
                    "\t\tm_cFngrOpenGenKey2\t59\n"
                    "\t\tm_cFngrOpenGenKey3\t55\n"
                    "\t\tm_cFngrOpenGenKey4\t50\n"
                    "\t\tm_cFngrOpenGenKey5\t45\n"
                    "\t\tm_cFngrOpenGenKey6\t40\n"
                    "\t\tm_cFngrGenNum\t6\n");

    set.Fingering().m_cFngrOpenGenKey3 = -3;
    std::string changed;
    set.Fingering().DumpPrm(changed);
    EXPECT_NE(changed.find("\t\tm_cFngrOpenGenKey3\t-3\t[***]\n"), std::string::npos) << changed;
    // One mark has three stars, so three in the whole dump means that no other line was marked.
    EXPECT_EQ(std::count(changed.begin(), changed.end(), '*'), 3);
}

} // namespace
