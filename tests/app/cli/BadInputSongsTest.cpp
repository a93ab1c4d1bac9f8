// Songs that push the converter's sizes: a part of very many notes, notes
// that all start at one time, one note of 2^30 ticks. Each converts, or its
// channel is refused with a message naming the limit (and nothing is
// written); none may run out of memory or time. How their time grows is
// measured by convert_bench.

#include "CliTestSupport.h"
#include "app/core/VolantrixProc.h"
#include "support/SongBytes.h"

#include <unistd.h>

#include <fstream>

namespace {

using namespace clitest;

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
         "the part holds 65537 notes; at most 65536 notes of one channel are converted."},
        {"as many notes at one time as may start together",
         songbytes::NotesAtOneTickSong(CVolantrixProc::kMaxNotesAtOneTime), true, ""},
        {"one more at that time", songbytes::NotesAtOneTickSong(CVolantrixProc::kMaxNotesAtOneTime + 1), false,
         "129 notes of the part start at one time; at most 128 notes that start together are converted."},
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
            EXPECT_NE(r.err.find(std::string("Channel 1: ") + s.message), std::string::npos) << r.err;
            EXPECT_FALSE(fs::exists(out)) << "a song of which nothing converted is not written";
        }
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
