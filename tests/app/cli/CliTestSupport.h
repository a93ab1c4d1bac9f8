#pragma once
// Helpers for the command-line tests: the commands run in the test program,
// the real program run as a child process, and what the independent reader
// midicsv (Debian package midicsv) sees in a file.

#include "app/cli/CliRunner.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include "support/FindOnPath.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace clitest {

namespace fs = std::filesystem;

inline fs::path DataDir() { return VOLANTRIX_DATA_DIR; }
inline fs::path Program() { return VOLANTRIX_PROGRAM; }

// A copy of the data folder, without the programs, whose presets were
// stored again after `edit` (every set on, the vibrato on ...).
inline void CopyDataFolder(const fs::path& to, const std::function<void(CRuleSmithParamSet&)>& edit)
{
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(DataDir())) {
        if (e.path().filename() == "volantrix" || e.path().filename() == "volantrix-gui")
            continue;
        fs::copy(e.path(), to / e.path().filename(), fs::copy_options::recursive);
        if (e.path().extension() != ".pr5")
            continue;
        CRuleSmithParamSet set;
        ASSERT_TRUE(set.LoadFile(e.path()).ok) << e.path();
        edit(set);
        const std::vector<uint8_t> stored = set.Store();
        std::ofstream(to / e.path().filename(), std::ios::binary)
            .write(reinterpret_cast<const char*>(stored.data()), std::streamsize(stored.size()));
    }
}

struct CliResult {
    int code = -1;
    std::string out;
    std::string err;
};

// The command run in this process.
inline CliResult RunHere(const std::vector<std::string>& args, const fs::path& programFolder = DataDir(),
                         CCliRunner::End end = CCliRunner::End::Return)
{
    std::ostringstream out, err;
    CliResult r;
    r.code = CCliRunner::Run(args, programFolder, out, err, end);
    r.out = out.str();
    r.err = err.str();
    return r;
}

inline std::string Quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A program run with its output and messages caught in files of `scratch`.
inline CliResult RunProgram(const std::string& program, const std::vector<std::string>& args, const fs::path& scratch)
{
    std::string command = Quoted(program);
    for (const std::string& a : args) {
        command += ' ';
        command += Quoted(a);
    }
    const fs::path out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    command += " >" + Quoted(out.string()) + " 2>" + Quoted(err.string()) + " </dev/null";
    const int status = std::system(command.c_str());
    CliResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    r.out = ReadText(out);
    r.err = ReadText(err);
    return r;
}

using testsupport::FindOnPath;

// --- midicsv ---------------------------------------------------------------------------

// One sounding note: track, channel, key, velocity, on and off in ticks of
// the file (off -1 while it has none).
struct CsvNote {
    int track, channel, key, velocity;
    long on, off;
};

// A program change with the bank select in force on its channel, and its
// line in what midicsv wrote (of two events at one tick, the earlier line
// comes first).
struct CsvProgram {
    long time;
    int msb, lsb, program;
    size_t line = 0;
    auto operator<=>(const CsvProgram&) const = default;
};

// A controller change as midicsv reads it, with its line.
struct CsvControl {
    long time;
    int number, value;
    size_t line = 0;
};

struct CsvSong {
    bool parsed = false;
    std::string complaint; // what midicsv wrote to its error output
    int division = 0;
    std::vector<CsvNote> notes;
    int unmatchedOffs = 0;
    // Channel-message data bytes at or above 128, and system-exclusive
    // bytes above 127 but for the closing F7, as "track,time,type".
    std::vector<std::string> highBytes;
    std::vector<std::string> zeroVelocityOns; // note-ons with velocity 0
    std::set<int> channels;                   // the channels (0-15) of every channel message
    std::map<int, std::vector<CsvProgram>> programs; // by channel
    // By channel: the time and line of the first note-on that sounds.
    std::map<int, std::pair<long, size_t>> firstNoteOn;
    // By channel: the pitch bends (time, value -8192..8191) in time order.
    std::map<int, std::vector<std::pair<long, int>>> bends;
    // By channel: the controller changes in time order.
    std::map<int, std::vector<CsvControl>> controls;
    // By channel: the tracks that hold its channel messages.
    std::map<int, std::set<int>> tracksOf;
    std::map<int, long> trackEnds;                   // the end-of-track time by track
    // Tempo, time and key signatures as "time Type values" ("0 Tempo 500000").
    std::vector<std::string> signatures;
};

inline std::vector<std::string> CsvFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted) {
            fields.push_back(field);
            field.clear();
        } else if (c != ' ' || quoted || !field.empty()) {
            field += c;
        }
    }
    fields.push_back(field);
    for (std::string& f : fields)
        while (!f.empty() && (f.back() == ' ' || f.back() == '\r'))
            f.pop_back();
    return fields;
}

// Every note-on paired with the next note-off of its channel and key (a
// note-on of velocity 0 ends a note as midicsv writes it). A channel has no
// tracks: notes of one channel spread over several tracks are paired in the
// order of time, as they sound.
inline CsvSong ReadCsv(const fs::path& file, const fs::path& scratch)
{
    CsvSong song;
    const std::string midicsv = FindOnPath("midicsv");
    if (midicsv.empty())
        return song;
    const CliResult r = RunProgram(midicsv, {file.string()}, scratch);
    song.parsed = r.code == 0;
    song.complaint = r.err;
    struct NoteEvent {
        long time;
        bool on;
        CsvNote note;
    };
    std::vector<NoteEvent> events;
    std::map<int, std::pair<int, int>> banks; // channel -> (msb, lsb)
    std::istringstream lines(r.out);
    size_t lineNo = 0;
    for (std::string line; std::getline(lines, line); ++lineNo) {
        const std::vector<std::string> f = CsvFields(line);
        if (f.size() < 3)
            continue;
        const int track = std::atoi(f[0].c_str());
        const long time = std::atol(f[1].c_str());
        const std::string& type = f[2];
        std::vector<long> v;
        for (size_t i = 3; i < f.size(); ++i)
            v.push_back(std::atol(f[i].c_str()));
        const std::string where = f[0] + "," + f[1] + "," + type;
        if (type == "Header" && v.size() >= 3)
            song.division = int(v[2]);
        const bool channelMessage = type == "Note_on_c" || type == "Note_off_c" || type == "Control_c" ||
                                    type == "Program_c" || type == "Poly_aftertouch_c" ||
                                    type == "Channel_aftertouch_c";
        if ((channelMessage || type == "Pitch_bend_c") && !v.empty()) {
            song.channels.insert(int(v[0]));
            song.tracksOf[int(v[0])].insert(track);
        }
        if (channelMessage && std::any_of(v.begin() + 1, v.end(), [](long x) { return x < 0 || x > 127; }))
            song.highBytes.push_back(where);
        if (type == "Pitch_bend_c" && (v.size() < 2 || v[1] < 0 || v[1] > 16383))
            song.highBytes.push_back(where);
        if (type == "System_exclusive" && v.size() >= 2)
            for (size_t i = 1; i < v.size(); ++i)
                if (v[i] > 127 && !(i + 1 == v.size() && v[i] == 0xF7))
                    song.highBytes.push_back(where);
        if ((type == "Note_on_c" || type == "Note_off_c") && v.size() >= 3) {
            const bool on = type == "Note_on_c" && v[2] > 0;
            events.push_back({time, on, {track, int(v[0]), int(v[1]), int(v[2]), time, -1}});
        }
        if (type == "Note_on_c" && v.size() >= 3 && v[2] == 0)
            song.zeroVelocityOns.push_back(where);
        if (type == "Note_on_c" && v.size() >= 3 && v[2] > 0) {
            const auto first = song.firstNoteOn.find(int(v[0]));
            if (first == song.firstNoteOn.end() || time < first->second.first)
                song.firstNoteOn[int(v[0])] = {time, lineNo};
        }
        if (type == "Control_c" && v.size() >= 3 && (v[1] == 0 || v[1] == 32))
            (v[1] == 0 ? banks[int(v[0])].first : banks[int(v[0])].second) = int(v[2]);
        if (type == "Program_c" && v.size() >= 2)
            song.programs[int(v[0])].push_back(
                {time, banks[int(v[0])].first, banks[int(v[0])].second, int(v[1]), lineNo});
        if (type == "Pitch_bend_c" && v.size() >= 2)
            song.bends[int(v[0])].push_back({time, int(v[1]) - 8192});
        if (type == "Control_c" && v.size() >= 3)
            song.controls[int(v[0])].push_back({time, int(v[1]), int(v[2]), lineNo});
        if (type == "End_track")
            song.trackEnds[track] = time;
        if (type == "Tempo" || type == "Time_signature" || type == "Key_signature") {
            std::string text = f[1] + " " + type;
            for (size_t i = 3; i < f.size(); ++i)
                text += " " + f[i];
            song.signatures.push_back(text);
        }
    }
    for (auto& [channel, bends] : song.bends)
        std::stable_sort(bends.begin(), bends.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [channel, controls] : song.controls)
        std::stable_sort(controls.begin(), controls.end(),
                         [](const CsvControl& a, const CsvControl& b) { return a.time < b.time; });
    std::stable_sort(events.begin(), events.end(), [](const NoteEvent& a, const NoteEvent& b) { return a.time < b.time; });
    // At one time, note-offs first end the notes begun earlier, then the
    // note-ons begin theirs, then the note-offs left end notes of no length.
    std::map<std::pair<int, int>, std::vector<size_t>> open;
    const auto end = [&](const NoteEvent& e, bool onlyEarlier) {
        std::vector<size_t>& pending = open[{e.note.channel, e.note.key}];
        if (pending.empty() || (onlyEarlier && song.notes[pending.front()].on >= e.time))
            return false;
        song.notes[pending.front()].off = e.time;
        pending.erase(pending.begin());
        return true;
    };
    for (size_t first = 0; first < events.size();) {
        size_t last = first;
        while (last < events.size() && events[last].time == events[first].time)
            ++last;
        std::vector<const NoteEvent*> later;
        for (size_t i = first; i < last; ++i)
            if (!events[i].on && !end(events[i], true))
                later.push_back(&events[i]);
        for (size_t i = first; i < last; ++i)
            if (events[i].on) {
                open[{events[i].note.channel, events[i].note.key}].push_back(song.notes.size());
                song.notes.push_back(events[i].note);
            }
        for (const NoteEvent* e : later)
            if (!end(*e, false))
                ++song.unmatchedOffs;
        first = last;
    }
    return song;
}

// Notes without their note-off.
inline int OpenNotes(const CsvSong& song)
{
    return int(std::count_if(song.notes.begin(), song.notes.end(), [](const CsvNote& n) { return n.off < 0; }));
}

// Every line midicsv writes for the file.
inline std::vector<std::string> CsvLines(const fs::path& file, const fs::path& scratch)
{
    std::vector<std::string> out;
    std::istringstream lines(RunProgram(FindOnPath("midicsv"), {file.string()}, scratch).out);
    for (std::string line; std::getline(lines, line);)
        out.push_back(line);
    return out;
}

// Where two lists of lines first differ ("" when they are the same), with
// both lines, so that a failure shows the place and not two whole files.
inline std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x != y)
            return "line " + std::to_string(i + 1) + ": \"" + x + "\" against \"" + y + "\"";
    }
    return "";
}

// The lines of midicsv's text but for its time signatures.
inline std::vector<std::string> WithoutTimeSignatures(std::vector<std::string> lines)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.find(", Time_signature,") != std::string::npos; }),
                lines.end());
    return lines;
}

// The bytes of a Standard MIDI File with a 4/4 time signature put in at the
// start of its first track; empty when the file has no track there.
inline std::string WithFourFour(const std::string& file)
{
    const auto u32 = [&](size_t at) {
        return at + 4 <= file.size() ? (uint32_t(uint8_t(file[at])) << 24) | (uint32_t(uint8_t(file[at + 1])) << 16) |
                                           (uint32_t(uint8_t(file[at + 2])) << 8) | uint32_t(uint8_t(file[at + 3]))
                                     : 0u;
    };
    if (file.compare(0, 4, "MThd") != 0)
        return {};
    const size_t track = 8 + size_t(u32(4));
    if (track + 8 > file.size() || file.compare(track, 4, "MTrk") != 0)
        return {};
    const std::string meter("\x00\xFF\x58\x04\x04\x02\x18\x08", 8);
    const uint32_t length = u32(track + 4) + uint32_t(meter.size());
    std::string out = file.substr(0, track + 4);
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((length >> shift) & 0xFF);
    return out + meter + file.substr(track + 8);
}

// --- What the conversion writes around a part's notes ----------------------------------

// A voice as midicsv reads it: bank MSB, bank
// LSB, program (0-127).
using Voice = std::tuple<int, int, int>;

// The voices of the channels (0-15) the program will convert, from its own
// listing ("list"): channel, source, name, type, voice, target, convert.
inline std::map<int, Voice> ConvertedVoices(const std::string& listing)
{
    std::map<int, Voice> on;
    std::istringstream lines(listing);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        int msb = 0, lsb = 0, program = 0;
        if (fields.size() >= 7 && fields[6] == "on" &&
            std::sscanf(fields[5].c_str(), "%d-%d-%d", &msb, &lsb, &program) == 3)
            on[std::atoi(fields[0].c_str()) - 1] = {msb, lsb, program - 1}; // listed from 1
    }
    return on;
}

// Of the channels given, those whose first sounding note comes before
// their first program change, or whose first program change (with the bank
// select in force) is none of the voices (when any are given), or where a
// bank select after the program change that sounds the first note changes
// the bank before a note sounds and no program change comes between (the
// voice's bank written after its program: the notes play the program of
// the bank before): one text each, saying what came first. A channel
// without notes is passed over.
inline std::vector<std::string> NotesBeforeTheirVoice(const CsvSong& song, const std::set<int>& channels,
                                                      const std::set<Voice>& voices = {})
{
    // The first bank select after the program that sounds the first note
    // that changes the bank, when a note sounds after it before the next
    // program change; nullptr where there is none.
    const auto bankAfterProgram = [&](int channel, const std::vector<CsvProgram>& programs,
                                      std::pair<long, size_t> note) -> const CsvControl* {
        const CsvProgram* sounding = nullptr;
        const CsvProgram* next = nullptr;
        for (const CsvProgram& p : programs) {
            if (std::pair(p.time, p.line) < note)
                sounding = &p;
            else if (!next)
                next = &p;
        }
        const auto controls = song.controls.find(channel);
        if (!sounding || controls == song.controls.end())
            return nullptr;
        int msb = sounding->msb, lsb = sounding->lsb;
        for (const CsvControl& c : controls->second) {
            const std::pair at(c.time, c.line);
            if ((c.number != 0 && c.number != 32) || at < std::pair(sounding->time, sounding->line))
                continue;
            if (next && at > std::pair(next->time, next->line))
                break;
            if ((c.number == 0 ? msb : lsb) == c.value)
                continue;
            (c.number == 0 ? msb : lsb) = c.value;
            const long until = next ? next->time : std::numeric_limits<long>::max();
            if (std::any_of(song.notes.begin(), song.notes.end(), [&](const CsvNote& n) {
                    return n.channel == channel && n.on >= c.time && n.on < until;
                }))
                return &c;
        }
        return nullptr;
    };
    std::vector<std::string> found;
    for (int channel : channels) {
        const auto note = song.firstNoteOn.find(channel);
        if (note == song.firstNoteOn.end())
            continue;
        const std::string where = "channel " + std::to_string(channel + 1) + ", first note at " +
                                  std::to_string(note->second.first);
        const auto programs = song.programs.find(channel);
        if (programs == song.programs.end() || programs->second.empty()) {
            found.push_back(where + ", no program change");
            continue;
        }
        const CsvProgram& p = programs->second.front();
        const bool before = std::pair(p.time, p.line) < note->second;
        if (!before || (!voices.empty() && !voices.count({p.msb, p.lsb, p.program})))
            found.push_back(where + ", first program " + std::to_string(p.msb) + "-" + std::to_string(p.lsb) + "-" +
                            std::to_string(p.program) + " at " + std::to_string(p.time));
        else if (const CsvControl* bank = bankAfterProgram(channel, programs->second, note->second))
            found.push_back(where + ", bank select " + std::to_string(bank->number) + "=" +
                            std::to_string(bank->value) + " at " + std::to_string(bank->time) +
                            " after the program");
    }
    return found;
}

// Of the channels given, those whose last pitch bend leaves the wheel off
// the centre: one text each with the value.
inline std::vector<std::string> WheelsLeftOffCentre(const CsvSong& song, const std::set<int>& channels)
{
    std::vector<std::string> found;
    for (int channel : channels) {
        const auto bends = song.bends.find(channel);
        if (bends != song.bends.end() && !bends->second.empty() && bends->second.back().second != 0)
            found.push_back("channel " + std::to_string(channel + 1) + " ends at " +
                            std::to_string(bends->second.back().second) + " from " +
                            std::to_string(bends->second.back().first));
    }
    return found;
}

// The channels each converted part is written on, by the part's own
// channel: its own, and every channel the source left unused whose messages
// stand in a track beside the part's own and no other converted channel's
// (the conversion writes the channels it adds for a part into the part's
// track).
inline std::map<int, std::set<int>> PartChannels(const CsvSong& before, const CsvSong& after,
                                                 const std::set<int>& converted)
{
    std::map<int, std::set<int>> parts;
    for (int channel : converted)
        parts[channel].insert(channel);
    for (const auto& [channel, tracks] : after.tracksOf) {
        if (before.channels.count(channel))
            continue;
        std::set<int> owners;
        for (int part : converted) {
            const auto own = after.tracksOf.find(part);
            if (own != after.tracksOf.end() &&
                std::any_of(tracks.begin(), tracks.end(), [&](int t) { return own->second.count(t) != 0; }))
                owners.insert(part);
        }
        if (owners.size() == 1)
            parts[*owners.begin()].insert(channel);
    }
    return parts;
}

// The times of a channel's controller changes by controller and value.
using ControlTimes = std::map<std::pair<int, int>, std::vector<long>>;

inline ControlTimes TimesOf(const std::vector<CsvControl>& controls)
{
    ControlTimes times;
    for (const CsvControl& c : controls)
        times[{c.number, c.value}].push_back(c.time);
    for (auto& [key, list] : times)
        std::sort(list.begin(), list.end());
    return times;
}

inline bool HasTimeNear(const std::vector<long>& sorted, long time, long within)
{
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), time - within);
    return it != sorted.end() && *it <= time + within;
}

// Of the converted parts, the controller changes of a source channel after
// its first note that a channel of its part lacks: every change that
// reaches the part's own channel (the same controller and value within a
// few ticks of its time, after the conversion's lead-in) reaches each
// channel the part is written on. The write-back moves a controller at a
// note's tick up to 5 ticks of 480 earlier. Where the rules write a curve
// of a controller on a channel themselves (changes of it within a beat
// that the source does not hold), the song's changes under the curve are
// laid over or carry its shape, and count as there. A change the own
// channel does not keep either (the bend range of a voice the rules bend
// themselves) is no concern here, nor is one more than eight beats after
// the part has stopped sounding for good: its channels play nothing more.
// One text each: channel, controller, value and time in the converted file.
inline std::vector<std::string> ControllersNotFollowed(const CsvSong& before, const CsvSong& after,
                                                       const std::set<int>& converted)
{
    constexpr long kFewTicks = 12;
    constexpr long kBeat = 960;
    constexpr long kMostLeadIn = 4 * 4 * 960;
    constexpr long kFollowAfterSound = 8 * kBeat;
    const auto scaled = [](long t, int division) { return long((int64_t(t) * 960) / division); };
    std::vector<std::string> found;
    if (before.division <= 0)
        return found;
    for (const auto& [part, channels] : PartChannels(before, after, converted)) {
        const auto source = before.controls.find(part);
        const auto first = before.firstNoteOn.find(part);
        const auto own = after.controls.find(part);
        if (source == before.controls.end() || first == before.firstNoteOn.end() || own == after.controls.end())
            continue;
        // The part sounds until its last note ends, or until a pedal held
        // down then is let go; its channels follow it eight beats longer.
        long lastOff = -1;
        for (const CsvNote& n : before.notes)
            if (n.channel == part)
                lastOff = std::max(lastOff, n.off);
        long soundsUntil = lastOff;
        for (const int pedal : {64, 66, 69}) {
            bool down = false;
            long release = LONG_MAX;
            for (const CsvControl& c : source->second) {
                if (c.number != pedal)
                    continue;
                if (c.time <= lastOff) {
                    down = c.value >= 64;
                } else if (down && c.value < 64) {
                    release = c.time;
                    break;
                }
            }
            if (down)
                soundsUntil = std::max(soundsUntil, release);
        }
        const long followedUntil =
            soundsUntil == LONG_MAX ? LONG_MAX : scaled(soundsUntil, before.division) + kFollowAfterSound;
        std::vector<CsvControl> played;
        for (const CsvControl& c : source->second)
            if (c.time > first->second.first && scaled(c.time, before.division) <= followedUntil)
                played.push_back({scaled(c.time, before.division), c.number, c.value, c.line});
        if (played.empty())
            continue;
        // The lead-in: the most common distance from a source change to a
        // change of its controller and value on the own channel.
        std::map<long, int> distances;
        for (const CsvControl& c : played)
            for (const CsvControl& o : own->second)
                if (o.number == c.number && o.value == c.value && o.time >= c.time && o.time - c.time <= kMostLeadIn)
                    ++distances[o.time - c.time];
        long leadIn = 0;
        int most = 0;
        for (const auto& [distance, count] : distances)
            if (count > most) {
                most = count;
                leadIn = distance;
            }
        const ControlTimes ownTimes = TimesOf(own->second);
        ControlTimes sourceTimes;
        for (const CsvControl& c : played)
            sourceTimes[{c.number, c.value}].push_back(c.time + leadIn);
        for (auto& [key, list] : sourceTimes)
            std::sort(list.begin(), list.end());
        for (int channel : channels) {
            if (channel == part)
                continue;
            const auto controls = after.controls.find(channel);
            const ControlTimes times = controls == after.controls.end() ? ControlTimes{} : TimesOf(controls->second);
            // The rules' own changes of each controller on the channel.
            std::map<int, std::vector<long>> curves;
            if (controls != after.controls.end())
                for (const CsvControl& c : controls->second) {
                    const auto song = sourceTimes.find({c.number, c.value});
                    if (song == sourceTimes.end() || !HasTimeNear(song->second, c.time, kFewTicks))
                        curves[c.number].push_back(c.time);
                }
            for (const CsvControl& c : played) {
                const long t = c.time + leadIn;
                const auto kept = ownTimes.find({c.number, c.value});
                if (kept == ownTimes.end() || !HasTimeNear(kept->second, t, kFewTicks))
                    continue;
                const auto here = times.find({c.number, c.value});
                if (here != times.end() && HasTimeNear(here->second, t, kFewTicks))
                    continue;
                const auto curve = curves.find(c.number);
                if (curve != curves.end() && HasTimeNear(curve->second, t, kBeat))
                    continue;
                found.push_back("channel " + std::to_string(channel + 1) + " of the part on channel " +
                                std::to_string(part + 1) + " lacks controller " + std::to_string(c.number) + " = " +
                                std::to_string(c.value) + " at " + std::to_string(t));
            }
        }
    }
    return found;
}

} // namespace clitest
