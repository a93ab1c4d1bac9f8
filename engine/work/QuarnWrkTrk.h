#pragma once
// One track of the engine's work data: its blocks (owned), its numbers,
// channel and port (each also as first given), name, selection flag and the
// host identifiers of the song track and block it came from.

#include "engine/work/ExString.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <memory>

class CQuarnWrk;

using CQuarnWrkBlkList = OwnedPtrList<CQuarnWrkBlk>;

class CQuarnWrkTrk {
public:
    static constexpr DWORD kNoCh = 0xFFFFFFFE;
    static constexpr DWORD kNoChAlt = 0xFFFFFFFF;
    static constexpr DWORD kNoPort = 0xFFFFFFFF;
    // Block numbers run 0-31; this says none is free.
    static constexpr DWORD kNoBlkNo = 32;

    CQuarnWrkTrk(CQuarnWrk* pOwner, DWORD trkNo, DWORD ch, DWORD port);
    virtual ~CQuarnWrkTrk();
    CQuarnWrkTrk(const CQuarnWrkTrk&) = delete;
    // Name, channels, ports, flags, identifiers and a deep copy of the
    // blocks; the track numbers, owner and list position stay.
    CQuarnWrkTrk& operator=(const CQuarnWrkTrk& other);
    void CopyTrkByNewEvntNo(const CQuarnWrkTrk* pOther, int bSetSeq);
    void CopyForCore(const CQuarnWrkTrk* pOther);
    // The same, every block's events taken over (CQuarnWrkBlk::TakeForCore):
    // the other keeps its blocks without them.
    void TakeForCore(CQuarnWrkTrk* pOther);

    // Deletes every block.
    void Clear();

    // A new block numbered with the lowest free number, appended.
    int NewBlk(CQuarnWrkBlk** ppBlk);
    CQuarnWrkBlk* NewBlk();

    int GetCount() const { return m_lstBlk.GetCount(); }
    POSITION GetHeadPos() const { return m_lstBlk.GetHeadPosition(); }
    POSITION GetTailPos() const { return m_lstBlk.GetTailPosition(); }
    POSITION GetPos(int index) const { return m_lstBlk.FindIndex(index); }
    int GetNext(POSITION& pos, CQuarnWrkBlk** ppBlk) const;
    CQuarnWrkBlk* GetNext(POSITION& pos) const;
    int GetPrev(POSITION& pos, CQuarnWrkBlk** ppBlk) const;
    CQuarnWrkBlk* GetPrev(POSITION& pos) const;
    // By block number (the first with it), by index, by position.
    int Get(DWORD blkNo, CQuarnWrkBlk** ppBlk) const;
    int Get(int index, CQuarnWrkBlk** ppBlk) const;
    int Get(POSITION pos, CQuarnWrkBlk** ppBlk) const;
    CQuarnWrkBlk* Get(DWORD blkNo) const;
    CQuarnWrkBlk* Get(int index) const;
    CQuarnWrkBlk* Get(POSITION pos) const;
    int GetIndex(const CQuarnWrkBlk* pBlk) const;

    // Inserts take the block over, make this track its owner and store the
    // position in it.
    POSITION AddHead(std::unique_ptr<CQuarnWrkBlk> pBlk);
    POSITION AddTail(std::unique_ptr<CQuarnWrkBlk> pBlk);
    POSITION InsertAfter(POSITION pos, std::unique_ptr<CQuarnWrkBlk> pBlk);
    POSITION InsertBefore(POSITION pos, std::unique_ptr<CQuarnWrkBlk> pBlk);
    POSITION Find(const CQuarnWrkBlk* pBlk) const;
    // Unlinking hands the block to the caller.
    std::unique_ptr<CQuarnWrkBlk> Remove(const CQuarnWrkBlk* pBlk, POSITION start);
    std::unique_ptr<CQuarnWrkBlk> Remove(POSITION pos);
    CQuarnWrkBlkList RemoveAll();
    int GetBlkList(CQuarnWrkBlkList** ppList);
    CQuarnWrkBlkList* GetBlkList() { return &m_lstBlk; }
    const CQuarnWrkBlkList* GetBlkList() const { return &m_lstBlk; }

    int HaveNote() const;
    int GetEvntNum() const;
    LONGLONG GetStartTime() const;
    LONGLONG GetEndTime() const;
    // Every block's events in time order (see CQuarnWrkBlk::MakeWrkEvntList).
    int MakeWrkEvntList(CQuarnWrkEvntList& list) const;
    int MakeWrkEvntList(CQuarnWrkEvntOwnList& list) const;
    // The track line ("TRK:3, ch10, port1") and every block's text.
    int GetStrList(CExStringList& list, UINT setNo, int bValues) const;

    int GetOwner(CQuarnWrk** ppWrk) const;
    CQuarnWrk* GetOwner() const { return m_pOwner; }
    void SetOwner(CQuarnWrk* pWrk) { m_pOwner = pWrk; }
    DWORD GetTrkNo() const { return m_ulTrkNo; }
    void SetTrkNo(DWORD v) { m_ulTrkNo = v; }
    DWORD GetOrigTrkNo() const { return m_ulOrigTrkNo; }
    void SetOrigTrkNo(DWORD v) { m_ulOrigTrkNo = v; }
    DWORD GetMidiTrkNo() const { return m_ulMidiTrkNo; }
    void SetMidiTrkNo(DWORD v) { m_ulMidiTrkNo = v; }
    DWORD GetCh() const { return m_ulCh; }
    void SetCh(DWORD v) { m_ulCh = v; }
    DWORD GetOrigCh() const { return m_ulOrigCh; }
    void SetOrigCh(DWORD v) { m_ulOrigCh = v; }
    DWORD GetPort() const { return m_ulPort; }
    void SetPort(DWORD v) { m_ulPort = v; }
    DWORD GetOrigPort() const { return m_ulOrigPort; }
    void SetOrigPort(DWORD v) { m_ulOrigPort = v; }
    int GetTrkName(CExString* pName) const;
    const CExString& GetTrkName() const { return m_strTrkName; }
    void SetTrkName(const CExString& name) { m_strTrkName = name; }
    LONG GetSeqTrkNo() const { return m_iSeqTrkNo; }
    void SetSeqTrkNo(LONG v) { m_iSeqTrkNo = v; }
    POSITION GetPosTrk() const { return m_posTrk; }
    void SetPosTrk(POSITION pos)
    {
        m_posTrk = pos;
        CQuarnPlaceChanges::Note();
    }
    LONG GetSelTrk() const { return m_iSelTrk; }
    void SetSelTrk(LONG v)
    {
        m_iSelTrk = v;
        CQuarnWrkEvntChanges::NoteEvnt();
    }
    LONG GetTrkAttr() const { return m_iTrkAttr; }
    void SetTrkAttr(LONG v) { m_iTrkAttr = v; }
    // The song track and block the track was read from (host positions as
    // numbers; 0 for none).
    ULONG_PTR GetOrgTrkID() const { return m_ulOrgTrkID; }
    void SetOrgTrkID(ULONG_PTR v) { m_ulOrgTrkID = v; }
    ULONG_PTR GetOrgBlkID() const { return m_ulOrgBlkID; }
    void SetOrgBlkID(ULONG_PTR v) { m_ulOrgBlkID = v; }
    // A track of what lies around selected notes, read for the rules to look
    // at: the song keeps those events, so the track is never written back.
    bool IsContext() const { return m_bContext; }
    void SetContext(bool context) { m_bContext = context; }

protected:
    void ClearBlkList();
    DWORD GetFreeBlkNo() const;

private:
    enum class CopyMode { Assign, ForCore, NewEvntNo };
    void CopyFrom(const CQuarnWrkTrk& other, CopyMode mode, int bSetSeq);
    // What a copy takes of the other track before its blocks and after them.
    void CopyHeadFrom(const CQuarnWrkTrk& other);
    void CopyTailFrom(const CQuarnWrkTrk& other);
    // A block for each of the list's, numbered as it is, filled by fill
    // (new block, source block) and appended.
    template <class List, class Fill>
    void AppendBlksLike(List& src, Fill fill);
    POSITION Placed(POSITION pos, CQuarnWrkBlk* pBlk);

    CQuarnWrk* m_pOwner;
    POSITION m_posTrk = nullptr;
    CQuarnWrkBlkList m_lstBlk;
    DWORD m_ulTrkNo;
    DWORD m_ulOrigTrkNo;
    DWORD m_ulCh;
    DWORD m_ulOrigCh;
    DWORD m_ulPort;
    DWORD m_ulOrigPort;
    CExString m_strTrkName;
    DWORD m_ulMidiTrkNo;
    LONG m_iSelTrk = 0;
    LONG m_iTrkAttr = 0;
    ULONG_PTR m_ulOrgTrkID = 0;
    ULONG_PTR m_ulOrgBlkID = 0;
    LONG m_iSeqTrkNo = -1;
    bool m_bContext = false;
};
