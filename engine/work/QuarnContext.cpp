/*
 * Keeps a plain pointer to the current context; MakeCurrent hands back the previous one so that a
 * caller can restore it.
 */
#include "engine/work/QuarnContext.h"

#include "engine/work/QuarnSmfBuf.h"
#include "engine/work/QuarnWrkEvnt.h"

namespace {

CQuarnContext* g_pCurrent = nullptr;

} // namespace

CQuarnContext::CQuarnContext() = default;

CQuarnContext::~CQuarnContext()
{
    if (m_pTraceFile)
        std::fclose(m_pTraceFile);
    if (g_pCurrent == this)
        g_pCurrent = nullptr;
}

CQuarnContext& CQuarnContext::Current()
{
    if (g_pCurrent)
        return *g_pCurrent;
    // Built on the first call that finds no current context.
    static CQuarnContext s_default;
    return s_default;
}

CQuarnContext* CQuarnContext::MakeCurrent(CQuarnContext* context)
{
    CQuarnContext* prev = g_pCurrent;
    g_pCurrent = context;
    return prev;
}
