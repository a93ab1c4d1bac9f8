#pragma once
// The search functions that clear the rule's global event array wholly or
// in part, and those that thin it by time, track attribute, chord position,
// probability, note attributes and note-information values. The removers
// pack what stays at positions 0, 1, 2, ... and write how many stayed.

#include "engine/search/SrchGlobalArraySort.h"

#include <functional>

// Empties the array (also by switch), one position, or all but the first
// or last occupied positions; nothing moves.
VX_SRCH_GA(CQuarnSrchClrAllArrayEvnt, CQuarnSrchGlobalAry, VX_ELMS(), VX_ELMS())
VX_SRCH_GA(CQuarnSrchClrAllArrayEvntType, CQuarnSrchClrAllArrayEvnt, VX_ELMS(i1), VX_ELMS(), SrchElm i1)
VX_SRCH_GA(CQuarnSrchClrArrayEvnt, CQuarnSrchGlobalAry, VX_ELMS(i1), VX_ELMS(), SrchElm i1)
VX_SRCH_GA(CQuarnSrchClrNumArrayEvnt, CQuarnSrchClrArrayEvnt, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1, SrchElm i2,
           SrchElm o1)
// Keeps the first entry of every event, or drops the events of an array
// datum, and packs.
VX_SRCH_GA(CQuarnSrchClrDupArrayEvnt, CQuarnSrchGlobalAry, VX_ELMS(), VX_ELMS(o1), SrchElm o1)
VX_SRCH_GA(CQuarnSrchClrExvArrayEvnt, CQuarnSrchClrDupArrayEvnt, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
// Keeps the notes sounding together with the note at position 0, or the
// events by their track's attribute.
VX_SRCH_GA(CQuarnSrchRmvArrayEvntTimeCmp, CQuarnSrchSortArrayEvnt, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
VX_SRCH_GA(CQuarnSrchRmvArrayEvntAttri, CQuarnSrchSortArrayEvnt, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm o1)

// Thins every chord of the array to its top or bottom note, or drops them.
class CQuarnSrchRmvArrayEvntChord : public CQuarnSrchRmvArrayEvntTimeCmp {
public:
    CQuarnSrchRmvArrayEvntChord(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm o1)
        : CQuarnSrchRmvArrayEvntTimeCmp(s, no, {i1, i2}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchRmvArrayEvntChord)
    int Search() override;

protected:
    using CQuarnSrchRmvArrayEvntTimeCmp::CQuarnSrchRmvArrayEvntTimeCmp;
    // Resolves the output and, unless the call failed, packs the array
    // with the events that keep lets stay; writes their number (0 on
    // failure).
    // cutOrder: see CQuarnRul::KeepRulDataEvnts.
    // boundType, bound: see CQuarnRul::KeepRulDataEvnts.
    int RmvKeep(int result, const std::function<bool(const CQuarnWrkEvnt*)>& keep, int cutOrder = -1,
                int boundType = -1, LONGLONG bound = 0) const;
    // Chord thinning over the array's events in list order; the events
    // that stay.
    static std::vector<CQuarnWrkEvnt*> RmvChord(std::vector<CQuarnWrkEvnt*> list, LONG mode, LONG tolerance);
};

// Keeps the events by their probability for a rule set; the notes by time,
// duration, end, velocity, key or string; by a register against a value;
// by one bit of a register.
VX_SRCH_GA(CQuarnSrchRmvArrayEvntProb, CQuarnSrchRmvArrayEvntChord, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm o1)
VX_SRCH_GA(CQuarnSrchRmvArrayEvntType, CQuarnSrchRmvArrayEvntChord, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm o1)
VX_SRCH_GA(CQuarnSrchRmvArrayEvntNoteInfoType, CQuarnSrchRmvArrayEvntType, VX_ELMS(i1, i2, i3), VX_ELMS(o1),
           SrchElm i1, SrchElm i2, SrchElm i3, SrchElm o1)
VX_SRCH_GA(CQuarnSrchRmvArrayEvntNoteInfoBitType, CQuarnSrchRmvArrayEvntType, VX_ELMS(i1, i2, i3), VX_ELMS(o1),
           SrchElm i1, SrchElm i2, SrchElm i3, SrchElm o1)

// Enters the family into the search-function factory.
void RegisterSrchGlobalArrayClear();
