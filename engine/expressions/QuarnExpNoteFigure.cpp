/*
 * Splits a span into back-to-back notes by whole-number shares and stops at the first one that
 * fails.
 */
#include "engine/expressions/QuarnExpNoteFigure.h"

#include "engine/work/QuarnWrkUtil.h"

#include <cstring>

int CQuarnExpNoteFigure::Make(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG span, const Keys& keys,
                              BYTE velo) const
{
    const LONGLONG q = span / divisor, r = span % divisor;
    const size_t count = std::strlen(roles);
    LONGLONG t = start;
    for (size_t i = 0; i < count; ++i) {
        // With span 100, divisor 8 and parts 2, 1, 5, q is 12 and r is 4, so the lengths are 24,
        // 12 and 64; they fill the span only because the parts add up to the divisor.
        const LONGLONG length = parts[i] * q + (i + 1 == count ? r : 0);
        const BYTE key = roles[i] == 'U' ? keys.upper : roles[i] == 'L' ? keys.lower : keys.main;
        if (const int code = CQuarnWrkUtil::CreNoteTime(pWrk, pBlk, t, key, velo, length))
            return code;
        t += length;
    }
    return 0;
}
