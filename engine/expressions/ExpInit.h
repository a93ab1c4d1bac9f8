#pragma once
// The set-up expressions: in the first pass they put the events a part
// needs before its notes into the work data: the pitch-bend range (an
// internal RPN event, status 32), a program change with bank select (an
// internal event, status 48, or the three messages themselves), System
// Exclusive parameter changes and the XG System On message. Each kind comes
// in three forms: the base form writes into the expression's own block and
// the "2" form into the block with a given track and block number, both at a
// measure position or a time they hold (CQuarnExpInit); the "3" form writes
// into the block of each matched event at its time plus an offset
// (CQuarnExpInitEach, over the matched-event list of CQuarnExpArray).
//
// Values are stored and written as the texts give them (the readers take
// 0..255): clamping every MIDI data byte to 0..127 is done when the events
// are transferred into the song. Every event written is marked created.
// A set-up event that would fall before tick 0 (the selects of a bend range
// or the bank selects of a program change for a note at 0) is put at 0,
// ahead of what stands there, in the order it was written, so the song
// still receives the selects before the note and the program change.

#include "engine/expressions/ExpArray.h"
#include "engine/work/ExString.h"
#include "engine/work/QuarnMeas.h"

#include <memory>
#include <utility>

class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;

// --- Base and "2" forms: a position held as a measure or a time ---

class CQuarnExpInit : public CQuarnExpEvnt {
public:
    static constexpr const char* kClassName = "CQuarnExpInit";
    // Times from here up mean that no time is set: nothing is written.
    static constexpr LONGLONG kUnsetTime = 0x7FFFFFFFFFFFFFFF - 5;

    // The measure form (event type 1) keeps a measure object of its own,
    // 1/1/0 for a null argument; the time form (event type 2) keeps none.
    CQuarnExpInit(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnMeas* pMeas = nullptr);
    CQuarnExpInit(CQuarnExpBlk* pOwner, DWORD evntNo, LONGLONG time);
    // The base part (with the event type), the measure values when both
    // have a measure object, then the time.
    CQuarnExpInit& operator=(const CQuarnExpInit& other);
    const char* ClassName() const override { return kClassName; }

    // The measure object's values; the outputs stay when there is none.
    void GetMeas(ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const;
    const CQuarnMeas* GetMeasObj() const { return m_pMeas.get(); }
    // Event type 2: the time; type 1: the measure converted by the work of
    // the owner block's linked work block (0 without one).
    LONGLONG GetTime() const;
    void SetMeas(ULONG meas, ULONG beat, ULONG tick);
    void SetTime(LONGLONG time) { m_llTime = time; }

    // The first block numbered blkNo of the first track numbered trkNo in
    // the work of the own block. The out-parameter form answers 1 when found.
    int GetMidWrkTrkBlk(DWORD trkNo, DWORD blkNo, CQuarnWrkBlk** ppBlk) const;
    CQuarnWrkBlk* GetMidWrkTrkBlk(DWORD trkNo, DWORD blkNo) const;

protected:
    // The block the event goes into: the own block, or the numbered one.
    virtual CQuarnWrkBlk* GetTargetBlk() const { return GetMidWrkBlk(0); }

    struct Target {
        CQuarnWrkBlk* blk = nullptr;
        CQuarnWrk* wrk = nullptr;
        LONGLONG time = 0;
    };
    // Target block, its work and the time. The bend-range forms convert a
    // measure through the grid (its failure is theirs); the others through
    // the work's time signatures, a failure being 1 (never tick 0).
    int GetTarget(bool bGrid, Target* pOut) const;
    // A new event of the target filled by fill(event), then inserted after
    // (or, with bBefore, before) the events of its time, marked created and,
    // with bRegister, filed in the block's condition lists.
    template <class Fill>
    int WriteAt(const Target& at, bool bBefore, bool bRegister, Fill fill);
    // The program event (status 48) at the position.
    int WriteProgram(BYTE msb, BYTE lsb, BYTE prog);
    // A parameter change of the three texts, or (with null texts) the XG
    // System On message, at the position; no message: 1 and no event.
    int WriteSysEx(const CExString* pModel, const CExString* pAdrs, const CExString* pData);

private:
    std::unique_ptr<CQuarnMeas> m_pMeas;
    LONGLONG m_llTime = 0;
};

// The "2" forms: the target is the block with the track and block number.
template <class Base>
class CQuarnExpInitAt : public Base {
public:
    template <class... Args>
    CQuarnExpInitAt(CQuarnExpBlk* pOwner, DWORD evntNo, WORD trkNo, WORD blkNo, Args&&... args)
        : Base(pOwner, evntNo, std::forward<Args>(args)...), m_wTrkNo(trkNo), m_wBlkNo(blkNo)
    {
    }
    CQuarnExpInitAt& operator=(const CQuarnExpInitAt& other) = default;

    WORD GetTrkNo() const { return m_wTrkNo; }
    WORD GetBlkNo() const { return m_wBlkNo; }
    void SetTrkNo(WORD no) { m_wTrkNo = no; }
    void SetBlkNo(WORD no) { m_wBlkNo = no; }

protected:
    CQuarnWrkBlk* GetTargetBlk() const override { return this->GetMidWrkTrkBlk(m_wTrkNo, m_wBlkNo); }

private:
    WORD m_wTrkNo = 0;
    WORD m_wBlkNo = 0;
};

// --- "3" forms: at each matched event's time plus Time ---

class CQuarnExpInitEach : public CQuarnExpArray {
public:
    static constexpr const char* kClassName = "CQuarnExpInitEach";

    CQuarnExpInitEach(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, LONG time = 0)
        : CQuarnExpArray(pOwner, evntNo, pSrc), m_iTime(time)
    {
    }
    CQuarnExpInitEach& operator=(const CQuarnExpInitEach& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetTime() const { return m_iTime; }
    void SetTime(LONG time) { m_iTime = time; }

    // The per-event step for every matched event in order; null entries are
    // passed over and the first failure ends the walk. 1 when no step ran.
    int ConvToWrk() override;

protected:
    virtual int CreInit(CQuarnWrkEvnt* pEvnt) = 0;

private:
    LONG m_iTime = 0;
};

// --- Pitch-bend range ---

class CQuarnExpInitPbRange : public CQuarnExpInit {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPbRange";
    static constexpr BYTE kMaxRange = 12;

    CQuarnExpInitPbRange(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                         BYTE range = 0)
        : CQuarnExpInit(pOwner, evntNo, pMeas), m_byType(type), m_byRange(range)
    {
    }
    CQuarnExpInitPbRange(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, LONGLONG time, BYTE range)
        : CQuarnExpInit(pOwner, evntNo, time), m_byType(type), m_byRange(range)
    {
    }
    CQuarnExpInitPbRange& operator=(const CQuarnExpInitPbRange& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    BYTE GetRange() const { return m_byRange; }
    void SetType(BYTE type) { m_byType = type; }
    void SetRange(BYTE range) { m_byRange = range; }

    // A range above 12 is refused; Type 0 writes at the position, 1 five
    // ticks before the note-on nearest to it; other types fail.
    int ConvToWrk() override;
    int CreWrkPbRangeType0();
    // 1 when the block holds no note-on.
    int CreWrkPbRangeType1();

private:
    int WriteRange(const Target& at);

    BYTE m_byType = 0;
    BYTE m_byRange = 0;
};

class CQuarnExpInitPbRange2 : public CQuarnExpInitAt<CQuarnExpInitPbRange> {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPbRange2";

    CQuarnExpInitPbRange2(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type = 0, WORD trkNo = 0, WORD blkNo = 0,
                          const CQuarnMeas* pMeas = nullptr, BYTE range = 0)
        : CQuarnExpInitAt(pOwner, evntNo, trkNo, blkNo, type, pMeas, range)
    {
    }
    CQuarnExpInitPbRange2(CQuarnExpBlk* pOwner, DWORD evntNo, BYTE type, WORD trkNo, WORD blkNo, LONGLONG time,
                          BYTE range)
        : CQuarnExpInitAt(pOwner, evntNo, trkNo, blkNo, type, time, range)
    {
    }
    CQuarnExpInitPbRange2& operator=(const CQuarnExpInitPbRange2& other) = default;
    const char* ClassName() const override { return kClassName; }
};

// Selects registered parameter 0/0 only when it is not selected already,
// sets the range only when it differs, then restores the selection that
// was in force; the selects and the data entry are spaced up to 15 ticks
// ahead of the time, the restores stand at the time before what was there.
class CQuarnExpInitPbRange3 : public CQuarnExpInitEach {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPbRange3";

    CQuarnExpInitPbRange3(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, LONG time = 0,
                          BYTE range = 0)
        : CQuarnExpInitEach(pOwner, evntNo, pSrc, time), m_byRange(range)
    {
    }
    CQuarnExpInitPbRange3& operator=(const CQuarnExpInitPbRange3& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetRange() const { return m_byRange; }
    void SetRange(BYTE range) { m_byRange = range; }
    int CreInitPbRange(CQuarnWrkEvnt* pEvnt);

protected:
    int CreInit(CQuarnWrkEvnt* pEvnt) override { return CreInitPbRange(pEvnt); }

private:
    BYTE m_byRange = 0;
};

// --- Program change with bank select ---

// The voice a program-change form selects: bank select MSB and LSB and
// the program number as sent (0-based).
class CQuarnExpVoiceBytes {
public:
    CQuarnExpVoiceBytes(BYTE bsMsb = 0, BYTE bsLsb = 0, BYTE progNo = 0)
        : m_byBsMsb(bsMsb), m_byBsLsb(bsLsb), m_byProgNo(progNo)
    {
    }
    BYTE GetBsMsb() const { return m_byBsMsb; }
    BYTE GetBsLsb() const { return m_byBsLsb; }
    BYTE GetProgNo() const { return m_byProgNo; }
    void SetBsMsb(BYTE v) { m_byBsMsb = v; }
    void SetBsLsb(BYTE v) { m_byBsLsb = v; }
    void SetProgNo(BYTE v) { m_byProgNo = v; }

private:
    BYTE m_byBsMsb = 0;
    BYTE m_byBsLsb = 0;
    BYTE m_byProgNo = 0;
};

class CQuarnExpInitPro : public CQuarnExpInit, public CQuarnExpVoiceBytes {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPro";

    CQuarnExpInitPro(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnMeas* pMeas = nullptr, BYTE bsMsb = 0,
                     BYTE bsLsb = 0, BYTE progNo = 0)
        : CQuarnExpInit(pOwner, evntNo, pMeas), CQuarnExpVoiceBytes(bsMsb, bsLsb, progNo)
    {
    }
    CQuarnExpInitPro(CQuarnExpBlk* pOwner, DWORD evntNo, LONGLONG time, BYTE bsMsb, BYTE bsLsb, BYTE progNo)
        : CQuarnExpInit(pOwner, evntNo, time), CQuarnExpVoiceBytes(bsMsb, bsLsb, progNo)
    {
    }
    CQuarnExpInitPro& operator=(const CQuarnExpInitPro& other) = default;
    const char* ClassName() const override { return kClassName; }

    int ConvToWrk() override { return WriteProgram(GetBsMsb(), GetBsLsb(), GetProgNo()); }
};

class CQuarnExpInitPro2 : public CQuarnExpInitAt<CQuarnExpInitPro> {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPro2";

    CQuarnExpInitPro2(CQuarnExpBlk* pOwner, DWORD evntNo, WORD trkNo = 0, WORD blkNo = 0,
                      const CQuarnMeas* pMeas = nullptr, BYTE bsMsb = 0, BYTE bsLsb = 0, BYTE progNo = 0)
        : CQuarnExpInitAt(pOwner, evntNo, trkNo, blkNo, pMeas, bsMsb, bsLsb, progNo)
    {
    }
    CQuarnExpInitPro2(CQuarnExpBlk* pOwner, DWORD evntNo, WORD trkNo, WORD blkNo, LONGLONG time, BYTE bsMsb,
                      BYTE bsLsb, BYTE progNo)
        : CQuarnExpInitAt(pOwner, evntNo, trkNo, blkNo, time, bsMsb, bsLsb, progNo)
    {
    }
    CQuarnExpInitPro2& operator=(const CQuarnExpInitPro2& other) = default;
    const char* ClassName() const override { return kClassName; }
};

// Bank select MSB and LSB one tick before, the program change at the time
// (after what stands there), registered in the block's voice list.
class CQuarnExpInitPro3 : public CQuarnExpInitEach, public CQuarnExpVoiceBytes {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPro3";

    CQuarnExpInitPro3(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, LONG time = 0,
                      BYTE bsMsb = 0, BYTE bsLsb = 0, BYTE progNo = 0)
        : CQuarnExpInitEach(pOwner, evntNo, pSrc, time), CQuarnExpVoiceBytes(bsMsb, bsLsb, progNo)
    {
    }
    CQuarnExpInitPro3& operator=(const CQuarnExpInitPro3& other) = default;
    const char* ClassName() const override { return kClassName; }

    int CreInitPro(CQuarnWrkEvnt* pEvnt);

protected:
    int CreInit(CQuarnWrkEvnt* pEvnt) override { return CreInitPro(pEvnt); }
};

// --- System Exclusive: parameter changes and XG System On ---

// The three hexadecimal texts of a parameter change: ModelID two digits,
// PrmAdrs six (address high, mid, low), PrmData two per data byte. Their
// form is tested when the message is built. The setters of a character
// pointer leave the text as it is for a null pointer.
class CQuarnExpPrmTexts {
public:
    CExString GetModelID() const { return m_strModelID; }
    CExString GetPrmAdrs() const { return m_strPrmAdrs; }
    CExString GetPrmData() const { return m_strPrmData; }
    void SetModelID(const CExString& v) { m_strModelID = v; }
    void SetModelID(const char* v) { if (v) m_strModelID = v; }
    void SetPrmAdrs(const CExString& v) { m_strPrmAdrs = v; }
    void SetPrmAdrs(const char* v) { if (v) m_strPrmAdrs = v; }
    void SetPrmData(const CExString& v) { m_strPrmData = v; }
    void SetPrmData(const char* v) { if (v) m_strPrmData = v; }

protected:
    void SetTexts(const char* model, const char* adrs, const char* data)
    {
        SetModelID(model);
        SetPrmAdrs(adrs);
        SetPrmData(data);
    }

private:
    CExString m_strModelID;
    CExString m_strPrmAdrs;
    CExString m_strPrmData;
};

class CQuarnExpInitPrm : public CQuarnExpInit, public CQuarnExpPrmTexts {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPrm";

    CQuarnExpInitPrm(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnMeas* pMeas = nullptr,
                     const char* model = nullptr, const char* adrs = nullptr, const char* data = nullptr)
        : CQuarnExpInit(pOwner, evntNo, pMeas)
    {
        SetTexts(model, adrs, data);
    }
    CQuarnExpInitPrm(CQuarnExpBlk* pOwner, DWORD evntNo, LONGLONG time, const char* model, const char* adrs,
                     const char* data)
        : CQuarnExpInit(pOwner, evntNo, time)
    {
        SetTexts(model, adrs, data);
    }
    CQuarnExpInitPrm& operator=(const CQuarnExpInitPrm& other) = default;
    const char* ClassName() const override { return kClassName; }

protected:
    int WriteParam()
    {
        const CExString model = GetModelID(), adrs = GetPrmAdrs(), data = GetPrmData();
        return WriteSysEx(&model, &adrs, &data);
    }
};

class CQuarnExpInitPrmChange : public CQuarnExpInitPrm {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPrmChange";
    using CQuarnExpInitPrm::CQuarnExpInitPrm;
    CQuarnExpInitPrmChange& operator=(const CQuarnExpInitPrmChange& other) = default;
    const char* ClassName() const override { return kClassName; }
    int ConvToWrk() override { return WriteParam(); }
};

class CQuarnExpInitPrmChange2 : public CQuarnExpInitAt<CQuarnExpInitPrmChange> {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPrmChange2";

    CQuarnExpInitPrmChange2(CQuarnExpBlk* pOwner, DWORD evntNo, WORD trkNo = 0, WORD blkNo = 0,
                            const CQuarnMeas* pMeas = nullptr, const char* model = nullptr,
                            const char* adrs = nullptr, const char* data = nullptr)
        : CQuarnExpInitAt(pOwner, evntNo, trkNo, blkNo, pMeas, model, adrs, data)
    {
    }
    CQuarnExpInitPrmChange2(CQuarnExpBlk* pOwner, DWORD evntNo, WORD trkNo, WORD blkNo, LONGLONG time,
                            const char* model, const char* adrs, const char* data)
        : CQuarnExpInitAt(pOwner, evntNo, trkNo, blkNo, time, model, adrs, data)
    {
    }
    CQuarnExpInitPrmChange2& operator=(const CQuarnExpInitPrmChange2& other) = default;
    const char* ClassName() const override { return kClassName; }
};

// The XG forms pass the model 4C.
class CQuarnExpInitPrmChangeXg : public CQuarnExpInitPrm {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPrmChangeXg";
    static constexpr const char* kXgModel = "4C";

    CQuarnExpInitPrmChangeXg(CQuarnExpBlk* pOwner, DWORD evntNo, const CQuarnMeas* pMeas = nullptr,
                             const char* adrs = nullptr, const char* data = nullptr)
        : CQuarnExpInitPrm(pOwner, evntNo, pMeas, kXgModel, adrs, data)
    {
    }
    CQuarnExpInitPrmChangeXg(CQuarnExpBlk* pOwner, DWORD evntNo, LONGLONG time, const char* adrs, const char* data)
        : CQuarnExpInitPrm(pOwner, evntNo, time, kXgModel, adrs, data)
    {
    }
    CQuarnExpInitPrmChangeXg& operator=(const CQuarnExpInitPrmChangeXg& other) = default;
    const char* ClassName() const override { return kClassName; }
    int ConvToWrk() override { return WriteParam(); }
};

class CQuarnExpInitPrmChangeXg2 : public CQuarnExpInitAt<CQuarnExpInitPrmChangeXg> {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPrmChangeXg2";

    CQuarnExpInitPrmChangeXg2(CQuarnExpBlk* pOwner, DWORD evntNo, WORD trkNo = 0, WORD blkNo = 0,
                              const CQuarnMeas* pMeas = nullptr, const char* adrs = nullptr,
                              const char* data = nullptr)
        : CQuarnExpInitAt(pOwner, evntNo, trkNo, blkNo, pMeas, adrs, data)
    {
    }
    CQuarnExpInitPrmChangeXg2(CQuarnExpBlk* pOwner, DWORD evntNo, WORD trkNo, WORD blkNo, LONGLONG time,
                              const char* adrs, const char* data)
        : CQuarnExpInitAt(pOwner, evntNo, trkNo, blkNo, time, adrs, data)
    {
    }
    CQuarnExpInitPrmChangeXg2& operator=(const CQuarnExpInitPrmChangeXg2& other) = default;
    const char* ClassName() const override { return kClassName; }
};

// A parameter change at each matched event's time plus Time, the sum taken
// on the low 32 bits of the time (a negative result becoming 0).
class CQuarnExpInitPrmChange3 : public CQuarnExpInitEach, public CQuarnExpPrmTexts {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPrmChange3";

    CQuarnExpInitPrmChange3(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                            LONG time = 0, const char* model = nullptr, const char* adrs = nullptr,
                            const char* data = nullptr)
        : CQuarnExpInitEach(pOwner, evntNo, pSrc, time)
    {
        SetTexts(model, adrs, data);
    }
    CQuarnExpInitPrmChange3& operator=(const CQuarnExpInitPrmChange3& other) = default;
    const char* ClassName() const override { return kClassName; }

    int CreInitPrmChange(CQuarnWrkEvnt* pEvnt);

protected:
    int CreInit(CQuarnWrkEvnt* pEvnt) override { return CreInitPrmChange(pEvnt); }
};

class CQuarnExpInitPrmChangeXg3 : public CQuarnExpInitPrmChange3 {
public:
    static constexpr const char* kClassName = "CQuarnExpInitPrmChangeXg3";

    CQuarnExpInitPrmChangeXg3(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                              LONG time = 0, const char* adrs = nullptr, const char* data = nullptr)
        : CQuarnExpInitPrmChange3(pOwner, evntNo, pSrc, time, CQuarnExpInitPrmChangeXg::kXgModel, adrs, data)
    {
    }
    CQuarnExpInitPrmChangeXg3& operator=(const CQuarnExpInitPrmChangeXg3& other) = default;
    const char* ClassName() const override { return kClassName; }
    int CreInitPrmChangeXg(CQuarnWrkEvnt* pEvnt) { return CreInitPrmChange(pEvnt); }

protected:
    int CreInit(CQuarnWrkEvnt* pEvnt) override { return CreInitPrmChangeXg(pEvnt); }
};

// XG System On (43 10 4C 00 00 7E 00 F7), before what stands at its time.
class CQuarnExpInitXginit : public CQuarnExpInit {
public:
    static constexpr const char* kClassName = "CQuarnExpInitXginit";
    using CQuarnExpInit::CQuarnExpInit;
    CQuarnExpInitXginit& operator=(const CQuarnExpInitXginit& other) = default;
    const char* ClassName() const override { return kClassName; }
    int ConvToWrk() override { return WriteSysEx(nullptr, nullptr, nullptr); }
};

class CQuarnExpInitXginit2 : public CQuarnExpInitAt<CQuarnExpInit> {
public:
    static constexpr const char* kClassName = "CQuarnExpInitXginit2";

    CQuarnExpInitXginit2(CQuarnExpBlk* pOwner, DWORD evntNo, WORD trkNo = 0, WORD blkNo = 0,
                         const CQuarnMeas* pMeas = nullptr)
        : CQuarnExpInitAt(pOwner, evntNo, trkNo, blkNo, pMeas)
    {
    }
    CQuarnExpInitXginit2(CQuarnExpBlk* pOwner, DWORD evntNo, WORD trkNo, WORD blkNo, LONGLONG time)
        : CQuarnExpInitAt(pOwner, evntNo, trkNo, blkNo, time)
    {
    }
    CQuarnExpInitXginit2& operator=(const CQuarnExpInitXginit2& other) = default;
    const char* ClassName() const override { return kClassName; }
    int ConvToWrk() override { return WriteSysEx(nullptr, nullptr, nullptr); }
};
