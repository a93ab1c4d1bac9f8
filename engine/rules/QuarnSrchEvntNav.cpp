// Block navigation of the search functions: first, last, next and previous
// note-ons of an event's block, by string and by measure.

#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/QuarnSrchEvnt.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtilEdit.h"

namespace {

// An event without fingering information counts as gen 0.
BYTE GenOfNav(const CQuarnWrkEvnt* e) { return e->GetFngrInfo() ? e->GetFngrInfo()->GetGen() : 0; }

// Only the measure number is kept; the other two parts are asked for because GetMeas delivers all
// three.
ULONG MeasOf(const CQuarnWrkEvnt* e)
{
    ULONG m = 0, b = 0, t = 0;
    e->GetMeas(&m, &b, &t);
    return m;
}

// Walks the block from the head (or tail) over its note-ons; test answers
// 1 to take the note, -1 to stop, 0 to go on.
template <class Test>
int WalkNotes(const CQuarnWrkBlk* blk, bool fromHead, CQuarnWrkEvnt** out, Test test)
{
    *out = nullptr;
    if (!blk)
        return 1;
    // GetNext and GetPrev return the element at pos and move pos on, which is why the loop has no
    // step of its own and the continue below cannot stall.
    for (POSITION pos = fromHead ? blk->GetHeadPos() : blk->GetTailPos(); pos;) {
        CQuarnWrkEvnt* e = fromHead ? blk->GetNext(pos) : blk->GetPrev(pos);
        if (!e->IsNoteOn())
            continue;
        const int t = test(e);
        // A stop answers 1 just like reaching the end of the block, with *out still null.
        if (t < 0)
            return 1;
        if (t > 0) {
            *out = e;
            return 0;
        }
    }
    return 1;
}

// Relies on the block being in time order, so that it can stop once the measure has been passed.
// For measure 5 and notes in 3, 4 and 6, the walk from the head passes 3 and 4 and stops at 6;
// from the tail it passes 6 and stops at 4.
int MeasWalk(const CQuarnWrkBlk* blk, ULONG m, bool first, CQuarnWrkEvnt** out)
{
    return WalkNotes(blk, first, out, [m, first](const CQuarnWrkEvnt* e) {
        const ULONG em = MeasOf(e);
        return em == m ? 1 : ((first ? em > m : em < m) ? -1 : 0);
    });
}

} // namespace

// Looks at the whole block of e, so the result can be e itself, and e need not be a note-on.
int CQuarnSrchEvnt::GetFirstWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out)
{
    return WalkNotes(e ? e->GetOwner() : nullptr, true, out, [](const CQuarnWrkEvnt*) { return 1; });
}

int CQuarnSrchEvnt::GetLastWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out)
{
    return WalkNotes(e ? e->GetOwner() : nullptr, false, out, [](const CQuarnWrkEvnt*) { return 1; });
}

// Hands the step to CQuarnWrkUtilEdit; the overload with a count walks the block itself and keeps
// to one gen.
int CQuarnSrchEvnt::GetNextWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out)
{
    *out = e ? CQuarnWrkUtilEdit::GetNextNoteEvnt(e) : nullptr;
    return *out ? 0 : 1;
}

int CQuarnSrchEvnt::GetPrevWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out)
{
    *out = e ? CQuarnWrkUtilEdit::GetPrevNoteEvnt(e) : nullptr;
    return *out ? 0 : 1;
}

namespace {
// Finds the count-th note-on with the same gen as e, in either direction. With e on gen 3, count 2
// and following notes on gens 3, 1 and 3, the first lowers count to 1, the second is skipped and
// the third is returned.
int CountOnString(CQuarnWrkEvnt* e, UINT count, bool forward, CQuarnWrkEvnt** out)
{
    *out = nullptr;
    const CQuarnWrkBlk* blk = e ? e->GetOwner() : nullptr;
    // A count of 0 is refused because the decrement below would wrap around. Without a position in
    // the block there is nowhere to start.
    if (!blk || count == 0 || !e->GetPosEvnt())
        return 1;
    const BYTE gen = GenOfNav(e);
    POSITION pos = e->GetPosEvnt();
    // Called only to move pos past e; otherwise e would count as its own first match.
    forward ? blk->GetNext(pos) : blk->GetPrev(pos);
    while (pos) {
        CQuarnWrkEvnt* c = forward ? blk->GetNext(pos) : blk->GetPrev(pos);
        // The decrement comes last in the condition so that it runs only for a matching note.
        // Moving it forward would count notes of other gens too.
        if (c->IsNoteOn() && c->GetFngrInfo() && c->GetFngrInfo()->GetGen() == gen && --count == 0) {
            *out = c;
            return 0;
        }
    }
    return 1;
}
} // namespace

int CQuarnSrchEvnt::GetNextWrkEvnt(CQuarnWrkEvnt* e, UINT count, CQuarnWrkEvnt** out)
{
    return CountOnString(e, count, true, out);
}

int CQuarnSrchEvnt::GetPrevWrkEvnt(CQuarnWrkEvnt* e, UINT count, CQuarnWrkEvnt** out)
{
    return CountOnString(e, count, false, out);
}

// Shared body of the operand forms: resolve elm to an event, then run the form that takes one. As
// e is a CQuarnWrkEvnt*, the call picks the static overload and does not recurse. *out is cleared
// first, so a failed resolution leaves it null.
#define VX_ELM_FORM(call)                     \
    CQuarnWrkEvnt* e = nullptr;               \
    *out = nullptr;                           \
    if (const int r = GetWrkEvnt(elm, &e))    \
        return r;                             \
    return call;

int CQuarnSrchEvnt::GetFirstWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const
{
    VX_ELM_FORM(GetFirstWrkEvnt(e, out))
}
int CQuarnSrchEvnt::GetLastWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const
{
    VX_ELM_FORM(GetLastWrkEvnt(e, out))
}
int CQuarnSrchEvnt::GetNextWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const
{
    VX_ELM_FORM(GetNextWrkEvnt(e, out))
}
int CQuarnSrchEvnt::GetPrevWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const
{
    VX_ELM_FORM(GetPrevWrkEvnt(e, out))
}
int CQuarnSrchEvnt::GetNextWrkEvnt(const CQuarnRulElm* elm, UINT count, CQuarnWrkEvnt** out) const
{
    VX_ELM_FORM(GetNextWrkEvnt(e, count, out))
}
int CQuarnSrchEvnt::GetPrevWrkEvnt(const CQuarnRulElm* elm, UINT count, CQuarnWrkEvnt** out) const
{
    VX_ELM_FORM(GetPrevWrkEvnt(e, count, out))
}
int CQuarnSrchEvnt::GetFirstMeasWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const
{
    VX_ELM_FORM(GetFirstMeasWrkEvnt(e, out))
}
int CQuarnSrchEvnt::GetLastMeasWrkEvnt(const CQuarnRulElm* elm, CQuarnWrkEvnt** out) const
{
    VX_ELM_FORM(GetLastMeasWrkEvnt(e, out))
}
#undef VX_ELM_FORM

// Searches the measure e lies in, so the result may be e or a note-on before it. Answers 1 when
// that measure has no note-on.
int CQuarnSrchEvnt::GetFirstMeasWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out)
{
    *out = nullptr;
    return e ? MeasWalk(e->GetOwner(), MeasOf(e), true, out) : 1;
}

int CQuarnSrchEvnt::GetLastMeasWrkEvnt(CQuarnWrkEvnt* e, CQuarnWrkEvnt** out)
{
    *out = nullptr;
    return e ? MeasWalk(e->GetOwner(), MeasOf(e), false, out) : 1;
}

// Takes the block from the set's current event, not from an operand. On failure *blk may already
// be set, so callers must go by the result.
int CQuarnSrchEvnt::CurrentMeas(LONGLONG time, CQuarnWrkBlk** blk, ULONG* meas) const
{
    CQuarnWrkEvnt* cur = m_pRulSet ? m_pRulSet->GetWrkEvnt() : nullptr;
    *blk = cur ? cur->GetOwner() : nullptr;
    CQuarnWrk* wrk = *blk ? (*blk)->GetWrk() : nullptr;
    if (!wrk)
        return 1;
    ULONG b = 0, t = 0;
    return wrk->GetEvntMeas(time, meas, &b, &t);
}

// Compares measure numbers, whereas MeasWindow compares times and can shift the span.
int CQuarnSrchEvnt::MeasByTime(LONGLONG time, bool first, CQuarnWrkEvnt** out) const
{
    *out = nullptr;
    CQuarnWrkBlk* blk = nullptr;
    ULONG m = 0;
    if (const int r = CurrentMeas(time, &blk, &m))
        return r;
    return MeasWalk(blk, m, first, out);
}

// Searches the measure containing time, moved earlier by offset. A measure from 3840 up to 5760
// with offset 480 gives the span 3360 to 5279, both ends included.
int CQuarnSrchEvnt::MeasWindow(LONGLONG time, LONGLONG offset, bool first, CQuarnWrkEvnt** out) const
{
    *out = nullptr;
    CQuarnWrkBlk* blk = nullptr;
    ULONG m = 0;
    if (const int r = CurrentMeas(time, &blk, &m))
        return r;
    CQuarnWrk* wrk = blk->GetWrk();
    LONGLONG start = 0, end = 0;
    // The end comes from the start of the following measure, so a failure to place either measure
    // answers 1.
    if (wrk->GetEvntTime(m, 1, 0, &start) || wrk->GetEvntTime(m + 1, 1, 0, &end))
        return 1;
    // Makes the end inclusive: a note exactly on the next measure's start does not belong to this
    // one.
    if (end > 0)
        end -= 1;
    // A bound smaller than the offset stays where it is, so the subtraction cannot take it below
    // 0. For a measure from 0 to 1919 and offset 480, only the end moves, to 1439.
    if (start >= offset)
        start -= offset;
    if (end >= offset)
        end -= offset;
    // Like MeasWalk, stops as soon as the walk has left the span on its far side, which holds only
    // while the block is in time order.
    return WalkNotes(blk, first, out, [=](const CQuarnWrkEvnt* e) {
        const LONGLONG et = e->GetTime();
        if (et >= start && et <= end)
            return 1;
        return (first ? et > end : et < start) ? -1 : 0;
    });
}

int CQuarnSrchEvnt::GetFirstMeasWrkEvnt(LONGLONG time, CQuarnWrkEvnt** out) const { return MeasByTime(time, true, out); }
int CQuarnSrchEvnt::GetLastMeasWrkEvnt(LONGLONG time, CQuarnWrkEvnt** out) const { return MeasByTime(time, false, out); }

int CQuarnSrchEvnt::GetFirstMeasWrkEvnt(LONGLONG time, LONGLONG offset, CQuarnWrkEvnt** out) const
{
    return MeasWindow(time, offset, true, out);
}

int CQuarnSrchEvnt::GetLastMeasWrkEvnt(LONGLONG time, LONGLONG offset, CQuarnWrkEvnt** out) const
{
    return MeasWindow(time, offset, false, out);
}
