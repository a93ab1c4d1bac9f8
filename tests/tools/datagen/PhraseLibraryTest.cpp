/*
 * Checks the phrase files, small one-track MIDI files that each hold a single controller or
 * pitch-bend curve, against a table written out by hand. ExpectLibrary does the main work: it
 * compares a folder's file names, then each file's raw bytes, then the events the engine reader
 * loads from it. It runs once on the folder the build filled and once on a folder the test has
 * written twice. The remaining tests compare separate runs byte for byte and look at the error
 * text when the folder cannot be made.
 */
#include "tools/datagen/PhraseLibrary.h"

#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnFileIO.h"
#include "engine/work/QuarnUtil.h"
#include "engine/work/QuarnWrkUtil.h"

#include "engine/work/EngineSmfFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace smftest;
namespace fs = std::filesystem;

namespace {

struct Expected {
    const char* name;
    BYTE status;
    const char* curve; // "tick:value" per event
};

// The library as the issue that asked for it gives it, written out in full.
const Expected kLibrary[] = {
    {"GlisDn.mid", 0xB0,
     "0:64 30:64 60:63 90:62 120:60 150:58 180:55 210:52 240:48 270:44 300:39 330:34 360:28 390:22 420:15 450:8 "
     "480:0"},
    {"Sdn5nt.mid", 0xE0,
     "0:0 20:-6 40:-24 60:-53 80:-95 100:-148 120:-213 140:-290 160:-379 180:-480 200:-593 220:-717 240:-853 "
     "260:-1001 280:-1161 300:-1333 320:-1517 340:-1713 360:-1920 380:-2139 400:-2370 420:-2613 440:-2868 "
     "460:-3135 480:-3413"},
    {"vib3-g02.mid", 0xE0,
     "0:0 8:23 16:91 24:200 32:341 40:505 48:682 56:859 64:1023 72:1164 80:1273 88:1341 96:1364 104:1341 112:1273 "
     "120:1164 128:1023 136:859 144:682 152:505 160:341 168:200 176:91 184:23 192:0"},
    {"vib3-g03.mid", 0xE0,
     "0:0 10:-23 20:-91 30:-200 40:-341 50:-505 60:-682 70:-859 80:-1023 90:-1164 100:-1273 110:-1341 120:-1364 "
     "130:-1341 140:-1273 150:-1164 160:-1023 170:-859 180:-682 190:-505 200:-341 210:-200 220:-91 230:-23 240:0"},
    {"vib4-g02.mid", 0xE0,
     "0:0 8:33 16:130 24:281 32:471 40:682 48:893 56:1083 64:1234 72:1331 80:1364 88:1331 96:1234 104:1083 112:893 "
     "120:682 128:471 136:281 144:130 152:33 160:0"},
    {"vibfree.mid", 0xE0,
     "0:0 10:53 20:100 30:138 40:162 50:170 60:162 70:138 80:100 90:53 100:0 110:-53 120:-100 130:-138 140:-162 "
     "150:-170 160:-162 170:-138 180:-100 190:-53 200:0"},
    {"free.mid", 0xE0, "0:-683 10:-569 20:-455 30:-342 40:-228 50:-114 60:0"},
    {"ShakePb.MID", 0xE0,
     "0:0 10:156 20:600 30:1264 40:2048 50:2832 60:3496 70:3940 80:4096 90:3940 100:3496 110:2832 120:2048 130:1264 "
     "140:600 150:156 160:0"},
    {"TpFstVib.mid", 0xE0,
     "0:0 8:78 16:144 24:188 32:204 40:188 48:144 56:78 64:0 72:-78 80:-144 88:-188 96:-204 104:-188 112:-144 "
     "120:-78 128:0"},
    {"TpSlwVib.mid", 0xE0,
     "0:0 20:20 40:39 60:57 80:72 100:85 120:94 140:100 160:102 180:100 200:94 220:85 240:72 260:57 280:39 300:20 "
     "320:0 340:-20 360:-39 380:-57 400:-72 420:-85 440:-94 460:-100 480:-102 500:-100 520:-94 540:-85 560:-72 "
     "580:-57 600:-39 620:-20 640:0"},
};

// Checks one library folder file by file: the bytes' layout, then what the
// engine reader makes of them.
void ExpectLibrary(const fs::path& lib)
{
    // Directory order is unspecified, so both sides go into sets. Comparing whole sets catches a
    // stray extra file as well as a missing one, and the case of a name counts, as in ShakePb.MID.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(lib))
        names.insert(entry.path().filename().string());
    std::set<std::string> expectedNames;
    for (const Expected& e : kLibrary)
        expectedNames.insert(e.name);
    EXPECT_EQ(names, expectedNames);

    // The path is static state of CQuarnUtil, so it has to be set before GetLibFullPath is called
    // in the loop.
    CQuarnUtil::SetLibPath(CExString(lib.string()));
    for (const Expected& e : kLibrary) {
        SCOPED_TRACE(e.name);
        const Bytes bytes = vxsmf::ReadBytes(lib / e.name);
        // An empty track takes 26 bytes: 14 of header chunk, 8 of track tag and length, 4 of end
        // event. The slices below rely on at least that many.
        ASSERT_GE(bytes.size(), 26u);
        // The slice stops before the track length in bytes 18 to 21, which differs from file to
        // file.
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 18), Header(0, 1, 480) + Text("MTrk"));
        EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), Eot());

        CQuarnFileIO io;
        ASSERT_EQ(io.Load(CQuarnUtil::GetLibFullPath(e.name)), 1) << io.GetErrMsg();
        const CQuarnFileIO::EvntList& events = *io.GetEvntList();
        std::string curve;
        LONGLONG last = 0;
        for (const CQuarnWrkEvnt* ev : events) {
            // The tail is the end-of-track event, not a point of the curve. It is compared
            // separately after the loop.
            if (ev == events.GetTail())
                break;
            EXPECT_EQ(ev->GetStatus(), e.status);
            // Bend values are signed around the centre 8192, low seven bits first. The first point
            // of free.mid has data bytes 55 3A: 58 * 128 + 85 = 7509, and 7509 - 8192 = -683.
            const int value = e.status == 0xE0 ? CQuarnWrkUtil::GetPitchBend(ev->Get()) : ev->GetPost2();
            if (e.status == 0xB0)
                EXPECT_EQ(ev->GetPost1(), 11);
            // Times are absolute ticks. Joining all points into one string lets a single failure
            // show the whole curve.
            curve += FormatC("%s%lld:%d", curve.empty() ? "" : " ", static_cast<long long>(ev->GetTime()), value);
            last = ev->GetTime();
        }
        EXPECT_EQ(curve, e.curve);
        // The track ends on its last point: the file's length is one cycle.
        EXPECT_EQ(vxsmf::Listing(events.GetTail()), FormatC("%lld FF 2F", static_cast<long long>(last)));
        // Each point takes four bytes: a one-byte delta, the status and two data bytes. The end
        // event is counted by the reader but already part of the 26, so free.mid with 7 points has
        // 26 + 28 = 54 bytes.
        EXPECT_EQ(bytes.size(), 26u + 4u * (events.GetCount() - 1));
    }
    CQuarnUtil::SetLibPath("");
}

} // namespace

TEST(PhraseLibrary, TheBuildWroteEveryFileAsItsTableSays)
{
    ExpectLibrary(fs::path(VOLANTRIX_DATA_DIR) / "Lib");
    EXPECT_EQ(datagen::PhraseLibraryFiles().size(), std::size(kLibrary));
}

TEST(PhraseLibrary, EveryRunWritesTheSameBytes)
{
    vxsmf::TempFolder first("vx_datagen_a"), second("vx_datagen_b");
    std::string error;
    ASSERT_TRUE(datagen::WritePhraseLibrary(first.path(), error)) << error;
    ASSERT_TRUE(datagen::WritePhraseLibrary(second.path(), error)) << error;
    ASSERT_TRUE(datagen::WritePhraseLibrary(second.path(), error)) << error; // over the files of a run before
    // The folder written twice is the one checked, so anything left behind by overwriting would
    // show up as an extra name.
    ExpectLibrary(second.path() / "Lib");
    for (const std::string& name : datagen::PhraseLibraryFiles()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(vxsmf::ReadBytes(first.path() / "Lib" / name), vxsmf::ReadBytes(second.path() / "Lib" / name));
    }
    // One file byte for byte: one-byte deltas, full status, no running status.
    const Bytes points{0x00, 0xE0, 0x55, 0x3A, 0x0A, 0xE0, 0x47, 0x3B, 0x0A, 0xE0, 0x39, 0x3C, 0x0A, 0xE0,
                       0x2A, 0x3D, 0x0A, 0xE0, 0x1C, 0x3E, 0x0A, 0xE0, 0x0E, 0x3F, 0x0A, 0xE0, 0x00, 0x40};
    // The track length covers 7 points of 4 bytes and the 4-byte end event, 32 in all.
    EXPECT_EQ(vxsmf::ReadBytes(first.path() / "Lib" / "free.mid"),
              Header(0, 1, 480) + Text("MTrk") + Be32(32) + points + Eot());
}

TEST(PhraseLibrary, AFolderThatCannotBeMadeIsReported)
{
    vxsmf::TempFolder folder("vx_datagen_c");
    // A plain file stands where the parent folder is needed, so no Lib folder can be made below
    // it.
    vxsmf::WriteBytes(folder.path() / "file", {1});
    std::string error;
    EXPECT_FALSE(datagen::WritePhraseLibrary(folder.path() / "file", error));
    EXPECT_NE(error.find("cannot make the folder"), std::string::npos) << error;
}
