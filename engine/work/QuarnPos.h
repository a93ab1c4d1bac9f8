#pragma once
// Ties one item to its place: three list positions (track, block, event), the
// work event it stands for, a reference work event, the note's key at its
// start and end, and an owned copy of a host event record with its data
// bytes. In the work's event-position array the positions are those of the
// event's work track, block and event; in the host bridge's lists they are
// host song positions. The two work events are not owned; the entry lets go
// of them when they are deleted.

#include "engine/work/QuarnWrkEvnt.h"
#include "host/HostRecords.h"
#include "platform/WinTypes.h"

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

class CQuarnWrkBlk;
class CQuarnWrkTrk;

class CQuarnPos : public CQuarnWrkEvntLink {
public:
    // What a look-up of the positions in the work's lists last found, and
    // the stamp of those lists then: while no list of their kinds changed,
    // the same nodes hold the same items. Setting a position forgets it.
    struct Resolved {
        const CQuarnWrkTrk* trk = nullptr;
        const CQuarnWrkBlk* blk = nullptr;
        CQuarnWrkEvnt* evnt = nullptr;
        uint64_t stamp = 0; // 0: nothing remembered
    };

    static constexpr BYTE kNoKey = 255;

    CQuarnPos() { CQuarnPlaceChanges::Note(); }
    CQuarnPos(POSITION posTrk, POSITION posBlk, POSITION posEvnt);
    CQuarnPos(CQuarnWrkEvnt* pWrkEvnt, CQuarnWrkEvnt* pRefWrkEvnt);
    CQuarnPos(POSITION posTrk, POSITION posBlk, POSITION posEvnt, CQuarnWrkEvnt* pWrkEvnt,
              CQuarnWrkEvnt* pRefWrkEvnt);
    virtual ~CQuarnPos();
    CQuarnPos(const CQuarnPos& other);
    // Entries come from a pool: the work makes one per event, for every
    // copy of a channel's work.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* p, std::size_t size) noexcept;
    // The pool gives back the memory it holds with no entry in it.
    static void GiveBackUnused();
    // Positions, both events and both keys as stored, then the host event copy.
    CQuarnPos& operator=(const CQuarnPos& other);

    // The host event copy, or none.
    const tagMPEVENT* Get() const { return m_pHost ? &m_pHost->evnt : nullptr; }
    void Get(POSITION* pTrk, POSITION* pBlk, POSITION* pEvnt, CQuarnWrkEvnt** ppWrkEvnt,
             CQuarnWrkEvnt** ppRefWrkEvnt) const;
    void Get(POSITION* pTrk, POSITION* pBlk, POSITION* pEvnt) const;
    POSITION GetTrk() const { return m_posTrk; }
    POSITION GetBlk() const { return m_posBlk; }
    POSITION GetEvnt() const { return m_posEvnt; }
    int GetWrkEvnt(CQuarnWrkEvnt** ppEvnt) const;
    CQuarnWrkEvnt* GetWrkEvnt() const { return m_pWrkEvnt; }
    int GetRefWrkEvnt(CQuarnWrkEvnt** ppEvnt) const;
    CQuarnWrkEvnt* GetRefWrkEvnt() const { return m_pRefWrkEvnt; }
    BYTE GetKeyHead() const { return m_byKeyHead; }
    BYTE GetKeyTail() const { return m_byKeyTail; }

    // Copies the host event when one is given.
    void Set(const tagMPEVENT* pEvnt);
    // Stores both events without touching the keys.
    void Set(POSITION posTrk, POSITION posBlk, POSITION posEvnt, CQuarnWrkEvnt* pWrkEvnt,
             CQuarnWrkEvnt* pRefWrkEvnt);
    void Set(POSITION posTrk, POSITION posBlk, POSITION posEvnt);
    void SetTrk(POSITION pos)
    {
        m_posTrk = pos;
        m_resolved.stamp = 0;
        CQuarnPlaceChanges::Note();
    }
    void SetBlk(POSITION pos)
    {
        m_posBlk = pos;
        m_resolved.stamp = 0;
        CQuarnPlaceChanges::Note();
    }
    void SetEvnt(POSITION pos)
    {
        m_posEvnt = pos;
        m_resolved.stamp = 0;
        CQuarnPlaceChanges::Note();
    }
    const Resolved& GetResolved() const { return m_resolved; }
    void SetResolved(const Resolved& found) const { m_resolved = found; }
    // Also sets both keys: the note number of a note-on, else 255.
    void SetWrkEvnt(CQuarnWrkEvnt* pEvnt);
    void SetRefWrkEvnt(CQuarnWrkEvnt* pEvnt);
    void SetKeyHead(BYTE key) { m_byKeyHead = key; }
    void SetKeyTail(BYTE key) { m_byKeyTail = key; }

    // An entry of the work's own array: its positions lead to its work event,
    // so they are emptied with it when that event is deleted.
    void SetFollowsWrkEvnt(bool b) { m_bFollowsWrkEvnt = b; }

    void ForgetWrkEvnt(CQuarnWrkEvnt* pEvnt) override;

protected:
    void CreateGmem(DWORD len);
    void CopyGmem(const BYTE* pData, DWORD len);
    void DeleteGmem();
    void CopyMPEvnt(const tagMPEVENT* pSrc);

private:
    // A host event record and the data bytes it points at, which only the
    // host bridge's entries carry: the work makes an entry for every event
    // of every copy of a channel's work, and those carry none.
    struct HostEvnt {
        tagMPEVENT evnt{};
        std::unique_ptr<BYTE[]> gmem;
    };

    void StoreWrkEvnt(CQuarnWrkEvnt* pEvnt);
    void Refer(CQuarnWrkEvnt* pWrkEvnt, CQuarnWrkEvnt* pRefWrkEvnt);

    POSITION m_posTrk = nullptr;
    POSITION m_posBlk = nullptr;
    POSITION m_posEvnt = nullptr;
    mutable Resolved m_resolved;
    CQuarnWrkEvnt* m_pWrkEvnt = nullptr;
    CQuarnWrkEvnt* m_pRefWrkEvnt = nullptr;
    std::unique_ptr<HostEvnt> m_pHost;
    BYTE m_byKeyHead = kNoKey;
    BYTE m_byKeyTail = kNoKey;
    bool m_bFollowsWrkEvnt = false;
};

// An owning array of entries indexed by number; an empty slot holds none.
using CQuarnPosArray = std::vector<std::unique_ptr<CQuarnPos>>;
