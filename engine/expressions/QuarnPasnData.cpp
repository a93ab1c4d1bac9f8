/*
 * Keeps an array of block pointers addressed by index, whose storage grows on demand while the
 * count follows the highest index stored so far.
 */
#include "engine/expressions/QuarnPasnData.h"

bool CQuarnPasnData::GrowFor(size_t index, size_t& size)
{
    if (index > static_cast<size_t>(kMaxIndex))
        return false;
    // Rounds the shortfall up to whole steps: size 8 and index 17 add 16, giving 24.
    if (index >= size)
        size += 8 * ((index + 1 - size + 7) / 8);
    return true;
}

int CQuarnPasnData::Set(int index, CQuarnWrkBlk* blk)
{
    if (index < 0)
        return 0;
    size_t size = m_blks.size();
    if (!GrowFor(static_cast<size_t>(index), size))
        return 0;
    m_blks.resize(size, nullptr);
    m_blks[static_cast<size_t>(index)] = blk;
    if (m_iCount < index + 1)
        m_iCount = index + 1;
    return 1;
}

CQuarnWrkBlk* CQuarnPasnData::Get(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_blks.size() ? m_blks[static_cast<size_t>(index)] : nullptr;
}
