/*
 * Answers rule-set queries about the song by reading through to the host, the client channel table
 * or the current conversion view; a missing source gives 1 and leaves the out-parameters
 * untouched.
 */
#include "engine/control/QuarnSrchHostBridge.h"

int CQuarnSrchHostBridge::WalkMaster(LONGLONG upto, const std::function<void(const QuarnMstrEvnt&)>& visit) const
{
    if (!m_pHost)
        return 1;
    // Reads the whole track, not just as far as upto, so a later walk with a larger bound can
    // reuse the copy until the host's change count differs.
    if (!m_mstrRead || m_mstrChanges != m_pHost->GetChangeCount()) {
        CQuarnEditorUtil::ReadMstrTrk(m_pHost, LLONG_MAX, m_mstr);
        m_mstrRead = true;
        m_mstrChanges = m_pHost->GetChangeCount();
    }
    return m_mstr.Walk(upto, [&](const QuarnMstrMeta& m) {
        QuarnMstrEvnt e;
        e.time = m.time;
        e.blkTime = m.blkTime;
        e.metaType = m.type;
        e.data = m.data;
        e.len = m.len;
        visit(e);
    });
}

int CQuarnSrchHostBridge::GetOrigiCh(DWORD portCh, BYTE* program, BYTE* msb, BYTE* lsb) const
{
    const CQuarnArrayCh* client = m_pMgr ? m_pMgr->GetClientArrayCh() : nullptr;
    if (!client)
        return 1;
    return client->GetVoice(client->SearchOrigiCh(portCh), program, msb, lsb);
}

int CQuarnSrchHostBridge::GetLumoVoice(BYTE* program, BYTE* msb, BYTE* lsb) const
{
    const IQuarnView* view = CQuarnEditorUtil::GetConvView();
    const QuarnLumoVoice* voice = view ? view->GetLumoVoice() : nullptr;
    if (!voice)
        return 1;
    // Null out-parameters are skipped, so a caller may ask for the program alone.
    if (program)
        *program = voice->m_byPro;
    if (msb)
        *msb = voice->m_byMsb;
    if (lsb)
        *lsb = voice->m_byLsb;
    return 0;
}
