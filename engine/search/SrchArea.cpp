/*
 * Runs the controller and pitch-bend queries over a time area around an event. The simple queries
 * pass a small function to one of the base class's search shapes, which reads the inputs, calls it
 * only if all reading succeeded, and writes the outputs. The cyclic test instead collects the
 * area's bends, reduces them to turning points and compares the spacing and centres of those
 * turns, dropping turns from both ends if asked to. Its inputs, measures and excluded events live
 * in the object, so they must be reset before each search.
 */
#include "engine/search/SrchArea.h"

#include "engine/rules/QuarnSrchUtil.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>

namespace {

using Util = CQuarnWrkUtil;

// A bend in cents under the range in effect at its time in the block,
// truncated toward zero and kept to 16 bits.
short Cents(const CQuarnWrkEvnt* e, const CQuarnWrkBlk* blk)
{
    // 8192 stands for the full range: a bend of 4096 under a range of 2 gives 1 semitone, hence
    // 100 cents.
    const double semis = Util::GetPitchBend(e->Get()) * static_cast<double>(Util::GetPbRangeWrk(blk, e->GetTime())) /
                         8192.0;
    return static_cast<short>(SaturateToInt32(semis * 100.0));
}

} // namespace

// The cc field stays 0 for pitch-bend queries, whose fourth input does not exist. The fields may
// be used only once the caller has found result still 0.
CQuarnSrchAreaBase::Area CQuarnSrchAreaBase::ReadArea(bool withCc, int& result) const
{
    Area a;
    a.evnt = InEvnt(1, result);
    a.from = InTime(2, result);
    a.to = InTime(3, result);
    if (withCc)
        a.cc = static_cast<BYTE>(InInt(4, result));
    return a;
}

int CQuarnSrchCcExist::Search()
{
    return SearchOne(true, 0.0, [](const Area& a, double& v) {
        int exists = 0;
        const int r = Util::GetAreaCcExist(a.evnt, a.from, a.to, a.cc, &exists);
        v = exists ? 1.0 : 0.0;
        return r;
    });
}

int CQuarnSrchPbExist::Search()
{
    return SearchOne(false, 0.0, [](const Area& a, double& v) {
        int exists = 0;
        const int r = Util::GetAreaPbExist(a.evnt, a.from, a.to, &exists);
        v = exists ? 1.0 : 0.0;
        return r;
    });
}

// The toolbox leaves its start values (-1/128, -25/25) when the event has
// no block or work.
int CQuarnSrchCcMaxMin::Search()
{
    // The start values here are those of the toolbox call; if the inputs could not be read the
    // call is skipped and the shape writes 0.0 three times.
    return SearchExtremes(true, [](const Area& a, int& exists, double& high, double& low) {
        return Util::GetAreaCcMaxMin(a.evnt, a.from, a.to, a.cc, &exists, &high, &low);
    });
}

int CQuarnSrchPbMaxMin::Search()
{
    return SearchExtremes(false, [](const Area& a, int& exists, double& high, double& low) {
        return Util::GetAreaPbMaxMin(a.evnt, a.from, a.to, &exists, &high, &low);
    });
}

// 3 no change, 1 only rising, 2 only falling, 0 both.
int CQuarnSrchCcNonCycle::Search()
{
    return SearchOne(true, 3.0, [](const Area& a, double& v) {
        // Starts at the same value as the fallback, so a toolbox call that fails without setting
        // it also reports no change.
        int kind = 3;
        const int r = Util::GetAreaCcNonSycle(a.evnt, a.from, a.to, a.cc, &kind);
        v = kind;
        return r;
    });
}

int CQuarnSrchPbNonCycle::Search()
{
    return SearchOne(false, 3.0, [](const Area& a, double& v) {
        int kind = 3;
        const int r = Util::GetAreaPbNonSycle(a.evnt, a.from, a.to, &kind);
        v = kind;
        return r;
    });
}

int CQuarnSrchGetCc::Search()
{
    // Events are stored in the order of the found list, and those gathered before a failure are
    // still stored although the result is not 0.
    return SearchList(true, [](const Area& a, CQuarnWrkEvntList& found) {
        return Util::GetAreaCc(a.evnt, a.from, a.to, a.cc, &found);
    });
}

int CQuarnSrchGetPb::Search()
{
    return SearchList(false, [](const Area& a, CQuarnWrkEvntList& found) {
        return Util::GetAreaPb(a.evnt, a.from, a.to, &found);
    });
}

int CQuarnSrchGetAfctCc::Search()
{
    // The shape hands over the byte before the time, while the toolbox call takes the time first.
    return SearchLevel([](CQuarnWrkEvnt* e, BYTE cc, LONGLONG time) {
        return static_cast<double>(Util::GetContCcLevel(e, time, cc));
    });
}

// Cents when the unit switch is not 0, else the raw value.
int CQuarnSrchGetAfctPb::Search()
{
    // The unit has already been cut to its low byte, so an input of 256 counts as 0 and selects
    // the raw value.
    return SearchLevel([](CQuarnWrkEvnt* e, BYTE unit, LONGLONG time) {
        return static_cast<double>(Util::GetPbLevel(e, time, unit));
    });
}

// --- Cyclic bends ---

void CQuarnSrchPbCyclic::Init()
{
    m_pEvnt = nullptr;
    m_dShrink = m_dFrom = m_dTo = 0.0;
    m_dRatio = 1.0;
    m_dCentreTol = m_dCornerGap = 0.0;
    // The set holds event pointers from the previous search, which must not influence this one.
    m_excluded.clear();
}

// Each extreme starts at the end opposite to its goal so that the first measure can replace it.
// Search calls this while the bounds are still 0, and EvaCyclic calls it again with the real ones.
// A search that stops before EvaCyclic thus reports 0 for the shortest period, start and end, and
// -32768 and 32767 for the centres.
void CQuarnSrchPbCyclic::InitOutVal()
{
    const LONGLONG from = SaturateToInt64(m_dFrom), to = SaturateToInt64(m_dTo);
    m_byFound = 0;
    m_iPeriods = 0;
    m_llLongest = 0;
    m_llShortest = to - from;
    m_sHighCentre = -32768;
    m_sLowCentre = 32767;
    m_llCycleStart = from;
    m_llCycleEnd = to;
}

int CQuarnSrchPbCyclic::Search()
{
    Init();
    InitOutVal();
    int result = 0;
    m_pEvnt = InEvnt(1, result);
    m_dShrink = InNum(2, result);
    m_dFrom = InNum(3, result);
    m_dTo = InNum(4, result);
    m_dRatio = InNum(5, result);
    m_dCentreTol = InNum(6, result);
    m_dCornerGap = InNum(7, result);
    CQuarnRulDataVal* out[8];
    for (int k = 0; k < 8; ++k)
        out[k] = OutNum(k + 1, result);
    // Outputs are resolved first, so an unresolved one prevents the search, yet the values are
    // still handed to Put below.
    if (result == 0)
        result = SearchMain();
    const double values[8] = {m_byFound ? 1.0 : 0.0,
                              static_cast<double>(m_iPeriods),
                              static_cast<double>(m_llLongest),
                              static_cast<double>(m_llShortest),
                              static_cast<double>(m_sHighCentre),
                              static_cast<double>(m_sLowCentre),
                              static_cast<double>(m_llCycleStart),
                              static_cast<double>(m_llCycleEnd)};
    for (int k = 0; k < 8; ++k)
        Put(out[k], values[k]);
    return result;
}

int CQuarnSrchPbCyclic::SearchMain()
{
    CQuarnWrkEvntList found;
    if (Util::GetAreaPb(m_pEvnt, SaturateToInt64(m_dFrom), SaturateToInt64(m_dTo), &found) != 0)
        return 1;
    std::vector<CQuarnWrkEvnt*> area;
    for (CQuarnWrkEvnt* e : found)
        area.push_back(e);
    std::vector<CQuarnWrkEvnt*> corners;
    // Each restart adds one more event to m_excluded, and later passes skip it, so the loop must
    // end.
    for (bool restart = true; restart;)
        if (SearchCorner(area, corners, restart) != 0)
            return 1;
    // Five turns are the minimum, giving two periods to compare. Each retry drops one turn at both
    // ends, for instance 9, 7, then 5, and the outputs keep the measures of the last try. A shrink
    // input of 0 allows a single try.
    while (corners.size() > 4) {
        if (EvaCyclic(corners) != 0)
            return 1;
        if (m_dShrink == 0.0 || m_byFound)
            break;
        corners.erase(corners.begin());
        corners.pop_back();
    }
    return 0;
}

int CQuarnSrchPbCyclic::SearchCorner(const std::vector<CQuarnWrkEvnt*>& area, std::vector<CQuarnWrkEvnt*>& corners,
                                     bool& restart)
{
    enum class Dir { Unknown, Rising, Falling };
    corners.clear();
    restart = false;
    const CQuarnWrkBlk* blk = area.empty() ? nullptr : area.front()->GetOwner();
    if (!blk)
        return 1;
    // The level in effect at the area's start lets the first bend already set a direction. Unit 1
    // asks for cents, to match the levels from Cents.
    short prevLevel = Util::GetPbLevel(area.front(), SaturateToInt64(m_dFrom), 1);
    const auto gap = SaturateToInt64(m_dCornerGap);
    Dir dir = Dir::Unknown;
    bool firstCorner = true, turned = false;
    CQuarnWrkEvnt* prev = nullptr;
    LONGLONG prevTime = 0;
    int result = 0;
    for (CQuarnWrkEvnt* e : area) {
        if (!e) {
            result = 1;
            continue;
        }
        if (m_excluded.count(e))
            continue;
        const short level = Cents(e, blk);
        // A turn shows only on the event after it, so prev is recorded as the corner: levels 50,
        // 100, 60 record the 100. On a plateau such as 100, 100, 60 it is the last equal event.
        const bool peak = dir == Dir::Rising && level < prevLevel;
        const bool valley = dir == Dir::Falling && level > prevLevel;
        if (dir == Dir::Unknown) {
            dir = level < prevLevel ? Dir::Falling : level > prevLevel ? Dir::Rising : Dir::Unknown;
            turned = false;
        } else if (peak || valley) {
            // Two turns on consecutive events closer than the corner gap are a
            // glitch: leave the earlier turn out and search again.
            if (!firstCorner && turned && e->GetTime() - prevTime < gap) {
                // With a gap of 5, take levels 100, 60 and 80 at times 0, 10 and 12 after a start
                // level of 0. The 100 becomes a corner at time 10, then 60 turns out to be a
                // valley only 2 ticks before the 80. The 100 is excluded, and the next pass sees
                // just a rise from 60 to 80.
                m_excluded.insert(corners.back());
                corners.clear();
                restart = true;
                return result;
            }
            firstCorner = false;
            corners.push_back(prev);
            dir = peak ? Dir::Falling : Dir::Rising;
            turned = true;
        } else {
            turned = false;
        }
        prevLevel = level;
        prev = e;
        prevTime = e->GetTime();
    }
    return result;
}

// Periods are measured between the first, third, fifth and further odd corners, counted from one;
// the corner between them supplies the opposite swing. Corners 50, -50, 60, -40, 50 at times 0,
// 100, 200, 300, 420 give periods of 200 and 220 and two centres of 5.
int CQuarnSrchPbCyclic::EvaCyclic(const std::vector<CQuarnWrkEvnt*>& corners)
{
    InitOutVal();
    short lo = 32767, hi = -32768;
    int odd = 0;
    LONGLONG lastOddTime = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const CQuarnWrkEvnt* c = corners[i];
        const short level = Cents(c, c->GetOwner());
        if (i % 2 == 1) {
            // Restarts the pair here, so a centre is the midpoint of this corner and the next one
            // only.
            lo = hi = level;
            continue;
        }
        lo = std::min(lo, level);
        hi = std::max(hi, level);
        if (i != 0) {
            const LONGLONG d = c->GetTime() - lastOddTime;
            m_llLongest = std::max(m_llLongest, d);
            m_llShortest = std::min(m_llShortest, d);
            const auto centre = static_cast<short>((lo + hi) / 2);
            m_sHighCentre = std::max(m_sHighCentre, centre);
            m_sLowCentre = std::min(m_sLowCentre, centre);
        }
        ++odd;
        lastOddTime = c->GetTime();
    }
    m_iPeriods = odd - 1;
    if (m_iPeriods < 1)
        return 0;
    if (m_llLongest <= 0) {
        // Odd corners at one time give no period to compare with: fail softly
        // rather than divide by zero.
        m_iPeriods = 0;
        m_llShortest = m_llCycleStart = m_llCycleEnd = 0;
        m_sHighCentre = m_sLowCentre = 0;
        return 1;
    }
    // Equal periods give 1.0; 200 against 220 gives about 0.91, which passes a required ratio of
    // 0.9 but not 0.95.
    m_byFound = static_cast<double>(m_llShortest) / static_cast<double>(m_llLongest) >= m_dRatio ? 1 : 0;
    if (m_byFound && m_sHighCentre - m_sLowCentre > SaturateToInt32(m_dCentreTol))
        m_byFound = 0;
    // The span runs from first to last corner and is set even if the cycle was rejected. With an
    // even number of corners it includes a final one that closes no period.
    m_llCycleStart = corners.front()->GetTime();
    m_llCycleEnd = corners.back()->GetTime();
    return 0;
}

void RegisterSrchArea()
{
    // The number is the count of inputs plus outputs in the class's constructor, here 4 + 1, and 7
    // + 8 for the cyclic test. It has to follow any change to the constructor.
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchCcExist", MakeSrch<CQuarnSrchCcExist, 5>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchCcMaxMin", MakeSrch<CQuarnSrchCcMaxMin, 7>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchCcNonCycle", MakeSrch<CQuarnSrchCcNonCycle, 5>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetCc", MakeSrch<CQuarnSrchGetCc, 5>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetAfctCc", MakeSrch<CQuarnSrchGetAfctCc, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPbExist", MakeSrch<CQuarnSrchPbExist, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPbMaxMin", MakeSrch<CQuarnSrchPbMaxMin, 6>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPbNonCycle", MakeSrch<CQuarnSrchPbNonCycle, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetPb", MakeSrch<CQuarnSrchGetPb, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchGetAfctPb", MakeSrch<CQuarnSrchGetAfctPb, 4>);
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchPbCyclic", MakeSrch<CQuarnSrchPbCyclic, 15>);
}
