/*
 * Looks up rows by index or position, with every lookup ending in the null-tolerant position form,
 * and copies row lists.
 */
#include "engine/control/QuarnLayerInfo.h"

int CQuarnLayerInfo::Get(int index, CQuarnLayerInfoData** out) const { return Get(GetPos(index), out); }

int CQuarnLayerInfo::Get(POSITION pos, CQuarnLayerInfoData** out) const
{
    CQuarnLayerInfoData* entry = Get(pos);
    if (!entry)
        return 0;
    if (out)
        *out = entry;
    return 1;
}

CQuarnLayerInfoData* CQuarnLayerInfo::Get(int index) const { return Get(GetPos(index)); }

void CQuarnLayerInfo::CopyLayerInfoDataList(const CQuarnLayerInfo& other)
{
    // Clearing first would empty the source as well if both were the same list.
    if (&other == this)
        return;
    Clear();
    for (const CQuarnLayerInfoData* entry : other.m_list)
        if (entry)
            AddTail(std::make_unique<CQuarnLayerInfoData>(m_pSep, entry->GetLayerNo(), entry->GetWrkBlk()));
}
