/*
 * Loads controller and packed parameter expressions from text and compares the listing with the
 * input, then feeds in single lines with a bad argument and expects no event. The accepted text
 * and the refused lines belong together, since the first holds the last good values and the second
 * go just past them.
 */
#include "support/ExpLoadKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

TEST(QuarnLoadMgrExpStresCont, EveryControllerAndPackedClassReadsBackWhatItWrites)
{
    Loading l;
    // e7 and e8 are one class with an end measure and with the length 960; e9 and e10 do the same
    // for the curve, where e10 shows that a length of 0 is accepted. e4 goes to the ends of its
    // ranges with -32768, 32767 and 65535.
    const CExStringList text = Lines("TRK:1, ch1, port0\nBLK:0\n"
                                     "e0:CQuarnExpStresContCcNoteCreAbs( 1{:w1}, 3, 11, -30, 255 )\n"
                                     "e1:CQuarnExpStresContCcNoteCreAbs2( 1{:w1}, 4, 7, 0, -2147483648, 0 )\n"
                                     "e2:CQuarnExpStresContCcNoteCreRel( 2{:w1,:w2}, 0, 11, 10, -128 )\n"
                                     "e3:CQuarnExpStresContCcNoteCreRel2( 1{:w2}, 8, 11, 10, 20, 127 )\n"
                                     "e4:CQuarnExpStresContCcNoteCrv( 1{:w2}, 15, 1, -480, 480, -32768, 32767, -16, 65535 )\n"
                                     "e5:CQuarnExpStresContCcTimeAbs( 1, 2/1/0, 11, 100 )\n"
                                     "e6:CQuarnExpStresContCcTimeRelFix( 3, 2/2/10, 7, -10 )\n"
                                     "e7:CQuarnExpStresContCcTimeRelAreaFix( 12, 2/1/0, 3/1/0, 10, 50, 0 )\n"
                                     "e8:CQuarnExpStresContCcTimeRelAreaFix( 1, 2/1/0, 960, 10, 65535, -1 )\n"
                                     "e9:CQuarnExpStresContCcTimeRelCrv( 4, 1/1/0, 2/1/0, 7, 0, -20, 16, 960 )\n"
                                     "e10:CQuarnExpStresContCcTimeRelCrv( 1, 1/1/0, 0, 7, 0, -20, 16, 1 )\n"
                                     "e11:CQuarnExpPackNrpnNoteCreAbs( 1{:w1}, 0, 1, 8, 0, 255 )\n"
                                     "e12:CQuarnExpPackNrpnNoteCreRel( 1{:w1}, 7, 1, 8, -10, -128 )\n"
                                     "e13:CQuarnExpPackRpnNoteCreAbs( 1{:w2}, 2, 0, 0, 5, 12 )\n"
                                     "e14:CQuarnExpPackRpnNoteCreRel( 1{:w2}, 1, 0, 0, 5, 2 )");
    ASSERT_EQ(l.ReadBack(text), text);
    // The end argument, 3/1/0 in e7 and 960 in e8, decides the type that the event reports.
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(7)->GetEvntType(), CQuarnExpEvnt::kTypeMeas);
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(8)->GetEvntType(), CQuarnExpEvnt::kTypeTime);
}

TEST(QuarnLoadMgrExpStresCont, ArgumentsOutOfTheirRangeMakeNothing)
{
    // The curve refuses 32768 and 65536, each one past a value read above. A plain time of 960 is
    // refused where TimeAbs wants a measure position, as are a length of -5 and a list count of
    // -1.
    const char* const refused[] = {
        "CQuarnExpStresContCcNoteCreAbs(1{:w1},3,11,-30,256)",
        "CQuarnExpStresContCcNoteCreAbs(1{:w1},3,256,-30,1)",
        "CQuarnExpStresContCcNoteCreRel(1{:w1},0,11,10,128)",
        "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,0,480,0,32768,0,10)",
        "CQuarnExpStresContCcNoteCrv(1{:w1},0,11,0,480,0,0,0,65536)",
        "CQuarnExpStresContCcTimeAbs(0,960,11,100)",
        "CQuarnExpStresContCcTimeRelAreaFix(0,2/1/0,-5,10,50,0)",
        "CQuarnExpStresContCcTimeRelCrv(0,2/1/0,3/1/0,7,0,-129,0,10)",
        "CQuarnExpPackNrpnNoteCreAbs(1{:w1},0,1,8,0,256)",
        "CQuarnExpPackRpnNoteCreRel(1{:w1},0,0,0,0,-129)",
        "CQuarnExpPackRpnNoteCreRel(-1{:w1},0,0,0,0,1)",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        Loading l;
        EXPECT_EQ(l.Read(text), 0);
    }
}
