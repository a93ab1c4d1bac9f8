// The editor manager's lists, selection times and queries, free ports and
// channels, channel tables, song edits, output items and edit lock.

#include "engine/work/QuarnEditorMgr.h"

#include "engine/work/QuarnHostWalk.h"
#include "engine/work/QuarnPrefSep.h"
#include "platform/TaskMem.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

namespace {

// Counted from 0, so this is MIDI channel 10, the General MIDI drum channel; EmptyPortCh never
// hands it out.
constexpr int kDrumCh = 9;

} // namespace

CQuarnEditorMgr::CQuarnEditorMgr(CPLIXManager* host) : m_pHost(host) {}

CQuarnEditorMgr::~CQuarnEditorMgr() = default;

// Resets the lists, the first note-on time and the voice state only; the host, the channel tables,
// the output items and the edit lock stay as they are.
int CQuarnEditorMgr::Clear()
{
    m_blkPosList.RemoveAll();
    m_selPosList.RemoveAll();
    m_llFirstNoteOnTime = 0;
    m_lVoiceState = 0;
    return 0;
}

int CQuarnEditorMgr::GetCEditor(CPLIXManager** out) const
{
    if (out)
        *out = m_pHost;
    return 1;
}

// Answers 1 for success and 0 for failure, the reverse of the calculations below. On failure *out
// keeps its old value.
int CQuarnEditorMgr::GetTimeBase(DWORD* out) const
{
    DWORD base = 0;
    if (!m_pHost || FAILED(m_pHost->GetTimeBase(MP_TIMEFORMAT_TICK, &base)))
        return 0;
    if (out)
        *out = base;
    return 1;
}

// --- Position lists ---

int CQuarnEditorMgr::SetBlkPosList()
{
    if (!m_pHost)
        return 1;
    m_blkPosList.RemoveAll();
    int result = 0;
    const int walk = QuarnHostWalk::Tracks(m_pHost, MP_MASK_MIDI_TRACKS, [&](const MPPOS& trk, _MPTRACKINFO& rec) {
        // Track number 0 is left out of the list; answering true moves the walk on to the next
        // track.
        if (rec.number == 0)
            return true;
        result = QuarnHostWalk::Blocks(m_pHost, trk.track, MP_MASK_BLOCKS, [&](const MPPOS& blk, _MPBLOCKINFO&) {
            m_blkPosList.AddTail(std::make_unique<CQuarnPos>(blk.track, blk.block, nullptr));
            return true;
        });
        // The callback's answer only says whether to go on, so a failed block walk is carried out
        // in result and merged with the track walk's own code below.
        return result == 0;
    });
    return walk | result;
}

// Brings only the first note-on time up to date; the event times and the channel tables keep what
// the last SetSelection gave them.
int CQuarnEditorMgr::SetSelectBlkPosList(const CQuarnPosList* list)
{
    if (!m_pHost || !list)
        return 1;
    m_selPosList.RemoveAll();
    CQuarnEditorUtil::CopyPosList(list, &m_selPosList);
    return CalcFirstNoteOnTime(&m_llFirstNoteOnTime);
}

// The order matters: CalcArrayCh scans with the stored selection and the first note-on time, so
// both must be in place before it runs. With a null argument the previous selection and times
// stay, the tables are rebuilt from them, and the answer is still 1.
int CQuarnEditorMgr::SetSelection(CPLIXManager* host, const CQuarnPosList* list, bool eventForm)
{
    // The tables are rebuilt even when the selection cannot be taken over.
    int result = 0;
    if (!host || !list) {
        result = 1;
    } else {
        m_selPosList.RemoveAll();
        CQuarnEditorUtil::CopyPosList(list, &m_selPosList);
        result |= CalcSelTimes(eventForm, &m_llFirstNoteOnTime, &m_llFirstEventTime, &m_llLastEventTime);
    }
    return result | CalcArrayCh();
}

int CQuarnEditorMgr::SetSelectBlkPosList(CPLIXManager* host, const CQuarnPosList* list)
{
    return SetSelection(host, list, false);
}

int CQuarnEditorMgr::SetSelectEvntPosList(CPLIXManager* host, const CQuarnPosList* list)
{
    return SetSelection(host, list, true);
}

// --- Times ---

int CQuarnEditorMgr::GetBlkTimeStart(POSITION trk, POSITION blk, LONGLONG* out) const
{
    if (!m_pHost || !out)
        return 1;
    MPPOS pos;
    pos.track = trk;
    pos.block = blk;
    _MPBLOCKINFO rec;
    const bool read = SUCCEEDED(m_pHost->GetData(&pos, MP_KIND_BLOCK, &rec, MP_MASK_ALL_TRACKS));
    MPFreeBlockInfo(rec);
    return read && CQuarnEditorUtil::BlkStart(rec, out) ? 0 : 1;
}

int CQuarnEditorMgr::CalcSelTime(SelTime what, bool eventForm, LONGLONG* out) const
{
    return CalcSelTimes(eventForm, what == SelTime::FirstNoteOn ? out : nullptr,
                        what == SelTime::FirstEvent ? out : nullptr, what == SelTime::LastEvent ? out : nullptr);
}

// Finds up to three times in one pass over the selection; a null pointer means that time is not
// wanted. Each wanted time stays open until something it needs cannot be read or converted, and a
// closed one makes the result 1 without spoiling the others. The answer is 0 only if every wanted
// time is still open at the end.
int CQuarnEditorMgr::CalcSelTimes(bool eventForm, LONGLONG* firstNoteOn, LONGLONG* firstEvent,
                                  LONGLONG* lastEvent) const
{
    struct Time {
        SelTime what;
        LONGLONG* out;
        LONGLONG value = 0;
        bool open = false;
    };
    Time times[] = {{SelTime::FirstNoteOn, firstNoteOn}, {SelTime::FirstEvent, firstEvent},
                    {SelTime::LastEvent, lastEvent}};
    int open = 0;
    // The start value goes out at once, so a time that fails later leaves kNoTime, 0 or -1 in its
    // output, not a half-finished minimum or maximum.
    for (Time& t : times)
        if (t.out) {
            // An event selection without events ends at 0, a block selection at -1.
            t.value = t.what != SelTime::LastEvent ? kNoTime : eventForm ? 0 : -1;
            *t.out = t.value;
            t.open = true;
            ++open;
        }
    // Counts down only for a time still open, so closing twice is harmless and open reaches 0
    // exactly when no time is left to work on.
    const auto close = [&](Time& t) {
        if (t.open) {
            t.open = false;
            --open;
        }
    };
    const auto closeAll = [&] {
        for (Time& t : times)
            close(t);
    };
    // Folds one event into every time still open; an event whose time cannot
    // be converted closes them all, a note whose length cannot the last one.
    const auto take = [&](LONGLONG start, const tagMPEVENT& ev) {
        LONGLONG at = 0;
        if (!CQuarnEditorUtil::EvntTime(ev, &at)) {
            closeAll();
            return;
        }
        // Event times count from the start of their block: an event at 120 in a block starting at
        // 960 lies at 1080.
        at += start;
        for (Time& t : times) {
            if (!t.open)
                continue;
            if (t.what == SelTime::FirstNoteOn) {
                if (ev.type == MP_EVENT_NOTE)
                    t.value = std::min(t.value, at);
            } else if (t.what == SelTime::FirstEvent) {
                t.value = std::min(t.value, at);
            } else {
                // Events other than notes have length 0 and count with their own time. A note at
                // 1080 with a length of 480 ticks moves the last time to 1560.
                LONGLONG len = 0;
                if (ev.type == MP_EVENT_NOTE &&
                    !CQuarnEditorUtil::TimeConvert(ev.length, ev.timeFormat, 0, &len, MP_TIMEFORMAT_TICK, 0))
                    close(t);
                else
                    t.value = std::max(t.value, at + len);
            }
        }
    };
    // Without a host each wanted time fails, and the loop below ends before it touches the host.
    if (!m_pHost)
        closeAll();
    for (const CQuarnPos* p : m_selPosList) {
        if (open == 0)
            break;
        // Incomplete entries are passed over without failing the calculation; the event form also
        // needs an event in the entry.
        if (!p || !p->GetTrk() || !p->GetBlk() || (eventForm && !p->GetEvnt()))
            continue;
        LONGLONG start = 0;
        // Without the block's start none of its events can be placed in the song, so all times
        // fail, not just this entry.
        if (GetBlkTimeStart(p->GetTrk(), p->GetBlk(), &start)) {
            closeAll();
            break;
        }
        if (eventForm) {
            MPPOS pos;
            p->Get(&pos.track, &pos.block, &pos.event);
            tagMPEVENT ev;
            if (SUCCEEDED(m_pHost->GetData(&pos, MP_KIND_EVENT, &ev, 0)))
                take(start, ev);
            else
                closeAll();
            MPFreeEvent(ev);
        } else {
            // The block form folds in every event of the block, selected or not, and stops early
            // once no time is open. A failed walk closes the rest, since a minimum over part of
            // the events could be wrong.
            const int walk = QuarnHostWalk::Events(m_pHost, p->GetTrk(), p->GetBlk(), false,
                                                   [&](const MPPOS&, tagMPEVENT& ev) {
                                                       take(start, ev);
                                                       return open > 0;
                                                   });
            if (walk != 0)
                closeAll();
        }
    }
    int result = 0;
    for (const Time& t : times) {
        if (!t.out)
            continue;
        if (t.open)
            *t.out = t.value;
        else
            result = 1;
    }
    return result;
}

int CQuarnEditorMgr::CalcFirstNoteOnTime(LONGLONG* out) const { return CalcSelTime(SelTime::FirstNoteOn, false, out); }
int CQuarnEditorMgr::CalcFirstEventTime(LONGLONG* out) const { return CalcSelTime(SelTime::FirstEvent, false, out); }
int CQuarnEditorMgr::CalcLastEventTime(LONGLONG* out) const { return CalcSelTime(SelTime::LastEvent, false, out); }
int CQuarnEditorMgr::EvntSelCalcFirstNoteOnTime(LONGLONG* out) const
{
    return CalcSelTime(SelTime::FirstNoteOn, true, out);
}
int CQuarnEditorMgr::EvntSelCalcFirstEventTime(LONGLONG* out) const
{
    return CalcSelTime(SelTime::FirstEvent, true, out);
}
int CQuarnEditorMgr::EvntSelCalcLastEventTime(LONGLONG* out) const { return CalcSelTime(SelTime::LastEvent, true, out); }

// --- Selection queries ---

int CQuarnEditorMgr::IsSelectBlk() const
{
    if (!m_pHost || m_selPosList.IsEmpty())
        return kSelNone;
    if (m_selPosList.GetCount() == 1)
        return kSelOne;
    POSITION node = m_selPosList.GetHeadPosition();
    const POSITION first = m_selPosList.GetAt(node)->GetTrk();
    bool oneTrack = true;
    bool repeat = false;
    for (node = CQuarnPosList::Next(node); node; node = CQuarnPosList::Next(node)) {
        const POSITION trk = m_selPosList.GetAt(node)->GetTrk();
        if (trk != first)
            oneTrack = false;
        // Looks only at entries before this one, so an entry never counts as a repeat of itself.
        // A, A sets the flag too, but oneTrack is tested first below.
        if (!repeat && IsSelectTrk(node, trk))
            repeat = true;
    }
    return oneTrack ? kSelOneTrk : repeat ? kSelTrksRepeat : kSelTrks;
}

int CQuarnEditorMgr::IsSelectTrk(POSITION trk) const
{
    for (const CQuarnPos* p : m_selPosList)
        if (p && p->GetTrk() == trk)
            return 1;
    return 0;
}

// Searches from the head up to, but not including, node.
int CQuarnEditorMgr::IsSelectTrk(POSITION node, POSITION trk) const
{
    for (POSITION n = m_selPosList.GetHeadPosition(); n && n != node; n = CQuarnPosList::Next(n))
        if (m_selPosList.GetAt(n)->GetTrk() == trk)
            return 1;
    return 0;
}

int CQuarnEditorMgr::GetFirstSelectBlk(POSITION* trk, POSITION* blk) const
{
    if (!trk || !blk)
        return 1;
    *trk = *blk = nullptr;
    const CQuarnPos* first = m_selPosList.GetHead();
    if (!first)
        return 1;
    *trk = first->GetTrk();
    *blk = first->GetBlk();
    return 0;
}

// Gives the block of the first entry on the track. blk may be null when the caller only wants to
// know whether the track is selected: 0 if so, 1 if not.
int CQuarnEditorMgr::GetSelBlkID(POSITION trk, POSITION* blk) const
{
    for (const CQuarnPos* p : m_selPosList) {
        if (p && p->GetTrk() == trk) {
            if (blk)
                *blk = p->GetBlk();
            return 0;
        }
    }
    return 1;
}

int CQuarnEditorMgr::GetSelTrk(POSITION* trks, int* numbers, int capacity) const
{
    if (!m_pHost || !trks || !numbers)
        return 0;
    // Track numbers are looked up in ascending order until one is missing.
    std::map<DWORD, POSITION> byNumber;
    // If two tracks share a number, emplace keeps the first one walked.
    QuarnHostWalk::Tracks(m_pHost, MP_MASK_ALL_TRACKS, [&](const MPPOS& pos, _MPTRACKINFO& rec) {
        byNumber.emplace(rec.number, pos.track);
        return true;
    });
    int count = 0;
    // A gap in the numbers ends the search: with tracks 0, 1 and 3, track 3 is not reported even
    // when it is selected.
    for (DWORD n = 0;; ++n) {
        const auto it = byNumber.find(n);
        if (it == byNumber.end())
            break;
        if (!IsSelectTrk(it->second))
            continue;
        // Tested only after a selected track is found, so a full array ends the search before
        // anything is written past its end. The answer is then capacity, with no sign that more
        // tracks were selected.
        if (count == capacity)
            break;
        trks[count] = it->second;
        numbers[count] = static_cast<int>(n);
        ++count;
    }
    return count;
}

int CQuarnEditorMgr::GetTrkCh(POSITION trk, DWORD* ch) const
{
    if (!m_pHost || !trk || !ch)
        return 1;
    MPPOS pos;
    pos.track = trk;
    _MPTRACKINFO rec;
    const bool read = SUCCEEDED(m_pHost->GetData(&pos, MP_KIND_TRACK, &rec, 2));
    MPFreeTrackInfo(rec);
    if (!read)
        return 1;
    *ch = rec.channel;
    return 0;
}

// Gives 1 when the track comes first among the complete entries and 2 when an entry of another
// track precedes it. For entries on A, B, C, both B and C give 2. A track not found leaves 0 in
// *out and answers 1.
int CQuarnEditorMgr::EstimateTrkNo(POSITION trk, int* out) const
{
    if (!out)
        return 1;
    *out = 0;
    bool before = false;
    for (const CQuarnPos* p : m_selPosList) {
        if (!p || !p->GetTrk() || !p->GetBlk())
            continue;
        if (p->GetTrk() == trk) {
            *out = before ? 2 : 1;
            return 0;
        }
        before = true;
    }
    return 1;
}

// --- Ports and channels ---

DWORD CQuarnEditorMgr::GetPortFromPortID(DWORD portID) const
{
    return m_pHost ? CQuarnEditorUtil::GetPortFromPortID(m_pHost, portID) : 0;
}

// Tries the port passed in first, then the ports from 0 up to portCount, and takes the lowest free
// channel on the first port that has one. With *port 2 and portCount 4 the order is 2, 0, 1, 3.
// The starting port is tried even if it is not below portCount. 1 when a pair is found; on 0 the
// outputs keep their values.
int CQuarnEditorMgr::EmptyPortCh(const CQuarnPrefSep* sep, DWORD portCount, bool skipMuted, DWORD* port,
                                 DWORD* ch) const
{
    if (!m_pHost)
        return 0;
    // The song's pairs are read once, when the first is asked about.
    std::optional<CQuarnEditorUtil::UsedPairs> song;
    const auto freeOn = [&](DWORD p, DWORD* found) {
        for (DWORD c = 0; c < 16; ++c) {
            if (c == kDrumCh)
                continue;
            // Pairs taken in sep are ruled out first, so the song is not read at all if sep
            // already holds every candidate.
            if (sep && sep->UsedPortCh1(p, c))
                continue;
            if (!song)
                song.emplace(m_pHost, skipMuted);
            if (!song->Used(p, c)) {
                *found = c;
                return true;
            }
        }
        return false;
    };
    const DWORD first = port ? *port : 0;
    DWORD c = 0;
    if (freeOn(first, &c)) {
        *port = first;
        *ch = c;
        return 1;
    }
    for (DWORD q = 0; q < portCount; ++q) {
        // The first port was searched above and is not searched again.
        if (q != first && freeOn(q, &c)) {
            *port = q;
            *ch = c;
            return 1;
        }
    }
    return 0;
}

int CQuarnEditorMgr::GetEmptyPortCh(const CQuarnPrefSep* sep, DWORD portCount, DWORD* port, DWORD* ch) const
{
    return port && ch ? EmptyPortCh(sep, portCount, false, port, ch) : 0;
}

int CQuarnEditorMgr::GetEmptyPortCh2(const CQuarnPrefSep* sep, DWORD portCount, DWORD* port, DWORD* ch) const
{
    return port && ch ? EmptyPortCh(sep, portCount, true, port, ch) : 0;
}

// --- Channel tables ---

namespace {

// Bank and program of the track or used table from the client table.
int CopyVoices(CQuarnArrayCh* target, const CQuarnArrayCh* client)
{
    if (!target || !client)
        return 1;
    int result = 0;
    for (int i = 0; i < target->GetOrigiChNum(); ++i) {
        const LONG value = target->GetOrigiCh(i);
        // The same channel can sit at different positions in the two tables, so it is looked up by
        // value; i is valid for the target only.
        const int at = client->SearchOrigiCh(static_cast<DWORD>(value));
        BYTE program = 0, msb = 0, lsb = 0;
        // A channel without a voice in the client table marks the result as failed and keeps its
        // bank and program, while the remaining channels still get theirs.
        if (at < 0 || client->GetVoice(at, &program, &msb, &lsb)) {
            result = 1;
            continue;
        }
        target->UpdateBSelMsb(static_cast<DWORD>(value), msb);
        target->UpdateBSelLsb(static_cast<DWORD>(value), lsb);
        target->UpdateProNo(static_cast<DWORD>(value), program);
    }
    return result;
}

// Creates the table or empties it.
CQuarnArrayCh* Fresh(std::unique_ptr<CQuarnArrayCh>& table)
{
    if (!table)
        table = std::make_unique<CQuarnArrayCh>();
    table->InitOrigiCh();
    return table.get();
}

} // namespace

// Rebuilds three tables: the client's, the selected tracks' and the used channels'. The client
// table comes first because the other two take their bank and program from it. A failure does not
// stop the later steps; it only shows in the result.
int CQuarnEditorMgr::CalcArrayCh()
{
    int result = 0;
    int count = 0;
    CQuarnArrayCh* client = Fresh(m_pClientCh);
    // Only the values 1 and 2 lead to a scan, passed on as 0 and 1. Any other value leaves the
    // client table empty, so the voices of the tables below cannot be filled in either.
    if (m_lInitSep == 1 || m_lInitSep == 2)
        result = client->ScanClientCh(m_pHost, m_lInitSep - 1, m_llFirstNoteOnTime, &count) | (count < 0 ? 1 : 0);
    else
        result = 1;
    client->SortOrigiCh();

    CQuarnArrayCh* trk = Fresh(m_pTrkCh);
    result |= trk->ScanOrigiCh(m_pHost, &m_selPosList, &count) | (count < 0 ? 1 : 0);
    trk->SortOrigiCh();
    result |= CopyVoices(trk, client);

    CQuarnArrayCh* used = Fresh(m_pUsedCh);
    result |= used->ScanUsedCh(m_pHost, &m_selPosList, &count);
    // A negative count is a failed scan; a count above kMaxChTrk is treated as a failure as well,
    // though the table is still sorted and given its voices.
    if (count < 0 || count > CQuarnEditorUtil::kMaxChTrk)
        result = 1;
    used->SortOrigiCh();
    result |= CopyVoices(used, client);
    return result;
}

// --- Editing the song ---

int CQuarnEditorMgr::DeleteSelectEvent()
{
    if (!m_pHost)
        return 1;
    for (const CQuarnPos* p : m_selPosList) {
        if (!p)
            return 1;
        if (!p->GetTrk() || !p->GetBlk() || !p->GetEvnt())
            continue;
        MPPOS pos;
        p->Get(&pos.track, &pos.block, &pos.event);
        tagMPEVENT ev;
        // The read serves only as a check that the position still leads to an event; its data is
        // freed at once and not used.
        const bool read = SUCCEEDED(m_pHost->GetData(&pos, MP_KIND_EVENT, &ev, 0));
        MPFreeEvent(ev);
        if (!read || FAILED(m_pHost->DeleteData(MP_KIND_EVENT, &pos)))
            return 1;
    }
    return 0;
}

int CQuarnEditorMgr::DeleteSelectBlock()
{
    if (!m_pHost)
        return 1;
    for (const CQuarnPos* p : m_selPosList) {
        if (!p || !p->GetTrk() || !p->GetBlk())
            continue;
        MPPOS pos;
        pos.track = p->GetTrk();
        pos.block = p->GetBlk();
        m_pHost->DeleteData(MP_KIND_BLOCK, &pos);
    }
    return 1;
}

namespace {

// Whether a block of the track is selected (or an event of one of its
// blocks); 1 in *fail when the host cannot be walked.
bool TrackAffected(CPLIXManager* host, POSITION trk, bool eventSel, int* fail)
{
    bool affected = false;
    *fail = 0;
    const int walk = QuarnHostWalk::Blocks(host, trk, MP_MASK_ALL_TRACKS, [&](const MPPOS& blk, _MPBLOCKINFO& rec) {
        if (!eventSel)
            affected = (rec.flags & MP_BLOCK_SELECTED) != 0;
        else
            *fail |= QuarnHostWalk::Events(host, blk.track, blk.block, false, [&](const MPPOS&, tagMPEVENT& ev) {
                affected = (ev.flags & MP_EVENT_SELECTED) != 0;
                return !affected;
            });
        // Stopping at the first hit also protects the answer, since each visit assigns affected
        // anew and a later unselected block would set it back to false.
        return !affected && *fail == 0;
    });
    *fail |= walk;
    return affected;
}

// Writes every event of the track back with the channel; 1 at the first
// failure. Where a write takes effect (an edit open for writing, a block of
// the track's own), one on the channel already stays as it is: written
// back, it changed nothing, for a copy of the event kept to undo it. Where
// it is refused, it is still written, so that the refusal stops the walk.
int SetTrackChannel(CPLIXManager* host, POSITION trk, DWORD ch, bool writing)
{
    int fail = 0;
    const int walk = QuarnHostWalk::Blocks(host, trk, MP_MASK_ALL_TRACKS, [&](const MPPOS& blk, _MPBLOCKINFO& rec) {
        const bool keepOnChannel = writing && rec.kind != MP_BLOCK_KIND_LINK;
        fail |= QuarnHostWalk::Events(host, blk.track, blk.block, false, [&](const MPPOS& at, tagMPEVENT& ev) {
            if (keepOnChannel && ev.channel == ch)
                return true;
            // SetData takes a pointer to a position it may change, so it gets a copy and the
            // walk's own position stays constant.
            MPPOS pos = at;
            ev.channel = ch;
            fail |= FAILED(host->SetData(&pos, MP_KIND_EVENT, &ev, 0xFFFF)) ? 1 : 0;
            return fail == 0;
        });
        return fail == 0;
    });
    return walk | fail;
}

} // namespace

// Puts the track's own channel on its events. The selection decides only which tracks are touched:
// one selected block or event is enough to have every block of that track rewritten.
int CQuarnEditorMgr::SetEvntCh(bool eventSel)
{
    if (!m_pHost)
        return 1;
    int fail = 0;
    // A lock object may exist although taking the lock failed, so its result is tested along with
    // its mode.
    const bool writing = m_pMpLock && m_pMpLock->GetMode() != 0 && m_pMpLock->GetResult() == S_OK;
    const int walk = QuarnHostWalk::Tracks(m_pHost, MP_MASK_MIDI_TRACKS, [&](const MPPOS& trk, _MPTRACKINFO& rec) {
        // Track number 0 and tracks without a fixed channel are left alone; the latter have no
        // single channel to write.
        if (rec.number == 0 || rec.channel == kNoFixedCh)
            return true;
        if (TrackAffected(m_pHost, trk.track, eventSel, &fail))
            fail |= SetTrackChannel(m_pHost, trk.track, rec.channel, writing);
        return fail == 0;
    });
    return walk | fail;
}

int CQuarnEditorMgr::SetEvntChBlkSel() { return SetEvntCh(false); }

int CQuarnEditorMgr::SetEvntChEvntSel() { return SetEvntCh(true); }

// --- Output items ---

void CQuarnEditorMgr::AddOutEvnt(POSITION trk, POSITION blk, POSITION evnt)
{
    if (!m_pOutEvntList)
        m_pOutEvntList = std::make_unique<CQuarnEvntIDList>();
    m_pOutEvntList->AddTail(std::make_unique<CQuarnEvntID>(trk, blk, evnt));
}

// An entry without an event stands for a whole block. Answers the block of the first such entry on
// the track, or null if the track has none.
POSITION CQuarnEditorMgr::IsOutTrkID(POSITION trk) const
{
    if (!m_pOutEvntList)
        return nullptr;
    for (const CQuarnEvntID* id : *m_pOutEvntList)
        if (id->GetTrk() == trk && !id->GetEvnt())
            return id->GetBlk();
    return nullptr;
}

int CQuarnEditorMgr::DeleteOutEvnt(CPLIXManager* host)
{
    if (!m_pOutEvntList || !host)
        return 0;
    // Runs from the last item added to the first, so events recorded after their block are deleted
    // while that block still exists.
    for (POSITION n = m_pOutEvntList->GetTailPosition(); n; n = CQuarnEvntIDList::Prev(n)) {
        const CQuarnEvntID* id = m_pOutEvntList->GetAt(n);
        MPPOS pos;
        id->GetEvntID(&pos.track, &pos.block, &pos.event);
        const DWORD kind = pos.event ? MP_KIND_EVENT : MP_KIND_BLOCK;
        if (FAILED(host->DeleteData(kind, &pos)))
            return 1;
    }
    return 0;
}

// --- Edit lock ---

HRESULT CQuarnEditorMgr::CreateMpLock(int mode)
{
    if (!m_pHost)
        return E_FAIL;
    if (m_pMpLock)
        return E_UNEXPECTED;
    m_pMpLock = std::make_unique<CQuarnMpLock>(m_pHost, mode);
    return m_pMpLock->GetResult();
}

HRESULT CQuarnEditorMgr::DeleteMpLock()
{
    if (!m_pHost)
        return E_FAIL;
    if (!m_pMpLock)
        return E_UNEXPECTED;
    m_pMpLock.reset();
    return S_OK;
}

// --- Task-allocated data ---

int CQuarnEditorMgr::AllocData(const BYTE* data, int length, BYTE** out)
{
    if (!data || length <= 0 || !out)
        return 1;
    *out = static_cast<BYTE*>(TaskMemDup(data, static_cast<size_t>(length)));
    return *out ? 0 : 1;
}
