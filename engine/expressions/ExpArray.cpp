#include "engine/expressions/ExpArray.h"

#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

namespace {

// Whether every entry of the walk is present and owned by the first one's block.
template <class It>
int AllInOneBlock(It first, It last)
{
    const CQuarnWrkBlk* blk = nullptr;
    for (It it = first; it != last; ++it) {
        const CQuarnWrkEvnt* e = *it;
        if (!e || !e->GetOwner() || (blk && e->GetOwner() != blk))
            return 0;
        blk = e->GetOwner();
    }
    return 1;
}

std::vector<CQuarnWrkEvnt*> Entries(const CQuarnExpWrkEvntList* list)
{
    std::vector<CQuarnWrkEvnt*> out;
    if (list)
        for (CQuarnWrkEvnt* e : *list)
            out.push_back(e);
    return out;
}

} // namespace

int CQuarnExpArraySlur::IsSameWrkBlkType0() const
{
    const std::vector<CQuarnWrkEvnt*> evnts = Entries(GetWrkEvntList());
    return evnts.size() < 2 ? 0 : AllInOneBlock(evnts.begin(), evnts.end());
}

int CQuarnExpArraySlur::IsSameWrkBlkType1() const
{
    const std::vector<CQuarnWrkEvnt*> evnts = Entries(GetWrkEvntList());
    return evnts.size() < 2 ? 0 : AllInOneBlock(evnts.rbegin(), evnts.rend());
}

CQuarnWrkBlk* CQuarnExpArraySlur::GetEvntWrkBlk() const
{
    const CQuarnExpWrkEvntList* list = GetWrkEvntList();
    if (!list || list->GetCount() < 2)
        return nullptr;
    const CQuarnWrkBlk* own = GetMidWrkBlk(0);
    const CQuarnWrk* wrk = own ? own->GetWrk() : nullptr;
    if (!wrk)
        return nullptr;
    for (const CQuarnWrkEvnt* e : *list)
        if (e && wrk->IsEvntPos(e))
            return e->GetOwner();
    return nullptr;
}

int CQuarnExpArray::DelFirstNote()
{
    if (GetError())
        return 0;
    const CQuarnWrkBlk* own = GetOwner() ? GetMidWrkBlk(0) : nullptr;
    CQuarnWrkEvnt* note = GetFirstEvnt();
    if (!own || !own->GetWrk() || !note || !note->IsNoteOn())
        return 1;
    return CQuarnWrkUtil::DelEvnt(note);
}
