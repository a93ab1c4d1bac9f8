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

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_set>

const char* const kRulDelims = ":+-*/,(){}";
const char* const kRulArgDelims = ":,(){}";

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// Plain decimal digits, the common constant, read exactly without strtod:
// up to 15 of them, every whole number a double holds exactly.
bool DecimalDigits(std::string_view s, double* out)
{
    if (s.empty() || s.size() > 15 || !std::all_of(s.begin(), s.end(), IsDigitChar))
        return false;
    double v = 0.0;
    for (const char c : s)
        v = v * 10.0 + (c - '0');
    *out = v;
    return true;
}

// strtod over the whole text.
bool WholeDouble(std::string_view s, double* out)
{
    // Data operands are by far the most common texts and are never numbers.
    if (s.empty() || s[0] == '_' || s[0] == '&')
        return false;
    if (DecimalDigits(s, out))
        return true;
    const std::string text(s);
    const char* end = nullptr;
    const double v = StrToDouble(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        return false;
    *out = v;
    return true;
}

// strtol with a base over the whole text.
bool WholeLong(std::string_view s, int base, long* out)
{
    if (s.empty())
        return false;
    // A short decimal number without leading zero, the common datum number,
    // is read without strtol (a leading 0 means octal in base 0).
    if ((base == 0 || base == 10) && s.size() <= 9 && s[0] != '0' && std::all_of(s.begin(), s.end(), IsDigitChar)) {
        long v = 0;
        for (const char c : s)
            v = v * 10 + (c - '0');
        *out = v;
        return true;
    }
    const std::string text(s);
    const char* end = nullptr;
    const long v = StrToLong32(text.c_str(), &end, base);
    if (end != text.c_str() + text.size())
        return false;
    *out = v;
    return true;
}

// Splits trailing member digits ("Prob24") off an operand that has a point
// after its first character and is not itself a number. number, where
// given, receives the number the text reads as whole, found so.
bool SplitMemberNum(std::string_view& text, int* memberNo, std::optional<double>* number = nullptr)
{
    if (text.empty() || text.find('.', 1) == std::string_view::npos)
        return false;
    double d = 0.0;
    if (WholeDouble(text, &d)) {
        *memberNo = -1;
        if (number)
            *number = d;
        return false;
    }
    size_t start = text.size();
    while (start > 0 && IsDigitChar(text[start - 1]))
        --start;
    if (start == text.size())
        return false;
    const std::string digits(text.substr(start));
    const char* end = nullptr;
    const ULONG v = StrToULong32(digits.c_str(), &end, 0);
    if (end != digits.c_str() + digits.size())
        return false;
    *memberNo = static_cast<int>(v > 0x7FFFFFFFu ? 0x7FFFFFFFu : v);
    text = text.substr(0, start);
    return true;
}

} // namespace

int CQuarnRulUtil::GetMemberNum(CExString* text, int* memberNo)
{
    std::string_view view(*text);
    if (!SplitMemberNum(view, memberNo))
        return 0;
    text->erase(view.size());
    return 1;
}

// Works on views of the operand: it is taken apart for every operand of
// every line, twice, when a rule text is loaded.
namespace {
// One compare of the byte with its case bit set: the letters, and only
// they, land in a to z.
bool IsLetterChar(char c) { return static_cast<unsigned>((c | 0x20) - 'a') < 26u; }

// The common operand, a word of letters after its "_" or "&_" with a short
// decimal number or none ("_val12", "&_val3", "_thisEvnt", "func7"), read in
// one pass: it is what the walk below makes of it. False for any other text.
bool DivPlainWord(std::string_view src, RulOperand& o)
{
    const char* p = src.data();
    const char* const end = p + src.size();
    int form = 1;
    if (*p == '_') {
        form = 2;
        ++p;
    } else if (*p == '&' && src.size() > 1 && p[1] == '_') {
        form = 4;
        p += 2;
    }
    const char* const from = p;
    while (p != end && IsLetterChar(*p))
        ++p;
    const char* const digits = p;
    if (digits == from)
        return false;
    // Summed as they are read; a number of more than nine digits is
    // refused below, whatever the sum came to.
    unsigned n = 0;
    while (p != end && IsDigitChar(*p))
        n = n * 10 + static_cast<unsigned>(*p++ - '0');
    // A leading 0 reads as octal, and a long number may not fit: the walk
    // below reads those. Nine digits always fit.
    const size_t count = static_cast<size_t>(p - digits);
    if (p != end || count > 9 || (count > 1 && *digits == '0'))
        return false;
    o.form = form;
    o.name = std::string_view(from, static_cast<size_t>(digits - from));
    if (count)
        o.number = static_cast<int>(n);
    return true;
}
} // namespace

namespace {
// Every other operand. Kept out of line: the common word alone then costs
// its call no more registers saved than its own few steps need.
[[gnu::noinline]] int DivOther(std::string_view src, RulOperand& o);
} // namespace

int CQuarnRulUtil::DivParam(std::string_view src, RulOperand& o)
{
    o.Reset();
    if (src.empty())
        return 1;
    if (DivPlainWord(src, o))
        return 0;
    return DivOther(src, o);
}

namespace {
int DivOther(std::string_view src, RulOperand& o)
{
    // A number of decimal digits alone, the common constant, is what the
    // walk below reads it as: its value.
    if (DecimalDigits(src, &o.value))
        return 0;
    if (src.find('/') != std::string_view::npos) {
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
    std::string_view text(src);
    std::optional<double> number;
    const bool splitMemberNo = SplitMemberNum(text, &o.memberNo, &number);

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
    std::string_view tail = text.substr(start);
    const std::string_view prefix = text.substr(0, start);

    if (prefix.empty()) {
        // A number with a point was read whole by the split, from the same
        // text: strtod again would read what it read.
        if (number) {
            o.value = *number;
            return 0;
        }
        double d = 0.0;
        if (!WholeDouble(text, &d))
            return 1;
        o.value = d;
        return 0;
    }
    if (prefix.front() == '"' && prefix.back() == '"') {
        o.str = prefix;
        return 0;
    }
    std::string_view name;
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
    if (dot != std::string_view::npos && dot > 0) {
        o.member = name.substr(dot + 1);
        name = name.substr(0, dot);
        size_t ds = name.size();
        while (ds > 0 && IsDigitChar(name[ds - 1]))
            --ds;
        tail = name.substr(ds);
        name = name.substr(0, ds);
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
} // namespace

int CQuarnRulUtil::DivParam(const CExString& text, CExString* name, int* number, CExString* member, int* memberNo,
                            double* value, CExString* str, int* form)
{
    RulOperand o;
    const int r = DivParam(text, o);
    name->assign(o.name);
    *number = o.number;
    member->assign(o.member);
    *memberNo = o.memberNo;
    *value = o.value;
    str->assign(o.str);
    *form = o.form;
    return r;
}

BYTE CQuarnRulUtil::GetMemberCode(std::string_view m)
{
    struct Entry { std::string_view name; BYTE code; };
    static constexpr Entry table[] = {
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
    const RulText& n = o.name;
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

// The same as a copy with EraseSpaceOutDQ and then EraseComment, with only
// the text before the comment copied and looked at: every line of a rule
// text is prepared so.
CExString CQuarnRulUtil::PrepareLine(const CExString& line)
{
    CExString prepared(std::string_view(line).substr(0, line.find(';')));
    prepared.EraseSpaceOutDQ();
    return prepared;
}

bool CQuarnRulUtil::ReadStatementHead(const CExString& line, std::string_view* word, CExString* rest)
{
    std::string read;
    if (!ReadStatementHead(line, word, &read))
        return false;
    rest->assign(read);
    return true;
}

bool CQuarnRulUtil::ReadStatementHead(const CExString& line, std::string_view* word, std::string* into)
{
    const CExDelimiters& delims = RulDelimiters();
    const std::string_view text = std::string_view(line).substr(0, line.find(';'));
    size_t i = 0;
    while (i < text.size() && delims.Has(text[i]))
        ++i;
    if (i == text.size() || text[i] != '#')
        return false;
    const size_t from = i + 1;
    // Nothing before the end of the word is removed or changes the quoting:
    // the prepared line starts as the line does.
    for (++i; i < text.size() && !delims.Has(text[i]); ++i)
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '"')
            return false;
    *word = text.substr(from, i - from);
    // What follows the word is copied as EraseSpaceOutDQ leaves it, in the
    // same pass: tabs go, and blanks outside double quotes.
    const std::string_view after = text.substr(i);
    const size_t at = into->size();
    into->resize(at + after.size());
    char* const start = into->data() + at;
    char* w = start;
    const char* const s = after.data();
    const size_t n = after.size();
    if (!std::memchr(s, '\t', n) && !std::memchr(s, '"', n)) {
        // Most lines have blanks alone to drop: the bytes before the first
        // go at once.
        const void* blank = std::memchr(s, ' ', n);
        const size_t lead = blank ? static_cast<size_t>(static_cast<const char*>(blank) - s) : n;
        std::memcpy(w, s, lead);
        w += lead;
        for (size_t k = lead; k < n; ++k)
            if (s[k] != ' ')
                *w++ = s[k];
    } else {
        bool inside = false;
        for (const char c : after) {
            if (c == '"')
                inside = !inside;
            if (c == '\t' || (c == ' ' && !inside))
                continue;
            *w++ = c;
        }
    }
    // A delimiter alone leaves nothing. Only a cut from the end, which
    // reads in line where a resize may be left a call.
    into->erase(w - start < 2 ? at : at + static_cast<size_t>(w - start));
    return true;
}

const CExDelimiters& CQuarnRulUtil::RulDelimiters()
{
    static const CExDelimiters table(kRulDelims);
    return table;
}

const CExDelimiters& CQuarnRulUtil::RulArgDelimiters()
{
    static const CExDelimiters table(kRulArgDelims);
    return table;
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
// Nor may it name more include files than this in all,
constexpr size_t kMaxIncludes = 10000;
// nor nest them deeper than this: every file of the chain stays open, its
// lines in memory, until its last line is expanded.
constexpr size_t kMaxIncludeDepth = 10000;

// The first token of a line as FirstToken finds it, without copying the
// rest of the line, where it opens with '#'; any other only by its first
// byte (and a line of delimiters alone by none). The layout steps look for
// "#" words at the head of every line, and the first token of a comment,
// most lines of a rule text, runs on to its first delimiter.
std::string_view HeadWord(const CExString& line)
{
    const CExDelimiters& delims = CQuarnRulUtil::RulDelimiters();
    const std::string_view text(line);
    size_t i = 0;
    while (i < text.size() && delims.Has(text[i]))
        ++i;
    if (i == text.size() || text[i] != '#')
        return text.substr(i, 1);
    // The token runs from the "#", no delimiter, to the next delimiter.
    size_t end = i + 1;
    while (end < text.size() && !delims.Has(text[end]))
        ++end;
    return text.substr(i, end - i);
}

// The head word is "#include" where the line holds it after its leading
// delimiters and a delimiter or the end follows: the word has none of its
// own. Every line of a rule text is asked, as it expands: the word's eight
// bytes are compared at once.
bool IsIncludeLine(const CExString& line, const CExDelimiters& delims)
{
    constexpr std::string_view kWord = "#include";
    const std::string_view text(line);
    size_t i = 0;
    while (i < text.size() && delims.Has(text[i]))
        ++i;
    const size_t end = i + kWord.size();
    return end <= text.size() && std::memcmp(text.data() + i, kWord.data(), kWord.size()) == 0 &&
           (end == text.size() || delims.Has(text[end]));
}

// One list of lines being expanded: the script itself or an include file.
struct ExpandFrame {
    const CExStringList* lines;
    size_t next = 0;
    std::string path;
    std::unique_ptr<CExStringList> own; // an include file's lines
};

} // namespace

// The files being expanded form an explicit stack, so the depth of a chain
// of includes costs heap memory, not program stack; the paths of the open
// files are kept in a set for the circle test.
int CQuarnRulUtil::Expand(const CExStringList& src, const CExString& path, CExStringList* dst, CExString* errLine,
                          CExString* why)
{
    std::vector<ExpandFrame> stack;
    std::unordered_set<std::string> open;
    size_t includes = 0;
    const CExString* current = nullptr;
    auto fail = [&](const std::string& reason) {
        if (errLine && current)
            *errLine = *current;
        if (why)
            *why = CExString(reason);
        return 1;
    };
    if (!path.empty())
        open.insert(std::string(path));
    // Most texts include nothing: room for their lines is taken at once.
    dst->reserve(dst->size() + src.size());
    stack.push_back({&src, 0, std::string(path), nullptr});
    while (!stack.empty()) {
        ExpandFrame& frame = stack.back();
        if (frame.next == frame.lines->size()) {
            open.erase(frame.path);
            stack.pop_back();
            continue;
        }
        const CExString& line = (*frame.lines)[frame.next++];
        current = &line;
        if (dst->size() >= kMaxExpandedLines)
            return fail(FormatC("the expanded rule text has more than %zu lines", kMaxExpandedLines));
        if (!IsIncludeLine(line, CQuarnRulUtil::RulDelimiters())) {
            // An include file's own lines are not needed again: they move.
            if (frame.own)
                dst->push_back(std::move((*frame.own)[frame.next - 1]));
            else
                dst->push_back(line);
            continue;
        }
        CExString rest, after;
        FirstToken(line, &rest);
        const CExString name = rest.GetToken(&after, ":");
        if (name.empty())
            return fail("an include line names no file");
        if (stack.size() > kMaxIncludeDepth)
            return fail(FormatC("%s: include files nested deeper than %zu levels", name.c_str(), kMaxIncludeDepth));
        if (++includes > kMaxIncludes)
            return fail(FormatC("%s: more than %zu include files", name.c_str(), kMaxIncludes));
        // Names from rule text resolve inside the library folder only.
        const CExString lib = CQuarnUtil::GetLibPath();
        const std::optional<std::filesystem::path> full =
            lib.empty() ? std::nullopt : ResolveInFolder(std::filesystem::path(std::string(lib)), name);
        if (!full)
            return fail(FormatC("%s: no such file in the library folder", name.c_str()));
        std::string key = full->string();
        if (open.count(key))
            return fail(FormatC("%s: the file is already being included (an include circle)", name.c_str()));
        auto lines = std::make_unique<CExStringList>();
        if (CQuarnUtil::LoadStrFile(*full, lines.get()) != 0)
            return fail(FormatC("%s: the file cannot be read", name.c_str()));
        open.insert(key);
        const CExStringList* view = lines.get();
        stack.push_back({view, 0, std::move(key), std::move(lines)});
    }
    return 0;
}

bool CQuarnRulUtil::ExpandsToItself(const CExStringList& src)
{
    const CExDelimiters& delims = RulDelimiters();
    return src.size() <= kMaxExpandedLines &&
           std::none_of(src.begin(), src.end(), [&](const CExString& line) { return IsIncludeLine(line, delims); });
}

namespace {

// What an extraction does with one line.
enum class Take { Skip, Take, Stop };

// Moves the lines the decision takes from src to out, keeping the order of
// what stays; stops at the first Stop. The lines that stay close up in
// place, so the extraction stays linear in the length of the script and a
// script it takes nothing from is left as it lies.
template <class Decide>
int Extract(CExStringList* src, CExStringList* out, CExString* curLine, std::vector<size_t>* taken, Decide decide)
{
    if (taken)
        taken->clear();
    CExStringList& lines = *src;
    // Lines [0, kept) stay, in their order.
    size_t kept = 0;
    size_t i = 0;
    int result = 0;
    bool stopped = false;
    bool lastTaken = false;
    for (; i < lines.size(); ++i) {
        CExString& line = lines[i];
        const std::string_view token = HeadWord(line);
        const Take t = token.empty() ? Take::Skip : decide(token, result);
        if (t == Take::Stop) {
            stopped = true;
            break;
        }
        lastTaken = t == Take::Take;
        if (lastTaken) {
            if (taken)
                taken->push_back(i);
            out->push_back(std::move(line));
        } else {
            if (kept != i)
                lines[kept] = std::move(line);
            ++kept;
        }
    }
    // The last line looked at.
    if (stopped)
        *curLine = lines[i];
    else if (i > 0)
        *curLine = lastTaken ? out->back() : lines[kept - 1];
    // What follows a stop stays after the lines kept.
    if (kept != i) {
        std::move(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end(),
                  lines.begin() + static_cast<std::ptrdiff_t>(kept));
        lines.resize(kept + (lines.size() - i));
    }
    return result;
}

} // namespace

int CQuarnRulUtil::GetRulInit(CExStringList* src, CExStringList* block, CExString* curLine,
                              std::vector<size_t>* taken)
{
    bool inside = false;
    return Extract(src, block, curLine, taken, [&](std::string_view token, int&) {
        if (OpensWith(token, "#init")) {
            if (inside)
                return Take::Stop;
            inside = true;
            return Take::Take;
        }
        if (SameText(token, "#set") || SameText(token, "#sub"))
            return Take::Stop;
        return inside ? Take::Take : Take::Skip;
    });
}

int CQuarnRulUtil::GetRulInit(CExStringList* src, int n, CExStringList* block, CExString* curLine)
{
    const CExString key = n > 0 ? CExString(FormatC("#init%d", n)) : CExString("#init");
    bool inside = false;
    return Extract(src, block, curLine, nullptr, [&](std::string_view token, int& result) {
        if (token == key || (n == 2 && SameText(token, "#init"))) {
            if (inside) {
                result = 1;
                return Take::Stop;
            }
            inside = true;
            return Take::Take;
        }
        if (OpensWith(token, "#init") || SameText(token, "#set") || SameText(token, "#sub"))
            return Take::Stop;
        return inside ? Take::Take : Take::Skip;
    });
}

int CQuarnRulUtil::GetRulSub(CExStringList* src, CExStringList* blocks, CExString* curLine,
                             std::vector<size_t>* taken)
{
    bool inside = false;
    return Extract(src, blocks, curLine, taken, [&](std::string_view token, int&) {
        if (OpensWith(token, "#init") || SameText(token, "#set")) {
            inside = false;
            return Take::Skip;
        }
        if (SameText(token, "#sub"))
            inside = true;
        return inside ? Take::Take : Take::Skip;
    });
}
