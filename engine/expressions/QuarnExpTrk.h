#pragma once
// An expression track: the expression blocks of one work track, with the
// track's number, channel (0-based; -2 and -1 mean not given), port (-1
// means not given), name and linked work track. Owns its blocks; refers to
// its tree and work track.

#include "engine/expressions/QuarnExpBlk.h"
#include "engine/work/ExString.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <memory>

class CQuarnExp;
class CQuarnWrkTrk;
class IQuarnPasn;

using CQuarnExpBlkList = OwnedPtrList<CQuarnExpBlk>;

class CQuarnExpTrk {
    using Where = QuarnExpListOps::Where;

public:
    static constexpr LONG kNoCh = -2;
    static constexpr LONG kNoPort = -1;

    CQuarnExpTrk(CQuarnExp* pOwner, DWORD trkNo, LONG ch = kNoCh, LONG port = kNoPort)
        : m_pOwner(pOwner), m_ulTrkNo(trkNo), m_iCh(ch), m_iPort(port)
    {
    }
    virtual ~CQuarnExpTrk() = default;
    CQuarnExpTrk(const CQuarnExpTrk&) = delete;
    // Name, channel, port and linked work track, then copies of the other's
    // blocks; the track number stays.
    CQuarnExpTrk& operator=(const CQuarnExpTrk& other);

    // --- Text ---
    void ClearEvntStrList();
    // "TRK:<no>[, ch<ch+1>][, port<port>]" and every block's lines; the
    // first failing block's code.
    int GetStrList(CExStringList& list) const;
    int OutStrList(int& counter, CExStringList& list) const;
    CExString GetTrkLine() const;

    // --- Block list ---
    int GetCount() const { return m_lstBlk.GetCount(); }
    POSITION GetHeadPos() const { return m_lstBlk.GetHeadPosition(); }
    POSITION GetTailPos() const { return m_lstBlk.GetTailPosition(); }
    POSITION GetPos(int index) const { return m_lstBlk.FindIndex(index); }
    int GetNext(POSITION& pos, CQuarnExpBlk** ppBlk) const;
    CQuarnExpBlk* GetNext(POSITION& pos) const { return m_lstBlk.GetNext(pos); }
    int GetPrev(POSITION& pos, CQuarnExpBlk** ppBlk) const;
    CQuarnExpBlk* GetPrev(POSITION& pos) const { return m_lstBlk.GetPrev(pos); }
    // By block number (the first with it), by index, by position.
    int Get(DWORD blkNo, CQuarnExpBlk** ppBlk) const;
    int Get(int index, CQuarnExpBlk** ppBlk) const;
    int Get(POSITION pos, CQuarnExpBlk** ppBlk) const;
    CQuarnExpBlk* Get(DWORD blkNo) const;
    CQuarnExpBlk* Get(int index) const { return Get(m_lstBlk.FindIndex(index)); }
    CQuarnExpBlk* Get(POSITION pos) const { return pos ? m_lstBlk.GetAt(pos) : nullptr; }
    // Inserts take the block over, make this track its owner and set its
    // position.
    POSITION AddHead(std::unique_ptr<CQuarnExpBlk> pBlk) { return Insert(Where::Head, nullptr, std::move(pBlk)); }
    POSITION AddTail(std::unique_ptr<CQuarnExpBlk> pBlk) { return Insert(Where::Tail, nullptr, std::move(pBlk)); }
    POSITION InsertAfter(POSITION pos, std::unique_ptr<CQuarnExpBlk> pBlk)
    {
        return Insert(Where::After, pos, std::move(pBlk));
    }
    POSITION InsertBefore(POSITION pos, std::unique_ptr<CQuarnExpBlk> pBlk)
    {
        return Insert(Where::Before, pos, std::move(pBlk));
    }
    POSITION Find(const CQuarnExpBlk* pBlk, POSITION start = nullptr) const { return m_lstBlk.Find(pBlk, start); }
    std::unique_ptr<CQuarnExpBlk> Remove(POSITION pos);
    std::unique_ptr<CQuarnExpBlk> Remove(const CQuarnExpBlk* pBlk, POSITION start = nullptr);
    CQuarnExpBlkList RemoveAll();
    int GetBlkList(CQuarnExpBlkList** ppList);
    CQuarnExpBlkList* GetBlkList() { return &m_lstBlk; }
    const CQuarnExpBlkList* GetBlkList() const { return &m_lstBlk; }

    // --- Fields ---
    int GetOwner(CQuarnExp** ppExp) const;
    CQuarnExp* GetOwner() const { return m_pOwner; }
    DWORD GetTrkNo() const { return m_ulTrkNo; }
    void SetTrkNo(DWORD no) { m_ulTrkNo = no; }
    LONG GetCh() const { return m_iCh; }
    void SetCh(LONG ch) { m_iCh = ch; }
    LONG GetPort() const { return m_iPort; }
    void SetPort(LONG port) { m_iPort = port; }
    int GetTrkName(CExString* pName) const;
    const CExString& GetTrkName() const { return m_strTrkName; }
    void SetTrkName(const CExString& name) { m_strTrkName = name; }
    // Sum of the blocks' expression counts.
    int GetEvntNum() const;
    POSITION GetPosTrk() const { return m_posTrk; }
    void SetPosTrk(POSITION pos) { m_posTrk = pos; }
    int GetWrkTrk(CQuarnWrkTrk** ppTrk) const;
    CQuarnWrkTrk* GetWrkTrk() const { return m_pWrkTrk; }
    void SetWrkTrk(CQuarnWrkTrk* pTrk) { m_pWrkTrk = pTrk; }

    // Deletes every block.
    void Clear() { m_lstBlk.RemoveAll(); }
    void ClearBlkList() { Clear(); }
    // New blocks with the source's numbers, copy-assigned.
    void CopyBlkList(const CQuarnExpBlkList& src);
    void DeleteBlkList() { Clear(); }

    // --- Over every block, in order, whatever a block answers ---
    // The last nonzero code, or 0.
    int ConvToWrk();
    int ConvToWrkCombine();
    int ConvToWrk2();
    int ConvToWrk3();
    // 0 (the blocks' results are not looked at).
    int PasnExp(IQuarnPasn* pPasn);
    int CopyExp(CQuarnExpBlk* pTarget);
    int SortExp(const CExStringList& classNames);

private:
    POSITION Insert(Where where, POSITION at, std::unique_ptr<CQuarnExpBlk> pBlk);
    int EachBlk(int (CQuarnExpBlk::*pass)());

    CQuarnExp* m_pOwner;
    POSITION m_posTrk = nullptr;
    CQuarnExpBlkList m_lstBlk;
    DWORD m_ulTrkNo;
    LONG m_iCh;
    LONG m_iPort;
    CExString m_strTrkName;
    CQuarnWrkTrk* m_pWrkTrk = nullptr;
};
