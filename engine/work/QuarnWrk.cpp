/*
 * Holds a song as tracks, blocks and events, beside an array whose slot n describes where the
 * event numbered n stands. Copying or taking another work clears this one, links tracks one at a
 * time and lets them bring their events. SetEvntPos enters an event in the array, Renumber
 * rebuilds the array, and DeleteTrk and DeleteEvnt take entries out before the events go. An entry
 * without track and block positions stands for a detached event, which it can own. Look-ups by
 * number go through Resolve, whose remembered results hold while the change counts behind
 * PlaceStamp stand still.
 */
#include "engine/work/QuarnWrk.h"

#include "engine/work/QuarnHandOut.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnMeas.h"
#include "engine/work/QuarnWrkUtil.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Event numbers beyond this are refused rather than grown to.
constexpr DWORD kMaxEvntPosCount = 1u << 24;

// Calls the progress hook after every 51 items.
class ProgressCounter {
public:
    void Step()
    {
        // The count is raised before the test, so the 51st call is the first to exceed 50 and
        // report. A remainder of 50 or fewer items at the end of a loop goes unreported.
        if (++m_count > 50) {
            CQuarnEditorUtil::UpdateProgress(0);
            m_count = 0;
        }
    }

private:
    int m_count = 0;
};

bool IsDetached(const CQuarnPos& entry)
{
    // OwnedDetachedEvnt asks this before it reads the event's owner. When a work is cleared the
    // tracks go first, so the event behind an entry that names a track or block may already be
    // gone and must not be touched.
    return !entry.GetTrk() && !entry.GetBlk();
}

// The event a detached entry owns: one that no block holds.
CQuarnWrkEvnt* OwnedDetachedEvnt(const CQuarnPos& entry)
{
    CQuarnWrkEvnt* e = entry.GetWrkEvnt();
    return IsDetached(entry) && e && !e->GetOwner() ? e : nullptr;
}

// A time signature whose numerator and denominator bytes are present.
bool IsUsableBeat(const CQuarnWrkEvnt* e)
{
    // FF 58 is the MIDI time signature. GridOf reads data bytes 0 and 1 without checking them
    // again, hence the minimum length of two.
    return e->GetStatus() == 0xFF && e->GetMetaType() == 0x58 && e->GetData() && e->GetDataLen() >= 2;
}

// Call it just for an event that passed IsUsableBeat. Data byte 0 is the numerator and byte 1 the
// denominator as a power of two, so 6/8 arrives as 6 and 3, and TicksPerBeat is given the 3.
QuarnBeatGrid GridOf(const CQuarnWrkEvnt* pBeat)
{
    QuarnBeatGrid grid;
    grid.time = pBeat->GetTime();
    ULONG m = 1, b = 1, k = 0;
    pBeat->GetMeas(&m, &b, &k);
    grid.meas.Set(m, b, k);
    grid.numerator = pBeat->GetData()[0];
    grid.ticksPerBeat = QuarnMeasMath::TicksPerBeat(pBeat->GetData()[1]);
    return grid;
}

// Compares measure, then beat, then tick, and the first difference decides. Equal places count as
// not later, so a signature at 5:1:0 already governs 5:1:0, while for 4:3:100 the test 5 < 4 fails
// and an earlier signature is sought.
bool MeasNotLater(const CQuarnWrkEvnt* e, ULONG meas, ULONG beat, ULONG tick)
{
    ULONG m = 1, b = 1, k = 0;
    e->GetMeas(&m, &b, &k);
    if (m != meas)
        return m < meas;
    if (b != beat)
        return b < beat;
    return k <= tick;
}

} // namespace

// Two empty slots are the starting size, the same that RemakeEvntPosArray goes back to;
// GrowEvntPosArray then adds slots in pairs.
CQuarnWrk::CQuarnWrk() : m_aEvntPos(2) {}

CQuarnWrk::~CQuarnWrk()
{
    // The blocks' events go with the tracks. The array follows with argument 1, since the events
    // that no block holds are reachable through their entries alone.
    ClearTrkList();
    ClearEvntPosArray(1);
}

CQuarnWrk& CQuarnWrk::operator=(const CQuarnWrk& other)
{
    // Without this test Clear would empty the source before it is copied.
    if (this == &other)
        return *this;
    Clear();
    ReserveEvntPosLike(other);
    CopyTrkList(other.m_lstTrk);
    m_iMaxPartNum = other.m_iMaxPartNum;
    return *this;
}

// Like the assignment, but the tracks are filled by their own CopyForCore and m_iFng is set as
// well, which the assignment leaves alone.
void CQuarnWrk::CopyForCore(const CQuarnWrk& other)
{
    if (this == &other)
        return;
    Clear();
    ReserveEvntPosLike(other);
    // The value behind SetFng and GetFng is shared through the utility class. It is zeroed before
    // the tracks are filled and read right after, so m_iFng reflects this copy; another copy run
    // in between would mix the two.
    CQuarnWrkUtil::SetFng(0);
    CopyTrkListForCore(other.m_lstTrk);
    m_iFng = CQuarnWrkUtil::GetFng();
    m_iMaxPartNum = other.m_iMaxPartNum;
}

// A copy enters its events under the numbers they have in the other work:
// room for all of them is taken at once, where the array grew two numbers
// at a time as each event was entered.
void CQuarnWrk::ReserveEvntPosLike(const CQuarnWrk& other)
{
    try {
        // Reserves capacity without changing the size, so the slots still come into being through
        // GrowEvntPosArray and a failed reservation loses nothing.
        m_aEvntPos.reserve(other.m_aEvntPos.size());
    } catch (const std::bad_alloc&) {
        // The entries still go in one by one.
    }
}

void CQuarnWrk::Clear()
{
    ClearTrkList();
    // Detached events belong to their entries: they go with them.
    ClearEvntPosArray(1);
}

// The measure block lies in one of the tracks, so its pointer must be dropped with them. The
// entries of the array are left as they are; the destructor and Clear empty the array straight
// afterwards.
void CQuarnWrk::ClearTrkList()
{
    m_lstTrk.RemoveAll();
    m_pMeasBlk = nullptr;
    m_ulEvntNum = 0;
}

void CQuarnWrk::CopyTrkList(const CQuarnWrkTrkList& src)
{
    CopyTrkListImpl(src, false);
}

void CQuarnWrk::CopyTrkListForCore(const CQuarnWrkTrkList& src)
{
    CopyTrkListImpl(src, true);
}

// Fills this work from the other's tracks by moving rather than copying, which is why the other
// work is not const. The other keeps its track objects, and its array and indexes are cut down
// once the tracks have been taken.
void CQuarnWrk::TakeForCore(CQuarnWrk& other)
{
    if (this == &other)
        return;
    Clear();
    // The size of the other's array is read here, before the taking empties its slots.
    ReserveEvntPosLike(other);
    CQuarnWrkUtil::SetFng(0);
    AppendTrksLike(other.m_lstTrk, [](CQuarnWrkTrk* t, CQuarnWrkTrk* s) { t->TakeForCore(s); });
    m_iFng = CQuarnWrkUtil::GetFng();
    // Argument 0 is enough below, as the test has just found no entry left. If one entry remains
    // the whole array stays, because that entry may be the sole holder of a detached event.
    m_iMaxPartNum = other.m_iMaxPartNum;
    // Its array of entries, all empty now unless it keeps events no block
    // holds, goes as well.
    if (std::none_of(other.m_aEvntPos.begin(), other.m_aEvntPos.end(), [](const auto& e) { return e != nullptr; }))
        other.ClearEvntPosArray(0);
    // Its indexes name events that are this work's now: the rule run's
    // (by number, by time, by kind, the notes), which stood beside the
    // conversion until the other work went, the separation of a fingered
    // part at its largest among them.
    other.ReleaseIndexes();
}

void CQuarnWrk::CopyTrkListImpl(const CQuarnWrkTrkList& src, bool bForCore)
{
    AppendTrksLike(src, [bForCore](CQuarnWrkTrk* t, const CQuarnWrkTrk* s) {
        if (bForCore)
            t->CopyForCore(s);
        else
            *t = *s;
    });
}

// Adds one new track for each source track, copies its identifying values and lets fill bring the
// contents. List is a template parameter so that copying can pass a const list and taking a
// changeable one.
template <class List, class Fill>
void CQuarnWrk::AppendTrksLike(List& src, Fill fill)
{
    for (auto* s : src) {
        // A track that cannot be allocated is skipped and the loop goes on, so the result can hold
        // fewer tracks than the source without any error being returned.
        std::unique_ptr<CQuarnWrkTrk> pTrk(new (std::nothrow) CQuarnWrkTrk(this, s->GetTrkNo(), s->GetCh(), s->GetPort()));
        if (!pTrk)
            continue;
        CQuarnWrkTrk* t = pTrk.get();
        t->SetSelTrk(s->GetSelTrk());
        t->SetTrkAttr(s->GetTrkAttr());
        t->SetOrgTrkID(s->GetOrgTrkID());
        t->SetOrgBlkID(s->GetOrgBlkID());
        t->SetSeqTrkNo(s->GetSeqTrkNo());
        // The track is linked before it is filled, so it already has its owner and its position in
        // this work when its blocks and events arrive.
        const POSITION pos = AddTail(std::move(pTrk));
        fill(t, s);
        // Placed has set this position once already. It is set again because fill assigns a whole
        // track over this one and must not leave it with a position from the other work.
        t->SetPosTrk(pos);
    }
}

// --- Measure, beat and tick ---

int CQuarnWrk::GetEvntTime(ULONG meas, ULONG beat, ULONG tick, LONGLONG* pTime) const
{
    // Without a measure block the result is 1 and *pTime keeps its old value. A block that holds
    // no usable signature is no failure: the default grid is used and 0 comes back.
    if (!m_pMeasBlk)
        return 1;
    const CQuarnWrkEvnt* pBeat = nullptr;
    POSITION pos = m_pMeasBlk->GetTailPos();
    // Walks back from the tail and stops at the first signature that is not later than the wanted
    // place. That is the governing one as long as the block is in time order.
    while (pos && !pBeat) {
        const CQuarnWrkEvnt* e = m_pMeasBlk->GetPrev(pos);
        if (e && IsUsableBeat(e) && MeasNotLater(e, meas, beat, tick))
            pBeat = e;
    }
    const LONGLONG time = pBeat ? QuarnMeasMath::MeasToTime(GridOf(pBeat), meas, beat, tick)
                                : QuarnMeasMath::MeasToTimeDefault(meas, beat, tick);
    if (pTime)
        *pTime = time;
    return 0;
}

// The reverse of GetEvntTime, with the same search from the tail but comparing times. A signature
// standing exactly at the given time applies to it, so that time is counted on the new grid.
int CQuarnWrk::GetEvntMeas(LONGLONG time, ULONG* pMeas, ULONG* pBeat, ULONG* pTick) const
{
    if (!m_pMeasBlk)
        return 1;
    const CQuarnWrkEvnt* pSig = nullptr;
    POSITION pos = m_pMeasBlk->GetTailPos();
    while (pos && !pSig) {
        const CQuarnWrkEvnt* e = m_pMeasBlk->GetPrev(pos);
        if (e && IsUsableBeat(e) && e->GetTime() <= time)
            pSig = e;
    }
    const CQuarnMeas m = pSig ? QuarnMeasMath::TimeToMeas(GridOf(pSig), time) : QuarnMeasMath::TimeToMeasDefault(time);
    m.Get(pMeas, pBeat, pTick);
    return 0;
}

// --- Text and whole-work operations ---

int CQuarnWrk::GetStrList(CExStringList& list, UINT setNo, int bValues) const
{
    // The first track with a nonzero result ends the walk, and its code is handed on.
    for (const CQuarnWrkTrk* t : m_lstTrk)
        if (int r = t->GetStrList(list, setNo, bValues))
            return r;
    return 0;
}

// The body is empty: messages given to the work itself are dropped.
void CQuarnWrk::DispErrMsg(const CExString&, const CExString&, const CExString&, const CExString&) const {}

// Visits the events held by blocks, in track, block and node order; detached events are not
// reached. The walk cannot be stopped early, so searches keep a found flag, and fn must not add or
// remove events while the lists are being iterated.
template <class Fn>
void CQuarnWrk::ForEachEvnt(Fn fn) const
{
    for (const CQuarnWrkTrk* t : m_lstTrk)
        for (const CQuarnWrkBlk* b : *t->GetBlkList())
            for (CQuarnWrkEvnt* e : *b->GetEvntList())
                fn(e);
}

// Collects first and rebuilds second, because the rebuild drops the entries through which detached
// events are found. If collecting fails the array keeps its old numbers.
int CQuarnWrk::Renumber()
{
    CQuarnWrkEvntList list;
    int result = MakeWrkEvntList(list);
    if (result == 0)
        result = RemakeEvntPosArray(list);
    return result;
}

int CQuarnWrk::MakeWrkEvntList(CQuarnWrkEvntList& list) const
{
    // Stays 1 when there is no track, so a work without tracks reports failure even if detached
    // events were added to the list.
    int result = 1;
    for (const CQuarnWrkTrk* t : m_lstTrk)
        if ((result = t->MakeWrkEvntList(list)) != 0)
            return result;
    // Detached events are appended after those of the blocks, so a renumbering gives them the
    // highest numbers. The list takes plain pointers and the events stay with their present
    // holders.
    for (const auto& entry : m_aEvntPos)
        if (entry && IsDetached(*entry) && entry->GetWrkEvnt())
            list.AddTail(entry->GetWrkEvnt());
    return result;
}

int CQuarnWrk::MakeWrkEvntList(CQuarnWrkEvntOwnList& list) const
{
    int result = 1;
    for (const CQuarnWrkTrk* t : m_lstTrk)
        if ((result = t->MakeWrkEvntList(list)) != 0)
            return result;
    for (const auto& entry : m_aEvntPos) {
        if (!entry || !IsDetached(*entry) || !entry->GetWrkEvnt())
            continue;
        // This list owns what it holds, so a detached event is copied: no owner is given and the
        // number is carried over. A copy that cannot be allocated is left out.
        std::unique_ptr<CQuarnWrkEvnt> copy(new (std::nothrow) CQuarnWrkEvnt(nullptr, entry->GetWrkEvnt()->GetEvntNo()));
        if (!copy)
            continue;
        *copy = *entry->GetWrkEvnt();
        list.AddTail(std::move(copy));
    }
    return result;
}

// Gives the events the numbers 0, 1, 2 and so on in list order. With three events the array starts
// at two slots and grows to four when number 2 is entered. An empty list leaves two empty slots
// and returns 1.
int CQuarnWrk::RemakeEvntPosArray(const CQuarnWrkEvntList& list)
{
    // Detached events survive: they are in the list and come back under new numbers.
    ClearEvntPosArray(0);
    // The old entries must be gone by now, or they would occupy slots that the new numbers need.
    m_aEvntPos.resize(2);
    DWORD no = 0;
    ProgressCounter progress;
    for (CQuarnWrkEvnt* e : list) {
        e->SetEvntNo(no++);
        SetEvntPos(e);
        progress.Step();
    }
    return no > 0 ? 0 : 1;
}

// Sorts the events inside each block; the tracks and blocks stay in their order. The numbers stay
// with the node places and not with the events: if number 5 stood at time 480 and number 6 at time
// 0, the event at time 0 becomes 5 and the other 6.
int CQuarnWrk::SortTrkList()
{
    CQuarnPlaceChanges::Note();
    for (POSITION tp = m_lstTrk.GetTailPosition(); tp;) {
        CQuarnWrkTrk* t = m_lstTrk.GetPrev(tp);
        CQuarnWrkBlkList* pBlks = t->GetBlkList();
        for (POSITION bp = pBlks->GetTailPosition(); bp;) {
            CQuarnWrkBlk* b = pBlks->GetPrev(bp);
            CQuarnWrkEvntOwnList* pEvnts = b->GetEvntList();
            // Take the events out with their numbers in node order, and their
            // own entries in the array, so both can follow the new order.
            std::vector<std::unique_ptr<CQuarnWrkEvnt>> events;
            std::vector<DWORD> numbers;
            std::vector<std::pair<CQuarnWrkEvnt*, std::unique_ptr<CQuarnPos>>> entries;
            while (!pEvnts->IsEmpty()) {
                std::unique_ptr<CQuarnWrkEvnt> e = pEvnts->RemoveHead();
                const DWORD n = e->GetEvntNo();
                numbers.push_back(n);
                // An entry is taken along just when it belongs to this event. One that another
                // event holds under the same number stays in its slot.
                if (n < m_aEvntPos.size() && m_aEvntPos[n] && m_aEvntPos[n]->GetWrkEvnt() == e.get())
                    entries.emplace_back(e.get(), std::move(m_aEvntPos[n]));
                events.push_back(std::move(e));
            }
            // Full time order; at one time, each run of notes in key order and
            // every other event where it stood.
            std::stable_sort(events.begin(), events.end(),
                             [](const auto& a, const auto& b) { return a->GetTime() < b->GetTime(); });
            // Finds runs of neighbouring notes at one time and sorts each by key. With keys 64,
            // 60, a controller and key 50 at one time the result is 60, 64, controller, 50, since
            // the controller ends the run.
            for (size_t i = 0; i < events.size();) {
                size_t j = i;
                while (j < events.size() && events[j]->IsNoteOn() && events[j]->GetTime() == events[i]->GetTime())
                    ++j;
                if (j - i > 1)
                    std::stable_sort(events.begin() + i, events.begin() + j,
                                     [](const auto& a, const auto& b) { return a->GetPost1() < b->GetPost1(); });
                // For an event that is not a note the run is empty and j equals i, so the index
                // has to be moved on by hand or the loop would stand still.
                i = j > i ? j : i + 1;
            }
            for (size_t i = 0; i < events.size(); ++i) {
                // The plain pointer is fetched before the event is moved into the list. The list
                // has made a new node for it, so the position stored in the event must be renewed
                // too.
                CQuarnWrkEvnt* e = events[i].get();
                e->SetEvntNo(numbers[i]);
                e->SetPosEvnt(pEvnts->AddTail(std::move(events[i])));
            }
            // Runs after all events of the block are linked and numbered, because the entries need
            // the new positions. A slot that is already filled is not overwritten.
            for (auto& [e, entry] : entries) {
                const DWORD n = e->GetEvntNo();
                if (n < m_aEvntPos.size() && !m_aEvntPos[n]) {
                    POSITION pt = nullptr, pb = nullptr, pe = nullptr;
                    e->GetPos(&pt, &pb, &pe);
                    entry->Set(pt, pb, pe);
                    m_aEvntPos[n] = std::move(entry);
                }
            }
        }
    }
    return 0;
}

// Gathers notes and text events (FF 01) of the selected tracks in one block: the first block found
// in a selected track other than track 0. Other events stay where they are, and source blocks
// remain even when nothing is left in them.
int CQuarnWrk::MergeBlk()
{
    CQuarnWrkBlk* pTarget = nullptr;
    for (CQuarnWrkTrk* t : m_lstTrk) {
        if (!t->GetSelTrk() || t->GetTrkNo() == 0)
            continue;
        for (CQuarnWrkBlk* b : *t->GetBlkList()) {
            if (!pTarget) {
                pTarget = b;
                continue;
            }
            if (b == pTarget)
                continue;
            POSITION pos = b->GetHeadPos();
            while (pos) {
                // GetNext moves pos on before the event is taken out, so the walk does not depend
                // on the node that is removed.
                const POSITION at = pos;
                CQuarnWrkEvnt* e = b->GetNext(pos);
                const bool bMove = e->IsNoteOn() || (e->GetStatus() == 0xFF && e->GetMetaType() == 0x01);
                // An event whose stored position is not this node is left in place, as its own
                // idea of where it stands cannot be used to move it.
                if (!bMove || e->GetPosEvnt() != at)
                    continue;
                // Ownership passes from the source block through holder to the target. The entry
                // is refreshed last, since the event has its new position only once it has been
                // sorted in.
                std::unique_ptr<CQuarnWrkEvnt> holder = b->Remove(at);
                pTarget->Sort(std::move(holder), 0);
                ResetEvntPos(e);
            }
        }
    }
    return 0;
}

// Pairs the events of both works by number, so it makes sense just while both use the same
// numbering. Notes without a partner, or where either side has no fingering record, keep what they
// have.
int CQuarnWrk::SetFngrInfo(const CQuarnWrk* pOther)
{
    if (!pOther)
        return 1;
    for (DWORD n = 0; n < m_aEvntPos.size(); ++n) {
        CQuarnWrkEvnt* mine = GetEvntInEvntPosArray(n, 1);
        if (!mine || !mine->IsNoteOn())
            continue;
        const CQuarnWrkEvnt* theirs = pOther->GetEvntInEvntPosArray(n, 1);
        if (theirs && mine->GetFngrInfo() && theirs->GetFngrInfo())
            *mine->GetFngrInfo() = *theirs->GetFngrInfo();
    }
    return 0;
}

// Each line names its event by number. Lines that cannot be parsed and numbers that lead to no
// event are passed over; the result is 0 as soon as one line was applied.
int CQuarnWrk::SetFngrInfo(const CExStringList& lines)
{
    if (lines.empty())
        return 1;
    bool given = false;
    for (const CExString& line : lines) {
        DWORD no = 0;
        LONG pos = 0;
        BYTE gen = 0, fng = 0;
        signed char cho = 0;
        if (CQuarnWrkUtil::GetFngrInfo(line, &no, &pos, &gen, &fng, &cho) != 0)
            continue;
        if (CQuarnWrkEvnt* e = GetEvntInEvntPosArray(no, 1)) {
            e->SetFngrInfo(pos, gen, fng, cho);
            given = true;
        }
    }
    return given ? 0 : 1;
}

int CQuarnWrk::RestoreProb(const CQuarnWrk* pOther)
{
    if (!pOther)
        return 1;
    ProgressCounter progress;
    for (DWORD n = 0; n < m_aEvntPos.size(); ++n) {
        // Strict look-ups: an event that does not stand at the place its entry names is passed
        // over on either side. Unlike the fingering, this applies to events of any kind.
        CQuarnWrkEvnt* mine = GetEvntInEvntPosArray(n, 1);
        const CQuarnWrkEvnt* theirs = pOther->GetEvntInEvntPosArray(n, 1);
        if (mine && theirs)
            mine->RestoreProb(theirs);
        progress.Step();
    }
    return 0;
}

int CQuarnWrk::ClearExv()
{
    ForEachEvnt([](CQuarnWrkEvnt* e) {
        e->ClearExvArray();
        e->ClearSearchArray();
        e->ClearChordInfo();
    });
    return 0;
}

int CQuarnWrk::ClearExpStr()
{
    ForEachEvnt([](CQuarnWrkEvnt* e) { e->ClearExpEvntListArray(); });
    return 0;
}

int CQuarnWrk::ClearPrmExp()
{
    ForEachEvnt([](CQuarnWrkEvnt* e) { e->ClearPrmExpArray(); });
    return 0;
}

void CQuarnWrk::DropResults()
{
    ForEachEvnt([](CQuarnWrkEvnt* e) { e->DropResults(); });
}

int CQuarnWrk::ClearFngrInfo()
{
    ForEachEvnt([](CQuarnWrkEvnt* e) { e->ClearFngrInfo(); });
    return 0;
}

// --- Track list ---

int CQuarnWrk::NewTrk(BYTE kind, CQuarnWrkTrk** ppTrk)
{
    return HandOut(NewTrk(kind), ppTrk);
}

// Returns null when no number is free or memory runs out. The track is put at the tail whatever
// its number, so the list need not be in number order afterwards; Sort is the way to insert by
// number.
CQuarnWrkTrk* CQuarnWrk::NewTrk(BYTE kind)
{
    const DWORD no = GetFreeTrkNo(kind);
    if (no >= kNoTrkNo)
        return nullptr;
    std::unique_ptr<CQuarnWrkTrk> pTrk(new (std::nothrow) CQuarnWrkTrk(this, no, CQuarnWrkTrk::kNoCh, CQuarnWrkTrk::kNoPort));
    if (!pTrk)
        return nullptr;
    CQuarnWrkTrk* t = pTrk.get();
    AddTail(std::move(pTrk));
    return t;
}

int CQuarnWrk::GetNext(POSITION& pos, CQuarnWrkTrk** ppTrk) const
{
    return HandOut(GetNext(pos), ppTrk);
}

CQuarnWrkTrk* CQuarnWrk::GetNext(POSITION& pos) const
{
    // The list moves pos to the neighbour while returning the present track. A null pos, as at the
    // end of a walk, gives null without asking the list.
    return pos ? m_lstTrk.GetNext(pos) : nullptr;
}

int CQuarnWrk::GetPrev(POSITION& pos, CQuarnWrkTrk** ppTrk) const
{
    return HandOut(GetPrev(pos), ppTrk);
}

CQuarnWrkTrk* CQuarnWrk::GetPrev(POSITION& pos) const
{
    return pos ? m_lstTrk.GetPrev(pos) : nullptr;
}

int CQuarnWrk::Get(DWORD trkNo, CQuarnWrkTrk** ppTrk) const
{
    return HandOut(Get(trkNo), ppTrk);
}

int CQuarnWrk::Get(int index, CQuarnWrkTrk** ppTrk) const
{
    return HandOut(Get(index), ppTrk);
}

int CQuarnWrk::Get(POSITION pos, CQuarnWrkTrk** ppTrk) const
{
    return HandOut(Get(pos), ppTrk);
}

// The argument type picks the meaning: a DWORD is a track number, an int a place in the list
// counted from 0. A cast in the wrong direction compiles and finds another track.
CQuarnWrkTrk* CQuarnWrk::Get(DWORD trkNo) const
{
    for (CQuarnWrkTrk* t : m_lstTrk)
        if (t->GetTrkNo() == trkNo)
            return t;
    return nullptr;
}

CQuarnWrkTrk* CQuarnWrk::Get(int index) const
{
    return Get(m_lstTrk.FindIndex(index));
}

CQuarnWrkTrk* CQuarnWrk::Get(POSITION pos) const
{
    return pos ? m_lstTrk.GetAt(pos) : nullptr;
}

int CQuarnWrk::GetOrigTrk(DWORD origTrkNo, CQuarnWrkTrk** ppTrk) const
{
    return HandOut(GetOrigTrk(origTrkNo), ppTrk);
}

CQuarnWrkTrk* CQuarnWrk::GetOrigTrk(DWORD origTrkNo) const
{
    for (CQuarnWrkTrk* t : m_lstTrk)
        if (t->GetOrigTrkNo() == origTrkNo)
            return t;
    return nullptr;
}

// Tracks can share a source track ID, so block ID, port and channel must match as well; the first
// track that fits wins. The overload without a block ID accepts a track from any block.
CQuarnWrkTrk* CQuarnWrk::GetOrgTrk(ULONG_PTR trkID, ULONG_PTR blkID, DWORD origPort, DWORD origCh) const
{
    for (CQuarnWrkTrk* t : m_lstTrk)
        if (t->GetOrgTrkID() == trkID && t->GetOrgBlkID() == blkID && t->GetOrigPort() == origPort &&
            t->GetOrigCh() == origCh)
            return t;
    return nullptr;
}

CQuarnWrkTrk* CQuarnWrk::GetOrgTrk(ULONG_PTR trkID, DWORD origPort, DWORD origCh) const
{
    for (CQuarnWrkTrk* t : m_lstTrk)
        if (t->GetOrgTrkID() == trkID && t->GetOrigPort() == origPort && t->GetOrigCh() == origCh)
            return t;
    return nullptr;
}

int CQuarnWrk::GetOrigTrkIndex(DWORD origTrkNo) const
{
    return GetIndex(GetOrigTrk(origTrkNo));
}

// Returns 0 for an index without a track. As 0 is also the number of a real track, callers that
// need the difference must ask Get.
DWORD CQuarnWrk::GetTrkNo(int index) const
{
    const CQuarnWrkTrk* t = Get(index);
    return t ? t->GetTrkNo() : 0;
}

DWORD CQuarnWrk::GetBlkNo(int trkIndex, int blkIndex) const
{
    const CQuarnWrkTrk* t = Get(trkIndex);
    const CQuarnWrkBlk* b = t ? t->Get(blkIndex) : nullptr;
    return b ? b->GetBlkNo() : 0;
}

DWORD CQuarnWrk::GetWorksTrkNo(int index) const
{
    const CQuarnWrkTrk* t = Get(index);
    return t ? t->GetMidiTrkNo() : 0;
}

DWORD CQuarnWrk::GetWorksBlkNo(int trkIndex, int blkIndex) const
{
    const CQuarnWrkTrk* t = Get(trkIndex);
    const CQuarnWrkBlk* b = t ? t->Get(blkIndex) : nullptr;
    return b ? b->GetMidiBlkNo() : 0;
}

CExString CQuarnWrk::GetWorksBlkName(int trkIndex, int blkIndex) const
{
    const CQuarnWrkTrk* t = Get(trkIndex);
    const CQuarnWrkBlk* b = t ? t->Get(blkIndex) : nullptr;
    return b ? b->GetBlkName() : CExString();
}

int CQuarnWrk::GetIndex(const CQuarnWrkTrk* pTrk) const
{
    // -1 stands for a null track, which is how GetOrigTrkIndex reports an unknown number.
    return pTrk ? m_lstTrk.IndexOf(m_lstTrk.Find(pTrk)) : -1;
}

// The add and insert methods all end here. GetEvnt refuses a track whose stored position differs
// from its node, so a track linked without this step would make its events impossible to find by
// position.
POSITION CQuarnWrk::Placed(POSITION pos, CQuarnWrkTrk* pTrk)
{
    pTrk->SetPosTrk(pos);
    pTrk->SetOwner(this);
    return pos;
}

POSITION CQuarnWrk::AddHead(std::unique_ptr<CQuarnWrkTrk> pTrk)
{
    CQuarnWrkTrk* t = pTrk.get();
    return t ? Placed(m_lstTrk.AddHead(std::move(pTrk)), t) : nullptr;
}

POSITION CQuarnWrk::AddTail(std::unique_ptr<CQuarnWrkTrk> pTrk)
{
    CQuarnWrkTrk* t = pTrk.get();
    return t ? Placed(m_lstTrk.AddTail(std::move(pTrk)), t) : nullptr;
}

// Walks back from the tail to the last track whose number is not greater and inserts behind it.
// With 1, 3, 5 in the list a second 3 lands after the first, so equal numbers keep their order of
// arrival.
POSITION CQuarnWrk::Sort(std::unique_ptr<CQuarnWrkTrk> pTrk)
{
    CQuarnWrkTrk* t = pTrk.get();
    if (!t)
        return nullptr;
    POSITION pos = m_lstTrk.GetTailPosition();
    while (pos) {
        // GetPrev moves pos before the comparison is known, so the node just looked at is kept for
        // the insertion.
        const POSITION at = pos;
        if (m_lstTrk.GetPrev(pos)->GetTrkNo() <= t->GetTrkNo())
            return Placed(m_lstTrk.InsertAfter(at, std::move(pTrk)), t);
    }
    // Reached when the list is empty or all its tracks have greater numbers.
    return AddHead(std::move(pTrk));
}

POSITION CQuarnWrk::InsertAfter(POSITION& pos, std::unique_ptr<CQuarnWrkTrk> pTrk)
{
    CQuarnWrkTrk* t = pTrk.get();
    return t ? Placed(m_lstTrk.InsertAfter(pos, std::move(pTrk)), t) : nullptr;
}

POSITION CQuarnWrk::InsertBefore(POSITION& pos, std::unique_ptr<CQuarnWrkTrk> pTrk)
{
    CQuarnWrkTrk* t = pTrk.get();
    return t ? Placed(m_lstTrk.InsertBefore(pos, std::move(pTrk)), t) : nullptr;
}

POSITION CQuarnWrk::Find(const CQuarnWrkTrk* pTrk) const
{
    return pTrk ? m_lstTrk.Find(pTrk) : nullptr;
}

// A removed track may be destroyed by whoever receives it, and m_pMeasBlk would then point at a
// dead block.
void CQuarnWrk::ForgetMeasBlkIn(const CQuarnWrkTrk* pTrk)
{
    for (const CQuarnWrkBlk* b : *pTrk->GetBlkList())
        if (b == m_pMeasBlk)
            m_pMeasBlk = nullptr;
}

std::unique_ptr<CQuarnWrkTrk> CQuarnWrk::Remove(const CQuarnWrkTrk* pTrk, POSITION start)
{
    if (!pTrk)
        return nullptr;
    POSITION pos = m_lstTrk.Find(pTrk, start);
    return Remove(pos);
}

// Ownership goes to the caller. The entries of the track's events are not touched here; DeleteTrk
// deletes those first.
std::unique_ptr<CQuarnWrkTrk> CQuarnWrk::Remove(POSITION& pos)
{
    if (!pos)
        return nullptr;
    std::unique_ptr<CQuarnWrkTrk> t = m_lstTrk.RemoveAt(pos);
    if (t)
        ForgetMeasBlkIn(t.get());
    return t;
}

CQuarnWrkTrkList CQuarnWrk::RemoveAll()
{
    CQuarnWrkTrkList removed;
    while (!m_lstTrk.IsEmpty()) {
        // The tracks leave one by one through Remove so that the measure block is forgotten along
        // the way.
        POSITION pos = m_lstTrk.GetHeadPosition();
        removed.AddTail(Remove(pos));
    }
    return removed;
}

int CQuarnWrk::GetTrkList(CQuarnWrkTrkList** ppList)
{
    if (ppList)
        *ppList = &m_lstTrk;
    return 1;
}

int CQuarnWrk::DeleteTrk(CQuarnWrkTrk* pTrk)
{
    if (!pTrk)
        return 1;
    POSITION pos = m_lstTrk.Find(pTrk);
    // A track that is not in this work counts as done: 0 is returned and nothing changes.
    if (!pos)
        return 0;
    int result = 0;
    // The entries go while the events still exist, because their numbers are read from them. The
    // result becomes 1 if any event had no entry of its own, but the track is removed regardless.
    for (const CQuarnWrkBlk* b : *pTrk->GetBlkList())
        for (const CQuarnWrkEvnt* e : *b->GetEvntList())
            result |= DeleteEvntPos(e);
    // The returned owner is not kept, so the track is destroyed here.
    Remove(pos);
    return result;
}

// Track 0 is left out, here and in GetEndTime. Without any other track kNoTime comes back, as it
// is the starting value of the minimum, while GetEndTime starts from 0.
LONGLONG CQuarnWrk::GetStartTime() const
{
    LONGLONG t = kNoTime;
    for (const CQuarnWrkTrk* trk : m_lstTrk)
        if (trk->GetTrkNo() != 0)
            t = std::min(t, trk->GetStartTime());
    return t;
}

LONGLONG CQuarnWrk::GetEndTime() const
{
    LONGLONG t = 0;
    for (const CQuarnWrkTrk* trk : m_lstTrk)
        if (trk->GetTrkNo() != 0)
            t = std::max(t, trk->GetEndTime());
    return t;
}

int CQuarnWrk::GetEvntNum()
{
    int n = 0;
    for (const CQuarnWrkTrk* t : m_lstTrk)
        n += t->GetEvntNum();
    // The total is also stored, and ClearTrkList sets it back to 0. After other changes the stored
    // number is old until this is called again.
    m_ulEvntNum = static_cast<DWORD>(n);
    return n;
}

// Here 1 means that there is a measure block and 0 that there is none, the reverse of the methods
// that return 0 on success.
int CQuarnWrk::GetMeasBlk(CQuarnWrkBlk** ppBlk) const
{
    if (ppBlk)
        *ppBlk = m_pMeasBlk;
    return m_pMeasBlk ? 1 : 0;
}

// --- Event-position array ---

int CQuarnWrk::GetEvntPosArray(CQuarnPosArray** ppArray)
{
    // The caller can change entries through the pointer, so results remembered by number are made
    // stale before it is handed out.
    CQuarnPlaceChanges::Note();
    if (ppArray)
        *ppArray = &m_aEvntPos;
    return 1;
}

int CQuarnWrk::GetOutArray(DWORD no, const CQuarnLongSlots** ppArray) const
{
    return HandOut(GetOutArray(no), ppArray);
}

const CQuarnLongSlots* CQuarnWrk::GetOutArray(DWORD no) const
{
    const CQuarnWrkEvnt* e = GetEvntInEvntPosArray(no, 1);
    return e ? e->GetOutArray() : nullptr;
}

// Null stands for a number beyond the array as well as for an empty slot.
CQuarnPos* CQuarnWrk::EntryAt(DWORD no) const
{
    return no < m_aEvntPos.size() ? m_aEvntPos[no].get() : nullptr;
}

// Makes sure that slot no exists, adding an even number of slots. From 2 slots, number 5 adds 2 *
// ((5 + 1 - 2 + 1) / 2) = 4 and gives 6; number 4 gives 6 too.
bool CQuarnWrk::GrowEvntPosArray(DWORD no)
{
    const size_t count = m_aEvntPos.size();
    if (no < count)
        return true;
    if (no >= kMaxEvntPosCount)
        return false;
    CQuarnPlaceChanges::Note();
    try {
        m_aEvntPos.resize(count + 2 * ((no + 1 - count + 1) / 2));
    } catch (const std::bad_alloc&) {
        // The array keeps its old size, so callers have to test the bound or this result before
        // they index.
        return false;
    }
    return true;
}

// Registers an event under its number. If another entry holds the slot, m_iChangeEvntNo decides:
// when set, the event gets a free number, otherwise the message is issued and 1 returned. With
// slots 0 to 7 filled and m_iMaxEvntNo at 7, an event numbered 3 becomes 8 and the array grows to
// 10.
int CQuarnWrk::SetEvntPos(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return 1;
    DWORD n = pEvnt->GetEvntNo();
    POSITION pt = nullptr, pb = nullptr, pe = nullptr;
    pEvnt->GetPos(&pt, &pb, &pe);
    // The event is already registered under its number: its place is refreshed.
    if (CQuarnPos* pCur = EntryAt(n); pCur && pCur->GetWrkEvnt() == pEvnt) {
        pCur->Set(pt, pb, pe);
        return 0;
    }
    auto entry = std::make_unique<CQuarnPos>(pt, pb, pe, pEvnt, pEvnt);
    entry->SetFollowsWrkEvnt(true);
    // Growing comes first in the condition, as it makes the index that follows it valid. A failed
    // growth is caught by the bound test before the entry is stored.
    if (GrowEvntPosArray(n) && m_aEvntPos[n] && m_iChangeEvntNo) {
        const DWORD m = GetFreeEvntNo(n);
        if (m != n && GrowEvntPosArray(m) && !m_aEvntPos[m]) {
            pEvnt->SetEvntNo(m);
            n = m;
        }
    }
    if (n < m_aEvntPos.size() && !m_aEvntPos[n]) {
        m_aEvntPos[n] = std::move(entry);
        CQuarnPlaceChanges::Note();
        // The highest number is raised but not lowered here; GetFreeEvntNo starts its search
        // behind it.
        if (static_cast<LONG>(n) > m_iMaxEvntNo)
            m_iMaxEvntNo = static_cast<LONG>(n);
        return 0;
    }
    pEvnt->DispErrMsg("中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄのﾎﾟｼﾞｼｮﾝ配列登録でｴﾗｰが発生した。", "ｲﾍﾞﾝﾄを多重に登録しようとしています。",
                      "CQuarnWrkｸﾗｽのSetEvntPosﾒｿｯﾄﾞを参照して下さい。", FormatC("ｲﾍﾞﾝﾄ番号 = %u", n));
    return 1;
}

// Refreshes an existing entry after its event has moved and does not create one: an empty slot
// returns 1. An entry that was blanked by number has no event and may be taken over.
int CQuarnWrk::ResetEvntPos(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return 1;
    const DWORD n = pEvnt->GetEvntNo();
    if (n >= m_aEvntPos.size()) {
        pEvnt->DispErrMsg("中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄに対応するﾎﾟｼﾞｼｮﾝ配列を変更する際にｴﾗｰが発生した。",
                          "ｲﾍﾞﾝﾄ番号に誤りがあります。", "CQuarnWrkｸﾗｽのResetEvntPosﾒｿｯﾄﾞを参照して下さい。",
                          FormatC("ｲﾍﾞﾝﾄ番号 = %u    ｲﾍﾞﾝﾄ登録可能な数 = %zu", n, m_aEvntPos.size()));
        return 1;
    }
    CQuarnPos* pEntry = m_aEvntPos[n].get();
    // Another event's entry is not taken over by an event that shares its number.
    if (!pEntry || (pEntry->GetWrkEvnt() && pEntry->GetWrkEvnt() != pEvnt))
        return 1;
    POSITION pt = nullptr, pb = nullptr, pe = nullptr;
    pEvnt->GetPos(&pt, &pb, &pe);
    pEntry->Set(pt, pb, pe, pEvnt, pEvnt);
    pEntry->SetFollowsWrkEvnt(true);
    return 0;
}

// Blanks the entry but leaves it in its slot, so the number still counts as taken. ResetAllEvntPos
// later sees it as detached and frees the slot.
int CQuarnWrk::ResetEvntPos(DWORD no)
{
    CQuarnPos* pEntry = EntryAt(no);
    if (!pEntry)
        return 1;
    pEntry->Set(nullptr, nullptr, nullptr);
    pEntry->SetWrkEvnt(nullptr);
    pEntry->SetRefWrkEvnt(nullptr);
    return 0;
}

// Drops the detached entries together with the events they own, keeps the rest under their
// numbers, and finds the highest number still in use, or 0 when nothing remains.
int CQuarnWrk::ResetAllEvntPos()
{
    m_iMaxEvntNo = 0;
    for (size_t i = 0; i < m_aEvntPos.size(); ++i) {
        auto& entry = m_aEvntPos[i];
        if (!entry)
            continue;
        if (!IsDetached(*entry)) {
            m_iMaxEvntNo = static_cast<LONG>(i);
            continue;
        }
        // Takes hold of the event before the entry that names it is deleted; the event itself goes
        // at the end of this pass, after its entry.
        std::unique_ptr<CQuarnWrkEvnt> pDetached(OwnedDetachedEvnt(*entry));
        entry.reset();
    }
    return 0;
}

// With 0 the detached events outlive their entries, so the caller must already hold them in a
// list, as Renumber does; otherwise nothing would refer to them any more.
void CQuarnWrk::ClearEvntPosArray(int bDelDetached)
{
    for (auto& entry : m_aEvntPos) {
        if (!entry)
            continue;
        std::unique_ptr<CQuarnWrkEvnt> pDetached(bDelDetached ? OwnedDetachedEvnt(*entry) : nullptr);
        entry.reset();
    }
    m_aEvntPos.clear();
    m_iMaxEvntNo = 0;
}

// The tables by number are derived from the tracks and the array, so dropping them costs a rebuild
// at the next use and loses no song data.
void CQuarnWrk::ReleaseIndexes()
{
    m_byNo = {};
    m_firstByNo = {};
    m_noteIndex = {};
    m_timeIndex = {};
    m_kinds = {};
}

void CQuarnWrk::ReleaseEvntPosArray()
{
    ClearEvntPosArray(1);
    // clear keeps a vector's capacity; swapping with an empty temporary lets its memory go as
    // well. The entries are deleted before the pool is asked to give back what is unused.
    CQuarnPosArray().swap(m_aEvntPos);
    ReleaseIndexes();
    // The pool kept the slots for the entries of the next copy of a work;
    // the song's events are made next, from memory of their own.
    CQuarnPos::GiveBackUnused();
}

// Reads the event straight from the entry without checking its place, so detached events are found
// too. On failure both out pointers keep their values.
int CQuarnWrk::GetEvntPos(DWORD no, CQuarnWrkEvnt** ppEvnt, CQuarnWrkEvnt** ppRefEvnt) const
{
    const CQuarnPos* pEntry = EntryAt(no);
    if (!pEntry || !pEntry->GetWrkEvnt())
        return 1;
    if (ppEvnt)
        *ppEvnt = pEntry->GetWrkEvnt();
    if (ppRefEvnt)
        *ppRefEvnt = pEntry->GetRefWrkEvnt();
    return 0;
}

int CQuarnWrk::GetEvntPos(DWORD no, CQuarnWrkEvnt** ppEvnt) const
{
    return GetEvntPos(no, ppEvnt, nullptr);
}

int CQuarnWrk::GetEvntPos(const CQuarnWrkEvnt* pEvnt, CQuarnPos** ppPos) const
{
    if (!IsEvntPos(pEvnt))
        return 1;
    CQuarnPos* pEntry = EntryAt(pEvnt->GetEvntNo());
    if (!pEntry)
        return 1;
    if (ppPos)
        *ppPos = pEntry;
    return 0;
}

// Tries the slot under the event's own number and then walks the whole array, so an event whose
// number was changed after it was registered is still found, at the price of the walk.
int CQuarnWrk::IsEvntPos(const CQuarnWrkEvnt* pEvnt) const
{
    if (!pEvnt)
        return 0;
    if (const CQuarnPos* pEntry = EntryAt(pEvnt->GetEvntNo()); pEntry && pEntry->GetWrkEvnt() == pEvnt)
        return 1;
    for (const auto& entry : m_aEvntPos)
        if (entry && entry->GetWrkEvnt() == pEvnt)
            return 1;
    return 0;
}

int CQuarnWrk::DeleteEvntPos(const CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return 1;
    const DWORD n = pEvnt->GetEvntNo();
    CQuarnPos* pEntry = EntryAt(n);
    // Another event's entry under the same number stays.
    if (!pEntry || (pEntry->GetWrkEvnt() && pEntry->GetWrkEvnt() != pEvnt))
        return 1;
    // The slot becomes empty but m_iMaxEvntNo stays, so the search in GetFreeEvntNo does not come
    // back to this number.
    m_aEvntPos[n].reset();
    return 0;
}

int CQuarnWrk::DeleteEvnt(CQuarnWrkEvnt* pEvnt)
{
    if (!pEvnt)
        return 1;
    bool inTree = false;
    // Compares pointers without reading through pEvnt, so the argument is not touched until it has
    // been found in a block. A detached event is not found and gives 1.
    ForEachEvnt([&](CQuarnWrkEvnt* e) { inTree = inTree || e == pEvnt; });
    if (!inTree)
        return 1;
    // The number is read from the event, so its entry has to go before the event does.
    const int r1 = DeleteEvntPos(pEvnt);
    const int r2 = CQuarnWrkUtil::DelEvnt(pEvnt);
    return r1 | r2;
}

CQuarnWrkEvnt* CQuarnWrk::GetEvnt(POSITION posTrk, POSITION posBlk, POSITION posEvnt) const
{
    // Each step checks that the position is a live node of its list that
    // still holds what the position named, so a stale position leads
    // nowhere rather than into freed memory or to another item.
    if (!m_lstTrk.IsLivePosition(posTrk))
        return nullptr;
    const CQuarnWrkTrk* t = m_lstTrk.GetAt(posTrk);
    if (!t || t->GetPosTrk() != posTrk || !t->GetBlkList()->IsLivePosition(posBlk))
        return nullptr;
    const CQuarnWrkBlk* b = t->GetBlkList()->GetAt(posBlk);
    if (!b || b->GetPosBlk() != posBlk || !b->GetEvntList()->IsLivePosition(posEvnt))
        return nullptr;
    CQuarnWrkEvnt* e = b->GetEvntList()->GetAt(posEvnt);
    // The last comparison also demands that the event names this block as its owner, so the links
    // must agree in both directions.
    return e && e->GetPosEvnt() == posEvnt && e->GetOwner() == b ? e : nullptr;
}

int CQuarnWrk::GetEvnt(POSITION posTrk, POSITION posBlk, POSITION posEvnt, CQuarnWrkEvnt** ppEvnt) const
{
    return HandOut(GetEvnt(posTrk, posBlk, posEvnt), ppEvnt);
}

// The rule run looks events up by number many times per note-on. While no
// list of tracks, blocks or events changed, the nodes an entry's positions
// name hold what they held at its last look-up, so only the fields the full
// check compares can differ, and the items holding them are still alive.
uint64_t CQuarnWrk::PlaceStamp()
{
    // A sum of change counts: as they go up, a change in any of them gives a new stamp. The added
    // 1 keeps it from being 0, which marks a table as not filled. The list counts are per kind of
    // list, so a change in another work makes the results stale too.
    return CQuarnWrkTrkList::GetKindChangeCount() + CQuarnWrkBlkList::GetKindChangeCount() +
           CQuarnWrkEvntOwnList::GetKindChangeCount() + CQuarnPlaceChanges::Get() + 1;
}

CQuarnWrkEvnt* CQuarnWrk::Resolve(DWORD no) const
{
    // While the stamp fits, the table's answer is final, even when it is null.
    if (m_byNo.stamp != 0 && no < m_byNo.evnts.size() && m_byNo.stamp == PlaceStamp())
        return m_byNo.evnts[no];
    const CQuarnPos* pEntry = EntryAt(no);
    if (!pEntry)
        return nullptr;
    // This stamp leaves out the place changes, so a remembered result survives changes to entries
    // and event fields. That is why the positions and the owner are compared again below before it
    // is used.
    const uint64_t stamp = CQuarnWrkTrkList::GetKindChangeCount() + CQuarnWrkBlkList::GetKindChangeCount() +
                           CQuarnWrkEvntOwnList::GetKindChangeCount() + 1;
    if (const CQuarnPos::Resolved& r = pEntry->GetResolved(); r.stamp == stamp)
        return r.trk->GetPosTrk() == pEntry->GetTrk() && r.blk->GetPosBlk() == pEntry->GetBlk() &&
                       r.evnt->GetPosEvnt() == pEntry->GetEvnt() && r.evnt->GetOwner() == r.blk
                   ? r.evnt
                   : nullptr;
    CQuarnWrkEvnt* e = GetEvnt(pEntry->GetTrk(), pEntry->GetBlk(), pEntry->GetEvnt());
    // Just a hit is stored; a number that leads nowhere is checked in full the next time.
    if (e)
        pEntry->SetResolved({m_lstTrk.GetAt(pEntry->GetTrk()), e->GetOwner(), e, stamp});
    return e;
}

void CQuarnWrk::RememberEvntsByNo() const
{
    if (GetRememberedEvnts())
        return;
    const uint64_t stamp = PlaceStamp();
    // Zeroed while the table is filled, so that Resolve does not answer from half-written slots.
    // The stamp taken beforehand is set at the end and makes the table valid.
    m_byNo.stamp = 0;
    m_byNo.evnts.resize(m_aEvntPos.size());
    for (DWORD no = 0; no < m_aEvntPos.size(); ++no)
        m_byNo.evnts[no] = Resolve(no);
    m_byNo.stamp = stamp;
}

// Null unless the table matches both the stamp and the size of the array. The pointer serves until
// the next change, so it should be fetched again after one.
const std::vector<CQuarnWrkEvnt*>* CQuarnWrk::GetRememberedEvnts() const
{
    return m_byNo.stamp != 0 && m_byNo.evnts.size() == m_aEvntPos.size() && m_byNo.stamp == PlaceStamp()
               ? &m_byNo.evnts
               : nullptr;
}

int CQuarnWrk::GetEvntInEvntPosArray(DWORD no, CQuarnWrkEvnt** ppEvnt) const
{
    return HandOut(Resolve(no), ppEvnt);
}

CQuarnWrkEvnt* CQuarnWrk::GetEvntInEvntPosArray(DWORD no, int bStrict) const
{
    const CQuarnPos* pEntry = EntryAt(no);
    if (!pEntry)
        return nullptr;
    CQuarnWrkEvnt* e = Resolve(no);
    // When the full check fails, a non-strict caller still gets the event the entry names. This is
    // how a detached event can be reached by number.
    return e || bStrict ? e : pEntry->GetWrkEvnt();
}

CQuarnWrkEvnt* CQuarnWrk::GetEvntBySeqWrkEvnt(LONG no) const
{
    CQuarnWrkEvnt* found = nullptr;
    ForEachEvnt([&](CQuarnWrkEvnt* e) {
        if (!found && e->GetSeqWrkEvnt() && e->GetSeqWrkEvnt()->GetEvntNo() == static_cast<DWORD>(no))
            found = e;
    });
    return found;
}

// Searches the blocks by the events' own numbers, without the array. After a change the first
// look-up walks and sets seen; the second builds the table and later ones read it, so a single
// look-up does not pay for a table.
CQuarnWrkEvnt* CQuarnWrk::GetEvntByEvntNo(LONG no) const
{
    // The chord searches look up the numbers after every note's own, so a
    // walk per look-up made a rule run quadratic in the song's length.
    const DWORD wanted = static_cast<DWORD>(no);
    FirstByNo& t = m_firstByNo;
    const CQuarnWrkNoteIndex::Stamp stamp = NoteIndexStamp();
    if (t.stamp != stamp) {
        t.stamp = stamp;
        t.built = t.seen = false;
    }
    if (!t.built && t.seen) {
        // Renumber numbers the events from 0 up: a table twice the array
        // holds them, and a stray large number does not make it grow.
        t.evnts.assign(2 * m_aEvntPos.size() + 16, nullptr);
        ForEachEvnt([&](CQuarnWrkEvnt* e) {
            // The first event with a number keeps the slot, which gives the same answer as the
            // walk when numbers repeat.
            if (e->GetEvntNo() < t.evnts.size() && !t.evnts[e->GetEvntNo()])
                t.evnts[e->GetEvntNo()] = e;
        });
        t.built = true;
    }
    // An empty slot of a built table means that no event has the number. Numbers beyond it, from
    // 216 up for an array of 100, still need the walk.
    if (t.built && wanted < t.evnts.size())
        return t.evnts[wanted];
    t.seen = true;
    CQuarnWrkEvnt* found = nullptr;
    ForEachEvnt([&](CQuarnWrkEvnt* e) {
        if (!found && e->GetEvntNo() == wanted)
            found = e;
    });
    return found;
}

// Looks behind the highest registered number, so gaps below it are not filled. Without an empty
// slot the size of the array is returned, which is a number the caller must grow the array for. A
// new work offers 1 first.
DWORD CQuarnWrk::GetFreeEvntNo() const
{
    for (size_t i = static_cast<size_t>(m_iMaxEvntNo) + 1; i < m_aEvntPos.size(); ++i)
        if (!m_aEvntPos[i])
            return static_cast<DWORD>(i);
    return static_cast<DWORD>(m_aEvntPos.size());
}

DWORD CQuarnWrk::GetFreeEvntNo(DWORD no) const
{
    // A number beyond the array counts as free and is returned as it is.
    if (no >= m_aEvntPos.size() || !m_aEvntPos[no])
        return no;
    return GetFreeEvntNo();
}
