/*
 * Writes set-up events into work blocks: program changes, system exclusive messages and pitch-bend
 * ranges. The position-based forms first resolve block, work and tick with GetTarget, then let
 * WriteAt create, fill and place one event. The forms that run on matched events take block and
 * work from the event, add their own offset to its time and drive a CSetupPlacer directly. A
 * placer remembers the last event it moved up to tick 0, so all events of one step must go through
 * the same placer to keep their order. Conversion steps answer 0 for success, and events placed
 * before a later failure are not taken back here.
 */
#include "engine/expressions/ExpInit.h"

#include "engine/expressions/QuarnExpBlk.h"
#include "engine/expressions/QuarnExpTick.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <vector>

namespace {

constexpr BYTE kRpnStatus = 32;
constexpr BYTE kProgramStatus = 48;

// Puts the events of one set-up step into a block. An event whose time
// falls before tick 0 goes to 0: the first ahead of everything at 0, the
// later ones each after the one before, so they keep the order in which
// they were written. An event at or after 0 goes after (or before) the
// events of its time, where "before" at 0 still follows the step's events
// that were moved up to 0.
class CSetupPlacer {
public:
    CSetupPlacer(CQuarnWrk* wrk, CQuarnWrkBlk* blk) : m_wrk(wrk), m_blk(blk) {}

    // A new event of the block; null when none could be made (*pResult).
    std::unique_ptr<CQuarnWrkEvnt> New(int* pResult) const
    {
        // Success without an event is turned into 1, so a caller that finds null can return the
        // result as it is and never reports success by mistake.
        std::unique_ptr<CQuarnWrkEvnt> e;
        *pResult = CQuarnWrkUtil::CreateWrkEvnt(m_wrk, m_blk, &e);
        if (*pResult == 0 && !e)
            *pResult = 1;
        return e;
    }
    // Sets the time, inserts, marks created; the inserted event.
    CQuarnWrkEvnt* Put(std::unique_ptr<CQuarnWrkEvnt> e, LONGLONG time, bool bBefore)
    {
        // The raw pointer is taken first because the insertions below move ownership into the
        // block.
        CQuarnWrkEvnt* raw = e.get();
        raw->SetTime(time < 0 ? 0 : time, 1);
        raw->SetCreate(1);
        // The unclamped time decides the branch. With writes at -6, -6 and -1, the first goes
        // ahead of everything at 0 and the other two follow it one by one.
        if (time < 0) {
            m_posEarly = m_posEarly ? m_blk->InsertAfter(m_posEarly, std::move(e), 1) : m_blk->SortBefore(std::move(e), 1);
        } else if (bBefore && time == 0 && m_posEarly) {
            m_blk->InsertAfter(m_posEarly, std::move(e), 1);
        } else if (bBefore) {
            m_blk->SortBefore(std::move(e), 1);
        } else {
            m_blk->Sort(std::move(e), 1);
        }
        return raw;
    }
    // A control change as the toolbox makes one at a time (filed in the
    // condition lists, which take controller 11 only).
    int PutCc(LONGLONG time, BYTE cc, BYTE value, bool bBefore)
    {
        int r = 0;
        std::unique_ptr<CQuarnWrkEvnt> e = New(&r);
        if (!e)
            return r;
        e->SetStatus(0xB0);
        e->SetPost1(cc);
        e->SetPost2(value);
        return m_blk->SetCondPos(Put(std::move(e), time, bBefore));
    }

private:
    CQuarnWrk* m_wrk;
    CQuarnWrkBlk* m_blk;
    // Position of the last event moved up to tick 0, null until there is one.
    POSITION m_posEarly = nullptr;
};

// The block and work of a matched event; false when either is missing.
bool EvntPlace(const CQuarnWrkEvnt* e, CQuarnWrkBlk** ppBlk, CQuarnWrk** ppWrk)
{
    *ppBlk = e ? e->GetOwner() : nullptr;
    *ppWrk = *ppBlk ? (*ppBlk)->GetWrk() : nullptr;
    // A work is only looked up through a block, so testing the work covers both.
    return *ppWrk != nullptr;
}

} // namespace

// --- Position base ---

CQuarnExpInit::CQuarnExpInit(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnMeas* pMeas)
    : CQuarnExpEvnt(pOwner, evntNo), m_pMeas(std::make_unique<CQuarnMeas>(1, 1, 0))
{
    // Without a given position the object keeps measure 1, beat 1, tick 0.
    if (pMeas)
        *m_pMeas = *pMeas;
    SetEvntType(kTypeMeas);
}

// No position object is made here, so m_pMeas stays null and its users have to test it.
CQuarnExpInit::CQuarnExpInit(CQuarnExpBlk* pOwner, DWORD evntNo, LONGLONG time)
    : CQuarnExpEvnt(pOwner, evntNo), m_llTime(time)
{
    SetEvntType(kTypeTime);
}

CQuarnExpInit& CQuarnExpInit::operator=(const CQuarnExpInit& other)
{
    if (this != &other) {
        CQuarnExpEvnt::operator=(other);
        // The position is copied by value into the own object; the two expressions never share
        // one.
        if (m_pMeas && other.m_pMeas)
            *m_pMeas = *other.m_pMeas;
        m_llTime = other.m_llTime;
    }
    return *this;
}

void CQuarnExpInit::GetMeas(ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const
{
    // Without a position object the caller's variables stay untouched, so they should be set
    // beforehand.
    if (m_pMeas)
        m_pMeas->Get(pMeas, pBeat, pTick);
}

void CQuarnExpInit::SetMeas(ULONG meas, ULONG beat, ULONG tick)
{
    if (m_pMeas)
        m_pMeas->Set(meas, beat, tick);
}

LONGLONG CQuarnExpInit::GetTime() const
{
    if (GetEvntType() == kTypeTime)
        return m_llTime;
    // An event of neither kind, or one without a position, counts as tick 0.
    if (GetEvntType() != kTypeMeas || !m_pMeas)
        return 0;
    const CQuarnWrkBlk* blk = GetOwner() ? GetOwner()->GetWrkBlk() : nullptr;
    const CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
    // The 0 also stands as the answer when there is no owner, block or work to convert the
    // position with.
    LONGLONG t = 0;
    if (wrk)
        wrk->GetEvntTime(m_pMeas->GetMeas(), m_pMeas->GetBeat(), m_pMeas->GetTick(), &t);
    return t;
}

CQuarnWrkBlk* CQuarnExpInit::GetMidWrkTrkBlk(DWORD trkNo, DWORD blkNo) const
{
    const CQuarnWrkBlk* own = GetMidWrkBlk(0);
    const CQuarnWrk* wrk = own ? own->GetWrk() : nullptr;
    const CQuarnWrkTrk* trk = wrk ? wrk->Get(trkNo) : nullptr;
    return trk ? trk->Get(blkNo) : nullptr;
}

int CQuarnExpInit::GetMidWrkTrkBlk(DWORD trkNo, DWORD blkNo, CQuarnWrkBlk** ppBlk) const
{
    CQuarnWrkBlk* blk = GetMidWrkTrkBlk(trkNo, blkNo);
    if (ppBlk)
        *ppBlk = blk;
    // Here 1 means found and 0 not found, the reverse of the conversion steps.
    return blk ? 1 : 0;
}

int CQuarnExpInit::GetTarget(bool bGrid, Target* pOut) const
{
    // Block and work are stored while they are tested; on failure the target may be half filled
    // and must not be used.
    if (!GetOwner() || !(pOut->blk = GetTargetBlk()) || !(pOut->wrk = pOut->blk->GetWrk()))
        return 1;
    if (GetEvntType() != kTypeMeas) {
        pOut->time = m_llTime;
        return 0;
    }
    if (!m_pMeas)
        return 1;
    // The two lookups are separate routines, and bGrid picks between them: the pitch-bend range
    // forms ask for this one, program and system exclusive writes for the other.
    if (bGrid)
        return CQuarnWrkUtil::GetTime(pOut->wrk, 0, m_pMeas.get(), &pOut->time);
    return pOut->wrk->GetEvntTime(m_pMeas->GetMeas(), m_pMeas->GetBeat(), m_pMeas->GetTick(), &pOut->time) ? 1 : 0;
}

template <class Fill>
int CQuarnExpInit::WriteAt(const Target& at, bool bBefore, bool bRegister, Fill fill)
{
    CSetupPlacer placer(at.wrk, at.blk);
    int r = 0;
    std::unique_ptr<CQuarnWrkEvnt> e = placer.New(&r);
    if (!e)
        return r;
    // The event is filled before it is inserted. If fill refuses, the unique_ptr drops the event
    // and the block is unchanged.
    if (!fill(e.get()))
        return 1;
    CQuarnWrkEvnt* placed = placer.Put(std::move(e), at.time, bBefore);
    return bRegister ? at.blk->SetCondPos(placed) : 0;
}

int CQuarnExpInit::WriteProgram(BYTE msb, BYTE lsb, BYTE prog)
{
    Target at;
    if (const int r = GetTarget(false, &at))
        return r;
    // An unset time is no error: nothing is written and the step succeeds.
    if (at.time >= kUnsetTime)
        return 0;
    return WriteAt(at, false, true, [&](CQuarnWrkEvnt* e) {
        e->SetStatus(kProgramStatus);
        e->SetPost1(msb);
        e->SetPost2(lsb);
        e->SetPost3(prog);
        return true;
    });
}

namespace {

// The message bytes after F0: a parameter change of the three texts, or
// the XG System On message without texts; empty when the texts are bad.
std::vector<BYTE> SysExBytes(const CExString* pModel, const CExString* pAdrs, const CExString* pData)
{
    // A null model selects the message without texts; with a model, the address and data pointers
    // are dereferenced and must not be null.
    std::vector<BYTE> bytes;
    BYTE status = 0;
    const int n = pModel ? CQuarnUtil::SetSysExParam(&bytes, &status, *pModel, *pAdrs, *pData)
                         : CQuarnUtil::SetSysExParam(&bytes, &status, 0, 0, 0x7E, 0);
    // Clearing makes an empty vector the one sign of failure, which FillSysEx tests.
    if (n <= 0)
        bytes.clear();
    return bytes;
}

bool FillSysEx(CQuarnWrkEvnt* e, const std::vector<BYTE>& bytes)
{
    if (bytes.empty())
        return false;
    e->SetStatus(0xF0);
    e->SetGateTime(0);
    e->SetMeta(0, bytes.data(), static_cast<DWORD>(bytes.size()));
    return true;
}

} // namespace

int CQuarnExpInit::WriteSysEx(const CExString* pModel, const CExString* pAdrs, const CExString* pData)
{
    Target at;
    if (const int r = GetTarget(false, &at))
        return r;
    if (at.time >= kUnsetTime)
        return 0;
    // The texts are read only after the time test, so bad texts at an unset time still give
    // success.
    const std::vector<BYTE> bytes = SysExBytes(pModel, pAdrs, pData);
    // The XG System On goes before what stands at its time.
    return WriteAt(at, !pModel, false, [&](CQuarnWrkEvnt* e) { return FillSysEx(e, bytes); });
}

// --- "3" forms ---

int CQuarnExpInitEach::ConvToWrk()
{
    const CQuarnExpWrkEvntList* list = GetWrkEvntList();
    if (!list)
        return 1;
    // A list that is empty or holds only nulls fails, since nothing was converted. The first
    // failing event ends the loop.
    bool ran = false;
    for (CQuarnWrkEvnt* e : *list) {
        if (!e)
            continue;
        if (const int r = CreInit(e))
            return r;
        ran = true;
    }
    return ran ? 0 : 1;
}

// --- Pitch-bend range ---

int CQuarnExpInitPbRange::ConvToWrk()
{
    // Out-of-range values are refused before a target is looked up or an event made.
    if (m_byRange > kMaxRange)
        return 1;
    switch (m_byType) {
    case 0: return CreWrkPbRangeType0();
    case 1: return CreWrkPbRangeType1();
    default: return 1;
    }
}

// One event carries the whole setting: registered parameter 0/0, which in MIDI is pitch-bend
// sensitivity, with the range in Post3 and 0 in Post4.
int CQuarnExpInitPbRange::WriteRange(const Target& at)
{
    return WriteAt(at, false, true, [this](CQuarnWrkEvnt* e) {
        e->SetStatus(kRpnStatus);
        e->SetPost1(0);
        e->SetPost2(0);
        e->SetPost3(m_byRange);
        e->SetPost4(0);
        return true;
    });
}

int CQuarnExpInitPbRange::CreWrkPbRangeType0()
{
    Target at;
    if (const int r = GetTarget(true, &at))
        return r;
    return WriteRange(at);
}

int CQuarnExpInitPbRange::CreWrkPbRangeType1()
{
    Target at;
    if (const int r = GetTarget(true, &at))
        return r;
    int found = 0;
    if (const int r = CQuarnWrkUtil::GetNearNoteTime2(at.blk, 0, &at.time, &found))
        return r;
    // The setting goes 5 ticks ahead of the time the lookup leaves: 485 becomes 480. A time below
    // 5 stays as it is, so the subtraction cannot go negative.
    if (at.time >= 5)
        at.time -= 5;
    if (!found)
        return 1;
    return WriteRange(at);
}

// Works from the controller state before t: it reads five controllers, writes the selections and
// data that are not already in force, then puts a displaced selection back at t.
int CQuarnExpInitPbRange3::CreInitPbRange(CQuarnWrkEvnt* pEvnt)
{
    CQuarnWrkBlk* blk = nullptr;
    CQuarnWrk* wrk = nullptr;
    if (!EvntPlace(pEvnt, &blk, &wrk))
        return 1;
    const LONGLONG t = QuarnExpTick::SumAt0(pEvnt->GetTime(), GetTime());
    if (t >= CQuarnExpInit::kUnsetTime)
        return 0;

    // What is in force before t: controls 101, 100 (registered selection),
    // 6 (data entry), 99, 98 (non-registered selection).
    enum { kMsb, kLsb, kData, kNMsb, kNLsb, kCount };
    // The order must match the enum above, as both index the same arrays.
    static constexpr BYTE kCc[kCount] = {101, 100, 6, 99, 98};
    bool found[kCount] = {};
    LONGLONG at[kCount] = {};
    BYTE val[kCount] = {};
    for (int i = 0; i < kCount; ++i) {
        const CQuarnWrkEvnt* e = CQuarnWrkUtil::GetContCcEvnt(pEvnt, t, kCc[i]);
        found[i] = e != nullptr;
        // A controller that was never sent counts as time 0 with its default value, while found
        // keeps the difference.
        at[i] = e ? e->GetTime() : 0;
        val[i] = e ? e->GetPost2() : static_cast<BYTE>(CQuarnUtil::GetDefaultContVal(kCc[i]));
    }
    const LONGLONG latest = *std::max_element(at, at + kCount);
    // The later selection is the current one.
    const LONGLONG regAt = std::max(at[kMsb], at[kLsb]);
    // Only one kind of selection can be current. With 101 and 100 sent at tick 100 and 99 at 200,
    // the registered pair is treated as not found, so both are written again and 99 and 98 are
    // restored at the end. Equal times leave both kinds as found.
    const LONGLONG nrpnAt = std::max(at[kNMsb], at[kNLsb]);
    if (nrpnAt > regAt)
        found[kMsb] = found[kLsb] = false;
    else if (regAt > nrpnAt)
        found[kNMsb] = found[kNLsb] = false;

    const bool z1 = found[kMsb] && val[kMsb] == 0;
    const bool z0 = found[kLsb] && val[kLsb] == 0;
    // Data is skipped only when 0/0 is already selected and the last data entry equals the range.
    const bool writeData = !(z1 && z0 && val[kData] == m_byRange);
    const bool restoreReg = (found[kMsb] && !z1) || (!found[kMsb] && found[kLsb]);
    const bool restoreNrpn = found[kNMsb] || found[kNLsb];

    // The writes are spread between the latest of the five controllers and t, at most 15 ticks
    // back. With t = 30 and latest = 20, s is 10, so selections go to 24 and data to 27. With 40
    // ticks of room, s is 15 and they go to t - 10 and t - 5.
    const LONGLONG d = t - latest;
    const LONGLONG s = d > 0 && d < 15 ? d : 15;
    const LONGLONG tA = t - (2 * s) / 3;
    const LONGLONG tB = t - s / 3;

    CSetupPlacer placer(wrk, blk);
    int r = 0;
    if (!z1 && (r = placer.PutCc(tA, 101, 0, false)))
        return r;
    if (!z0 && (r = placer.PutCc(tA, 100, 0, false)))
        return r;
    // The data entry acts on whatever parameter is selected, so it has to come after the two
    // selections; tB is never earlier than tA.
    if (writeData) {
        std::unique_ptr<CQuarnWrkEvnt> e = placer.New(&r);
        if (!e)
            return r;
        e->SetStatus(0xB0);
        e->SetPost1(6);
        e->SetPost2(m_byRange);
        // A data entry with parameter 0/0 selected: a bend-range setting.
        if ((r = blk->SetCondPosMulti(placer.Put(std::move(e), tB, false), 0, 0)))
            return r;
    }
    // Restored values go ahead of what already stands at t. If only one controller of a pair was
    // found, the other is written with its default value.
    if (restoreReg &&
        ((r = placer.PutCc(t, 101, val[kMsb], true)) || (r = placer.PutCc(t, 100, val[kLsb], true))))
        return r;
    if (restoreNrpn &&
        ((r = placer.PutCc(t, 99, val[kNMsb], true)) || (r = placer.PutCc(t, 98, val[kNLsb], true))))
        return r;
    return 0;
}

// --- Program change ---

int CQuarnExpInitPro3::CreInitPro(CQuarnWrkEvnt* pEvnt)
{
    CQuarnWrkBlk* blk = nullptr;
    CQuarnWrk* wrk = nullptr;
    if (!EvntPlace(pEvnt, &blk, &wrk))
        return 1;
    const LONGLONG t = QuarnExpTick::SumAt0(pEvnt->GetTime(), GetTime());
    if (t >= QuarnExpTick::kNoTime - 1)
        return 0;
    CSetupPlacer placer(wrk, blk);
    int r = 0;
    // A MIDI bank select takes effect with the next program change, so both halves go one tick
    // earlier. At t = 0 they fall on -1 and the placer moves them ahead of everything at 0, while
    // the program change follows the events there.
    if ((r = placer.PutCc(t - 1, 0, GetBsMsb(), false)) || (r = placer.PutCc(t - 1, 32, GetBsLsb(), false)))
        return r;
    std::unique_ptr<CQuarnWrkEvnt> e = placer.New(&r);
    if (!e)
        return r;
    e->SetStatus(0xC0);
    e->SetPost1(GetProgNo());
    // The bank is passed along when registering, because the program change event itself holds
    // only the program number.
    return blk->SetCondPosMulti(placer.Put(std::move(e), t, false), GetBsMsb(), GetBsLsb());
}

// --- Parameter change ---

int CQuarnExpInitPrmChange3::CreInitPrmChange(CQuarnWrkEvnt* pEvnt)
{
    CQuarnWrkBlk* blk = nullptr;
    CQuarnWrk* wrk = nullptr;
    if (!EvntPlace(pEvnt, &blk, &wrk))
        return 1;
    CSetupPlacer placer(wrk, blk);
    int r = 0;
    std::unique_ptr<CQuarnWrkEvnt> e = placer.New(&r);
    if (!e)
        return r;
    const CExString model = GetModelID(), adrs = GetPrmAdrs(), data = GetPrmData();
    // Bad texts give no bytes; the event is then dropped before it reaches the block and the step
    // fails.
    if (!FillSysEx(e.get(), SysExBytes(&model, &adrs, &data)))
        return 1;
    placer.Put(std::move(e), QuarnExpTick::Low32SumAt0(pEvnt->GetTime(), GetTime()), false);
    return 0;
}
