#pragma once
// Machinery shared by the curve, template and ornament operations of the
// toolbox (CQuarnWrkUtilShape) and the pitch-curve class (CQuarnWrkCrvUtil):
// rounding rules, reading and writing the value of an event of one kind,
// inserting new events under numbers of their own, and the three steps every
// curve takes (gather the block's events with anchors, sample new points,
// merge the two lists). Nothing here owns state.

#include "engine/work/ExString.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/WinTypes.h"

#include <memory>
#include <vector>

class CQuarnWrk;

namespace QuarnShapeKit {

using Own = CQuarnWrkEvntOwnList;
using Ref = CQuarnWrkEvntList;

constexpr LONGLONG kNoTime = 0x7FFFFFFFFFFFFFFF;

// Floating value to integer, halves away from zero.
LONG RoundAway(double x);
// x + 0.5 truncated toward zero (the phrase patterns' rounding).
LONGLONG Nearest(double x);
LONGLONG NonNegative(LONGLONG t);
LONG Clamp(LONG v, LONG lo, LONG hi);

// The value of the events of one kind: pitch bends (-8192..8191), control
// changes of one controller (data byte 2), the same control changes holding
// a 16-bit working level in data bytes 2-3, or tempo events (microseconds
// per quarter in three meta bytes).
struct Kind {
    enum Type { PitchBend, Control, Level, Tempo };
    Type type;
    BYTE ctrl = 0;

    static Kind Pb() { return {PitchBend, 0}; }
    static Kind Cc(BYTE c) { return {Control, c}; }
    static Kind CcLevel(BYTE c) { return {Level, c}; }
    static Kind TempoEvnt() { return {Tempo, 0}; }

    bool Is(const CQuarnWrkEvnt* e) const;
    LONG Get(const CQuarnWrkEvnt* e) const;
    // Stores the value held to what the kind can carry.
    void Put(CQuarnWrkEvnt* e, LONG v) const;
    // A new event of the kind from the block's work at the time (measure
    // position computed); 0, or the creation's failure.
    int New(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, LONG v, std::unique_ptr<CQuarnWrkEvnt>* out) const;
};

// Inserts a new event into the block in time order with registration, under
// the work's next free number so that points made together never share one.
CQuarnWrkEvnt* InsertNew(CQuarnWrkBlk* pBlk, std::unique_ptr<CQuarnWrkEvnt> e);

// Gathers into the list the block's events of the kind in from..to (in block
// order); events before from give the value in effect (starting at initial).
// Where no event lies exactly at from (to), one is made there with the value
// in effect before (at) it, inserted, and put at the head (tail).
int GatherRange(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, Ref* pList, LONGLONG from, LONGLONG to, const Kind& kind,
                LONG initial);

// Replace forms: the block's events of the status in from..to are deleted
// and centre pitch bends (value-0 control changes) are left at both ends.
int ClearPbToCentre(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, BYTE status);
int ClearCcToZero(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG from, LONGLONG to, BYTE ctrl);

// Phrase patterns: notes (status 0x90) and the 3-byte text markers "SOD"/"EOD".
bool IsNote(const CQuarnWrkEvnt* e);
bool IsMarker(const CQuarnWrkEvnt* e, const char* text);
// The tempo of a pattern at its start over the song's tempo at the time (in
// the work's first block); pattern ticks times this are song ticks.
double PatternTempoRatio(CQuarnWrk* pWrk, const Own* pPtn, LONGLONG ptnStart, LONGLONG time);
// A new note in the block from a pattern note's record with the values
// given (time and gate 0 at least, velocity clamped), inserted in time order.
int PlaceNote(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, _WRK_EVNT rec, LONGLONG time, LONGLONG gate, BYTE note, LONG velo,
              LONG bCreate, CQuarnWrkEvnt** ppMade = nullptr);
// A free copy of a pattern event (own bytes, no owner, no number).
std::unique_ptr<CQuarnWrkEvnt> FreeCopy(const CQuarnWrkEvnt* e);

// Hands failure texts of the first stage to the current expression event.
void Report(const char* message, const char* function, const CExString& detail = CExString());

// Calls fn(t) for from, from + step, ... while t <= to, then fn(to) when no
// sample fell on to; stops at the first nonzero result. A step of 0 is 1.
template <class Fn>
int ForEachSample(LONGLONG from, LONGLONG to, WORD step, Fn fn)
{
    const LONGLONG d = step ? step : 1;
    bool onEnd = false;
    if (from <= to) {
        for (LONGLONG t = from;; t += d) {
            onEnd = t == to;
            if (int r = fn(t))
                return r;
            if (to - t < d)
                break;
        }
    }
    return onEnd ? 0 : fn(to);
}

// Walks the existing list and the new points in time order: at equal times
// onEqual(existing, point) and the point is dropped; otherwise the earlier
// one goes to onExisting or onPoint. The walk stops when either list runs
// out; the points left are inserted into the block.
template <class OnEqual, class OnExisting, class OnPoint>
int MergeCurve(CQuarnWrkBlk* pBlk, Ref* pOrig, Own* pCrv, OnEqual onEqual, OnExisting onExisting, OnPoint onPoint)
{
    if (!pBlk || !pOrig || !pCrv)
        return 1;
    std::vector<POSITION> dropped;
    POSITION po = pOrig->GetHeadPosition();
    POSITION pc = pCrv->GetHeadPosition();
    while (po && pc) {
        CQuarnWrkEvnt* o = pOrig->GetAt(po);
        CQuarnWrkEvnt* c = pCrv->GetAt(pc);
        if (o->GetTime() == c->GetTime()) {
            onEqual(o, c);
            dropped.push_back(pc);
            po = Ref::Next(po);
            pc = Own::Next(pc);
        } else if (o->GetTime() < c->GetTime()) {
            onExisting(o);
            po = Ref::Next(po);
        } else {
            onPoint(c);
            pc = Own::Next(pc);
        }
    }
    for (POSITION pos : dropped)
        pCrv->RemoveAt(pos);
    while (!pCrv->IsEmpty())
        InsertNew(pBlk, pCrv->RemoveHead());
    return 0;
}

// Which ends of a shaped curve lose their flat part: kind 1 trims the start
// of a curve that starts flat (or of an initial form) and the end of one that
// ends flat (or runs short of its range), kind 2 both, others neither.
struct TrimEnds {
    bool start = false, end = false;
};
TrimEnds ChooseTrim(BYTE kind, LONG startLevel, signed char curve, BYTE bI, bool bShortOfRange);

// Common entry of the semitone quantisers: false when there is nothing to
// quantise (*pResult then holds the answer: 0, or 1 for a missing list);
// otherwise the direction, and the step signed to match it (a step against
// the direction would never reach a level).
bool QuantiseSetup(const Own* pCrv, double start, double end, double* pStep, bool* pRising, int* pResult);

// Walks the points at or after a time; fn answers whether a point stays
// (false removes and deletes it).
template <class Fn>
void ForPointsFrom(Own* pCrv, LONGLONG from, Fn fn)
{
    for (POSITION pos = pCrv->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        CQuarnWrkEvnt* e = pCrv->GetNext(pos);
        if (e->GetTime() >= from && !fn(e))
            pCrv->RemoveAt(at);
    }
}

// Gives every existing event a point at its own time: the value of the point
// already there, else the value of the last point before it (initial at
// first), made by make(time, value).
template <class ValueOf, class Make>
int AlignToBase(const Ref* pOrig, Own* pCrv, LONG initial, ValueOf valueOf, Make make)
{
    if (!pOrig || !pCrv)
        return 1;
    LONG v = initial;
    POSITION pc = pCrv->GetHeadPosition();
    for (const CQuarnWrkEvnt* o : *pOrig) {
        while (pc && pCrv->GetAt(pc)->GetTime() < o->GetTime()) {
            v = valueOf(pCrv->GetAt(pc));
            pc = Own::Next(pc);
        }
        if (pc && pCrv->GetAt(pc)->GetTime() == o->GetTime()) {
            v = valueOf(pCrv->GetAt(pc));
            continue;
        }
        std::unique_ptr<CQuarnWrkEvnt> point;
        if (int r = make(o->GetTime(), v, &point))
            return r;
        if (pc)
            pCrv->InsertBefore(pc, std::move(point));
        else
            pCrv->AddTail(std::move(point));
    }
    return 0;
}

// Cuts a curve to the part between the first point beyond start (towards
// end) and the first point that reaches end, and stretches that part over
// from..to. Flat curves and unchanged or empty windows are left alone.
template <class IsPoint, class ValueOf>
void TrimCurve(Own* pCrv, LONGLONG from, LONGLONG to, LONG start, LONG end, bool bStart, bool bEnd, IsPoint isPoint,
               ValueOf valueOf)
{
    if (start == end || (!bStart && !bEnd))
        return;
    const bool rising = start < end;
    LONGLONG a = from, b = to;
    bool aFound = false, bFound = false;
    for (const CQuarnWrkEvnt* e : *pCrv) {
        if (!isPoint(e))
            continue;
        const LONG v = valueOf(e);
        if (bStart && !aFound && (rising ? v > start : v < start)) {
            a = e->GetTime();
            aFound = true;
        }
        if (bEnd && !bFound && (rising ? v >= end : v <= end)) {
            b = e->GetTime();
            bFound = true;
        }
    }
    if ((a == from && b == to) || b <= a)
        return;
    const double scale = double(to - from) / double(b - a);
    for (POSITION pos = pCrv->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        CQuarnWrkEvnt* e = pCrv->GetNext(pos);
        if (e->GetTime() < a || e->GetTime() > b)
            pCrv->RemoveAt(at);
        else
            e->SetTime(from + static_cast<LONGLONG>((e->GetTime() - a) * scale + 0.5), 1);
    }
}

} // namespace QuarnShapeKit
