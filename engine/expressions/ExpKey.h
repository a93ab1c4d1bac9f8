#pragma once
// The key-shift expression: in the first pass it transposes the matched
// note-ons by Shift semitones (clamped to 0..127), keeps the note-group keys
// of the work's event-position array in step, so later merges see the
// shifted key, and adds the shift to the key-shift record of each note's
// processing partner. CQuarnExpKey keeps the matched events.

#include "engine/expressions/QuarnExpMatched.h"

class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;

class CQuarnExpKey : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "CQuarnExpKey";
    using CQuarnExpMatched::CQuarnExpMatched;
    const char* ClassName() const override { return kClassName; }

    // The block of the first matched event registered in the own work
    // block's work; none without such an event or work.
    CQuarnWrkBlk* GetEvntWrkBlk() const;
};

class CQuarnExpKeySft : public CQuarnExpKey {
public:
    static constexpr const char* kClassName = "CQuarnExpKeySft";

    CQuarnExpKeySft(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, signed char shift = 0)
        : CQuarnExpKey(pOwner, evntNo, pSrc), m_cShift(shift)
    {
    }
    CQuarnExpKeySft& operator=(const CQuarnExpKeySft& other) = default;
    const char* ClassName() const override { return kClassName; }

    signed char GetShift() const { return m_cShift; }
    void SetShift(signed char shift) { m_cShift = shift; }
    // The key on the event's entry and on every entry of its chain up to
    // the group's root; 1 without work or entry.
    int SetKeyHead(CQuarnWrk* pWrk, CQuarnWrkEvnt* pEvnt, BYTE key) const;
    int SetKeyTail(CQuarnWrk* pWrk, CQuarnWrkEvnt* pEvnt, BYTE key) const;

    // Shift 0 changes nothing. Every note-on is shifted; any other event is
    // left alone and makes the result 1. Without a work to hold the groups
    // (no matched event in the own work block's work) the notes are still
    // shifted and the group keys are left as they are.
    int ConvToWrk() override;

private:
    signed char m_cShift = 0;
};
