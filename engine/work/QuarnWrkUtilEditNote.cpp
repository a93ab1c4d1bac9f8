// Notes made or changed by expressions: creating and re-placing a note,
// the alternating notes of a trill, the diatonic step under the key in
// effect, the earliest time of a list and a minimum length; and the
// whole-block helpers: velocity from a time on, renumbering by the sequence
// link, event equality, merging the selected tracks and chord collection.

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkCond.h"
#include "engine/work/QuarnWrkTrk.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

using Util = CQuarnWrkUtil;

// Callers write `return Fail(...)`, so showing the message and ending with code 1 is a single
// step.
int Fail(const char* msg, const char* func, const CExString& detail = "")
{
    Util::DispErrMsg(Util::kEditErrTitle1, msg, func, detail);
    return 1;
}

LONGLONG NoteEnd(const CQuarnWrkEvnt* e)
{
    return e->GetTime() + e->GetGateTime();
}

// Takes a LONG so that sums are made before narrowing: 120 + 12 arrives as 132 and becomes 127, 3
// - 5 arrives as -2 and becomes 0. A BYTE argument would already have wrapped.
BYTE ClampNoteByte(LONG v)
{
    return static_cast<BYTE>(std::clamp<LONG>(v, 0, 127));
}

void SetNote(CQuarnWrkEvnt* e, LONGLONG time, BYTE noteNo, BYTE velocity, LONGLONG gate)
{
    e->SetStatus(0x90);
    e->SetTime(time, 1);
    e->SetGateTime(gate);
    e->SetPost1(noteNo);
    e->SetPost2(velocity);
}

// A created note, registered; the creation's code when it fails.
int NewNote(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE noteNo, BYTE velocity, LONGLONG gate)
{
    std::unique_ptr<CQuarnWrkEvnt> pNew;
    // A creation that answers 0 but delivers no event still counts as a failure, with code 1.
    if (int r = Util::CreateWrkEvnt(pWrk, pBlk, &pNew); r || !pNew)
        return r ? r : 1;
    // All fields are written before Sort, because the block takes over the ownership there and
    // pNew can no longer be used.
    SetNote(pNew.get(), time, noteNo, velocity, gate);
    pNew->SetCreate(1);
    pBlk->Sort(std::move(pNew), 1);
    return 0;
}

// Where the block's note condition list sets the next velocity after t.
LONGLONG NextNoteCondTime(const CQuarnWrkBlk* pBlk, LONGLONG time)
{
    const CQuarnWrkCond* pCond = pBlk->GetCond();
    CQuarnWrkEvnt* next = nullptr;
    if (pCond && pCond->GetNextEvntNote(time, &next) == 0 && next)
        return next->GetTime();
    return Util::kNoTime;
}

// Covers the half-open span from time up to the next velocity setting. With time 960 and a setting
// at 1920, notes at 960 and 1919 are passed to fn and one at 1920 is not. The whole list is walked
// without an early end, so the order of the block does not matter.
template <class Fn>
void ForNotesFrom(CQuarnWrkBlk* pBlk, LONGLONG time, Fn fn)
{
    const LONGLONG limit = NextNoteCondTime(pBlk, time);
    for (CQuarnWrkEvnt* e : *pBlk->GetEvntList())
        if (e->GetStatus() == 0x90 && e->GetTime() >= time && e->GetTime() < limit)
            fn(e);
}

// The link runs event, block, track, work; a null anywhere along it answers false.
bool InWork(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* e)
{
    const CQuarnWrkBlk* pBlk = e ? e->GetOwner() : nullptr;
    const CQuarnWrkTrk* pTrk = pBlk ? pBlk->GetOwner() : nullptr;
    return pWrk && pTrk && pTrk->GetOwner() == pWrk;
}

// Cuts toward zero. The clamp comes before the cast because converting a double outside the
// LONGLONG range is undefined; 9.2e18 lies just below the limit of about 9.22e18.
LONGLONG TruncTime(double v)
{
    return static_cast<LONGLONG>(std::clamp(std::trunc(v), -9.2e18, 9.2e18));
}

// Puts the note at the head of the list when it belongs to the work.
bool StartChord(const CQuarnWrk* pWrk, CQuarnWrkEvntList* pList, CQuarnWrkEvnt* pEvnt)
{
    // The list is not emptied first: what the caller left in it stays behind the new head.
    if (!pList || !InWork(pWrk, pEvnt))
        return false;
    pList->AddHead(pEvnt);
    return true;
}

// Calls fn for the notes numbered after e until fn answers false or a
// number has no event.
template <class Fn>
void ForFollowingNotes(const CQuarnWrk* pWrk, const CQuarnWrkEvnt* e, Fn fn)
{
    for (LONG no = static_cast<LONG>(e->GetEvntNo()) + 1;; ++no) {
        CQuarnWrkEvnt* n = pWrk->GetEvntByEvntNo(no);
        if (!n)
            return;
        // Events other than notes are stepped over without ending the walk; only a missing number
        // or fn ends it.
        if (n->IsNoteOn() && !fn(n))
            return;
    }
}

} // namespace

// --- Note creation and editing ---

int CQuarnWrkUtilEdit::CreNoteTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE noteNo, BYTE velocity,
                                   LONGLONG gate)
{
    static constexpr const char* kMsg = "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ（Note）を作成するための情報に誤りがある。";
    // The order of the tests decides the answer: without a time nothing is done and nothing
    // reported, even when the work or block is null. A length of 0 or less is also a silent
    // success, but only after the pointers have been checked.
    if (time == Util::kNoTime)
        return 0;
    if (!pWrk || !pBlk)
        return Fail(kMsg, "CQuarnWrkUtil::CreNoteTime");
    if (gate <= 0)
        return 0;
    if (NewNote(pWrk, pBlk, time, noteNo, velocity, gate))
        return Fail(kMsg, "CQuarnWrkUtil::CreNoteTime");
    return 0;
}

// Moves the existing event object instead of making a new one, so pointers to it stay good. It is
// taken out of its old block, rewritten, sorted into pBlk, which may be another block, and its
// position is then renewed in the work.
int CQuarnWrkUtilEdit::EditNoteTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvnt* pEvnt, LONGLONG time,
                                    BYTE noteNo, BYTE velocity, LONGLONG gate)
{
    static constexpr const char* kMsg = "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ（Note）を編集するための情報に誤りがある。";
    // Only a note that lies in a block can be taken over: anything else is
    // owned by a list or entry this operation does not know.
    CQuarnWrkBlk* pOld = pEvnt ? pEvnt->GetOwner() : nullptr;
    // The position must be known to be live before Get may use it, and it must lead back to this
    // very event.
    if (!pWrk || !pBlk || !pOld || !pOld->GetEvntList()->IsLivePosition(pEvnt->GetPosEvnt()) ||
        pOld->Get(pEvnt->GetPosEvnt()) != pEvnt)
        return Fail(kMsg, "CQuarnWrkUtil::EditNoteTime");
    // Tested after the note itself, so an invalid note is reported even when there is no time to
    // move it to.
    if (time == Util::kNoTime || gate <= 0)
        return 0;
    // From here until Sort the holder alone owns the event; an early return in between would
    // destroy it.
    std::unique_ptr<CQuarnWrkEvnt> holder = pOld->Remove(pEvnt->GetPosEvnt());
    holder->SetOwner(pBlk);
    SetNote(pEvnt, time, noteNo, velocity, gate);
    pBlk->Sort(std::move(holder), 0);
    // Comes last, when the event has its final block and place.
    pWrk->ResetEvntPos(pEvnt);
    return 0;
}

// Fills the span from start to end with notes of length step. From 0 to 1000 with step 240 there
// are 4 notes, at 0, 240, 480 and 720, and the last takes the remaining 40 and lasts 280. A span
// shorter than one step creates nothing and still returns 0.
int CQuarnWrkUtilEdit::CreTrillNote(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, BYTE noteNo,
                                    BYTE velocity, LONGLONG step, signed char interval)
{
    if (end <= start || step <= 0)
        return 1;
    const LONGLONG n = (end - start) / step;
    const LONGLONG rest = (end - start) % step;
    for (LONGLONG i = 0; i < n; ++i) {
        const bool even = i % 2 == 0;
        // With note 60, an interval of 2 gives 60, 62, 60, 62. An interval of -2 gives 62, 60, 62,
        // 60: the same two keys, begun on the upper one. An interval of 0 repeats 60.
        const LONG key = interval >= 1 ? (even ? noteNo : noteNo + interval) : (even ? noteNo - interval : noteNo);
        const LONGLONG gate = i == n - 1 ? step + rest : step;
        // A failure stops the trill, and the notes already created stay in the block.
        if (int r = NewNote(pWrk, pBlk, start + i * step, ClampNoteByte(key), velocity, gate))
            return r;
    }
    return 0;
}

// Looks up the key signature in effect at time in the measure block, then asks CQuarnUtil for the
// neighbouring scale notes. When these are not found the note number itself is handed back with
// code 0, so the return code alone does not tell whether a step was made.
int CQuarnWrkUtilEdit::GetDia1Note(const CQuarnWrk* pWrk, const CQuarnWrkBlk* pBlk, BYTE direction, LONGLONG time,
                                   BYTE noteNo, signed char accidental, signed char addUp, signed char addDown,
                                   LONG* pOut)
{
    if (pOut)
        *pOut = 0;
    const CQuarnWrkBlk* pMeasBlk = pWrk ? pWrk->GetMeasBlk() : nullptr;
    if (!pBlk || !pMeasBlk)
        return 1;
    // Serves as a search key only: a meta event 0x59, in MIDI the key signature, whose two values
    // are returned as sf and minor.
    _WRK_EVNT rec;
    rec.Status = 0xFF;
    rec.MetaType = 0x59;
    LONG sf = 0, minor = 0;
    if (int r = pMeasBlk->GetCondPos(rec, time, &sf, &minor))
        return r;
    int up = 127, down = 0;
    // Only major keys are looked up. A minor key goes straight to the message below, as a failed
    // lookup does.
    if (minor == 0 && CQuarnUtil::GetDia1Note(noteNo, sf, accidental, addUp, addDown, &up, &down)) {
        // Direction 1 picks the upper note and 0 the lower one; another value leaves 0.
        if (pOut)
            *pOut = direction == 1 ? up : direction == 0 ? down : 0;
        return 0;
    }
    const char* msg = direction == 0   ? "指定したNote番号より1音下のNote番号をGETできませんでした。"
                      : direction == 1 ? "指定したNote番号より1音上のNote番号をGETできませんでした。"
                                       : "";
    Fail(msg, "CQuarnWrkUtil::GetDia1Note", "Note番号 = " + CQuarnUtil::ConvValueToNote(noteNo, 1));
    if (pOut)
        *pOut = noteNo;
    return 0;
}

// The time is handed out even when the call fails. For times 480, 240, null, 120 the walk stops at
// the null, *pTime becomes 240 and the error is reported. An empty list gives kNoTime and the
// error.
template <class L>
int CQuarnWrkUtilEdit::GetFirstTime(const L* pList, LONGLONG* pTime)
{
    LONGLONG first = Util::kNoTime;
    bool bad = !pList || pList->IsEmpty();
    if (pList)
        for (const CQuarnWrkEvnt* e : *pList) {
            if (!e) {
                bad = true;
                break;
            }
            first = std::min(first, e->GetTime());
        }
    if (pTime)
        *pTime = first;
    if (bad)
        return Fail("最も早いｲﾍﾞﾝﾄの開始時刻をGETできません。", "CQuarnWrkUtil::GetFirstTime");
    return 0;
}

// Only lengthens: with a minimum of 120 a length of 60 becomes 120 and one of 480 stays.
int CQuarnWrkUtilEdit::LimitDuration(CQuarnWrkEvnt* pEvnt, LONGLONG minGate)
{
    if (!pEvnt)
        return Fail("Durationをﾘﾐｯﾄする際にｴﾗｰが発生しました。", "CQuarnWrkUtil::LimitDuration");
    if (pEvnt->GetGateTime() < minGate)
        pEvnt->SetGateTime(minGate);
    return 0;
}

// --- Velocity from a time on ---

int CQuarnWrkUtilEdit::NoteVeloTimeAbs(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE velocity)
{
    if (!pWrk || !pBlk)
        return 1;
    // Stops at the next velocity setting, so notes governed by a later one keep their values.
    ForNotesFrom(pBlk, time, [velocity](CQuarnWrkEvnt* e) { e->SetPost2(velocity); });
    // The condition list keeps a copy; the record itself is not kept. Its
    // number stands for no registered event.
    CQuarnWrkEvnt mark(pBlk, CQuarnWrkEvnt::kNoSeqEvntNo);
    mark.SetStatus(0x90);
    mark.SetPost2(velocity);
    mark.SetTime(time, 1);
    // The notes have already been changed when this code is returned, whatever it says.
    return pBlk->SetCondPos(&mark);
}

// Shifts each note from its own velocity and leaves the condition list alone, unlike
// NoteVeloTimeAbs. The clamp loses information: 120 raised by 20 stops at 127, and lowering it by
// 20 again gives 107.
int CQuarnWrkUtilEdit::NoteVeloTimeRel(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, signed char amount)
{
    if (!pWrk || !pBlk)
        return 1;
    ForNotesFrom(pBlk, time, [amount](CQuarnWrkEvnt* e) { e->SetPost2(ClampNoteByte(LONG(e->GetPost2()) + amount)); });
    return 0;
}

// --- Renumbering, equality, merging ---

template <class L>
int CQuarnWrkUtilEdit::UpdateEvntNoByQuarnSuite(const CQuarnWrk* pWrk, const CQuarnWrk* pWrk2, L* pList)
{
    if (!pWrk || !pWrk2 || !pList)
        return 1;
    for (CQuarnWrkEvnt* e : *pList) {
        const CQuarnWrkEvnt* seq = e ? e->GetSeqWrkEvnt() : nullptr;
        // A number is taken over only from a partner that lies in pWrk; events without such a
        // partner keep theirs. MergeTrkEvnt sets links of this kind from source to copy.
        if (seq && InWork(pWrk, seq))
            e->SetEvntNo(seq->GetEvntNo());
    }
    return 0;
}

// Answers 0 for equal and 1 for different, so the result must not be read as a truth value. The
// start time must match first; which further fields count depends on the status of pA.
int CQuarnWrkUtilEdit::CompareEvnt(const CQuarnWrkEvnt* pA, const CQuarnWrkEvnt* pB)
{
    if (!pA || !pB || pA->GetTime() != pB->GetTime())
        return 1;
    const bool p1 = pA->GetPost1() == pB->GetPost1();
    const bool p2 = pA->GetPost2() == pB->GetPost2();
    bool equal = false;
    switch (pA->GetStatus()) {
    case 0x10: case 0x20: case 0xB0: case 0xD0: case 0xE0:
        equal = p1 && p2;
        break;
    case 0x30:
        equal = p1 && p2 && pA->GetPost3() == pB->GetPost3();
        break;
    case 0x90:
        equal = p1 && p2 && pA->GetGateTime() == pB->GetGateTime();
        break;
    case 0xA0: case 0xC0:
        equal = p1;
        break;
    // The lengths are compared before memcmp, so that it never reads past the shorter data. An
    // event without data equals nothing, not even itself.
    case 0xF0: case 0xFF:
        equal = pA->GetData() && pB->GetData() && pA->GetMetaType() == pB->GetMetaType() &&
                pA->GetDataLen() == pB->GetDataLen() &&
                std::memcmp(pA->GetData(), pB->GetData(), pA->GetDataLen()) == 0;
        break;
    // A status not listed here never counts as equal.
    default:
        break;
    }
    return equal ? 0 : 1;
}

int CQuarnWrkUtilEdit::MergeTrkEvnt(CQuarnWrk* pWrk, CQuarnWrkTrk* pTrk, int bLink)
{
    if (!pWrk || !pTrk)
        return 1;
    CQuarnWrkBlk* pDst = pTrk->Get(1);
    if (!pDst) {
        std::unique_ptr<CQuarnWrkBlk> pNew(new (std::nothrow) CQuarnWrkBlk(pTrk, 0));
        if (!pNew)
            return 0;
        // The plain pointer is kept before the track takes over the block, since pNew is given
        // away on the next line.
        pDst = pNew.get();
        pTrk->AddTail(std::move(pNew));
    }
    // The sources are taken first: the destination may itself belong to a
    // selected track and must not feed on its own copies.
    std::vector<CQuarnWrkEvnt*> sources;
    for (const CQuarnWrkTrk* t : *pWrk->GetTrkList())
        if (t->GetSelTrk())
            for (const CQuarnWrkBlk* b : *t->GetBlkList())
                for (CQuarnWrkEvnt* e : *b->GetEvntList())
                    sources.push_back(e);
    for (CQuarnWrkEvnt* e : sources) {
        std::unique_ptr<CQuarnWrkEvnt> copy(new (std::nothrow) CQuarnWrkEvnt(pDst, e->GetEvntNo()));
        if (!copy)
            continue;
        *copy = *e;
        // Taken before the move, as copy no longer owns the event afterwards and the link below
        // still needs it.
        CQuarnWrkEvnt* c = copy.get();
        pDst->SortBefore(std::move(copy), 1);
        // The link runs one way, from source to copy; the copy's own link is cleared so that it
        // leads nowhere further.
        if (bLink) {
            e->SetSeqWrkEvnt(c);
            c->SetSeqWrkEvnt(nullptr);
        }
    }
    return 0;
}

// --- Chords ---

int CQuarnWrkUtilEdit::GetChordEvnt(const CQuarnWrk* pWrk, CQuarnWrkEvntList* pList, CQuarnWrkEvnt* pEvnt,
                                    double window, double fraction, double cap)
{
    if (!StartChord(pWrk, pList, pEvnt))
        return 1;
    // The needed overlap is a share of the first note's length, and cap limits the length that
    // counts. With fraction 0.5 and cap 480, a note of 960 asks for 240 and one of 300 asks for
    // 150.
    const LONGLONG minOverlap =
        pEvnt->GetGateTime() >= TruncTime(cap) ? TruncTime(fraction * cap) : TruncTime(double(pEvnt->GetGateTime()) * fraction);
    const LONGLONG latest = pEvnt->GetTime() + TruncTime(window);
    ForFollowingNotes(pWrk, pEvnt, [&](CQuarnWrkEvnt* n) {
        if (n->GetTime() > latest)
            return false;
        const LONGLONG overlap = std::min(NoteEnd(pEvnt), NoteEnd(n)) - std::max(pEvnt->GetTime(), n->GetTime());
        // One note that overlaps too little ends the whole search, even if a later one would fit.
        // The overlap is negative when the notes lie apart.
        if (overlap < minOverlap)
            return false;
        // Added at the head, so an empty list ends up in reverse: numbers 10, 11, 12 stand as 12,
        // 11, 10, with the starting note last.
        pList->AddHead(n);
        return true;
    });
    return 0;
}

// Stricter than GetChordEvnt, which compares with the starting note only. Newcomers go to the
// tail, so the starting note stays at the head; the first one that fails against any member ends
// the search.
int CQuarnWrkUtilEdit::GetChordEvnt3(const CQuarnWrk* pWrk, CQuarnWrkEvntList* pList, CQuarnWrkEvnt* pEvnt,
                                     double window, double fraction, double cap)
{
    if (!StartChord(pWrk, pList, pEvnt))
        return 1;
    // A newcomer must chord with every event already in the list.
    ForFollowingNotes(pWrk, pEvnt, [&](CQuarnWrkEvnt* n) {
        for (const CQuarnWrkEvnt* x : *pList)
            if (!IsChord(x, n, TruncTime(window), fraction, TruncTime(cap)))
                return false;
        pList->AddTail(n);
        return true;
    });
    return 0;
}

// Expects pN to start no earlier than pX, as the overlap is measured from the start of pN.
int CQuarnWrkUtilEdit::IsChord(const CQuarnWrkEvnt* pX, const CQuarnWrkEvnt* pN, LONGLONG window, double fraction,
                               LONGLONG cap)
{
    if (!pX || !pN || pN->GetTime() > pX->GetTime() + window)
        return 0;
    // The shortest of cap and both lengths sets the threshold. Lengths 480 and 200 with cap 960
    // and fraction 0.5 need an overlap of 100.
    const LONGLONG d = std::min({cap, pX->GetGateTime(), pN->GetGateTime()});
    const LONGLONG threshold = TruncTime(double(d) * fraction);
    const LONGLONG overlap = std::min(NoteEnd(pX), NoteEnd(pN)) - pN->GetTime();
    // The overlap must also be above 0, so with fraction 0 notes that merely touch are still no
    // chord.
    return overlap > 0 && overlap >= threshold ? 1 : 0;
}

// The template bodies are in this source file, so each list type that other sources use must be
// instantiated here, or linking fails.
#define VX_WRKUTIL_EDIT_NOTE_FORMS(L)                                                                                \
    template int CQuarnWrkUtilEdit::GetFirstTime<L>(const L*, LONGLONG*);                                            \
    template int CQuarnWrkUtilEdit::UpdateEvntNoByQuarnSuite<L>(const CQuarnWrk*, const CQuarnWrk*, L*);

VX_WRKUTIL_EDIT_NOTE_FORMS(CQuarnWrkEvntList)
VX_WRKUTIL_EDIT_NOTE_FORMS(CQuarnWrkEvntOwnList)
#undef VX_WRKUTIL_EDIT_NOTE_FORMS
