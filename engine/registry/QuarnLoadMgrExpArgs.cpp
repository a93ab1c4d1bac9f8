// The pieces of the table-driven readers that do not depend on the class.

#include "engine/registry/QuarnLoadMgrExpArgs.h"

#include "engine/work/QuarnErr.h"


namespace {

// The lenient cases a reader posts, one bit each.
enum : unsigned { kSkipped = 1, kEmptyLast = 2, kSurplus = 4, kSaturated = 8 };

// Digits beyond what a signed 32-bit number holds (the reader saturates).
bool Beyond32(std::string_view tok)
{
    bool negative = false;
    if (!tok.empty() && (tok.front() == '-' || tok.front() == '+')) {
        negative = tok.front() == '-';
        tok.remove_prefix(1);
    }
    while (tok.size() > 1 && tok.front() == '0')
        tok.remove_prefix(1);
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    return tok.size() > limit.size() || (tok.size() == limit.size() && tok > limit);
}

} // namespace

CQuarnLoadMgrExp::Take CQuarnLoadMgrExp::TakeArg(CQuarnLoadArgs& args, bool bLast, std::string_view* pTok,
                                                 unsigned* pNotes)
{
    if (!args.Next(pTok))
        *pTok = {};
    if (bLast) {
        if (pTok->empty())
            *pNotes |= kEmptyLast;
        if (args.After() == ',')
            *pNotes |= kSurplus;
        return Take::Convert;
    }
    if (args.Rest().empty())
        return Take::Bad;
    if (args.After() != ',') {
        *pNotes |= kSkipped;
        return Take::Skip;
    }
    return Take::Convert;
}

bool CQuarnLoadMgrExp::ConvertLong(std::string_view tok, LONG* pValue, unsigned* pNotes)
{
    if (tok.empty()) {
        *pValue = 0;
        return true;
    }
    if (!CQuarnLoadArgs::ParseLong(tok, pValue))
        return false;
    if (Beyond32(tok))
        *pNotes |= kSaturated;
    return true;
}

bool CQuarnLoadMgrExp::ConvertDouble(std::string_view tok, double* pValue)
{
    if (tok.empty()) {
        *pValue = 0.0;
        return true;
    }
    CExString rest;
    *pValue = CExString(tok).GetDouble(&rest);
    return rest.empty();
}

bool CQuarnLoadMgrExp::ConvertEnd(std::string_view tok, CQuarnMeas* pMeas, DWORD* pWidth, bool* pbMeas,
                                  unsigned* pNotes)
{
    *pbMeas = tok.find('/') != tok.npos;
    if (*pbMeas)
        return CQuarnLoadArgs::ParseMeas(tok, pMeas);
    LONG width = 0;
    if (!ConvertLong(tok, &width, pNotes) || width < 0)
        return false;
    *pWidth = static_cast<DWORD>(width);
    return true;
}

bool CQuarnLoadMgrExp::ReadName(CQuarnLoadArgs& args, CExString* pName)
{
    // The delimiters are ASCII and texts UTF-8, so no byte of a multi-byte
    // character is ever taken for one, and nothing is read past the end.
    // The label ends at ",", "(", ")", "{" or "}".
    const std::string_view rest = args.Rest();
    const size_t start = CQuarnLoadArgs::Find(rest, 0, false, CQuarnLoadArgs::IsNameDelim);
    const size_t end = CQuarnLoadArgs::Find(rest, start, true, CQuarnLoadArgs::IsNameDelim);
    if (end == rest.size() || rest[end] != ',')
        return false;
    // Copied whole, then its quotes taken out: most labels are quoted, and a
    // byte at a time grew the text step by step.
    const std::string_view label = rest.substr(start, end - start);
    if (pName) {
        pName->assign(label);
        if (label.find('"') != std::string_view::npos)
            pName->erase(std::remove(pName->begin(), pName->end(), '"'), pName->end());
    }
    args = CQuarnLoadArgs(rest.substr(end));
    return true;
}

void CQuarnLoadMgrExp::PostLenient(unsigned notes, std::string_view cls, DWORD no, std::string_view args)
{
    static const struct {
        unsigned bit;
        const char* text;
    } kTexts[] = {
        {kSkipped, "','の続かない引数を読み飛ばしました。"},
        {kEmptyLast, "最後の引数がないため 0 として読みました。"},
        {kSurplus, "余分な引数を無視しました。"},
        {kSaturated, "32ﾋﾞｯﾄを超える数値を丸めました。"},
    };
    if (!notes)
        return;
    const CExString detail = ArgsDetail(cls, no, args);
    for (const auto& t : kTexts)
        if (notes & t.bit)
            CQuarnErr::SetWarning(t.text, "CQuarnLoadMgr", "LoadExpEvnt", detail);
}
