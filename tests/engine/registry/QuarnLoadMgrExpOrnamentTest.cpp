/*
 * Reads turn and trill expressions from text, through the whole loader, through LoadExpEvnt for a
 * single line and through the reader members themselves. Bad arguments give 0 and an empty block,
 * so the event count of the block, and not the return code, shows whether anything was made.
 */
#include "engine/expressions/ExpArrayTrill.h"
#include "engine/registry/QuarnLoadMgrExp.h"
#include "support/ExpLoading.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// A part work with notes w1 and w2.
struct OrnamentLoading : ExpLoading {
    OrnamentLoading() : ExpLoading("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\n") {}
};

} // namespace

TEST(QuarnLoadMgrExpOrnament, TrillsAndTurnsReadBackWhatTheyWrite)
{
    OrnamentLoading l;
    // The values 255, 127 and -128 are the last accepted ones; 256, 128 and -129 are refused
    // below.
    const CExStringList text = Lines("TRK:1, ch1, port0\nBLK:0\n"
                                     "e0:CQuarnExpArrayTurn1( 1{:w1}, 0, 2, -1 )\n"
                                     "e1:CQuarnExpArrayTurn2( 1{:w1}, 1, 127, -128 )\n"
                                     "e2:CQuarnExpArrayTurn3( 1{:w2}, 255, 0, 0 )\n"
                                     "e3:CQuarnExpArrayTurn4( 1{:w1}, 0, -2, 1, -1 )\n"
                                     "e4:CQuarnExpArrayTurn5( 1{:w1}, 2, 2, 0, 0 )\n"
                                     "e5:CQuarnExpArrayTurn6( 2{:w1,:w2}, 1, 0, 3, -3 )\n"
                                     "e6:CQuarnExpArrayTrill1( 1{:w1}, 60, -2, 1, 2, 80, 14, 100 )\n"
                                     "e7:CQuarnExpArrayTrill2( 1{:w2}, 2147483647, 1, 0, -1, 3, 0, 10, 120 )");
    ASSERT_EQ(l.loader.LoadExp(text), 0);
    EXPECT_EQ(l.Listing(), Joined(text));
    // Events 0 to 5 are Turn1 to Turn6 in order, so number 3 must be CQuarnExpArrayTurn4. One
    // reader serves three turn classes and picks among them by name, which is where a mix-up could
    // arise.
    for (DWORD no = 0; no < 6; ++no)
        EXPECT_EQ(l.exp.GetEvntInEvntPosArray(no)->ClassName(), "CQuarnExpArrayTurn" + std::to_string(no + 1));
}

TEST(QuarnLoadMgrExpOrnament, ValuesOutOfRangeOrMissingMakeNothing)
{
    // Arguments are also counted: Turn3 takes three numbers after the list and Turn6 four, so one
    // fewer is refused. The digit in 3x does not save the token, since the whole of it must be a
    // number.
    const char* const refused[] = {
        "CQuarnExpArrayTurn1(1{:w1},256,0,0)",
        "CQuarnExpArrayTurn2(1{:w1},0,128,0)",
        "CQuarnExpArrayTurn3(1{:w1},0,0)",
        "CQuarnExpArrayTurn4(1{:w1},0,0,0,-129)",
        "CQuarnExpArrayTurn6(1{:w1},0,0,0)",
        "CQuarnExpArrayTrill1(1{:w1},-1,2,1,0,0,0,0)",
        "CQuarnExpArrayTrill1(1{:w1},60,2,1,256,0,0,0)",
        "CQuarnExpArrayTrill1(1{:w1},60,2,1,0,0,0)",
        "CQuarnExpArrayTrill2(1{:w1},60,3x,0,0,0,0,0,0)",
        "CQuarnExpArrayTrill2(1{:w9},60,0,0,0,0,0,0,0)",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        OrnamentLoading l;
        EXPECT_EQ(l.loader.LoadExpEvnt(text, 4, l.blk), 0) << "the line is skipped, not failed";
        EXPECT_EQ(l.blk->GetCount(), 0);
    }
    // A text for the master track keeps its ending unread.
    OrnamentLoading l;
    EXPECT_EQ(l.loader.LoadExpEvnt("CQuarnExpArrayTrill1(1{:w1},60,2,1,0,0,0,0),Mstr", 4, l.blk), 0);
    EXPECT_EQ(l.blk->GetCount(), 1);
}

TEST(QuarnLoadMgrExpOrnament, TheSharedReadersMakeOnlyTheClassesOfTheirGroup)
{
    struct Case {
        int (CQuarnLoadMgrExp::*read)(std::string_view, std::string_view, DWORD, CQuarnExpBlk*);
        const char* cls;
        const char* args;
        int made;
    };
    // The arguments fit the reader in each row, three numbers for Turn123, four for Turn456, seven
    // for Trill1 and eight for Trill2, so only the class name can make it refuse.
    const Case cases[] = {
        {&CQuarnLoadMgrExp::LoadExpArrayTurn123, "CQuarnExpArrayTurn4", "(1{:w1},0,0,0)", 0},
        {&CQuarnLoadMgrExp::LoadExpArrayTurn456, "CQuarnExpArrayTurn1", "(1{:w1},0,0,0,0)", 0},
        {&CQuarnLoadMgrExp::LoadExpArrayTrill1, "CQuarnExpArrayTrill2", "(1{:w1},60,2,1,0,0,0,0)", 0},
        {&CQuarnLoadMgrExp::LoadExpArrayTrill1, "CQuarnExpArrayTrill1", "(1{:w1},60,2,1,0,0,0,0)", 1},
        // The second trill's reader is told no name.
        {&CQuarnLoadMgrExp::LoadExpArrayTrill2, "", "(1{:w1},60,0,0,0,0,0,0,0)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        OrnamentLoading l;
        // The parentheses are needed because .* binds less tightly than the call.
        EXPECT_EQ((l.loader.*c.read)(c.cls, c.args, 3, l.blk), 0);
        EXPECT_EQ(l.blk->GetCount(), c.made);
    }
}
