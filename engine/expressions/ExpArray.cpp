/*
 * Gives the slur forms their block tests through the shared merge helpers, and deletes the first
 * matched note of a figure once its first pass has succeeded.
 */
#include "engine/expressions/ExpArray.h"

#include "engine/expressions/QuarnExpMerge.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

int CQuarnExpArraySlur::IsSameWrkBlkType0() const
{
    // The flag sets the walk's direction: false from the first event, true from the last.
    return CQuarnExpMerge::IsSameWrkBlk(GetWrkEvntList(), false);
}

int CQuarnExpArraySlur::IsSameWrkBlkType1() const
{
    return CQuarnExpMerge::IsSameWrkBlk(GetWrkEvntList(), true);
}

CQuarnWrkBlk* CQuarnExpArraySlur::GetEvntWrkBlk() const
{
    return CQuarnExpMerge::GetEvntWrkBlk(*this, GetWrkEvntList());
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
