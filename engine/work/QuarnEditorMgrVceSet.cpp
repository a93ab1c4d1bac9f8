// The voice set of the converted channels: the set-up events before the
// first note-on, copied from the whole song into the first work block of
// each channel track, with the target voice put in.

#include "engine/work/QuarnEditorMgr.h"

#include "engine/work/QuarnHostWalk.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "engine/work/QuarnXgPart.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr DWORD kType10Prm = 0x10;
constexpr DWORD kNrpnPrm = 0x2;
constexpr DWORD kRpnPrm = 0x4;
// For types 0x4 and 0x8 the code below fixes the data layout: 0x4 carries parameter MSB, parameter
// LSB and value, and 0x8 carries bank MSB, bank LSB, program and 0.
constexpr DWORD kVoicePrm = 0x8;

// The types TakeVceEvnt tests against channel and port before it looks at the type itself. System
// exclusive is not among them, because an XG message names its channel in its own part byte and
// TakeVceXg matches that.
bool IsChannelMsg(DWORD type)
{
    return type == kNrpnPrm || type == kRpnPrm || type == kVoicePrm || type == MP_EVENT_CONTROL || type == MP_EVENT_PROGRAM ||
           type == MP_EVENT_CHANAFTERTOUCH || type == MP_EVENT_PITCHBEND;
}

// An XG Multi Part message of either parameter block (0x08 or 0x0A).
bool ReadXgVce(const tagMPEVENT& ev, QuarnXgPart* msg)
{
    return ev.type == MP_EVENT_SYSEX &&
           CQuarnXgPart::Parse(ev.block, ev.length, CQuarnXgPart::kDevice10, CQuarnXgPart::kLongerThan6, msg) &&
           (msg->address == 0x08 || msg->address == 0x0A);
}

// The port address of a port number; without port records the number
// stands for it.
DWORD PortAddress(CPLIXManager* host, DWORD port)
{
    DWORD address = 0;
    return CQuarnEditorUtil::GetPortAdrsFromPortNo(host, port, &address) == 0 ? address : port;
}

// The way back from PortAddress, with the same fallback: when the lookup fails the address stands
// for the number, so the two conversions still agree.
DWORD PortOfAddress(CPLIXManager* host, DWORD address, DWORD portID)
{
    DWORD port = 0;
    return CQuarnEditorUtil::GetPortNoFromPortAdrs(host, address, portID, &port) == 0 ? port : address;
}

} // namespace

// A host event of the voice-set window, with its own copy of its bytes.
struct CQuarnEditorMgr::HeldEvnt {
    // After collection ev.block points into bytes of the same entry, so a plain copy of an entry
    // would still point at the bytes of the one it was copied from.
    tagMPEVENT ev;
    std::vector<BYTE> bytes;
    MPPOS pos;
    // Song time in engine ticks, block start included. ev.time keeps the host's own format and
    // counts from the block's start.
    LONGLONG abs = 0;
};

// What one copy run keeps while it walks the song.
struct CQuarnEditorMgr::CopyRun {
    explicit CopyRun(CopyKind k) : kind(k) {}
    CopyKind kind;
    DWORD ch = 0;
    DWORD port = 0;
    int setVoice = 0;
    int keepCont = 0;
    QuarnLumoVoice voice;
    // Indexed by controller number; a true entry keeps that controller out of the copy.
    std::array<bool, 128> dropCc{};
    // 127/127 is MIDI's null parameter, so a data entry met before any parameter select is not
    // taken for pitch-bend range, which is 0/0.
    BYTE rpnMsb = 127;
    BYTE rpnLsb = 127;
    bool nrpn = false;
    // Filled for the FirstBlk copy only, the one kind that reduces pitch bends.
    CQuarnPosList pbRanges{10};
    // Of the block being walked.
    DWORD trackCh = 0;
    bool noFixedCh = false;
    bool onPort = false;
    DWORD trackPort = 0;
    DWORD trackPortID = 0;
    POSITION trackPos = nullptr;
    LONGLONG blockStart = 0;
    bool blockSel = false;
    std::vector<HeldEvnt> held; // the block's events up to the first note-on
    int lastOtherBlk = 0;       // the marks of the block's first event
    int lastSelVce = 0;
};

// Relies on each block's list being in time order: the break leaves only the current block, at its
// first note-on or its first event past the limit. A set-up event listed behind a note-on of the
// same time stays unmarked.
int CQuarnEditorMgr::SearchVceSet(CQuarnWrk* wrk)
{
    if (!wrk)
        return 1;
    for (CQuarnWrkTrk* trk : *wrk->GetTrkList())
        for (CQuarnWrkBlk* blk : *trk->GetBlkList())
            for (CQuarnWrkEvnt* e : *blk->GetEvntList()) {
                if (e->IsNoteOn() || e->GetTime() > m_llFirstNoteOnTime)
                    break;
                e->SetVceSet(1);
            }
    return 0;
}

int CQuarnEditorMgr::OutEvntFirstBlk(CQuarnWrk* wrk, CQuarnWrkBlk* blk, DWORD ch, DWORD port, int setVoice,
                                     int keepCont, const QuarnLumoVoice* chInfo)
{
    return CopyVceSet(CopyKind::FirstBlk, wrk, blk, ch, port, setVoice, keepCont, chInfo);
}

int CQuarnEditorMgr::OutEvntOtherBlk(CQuarnWrk* wrk, CQuarnWrkBlk* blk, DWORD ch, DWORD port, int setVoice)
{
    return CopyVceSet(CopyKind::OtherBlk, wrk, blk, ch, port, setVoice, 0, nullptr);
}

int CQuarnEditorMgr::OutEvntFirstBlkNonCh(CQuarnWrk* wrk, CQuarnWrkBlk* blk, int setVoice)
{
    return CopyVceSet(CopyKind::FirstBlkNonCh, wrk, blk, 0, 0, setVoice, 0, nullptr);
}

// Walks every block in the song list, holds its events up to the first note-on, filters and
// rewrites them through TakeVceEvnt and inserts what is left into the one work block. A failed
// read answers 1 and leaves in the work block what earlier blocks have already put there.
int CQuarnEditorMgr::CopyVceSet(CopyKind kind, CQuarnWrk* wrk, CQuarnWrkBlk* blk, DWORD ch, DWORD port, int setVoice,
                                int keepCont, const QuarnLumoVoice* chInfo)
{
    // TakeVceEvnt and TakeVceXg use the used-channel table without a null test in the
    // FirstBlkNonCh copy, so that copy cannot start before CalcArrayCh has made it.
    if (!m_pHost || !wrk || !blk || (kind == CopyKind::FirstBlkNonCh && !m_pUsedCh))
        return 1;
    CopyRun run(kind);
    run.ch = ch;
    run.port = port;
    run.setVoice = setVoice;
    run.keepCont = keepCont;
    const IQuarnView* view = CQuarnEditorUtil::GetConvView();
    // The FirstBlk copy takes the voice from the caller alone; the other two take it from the
    // view. Only OtherBlk has a fixed voice to fall back on when the view gives none.
    if (kind == CopyKind::FirstBlk) {
        if (chInfo)
            run.voice = *chInfo;
    } else if (const QuarnLumoVoice* v = view ? view->GetLumoVoice() : nullptr) {
        run.voice = *v;
    } else if (kind == CopyKind::OtherBlk) {
        run.voice = {8, 0, 1};
    }
    // For voice kind 2 the category decides which of the sound controllers 71 to 74 are left out.
    // Category 3 with a brass value of 1 drops 73 and 74, category 2 drops 73 alone, and category
    // 5 drops all four.
    if (view && view->GetVoiceKind() == 2) {
        const int category = view->GetCategory();
        run.dropCc[73] = category == 2 || category == 3 || category == 4 || category == 5;
        run.dropCc[71] = run.dropCc[72] = category == 5;
        run.dropCc[74] = category == 5 || (category == 3 && view->GetLumoBrass() == 1);
    }

    // How far before the block's first event AppendTargetVoice puts the bank MSB, in ticks of the
    // inserted records. The bank LSB and the program follow at two thirds and one third of it: 60,
    // 40 and 20, or 30, 20 and 10 with a time base of 480.
    LONGLONG offset = 60;
    if (kind == CopyKind::FirstBlk) {
        // Must come before the walk, since TakeVceEvnt looks up the range in force for each pitch
        // bend it meets.
        if (SetPBRangeList(&run.pbRanges, ch, port, m_llFirstNoteOnTime))
            return 1;
        DWORD base = 0;
        if (GetTimeBase(&base) && base == 480)
            offset = 30;
    }

    const DWORD address = PortAddress(m_pHost, port);
    const CQuarnEditorUtil::PortTable ports(m_pHost);
    for (const CQuarnPos* entry : m_blkPosList) {
        MPPOS pos;
        pos.track = entry->GetTrk();
        pos.block = entry->GetBlk();
        _MPTRACKINFO trk;
        _MPBLOCKINFO b;
        const bool read = SUCCEEDED(m_pHost->GetData(&pos, MP_KIND_TRACK, &trk, 2)) &&
                          SUCCEEDED(m_pHost->GetData(&pos, MP_KIND_BLOCK, &b, MP_MASK_ALL_TRACKS));
        // Both structures are released before the result is tested, so the early return releases
        // them as well.
        MPFreeTrackInfo(trk);
        MPFreeBlockInfo(b);
        if (!read)
            return 1;
        if (trk.flags & MP_TRACK_MUTE)
            continue;
        run.blockSel = (b.flags & MP_BLOCK_SELECTED) != 0;
        if (kind == CopyKind::FirstBlkNonCh && !run.blockSel)
            continue;
        run.trackCh = trk.channel;
        run.noFixedCh = trk.channel == kNoFixedCh;
        run.trackPortID = trk.port;
        run.trackPort = ports.PortOf(trk.port);
        run.onPort = run.trackPort == port;
        run.trackPos = pos.track;
        if (!CQuarnEditorUtil::BlkStart(b, &run.blockStart))
            return 1;
        if (kind == CopyKind::FirstBlk) {
            // These fields are kept per block: they record which parts of the target voice the
            // block's own events already carried, and AppendTargetVoice adds only the parts still
            // missing.
            m_llBlkFirstEvntTime = 0;
            m_bFirstEvnt = m_bBSelMsb = m_bBSelLsb = m_bProNo = 0;
        }
        if (CollectVceSet(run, pos))
            return 1;
        // The copies run last event first, as the voice set is met walking
        // back from the first note (the RPN state and the written flags see
        // what comes later in time), except for the further channels.
        const auto copy = [&](HeldEvnt& h) {
            const bool evSel = (h.ev.flags & MP_EVENT_SELECTED) != 0;
            const int otherBlk = OtherBlkMark(run, h.ev);
            const int selVce = CQuarnEditorUtil::FindEvnt(&m_selPosList, h.pos.track, h.pos.block, h.pos.event);
            // Only the FirstBlk copy includes the first note-on time itself. With a first note-on
            // at 960, a controller at 960 is copied there but by neither of the other two kinds.
            const bool inWindow = kind == CopyKind::FirstBlk ? h.abs <= m_llFirstNoteOnTime : h.abs < m_llFirstNoteOnTime;
            if (!inWindow)
                return;
            // Selection mode 0 takes everything in a selected block, mode 1 only the events that
            // are selected themselves.
            if (kind == CopyKind::FirstBlkNonCh && !(m_cSelMode == 0 || (m_cSelMode == 1 && evSel)))
                return;
            // The order matters: TakeVceEvnt may rewrite the held event, and the insertion has to
            // see the rewritten data.
            if (TakeVceEvnt(run, address, h.ev, h.abs))
                InsWrkEvnt(wrk, blk, &h.ev, run.blockStart, otherBlk, selVce);
        };
        if (kind == CopyKind::OtherBlk)
            std::for_each(run.held.begin(), run.held.end(), copy);
        else
            std::for_each(run.held.rbegin(), run.held.rend(), copy);

        // Only a block that can hold the converted channel gets its voice: a
        // selected block of another channel would set it again mid-part.
        const bool ownChannel = run.onPort && (run.noFixedCh || run.trackCh == ch);
        // Comes after the copy loop because the written flags are final only once all held events
        // of the block have been seen.
        if (kind == CopyKind::FirstBlk && run.blockSel && setVoice && ownChannel)
            AppendTargetVoice(run, wrk, blk, offset);
    }
    return 0;
}

int CQuarnEditorMgr::OtherBlkMark(const CopyRun& run, const tagMPEVENT& ev) const
{
    // 0 for what the selection itself holds; the non-converted channels'
    // set-up always belongs to the block it is copied into.
    if (run.kind == CopyKind::FirstBlkNonCh)
        return 0;
    const bool evSel = (ev.flags & MP_EVENT_SELECTED) != 0;
    // In mode 0 the block's selection decides, in mode 1 the event's own. In any other mode the
    // event counts as coming from another block.
    return (run.blockSel && m_cSelMode == 0) || (evSel && m_cSelMode == 1) ? 0 : 1;
}

int CQuarnEditorMgr::CollectVceSet(CopyRun& run, const MPPOS& blockPos)
{
    // The host hands out a block's events in time order, so the walk ends at
    // the first event after the first note-on once the block's first event
    // time is known.
    run.held.clear();
    bool first = true;
    // The first event time is needed by AppendTargetVoice alone, so the other kinds start as if it
    // were found and end their walk at the time limit.
    bool firstTimeFound = run.kind != CopyKind::FirstBlk;
    int fail = 0;
    const int walk = QuarnHostWalk::Events(m_pHost, blockPos.track, blockPos.block, false, [&](const MPPOS& at, tagMPEVENT& ev) {
        if (!firstTimeFound && CountsAsFirstEvnt(ev)) {
            m_llBlkFirstEvntTime = ev.time;
            firstTimeFound = true;
        }
        // The marks come from the very first event, even one that CountsAsFirstEvnt passes over;
        // AppendTargetVoice gives them to the records it makes.
        if (first) {
            run.lastOtherBlk = OtherBlkMark(run, ev);
            run.lastSelVce = CQuarnEditorUtil::FindEvnt(&m_selPosList, at.track, at.block, at.event);
            first = false;
        }
        LONGLONG t = 0;
        if (!CQuarnEditorUtil::EvntTime(ev, &t)) {
            fail = 1;
            return false;
        }
        const LONGLONG abs = run.blockStart + t;
        // Past the limit nothing is held any more, but the walk goes on until a first event is
        // found. With a limit of 960 and only a System On at 0 before it, an event at 1000 still
        // supplies the first event time and then ends the walk.
        if (abs > m_llFirstNoteOnTime)
            return !firstTimeFound;
        HeldEvnt h;
        h.ev = ev;
        h.pos = at;
        h.abs = abs;
        // The copied bytes outlive the callback, and TakeVceXg can write the target voice into
        // them without touching the host's data.
        if (ev.block && ev.length > 0) {
            h.bytes.assign(ev.block, ev.block + ev.length);
            h.ev.block = nullptr; // pointed at the copy once the entry is in place
        }
        h.ev.name = nullptr;
        run.held.push_back(std::move(h));
        return true;
    });
    // Done after the last push_back, when the entries no longer move.
    for (HeldEvnt& h : run.held)
        if (!h.bytes.empty())
            h.ev.block = h.bytes.data();
    // The callback can only stop the walk, so its own read failures travel in a separate flag and
    // are joined to the walk's result here.
    return walk | fail;
}

// Answers whether the event is copied, first by channel and port, then by type. A true answer may
// come with changed type or data, so the event must not be used as the original afterwards.
bool CQuarnEditorMgr::TakeVceEvnt(CopyRun& run, DWORD address, tagMPEVENT& ev, LONGLONG abs)
{
    const bool first = run.kind == CopyKind::FirstBlk;
    const bool nonCh = run.kind == CopyKind::FirstBlkNonCh;
    if (IsChannelMsg(ev.type)) {
        // The table key is 256 times the port plus the channel, so port 1, channel 3 is 259. Only
        // tracks without a fixed channel can supply channels that are not converted; for the other
        // kinds a fixed track channel overrides the one in the event.
        const bool pass = nonCh ? run.noFixedCh && m_pUsedCh->SearchOrigiCh(256 * run.trackPort + ev.channel) < 0
                                : run.onPort && (run.noFixedCh ? ev.channel : run.trackCh) == run.ch;
        if (!pass)
            return false;
    }
    switch (ev.type) {
    case MP_EVENT_NOTE:
    case MP_EVENT_NOTEOFF:
        return false;
    case kType10Prm:
    case MP_EVENT_KEYAFTERTOUCH:
    case MP_EVENT_SYSEXESC:
    case MP_EVENT_DATA:
    case MP_EVENT_COMPOUND:
    case MP_EVENT_NAMED:
        return first;
    case kNrpnPrm:
    case MP_EVENT_CHANAFTERTOUCH:
        return true;
    case kRpnPrm:
        // Parameter 0/0 is the pitch-bend range. It is copied only by the FirstBlk copy, and only
        // while the pitch-bend flag is set; other parameters pass in every kind.
        return (first && m_bPbExist) || !(ev.data[0] == 0 && ev.data[1] == 0);
    case kVoicePrm:
        if (run.setVoice) {
            ev.data[0] = run.voice.m_byMsb;
            ev.data[1] = run.voice.m_byLsb;
            ev.data[2] = run.voice.m_byPro;
            ev.data[3] = 0;
            // This record holds bank and program together, so nothing remains for
            // AppendTargetVoice to add.
            if (first)
                m_bBSelMsb = m_bBSelLsb = m_bProNo = 1;
        }
        return true;
    case MP_EVENT_PROGRAM:
        if (run.setVoice) {
            // The FirstBlk copy keeps a plain program change and leaves the bank to separate
            // controllers. The other kinds turn the program change into one record with bank and
            // program, so the target bank is set even if the channel has no bank select.
            if (first) {
                ev.data[0] = run.voice.m_byPro;
                m_bProNo = 1;
            } else {
                ev.type = kVoicePrm;
                ev.data[0] = run.voice.m_byMsb;
                ev.data[1] = run.voice.m_byLsb;
                ev.data[2] = run.voice.m_byPro;
                ev.data[3] = 0;
            }
        }
        return true;
    case MP_EVENT_PITCHBEND:
        // With keepCont set the bend is copied unchanged.
        if (first && !run.keepCont)
            RectifyPitchBend(&run.pbRanges, &ev, abs);
        return true;
    case MP_EVENT_CONTROL:
        return TakeVceCc(run, ev);
    case MP_EVENT_SYSEX:
        return TakeVceXg(run, address, ev);
    case MP_EVENT_META: {
        if (nonCh)
            return false;
        // EstimateTrkNo gives 1 for the track whose selection entry comes first and 2 for a later
        // one. FirstBlk takes the meta events of the former and OtherBlk those of the latter, so
        // the two copies never take the same one.
        int estimate = 0;
        EstimateTrkNo(run.trackPos, &estimate);
        return estimate == (first ? 1 : 2);
    }
    default:
        return false;
    }
}

bool CQuarnEditorMgr::TakeVceCc(CopyRun& run, tagMPEVENT& ev)
{
    const bool first = run.kind == CopyKind::FirstBlk;
    const BYTE value = ev.data[1];
    switch (ev.data[0]) {
    case 0:
    case 32: {
        const bool msb = ev.data[0] == 0;
        // The FirstBlk copy walks backwards, so the flag tells that a program or voice record
        // later in time has received the target voice. A bank select with no such record behind it
        // is dropped, and where the target voice is due AppendTargetVoice supplies the bank
        // instead.
        if (run.kind != CopyKind::OtherBlk && !m_bProNo)
            return false;
        if (run.setVoice) {
            ev.data[1] = msb ? run.voice.m_byMsb : run.voice.m_byLsb;
            if (first)
                (msb ? m_bBSelMsb : m_bBSelLsb) = 1;
        }
        return true;
    }
    case 1:
        // Modulation goes only into the FirstBlk copy, and only with the pitch-bend flag set.
        return first && m_bPbExist;
    case 6:
    case 38:
        // Data entry is dropped while the run's state says pitch-bend range, under the same
        // condition that drops a whole range record in TakeVceEvnt. After an NRPN select it
        // belongs to another parameter and passes.
        return !((!first || !m_bPbExist) && run.rpnMsb == 0 && run.rpnLsb == 0 && !run.nrpn);
    case 65:
    case 126:
        // Portamento switch and mono mode are left out of the FirstBlk copy.
        return !first;
    case 98:
    case 99:
        run.nrpn = true;
        return true;
    case 100:
        run.nrpn = false;
        run.rpnLsb = value;
        return true;
    case 101:
        run.nrpn = false;
        run.rpnMsb = value;
        return true;
    default:
        // The mask keeps the index within the 128 entries.
        return !run.dropCc[ev.data[0] & 0x7F];
    }
}

bool CQuarnEditorMgr::TakeVceXg(CopyRun& run, DWORD address, tagMPEVENT& ev)
{
    QuarnXgPart msg;
    // System exclusive that is not a Multi Part message of these two blocks is copied once, with
    // the FirstBlk copy.
    if (!ReadXgVce(ev, &msg))
        return run.kind == CopyKind::FirstBlk;
    // In the XG Multi Part block, parameters 1 to 3 are bank MSB, bank LSB and program.
    const bool voiceParam = msg.address == 0x08 && msg.param >= 0x01 && msg.param <= 0x03;
    if (run.kind == CopyKind::FirstBlkNonCh) {
        // Set-up of a channel that is not converted: copied as it stands.
        const DWORD port = PortOfAddress(m_pHost, msg.part >> 4, run.trackPortID);
        // The part byte has the port address in its high half and the channel in its low half:
        // 0x13 is address 1, channel 3.
        return m_pUsedCh->SearchOrigiCh(256 * port + (msg.part & 0x0F)) < 0;
    }
    if (msg.part != 16 * address + run.ch)
        return false;
    if (!run.setVoice || !voiceParam)
        return true;
    // In the FirstBlk copy the voice arrives as program change and bank select, so an XG message
    // setting the same thing is dropped.
    if (run.kind == CopyKind::FirstBlk)
        return false;
    const BYTE values[3] = {run.voice.m_byMsb, run.voice.m_byLsb, run.voice.m_byPro};
    // The message is 0x43, device, model, address, part, parameter, value, so the value is byte 6.
    // Parameter 2 takes values[1], the bank LSB.
    ev.block[6] = values[msg.param - 1];
    return true;
}

void CQuarnEditorMgr::AppendTargetVoice(const CopyRun& run, CQuarnWrk* wrk, CQuarnWrkBlk* blk, LONGLONG offset)
{
    // Counts from the block's start; it is still 0 from the reset when the block has no event that
    // counts as first.
    const LONGLONG t = m_llBlkFirstEvntTime;
    // Set-up that would fall before the block's start goes to its start. Each
    // goes in front of the events of its time, so it precedes a note there
    // and stays part of the voice set; placed last first, the bank still
    // comes before the program when all three share a time.
    const auto append = [&](DWORD type, BYTE d0, BYTE d1, LONGLONG back) {
        tagMPEVENT rec;
        rec.type = type;
        rec.timeFormat = MP_TIMEFORMAT_TICK;
        rec.channel = 0;
        // With a first event at tick 30 and an offset of 60, the program goes to 10 while the bank
        // LSB (30 - 40) and MSB (30 - 60) both go to 0.
        rec.time = std::max<LONGLONG>(t - back, 0);
        rec.data[0] = d0;
        rec.data[1] = d1;
        InsertConverted(wrk, blk, &rec, run.blockStart, run.lastOtherBlk, run.lastSelVce, true);
    };
    if (!m_bProNo)
        append(MP_EVENT_PROGRAM, run.voice.m_byPro, 0, offset / 3);
    if (!m_bBSelLsb)
        append(MP_EVENT_CONTROL, 32, run.voice.m_byLsb, 2 * (offset / 3));
    if (!m_bBSelMsb)
        append(MP_EVENT_CONTROL, 0, run.voice.m_byMsb, offset);
}

bool CQuarnEditorMgr::CountsAsFirstEvnt(const tagMPEVENT& ev)
{
    // XG and GM System On and the time and key signatures are no set-up of
    // the part.
    if (ev.type == MP_EVENT_SYSEX && ev.block) {
        const BYTE* d = ev.block;
        // XG System On.
        if (ev.length > 6 && d[0] == 0x43 && d[1] == 0x10 && d[2] == 0x4C && d[3] == 0x00 && d[4] == 0x00 && d[5] == 0x7E)
            return false;
        // GM System On: byte 1 is the device number and may be anything, and the two lengths allow
        // for a message with or without one more byte after the four tested first.
        if ((ev.length == 5 || ev.length == 6) && d[0] == 0x7E && d[2] == 0x09 && d[3] == 0x01)
            return false;
    }
    return !(ev.type == MP_EVENT_META && ev.block && ev.length >= 1 && (ev.block[0] == 0x58 || ev.block[0] == 0x59));
}

// Each counting event overwrites the time, so the last call wins: fed from the last event to the
// first, it ends with the earliest.
void CQuarnEditorMgr::CheckFirstEvntInv(const tagMPEVENT& ev)
{
    if (CountsAsFirstEvnt(ev))
        m_llBlkFirstEvntTime = ev.time;
}

// The counterpart for events fed in time order: the first counting event wins and m_bFirstEvnt
// shuts out the rest, so the flag has to be cleared before each block.
void CQuarnEditorMgr::CheckFirstEvnt(const tagMPEVENT& ev)
{
    if (m_bFirstEvnt || !CountsAsFirstEvnt(ev))
        return;
    m_llBlkFirstEvntTime = ev.time;
    m_bFirstEvnt = 1;
}

// Empties the list, then walks all tracks but number 0 and records ranges from three sources:
// range records, data entry after parameter selects, and the XG bend pitch control. On failure the
// list keeps what was found so far.
int CQuarnEditorMgr::SetPBRangeList(CQuarnPosList* list, DWORD ch, DWORD port, LONGLONG upto) const
{
    if (!m_pHost || !list)
        return 1;
    list->RemoveAll();
    const DWORD xgPart = 16 * PortAddress(m_pHost, port) + (ch & 0x0F);
    const auto add = [&](LONGLONG time, BYTE msb, BYTE range) {
        tagMPEVENT rec;
        rec.type = kRpnPrm;
        rec.timeFormat = MP_TIMEFORMAT_TICK;
        rec.time = time;
        rec.data[0] = msb;
        rec.data[1] = 0;
        rec.data[2] = range;
        auto entry = std::make_unique<CQuarnPos>();
        entry->Set(&rec);
        // After the last entry that is not later.
        POSITION n = list->GetTailPosition();
        while (n && list->GetAt(n)->Get()->time > time)
            n = CQuarnPosList::Prev(n);
        // An entry of equal time goes behind those already there, so RectifyPitchBend, which
        // searches from the tail, meets the latest added first.
        if (n)
            list->InsertAfter(n, std::move(entry));
        else
            list->AddHead(std::move(entry));
    };
    int fail = 0;
    const CQuarnEditorUtil::PortTable ports(m_pHost);
    const int walk = QuarnHostWalk::Tracks(m_pHost, MP_MASK_MIDI_TRACKS, [&](const MPPOS& trk, _MPTRACKINFO& t) {
        if (t.number == 0)
            return true;
        const bool onPort = ports.PortOf(t.port) == port;
        const bool noFixed = t.channel == kNoFixedCh;
        const DWORD trackCh = t.channel;
        fail |= QuarnHostWalk::Blocks(m_pHost, trk.track, MP_MASK_ALL_TRACKS, [&](const MPPOS& blk, _MPBLOCKINFO& b) {
            // The parameter state starts afresh at 0/0 in each block, so a data entry with no
            // select before it in the block is read as a bend range.
            BYTE rpnMsb = 0, rpnLsb = 0;
            bool nrpn = false;
            LONGLONG start = 0;
            if (!CQuarnEditorUtil::BlkStart(b, &start)) {
                fail = 1;
                return false;
            }
            fail |= QuarnHostWalk::Events(m_pHost, blk.track, blk.block, false, [&](const MPPOS&, tagMPEVENT& ev) {
                LONGLONG t = 0;
                if (!CQuarnEditorUtil::EvntTime(ev, &t)) {
                    fail = 1;
                    return false;
                }
                // Events come in time order: nothing later can be in force sooner.
                if (start + t > upto)
                    return false;
                const bool onCh = onPort && (noFixed ? ev.channel : trackCh) == ch;
                QuarnXgPart msg;
                bool found = false;
                int range = 0;
                if (ev.type == kRpnPrm && onCh && ev.data[0] == 0 && ev.data[1] == 0) {
                    found = true;
                    range = ev.data[2];
                    rpnMsb = 0;
                } else if (ev.type == MP_EVENT_CONTROL && onCh) {
                    const BYTE c = ev.data[0];
                    if (c == 98 || c == 99) {
                        nrpn = true;
                    } else if (c == 100) {
                        nrpn = false;
                        rpnLsb = ev.data[1];
                    } else if (c == 101) {
                        nrpn = false;
                        rpnMsb = ev.data[1];
                    } else if (c == 6 && rpnLsb == 0 && !nrpn) {
                        found = true;
                        range = ev.data[1];
                    }
                } else if (ev.type == MP_EVENT_SYSEX &&
                           CQuarnXgPart::IsParam(ev.block, ev.length, CQuarnXgPart::kDevice10,
                                                 CQuarnXgPart::kLongerThan6, 0x23, &msg) &&
                           msg.part == xgPart) {
                    found = true;
                    // The XG value is centred on 64: 66 means 2 semitones. A value below 64 gives
                    // a negative range, which survives the cast to a byte because RectifyPitchBend
                    // reads it back as signed.
                    range = msg.value - 64;
                    rpnMsb = rpnLsb = 0;
                }
                if (!found)
                    return true;
                add(start + t, rpnMsb, static_cast<BYTE>(range));
                return true;
            });
            // A failure inside a block has only ended the event walk; this ends the block walk,
            // and the same test below ends the track walk.
            return fail == 0;
        });
        return fail == 0;
    });
    return walk | fail;
}

void CQuarnEditorMgr::RectifyPitchBend(const CQuarnPosList* list, tagMPEVENT* ev, LONGLONG time)
{
    if (!ev)
        return;
    int range = 2;
    if (list)
        for (POSITION n = list->GetTailPosition(); n; n = CQuarnPosList::Prev(n)) {
            const tagMPEVENT* rec = list->GetAt(n)->Get();
            // Strictly earlier: a range set at the very time of the bend is not yet in force for
            // it.
            if (rec && rec->time < time) {
                range = std::abs(static_cast<signed char>(rec->data[2]));
                break;
            }
        }
    CQuarnEditorUtil::ReducePitchBend(&ev->data[0], &ev->data[1], range);
}

int CQuarnEditorMgr::InsWrkEvnt(CQuarnWrk* wrk, CQuarnWrkBlk* blk, tagMPEVENT* ev, LONGLONG blockStart, int otherBlk,
                                int selVce)
{
    return InsertConverted(wrk, blk, ev, blockStart, otherBlk, selVce, false);
}

// Types without a work form and events the conversion asks to skip answer 0, as do null arguments.
// The new event is owned here until it is sorted in, so every earlier return frees it.
int CQuarnEditorMgr::InsertConverted(CQuarnWrk* wrk, CQuarnWrkBlk* blk, tagMPEVENT* ev, LONGLONG blockStart,
                                     int otherBlk, int selVce, bool before)
{
    if (!wrk || !blk || !ev)
        return 0;
    if (!CQuarnEditorUtil::HasWrkForm(ev->type))
        return 0;
    std::unique_ptr<CQuarnWrkEvnt> e;
    if (const int r = CQuarnWrkUtil::CreateWrkEvnt(wrk, blk, &e))
        return r;
    e->SetVceOtherBlk(otherBlk);
    e->SetSelVce(selVce);
    int skip = 0;
    if (const int r = CQuarnEditorUtil::ConvWrkEvnt(ev, e.get(), blockStart, &skip, 0))
        return r;
    if (skip)
        return 0;
    // SortBefore lets AppendTargetVoice put set-up ahead of a note at the same time; all other
    // insertions use the plain Sort.
    if (before)
        blk->SortBefore(std::move(e), 1);
    else
        blk->Sort(std::move(e), 1);
    return 0;
}

// The XG Multi Part messages of the source channel in a host block earlier
// than the limit, readdressed to the target channel, with their song times
// in engine ticks; 1 when the block cannot be read.
int CQuarnEditorMgr::CollectOtherCh(POSITION srcTrk, POSITION srcBlk, LONGLONG limit, DWORD port, DWORD srcCh,
                                    DWORD dstCh, std::vector<HeldEvnt>* out)
{
    LONGLONG blockStart = 0;
    if (GetBlkTimeStart(srcTrk, srcBlk, &blockStart))
        return 1;
    const DWORD address = PortAddress(m_pHost, port);
    // Source and target channel share the port, so the two part bytes differ only in the channel:
    // on address 1, channel 2 is 0x12.
    const BYTE from = static_cast<BYTE>(16 * address + srcCh);
    const BYTE to = static_cast<BYTE>(16 * address + dstCh);
    int fail = 0;
    const int walk = QuarnHostWalk::Events(m_pHost, srcTrk, srcBlk, false, [&](const MPPOS& at, tagMPEVENT& ev) {
        LONGLONG t = 0;
        if (!CQuarnEditorUtil::EvntTime(ev, &t)) {
            fail = 1;
            return false;
        }
        // The host hands out a block's events in time order.
        if (blockStart + t >= limit)
            return false;
        QuarnXgPart msg;
        // Address 0x08 with parameter 0x23 is the bend pitch control, which stays behind on the
        // source channel.
        if (!ReadXgVce(ev, &msg) || msg.part != from || (msg.address == 0x08 && msg.param == 0x23))
            return true;
        HeldEvnt h;
        h.ev = ev;
        h.ev.block = nullptr;
        h.ev.name = nullptr;
        // The part byte is changed in this copy only, so the source block keeps its own message.
        h.bytes.assign(ev.block, ev.block + ev.length);
        h.bytes[4] = to; // 0x43, device, model, address, part
        h.pos = at;
        h.abs = blockStart + t;
        out->push_back(std::move(h));
        return true;
    });
    return walk || fail;
}

int CQuarnEditorMgr::SetEvntOtherCh(CQuarnWrk* wrk, CQuarnWrkBlk* blk, POSITION srcTrk, POSITION srcBlk,
                                    LONGLONG limit, DWORD port, DWORD srcCh, DWORD dstCh)
{
    std::vector<HeldEvnt> held;
    LONGLONG blockStart = 0;
    if (!wrk || !blk || GetBlkTimeStart(srcTrk, srcBlk, &blockStart) ||
        CollectOtherCh(srcTrk, srcBlk, limit, port, srcCh, dstCh, &held))
        return 1;
    for (HeldEvnt& h : held) {
        h.ev.block = h.bytes.data();
        // The times still count from the source block, so its start goes along for the conversion.
        // Both marks are 0.
        InsWrkEvnt(wrk, blk, &h.ev, blockStart, 0, 0);
    }
    return 0;
}

int CQuarnEditorMgr::SetEvntOtherCh(POSITION dstTrk, POSITION dstBlk, POSITION srcTrk, POSITION srcBlk,
                                    LONGLONG limit, DWORD port, DWORD srcCh, DWORD dstCh)
{
    // Collected first: the target may be the source block itself.
    std::vector<HeldEvnt> held;
    LONGLONG dstStart = 0;
    if (GetBlkTimeStart(dstTrk, dstBlk, &dstStart) || CollectOtherCh(srcTrk, srcBlk, limit, port, srcCh, dstCh, &held))
        return 1;
    for (HeldEvnt& h : held) {
        h.ev.block = h.bytes.data();
        // Song time becomes a time within the target block and is scaled from engine to host
        // ticks: 240 engine ticks after its start at a multiplier of 2 give 480.
        h.ev.time = (h.abs - dstStart) * GetClientBeatMul();
        h.ev.timeFormat = MP_TIMEFORMAT_TICK;
        MPPOS pos;
        pos.track = dstTrk;
        pos.block = dstBlk;
        // Messages inserted before a failure stay in the target block.
        if (FAILED(m_pHost->InsertData(&pos, MP_KIND_EVENT, &h.ev)))
            return 1;
    }
    return 0;
}
