// The song-file probe, the byte operations and the file access of CFileManager.

#include "platform/CompoundFileBuilder.h"
#include "SmfTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace smftest;

namespace {

// Folds success and type into one value, so that a refused file compares as None whatever type its
// info holds. The info is copied to out on failure as well.
DWORD Probe(const Bytes& file, SongFileInfo* out = nullptr)
{
    CFileManager fm; // unbound: reports nothing
    SongFileInfo info;
    const BOOL ok = fm.ProbeBytes(file, "x.mid", info);
    if (out)
        *out = info;
    return ok ? info.GetType() : SongFileType::None;
}

// Takes 20 bytes: 8 for tag and length, two events of 4 bytes each and the 4-byte end of track.
// The offsets expected below build on this size.
const Bytes kTrack = Track(Ev(0, {0x90, 60, 100}) + Ev(10, {0x80, 60, 0}) + Eot());

TEST(SongFileProbeTest, FindsTheHeaderOnlyWithinTheFirst1024Bytes)
{
    const Bytes song = Header(0, 1, 480) + kTrack;
    SongFileInfo info;
    // With 1023 bytes of filler the header tag starts at offset 1023, the last place where it
    // still counts, although the rest of the header lies beyond the first 1024 bytes.
    ASSERT_EQ(Probe(Bytes(1023, 0x55) + song, &info), SongFileType::Smf0);
    EXPECT_EQ(info.words[SongFileInfo::HeaderOffset], 1023u);
    // The header chunk is 14 bytes, 8 of tag and length and 6 of data. The track offset points at
    // the chunk's tag, while the track length leaves out the 8 bytes of tag and length.
    EXPECT_EQ(info.words[SongFileInfo::FirstTrackOffset], 1023u + 14);
    EXPECT_EQ(info.words[SongFileInfo::FirstTrackLength], uint32_t(kTrack.size() - 8));
    EXPECT_EQ(info.words[SongFileInfo::Division], 480u);
    EXPECT_EQ(info.GetFormat(), 0);
    EXPECT_EQ(info.GetTrackCount(), 1);
    // One more byte of filler moves the tag to offset 1024, just out of reach.
    EXPECT_EQ(Probe(Bytes(1024, 0x55) + song), SongFileType::None);
}

TEST(SongFileProbeTest, AcceptsOnlyFormatsAndCountsItCanRead)
{
    struct Case {
        const char* name;
        Bytes file;
        DWORD type;
    };
    // Format 0 needs a count of exactly one, and format 1 at least one and no more tracks than the
    // file holds: a count of 3 with two chunks is refused, while stray bytes between chunks are
    // passed over. Xf needs format 0 and both XF chunks, in either order and even if empty; with
    // just one of them, or in format 1, the plain type comes out. The 14-byte row is a complete
    // header with no track behind it.
    const Case cases[] = {
        {"format 0, one track", Header(0, 1, 96) + kTrack, SongFileType::Smf0},
        {"format 0, two tracks", Header(0, 2, 96) + kTrack + kTrack, SongFileType::None},
        {"format 1, two tracks", Header(1, 2, 96) + kTrack + kTrack, SongFileType::Smf1},
        {"format 1, no track", Header(1, 0, 96) + kTrack, SongFileType::None},
        {"format 2", Header(2, 1, 96) + kTrack, SongFileType::None},
        {"format 1, a track missing", Header(1, 3, 96) + kTrack + kTrack, SongFileType::None},
        {"bytes between track chunks", Header(1, 2, 96) + kTrack + Text("junk!") + kTrack, SongFileType::Smf1},
        {"format 1, an empty chunk ending the file", Header(1, 2, 96) + kTrack + Track({}), SongFileType::Smf1},
        {"format 0, one empty chunk", Header(0, 1, 96) + Track({}), SongFileType::Smf0},
        {"XF chunks, the last one empty", Header(0, 1, 96) + kTrack + Chunk("XFIH", Eot()) + Chunk("XFKM", {}),
         SongFileType::Xf},
        {"format 0 with XFIH and XFKM", Header(0, 1, 96) + kTrack + Chunk("XFIH", Eot()) + Chunk("XFKM", Eot()),
         SongFileType::Xf},
        {"XF chunks after stray bytes", Header(0, 1, 96) + kTrack + Bytes{1, 2} + Chunk("XFKM", Eot()) +
                                            Chunk("XFIH", Eot()) + Bytes{0},
         SongFileType::Xf},
        {"format 0 with XFIH only", Header(0, 1, 96) + kTrack + Chunk("XFIH", Eot()) + Bytes{0},
         SongFileType::Smf0},
        {"format 1 with both XF chunks", Header(1, 1, 96) + kTrack + Chunk("XFIH", Eot()) + Chunk("XFKM", Eot()),
         SongFileType::Smf1},
        {"14 bytes", Header(0, 1, 96), SongFileType::None},
        {"one byte", {0x4D}, SongFileType::None},
        {"empty", {}, SongFileType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Probe(c.file), c.type);
    }
}

TEST(SongFileProbeTest, NotesTheXfChunks)
{
    // Header and track make 34 bytes, so XFIH is expected at 34 and, being 8 + 4 bytes long, puts
    // XFKM at 46. The lengths count the chunk data alone, hence 8 for two end-of-track events.
    const Bytes head = Header(0, 1, 96) + kTrack;
    const Bytes xfih = Chunk("XFIH", Eot());
    SongFileInfo info;
    ASSERT_EQ(Probe(head + xfih + Chunk("XFKM", Eot() + Eot()), &info), SongFileType::Xf);
    EXPECT_EQ(info.words[SongFileInfo::XfihOffset], head.size());
    EXPECT_EQ(info.words[SongFileInfo::XfihLength], 4u);
    EXPECT_EQ(info.words[SongFileInfo::XfkmOffset], head.size() + xfih.size());
    EXPECT_EQ(info.words[SongFileInfo::XfkmLength], 8u);
}

TEST(SongFileProbeTest, RecognisesChunkedSongs)
{
    // S4WH: a 16-bit value, the S4WT count, the S4WB count.
    const Bytes wh = Chunk("S4WH", Be16(0x1234) + Be16(2) + Be32(1) + Bytes{9, 9});
    // Holds the one S4WB and two S4WT chunks that wh announces. The S4WB takes 8 + 3 = 11 bytes,
    // which is why the first S4WT is expected 11 bytes after wh. An empty S4WT still counts.
    const Bytes body = Chunk("S4WB", {1, 2, 3}) + Chunk("S4WT", {}) + Chunk("S4WT", {4});
    // The 32-bit 2 in S4ST matches the two S4SB chunks after it, one of them empty.
    const Bytes st = Chunk("S4ST", Be16(7) + Be32(2)) + Chunk("S4SB", {}) + Chunk("S4SB", {5, 5});
    SongFileInfo info;
    ASSERT_EQ(Probe(wh + body, &info), SongFileType::ChunkedSong);
    EXPECT_EQ(info.words[SongFileInfo::HeaderValue], 0x1234u);
    EXPECT_EQ(info.words[SongFileInfo::FirstWbOffset], wh.size());
    EXPECT_EQ(info.words[SongFileInfo::WbCount], 1u);
    EXPECT_EQ(info.words[SongFileInfo::WtCount], 2u);
    EXPECT_EQ(info.words[SongFileInfo::FirstWtOffset], wh.size() + 11);

    // The S4WV chunk turns the type into ChunkedSongWv. SCRS is placed after it on purpose, to
    // show where the scan ends.
    const Bytes withAll = wh + body + st + Chunk("SCRA", {1}) + Chunk("S4WV", {2, 2}) + Chunk("SCRS", {});
    ASSERT_EQ(Probe(withAll, &info), SongFileType::ChunkedSongWv);
    EXPECT_EQ(info.words[SongFileInfo::StOffset], (wh + body).size());
    EXPECT_EQ(info.words[SongFileInfo::SbCount], 2u);
    EXPECT_EQ(info.words[SongFileInfo::ScraOffset], (wh + body + st).size());
    EXPECT_EQ(info.words[SongFileInfo::WvLength], 2u);
    // Zero can only mean not found here, since offset 0 is taken by S4WH.
    EXPECT_EQ(info.words[SongFileInfo::ScrsOffset], 0u); // after S4WV nothing is looked at

    // Too short, or a chunk count that the file does not hold.
    EXPECT_EQ(Probe(Bytes(wh.begin(), wh.begin() + 17)), SongFileType::None);
    // The header promises one S4WB and two S4WT, but no S4WT follows.
    EXPECT_EQ(Probe(wh + Chunk("S4WB", {})), SongFileType::None);
}

TEST(SongFileProbeTest, RecognisesCompoundFilesHoldingARootStream)
{
    // The first twelve bytes come back as three little-endian words, 01 02 03 04 giving
    // 0x04030201; the last two bytes appear in none of the words checked. The stream is stored
    // second, so it has to be found by its name and not by its place.
    const Bytes root = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    SongFileInfo info;
    ASSERT_EQ(Probe(testcfb::BuildCompoundFile({{u"Other", {1}}, {u"Root", root}}), &info), SongFileType::Compound);
    EXPECT_EQ(info.words[3], 0x04030201u);
    EXPECT_EQ(info.words[4], 0x08070605u);
    EXPECT_EQ(info.words[5], 0x0C0B0A09u);
    // Without a "Root" stream it is just an unknown file.
    EXPECT_EQ(Probe(testcfb::BuildCompoundFile({{u"Other", root}})), SongFileType::None);
}

TEST(SongFileProbeTest, ReportsOnlyThroughABoundManager)
{
    TestDoc t;
    CFileManager bound(&t.doc);
    SongFileInfo info;
    EXPECT_FALSE(bound.ProbeBytes(Text("not a song at all, not at all"), "odd.mid", info));
    // The count is asserted before indexing, because reading messages[0] of an empty vector is
    // undefined.
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_NE(t.messages[0].find("'odd.mid'"), std::string::npos);

    const std::string missing = "/nonexistent-folder/missing.mid";
    EXPECT_FALSE(bound.ProbeFile(missing, info));
    ASSERT_EQ(t.messages.size(), 2u);
    EXPECT_EQ(t.messages[1], FileErrorMessage(missing, FileCause::FileNotFound));

    // Without a document the probe still fails, but the list stays at the two messages of the
    // bound manager.
    CFileManager unbound;
    EXPECT_FALSE(unbound.ProbeFile(missing, info));
    EXPECT_EQ(t.messages.size(), 2u);
}

TEST(FileManagerBytesTest, ReadsVariableLengthQuantitiesOfAtMostFourBytes)
{
    struct Case {
        Bytes bytes;
        bool ok;
        DWORD value;
        size_t next;
    };
    // Each byte gives seven bits and a set high bit means that another follows: 81 80 00 is 1 <<
    // 14 = 16384 in three bytes. 7F ends the number at once, so the 0x55 behind it stays unread.
    // In the failing rows next is 0, because a failed read must leave the position where it was.
    const Case cases[] = {
        {{0x81, 0x80, 0x00}, true, 16384, 3},
        {{0x7F, 0x55}, true, 127, 1},
        {{0xFF, 0xFF, 0xFF, 0x7F}, true, 0x0FFFFFFF, 4},
        {{0x81, 0x80, 0x80, 0x80, 0x00}, false, 0, 0}, // five bytes
        {{0x81, 0x80}, false, 0, 0}, // runs past the end
        {{}, false, 0, 0},
    };
    for (const auto& c : cases) {
        size_t pos = 0;
        DWORD v = 0;
        EXPECT_EQ(CFileManager::ReadVarLen(c.bytes, pos, v), c.ok ? TRUE : FALSE);
        EXPECT_EQ(pos, c.next);
        // After a failure only the unmoved position is promised, so the value is not compared.
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
    }
    const Bytes be = {0x12, 0x34, 0x56, 0x78};
    EXPECT_EQ(CFileManager::ReadBigEndian32(be.data()), 0x12345678u);
}

TEST(FileManagerBytesTest, FindsChunkTagsFromAPosition)
{
    const Bytes buf = Text("xxMTrkyyMTrkz");
    size_t pos = 0;
    ASSERT_TRUE(CFileManager::FindChunkTag(buf, pos, "MTrk"));
    EXPECT_EQ(pos, 2u);
    // From one byte past the M at 2 the rest of that tag cannot match, so the next hit is the one
    // at 8.
    ++pos;
    ASSERT_TRUE(CFileManager::FindChunkTag(buf, pos, "MTrk"));
    EXPECT_EQ(pos, 8u);
    ++pos;
    EXPECT_FALSE(CFileManager::FindChunkTag(buf, pos, "MTrk"));
    // A failed search leaves the position at its starting point, not at the end of the buffer.
    EXPECT_EQ(pos, 9u);
}

} // namespace

namespace {

TEST(FileManagerFolderTest, TempFolderLiesInTheProgramFolder)
{
    namespace fs = std::filesystem;
    const std::string app = CFileManager::GetAppFolder();
    // Calling back() on an empty string is undefined, so the test has to stop here if the folder
    // is empty.
    ASSERT_FALSE(app.empty());
    EXPECT_EQ(app.back(), '/');
    // This test program is the running application.
    EXPECT_TRUE(fs::equivalent(app, fs::read_symlink("/proc/self/exe").parent_path()));
    EXPECT_EQ(CFileManager::GetTempFolder(), app + "Temp/");

    // Remembered so that a Temp folder from before the test is left in place. The cleanup uses
    // remove, which deletes a folder only when it is empty, so files put there by others are not
    // lost.
    const bool existed = fs::exists(CFileManager::GetTempFolder());
    EXPECT_TRUE(CFileManager::CreateTempFolder());
    EXPECT_TRUE(CFileManager::CreateTempFolder()) << "an existing Temp folder is fine";
    EXPECT_TRUE(CFileManager::FolderExists(CFileManager::GetTempFolder()));
    if (!existed)
        fs::remove(CFileManager::GetTempFolder());
}

TEST(FileManagerFolderTest, OnlyFoldersExist)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / "vx_folder_exists";
    fs::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the file exists before the
    // questions below.
    std::ofstream(folder / "file.mid") << "x";
    const fs::path before = fs::current_path();
    EXPECT_TRUE(CFileManager::FolderExists(folder.string()));
    EXPECT_FALSE(CFileManager::FolderExists((folder / "file.mid").string()));
    EXPECT_FALSE(CFileManager::FolderExists((folder / "missing").string()));
    EXPECT_FALSE(CFileManager::FolderExists(""));
    EXPECT_EQ(fs::current_path(), before) << "asking never moves the current folder";
    fs::remove_all(folder);
}

TEST(FileManagerFolderTest, FreesGlobalBlocksLockedOrNot)
{
    CFileManager::FreeGlobalBlock(nullptr); // ignored
    // The lock is never released here: FreeGlobalBlock has to accept a block that is still locked.
    HGLOBAL locked = GlobalAlloc(16);
    ASSERT_NE(GlobalLock(locked), nullptr);
    CFileManager::FreeGlobalBlock(locked); // the sanitizer run sees a leak or a double free
    CFileManager::FreeGlobalBlock(GlobalAlloc(0));
}

// A document reads and writes every song through one manager, which keeps
// its buffers: a song read or written after another, even after a write that
// failed half-way with a note off still waiting, gives the bytes a fresh
// manager gives.
TEST(FileManagerReuseTest, SongAfterSongAsFromAFreshManager)
{
    // Channel 1 of the first song: a note from 0 that sounds past a control
    // change more than a MIDI file's longest delta later, so the write fails
    // there with the note off waiting.
    const Bytes unwritable = Smf0(Ev(0, {0x90, 60, 100}) + Ev(0x0FFFFFFF, {0xFF, 0x01, 0x00}) +
                                  Ev(10, {0xB0, 1, 1}) + Ev(10, {0x80, 60, 0}));
    // The songs differ in format, track count and channel, so that leftovers of one would alter
    // the other. The first has a tempo track and two overlapping notes, the second a pitch bend
    // inside a note on channel 2.
    const Bytes songs[] = {
        Header(1, 2, 480) + Track(Meta(0, 0x51, {0x07, 0xA1, 0x20}) + Eot()) +
            Track(Ev(0, {0x90, 60, 100}) + Ev(0, {0x90, 64, 100}) + Ev(240, {0x80, 64, 0}) + Ev(0, {0x80, 60, 0}) +
                  Eot()),
        Smf0(Ev(0, {0x91, 50, 90}) + Ev(5, {0xE1, 0, 64}) + Ev(100, {0x81, 50, 0})),
    };
    TestDoc kept;
    CFileManager& manager = kept.doc.GetFileManager();
    // The same object has to come back on each call, or the loop below would not be testing reused
    // buffers.
    EXPECT_EQ(&manager, &kept.doc.GetFileManager());
    LONG type = 0;
    DWORD offset = 0, fraction = 0;
    Bytes out;
    // Reading succeeds because the empty text event splits the gap into deltas of 0x0FFFFFFF and
    // 10, both of which fit four bytes. The control change then lies 0x10000009 ticks after the
    // note on, too far for a single delta.
    ASSERT_TRUE(manager.ReadSongBytes(unwritable, "u.mid", type, offset, fraction));
    EXPECT_FALSE(manager.WriteSongBytes(SongFileType::Smf1, 0, 0, out));
    for (const Bytes& song : songs) {
        // A new document per song supplies the reference bytes, while the kept manager goes
        // through both songs after its failed write. Anything it carried over would show as a
        // difference.
        TestDoc fresh;
        ASSERT_TRUE(fresh.Read(song)) << fresh.LastMessage();
        const Bytes expected = fresh.Write(SongFileType::Smf1);
        ASSERT_TRUE(manager.ReadSongBytes(song, "s.mid", type, offset, fraction)) << kept.LastMessage();
        // The buffer is passed in again without being cleared, so the write has to replace its
        // contents and not append to them.
        ASSERT_TRUE(manager.WriteSongBytes(SongFileType::Smf1, 0, 0, out)) << kept.LastMessage();
        EXPECT_EQ(out, expected);
    }
}

} // namespace
