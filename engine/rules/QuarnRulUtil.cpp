#include "engine/rules/QuarnRulUtil.h"

#include "engine/rules/QuarnRulDataAry.h"
#include "engine/rules/QuarnRulDataStr.h"
#include "engine/rules/QuarnRulDataVAry.h"
#include "engine/rules/QuarnRulDataVal.h"
#include "engine/rules/QuarnRulSet.h"
#include "engine/rules/RulSlots.h"
#include "engine/work/QuarnUtil.h"
#include "platform/CRuntime.h"
#include "platform/FileAccess.h"

#include <cstring>
#include <filesystem>
#include <optional>

const char* const kRulDelims = ":+-*/,(){}";
const char* const kRulArgDelims = ":,(){}";

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// strtod over the whole text.
bool WholeDouble(const CExString& s, double* out)
{
    if (s.empty())
        return false;
    const char* end = nullptr;
    const double v = StrToDouble(s.c_str(), &end);
    if (end != s.c_str() + s.size())
        return false;
    *out = v;
    return true;
}

// strtol with a base over the whole text.
bool WholeLong(const CExString& s, int base, long* out)
{
    if (s.empty())
        return false;
    const char* end = nullptr;
    const long v = StrToLong32(s.c_str(), &end, base);
    if (end != s.c_str() + s.size())
        return false;
    *out = v;
    return true;
}

} // namespace

int CQuarnRulUtil::GetMemberNum(CExString* text, int* memberNo)
{
    if (text->empty() || text->find('.', 1) == CExString::npos)
        return 0;
    double d = 0.0;
    if (WholeDouble(*text, &d)) {
        *memberNo = -1;
        return 0;
    }
    size_t start = text->size();
    while (start > 0 && IsDigitChar((*text)[start - 1]))
        --start;
    if (start == text->size())
        return 0;
    const CExString digits = text->substr(start);
    const char* end = nullptr;
    const ULONG v = StrToULong32(digits.c_str(), &end, 0);
    if (end != digits.c_str() + digits.size())
        return 0;
    *memberNo = static_cast<int>(v > 0x7FFFFFFFu ? 0x7FFFFFFFu : v);
    text->erase(start);
    return 1;
}

int CQuarnRulUtil::DivParam(const CExString& src, RulOperand& o)
{
    o = RulOperand();
    if (src.empty())
        return 1;
    if (src.find('/') != CExString::npos) {
        o.str = src;
        return 0;
    }
    if (src[0] == '$') {
        long v = 0;
        if (!WholeLong(src.substr(1), 16, &v))
            return 1;
        o.value = static_cast<double>(v);
        return 0;
    }
    CExString text = src;
    const bool splitMemberNo = GetMemberNum(&text, &o.memberNo) == 1;

    // The numeric tail: digits, signs and at most one point, from the end.
    size_t start = text.size();
    bool point = false;
    while (start > 0) {
        const char c = text[start - 1];
        if (IsDigitChar(c) || c == '+' || c == '-') {
            --start;
        } else if (c == '.' && !point && start < text.size()) {
            point = true;
            --start;
        } else {
            break;
        }
    }
    CExString tail = text.substr(start);
    CExString prefix = text.substr(0, start);

    if (prefix.empty()) {
        double d = 0.0;
        if (!WholeDouble(text, &d))
            return 1;
        o.value = d;
        return 0;
    }
    if (prefix.size() >= 1 && prefix.front() == '"' && prefix.back() == '"') {
        o.str = prefix;
        return 0;
    }
    CExString name;
    if (prefix[0] == '_') {
        name = prefix.substr(1);
        if (!name.empty() && (name[0] == '_' || name[0] == '&'))
            return 1;
        o.form = 2;
    } else if (prefix[0] == '&') {
        if (prefix.size() < 2 || prefix[1] != '_')
            return 1;
        name = prefix.substr(2);
        if (!name.empty() && (name[0] == '_' || name[0] == '&'))
            return 1;
        o.form = 4;
    } else {
        name = prefix;
    }
    const size_t dot = name.find('.');
    if (dot != CExString::npos && dot > 0) {
        o.member = name.substr(dot + 1);
        name.erase(dot);
        size_t ds = name.size();
        while (ds > 0 && IsDigitChar(name[ds - 1]))
            --ds;
        tail = name.substr(ds);
        name.erase(ds);
    }
    o.name = name;
    int result = name.empty() ? 1 : 0;
    if (!tail.empty()) {
        long n = 0;
        if (!WholeLong(tail, 0, &n) || n < 0)
            result = 1;
        else
            o.number = static_cast<int>(n);
    }
    if (result == 0 && o.form == 2 && !splitMemberNo && (o.member == "Prob" || o.member == "Cre"))
        result = 1;
    return result;
}

int CQuarnRulUtil::DivParam(const CExString& text, CExString* name, int* number, CExString* member, int* memberNo,
                            double* value, CExString* str, int* form)
{
    RulOperand o;
    const int r = DivParam(text, o);
    *name = o.name;
    *number = o.number;
    *member = o.member;
    *memberNo = o.memberNo;
    *value = o.value;
    *str = o.str;
    *form = o.form;
    return r;
}

BYTE CQuarnRulUtil::GetMemberCode(const CExString& m)
{
    struct Entry { const char* name; BYTE code; };
    static const Entry table[] = {
        {"", 1}, {"Next", 2}, {"Pre", 3}, {"WrkNext", 4}, {"WrkPre", 5}, {"AllNext", 6}, {"AllPre", 7},
        {"Time", 11}, {"Dur", 12}, {"Key", 13}, {"Velo", 14}, {"Gen", 21}, {"Fng", 22}, {"Pos", 23},
        {"Cho", 24}, {"Prob", 31}, {"Cre", 32},
    };
    for (const auto& e : table)
        if (m == e.name)
            return e.code;
    return 0;
}

int CQuarnRulUtil::GetArgType(CQuarnRulSet* set, const RulOperand& o, int create, int* kind)
{
    *kind = 0;
    const CExString& n = o.name;
    if (o.form == 1) {
        if (n.empty() && o.member.empty())
            *kind = o.str.empty() ? kArgNumber : kArgString;
        return 0;
    }
    if (!set)
        return 0;
    const UINT no = static_cast<UINT>(o.number);
    if (o.form == 2) {
        if (n == "thisEvnt" || n == "evnt") {
            const BYTE code = GetMemberCode(o.member);
            *kind = code >= 1 && code <= 7 ? kArgEvnt : (code >= 11 ? kArgEvntMember : 0);
            return 0;
        }
        if (!o.member.empty() || o.number < 0)
            return 0;
        if (n == "val" && set->GetDataVal(no))
            *kind = kArgVal;
        else if (n == "str" && set->GetDataStr(no))
            *kind = kArgStr;
        else if (n == "ary" && set->GetDataAry(no))
            *kind = kArgAry;
        else if (n == "vary" && set->GetDataVAry(no))
            *kind = kArgVAry;
        return 0;
    }
    if (o.form != 4 || !o.member.empty())
        return 0;
    int k = 0;
    if (n == "val")
        k = kArgValOut;
    else if (n == "evnt")
        k = kArgEvntOut;
    else if (n == "str")
        k = kArgStrOut;
    else if (n == "ary")
        k = kArgAryOut;
    else if (n == "vary")
        k = kArgVAryOut;
    *kind = k;
    if (!k || !create)
        return 0;
    if (set->HasData(n, o.number))
        return 1;
    set->CreateData(n, o.number);
    return 0;
}

CQuarnRulElm* CQuarnRulUtil::GetRulElm(const CQuarnRulElmList* list, int index)
{
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size())
        return nullptr;
    return (*list)[static_cast<size_t>(index)].get();
}

CExString CQuarnRulUtil::PrepareLine(const CExString& line)
{
    CExString prepared = line;
    prepared.EraseSpaceOutDQ();
    prepared.EraseComment();
    return prepared;
}

CExString CQuarnRulUtil::FirstToken(const CExString& line, CExString* rest)
{
    CExString r;
    CExString t = line.GetToken(&r, kRulDelims);
    if (rest)
        *rest = r;
    return t;
}

bool CQuarnRulUtil::ParseWholeInt(const CExString& text, long long* out)
{
    long v = 0;
    if (!WholeLong(text, 0, &v))
        return false;
    *out = v;
    return true;
}

namespace {

// A script may not grow past this many lines through includes (a file
// included many times over would otherwise multiply without bound).
constexpr size_t kMaxExpandedLines = 1000000;
// Nor may it name more include files than this in all.
constexpr size_t kMaxIncludes = 10000;

bool StartsWith(const CExString& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

struct ExpandState {
    std::vector<std::filesystem::path> open; // files being expanded, outermost first
    size_t includes = 0;
    CExString* errLine = nullptr;
};

int ExpandInto(const CExStringList& src, ExpandState& st, CExStringList* dst)
{
    for (const CExString& line : src) {
        *st.errLine = line;
        if (dst->size() >= kMaxExpandedLines)
            return 1;
        if (line.empty()) {
            dst->push_back(line);
            continue;
        }
        CExString rest;
        const CExString token = CQuarnRulUtil::FirstToken(line, &rest);
        if (token != "#include") {
            dst->push_back(line);
            continue;
        }
        CExString after;
        const CExString name = rest.GetToken(&after, ":");
        if (name.empty() || ++st.includes > kMaxIncludes)
            return 1;
        // Names from rule text resolve inside the library folder only.
        const CExString lib = CQuarnUtil::GetLibPath();
        if (lib.empty())
            return 1;
        const std::optional<std::filesystem::path> full = ResolveInFolder(std::filesystem::path(std::string(lib)), name);
        if (!full)
            return 1;
        for (const auto& p : st.open)
            if (p == *full)
                return 1; // an include circle
        CExStringList fileLines;
        if (CQuarnUtil::LoadStrFile(*full, &fileLines) != 0)
            return 1;
        st.open.push_back(*full);
        const int r = ExpandInto(fileLines, st, dst);
        st.open.pop_back();
        if (r != 0)
            return r;
    }
    return 0;
}

} // namespace

int CQuarnRulUtil::Expand(const CExStringList& src, const CExString& path, CExStringList* dst, CExString* errLine)
{
    CExString scratch;
    ExpandState st;
    st.errLine = errLine ? errLine : &scratch;
    if (!path.empty())
        st.open.push_back(std::filesystem::path(std::string(path)));
    return ExpandInto(src, st, dst);
}

namespace {

// What an extraction does with one line.
enum class Take { Skip, Take, Stop };

// Moves the lines the decision takes from src to out, keeping the order of
// what stays; stops at the first Stop. Moving by rebuilding keeps the
// extraction linear in the length of the script.
template <class Decide>
int Extract(CExStringList* src, CExStringList* out, CExString* curLine, Decide decide)
{
    CExStringList kept;
    kept.reserve(src->size());
    size_t i = 0;
    int result = 0;
    for (; i < src->size(); ++i) {
        CExString& line = (*src)[i];
        *curLine = line;
        const CExString token = line.empty() ? CExString() : CQuarnRulUtil::FirstToken(line);
        const Take t = token.empty() ? Take::Skip : decide(token, result);
        if (t == Take::Stop)
            break;
        if (t == Take::Take)
            out->push_back(std::move(line));
        else
            kept.push_back(std::move(line));
    }
    for (; i < src->size(); ++i)
        kept.push_back(std::move((*src)[i]));
    src->swap(kept);
    return result;
}

} // namespace

int CQuarnRulUtil::GetRulInit(CExStringList* src, CExStringList* block, CExString* curLine)
{
    bool inside = false;
    return Extract(src, block, curLine, [&](const CExString& token, int&) {
        if (StartsWith(token, "#init")) {
            if (inside)
                return Take::Stop;
            inside = true;
            return Take::Take;
        }
        if (token == "#set" || token == "#sub")
            return Take::Stop;
        return inside ? Take::Take : Take::Skip;
    });
}

int CQuarnRulUtil::GetRulInit(CExStringList* src, int n, CExStringList* block, CExString* curLine)
{
    const CExString key = n > 0 ? CExString(FormatC("#init%d", n)) : CExString("#init");
    bool inside = false;
    return Extract(src, block, curLine, [&](const CExString& token, int& result) {
        if (token == key || (n == 2 && token == "#init")) {
            if (inside) {
                result = 1;
                return Take::Stop;
            }
            inside = true;
            return Take::Take;
        }
        if (StartsWith(token, "#init") || token == "#set" || token == "#sub")
            return Take::Stop;
        return inside ? Take::Take : Take::Skip;
    });
}

int CQuarnRulUtil::GetRulSub(CExStringList* src, CExStringList* blocks, CExString* curLine)
{
    bool inside = false;
    return Extract(src, blocks, curLine, [&](const CExString& token, int&) {
        if (StartsWith(token, "#init") || token == "#set") {
            inside = false;
            return Take::Skip;
        }
        if (token == "#sub")
            inside = true;
        return inside ? Take::Take : Take::Skip;
    });
}
