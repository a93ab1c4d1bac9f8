#include "engine/rules/QuarnCreExpMgr.h"

#include "engine/rules/QuarnCreExpTarget.h"
#include "engine/rules/QuarnExpRegistry.h"
#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnPrmExp.h"
#include "engine/work/QuarnProgress.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "platform/CRuntime.h"
#include "platform/SlotPool.h"

#include <algorithm>
#include <cmath>

namespace {

// A set's step on one note-on takes far longer than memory does: while it
// runs, the next note-ons of a walk are fetched in stages, the event three
// gaps ahead, what it points to two gaps ahead, the set's row one gap ahead
// (see CQuarnWrkEvnt::PrefetchStep). The walk's steps are long enough for a
// gap of one; the draw and output steps on one note-on are short.
template <class EvntAt>
void PrefetchAhead(size_t i, size_t size, size_t gap, UINT setNo, EvntAt evntAt)
{
    for (int stage = 0; stage < 3; ++stage)
        if (const size_t k = i + (3 - static_cast<size_t>(stage)) * gap; k < size)
            if (const CQuarnWrkEvnt* e = evntAt(k))
                e->PrefetchStep(stage, setNo);
}

// The gap of the draw and output steps.
constexpr size_t kOutAhead = 4;

// Calls fn(track) for every track of the work, in list order.
template <class Fn>
void ForEachTrk(const CQuarnWrk& wrk, Fn fn)
{
    for (POSITION pos = wrk.GetHeadPos(); pos;)
        fn(wrk.GetNext(pos));
}

template <class Fn>
void ForEachBlk(const CQuarnWrkTrk& trk, Fn fn)
{
    for (POSITION pos = trk.GetHeadPos(); pos;)
        fn(trk.GetNext(pos));
}

// Calls fn(event) for every event of the block, first to last or last to first;
// fn answers false to stop.
template <class Fn>
bool ForEachEvnt(const CQuarnWrkBlk& blk, bool forward, Fn fn)
{
    for (POSITION pos = forward ? blk.GetHeadPos() : blk.GetTailPos(); pos;) {
        CQuarnWrkEvnt* e = forward ? blk.GetNext(pos) : blk.GetPrev(pos);
        if (!fn(e))
            return false;
    }
    return true;
}

const char* const kMstrSuffix = ", Mstr";

bool EndsWithMstr(std::string_view t)
{
    const size_t n = std::char_traits<char>::length(kMstrSuffix);
    return t.size() >= n && t.compare(t.size() - n, n, kMstrSuffix) == 0;
}

// The host hears of the walk's progress once in this many events.
constexpr int kTicksPerUpdate = 100;

} // namespace

CQuarnCreExpMgr::CQuarnCreExpMgr(CQuarnWrk* wrk, IQuarnCreExpTarget* exp, CQuarnRul* rul)
    : m_pWrk(wrk), m_pExp(exp), m_pRul(rul)
{
}

CQuarnCreExpMgr::~CQuarnCreExpMgr() = default;

void CQuarnCreExpMgr::Get(CQuarnWrk** wrk, IQuarnCreExpTarget** exp, CQuarnRul** rul, CQuarnTimeInfo** info) const
{
    if (wrk)
        *wrk = m_pWrk;
    if (exp)
        *exp = m_pExp;
    if (rul)
        *rul = m_pRul;
    if (info)
        *info = m_pTimeInfo;
}

void CQuarnCreExpMgr::Set(CQuarnWrk* wrk, IQuarnCreExpTarget* exp, CQuarnRul* rul, CQuarnTimeInfo* info)
{
    if (wrk)
        m_pWrk = wrk;
    if (exp)
        m_pExp = exp;
    if (rul)
        m_pRul = rul;
    m_pTimeInfo = info;
    if (m_pRul)
        m_pRul->SetTimeInfo(info);
}

void CQuarnCreExpMgr::Tick(int& counter) const
{
    if (++counter > kTicksPerUpdate) {
        if (m_pHost)
            m_pHost->UpdateProgress(0);
        counter = 0;
    }
}

bool CQuarnCreExpMgr::Ticks(int& counter, unsigned long& count) const
{
    // Tick calls the host at every tick that takes the counter past its
    // span, and starts it again from 0.
    unsigned long made = 0;
    bool called = false;
    while (count - made >= static_cast<unsigned long>(kTicksPerUpdate + 1 - counter)) {
        made += static_cast<unsigned long>(kTicksPerUpdate + 1 - counter);
        counter = 0;
        if (m_pHost) {
            called = true;
            m_pHost->UpdateProgress(0);
            if (!WalkStands()) {
                count = made;
                return true;
            }
        }
    }
    counter += static_cast<int>(count - made);
    return called;
}

int CQuarnCreExpMgr::Create()
{
    if (!m_pWrk || !m_pRul)
        return 1;
    if (const int r = Clear())
        return r;
    // The last run's results are let go: its memory, kept by the result
    // pools, waits for this one.
    SlotPool::BeginBatch();
    const int r = CreateAll();
    ReleaseRunScratch();
    return r;
}

int CQuarnCreExpMgr::CreateAll()
{
    for (int i = 0; i < 2; ++i)
        if (const CQuarnRulInit* init = m_pRul->GetInit(i))
            if (init->GetCount() > 0)
                if (const int r = CreateExp(*init))
                    return r;
    if (CalcProb())
        return 1;
    return CreExpByProb() ? 1 : 0;
}

// The master flags are read by the output step only, and the notes of the
// walks are found again by the next run: on a long part they are a byte
// per set for every event and a number for every event found, which stood
// beside the conversion of the part to its end.
void CQuarnCreExpMgr::ReleaseRunScratch()
{
    decltype(m_master)().swap(m_master);
    m_walk = WalkNotes();
}

int CQuarnCreExpMgr::Clear()
{
    m_master.clear();
    const int a = ClearWrk(1), b = ClearExp(), c = ClearRul();
    return a || b || c ? 1 : 0;
}

int CQuarnCreExpMgr::ClearWrk(int flag)
{
    if (!flag || !m_pWrk)
        return 0;
    ForEachTrk(*m_pWrk, [](CQuarnWrkTrk* trk) {
        ForEachBlk(*trk, [](CQuarnWrkBlk* blk) {
            ForEachEvnt(*blk, true, [](CQuarnWrkEvnt* e) {
                e->ClearResults();
                e->ClearNoteInfo();
                return true;
            });
        });
    });
    return 0;
}

int CQuarnCreExpMgr::ClearExp()
{
    if (m_pExp)
        m_pExp->ClearEvntStrList();
    return 0;
}

int CQuarnCreExpMgr::ClearRul()
{
    if (!m_pRul)
        return 1;
    m_pRul->ClearGlobalArray();
    m_pRul->ClearRulDataEvntArray();
    return 0;
}

int CQuarnCreExpMgr::CreateExp(const CQuarnRulInit& init)
{
    if (!m_pExp)
        return 1;
    for (const auto& trk : init.GetTrkList())
        for (const auto& blk : trk->GetBlkList())
            for (const auto& call : blk->GetEvntList()) {
                const CExString text = call->GetExpEvnt();
                if (!text.empty())
                    if (const int r = m_pExp->AddInitText(trk->GetTrkNo(), blk->GetBlkNo(), text))
                        return r;
            }
    return 0;
}

int CQuarnCreExpMgr::CalcProb()
{
    if (!m_pWrk || !m_pRul || !m_pExp)
        return 1;
    const int nest = m_pRul->GetProcNest();
    m_pExp->Clear();
    CQuarnWrkTrk* masterTrk = m_pWrk->Get(static_cast<int>(0));
    CQuarnWrkBlk* masterBlk = masterTrk ? masterTrk->Get(static_cast<int>(0)) : nullptr;
    CQuarnWrkTrk* partTrk = nullptr;
    for (int k = 1; k < m_pWrk->GetCount() && !partTrk; ++k) {
        CQuarnWrkTrk* t = m_pWrk->Get(static_cast<DWORD>(k));
        if (t && t->GetSelTrk() && t->Get(static_cast<int>(0)))
            partTrk = t;
    }
    m_pExp->MakeSkeleton(masterTrk, masterBlk, partTrk, partTrk ? partTrk->Get(static_cast<int>(0)) : nullptr);
    m_iExpCount = 0;
    // The notes of the walks are read again for this run's work.
    m_walk.byNo = nullptr;
    int r = 0;
    if (nest == 0) {
        const int dir = m_pRul->GetDirection();
        r = dir == 0 || dir == 1 ? WalkWrk(dir, nullptr) : 1;
    } else if (nest == 1) {
        for (const auto& set : m_pRul->GetRulSetList()) {
            const int dir = set->GetDirection();
            r = dir == 0 || dir == 1 ? WalkWrk(dir, set.get()) : (dir == 2 || dir == 3 ? WalkBlocks(dir, *set) : 1);
            if (r)
                break;
        }
    }
    m_pWrk->ClearExv();
    return r;
}

int CQuarnCreExpMgr::WalkWrk(int direction, CQuarnRulSet* set)
{
    // Read through a const work: asking for the array to change it would
    // make the work forget the events it remembers by number.
    const CQuarnWrk& wrk = *m_pWrk;
    const DWORD size = static_cast<DWORD>(wrk.GetEvntPosArray()->size());
    wrk.RememberEvntsByNo();
    int counter = 20;
    const WalkNotes* walk = NotesToWalk();
    if (!walk)
        return WalkWrkFrom(direction, set, size, 0, counter, false);
    // The walk steps on the notes it finds, in its order, while they stand;
    // what a step changes of them is walked on by number. A walk backwards
    // steps down the same list.
    const size_t count = walk->notes.size();
    const ptrdiff_t stride = direction == 0 ? 1 : -1;
    const WalkNote* const first = count == 0 ? nullptr : (direction == 0 ? walk->notes.data() : &walk->notes.back());
    const unsigned long foundCount = walk->foundNos.size();
    const UINT setNo = set ? static_cast<UINT>(set->GetSetNo()) : 0;
    // The progress counts every event the walk finds, in its order; a host
    // that changes what the walk steps on has the walk go on by number from
    // the event it counted last.
    unsigned long ticked = 0;
    auto tickTo = [&](unsigned long found) {
        unsigned long made = found - ticked;
        // Short of the next update the count only grows.
        if (made < static_cast<unsigned long>(kTicksPerUpdate + 1 - counter)) {
            counter += static_cast<int>(made);
            ticked = found;
            return true;
        }
        const bool called = Ticks(counter, made);
        ticked += made;
        return !called || WalkStands();
    };
    auto tickedPlace = [&] {
        const unsigned long no = walk->foundNos[direction == 0 ? ticked - 1 : foundCount - ticked];
        return direction == 0 ? no : size - 1 - no;
    };
    for (size_t i = 0; i < count; ++i) {
        const WalkNote* const note = first + static_cast<ptrdiff_t>(i) * stride;
        if (set) {
            // The stages of CQuarnWrkEvnt::PrefetchStep, three, two and one
            // notes ahead.
            if (i + 3 < count)
                note[3 * stride].e->PrefetchStep(0, setNo);
            if (i + 2 < count)
                note[2 * stride].e->PrefetchStep(1, setNo);
            if (i + 1 < count)
                note[stride].e->PrefetchStep(2, setNo);
            if (!tickTo(direction == 0 ? note->found : foundCount - note->found + 1))
                return WalkWrkFrom(direction, set, size, tickedPlace(), counter, true);
        }
        if (const int r = set ? SetStep(note->e, *set) : AllSetsStep(note->e))
            return r;
        if (!WalkStands())
            return WalkWrkFrom(direction, set, size, (direction == 0 ? note->no : size - 1 - note->no) + 1, counter,
                               false);
    }
    if (set && !tickTo(foundCount))
        return WalkWrkFrom(direction, set, size, tickedPlace(), counter, true);
    return 0;
}

int CQuarnCreExpMgr::WalkWrkFrom(int direction, CQuarnRulSet* set, DWORD size, unsigned long from, int& counter,
                                  bool tickedFrom)
{
    const CQuarnWrk& wrk = *m_pWrk;
    for (DWORD k = static_cast<DWORD>(from); k < size; ++k) {
        // A step looks up four numbers: the events kept by number are
        // checked once for all of them.
        const std::vector<CQuarnWrkEvnt*>* byNo = wrk.GetRememberedEvnts();
        auto at = [&](size_t i) {
            const DWORD no = static_cast<DWORD>(direction == 0 ? i : size - 1 - i);
            return byNo ? (*byNo)[no] : wrk.GetEvntInEvntPosArray(no, 1);
        };
        if (set)
            PrefetchAhead(k, size, 1, static_cast<UINT>(set->GetSetNo()), at);
        CQuarnWrkEvnt* e = at(k);
        if (!e)
            continue;
        if (set && !(tickedFrom && k == from))
            Tick(counter);
        if (!e->GetSelTrk() || !e->IsNoteOn())
            continue;
        if (const int r = set ? SetStep(e, *set) : AllSetsStep(e))
            return r;
    }
    return 0;
}

const CQuarnCreExpMgr::WalkNotes* CQuarnCreExpMgr::NotesToWalk()
{
    if (WalkStands())
        return &m_walk;
    const CQuarnWrk& wrk = *m_pWrk;
    const std::vector<CQuarnWrkEvnt*>* byNo = wrk.GetRememberedEvnts();
    m_walk.byNo = nullptr;
    if (!byNo || !CQuarnRulDerived::On())
        return nullptr;
    m_walk.notes.clear();
    m_walk.foundNos.clear();
    for (size_t no = 0; no < byNo->size(); ++no)
        if (CQuarnWrkEvnt* e = (*byNo)[no]) {
            m_walk.foundNos.push_back(static_cast<DWORD>(no));
            if (e->GetSelTrk() && e->IsNoteOn())
                m_walk.notes.push_back({e, static_cast<unsigned long>(no), m_walk.foundNos.size()});
        }
    const CQuarnWrkNoteIndex::Stamp stamp = wrk.NoteIndexStamp();
    m_walk.place = stamp.place;
    m_walk.evnts = stamp.evnts;
    m_walk.byNo = byNo;
    return &m_walk;
}

bool CQuarnCreExpMgr::WalkStands() const
{
    if (!m_walk.byNo || m_pWrk->GetRememberedEvnts() != m_walk.byNo)
        return false;
    const CQuarnWrkNoteIndex::Stamp stamp = m_pWrk->NoteIndexStamp();
    return stamp.place == m_walk.place && stamp.evnts == m_walk.evnts;
}

int CQuarnCreExpMgr::WalkBlocks(int direction, CQuarnRulSet& set)
{
    const int n = set.GetSetNo();
    if (n < 0)
        return 1;
    bool anySelected = false;
    int r = 0;
    for (POSITION tp = m_pWrk->GetHeadPos(); tp && r == 0;) {
        CQuarnWrkTrk* trk = m_pWrk->GetNext(tp);
        if (!trk->GetSelTrk())
            continue;
        anySelected = true;
        if (trk->GetCount() == 0)
            return 1;
        for (POSITION bp = trk->GetHeadPos(); bp && r == 0;) {
            CQuarnWrkBlk* blk = trk->GetNext(bp);
            int counter = 20;
            ForEachEvnt(*blk, direction == 2, [&](CQuarnWrkEvnt* e) {
                if (direction == 3)
                    Tick(counter);
                if (e->IsNoteOn() && !e->GetSearch(static_cast<UINT>(n)))
                    r = SetStep(e, set);
                return r == 0;
            });
        }
    }
    return anySelected ? r : 1;
}

int CQuarnCreExpMgr::AllSetsStep(CQuarnWrkEvnt* e)
{
    if (!e || !m_pRul || m_pRul->GetCount() == 0)
        return 1;
    for (const auto& set : m_pRul->GetRulSetList())
        if (const int r = SetStep(e, *set))
            return r;
    return 0;
}

// One note-on for one set: run it, store its probability and, when it fires,
// mark what it searched and store its expression texts on the event until
// the draw decides whether the note-on keeps them. Only a kept note-on gets
// the record built from them: a set fires on many more note-ons than it
// keeps, and a record weighs several times its texts.
int CQuarnCreExpMgr::SetStep(CQuarnWrkEvnt* e, CQuarnRulSet& set)
{
    CQuarnUtil::YieldMessage();
    if (!e)
        return 1;
    const int n = set.GetSetNo();
    if (e->GetSearch(static_cast<UINT>(n)))
        return 0;
    if (const int r = set.SetWrkEvnt(e))
        return r;
    set.ClearOnlyEvntOfDataAryArray();
    // A run's opening Break is read from the note before the run is set up.
    const CQuarnRulSet::FirstEntry first = set.TestFirstEntry();
    if (first == CQuarnRulSet::FirstEntry::Breaks)
        set.EndAtFirst();
    else if (const int r = first == CQuarnRulSet::FirstEntry::Passes ? set.SearchAfterFirst() : set.Search())
        return r;
    double p = 0.0;
    {
        // The probability and the texts read the formulas the search read
        // last; only the probability written in between changes a note.
        CQuarnRulStill still(true);
        if (const int r = set.GetDataVal(&p))
            return r;
    }
    if (!std::isfinite(p))
        p = 0.0;
    SetProb(e, static_cast<UINT>(n), p);
    if (p > 0.0) {
        // The list is the driver's: the event keeps the texts packed.
        CExStringList& texts = m_texts;
        int master = 0;
        {
            CQuarnRulStill still(true);
            set.SetSearchFlag(1);
            set.GetExpEvnt(texts, &master, !m_bWholeDebug);
        }
        if (!texts.empty()) {
            e->SetExpEvntList(static_cast<UINT>(n), &texts);
            std::vector<uint8_t>& flags = m_master[&set];
            if (flags.size() <= e->GetEvntNo())
                flags.resize(std::as_const(*m_pWrk).GetEvntPosArray()->size() + 1);
            flags[e->GetEvntNo()] = static_cast<uint8_t>(master != 0);
        }
    }
    return 0;
}

int CQuarnCreExpMgr::SetProb(CQuarnWrkEvnt* e, UINT setNo, double prob)
{
    if (!e)
        return 1;
    return e->SetProb(setNo, std::isfinite(prob) ? prob : 0.0) ? 0 : 1;
}

int CQuarnCreExpMgr::SetPrmExp(CQuarnWrkEvnt* e, UINT setNo)
{
    if (!e || !e->IsNoteOn() || !m_pRul)
        return 1;
    CQuarnRulSet* set = m_pRul->GetBySetNo(static_cast<int>(setNo));
    return set ? SetStep(e, *set) : 1;
}

// One walk over every note-on: the probability sums count all tracks, the
// candidate lists only the selected ones, in the order a walk over them
// visits them. One walk reads each note-on's results for all sets at once,
// where the draw and output steps walking every event once per set would
// revisit each event as many times as there are sets.
std::vector<double> CQuarnCreExpMgr::CollectCandidates()
{
    std::vector<double> mass;
    for (auto& list : m_cands)
        list.clear();
    m_notes.clear();
    m_blkSizes.clear();
    m_iWalkEnd = 1;
    ForEachTrk(*m_pWrk, [&](CQuarnWrkTrk* trk) {
        const bool selected = trk->GetSelTrk() != 0;
        if (selected)
            m_iWalkEnd = trk->GetCount() == 0 ? 1 : 0;
        ForEachBlk(*trk, [&](CQuarnWrkBlk* blk) {
            const UINT blkIndex = static_cast<UINT>(m_blkSizes.size());
            UINT idx = 0;
            ForEachEvnt(*blk, true, [&](CQuarnWrkEvnt* e) {
                ++idx;
                if (!e->IsNoteOn())
                    return true;
                const UINT probSize = e->GetProbSize();
                if (mass.size() < probSize)
                    mass.resize(probSize, 0.0);
                m_held.clear();
                e->AppendSetHeld(m_held);
                for (const CQuarnSetHeld& h : m_held)
                    if (h.prob > 0.0)
                        mass[h.setNo] += h.prob;
                if (!selected)
                    return true;
                const UINT size = std::max({probSize, e->GetOutSize(),
                                            static_cast<UINT>(e->GetPrmExpArraySize())});
                if (m_cands.size() < size)
                    m_cands.resize(size);
                const UINT note = static_cast<UINT>(m_notes.size());
                bool any = false;
                // Each set's list gets its note-ons in walk order, whatever
                // the order of the sets within one note-on.
                for (const CQuarnSetHeld& h : m_held) {
                    const bool out = h.out != 0;
                    if (h.prob > 0.0 || out || h.prm) {
                        m_cands[h.setNo].push_back({h.prob, note, out, h.prm});
                        any = true;
                    }
                }
                if (any)
                    m_notes.push_back({e, blkIndex, idx});
                return true;
            });
            if (selected)
                m_blkSizes.push_back(idx);
        });
    });
    return mass;
}

// The progress calls a walk over the selected tracks makes when it visits
// the first blocks whole and lastVisited events of the next one.
void CQuarnCreExpMgr::TickVisited(size_t blocks, UINT lastVisited) const
{
    if (!m_pHost)
        return;
    auto visit = [this](UINT events) {
        int counter = 20;
        for (UINT k = 0; k < events; ++k)
            Tick(counter);
    };
    for (size_t b = 0; b < blocks && b < m_blkSizes.size(); ++b)
        visit(m_blkSizes[b]);
    visit(lastVisited);
}

int CQuarnCreExpMgr::CreExpByProb()
{
    if (!m_pWrk || !m_pRul)
        return 1;
    int result = 1;
    // Nothing the draw and output steps do changes a probability.
    const std::vector<double> masses = CollectCandidates();
    for (const auto& set : m_pRul->GetRulSetList()) {
        if (!set->GetHasExp())
            continue;
        const int n = set->GetSetNo();
        const double mass = n >= 0 && static_cast<size_t>(n) < masses.size() ? masses[static_cast<size_t>(n)] : 0.0;
        if ((result = Draw(*set, mass)) != 0)
            return result;
        if ((result = OutExp(*set)) != 0)
            return result;
    }
    m_pWrk->ClearExpStr();
    return result;
}

// The draw keeps, per set, note-ons in proportion to their probabilities:
// each one's chance is its share of the remaining mass times the remaining
// count, so the number kept tracks the sum of the probabilities.
int CQuarnCreExpMgr::Draw(CQuarnRulSet& set, double mass)
{
    const int n = set.GetSetNo();
    if (!m_pWrk || !m_pExp || n < 0)
        return 1;
    if (!(mass > 0.0))
        return 0;
    double count = mass;
    if (static_cast<size_t>(n) < m_cands.size()) {
        std::vector<Candidate>& cands = m_cands[static_cast<size_t>(n)];
        for (size_t i = 0; i < cands.size(); ++i) {
            PrefetchAhead(i, cands.size(), kOutAhead, static_cast<UINT>(n),
                          CandidateEvnts(cands, &Candidate::InDraw));
            Candidate& c = cands[i];
            if (!c.InDraw())
                continue;
            if (CQuarnUtil::Rand2() < c.p / mass * count) {
                count -= 1.0;
                CQuarnWrkEvnt* e = m_notes[c.note].e;
                // A mark stored is a 1; one that cannot be stored leaves what
                // the note held.
                c.marked = e->SetOut(static_cast<UINT>(n), 1) != 0;
                c.out = c.marked || e->GetOut(static_cast<UINT>(n)) != 0;
            }
            mass -= c.p;
            if (!(mass > 0.0)) {
                TickVisited(m_notes[c.note].blk, m_notes[c.note].idx);
                return 0;
            }
        }
    }
    TickVisited(m_blkSizes.size(), 0);
    return m_iWalkEnd;
}

int CQuarnCreExpMgr::OutExp(CQuarnRulSet& set)
{
    const int n = set.GetSetNo();
    if (!m_pWrk || !m_pExp)
        return 1;
    if (n < 0 || static_cast<size_t>(n) >= m_cands.size())
        return m_iWalkEnd;
    const std::vector<Candidate>& cands = m_cands[static_cast<size_t>(n)];
    for (size_t i = 0; i < cands.size(); ++i) {
        PrefetchAhead(i, cands.size(), kOutAhead, static_cast<UINT>(n),
                      CandidateEvnts(cands, &Candidate::ReachesOutput));
        const Candidate& c = cands[i];
        if (!c.ReachesOutput())
            continue;
        CQuarnWrkEvnt* e = m_notes[c.note].e;
        if (!c.out) {
            // Not drawn: its expression never reaches the conversion.
            if (c.prm)
                e->SetPrmExpArray(static_cast<UINT>(n), nullptr);
            continue;
        }
        if (const int r = set.SetWrkEvnt(e))
            return r;
        const CQuarnRulDataVal* prob = set.GetDataVal();
        const int keep = prob ? (prob->GetExv() && prob->GetInv() ? 1 : 0) : 1;
        if (keep) {
            set.GetDataExv()->SetData(1);
            // The run's texts are cleared once every set is out: the record
            // takes them over instead of a copy.
            if (e->HasExpEvntList(static_cast<UINT>(n)))
                OutExpEvnt(e, n, true);
            CreateKeptExp(e, set);
        } else {
            e->SetPrmExpArray(static_cast<UINT>(n), nullptr);
        }
        // A kept note the draw marked holds its 1 already.
        if (!(keep && c.marked))
            e->SetOut(static_cast<UINT>(n), keep);
    }
    return m_iWalkEnd;
}

int CQuarnCreExpMgr::CreateKeptExp(CQuarnWrkEvnt* e, const CQuarnRulSet& set)
{
    CQuarnPrmExp* rec = e->GetPrmExpArray(static_cast<UINT>(set.GetSetNo()));
    if (!rec)
        return 0;
    const auto it = m_master.find(&set);
    const int master = it != m_master.end() && e->GetEvntNo() < it->second.size() ? it->second[e->GetEvntNo()] : 0;
    // The new expressions are made without binary records: nothing of the
    // conversion reads them, and the event's record keeps its texts only.
    int result = 0;
    const IQuarnExpRegistry* reg = m_pRul ? m_pRul->GetExpRegistry() : nullptr;
    rec->ForEachExpStr([&](std::string_view text) {
        // A debug record kept by its class name alone takes its number and
        // makes nothing, as its whole text would have.
        if (reg && text.find('(') == std::string_view::npos && reg->IsDebug(text)) {
            ++m_iExpCount;
            result = 1;
            return;
        }
        // One text after another in the same string: a kept note-on has
        // several, and each asked for memory of its own.
        m_strExpText.assign(text);
        m_strExpText.EraseSpace();
        if (m_pExp->LoadExpEvnt(m_strExpText, m_iExpCount++, master, nullptr))
            result = 1;
    });
    return result;
}

int CQuarnCreExpMgr::DoOutExpEvnt(CQuarnWrkEvnt* e, int setNo)
{
    return OutExpEvnt(e, setNo, false);
}

int CQuarnCreExpMgr::OutExpEvnt(CQuarnWrkEvnt* e, int setNo, bool take)
{
    if (!e)
        return 0;
    auto rec = std::make_unique<CQuarnPrmExp>();
    if (take)
        rec->TakeExpStrs(e->TakeExpEvntList(static_cast<UINT>(setNo)));
    else if (const CExStringList* texts = e->GetExpEvntList(static_cast<UINT>(setNo)))
        rec->GetExpStrList() = *texts;
    return e->SetPrmExpArray(static_cast<UINT>(setNo), std::move(rec));
}

int CQuarnCreExpMgr::OutExpStrList(CExStringList& out)
{
    if (!m_pWrk || !m_pRul)
        return 1;
    out.clear();
    int counter = 0;
    out.emplace_back("TRK:0");
    out.emplace_back("BLK:0");
    auto emit = [&](const CQuarnWrkBlk& blk, int setNo, bool master) {
        ForEachEvnt(blk, true, [&](CQuarnWrkEvnt* e) {
            if (const CQuarnPrmExp* rec = e->GetPrmExpArray(static_cast<UINT>(setNo)))
                rec->ForEachExpStr([&](std::string_view t) {
                    if (EndsWithMstr(t) == master) {
                        const std::string_view text = master ? t.substr(0, t.size() - 6) : t;
                        out.push_back(CExString(FormatC("e%d:", counter++) + std::string(text)));
                    }
                });
            return true;
        });
    };
    bool anySelected = false;
    for (const auto& set : m_pRul->GetRulSetList())
        ForEachTrk(*m_pWrk, [&](CQuarnWrkTrk* trk) {
            if (!trk->GetSelTrk())
                return;
            anySelected = true;
            ForEachBlk(*trk, [&](CQuarnWrkBlk* blk) { emit(*blk, set->GetSetNo(), true); });
        });
    if (!anySelected)
        return 1;
    bool anyPart = false;
    ForEachTrk(*m_pWrk, [&](CQuarnWrkTrk* trk) {
        if (!trk->GetSelTrk() || trk->GetTrkNo() == 0)
            return;
        anyPart = true;
        std::string line = FormatC("TRK:%u", trk->GetTrkNo());
        if (trk->GetCh() != CQuarnWrkTrk::kNoCh && trk->GetCh() != CQuarnWrkTrk::kNoChAlt)
            line += FormatC(", ch%u", trk->GetCh() + 1);
        if (trk->GetPort() != CQuarnWrkTrk::kNoPort)
            line += FormatC(", port%u", trk->GetPort());
        out.emplace_back(line);
        ForEachBlk(*trk, [&](CQuarnWrkBlk* blk) {
            out.push_back(CExString(FormatC("BLK:%u", blk->GetBlkNo())));
            for (const auto& set : m_pRul->GetRulSetList())
                emit(*blk, set->GetSetNo(), false);
        });
    });
    return anyPart ? 0 : 1;
}
