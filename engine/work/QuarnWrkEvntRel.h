#pragma once
// A pair of an event number and an event; assignment deep-copies the event
// into the own one. Nothing in the engine makes one today.

#include "engine/work/QuarnWrkEvnt.h"

class CQuarnWrkEvntRel : public CQuarnWrkEvntLink {
public:
    CQuarnWrkEvntRel() = default;
    virtual ~CQuarnWrkEvntRel();
    CQuarnWrkEvntRel(const CQuarnWrkEvntRel&) = delete;
    CQuarnWrkEvntRel& operator=(const CQuarnWrkEvntRel& other);

    DWORD GetEvntNo() const { return m_ulEvntNo; }
    CQuarnWrkEvnt* GetWrkEvnt() const { return m_pWrkEvnt; }
    void SetEvntNo(DWORD no) { m_ulEvntNo = no; }
    void SetWrkEvnt(CQuarnWrkEvnt* pEvnt);
    void ForgetWrkEvnt(CQuarnWrkEvnt* pEvnt) override;

private:
    DWORD m_ulEvntNo = 0;
    CQuarnWrkEvnt* m_pWrkEvnt = nullptr;
};
