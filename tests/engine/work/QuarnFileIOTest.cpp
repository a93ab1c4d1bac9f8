/*
 * Tests loading and saving of MIDI files through CQuarnFileIO, with real files in a temporary
 * library folder. A load takes a name made full by CQuarnUtil, checks it, finds the file in any
 * letter case and answers from the static cache or reads the disk; a failure leaves a warning in
 * the static message log. Saving checks the name, writes the event list and keeps the old file if
 * the list is refused. The library path, cache and log are shared by the whole program, so the
 * fixture sets them up and takes them down around each test.
 */
#include "engine/work/QuarnFileIO.h"

#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnUtil.h"

#include "EngineSmfFixture.h"
#include "QuarnWrkUtilShapeFixture.h"

using smftest::Be32;
using smftest::Bytes;
using smftest::Eot;
using smftest::Ev;
using smftest::Header;
using smftest::Smf0;
using smftest::Text;
using smftest::Track;
using smftest::operator+;
using vxsmf::Listing;
using vxsmf::ReadBytes;
using vxsmf::TempFolder;
using vxsmf::WriteBytes;
namespace fs = std::filesystem;

namespace {

// The engine reader, counting the files it reads from disk.
class CountingIO : public CQuarnFileIO {
public:
    int reads = 0;

protected:
    // A load answered by the cache does not come through here, which is what makes the count a
    // measure of cache hits.
    int ReadSmf(const CExString& path, EvntList* out) override
    {
        ++reads;
        return CQuarnFileIO::ReadSmf(path, out);
    }
};

// Two pitch bends on the first channel, at ticks 0 and 96, with 480 ticks to the quarter note.
const Bytes kVib = Smf0(Ev(0, {0xE0, 0, 64}) + Ev(96, {0xE0, 84, 74}), 480);

class EngineFileIOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CQuarnUtil::SetLibPath(CExString(lib.path().string()));
        // Clear() leaves an empty cache ready for use, whereas Delete() leaves none, and then
        // nothing is remembered between loads.
        CQuarnCash::Clear();
        CQuarnErr::Clear();
        WriteBytes(lib.path() / "vib3-g02.mid", kVib);
    }
    void TearDown() override
    {
        CQuarnCash::Delete();
        CQuarnErr::Delete();
        CQuarnUtil::SetLibPath("");
    }

    static CExString Full(const char* name) { return CQuarnUtil::GetLibFullPath(name); }
    static std::vector<std::string> Messages()
    {
        CExStringList lines;
        CQuarnErr::GetMsgStrList(&lines);
        return {lines.begin(), lines.end()};
    }
    // Answers -1 when there is no cache at all, which differs from 0 for an empty one.
    static int CacheCount()
    {
        CQuarnCash::SmfBufList* list = nullptr;
        CQuarnCash::GetSmfBufList(&list);
        return list ? list->GetCount() : -1;
    }

    TempFolder lib{"vx_engine_lib"};
};

} // namespace

TEST(EngineFileIO, KindOfANameFollowsItsLastDot)
{
    // Kind 0 is ".mid", 1 is ".dat" and 2 is anything else, in any letter case. In "dir.mid\a" the
    // text after the last dot is "mid\a", so a folder's ending does not count.
    const std::pair<const char*, unsigned> cases[] = {
        {"a.mid", 0}, {"A.MID", 0},      {"x\\a.Mid", 0}, {"a.dat", 1},  {"a.DaT", 1},
        {"a", 2},     {"dir.mid\\a", 2}, {"a.mid.txt", 2}, {"a.midi", 2}, {"", 2},
    };
    for (auto [name, kind] : cases)
        EXPECT_EQ(CQuarnFileIO::CheckPrefix(name), kind) << name;
}

TEST_F(EngineFileIOTest, LibraryNamesFindTheirFileInAnyCase)
{
    // The difference in case is tested both ways: here the disk has capitals and the request has
    // none, while the fixture's file is the reverse.
    WriteBytes(lib.path() / "X.MID", Smf0(Ev(0, {0xB0, 11, 64}), 480));
    CQuarnFileIO io;
    ASSERT_EQ(io.Load(Full("Vib3-g02.mid")), 1);
    EXPECT_EQ(Listing(*io.GetEvntList()), "0 E0 0 64; 96 E0 84 74; 96 FF 2F");
    ASSERT_EQ(io.Load(Full("x.mid")), 1);
    EXPECT_EQ(Listing(*io.GetEvntList()), "0 B0 11 64; 0 FF 2F");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EngineFileIOTest, EachResolvedFileIsReadOnceWhileTheCacheLives)
{
    CountingIO io;
    ASSERT_EQ(io.Load(Full("vib3-g02.mid")), 1);
    const CQuarnFileIO::EvntList* first = io.GetEvntList();
    // Another spelling of the same file is the same entry.
    CountingIO other;
    ASSERT_EQ(other.Load(Full("VIB3-G02.MID")), 1);
    ASSERT_EQ(other.Load(Full("vib3-g02.mid")), 1);
    EXPECT_EQ(io.reads + other.reads, 1);
    ASSERT_EQ(CacheCount(), 1);
    CQuarnSmfBuf* cached = nullptr;
    CQuarnCash::IsSmfBuf(CExString((lib.path() / "vib3-g02.mid").string()), &cached);
    ASSERT_NE(cached, nullptr);
    // A load answered by the cache hands out the cache's own list, not a copy.
    EXPECT_EQ(other.GetEvntList(), cached->GetEvntList());
    EXPECT_NE(first, cached->GetEvntList()); // the cache keeps its own copy
    EXPECT_EQ(Listing(*cached->GetEvntList()), Listing(*first));
    // Two bends and the end of track, numbered from 0, make the last one number 2.
    EXPECT_EQ(cached->GetEvntList()->GetTail()->GetEvntNo(), 2u);

    // After the cache is emptied the file is read again; without a cache
    // every load reads.
    CQuarnCash::Clear();
    ASSERT_EQ(io.Load(Full("vib3-g02.mid")), 1);
    EXPECT_EQ(io.reads, 2);
    CQuarnCash::Delete();
    ASSERT_EQ(io.Load(Full("vib3-g02.mid")), 1);
    ASSERT_EQ(io.Load(Full("vib3-g02.mid")), 1);
    EXPECT_EQ(io.reads, 4);
}

TEST_F(EngineFileIOTest, BadFilesFailWithOneMessageNamingFileAndProblem)
{
    // The track claims 40 bytes but holds just an end of track. The 14 header bytes and the four
    // of "MTrk" put the faulty length at byte 18, which the message names.
    WriteBytes(lib.path() / "cut.mid", Header(0, 1, 480) + Text("MTrk") + Be32(40) + Eot());
    // The format follows the four bytes of "MThd" and the four of the header length, hence byte 8
    // in the message.
    WriteBytes(lib.path() / "two.mid", Header(2, 1, 480) + Track(Eot()));
    WriteBytes(lib.path() / "ptn.dat", kVib);
    struct Case {
        const char* name;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {"missing.mid", {"\"missing.mid\"", "not found"}},
        {"cut.mid", {"cut.mid\"", "length runs past the end of the file", "(at byte 18)"}},
        {"two.mid", {"two.mid\"", "format 2 is not read", "(at byte 8)"}},
        {"ptn.dat", {"ptn.dat\"", "only names ending in \".mid\""}},
        {"..\\vib3-g02.mid", {"\"..\\vib3-g02.mid\"", "refused"}},
        {"/abs/x.mid", {"\"/abs/x.mid\"", "refused"}},
        {"C:\\x.mid", {"\"C:\\x.mid\"", "refused"}},
        {"sub\\vib3-g02.mid", {"\"sub\\vib3-g02.mid\"", "refused"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the log for each case makes the count of one message belong to that case alone.
        CQuarnErr::Clear();
        CountingIO io;
        EXPECT_EQ(io.Load(Full(c.name)), 0);
        EXPECT_EQ(io.GetEvntList(), nullptr);
        EXPECT_EQ(io.Load(Full(c.name)), 0); // once more: still one message
        const auto said = Messages();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(CQuarnErr::IsError(), 0); // a warning: the conversion goes on
        for (const char* part : c.said)
            EXPECT_NE(said[0].find(part), std::string::npos) << said[0];
    }
    // A file that failed to load must leave no entry in the cache.
    EXPECT_EQ(CacheCount(), 0);

    // A failed load forgets the list of the one before.
    CQuarnFileIO io;
    ASSERT_EQ(io.Load(Full("vib3-g02.mid")), 1);
    EXPECT_EQ(io.Load(Full("missing.mid")), 0);
    EXPECT_EQ(io.GetEvntList(), nullptr);
}

TEST_F(EngineFileIOTest, SaveChecksTheNameFirstAndReplacesAFileWhole)
{
    // One note at tick 0: key 60, velocity 100, 480 ticks long.
    auto list = vxshape::Pattern({{0, 60, 100, 480}});
    CQuarnFileIO io;
    io.SetEvntList(&list);

    EXPECT_EQ(io.Save(lib.path() / "out.dat"), 0);
    EXPECT_FALSE(fs::exists(lib.path() / "out.dat"));
    EXPECT_NE(io.GetErrMsg().find("does not end in \".mid\""), std::string::npos);

    const fs::path out = lib.path() / "Out.MID";
    // The old content is longer than the new file, so any bytes left behind by an incomplete
    // replacement would show in the comparison.
    WriteBytes(out, Bytes(100, 0x55));
    ASSERT_EQ(io.Save(out), 1);
    // The note's length is written as the delta time 0x83 0x60, which is 3 * 128 + 96 = 480.
    EXPECT_EQ(ReadBytes(out), Header(0, 1, 480) + Track(Bytes{0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 100} + Eot()));

    // A list the writer refuses leaves the file as it was and no other file.
    const Bytes before = ReadBytes(out);
    auto disordered = vxshape::Pattern({{480, 60, 100, 10}, {0, 62, 100, 10}});
    io.SetEvntList(&disordered);
    EXPECT_EQ(io.Save(out), 0);
    EXPECT_NE(io.GetErrMsg().find("not in time order"), std::string::npos);
    EXPECT_EQ(ReadBytes(out), before);
    io.SetEvntList(nullptr);
    EXPECT_EQ(io.Save(out), 0);
    // The two files are the fixture's vib3-g02.mid and Out.MID, so the refused saves left no
    // partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(lib.path()), fs::directory_iterator()), 2);

    // What was saved loads again.
    ASSERT_EQ(io.Load(Full("out.mid")), 1);
    // The note's on and off come back as one event with a gate of 480, not as two events.
    EXPECT_EQ(Listing(*io.GetEvntList()), "0 90 60 100 g480; 480 FF 2F");
}
