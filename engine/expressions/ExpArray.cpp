#include "engine/expressions/ExpArray.h"

#include "engine/expressions/QuarnExpMerge.h"

int CQuarnExpArraySlur::IsSameWrkBlkType0() const
{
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
