/*
 * Keeps, beside the layer blocks of the base record, a parallel array of source lists under the
 * same indexes.
 */
#include "engine/expressions/QuarnPasnCommon.h"

#include <algorithm>

int CQuarnPasnCommon::Set(int index, CQuarnWrkBlk* layer, CQuarnWrkBlk* src)
{
    // The layer goes first, so a refused index enters no source.
    if (!CQuarnPasnData::Set(index, layer))
        return 0;
    return Entry(index, src);
}

int CQuarnPasnCommon::Entry(int index, CQuarnWrkBlk* src)
{
    if (index < 0)
        return 0;
    size_t size = m_entries.size();
    if (!GrowFor(static_cast<size_t>(index), size))
        return 0;
    m_entries.resize(size);
    auto& list = m_entries[static_cast<size_t>(index)];
    // Indexes that growth passes over hold null until their first source arrives, and GetEntry
    // hands that null on.
    if (!list)
        list = std::make_unique<std::vector<CQuarnWrkBlk*>>();
    // Entering the same source twice leaves one entry and still answers 1.
    if (std::find(list->begin(), list->end(), src) == list->end())
        list->push_back(src);
    return 1;
}

const std::vector<CQuarnWrkBlk*>* CQuarnPasnCommon::GetEntry(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_entries.size())
        return nullptr;
    return m_entries[static_cast<size_t>(index)].get();
}
