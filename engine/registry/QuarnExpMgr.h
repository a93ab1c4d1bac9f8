#pragma once
// The expression side of the conversion core: it lists the work data, the
// second ("mid") work data the passes change, and the expressions as text;
// maps a block of the work data to its blocks in the mid work data; and
// runs the expression steps of one conversion: gathering every expression
// of the tree into the conversion block as copies re-linked to the mid
// work (ordered by a class-name list, or as they stand), then the four
// passes over that block. Owns nothing: the core hands it its objects.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

#include <vector>

class CQuarnExp;
class CQuarnExpBlk;
class CQuarnWrk;
class IQuarnPasn;
class IQuarnProgress;

class CQuarnExpMgr {
public:
    // A work block and at most this many blocks related to it.
    static constexpr int kMaxRelated = 16;

    CQuarnExpMgr(CQuarnWrk* wrk, CQuarnExp* exp, CQuarnExpBlk* convBlk, IQuarnPasn* pasn, CQuarnWrk* midWrk);
    virtual ~CQuarnExpMgr() = default;

    // --- Listings (each empties the list first) ---
    // The whole work, or one track (block index negative) or block of it.
    int GetWrkStrList(CExStringList& list, UINT optA, int optB) const;
    int GetWrkStrList(int trkIndex, int blkIndex, CExStringList& list, UINT optA, int optB) const;
    int GetMidStrList(CExStringList& list) const;
    int GetMidStrList(int trkIndex, int blkIndex, CExStringList& list) const;
    int GetExpStrList(CExStringList& list) const;
    int GetExpStrList(int trkIndex, int blkIndex, CExStringList& list) const;

    // The mid work's places of a work block given by indexes: first the mid
    // track whose song number is that track's number with the same block
    // index, then each block the part assignment relates to it. 1 when
    // nothing is found or more blocks are related than kMaxRelated holds.
    int GetMidTrkBlkNo(int trkIndex, int blkIndex, std::vector<int>* trkIndexes, std::vector<int>* blkIndexes) const;
    // The host positions recorded on a work block, as pairs.
    int GetMidTrkBlkPos(int trkIndex, int blkIndex, std::vector<POSITION>* trkPos, std::vector<POSITION>* blkPos) const;

    CQuarnWrk* GetWrk() const { return m_pWrk; }
    CQuarnExp* GetExp() const { return m_pExp; }
    void SetWrk(CQuarnWrk* wrk) { m_pWrk = wrk; }
    void SetExp(CQuarnExp* exp) { m_pExp = exp; }
    void SetProcDialog(IQuarnProgress* proc) { m_pProc = proc; }

    // --- The conversion ---
    // Gathers the tree into the conversion block and replaces the gathered
    // expressions by copies re-linked to the mid work, ordered by the class
    // names (SortExp) or as they stand (ReLinkExp). 1 without tree,
    // conversion block or mid work.
    int SortExp(const CExStringList& classNames);
    int ReLinkExp();
    // The passes over the conversion block; ConvToWrk first lets the mid
    // work renumber events and gives the block the progress target.
    int ConvToWrk();
    int ConvToWrkCombine();
    int ConvToWrk2();
    int ConvToWrk3();
    // Expressions in the conversion block.
    int GetSortExpEvntNum() const;

private:
    int Gather();

    CQuarnWrk* m_pWrk;
    CQuarnExp* m_pExp;
    CQuarnExpBlk* m_pConvBlk;
    CQuarnWrk* m_pMidWrk;
    IQuarnPasn* m_pPasn;
    IQuarnProgress* m_pProc = nullptr;
};
