#pragma once
// Note lengths and deletions over the matched notes: legato by length (each
// note lasts until the next of the run starts, less Gap), chord stops (a
// chord of three or four notes played as a bowed multiple stop: one end of
// the chord starts at the chord's earliest start and is cut short, the other
// end starts DirectionTime later and sustains) and the deletion of the
// matched notes in the second pass. The first two act in the first pass,
// before the merges; the stops move notes by a few ticks without re-placing
// them in their block.

#include "engine/expressions/ExpArray.h"
#include "engine/work/ExString.h"
#include "engine/work/QuarnMeas.h"

class CQuarnWrkEvnt;

// Type is kept and listed; it has no effect.
class CQuarnExpArraySlurDur : public CQuarnExpArraySlur {
public:
    static constexpr const char* kClassName = "CQuarnExpArraySlurDur";

    CQuarnExpArraySlurDur(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                          BYTE type = 0, LONG gap = 0)
        : CQuarnExpArraySlur(pOwner, evntNo, pSrc, type), m_iGap(gap)
    {
    }
    CQuarnExpArraySlurDur& operator=(const CQuarnExpArraySlurDur& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetGap() const { return m_iGap; }
    void SetGap(LONG gap) { m_iGap = gap; }
    // Fewer than two notes: 0, nothing done. A note that does not start
    // after the one before, or a length that would not be above 0, ends
    // the walk with 1 (earlier notes stay changed).
    int ConvToWrk() override;
    int CreWrkSlurDur();

private:
    LONG m_iGap = 0;
};

// Direction above 0: the lower end of the chord sounds first, below 0 the
// upper end; 0 fails. The matched notes are kept in key order, lowest
// first (equal keys in their order). Other counts than three and four
// notes do nothing and succeed.
class CQuarnExpArrayStop : public CQuarnExpArray {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayStop";

    CQuarnExpArrayStop(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                       signed char direction = 0, DWORD directionTime = 0, DWORD allowableTime = 0);
    CQuarnExpArrayStop& operator=(const CQuarnExpArrayStop& other) = default;
    const char* ClassName() const override { return kClassName; }

    signed char GetDirection() const { return m_cDirection; }
    DWORD GetDirectionTime() const { return m_ulDirectionTime; }
    DWORD GetAllowableTime() const { return m_ulAllowableTime; }
    void SetDirection(signed char v) { m_cDirection = v; }
    void SetDirectionTime(DWORD v) { m_ulDirectionTime = v; }
    void SetAllowableTime(DWORD v) { m_ulAllowableTime = v; }

    int ConvToWrk() override;
    int CreWrkNoteStop3() { return CreWrkNoteStop(3); }
    int CreWrkNoteStop4() { return CreWrkNoteStop(4); }
    // On the note at a place of the key order, from the chord's start t0:
    // it starts at t0 keeping its end; it ends AllowableTime after the
    // later start (at least AllowableTime long); it starts DirectionTime
    // after t0 keeping its end (at least AllowableTime long).
    int ResetWrkTime(int index, LONGLONG t0);
    int ContractWrkDuration(int index, LONGLONG t0);
    int ShiftWrkTime(int index, LONGLONG t0);

private:
    int CreWrkNoteStop(int count);
    CQuarnWrkEvnt* At(int index) const;

    signed char m_cDirection = 0;
    DWORD m_ulDirectionTime = 0;
    DWORD m_ulAllowableTime = 0;
};

// The chord stop with a text, a byte and a measure range carried along.
class CQuarnExpArrayUsrStop : public CQuarnExpArrayStop {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayUsrStop";

    CQuarnExpArrayUsrStop(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                          const CExString& strDummy = CExString(), BYTE dummy = 0, const CQuarnMeas& meas = CQuarnMeas(),
                          const CQuarnMeas& endMeas = CQuarnMeas(), signed char direction = 0, DWORD directionTime = 0,
                          DWORD allowableTime = 0)
        : CQuarnExpArrayStop(pOwner, evntNo, pSrc, direction, directionTime, allowableTime), m_strDummy(strDummy),
          m_byDummy(dummy), m_meas(meas), m_endMeas(endMeas)
    {
    }
    CQuarnExpArrayUsrStop& operator=(const CQuarnExpArrayUsrStop& other) = default;
    const char* ClassName() const override { return kClassName; }

    const CExString& GetStrDummy() const { return m_strDummy; }
    BYTE GetDummy() const { return m_byDummy; }
    const CQuarnMeas& GetMeas() const { return m_meas; }
    const CQuarnMeas& GetEndMeas() const { return m_endMeas; }
    void SetStrDummy(const CExString& v) { m_strDummy = v; }
    void SetDummy(BYTE v) { m_byDummy = v; }
    void SetMeas(const CQuarnMeas& v) { m_meas = v; }
    void SetEndMeas(const CQuarnMeas& v) { m_endMeas = v; }

private:
    CExString m_strDummy;
    BYTE m_byDummy = 0;
    CQuarnMeas m_meas;
    CQuarnMeas m_endMeas;
};

// Deletes the matched notes in the second pass unless an earlier pass of
// the expression failed; 1 when none was left to delete.
class CQuarnExpDel : public CQuarnExpArray {
public:
    static constexpr const char* kClassName = "CQuarnExpDel";
    using CQuarnExpArray::CQuarnExpArray;
    CQuarnExpDel& operator=(const CQuarnExpDel& other) = default;
    const char* ClassName() const override { return kClassName; }

    // The block of the first matched event the own block's work registers.
    CQuarnWrkBlk* GetEvntWrkBlk() const;
    int ConvToWrk2() override;
    int DelWrkNoteType();
};
