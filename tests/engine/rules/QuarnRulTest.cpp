/*
 * Tests the rule container: its lists of sets and subroutines, its global values, and above all
 * the global array of event entries. Many array tests compare an operation with a plainer way to
 * the same result, such as a model list, a standard stable sort, a refill, or stores made one by
 * one. A slot may be empty, hold an entry without event, or hold an entry with one, and much here
 * turns on that difference. Array operations work on what the array holds at the time, so several
 * tests fill it anew before each comparison.
 */
#include "engine/rules/QuarnRul.h"

#include "RulFixture.h"

#include "engine/rules/RulSlots.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

using namespace rules_test;

namespace {

// Notes 1 to 3 start together at time 0, note 4 at 480 and note 5 at 1920. Notes 1 and 3 share key
// 64 and notes 1, 2 and 5 share gate time 240, so sorts by time, key or duration meet equal
// values. Event 0 is the time signature, which the array tests use as an event that is no note.
const char* const kNotes = "w1:1/1/0, Note, 64, 240\nw2:1/1/0, Note, 60, 240\nw3:1/1/0, Note, 64, 480\n"
                           "w4:1/2/0, Note, 67, 120\nw5:2/1/0, Note, 72, 240\n";

// Gives 0 both for an empty slot and for an entry without event, so it suits arrays that are
// already packed. Tests that must tell the two apart use Slots instead. The length of the result
// is the number of slots, trailing empty ones included.
std::vector<DWORD> Numbers(const CQuarnRul& rul)
{
    std::vector<DWORD> out;
    for (UINT i = 0; i < rul.GetRulDataEvntSize(); ++i) {
        const CQuarnRulDataEvnt* d = rul.GetRulDataEvnt(i);
        CQuarnWrkEvnt* e = d ? d->GetEvnt(0) : nullptr;
        out.push_back(e ? e->GetEvntNo() : 0);
    }
    return out;
}

} // namespace

TEST(QuarnRul, KeepsGlobalValuesInBlocksOfFive)
{
    // Both pointers are null: global values need neither a work nor a target. Number 12 needs 13
    // places, which rounds up to 15, and number 15 is the first beyond them, so the store grows to
    // 20. Numbers never set read as 0.0, and so does 40, which lies past the end.
    CQuarnRul rul(nullptr, nullptr);
    EXPECT_EQ(rul.SetGlobal(12, 2.5), 1);
    EXPECT_EQ(rul.GetGlobalSize(), 15u);
    for (UINT n : {0u, 11u, 13u, 14u, 40u})
        EXPECT_EQ(rul.GetGlobal(n), 0.0);
    EXPECT_EQ(rul.GetGlobal(12), 2.5);
    rul.SetGlobal(15, 1.0);
    EXPECT_EQ(rul.GetGlobalSize(), 20u);
    // The highest UINT is refused, where adding one to get a size would wrap round to 0. A refused
    // number must not grow the store, so the size is still 20 afterwards.
    EXPECT_EQ(rul.SetGlobal(0xFFFFFFFF, 1.0), 0);
    EXPECT_EQ(rul.SetGlobal(1u << 24, 1.0), 0) << "a bounded store";
    EXPECT_EQ(rul.GetGlobalSize(), 20u);
    rul.Clear();
    EXPECT_EQ(rul.GetGlobal(12), 0.0);
}

TEST(QuarnRul, FindsAndRemovesSetsByNumber)
{
    Engine eng;
    ASSERT_EQ(eng.LoadRule("#set:5\n#prob:1\n#set:6\n#prob:1"), 0);
    // The list takes ownership of the twin, so its plain pointer is kept before the move. The set
    // itself stays where it is in memory, and the pointer can be compared later.
    auto twin = std::make_unique<CQuarnRulSet>(&eng.rul, &eng.wrk);
    twin->SetSetNo(5);
    CQuarnRulSet* second = twin.get();
    eng.rul.AddTail(std::move(twin));
    EXPECT_EQ(eng.rul.GetBySetNo(5), eng.rul.Get(0));
    // Removal takes out the first set of that number alone, after which the twin is found. The
    // answer is 0 whether or not a set was there, so the count tells the difference: two loaded,
    // one added and one removed leave two.
    EXPECT_EQ(eng.rul.RemoveRulSetNo(5), 0);
    EXPECT_EQ(eng.rul.GetBySetNo(5), second);
    EXPECT_EQ(eng.rul.RemoveRulSetNo(99), 0);
    EXPECT_EQ(eng.rul.GetCount(), 2);
    EXPECT_EQ(eng.rul.GetSetNo(7), 0);
    // The value 1 is a marker that is compared but never followed. It shows that a failed GetInit
    // leaves the caller's pointer as it was, where a null start could not tell "left alone" from
    // "set to null".
    CQuarnRulInit* init = reinterpret_cast<CQuarnRulInit*>(0x1);
    EXPECT_EQ(eng.rul.GetInit(2, &init), 0);
    EXPECT_EQ(init, reinterpret_cast<CQuarnRulInit*>(0x1));
}

namespace {

// Set (or subroutine) numbers in the order a position walk meets them.
template <class Walk>
std::vector<int> WalkNumbers(POSITION pos, Walk step)
{
    // The step both returns a number and moves the position on, and the walk ends when the
    // position turns null. The position is passed in by value, so the caller's own copy does not
    // move.
    std::vector<int> out;
    while (pos)
        out.push_back(step(pos));
    return out;
}

} // namespace

TEST(QuarnRul, WalksSetsAndSubroutinesByPositionBothWays)
{
    Engine eng;
    ASSERT_EQ(eng.LoadRule("#sub:4\n#val1:1\n#sub:2\n#val1:1\n#sub:9\n#val1:1\n"
                           "#set:30\n#prob:1\n#set:10\n#prob:1\n#set:20\n#prob:1"),
              0);
    CQuarnRul& rul = eng.rul;
    EXPECT_EQ(WalkNumbers(rul.GetHeadPos(), [&](POSITION& p) { return rul.GetNext(p)->GetSetNo(); }),
              (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(WalkNumbers(rul.GetTailPos(), [&](POSITION& p) { return rul.GetPrev(p)->GetSetNo(); }),
              (std::vector<int>{20, 10, 30}));
    EXPECT_EQ(WalkNumbers(rul.GetSubHeadPos(), [&](POSITION& p) { return rul.GetSubNext(p)->GetSubNo(); }),
              (std::vector<int>{4, 2, 9}));
    EXPECT_EQ(WalkNumbers(rul.GetSubTailPos(), [&](POSITION& p) { return rul.GetSubPrev(p)->GetSubNo(); }),
              (std::vector<int>{9, 2, 4}));

    // Positions by index, at both ends and just outside them.
    EXPECT_EQ(rul.Get(rul.GetPos(0)), rul.Get(0));
    EXPECT_EQ(rul.Get(rul.GetPos(2))->GetSetNo(), 20);
    EXPECT_EQ(rul.GetPos(3), nullptr);
    EXPECT_EQ(rul.GetPos(-1), nullptr);
    EXPECT_EQ(rul.GetSub(rul.GetSubPos(2))->GetSubNo(), 9);
    EXPECT_EQ(rul.GetSubPos(3), nullptr);

    // The out-parameter forms deliver and move like the pointer forms, and
    // leave the out-parameter alone where there is nothing.
    POSITION pos = rul.GetPos(1);
    // Get reads at the position without moving it, and GetNext delivers the set at the position
    // and then moves on. That is why 10 comes twice and 20 follows. After the last set the
    // position is null, and further calls answer 0 with 20 still in the pointer.
    CQuarnRulSet* set = nullptr;
    EXPECT_EQ(rul.Get(pos, &set), 1);
    EXPECT_EQ(set->GetSetNo(), 10);
    EXPECT_EQ(rul.GetNext(pos, &set), 1);
    EXPECT_EQ(set->GetSetNo(), 10);
    EXPECT_EQ(rul.GetNext(pos, &set), 1);
    EXPECT_EQ(set->GetSetNo(), 20);
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(rul.GetNext(pos, &set), 0);
    EXPECT_EQ(rul.Get(pos, &set), 0);
    EXPECT_EQ(rul.Get(7, &set), 0);
    EXPECT_EQ(set->GetSetNo(), 20);
    CQuarnRulSub* sub = nullptr;
    // GetSubPrev delivers the head before it moves, so the call succeeds even though the position
    // is null afterwards.
    pos = rul.GetSubHeadPos();
    EXPECT_EQ(rul.GetSubPrev(pos, &sub), 1);
    EXPECT_EQ(sub->GetSubNo(), 4);
    EXPECT_EQ(pos, nullptr) << "nothing stands before the head";

    // Adding at the head puts the new one first in both walks.
    auto head = std::make_unique<CQuarnRulSet>(&rul, &eng.wrk);
    head->SetSetNo(5);
    // The position returned for the new element must be the new head position, so a caller can go
    // on walking from it.
    EXPECT_EQ(rul.AddHead(std::move(head)), rul.GetHeadPos());
    auto subHead = std::make_unique<CQuarnRulSub>(&rul, &eng.wrk);
    subHead->SetSubNo(1);
    EXPECT_EQ(rul.AddSubHead(std::move(subHead)), rul.GetSubHeadPos());
    EXPECT_EQ(WalkNumbers(rul.GetHeadPos(), [&](POSITION& p) { return rul.GetNext(p)->GetSetNo(); }),
              (std::vector<int>{5, 30, 10, 20}));
    EXPECT_EQ(WalkNumbers(rul.GetSubHeadPos(), [&](POSITION& p) { return rul.GetSubNext(p)->GetSubNo(); }),
              (std::vector<int>{1, 4, 2, 9}));
    EXPECT_EQ(rul.GetBySubNo(1), rul.GetSub(0));
    EXPECT_EQ(rul.GetRulSubList().size(), 4u);

    rul.Clear();
    EXPECT_EQ(rul.GetHeadPos(), nullptr);
    EXPECT_EQ(rul.GetSubTailPos(), nullptr);
}

TEST(QuarnRul, FindsSetsByNumberAfterEveryChangeOfTheList)
{
    Engine eng;
    ASSERT_EQ(eng.LoadRule("#sub:3\n#val1:1\n#set:5\n#prob:1\n#set:6\n#prob:1"), 0);
    CQuarnRul& rul = eng.rul;
    CQuarnRulSet* five = rul.GetBySetNo(5);
    CQuarnRulSet* six = rul.GetBySetNo(6);
    ASSERT_NE(five, nullptr);

    // A set of the same number added at the head is the first of that number.
    auto twin = std::make_unique<CQuarnRulSet>(&rul, &eng.wrk);
    twin->SetSetNo(5);
    CQuarnRulSet* head = twin.get();
    rul.AddHead(std::move(twin));
    // Lookup by number must follow list order and not the order of adding: the twin came last but
    // stands first. Once it is removed, the older set of the same number has to be found again.
    EXPECT_EQ(rul.GetBySetNo(5), head);
    EXPECT_EQ(rul.RemoveRulSetNo(5), 0);
    EXPECT_EQ(rul.GetBySetNo(5), five);

    // A held set that is given another number is found by the new one only.
    six->SetSetNo(60);
    EXPECT_EQ(rul.GetBySetNo(6), nullptr);
    EXPECT_EQ(rul.GetBySetNo(60), six);
    // The lookup by number sets the pointer to null when it finds nothing, unlike the forms by
    // position or index, which leave it alone. Starting from a valid pointer makes the change
    // visible.
    CQuarnRulSet* out = six;
    EXPECT_EQ(rul.GetBySetNo(6, &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(rul.GetBySetNo(60, &out), 1);
    EXPECT_EQ(out, six);

    // A subroutine is also a set and so carries two numbers. Its subroutine number decides whether
    // GetBySubNo finds it, and its set number must not make it turn up in GetBySetNo.
    CQuarnRulSub* sub = rul.GetBySubNo(3);
    ASSERT_NE(sub, nullptr);
    sub->SetSubNo(30);
    EXPECT_EQ(rul.GetBySubNo(3), nullptr);
    EXPECT_EQ(rul.GetBySubNo(30), sub);
    // A subroutine runs under its caller's set number: that is no set's number.
    sub->SetSetNo(6);
    EXPECT_EQ(rul.GetBySetNo(6), nullptr);

    // A set cleared while held has no number any more.
    five->Clear();
    // Clearing gives the set the number -1, and the lookup follows at once although the set never
    // left the list.
    EXPECT_EQ(rul.GetBySetNo(5), nullptr);
    EXPECT_EQ(rul.GetBySetNo(-1), five);
}

TEST(QuarnRul, ClearsTheInitScriptsAndHandsOutTheGlobalEventArray)
{
    Engine eng;
    ASSERT_EQ(eng.LoadRule("#init:\n#procNest:1\n#trk1:\n#set:1\n#prob:1"), 0);
    ASSERT_EQ(eng.rul.GetInit(0)->GetCount(), 1);
    // The scripts are emptied and the nesting flag goes back to 0, while the init object itself
    // stays: GetInit(0) can still be followed afterwards.
    eng.rul.ClearRulInit();
    EXPECT_EQ(eng.rul.GetInit(0)->GetCount(), 0);
    EXPECT_EQ(eng.rul.GetInit(0)->GetProcNestFlag(), 0);
    EXPECT_EQ(eng.rul.GetCount(), 1) << "the sets stay";

    ASSERT_EQ(eng.LoadWork(Work("w1:1/1/0, Note, 60, 240\n")), 0);
    eng.rul.SetRulDataEvnt(2, eng.Evnt(1));
    const CQuarnRulDataEvntArray* array = nullptr;
    EXPECT_EQ(eng.rul.GetRulDataEvntArray(&array), 1);
    ASSERT_EQ(array, eng.rul.GetRulDataEvntArray());
    // A store at slot 2 makes a whole block of five slots. The array handed out is the container's
    // own, not a copy, as the comparison of the two pointers shows.
    ASSERT_EQ(array->size(), 5u);
    EXPECT_EQ((*array)[2]->GetEvnt(0), eng.Evnt(1));
}

TEST(QuarnRul, HandsOutVirtualEventNumbersAboveTheWork)
{
    CQuarnRul none(nullptr, nullptr);
    // Without a work there is no highest event number to start from, and the answer is the largest
    // signed 32-bit value.
    EXPECT_EQ(none.GetFreeEvntNo(), 0x7FFFFFFFu);
    EXPECT_EQ(none.GetEvntCount(), 0u);
    Engine eng;
    eng.LoadWork(Work(kNotes));
    // The first number the rules hand out is the one the work names as free, and the next call
    // gives one more, so two virtual events do not get the same number.
    const UINT first = eng.wrk.GetFreeEvntNo();
    EXPECT_EQ(eng.rul.GetFreeEvntNo(), first);
    EXPECT_EQ(eng.rul.GetFreeEvntNo(), first + 1);
}

TEST(QuarnRulGlobalArray, StoresOnlyNoteOnsAndGrowsInBlocksOfFive)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    // Storing an event that is no note-on still succeeds and makes an entry, but that entry has no
    // event. The tail counts entries with an event and therefore stays -1, although the array has
    // grown to five slots.
    ASSERT_EQ(eng.rul.SetRulDataEvnt(3, eng.Evnt(0)), 1);
    EXPECT_EQ(eng.rul.GetRulDataEvntSize(), 5u);
    EXPECT_EQ(eng.rul.GetRulDataEvnt(3)->GetEvnt(0), nullptr) << "a time signature is no note";
    EXPECT_EQ(eng.rul.GetTailElmNoRulDataEvnt(), -1);
    eng.rul.SetRulDataEvnt(0, eng.Evnt(1));
    eng.rul.SetRulDataEvnt(7, eng.Evnt(2));
    EXPECT_EQ(eng.rul.GetRulDataEvntSize(), 10u);
    EXPECT_EQ(eng.rul.GetTailElmNoRulDataEvnt(), 7);
    // Sorting also packs: the entry without event in slot 3 and the empty slots are dropped, and
    // the two notes from slots 0 and 7 end up side by side. The answer is the number of notes
    // kept.
    EXPECT_EQ(eng.rul.SortFwdTimeRulDataEvntArray(), 2);
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 2}));
    // An index of the highest UINT is refused with 0, where index plus one would wrap round to 0.
    EXPECT_EQ(eng.rul.SetRulDataEvnt(0xFFFFFFFF, eng.Evnt(1)), 0);
}

TEST(QuarnRulGlobalArray, SortsStablyByEachKey)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    auto fill = [&](std::vector<DWORD> nos) {
        eng.rul.ClearRulDataEvntArray();
        for (UINT i = 0; i < nos.size(); ++i)
            eng.rul.SetRulDataEvnt(i, eng.Evnt(nos[i]));
    };
    // All three notes start at 0, so sorting by time must leave them alone. By key, note 2 with 60
    // comes first going up and last going down, and notes 1 and 3 with 64 keep their order both
    // ways.
    fill({1, 2, 3});
    eng.rul.SortFwdTimeRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 2, 3}));
    eng.rul.SortFwdKeyRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{2, 1, 3}));
    fill({1, 2, 3});
    eng.rul.SortRvsKeyRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 3, 2}));
    // Gate times are 240, 120, 480 and 240, so going down gives 3, then 5 before 1 as they stood,
    // then 4. The next sort starts from that result and uses start plus gate time: 240 for note 1,
    // 480 for 3, 600 for 4 and 2160 for 5.
    fill({5, 4, 3, 1});
    eng.rul.SortRvsDurRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{3, 5, 1, 4}));
    eng.rul.SortFwdOffRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 3, 4, 5}));
    eng.rul.SortRvsNoRulDataEvntArray();
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{5, 4, 3, 1}));
    // An index of note information that is out of range answers 0 and leaves the array as it is,
    // without packing or emptying it.
    EXPECT_EQ(eng.rul.SortFwdNoteInfoRulDataEvntArray(10), 0);
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{5, 4, 3, 1}));
    // The array stands as 5, 4, 3, 1 at this point. Notes 3 and 1 both start at 0, so note 3 leads
    // the list because it stands before note 1.
    std::vector<std::unique_ptr<CQuarnRulDataEvnt>> list;
    EXPECT_EQ(eng.rul.SortFwdTimeRulDataEvntArray(&list), 4);
    EXPECT_EQ(list.front()->GetEvnt(0), eng.Evnt(3)) << "equal time and note keep the array order";
}

// The sort behind the array's sorts must give what a stable sort gives on
// every way in: few items and many, already in order, a run of equal
// values, values out of order only at the end, a narrow span (counted) and
// a wide one.
TEST(QuarnRulGlobalArray, SortingItemsAgreesWithAStableSort)
{
    // The original index goes along with the value, so that two equal values can be told apart and
    // a swap between them shows up as a difference.
    struct Item {
        long long value;
        size_t at;
    };
    std::vector<std::vector<long long>> inputs = {
        {}, {7}, {1, 2, 2, 3}, {3, 2, 2, 1}, {5, 5, 5, 5}, {1, 2, 3, 4, 0}, {2, 1}, {4, 1, 3, 1, 4, 2, 1},
        {-3, 9000000000LL, -3, 0, 9000000000LL, -4000000000LL},
    };
    // Sixteen items are put in place one by one; seventeen go to the
    // counted or the general sort.
    for (const size_t n : {16u, 17u, 40u}) {
        std::vector<long long> narrow, wide, sorted;
        // The narrow values lie between 0 and 4, while the wide ones reach from -50000 to 1150000
        // with gaps of 100000. The third list rises in runs of three equal values, which gives an
        // input that is in order and yet has ties.
        for (size_t i = 0; i < n; ++i) {
            narrow.push_back(static_cast<long long>((i * 7) % 5));
            wide.push_back(static_cast<long long>((i * 7919) % 13) * 100000 - 50000);
            sorted.push_back(static_cast<long long>(i / 3));
        }
        inputs.insert(inputs.end(), {narrow, wide, sorted});
        // The ordered list was already copied into the inputs, so this changes a second version of
        // it: everything is in order except the last value, which belongs at the very front when
        // sorting up.
        sorted.back() = -1;
        inputs.push_back(sorted);
    }
    for (const auto& values : inputs)
        for (const bool ascending : {true, false}) {
            std::vector<Item> items, want;
            for (size_t i = 0; i < values.size(); ++i)
                items.push_back({values[i], i});
            // Sorting down must keep equal values in their original order too, so turning an
            // ascending result round is not enough. For 1, 2, 2, 3 the result is 3@3 2@1 2@2 1@0,
            // with index 1 still before index 2.
            want = items;
            std::stable_sort(want.begin(), want.end(), [ascending](const Item& a, const Item& b) {
                return ascending ? a.value < b.value : a.value > b.value;
            });
            CQuarnRulEvntView::SortItems(items, ascending);
            std::string got, expected;
            for (size_t i = 0; i < items.size(); ++i) {
                got += std::to_string(items[i].value) + "@" + std::to_string(items[i].at) + " ";
                expected += std::to_string(want[i].value) + "@" + std::to_string(want[i].at) + " ";
            }
            EXPECT_EQ(got, expected) << (ascending ? "ascending" : "descending");
        }
}

// Thinning keeps the first entry of each note in order, numbered afresh,
// among a few entries and among many, with empty slots and entries whose
// note is gone; the entries let go of serve the next stores.
TEST(QuarnRulGlobalArray, ThinningKeepsTheFirstOfEachNoteAtEverySize)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    for (const UINT size : {1u, 6u, 32u, 33u, 70u}) {
        // Slots 4, 13, 22 and so on stay empty, slots 10, 21, 32 and so on get an entry without
        // event, and the others take notes in the cycle 1, 4, 2, 5, 3. With six entries the array
        // reads 1, 4, 2, 5, empty, 1, and dropping repeats leaves 1, 4, 2, 5.
        const auto fill = [&] {
            eng.rul.ClearRulDataEvntArray();
            for (UINT i = 0; i < size; ++i)
                if (i % 9 != 4)
                    eng.rul.SetRulDataEvnt(i, eng.Evnt(i % 11 == 10 ? 0 : (i * 3) % 5 + 1));
        };
        const auto expectKept = [&](const std::vector<DWORD>& gone, const char* what) {
            // The expected list is built from the same formula as the fill and not from the array,
            // so a mistake in storing would show as well.
            std::vector<DWORD> want;
            for (UINT i = 0; i < size; ++i) {
                const DWORD no = i % 9 == 4 || i % 11 == 10 ? 0 : (i * 3) % 5 + 1;
                if (no && std::find(want.begin(), want.end(), no) == want.end() &&
                    std::find(gone.begin(), gone.end(), no) == gone.end())
                    want.push_back(no);
            }
            EXPECT_EQ(Numbers(eng.rul), want) << what << ", " << size << " entries";
            // The entry is followed without a test for null: after thinning there may be no empty
            // slot left, not even at the end. Its own number must match its new slot.
            for (UINT i = 0; i < eng.rul.GetRulDataEvntSize(); ++i)
                EXPECT_EQ(eng.rul.GetRulDataEvnt(i)->GetDataNo(), i) << what << ", " << size << " entries";
        };
        fill();
        eng.rul.ClearDupRulDataEvntArray();
        expectKept({}, "duplicates");
        for (const std::vector<DWORD>& gone : std::vector<std::vector<DWORD>>{{2}, {1, 4, 1}, {5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                                                               3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}}) {
            // The exclusion lists differ in kind: a single note, a short list with a repeat, and a
            // long one made up almost wholly of one number. Repeats among the excluded notes must
            // make no difference to the result.
            fill();
            eng.rul.ClearDupRulDataEvntArray();
            std::vector<CQuarnWrkEvnt*> exclude;
            for (const DWORD no : gone)
                exclude.push_back(eng.Evnt(no));
            eng.rul.ClearExvRulDataEvntArray(&exclude);
            expectKept(gone, "excluded");
        }
    }
    // A store after all the thinning must show its own event and nothing left over from an entry
    // used before.
    eng.rul.SetRulDataEvnt(3, eng.Evnt(5));
    EXPECT_EQ(eng.rul.GetRulDataEvnt(3)->GetEvnt(0), eng.Evnt(5));
}

TEST(QuarnRulGlobalArray, ThinsAndTestsTheArray)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    // The slots hold 1, 2, 3, 1, so dropping repeats takes out the last. The answers of both
    // thinning calls are the number of entries that remain.
    for (UINT i = 0; i < 4; ++i)
        eng.rul.SetRulDataEvnt(i, eng.Evnt(i == 3 ? 1 : i + 1));
    EXPECT_EQ(eng.rul.ClearDupRulDataEvntArray(), 3);
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 2, 3}));
    std::vector<CQuarnWrkEvnt*> exclude{eng.Evnt(2)};
    EXPECT_EQ(eng.rul.ClearExvRulDataEvntArray(&exclude), 2);
    EXPECT_EQ(Numbers(eng.rul), (std::vector<DWORD>{1, 3}));

    eng.rul.ClearRulDataEvntArray();
    eng.rul.SetRulDataEvnt(0, eng.Evnt(4));
    EXPECT_EQ(eng.rul.GapTimeRulDataEvntArray(0), 0) << "one note";
    eng.rul.SetRulDataEvnt(1, eng.Evnt(5));
    // 4 starts at 480 with gate 120; 5 starts at 1920.
    EXPECT_EQ(eng.rul.GapTimeRulDataEvntArray(1320), 0);
    // Note 4 ends at 480+120 = 600 and note 5 starts at 1920, a gap of 1320. The answer is 1 when
    // the gap is smaller than the limit, so 1320 itself does not count and 1321 does. The distance
    // between the starts is 1440 and follows the same rule with 1441.
    EXPECT_EQ(eng.rul.GapTimeRulDataEvntArray(1321), 1);
    EXPECT_EQ(eng.rul.IntervalTimeRulDataEvntArray(1441), 1);
    // The keys are 67 and 72, five apart, and again the limit itself does not count.
    EXPECT_EQ(eng.rul.IntervalKeyRulDataEvntArray(5), 0);
    EXPECT_EQ(eng.rul.IntervalKeyRulDataEvntArray(6), 1);
    CQuarnWrkEvnt* found = nullptr;
    eng.rul.SearchRvsKeyRulDataEvntArray(72, &found);
    EXPECT_EQ(found, eng.Evnt(5));
    eng.rul.SearchFwdTimeRulDataEvntArray(480, &found);
    EXPECT_EQ(found, eng.Evnt(4));
    // The pointer still holds note 4 from the search before. A search without a match must set it
    // to null, or the caller would take the old note for a result.
    eng.rul.SearchFwdGenRulDataEvntArray(1, &found);
    EXPECT_EQ(found, nullptr);

    // The two starts lie exactly 1440 apart. A limit of 1440 keeps both notes, and one tick less
    // takes one of them out. Here the limit itself is still within bounds, unlike in the gap and
    // interval tests.
    EXPECT_EQ(eng.rul.RmvTimeCmpRulDataEvntArray(1440), 2);
    EXPECT_EQ(eng.rul.RmvTimeCmpRulDataEvntArray(1439), 1);
    EXPECT_EQ(eng.rul.RmvAttriRulDataEvntArray(4, 0), 0);
    EXPECT_EQ(eng.rul.GetRulDataEvntSize(), 0u);
}

namespace {

// Every slot of the global array (see EntriesText).
std::string Slots(const CQuarnRul& rul)
{
    // An event shows as its number, an entry without event as x and an empty slot as a dash, with
    // a space after each. Trailing empty slots are included, so two arrays of different size give
    // different texts.
    return EntriesText(rul.GetRulDataEvntSize(), [&rul](UINT i) { return rul.GetRulDataEvnt(i); });
}

} // namespace

TEST(QuarnRulGlobalArray, ARefillLeavesWhatClearingAndStoringOneByOneLeaves)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    // A datum related to another: the next note after note 1.
    CQuarnRulDataEvnt base(nullptr, 0, eng.Evnt(1));
    // This entry names no event of its own but points to base, so base has to live as long as the
    // entry or any copy of it is in use.
    const CQuarnRulDataEvnt related(nullptr, 9, &base, 2);
    struct Case {
        const char* name;
        std::function<void()> before;
        std::vector<int> events; // numbers; -1 for none, 0 the time signature
    };
    // Returns a function and does not fill at once, because a case has to set up the same starting
    // array twice. The numbers are captured by value, since the list passed in is gone by the time
    // the function runs.
    const auto fill = [&](std::vector<int> nos) {
        return [&eng, nos] {
            eng.rul.ClearRulDataEvntArray();
            for (UINT i = 0; i < nos.size(); ++i)
                eng.rul.SetRulDataEvnt(i, nos[i] < 0 ? nullptr : eng.Evnt(DWORD(nos[i])));
        };
    };
    const Case cases[] = {
        {"empty to empty", fill({}), {}},
        {"empty to three", fill({}), {1, 2, 3}},
        {"five to none", fill({1, 2, 3, 4, 5}), {}},
        {"fewer than it held", fill({5, 4, 3, 2, 1, 2, 3}), {3, 1}},
        {"more than it held, past a block of five", fill({2}), {1, 2, 3, 4, 5, 1, 2}},
        {"gaps and a time signature", fill({-1, 0, -1, 4, -1, -1, 5}), {-1, 0, 1, -1, -1, 0, 2}},
        {"entries related to another", [&] {
             fill({1, -1, 3})();
             eng.rul.SetRulDataEvnt(1, &related);
             eng.rul.SetRulDataEvnt(5, &related);
         },
         {4, 5, 1, 2, 3, 4}},
    };
    // The starting array is set up twice. The first time it is cleared and the events are stored
    // one by one, which gives the expected slots. The second time the refill runs straight over
    // the old content, so anything it fails to remove shows up as a difference.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CQuarnWrkEvnt*> events;
        for (int no : c.events)
            events.push_back(no < 0 ? nullptr : eng.Evnt(DWORD(no)));
        c.before();
        eng.rul.ClearRulDataEvntArray();
        for (UINT i = 0; i < events.size(); ++i)
            eng.rul.SetRulDataEvnt(i, events[i]);
        const std::string stored = Slots(eng.rul);
        c.before();
        eng.rul.RefillRulDataEvntArray(events);
        EXPECT_EQ(Slots(eng.rul), stored);
    }
    // Spelled out once.
    fill({1, 2, 3, 4, 5, 1, 2})();
    // The array held seven notes in ten slots. The refill uses three slots, with the null leaving
    // a gap and the time signature an entry without event, and the size falls back to one block of
    // five.
    eng.rul.RefillRulDataEvntArray({eng.Evnt(2), nullptr, eng.Evnt(0)});
    EXPECT_EQ(Slots(eng.rul), "2 - x - - ");
}

// Entries let go of (a slot emptied, thinning, a sort dropping what is no
// note, clearing, refilling) are made over for later stores. Through a long
// mix of them no entry may stand in two slots or be handed out while in
// one, and the array must read as a plain list of its events says.
TEST(QuarnRulGlobalArray, EntriesLetGoOfServeLaterStoresWithoutSharingASlot)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    CQuarnRul& rul = eng.rul;
    // The model: an event number per slot, 0 for an entry without event
    // (the time signature), -1 for an empty slot.
    std::vector<int> model;
    // Places jumped over become empty slots, as they do in the real array. The model grows only as
    // far as the slot stored and not in blocks of five, which is why both texts leave out empty
    // slots at the end.
    const auto stored = [&](size_t i, int no) {
        if (model.size() <= i)
            model.resize(i + 1, -1);
        model[i] = no;
    };
    // Thinning and sorting close the gaps and drop entries without event, so numbers of 0 and -1
    // go whatever the filter says.
    const auto pack = [&](const std::function<bool(int)>& keep) {
        std::vector<int> kept;
        for (int no : model)
            if (no > 0 && keep(no))
                kept.push_back(no);
        model = kept;
    };
    const auto modelText = [&] {
        std::string text;
        size_t end = model.size();
        while (end > 0 && model[end - 1] < 0)
            --end;
        for (size_t i = 0; i < end; ++i)
            text += model[i] < 0 ? "- " : model[i] == 0 ? "x " : std::to_string(model[i]) + " ";
        return text;
    };
    // Dashes are held back until another entry follows, so empty slots at the end do not appear
    // and the block size has no effect. For slots 2, empty, x, empty, empty the text is "2 - x ".
    const auto arrayText = [&] {
        std::string text, pending;
        std::vector<const CQuarnRulDataEvnt*> seen;
        for (UINT i = 0; i < rul.GetRulDataEvntSize(); ++i) {
            const CQuarnRulDataEvnt* d = rul.GetRulDataEvnt(i);
            if (!d) {
                pending += "- ";
                continue;
            }
            // A pointer met before means one entry stands in two slots, and a later store to one
            // would change the other. The check is an EXPECT because an ASSERT may not be used in
            // a function that returns a value.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), d), 0) << "an entry in two slots, the second " << i;
            EXPECT_EQ(d->GetDataNo(), i);
            seen.push_back(d);
            const CQuarnWrkEvnt* e = d->GetEvnt(0);
            text += pending + (e ? std::to_string(e->GetEvntNo()) : "x") + " ";
            pending.clear();
        }
        return text;
    };
    // Keys by event number for the model's sort. The first place belongs to the time signature and
    // is not read, as packing drops that number before the sort.
    const int keys[] = {0, 64, 60, 64, 67, 72};
    // A fixed start gives the same run of steps each time, so a failing step number can be found
    // again. The result is taken from the upper bits because the low bits of such a generator
    // repeat after a short cycle.
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int step = 0; step < 400; ++step) {
        // Three numbers are drawn whatever the operation turns out to be. Four of the ten
        // operations store the drawn note and the default stores another, so the array keeps
        // filling up between the steps that thin or clear it.
        const uint32_t op = next(10);
        const size_t at = next(12);
        const int no = static_cast<int>(next(6));
        std::string what;
        switch (op) {
        case 0: case 1: case 2: case 3:
            rul.SetRulDataEvnt(UINT(at), eng.Evnt(DWORD(no)));
            stored(at, no);
            what = "store " + std::to_string(no) + " at " + std::to_string(at);
            break;
        case 4:
            // The cast picks the overload: a plain nullptr would fit both the event and the entry
            // form. Emptying a slot past the end must not grow the array, so the model changes
            // only where it already has the slot.
            rul.SetRulDataEvnt(UINT(at), static_cast<CQuarnWrkEvnt*>(nullptr));
            if (at < model.size())
                model[at] = -1;
            what = "empty " + std::to_string(at);
            break;
        case 5:
            rul.KeepRulDataEvnts([no](const CQuarnWrkEvnt* e) { return int(e->GetEvntNo()) != no; });
            pack([no](int n) { return n != no; });
            what = "thin out " + std::to_string(no);
            break;
        case 6: {
            rul.SortFwdKeyRulDataEvntArray();
            pack([](int) { return true; });
            // The sort has to be stable here as well, because notes 1 and 3 have the same key and
            // their order can be seen in the text.
            std::stable_sort(model.begin(), model.end(), [&](int a, int b) { return keys[a] < keys[b]; });
            what = "sort";
            break;
        }
        case 7:
            rul.ClearDupRulDataEvntArray();
            {
                // The first of each note is kept and repeats are dropped. Numbers of 0 pass this
                // first loop and are taken out by the second, so no entry without event remains in
                // the model.
                std::vector<int> seenNos;
                std::vector<int> kept;
                for (int n : model)
                    if (n >= 0 && (n == 0 || std::find(seenNos.begin(), seenNos.end(), n) == seenNos.end())) {
                        kept.push_back(n);
                        seenNos.push_back(n);
                    }
                // Entries without event are dropped as well.
                model.clear();
                for (int n : kept)
                    if (n > 0)
                        model.push_back(n);
            }
            what = "drop repeats";
            break;
        case 8:
            if (next(3) == 0) {
                rul.ClearRulDataEvntArray();
                model.clear();
                what = "clear";
            } else {
                // The refill holds an event, a null and note 1, so it leaves a gap in the middle.
                // When the drawn number is 0 the first slot holds an entry without event, not an
                // empty slot.
                rul.RefillRulDataEvntArray({eng.Evnt(DWORD(no)), nullptr, eng.Evnt(1)});
                model = {no, -1, 1};
                what = "refill";
            }
            break;
        default:
            rul.SetRulDataEvnt(UINT(at), eng.Evnt(DWORD(5 - no)));
            stored(at, 5 - no);
            what = "store " + std::to_string(5 - no) + " at " + std::to_string(at);
            break;
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
        // An ASSERT ends the test at the first difference, since later steps build on the same
        // array and would only repeat the failure.
        ASSERT_EQ(arrayText(), modelText());
    }
}

// The filters and sorts rearrange the entries in place; each must leave
// what listing the events, filtering or sorting them and refilling leaves.
TEST(QuarnRulGlobalArray, FiltersAndSortsLeaveWhatARefillLeaves)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    CQuarnRulDataEvnt base(nullptr, 0, eng.Evnt(1));
    const CQuarnRulDataEvnt related(nullptr, 9, &base, 2); // the note after note 1
    // Numbers; -1 for an empty slot, 0 the time signature (an entry
    // without event), 9 an entry related to another.
    const std::vector<std::vector<int>> arrays = {
        {}, {-1, -1}, {0}, {3}, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 2, 3},
        {-1, 0, 3, -1, 9, 1, -1, 5, 2, 0, 4, 9, 3}, {2, 2, 2, 1, 1, 5, 4, 3, 2, 1, 5, 4},
        // Notes already in key order among gaps, an entry without event
        // and a related entry.
        {-1, 2, 0, -1, 4, 5}, {9, -1, 1, 0, 4, -1},
    };
    const auto fill = [&](const std::vector<int>& nos) {
        eng.rul.ClearRulDataEvntArray();
        for (UINT i = 0; i < nos.size(); ++i) {
            if (nos[i] == 9)
                eng.rul.SetRulDataEvnt(i, &related);
            else
                eng.rul.SetRulDataEvnt(i, nos[i] < 0 ? nullptr : eng.Evnt(DWORD(nos[i])));
        }
    };
    // Lists the array's events as they stand at the time. It supplies the expected results, so it
    // has to be called after the fill and before anything rearranges the array.
    const auto listed = [&] {
        std::vector<CQuarnWrkEvnt*> events;
        eng.rul.GetRulDataEvntAll(events);
        return events;
    };
    struct Filter {
        const char* name;
        std::function<bool(const CQuarnWrkEvnt*)> keep;
    };
    const Filter filters[] = {
        {"all", [](const CQuarnWrkEvnt*) { return true; }},
        {"none", [](const CQuarnWrkEvnt*) { return false; }},
        {"keys above 62", [](const CQuarnWrkEvnt* e) { return e->GetPost1() > 62; }},
        {"odd numbers", [](const CQuarnWrkEvnt* e) { return e->GetEvntNo() % 2 == 1; }},
        {"the first three numbers", [](const CQuarnWrkEvnt* e) { return e->GetEvntNo() <= 3; }},
    };
    // Keys of a narrow range and of a wide one, up and down; the note
    // information spans the whole 32 bits.
    const LONG infos[] = {INT32_MIN, 7, INT32_MAX, -1, 7};
    for (DWORD no = 1; no <= 5; ++no)
        eng.Evnt(no)->SetNoteInfo(0, infos[no - 1]);
    struct Sort {
        const char* name;
        std::function<int(CQuarnRul&)> sort;
        std::function<bool(const CQuarnWrkEvnt*, const CQuarnWrkEvnt*)> before;
    };
    const Sort sorts[] = {
        {"key up", &CQuarnRul::SortFwdKeyRulDataEvntArray,
         [](const CQuarnWrkEvnt* a, const CQuarnWrkEvnt* b) { return a->GetPost1() < b->GetPost1(); }},
        {"key down", &CQuarnRul::SortRvsKeyRulDataEvntArray,
         [](const CQuarnWrkEvnt* a, const CQuarnWrkEvnt* b) { return a->GetPost1() > b->GetPost1(); }},
        {"time down", &CQuarnRul::SortRvsTimeRulDataEvntArray,
         [](const CQuarnWrkEvnt* a, const CQuarnWrkEvnt* b) { return a->GetTime() > b->GetTime(); }},
        {"off time up", &CQuarnRul::SortFwdOffRulDataEvntArray,
         [](const CQuarnWrkEvnt* a, const CQuarnWrkEvnt* b) {
             return a->GetTime() + a->GetGateTime() < b->GetTime() + b->GetGateTime();
         }},
        {"note information down", [](CQuarnRul& r) { return r.SortRvsNoteInfoRulDataEvntArray(0); },
         [](const CQuarnWrkEvnt* a, const CQuarnWrkEvnt* b) { return a->GetNoteInfo(0) > b->GetNoteInfo(0); }},
    };
    for (const auto& nos : arrays) {
        std::string trace;
        for (int no : nos)
            trace += std::to_string(no) + " ";
        SCOPED_TRACE("array " + trace);
        for (const Filter& f : filters) {
            SCOPED_TRACE(f.name);
            fill(nos);
            // The expected slots come from listing, filtering and refilling. Then the same array
            // is filled again and filtered in place, and both results must agree down to the empty
            // slots at the end. The answer is the number of entries kept.
            std::vector<CQuarnWrkEvnt*> kept;
            for (CQuarnWrkEvnt* e : listed())
                if (f.keep(e))
                    kept.push_back(e);
            eng.rul.RefillRulDataEvntArray(kept);
            const std::string refilled = Slots(eng.rul);
            fill(nos);
            EXPECT_EQ(eng.rul.KeepRulDataEvnts(f.keep), static_cast<int>(kept.size()));
            EXPECT_EQ(Slots(eng.rul), refilled);
        }
        for (const Sort& s : sorts) {
            SCOPED_TRACE(s.name);
            fill(nos);
            // Notes are picked out first because a sort keeps note-ons alone. The in-place sort
            // must then give the same order as the stable sort over this list.
            std::vector<CQuarnWrkEvnt*> notes;
            for (CQuarnWrkEvnt* e : listed())
                if (e->IsNoteOn())
                    notes.push_back(e);
            std::stable_sort(notes.begin(), notes.end(), s.before);
            eng.rul.RefillRulDataEvntArray(notes);
            // A refill rounds its size up to a block of five, while a sort ends the array at the
            // last note. Each slot takes two characters, so empty slots are cut off the expected
            // text two at a time: "2 4 5 - - " becomes "2 4 5 ".
            std::string packed = Slots(eng.rul);
            // Packing ends the array at its last entry.
            while (packed.size() >= 2 && packed.compare(packed.size() - 2, 2, "- ") == 0)
                packed.resize(packed.size() - 2);
            fill(nos);
            EXPECT_EQ(s.sort(eng.rul), static_cast<int>(notes.size()));
            EXPECT_EQ(Slots(eng.rul), packed);
        }
    }
    // Spelled out once.
    fill({-1, 0, 3, -1, 9, 1, -1, 5, 2});
    // The related entry stands for note 2, so the events are 3, 2, 1, 5, 2. Without note 1 four
    // remain. The repeated 2 stays, as this filter does not look for repeats, and a fifth slot
    // stays empty to fill up the block.
    eng.rul.KeepRulDataEvnts([](const CQuarnWrkEvnt* e) { return e->GetEvntNo() != 1; });
    EXPECT_EQ(Slots(eng.rul), "3 2 5 2 - ");
}

namespace {

// A set that reads a function and calls a subroutine under a condition.
const char* const kSetCallingASub =
    "#init:\n#procNest:1\n#sub:1\n#in1:_val3\n#in2:_evnt1\n#val4:_val3*2+_evnt1.Key\n"
    "#out1:_val4\n#set:1\n#evnt1:_thisEvnt.Pre\n#val2:1\n"
    "#func1:CQuarnSrchLim(_evnt1.Key,0,61,&_val5)\n#sub1:_val2(_val5,_thisEvnt,&_val1)\n"
    "#prob:_val1/1000\n#exp1:CQuarnExpNote(1{_evnt1},_val5)";

} // namespace

// A set's run reads, statement by statement, whether the function keeps
// the events, as the function was asked when the set listed it: every
// function a set or a subroutine lists, compiled or copied, has its answer.
TEST(QuarnRul, EveryListedFunctionKnowsWhetherItKeepsTheEvents)
{
    const std::string text = kSetCallingASub;
    Engine eng;
    eng.LoadWork(Work(kNotes));
    ASSERT_EQ(eng.LoadRule(text), 0);
    // The copy gets its work and its registry from outside, and CopyFrom brings over the rules.
    // Both containers then go through the same checks.
    CQuarnRul copy(&eng.wrk, nullptr);
    copy.SetExpRegistry(&eng.reg);
    ASSERT_EQ(copy.CopyFrom(eng.rul), 0);
    for (const CQuarnRul* rul : {static_cast<const CQuarnRul*>(&eng.rul), static_cast<const CQuarnRul*>(&copy)}) {
        SCOPED_TRACE(rul == &copy ? "copied" : "compiled");
        std::vector<const CQuarnRulSet*> sets;
        for (const auto& set : rul->GetRulSetList())
            sets.push_back(set.get());
        ASSERT_NE(rul->GetBySubNo(1), nullptr);
        // A subroutine can list functions of its own, so it is checked along with the sets. It is
        // not in the list of sets and has to be looked up by its number.
        sets.push_back(rul->GetBySubNo(1));
        size_t keeping = 0, changing = 0;
        for (const CQuarnRulSet* set : sets)
            for (const CQuarnSrchEvnt* f : set->GetSrchEvntList()) {
                SCOPED_TRACE(f->GetClassNameA());
                // Read as the run reads it, ahead of any other question.
                const bool asked = f->KeepsEventsAsked();
                EXPECT_EQ(asked, CQuarnSrchEvnt::KeepsEvents(f->GetClassNameA()));
                ++(asked ? keeping : changing);
            }
        // The text holds one function and one subroutine call. One of the two listed functions
        // keeps the events and the other does not, so a flag with the same value everywhere would
        // fail.
        EXPECT_EQ(keeping, 1u);
        EXPECT_EQ(changing, 1u);
    }
}

TEST(QuarnRul, ACopyRunsAsItsSourceAfterTheSourceIsGone)
{
    const std::string text = kSetCallingASub;
    Engine eng;
    eng.LoadWork(Work(kNotes));
    ASSERT_EQ(eng.LoadRule(text), 0);
    // Both runs start from the same seed, so any random choice falls out alike and the two results
    // can be compared exactly.
    CQuarnUtil::SeedRand(5);
    ASSERT_EQ(eng.driver.Create(), 0);
    // Results are copied out before the second run, since that run works on the same events and
    // writes its probabilities to them.
    std::vector<double> probs;
    for (DWORD n = 1; n <= 5; ++n)
        probs.push_back(eng.Evnt(n)->GetProb(1));
    std::vector<std::string> texts;
    for (const auto& c : eng.exp.created)
        texts.push_back(c.text);

    CQuarnRul copy(&eng.wrk, nullptr);
    copy.SetExpRegistry(&eng.reg);
    {
        // The source lives only inside this block and is destroyed before the copy runs. Any
        // pointer from the copy back into the source would then point at freed memory.
        auto source = std::make_unique<CQuarnRul>(&eng.wrk, nullptr);
        source->SetExpRegistry(&eng.reg);
        CQuarnLoadMgr loader(&eng.wrk, source.get());
        ASSERT_EQ(loader.LoadRul(Lines(text)), 0);
        ASSERT_EQ(copy.CopyFrom(*source), 0);
    }
    // A target of its own keeps what the copy creates apart from the first run's results, so the
    // two lists can be compared in number and text.
    FakeExpTarget exp;
    CQuarnCreExpMgr driver(&eng.wrk, &exp, &copy);
    CQuarnUtil::SeedRand(5);
    ASSERT_EQ(driver.Create(), 0);
    for (DWORD n = 1; n <= 5; ++n)
        EXPECT_EQ(eng.Evnt(n)->GetProb(1), probs[n - 1]);
    ASSERT_EQ(exp.created.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(exp.created[i].text, texts[i]);
    EXPECT_EQ(copy.GetProcNest(), 1);
}

namespace {

// The statistics of the array's note-ons worked out afresh.
std::string FreshStats(const CQuarnRul& rul)
{
    // Lists the events and counts the note-ons with no use of the kept figures, which makes it an
    // independent check on them.
    std::vector<CQuarnWrkEvnt*> all;
    rul.GetRulDataEvntAll(all);
    // These starting values are also the result for an array without notes: count 0, keys 127..0,
    // gates 2147483647..0. The kept statistics must begin from the same values, or the empty array
    // would already differ.
    long long n = 0, maxK = 0, minK = 127, maxG = 0, minG = 2147483647, maxV = 0, minV = 127;
    // The sums are 32 bits wide without sign and wrap round at 2^32.
    uint32_t sumK = 0, sumG = 0, sumV = 0;
    for (const CQuarnWrkEvnt* e : all) {
        if (!e->IsNoteOn())
            continue;
        ++n;
        maxK = std::max<long long>(maxK, e->GetPost1());
        minK = std::min<long long>(minK, e->GetPost1());
        sumK += e->GetPost1();
        maxG = std::max<long long>(maxG, e->GetGateTime());
        minG = std::min<long long>(minG, e->GetGateTime());
        sumG += static_cast<uint32_t>(e->GetGateTime());
        maxV = std::max<long long>(maxV, e->GetPost2());
        minV = std::min<long long>(minV, e->GetPost2());
        sumV += e->GetPost2();
    }
    return std::to_string(n) + " keys " + std::to_string(minK) + ".." + std::to_string(maxK) + " +" +
           std::to_string(sumK) + " gates " + std::to_string(minG) + ".." + std::to_string(maxG) + " +" +
           std::to_string(sumG) + " velocities " + std::to_string(minV) + ".." + std::to_string(maxV) + " +" +
           std::to_string(sumV);
}

std::string KeptStats(const CQuarnRul& rul)
{
    // The wording has to match FreshStats letter for letter, because the two are compared as text.
    const CQuarnRul::EvntStats& s = rul.GetRulDataEvntStats();
    return std::to_string(s.count) + " keys " + std::to_string(s.minKey) + ".." + std::to_string(s.maxKey) + " +" +
           std::to_string(s.sumKey) + " gates " + std::to_string(s.minGate) + ".." + std::to_string(s.maxGate) +
           " +" + std::to_string(s.sumGate) + " velocities " + std::to_string(s.minVelo) + ".." +
           std::to_string(s.maxVelo) + " +" + std::to_string(s.sumVelo);
}

} // namespace

// The statistics the range evaluations read are kept while only stores
// behind the last note change the array; every other change to the array
// or to its notes is followed.
TEST(QuarnRulGlobalArray, KeptStatisticsFollowEveryChange)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    CQuarnRulDataEvnt base(nullptr, 0, eng.Evnt(1));
    // The entry's event depends on base, so moving base to another note changes the statistics
    // without any store to the array. One of the steps does just that.
    const CQuarnRulDataEvnt related(nullptr, 9, &base, 2); // the note after base's
    CQuarnRul& rul = eng.rul;
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The steps build on one another, so their order matters. After "two notes" the array holds
    // keys 64 and 60, giving 60..64 with sum 124 and gates 240..240 with sum 480. Some steps store
    // behind the last note, others replace or remove earlier entries, and some leave the array
    // alone and change a note it refers to.
    const Step steps[] = {
        {"empty", [] {}},
        {"two notes", [&] { rul.SetRulDataEvnt(0, eng.Evnt(1)); rul.SetRulDataEvnt(1, eng.Evnt(2)); }},
        {"one more behind them", [&] { rul.SetRulDataEvnt(2, eng.Evnt(4)); }},
        {"one past a gap", [&] { rul.SetRulDataEvnt(7, eng.Evnt(5)); }},
        {"the last replaced", [&] { rul.SetRulDataEvnt(7, eng.Evnt(2)); }},
        {"and back", [&] { rul.SetRulDataEvnt(7, eng.Evnt(5)); }},
        {"the first replaced", [&] { rul.SetRulDataEvnt(0, eng.Evnt(3)); }},
        {"a note taken out", [&] { rul.SetRulDataEvnt(1, static_cast<CQuarnWrkEvnt*>(nullptr)); }},
        {"a key changed", [&] { eng.Evnt(4)->SetPost1(30); }},
        {"a velocity changed", [&] { eng.Evnt(5)->SetPost2(3); }},
        {"a gate time changed", [&] { eng.Evnt(3)->SetGateTime(5000); }},
        {"a note made a rest", [&] { eng.Evnt(4)->SetStatus(0x80); }},
        {"behind again", [&] { rul.SetRulDataEvnt(8, eng.Evnt(2)); }},
        {"sorted", [&] { rul.SortRvsKeyRulDataEvntArray(); }},
        {"thinned", [&] { rul.KeepRulDataEvnts([](const CQuarnWrkEvnt* e) { return e->GetPost1() > 62; }); }},
        {"an entry related to another", [&] { rul.SetRulDataEvnt(rul.GetTailElmNoRulDataEvnt() + 1, &related); }},
        {"the other entry's note moved on", [&] { base.SetEvnt(eng.Evnt(2), 1); }},
        {"cleared and refilled", [&] { rul.RefillRulDataEvntArray({eng.Evnt(1), eng.Evnt(5)}); }},
        {"a range put in as a list", [&] {
             rul.ClearRulDataEvntArray();
             ASSERT_TRUE(rul.PutWrkNotes(eng.wrk, 1, 5));
         }},
        {"the list thinned", [&] { rul.KeepRulDataEvnts([](const CQuarnWrkEvnt* e) { return e->GetPost1() < 70; }); }},
        {"an entry stored behind the list", [&] { rul.SetRulDataEvnt(rul.GetTailElmNoRulDataEvnt() + 1, eng.Evnt(1)); }},
        {"cleared", [&] { rul.ClearRulDataEvntArray(); }},
    };
    // The statistics are read after every step, so figures are already held when the next change
    // comes. A change that failed to mark them as out of date would then show at once.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(KeptStats(rul), FreshStats(rul));
    }
}

// Appending a list stores its events behind the last entry with an event,
// as storing them there one after the other does: over entries without
// event and empty slots past the tail, over a range put in as a list, with
// nulls passed over and events that are no note-on leaving entries without
// event, growing the slots in blocks of five, and stopping at the bound.
TEST(QuarnRulGlobalArray, AnAppendLeavesWhatStoringOneByOneBehindTheTailLeaves)
{
    Engine eng;
    eng.LoadWork(Work(kNotes));
    CQuarnRul& rul = eng.rul;
    CQuarnRulDataEvnt base(nullptr, 0, eng.Evnt(1));
    const CQuarnRulDataEvnt related(nullptr, 9, &base, 2); // the note after note 1
    // Numbers; -1 for an empty slot, 0 the time signature (an entry
    // without event), 9 an entry related to another.
    const auto fill = [&](const std::vector<int>& nos) {
        // The functions capture the container, the engine and the related entry by reference, so
        // these must outlive the cases. The list of numbers is captured by value.
        return [&rul, &eng, &related, nos] {
            rul.ClearRulDataEvntArray();
            for (UINT i = 0; i < nos.size(); ++i) {
                if (nos[i] == 9)
                    rul.SetRulDataEvnt(i, &related);
                else
                    rul.SetRulDataEvnt(i, nos[i] < 0 ? nullptr : eng.Evnt(DWORD(nos[i])));
            }
        };
    };
    struct Case {
        const char* name;
        std::function<void()> before;
        std::vector<int> events; // numbers; -1 for none, 0 the time signature
    };
    // The starting arrays differ in what lies behind the last entry with an event. With 1, 0,
    // empty, 0 the tail is slot 0, and the append writes over what follows. With 1, 2, 3 and seven
    // more the array fills exactly ten slots. The case at the bound states no expected count: that
    // comes from storing one by one.
    const Case cases[] = {
        {"nothing to an empty array", fill({}), {}},
        {"only nulls", fill({1, 2}), {-1, -1}},
        {"three to an empty array", fill({}), {1, 2, 3}},
        {"up to the end of a block", fill({1, 2}), {3, 4, 5}},
        {"past a block of five", fill({1, 2, 3}), {4, 5, 1, 2, 3, 4, 5}},
        {"over entries without event and gaps", fill({1, 0, -1, 0, -1, -1, 0}), {2, 3, 4, 5, 1, 2}},
        {"behind a related entry", fill({2, 9, -1, 0}), {3, 4}},
        {"nulls and a time signature among them", fill({5, -1}), {-1, 1, 0, -1, 2, 0}},
        {"only a time signature", fill({4}), {0}},
        {"behind a range put in as a list",
         [&] {
             rul.ClearRulDataEvntArray();
             ASSERT_TRUE(rul.PutWrkNotes(eng.wrk, 2, 4));
         },
         {5, 1}},
        {"to a range put in as a list and thinned to nothing",
         [&] {
             rul.ClearRulDataEvntArray();
             ASSERT_TRUE(rul.PutWrkNotes(eng.wrk, 1, 5));
             rul.KeepRulDataEvnts([](const CQuarnWrkEvnt*) { return false; });
         },
         {3, 2}},
        {"at the bound",
         [&] {
             rul.ClearRulDataEvntArray();
             rul.SetRulDataEvnt(kQuarnMaxSlotNo - 1, eng.Evnt(1));
         },
         {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CQuarnWrkEvnt*> events;
        // The vector and the list hold the same events in the same order, nulls included, as both
        // forms of the append must treat them alike.
        CQuarnWrkEvntList list;
        for (int no : c.events) {
            events.push_back(no < 0 ? nullptr : eng.Evnt(DWORD(no)));
            list.AddTail(events.back());
        }
        // One by one, as the append's callers stored them before.
        c.before();
        (void)KeptStats(rul);
        // Storing begins right behind the last entry with an event, and at slot 0 when there is
        // none, as the tail is then -1. Only stored events move the slot on: a null leaves no gap,
        // while a time signature takes up a slot. The first refused store ends the loop.
        const LONG first = rul.GetTailElmNoRulDataEvnt() + 1;
        int stored = 0;
        bool ok = true;
        for (CQuarnWrkEvnt* e : events) {
            if (!e)
                continue;
            if (!rul.SetRulDataEvnt(UINT(first + stored), e)) {
                ok = false;
                break;
            }
            ++stored;
        }
        const UINT size = rul.GetRulDataEvntSize();
        // An array of a hundred slots or more is not written out slot by slot. Its size, tail,
        // count and statistics are still compared.
        const std::string slots = size < 100 ? Slots(rul) : "";
        const int tail = rul.GetTailElmNoRulDataEvnt();
        const std::string stats = FreshStats(rul);
        // Both forms start from the same array again, and the statistics are read before the
        // append so that it has held figures to bring up to date.
        for (int form = 0; form < 2; ++form) {
            SCOPED_TRACE(form == 0 ? "a vector" : "a list");
            c.before();
            (void)KeptStats(rul);
            // Starting from -1 shows whether the append sets the count itself, even when nothing
            // was stored and the answer is 0.
            int count = -1;
            EXPECT_EQ(form == 0 ? rul.AppendRulDataEvnts(events, count) : rul.AppendRulDataEvnts(list, count), ok);
            EXPECT_EQ(count, stored);
            EXPECT_EQ(rul.GetTailElmNoRulDataEvnt(), tail);
            EXPECT_EQ(KeptStats(rul), stats);
            EXPECT_EQ(rul.GetRulDataEvntSize(), size);
            if (size < 100)
                EXPECT_EQ(Slots(rul), slots);
        }
    }
    // Spelled out once.
    fill({1, 0, -1, 0})();
    int count = 0;
    EXPECT_TRUE(rul.AppendRulDataEvnts(std::vector<CQuarnWrkEvnt*>{eng.Evnt(2), nullptr, eng.Evnt(0), eng.Evnt(3)}, count));
    // The tail is slot 0, so 2, the time signature and 3 go to slots 1 to 3, over the two entries
    // without event and the gap between them. The null is passed over and not counted. The time
    // signature counts as stored but shows as x, and the fifth slot only fills the block.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Slots(rul), "1 2 x 3 - ");
}
