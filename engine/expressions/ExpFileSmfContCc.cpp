/*
 * Works out the time range of a controller curve and hands it with the file's events to the curve
 * operations of CQuarnWrkUtil. The measure form makes one range from its positions. The note forms
 * run CreWrkBlk once per usable note range, in the order curve, thinning, restoring. ContCc2 and
 * ContCc3 differ only in the Reso they pass down.
 */
#include "engine/expressions/ExpFileSmfContCc.h"

#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"

// --- Over measure positions ---

int CQuarnExpFileSmfContCc::ConvToWrk() { return Reported(CreWrkSmfContCc(), "ConvToWrk -> CreWrkSmfContCc"); }

int CQuarnExpFileSmfContCc::CreWrkSmfContCc()
{
    CQuarnFileIO io;
    MeasStart m;
    if (const int r = BeginMeasRange(&io, &m))
        return r;
    LONGLONG start = m.time, end = 0;
    const bool snap = (GetType() & 0x01) != 0;
    if (GetEvntType() == kTypeMeas) {
        // Snapping carries an end one tick on to the next note.
        if (snap)
            end = start + 1;
        else if (const int r = CQuarnWrkUtil::GetTime(m.wrk, 0, &GetEndMeas(), &end))
            return r;
    } else {
        // Taken from the unsnapped start, so snapping moves the start but not the end: with Meas
        // at 1920 and TimeW 480 the end is 2400, even if the start then moves to 1930.
        end = start + GetTimeW();
        if (snap) {
            CQuarnWrkUtil::GetNearNoteTime(m.blk, 1, &start);
            start = start < 0 ? 0 : start;
        }
    }
    return CQuarnWrkUtil::CreFileSmfContCc(m.wrk, m.blk, start, end, m.file, GetType(), m_byContNo, m_wMag);
}

// --- Around the matched notes ---

int CQuarnExpFileSmfContCcNote::CreWrkNotes(int bInit, WORD reso)
{
    CQuarnFileIO io;
    const CQuarnWrkEvntOwnList* file = nullptr;
    return EachNoteRange(m_iStart, m_iEnd, [&](CQuarnWrkBlk* blk, LONGLONG start, LONGLONG end, LONGLONG noteTime) {
        // The list and its accessor live outside the lambda, so later notes reuse the loaded file,
        // and nothing is read when no note has a usable range.
        if (!file && LoadLibFile(&io, &file))
            return 1;
        return CreWrkBlk(blk, start, end, noteTime, bInit, file, reso);
    });
}

int CQuarnExpFileSmfContCcNote::CreWrkBlk(CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONGLONG noteTime,
                                          int bInit, const CQuarnWrkEvntOwnList* pFile, WORD reso)
{
    CQuarnWrk* wrk = pBlk ? pBlk->GetWrk() : nullptr;
    if (!GetOwner() || !wrk)
        return 1;
    noteTime = noteTime > 0 ? noteTime : 0;
    // The value to come back to, read before the curve changes it.
    const auto front = static_cast<BYTE>(ValueAt(pBlk, end, 0xB0, m_byContNo));
    int r = bInit ? CQuarnWrkUtil::CreFileSmfContCc2I(wrk, pBlk, noteTime, start, end, pFile, GetType(), m_byContNo,
                                                      m_wMag)
                  : CQuarnWrkUtil::CreFileSmfContCc2(wrk, pBlk, start, end, pFile, GetType(), m_byContNo, m_wMag);
    // Thinning comes before the restoring event is written, so that event is not subject to it.
    if (!r && reso)
        r = CQuarnWrkUtil::ResoContCc(wrk, pBlk, m_byContNo, start, end, reso);
    if (!r && (GetType() & 0x04)) {
        // Clears the controller's events at the end first, so the restored value is not competing
        // with one the curve left there. If 100 was in force at the end before the curve, 100 is
        // written there again.
        DelAt(pBlk, end, 0xB0, m_byContNo);
        r = CQuarnWrkUtil::CreContCcTime(wrk, pBlk, end, m_byContNo, front);
    }
    return r;
}

int CQuarnExpFileSmfContCc2::ConvToWrk()
{
    return Reported(CreWrkSmfContCc2(InitFlag()), "ConvToWrk -> CreWrkSmfContCc2");
}

// Reso 0 makes CreWrkBlk skip the thinning step.
int CQuarnExpFileSmfContCc2::CreWrkSmfContCc2(int bInit) { return CreWrkNotes(bInit, 0); }

int CQuarnExpFileSmfContCc3::ConvToWrk()
{
    return Reported(CreWrkSmfContCc3(InitFlag()), "ConvToWrk -> CreWrkSmfContCc3");
}

int CQuarnExpFileSmfContCc3::CreWrkSmfContCc3(int bInit) { return CreWrkNotes(bInit, m_wReso); }
