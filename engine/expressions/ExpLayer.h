#pragma once
// The layer-part expressions: in the first pass they play more notes on a
// part of their own beside the converted part: repeated notes of DevSize
// ticks over each matched note imitating bow changes (Bow1, Bow2), or one
// note of a set key, velocity and length at each matched note (Note1,
// Note2, which makes its second list's events the layer notes, so rules
// can address them by number). Each layer part is a new work track with
// one block (the lowest free track number other than 10, channel and port
// left for the part assignment), made on first use and found again by
// later expressions through the part assignment; a program event (status
// 48) gives it the voice it needs. They need a second tone-generator part
// (TgNeed 2).
//
// Type bit 0 of Bow2 and the Note classes: 0 a layer of the expression's
// own part (its block index Layer + 1, named after the part's block with
// "-L" and that index), 1 a layer shared by all parts (common index Layer,
// named "L" and the index). Bow1 always uses the own part's layer 1. A
// DevSize of 0 fails with 1 before anything is made; with every track
// number taken no layer part can be made and the expression fails.

#include "engine/expressions/QuarnExpMatched.h"

class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;

class CQuarnExpLayer : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "CQuarnExpLayer";

    CQuarnExpLayer(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr)
        : CQuarnExpMatched(pOwner, evntNo, pSrc)
    {
        SetTgNeed(2);
    }
    CQuarnExpLayer& operator=(const CQuarnExpLayer& other) = default;
    const char* ClassName() const override { return kClassName; }

    // The block of the given index of the part that holds the block; none
    // without such a part or block.
    CQuarnWrkBlk* GetMidWrkBlk2(const CQuarnWrkBlk* pBlk, int index) const;
    void SetMidWrkBlk2(const CQuarnWrkBlk* pBlk, int index, CQuarnWrkBlk* pLayer) const;
    // A new layer part (track and first block) in the block's work, stored
    // as block index of that block's part; none when none could be made.
    CQuarnWrkBlk* NewMidWrkBlk2(int index, BYTE partMode, CQuarnWrkBlk* pBlk) const;

protected:
    // The voice the layer block needs at the time: none when it has it
    // already; else a program event 5 ticks before (not below 0).
    static int CreVoice(CQuarnWrk* pWrk, LONGLONG time, CQuarnWrkBlk* pLayer, BYTE msb, BYTE lsb, BYTE prog);
    // The layer block of a matched event by Type bit 0 and Layer (made on
    // first use); 1 when none is available.
    int GetLayerWrkBlk(BYTE type, BYTE layer, const CQuarnWrkEvnt* pEvnt, CQuarnWrk** ppWrk, CQuarnWrkBlk** ppBlk,
                       CQuarnWrkBlk** ppLayer);
    // Bow notes of devSize ticks over the note (the rest at the end) in the
    // layer block, with the voice of the note's block.
    static int CreBow(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkBlk* pLayer, const CQuarnWrkEvnt* pNote,
                      WORD devSize);
};

class CQuarnExpLayerBow1 : public CQuarnExpLayer {
public:
    static constexpr const char* kClassName = "CQuarnExpLayerBow1";

    CQuarnExpLayerBow1(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                       WORD devSize = 0)
        : CQuarnExpLayer(pOwner, evntNo, pSrc), m_byType(type), m_wDevSize(devSize)
    {
    }
    CQuarnExpLayerBow1& operator=(const CQuarnExpLayerBow1& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    WORD GetDevSize() const { return m_wDevSize; }
    void SetType(BYTE v) { m_byType = v; }
    void SetDevSize(WORD v) { m_wDevSize = v; }
    int ConvToWrk() override;

private:
    BYTE m_byType = 0;
    WORD m_wDevSize = 0;
};

class CQuarnExpLayerBow2 : public CQuarnExpLayer {
public:
    static constexpr const char* kClassName = "CQuarnExpLayerBow2";

    CQuarnExpLayerBow2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                       BYTE layer = 0, WORD devSize = 0)
        : CQuarnExpLayer(pOwner, evntNo, pSrc), m_byType(type), m_byLayer(layer), m_wDevSize(devSize)
    {
    }
    CQuarnExpLayerBow2& operator=(const CQuarnExpLayerBow2& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    BYTE GetLayer() const { return m_byLayer; }
    WORD GetDevSize() const { return m_wDevSize; }
    void SetType(BYTE v) { m_byType = v; }
    void SetLayer(BYTE v) { m_byLayer = v; }
    void SetDevSize(WORD v) { m_wDevSize = v; }
    // Notes without a layer block are passed over.
    int ConvToWrk() override;

private:
    BYTE m_byType = 0;
    BYTE m_byLayer = 0;
    WORD m_wDevSize = 0;
};

class CQuarnExpLayerNote1 : public CQuarnExpLayer {
public:
    static constexpr const char* kClassName = "CQuarnExpLayerNote1";

    CQuarnExpLayerNote1(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                        BYTE layer = 0, LONG time = 0, DWORD dur = 0, BYTE key = 0, BYTE velo = 0, BYTE bSelMsb = 0,
                        BYTE bSelLsb = 0, BYTE proNo = 0)
        : CQuarnExpLayer(pOwner, evntNo, pSrc), m_byType(type), m_byLayer(layer), m_iTime(time), m_ulDur(dur),
          m_byKey(key), m_byVelo(velo), m_byBSelMsb(bSelMsb), m_byBSelLsb(bSelLsb), m_byProNo(proNo)
    {
    }
    CQuarnExpLayerNote1& operator=(const CQuarnExpLayerNote1& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    BYTE GetLayer() const { return m_byLayer; }
    LONG GetTime() const { return m_iTime; }
    DWORD GetDur() const { return m_ulDur; }
    BYTE GetKey() const { return m_byKey; }
    BYTE GetVelo() const { return m_byVelo; }
    BYTE GetBSelMSB() const { return m_byBSelMsb; }
    BYTE GetBSelLSB() const { return m_byBSelLsb; }
    BYTE GetProNo() const { return m_byProNo; }
    void SetType(BYTE v) { m_byType = v; }
    void SetLayer(BYTE v) { m_byLayer = v; }
    void SetTime(LONG v) { m_iTime = v; }
    void SetDur(DWORD v) { m_ulDur = v; }
    void SetKey(BYTE v) { m_byKey = v; }
    void SetVelo(BYTE v) { m_byVelo = v; }
    void SetBSelMSB(BYTE v) { m_byBSelMsb = v; }
    void SetBSelLSB(BYTE v) { m_byBSelLsb = v; }
    void SetProNo(BYTE v) { m_byProNo = v; }
    // The first failure ends the walk; otherwise the last event decides
    // (1 when it had no layer block or was not a note-on).
    int ConvToWrk() override;

protected:
    // The layer block and the note's time for a matched event, with the
    // layer's voice set (a failure there is the result); *pSkip when the
    // event has no layer block or is not a note-on.
    int Prepare(const CQuarnWrkEvnt* pNote, CQuarnWrk** ppWrk, CQuarnWrkBlk** ppLayer, LONGLONG* pTime, bool* pSkip);

private:
    BYTE m_byType = 0;
    BYTE m_byLayer = 0;
    LONG m_iTime = 0;
    DWORD m_ulDur = 0;
    BYTE m_byKey = 0;
    BYTE m_byVelo = 0;
    BYTE m_byBSelMsb = 0;
    BYTE m_byBSelLsb = 0;
    BYTE m_byProNo = 0;
};

// The events of the second list, pair by pair with the matched notes,
// become the layer notes (moved into the layer block, or placed there
// when no block held them).
class CQuarnExpLayerNote2 : public CQuarnExpLayerNote1 {
public:
    static constexpr const char* kClassName = "CQuarnExpLayerNote2";

    CQuarnExpLayerNote2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                        BYTE layer = 0, LONG time = 0, DWORD dur = 0, BYTE key = 0, BYTE velo = 0, BYTE bSelMsb = 0,
                        BYTE bSelLsb = 0, BYTE proNo = 0, const CQuarnWrkEvntList* pSrc2 = nullptr)
        : CQuarnExpLayerNote1(pOwner, evntNo, pSrc, type, layer, time, dur, key, velo, bSelMsb, bSelLsb, proNo)
    {
        m_evntList2.Copy(pSrc2);
    }
    CQuarnExpLayerNote2& operator=(const CQuarnExpLayerNote2& other);
    const char* ClassName() const override { return kClassName; }

    const CQuarnExpWrkEvntList* GetWrkEvntList2() const { return &m_evntList2; }
    void ClearEvntList2() { m_evntList2.Clear(); }
    void CopyEvntList2(CQuarnExpEvntsIn pSrc) { m_evntList2.Copy(pSrc); }
    int ConvToWrk() override;
    // The events of the same numbers in the work; a number the work does
    // not hold gets a new empty event registered under it, so the list
    // keeps every entry.
    int ReLinkWrkEvntList2(CQuarnWrk* pWrk) override;

private:
    CQuarnExpWrkEvntList m_evntList2;
};
