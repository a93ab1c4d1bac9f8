/*
 * Empties, thins out or filters the event array held by the rul that Rul() returns. The functions
 * read their operands into one result; those that report a count then pass it to PutRulCount with
 * a step to run on the rul, whose return value is that count. Some steps call a routine of the rul
 * directly, and the filters by probability, type and note info go through RmvKeep with a predicate
 * that says which events stay. Chord thinning instead cuts a copy of the list and has Repack store
 * it.
 */
#include "engine/search/SrchGlobalArrayClear.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnSrchUtil.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace {

using Evnts = std::vector<CQuarnWrkEvnt*>;

// An event without fingering info reads as 0. The two string filters test for that info first, so
// this 0 never decides a match there.
BYTE StringOf(const CQuarnWrkEvnt* e) { return e->GetFngrInfo() ? e->GetFngrInfo()->GetGen() : 0; }

} // namespace

// --- Clearing ---

int CQuarnSrchClrAllArrayEvnt::Search()
{
    // Without a rul there is nothing to clear and the call still returns 0, while the next two
    // functions return 1 in that case.
    if (CQuarnRul* rul = Rul())
        rul->ClearRulDataEvntArray();
    return 0;
}

int CQuarnSrchClrAllArrayEvntType::Search()
{
    int result = 0;
    const double on = InNum(1, result);
    CQuarnRul* rul = Rul();
    if (result || !rul)
        return 1;
    // A 0.0 leaves the array alone and still succeeds; any other value, negative ones included,
    // clears it.
    if (on != 0.0)
        rul->ClearRulDataEvntArray();
    return 0;
}

int CQuarnSrchClrArrayEvnt::Search()
{
    int result = 0;
    const LONG pos = InIntIn(1, 0, kNoLimit, false, result);
    CQuarnRul* rul = Rul();
    if (result || !rul)
        return 1;
    // The entry is emptied in place, so the entries after it keep their numbers. A position the
    // rul refuses gives 1.
    return rul->SetRulDataEvnt(static_cast<UINT>(pos), static_cast<CQuarnWrkEvnt*>(nullptr)) ? 0 : 1;
}

int CQuarnSrchClrNumArrayEvnt::Search()
{
    int result = 0;
    const LONG mode = InIntIn(1, 0, 1, false, result);
    const LONG n = InIntIn(2, 0, kNoLimit, false, result);
    return PutRulCount(result, [mode, n](CQuarnRul& rul) {
        // Entries without an event count as occupied; nothing moves.
        LONG occupied = 0, kept = 0;
        // Read once before anything is cleared, so emptying entries cannot move the end of the
        // loop.
        const int tail = rul.GetTailElmNoRulDataEvnt();
        for (int i = 0; i <= tail; ++i) {
            if (!rul.GetRulDataEvnt(static_cast<UINT>(i)))
                continue;
            // Mode 0 keeps the first n occupied entries, mode 1 drops them. For A, a gap, B, C and
            // n = 2, mode 0 empties C and returns 2; mode 1 empties A and B and returns 1.
            const bool keep = mode == 0 ? occupied < n : occupied >= n;
            ++occupied;
            if (keep)
                ++kept;
            else
                rul.SetRulDataEvnt(static_cast<UINT>(i), static_cast<CQuarnWrkEvnt*>(nullptr));
        }
        return static_cast<int>(kept);
    });
}

int CQuarnSrchClrDupArrayEvnt::Search()
{
    return PutRulCount(0, [](CQuarnRul& rul) { return rul.ClearDupRulDataEvntArray(); });
}

int CQuarnSrchClrExvArrayEvnt::Search()
{
    int result = 0;
    // This list lives in the current frame and the step holds it by reference, so the step must
    // not be kept beyond this call.
    const Evnts drop = EvntsOf(InAry(1, result));
    return PutRulCount(result, [&drop](CQuarnRul& rul) { return rul.ClearExvRulDataEvntArray(&drop); });
}

// --- Removing by time and track ---

int CQuarnSrchRmvArrayEvntTimeCmp::Search()
{
    int result = 0;
    const LONG range = InIntIn(1, 0, kNoLimit, true, result);
    return PutRulCount(result,
                       [range](CQuarnRul& rul) { return rul.RmvTimeCmpRulDataEvntArray(static_cast<UINT>(range)); });
}

int CQuarnSrchRmvArrayEvntAttri::Search()
{
    int result = 0;
    const LONG mode = InIntIn(1, 0, 4, true, result);
    const LONG attr = InIntIn(2, 0, kNoLimit, true, result);
    return PutRulCount(result, [mode, attr](CQuarnRul& rul) { return rul.RmvAttriRulDataEvntArray(mode, attr); });
}

// --- Removing through a filter ---

int CQuarnSrchRmvArrayEvntChord::RmvKeep(int result, const std::function<bool(const CQuarnWrkEvnt*)>& keep,
                                         int cutOrder, int boundType, LONGLONG bound) const
{
    // A cutOrder or boundType of -1 tells the rul that the filter has no such order or range;
    // bound matters only along with a boundType. They describe the same cut as keep, so a change
    // to one has to be matched in the others.
    return PutRulCount(result, [&keep, cutOrder, boundType, bound](CQuarnRul& rul) {
        return rul.KeepRulDataEvnts(keep, cutOrder, boundType, bound);
    });
}

// Works on its own copy and returns it. Mode 0, tolerance 10, keys 64, 67, 60 at ticks 0, 5, 8 and
// 62 at 480: the first three form a chord, 67 stays, and the result is 67, 62.
Evnts CQuarnSrchRmvArrayEvntChord::RmvChord(Evnts list, LONG mode, LONG tolerance)
{
    size_t pos = 0;
    while (pos < list.size()) {
        // The chord follows list order from its base: members join while
        // they start within the tolerance after the base.
        if (!list[pos]->IsNoteOn()) {
            // An entry that is no note-on starts no chord and stays where it is.
            ++pos;
            continue;
        }
        const LONGLONG t0 = list[pos]->GetTime();
        size_t end = pos + 1;
        // The first entry outside the window ends the chord, even if a later one would fit again.
        // A start before the base ends it too, so the result depends on the order of the list.
        while (end < list.size() && list[end]->GetTime() >= t0 && list[end]->GetTime() <= t0 + tolerance)
            ++end;
        if (end - pos < 2) {
            ++pos;
            continue;
        }
        // Starting from the opposite ends of the key range lets the first note set both values.
        BYTE low = 127, high = 0;
        for (size_t i = pos; i < end; ++i) {
            low = std::min(low, list[i]->GetPost1());
            high = std::max(high, list[i]->GetPost1());
        }
        // Modes 0 and 2 work on the top key, 1 and 3 on the bottom key.
        const BYTE side = mode == 0 || mode == 2 ? high : low;
        size_t sideCount = 0, firstOfSide = end;
        for (size_t i = pos; i < end; ++i)
            if (list[i]->GetPost1() == side) {
                ++sideCount;
                firstOfSide = std::min(firstOfSide, i);
            }
        // Modes 0 and 1 keep only the first top (bottom) note; 2 and 3 drop
        // the top (bottom) notes, but one stays of an all-equal chord.
        const bool allOnSide = sideCount == end - pos;
        // For keys 60, 64, 67, 67, mode 0 keeps only the first 67, and mode 2 drops both and
        // leaves 60, 64. For 60, 60, mode 2 keeps the first.
        auto dropped = [&](size_t i) {
            return mode <= 1 ? i != firstOfSide : list[i]->GetPost1() == side && !(allOnSide && i == firstOfSide);
        };
        // Finds the first note to go; those before it are already in place and need no move.
        size_t first = pos;
        while (first < end && !dropped(first))
            ++first;
        if (first == end) {
            ++pos;
            continue;
        }
        // After a dropped base the window is measured anew from the next note. With tolerance 10,
        // mode 0 and keys 60, 67, 64 at ticks 0, 8, 15, the 60 goes first, then 67 at tick 8
        // reaches 15 and 64 goes as well. Each round moves pos on or shortens the list, so the
        // loop ends.
        const bool baseDropped = first == pos;
        // The chord's notes that stay close up in place; the notes after it
        // follow them.
        size_t kept = first;
        for (size_t i = first + 1; i < end; ++i)
            if (!dropped(i))
                list[kept++] = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(end));
        // A dropped base hands its place to the member after it.
        pos = baseDropped ? pos : pos + 1;
    }
    return list;
}

int CQuarnSrchRmvArrayEvntChord::Search()
{
    int result = 0;
    const LONG mode = InIntIn(1, 0, 3, true, result);
    const LONG tolerance = InIntIn(2, 0, kNoLimit, true, result);
    return PutRulCount(result, [mode, tolerance](CQuarnRul& rul) {
        // The rul's array stays untouched until Repack gets the finished list. Fewer than two
        // entries cannot form a chord, so nothing is written back then.
        Evnts list = ArrayEvnts(&rul);
        return list.size() < 2 ? 0 : Repack(&rul, RmvChord(std::move(list), mode, tolerance));
    });
}

int CQuarnSrchRmvArrayEvntProb::Search()
{
    int result = 0;
    const LONG mode = InIntIn(1, 0, 3, true, result);
    const LONG setNo = InIntIn(2, 0, kNoLimit, true, result);
    // Mode 0 keeps events with a probability above 0, mode 1 those at exactly 0.
    return RmvKeep(result, [mode, setNo](const CQuarnWrkEvnt* e) {
        const double p = e->GetProb(static_cast<UINT>(setNo));
        return (mode == 0 && p > 0.0) || (mode == 1 && p == 0.0);
    });
}

int CQuarnSrchRmvArrayEvntType::Search()
{
    int result = 0;
    const LONG type = InIntIn(1, 0, 13, true, result);
    const LONG value = InInt(2, result);
    // Three readings of one operand: -1 gives v = 0, low = 0 and anyLow = 255, while 300 gives v =
    // 300 and a low byte of 44. Negative time, length, velocity and key bounds thus act as 0, but
    // the last four types see the raw low byte.
    const LONGLONG v = std::max<LONG>(value, 0);
    const BYTE low = static_cast<BYTE>(v);
    const BYTE anyLow = static_cast<BYTE>(value);
    // The sort type whose order puts every note a bound drops before the
    // ones it keeps (time, gate time, off time and key bounds).
    static constexpr int kCutOrder[14] = {2, 3, 6, 7, 8, 9, -1, -1, 0, 1, -1, -1, -1, -1};
    // A failed type may lie outside the table, so it is looked up only when the operands are good.
    // Type 4, a lower bound on the off time, gives 8; the velocity types give -1. A new type needs
    // the operand range, this table and the switch extended together.
    const int cutOrder = result ? -1 : kCutOrder[type];
    // Time and off-time bounds may be held as a window over a range.
    const int boundType = result == 0 && (type <= 1 || type == 4 || type == 5) ? int(type) : -1;
    // The filter's numbers packed into the room a std::function holds in
    // place: captured one by one they took more, and the filter went to the
    // heap at every call, some 5,700 times a song.
    struct Bound {
        LONGLONG v;
        LONG type;
        BYTE low;
        BYTE anyLow;
    };
    const Bound b{v, type, low, anyLow};
    const auto keep = [b](const CQuarnWrkEvnt* e) {
        // Entries that are no note-ons go whatever the type is.
        if (!e->IsNoteOn())
            return false;
        const LONGLONG t = e->GetTime(), g = e->GetGateTime();
        switch (b.type) {
        // The bounds are inclusive: a value of 480 keeps a note starting at 480 and drops one at
        // 479.
        case 0: return t >= b.v;
        case 1: return t <= b.v;
        case 2: return g >= b.v;
        case 3: return g <= b.v;
        case 4: return t + g >= b.v;
        case 5: return t + g <= b.v;
        case 6: return e->GetPost2() >= b.low;
        case 7: return e->GetPost2() <= b.low;
        case 8: return e->GetPost1() >= b.low;
        case 9: return e->GetPost1() <= b.low;
        // Types 10 and 11 look only at the operand: a non-zero low byte keeps every note-on under
        // 10 and none under 11.
        case 10: return b.anyLow != 0;
        case 11: return b.anyLow == 0;
        // Notes without fingering stay under both string filters.
        case 12: return !e->GetFngrInfo() || StringOf(e) != b.anyLow;
        // Reached by type 13 alone, as the operand check admits 0 to 13.
        default: return !e->GetFngrInfo() || StringOf(e) == b.anyLow;
        }
    };
    // With 8-byte pointers the limit is 16 bytes, which Bound fills with its padding; one more
    // four-byte field would stop the build here.
    static_assert(sizeof(keep) <= 2 * sizeof(void*) && std::is_trivially_copyable_v<decltype(keep)>,
                  "a std::function keeps the filter in place");
    return RmvKeep(result, keep, cutOrder, boundType, v);
}

int CQuarnSrchRmvArrayEvntNoteInfoType::Search()
{
    int result = 0;
    const LONG reg = InIntIn(1, 0, 9, true, result);
    const LONG type = InInt(2, result);
    const LONG value = InInt(3, result);
    // An unknown type keeps every note and still fails.
    const bool unknown = result == 0 && (type < 0 || type > 3);
    // The filter runs for an unknown type too, so the count is still handed on and entries that
    // are no note-ons still go; only the return value tells of the failure.
    const int r = RmvKeep(result, [=](const CQuarnWrkEvnt* e) {
        if (!e->IsNoteOn())
            return false;
        const LONG info = e->GetNoteInfo(reg);
        switch (type) {
        // With info 5 and value 5, types 0, 1 and 3 keep the note and type 2 drops it.
        case 0: return info >= value;
        case 1: return info <= value;
        case 2: return info != value;
        case 3: return info == value;
        default: return true;
        }
    });
    return unknown ? 1 : r;
}

int CQuarnSrchRmvArrayEvntNoteInfoBitType::Search()
{
    int result = 0;
    const LONG reg = InIntIn(1, 0, 9, true, result);
    // Only the low five bits of the bit number count.
    const uint32_t mask = 1u << (static_cast<uint32_t>(InInt(2, result)) & 31u);
    const LONG type = InInt(3, result);
    // Unlike the comparison above, an unknown type here leaves the array alone, puts out a count
    // of 0 and is no failure in itself.
    if (result == 0 && type != 0 && type != 1) {
        Put(OutNum(1, result), 0.0);
        return result;
    }
    return RmvKeep(result, [=](const CQuarnWrkEvnt* e) {
        // Type 0 keeps notes with the bit set, type 1 those with it clear. Info 5 and bit number 2
        // give mask 4, which is set; bit number 34 picks the same mask.
        const bool set = (static_cast<uint32_t>(e->GetNoteInfo(reg)) & mask) != 0;
        return e->IsNoteOn() && set == (type == 0);
    });
}

void RegisterSrchGlobalArrayClear()
{
    // The number counts inputs plus the count output where there is one: 3 for the type filter
    // with its two inputs, 1 for clearing one entry, which reports no count. Name and class are
    // written separately, so a rename has to touch both.
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchClrAllArrayEvnt", &MakeSrch<CQuarnSrchClrAllArrayEvnt, 0>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchClrAllArrayEvntType", &MakeSrch<CQuarnSrchClrAllArrayEvntType, 1>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchClrArrayEvnt", &MakeSrch<CQuarnSrchClrArrayEvnt, 1>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchClrNumArrayEvnt", &MakeSrch<CQuarnSrchClrNumArrayEvnt, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchClrDupArrayEvnt", &MakeSrch<CQuarnSrchClrDupArrayEvnt, 1>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchClrExvArrayEvnt", &MakeSrch<CQuarnSrchClrExvArrayEvnt, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchRmvArrayEvntTimeCmp", &MakeSrch<CQuarnSrchRmvArrayEvntTimeCmp, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchRmvArrayEvntAttri", &MakeSrch<CQuarnSrchRmvArrayEvntAttri, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchRmvArrayEvntChord", &MakeSrch<CQuarnSrchRmvArrayEvntChord, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchRmvArrayEvntProb", &MakeSrch<CQuarnSrchRmvArrayEvntProb, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchRmvArrayEvntType", &MakeSrch<CQuarnSrchRmvArrayEvntType, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchRmvArrayEvntNoteInfoType",
                                  &MakeSrch<CQuarnSrchRmvArrayEvntNoteInfoType, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchRmvArrayEvntNoteInfoBitType",
                                  &MakeSrch<CQuarnSrchRmvArrayEvntNoteInfoBitType, 4>);
}
