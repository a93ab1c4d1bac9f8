#include "engine/rules/QuarnRulDataEvnt.h"

#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/RulSlots.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "engine/work/QuarnWrkUtilEdit.h"
#include "platform/CRuntime.h"
#include "platform/SlotPool.h"

#include <vector>

namespace {
// The global array and the event arrays make an entry for every note they
// take in and drop them all again when they are filtered, sorted or
// cleared: several times for every note a set rates, and the arrays of some
// sets span the whole part. Entries are made and freed in the slots of a
// pool of their own rather than on the heap. Never destroyed: entries of
// objects of static storage may be freed after this file's destructors ran.
SlotPool& EntryPool() { return PoolOf<CQuarnRulDataEvnt>(); }
} // namespace

void* CQuarnRulDataEvnt::operator new(std::size_t size) { return EntryPool().AllocateSized(size); }

void CQuarnRulDataEvnt::operator delete(void* p, std::size_t size) noexcept { EntryPool().FreeSized(p, size); }

CQuarnRulDataEvnt::CQuarnRulDataEvnt(CQuarnRulSet* set, UINT no, CQuarnWrkEvnt* evnt)
    : CQuarnRulData(RulDataKind::Evnt, set, no)
{
    SetEvnt(evnt, 1);
}

CQuarnRulDataEvnt::CQuarnRulDataEvnt(CQuarnRulSet* set, UINT no, CQuarnRulDataEvnt* related, BYTE code)
    : CQuarnRulData(RulDataKind::Evnt, set, no)
{
    SetDataEvnt(related, code);
}

void CQuarnRulDataEvnt::CopyFrom(const CQuarnRulDataEvnt& other)
{
    SetEvnt(other.m_pEvnt, 1);
    m_pRel = other.m_pRel;
    m_byType = other.m_byType;
    m_foundStill = 0;
}

CQuarnWrkEvnt* CQuarnRulDataEvnt::Step(CQuarnWrkEvnt* e, BYTE code)
{
    if (!e)
        return nullptr;
    switch (code) {
    case 1: return e;
    case 2: return CQuarnWrkUtilEdit::GetNextNoteEvnt(e);
    case 3: return CQuarnWrkUtilEdit::GetPrevNoteEvnt(e);
    case 4: return CQuarnWrkUtilEdit::GetWrkNextNoteEvnt(e);
    case 5: return CQuarnWrkUtilEdit::GetWrkPrevNoteEvnt(e);
    case 6: return CQuarnWrkUtilEdit::GetAllNextNoteEvnt(e);
    case 7: return CQuarnWrkUtilEdit::GetAllPrevNoteEvnt(e);
    default: return nullptr;
    }
}

// Relation chains are walked without recursion: the root's event is taken
// and each relation applied on the way back up. Inner data are read with
// their report on, as a nested read would do; only this datum's own read
// follows the caller's report flag. Chains are read at every use and are
// mostly a link or two long: the links of one read sit on the stack, and
// only a chain longer than that array goes to the heap.
CQuarnWrkEvnt* CQuarnRulDataEvnt::Resolve(int report) const
{
    if (m_pEvnt || !m_pRel) {
        if (!m_pEvnt && report)
            MarkErr();
        return m_pEvnt;
    }
    // The conditions of a set read the same relations one statement after
    // another.
    const std::uint64_t still = CQuarnRulEpoch::Still();
    if (still != 0 && m_foundStill == still)
        return m_pFound;
    CQuarnWrkEvnt* e = nullptr;
    // One link to a datum holding its event, the usual relation, is stepped
    // without gathering a chain.
    if (CQuarnWrkEvnt* root = m_pRel->m_pEvnt) {
        e = Step(root, m_byType);
        if (!e && report)
            MarkErr();
    } else {
        e = ResolveChain(report);
    }
    if (e && still != 0) {
        m_pFound = e;
        m_foundStill = still;
    }
    return e;
}

CQuarnWrkEvnt* CQuarnRulDataEvnt::ResolveChain(int report) const
{
    constexpr size_t kInline = 16;
    const CQuarnRulDataEvnt* inlineChain[kInline];
    std::vector<const CQuarnRulDataEvnt*> heapChain;
    size_t count = 0;
    const CQuarnRulDataEvnt* d = this;
    while (!d->m_pEvnt && d->m_pRel) {
        if (count < kInline) {
            inlineChain[count] = d;
        } else {
            if (count == kInline)
                heapChain.assign(inlineChain, inlineChain + kInline);
            heapChain.push_back(d);
        }
        ++count;
        d = d->m_pRel;
        if (count > kQuarnMaxSlotNo)
            return nullptr;
    }
    const CQuarnRulDataEvnt* const* chain = count > kInline ? heapChain.data() : inlineChain;
    CQuarnWrkEvnt* e = d->m_pEvnt;
    if (!e)
        d->MarkErr();
    for (size_t i = count; i-- > 0;) {
        e = Step(e, chain[i]->m_byType);
        if (!e && (chain[i] != this || report))
            chain[i]->MarkErr();
    }
    return e;
}

CQuarnWrkEvnt* CQuarnRulDataEvnt::Navigate(BYTE code, int report) const
{
    if (code == 1)
        return GetEvnt(report);
    CQuarnWrkEvnt* base = m_pEvnt ? m_pEvnt : (m_pRel ? m_pRel->GetEvnt(1) : nullptr);
    CQuarnWrkEvnt* e = Step(base, code);
    if (!e && report)
        MarkErr();
    return e;
}

UINT CQuarnRulDataEvnt::GetNavEvntNo(BYTE code, int report) const
{
    CQuarnWrkEvnt* e = Navigate(code, report);
    return e ? e->GetEvntNo() : kNoEvntNo;
}

bool CQuarnRulDataEvnt::ReadOtherMember(CQuarnWrkEvnt* e, BYTE code, double n, double& out) const
{
    out = 0.0;
    switch (code) {
    case kElmProb: out = e->GetProb(static_cast<UINT>(SaturateToInt32(n))); return true;
    case kElmCre: out = e->GetOut(static_cast<UINT>(SaturateToInt32(n))); return true;
    case kElmGen: case kElmFng: case kElmPos: case kElmCho: break;
    default: return false;
    }
    const CQuarnFngrInfo* f = e->GetFngrInfo();
    if (!f) {
        SetErrStrInfo();
        return true;
    }
    switch (code) {
    case kElmGen: out = f->GetGen(); break;
    case kElmFng: out = f->GetFng(); break;
    case kElmPos: out = f->GetPos(); break;
    default: out = f->GetCho(); break;
    }
    return true;
}

void CQuarnRulDataEvnt::SetErrStrInfo() const
{
    CQuarnRulSet* set = GetRulSet();
    if (!set)
        return;
    if (set->GetDataEvnt() == this)
        set->SetErrInfo(CExString("thisEvnt"));
    else
        set->SetErrInfo(CExString(FormatC("evnt%u", GetDataNo()).c_str()));
    MarkErr();
}

CQuarnRulDataEvnt* CQuarnRulEntryStore::Make(UINT n)
{
    m_entries.push_back(std::make_unique<CQuarnRulDataEvnt>(nullptr, n));
    return m_entries[m_fresh++].get();
}

CQuarnRulDataEvnt* CQuarnRulEntryStore::Adopt(std::unique_ptr<CQuarnRulDataEvnt> d)
{
    CQuarnRulDataEvnt* held = d.get();
    m_entries.push_back(std::move(d));
    // Kept below the entries in no slot.
    if (m_fresh + 1 != m_entries.size())
        std::swap(m_entries.back(), m_entries[m_fresh]);
    ++m_fresh;
    return held;
}
