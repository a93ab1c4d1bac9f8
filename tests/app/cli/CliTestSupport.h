#pragma once
// Helpers for the command-line tests: the commands run in the test program,
// the real program run as a child process, and what the independent reader
// midicsv (Debian package midicsv) sees in a file.

#include "app/cli/CliRunner.h"

#include "support/FindOnPath.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

struct CliResult {
    int code = -1;
    std::string out;
    std::string err;
};

// The command run in this process.
inline CliResult RunHere(const std::vector<std::string>& args, const fs::path& programFolder = DataDir())
{
    std::ostringstream out, err;
    CliResult r;
    r.code = CCliRunner::Run(args, programFolder, out, err);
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

// A program change with the bank select in force on its channel.
struct CsvProgram {
    long time;
    int msb, lsb, program;
    auto operator<=>(const CsvProgram&) const = default;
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
    std::map<int, int> pitchBends;                   // count by channel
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
    for (std::string line; std::getline(lines, line);) {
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
        if ((channelMessage || type == "Pitch_bend_c") && !v.empty())
            song.channels.insert(int(v[0]));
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
        if (type == "Control_c" && v.size() >= 3 && (v[1] == 0 || v[1] == 32))
            (v[1] == 0 ? banks[int(v[0])].first : banks[int(v[0])].second) = int(v[2]);
        if (type == "Program_c" && v.size() >= 2)
            song.programs[int(v[0])].push_back(
                {time, banks[int(v[0])].first, banks[int(v[0])].second, int(v[1])});
        if (type == "Pitch_bend_c" && !v.empty())
            ++song.pitchBends[int(v[0])];
        if (type == "End_track")
            song.trackEnds[track] = time;
        if (type == "Tempo" || type == "Time_signature" || type == "Key_signature") {
            std::string text = f[1] + " " + type;
            for (size_t i = 3; i < f.size(); ++i)
                text += " " + f[i];
            song.signatures.push_back(text);
        }
    }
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

} // namespace clitest
