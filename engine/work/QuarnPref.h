#pragma once
// The engine preferences the processor fills before each conversion. So far
// only the separation part; it owns that part when one is set.

#include "engine/work/QuarnPrefSep.h"

#include <memory>

class CQuarnPref {
public:
    virtual ~CQuarnPref() = default;

    CQuarnPrefSep* GetSep() const { return m_pSep.get(); }
    // 1 when a separation part is handed out.
    int GetSep(CQuarnPrefSep** out) const
    {
        if (out)
            *out = m_pSep.get();
        return m_pSep ? 1 : 0;
    }
    void SetSep(std::unique_ptr<CQuarnPrefSep> sep) { m_pSep = std::move(sep); }

private:
    std::unique_ptr<CQuarnPrefSep> m_pSep;
};
