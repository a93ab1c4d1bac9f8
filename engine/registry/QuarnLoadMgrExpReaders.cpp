// The text readers of the velocity stress, note-length and key-shift
// expressions. Each takes its arguments in the order of the class's
// parameter text and makes nothing when one is missing, malformed or out
// of its field's range.

#include "engine/expressions/ExpDur.h"
#include "engine/expressions/ExpKey.h"
#include "engine/expressions/ExpStresVelo.h"
#include "engine/expressions/QuarnExpBlk.h"
#include "engine/registry/QuarnLoadArgs.h"
#include "engine/registry/QuarnLoadMake.h"
#include "engine/registry/QuarnLoadMgrExp.h"

#include <memory>

namespace {

using QuarnLoad::Make;

// A measure-position argument; a time in its place is a form the class
// does not take.
enum class Pos { Meas, Other, Bad };

// Takes one token and sorts it three ways, so that callers can tell a sound time, which is skipped
// with a message, from a broken text, which is an error. *pMeas is meant to be used only with
// Pos::Meas.
Pos ReadMeasPos(CQuarnLoadArgs& args, CQuarnMeas* pMeas)
{
    std::string_view tok;
    if (!args.Next(&tok))
        return Pos::Bad;
    if (!CQuarnLoadArgs::IsMeas(tok)) {
        LONG t = 0;
        // 480 gives Other, while a word such as abc gives Bad. The parsed number is dropped, as no
        // caller needs it.
        return CQuarnLoadArgs::ParseCount(tok, &t) ? Pos::Other : Pos::Bad;
    }
    return CQuarnLoadArgs::ParseMeas(tok, pMeas) ? Pos::Meas : Pos::Bad;
}

// The readers' own event lists are short-lived and mostly short.
constexpr int kListBlockReaders = 2;

// The message given to PostSkip when a start position is a well-formed time but the class is only
// made from a measure.
constexpr const char* kNoPosForm = "未対応の位置の形式が指定されています。";

} // namespace

// --- Velocity stress ---

int CQuarnLoadMgrExp::LoadExpStresVeloNoteAbs(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockReaders};
    BYTE velo = 0;
    // The absolute velocity is an unsigned byte; the relative reader below takes a signed char
    // instead, so that it can also lower the value.
    if (!ReadEvntList(args, blk, &list) || !args.Byte(&velo))
        return 1;
    return Make<CQuarnExpStresVeloNoteAbs>(blk, no, &list, velo);
}

int CQuarnLoadMgrExp::LoadExpStresVeloNoteRel(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockReaders};
    signed char add = 0;
    if (!ReadEvntList(args, blk, &list) || !args.Char(&add))
        return 1;
    return Make<CQuarnExpStresVeloNoteRel>(blk, no, &list, add);
}

// Shared body of the two readers below. bAbs decides both how the last argument is read, as BYTE
// velo or signed char add, and which class is made.
int CQuarnLoadMgrExp::LoadVeloTime(std::string_view cls, std::string_view text, DWORD no, CQuarnExpBlk* blk, bool bAbs)
{
    CQuarnLoadArgs args(text);
    BYTE type = 0, velo = 0;
    signed char add = 0;
    CQuarnMeas meas;
    if (!args.Byte(&type))
        return 1;
    const Pos pos = ReadMeasPos(args, &meas);
    // The last argument is checked before the position form is judged, so a malformed text returns
    // 1 even when its position is a time.
    if (pos == Pos::Bad || !(bAbs ? args.Byte(&velo) : args.Char(&add)))
        return 1;
    // An unsupported form is not an error: it is reported with the class name and text, nothing is
    // made and 0 is returned.
    if (pos != Pos::Meas) {
        PostSkip(kNoPosForm, cls, no, text);
        return 0;
    }
    if (bAbs)
        return Make<CQuarnExpStresVeloTimeAbs>(blk, no, type, &meas, velo);
    return Make<CQuarnExpStresVeloTimeRel>(blk, no, type, &meas, add);
}

int CQuarnLoadMgrExp::LoadExpStresVeloTimeAbs(std::string_view cls, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    return LoadVeloTime(cls, text, no, blk, true);
}

int CQuarnLoadMgrExp::LoadExpStresVeloTimeRel(std::string_view cls, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    return LoadVeloTime(cls, text, no, blk, false);
}

int CQuarnLoadMgrExp::LoadExpStresVeloTimeRelCrv(std::string_view cls, std::string_view text, DWORD no,
                                                 CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    BYTE type = 0;
    CQuarnWrkEvntList list{kListBlockReaders};
    CQuarnMeas start, end;
    std::string_view endTok;
    LONG width = 0;
    signed char startAdd = 0, endAdd = 0, curve = 0;
    // The type comes before the list here, while the other list readers in these expressions begin
    // with the list. Swapping the two calls would misread the text.
    if (!args.Byte(&type) || !ReadEvntList(args, blk, &list))
        return 1;
    const Pos startPos = ReadMeasPos(args, &start);
    // The end is fetched as a raw token rather than through ReadMeasPos, because both of its forms
    // are supported and the number must be kept.
    if (startPos == Pos::Bad || !args.Next(&endTok))
        return 1;
    const bool endIsMeas = CQuarnLoadArgs::IsMeas(endTok);
    // A measure goes to end and a plain count to width; endIsMeas is kept to choose the
    // constructor later. A token that fails in its own form is not tried in the other.
    if (endIsMeas ? !CQuarnLoadArgs::ParseMeas(endTok, &end) : !CQuarnLoadArgs::ParseCount(endTok, &width))
        return 1;
    if (!args.Char(&startAdd) || !args.Char(&endAdd) || !args.Char(&curve))
        return 1;
    // Only the start must be a measure. This waits until the three signed values have been read,
    // so that a skip is posted only for a text that is otherwise sound.
    if (startPos != Pos::Meas) {
        PostSkip(kNoPosForm, cls, no, text);
        return 0;
    }
    if (endIsMeas)
        return Make<CQuarnExpStresVeloTimeRelCrv>(blk, no, type, &list, &start, &end, startAdd, endAdd, curve);
    // The cast selects the constructor taking a width. A count is not negative, so its value is
    // unchanged.
    return Make<CQuarnExpStresVeloTimeRelCrv>(blk, no, type, &list, &start, static_cast<DWORD>(width), startAdd, endAdd,
                                              curve);
}

// --- Note length: nothing may follow the last argument ---

int CQuarnLoadMgrExp::LoadExpDurAbs(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockReaders};
    DWORD dur = 0;
    // AtEnd has to be the last test, after dur has been taken. A further argument makes the whole
    // text fail here, whereas the stress readers above leave it unread.
    if (!ReadEvntList(args, blk, &list) || !args.ULong(&dur) || !args.AtEnd())
        return 1;
    return Make<CQuarnExpDurAbs>(blk, no, &list, dur);
}

int CQuarnLoadMgrExp::LoadExpDurRel(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockReaders};
    WORD mag = 0;
    // mag is a WORD, so it lies between 0 and 65535 and a negative value cannot be given.
    if (!ReadEvntList(args, blk, &list) || !args.Word(&mag) || !args.AtEnd())
        return 1;
    return Make<CQuarnExpDurRel>(blk, no, &list, mag);
}

int CQuarnLoadMgrExp::LoadExpDurRel2(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockReaders};
    LONG add = 0;
    // The counterpart to the magnification above: a signed LONG that can shorten as well as
    // lengthen.
    if (!ReadEvntList(args, blk, &list) || !args.Long(&add) || !args.AtEnd())
        return 1;
    return Make<CQuarnExpDurRel2>(blk, no, &list, add);
}

int CQuarnLoadMgrExp::LoadExpDurBp(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockReaders};
    DWORD beatUnit = 0;
    WORD mag = 0;
    // The beat unit comes before the magnification: 480,80 after the list gives beatUnit 480 and
    // mag 80.
    if (!ReadEvntList(args, blk, &list) || !args.ULong(&beatUnit) || !args.Word(&mag) || !args.AtEnd())
        return 1;
    return Make<CQuarnExpDurBp>(blk, no, &list, beatUnit, mag);
}

// Works on a range rather than on events, so there is no list to read and the two measures lead
// the text. Both are read with Meas directly, so there is no path that posts a skip and returns 0.
int CQuarnLoadMgrExp::LoadExpDurAll(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnMeas start, end;
    DWORD beatUnit = 0;
    WORD mag = 0;
    if (!args.Meas(&start) || !args.Meas(&end) || !args.ULong(&beatUnit) || !args.Word(&mag) || !args.AtEnd())
        return 1;
    return Make<CQuarnExpDurAll>(blk, no, &start, &end, beatUnit, mag);
}

// --- Key shift ---

int CQuarnLoadMgrExp::LoadExpKeySft(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    CQuarnLoadArgs args(text);
    CQuarnWrkEvntList list{kListBlockReaders};
    signed char shift = 0;
    // The shift is signed, -128 to 127. The rule that nothing may follow the last argument holds
    // here too, not only for the note lengths.
    if (!ReadEvntList(args, blk, &list) || !args.Char(&shift) || !args.AtEnd())
        return 1;
    return Make<CQuarnExpKeySft>(blk, no, &list, shift);
}
