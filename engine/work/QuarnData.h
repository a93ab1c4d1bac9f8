#pragma once
// An integer and a real number side by side, as the rule data keeps them in
// its element and value-number lists.

#include "platform/WinTypes.h"

class CQuarnData {
public:
    CQuarnData() = default;
    explicit CQuarnData(LONG i) : m_iData(i) {}
    explicit CQuarnData(double d) : m_dData(d) {}
    virtual ~CQuarnData() = default;
    CQuarnData(const CQuarnData&) = default;
    CQuarnData& operator=(const CQuarnData&) = default;

    virtual LONG GetIntData() const { return m_iData; }
    virtual double GetDoubleData() const { return m_dData; }
    virtual void SetIntData(LONG i) { m_iData = i; }
    virtual void SetDoubleData(double d) { m_dData = d; }

private:
    LONG m_iData = 0;
    double m_dData = 0.0;
};
