#pragma once
// The debug records: expressions that change nothing. A rule set uses them
// to carry a value it computed (an integer, an integer with a label, or a
// real number) with the events it matched into the expression listing. They
// are loaded, copied, re-linked and listed like every expression but run no
// pass, and the conversion core's copy of the tree leaves them out; the
// rule run of a conversion makes none: it reads the texts that may post a
// notice, and keeps the others by their class name alone.

#include "engine/expressions/QuarnExpMatched.h"
#include "engine/work/ExString.h"

class CQuarnExpDebug : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "CQuarnExpDebug";
    using CQuarnExpMatched::CQuarnExpMatched;
    const char* ClassName() const override { return kClassName; }
};

class CQuarnExpDebug_i : public CQuarnExpDebug {
public:
    static constexpr const char* kClassName = "CQuarnExpDebug_i";

    CQuarnExpDebug_i(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, LONG value = 0)
        : CQuarnExpDebug(pOwner, evntNo, pSrc), m_iValue(value)
    {
    }
    CQuarnExpDebug_i& operator=(const CQuarnExpDebug_i& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetValue() const { return m_iValue; }
    void SetValue(LONG v) { m_iValue = v; }

private:
    LONG m_iValue = 0;
};

class CQuarnExpDebug_i2 : public CQuarnExpDebug {
public:
    static constexpr const char* kClassName = "CQuarnExpDebug_i2";

    // A null label leaves the text empty.
    CQuarnExpDebug_i2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                      const char* info = nullptr, LONG value = 0)
        : CQuarnExpDebug(pOwner, evntNo, pSrc), m_strInfo(info), m_iValue(value)
    {
    }
    CQuarnExpDebug_i2& operator=(const CQuarnExpDebug_i2& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetValue() const { return m_iValue; }
    CExString GetInfo() const { return m_strInfo; }
    void SetValue(LONG v) { m_iValue = v; }
    void SetInfo(const CExString& info) { m_strInfo = info; }
    void SetInfo(const char* info) { m_strInfo = CExString(info); }

private:
    CExString m_strInfo;
    LONG m_iValue = 0;
};

class CQuarnExpDebug_d : public CQuarnExpDebug {
public:
    static constexpr const char* kClassName = "CQuarnExpDebug_d";

    CQuarnExpDebug_d(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, double value = 0.0)
        : CQuarnExpDebug(pOwner, evntNo, pSrc), m_dValue(value)
    {
    }
    CQuarnExpDebug_d& operator=(const CQuarnExpDebug_d& other) = default;
    const char* ClassName() const override { return kClassName; }

    double GetValue() const { return m_dValue; }
    void SetValue(double v) { m_dValue = v; }

private:
    double m_dValue = 0.0;
};
