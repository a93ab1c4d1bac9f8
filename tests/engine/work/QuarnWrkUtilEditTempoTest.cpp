/*
 * Tempo events in the master block are set, scaled or taken back through CQuarnWrkUtil, and the
 * whole block is then compared as text. A tempo is stored as microseconds per quarter note, so a
 * higher speed in percent makes the number smaller. Edits work from the tempo in effect at a time
 * and add an event there if none exists. Registered tempo conditions matter as well as the events,
 * since they bound how far a scaling reaches. Refused input returns 1 and leaves the events as
 * they were.
 */
#include "QuarnWrkUtilEditFixture.h"

#include <gtest/gtest.h>

using namespace vxedit;

namespace {

// A work whose master block holds these tempo events (engine ticks), all
// registered as tempo conditions.
std::unique_ptr<CQuarnWrk> TempoWork(std::vector<std::pair<LONGLONG, DWORD>> tempos)
{
    std::vector<SongEvent> master;
    for (auto [t, v] : tempos)
        master.push_back(T(t, v));
    // The master events end up in block 0, which the tests pass to the tempo functions; the part
    // is block 1.
    return vxtest::WorkBuilder().Master(master).Part({N(0, 60, 100, 10)}).Build();
}

} // namespace

TEST(ToolboxTempo, SetTempo)
{
    struct Case {
        const char* name;
        LONGLONG time;
        WORD tickPerBeat, tempo;
        int result;
        const char* expected;
    };
    // The stored value is 60000000 * 480 / (tickPerBeat * tempo). With 240 ticks per beat and 120
    // beats that is 1000000. One tick and one beat would give 28800000000, which is held to
    // 16777215, the most three bytes can carry. The first case adds an event although the same
    // tempo is already in effect.
    const Case cases[] = {
        {"120 per quarter", 480, 480, 120, 0, "0 FF tempo 500000; 480 FF tempo 500000; 960 FF tempo 600000"},
        {"120 per eighth", 480, 240, 120, 0, "0 FF tempo 500000; 480 FF tempo 1000000; 960 FF tempo 600000"},
        {"an event at the time is changed", 0, 240, 120, 0, "0 FF tempo 1000000; 960 FF tempo 600000"},
        {"held to three bytes", 0, 1, 1, 0, "0 FF tempo 16777215; 960 FF tempo 600000"},
        {"no beat length", 480, 0, 120, 1, "0 FF tempo 500000; 960 FF tempo 600000"},
        {"no speed", 480, 480, 0, 1, "0 FF tempo 500000; 960 FF tempo 600000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh work, because a successful call changes the block.
        auto wrk = TempoWork({{0, 500000}, {960, 600000}});
        CQuarnWrkBlk* blk = Blk(*wrk, 0);
        EXPECT_EQ(CQuarnWrkUtil::TempoAbs(wrk.get(), blk, c.time, c.tickPerBeat, c.tempo), c.result);
        EXPECT_EQ(Dump(blk), c.expected);
        if (c.result == 0) {
            // The tempo at the time is registered as a condition with its new value.
            CQuarnWrkEvnt* cond = nullptr;
            ASSERT_EQ(blk->GetCond()->GetEvntTempo(c.time, &cond), 0);
            // The lookup by time could also answer with an earlier condition still in effect, so
            // the time is compared to show that one stands exactly here.
            EXPECT_EQ(cond->GetTime(), c.time);
            EXPECT_EQ(Line(cond), Line(At(blk, c.time, 0xFF)));
        }
    }
    EXPECT_EQ(CQuarnWrkUtil::TempoAbs(nullptr, nullptr, 0, 480, 120), 1);
}

TEST(ToolboxTempo, ScaleFromATime)
{
    auto wrk = TempoWork({{0, 500000}, {960, 600000}});
    CQuarnWrkBlk* blk = Blk(*wrk, 0);
    // No event stands at 480, so one is added with the tempo in effect there at double speed:
    // 500000 * 100 / 200 = 250000. The registered tempo at 960 ends the range and stays.
    EXPECT_EQ(CQuarnWrkUtil::TempoRelFix(wrk.get(), blk, 480, 200), 0);
    EXPECT_EQ(Dump(blk), "0 FF tempo 500000; 480 FF tempo 250000; 960 FF tempo 600000");
    // Up to the next registered tempo: the unregistered one at 480 is in range.
    EXPECT_EQ(CQuarnWrkUtil::TempoRelFix(wrk.get(), blk, 0, 50), 0);
    // Half speed doubles both values, 500000 to 1000000 and 250000 to 500000.
    EXPECT_EQ(Dump(blk), "0 FF tempo 1000000; 480 FF tempo 500000; 960 FF tempo 600000");
    // At 100 percent nothing is to be done: the call succeeds without adding an event at 100.
    // Below, 0 percent is refused.
    EXPECT_EQ(CQuarnWrkUtil::TempoRelFix(wrk.get(), blk, 100, 100), 0);
    EXPECT_EQ(CQuarnWrkUtil::TempoRelFix(wrk.get(), blk, 100, 0), 1);
    EXPECT_EQ(Dump(blk), "0 FF tempo 1000000; 480 FF tempo 500000; 960 FF tempo 600000");
}

TEST(ToolboxTempo, ScaleARangeAndReturn)
{
    auto wrk = TempoWork({{0, 500000}, {960, 600000}});
    CQuarnWrkBlk* blk = Blk(*wrk, 0);
    const std::string before = Dump(blk);
    EXPECT_EQ(CQuarnWrkUtil::TempoRelAreaFix(wrk.get(), blk, 240, 720, 0), 1);
    // A range whose end is not after its start is refused.
    EXPECT_EQ(CQuarnWrkUtil::TempoRelAreaFix(wrk.get(), blk, 720, 720, 200), 1);
    // A factor of 100 succeeds but adds no events at the edges.
    EXPECT_EQ(CQuarnWrkUtil::TempoRelAreaFix(wrk.get(), blk, 240, 720, 100), 0);
    EXPECT_EQ(Dump(blk), before);
    EXPECT_EQ(CQuarnWrkUtil::TempoRelAreaFix(wrk.get(), blk, 240, 720, 200), 0);
    // Double speed begins at 240, and a second event at 720 brings back the 500000 that held
    // before, so the music after the range keeps its speed.
    EXPECT_EQ(Dump(blk), "0 FF tempo 500000; 240 FF tempo 250000; 720 FF tempo 500000; 960 FF tempo 600000");
    EXPECT_EQ(CQuarnWrkUtil::GetCurrentTempo(blk, 800), 500000u);
}

TEST(ToolboxTempo, BackToThePreviousTempo)
{
    auto wrk = TempoWork({{0, 500000}, {480, 600000}, {960, 700000}});
    CQuarnWrkBlk* blk = Blk(*wrk, 0);
    EXPECT_EQ(CQuarnWrkUtil::TempoAbsRel(wrk.get(), blk, 480), 0);
    // The event at 480 takes the value in effect just before it; the later tempo is not touched.
    EXPECT_EQ(Dump(blk), "0 FF tempo 500000; 480 FF tempo 500000; 960 FF tempo 700000");

    // Equal tempos change nothing, not even by a new tempo event.
    auto same = TempoWork({{0, 500000}});
    EXPECT_EQ(CQuarnWrkUtil::TempoAbsRel(same.get(), Blk(*same, 0), 300), 0);
    EXPECT_EQ(Dump(Blk(*same, 0)), "0 FF tempo 500000");
    EXPECT_EQ(CQuarnWrkUtil::TempoAbsRel(same.get(), nullptr, 300), 1);
}

TEST(ToolboxTempo, TempoInEffectAndListScaling)
{
    auto wrk = TempoWork({{480, 400000}});
    // Before the first tempo event the default of 500000 holds, and a null block gives the same.
    // An event counts from its own tick on.
    EXPECT_EQ(CQuarnWrkUtil::GetCurrentTempo(Blk(*wrk, 0), 479), 500000u);
    EXPECT_EQ(CQuarnWrkUtil::GetCurrentTempo(Blk(*wrk, 0), 480), 400000u);
    EXPECT_EQ(CQuarnWrkUtil::GetCurrentTempo(static_cast<const CQuarnWrkBlk*>(nullptr), 0), 500000u);

    CQuarnWrkEvntOwnList list;
    // Builds a tempo event outside any block: the value is packed into three bytes and stored as
    // meta type 0x51. The list takes ownership.
    auto add = [&](DWORD tempo) {
        auto e = std::make_unique<CQuarnWrkEvnt>();
        BYTE b[3];
        CQuarnUtil::SetTempo(b, tempo);
        e->SetStatus(0xFF);
        e->SetMeta(0x51, b, 3);
        list.AddTail(std::move(e));
    };
    // The note goes in first, to test a list without a tempo and then to show that scaling leaves
    // other events alone.
    auto note = std::make_unique<CQuarnWrkEvnt>();
    note->SetStatus(0x90);
    list.AddTail(std::move(note));
    EXPECT_EQ(CQuarnWrkUtil::CalcTempoEvntList(&list, WORD(50)), 1); // no tempo event
    add(10000000);
    add(333333);
    EXPECT_EQ(CQuarnWrkUtil::CalcTempoEvntList(&list, WORD(50)), 0);
    // At 50 percent 10000000 would become 20000000 and is held to 16777215, while 333333 doubles
    // to 666666.
    EXPECT_EQ(Dump(list), "0 90 0 0 g0; 0 FF tempo 16777215; 0 FF tempo 666666");
    EXPECT_EQ(CQuarnWrkUtil::CalcTempoEvntList(&list, 300.0), 0);
    // The overload for fractions scales the stored values, so the first tempo starts from the held
    // one: 16777215 / 3 = 5592405.
    EXPECT_EQ(Dump(list), "0 90 0 0 g0; 0 FF tempo 5592405; 0 FF tempo 222222");
    EXPECT_EQ(CQuarnWrkUtil::CalcTempoEvntList(&list, WORD(0)), 1);
    EXPECT_EQ(CQuarnWrkUtil::CalcTempoEvntList(&list, 0.0), 1);
    // A negative factor is refused like 0, and the dump below shows that none of the refusals
    // changed a value.
    EXPECT_EQ(CQuarnWrkUtil::CalcTempoEvntList(&list, -1.0), 1);
    EXPECT_EQ(Dump(list), "0 90 0 0 g0; 0 FF tempo 5592405; 0 FF tempo 222222");
    EXPECT_EQ(CQuarnWrkUtil::CalcTempoEvntList(static_cast<CQuarnWrkEvntList*>(nullptr), WORD(50)), 1);
}
