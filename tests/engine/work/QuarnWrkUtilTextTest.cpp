/*
 * Checks the text side of CQuarnWrkUtil: event keywords to status bytes and back, event parameters
 * as lists of strings, and the text that names the events of a list. Keyword and status errors are
 * posted to CQuarnErr, whose static state outlives a test, so the fixture resets it around each
 * one. The small builders in the fixture make lone events without a work; the list test needs a
 * real work, because names are looked up among its registered events.
 */
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class QuarnWrkUtilTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory supplies a text dialog built on a null pointer, and Clear then starts the
        // message count at zero, which the exact counts in the tests rely on.
        CQuarnErr::SetDlgFactory([] { return std::make_unique<CQuarnErrDlgText>(nullptr); });
        CQuarnErr::Clear();
    }
    void TearDown() override
    {
        // The error object goes first and the factory is emptied after it, so neither is carried
        // into the next test.
        CQuarnErr::Delete();
        CQuarnErr::SetDlgFactory({});
    }

    static std::unique_ptr<CQuarnWrkEvnt> Channel(BYTE status, BYTE p1, BYTE p2, BYTE p3 = 0, BYTE p4 = 0)
    {
        auto ev = std::make_unique<CQuarnWrkEvnt>();
        ev->SetStatus(status);
        ev->SetPost1(p1);
        ev->SetPost2(p2);
        ev->SetPost3(p3);
        ev->SetPost4(p4);
        return ev;
    }
    static std::unique_ptr<CQuarnWrkEvnt> Meta(BYTE type, std::vector<BYTE> bytes)
    {
        auto ev = std::make_unique<CQuarnWrkEvnt>();
        ev->SetStatus(0xFF);
        // Without bytes only the type is set, which gives a meta event that has no data; the cases
        // with missing data depend on this.
        if (bytes.empty())
            ev->SetMetaType(type);
        else
            ev->SetMeta(type, bytes.data(), static_cast<DWORD>(bytes.size()));
        return ev;
    }
    // A wrong result is reported but does not stop the helper, and the list is returned either
    // way, so a caller can also check that a refused event left it empty.
    static CExStringList Params(const CQuarnWrkEvnt& ev, int expectResult = 0)
    {
        CExStringList list;
        EXPECT_EQ(CQuarnWrkUtil::GetEvntParam(&ev, &list), expectResult);
        return list;
    }
};

TEST_F(QuarnWrkUtilTextTest, KeywordsMapBothWays)
{
    const struct {
        const char* keyword;
        BYTE status, meta;
    } rows[] = {
        {"Beat", 0xFF, 0x58},      {"Meter", 0xFF, 0x59},     {"Tempo", 0xFF, 0x51},    {"End", 0xFF, 0x2F},
        {"Text", 0xFF, 0x01},      {"Copyright", 0xFF, 0x02}, {"SeqName", 0xFF, 0x03},  {"InstName", 0xFF, 0x04},
        {"Lyric", 0xFF, 0x05},     {"Maker", 0xFF, 0x06},     {"CuePoint", 0xFF, 0x07}, {"ChPref", 0xFF, 0x20},
        {"SMPTEOffset", 0xFF, 0x54}, {"SysEx", 0xFF, 0x7F},   {"Note", 0x90, 0},        {"PolyAfter", 0xA0, 0},
        {"Cc", 0xB0, 0},           {"PrgChng", 0xC0, 0},      {"AfterTouch", 0xD0, 0},  {"Pb", 0xE0, 0},
        {"NRPN", 0x10, 0},         {"RPN", 0x20, 0},          {"VCE", 0x30, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.keyword);
        // The meta type starts at 1 so that the rows expecting 0 prove that it is written.
        BYTE status = 0, meta = 1;
        EXPECT_EQ(CQuarnWrkUtil::GetEvntStatus(r.keyword, &status, &meta), 0);
        EXPECT_EQ(status, r.status);
        EXPECT_EQ(meta, r.meta);
        CExString keyword;
        EXPECT_EQ(CQuarnWrkUtil::GetEvntStatus(r.status, r.meta, &keyword), 0);
        EXPECT_EQ(keyword, r.keyword);
    }
    CExString keyword;
    // These two work in one direction only. Status 0xF0 gives the same keyword as meta type 0x7F,
    // while that keyword maps back to 0xFF and 0x7F; a meta type without a keyword of its own
    // falls back to META.
    EXPECT_EQ(CQuarnWrkUtil::GetEvntStatus(0xF0, 0, &keyword), 0);
    EXPECT_EQ(keyword, "SysEx");
    EXPECT_EQ(CQuarnWrkUtil::GetEvntStatus(0xFF, 0x21, &keyword), 0);
    EXPECT_EQ(keyword, "META");
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 0);
}

TEST_F(QuarnWrkUtilTextTest, UnknownKeywordsAndStatusesArePosted)
{
    BYTE status = 7, meta = 7;
    // Keywords are case-sensitive: "Note" is known and "note" is not. On failure the out values
    // keep their 7.
    EXPECT_EQ(CQuarnWrkUtil::GetEvntStatus("note", &status, &meta), 1);
    EXPECT_EQ(status, 7);
    CExString content, cls, func, detail;
    CQuarnErr::Get(&content, &cls, &func, &detail);
    EXPECT_EQ(content, "未対応のｽﾃｰﾀｽが存在します。");
    EXPECT_EQ(cls, "CQuarnWrkUtil");
    EXPECT_EQ(func, "GetEvntStatus");
    EXPECT_EQ(detail, "ｽﾃｰﾀｽ = note");

    CExString keyword("kept");
    // A channel status is accepted with meta type 0 only, so 0x90 with 1 fails although 0x90 with
    // 0 is a note.
    for (auto [s, m] : {std::pair<BYTE, BYTE>{0xFF, 0}, {0x90, 1}, {0x80, 0}, {0xF7, 0}}) {
        SCOPED_TRACE(int(s));
        EXPECT_EQ(CQuarnWrkUtil::GetEvntStatus(s, m, &keyword), 1);
    }
    EXPECT_EQ(keyword, "kept");
    // Get hands out the latest message, here the one for 0xF7, and null is accepted for the parts
    // not wanted.
    CQuarnErr::Get(nullptr, nullptr, nullptr, &detail);
    EXPECT_EQ(detail, "ｽﾃｰﾀｽ = 0xf7    ﾒﾀﾀｲﾌﾟ = 0x00");
    // One message from the unknown keyword and four from the pairs.
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 5);
}

TEST_F(QuarnWrkUtilTextTest, ParameterTextsOfChannelAndEngineEvents)
{
    auto note = Channel(0x90, 60, 100);
    note->SetGateTime(240);
    // The order is note name, gate time, velocity. Note 60 is C3, so the octave is 60 / 12 - 2,
    // and note 0 becomes C-2.
    EXPECT_EQ(Params(*note), (CExStringList{"C3", "240", "100"}));
    auto longNote = Channel(0x90, 0, 1);
    longNote->SetGateTime(0x1'8000'0000LL); // only the low 32 bits, signed
    EXPECT_EQ(Params(*longNote), (CExStringList{"C-2", "-2147483648", "1"}));

    EXPECT_EQ(Params(*Channel(0xA0, 61, 5)), (CExStringList{"C#3", "5"}));
    EXPECT_EQ(Params(*Channel(0xB0, 7, 127)), (CExStringList{"7", "127"}));
    EXPECT_EQ(Params(*Channel(0xC0, 24, 0)), (CExStringList{"24"}));
    EXPECT_EQ(Params(*Channel(0xD0, 9, 0)), (CExStringList{"9"}));
    // Both data bytes become one signed number: 0x40 * 128 + 0 - 8192 is 0.
    EXPECT_EQ(Params(*Channel(0xE0, 0, 0x40)), (CExStringList{"0"}));
    EXPECT_EQ(Params(*Channel(0xE0, 0x7F, 0x7F)), (CExStringList{"8191"}));
    EXPECT_EQ(Params(*Channel(0xE0, 0, 0)), (CExStringList{"-8192"}));
    EXPECT_EQ(Params(*Channel(0x10, 1, 2, 3, 4)), (CExStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(Params(*Channel(0x20, 0, 0, 2, 255)), (CExStringList{"0", "0", "2", "255"}));
    // Status 0x30 gives three values and drops the fourth byte, here 9, unlike 0x10 and 0x20.
    EXPECT_EQ(Params(*Channel(0x30, 0, 112, 5, 9)), (CExStringList{"0", "112", "5"}));
    // An empty list has two meanings: 0xF0 succeeds with nothing to show, while 0x80 is refused
    // with 1.
    EXPECT_TRUE(Params(*Channel(0xF0, 0, 0)).empty());
    EXPECT_TRUE(Params(*Channel(0x80, 60, 0), 1).empty());

    CExStringList list;
    EXPECT_EQ(CQuarnWrkUtil::GetEvntParam(nullptr, &list), 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(QuarnWrkUtilTextTest, ParameterTextsOfMetaEvents)
{
    // The first text is the length of a beat in work ticks, the second the number of beats. The
    // second byte is a power of two: 3 means eighths, and 1920 / 8 is 240.
    EXPECT_EQ(Params(*Meta(0x58, {6, 3, 12, 8})), (CExStringList{"240", "6"}));
    EXPECT_EQ(Params(*Meta(0x58, {4, 2, 24, 8})), (CExStringList{"480", "4"}));
    // Exponent 9 would mean 1920 / 512, which is no whole number of ticks; the result is 480, as
    // for quarters.
    EXPECT_EQ(Params(*Meta(0x58, {3, 9, 24, 8})), (CExStringList{"480", "3"}));
    // The first byte is read as signed, so 0xFD is -3; the second byte does not appear in the
    // text.
    EXPECT_EQ(Params(*Meta(0x59, {0xFD, 0})), (CExStringList{"-3"}));
    // Three bytes, highest first: 0x07A120 is 500000.
    EXPECT_EQ(Params(*Meta(0x51, {0x07, 0xA1, 0x20})), (CExStringList{"500000"}));
    EXPECT_EQ(Params(*Meta(0x01, {'a', 'b', 'c'})), (CExStringList{"\"abc\""}));
    // A zero byte ends the text at that point, and the closing quote is lost with the rest.
    EXPECT_EQ(Params(*Meta(0x05, {'a', 0, 'b'})), (CExStringList{"\"a"}));
    EXPECT_EQ(Params(*Meta(0x20, {0})), (CExStringList{"\""}));
    EXPECT_TRUE(Params(*Meta(0x2F, {})).empty());
    EXPECT_TRUE(Params(*Meta(0x21, {1})).empty());
    EXPECT_TRUE(Params(*Meta(0x7F, {0x43, 1, 2, 3})).empty());
    // Meta data too short for its kind gives no text rather than a read past it.
    EXPECT_TRUE(Params(*Meta(0x58, {4})).empty());
    EXPECT_TRUE(Params(*Meta(0x51, {0x07, 0xA1})).empty());
    EXPECT_TRUE(Params(*Meta(0x01, {})).empty());
}

TEST_F(QuarnWrkUtilTextTest, MetaStringIsLeftAloneWithoutBytes)
{
    _WRK_EVNT rec;
    CExString text("kept");
    CQuarnWrkUtil::ConvMetaString(rec, &text);
    EXPECT_EQ(text, "kept");
    // The array has no terminating zero, so DataLen alone decides where the text ends.
    BYTE bytes[] = {'x', 'y'};
    rec.Data = bytes;
    rec.DataLen = 2;
    CQuarnWrkUtil::ConvMetaString(rec, &text);
    EXPECT_EQ(text, "\"xy\"");
}

TEST_F(QuarnWrkUtilTextTest, EventListTextNamesRegisteredEvents)
{
    CQuarnWrk wrk;
    CQuarnWrkBlk* blk = wrk.NewTrk(0)->NewBlk();
    CQuarnWrkEvntList list;
    for (DWORD no : {12u, 15u, 40u}) {
        auto ev = std::make_unique<CQuarnWrkEvnt>(blk, no);
        // The list takes the plain pointer first, because the move in the next line hands the
        // event to the block and leaves ev null.
        list.AddTail(ev.get());
        blk->AddTail(std::move(ev), 1);
    }
    CExString text;
    EXPECT_EQ(CQuarnWrkUtil::GetWrkEvntListParam(&wrk, &list, &text), 0);
    // The count comes first, then the event numbers in list order.
    EXPECT_EQ(text, "3{:w12,:w15,:w40}");

    auto loose = std::make_unique<CQuarnWrkEvnt>(blk, 77);
    list.AddTail(loose.get());
    blk->AddTail(std::move(loose), 0); // in the block, never registered
    EXPECT_EQ(CQuarnWrkUtil::GetWrkEvntListParam(&wrk, &list, &text), 0);
    // The unregistered event still counts towards the 4, but its number 77 is replaced by question
    // marks.
    EXPECT_EQ(text, "4{:w12,:w15,:w40,:w??}");

    CQuarnWrkEvntList empty;
    EXPECT_EQ(CQuarnWrkUtil::GetWrkEvntListParam(&wrk, &empty, &text), 0);
    EXPECT_EQ(text, "0{}");
    text = "kept";
    // A missing work or a missing list is an error and leaves the text as it was, unlike the empty
    // list above, which overwrites it.
    EXPECT_EQ(CQuarnWrkUtil::GetWrkEvntListParam(nullptr, &empty, &text), 1);
    EXPECT_EQ(CQuarnWrkUtil::GetWrkEvntListParam(&wrk, static_cast<CQuarnWrkEvntList*>(nullptr), &text), 1);
    EXPECT_EQ(text, "kept");
}

} // namespace
