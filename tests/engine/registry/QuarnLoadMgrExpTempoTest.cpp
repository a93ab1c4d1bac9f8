/*
 * Reads tempo expressions into the tree and lists them again. Beyond the round trip it pins down
 * how a wrong delimiter is treated: a number before the last that has no comma after it can fall
 * back to 0, while a position in that state stops the expression from being made.
 */
#include "support/ExpLoadKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

TEST(QuarnLoadMgrExpTempo, EveryTempoClassReadsBackWhatItWrites)
{
    Loading l;
    const CExStringList text = Lines("TRK:0\nBLK:0\n"
                                     "e0:CQuarnExpTempoAbs( 1, 3/2/240, 720, 90 )\n"
                                     "e1:CQuarnExpTempoAbsRel( 0, 960 )\n"
                                     "e2:CQuarnExpTempoRelFix( 2, 2/1/0, 65535 )\n"
                                     "e3:CQuarnExpTempoRelCrv( 0, 2/1/0, 3/1/0, 100, 50, -16, 10 )\n"
                                     "e4:CQuarnExpTempoRelCrv( 1, 2/1/0, 960, 100, 50, 127, 10 )\n"
                                     "e5:CQuarnExpTempoRelCrv( 2, 1000, 960, 100, 50, -128, 10 )\n"
                                     "e6:CQuarnExpTempoFermata( 1, 1{:w1}, 50, 0 )\n"
                                     "e7:CQuarnExpTempoBreath( 0, 2{:w1,:w2}, 80, 2147483647 )");
    ASSERT_EQ(l.ReadBack(text), text);
    // The two positions together give the type: a measure with a length, as in e4, is a time
    // event, and the plain times 1000 and 960 of e5 make it the other type.
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(4)->GetEvntType(), CQuarnExpEvnt::kTypeTime);
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(5)->GetEvntType(), CQuarnExpEvnt::kTypeOther);
}

TEST(QuarnLoadMgrExpTempo, NumbersCountOnlyBeforeACommaAndPositionsNeedOne)
{
    struct Case {
        const char* text;
        int made;
        const char* listing;
    };
    // In TempoRelFix(7)5/1/0,80) the 7 is followed by ')' and reads as 0, but 5/1/0 and 80 are
    // kept. The fermata loses its 50 in the same way and keeps 30. TempoAbs with 960) makes
    // nothing, because that is a position; a time start with a measure end makes nothing either.
    const Case cases[] = {
        {"CQuarnExpTempoAbs(0,960,480,120),Mstr", 1, "e3:CQuarnExpTempoAbs( 0, 960, 480, 120 )"},
        {"CQuarnExpTempoAbs(0,960,480)", 0, ""},
        {"CQuarnExpTempoAbs(0,960)", 0, ""},
        {"CQuarnExpTempoAbs(0,960)480,120)", 0, ""},
        {"CQuarnExpTempoRelFix(7)5/1/0,80)", 1, "e3:CQuarnExpTempoRelFix( 0, 5/1/0, 80 )"},
        {"CQuarnExpTempoAbsRel(1,2/1/0)", 1, "e3:CQuarnExpTempoAbsRel( 1, 2/1/0 )"},
        {"CQuarnExpTempoRelCrv(0,960,3/1/0,100,50,0,10)", 0, ""},
        {"CQuarnExpTempoFermata(0,1{:w2},50}30)", 1, "e3:CQuarnExpTempoFermata( 0, 1{:w2}, 0, 30 )"},
        {"CQuarnExpTempoAbs(256,960,480,120)", 0, ""},
        {"CQuarnExpTempoAbs(x,960,480,120)", 0, ""},
        {"CQuarnExpTempoAbs(0,-960,480,120)", 0, ""},
        {"CQuarnExpTempoAbs(0,960,480,65536)", 0, ""},
        {"CQuarnExpTempoRelCrv(0,960,960,100,50,128,10)", 0, ""},
        {"CQuarnExpTempoBreath(0,1{:w9},80,10)", 0, ""},
        {"CQuarnExpTempoBreath(0,1{:w1},80,-1)", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Loading l;
        ASSERT_EQ(l.Read(c.text), c.made);
        if (c.made)
            EXPECT_EQ(l.Listing().back(), c.listing);
    }
}
