#include "engine/search/SrchChord.h"

#include "engine/rules/QuarnSrchUtil.h"

#include <vector>

namespace {

// The array's events in a list kept from call to call, one for each place
// a writer reads a list from: a list made afresh went to the heap at every
// call of the writers of a whole array, some 2,700 times a song. Linking
// events reads no array, so a list stands until its place is read again.
enum class Place { Members, Heads };

const std::vector<CQuarnWrkEvnt*>& EventsOf(const CQuarnRulDataAry* ary, Place place)
{
    static std::vector<CQuarnWrkEvnt*> kept[2];
    std::vector<CQuarnWrkEvnt*>& out = kept[static_cast<int>(place)];
    ary->GetEvntList(out);
    return out;
}

} // namespace

// The writers read every operand first and change nothing when one fails.
int CQuarnSrchPutChord::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvnt(1, result);
    CQuarnRulDataAry* ary = InAry(2, result);
    if (result != 0)
        return result;
    for (CQuarnWrkEvnt* m : EventsOf(ary, Place::Members))
        Link(e, m);
    return 0;
}

int CQuarnSrchPutChordAry::Search()
{
    int result = 0;
    CQuarnRulDataAry* first = InAry(1, result);
    CQuarnRulDataAry* second = InAry(2, result);
    if (result != 0)
        return result;
    // The rule text gives a chord or a harmony to its own notes: the array
    // is read once.
    const std::vector<CQuarnWrkEvnt*>& members = EventsOf(second, Place::Members);
    Link(first == second ? members : EventsOf(first, Place::Heads), members);
    return 0;
}

void CQuarnSrchPutChordAry::Link(std::span<CQuarnWrkEvnt* const> to, std::span<CQuarnWrkEvnt* const> members)
{
    for (CQuarnWrkEvnt* a : to)
        for (CQuarnWrkEvnt* m : members)
            a->AddChordEvnt(m);
}

int CQuarnSrchPutChordFirst::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvnt(1, result);
    CQuarnWrkEvnt* head = InEvnt(2, result);
    if (result == 0)
        e->SetChordFirstEvnt(head);
    return result;
}

int CQuarnSrchPutChordFirstAry::Search()
{
    int result = 0;
    CQuarnRulDataAry* ary = InAry(1, result);
    CQuarnWrkEvnt* head = InEvnt(2, result);
    if (result != 0)
        return result;
    for (CQuarnWrkEvnt* e : EventsOf(ary, Place::Members))
        e->SetChordFirstEvnt(head);
    return 0;
}

int CQuarnSrchGetChord::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvnt(1, result);
    CQuarnRulDataAry* ary = OutAry(1, result);
    CQuarnRulDataVal* count = OutNum(2, result);
    UINT n = 0;
    // An event without a list yet counts as an empty list and leaves the
    // array as it was.
    if (const CQuarnWrkEvntList* list = result == 0 ? Links(e) : nullptr) {
        // The members in their order, the empty entries a deleted member
        // leaves passed over, stored in one go as storing them one by one
        // from 0 leaves the array.
        m_members.clear();
        for (CQuarnWrkEvnt* m : *list)
            if (m)
                m_members.push_back(m);
        if (ary)
            ary->RefillEvnts(m_members);
        n = static_cast<UINT>(m_members.size());
    }
    Put(count, n);
    return result;
}

int CQuarnSrchGetChordFirst::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvnt(1, result);
    CQuarnRulDataEvnt* out = OutEvnt(1, result);
    if (out)
        out->SetEvnt(result == 0 ? e->GetChordFirstEvnt() : nullptr, 1);
    return result;
}

void RegisterSrchChord()
{
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutChord", MakeSrch<CQuarnSrchPutChord, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutHarmo", MakeSrch<CQuarnSrchPutHarmo, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutChordAry", MakeSrch<CQuarnSrchPutChordAry, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutHarmoAryAry", MakeSrch<CQuarnSrchPutHarmoAryAry, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutChordFirst", MakeSrch<CQuarnSrchPutChordFirst, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPutChordFirstAry", MakeSrch<CQuarnSrchPutChordFirstAry, 2>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetChord", MakeSrch<CQuarnSrchGetChord, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetHarmo", MakeSrch<CQuarnSrchGetHarmo, 3>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetChordFirst", MakeSrch<CQuarnSrchGetChordFirst, 2>);
}
