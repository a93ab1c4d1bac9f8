// The host bridge's registrations, time conversion, ports, solo and mute,
// host ids, position and time-range lists, and the used-channel tests.

#include "engine/work/QuarnEditorUtil.h"

#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnHostWalk.h"
#include "engine/work/QuarnInteraction.h"
#include "engine/work/QuarnPref.h"
#include "engine/work/QuarnUtil.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <memory>

namespace {

// The functions below share state through the current CQuarnContext: the setters put raw pointers
// to the view, progress sink, manager, preferences, engine and interaction there, and later calls
// look them up again. Time conversion, port records and the manager forwards therefore depend on
// the matching setter having run, and report failure or do nothing when the pointer is null.
// Track, block and port questions instead go to the host passed in, mostly through QuarnHostWalk
// callbacks that return true to go on and false to stop. Result codes differ by group: time
// conversion returns 1 on success, while port and flag functions return 0.
CQuarnContext& Ctx() { return CQuarnContext::Current(); }

// Calls visit(index, entry) for every entry of the host's output-port list;
// false when the list cannot be read.
template <class Visit>
bool ForEachPort(CPLIXManager* host, Visit visit)
{
    if (!host)
        return false;
    MPPORTLIST list;
    if (FAILED(host->GetPortList(1, &list)))
        return false;
    // A visitor's false leaves only this loop, so the list is still freed below and the result is
    // still true. True means the list was read, not that something was found.
    for (uint32_t i = 0; i < list.count; ++i)
        if (!visit(static_cast<DWORD>(i), list.ports[i]))
            break;
    MPFreePortList(list);
    return true;
}

// Finds the port record by ID; sep must not be null. Null entries are skipped but still counted,
// so index is the true position in the list. It stays untouched when nothing matches.
const CQuarnPortInfo* PortInfoWith(const CQuarnPrefSep* sep, DWORD portID, int* index = nullptr)
{
    int i = 0;
    for (const CQuarnPortInfo* info : *sep->GetPortInfoList()) {
        if (info && info->GetPortID() == portID) {
            if (index)
                *index = i;
            return info;
        }
        ++i;
    }
    return nullptr;
}

CQuarnPrefSep* SepPref()
{
    CQuarnPref* pref = CQuarnEditorUtil::GetPref();
    return pref ? pref->GetSep() : nullptr;
}

// Reads, changes and writes back one flag of the track with the number.
int SetTrkFlag(CPLIXManager* host, DWORD trkNo, uint32_t flag, int on, DWORD fieldMask)
{
    MPPOS pos;
    pos.track = CQuarnEditorUtil::GetTrkID(host, trkNo);
    if (!host || !pos.track)
        return 1;
    _MPTRACKINFO rec;
    if (FAILED(host->GetData(&pos, MP_KIND_TRACK, &rec, 2))) {
        MPFreeTrackInfo(rec);
        return 1;
    }
    MPFreeTrackInfo(rec);
    rec.flags = on ? (rec.flags | flag) : (rec.flags & ~flag);
    return FAILED(host->SetData(&pos, MP_KIND_TRACK, &rec, fieldMask)) ? 1 : 0;
}

// visit(pos, port, ch) for every track but the master track (and, with
// skipMuted, the muted ones), with its port number and channel.
template <class Visit>
int ForEachTrackPair(CPLIXManager* host, bool skipMuted, Visit visit)
{
    // Built once before the walk, so the port list is not fetched again for each track.
    const CQuarnEditorUtil::PortTable ports(host);
    return QuarnHostWalk::Tracks(host, MP_MASK_MIDI_TRACKS, [&](const MPPOS& pos, _MPTRACKINFO& trk) {
        if (trk.number == 0 || (skipMuted && (trk.flags & MP_TRACK_MUTE)))
            return true;
        return visit(pos, ports.PortOf(trk.port), trk.channel);
    });
}

int UsedPortChImpl(CPLIXManager* host, DWORD port, DWORD ch, bool skipMuted)
{
    int used = 0;
    const int r = ForEachTrackPair(host, skipMuted, [&](const MPPOS& pos, DWORD p, DWORD c) {
        if (p != port || c != ch)
            return true;
        // A matching track without blocks does not settle the question; the walk goes on, since a
        // later track on the same pair may have some.
        used = CQuarnEditorUtil::GetBlkNum(host, pos.track) > 0 ? 1 : 0;
        return used == 0;
    });
    // A song that cannot be walked counts as using the pair, so nothing is
    // put where it might collide.
    return r != 0 ? 1 : used;
}

} // namespace

// --- Registrations ---

void CQuarnEditorUtil::SetView(IQuarnView* view)
{
    Ctx().m_pView = view;
    Ctx().m_pProgress = view;
}

void CQuarnEditorUtil::SetView(IQuarnProgress* progress)
{
    // A progress sink cannot convert times. Clearing the view makes the conversions that need one
    // return 0 instead of using one left from an earlier registration.
    Ctx().m_pView = nullptr;
    Ctx().m_pProgress = progress;
}

// A bare nullptr would fit both pointer overloads equally well; the cast picks the view one, which
// clears both pointers.
void CQuarnEditorUtil::SetView(std::nullptr_t) { SetView(static_cast<IQuarnView*>(nullptr)); }

// Hands out the progress sink, which is set even when no view is. Code that converts times needs
// GetConvView().
IQuarnProgress* CQuarnEditorUtil::GetView() { return Ctx().m_pProgress; }

IQuarnView* CQuarnEditorUtil::GetConvView() { return Ctx().m_pView; }

void CQuarnEditorUtil::UpdateProgress(int value)
{
    if (IQuarnProgress* progress = Ctx().m_pProgress)
        progress->UpdateProgress(value);
}

void CQuarnEditorUtil::SetEditorMgr(CQuarnEditorMgr* mgr) { Ctx().m_pEditorMgr = mgr; }

int CQuarnEditorUtil::GetEditorMgr(CQuarnEditorMgr** out)
{
    if (out)
        *out = Ctx().m_pEditorMgr;
    // The result is 1 even when no manager is registered, so callers have to test the pointer they
    // receive.
    return 1;
}

CQuarnEditorMgr* CQuarnEditorUtil::GetEditorMgr() { return Ctx().m_pEditorMgr; }

void CQuarnEditorUtil::SetPref(CQuarnPref* pref) { Ctx().m_pPref = pref; }

CQuarnPref* CQuarnEditorUtil::GetPref() { return Ctx().m_pPref; }

void CQuarnEditorUtil::SetEngine(IQuarnEngine* engine) { Ctx().m_pEngine = engine; }

IQuarnEngine* CQuarnEditorUtil::GetEngine() { return Ctx().m_pEngine; }

void CQuarnEditorUtil::SetInteraction(IQuarnInteraction* interaction) { Ctx().m_pInteraction = interaction; }

IQuarnInteraction* CQuarnEditorUtil::GetInteraction() { return Ctx().m_pInteraction; }

int CQuarnEditorUtil::ShowMessage(UINT id, const CExString& text, const CExString& caption, UINT type)
{
    // With an interaction present its answer is passed on. Without one the caller gets kIdOk, so a
    // question put through here counts as answered with OK.
    if (IQuarnInteraction* answerer = GetInteraction())
        return answerer->MessageBox(id, text, caption, type);
    // Nobody to ask: the message stays readable in the engine's log.
    CQuarnErr::Set(1, text, "", "", caption);
    return IQuarnInteraction::kIdOk;
}

CExString CQuarnEditorUtil::GetErrPos() { return Ctx().m_strErrPos; }

// --- Host records ---

void CQuarnEditorUtil::FreeMemEvnt(tagMPEVENT* ev)
{
    if (ev)
        MPFreeEvent(*ev);
}

void CQuarnEditorUtil::FreeMemTrk(_MPTRACKINFO* trk)
{
    if (trk)
        MPFreeTrackInfo(*trk);
}

void CQuarnEditorUtil::FreeMemBlk(_MPBLOCKINFO* blk)
{
    if (blk)
        MPFreeBlockInfo(*blk);
}

// --- Time conversion ---

int CQuarnEditorUtil::TimeConvert(LONGLONG time, DWORD fromFormat, DWORD fromOption, LONGLONG* out, DWORD toFormat,
                                  DWORD toOption)
{
    IQuarnView* view = GetConvView();
    const CQuarnEditorMgr* mgr = GetEditorMgr();
    // The multiplier is the divisor below, so zero has to be turned away here. On each failure
    // path *out keeps its old value.
    if (!view || !mgr || !out || mgr->GetClientBeatMul() == 0)
        return 0;
    // The view's result is divided by the manager's beat multiplier, and integer division drops
    // the remainder: with a multiplier of 4, both 1920 and 1923 become 480.
    LONGLONG host = 0;
    if (FAILED(view->TimeConvert(time, fromFormat, fromOption, &host, toFormat, toOption)))
        return 0;
    *out = host / mgr->GetClientBeatMul();
    return 1;
}

// For times already in host ticks: only the division by the beat multiplier is needed, so this
// works without a view.
int CQuarnEditorUtil::TimeConvert(LONGLONG ticks, LONGLONG* out)
{
    const CQuarnEditorMgr* mgr = GetEditorMgr();
    if (!mgr || !out || mgr->GetClientBeatMul() == 0)
        return 0;
    *out = static_cast<LONG>(ticks) / mgr->GetClientBeatMul();
    return 1;
}

// The values go straight through the view, with no division by the beat multiplier, unlike
// TimeConvert(). No view gives 0, the same as a failed conversion.
int CQuarnEditorUtil::TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat,
                                  DWORD* tick)
{
    IQuarnView* view = GetConvView();
    return view && view->TimeToMeas(time, format, option, measure, beat, tick) ? 1 : 0;
}

int CQuarnEditorUtil::MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* out, DWORD format, DWORD option)
{
    IQuarnView* view = GetConvView();
    return view && view->MeasToTime(measure, beat, tick, out, format, option) ? 1 : 0;
}

// Converts from the event's own time format to ticks, then scales as TimeConvert() does, so it
// needs both a view and a manager.
int CQuarnEditorUtil::EvntTime(const tagMPEVENT& ev, LONGLONG* out)
{
    return TimeConvert(ev.time, ev.timeFormat, 0, out, MP_TIMEFORMAT_TICK, 0);
}

int CQuarnEditorUtil::BlkStart(const _MPBLOCKINFO& blk, LONGLONG* out)
{
    return TimeConvert(blk.start, blk.timeFormat, 0, out, MP_TIMEFORMAT_TICK, 0);
}

// --- Ports ---

DWORD CQuarnEditorUtil::GetPortFromPortID(CPLIXManager* host, DWORD portID) { return PortTable(host).PortOf(portID); }

// Keeps the IDs in host order, so a position in m_ids is a port number. If the list cannot be read
// the table stays empty, and each lookup then takes the warning path of PortOf().
CQuarnEditorUtil::PortTable::PortTable(CPLIXManager* host)
{
    ForEachPort(host, [&](DWORD, const MPPORTENTRY& entry) {
        m_ids.push_back(entry.port);
        return true;
    });
}

DWORD CQuarnEditorUtil::PortTable::PortOf(DWORD portID) const
{
    // With IDs 7, 3 and 9, looking up 3 gives port 1.
    const auto it = std::find(m_ids.begin(), m_ids.end(), portID);
    if (it != m_ids.end())
        return static_cast<DWORD>(it - m_ids.begin());
    // Port 0 stands in for a port the list does not know; the song then
    // plays on another port than it says, which is worth a line.
    CQuarnErr::Set(CQuarnErrMsg::kWarning, "ﾎﾟｰﾄﾘｽﾄにないﾎﾟｰﾄです。ﾎﾟｰﾄ 0 として扱います。", "CQuarnEditorUtil",
                   "GetPortFromPortID()", FormatC("port ID %u", portID));
    return 0;
}

// The reverse of PortTable::PortOf(). It gives 0 when the port is past the end or the list cannot
// be read, which a caller cannot tell from an entry whose ID is 0.
DWORD CQuarnEditorUtil::GetPortIDFromPort(CPLIXManager* host, DWORD port)
{
    DWORD found = 0;
    ForEachPort(host, [&](DWORD index, const MPPORTENTRY& entry) {
        if (index != port)
            return true;
        found = entry.port;
        return false;
    });
    return found;
}

// Goes from port number to host port ID, and from there to the port record, whose device index is
// the address. Returns 1 and leaves *address alone if a step finds nothing.
int CQuarnEditorUtil::GetPortAdrsFromPortNo(CPLIXManager* host, DWORD port, DWORD* address)
{
    const CQuarnPrefSep* sep = SepPref();
    if (!sep || !address)
        return 1;
    const CQuarnPortInfo* info = PortInfoWith(sep, GetPortIDFromPort(host, port));
    if (!info)
        return 1;
    *address = static_cast<DWORD>(info->GetDevIndex());
    return 0;
}

int CQuarnEditorUtil::GetPortNoFromPortAdrs(CPLIXManager*, DWORD address, DWORD portID, DWORD* port)
{
    const CQuarnPrefSep* sep = SepPref();
    if (!sep || !port)
        return 1;
    // portID only selects the device; the address then selects a port on it. If records 0 and 1
    // belong to one device and records 2 and 3 to another, each with indexes 0 and 1, the ID of
    // record 2 with address 1 gives port 3.
    const CQuarnPortInfo* device = PortInfoWith(sep, portID);
    if (!device)
        return 1;
    // Port records run parallel to the host's port list, so a record's index
    // is its port number.
    int index = 0;
    for (const CQuarnPortInfo* info : *sep->GetPortInfoList()) {
        if (info && info->GetDevNo() == device->GetDevNo() && static_cast<DWORD>(info->GetDevIndex()) == address) {
            *port = static_cast<DWORD>(index);
            return 0;
        }
        // Null entries are counted too; skipping them would shift the port numbers of the records
        // after them.
        ++index;
    }
    return 1;
}

// Works on the registered preferences; the overload below takes a CQuarnPrefSep directly, for one
// that need not be registered.
int CQuarnEditorUtil::ResetPortName(const CExStringList* names, const DWORD* ids, int count)
{
    return ResetPortName(SepPref(), names, ids, count);
}

int CQuarnEditorUtil::ResetPortName(CQuarnPrefSep* sep, const CExStringList* names, const DWORD* ids, int count)
{
    if (!names || !ids || !sep)
        return 1;
    sep->SetPortList(names);
    sep->SetPortIDArray(ids, count);
    // Comes last so that the update does not run while the names and IDs belong to different port
    // lists.
    sep->UpdatePortInfo();
    return 0;
}

// --- Solo and mute ---

int CQuarnEditorUtil::SetTrkSolo(CPLIXManager* host, DWORD trkNo, int on)
{
    return SetTrkFlag(host, trkNo, MP_TRACK_FLAG, on, MP_SET_TRACK_FLAG);
}

int CQuarnEditorUtil::SetTrkMute(CPLIXManager* host, DWORD trkNo, int on)
{
    return SetTrkFlag(host, trkNo, MP_TRACK_MUTE, on, MP_SET_TRACK_MUTE);
}

// --- Host ids ---

POSITION CQuarnEditorUtil::GetTrkID(CPLIXManager* host, DWORD trkNo)
{
    POSITION found = nullptr;
    // Uses the all-tracks mask, unlike ForEachTrackPair(), which walks MIDI tracks and passes over
    // number 0. The result is null if no track has the number.
    QuarnHostWalk::Tracks(host, MP_MASK_ALL_TRACKS, [&](const MPPOS& pos, _MPTRACKINFO& trk) {
        if (trk.number != trkNo)
            return true;
        found = pos.track;
        return false;
    });
    return found;
}

POSITION CQuarnEditorUtil::GetBlkID(CPLIXManager* host, POSITION trk, int index)
{
    POSITION found = nullptr;
    int i = 0;
    QuarnHostWalk::Blocks(host, trk, MP_MASK_BLOCKS, [&](const MPPOS& pos, _MPBLOCKINFO&) {
        // The index counts from 0: for index 2 the first two blocks are passed and the third is
        // taken. A negative index or one past the end never matches and leaves the result null.
        if (i++ != index)
            return true;
        found = pos.block;
        return false;
    });
    return found;
}

// Counts by walking the blocks, so the cost grows with the track. The walk's own result is not
// looked at; 0 therefore does not prove that the track could be read.
int CQuarnEditorUtil::GetBlkNum(CPLIXManager* host, POSITION trk)
{
    int count = 0;
    QuarnHostWalk::Blocks(host, trk, MP_MASK_BLOCKS, [&](const MPPOS&, _MPBLOCKINFO&) {
        ++count;
        return true;
    });
    return count;
}

// --- Lists ---

void CQuarnEditorUtil::ClearPosList(CQuarnPosList* list)
{
    if (list)
        list->RemoveAll();
}

// Appends to dst without clearing it first. The new entries are copies, so dst does not share
// position objects with src.
void CQuarnEditorUtil::CopyPosList(const CQuarnPosList* src, CQuarnPosList* dst)
{
    if (!src || !dst)
        return;
    for (const CQuarnPos* pos : *src)
        if (pos)
            dst->AddTail(std::make_unique<CQuarnPos>(*pos));
}

void CQuarnEditorUtil::CopyMergePosList(CQuarnPosList* list, const CQuarnPos* pos)
{
    if (!list || !pos)
        return;
    for (const CQuarnPos* p : *list)
        if (p == pos)
            return;
    list->AddTail(std::make_unique<CQuarnPos>(*pos));
}

void CQuarnEditorUtil::ClearTimeRangeList(CQuarnTimeRangeList* list)
{
    if (list)
        list->clear();
}

// Adds a range, letting the first range it touches take it in. Starting from {10, 20}: 15 to 30
// gives {10, 30}, 5 to 12 gives {5, 20}, and 25 to 30 becomes a new entry. Expects start not to be
// after end.
void CQuarnEditorUtil::SetTimeRangeList(CQuarnTimeRangeList* list, LONGLONG start, LONGLONG end)
{
    if (!list)
        return;
    for (_TIME_RANGE& r : *list) {
        if (r.start == start && r.end == end)
            return;
        // Both ends are inclusive, so a range that starts exactly where this one ends is joined to
        // it: {10, 20} and 20 to 30 give {10, 30}.
        if (r.start <= start && start <= r.end) {
            if (end > r.end)
                r.end = end;
            return;
        }
        if (r.start <= end && end <= r.end) {
            if (start < r.start)
                r.start = start;
            return;
        }
        // Neither new end lies inside r at this point, so what remains to test is a new range that
        // surrounds r, which then replaces it.
        if (start < r.start && end > r.end) {
            r = {start, end};
            return;
        }
    }
    list->push_back({start, end});
}

int CQuarnEditorUtil::FindEvnt(const CQuarnPosList* list, POSITION trk, POSITION blk, POSITION evnt)
{
    // Three null ids name nothing and are not searched for. Otherwise a null id must match a null
    // id: a track with null block and event finds only an entry for the track itself.
    if (!list || (!trk && !blk && !evnt))
        return 0;
    for (const CQuarnPos* p : *list)
        if (p && p->GetTrk() == trk && p->GetBlk() == blk && p->GetEvnt() == evnt)
            return 1;
    return 0;
}

int CQuarnEditorUtil::FindSelection(const CQuarnPosList* list, POSITION trk)
{
    if (!list)
        return 0;
    // Only entries that reach down to a block count; an entry for the track alone does not.
    for (const CQuarnPos* p : *list)
        if (p && p->GetTrk() == trk && p->GetBlk())
            return 1;
    return 0;
}

// --- Used port and channel ---

int CQuarnEditorUtil::UsedPortCh(CPLIXManager* host, DWORD port, DWORD ch)
{
    return UsedPortChImpl(host, port, ch, false);
}

int CQuarnEditorUtil::UsedPortCh2(CPLIXManager* host, DWORD port, DWORD ch)
{
    return UsedPortChImpl(host, port, ch, true);
}

CQuarnEditorUtil::UsedPairs::UsedPairs(CPLIXManager* host, bool skipMuted)
{
    m_bAll = ForEachTrackPair(host, skipMuted, [&](const MPPOS& pos, DWORD p, DWORD c) {
        // Used() sees the pairs gathered so far, which saves counting blocks for a pair already
        // known and keeps the list free of duplicates. This relies on m_bAll being false until the
        // walk is over.
        if (!Used(p, c) && GetBlkNum(host, pos.track) > 0)
            m_pairs.emplace_back(p, c);
        return true;
    }) != 0;
}

bool CQuarnEditorUtil::UsedPairs::Used(DWORD port, DWORD ch) const
{
    // After a failed walk m_bAll makes every pair count as used, the same cautious answer
    // UsedPortCh() gives.
    return m_bAll || std::find(m_pairs.begin(), m_pairs.end(), std::pair<DWORD, DWORD>(port, ch)) != m_pairs.end();
}

// --- Output-event list and master memory ---

void CQuarnEditorUtil::ClearOutEvntList()
{
    if (CQuarnEditorMgr* mgr = GetEditorMgr())
        mgr->ClearOutEvntList();
}

void CQuarnEditorUtil::AddOutEvnt(POSITION trk, POSITION blk, POSITION evnt)
{
    if (CQuarnEditorMgr* mgr = GetEditorMgr())
        mgr->AddOutEvnt(trk, blk, evnt);
}

int CQuarnEditorUtil::DeleteOutEvnt(CPLIXManager* host)
{
    if (CQuarnEditorMgr* mgr = GetEditorMgr())
        mgr->DeleteOutEvnt(host);
    // The result is 0 whether or not a manager was there to do the work.
    return 0;
}

int CQuarnEditorUtil::IsOutMstrTrk()
{
    const CQuarnPref* pref = GetPref();
    const CQuarnPrefSetting* s = pref ? pref->GetSetting() : nullptr;
    if (!s)
        return 0;
    // Two independent bits: 1 for the master setting, 2 for the tempo setting, 3 for both. Missing
    // preferences give 0, as if both were off.
    return (s->GetWrkMstr() ? 1 : 0) | (s->GetWrkTempo() ? 2 : 0);
}

void CQuarnEditorUtil::InitMeasTempoInfo()
{
    CQuarnEditorMgr* mgr = GetEditorMgr();
    if (!mgr)
        return;
    // Flags and positions are reset together, so no track, block or event id of an earlier song
    // stays behind a cleared flag.
    mgr->SetIsMeas(0);
    mgr->SetMeasTrk(nullptr);
    mgr->SetMeasBlk(nullptr);
    mgr->SetMeasEvnt(nullptr);
    mgr->SetIsTempo(0);
    mgr->SetTempoTrk(nullptr);
    mgr->SetTempoBlk(nullptr);
    mgr->SetTempoEvnt(nullptr);
}
