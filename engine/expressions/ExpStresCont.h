#pragma once
// The controller stress expressions: in the first pass they write control
// changes of one controller (ContNo, status 0xB0) around the matched notes
// (the Note forms) or at a measure position and over a stretch of time
// (the Time forms), in the block that owns the note or in the own block.
//
// ContNo and the values are written as the texts give them (0..255): the
// transfer into the song keeps MIDI data bytes to 0..127. A Devide of 0
// (the step between curve points) fails with 1 before anything is written.

#include "engine/expressions/ExpStres.h"
#include "engine/work/QuarnMeas.h"

class CQuarnExpBlkScan;
class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;

// --- Around the matched notes ---

class CQuarnExpStresContCcNote : public CQuarnExpStresContCc {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcNote";

    CQuarnExpStresContCcNote(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                             BYTE type = 0, BYTE contNo = 0)
        : CQuarnExpStresContCc(pOwner, evntNo, pSrc, contNo), m_byType(type)
    {
    }
    CQuarnExpStresContCcNote& operator=(const CQuarnExpStresContCcNote& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    void SetType(BYTE type) { m_byType = type; }

protected:
    // fn(note) for every matched note in order that lies in a block; the
    // first nonzero answer ends the walk. 1 when no note was handled.
    template <class Fn>
    int EachNote(Fn fn) const;
    // The value of the controller in force at t (its last control change at
    // or before t, else the controller's default).
    BYTE ValueAt(const CQuarnExpBlkScan& scan, LONGLONG t) const;
    // Deletes the controller's events at t and writes one with the value
    // there (nothing at the largest time); filed in the condition lists.
    int SetAt(CQuarnExpBlkScan& scan, LONGLONG t, BYTE value) const;
    // The new value at t, and at the return point r (found: a following
    // note exists) the value in force there before: keep leaves the new
    // value in force, clear removes the controller's events between,
    // otherwise shift raises them by add.
    int Apply(CQuarnExpBlkScan& scan, LONGLONG t, LONGLONG r, int found, BYTE value, bool keep, bool clear,
              bool shift, signed char add) const;

private:
    BYTE m_byType = 0;
};

// A fixed value Time ticks from each note (on the low 32 bits of its time).
// Type bit 0: keep the value (clear: the old value returns at the next
// note); bit 1: leave the controller's events between (clear: remove them).
class CQuarnExpStresContCcNoteCreAbs : public CQuarnExpStresContCcNote {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcNoteCreAbs";

    CQuarnExpStresContCcNoteCreAbs(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                                   BYTE type = 0, BYTE contNo = 0, LONG time = 0, BYTE val = 0)
        : CQuarnExpStresContCcNote(pOwner, evntNo, pSrc, type, contNo), m_iTime(time), m_byVal(val)
    {
    }
    CQuarnExpStresContCcNoteCreAbs& operator=(const CQuarnExpStresContCcNoteCreAbs& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetTime() const { return m_iTime; }
    BYTE GetVal() const { return m_byVal; }
    void SetTime(LONG v) { m_iTime = v; }
    void SetVal(BYTE v) { m_byVal = v; }
    int ConvToWrk() override;

private:
    LONG m_iTime = 0;
    BYTE m_byVal = 0;
};

// As CreAbs, with the time taken on 64 bits and the return TimeR ticks
// after the next note, found from the note's start or (bit 2) its end.
class CQuarnExpStresContCcNoteCreAbs2 : public CQuarnExpStresContCcNoteCreAbs {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcNoteCreAbs2";

    CQuarnExpStresContCcNoteCreAbs2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                                    BYTE type = 0, BYTE contNo = 0, LONG time = 0, LONG timeR = 0, BYTE val = 0)
        : CQuarnExpStresContCcNoteCreAbs(pOwner, evntNo, pSrc, type, contNo, time, val), m_iTimeR(timeR)
    {
    }
    CQuarnExpStresContCcNoteCreAbs2& operator=(const CQuarnExpStresContCcNoteCreAbs2& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetTimeR() const { return m_iTimeR; }
    void SetTimeR(LONG v) { m_iTimeR = v; }
    int ConvToWrk() override;

private:
    LONG m_iTimeR = 0;
};

// The value in force at the time plus Add (held to 0..127); bits 0 and 1
// as for CreAbs, bit 2: leave the kept events between as they are (clear:
// raise them by Add too).
class CQuarnExpStresContCcNoteCreRel : public CQuarnExpStresContCcNote {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcNoteCreRel";

    CQuarnExpStresContCcNoteCreRel(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                                   BYTE type = 0, BYTE contNo = 0, LONG time = 0, signed char add = 0)
        : CQuarnExpStresContCcNote(pOwner, evntNo, pSrc, type, contNo), m_iTime(time), m_cAdd(add)
    {
    }
    CQuarnExpStresContCcNoteCreRel& operator=(const CQuarnExpStresContCcNoteCreRel& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetTime() const { return m_iTime; }
    signed char GetAdd() const { return m_cAdd; }
    void SetTime(LONG v) { m_iTime = v; }
    void SetAdd(signed char v) { m_cAdd = v; }
    int ConvToWrk() override;

protected:
    // The walk over the notes with the return point TimeR after the next
    // note (found from the note's end with bFromEnd) when bTimeR.
    int Walk(bool bTimeR, LONG timeR, bool bFromEnd) const;

private:
    LONG m_iTime = 0;
    signed char m_cAdd = 0;
};

// As CreRel, returning TimeR ticks after the next note, found from the
// note's start or (bit 3) its end.
class CQuarnExpStresContCcNoteCreRel2 : public CQuarnExpStresContCcNoteCreRel {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcNoteCreRel2";

    CQuarnExpStresContCcNoteCreRel2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                                    BYTE type = 0, BYTE contNo = 0, LONG time = 0, LONG timeR = 0,
                                    signed char add = 0)
        : CQuarnExpStresContCcNoteCreRel(pOwner, evntNo, pSrc, type, contNo, time, add), m_iTimeR(timeR)
    {
    }
    CQuarnExpStresContCcNoteCreRel2& operator=(const CQuarnExpStresContCcNoteCreRel2& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetTimeR() const { return m_iTimeR; }
    void SetTimeR(LONG v) { m_iTimeR = v; }
    int ConvToWrk() override { return Walk(true, m_iTimeR, (GetType() & 8) != 0); }

private:
    LONG m_iTimeR = 0;
};

// A curve from Start to End ticks around each note, from StartAdd to
// EndAdd. Bit 0: replace the values (clear: add to them); bit 1: end at
// End and return there to the old value (clear: hold to the note that
// follows End and return there); bit 2: no separate note start for a curve
// that begins after the note; bit 3: values centred on 64.
class CQuarnExpStresContCcNoteCrv : public CQuarnExpStresContCcNote {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcNoteCrv";

    CQuarnExpStresContCcNoteCrv(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                                BYTE type = 0, BYTE contNo = 0, LONG start = 0, LONG end = 0, short startAdd = 0,
                                short endAdd = 0, signed char curve = 0, WORD devide = 0)
        : CQuarnExpStresContCcNote(pOwner, evntNo, pSrc, type, contNo), m_iStart(start), m_iEnd(end),
          m_sStartAdd(startAdd), m_sEndAdd(endAdd), m_cCurve(curve), m_wDevide(devide)
    {
    }
    CQuarnExpStresContCcNoteCrv& operator=(const CQuarnExpStresContCcNoteCrv& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetStart() const { return m_iStart; }
    LONG GetEnd() const { return m_iEnd; }
    short GetStartAdd() const { return m_sStartAdd; }
    short GetEndAdd() const { return m_sEndAdd; }
    signed char GetCurve() const { return m_cCurve; }
    WORD GetDevide() const { return m_wDevide; }
    void SetStart(LONG v) { m_iStart = v; }
    void SetEnd(LONG v) { m_iEnd = v; }
    void SetStartAdd(short v) { m_sStartAdd = v; }
    void SetEndAdd(short v) { m_sEndAdd = v; }
    void SetCurve(signed char v) { m_cCurve = v; }
    void SetDevide(WORD v) { m_wDevide = v; }
    int ConvToWrk() override;

private:
    int CreWrkContCc(CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONGLONG note, BYTE mode, bool bUntilNext,
                     bool bFromNote, BYTE bipolar) const;

    LONG m_iStart = 0;
    LONG m_iEnd = 0;
    short m_sStartAdd = 0;
    short m_sEndAdd = 0;
    signed char m_cCurve = 0;
    WORD m_wDevide = 0;
};

// --- At a measure position and over a stretch of time ---

// Built without events; they work in the own block.
class CQuarnExpStresContCcTime : public CQuarnExpStresContCc {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcTime";

    CQuarnExpStresContCcTime(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                             BYTE contNo = 0);
    CQuarnExpStresContCcTime& operator=(const CQuarnExpStresContCcTime& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    const CQuarnMeas& GetMeas() const { return m_meas; }
    void SetType(BYTE type) { m_byType = type; }
    void SetMeas(const CQuarnMeas& meas) { m_meas = meas; }

protected:
    // The own block, its work and the tick time of the position; false
    // when any is missing or the position cannot be converted.
    bool GetPlace(CQuarnWrk** ppWrk, CQuarnWrkBlk** ppBlk, LONGLONG* pTime) const;

private:
    BYTE m_byType = 0;
    CQuarnMeas m_meas;
};

// Type 0: ContVal at the position; 1: at the note nearest to it (no note:
// 1); others fail. Control changes already there stay.
class CQuarnExpStresContCcTimeAbs : public CQuarnExpStresContCcTime {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcTimeAbs";

    CQuarnExpStresContCcTimeAbs(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                                BYTE contNo = 0, BYTE contVal = 0)
        : CQuarnExpStresContCcTime(pOwner, evntNo, type, pMeas, contNo), m_byContVal(contVal)
    {
    }
    CQuarnExpStresContCcTimeAbs& operator=(const CQuarnExpStresContCcTimeAbs& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetContVal() const { return m_byContVal; }
    void SetContVal(BYTE v) { m_byContVal = v; }
    int ConvToWrk() override;
    int CreWrkContCcType0() { return CreWrkContCc(false); }
    int CreWrkContCcType1() { return CreWrkContCc(true); }

private:
    int CreWrkContCc(bool bNearNote);

    BYTE m_byContVal = 0;
};

// A range from the position: to EndMeas (event type 1) or TimeW ticks on
// (event type 2).
class CQuarnExpStresContCcTimeRel : public CQuarnExpStresContCcTime {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcTimeRel";

    CQuarnExpStresContCcTimeRel(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                                const CQuarnMeas* pEndMeas = nullptr, BYTE contNo = 0);
    CQuarnExpStresContCcTimeRel(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas, DWORD timeW,
                                BYTE contNo);
    CQuarnExpStresContCcTimeRel& operator=(const CQuarnExpStresContCcTimeRel& other) = default;
    const char* ClassName() const override { return kClassName; }

    const CQuarnMeas& GetEndMeas() const { return m_endMeas; }
    DWORD GetTimeW() const { return m_ulTimeW; }
    void SetEndMeas(const CQuarnMeas& meas) { m_endMeas = meas; }
    void SetTimeW(DWORD v) { m_ulTimeW = v; }

protected:
    // The end of the range from its start s; false for an event type
    // without an end or an end the work cannot convert.
    bool GetEnd(CQuarnWrk* pWrk, LONGLONG s, LONGLONG* pEnd) const;

private:
    CQuarnMeas m_endMeas;
    DWORD m_ulTimeW = 0;
};

// From the position (bit 0: from the nearest note) every control change
// up to the next expression condition (bit 1: up to the note that follows,
// where the old value returns) gets Add; a value stands at the start.
class CQuarnExpStresContCcTimeRelFix : public CQuarnExpStresContCcTimeRel {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcTimeRelFix";

    CQuarnExpStresContCcTimeRelFix(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0,
                                   const CQuarnMeas* pMeas = nullptr, BYTE contNo = 0, signed char add = 0)
        : CQuarnExpStresContCcTimeRel(pOwner, evntNo, type, pMeas, DWORD{0}, contNo), m_cAdd(add)
    {
    }
    CQuarnExpStresContCcTimeRelFix& operator=(const CQuarnExpStresContCcTimeRelFix& other) = default;
    const char* ClassName() const override { return kClassName; }

    signed char GetAdd() const { return m_cAdd; }
    void SetAdd(signed char v) { m_cAdd = v; }
    int ConvToWrk() override;
    int CreWrkContCcType0(BYTE untilNote) { return CreWrkContCc(false, untilNote); }
    int CreWrkContCcType1(BYTE untilNote) { return CreWrkContCc(true, untilNote); }

private:
    int CreWrkContCc(bool bNearNote, BYTE untilNote);

    signed char m_cAdd = 0;
};

// Scales the controller over an area: Mag percent plus Add (bit 3 centred
// on 64). Bit 0 snaps to notes, bit 1 with it ends at a note's end, bit 2
// keeps the end from moving on to the next expression condition.
class CQuarnExpStresContCcTimeRelAreaFix : public CQuarnExpStresContCcTimeRel {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcTimeRelAreaFix";

    CQuarnExpStresContCcTimeRelAreaFix(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0,
                                       const CQuarnMeas* pMeas = nullptr, const CQuarnMeas* pEndMeas = nullptr,
                                       BYTE contNo = 0, WORD mag = 0, signed char add = 0)
        : CQuarnExpStresContCcTimeRel(pOwner, evntNo, type, pMeas, pEndMeas, contNo), m_wMag(mag), m_cAdd(add)
    {
    }
    CQuarnExpStresContCcTimeRelAreaFix(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas,
                                       DWORD timeW, BYTE contNo, WORD mag, signed char add)
        : CQuarnExpStresContCcTimeRel(pOwner, evntNo, type, pMeas, timeW, contNo), m_wMag(mag), m_cAdd(add)
    {
    }
    CQuarnExpStresContCcTimeRelAreaFix& operator=(const CQuarnExpStresContCcTimeRelAreaFix& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetMag() const { return m_wMag; }
    signed char GetAdd() const { return m_cAdd; }
    void SetMag(WORD v) { m_wMag = v; }
    void SetAdd(signed char v) { m_cAdd = v; }
    int ConvToWrk() override;
    int CreWrkContCcType0(BYTE bipolar);
    int CreWrkContCcType1(BYTE bipolar);

private:
    int Scale(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG s, LONGLONG e, BYTE bipolar) const;

    WORD m_wMag = 0;
    signed char m_cAdd = 0;
};

// A relative curve over the range. Bits 0 and 1: 0 at the positions, 1
// from the nearest note, 3 from the nearest note to a note's end (2
// fails); bit 2: the old value returns at the end (clear: EndAdd stays on
// the later values).
class CQuarnExpStresContCcTimeRelCrv : public CQuarnExpStresContCcTimeRel {
public:
    static constexpr const char* kClassName = "CQuarnExpStresContCcTimeRelCrv";

    CQuarnExpStresContCcTimeRelCrv(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                                   const CQuarnMeas* pEndMeas = nullptr, BYTE contNo = 0, signed char startAdd = 0,
                                   signed char endAdd = 0, signed char curve = 0, WORD devide = 0)
        : CQuarnExpStresContCcTimeRel(pOwner, evntNo, type, pMeas, pEndMeas, contNo), m_cStartAdd(startAdd),
          m_cEndAdd(endAdd), m_cCurve(curve), m_wDevide(devide)
    {
    }
    CQuarnExpStresContCcTimeRelCrv(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, const CQuarnMeas* pMeas,
                                   DWORD timeW, BYTE contNo, signed char startAdd, signed char endAdd,
                                   signed char curve, WORD devide)
        : CQuarnExpStresContCcTimeRel(pOwner, evntNo, type, pMeas, timeW, contNo), m_cStartAdd(startAdd),
          m_cEndAdd(endAdd), m_cCurve(curve), m_wDevide(devide)
    {
    }
    CQuarnExpStresContCcTimeRelCrv& operator=(const CQuarnExpStresContCcTimeRelCrv& other) = default;
    const char* ClassName() const override { return kClassName; }

    signed char GetStartAdd() const { return m_cStartAdd; }
    signed char GetEndAdd() const { return m_cEndAdd; }
    signed char GetCurve() const { return m_cCurve; }
    WORD GetDevide() const { return m_wDevide; }
    void SetStartAdd(signed char v) { m_cStartAdd = v; }
    void SetEndAdd(signed char v) { m_cEndAdd = v; }
    void SetCurve(signed char v) { m_cCurve = v; }
    void SetDevide(WORD v) { m_wDevide = v; }
    int ConvToWrk() override;
    int CreWrkContCcType0(BYTE keep) { return CreWrkContCc(0, keep); }
    int CreWrkContCcType1(BYTE keep) { return CreWrkContCc(1, keep); }
    int CreWrkContCcType3(BYTE keep) { return CreWrkContCc(3, keep); }

private:
    int CreWrkContCc(int form, BYTE keep);

    signed char m_cStartAdd = 0;
    signed char m_cEndAdd = 0;
    signed char m_cCurve = 0;
    WORD m_wDevide = 0;
};
