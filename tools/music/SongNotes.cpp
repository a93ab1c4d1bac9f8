/*
 * Turns a Standard MIDI File into per-channel notes, controller changes and programs, with the
 * tempo, meter and bar tables needed to place them in time. ReadSongNotesBytes loads the whole
 * file into one document, from which TakeEvents fills the channels; the end tick found there then
 * bounds the bar list. For a format 1 file each track chunk is wrapped as a small song and read
 * again in a second document, to learn its name and channels. The lookups on the result are binary
 * searches, so the lists they use must stay sorted by tick.
 */
#include "tools/music/SongNotes.h"

#include "platform/FileAccess.h"
#include "song/FileManager.h"
#include "song/Meter.h"
#include "song/Tempo.h"
#include "song/SongFileInfo.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <array>

namespace {

constexpr LONGLONG RefTicksPerMs = 10000; // the song's reference time counts 100 ns

// The channel kinds: one bit each from NoteOff to PitchBend.
bool IsChannelMessage(DWORD type) { return type >= EventType::NoteOff && type <= EventType::PitchBend; }

// Visits track by track and block by block, so the ticks passed on are absolute (block start plus
// event time) but not in order across the song. Callers that need time order have to sort.
template <class Visit>
void ForEachEvent(const CVolantrixDoc& doc, Visit visit)
{
    for (const CTrack* track : doc.GetTrackList())
        for (const CBlock* block : track->GetBlockList())
            for (const CSongEvent* event : block->GetEventList())
                visit(event->Record(), block->GetStart() + event->GetTime());
}

// A document for one read whose messages are kept, not shown.
struct QuietDoc {
    CVolantrixDoc doc;
    std::string lastMessage;
    QuietDoc()
    {
        // The handler holds this object's address, so a QuietDoc must stay where it was built and
        // not be copied or moved.
        doc.SetMessageHandler([this](const std::string& text, UINT, UINT) {
            lastMessage = text;
            return 1;
        });
    }
    bool Read(std::span<const uint8_t> bytes, const std::string& name, CFileManager& files)
    {
        LONG type = 0;
        DWORD offset = 0, fraction = 0;
        return files.ReadSongBytes(bytes, name, type, offset, fraction);
    }
};

// A controller of the bend-range setting as the channel met it.
struct ParameterControl {
    LONG tick = 0;
    int control = 0, value = 0;
};

// Replays a channel's parameter controllers in time order (those of one
// tick in the order read): data entry sets the bend range only while
// registered parameter 0 is the one selected, not after a non-registered
// parameter (CC99, CC98) was selected, as the converter does for its own
// voice parameters.
std::vector<BendRangeChange> BendRanges(std::vector<ParameterControl> controls)
{
    std::stable_sort(controls.begin(), controls.end(),
                     [](const ParameterControl& a, const ParameterControl& b) { return a.tick < b.tick; });
    std::vector<BendRangeChange> ranges;
    // 127/127 selects no parameter, so data entry before any selection changes nothing.
    int rpnMsb = 127, rpnLsb = 127; // none selected
    bool registered = false;
    // Semitones and cents are kept apart because each controller sets just one of them and leaves
    // the other as it was.
    int semitones = DefaultBendRangeCents / 100, cents = 0;
    for (const ParameterControl& c : controls) {
        switch (c.control) {
        case 101:
            rpnMsb = c.value;
            registered = true;
            break;
        case 100:
            rpnLsb = c.value;
            registered = true;
            break;
        case 99:
        case 98:
            registered = false;
            break;
        case 6:
        case 38:
            if (!registered || rpnMsb != 0 || rpnLsb != 0)
                break;
            (c.control == 6 ? semitones : cents) = c.value;
            // Each data entry adds a step. CC6 12 then CC38 50 gives 1200 and then 1250 cents; if
            // both lie on one tick, BendRangeAt finds the later one.
            ranges.push_back({c.tick, semitones * 100 + cents});
            break;
        }
    }
    return ranges;
}

// A program change as the channel met it, with its place in the reading.
struct ProgramChange {
    LONG tick = 0;
    size_t order = 0;
    int program = 0, bankMsb = 0, bankLsb = 0;
};

// Works in two passes: the first collects notes and changes in reading order and notes where each
// channel's first note stands; the second picks each channel's program and sorts its lists. It
// adds to what is already there, so out must come in empty.
void TakeEvents(const CVolantrixDoc& doc, SongNotes& out)
{
    int bankMsb[16] = {}, bankLsb[16] = {};
    std::array<std::vector<ProgramChange>, 16> programs;
    std::array<std::vector<ParameterControl>, 16> parameters;
    // Where each channel's first note stands: its tick and place in the reading.
    std::array<std::pair<LONG, size_t>, 16> firstNote;
    // A tick of -1 marks a channel that has had no note yet.
    firstNote.fill({-1, 0});
    size_t order = 0;
    ForEachEvent(doc, [&](const SongEventRecord& r, LONG tick) {
        // Counted for every event, before the filter, so each has its own number to settle ties
        // between events on one tick.
        ++order;
        if (!IsChannelMessage(r.type))
            return;
        const int ch = int(r.channel & 15);
        ChannelPart& part = out.channels[size_t(ch)];
        const double ms = double(doc.TickToRefTime(tick)) / RefTicksPerMs;
        switch (r.type) {
        case EventType::Note: {
            PlayedNote n;
            n.tick = tick;
            n.length = r.length;
            n.key = r.data[0];
            n.velocity = r.data[1];
            n.channel = ch;
            n.ms = ms;
            n.endMs = double(doc.TickToRefTime(tick + r.length)) / RefTicksPerMs;
            part.notes.push_back(n);
            // Notes may be read out of time order, so the earliest tick wins; on equal ticks the
            // strict comparison keeps the one read first.
            if (firstNote[size_t(ch)].first < 0 || tick < firstNote[size_t(ch)].first)
                firstNote[size_t(ch)] = {tick, order};
            out.endTick = std::max(out.endTick, tick + r.length);
            break;
        }
        case EventType::ControlChange:
            if (r.data[0] == 0)
                bankMsb[ch] = r.data[1];
            else if (r.data[0] == 32)
                bankLsb[ch] = r.data[1];
            else if (r.data[0] == 1)
                part.changes.push_back({tick, ms, ch, ChangeKind::Modulation, r.data[1]});
            else if (r.data[0] == 6 || r.data[0] == 38 || (r.data[0] >= 98 && r.data[0] <= 101))
                parameters[size_t(ch)].push_back({tick, r.data[0], r.data[1]});
            break;
        case EventType::ProgramChange:
            // The bank bytes are copied into the change, as later bank selects must not alter a
            // program already selected.
            programs[size_t(ch)].push_back({tick, order, r.data[0], bankMsb[ch], bankLsb[ch]});
            part.lumo = part.lumo || bankMsb[ch] == 8;
            break;
        case EventType::PitchBend:
            // The second data byte holds the upper seven bits: 64 and 0 give 8192, the centre.
            part.changes.push_back({tick, ms, ch, ChangeKind::PitchWheel, (r.data[1] << 7) | r.data[0]});
            break;
        default:
            break;
        }
        // A note was counted by its end above; the other channel messages count by their own tick.
        if (r.type != EventType::Note)
            out.endTick = std::max(out.endTick, tick);
    });
    // The channel's notes sound with the program in effect at the first of
    // them (two parts of a song may select different programs on one
    // channel at its start: the later one is what plays); a channel without
    // notes keeps its first program.
    const auto earlier = [](LONG tick, size_t order, const ProgramChange& than) {
        return tick < than.tick || (tick == than.tick && order < than.order);
    };
    for (size_t ch = 0; ch < programs.size(); ++ch) {
        const ProgramChange* first = nullptr;
        const ProgramChange* before = nullptr;
        const auto [noteTick, noteOrder] = firstNote[ch];
        for (const ProgramChange& p : programs[ch]) {
            if (!first || earlier(p.tick, p.order, *first))
                first = &p;
            // Keeps the latest change that comes before the first note. With programs on tick 0
            // read as events 5 and 40 and the note on tick 0 as event 60, the one read 40th is
            // chosen.
            if (noteTick >= 0 && earlier(p.tick, p.order, {noteTick, noteOrder}) &&
                (!before || earlier(before->tick, before->order, p)))
                before = &p;
        }
        // When all changes come after the first note, the earliest of them is used; with no change
        // at all the program stays -1.
        if (const ProgramChange* chosen = before ? before : first) {
            out.channels[ch].program = chosen->program;
            out.channels[ch].bankMsb = chosen->bankMsb;
            out.channels[ch].bankLsb = chosen->bankLsb;
        }
    }
    const auto byTick = [](const auto& a, const auto& b) { return a.tick < b.tick; };
    for (size_t ch = 0; ch < out.channels.size(); ++ch) {
        ChannelPart& part = out.channels[ch];
        // Stable, so that events on one tick keep their reading order.
        std::stable_sort(part.notes.begin(), part.notes.end(), byTick);
        std::stable_sort(part.changes.begin(), part.changes.end(), byTick);
        part.bendRanges = BendRanges(std::move(parameters[ch]));
    }
}

// The chunk read alone as the only track of a format 0 file.
std::vector<uint8_t> ChunkAsSong(std::span<const uint8_t> chunk, DWORD division)
{
    // A 14-byte header: length 6, format 0, one track, and the division of the original file so
    // that ticks scale alike. The chunk brings its own 8-byte track header.
    std::vector<uint8_t> song = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, uint8_t(division >> 8), uint8_t(division)};
    song.insert(song.end(), chunk.begin(), chunk.end());
    return song;
}

// The channel mask is gathered from all the chunk's channel messages, while the name is the first
// non-empty track name on tick 0. The block's first byte is the meta type, so the text begins one
// byte further on.
TrackChunk ChunkContents(const CVolantrixDoc& doc)
{
    TrackChunk chunk;
    ForEachEvent(doc, [&](const SongEventRecord& r, LONG tick) {
        if (IsChannelMessage(r.type))
            chunk.channels |= uint16_t(1u << (r.channel & 15));
        else if (tick == 0 && chunk.name.empty() && r.type == EventType::Meta && r.size > 1 && r.block[0] == 0x03)
            chunk.name.assign(reinterpret_cast<const char*>(r.block) + 1, r.size - 1);
    });
    return chunk;
}

SongReadResult Fail(const std::string& name, const std::string& what)
{
    return {false, "'" + name + "': " + what};
}

} // namespace

// The two halves have different divisors so that both ends reach the full range: with 200 cents, 0
// gives -200, 8192 gives 0 and 16383 gives +200.
double WheelCents(int value, int rangeCents)
{
    const int from = value - WheelCentre;
    return double(from) * double(rangeCents) / (from >= 0 ? 8191.0 : 8192.0);
}

int ChannelPart::BendRangeAt(LONG tick) const
{
    // Finds the first change after the tick; the one before it is in force, including one exactly
    // on the tick.
    const auto after = std::upper_bound(bendRanges.begin(), bendRanges.end(), tick,
                                        [](LONG t, const BendRangeChange& c) { return t < c.tick; });
    return after == bendRanges.begin() ? DefaultBendRangeCents : std::prev(after)->cents;
}

LONG SongNotes::BeatTicksAt(LONG tick) const
{
    const auto after = std::upper_bound(meters.begin(), meters.end(), tick,
                                        [](LONG t, const MeterStep& step) { return t < step.tick; });
    if (after == meters.begin())
        return QuarterTicks;
    const MeterStep& meter = *std::prev(after);
    // A numerator of 3 is left out, so 3/8 counts eighths (480 ticks) while 6/8 counts dotted
    // quarters (1440).
    const bool compound = meter.numerator > 3 && meter.numerator % 3 == 0;
    return compound ? 3 * meter.beatTicks : meter.beatTicks;
}

double SongNotes::TickToMs(LONG tick) const
{
    const auto after = std::upper_bound(tempo.begin(), tempo.end(), tick,
                                        [](LONG t, const TempoStep& step) { return t < step.tick; });
    // Before the first tempo step, or without one, the default tempo is taken to run from tick 0.
    if (after == tempo.begin())
        return double(tick) * (double(DefaultTempo) / 1000 / QuarterTicks);
    const TempoStep& step = *std::prev(after);
    return step.ms + double(tick - step.tick) * step.msPerTick;
}

// Joins the masks of all chunks that carry the channel: a chunk with channels 0 and 10 gives
// 0x0401 for either. A channel that no chunk carries stands for itself, so the result is never
// empty for channels 0-15.
uint16_t SongNotes::TrackChannelsOf(int channel) const
{
    uint16_t channelsOfTrack = 0;
    for (const TrackChunk& chunk : chunks)
        if (chunk.Carries(channel))
            channelsOfTrack |= chunk.channels;
    return channelsOfTrack ? channelsOfTrack : uint16_t(1u << channel);
}

std::string SongNotes::ChannelName(int channel) const
{
    for (const TrackChunk& chunk : chunks)
        if (chunk.Carries(channel))
            return chunk.name;
    return "";
}

// Clears out first and fills it step by step, so after a failure it may hold part of the song; use
// it only when ok is true.
SongReadResult ReadSongNotesBytes(std::span<const uint8_t> bytes, const std::string& name, SongNotes& out)
{
    out = SongNotes{};
    out.path = name;
    QuietDoc whole;
    CFileManager files(&whole.doc);
    SongFileInfo info;
    if (!files.ProbeBytes(bytes, name, info))
        return Fail(name, whole.lastMessage.empty() ? "no Standard MIDI File" : whole.lastMessage);
    if (info.GetType() != SongFileType::Smf0 && info.GetType() != SongFileType::Smf1 &&
        info.GetType() != SongFileType::Xf)
        return Fail(name, "no Standard MIDI File");
    if (!whole.Read(bytes, name, files))
        return Fail(name, whole.lastMessage.empty() ? "the song cannot be read" : whole.lastMessage);
    out.format = info.GetFormat();
    TakeEvents(whole.doc, out);
    const CTempoMap& tempo = whole.doc.GetTempoMap();
    for (int i = 0; i < tempo.GetCount(); ++i) {
        TempoRecord step;
        tempo.GetTempo(i, step);
        // The start goes from 100 ns units to milliseconds, and the tempo from microseconds per
        // quarter to milliseconds per tick.
        out.tempo.push_back({step.time, double(step.start) / RefTicksPerMs,
                             double(ClampTempo(step.tempo)) / 1000 / QuarterTicks});
    }
    const CMeterList& meters = whole.doc.GetMeterList();
    for (int i = 0; i < meters.GetCount(); ++i) {
        MeterRecord meter;
        if (meters.GetMeter(i, meter))
            out.meters.push_back({meter.time, meter.beatTicks, meter.numerator});
    }
    // Needs endTick from TakeEvents. The first bar line past the end is stored too, so that the
    // last bar has an end; the bar limit keeps the loop finite.
    for (LONG bar = 1;; ++bar) {
        const LONG tick = whole.doc.MeasureToTick(bar, 1, 0);
        out.barTicks.push_back(tick);
        if (tick > out.endTick || bar > 100000)
            break;
    }

    // Other formats leave chunks empty, and TrackChannelsOf then answers with the channel alone.
    if (info.GetType() != SongFileType::Smf1)
        return {true, ""};
    QuietDoc alone;
    CFileManager chunkFiles(&alone.doc);
    uint64_t offset = info.words[SongFileInfo::FirstTrackOffset];
    for (int n = 0; n < info.GetTrackCount(); ++n) {
        uint64_t at = offset;
        // The whole read found every chunk the header counts.
        if (!CFileManager::FindTrackChunk(bytes, at))
            return Fail(name, "track chunk " + std::to_string(n + 1) + " is missing");
        // at now stands on the chunk's header, four bytes of type and four of length; 8 + length
        // is thus the whole chunk.
        const uint64_t length = CFileManager::ReadBigEndian32(bytes.data() + at + 4);
        // Compared with the bytes left before subspan is taken, which must not reach past the end.
        if (8 + length > bytes.size() - at)
            return Fail(name, "track chunk " + std::to_string(n + 1) + " runs past the end of the file");
        const std::vector<uint8_t> song = ChunkAsSong(bytes.subspan(size_t(at), size_t(8 + length)),
                                                      info.words[SongFileInfo::Division]);
        if (!alone.Read(song, name, chunkFiles))
            return Fail(name, "track chunk " + std::to_string(n + 1) + " cannot be read alone: " + alone.lastMessage);
        out.chunks.push_back(ChunkContents(alone.doc));
        // The next search starts right behind this chunk, so each round finds a new one.
        offset = at + 8 + length;
    }
    return {true, ""};
}

SongReadResult ReadSongNotes(const std::string& path, SongNotes& out)
{
    std::vector<uint8_t> bytes;
    // A file that cannot be opened or read is reported here, and out is then left untouched.
    if (const FileResult read = ReadWholeFile(path, bytes); !read)
        return {false, FileErrorMessage(path, read.cause)};
    return ReadSongNotesBytes(bytes, path, out);
}
