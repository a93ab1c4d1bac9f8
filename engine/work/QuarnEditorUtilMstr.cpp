// Queries of the song's master track at a time: time signature, tempo, key
// signature, XF chord, and the time since the last time or key signature.

#include "engine/work/QuarnEditorUtil.h"

#include "engine/work/QuarnHostWalk.h"
#include "engine/work/QuarnUtil.h"

namespace {

// Standard MIDI File meta types, compared with the first byte of a meta event's data.
constexpr BYTE kTempo = 0x51;
constexpr BYTE kBeat = 0x58;
constexpr BYTE kKey = 0x59;
constexpr BYTE kSeqSpecific = 0x7F;

} // namespace

// Copies the first block of track 0. If the track, the block or its start cannot be read, m_read
// stays false and every later Walk answers 1.
void CQuarnEditorUtil::ReadMstrTrk(CPLIXManager* host, LONGLONG upto, QuarnMstrTrack& out)
{
    out = QuarnMstrTrack{};
    MPPOS pos;
    pos.track = GetTrkID(host, 0);
    pos.block = pos.track ? GetBlkID(host, pos.track, 0) : nullptr;
    if (!pos.block)
        return;
    _MPBLOCKINFO blk;
    const bool read = SUCCEEDED(host->GetData(&pos, MP_KIND_BLOCK, &blk, 0));
    MPFreeBlockInfo(blk);
    LONGLONG start = 0;
    if (!read || !BlkStart(blk, &start))
        return;
    // Set before the events are read: if one fails later, those already copied can still be
    // visited, and the failure waits in m_end.
    out.m_read = true;
    int result = 0;
    const int walk = QuarnHostWalk::Events(host, pos.track, pos.block, false, [&](const MPPOS&, tagMPEVENT& ev) {
        LONGLONG t = 0;
        if (!EvntTime(ev, &t)) {
            result = 1;
            return false;
        }
        QuarnMstrTrack::Item item;
        // Event times count from the block, so a block starting at 1920 puts an event at 480 at
        // song time 2400, while blkTime stays 480.
        item.time = start + t;
        item.blkTime = t;
        // Other events are copied with their time only. They still matter, since one later than
        // the asked time ends a walk with 0.
        if (ev.type == MP_EVENT_META && ev.length >= 1 && ev.block) {
            item.meta = true;
            item.type = ev.block[0];
            // An offset rather than a pointer, because m_bytes may move its storage as it grows.
            item.at = out.m_bytes.size();
            item.len = ev.length - 1;
            out.m_bytes.insert(out.m_bytes.end(), ev.block + 1, ev.block + ev.length);
        }
        // Stored before the time test, so the first event past upto is in the copy too. Walk stops
        // on it and answers 0 instead of running on to m_end.
        out.m_items.push_back(item);
        return item.time <= upto;
    });
    out.m_end = walk | result;
}

// Ask for no time later than the one the copy was read to; beyond that the copy lacks events the
// track may have.
int QuarnMstrTrack::Walk(LONGLONG upto, const std::function<void(const QuarnMstrMeta&)>& visit) const
{
    if (!m_read)
        return 1;
    for (const Item& item : m_items) {
        if (item.time > upto)
            return 0;
        if (!item.meta)
            continue;
        QuarnMstrMeta meta;
        meta.time = item.time;
        meta.blkTime = item.blkTime;
        meta.type = item.type;
        // Points into the copy's own bytes, so it holds only while the copy is unchanged. Visitors
        // must check len before reading.
        meta.data = m_bytes.data() + item.at;
        meta.len = item.len;
        visit(meta);
    }
    return m_end;
}

// Every call reads the host again; for many queries, read one copy with ReadMstrTrk and walk that.
int CQuarnEditorUtil::WalkMstrTrk(CPLIXManager* host, LONGLONG upto, const std::function<void(const QuarnMstrMeta&)>& visit)
{
    QuarnMstrTrack track;
    ReadMstrTrk(host, upto, track);
    return track.Walk(upto, visit);
}

int CQuarnEditorUtil::GetCurBeat(CPLIXManager* host, LONGLONG time, BYTE* num, BYTE* den)
{
    // Before the first time signature a song plays in 4/4: the rules divide
    // by the bar's length, which a numerator of 0 would make 0.
    *num = 4;
    *den = 2;
    // Visits come in order and each match overwrites the last, so the latest one wins. The second
    // byte is an exponent: 6/8 arrives as 6 and 3. If the walk fails midway, the outputs keep what
    // was found until then.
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
        // Three bytes, highest first: 07 A1 20 gives 500000 microseconds per quarter, which is 120
        // beats per minute.
        const DWORD us = (DWORD(m.data[0]) << 16) | (DWORD(m.data[1]) << 8) | m.data[2];
        // A tempo of 0 microseconds per quarter would divide by zero.
        if (us == 0)
            return;
        *bpm = CQuarnUtil::GetTempoBpm(us);
        *tempoTime = m.blkTime;
    });
}

int CQuarnEditorUtil::GetCurKey(CPLIXManager* host, LONGLONG time, BYTE* sf, BYTE* mi)
{
    *sf = 0;
    *mi = 0;
    // Without a key signature both stay 0, which is C major. The first byte is a signed count
    // passed on raw, so two flats arrive as 0xFE.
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
        // Sequencer-specific events can hold anything, so the three leading bytes must match
        // before the next four are taken as the chord; hence the minimum length of 7.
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
    // Uses the song time, not the block time: asked at 2400 with the last signature at 1920, the
    // result is 480. A signature exactly at the asked time gives 0.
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
