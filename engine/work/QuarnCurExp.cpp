/*
 * Reads and writes the current expression pointer in whichever context is current.
 */
#include "engine/work/QuarnCurExp.h"

#include "engine/work/QuarnContext.h"

CQuarnExpErrSink* CQuarnCurExp::Get() { return CQuarnContext::Current().m_pCurExpEvnt; }

void CQuarnCurExp::Set(CQuarnExpErrSink* pExp) { CQuarnContext::Current().m_pCurExpEvnt = pExp; }
