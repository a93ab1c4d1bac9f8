/*
 * Computes where a note would start and how long it would last with swing applied, and writes both
 * numbers out without changing the note. Search clears the members, fills them from the operands
 * and calls SimToWrk, which decodes the flags for SimWrkSwingType01; Finish then writes the
 * results. The second class takes start and length from two note-info registers instead of the
 * note's own times.
 */
#include "engine/search/SrchSwing.h"

#include "engine/rules/QuarnSrchUtil.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "engine/work/QuarnWrkUtil.h"

using Util = CQuarnWrkUtil;

void CQuarnSrchSwing::SimInit()
{
    // Operands and results live in members between the steps, so without this reset a failed call
    // would write the previous call's results.
    m_byFlags = 0;
    m_pEvnt = nullptr;
    m_ulGroup = 0;
    m_byDivision = m_byPart = 0;
    m_iSwung = 0;
    m_llNewStart = m_llNewDur = 0;
}

void CQuarnSrchNoteInfoSwing::SimInit()
{
    CQuarnSrchSwing::SimInit();
    m_iStartReg = m_iDurReg = 0;
}

void CQuarnSrchSwing::ReadCommon(int first, int& result)
{
    // The four shared operands follow each other from first, which is 3 for the plain function and
    // 5 after the two register numbers.
    m_ulGroup = static_cast<DWORD>(InInt(first, result));
    m_byDivision = static_cast<BYTE>(InInt(first + 1, result));
    m_byPart = static_cast<BYTE>(InInt(first + 2, result));
    m_iSwung = InInt(first + 3, result);
}

int CQuarnSrchSwing::Finish(int result)
{
    CQuarnRulDataVal* start = OutNum(1, result);
    CQuarnRulDataVal* dur = OutNum(2, result);
    Put(start, static_cast<double>(m_llNewStart));
    Put(dur, static_cast<double>(m_llNewDur));
    return result;
}

int CQuarnSrchSwing::Search()
{
    SimInit();
    int result = 0;
    m_byFlags = static_cast<BYTE>(InInt(1, result));
    m_pEvnt = InEvnt(2, result);
    ReadCommon(3, result);
    if (result == 0)
        result = SimToWrk();
    return Finish(result);
}

int CQuarnSrchNoteInfoSwing::Search()
{
    SimInit();
    int result = 0;
    m_byFlags = static_cast<BYTE>(InInt(1, result));
    m_pEvnt = InEvnt(2, result);
    m_iStartReg = InInt(3, result);
    m_iDurReg = InInt(4, result);
    ReadCommon(5, result);
    const auto isReg = [](int n) { return n >= 0 && n < CQuarnWrkEvnt::kNoteInfoCount; };
    // Register numbers outside the ten registers ask for nothing: success
    // with both results 0.
    if (result == 0 && isReg(m_iStartReg) && isReg(m_iDurReg))
        result = SimToWrk();
    return Finish(result);
}

int CQuarnSrchSwing::SimToWrk()
{
    // Bit 1 switches the grid on, while bits 2 and 4 switch movement off. Flags 5 therefore mean
    // grid on, start moved, end kept.
    return SimWrkSwingType01(m_byFlags & 1, (m_byFlags & 2) ? 0 : 1, (m_byFlags & 4) ? 0 : 1);
}

int CQuarnSrchSwing::GetSimTimes(LONGLONG* start, LONGLONG* dur) const
{
    *start = m_pEvnt->GetTime();
    *dur = m_pEvnt->GetGateTime();
    return 0;
}

int CQuarnSrchNoteInfoSwing::GetSimTimes(LONGLONG* start, LONGLONG* dur) const
{
    // A negative register value fails the call, which leaves both results at 0.
    const LONG t = m_pEvnt->GetNoteInfo(m_iStartReg);
    const LONG d = m_pEvnt->GetNoteInfo(m_iDurReg);
    if (t < 0 || d < 0)
        return 1;
    *start = t;
    *dur = d;
    return 0;
}

int CQuarnSrchSwing::SimWrkSwingType01(BYTE grid, BYTE moveStart, BYTE moveEnd)
{
    LONGLONG t = 0, d = 0;
    if (!m_pEvnt || GetSimTimes(&t, &d) != 0)
        return 1;
    // A group of no ticks has no grid and no groups to step through.
    if (m_ulGroup == 0)
        return 1;
    const auto g = static_cast<LONGLONG>(m_ulGroup);
    // With the grid, groups are counted from a multiple of the group length; without it, from the
    // note's own start. For t = 500 and g = 480 the base is 480 or 500.
    const LONGLONG base = grid ? t / g * g : t;
    const LONGLONG end = t + d;
    LONGLONG startGroup = 0, endGroup = 0;
    if (const int r = Util::GetMathGroupTime(base, m_ulGroup, t, &startGroup))
        return r;
    if (const int r = Util::GetMathGroupTime(base, m_ulGroup, end, &endGroup))
        return r;
    // Start and end are each mapped within their own group, so they may shift by different
    // amounts.
    auto map = [&](LONGLONG groupStart, LONGLONG time, LONGLONG* out) {
        return Util::GetMathCopyFig(groupStart, groupStart + g, time, m_byDivision, m_byPart, m_iSwung, out);
    };
    // An end that is not moved keeps its time, so moving only the start changes the length: 500 to
    // 520 with the end at 800 leaves 280.
    LONGLONG newStart = t, newEnd = end;
    if (moveStart)
        if (const int r = map(startGroup, t, &newStart))
            return r;
    if (moveEnd)
        if (const int r = map(endGroup, end, &newEnd))
            return r;
    // Stored only after both mappings succeeded; an end at or before the new start gives length 0,
    // not a negative one.
    m_llNewStart = newStart;
    m_llNewDur = newEnd > newStart ? newEnd - newStart : 0;
    return 0;
}

void RegisterSrchSwing()
{
    // Six inputs and two outputs make 8; the two register numbers make it 10 below.
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchSwing", MakeSrch<CQuarnSrchSwing, 8>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchNoteInfoSwing", MakeSrch<CQuarnSrchNoteInfoSwing, 10>);
}
