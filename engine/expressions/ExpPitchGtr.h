#pragma once
// Guitar bends and slides: a run of notes played on one string, the first
// or the last note (Type bit 0) held across the run and the pitch moved
// from key to key inside a window around each later note's start
// (StartTime to EndTime ticks from it): by a pitch-bend curve (bend, with
// UpCurve for a move up or to the same key and DownCurve for a move down)
// or by a staircase of one step per semitone (slide). The merge and second
// passes are those of the legato by pitch bend (CQuarnExpPbMerge), whose
// bend steps these replace; bit 1 picks the velocity as there.
//
// A pair whose window does not open (StartTime not before EndTime once
// held at 0) fails before anything of it changes, and a Devide of 0 fails
// the whole run at once; the notes then stay undeleted.

#include "engine/expressions/ExpPitch.h"
#include "engine/expressions/QuarnExpMerge.h"

class CQuarnExpPitchGtr : public CQuarnExpPitch {
public:
    static constexpr const char* kClassName = "CQuarnExpPitchGtr";

    CQuarnExpPitchGtr(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                      LONG startTime = 0, LONG endTime = 0, signed char upCurve = 0, signed char downCurve = 0,
                      WORD devide = 0)
        : CQuarnExpPitch(pOwner, evntNo, pSrc, type), m_iStartTime(startTime), m_iEndTime(endTime),
          m_cUpCurve(upCurve), m_cDownCurve(downCurve), m_wDevide(devide), m_merge(this)
    {
    }
    CQuarnExpPitchGtr& operator=(const CQuarnExpPitchGtr& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetStartTime() const { return m_iStartTime; }
    LONG GetEndTime() const { return m_iEndTime; }
    signed char GetUpCurve() const { return m_cUpCurve; }
    signed char GetDownCurve() const { return m_cDownCurve; }
    WORD GetDevide() const { return m_wDevide; }
    void SetStartTime(LONG v) { m_iStartTime = v; }
    void SetEndTime(LONG v) { m_iEndTime = v; }
    void SetUpCurve(signed char v) { m_cUpCurve = v; }
    void SetDownCurve(signed char v) { m_cDownCurve = v; }
    void SetDevide(WORD v) { m_wDevide = v; }

    CQuarnWrkBlk* GetEvntWrkBlk() const { return CQuarnExpMerge::GetEvntWrkBlk(*this, GetWrkEvntList()); }
    int IsSameWrkBlkType0() const { return CQuarnExpMerge::IsSameWrkBlk(GetWrkEvntList(), false); }
    int IsSameWrkBlkType1() const { return CQuarnExpMerge::IsSameWrkBlk(GetWrkEvntList(), true); }
    const CQuarnExpPbMerge& GetMerge() const { return m_merge; }

    int ConvToWrk() override { return 0; }
    int ConvToWrkCombine() override;
    int ConvToWrk2() override;

protected:
    virtual bool IsSlide() const = 0;

private:
    // The legato's merge with the guitar's moves.
    class Merge : public CQuarnExpPbMerge {
    public:
        explicit Merge(const CQuarnExpPitchGtr* pExp) : m_pExp(pExp) {}
        // The lists of the pair only; the owner stays.
        Merge& operator=(const Merge& other)
        {
            CQuarnExpPbMerge::operator=(other);
            return *this;
        }

    protected:
        int CreWrkPitchBend0(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB) override;
        int CreWrkPitchBend1(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pB, CQuarnWrkEvnt* pA) override;
        int CheckPair(const CQuarnWrkEvnt* pB) const override;

    private:
        // The window around the later note's start.
        void Window(const CQuarnWrkEvnt* pB, LONGLONG* pStart, LONGLONG* pEnd) const;
        int Move(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONG from, LONG to, int semitones,
                 signed char curve) const;

        const CQuarnExpPitchGtr* m_pExp;
    };

    LONG m_iStartTime = 0;
    LONG m_iEndTime = 0;
    signed char m_cUpCurve = 0;
    signed char m_cDownCurve = 0;
    WORD m_wDevide = 0;
    Merge m_merge;
};

class CQuarnExpPitchGtrBend : public CQuarnExpPitchGtr {
public:
    static constexpr const char* kClassName = "CQuarnExpPitchGtrBend";
    using CQuarnExpPitchGtr::CQuarnExpPitchGtr;
    CQuarnExpPitchGtrBend& operator=(const CQuarnExpPitchGtrBend& other) = default;
    const char* ClassName() const override { return kClassName; }

protected:
    bool IsSlide() const override { return false; }
};

class CQuarnExpPitchGtrSlide : public CQuarnExpPitchGtr {
public:
    static constexpr const char* kClassName = "CQuarnExpPitchGtrSlide";
    using CQuarnExpPitchGtr::CQuarnExpPitchGtr;
    CQuarnExpPitchGtrSlide& operator=(const CQuarnExpPitchGtrSlide& other) = default;
    const char* ClassName() const override { return kClassName; }

protected:
    bool IsSlide() const override { return true; }
};
