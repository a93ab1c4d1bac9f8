#include "engine/rules/QuarnLoadMgrSep.h"

#include "engine/rules/QuarnSepChTable.h"
#include "engine/rules/QuarnSepPortMap.h"
#include "engine/work/QuarnPrefSep.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkTrk.h"

#include "RulFixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace rules_test;

namespace {

class FakeChTable : public IQuarnSepChTable {
public:
    struct Entry {
        DWORD origin;
        BYTE program, msb, lsb;
    };
    explicit FakeChTable(std::vector<Entry> entries) : m_entries(std::move(entries)) {}
    int GetOrigiChNum() const override { return static_cast<int>(m_entries.size()); }
    LONG GetOrigiCh(int i) const override
    {
        return i >= 0 && i < GetOrigiChNum() ? static_cast<LONG>(m_entries[static_cast<size_t>(i)].origin) : -1;
    }
    int SearchOrigiCh(DWORD value) const override
    {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].origin == value)
                return static_cast<int>(i);
        return -1;
    }
    int GetVoice(int i, BYTE* program, BYTE* msb, BYTE* lsb) const override
    {
        if (i < 0 || i >= GetOrigiChNum())
            return 1;
        const Entry& e = m_entries[static_cast<size_t>(i)];
        *program = e.program;
        *msb = e.msb;
        *lsb = e.lsb;
        return 0;
    }

private:
    std::vector<Entry> m_entries;
};

class FakePortMap : public IQuarnSepPortMap {
public:
    int GetPortAdrsFromPortNo(DWORD port, DWORD* address) const override
    {
        const auto it = addresses.find(port);
        if (it == addresses.end())
            return 1;
        *address = it->second;
        return 0;
    }
    std::map<DWORD, DWORD> addresses;
};

class CountingProgress : public IQuarnProgress {
public:
    int UpdateProgress(int) override { return ++calls; }
    int calls = 0;
};

// A fingered part read from work text (each track after the master is one
// string), with the events the text cannot hold added by hand.
struct Part {
    Engine eng;
    CQuarnPrefSep sep;
    CExString blkName = "Layer";
    CQuarnWrk target;

    explicit Part(const std::string& tracks)
    {
        EXPECT_EQ(eng.LoadWork(Work(tracks)), 0);
        for (BYTE k = 0; k < CQuarnLoadMgrSep::kMaxLayer; ++k) {
            sep.SetCh(k, 10u + k);
            sep.SetPort(k, k % 2u);
        }
    }
    // An event in block 0 of a track, with the string of that track (-1: none).
    CQuarnWrkEvnt* Add(DWORD trkNo, DWORD no, LONGLONG time, BYTE status, BYTE p1, BYTE p2, int gen)
    {
        CQuarnWrkBlk* blk = eng.wrk.Get(trkNo)->Get(static_cast<DWORD>(0));
        auto e = std::make_unique<CQuarnWrkEvnt>(blk, no);
        e->SetStatus(status);
        e->SetPost1(p1);
        e->SetPost2(p2);
        e->SetTime(time, 1);
        if (gen >= 0)
            e->SetFngrInfo(0, static_cast<BYTE>(gen), 0, 0);
        CQuarnWrkEvnt* raw = e.get();
        blk->Sort(std::move(e), 1);
        return raw;
    }
    void Meta(DWORD trkNo, DWORD no, BYTE type, int gen)
    {
        const BYTE text[] = {'x'};
        Add(trkNo, no, 0, 0xFF, 0, 0, gen)->SetMeta(type, text, 1);
    }
    void XgPart(DWORD trkNo, DWORD no, BYTE part, int gen)
    {
        const BYTE data[] = {0x43, 0x10, 0x4C, 0x08, part, 0x07, 0x40};
        Add(trkNo, no, 0, 0xF0, 0, 0, gen)->SetSys(data, sizeof data);
    }
    int Separate(const IQuarnSepPortMap* ports = nullptr, const IQuarnSepChTable* ch1 = nullptr,
                 const IQuarnSepChTable* ch2 = nullptr,
                 CQuarnLoadMgrSep::MainEvnts events = CQuarnLoadMgrSep::MainEvnts::Kept)
    {
        return CQuarnLoadMgrSep::Separate(eng.loader, ports, &sep, &blkName, &target, ch1, ch2, events);
    }
    // "trk ch/port orig ch/port sel prog/msb/lsb: events" per track of the
    // target; copies made under new numbers show as "+".
    std::vector<std::string> Layers() const
    {
        const DWORD top = static_cast<DWORD>(eng.wrk.GetMaxEvntNo());
        std::vector<std::string> out;
        for (const CQuarnWrkTrk* t : *target.GetTrkList()) {
            const CQuarnWrkBlk* b = t->Get(0);
            std::string line = FormatC("%u %d/%d %d/%d s%d", t->GetTrkNo(), static_cast<int>(t->GetCh()),
                                       static_cast<int>(t->GetPort()), static_cast<int>(t->GetOrigCh()),
                                       static_cast<int>(t->GetOrigPort()), static_cast<int>(t->GetSelTrk()));
            if (t->GetTrkNo() != 0 && b)
                line += FormatC(" %s %d/%d/%d", b->GetBlkName().c_str(), b->GetProNo(), b->GetBSelMsb(),
                                b->GetBSelLsb());
            line += ":";
            if (b)
                for (const CQuarnWrkEvnt* e : *b->GetEvntList()) {
                    line += e->GetEvntNo() > top ? " +" : FormatC(" w%u", e->GetEvntNo());
                    if (!e->IsNoteOn())
                        line += FormatC("%02X", e->GetStatus());
                }
            out.push_back(line);
        }
        return out;
    }
};

using Lines_ = std::vector<std::string>;

const std::string kThreeStrings = "w1:1/2/0, Note, 60, 240\nw2:1/3/0, Note, 62, 240\n"
                                  "TRK:2, ch2, port0\nBLK:0, Normal\nw3:1/2/0, Note, 64, 240\n"
                                  "TRK:3, ch3, port1\nBLK:0, Normal\nw4:1/2/240, Note, 67, 240\n";

} // namespace

TEST(QuarnLoadMgrSep, PartSeparationSpreadsTheStringsIntoLayerTracksWithTheirSetUpEventsProgramsChannelsAndPorts)
{
    Part p(kThreeStrings);
    // Set-up of track 1: bank, program, a text (never set-up), a volume one
    // tick before the first note and an expression at it.
    p.Add(1, 10, 0, 0xB0, 0, 1, 0);
    p.Add(1, 11, 0, 0xC0, 5, 0, 0);
    p.Meta(1, 12, 0x01, 0);
    p.Add(1, 13, 479, 0xB0, 7, 100, 0);
    p.Add(1, 14, 480, 0xB0, 11, 90, 0);
    // Set-up of track 2: a pan, a track name and XG part messages for part
    // 1 + 16 x 1 (its port's address) and for part 1 of address 0.
    p.Add(2, 20, 0, 0xB0, 10, 64, 1);
    p.Meta(2, 21, 0x03, 1);
    p.XgPart(2, 22, 17, 1);
    p.XgPart(2, 23, 1, 1);

    FakePortMap ports;
    ports.addresses = {{0, 1}};
    const FakeChTable ch1({{0x000, 0, 0, 0}, {0x001, 0, 0, 0}, {0x102, 0, 0, 0}});
    const FakeChTable ch2({{0x000, 10, 1, 2}, {0x001, 20, 3, 4}});
    ASSERT_EQ(p.Separate(&ports, &ch1, &ch2), 0);

    EXPECT_EQ(p.Layers(), (Lines_{
                              "0 -2/-1 -2/-1 s1: w0FF",
                              "1 0/0 0/0 s1 Layer 10/1/2: w10B0 w11C0 w12FF +B0 +C0 w13B0 +B0 w1 w14B0 w2",
                              "2 1/0 1/0 s1 Layer 20/3/4: w20B0 w21FF w22F0 w23F0 +B0 +F0 w3",
                              "3 2/1 2/1 s1 Layer 0/0/0: w4",
                          }));
    EXPECT_EQ(p.target.GetMeasBlk(), p.target.Get(static_cast<DWORD>(0))->Get(0));
    // The voices found for the set-up events are written to the source blocks.
    const CQuarnWrkBlk* src2 = p.eng.wrk.Get(static_cast<DWORD>(2))->Get(0);
    EXPECT_EQ(src2->GetProNo(), 20);
    EXPECT_EQ(src2->GetBSelMsb(), 3);
    EXPECT_EQ(p.eng.wrk.Get(static_cast<DWORD>(3))->Get(0)->GetProNo(), 0);
    // The copies are registered in the target under fresh numbers.
    for (const CQuarnWrkEvnt* e : *p.target.Get(static_cast<DWORD>(2))->Get(0)->GetEvntList())
        EXPECT_EQ(p.target.GetEvntInEvntPosArray(e->GetEvntNo(), 1), e);
}

TEST(QuarnLoadMgrSep, WithoutFingeringEverythingGoesToOneLayer)
{
    Part p("w1:1/1/0, Note, 60, 240\nTRK:2, ch2, port0\nBLK:0, Normal\nw2:1/2/0, Note, 64, 240\n");
    for (DWORD n : {1u, 2u})
        p.eng.Evnt(n)->DeleteFngrInfo();
    EXPECT_EQ(CQuarnLoadMgrSep::GetMaxGenNo(&p.eng.wrk), 0);
    ASSERT_EQ(p.Separate(), 0);
    EXPECT_EQ(p.Layers(), (Lines_{"0 -2/-1 -2/-1 s1: w0FF", "1 0/0 0/0 s1 Layer 0/0/0: w1 w2"}));
}

TEST(QuarnLoadMgrSep, StringsBeyondTheLayersAndClaimedStringsFallBack)
{
    Part p(kThreeStrings);
    // Strings 1 and 2 are claimed by the origin tracks of tracks 2 and 3.
    p.eng.Evnt(3)->GetFngrInfo()->SetOrgTrkID(55);
    p.eng.Evnt(4)->GetFngrInfo()->SetOrgTrkID(66);
    // A string of 12 counts for nothing and lands in layer 1.
    p.Add(1, 31, 1440, 0x90, 72, 64, 12);
    // Another origin track on string 1 goes to the next unclaimed slot, 3,
    // which gets a track of its own after the layers.
    p.Add(3, 30, 960, 0x90, 71, 64, 1)->GetFngrInfo()->SetOrgTrkID(77);
    ASSERT_EQ(CQuarnLoadMgrSep::GetMaxGenNo(&p.eng.wrk), 2);
    ASSERT_EQ(p.Separate(), 0);
    EXPECT_EQ(p.Layers(), (Lines_{
                              "0 -2/-1 -2/-1 s1: w0FF",
                              "1 0/0 0/0 s1 Layer 0/0/0: w1 w2 w31",
                              "2 1/0 1/0 s1 Layer 0/0/0: w3",
                              "3 2/1 2/1 s1 Layer 0/0/0: w4",
                              "4 13/1 13/1 s0 Layer 0/0/0: w30",
                          }));
    EXPECT_EQ(p.target.Get(static_cast<DWORD>(4))->GetOrgTrkID(), 77u);
}

TEST(QuarnLoadMgrSep, ExtraLayersTakeTheFirstSlotsOriginAndItsAcceptedSetUp)
{
    // One source track playing strings 0 and 1; a voice set first in the
    // walk has no previous event and is dropped.
    Part p("w1:1/2/0, Note, 60, 240\nw2:1/3/0, Note, 62, 240\n");
    p.eng.Evnt(2)->SetFngrInfo(0, 1, 0, 0);
    p.Add(1, 9, 0, 0xC0, 3, 0, 0)->SetVceSet(1);
    p.Add(1, 10, 0, 0xB0, 7, 100, 0);
    p.Meta(1, 11, 0x03, 0);
    ASSERT_EQ(p.Separate(), 0);
    EXPECT_EQ(p.Layers(), (Lines_{
                              "0 -2/-1 -2/-1 s1: w0FF",
                              "1 0/0 0/0 s1 Layer 0/0/0: w10B0 w11FF +C0 +B0 +FF w1",
                              "2 -2/-1 0/0 s1 Layer 0/0/0: +C0 +B0 w2",
                          }));
}

// A song sets its voice beside its first note as often as before it: the
// other strings take the set-up of the first note's tick too, which the
// first layer holds already. While the part plays, the song moves its
// controllers (a fade, the pedal, a swell), its wheel and its packed
// parameters; they lie on no string, and every string follows them at
// their times, as the part's one channel did. What is not a channel's
// controller (an XG message of another part, an aftertouch, a text) stays
// with the first layer.
TEST(QuarnLoadMgrSep, TheOtherStringsTakeTheSetUpAtTheFirstNotesTickAndThePartsControllersAfterIt)
{
    Part p("w1:1/2/0, Note, 60, 240\nw2:1/3/0, Note, 62, 240\nw3:1/4/0, Note, 64, 240\n");
    p.eng.Evnt(2)->SetFngrInfo(0, 1, 0, 0);
    p.eng.Evnt(3)->SetFngrInfo(0, 2, 0, 0);
    p.Add(1, 10, 479, 0xB0, 7, 100, 0);
    p.Add(1, 11, 480, 0xC0, 5, 0, 0);
    p.Add(1, 12, 480, 0xB0, 11, 90, 0);
    p.Add(1, 13, 481, 0xB0, 10, 64, 0);
    p.Add(1, 14, 800, 0xB0, 64, 127, 0);
    p.Add(1, 15, 900, 0xE0, 0, 80, 0);
    p.Add(1, 16, 1000, 0x20, 0, 0, 0);
    p.Add(1, 17, 1100, 0xD0, 40, 0, 0);
    const BYTE otherPart[] = {0x43, 0x10, 0x4C, 0x08, 0x05, 0x07, 0x40};
    p.Add(1, 18, 1150, 0xF0, 0, 0, 0)->SetSys(otherPart, sizeof otherPart);
    const BYTE text[] = {'x'};
    p.Add(1, 19, 1180, 0xFF, 0, 0, 0)->SetMeta(0x01, text, 1);
    p.Add(1, 20, 1200, 0xB0, 7, 40, 0);
    ASSERT_EQ(p.Separate(), 0);
    EXPECT_EQ(p.Layers(), (Lines_{
                              "0 -2/-1 -2/-1 s1: w0FF",
                              "1 0/0 0/0 s1 Layer 0/0/0: w10B0 +B0 w1 w11C0 w12B0 w13B0 w14B0 w15E0 w1620 w17D0 "
                              "w18F0 w19FF w20B0",
                              "2 -2/-1 0/0 s1 Layer 0/0/0: +B0 +C0 +B0 +B0 +B0 +E0 w2 +20 +B0",
                              "3 -2/-1 0/0 s1 Layer 0/0/0: +B0 +C0 +B0 +B0 +B0 +E0 +20 +B0 w3",
                          }));
    // The copies hold what the song played, at its times.
    std::vector<std::string> third;
    for (const CQuarnWrkEvnt* e : *p.target.Get(static_cast<DWORD>(3))->Get(0)->GetEvntList())
        if (!e->IsNoteOn())
            third.push_back(FormatC("%02X %d %d @%lld", e->GetStatus(), e->GetPost1(), e->GetPost2(),
                                    static_cast<long long>(e->GetTime())));
    EXPECT_EQ(third, (Lines_{"B0 7 100 @479", "C0 5 0 @480", "B0 11 90 @480", "B0 10 64 @481", "B0 64 127 @800",
                             "E0 0 80 @900", "20 0 0 @1000", "B0 7 40 @1200"}));
    // The fingering the strings were laid out by goes with the separated
    // work: the strings' copies of the part's controllers carry none, the
    // set-up copies and the events filed on a string keep theirs.
    for (DWORD t = 1; t <= 3; ++t)
        for (const CQuarnWrkEvnt* e : *p.target.Get(t)->Get(0)->GetEvntList()) {
            SCOPED_TRACE(FormatC("track %u event %u at %lld", t, e->GetEvntNo(), static_cast<long long>(e->GetTime())));
            EXPECT_EQ(e->GetFngrInfo() != nullptr, !e->GetPartCopy());
        }
}

// The strings follow the part until it has stopped sounding for good, and
// eight quarters (3,840 ticks) longer: its last note ends at 1,680, or a
// pedal held down then lets its notes ring until it is let go. What the
// part plays after that stays on its own channel alone.
TEST(QuarnLoadMgrSep, TheOtherStringsFollowThePartUntilEightQuartersAfterItStopsSounding)
{
    struct Change {
        LONGLONG time;
        BYTE status, p1, p2;
    };
    struct Case {
        const char* name;
        std::vector<Change> played;
        Lines_ followed; // on the third string, as "status p1 p2 @time"
    };
    const Case cases[] = {
        {"a fade after the last note",
         {{5520, 0xB0, 7, 90}, {5521, 0xB0, 7, 80}, {9000, 0xB0, 11, 70}},
         {"B0 7 90 @5520"}},
        {"the sustain held at the last note, let go later",
         {{1500, 0xB0, 64, 127}, {6000, 0xB0, 7, 90}, {8000, 0xB0, 64, 0}, {11840, 0xB0, 7, 80}, {11841, 0xB0, 7, 70}},
         {"B0 64 127 @1500", "B0 7 90 @6000", "B0 64 0 @8000", "B0 7 80 @11840"}},
        {"the sostenuto held at the last note, let go later",
         {{1500, 0xB0, 66, 100}, {8000, 0xB0, 66, 10}, {11841, 0xB0, 7, 70}},
         {"B0 66 100 @1500", "B0 66 10 @8000"}},
        {"a pedal never let go", {{1500, 0xB0, 64, 127}, {100000, 0xB0, 7, 90}}, {"B0 64 127 @1500", "B0 7 90 @100000"}},
        {"a pedal let go before the last note ends",
         {{1000, 0xB0, 64, 127}, {1600, 0xB0, 64, 0}, {5520, 0xB0, 7, 90}, {5521, 0xB0, 7, 80}},
         {"B0 64 127 @1000", "B0 64 0 @1600", "B0 7 90 @5520"}},
        {"a pedal pressed after the last note",
         {{2000, 0xB0, 64, 127}, {5521, 0xB0, 7, 80}, {9000, 0xB0, 64, 0}},
         {"B0 64 127 @2000"}},
        // The wheel bent as the part stops comes back to the centre with
        // the part's, later; what the wheel does after that is left out.
        {"the wheel centred after the part stops",
         {{1600, 0xE0, 0, 80}, {6000, 0xE0, 0, 90}, {7000, 0xE0, 0, 64}, {8000, 0xE0, 0, 70}, {9000, 0xE0, 0, 64}},
         {"E0 0 80 @1600", "E0 0 64 @7000"}},
        {"the wheel at the centre as the part stops",
         {{1600, 0xE0, 0, 80}, {1650, 0xE0, 0, 64}, {6000, 0xE0, 0, 90}, {7000, 0xE0, 0, 64}},
         {"E0 0 80 @1600", "E0 0 64 @1650"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Part p("w1:1/2/0, Note, 60, 240\nw2:1/3/0, Note, 62, 240\nw3:1/4/0, Note, 64, 240\n");
        p.eng.Evnt(2)->SetFngrInfo(0, 1, 0, 0);
        p.eng.Evnt(3)->SetFngrInfo(0, 2, 0, 0);
        DWORD no = 10;
        for (const Change& change : c.played)
            p.Add(1, no++, change.time, change.status, change.p1, change.p2, 0);
        ASSERT_EQ(p.Separate(), 0);
        const auto copies = [&](DWORD trkNo) {
            Lines_ out;
            for (const CQuarnWrkEvnt* e : *p.target.Get(trkNo)->Get(0)->GetEvntList())
                if (e->GetPartCopy())
                    out.push_back(FormatC("%02X %d %d @%lld", e->GetStatus(), e->GetPost1(), e->GetPost2(),
                                          static_cast<long long>(e->GetTime())));
            return out;
        };
        EXPECT_EQ(copies(3), c.followed);
        // The second string's last note ends a beat earlier; it follows as
        // long as the part sounds all the same.
        EXPECT_EQ(copies(2), c.followed);
        // The part's own channel keeps every change.
        size_t own = 0;
        for (const CQuarnWrkEvnt* e : *p.target.Get(static_cast<DWORD>(1))->Get(0)->GetEvntList())
            own += !e->IsNoteOn();
        EXPECT_EQ(own, c.played.size());
    }
}

// Taken, the separated work is the one made of copies, but that each event
// filed on a string is the main work's own, where a copy stood: the main
// work keeps only what no string took (a voice set first in the walk), and
// the other strings' copies of the set-up and of the part's controllers are
// made from the events where they went.
TEST(QuarnLoadMgrSep, TakenTheSeparatedWorkIsTheSameAndTheMainWorkKeepsWhatNoStringTook)
{
    struct Case {
        const char* name;
        std::string tracks;
        void (*more)(Part& p);
        std::vector<DWORD> left; // the main work's events after, by number
    };
    const Case cases[] = {
        {"strings with their set-up and XG parts", kThreeStrings,
         [](Part& p) {
             p.Add(1, 10, 0, 0xB0, 0, 1, 0);
             p.Add(1, 11, 0, 0xC0, 5, 0, 0);
             p.Meta(1, 12, 0x01, 0);
             p.Add(1, 13, 479, 0xB0, 7, 100, 0);
             p.Add(2, 20, 0, 0xB0, 10, 64, 1);
             p.XgPart(2, 22, 17, 1);
         },
         {0}},
        {"a voice set with nowhere to go", "w1:1/2/0, Note, 60, 240\nw2:1/3/0, Note, 62, 240\n",
         [](Part& p) {
             p.eng.Evnt(2)->SetFngrInfo(0, 1, 0, 0);
             p.Add(1, 9, 0, 0xC0, 3, 0, 0)->SetVceSet(1);
             p.Add(1, 10, 0, 0xB0, 7, 100, 0);
         },
         {0, 9}},
        {"controllers while the part plays", "w1:1/2/0, Note, 60, 240\nw2:1/3/0, Note, 62, 240\n",
         [](Part& p) {
             p.eng.Evnt(2)->SetFngrInfo(0, 1, 0, 0);
             p.Add(1, 10, 480, 0xC0, 5, 0, 0);
             p.Add(1, 11, 800, 0xB0, 11, 90, 0);
             p.Add(1, 12, 900, 0xE0, 0, 80, 0);
         },
         {0}},
    };
    const auto listing = [](const CQuarnWrk& wrk) {
        CExStringList lines;
        wrk.GetStrList(lines, CQuarnWrkEvnt::kNoSetNo, 0);
        return lines;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Part kept(c.tracks), taken(c.tracks);
        c.more(kept);
        c.more(taken);
        std::vector<const CQuarnWrkEvnt*> own;
        for (const CQuarnWrkTrk* t : *taken.eng.wrk.GetTrkList())
            if (t->GetTrkNo() != 0)
                for (const CQuarnWrkEvnt* e : *t->Get(0)->GetEvntList())
                    own.push_back(e);
        ASSERT_EQ(kept.Separate(), 0);
        ASSERT_EQ(taken.Separate(nullptr, nullptr, nullptr, CQuarnLoadMgrSep::MainEvnts::Taken), 0);
        EXPECT_EQ(taken.Layers(), kept.Layers());
        EXPECT_EQ(listing(taken.target), listing(kept.target));
        for (const CQuarnWrkEvnt* e : own)
            if (std::find(c.left.begin(), c.left.end(), e->GetEvntNo()) == c.left.end()) {
                EXPECT_EQ(taken.target.GetEvntInEvntPosArray(e->GetEvntNo(), 1), e) << "w" << e->GetEvntNo();
                EXPECT_EQ(taken.eng.wrk.GetEvntInEvntPosArray(e->GetEvntNo(), 0), nullptr)
                    << "the main work has no entry of w" << e->GetEvntNo() << " any more";
            }
        std::vector<DWORD> left;
        for (const CQuarnWrkTrk* t : *taken.eng.wrk.GetTrkList())
            for (const CQuarnWrkEvnt* e : *t->Get(0)->GetEvntList()) {
                left.push_back(e->GetEvntNo());
                EXPECT_EQ(taken.eng.wrk.GetEvntInEvntPosArray(e->GetEvntNo(), 1), e);
            }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(listing(kept.eng.wrk).size() - listing(taken.eng.wrk).size(), own.size() + 1 - c.left.size())
            << "the main work's listing lacks just the events taken";
    }
}

// The condition lists of the blocks a part's events were taken from hold
// copies of what the part plays (its expression controllers): taken, they
// go with the events, where kept they stay; the master's stay in both, and
// the separated work's are the same either way.
TEST(QuarnLoadMgrSep, TakenTheSourceBlocksConditionListsGoAndTheMastersStay)
{
    const auto fill = [](Part& p) {
        p.eng.Evnt(2)->SetFngrInfo(0, 1, 0, 0);
        CQuarnWrkBlk* blk = p.eng.wrk.Get(1)->Get(0);
        for (const auto& [no, time, value] : {std::tuple{10u, 480, 90}, std::tuple{11u, 960, 60}})
            ASSERT_EQ(blk->SetCondPos(p.Add(1, no, time, 0xB0, 11, static_cast<BYTE>(value), 0)), 0);
        ASSERT_EQ(p.eng.wrk.Get(static_cast<DWORD>(0))->Get(0)->SetCondPos(p.Add(0, 20, 0, 0xB0, 11, 127, -1)), 0);
    };
    // The entries of the expression list: "time value".
    const auto expr = [](const CQuarnWrkBlk* blk) {
        std::vector<std::string> out;
        CQuarnWrkEvnt* e = nullptr;
        for (LONGLONG t = -1; blk->GetCond()->GetNextEvntExpr(t, &e) == 0 && e; t = e->GetTime())
            out.push_back(FormatC("%lld %d", static_cast<long long>(e->GetTime()), e->GetPost2()));
        return out;
    };
    const std::string strings = "w1:1/2/0, Note, 60, 240\nw2:1/3/0, Note, 62, 240\n";
    Part kept(strings), taken(strings);
    fill(kept);
    fill(taken);
    ASSERT_EQ(expr(taken.eng.wrk.Get(1)->Get(0)), (std::vector<std::string>{"480 90", "960 60"}));
    ASSERT_EQ(kept.Separate(), 0);
    ASSERT_EQ(taken.Separate(nullptr, nullptr, nullptr, CQuarnLoadMgrSep::MainEvnts::Taken), 0);

    EXPECT_EQ(expr(kept.eng.wrk.Get(1)->Get(0)), (std::vector<std::string>{"480 90", "960 60"}));
    EXPECT_TRUE(expr(taken.eng.wrk.Get(1)->Get(0)).empty());
    for (Part* p : {&kept, &taken}) {
        EXPECT_EQ(expr(p->eng.wrk.Get(static_cast<DWORD>(0))->Get(0)), (std::vector<std::string>{"0 127"}));
        EXPECT_EQ(expr(p->target.Get(static_cast<DWORD>(0))->Get(0)), (std::vector<std::string>{"0 127"}));
    }
    EXPECT_EQ(taken.Layers(), kept.Layers());
}

TEST(QuarnLoadMgrSep, NothingToSeparateOrNowhereToPutIt)
{
    Part p(kThreeStrings);
    for (DWORD t : {1u, 2u, 3u})
        p.eng.wrk.Get(t)->SetSelTrk(0);
    ASSERT_EQ(p.Separate(), 0);
    EXPECT_EQ(p.Layers(), (Lines_{"0 -2/-1 -2/-1 s1: w0FF"}));

    // Missing inputs leave the target as it was; the main work is never its
    // own target.
    const CExStringList before = [&] {
        CExStringList l;
        p.target.GetStrList(l, CQuarnWrkEvnt::kNoSetNo, 0);
        return l;
    }();
    EXPECT_EQ(CQuarnLoadMgrSep::Separate(p.eng.loader, nullptr, &p.sep, nullptr, &p.target, nullptr, nullptr), 1);
    EXPECT_EQ(CQuarnLoadMgrSep::Separate(p.eng.loader, nullptr, nullptr, &p.blkName, &p.target, nullptr, nullptr),
              1);
    EXPECT_EQ(CQuarnLoadMgrSep::Separate(p.eng.loader, nullptr, &p.sep, &p.blkName, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(CQuarnLoadMgrSep::Separate(p.eng.loader, nullptr, &p.sep, &p.blkName, &p.eng.wrk, nullptr, nullptr),
              1);
    EXPECT_EQ(p.eng.wrk.GetCount(), 4);
    CExStringList after;
    p.target.GetStrList(after, CQuarnWrkEvnt::kNoSetNo, 0);
    EXPECT_EQ(after, before);
}

TEST(QuarnLoadMgrSep, TheProgressHookIsCalledEveryFiftyOneEvents)
{
    std::string notes;
    for (int i = 0; i < 120; ++i)
        notes += FormatC("w%d:%d/1/0, Note, 60, 240\n", i + 1, i + 1);
    Part p(notes);
    CountingProgress progress;
    p.eng.loader.SetProcDialog(&progress);
    ASSERT_EQ(p.Separate(), 0);
    EXPECT_EQ(progress.calls, 2);
}

TEST(QuarnLoadMgrSep, TheCoreCopyTakesTheFingeringSwitch)
{
    Part p(kThreeStrings);
    p.eng.wrk.SetFng(1);
    CQuarnWrk second;
    EXPECT_EQ(CQuarnLoadMgrSep::CopyWrk(&p.eng.wrk, nullptr), 1);
    EXPECT_EQ(CQuarnLoadMgrSep::AssignWrk(nullptr), 1);
    ASSERT_EQ(CQuarnLoadMgrSep::CopyWrk(&p.eng.wrk, &second), 0);
    EXPECT_EQ(second.GetFng(), 1);
    EXPECT_EQ(second.GetCount(), p.eng.wrk.GetCount());
}
