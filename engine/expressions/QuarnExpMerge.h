#pragma once
// The merge machinery of the expressions that join a run of notes into
// one sounding note (legato by pitch bend, ties, guitar bends and slides):
// the three merge lists of the pair being merged, the note-group
// operations over them (on the work's event-position array, through
// CQuarnExpNoteGroup), the pair loops that walk the run and merge each
// neighbouring pair whose notes are not yet one group, and the second
// pass that deletes the absorbed notes. Each merging expression owns one
// and copies it with its other fields. The lists refer to the events; they
// only ever hold the current pair.
//
// CQuarnExpPbMerge adds the pitch-bend steps of a merge: the held note
// grows over the run and the pitch moves from key to key by pitch bends;
// the guitar forms replace the two bend steps with curves and staircases.

#include "engine/expressions/QuarnExpWrkEvntList.h"
#include "platform/WinTypes.h"

#include <functional>

class CQuarnExpEvnt;
class CQuarnExpBlkScan;
class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;

class CQuarnExpMerge {
public:
    CQuarnExpMerge() = default;
    virtual ~CQuarnExpMerge() = default;
    CQuarnExpMerge(const CQuarnExpMerge&) = delete;
    // Empties the three lists and refills them from the other's.
    CQuarnExpMerge& operator=(const CQuarnExpMerge& other);

    // --- The merge lists ---
    // EvntList2: the pair (earlier first); RefEvntList: their groups'
    // roots; PrsEvntList: the events of the pair that open a new group.
    const CQuarnExpWrkEvntList& GetEvntList2() const { return m_evntList2; }
    const CQuarnExpWrkEvntList& GetRefEvntList() const { return m_refEvntList; }
    const CQuarnExpWrkEvntList& GetPrsEvntList() const { return m_prsEvntList; }
    void ClearEvntList2() { m_evntList2.Clear(); }
    void ClearRefEvntList() { m_refEvntList.Clear(); }
    void ClearPrsEvntList() { m_prsEvntList.Clear(); }
    void CopyEvntList2(const CQuarnExpWrkEvntList* pSrc) { m_evntList2.Copy(pSrc); }
    void CopyRefEvntList(const CQuarnExpWrkEvntList* pSrc) { m_refEvntList.Copy(pSrc); }
    void CopyPrsEvntList(const CQuarnExpWrkEvntList* pSrc) { m_prsEvntList.Copy(pSrc); }

    // --- Note groups of the pair ---
    // The roots of the pair; the first failure ends it.
    int SetRefEvntList(const CQuarnWrk* pWrk);
    // The first event, then each whose root differs from the one before.
    int SetPrsEvntList(const CQuarnWrk* pWrk);
    // The pair joins the group of head's root (0) or of tail's root (1);
    // the group keeps head's root's head key and tail's root's tail key.
    int ResetRefEvntList0(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pHead, const CQuarnWrkEvnt* pTail);
    int ResetRefEvntList1(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pHead, const CQuarnWrkEvnt* pTail);
    // After SetRefEvntList: the first root lasts to the end of the second
    // (keep-first), or the second root starts where the first starts,
    // keeping its end, re-placed in its block (keep-last).
    void GrowFirstRoot();
    void GrowLastRoot();

    // --- The run ---
    // The block the expression works in: that of the first matched event
    // the own block's work registers; none with fewer than two events.
    static CQuarnWrkBlk* GetEvntWrkBlk(const CQuarnExpEvnt& exp, const CQuarnExpWrkEvntList* pEvnts);
    // 1 when there are two events or more and every one lies in one block,
    // judged from the first (bFromBack false) or from the last.
    static int IsSameWrkBlk(const CQuarnExpWrkEvntList* pEvnts, bool bFromBack);

    // Merges every neighbouring pair (A, B) of the run that is not one
    // group yet with merge(A, B), the pairs taken from the front (keep the
    // first note) or, with bKeepLast, from the back; then, with bVelo, the
    // kept root takes the velocity of the other end of the run. The first
    // failing merge is the result, else the velocity step's. 1 without
    // block or with fewer than two events.
    int MergeRun(CQuarnWrkBlk* pBlk, const CQuarnExpWrkEvntList* pEvnts, bool bKeepLast, bool bVelo,
                 const std::function<int(CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB)>& merge);

    // The second pass: deletes the absorbed notes (all but the first, or
    // with bKeepLast all but the last, from the back; without bKeepOne
    // all), those still registered in the block's work and lying in a
    // block of a work. 1 when none was deleted.
    static int DelWrkNote(const CQuarnWrkBlk* pBlk, const CQuarnExpWrkEvntList* pEvnts, bool bKeepLast,
                          bool bKeepOne = true);

private:
    int ResetRefEvntList(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pHead, const CQuarnWrkEvnt* pTail,
                         bool bKeepLast);
    int VeloStep(const CQuarnWrk* pWrk, CQuarnWrkEvnt* pKept, const CQuarnWrkEvnt* pFrom) const;

    CQuarnExpWrkEvntList m_evntList2;
    CQuarnExpWrkEvntList m_refEvntList;
    CQuarnExpWrkEvntList m_prsEvntList;
};

class CQuarnExpPbMerge : public CQuarnExpMerge {
public:
    CQuarnExpPbMerge() = default;
    CQuarnExpPbMerge& operator=(const CQuarnExpPbMerge& other)
    {
        CQuarnExpMerge::operator=(other);
        return *this;
    }

    // The pair merges: keep the first note of the pair's groups (0) or
    // the last (1).
    int CreWrkPitchType0Twin(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB);
    int CreWrkPitchType1Twin(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB);

    // One pitch step of n semitones at the range R: trunc(8192 / R + 0.5)
    // times n (0 for a range of 0), held to what a shift can add.
    static LONG Step(LONG range, int semitones);

protected:
    // The pitch move of a keep-first pair (A earlier, B later) and of a
    // keep-last pair; the legato's moves, replaced by the guitar forms.
    virtual int CreWrkPitchBend0(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB);
    virtual int CreWrkPitchBend1(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pB, CQuarnWrkEvnt* pA);
    // A check before anything of a pair changes; the guitar forms refuse
    // an empty bend window there.
    virtual int CheckPair(const CQuarnWrkEvnt* pB) const { return 0; }

    // The working values of the pair.
    LONG m_iRange = 2;                // bend range at the later note's start
    LONGLONG m_llEnd = 0;             // end of the bent span
    short m_sEndLevel = 0;            // bend found at that end
    LONGLONG m_llFirstStart = 0;      // keep-last: the earlier note's start ...
    short m_sFirstLevel = 0;          // ... and the bend found there
    LONG m_iShift = 0;                // keep-last: the shift of the pair before

    // The bend in force at t (the last pitch bend at or before t, else 0).
    static short Level(const CQuarnExpBlkScan& scan, LONGLONG t);
    // Writes the level in force at t again as the only bend there.
    static int Pin(CQuarnExpBlkScan& scan, LONGLONG t);
    // Deletes the bends at t and writes one with the level.
    static int SetAt(CQuarnExpBlkScan& scan, LONGLONG t, short level);
    // Adds to every bend from..to (held to -8192..8191).
    static void Raise(const CQuarnExpBlkScan& scan, LONGLONG from, LONGLONG to, LONG shift);
    // The head (or tail) key on the event's own group entry; 255 unread.
    static BYTE Key(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, bool bHead);

private:
    void GrowWrkNote0(CQuarnExpBlkScan& scan, CQuarnWrkEvnt* pB);
    int ShiftWrkPitch0(CQuarnWrk* pWrk, CQuarnExpBlkScan& scan, CQuarnWrkEvnt* pB);
    int CreWrkLastPitchBend0(CQuarnExpBlkScan& scan, CQuarnWrkEvnt* pB);
    int SetWrkPbAllNote(CQuarnExpBlkScan& scanA, CQuarnExpBlkScan& scanB, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB);
    int ShiftWrkPitch1(CQuarnWrk* pWrk, CQuarnExpBlkScan& scanA, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB);
    int CreWrkFirstPitchBend1(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk);
};
