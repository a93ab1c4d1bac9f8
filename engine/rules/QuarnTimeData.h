#pragma once
// One edit record by which an editor hands a new list of time ranges to the
// time manager: the values of a range and the existing range it edits (none
// for a new one). Refers to that range without owning it.

#include "engine/work/ExString.h"
#include "platform/WinTypes.h"

class CQuarnTimeInfo;

class CQuarnTimeData {
public:
    CQuarnTimeData() = default;
    // Copies range, times, rule type and file name; number and edit flag stay.
    CQuarnTimeData& operator=(const CQuarnTimeData& other)
    {
        if (this != &other) {
            m_pTimeInfo = other.m_pTimeInfo;
            m_llTimeS = other.m_llTimeS;
            m_llTimeE = other.m_llTimeE;
            m_iRulType = other.m_iRulType;
            m_strRulFileName = other.m_strRulFileName;
        }
        return *this;
    }
    CQuarnTimeData(const CQuarnTimeData& other) { *this = other; }

    void Clear()
    {
        m_pTimeInfo = nullptr;
        m_iEdit = 0;
    }
    int IsEdit() const { return m_iEdit; }
    int GetTimeInfo(CQuarnTimeInfo** out) const
    {
        if (!out)
            return 0;
        *out = m_pTimeInfo;
        return 1;
    }
    CQuarnTimeInfo* GetTimeInfo() const { return m_pTimeInfo; }
    DWORD GetTimeNo() const { return m_ulTimeNo; }
    LONGLONG GetTimeS() const { return m_llTimeS; }
    LONGLONG GetTimeE() const { return m_llTimeE; }
    int GetRulType() const { return m_iRulType; }
    const CExString& GetRulFileName() const { return m_strRulFileName; }
    void SetTimeInfo(CQuarnTimeInfo* info) { m_pTimeInfo = info; }
    void SetTimeNo(DWORD no) { m_ulTimeNo = no; }
    void SetTimeS(LONGLONG t) { m_llTimeS = t; }
    void SetTimeE(LONGLONG t) { m_llTimeE = t; }
    void SetRulType(int type) { m_iRulType = type; }
    void SetRulFileName(const CExString& name) { m_strRulFileName = name; }
    void SetEdit(int edit) { m_iEdit = edit; }

private:
    DWORD m_ulTimeNo = 0xFFFFFFFF;
    CQuarnTimeInfo* m_pTimeInfo = nullptr;
    LONGLONG m_llTimeS = 0;
    LONGLONG m_llTimeE = 0;
    int m_iRulType = 0;
    CExString m_strRulFileName;
    int m_iEdit = 0;
};
