/*
 * Transposes the matched note-ons in place and carries the new key into the note-group entries of
 * the work and the shift record of each note's partner. ConvToWrk asks GetEvntWrkBlk once for the
 * work and uses that one work for the whole list. The group updates themselves are done by
 * CQuarnExpNoteGroup, behind SetKeyHead and SetKeyTail.
 */
#include "engine/expressions/ExpKey.h"

#include "engine/expressions/QuarnExpNoteGroup.h"
#include "engine/work/QuarnWrk.h"

#include <algorithm>

CQuarnWrkBlk* CQuarnExpKey::GetEvntWrkBlk() const
{
    const CQuarnWrkBlk* own = HasEvnts() ? GetMidWrkBlk(0) : nullptr;
    const CQuarnWrk* wrk = own ? own->GetWrk() : nullptr;
    if (!wrk)
        return nullptr;
    for (const CQuarnWrkEvnt* e : *GetWrkEvntList())
        if (e && wrk->IsEvntPos(e))
            return e->GetOwner();
    return nullptr;
}

int CQuarnExpKeySft::SetKeyHead(CQuarnWrk* pWrk, CQuarnWrkEvnt* pEvnt, BYTE key) const
{
    return CQuarnExpNoteGroup::SetKeyHead(pWrk, pEvnt, key);
}

int CQuarnExpKeySft::SetKeyTail(CQuarnWrk* pWrk, CQuarnWrkEvnt* pEvnt, BYTE key) const
{
    return CQuarnExpNoteGroup::SetKeyTail(pWrk, pEvnt, key);
}

int CQuarnExpKeySft::ConvToWrk()
{
    if (m_cShift == 0)
        return 0;
    const CQuarnExpWrkEvntList* list = GetWrkEvntList();
    if (!list)
        return 1;
    const CQuarnWrkBlk* groupBlk = GetEvntWrkBlk();
    CQuarnWrk* wrk = groupBlk ? groupBlk->GetWrk() : nullptr;
    int result = 0;
    for (CQuarnWrkEvnt* e : *list) {
        if (!e)
            continue;
        if ((e->GetStatus() & 0xF0) != 0x90) {
            ReportStage1("Note以外のｲﾍﾞﾝﾄが存在する。", "ConvToWrk",
                         CExString("音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ = :w") + std::to_string(e->GetEvntNo()));
            result = 1;
            continue;
        }
        // The sum is formed as int so that it can leave the BYTE range before the clamp: key 120
        // with shift 12 gives 132, stored as 127.
        const BYTE key = static_cast<BYTE>(std::clamp(int{e->GetPost1()} + m_cShift, 0, 127));
        e->SetPost1(key);
        if (wrk) {
            SetKeyTail(wrk, e, key);
            SetKeyHead(wrk, e, key);
        }
        if (CQuarnWrkEvnt* partner = e->GetProcWrkEvnt())
            partner->AddKeyShift(m_cShift);
    }
    return result;
}
