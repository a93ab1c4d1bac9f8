/*
 * Runs the work clean-ups on small built songs and compares the outcome: grace note marking, pitch
 * bend reduction, controller deletion, whitening of bent notes, and the merging of time ranges.
 * Most tests build a work, put in place the marks a clean-up looks at, such as string, voice set
 * or track selection, call one function and compare the part as text. The builder takes song ticks
 * and the work holds half of them, so an event given at 400 is expected at 200. Clean-ups that
 * depend on manager, preference or view find them through class-wide registration, which has to
 * come before the call.
 */
#include "engine/work/PbWhiten.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnPref.h"
#include "support/QuarnViewDouble.h"
#include "support/WorkBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vxtest;

namespace {

// A part track's events with what the clean-ups leave on them:
// "time:status:post1,post2" plus g (graced), w (whitened) and v (voice set).
std::string Part(const CQuarnWrk& wrk, DWORD trkNo = 1)
{
    // The order of the blocks and of their events goes into the text as it is, so a comparison
    // also fails when a clean-up leaves the right events in the wrong order.
    std::string s;
    for (const CQuarnWrkBlk* blk : *wrk.Get(trkNo)->GetBlkList())
        for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
            s += std::to_string(e->GetTime()) + ":" + std::to_string(e->GetStatus()) + ":" +
                 std::to_string(e->GetPost1()) + "," + std::to_string(e->GetPost2());
            // Only status 0x90 shows a gate time. A note cut in two is therefore checked by the
            // lengths of its pieces, as in 100+200 followed by 100+760.
            if (e->GetStatus() == 0x90)
                s += "+" + std::to_string(e->GetGateTime());
            s += std::string(e->GetGraced() ? "g" : "") + (e->GetPbWhiten() ? "w" : "") + (e->GetVceSet() ? "v" : "");
            s += " ";
        }
    return s;
}

// Every event of the part on string (fingering) 0.
void OnString0(CQuarnWrk& wrk, DWORD trkNo = 1)
{
    // A voice-set bend is reduced only when strings are given; without this call it keeps its
    // value, as the test of a bend without a string shows.
    for (CQuarnWrkBlk* blk : *wrk.Get(trkNo)->GetBlkList())
        for (CQuarnWrkEvnt* e : *blk->GetEvntList())
            e->SetFngrInfo(0, 0, 0, 0);
}

// Registers a manager, a preference and a view for the clean-ups. The tests change these members
// after construction and expect the next call to see it, so the object has to stay alive across
// the calls it serves.
struct Registered {
    Registered()
    {
        CQuarnEditorUtil::SetEditorMgr(&mgr);
        CQuarnEditorUtil::SetPref(&pref);
        // The view hands out the preference's own setting, so a switch changed through pref is the
        // one a clean-up meets through the view.
        view.setting = pref.GetSetting();
        CQuarnEditorUtil::SetView(&view);
    }
    CQuarnEditorMgr mgr;
    CQuarnPref pref;
    QuarnViewDouble view;
};

// A group is measured from its first note, not from the note before, and a short note is marked
// only together with a neighbour: the one at 605 has a gate of 20 and stays plain because it is
// alone. Every note of a marked group gets the mark, the long one included.
TEST(GraceNotes, CloseGroupsWithAShortNoteAreMarked)
{
    Registered r;
    r.view.commonGrpTime = 480; // groups reach 96 ticks from their first note
    // Engine ticks: 0 (gate 30) and 40 (gate 400) make a group with a grace
    // note; 97 starts the next group, where 60 ticks against 100 is no grace.
    auto wrk = WorkBuilder()
                   .Part({Note(0, 60, 100, 60), Note(80, 62, 100, 800), Note(194, 64, 100, 200),
                          Note(240, 65, 100, 120), Note(1000, 67, 100, 40), Note(1180, 69, 100, 900),
                          Note(1210, 71, 100, 40)})
                   .Build();
    EXPECT_EQ(CQuarnEditorUtil::DelGrace(wrk.get()), 0);
    // From 500: 590 is in the group, 605 is not (105 from the group's start,
    // although 15 from its member) and stands alone.
    EXPECT_EQ(Part(*wrk), "0:144:60,100+30g 40:144:62,100+400g 97:144:64,100+100 120:144:65,100+60 "
                          "500:144:67,100+20g 590:144:69,100+450g 605:144:71,100+20 ");
}

TEST(GraceNotes, TheWindowIsAFifthOfTheGroupTimeAndThePreferenceDecides)
{
    Registered r;
    // The edge belongs to the group: a note exactly 99 ticks after the first is still marked,
    // while the one at 200 is outside and stays plain.
    r.view.commonGrpTime = 499; // 99.8, truncated: 99
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 60), Note(198, 62, 100, 800), Note(400, 64, 100, 60)}).Build();
    EXPECT_EQ(CQuarnEditorUtil::DelGrace(wrk.get()), 0);
    EXPECT_EQ(Part(*wrk), "0:144:60,100+30g 99:144:62,100+400g 200:144:64,100+30 ");

    // From here only the return value tells the cases apart, since the marks of the first run are
    // still on the work. The result is 1 when the setting is off or absent, but 0 when there is no
    // view at all, so 0 does not prove that notes were looked at.
    r.pref.GetSetting()->SetDelGrace(0);
    EXPECT_EQ(CQuarnEditorUtil::DelGrace(wrk.get()), 1) << "switched off";
    r.view.setting = nullptr;
    EXPECT_EQ(CQuarnEditorUtil::DelGrace(wrk.get()), 1) << "no settings";
    CQuarnEditorUtil::SetView(nullptr);
    EXPECT_EQ(CQuarnEditorUtil::DelGrace(wrk.get()), 0) << "no driver";
}

TEST(GraceNotes, UnselectedTracksAreNotLookedAt)
{
    Registered r;
    // These are the two notes that open the first grace test and are marked there, so the missing
    // g can only come from the track's selection.
    SongPart part{{Note(0, 60, 100, 60), Note(80, 62, 100, 800)}, 0, 0, 0, 0};
    auto wrk = WorkBuilder().Part(part).Build();
    CQuarnEditorUtil::DelGrace(wrk.get());
    EXPECT_EQ(Part(*wrk), "0:144:60,100+30 40:144:62,100+400 ");
}

// One semitone is 8192 divided by the range, so 4096 at range 2. Whole semitones are taken off
// towards the centre and the rest keeps its sign: 5000 - 4096 = 904, stored as 8192 + 904 = 9096 =
// 71 x 128 + 8.
TEST(PitchBendReduction, KeepsThePartBelowOneSemitone)
{
    struct Case {
        const char* name;
        int range;
        short value;
        BYTE post1, post2;
    };
    const Case cases[] = {
        {"centre stays", 2, 0, 0, 64},
        {"one whole semitone is the centre", 2, 4096, 0, 64},
        {"the maximum keeps its remainder", 2, 8191, 127, 95},
        {"5000 keeps 904", 2, 5000, 8, 71},
        {"downwards keeps its sign", 2, -5000, 120, 56},
        {"range 1: the whole bend is below one semitone", 1, 8191, 127, 127},
        {"range 1: the minimum is a whole semitone", 1, -8192, 0, 64},
        {"range 0 leaves the bend alone", 0, 5000, 8, 103},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The signed bend is moved to 0..16383 and split into seven low bits in post1 and seven
        // high bits in post2. The function rewrites both bytes in place.
        const int raw = c.value + 8192;
        BYTE post1 = static_cast<BYTE>(raw & 0x7F), post2 = static_cast<BYTE>(raw >> 7);
        CQuarnEditorUtil::ReducePitchBend(&post1, &post2, c.range);
        EXPECT_EQ(post1, c.post1);
        EXPECT_EQ(post2, c.post2);
    }
}

TEST(ControllerCleanUp, WithoutKeepContOnlyNotesAndTheReducedVoiceSetStay)
{
    Registered r;
    auto wrk = WorkBuilder()
                   .Part({Cc(0, 101, 0), Cc(0, 100, 0), Cc(0, 6, 12), PitchBend(10, 8191), Program(20, 5),
                          Cc(30, 7, 90), Note(40, 60, 100, 100), PitchBend(60, 8191), Cc(70, 11, 64)})
                   .Part({Note(0, 50, 90, 100), PitchBend(2, 4096)})
                   .Build();
    OnString0(*wrk);
    // The voice-set marks (which the read sets later) on the bend and the
    // program before the first note.
    for (CQuarnWrkEvnt* e : *wrk->Get(static_cast<DWORD>(1))->Get(0)->GetEvntList())
        if (e->GetTime() < 10)
            e->SetVceSet(1);
    wrk->Get(static_cast<DWORD>(2))->SetSelTrk(0);
    // The marking limit of 10 engine ticks covers the three controllers at 0 and the bend at 5.
    // The program stands at 10, gets no mark and is deleted with the other unmarked events. The
    // remaining bend of 682 is stored as 8874 = 69 x 128 + 42.
    EXPECT_EQ(CQuarnEditorUtil::DelWrkPB(wrk.get()), 0);
    // Range 12 from the data entry: 8191 keeps 8191 - 11 x 682.67 = 682.
    EXPECT_EQ(Part(*wrk), "0:176:101,0v 0:176:100,0v 0:176:6,12v 5:224:42,69v 20:144:60,100+50 ");
    EXPECT_EQ(Part(*wrk, 2), "0:144:50,90+50 ") << "an unselected track keeps its notes only";
}

TEST(ControllerCleanUp, OnlyAnXgRangeOfDeviceZeroSetsTheRange)
{
    Registered r;
    const auto xg = [](BYTE device) { return SysEx(0, {0x43, device, 0x4C, 0x08, 0x00, 0x23, 1, 0xF7}); };
    for (BYTE device : {BYTE(0x10), BYTE(0x11)}) {
        SCOPED_TRACE(device);
        auto wrk = WorkBuilder().Part({xg(device), PitchBend(2, 5000), Note(40, 60, 100, 100)}).Build();
        OnString0(*wrk);
        // Both the exclusive message and the bend need the mark to survive; the bend is then still
        // the second event, which the lookup by index 1 below relies on.
        for (CQuarnWrkEvnt* e : *wrk->Get(static_cast<DWORD>(1))->Get(0)->GetEvntList())
            e->SetVceSet(e->GetStatus() != 0x90);
        EXPECT_EQ(CQuarnEditorUtil::DelWrkPB(wrk.get()), 0);
        // Range 1 keeps all of 5000; the default range 2 keeps 904.
        const CQuarnWrkEvnt* bend = wrk->Get(static_cast<DWORD>(1))->Get(0)->Get(1);
        // Puts the two data bytes back together as a signed bend: 71 and 8 give 7 x 128 + 8 = 904,
        // 103 and 8 give 39 x 128 + 8 = 5000.
        EXPECT_EQ((bend->GetPost2() - 64) * 128 + bend->GetPost1(), device == 0x10 ? 5000 : 904);
    }
}

TEST(ControllerCleanUp, AVoiceSetBendWithoutStringKeepsItsValue)
{
    Registered r;
    auto wrk = WorkBuilder().Part({PitchBend(0, 5000), Note(40, 60, 100, 100)}).Build();
    // The bend is marked but no string is set, so 5000 stays whole as 103 x 128 + 8 - 8192,
    // although the default range of 2 would leave 904.
    wrk->Get(static_cast<DWORD>(1))->Get(0)->Get(0)->SetVceSet(1);
    EXPECT_EQ(CQuarnEditorUtil::DelWrkPB(wrk.get()), 0);
    EXPECT_EQ(Part(*wrk), "0:224:8,103v 20:144:60,100+50 ");
}

struct ModCase {
    const char* name;
    SongEvent event; // after the first note unless its time says otherwise
    bool kept;
};

// Bytes of an XG part parameter change for the first part. The low four bits of the device byte
// are the device number, so the default 0x10 addresses device 0.
std::vector<BYTE> Xg(BYTE param, BYTE value, BYTE device = 0x10)
{
    return {0x43, device, 0x4C, 0x08, 0x00, param, value, 0xF7};
}

// Each case gets a work of its own, so no event influences the next case. The note always stays,
// which makes the event count 2 when the controller is kept and 1 when it is dropped. What the
// view says about the voice is set by the caller beforehand.
void ExpectKept(Registered& r, const std::vector<ModCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto wrk = WorkBuilder().Part({Note(200, 60, 100, 100), c.event}).Build();
        // This time is in engine ticks: the note given at 200 starts at 100. A volume given at 200
        // falls on it and is dropped, one given at 202 lands on 101 and is kept.
        r.mgr.SetFirstNoteOnTime(100);
        EXPECT_EQ(CQuarnEditorUtil::DelWrkMod(wrk.get()), 0);
        EXPECT_EQ(wrk->Get(static_cast<DWORD>(1))->Get(0)->GetEvntNum(), c.kept ? 2 : 1);
    }
}

TEST(ControllerCleanUp, KeepContKeepsPerformanceControllersAfterTheFirstNote)
{
    // The XG bend range is dropped for device 3 as well as for device 0, unlike in the bend
    // clean-up, where only device 0 sets the range.
    Registered r;
    ExpectKept(r, {
                      {"volume before the first note", Cc(100, 7, 90), false},
                      {"volume at the first note", Cc(200, 7, 90), false},
                      {"volume after it", Cc(202, 7, 90), true},
                      {"modulation", Cc(300, 1, 40), false},
                      {"sustain", Cc(300, 64, 127), true},
                      {"portamento switch", Cc(300, 65, 127), false},
                      {"mono mode", Cc(300, 126, 1), false},
                      {"data entry without RPN selection", Cc(300, 6, 2), true},
                      {"XG bend range", SysEx(300, Xg(0x23, 66)), false},
                      {"XG bend range of another device", SysEx(300, Xg(0x23, 66, 0x13)), false},
                      {"XG velocity sense depth", SysEx(300, Xg(0x0C, 64)), false},
                      {"XG element reserve", SysEx(300, Xg(0x05, 1)), false},
                      {"XG volume", SysEx(300, Xg(0x0B, 100)), true},
                      {"attack of a guitar", Cc(300, 73, 10), true},
                      {"pitch bend", PitchBend(300, 100), true},
                  });
    // The view's fields add up from here on: the voice kind stays 2 for all later groups, and the
    // brass flag set below is still on when the category becomes 5.
    r.view.voiceKind = 2;
    r.view.category = 2;
    ExpectKept(r, {{"attack of strings", Cc(300, 73, 10), false},
                   {"XG attack of strings", SysEx(300, Xg(0x1A, 10)), false},
                   {"cutoff of strings", Cc(300, 74, 10), true}});
    r.view.category = 3;
    r.view.lumoBrass = 1;
    ExpectKept(r, {{"cutoff of layered brass", Cc(300, 74, 10), false}});
    r.view.category = 5;
    ExpectKept(r, {{"resonance of vocals", Cc(300, 71, 10), false},
                   {"XG release of vocals", SysEx(300, Xg(0x1C, 10)), false}});
    r.view.pbExist = 1;
    ExpectKept(r, {{"modulation of a bent part", Cc(300, 1, 40), true},
                   {"XG bend range of a bent part", SysEx(300, Xg(0x23, 66)), true}});
}

// What a read followed by the clean-up need not make: the controllers the
// clean-up deletes above wherever they stand, and no other.
TEST(ControllerCleanUp, KeepContNamesTheControllersItDropsWhereverTheyStand)
{
    struct Case {
        const char* name;
        int voiceKind, category;
        char lumoBrass;
        BOOL pbExist;
        std::vector<int> dropped;
    };
    // Volume and data entry are in none of the lists, because dropping them depends on the first
    // note's time or on the selected RPN. A bending voice takes modulation, controller 1, off the
    // list.
    const Case cases[] = {
        {"a guitar", 0, 0, 0, 0, {1, 65, 126}},
        {"a guitar whose voice bends", 0, 0, 0, 1, {65, 126}},
        {"strings", 2, 2, 0, 0, {1, 65, 73, 126}},
        {"layered brass", 2, 3, 1, 0, {1, 65, 73, 74, 126}},
        {"vocals", 2, 5, 0, 1, {65, 71, 72, 73, 74, 126}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that no voice field is carried over from the case before.
        Registered r;
        r.view.voiceKind = c.voiceKind;
        r.view.category = c.category;
        r.view.lumoBrass = c.lumoBrass;
        r.view.pbExist = c.pbExist;
        const std::bitset<128> drops = CQuarnEditorUtil::DelWrkModDropsAlways();
        std::vector<int> dropped;
        for (int ctrl = 0; ctrl < 128; ++ctrl)
            if (drops[static_cast<size_t>(ctrl)])
                dropped.push_back(ctrl);
        EXPECT_EQ(dropped, c.dropped);
    }
}

TEST(ControllerCleanUp, KeepContDropsDataEntryOfTheSelectedRange)
{
    Registered r;
    // Controllers 101 and 100 with value 0 select RPN 0/0, the bend range. The data entries that
    // follow, 6 and 38, are deleted while the selection itself stays; without a selection, a data
    // entry is kept.
    auto wrk = WorkBuilder()
                   .Part({Note(200, 60, 100, 100), Cc(300, 101, 0), Cc(300, 100, 0), Cc(302, 6, 2), Cc(304, 38, 0)})
                   .Part({Note(200, 50, 100, 100), Cc(300, 7, 50)})
                   .Build();
    // Volume after the first note is kept on a selected track, so its loss on the second part
    // shows that deselection removes it.
    wrk->Get(static_cast<DWORD>(2))->SetSelTrk(0);
    r.mgr.SetFirstNoteOnTime(100);
    EXPECT_EQ(CQuarnEditorUtil::DelWrkMod(wrk.get()), 0);
    EXPECT_EQ(Part(*wrk), "100:144:60,100+50 150:176:101,0 150:176:100,0 ");
    EXPECT_EQ(Part(*wrk, 2), "100:144:50,100+50 ");
}

// --- Whitening ---

struct Whitened {
    std::unique_ptr<CQuarnWrk> wrk;
    int result;
};

// Puts the notes and their bends on the same string before whitening, then hands back the work
// with the result, so that a test can check both.
Whitened Whiten(std::vector<SongEvent> events)
{
    Whitened w{WorkBuilder().Part(std::move(events)).Build(), 0};
    OnString0(*w.wrk);
    w.result = CQuarnEditorUtil::ProcWhiten(w.wrk.get());
    return w;
}

// At the default range of 2, a bend of 4096 is one semitone, so a note of 960 cut at 200 becomes
// 200 ticks of key 60 and 760 of key 61, the second piece marked w. A piece needs at least 86
// ticks. The bend events themselves stay in the part unchanged. At range 12 a semitone is 682.67,
// so a rise to 1000 is 1.46 semitones, which rounds up to 2 and gives key 62.
TEST(PitchBendWhitening, ANoteIsCutWhereItsBendReachesTheNextSemitone)
{
    struct Case {
        const char* name;
        std::vector<SongEvent> events; // song ticks: halved in the work
        std::string part;
    };
    const Case cases[] = {
        {"one semitone up at 200",
         {Note(0, 60, 100, 1920), PitchBend(400, 4096)},
         "0:144:60,100+200 200:224:0,96 200:144:61,100+760w "},
        // Too close to either end for a piece: the whole note takes the key.
        {"the bend 85 after the start is too early", {Note(0, 60, 100, 1920), PitchBend(170, 4096)},
         "0:144:61,100+960 85:224:0,96 "},
        {"86 after the start is not", {Note(0, 60, 100, 1920), PitchBend(172, 4096)},
         "0:144:60,100+86 86:224:0,96 86:144:61,100+874w "},
        {"85 before the end is too late", {Note(0, 60, 100, 1920), PitchBend(1750, 4096)},
         "0:144:61,100+960 875:224:0,96 "},
        {"a bend held in the next semitone is one piece",
         {Note(0, 60, 100, 1920), PitchBend(400, 4096), PitchBend(800, 4200)},
         "0:144:60,100+200 200:224:0,96 200:144:61,100+760w 400:224:104,96 "},
        {"a bend in force at the start is no cut", {PitchBend(0, 4096), Note(2, 60, 100, 1920)},
         "0:224:0,96 1:144:60,100+960 "},
        {"half a semitone rounds up while rising",
         {Note(0, 60, 100, 1920), PitchBend(400, 2048)},
         "0:144:60,100+200 200:224:0,80 200:144:61,100+760w "},
        {"just below a quarter does not", {Note(0, 60, 100, 1920), PitchBend(400, 1023)},
         "0:144:60,100+960 200:224:127,71 "},
        {"a range of 12 from RPN 0/0",
         {Packed(0, 0x20, 0, 0, 12), Note(0, 60, 100, 1920), PitchBend(400, 1000)},
         "0:32:0,0 0:144:60,100+200 200:224:104,71 200:144:62,100+760w "},
        {"another RPN leaves the range",
         {Packed(0, 0x20, 0, 1, 12), Note(0, 60, 100, 1920), PitchBend(400, 1000)},
         "0:32:0,1 0:144:60,100+960 200:224:104,71 "},
        {"a range of 0 bends nothing",
         {Packed(0, 0x20, 0, 0, 0), Note(0, 60, 100, 1920), PitchBend(400, 8191)},
         "0:32:0,0 0:144:60,100+960 200:224:127,127 "},
        {"a step of 85 between crossings is one piece",
         {Note(0, 60, 100, 1920), PitchBend(200, 4096), PitchBend(370, 8191)},
         "0:144:60,100+100 100:224:0,96 100:144:62,100+860w 185:224:127,127 "},
        {"no key above 127", {Note(0, 127, 100, 1920), PitchBend(400, 4096)}, "0:144:127,100+960 200:224:0,96 "},
        {"down a semitone", {Note(0, 60, 100, 1920), PitchBend(400, -4096)},
         "0:144:60,100+200 200:224:0,32 200:144:59,100+760w "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Whitened w = Whiten(c.events);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(Part(*w.wrk), c.part);
    }
}

// The key is an offset in semitones and depends on the point before: 1024, a quarter semitone,
// gives 1 when reached from 0 but 0 when reached from 2048. Likewise -2048 gives -1 while falling
// and 0 while rising.
TEST(PitchBendWhitening, RoundingLeansWithTheCurveAtHalfSemitones)
{
    CPbWhiten w;
    struct Case {
        const char* name;
        std::vector<LONG> values; // points at range 2; the key of the last one
        int key;
    };
    const Case cases[] = {
        {"a single point truncates", {2047}, 0},
        {"rising to half a semitone", {0, 2048}, 1},
        {"rising to just below it", {0, 1023}, 0},
        {"rising to a quarter plus a margin", {0, 1024}, 1},
        {"falling back to a quarter", {2048, 1024}, 0},
        {"falling to minus half a semitone", {0, -2048}, -1},
        {"rising to minus half a semitone", {-4096, -2048}, 0},
        {"falling to just above minus a quarter", {0, -1023}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CTimeVal> curve;
        for (size_t i = 0; i < c.values.size(); ++i)
            curve.push_back({static_cast<LONGLONG>(i * 100), c.values[i], 2});
        EXPECT_EQ(w.GetKey(curve, curve.size() - 1), c.key);
    }
}

TEST(PitchBendWhitening, CutListsRunFromTheLastPointDown)
{
    CPbWhiten w;
    std::vector<size_t> cuts;
    EXPECT_EQ(w.WhitenPB_MakePosListCrosHf({}, &cuts), 1);
    // The keys along this curve are 0, 1, 1, 2, 2. Points 1 and 3 are listed because the key
    // changes there, 0 and 4 because they are the ends, and point 2 is left out because it repeats
    // the key of point 1.
    const std::vector<CTimeVal> curve = {{0, 0, 2}, {100, 4096, 2}, {200, 4096, 2}, {300, 8191, 2}, {400, 8191, 2}};
    EXPECT_EQ(w.WhitenPB_MakePosListCrosHf(curve, &cuts), 0);
    EXPECT_EQ(cuts, (std::vector<size_t>{4, 3, 1, 0}));
    CQuarnWrkEvnt note;
    EXPECT_EQ(w.ExecSeparateNote(&note, 0, 1), 1) << "a cut must lie inside the note";
}

TEST(TimeRanges, ARangeThatOverlapsAnotherWidensIt)
{
    struct Case {
        const char* name;
        std::vector<std::pair<LONGLONG, LONGLONG>> added;
        std::string ranges;
    };
    // Overlapping ranges become one with the smaller start and the larger end: 100-200 and 50-150
    // give 50-200. A range that lies inside another changes nothing, and one that lies apart gets
    // an entry of its own.
    const Case cases[] = {
        {"a later end", {{0, 100}, {50, 200}}, "0-200 "},
        {"a start inside and an end before", {{0, 100}, {50, 80}}, "0-100 "},
        {"an earlier start", {{100, 200}, {50, 150}}, "50-200 "},
        {"one around it", {{100, 200}, {50, 300}}, "50-300 "},
        {"apart", {{0, 100}, {300, 400}}, "0-100 300-400 "},
        {"the same twice", {{0, 100}, {0, 100}}, "0-100 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnTimeRangeList list;
        for (auto [start, end] : c.added)
            CQuarnEditorUtil::SetTimeRangeList(&list, start, end);
        std::string s;
        for (const _TIME_RANGE& r : list)
            s += std::to_string(r.start) + "-" + std::to_string(r.end) + " ";
        EXPECT_EQ(s, c.ranges);
    }
}

} // namespace
