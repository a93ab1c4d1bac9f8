// Track numbers, ports and channels of the work's tracks before a converted
// part is written back. Track number 10 (any number n with n mod 16 = 10)
// is kept for drum parts whenever the work holds one.

#include "engine/work/QuarnWrk.h"

#include "engine/work/QuarnPref.h"
#include "engine/work/QuarnPrefSep.h"
#include "platform/CRuntime.h"

#include <algorithm>

namespace {

constexpr DWORD kDrumTrkNo = 10;

bool IsDrumNo(DWORD n)
{
    return n % 16 == kDrumTrkNo;
}

} // namespace

// Numbers the tracks in passes that share one table of used numbers. Normal tracks go first, then
// drum tracks already on a drum number, which keep it, then the remaining drum tracks, which take
// what is left. With 16 parts, three normal tracks, a drum track on 10 and one on 5, the normal
// ones get 0 to 2, the first drum track stays on 10 and the second gets 3.
int CQuarnWrk::AssignWrk()
{
    if (m_lstTrk.IsEmpty() || m_lstTrk.GetCount() > m_iMaxPartNum || m_iMaxPartNum <= 0)
        return 1;
    RefPtrList<CQuarnWrkTrk> normal, drum10, drumOther;
    std::vector<int> used(static_cast<size_t>(m_iMaxPartNum), 0);
    if (DivWrkTrkList(&m_lstTrk, &normal, &drum10, &drumOther) != 0)
        return 1;
    const int bDrums = !drum10.IsEmpty() || !drumOther.IsEmpty();
    int result = NormalAssign(m_iMaxPartNum, &normal, bDrums, &used);
    if (result == 0 && bDrums) {
        result = DrumAssign(m_iMaxPartNum, &drum10, &used);
        if (result == 0)
            result = DrumAssign(m_iMaxPartNum, &drumOther, &used);
    }
    return result;
}

// Sorts tracks by the part mode of their first block. A track without blocks lands in none of the
// lists, so it keeps its number; if no track has a block the result is 1.
int CQuarnWrk::DivWrkTrkList(CQuarnWrkTrkList* pTrks, RefPtrList<CQuarnWrkTrk>* pNormal,
                             RefPtrList<CQuarnWrkTrk>* pDrum10, RefPtrList<CQuarnWrkTrk>* pDrumOther) const
{
    if (!pTrks || !pNormal || !pDrum10 || !pDrumOther)
        return 1;
    bool placed = false;
    for (CQuarnWrkTrk* t : *pTrks) {
        const CQuarnWrkBlk* pFirst = t->GetBlkList()->GetHead();
        if (!pFirst)
            continue;
        if (pFirst->GetPartMode() == 0)
            pNormal->AddTail(t);
        else if (IsDrumNo(t->GetTrkNo()))
            pDrum10->AddTail(t);
        else
            pDrumOther->AddTail(t);
        placed = true;
    }
    return placed ? 0 : 1;
}

int CQuarnWrk::NormalAssign(int maxPart, RefPtrList<CQuarnWrkTrk>* pNormal, int bDrums, std::vector<int>* pUsed)
{
    if (!pNormal || !pUsed)
        return 1;
    DWORD i = 0;
    for (CQuarnWrkTrk* t : *pNormal) {
        // One step is enough, since the number after a drum number is not one itself. With drums
        // present, twelve normal tracks get 0 to 9, 11 and 12.
        if (bDrums && IsDrumNo(i))
            ++i;
        if (i >= static_cast<DWORD>(maxPart) || i >= pUsed->size()) {
            DispErrMsg("中間音符ﾃﾞｰﾀ内のNormalﾊﾟｰﾄを再ｱｻｲﾝでｴﾗｰが発生した。", "空いているNormalのﾄﾗｯｸがありません。",
                       "NormalAssign", FormatC("処理中のﾄﾗｯｸのﾄﾗｯｸ番号 = %u", i));
            return 1;
        }
        t->SetTrkNo(i);
        (*pUsed)[i] = 1;
        ++i;
    }
    return 0;
}

int CQuarnWrk::DrumAssign(int maxPart, RefPtrList<CQuarnWrkTrk>* pDrum, std::vector<int>* pUsed)
{
    if (!pDrum || !pUsed)
        return 1;
    for (CQuarnWrkTrk* t : *pDrum) {
        DWORD n = t->GetTrkNo();
        // n changes only when a number is found, and the track keeps its old number until then, so
        // the message can still show it.
        if (GetFreeDrumTrkNo(maxPart, pUsed, n) != 0) {
            DispErrMsg("中間音符ﾃﾞｰﾀ内のDrumﾊﾟｰﾄを再ｱｻｲﾝでｴﾗｰが発生した。", "空いているDrumのﾄﾗｯｸがありません。",
                       "DrumAssign", FormatC("処理中のﾄﾗｯｸのﾄﾗｯｸ番号 = %u", t->GetTrkNo()));
            return 1;
        }
        t->SetTrkNo(n);
        if (n < pUsed->size())
            (*pUsed)[n] = 1;
    }
    return 0;
}

// Leaves a drum number as it is; otherwise looks for a free drum number first and then for any
// free number, lowest first. trkNo is untouched on failure.
int CQuarnWrk::GetFreeDrumTrkNo(int maxPart, std::vector<int>* pUsed, DWORD& trkNo) const
{
    if (!pUsed)
        return 1;
    if (IsDrumNo(trkNo))
        return 0;
    const DWORD limit = std::min<DWORD>(static_cast<DWORD>(maxPart), static_cast<DWORD>(pUsed->size()));
    for (DWORD n = kDrumTrkNo; n < limit; n += 16) {
        if (!(*pUsed)[n]) {
            trkNo = n;
            return 0;
        }
    }
    for (DWORD n = 0; n < limit; ++n) {
        if (!(*pUsed)[n]) {
            (*pUsed)[n] = 1;
            trkNo = n;
            return 0;
        }
    }
    return 1;
}

// Kind 0 gets the lowest free number other than 10, kinds 1 to 5 get 10 or nothing. kNoTrkNo is
// both the size of the table and the answer for no number.
DWORD CQuarnWrk::GetFreeTrkNo(BYTE kind) const
{
    if (m_lstTrk.IsEmpty())
        return 0;
    bool used[kNoTrkNo] = {};
    for (const CQuarnWrkTrk* t : m_lstTrk)
        if (t->GetTrkNo() < kNoTrkNo)
            used[t->GetTrkNo()] = true;
    if (kind == 0) {
        for (DWORD n = 0; n < kNoTrkNo; ++n)
            if (n != kDrumTrkNo && !used[n])
                return n;
        return kNoTrkNo;
    }
    if (kind <= 5 && !used[kDrumTrkNo])
        return kDrumTrkNo;
    return kNoTrkNo;
}

int CQuarnWrk::SetPortChNum(const CQuarnPref* pPref)
{
    const CQuarnPrefSep* pSep = pPref ? pPref->GetSep() : nullptr;
    if (!pSep || pSep->GetGen() == 0)
        return 1;
    // The first track is passed over; the following ones take parts 0, 1, ...
    POSITION pos = m_lstTrk.GetHeadPosition();
    if (pos)
        m_lstTrk.GetNext(pos);
    // Stops at whichever ends first, the tracks or the parts of the preference; tracks beyond that
    // keep their port and channel.
    for (BYTE part = 0; pos && part < pSep->GetGen(); ++part) {
        CQuarnWrkTrk* t = m_lstTrk.GetNext(pos);
        t->SetPort(pSep->GetPort(part));
        t->SetCh(pSep->GetCh(part));
    }
    return 1;
}

int CQuarnWrk::UsedPortCh(DWORD port, DWORD ch) const
{
    bool first = true;
    for (const CQuarnWrkTrk* t : m_lstTrk) {
        // The first track does not count here, just as SetPortChNum gives it no port or channel.
        if (first) {
            first = false;
            continue;
        }
        if (t->GetPort() == port && t->GetCh() == ch)
            return 1;
    }
    return 0;
}
