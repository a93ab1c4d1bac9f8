#include "engine/search/SrchSwing.h"

#include "SearchFixture.h"

#include <string>

using namespace search_test;

namespace {

// Notes at 0, 240, 360, 600 and 1200 ticks; groups of 480 ticks split in
// two, the middle swung to 320 unless a case says otherwise.
const std::string kSwingNotes = "w1:1/1/0, Note, 60, 240\nw2:1/1/240, Note, 62, 240\nw3:1/1/360, Note, 64, 120\n"
                                "w5:1/2/120, Note, 65, 240\nw6:1/3/240, Note, 67, 40\n";

struct Swung {
    int result;
    double start;
    double dur;
};

Swung Run(const std::string& call, DWORD note, void (*prepare)(SearchEngine&) = nullptr)
{
    SearchEngine eng;
    EXPECT_EQ(eng.Load(Work(kSwingNotes), "#set:1\n#func1:" + call + "\n#prob:1"), 0) << call;
    if (prepare)
        prepare(eng);
    const int result = eng.Call(1, 1, note);
    const NoteRun run = eng.Read(1);
    return {result, run.Val(1), run.Val(2)};
}

struct SwingCase {
    const char* call;
    DWORD note;
    Swung expected;
};

void CheckSwing(const SwingCase& c, void (*prepare)(SearchEngine&) = nullptr)
{
    SCOPED_TRACE(std::string(c.call) + " on w" + std::to_string(c.note));
    const Swung got = Run(c.call, c.note, prepare);
    EXPECT_EQ(got.result, c.expected.result);
    EXPECT_DOUBLE_EQ(got.start, c.expected.start);
    EXPECT_DOUBLE_EQ(got.dur, c.expected.dur);
}

} // namespace

TEST(SrchSwing, ModeFlagsChooseWhatMoves)
{
    // w5 starts 120 ticks into the group 480-960 and ends 360 into it:
    // 120 maps to 160, 360 to 400.
    const SwingCase cases[] = {
        {"CQuarnSrchSwing(1,_thisEvnt,480,2,1,320,&_val1,&_val2)", 5, {0, 640, 240}},
        {"CQuarnSrchSwing(5,_thisEvnt,480,2,1,320,&_val1,&_val2)", 5, {0, 640, 200}}, // end kept
        {"CQuarnSrchSwing(3,_thisEvnt,480,2,1,320,&_val1,&_val2)", 5, {0, 600, 280}}, // start kept
        {"CQuarnSrchSwing(6,_thisEvnt,480,2,1,320,&_val1,&_val2)", 5, {0, 600, 240}},
        {"CQuarnSrchSwing(7,_thisEvnt,480,2,1,320,&_val1,&_val2)", 5, {0, 600, 240}},
        // Without the grid the groups start at the note: the start stays.
        {"CQuarnSrchSwing(0,_thisEvnt,480,2,1,320,&_val1,&_val2)", 5, {0, 600, 320}},
        // The middle of the group moves to the swung point; an end on a group
        // line stays.
        {"CQuarnSrchSwing(1,_thisEvnt,480,2,1,320,&_val1,&_val2)", 2, {0, 320, 160}},
        {"CQuarnSrchSwing(1,_thisEvnt,480,2,1,320,&_val1,&_val2)", 3, {0, 400, 80}},
        {"CQuarnSrchSwing(1,_thisEvnt,480,2,1,320,&_val1,&_val2)", 1, {0, 0, 320}},
        // A swung point at the straight point changes nothing.
        {"CQuarnSrchSwing(1,_thisEvnt,480,2,1,240,&_val1,&_val2)", 5, {0, 600, 240}},
        // A start moved past a kept end leaves no duration.
        {"CQuarnSrchSwing(5,_thisEvnt,480,2,1,320,&_val1,&_val2)", 6, {0, 1280, 0}},
    };
    for (const auto& c : cases)
        CheckSwing(c);
}

TEST(SrchSwing, ImpossibleGroupsFailWithZeroOutputs)
{
    const SwingCase cases[] = {
        // One division has no straight point to map.
        {"CQuarnSrchSwing(1,_thisEvnt,480,1,1,320,&_val1,&_val2)", 5, {1, 0, 0}},
        // ... which does not matter when nothing moves.
        {"CQuarnSrchSwing(6,_thisEvnt,480,1,1,320,&_val1,&_val2)", 5, {0, 600, 240}},
        // A group of no ticks.
        {"CQuarnSrchSwing(1,_thisEvnt,0,2,1,320,&_val1,&_val2)", 5, {1, 0, 0}},
        {"CQuarnSrchSwing(0,_thisEvnt,0,2,1,320,&_val1,&_val2)", 5, {1, 0, 0}},
        // A division part of 0 leaves the group start without a mapping.
        {"CQuarnSrchSwing(1,_thisEvnt,480,2,0,320,&_val1,&_val2)", 1, {1, 0, 0}},
        {"CQuarnSrchSwing(1,_thisEvnt.Pre,480,2,1,320,&_val1,&_val2)", 1, {1, 0, 0}},
    };
    for (const auto& c : cases)
        CheckSwing(c);
}

TEST(SrchSwing, NoteInfoSwingSwingsTheRegisters)
{
    // Registers 0 and 1 of w1 hold the start and duration of w5; w1's own
    // times do not count.
    auto prepare = [](SearchEngine& eng) {
        eng.Evnt(1)->SetNoteInfo(0, 600);
        eng.Evnt(1)->SetNoteInfo(1, 240);
        eng.Evnt(1)->SetNoteInfo(2, -1);
    };
    const SwingCase cases[] = {
        {"CQuarnSrchNoteInfoSwing(5,_thisEvnt,0,1,480,2,1,320,&_val1,&_val2)", 1, {0, 640, 200}},
        {"CQuarnSrchNoteInfoSwing(3,_thisEvnt,0,1,480,2,1,320,&_val1,&_val2)", 1, {0, 600, 280}},
        {"CQuarnSrchNoteInfoSwing(5,_thisEvnt,2,1,480,2,1,320,&_val1,&_val2)", 1, {1, 0, 0}},
        {"CQuarnSrchNoteInfoSwing(5,_thisEvnt,0,2,480,2,1,320,&_val1,&_val2)", 1, {1, 0, 0}},
        // A register number outside 0 to 9 asks for nothing.
        {"CQuarnSrchNoteInfoSwing(5,_thisEvnt,12,1,480,2,1,320,&_val1,&_val2)", 1, {0, 0, 0}},
        {"CQuarnSrchNoteInfoSwing(5,_thisEvnt,0,1,0,2,1,320,&_val1,&_val2)", 1, {1, 0, 0}},
    };
    for (const auto& c : cases)
        CheckSwing(c, prepare);
}

TEST(SrchSwing, TheSwingSetsFormulasReachTheMapping)
{
    // The generated set computes the group and the swung point in values and
    // blends; the note and its registers stay as they were.
    SearchEngine eng;
    ASSERT_EQ(eng.Load(Work(kSwingNotes), "#set:1\n#val1:240\n#val4:0.6667\n#val7:(_val1*2)\n#val8:_val7*_val4\n"
                                          "#func1:CQuarnSrchNoteInfoSwing(5,_thisEvnt,0,1,_val7,2,1,_val8,&_val40,&_val41)\n"
                                          "#func2:CQuarnSrchNoteInfoSwing(3,_thisEvnt,0,1,_val7,2,1,_val8,&_val20,&_val21)\n"
                                          "#func3:CQuarnSrchSwing(1,_thisEvnt,_val7,2,1,_val8,&_val30,&_val31)\n"
                                          "#prob:1"),
              0);
    ASSERT_EQ(eng.Set(1)->GetSrchEvnt(1)->GetClassNameA(), std::string("CQuarnSrchNoteInfoSwing"));
    ASSERT_EQ(eng.Set(1)->GetSrchEvnt(3)->GetClassNameA(), std::string("CQuarnSrchSwing"));
    eng.Evnt(3)->SetNoteInfo(0, 360);
    eng.Evnt(3)->SetNoteInfo(1, 120);
    // Called directly: a whole run would clear the registers first.
    for (UINT no = 1; no <= 3; ++no)
        EXPECT_EQ(eng.Call(1, no, 3), 0) << no;
    const NoteRun r = eng.Read(1);
    EXPECT_DOUBLE_EQ(r.Val(40), 400);
    EXPECT_DOUBLE_EQ(r.Val(41), 80);
    EXPECT_DOUBLE_EQ(r.Val(20), 360);
    EXPECT_DOUBLE_EQ(r.Val(21), 120);
    EXPECT_DOUBLE_EQ(r.Val(30), 400);
    EXPECT_DOUBLE_EQ(r.Val(31), 80);
    EXPECT_EQ(eng.Evnt(3)->GetTime(), 360);
    EXPECT_EQ(eng.Evnt(3)->GetGateTime(), 120);
    EXPECT_EQ(eng.Evnt(3)->GetNoteInfo(0), 360);
}
