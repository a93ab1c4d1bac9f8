#pragma once
// Marks the notes of close groups that hold a grace note, so the rules can
// tell an ornament from the melody: a group starts at a note and takes every
// further note that begins at most Mergine later; a member shorter than
// LongestGrace and than MaxGraceRatio of the group's longest note is a
// grace note, and then every note of the group is marked. Only the selected
// tracks are looked at; nothing is deleted. The work is not owned.

#include "platform/WinTypes.h"

class CQuarnWrk;

class CDelGrace {
public:
    CDelGrace() = default;
    virtual ~CDelGrace() = default;

    CQuarnWrk* GetWrk() const { return m_pWrk; }
    LONGLONG GetMergine() const { return m_llMergine; }
    LONGLONG GetLongestGrace() const { return m_llLongestGrace; }
    double GetMaxGraceRatio() const { return m_dMaxGraceRatio; }
    void SetWrk(CQuarnWrk* wrk) { m_pWrk = wrk; }
    void SetMergine(LONGLONG ticks) { m_llMergine = ticks; }
    void SetLongestGrace(LONGLONG ticks) { m_llLongestGrace = ticks; }
    void SetMaxGraceRatio(double ratio) { m_dMaxGraceRatio = ratio; }

    // 0, or 1 when the work is missing.
    int DelGrace();

private:
    CQuarnWrk* m_pWrk = nullptr;
    LONGLONG m_llMergine = 20;
    LONGLONG m_llLongestGrace = 70;
    double m_dMaxGraceRatio = 0.5;
};
