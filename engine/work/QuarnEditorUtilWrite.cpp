// The host bridge's write-back: the converted work goes into the song inside
// one open edit, the master track by the master mode and every part into
// its host track.

#include "engine/work/QuarnEditorUtil.h"

#include "engine/work/QuarnDebugMgr.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEngine.h"
#include "engine/work/QuarnHostWalk.h"
#include "engine/work/QuarnInteraction.h"
#include "engine/work/QuarnPref.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "platform/CRuntime.h"
#include "platform/TaskMem.h"
#include "platform/TextCodec.h"

#include <algorithm>

namespace {

// Meta types of the Standard MIDI File. IsMetaOf looks for them in the first data byte of a host
// event, IsWrkMeta in the type a work event keeps apart from its data.
constexpr BYTE kMetaTempo = 0x51;
constexpr BYTE kMetaBeat = 0x58;
// In the unsigned channel field of a host track this is all ones, hence the casts to LONG before
// each comparison.
constexpr LONG kNoCh = -1;
// The progress hook runs every this many events and parts.
constexpr int kProgressStep = 11;

// The preferences the write-back runs with are the engine's until it ends;
// the ones registered before come back, so none outlives its owner there.
class PrefScope {
public:
    // The initialiser takes the registered preferences before the body replaces them; the other
    // way round the destructor would put back the new ones.
    explicit PrefScope(CQuarnPref* pref) : m_pPrev(CQuarnEditorUtil::GetPref()) { CQuarnEditorUtil::SetPref(pref); }
    ~PrefScope() { CQuarnEditorUtil::SetPref(m_pPrev); }
    PrefScope(const PrefScope&) = delete;
    PrefScope& operator=(const PrefScope&) = delete;

private:
    CQuarnPref* m_pPrev;
};

class Progress {
public:
    // The count is tested before it grows, so the first call already updates, then the 12th and
    // the 23rd. Every Progress counts for itself: ConvTrkRep counts parts, ConvEvnt the events of
    // one block.
    void Tick()
    {
        if (m_iCount++ % kProgressStep == 0)
            CQuarnEditorUtil::UpdateProgress(0);
    }

private:
    int m_iCount = 0;
};

// A host block's start, read at the first event written into it: writing
// events into a block never moves its start, and every event's time is
// taken from it.
struct BlkStartOnce {
    // A failed read leaves the flag false, so the next call asks again; both callers give up on
    // false.
    bool Read(const CQuarnEditorMgr& mgr, POSITION hostTrk, POSITION hostBlk)
    {
        if (!read)
            read = mgr.GetBlkTimeStart(hostTrk, hostBlk, &start) == 0;
        return read;
    }
    bool read = false;
    LONGLONG start = 0;
};

bool IsMetaOf(const tagMPEVENT& ev, BYTE type)
{
    // Length and pointer are tested before the type byte is read, so a meta event without data
    // matches no type.
    return ev.type == MP_EVENT_META && ev.block && ev.length > 0 && ev.block[0] == type;
}

bool IsWrkMeta(const CQuarnWrkEvnt& e, BYTE type) { return e.GetStatus() == 0xFF && e.GetMetaType() == type; }

void Warn(UINT id, const char* text)
{
    CQuarnEditorUtil::ShowMessage(id, text, "", IQuarnInteraction::kIconExclamation);
}

// Whether a master event at time t within its block stays in mode 1 to 3.
// Tempo events the conversion replaces are deleted, never parked at the
// end of the song; in mode 2 the other set-up events at 0 (a reset, for
// instance) stay with the song.
bool KeepMasterEvnt(int mode, LONGLONG t, const tagMPEVENT& ev)
{
    const bool tempo = IsMetaOf(ev, kMetaTempo);
    // Each mode is the counterpart of the filter in ConvEvnt: in mode 1 the song keeps its tempo
    // and the work writes all but tempo, in mode 2 it is the reverse, and in mode 3 everything
    // comes from the work.
    switch (mode) {
    case 1:
        return tempo;
    case 2:
        return !tempo;
    case 3:
        return false;
    default:
        // Any other mode deletes only what stands at 0 of its block and is not a meta event with
        // data: a controller at 0 goes, the same controller at 480 stays.
        return t != 0 || (ev.type == MP_EVENT_META && ev.block && ev.length > 0);
    }
}

// The XG part byte of a multi-part message follows its part to the new
// channel and port, when the new part number still fits the byte.
void MovePartByte(const CQuarnWrkTrk* trk, DWORD origCh, DWORD origPort, tagMPEVENT* out, CPLIXManager* host)
{
    // The master track has no part to follow, and the length test guarantees that d[0] to d[4] can
    // be read. Every early return leaves the message as it was copied.
    if (!trk || trk->GetTrkNo() == 0 || !out->block || out->length <= 6)
        return;
    BYTE* d = out->block;
    if (d[0] != 0x43 || d[1] != 0x10 || d[2] != 0x4C || (d[3] != 0x08 && d[3] != 0x0A))
        return;
    // The part byte holds the channel in its low half and the port address in its high half: 0x12
    // is channel 2 at address 1. Only a message for the track's own source part moves; one meant
    // for another part keeps its target.
    DWORD origAddress = 0;
    if (static_cast<DWORD>(d[4] & 0x0F) != origCh ||
        CQuarnEditorUtil::GetPortAdrsFromPortNo(host, origPort, &origAddress) ||
        static_cast<DWORD>(d[4] >> 4) != origAddress)
        return;
    DWORD address = 0;
    CQuarnEditorUtil::GetPortAdrsFromPortNo(host, trk->GetPort(), &address);
    // Channel 3 at address 1 gives 3 + 16 = 19, which fits. Address 8 gives 128 or more, which is
    // no 7-bit data byte, so the message stays as it is and the log says so.
    const DWORD part = trk->GetCh() + 16 * address;
    if (part >= 0x80) {
        CQuarnDebugMgr::WriteString(FormatC("XG part %u does not fit the part byte; the message keeps part %u\n",
                                            static_cast<unsigned>(part), static_cast<unsigned>(d[4]))
                                        .c_str());
        return;
    }
    d[4] = static_cast<BYTE>(part);
}

// A track the write-back has passed, written or left out, is read no more:
// each block is written from its own events, and what the write-back takes
// from the work as a whole (its time range, the channel the host track
// keeps) is read before the first. Its events go as it is left, and their
// memory with them, so that the song's new events take it (a string's copy
// of the part's controllers is 0.67 million events where 10^6 controllers
// are fingered). The blocks stay, empty.
class PassedTrk {
public:
    // The track is borrowed. ConvTrkRep makes this object first in its loop body, so the events
    // are released on every way out of a pass, be it continue, return or the normal end.
    explicit PassedTrk(CQuarnWrkTrk* trk) : m_pTrk(trk) {}
    ~PassedTrk()
    {
        for (CQuarnWrkBlk* blk : *m_pTrk->GetBlkList())
            blk->ClearEvntList();
        CQuarnWrkEvnt::GiveBackUnused();
    }
    PassedTrk(const PassedTrk&) = delete;
    PassedTrk& operator=(const PassedTrk&) = delete;

private:
    CQuarnWrkTrk* m_pTrk;
};

} // namespace

// Returns 0 when everything was written and 1 otherwise. The checks come first, then the edit
// opens, and DeleteMpLock is reached on every path after CreateMpLock, also when that call failed.
int CQuarnEditorUtil::ConvAllEvntRep(CQuarnWrk* wrk, CPLIXManager* host, CQuarnPref* pref, CQuarnPosList* outList,
                                     CQuarnPosList* mstrList, POSITION defTrk, POSITION hostBlk)
{
    IQuarnView* view = GetConvView();
    CQuarnEditorMgr* mgr = GetEditorMgr();
    if (!wrk || !host || !pref || !outList || !mstrList || !view || !mgr)
        return 1;
    PrefScope scope(pref);
    // Checked before the edit opens, so a refusal leaves no empty step.
    if (view->GetNotPrepared() || view->GetNotPrepared2()) {
        Warn(IQuarnInteraction::kNotPreparedId, IQuarnInteraction::kNotPrepared);
        return 1;
    }
    const HRESULT opened = mgr->CreateMpLock(1);
    if (opened < 0) {
        mgr->DeleteMpLock();
        Warn(IQuarnInteraction::kWriteLockRefusedId, IQuarnInteraction::kLockRefused);
        return 1;
    }
    int result = 1;
    // A success code other than S_OK writes nothing and leaves the result at 1.
    if (opened == S_OK) {
        ClearPosList(mstrList);
        // Has to precede ConvTrkRep, whose ClearBlk deletes master events; here the list still
        // sees all of them.
        LoadMstrTrk(host, mstrList);
        // The song's events are made from the work's lists, and nothing looks
        // an event of the work up by its number from here on: the entries and
        // indexes go first, so that the song's new events take their memory
        // (2.7 million entries for 10^6 controllers on a fingered part).
        wrk->ReleaseEvntPosArray();
        result = ConvTrkRep(wrk, host, outList, defTrk, hostBlk);
    }
    mgr->DeleteMpLock();
    return result;
}

// A given hostBlk means event selection: every part goes into that one block. Without it, block
// selection applies and each host track gets a block of its own. defTrk serves the parts that name
// no host track.
int CQuarnEditorUtil::ConvTrkRep(CQuarnWrk* wrk, CPLIXManager* host, CQuarnPosList* outList, POSITION defTrk,
                                 POSITION hostBlk)
{
    IQuarnEngine* engine = GetEngine();
    CQuarnEditorMgr* mgr = GetEditorMgr();
    if (!wrk || !host || !outList || !GetConvView() || !engine || !mgr)
        return 1;
    const bool eventSel = hostBlk != nullptr;
    // Both calls come before the parts are written, because AddOutEvnt fills the list again with
    // the blocks or events of this run.
    mgr->DeleteOutEvnt(host);
    mgr->ClearOutEvntList();
    if (eventSel) {
        mgr->SetEvntChEvntSel();
        // Only the first write-back of a channel removes the user's selection; at a later one it
        // has already left the song.
        if (engine->GetIsFirst())
            engine->DeleteSelectEvent();
    } else {
        mgr->SetEvntChBlkSel();
        if (engine->GetIsFirst())
            engine->DeleteSelectBlock();
    }
    InitMeasTempoInfo();
    // The master track counts too: a work of three tracks is the master and two parts.
    const bool multi = wrk->GetCount() > 2;
    // Over the whole work, every block still whole.
    LONGLONG start = 0, end = 0;
    GetWrkTimeRange(wrk, &start, &end);

    // The channel the host track keeps: the source channel of the first part
    // that has events.
    LONG outCh = kNoCh;
    for (const CQuarnWrkTrk* trk : *wrk->GetTrkList()) {
        const CQuarnWrkBlk* first = trk->GetTrkNo() != 0 ? trk->Get(0) : nullptr;
        if (first && first->GetEvntList()->GetCount() > 0) {
            outCh = static_cast<LONG>(trk->GetOrigCh());
            break;
        }
    }

    Progress progress;
    bool first = true;
    bool firstPart = true;
    for (CQuarnWrkTrk* trk : *wrk->GetTrkList()) {
        const PassedTrk passed(trk);
        // Track number 0 is treated as the master only at the head of the list.
        const bool master = first && trk->GetTrkNo() == 0;
        first = false;
        if (master) {
            // Without a master track in the song, or with master mode 0, the song's master stays
            // untouched and the loop goes on to the parts.
            POSITION hostMaster = GetTrkID(host, 0);
            if (!hostMaster)
                continue;
            mgr->SetIsMaster(1);
            // Cleared here because CheckEvnt sets these flags only for what it finds, and the
            // deletion and the rewriting below both rely on them.
            mgr->SetIsMeas(0);
            mgr->SetIsTempo(0);
            if (IsOutMstrTrk() == 0)
                continue;
            // The order of the three steps matters. CheckBlk notes the song's beat and tempo
            // events at time 0, ClearBlk deletes around them, and ConvBlk overwrites them in
            // place. Clearing first would leave nothing to find.
            if (const int r = CheckBlk(trk, host, hostMaster))
                return r;
            if (const int r = ClearBlk(host, hostMaster))
                return r;
            if (const int r = ConvBlk(trk, host, 0))
                return r;
            continue;
        }
        // What was read around selected notes is still in the song.
        if (trk->IsContext())
            continue;
        // A part without notes is left out, but for the channel's own part:
        // the selection was deleted, and that part alone carries what it held
        // besides notes (the set-up of the song and of other parts, the
        // controllers), also when a separation laid every note on a string of
        // its own.
        const bool ownPart = firstPart;
        // Reset only after context tracks were skipped, so a context track ahead of the channel's
        // own part does not take its exception away.
        firstPart = false;
        const CQuarnWrkBlk* head = trk->Get(0);
        if (!trk->HaveNote() && !(ownPart && head && head->GetEvntList()->GetCount() > 0))
            continue;
        POSITION hostTrk = reinterpret_cast<POSITION>(trk->GetOrgTrkID());
        if (!hostTrk)
            hostTrk = defTrk;
        mgr->SetFirstEventTime(start);
        mgr->SetLastEventTime(end);
        POSITION blk = hostBlk;
        if (!eventSel) {
            // Parts that share a host track share its block: the first one creates and registers
            // it, the next one finds it here. That is why the block is made with the range of the
            // whole work and not with that of one part.
            blk = mgr->IsOutTrkID(hostTrk);
            if (!blk) {
                if (const int r = CreateBlk(trk, host, outList, hostTrk, &blk, start, end))
                    return r;
                mgr->AddOutEvnt(hostTrk, blk, nullptr);
            }
        }
        mgr->SetIsMaster(0);
        MPPOS pos;
        pos.track = hostTrk;
        _MPTRACKINFO rec;
        // The record is released before the result is tested, so a failed read does not leak what
        // it may already hold.
        const HRESULT read = host->GetData(&pos, MP_KIND_TRACK, &rec, 2);
        MPFreeTrackInfo(rec);
        if (FAILED(read))
            return 1;
        // With several parts the track gets no channel, since every event carries its own. With a
        // single part outCh replaces a channel the track already has, while a track set to -1
        // stays that way.
        if (multi)
            rec.channel = static_cast<uint32_t>(kNoCh);
        else if (static_cast<LONG>(rec.channel) != kNoCh && outCh != kNoCh)
            rec.channel = static_cast<uint32_t>(outCh);
        // A part whose port is -1 leaves the host track on the port it had.
        if (static_cast<LONG>(trk->GetPort()) != -1)
            rec.port = GetPortIDFromPort(host, trk->GetPort());
        rec.flags &= ~MP_TRACK_MUTE;
        if (FAILED(host->SetData(&pos, MP_KIND_TRACK, &rec, 0x2030)))
            return 1;
        CQuarnWrkBlk* part = trk->Get(0);
        if (part) {
            part->SetMidiBlkNo(trk->GetTrkNo());
            // With event selection ConvEvnt registers each inserted event. With block selection
            // the block alone was registered above, with a null event.
            if (const int r = ConvEvnt(part, host, hostTrk, blk, eventSel ? 1 : 0))
                return r;
        }
        progress.Tick();
    }
    return 0;
}

// start and end are in work ticks and are multiplied into host ticks: 480 with a multiplier of 2
// becomes 960. hostBlk goes both ways: its value is the position handed to the insertion, and it
// returns the block that was made.
int CQuarnEditorUtil::CreateBlk(const CQuarnWrkTrk* trk, CPLIXManager* host, CQuarnPosList* outList,
                                POSITION hostTrk, POSITION* hostBlk, LONGLONG start, LONGLONG end)
{
    const CQuarnEditorMgr* mgr = GetEditorMgr();
    if (!trk || !host || !outList || !hostBlk || !mgr || mgr->GetClientBeatMul() == 0)
        return 1;
    const LONGLONG mul = mgr->GetClientBeatMul();
    for (const CQuarnWrkBlk* blk : *trk->GetBlkList()) {
        _MPBLOCKINFO rec;
        rec.kind = 2;
        rec.start = start * mul;
        rec.end = end * mul;
        rec.timeFormat = MP_TIMEFORMAT_TICK;
        // The name is allocated for the record, and MPFreeBlockInfo releases it whether or not the
        // insertion succeeds.
        rec.name = TaskMemWideDup(Utf8ToUtf16(std::string(blk->GetBlkName())).c_str());
        MPPOS pos;
        pos.track = hostTrk;
        pos.block = *hostBlk;
        const HRESULT hr = host->InsertData(&pos, MP_KIND_BLOCK, &rec);
        MPFreeBlockInfo(rec);
        if (FAILED(hr))
            return 1;
        *hostBlk = pos.block;
        outList->AddTail(std::make_unique<CQuarnPos>(hostTrk, pos.block, nullptr));
    }
    return 0;
}

// --- The master track ---

int CQuarnEditorUtil::CheckBlk(const CQuarnWrkTrk* trk, CPLIXManager* host, POSITION hostTrk)
{
    // Song blocks are paired with work blocks in order, and the walk ends when the work has no
    // more: with one work block and three song blocks, only the first is examined.
    if (!trk || !host)
        return 1;
    POSITION wrkPos = trk->GetHeadPos();
    int fail = 0;
    const int walk = QuarnHostWalk::Blocks(host, hostTrk, MP_MASK_BLOCKS, [&](const MPPOS& pos, _MPBLOCKINFO& rec) {
        if (!wrkPos)
            return false;
        trk->GetNext(wrkPos);
        LONGLONG start = 0;
        if (!BlkStart(rec, &start)) {
            fail = 1;
            return false;
        }
        fail = CheckEvnt(host, pos.track, pos.block, start);
        return fail == 0;
    });
    // A callback that returns false merely ends the walk; fail tells an error from such a plain
    // stop, so both values are joined.
    return walk | fail;
}

int CQuarnEditorUtil::CheckEvnt(CPLIXManager* host, POSITION hostTrk, POSITION hostBlk, LONGLONG blkStart)
{
    CQuarnEditorMgr* mgr = GetEditorMgr();
    if (!host || !mgr)
        return 1;
    int fail = 0;
    const int walk = QuarnHostWalk::Events(host, hostTrk, hostBlk, false, [&](const MPPOS& pos, tagMPEVENT& ev) {
        LONGLONG t = 0;
        if (!EvntTime(ev, &t)) {
            fail = 1;
            return false;
        }
        // Song time is block start plus event time. The first event that is not at 0 ends the
        // walk, which relies on the events coming in time order.
        if (blkStart + t != 0)
            return false;
        if (IsMetaOf(ev, kMetaBeat)) {
            // The first beat event found stays, across blocks too.
            if (!mgr->GetIsMeas()) {
                mgr->SetIsMeas(1);
                mgr->SetMeasTrk(pos.track);
                mgr->SetMeasBlk(pos.block);
                mgr->SetMeasEvnt(pos.event);
            }
        } else if (IsMetaOf(ev, kMetaTempo) && !mgr->GetIsTempo()) {
            mgr->SetTempoTrk(pos.track);
            mgr->SetTempoBlk(pos.block);
            mgr->SetTempoEvnt(pos.event);
        }
        return true;
    });
    // The flag is raised only after the walk, so several tempo events at 0 in one block replace
    // each other and the last one is kept. Later blocks then leave it alone.
    if (mgr->GetTempoTrk() && mgr->GetTempoBlk() && mgr->GetTempoEvnt())
        mgr->SetIsTempo(1);
    return walk | fail;
}

// Unlike CheckBlk, this covers every block of the host track, including those without a
// counterpart in the work.
int CQuarnEditorUtil::ClearBlk(CPLIXManager* host, POSITION hostTrk)
{
    if (!host)
        return 1;
    int fail = 0;
    const int walk = QuarnHostWalk::Blocks(host, hostTrk, MP_MASK_BLOCKS, [&](const MPPOS& pos, _MPBLOCKINFO&) {
        fail = DeleteEvnt(host, pos.track, pos.block);
        return fail == 0;
    });
    return walk | fail;
}

int CQuarnEditorUtil::DeleteEvnt(CPLIXManager* host, POSITION hostTrk, POSITION hostBlk)
{
    const CQuarnEditorMgr* mgr = GetEditorMgr();
    if (!host || !mgr)
        return 1;
    const int mode = IsOutMstrTrk();
    int fail = 0;
    const int walk = QuarnHostWalk::Events(host, hostTrk, hostBlk, false, [&](const MPPOS& pos, tagMPEVENT& ev) {
        // These two are spared in every mode, because ConvEvnt overwrites them by their position.
        // If the work has no such event at 0, they remain as they are.
        if ((mgr->GetIsMeas() && pos.event == mgr->GetMeasEvnt()) ||
            (mgr->GetIsTempo() && pos.event == mgr->GetTempoEvnt()))
            return true;
        // This time counts from the start of the block, not of the song, and KeepMasterEvnt judges
        // it that way.
        LONGLONG t = 0;
        if (!EvntTime(ev, &t)) {
            fail = 1;
            return false;
        }
        if (KeepMasterEvnt(mode, t, ev))
            return true;
        // DeleteData wants a position it may change, so it gets a copy of the walk's.
        MPPOS at = pos;
        if (FAILED(host->DeleteData(MP_KIND_EVENT, &at))) {
            fail = 1;
            return false;
        }
        return true;
    });
    return walk | fail;
}

// Blocks are matched by index and none is created: with two work blocks and one host block the
// second is not written. A missing host track counts as zero blocks and returns 0.
int CQuarnEditorUtil::ConvBlk(CQuarnWrkTrk* trk, CPLIXManager* host, DWORD hostTrkNo)
{
    if (!trk || !host)
        return 1;
    const POSITION hostTrk = GetTrkID(host, hostTrkNo);
    const int hostCount = hostTrk ? GetBlkNum(host, hostTrk) : 0;
    int index = 0;
    for (CQuarnWrkBlk* blk : *trk->GetBlkList()) {
        if (index >= hostCount)
            break;
        blk->SetMidiBlkNo(static_cast<DWORD>(index));
        if (const int r = ConvEvnt(blk, host, hostTrkNo, index))
            return r;
        ++index;
    }
    return 0;
}

int CQuarnEditorUtil::ConvEvnt(CQuarnWrkBlk* blk, CPLIXManager* host, DWORD hostTrkNo, int blkIndex)
{
    CQuarnEditorMgr* mgr = GetEditorMgr();
    if (!blk || !host || !mgr)
        return 1;
    const int mode = IsOutMstrTrk();
    if (mode == 0)
        return 0;
    const CQuarnWrkTrk* trk = blk->GetOwner();
    MPPOS pos;
    pos.track = GetTrkID(host, hostTrkNo);
    pos.block = pos.track ? GetBlkID(host, pos.track, blkIndex) : nullptr;
    if (!pos.track || !pos.block)
        return 1;
    BlkStartOnce blkStart;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
        const bool tempo = IsWrkMeta(*e, kMetaTempo);
        // What is skipped here is what KeepMasterEvnt left in the song, so tempo and the rest each
        // come from one side only.
        if ((mode == 1 && tempo) || (mode == 2 && !tempo))
            continue;
        tagMPEVENT ev;
        int output = 0;
        if (!blkStart.Read(*mgr, pos.track, pos.block) ||
            preproConvEvnt(blk, e, blkStart.start, &ev, trk ? trk->GetOrigCh() : 0, trk ? trk->GetOrigPort() : 0,
                           &output)) {
            MPFreeEvent(ev);
            return 1;
        }
        HRESULT hr = S_OK;
        MPPOS at = pos;
        // Beat and tempo at time 0 replace the events CheckEvnt noted, whatever the output flag
        // says. A tempo at 1920 has no such partner and is inserted, provided the flag allows it.
        if (mgr->GetIsMaster() && e->GetTime() == 0 && IsWrkMeta(*e, kMetaBeat) && mgr->GetIsMeas()) {
            at.event = mgr->GetMeasEvnt();
            hr = host->SetData(&at, MP_KIND_EVENT, &ev, 0xFFFF);
        } else if (mgr->GetIsMaster() && e->GetTime() == 0 && tempo && mgr->GetIsTempo()) {
            at.event = mgr->GetTempoEvnt();
            hr = host->SetData(&at, MP_KIND_EVENT, &ev, 0xFFFF);
        } else if (output) {
            hr = host->InsertData(&at, MP_KIND_EVENT, &ev);
        }
        MPFreeEvent(ev);
        if (FAILED(hr))
            return 1;
    }
    return 0;
}

int CQuarnEditorUtil::ConvEvnt(CQuarnWrkBlk* blk, CPLIXManager* host, POSITION hostTrk, POSITION hostBlk,
                               int eventSel)
{
    CQuarnEditorMgr* mgr = GetEditorMgr();
    if (!blk || !host || !mgr)
        return 1;
    const CQuarnWrkTrk* trk = blk->GetOwner();
    const DWORD origCh = trk ? trk->GetOrigCh() : 0;
    const DWORD origPort = trk ? trk->GetOrigPort() : 0;
    Progress progress;
    BlkStartOnce blkStart;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
        tagMPEVENT ev;
        int output = 0;
        // Starts as a failure, so a block start that cannot be read ends the loop through the same
        // release of ev as every other outcome.
        int r = 1;
        if (blkStart.Read(*mgr, hostTrk, hostBlk))
            r = preproConvEvnt(blk, e, blkStart.start, &ev, origCh, origPort, &output);
        if (r == 0 && output) {
            MPPOS pos;
            pos.track = hostTrk;
            pos.block = hostBlk;
            if (FAILED(host->InsertData(&pos, MP_KIND_EVENT, &ev)))
                r = 1;
            else if (eventSel)
                mgr->AddOutEvnt(hostTrk, hostBlk, pos.event);
        }
        MPFreeEvent(ev);
        if (r)
            return r;
        progress.Tick();
    }
    return 0;
}

// Looks the block start up on every call; the loops above read it once and use the other overload.
int CQuarnEditorUtil::preproConvEvnt(const CQuarnWrkBlk* blk, const CQuarnWrkEvnt* e, POSITION hostTrk,
                                     POSITION hostBlk, tagMPEVENT* out, DWORD origCh, DWORD origPort, int* output)
{
    const CQuarnEditorMgr* mgr = GetEditorMgr();
    if (output)
        *output = 0;
    if (!mgr || mgr->GetClientBeatMul() == 0 || !e || !out || !blk)
        return 1;
    LONGLONG blkStart = 0;
    if (mgr->GetBlkTimeStart(hostTrk, hostBlk, &blkStart))
        return 1;
    return preproConvEvnt(blk, e, blkStart, out, origCh, origPort, output);
}

int CQuarnEditorUtil::preproConvEvnt(const CQuarnWrkBlk* blk, const CQuarnWrkEvnt* e, LONGLONG blkStart,
                                     tagMPEVENT* out, DWORD origCh, DWORD origPort, int* output)
{
    const CQuarnEditorMgr* mgr = GetEditorMgr();
    // Cleared before the checks, so an early return never leaves an old flag with the caller.
    if (output)
        *output = 0;
    if (!mgr || mgr->GetClientBeatMul() == 0 || !e || !out || !blk)
        return 1;
    const LONGLONG mul = mgr->GetClientBeatMul();
    const CQuarnWrkTrk* trk = blk->GetOwner();
    *out = tagMPEVENT{};
    // Host times count from the block: an event at 960 in a block starting at 480 gives 480, and
    // 960 with a multiplier of 2.
    out->time = (e->GetTime() - blkStart) * mul;
    out->timeFormat = MP_TIMEFORMAT_TICK;
    out->channel = trk ? trk->GetCh() : 0;
    const BYTE posts[4] = {e->GetPost1(), e->GetPost2(), e->GetPost3(), e->GetPost4()};
    const auto copyPosts = [&](int count) { std::copy(posts, posts + count, out->data); };
    // Only the high half of a channel status chooses the case; the channel was set from the track,
    // so a part moved to a new channel needs no change in its events. Data bytes that are not
    // copied stay 0.
    switch (e->GetStatus() & 0xF0) {
    case 0x10: out->type = 0x2; copyPosts(4); break;
    case 0x20: out->type = 0x4; copyPosts(4); break;
    case 0x30: out->type = 0x8; copyPosts(3); break;
    case 0x90:
        out->type = MP_EVENT_NOTE;
        copyPosts(2);
        out->data[2] = 0x40;
        // A note is one host event with a length, scaled like the times, so no separate note-off
        // is written.
        out->length = static_cast<uint32_t>(e->GetGateTime() * mul);
        break;
    case 0xA0: out->type = MP_EVENT_KEYAFTERTOUCH; copyPosts(2); break;
    case 0xB0: out->type = MP_EVENT_CONTROL; copyPosts(2); break;
    case 0xC0: out->type = MP_EVENT_PROGRAM; copyPosts(1); break;
    case 0xD0: out->type = MP_EVENT_CHANAFTERTOUCH; copyPosts(1); break;
    case 0xE0: out->type = MP_EVENT_PITCHBEND; copyPosts(2); break;
    case 0xF0:
        if (e->GetStatus() == 0xF0) {
            out->type = MP_EVENT_SYSEX;
            if (e->GetDataLen() > 0 && CQuarnUtil::SetMeta(out, e->GetDataLen(), e->GetData()))
                return 1;
            // Comes after SetMeta because it works on the data block of the outgoing event.
            MovePartByte(trk, origCh, origPort, out, mgr->GetCEditor());
            break;
        }
        if (e->GetStatus() == 0xFF) {
            out->type = MP_EVENT_META;
            if (CQuarnUtil::SetMeta(out, e->GetMetaType(), e->GetDataLen(), e->GetData()))
                return 1;
            break;
        }
        return 0;
    default:
        // A status without a host form is no error: the result is 0 and output stays 0, so the
        // caller passes over the event.
        return 0;
    }
    int flag = 1;
    // Set-up events are filtered unless the block asks for them through GetOutVceSet. In selection
    // mode 1 an event needs GetSelVce; in other modes it must not be marked by GetVceOtherBlk. All
    // other events go out.
    if (e->GetVceSet() && !blk->GetOutVceSet()) {
        const bool notWanted = mgr->GetSelMode() == 1 ? !e->GetSelVce() : e->GetVceOtherBlk() != 0;
        if (notWanted)
            flag = 0;
    }
    if (output)
        *output = flag;
    return 0;
}

// Reads only the first block of track 0, and returns 1 when the song has none.
int CQuarnEditorUtil::LoadMstrTrk(CPLIXManager* host, CQuarnPosList* list)
{
    const POSITION master = GetTrkID(host, 0);
    const POSITION block = master ? GetBlkID(host, master, 0) : nullptr;
    if (!list || !block)
        return 1;
    return QuarnHostWalk::Events(host, master, block, false, [&](const MPPOS& pos, tagMPEVENT& ev) {
        auto entry = std::make_unique<CQuarnPos>(pos.track, pos.block, pos.event);
        entry->Set(&ev);
        list->AddTail(std::move(entry));
        return true;
    });
}

// A note at 480 with gate 240 and a controller at 960 give 480 to 960. Notes reach to their end,
// other events count as a point. A work without events returns 0 with kNoTime and -1 still in
// place.
int CQuarnEditorUtil::GetWrkTimeRange(const CQuarnWrk* wrk, LONGLONG* start, LONGLONG* end)
{
    if (!start || !end)
        return 1;
    *start = CQuarnWrk::kNoTime;
    *end = -1;
    if (!wrk)
        return 1;
    for (const CQuarnWrkTrk* trk : *wrk->GetTrkList())
        for (const CQuarnWrkBlk* blk : *trk->GetBlkList())
            for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
                const LONGLONG t = e->GetTime();
                if (e->IsNoteOn()) {
                    *start = std::min(*start, t);
                    *end = std::max(*end, t + e->GetGateTime());
                } else if (!(e->GetVceSet() && e->GetVceOtherBlk() && !blk->GetOutVceSet())) {
                    *start = std::min(*start, t);
                    *end = std::max(*end, t);
                }
            }
    return 0;
}
