// Reading one channel of the song into work data: the walk over the host
// song, the event filter, the conversion of host events into work events and
// the steps that tidy the work afterwards.

#include "engine/work/QuarnEditorUtil.h"

#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnHostWalk.h"
#include "engine/work/QuarnPrefSetting.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrk.h"
#include "engine/work/QuarnWrkUtil.h"
#include "engine/work/QuarnXgPart.h"
#include "engine/work/VeloSens.h"
#include "platform/CRuntime.h"

#include <bitset>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_set>

namespace {

constexpr int kProgressEvery = 51;
// Host types of the packed parameter and voice events.
constexpr DWORD kNrpn = 0x2;
constexpr DWORD kRpn = 0x4;
constexpr DWORD kVoice = 0x8;
// No work event is made from this type: HasWrkForm refuses it, and FillWrkEvnt returns 1 for it.
constexpr DWORD kType10 = 0x10;

CQuarnContext& ReadCtx() { return CQuarnContext::Current(); }

// A range test, so it depends on the numeric order of the host's event constants.
bool IsDataType(DWORD type) { return type >= MP_EVENT_SYSEX && type <= MP_EVENT_NAMED; }

// The host positions of the selected events, for a lookup per event.
struct PosKey {
    // The same key serves for whole blocks, with evnt left null.
    POSITION trk, blk, evnt;
    bool operator==(const PosKey& o) const { return trk == o.trk && blk == o.blk && evnt == o.evnt; }
};
struct PosKeyHash {
    size_t operator()(const PosKey& k) const
    {
        const auto h = std::hash<const void*>();
        // The different factors keep the same handle in two fields from cancelling out under the
        // exclusive or. Collisions cost only time, as operator== decides.
        return h(k.trk) ^ (h(k.blk) * 31) ^ (h(k.evnt) * 131);
    }
};

// A voice change after the first note of a selected block: the converted
// part gets its voice from the voice set instead.
bool IsVoiceChange(const CQuarnWrkEvnt& e)
{
    switch (e.GetStatus()) {
    case 0x30:
    case 0xC0:
        return true;
    case 0xB0:
        return e.GetPost1() == 0 || e.GetPost1() == 32;
    case 0xF0: {
        QuarnXgPart msg;
        // Parse has to succeed before msg is read; the && order ensures that.
        return CQuarnXgPart::Parse(e.GetData(), e.GetDataLen(), CQuarnXgPart::kAnyDevice, CQuarnXgPart::kAtLeast6,
                                   &msg) &&
               msg.address == 0x08 && msg.param >= 0x01 && msg.param <= 0x03;
    }
    default:
        return false;
    }
}

// The attribute a text event names at its start.
LONG TrackAttr(const BYTE* text, DWORD len)
{
    static const char* const kNames[] = {"Piano-R", "Piano-L", "Melody", "Bass", "Drum"};
    for (LONG i = 0; i < 5; ++i) {
        const size_t n = std::strlen(kNames[i]);
        // The text carries a length and need not end in a zero byte, so the length is checked
        // before the bytes are compared. The match is case-sensitive and on the beginning only:
        // "Melody 2" gives 3, "melody" gives 0.
        if (len >= n && std::memcmp(text, kNames[i], n) == 0)
            return i + 1;
    }
    return 0;
}

// The filter of the read on an event whose time in the block is converted.
int TakeEvnt(tagMPEVENT& ev, LONGLONG absTime, int keepAll);
// The conversion of an event whose time in the block is converted.
int FillWrkEvnt(tagMPEVENT* ev, CQuarnWrkEvnt* wrkEvnt, LONGLONG blockStart, LONGLONG t);

// What one read of a channel keeps while it walks the song.
class CChannelRead {
public:
    CChannelRead(CPLIXManager* host, const CQuarnPosList* sel, CQuarnWrk* wrk, CQuarnEditorMgr* mgr)
        : m_pHost(host), m_pSel(sel), m_pWrk(wrk), m_pMgr(mgr), m_pUsed(mgr->GetUsedArrayCh())
    {
        // Single events count as selected only in selection mode 1; in mode 0 the host's block
        // flag decides, see Run. Each selected event also enters its block, so that Run can tell
        // which blocks are worth walking.
        if (sel && mgr->GetSelMode() == 1)
            for (const CQuarnPos* p : *sel)
                if (p && (p->GetTrk() || p->GetBlk() || p->GetEvnt())) {
                    m_selEvnts.insert({p->GetTrk(), p->GetBlk(), p->GetEvnt()});
                    m_selBlks.insert({p->GetTrk(), p->GetBlk(), nullptr});
                }
    }

    int Run(int mstrConv, int allWrk, int keepAll, int patternOn, int patternKind);
    // Holds the codes of conversions and registrations that did not stop the walk, so it is worth
    // asking only after Run has returned 0.
    int GetResult() const { return m_result; }
    // The controllers the clean-up after the read deletes from a selected
    // track wherever they stand: they are not made (a long run of the
    // modulation wheel on a guitar made an event, its entry and its
    // fingering for each, all deleted again before the rules).
    void SkipDeletedControllers(const std::bitset<128>& ctrls) { m_skipped = ctrls; }

private:
    struct TrackState {
        MPPOS pos;
        _MPTRACKINFO rec;
        DWORD port = 0;
        bool master = false;
        // Nonzero lets the events of the track pass without TakeEvnt. Run sets it for the master
        // track alone, from mstrConv.
        int takeAll = 0;
        bool selected = false;
    };
    struct BlockState {
        POSITION pos = nullptr;
        LONGLONG start = 0;
        LONGLONG end = 0;
        bool sel = false;
        // Set by the first note met in the block, even one the filter refuses; from then on voice
        // changes in a selected block are dropped.
        bool noteSeen = false;
    };

    int ReadBlock(const TrackState& trk, BlockState& blk, int allWrk, int keepAll);
    int ReadEvent(const TrackState& trk, BlockState& blk, const MPPOS& at, tagMPEVENT& ev, int allWrk, int keepAll);
    CQuarnWrkTrk* ContextTrack(const TrackState& trk, POSITION blk, DWORD ch);
    void PreparePattern(const TrackState& trk, const BlockState& blk);

    CPLIXManager* m_pHost;
    const CQuarnPosList* m_pSel;
    CQuarnWrk* m_pWrk;
    CQuarnEditorMgr* m_pMgr;
    CQuarnArrayCh* m_pUsed;
    std::unordered_set<PosKey, PosKeyHash> m_selEvnts;
    std::unordered_set<PosKey, PosKeyHash> m_selBlks; // blocks that hold selected events
    // Finds the context track already made for a host track, block, port and channel. The pointers
    // do not own: the tracks belong to the work.
    std::map<std::tuple<POSITION, POSITION, DWORD, DWORD>, CQuarnWrkTrk*> m_context;
    DWORD m_ulNextContextNo = 0;
    long m_lWalked = 0;
    int m_result = 0;
    std::bitset<128> m_skipped;
};

int CChannelRead::Run(int mstrConv, int allWrk, int keepAll, int patternOn, int patternKind)
{
    // Context tracks are numbered on from those CreateWrkBlk made: with the master track and three
    // channels the first gets 4. None can get 0, the number CleanTracks passes over.
    m_ulNextContextNo = static_cast<DWORD>(m_pWrk->GetCount());
    bool first = true;
    int fail = 0;
    // The manager's host numbers the ports; without one every track is on port 0.
    CPLIXManager* portHost = m_pMgr->GetCEditor();
    const CQuarnEditorUtil::PortTable ports(portHost);
    const int walk = QuarnHostWalk::Tracks(m_pHost, MP_MASK_MIDI_TRACKS, [&](const MPPOS& pos, _MPTRACKINFO& rec) {
        TrackState trk;
        trk.pos = pos;
        trk.rec = rec;
        // The first track the walk delivers is the master track, whatever it holds; it is never
        // treated as selected.
        trk.master = first;
        trk.takeAll = first ? mstrConv : 0;
        trk.selected = !first && CQuarnEditorUtil::FindSelection(m_pSel, pos.track);
        trk.port = portHost ? ports.PortOf(rec.port) : 0;
        first = false;
        // The parameter select is remembered in the shared context, so without this a select at
        // the end of one track would govern the data entries of the next.
        CQuarnEditorUtil::ResetLastMultiStatusEvnt();
        const int blocks = QuarnHostWalk::Blocks(m_pHost, pos.track, MP_MASK_BLOCKS, [&](const MPPOS& b, _MPBLOCKINFO& brec) {
            BlockState blk;
            blk.pos = b.block;
            blk.sel = (brec.flags & MP_BLOCK_SELECTED) && m_pMgr->GetSelMode() == 0;
            if (!CQuarnEditorUtil::BlkStart(brec, &blk.start) ||
                !CQuarnEditorUtil::TimeConvert(brec.end, brec.timeFormat, 0, &blk.end, MP_TIMEFORMAT_TICK, 0)) {
                // Returning false ends only the block walk; fail carries the error out, so that
                // the track walk stops as well.
                fail = 1;
                return false;
            }
            if (!trk.master && patternOn && (patternKind == 0 || patternKind == 4) && blk.sel)
                PreparePattern(trk, blk);
            // A block none of whose events can be taken is not walked at all.
            const bool candidate = trk.master || blk.sel || trk.selected ||
                                   (allWrk && !(trk.rec.flags & MP_TRACK_MUTE)) ||
                                   m_selBlks.count({pos.track, b.block, nullptr}) != 0;
            if (candidate)
                fail = ReadBlock(trk, blk, allWrk, keepAll);
            return fail == 0;
        });
        fail |= blocks;
        return fail == 0;
    });
    return walk | fail;
}

// Marks the channel's work track as selected and widens its time span to the block, even if no
// event of the block is taken later. A pattern can thus cover an empty selected block.
void CChannelRead::PreparePattern(const TrackState& trk, const BlockState& blk)
{
    // The table is searched by 256 * port + channel: port 1, channel 9 is 265. The work track is
    // one further on than the index, because the master track stands at 0.
    const int index = m_pUsed->SearchOrigiCh(256 * trk.port + trk.rec.channel);
    if (index < 0 || index >= CQuarnEditorUtil::kMaxChTrk)
        return;
    CQuarnWrkTrk* t = m_pWrk->Get(static_cast<DWORD>(index + 1));
    CQuarnWrkBlk* b = t ? t->Get(0) : nullptr;
    if (!b)
        return;
    t->SetSelTrk(1);
    if (blk.start < b->GetMinTime())
        b->SetMinTime(blk.start);
    if (blk.end > b->GetMaxTime())
        b->SetMaxTime(blk.end);
    CQuarnEditorUtil::SetTimeRangeList(m_pMgr->GetTimeRangeList(), blk.start, blk.end);
}

int CChannelRead::ReadBlock(const TrackState& trk, BlockState& blk, int allWrk, int keepAll)
{
    int fail = 0;
    const int walk = QuarnHostWalk::Events(m_pHost, trk.pos.track, blk.pos, false, [&](const MPPOS& at, tagMPEVENT& ev) {
        fail = ReadEvent(trk, blk, at, ev, allWrk, keepAll);
        return fail == 0;
    });
    return walk | fail;
}

CQuarnWrkTrk* CChannelRead::ContextTrack(const TrackState& trk, POSITION blk, DWORD ch)
{
    // Port and channel are part of the key because a host track without a fixed channel can hold
    // events of several channels, and each needs a track of its own.
    const auto key = std::make_tuple(trk.pos.track, blk, trk.port, ch);
    const auto it = m_context.find(key);
    if (it != m_context.end())
        return it->second;
    auto made = std::make_unique<CQuarnWrkTrk>(m_pWrk, m_ulNextContextNo++, ch, trk.port);
    made->SetOrgTrkID(reinterpret_cast<ULONG_PTR>(trk.pos.track));
    made->SetOrgBlkID(reinterpret_cast<ULONG_PTR>(blk));
    made->SetContext(true);
    made->AddTail(std::make_unique<CQuarnWrkBlk>(made.get(), 0));
    // The plain pointer is taken before AddTail receives the ownership; made is empty afterwards.
    CQuarnWrkTrk* t = made.get();
    m_pWrk->AddTail(std::move(made));
    m_context.emplace(key, t);
    return t;
}

int CChannelRead::ReadEvent(const TrackState& trk, BlockState& blk, const MPPOS& at, tagMPEVENT& ev, int allWrk,
                            int keepAll)
{
    // Counted before any test, so progress also moves through long stretches of events that are
    // not taken.
    if (++m_lWalked % kProgressEvery == 0)
        CQuarnEditorUtil::UpdateProgress(0);
    // Noted ahead of the filter, so a note refused for its velocity still marks the point after
    // which voice changes are dropped.
    if (ev.type == MP_EVENT_NOTE)
        blk.noteSeen = true;
    const bool evSel = !m_selEvnts.empty() && m_selEvnts.count({at.track, at.block, at.event}) != 0;
    const bool muted = (trk.rec.flags & MP_TRACK_MUTE) != 0;
    if (!(trk.master || blk.sel || evSel || (!muted && allWrk) || trk.selected))
        return 0;
    LONGLONG t = 0;
    if (!CQuarnEditorUtil::EvntTime(ev, &t))
        return 1;
    // TakeEvnt may also overwrite the velocity in ev, so it has to run before the conversion reads
    // the event.
    if (!trk.takeAll && !TakeEvnt(ev, blk.start + t, keepAll))
        return 0;
    // An event without a work form is passed over without an error, before a work event is made
    // for it.
    if (!CQuarnEditorUtil::HasWrkForm(ev.type))
        return 0;

    // A channel fixed on the track overrides the one stored in the event.
    const DWORD ch = trk.rec.channel != kNoFixedCh ? trk.rec.channel : ev.channel;
    int index = m_pUsed->SearchOrigiCh(256 * trk.port + ch);
    const bool inSel = blk.sel || evSel;
    // Data events need not belong to a listed channel, so selected ones fall back to the first
    // channel. Any other selected event outside the table ends the read with an error below,
    // unless it is on the master track.
    if (inSel && IsDataType(ev.type) && (index < 0 || index >= CQuarnEditorUtil::kMaxChTrk))
        index = 0;

    CQuarnWrkTrk* target = nullptr;
    if (trk.master) {
        target = m_pWrk->Get(static_cast<DWORD>(0));
        if (!target || !target->Get(0))
            return 1;
        if (!m_pWrk->GetMeasBlk())
            m_pWrk->SetMeasBlk(target->Get(0));
    } else if (inSel) {
        if (index < 0 || index >= CQuarnEditorUtil::kMaxChTrk) {
            CQuarnErr::Set("選択されたｲﾍﾞﾝﾄのﾎﾟｰﾄとﾁｬﾝﾈﾙが使用ﾁｬﾝﾈﾙ表にありません。", "CQuarnEditorUtil",
                           "ConvWrk_ch()",
                           FormatC("track %u, time %lld, port %u, channel %u, type 0x%X", trk.rec.number,
                                   static_cast<long long>(blk.start + t), trk.port, ch + 1, ev.type));
            return 1;
        }
        target = m_pWrk->Get(static_cast<DWORD>(index + 1));
        if (!target || !target->Get(0))
            return 1;
        // The track id follows the latest event, whereas the block id keeps the first block that
        // delivered one.
        target->SetOrgTrkID(reinterpret_cast<ULONG_PTR>(trk.pos.track));
        if (target->GetOrgBlkID() == 0)
            target->SetOrgBlkID(reinterpret_cast<ULONG_PTR>(blk.pos));
        // Marked before the skip below, so a track whose only events are skipped controllers still
        // counts as selected.
        target->SetSelTrk(1);
        // Leaving these out does not disturb the parameter memory: the selects 100 and 101 are
        // never among the controllers DropsAlways names.
        if (ev.type == MP_EVENT_CONTROL && ev.data[0] < m_skipped.size() && m_skipped[ev.data[0]])
            return 0;
    } else {
        target = ContextTrack(trk, blk.pos, ch);
    }

    CQuarnWrkBlk* wblk = target->Get(0);
    std::unique_ptr<CQuarnWrkEvnt> wev;
    if (const int r = CQuarnWrkUtil::CreateWrkEvnt(m_pWrk, wblk, &wev)) {
        ReadCtx().m_strErrPos = CQuarnEditorUtil::kErrCreateWrkEvnt;
        m_result = r;
        return r;
    }
    // Only master and context events can come here with a channel missing from the table; they get
    // no channel index.
    if (index >= 0)
        wev->SetFngrInfo(0, static_cast<BYTE>(index), 0, 0);
    const int conv = FillWrkEvnt(&ev, wev.get(), blk.start, t);
    // The memory has to be brought up to date before SetCondPosMulti is given the select pair, so
    // that a select is registered with its own new value.
    CQuarnEditorUtil::CheckLastMultiStatusEvnt(wev.get());
    // A voice change after the first note of a selected block is dropped
    // before the condition lists hear of it.
    if (blk.sel && blk.noteSeen && IsVoiceChange(*wev)) {
        m_result |= conv;
        return 0;
    }
    const int reg = wblk->SetCondPosMulti(wev.get(), ReadCtx().m_byRpnMsb, ReadCtx().m_byRpnLsb);
    // A nonzero code is remembered but does not stop the read; the event is sorted in all the
    // same, and ConvWrk_ch fails at the end.
    m_result |= conv | reg;
    wblk->Sort(std::move(wev), 1);
    return 0;
}

int TakeEvnt(tagMPEVENT& ev, LONGLONG absTime, int keepAll)
{
    const CQuarnEditorMgr* mgr = CQuarnEditorUtil::GetEditorMgr();
    // An event at the very tick of the first note-on is taken, an earlier one is not.
    if (!mgr || absTime < mgr->GetFirstNoteOnTime())
        return 0;
    const bool note = ev.type == MP_EVENT_NOTE || ev.type == MP_EVENT_NOTEOFF;
    // With keepAll, note-offs are refused, since a note carries its gate time, and every other
    // event except a note is taken at once. Notes go on to the velocity test.
    if (keepAll) {
        if (ev.type == MP_EVENT_NOTEOFF)
            return 0;
        if (ev.type != MP_EVENT_NOTE)
            return 1;
    } else if (!note) {
        // Without keepAll, what passes besides notes is pitch-bend material and the meta events
        // 0x58 and 0x59, time and key signature in the MIDI file standard. The remaining
        // controllers would be deleted by DelWrkPB anyway.
        switch (ev.type) {
        case kRpn:
            return ev.data[0] == 0 && ev.data[1] == 0 ? 1 : 0;
        case MP_EVENT_CONTROL:
            return ev.data[0] == 6 || ev.data[0] == 100 || ev.data[0] == 101 ? 1 : 0;
        case MP_EVENT_PITCHBEND:
            return 1;
        case MP_EVENT_SYSEX:
            return CQuarnXgPart::IsParam(ev.block, ev.length, CQuarnXgPart::kDevice10, CQuarnXgPart::kLongerThan6, 0x23)
                       ? 1
                       : 0;
        case MP_EVENT_META:
            return ev.block && ev.length >= 1 && (ev.block[0] == 0x58 || ev.block[0] == 0x59) ? 1 : 0;
        default:
            return 0;
        }
    }
    const CQuarnContext& ctx = ReadCtx();
    // The limit itself is refused: with m_nVelo 20 a velocity of 20 goes and 21 stays. The test
    // must precede the levelling below, or each note would be judged by 64 and not by its own
    // velocity.
    if (ctx.m_bVeloLimit && ctx.m_nVelo >= ev.data[1])
        return 0;
    if (ctx.m_bVeloMusi)
        ev.data[1] = 64;
    return 1;
}

int FillWrkEvnt(tagMPEVENT* ev, CQuarnWrkEvnt* wrkEvnt, LONGLONG blockStart, LONGLONG t)
{
    CQuarnUtil::YieldMessage();
    const LONGLONG time = blockStart + t;
    if (ev->type == kType10 || ev->type == MP_EVENT_COMPOUND)
        return 1;
    if (ev->type == MP_EVENT_NOTE) {
        LONGLONG gate = 0;
        // The length is in the event's own time format and becomes ticks here. On failure the work
        // event is left unfilled.
        if (!CQuarnEditorUtil::TimeConvert(ev->length, ev->timeFormat, 0, &gate, MP_TIMEFORMAT_TICK, 0))
            return 1;
        const IQuarnView* view = CQuarnEditorUtil::GetConvView();
        const CVeloSens* sens = view ? view->GetVeloSens() : nullptr;
        const BYTE velocity = sens ? sens->GetConvVal(t, ev->data[1]) : ev->data[1];
        wrkEvnt->SetStatus(0x90);
        wrkEvnt->SetTime(time, 1);
        wrkEvnt->SetGateTime(gate);
        wrkEvnt->SetPost1(ev->data[0]);
        wrkEvnt->SetPost2(velocity);
        wrkEvnt->SetPost3(ev->data[2]);
        wrkEvnt->SetPost4(ev->data[3]);
        return 0;
    }
    if (ev->type == MP_EVENT_SYSEX || ev->type == MP_EVENT_SYSEXESC || ev->type == MP_EVENT_DATA ||
        ev->type == MP_EVENT_NAMED) {
        wrkEvnt->SetStatus(CQuarnEditorUtil::CheckStatus(ev->type));
        wrkEvnt->SetTime(time, 1);
        // A null block is passed on with length 0, whatever length the event states.
        wrkEvnt->SetMeta(0, ev->block, ev->block ? ev->length : 0);
        return 0;
    }
    if (ev->type == MP_EVENT_META) {
        wrkEvnt->SetStatus(0xFF);
        wrkEvnt->SetTime(time, 1);
        if (ev->length > 0 && ev->block) {
            // The first byte is the meta type and the rest its content: the bytes 0x01 and "Bass"
            // with length 5 are stored as type 1 with four bytes, and TrackAttr gives 4. An empty
            // meta event keeps just its status and time.
            wrkEvnt->SetMeta(ev->block[0], ev->block + 1, ev->length - 1);
            CQuarnWrkBlk* blk = wrkEvnt->GetOwner();
            CQuarnWrkTrk* trk = blk ? blk->GetOwner() : nullptr;
            const LONG attr = ev->block[0] == 0x01 ? TrackAttr(ev->block + 1, ev->length - 1) : 0;
            // A text without a known name leaves the attribute alone, so an earlier match is not
            // cleared.
            if (trk && attr)
                trk->SetTrkAttr(attr);
        }
        return 0;
    }
    wrkEvnt->SetStatus(CQuarnEditorUtil::CheckStatus(ev->type));
    wrkEvnt->SetTime(time, 1);
    wrkEvnt->SetPost1(ev->data[0]);
    wrkEvnt->SetPost2(ev->data[1]);
    wrkEvnt->SetPost3(ev->data[2]);
    wrkEvnt->SetPost4(ev->data[3]);
    return 0;
}

} // namespace

// --- The read ---

int CQuarnEditorUtil::ConvWrk_ch(CPLIXManager* host, const CQuarnPosList* sel, int mstrConv, int vceOutput,
                                 int veloMusi, int veloLimit, int velo, int allWrk, CQuarnWrk* wrk, int skipCleanups,
                                 int vceArg, const QuarnLumoVoice* chInfo, int patternOn, int patternKind,
                                 ULONG patternStep)
{
    CQuarnContext& ctx = ReadCtx();
    CQuarnEditorMgr* mgr = GetEditorMgr();
    ctx.m_strErrPos.clear();
    if (!mgr || !wrk)
        return 1;
    // Emptied before the remaining checks, so that a failure there leaves no events of an earlier
    // read behind.
    wrk->Clear();
    if (!mgr->GetUsedArrayCh() || !host)
        return 1;
    IQuarnView* view = GetConvView();
    const CQuarnPrefSetting* setting = view ? view->GetPrefSetting() : nullptr;
    const int delGrace = setting ? setting->GetDelGrace() : 0;
    const int pbWhiten = setting ? setting->GetPbWhiten() : 0;
    const int keepCont = setting ? setting->GetKeepCont() : 0;

    // The velocity settings reach TakeEvnt through the context, not as arguments, so they must be
    // set before Run.
    ctx.m_bVeloMusi = veloMusi;
    ctx.m_bVeloLimit = veloLimit;
    ctx.m_nVelo = velo;
    // When none of the three holds, DelWrkPB will follow and keep little but notes, so the filter
    // may refuse most other events during the read.
    const int keepAll = patternOn || skipCleanups || keepCont ? 1 : 0;
    int result = CreateWrkBlk(wrk);
    ClearTimeRangeList(mgr->GetTimeRangeList());
    if (result == 0) {
        CChannelRead read(host, sel, wrk, mgr);
        // Only allowed when DelWrkMod really follows; with the clean-ups skipped the caller would
        // miss these controllers.
        if (keepCont && !skipCleanups)
            read.SkipDeletedControllers(DelWrkModDropsAlways());
        result = read.Run(mstrConv, allWrk, keepAll, patternOn, patternKind) ? 1 : read.GetResult();
    }
    // Reset ahead of the error return, so the settings of this read do not reach a later use of
    // the filter, whether it failed or not.
    ctx.m_bVeloMusi = 0;
    ctx.m_bVeloLimit = 0;
    ctx.m_nVelo = -1;
    if (result)
        return result;

    ReassignPartPrmInWrkCond(wrk);
    // Has to come before the clean-ups: on tracks that are not selected they delete bends and
    // range events outside the voice set, which would then be lost to the selected channel.
    MovePbEvnt(wrk);
    if (!skipCleanups) {
        const auto step = [&](int r, const char* where) {
            if (r)
                ctx.m_strErrPos = where;
            return r != 0;
        };
        if (delGrace && step(DelGrace(wrk), kErrDelGrace))
            return 1;
        if (pbWhiten && step(ProcWhiten(wrk), kErrProcWhiten))
            return 1;
        // Exactly one of the two runs. Both delete from the work, so a failure here can leave it
        // partly cleaned.
        if (keepCont ? step(DelWrkMod(wrk), kErrDelWrkMod) : step(DelWrkPB(wrk), kErrDelWrkPB))
            return 1;
    }
    // Placed after the clean-ups, because DelWrkMod deletes events other than notes up to the
    // first note-on of a selected track and would take set-up events there with it.
    if (vceOutput && ProcVceSet(wrk, chInfo, vceArg)) {
        ctx.m_strErrPos = kErrProcVceSet;
        return 1;
    }
    mgr->SearchVceSet(wrk);
    if (patternOn && (patternKind == 0 || patternKind == 4) && patternStep > 0)
        CreatePattern(wrk, host, patternKind, patternStep);
    // Comes last, when no step here adds or deletes events any more.
    wrk->Renumber();
    return 0;
}

int CQuarnEditorUtil::CreateWrkBlk(CQuarnWrk* wrk)
{
    const CQuarnEditorMgr* mgr = GetEditorMgr();
    const CQuarnArrayCh* used = mgr ? mgr->GetUsedArrayCh() : nullptr;
    if (!wrk || !used)
        return 1;
    wrk->Clear();
    auto master = std::make_unique<CQuarnWrkTrk>(wrk, 0, CQuarnWrkTrk::kNoCh, CQuarnWrkTrk::kNoPort);
    // Each track starts with exactly one block. ReadEvent writes to Get(0), and
    // ReassignPartPrmInWrkCond refuses a track with any other count.
    master->AddTail(std::make_unique<CQuarnWrkBlk>(master.get(), 0));
    wrk->AddTail(std::move(master));
    const int n = std::min(used->GetOrigiChNum(), kMaxChTrk);
    for (int i = 0; i < n; ++i) {
        const auto value = static_cast<DWORD>(used->GetOrigiCh(i));
        // Undoes the 256 * port + channel form: 0x0109 becomes channel 9 on port 1. Track i + 1
        // stands at that position in the work, which the index lookups rely on.
        auto trk = std::make_unique<CQuarnWrkTrk>(wrk, static_cast<DWORD>(i + 1), value & 0x0F, (value >> 8) & 0x0F);
        trk->AddTail(std::make_unique<CQuarnWrkBlk>(trk.get(), 0));
        wrk->AddTail(std::move(trk));
    }
    return 0;
}

// --- The event filter and the conversion of one event ---

int CQuarnEditorUtil::IsConvWrkEvnt(tagMPEVENT& ev, LONGLONG blockStart, int keepAll)
{
    LONGLONG t = 0;
    // An event whose time cannot be converted counts as not wanted. As in the read, ev may come
    // back with its velocity changed.
    return EvntTime(ev, &t) ? TakeEvnt(ev, blockStart + t, keepAll) : 0;
}

int CQuarnEditorUtil::ConvWrkEvnt(tagMPEVENT* ev, CQuarnWrkEvnt* wrkEvnt, LONGLONG blockStart, int* skip, int)
{
    if (skip)
        *skip = 0;
    LONGLONG t = 0;
    if (!ev || !wrkEvnt || !EvntTime(*ev, &t))
        return 1;
    return FillWrkEvnt(ev, wrkEvnt, blockStart, t);
}

bool CQuarnEditorUtil::HasWrkForm(DWORD type)
{
    return type != kType10 && type != MP_EVENT_COMPOUND && CheckStatus(type) != 0;
}

BYTE CQuarnEditorUtil::CheckStatus(DWORD type)
{
    // The packed types get values below 0x80, which no MIDI status byte has, so they cannot be
    // confused with real messages. 0 means that there is no work form, and HasWrkForm relies on
    // that.
    switch (type) {
    case kNrpn: return 0x10;
    case kRpn: return 0x20;
    case kVoice: return 0x30;
    case MP_EVENT_NOTEOFF: return 0x80;
    case MP_EVENT_NOTE: return 0x90;
    case MP_EVENT_KEYAFTERTOUCH: return 0xA0;
    case MP_EVENT_CONTROL: return 0xB0;
    case MP_EVENT_PROGRAM: return 0xC0;
    case MP_EVENT_CHANAFTERTOUCH: return 0xD0;
    case MP_EVENT_PITCHBEND: return 0xE0;
    case MP_EVENT_SYSEX: return 0xF0;
    case MP_EVENT_SYSEXESC: return 0xF7;
    case MP_EVENT_DATA: return 0x50;
    case MP_EVENT_META: return 0xFF;
    case MP_EVENT_NAMED: return 0x40;
    default: return 0;
    }
}

void CQuarnEditorUtil::ResetLastMultiStatusEvnt()
{
    ReadCtx().m_byRpnMsb = 127;
    ReadCtx().m_byRpnLsb = 127;
}

void CQuarnEditorUtil::CheckLastMultiStatusEvnt(const CQuarnWrkEvnt* ev)
{
    // The mask ignores the low four bits, so a status that carries a channel is recognised too.
    if (!ev || (ev->GetStatus() & 0xF0) != 0xB0)
        return;
    if (ev->GetPost1() == 100)
        ReadCtx().m_byRpnLsb = ev->GetPost2();
    else if (ev->GetPost1() == 101)
        ReadCtx().m_byRpnMsb = ev->GetPost2();
}

// --- Steps after the walk ---

int CQuarnEditorUtil::GetSelTrk(CQuarnWrk* wrk, CQuarnWrkTrk** out, int capacity)
{
    if (!wrk || !out)
        return 0;
    int count = 0;
    for (CQuarnWrkTrk* t : *wrk->GetTrkList()) {
        if (!t->GetSelTrk())
            continue;
        // More selected tracks than fit give -1, not a cut-off count; out is then already filled
        // up to capacity. With room for two and three selected tracks, two pointers are written.
        if (count == capacity)
            return -1;
        out[count++] = t;
    }
    return count;
}

namespace {

// Pitch-bend material that belongs to the converted channel even when it
// was read into a context track.
bool IsPbMaterial(const CQuarnWrkEvnt& e)
{
    switch (e.GetStatus()) {
    case 0xE0:
        return true;
    case 0xB0:
        return e.GetPost1() == 100 || e.GetPost1() == 101 || e.GetPost1() == 6;
    case 0x20:
        return e.GetPost1() == 0 && e.GetPost2() == 0;
    case 0xF0:
        return CQuarnXgPart::IsParam(e.GetData(), e.GetDataLen(), CQuarnXgPart::kDevice10, CQuarnXgPart::kLongerThan6,
                                     0x23);
    default:
        return false;
    }
}

} // namespace

int CQuarnEditorUtil::MovePbEvnt(CQuarnWrk* wrk)
{
    if (!wrk)
        return 1;
    // Collected beforehand, as the selected tracks may stand before or after the context track
    // they take events from.
    std::vector<CQuarnWrkTrk*> selected;
    for (CQuarnWrkTrk* t : *wrk->GetTrkList())
        if (t->GetSelTrk())
            selected.push_back(t);
    bool first = true;
    for (CQuarnWrkTrk* t : *wrk->GetTrkList()) {
        if (first || t->GetSelTrk()) {
            first = false;
            continue;
        }
        for (CQuarnWrkBlk* b : *t->GetBlkList()) {
            for (POSITION pos = b->GetHeadPos(); pos;) {
                CQuarnWrkEvnt* e = b->GetNext(pos);
                if (!e || !IsPbMaterial(*e))
                    continue;
                bool copied = false;
                for (CQuarnWrkTrk* s : selected) {
                    CQuarnWrkBlk* target = s->Get(0);
                    // The original port and channel are compared, so an event goes to the track
                    // that stands for the channel it was read from.
                    if (!target || s->GetOrigPort() != t->GetOrigPort() || s->GetOrigCh() != t->GetOrigCh())
                        continue;
                    std::unique_ptr<CQuarnWrkEvnt> copy;
                    // A failed copy only passes over this target. The event is deleted from its
                    // context track if at least one copy was made, otherwise it stays where it is.
                    if (CQuarnWrkUtil::CreateWrkEvnt(wrk, target, &copy))
                        continue;
                    *copy = *e;
                    target->Sort(std::move(copy), 1);
                    copied = true;
                }
                if (copied)
                    CQuarnWrkUtil::DelEvnt(e);
            }
        }
    }
    return 0;
}

int CQuarnEditorUtil::ReassignPartPrmInWrkCond(CQuarnWrk* wrk)
{
    if (!wrk)
        return 1;
    std::vector<CQuarnWrkTrk*> parts;
    bool first = true;
    for (CQuarnWrkTrk* t : *wrk->GetTrkList()) {
        if (!first)
            parts.push_back(t);
        first = false;
    }
    if (parts.empty() || parts.size() > static_cast<size_t>(kMaxChTrk))
        return 1;
    // Checked for all parts before anything is moved, since the steps below use Get(0) and its
    // conditions without asking again.
    for (const CQuarnWrkTrk* p : parts)
        if (p->GetCount() != 1 || !p->Get(0)->GetCond())
            return 1;

    // The part byte names channel and port address; a part's address comes
    // from the separation preferences, else its port stands for it.
    CPLIXManager* host = GetEditorMgr() ? GetEditorMgr()->GetCEditor() : nullptr;
    std::vector<DWORD> address(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        if (GetPortAdrsFromPortNo(host, parts[i]->GetPort(), &address[i]))
            address[i] = parts[i]->GetPort();
    const auto owner = [&](BYTE part) -> int {
        // The low four bits of the part byte are the channel, the high four the address: 0x13
        // looks for channel 3 at address 1. The first match wins.
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i]->GetCh() == (part & 0x0Fu) && address[i] == (part >> 4))
                return static_cast<int>(i);
        return -1;
    };

    for (size_t i = 0; i < parts.size(); ++i) {
        CQuarnWrkEvntOwnList* list = parts[i]->Get(0)->GetCond()->GetPbRangeList();
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            // GetNext moves pos on, so the entry's own position is kept for RemoveAt.
            const POSITION at = pos;
            const CQuarnWrkEvnt* e = list->GetNext(pos);
            QuarnXgPart msg;
            if (!e || e->GetStatus() != 0xF0 ||
                !CQuarnXgPart::Parse(e->GetData(), e->GetDataLen(), CQuarnXgPart::kDevice10,
                                     CQuarnXgPart::kLongerThan6, &msg))
                continue;
            const int to = owner(msg.part);
            if (to == static_cast<int>(i))
                continue;
            // The entry is now owned here. If no part claims it, it is destroyed at the end of
            // this pass; if it goes to a later part, it is met again there and stays, since its
            // owner is then that part.
            std::unique_ptr<CQuarnWrkEvnt> moved = list->RemoveAt(at);
            if (to >= 0)
                parts[static_cast<size_t>(to)]->Get(0)->GetCond()->GetPbRangeList()->AddTail(std::move(moved));
        }
    }
    int result = 0;
    // AddTail put the moved entries at the end regardless of their time, so the lists are sorted
    // once all moves are done.
    for (CQuarnWrkTrk* p : parts)
        result |= CQuarnWrkUtil::SortByTime(p->Get(0)->GetCond()->GetPbRangeList());
    return result;
}
