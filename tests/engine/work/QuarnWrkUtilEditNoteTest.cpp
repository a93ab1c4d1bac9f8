/*
 * Exercises the toolbox's work on notes: creating, moving and trilling them, stepping through the
 * scale, changing velocities, comparing events, merging tracks, renumbering and collecting chords.
 * Works are built from short event lists and the outcome is read from block listings, return codes
 * and the numbers that tie an event to its work. In the editing calls 0 means success and 1
 * refusal, but the comparison uses 1 for different and the chord test uses 1 for a chord. A
 * Recorder is installed where failure texts matter, and its lifetime decides which calls it hears.
 */
#include "QuarnWrkUtilEditFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace vxedit;

TEST(ToolboxNotes, CreateNote)
{
    auto wrk = PartWork({C(0, 7, 100)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    EXPECT_EQ(CQuarnWrkUtil::CreNoteTime(wrk.get(), blk, 480, 64, 90, 240), 0);
    // This note is created after the one with key 64 but is listed before it, so the order within
    // one time does not follow the order of creation.
    EXPECT_EQ(CQuarnWrkUtil::CreNoteTime(wrk.get(), blk, 480, 60, 80, 120), 0);
    EXPECT_EQ(CQuarnWrkUtil::CreNoteTime(wrk.get(), blk, 960, 60, 80, 0), 0);   // no length, no note
    EXPECT_EQ(CQuarnWrkUtil::CreNoteTime(wrk.get(), blk, kNo, 60, 80, 10), 0);  // no time
    EXPECT_EQ(Dump(blk), "0 B0 7 100; 480 90 60 80 g120; 480 90 64 90 g240");
    CQuarnWrkEvnt* e = At(blk, 480, 0x90);
    EXPECT_EQ(e->GetCreate(), 1);
    EXPECT_EQ(wrk->GetEvntInEvntPosArray(e->GetEvntNo(), 1), e);
    ULONG m = 0, b = 0, k = 0;
    e->GetMeas(&m, &b, &k);
    // 480 ticks are one quarter note, which is the second beat of the first measure. Measures and
    // beats count from 1, ticks from 0.
    EXPECT_EQ((std::vector<ULONG>{m, b, k}), (std::vector<ULONG>{1, 2, 0}));

    Recorder rec;
    EXPECT_EQ(CQuarnWrkUtil::CreNoteTime(nullptr, blk, 0, 60, 80, 10), 1);
    EXPECT_EQ(rec.texts, std::vector<std::string>{"中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ（Note）を作成するための情報に誤りがある。|"
                                                  "CQuarnWrkUtil::CreNoteTime|"});
}

TEST(ToolboxNotes, EditNoteMovesItIntoTheBlock)
{
    auto wrk = vxtest::WorkBuilder().Part({N(0, 60, 100, 240), N(480, 62, 100, 240)}).Part({N(240, 70, 50, 10)}).Build();
    CQuarnWrkBlk* from = Blk(*wrk, 1);
    CQuarnWrkBlk* to = Blk(*wrk, 2);
    CQuarnWrkEvnt* e = At(from, 0, 0x90);
    // Kept from before the edit to show that the note moves as the same object under the same
    // number. Pointers held elsewhere and the work's entry for the number therefore stay valid.
    const DWORD no = e->GetEvntNo();
    EXPECT_EQ(CQuarnWrkUtil::EditNoteTime(wrk.get(), to, e, 960, 72, 99, 120), 0);
    EXPECT_EQ(Dump(from), "480 90 62 100 g240");
    EXPECT_EQ(Dump(to), "240 90 70 50 g10; 960 90 72 99 g120");
    EXPECT_EQ(e->GetOwner(), to);
    EXPECT_EQ(e->GetEvntNo(), no);
    EXPECT_EQ(wrk->GetEvntInEvntPosArray(no, 1), e);

    // No time or no length leaves the note alone.
    EXPECT_EQ(CQuarnWrkUtil::EditNoteTime(wrk.get(), from, e, kNo, 1, 1, 1), 0);
    // The first block is named as the destination here, so a call that did not stop early would
    // pull the note back out of the second block and change the listing below.
    EXPECT_EQ(CQuarnWrkUtil::EditNoteTime(wrk.get(), from, e, 0, 1, 1, 0), 0);
    EXPECT_EQ(Dump(to), "240 90 70 50 g10; 960 90 72 99 g120");

    // A note outside any block belongs to someone else and is refused.
    Recorder rec;
    // This event lives on the stack and has no owning block. A block owns and frees its events, so
    // taking this one in would end in freeing stack memory.
    CQuarnWrkEvnt loose;
    EXPECT_EQ(CQuarnWrkUtil::EditNoteTime(wrk.get(), to, &loose, 0, 60, 1, 10), 1);
    EXPECT_EQ(CQuarnWrkUtil::EditNoteTime(wrk.get(), to, nullptr, 0, 60, 1, 10), 1);
    // The two calls without a time or a length came before the Recorder, and the two refusals each
    // leave one text.
    ASSERT_EQ(rec.texts.size(), 2u);
    EXPECT_EQ(rec.texts[0],
              "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ（Note）を編集するための情報に誤りがある。|CQuarnWrkUtil::EditNoteTime|");
    EXPECT_EQ(Dump(to), "240 90 70 50 g10; 960 90 72 99 g120");
}

TEST(ToolboxNotes, TrillNotes)
{
    struct Case {
        const char* name;
        LONGLONG start, end, step;
        BYTE note;
        signed char interval;
        int result;
        const char* expected;
    };
    // Whole steps decide the number of notes: 500 / 120 gives 4, and the fourth starts at 360 and
    // runs to 500, a gate of 140. 127 + 2 is held to 127. With an interval of -1 the notes are 61
    // and then 60, so the sign chooses which comes first and the other note still lies above. A
    // stretch shorter than a step gives no notes but is no error, whereas an empty stretch or a
    // step of 0 or less is refused.
    const Case cases[] = {
        {"four even notes", 0, 480, 120, 60, 2, 0,
         "0 90 60 100 g120; 120 90 62 100 g120; 240 90 60 100 g120; 360 90 62 100 g120"},
        {"the last note takes the rest", 0, 500, 120, 60, 2, 0,
         "0 90 60 100 g120; 120 90 62 100 g120; 240 90 60 100 g120; 360 90 62 100 g140"},
        {"upper notes clamp", 0, 240, 120, 127, 2, 0, "0 90 127 100 g120; 120 90 127 100 g120"},
        {"a negative interval starts above", 100, 340, 120, 60, -1, 0, "100 90 61 100 g120; 220 90 60 100 g120"},
        {"shorter than a step", 0, 100, 120, 60, 2, 0, ""},
        {"end not after start", 480, 480, 120, 60, 2, 1, ""},
        {"step of 0", 0, 480, 0, 60, 2, 1, ""},
        {"negative step", 0, 480, -120, 60, 2, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto wrk = PartWork({});
        CQuarnWrkBlk* blk = Blk(*wrk, 1);
        EXPECT_EQ(CQuarnWrkUtil::CreTrillNote(wrk.get(), blk, c.start, c.end, c.note, 100, c.step, c.interval),
                  c.result);
        EXPECT_EQ(Dump(blk), c.expected);
        // The set drops repeated numbers, so its size matches the block's count only if no two
        // notes share one. For the cases without notes both are 0.
        std::set<DWORD> numbers;
        for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
            numbers.insert(e->GetEvntNo());
        EXPECT_EQ(numbers.size(), size_t(blk->GetCount()));
    }
}

TEST(ToolboxNotes, DiatonicStepUnderTheKey)
{
    struct Case {
        const char* name;
        std::vector<SongEvent> master;
        BYTE direction;
        BYTE note;
        LONG expected;
        bool reported;
    };
    // Direction 1 steps up and 0 steps down, so 60 gives 62 or 59 in C major. Another direction
    // gives 0 without a report. When no step can be found, the note itself comes back and a text
    // is reported.
    const Case cases[] = {
        {"C major up", {}, 1, 60, 62, false},
        {"C major down", {}, 0, 60, 59, false},
        {"other direction", {}, 2, 60, 0, false},
        {"G major F sharp up", {vxtest::KeySig(0, 1, 0)}, 1, 66, 67, false},
        {"minor key gives the note itself", {vxtest::KeySig(0, 0, 1)}, 1, 60, 60, true},
        {"no step from a note outside the scale", {}, 0, 61, 61, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto wrk = PartWork({}, c.master);
        // A fresh Recorder for each case keeps the count of texts from carrying over.
        Recorder rec;
        LONG out = -1;
        // The call returns 0 even in the reported cases, so a caller can't tell from the code
        // alone that no step was found.
        EXPECT_EQ(CQuarnWrkUtil::GetDia1Note(wrk.get(), Blk(*wrk, 1), c.direction, 100, c.note, 0, 0, 0, &out), 0);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(rec.texts.size(), c.reported ? 1u : 0u);
    }
    // Created after the loop because the destructor of a Recorder clears the current expression
    // event. One made earlier would have been disconnected by those inside the loop.
    Recorder rec;
    auto wrk = PartWork({}, {vxtest::KeySig(0, 0, 1)});
    LONG out = -1;
    CQuarnWrkUtil::GetDia1Note(wrk.get(), Blk(*wrk, 1), 0, 0, 60, 0, 0, 0, &out);
    // The detail names the note, with 60 written as C3.
    EXPECT_EQ(rec.texts, std::vector<std::string>{"指定したNote番号より1音下のNote番号をGETできませんでした。|"
                                                  "CQuarnWrkUtil::GetDia1Note|Note番号 = C3"});
    EXPECT_EQ(CQuarnWrkUtil::GetDia1Note(nullptr, Blk(*wrk, 1), 0, 0, 60, 0, 0, 0, &out), 1);
    // A refused call still writes its output and sets it to 0.
    EXPECT_EQ(out, 0);
}

TEST(ToolboxNotes, FirstTimeAndMinimumLength)
{
    CQuarnWrkEvntOwnList list;
    // The times are out of order on purpose: the earliest is in the middle, so taking the head or
    // the tail would give 300 or 200.
    for (LONGLONG t : {300, 100, 200}) {
        auto e = std::make_unique<CQuarnWrkEvnt>();
        e->SetTime(t, 0);
        list.AddTail(std::move(e));
    }
    LONGLONG t = 0;
    EXPECT_EQ(CQuarnWrkUtil::GetFirstTime(&list, &t), 0);
    EXPECT_EQ(t, 100);
    EXPECT_EQ(CQuarnWrkUtil::GetFirstTime(&list), 100); // the value form stays reachable

    Recorder rec;
    CQuarnWrkEvntList refs;
    // An empty list is a failure, and the output is set to no time, so the 100 from the call
    // before doesn't linger.
    EXPECT_EQ(CQuarnWrkUtil::GetFirstTime(&refs, &t), 1);
    EXPECT_EQ(t, CQuarnWrkUtil::kNoTime);
    refs.AddTail(list.GetTail());
    refs.AddTail(nullptr);
    // A null entry makes the call fail, but the time of the valid entry, 200, is still delivered.
    EXPECT_EQ(CQuarnWrkUtil::GetFirstTime(&refs, &t), 1);
    EXPECT_EQ(t, 200);
    EXPECT_EQ(rec.texts.size(), 2u);

    struct Case {
        LONGLONG gate, minimum, expected;
    };
    // The minimum only lengthens: 100 rises to 240, while 300 stays. A negative gate is raised to
    // the minimum of 0.
    for (const Case& c : {Case{100, 0, 100}, Case{100, 240, 240}, Case{300, 240, 300}, Case{-5, 0, 0}}) {
        CQuarnWrkEvnt e;
        e.SetGateTime(c.gate);
        EXPECT_EQ(CQuarnWrkUtil::LimitDuration(&e, c.minimum), 0);
        EXPECT_EQ(e.GetGateTime(), c.expected);
    }
    EXPECT_EQ(CQuarnWrkUtil::LimitDuration(nullptr, 10), 1);
}

TEST(ToolboxVelocity, FromATimeOn)
{
    auto wrk = PartWork({});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    for (LONGLONG t : {0, 480, 960})
        CQuarnWrkUtil::CreNoteTime(wrk.get(), blk, t, 60, 100, 100);

    // The change runs from 480 to the end, taking in the note exactly at 480, and leaves the one
    // at 0 alone.
    EXPECT_EQ(CQuarnWrkUtil::NoteVeloTimeAbs(wrk.get(), blk, 480, 50), 0);
    EXPECT_EQ(Dump(blk), "0 90 60 100 g100; 480 90 60 50 g100; 960 90 60 50 g100");
    // The velocity recorded at 480 bounds a later change from an earlier time.
    EXPECT_EQ(CQuarnWrkUtil::NoteVeloTimeAbs(wrk.get(), blk, 0, 70), 0);
    // Only the note at 0 becomes 70, because the change stops where the one at 480 begins.
    EXPECT_EQ(Dump(blk), "0 90 60 70 g100; 480 90 60 50 g100; 960 90 60 50 g100");
    LONG v = 0, when = 0;
    // Read at 600, the velocity condition gives the value 50 and the time it was set, 480, so the
    // change made from 0 did not replace it.
    EXPECT_EQ(blk->GetCondPos(At(blk, 0, 0x90), 600, &v, &when), 0);
    EXPECT_EQ(v, 50);
    EXPECT_EQ(when, 480);

    // 50 - 60 would be -10 and is held to 0.
    EXPECT_EQ(CQuarnWrkUtil::NoteVeloTimeRel(wrk.get(), blk, 480, -60), 0);
    EXPECT_EQ(Dump(blk), "0 90 60 70 g100; 480 90 60 0 g100; 960 90 60 0 g100");
    // 70 + 100 is held to 127. The relative form respects the same bound at 480, so the later
    // notes stay at 0 and do not rise to 100.
    EXPECT_EQ(CQuarnWrkUtil::NoteVeloTimeRel(wrk.get(), blk, 0, 100), 0);
    EXPECT_EQ(Dump(blk), "0 90 60 127 g100; 480 90 60 0 g100; 960 90 60 0 g100");
    EXPECT_EQ(CQuarnWrkUtil::NoteVeloTimeAbs(nullptr, blk, 0, 1), 1);
    EXPECT_EQ(CQuarnWrkUtil::NoteVeloTimeRel(wrk.get(), nullptr, 0, 1), 1);
}

TEST(ToolboxCompare, FieldsByStatus)
{
    auto make = [](BYTE status, LONGLONG time, BYTE p1, BYTE p2, BYTE p3, LONGLONG gate) {
        auto e = std::make_unique<CQuarnWrkEvnt>();
        e->SetStatus(status);
        e->SetTime(time, 0);
        e->SetPost1(p1);
        e->SetPost2(p2);
        e->SetPost3(p3);
        e->SetGateTime(gate);
        return e;
    };
    struct Case {
        const char* name;
        std::unique_ptr<CQuarnWrkEvnt> a, b;
        int expected;
    };
    // The status of the first event decides which fields count. That is why a controller equals an
    // event of status 0xE0 with the same time and first two bytes, and why its third byte and gate
    // don't matter. Meta events without data and events of an unknown status count as different
    // even when all their fields agree.
    Case cases[] = {
        {"controllers, other status of the second", make(0xB0, 10, 7, 100, 0, 0), make(0xE0, 10, 7, 100, 5, 9), 0},
        {"controllers differ in value", make(0xB0, 10, 7, 100, 0, 0), make(0xB0, 10, 7, 99, 0, 0), 1},
        {"times differ", make(0xB0, 10, 7, 100, 0, 0), make(0xB0, 11, 7, 100, 0, 0), 1},
        {"voice compares the third byte", make(0x30, 0, 1, 2, 3, 0), make(0x30, 0, 1, 2, 4, 0), 1},
        {"notes compare the gate", make(0x90, 0, 60, 100, 0, 10), make(0x90, 0, 60, 100, 0, 11), 1},
        {"program change ignores the second byte", make(0xC0, 0, 5, 1, 0, 0), make(0xC0, 0, 5, 2, 0, 0), 0},
        {"meta events without data", make(0xFF, 0, 0, 0, 0, 0), make(0xFF, 0, 0, 0, 0, 0), 1},
        {"unknown status", make(0x40, 0, 0, 0, 0, 0), make(0x40, 0, 0, 0, 0, 0), 1},
    };
    // Taken by reference because the cases own their events and can't be copied.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CQuarnWrkUtil::CompareEvnt(c.a.get(), c.b.get()), c.expected);
    }
    CQuarnWrkEvnt m1, m2;
    const BYTE text[] = {'a', 'b'};
    m1.SetMeta(0x01, text, 2);
    m2.SetMeta(0x01, text, 2);
    // Set on the first event alone, since its status selects the meta comparison.
    m1.SetStatus(0xFF);
    EXPECT_EQ(CQuarnWrkUtil::CompareEvnt(&m1, &m2), 0);
    // The type and first byte still agree, so the shorter length alone makes the difference.
    m2.SetMeta(0x01, text, 1);
    EXPECT_EQ(CQuarnWrkUtil::CompareEvnt(&m1, &m2), 1);
    EXPECT_EQ(CQuarnWrkUtil::CompareEvnt(&m1, nullptr), 1);
}

TEST(ToolboxMerge, SelectedTracksIntoOneBlock)
{
    // The third part is set up differently from the first two, and its note 80 at 100 must not
    // turn up in the merged block.
    auto wrk = vxtest::WorkBuilder()
                   .Part({N(0, 60, 100, 10), C(480, 7, 1)})
                   .Part({N(240, 70, 100, 10)})
                   .Part(vxtest::SongPart{{N(100, 80, 100, 10)}, 2, 0, 0, 0})
                   .Build();
    CQuarnWrkTrk* dst = wrk->Get(1);
    CQuarnWrkEvnt* source = At(Blk(*wrk, 2), 240, 0x90);
    EXPECT_EQ(CQuarnWrkUtil::MergeTrkEvnt(wrk.get(), dst, 1), 0);
    // The merge goes into a new second block, and the first keeps its place. The count is asserted
    // because the lines below use that block.
    ASSERT_EQ(dst->GetCount(), 2);
    // The destination's own block was selected too: its events are copied once.
    EXPECT_EQ(Dump(dst->Get(1)), "0 90 60 100 g10; 240 90 70 100 g10; 480 B0 7 1");
    CQuarnWrkEvnt* copy = At(dst->Get(1), 240, 0x90);
    // The copy shares its source's number. The link runs one way, from source to copy, so the
    // source can be followed to its merged event but not the reverse.
    EXPECT_EQ(copy->GetEvntNo(), source->GetEvntNo());
    EXPECT_EQ(source->GetSeqWrkEvnt(), copy);
    EXPECT_EQ(copy->GetSeqWrkEvnt(), nullptr);
    // An existing second block is the destination the next time.
    EXPECT_EQ(CQuarnWrkUtil::MergeTrkEvnt(wrk.get(), dst, 0), 0);
    EXPECT_EQ(dst->GetCount(), 2);
    EXPECT_EQ(CQuarnWrkUtil::MergeTrkEvnt(nullptr, dst, 0), 1);
}

TEST(ToolboxRenumber, TakesTheLinkedEventsNumber)
{
    auto wrk = PartWork({N(0, 60, 100, 10), N(100, 62, 100, 10)});
    auto other = PartWork({N(0, 60, 100, 10)});
    CQuarnWrkEvnt* target = At(Blk(*wrk, 1), 100, 0x90);
    CQuarnWrkEvnt* linked = At(Blk(*other, 1), 0, 0x90);
    CQuarnWrkEvnt unlinked;
    // An event without a link must keep its number, and 42 makes a change easy to spot.
    unlinked.SetEvntNo(42);
    // The link crosses works: the listed event belongs to the second work and its target to the
    // first, which is the order the call expects.
    linked->SetSeqWrkEvnt(target);
    CQuarnWrkEvntList list;
    list.AddTail(linked);
    list.AddTail(&unlinked);
    EXPECT_EQ(CQuarnWrkUtil::UpdateEvntNoByQuarnSuite(wrk.get(), other.get(), &list), 0);
    EXPECT_EQ(linked->GetEvntNo(), target->GetEvntNo());
    EXPECT_EQ(unlinked.GetEvntNo(), 42u);
    // A link into another work does not count.
    linked->SetEvntNo(7);
    // With the works swapped, the target no longer lies in the first one given, so the number 7
    // set by hand stays. Skipping the event is still a success.
    EXPECT_EQ(CQuarnWrkUtil::UpdateEvntNoByQuarnSuite(other.get(), wrk.get(), &list), 0);
    EXPECT_EQ(linked->GetEvntNo(), 7u);
    EXPECT_EQ(CQuarnWrkUtil::UpdateEvntNoByQuarnSuite(wrk.get(), nullptr, &list), 1);
}

TEST(ToolboxChordCollection, ByOverlapAndByMutualTest)
{
    // m = 240 for a = 30, b = 0.5, c = 480 and a note of gate 960.
    auto wrk = PartWork({N(0, 60, 100, 960), N(20, 64, 100, 300), N(25, 67, 100, 100), N(40, 72, 100, 960)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    CQuarnWrkEvnt* e = At(blk, 0, 0x90);
    CQuarnWrkEvntList list;
    // The note at 20 overlaps the start note by 300, which meets the 240, and joins the list.
    // Found notes come latest first, with the start note at the end.
    EXPECT_EQ(CQuarnWrkUtil::GetChordEvnt(wrk.get(), &list, e, 30, 0.5, 480), 0);
    // The note at 25 overlaps only 100 and ends the walk.
    EXPECT_EQ(Dump(list), "20 90 64 100 g300; 0 90 60 100 g960");
    list.RemoveAll();
    // The needed overlap drops to 0.1 * 480 = 48, so the note at 25 with its 100 now passes. The
    // window of 30 then keeps out the note at 40.
    EXPECT_EQ(CQuarnWrkUtil::GetChordEvnt(wrk.get(), &list, e, 30, 0.1, 480), 0);
    // The note at 40 starts past the window.
    EXPECT_EQ(Dump(list), "25 90 67 100 g100; 20 90 64 100 g300; 0 90 60 100 g960");
    list.RemoveAll();
    // With the same arguments as the first call, the note of gate 100 is now included, and the
    // list runs forward from the start note.
    EXPECT_EQ(CQuarnWrkUtil::GetChordEvnt3(wrk.get(), &list, e, 30, 0.5, 480), 0);
    EXPECT_EQ(Dump(list), "0 90 60 100 g960; 20 90 64 100 g300; 25 90 67 100 g100");
    list.RemoveAll();

    auto other = PartWork({N(0, 60, 100, 10)});
    // The event must belong to the work passed in. A foreign one is refused and nothing is added
    // to the list.
    EXPECT_EQ(CQuarnWrkUtil::GetChordEvnt(other.get(), &list, e, 30, 0.5, 480), 1);
    EXPECT_EQ(CQuarnWrkUtil::GetChordEvnt3(wrk.get(), nullptr, e, 30, 0.5, 480), 1);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(ToolboxChordCollection, ChordTest)
{
    auto note = [](LONGLONG t, LONGLONG g) {
        auto e = std::make_unique<CQuarnWrkEvnt>();
        e->SetStatus(0x90);
        e->SetTime(t, 0);
        e->SetGateTime(g);
        return e;
    };
    struct Case {
        const char* name;
        LONGLONG xt, xg, nt, ng, window;
        int expected;
    };
    // Both the distance of the starts and the overlap must fit. Starts 31 apart miss a window of
    // 30. A start at 260 leaves 480 - 260 = 220, below half of 480, while a start at 240 leaves
    // exactly 240 and passes, so the bound is inclusive. A wide window does not help a note that
    // starts where the first one ends.
    const Case cases[] = {
        {"equal notes", 0, 480, 0, 480, 0, 1},
        {"second starts at the first's end", 0, 480, 480, 480, 1000, 0},
        {"outside the window", 0, 480, 31, 480, 30, 0},
        {"overlap below half the shorter", 0, 480, 260, 480, 300, 0},
        {"overlap reaches half the shorter", 0, 480, 240, 480, 300, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto x = note(c.xt, c.xg);
        auto n = note(c.nt, c.ng);
        EXPECT_EQ(CQuarnWrkUtil::IsChord(x.get(), n.get(), c.window, 0.5, 480), c.expected);
    }
    // Null events simply make no chord; 0 is the ordinary negative answer here.
    EXPECT_EQ(CQuarnWrkUtil::IsChord(nullptr, nullptr, 0, 0.5, 480), 0);
}
