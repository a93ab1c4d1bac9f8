/*
 * Reads and writes the listed exv flags on the current event; without one, a read gives 0.0 and a
 * write does nothing.
 */
#include "engine/rules/QuarnRulDataExv.h"

#include "engine/work/QuarnWrkEvnt.h"

double CQuarnRulDataExv::GetData() const
{
    CQuarnWrkEvnt* cur = GetCurEvnt();
    if (!cur)
        return 0.0;
    for (int n : m_list)
        if (n >= 0 && cur->GetExv(n))
            return 1.0;
    return 0.0;
}

void CQuarnRulDataExv::SetData(int value) const
{
    CQuarnWrkEvnt* cur = GetCurEvnt();
    if (!cur)
        return;
    for (int n : m_list)
        if (n >= 0)
            cur->SetExv(n, value);
}
