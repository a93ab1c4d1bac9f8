/*
 * Has the rule sort its global event array, and answers questions about the events held there. The
 * sorts read their operands and go through PutRulCount, which resolves the output and runs the
 * sort only when no read failed. The evaluations gather read failures in one result, write 0 when
 * they cannot run, and otherwise work from the rule's statistics, its step tests or a list of its
 * events. For arpeggios, EvaArpg proposes a group size and EvaInterval confirms it.
 */
#include "engine/search/SrchGlobalArraySort.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnSrchUtil.h"

#include <algorithm>
#include <cstdint>

namespace {

using Evnts = std::vector<CQuarnWrkEvnt*>;

} // namespace

// --- Sorting ---

int CQuarnSrchSortArrayEvntFwdKey::Search() { return PutRulCount(0, [](CQuarnRul& r) { return r.SortRulDataEvntArray(0); }); }
int CQuarnSrchSortArrayEvntRvsKey::Search() { return PutRulCount(0, [](CQuarnRul& r) { return r.SortRulDataEvntArray(1); }); }
int CQuarnSrchSortArrayEvntFwdTime::Search() { return PutRulCount(0, [](CQuarnRul& r) { return r.SortRulDataEvntArray(2); }); }
int CQuarnSrchSortArrayEvntRvsTime::Search() { return PutRulCount(0, [](CQuarnRul& r) { return r.SortRulDataEvntArray(3); }); }

int CQuarnSrchSortArrayEvntType::Search()
{
    int result = 0;
    // The fixed sorts above pass 0 to 3 to the same rule method, so an input of 2 here sorts
    // exactly as CQuarnSrchSortArrayEvntFwdTime does. A value outside 0 to 11 names the operand,
    // and PutRulCount then writes 0 without sorting.
    const LONG type = InIntIn(1, 0, 11, true, result);
    return PutRulCount(result, [type](CQuarnRul& r) { return r.SortRulDataEvntArray(type); });
}

int CQuarnSrchSortArrayEvntNoteInfoType::Search()
{
    int result = 0;
    // Neither operand is named in the error text when it is merely out of range; the call still
    // fails. Truncation comes first, so 0.9 counts as 0 and sorts rising.
    const LONG falling = InIntIn(1, 0, 1, false, result);
    const LONG reg = InIntIn(2, 0, 9, false, result);
    return PutRulCount(result, [falling, reg](CQuarnRul& r) {
        return falling ? r.SortRvsNoteInfoRulDataEvntArray(reg) : r.SortFwdNoteInfoRulDataEvntArray(reg);
    });
}

// --- Range and step evaluations ---

int CQuarnSrchEvaArrayEvntRng::Search()
{
    int result = 0;
    const LONG mode = InInt(1, result);
    // Resolved even after a bad input, so that a bad output is recorded too and a good one still
    // receives its 0.
    CQuarnRulDataVal* out = OutNum(1, result);
    const CQuarnRul* rul = Rul();
    // The reference needs an object that outlives this statement when there are no statistics to
    // read. Its count has to be 0 so that the test below takes the failure exit.
    static const CQuarnRul::EvntStats kNone;
    const CQuarnRul::EvntStats& s = result || !rul ? kNone : rul->GetRulDataEvntStats();
    // Must come before any call of mean, which divides by the count. A mode out of range fails
    // here without naming the operand.
    if (s.count == 0 || mode < 0 || mode > 8) {
        Put(out, 0.0);
        return 1;
    }
    // Means round halves up; gate times are summed on their low 32 bits.
    const auto mean = [&s](uint32_t sum) { return static_cast<double>(static_cast<LONGLONG>(sum / double(s.count) + 0.5)); };
    double v = 0.0;
    switch (mode) {
    case 0: v = double(s.maxKey); break;
    case 1: v = double(s.minKey); break;
    // Adding 0.5 and dropping the fraction does the rounding: keys 60 and 61 sum to 121, 121 / 2 +
    // 0.5 is 61.0, and the answer is 61.
    case 2: v = mean(s.sumKey); break;
    case 3: v = double(s.maxGate); break;
    case 4: v = double(s.minGate); break;
    case 5: v = mean(s.sumGate); break;
    case 6: v = double(s.maxVelo); break;
    case 7: v = double(s.minVelo); break;
    // Only mode 8 arrives here, because the range was checked above.
    default: v = mean(s.sumVelo); break;
    }
    Put(out, v);
    return 0;
}

int CQuarnSrchEvaArrayEvntType::Search()
{
    int result = 0;
    const LONG type = InInt(1, result);
    const LONG value = InIntIn(2, 0, kNoLimit, true, result);
    CQuarnRulDataVal* out = OutNum(1, result);
    const CQuarnRul* rul = Rul();
    // The type is checked together with the read failures, so an unknown type returns 1 and writes
    // 0, the same number as a "no" answer; only the return value tells them apart.
    if (result || !rul || type < 0 || type > 2) {
        Put(out, 0.0);
        return 1;
    }
    int yes = 0;
    switch (type) {
    case 0: yes = rul->GapTimeRulDataEvntArray(static_cast<UINT>(value)); break;
    case 1: yes = rul->IntervalTimeRulDataEvntArray(static_cast<UINT>(value)); break;
    default: yes = rul->IntervalKeyRulDataEvntArray(static_cast<BYTE>(value)); break;
    }
    Put(out, yes ? 1.0 : 0.0);
    return 0;
}

// --- Arpeggio figures ---

namespace {

// The direction from one event to the next by GetPost1. Equal values are kFlat, which EvaInterval
// counts as neither up nor down.
enum Step { kFlat = 0, kUp = 1, kDown = 2 };

Step StepOf(const CQuarnWrkEvnt* from, const CQuarnWrkEvnt* to)
{
    return to->GetPost1() > from->GetPost1() ? kUp : to->GetPost1() < from->GetPost1() ? kDown : kFlat;
}

// One group of a cut: its span from first to last onset (on the low 32
// bits, negative taken as 0) and the direction of each step.
struct Renpu {
    // The signed span picks the reference group in EvaArpg, while the clamped one is compared with
    // the tolerance. It is 64 bits wide so that adding a tolerance of up to kNoLimit cannot
    // overflow.
    LONG rawSpan = 0;
    LONGLONG span = 0;
    std::vector<Step> steps;
};

// The caller must keep first + k within the list and k at 1 or more. A group of k events yields k
// - 1 steps; the step into the next group is not among them.
Renpu RenpuOf(const Evnts& list, size_t first, size_t k)
{
    Renpu g;
    const auto t0 = static_cast<uint32_t>(list[first]->GetTime());
    const auto t1 = static_cast<uint32_t>(list[first + k - 1]->GetTime());
    // Unsigned subtraction wraps without overflow and the cast restores the sign: onsets 100 and
    // then 40 give -60, which becomes a span of 0.
    g.rawSpan = static_cast<LONG>(t1 - t0);
    g.span = std::max<LONG>(g.rawSpan, 0);
    for (size_t i = first + 1; i < first + k; ++i)
        g.steps.push_back(StepOf(list[i - 1], list[i]));
    return g;
}

} // namespace

int CQuarnSrchEvaArrayEvntArp::EvaInterval(const Evnts& list, int k) const
{
    const size_t n = list.size(), size = static_cast<size_t>(k);
    // The strict bound leaves out the last group, which has no following event to turn to.
    for (size_t first = 0; first + size < n; first += size) {
        const Renpu g = RenpuOf(list, first, size);
        const bool up = std::count(g.steps.begin(), g.steps.end(), kUp) > 0;
        const bool down = std::count(g.steps.begin(), g.steps.end(), kDown) > 0;
        // A group that already turns inside itself needs no turn at its boundary.
        if (up && down)
            continue;
        // A one-way group must turn at the boundary to the next group.
        const Step turn = StepOf(list[first + size - 1], list[first + size]);
        // With k = 3, keys 60 64 67 60 64 67 rise and then fall from 67 to 60, so the figure
        // stands. With k = 2, the scale 60 62 64 65 still rises from 62 to 64 and is refused. A
        // group of equal keys is refused as well.
        if ((!up && !down) || (up && turn != kDown) || (down && turn != kUp))
            return 0;
    }
    return k;
}

int CQuarnSrchEvaArrayEvntArp::EvaArpg(const Evnts& list, LONG tolerance) const
{
    const size_t n = list.size();
    // Sizes are tried upwards, so the smallest fitting one wins. At least two groups are required:
    // 8 events try 2, 3 and 4, and 3 drops out because it leaves a remainder.
    for (size_t k = 2; n / k >= 2; ++k) {
        if (n % k != 0 || !std::all_of(list.begin(), list.end(), [](const CQuarnWrkEvnt* e) { return e->IsNoteOn(); }))
            continue;
        std::vector<Renpu> groups;
        for (size_t first = 0; first < n; first += k)
            groups.push_back(RenpuOf(list, first, k));
        // The shortest group is the reference, so the tolerance only has to reach upwards from it.
        const auto ref = std::min_element(groups.begin(), groups.end(),
                                          [](const Renpu& a, const Renpu& b) { return a.rawSpan < b.rawSpan; });
        const bool alike = std::all_of(groups.begin(), groups.end(), [&](const Renpu& g) {
            // With a shortest span of 240 and a tolerance of 10, spans of 240 to 250 pass and 251
            // does not. The steps must match exactly.
            return &g == &*ref ||
                   (g.span >= ref->span && g.span <= ref->span + tolerance && g.steps == ref->steps);
        });
        if (alike && EvaInterval(list, static_cast<int>(k)))
            return static_cast<int>(k);
    }
    return 0;
}

int CQuarnSrchEvaArrayEvntArp::Search()
{
    int result = 0;
    const LONG tolerance = InIntIn(1, 0, kNoLimit, true, result);
    CQuarnRulDataVal* out = OutNum(1, result);
    const CQuarnRul* rul = Rul();
    // A failed read and a missing rule both become an empty list, so they share the failure exit
    // with an empty array.
    const Evnts list = result || !rul ? Evnts() : ArrayEvnts(rul);
    if (list.empty()) {
        Put(out, 0.0);
        return 1;
    }
    // Two groups of two need 4 events. A shorter list is a valid question with the answer 0, so
    // the call succeeds, unlike one on an empty array.
    Put(out, list.size() < 4 ? 0.0 : static_cast<double>(EvaArpg(list, tolerance)));
    return 0;
}

void RegisterSrchGlobalArraySort()
{
    // The number after each class is how many elements its constructor takes, inputs and outputs
    // together, and must change with the constructor.
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSortArrayEvntFwdKey", &MakeSrch<CQuarnSrchSortArrayEvntFwdKey, 1>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSortArrayEvntRvsKey", &MakeSrch<CQuarnSrchSortArrayEvntRvsKey, 1>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSortArrayEvntFwdTime", &MakeSrch<CQuarnSrchSortArrayEvntFwdTime, 1>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSortArrayEvntRvsTime", &MakeSrch<CQuarnSrchSortArrayEvntRvsTime, 1>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSortArrayEvntType", &MakeSrch<CQuarnSrchSortArrayEvntType, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSortArrayEvntNoteInfoType",
                                  &MakeSrch<CQuarnSrchSortArrayEvntNoteInfoType, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchEvaArrayEvntArp", &MakeSrch<CQuarnSrchEvaArrayEvntArp, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchEvaArrayEvntRng", &MakeSrch<CQuarnSrchEvaArrayEvntRng, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchEvaArrayEvntType", &MakeSrch<CQuarnSrchEvaArrayEvntType, 3>);
}
