// The toolbox's shared state, event creation, register swaps, set-up events,
// deletion and note times, and the pitch-bend value of a record.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnCurExp.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkBlk.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

// Register values are full 32-bit numbers, so they are clamped before narrowing: 300 becomes 127,
// where a bare cast would give 44. Velocities go through here as well as keys.
BYTE ClampKey(LONG v)
{
    return static_cast<BYTE>(std::clamp<LONG>(v, 0, 127));
}

} // namespace

void CQuarnWrkUtil::SetExpEvnt(CQuarnExpErrSink* pExpEvnt)
{
    CQuarnCurExp::Set(pExpEvnt);
}

CQuarnExpErrSink* CQuarnWrkUtil::GetExpEvnt()
{
    return CQuarnCurExp::Get();
}

int CQuarnWrkUtil::GetFng()
{
    // The flag lives in the current context, so a value set by SetFng is read back only while that
    // same context is current.
    return CQuarnContext::Current().m_iFng;
}

void CQuarnWrkUtil::SetFng(int b)
{
    CQuarnContext::Current().m_iFng = b;
}

void CQuarnWrkUtil::DispErrMsg(const CExString& title, const CExString& msg, const CExString& func,
                               const CExString& detail)
{
    CQuarnExpErrSink* pCur = CQuarnCurExp::Get();
    // Without a current expression, or once its error kind is nonzero, the text is dropped;
    // callers still report failure through their return value.
    if (pCur && pCur->GetErrKind() == 0)
        pCur->DispErrMsg(title, msg, func, detail);
}

// --- Creation ---

int CQuarnWrkUtil::CreateWrkEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, std::unique_ptr<CQuarnWrkEvnt>* ppEvnt)
{
    if (!pWrk || !pBlk || !ppEvnt)
        return 1;
    // Whatever event the caller's pointer held before is deleted here.
    ppEvnt->reset(new (std::nothrow) CQuarnWrkEvnt(pBlk, pWrk->GetFreeEvntNo()));
    return *ppEvnt ? 0 : 1;
}

int CQuarnWrkUtil::CreateWrkEvnt(CQuarnWrkBlk* pBlk, std::unique_ptr<CQuarnWrkEvnt>* ppEvnt)
{
    // A null block yields a null work, which the three-argument form refuses with 1.
    return CreateWrkEvnt(pBlk ? pBlk->GetWrk() : nullptr, pBlk, ppEvnt);
}

// --- Swaps with the note-information registers ---

namespace {

// Register first read, then written with the old field, then the field set.
template <class Field, class Store>
int Swap(CQuarnWrkEvnt* pEvnt, int reg, Field field, Store store)
{
    if (!pEvnt || reg < 0 || reg >= CQuarnWrkEvnt::kNoteInfoCount)
        return 1;
    // With time 480 and register 960, the event ends at 960 and the register at 480, so a second
    // call undoes the first unless the store had to clamp.
    const LONG v = pEvnt->GetNoteInfo(reg);
    pEvnt->SetNoteInfo(reg, field(pEvnt));
    store(pEvnt, v);
    return 0;
}

// The low 32 bits of a time, as the register keeps them.
LONG Low32(LONGLONG t)
{
    // Higher bits are lost: a time of 2^32 + 5 is kept as 5, and 2^31 turns negative, which a
    // later swap back stores as 0.
    return static_cast<LONG>(static_cast<uint32_t>(t));
}

} // namespace

int CQuarnWrkUtil::SwapOnTime(CQuarnWrkEvnt* pEvnt, int reg)
{
    return Swap(
        pEvnt, reg, [](CQuarnWrkEvnt* e) { return Low32(e->GetTime()); },
        [](CQuarnWrkEvnt* e, LONG v) { e->SetTime(std::max<LONG>(v, 0), 1); });
}

int CQuarnWrkUtil::SwapGateTime(CQuarnWrkEvnt* pEvnt, int reg)
{
    return Swap(
        pEvnt, reg, [](CQuarnWrkEvnt* e) { return Low32(e->GetGateTime()); },
        [](CQuarnWrkEvnt* e, LONG v) { e->SetGateTime(std::max<LONG>(v, 0)); });
}

int CQuarnWrkUtil::SwapNote(CQuarnWrkEvnt* pEvnt, int reg)
{
    // The status is not checked, so on an event other than a note this exchanges data byte 1 all
    // the same.
    return Swap(
        pEvnt, reg, [](CQuarnWrkEvnt* e) { return LONG{e->GetPost1()}; },
        [](CQuarnWrkEvnt* e, LONG v) { e->SetPost1(ClampKey(v)); });
}

int CQuarnWrkUtil::SwapVelo(CQuarnWrkEvnt* pEvnt, int reg)
{
    return Swap(
        pEvnt, reg, [](CQuarnWrkEvnt* e) { return LONG{e->GetPost2()}; },
        [](CQuarnWrkEvnt* e, LONG v) { e->SetPost2(ClampKey(v)); });
}

// --- Set-up events, deletion, note times ---

int CQuarnWrkUtil::IsCopyEvnt(const CQuarnWrkEvnt* pEvnt, int ch, int portAddr)
{
    if (!pEvnt)
        return 0;
    // The mask drops the low four bits, so these kinds match whatever ch and portAddr say; only
    // the test below uses them.
    switch (pEvnt->GetStatus() & 0xF0) {
    case 0xB0: case 0xC0: case 0x10: case 0x20: case 0x30:
        return 1;
    default:
        break;
    }
    // An XG multi-part parameter change (address block 08 or 0A) of this part.
    const BYTE* d = pEvnt->GetData();
    // The length test comes before the bytes are read. Port address 1 with channel 9 needs d[4] to
    // be 25.
    if (pEvnt->GetStatus() == 0xF0 && d && pEvnt->GetDataLen() > 6 && d[0] == 0x43 && d[1] == 0x10 && d[2] == 0x4C &&
        (d[3] == 0x08 || d[3] == 0x0A) && d[4] == portAddr * 16 + ch)
        return 1;
    return 0;
}

int CQuarnWrkUtil::DelEvnt(CQuarnWrkEvnt* pEvnt)
{
    CQuarnWrkBlk* pBlk = pEvnt ? pEvnt->GetOwner() : nullptr;
    // The stored position must still lead to this very event, otherwise Remove would take out a
    // different one.
    if (!pEvnt || !pEvnt->GetPosEvnt() || !pBlk || !pBlk->GetWrk() || pBlk->Get(pEvnt->GetPosEvnt()) != pEvnt) {
        DispErrMsg(kEditErrTitle2, "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄを削除する際にｴﾗｰが発生した。", "CQuarnWrkUtil::DelEvnt", "");
        return 1;
    }
    pBlk->Remove(pEvnt->GetPosEvnt());
    return 0;
}

int CQuarnWrkUtil::ResetNoteOnOff(CQuarnWrkEvnt* pEvnt, LONGLONG on, LONGLONG off)
{
    // Stays null while the arguments are valid. The checks precede any change, so a refused call
    // leaves the note as it was; on equal to off passes and gives length 0.
    const char* detail = nullptr;
    if (!pEvnt)
        detail = "処理対象となっているｲﾍﾞﾝﾄが存在しない。";
    else if (pEvnt->GetStatus() != 0x90)
        detail = "処理対象となっているｲﾍﾞﾝﾄがNoteでない。";
    else if (on > off)
        detail = "Note-Onの時刻がNote-Offの時刻を越えている。";
    if (detail) {
        DispErrMsg(kEditErrTitle1, "NoteのOn-Off時刻を変更する際にｴﾗｰが発生しました。", "CQuarnWrkUtil::ResetNoteOnOff",
                   detail);
        return 1;
    }
    // Read before SetTime overwrites it, as the shift below needs it: moving a note from 960 to
    // 1000 with off 1440 gives length 440 and shift 40.
    const LONGLONG old = pEvnt->GetTime();
    pEvnt->SetTime(on, 1);
    pEvnt->SetGateTime(off - on);
    if (CQuarnWrkBlk* pBlk = pEvnt->GetOwner())
        pBlk->Move(pEvnt);
    if (CQuarnWrkEvnt* pProc = pEvnt->GetProcWrkEvnt())
        pProc->AddTimeShift(on - old);
    return 0;
}

// --- Pitch-bend value ---

short CQuarnWrkUtil::GetPitchBend(_WRK_EVNT rec)
{
    // Data bytes 0 and 64 give 0, 127 and 127 give 8191, 0 and 0 give -8192.
    return static_cast<short>((rec.Post2 - 64) * 128 + (rec.Post1 & 0x7F));
}

void CQuarnWrkUtil::SetPitchBend(_WRK_EVNT& rec, short value)
{
    // The caller must keep value in -8192..8191: 8192 would become 16384, lose its top bit in the
    // masks and read back as -8192.
    const int u = value + 8192;
    rec.Post1 = static_cast<BYTE>(u & 0x7F);
    rec.Post2 = static_cast<BYTE>((u >> 7) & 0x7F);
}
