// Value access, insertion and gathering shared by the curve, template and
// ornament operations.

#include "engine/work/QuarnWrkShapeKit.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkTrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>

namespace QuarnShapeKit {

// The half takes the sign of x before the conversion, so 2.5 becomes 3.0 and -2.5 becomes -3.0.
LONG RoundAway(double x)
{
    return SaturateToInt32(x >= 0 ? x + 0.5 : x - 0.5);
}

// Differs from RoundAway below zero: -2.7 becomes -2.2 and truncates to -2, where RoundAway gives
// -3.
LONGLONG Nearest(double x)
{
    return SaturateToInt64(x + 0.5);
}

LONGLONG NonNegative(LONGLONG t)
{
    return t < 0 ? 0 : t;
}

// lo must not exceed hi, since std::clamp is undefined for a reversed range.
LONG Clamp(LONG v, LONG lo, LONG hi)
{
    return std::clamp(v, lo, hi);
}

// Control and Level match the same events; the two kinds differ only in how Get and Put treat the
// value.
bool Kind::Is(const CQuarnWrkEvnt* e) const
{
    switch (type) {
    case PitchBend:
        return e->GetStatus() == 0xE0;
    case Control:
    case Level:
        return e->GetStatus() == 0xB0 && e->GetPost1() == ctrl;
    case Tempo:
        return e->GetStatus() == 0xFF && e->GetMetaType() == 0x51;
    }
    return false;
}

LONG Kind::Get(const CQuarnWrkEvnt* e) const
{
    switch (type) {
    // The high seven bits count from 64 as the centre: data bytes 0 and 64 give 0, 0 and 0 give
    // -8192, 127 and 127 give 8191.
    case PitchBend:
        // As GetPitchBend reads it, without a copy of the whole record.
        return static_cast<short>((e->GetPost2() - 64) * 128 + (e->GetPost1() & 0x7F));
    case Control:
        return e->GetPost2();
    case Level:
        return CQuarnWrkUtil::GetEvntLevel(e->Get());
    case Tempo: {
        // The default stands when the event has no data or fewer than the three bytes a tempo
        // takes.
        DWORD tempo = CQuarnUtil::GetDefaultTempo();
        if (e->GetData() && e->GetDataLen() >= 3)
            CQuarnUtil::GetTempo(e->GetData(), &tempo);
        return static_cast<LONG>(tempo);
    }
    }
    return 0;
}

void Kind::Put(CQuarnWrkEvnt* e, LONG v) const
{
    switch (type) {
    // Shifting by 8192 makes the value 0..16383, which splits into two seven-bit halves. For -1
    // that is 8191, stored as 127 and 63, and Get turns these back into (63 - 64) * 128 + 127 =
    // -1.
    case PitchBend: {
        // As SetPitchBend writes it, without a copy of the whole record.
        const LONG u = Clamp(v, -8192, 8191) + 8192;
        e->SetPost1(static_cast<BYTE>(u & 0x7F));
        e->SetPost2(static_cast<BYTE>((u >> 7) & 0x7F));
        return;
    }
    case Control:
        e->SetPost2(static_cast<BYTE>(Clamp(v, 0, 127)));
        return;
    case Level: {
        // The level is set on a copy of the record, which then has to be stored back into the
        // event.
        _WRK_EVNT rec = e->Get();
        CQuarnWrkUtil::SetEvntLevel(rec, static_cast<short>(Clamp(v, -32768, 32767)));
        e->Set(rec);
        return;
    }
    case Tempo: {
        BYTE bytes[3] = {};
        // A negative value would turn into a huge tempo in the unsigned cast, so it is held to 0
        // first.
        CQuarnUtil::SetTempo(bytes, static_cast<DWORD>(std::max<LONG>(v, 0)));
        e->SetMeta(0x51, bytes, 3);
        return;
    }
    }
}

// The event is only made, not inserted: the caller owns it through out and passes it to InsertNew.
// Status and controller are set here because Put writes just the value for control changes and
// bends.
int Kind::New(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, LONG v, std::unique_ptr<CQuarnWrkEvnt>* out) const
{
    if (int r = CQuarnWrkUtil::CreateWrkEvnt(pWrk, pBlk, out))
        return r;
    CQuarnWrkEvnt* e = out->get();
    e->SetStatus(type == PitchBend ? 0xE0 : type == Tempo ? 0xFF : 0xB0);
    if (type == Control || type == Level)
        e->SetPost1(ctrl);
    e->SetTime(time, 1);
    Put(e, v);
    return 0;
}

TrimEnds ChooseTrim(BYTE kind, LONG startLevel, signed char curve, BYTE bI, bool bShortOfRange)
{
    if (kind == 2)
        return {true, true};
    if (kind != 1)
        return {};
    // With kind 1, a start level of 0 and a positive curve trim the start, and a negative curve
    // trims the end. bI of 1 and a short range each trim their end whatever the curve is.
    return {(startLevel == 0 && curve > 0) || bI == 1, (startLevel == 0 && curve < 0) || bShortOfRange};
}

bool QuantiseSetup(const Own* pCrv, double start, double end, double* pStep, bool* pRising, int* pResult)
{
    *pResult = *pStep == 0 ? 0 : !pCrv ? 1 : 0;
    // A zero step answers 0 even when the list is missing. Equal start and end also answer 0 if
    // the list is there, and the direction is then left unset. Otherwise a step of 2 from 10 down
    // to 0 becomes -2.
    if (*pStep == 0 || !pCrv || start == end)
        return false;
    *pRising = start < end;
    *pStep = *pRising ? std::fabs(*pStep) : -std::fabs(*pStep);
    return true;
}

CQuarnWrkEvnt* InsertNew(CQuarnWrkBlk* pBlk, std::unique_ptr<CQuarnWrkEvnt> e)
{
    if (CQuarnWrk* pWrk = pBlk->GetWrk())
        e->SetEvntNo(pWrk->GetFreeEvntNo());
    e->SetOwner(pBlk);
    e->SetTime(e->GetTime(), 1);
    // The plain pointer is taken before the move, which empties e; from Sort on the block owns the
    // event.
    CQuarnWrkEvnt* p = e.get();
    pBlk->Sort(std::move(e), 1);
    return p;
}

// Example with from 100, to 200 and initial 0: events of value 10 at 50 and 30 at 150 give a list
// of a new event at 100 with value 10, the one at 150, and a new one at 200 with value 30. The
// event at 50 only supplies the value.
int GatherRange(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, Ref* pList, LONGLONG from, LONGLONG to, const Kind& kind,
                LONG initial)
{
    if (!pWrk || !pBlk || !pList)
        return 1;
    LONG before = initial, last = initial;
    bool atFrom = false, atTo = false;
    // The list is in time order: the value before comes from the last event
    // of the kind ahead of from, the range from the events after it.
    const Own* pEvnts = pBlk->GetEvntList();
    // Looking one tick earlier keeps events exactly at from out of the backward search. The
    // smallest time has nothing before it, and subtracting 1 from it would overflow.
    const POSITION ahead = from == LLONG_MIN ? nullptr : pBlk->SeekTime(from - 1);
    for (POSITION pos = ahead; pos; pos = Own::Prev(pos))
        if (const CQuarnWrkEvnt* e = pEvnts->GetAt(pos); kind.Is(e)) {
            before = last = kind.Get(e);
            break;
        }
    // Without an event ahead of from the walk starts at the head of the block. The list is sorted,
    // so the first event past to ends it.
    for (POSITION pos = ahead ? Own::Next(ahead) : pEvnts->GetHeadPosition(); pos; pos = Own::Next(pos)) {
        CQuarnWrkEvnt* e = pEvnts->GetAt(pos);
        if (e->GetTime() > to)
            break;
        if (!kind.Is(e))
            continue;
        last = kind.Get(e);
        pList->AddTail(e);
        atFrom = atFrom || e->GetTime() == from;
        atTo = atTo || e->GetTime() == to;
    }
    std::unique_ptr<CQuarnWrkEvnt> anchor;
    if (!atFrom) {
        if (int r = kind.New(pWrk, pBlk, from, before, &anchor))
            return r;
        pList->AddHead(InsertNew(pBlk, std::move(anchor)));
        // When from and to are the same time, the start anchor serves as the end anchor too, so no
        // second event is made there.
        atTo = atTo || from == to;
    }
    if (!atTo) {
        // A failure here returns with the start anchor, if one was made, already in the block and
        // the list.
        if (int r = kind.New(pWrk, pBlk, to, last, &anchor))
            return r;
        pList->AddTail(InsertNew(pBlk, std::move(anchor)));
    }
    return 0;
}

int ClearPbToCentre(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, BYTE status)
{
    if (!pBlk)
        return 1;
    Own* pList = pBlk->GetEvntList();
    int r = CQuarnWrkUtil::DelEvntList(pList, from, to, status, 0);
    // Each step runs only while r is still 0, so the first failure skips the rest and is the
    // result. The deletions come before the new bends, which would otherwise be deleted with the
    // old ones.
    r = r ? r : CQuarnWrkUtil::DelPbTime(pList, from);
    r = r ? r : CQuarnWrkUtil::DelPbTime(pList, to);
    r = r ? r : CQuarnWrkUtil::CrePbTime(pWrk, pBlk, from, 0, 0);
    return r ? r : CQuarnWrkUtil::CrePbTime(pWrk, pBlk, to, 0, 0);
}

int ClearCcToZero(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, BYTE ctrl)
{
    if (!pBlk)
        return 1;
    int r = CQuarnWrkUtil::DelEvntList(pBlk->GetEvntList(), from, to, 0xB0, ctrl);
    r = r ? r : CQuarnWrkUtil::CreContCcTime(pWrk, pBlk, from, ctrl, 0);
    return r ? r : CQuarnWrkUtil::CreContCcTime(pWrk, pBlk, to, ctrl, 0);
}

bool IsNote(const CQuarnWrkEvnt* e)
{
    return e->GetStatus() == 0x90;
}

// text must have at least three readable bytes; the length test comes first, so the comparison
// stays within the event's data.
bool IsMarker(const CQuarnWrkEvnt* e, const char* text)
{
    return e->GetStatus() == 0xFF && e->GetMetaType() == 0x01 && e->GetDataLen() == 3 && e->GetData() &&
           std::memcmp(e->GetData(), text, 3) == 0;
}

// Tempos are microseconds per quarter, so a pattern at 500000 in a song at 1000000 gives 0.5, and
// 480 pattern ticks become 240 song ticks. Without a work, first track or first block the song
// counts as being at the default tempo. A song tempo of 0 gives 0.0 instead of a division by zero.
double PatternTempoRatio(CQuarnWrk* pWrk, const Own* pPtn, LONGLONG ptnStart, LONGLONG time)
{
    const CQuarnWrkTrk* pTrk = pWrk ? pWrk->Get(0) : nullptr;
    const CQuarnWrkBlk* pFirst = pTrk ? pTrk->Get(0) : nullptr;
    const DWORD song =
        pFirst ? CQuarnWrkUtil::GetCurrentTempo(pFirst->GetEvntList(), time) : CQuarnUtil::GetDefaultTempo();
    const DWORD ptn = CQuarnWrkUtil::GetCurrentTempo(pPtn, ptnStart);
    return song ? static_cast<double>(ptn) / song : 0.0;
}

// rec is passed by value, so the changes below leave the caller's record alone. ppMade is written
// only on success, and the block keeps ownership of the note it points to.
int PlaceNote(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, _WRK_EVNT rec, LONGLONG time, LONGLONG gate, BYTE note, LONG velo,
              LONG bCreate, CQuarnWrkEvnt** ppMade)
{
    std::unique_ptr<CQuarnWrkEvnt> e;
    if (int r = CQuarnWrkUtil::CreateWrkEvnt(pWrk, pBlk, &e))
        return r;
    rec.Status = 0x90;
    rec.Post1 = note;
    rec.Post2 = static_cast<BYTE>(Clamp(velo, 0, 127));
    rec.Time = NonNegative(time);
    rec.GateTime = NonNegative(gate);
    // The meta fields are emptied so that the note carries no pointer to the pattern event's
    // bytes.
    rec.MetaType = 0;
    rec.Data = nullptr;
    rec.DataLen = 0;
    e->Set(rec);
    e->SetCreate(bCreate);
    CQuarnWrkEvnt* p = InsertNew(pBlk, std::move(e));
    if (ppMade)
        *ppMade = p;
    return 0;
}

// Returns null when memory runs out, so the caller has to test the result.
std::unique_ptr<CQuarnWrkEvnt> FreeCopy(const CQuarnWrkEvnt* e)
{
    std::unique_ptr<CQuarnWrkEvnt> copy(new (std::nothrow) CQuarnWrkEvnt);
    if (copy)
        *copy = *e;
    return copy;
}

void Report(const char* message, const char* function, const CExString& detail)
{
    CQuarnWrkUtil::DispErrMsg(CQuarnWrkUtil::kEditErrTitle1, message, function, detail);
}

} // namespace QuarnShapeKit
