/*
 * Runs the swing, waltz and shift time expressions on small sets of notes and checks the times,
 * gates and error codes they leave. Each test builds an ExpWork from note text, adds an expression
 * over listed event numbers, calls Run and reads the events back by number. Swing and waltz move
 * the given division points of a group, keep the group's ends and interpolate the times between.
 */
#include "engine/expressions/ExpTime.h"
#include "support/ExpTestKit.h"

#include <gtest/gtest.h>

using namespace exp_test;

namespace {

// One note per time (ticks within measure 1 and 2 of 4/4), gate as given.
std::string NotesAt(const std::vector<int>& times, int gate)
{
    std::string text;
    int n = 1;
    // Numbers follow the order of the times given, so w1 is the first. 1200 ticks becomes 1/3/240:
    // measure 1, third beat, 240 ticks in.
    for (int t : times)
        text += "w" + std::to_string(n++) + ":" + std::to_string(t / 1920 + 1) + "/" +
                std::to_string(t % 1920 / 480 + 1) + "/" + std::to_string(t % 480) + ", Note, 60, " +
                std::to_string(gate) + "\n";
    return text;
}

// Reads by event number, not by place in the block, so a change of block order does not disturb
// the expected lists.
std::vector<LONGLONG> Times(ExpWork& w, DWORD count)
{
    std::vector<LONGLONG> out;
    for (DWORD n = 1; n <= count; ++n)
        out.push_back(w.Evnt(n)->GetTime());
    return out;
}

} // namespace

TEST(ExpTime, ASwingMovesOnePointOfEachGroup)
{
    ExpWork w(NotesAt({0, 120, 240, 360, 479}, 100));
    // Note-offs are not warped (bit 2): only the starts move.
    w.Add<CQuarnExpTimeSwing>(w.List({1, 2, 3, 4, 5}), BYTE{4}, DWORD{480}, BYTE{2}, BYTE{1}, DWORD{320});
    EXPECT_EQ(w.Run(), 0);
    // Point 1 moves from 240 to 320. Before it times scale by 320/240, so 120 becomes 160; after
    // it by 160/240, so 360 becomes 320 + 80 = 400.
    EXPECT_EQ(Times(w, 5), (std::vector<LONGLONG>{0, 160, 320, 400, 479}));
    // The end stays at 120 + 100 = 220 while the start moves to 160, which leaves 60.
    EXPECT_EQ(w.Evnt(2)->GetGateTime(), 60);

    // With bit 0 the grid starts at the group before the first event: a
    // note on the off-beat moves too.
    ExpWork g(NotesAt({240, 360}, 100));
    g.Add<CQuarnExpTimeSwing>(g.List({1, 2}), BYTE{5}, DWORD{480}, BYTE{2}, BYTE{1}, DWORD{320});
    EXPECT_EQ(g.Run(), 0);
    EXPECT_EQ(Times(g, 2), (std::vector<LONGLONG>{320, 400}));

    // Both ends warp: swung eighths.
    ExpWork e(NotesAt({0, 240}, 240));
    e.Add<CQuarnExpTimeSwing>(e.List({1, 2}), BYTE{0}, DWORD{480}, BYTE{2}, BYTE{1}, DWORD{320});
    EXPECT_EQ(e.Run(), 0);
    EXPECT_EQ(Times(e, 2), (std::vector<LONGLONG>{0, 320}));
    // The end at 240 is warped to 320. The second note runs from 320 to 480, the group's end,
    // which stays put.
    EXPECT_EQ(e.Evnt(1)->GetGateTime(), 320);
    EXPECT_EQ(e.Evnt(2)->GetGateTime(), 160);
}

TEST(ExpTime, AWaltzMovesTwoPoints)
{
    ExpWork w(NotesAt({0, 240, 480, 720, 960, 1200}, 0));
    w.Add<CQuarnExpTimeWaltz>(w.List({1, 2, 3, 4, 5, 6}), BYTE{0}, DWORD{1440}, BYTE{3}, BYTE{1}, DWORD{440}, BYTE{2},
                              DWORD{980});
    EXPECT_EQ(w.Run(), 0);
    // Points 480 and 960 move to 440 and 980. 720 lies halfway between them and lands on 440 + 270
    // = 710; 1200 lands on 980 + 230 = 1210.
    EXPECT_EQ(Times(w, 6), (std::vector<LONGLONG>{0, 220, 440, 710, 980, 1210}));
}

TEST(ExpTime, AShiftMovesEveryKindOfEventButNotBeforeZero)
{
    ExpWork w("w1:1/1/40, Note, 60, 240\nw2:1/1/100, Note, 62, 240\n");
    CQuarnWrkEvnt* cc = w.AddCc(200, 7, 1);
    w.Evnt(1)->SetProcWrkEvnt(w.Evnt(2));
    w.Add<CQuarnExpTimeSft>(w.List({1, cc->GetEvntNo()}), LONG{-100});
    EXPECT_EQ(w.Run(), 0);
    // 40 - 100 would be negative, so the time stops at 0 and the linked event 2 is told -40, not
    // -100.
    EXPECT_EQ(w.Evnt(1)->GetTime(), 0);
    EXPECT_EQ(cc->GetTime(), 100);
    EXPECT_EQ(w.Evnt(2)->GetTimeShift(), -40) << "the change actually made";
    EXPECT_EQ(w.Evnt(1)->GetGateTime(), 240);
    // The block stays in time order.
    EXPECT_EQ(w.PartBlk()->Get(1), w.Evnt(2));
    // Event 2 and the control change now both stand at 100; the note keeps its place ahead of it.
    EXPECT_EQ(w.PartBlk()->Get(2), cc);
}

TEST(ExpTime, WarpsRefuseWhatTheyCannotMap)
{
    struct Case {
        const char* name;
        std::function<CQuarnExpEvnt*(ExpWork&)> make;
    };
    const Case cases[] = {
        {"shift without events", [](ExpWork& w) { return w.Add<CQuarnExpTimeSft>(CQuarnWrkEvntList{}, LONG{5}); }},
        {"swing without events",
         [](ExpWork& w) {
             return w.Add<CQuarnExpTimeSwing>(CQuarnWrkEvntList{}, BYTE{0}, DWORD{480}, BYTE{2}, BYTE{1}, DWORD{320});
         }},
        {"waltz without events",
         [](ExpWork& w) {
             return w.Add<CQuarnExpTimeWaltz>(CQuarnWrkEvntList{}, BYTE{0}, DWORD{1440}, BYTE{3}, BYTE{1}, DWORD{440},
                                              BYTE{2}, DWORD{980});
         }},
        {"a group of length 0",
         [](ExpWork& w) {
             return w.Add<CQuarnExpTimeSwing>(w.List({1}), BYTE{0}, DWORD{0}, BYTE{2}, BYTE{1}, DWORD{320});
         }},
        {"one division",
         [](ExpWork& w) {
             return w.Add<CQuarnExpTimeSwing>(w.List({1}), BYTE{0}, DWORD{480}, BYTE{1}, BYTE{1}, DWORD{320});
         }},
        {"point 0 at a group start",
         [](ExpWork& w) {
             return w.Add<CQuarnExpTimeSwing>(w.List({1}), BYTE{0}, DWORD{480}, BYTE{2}, BYTE{0}, DWORD{320});
         }},
        {"a control change, even when nothing warps",
         [](ExpWork& w) {
             CQuarnWrkEvnt* cc = w.AddCc(10, 7, 1);
             return w.Add<CQuarnExpTimeSwing>(w.List({cc->GetEvntNo()}), BYTE{6}, DWORD{480}, BYTE{2}, BYTE{1},
                                              DWORD{320});
         }},
        {"an event before the origin",
         [](ExpWork& w) {
             // The first listed event, at 240, sets the origin, and without bit 0 it is not moved
             // back, so event 1 at 0 lies before it.
             return w.Add<CQuarnExpTimeSwing>(w.List({2, 1}), BYTE{0}, DWORD{480}, BYTE{2}, BYTE{1}, DWORD{320});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpWork w("w1:1/1/0, Note, 60, 240\nw2:1/1/240, Note, 62, 240\n");
        CQuarnExpEvnt* e = c.make(w);
        EXPECT_EQ(w.Run(), 1);
        EXPECT_EQ(e->GetError(), 1);
        // A refused warp must leave the first note's time and gate as they were.
        EXPECT_EQ(w.Evnt(1)->GetTime(), 0);
        EXPECT_EQ(w.Evnt(1)->GetGateTime(), 240);
    }
}
