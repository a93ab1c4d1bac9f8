/*
 * Finds the nearest neighbouring note that a numbered rule set accepts, and marks notes as
 * searched by a rule set. The finders share FindAccepted and differ only in the start note and in
 * the walk function they hand over. The markers take one note, a range or an array, with the set
 * number either read from an input or taken from the owning rule set. They all end in Mark, which
 * alone writes the per-set flag and filters out what cannot carry it.
 */
#include "engine/search/SrchProb.h"

#include "engine/rules/QuarnSrchUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <vector>

using U = CQuarnWrkUtil;

// --- Nearest accepted neighbour ---

int CQuarnSrchProb::FindAccepted(bool fromI2, Walk walk) const
{
    // Both outputs are resolved before the result is tested, so a failed call still writes an
    // empty event and a cleared flag. Finding no accepted note is not a failure: the result stays
    // 0 and only output 2 tells.
    int result = 0;
    const double k = InNum(1, result);
    CQuarnWrkEvnt* start = fromI2 ? InEvnt(2, result) : nullptr;
    CQuarnRulDataEvnt* outEvnt = OutEvnt(1, result);
    CQuarnRulDataVal* outFound = OutNum(2, result);
    CQuarnWrkEvnt* found = nullptr;
    if (result == 0) {
        const LONG set = SrchTrunc32(k);
        if (!fromI2)
            start = Current();
        // A negative set number or a missing start fails without a record.
        if (set < 0 || !GetRulSet() || !start)
            result = 1;
        else
            found = walk(start, set);
    }
    PutEvnt(outEvnt, found);
    Put(outFound, Flag(found != nullptr));
    return result;
}

int CQuarnSrchProbPre::Search() { return FindAccepted(false, &U::GetProbPreNote); }
int CQuarnSrchProbNext::Search() { return FindAccepted(false, &U::GetProbNextNote); }
int CQuarnSrchProbWrkPre::Search() { return FindAccepted(false, &U::GetProbWrkPreNote); }
int CQuarnSrchProbWrkNext::Search() { return FindAccepted(false, &U::GetProbWrkNextNote); }
int CQuarnSrchProbPre2::Search() { return FindAccepted(true, &U::GetProbPreNote); }
int CQuarnSrchProbNext2::Search() { return FindAccepted(true, &U::GetProbNextNote); }
int CQuarnSrchProbWrkPre2::Search() { return FindAccepted(true, &U::GetProbWrkPreNote); }
int CQuarnSrchProbWrkNext2::Search() { return FindAccepted(true, &U::GetProbWrkNextNote); }

// --- Marking as searched ---

UINT CQuarnSrchSearched::InSetNo(int k, int& result) const
{
    double v = 0.0;
    // The truncated number must not be negative either: its low 32 bits
    // index the note's per-set flags.
    if (GetData(GetRulElmI(k), v) != 0 || v < 0.0 || SrchTrunc32(v) < 0) {
        SetErrInfo(GetRulElmI(k));
        result = 1;
        return 0;
    }
    return static_cast<UINT>(SrchTrunc32(v));
}

UINT CQuarnSrchSearched::OwnSetNo(bool test, int& result) const
{
    // Without a rule set the number is -1. With test on that fails the call; otherwise it goes on
    // as a huge UINT, which Mark turns back into -1 and ignores.
    const int n = GetRulSet() ? GetRulSet()->GetSetNo() : -1;
    if (n < 0 && test)
        result = 1;
    return static_cast<UINT>(n);
}

void CQuarnSrchSearched::Mark(CQuarnWrkEvnt* e, UINT k)
{
    // A rule set without a number (only in a broken set-up) marks nothing.
    if (e && e->IsNoteOn() && static_cast<LONG>(k) >= 0)
        e->SetSearch(k, 1);
}

int CQuarnSrchSearched::MarkOne(bool own) const
{
    int result = 0;
    const double f = InNum(1, result);
    CQuarnWrkEvnt* e = InEvntQuiet(2, result);
    // The set number is resolved before the flag is looked at, so a bad one fails the call even
    // when nothing is to be marked.
    const UINT k = own ? OwnSetNo(true, result) : InSetNo(3, result);
    if (result != 0)
        return 1;
    // A flag below 1.0, such as 0.9, marks nothing and still succeeds.
    if (f >= 1.0)
        Mark(e, k);
    return 0;
}

int CQuarnSrchSearched::MarkRange(bool own) const
{
    int result = 0;
    const double f = InNum(1, result);
    CQuarnWrkEvnt* e1 = InEvntQuiet(2, result);
    CQuarnWrkEvnt* e2 = InEvntQuiet(3, result);
    const UINT k = own ? OwnSetNo(false, result) : InSetNo(4, result);
    CQuarnWrk* wrk = Wrk();
    if (result != 0 || !wrk)
        return 1;
    if (f < 1.0)
        return 0;
    // The two events may come in either order: numbers 12 and 9 mark 9 to 12, both ends included.
    const DWORD lo = std::min(e1->GetEvntNo(), e2->GetEvntNo());
    const DWORD hi = std::max(e1->GetEvntNo(), e2->GetEvntNo());
    // The end is tested after marking, not in the loop head, because a test of no <= hi could
    // never fail if hi were the largest DWORD.
    for (DWORD no = lo;; ++no) {
        Mark(wrk->GetEvntInEvntPosArray(no, 1), k);
        if (no == hi)
            break;
    }
    return 0;
}

int CQuarnSrchSearched::MarkAry(bool own) const
{
    int result = 0;
    // The flag must read but is not compared.
    InNum(1, result);
    const UINT k = own ? OwnSetNo(false, result) : InSetNo(2, result);
    // The form for the own set has no set number input, so its array moves up from input 3 to
    // input 2.
    CQuarnRulDataAry* ary = InAry(own ? 2 : 3, result);
    if (result != 0)
        return 1;
    std::vector<CQuarnWrkEvnt*> events;
    ary->GetEvntList(events);
    for (CQuarnWrkEvnt* e : events)
        Mark(e, k);
    return 0;
}

int CQuarnSrchSetSearched::Search() { return MarkOne(false); }
int CQuarnSrchSetSearchedThis::Search() { return MarkOne(true); }
int CQuarnSrchSetSearchedArea::Search() { return MarkRange(false); }
int CQuarnSrchSetSearchedAreaThis::Search() { return MarkRange(true); }
int CQuarnSrchSetSearchedAry::Search() { return MarkAry(false); }
int CQuarnSrchSetSearchedAryThis::Search() { return MarkAry(true); }

void RegisterSrchProb()
{
    // The number counts inputs plus outputs, so the finders that read their start note take 4
    // instead of 3. Each marker for the own set takes one less than its partner, as it has no set
    // number input.
    VX_SRCH_REGISTER(CQuarnSrchProbPre, 3);
    VX_SRCH_REGISTER(CQuarnSrchProbNext, 3);
    VX_SRCH_REGISTER(CQuarnSrchProbWrkPre, 3);
    VX_SRCH_REGISTER(CQuarnSrchProbWrkNext, 3);
    VX_SRCH_REGISTER(CQuarnSrchProbPre2, 4);
    VX_SRCH_REGISTER(CQuarnSrchProbNext2, 4);
    VX_SRCH_REGISTER(CQuarnSrchProbWrkPre2, 4);
    VX_SRCH_REGISTER(CQuarnSrchProbWrkNext2, 4);
    VX_SRCH_REGISTER(CQuarnSrchSetSearched, 3);
    VX_SRCH_REGISTER(CQuarnSrchSetSearchedThis, 2);
    VX_SRCH_REGISTER(CQuarnSrchSetSearchedArea, 4);
    VX_SRCH_REGISTER(CQuarnSrchSetSearchedAreaThis, 3);
    VX_SRCH_REGISTER(CQuarnSrchSetSearchedAry, 3);
    VX_SRCH_REGISTER(CQuarnSrchSetSearchedAryThis, 2);
}
