#pragma once
// The velocity-sense depth and offset that XG Multi Part messages of the
// selected channel give (parameters 0C and 0D), in time order. While the
// channel is read, every note's velocity passes through GetConvVal, so the
// rules see the velocity the instrument would apply. Owns its entries.

#include "platform/PtrList.h"
#include "platform/WinTypes.h"

#include <memory>

class CVeloSensEvnt {
public:
    enum : char { kDepth = 0, kOffset = 1 };

    virtual ~CVeloSensEvnt() = default;

    char GetKind() const { return m_cKind; }
    LONGLONG GetTime() const { return m_llTime; }
    BYTE GetVal() const { return m_byVal; }
    void SetKind(char kind) { m_cKind = kind; }
    void SetTime(LONGLONG time) { m_llTime = time; }
    void SetVal(BYTE val) { m_byVal = val; }

private:
    char m_cKind = 0;
    LONGLONG m_llTime = 0; // engine ticks within the message's block
    BYTE m_byVal = 64;
};

using CVeloSensList = OwnedPtrList<CVeloSensEvnt>;

class CVeloSens {
public:
    CVeloSens() : m_pList(std::make_unique<CVeloSensList>()) {}
    virtual ~CVeloSens() = default;
    CVeloSens(const CVeloSens&) = delete;
    CVeloSens& operator=(const CVeloSens&) = delete;

    // Takes the entry and places it after the entries of its time.
    void InsertEvnt(std::unique_ptr<CVeloSensEvnt> evnt);
    void ClearVeloSensList();
    void SetVeloSensList(std::unique_ptr<CVeloSensList> list) { m_pList = std::move(list); }
    CVeloSensList* GetVeloSensList() const { return m_pList.get(); }
    // The velocity under the depth and offset in force before the time (an
    // entry at exactly the time does not apply yet), held to 1..127.
    BYTE GetConvVal(LONGLONG time, BYTE velocity) const;

private:
    std::unique_ptr<CVeloSensList> m_pList;
};
