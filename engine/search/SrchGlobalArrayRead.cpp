/*
 * Copies events out of the rule's global event array and combines event-array data without
 * changing the global array. The whole-array readers go through PutPicked, which reads the array
 * once and lets a small lambda choose the events; intersection and difference go through PutOfTwo
 * in the same way. The two differ on failure: PutPicked leaves the list output as it was, PutOfTwo
 * has already emptied it. Events are compared by pointer, so two notes with equal contents still
 * count as different.
 */
#include "engine/search/SrchGlobalArrayRead.h"

#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "engine/rules/QuarnTimeInfo.h"

#include <algorithm>

namespace {

using Evnts = std::vector<CQuarnWrkEvnt*>;

// A linear search, so the loops built on it grow with the square of the list length.
bool Holds(const Evnts& list, const CQuarnWrkEvnt* e) { return std::find(list.begin(), list.end(), e) != list.end(); }

// Each event once, in the order of its first occurrence.
Evnts Unique(const Evnts& list)
{
    Evnts out;
    for (CQuarnWrkEvnt* e : list)
        if (!Holds(out, e))
            out.push_back(e);
    return out;
}

} // namespace

// --- Reading the global array ---

int CQuarnSrchGetArrayEvnt::Search()
{
    int result = 0;
    const LONG pos = InInt(1, result);
    // A negative position fails the call, but the output is still resolved and set to no event, so
    // it does not keep an old one. An empty position also gives no event, yet counts as success.
    const bool negative = result == 0 && pos < 0;
    CQuarnRulDataEvnt* out = OutEvnt(1, result);
    CQuarnWrkEvnt* e = nullptr;
    if (!result && !negative) {
        if (const CQuarnRul* rul = Rul()) {
            e = rul->GetRulDataEvntEvnt(static_cast<UINT>(pos));
        } else {
            result = 1;
        }
    }
    if (out)
        out->SetEvnt(e, 1);
    return result || negative ? 1 : 0;
}

int CQuarnSrchGetArrayEvntType::Search()
{
    int result = 0;
    const LONG type = InInt(1, result);
    const LONG value = InIntIn(2, 0, kNoLimit, true, result);
    // Types run in pairs, the even one searching forward and the odd one in reverse: 0 and 1 by
    // key, 2 and 3 by time, 4 and 5 through the Gen searches. Any other type fails and sets the
    // output to no event.
    const bool unknown = result == 0 && (type < 0 || type > 5);
    CQuarnRulDataEvnt* out = OutEvnt(1, result);
    CQuarnWrkEvnt* e = nullptr;
    const CQuarnRul* rul = Rul();
    if (!rul)
        result = 1;
    if (!result && !unknown) {
        // Key and Gen searches see just the low byte, so 300 is searched as 44; the time searches
        // get the full value. What a search returns is not tested, so a miss does not fail the
        // call.
        const BYTE low = static_cast<BYTE>(value);
        const UINT time = static_cast<UINT>(value);
        switch (type) {
        case 0: rul->SearchFwdKeyRulDataEvntArray(low, &e); break;
        case 1: rul->SearchRvsKeyRulDataEvntArray(low, &e); break;
        case 2: rul->SearchFwdTimeRulDataEvntArray(time, &e); break;
        case 3: rul->SearchRvsTimeRulDataEvntArray(time, &e); break;
        case 4: rul->SearchFwdGenRulDataEvntArray(low, &e); break;
        default: rul->SearchRvsGenRulDataEvntArray(low, &e); break;
        }
    }
    if (out)
        out->SetEvnt(e, 1);
    return result || unknown ? 1 : 0;
}

template <class Pick>
int CQuarnSrchGetArrayEvntAry::PutPicked(int result, const Pick& pick) const
{
    CQuarnRulDataAry* list = OutAry(1, result);
    CQuarnRulDataVal* count = OutNum(2, result);
    const CQuarnRul* rul = Rul();
    if (result || !rul || !list) {
        Put(count, 0.0);
        return 1;
    }
    // Kept from call to call: sets read the array out for every note.
    static Evnts all, scratch;
    // Both vectors are static for each pick type and must be emptied here, because pick relies on
    // an empty scratch.
    all.clear();
    scratch.clear();
    rul->GetRulDataEvntAll(all);
    // The reference binds to all or scratch themselves, so the chosen events are not copied before
    // they are written.
    const Evnts& picked = pick(all, scratch);
    PutEvntList(list, picked);
    Put(count, static_cast<double>(picked.size()));
    return 0;
}

int CQuarnSrchGetArrayEvntAry::Search()
{
    // The return type is spelled out because a deduced one would return the vector by value and
    // copy the whole array.
    return PutPicked(0, [](const Evnts& all, Evnts&) -> const Evnts& { return all; });
}

int CQuarnSrchGetDupArrayEvnt::Search()
{
    return PutPicked(0, [](const Evnts& all, Evnts& repeated) -> const Evnts& {
        // An event is taken at its first position if it occurs again further on and is not yet in
        // the list. A, B, A, C, B, A gives A, B.
        for (size_t i = 0; i < all.size(); ++i)
            if (!Holds(repeated, all[i]) && std::find(all.begin() + i + 1, all.end(), all[i]) != all.end())
                repeated.push_back(all[i]);
        return repeated;
    });
}

int CQuarnSrchGetHarmoArrayEvntAry::Search()
{
    int result = 0;
    const CQuarnWrkEvnt* note = InEvntQuiet(1, result);
    if (!result && !note->IsNoteOn()) {
        // Only the count is written when there is no note to sound with.
        int ignored = 0;
        Put(OutNum(2, ignored), 0.0);
        return 1;
    }
    return PutPicked(result, [note](const Evnts& all, Evnts& sounding) -> const Evnts& {
        // The start counts and the end does not: a note at 480 with gate time 240 sounds at 719
        // but not at 720. The given note is found too if it stands in the array and its gate time
        // is above 0.
        const LONGLONG at = note->GetTime();
        for (CQuarnWrkEvnt* e : all)
            if (e->IsNoteOn() && e->GetTime() <= at && at < e->GetTime() + e->GetGateTime())
                sounding.push_back(e);
        return sounding;
    });
}

int CQuarnSrchProcArea::Search()
{
    int result = 0;
    // Both outputs are resolved before anything is tested, so when one of them or the time range
    // is missing, both are still set to 0.
    CQuarnRulDataVal* start = OutNum(1, result);
    CQuarnRulDataVal* end = OutNum(2, result);
    const CQuarnRul* rul = Rul();
    const CQuarnTimeInfo* range = rul ? rul->GetTimeInfo() : nullptr;
    if (result || !range) {
        Put(start, 0.0);
        Put(end, 0.0);
        return 1;
    }
    Put(start, static_cast<double>(range->GetTimeS()));
    Put(end, static_cast<double>(range->GetTimeE()));
    return 0;
}

// --- Event-array data ---

int CQuarnSrchCmpAry::Search()
{
    int result = 0;
    const CQuarnRulDataAry* a = InAry(1, result);
    const CQuarnRulDataAry* b = InAry(2, result);
    CQuarnRulDataVal* out = OutNum(1, result);
    bool same = false;
    if (!result) {
        // Repeats must go before the sizes are compared: A, A, B and A, B, C have equal sizes, and
        // each event of the first stands in the second, yet they differ. Two empty arrays give
        // 0.0, not 1.0.
        const Evnts ea = Unique(EvntsOf(a)), eb = Unique(EvntsOf(b));
        same = !ea.empty() && ea.size() == eb.size() &&
               std::all_of(ea.begin(), ea.end(), [&eb](const CQuarnWrkEvnt* e) { return Holds(eb, e); });
    }
    Put(out, same ? 1.0 : 0.0);
    return result;
}

// The parameter keep is a plain function pointer, so the lambdas passed to it cannot capture
// anything. A failed input returns 1 with the count at 0 and the list already emptied.
int CQuarnSrchCmpAry::PutOfTwo(Evnts (*keep)(const Evnts&, const Evnts&)) const
{
    int result = 0;
    CQuarnRulDataAry* list = OutAry(1, result);
    CQuarnRulDataVal* count = OutNum(2, result);
    // The list is emptied before the inputs are read, so naming it as an
    // input too gives an empty result.
    if (list)
        list->ClearRulDataEvntArray();
    const CQuarnRulDataAry* a = InAry(1, result);
    const CQuarnRulDataAry* b = InAry(2, result);
    if (result) {
        Put(count, 0.0);
        return 1;
    }
    const Evnts kept = keep(EvntsOf(a), EvntsOf(b));
    PutEvntList(list, kept);
    Put(count, static_cast<double>(kept.size()));
    return 0;
}

int CQuarnSrchGetDupAry::Search()
{
    return PutOfTwo([](const Evnts& a, const Evnts& b) {
        Evnts kept;
        // Walking A without its repeats gives each shared event once, in A's order: X, Y, X
        // against X gives X.
        for (CQuarnWrkEvnt* e : Unique(a))
            if (Holds(b, e))
                kept.push_back(e);
        return kept;
    });
}

int CQuarnSrchGetExvAry::Search()
{
    return PutOfTwo([](const Evnts& a, const Evnts& b) {
        Evnts kept;
        // A is walked as it stands, so repeats survive: X, Y, Y, Z against X gives Y, Y, Z. An
        // empty B keeps the whole of A.
        for (CQuarnWrkEvnt* e : a)
            if (!Holds(b, e))
                kept.push_back(e);
        return kept;
    });
}

int CQuarnSrchSelAry::Search()
{
    int result = 0;
    const double on = InNum(1, result);
    const CQuarnRulDataAry* a = InAry(2, result);
    const CQuarnRulDataAry* b = InAry(3, result);
    CQuarnRulDataAry* out = OutAry(1, result);
    // Both arrays must resolve although only one is copied; on failure nothing is written to the
    // output.
    if (result)
        return 1;
    out->CopyFrom(on != 0.0 ? *b : *a);
    return 0;
}

void RegisterSrchGlobalArrayRead()
{
    // As in the Put family, the number is the count of constructor elements: CQuarnSrchSelAry has
    // three inputs and one output, hence 4.
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetArrayEvnt", &MakeSrch<CQuarnSrchGetArrayEvnt, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetArrayEvntType", &MakeSrch<CQuarnSrchGetArrayEvntType, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetArrayEvntAry", &MakeSrch<CQuarnSrchGetArrayEvntAry, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetDupArrayEvnt", &MakeSrch<CQuarnSrchGetDupArrayEvnt, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetHarmoArrayEvntAry", &MakeSrch<CQuarnSrchGetHarmoArrayEvntAry, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchProcArea", &MakeSrch<CQuarnSrchProcArea, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchCmpAry", &MakeSrch<CQuarnSrchCmpAry, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetDupAry", &MakeSrch<CQuarnSrchGetDupAry, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetExvAry", &MakeSrch<CQuarnSrchGetExvAry, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSelAry", &MakeSrch<CQuarnSrchSelAry, 4>);
}
