/*
 * Lays pitch-bend curves read from a library file over a stretch of a work block, then puts one
 * bend back so that the song goes on at the level it had. The range version gets one stretch from
 * measure positions or a tick width; the note versions share one walk over the matched notes and
 * differ in the LayCurve they supply and in the restoring and thinning they ask for. Both read the
 * level to give back first, since ValueAt would otherwise find the new curve. A failed curve call
 * ends the work on that stretch before anything is restored.
 */
#include "engine/expressions/ExpFileSmfContPb.h"

#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

namespace {

using U = CQuarnWrkUtil;

LONGLONG NonNegative(LONGLONG t) { return t < 0 ? 0 : t; }

} // namespace

int CQuarnExpFileSmfCont::PutLevel(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, LONG level)
{
    // Bends (status 0xE0) already on this tick go first, so that the new level does not compete
    // with an old one at the same time.
    DelAt(pBlk, time, 0xE0);
    return U::CrePbTime(pWrk, pBlk, time, 0, static_cast<short>(level));
}

// --- Over measure positions ---

int CQuarnExpFileSmfContPb::ConvToWrk() { return Reported(CreWrkSmfContPb(), "ConvToWrk -> CreWrkSmfContPb"); }

int CQuarnExpFileSmfContPb::CreWrkSmfContPb()
{
    CQuarnFileIO io;
    MeasStart m;
    if (const int r = BeginMeasRange(&io, &m))
        return r;
    const LONGLONG t = m.time;
    const bool snap = (GetType() & 0x01) != 0, restore = (GetType() & 0x04) == 0;
    LONGLONG start = t, end = 0, back = 0;
    if (GetEvntType() == kTypeTime) {
        if (snap) {
            U::GetNearNoteTime(m.blk, 0, &start);
            start = NonNegative(start);
        }
        // The end counts from the unsnapped time: with t 1000, start snapped back to 960 and a
        // width of 480, the end is 1480 and not 1440.
        end = back = t + GetTimeW();
        U::GetNearNoteTime(m.blk, 1, &back);
    } else if (!snap) {
        if (const int r = U::GetTime(m.wrk, 0, &GetEndMeas(), &end))
            return r;
        back = end;
        U::GetNearNoteTime(m.blk, 1, &back);
    } else {
        // A snapped range ends one tick after the note that follows it.
        back = t;
        U::GetNearNoteTime(m.blk, 11, &back);
        back = NonNegative(back);
        // With bit 2 clear the range takes in the tick where the level returns: back 1920 gives
        // end 1921. With it set the end is just t + 1, whatever the lookup found.
        end = restore ? back + 1 : t + 1;
    }
    back = NonNegative(back);
    const LONG level = ValueAt(m.blk, back, 0xE0);
    // This class has no speed setting, so the file plays at a fixed 100 percent.
    if (const int r = U::CreFileSmfContPb(m.wrk, m.blk, start, end, m.file, GetType(), m_wMag, 100))
        return r;
    return restore ? PutLevel(m.wrk, m.blk, back, level) : 0;
}

// --- Around the matched notes ---

BYTE CQuarnExpFileSmfContPbNote::CurveType() const { return static_cast<BYTE>(U::ResetPbType(GetType())); }

// Only the variants with an initial value are given noteTime. The speed comes from the virtual
// CurveTimeMag, so ContPb4 changes it without its own LayCurve.
int CQuarnExpFileSmfContPbNote::LayCurve(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG noteTime, LONGLONG start,
                                         LONGLONG end, int bInit, const CQuarnWrkEvntOwnList* pFile)
{
    return bInit ? U::CreFileSmfContPbI(pWrk, pBlk, noteTime, start, end, pFile, CurveType(), m_wMag, CurveTimeMag())
                 : U::CreFileSmfContPb(pWrk, pBlk, start, end, pFile, CurveType(), m_wMag, CurveTimeMag());
}

int CQuarnExpFileSmfContPbNote::CreWrkNotes(int bInit, Restore restore, WORD reso)
{
    CQuarnFileIO io;
    const CQuarnWrkEvntOwnList* file = nullptr;
    return EachNoteRange(m_iStart, m_iEnd, [&](CQuarnWrkBlk* blk, LONGLONG start, LONGLONG end, LONGLONG noteTime) {
        // io and file live outside the callback, so one load serves all ranges, and with no
        // matched note the file is not opened at all.
        if (!file && LoadLibFile(&io, &file))
            return 1;
        return CreWrkBlk(blk, start, end, noteTime, bInit, file, restore, reso);
    });
}

int CQuarnExpFileSmfContPbNote::CreWrkBlk(CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONGLONG noteTime,
                                          int bInit, const CQuarnWrkEvntOwnList* pFile, Restore restore, WORD reso)
{
    CQuarnWrk* wrk = pBlk ? pBlk->GetWrk() : nullptr;
    if (!GetOwner() || !wrk)
        return 1;
    noteTime = NonNegative(noteTime);
    const bool atEnd = (GetType() & 0x04) != 0;
    // Where the level comes back and which, read before the curve is laid.
    LONGLONG back = end;
    // Starts at 1, so a lookup that leaves it alone counts as found.
    int found = 1;
    // With the change point at the range end the level is read one tick later: end 1440 reads at
    // 1441, which takes in a bend standing on 1440 itself.
    if (atEnd)
        ++back;
    else if (restore == Restore::Always)
        U::GetNearNoteTime(pBlk, 1, &back);
    else
        U::GetNearNoteTime2(pBlk, 1, &back, &found);
    back = NonNegative(back);
    const LONG level = ValueAt(pBlk, back, 0xE0);

    int r = LayCurve(wrk, pBlk, noteTime, start, end, bInit, pFile);
    // The condition is (r || atEnd): a failure goes out as its code, a success with bit 2 set as
    // 0, and otherwise the level is written. Restore::Always leaves here, so reso has no effect on
    // it.
    if (r || restore == Restore::Always)
        return r || atEnd ? r : PutLevel(wrk, pBlk, back, level);
    // Thinning comes before the level is written, so it cannot drop the restored bend.
    if ((r = U::ResoContPb(wrk, pBlk, start, end, reso)))
        return r;
    if (atEnd)
        return U::CrePbTime(wrk, pBlk, end, 0, static_cast<short>(level));
    // With no note start after the range there is nothing to restore for, and the curve's last
    // bend stays in force.
    return found ? PutLevel(wrk, pBlk, back, level) : 0;
}

int CQuarnExpFileSmfContPb2::ConvToWrk()
{
    // The flag is 1 only with Type bit 1 clear and Start not negative; a Start of -10 gives 0,
    // whatever Type says.
    return Reported(CreWrkSmfContPb2(InitFlag()), "ConvToWrk -> CreWrkSmfContPb2");
}

int CQuarnExpFileSmfContPb3::ConvToWrk()
{
    return Reported(CreWrkSmfContPb3(InitFlag()), "ConvToWrk -> CreWrkSmfContPb3");
}

int CQuarnExpFileSmfContPb4::ConvToWrk() { return ConvToWrkAs("ConvToWrk -> CreWrkSmfContPb4"); }

// Shared by the envelope classes, which pass their own name for the failure text. The work is the
// same for all; the virtual LayCurve makes the difference.
int CQuarnExpFileSmfContPb4::ConvToWrkAs(const char* function)
{
    return Reported(CreWrkSmfContPb4(InitFlag()), function);
}

int CQuarnExpFileSmfContPbEg::ConvToWrk() { return ConvToWrkAs("ConvToWrk -> CreWrkSmfContPbEg"); }

int CQuarnExpFileSmfContPbEg::LayCurve(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG noteTime, LONGLONG start,
                                       LONGLONG end, int bInit, const CQuarnWrkEvntOwnList* pFile)
{
    return bInit ? U::CreFileSmfContPbEgI(pWrk, pBlk, noteTime, start, end, pFile, CurveType(), m_ulAtkTime,
                                          m_ulRlsTime, GetMag(), GetTimeMag())
                 : U::CreFileSmfContPbEg(pWrk, pBlk, start, end, pFile, CurveType(), m_ulAtkTime, m_ulRlsTime,
                                         GetMag(), GetTimeMag());
}

int CQuarnExpFileSmfContPbEg2::ConvToWrk() { return ConvToWrkAs("ConvToWrk -> CreWrkSmfContPbEg2"); }

int CQuarnExpFileSmfContPbEg2::LayCurve(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG noteTime, LONGLONG start,
                                        LONGLONG end, int bInit, const CQuarnWrkEvntOwnList* pFile)
{
    // Mag, RandMag and TimeMag are all WORD, so the compiler would not notice if two of them
    // changed places here.
    return bInit ? U::CreFileSmfContPbEg2I(pWrk, pBlk, noteTime, start, end, pFile, CurveType(), GetAtkTime(),
                                           GetRlsTime(), GetMag(), m_wRandMag, GetTimeMag())
                 : U::CreFileSmfContPbEg2(pWrk, pBlk, start, end, pFile, CurveType(), GetAtkTime(), GetRlsTime(),
                                          GetMag(), m_wRandMag, GetTimeMag());
}
