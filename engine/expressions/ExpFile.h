#pragma once
// The bases of the expressions that take their material from a file of the
// phrase library ("Lib" folder), and the free insertion of such a file.
// CQuarnExpFile keeps the matched events and the file name as the rule wrote
// it; CQuarnExpFileSmf adds the Type bits and a time range on the song given
// as measure positions (Meas to EndMeas, or Meas plus TimeW ticks);
// CQuarnExpFileSmfCont is the base of the controller and pitch-bend curves.
// The bases run no pass of their own.
//
// A library name is resolved only inside the library folder (ignoring case);
// a name that is refused or not found, or a file that cannot be read, makes
// the pass answer 1 with the work unchanged, and the resolver or the reader
// posts one warning naming the file. Each pass loads its file once, through
// an accessor of its own; while the engine's cache lives the file is read
// from disk once per conversion.

#include "engine/expressions/QuarnExpMatched.h"
#include "engine/work/ExString.h"
#include "engine/work/QuarnMeas.h"

#include <cstdint>

class CQuarnFileIO;
class CQuarnWrk;
class CQuarnWrkBlk;

class CQuarnExpFile : public CQuarnExpMatched {
public:
    static constexpr const char* kClassName = "CQuarnExpFile";

    // A null name leaves the name empty.
    CQuarnExpFile(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                  const char* fileName = nullptr);
    CQuarnExpFile& operator=(const CQuarnExpFile& other) = default;
    const char* ClassName() const override { return kClassName; }

    int GetFileName(CExString* pName) const;
    CExString GetFileName() const { return m_strFileName; }
    void SetFileName(const CExString& name) { m_strFileName = name; }
    void SetFileName(const char* name) { m_strFileName = CExString(name); }
    // The name placed in the library folder (a name with a drive prefix as
    // it stands; the resolver refuses it later).
    CExString GetPathName() const;

protected:
    // The events of a library file, read only and alive as long as the
    // accessor: 0, or 1 when the name leads to no readable file.
    static int LoadLibFile(const CExString& fileName, CQuarnFileIO* pIO, const CQuarnWrkEvntOwnList** ppList);
    int LoadLibFile(CQuarnFileIO* pIO, const CQuarnWrkEvntOwnList** ppList) const
    {
        return LoadLibFile(m_strFileName, pIO, ppList);
    }
    // What the forms that work in mid work block 0 take first: the block,
    // its work and the file's events. 1 without owner, block or work, or
    // when the file cannot be loaded.
    int LoadForMidWrkBlk(CQuarnFileIO* pIO, CQuarnWrkBlk** ppBlk, CQuarnWrk** ppWrk,
                         const CQuarnWrkEvntOwnList** ppList) const;
    // The code of a first pass, its failure described under the name of
    // the operation that failed.
    int Reported(int code, const char* function);

private:
    CExString m_strFileName;
};

class CQuarnExpFileSmf : public CQuarnExpFile {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmf";

    // Range form (event type 1): measures not given stay 1/1/0.
    CQuarnExpFileSmf(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                     const char* fileName = nullptr, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                     const CQuarnMeas* pEndMeas = nullptr);
    // Width form (event type 2): TimeW ticks from Meas.
    CQuarnExpFileSmf(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc, const char* fileName,
                     BYTE type, const CQuarnMeas* pMeas, DWORD timeW);
    CQuarnExpFileSmf& operator=(const CQuarnExpFileSmf& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    const CQuarnMeas& GetMeas() const { return m_meas; }
    const CQuarnMeas& GetEndMeas() const { return m_endMeas; }
    DWORD GetTimeW() const { return m_ulTimeW; }
    void SetType(BYTE type) { m_byType = type; }
    void SetMeas(ULONG meas, ULONG beat, ULONG tick) { m_meas.Set(meas, beat, tick); }
    void SetEndMeas(ULONG meas, ULONG beat, ULONG tick) { m_endMeas.Set(meas, beat, tick); }
    void SetTimeW(DWORD w) { m_ulTimeW = w; }

protected:
    // Where the measure forms begin: mid work block 0, its work, the file
    // and the time of Meas. 1 for an event type other than the two forms
    // or as LoadForMidWrkBlk; GetTime's code.
    struct MeasStart {
        CQuarnWrkBlk* blk = nullptr;
        CQuarnWrk* wrk = nullptr;
        const CQuarnWrkEvntOwnList* file = nullptr;
        LONGLONG time = 0;
    };
    int BeginMeasRange(CQuarnFileIO* pIO, MeasStart* pOut) const;

private:
    BYTE m_byType = 0;
    CQuarnMeas m_meas;
    CQuarnMeas m_endMeas;
    DWORD m_ulTimeW = 0;
};

class CQuarnExpFileSmfCont : public CQuarnExpFileSmf {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfCont";
    using CQuarnExpFileSmf::CQuarnExpFileSmf;
    CQuarnExpFileSmfCont& operator=(const CQuarnExpFileSmfCont& other) = default;
    const char* ClassName() const override { return kClassName; }

protected:
    // The value in force at the time in the block: of the last pitch bend
    // (status 0xE0; 0 when there is none) or control change of the
    // controller (0xB0; the controller's default when there is none) at or
    // before it. Searched back from the block's seek position, so a pass
    // over a long part stays local.
    static LONG ValueAt(const CQuarnWrkBlk* pBlk, LONGLONG time, BYTE status, BYTE cc = 0);
    // Deletes the block's events of that kind at exactly the time.
    static void DelAt(CQuarnWrkBlk* pBlk, LONGLONG time, BYTE status, BYTE cc = 0);
    // The bends at the time give way to one of the level.
    static int PutLevel(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, LONG level);
    // The note-based curves: for every matched event with an owner block,
    // fn(block, start, end, note time) over note time + startOff to note
    // time + endOff (32-bit sums, each 0 when negative); the first nonzero
    // code of fn stops the walk and is returned. A range with start at or
    // after end holds nothing to lay (a vibrato whose start and end round to
    // one tick): its note is passed over, and the other notes still get
    // their curves. 1 for a missing or empty list or when no event lies in
    // a block.
    template <class Fn>
    int EachNoteRange(LONG startOff, LONG endOff, Fn fn) const;
};

// Inserts every event of a library file but the meta events at a measure
// position, unscaled; refers to no matched events and acts in the first pass.
class CQuarnExpFileSmfFree : public CQuarnExpFile {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfFree";

    CQuarnExpFileSmfFree(CQuarnExpBlk* pOwner, DWORD evntNo, const char* fileName = nullptr,
                         const CQuarnMeas* pMeas = nullptr);
    CQuarnExpFileSmfFree& operator=(const CQuarnExpFileSmfFree& other) = default;
    const char* ClassName() const override { return kClassName; }

    const CQuarnMeas& GetMeas() const { return m_meas; }
    void SetMeas(ULONG meas, ULONG beat, ULONG tick) { m_meas.Set(meas, beat, tick); }

    int ConvToWrk() override;
    // Into mid work block 0, at the position's time: 0 when at least one
    // event was inserted; a failure while inserting keeps what was inserted.
    int CreWrkSmfFree();

private:
    CQuarnMeas m_meas;
};

// --- Template definitions ---

template <class Fn>
int CQuarnExpFileSmfCont::EachNoteRange(LONG startOff, LONG endOff, Fn fn) const
{
    if (!HasEvnts())
        return 1;
    const auto at = [](LONGLONG time, LONG off) {
        const auto sum = static_cast<int32_t>(static_cast<uint32_t>(time) + static_cast<uint32_t>(off));
        return sum < 0 ? LONGLONG{0} : LONGLONG{sum};
    };
    bool ran = false;
    for (CQuarnWrkEvnt* e : *GetWrkEvntList()) {
        CQuarnWrkBlk* blk = e ? e->GetOwner() : nullptr;
        if (!blk)
            continue;
        ran = true;
        const LONGLONG start = at(e->GetTime(), startOff), end = at(e->GetTime(), endOff);
        if (start >= end)
            continue;
        if (const int r = fn(blk, start, end, e->GetTime()))
            return r;
    }
    return ran ? 0 : 1;
}
