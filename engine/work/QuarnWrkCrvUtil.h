#pragma once
// Pitch slides whose levels stay in floating point until the curve points
// are made: a slide from a start to an end offset given in cents, climbing
// or falling in whole semitone steps, laid into a work block in replace or
// add form. CrePitchSlide is the entry; the rest is its machinery. The curve
// table, the level rule, the base list and the merge are the toolbox's
// (CQuarnWrkUtil). No state; never constructed.

#include "engine/work/QuarnWrkEvnt.h"
#include "platform/WinTypes.h"

class CQuarnWrk;
class CQuarnWrkBlk;

class CQuarnWrkCrvUtil {
public:
    CQuarnWrkCrvUtil() = delete;

    // Cents in pitch-bend units under the range in force (not rounded); 0
    // for a missing block or a range of 0.
    static double ConvToPBFromCent(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, LONG cents);
    // The same clamped to -8192..8191.
    static double GetPitchAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, short cents);
    static short CalcPitchCrvLevel(LONGLONG pos, LONGLONG len, LONG delta, LONG base, signed char curve);

    // t1 starts the affected range, t2..t3 is the slide, the range ends at
    // max(t3, t4). Type 0 replaces, 1 adds.
    static int CrePitchSlide(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, LONGLONG t1, LONGLONG t2,
                             LONGLONG t3, LONGLONG t4, short startCents, short endCents, signed char curve,
                             WORD devide);
    static int PitchSlideReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, LONGLONG t1, LONGLONG t2,
                                 LONGLONG t3, LONGLONG t4, double start, double end, signed char curve, WORD devide);
    static int PitchSlideAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, BYTE type, BYTE keepEnd, LONGLONG t1, LONGLONG t2,
                             LONGLONG t3, LONGLONG t4, double start, double end, signed char curve, WORD devide);
    static int CrePitchOrigEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase, LONGLONG t1,
                                    LONGLONG t3, LONGLONG t4);
    static int CrePitchCrvEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntOwnList* pCrv, LONGLONG t1,
                                   LONGLONG t2, LONGLONG t3, LONGLONG t4, double start, double end, signed char curve,
                                   WORD devide);
    // Lifts each point to the next semitone level beyond its value; the
    // points between two levels go.
    static int ModPitchSlideEvntList(CQuarnWrkEvntOwnList* pCrv, double start, double end, double step, LONGLONG from);
    // Spreads the remaining points over t2..t3; the last point holds the end level.
    static int MagTimeEvntList(CQuarnWrkEvntOwnList* pCrv, double start, double end, LONGLONG t2, LONGLONG t3);
    static int AddPitchCrvEvnt(CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pBase, CQuarnWrkEvntOwnList* pCrv, BYTE keepEnd,
                               LONGLONG t3, LONGLONG t4);
};
