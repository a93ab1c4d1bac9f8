/*
 * Builds and queries a table of port-and-channel pairs. A scan begins with BeginScan, which
 * replaces the array and sets the count to -1, then walks the host's tracks, blocks and events,
 * entering pairs through UpdateOrigiCh or the field setters, and ends with EndScan, which writes
 * the final count. ScanOrigiCh and ScanUsedCh share ScanSelection and differ in how they treat a
 * track without a fixed channel; ScanClientCh walks the song's tracks and also works out program
 * and bank. A host failure leaves the count at -1 and the pairs entered so far in the table.
 */
#include "engine/work/QuarnArrayCh.h"

#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnHostWalk.h"
#include "engine/work/QuarnXgPart.h"

#include <algorithm>
#include <vector>

namespace {

// Port 2, channel 5 gives 517. Channels must stay below 256, or two different pairs would share
// one value.
DWORD Pair(DWORD port, DWORD ch) { return 256 * port + ch; }

// Data events carry no channel of their own.
bool IsChannelEvent(DWORD type) { return type != 0 && type < MP_EVENT_SYSEX; }

// Enters the pairs a scan meets into the table. The events of a block come
// mostly on one channel: a pair just entered is in the table and needs no
// search again (nothing leaves the table during a scan).
class PairEntry {
public:
    explicit PairEntry(CQuarnArrayCh& table) : m_table(table) {}
    void Enter(DWORD pair)
    {
        // The flag is needed because 0 is a real pair (port 0, channel 0), so m_last alone could
        // not tell that nothing has been entered yet.
        if (m_known && pair == m_last)
            return;
        m_table.UpdateOrigiCh(pair);
        m_last = pair;
        m_known = true;
    }

private:
    CQuarnArrayCh& m_table;
    DWORD m_last = 0;
    bool m_known = false;
};

bool ReadTrack(CPLIXManager* host, POSITION trk, _MPTRACKINFO* rec)
{
    MPPOS pos;
    pos.track = trk;
    const bool read = SUCCEEDED(host->GetData(&pos, MP_KIND_TRACK, rec, 2));
    MPFreeTrackInfo(*rec);
    return read;
}

// What an event before the first note of a fixed-channel block contributes
// to the voice, kept while the block is walked forward.
struct VoiceEvnt {
    DWORD type = 0;
    BYTE data[4] = {};
    bool xg = false;
    QuarnXgPart part;
};

// The pair an 8-byte XG Multi Part message addresses: the port with the
// part byte's address on the device of the track's port; false when none.
bool XgPair(CPLIXManager* host, const QuarnXgPart& msg, DWORD trackPortID, DWORD* pair)
{
    DWORD port = 0;
    // A nonzero answer means no port was found. The part byte's upper half is the port address and
    // its lower half the channel: 0x13 asks for address 1 and gives channel 3.
    if (CQuarnEditorUtil::GetPortNoFromPortAdrs(host, msg.part >> 4, trackPortID, &port))
        return false;
    *pair = Pair(port, msg.part & 0x0F);
    return true;
}

bool ReadXg(const tagMPEVENT& ev, QuarnXgPart* msg)
{
    return ev.type == MP_EVENT_SYSEX && ev.block &&
           CQuarnXgPart::Parse(ev.block, ev.length, CQuarnXgPart::kAnyDevice, CQuarnXgPart::kExactly8WithF7, msg) &&
           msg->address == 0x08;
}

} // namespace

void CQuarnArrayCh::InitOrigiCh() { m_pArray = std::make_unique<std::vector<CQuarnOrigiCh>>(); }

// The pointer leads into the vector, so it holds until the next append, sort or new array.
CQuarnOrigiCh* CQuarnArrayCh::Entry(DWORD value)
{
    const int at = SearchOrigiCh(value);
    return at < 0 ? nullptr : &(*m_pArray)[static_cast<size_t>(at)];
}

int CQuarnArrayCh::UpdateOrigiCh(DWORD value)
{
    if (!m_pArray)
        InitOrigiCh();
    const int at = SearchOrigiCh(value);
    if (at >= 0)
        return at;
    CQuarnOrigiCh entry;
    entry.m_lValue = static_cast<LONG>(value);
    m_pArray->push_back(entry);
    return static_cast<int>(m_pArray->size()) - 1;
}

template <class Set>
int CQuarnArrayCh::Update(DWORD value, Set set)
{
    // The two paths answer different things: for an entry already there its index, for a new one
    // the entry count. With three entries in the table a new value answers 4, although its index
    // is 3.
    if (CQuarnOrigiCh* e = Entry(value)) {
        set(*e);
        return SearchOrigiCh(value);
    }
    UpdateOrigiCh(value);
    set(m_pArray->back());
    return GetOrigiChNum();
}

int CQuarnArrayCh::UpdateProNo(DWORD value, BYTE program)
{
    return Update(value, [&](CQuarnOrigiCh& e) { e.m_byProNo = program; });
}

int CQuarnArrayCh::UpdateBSelMsb(DWORD value, BYTE msb)
{
    return Update(value, [&](CQuarnOrigiCh& e) { e.m_byBSelMsb = msb; });
}

int CQuarnArrayCh::UpdateBSelLsb(DWORD value, BYTE lsb)
{
    return Update(value, [&](CQuarnOrigiCh& e) { e.m_byBSelLsb = lsb; });
}

int CQuarnArrayCh::SearchOrigiCh(DWORD value) const
{
    if (!m_pArray)
        return -1;
    for (size_t i = 0; i < m_pArray->size(); ++i)
        if ((*m_pArray)[i].m_lValue == static_cast<LONG>(value))
            return static_cast<int>(i);
    return -1;
}

LONG CQuarnArrayCh::GetOrigiCh(int index) const
{
    // GetOrigiChNum is 0 without an array, so this test also keeps the line below from following a
    // null pointer.
    if (index < 0 || index >= GetOrigiChNum())
        return -1;
    return (*m_pArray)[static_cast<size_t>(index)].m_lValue;
}

int CQuarnArrayCh::GetVoice(int index, BYTE* program, BYTE* msb, BYTE* lsb) const
{
    // On failure the outputs stay as the caller left them; a null output pointer just skips that
    // field.
    if (index < 0 || index >= GetOrigiChNum())
        return 1;
    const CQuarnOrigiCh& e = (*m_pArray)[static_cast<size_t>(index)];
    if (program)
        *program = e.m_byProNo;
    if (msb)
        *msb = e.m_byBSelMsb;
    if (lsb)
        *lsb = e.m_byBSelLsb;
    return 0;
}

void CQuarnArrayCh::SortOrigiCh()
{
    // Indexes handed out before the sort no longer fit afterwards. Values are unique, so the
    // unstable std::sort still gives one definite order.
    if (m_pArray)
        std::sort(m_pArray->begin(), m_pArray->end(),
                  [](const CQuarnOrigiCh& a, const CQuarnOrigiCh& b) { return a.m_lValue < b.m_lValue; });
}

void CQuarnArrayCh::BeginScan(int* count)
{
    InitOrigiCh();
    if (count)
        *count = -1;
}

void CQuarnArrayCh::EndScan(int* count) const
{
    if (count)
        *count = m_pArray ? GetOrigiChNum() : -1;
}

template <class FreeTrack>
int CQuarnArrayCh::ScanSelection(CPLIXManager* host, const CQuarnPosList* sel, int* count, FreeTrack freeTrack)
{
    BeginScan(count);
    // Unlike a host failure, a missing list or host ends with EndScan, so the count becomes 0
    // while the answer is still 1.
    if (!sel || !host) {
        EndScan(count);
        return 1;
    }
    const CQuarnEditorUtil::PortTable ports(host);
    for (const CQuarnPos* p : *sel) {
        if (!p)
            continue;
        _MPTRACKINFO trk;
        // Leaves without EndScan, which keeps the count at -1 as the mark of a failed query.
        if (!ReadTrack(host, p->GetTrk(), &trk))
            return 1;
        const DWORD port = ports.PortOf(trk.port);
        // A fixed channel settles the pair without reading events, even if the selected entry is a
        // single event or block.
        if (trk.channel != kNoFixedCh)
            UpdateOrigiCh(Pair(port, trk.channel));
        else if (freeTrack(*p, port))
            return 1;
    }
    EndScan(count);
    return 0;
}

int CQuarnArrayCh::ScanOrigiCh(CPLIXManager* host, const CQuarnPosList* sel, int* count)
{
    // Without a fixed channel every channel the track's events use counts.
    return ScanSelection(host, sel, count, [&](const CQuarnPos& p, DWORD port) {
        int fail = 0;
        PairEntry entry(*this);
        const int walk = QuarnHostWalk::Blocks(host, p.GetTrk(), MP_MASK_ALL_TRACKS, [&](const MPPOS& blk, _MPBLOCKINFO&) {
            fail |= QuarnHostWalk::Events(host, blk.track, blk.block, false, [&](const MPPOS&, tagMPEVENT& ev) {
                if (IsChannelEvent(ev.type))
                    entry.Enter(Pair(port, ev.channel));
                return true;
            });
            return fail == 0;
        });
        return walk | fail;
    });
}

int CQuarnArrayCh::ScanUsedCh(CPLIXManager* host, const CQuarnPosList* sel, int* count)
{
    // Without a fixed channel: the channel of a selected note, or every
    // channel the events of a selected block use.
    return ScanSelection(host, sel, count, [&](const CQuarnPos& p, DWORD port) {
        // A selected event counts for itself alone: a note gives its channel, another event type
        // gives nothing, and its block is not walked.
        if (p.GetEvnt()) {
            MPPOS pos;
            p.Get(&pos.track, &pos.block, &pos.event);
            tagMPEVENT ev;
            const bool read = SUCCEEDED(host->GetData(&pos, MP_KIND_EVENT, &ev, 0));
            MPFreeEvent(ev);
            if (!read)
                return 1;
            if (ev.type == MP_EVENT_NOTE)
                UpdateOrigiCh(Pair(port, ev.channel));
            return 0;
        }
        // A selected track without fixed channel and without a block adds no pair here, unlike in
        // ScanOrigiCh, which walks its blocks.
        if (!p.GetBlk())
            return 0;
        PairEntry entry(*this);
        return QuarnHostWalk::Events(host, p.GetTrk(), p.GetBlk(), false, [&](const MPPOS&, tagMPEVENT& ev) {
            if (IsChannelEvent(ev.type))
                entry.Enter(Pair(port, ev.channel));
            return true;
        });
    });
}

int CQuarnArrayCh::ScanClientCh(CPLIXManager* host, int mode, LONGLONG firstNoteOnTime, int* count)
{
    BeginScan(count);
    if (!host) {
        EndScan(count);
        return 1;
    }
    // Shared by the lambdas below, so a failure deep in an event callback reaches the track walk
    // and stops it.
    int fail = 0;
    const auto setVoice = [&](DWORD pair, const VoiceEvnt& v, bool program, bool msb, bool lsb) {
        // A program event has its number in data[0]. The 0x8 event carries bank MSB, bank LSB and
        // program in data[0], data[1] and data[2], while a control event has the controller in
        // data[0] and its value in data[1].
        if (program)
            UpdateProNo(pair, v.type == MP_EVENT_PROGRAM ? v.data[0] : v.data[2]);
        if (msb)
            UpdateBSelMsb(pair, v.type == MP_EVENT_CONTROL ? v.data[1] : v.data[0]);
        if (lsb)
            UpdateBSelLsb(pair, v.type == MP_EVENT_CONTROL ? v.data[1] : v.data[1]);
    };

    // A track without fixed channel: every event of its own channel counts,
    // the last voice setting before the first note-on wins.
    const auto scanFree = [&](POSITION trkPos, DWORD port, DWORD portID, bool muted) {
        PairEntry entry(*this);
        return QuarnHostWalk::Blocks(host, trkPos, MP_MASK_BLOCKS, [&](const MPPOS& blk, _MPBLOCKINFO& b) {
            LONGLONG start = 0;
            if (!CQuarnEditorUtil::BlkStart(b, &start)) {
                fail = 1;
                return false;
            }
            fail |= QuarnHostWalk::Events(host, blk.track, blk.block, false, [&](const MPPOS&, tagMPEVENT& ev) {
                const bool channel = IsChannelEvent(ev.type);
                // Entered before the mute and time tests, so muted tracks and late events still
                // list their pairs.
                if (channel)
                    entry.Enter(Pair(port, ev.channel));
                QuarnXgPart xg;
                const bool isXg = ReadXg(ev, &xg);
                const bool voice = ev.type == MP_EVENT_PROGRAM || ev.type == 0x8 ||
                                   (ev.type == MP_EVENT_CONTROL && (ev.data[0] == 0 || ev.data[0] == 32)) || isXg;
                if (muted || !voice)
                    return true;
                LONGLONG t = 0;
                if (!CQuarnEditorUtil::EvntTime(ev, &t)) {
                    fail = 1;
                    return false;
                }
                // Event times count from the block start. With a block at 1920 and a first note-on
                // at 2400, a program change at 479 is taken and one at 480 is not. The walk goes
                // on, because later events can still bring new pairs.
                if (start + t >= firstNoteOnTime)
                    return true;
                VoiceEvnt v;
                v.type = ev.type;
                std::copy(std::begin(ev.data), std::end(ev.data), v.data);
                const DWORD pair = Pair(port, ev.channel);
                if (ev.type == MP_EVENT_PROGRAM)
                    setVoice(pair, v, true, false, false);
                else if (ev.type == MP_EVENT_CONTROL)
                    setVoice(pair, v, false, ev.data[0] == 0, ev.data[0] == 32);
                else if (ev.type == 0x8)
                    setVoice(pair, v, true, true, true);
                else if (DWORD xgPair = 0; XgPair(host, xg, portID, &xgPair)) {
                    // An XG message names its own target, so the value goes to xgPair and not to
                    // the pair of the event's channel.
                    if (xg.param == 1)
                        UpdateBSelMsb(xgPair, xg.value);
                    else if (xg.param == 2)
                        UpdateBSelLsb(xgPair, xg.value);
                    else if (xg.param == 3)
                        UpdateProNo(xgPair, xg.value);
                }
                return true;
            });
            return fail == 0;
        });
    };

    // A track with a fixed channel: in every block with a note, the voice
    // set last before that block's first note (bank selects only before the
    // latest program change).
    const auto scanFixed = [&](POSITION trkPos, DWORD pair, DWORD portID, bool muted) {
        // Set by the first event of whatever type, even on a muted track, and decides below
        // whether the track's pair is listed.
        bool anyEvent = false;
        const int walk = QuarnHostWalk::Blocks(host, trkPos, MP_MASK_BLOCKS, [&](const MPPOS& blk, _MPBLOCKINFO&) {
            std::vector<VoiceEvnt> before;
            bool note = false;
            fail |= QuarnHostWalk::Events(host, blk.track, blk.block, false, [&](const MPPOS&, tagMPEVENT& ev) {
                anyEvent = true;
                if (ev.type == MP_EVENT_NOTE) {
                    note = true;
                    return false;
                }
                VoiceEvnt v;
                v.type = ev.type;
                std::copy(std::begin(ev.data), std::end(ev.data), v.data);
                v.xg = ReadXg(ev, &v.part);
                before.push_back(v);
                return true;
            });
            // A block without a note, or one on a muted track, sets no voice, but the walk goes on
            // to the next block; a failure ends it.
            if (fail || !note || muted)
                return fail == 0;
            bool program = false, msb = false, lsb = false;
            // Read backwards, the first program met is the latest one, and banks count only once
            // it is found. For bank MSB 1, program 5, bank MSB 2, note, the 2 is skipped and the
            // result is program 5 with MSB 1.
            for (auto it = before.rbegin(); it != before.rend(); ++it) {
                const VoiceEvnt& v = *it;
                if (v.type == MP_EVENT_PROGRAM && !program) {
                    setVoice(pair, v, true, false, false);
                    program = true;
                } else if (v.type == MP_EVENT_CONTROL && v.data[0] == 0 && program && !msb) {
                    setVoice(pair, v, false, true, false);
                    msb = true;
                } else if (v.type == MP_EVENT_CONTROL && v.data[0] == 32 && program && !lsb) {
                    setVoice(pair, v, false, false, true);
                    lsb = true;
                } else if (v.type == 0x8) {
                    // This event has the full voice, so it fills the fields still open and closes
                    // the search for this block.
                    setVoice(pair, v, !program, !msb, !lsb);
                    program = msb = lsb = true;
                } else if (DWORD xgPair = 0; v.xg && XgPair(host, v.part, portID, &xgPair)) {
                    // XG messages and plain events share the flags, so whichever stands nearer the
                    // note settles the field.
                    if (v.part.param == 1 && program && !msb) {
                        UpdateBSelMsb(xgPair, v.part.value);
                        msb = true;
                    } else if (v.part.param == 2 && program && !lsb) {
                        UpdateBSelLsb(xgPair, v.part.value);
                        lsb = true;
                    } else if (v.part.param == 3 && !program) {
                        UpdateProNo(xgPair, v.part.value);
                        program = true;
                    }
                }
            }
            return true;
        });
        // A track without events adds no pair. If a voice setting has already entered the pair,
        // this changes nothing.
        if (anyEvent)
            UpdateOrigiCh(pair);
        return walk;
    };

    const CQuarnEditorUtil::PortTable ports(host);
    const int walk = QuarnHostWalk::Tracks(host, MP_MASK_MIDI_TRACKS, [&](const MPPOS& trk, _MPTRACKINFO& rec) {
        const bool muted = (rec.flags & MP_TRACK_MUTE) != 0;
        if (rec.number == 0 || (mode == 1 && muted))
            return true;
        const DWORD port = ports.PortOf(rec.port);
        const int r = rec.channel == kNoFixedCh ? scanFree(trk.track, port, rec.port, muted)
                                                : scanFixed(trk.track, Pair(port, rec.channel), rec.port, muted);
        fail |= r;
        return fail == 0;
    });
    if (walk | fail)
        return 1;
    EndScan(count);
    return 0;
}
