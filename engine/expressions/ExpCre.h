#pragma once
// The note-creation expressions: in the first pass each matched event gets
// a new note at its time plus Time, Dur long, with Key and Velo as given
// (written unchanged; the transfer into the song keeps data bytes to
// 0..127). CreNote puts the note into the matched event's own block;
// CreNote2 into the first block of the work track at list position Gen + 1
// (the last track when there are fewer), Gen being a guitar string number,
// counting the part's own tracks only: the layer tracks that expressions
// have made before it are no strings.
// CQuarnExpCre keeps the matched events and a processing-mode byte that the
// note classes store but do not use.

#include "engine/expressions/QuarnExpMatched.h"

class CQuarnWrkBlk;
class CQuarnWrkEvnt;

class CQuarnExpCre : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "CQuarnExpCre";

    CQuarnExpCre(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0)
        : CQuarnExpMatched(pOwner, evntNo, pSrc), m_byType(type)
    {
    }
    CQuarnExpCre& operator=(const CQuarnExpCre& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    void SetType(BYTE type) { m_byType = type; }

private:
    BYTE m_byType = 0;
};

class CQuarnExpCreNote : public CQuarnExpCre {
public:
    static constexpr const char* kClassName = "CQuarnExpCreNote";

    CQuarnExpCreNote(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                     LONG time = 0, DWORD dur = 0, BYTE key = 0, BYTE velo = 0)
        : CQuarnExpCre(pOwner, evntNo, pSrc, type), m_iTime(time), m_ulDur(dur), m_byKey(key), m_byVelo(velo)
    {
    }
    CQuarnExpCreNote& operator=(const CQuarnExpCreNote& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetTime() const { return m_iTime; }
    DWORD GetDur() const { return m_ulDur; }
    BYTE GetKey() const { return m_byKey; }
    BYTE GetVelo() const { return m_byVelo; }
    void SetTime(LONG time) { m_iTime = time; }
    void SetDur(DWORD dur) { m_ulDur = dur; }
    void SetKey(BYTE key) { m_byKey = key; }
    void SetVelo(BYTE velo) { m_byVelo = velo; }

    // A note for every matched event in order; a missing entry or a failing
    // creation ends with its code (earlier notes stay).
    int ConvToWrk() override;
    virtual int CreWrkNote(CQuarnWrkEvnt* pEvnt);

protected:
    // The matched event's time in its low 32 bits plus Time, wrapped to 32
    // bits as a signed sum; 0 when negative.
    LONGLONG NoteTime(const CQuarnWrkEvnt* pEvnt) const;
    int CreNoteIn(CQuarnWrkBlk* pBlk, const CQuarnWrkEvnt* pEvnt) const;

private:
    LONG m_iTime = 0;
    DWORD m_ulDur = 0;
    BYTE m_byKey = 0;
    BYTE m_byVelo = 0;
};

class CQuarnExpCreNote2 : public CQuarnExpCreNote {
public:
    static constexpr const char* kClassName = "CQuarnExpCreNote2";

    CQuarnExpCreNote2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                      LONG time = 0, DWORD dur = 0, BYTE key = 0, BYTE velo = 0, BYTE gen = 0)
        : CQuarnExpCreNote(pOwner, evntNo, pSrc, type, time, dur, key, velo), m_byGen(gen)
    {
    }
    CQuarnExpCreNote2& operator=(const CQuarnExpCreNote2& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetGen() const { return m_byGen; }
    void SetGen(BYTE gen) { m_byGen = gen; }
    int CreWrkNote(CQuarnWrkEvnt* pEvnt) override;

private:
    BYTE m_byGen = 0;
};
