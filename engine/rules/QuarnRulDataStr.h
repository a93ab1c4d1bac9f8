/*
 * Keeps one string; GetData hands out a reference to it, which shows the new text after a later
 * SetData.
 */
#pragma once
// A text datum (`_str<n>`).

#include "engine/rules/QuarnRulData.h"

class CQuarnRulDataStr : public CQuarnRulData {
public:
    CQuarnRulDataStr(CQuarnRulSet* set, UINT no) : CQuarnRulData(RulDataKind::Str, set, no) {}
    void CopyFrom(const CQuarnRulDataStr& other) { m_str = other.m_str; }
    const CExString& GetData() const { return m_str; }
    void SetData(const CExString& str) { m_str = str; }

private:
    CExString m_str;
};
