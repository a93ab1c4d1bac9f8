#pragma once
// The search functions of the ten note-information registers of a work
// event: read, write and test a register or one of its bits, take a
// register as a time from the bar line, swap a register with the event's
// start, duration, key or velocity (also over the whole global event
// array), and read and write the string and position of the fingering
// record and two flags that the clean-up steps set on notes.

#include "engine/search/SrchGlobalArrayPut.h"
#include "engine/search/SrchGlobalArrayRead.h"

#include <functional>

// Reads a register of an event.
class CQuarnSrchGetNoteInfo : public CQuarnSrchGlobalAry {
public:
    CQuarnSrchGetNoteInfo(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm o1)
        : CQuarnSrchGlobalAry(s, no, {i1, i2}, {o1}) {}
    VX_SRCH_NAME(CQuarnSrchGetNoteInfo)
    int Search() override;

protected:
    using CQuarnSrchGlobalAry::CQuarnSrchGlobalAry;
    // A register (or one bit of it) into output 1, with or without a
    // leading switch; each class asks for one of the four forms.
    template <bool Typed, bool WithBit>
    int Access() const;
    // test(register, the inputs after the register number) into output 1.
    int Compare(int extras, const std::function<bool(double, double, double)>& test) const;

private:
    mutable NoteRegForm m_form;
};

VX_SRCH_GA(CQuarnSrchGetNoteInfoBit, CQuarnSrchGetNoteInfo, VX_ELMS(i1, i2, i3), VX_ELMS(o1), SrchElm i1, SrchElm i2,
           SrchElm i3, SrchElm o1)
VX_SRCH_GA(CQuarnSrchGetNoteInfoType, CQuarnSrchGetNoteInfo, VX_ELMS(i1, i2, i3), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm i3, SrchElm o1)
VX_SRCH_GA(CQuarnSrchGetNoteInfoBitType, CQuarnSrchGetNoteInfoBit, VX_ELMS(i1, i2, i3, i4), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm i3, SrchElm i4, SrchElm o1)
// Tests of a register against a window or a limit, and a register taken
// as a time from the bar line of the event.
VX_SRCH_GA(CQuarnSrchNoteInfoValCmp, CQuarnSrchGetNoteInfo, VX_ELMS(i1, i2, i3, i4), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm i3, SrchElm i4, SrchElm o1)
VX_SRCH_GA(CQuarnSrchNoteInfoValLess, CQuarnSrchGetNoteInfo, VX_ELMS(i1, i2, i3), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm i3, SrchElm o1)
VX_SRCH_GA(CQuarnSrchNoteInfoValMore, CQuarnSrchGetNoteInfo, VX_ELMS(i1, i2, i3), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm i3, SrchElm o1)
VX_SRCH_GA(CQuarnSrchNoteInfoTimeFromMeas, CQuarnSrchGetNoteInfo, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm o1)

// Writes a register of an event.
class CQuarnSrchPutNoteInfo : public CQuarnSrchPutArrayEvnt {
public:
    CQuarnSrchPutNoteInfo(CQuarnRulSet* s, UINT no, SrchElm i1, SrchElm i2, SrchElm i3)
        : CQuarnSrchPutArrayEvnt(s, no, {i1, i2, i3}, {}) {}
    VX_SRCH_NAME(CQuarnSrchPutNoteInfo)
    int Search() override;

protected:
    using CQuarnSrchPutArrayEvnt::CQuarnSrchPutArrayEvnt;
    // The value (or one bit's flag) after the register operands into the
    // register, with or without a leading switch.
    template <bool Typed, bool WithBit>
    int Store() const;

private:
    mutable NoteRegForm m_form;
};

VX_SRCH_GA(CQuarnSrchPutNoteInfoBit, CQuarnSrchPutNoteInfo, VX_ELMS(i1, i2, i3, i4), VX_ELMS(), SrchElm i1,
           SrchElm i2, SrchElm i3, SrchElm i4)
VX_SRCH_GA(CQuarnSrchPutNoteInfoType, CQuarnSrchPutNoteInfo, VX_ELMS(i1, i2, i3, i4), VX_ELMS(), SrchElm i1,
           SrchElm i2, SrchElm i3, SrchElm i4)
VX_SRCH_GA(CQuarnSrchPutNoteInfoBitType, CQuarnSrchPutNoteInfoBit, VX_ELMS(i1, i2, i3, i4, i5), VX_ELMS(),
           SrchElm i1, SrchElm i2, SrchElm i3, SrchElm i4, SrchElm i5)

// Swaps of a register with an event field; 1.0 when done.
VX_SRCH_GA(CQuarnSrchNoteInfoSwapOnTime, CQuarnSrchGlobalAry, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1, SrchElm i2,
           SrchElm o1)
VX_SRCH_GA(CQuarnSrchNoteInfoSwapDur, CQuarnSrchGlobalAry, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1, SrchElm i2,
           SrchElm o1)
VX_SRCH_GA(CQuarnSrchNoteInfoSwapKey, CQuarnSrchGlobalAry, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1, SrchElm i2,
           SrchElm o1)
VX_SRCH_GA(CQuarnSrchNoteInfoSwapVelo, CQuarnSrchGlobalAry, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1, SrchElm i2,
           SrchElm o1)
VX_SRCH_GA(CQuarnSrchSwapArrayEvntNoteInfo, CQuarnSrchGlobalAry, VX_ELMS(i1, i2), VX_ELMS(o1), SrchElm i1,
           SrchElm i2, SrchElm o1)

// Fingering record and clean-up flags.
VX_SRCH_GA(CQuarnSrchGetGen, CQuarnSrchGetArrayEvnt, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
VX_SRCH_GA(CQuarnSrchGetPos, CQuarnSrchGetArrayEvnt, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
VX_SRCH_GA(CQuarnSrchGetGracedFlg, CQuarnSrchGetArrayEvnt, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
VX_SRCH_GA(CQuarnSrchGetPbWhitenFlg, CQuarnSrchGetArrayEvnt, VX_ELMS(i1), VX_ELMS(o1), SrchElm i1, SrchElm o1)
VX_SRCH_GA(CQuarnSrchPutGen, CQuarnSrchPutArrayEvnt, VX_ELMS(i1, i2), VX_ELMS(), SrchElm i1, SrchElm i2)
VX_SRCH_GA(CQuarnSrchPutPos, CQuarnSrchPutArrayEvnt, VX_ELMS(i1, i2), VX_ELMS(), SrchElm i1, SrchElm i2)
VX_SRCH_GA(CQuarnSrchPutGenType, CQuarnSrchPutArrayEvntType, VX_ELMS(i1, i2, i3), VX_ELMS(), SrchElm i1, SrchElm i2,
           SrchElm i3)
VX_SRCH_GA(CQuarnSrchPutPosType, CQuarnSrchPutArrayEvntType, VX_ELMS(i1, i2, i3), VX_ELMS(), SrchElm i1, SrchElm i2,
           SrchElm i3)

// Enters the family into the search-function factory.
void RegisterSrchNoteInfo();
