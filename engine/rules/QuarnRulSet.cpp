#include "engine/rules/QuarnRulSet.h"

#include "engine/rules/QuarnRul.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/CRuntime.h"

#include <algorithm>

CQuarnRulSet::CQuarnRulSet(CQuarnRul* rul, CQuarnWrk* wrk) : m_pRul(rul), m_pWrk(wrk)
{
    MakeOwnData();
    ResetSlots(m_evnt);
    ResetSlots(m_val);
    ResetSlots(m_str);
    ResetSlots(m_ary);
    ResetSlots(m_vary);
    ResetSlots(m_srch);
    ResetSlots(m_sub);
    ResetSlots(m_exp);
    ListAry();
}

// The slot lists are left without room: the Clear that begins the load
// empties them, and a set uses few of the eight kinds.
CQuarnRulSet::CQuarnRulSet(CQuarnRul* rul, CQuarnWrk* wrk, ForLoad) : m_pRul(rul), m_pWrk(wrk)
{
    MakeOwnData();
    m_bMadeForLoad = true;
}

void CQuarnRulSet::MakeOwnData()
{
    m_pThis = std::make_unique<CQuarnRulDataEvnt>(this, 0);
    m_pProb = std::make_unique<CQuarnRulDataVal>(this, 0);
    m_pExv = std::make_unique<CQuarnRulDataExv>(this, 0);
    m_pSrchd = std::make_unique<CQuarnRulDataSrchd>(this, 0);
}

// Search functions and calls refer to data through their elements, so they
// go before the data. The value data go after the other members, as their
// order has them (see ReleasedSlots).
CQuarnRulSet::~CQuarnRulSet()
{
    m_srchList.clear();
    m_expList.clear();
    ReleaseSlots(m_srch, [](const CQuarnSrchEvnt& f) { f.PrefetchOwned(); });
    m_sub.clear();
    m_exp.clear();
}

void CQuarnRulSet::Clear()
{
    m_byErrKind = 0;
    m_iDirection = 0;
    m_iBreak = 0;
    m_iSubCount = 0;
    m_iSetNo = -1;
    Renumbered(Listed::AsSet);
    m_strName.clear();
    m_srchList.clear();
    m_expList.clear();
    m_srch.clear();
    m_sub.clear();
    m_exp.clear();
    m_evnt.clear();
    m_val.clear();
    m_str.clear();
    m_ary.clear();
    ListAry();
    m_vary.clear();
    m_subsLookedUp.clear();
    // A set is made and cleared for every group of lines loaded or copied:
    // one made for it holds the four data as they would be made again.
    if (!m_bMadeForLoad)
        MakeOwnData();
    m_bMadeForLoad = false;
    m_strErrInfo.clear();
}

void CQuarnRulSet::SetSetNo(int no)
{
    m_iSetNo = no;
    Renumbered(Listed::AsSet);
}

void CQuarnRulSet::Renumbered(Listed list) const
{
    if (m_listed != list || !m_pRul)
        return;
    if (list == Listed::AsSet)
        m_pRul->RenumberedSet();
    else
        m_pRul->RenumberedSub();
}

bool CQuarnRulSet::HasData(std::string_view text, int no) const
{
    const RulText name(text);
    if (no < 0)
        return false;
    const UINT n = static_cast<UINT>(no);
    if (name == "val")
        return GetDataVal(n) != nullptr;
    if (name == "str")
        return GetDataStr(n) != nullptr;
    if (name == "evnt")
        return GetDataEvnt(n) != nullptr;
    if (name == "ary")
        return GetDataAry(n) != nullptr;
    if (name == "vary")
        return GetDataVAry(n) != nullptr;
    return false;
}

namespace {
template <class T>
bool Create(std::vector<std::unique_ptr<T>>& slots, CQuarnRulSet* set, UINT n)
{
    auto d = std::make_unique<T>(set, n);
    return StoreInSlot(slots, n, d, kQuarnMaxRulNo);
}
} // namespace

bool CQuarnRulSet::CreateData(std::string_view text, int no)
{
    const RulText name(text);
    if (no < 0)
        return false;
    const UINT n = static_cast<UINT>(no);
    if (name == "val")
        return Create(m_val, this, n);
    if (name == "str")
        return Create(m_str, this, n);
    if (name == "evnt")
        return Create(m_evnt, this, n);
    if (name == "ary") {
        const bool made = Create(m_ary, this, n);
        ListAry();
        return made;
    }
    if (name == "vary")
        return Create(m_vary, this, n);
    return false;
}

void CQuarnRulSet::ListAry()
{
    m_aryHeld.clear();
    for (const auto& d : m_ary)
        if (d)
            m_aryHeld.push_back(d.get());
}

int CQuarnRulSet::SetWrkEvnt(CQuarnWrkEvnt* e)
{
    m_pThis->SetEvnt(e, 1);
    return 0;
}

int CQuarnRulSet::Search() { return SearchFrom(0); }

int CQuarnRulSet::SearchAfterFirst() { return SearchFrom(1); }

int CQuarnRulSet::SearchFrom(size_t first)
{
    m_iBreak = 0;
    if (!m_pThis->GetEvnt(0))
        return 1;
    {
        // No result is kept across the edges of the list, nor across what
        // settles below.
        CQuarnRulStill still(false);
        // The list changes only as the set is compiled, copied or cleared,
        // never while it runs: its ends are read once. Every statement
        // starts without an error text; one that leaves a text has it
        // reported, and the text is cleared for the next statement only,
        // so that the last one run leaves it as its report did.
        CQuarnSrchEvnt* const* it = m_srchList.data() + std::min(first, m_srchList.size());
        CQuarnSrchEvnt* const* const end = m_srchList.data() + m_srchList.size();
        if (it != end)
            m_strErrInfo.clear();
        for (; it != end; ++it) {
            CQuarnSrchEvnt* f = *it;
            if (f->KeepsEventsAsked())
                CQuarnRulEpoch::HoldStill();
            else
                CQuarnRulEpoch::EndStill();
            f->Search();
            // Reporting does nothing without an error text.
            if (IsErrInfo()) {
                DispSrchErrMsg(f, 1);
                if (!m_iBreak && it + 1 != end)
                    m_strErrInfo.clear();
            }
            if (m_iBreak)
                break;
        }
    }
    // What runs after a set may change the notes a sort or a bound it asked
    // for has still to order or thin.
    if (m_pRul)
        m_pRul->SettlePending();
    return 0;
}

void CQuarnRulSet::FindFirstBreak() const
{
    FirstBreak& fb = m_firstBreak;
    fb.edits = CQuarnRulEpoch::Edits();
    fb.entry = m_srchList.empty() ? nullptr : m_srchList.front();
    fb.breaks = false;
    const CQuarnSrchEvnt* f = fb.entry;
    if (!f || !f->IsBreak() || f->GetRulSet() != this)
        return;
    const CQuarnRulElm* in = f->GetRulElmI(1);
    const CQuarnRulData* d = in ? in->GetRulData() : nullptr;
    if (!d || d->Kind() != RulDataKind::Val || in->GetDataType() != kElmWhole)
        return;
    fb.factor = in->GetSignFactor();
    fb.breaks = static_cast<const CQuarnRulDataVal*>(d)->ShapeOf(*m_pThis, fb.shape);
}

CQuarnRulSet::FirstEntry CQuarnRulSet::TestFirstEntry() const
{
    if (!CQuarnRulDerived::On())
        return FirstEntry::Unknown;
    if (m_firstBreak.edits != CQuarnRulEpoch::Edits() ||
        m_firstBreak.entry != (m_srchList.empty() ? nullptr : m_srchList.front()))
        FindFirstBreak();
    if (!m_firstBreak.breaks)
        return FirstEntry::Unknown;
    // Only an event held, not one found through a relation, is read
    // without a mark.
    const CQuarnWrkEvnt* e = m_pThis->GetDataEvnt() ? nullptr : m_pThis->GetEvnt(0);
    if (!e)
        return FirstEntry::Unknown;
    // The factor as the Break's read applies it.
    return m_firstBreak.shape.Read(*e) * m_firstBreak.factor == 0.0 ? FirstEntry::Breaks : FirstEntry::Passes;
}

void CQuarnRulSet::EndAtFirst()
{
    CQuarnRulEpoch::EndStill();
    m_strErrInfo.clear();
    m_iBreak = 1;
    if (m_pRul)
        m_pRul->SettlePending();
}

int CQuarnRulSet::Search(CQuarnWrkEvnt* e)
{
    if (const int r = SetWrkEvnt(e))
        return r;
    return Search();
}

int CQuarnRulSet::GetDataVal(double* out) const
{
    *out = m_iBreak ? 0.0 : m_pProb->GetData();
    return 0;
}

int CQuarnRulSet::GetDataExv(double* out) const
{
    *out = m_pExv->GetData();
    return 0;
}

int CQuarnRulSet::SetDataExv(int value) const
{
    m_pExv->SetData(value);
    return 1;
}

int CQuarnRulSet::SetSearchFlag(int flag) const
{
    for (const CQuarnRulExpEvnt* call : m_expList) {
        const double c = call->GetCreateFlag();
        const bool qualifies = flag ? c > 0.0 : c == 0.0;
        if (qualifies && call->GetSearched())
            if (const int r = call->SetSearchFlag(flag))
                return r;
    }
    m_pSrchd->SetSearchFlag(flag);
    return 0;
}

int CQuarnRulSet::GetExpEvnt(CExStringList& out) const
{
    int master = 0;
    return GetExpEvnt(out, &master);
}

int CQuarnRulSet::GetExpEvnt(CExStringList& out, int* master, bool shortDebug) const
{
    // The texts are written over those the list holds from before, in their
    // memory: a driver passes the same list for every note it rates.
    std::size_t used = 0;
    auto next = [&]() -> CExString& {
        if (used == out.size())
            out.emplace_back();
        return out[used++];
    };
    *master = 0;
    for (const CQuarnRulExpEvnt* call : m_expList) {
        // Its events are still looked for as its text would (one missing
        // marks the note); its numbers are not worked out, nothing reads them.
        if (shortDebug && call->IsDebug() && !call->GetMstr() && call->ReadsQuietly()) {
            *master = 0;
            if (call->GetCreateFlag() > 0.0)
                next().assign(call->GetExpEvntName());
            continue;
        }
        CExString& text = next();
        call->GetExpEvnt(text);
        if (text.empty()) {
            --used;
            continue;
        }
        *master = call->GetMstr();
        if (call->GetCreateFlag() > 0.0) {
            if (call->GetMstr())
                text += ", Mstr";
        } else {
            --used;
        }
    }
    out.resize(used);
    return out.empty() ? 1 : 0;
}

void CQuarnRulSet::ClearOnlyEvntOfDataEvntArray()
{
    for (auto& d : m_evnt)
        if (d)
            d->SetEvnt(nullptr, 1);
}

void CQuarnRulSet::ClearOnlyEvntOfDataAryArray()
{
    for (CQuarnRulDataAry* d : m_aryHeld)
        d->ClearRulDataEvntArray();
}

void CQuarnRulSet::ClearOnlyEvntOfDataVAryArray()
{
    for (auto& d : m_vary)
        if (d)
            d->ClearRulDataVEvntArray();
}

void CQuarnRulSet::Report(const CExString& title, const CExString& msg, const CExString& op,
                          const CExString& detail) const
{
    if (m_report)
        m_report(title, msg, op, detail);
}

void CQuarnRulSet::DispSrchErrMsg(const CQuarnSrchEvnt* f, int err)
{
    if (!f || !err || m_byErrKind != 0)
        return;
    if (IsReporting()) {
        std::string detail = NumberLabel(false) + FormatC("  ｲﾍﾞﾝﾄ番号 = %u ( %s )", f->GetEvntNo(), f->GetClassNameA());
        if (!m_strErrInfo.empty())
            detail += "  ﾙｰﾙ・ﾃﾞｰﾀ = " + m_strErrInfo;
        if (CQuarnWrkEvnt* e = GetWrkEvnt())
            detail += FormatC("  処理対象の音符ｲﾍﾞﾝﾄ番号 = %u", e->GetEvntNo());
        Report("中間表現ﾃﾞｰﾀの生成中にｴﾗｰが発生しました。", "音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄ検索中にｴﾗｰが発生しました。", "Search",
               CExString(detail));
    }
    m_strErrInfo.clear();
}

CExString CQuarnRulSet::NumberLabel(bool undefinedText) const
{
    if (undefinedText && m_iSetNo == -1)
        return CExString("ｾｯﾄ番号 = 未定義");
    return CExString(FormatC("ｾｯﾄ番号 = %d", m_iSetNo));
}

void CQuarnRulSet::DispLoadErrMsg(const char* stage, const CExString& line, int code)
{
    if (!code || !IsReporting())
        return;
    Report("表現ﾙｰﾙの読込み中にｴﾗｰが発生しました。", "指定した行の内容に誤りがあります。", stage,
           CExString(NumberLabel(true) + "   行内容 = " + line));
}
