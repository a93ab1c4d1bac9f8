#pragma once
// The swing search functions: where a note's start and end would fall if
// the music were swung. Each group of ticks is divided at a straight point;
// the part before it is mapped onto the part before the swung point, the
// rest onto the rest of the group. The results go to the rule set, which
// blends and stores them; neither class changes the work data.

#include "engine/search/SrchInOut.h"

// Swings the note's own start time and gate time. Keeps its operands and
// results in the object while one Search runs; SimInit resets them first.
class CQuarnSrchSwing : public CQuarnSrchInOut {
public:
    CQuarnSrchSwing(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg i2, SrchArg i3, SrchArg i4, SrchArg i5, SrchArg i6,
                    SrchArg o1, SrchArg o2)
        : CQuarnSrchInOut(s, no, {i1, i2, i3, i4, i5, i6}, {o1, o2})
    {
    }
    VX_SRCH_NAME(CQuarnSrchSwing)
    int Search() override;

protected:
    using CQuarnSrchInOut::CQuarnSrchInOut;

    virtual void SimInit();
    // Runs the simulation the mode flags choose.
    int SimToWrk();
    int SimWrkSwingType01(BYTE grid, BYTE moveStart, BYTE moveEnd);
    // The start T and duration D to swing; 1 when they cannot be had.
    virtual int GetSimTimes(LONGLONG* start, LONGLONG* dur) const;
    // Reads flags (I1), event (I2) and the four group operands from `first` on.
    void ReadCommon(int first, int& result);
    // Writes both results (0.0 after a failure).
    int Finish(int result);

    BYTE m_byFlags = 0;
    CQuarnWrkEvnt* m_pEvnt = nullptr;
    DWORD m_ulGroup = 0;
    BYTE m_byDivision = 0;
    BYTE m_byPart = 0;
    LONG m_iSwung = 0;
    LONGLONG m_llNewStart = 0;
    LONGLONG m_llNewDur = 0;
};

// The same on a start and a duration that earlier statements prepared in
// two note-information registers of the event.
class CQuarnSrchNoteInfoSwing : public CQuarnSrchSwing {
public:
    CQuarnSrchNoteInfoSwing(CQuarnRulSet* s, UINT no, SrchArg i1, SrchArg i2, SrchArg i3, SrchArg i4, SrchArg i5,
                            SrchArg i6, SrchArg i7, SrchArg i8, SrchArg o1, SrchArg o2)
        : CQuarnSrchSwing(s, no, {i1, i2, i3, i4, i5, i6, i7, i8}, {o1, o2})
    {
    }
    VX_SRCH_NAME(CQuarnSrchNoteInfoSwing)
    int Search() override;

protected:
    void SimInit() override;
    int GetSimTimes(LONGLONG* start, LONGLONG* dur) const override;

    int m_iStartReg = 0;
    int m_iDurReg = 0;
};

// Enters the family into the search-function factory.
void RegisterSrchSwing();
