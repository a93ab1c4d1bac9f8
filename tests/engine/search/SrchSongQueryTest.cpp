/*
 * Tests the functions that ask about the song around a note: positions and times, tempo, meter,
 * key and chord, programs, track flags and the length of phrase files. FakeHost stands in for the
 * host song and installs itself as the current host, so the functions under test reach its lists
 * without being handed the object. CheckQueries runs one function per row and compares _val1
 * onwards. The phrase file tests also change the library path and the file cache, which are shared
 * by the whole process and have to be put back afterwards.
 */
#include "engine/search/SrchSongQuery.h"

#include "SearchFixture.h"
#include "engine/search/QuarnSrchHost.h"
#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnFileIO.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

using namespace search_test;

namespace {

// A host song made of a few master-track events, a channel table and a
// chosen voice; installed for the life of the object.
class FakeHost : public IQuarnSrchHost {
public:
    struct Meta {
        LONGLONG time;
        BYTE type;
        std::vector<BYTE> data;
        LONGLONG blkTime = 0;
    };

    // There is one current host, and the destructor sets it to null instead of restoring an
    // earlier one, so two of these objects must not be alive at the same time.
    FakeHost() { SetCurrent(this); }
    ~FakeHost() override { SetCurrent(nullptr); }

    bool HasHost() const override { return hasHost; }
    // Visits the events in the order of the list, without sorting, up to and including the given
    // time. A failing walkResult is returned only after the visits, and the data pointers lead
    // into the master list, which must not change during the walk.
    int WalkMaster(LONGLONG upto, const std::function<void(const QuarnMstrEvnt&)>& visit) const override
    {
        for (const Meta& m : master)
            if (m.time <= upto)
                visit(QuarnMstrEvnt{m.time, m.blkTime, m.type, m.data.data(), static_cast<DWORD>(m.data.size())});
        return walkResult;
    }
    // Channels are keyed by port * 256 + channel, so channel 3 of port 1 is 259. An unknown
    // channel returns 1 and leaves the outputs untouched.
    int GetOrigiCh(DWORD portCh, BYTE* program, BYTE* msb, BYTE* lsb) const override
    {
        const auto it = channels.find(portCh);
        if (it == channels.end())
            return 1;
        *program = it->second[0];
        *msb = it->second[1];
        *lsb = it->second[2];
        return 0;
    }
    int GetLumoVoice(BYTE* program, BYTE* msb, BYTE* lsb) const override
    {
        if (!hasVoice)
            return 1;
        *program = voice[0];
        *msb = voice[1];
        *lsb = voice[2];
        return 0;
    }
    CQuarnFileIO* GetFileIO() const override { return io; }

    bool hasHost = true;
    int walkResult = 0;
    std::vector<Meta> master;
    std::map<DWORD, std::array<BYTE, 3>> channels;
    bool hasVoice = false;
    std::array<BYTE, 3> voice{};
    CQuarnFileIO* io = nullptr;
};

// Writes the lowest 24 bits with the highest byte first: 500000 is 0x07A120 and becomes 07, A1,
// 20.
std::vector<BYTE> Tempo(DWORD us) { return {BYTE(us >> 16), BYTE(us >> 8), BYTE(us)}; }

struct QueryCase {
    const char* call;   // the "#func1" line without its head
    std::vector<double> vals;  // _val1, _val2, ... afterwards
    int result;
};

// The head is put before the function line and supplies the strings that the call refers to. Only
// as many values are compared as a row lists, and a failing call must still leave no error text or
// mark.
void CheckQueries(const std::string& work, DWORD cur, std::initializer_list<QueryCase> cases, const std::string& head = "",
                  const std::function<void(SearchEngine&)>& prepare = {})
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const CallResult r = CallOnce(work, head + "#func1:" + c.call, cur, prepare);
        ASSERT_EQ(r.loaded, 0);
        EXPECT_EQ(r.result, c.result);
        for (size_t k = 0; k < c.vals.size(); ++k)
            EXPECT_DOUBLE_EQ(r.data.Val(static_cast<UINT>(k + 1)), c.vals[k]) << "_val" << k + 1;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.data.errMark, 0);
    }
}

const std::string kOne = Work("w1:2/1/100, Note, 60, 240\n");

} // namespace

// All three parts have to be readable before any is given: "3/-1/0" fails for the measure too,
// although its 3 is fine. Numbers follow the C prefixes, so 0x10 is 16 and 010 is 8.
TEST(SrchSongQuery, PositionTextsGiveTheirParts)
{
    struct Text {
        const char* text;
        double meas, beat, tick;
        int result;
    };
    const Text texts[] = {
        {"3/2/120", 3, 2, 120, 0}, {"0x10/010/0", 16, 8, 0, 0}, {"3/2", 0, 0, 0, 1},
        {"3/-1/0", 0, 0, 0, 1},    {"a/1/0", 0, 0, 0, 1},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        const std::string head = std::string("#str1:") + t.text + "\n";
        CheckQueries(kOne, 1,
                     {{"CQuarnSrchMeasToMeas(_str1,&_val1)", {t.meas}, t.result},
                      {"CQuarnSrchMeasToBeat(str1,&_val1)", {t.beat}, t.result},
                      {"CQuarnSrchMeasToTick(_str1,&_val1)", {t.tick}, t.result}},
                     head);
    }
}

TEST(SrchSongQuery, TimesTurnIntoPositionTextsAndBack)
{
    // 4/4 up to measure 2, then 3/4.
    const std::string work = "TRK:0\nBLK:0\nw0:1/1/0, Beat, 480, 4\nw9:2/1/0, Beat, 480, 3\n"
                             "TRK:1, ch1, port0\nBLK:0, Normal\nw1:2/1/100, Note, 60, 240\nw2:3/3/7, Note, 62, 240\n";
    struct Time {
        const char* time;
        const char* text;
        int result;
    };
    // Measure 2 starts at 1920 and lasts 3 * 480 = 1440 ticks, so measure 3 starts at 3360. A
    // fraction is cut off, not rounded: 3839.9 becomes 3839, which is 479 ticks into measure 3,
    // where rounding would give the next beat.
    for (const Time t : {Time{"1920", "2/1/0", 0}, Time{"2400", "2/2/0", 0}, Time{"3360", "3/1/0", 0},
                         Time{"3839.9", "3/1/479", 0}, Time{"-1", "", 1}}) {
        SCOPED_TRACE(t.time);
        const CallResult r = CallOnce(work, std::string("#func1:CQuarnSrchTimeToMeas(") + t.time + ",&_str1)", 1);
        ASSERT_EQ(r.loaded, 0);
        EXPECT_EQ(r.result, t.result);
        EXPECT_EQ(r.data.Str(1), t.text);
        EXPECT_EQ(r.err, "");
    }
    CheckQueries(work, 1, {{"CQuarnSrchTimeFromMeas(_thisEvnt,&_val1)", {100}, 0}});
    // w2 is on beat 3, tick 7 of its measure, which makes 2 * 480 + 7 = 967.
    CheckQueries(work, 2, {{"CQuarnSrchTimeFromMeas(_thisEvnt,&_val1)", {967}, 0}});
    CheckQueries(work, 2, {{"CQuarnSrchTimeFromMeas(_thisEvnt.Next,&_val1)", {0}, 1}});
}

TEST(SrchSongQuery, TempoInForceOnTheMasterTrack)
{
    FakeHost host;
    // The tempo is 60000000 divided by the microseconds, so 600000 gives 100. A change counts from
    // its own tick on: 1919 still has 120 and 1920 has 100. The second output of MstrTempo2 is the
    // blkTime of the event in force, or 0 before the first one.
    host.master = {{960, 0x51, Tempo(500000), 960}, {1920, 0x51, Tempo(600000), 0}, {3840, 0x51, Tempo(461538), 0}};
    CheckQueries(kOne, 1,
                 {{"CQuarnSrchMstrTempo(0,&_val1)", {120}, 0},
                  {"CQuarnSrchMstrTempo(1000,&_val1)", {120}, 0},
                  {"CQuarnSrchMstrTempo(1920,&_val1)", {100}, 0},
                  {"CQuarnSrchMstrTempo(1919,&_val1)", {120}, 0},
                  {"CQuarnSrchMstrTempo(4000,&_val1)", {130}, 0},
                  {"CQuarnSrchMstrTempo(-1,&_val1)", {120}, 1},
                  {"CQuarnSrchMstrTempo2(1000,&_val1,&_val2)", {120, 960}, 0},
                  {"CQuarnSrchMstrTempo2(500,&_val1,&_val2)", {120, 0}, 0},
                  {"CQuarnSrchMstrTempo2(-5,&_val1,&_val2)", {120, 0}, 1}});
    // A tempo of 0 microseconds is passed over instead of dividing by zero.
    host.master.push_back({4000, 0x51, Tempo(0), 0});
    CheckQueries(kOne, 1, {{"CQuarnSrchMstrTempo(4000,&_val1)", {130}, 0}, {"CQuarnSrchMstrTempo(3999,&_val1)", {130}, 0}});
    // A master track that cannot be read gives the walk's failure.
    host.walkResult = 1;
    CheckQueries(kOne, 1, {{"CQuarnSrchMstrTempo(0,&_val1)", {120}, 1}});
    // Without a host song the outputs keep their starting values: 120 beats
    // a minute and 4/4.
    host.hasHost = false;
    CheckQueries(kOne, 1,
                 {{"CQuarnSrchMstrTempo(4000,&_val1)", {120}, 0},
                  {"CQuarnSrchMstrMeter(4000,&_val1,&_val2)", {4, 2}, 0}});
}

// Beats per minute as the rules see them, across every tempo three bytes
// carry: a tempo under 916 microseconds a quarter counts the most a count
// holds, 65535, where the count once wrapped round to a slow tempo.
TEST(SrchSongQuery, TempoCountsAreHeldAtTheFastest)
{
    struct Case {
        DWORD us;
        double bpm;
    };
    // Counts are rounded to the nearest whole number: 917 gives 65430.75 and becomes 65431, and
    // 0xFFFFFF gives about 3.58 and becomes 4. At 915 the quotient of about 65574 no longer fits
    // and is held.
    const Case cases[] = {
        {500000, 120}, {150000, 400}, {0xFFFFFF, 4}, {917, 65431}, {916, 65502}, {915, 65535}, {1, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.us);
        FakeHost host;
        host.master = {{0, 0x51, Tempo(c.us), 0}};
        CheckQueries(kOne, 1,
                     {{"CQuarnSrchMstrTempo(0,&_val1)", {c.bpm}, 0},
                      {"CQuarnSrchMstrTempo2(100,&_val1,&_val2)", {c.bpm, 0}, 0}});
    }
}

TEST(SrchSongQuery, MeterKeyAndChordInForce)
{
    FakeHost host;
    // The two events of type 0x7F at 960 differ in their third byte, and the later one does not
    // replace the chord of the first. The key byte 255 comes back as 255 and not as -1.
    host.master = {{0, 0x58, {6, 3, 12, 8}},
                   {0, 0x59, {255, 0}},
                   {960, 0x7F, {0x43, 0x7B, 0x01, 0x31, 0x02, 0x35, 0x7F}},
                   {960, 0x7F, {0x43, 0x7B, 0x00, 1, 1, 1, 1}},
                   {1920, 0x58, {3, 2, 24, 8}},
                   {1920, 0x59, {2, 1}}};
    CheckQueries(kOne, 1,
                 {{"CQuarnSrchMstrMeter(0,&_val1,&_val2)", {6, 3}, 0},
                  {"CQuarnSrchMstrMeter(1920,&_val1,&_val2)", {3, 2}, 0},
                  {"CQuarnSrchMstrKey(1919,&_val1,&_val2)", {255, 0}, 0},
                  {"CQuarnSrchMstrKey(1920,&_val1,&_val2)", {2, 1}, 0},
                  {"CQuarnSrchMstrChord(959,&_val1,&_val2,&_val3,&_val4)", {0, 0, 0, 0}, 0},
                  {"CQuarnSrchMstrChord(960,&_val1,&_val2,&_val3,&_val4)", {0x31, 2, 0x35, 0x7F}, 0},
                  {"CQuarnSrchMstrChord(-1,&_val1,&_val2,&_val3,&_val4)", {0, 0, 0, 0}, 1}});
    // Before the first time signature the song is in 4/4, as it is with none:
    // a numerator of 0 would give bars of no length to divide by.
    host.master = {{960, 0x58, {3, 2, 24, 8}}};
    CheckQueries(kOne, 1,
                 {{"CQuarnSrchMstrMeter(0,&_val1,&_val2)", {4, 2}, 0},
                  {"CQuarnSrchMstrMeter(959,&_val1,&_val2)", {4, 2}, 0},
                  {"CQuarnSrchMstrMeter(960,&_val1,&_val2)", {3, 2}, 0}});
    host.master.clear();
    CheckQueries(kOne, 1, {{"CQuarnSrchMstrMeter(100,&_val1,&_val2)", {4, 2}, 0}});
    host.walkResult = 1;
    CheckQueries(kOne, 1, {{"CQuarnSrchMstrMeter(100,&_val1,&_val2)", {4, 2}, 1}});
}

TEST(SrchSongQuery, TimeSinceTheLastSignature)
{
    FakeHost host;
    // The key event at 500 is listed last, out of time order. w1 is at 2020, so the meter change
    // at 2000 is 20 ticks back and the key event 1520. With no key event the time counts from the
    // start of the song.
    host.master = {{0, 0x58, {4, 2, 24, 8}}, {1000, 0x58, {3, 2, 24, 8}}, {2000, 0x58, {4, 2, 24, 8}},
                   {500, 0x59, {0, 0}}};
    // w1 lies at tick 2020 (measure 2, tick 100).
    CheckQueries(kOne, 1,
                 {{"CQuarnSrchMstrGetTimeFromMeter(_thisEvnt,&_val1)", {20}, 0},
                  {"CQuarnSrchMstrGetTimeFromKey(_thisEvnt,&_val1)", {1520}, 0}});
    host.master.clear();
    CheckQueries(kOne, 1, {{"CQuarnSrchMstrGetTimeFromKey(_thisEvnt,&_val1)", {2020}, 0}});
    host.hasHost = false;
    CheckQueries(kOne, 1, {{"CQuarnSrchMstrGetTimeFromMeter(_thisEvnt,&_val1)", {0}, 0}});
}

TEST(SrchSongQuery, ProgramOfTheSongChannelAndOfTheChosenVoice)
{
    FakeHost host;
    // Track 1 plays channel 0 of port 0; track 2 channel 3 of port 1.
    const std::string work = kOne + "TRK:2, ch4, port1\nBLK:0, Normal\nw2:1/1/0, Note, 62, 240\n";
    host.channels[0 * 256 + 0] = {25, 0, 112};
    CheckQueries(work, 1, {{"CQuarnSrchProNum(_thisEvnt,&_val1,&_val2,&_val3)", {25, 0, 112}, 0}});
    // A channel the song never set: failure, the outputs stay as they were.
    CheckQueries(work, 2, {{"CQuarnSrchProNum(_thisEvnt,&_val1,&_val2,&_val3)", {7, 7, 7}, 1}}, "",
                 [](SearchEngine& eng) {
                 // Presetting the outputs to 7 tells an untouched value from one the function has
                 // set to 0.
                 for (UINT k = 1; k <= 3; ++k)
                     eng.Set(1)->GetDataVal(k)->SetData(7);
             });
    host.channels[1 * 256 + 3] = {1, 2, 3};
    CheckQueries(work, 2, {{"CQuarnSrchProNum(_thisEvnt,&_val1,&_val2,&_val3)", {1, 2, 3}, 0}});

    // With no voice chosen the host returns 1, yet this function succeeds and gives zeros, unlike
    // ProNum on an unknown channel.
    CheckQueries(work, 1, {{"CQuarnSrchProNumOfLumo(&_val1,&_val2,&_val3)", {0, 0, 0}, 0}});
    host.hasVoice = true;
    host.voice = {41, 104, 3};
    CheckQueries(work, 1, {{"CQuarnSrchProNumOfLumo(&_val1,&_val2,&_val3)", {41, 104, 3}, 0}});
}

TEST(SrchSongQuery, TrackFlagsOfANote)
{
    const std::string work = kOne + "TRK:2, ch2, port0\nBLK:0, Normal\nw2:1/1/0, Note, 62, 240\n";
    auto prepare = [](SearchEngine& eng) {
        eng.Select(2, 0);
        eng.wrk.Get(DWORD(1))->SetTrkAttr(5);
    };
    // Track 2 is switched off, so WrkNext finds no event and the call fails. AllNext still reaches
    // w2, and the same question succeeds with the answer 0.
    CheckQueries(work, 1,
                 {{"CQuarnSrchTrkSelected(_thisEvnt,&_val1)", {1}, 0},
                  {"CQuarnSrchTrkSelected(_thisEvnt.WrkNext,&_val1)", {0}, 1},
                  {"CQuarnSrchTrkSelected(_thisEvnt.AllNext,&_val1)", {0}, 0},
                  {"CQuarnSrchTrkAttri(_thisEvnt,&_val1)", {5}, 0},
                  {"CQuarnSrchSelTrk(&_val1)", {0}, 0}},
                 "", prepare);
}

namespace {

// A library folder holding "Phrase.mid", and the engine's file cache, for
// the length of a test.
class LibFolder {
public:
    // The process number and the object's address keep the folders of tests running side by side
    // apart. The file holds just the four letters "MThd", so a length cannot come from its
    // contents and must come from the cache or a reader.
    LibFolder()
        : m_dir(std::filesystem::temp_directory_path() /
                ("vx_snav_lib_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this))))
    {
        std::filesystem::create_directories(m_dir);
        std::ofstream(m_dir / "Phrase.mid") << "MThd";
        CQuarnUtil::SetLibPath(m_dir.string());
        CQuarnCash::Clear();
    }
    ~LibFolder()
    {
        CQuarnCash::Delete();
        CQuarnUtil::SetLibPath("");
        // With an error code, remove_all reports a failure there and does not throw out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // Puts events at the given times into the cache as the file's events.
    void Cache(const char* name, std::initializer_list<LONGLONG> times) const
    {
        auto buf = std::make_unique<CQuarnSmfBuf>();
        buf->SetFullPath((m_dir / name).string());
        for (LONGLONG t : times) {
            auto e = std::make_unique<CQuarnWrkEvnt>();
            e->SetTime(t, 0);
            buf->GetEvntList()->AddTail(std::move(e));
        }
        CQuarnCash::SmfBufList* list = nullptr;
        CQuarnCash::GetSmfBufList(&list);
        list->AddTail(std::move(buf));
    }

private:
    std::filesystem::path m_dir;
};

// A reader that "reads" two events from any ".mid" file.
class FakeReader : public CQuarnFileIO {
public:
    int reads = 0;

protected:
    // Returns 1 for success here: the query that uses this reader is expected to give result 0 and
    // the time of the last event, 960.
    int ReadSmf(const CExString&, EvntList* out) override
    {
        ++reads;
        for (LONGLONG t : {0, 960}) {
            auto e = std::make_unique<CQuarnWrkEvnt>();
            e->SetTime(t, 0);
            out->AddTail(std::move(e));
        }
        return 1;
    }
};

} // namespace

TEST(SrchSongQuery, PhraseFileLengthComesFromTheCacheOrTheReader)
{
    LibFolder lib;
    lib.Cache("Phrase.mid", {0, 480, 1440});
    // The length is the time of the last cached event, 1440, and not the sum of the three.
    CheckQueries(kOne, 1,
                 {{"CQuarnSrchGetSmfSize(_str1,&_val1)", {1440}, 0}}, "#str1:Phrase.mid\n");
    // Not a phrase file; missing; outside the folder.
    CQuarnCash::Clear();
    CheckQueries(kOne, 1, {{"CQuarnSrchGetSmfSize(_str1,&_val1)", {0}, 1}}, "#str1:Phrase.mid\n");
    CheckQueries(kOne, 1,
                 {{"CQuarnSrchGetSmfSize(_str1,&_val1)", {0}, 1}}, "#str1:Other.mid\n");
    CheckQueries(kOne, 1, {{"CQuarnSrchGetSmfSize(_str1,&_val1)", {0}, 1}}, "#str1:..\\Phrase.mid\n");

    // A file not cached yet is read once through the host's reader, then cached.
    CQuarnCash::Clear();
    FakeHost host;
    FakeReader reader;
    host.io = &reader;
    // The name is matched without regard to case, so "phrase.MID" finds Phrase.mid. The second
    // query must be answered from the cache, which the read count of 1 confirms.
    CheckQueries(kOne, 1, {{"CQuarnSrchGetSmfSize(_str1,&_val1)", {960}, 0}}, "#str1:phrase.MID\n");
    CheckQueries(kOne, 1, {{"CQuarnSrchGetSmfSize(_str1,&_val1)", {960}, 0}}, "#str1:phrase.MID\n");
    EXPECT_EQ(reader.reads, 1);
}

TEST(SrchSongQuery, PhraseFileLengthOfOurLibraryIsOneCycle)
{
    CQuarnUtil::SetLibPath((std::filesystem::path(VOLANTRIX_DATA_DIR) / "Lib").string());
    CQuarnCash::Clear();
    CheckQueries(kOne, 1, {{"CQuarnSrchGetSmfSize(_str1,&_val1)", {160}, 0}}, "#str1:ShakePb.MID\n");
    CheckQueries(kOne, 1, {{"CQuarnSrchGetSmfSize(_str1,&_val1)", {480}, 0}}, "#str1:glisdn.mid\n");
    // No LibFolder is used here, so the cache and the library path are put back by hand. These
    // lines run even if CheckQueries stops early, since its ASSERT_EQ leaves only the helper.
    CQuarnCash::Delete();
    CQuarnUtil::SetLibPath("");
}
