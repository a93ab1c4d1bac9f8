/*
 * Tests the texts of legato, stop, slide and layer expressions. Some are loaded from text and
 * listed again; others are added to the tree as objects, and only their listing is checked.
 * Objects added directly go through PasnExp before they are listed, and the expected lines number
 * them from e0 in the order of adding.
 */
#include "engine/expressions/ExpArrayDur.h"
#include "engine/expressions/ExpLayer.h"
#include "engine/expressions/ExpPitchGtr.h"
#include "support/ExpLoadKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

TEST(QuarnLoadMgrExpLegato, EveryLegatoAndStopClassReadsBackWhatItWrites)
{
    Loading l;
    // e3 names w2 before w1, so the sorting shows. The name C:x in e4 holds a colon, which also
    // marks events, and must not be split there.
    const CExStringList text = Lines("TRK:1, ch1, port0\nBLK:0\n"
                                     "e0:CQuarnExpArraySlurPb( 2{:w1,:w2}, 3 )\n"
                                     "e1:CQuarnExpArraySlurDur( 2{:w1,:w2}, 255, -20 )\n"
                                     "e2:CQuarnExpArrayTie( 2{:w1,:w2}, 12 )\n"
                                     "e3:CQuarnExpArrayStop( 2{:w2,:w1}, -128, 60, 2147483647 )\n"
                                     "e4:CQuarnExpArrayUsrStop( 2{:w1,:w2}, \"C:x\", 7, 2/1/0, 3/1/0, 1, 60, 30 )");
    const CExStringList back = l.ReadBack(text);
    ASSERT_EQ(back.size(), text.size());
    // The track and block lines come first, so index 5 is e3, the one line whose listing differs
    // from its text.
    for (size_t i = 0; i < text.size(); ++i) {
        // The stop lists its notes in key order; the user text keeps its colon.
        const CExString want =
            i == 5 ? CExString("e3:CQuarnExpArrayStop( 2{:w1,:w2}, -128, 60, 2147483647 )") : text[i];
        EXPECT_EQ(back[i], want);
    }
}

TEST(QuarnLoadMgrExpLegato, TheClassesReadElsewhereAreStillListed)
{
    Loading l;
    // With no list at all the listing shows the count 0 and empty braces.
    l.AddNoList<CQuarnExpDel>(nullptr);
    const CQuarnWrkEvntList run = l.List({1, 2});
    l.Add<CQuarnExpPitchGtrSlide>(run, BYTE{3}, LONG{-60}, LONG{120}, (signed char)16, (signed char)-16, WORD{1});
    l.Add<CQuarnExpDel>(run);
    l.exp.PasnExp(&l.pasn);
    std::vector<std::string> lines;
    for (const std::string& line : l.Listing())
        if (line[0] == 'e')
            lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"e0:CQuarnExpDel( 0{} )",
                                               "e1:CQuarnExpPitchGtrSlide( 2{:w1,:w2}, 3, -60, 120, 16, -16, 1 )",
                                               "e2:CQuarnExpDel( 2{:w1,:w2} )"}));
}

TEST(QuarnLoadMgrExpLegato, BadArgumentsMakeNothing)
{
    // Each line breaks one rule: 256 is past a byte, 128 past a signed char, w9 is no event of the
    // work, x is no number, -60 stands where no negative value is taken, abc has no quotes and 2/1
    // lacks its tick.
    const char* const refused[] = {
        "CQuarnExpArraySlurPb(2{:w1,:w2},256)",
        "CQuarnExpArrayTie(2{:w1,:w9},0)",
        "CQuarnExpArraySlurDur(2{:w1,:w2},0,x)",
        "CQuarnExpArrayStop(2{:w1,:w2},128,60,30)",
        "CQuarnExpArrayStop(2{:w1,:w2},1,-60,30)",
        "CQuarnExpArrayUsrStop(2{:w1,:w2},abc,7,2/1/0,3/1/0,1,60,30)",
        "CQuarnExpArrayUsrStop(2{:w1,:w2},\"abc\",7,2/1,3/1/0,1,60,30)",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        Loading l;
        EXPECT_EQ(l.Read(text), 0);
    }
}

TEST(QuarnLoadMgrExpLegato, LayerParametersAreListed)
{
    Loading l;
    const CQuarnWrkEvntList notes = l.List({1, 2}), made = l.List({2});
    l.Add<CQuarnExpLayerBow1>(notes, BYTE{0}, WORD{240});
    l.Add<CQuarnExpLayerBow2>(notes, BYTE{1}, BYTE{2}, WORD{65535});
    l.Add<CQuarnExpLayerNote1>(notes, BYTE{1}, BYTE{0}, LONG{-10}, DWORD{100}, BYTE{36}, BYTE{90}, BYTE{1}, BYTE{2},
                               BYTE{3});
    // Here the lists are passed by pointer, the notes first and the second list last; made holds
    // w2 alone and is listed at the end as 1{:w2}.
    l.AddNoList<CQuarnExpLayerNote2>(&notes, BYTE{0}, BYTE{1}, LONG{5}, DWORD{60}, BYTE{50}, BYTE{80}, BYTE{0},
                                     BYTE{0}, BYTE{7}, &made);
    l.exp.PasnExp(&l.pasn);
    std::vector<std::string> lines;
    for (const std::string& line : l.Listing())
        if (line[0] == 'e')
            lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "e0:CQuarnExpLayerBow1( 2{:w1,:w2}, 0, 240 )",
                         "e1:CQuarnExpLayerBow2( 2{:w1,:w2}, 1, 2, 65535 )",
                         "e2:CQuarnExpLayerNote1( 2{:w1,:w2}, 1, 0, -10, 100, 36, 90, 1, 2, 3 )",
                         "e3:CQuarnExpLayerNote2( 2{:w1,:w2}, 0, 1, 5, 60, 50, 80, 0, 0, 7, 1{:w2} )",
                     }));
}
