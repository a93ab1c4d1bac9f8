#pragma once
// What rule evaluation leaves on a work event for one rule set: a parameter
// block, the expression strings, the expression objects made from them and
// the compact binary expression records. Owns all four.

#include "engine/work/ExString.h"
#include "engine/work/QuarnDatExpEvnt.h"
#include "engine/work/QuarnExpErrSink.h"
#include "platform/PtrList.h"

#include <vector>

class CQuarnPrmExp {
public:
    CQuarnPrmExp() = default;
    CQuarnPrmExp(const CQuarnPrmExp& other) { *this = other; }
    virtual ~CQuarnPrmExp() = default;

    // Copies the parameter block, the strings and the binary records; the
    // expression objects are not copied: the own list is emptied.
    CQuarnPrmExp& operator=(const CQuarnPrmExp& other);

    std::vector<BYTE>& GetPrm() { return m_prm; }
    const std::vector<BYTE>& GetPrm() const { return m_prm; }
    CExStringList& GetExpStrList() { return m_expStrList; }
    const CExStringList& GetExpStrList() const { return m_expStrList; }
    OwnedPtrList<CQuarnExpErrSink>& GetExpEvntList() { return m_expEvntList; }
    OwnedPtrList<CQuarnDatExpEvnt>& GetDatExpEvntList() { return m_datExpEvntList; }
    const OwnedPtrList<CQuarnDatExpEvnt>& GetDatExpEvntList() const { return m_datExpEvntList; }

private:
    std::vector<BYTE> m_prm;
    CExStringList m_expStrList;
    OwnedPtrList<CQuarnExpErrSink> m_expEvntList{10};
    OwnedPtrList<CQuarnDatExpEvnt> m_datExpEvntList{10};
};
