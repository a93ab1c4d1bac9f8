#pragma once
// The part-assignment record of one expression block: the work blocks its
// expressions write into. Entry 0 is the work block of the expression block
// itself; further entries are blocks of layer parts the expressions create.
// Refers to the blocks and to the part assignment that owns the record,
// owning neither.

#include "platform/WinTypes.h"

#include <cstddef>
#include <vector>

class CQuarnWrkBlk;
class IQuarnPasn;

class CQuarnPasnData {
public:
    // Entries beyond this index are refused: layer numbers are bytes, and a
    // stray index must not allocate without limit.
    static constexpr int kMaxIndex = 0xFFFF;

    explicit CQuarnPasnData(IQuarnPasn* owner) : m_pOwner(owner) {}
    virtual ~CQuarnPasnData() = default;
    CQuarnPasnData(const CQuarnPasnData&) = delete;
    CQuarnPasnData& operator=(const CQuarnPasnData&) = delete;

    // Stores the block at the index, growing the array in steps of 8 (new
    // entries empty) and raising the count to index + 1 when smaller.
    // Answers 1 when stored, 0 for an index out of range.
    int Set(int index, CQuarnWrkBlk* blk);
    // Set at index = count.
    int AddTail(CQuarnWrkBlk* blk) { return Set(m_iCount, blk); }
    // None past the array's end.
    CQuarnWrkBlk* Get(int index) const;
    int GetCount() const { return m_iCount; }
    // Entries the array holds (a multiple of 8).
    int GetSize() const { return static_cast<int>(m_blks.size()); }
    IQuarnPasn* GetOwner() const { return m_pOwner; }

protected:
    // Makes index addressable; false when out of range.
    static bool GrowFor(std::size_t index, std::size_t& size);

private:
    IQuarnPasn* m_pOwner;
    std::vector<CQuarnWrkBlk*> m_blks;
    int m_iCount = 0;
};
