// Songs that push the converter's sizes: a part of very many notes, notes
// that all start at one time, one note of 2^30 ticks. Each converts, or its
// channel is refused with a message naming the limit (and nothing is
// written); none may run out of memory or time. How their time grows is
// measured by convert_bench. And songs whose signatures are damaged.

#include "CliTestSupport.h"
#include "app/core/ConversionTestSupport.h"
#include "app/core/VolantrixProc.h"
#include "song/SmfTestSupport.h"
#include "support/SongBytes.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace {

using namespace clitest;
using convtest::Bytes;

struct Song {
    const char* name;
    songbytes::Bytes bytes;
    bool converts;
    const char* message; // part of the refusal
};

TEST(BadInputSongs, ConvertOrAreRefusedNamingTheLimit)
{
    const Song songs[] = {
        {"a part of many notes", songbytes::ManyNotesSong(2000), true, ""},
        {"one note more than a part may hold", songbytes::ManyNotesSong(CVolantrixProc::kMaxNotes + 1), false,
         "not converted: the part holds 65537 notes, and at most 65536 notes of one channel can be converted."},
        {"as many notes at one time as may start together",
         songbytes::NotesAtOneTickSong(CVolantrixProc::kMaxNotesAtOneTime), true, ""},
        {"one more at that time", songbytes::NotesAtOneTickSong(CVolantrixProc::kMaxNotesAtOneTime + 1), false,
         "not converted: 129 notes of the part start at one time, and at most 128 notes that start together can "
         "be converted."},
        {"one note of 2^30 ticks", songbytes::OneLongNoteSong(1u << 30), true, ""},
    };
    const fs::path scratch = fs::temp_directory_path() / ("vx_bad_input_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const Song& s : songs) {
        SCOPED_TRACE(s.name);
        const fs::path in = scratch / "song.mid", out = scratch / "song_lumo.mid";
        fs::remove(out);
        std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(s.bytes.data()),
                                                  std::streamsize(s.bytes.size()));
        const CliResult r = RunHere({"convert", in.string(), "--output", out.string(), "--seed", "1"});
        if (s.converts) {
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_TRUE(fs::exists(out));
        } else {
            EXPECT_EQ(r.code, 1);
            EXPECT_NE(r.err.find(std::string("Error : Channel 1: ") + s.message), std::string::npos) << r.err;
            EXPECT_FALSE(fs::exists(out)) << "a song of which nothing converted is not written";
        }
    }
    fs::remove_all(scratch);
}

// A tempo of no bytes used to stop every channel in the engine's write-back;
// a key of 128 flats, a one-byte tempo, a one-byte sequence number, a
// channel prefix of no bytes and an SMPTE offset of two passed into the
// written file, where other readers refuse them. Each is left out with a
// warning naming the file, track and byte, the song converts, and the
// written file holds only meta events of their kinds' lengths. A
// system-exclusive message whose length covers a note is said too.
TEST(BadInputSongs, MetaEventsThatDoNotFitTheirKindAreLeftOutAndTheSongConverts)
{
    using convtest::At;
    const std::vector<At> conductor = {
        {0, {0xFF, 0x51, 0x00}},                   // a tempo of no bytes
        {0, {0xFF, 0x58, 0x04, 3, 2, 24, 8}},      // 3/4
        {0, {0xFF, 0x59, 0x02, 0x80, 0x00}},       // 128 flats
        {960, {0xFF, 0x58, 0x00}},                 // a time signature of no bytes
        {1920, {0xFF, 0x51, 0x01, 0x07}},          // a tempo of one byte
        {2880, {0xFF, 0x51, 0x04, 0x07, 0xA1, 0x20, 0x00}}, // four bytes: 120 a minute and one to spare
        {2880, {0xFF, 0x00, 0x01, 0x05}},          // a sequence number of one byte
        {2880, {0xFF, 0x20, 0x00}},                // a channel prefix of no bytes
        {2880, {0xFF, 0x54, 0x02, 0x01, 0x02}},    // an SMPTE offset of two bytes
        {2880, {0xFF, 0x21, 0x01, 0x00}},          // port 0, as it should be
    };
    convtest::Part part{0, convtest::SteelGuitar, 52};
    // A message of five bytes whose length of 9 covers the note on after it.
    part.extra = {{1919, {0xF0, 0x09, 0x43, 0x10, 0x4C, 0x00, 0xF7}}};
    const Bytes song = smftest::operator+(smftest::operator+(smftest::Header(1, 2, 480), convtest::TrackOf(conductor)),
                                          convtest::TrackOf(convtest::PartEvents(part)));
    const fs::path scratch = fs::temp_directory_path() / ("vx_bad_meta_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path in = scratch / "meta.mid", out = scratch / "meta_lumo.mid";
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(song.data()), std::streamsize(song.size()));
    const CliResult r = RunHere({"convert", in.string(), "--output", out.string(), "--seed", "1"});
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string damaged = "Warning : '" + in.string() + "' may be damaged: track 1 of 2 holds ";
    for (const std::string& warning :
         {damaged + "a tempo event of 0 byte(s), where a tempo takes 3 (at byte 23); the event was left out.",
          damaged + "a key signature of 128 flats, where a key has at most 7 (at byte 35); the event was left out.",
          damaged + "a time signature of 0 byte(s), where a time signature takes 4 (at byte 42); the event was left "
                    "out.",
          damaged + "a tempo event of 1 byte(s), where a tempo takes 3 (at byte 47); the event was left out.",
          damaged + "a tempo event of 4 byte(s), where a tempo takes 3 (at byte 53); its first 3 bytes were read.",
          damaged + "a sequence number of 1 byte(s), where a sequence number takes 2 (at byte 61); the event was "
                    "left out.",
          damaged + "a channel prefix of 0 byte(s), where a channel prefix takes 1 (at byte 66); the event was left "
                    "out.",
          damaged + "an SMPTE offset of 2 byte(s), where an SMPTE offset takes 5 (at byte 70); the event was left "
                    "out.",
          "Warning : '" + in.string() + "' may be damaged: track 2 of 2 holds a system-exclusive message of 9 "
                                        "byte(s) whose body holds status byte 0xF7 at byte 107, where the events "
                                        "after it may begin (at byte 101); the message was read as its length says."})
        EXPECT_NE(r.err.find(warning + "\n"), std::string::npos) << warning << "\n" << r.err;
    // The port of the track stays, each meta event of the wrong length goes.
    std::ifstream file(out, std::ios::binary);
    const std::vector<BYTE> written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto holds = [&](std::vector<BYTE> meta) {
        return std::search(written.begin(), written.end(), meta.begin(), meta.end()) != written.end();
    };
    EXPECT_TRUE(holds({0xFF, 0x21, 0x01, 0x00}));
    EXPECT_FALSE(holds({0xFF, 0x00, 0x01}));
    EXPECT_FALSE(holds({0xFF, 0x20, 0x00}));
    EXPECT_FALSE(holds({0xFF, 0x54, 0x02}));
    EXPECT_EQ(r.err.find("QUARN"), std::string::npos) << r.err;
    ASSERT_TRUE(fs::exists(out));
    if (FindOnPath("midicsv").empty())
        GTEST_SKIP() << "midicsv is not installed (Debian package midicsv)";
    const CsvSong csv = ReadCsv(out, scratch);
    ASSERT_TRUE(csv.parsed) << csv.complaint;
    EXPECT_EQ(csv.complaint, "");
    // Written at 960 a quarter behind the lead-in the conversion adds.
    ASSERT_EQ(csv.signatures.size(), 2u);
    EXPECT_NE(csv.signatures[0].find(" Time_signature 3 2 24 8"), std::string::npos) << csv.signatures[0];
    EXPECT_NE(csv.signatures[1].find(" Tempo 500000"), std::string::npos) << csv.signatures[1];
    EXPECT_EQ(std::atol(csv.signatures[1].c_str()) - std::atol(csv.signatures[0].c_str()), 2880 * 2);
    fs::remove_all(scratch);
}

// A tempo under 916 microseconds a quarter overflowed the rules' count of
// beats a minute, and a tempo beyond 4 to 300 beats a minute was written at
// the nearer of the two without a word. Songs at the fastest and slowest
// tempos three bytes carry convert (under the sanitizers without a report)
// and are written at the tempo they were read at; a tempo of 0 is left out
// with a warning, and the song plays on at the tempo before it.
TEST(BadInputSongs, SongsAtTheFastestAndSlowestTemposConvertAtTheirTempo)
{
    const fs::path scratch = fs::temp_directory_path() / ("vx_bad_tempo_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const DWORD us : {1u, 915u, 916u, 150000u, 0xFFFFFFu, 0u}) {
        SCOPED_TRACE(us);
        const Bytes song = smftest::operator+(
            smftest::operator+(smftest::Header(1, 2, 480),
                               convtest::TrackOf({{0, {0xFF, 0x51, 0x03, BYTE(us >> 16), BYTE(us >> 8), BYTE(us)}}})),
            convtest::TrackOf(convtest::PartEvents({0, convtest::SteelGuitar, 52})));
        const fs::path in = scratch / "tempo.mid", out = scratch / "tempo_lumo.mid";
        fs::remove(out);
        std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(song.data()), std::streamsize(song.size()));
        const CliResult r = RunHere({"convert", in.string(), "--output", out.string(), "--seed", "1"});
        EXPECT_EQ(r.code, 0) << r.err;
        const std::string warning = "Warning : '" + in.string() + "' may be damaged: track 1 of 2 holds a tempo of 0 "
                                    "microseconds a quarter note, at which no player can go on (at byte 23); the "
                                    "event was left out, and the tempo before it plays on.\n";
        if (us == 0)
            EXPECT_NE(r.err.find(warning), std::string::npos) << r.err;
        else
            EXPECT_EQ(r.err.find("Warning"), std::string::npos) << r.err;
        ASSERT_TRUE(fs::exists(out));
        if (FindOnPath("midicsv").empty())
            GTEST_SKIP() << "midicsv is not installed (Debian package midicsv)";
        const CsvSong csv = ReadCsv(out, scratch);
        ASSERT_TRUE(csv.parsed) << csv.complaint;
        EXPECT_FALSE(csv.notes.empty());
        std::vector<std::string> tempos;
        for (const std::string& signature : csv.signatures)
            if (signature.find(" Tempo ") != std::string::npos)
                tempos.push_back(signature);
        EXPECT_EQ(tempos, us == 0 ? std::vector<std::string>{} : std::vector<std::string>{"0 Tempo " + std::to_string(us)});
    }
    fs::remove_all(scratch);
}

// A time signature of no beats, or of a beat shorter than a 64th note, was
// converted as it stood (0/4 lost notes that 4/4 keeps; a beat of a 128th
// note made a lead-in of a few ticks). Each is left out with a warning, and
// the song converts as in 4/4, note for note.
TEST(BadInputSongs, TimeSignaturesNoBarHasAreLeftOutAndTheSongConvertsInFourFour)
{
    const fs::path scratch = fs::temp_directory_path() / ("vx_bad_meter_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    auto convert = [&](BYTE numerator, BYTE power, std::string& err) {
        const Bytes song = convtest::Song({{0, convtest::SteelGuitar, 52}},
                                          {{0, {0xFF, 0x58, 0x04, numerator, power, 24, 8}}, convtest::TempoOf120(0)});
        const fs::path in = scratch / "meter.mid", out = scratch / "meter_lumo.mid";
        fs::remove(out);
        std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(song.data()), std::streamsize(song.size()));
        const CliResult r = RunHere({"convert", in.string(), "--output", out.string(), "--seed", "1"});
        EXPECT_EQ(r.code, 0) << r.err;
        err = r.err;
        return ReadCsv(out, scratch);
    };
    if (FindOnPath("midicsv").empty())
        GTEST_SKIP() << "midicsv is not installed (Debian package midicsv)";
    std::string err;
    const CsvSong fourFour = convert(4, 2, err);
    ASSERT_TRUE(fourFour.parsed) << fourFour.complaint;
    EXPECT_EQ(err.find("Warning"), std::string::npos) << err;
    const std::pair<BYTE, BYTE> meters[] = {{0, 2}, {4, 7}, {4, 255}};
    for (const auto& [numerator, power] : meters) {
        SCOPED_TRACE(std::to_string(numerator) + "/2^" + std::to_string(power));
        const CsvSong csv = convert(numerator, power, err);
        ASSERT_TRUE(csv.parsed) << csv.complaint;
        EXPECT_NE(err.find("may be damaged: track 1 of 2 holds a time signature "), std::string::npos) << err;
        ASSERT_EQ(csv.notes.size(), fourFour.notes.size());
        for (size_t i = 0; i < csv.notes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(csv.notes[i].key, fourFour.notes[i].key);
            EXPECT_EQ(csv.notes[i].on, fourFour.notes[i].on);
            EXPECT_EQ(csv.notes[i].off, fourFour.notes[i].off);
        }
        for (const std::string& signature : csv.signatures)
            EXPECT_EQ(signature.find("Time_signature"), std::string::npos) << signature;
    }
    fs::remove_all(scratch);
}

TEST(BadInputSongs, LimitsCountUpToTheirNumber)
{
    struct Case {
        int notes, atOneTime;
        bool within;
    };
    const Case cases[] = {
        {65535, 1, true}, {65536, 1, true}, {65537, 1, false},
        {500, 127, true}, {500, 128, true}, {500, 129, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.notes) + " notes, " + std::to_string(c.atOneTime) + " at one time");
        EXPECT_EQ(CVolantrixProc::IsWithinLimits({c.notes, c.atOneTime}), c.within);
    }
}

} // namespace
