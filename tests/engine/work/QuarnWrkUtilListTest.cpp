/*
 * Runs the event list functions of CQuarnWrkUtil on small hand-made lists and compares the outcome
 * mostly as text. The helpers build free events, Owned moves them into an owning list, and
 * ListDump turns the list left by a call into one string, so order, times and values are checked
 * together. Later steps in a test often work on the list that earlier ones changed, so their order
 * matters. Referring lists hold pointers into an owning list and need that owner alive.
 */
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "support/WorkBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace vxtest;

namespace {

// A free event: status, data bytes 1 and 2, time, gate time.
std::unique_ptr<CQuarnWrkEvnt> Ev(BYTE status, BYTE p1, BYTE p2, LONGLONG time, LONGLONG gate = 0)
{
    auto e = std::make_unique<CQuarnWrkEvnt>();
    e->SetStatus(status);
    e->SetPost1(p1);
    e->SetPost2(p2);
    e->SetTime(time, 0);
    e->SetGateTime(gate);
    return e;
}

std::unique_ptr<CQuarnWrkEvnt> Marker(LONGLONG time, const char* text)
{
    // Three bytes are passed on whatever the text, so it must hold at least three characters, as
    // SOD and EOD do; a longer one would be cut.
    auto e = Ev(0xFF, 0, 0, time);
    e->SetMeta(0x01, reinterpret_cast<const BYTE*>(text), 3);
    return e;
}

std::unique_ptr<CQuarnWrkEvnt> TempoEv(LONGLONG time, DWORD us)
{
    auto e = Ev(0xFF, 0, 0, time);
    // The tempo, in microseconds per quarter note, travels as the three data bytes of a 0x51 meta
    // event.
    BYTE b[3];
    CQuarnUtil::SetTempo(b, us);
    e->SetMeta(0x51, b, 3);
    return e;
}

// Takes the vector by value and moves each event on, so the list becomes the sole owner and
// destroys the events with itself.
CQuarnWrkEvntOwnList Owned(std::vector<std::unique_ptr<CQuarnWrkEvnt>> events)
{
    CQuarnWrkEvntOwnList list;
    for (auto& e : events)
        list.AddTail(std::move(e));
    return list;
}

// "time:status:p1:p2" per event, or with the gate time for notes.
template <class L>
std::string ListDump(const L& list)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : list) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%lld:%02X:%d:%d", s.empty() ? "" : " ", static_cast<long long>(e->GetTime()),
                      e->GetStatus(), e->GetPost1(), e->GetPost2());
        s += buf;
        if (e->IsNoteOn())
            s += "/" + std::to_string(e->GetGateTime());
    }
    return s;
}

// Each pair gives a time and a value; the controller is 7 unless a test asks for another.
std::vector<std::unique_ptr<CQuarnWrkEvnt>> VolumeCcs(std::initializer_list<std::pair<LONGLONG, BYTE>> points, BYTE ctrl = 7)
{
    std::vector<std::unique_ptr<CQuarnWrkEvnt>> v;
    for (auto [t, value] : points)
        v.push_back(Ev(0xB0, ctrl, value, t));
    return v;
}

} // namespace

TEST(EventListDelete, ByPositionAndByRange)
{
    auto list = Owned(VolumeCcs({{0, 1}, {240, 2}, {480, 3}}));
    // The event at the given position stays and those behind it go: the tail position removes
    // nothing, the head position leaves one event, and a null position changes nothing.
    CQuarnWrkUtil::DelEvntList(&list, list.GetTailPosition());
    EXPECT_EQ(list.GetCount(), 3);
    CQuarnWrkUtil::DelEvntList(&list, list.GetHeadPosition());
    EXPECT_EQ(ListDump(list), "0:B0:7:1");
    CQuarnWrkUtil::DelEvntList(&list, nullptr);
    EXPECT_EQ(list.GetCount(), 1);

    // Both range ends count, so 240 and 480 go. The two events added at 240 differ from the
    // request in controller or status and must survive, so matching on time alone would fail here.
    auto mixed = Owned(VolumeCcs({{0, 1}, {240, 2}, {480, 3}, {720, 4}}));
    mixed.AddTail(Ev(0xB0, 11, 9, 240));
    mixed.AddTail(Ev(0xE0, 0, 64, 240));
    EXPECT_EQ(CQuarnWrkUtil::DelEvntList(&mixed, 240, 480, 0xB0, 7), 0);
    EXPECT_EQ(ListDump(mixed), "0:B0:7:1 720:B0:7:4 240:B0:11:9 240:E0:0:64");
    EXPECT_EQ(CQuarnWrkUtil::DelEvntList(nullptr, 0, 1, 0xB0, 7), 1);
}

TEST(EventListCopy, NewCopiesOwnTheirBytes)
{
    auto src = std::make_unique<CQuarnWrkEvntOwnList>();
    auto sys = Ev(0xF0, 0, 0, 0);
    const BYTE bytes[] = {0x43, 0x10, 0x4C, 0xF7};
    sys->SetSys(bytes, 4);
    src->AddTail(std::move(sys));
    src->AddTail(Ev(0xB0, 7, 1, 0));
    CQuarnWrkEvntOwnList copies;
    CQuarnWrkUtil::CopyEvntList(src.get(), &copies, BYTE{0xF0}, BYTE{0});
    // The source dies before the copy is read, so a copy that shared the source's byte buffer
    // would point to freed memory.
    src.reset();
    ASSERT_EQ(copies.GetCount(), 1);
    ASSERT_EQ(copies.GetHead()->GetDataLen(), 4u);
    EXPECT_EQ(copies.GetHead()->GetData()[2], 0x4C);
}

TEST(EventListCopy, RangeCopiesAndPointers)
{
    auto src = Owned(VolumeCcs({{0, 1}, {240, 2}, {480, 3}}));
    src.AddTail(Ev(0xB0, 11, 5, 240));
    // The type of the target list decides what is stored: a referring list receives pointers to
    // the source's events, an owning list receives new events.
    CQuarnWrkEvntList refs;
    CQuarnWrkUtil::CopyEvntList(&src, &refs, BYTE{0xB0}, BYTE{7}, LONGLONG{240}, LONGLONG{480});
    EXPECT_EQ(ListDump(refs), "240:B0:7:2 480:B0:7:3");
    EXPECT_EQ(refs.GetHead(), src.FindIndex(1) ? src.GetAt(src.FindIndex(1)) : nullptr) << "pointers, not copies";
    CQuarnWrkEvntOwnList copies;
    CQuarnWrkUtil::CopyEvntList(&src, &copies, BYTE{0xB0}, BYTE{11}, LONGLONG{0}, LONGLONG{1000});
    EXPECT_EQ(ListDump(copies), "240:B0:11:5");
    EXPECT_NE(copies.GetHead(), src.GetTail());
}

TEST(EventListCopy, SpanFromMaterialAndMarkers)
{
    struct Case {
        const char* name;
        bool eod;
        bool sod;
        LONGLONG first, last;
    };
    // Without markers the span runs from the copied note's onset to its end, 480 + 240 = 720. An
    // EOD at 960 replaces the end, and an SOD at 100 replaces the start. The note at 1200 lies
    // past the range limit of 1000 and must affect neither.
    const Case cases[] = {
        {"material alone", false, false, 480, 720},
        {"end marker", true, false, 480, 960},
        {"start marker", false, true, 100, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrkEvntOwnList src;
        if (c.sod)
            src.AddTail(Marker(100, "SOD"));
        src.AddTail(Ev(0x90, 60, 100, 480, 240));
        if (c.eod)
            src.AddTail(Marker(960, "EOD"));
        src.AddTail(Ev(0x90, 62, 100, 1200, 240));
        CQuarnWrkEvntOwnList copies;
        LONGLONG first = -1, last = -1;
        CQuarnWrkUtil::CopyEvntList(&src, &copies, BYTE{0x90}, BYTE{0}, LONGLONG{0}, LONGLONG{1000}, &first, &last);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(ListDump(copies), "480:90:60:100/240") << "markers are not copied; the range still applies";
    }
}

TEST(EventListCopy, ByTempoScalesTimes)
{
    // The work runs at 500000 microseconds per quarter and the source at 1000000, so a source tick
    // lasts twice as long. To keep the same duration in the work, time 240 becomes 480 and gate
    // 120 becomes 240.
    auto wrk = WorkBuilder().Master({Tempo(0, 500000)}).Build();
    CQuarnWrkEvntOwnList src;
    src.AddTail(TempoEv(0, 1000000));
    src.AddTail(Ev(0x90, 60, 100, 240, 120));
    CQuarnWrkEvntOwnList dst;
    EXPECT_EQ(CQuarnWrkUtil::CopyEvntListByTempo(wrk.get(), 0, &src, &dst), 0);
    EXPECT_EQ(ListDump(dst), "0:FF:0:0 480:90:60:100/240");
    EXPECT_EQ(dst.GetHead()->GetDataLen(), 3u);
    EXPECT_NE(dst.GetHead()->GetData(), src.GetHead()->GetData());
    CQuarnWrk empty;
    EXPECT_EQ(CQuarnWrkUtil::CopyEvntListByTempo(&empty, 0, &src, &dst), 0);
    EXPECT_EQ(dst.GetCount(), 2) << "no first track: nothing copied";
}

TEST(EventListStore, StoresNonMetaEventsIntoTheBlock)
{
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480)}).Build();
    CQuarnWrkBlk* blk = wrk->Get(1)->Get(0);
    // The offset 240 is added to the times: the note moves from 0 to 240, while -500 + 240 is
    // still negative and is held at 0. The marker does not reach the block, and at time 0 the
    // control change goes behind the note already there.
    CQuarnWrkEvntOwnList src;
    src.AddTail(Marker(0, "SOD"));
    src.AddTail(Ev(0x90, 64, 90, 0, 120));
    src.AddTail(Ev(0xB0, 7, 80, -500));
    EXPECT_EQ(CQuarnWrkUtil::StoreEvntList(wrk.get(), blk, &src, 240), 0);
    EXPECT_EQ(ListDump(*blk->GetEvntList()), "0:90:60:100/240 0:B0:7:80 240:90:64:90/120");
    // Every event in the block must be found under its own number in the work. The created mark
    // separates the two stored events from the original note, recognised here by its key 60.
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
        EXPECT_EQ(wrk->GetEvntInEvntPosArray(e->GetEvntNo(), 1), e);
        EXPECT_EQ(e->GetCreate(), e->GetPost1() != 60 ? 1 : 0);
    }
    CQuarnWrkEvntOwnList metas;
    // A list with nothing but meta events leaves nothing to store, which counts as a failure.
    metas.AddTail(Marker(0, "EOD"));
    EXPECT_EQ(CQuarnWrkUtil::StoreEvntList(wrk.get(), blk, &metas, 0), 1);
}

TEST(EventListSearch, AroundATimeAndAKey)
{
    // Keys 30, 10, 20: the first pair runs downward.
    CQuarnWrkEvntOwnList list;
    list.AddTail(Ev(0x90, 30, 1, 0));
    list.AddTail(Ev(0x90, 10, 1, 240));
    list.AddTail(Ev(0x90, 20, 1, 480));
    // The probe's type chooses the search, LONGLONG for a time and BYTE for a key, so the lambda
    // takes auto to keep it. The text gives the times of the two results, with a dash for null.
    auto at = [&](auto probe) {
        CQuarnWrkEvnt *a = nullptr, *b = nullptr;
        CQuarnWrkUtil::SearchWrkEvntList(&list, probe, &a, &b);
        return std::string(a ? std::to_string(a->GetTime()) : "-") + "," + (b ? std::to_string(b->GetTime()) : "-");
    };
    // A probe between two neighbours gives both. A probe equal to an event gives that event and a
    // null second result. A probe outside the list, whether before or after it, gives null and the
    // last event.
    EXPECT_EQ(at(LONGLONG{300}), "240,480");
    EXPECT_EQ(at(LONGLONG{240}), "240,-");
    EXPECT_EQ(at(LONGLONG{900}), "-,480");
    EXPECT_EQ(at(LONGLONG{-5}), "-,480");
    EXPECT_EQ(at(BYTE{25}), "0,240") << "strictly between the keys 30 and 10";
    EXPECT_EQ(at(BYTE{10}), "240,-");
    EXPECT_EQ(at(BYTE{99}), "-,480");
}

TEST(EventListRelink, FindsTheWorksEventsOrMakesDetachedOnes)
{
    auto wrk = WorkBuilder().Part({Note(0, 60, 100, 480)}).Build();
    CQuarnWrkEvnt* note = wrk->GetEvntInEvntPosArray(0, 1);
    CQuarnWrkEvntOwnList src;
    // Number 0 is the note in the work, whereas number 5 has no entry there. The first function
    // leaves the missing event out; the second makes one with the same number and data.
    src.AddTail(std::make_unique<CQuarnWrkEvnt>(nullptr, 0));
    auto missing = Ev(0x90, 72, 1, 960);
    missing->SetEvntNo(5);
    src.AddTail(std::move(missing));
    CQuarnWrkEvntList found;
    CQuarnWrkUtil::ReLinkEvntList(wrk.get(), &src, &found);
    ASSERT_EQ(found.GetCount(), 1);
    EXPECT_EQ(found.GetHead(), note);
    found.RemoveAll();
    CQuarnWrkUtil::ReLinkEvntList2(wrk.get(), &src, &found);
    ASSERT_EQ(found.GetCount(), 2);
    CQuarnWrkEvnt* made = found.GetTail();
    EXPECT_EQ(made->GetEvntNo(), 5u);
    EXPECT_EQ(made->GetPost1(), 72);
    EXPECT_EQ(wrk->GetEvntInEvntPosArray(5, 0), made) << "registered as a detached entry, which owns it";

    // Relinked again in the same work, the detached event is found, not
    // dropped for its number being taken.
    CQuarnWrkEvntList again;
    CQuarnWrkUtil::ReLinkEvntList2(wrk.get(), &found, &again);
    ASSERT_EQ(again.GetCount(), 2);
    EXPECT_EQ(again.GetTail(), made);
}

TEST(EventListScale, ControllerAndPitchBendValues)
{
    struct Case {
        const char* name;
        BYTE status;
        int centred;
        WORD percent;
        std::vector<std::pair<BYTE, BYTE>> before, after; // data bytes 1 and 2
    };
    // Splits a signed bend value into its two data bytes, so that the table can state bend values
    // instead of bytes.
    auto pb = [](short v) {
        _WRK_EVNT r;
        CQuarnWrkUtil::SetPitchBend(r, v);
        return std::make_pair(r.Post1, r.Post2);
    };
    // Centred scaling works on the distance from 64: 127 at 50 percent is 64 + 31.5, rounded to
    // 96. Halves round away from zero, so plain 127 gives 64, plain 1 stays 1 and bend -1 stays
    // -1. Results past the limits stop there, at 0 and 127 or at -8192 and 8191.
    const Case cases[] = {
        {"centred", 0xB0, 1, 50, {{7, 0}, {7, 64}, {7, 127}}, {{7, 32}, {7, 64}, {7, 96}}},
        {"plain", 0xB0, 0, 50, {{7, 127}, {7, 1}}, {{7, 64}, {7, 1}}},
        {"plain grows to the top", 0xB0, 0, 300, {{7, 50}}, {{7, 127}}},
        {"centred grows to the ends", 0xB0, 1, 300, {{7, 10}, {7, 120}}, {{7, 0}, {7, 127}}},
        {"pitch bend", 0xE0, 0, 50, {pb(8191), pb(-8192), pb(-1)}, {pb(4096), pb(-4096), pb(-1)}},
        {"pitch bend limits", 0xE0, 0, 200, {pb(5000), pb(-5000)}, {pb(8191), pb(-8192)}},
        {"hundred percent", 0xB0, 1, 100, {{7, 3}}, {{7, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnWrkEvntOwnList list;
        for (auto [p1, p2] : c.before)
            list.AddTail(Ev(c.status, p1, p2, 0));
        list.AddTail(Ev(0x90, 60, 100, 0));
        CQuarnWrkUtil::MagEvntList(&list, c.percent, c.centred);
        POSITION pos = list.GetHeadPosition();
        for (auto [p1, p2] : c.after) {
            const CQuarnWrkEvnt* e = list.GetNext(pos);
            EXPECT_EQ(e->GetPost1(), p1);
            EXPECT_EQ(e->GetPost2(), p2);
        }
        EXPECT_EQ(list.GetTail()->GetPost2(), 100) << "notes are not scaled";
    }
}

TEST(EventListScale, ScaleAndAddInARange)
{
    auto list = Owned(VolumeCcs({{0, 64}, {240, 100}, {480, 100}}));
    // The range includes its end: the events at 240 and 480 become 100 / 2 + 10 = 60, and the one
    // at 0 lies before 100 and keeps 64.
    CQuarnWrkUtil::MagAddEvntList(&list, 100, 480, 50, 10, 0);
    EXPECT_EQ(ListDump(list), "0:B0:7:64 240:B0:7:60 480:B0:7:60");
    CQuarnWrkUtil::MagAddEvntList(&list, 0, 0, 100, -70, 1);
    EXPECT_EQ(ListDump(list), "0:B0:7:0 240:B0:7:60 480:B0:7:60") << "centred: 0 - 70 falls below -64";
}

TEST(EventListTimes, ScaleStretchShiftAndExtend)
{
    auto list = Owned(VolumeCcs({{100, 1}, {200, 2}, {400, 3}}));
    // Times scale about the first event, not about the range start: at 200 percent 200 becomes 100
    // + 2 * 100 = 300, and 400 would become 700. The range counts by its length, 1300 - 1000 =
    // 300.
    CQuarnWrkUtil::TimeMagEvntList(&list, 200, 1000, 1300);
    EXPECT_EQ(ListDump(list), "100:B0:7:1 300:B0:7:2") << "an offset of 600 exceeds 300 and leaves the list";

    auto refsOwner = Owned(VolumeCcs({{0, 1}, {100, 2}}));
    CQuarnWrkEvntList refs;
    CQuarnWrkUtil::CopyEvntList(&refsOwner, &refs);
    CQuarnWrkUtil::TimeMagEvntList(&refs, 500, 0, 100);
    EXPECT_EQ(refs.GetCount(), 1);
    EXPECT_EQ(refsOwner.GetCount(), 2) << "a referring list only lets go";

    auto stretch = Owned(VolumeCcs({{0, 1}, {100, 2}, {300, 3}}));
    // The list spans 300 ticks and the new range 600, so the distances from the first event
    // double.
    CQuarnWrkUtil::ExpsEvntList(&stretch, 1000, 1600);
    EXPECT_EQ(ListDump(stretch), "0:B0:7:1 200:B0:7:2 600:B0:7:3");

    // The first two events would land at -300 and -100; both are held at 0 and keep their order.
    CQuarnWrkUtil::ShiftTimeEvntList(&stretch, LONGLONG{-300});
    EXPECT_EQ(ListDump(stretch), "0:B0:7:1 0:B0:7:2 300:B0:7:3");

    // With both flags set, the event added at 900 carries the centre 64 instead of the last value
    // 3. The initial event repeats the first value, 1, and keeps its negative time, unlike the
    // shifted events above.
    CQuarnWrkUtil::DupLastEvntList(&stretch, 900, 1, 1);
    CQuarnWrkUtil::AddInitEvntList(&stretch, -10);
    EXPECT_EQ(ListDump(stretch), "-10:B0:7:1 0:B0:7:1 0:B0:7:2 300:B0:7:3 900:B0:7:64");
    EXPECT_EQ(stretch.GetTail()->GetCreate(), 1);
}

TEST(EventListRepeat, FillsTheRangeWithTheFigure)
{
    // The figure is 480 ticks long. The start of a repetition replaces the end of the one before,
    // so 480 carries 10 and not 30, and the run stops at 960 because the next point, 1200, lies
    // past 1000. The controller 11 event does not remain in the list.
    auto list = Owned(VolumeCcs({{0, 10}, {240, 20}, {480, 30}}));
    list.AddTail(Ev(0xB0, 11, 99, 100));
    CQuarnWrkUtil::RepEvntList(&list, 0xB0, 7, 0, 1000);
    EXPECT_EQ(ListDump(list), "0:B0:7:10 240:B0:7:20 480:B0:7:10 720:B0:7:20 960:B0:7:10");

    // Here 50 is the percentage, which turns 100 into 50. The figure is 240 ticks long, so its
    // points fall at 0, 240 and 480 within a range of 500.
    auto scaled = Owned(VolumeCcs({{0, 100}, {240, 100}}));
    CQuarnWrkUtil::RepEvntList(&scaled, 0xB0, 7, 0, 50, 0, 0, 500);
    EXPECT_EQ(ListDump(scaled), "0:B0:7:50 240:B0:7:50 480:B0:7:50");

    auto flat = Owned(VolumeCcs({{0, 1}}));
    CQuarnWrkUtil::RepEvntList(&flat, 0xB0, 7, 0, 1000);
    EXPECT_EQ(flat.GetCount(), 0) << "a figure without length repeats nothing";
}

// A range far longer than the figure (a note of 2^30 ticks) takes the figure
// kMaxRepeats times and no more, plain or scaled: it ends on the figure's
// last value, where the range went on to draw a cycle every 480 ticks.
TEST(EventListRepeat, ARangeOfTooManyFiguresTakesTheMostRepetitions)
{
    // The test needs kRange to exceed 480 * kMaxRepeats; if the cap were raised beyond that, this
    // range would have to grow with it.
    constexpr LONGLONG kRange = LONGLONG{1} << 30;
    constexpr LONGLONG kMost = CQuarnWrkUtil::kMaxRepeats;
    for (const bool scaled : {false, true}) {
        SCOPED_TRACE(scaled ? "scaled" : "plain");
        auto list = Owned(VolumeCcs({{0, 10}, {240, 20}, {480, 30}}));
        if (scaled)
            CQuarnWrkUtil::RepEvntList(&list, 0xB0, 7, 0, 100, 0, 0, kRange);
        else
            CQuarnWrkUtil::RepEvntList(&list, 0xB0, 7, 0, kRange);
        // Two events a repetition, each start taking the end before it, and
        // the last repetition's end.
        ASSERT_EQ(list.GetCount(), 2 * kMost + 1);
        EXPECT_EQ(list.GetTail()->GetTime(), 480 * kMost);
        EXPECT_EQ(list.GetTail()->GetPost2(), 30);
    }
    // A range of exactly that many repetitions is filled to its end.
    auto whole = Owned(VolumeCcs({{0, 10}, {240, 20}, {480, 30}}));
    CQuarnWrkUtil::RepEvntList(&whole, 0xB0, 7, 0, 480 * kMost);
    EXPECT_EQ(whole.GetTail()->GetTime(), 480 * kMost);
}

TEST(EventListSort, ByTimeAndByKey)
{
    CQuarnWrkEvntOwnList list;
    list.AddTail(Ev(0x90, 64, 1, 0));
    list.AddTail(Ev(0x90, 60, 2, 0));
    list.AddTail(Ev(0xB0, 7, 3, 0));
    list.AddTail(Ev(0x90, 62, 4, -5));
    list.AddTail(Ev(0x90, 60, 5, 0));
    // At equal times the control change goes ahead of the notes, and lower keys go ahead of higher
    // ones. Of the two notes on key 60, the one added later, with data byte 2 of 5, comes first.
    EXPECT_EQ(CQuarnWrkUtil::SortByTime(&list), 0);
    EXPECT_EQ(ListDump(list), "-5:90:62:4/0 0:B0:7:3 0:90:60:5/0 0:90:60:2/0 0:90:64:1/0");

    CQuarnWrkEvntList refs;
    CQuarnWrkUtil::CopyEvntList(&list, &refs);
    // Sorting upward keeps the order 5, 2 that the equal keys had after the time sort. Sorting
    // downward afterwards gives the exact reverse, ties included.
    EXPECT_EQ(CQuarnWrkUtil::SortByKey(&refs, 1), 0);
    EXPECT_EQ(ListDump(refs), "0:B0:7:3 0:90:60:5/0 0:90:60:2/0 -5:90:62:4/0 0:90:64:1/0");
    EXPECT_EQ(CQuarnWrkUtil::SortByKey(&refs, 0), 0);
    EXPECT_EQ(ListDump(refs), "0:90:64:1/0 -5:90:62:4/0 0:90:60:2/0 0:90:60:5/0 0:B0:7:3");
    EXPECT_EQ(CQuarnWrkUtil::SortByTime(static_cast<CQuarnWrkEvntList*>(nullptr)), 1);
}

TEST(EventListPick, SelectorsAndTies)
{
    auto list = Owned(VolumeCcs({{100, 5}, {300, 9}, {300, 9}, {0, 5}}));
    list.AddTail(Ev(0xB0, 2, 0, 300)); // data byte 1 is 7 for the others
    // Answers with the index of the picked event in the list, or -1 when the pointer stays null.
    auto pick = [&](int selector) {
        CQuarnWrkEvnt* e = nullptr;
        CQuarnWrkUtil::GetEvnt(&list, selector, &e);
        return e ? list.IndexOf(list.Find(e)) : -1;
    };
    // Selectors 0 and 1 take the earliest and the latest time, 2 and 3 the lowest and the highest
    // data byte 1, and 4 picks nothing. Selector 3 gives index 0 because the first four events tie
    // at 7; a comparison of data byte 2 would give index 1.
    EXPECT_EQ(pick(0), 3);
    EXPECT_EQ(pick(1), 1) << "the first of the latest";
    EXPECT_EQ(pick(2), 4);
    EXPECT_EQ(pick(3), 0) << "the first of the highest";
    EXPECT_EQ(pick(4), -1);
    EXPECT_EQ(CQuarnWrkUtil::GetFirstTime(&list), 0);
    EXPECT_EQ(CQuarnWrkUtil::GetFirstTime(static_cast<CQuarnWrkEvntList*>(nullptr)), CQuarnWrkUtil::kNoTime);
}

TEST(EventListPick, ValueAtATime)
{
    auto list = Owned(VolumeCcs({{0, 90}, {480, 100}, {960, 110}}, 11));
    LONG value = 0;
    CQuarnWrkEvnt* at = nullptr;
    // An event exactly at the asked time is reported by the result 1 and the pointer, but the
    // value is the one in force before it, 90 at time 480. At 700 nothing matches, and the value
    // comes from the last event before, 100.
    EXPECT_EQ(CQuarnWrkUtil::CheckSameTimeEvnt(&list, 480, 0xB0, 11, &value, &at), 1);
    EXPECT_EQ(at, list.GetAt(list.FindIndex(1)));
    EXPECT_EQ(value, 90);
    EXPECT_EQ(CQuarnWrkUtil::CheckSameTimeEvnt(&list, 700, 0xB0, 11, &value, &at), 0);
    EXPECT_EQ(value, 100);
    EXPECT_EQ(CQuarnWrkUtil::CheckSameTimeEvnt(&list, -1, 0xB0, 11, &value, &at), 0);
    EXPECT_EQ(value, 127) << "the controller's default before any event";
}
