/*
 * Turns the prepared lines of an init script into tracks, blocks and expression calls, and copies,
 * looks up and lists the result. Loading carries state from line to line: a track line selects the
 * track that later block lines go into, and a call line goes into the block selected last, so the
 * order of lines matters. Call lines are checked against the expression registry reached through
 * the owning rule before anything is built. The loading steps return 0 on success and 1 on
 * failure.
 */
#include "engine/rules/QuarnRulInit.h"

#include "engine/rules/QuarnExpRegistry.h"
#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulUtil.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "engine/rules/RulExpArgs.h"
#include "platform/CRuntime.h"

namespace {
// Marks that no track or block is selected yet. LoadLine refuses it as a track or block number, so
// a loaded number cannot be mistaken for the marker.
constexpr UINT kNone = 0x7FFFFFFF;
}

CQuarnRulExpEvnt* CQuarnRulInitBlk::Get(UINT no) const
{
    for (const auto& c : m_calls)
        if (c->GetEvntNo() == no)
            return c.get();
    return nullptr;
}

int CQuarnRulInitBlk::GetTrkNoBlkNo(UINT* trkNo, UINT* blkNo) const
{
    // Without an owner both outputs are left as they were.
    if (!m_pOwner)
        return 1;
    *trkNo = m_pOwner->GetTrkNo();
    *blkNo = m_ulNo;
    return 0;
}

int CQuarnRulInitBlk::GetStrList(CExStringList& out) const
{
    out.push_back(CExString(FormatC("BLK:%d", static_cast<int>(m_ulNo))));
    for (const auto& c : m_calls) {
        // A call that yields no text is left out, so the listing can be shorter than the call
        // list.
        CExString text = c->GetExpEvnt();
        if (!text.empty())
            out.push_back(std::move(text));
    }
    return 0;
}

CQuarnRulInitBlk* CQuarnRulInitTrk::Get(UINT no) const
{
    for (const auto& b : m_blks)
        if (b->GetBlkNo() == no)
            return b.get();
    return nullptr;
}

// Does not test for a block of the same number; LoadLine looks first. The returned pointer stays
// valid as the list grows, because the list holds pointers to the blocks.
CQuarnRulInitBlk* CQuarnRulInitTrk::AddTail(UINT no)
{
    m_blks.push_back(std::make_unique<CQuarnRulInitBlk>(this, no));
    return m_blks.back().get();
}

int CQuarnRulInitTrk::GetStrList(CExStringList& out) const
{
    // Appends to out without emptying it. The cast shows a track number of 0xFFFFFFFF as -1.
    out.push_back(CExString(FormatC("TRK:%d", static_cast<int>(m_ulNo))));
    for (const auto& b : m_blks)
        if (const int r = b->GetStrList(out))
            return r;
    return 0;
}

// The init number is left alone, so it outlives a reload whose lines do not set it.
void CQuarnRulInit::Clear()
{
    m_byErrKind = 0;
    m_iProcNestFlag = 0;
    m_iProcNest = 0;
    m_iDirection = 0;
    m_trks.clear();
}

void CQuarnRulInit::CopyFrom(const CQuarnRulInit& other)
{
    // Clear would otherwise destroy the very tree about to be copied.
    if (this == &other)
        return;
    Clear();
    m_iProcNestFlag = other.m_iProcNestFlag;
    m_iProcNest = other.m_iProcNest;
    m_iDirection = other.m_iDirection;
    for (const auto& t : other.m_trks) {
        // The new nodes are given this copy's own objects as owners, so none points back into the
        // other tree.
        m_trks.push_back(std::make_unique<CQuarnRulInitTrk>(this, t->GetTrkNo()));
        for (const auto& b : t->GetBlkList()) {
            CQuarnRulInitBlk* blk = m_trks.back()->AddTail(b->GetBlkNo());
            for (const auto& c : b->GetEvntList()) {
                auto call = std::make_unique<CQuarnRulExpEvnt>(nullptr, c->GetEvntNo());
                call->CopyFrom(*c);
                blk->AddTail(std::move(call));
            }
        }
    }
}

CQuarnRulInitTrk* CQuarnRulInit::Get(UINT trkNo) const
{
    for (const auto& t : m_trks)
        if (t->GetTrkNo() == trkNo)
            return t.get();
    return nullptr;
}

UINT CQuarnRulInit::GetTrkNo(int index) const
{
    // An index out of range gives 0, which a track may also have as its number; callers should
    // bound the index by GetCount.
    return index >= 0 && index < GetCount() ? m_trks[static_cast<size_t>(index)]->GetTrkNo() : 0;
}

UINT CQuarnRulInit::GetBlkNo(int trkIndex, int blkIndex) const
{
    if (trkIndex < 0 || trkIndex >= GetCount())
        return 0;
    const auto& blks = m_trks[static_cast<size_t>(trkIndex)]->GetBlkList();
    return blkIndex >= 0 && static_cast<size_t>(blkIndex) < blks.size() ? blks[static_cast<size_t>(blkIndex)]->GetBlkNo()
                                                                         : 0;
}

int CQuarnRulInit::Load(const CExStringList& lines)
{
    Clear();
    if (lines.empty())
        return 1;
    m_ulCurTrk = kNone;
    m_ulCurBlk = kNone;
    int result = 0;
    for (const CExString& line : lines) {
        const CExString prepared = CQuarnRulUtil::PrepareLine(line);
        if (prepared.empty())
            continue;
        // A refused line does not end the load: later lines are still read, and what was accepted
        // stays in the tree although the result is 1.
        if (LoadLine(prepared))
            result = 1;
    }
    return result;
}

int CQuarnRulInit::LoadLine(const CExString& line)
{
    CExString rest;
    const CExString tok = line.GetToken(&rest, kRulDelims);
    if (tok.empty() || tok[0] != '#')
        return 1;
    const CExString head = tok.substr(1);
    // A bare head means init number 2; with a number, only 1 and 2 are accepted below.
    if (head == "init") {
        m_ulInitNo = 2;
        return 0;
    }
    if (head == "procNest")
        return MakeProcNest(rest);
    RulOperand op;
    if (CQuarnRulUtil::DivParam(head, op) || !op.member.empty() || op.form != 1)
        return 1;
    const UINT no = static_cast<UINT>(op.number); // no digits: 0xFFFFFFFF
    if (op.name == "init") {
        if (op.number != 1 && op.number != 2)
            return 1;
        m_ulInitNo = no;
        return 0;
    }
    if (op.name == "trk") {
        if (no == kNone)
            return 1;
        // A repeated number selects the existing track again, so its blocks can be spread over
        // several places in the script.
        if (!Get(no))
            m_trks.push_back(std::make_unique<CQuarnRulInitTrk>(this, no));
        m_ulCurTrk = no;
        return 0;
    }
    if (op.name == "blk") {
        CQuarnRulInitTrk* trk = m_ulCurTrk == kNone ? nullptr : Get(m_ulCurTrk);
        if (no == kNone || !trk)
            return 1;
        if (!trk->Get(no))
            trk->AddTail(no);
        m_ulCurBlk = no;
        return 0;
    }
    if (op.name == "exp")
        return MakeExpEvnt(no, rest);
    return 1;
}

int CQuarnRulInit::MakeProcNest(const CExString& rest)
{
    // Set before the values are read, so the flag stays 1 even when a bad value makes the line
    // fail.
    m_iProcNestFlag = 1;
    if (rest.empty())
        return 0;
    CExString after;
    const CExString value = rest.GetToken(&after, kRulDelims);
    if (value == "0" || value == "1")
        m_iProcNest = value == "1" ? 1 : 0;
    else
        return 1;
    if (after.empty())
        return 0;
    CExString more;
    const CExString dir = after.GetToken(&more, kRulDelims);
    // The value 1 followed by dir1 leaves both m_iProcNest and m_iDirection at 1. A bad direction
    // word fails the line but keeps the nest value already stored.
    if (dir == "dir0" || dir == "dir1") {
        m_iDirection = dir == "dir1" ? 1 : 0;
        return 0;
    }
    return 1;
}

int CQuarnRulInit::MakeExpEvnt(UINT callNo, const CExString& rest)
{
    if (m_ulCurTrk == kNone || m_ulCurBlk == kNone)
        return 1;
    CQuarnRulInitTrk* trk = Get(m_ulCurTrk);
    // The selection is held as numbers, so the block is searched for in the track selected now.
    // After track 1, block 3, track 2, a call line looks for block 3 in track 2.
    CQuarnRulInitBlk* blk = trk ? trk->Get(m_ulCurBlk) : nullptr;
    // Call numbers are unique within a block; a second call of the same number is refused and the
    // first stays.
    if (!blk || blk->Get(callNo))
        return 1;
    CExString args;
    const CExString cls = rest.GetToken(&args, kRulDelims);
    const IQuarnExpRegistry* reg = m_pRul ? m_pRul->GetExpRegistry() : nullptr;
    int count = 0;
    int masks[CQuarnSrchUtil::kMaskSlots] = {};
    // The count must fit the masks array before the arguments are checked against it. The call is
    // added only after every check and build step has passed, so a refused line leaves the block
    // unchanged.
    if (cls.empty() || !reg || reg->GetArgmentInfo(cls, &count, masks) || count < 0 ||
        count > CQuarnSrchUtil::kMaskSlots || CheckExpArgument(args, count, masks))
        return 1;
    CQuarnRulElmList elms;
    if (MakeExpArgument(args, elms))
        return 1;
    auto call = std::make_unique<CQuarnRulExpEvnt>(nullptr, callNo);
    call->SetExpEvntName(cls);
    call->SetRulElmList(std::move(elms));
    blk->AddTail(std::move(call));
    return 0;
}

int CQuarnRulInit::CheckExpArgument(const CExString& args, int count, const int* masks) const
{
    std::vector<ExpArg> parsed;
    if (ParseExpArgs(args, parsed))
        return 1;
    // Init scripts take constants only; their lists are always empty.
    return CheckExpArgs(
        parsed, count, masks,
        [](const ExpArg& a) {
            long long n = 0;
            // A list argument passes only when it has no items and its token is the whole number
            // 0.
            return a.items.empty() && CQuarnRulUtil::ParseWholeInt(a.token, &n) && n == 0;
        },
        [](const ExpArg& a) {
            RulOperand op;
            int kind = 0;
            // There is no rule set to look data up in, hence the null; -1 reports an operand that
            // cannot be split or classified.
            if (CQuarnRulUtil::DivParam(a.token, op) || CQuarnRulUtil::GetArgType(nullptr, op, 0, &kind))
                return -1;
            return kind;
        });
}

int CQuarnRulInit::MakeExpArgument(const CExString& args, CQuarnRulElmList& out) const
{
    return BuildExpArgs(args, out, [](const ExpArg& a, CQuarnRulElm& e) {
        if (a.isList) {
            // The check let through only lists without items, so there is nothing to fill in.
            e.SetRulElmList(std::make_unique<CQuarnRulElmList>());
            return true;
        }
        RulOperand op;
        if (CQuarnRulUtil::DivParam(a.token, op) || op.form != 1 || !op.name.empty() || !op.member.empty())
            return false;
        if (op.str.empty())
            e.SetData(op.value);
        else
            e.SetStrData(op.str);
        return true;
    });
}
