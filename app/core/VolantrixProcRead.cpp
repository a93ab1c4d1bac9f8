// Reading the selected part of the song into engine work data: the scan of
// the selection (block or event mode, refused selections, pitch bends, the
// XG part messages the reading takes into account), the removal of the XG
// part set-up messages the converted part replaces, and the positions the
// engine reads.

#include "app/core/VolantrixProc.h"

#include "app/core/LumoChInfo.h"
#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEditorUtil.h"
#include "platform/CRuntime.h"
#include "platform/TextCodec.h"
#include "rulegen/framework/RuleTextWriter.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <functional>
#include <new>

namespace {

// Turns what is selected in the song into the work data the engine converts. ReadChannel drives
// it: ScanSelection measures the selection, chooses the mode and records part messages,
// RemovePartSetup deletes set-up messages of the same parts, CollectPositions lists blocks or
// events, and the engine fills the work object from that list. The order matters, since the pitch
// bend flag, the span and the selected events found by the scan steer the later steps. The song is
// read through nested host walks sharing one position; a visitor that stops a walk does not make
// it fail, so failures travel in a separate flag.
constexpr DWORD TrackMask = MP_MASK_MIDI_TRACKS;
constexpr DWORD BlockMask = 31;
constexpr DWORD EventMask = MP_MASK_ALL_EVENTS;
// The scan moves the progress on at the 51st, 102nd and 153rd event it visits, and so on, instead
// of at each one.
constexpr int ProgressEvery = 51;

constexpr const char* NothingSelectedText = "nothing is selected, or the song could not be read.";
constexpr const char* SeveralTracksText = "the selection lies on more than one track.";
constexpr const char* NoNotesText = "a selected block holds no note.";
// Takes the count found first and the limit second; the text for notes at one time does the same.
constexpr const char* TooManyNotesText =
    "not converted: the part holds %d notes, and at most %d notes of one channel can be converted.";
constexpr const char* TooManyAtOneTimeText =
    "not converted: %d notes of the part start at one time, and at most %d notes that start together can be "
    "converted.";
constexpr const char* RefusedText = "the engine refused the selection.";
constexpr const char* NothingCollectedText = "the selection holds nothing to convert.";
constexpr const char* ReadFailedText = "the part could not be read into work data.";

// Parameter addresses of an XG multi-part parameter change.
constexpr BYTE XgBankMsb = 1;
constexpr BYTE XgBankLsb = 2;
constexpr BYTE XgProgram = 3;
constexpr BYTE XgMonoPoly = 5;
constexpr BYTE XgVeloDepth = 12;
constexpr BYTE XgVeloOffset = 13;
constexpr BYTE XgBendPitch = 35;

// An XG multi-part parameter change of device 0: part, address and value.
struct XgPartMessage {
    BYTE part = 0;
    BYTE address = 0;
    BYTE value = 0;
};

// The value is read from d[6], so fewer than seven bytes are turned down. Example: 43 10 4C 08 02
// 0C 40 gives part 2, address 12 (velocity depth) and value 64. When the answer is false, out is
// left as it was.
bool ReadXgPartMessage(const tagMPEVENT& ev, XgPartMessage& out)
{
    if (ev.type != MP_EVENT_SYSEX || ev.length <= 6 || !ev.block)
        return false;
    const BYTE* d = ev.block;
    if (d[0] != 0x43 || d[1] != 0x10 || d[2] != 0x4C || d[3] != 0x08)
        return false;
    out = {d[4], d[5], d[6]};
    return true;
}

// Parts from 16 up match no mask. The range test comes first because a shift by 32 or more would
// be undefined.
bool PartInMask(BYTE part, DWORD mask) { return part < 16 && (mask & (1u << part)) != 0; }

// Channel 9 gives 0x200, the bit PartInMask tests for part 9. A track without a channel of its own
// holds -1, the largest uint32_t, which gives 0 and so adds no part.
DWORD ChannelBit(uint32_t channel) { return channel < 16 ? 1u << channel : 0; }

// The host's items of one kind below pos, in walk order. visit(record)
// answers false to stop the walk. False when the host fails.
template <class Record, class Visit>
bool WalkHost(CPLIXManager* host, MPPOS& pos, DWORD kind, DWORD mask, bool backwards, void (*release)(Record&),
              Visit visit)
{
    POSITION iter = nullptr;
    // A reference into the caller's pos, so visit can read there where its record lies, and the
    // loop sees when the host leaves the item null.
    POSITION& item = kind == MP_KIND_TRACK ? pos.track : kind == MP_KIND_BLOCK ? pos.block : pos.event;
    Record rec;
    HRESULT hr = backwards ? host->GetLast(&pos, kind, &rec, &iter, mask) : host->GetFirst(&pos, kind, &rec, &iter, mask);
    while (SUCCEEDED(hr) && item) {
        const bool more = visit(rec);
        release(rec);
        // Stopping early counts as success, as does a null iterator. A visitor that stops because
        // of an error has to note that itself.
        if (!more || !iter)
            return true;
        // The old record has been released, so the next call gets a fresh one and not its stale
        // contents.
        rec = Record{};
        hr = backwards ? host->GetPrev(&pos, kind, &rec, &iter, mask) : host->GetNext(&pos, kind, &rec, &iter, mask);
    }
    // Reached when the host fails or yields a null item; the record of that last call is released
    // as well.
    release(rec);
    return SUCCEEDED(hr);
}

bool WalkTracks(CPLIXManager* host, MPPOS& pos, bool backwards, const std::function<bool(const _MPTRACKINFO&)>& visit)
{
    // The master track (number 0) is never part of a conversion.
    return WalkHost<_MPTRACKINFO>(host, pos, MP_KIND_TRACK, TrackMask, backwards, MPFreeTrackInfo,
                                  [&](const _MPTRACKINFO& t) { return t.number == 0 ? true : visit(t); });
}

bool WalkBlocks(CPLIXManager* host, MPPOS& pos, const std::function<bool(const _MPBLOCKINFO&)>& visit)
{
    // Drops the block and event an earlier walk left in pos, so that only the track is carried
    // into the new walk.
    pos.block = nullptr;
    pos.event = nullptr;
    return WalkHost<_MPBLOCKINFO>(host, pos, MP_KIND_BLOCK, BlockMask, false, MPFreeBlockInfo, visit);
}

// The events of the block at pos, or those of the kinds in mask: the host
// passes the others over without filling a record for them.
bool WalkEvents(CPLIXManager* host, MPPOS& pos, const std::function<bool(const tagMPEVENT&)>& visit,
                DWORD mask = EventMask)
{
    pos.event = nullptr;
    return WalkHost<tagMPEVENT>(host, pos, MP_KIND_EVENT, mask, false, MPFreeEvent, visit);
}

bool IsSelectedBlock(const _MPBLOCKINFO& b) { return (b.flags & MP_BLOCK_SELECTED) != 0; }
bool IsSelectedEvent(const tagMPEVENT& e) { return (e.flags & MP_EVENT_SELECTED) != 0; }

} // namespace

// Returns TRUE with work filled, or shows a message and returns FALSE with work empty. A work
// event that could not be made ends in std::bad_alloc instead of a message.
BOOL CVolantrixProc::ReadChannel(std::unique_ptr<CQuarnWrk>& work)
{
    work = std::make_unique<CQuarnWrk>();
    UpdateProgress(10);
    UpdatePortNames();
    CQuarnEditorMgr* mgr = m_pEngine ? m_pEngine->GetEditorMgr() : nullptr;
    const CQuarnPrefSetting* s = GetPrefSetting();
    if (!m_pHost || !mgr || !s) {
        work.reset();
        ShowChannelMessage(ReadFailedText, MessageType::IconError);
        return FALSE;
    }
    mgr->SetSeqTrkNo(-1);

    // Refusals from here on go through this: the selected events of the scan and the work object
    // are dropped before the message, so a refused channel leaves neither behind.
    const auto fail = [&](const char* text, UINT type = MessageType::IconWarning) {
        m_pSelEvntList.reset();
        work.reset();
        ShowChannelMessage(text, type);
        return FALSE;
    };
    int blockTracks = 0, eventTracks = 0;
    const int mode = ScanSelection(m_pHost, blockTracks, eventTracks);
    if (mode == kNothingSelected)
        return fail(NothingSelectedText);
    if (mode == kSeveralTracks)
        return fail(SeveralTracksText);
    if (mode == kNoNotes)
        return fail(NoNotesText);
    if (mode == kTooManyNotes) {
        // Nothing of a part past the limits is converted: an error, which a
        // folder conversion counts, not a warning.
        const bool many = m_noteCounts.notes > kMaxNotes;
        // A part that breaks both limits gets the text about the number of notes. The formatted
        // string is a temporary that lives until the return statement ends, so its pointer stays
        // valid throughout fail.
        return fail(many ? FormatC(TooManyNotesText, m_noteCounts.notes, kMaxNotes).c_str()
                         : FormatC(TooManyAtOneTimeText, m_noteCounts.atOneTime, kMaxNotesAtOneTime).c_str(),
                    MessageType::IconError);
    }
    m_pEngine->SetSelMode(static_cast<char>(mode));
    mgr->SetSelMode(static_cast<char>(mode));

    // A failure leaves what was removed so far; the channel's undo step
    // takes it back should the conversion fail later.
    RemovePartSetup(m_pHost);

    // Positions are gathered after the removal, so the list names no set-up event that was just
    // deleted. The list is a member and may still hold the positions of an earlier read.
    m_posList.RemoveAll();
    CollectPositions(m_pHost, m_posList, mode);
    if (m_pEngine->SetPosList(m_pHost, &m_posList) != 0)
        return fail(RefusedText);
    if (m_posList.IsEmpty())
        return fail(NothingCollectedText);

    m_pEngine->SetBlkPosList();
    const int read = CQuarnEditorUtil::ConvWrk_ch(
        m_pHost, &m_posList, s->GetWrkMstrConv(), s->GetWrkVceOutput(), s->GetVeloMusi(), s->GetVeloLimit(),
        s->GetVelo(), s->GetAllWrk(), work.get(), 0, m_iReadOption, &m_voice, m_set.Stroke().m_bQedChkStrokPtn,
        m_set.m_iCategory, CVolantrixProc::PhraseThinningTicks(m_set.Stroke().GetPhraseMabikiTime()));
    if (read != 0) {
        // The read makes a work event of every event it takes in: one it
        // could not make is memory run out, which fails the channel as an
        // allocation that throws does (CConversionController).
        if (CQuarnContext::Current().m_strErrPos == CQuarnEditorUtil::kErrCreateWrkEvnt)
            throw std::bad_alloc();
        return fail(ReadFailedText);
    }
    return TRUE;
}

// Walks the tracks from last to first and returns the mode or the reason for a refusal. On the way
// it sets the span, the selected event list, the note counts, the pitch bend flag and the bank,
// program and velocity records. partMask grows as selected blocks are met, so a part message
// counts only once a selected block of its part has been reached; with nothing but events selected
// it stays 0 and no part message is taken.
int CVolantrixProc::ScanSelection(CPLIXManager* host, int& blockTracks, int& eventTracks)
{
    blockTracks = 0;
    eventTracks = 0;
    m_llSpanStart = 0;
    m_llSpanEnd = 0;
    m_pSelEvntList = std::make_unique<CQuarnPosList>();
    int blocks = 0, events = 0;
    // Notes of the selected blocks and selected notes, with the longest run
    // of notes at one time as the walk meets them (a block's events, and a
    // track's selected events, come in time order).
    struct Counter {
        NoteCounts counts;
        // No note has been met yet; a time from 0 up then starts a run of 1.
        LONGLONG runTime = -1;
        int run = 0;
        // Notes at 480, 480, 480 and 960 give runs of 1, 2, 3 and 1, so atOneTime ends at 3. Only
        // the note just before is compared, which is why time order is needed.
        void Note(LONGLONG time)
        {
            ++counts.notes;
            run = time == runTime ? run + 1 : 1;
            runTime = time;
            counts.atOneTime = std::max(counts.atOneTime, run);
        }
    } blockNotes, eventNotes;
    DWORD partMask = 0;
    bool noNoteBlock = false;
    bool failed = false;
    int visited = 0;

    MPPOS pos;
    const bool walked = WalkTracks(host, pos, true, [&](const _MPTRACKINFO& track) {
        bool trackHasBlock = false, trackHasEvent = false;
        const bool ok = WalkBlocks(host, pos, [&](const _MPBLOCKINFO& block) {
            LONGLONG blockStart = 0;
            // A time that cannot be read gives up the whole scan: failed ends the nested walks one
            // after the other.
            if (!CQuarnEditorUtil::BlkStart(block, &blockStart)) {
                failed = true;
                return false;
            }
            const bool selected = IsSelectedBlock(block);
            if (selected) {
                ++blocks;
                // Counts a track once, however many of its blocks are selected.
                if (!trackHasBlock)
                    ++blockTracks;
                trackHasBlock = true;
                // Set before the block's events are walked, so that part messages in this very
                // block are taken already.
                partMask |= ChannelBit(track.channel);
            }
            bool hasNote = false;
            // Block notes are timed from the start of their block. Without this reset, the last
            // note of one block and the first of the next, both at 0 say, would count as starting
            // together.
            blockNotes.runTime = -1;
            const auto tick = [&] {
                if (++visited % ProgressEvery == 0)
                    UpdateProgress(0);
            };
            const auto takeSelected = [&](const tagMPEVENT& ev) {
                LONGLONG time = 0, length = 0;
                if (!CQuarnEditorUtil::EvntTime(ev, &time) ||
                    (ev.type == MP_EVENT_NOTE && !CQuarnEditorUtil::TimeConvert(ev.length, &length))) {
                    failed = true;
                    return false;
                }
                // An event at 480 in a block that starts at 1920 lies at 2400. A note of length
                // 240 there ends at 2640; other kinds keep length 0 and end where they start.
                const LONGLONG start = time + blockStart;
                const LONGLONG end = start + length;
                if (ev.type == MP_EVENT_NOTE)
                    eventNotes.Note(start);
                // The first selected event sets both ends, because the initial 0 is no measured
                // time. For that reason events is raised only after both tests.
                if (events == 0 || start < m_llSpanStart)
                    m_llSpanStart = start;
                if (events == 0 || end > m_llSpanEnd)
                    m_llSpanEnd = end;
                ++events;
                if (!trackHasEvent)
                    ++eventTracks;
                trackHasEvent = true;
                m_pSelEvntList->AddTail(std::make_unique<CQuarnPos>(pos.track, pos.block, pos.event));
                return true;
            };
            const auto takePartMessage = [&](const tagMPEVENT& ev) {
                XgPartMessage xg;
                if (!ReadXgPartMessage(ev, xg) || !PartInMask(xg.part, partMask))
                    return true;
                LONGLONG time = 0;
                if (!CQuarnEditorUtil::EvntTime(ev, &time)) {
                    failed = true;
                    return false;
                }
                // Bank and program entries also keep where the event lies, velocity entries just
                // kind, time and value. Messages at other addresses leave no record.
                if (xg.address == XgBankMsb || xg.address == XgBankLsb || xg.address == XgProgram) {
                    auto entry = std::make_unique<CPgBselEvnt>();
                    entry->SetKind(static_cast<char>(xg.address));
                    entry->SetTime(time);
                    entry->SetVal(xg.value);
                    entry->SetEventIDs(pos.track, pos.block, pos.event);
                    m_pPgBsel->InsertEvnt(std::move(entry));
                } else if (xg.address == XgVeloDepth || xg.address == XgVeloOffset) {
                    auto entry = std::make_unique<CVeloSensEvnt>();
                    entry->SetKind(xg.address == XgVeloDepth ? CVeloSensEvnt::kDepth : CVeloSensEvnt::kOffset);
                    entry->SetTime(time);
                    entry->SetVal(xg.value);
                    m_pVeloSens->InsertEvnt(std::move(entry));
                }
                return true;
            };
            bool eventsOk = true;
            if (selected) {
                eventsOk = WalkEvents(host, pos, [&](const tagMPEVENT& ev) {
                    tick();
                    if (ev.type == MP_EVENT_NOTE) {
                        hasNote = true;
                        blockNotes.Note(static_cast<LONGLONG>(ev.time));
                    }
                    if (IsSelectedEvent(ev) && !takeSelected(ev))
                        return false;
                    // The two 7-bit halves at rest make 64 * 128 + 0 = 8192, so only a bend away
                    // from the centre counts. The flag makes RemovePartSetup keep the bend range
                    // messages.
                    if (ev.type == MP_EVENT_PITCHBEND && ev.data[1] * 128 + ev.data[0] - 8192 != 0)
                        m_bPbExist = 1;
                    return takePartMessage(ev);
                });
            } else {
                // Outside the selected blocks only selected events and the
                // part messages of the parts selected so far count: the host
                // hands out just those, where a song is mostly notes nobody
                // selected. A selected part message is taken in the first walk.
                eventsOk = WalkEvents(host, pos, [&](const tagMPEVENT& ev) {
                    tick();
                    return takeSelected(ev) && takePartMessage(ev);
                }, EventMask | MP_MASK_SELECTED);
                // With an empty mask takePartMessage would pass over each message, so the second
                // walk is spared.
                if (eventsOk && !failed && partMask != 0)
                    eventsOk = WalkEvents(host, pos, [&](const tagMPEVENT& ev) {
                        tick();
                        return IsSelectedEvent(ev) || takePartMessage(ev);
                    }, MP_EVENT_SYSEX);
            }
            if (!eventsOk)
                failed = true;
            if (selected && !hasNote)
                noNoteBlock = true;
            return !failed;
        });
        if (!ok)
            failed = true;
        return !failed;
    });
    // Read errors share the answer of an empty selection; the text ReadChannel shows for it names
    // both cases.
    if (!walked || failed)
        return kNothingSelected;

    if (noNoteBlock) {
        // A selected block without notes is accepted only with the pattern option on and category
        // 0 or 4. The test precedes the choice of mode, so it also refuses a selection that would
        // have been read by its events.
        const bool patterns = m_set.Stroke().m_bQedChkStrokPtn != 0;
        if (!patterns || (m_set.m_iCategory != 0 && m_set.m_iCategory != 4))
            return kNoNotes;
    }
    // With both blocks and events selected the setting decides, and block mode stands in when
    // there are no settings.
    int mode = kNothingSelected;
    if (blocks == 0 && events > 0)
        mode = kEventMode;
    else if (blocks > 0 && events == 0)
        mode = kBlockMode;
    else if (blocks > 0 && events > 0)
        mode = GetPrefSetting() ? GetPrefSetting()->GetBlkEvntPriority() : kBlockMode;
    // Only the tracks of the chosen mode count: blocks on one track with selected events on three
    // pass in block mode and are refused in event mode.
    if ((mode == kBlockMode && blockTracks > 1) || (mode == kEventMode && eventTracks > 1))
        return kSeveralTracks;
    // Stored before the limit test, because ReadChannel puts these counts into its refusal text.
    m_noteCounts = mode == kBlockMode ? blockNotes.counts : eventNotes.counts;
    if (!IsWithinLimits(m_noteCounts))
        return kTooManyNotes;
    return mode;
}

// Bank and program messages stay; the mono/poly and velocity ones go, and the bend range goes when
// the scan met no real bend. It must follow ScanSelection, which sets that flag, and it walks the
// tracks in the same order, so partMask grows alike and covers the same parts at each block.
// Returns 0, or 1 on failure with the deletions made so far left in place.
int CVolantrixProc::RemovePartSetup(CPLIXManager* host)
{
    CQuarnEditorMgr* mgr = m_pEngine ? m_pEngine->GetEditorMgr() : nullptr;
    if (!mgr)
        return 1;
    DWORD partMask = 0;
    bool failed = false;
    MPPOS pos;
    const bool walked = WalkTracks(host, pos, true, [&](const _MPTRACKINFO& track) {
        const bool ok = WalkBlocks(host, pos, [&](const _MPBLOCKINFO& block) {
            if (IsSelectedBlock(block))
                partMask |= ChannelBit(track.channel);
            const bool eventsOk = WalkEvents(host, pos, [&](const tagMPEVENT& ev) {
                XgPartMessage xg;
                if (!ReadXgPartMessage(ev, xg) || !PartInMask(xg.part, partMask))
                    return true;
                const bool remove = xg.address == XgMonoPoly || xg.address == XgVeloDepth ||
                                    xg.address == XgVeloOffset || (xg.address == XgBendPitch && !m_bPbExist);
                if (!remove)
                    return true;
                // Each deletion has a lock of its own, given back before the result is looked at,
                // so a failed deletion does not leave it held.
                if (FAILED(mgr->CreateMpLock(1))) {
                    failed = true;
                    return false;
                }
                // The host gets a copy, so nothing it writes there can disturb the position the
                // running walk goes on from.
                MPPOS at = pos;
                const HRESULT hr = host->DeleteData(MP_KIND_EVENT, &at);
                mgr->DeleteMpLock();
                if (FAILED(hr)) {
                    failed = true;
                    return false;
                }
                return true;
            }, MP_EVENT_SYSEX); // part parameters are system exclusive, and a song is mostly notes
            return eventsOk && !failed;
        });
        return ok && !failed;
    });
    return walked && !failed ? 0 : 1;
}

// Walks the tracks forwards, unlike the scan, so the list follows track order. Returns mode, or -1
// when a read failed. Event mode relies on the span and the selected events of ScanSelection; that
// list is dropped at the end, so another call needs a new scan.
int CVolantrixProc::CollectPositions(CPLIXManager* host, CQuarnPosList& list, int mode)
{
    bool failed = false;
    MPPOS pos;
    const bool walked = WalkTracks(host, pos, false, [&](const _MPTRACKINFO& track) {
        const bool ok = WalkBlocks(host, pos, [&](const _MPBLOCKINFO& block) {
            if (mode == kBlockMode) {
                // A position with a null event stands for the whole block.
                if (IsSelectedBlock(block))
                    list.AddTail(std::make_unique<CQuarnPos>(pos.track, pos.block, nullptr));
                return true;
            }
            // Event mode: the blocks of tracks that hold a selected event.
            const CQuarnPos* ref = nullptr;
            // The track's first listed event serves as the reference. A track without one adds
            // nothing, even if its events lie within the span.
            if (m_pSelEvntList)
                for (const CQuarnPos* p : *m_pSelEvntList)
                    if (p->GetTrk() == pos.track) {
                        ref = p;
                        break;
                    }
            if (!ref)
                return true;
            // On a track without a channel of its own only the events of the
            // selected event's channel belong to the part.
            uint32_t refChannel = 0;
            const bool ownChannel = track.channel != static_cast<uint32_t>(-1);
            if (!ownChannel) {
                MPPOS refPos{ref->GetTrk(), ref->GetBlk(), ref->GetEvnt()};
                tagMPEVENT refEvent;
                const HRESULT hr = host->GetData(&refPos, MP_KIND_EVENT, &refEvent, EventMask);
                // Copied before the record is released, and released before the result is tested,
                // so a failed read frees the record too.
                refChannel = refEvent.channel;
                MPFreeEvent(refEvent);
                if (FAILED(hr)) {
                    failed = true;
                    return false;
                }
            }
            LONGLONG blockStart = 0;
            if (!CQuarnEditorUtil::BlkStart(block, &blockStart)) {
                failed = true;
                return false;
            }
            const bool eventsOk = WalkEvents(host, pos, [&](const tagMPEVENT& ev) {
                LONGLONG time = 0, length = 0;
                if (!CQuarnEditorUtil::EvntTime(ev, &time)) {
                    failed = true;
                    return false;
                }
                const bool selectedNote = ev.type == MP_EVENT_NOTE && IsSelectedEvent(ev);
                // Only selected notes get a length, so other events are judged by their start.
                // With a span of 2400 to 2640, an unselected note at 2600 is taken however long it
                // is, and one at 2700 is not.
                if (selectedNote && !CQuarnEditorUtil::TimeConvert(ev.length, &length)) {
                    failed = true;
                    return false;
                }
                const LONGLONG start = time + blockStart;
                const LONGLONG end = start + length;
                // Events inside the span are taken whether selected or not, and both ends belong
                // to it: an event at exactly 2640 still counts.
                if (start < m_llSpanStart || end > m_llSpanEnd)
                    return true;
                if (!ownChannel && ev.channel != refChannel)
                    return true;
                list.AddTail(std::make_unique<CQuarnPos>(pos.track, pos.block, pos.event));
                return true;
            });
            return eventsOk && !failed;
        });
        return ok && !failed;
    });
    m_pSelEvntList.reset();
    return walked && !failed ? mode : -1;
}

void CVolantrixProc::UpdatePortNames()
{
    // ReadChannel calls this before it tests the host itself, so a null host has to be accepted
    // here.
    if (!m_pHost)
        return;
    MPPORTLIST ports;
    if (FAILED(m_pHost->GetPortList(1, &ports))) {
        // The list is freed on failure too, and the port names are left as they were.
        MPFreePortList(ports);
        return;
    }
    CExStringList names;
    std::vector<DWORD> ids;
    for (uint32_t i = 0; i < ports.count; ++i) {
        std::string name = ports.ports[i].name ? Utf16ToUtf8(ports.ports[i].name) : std::string();
        if (name == CQuarnCoreMN::kNoPort)
            name = CQuarnCoreMN::kNoPortShown;
        names.emplace_back(name);
        // Names and ids stay in step: entry n of each describes the same port, and a port without
        // a name keeps its place with an empty one.
        ids.push_back(ports.ports[i].port);
    }
    MPFreePortList(ports);
    CQuarnEditorUtil::ResetPortName(&names, ids.data(), static_cast<int>(ids.size()));
}

// Makes the whole number ReadChannel hands to the read from the setting's floating-point time.
ULONG CVolantrixProc::PhraseThinningTicks(double time) { return static_cast<ULONG>(CRuleTextWriter::Trunc(time)); }
