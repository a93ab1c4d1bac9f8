// The voice set of the channel tracks of a read: the set-up events of the
// converted channel, of the further used channels and of the channels that
// are not converted, then the removal of the converted channel's own XG bank
// and program messages from the song.

#include "engine/work/QuarnEditorUtil.h"

#include "engine/work/PgBsel.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnPrefSetting.h"
#include "engine/work/QuarnWrk.h"

#include <algorithm>

int CQuarnEditorUtil::ProcVceSet(CQuarnWrk* wrk, const QuarnLumoVoice* chInfo, int vceArg)
{
    CQuarnEditorMgr* mgr = GetEditorMgr();
    const IQuarnView* view = GetConvView();
    const CQuarnPrefSetting* setting = view ? view->GetPrefSetting() : nullptr;
    const int keepCont = setting ? setting->GetKeepCont() : 0;
    if (!mgr || !wrk)
        return 1;
    mgr->SetPbExist(view ? view->GetPbExist() : 0);
    const CQuarnArrayCh* used = mgr->GetUsedArrayCh();
    if (wrk->GetCount() <= 1 || !used)
        return 1;
    mgr->IsSelectBlk();
    bool firstOut = false;
    const int n = std::min(used->GetOrigiChNum(), kMaxChTrk);
    for (int i = 1; i <= n; ++i) {
        CQuarnWrkTrk* trk = wrk->Get(static_cast<DWORD>(i));
        CQuarnWrkBlk* blk = trk ? trk->Get(0) : nullptr;
        if (!blk)
            continue;
        const auto value = static_cast<DWORD>(used->GetOrigiCh(i - 1));
        const DWORD ch = value & 0x0F;
        const DWORD port = (value >> 8) & 0xFF;
        if (i == 1) {
            if (const int r = mgr->OutEvntFirstBlk(wrk, blk, ch, port, vceArg, keepCont, chInfo))
                return r;
            if (const int r = mgr->OutEvntFirstBlkNonCh(wrk, blk, vceArg))
                return r;
            firstOut = true;
        } else {
            if (!firstOut)
                return 1;
            mgr->OutEvntOtherBlk(wrk, blk, ch, port, vceArg);
        }
    }
    if (!firstOut)
        return 1;
    // The converted part takes its voice from the target voice: its own XG
    // bank and program messages leave the song, as one undo step, and only
    // once everything above succeeded.
    // Inside an edit the owner already holds, the deletions join it.
    if (CPgBsel* list = view ? view->GetPgBsel() : nullptr) {
        if (mgr->GetMpLock()) {
            list->DeleteAllEvnt();
        } else {
            if (mgr->CreateMpLock(1) >= 0)
                list->DeleteAllEvnt();
            mgr->DeleteMpLock();
        }
    }
    return 0;
}
