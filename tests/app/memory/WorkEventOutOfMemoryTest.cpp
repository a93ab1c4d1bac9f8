// A work event's links and results when memory runs out at a chosen
// allocation (AllocationFailure.h), whichever it is. Notes sounding together
// fill long chord and harmony lists, which look their members up through
// indexes, and each note is held by hundreds of others: a list or a holder
// table whose index cannot be had is walked instead and gives the same
// members, and one that cannot grow throws, leaving every list naming only
// events that know of it, so that deleting any event leaves no list
// pointing at it. A result that cannot be stored throws as well: a result
// left out would change what the conversion writes.

#include "AllocationFailure.h"

#include "engine/work/QuarnPrmExp.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "engine/work/QuarnWrkHarmoJoin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kNotes = 40;
constexpr int kSounding = 24; // notes in each harmony, past the lists' index

struct Notes {
    std::vector<std::unique_ptr<CQuarnWrkEvnt>> owned;
    std::vector<CQuarnWrkEvnt*> events;
    CQuarnWrkHarmoJoin join;

    Notes()
    {
        for (int i = 0; i < kNotes; ++i) {
            owned.push_back(std::make_unique<CQuarnWrkEvnt>());
            events.push_back(owned.back().get());
        }
    }

    // A harmony sliding over the notes, each joined to its own notes, one
    // given to notes outside it, two chords holding every note more than
    // once, and every note pointing at the first as its chord's first note:
    // each note ends with some fifty holders, and a hundred more.
    void Link()
    {
        for (int i = 0; i < kNotes; ++i) {
            const int from = std::max(0, i - kSounding + 1);
            const std::span<CQuarnWrkEvnt* const> harmony(events.data() + from, size_t(i - from + 1));
            join.Join(harmony, harmony);
        }
        join.Join(std::span(events.data(), 5), std::span(events.data() + 10, kNotes - 10));
        for (int round = 0; round < 2; ++round)
            for (CQuarnWrkEvnt* e : events) {
                events[0]->AddChordEvnt(e);
                events[1]->AddChordEvnt(e);
            }
        // The second chord let go of and made anew, its members many times
        // over: their holder tables keep empty entries where it was, and
        // grow past them.
        events[1]->ClearChordInfo();
        for (int round = 0; round < 60; ++round)
            for (CQuarnWrkEvnt* e : events)
                events[1]->AddChordEvnt(e);
        for (CQuarnWrkEvnt* e : events)
            e->SetChordFirstEvnt(events[0]);
    }

    // The places of the members of each note's chord and harmony lists.
    std::vector<std::vector<int>> Lists() const
    {
        std::vector<std::vector<int>> lists;
        for (const CQuarnWrkEvnt* e : events)
            for (const CQuarnWrkEvntList* list : {e->GetChordEvntList(), e->GetHarmoEvntList()}) {
                std::vector<int> places;
                if (list)
                    for (const CQuarnWrkEvnt* m : *list) {
                        const auto it = std::find(events.begin(), events.end(), m);
                        places.push_back(it == events.end() ? -1 : int(it - events.begin()));
                    }
                lists.push_back(places);
            }
        return lists;
    }
};

// Whether any list or chord link of the notes left names the event.
bool Named(const Notes& notes, const CQuarnWrkEvnt* gone)
{
    for (const auto& owned : notes.owned) {
        if (!owned)
            continue;
        if (owned->GetChordFirstEvnt() == gone)
            return true;
        for (const CQuarnWrkEvntList* list : {owned->GetChordEvntList(), owned->GetHarmoEvntList()})
            if (list && list->Find(gone))
                return true;
    }
    return false;
}

std::vector<int> Sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

TEST(WorkEventOutOfMemory, LongListsAndTheirHoldersStayWholeWhereverMemoryRunsOut)
{
    std::vector<std::vector<int>> linked;
    {
        Notes clean;
        clean.Link();
        linked = clean.Lists();
    }
    int answered = 0, thrown = 0;
    for (uint64_t nth = 1;; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth));
        Notes notes;
        allocfail::FailAt(nth);
        bool threw = false;
        try {
            notes.Link();
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        const bool failed = allocfail::Failed();
        allocfail::Reset();
        if (!failed)
            break;
        const std::vector<std::vector<int>> lists = notes.Lists();
        if (threw) {
            ++thrown;
        } else {
            ++answered;
            EXPECT_EQ(lists, linked) << "a list or holder table without its index gives the same members";
        }
        // Each list names notes only, a harmony member once, and the
        // harmony's look-up answers as the list reads.
        for (size_t l = 0; l < lists.size(); ++l) {
            EXPECT_EQ(std::count(lists[l].begin(), lists[l].end(), -1), 0) << "list " << l;
            if (l % 2 == 1) {
                EXPECT_EQ(Sorted(lists[l]).size(), lists[l].size()) << "harmony list " << l / 2;
            }
        }
        for (int h = 0; h < kNotes; ++h)
            for (int m = 0; m < kNotes; ++m) {
                const std::vector<int>& harmony = lists[size_t(2 * h + 1)];
                EXPECT_EQ(notes.events[h]->HasHarmoEvnt(notes.events[m]),
                          std::find(harmony.begin(), harmony.end(), m) != harmony.end())
                    << "note " << h << ", member " << m;
            }
        if (threw) {
            // With memory back the same links are made again: every list
            // holds every member it would have (the failed one's harmonies
            // are joined anew, so their order may differ).
            notes.Link();
            const std::vector<std::vector<int>> again = notes.Lists();
            for (size_t l = 1; l < again.size(); l += 2)
                EXPECT_EQ(Sorted(again[l]), Sorted(linked[l])) << "harmony list " << l / 2;
        }
        // Deleting the notes, every other one first, leaves no list naming
        // one that went (the sanitizer build sees any pointer left behind).
        for (int start : {1, 0})
            for (int i = start; i < kNotes; i += 2) {
                const CQuarnWrkEvnt* gone = notes.events[size_t(i)];
                notes.owned[size_t(i)].reset();
                EXPECT_FALSE(Named(notes, gone)) << "note " << i << " deleted";
            }
    }
    EXPECT_GT(thrown, 0) << "lists and holders that cannot grow";
    EXPECT_GT(answered, 0) << "indexes that cannot be had";
}

// Each store of a result, failed at each of its allocations in turn: it
// throws, or it holds the result. None answers as if it had stored it and
// holds nothing.
TEST(WorkEventOutOfMemory, AResultThatCannotBeStoredThrowsInsteadOfGoingMissing)
{
    CQuarnWrkEvnt source;
    ASSERT_EQ(source.SetProb(40, 0.25), 1);
    ASSERT_EQ(source.SetOut(900, 3), 1);
    const CExStringList texts = {CExString("Note 1 2 3"), CExString("Vel 80")};
    struct Case {
        const char* name;
        std::function<void(CQuarnWrkEvnt&)> store;
        std::function<bool(const CQuarnWrkEvnt&)> holds;
    };
    const Case cases[] = {
        {"probability", [](CQuarnWrkEvnt& e) { e.SetProb(700, 0.5); },
         [](const CQuarnWrkEvnt& e) { return e.GetProb(700) == 0.5; }},
        {"register", [](CQuarnWrkEvnt& e) { e.SetExv(300, 7); }, [](const CQuarnWrkEvnt& e) { return e.GetExv(300) == 7; }},
        {"output", [](CQuarnWrkEvnt& e) { e.SetOut(5, 1); }, [](const CQuarnWrkEvnt& e) { return e.GetOut(5) == 1; }},
        {"search", [](CQuarnWrkEvnt& e) { e.SetSearch(64, 2); },
         [](const CQuarnWrkEvnt& e) { return e.GetSearch(64) == 2; }},
        {"error", [](CQuarnWrkEvnt& e) { e.SetErr(130, 1); }, [](const CQuarnWrkEvnt& e) { return e.GetErr(130) == 1; }},
        {"expression texts", [&](CQuarnWrkEvnt& e) { e.SetExpEvntList(9, &texts); },
         [&](const CQuarnWrkEvnt& e) { return e.HasExpEvntList(9) && *e.GetExpEvntList(9) == texts; }},
        {"expression texts moved", [&](CQuarnWrkEvnt& e) { e.SetExpEvntList(9, CExStringList(texts)); },
         [&](const CQuarnWrkEvnt& e) { return e.HasExpEvntList(9) && *e.GetExpEvntList(9) == texts; }},
        {"record", [](CQuarnWrkEvnt& e) { e.SetPrmExpArray(3, std::make_unique<CQuarnPrmExp>()); },
         [](const CQuarnWrkEvnt& e) { return e.GetPrmExpArray(3) != nullptr; }},
        {"probabilities copied", [&](CQuarnWrkEvnt& e) { e.CopyProbArray(source.GetProbArray()); },
         [](const CQuarnWrkEvnt& e) { return e.GetProb(40) == 0.25; }},
        {"outputs copied", [&](CQuarnWrkEvnt& e) { e.CopyOutArray(source.GetOutArray()); },
         [](const CQuarnWrkEvnt& e) { return e.GetOut(900) == 3; }},
    };
    // Which allocations a store makes depends on what the pools of rows
    // and records hold already: a store may find all it needs there.
    int failures = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint64_t nth = 1;; ++nth) {
            SCOPED_TRACE("allocation " + std::to_string(nth));
            CQuarnWrkEvnt e;
            allocfail::FailAt(nth);
            bool threw = false;
            try {
                c.store(e);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            const bool failed = allocfail::Failed();
            allocfail::Reset();
            if (!failed) {
                EXPECT_TRUE(c.holds(e)) << "past the store's allocations it holds the result";
                break;
            }
            ++failures;
            EXPECT_TRUE(threw) << "memory running out is no result quietly left out";
        }
    }
    EXPECT_GE(failures, 5) << "the stores ask for memory";
}

} // namespace
