/*
 * Reads and runs a numbered subroutine: a rule set with numbered in and out parameters, each
 * pointing at one of the set's own data. Loading works in two phases: CheckHeader takes the
 * subroutine number and makes the parameter slots in phase 1, and Dispatch ties those slots to
 * their data in phase 2. Headers and lines of other kinds go on to CQuarnRulSet, apart from a few
 * that are refused here.
 */
#include "engine/rules/QuarnRulSub.h"

#include "engine/rules/QuarnRul.h"
#include "platform/CRuntime.h"

CQuarnRulSub::CQuarnRulSub(CQuarnRul* rul, CQuarnWrk* wrk) : CQuarnRulSet(rul, wrk)
{
    ResetSlots(m_in);
    ResetSlots(m_out);
}

// Unlike the other constructor, this one does not call ResetSlots on the parameter lists.
CQuarnRulSub::CQuarnRulSub(CQuarnRul* rul, CQuarnWrk* wrk, ForLoad made) : CQuarnRulSet(rul, wrk, made) {}

CQuarnRulSub::~CQuarnRulSub() = default;

int CQuarnRulSub::Load(const CExStringList& lines)
{
    int dup = 0;
    return CQuarnRulSet::Load(lines, &dup);
}

void CQuarnRulSub::Clear()
{
    // The number is back at -1 before Renumbered is called, and CheckHeader takes a number in
    // phase 1 only while it is -1.
    CQuarnRulSet::Clear();
    m_iSubNo = -1;
    Renumbered(Listed::AsSub);
    m_in.clear();
    m_out.clear();
}

void CQuarnRulSub::SetSubNo(int no)
{
    m_iSubNo = no;
    Renumbered(Listed::AsSub);
}

int CQuarnRulSub::Search()
{
    m_bRunning = true;
    const int r = CQuarnRulSet::Search();
    m_bRunning = false;
    return r;
}

// Empty slots are skipped, so with only in 0 and in 2 set the count is 2, however long the list
// is.
int CQuarnRulSub::GetInCount() const
{
    int n = 0;
    for (const auto& p : m_in)
        n += p ? 1 : 0;
    return n;
}

int CQuarnRulSub::GetOutCount() const
{
    int n = 0;
    for (const auto& p : m_out)
        n += p ? 1 : 0;
    return n;
}

// Without undefinedText an unset number is printed as it is, as -1.
CExString CQuarnRulSub::NumberLabel(bool undefinedText) const
{
    if (undefinedText && m_iSubNo == -1)
        return CExString("ｻﾌﾞﾙｰﾁﾝ番号 = 未定義");
    return CExString(FormatC("ｻﾌﾞﾙｰﾁﾝ番号 = %d", m_iSubNo));
}

int CQuarnRulSub::CheckHeader(std::string_view word, std::string_view restText, Kind* kind, int* number, int phase,
                              int* dup)
{
    const RulText head(word);
    *kind = Kind::None;
    *number = -1;
    *dup = 0;
    if (head == "sub") {
        const CExString rest(restText);
        CExString after, unused;
        const CExString tok = rest.GetToken(&after, kRulDelims);
        if (tok.empty())
            return 1;
        const LONG n = tok.GetLong(&unused, 10);
        if (n < 0 || static_cast<UINT>(n) > kQuarnMaxRulNo)
            return 1;
        // The first number read stays: a later sub header is still checked for range but changes
        // nothing. A number already taken is reported through dup, while the return value stays 0.
        if (phase == 1 && m_iSubNo == -1 && m_pRul) {
            m_iSubNo = n;
            Renumbered(Listed::AsSub);
            if (m_pRul->GetBySubNo(n))
                *dup = 1;
        }
        return 0;
    }
    if (head == "set" || head == "dir" || head == "exv" || head == "searched" || head == "prob")
        return 1;
    RulOperand op;
    if (CQuarnRulUtil::DivParam(head, op) == 0 && op.member.empty() && op.form == 1 &&
        (op.name == "in" || op.name == "out")) {
        if (op.number < 0 || static_cast<UINT>(op.number) > kQuarnMaxRulNo)
            return 1;
        const UINT n = static_cast<UINT>(op.number);
        *number = op.number;
        if (op.name == "in") {
            *kind = Kind::In;
            // Phase 2 makes no slot; it only confirms the one made in phase 1.
            if (phase == 2)
                return GetDataIn(n) ? 0 : 1;
            auto p = std::make_unique<CQuarnRulDataIn>(this, n);
            return SetDataIn(p) ? 0 : 1;
        }
        *kind = Kind::Out;
        if (phase == 2)
            return GetDataOut(n) ? 0 : 1;
        auto p = std::make_unique<CQuarnRulDataOut>(this, n);
        return SetDataOut(p) ? 0 : 1;
    }
    if (op.name == "exp")
        return 1;
    return CQuarnRulSet::CheckHeader(head, restText, kind, number, phase, dup);
}

CQuarnRulData* CQuarnRulSub::ParamDatum(const CExString& rest, bool create)
{
    CExString after;
    const CExString tok = rest.GetToken(&after, kRulDelims);
    RulOperand op;
    if (CQuarnRulUtil::DivParam(tok, op) || op.form != 2 || !op.member.empty() ||
        op.number < 0)
        return nullptr;
    const RulText& n = op.name;
    if (n != "val" && n != "str" && n != "ary" && n != "vary" && n != "evnt")
        return nullptr;
    // Existing data is looked for first, so several parameters may name the same datum.
    if (!HasData(n, op.number) && !(create && CreateData(n, op.number)))
        return nullptr;
    const UINT k = static_cast<UINT>(op.number);
    if (n == "val")
        return GetDataVal(k);
    if (n == "str")
        return GetDataStr(k);
    if (n == "ary")
        return GetDataAry(k);
    if (n == "vary")
        return GetDataVAry(k);
    return GetDataEvnt(k);
}

int CQuarnRulSub::Dispatch(Kind kind, int number, std::string_view rest, int phase, ReadLine* kept)
{
    if (kind != Kind::In && kind != Kind::Out)
        return CQuarnRulSet::Dispatch(kind, number, rest, phase, kept);
    // An in parameter naming val 3 creates val 3 in phase 1 if it is absent; an out parameter must
    // name a datum that already exists, or the line fails.
    CQuarnRulData* d = ParamDatum(CExString(rest), kind == Kind::In && phase == 1);
    if (!d)
        return 1;
    if (phase == 2) {
        // The slot is used without a null check, so number must be one that CheckHeader has
        // accepted in phase 2.
        if (kind == Kind::In)
            GetDataIn(static_cast<UINT>(number))->SetData(d);
        else
            GetDataOut(static_cast<UINT>(number))->SetData(d);
    }
    return 0;
}
