// The text readers of the legato, tie and chord-stop expressions: the
// event count and list first, then the class's numbers, each a whole token
// within its field's range. The text of the user stop comes in double
// quotes and may hold colons.

#include "engine/expressions/ExpArrayDur.h"
#include "engine/expressions/ExpLegato.h"
#include "engine/expressions/QuarnExpBlk.h"
#include "engine/registry/QuarnExpUtil.h"
#include "engine/registry/QuarnLoadArgs.h"
#include "engine/registry/QuarnLoadMake.h"
#include "engine/registry/QuarnLoadMgrExp.h"

#include <memory>

namespace {

using QuarnLoad::Make;

constexpr int kListBlockLegato = 4;

// The three numbers that close both stop texts. The direction is signed, the two times are
// unsigned. It reads from whichever CQuarnLoadArgs it is given, as the user stop goes on with a
// second one.
bool ReadStop(CQuarnLoadArgs& args, signed char* direction, DWORD* directionTime, DWORD* allowableTime)
{
    return args.Char(direction) && args.ULong(directionTime) && args.ULong(allowableTime);
}

} // namespace

int CQuarnLoadMgrExp::LoadExpArraySlurPb(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockLegato};
    BYTE type = 0;
    // The list comes first and moves args on, so the type is the first token after it.
    if (!ReadEvntList(args, blk, &list) || !args.Byte(&type))
        return 1;
    return Make<CQuarnExpArraySlurPb>(blk, no, &list, type);
}

// The same layout as the slur reader above; only the class made differs.
int CQuarnLoadMgrExp::LoadExpArrayTie(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockLegato};
    BYTE type = 0;
    if (!ReadEvntList(args, blk, &list) || !args.Byte(&type))
        return 1;
    return Make<CQuarnExpArrayTie>(blk, no, &list, type);
}

int CQuarnLoadMgrExp::LoadExpArraySlurDur(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockLegato};
    BYTE type = 0;
    LONG gap = 0;
    // The gap is a signed LONG and comes after the type.
    if (!ReadEvntList(args, blk, &list) || !args.Byte(&type) || !args.Long(&gap))
        return 1;
    return Make<CQuarnExpArraySlurDur>(blk, no, &list, type, gap);
}

int CQuarnLoadMgrExp::LoadExpArrayStop(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockLegato};
    signed char direction = 0;
    DWORD directionTime = 0, allowableTime = 0;
    if (!ReadEvntList(args, blk, &list) || !ReadStop(args, &direction, &directionTime, &allowableTime))
        return 1;
    return Make<CQuarnExpArrayStop>(blk, no, &list, direction, directionTime, allowableTime);
}

// Works with two readers: args takes the event list, then the quoted text is cut from a copy of
// the remainder, and tail reads the numbers from what that leaves.
int CQuarnLoadMgrExp::LoadExpArrayUsrStop(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockLegato};
    if (!ReadEvntList(args, blk, &list))
        return 1;
    // The text is cut with the file-name delimiters, which leave colons in.
    CExString rest(args.Rest()), strDummy;
    // Only looks for the first character that is no separator; rest is not shortened. For a
    // remainder of ,"a:b",0 start is 1, the opening quote.
    const size_t start = rest.find_first_not_of(",(){}");
    // The npos test must come before rest[start] is read. GetFileName runs last, as it works on
    // rest itself, and a nonzero result from it counts as failure.
    if (start == CExString::npos || rest[start] != '"' || CQuarnExpUtil::GetFileName(&rest, &strDummy))
        return 1;
    // Made only after the cut, so that its first token is the one behind the quoted text. rest
    // must not change while tail is in use.
    CQuarnLoadArgs tail(rest);
    BYTE dummy = 0;
    CQuarnMeas meas, endMeas;
    signed char direction = 0;
    DWORD directionTime = 0, allowableTime = 0;
    if (!tail.Byte(&dummy) || !tail.Meas(&meas) || !tail.Meas(&endMeas) ||
        !ReadStop(tail, &direction, &directionTime, &allowableTime))
        return 1;
    // strDummy is the quoted text, while dummy is the byte read after it; both reach the
    // constructor, so neither can be dropped.
    return Make<CQuarnExpArrayUsrStop>(blk, no, &list, strDummy, dummy, meas, endMeas, direction, directionTime,
                                       allowableTime);
}
