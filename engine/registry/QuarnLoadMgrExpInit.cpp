// The text readers of the set-up expressions. A position is a measure
// position when its token holds "/" after its first character, else a
// time in ticks that is not negative; the hexadecimal texts come in double
// quotes and must have their lengths (model 2, address 6, data an even
// count of at least 2). Anything missing, malformed or out of its field's
// range makes nothing. Nothing after the last argument is read, so a text
// addressed to the master track keeps its ",Mstr".

#include "engine/expressions/ExpInit.h"
#include "engine/expressions/QuarnExpBlk.h"
#include "engine/registry/QuarnLoadArgs.h"
#include "engine/registry/QuarnLoadMake.h"
#include "engine/registry/QuarnLoadMgrExp.h"

#include <memory>

namespace {

using QuarnLoad::Make;

// One position argument in either of its two forms. bMeas tells which of meas and time holds the
// value; the other keeps its default. The contents count only after Read has returned true, so the
// readers below test it before they call Use.
struct InitPosition {
    bool bMeas = false;
    CQuarnMeas meas;
    LONGLONG time = 0;

    bool Read(CQuarnLoadArgs& args)
    {
        std::string_view tok;
        if (!args.Next(&tok))
            return false;
        // The form is settled before parsing and there is no second try: a token taken for a
        // measure that does not parse as one fails, and is not read again as a time.
        bMeas = CQuarnLoadArgs::IsMeas(tok);
        LONG t = 0;
        if (bMeas)
            return CQuarnLoadArgs::ParseMeas(tok, &meas);
        if (!CQuarnLoadArgs::ParseCount(tok, &t))
            return false;
        // Widened from LONG to LONGLONG, since the type of time is what selects the time
        // constructor in Use.
        time = t;
        return true;
    }
    // make(position) with the measure or the time: the constructor the
    // position's form selects.
    template <class MakeFn>
    int Use(MakeFn make) const
    {
        // Both calls are compiled whatever bMeas holds, so make must accept a const CQuarnMeas* as
        // well as a LONGLONG, and a class made this way needs a constructor for each. The pointer
        // leads into this object and is good only while it lives.
        return bMeas ? make(&meas) : make(time);
    }
};

// A text in double quotes of the given length (0: an even length of at
// least 2), without its quotes. A NUL byte has no place in one: the
// expression keeps its texts as C strings, which would end there.
bool HexText(CQuarnLoadArgs& args, size_t length, CExString* pOut)
{
    std::string_view tok;
    // The size test comes first because a lone quote is both the front and the back of its token
    // and would otherwise pass for a quoted text.
    if (!args.Next(&tok) || tok.size() < 2 || tok.front() != '"' || tok.back() != '"')
        return false;
    tok = tok.substr(1, tok.size() - 2);
    // The conditional binds loosest, so both tests after the colon belong to length 0. With length
    // 6 only six characters pass; with length 0, "7F00" passes, while "7F0" (odd) and "" (under 2)
    // fail.
    if (length ? tok.size() != length : tok.size() < 2 || tok.size() % 2 != 0)
        return false;
    if (tok.find('\0') != std::string_view::npos)
        return false;
    *pOut = CExString(tok);
    return true;
}

// The quoted texts of a parameter change, held as own copies so that the c_str() pointers given to
// the constructors stay valid until the reader returns.
struct PrmTexts {
    CExString model, adrs, data;

    bool Read(CQuarnLoadArgs& args, bool bModel)
    {
        // The && chain fixes the token order: model, address, data. With bModel false the first
        // part is true without calling HexText, so no token is used up and the address is read
        // from the first one.
        return (!bModel || HexText(args, 2, &model)) && HexText(args, 6, &adrs) && HexText(args, 0, &data);
    }
};

constexpr int kListBlock = 2;

} // namespace

// --- Pitch-bend range ---

int CQuarnLoadMgrExp::LoadExpInitPbRange(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    BYTE type = 0, range = 0;
    InitPosition pos;
    // Each read takes the next token and the first failure ends the chain, so this order is the
    // order of the text. With 1,480,12 type becomes 1, the position is time 480 and range becomes
    // 12.
    if (!args.Byte(&type) || !pos.Read(args) || !args.Byte(&range))
        return 1;
    // The generic lambda is what lets one line serve both constructors: at is the measure pointer
    // or the LONGLONG time.
    return pos.Use([&](auto at) { return Make<CQuarnExpInitPbRange>(blk, no, type, at, range); });
}

int CQuarnLoadMgrExp::LoadExpInitPbRange2(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    BYTE type = 0, range = 0;
    WORD trk = 0, blkNo = 0;
    InitPosition pos;
    // Track and block number stand between the type and the position: 1,2,0,480,12 gives type 1,
    // trk 2, blkNo 0, time 480 and range 12. They come from the text and are passed on beside blk,
    // not derived from it.
    if (!args.Byte(&type) || !args.Word(&trk) || !args.Word(&blkNo) || !pos.Read(args) || !args.Byte(&range))
        return 1;
    return pos.Use([&](auto at) { return Make<CQuarnExpInitPbRange2>(blk, no, type, trk, blkNo, at, range); });
}

// The form placed by events: a list and a LONG take the place of the position. There is only one
// constructor to call, so neither InitPosition nor Use is needed.
int CQuarnLoadMgrExp::LoadExpInitPbRange3(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlock};
    LONG time = 0;
    BYTE range = 0;
    // The list has to be read first, because it leads the text and the reads after it go on from
    // where it ends.
    if (!ReadEvntList(args, blk, &list) || !args.Long(&time) || !args.Byte(&range))
        return 1;
    return Make<CQuarnExpInitPbRange3>(blk, no, &list, time, range);
}

// --- Program change ---

namespace {

// The three bytes that end each program-change text, in this fixed order. A failure part way may
// leave the earlier outputs written, so callers return without using them.
bool ReadVoice(CQuarnLoadArgs& args, BYTE* msb, BYTE* lsb, BYTE* prog)
{
    return args.Byte(msb) && args.Byte(lsb) && args.Byte(prog);
}

} // namespace

int CQuarnLoadMgrExp::LoadExpInitPro(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    InitPosition pos;
    BYTE msb = 0, lsb = 0, prog = 0;
    // Unlike the pitch-bend texts there is no type byte in front: 480,0,1,5 is time 480, msb 0,
    // lsb 1, prog 5.
    if (!pos.Read(args) || !ReadVoice(args, &msb, &lsb, &prog))
        return 1;
    return pos.Use([&](auto at) { return Make<CQuarnExpInitPro>(blk, no, at, msb, lsb, prog); });
}

int CQuarnLoadMgrExp::LoadExpInitPro2(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    WORD trk = 0, blkNo = 0;
    InitPosition pos;
    BYTE msb = 0, lsb = 0, prog = 0;
    if (!args.Word(&trk) || !args.Word(&blkNo) || !pos.Read(args) || !ReadVoice(args, &msb, &lsb, &prog))
        return 1;
    return pos.Use([&](auto at) { return Make<CQuarnExpInitPro2>(blk, no, trk, blkNo, at, msb, lsb, prog); });
}

int CQuarnLoadMgrExp::LoadExpInitPro3(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlock};
    LONG time = 0;
    BYTE msb = 0, lsb = 0, prog = 0;
    // ReadVoice carries on in the same args, so it must come after the list and the time.
    if (!ReadEvntList(args, blk, &list) || !args.Long(&time) || !ReadVoice(args, &msb, &lsb, &prog))
        return 1;
    return Make<CQuarnExpInitPro3>(blk, no, &list, time, msb, lsb, prog);
}

// --- Parameter change and XG System On ---

int CQuarnLoadMgrExp::LoadExpInitPrmChange(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    InitPosition pos;
    PrmTexts t;
    if (!pos.Read(args) || !t.Read(args, true))
        return 1;
    // Capturing t by reference is sound because Use calls the lambda at once, while t is still in
    // scope.
    return pos.Use([&](auto at) {
        return Make<CQuarnExpInitPrmChange>(blk, no, at, t.model.c_str(), t.adrs.c_str(), t.data.c_str());
    });
}

int CQuarnLoadMgrExp::LoadExpInitPrmChange2(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    WORD trk = 0, blkNo = 0;
    InitPosition pos;
    PrmTexts t;
    // The true asks for the model text, so three quoted texts must follow the position.
    if (!args.Word(&trk) || !args.Word(&blkNo) || !pos.Read(args) || !t.Read(args, true))
        return 1;
    return pos.Use([&](auto at) {
        return Make<CQuarnExpInitPrmChange2>(blk, no, trk, blkNo, at, t.model.c_str(), t.adrs.c_str(), t.data.c_str());
    });
}

int CQuarnLoadMgrExp::LoadExpInitPrmChange3(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlock};
    LONG time = 0;
    PrmTexts t;
    if (!ReadEvntList(args, blk, &list) || !args.Long(&time) || !t.Read(args, true))
        return 1;
    return Make<CQuarnExpInitPrmChange3>(blk, no, &list, time, t.model.c_str(), t.adrs.c_str(), t.data.c_str());
}

int CQuarnLoadMgrExp::LoadExpInitPrmChangeXg(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    InitPosition pos;
    PrmTexts t;
    // The false leaves out the model text. A text that still has one fails: in
    // 480,"12","123456","7F" the token "12" is tried as the address, and its 2 characters are not
    // the 6 required.
    if (!pos.Read(args) || !t.Read(args, false))
        return 1;
    return pos.Use(
        [&](auto at) { return Make<CQuarnExpInitPrmChangeXg>(blk, no, at, t.adrs.c_str(), t.data.c_str()); });
}

int CQuarnLoadMgrExp::LoadExpInitPrmChangeXg2(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    WORD trk = 0, blkNo = 0;
    InitPosition pos;
    PrmTexts t;
    if (!args.Word(&trk) || !args.Word(&blkNo) || !pos.Read(args) || !t.Read(args, false))
        return 1;
    return pos.Use([&](auto at) {
        return Make<CQuarnExpInitPrmChangeXg2>(blk, no, trk, blkNo, at, t.adrs.c_str(), t.data.c_str());
    });
}

int CQuarnLoadMgrExp::LoadExpInitPrmChangeXg3(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlock};
    LONG time = 0;
    PrmTexts t;
    // After the list and the time only address and data follow; t.model is neither read nor passed
    // on.
    if (!ReadEvntList(args, blk, &list) || !args.Long(&time) || !t.Read(args, false))
        return 1;
    return Make<CQuarnExpInitPrmChangeXg3>(blk, no, &list, time, t.adrs.c_str(), t.data.c_str());
}

int CQuarnLoadMgrExp::LoadExpInitXginit(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    InitPosition pos;
    // The position is the whole argument list here, so the constructor gets nothing beyond blk, no
    // and at.
    if (!pos.Read(args))
        return 1;
    return pos.Use([&](auto at) { return Make<CQuarnExpInitXginit>(blk, no, at); });
}

int CQuarnLoadMgrExp::LoadExpInitXginit2(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    WORD trk = 0, blkNo = 0;
    InitPosition pos;
    if (!args.Word(&trk) || !args.Word(&blkNo) || !pos.Read(args))
        return 1;
    return pos.Use([&](auto at) { return Make<CQuarnExpInitXginit2>(blk, no, trk, blkNo, at); });
}
