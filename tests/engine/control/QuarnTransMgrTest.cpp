#include "engine/control/QuarnTransMgr.h"
#include "engine/rules/RulFixture.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The events of a part's block as "kind@time" in list order: N note,
// P program (P<n> program n but 0), V bank select and program in one event, B bend at the centre
// and B<v> one of value v (-8192..8191), C<n> controller n.
std::string Order(const CQuarnWrk& wrk, DWORD trk = 1)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : *wrk.Get(trk)->Get(0)->GetEvntList()) {
        const short bend = CQuarnWrkUtil::GetPitchBend(e->Get());
        switch (e->GetStatus() & 0xF0) {
        case 0x90: s += "N"; break;
        case 0xC0: s += e->GetPost1() ? "P" + std::to_string(e->GetPost1()) : "P"; break;
        case 0x30: s += "V"; break;
        case 0xE0: s += bend ? "B" + std::to_string(bend) : "B"; break;
        case 0xB0: s += "C" + std::to_string(e->GetPost1()); break;
        default: s += "?";
        }
        s += "@" + std::to_string(e->GetTime()) + " ";
    }
    return s;
}

// A part's block from "kind@time" items in list order (the kinds of
// Order; C takes its controller number, B its value, the centre without one;
// a note is 10 ticks long, N<n> n ticks). Each note has a key of its own. An
// item ending in '*' is the separation's copy of one of the part's
// controllers.
void Fill(rules_test::Engine& eng, const std::string& items, DWORD trk = 1, BYTE key = 60)
{
    CQuarnWrkBlk* blk = eng.wrk.Get(trk)->Get(0);
    size_t at = 0;
    while (at < items.size()) {
        const size_t space = items.find(' ', at);
        std::string item = items.substr(at, space - at);
        at = space == std::string::npos ? items.size() : space + 1;
        const bool copy = item.back() == '*';
        if (copy)
            item.pop_back();
        const size_t sign = item.find('@');
        std::unique_ptr<CQuarnWrkEvnt> e;
        ASSERT_EQ(CQuarnWrkUtil::CreateWrkEvnt(&eng.wrk, blk, &e), 0);
        const char kind = item[0];
        e->SetStatus(kind == 'N' ? 0x90 : kind == 'P' ? 0xC0 : kind == 'V' ? 0x30 : kind == 'B' ? 0xE0 : 0xB0);
        if (kind == 'C' || (kind == 'P' && sign > 1))
            e->SetPost1(static_cast<BYTE>(std::stoi(item.substr(1, sign - 1))));
        else if (kind == 'N') {
            e->SetPost1(key++);
            e->SetGateTime(sign > 1 ? std::stoll(item.substr(1, sign - 1)) : 10);
        }
        if (kind == 'B') {
            _WRK_EVNT rec = e->Get();
            CQuarnWrkUtil::SetPitchBend(rec, static_cast<short>(sign > 1 ? std::stoi(item.substr(1, sign - 1)) : 0));
            e->SetPost1(rec.Post1);
            e->SetPost2(rec.Post2);
        }
        e->SetTime(std::stoll(item.substr(sign + 1)), 1);
        e->SetPartCopy(copy ? 1 : 0);
        blk->AddTail(std::move(e), 1);
    }
}

constexpr LONGLONG kUnknown = 0x7FFFFFFFFFFFFFFF;

// Part tracks 1, 2 ... on the channels given, each block made of its items,
// as they stand after the tidying; the part's first note as the song had it
// is given unless unknown. A context track holds what the conversion left
// on its channel, which the song keeps.
struct TrackItems {
    int channel;
    std::string items;
    bool context = false;
};
std::vector<std::string> TidiedTracks(const std::vector<TrackItems>& tracks, LONGLONG firstNoteOn = kUnknown)
{
    std::string work = "TRK:0\nBLK:0\nw0:1/1/0, Beat, 480, 4\n";
    for (size_t i = 0; i < tracks.size(); ++i)
        work += "TRK:" + std::to_string(i + 1) + ", ch" + std::to_string(tracks[i].channel) + ", port0\nBLK:0, Normal\n";
    rules_test::Engine eng;
    EXPECT_EQ(eng.LoadWork(work), 0);
    for (size_t i = 0; i < tracks.size(); ++i) {
        // Keys of their own: the notes left never share a key with the part's.
        Fill(eng, tracks[i].items, DWORD(i + 1), tracks[i].context ? 90 : 60);
        eng.wrk.Get(DWORD(i + 1))->SetContext(tracks[i].context);
    }
    CQuarnTransMgr mgr(&eng.wrk, nullptr, nullptr);
    if (firstNoteOn != kUnknown)
        mgr.SetFirstNoteOnTime(firstNoteOn);
    EXPECT_EQ(mgr.EditToWrk(), 0);
    std::vector<std::string> out;
    for (size_t i = 0; i < tracks.size(); ++i)
        out.push_back(Order(eng.wrk, DWORD(i + 1)));
    return out;
}

std::string Tidied(const std::string& items, LONGLONG firstNoteOn = kUnknown)
{
    return TidiedTracks({{1, items}}, firstNoteOn).front();
}

TEST(TransMgr, EventsAtANotesTickComeInAPlayableOrder)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"a bend at a note's tick moves five ticks earlier and replaces the bends before it",
         "B@100 B@106 B@109 N@110 B@110", "B@100 B@105 N@110 "},
        {"the bend at the window's start goes too", "B@105 N@110 B@110", "B@105 N@110 "},
        {"at tick 3 it moves to 0", "N@3 B@3", "B@0 N@3 "},
        {"at tick 2 it moves to 0 too", "N@2 B@2", "B@0 N@2 "},
        {"at tick 1 it stays", "N@1 B@1", "N@1 B@1 "},
        {"a controller replaces only its own number", "C7@106 C10@107 N@110 C7@110", "C7@105 C10@107 N@110 "},
        {"a bend away from any note stays", "N@100 B@101", "N@100 B@101 "},
        {"of several bends and controllers at the tick the last of each kind stays, in their order",
         "C7@107 B@108 N@110 B@110 C7@110 C10@110 B@110 C7@110", "C10@105 B@105 C7@105 N@110 "},
        {"the moved events go after those already at the window's start", "C10@105 N@110 B@110",
         "C10@105 B@105 N@110 "},
        {"a program change after a note of its tick goes before it", "N@480 N@480 P@480", "P@480 N@480 N@480 "},
        {"a bank select after the program change of its tick goes before it", "P@0 C32@0 C0@0 N@480",
         "C32@0 C0@0 P@0 N@480 "},
        {"RPN numbers after the data entry of their tick go before it", "C6@0 C101@0 C100@0 N@480",
         "C101@0 C100@0 C6@0 N@480 "},
        {"NRPN numbers likewise", "C38@0 C99@0 C98@0 N@480", "C99@0 C98@0 C38@0 N@480 "},
        {"a bend between a note and a later program change keeps them apart at tick 1", "P@0 N@1 B@1 P@1",
         "P@0 N@1 B@1 P@1 "},
        {"at tick 10 the bend moves first, and the program change goes before the note", "N@10 B@10 P@10",
         "B@5 P@10 N@10 "},
        {"events of another time are not moved across", "P@0 C0@1 N@480", "P@0 C0@1 N@480 "},
        {"bank selects at a note's tick whose program comes later go to their program, behind the note",
         "P@0 N@100 C0@100 C32@100 C7@100 P@101 N@102", "P@0 C7@95 N@100 C0@101 C32@101 P@101 N@102 "},
        {"a bank select another of its number overrides before the program moves earlier as before",
         "P@0 N@100 C0@100 C0@101 P@102 N@103", "P@0 C0@95 N@100 C0@101 P@102 N@103 "},
        {"a bank select at a note's tick with no program after it moves earlier as before", "P@0 N@100 C0@100",
         "P@0 C0@95 N@100 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tidied(c.before), c.after);
    }
}

// A rule may move a part's first note before the voice the song set at the
// note's tick (or a string's copy of it): the voice goes back in front.
TEST(TransMgr, APartsFirstNoteSoundsWithItsVoice)
{
    struct Case {
        const char* name;
        LONGLONG firstNoteOn; // the part's first note as the song had it
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"the program change and the bank selects after the first note go in front of it, the bank a few ticks "
         "earlier",
         kUnknown, "C0@90 N@100 C32@110 P@120 N@200", "C0@90 C32@95 P@100 N@100 N@200 "},
        {"a layer's voice event likewise", kUnknown, "N@100 V@103 N@200", "V@100 N@100 N@200 "},
        {"the bank selects after the voice at its own tick go with it, in front of it", kUnknown,
         "N@100 C7@120 P@120 C32@120 C10@120 C0@120 N@200", "C32@95 C0@95 P@100 N@100 C7@120 C10@120 N@200 "},
        {"a bank select after a note at the voice's tick stays", kUnknown, "N@100 P@120 N@120 C0@120",
         "P@100 N@100 C0@115 N@120 "},
        {"a bank select at the voice's tick after the next voice stays with that one", kUnknown,
         "N@100 P@120 C0@120 P@120 C32@120 N@200", "C0@95 P@100 N@100 C32@120 P@120 N@200 "},
        {"at the song's first tick the bank selects stay at it, before the voice", kUnknown, "N@0 P@1 C0@1 C32@1",
         "C0@0 C32@0 P@0 N@0 "},
        {"only the first voice moves, and a bank select after it stays", kUnknown, "N@100 P@120 C0@130 P@300",
         "P@100 N@100 C0@130 P@300 "},
        {"a voice before the first note stays, and so do later changes", kUnknown, "C0@40 P@50 N@100 P@300 N@400",
         "C0@40 P@50 N@100 P@300 N@400 "},
        {"a voice at the first note as the song had it, which a rule moved earlier", 100, "N@90 P@100 N@300",
         "P@90 N@90 N@300 "},
        {"a program change later than the song's first note is the song's own", 100, "N@100 P@480 N@500",
         "N@100 P@480 N@500 "},
        {"a block without a voice", kUnknown, "N@100 C0@120", "N@100 C0@120 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tidied(c.before, c.firstNoteOn), c.after);
    }
}

// A bend of a part's last note, of its release most of all, would hold the
// channel off pitch for what comes next: the wheel comes back to the centre
// a beat after the channel's last note ends.
TEST(TransMgr, EveryBentChannelEndsWithTheWheelAtTheCentre)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"a wheel lifted in the last note's release comes back a beat after the note ends", "N@100 B2744@105",
         "N@100 B2744@105 B@590 "},
        {"a wheel bent down before the last note likewise", "B-500@50 N@100", "B-500@50 N@100 B@590 "},
        {"a wheel already back at the centre gets nothing more", "N@100 B2744@105 B@110", "N@100 B2744@105 B@110 "},
        {"a bend later than a beat after the last note is centred at its own tick", "N@100 B-300@2000",
         "N@100 B-300@2000 B@2000 "},
        {"a channel without bends gets none", "N@100 C7@200", "N@100 C7@200 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tidied(c.before), c.after);
    }
}

// Parts on one channel are centred after the last note of any of them; a
// part without notes beside the channel's own part is not written, and its
// bends count for nothing.
TEST(TransMgr, PartsOfOneChannelAreCentredTogether)
{
    struct Case {
        const char* name;
        std::vector<std::string> before; // tracks 1 and 2 on channel 1, track 3 on channel 2
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"after the later part's last note on the shared channel, after its own on the other",
         {"N@0 B700@5", "N@1000", "N@0 B-700@5"},
         {"N@0 B700@5 B@1490 ", "N@1000 ", "N@0 B-700@5 B@490 "}},
        {"the part whose bend comes last takes the centre", {"N@0", "N@10 B700@15", ""},
         {"N@0 ", "N@10 B700@15 B@500 ", ""}},
        {"the bends of a part that is not written", {"N@0 B700@5", "B-100@2000", ""},
         {"N@0 B700@5 B@490 ", "B-100@2000 ", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TidiedTracks({{1, c.before[0]}, {1, c.before[1]}, {2, c.before[2]}}), c.after);
    }
}

// Where only some of a channel's notes were converted, the song keeps the
// rest, and the wheel is centred for them: before the first of them that
// begins within the beat, never inside one that sounds there, and not at
// all where the song's own wheel moves after the part's last bend.
TEST(TransMgr, OnAPartlyConvertedChannelTheNotesLeftSoundWithTheSongsWheel)
{
    struct Case {
        const char* name;
        std::string left; // what the conversion left on the part's channel
        std::string part;
        std::string after;
    };
    const std::string released = "N@100 B2744@105";
    const Case cases[] = {
        {"a note left within the beat: five ticks before it", "N@300", released, released + " B@295 "},
        {"a note left a beat on: a beat after the part's last note, as before", "N@700", released,
         released + " B@590 "},
        {"a note left just after the part's last one ends: as that one ends", "N@112", released,
         released + " B@110 "},
        {"a note left as the part's last one ends: there", "N@110", released, released + " B@110 "},
        {"a note left that sounds through the beat: as it ends", "N1000@50", released, released + " B@1050 "},
        {"notes left legato through the beat: as the last of them ends", "N1000@50 N500@1000 N@1600", released,
         released + " B@1500 "},
        {"notes left that end before the part's last note: a beat after it", "N@0 N50@40", released,
         released + " B@590 "},
        {"a bend later than a beat after the part's last note: at its tick, a note left before it aside", "N@1000",
         "N@100 B-300@2000", "N@100 B-300@2000 B@2000 "},
        {"the song's wheel centred after the part's last bend: nothing", "B@300 N@400", released, released + " "},
        {"the song's wheel bent after the part's last bend: nothing either", "B-200@300 N@400", released,
         released + " "},
        {"the song's wheel moved where the centre would stand: nothing", "B@295 N@300", released,
         released + " "},
        {"the song's own bend before the part's last counts for nothing", "B@50 N@700", released,
         released + " B@590 "},
        {"the song's own bend after the centre counts for nothing", "N@700 B-100@800", released,
         released + " B@590 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TidiedTracks({{1, c.part}, {1, c.left, true}}).front(), c.after);
    }
    // What is left on another channel does not count.
    EXPECT_EQ(TidiedTracks({{1, "N@100 B2744@105"}, {2, "N@300 B@200", true}}).front(), "N@100 B2744@105 B@590 ");
}

// A string that the song leaves no channel of its own for plays on a
// channel an earlier written part track has: the copies of the part's
// controllers that it was given would play each change there twice, so they
// go, and its voice stays for its first note. What the rules wrote on it
// stays, and so do the copies on a channel of the string's own.
TEST(TransMgr, AStringOnAChannelTakenBeforeLeavesOutItsCopiesOfThePartsControllers)
{
    struct Case {
        const char* name;
        std::vector<TrackItems> before; // track 1 is the part's own
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"on the part's own channel the copies go, the voice and bank stay, the rules' own curve stays",
         {{1, "P@0 N@0 C7@100 C7@200"}, {1, "C0@0* V@0* C7@100* N@150 C7@200* C11@210"}},
         {"P@0 N@0 C7@100 C7@200 ", "C0@0 V@0 N@150 C11@210 "}},
        {"on a channel of its own every copy stays",
         {{1, "N@0 C7@200"}, {2, "C0@0* V@0* C7@100* N@150 C7@200*"}},
         {"N@0 C7@200 ", "C0@0 V@0 C7@100 N@150 C7@200 "}},
        {"of two strings on one channel the later one leaves its copies out",
         {{1, "N@0 C7@200"}, {2, "C7@200* N@300"}, {2, "C7@200* N@400"}},
         {"N@0 C7@200 ", "C7@200 N@300 ", "N@400 "}},
        {"a string without notes is not written and takes no channel",
         {{1, "N@0 C7@200"}, {2, "C7@200*"}, {2, "C7@200* N@400"}},
         {"N@0 C7@200 ", "C7@200 ", "C7@200 N@400 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TidiedTracks(c.before), c.after);
    }
}

// Strings sharing a channel each carry the part's voice: a block's bank
// selects and program at a tick that repeat those of the block written on
// the channel just before it there go; whatever could mean something stays.
TEST(TransMgr, AVoiceRepeatedAtOneTickOnAChannelIsWrittenOnce)
{
    struct Case {
        const char* name;
        std::vector<TrackItems> before;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"the strings' repeats of the part's voice go, its bank selects with it",
         {{1, "C0@84 C32@104 P6@144 N@200"}, {1, "C0@84 C32@104 P6@144 N@300"}, {1, "C0@84 C32@104 P6@144 N@400"}},
         {"C0@84 C32@104 P6@144 N@200 ", "N@300 ", "N@400 "}},
        {"another program at the tick stays, and so does the repeat after it",
         {{1, "P6@144 N@200"}, {1, "P5@144 N@300"}, {1, "P6@144 N@400"}},
         {"P6@144 N@200 ", "P5@144 N@300 ", "P6@144 N@400 "}},
        {"the same voice at another tick or on another channel stays",
         {{1, "P6@144 N@200"}, {1, "P6@150 N@300"}, {2, "P6@144 N@400"}},
         {"P6@144 N@200 ", "P6@150 N@300 ", "P6@144 N@400 "}},
        {"a set-up that repeats only some of the one before stays whole",
         {{1, "C0@144 P6@144 N@200"}, {1, "P6@144 N@300"}}, {"C0@144 P6@144 N@200 ", "P6@144 N@300 "}},
        {"beside a layer's voice the program stays", {{1, "P6@144 N@200"}, {1, "V@144 P6@144 N@300"}},
         {"P6@144 N@200 ", "V@144 P6@144 N@300 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TidiedTracks(c.before), c.after);
    }
}

// The notes of every part track as "channel:key@time+length", in time order.
std::string Notes(const CQuarnWrk& wrk)
{
    std::vector<std::tuple<LONGLONG, DWORD, int, LONGLONG>> notes;
    for (const CQuarnWrkTrk* trk : *wrk.GetTrkList())
        if (trk->GetTrkNo() != 0)
            for (const CQuarnWrkBlk* blk : *trk->GetBlkList())
                for (const CQuarnWrkEvnt* e : *blk->GetEvntList())
                    if (e->IsNoteOn())
                        notes.emplace_back(e->GetTime(), trk->GetCh(), e->GetPost1(), e->GetGateTime());
    std::sort(notes.begin(), notes.end());
    std::string s;
    for (const auto& [time, ch, key, length] : notes)
        s += std::to_string(ch) + ":" + std::to_string(key) + "@" + std::to_string(time) + "+" + std::to_string(length) +
             " ";
    return s;
}

TEST(TransMgr, NoChannelHoldsTwoSoundingNotesOfOneKey)
{
    struct Case {
        const char* name;
        const char* notes; // work lines; track 2 plays channel 3
        const char* after;
    };
    const Case cases[] = {
        {"a dead note starting inside the note before it ends that note",
         "w1:1/1/0, Note, 64, 1000\nw2:1/3/39, Note, 64, 40\n", "0:64@0+999 0:64@999+40 "},
        {"notes that touch stay", "w1:1/1/0, Note, 64, 999\nw2:1/3/39, Note, 64, 40\n", "0:64@0+999 0:64@999+40 "},
        {"other keys overlap freely", "w1:1/1/0, Note, 64, 1000\nw2:1/1/10, Note, 65, 40\n",
         "0:64@0+1000 0:65@10+40 "},
        {"one long note over several repeats ends at the first",
         "w1:1/1/0, Note, 60, 1920\nw2:1/2/0, Note, 60, 100\nw3:1/3/0, Note, 60, 100\n",
         "0:60@0+480 0:60@480+100 0:60@960+100 "},
        {"of two notes struck together the one written later stays",
         "w1:1/1/0, Note, 60, 480\nw2:1/1/0, Note, 60, 120\n", "0:60@0+120 "},
        {"the same key on another channel is another string",
         "w1:1/1/0, Note, 60, 1000\nTRK:2, ch3, port0\nBLK:0, Normal\nw2:1/1/100, Note, 60, 100\n",
         "0:60@0+1000 2:60@100+100 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules_test::Engine eng;
        ASSERT_EQ(eng.LoadWork(rules_test::Work(c.notes)), 0);
        CQuarnTransMgr mgr(&eng.wrk, nullptr, nullptr);
        EXPECT_EQ(mgr.EditToWrk(), 0);
        EXPECT_EQ(Notes(eng.wrk), c.after);
    }
}

TEST(TransMgr, OutputPositionsAreDroppedOneAtATime)
{
    CQuarnTransMgr mgr(nullptr, nullptr, nullptr);
    int a = 0, b = 0, c = 0;
    const auto pos = [](int& x) { return reinterpret_cast<POSITION>(&x); };
    mgr.GetOutPosList()->AddTail(std::make_unique<CQuarnPos>(pos(a), pos(b), nullptr));
    mgr.GetOutPosList()->AddTail(std::make_unique<CQuarnPos>(pos(a), pos(c), nullptr));
    mgr.GetOutPosList()->AddTail(std::make_unique<CQuarnPos>(pos(a), pos(b), nullptr));
    EXPECT_EQ(mgr.DelOutPos(pos(a), nullptr), 1);
    EXPECT_EQ(mgr.DelOutPos(pos(a), pos(b)), 0);
    EXPECT_EQ(mgr.GetOutPosList()->GetCount(), 2);
    EXPECT_EQ(mgr.GetOutPosList()->GetHead()->GetBlk(), pos(c));
    EXPECT_EQ(mgr.ConvToCEditorRep(nullptr, nullptr, nullptr), 1) << "nothing to write without work and host";
}

} // namespace
