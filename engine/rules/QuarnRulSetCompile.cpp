// The two-phase compiler of a rule set's statements and their operand lists.

#include "engine/rules/QuarnExpRegistry.h"
#include "engine/rules/QuarnRul.h"
#include "engine/rules/QuarnRulDataParam.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/QuarnRulSub.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "engine/rules/RulExpArgs.h"

#include <algorithm>

namespace {

// Formulas may read formulas that read formulas; a chain this deep is refused
// so that evaluating it cannot exhaust the stack.
constexpr int kMaxFormulaDepth = 200;

bool IsNumberConst(const RulOperand& op)
{
    return op.form == 1 && op.name.empty() && op.member.empty() && op.str.empty();
}

bool IsTextConst(const RulOperand& op)
{
    return op.form == 1 && op.name.empty() && op.member.empty() && !op.str.empty();
}

bool IsEvntName(const RulOperand& op) { return op.name == "thisEvnt" || op.name == "evnt"; }

bool InRange(int n) { return n >= 0 && static_cast<UINT>(n) <= kQuarnMaxRulNo; }

// Calls fn(token) for each non-empty token of text, in order, while fn answers true.
template <class Fn>
void ForEachToken(std::string_view text, const CExDelimiters& isDelim, Fn fn)
{
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isDelim.Has(text[i]))
            ++i;
        const size_t from = i;
        while (i < text.size() && !isDelim.Has(text[i]))
            ++i;
        // In bounds already: a substr would check them again, in a call.
        if (i > from && !fn(std::string_view(text.data() + from, i - from)))
            return;
    }
}

// Splits text at the delimiters into its non-empty tokens.
std::vector<CExString> Tokens(const CExString& text, const CExDelimiters& delims)
{
    // Statements take a few arguments: room for them asked for at once.
    std::vector<CExString> out;
    out.reserve(4);
    ForEachToken(text, delims, [&](std::string_view tok) {
        out.emplace_back(tok);
        return true;
    });
    return out;
}

BYTE OperatorCode(char c)
{
    switch (c) {
    case '+': return kOpAdd;
    case '-': return kOpSub;
    case '*': return kOpMul;
    case '/': return kOpDiv;
    default: return kOpNone;
    }
}

} // namespace

namespace {
// How deep a formula's evaluation goes: its own groups and the formulas it reads.
int FormulaDepth(const CQuarnRulElmList& list)
{
    int depth = 0;
    for (const auto& e : list) {
        int d = 0;
        if (e->GetRulElmList())
            d = 1 + FormulaDepth(*e->GetRulElmList());
        else if (e->GetRulData() && e->GetRulData()->Kind() == RulDataKind::Val)
            d = 1 + static_cast<CQuarnRulDataVal*>(e->GetRulData())->GetDepth();
        depth = std::max(depth, d);
    }
    return depth;
}
} // namespace

int CQuarnRulSet::Load(const CExStringList& lines, int* dup)
{
    Clear();
    if (lines.empty())
        return 1;
    static const char* const stages[] = {"Load (Phase-1)", "Load (Phase-2)"};
    // Both phases read the same prepared lines, so each is prepared once,
    // and its header once: phase 2 runs only when phase 1 read every header,
    // and the data a header declared in phase 1 are there for phase 2. The
    // common line has its header word read where it lies and only what
    // follows prepared; any other is prepared whole and its header read there.
    struct Line {
        explicit Line(const CExString* line) : written(line) {}
        const CExString* written;
        // The header word, where it was read in the written line.
        std::string_view head;
        bool headRead = false;
        // Else the line's place among the lines prepared whole, few in a set.
        UINT own = 0;
        Kind kind = Kind::None;
        int number = -1;
        // What follows the header: in the set's prepared text where the
        // header was read in place, else in the line's own prepared text.
        std::string_view rest;
        ReadLine read;
    };
    // The lines stay where they are put (the views into them must), and
    // so does the prepared text they view, made as long as all the lines.
    std::vector<Line> prepared;
    prepared.reserve(lines.size());
    size_t length = 0;
    for (const CExString& line : lines)
        length += line.size();
    std::string rests;
    rests.reserve(length);
    // The lines prepared whole, by their place; from their header on, what
    // follows it. None is added once the first phase begins.
    std::vector<CExString> owns;
    ReadText read;
    size_t funcLines = 0;
    for (const CExString& line : lines) {
        Line& l = prepared.emplace_back(&line);
        l.read.text = &read;
        const size_t at = rests.size();
        l.headRead = CQuarnRulUtil::ReadStatementHead(line, &l.head, &rests);
        if (l.headRead) {
            l.rest = std::string_view(rests).substr(at);
            // No other header word starts as "func" does.
            funcLines += !l.head.empty() && l.head[0] == 'f';
        } else if (CExString text = CQuarnRulUtil::PrepareLine(line); text.empty()) {
            prepared.pop_back();
        } else {
            l.own = static_cast<UINT>(owns.size());
            owns.push_back(std::move(text));
        }
    }
    // A search function takes three or four arguments as a rule: room for
    // four each is asked for at once.
    read.args.reserve(4 * funcLines);
    for (int phase = 1; phase <= 2; ++phase) {
        int last = 0;
        for (Line& line : prepared) {
            int d = 0, r = 0;
            if (phase == 1) {
                if (line.headRead) {
                    r = CheckHeader(line.head, line.rest, &line.kind, &line.number, 1, &d);
                } else {
                    CExString& own = owns[line.own];
                    r = ReadHead(std::move(own), 1, &d, &line.kind, &line.number, &own);
                    line.rest = own;
                }
                if (!r)
                    r = Dispatch(line.kind, line.number, line.rest, 1, &line.read);
            } else {
                r = Dispatch(line.kind, line.number, line.rest, 2, &line.read);
            }
            if (dup)
                *dup |= d;
            // A line read without fault reports nothing: the call is made
            // only for the few that fail, of the set's lines in each phase.
            if (r) {
                DispLoadErrMsg(stages[phase - 1], *line.written, r);
                last = r;
            }
        }
        if (last)
            return last;
        if (phase == 1) {
            // Each search and call line lists one search at most, in phase 2:
            // the list has its room at once where it grew a doubling at a time.
            const auto isSearch = [](const Line& l) { return l.kind == Kind::Func || l.kind == Kind::Sub; };
            const auto searches = std::count_if(prepared.begin(), prepared.end(), isSearch);
            m_srchList.reserve(m_srchList.size() + static_cast<size_t>(searches));
        }
    }
    return 0;
}

int CQuarnRulSet::LoadLine(const CExString& line, int phase, int* dup)
{
    Kind kind = Kind::None;
    int number = -1;
    CExString rest;
    if (const int r = ReadHead(line, phase, dup, &kind, &number, &rest))
        return r;
    return Dispatch(kind, number, rest, phase);
}

int CQuarnRulSet::ReadHead(CExString line, int phase, int* dup, Kind* kind, int* number, CExString* rest)
{
    *kind = Kind::None;
    *number = -1;
    // The header is read where it lies in the line; the rest, which ends
    // the line, is the line with the header cut off.
    std::string_view after;
    const std::string_view tok = CExString::Token(line, &after, CQuarnRulUtil::RulDelimiters());
    if (!tok.empty() && tok[0] == ';') {
        rest->clear();
        return 0;
    }
    if (tok.empty() || tok[0] != '#') {
        rest->assign(after);
        return 1;
    }
    // Headers are short words ("func12"), held without taking memory.
    const std::string head(tok.substr(1));
    line.erase(0, line.size() - after.size());
    *rest = std::move(line);
    return CheckHeader(head, *rest, kind, number, phase, dup);
}

int CQuarnRulSet::CheckHeader(std::string_view word, std::string_view restText, Kind* kind, int* number, int phase,
                              int* dup)
{
    const RulText head(word);
    *kind = Kind::None;
    *number = -1;
    *dup = 0;
    if (head == "set" || head == "dir" || head == "name") {
        const CExString rest(restText);
        CExString after;
        const CExString tok = rest.GetToken(&after, kRulDelims);
        if (tok.empty())
            return 1;
        if (head == "name") {
            *kind = Kind::Name;
            if (phase == 1 && m_strName.empty())
                m_strName = tok;
            return 0;
        }
        CExString unused;
        const LONG n = tok.GetLong(&unused, 10);
        if (head == "dir") {
            if (n < 0 || n > 3)
                return 1;
            *kind = Kind::Dir;
            if (phase == 1)
                m_iDirection = n;
            return 0;
        }
        if (!InRange(n))
            return 1;
        *kind = Kind::Set;
        if (phase == 1 && m_iSetNo == -1 && m_pRul) {
            m_iSetNo = n;
            Renumbered(Listed::AsSet);
            if (m_pRul->GetBySetNo(n))
                *dup = 1;
        }
        return 0;
    }
    if (head == "exv" || head == "searched" || head == "prob") {
        *kind = head == "exv" ? Kind::Exv : (head == "prob" ? Kind::Prob : Kind::Searched);
        return 0;
    }
    RulOperand op;
    if (CQuarnRulUtil::DivParam(head, op) || !op.member.empty() || op.form != 1)
        return 1;
    if (op.name == "sub" && op.number < 0)
        return 0; // a call without number does nothing
    if (!InRange(op.number))
        return 1;
    *number = op.number;
    if (op.name == "val")
        return DeclareHead(op, *kind = Kind::Val, phase);
    if (op.name == "str")
        return DeclareHead(op, *kind = Kind::Str, phase);
    if (op.name == "evnt")
        return DeclareHead(op, *kind = Kind::Evnt, phase);
    if (op.name == "func")
        *kind = Kind::Func;
    else if (op.name == "sub")
        *kind = Kind::Sub;
    else if (op.name == "exp")
        *kind = Kind::Exp;
    else
        return 1;
    return 0;
}

int CQuarnRulSet::DeclareHead(const RulOperand& op, Kind kind, int phase)
{
    if (phase == 1)
        return !HasData(op.name, op.number) && CreateData(op.name, op.number) ? 0 : 1;
    return HasData(op.name, op.number) ? 0 : 1;
}

int CQuarnRulSet::Dispatch(Kind kind, int number, std::string_view rest, int phase, ReadLine* kept)
{
    const UINT n = static_cast<UINT>(number);
    ReadFormula* formula = kept ? &kept->formula : nullptr;
    switch (kind) {
    case Kind::Val:
        if (phase == 1)
            return CheckArithmetic(rest, number, formula);
    {
        int depth = 0;
        if (SetArithmetic(rest, *GetDataVal(n), formula, &depth)) {
            GetDataVal(n)->ClearRulElmList();
            return 1;
        }
        GetDataVal(n)->SetDepth(depth);
        return 0;
    }
    case Kind::Str:
        if (phase == 2) {
            CExString after;
            GetDataStr(n)->SetData(CExString(rest).GetToken(&after, ":"));
        }
        return 0;
    case Kind::Evnt:
        return phase == 1 ? CheckEvntParam(rest, number) : MakeEvntInfo(rest, number);
    case Kind::Exv:
        return phase == 1 ? CheckExvParam(rest) : 0;
    case Kind::Searched:
        return SrchdParam(rest, phase);
    case Kind::Func:
        return SrchFunc(rest, n, phase, kept);
    case Kind::Sub:
        return SrchSubRoutine(rest, number, phase);
    case Kind::Prob:
        return ProbParam(rest, phase, formula);
    case Kind::Exp:
        return ExpFunc(rest, n, phase, kept);
    default:
        return 0;
    }
}

bool CQuarnRulSet::SetEvntOperand(CQuarnRulElm& e, const RulOperand& op, bool dataMember) const
{
    const BYTE code = CQuarnRulUtil::GetMemberCode(op.member);
    CQuarnRulDataEvnt* d = EvntOperand(op);
    if (!IsEvntName(op) || code == 0 || (dataMember && (code < kElmTime || op.form != 2 || !d)))
        return false;
    e.SetRulData(d);
    e.SetDataType(code);
    if (code == kElmProb || code == kElmCre)
        e.SetData(op.memberNo);
    return true;
}

int CQuarnRulSet::ArgKind(std::string_view token, RulOperand& op, int* plus)
{
    int sign = 1, kind = 0;
    if (CQuarnRulUtil::DivParam(StripOperandSign(token, &sign), op) || CQuarnRulUtil::GetArgType(this, op, 1, &kind))
        return -1;
    if (plus)
        *plus = sign;
    return kind;
}

CQuarnRulDataEvnt* CQuarnRulSet::EvntOperand(const RulOperand& op) const
{
    if (op.name == "thisEvnt")
        return m_pThis.get();
    return op.number >= 0 ? GetDataEvnt(static_cast<UINT>(op.number)) : nullptr;
}

// What the phase 1 check of a formula found so far, term by term.
struct RulFormulaCheck {
    explicit RulFormulaCheck(int self) : selfVal(self) {}
    int selfVal;
    bool any = false;
    bool lastOk = false;
    bool bad = false;
    int Verdict() const { return !bad && any && lastOk ? 0 : 1; }
};

namespace {
// One term of a formula as phase 1 checks it; false once the formula is refused.
bool CheckTerm(const CQuarnRulSet& set, std::string_view tok, RulOperand& op, RulFormulaCheck& c)
{
    if (CQuarnRulUtil::DivParam(tok, op))
        return !(c.bad = true);
    c.any = true;
    c.lastOk = false;
    if (op.name == "exv" && op.form == 2)
        return !(c.bad = true);
    // A value written without its underscore ("val5") reads the same
    // datum, but cannot end the formula.
    if ((op.form == 2 || op.form == 1) && op.name == "val") {
        if (!op.member.empty())
            return true;
        if (op.number < 0 || op.number == c.selfVal || !set.GetDataVal(static_cast<UINT>(op.number)))
            return !(c.bad = true);
        c.lastOk = op.form == 2;
    } else if (op.form == 2 && IsEvntName(op)) {
        if (op.name == "evnt" && (op.number < 0 || !set.GetDataEvnt(static_cast<UINT>(op.number))))
            return !(c.bad = true);
        if (!CQuarnRulUtil::IsDataMember(op.member))
            return !(c.bad = true);
        c.lastOk = true;
    } else if (IsNumberConst(op)) {
        c.lastOk = true;
    }
    return true;
}

// The check of every term of text, in order, read as words between the
// delimiters: brackets, signs and operators are delimiters too, so the
// words are the terms a build walks through, in the same order.
void CheckTerms(const CQuarnRulSet& set, std::string_view text, RulFormulaCheck& c)
{
    ForEachToken(text, CQuarnRulUtil::RulDelimiters(), [&](std::string_view tok) {
        RulOperand op;
        return CheckTerm(set, tok, op, c);
    });
}
} // namespace

int CQuarnRulSet::CheckArithmetic(std::string_view formula, int selfVal, ReadFormula* kept) const
{
    RulFormulaCheck c(selfVal);
    if (!kept) {
        CheckTerms(*this, formula, c);
        return c.Verdict();
    }
    // The terms are built in the same walk: where the check passes, every
    // datum a term names is declared already, so phase 2 would build the same.
    kept->terms.clear();
    kept->built = ReadArithmetic(formula, kept->terms, 0, &c);
    kept->read = true;
    return c.Verdict();
}

namespace {
// Leading ":" and one sign are taken off the text; 0 for a minus, else 1.
int StripSign(std::string_view& text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ':')
        ++i;
    int plus = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        plus = text[i] == '+' ? 1 : 0;
        ++i;
    }
    text.remove_prefix(i);
    return plus;
}
} // namespace

int CQuarnRulSet::CheckSign(CExString* text)
{
    std::string_view view(*text);
    const int plus = StripSign(view);
    text->erase(0, text->size() - view.size());
    return plus;
}

// Walks the formula as views into it: formulas are compiled for every
// "#val" and "#prob" line of a rule text.
int CQuarnRulSet::ReadArithmetic(std::string_view text, CQuarnRulElmList& list, int depth, RulFormulaCheck* check) const
{
    // Once a term cannot be built, only the check goes on, over the words
    // that are left.
    auto refuse = [&](std::string_view left) {
        list.clear();
        if (check && !check->bad)
            CheckTerms(*this, left, *check);
        return 1;
    };
    list.clear();
    if (depth > kMaxFormulaDepth)
        return refuse(text);
    while (!text.empty()) {
        const int plus = StripSign(text);
        int bracket = 0;
        std::string_view rest;
        const std::string_view tok = CExString::BracketToken(text, &rest, &bracket, CQuarnRulUtil::RulDelimiters());
        text = rest;
        if (tok.empty() && !bracket)
            continue;
        // The list keeps its room for as long as the datum keeps its
        // definition: a formula of one term, the commonest, takes room for
        // it alone, and any other room for eight at once (one of five to
        // eight terms grew its list again at four).
        if (list.empty())
            list.reserve(text.empty() ? 1 : 8);
        BYTE sign = kOpNone;
        if (!text.empty() && OperatorCode(text[0]) != kOpNone) {
            sign = OperatorCode(text[0]);
            text.remove_prefix(1);
        }
        std::unique_ptr<CQuarnRulElm> e;
        if (bracket) {
            auto group = std::make_unique<CQuarnRulElmList>();
            const int r = ReadArithmetic(tok, *group, depth + 1, check);
            if (check && check->bad)
                return refuse({});
            if (r)
                return refuse(text);
            e = std::make_unique<CQuarnRulElm>();
            e->SetRulElmList(std::move(group));
        } else {
            RulOperand op;
            bool ok = true;
            if (check) {
                if (!CheckTerm(*this, tok, op, *check))
                    return refuse({});
            } else {
                ok = CQuarnRulUtil::DivParam(tok, op) == 0;
            }
            e = std::make_unique<CQuarnRulElm>();
            CQuarnRulDataVal* val = ok && (op.form == 2 || op.form == 1) && op.name == "val" && op.member.empty() &&
                                            op.number >= 0
                                        ? GetDataVal(static_cast<UINT>(op.number))
                                        : nullptr;
            if (!ok || op.name == "exv") {
                ok = false;
            } else if (val) {
                e->SetRulData(val);
            } else if (IsNumberConst(op)) {
                e->SetData(op.value);
            } else if (!SetEvntOperand(*e, op, true)) {
                ok = false;
            }
            if (!ok)
                return refuse(text);
        }
        e->SetPlus(plus);
        e->SetSign(sign);
        list.push_back(std::move(e));
    }
    return 0;
}

int CQuarnRulSet::SetArithmetic(std::string_view formula, CQuarnRulElmList& list, int* depth) const
{
    if (ReadArithmetic(formula, list, 0, nullptr))
        return 1;
    const int d = FormulaDepth(list);
    if (d > kMaxFormulaDepth) {
        list.clear();
        return 1;
    }
    if (depth)
        *depth = d;
    return 0;
}

int CQuarnRulSet::SetArithmetic(std::string_view formula, CQuarnRulDataVal& into, ReadFormula* kept, int* depth) const
{
    if (!kept || !kept->read)
        return SetArithmetic(formula, into.GetRulElmList(), depth);
    if (kept->built) {
        into.ClearRulElmList();
        return 1;
    }
    into.SetRulElmList(std::move(kept->terms));
    const int d = FormulaDepth(into.GetRulElmList());
    if (d > kMaxFormulaDepth) {
        into.ClearRulElmList();
        return 1;
    }
    if (depth)
        *depth = d;
    return 0;
}

int CQuarnRulSet::CheckEvntParam(const CExString& rest, int self) const
{
    CExString after;
    const CExString tok = rest.GetToken(&after, kRulDelims);
    RulOperand op;
    if (CQuarnRulUtil::DivParam(tok, op) || op.form != 2 || !IsEvntName(op))
        return 1;
    if (op.name == "evnt" && (op.number < 0 || op.number == self || !GetDataEvnt(static_cast<UINT>(op.number))))
        return 1;
    return CQuarnRulUtil::IsRelationMember(op.member) ? 0 : 1;
}

int CQuarnRulSet::MakeEvntInfo(const CExString& rest, int n)
{
    if (CheckEvntParam(rest, n))
        return 1;
    CExString after;
    const CExString tok = rest.GetToken(&after, kRulDelims);
    RulOperand op;
    CQuarnRulUtil::DivParam(tok, op);
    GetDataEvnt(static_cast<UINT>(n))->SetDataEvnt(EvntOperand(op), CQuarnRulUtil::GetMemberCode(op.member));
    return 0;
}

int CQuarnRulSet::CheckExvParam(const CExString& rest)
{
    const std::vector<CExString> toks = Tokens(rest, CQuarnRulUtil::RulDelimiters());
    if (toks.empty())
        return 1;
    for (const CExString& t : toks) {
        long long n = 0;
        if (!CQuarnRulUtil::ParseWholeInt(t, &n) || n < 0 || n > kQuarnMaxRulNo)
            return 1;
        m_pExv->AddTailElm(static_cast<int>(n));
    }
    return 0;
}

int CQuarnRulSet::SrchdParam(const CExString& rest, int phase)
{
    const std::vector<CExString> toks = Tokens(rest, CQuarnRulUtil::RulDelimiters());
    auto isEvntRead = [](const RulOperand& op) {
        return op.form == 2 && IsEvntName(op) && CQuarnRulUtil::IsRelationMember(op.member);
    };
    if (phase == 1) {
        RulOperand op;
        for (const CExString& t : toks)
            if (CQuarnRulUtil::DivParam(t, op))
                return 1;
        return !toks.empty() && isEvntRead(op) ? 0 : 1;
    }
    CQuarnRulElmList& list = m_pSrchd->GetRulElmList();
    list.clear();
    for (const CExString& t : toks) {
        RulOperand op;
        if (CQuarnRulUtil::DivParam(t, op) || !isEvntRead(op)) {
            list.clear();
            return 1;
        }
        auto e = std::make_unique<CQuarnRulElm>();
        e->SetRulData(EvntOperand(op));
        e->SetDataType(CQuarnRulUtil::GetMemberCode(op.member));
        list.push_back(std::move(e));
    }
    return 0;
}

std::unique_ptr<CQuarnRulElm> CQuarnRulSet::MakeArgElm(const CExString& token, bool textAllowed) const
{
    int plus = 1;
    RulOperand op;
    if (CQuarnRulUtil::DivParam(StripOperandSign(token, &plus), op))
        return nullptr;
    return MakeArgElm(op, plus, textAllowed);
}

std::unique_ptr<CQuarnRulElm> CQuarnRulSet::MakeArgElm(const RulOperand& op, int plus, bool textAllowed) const
{
    auto e = std::make_unique<CQuarnRulElm>();
    e->SetPlus(plus);
    const RulText& n = op.name;
    // A datum's word is told apart once, and its datum looked up by it.
    enum class Named { None, Val, Str, Ary, VAry } named = Named::None;
    if (op.member.empty())
        named = n == "val" ? Named::Val : n == "str" ? Named::Str : n == "ary" ? Named::Ary
                : n == "vary" ? Named::VAry : Named::None;
    if (named != Named::None) {
        const UINT k = static_cast<UINT>(op.number);
        CQuarnRulData* d = op.number < 0          ? nullptr
                           : named == Named::Val ? static_cast<CQuarnRulData*>(GetDataVal(k))
                           : named == Named::Str ? static_cast<CQuarnRulData*>(GetDataStr(k))
                           : named == Named::Ary ? static_cast<CQuarnRulData*>(GetDataAry(k))
                                                 : static_cast<CQuarnRulData*>(GetDataVAry(k));
        if (!d)
            return nullptr;
        e->SetRulData(d);
    } else if (n == "exv") {
        return nullptr;
    } else if (IsNumberConst(op)) {
        e->SetData(op.value);
    } else if (IsEvntName(op)) {
        if (!SetEvntOperand(*e, op, false))
            return nullptr;
    } else if (textAllowed && IsTextConst(op)) {
        e->SetStrData(op.str);
    } else {
        return nullptr;
    }
    return e;
}

int CQuarnRulSet::ReadSrchFunc(std::string_view rest, int phase, ReadFunc& f, std::vector<ReadFunc::Argument>& args)
{
    f = ReadFunc();
    // What a statement that cannot be read leaves in args is never built
    // from: a line refused in phase 1 ends the load before phase 2.
    f.first = args.size();
    if (rest.empty())
        return 1;
    // The class name and the arguments are read where they lie in the line.
    std::string_view argText;
    f.cls = CExString::Token(rest, &argText, CQuarnRulUtil::RulDelimiters());
    int inMasks[CQuarnSrchUtil::kMaskSlots] = {}, outMasks[CQuarnSrchUtil::kMaskSlots] = {};
    if (f.cls.empty() || CQuarnSrchUtil::GetArgmentInfo(f.cls, &f.inNum, inMasks, &f.outNum, outMasks, &f.row))
        return 1;
    bool bad = false;
    ForEachToken(argText, CQuarnRulUtil::RulArgDelimiters(), [&](std::string_view t) {
        ReadFunc::Argument a;
        if (phase == 1) {
            const int i = static_cast<int>(f.count);
            const int kind = ArgKind(t, a.op, &a.plus);
            if (kind < 0 || (i < f.inNum && (kind & inMasks[i]) != kind) ||
                (i >= f.inNum && i < f.inNum + f.outNum && (kind & outMasks[i - f.inNum]) != kind))
                return !(bad = true);
        } else if (CQuarnRulUtil::DivParam(StripOperandSign(t, &a.plus), a.op)) {
            return !(bad = true);
        }
        args.push_back(a);
        ++f.count;
        return true;
    });
    if (bad || (phase == 1 && static_cast<int>(f.count) < f.inNum + f.outNum))
        return 1;
    f.read = true;
    return 0;
}

int CQuarnRulSet::SrchFunc(std::string_view rest, UINT n, int phase, ReadLine* kept)
{
    ReadFunc mine;
    std::vector<ReadFunc::Argument> mineArgs;
    ReadFunc& f = kept ? kept->func : mine;
    std::vector<ReadFunc::Argument>& args = kept && kept->text ? kept->text->args : mineArgs;
    // Phase 2 builds from what phase 1 read, where it was kept: each argument
    // parsed again would come out the same.
    if ((phase == 1 || !f.read) && ReadSrchFunc(rest, phase, f, args))
        return 1;
    if (phase == 1)
        return 0;
    // The elements are built into a list kept from statement to statement
    // and handed over to the function; whatever it does not take goes with
    // the list emptied.
    CQuarnRulElmList& elms = m_buildElms;
    struct Emptied {
        CQuarnRulElmList& list;
        ~Emptied() { list.clear(); }
    } const emptied{elms};
    elms.clear();
    for (size_t i = f.first; i < f.first + f.count; ++i) {
        auto e = MakeArgElm(args[i].op, args[i].plus, false);
        if (!e)
            return 1;
        elms.push_back(std::move(e));
    }
    if (static_cast<int>(elms.size()) != f.inNum + f.outNum || GetSrchEvnt(n))
        return 1;
    std::unique_ptr<CQuarnSrchEvnt> made;
    if (CQuarnSrchUtil::MakeEvntTaking(this, f.row, n, elms, &made) || !made)
        return 1;
    CQuarnSrchEvnt* raw = made.get();
    if (!StoreInSlot(m_srch, n, made, kQuarnMaxRulNo))
        return 1;
    List(raw);
    return 0;
}

namespace {
// The datum class an argument of a subroutine call passes, or none.
bool ArgClass(int kind, bool output, RulDataKind* cls)
{
    if (output) {
        switch (kind) {
        case kArgValOut: *cls = RulDataKind::Val; return true;
        case kArgStrOut: *cls = RulDataKind::Str; return true;
        case kArgEvntOut: *cls = RulDataKind::Evnt; return true;
        case kArgAryOut: *cls = RulDataKind::Ary; return true;
        case kArgVAryOut: *cls = RulDataKind::VAry; return true;
        default: return false;
        }
    }
    if (kind != 0 && (kind & kMaskNumber) == kind)
        *cls = RulDataKind::Val;
    else if (kind != 0 && (kind & kMaskString) == kind)
        *cls = RulDataKind::Str;
    else if (kind == kArgEvnt)
        *cls = RulDataKind::Evnt;
    else if (kind == kArgAry)
        *cls = RulDataKind::Ary;
    else if (kind == kArgVAry)
        *cls = RulDataKind::VAry;
    else
        return false;
    return true;
}
} // namespace

int CQuarnRulSet::SrchSubRoutine(std::string_view rest, int subNo, int phase)
{
    CExString text(rest);
    CQuarnRulDataVal* cond = nullptr;
    bool hasCond = false;
    if (!text.empty() && text[0] == ':') {
        CExString after;
        const CExString tok = text.GetToken(&after, kRulDelims);
        if (!tok.empty() && tok[0] == '_') {
            RulOperand op;
            if (CQuarnRulUtil::DivParam(tok, op) || op.form != 2 || op.name != "val" || !op.member.empty() ||
                op.number < 0 || !(cond = GetDataVal(static_cast<UINT>(op.number))))
                return 1;
            hasCond = true;
        }
        text = after;
    }
    CQuarnRulSub* sub = m_pRul ? m_pRul->GetBySubNo(subNo) : nullptr;
    if (phase == 1 && m_pRul)
        m_subsLookedUp.push_back(subNo);
    if (!sub)
        return hasCond ? 0 : 1;
    const std::vector<CExString> toks = Tokens(text, CQuarnRulUtil::RulArgDelimiters());
    if (phase == 1) {
        UINT pos[2] = {1, 1};
        int matched[2] = {0, 0};
        for (const CExString& t : toks) {
            RulOperand op;
            const int kind = ArgKind(t, op);
            if (kind < 0)
                return 1;
            const bool output = op.form == 4;
            RulDataKind cls;
            if (!ArgClass(kind, output, &cls))
                return 1;
            CQuarnRulData* param = output ? static_cast<CQuarnRulData*>(sub->GetDataOut(pos[output]))
                                          : static_cast<CQuarnRulData*>(sub->GetDataIn(pos[output]));
            if (!param)
                return 1;
            CQuarnRulData* bound = output ? static_cast<CQuarnRulDataOut*>(param)->GetData()
                                          : static_cast<CQuarnRulDataIn*>(param)->GetData();
            if (bound && bound->Kind() == cls) {
                ++pos[output];
                ++matched[output];
            }
        }
        return matched[0] == sub->GetInCount() && matched[1] == sub->GetOutCount() ? 0 : 1;
    }
    if (m_iSubCount < 0 || static_cast<UINT>(m_iSubCount) > kQuarnMaxRulNo)
        return 1;
    auto call = std::make_unique<CQuarnSrchSubRoutine>(this, static_cast<UINT>(m_iSubCount));
    for (const CExString& t : toks) {
        int plus = 1;
        RulOperand op;
        CQuarnRulUtil::DivParam(StripOperandSign(t, &plus), op);
        auto e = MakeArgElm(t, true);
        if (!e)
            return 1;
        (op.form == 4 ? call->GetRulElmOutList() : call->GetRulElmInList()).push_back(std::move(e));
    }
    if (static_cast<int>(call->GetRulElmInList().size()) != sub->GetInCount() ||
        static_cast<int>(call->GetRulElmOutList().size()) != sub->GetOutCount())
        return 1;
    call->SetCondition(cond);
    call->SetSubNo(subNo);
    CQuarnSrchSubRoutine* raw = call.get();
    if (!StoreInSlot(m_sub, static_cast<UINT>(m_iSubCount), call, kQuarnMaxRulNo))
        return 1;
    List(raw);
    ++m_iSubCount;
    return 0;
}

int CQuarnRulSet::ProbParam(std::string_view rest, int phase, ReadFormula* kept)
{
    std::vector<std::pair<bool, int>> numbers; // (inv, number)
    // The words are cut where they lie in the line, as views.
    std::string_view text(rest);
    for (;;) {
        std::string_view after;
        const std::string_view tok = CExString::Token(text, &after, CQuarnRulUtil::RulDelimiters());
        if (tok.empty())
            return 1; // no formula
        if (tok.size() < 4)
            break;
        const bool exv = tok[0] == 'e' && tok[1] == 'x' && tok[2] == 'v';
        const bool inv = tok[0] == 'i' && tok[1] == 'n' && tok[2] == 'v';
        if (!exv && !inv)
            break;
        long long n = 0;
        if (!CQuarnRulUtil::ParseWholeInt(CExString(tok.substr(3)), &n) || n < 0 || n > kQuarnMaxRulNo)
            return 1;
        numbers.emplace_back(inv, static_cast<int>(n));
        text = after;
    }
    if (phase == 1)
        return CheckArithmetic(text, -1, kept);
    for (const auto& [isInv, n] : numbers)
        isInv ? m_pProb->AddInvNo(n) : m_pProb->AddExvNo(n);
    return SetArithmetic(text, *m_pProb, kept);
}

int CQuarnRulSet::ExpFunc(std::string_view rest, UINT n, int phase, ReadLine* kept)
{
    ReadExp mine;
    const bool keeps = kept && kept->text;
    if (keeps && phase == 1) {
        kept->exp = static_cast<int>(kept->text->exps.size());
        kept->text->exps.emplace_back();
    }
    ReadExp& x = keeps && kept->exp >= 0 ? kept->text->exps[static_cast<size_t>(kept->exp)] : mine;
    if (phase == 1 || !x.read) {
        x = ReadExp();
        const CExDelimiters& delims =
            phase == 1 ? CQuarnRulUtil::RulDelimiters() : CQuarnRulUtil::RulArgDelimiters();
        // The words are cut where they lie in the line, as views; only the
        // class name and the arguments are copied, for what takes them so.
        std::string_view text(rest);
        for (;;) {
            std::string_view after;
            const std::string_view tok = CExString::Token(text, &after, delims);
            if (tok.empty())
                return 1;
            text = after;
            if (tok.size() < 4) {
                x.cls = tok;
                break;
            }
            if (tok == "nSrch") {
                x.searched = 0;
            } else if (tok == "Mstr") {
                x.mstr = 1;
            } else if (tok[0] == '_') {
                RulOperand op;
                if (CQuarnRulUtil::DivParam(tok, op) || op.form != 2 || op.name != "val" || !op.member.empty() ||
                    op.number < 0 || !(x.cond = GetDataVal(static_cast<UINT>(op.number))))
                    return 1;
            } else {
                x.cls = tok;
                break;
            }
        }
        const IQuarnExpRegistry* reg = m_pRul ? m_pRul->GetExpRegistry() : nullptr;
        int count = 0;
        int masks[CQuarnSrchUtil::kMaskSlots] = {};
        if (!reg || reg->GetArgmentInfo(CExString(x.cls), &count, masks) || count < 0 ||
            count > CQuarnSrchUtil::kMaskSlots)
            return 1;
        if (phase == 1) {
            if (CheckExpArgument(CExString(text), count, masks, x.args))
                return 1;
            // Phase 2 cuts the words up to the arguments at no operator: where
            // none stands there, nor in the delimiter after them, it cuts
            // them as phase 1 did and finds the same class, datum and text.
            const size_t head = std::min(rest.size(), rest.size() - text.size() + 1);
            x.read = std::none_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(head),
                                  [](char c) { return c == '+' || c == '-' || c == '*' || c == '/'; });
            return 0;
        }
        if (ParseExpArgs(CExString(text), x.args))
            return 1;
    }
    if (GetRulExpEvnt(n))
        return 1;
    CQuarnRulElmList args;
    if (MakeExpArgument(x.args, args))
        return 1;
    const IQuarnExpRegistry* reg = m_pRul->GetExpRegistry();
    auto call = std::make_unique<CQuarnRulExpEvnt>(this, n);
    call->SetExpEvntName(CExString(x.cls));
    call->SetRulElmList(std::move(args));
    call->SetRulDataVal(x.cond);
    call->SetSearched(x.searched);
    call->SetMstr(x.mstr);
    call->SetDebug(reg->IsDebug(x.cls));
    CQuarnRulExpEvnt* raw = call.get();
    if (!StoreInSlot(m_exp, n, call, kQuarnMaxRulNo))
        return 1;
    m_expList.push_back(raw);
    m_iHasExp = 1;
    return 0;
}

int CQuarnRulSet::CheckExpArgument(const CExString& args, int count, const int* masks, std::vector<ExpArg>& parsed)
{
    if (ParseExpArgs(args, parsed))
        return 1;
    auto kindOf = [this](const CExString& token) {
        RulOperand op;
        return ArgKind(token, op);
    };
    return CheckExpArgs(
        parsed, count, masks,
        [&](const ExpArg& a) {
            long long n = 0;
            if (!CQuarnRulUtil::ParseWholeInt(a.token, &n) || n != static_cast<long long>(a.items.size()))
                return false;
            for (const CExString& item : a.items)
                if (kindOf(item) != kArgEvnt)
                    return false;
            return true;
        },
        [&](const ExpArg& a) { return kindOf(a.token); });
}

int CQuarnRulSet::MakeExpArgument(const std::vector<ExpArg>& parsed, CQuarnRulElmList& out) const
{
    return BuildExpArgs(parsed, out, [this](const ExpArg& a, CQuarnRulElm& e) {
        if (a.isList) {
            auto list = std::make_unique<CQuarnRulElmList>();
            for (const CExString& item : a.items) {
                RulOperand op;
                auto ev = std::make_unique<CQuarnRulElm>();
                if (CQuarnRulUtil::DivParam(item, op) || op.form != 2 || !CQuarnRulUtil::IsRelationMember(op.member) ||
                    !SetEvntOperand(*ev, op, false))
                    return false;
                list->push_back(std::move(ev));
            }
            e.SetRulElmList(std::move(list));
            return true;
        }
        int plus = 1;
        RulOperand op;
        if (CQuarnRulUtil::DivParam(StripOperandSign(a.token, &plus), op) || op.name == "exv")
            return false;
        e.SetPlus(plus);
        const RulText& n = op.name;
        const UINT k = static_cast<UINT>(op.number);
        const bool datum = op.member.empty() && HasData(n, op.number);
        if (datum && op.form != 4 && (n == "val" || n == "str" || n == "ary")) {
            e.SetRulData(n == "val" ? static_cast<CQuarnRulData*>(GetDataVal(k))
                         : n == "str" ? static_cast<CQuarnRulData*>(GetDataStr(k))
                                      : static_cast<CQuarnRulData*>(GetDataAry(k)));
        } else if (datum && n == "vary") {
            e.SetRulData(GetDataVAry(k));
            e.SetDataType(op.form == 4 ? kElmVAryWrite : kElmVAryRead);
        } else if (IsNumberConst(op)) {
            e.SetData(op.value);
        } else if (IsTextConst(op)) {
            e.SetStrData(op.str);
        } else {
            return SetEvntOperand(e, op, true);
        }
        return true;
    });
}
