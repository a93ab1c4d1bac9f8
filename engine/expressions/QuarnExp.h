#pragma once
// The expression data of one conversion: the root of the expression tree
// that mirrors the work data. It owns the expression tracks (which own
// blocks, which own expressions) and the event-position array that finds
// an expression by its event number through its three list positions.
//
// It is also what the rule side sees of the expression data (IQuarnTimeExp):
// the expression-creation driver builds its skeleton and has texts read into
// it, and time ranges take empty ones of the same kind. Reading a text goes
// through the text reader handed in with SetReader (not owned).
//
// Over the whole tree it runs the part assignment, gathers every expression
// into a conversion block, runs the four passes and writes the listing.

#include "engine/expressions/QuarnExpTrk.h"
#include "engine/rules/QuarnTimeExp.h"
#include "engine/work/ExString.h"
#include "engine/work/QuarnPos.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <memory>

class IQuarnExpReader;
class IQuarnPasn;
class CQuarnWrkTrk;

using CQuarnExpTrkList = OwnedPtrList<CQuarnExpTrk>;

class CQuarnExp : public IQuarnTimeExp {
    using Where = QuarnExpListOps::Where;

public:
    // Event numbers at or beyond this are refused: the array grows to hold
    // the number, so a stray number must not allocate without limit.
    static constexpr DWORD kMaxEvntNo = 1u << 24;

    explicit CQuarnExp(IQuarnExpReader* pReader = nullptr);
    ~CQuarnExp() override;
    CQuarnExp(const CQuarnExp&) = delete;
    // Clear, then copies of the other's tracks; expressions are copied
    // without re-linking (same work events).
    CQuarnExp& operator=(const CQuarnExp& other);

    IQuarnExpReader* GetReader() const { return m_pReader; }
    void SetReader(IQuarnExpReader* pReader) { m_pReader = pReader; }

    // --- Text ---
    void ClearEvntStrList() override;
    // Every track's lines; stops at and answers the first failing code.
    int GetStrList(CExStringList& list) const override;
    // The stored texts, numbered e0, e1, ... across the whole tree.
    int OutStrList(CExStringList& list) const;

    // --- Track list ---
    int GetCount() const { return m_lstTrk.GetCount(); }
    POSITION GetHeadPos() const { return m_lstTrk.GetHeadPosition(); }
    POSITION GetTailPos() const { return m_lstTrk.GetTailPosition(); }
    POSITION GetPos(int index) const { return m_lstTrk.FindIndex(index); }
    int GetNext(POSITION& pos, CQuarnExpTrk** ppTrk) const;
    CQuarnExpTrk* GetNext(POSITION& pos) const { return m_lstTrk.GetNext(pos); }
    int GetPrev(POSITION& pos, CQuarnExpTrk** ppTrk) const;
    CQuarnExpTrk* GetPrev(POSITION& pos) const { return m_lstTrk.GetPrev(pos); }
    // By track number (the first with it), by index, by position.
    int Get(DWORD trkNo, CQuarnExpTrk** ppTrk) const;
    int Get(int index, CQuarnExpTrk** ppTrk) const;
    int Get(POSITION pos, CQuarnExpTrk** ppTrk) const;
    CQuarnExpTrk* Get(DWORD trkNo) const;
    CQuarnExpTrk* Get(int index) const { return Get(m_lstTrk.FindIndex(index)); }
    CQuarnExpTrk* Get(POSITION pos) const { return pos ? m_lstTrk.GetAt(pos) : nullptr; }
    // The track number of the track at an index, the block number of a block
    // by indexes; 0 when there is none.
    DWORD GetTrkNo(int index) const;
    DWORD GetBlkNo(int trkIndex, int blkIndex) const;
    // Inserts take the track over, make this tree its owner and set its
    // position.
    POSITION AddHead(std::unique_ptr<CQuarnExpTrk> pTrk) { return Insert(Where::Head, nullptr, std::move(pTrk)); }
    POSITION AddTail(std::unique_ptr<CQuarnExpTrk> pTrk) { return Insert(Where::Tail, nullptr, std::move(pTrk)); }
    POSITION InsertAfter(POSITION pos, std::unique_ptr<CQuarnExpTrk> pTrk)
    {
        return Insert(Where::After, pos, std::move(pTrk));
    }
    POSITION InsertBefore(POSITION pos, std::unique_ptr<CQuarnExpTrk> pTrk)
    {
        return Insert(Where::Before, pos, std::move(pTrk));
    }
    POSITION Find(const CQuarnExpTrk* pTrk, POSITION start = nullptr) const { return m_lstTrk.Find(pTrk, start); }
    std::unique_ptr<CQuarnExpTrk> Remove(const CQuarnExpTrk* pTrk, POSITION start = nullptr);
    std::unique_ptr<CQuarnExpTrk> Remove(POSITION pos);
    CQuarnExpTrkList RemoveAll();
    int GetTrkList(CQuarnExpTrkList** ppList);
    CQuarnExpTrkList* GetTrkList() { return &m_lstTrk; }
    const CQuarnExpTrkList* GetTrkList() const { return &m_lstTrk; }
    // The first track linked to the work track; 0 when found, else 1 and null.
    int GetExpTrkByWrkTrk(const CQuarnWrkTrk* pWrkTrk, CQuarnExpTrk** ppTrk) const;

    // Deletes every track and empties the event-position array.
    void Clear() override;
    // Sum of the tracks' counts, also kept as the event count.
    int GetEvntNum();
    DWORD GetEvntCount() const { return m_ulEvntNum; }

    // --- Event-position array ---
    int GetEvntPosArray(CQuarnPosArray** ppArray);
    CQuarnPosArray* GetEvntPosArray() { return &m_aEvntPos; }
    const CQuarnPosArray* GetEvntPosArray() const { return &m_aEvntPos; }
    // Registers the expression under its event number, growing the array by
    // the smallest even count that holds it. 1 without expression, for a
    // number at or beyond kMaxEvntNo, or when a live expression holds the
    // number already (the first registration stays).
    int SetEvntPos(CQuarnExpEvnt* pEvnt);
    // Points the expression's entry at its present positions (after it moved).
    int ResetEvntPos(CQuarnExpEvnt* pEvnt);
    // 0 with the entry of the expression's number, 1 when there is none.
    int GetEvntPos(const CQuarnExpEvnt* pEvnt, CQuarnPos** ppPos) const;
    // Deletes the entry of the expression's number; 1 when there is none.
    int DeleteEvntPos(const CQuarnExpEvnt* pEvnt);
    // The expression the entry's positions lead to, when they still lead to
    // one of that number; none otherwise.
    int GetEvntInEvntPosArray(DWORD no, CQuarnExpEvnt** ppEvnt) const;
    CQuarnExpEvnt* GetEvntInEvntPosArray(DWORD no) const;

    void ClearTrkList() { m_lstTrk.RemoveAll(); }
    void CopyTrkList(const CQuarnExpTrkList& src);
    void DeleteTrkList() { ClearTrkList(); }
    void ClearEvntPosArray();
    void DeleteEvntPosArray() { ClearEvntPosArray(); }

    // --- Over every track, in order, whatever a track answers ---
    int ConvToWrk();
    int ConvToWrkCombine();
    int ConvToWrk2();
    int ConvToWrk3();
    int PasnExp(IQuarnPasn* pPasn);
    int CopyExp(CQuarnExpBlk* pTarget);
    int SortExp(const CExStringList& classNames);
    // Reads entry 0 of every expression's part-assignment record.
    void DebugPasn() const;

    // --- What the rule side sees ---
    int AddInitText(UINT trkNo, UINT blkNo, const CExString& text) override;
    int MakeSkeleton(CQuarnWrkTrk* masterTrk, CQuarnWrkBlk* masterBlk, CQuarnWrkTrk* partTrk,
                     CQuarnWrkBlk* partBlk) override;
    // Reads the text into block 0 of the first track (master) or of the
    // second, by list position; 1 when that block is missing, no reader is
    // set or the text made no expression. With a holder, the new
    // expression's binary record is added to it (none for a class without
    // record form). A debug record is read but not made: in the tree of a
    // conversion it would run no pass and go into no copy for the core,
    // while most notes of some sets carry one (the listing is made from the
    // texts).
    int LoadExpEvnt(const CExString& text, int no, int master, CQuarnPrmExp* rec) override;
    std::unique_ptr<IQuarnTimeExp> NewEmpty() const override;
    void GetShape(std::vector<TrkShape>& out) const override;
    int AddTrk(UINT trkNo, LONG ch, LONG port, CQuarnWrkTrk* wrkTrk) override;
    int AddBlk(UINT blkNo, CQuarnWrkBlk* wrkBlk) override;

private:
    POSITION Insert(Where where, POSITION at, std::unique_ptr<CQuarnExpTrk> pTrk);
    int EachTrk(int (CQuarnExpTrk::*pass)());
    CQuarnExpTrk* TrkOrNew(DWORD trkNo);

    CQuarnExpTrkList m_lstTrk;
    CQuarnPosArray m_aEvntPos;
    DWORD m_ulEvntNum = 0;
    IQuarnExpReader* m_pReader;
};
