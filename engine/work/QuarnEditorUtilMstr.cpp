// Queries of the song's master track at a time: time signature, tempo, key
// signature, XF chord, and the time since the last time or key signature.

#include "engine/work/QuarnEditorUtil.h"

#include "engine/work/QuarnHostWalk.h"

namespace {

constexpr BYTE kTempo = 0x51;
constexpr BYTE kBeat = 0x58;
constexpr BYTE kKey = 0x59;
constexpr BYTE kSeqSpecific = 0x7F;

} // namespace

int CQuarnEditorUtil::WalkMstrTrk(CPLIXManager* host, LONGLONG upto, const std::function<void(const QuarnMstrMeta&)>& visit)
{
    MPPOS pos;
    pos.track = GetTrkID(host, 0);
    pos.block = pos.track ? GetBlkID(host, pos.track, 0) : nullptr;
    if (!pos.block)
        return 1;
    _MPBLOCKINFO blk;
    const bool read = SUCCEEDED(host->GetData(&pos, MP_KIND_BLOCK, &blk, 0));
    MPFreeBlockInfo(blk);
    LONGLONG start = 0;
    if (!read || !BlkStart(blk, &start))
        return 1;
    int result = 0;
    const int walk = QuarnHostWalk::Events(host, pos.track, pos.block, false, [&](const MPPOS&, tagMPEVENT& ev) {
        LONGLONG t = 0;
        if (!EvntTime(ev, &t)) {
            result = 1;
            return false;
        }
        if (start + t > upto)
            return false;
        if (ev.type == MP_EVENT_META && ev.length >= 1 && ev.block) {
            QuarnMstrMeta meta;
            meta.time = start + t;
            meta.blkTime = t;
            meta.type = ev.block[0];
            meta.data = ev.block + 1;
            meta.len = ev.length - 1;
            visit(meta);
        }
        return true;
    });
    return walk | result;
}

int CQuarnEditorUtil::GetCurBeat(CPLIXManager* host, LONGLONG time, BYTE* num, BYTE* den)
{
    return WalkMstrTrk(host, time, [&](const QuarnMstrMeta& m) {
        if (m.type == kBeat && m.len >= 2) {
            *num = m.data[0];
            *den = m.data[1];
        }
    });
}

int CQuarnEditorUtil::GetCurTempo(CPLIXManager* host, LONGLONG time, WORD* bpm)
{
    LONGLONG tempoTime = 0;
    return GetCurTempo(host, time, bpm, &tempoTime);
}

int CQuarnEditorUtil::GetCurTempo(CPLIXManager* host, LONGLONG time, WORD* bpm, LONGLONG* tempoTime)
{
    *bpm = 120;
    *tempoTime = 0;
    return WalkMstrTrk(host, time, [&](const QuarnMstrMeta& m) {
        if (m.type != kTempo || m.len < 3)
            return;
        const DWORD us = (DWORD(m.data[0]) << 16) | (DWORD(m.data[1]) << 8) | m.data[2];
        // A tempo of 0 microseconds per quarter would divide by zero.
        if (us == 0)
            return;
        *bpm = static_cast<WORD>(60000000.0 / us + 0.5);
        *tempoTime = m.blkTime;
    });
}

int CQuarnEditorUtil::GetCurKey(CPLIXManager* host, LONGLONG time, BYTE* sf, BYTE* mi)
{
    *sf = 0;
    *mi = 0;
    return WalkMstrTrk(host, time, [&](const QuarnMstrMeta& m) {
        if (m.type == kKey && m.len >= 2) {
            *sf = m.data[0];
            *mi = m.data[1];
        }
    });
}

int CQuarnEditorUtil::GetCurChord(CPLIXManager* host, LONGLONG time, BYTE* root, BYTE* type, BYTE* bassRoot,
                                  BYTE* bassType)
{
    *root = *type = *bassRoot = *bassType = 0;
    return WalkMstrTrk(host, time, [&](const QuarnMstrMeta& m) {
        if (m.type == kSeqSpecific && m.len >= 7 && m.data[0] == 0x43 && m.data[1] == 0x7B && m.data[2] == 0x01) {
            *root = m.data[3];
            *type = m.data[4];
            *bassRoot = m.data[5];
            *bassType = m.data[6];
        }
    });
}

int CQuarnEditorUtil::GetTimeFromMeter(CPLIXManager* host, LONGLONG time, LONGLONG* out)
{
    *out = time;
    return WalkMstrTrk(host, time, [&](const QuarnMstrMeta& m) {
        if (m.type == kBeat && m.len >= 2)
            *out = time - m.time;
    });
}

int CQuarnEditorUtil::GetTimeFromKey(CPLIXManager* host, LONGLONG time, LONGLONG* out)
{
    *out = time;
    return WalkMstrTrk(host, time, [&](const QuarnMstrMeta& m) {
        if (m.type == kKey && m.len >= 2)
            *out = time - m.time;
    });
}
