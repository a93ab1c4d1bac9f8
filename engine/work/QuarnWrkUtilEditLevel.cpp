// Levels in effect and the events that set them: deletes and value shifts
// of controllers, pitch bends and packed RPN/NRPN parameters, the lookups of
// what is in force at a time (with their defaults), semitones to bend units,
// and the creation of single controller, packed and pitch-bend events.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkCond.h"

#include <algorithm>
#include <climits>

namespace {

using Util = CQuarnWrkUtil;

constexpr const char* kWorkErrTitle = "中間作業ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ編集時(第１段階)にｴﾗｰが発生しました。";

bool IsCc(const CQuarnWrkEvnt* e, BYTE cc)
{
    return e->GetStatus() == 0xB0 && e->GetPost1() == cc;
}

bool IsPacked(const CQuarnWrkEvnt* e, BYTE status, BYTE msb, BYTE lsb)
{
    return e->GetStatus() == status && e->GetPost1() == msb && e->GetPost2() == lsb;
}

bool IsPb(const CQuarnWrkEvnt* e)
{
    return e->GetStatus() == 0xE0;
}

bool IsBendRange(BYTE status, BYTE msb, BYTE lsb)
{
    return status == 0x20 && msb == 0 && lsb == 0;
}

// The record that names the bend-range condition (packed RPN 0/0).
_WRK_EVNT BendRangeRec()
{
    _WRK_EVNT rec;
    rec.Status = 0x20;
    return rec;
}

// Takes the event at `at` out of the list and deletes it. An event that
// lies in a block leaves the block through the block, which also lets go of
// its work entry; an event of a referring list that lies in no block is
// only dropped from the list, since the list does not own it.
void EraseAt(CQuarnWrkEvntOwnList* pList, POSITION at)
{
    CQuarnWrkEvnt* e = pList->GetAt(at);
    CQuarnWrkBlk* pBlk = e->GetOwner();
    if (pBlk && pBlk->GetEvntList() == pList && e->GetPosEvnt() == at)
        pBlk->Remove(at);
    else
        pList->RemoveAt(at);
}

void EraseAt(CQuarnWrkEvntList* pList, POSITION at)
{
    CQuarnWrkEvnt* e = pList->RemoveAt(at);
    CQuarnWrkBlk* pBlk = e ? e->GetOwner() : nullptr;
    if (pBlk && pBlk->GetEvntList()->IsLivePosition(e->GetPosEvnt()))
        pBlk->Remove(e->GetPosEvnt());
}

// The block whose own list this is: such a list can be searched from the
// block's seek while the block knows it in time order. A walk from the
// head in its place is reported to the block, which looks over its order
// again once such walks have paid for it.
CQuarnWrkBlk* OwningBlock(const CQuarnWrkEvntOwnList* pList)
{
    const CQuarnWrkEvnt* head = pList->GetHead();
    CQuarnWrkBlk* pBlk = head ? head->GetOwner() : nullptr;
    return pBlk && pBlk->GetEvntList() == pList ? pBlk : nullptr;
}

CQuarnWrkBlk* OwningBlock(const CQuarnWrkEvntList*)
{
    return nullptr;
}

template <class L>
const CQuarnWrkBlk* OrderedBlock(const L* pList)
{
    const CQuarnWrkBlk* pBlk = OwningBlock(pList);
    return pBlk && pBlk->KnowsTimeOrder() ? pBlk : nullptr;
}

template <class L>
void ReportWalk(const L* pList, size_t walked)
{
    if (const CQuarnWrkBlk* pBlk = OwningBlock(pList))
        pBlk->WalkedInstead(walked);
}

// Deletes the matching events of from..to, in list order; a walk ends at
// the first event after `to`. In a list in time order the events of the
// range follow the last one before `from`.
template <class L, class MatchFn>
int EraseRange(L* pList, LONGLONG from, LONGLONG to, MatchFn match)
{
    if (!pList)
        return 1;
    const CQuarnWrkBlk* pBlk = OrderedBlock(pList);
    const POSITION ahead = pBlk && from != LLONG_MIN ? pBlk->SeekTime(from - 1) : nullptr;
    size_t walked = 0;
    for (POSITION pos = ahead ? L::Next(ahead) : pList->GetHeadPosition(); pos; ++walked) {
        const POSITION at = pos;
        CQuarnWrkEvnt* e = pList->GetNext(pos);
        if (e->GetTime() > to)
            break;
        if (e->GetTime() >= from && match(e))
            EraseAt(pList, at);
    }
    if (!pBlk)
        ReportWalk(pList, walked);
    return 0;
}

// The last matching event that a walk from the head meets before the first
// event at or after the time; in a list in time order, the first matching
// one back from the last event before the time.
template <class L, class MatchFn>
const CQuarnWrkEvnt* LastBefore(const L* pList, LONGLONG time, MatchFn match)
{
    if (const CQuarnWrkBlk* pBlk = OrderedBlock(pList)) {
        for (POSITION pos = time == LLONG_MIN ? nullptr : pBlk->SeekTime(time - 1); pos; pos = L::Prev(pos))
            if (match(pList->GetAt(pos)))
                return pList->GetAt(pos);
        return nullptr;
    }
    const CQuarnWrkEvnt* found = nullptr;
    size_t walked = 0;
    for (const CQuarnWrkEvnt* e : *pList) {
        if (e->GetTime() >= time)
            break;
        ++walked;
        if (match(e))
            found = e;
    }
    ReportWalk(pList, walked);
    return found;
}

// Rewrites the matching events of from..to through their record.
template <class L, class MatchFn, class ShiftFn>
int ShiftRange(L* pList, LONGLONG from, LONGLONG to, MatchFn match, ShiftFn shift)
{
    if (!pList)
        return 1;
    for (CQuarnWrkEvnt* e : *pList) {
        if (e->GetTime() > to)
            break;
        if (e->GetTime() < from || !match(e))
            continue;
        _WRK_EVNT rec = e->Get();
        shift(rec);
        e->Set(rec);
    }
    return 0;
}

BYTE AddClamped127(BYTE v, short offset)
{
    return static_cast<BYTE>(std::clamp<LONG>(LONG(v) + offset, 0, 127));
}

// The last matching event strictly before the time, seen from an event:
// the event itself, then forward by number while events lie before the
// time, and only when neither found one, backward by number. The events
// `match` takes are all of one kind (CQuarnWrk::KindOf) unless kind is
// kAnyKind: the work's index of kinds then answers the walk back, which
// crosses the whole part when no such event lies before.
constexpr uint32_t kAnyKind = 0xFFFFFFFF;
template <class MatchFn>
CQuarnWrkEvnt* InForceBefore(const CQuarnWrkEvnt* pEvnt, LONGLONG time, MatchFn match, uint32_t kind = kAnyKind)
{
    const CQuarnWrkBlk* pBlk = pEvnt ? pEvnt->GetOwner() : nullptr;
    const CQuarnWrk* pWrk = pBlk ? pBlk->GetWrk() : nullptr;
    if (!pWrk)
        return nullptr;
    CQuarnWrkEvnt* found = nullptr;
    if (match(pEvnt) && pEvnt->GetTime() < time)
        found = const_cast<CQuarnWrkEvnt*>(pEvnt);
    for (CQuarnWrkEvnt* e = pWrk->GetNextEvntInEvntPosArray(pEvnt->GetEvntNo(), 0); e && e->GetTime() < time;
         e = pWrk->GetNextEvntInEvntPosArray(e->GetEvntNo(), 0))
        if (match(e))
            found = e;
    if (found)
        return found;
    if (kind != kAnyKind) {
        bool answered = false;
        CQuarnWrkEvnt* e = pWrk->GetPrevKindBeforeTime(pEvnt->GetEvntNo(), kind, time, &answered);
        if (answered)
            return e;
    }
    for (CQuarnWrkEvnt* e = pWrk->GetPrevEvntInEvntPosArray(pEvnt->GetEvntNo(), 0); e;
         e = pWrk->GetPrevEvntInEvntPosArray(e->GetEvntNo(), 0))
        if (match(e) && e->GetTime() < time)
            return e;
    return nullptr;
}

bool IsXgPartParam(const CQuarnWrkEvnt* e, BYTE address, bool bAnyDevice, DWORD minLen)
{
    const BYTE* d = e->GetData();
    return e->GetStatus() == 0xF0 && d && e->GetDataLen() >= minLen && d[0] == 0x43 &&
           (bAnyDevice ? (d[1] & 0xF0) == 0x10 : d[1] == 0x10) && d[2] == 0x4C && d[3] == 0x08 && d[5] == address;
}

LONG LookupRange(const CQuarnWrkBlk* pBlk, LONGLONG time)
{
    LONG range = 2;
    if (!pBlk || pBlk->GetCondPos(BendRangeRec(), time, &range, nullptr) != 0)
        return 2;
    return range;
}

// A new event of the block with the record's bytes at the time, inserted in
// time order with registration; null when it could not be made.
CQuarnWrkEvnt* NewEvntAt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE status, BYTE p1, BYTE p2, BYTE p3,
                         bool bBefore, int* pResult)
{
    std::unique_ptr<CQuarnWrkEvnt> pNew;
    *pResult = Util::CreateWrkEvnt(pWrk, pBlk, &pNew);
    if (*pResult || !pNew)
        return nullptr;
    pNew->SetStatus(status);
    pNew->SetPost1(p1);
    pNew->SetPost2(p2);
    pNew->SetPost3(p3);
    pNew->SetPost4(0);
    pNew->SetTime(time, 1);
    CQuarnWrkEvnt* e = pNew.get();
    if (bBefore)
        pBlk->SortBefore(std::move(pNew), 1);
    else
        pBlk->Sort(std::move(pNew), 1);
    return e;
}

// The answer of a delete at a time that has nothing to do: 1 (reported)
// without a block, 0 for no time; -1 when the delete goes ahead.
int CheckDelete(const CQuarnWrkBlk* pBlk, LONGLONG time, const char* kind, const char* func)
{
    if (!pBlk) {
        Util::DispErrMsg(kWorkErrTitle, CExString("中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ") + kind + "を削除する際にｴﾗｰが発生した。", func, "");
        return 1;
    }
    return time == Util::kNoTime ? 0 : -1;
}

int CreCc(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE cc, BYTE value, bool bBefore)
{
    if (time == Util::kNoTime)
        return 0;
    int result = 0;
    CQuarnWrkEvnt* e = NewEvntAt(pWrk, pBlk, time, 0xB0, cc, value, 0, bBefore, &result);
    if (!e)
        return result;
    e->SetCreate(1);
    return pBlk->SetCondPos(e);
}

} // namespace

// --- Deletes ---

template <class L>
int CQuarnWrkUtilEdit::DelContCcTime(L* pList, LONGLONG time, BYTE cc)
{
    return EraseRange(pList, time, time, [cc](const CQuarnWrkEvnt* e) { return IsCc(e, cc); });
}

template <class L>
int CQuarnWrkUtilEdit::DelPackedTime(L* pList, LONGLONG time, BYTE status, BYTE msb, BYTE lsb)
{
    return DelPackedTimeArea(pList, time, time, status, msb, lsb);
}

template <class L>
int CQuarnWrkUtilEdit::DelContCcTimeArea(L* pList, LONGLONG from, LONGLONG to, BYTE cc)
{
    return EraseRange(pList, from, to, [cc](const CQuarnWrkEvnt* e) { return IsCc(e, cc); });
}

template <class L>
int CQuarnWrkUtilEdit::DelPackedTimeArea(L* pList, LONGLONG from, LONGLONG to, BYTE status, BYTE msb, BYTE lsb)
{
    return EraseRange(pList, from, to, [=](const CQuarnWrkEvnt* e) { return IsPacked(e, status, msb, lsb); });
}

int CQuarnWrkUtilEdit::DelPackedTimeArea(CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, BYTE status, BYTE msb,
                                         BYTE lsb)
{
    if (!pBlk)
        return 1;
    const int result = DelPackedTimeArea(pBlk->GetEvntList(), from, to, status, msb, lsb);
    if (result == 0 && IsBendRange(status, msb, lsb))
        return pBlk->DelCondPos(BendRangeRec(), from, to);
    return result;
}

template <class L>
int CQuarnWrkUtilEdit::DelPbTime(L* pList, LONGLONG time)
{
    return EraseRange(pList, time, time, IsPb);
}

template <class L>
int CQuarnWrkUtilEdit::DelPbTimeArea(L* pList, LONGLONG from, LONGLONG to)
{
    return EraseRange(pList, from, to, IsPb);
}

// --- Shifts ---

template <class L>
int CQuarnWrkUtilEdit::ShiftPbEvnt(L* pList, LONGLONG from, LONGLONG to, short offset)
{
    return ShiftRange(pList, from, to, IsPb, [offset](_WRK_EVNT& rec) {
        const LONG v = std::clamp<LONG>(LONG(Util::GetPitchBend(rec)) + offset, -8192, 8191);
        Util::SetPitchBend(rec, static_cast<short>(v));
    });
}

template <class L>
int CQuarnWrkUtilEdit::ShiftCcEvnt(L* pList, BYTE cc, LONGLONG from, LONGLONG to, short offset)
{
    return ShiftRange(
        pList, from, to, [cc](const CQuarnWrkEvnt* e) { return IsCc(e, cc); },
        [offset](_WRK_EVNT& rec) { rec.Post2 = AddClamped127(rec.Post2, offset); });
}

template <class L>
int CQuarnWrkUtilEdit::ShiftPackedEvnt(L* pList, BYTE status, BYTE msb, BYTE lsb, LONGLONG from, LONGLONG to,
                                       short offset)
{
    return ShiftRange(
        pList, from, to, [=](const CQuarnWrkEvnt* e) { return IsPacked(e, status, msb, lsb); },
        [offset](_WRK_EVNT& rec) { rec.Post3 = AddClamped127(rec.Post3, offset); });
}

int CQuarnWrkUtilEdit::ShiftPackedEvnt(CQuarnWrkBlk* pBlk, BYTE status, BYTE msb, BYTE lsb, LONGLONG from,
                                       LONGLONG to, short offset)
{
    if (!pBlk)
        return 1;
    const int result = ShiftPackedEvnt(pBlk->GetEvntList(), status, msb, lsb, from, to, offset);
    if (result == 0 && IsBendRange(status, msb, lsb))
        return pBlk->ShiftCondPos(BendRangeRec(), from, to, offset);
    return result;
}

// --- Pitch bend in force ---

template <class L>
short CQuarnWrkUtilEdit::GetPbLevel(const L* pList, LONGLONG time)
{
    short value = 0;
    if (!pList)
        return 0;
    for (const CQuarnWrkEvnt* e : *pList) {
        if (!IsPb(e))
            continue;
        if (e->GetTime() > time)
            break;
        value = Util::GetPitchBend(e->Get());
    }
    return value;
}

short CQuarnWrkUtilEdit::GetPbLevel(const CQuarnWrkEvnt* pEvnt, LONGLONG time, BYTE bScale)
{
    const CQuarnWrkEvnt* e = InForceBefore(pEvnt, time, IsPb, CQuarnWrk::Kind(0xE0, 0));
    if (!e)
        return 0;
    const short v = Util::GetPitchBend(e->Get());
    if (!bScale)
        return v;
    // Cents under the range in force where the bend lies.
    const double cents = GetPbRangeWrk(e, e->GetTime()) * (v / 8192.0) * 100.0;
    return static_cast<short>(std::clamp(cents, -32768.0, 32767.0));
}

LONG CQuarnWrkUtilEdit::GetPbRange(const CQuarnWrkBlk* pBlk, LONGLONG time)
{
    return LookupRange(pBlk, time);
}

namespace {

// The bend range a walk over a block's events sets: data entry under RPN
// 0/0, a packed RPN 0/0, or the XG part's bend control. Every event counts.
struct PbRangeWalk {
    short value = 2;
    BYTE rpnMsb = 127, rpnLsb = 127;
    bool nrpn = false;

    static bool Counts(const CQuarnWrkEvnt*) { return true; }
    void Step(const CQuarnWrkEvnt* e)
    {
        if (e->GetStatus() == 0xB0) {
            switch (e->GetPost1()) {
            case 101: rpnMsb = e->GetPost2(); nrpn = false; break;
            case 100: rpnLsb = e->GetPost2(); nrpn = false; break;
            case 99: case 98: nrpn = true; break;
            case 6:
                if (rpnMsb == 0 && rpnLsb == 0 && !nrpn)
                    value = e->GetPost2();
                break;
            default: break;
            }
        } else if (IsPacked(e, 0x20, 0, 0)) {
            value = e->GetPost3();
        } else if (IsXgPartParam(e, 0x23, false, 7)) {
            value = static_cast<short>(e->GetData()[6] - 64);
        }
    }
};

// The value the last event of a kind leaves; only those events count.
template <class MatchFn, class ValueFn>
struct KindWalk {
    short value;
    MatchFn match;
    ValueFn read;

    bool Counts(const CQuarnWrkEvnt* e) const { return match(e); }
    void Step(const CQuarnWrkEvnt* e)
    {
        if (match(e))
            value = read(e);
    }
};

// Key of the bend-range table among the block's kept levels: no kind of
// event has it.
constexpr uint32_t kPbRangeKey = 0xFFFFFFFF;

// What `walk` leaves at the time, as a walk from the block's head that
// stops at the first later event that counts finds it. Rule sets ask for a
// level or the bend range at every note they rate, and the walk crossed the
// part up to the note each time: once the walks since the list last changed
// have visited as many events as it holds, a block that knows its time
// order keeps, per key, where the value changes instead.
template <class Walk>
short KeptLevel(const CQuarnWrkBlk* pBlk, LONGLONG time, uint32_t key, Walk walk)
{
    CQuarnWrkBlk::Levels& levels = pBlk->GetLevels();
    const CQuarnWrkBlk::Levels::Stamp now = pBlk->LevelsStamp();
    if (!(levels.stamp == now)) {
        levels.tables.clear();
        levels.stamp = now;
    }
    auto it = levels.tables.find(key);
    if (it == levels.tables.end() && levels.walked >= static_cast<size_t>(pBlk->GetEvntList()->GetCount()) &&
        pBlk->KnowsTimeOrder()) {
        CQuarnWrkBlk::Levels::Table table;
        Walk all = walk;
        for (const CQuarnWrkEvnt* e : *pBlk->GetEvntList()) {
            const short before = all.value;
            all.Step(e);
            if (all.value != before) {
                table.times.push_back(e->GetTime());
                table.values.push_back(all.value);
            }
        }
        levels.walked = 0;
        it = levels.tables.emplace(key, std::move(table)).first;
    }
    if (it != levels.tables.end()) {
        // In time order the walk takes exactly the events up to the time,
        // the last of equal times last.
        const CQuarnWrkBlk::Levels::Table& t = it->second;
        const auto at = std::upper_bound(t.times.begin(), t.times.end(), time);
        return at == t.times.begin() ? walk.value : t.values[size_t(at - t.times.begin()) - 1];
    }
    size_t steps = 0;
    for (const CQuarnWrkEvnt* e : *pBlk->GetEvntList()) {
        ++steps;
        if (!walk.Counts(e))
            continue;
        if (e->GetTime() > time)
            break;
        walk.Step(e);
    }
    levels.walked += steps;
    pBlk->WalkedInstead(steps);
    return walk.value;
}

template <class MatchFn, class ValueFn>
short BlkLevel(const CQuarnWrkBlk* pBlk, LONGLONG time, uint32_t kind, short initial, MatchFn match, ValueFn value)
{
    if (!pBlk)
        return initial;
    return KeptLevel(pBlk, time, kind, KindWalk<MatchFn, ValueFn>{initial, match, value});
}

} // namespace

short CQuarnWrkUtilEdit::GetPbRangeWrk(const CQuarnWrkBlk* pBlk, LONGLONG time)
{
    return pBlk ? KeptLevel(pBlk, time, kPbRangeKey, PbRangeWalk{}) : short(2);
}

short CQuarnWrkUtilEdit::GetPbRangeWrk(const CQuarnWrkEvnt* pEvnt, LONGLONG time)
{
    return GetPbRangeWrk(pEvnt ? pEvnt->GetOwner() : nullptr, time);
}

// --- Controllers and voice in force ---

void CQuarnWrkUtilEdit::GetVoice(const CQuarnWrkBlk* pBlk, LONGLONG time, BYTE* pA, BYTE* pB, BYTE* pC)
{
    LONG a = 0, b = 0, c = 0;
    _WRK_EVNT rec;
    rec.Status = 0x30;
    if (!pBlk || pBlk->GetCondPos(rec, time, &a, &b, &c) != 0)
        a = b = c = 0;
    if (pA)
        *pA = static_cast<BYTE>(a);
    if (pB)
        *pB = static_cast<BYTE>(b);
    if (pC)
        *pC = static_cast<BYTE>(c);
}

template <class L>
short CQuarnWrkUtilEdit::GetContCcLevel(const L* pList, LONGLONG time, BYTE cc)
{
    auto value = static_cast<short>(CQuarnUtil::GetDefaultContVal(cc));
    if (!pList)
        return value;
    for (const CQuarnWrkEvnt* e : *pList) {
        if (!IsCc(e, cc))
            continue;
        if (e->GetTime() > time)
            break;
        value = e->GetPost2();
    }
    return value;
}

short CQuarnWrkUtilEdit::GetBlkCcLevel(const CQuarnWrkBlk* pBlk, LONGLONG time, BYTE cc)
{
    return BlkLevel(
        pBlk, time, CQuarnWrk::Kind(0xB0, cc), static_cast<short>(CQuarnUtil::GetDefaultContVal(cc)),
        [cc](const CQuarnWrkEvnt* e) { return IsCc(e, cc); },
        [](const CQuarnWrkEvnt* e) { return static_cast<short>(e->GetPost2()); });
}

short CQuarnWrkUtilEdit::GetBlkPbLevel(const CQuarnWrkBlk* pBlk, LONGLONG time)
{
    return BlkLevel(pBlk, time, CQuarnWrk::Kind(0xE0, 0), 0, IsPb,
                    [](const CQuarnWrkEvnt* e) { return Util::GetPitchBend(e->Get()); });
}

BYTE CQuarnWrkUtilEdit::GetContCcLevel(const CQuarnWrkEvnt* pEvnt, LONGLONG time, BYTE cc)
{
    const CQuarnWrkEvnt* e = GetContCcEvnt(pEvnt, time, cc);
    return e ? e->GetPost2() : static_cast<BYTE>(CQuarnUtil::GetDefaultContVal(cc));
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetContCcEvnt(const CQuarnWrkEvnt* pEvnt, LONGLONG time, BYTE cc)
{
    return InForceBefore(pEvnt, time, [cc](const CQuarnWrkEvnt* e) { return IsCc(e, cc); }, CQuarnWrk::Kind(0xB0, cc));
}

CQuarnWrkEvnt* CQuarnWrkUtilEdit::GetVceEvnt(const CQuarnWrkEvnt* pEvnt, LONGLONG time, int selector)
{
    if (selector < 0 || selector > 2)
        return nullptr;
    return InForceBefore(pEvnt, time, [selector](const CQuarnWrkEvnt* e) {
        switch (e->GetStatus()) {
        case 0xC0: return selector == 2;
        case 0xB0: return e->GetPost1() == (selector == 0 ? 0 : selector == 1 ? 32 : 0xFF);
        case 0x30: return true;
        default: return IsXgPartParam(e, static_cast<BYTE>(selector + 1), true, 6);
        }
    });
}

// --- Bend units and pitch-bend events ---

LONG CQuarnWrkUtilEdit::GetPitchSft(const CQuarnWrkBlk* pBlk, LONGLONG time, signed char semitones)
{
    const LONG range = pBlk ? LookupRange(pBlk, time) : 0;
    if (range == 0)
        return 0;
    const double x = semitones >= 0 ? (8191.0 / range) * semitones + 0.5 : (8192.0 / range) * semitones - 0.5;
    // Held to the 14-bit bend range: a shift beyond it would not fit a bend.
    return static_cast<LONG>(std::clamp(x, -8192.0, 8191.0));
}

int CQuarnWrkUtilEdit::CrePbTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, signed char semitones,
                                 short value)
{
    auto fail = [](int code) {
        Util::DispErrMsg(Util::kEditErrTitle1, "新規に中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ（PB）を作成することができなかった。",
                         "CQuarnWrkUtil::CrePbTime", "");
        return code;
    };
    if (!pWrk || !pBlk)
        return fail(1);
    if (time == Util::kNoTime)
        return 0;
    std::unique_ptr<CQuarnWrkEvnt> pNew;
    if (int r = Util::CreateWrkEvnt(pWrk, pBlk, &pNew); r || !pNew)
        return fail(r ? r : 1);
    const LONG shift = semitones ? GetPitchSft(pBlk, time, semitones) : 0;
    _WRK_EVNT rec = pNew->Get();
    rec.Status = 0xE0;
    Util::SetPitchBend(rec, static_cast<short>(std::clamp<LONG>(shift + value, -8192, 8191)));
    pNew->Set(rec);
    pNew->SetTime(time, 1);
    pNew->SetCreate(1);
    pBlk->Sort(std::move(pNew), 1);
    return 0;
}

// --- Controller and packed events at a time ---

template <class L>
BYTE CQuarnWrkUtilEdit::GetFrontContVal(const L* pList, LONGLONG time, BYTE cc)
{
    if (!pList)
        return 0;
    const CQuarnWrkEvnt* e = LastBefore(pList, time, [cc](const CQuarnWrkEvnt* e) { return IsCc(e, cc); });
    return e ? e->GetPost2() : static_cast<BYTE>(CQuarnUtil::GetDefaultContVal(cc));
}

template <class L>
BYTE CQuarnWrkUtilEdit::GetFrontPackedVal(const L* pList, LONGLONG time, BYTE status, BYTE msb, BYTE lsb)
{
    if (!pList)
        return 0;
    const CQuarnWrkEvnt* e =
        LastBefore(pList, time, [=](const CQuarnWrkEvnt* e) { return IsPacked(e, status, msb, lsb); });
    return e ? e->GetPost3() : static_cast<BYTE>(CQuarnUtil::GetDefaultPackedVal(status, msb, lsb));
}

LONGLONG CQuarnWrkUtilEdit::GetEndTime(const CQuarnWrkBlk* pBlk, LONGLONG time, BYTE status, BYTE cc)
{
    const CQuarnWrkCond* pCond = pBlk ? pBlk->GetCond() : nullptr;
    CQuarnWrkEvnt* next = nullptr;
    if (status != 0xB0 || cc != 11 || !pCond || pCond->GetNextEvntExpr(time, &next) != 0 || !next)
        return Util::kNoTime;
    return next->GetTime() > 0 ? next->GetTime() - 1 : 0;
}

int CQuarnWrkUtilEdit::DelContCcTime(CQuarnWrkBlk* pBlk, LONGLONG time, BYTE cc)
{
    if (int r = CheckDelete(pBlk, time, "（Cc）", "CQuarnWrkUtil::DelContCcTime"); r >= 0)
        return r;
    return DelContCcTime(pBlk->GetEvntList(), time, cc);
}

int CQuarnWrkUtilEdit::DelPackedTime(CQuarnWrkBlk* pBlk, LONGLONG time, BYTE status, BYTE msb, BYTE lsb)
{
    if (int r = CheckDelete(pBlk, time, "（Packed）", "CQuarnWrkUtil::DelPackedTime"); r >= 0)
        return r;
    const int result = DelPackedTime(pBlk->GetEvntList(), time, status, msb, lsb);
    if (IsBendRange(status, msb, lsb))
        return pBlk->DelCondPos(BendRangeRec(), time, time);
    return result;
}

int CQuarnWrkUtilEdit::CreContCcTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE cc, BYTE value)
{
    return CreCc(pWrk, pBlk, time, cc, value, false);
}

int CQuarnWrkUtilEdit::CreContCcTimeBefore(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE cc, BYTE value)
{
    return CreCc(pWrk, pBlk, time, cc, value, true);
}

int CQuarnWrkUtilEdit::CrePackedTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE status, BYTE msb,
                                     BYTE lsb, BYTE value)
{
    if (time == Util::kNoTime)
        return 0;
    int result = 0;
    CQuarnWrkEvnt* e = NewEvntAt(pWrk, pBlk, time, status, msb, lsb, value, false, &result);
    if (!e)
        return result;
    return IsBendRange(status, msb, lsb) ? pBlk->SetCondPos(e) : 0;
}

#define VX_WRKUTIL_EDIT_LEVEL_FORMS(L)                                                                               \
    template int CQuarnWrkUtilEdit::DelContCcTime<L>(L*, LONGLONG, BYTE);                                            \
    template int CQuarnWrkUtilEdit::DelPackedTime<L>(L*, LONGLONG, BYTE, BYTE, BYTE);                                \
    template int CQuarnWrkUtilEdit::DelContCcTimeArea<L>(L*, LONGLONG, LONGLONG, BYTE);                              \
    template int CQuarnWrkUtilEdit::DelPackedTimeArea<L>(L*, LONGLONG, LONGLONG, BYTE, BYTE, BYTE);                  \
    template int CQuarnWrkUtilEdit::DelPbTime<L>(L*, LONGLONG);                                                      \
    template int CQuarnWrkUtilEdit::DelPbTimeArea<L>(L*, LONGLONG, LONGLONG);                                        \
    template int CQuarnWrkUtilEdit::ShiftPbEvnt<L>(L*, LONGLONG, LONGLONG, short);                                   \
    template int CQuarnWrkUtilEdit::ShiftCcEvnt<L>(L*, BYTE, LONGLONG, LONGLONG, short);                             \
    template int CQuarnWrkUtilEdit::ShiftPackedEvnt<L>(L*, BYTE, BYTE, BYTE, LONGLONG, LONGLONG, short);             \
    template short CQuarnWrkUtilEdit::GetPbLevel<L>(const L*, LONGLONG);                                             \
    template short CQuarnWrkUtilEdit::GetContCcLevel<L>(const L*, LONGLONG, BYTE);                                   \
    template BYTE CQuarnWrkUtilEdit::GetFrontContVal<L>(const L*, LONGLONG, BYTE);                                   \
    template BYTE CQuarnWrkUtilEdit::GetFrontPackedVal<L>(const L*, LONGLONG, BYTE, BYTE, BYTE);

VX_WRKUTIL_EDIT_LEVEL_FORMS(CQuarnWrkEvntList)
VX_WRKUTIL_EDIT_LEVEL_FORMS(CQuarnWrkEvntOwnList)
#undef VX_WRKUTIL_EDIT_LEVEL_FORMS
