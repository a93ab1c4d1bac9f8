// The text readers of the controller stress and packed-parameter
// expressions: each takes its arguments in the order of its parameter
// text, every number a whole token within its field's range, a measure
// position as three numbers joined by "/", an end as a measure position or
// a width in ticks. Anything missing or malformed makes nothing.

#include "engine/expressions/ExpPack.h"
#include "engine/expressions/ExpStresCont.h"
#include "engine/expressions/QuarnExpBlk.h"
#include "engine/registry/QuarnLoadArgs.h"
#include "engine/registry/QuarnLoadMake.h"
#include "engine/registry/QuarnLoadMgrExp.h"

#include <memory>

namespace {

using QuarnLoad::Make;

// An end: a measure position (true) or a width in ticks.
bool ReadEnd(CQuarnLoadArgs& args, CQuarnMeas* pEnd, DWORD* pWidth, bool* pIsMeas)
{
    // The token's own shape chooses the form, and only the matching output is written: 3/1/0 fills
    // *pEnd and sets *pIsMeas, while 480 clears *pIsMeas and sets *pWidth to 480. Callers must
    // test the flag before they use either value.
    std::string_view tok;
    LONG width = 0;
    if (!args.Next(&tok))
        return false;
    *pIsMeas = CQuarnLoadArgs::IsMeas(tok);
    // The choice is final: a token that IsMeas accepts but ParseMeas refuses fails the read and is
    // not tried again as a width.
    if (*pIsMeas)
        return CQuarnLoadArgs::ParseMeas(tok, pEnd);
    // ParseCount takes ticks that are not negative, so the cast to DWORD below keeps the value. On
    // failure *pWidth stays as the caller set it.
    if (!CQuarnLoadArgs::ParseCount(tok, &width))
        return false;
    *pWidth = static_cast<DWORD>(width);
    return true;
}

// Handed to each CQuarnWrkEvntList built in this file, so the note readers and LoadPack set up
// their lists alike.
constexpr int kListBlockStresCont = 2;

} // namespace

// --- Around the notes: the notes, Type and ContNo, then the class's own ---

bool CQuarnLoadMgrExp::LoadCcNote(CQuarnLoadArgs& args, CQuarnExpBlk* blk, CQuarnWrkEvntList* list, BYTE* type,
                                  BYTE* contNo, LONG* time) const
{
    // The && chain is also the reading order: each call moves args on by what it consumed, and the
    // first failure stops the rest. On success args stands just behind the time, where the caller
    // goes on with its class's own values.
    return ReadEvntList(args, blk, list) && args.Byte(type) && args.Byte(contNo) && args.Long(time);
}

int CQuarnLoadMgrExp::LoadExpStresContCcNoteCreAbs(std::string_view, std::string_view text, DWORD no,
                                                   CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockStresCont};
    BYTE type = 0, contNo = 0, val = 0;
    LONG time = 0;
    // LoadCcNote has to run before args.Byte, because both draw on the same args; swapping them
    // would take the value from the front of the text.
    if (!LoadCcNote(args, blk, &list, &type, &contNo, &time) || !args.Byte(&val))
        return 1;
    return Make<CQuarnExpStresContCcNoteCreAbs>(blk, no, &list, type, contNo, time, val);
}

int CQuarnLoadMgrExp::LoadExpStresContCcNoteCreAbs2(std::string_view, std::string_view text, DWORD no,
                                                    CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockStresCont};
    BYTE type = 0, contNo = 0, val = 0;
    LONG time = 0, timeR = 0;
    // timeR comes between the time and the value, so this text has one number more than that of
    // LoadExpStresContCcNoteCreAbs.
    if (!LoadCcNote(args, blk, &list, &type, &contNo, &time) || !args.Long(&timeR) || !args.Byte(&val))
        return 1;
    return Make<CQuarnExpStresContCcNoteCreAbs2>(blk, no, &list, type, contNo, time, timeR, val);
}

int CQuarnLoadMgrExp::LoadExpStresContCcNoteCreRel(std::string_view, std::string_view text, DWORD no,
                                                   CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockStresCont};
    BYTE type = 0, contNo = 0;
    LONG time = 0;
    // Signed, unlike the BYTE value of the absolute readers: -10 is accepted here, and 200 is out
    // of range.
    signed char add = 0;
    if (!LoadCcNote(args, blk, &list, &type, &contNo, &time) || !args.Char(&add))
        return 1;
    return Make<CQuarnExpStresContCcNoteCreRel>(blk, no, &list, type, contNo, time, add);
}

int CQuarnLoadMgrExp::LoadExpStresContCcNoteCreRel2(std::string_view, std::string_view text, DWORD no,
                                                    CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockStresCont};
    BYTE type = 0, contNo = 0;
    LONG time = 0, timeR = 0;
    signed char add = 0;
    if (!LoadCcNote(args, blk, &list, &type, &contNo, &time) || !args.Long(&timeR) || !args.Char(&add))
        return 1;
    return Make<CQuarnExpStresContCcNoteCreRel2>(blk, no, &list, type, contNo, time, timeR, add);
}

int CQuarnLoadMgrExp::LoadExpStresContCcNoteCrv(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockStresCont};
    BYTE type = 0, contNo = 0;
    LONG start = 0, end = 0;
    // These two are short, whereas LoadExpStresContCcTimeRelCrv reads its pair as signed char: a
    // startAdd of 200 is accepted here and makes nothing there.
    short startAdd = 0, endAdd = 0;
    signed char curve = 0;
    WORD devide = 0;
    // The time slot of LoadCcNote receives the start; the end is the first number read after it.
    if (!LoadCcNote(args, blk, &list, &type, &contNo, &start) || !args.Long(&end) || !args.Short(&startAdd) ||
        !args.Short(&endAdd) || !args.Char(&curve) || !args.Word(&devide))
        return 1;
    return Make<CQuarnExpStresContCcNoteCrv>(blk, no, &list, type, contNo, start, end, startAdd, endAdd, curve,
                                             devide);
}

// --- Over time: Type and the position, the end where the class has one ---

int CQuarnLoadMgrExp::LoadExpStresContCcTimeAbs(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    BYTE type = 0, contNo = 0, val = 0;
    CQuarnMeas at;
    // ContNo follows the position here instead of coming straight after Type, and there are no
    // notes, so LoadCcNote does not fit the over-time readers.
    if (!args.Byte(&type) || !args.Meas(&at) || !args.Byte(&contNo) || !args.Byte(&val))
        return 1;
    return Make<CQuarnExpStresContCcTimeAbs>(blk, no, type, &at, contNo, val);
}

int CQuarnLoadMgrExp::LoadExpStresContCcTimeRelFix(std::string_view, std::string_view text, DWORD no,
                                                   CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    BYTE type = 0, contNo = 0;
    signed char add = 0;
    CQuarnMeas at;
    if (!args.Byte(&type) || !args.Meas(&at) || !args.Byte(&contNo) || !args.Char(&add))
        return 1;
    return Make<CQuarnExpStresContCcTimeRelFix>(blk, no, type, &at, contNo, add);
}

int CQuarnLoadMgrExp::LoadExpStresContCcTimeRelAreaFix(std::string_view, std::string_view text, DWORD no,
                                                       CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    BYTE type = 0, contNo = 0;
    WORD mag = 0;
    signed char add = 0;
    CQuarnMeas at, end;
    DWORD width = 0;
    bool bEndMeas = false;
    // ReadEnd consumes one token in either form, so ContNo and the numbers after it are found at
    // the same place whether the end is a position or a width.
    if (!args.Byte(&type) || !args.Meas(&at) || !ReadEnd(args, &end, &width, &bEndMeas) || !args.Byte(&contNo) ||
        !args.Word(&mag) || !args.Char(&add))
        return 1;
    // Make gets either &end or width, and the argument's type selects the constructor. The values
    // 1, 2/1/0, 480, 11, 100, -5 give type 1, a start at 2/1/0, width 480, contNo 11, mag 100 and
    // add -5; with 3/1/0 in place of 480, &end is passed instead.
    if (bEndMeas)
        return Make<CQuarnExpStresContCcTimeRelAreaFix>(blk, no, type, &at, &end, contNo, mag, add);
    return Make<CQuarnExpStresContCcTimeRelAreaFix>(blk, no, type, &at, width, contNo, mag, add);
}

int CQuarnLoadMgrExp::LoadExpStresContCcTimeRelCrv(std::string_view, std::string_view text, DWORD no,
                                                   CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    BYTE type = 0, contNo = 0;
    signed char startAdd = 0, endAdd = 0, curve = 0;
    WORD devide = 0;
    CQuarnMeas at, end;
    DWORD width = 0;
    bool bEndMeas = false;
    if (!args.Byte(&type) || !args.Meas(&at) || !ReadEnd(args, &end, &width, &bEndMeas) || !args.Byte(&contNo) ||
        !args.Char(&startAdd) || !args.Char(&endAdd) || !args.Char(&curve) || !args.Word(&devide))
        return 1;
    // Only the variable that ReadEnd filled may be passed on; the other still holds its initial
    // state.
    if (bEndMeas)
        return Make<CQuarnExpStresContCcTimeRelCrv>(blk, no, type, &at, &end, contNo, startAdd, endAdd, curve, devide);
    return Make<CQuarnExpStresContCcTimeRelCrv>(blk, no, type, &at, width, contNo, startAdd, endAdd, curve, devide);
}

// --- Packed parameters: the notes, Type, MSB, LSB, Time, then the value ---

template <class T, bool bRel>
int CQuarnLoadMgrExp::LoadPack(std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    // bRel must match the last constructor parameter of T: true reads a signed char to add, false
    // a BYTE value.
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockStresCont};
    BYTE type = 0, msb = 0, lsb = 0, val = 0;
    signed char add = 0;
    LONG time = 0;
    // The parentheses make the ! apply to whichever read bRel selects. Only that read runs, so a
    // single token is consumed and the other variable stays 0, unused.
    if (!ReadEvntList(args, blk, &list) || !args.Byte(&type) || !args.Byte(&msb) || !args.Byte(&lsb) ||
        !args.Long(&time) || !(bRel ? args.Char(&add) : args.Byte(&val)))
        return 1;
    // The branch is settled at compile time, so each T is instantiated only with the kind of value
    // it was read with.
    if constexpr (bRel)
        return Make<T>(blk, no, &list, type, msb, lsb, time, add);
    else
        return Make<T>(blk, no, &list, type, msb, lsb, time, val);
}

int CQuarnLoadMgrExp::LoadExpPackNrpnNoteCreAbs(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    // With false the last number is a BYTE: 200 is accepted and -1 makes nothing.
    return LoadPack<CQuarnExpPackNrpnNoteCreAbs, false>(text, no, blk);
}

int CQuarnLoadMgrExp::LoadExpPackNrpnNoteCreRel(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    // With true the last number is a signed char: -1 is accepted and 200 makes nothing.
    return LoadPack<CQuarnExpPackNrpnNoteCreRel, true>(text, no, blk);
}

int CQuarnLoadMgrExp::LoadExpPackRpnNoteCreAbs(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    return LoadPack<CQuarnExpPackRpnNoteCreAbs, false>(text, no, blk);
}

int CQuarnLoadMgrExp::LoadExpPackRpnNoteCreRel(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    // The flag has to change together with the class: false here would read the change as a BYTE
    // and refuse every negative one.
    return LoadPack<CQuarnExpPackRpnNoteCreRel, true>(text, no, blk);
}
