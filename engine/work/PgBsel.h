#pragma once
// The bank select MSB, bank select LSB and program changes that XG Multi Part
// messages of the selected channel give (parameters 01, 02, 03), in time
// order, each with the host positions of its message. The conversion driver
// fills the list while it scans the selection; once the voice set of the
// converted channel is copied, the channel reading deletes these messages
// from the song, since the converted part takes the target voice instead.
// Owns its entries; the host interface is not owned.

#include "host/PLIXManager.h"
#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <memory>

class CPgBselEvnt {
public:
    enum : char { kBSelMsb = 1, kBSelLsb = 2, kProNo = 3 };

    virtual ~CPgBselEvnt() = default;

    char GetKind() const { return m_cKind; }
    LONGLONG GetTime() const { return m_llTime; }
    BYTE GetVal() const { return m_byVal; }
    POSITION GetTrackID() const { return m_posTrack; }
    POSITION GetBlockID() const { return m_posBlock; }
    POSITION GetEventID() const { return m_posEvent; }
    void SetKind(char kind) { m_cKind = kind; }
    void SetTime(LONGLONG time) { m_llTime = time; }
    void SetVal(BYTE val) { m_byVal = val; }
    void SetTrackID(POSITION p) { m_posTrack = p; }
    void SetBlockID(POSITION p) { m_posBlock = p; }
    void SetEventID(POSITION p) { m_posEvent = p; }
    void GetEventIDs(POSITION* trk, POSITION* blk, POSITION* evnt) const;
    void SetEventIDs(POSITION trk, POSITION blk, POSITION evnt);

private:
    char m_cKind = 0;
    LONGLONG m_llTime = 0; // engine ticks within the message's block
    BYTE m_byVal = 0;
    POSITION m_posTrack = nullptr;
    POSITION m_posBlock = nullptr;
    POSITION m_posEvent = nullptr;
};

using CPgBselList = OwnedPtrList<CPgBselEvnt>;

class CPgBsel {
public:
    explicit CPgBsel(CPLIXManager* host = nullptr) : m_pHost(host), m_pList(std::make_unique<CPgBselList>()) {}
    virtual ~CPgBsel() = default;
    CPgBsel(const CPgBsel&) = delete;
    CPgBsel& operator=(const CPgBsel&) = delete;

    // Takes the entry and places it after the entries of its time.
    void InsertEvnt(std::unique_ptr<CPgBselEvnt> evnt);
    void ClearPgBselList();
    // Deletes from the song every recorded message that is still there (the
    // event at the positions must be the XG Multi Part message of the entry's
    // kind and value) and forgets the positions, so nothing is deleted twice.
    // Needs an open edit; host results are not reported.
    void DeleteAllEvnt();
    // The voice in force at a time: bank select MSB (127 for a drum part,
    // else 0), LSB 0 and program 0, then the values of the entries up to and
    // including the time, the last of each kind winning; a value above 127
    // is passed over. 1 when an output is missing.
    int GetPgBselByTime(LONGLONG time, BYTE* msb, BYTE* lsb, BYTE* pro, int drum) const;
    void SetPLIXManager(CPLIXManager* host) { m_pHost = host; }
    void SetPgBselList(std::unique_ptr<CPgBselList> list) { m_pList = std::move(list); }
    CPgBselList* GetPgBselList() const { return m_pList.get(); }

private:
    CPLIXManager* m_pHost;
    std::unique_ptr<CPgBselList> m_pList;
};
