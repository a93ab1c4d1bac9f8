#pragma once
// The common part-assignment record: the layer blocks that several parts
// share, by index, each with the list of the blocks that use it. Refers to
// every block without owning it.

#include "engine/expressions/QuarnPasnData.h"

#include <memory>

class CQuarnPasnCommon : public CQuarnPasnData {
public:
    explicit CQuarnPasnCommon(IQuarnPasn* owner) : CQuarnPasnData(owner) {}

    // The layer block at the index, then the source block entered for it.
    // 1 when both are stored, 0 for an index out of range.
    int Set(int index, CQuarnWrkBlk* layer, CQuarnWrkBlk* src);
    // Enters a source block for the index, once; 1 on success, 0 for an
    // index out of range.
    int Entry(int index, CQuarnWrkBlk* src);
    // The sources entered for the index; none when nothing was entered.
    const std::vector<CQuarnWrkBlk*>* GetEntry(int index) const;

private:
    std::vector<std::unique_ptr<std::vector<CQuarnWrkBlk*>>> m_entries;
};
