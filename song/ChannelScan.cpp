/*
 * Works out which voice each channel starts with, collects facts about its notes and programs, and
 * estimates the note grid of the song. CollectTrack flattens a track into one time-ordered list,
 * and the other scans depend on that order. ScanChannels reads each channel's list twice, up to
 * the first note and then in full, and weighs it against the XG part messages that WalkXgParts
 * follows. The results go into the settings object, whose notice decides whether a channel is
 * disabled. EstimateGrid reads the document directly and counts only enabled channels.
 */
#include "song/ChannelScan.h"

#include "song/ChannelVoiceSettings.h"
#include "song/ModelLibrary.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
constexpr int Channels = 16;
constexpr int DrumChannel = 9;
constexpr BYTE XgMultiPart[4] = {0x43, 0x10, 0x4C, 0x08};
constexpr BYTE ParamBankMsb = 1;
constexpr BYTE ParamBankLsb = 2;
constexpr BYTE ParamProgram = 3;
constexpr BYTE ParamReceiveChannel = 4;

// Channels count from 0 here, so index 9 is MIDI channel 10, the drum channel.
BYTE DefaultMsb(int channel) { return channel == DrumChannel ? 127 : 0; }

// Equality covers bank and program together, so the same program number under another bank counts
// as a new voice.
struct Voice {
    BYTE msb = 0, lsb = 0, program = 0;
    bool operator==(const Voice&) const = default;
};

// Walks the XG multi-part parameter changes of the source in order, keeping
// the part-to-channel table and the bank of the channel's parts, and calls
// onProgram(item, voice) for every program change of a part received on the
// channel. `onBank(item)` hears of the bank changes of such parts.
template <class OnBank, class OnProgram>
void WalkXgParts(const std::vector<CChannelScan::Item>& source, int channel, LONG upTo, OnBank onBank,
                 OnProgram onProgram)
{
    // Until a receive-channel message says otherwise, each part listens to the channel of its own
    // number.
    std::array<int, Channels> partChannel{};
    for (int i = 0; i < Channels; ++i)
        partChannel[static_cast<size_t>(i)] = i;
    // One bank pair serves all parts received on the channel, so two parts sharing it overwrite
    // each other's bank.
    BYTE msb = DefaultMsb(channel), lsb = 0;
    for (const CChannelScan::Item& item : source) {
        // Stopping is correct only because the list is sorted by time; an item exactly at upTo is
        // still handled.
        if (item.time > upTo)
            break;
        // Byte 6 is the last one read below, so a message needs at least seven bytes.
        if (item.type != EventType::SysEx || item.size <= 6 || std::memcmp(item.block, XgMultiPart, 4) != 0)
            continue;
        const BYTE part = item.block[4];
        const BYTE parameter = item.block[5];
        const BYTE value = item.block[6];
        if (part >= Channels)
            continue;
        if (parameter == ParamReceiveChannel) {
            // The value is not limited to 0 to 15: a larger one matches no scanned channel, which
            // takes the part out of the walk until it is assigned again.
            partChannel[part] = value;
            continue;
        }
        if (partChannel[part] != channel)
            continue;
        if (parameter == ParamBankMsb || parameter == ParamBankLsb) {
            (parameter == ParamBankMsb ? msb : lsb) = value;
            onBank(item);
        } else if (parameter == ParamProgram) {
            onProgram(item, Voice{msb, lsb, value});
        }
    }
}
} // namespace

std::vector<CChannelScan::Item> CChannelScan::CollectTrack(const CTrack& track)
{
    std::vector<Item> items;
    const TrackRecord& rec = track.GetInfo();
    if (rec.kind != TrackKind::Midi || rec.mute)
        return items;
    // The unsigned cast makes a negative channel huge, so one comparison rejects both negative
    // numbers and those from 16 up. Events then keep their own channel.
    const bool ownChannel = DWORD(rec.channel) < Channels;
    const bool transpose = rec.melodic && rec.transpose != 0;
    for (const CBlock* block : track.GetBlockList())
        for (const CSongEvent* event : block->GetEventList()) {
            const SongEventRecord& e = event->Record();
            Item& item = items.emplace_back();
            item.time = block->GetStart() + e.time;
            item.type = e.type;
            item.channel = ownChannel ? DWORD(rec.channel) : e.channel;
            std::memcpy(item.data, e.data, sizeof item.data);
            // Only the pointer is copied, so the items must not outlive the events of the track.
            item.block = e.block;
            item.size = e.size;
            if (transpose && e.type == EventType::Note)
                item.data[0] = BYTE(std::clamp<LONG>(LONG(e.data[0]) + rec.transpose, 0, 127));
        }
    // The sort must be stable: a bank select and a program change on the same tick have to keep
    // their order, or the program would be paired with the wrong bank.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.time < b.time; });
    return items;
}

CChannelScan::XgVoice CChannelScan::ScanXgPartSetup(const std::vector<Item>& source, int channel, LONG firstNoteTime)
{
    XgVoice xg;
    xg.msb = DefaultMsb(channel);
    // Starting from the default voice means that a program message selecting just that voice does
    // not count as found.
    Voice last{xg.msb, 0, 0};
    WalkXgParts(
        source, channel, firstNoteTime,
        [&](const Item& item) {
            xg.msb = item.block[5] == ParamBankMsb ? item.block[6] : xg.msb;
            xg.lsb = item.block[5] == ParamBankLsb ? item.block[6] : xg.lsb;
            xg.time = item.time;
        },
        [&](const Item& item, const Voice& voice) {
            // A repeated voice returns early and leaves xg.time alone, so it cannot make the XG
            // set-up look more recent.
            if (voice == last)
                return;
            last = voice;
            xg.program = voice.program;
            xg.time = item.time;
            xg.programFound = true;
        });
    return xg;
}

void CChannelScan::CountXgPartPrograms(const std::vector<Item>& source, int channel, LONG firstNoteTime, int& changes,
                                       int& lumoPrograms)
{
    changes = lumoPrograms = 0;
    Voice last{DefaultMsb(channel), 0, 0};
    WalkXgParts(
        source, channel, NoTime, [](const Item&) {},
        [&](const Item& item, const Voice& voice) {
            if (voice == last)
                return;
            last = voice;
            // Only new voices from the first note on count as changes, while the Lumo count below
            // takes in those before it too.
            if (item.time >= firstNoteTime)
                ++changes;
            if (CVolantrixDoc::IsLumoVoiceProgram(voice.msb, voice.lsb, voice.program))
                ++lumoPrograms;
        });
}

BOOL CChannelScan::ScanChannels(IChannelVoiceSettings* settings) const
{
    // Having nothing to scan is not treated as a failure.
    if (!settings || !m_pDoc)
        return TRUE;
    if (m_pDoc->GetModelLibrary())
        m_pDoc->GetModelLibrary()->ResetChannels();
    else
        settings->Reset();

    // The song's system-exclusive messages are read into the track at
    // position 1.
    const OwnedPtrList<CTrack>& tracks = m_pDoc->GetTrackList();
    const POSITION sysExTrack = tracks.FindIndex(1);
    std::vector<Item> source;
    if (sysExTrack && tracks.GetAt(sysExTrack)->GetInfo().number != 0)
        source = CollectTrack(*tracks.GetAt(sysExTrack));

    const int count = std::min(settings->GetCount(), Channels);
    for (int channel = 0; channel < count; ++channel) {
        const POSITION track = m_pDoc->GetChannelTrack(channel);
        // A channel without a track gets an empty list and still runs through all the steps,
        // ending with noNotes set.
        const std::vector<Item> events = track ? CollectTrack(*tracks.GetAt(track)) : std::vector<Item>{};

        // The voice before the first note, from channel messages...
        Voice voice{DefaultMsb(channel), 0, 0};
        // Holds the voice of the last effective program change, whereas the bank in voice moves
        // with every bank select. Comparing the two shows whether a program change really selects
        // something new.
        Voice last = voice;
        LONG lastTime = 0;
        bool programSeen = false;
        LONG firstNote = NoTime;
        for (const Item& item : events) {
            if (item.type == EventType::Note) {
                firstNote = item.time;
                break;
            }
            // Controllers 0 and 32 are the high and low byte of the MIDI bank select.
            if (item.type == EventType::ControlChange && (item.data[0] == 0 || item.data[0] == 32)) {
                (item.data[0] == 0 ? voice.msb : voice.lsb) = item.data[1];
                lastTime = item.time;
            } else if (item.type == EventType::ProgramChange) {
                const Voice next{voice.msb, voice.lsb, item.data[0]};
                if (next != last) {
                    voice.program = item.data[0];
                    last = next;
                    lastTime = item.time;
                    programSeen = true;
                }
            }
        }
        // ... or from the XG multi-part set-up, whichever came last.
        const XgVoice xg = ScanXgPartSetup(source, channel, firstNote);
        // The later source wins. With the last channel change at tick 480 and the XG one at 240
        // the channel messages are used; on the same tick they win only if they included an
        // effective program change.
        const bool fromChannel = lastTime > xg.time || (lastTime == xg.time && programSeen);
        const Voice chosen =
            fromChannel ? Voice{voice.msb, voice.lsb, voice.program} : Voice{xg.msb, xg.lsb, xg.program};
        settings->SetSourceVoice(channel, chosen.msb, chosen.lsb, chosen.program);
        settings->UpdateVoiceType(channel);

        // The whole track: program changes after the first note, Lumo Voice
        // programs, and how low the notes go.
        ChannelScanFacts facts;
        // The bank is tracked afresh from the defaults, since the first pass stopped at the first
        // note and this one covers the whole list.
        Voice bank{DefaultMsb(channel), 0, 0};
        Voice previous = bank;
        bool noteSeen = false;
        int changes = 0, lumo = 0;
        for (const Item& item : events) {
            if (item.type == EventType::ControlChange && (item.data[0] == 0 || item.data[0] == 32)) {
                (item.data[0] == 0 ? bank.msb : bank.lsb) = item.data[1];
            } else if (item.type == EventType::ProgramChange) {
                const Voice next{bank.msb, bank.lsb, item.data[0]};
                if (next == previous)
                    continue;
                previous = next;
                if (noteSeen)
                    ++changes;
                if (CVolantrixDoc::IsLumoVoiceProgram(next.msb, next.lsb, next.program))
                    ++lumo;
            } else if (item.type == EventType::Note) {
                noteSeen = true;
                // Notes arrive already transposed: on a melodic track with transpose -12, note 40
                // is tested as 28 and sets only this flag. A note below 24 sets both.
                facts.notesBelow36 |= item.data[0] < 36;
                facts.notesBelow24 |= item.data[0] < 24;
            }
        }
        int xgChanges = 0, xgLumo = 0;
        CountXgPartPrograms(source, channel, firstNote, xgChanges, xgLumo);
        facts.severalPrograms = changes + xgChanges > 0;
        facts.noNotes = !noteSeen;
        facts.lumoProgram = lumo + xgLumo > 0;
        // The facts are handed over before the notice is asked for, and any notice text disables
        // the channel.
        settings->SetScanFacts(channel, facts);
        std::string notice;
        settings->GetNotice(channel, notice);
        if (!notice.empty())
            settings->DisableChannel(channel);
    }
    return TRUE;
}

LONG CChannelScan::EstimateGrid(const IChannelVoiceSettings* settings, LONG defaultGrid) const
{
    // The order of the table matters, because the choice at the end settles ties in favour of the
    // later entry.
    static constexpr LONG grids[] = {80, 120, 180, 160, 240, 360, 320, 480, 720, 640, 960, 1440, 1280, 1920, 2880};
    std::array<int, std::size(grids)> counts{};
    if (settings && m_pDoc) {
        const int count = std::min(settings->GetCount(), Channels);
        for (int channel = 0; channel < count; ++channel) {
            const POSITION track = m_pDoc->GetChannelTrack(channel);
            if (!track || !settings->GetEnabled(channel))
                continue;
            for (const CBlock* block : m_pDoc->GetTrackList().GetAt(track)->GetBlockList())
                for (const CSongEvent* event : block->GetEventList()) {
                    if (event->GetType() != EventType::Note)
                        continue;
                    // Where the note sounds in the song: after a read every
                    // block starts at 0, but an edited song's need not.
                    const int64_t time = int64_t(block->GetStart()) + event->GetTime();
                    for (size_t i = 0; i < std::size(grids); ++i) {
                        const LONG g = grids[i];
                        // A note may miss a grid line by about 21 percent of the grid on either
                        // side. For 480 that is 101 ticks, so remainders up to 101 or from 379
                        // count; a note at 400 fits both 480 and 80.
                        const LONG tolerance = static_cast<LONG>(g * 0.21 + 0.5);
                        const int64_t r = time % g;
                        if (r <= tolerance || r >= g - tolerance)
                            ++counts[i];
                    }
                }
        }
    }
    // Stays the answer when no note was counted, which includes a missing settings object or
    // document.
    LONG best = defaultGrid;
    int bestCount = 0;
    // With equal counts the later entry replaces the earlier one. A single note at time 0 fits all
    // the grids, and the result is then 2880.
    for (size_t i = 0; i < std::size(grids); ++i)
        if (counts[i] > 0 && counts[i] >= bestCount) {
            bestCount = counts[i];
            best = grids[i];
        }
    return best;
}
