// The text readers of the trills and turns: the event list, then the
// parameters in constructor order, each of which must fit its field. What
// follows the last one is not looked at (a master-track text ends with
// ",Mstr"). The Turn readers serve a group of three classes each and make
// the one the text names.

#include "engine/expressions/ExpArrayTrill.h"
#include "engine/expressions/ExpArrayTurn.h"
#include "engine/expressions/QuarnExpBlk.h"
#include "engine/registry/QuarnLoadArgs.h"
#include "engine/registry/QuarnLoadMgrExp.h"

#include <memory>

namespace {

// Ends each successful path of the readers here: the block takes ownership and 0 is returned. blk
// is dereferenced without a test, so it must not be null.
int Append(CQuarnExpBlk* blk, std::unique_ptr<CQuarnExpEvnt> exp)
{
    blk->AddTail(std::move(exp));
    return 0;
}

// The readers' own event lists are short-lived and mostly short.
constexpr int kListBlockOrnament = 2;

} // namespace

// The three classes share one argument layout, so the text is read once and cls only chooses the
// type. As the name is compared after the reading, a malformed text returns 1 whichever class it
// names.
int CQuarnLoadMgrExp::LoadExpArrayTurn123(std::string_view cls, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockOrnament};
    BYTE type = 0;
    signed char up = 0, down = 0;
    // up and down are signed: 1,2,-2 after the list gives type 1, up 2, down -2.
    if (!ReadEvntList(args, blk, &list) || !args.Byte(&type) || !args.Char(&up) || !args.Char(&down))
        return 1;
    if (cls == CQuarnExpArrayTurn1::kClassName)
        return Append(blk, std::make_unique<CQuarnExpArrayTurn1>(blk, no, &list, type, up, down));
    if (cls == CQuarnExpArrayTurn2::kClassName)
        return Append(blk, std::make_unique<CQuarnExpArrayTurn2>(blk, no, &list, type, up, down));
    if (cls == CQuarnExpArrayTurn3::kClassName)
        return Append(blk, std::make_unique<CQuarnExpArrayTurn3>(blk, no, &list, type, up, down));
    // Reached when cls is none of the three names: nothing is appended, yet the result is 0, so 0
    // alone does not prove that an expression was made.
    return 0;
}

// Built like the reader above, but for classes with one more signed number, temp, between type and
// up. A text of one group therefore does not fit the other's layout.
int CQuarnLoadMgrExp::LoadExpArrayTurn456(std::string_view cls, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockOrnament};
    BYTE type = 0;
    signed char temp = 0, up = 0, down = 0;
    // With 1,3,2,-2 after the list, type is 1, temp 3, up 2 and down -2.
    if (!ReadEvntList(args, blk, &list) || !args.Byte(&type) || !args.Char(&temp) || !args.Char(&up) ||
        !args.Char(&down))
        return 1;
    if (cls == CQuarnExpArrayTurn4::kClassName)
        return Append(blk, std::make_unique<CQuarnExpArrayTurn4>(blk, no, &list, type, temp, up, down));
    if (cls == CQuarnExpArrayTurn5::kClassName)
        return Append(blk, std::make_unique<CQuarnExpArrayTurn5>(blk, no, &list, type, temp, up, down));
    if (cls == CQuarnExpArrayTurn6::kClassName)
        return Append(blk, std::make_unique<CQuarnExpArrayTurn6>(blk, no, &list, type, temp, up, down));
    // As in the first group, a name that matches none makes nothing and returns 0.
    return 0;
}

int CQuarnLoadMgrExp::LoadExpArrayTrill1(std::string_view cls, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockOrnament};
    DWORD trillTime = 0, frontTime = 0, backTime = 0;
    signed char trillNote = 0, downNote = 0;
    BYTE front = 0, back = 0;
    // Seven numbers follow the list, each flag byte directly before its time: 60,2,-1,1,30,0,0
    // gives trillTime 60, trillNote 2, downNote -1, front 1 with frontTime 30, and back 0 with
    // backTime 0.
    if (!ReadEvntList(args, blk, &list) || !args.ULong(&trillTime) || !args.Char(&trillNote) ||
        !args.Char(&downNote) || !args.Byte(&front) || !args.ULong(&frontTime) || !args.Byte(&back) ||
        !args.ULong(&backTime))
        return 1;
    // Tested only after the arguments, so a bad text returns 1 before the name matters; a good
    // text under another name returns 0 with nothing made.
    if (cls != CQuarnExpArrayTrill1::kClassName)
        return 0;
    return Append(blk, std::make_unique<CQuarnExpArrayTrill1>(blk, no, &list, trillTime, trillNote, downNote, front,
                                                              frontTime, back, backTime));
}

// Does not look at cls, unlike the other three readers, so the caller's choice of reader alone
// decides the class.
int CQuarnLoadMgrExp::LoadExpArrayTrill2(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockOrnament};
    DWORD trillTime = 0, frontTime = 0, backTime = 0;
    signed char temp = 0, up = 0, down = 0;
    BYTE front = 0, back = 0;
    // Eight numbers here: temp, up and down stand where the first trill has trillNote and
    // downNote, and the front and back pairs move one place along.
    if (!ReadEvntList(args, blk, &list) || !args.ULong(&trillTime) || !args.Char(&temp) || !args.Char(&up) ||
        !args.Char(&down) || !args.Byte(&front) || !args.ULong(&frontTime) || !args.Byte(&back) ||
        !args.ULong(&backTime))
        return 1;
    return Append(blk, std::make_unique<CQuarnExpArrayTrill2>(blk, no, &list, trillTime, temp, up, down, front,
                                                              frontTime, back, backTime));
}
