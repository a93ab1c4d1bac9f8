/*
 * Finds notes by their place in a block, a measure, the work sequence or a time area and binds
 * them to event outputs. Each Search hands a small finder to a shared runner, which reads the
 * inputs, calls the finder only if they were all readable, and writes the output in either case.
 * Finding nothing is not a failure: the output becomes none and the return value stays 0, though
 * some classes also mark the current event. The area search runs its own sequence and leaves the
 * choice of note to a virtual Find.
 */
#include "engine/search/SrchNavigation.h"

#include "engine/rules/QuarnSrchUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>

using U = CQuarnWrkUtil;

namespace {

// A base walk that writes its note to an out-parameter, as a plain result.
template <class Walk>
CQuarnWrkEvnt* Found(Walk walk)
{
    // Starts as null so that a walk which writes nothing counts as a miss. The walk's own return
    // value is not looked at.
    CQuarnWrkEvnt* out = nullptr;
    walk(&out);
    return out;
}

// A count below 1 (0.5 included) finds nothing.
UINT Count(LONG n) { return n > 0 ? static_cast<UINT>(n) : 0u; }

} // namespace

// --- First and last of a block, of a measure, of the work sequence ---

int CQuarnSrchFirstEvnt::Search()
{
    // Passing false means that a miss leaves no mark on the current event; the measure versions
    // below pass true.
    return NavigateFrom(false, [](CQuarnWrkEvnt* e) { return Found([&](auto o) { GetFirstWrkEvnt(e, o); }); });
}

int CQuarnSrchLastEvnt::Search()
{
    return NavigateFrom(false, [](CQuarnWrkEvnt* e) { return Found([&](auto o) { GetLastWrkEvnt(e, o); }); });
}

int CQuarnSrchFirstEvntMeas::Search()
{
    return NavigateFrom(true, [](CQuarnWrkEvnt* e) { return Found([&](auto o) { GetFirstMeasWrkEvnt(e, o); }); });
}

int CQuarnSrchLastEvntMeas::Search()
{
    return NavigateFrom(true, [](CQuarnWrkEvnt* e) { return Found([&](auto o) { GetLastMeasWrkEvnt(e, o); }); });
}

int CQuarnSrchFirstEvntMeas2::Search()
{
    // Registered with one input and one output, so NavigateAt supplies a shift of 0 and the second
    // parameter stays unused.
    return NavigateAt([&](LONGLONG t, LONGLONG) { return Found([&](auto o) { GetFirstMeasWrkEvnt(t, o); }); });
}

int CQuarnSrchLastEvntMeas2::Search()
{
    return NavigateAt([&](LONGLONG t, LONGLONG) { return Found([&](auto o) { GetLastMeasWrkEvnt(t, o); }); });
}

int CQuarnSrchFirstEvntMeas3::Search()
{
    // Differs from the versions above only in passing the shift from input 2 on to the walk. Both
    // inputs must be 0 or more, or the walk is not run.
    return NavigateAt([&](LONGLONG t, LONGLONG u) { return Found([&](auto o) { GetFirstMeasWrkEvnt(t, u, o); }); });
}

int CQuarnSrchLastEvntMeas3::Search()
{
    return NavigateAt([&](LONGLONG t, LONGLONG u) { return Found([&](auto o) { GetLastMeasWrkEvnt(t, u, o); }); });
}

int CQuarnSrchWrkFirstEvnt::Search()
{
    // There is no input to read, so only an unusable output can make this call fail. Missing work
    // data simply gives none.
    return Navigate(0, false, [&] { return Wrk() ? Wrk()->GetFirstEvntInEvntPosArray(1) : nullptr; });
}

int CQuarnSrchWrkLastEvnt::Search()
{
    return Navigate(0, false, [&] { return Wrk() ? Wrk()->GetLastEvntInEvntPosArray(1) : nullptr; });
}

// Without work data the work-sequence measure classes find nothing and mark.
int CQuarnSrchWrkFirstEvntMeas::Search()
{
    return NavigateFrom(true, [&](CQuarnWrkEvnt* e) { return Wrk() ? Wrk()->GetFirstMeasEvntInEvntPosArray(e, 1) : nullptr; });
}

int CQuarnSrchWrkLastEvntMeas::Search()
{
    return NavigateFrom(true, [&](CQuarnWrkEvnt* e) { return Wrk() ? Wrk()->GetLastMeasEvntInEvntPosArray(e, 1) : nullptr; });
}

int CQuarnSrchWrkFirstEvntMeas2::Search()
{
    return NavigateAt([&](LONGLONG t, LONGLONG) { return Wrk() ? Wrk()->GetFirstMeasEvntInEvntPosArray(t, 1) : nullptr; });
}

int CQuarnSrchWrkLastEvntMeas2::Search()
{
    return NavigateAt([&](LONGLONG t, LONGLONG) { return Wrk() ? Wrk()->GetLastMeasEvntInEvntPosArray(t, 1) : nullptr; });
}

int CQuarnSrchWrkFirstEvntMeas3::Search()
{
    return NavigateAt([&](LONGLONG t, LONGLONG u) { return Wrk() ? Wrk()->GetFirstMeasEvntInEvntPosArray(t, u, 1) : nullptr; });
}

int CQuarnSrchWrkLastEvntMeas3::Search()
{
    return NavigateAt([&](LONGLONG t, LONGLONG u) { return Wrk() ? Wrk()->GetLastMeasEvntInEvntPosArray(t, u, 1) : nullptr; });
}

// --- Counted steps and the first note that no longer sounds with an event ---

template <class Find>
int CQuarnSrchNum::StepFrom(bool mark, Find find) const
{
    // Both operands are read before either is judged, so that two bad ones are both recorded. The
    // finder runs only when both reads and the output succeeded.
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    const LONG n = InInt(2, result);
    return Navigate(result, mark, [&] { return find(e, n); });
}

int CQuarnSrchNextNum::Search()
{
    // Input 2 is truncated before Count sees it: 2.9 steps two notes, while 0.5 and -3 both become
    // a count of 0.
    return StepFrom(true, [](CQuarnWrkEvnt* e, LONG n) { return Found([&](auto o) { GetNextWrkEvnt(e, Count(n), o); }); });
}

int CQuarnSrchPreNum::Search()
{
    return StepFrom(true, [](CQuarnWrkEvnt* e, LONG n) { return Found([&](auto o) { GetPrevWrkEvnt(e, Count(n), o); }); });
}

int CQuarnSrchWrkNextNum::Search()
{
    // Count never exceeds the largest LONG, so the cast to int keeps its value.
    return StepFrom(true, [](CQuarnWrkEvnt* e, LONG n) { return U::GetWrkNextNumNote(e, static_cast<int>(Count(n))); });
}

int CQuarnSrchWrkPreNum::Search()
{
    return StepFrom(true, [](CQuarnWrkEvnt* e, LONG n) { return U::GetWrkPreNumNote(e, static_cast<int>(Count(n))); });
}

// A negative tolerance counts as 0.
int CQuarnSrchNonChord::Search()
{
    // Here the second operand is a tolerance rather than a count, and a miss is not marked.
    return StepFrom(false, [](CQuarnWrkEvnt* e, LONG tol) {
        return Found([&](auto o) { U::GetNonChordWrkEvnt(e, std::max<LONG>(tol, 0), 1, o); });
    });
}

int CQuarnSrchWrkNonChord::Search()
{
    return StepFrom(false, [](CQuarnWrkEvnt* e, LONG tol) {
        return Found([&](auto o) { U::GetWrkNonChordWrkEvnt(e, std::max<LONG>(tol, 0), 1, o); });
    });
}

// --- Notes of a key in an area ---

int CQuarnSrchAreaType::Search()
{
    int result = 0;
    // Kept as a double so that 1.5 can be refused below; truncated first, it would pass as 1. A
    // mode of 0.5 is accepted and later truncates to 0, which asks for the first note.
    const double mode = InNum(1, result);
    CQuarnWrkEvnt* e = InEvntQuiet(2, result);
    const LONG startOffset = InInt(3, result);
    const LONG endOffset = InInt(4, result);
    // A key out of range is pulled to the nearest bound instead of failing the call: 130 searches
    // for 127 and -5 for 0.
    const LONG key = std::clamp<LONG>(InInt(5, result), 0, 127);
    // A mode outside 0 to 1 fails without naming the operand.
    if (mode < 0.0 || mode > 1.0)
        result = 1;
    // The outputs are resolved even after a failure, so their own errors are recorded and both
    // still get written: none and 0.
    CQuarnRulDataEvnt* outEvnt = OutEvnt(1, result);
    CQuarnRulDataVal* outFound = OutNum(2, result);
    CQuarnWrkEvnt* found = nullptr;
    // result has to be tested first, since e may be null after a failed read. An event without an
    // owner finds nothing, and the call still succeeds.
    if (result == 0 && e->GetOwner()) {
        // The bounds are 32-bit sums from the low half of the start time.
        const uint32_t t = static_cast<uint32_t>(e->GetTime());
        // A sum below zero is clamped when it is passed on: a start time of 1000 with offsets
        // -1200 and 480 gives -200 and 1480, so the area searched runs from 0 to 1480.
        const LONG from = static_cast<LONG>(t + static_cast<uint32_t>(startOffset));
        const LONG to = static_cast<LONG>(t + static_cast<uint32_t>(endOffset));
        // result goes in by reference so that an override can fail the call; the outputs are
        // written after that all the same.
        found = Find(e, std::max<LONG>(from, 0), std::max<LONG>(to, 0), static_cast<BYTE>(key),
                     static_cast<LONG>(mode) == 1, result);
    }
    PutEvnt(outEvnt, found);
    Put(outFound, Flag(found != nullptr));
    return result;
}

CQuarnWrkEvnt* CQuarnSrchAreaType::Find(CQuarnWrkEvnt* e, LONGLONG from, LONGLONG to, BYTE key, bool last,
                                        int& /*result*/) const
{
    CQuarnWrkEvntList list;
    // The key goes into the query itself, so only the end of the list has to be chosen here. This
    // version has no failure of its own to report and leaves result alone.
    U::GetAreaNote(e->GetOwner(), e, from, to, key, &list);
    if (list.IsEmpty())
        return nullptr;
    return last ? list.GetTail() : list.GetHead();
}

CQuarnWrkEvnt* CQuarnSrchAreaTypeWrk::Find(CQuarnWrkEvnt* e, LONGLONG from, LONGLONG to, BYTE key, bool last,
                                           int& result) const
{
    CQuarnWrkEvntList list;
    // Missing work data or a failed query makes the whole call return 1, unlike an area that
    // merely holds no match.
    if (!Wrk() || Wrk()->GetAreaWrkEvntInEvntPosArray(from, to, 1, &list) != 0) {
        result = 1;
        return nullptr;
    }
    // Walking from the end that is wanted makes the first match the answer. GetPrev and GetNext
    // move pos on before the event is tested, so skipping an event cannot stall the loop.
    for (POSITION pos = last ? list.GetTailPosition() : list.GetHeadPosition(); pos;) {
        CQuarnWrkEvnt* c = last ? list.GetPrev(pos) : list.GetNext(pos);
        // The query was given neither the key nor the starting event, so both are filtered here;
        // without the first test an event inside its own area could find itself.
        if (c != e && c->GetPost1() == key)
            return c;
    }
    return nullptr;
}

void RegisterSrchNavigation()
{
    // The macro also turns the class name into the factory name, so renaming a class changes the
    // name it is registered under.
    VX_SRCH_REGISTER(CQuarnSrchFirstEvnt, 2);
    VX_SRCH_REGISTER(CQuarnSrchLastEvnt, 2);
    VX_SRCH_REGISTER(CQuarnSrchFirstEvntMeas, 2);
    VX_SRCH_REGISTER(CQuarnSrchLastEvntMeas, 2);
    VX_SRCH_REGISTER(CQuarnSrchFirstEvntMeas2, 2);
    VX_SRCH_REGISTER(CQuarnSrchLastEvntMeas2, 2);
    VX_SRCH_REGISTER(CQuarnSrchFirstEvntMeas3, 3);
    VX_SRCH_REGISTER(CQuarnSrchLastEvntMeas3, 3);
    VX_SRCH_REGISTER(CQuarnSrchWrkFirstEvnt, 1);
    VX_SRCH_REGISTER(CQuarnSrchWrkLastEvnt, 1);
    VX_SRCH_REGISTER(CQuarnSrchWrkFirstEvntMeas, 2);
    VX_SRCH_REGISTER(CQuarnSrchWrkLastEvntMeas, 2);
    VX_SRCH_REGISTER(CQuarnSrchWrkFirstEvntMeas2, 2);
    VX_SRCH_REGISTER(CQuarnSrchWrkLastEvntMeas2, 2);
    VX_SRCH_REGISTER(CQuarnSrchWrkFirstEvntMeas3, 3);
    VX_SRCH_REGISTER(CQuarnSrchWrkLastEvntMeas3, 3);
    VX_SRCH_REGISTER(CQuarnSrchNextNum, 3);
    VX_SRCH_REGISTER(CQuarnSrchPreNum, 3);
    VX_SRCH_REGISTER(CQuarnSrchWrkNextNum, 3);
    VX_SRCH_REGISTER(CQuarnSrchWrkPreNum, 3);
    VX_SRCH_REGISTER(CQuarnSrchNonChord, 3);
    VX_SRCH_REGISTER(CQuarnSrchWrkNonChord, 3);
    // Counts inputs and outputs together: mode, event, two offsets and key, then the found note
    // and the flag, make 7.
    VX_SRCH_REGISTER(CQuarnSrchAreaType, 7);
    VX_SRCH_REGISTER(CQuarnSrchAreaTypeWrk, 7);
}
