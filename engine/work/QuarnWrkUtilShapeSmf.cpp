// Phrase-library templates: loading a template's event list, the range a
// template is laid over, the transform onto that range, and the pitch-bend
// and controller content merged into a block (add or replace).

#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkShapeKit.h"

using namespace QuarnShapeKit;

namespace {

using U = CQuarnWrkUtil;

// --- The transform ---

struct Transform {
    // With bInit set, an extra event is placed at init, ahead of the range; otherwise init is
    // ignored.
    bool bInit;
    // The template is laid over start..end, and tail is how far its last value is to last. These
    // are block times, while the template's own times count from its beginning until the shift.
    LONGLONG init, start, end, tail;
    // Holds kOpt bits, not the outer option byte; ResetPbType and ResetCcType translate between
    // the two.
    BYTE opt;
    bool bRandom;
    // randMag is read just when bRandom is set, and timeMag has no effect when the template is
    // stretched.
    WORD mag, randMag, timeMag;
    BYTE status, ctrl;
};

// Works on a copy, so one loaded template can be laid out any number of times. The steps run in a
// fixed order: scale the values, fit the times, shift them to the start, then add the tail and
// initial events.
int TransformTemplate(const Own* pTmpl, std::unique_ptr<Own>* ppOut, const Transform& t)
{
    if (!pTmpl || !ppOut)
        return 1;
    // Emptied before the checks, so a failure never leaves an earlier result in the caller's
    // pointer.
    ppOut->reset();
    const bool stretch = (t.opt & U::kOptStretch) != 0;
    const int centred = (t.opt & U::kOptCentred) ? 1 : 0;
    // A time magnification of 0 would pile the whole template on its start.
    if (pTmpl->IsEmpty() || (!stretch && t.timeMag == 0))
        return 1;
    *ppOut = std::make_unique<Own>(10);
    // A plain alias; the list stays owned by *ppOut.
    Own* pOut = ppOut->get();
    U::CopyEvntList(pTmpl, pOut, t.status, t.ctrl);
    // Chooses between the random and the fixed scaling, so that the branches below need not know
    // which is in use.
    const auto magnify = [&] {
        if (t.bRandom)
            U::MagEvntList(pOut, t.mag, t.randMag, centred);
        else
            U::MagEvntList(pOut, t.mag, centred);
    };
    if (stretch) {
        // A figure without a length stays where it is.
        magnify();
        U::ExpsEvntList(pOut, t.start, t.end);
    } else {
        // Times are still relative to the template here, which is why a tail time above 0 below
        // means that the figure has a length.
        U::TimeMagEvntList(pOut, t.timeMag, t.start, t.end);
        // A figure without a length cannot repeat: it is laid once.
        const bool repeat =
            (t.opt & U::kOptRepeat) != 0 && !pOut->IsEmpty() && pOut->GetTail()->GetTime() > 0;
        // This RepEvntList scales the values itself, so calling magnify as well would apply the
        // magnification twice.
        if (repeat && t.bRandom) {
            // The repetitions draw a random factor each.
            U::RepEvntList(pOut, t.status, t.ctrl, centred, t.mag, t.randMag, t.start, t.end);
        } else {
            // Scaled once before repeating, so the repetitions are laid from values that already
            // carry the magnification.
            magnify();
            if (repeat)
                U::RepEvntList(pOut, t.status, t.ctrl, t.start, t.end);
        }
    }
    // Has to follow stretching and repeating, which work on times counted from the template's
    // beginning.
    U::ShiftTimeEvntList(pOut, t.start);
    // When the tail does not lie past the end there is nothing to hold, and no closing event is
    // added. A tail of kNoTime puts that event at the marker time, from where RunContent deletes
    // it after the merge.
    if (t.tail > t.end)
        U::DupLastEvntList(pOut, t.tail, 1, centred);
    // Added after the shift because init is already a block time; earlier it would be moved by
    // start.
    if (t.bInit)
        U::AddInitEvntList(pOut, t.init);
    return 0;
}

// --- Content into a block ---

struct Content {
    // Work, block and template are borrowed, and must outlive the call to RunContent.
    CQuarnWrk* pWrk;
    CQuarnWrkBlk* pBlk;
    Transform tr;
    const Own* pTmpl;
    bool bEg;
    // Read just when bEg is set.
    LONGLONG atk, rls;
};

// The base setting has neither envelope nor random scaling; WithEnvelope and WithRandom switch
// them on. The braces fill Content and its Transform by position, so a change in either field
// order has to be followed here.
Content MakeContent(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, bool bInit, LONGLONG init, LONGLONG start, LONGLONG end,
                    LONGLONG tail, const Own* pTmpl, BYTE opt, WORD mag, WORD timeMag, BYTE status, BYTE ctrl)
{
    return {pWrk, pBlk, {bInit, init, start, end, tail, opt, false, mag, 0, timeMag, status, ctrl}, pTmpl, false, 0, 0};
}

// Takes and returns a copy, so the calls can be nested around MakeContent in either order.
Content WithEnvelope(Content c, LONGLONG atk, LONGLONG rls)
{
    c.bEg = true;
    c.atk = atk;
    c.rls = rls;
    return c;
}

// The flag is separate from the value, so even a randMag of 0 selects the random scaling.
Content WithRandom(Content c, WORD randMag)
{
    c.tr.bRandom = true;
    c.tr.randMag = randMag;
    return c;
}

// The single path behind the front operations and the replace and add forms: lay out, shape with
// the envelope, clear if replacing, gather what the block holds, merge, tidy up. r keeps the first
// failure and the later steps are skipped.
int RunContent(const Content& c, bool bReplace)
{
    const bool pb = c.tr.status == 0xE0;
    // The status alone decides between bend and controller handling, and it must be exactly 0xE0
    // or 0xB0, without channel bits.
    if (!c.pWrk || !c.pBlk || (!pb && c.tr.status != 0xB0))
        return 1;
    // Clearing and gathering start at the initial time when there is one, so the event added there
    // also meets the block's own values.
    const LONGLONG from = c.tr.bInit ? c.tr.init : c.tr.start;
    // The template is laid out before the block is touched, so a template
    // that cannot be used leaves the block as it was.
    std::unique_ptr<Own> pLaid;
    int r = TransformTemplate(c.pTmpl, &pLaid, c.tr);
    // The envelope works on the laid-out copy in block times, and still before the block is
    // cleared.
    if (!r && c.bEg)
        r = U::EgSmfEvntList(pLaid.get(), c.tr.start, c.tr.end, c.tr.tail, c.atk, c.rls, c.tr.status, c.tr.ctrl);
    // Runs before the gathering below, so that in a replace the template is added to reset values
    // and not to the old ones.
    if (!r && bReplace)
        r = pb ? ClearPbToCentre(c.pWrk, c.pBlk, from, c.tr.tail, c.tr.status)
               : ClearCcToZero(c.pWrk, c.pBlk, from, c.tr.tail, c.tr.ctrl);
    Ref orig;
    // Covers the same from..tail as the clearing.
    if (!r)
        r = pb ? U::CreOrigWrkPbEvntList(c.pWrk, c.pBlk, &orig, from, c.tr.tail, c.tr.status)
               : U::CreOrigWrkCcEvntList(c.pWrk, c.pBlk, &orig, from, c.tr.tail, c.tr.opt, c.tr.status, c.tr.ctrl);
    if (!r)
        r = pb ? U::AddPbEvnt(c.pWrk, c.pBlk, &orig, pLaid.get())
               : U::AddCcEvnt(c.pWrk, c.pBlk, &orig, pLaid.get(), c.tr.opt);
    // Returns before the tidying below, which is meant for a finished merge.
    if (r)
        return r;
    // Without a tail the reset value was parked at the end of time.
    if (c.tr.tail == kNoTime)
        return pb ? U::DelPbTime(c.pBlk->GetEvntList(), kNoTime)
                  : U::DelContCcTime(c.pBlk->GetEvntList(), kNoTime, c.tr.ctrl);
    return 0;
}

// The range of a front operation: start, end and tail from the option byte.
struct Span {
    LONGLONG start, end, tail;
};

Span ExpandSpan(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, BYTE opt, BYTE status, BYTE ctrl)
{
    // Without kOptExpand start and end come back as given. The tail is worked out from the
    // unexpanded end, because GetExpandAddEndTime expands it itself.
    return {U::GetExpandTime(pWrk, pBlk, start, opt), U::GetExpandEndTime(pWrk, pBlk, end, opt),
            U::GetExpandAddEndTime(pWrk, pBlk, end, opt, status, ctrl)};
}

// The tail of the controller forms that take the outer option byte: the
// end, or the first note-on at or after it.
LONGLONG Cc2Tail(const CQuarnWrkBlk* pBlk, LONGLONG end, int opt)
{
    // Tests a kOpt bit, so opt must already be translated by ResetCcType. Answered before the
    // block is looked at, as no search is needed.
    if (opt & U::kOptTailIsEnd)
        return end;
    if (!pBlk)
        return kNoTime;
    const LONGLONG next = U::GetNearNoteOnTime(pBlk->GetEvntList(), end, 3);
    // The marker is tested first so that it comes back unchanged and RunContent can recognise it.
    return next == kNoTime ? kNoTime : NonNegative(next);
}

// Used by the front operations; the replace and add forms further down return their code without a
// report.
const char* const kPbMsg = "SMFから読み込んだPBｲﾍﾞﾝﾄを貼り込む際にｴﾗｰが発生した。";
const char* const kCcMsg = "SMFから読み込んだControl Changeｲﾍﾞﾝﾄを貼り込む際にｴﾗｰが発生した。";

// Passes the code through unchanged, so a front operation can report and return in one expression.
int Reported(int r, const char* message, const char* function)
{
    if (r)
        Report(message, function);
    return r;
}

} // namespace

// --- Loading and range times ---

int CQuarnWrkUtilShape::LoadFileSmf(CQuarnFileIO* pIO, CExString name, CQuarnWrkEvntOwnList** ppList)
{
    // A list that already holds events is kept and the file is not read again, so callers can pass
    // the same pointer each time.
    if (ppList && *ppList && !(*ppList)->IsEmpty())
        return 0;
    // Loads just into an empty pointer. A list that is present but has no events is not loaded
    // again and goes on to the report.
    if (ppList && !*ppList && pIO && pIO->Load(name)) {
        *ppList = pIO->GetEvntList();
        if (!*ppList)
            return 1;
        // A file that loads but yields no events is treated as a failure, since such a template
        // could not be laid.
        if (!(*ppList)->IsEmpty())
            return 0;
    }
    Report("SMFを読み出す際にｴﾗｰが発生した。", "CQuarnWrkUtil::LoadFileSmf", CExString("ﾌｧｲﾙ名 = ") + name);
    return 1;
}

// Translates the outer option byte into kOpt bits: 0x09, for instance, becomes kOptReplace with
// kOptStretch. Bits not tested here are dropped, among them 0x02.
int CQuarnWrkUtilShape::ResetPbType(BYTE outer)
{
    int opt = 0;
    if (outer & 0x01)
        opt |= kOptReplace;
    if (outer & 0x04)
        opt |= kOptTailIsEnd;
    if (outer & 0x08)
        opt |= kOptStretch;
    if (outer & 0x10)
        opt |= kOptRepeat;
    return opt;
}

// The same translation with 0x20 added for centred values, which the bend form ignores.
int CQuarnWrkUtilShape::ResetCcType(BYTE outer)
{
    return ResetPbType(outer) | ((outer & 0x20) ? kOptCentred : 0);
}

// Without kOptExpand the time passes through and the block may be null; with it a null block gives
// 0.
LONGLONG CQuarnWrkUtilShape::GetExpandTime(CQuarnWrk* /*pWrk*/, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE opt)
{
    if (!(opt & kOptExpand))
        return time;
    return pBlk ? U::GetNearNoteOnTime(pBlk->GetEvntList(), time, 0) : 0;
}

LONGLONG CQuarnWrkUtilShape::GetExpandEndTime(CQuarnWrk* /*pWrk*/, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE opt)
{
    if (!(opt & kOptExpand))
        return time;
    if (!pBlk)
        return 0;
    const Own* pList = pBlk->GetEvntList();
    // kOptExpandToNoteEnd matters just together with kOptExpand, and then selects a note-off in
    // place of a note-on.
    return NonNegative((opt & kOptExpandToNoteEnd) ? U::GetNearNoteOffTime(pList, time, 12)
                                                   : U::GetNearNoteOnTime(pList, time, 12));
}

LONGLONG CQuarnWrkUtilShape::GetExpandAddEndTime(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE opt,
                                                 BYTE status, BYTE ctrl)
{
    // The tail then equals the end, so TransformTemplate adds no closing event.
    if (opt & kOptTailIsEnd)
        return GetExpandEndTime(pWrk, pBlk, time, opt);
    if (!pBlk)
        return kNoTime;
    // The search starts from the expanded end, so the tail is measured from where the content
    // really stops.
    const LONGLONG end = GetExpandEndTime(pWrk, pBlk, time, opt);
    if (status == 0xE0) {
        int found = 0;
        // A separate flag tells whether a note-on was found, so the returned time is not used when
        // there is none.
        const LONGLONG next = U::GetNearNoteOnTime2(pBlk->GetEvntList(), end, 2, &found);
        return found ? NonNegative(next) : kNoTime;
    }
    // Controller 11 is expression. Its tail runs to the next expression event after the end, which
    // takes over from there; GetNextCondPos returns 0 when it finds one.
    if (status == 0xB0 && ctrl == 11) {
        _WRK_EVNT expr;
        expr.Status = 0xB0;
        expr.Post1 = 11;
        LONG value = 0, next = 0;
        return pBlk->GetNextCondPos(expr, end, &value, &next) == 0 ? NonNegative(next) : kNoTime;
    }
    // Other controllers have no natural limit, so their tail is open.
    return kNoTime;
}

// --- Transform ---

int CQuarnWrkUtilShape::CopySmfEvntList(CQuarnWrk*, CQuarnWrkBlk*, LONGLONG start, LONGLONG end, LONGLONG tail,
                                        const CQuarnWrkEvntOwnList* pTmpl, std::unique_ptr<CQuarnWrkEvntOwnList>* ppOut,
                                        BYTE opt, WORD mag, WORD timeMag, BYTE status, BYTE ctrl)
{
    // The four copy methods differ in two switches, the initial event and the random scaling. This
    // one uses neither; work and block are unused in all four.
    return TransformTemplate(pTmpl, ppOut, {false, 0, start, end, tail, opt, false, mag, 0, timeMag, status, ctrl});
}

int CQuarnWrkUtilShape::CopySmfEvntList(CQuarnWrk*, CQuarnWrkBlk*, LONGLONG start, LONGLONG end, LONGLONG tail,
                                        const CQuarnWrkEvntOwnList* pTmpl, std::unique_ptr<CQuarnWrkEvntOwnList>* ppOut,
                                        BYTE opt, WORD mag, WORD randMag, WORD timeMag, BYTE status, BYTE ctrl)
{
    // Same range handling with random scaling switched on.
    return TransformTemplate(pTmpl, ppOut,
                             {false, 0, start, end, tail, opt, true, mag, randMag, timeMag, status, ctrl});
}

int CQuarnWrkUtilShape::CopySmfEvntListI(CQuarnWrk*, CQuarnWrkBlk*, LONGLONG init, LONGLONG start, LONGLONG end,
                                         LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl,
                                         std::unique_ptr<CQuarnWrkEvntOwnList>* ppOut, BYTE opt, WORD mag, WORD timeMag,
                                         BYTE status, BYTE ctrl)
{
    // Fixed scaling, with an initial event placed at init.
    return TransformTemplate(pTmpl, ppOut, {true, init, start, end, tail, opt, false, mag, 0, timeMag, status, ctrl});
}

int CQuarnWrkUtilShape::CopySmfEvntListI(CQuarnWrk*, CQuarnWrkBlk*, LONGLONG init, LONGLONG start, LONGLONG end,
                                         LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl,
                                         std::unique_ptr<CQuarnWrkEvntOwnList>* ppOut, BYTE opt, WORD mag, WORD randMag,
                                         WORD timeMag, BYTE status, BYTE ctrl)
{
    // Both the initial event and the random scaling.
    return TransformTemplate(pTmpl, ppOut,
                             {true, init, start, end, tail, opt, true, mag, randMag, timeMag, status, ctrl});
}

// --- Front operations ---

int CQuarnWrkUtilShape::CreFileSmfContPb(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                         const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag, WORD timeMag)
{
    // The controller number 0 is a filler here, as a bend has none.
    const Span s = ExpandSpan(pWrk, pBlk, start, end, opt, 0xE0, 0);
    const Content c = MakeContent(pWrk, pBlk, false, 0, s.start, s.end, s.tail, pTmpl, opt, mag, timeMag, 0xE0, 0);
    // kOptReplace in the translated option decides whether the range is cleared first.
    return Reported(RunContent(c, opt & kOptReplace), kPbMsg, "CQuarnWrkUtil::CreFileSmfContPb");
}

int CQuarnWrkUtilShape::CreFileSmfContPbI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                          LONGLONG end, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag,
                                          WORD timeMag)
{
    const Span s = ExpandSpan(pWrk, pBlk, start, end, opt, 0xE0, 0);
    // The initial time is compared with the expanded start. If the two coincide no extra event is
    // added, and the operation works as the form without an initial time.
    const Content c =
        MakeContent(pWrk, pBlk, init != s.start, init, s.start, s.end, s.tail, pTmpl, opt, mag, timeMag, 0xE0, 0);
    return Reported(RunContent(c, opt & kOptReplace), kPbMsg, "CQuarnWrkUtil::CreFileSmfContPbI");
}

int CQuarnWrkUtilShape::CreFileSmfContPbEg(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                           const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, LONGLONG atkTime,
                                           LONGLONG rlsTime, WORD mag, WORD timeMag)
{
    const Span s = ExpandSpan(pWrk, pBlk, start, end, opt, 0xE0, 0);
    // The attack and release times go through unchanged; RunContent applies them over the expanded
    // range.
    const Content c = WithEnvelope(
        MakeContent(pWrk, pBlk, false, 0, s.start, s.end, s.tail, pTmpl, opt, mag, timeMag, 0xE0, 0), atkTime, rlsTime);
    return Reported(RunContent(c, opt & kOptReplace), kPbMsg, "CQuarnWrkUtil::CreFileSmfContPbEg");
}

int CQuarnWrkUtilShape::CreFileSmfContPbEg2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                            const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, LONGLONG atkTime,
                                            LONGLONG rlsTime, WORD mag, WORD randMag, WORD timeMag)
{
    const Span s = ExpandSpan(pWrk, pBlk, start, end, opt, 0xE0, 0);
    // Envelope and random scaling combined: the values are scaled while the template is laid out,
    // and the envelope then works on the scaled result.
    const Content c = WithRandom(
        WithEnvelope(MakeContent(pWrk, pBlk, false, 0, s.start, s.end, s.tail, pTmpl, opt, mag, timeMag, 0xE0, 0),
                     atkTime, rlsTime),
        randMag);
    return Reported(RunContent(c, opt & kOptReplace), kPbMsg, "CQuarnWrkUtil::CreFileSmfContPbEg2");
}

int CQuarnWrkUtilShape::CreFileSmfContPbEgI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                            LONGLONG end, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, LONGLONG atkTime,
                                            LONGLONG rlsTime, WORD mag, WORD timeMag)
{
    const Span s = ExpandSpan(pWrk, pBlk, start, end, opt, 0xE0, 0);
    // As in CreFileSmfContPbI, init counts just when it differs from the expanded start.
    const Content c = WithEnvelope(
        MakeContent(pWrk, pBlk, init != s.start, init, s.start, s.end, s.tail, pTmpl, opt, mag, timeMag, 0xE0, 0),
        atkTime, rlsTime);
    return Reported(RunContent(c, opt & kOptReplace), kPbMsg, "CQuarnWrkUtil::CreFileSmfContPbEgI");
}

int CQuarnWrkUtilShape::CreFileSmfContPbEg2I(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                             LONGLONG end, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                             LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD randMag, WORD timeMag)
{
    const Span s = ExpandSpan(pWrk, pBlk, start, end, opt, 0xE0, 0);
    // The fullest bend form, with optional initial event, envelope and random scaling.
    const Content c = WithRandom(WithEnvelope(MakeContent(pWrk, pBlk, init != s.start, init, s.start, s.end, s.tail,
                                                          pTmpl, opt, mag, timeMag, 0xE0, 0),
                                              atkTime, rlsTime),
                                 randMag);
    return Reported(RunContent(c, opt & kOptReplace), kPbMsg, "CQuarnWrkUtil::CreFileSmfContPbEg2I");
}

int CQuarnWrkUtilShape::CreFileSmfContCc(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                         const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, BYTE contNo, WORD mag)
{
    // The controller number matters for the range as well: expression gets a tail at its next
    // event, while other controllers get an open one unless kOptTailIsEnd is set.
    const Span s = ExpandSpan(pWrk, pBlk, start, end, opt, 0xB0, contNo);
    // Controller forms offer no time magnification and pass a fixed 100, which also satisfies the
    // test against 0 in TransformTemplate.
    const Content c = MakeContent(pWrk, pBlk, false, 0, s.start, s.end, s.tail, pTmpl, opt, mag, 100, 0xB0, contNo);
    return Reported(RunContent(c, opt & kOptReplace), kCcMsg, "CQuarnWrkUtil::CreFileSmfContCc");
}

int CQuarnWrkUtilShape::CreFileSmfContCc2(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                          const CQuarnWrkEvntOwnList* pTmpl, BYTE outerOpt, BYTE contNo, WORD mag)
{
    // The translated bits travel in a BYTE, so every kOpt value has to fit in eight bits.
    const BYTE opt = static_cast<BYTE>(ResetCcType(outerOpt));
    // start and end are used as given, with no expansion to notes; just the tail may be searched
    // for in the block.
    const Content c =
        MakeContent(pWrk, pBlk, false, 0, start, end, Cc2Tail(pBlk, end, opt), pTmpl, opt, mag, 100, 0xB0, contNo);
    return Reported(RunContent(c, opt & kOptReplace), kCcMsg, "CQuarnWrkUtil::CreFileSmfContCc2");
}

int CQuarnWrkUtilShape::CreFileSmfContCc2I(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                           LONGLONG end, const CQuarnWrkEvntOwnList* pTmpl, BYTE outerOpt, BYTE contNo,
                                           WORD mag)
{
    const BYTE opt = static_cast<BYTE>(ResetCcType(outerOpt));
    // With no expansion here, init is compared with start directly.
    const Content c = MakeContent(pWrk, pBlk, init != start, init, start, end, Cc2Tail(pBlk, end, opt), pTmpl, opt, mag,
                                  100, 0xB0, contNo);
    return Reported(RunContent(c, opt & kOptReplace), kCcMsg, "CQuarnWrkUtil::CreFileSmfContCc2I");
}

// --- Replace and add forms ---

namespace {

// The forms differ only in the envelope, the random level, the initial time
// and whether the range is cleared first.
int Form(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, bool bInit, LONGLONG init, LONGLONG start, LONGLONG end, LONGLONG tail,
         const Own* pTmpl, BYTE opt, const LONGLONG* pEnvelope, WORD mag, const WORD* pRandMag, WORD timeMag,
         BYTE status, BYTE ctrl, bool bReplace)
{
    // Optional parts come as pointers, null meaning not wanted. pEnvelope must point to two times,
    // attack first and then release; both are read before the call returns, so a local array is
    // enough.
    Content c = MakeContent(pWrk, pBlk, bInit, init, start, end, tail, pTmpl, opt, mag, timeMag, status, ctrl);
    if (pEnvelope)
        c = WithEnvelope(c, pEnvelope[0], pEnvelope[1]);
    if (pRandMag)
        c = WithRandom(c, *pRandMag);
    // Whether to clear comes from the caller's argument, so kOptReplace in opt has no influence
    // here.
    return RunContent(c, bReplace);
}

} // namespace

// The status comes from the caller, and RunContent goes by it and not by the form's name. start,
// end and tail are taken as final, without expansion.
int CQuarnWrkUtilShape::CreFileSmfContPbForReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                                   LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag,
                                                   WORD timeMag, BYTE status, BYTE ctrl)
{
    return Form(pWrk, pBlk, false, 0, start, end, tail, pTmpl, opt, nullptr, mag, nullptr, timeMag, status, ctrl, true);
}

// Leaves the block's bends in place and adds the template's values to them.
int CQuarnWrkUtilShape::CreFileSmfContPbForAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                               LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag,
                                               WORD timeMag, BYTE status, BYTE ctrl)
{
    return Form(pWrk, pBlk, false, 0, start, end, tail, pTmpl, opt, nullptr, mag, nullptr, timeMag, status, ctrl,
                false);
}

// Adds the initial event even when init equals start, unlike CreFileSmfContPbI, which compares the
// two. Clearing begins at init.
int CQuarnWrkUtilShape::CreFileSmfContPbForReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                                    LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl,
                                                    BYTE opt, WORD mag, WORD timeMag, BYTE status, BYTE ctrl)
{
    return Form(pWrk, pBlk, true, init, start, end, tail, pTmpl, opt, nullptr, mag, nullptr, timeMag, status, ctrl,
                true);
}

// The block's values from init onwards are gathered, so the initial event is added to the level in
// force there.
int CQuarnWrkUtilShape::CreFileSmfContPbForAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                                LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl,
                                                BYTE opt, WORD mag, WORD timeMag, BYTE status, BYTE ctrl)
{
    return Form(pWrk, pBlk, true, init, start, end, tail, pTmpl, opt, nullptr, mag, nullptr, timeMag, status, ctrl,
                false);
}

int CQuarnWrkUtilShape::CreFileSmfContPbEgForReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                                     LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                                     LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD timeMag,
                                                     BYTE status, BYTE ctrl)
{
    // Order as Form expects it: attack, then release.
    const LONGLONG envelope[] = {atkTime, rlsTime};
    return Form(pWrk, pBlk, false, 0, start, end, tail, pTmpl, opt, envelope, mag, nullptr, timeMag, status, ctrl,
                true);
}

int CQuarnWrkUtilShape::CreFileSmfContPbEgForAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                                 LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                                 LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD timeMag,
                                                 BYTE status, BYTE ctrl)
{
    const LONGLONG envelope[] = {atkTime, rlsTime};
    return Form(pWrk, pBlk, false, 0, start, end, tail, pTmpl, opt, envelope, mag, nullptr, timeMag, status, ctrl,
                false);
}

int CQuarnWrkUtilShape::CreFileSmfContPbEgForReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init,
                                                      LONGLONG start, LONGLONG end, LONGLONG tail,
                                                      const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, LONGLONG atkTime,
                                                      LONGLONG rlsTime, WORD mag, WORD timeMag, BYTE status, BYTE ctrl)
{
    // The envelope still spans start to end; the initial time just widens the range that is
    // cleared and gathered.
    const LONGLONG envelope[] = {atkTime, rlsTime};
    return Form(pWrk, pBlk, true, init, start, end, tail, pTmpl, opt, envelope, mag, nullptr, timeMag, status, ctrl,
                true);
}

int CQuarnWrkUtilShape::CreFileSmfContPbEgForAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                                  LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl,
                                                  BYTE opt, LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD timeMag,
                                                  BYTE status, BYTE ctrl)
{
    const LONGLONG envelope[] = {atkTime, rlsTime};
    return Form(pWrk, pBlk, true, init, start, end, tail, pTmpl, opt, envelope, mag, nullptr, timeMag, status, ctrl,
                false);
}

int CQuarnWrkUtilShape::CreFileSmfContPbEg2ForReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                                      LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                                      LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD randMag,
                                                      WORD timeMag, BYTE status, BYTE ctrl)
{
    const LONGLONG envelope[] = {atkTime, rlsTime};
    // randMag is passed by address, which is what switches the random scaling on.
    return Form(pWrk, pBlk, false, 0, start, end, tail, pTmpl, opt, envelope, mag, &randMag, timeMag, status, ctrl,
                true);
}

int CQuarnWrkUtilShape::CreFileSmfContPbEg2ForAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                                  LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt,
                                                  LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD randMag,
                                                  WORD timeMag, BYTE status, BYTE ctrl)
{
    const LONGLONG envelope[] = {atkTime, rlsTime};
    return Form(pWrk, pBlk, false, 0, start, end, tail, pTmpl, opt, envelope, mag, &randMag, timeMag, status, ctrl,
                false);
}

int CQuarnWrkUtilShape::CreFileSmfContPbEg2ForReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init,
                                                       LONGLONG start, LONGLONG end, LONGLONG tail,
                                                       const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, LONGLONG atkTime,
                                                       LONGLONG rlsTime, WORD mag, WORD randMag, WORD timeMag,
                                                       BYTE status, BYTE ctrl)
{
    const LONGLONG envelope[] = {atkTime, rlsTime};
    // Initial event, envelope and random scaling over a range that is cleared first.
    return Form(pWrk, pBlk, true, init, start, end, tail, pTmpl, opt, envelope, mag, &randMag, timeMag, status, ctrl,
                true);
}

int CQuarnWrkUtilShape::CreFileSmfContPbEg2ForAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                                   LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl,
                                                   BYTE opt, LONGLONG atkTime, LONGLONG rlsTime, WORD mag, WORD randMag,
                                                   WORD timeMag, BYTE status, BYTE ctrl)
{
    const LONGLONG envelope[] = {atkTime, rlsTime};
    return Form(pWrk, pBlk, true, init, start, end, tail, pTmpl, opt, envelope, mag, &randMag, timeMag, status, ctrl,
                false);
}

int CQuarnWrkUtilShape::CreFileSmfContCcForReplace(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                                   LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag,
                                                   BYTE status, BYTE ctrl)
{
    // The fixed 100 stands in for the time magnification that controller forms do not take. Unlike
    // CreFileSmfContCc2, this form expects opt as kOpt bits.
    return Form(pWrk, pBlk, false, 0, start, end, tail, pTmpl, opt, nullptr, mag, nullptr, 100, status, ctrl, true);
}

int CQuarnWrkUtilShape::CreFileSmfContCcForAdd(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end,
                                               LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl, BYTE opt, WORD mag,
                                               BYTE status, BYTE ctrl)
{
    return Form(pWrk, pBlk, false, 0, start, end, tail, pTmpl, opt, nullptr, mag, nullptr, 100, status, ctrl, false);
}

int CQuarnWrkUtilShape::CreFileSmfContCcForReplaceI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                                    LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl,
                                                    BYTE opt, WORD mag, BYTE status, BYTE ctrl)
{
    // Resets the controller from init to tail before adding, so the result is the template over
    // the reset value.
    return Form(pWrk, pBlk, true, init, start, end, tail, pTmpl, opt, nullptr, mag, nullptr, 100, status, ctrl, true);
}

int CQuarnWrkUtilShape::CreFileSmfContCcForAddI(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG init, LONGLONG start,
                                                LONGLONG end, LONGLONG tail, const CQuarnWrkEvntOwnList* pTmpl,
                                                BYTE opt, WORD mag, BYTE status, BYTE ctrl)
{
    return Form(pWrk, pBlk, true, init, start, end, tail, pTmpl, opt, nullptr, mag, nullptr, 100, status, ctrl, false);
}

// --- Existing events and merges ---

int CQuarnWrkUtilShape::CreOrigWrkPbEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList,
                                             LONGLONG start, LONGLONG tail, BYTE status)
{
    if (status != 0xE0)
        return 1;
    // Gathers from start to tail without looking at end, so events after the template's last point
    // also take part in the merge.
    return GatherRange(pWrk, pBlk, pList, start, tail, Kind::Pb(), 0);
}

int CQuarnWrkUtilShape::CreOrigWrkCcEvntList(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pList,
                                             LONGLONG start, LONGLONG tail, BYTE /*opt*/, BYTE status, BYTE ctrl)
{
    if (status != 0xB0)
        return 1;
    // Where the bend form passes 0, this one passes the controller's own default value, since
    // controllers do not all rest at the same level.
    return GatherRange(pWrk, pBlk, pList, start, tail, Kind::Cc(ctrl), CQuarnUtil::GetDefaultContVal(ctrl));
}

namespace {

// Adds the template's values to the values in force and inserts the rest of
// the template; template values count with the offset.
int AddTemplate(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, Ref* pOrig, Own* pTmpl, const Kind& kind, LONG offset)
{
    // pTmpl can be null when no list was laid out, so it is tested here before the merge.
    if (!pWrk || !pBlk || !pOrig || !pTmpl)
        return 1;
    // The latest value of each side, kept between callbacks because an event found on one side
    // alone needs the other's value. Both start at 0, so a side that has not appeared yet adds
    // nothing.
    LONG lastOrig = 0, lastTmpl = 0;
    return MergeCurve(
        pBlk, pOrig, pTmpl,
        [&](CQuarnWrkEvnt* orig, const CQuarnWrkEvnt* tmpl) {
            // Both sides have an event: the block's own event takes the sum. With offset -64, an
            // original of 100 and a template value of 70 give 100 + 6 = 106.
            lastOrig = kind.Get(orig);
            lastTmpl = kind.Get(tmpl) + offset;
            kind.Put(orig, lastOrig + lastTmpl);
        },
        [&](CQuarnWrkEvnt* orig) {
            // The template value last seen stays in force and is added to later block events up to
            // the tail.
            lastOrig = kind.Get(orig);
            kind.Put(orig, lastOrig + lastTmpl);
        },
        [&](CQuarnWrkEvnt* tmpl) {
            // The template event itself goes in, raised by the block's value: with 100 in force
            // and offset -64, a template value of 60 becomes 96.
            lastTmpl = kind.Get(tmpl) + offset;
            kind.Put(tmpl, lastOrig + lastTmpl);
        });
}

} // namespace

int CQuarnWrkUtilShape::AddPbEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pOrig,
                                  CQuarnWrkEvntOwnList* pTmpl)
{
    // Bend values already lie around a centre of 0, so no offset is needed.
    return AddTemplate(pWrk, pBlk, pOrig, pTmpl, Kind::Pb(), 0);
}

int CQuarnWrkUtilShape::AddCcEvnt(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, CQuarnWrkEvntList* pOrig,
                                  CQuarnWrkEvntOwnList* pTmpl, BYTE opt)
{
    // The kind serves here just to read and write values; the controller was chosen when the lists
    // were made, hence the 0. With kOptCentred a template value of 64 means no change, and lower
    // values reduce the block's level.
    return AddTemplate(pWrk, pBlk, pOrig, pTmpl, Kind::Cc(0), (opt & kOptCentred) ? -64 : 0);
}
