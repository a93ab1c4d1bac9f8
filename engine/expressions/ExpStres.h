#pragma once
// The bases of the stress expressions, which change the loudness of a part:
// CQuarnExpStres keeps the matched events; CQuarnExpStresVelo is the base of
// the velocity forms, CQuarnExpStresCont with CQuarnExpStresContCc that of
// the controller forms (ContNo: the controller number they read and write).
// The forms that work on measure positions are built without events.

#include "engine/expressions/QuarnExpMatched.h"

class CQuarnExpStres : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "CQuarnExpStres";
    using CQuarnExpMatched::CQuarnExpMatched;
    const char* ClassName() const override { return kClassName; }
};

class CQuarnExpStresVelo : public CQuarnExpStres {
public:
    static constexpr const char* kClassName = "CQuarnExpStresVelo";
    using CQuarnExpStres::CQuarnExpStres;
    const char* ClassName() const override { return kClassName; }
};

class CQuarnExpStresCont : public CQuarnExpStres {
public:
    static constexpr const char* kClassName = "CQuarnExpStresCont";
    using CQuarnExpStres::CQuarnExpStres;
    const char* ClassName() const override { return kClassName; }
};

class CQuarnExpStresContCc : public CQuarnExpStresCont {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCc";

    CQuarnExpStresContCc(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE contNo = 0)
        : CQuarnExpStresCont(pOwner, evntNo, pSrc), m_byContNo(contNo)
    {
    }
    CQuarnExpStresContCc& operator=(const CQuarnExpStresContCc& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetContNo() const { return m_byContNo; }
    void SetContNo(BYTE no) { m_byContNo = no; }

private:
    BYTE m_byContNo = 0;
};
