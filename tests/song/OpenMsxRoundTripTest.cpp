// Real-world files that nobody on this project wrote: every MIDI file of the
// openttd-openmsx music set is read with our reader and written back with
// our writer, and the independent reader midicsv checks that every note,
// program change and tempo survived (times scaled to 960 per quarter note).

#include "SmfTestSupport.h"

#include "support/FindOnPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

namespace fs = std::filesystem;

namespace {

const fs::path kCorpus = "/usr/share/games/openttd/baseset/openmsx";

using testsupport::FindOnPath;

struct NoteKey {
    int channel, key, velocity;
    int64_t start, end;
    auto operator<=>(const NoteKey&) const = default;
};

// What midicsv sees in a file, with times scaled to 960 per quarter note.
struct Content {
    std::vector<NoteKey> notes;
    std::vector<std::tuple<int64_t, int, int>> programs; // time, channel, program
    std::vector<std::pair<int64_t, long>> tempos;
    int division = 0;
};

Content ReadWithMidicsv(const std::string& midicsv, const fs::path& file)
{
    struct Raw {
        int64_t time;
        int track;
        size_t order;
        std::string type;
        std::vector<long> values;
    };
    std::vector<Raw> raw;
    Content c;
    const std::string command = "'" + midicsv + "' '" + file.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (!pipe)
        return c;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::stringstream in(line);
        std::string field;
        std::vector<std::string> fields;
        while (std::getline(in, field, ','))
            fields.push_back(field.substr(field.find_first_not_of(' ') == std::string::npos ? 0 : field.find_first_not_of(' ')));
        if (fields.size() < 3)
            continue;
        Raw r{std::atoll(fields[1].c_str()), std::atoi(fields[0].c_str()), raw.size(), fields[2], {}};
        while (!r.type.empty() && (r.type.back() == '\n' || r.type.back() == '\r'))
            r.type.pop_back();
        for (size_t i = 3; i < fields.size(); ++i)
            r.values.push_back(std::atol(fields[i].c_str()));
        if (r.type == "Header" && r.values.size() >= 3)
            c.division = int(r.values[2]);
        else if (r.type == "Note_on_c" || r.type == "Note_off_c" || r.type == "Program_c" || r.type == "Tempo")
            raw.push_back(r);
    }
    EXPECT_EQ(::pclose(pipe), 0) << command;
    EXPECT_GT(c.division, 0);
    if (c.division <= 0)
        return c;
    for (Raw& r : raw)
        r.time = r.time * 960 / c.division;
    std::stable_sort(raw.begin(), raw.end(), [](const Raw& a, const Raw& b) {
        return std::tie(a.time, a.track, a.order) < std::tie(b.time, b.track, b.order);
    });
    // Note offs end the oldest sounding note of their channel and key. A
    // note that never ends ends the note of its key struck before it, where
    // that one still sounds at its start, and takes that note's end; else it
    // lasts one tick, as the reader repairs it.
    std::map<std::pair<long, long>, std::vector<std::pair<int64_t, int>>> sounding;
    std::map<std::pair<long, long>, size_t> lastEnded; // index into c.notes
    std::map<int64_t, long> tempoAt;
    for (const Raw& r : raw) {
        if (r.type == "Tempo") {
            tempoAt[r.time] = r.values.at(0); // the last of one tick stays
        } else if (r.type == "Program_c") {
            c.programs.emplace_back(r.time, int(r.values.at(0)), int(r.values.at(1)));
        } else {
            const auto key = std::make_pair(r.values.at(0), r.values.at(1));
            if (r.type == "Note_on_c" && r.values.at(2) > 0) {
                sounding[key].emplace_back(r.time, int(r.values.at(2)));
            } else if (!sounding[key].empty()) {
                const auto [start, velocity] = sounding[key].front();
                sounding[key].erase(sounding[key].begin());
                lastEnded[key] = c.notes.size();
                c.notes.push_back({int(key.first), int(key.second), velocity, start, r.time});
            }
        }
    }
    for (const auto& [key, left] : sounding) {
        const auto ended = lastEnded.find(key);
        std::optional<size_t> before;
        if (ended != lastEnded.end())
            before = ended->second;
        for (const auto& [start, velocity] : left) {
            int64_t end = start + 1;
            if (before && c.notes[*before].start < start && start < c.notes[*before].end) {
                end = c.notes[*before].end;
                c.notes[*before].end = start;
            }
            before = c.notes.size();
            c.notes.push_back({int(key.first), int(key.second), velocity, start, end});
        }
    }
    c.tempos.assign(tempoAt.begin(), tempoAt.end());
    std::sort(c.notes.begin(), c.notes.end());
    std::sort(c.programs.begin(), c.programs.end());
    return c;
}

// The songs of the corpus, in name order.
std::vector<fs::path> CorpusSongs()
{
    std::vector<fs::path> songs;
    for (const auto& entry : fs::directory_iterator(kCorpus))
        if (entry.path().extension() == ".mid")
            songs.push_back(entry.path());
    std::sort(songs.begin(), songs.end());
    return songs;
}

std::vector<std::string> Starts(const Content& c)
{
    std::vector<std::string> v;
    for (const NoteKey& n : c.notes)
        v.push_back(FormatC("%lld ch%d key%d vel%d", static_cast<long long>(n.start), n.channel, n.key, n.velocity));
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<std::string> Ends(const Content& c)
{
    std::vector<std::string> v;
    for (const NoteKey& n : c.notes)
        v.push_back(FormatC("%lld ch%d key%d", static_cast<long long>(n.end), n.channel, n.key));
    std::sort(v.begin(), v.end());
    return v;
}

TEST(OpenMsxRoundTripTest, NotesProgramsAndTemposSurviveReadAndWrite)
{
    if (!fs::is_directory(kCorpus))
        GTEST_SKIP() << kCorpus << " is not installed (Debian package openttd-openmsx)";
    const std::string midicsv = FindOnPath("midicsv");
    if (midicsv.empty())
        GTEST_SKIP() << "midicsv is not installed (Debian package midicsv)";

    const fs::path out = fs::temp_directory_path() / ("vx_openmsx_" + std::to_string(::getpid()) + ".mid");
    const std::vector<fs::path> songs = CorpusSongs();
    for (const fs::path& song : songs) {
        SCOPED_TRACE(song.filename().string());
        smftest::TestDoc t;
        CFileManager fm(&t.doc);
        LONG type = 0;
        DWORD offset = 0, fraction = 0;
        ASSERT_TRUE(fm.ReadSong(song.string(), type, offset, fraction)) << t.LastMessage();
        ASSERT_TRUE(fm.WriteSong(out.string(), type, offset, fraction)) << t.LastMessage();

        const Content before = ReadWithMidicsv(midicsv, song);
        const Content after = ReadWithMidicsv(midicsv, out);
        EXPECT_EQ(after.division, 960);
        EXPECT_FALSE(before.notes.empty());
        // Overlapping notes of one key cannot be told apart in a MIDI file
        // (which note off ends which note is the reader's choice), so starts
        // and ends are compared each on their own.
        EXPECT_EQ(Starts(before), Starts(after));
        EXPECT_EQ(Ends(before), Ends(after));
        EXPECT_EQ(before.programs, after.programs);
        EXPECT_EQ(before.tempos, after.tempos);
    }
    fs::remove(out);
    EXPECT_FALSE(songs.empty());
}

// A song written once reads back as the notes it was written from, so a
// second read and write gives the same bytes; chuggachugga.mid strikes keys
// again without their note offs, which first in, first out alone turned into
// notes of 1 tick that read back as other notes.
TEST(OpenMsxRoundTripTest, ASecondReadAndWriteGivesTheSameBytes)
{
    if (!fs::is_directory(kCorpus))
        GTEST_SKIP() << kCorpus << " is not installed (Debian package openttd-openmsx)";
    const std::vector<fs::path> songs = CorpusSongs();
    for (const fs::path& song : songs) {
        SCOPED_TRACE(song.filename().string());
        std::vector<BYTE> source;
        ASSERT_TRUE(ReadWholeFile(song, source).ok());
        smftest::TestDoc first;
        LONG type = 0;
        ASSERT_TRUE(first.Read(source, &type)) << first.LastMessage();
        const smftest::Bytes once = first.Write(type);
        smftest::TestDoc second;
        ASSERT_TRUE(second.Read(once, &type)) << second.LastMessage();
        for (int track = 0; track < 17; ++track)
            EXPECT_EQ(smftest::Dump(second.doc, track), smftest::Dump(first.doc, track)) << "track " << track;
        EXPECT_TRUE(second.Write(type) == once);
    }
    EXPECT_FALSE(songs.empty());
}

} // namespace
