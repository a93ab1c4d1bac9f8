// Fingering text: one line per guitar note, such as
// "w12:x[ﾎﾟｼﾞｼｮﾝ:5,弦:2,指:1,ﾌﾚｯﾄ:7,ﾁｮｰｷﾝｸﾞ:0]".

#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrkUtil.h"

namespace {

// Reads a note's fingering back out of one text line by eating it token by token from the front.
// GetFngrInfo drives the work: it takes the "w" number, skips the name, then asks GetFngrParam for
// the five keyword and value pairs in fixed order. Each call shortens the shared text, so a pair
// missing or out of place ends the reading with 1; 0 means success.
const char kSeparators[] = ":[],";

// The next token of text; text keeps the rest.
CExString NextToken(CExString* text)
{
    CExString rest;
    CExString token = text->GetToken(&rest, kSeparators);
    *text = rest;
    return token;
}

} // namespace

int CQuarnWrkUtil::GetFngrEvntNo(CExString* pText, DWORD* pEvntNo)
{
    if (!pText || pText->empty())
        return 1;
    const CExString token = NextToken(pText);
    LONG no = 0;
    // "w12" gives 12: the letter is checked and cut off before the number is read.
    if (token.empty() || token[0] != 'w' || !CQuarnUtil::GetWholeNumber(std::string_view(token).substr(1), &no))
        return 1;
    if (pEvntNo)
        *pEvntNo = static_cast<DWORD>(no);
    return 0;
}

int CQuarnWrkUtil::GetFngrParam(CExString* pText, const CExString& keyword, LONG* pValue)
{
    if (!pText || pText->empty())
        return 1;
    const CExString name = NextToken(pText);
    if (name.empty() || name != keyword || pText->empty())
        return 1;
    LONG v = 0;
    if (!CQuarnUtil::GetWholeNumber(NextToken(pText), &v))
        return 1;
    if (pValue)
        *pValue = v;
    return 0;
}

// The text comes by value, so the caller's line stays whole. Outputs filled before a failing pair
// keep their new values.
int CQuarnWrkUtil::GetFngrInfo(CExString text, DWORD* pEvntNo, LONG* pPos, BYTE* pGen, BYTE* pFng, signed char* pCho)
{
    if (text.empty())
        return 1;
    if (GetFngrEvntNo(&text, pEvntNo))
        return 1;
    NextToken(&text); // the note's name, not used

    LONG v = 0;
    if (GetFngrParam(&text, "ﾎﾟｼﾞｼｮﾝ", &v))
        return 1;
    if (pPos)
        *pPos = v;
    if (GetFngrParam(&text, "弦", &v))
        return 1;
    if (pGen)
        *pGen = static_cast<BYTE>(v);
    if (GetFngrParam(&text, "指", &v))
        return 1;
    if (pFng)
        *pFng = static_cast<BYTE>(v);
    if (GetFngrParam(&text, "ﾌﾚｯﾄ", &v)) // checked, not kept
        return 1;
    if (GetFngrParam(&text, "ﾁｮｰｷﾝｸﾞ", &v))
        return 1;
    // Going through BYTE keeps the bit pattern, so 255 comes out as -1.
    if (pCho)
        *pCho = static_cast<signed char>(static_cast<BYTE>(v));
    return 0;
}
