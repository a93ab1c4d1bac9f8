#pragma once
// The condition lists of one work block: time-ordered copies of the block's
// time signatures ("Beat"), key signatures ("Meter"), tempos, pitch-bend
// ranges, expression controllers, notes and voices, at most one per time, so
// the engine can ask what is in effect at a time without walking the block.
// Owns its seven lists and every entry in them; the entries are copies that
// lie in no block's event list.

#include "engine/work/QuarnWrkEvnt.h"
#include "platform/WinTypes.h"

#include <array>

class CQuarnWrk;
class CQuarnWrkBlk;

class CQuarnWrkCond {
public:
    // The block is the one that holds this object; entries copied in from
    // another block's lists are given it as their owner.
    explicit CQuarnWrkCond(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk = nullptr);
    virtual ~CQuarnWrkCond();
    CQuarnWrkCond(const CQuarnWrkCond&) = delete;
    CQuarnWrkCond& operator=(const CQuarnWrkCond& other);
    // As the assignment, the other's own entries taken where copies were
    // made (this block their owner now): the other is left empty.
    void Take(CQuarnWrkCond& other);

    void Clear();
    CQuarnWrk* GetWrk() const { return m_pWrk; }

    // In effect at the time (the last entry at or before it): 0 found, 1 none.
    int GetEvntBeat(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetEvntMeter(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetEvntTempo(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetEvntPbRange(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetEvntExpr(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetEvntNote(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetEvntVoice(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    // The first entry strictly after the time.
    int GetNextEvntBeat(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetNextEvntMeter(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetNextEvntTempo(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetNextEvntPbRange(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetNextEvntExpr(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetNextEvntNote(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetNextEvntVoice(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    // The last entry strictly before the time.
    int GetPrevEvntBeat(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetPrevEvntMeter(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetPrevEvntTempo(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetPrevEvntPbRange(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetPrevEvntExpr(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetPrevEvntNote(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    int GetPrevEvntVoice(LONGLONG time, CQuarnWrkEvnt** ppEvnt) const;
    CQuarnWrkEvntOwnList* GetPbRangeList() { return &m_lstPbRange; }
    const CQuarnWrkEvntOwnList* GetPbRangeList() const { return &m_lstPbRange; }

    // Files a copy (an entry at the same time is overwritten): 0, or 1 for none.
    int SetEvntBeat(const CQuarnWrkEvnt* pEvnt);
    int SetEvntMeter(const CQuarnWrkEvnt* pEvnt);
    int SetEvntTempo(const CQuarnWrkEvnt* pEvnt);
    int SetEvntPbRange(const CQuarnWrkEvnt* pEvnt);
    int SetEvntExpr(const CQuarnWrkEvnt* pEvnt);
    int SetEvntNote(const CQuarnWrkEvnt* pEvnt);
    int SetEvntVoice(const CQuarnWrkEvnt* pEvnt);
    // Deletes the entries with from <= time <= to: 0.
    int DelEvntBeat(LONGLONG from, LONGLONG to);
    int DelEvntMeter(LONGLONG from, LONGLONG to);
    int DelEvntTempo(LONGLONG from, LONGLONG to);
    int DelEvntPbRange(LONGLONG from, LONGLONG to);
    int DelEvntExpr(LONGLONG from, LONGLONG to);
    int DelEvntNote(LONGLONG from, LONGLONG to);
    int DelEvntVoice(LONGLONG from, LONGLONG to);
    // Shifts the packed RPN 0/0 entries in the range.
    int ShiftEvntPbRange(LONGLONG from, LONGLONG to, short shift);

    // List-level operations, for any of the seven lists. pSeek, when given,
    // is a place in the list the walk starts from and that is left where it
    // ended, so calls at times near each other cost little on long lists;
    // a place no longer in the list is not used.
    static int GetEvnt(const CQuarnWrkEvntOwnList* pList, LONGLONG time, CQuarnWrkEvnt** ppEvnt,
                       POSITION* pSeek = nullptr);
    static int GetNextEvnt(const CQuarnWrkEvntOwnList* pList, LONGLONG time, CQuarnWrkEvnt** ppEvnt,
                           POSITION* pSeek = nullptr);
    static int GetPrevEvnt(const CQuarnWrkEvntOwnList* pList, LONGLONG time, CQuarnWrkEvnt** ppEvnt,
                           POSITION* pSeek = nullptr);
    static int AddEvnt(CQuarnWrkEvntOwnList* pList, const CQuarnWrkEvnt* pEvnt, POSITION* pSeek = nullptr);
    static int DelEvnt(CQuarnWrkEvntOwnList* pList, LONGLONG from, LONGLONG to, POSITION* pSeek = nullptr);
    static void ClearEvntList(CQuarnWrkEvntOwnList* pList);
    // Appends copies with the source entries' owner and number; pOwner, when
    // given, becomes the owner of every copy instead.
    static void CopyEvntList(const CQuarnWrkEvntOwnList* pSrc, CQuarnWrkEvntOwnList* pDst,
                             CQuarnWrkBlk* pOwner = nullptr);

private:
    // The seven lists in the order below.
    std::array<CQuarnWrkEvntOwnList*, 7> Lists()
    {
        return {&m_lstBeat, &m_lstMeter, &m_lstTempo, &m_lstPbRange, &m_lstExpr, &m_lstNote, &m_lstVoice};
    }
    std::array<const CQuarnWrkEvntOwnList*, 7> Lists() const
    {
        return {&m_lstBeat, &m_lstMeter, &m_lstTempo, &m_lstPbRange, &m_lstExpr, &m_lstNote, &m_lstVoice};
    }

    CQuarnWrk* m_pWrk;
    CQuarnWrkBlk* m_pBlk;
    CQuarnWrkEvntOwnList m_lstBeat;
    CQuarnWrkEvntOwnList m_lstMeter;
    CQuarnWrkEvntOwnList m_lstTempo;
    CQuarnWrkEvntOwnList m_lstPbRange;
    CQuarnWrkEvntOwnList m_lstExpr;
    CQuarnWrkEvntOwnList m_lstNote;
    CQuarnWrkEvntOwnList m_lstVoice;
    // Where the last walk of each list ended, in the order above.
    mutable POSITION m_posSeek[7] = {};
};
