/*
 * Answers yes-or-no questions about notes and computes window flags, each as a number in an output
 * value. The simple tests hand a small predicate to AnswerFrom; those with two notes or a checked
 * tolerance read their operands themselves, carry the failure code in result and finish through
 * Answer. The window functions share Window, which checks the bounds and calls back for the flags
 * of the whole work data or of one block.
 */
#include "engine/search/SrchRelation.h"

#include "engine/rules/QuarnSrchUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>

using U = CQuarnWrkUtil;

// --- Existence ---

int CQuarnSrchIsEvnt::Search()
{
    // The predicate is constantly true, so the answer rests only on whether the operand yields a
    // note.
    return AnswerFrom([](CQuarnWrkEvnt*, const LONG*) { return true; });
}

int CQuarnSrchIsNext::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG*) { return U::GetNextNoteEvnt(e) != nullptr; });
}

int CQuarnSrchIsPre::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG*) { return U::GetPrevNoteEvnt(e) != nullptr; });
}

int CQuarnSrchIsWrkNext::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG*) { return U::GetWrkNextNoteEvnt(e) != nullptr; });
}

int CQuarnSrchIsWrkPre::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG*) { return U::GetWrkPrevNoteEvnt(e) != nullptr; });
}

int CQuarnSrchIsSameEvnt::Search()
{
    int result = 0;
    CQuarnWrkEvnt* a = InEvntQuiet(1, result);
    CQuarnWrkEvnt* b = InEvntQuiet(2, result);
    // Compares identity, not content: two separate notes with the same time and pitch count as
    // different.
    return Answer(result, [&] { return a == b; });
}

// --- Sounding together ---

int CQuarnSrchIsChord::Search()
{
    int result = 0;
    CQuarnWrkEvnt* a = InEvntQuiet(1, result);
    CQuarnWrkEvnt* b = InEvntQuiet(2, result);
    // A negative tolerance counts as 0 here, whereas the harmony tests below fail on it.
    const LONG tol = std::max<LONG>(InInt(3, result), 0);
    return Answer(result, [&] { return U::GetIsChordWrkEvnt(a, b, tol) == 1; });
}

// The walk must both return 0 and deliver a note for the answer to be yes. The tolerance is tested
// as a double before SrchTrunc32, so a fraction such as 0.5 passes the check.
#define VX_HARMONY(Name, Walk)                                              \
    int Name::Search()                                                      \
    {                                                                       \
        int result = 0;                                                     \
        CQuarnWrkEvnt* e = InEvntQuiet(1, result);                          \
        const double tol = InNum(2, result);                                \
        /* A tolerance not above 0 fails without naming the operand. */     \
        if (result == 0 && tol <= 0.0)                                      \
            result = 1;                                                     \
        return Answer(result, [&] {                                         \
            CQuarnWrkEvnt* r = nullptr;                                     \
            return U::Walk(e, SrchTrunc32(tol), &r) == 0 && r != nullptr;   \
        });                                                                 \
    }

VX_HARMONY(CQuarnSrchHarmoNext, GetNextChordWrkEvnt)
VX_HARMONY(CQuarnSrchHarmoPre, GetPrevChordWrkEvnt)
VX_HARMONY(CQuarnSrchHarmoWrkNext, GetWrkNextChordWrkEvnt)
VX_HARMONY(CQuarnSrchHarmoWrkPre, GetWrkPrevChordWrkEvnt)

#undef VX_HARMONY

// --- Rests ---

// The threshold acts as an unsigned 32-bit count in the block ...
int CQuarnSrchPreRest::Search()
{
    // Because of the unsigned reading, a threshold of -1 becomes 4294967295 ticks, which an
    // ordinary rest does not reach.
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG* v) { return U::GetPrevRest(e) >= Ticks(v[0]); });
}

// ... and as a signed count in the work sequence, so a negative one always passes.
int CQuarnSrchWrkPreRest::Search()
{
    return AnswerFrom([](CQuarnWrkEvnt* e, const LONG* v) { return U::GetWrkPrevRest(e) >= LONGLONG(v[0]); });
}

// --- Window flags ---

template <class Flags>
int CQuarnSrchWrkTime::Window(int k, int result, Flags flags) const
{
    // A failure code handed in by the caller is kept, so a bad event operand also stops the query
    // below.
    const double from = InNum(k, result);
    const double to = InNum(k + 1, result);
    // A negative bound fails without naming the operand.
    if (result == 0 && (from < 0.0 || to < 0.0))
        result = 1;
    // Resolved even after a failure, so that the output can still be set to 0.
    CQuarnRulDataVal* out = OutNum(1, result);
    int value = 0;
    // An empty or reversed window, such as 480 to 480, skips the query and succeeds with 0.
    if (result == 0 && to > from)
        result = flags(Ticks(SrchTrunc32(from)), Ticks(SrchTrunc32(to)), &value);
    Put(out, result == 0 ? static_cast<double>(value) : 0.0);
    return result;
}

int CQuarnSrchWrkTime::Search()
{
    return Window(1, 0, [&](LONGLONG from, LONGLONG to, int* value) {
        return Wrk() ? U::CheckNoteWrkEvnt(Wrk(), from, to, value) : 1;
    });
}

int CQuarnSrchTime::Search()
{
    int result = 0;
    CQuarnWrkEvnt* e = InEvntQuiet(1, result);
    // The callback uses e without a null check; that holds because Window calls it only while
    // result is still 0.
    return Window(2, result, [&](LONGLONG from, LONGLONG to, int* value) {
        return e->GetOwner() ? U::CheckNoteEvnt(e->GetOwner(), from, to, 1, value) : 1;
    });
}

void RegisterSrchRelation()
{
    // The number counts inputs and outputs together: the chord test has three inputs and one
    // answer, hence 4.
    VX_SRCH_REGISTER(CQuarnSrchIsEvnt, 2);
    VX_SRCH_REGISTER(CQuarnSrchIsNext, 2);
    VX_SRCH_REGISTER(CQuarnSrchIsPre, 2);
    VX_SRCH_REGISTER(CQuarnSrchIsWrkNext, 2);
    VX_SRCH_REGISTER(CQuarnSrchIsWrkPre, 2);
    VX_SRCH_REGISTER(CQuarnSrchIsSameEvnt, 3);
    VX_SRCH_REGISTER(CQuarnSrchIsChord, 4);
    VX_SRCH_REGISTER(CQuarnSrchHarmoNext, 3);
    VX_SRCH_REGISTER(CQuarnSrchHarmoPre, 3);
    VX_SRCH_REGISTER(CQuarnSrchHarmoWrkNext, 3);
    VX_SRCH_REGISTER(CQuarnSrchHarmoWrkPre, 3);
    VX_SRCH_REGISTER(CQuarnSrchPreRest, 3);
    VX_SRCH_REGISTER(CQuarnSrchWrkPreRest, 3);
    VX_SRCH_REGISTER(CQuarnSrchTime, 4);
    VX_SRCH_REGISTER(CQuarnSrchWrkTime, 3);
}
