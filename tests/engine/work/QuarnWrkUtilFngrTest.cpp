/*
 * Checks how CQuarnWrkUtil takes a text line apart into an event number, a position, a string, a
 * finger and a choking value. Parse drives the whole-line reader with a fresh Fingering for each
 * case, so an output the reader did not reach still shows its 99 or -99. The last test calls two
 * of the part readers directly and checks what they leave in the text.
 */
#include "engine/work/QuarnWrkUtil.h"

#include <gtest/gtest.h>

namespace {

// What one line left in the outputs; 99 (and -99) mean "not stored".
struct Fingering {
    DWORD no = 99;
    LONG pos = 99;
    BYTE gen = 99;
    BYTE fng = 99;
    signed char cho = -99;
};

int Parse(const char* line, Fingering& f)
{
    return CQuarnWrkUtil::GetFngrInfo(line, &f.no, &f.pos, &f.gen, &f.fng, &f.cho);
}

TEST(QuarnWrkUtilFngrTest, ReadsAWholeFingeringLine)
{
    struct Case {
        const char* name;
        const char* line;
        int result;
        DWORD no;
        LONG pos;
        int gen, fng, cho;
    };
    // Numbers follow their prefix: 010 is octal 8, 0x10 is 16, and 0xFF stored in a signed char
    // reads -1. String 258 is 0x102, so its low byte 2 remains. A failing line keeps what was read
    // before the failure, as the row with fret -1 shows.
    const Case cases[] = {
        {"full line", "w12:x[ﾎﾟｼﾞｼｮﾝ:5,弦:2,指:1,ﾌﾚｯﾄ:7,ﾁｮｰｷﾝｸﾞ:0]", 0, 12, 5, 2, 1, 0},
        {"octal and hex numbers", "w010:C3[ﾎﾟｼﾞｼｮﾝ:0x10,弦:06,指:4,ﾌﾚｯﾄ:0,ﾁｮｰｷﾝｸﾞ:0xFF]", 0, 8, 16, 6, 4, -1},
        {"string keeps its low 8 bits", "w1:x[ﾎﾟｼﾞｼｮﾝ:1,弦:258,指:1,ﾌﾚｯﾄ:0,ﾁｮｰｷﾝｸﾞ:2]", 0, 1, 1, 2, 1, 2},
        {"negative fret fails though not kept", "w1:x[ﾎﾟｼﾞｼｮﾝ:1,弦:2,指:3,ﾌﾚｯﾄ:-1,ﾁｮｰｷﾝｸﾞ:0]", 1, 1, 1, 2, 3, -99},
        {"keywords out of order", "w7:x[弦:2,ﾎﾟｼﾞｼｮﾝ:5,指:1,ﾌﾚｯﾄ:7,ﾁｮｰｷﾝｸﾞ:0]", 1, 7, 99, 99, 99, -99},
        {"line ends after a keyword", "w7:x[ﾎﾟｼﾞｼｮﾝ", 1, 7, 99, 99, 99, -99},
        {"value not a whole number", "w7:x[ﾎﾟｼﾞｼｮﾝ:5a", 1, 7, 99, 99, 99, -99},
        {"empty line", "", 1, 99, 99, 99, 99, -99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fingering f;
        EXPECT_EQ(Parse(c.line, f), c.result);
        EXPECT_EQ(f.no, c.no);
        EXPECT_EQ(f.pos, c.pos);
        EXPECT_EQ(f.gen, c.gen);
        EXPECT_EQ(f.fng, c.fng);
        EXPECT_EQ(f.cho, c.cho);
    }
}

TEST(QuarnWrkUtilFngrTest, EventNumberNeedsALowerCaseWAndANumber)
{
    for (const char* first : {"W12", "w", "w-3", "w12a", "12"}) {
        SCOPED_TRACE(first);
        Fingering f;
        EXPECT_EQ(Parse((std::string(first) + ":x[ﾎﾟｼﾞｼｮﾝ:5,弦:2,指:1,ﾌﾚｯﾄ:7,ﾁｮｰｷﾝｸﾞ:0]").c_str(), f), 1);
        EXPECT_EQ(f.no, 99u);
        EXPECT_EQ(f.pos, 99);
    }
}

TEST(QuarnWrkUtilFngrTest, PartsConsumeTheirTokens)
{
    // The number is cut off together with the opening bracket and the w, while the closing bracket
    // stays in the text.
    CExString text("[w5]:rest");
    DWORD no = 0;
    EXPECT_EQ(CQuarnWrkUtil::GetFngrEvntNo(&text, &no), 0);
    EXPECT_EQ(no, 5u);
    EXPECT_EQ(text, "]:rest");

    // The rest starts at the comma before the next keyword, which is also how this text itself
    // begins.
    CExString param(",弦:3,指");
    LONG v = 0;
    EXPECT_EQ(CQuarnWrkUtil::GetFngrParam(&param, "弦", &v), 0);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(param, ",指");
    EXPECT_EQ(CQuarnWrkUtil::GetFngrParam(&param, "指", &v), 1); // no value follows
}

} // namespace
