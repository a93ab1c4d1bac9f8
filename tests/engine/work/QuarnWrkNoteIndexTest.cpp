// The searches the rule sets make around every note (the notes of the
// selected tracks before and after a number, the nearest one a rule set
// gave a probability, the notes of a time window, the notes sounding in a
// window, the first event after a time, the first and last note of a
// measure, the first event carrying a number, the chord note before a note
// in its block) answer from indexes once walking would have cost more.
// Each answer must be the walk's: here every search is asked for every
// number (or note) of a work after the indexes were made, and after each
// kind of change to the work, and compared with a walk written out below.

#include "QuarnWrkUtilEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace vxedit;

namespace {

constexpr LONGLONG kAllTime = std::numeric_limits<LONGLONG>::max();

// Two selected parts and one that is not, with notes of one time, a long
// note across the others and events that are no notes.
std::unique_ptr<CQuarnWrk> MixedWork()
{
    vxtest::SongPart other{{N(0, 40, 90, 100), N(240, 41, 90, 100), N(480, 42, 90, 100)}, 1, 0, 0, 0};
    vxtest::SongPart second{{N(100, 70, 90, 900), N(700, 72, 90, 50), C(700, 11, 64)}, 2, 0, 0, 1};
    return vxtest::WorkBuilder()
        .Part({N(0, 60, 100, 240), C(0, 7, 100), N(100, 62, 100, 50), N(100, 63, 100, 60), N(200, 64, 100, 400),
               P(300, 512), N(480, 65, 100, 100), N(960, 67, 100, 100)})
        .Part(std::move(other))
        .Part(std::move(second))
        .Build();
}

// The searches walk until their walks have visited as many entries as the
// array holds; two walks over the whole array make the index.
void Warm(const CQuarnWrk& wrk)
{
    for (int i = 0; i < 2; ++i) {
        CQuarnWrkEvntList list;
        wrk.GetAreaWrkEvntInEvntPosArray(0, kAllTime, 0, &list);
        wrk.GetNextTimeInEvntPosArray(kAllTime, 0);
    }
}

// --- The walks, written out ---

bool SelectedNote(const CQuarnWrkEvnt* e) { return e && e->IsNoteOn() && e->GetSelTrk(); }

LONGLONG Size(const CQuarnWrk& wrk) { return static_cast<LONGLONG>(wrk.GetEvntPosArray()->size()); }

CQuarnWrkEvnt* WalkNth(const CQuarnWrk& wrk, DWORD no, UINT nth, bool up)
{
    if (nth == 0 || (!up && LONGLONG(no) - 1 >= Size(wrk)))
        return nullptr;
    UINT seen = 0;
    for (LONGLONG i = up ? LONGLONG(no) + 1 : LONGLONG(no) - 1; i >= 0 && i < Size(wrk); i += up ? 1 : -1) {
        CQuarnWrkEvnt* e = wrk.GetEvntInEvntPosArray(static_cast<DWORD>(i), 1);
        if (SelectedNote(e) && ++seen == nth)
            return e;
    }
    return nullptr;
}

CQuarnWrkEvnt* WalkProb(const CQuarnWrk& wrk, DWORD no, UINT set, bool up)
{
    for (CQuarnWrkEvnt* e = WalkNth(wrk, no, 1, up); e; e = WalkNth(wrk, e->GetEvntNo(), 1, up))
        if (e->GetProb(set) > 0)
            return e;
    return nullptr;
}

std::string WalkArea(const CQuarnWrk& wrk, LONGLONG from, LONGLONG to, bool noteOnly)
{
    CQuarnWrkEvntList list;
    for (LONGLONG i = 0; i < Size(wrk); ++i) {
        CQuarnWrkEvnt* e = wrk.GetEvntInEvntPosArray(static_cast<DWORD>(i), 1);
        if (e && e->GetSelTrk() && (!noteOnly || e->IsNoteOn()) && e->GetTime() >= from && e->GetTime() <= to)
            list.AddTail(e);
    }
    return Dump(list);
}

// The notes a walk from the first selected note finds sounding in the
// window, up to the first starting after it.
std::string WalkSounding(const CQuarnWrk& wrk, LONGLONG from, LONGLONG to)
{
    CQuarnWrkEvntList list;
    for (LONGLONG i = 0; i < Size(wrk); ++i) {
        CQuarnWrkEvnt* e = wrk.GetEvntInEvntPosArray(static_cast<DWORD>(i), 1);
        if (!SelectedNote(e))
            continue;
        const LONGLONG s = e->GetTime(), end = s + e->GetGateTime();
        if (s > to)
            break;
        if (s >= from || (end >= from && end <= to) || (s < from && end > to))
            list.AddTail(e);
    }
    return Dump(list);
}

// The first event the entries store (not the one their positions lead to)
// that lies later than the time.
CQuarnWrkEvnt* WalkLater(const CQuarnWrk& wrk, LONGLONG time, bool selected, bool noteOnly)
{
    for (const auto& entry : *wrk.GetEvntPosArray()) {
        CQuarnWrkEvnt* e = entry ? entry->GetWrkEvnt() : nullptr;
        if (e && (!selected || e->GetSelTrk()) && (!noteOnly || e->IsNoteOn()) && e->GetTime() > time)
            return e;
    }
    return nullptr;
}

// The nearest selected note after the number (up) that starts within the
// note and overlaps it by more than m, or before it that starts no later
// and still sounds more than m into it.
CQuarnWrkEvnt* WalkOverlap(const CQuarnWrk& wrk, DWORD no, LONGLONG m, bool up)
{
    const CQuarnWrkEvnt* note = LONGLONG(no) < Size(wrk) ? wrk.GetEvntInEvntPosArray(no, 1) : nullptr;
    if (m <= 0 || !note || !note->IsNoteOn())
        return nullptr;
    const LONGLONG s = note->GetTime(), e = s + note->GetGateTime();
    for (CQuarnWrkEvnt* c = WalkNth(wrk, no, 1, up); c; c = WalkNth(wrk, c->GetEvntNo(), 1, up)) {
        const LONGLONG cs = c->GetTime(), ce = cs + c->GetGateTime();
        if (up && cs >= s && cs <= e && std::min(ce, e) - cs > m)
            return c;
        if (!up && cs <= s && ce >= s && std::min(ce, e) - s > m)
            return c;
    }
    return nullptr;
}

// The rest before the note: 0 when a selected note before the number that
// starts earlier still sounds after the note's start, else the shortest gap
// from such a note's end to it (0 without any); 1 for no note at the number.
int WalkRest(const CQuarnWrk& wrk, DWORD no, LONGLONG* rest)
{
    *rest = 0;
    const CQuarnWrkEvnt* note = LONGLONG(no) < Size(wrk) ? wrk.GetEvntInEvntPosArray(no, 1) : nullptr;
    if (!note || !note->IsNoteOn())
        return 1;
    LONGLONG best = -1;
    for (CQuarnWrkEvnt* c = WalkNth(wrk, no, 1, false); c; c = WalkNth(wrk, c->GetEvntNo(), 1, false)) {
        if (c->GetTime() >= note->GetTime())
            continue;
        const LONGLONG gap = note->GetTime() - c->GetTime() - c->GetGateTime();
        if (gap < 0)
            return 0;
        if (best < 0 || gap < best)
            best = gap;
    }
    *rest = std::max<LONGLONG>(best, 0);
    return 0;
}

ULONG MeasOf(const CQuarnWrkEvnt* e)
{
    ULONG m = 0;
    e->GetMeas(&m, nullptr, nullptr);
    return m;
}

// The first selected note (from the last, !up) whose stored measure is the
// measure, where the walk stops at the first one in it or past it.
CQuarnWrkEvnt* WalkMeas(const CQuarnWrk& wrk, ULONG meas, bool up)
{
    for (LONGLONG k = 0; k < Size(wrk); ++k) {
        CQuarnWrkEvnt* e = wrk.GetEvntInEvntPosArray(static_cast<DWORD>(up ? k : Size(wrk) - 1 - k), 1);
        if (!SelectedNote(e))
            continue;
        if (MeasOf(e) == meas)
            return e;
        if (up ? MeasOf(e) > meas : MeasOf(e) < meas)
            return nullptr;
    }
    return nullptr;
}

// The first event of the tracks, blocks and events, in their order, that
// carries the number.
CQuarnWrkEvnt* WalkByNo(const CQuarnWrk& wrk, DWORD no)
{
    for (POSITION t = wrk.GetHeadPos(); t;)
        for (const CQuarnWrkBlk* b : *wrk.GetNext(t)->GetBlkList())
            for (CQuarnWrkEvnt* e : *b->GetEvntList())
                if (e->GetEvntNo() == no)
                    return e;
    return nullptr;
}

// Events of no work that store the measures 0 to 5, to ask for them. Made
// before any test: a measure stored counts as a change of the works'
// indexes, and asking must not make the index be made again. Kept to the
// end, as the pools events come from.
using Probes = std::vector<std::unique_ptr<CQuarnWrkEvnt>>;
const Probes& MeasProbes()
{
    static const Probes* const probes = [] {
        auto made = new Probes;
        for (ULONG meas = 0; meas <= 5; ++meas) {
            made->push_back(std::make_unique<CQuarnWrkEvnt>());
            made->back()->SetMeas(meas, 1, 0);
        }
        return made;
    }();
    return *probes;
}
const Probes& g_measProbes = MeasProbes();

std::string Found(const CQuarnWrkEvnt* e) { return e ? Line(e) : "none"; }

// Any event met going down from below the number by the numbers the
// events carry, of a status (controllers: and controller number) and
// before the time.
CQuarnWrkEvnt* WalkKindBefore(const CQuarnWrk& wrk, DWORD no, uint32_t kind, LONGLONG time)
{
    LONGLONG steps = 0;
    for (CQuarnWrkEvnt* e = wrk.GetPrevEvntInEvntPosArray(no, 0); e && steps++ <= Size(wrk);
         e = wrk.GetPrevEvntInEvntPosArray(e->GetEvntNo(), 0)) {
        const uint32_t k = uint32_t(e->GetStatus()) << 8 | (e->GetStatus() == 0xB0 ? e->GetPost1() : 0);
        if (k == kind && e->GetTime() < time)
            return e;
    }
    return nullptr;
}

// Each number of the array and some beyond, each asked twice: the first
// look-up after a change walks, the second makes the table.
void ExpectByNoAnswers(const CQuarnWrk& wrk)
{
    std::vector<LONGLONG> numbers{LONGLONG{99}, LONGLONG{100000}, LONGLONG{-1}};
    for (LONGLONG n = 0; n <= Size(wrk) + 1; ++n)
        numbers.push_back(n);
    for (LONGLONG n : numbers)
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_EQ(Found(wrk.GetEvntByEvntNo(static_cast<LONG>(n))), Found(WalkByNo(wrk, static_cast<DWORD>(n))))
                << "number " << n;
}

// Every search of the work against its walk, for every number and a little
// beyond the array.
void ExpectWalksAnswers(const CQuarnWrk& wrk)
{
    const LONGLONG size = Size(wrk);
    for (LONGLONG n = 0; n <= size + 1; ++n) {
        const auto no = static_cast<DWORD>(n);
        SCOPED_TRACE("number " + std::to_string(n));
        for (UINT nth = 0; nth <= 3; ++nth) {
            EXPECT_EQ(Found(wrk.GetWrkNextEvntInEvntPosArray(no, nth, 1)), Found(WalkNth(wrk, no, nth, true)));
            EXPECT_EQ(Found(wrk.GetWrkPrevEvntInEvntPosArray(no, nth, 1)), Found(WalkNth(wrk, no, nth, false)));
        }
        for (int count = 1; count <= 3; ++count) {
            for (bool up : {true, false}) {
                CQuarnWrkEvntList list, walked;
                const int r = up ? wrk.GetWrkNextEvntInEvntPosArray(no, count, 1, &list)
                                 : wrk.GetWrkPrevEvntInEvntPosArray(no, count, 1, &list);
                for (int k = 1; k <= count; ++k)
                    if (CQuarnWrkEvnt* e = WalkNth(wrk, no, static_cast<UINT>(k), up))
                        walked.AddTail(e);
                EXPECT_EQ(Dump(list), Dump(walked));
                EXPECT_EQ(r, walked.GetCount() == count ? 0 : 1);
            }
        }
        // Answered only where every event carries its entry's number.
        for (uint32_t kind : {0xB007u, 0xB00Bu, 0xB040u, 0xE000u, 0x9000u})
            for (LONGLONG time : {LONGLONG{0}, LONGLONG{1}, LONGLONG{300}, LONGLONG{701}, kAllTime}) {
                bool answered = false;
                const CQuarnWrkEvnt* got = wrk.GetPrevKindBeforeTime(no, kind, time, &answered);
                if (answered)
                    EXPECT_EQ(Found(got), Found(WalkKindBefore(wrk, no, kind, time)))
                        << "kind " << kind << " before " << time;
            }
        for (UINT set : {0u, 5u, 127u, 5000u})
            for (bool up : {true, false})
                EXPECT_EQ(Found(wrk.GetWrkProbNoteInEvntPosArray(no, set, up)), Found(WalkProb(wrk, no, set, up)))
                    << "set " << set << (up ? " next" : " previous");
        for (LONGLONG hi : {n, n + 1, n + 3, size + 5}) {
            std::vector<CQuarnWrkEvnt*> notes, walkedNotes;
            wrk.GetWrkNotesInEvntPosArray(no, DWORD(hi), notes);
            for (LONGLONG k = n; k <= hi && k < size; ++k)
                if (CQuarnWrkEvnt* e = wrk.GetEvntInEvntPosArray(DWORD(k), 1); SelectedNote(e))
                    walkedNotes.push_back(e);
            EXPECT_EQ(notes, walkedNotes) << "notes up to " << hi;
        }
        LONGLONG rest = -1, walked = -1;
        EXPECT_EQ(wrk.GetWrkPrevRestInEvntPosArray(no, &rest), WalkRest(wrk, no, &walked));
        EXPECT_EQ(rest, walked) << "rest";
        // Overlaps just under and at the notes' lengths and the gaps between them.
        for (LONGLONG m : {0, 1, 9, 10, 39, 40, 49, 50, 59, 60, 99, 100, 139, 140, 239, 240, 399, 400, 899})
            for (bool up : {true, false})
                EXPECT_EQ(Found(up ? wrk.GetWrkNextOverlapInEvntPosArray(no, m)
                                   : wrk.GetWrkPrevOverlapInEvntPosArray(no, m)),
                          Found(WalkOverlap(wrk, no, m, up)))
                    << "overlap " << m << (up ? " next" : " previous");
    }
    const LONGLONG windows[][2] = {{0, 0}, {0, 100}, {100, 100}, {101, 479}, {200, 960}, {961, kAllTime}, {-5, -1}};
    for (const auto& w : windows)
        for (int noteOnly : {0, 1}) {
            SCOPED_TRACE("window " + std::to_string(w[0]) + ".." + std::to_string(w[1]));
            CQuarnWrkEvntList list;
            EXPECT_EQ(wrk.GetAreaWrkEvntInEvntPosArray(w[0], w[1], noteOnly, &list), 0);
            EXPECT_EQ(Dump(list), WalkArea(wrk, w[0], w[1], noteOnly != 0));
        }
    // Windows that start at a note's end (150, 240) or at its start (200).
    const LONGLONG sounding[][2] = {{0, 0},     {0, 100},   {50, 99},   {100, 100},     {101, 479}, {150, 160},
                                    {200, 960}, {240, 300}, {641, 700}, {800, 801},     {961, kAllTime},
                                    {-5, -1},   {std::numeric_limits<LONGLONG>::min(), 150}};
    for (const auto& w : sounding) {
        SCOPED_TRACE("sounding " + std::to_string(w[0]) + ".." + std::to_string(w[1]));
        CQuarnWrkEvntList list;
        wrk.GetWrkSoundingInEvntPosArray(w[0], w[1], &list);
        EXPECT_EQ(Dump(list), WalkSounding(wrk, w[0], w[1]));
    }
    ExpectByNoAnswers(wrk);
    for (ULONG meas = 0; meas < MeasProbes().size(); ++meas) {
        SCOPED_TRACE("measure " + std::to_string(meas));
        const CQuarnWrkEvnt* probe = MeasProbes()[meas].get();
        EXPECT_EQ(Found(wrk.GetFirstMeasEvntInEvntPosArray(probe, 1)), Found(WalkMeas(wrk, meas, true)));
        EXPECT_EQ(Found(wrk.GetLastMeasEvntInEvntPosArray(probe, 1)), Found(WalkMeas(wrk, meas, false)));
    }
    for (LONGLONG time : {LONGLONG{-1}, LONGLONG{0}, LONGLONG{99}, LONGLONG{100}, LONGLONG{299}, LONGLONG{480},
                          LONGLONG{699}, LONGLONG{700}, LONGLONG{959}, LONGLONG{960}, kAllTime})
        for (int noteOnly : {0, 1}) {
            SCOPED_TRACE("later than " + std::to_string(time) + (noteOnly ? ", notes" : ""));
            EXPECT_EQ(Found(wrk.GetNextTimeInEvntPosArray(time, noteOnly)), Found(WalkLater(wrk, time, true, noteOnly)));
            EXPECT_EQ(Found(wrk.GetWrkNextTimeInEvntPosArray(time, noteOnly)),
                      Found(WalkLater(wrk, time, false, noteOnly)));
        }
}

// A new measure number and nothing else: as where the signatures changed
// and the measure is worked out again from the same time (a listing does
// that), or in a work without signatures.
void StoreMeas(CQuarnWrk& wrk, CQuarnWrkEvnt* e, ULONG meas)
{
    CQuarnWrkBlk* signatures = wrk.GetMeasBlk();
    wrk.SetMeasBlk(nullptr);
    e->SetMeas(meas, 1, 0);
    wrk.SetMeasBlk(signatures);
}

CQuarnWrkEvnt* NoteAt(const CQuarnWrk& wrk, int trk, LONGLONG time, BYTE key)
{
    for (CQuarnWrkEvnt* e : *Blk(wrk, trk)->GetEvntList())
        if (e->GetTime() == time && e->IsNoteOn() && e->GetPost1() == key)
            return e;
    return nullptr;
}

} // namespace

TEST(NoteIndex, AnswersAsTheWalksDo)
{
    auto wrk = MixedWork();
    NoteAt(*wrk, 1, 100, 62)->SetProb(5, 0.5);
    NoteAt(*wrk, 3, 700, 72)->SetProb(5, 1.0);
    NoteAt(*wrk, 2, 240, 41)->SetProb(5, 1.0); // a track that is not selected
    NoteAt(*wrk, 1, 480, 65)->SetProb(5, -1.0);
    Warm(*wrk);
    ExpectWalksAnswers(*wrk);

    // A few of them written out.
    const CQuarnWrkEvnt* last = NoteAt(*wrk, 1, 960, 67);
    EXPECT_EQ(Found(CQuarnWrkUtil::GetProbWrkPreNote(last, 5)), "700 90 72 90 g50");
    EXPECT_EQ(Found(CQuarnWrkUtil::GetProbWrkPreNote(NoteAt(*wrk, 3, 700, 72), 5)), "100 90 62 100 g50");
    EXPECT_EQ(Found(CQuarnWrkUtil::GetProbWrkNextNote(NoteAt(*wrk, 1, 0, 60), 5)), "100 90 62 100 g50");
    EXPECT_EQ(Found(CQuarnWrkUtil::GetProbWrkPreNote(last, 127)), "none");
    CQuarnWrkEvntList list;
    wrk->GetAreaWrkEvntInEvntPosArray(100, 200, 1, &list);
    EXPECT_EQ(Dump(list), "100 90 62 100 g50; 100 90 63 100 g60; 100 90 70 90 g900; 200 90 64 100 g400");
    // Sounding in 520..540: the other part's long note still, the note
    // that ends in the window and the one it belongs to.
    CQuarnWrkUtil::GetWrkHarmoNote(NoteAt(*wrk, 1, 480, 65), 40, &list);
    EXPECT_EQ(Dump(list), "100 90 70 90 g900; 200 90 64 100 g400; 480 90 65 100 g100");
    EXPECT_EQ(Found(wrk->GetNextTimeInEvntPosArray(LONGLONG{480}, 1)), "700 90 72 90 g50");
    EXPECT_EQ(Found(wrk->GetWrkNextTimeInEvntPosArray(LONGLONG{300}, 0)), "480 90 42 90 g100")
        << "every part";
    // The controllers and bends in force before a time, whatever lies between.
    bool answered = false;
    const DWORD end = DWORD(Size(*wrk));
    EXPECT_EQ(Found(wrk->GetPrevKindBeforeTime(end, 0xB007, kAllTime, &answered)), "0 B0 7 100");
    EXPECT_TRUE(answered);
    EXPECT_EQ(Found(wrk->GetPrevKindBeforeTime(end, 0xB00B, 700, &answered)), "none") << "at 700, not before";
    EXPECT_EQ(Found(wrk->GetPrevKindBeforeTime(end, 0xE000, 301, &answered)), "300 E0 512");
    EXPECT_EQ(Found(wrk->GetPrevKindBeforeTime(end + 1, 0xE000, 301, &answered)), "none") << "beyond the array";
}

// Rests and overlaps where the notes before a note leave gaps: a chord
// whose notes start together, a note that ends where the next starts, and
// a long note ending between two later ones.
TEST(NoteIndex, RestsAndOverlapsAroundGaps)
{
    auto wrk = vxtest::WorkBuilder()
                   .Part({N(0, 60, 100, 100), N(300, 62, 100, 100), N(300, 64, 100, 50), N(400, 65, 100, 80),
                          N(480, 67, 100, 10), N(600, 69, 100, 300), N(700, 71, 100, 40), N(960, 72, 100, 60)})
                   .Build();
    Warm(*wrk);
    ExpectWalksAnswers(*wrk);
    LONGLONG rest = -1;
    EXPECT_EQ(wrk->GetWrkPrevRestInEvntPosArray(NoteAt(*wrk, 1, 300, 64)->GetEvntNo(), &rest), 0);
    EXPECT_EQ(rest, 200) << "the chord's other note starts with it";
    EXPECT_EQ(wrk->GetWrkPrevRestInEvntPosArray(NoteAt(*wrk, 1, 400, 65)->GetEvntNo(), &rest), 0);
    EXPECT_EQ(rest, 0) << "a note ends where it starts";
    EXPECT_EQ(wrk->GetWrkPrevRestInEvntPosArray(NoteAt(*wrk, 1, 960, 72)->GetEvntNo(), &rest), 0);
    EXPECT_EQ(rest, 60) << "the long note ends after the one that starts later";
}

TEST(NoteIndex, AnswersFollowEveryChangeOfTheWork)
{
    auto wrk = MixedWork();
    Warm(*wrk);
    CQuarnWrkEvnt* added = nullptr;
    auto loose = std::make_unique<CQuarnWrkEvnt>(nullptr, 0);
    loose->SetStatus(0x90);
    loose->SetTime(2000, 0);
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a probability above 0", [&] { NoteAt(*wrk, 1, 200, 64)->SetProb(5, 0.25); }},
        {"another one, further back", [&] { NoteAt(*wrk, 1, 0, 60)->SetProb(5, 1.0); }},
        {"back to 0", [&] { NoteAt(*wrk, 1, 200, 64)->SetProb(5, 0.0); }},
        {"below 0", [&] { NoteAt(*wrk, 1, 0, 60)->SetProb(5, -0.5); }},
        {"above 0 in a set that was never asked for", [&] { NoteAt(*wrk, 1, 480, 65)->SetProb(127, 1.0); }},
        {"above 0 in a set of a high number", [&] {
             NoteAt(*wrk, 1, 100, 62)->SetProb(5000, 1.0);
             NoteAt(*wrk, 3, 700, 72)->SetProb(5000, 0.5);
         }},
        {"back to 0 in it", [&] { NoteAt(*wrk, 1, 100, 62)->SetProb(5000, 0.0); }},
        {"every probability of a note cleared", [&] {
             NoteAt(*wrk, 1, 480, 65)->SetProb(5, 1.0);
             NoteAt(*wrk, 1, 480, 65)->ClearProbArray();
         }},
        {"stored again where it was cleared", [&] { NoteAt(*wrk, 1, 480, 65)->SetProb(5, 0.75); }},
        {"results cleared", [&] {
             NoteAt(*wrk, 1, 100, 63)->SetProb(5, 1.0);
             NoteAt(*wrk, 1, 100, 63)->ClearResults();
         }},
        {"probabilities copied in", [&] {
             CQuarnWrkEvnt model;
             model.SetProb(5, 1.0);
             NoteAt(*wrk, 1, 960, 67)->CopyProbArray(model.GetProbArray());
         }},
        {"a note moved later", [&] { NoteAt(*wrk, 1, 100, 62)->SetTime(600, 1); }},
        {"a note that is no note any more", [&] { NoteAt(*wrk, 1, 200, 64)->SetStatus(0xB0); }},
        {"a track no longer selected", [&] { wrk->Get(3)->SetSelTrk(0); }},
        {"selected again", [&] { wrk->Get(3)->SetSelTrk(1); }},
        {"the unselected track selected", [&] { wrk->Get(2)->SetSelTrk(1); }},
        {"a new note in a block",
         [&] {
             auto e = std::make_unique<CQuarnWrkEvnt>(Blk(*wrk, 1), 99);
             e->SetStatus(0x90);
             e->SetGateTime(10);
             e->SetTime(300, 1);
             e->SetProb(5, 1.0);
             added = e.get();
             Blk(*wrk, 1)->Sort(std::move(e), 1);
         }},
        {"renumbered", [&] { wrk->Renumber(); }},
        {"removed again", [&] { Blk(*wrk, 1)->Remove(added, nullptr); }},
        {"a note moved in its block", [&] {
             CQuarnWrkEvnt* e = NoteAt(*wrk, 1, 480, 65);
             e->SetTime(990, 0);
             Blk(*wrk, 1)->Move(e);
         }},
        {"a longer note", [&] { NoteAt(*wrk, 1, 0, 60)->SetGateTime(1000); }},
        {"a controller of another number", [&] {
             for (CQuarnWrkEvnt* e : *Blk(*wrk, 1)->GetEvntList())
                 if (e->GetStatus() == 0xB0 && e->GetPost1() == 7)
                     e->SetPost1(11);
         }},
        // Measures that change with no change of time.
        {"a later measure stored on a note", [&] { StoreMeas(*wrk, NoteAt(*wrk, 1, 990, 65), 3); }},
        {"a measure stored on the other part's note, out of order",
         [&] { StoreMeas(*wrk, NoteAt(*wrk, 3, 100, 70), 2); }},
        {"the first note in a later measure", [&] { StoreMeas(*wrk, NoteAt(*wrk, 1, 0, 60), 2); }},
        {"an earlier measure again", [&] { StoreMeas(*wrk, NoteAt(*wrk, 1, 990, 65), 1); }},
        {"a measure past the last", [&] { StoreMeas(*wrk, NoteAt(*wrk, 1, 960, 67), 5); }},

        // The first entry now stores the last note: the first event later
        // than 0 by number.
        {"an entry that stores another event", [&] {
             CQuarnPos* pos = nullptr;
             ASSERT_EQ(wrk->GetEvntPos(NoteAt(*wrk, 1, 0, 60), &pos), 0);
             pos->SetWrkEvnt(NoteAt(*wrk, 1, 960, 67));
         }},
        {"an entry that stores an event of no block", [&] {
             CQuarnPos* pos = nullptr;
             ASSERT_EQ(wrk->GetEvntPos(NoteAt(*wrk, 1, 600, 62), &pos), 0);
             pos->Set(pos->GetTrk(), pos->GetBlk(), pos->GetEvnt(), loose.get(), loose.get());
         }},
        {"that event deleted", [&] { loose.reset(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        Warm(*wrk);
        ExpectWalksAnswers(*wrk);
    }
}

TEST(NoteIndex, NumbersThatDoNotFollowTheArrayAreWalked)
{
    // An event that carries a lower number than its entry's: the walk back
    // goes on from the number the event carries, past a note it would
    // otherwise have found.
    auto wrk = MixedWork();
    NoteAt(*wrk, 1, 0, 60)->SetProb(5, 1.0);
    NoteAt(*wrk, 1, 480, 65)->SetProb(5, 1.0);
    const CQuarnWrkEvnt* last = NoteAt(*wrk, 1, 960, 67);
    ASSERT_EQ(Found(CQuarnWrkUtil::GetProbWrkPreNote(last, 5)), "480 90 65 100 g100");
    NoteAt(*wrk, 3, 700, 72)->SetEvntNo(NoteAt(*wrk, 1, 0, 60)->GetEvntNo() + 1);
    Warm(*wrk);
    EXPECT_EQ(Found(CQuarnWrkUtil::GetProbWrkPreNote(last, 5)), "0 90 60 100 g240");
    EXPECT_EQ(Found(CQuarnWrkUtil::GetProbWrkPreNote(last, 5)), Found(WalkProb(*wrk, last->GetEvntNo(), 5, false)));
    // Events of a kind are not looked up by number either: the walk answers.
    bool answered = true;
    EXPECT_EQ(wrk->GetPrevKindBeforeTime(last->GetEvntNo(), 0xB007, kAllTime, &answered), nullptr);
    EXPECT_FALSE(answered);
    // Forward, that note sends the walk back to where it came from: with
    // nothing to find on the way it would go round for ever.
    EXPECT_EQ(wrk->GetWrkProbNoteInEvntPosArray(NoteAt(*wrk, 1, 480, 65)->GetEvntNo(), 127, true), nullptr);
    CQuarnWrkEvntList sounding;
    wrk->GetWrkSoundingInEvntPosArray(0, kAllTime, &sounding);
    EXPECT_LE(sounding.GetCount(), Size(*wrk));
}

TEST(NoteIndex, TheEventOfANumberFollowsNumbersAndLists)
{
    auto wrk = MixedWork();
    ExpectByNoAnswers(*wrk);
    // What is taken out is kept: the array's entries still name it.
    std::unique_ptr<CQuarnWrkEvnt> takenEvnt;
    std::unique_ptr<CQuarnWrkTrk> takenTrk;
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a later note numbered as an earlier one",
         [&] { NoteAt(*wrk, 1, 960, 67)->SetEvntNo(NoteAt(*wrk, 1, 100, 63)->GetEvntNo()); }},
        {"the earlier one numbered beyond the array", [&] { NoteAt(*wrk, 1, 100, 63)->SetEvntNo(100000); }},
        {"another numbered as the array's last",
         [&] { NoteAt(*wrk, 3, 700, 72)->SetEvntNo(static_cast<DWORD>(Size(*wrk) - 1)); }},
        {"a note taken out of its block", [&] { takenEvnt = Blk(*wrk, 1)->Remove(NoteAt(*wrk, 1, 960, 67), nullptr); }},
        {"renumbered", [&] { wrk->Renumber(); }},
        {"a track taken out of the work", [&] { takenTrk = wrk->Remove(wrk->Get(3), nullptr); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        ExpectByNoAnswers(*wrk);
    }
}

TEST(NoteIndex, FarNeighboursAmongManyNotes)
{
    // Enough notes for the bits of a set to need more than two levels.
    std::vector<SongEvent> notes;
    for (int i = 0; i < 5000; ++i)
        notes.push_back(N(i * 10, static_cast<BYTE>(40 + i % 40), 100, 5));
    auto wrk = vxtest::WorkBuilder().Part(std::move(notes)).Build();
    std::vector<CQuarnWrkEvnt*> byTime;
    for (CQuarnWrkEvnt* e : *Blk(*wrk, 1)->GetEvntList())
        byTime.push_back(e);
    for (int i : {0, 63, 64, 4095, 4096, 4999})
        byTime[static_cast<size_t>(i)]->SetProb(3, 1.0);
    Warm(*wrk);
    for (size_t i = 0; i < byTime.size(); i += 7) {
        SCOPED_TRACE("note " + std::to_string(i));
        const DWORD no = byTime[i]->GetEvntNo();
        EXPECT_EQ(wrk->GetWrkProbNoteInEvntPosArray(no, 3, 0), WalkProb(*wrk, no, 3, false));
        EXPECT_EQ(wrk->GetWrkProbNoteInEvntPosArray(no, 3, 1), WalkProb(*wrk, no, 3, true));
    }
    EXPECT_EQ(wrk->GetWrkProbNoteInEvntPosArray(byTime[4095]->GetEvntNo(), 3, 0), byTime[64]);
    EXPECT_EQ(wrk->GetWrkProbNoteInEvntPosArray(byTime[64]->GetEvntNo(), 3, 1), byTime[4095]);
    EXPECT_EQ(wrk->GetWrkProbNoteInEvntPosArray(byTime[0]->GetEvntNo(), 3, 0), nullptr);
    EXPECT_EQ(wrk->GetWrkProbNoteInEvntPosArray(byTime[4999]->GetEvntNo(), 3, 1), nullptr);
}

namespace {

// The chord note before a note in its block, as the walk back finds it.
CQuarnWrkEvnt* WalkChordBefore(const CQuarnWrkEvnt* note, LONGLONG tolerance)
{
    const CQuarnWrkBlk* blk = note->GetOwner();
    POSITION pos = note->GetPosEvnt();
    const LONGLONG s = note->GetTime(), end = s + note->GetGateTime();
    blk->GetPrev(pos);
    while (pos) {
        CQuarnWrkEvnt* c = blk->GetPrev(pos);
        if (!c->IsNoteOn() || c->GetTime() > s)
            continue;
        const LONGLONG cEnd = c->GetTime() + c->GetGateTime();
        if ((cEnd >= s ? std::min(cEnd, end) - s : 0) > tolerance)
            return c;
    }
    return nullptr;
}

} // namespace

TEST(NoteIndex, ChordNoteBeforeANote)
{
    // Short notes, notes of one time, a long note early on that still
    // sounds at the end, and events that are no notes.
    std::vector<SongEvent> events{N(0, 36, 100, 3000), C(0, 7, 100)};
    for (int i = 1; i < 200; ++i) {
        events.push_back(N(i * 15, static_cast<BYTE>(50 + i % 20), 100, i % 7 == 0 ? 40 : 10));
        if (i % 5 == 0)
            events.push_back(N(i * 15, static_cast<BYTE>(80 + i % 10), 100, 25));
        if (i % 11 == 0)
            events.push_back(C(i * 15, 1, static_cast<BYTE>(i % 128)));
    }
    auto wrk = vxtest::WorkBuilder().Part(std::move(events)).Build();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    auto check = [&] {
        for (CQuarnWrkEvnt* e : *blk->GetEvntList()) {
            if (!e->IsNoteOn())
                continue;
            for (LONGLONG tolerance : {LONGLONG{-1}, LONGLONG{0}, LONGLONG{9}, LONGLONG{20}, LONGLONG{5000}}) {
                SCOPED_TRACE(Line(e) + " tolerance " + std::to_string(tolerance));
                CQuarnWrkEvnt* out = nullptr;
                const int r = CQuarnWrkUtil::GetPrevChordWrkEvnt(e, tolerance, &out);
                EXPECT_EQ(Found(out), Found(WalkChordBefore(e, tolerance)));
                EXPECT_EQ(r, out ? 0 : 1);
            }
        }
    };
    // Twice: the first pass walks, the second answers from the block's
    // notes.
    check();
    check();
    CQuarnWrkEvnt* out = nullptr;
    CQuarnWrkUtil::GetPrevChordWrkEvnt(At(blk, 2940, 0x90), 30, &out);
    EXPECT_EQ(Found(out), "0 90 36 100 g3000") << "only the long note still sounds long enough";
    CQuarnWrkUtil::GetPrevChordWrkEvnt(At(blk, 2985, 0x90), 30, &out);
    EXPECT_EQ(Found(out), "none") << "a note no longer than the tolerance has no chord note";

    // After a change the answers follow it.
    At(blk, 0, 0x90)->SetGateTime(100);
    check();
    check();
}

// Once the index read one set's probabilities, another set's are read when
// first asked for; what they answer follows the stores made after, single
// ones and those in bulk, as the walks do.
TEST(NoteIndex, ASetReadAfterAnotherFollowsTheStoresMadeSince)
{
    auto wrk = MixedWork();
    NoteAt(*wrk, 1, 100, 62)->SetProb(5, 1.0);
    NoteAt(*wrk, 1, 480, 65)->SetProb(6, 1.0);
    Warm(*wrk);
    const DWORD size = DWORD(Size(*wrk));
    // Walks enough for the index to read set 5.
    for (int pass = 0; pass < 3; ++pass)
        for (DWORD no = 0; no < size; ++no)
            wrk->GetWrkProbNoteInEvntPosArray(no, 5, 1);
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"as stored", [] {}},
        {"set 6 stored on another note", [&] { NoteAt(*wrk, 1, 0, 60)->SetProb(6, 0.5); }},
        {"and taken back from the first", [&] { NoteAt(*wrk, 1, 480, 65)->SetProb(6, 0.0); }},
        {"a set never asked for before", [&] { NoteAt(*wrk, 1, 960, 67)->SetProb(7, 1.0); }},
        {"one note's probabilities cleared", [&] { NoteAt(*wrk, 1, 100, 62)->ClearProbArray(); }},
        {"every note's results cleared", [&] {
             for (DWORD no = 0; no < size; ++no)
                 if (CQuarnWrkEvnt* e = wrk->GetEvntInEvntPosArray(no, 1))
                     e->ClearResults();
         }},
        {"stored again after the clear", [&] {
             NoteAt(*wrk, 1, 200, 64)->SetProb(6, 1.0);
             NoteAt(*wrk, 3, 700, 72)->SetProb(5, 0.25);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        for (UINT set : {6u, 7u, 5u, 5000u})
            for (DWORD no = 0; no < size; ++no)
                for (bool up : {true, false})
                    EXPECT_EQ(Found(wrk->GetWrkProbNoteInEvntPosArray(no, set, up)), Found(WalkProb(*wrk, no, set, up)))
                        << "set " << set << " at " << no << (up ? " next" : " previous");
    }
}
