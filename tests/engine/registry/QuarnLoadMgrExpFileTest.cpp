// The text readers of the phrase-library classes: curves, ornaments and
// free insertion read back the lines their writers make, and refuse
// arguments outside their kinds.

#include "engine/expressions/ExpFileSmfContCc.h"
#include "engine/expressions/ExpFileSmfContPb.h"
#include "engine/expressions/ExpFileSmfNoteTrml.h"
#include "engine/registry/QuarnExpUtil.h"
#include "support/ExpLoading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace exp_test;

namespace {

// Notes w1, w2 and w5 and one block to read into.
struct FileLoading : ExpLoading {
    // The number after w becomes the event number, so the third note is event 5 and not 3. No note
    // is w9, which the refused texts use as a missing event.
    FileLoading() : ExpLoading("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 62, 480\nw5:1/3/0, Note, 64, 480\n") {}

    // The class's own reader, as the class table names it.
    int Read(const char* cls, const char* args)
    {
        // The reader is called through the member pointer of the class table, not through
        // LoadExpEvnt, so its own return code can be checked. LoadExpEvnt gives 0 for arguments
        // that do not fit, which would hide the difference between the codes 1 and 0 expected
        // below.
        const CQuarnExpClassRow* row = CQuarnExpUtil::Find(cls);
        EXPECT_TRUE(row && row->reader) << cls;
        // The result -1 for a missing reader equals neither expected code, so it cannot pass for a
        // refusal. The 3 is the event number handed to the reader.
        return row && row->reader ? (loader.*row->reader)(cls, args, 3, blk) : -1;
    }
};

// Copies the event numbers in list order. The list must hold live events only, since each entry is
// dereferenced.
std::vector<DWORD> FileNos(const CQuarnExpWrkEvntList* list)
{
    std::vector<DWORD> nos;
    for (const CQuarnWrkEvnt* e : list->Get())
        nos.push_back(e->GetEvntNo());
    return nos;
}

} // namespace

// The same text serves as input and as expected listing, so it has to be spelled exactly as the
// writers spell it, with their blanks and quotes. The numbers include the ends of the ranges, such
// as 255, 65535, 127 and -128, which must be accepted and printed unchanged.
TEST(QuarnLoadMgrExpFile, EveryLibraryClassReadsBackTheLineItsWriterMade)
{
    FileLoading l;
    // The e numbers are also the keys of the lookups below, so renumbering the lines means
    // changing those as well. e0 and e1 are one class with the two forms of the end, 3/2/120 and
    // 960.
    const CExStringList text = Lines(
        "TRK:1, ch1, port0\nBLK:0\n"
        "e0:CQuarnExpFileSmfContCc( 1{:w1}, \"GlisDn.mid\", 9, 2/1/0, 3/2/120, 11, 65535 )\n"
        "e1:CQuarnExpFileSmfContCc( 1{:w1}, \"C:\\Lib\\GlisDn.mid\", 0, 2/1/0, 960, 7, 100 )\n"
        "e2:CQuarnExpFileSmfContCc2( 2{:w1,:w2}, \"a.mid\", 40, -120, 240, 11, 80 )\n"
        "e3:CQuarnExpFileSmfContCc3( 1{:w5}, \"a.mid\", 255, -2147483648, 2147483647, 255, 80, 30 )\n"
        "e4:CQuarnExpFileSmfContPb( 1{:w1}, \"Sdn5nt.mid\", 4, 2/1/0, 3/2/120, 70 )\n"
        "e5:CQuarnExpFileSmfContPb( 0{}, \"Sdn5nt.mid\", 4, 1/1/0, 0, 70 )\n"
        "e6:CQuarnExpFileSmfContPb2( 1{:w2}, \"b.mid\", 8, -5, 5, 90 )\n"
        "e7:CQuarnExpFileSmfContPb3( 1{:w1}, \"b.mid\", 8, 0, 5, 90, 10 )\n"
        "e8:CQuarnExpFileSmfContPb4( 1{:w1}, \"b.mid\", 22, 0, 480, 90, 50, 10 )\n"
        "e9:CQuarnExpFileSmfContPbEg( 1{:w1}, \"b.mid\", 22, 0, 480, 90, 60, 120, 50, 10 )\n"
        "e10:CQuarnExpFileSmfContPbEg2( 1{:w1}, \"ﾋﾞﾌﾞﾗｰﾄ3.mid\", 22, 0, 480, 90, 2147483647, 120, 50, 20, 10 )\n"
        "e11:CQuarnExpFileSmfNoteTril2( 1{:w1}, \"f.mid\", \"m.mid\", \"e.mid\", 480, 60, 120, 1, 2, 3, -1, 1, -2 )\n"
        "e12:CQuarnExpFileSmfNoteTril3( 1{:w1}, \"f.mid\", \"m.mid\", \"e.mid\", 480, 60, 120, 127, 0, -128 )\n"
        "e13:CQuarnExpFileSmfNoteTurn( 1{:w1}, \"t.mid\", 240, 5, 1, 2, 3 )\n"
        "e14:CQuarnExpFileSmfNoteTurn2( 1{:w1}, \"t.mid\", 240, -2, 2, -1 )\n"
        "e15:CQuarnExpFileSmfNoteMord2( 1{:w5}, \"m.mid\", 0, 1, 0, -1 )\n"
        "e16:CQuarnExpFileSmfNoteTrml1( 1{:w1}, \"r.mid\", 480, 8, 10, 255 )\n"
        "e17:CQuarnExpFileSmfNoteTrml2( 2{:w1,:w5}, 1{:w2}, \"r.mid\", 480, 8, 10, 20, 10, -5 )\n"
        "e18:CQuarnExpFileSmfNoteGlis1( 2{:w1,:w2}, \"GlisDn.mid\", 120 )\n"
        "e19:CQuarnExpFileSmfNoteArpg( 2{:w2,:w1}, \"Arp.mid\", 480 )\n"
        "e20:CQuarnExpFileSmfFree( \"free.mid\", 3/2/120 )");
    ASSERT_EQ(l.loader.LoadExp(text), 0);
    EXPECT_EQ(l.Listing(), Joined(text));

    // The end argument picked the form: an end measure or a length.
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(0)->GetEvntType(), CQuarnExpEvnt::kTypeMeas);
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(1)->GetEvntType(), CQuarnExpEvnt::kTypeTime);
    // e5 has the empty list 0{} and ends in 0, which still counts as a length and not as a missing
    // end.
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(5)->GetEvntType(), CQuarnExpEvnt::kTypeTime);
    // The colon in C: is also a delimiter of the argument tokens, so the quotes have to keep the
    // name in one piece.
    const auto* cc = dynamic_cast<const CQuarnExpFileSmfContCc*>(l.exp.GetEvntInEvntPosArray(1));
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->GetFileName(), "C:\\Lib\\GlisDn.mid") << "a drive letter reaches the expression whole";
    EXPECT_EQ(cc->GetTimeW(), 960u);
    const auto* trml = dynamic_cast<const CQuarnExpFileSmfNoteTrml2*>(l.exp.GetEvntInEvntPosArray(17));
    ASSERT_NE(trml, nullptr);
    EXPECT_EQ(FileNos(trml->GetWrkEvntList()), (std::vector<DWORD>{1, 5}));
    EXPECT_EQ(FileNos(trml->GetWrkEvntList2()), (std::vector<DWORD>{2}));
}

// Each bad text leaves the block empty; the code then tells a refusal, 1, from a curve that is
// passed over, 0.
TEST(QuarnLoadMgrExpFile, AnArgumentOutsideItsKindCreatesNothing)
{
    struct Case {
        const char* why;
        const char* cls;
        const char* args;
        int code;
    };
    // The range rows take the first value past an end that the test above accepts: 256 after 255
    // for a byte, 128 after 127 and -129 after -128 for a signed char, 65536 after 65535 for a
    // word.
    const Case cases[] = {
        {"byte 256", "CQuarnExpFileSmfContCc2", "(1{:w1},a.mid,256,0,240,11,80)", 1},
        {"byte -1", "CQuarnExpFileSmfNoteTrml1", "(1{:w1},r.mid,480,-1,10,20)", 1},
        {"char 128", "CQuarnExpFileSmfNoteTurn2", "(1{:w1},t.mid,240,128,0,0)", 1},
        {"char -129", "CQuarnExpFileSmfNoteTril3", "(1{:w1},f,m,e,480,60,120,0,0,-129)", 1},
        {"word 65536", "CQuarnExpFileSmfContPb2", "(1{:w1},b.mid,8,-5,5,65536)", 1},
        {"word -1 as the last", "CQuarnExpFileSmfContPbEg2", "(1{:w1},b.mid,22,0,480,90,60,120,50,20,-1)", 1},
        {"ulong -1", "CQuarnExpFileSmfNoteGlis1", "(1{:w1},g.mid,-1)", 1},
        {"ulong -1 in an envelope", "CQuarnExpFileSmfContPbEg", "(1{:w1},b.mid,22,0,480,90,-1,120,50,10)", 1},
        {"a letter after digits", "CQuarnExpFileSmfContCc3", "(1{:w1},a.mid,40,0,240x,11,80,30)", 1},
        {"a name as the last token", "CQuarnExpFileSmfNoteArpg", "(1{:w1},\"Arp.mid\")", 1},
        {"the second name as the last token", "CQuarnExpFileSmfNoteTril2", "(1{:w1},f,m)", 1},
        {"a missing event", "CQuarnExpFileSmfNoteMord2", "(1{:w9},m.mid,120,0,0,0)", 1},
        {"a missing event in the second list", "CQuarnExpFileSmfNoteTrml2", "(1{:w1},1{:w9},r.mid,480,8,0,0,0,0)", 1},
        {"a reference the writer could not number", "CQuarnExpFileSmfNoteTurn", "(1{:w??},t.mid,240,5,1,2,3)", 1},
        {"a measure without its tick", "CQuarnExpFileSmfFree", "(free.mid,3/2)", 1},
        {"a missing last measure", "CQuarnExpFileSmfFree", "(free.mid,)", 1},
        {"a name without ','", "CQuarnExpFileSmfFree", "(free.mid)", 1},
        {"a negative length", "CQuarnExpFileSmfContPb", "(1{:w1},b.mid,4,2/1/0,-480,70)", 1},
        {"an end measure without its tick", "CQuarnExpFileSmfContCc", "(1{:w1},a.mid,9,2/1/0,3/2,11,50)", 1},
        {"two arguments missing", "CQuarnExpFileSmfContPb4", "(1{:w1},b.mid,22,0,480,90)", 1},
        // A range curve whose start or end is skipped makes nothing, and
        // that is no failure.
        {"start not followed by ','", "CQuarnExpFileSmfContPb", "(1{:w1},b.mid,4,2/1/0}480,70)", 0},
        {"end not followed by ','", "CQuarnExpFileSmfContCc", "(1{:w1},a.mid,9,2/1/0,3/2/120)11,50)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FileLoading l;
        EXPECT_EQ(l.Read(c.cls, c.args), c.code);
        // Checked for both codes, since a reader could report 1 after it has already added its
        // event.
        EXPECT_EQ(l.blk->GetCount(), 0);
    }
}
