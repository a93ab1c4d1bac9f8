/*
 * Exercises static helpers of CQuarnWrkUtil, some on lone events and some on small works built
 * with WorkBuilder. Builder times are song ticks and come out halved in the work, so a note given
 * at 960 sits at 480. A refusal shows as the return value 1, and when deleting or re-timing also
 * as a text sent to the current expression event. That event is a static setting, so a test that
 * records texts installs its recorder for its own scope.
 */
#include "engine/work/QuarnExpErrSink.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "support/WorkBuilder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vxtest;

namespace {

// An expression event that keeps the failure texts handed to it.
class RecordingExp : public CQuarnExpErrSink {
public:
    // The four parts are joined with bars, so an empty detail still leaves a bar at the end of the
    // text.
    void DispErrMsg(CExString title, CExString message, CExString function, CExString detail) override
    {
        texts.push_back(title + "|" + message + "|" + function + "|" + detail);
    }
    std::vector<std::string> texts;
};

// Sets the current expression event for one test.
struct CurrentExp {
    // Declare this after the sink it points to: locals are destroyed in reverse order, so the
    // static pointer is cleared before the sink is gone. The end of the scope sets null and does
    // not bring back an earlier sink.
    explicit CurrentExp(CQuarnExpErrSink* e) { CQuarnWrkUtil::SetExpEvnt(e); }
    ~CurrentExp() { CQuarnWrkUtil::SetExpEvnt(nullptr); }
};

} // namespace

TEST(ToolboxSwaps, RegistersAndFields)
{
    // A swap exchanges a register with one field of the event. With 300 in the register and note
    // 60 in the event, the field becomes 127 and the register receives 60.
    struct Case {
        const char* name;
        int (*swap)(CQuarnWrkEvnt*, int);
        LONG reg;
        LONG field;      // field afterwards
        LONG regAfter;   // register afterwards
    };
    const Case cases[] = {
        {"note clamps high", CQuarnWrkUtil::SwapNote, 300, 127, 60},
        {"note clamps low", CQuarnWrkUtil::SwapNote, -5, 0, 60},
        {"velocity", CQuarnWrkUtil::SwapVelo, 64, 64, 100},
        {"on time of -1 is 0", CQuarnWrkUtil::SwapOnTime, -1, 0, 960},
        {"gate time", CQuarnWrkUtil::SwapGateTime, 120, 120, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrkEvnt e;
        e.SetStatus(0x90);
        e.SetPost1(60);
        e.SetPost2(100);
        e.SetTime(960, 0);
        e.SetGateTime(240);
        e.SetNoteInfo(4, c.reg);
        EXPECT_EQ(c.swap(&e, 4), 0);
        // The getter is chosen by comparing function pointers, with gate time as the fallback, so
        // another swap in the table needs its own branch here.
        const LONG field = c.swap == CQuarnWrkUtil::SwapNote   ? e.GetPost1()
                           : c.swap == CQuarnWrkUtil::SwapVelo ? e.GetPost2()
                           : c.swap == CQuarnWrkUtil::SwapOnTime
                               ? static_cast<LONG>(e.GetTime())
                               : static_cast<LONG>(e.GetGateTime());
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(e.GetNoteInfo(4), c.regAfter);
        // Register numbers 10 and -1 and a missing event are refused with 1.
        EXPECT_EQ(c.swap(&e, 10), 1);
        EXPECT_EQ(c.swap(&e, -1), 1);
        EXPECT_EQ(c.swap(nullptr, 0), 1);
    }
}

TEST(ToolboxSetupEvents, WhichEventsAPartCopies)
{
    auto sys = [](std::vector<BYTE> bytes) {
        auto e = std::make_unique<CQuarnWrkEvnt>();
        e->SetStatus(0xF0);
        e->SetSys(bytes.data(), static_cast<DWORD>(bytes.size()));
        return e;
    };
    auto plain = [](BYTE status) {
        auto e = std::make_unique<CQuarnWrkEvnt>();
        e->SetStatus(status);
        return e;
    };
    struct Case {
        const char* name;
        std::unique_ptr<CQuarnWrkEvnt> e;
        int expected;
    };
    Case cases[] = {
        {"note", plain(0x90), 0},
        {"controller", plain(0xB0), 1},
        {"program", plain(0xC0), 1},
        {"packed RPN", plain(0x20), 1},
        {"voice", plain(0x30), 1},
        {"XG part message of this part", sys({0x43, 0x10, 0x4C, 0x08, 0x12, 0x03, 0x10}), 1},
        {"address block 0A", sys({0x43, 0x10, 0x4C, 0x0A, 0x12, 0x03, 0x10}), 1},
        {"another part", sys({0x43, 0x10, 0x4C, 0x08, 0x02, 0x03, 0x10}), 0},
        {"six bytes only", sys({0x43, 0x10, 0x4C, 0x08, 0x12, 0x03}), 0},
    };
    // The loop must go by reference, since a case owns its event through a unique_ptr and cannot
    // be copied.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments 2 and 1 fit part byte 0x12, which is 1 * 16 + 2. Part byte 0x02 has the
        // same low digit but is refused.
        EXPECT_EQ(CQuarnWrkUtil::IsCopyEvnt(c.e.get(), 2, 1), c.expected);
    }
    EXPECT_EQ(CQuarnWrkUtil::IsCopyEvnt(nullptr, 0, 0), 0);
}

TEST(ToolboxDelete, DeletesOnlyEventsOfABlock)
{
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480)}).Build();
    CQuarnWrkBlk* blk = wrk->Get(1)->Get(0);
    RecordingExp exp;
    CurrentExp current(&exp);

    // This event belongs to no block, so there is nothing to delete it from: the call returns 1
    // and posts one text.
    CQuarnWrkEvnt loose;
    EXPECT_EQ(CQuarnWrkUtil::DelEvnt(&loose), 1);
    ASSERT_EQ(exp.texts.size(), 1u);
    EXPECT_EQ(exp.texts[0], "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ編集時(第２段階)にｴﾗｰが発生しました。|"
                            "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄを削除する際にｴﾗｰが発生した。|CQuarnWrkUtil::DelEvnt|");
    exp.SetErrKind(1);
    EXPECT_EQ(CQuarnWrkUtil::DelEvnt(nullptr), 1);
    EXPECT_EQ(exp.texts.size(), 1u) << "an expression with an error kind gets no more texts";

    CQuarnWrkEvnt* note = blk->Get(0);
    // The number is read before the delete, because the note must not be touched afterwards and
    // the lookup below still needs it.
    const DWORD no = note->GetEvntNo();
    EXPECT_EQ(CQuarnWrkUtil::DelEvnt(note), 0);
    EXPECT_EQ(blk->GetCount(), 0);
    EXPECT_EQ(wrk->GetEvntInEvntPosArray(no, 0), nullptr);
}

TEST(ToolboxNoteTimes, ResetOnAndOff)
{
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480), Note(960, 62, 100, 480)}).Build();
    CQuarnWrkBlk* blk = wrk->Get(1)->Get(0);
    CQuarnWrkEvnt* first = blk->Get(0);
    CQuarnWrkEvnt source;
    first->SetProcWrkEvnt(&source);

    // On and off may be equal, which gives a gate time of 0; the call is refused once on lies
    // after off, as with 700 and 650 below.
    EXPECT_EQ(CQuarnWrkUtil::ResetNoteOnOff(first, 600, 600), 0);
    EXPECT_EQ(first->GetGateTime(), 0);
    EXPECT_EQ(blk->Get(1), first) << "re-placed after the note at 480";
    // The shift is the distance moved, 600 - 0, and it is written to the linked source event, not
    // to the moved one.
    EXPECT_EQ(source.GetTimeShift(), 600);
    ULONG m = 0, b = 0, k = 0;
    first->GetMeas(&m, &b, &k);
    // Time 600 is one beat of 480 plus 120 ticks; beats count from 1, hence beat 2.
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(k, 120u);

    RecordingExp exp;
    CurrentExp current(&exp);
    EXPECT_EQ(CQuarnWrkUtil::ResetNoteOnOff(first, 700, 650), 1);
    EXPECT_EQ(first->GetTime(), 600) << "a failed reset changes nothing";
    CQuarnWrkEvnt cc;
    cc.SetStatus(0xB0);
    EXPECT_EQ(CQuarnWrkUtil::ResetNoteOnOff(&cc, 0, 1), 1);
    EXPECT_EQ(CQuarnWrkUtil::ResetNoteOnOff(nullptr, 0, 1), 1);
    ASSERT_EQ(exp.texts.size(), 3u);
    EXPECT_NE(exp.texts[0].find("Note-Onの時刻がNote-Offの時刻を越えている。"), std::string::npos);
    EXPECT_NE(exp.texts[1].find("Noteでない"), std::string::npos);
    EXPECT_NE(exp.texts[2].find("存在しない"), std::string::npos);
}

TEST(ToolboxCreation, NewEventsTakeTheNextFreeNumber)
{
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480)}).Build();
    CQuarnWrkBlk* blk = wrk->Get(1)->Get(0);
    std::unique_ptr<CQuarnWrkEvnt> e;
    ASSERT_EQ(CQuarnWrkUtil::CreateWrkEvnt(blk, &e), 0);
    // The number is still the free one after the call, so creating an event does not use it up.
    // The block is already set as owner although the event is not in it.
    EXPECT_EQ(e->GetEvntNo(), wrk->GetFreeEvntNo());
    EXPECT_EQ(e->GetOwner(), blk);
    EXPECT_EQ(blk->GetCount(), 1) << "not inserted";
    CQuarnWrkBlk loose(nullptr, 0);
    EXPECT_EQ(CQuarnWrkUtil::CreateWrkEvnt(&loose, &e), 1);
}

TEST(ToolboxPitchBend, ValueInDataBytes)
{
    struct Case {
        short value;
        BYTE post1, post2;
    };
    // The value is stored as value + 8192 in two 7-bit halves, low half first. For -1 that is
    // 8191, or 0x1FFF, which splits into 0x7F and 0x3F.
    const Case cases[] = {{0, 0x00, 0x40}, {8191, 0x7F, 0x7F}, {-8192, 0x00, 0x00}, {1, 0x01, 0x40}, {-1, 0x7F, 0x3F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        _WRK_EVNT rec;
        CQuarnWrkUtil::SetPitchBend(rec, c.value);
        EXPECT_EQ(rec.Post1, c.post1);
        EXPECT_EQ(rec.Post2, c.post2);
        EXPECT_EQ(CQuarnWrkUtil::GetPitchBend(rec), c.value);
    }
}

TEST(ToolboxTempo, TempoInEffect)
{
    // In work ticks the tempos lie at 480 and 960. Before the first one 500000 applies, and a
    // tempo already counts at its own time.
    auto wrk = WorkBuilder().Master({Tempo(960, 600000), Tempo(1920, 400000)}).Build();
    const CQuarnWrkEvntOwnList* list = wrk->GetMeasBlk()->GetEvntList();
    EXPECT_EQ(CQuarnWrkUtil::GetCurrentTempo(list, 0), 500000u);
    EXPECT_EQ(CQuarnWrkUtil::GetCurrentTempo(list, 480), 600000u);
    EXPECT_EQ(CQuarnWrkUtil::GetCurrentTempo(list, 700), 600000u);
    EXPECT_EQ(CQuarnWrkUtil::GetCurrentTempo(list, 5000), 400000u);

    CQuarnWrkEvnt* e = wrk->GetMeasBlk()->Get(0);
    // A return of 1 means an event at exactly this time. Otherwise the result is 0 and the out
    // event is the last matching one before it, here the tempo at 480 for time 700, or null when
    // none comes earlier.
    EXPECT_EQ(CQuarnWrkUtil::CheckSameTimeMetaEvnt(list, 700, 0xFF, 0x51, &e), 0);
    EXPECT_EQ(e, wrk->GetMeasBlk()->Get(0));
    EXPECT_EQ(CQuarnWrkUtil::CheckSameTimeMetaEvnt(list, 960, 0xFF, 0x51, &e), 1);
    EXPECT_EQ(e, wrk->GetMeasBlk()->Get(1));
    EXPECT_EQ(CQuarnWrkUtil::CheckSameTimeMetaEvnt(list, 100, 0xFF, 0x51, &e), 0);
    EXPECT_EQ(e, nullptr);
    // The out event was left null by the call above, so it is filled again to show that the next
    // call does not write to it.
    e = wrk->GetMeasBlk()->Get(0);
    EXPECT_EQ(CQuarnWrkUtil::CheckSameTimeMetaEvnt(static_cast<CQuarnWrkEvntList*>(nullptr), 100, 0xFF, 0x51, &e), 0);
    EXPECT_NE(e, nullptr) << "a missing list leaves the out event alone";
}
