/*
 * Answers which tempo, meter, key or chord is in force at a time by walking the master track's
 * events in time order and letting each matching one overwrite the outputs, so the last match
 * wins. Starting values are written before the walk and therefore remain when nothing matches. The
 * walk's result is passed back unchanged.
 */
#include "engine/search/QuarnSrchHost.h"

#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnUtil.h"

namespace {

constexpr BYTE kTempo = 0x51;
constexpr BYTE kBeat = 0x58;
constexpr BYTE kKey = 0x59;
constexpr BYTE kSeqSpecific = 0x7F;

// The length test comes before the data bytes are touched; seven bytes also cover data[3] to
// data[6], which GetCurChord reads without another check.
bool IsXfChord(const QuarnMstrEvnt& e)
{
    return e.metaType == kSeqSpecific && e.len >= 7 && e.data[0] == 0x43 && e.data[1] == 0x7B && e.data[2] == 0x01;
}

} // namespace

void IQuarnSrchHost::SetCurrent(IQuarnSrchHost* host) { CQuarnContext::Current().m_pSrchHost = host; }

IQuarnSrchHost* IQuarnSrchHost::GetCurrent() { return CQuarnContext::Current().m_pSrchHost; }

int IQuarnSrchHost::GetCurTempo(DWORD time, WORD* bpm, DWORD* blkTime) const
{
    *bpm = 120;
    if (blkTime)
        *blkTime = 0;
    return WalkMaster(time, [&](const QuarnMstrEvnt& e) {
        if (e.metaType != kTempo || e.len < 3)
            return;
        // Three bytes, highest first: 07 A1 20 gives 500000 microseconds per quarter note, which
        // is 120 beats per minute.
        const DWORD us = (DWORD(e.data[0]) << 16) | (DWORD(e.data[1]) << 8) | e.data[2];
        // A tempo of 0 microseconds would divide by zero: it is passed over.
        if (us == 0)
            return;
        *bpm = CQuarnUtil::GetTempoBpm(us);
        // Set only together with bpm, so both outputs describe the same event.
        if (blkTime)
            *blkTime = static_cast<DWORD>(e.blkTime);
    });
}

int IQuarnSrchHost::GetCurBeat(DWORD time, BYTE* num, BYTE* den) const
{
    // 4/4 before the first time signature, as the song's own measures count.
    *num = 4;
    *den = 2;
    return WalkMaster(time, [&](const QuarnMstrEvnt& e) {
        // The second byte is a power of two: 6/8 arrives as 6 and 3.
        if (e.metaType == kBeat && e.len >= 2) {
            *num = e.data[0];
            *den = e.data[1];
        }
    });
}

int IQuarnSrchHost::GetCurKey(DWORD time, BYTE* sf, BYTE* mi) const
{
    *sf = 0;
    *mi = 0;
    return WalkMaster(time, [&](const QuarnMstrEvnt& e) {
        if (e.metaType == kKey && e.len >= 2) {
            *sf = e.data[0];
            *mi = e.data[1];
        }
    });
}

int IQuarnSrchHost::GetCurChord(DWORD time, BYTE* root, BYTE* type, BYTE* bassRoot, BYTE* bassType) const
{
    *root = *type = *bassRoot = *bassType = 0;
    return WalkMaster(time, [&](const QuarnMstrEvnt& e) {
        if (IsXfChord(e)) {
            *root = e.data[3];
            *type = e.data[4];
            *bassRoot = e.data[5];
            *bassType = e.data[6];
        }
    });
}

int IQuarnSrchHost::GetTimeFromMeter(LONGLONG time, LONGLONG* out) const
{
    *out = time;
    return WalkMaster(time, [&](const QuarnMstrEvnt& e) {
        // With signatures at 0 and 1920, a time of 2000 first gives 2000, then 80.
        if (e.metaType == kBeat)
            *out = time - e.time;
    });
}

int IQuarnSrchHost::GetTimeFromKey(LONGLONG time, LONGLONG* out) const
{
    *out = time;
    return WalkMaster(time, [&](const QuarnMstrEvnt& e) {
        if (e.metaType == kKey)
            *out = time - e.time;
    });
}
