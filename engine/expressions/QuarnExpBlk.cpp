/*
 * Holds one block's expressions and source texts, runs the conversion passes over the expressions
 * and puts them in class order. Expressions that enter or leave through Insert and Remove are
 * registered and unregistered in the tree's event-position array. A block can also gather pointers
 * to expressions that other blocks own; the sorting and re-linking that take a work object then
 * replace its contents with copies of its own and the gathered expressions. The plain sort makes
 * no copies and only moves the expressions it has.
 */
#include "engine/expressions/QuarnExpBlk.h"

#include "engine/expressions/QuarnExp.h"
#include "engine/expressions/QuarnExpClassTable.h"
#include "engine/expressions/QuarnExpListOps.h"
#include "engine/expressions/QuarnExpTrk.h"
#include "engine/expressions/QuarnPasn.h"
#include "engine/expressions/QuarnPasnData.h"
#include "engine/expressions/QuarnProgressPump.h"
#include "engine/work/QuarnCurExp.h"
#include "engine/work/QuarnErr.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Ops = QuarnExpListOps;

namespace {

// Orders the expressions by the first name of the list that names their
// class, stable within a class; those of unnamed classes come last, each
// reported and given error kind 0 (they still run).
std::vector<CQuarnExpEvnt*> OrderByClass(const std::vector<CQuarnExpEvnt*>& evnts, const CExStringList& names)
{
    // The keys are views into the names, so the list must stay unchanged while the map is in use.
    // emplace keeps the first entry for a repeated name: A, B, A ranks A as 0 and B as 1.
    std::unordered_map<std::string_view, size_t> rank;
    for (size_t i = 0; i < names.size(); ++i)
        rank.emplace(std::string_view(names[i]), i);
    // One past the last index, so it is larger than any rank. With names A, B and expressions X1,
    // B2, A3, B4, the keys 2, 1, 0, 1 sort to A3, B2, B4, X1.
    const size_t unnamed = names.size();
    std::vector<std::pair<size_t, CQuarnExpEvnt*>> keyed;
    keyed.reserve(evnts.size());
    for (CQuarnExpEvnt* e : evnts) {
        const auto it = rank.find(std::string_view(e->ClassName()));
        keyed.emplace_back(it == rank.end() ? unnamed : it->second, e);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CQuarnExpEvnt*> out;
    out.reserve(keyed.size());
    for (const auto& [r, e] : keyed) {
        if (r == unnamed) {
            e->DispErrMsg("式ﾃﾞｰﾀの並べ替え中にｴﾗｰが発生しました。", "並べ替え条件にないｸﾗｽです。", "SortExp",
                          CExString("ｸﾗｽ名 = ") + e->ClassName());
            e->SetErrKind(0);
        }
        out.push_back(e);
    }
    return out;
}

} // namespace

CQuarnExpBlk& CQuarnExpBlk::operator=(const CQuarnExpBlk& other)
{
    if (this == &other)
        return *this;
    m_strBlkName = other.m_strBlkName;
    // Old expressions are unregistered before the copies arrive, and the texts must be emptied
    // because CopyEvntStrList only appends. Owner, block number and work block stay those of this
    // block.
    Clear();
    CopyEvntList(other.m_lstEvnt);
    CopyEvntStrList(other.m_lstStr);
    return *this;
}

// --- Text ---

int CQuarnExpBlk::GetStrList(CExStringList& list) const
{
    list.emplace_back(FormatC("BLK:%u", m_ulBlkNo));
    for (const CQuarnExpEvnt* e : m_lstEvnt)
        if (const int r = e->GetStrList(list))
            return r;
    return 0;
}

int CQuarnExpBlk::OutStrList(int& counter, CExStringList& list) const
{
    list.emplace_back(FormatC("BLK:%u", m_ulBlkNo));
    for (const CExString& text : m_lstStr) {
        // An empty text uses up no number: from counter 4, the texts a, empty and b are written as
        // e4:a and e5:b.
        if (text.empty())
            continue;
        list.push_back(CExString(FormatC("e%d:", counter) + text));
        ++counter;
    }
    return 0;
}

// --- Expression list ---

int CQuarnExpBlk::GetNext(POSITION& pos, CQuarnExpEvnt** ppEvnt) const
{
    return Ops::Out(Ops::Step(m_lstEvnt, pos, false), ppEvnt);
}

int CQuarnExpBlk::GetPrev(POSITION& pos, CQuarnExpEvnt** ppEvnt) const
{
    return Ops::Out(Ops::Step(m_lstEvnt, pos, true), ppEvnt);
}

int CQuarnExpBlk::Get(int index, CQuarnExpEvnt** ppEvnt) const { return Ops::Out(Get(index), ppEvnt); }
int CQuarnExpBlk::Get(POSITION pos, CQuarnExpEvnt** ppEvnt) const { return Ops::Out(Get(pos), ppEvnt); }
CQuarnExpEvnt* CQuarnExpBlk::Get(int index) const { return Get(m_lstEvnt.FindIndex(index)); }

POSITION CQuarnExpBlk::Insert(Ops::Where where, POSITION at, std::unique_ptr<CQuarnExpEvnt> pEvnt)
{
    return Ops::Insert(m_lstEvnt, where, at, std::move(pEvnt), [this](CQuarnExpEvnt* e, POSITION pos) {
        // Owner and position come before SetEvntPos, which finds the tree through the owner and
        // stores the position. A refused registration, such as a number already taken, does not
        // undo the insert.
        e->SetOwner(this);
        e->SetPosEvnt(pos);
        SetEvntPos(e);
    });
}

bool CQuarnExpBlk::IsRegistered(const CQuarnExpEvnt* pEvnt) const
{
    const CQuarnExp* exp = GetExp();
    // Compares the expression itself and not just its number, because several can share a number
    // while the array leads to only one of them.
    return exp && exp->GetEvntInEvntPosArray(pEvnt->GetEvntNo()) == pEvnt;
}

std::unique_ptr<CQuarnExpEvnt> CQuarnExpBlk::Remove(POSITION pos)
{
    if (!pos)
        return nullptr;
    CQuarnExpEvnt* e = m_lstEvnt.GetAt(pos);
    // The entry must go while the expression is still in the list: IsRegistered follows live
    // positions, so after the removal it would answer false and the entry would stay behind. An
    // unregistered expression must not delete the entry of another with its number.
    if (IsRegistered(e))
        GetExp()->DeleteEvntPos(e);
    std::unique_ptr<CQuarnExpEvnt> out = m_lstEvnt.RemoveAt(pos);
    out->SetPosEvnt(nullptr);
    return out;
}

std::unique_ptr<CQuarnExpEvnt> CQuarnExpBlk::Remove(const CQuarnExpEvnt* pEvnt, POSITION start)
{
    return Remove(Ops::Locate(m_lstEvnt, pEvnt, start));
}

CQuarnExpEvntList CQuarnExpBlk::RemoveAll()
{
    CQuarnExpEvntList out;
    // Taking them out one by one through Remove clears their array entries, which emptying the
    // list directly would not do.
    while (!m_lstEvnt.IsEmpty())
        out.AddTail(Remove(m_lstEvnt.GetHeadPosition()));
    return out;
}

int CQuarnExpBlk::GetEvntList(CQuarnExpEvntList** ppList) { return Ops::Out(&m_lstEvnt, ppList); }

int CQuarnExpBlk::GetEvntStrList(CExStringList** ppList) { return Ops::Out(&m_lstStr, ppList); }

// --- Place and links ---

int CQuarnExpBlk::GetOwner(CQuarnExpTrk** ppTrk) const
{
    if (ppTrk)
        *ppTrk = m_pOwner;
    return 1;
}

int CQuarnExpBlk::GetExp(CQuarnExp** ppExp) const { return Ops::Out(GetExp(), ppExp); }

// Climbs from block to track to tree, and is null for a block without a track or a track without a
// tree; nothing can be registered then.
CQuarnExp* CQuarnExpBlk::GetExp() const { return m_pOwner ? m_pOwner->GetOwner() : nullptr; }

int CQuarnExpBlk::GetBlkName(CExString* pName) const
{
    if (pName)
        *pName = m_strBlkName;
    return 1;
}

int CQuarnExpBlk::GetWrkBlk(CQuarnWrkBlk** ppBlk) const { return Ops::Out(m_pWrkBlk, ppBlk); }

int CQuarnExpBlk::SetEvntPos(CQuarnExpEvnt* pEvnt)
{
    CQuarnExp* exp = GetExp();
    return exp ? exp->SetEvntPos(pEvnt) : 1;
}

void CQuarnExpBlk::Clear()
{
    ClearEvntList();
    ClearEvntStrList();
}

void CQuarnExpBlk::ClearEvntList()
{
    // The returned list is dropped at once, which deletes the expressions after they have been
    // unregistered. The gathered list holds pointers only, since CopyExp leaves the expressions in
    // their own blocks.
    RemoveAll();
    m_lstGather.RemoveAll();
}

void CQuarnExpBlk::CopyEvntList(const CQuarnExpEvntList& src)
{
    const IQuarnExpClassTable* table = IQuarnExpClassTable::Get();
    if (!table || !GetExp() || &src == &m_lstEvnt)
        return;
    for (const CQuarnExpEvnt* e : src) {
        std::unique_ptr<CQuarnExpEvnt> copy;
        // The null work object asks for a copy that is not re-linked. An expression that cannot be
        // copied is left out and the rest follow.
        if (table->CopyEvnt(e, &copy, this, e->GetEvntNo(), nullptr) == 0 && copy)
            AddTail(std::move(copy));
    }
}

void CQuarnExpBlk::CopyEvntStrList(const CExStringList& src)
{
    // Appending to the list being walked would upset the walk, so a block's own list is refused.
    if (&src == &m_lstStr)
        return;
    for (const CExString& text : src)
        if (!text.empty())
            m_lstStr.push_back(text);
}

// --- Conversion ---

int CQuarnExpBlk::RunPass(int (CQuarnExpEvnt::*pass)(), const char* passName, bool bStoreError)
{
    if (m_lstEvnt.IsEmpty())
        return 0;
    struct Failures {
        const char* cls;
        DWORD firstNo;
        int firstCode;
        int count;
    };
    std::vector<Failures> failures;
    CQuarnProgressPump pump(m_pProc, 500);
    int result = 0;
    for (CQuarnExpEvnt* e : m_lstEvnt) {
        int code = 0;
        {
            // Makes this expression the current one for exactly as long as its pass and the
            // storing of its error take.
            CQuarnCurExpGuard current(e);
            code = (e->*pass)();
            if (bStoreError && code)
                e->SetError(code);
        }
        if (code) {
            // A later failure overwrites the code, while the class record keeps its first. If A e4
            // fails with 2, B e7 with 3 and A e9 with 5, the pass answers 5 and the warning for A
            // names 2 expressions, first e4, code 2.
            result = code;
            const std::string_view cls = e->ClassName();
            // Names are compared by content, since equal class names need not share one address.
            auto it = std::find_if(failures.begin(), failures.end(),
                                   [&](const Failures& f) { return cls == f.cls; });
            if (it == failures.end())
                failures.push_back({e->ClassName(), e->GetEvntNo(), code, 1});
            else
                ++it->count;
        }
        pump.Tick();
    }
    // The user learns what did not take effect; the pass still answers the
    // last failing code for whoever needs it.
    for (const Failures& f : failures)
        CQuarnErr::SetWarning(CExString(std::string(f.cls) + " failed in " + passName + ": " +
                                        std::to_string(f.count) + (f.count == 1 ? " expression" : " expressions") +
                                        " (first e" + std::to_string(f.firstNo) + ", code " +
                                        std::to_string(f.firstCode) + ")"),
                              "CQuarnExpBlk", passName, "");
    return result;
}

// This pass and the combine pass also store a failing code in the expression itself; the two later
// passes only warn and answer it.
int CQuarnExpBlk::ConvToWrk() { return RunPass(&CQuarnExpEvnt::ConvToWrk, "ConvToWrk", true); }
int CQuarnExpBlk::ConvToWrkCombine() { return RunPass(&CQuarnExpEvnt::ConvToWrkCombine, "ConvToWrkCombine", true); }
int CQuarnExpBlk::ConvToWrk2() { return RunPass(&CQuarnExpEvnt::ConvToWrk2, "ConvToWrk2", false); }
int CQuarnExpBlk::ConvToWrk3() { return RunPass(&CQuarnExpEvnt::ConvToWrk3, "ConvToWrk3", false); }

int CQuarnExpBlk::PasnExp(IQuarnPasn* pPasn)
{
    if (!m_pWrkBlk || !pPasn)
        return 1;
    // All expressions of the block share one record. It is given over to pPasn, so the raw pointer
    // is taken before the move, and it is valid only while pPasn keeps the record.
    auto rec = std::make_unique<CQuarnPasnData>(pPasn);
    rec->AddTail(m_pWrkBlk);
    CQuarnPasnData* raw = rec.get();
    pPasn->AddTail(std::move(rec));
    CQuarnProgressPump pump(m_pProc);
    for (CQuarnExpEvnt* e : m_lstEvnt) {
        e->SetPasnData(raw);
        pump.Tick();
    }
    return 0;
}

int CQuarnExpBlk::CopyExp(CQuarnExpBlk* pTarget)
{
    // A block is refused as its own target because Sources would then list each of its expressions
    // twice.
    if (!pTarget || pTarget == this)
        return 1;
    CQuarnProgressPump pump(m_pProc);
    for (CQuarnExpEvnt* e : m_lstEvnt) {
        // Only the pointer is passed on, so the source block must keep the expression until the
        // target has made its copies or dropped its gathered list.
        pTarget->Gather(e);
        pump.Tick();
    }
    return 1;
}

int CQuarnExpBlk::SortExp(const CExStringList& classNames)
{
    if (classNames.empty() || m_lstEvnt.IsEmpty())
        return 0;
    std::vector<CQuarnExpEvnt*> current;
    for (CQuarnExpEvnt* e : m_lstEvnt)
        current.push_back(e);
    const std::vector<CQuarnExpEvnt*> order = OrderByClass(current, classNames);
    // Noted before unlinking, because IsRegistered needs live list positions and would answer
    // false for an expression that is out of the list.
    std::unordered_map<const CQuarnExpEvnt*, bool> registered;
    for (CQuarnExpEvnt* e : current)
        registered[e] = IsRegistered(e);
    // Unlink without deleting, then put back in the new order.
    std::unordered_map<const CQuarnExpEvnt*, std::unique_ptr<CQuarnExpEvnt>> held;
    while (!m_lstEvnt.IsEmpty()) {
        // RemoveHead is used instead of Remove so that the array entries survive; they only have
        // to be pointed at the new positions afterwards.
        std::unique_ptr<CQuarnExpEvnt> e = m_lstEvnt.RemoveHead();
        // The key is read before the move, as the owner is empty after it.
        const CQuarnExpEvnt* key = e.get();
        held.emplace(key, std::move(e));
    }
    CQuarnProgressPump pump(m_pProc);
    for (CQuarnExpEvnt* e : order) {
        // Adding to the list again yields a new position, so the expression must learn it before
        // ResetEvntPos copies it into the array.
        e->SetPosEvnt(m_lstEvnt.AddTail(std::move(held[e])));
        if (registered[e])
            GetExp()->ResetEvntPos(e);
        pump.Tick();
    }
    return 0;
}

std::vector<CQuarnExpEvnt*> CQuarnExpBlk::Sources() const
{
    // Own expressions come first, then the gathered ones, each in list order; the stable class
    // sort keeps that order among equals.
    std::vector<CQuarnExpEvnt*> out;
    out.reserve(static_cast<size_t>(m_lstEvnt.GetCount() + m_lstGather.GetCount()));
    for (CQuarnExpEvnt* e : m_lstEvnt)
        out.push_back(e);
    for (CQuarnExpEvnt* e : m_lstGather)
        if (e)
            out.push_back(e);
    return out;
}

int CQuarnExpBlk::CopyInto(const std::vector<CQuarnExpEvnt*>& order, CQuarnWrk* pWrk)
{
    const IQuarnExpClassTable* table = IQuarnExpClassTable::Get();
    // The owned sources stay alive until every copy is made.
    CQuarnExpEvntList oldOwned = RemoveAll();
    m_lstGather.RemoveAll();
    CQuarnProgressPump pump(m_pProc);
    for (CQuarnExpEvnt* src : order) {
        std::unique_ptr<CQuarnExpEvnt> copy;
        // A source that cannot be copied is missing from the result without changing the answer 0;
        // without a class table the block ends up empty.
        if (table && table->CopyEvnt(src, &copy, this, src->GetEvntNo(), pWrk) == 0 && copy)
            m_lstEvnt.AddTail(std::move(copy));
        pump.Tick();
    }
    return 0;
}

int CQuarnExpBlk::SortExp(const CExStringList& classNames, CQuarnWrk* pWrk)
{
    if (!pWrk)
        return 1;
    // With an empty name list nothing is skipped here, unlike in the plain sort: every expression
    // counts as unnamed, is reported and keeps its place.
    const std::vector<CQuarnExpEvnt*> sources = Sources();
    if (sources.empty())
        return 0;
    return CopyInto(OrderByClass(sources, classNames), pWrk);
}

int CQuarnExpBlk::ReLinkExp(CQuarnWrk* pWrk)
{
    if (!pWrk)
        return 1;
    // Same copying as the sort but in the present order, so gathered expressions become copies
    // owned by this block and linked through pWrk.
    return CopyInto(Sources(), pWrk);
}
