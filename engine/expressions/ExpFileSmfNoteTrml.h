#pragma once
// Tremolos whose rhythm comes from a phrase-library pattern file. Trml1
// turns each matched note into Num repeated notes of its key; Trml2
// alternates Num times between two groups of notes, the matched notes (on
// the pattern's role code 60) and a second list (on the 67 that must follow
// each 60), with LowVelo added to the lowest key of a group and MidVelo to
// the keys between its lowest and highest. The pattern is repeated from its
// second stroke until Num strokes are collected and then stretched into
// Time; RandTime and RandVelo give random deviations (none for the very
// first note), drawn from the engine's seedable generator. Neither uses
// Temp, UpShift or DownShift.

#include "engine/expressions/ExpFileSmfNote.h"

class CQuarnExpFileSmfNoteTrml1 : public CQuarnExpFileSmfNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfNoteTrml1";

    CQuarnExpFileSmfNoteTrml1(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                              const char* fileName = nullptr, DWORD time = 0, BYTE num = 0, BYTE randTime = 0,
                              BYTE randVelo = 0)
        : CQuarnExpFileSmfNote(pOwner, evntNo, pSrc, fileName, time), m_byNum(num), m_byRandTime(randTime),
          m_byRandVelo(randVelo)
    {
    }
    CQuarnExpFileSmfNoteTrml1& operator=(const CQuarnExpFileSmfNoteTrml1& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetNum() const { return m_byNum; }
    BYTE GetRandTime() const { return m_byRandTime; }
    BYTE GetRandVelo() const { return m_byRandVelo; }
    void SetNum(BYTE n) { m_byNum = n; }
    void SetRandTime(BYTE t) { m_byRandTime = t; }
    void SetRandVelo(BYTE v) { m_byRandVelo = v; }

    int ConvToWrk() override;
    int CreWrkSmfNoteTrml1();
    int InsertNoteTrml1(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE key, BYTE velo,
                        LONGLONG time);

private:
    BYTE m_byNum = 0;
    BYTE m_byRandTime = 0;
    BYTE m_byRandVelo = 0;
};

class CQuarnExpFileSmfNoteTrml2 : public CQuarnExpFileSmfNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfNoteTrml2";

    CQuarnExpFileSmfNoteTrml2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                              const CQuarnWrkEvntList* pSrc2 = nullptr, const char* fileName = nullptr,
                              DWORD time = 0, BYTE num = 0, BYTE randTime = 0, BYTE randVelo = 0,
                              signed char lowVelo = 0, signed char midVelo = 0);
    // The base part, the second list emptied and refilled with the other's
    // events, then the numbers.
    CQuarnExpFileSmfNoteTrml2& operator=(const CQuarnExpFileSmfNoteTrml2& other);
    const char* ClassName() const override { return kClassName; }

    // The second list (the upper group); the out-parameter form answers 1.
    int GetWrkEvntList2(CQuarnExpWrkEvntList** ppList) const;
    const CQuarnExpWrkEvntList* GetWrkEvntList2() const { return &m_evntList2; }
    BYTE GetNum() const { return m_byNum; }
    BYTE GetRandTime() const { return m_byRandTime; }
    BYTE GetRandVelo() const { return m_byRandVelo; }
    signed char GetLowVelo() const { return m_cLowVelo; }
    signed char GetMidVelo() const { return m_cMidVelo; }
    // Takes the events of the given list in place of the own ones.
    void SetWrkEvntList2(CQuarnExpWrkEvntList* pList);
    void SetNum(BYTE n) { m_byNum = n; }
    void SetRandTime(BYTE t) { m_byRandTime = t; }
    void SetRandVelo(BYTE v) { m_byRandVelo = v; }
    void SetLowVelo(signed char v) { m_cLowVelo = v; }
    void SetMidVelo(signed char v) { m_cMidVelo = v; }
    void ClearEvntList2() { m_evntList2.Clear(); }
    void CopyEvntList2(const CQuarnWrkEvntList* pList) { m_evntList2.Copy(pList); }
    void DeleteEvntList2() { m_evntList2.Clear(); }

    // The second list onto the events of the same numbers in the work.
    int ReLinkWrkEvntList2(CQuarnWrk* pWrk) override;

    int ConvToWrk() override;
    // From the first matched note's time, in its block; on success both
    // groups' note-ons are replaced.
    int CreWrkSmfNoteTrml2();
    int InsertNoteTrml2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pLower,
                        const CQuarnWrkEvntList* pUpper, const CQuarnWrkEvntOwnList* pPtn, LONGLONG time);

private:
    CQuarnExpWrkEvntList m_evntList2;
    BYTE m_byNum = 0;
    BYTE m_byRandTime = 0;
    BYTE m_byRandVelo = 0;
    signed char m_cLowVelo = 0;
    signed char m_cMidVelo = 0;
};
