/*
 * Loads set-up expressions from their text form and checks what can come of it: a listing equal to
 * the input, events written into the part, or no expression at all. Each case builds its own
 * Loading, so nothing carries over from one text to the next. Many of the refused texts vary the
 * quoted hexadecimal strings, down to NUL bytes inside the quotes.
 */
#include "engine/expressions/ExpInit.h"
#include "support/ExpEventKit.h"
#include "support/ExpLoadKit.h"

#include <gtest/gtest.h>

#include <string>

using namespace exp_test;

TEST(QuarnLoadMgrExpInit, EverySetUpClassReadsBackWhatItWrites)
{
    Loading l;
    // The letter case of the quoted text is kept, so the 4c of e1 is listed as 4c and the 4C of e0
    // as 4C.
    const CExStringList text = Lines(
        "TRK:1, ch1, port0\nBLK:0\n"
        "e0:CQuarnExpInitPrmChange( 2/1/0, \"4C\", \"080007\", \"01\" )\n"
        "e1:CQuarnExpInitPrmChange2( 1, 0, 960, \"4c\", \"08000A\", \"7F00\" )\n"
        "e2:CQuarnExpInitPrmChange3( 1{:w1}, -120, \"43\", \"000004\", \"0102\" )\n"
        "e3:CQuarnExpInitPrmChangeXg( 0, \"080007\", \"01\" )\n"
        "e4:CQuarnExpInitPrmChangeXg2( 65535, 2, 1/1/0, \"080007\", \"01\" )\n"
        "e5:CQuarnExpInitPrmChangeXg3( 2{:w1,:w2}, 5, \"080007\", \"01\" )\n"
        "e6:CQuarnExpInitXginit( 1/1/0 )\n"
        "e7:CQuarnExpInitXginit2( 1, 0, 2147483647 )\n"
        "e8:CQuarnExpInitPro( 3/2/120, 255, 0, 40 )\n"
        "e9:CQuarnExpInitPro2( 1, 0, 0, 1, 2, 3 )\n"
        "e10:CQuarnExpInitPro3( 1{:w2}, -2147483648, 1, 2, 40 )\n"
        "e11:CQuarnExpInitPbRange( 1, 1000, 13 )\n"
        "e12:CQuarnExpInitPbRange2( 0, 1, 0, 2/1/0, 12 )\n"
        "e13:CQuarnExpInitPbRange3( 1{:w1}, -200, 255 )");
    ASSERT_EQ(l.ReadBack(text), text);
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(0)->GetEvntType(), CQuarnExpEvnt::kTypeMeas);
    EXPECT_EQ(l.exp.GetEvntInEvntPosArray(1)->GetEvntType(), CQuarnExpEvnt::kTypeTime);
    // The Xg text has no model argument; the object supplies 4C itself. The unchecked cast relies
    // on the listing above having shown e3 to be this class.
    EXPECT_EQ(static_cast<CQuarnExpInitPrmChangeXg*>(l.exp.GetEvntInEvntPosArray(3))->GetModelID(), "4C");
}

TEST(QuarnLoadMgrExpInit, TheReadTextsWriteTheirEvents)
{
    Loading l;
    ASSERT_EQ(l.loader.LoadExp(Lines("TRK:1, ch1, port0\nBLK:0\n"
                                     "e0:CQuarnExpInitPrmChange( 0, \"4c\", \"080007\", \"01\" ),Mstr\n"
                                     "e1:CQuarnExpInitPro3( 1{:w2}, 0, 1, 2, 40 )")),
              0);
    ASSERT_EQ(l.exp.GetEvntNum(), 2) << "a master-track ending is left unread";
    EXPECT_EQ(l.Run(), 0);
    // w2 starts at 480, so the 40 of e1 becomes a program change there, while its 1 and 2 go out
    // as controllers 0 and 32 one tick earlier, at 479. The lower-case 4c of e0 ends up as the
    // byte 4C.
    EXPECT_EQ(Evnts(l.PartBlk()),
              (std::vector<std::string>{"0:N60", "0:SX43 10 4C 08 00 07 01 F7*", "479:CC0=1*", "479:CC32=2*", "480:N62",
                                        "480:PC40*"}));
}

TEST(QuarnLoadMgrExpInit, BadArgumentsMakeNothing)
{
    // The accepted texts have two digits, six digits and whole pairs in the three strings. Three
    // digits in the first, five or seven in the second or an odd count in the third are refused,
    // as are missing quotes. The Xg class fails on 4C because its six digits are expected there.
    const char* const refused[] = {
        "CQuarnExpInitPrmChange(0,\"4C\",\"08000\",\"01\")",
        "CQuarnExpInitPrmChange(0,\"4C\",\"0800070\",\"01\")",
        "CQuarnExpInitPrmChange(0,\"4C3\",\"080007\",\"01\")",
        "CQuarnExpInitPrmChange(0,\"4C\",\"080007\",\"0\")",
        "CQuarnExpInitPrmChange(0,\"4C\",\"080007\",\"01020\")",
        "CQuarnExpInitPrmChange(0,4C,\"080007\",\"01\")",
        "CQuarnExpInitPrmChange(0,\"4C\",\"080007\")",
        "CQuarnExpInitPrmChange(-1,\"4C\",\"080007\",\"01\")",
        "CQuarnExpInitPrmChange(1/1,\"4C\",\"080007\",\"01\")",
        "CQuarnExpInitPrmChangeXg(0,\"4C\",\"080007\",\"01\")",
        "CQuarnExpInitXginit(x)",
        "CQuarnExpInitXginit2(1,65536,0)",
        "CQuarnExpInitPro(0,256,0,0)",
        "CQuarnExpInitPro(0,0,0)",
        "CQuarnExpInitPro2(-1,0,0,0,0,0)",
        "CQuarnExpInitPro3(1{:w1},0,1,2,-1)",
        "CQuarnExpInitPro3(1{:w7},0,1,2,3)",
        "CQuarnExpInitPbRange(256,0,12)",
        "CQuarnExpInitPbRange2(0,1,0,0)",
        "CQuarnExpInitPbRange3(1{:w1},x,12)",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        Loading l;
        EXPECT_EQ(l.Read(text), 0);
    }
}

// A NUL byte inside a quoted text would cut the text the expression keeps:
// its listing would then show another text, or one that never reads back.
TEST(QuarnLoadMgrExpInit, AQuotedTextWithANulByteMakesNothing)
{
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a NUL, which a plain literal would lose. Each quoted
    // string has a length that would be accepted, for example six characters in 0800, NUL, A, so a
    // check of the length alone would let it through.
    const std::string refused[] = {
        "CQuarnExpInitPrmChange(0,\"4C\",\"080007\",\"0\0\")"s,
        "CQuarnExpInitPrmChange(0,\"4C\",\"080007\",\"\0\0\")"s,
        "CQuarnExpInitPrmChange(0,\"4C\",\"0800\0A\",\"01\")"s,
        "CQuarnExpInitPrmChange(0,\"4\0\",\"080007\",\"01\")"s,
        "CQuarnExpInitPrmChangeXg(0,\"080007\",\"01\0\0\")"s,
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(::testing::PrintToString(text));
        Loading l;
        ASSERT_EQ(l.loader.LoadExp(Lines("TRK:1\nBLK:0")), 0);
        CQuarnExpBlk* first = l.exp.Get(0)->Get(0);
        EXPECT_EQ(l.loader.LoadExpEvnt(CExString(text), 3, first), 0);
        EXPECT_EQ(first->GetCount(), 0);
    }
}
