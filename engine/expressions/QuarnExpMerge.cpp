/*
 * Merges a run of notes pair by pair into one note group and bends the pitch where the absorbed
 * notes stood. MergeRun puts the current pair into m_evntList2 and calls the merge function, and
 * SetRefEvntList then derives the roots that the Grow and pitch steps work on. A keep-first merge
 * stretches the first root forward, a keep-last merge pulls the last root back to the earlier
 * start. The group entries are rewritten at the end of a pair, because the pitch steps still read
 * the old head and tail keys from them. DelWrkNote removes the absorbed notes afterwards.
 */
#include "engine/expressions/QuarnExpMerge.h"

#include "engine/expressions/QuarnExpBlkScan.h"
#include "engine/expressions/QuarnExpEvnt.h"
#include "engine/expressions/QuarnExpNoteGroup.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnPos.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Group = CQuarnExpNoteGroup;

namespace {

// Copies the entries with nulls included, so the count and the neighbours stay those of the list.
std::vector<CQuarnWrkEvnt*> Entries(const CQuarnExpWrkEvntList* pList)
{
    std::vector<CQuarnWrkEvnt*> out;
    if (pList)
        for (CQuarnWrkEvnt* e : *pList)
            out.push_back(e);
    return out;
}

} // namespace

CQuarnExpMerge& CQuarnExpMerge::operator=(const CQuarnExpMerge& other)
{
    // Without this test a self-assignment would empty the lists before copying from them.
    if (this != &other) {
        m_evntList2.Clear();
        m_refEvntList.Clear();
        m_prsEvntList.Clear();
        m_evntList2.Copy(&other.m_evntList2);
        m_refEvntList.Copy(&other.m_refEvntList);
        m_prsEvntList.Copy(&other.m_prsEvntList);
    }
    return *this;
}

// --- Note groups of the pair ---

int CQuarnExpMerge::SetRefEvntList(const CQuarnWrk* pWrk)
{
    m_refEvntList.Clear();
    for (const CQuarnWrkEvnt* e : m_evntList2) {
        CQuarnWrkEvnt* root = nullptr;
        if (const int r = Group::GetRefWrkEvnt(pWrk, e, &root))
            return r;
        m_refEvntList.AddTail(root);
    }
    return 0;
}

// Compares each root only with the one just before it: a pair with two different roots enters both
// events, a pair already sharing a root enters only the first.
int CQuarnExpMerge::SetPrsEvntList(const CQuarnWrk* pWrk)
{
    m_prsEvntList.Clear();
    const CQuarnWrkEvnt* before = nullptr;
    for (CQuarnWrkEvnt* e : m_evntList2) {
        CQuarnWrkEvnt* root = nullptr;
        if (const int r = Group::GetRefWrkEvnt(pWrk, e, &root))
            return r;
        if (!before || root != before)
            m_prsEvntList.AddTail(e);
        before = root;
    }
    return 0;
}

// Roots and outer keys are read before the loop, since the loop overwrites the group entries they
// come from. Joining a group with keys 60 to 62 to one with keys 64 to 67 gives both events head
// key 60 and tail key 67, whichever root is kept.
int CQuarnExpMerge::ResetRefEvntList(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pHead, const CQuarnWrkEvnt* pTail,
                                     bool bKeepLast)
{
    CQuarnWrkEvnt* headRoot = nullptr;
    CQuarnWrkEvnt* tailRoot = nullptr;
    if (const int r = Group::GetRefWrkEvnt(pWrk, pHead, &headRoot))
        return r;
    if (const int r = Group::GetRefWrkEvnt(pWrk, pTail, &tailRoot))
        return r;
    BYTE headKey = CQuarnPos::kNoKey, tailKey = CQuarnPos::kNoKey;
    Group::GetKeyHead(pWrk, headRoot, &headKey);
    Group::GetKeyTail(pWrk, tailRoot, &tailKey);
    std::vector<CQuarnWrkEvnt*> pair = Entries(&m_evntList2);
    if (bKeepLast)
        std::reverse(pair.begin(), pair.end());
    for (CQuarnWrkEvnt* e : pair) {
        // Keep-last points the event at the group first, so the keys are
        // written along its new chain.
        int r = bKeepLast ? Group::SetRefWrkEvnt(pWrk, e, tailRoot) : 0;
        r = r ? r : Group::SetKeyHead(pWrk, e, headKey);
        r = r ? r : Group::SetKeyTail(pWrk, e, tailKey);
        // Keep-first re-points the event only after its keys are written, so they still go along
        // its old chain. The condition reads as (r || bKeepLast), so keep-last, which has already
        // re-pointed, just passes r on.
        r = r || bKeepLast ? r : Group::SetRefWrkEvnt(pWrk, e, headRoot);
        if (r)
            return r;
    }
    return 0;
}

int CQuarnExpMerge::ResetRefEvntList0(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pHead, const CQuarnWrkEvnt* pTail)
{
    return ResetRefEvntList(pWrk, pHead, pTail, false);
}

int CQuarnExpMerge::ResetRefEvntList1(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pHead, const CQuarnWrkEvnt* pTail)
{
    return ResetRefEvntList(pWrk, pHead, pTail, true);
}

// Needs both roots from SetRefEvntList, as neither is tested for null. With the first root at 0
// and the second at 480 lasting 240, the first gets a gate time of 720; a negative length is held
// to 0.
void CQuarnExpMerge::GrowFirstRoot()
{
    CQuarnWrkEvnt* rootA = m_refEvntList.GetHead();
    const CQuarnWrkEvnt* rootB = m_refEvntList.GetTail();
    rootA->SetGateTime(std::max<LONGLONG>(rootB->GetTime() + rootB->GetGateTime() - rootA->GetTime(), 0));
}

// The gate time must be set before the start, because it is worked out from the old start. A root
// at 480 lasting 240, pulled back to 0, gets 720 and so still ends at 720. The block then has to
// re-place it, as its time has changed.
void CQuarnExpMerge::GrowLastRoot()
{
    const CQuarnWrkEvnt* rootA = m_refEvntList.GetHead();
    CQuarnWrkEvnt* rootB = m_refEvntList.GetTail();
    rootB->SetGateTime(rootB->GetTime() + rootB->GetGateTime() - rootA->GetTime());
    rootB->SetTime(rootA->GetTime(), 1);
    if (CQuarnWrkBlk* blk = rootB->GetOwner())
        blk->Move(rootB);
}

// --- The run ---

CQuarnWrkBlk* CQuarnExpMerge::GetEvntWrkBlk(const CQuarnExpEvnt& exp, const CQuarnExpWrkEvntList* pEvnts)
{
    if (!pEvnts || pEvnts->GetCount() < 2)
        return nullptr;
    const CQuarnWrkBlk* own = exp.GetMidWrkBlk(0);
    const CQuarnWrk* wrk = own ? own->GetWrk() : nullptr;
    if (!wrk)
        return nullptr;
    // Null and unregistered entries are passed over, so the block returned may differ from the
    // expression's own.
    for (const CQuarnWrkEvnt* e : *pEvnts)
        if (e && wrk->IsEvntPos(e))
            return e->GetOwner();
    return nullptr;
}

int CQuarnExpMerge::IsSameWrkBlk(const CQuarnExpWrkEvntList* pEvnts, bool bFromBack)
{
    std::vector<CQuarnWrkEvnt*> evnts = Entries(pEvnts);
    if (evnts.size() < 2)
        return 0;
    if (bFromBack)
        std::reverse(evnts.begin(), evnts.end());
    // This event is the measure for the others; if it is null or has no owner the answer is 0, as
    // it is for a null entry further on.
    const CQuarnWrkBlk* blk = evnts.front() ? evnts.front()->GetOwner() : nullptr;
    for (const CQuarnWrkEvnt* e : evnts)
        if (!blk || !e || e->GetOwner() != blk)
            return 0;
    return 1;
}

int CQuarnExpMerge::VeloStep(const CQuarnWrk* pWrk, CQuarnWrkEvnt* pKept, const CQuarnWrkEvnt* pFrom) const
{
    CQuarnWrkEvnt* root = nullptr;
    if (!pFrom)
        return 1;
    if (const int r = Group::GetRefWrkEvnt(pWrk, pKept, &root))
        return r;
    // The value goes to the root, not to pKept itself, because the root is the note that stands
    // for the whole group.
    root->SetPost2(pFrom->GetPost2());
    return 0;
}

int CQuarnExpMerge::MergeRun(CQuarnWrkBlk* pBlk, const CQuarnExpWrkEvntList* pEvnts, bool bKeepLast, bool bVelo,
                             const std::function<int(CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB)>& merge)
{
    const CQuarnWrk* wrk = pBlk ? pBlk->GetWrk() : nullptr;
    const std::vector<CQuarnWrkEvnt*> evnts = Entries(pEvnts);
    if (!wrk || evnts.size() < 2)
        return 1;
    const size_t pairs = evnts.size() - 1;
    int failure = 0;
    for (size_t k = 0; k < pairs && !failure; ++k) {
        // Four notes make three pairs: i runs 0, 1, 2 when the first note is kept and 2, 1, 0 when
        // the last is, so the group grows outward from the kept note.
        const size_t i = bKeepLast ? pairs - 1 - k : k;
        CQuarnWrkEvnt* a = evnts[i];
        CQuarnWrkEvnt* b = evnts[i + 1];
        CQuarnWrkEvnt* rootA = nullptr;
        CQuarnWrkEvnt* rootB = nullptr;
        // Roots are looked up afresh for each pair, because the merge before may have changed the
        // group of the shared note.
        if ((failure = Group::GetRefWrkEvnt(wrk, a, &rootA)) || (failure = Group::GetRefWrkEvnt(wrk, b, &rootB)))
            break;
        if (rootA == rootB)
            continue;
        m_evntList2.Clear();
        m_evntList2.AddTail(a);
        m_evntList2.AddTail(b);
        failure = merge(a, b);
    }
    // This step runs even when a merge has failed, but its code counts only if none did.
    const int velo = bVelo ? (bKeepLast ? VeloStep(wrk, evnts.back(), evnts.front())
                                        : VeloStep(wrk, evnts.front(), evnts.back()))
                           : 0;
    return failure ? failure : velo;
}

int CQuarnExpMerge::DelWrkNote(const CQuarnWrkBlk* pBlk, const CQuarnExpWrkEvntList* pEvnts, bool bKeepLast,
                               bool bKeepOne)
{
    const CQuarnWrk* wrk = pBlk ? pBlk->GetWrk() : nullptr;
    if (!wrk || !pEvnts)
        return 1;
    // Positions, so an entry emptied by an earlier deletion reads as none.
    std::vector<POSITION> at;
    for (auto it = pEvnts->begin(); it != pEvnts->end(); ++it)
        at.push_back(it.position());
    if (bKeepLast)
        std::reverse(at.begin(), at.end());
    int deleted = 0;
    // Index 0 is the note to keep: the first one, or after the reversal the last one. With
    // bKeepOne false the loop starts there and deletes it too.
    for (size_t i = bKeepOne ? 1 : 0; i < at.size(); ++i) {
        CQuarnWrkEvnt* e = pEvnts->Get().GetAt(at[i]);
        CQuarnWrkBlk* owner = e ? e->GetOwner() : nullptr;
        if (!owner || !owner->GetWrk() || !wrk->IsEvntPos(e))
            continue;
        owner->Remove(e->GetPosEvnt());
        ++deleted;
    }
    return deleted ? 0 : 1;
}

// --- Pitch-bend merges ---

namespace {

// 0xE0 is the MIDI pitch-bend status. As the filter of the scans it keeps notes and other events
// at the same times out of the bend edits.
bool IsPb(const CQuarnWrkEvnt* e)
{
    return e->GetStatus() == 0xE0;
}

} // namespace

BYTE CQuarnExpPbMerge::Key(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* pEvnt, bool bHead)
{
    BYTE key = CQuarnPos::kNoKey;
    if (bHead)
        Group::GetKeyHead(pWrk, pEvnt, &key);
    else
        Group::GetKeyTail(pWrk, pEvnt, &key);
    return key;
}

LONG CQuarnExpPbMerge::Step(LONG range, int semitones)
{
    if (range <= 0)
        return 0;
    // Rounded for one semitone and then multiplied: range 2 gives 4096 and range 12 gives 683, so
    // 12 semitones at range 12 come to 8196, just above the limit tested next.
    const LONG step = static_cast<LONG>(8192.0 / range + 0.5) * semitones;
    if (step > 8191 || step < -8192)
        // A move beyond the range cannot sound: it is held to the range
        // and said, since rule texts set a range that fits first.
        CQuarnErr::Set(CQuarnErrMsg::kStatus, "ﾋﾟｯﾁﾍﾞﾝﾄﾞ･ﾚﾝｼﾞを超える音程を最大値に制限しました。", "CQuarnExpPbMerge",
                       "Step", "ﾚﾝｼﾞ = " + std::to_string(range) + ", 半音 = " + std::to_string(semitones));
    // The result may still exceed the bend range, such as 12288 for 3 semitones at range 2. Raise
    // holds the sum instead, so a bend that starts at -8192 can still use the whole shift and
    // reach 4096.
    return std::clamp<LONG>(step, -32768, 32767);
}

short CQuarnExpPbMerge::Level(const CQuarnExpBlkScan& scan, LONGLONG t)
{
    const CQuarnWrkEvnt* e = scan.LastAtOrBefore(t, IsPb);
    return e ? CQuarnWrkUtil::GetPitchBend(e->Get()) : short{0};
}

int CQuarnExpPbMerge::SetAt(CQuarnExpBlkScan& scan, LONGLONG t, short level)
{
    if (t == CQuarnExpBlkScan::kNoTime)
        return 0;
    // Old bends at t go first, so that the new one is the only bend there.
    scan.Erase(t, t, IsPb);
    _WRK_EVNT rec;
    CQuarnWrkUtil::SetPitchBend(rec, level);
    int r = 0;
    return scan.Insert(t, 0xE0, rec.Post1, rec.Post2, 0, false, &r) ? 0 : r;
}

// Gives Raise an event to work on at the start of a span. The level is read before SetAt erases
// the bends at t, so the sound does not change; with no earlier bend a 0 is written.
int CQuarnExpPbMerge::Pin(CQuarnExpBlkScan& scan, LONGLONG t)
{
    return SetAt(scan, t, Level(scan, t));
}

// Changes existing bends only and inserts none, so a span whose start holds no bend must be pinned
// first. A bend of 6000 raised by 4096 stops at 8191.
void CQuarnExpPbMerge::Raise(const CQuarnExpBlkScan& scan, LONGLONG from, LONGLONG to, LONG shift)
{
    if (shift == 0)
        return;
    scan.Each(from, to, IsPb, [shift](CQuarnWrkEvnt* e) {
        _WRK_EVNT rec = e->Get();
        CQuarnWrkUtil::SetPitchBend(
            rec, static_cast<short>(std::clamp<LONG>(CQuarnWrkUtil::GetPitchBend(rec) + shift, -8192, 8191)));
        e->Set(rec);
    });
}

void CQuarnExpPbMerge::GrowWrkNote0(CQuarnExpBlkScan& scan, CQuarnWrkEvnt* pB)
{
    int found = 0;
    m_iRange = 2;
    m_sEndLevel = 0;
    m_llEnd = std::max<LONGLONG>(scan.NextNoteOn(pB->GetTime() + pB->GetGateTime(), true, &found), 0);
    m_iRange = CQuarnWrkUtil::GetPbRange(scan.Blk(), pB->GetTime());
    // Must be read before the span is raised, because CreWrkLastPitchBend0 later puts this level
    // back.
    m_sEndLevel = Level(scan, m_llEnd);
    GrowFirstRoot();
}

int CQuarnExpPbMerge::ShiftWrkPitch0(CQuarnWrk* pWrk, CQuarnExpBlkScan& scan, CQuarnWrkEvnt* pB)
{
    // For keys 60, 62, 64 at range 12, the second pair finds a group from 60 to 62: a span of 2
    // raises B's bends by 1366, and CreWrkPitchBend0 adds another 1366 for 62 to 64.
    const CQuarnWrkEvnt* rootA = GetRefEvntList().GetHead();
    // The bend the group had reached carries on into B's span.
    const int span = Key(pWrk, rootA, false) - Key(pWrk, rootA, true);
    Raise(scan, std::max<LONGLONG>(pB->GetTime(), 0), m_llEnd, Step(m_iRange, span));
    return 0;
}

int CQuarnExpPbMerge::CreWrkPitchBend0(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB)
{
    CQuarnExpBlkScan scan(pWrk, pBlk, pB);
    const int semitones = Key(pWrk, pB, true) - Key(pWrk, pA, false);
    // The pin separates B from A's bends, so the raise starts exactly at B.
    if (const int r = Pin(scan, pB->GetTime()))
        return r;
    Raise(scan, pB->GetTime(), m_llEnd, Step(m_iRange, semitones));
    return 0;
}

int CQuarnExpPbMerge::CreWrkLastPitchBend0(CQuarnExpBlkScan& scan, CQuarnWrkEvnt* pB)
{
    int found = 0;
    const LONGLONG next = scan.NextNoteOn(pB->GetTime() + pB->GetGateTime(), true, &found);
    // The note after the run sounds at the bend it had before the merge.
    return found ? SetAt(scan, next, m_sEndLevel) : 0;
}

int CQuarnExpPbMerge::CreWrkPitchType0Twin(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB)
{
    CQuarnExpBlkScan scan(pWrk, pBlk, pB);
    int r = CheckPair(pB);
    r = r ? r : SetRefEvntList(pWrk);
    if (r)
        return r;
    // Comes before the pitch steps, which use the range and span end it stores.
    GrowWrkNote0(scan, pB);
    r = ShiftWrkPitch0(pWrk, scan, pB);
    r = r ? r : SetPrsEvntList(pWrk);
    r = r ? r : CreWrkPitchBend0(pWrk, pBlk, pA, pB);
    r = r ? r : CreWrkLastPitchBend0(scan, pB);
    return r ? r : ResetRefEvntList0(pWrk, pA, pB);
}

// With a bend of its own at B's start, a later shift of A's span cannot carry on into B.
int CQuarnExpPbMerge::SetWrkPbAllNote(CQuarnExpBlkScan& scanA, CQuarnExpBlkScan& scanB, CQuarnWrkEvnt* pA,
                                      CQuarnWrkEvnt* pB)
{
    const int r = Pin(scanA, pA->GetTime());
    return r ? r : Pin(scanB, pB->GetTime());
}

int CQuarnExpPbMerge::ShiftWrkPitch1(CQuarnWrk* pWrk, CQuarnExpBlkScan& scanA, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB)
{
    const CQuarnWrkEvnt* rootB = GetRefEvntList().GetTail();
    const LONGLONG a = std::max<LONGLONG>(pA->GetTime(), 0);
    const LONGLONG b = std::max<LONGLONG>(pB->GetTime(), 0);
    if (const int r = Pin(scanA, a))
        return r;
    // A's span expressed relative to the key of the note that is kept.
    const int span = Key(pWrk, rootB, true) - Key(pWrk, rootB, false);
    Raise(scanA, a, b - 1, Step(CQuarnWrkUtil::GetPbRange(scanA.Blk(), a), span));
    return 0;
}

int CQuarnExpPbMerge::CreWrkPitchBend1(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pB, CQuarnWrkEvnt* pA)
{
    CQuarnExpBlkScan scanA(pWrk, pBlk, pA);
    CQuarnExpBlkScan scanB(pWrk, pBlk, pB);
    const auto d = static_cast<signed char>(Key(pWrk, pA, false) - Key(pWrk, pB, true));
    const LONG shift = CQuarnWrkUtil::GetPitchSft(pBlk, pA->GetTime(), d);
    if (const int r = Pin(scanB, pB->GetTime()))
        return r;
    const LONGLONG a = std::max<LONGLONG>(pA->GetTime(), 0);
    const LONGLONG m = std::max<LONGLONG>(pB->GetTime() - 1, 0);
    // When both notes start at the same time the span before B is empty and nothing is shifted.
    if (a <= m)
        Raise(scanA, a, m, shift);
    m_llFirstStart = pA->GetTime();
    // Read after the shift, so it is the bend the merged note has to start with.
    m_sFirstLevel = Level(scanA, pA->GetTime());
    return 0;
}

int CQuarnExpPbMerge::CreWrkFirstPitchBend1(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk)
{
    CQuarnWrkEvnt* rootB = GetRefEvntList().GetTail();
    if (!rootB || rootB->GetOwner() != pBlk)
        return 1;
    // GrowLastRoot has already moved the root to the earlier start, so this scan is built from its
    // new place.
    CQuarnExpBlkScan scan(pWrk, pBlk, rootB);
    return SetAt(scan, std::max<LONGLONG>(m_llFirstStart, 0), m_sFirstLevel);
}

int CQuarnExpPbMerge::CreWrkPitchType1Twin(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pA, CQuarnWrkEvnt* pB)
{
    CQuarnExpBlkScan scanA(pWrk, pBlk, pA);
    CQuarnExpBlkScan scanB(pWrk, pBlk, pB);
    int r = CheckPair(pB);
    r = r ? r : SetRefEvntList(pWrk);
    r = r ? r : SetWrkPbAllNote(scanA, scanB, pA, pB);
    r = r ? r : ShiftWrkPitch1(pWrk, scanA, pA, pB);
    r = r ? r : SetPrsEvntList(pWrk);
    r = r ? r : CreWrkPitchBend1(pWrk, pBlk, pB, pA);
    if (r)
        return r;
    // Must follow the bend steps: pB may itself be the root, and moving it would lose the start
    // time that divides A's span from B's.
    GrowLastRoot();
    if ((r = CreWrkFirstPitchBend1(pWrk, pBlk)))
        return r;
    ResetRefEvntList1(pWrk, pA, pB);
    return 0;
}
