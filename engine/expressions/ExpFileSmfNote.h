#pragma once
// Ornaments from phrase-library pattern files: the matched notes are
// replaced by notes played after a small pattern whose rhythm, order and
// relative velocities it gives, while the song gives pitches, start and
// loudness. The first pass makes the new notes, the second deletes the
// matched notes they replace. CQuarnExpFileSmfNote is the base (Time: the
// ticks an ornament may take from the note's start; Temp, UpShift,
// DownShift: how the diatonic neighbours of role codes 62 and 59 are found);
// this family holds the arpeggio, the glissando and the mordent.
//
// Pattern notes are note-ons; text markers "SOD" and "EOD" set the
// pattern's start and end; a tempo event gives the speed it is written in.
//
// One ornament is made whole or not at all: what a figure made before it
// failed is taken back. Every note is tried; the pass answers the first
// failure (a later success does not hide it), and the second pass deletes
// exactly the matched note-ons whose ornament was made, never another kind
// of event.

#include "engine/expressions/ExpFile.h"
#include "engine/expressions/QuarnExpMadeNotes.h"
#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnWrkBlk.h"

class CQuarnExpFileSmfNote : public CQuarnExpFile {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfNote";

    CQuarnExpFileSmfNote(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                         const char* fileName = nullptr, DWORD time = 0, signed char temp = 0, signed char upShift = 0,
                         signed char downShift = 0)
        : CQuarnExpFile(pOwner, evntNo, pSrc, fileName), m_ulTime(time), m_cTemp(temp), m_cUpShift(upShift),
          m_cDownShift(downShift)
    {
    }
    // The base part and the four fields; which notes a pass replaced is the
    // pass's own record and is not copied.
    CQuarnExpFileSmfNote& operator=(const CQuarnExpFileSmfNote& other);
    const char* ClassName() const override { return kClassName; }

    DWORD GetTime() const { return m_ulTime; }
    signed char GetTemp() const { return m_cTemp; }
    signed char GetUpShift() const { return m_cUpShift; }
    signed char GetDownShift() const { return m_cDownShift; }
    void SetTime(DWORD time) { m_ulTime = time; }
    void SetTemp(signed char v) { m_cTemp = v; }
    void SetUpShift(signed char v) { m_cUpShift = v; }
    void SetDownShift(signed char v) { m_cDownShift = v; }

    // Deletes the matched note-ons the first pass replaced, in order,
    // stopping at the first failure. With none: 0 when the first pass
    // failed (the notes stay), else 1.
    int ConvToWrk2() override;

protected:
    // A pattern's first time and its length (a 32-bit difference widened
    // with its sign); 1 for a pattern with neither a note nor "EOD".
    static int PatternRange(const CQuarnWrkEvntOwnList* pPtn, LONGLONG* pFirst, LONGLONG* pLength);
    // fn() makes one figure in the block; what it made is taken back when it
    // fails. Its code.
    template <class Fn>
    static int MakeFigure(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, Fn fn)
    {
        CQuarnExpMadeNotes made(pWrk, pBlk);
        return made.Keep(fn());
    }
    // fn(note, block, work) for every matched note-on that has a block with
    // work data, in list order; each call makes one figure (taken back when
    // it fails), and a note whose figure was made is recorded as replaced.
    // 0 when every figure was made, else the first failure's code; 1 when no
    // note qualifies.
    template <class Fn>
    int EachNote(Fn fn);
    // Runs the first pass's walk over a loaded file: 1 without owner block
    // or matched events, or when the file cannot be loaded.
    template <class Fn>
    int WithPattern(Fn fn);
    void ClearReplaced() { m_replaced.Clear(); }
    void MarkReplaced(CQuarnWrkEvnt* pEvnt);
    // Every note-on of the list.
    void MarkReplaced(const CQuarnWrkEvntList& list);

private:
    DWORD m_ulTime = 0;
    signed char m_cTemp = 0;
    signed char m_cUpShift = 0;
    signed char m_cDownShift = 0;
    CQuarnExpWrkEvntList m_replaced;
};

class CQuarnExpFileSmfNoteArpg : public CQuarnExpFileSmfNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfNoteArpg";

    CQuarnExpFileSmfNoteArpg(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                             const char* fileName = nullptr, DWORD time = 0)
        : CQuarnExpFileSmfNote(pOwner, evntNo, pSrc, fileName, time)
    {
    }
    CQuarnExpFileSmfNoteArpg& operator=(const CQuarnExpFileSmfNoteArpg& other) = default;
    const char* ClassName() const override { return kClassName; }

    int ConvToWrk() override;
    // The whole chord from its earliest note, in that note's block.
    int CreWrkSmfNoteArpg();
    int InsertNoteArpg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntList* pChord,
                       const CQuarnWrkEvntOwnList* pPtn, LONGLONG time);
};

class CQuarnExpFileSmfNoteGlis1 : public CQuarnExpFileSmfNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfNoteGlis1";

    CQuarnExpFileSmfNoteGlis1(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                              const char* fileName = nullptr, DWORD time = 0)
        : CQuarnExpFileSmfNote(pOwner, evntNo, pSrc, fileName, time)
    {
    }
    CQuarnExpFileSmfNoteGlis1& operator=(const CQuarnExpFileSmfNoteGlis1& other) = default;
    const char* ClassName() const override { return kClassName; }

    int ConvToWrk() override;
    // From each matched note to the next; the first of each pair is
    // replaced, the last note of the list stays.
    int CreWrkSmfNoteGlis1();
    int InsertNoteGlis1(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE startKey,
                        BYTE endKey, BYTE velo, LONGLONG time);
};

class CQuarnExpFileSmfNoteMord2 : public CQuarnExpFileSmfNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfNoteMord2";
    using CQuarnExpFileSmfNote::CQuarnExpFileSmfNote;
    CQuarnExpFileSmfNoteMord2& operator=(const CQuarnExpFileSmfNoteMord2& other) = default;
    const char* ClassName() const override { return kClassName; }

    int ConvToWrk() override;
    int CreWrkSmfNoteMord2();
    int InsertNoteMord2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvntOwnList* pPtn, BYTE key, BYTE velo,
                        LONGLONG time);
};

// --- Template definitions ---

template <class Fn>
int CQuarnExpFileSmfNote::EachNote(Fn fn)
{
    bool tried = false;
    int result = 0;
    for (CQuarnWrkEvnt* e : *GetWrkEvntList()) {
        CQuarnWrkBlk* blk = e && e->IsNoteOn() ? e->GetOwner() : nullptr;
        CQuarnWrk* wrk = blk ? blk->GetWrk() : nullptr;
        if (!wrk)
            continue;
        tried = true;
        if (const int r = MakeFigure(wrk, blk, [&] { return fn(e, blk, wrk); }))
            result = result ? result : r;
        else
            MarkReplaced(e);
    }
    return tried ? result : 1;
}

template <class Fn>
int CQuarnExpFileSmfNote::WithPattern(Fn fn)
{
    ClearReplaced();
    if (!GetOwner() || !HasEvnts())
        return 1;
    CQuarnFileIO io;
    const CQuarnWrkEvntOwnList* ptn = nullptr;
    if (LoadLibFile(&io, &ptn))
        return 1;
    return fn(ptn);
}
