/*
 * Edits a song in place so that an XG instrument is set up before the first music arrives.
 * CheckXgSetup drives the work inside one undo step: it searches for reset messages, deletes the
 * unwanted ones, then places the XG System On and hands the timing to EnsureLeadIn. Searches read
 * events live and stop early, while edits that delete or move events walk a snapshot of each
 * block, because positions are searched again after changes. Two members carry results back to
 * CheckXgSetup: m_removed feeds the report, and m_tooLate turns the closing of the step into an
 * abort.
 */
#include "song/XgSetupCheck.h"

#include "platform/CRuntime.h"
#include "song/DocumentApp.h"
#include "song/Meter.h"
#include "song/Tempo.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Stored without the leading 0xF0 status byte but with the closing 0xF7. IsXgSystemOn compares
// only the first six bytes, so the device byte 0x10 has to match while the data byte after them
// may differ.
constexpr BYTE XgSystemOn[8] = {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7};
constexpr LONGLONG FiftyMilliseconds = 500000; // reference-time units
constexpr LONG LeadInTicks = 60;

struct Slot {
    POSITION track;
    POSITION block;
    POSITION event;
    LONG time; // absolute
    SongEventRecord rec;
};

// Every event of a block in list order, with absolute times, up to and with
// the first at `limit` or later, into `slots`. An edit walks this copy, as
// its own edits move and remove the block's events; each walk keeps one
// vector for all its blocks.
void BlockSlots(const CVolantrixDoc& doc, POSITION track, POSITION block, std::vector<Slot>& slots,
                LONG limit = CXgSetupCheck::NoTime)
{
    slots.clear();
    SongEventRecord rec;
    for (POSITION e = doc.GetFirstEventPos(track, block); e;) {
        // GetNextEvent advances e, so the position of the event being read has to be saved first.
        const POSITION at = e;
        if (!doc.GetNextEvent(track, block, e, rec, TRUE))
            break;
        slots.push_back(Slot{track, block, at, rec.time, rec});
        // The event that reaches the limit is stored before the loop ends, because WalkLeading
        // compares moved times against it.
        if (rec.time >= limit)
            break;
    }
}

// The events of a block in list order, read one at a time, until `f`
// answers false; false when it did. For the walks that change nothing, which
// mostly stop at a block's first event.
template <class F>
bool EachSlot(const CVolantrixDoc& doc, POSITION track, POSITION block, F f)
{
    Slot slot{track, block, nullptr, 0, {}};
    for (POSITION e = doc.GetFirstEventPos(track, block); e;) {
        slot.event = e;
        if (!doc.GetNextEvent(track, block, e, slot.rec, TRUE))
            break;
        slot.time = slot.rec.time;
        if (!f(static_cast<const Slot&>(slot)))
            return false;
    }
    return true;
}

// Calls f for each block, track by track. An answer of false ends the walk over all tracks, not
// just the current one, so callers that want to skip the rest of one block must still answer true.
template <class F>
void ForEachBlock(const CVolantrixDoc& doc, bool channelTracksOnly, F f)
{
    const OwnedPtrList<CTrack>& tracks = doc.GetTrackList();
    for (POSITION t = tracks.GetHeadPosition(); t; t = tracks.Next(t)) {
        if (channelTracksOnly && tracks.GetAt(t)->GetInfo().number == 0)
            continue;
        for (POSITION b = doc.GetFirstBlockPos(t); b; b = OwnedPtrList<CBlock>::Next(b))
            if (!f(t, b))
                return;
    }
}

// Song-wide settings that stay where they are when events move.
bool StaysInPlace(const SongEventRecord& rec, LONG time)
{
    // The set-up messages stay at any time, but meter and tempo events only at tick 0, where they
    // apply to the song from its start. A tempo change at tick 960 moves along with the music.
    return CXgSetupCheck::IsXgSystemOn(rec) || CXgSetupCheck::IsGmSystemOn(rec) ||
           (time == 0 && (IsMeterEvent(rec) || IsTempoEvent(rec)));
}

bool IsBankSelect(const SongEventRecord& rec)
{
    // Controllers 0 and 32 are the coarse and fine halves of a bank select, and both count.
    return rec.type == EventType::ControlChange && (rec.data[0] == 0 || rec.data[0] == 32);
}
} // namespace

bool CXgSetupCheck::IsXgSystemOn(const SongEventRecord& rec)
{
    return rec.type == EventType::SysEx && rec.block && rec.size > 6 && std::memcmp(rec.block, XgSystemOn, 6) == 0;
}

bool CXgSetupCheck::IsGmSystemOn(const SongEventRecord& rec)
{
    // Byte 1 is the device number and is not compared, so a message to any device matches. The
    // size test comes first and keeps the byte reads inside the block.
    return rec.type == EventType::SysEx && rec.block && rec.size > 4 && rec.block[0] == 0x7E && rec.block[2] == 0x09 &&
           rec.block[3] == 0x01;
}

bool CXgSetupCheck::IsGsReset(const SongEventRecord& rec)
{
    if (rec.type != EventType::SysEx || !rec.block || rec.size <= 8)
        return false;
    const BYTE* b = rec.block;
    if (b[0] != 0x41 || b[2] != 0x42 || b[3] != 0x12 || b[5] != 0x00 || b[6] != 0x7F)
        return false;
    // Two forms pass: address 40 00 7F with value 00 and checksum 41, as in 41 10 42 12 40 00 7F
    // 00 41, and address 00 00 7F with any value. Byte 1, the device number, is free in both.
    return (b[4] == 0x40 && b[7] == 0x00 && b[8] == 0x41) || b[4] == 0x00;
}

BOOL CXgSetupCheck::GetSeqSpecificByte(DWORD size, const BYTE* bytes, BYTE& value)
{
    // On FALSE, value is left as the caller set it.
    if (size != 4 || !bytes || bytes[0] != 0x43 || bytes[1] == 0 || bytes[2] == 1)
        return FALSE;
    value = bytes[3];
    return TRUE;
}

// --- Searches ------------------------------------------------------------------

template <class Match>
CXgSetupCheck::Found CXgSetupCheck::FindFirst(Match match) const
{
    Found found;
    ForEachBlock(*m_pDoc, true, [&](POSITION t, POSITION b) {
        // The inner false on a match makes EachSlot answer false, which ends the outer walk too.
        // The match is first in track order and not necessarily in time: a message at tick 480 in
        // an earlier track wins over one at tick 0 in a later track.
        return EachSlot(*m_pDoc, t, b, [&](const Slot& slot) {
            if (!match(slot.rec))
                return true;
            found = Found{t, b, slot.event, slot.time};
            return false;
        });
    });
    return found;
}

CXgSetupCheck::SetUpMessages CXgSetupCheck::FindSetUpMessages() const
{
    SetUpMessages found;
    ForEachBlock(*m_pDoc, true, [&](POSITION t, POSITION b) {
        return EachSlot(*m_pDoc, t, b, [&](const Slot& slot) {
            const auto take = [&](Found& first, bool (*match)(const SongEventRecord&)) {
                if (!first.Exists() && match(slot.rec))
                    first = Found{t, b, slot.event, slot.time};
            };
            take(found.xgSystemOn, IsXgSystemOn);
            take(found.gsReset, IsGsReset);
            take(found.gmSystemOn, IsGmSystemOn);
            // Going on while one of the three is still missing means a song lacking any of them is
            // read to its end.
            return !(found.xgSystemOn.Exists() && found.gsReset.Exists() && found.gmSystemOn.Exists());
        });
    });
    return found;
}

CXgSetupCheck::Found CXgSetupCheck::FindGsReset() const { return FindFirst(IsGsReset); }
CXgSetupCheck::Found CXgSetupCheck::FindXgSystemOn() const { return FindFirst(IsXgSystemOn); }
CXgSetupCheck::Found CXgSetupCheck::FindGmSystemOn() const { return FindFirst(IsGmSystemOn); }

// Each block is read only up to its first event that qualifies, which relies on a block's list
// being in time order. The result of EachSlot is dropped on purpose, so that the other blocks are
// still compared. NoTime comes back when nothing qualifies.
LONG CXgSetupCheck::FirstEventTime() const
{
    LONG first = NoTime;
    ForEachBlock(*m_pDoc, true, [&](POSITION t, POSITION b) {
        EachSlot(*m_pDoc, t, b, [&](const Slot& slot) {
            if (IsXgSystemOn(slot.rec) || IsGmSystemOn(slot.rec))
                return true;
            first = std::min(first, slot.time);
            return false;
        });
        return true;
    });
    return first;
}

LONG CXgSetupCheck::FirstNoteTime() const
{
    LONG first = NoTime;
    ForEachBlock(*m_pDoc, true, [&](POSITION t, POSITION b) {
        EachSlot(*m_pDoc, t, b, [&](const Slot& slot) {
            if (slot.rec.type != EventType::Note)
                return true;
            first = std::min(first, slot.time);
            return false;
        });
        return true;
    });
    return first;
}

// --- Edits ---------------------------------------------------------------------------

BOOL CXgSetupCheck::DeleteAt(POSITION track, POSITION block, POSITION event)
{
    return m_pDoc->DeleteEvent(track, block, event, TRUE);
}

BOOL CXgSetupCheck::InsertXgSystemOn(LONG time)
{
    // The index counts from zero, so this is the second track in the list. Without it, or without
    // a block in it, nothing is inserted and the answer is FALSE.
    const POSITION track = m_pDoc->GetTrackList().FindIndex(1);
    const POSITION block = track ? m_pDoc->GetFirstBlockPos(track) : nullptr;
    BlockRecord info;
    if (!block || !m_pDoc->GetBlockInfo(track, block, info))
        return FALSE;
    SongEventRecord rec;
    rec.type = EventType::SysEx;
    // Event records are written relative to their block: absolute tick 0 in a block starting at
    // 1920 becomes -1920.
    rec.time = time - info.start;
    rec.size = sizeof XgSystemOn;
    rec.block = const_cast<BYTE*>(XgSystemOn);
    return m_pDoc->InsertEvent(track, block, rec, FALSE, 0) != nullptr;
}

// Covers the channel tracks and includes events exactly at `from`. The first failed deletion ends
// the walk; what was deleted before it stays deleted and counted.
BOOL CXgSetupCheck::DeleteBankSelects(LONG from)
{
    BOOL ok = TRUE;
    std::vector<Slot> slots;
    ForEachBlock(*m_pDoc, true, [&](POSITION t, POSITION b) {
        BlockSlots(*m_pDoc, t, b, slots);
        for (const Slot& slot : slots)
            if (IsBankSelect(slot.rec) && slot.time >= from) {
                if (!DeleteAt(t, b, slot.event)) {
                    ok = FALSE;
                    return false;
                }
                ++m_removed.bankSelects;
            }
        return true;
    });
    return ok;
}

BOOL CXgSetupCheck::MoveEventTo(POSITION track, POSITION block, POSITION event, LONG time)
{
    SongEventRecord rec;
    BlockRecord info;
    if (!m_pDoc->GetEvent(track, block, event, rec) || !m_pDoc->GetBlockInfo(track, block, info))
        return FALSE;
    rec.time = time - info.start;
    // The copy goes in before the original is deleted, so a failed insertion loses nothing.
    // Afterwards the event stands at a new position, and the one passed in must not be used again.
    return m_pDoc->InsertEvent(track, block, rec, TRUE, 0) && DeleteAt(track, block, event);
}

BOOL CXgSetupCheck::DeleteEventsBefore(LONG time)
{
    BOOL ok = TRUE;
    std::vector<Slot> slots;
    ForEachBlock(*m_pDoc, false, [&](POSITION t, POSITION b) {
        BlockSlots(*m_pDoc, t, b, slots);
        for (const Slot& slot : slots) {
            // Events exactly at `time` stay, which keeps the XG System On that CheckXgSetup is
            // about to move. Meta events and set-up messages stay wherever they are. The walk
            // includes the master track.
            if (slot.time >= time || IsXgSystemOn(slot.rec) || IsGmSystemOn(slot.rec) ||
                slot.rec.type == EventType::Meta)
                continue;
            if (!DeleteAt(t, b, slot.event)) {
                ok = FALSE;
                return false;
            }
            ++m_removed.eventsBeforeXgOn;
        }
        return true;
    });
    return ok;
}

BOOL CXgSetupCheck::ShiftEventsFrom(LONG from, LONG amount)
{
    // The whole song in one change where its blocks allow it: moved one by
    // one, each event went into its place from the block's end and left an
    // undo record of its own.
    std::vector<CVolantrixDoc::EventShift> shifts;
    ForEachBlock(*m_pDoc, false, [&](POSITION t, POSITION b) {
        CVolantrixDoc::EventShift shift{t, b, {}};
        EachSlot(*m_pDoc, t, b, [&](const Slot& slot) {
            if (slot.time >= from && !StaysInPlace(slot.rec, slot.time))
                shift.events.push_back(slot.event);
            return true;
        });
        if (!shift.events.empty())
            shifts.push_back(std::move(shift));
        return true;
    });
    // The fallback below collects the events afresh and moves all of them, so it relies on a
    // refused ShiftEventsLater having moved none; otherwise some would be shifted twice.
    if (shifts.empty() || m_pDoc->ShiftEventsLater(shifts, amount))
        return TRUE;
    BOOL ok = TRUE;
    std::vector<Slot> slots;
    ForEachBlock(*m_pDoc, false, [&](POSITION t, POSITION b) {
        BlockSlots(*m_pDoc, t, b, slots);
        for (const Slot& slot : slots)
            if (slot.time >= from && !StaysInPlace(slot.rec, slot.time) &&
                !MoveEventTo(t, b, slot.event, slot.time + amount)) {
                ok = FALSE;
                return false;
            }
        return true;
    });
    return ok;
}

LONG CXgSetupCheck::LatestEventFrom(LONG from) const
{
    LONG latest = from;
    ForEachBlock(*m_pDoc, false, [&](POSITION t, POSITION b) {
        EachSlot(*m_pDoc, t, b, [&](const Slot& slot) {
            // This condition must stay the same as the one in ShiftEventsFrom, or the range check
            // in EnsureLeadIn would judge a different set of events. With no such event the result
            // is `from` itself.
            if (slot.time >= from && !StaysInPlace(slot.rec, slot.time))
                latest = std::max(latest, slot.time);
            return true;
        });
        return true;
    });
    return latest;
}

// Moves, or only tests, the events before `limit` in each block, and stops as soon as order is
// restored. With amount 100 and events at 0, 40 and 300, the first goes to 100, which is past 40,
// so the second goes to 140; that is before 300, so the third stays. Landing exactly on the next
// event's tick does not stop the walk.
template <class Act>
BOOL CXgSetupCheck::WalkLeading(LONG amount, LONG limit, Act act) const
{
    BOOL ok = TRUE;
    std::vector<Slot> slots;
    ForEachBlock(*m_pDoc, false, [&](POSITION t, POSITION b) {
        // The walk ends at the first event at the limit: no later one is read.
        BlockSlots(*m_pDoc, t, b, slots, limit);
        for (size_t i = 0; i < slots.size(); ++i) {
            const Slot& slot = slots[i];
            if (slot.time >= limit)
                break;
            if (StaysInPlace(slot.rec, slot.time))
                continue;
            // The sum is made in 64 bits and then capped at NoTime, so a large time cannot wrap
            // round to a negative one.
            const LONGLONG moved = LONGLONG(slot.time) + amount;
            if (!act(slot, static_cast<LONG>(std::min<LONGLONG>(moved, NoTime)))) {
                ok = FALSE;
                return false;
            }
            // Once a moved event lies before the next unmoved one, the
            // block is in order again.
            if (i + 1 < slots.size() && moved < slots[i + 1].time)
                break;
        }
        return true;
    });
    return ok;
}

BOOL CXgSetupCheck::ShiftLeadingEvents(LONG amount, LONG limit)
{
    return WalkLeading(amount, limit,
                       [&](const Slot& slot, LONG to) { return MoveEventTo(slot.track, slot.block, slot.event, to); });
}

// A dry run of ShiftLeadingEvents through the same walk: nothing moves, and the answer is FALSE as
// soon as one event would land on or after the first note.
BOOL CXgSetupCheck::HasRoomBeforeFirstNote(LONG amount, LONG firstNote) const
{
    // The walk answers TRUE when no event stands before the note, so this comparison has to be
    // made separately.
    if (firstNote < amount)
        return FALSE;
    return WalkLeading(amount, firstNote, [&](const Slot&, LONG to) { return to < firstNote; });
}

BOOL CXgSetupCheck::ReplaceWithXgSystemOn(POSITION track, POSITION block, POSITION event)
{
    SongEventRecord rec;
    if (!m_pDoc->GetEvent(track, block, event, rec))
        return FALSE;
    BlockRecord info;
    m_pDoc->GetBlockInfo(track, block, info);
    SongEventRecord on;
    on.type = EventType::SysEx;
    // Relative to the block, this is absolute tick 0.
    on.time = -info.start;
    on.size = sizeof XgSystemOn;
    on.block = const_cast<BYTE*>(XgSystemOn);
    return m_pDoc->SetEvent(track, block, event, on, FALSE) != nullptr;
}

BOOL CXgSetupCheck::EnsureLeadIn(LONG x, LONG f)
{
    const LONGLONG gap = m_pDoc->TickToRefTime(f) - m_pDoc->TickToRefTime(x);
    // The needed time depends on the tempo, so it is worked out in reference time and turned back
    // into ticks. At 120 beats a minute and 480 ticks a quarter note, 60 ticks last 62.5 ms; with
    // 50 ms added, the first event belongs at tick 108. If it stands at 20, amount is 88.
    const LONGLONG need = m_pDoc->TickToRefTime(LeadInTicks) + FiftyMilliseconds;
    if (gap >= need)
        return TRUE;
    const LONG target = m_pDoc->RefTimeToTick(m_pDoc->TickToRefTime(x) + need);
    const LONG amount = target - f;
    const LONG firstNote = FirstNoteTime();
    if (HasRoomBeforeFirstNote(amount, firstNote))
        return ShiftLeadingEvents(amount, firstNote);
    // No room before the first note: the music moves one measure later.
    LONG measure = 1, beat = 1, tick = 0;
    m_pDoc->TickToMeasure(firstNote, measure, beat, tick);
    // Keeping beat and tick preserves the note's place in the measure. In 4/4 at 480 ticks a
    // quarter note, a first note at tick 50 goes to 1970.
    const LONG later = m_pDoc->MeasureToTick(measure + 1, beat, tick);
    // Events near the end of the song's time would wrap to its start.
    const LONG latest = LatestEventFrom(firstNote);
    if (later <= firstNote || LONGLONG(latest) + (LONGLONG(later) - firstNote) > LastTick) {
        // Setting this tells CheckXgSetup to abort; a FALSE from a failed edit does not set it.
        // Nothing has been moved yet at this point.
        m_tooLate = latest;
        return FALSE;
    }
    // The music has to move first to open the gap. The leading events then move within it, with
    // the first note's new time as their limit.
    return ShiftEventsFrom(firstNote, later - firstNote) && ShiftLeadingEvents(amount, later);
}

// --- The check ----------------------------------------------------------------------

BOOL CXgSetupCheck::CheckXgSetup()
{
    if (!m_pDoc)
        return FALSE;
    // Cleared so that a second check with the same object does not report or refuse on old
    // results.
    m_removed = Removed{};
    m_tooLate.reset();
    if (!m_pDoc->OpenUndoStep(StepName))
        return FALSE;
    // The three searches in one walk; what an edit can change is searched
    // again after it.
    const SetUpMessages opening = FindSetUpMessages();
    const Found& xg = opening.xgSystemOn;

    // A reset that the XG System On does not follow leaves bank selects of
    // another instrument family behind.
    auto resetMessage = [&](const Found& reset, int& count) {
        if (!DeleteAt(reset.track, reset.block, reset.event))
            return;
        ++count;
        // Bank selects survive only if an XG System On stands at or after the reset and no later
        // than the first note. With the reset at 0 and XG at 480, a first note at 960 keeps them,
        // while one at 240 has them deleted.
        if (!xg.Exists() || xg.time < reset.time || FirstNoteTime() < xg.time)
            DeleteBankSelects(0);
    };
    const Found& gs = opening.gsReset;
    if (gs.Exists()) {
        // The question comes before the first edit, so on Cancel the step can simply be closed
        // with the song unchanged.
        if (m_pDoc->AskGsSong() == DialogAnswer::Cancel) {
            m_pDoc->CloseUndoStep();
            return FALSE;
        }
        resetMessage(gs, m_removed.gsResets);
    }
    // Handling the GS reset may have deleted events, so the position found earlier is not reused.
    const Found gm = gs.Exists() ? FindGmSystemOn() : opening.gmSystemOn;
    if (gm.Exists())
        resetMessage(gm, m_removed.gmSystemOns);

    if (m_pDoc->GetPLIXManager()) {
        const Found on = gs.Exists() || gm.Exists() ? FindXgSystemOn() : xg;
        const LONG first = FirstEventTime();
        if (on.Exists()) {
            if (on.time > 0) {
                // Once the message moves to tick 0, events that used to come before it would take
                // effect after it, so they are deleted first.
                if (on.time >= first)
                    DeleteEventsBefore(on.time);
                MoveEventTo(on.track, on.block, on.event, 0);
            }
            EnsureLeadIn(0, first);
        } else {
            EnsureLeadIn(0, first);
            InsertXgSystemOn(0);
        }
    }
    // EnsureLeadIn's refusal is acted on only here, so edits made after it, such as the inserted
    // XG System On, are taken back along with the rest of the step.
    if (m_tooLate) {
        m_pDoc->AbortUndoStep();
        m_pDoc->ShowMessage(FormatC("'%s' cannot be prepared for playback: events at tick %d would have to move a "
                                    "measure later for the lead-in, past tick %d, the last a song can hold.",
                                    m_pDoc->GetPathName().c_str(), *m_tooLate, LastTick),
                            MessageType::IconError, 0);
        return FALSE;
    }
    m_pDoc->CloseUndoStep();
    // The set-up belongs to opening the song: nothing of it is undone, and
    // the song counts as unchanged.
    m_pDoc->ResetEditState();
    m_pDoc->SetModifiedFlag(FALSE);
    const std::string report = RemovalReport();
    if (!report.empty())
        m_pDoc->ShowMessage(report, MessageType::IconInformation, 0);
    return TRUE;
}

// Kinds with a count of zero get no line: one GS reset and three bank selects give the heading and
// two lines. An empty text tells CheckXgSetup to show no message.
std::string CXgSetupCheck::RemovalReport() const
{
    if (m_removed.Total() == 0)
        return {};
    std::string text = "The song was prepared for XG playback. Removed:";
    auto add = [&](int count, const char* what) {
        if (count > 0)
            text += FormatC("\n%d %s", count, what);
    };
    add(m_removed.gsResets, "GS reset message(s)");
    add(m_removed.gmSystemOns, "GM System On message(s)");
    add(m_removed.bankSelects, "bank select(s)");
    add(m_removed.eventsBeforeXgOn, "event(s) before the XG System On");
    return text;
}
