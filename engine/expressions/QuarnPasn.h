#pragma once
// What the expressions need of the part assignment, which engine control
// builds: it keeps one part-assignment record per expression block (and owns
// them), finds the record of a work block, holds the common record of the
// shared layer blocks and lists the blocks related to a block.

#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CQuarnPasnCommon;
class CQuarnPasnData;
class CQuarnWrkBlk;

class IQuarnPasn {
public:
    virtual ~IQuarnPasn() = default;
    // Appends a record, which the part assignment then owns; 0 on success.
    virtual int AddTail(std::unique_ptr<CQuarnPasnData> rec) = 0;
    // The record whose blocks include the block; 0 when found, else 1 and
    // *out null.
    virtual int Get(const CQuarnWrkBlk* blk, CQuarnPasnData** out) const = 0;
    // The record of the layer blocks that several parts share (none allowed).
    virtual CQuarnPasnCommon* GetCommon() const = 0;
    // The blocks related to a block, the block itself first: the entries of
    // the record whose entry 0 is the block, then the common layer blocks
    // listed for it. 0 when the block has a record.
    virtual int GetWrkBlkArray(const CQuarnWrkBlk* blk, std::vector<CQuarnWrkBlk*>* out) const = 0;
};
