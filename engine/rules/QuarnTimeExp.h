#pragma once
// What a time range needs of the expression data, which lives in a folder
// above this one: besides what the driver needs, a new empty expression data
// of the same kind for a range's own use, the track and block skeleton that
// division copies, and the text listing kept as the range's snapshot. The
// expression side implements it; the ranges hold pointers to it.

#include "engine/rules/QuarnCreExpTarget.h"
#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CQuarnWrkBlk;
class CQuarnWrkTrk;

class IQuarnTimeExp : public IQuarnCreExpTarget {
public:
    // One expression track as division copies it: numbers, channel, port
    // and the numbers of its blocks, in order.
    struct TrkShape {
        UINT trkNo = 0;
        LONG ch = 0;
        LONG port = 0;
        std::vector<UINT> blkNos;
    };

    virtual std::unique_ptr<IQuarnTimeExp> NewEmpty() const = 0;
    // The tracks in list order.
    virtual void GetShape(std::vector<TrkShape>& out) const = 0;
    // Appends an empty track linked to a work track (none allowed); 0 on success.
    virtual int AddTrk(UINT trkNo, LONG ch, LONG port, CQuarnWrkTrk* wrkTrk) = 0;
    // Appends an empty block to the track appended last, linked to a work
    // block (none allowed); 0 on success.
    virtual int AddBlk(UINT blkNo, CQuarnWrkBlk* wrkBlk) = 0;
    // The expression listing as text lines (appended).
    virtual int GetStrList(CExStringList& out) const = 0;
};
