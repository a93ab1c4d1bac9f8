// The text readers of the tempo expressions. As the rule side writes them,
// a number before the last argument counts only when a "," follows it
// (else it is 0), and a position must be followed by "," when more
// arguments come: otherwise the expression is not made and the reader
// still succeeds. A position holding "/" after its first character is a
// measure position, anything else a time in ticks that is not negative. A
// number that counts must lie in its field's range.

#include "engine/expressions/ExpTempo.h"
#include "engine/expressions/QuarnExpBlk.h"
#include "engine/registry/QuarnLoadArgs.h"
#include "engine/registry/QuarnLoadMake.h"
#include "engine/registry/QuarnLoadMgrExp.h"

#include <memory>

namespace {

struct TempoArgs {
    CQuarnLoadArgs args;
    bool ok = true;      // false: the reader fails
    bool make = true;    // false: nothing is made, the reader succeeds

    explicit TempoArgs(std::string_view text) : args(text) {}

    // A number before the last argument.
    template <class T>
    void Num(T* pOut, LONG low, LONG high)
    {
        std::string_view tok;
        LONG v = 0;
        if (!ok || !(ok = args.Next(&tok)))
            return;
        if (args.After() != ',') {
            *pOut = 0;
            return;
        }
        ok = CQuarnLoadArgs::ParseLong(tok, &v) && v >= low && v <= high;
        *pOut = static_cast<T>(v);
    }
    // The last argument.
    template <class T>
    void Last(T* pOut, LONG low, LONG high)
    {
        std::string_view tok;
        LONG v = 0;
        if (ok)
            ok = args.Next(&tok) && CQuarnLoadArgs::ParseLong(tok, &v) && v >= low && v <= high;
        *pOut = static_cast<T>(v);
    }
    // A position; true for a measure position.
    bool Pos(CQuarnMeas* pMeas, LONGLONG* pTime, bool bLast)
    {
        std::string_view tok;
        LONG t = 0;
        if (!ok || !(ok = args.Next(&tok)))
            return false;
        const bool bMeas = CQuarnLoadArgs::IsMeas(tok);
        ok = bMeas ? CQuarnLoadArgs::ParseMeas(tok, pMeas) : CQuarnLoadArgs::ParseCount(tok, &t);
        *pTime = t;
        if (!bLast && args.After() != ',')
            make = false;
        return bMeas;
    }
    // 1 when the text failed, 0 when nothing is to be made, else make().
    template <class MakeFn>
    int Result(MakeFn make_) const
    {
        return !ok ? 1 : make ? make_() : 0;
    }
};

using QuarnLoad::Make;

constexpr LONG kByte = 255;
constexpr LONG kWord = 65535;
constexpr LONG kLong = 0x7FFFFFFF;

// Type, a position, then the class's own values through rest().
template <class T, class Rest>
int ReadAtPosition(std::string_view text, DWORD no, CQuarnExpBlk* blk, bool bPosLast, Rest rest)
{
    TempoArgs a(text);
    BYTE type = 0;
    CQuarnMeas meas;
    LONGLONG time = 0;
    a.Num(&type, 0, kByte);
    const bool bMeas = a.Pos(&meas, &time, bPosLast);
    return rest(a, [&](auto... values) {
        return a.Result([&] {
            return bMeas ? Make<T>(blk, no, type, &meas, values...) : Make<T>(blk, no, type, time, values...);
        });
    });
}

} // namespace

int CQuarnLoadMgrExp::LoadExpTempoAbs(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    return ReadAtPosition<CQuarnExpTempoAbs>(text, no, blk, false, [](TempoArgs& a, auto make) {
        WORD tickPerBeat = 0, tempo = 0;
        a.Num(&tickPerBeat, 0, kWord);
        a.Last(&tempo, 0, kWord);
        return make(tickPerBeat, tempo);
    });
}

int CQuarnLoadMgrExp::LoadExpTempoAbsRel(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    return ReadAtPosition<CQuarnExpTempoAbsRel>(text, no, blk, true, [](TempoArgs&, auto make) { return make(); });
}

int CQuarnLoadMgrExp::LoadExpTempoRelFix(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    return ReadAtPosition<CQuarnExpTempoRelFix>(text, no, blk, false, [](TempoArgs& a, auto make) {
        WORD mag = 0;
        a.Last(&mag, 0, kWord);
        return make(mag);
    });
}

int CQuarnLoadMgrExp::LoadExpTempoRelCrv(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    TempoArgs a(text);
    BYTE type = 0;
    CQuarnMeas meas, endMeas;
    LONGLONG time = 0, timeW = 0;
    WORD startMag = 0, endMag = 0, devide = 0;
    signed char curve = 0;
    a.Num(&type, 0, kByte);
    const bool bMeas = a.Pos(&meas, &time, false);
    const bool bEndMeas = a.Pos(&endMeas, &timeW, false);
    a.Num(&startMag, 0, kWord);
    a.Num(&endMag, 0, kWord);
    a.Num(&curve, -128, 127);
    a.Last(&devide, 0, kWord);
    return a.Result([&] {
        if (bMeas && bEndMeas)
            return Make<CQuarnExpTempoRelCrv>(blk, no, type, &meas, &endMeas, startMag, endMag, curve, devide);
        if (bMeas)
            return Make<CQuarnExpTempoRelCrv>(blk, no, type, &meas, timeW, startMag, endMag, curve, devide);
        // A time start takes a width only.
        if (bEndMeas)
            return 0;
        return Make<CQuarnExpTempoRelCrv>(blk, no, type, time, timeW, startMag, endMag, curve, devide);
    });
}

int CQuarnLoadMgrExp::LoadTempoArea(bool bFermata, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    TempoArgs a(text);
    BYTE type = 0;
    WORD mag = 0;
    DWORD length = 0;
    CQuarnWrkEvntList list{2};
    a.Num(&type, 0, kByte);
    if (!a.ok || !ReadEvntList(a.args, blk, &list))
        return 1;
    a.Num(&mag, 0, kWord);
    a.Last(&length, 0, kLong);
    return a.Result([&] {
        if (bFermata)
            return Make<CQuarnExpTempoFermata>(blk, no, type, &list, mag, length);
        return Make<CQuarnExpTempoBreath>(blk, no, type, &list, mag, length);
    });
}

int CQuarnLoadMgrExp::LoadExpTempoFermata(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    return LoadTempoArea(true, text, no, blk);
}

int CQuarnLoadMgrExp::LoadExpTempoBreath(std::string_view, std::string_view text, DWORD no, CQuarnExpBlk* blk)
{
    return LoadTempoArea(false, text, no, blk);
}
