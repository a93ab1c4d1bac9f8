#include "engine/work/QuarnCurExp.h"

namespace {

struct CurExpState {
    CQuarnExpErrSink* pCurExpEvnt = nullptr;
};

CurExpState& State()
{
    static CurExpState state;
    return state;
}

} // namespace

CQuarnExpErrSink* CQuarnCurExp::Get() { return State().pCurExpEvnt; }

void CQuarnCurExp::Set(CQuarnExpErrSink* pExp) { State().pCurExpEvnt = pExp; }
