/*
 * Checks that toolbox calls given the name of a library file do the same as calls given its loaded
 * event list. The fixture writes a few small files into a temporary folder and makes it the
 * library path; the main test then runs each operation twice on equal fresh works, once by list
 * and once by name, and compares the listings. The second test covers names that lead to no file
 * and a file without notes. Library path, file cache and error list are shared static state, so
 * they are set up before and put back after each test.
 */
#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnErr.h"
#include "engine/work/QuarnFileIO.h"

#include "EngineSmfFixture.h"
#include "QuarnWrkUtilShapeFixture.h"

#include <functional>

using namespace vxedit;
using namespace vxshape;
using Own = CQuarnWrkEvntOwnList;

namespace {

// A chord of three notes at 1000 over a controller and a bend at 0.
std::unique_ptr<CQuarnWrk> ChordWork()
{
    return PartWork({C(0, 11, 100), P(0, 0), N(1000, 64, 100, 960), N(1000, 67, 90, 960), N(1000, 71, 80, 960)});
}

// The block's note-ons from index from up to (not including) index to.
CQuarnWrkEvntList Notes(const CQuarnWrkBlk* blk, int from, int to)
{
    // Collects raw pointers to events that stay in the block, so the list is of use only as long
    // as that block's notes exist. The index counts note-ons alone: the controller and the bend at
    // 0 do not shift it, and 0 to 1 is the note 64 in the chord.
    CQuarnWrkEvntList list;
    int index = 0;
    for (CQuarnWrkEvnt* e : *blk->GetEvntList()) {
        if (!e->IsNoteOn())
            continue;
        if (index >= from && index < to)
            list.AddTail(e);
        ++index;
    }
    return list;
}

// A phrase library in a temporary folder, written by the engine writer.
class ShapeLibTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cache and the error list must start empty, because the tests count their entries;
        // anything left from an earlier test would spoil the counts.
        CQuarnUtil::SetLibPath(CExString(lib.path().string()));
        CQuarnCash::Clear();
        CQuarnErr::Clear();
        // The spelling here differs on purpose from some of the names used below, such as
        // Vib3-G02.MID and ptn.mid, so that lookup without regard to case is tested as well.
        Put("vib3-g02.mid", Bends({{0, 0}, {120, 600}, {240, 0}}));
        Put("Swell.mid", Controls(11, {{0, 64}, {120, 100}, {240, 64}}));
        Put("Ptn.mid", Pattern({{0, 60, 100, 60}, {60, 62, 90, 60}, {120, 60, 80, 120}}));
        Put("Pair.mid", Pattern({{0, 60, 100, 60}, {0, 67, 90, 60}, {120, 60, 100, 60}, {120, 67, 90, 60}}));
        auto markerOnly = Own();
        // This file loads like the others but holds no note, which gives a failure that comes from
        // the content and not from the name.
        markerOnly.AddTail(FreeMarker(0, "SOD"));
        Put("NoNotes.mid", std::move(markerOnly));
    }
    void TearDown() override
    {
        CQuarnCash::Delete();
        CQuarnErr::Delete();
        CQuarnUtil::SetLibPath("");
    }
    void Put(const char* name, Own list)
    {
        CQuarnFileIO io;
        // The list is this function's own parameter and so stays alive until Save is done. Save
        // and Load answer 1 on success, unlike the toolbox calls, which answer 0.
        io.SetEvntList(&list);
        ASSERT_EQ(io.Save(lib.path() / name), 1) << io.GetErrMsg();
    }
    static int CacheCount()
    {
        // Counts the files held in the cache. Five are written but the forms use only four, so 4
        // means that no second spelling made an entry of its own.
        CQuarnCash::SmfBufList* list = nullptr;
        CQuarnCash::GetSmfBufList(&list);
        return list->GetCount();
    }

    // As a member it is made anew for each test and removed only after TearDown has run.
    vxsmf::TempFolder lib{"vx_shape_lib"};
};

using ByList = std::function<int(CQuarnWrk*, CQuarnWrkBlk*, const Own*)>;
using ByName = std::function<int(CQuarnWrk*, CQuarnWrkBlk*)>;

// One operation in its two versions. The file is loaded for the list version, while the name
// version spells its name in its own lambda; both must mean the same file, or the listings would
// differ.
struct Form {
    const char* name;
    const char* file;
    ByList byList;
    ByName byName;
};

} // namespace

TEST_F(ShapeLibTest, NamedFilesWorkAsTheirLoadedLists)
{
    using U = CQuarnWrkUtil;
    // The third argument picks the overload, list or name; all other values must be equal within a
    // pair, or the comparison says nothing.
    const Form forms[] = {
        {"bend", "Vib3-G02.MID",
         [](auto w, auto b, auto p) { return U::CreFileSmfContPb(w, b, 1000, 1960, p, 0x20, 80, 50); },
         [](auto w, auto b) { return U::CreFileSmfContPb(w, b, 1000, 1960, "Vib3-G02.MID", 0x20, 80, 50); }},
        {"bend from an initial time", "vib3-g02.mid",
         [](auto w, auto b, auto p) { return U::CreFileSmfContPbI(w, b, 900, 1000, 1960, p, 0x04, 80, 50); },
         [](auto w, auto b) { return U::CreFileSmfContPbI(w, b, 900, 1000, 1960, "vib3-g02.mid", 0x04, 80, 50); }},
        {"bend with envelope", "vib3-g02.mid",
         [](auto w, auto b, auto p) { return U::CreFileSmfContPbEg(w, b, 1000, 1960, p, 0x24, 240, 120, 80, 50); },
         [](auto w, auto b) {
             return U::CreFileSmfContPbEg(w, b, 1000, 1960, "vib3-g02.mid", 0x24, 240, 120, 80, 50);
         }},
        {"random bend with envelope", "vib3-g02.mid",
         [](auto w, auto b, auto p) {
             return U::CreFileSmfContPbEg2(w, b, 1000, 1960, p, 0x24, 240, 120, 80, 30, 50);
         },
         [](auto w, auto b) {
             return U::CreFileSmfContPbEg2(w, b, 1000, 1960, "vib3-g02.mid", 0x24, 240, 120, 80, 30, 50);
         }},
        {"bend with envelope from an initial time", "vib3-g02.mid",
         [](auto w, auto b, auto p) {
             return U::CreFileSmfContPbEgI(w, b, 900, 1000, 1960, p, 0x24, 240, 120, 80, 50);
         },
         [](auto w, auto b) {
             return U::CreFileSmfContPbEgI(w, b, 900, 1000, 1960, "vib3-g02.mid", 0x24, 240, 120, 80, 50);
         }},
        {"random bend with envelope from an initial time", "vib3-g02.mid",
         [](auto w, auto b, auto p) {
             return U::CreFileSmfContPbEg2I(w, b, 900, 1000, 1960, p, 0x24, 240, 120, 80, 30, 50);
         },
         [](auto w, auto b) {
             return U::CreFileSmfContPbEg2I(w, b, 900, 1000, 1960, "vib3-g02.mid", 0x24, 240, 120, 80, 30, 50);
         }},
        {"controller", "swell.mid",
         [](auto w, auto b, auto p) { return U::CreFileSmfContCc(w, b, 1000, 1960, p, 0x0C, 11, 50); },
         [](auto w, auto b) { return U::CreFileSmfContCc(w, b, 1000, 1960, "swell.mid", 0x0C, 11, 50); }},
        {"controller, outer options", "Swell.mid",
         [](auto w, auto b, auto p) { return U::CreFileSmfContCc2(w, b, 1000, 1960, p, 0x25, 11, 50); },
         [](auto w, auto b) { return U::CreFileSmfContCc2(w, b, 1000, 1960, "Swell.mid", 0x25, 11, 50); }},
        {"controller from an initial time", "Swell.mid",
         [](auto w, auto b, auto p) { return U::CreFileSmfContCc2I(w, b, 900, 1000, 1960, p, 0x25, 11, 50); },
         [](auto w, auto b) { return U::CreFileSmfContCc2I(w, b, 900, 1000, 1960, "Swell.mid", 0x25, 11, 50); }},
        {"trill", "ptn.mid",
         [](auto w, auto b, auto p) {
             CQuarnWrkEvnt* last = nullptr;
             return U::InsertNoteTrill(w, b, p, 64, 100, 0, 1, -1, 1000, 700, 0, 0, 1, nullptr, nullptr, &last);
         },
         [](auto w, auto b) {
             CQuarnWrkEvnt* last = nullptr;
             return U::InsertNoteTrill(w, b, "ptn.mid", 64, 100, 0, 1, -1, 1000, 700, 1, nullptr, nullptr, &last);
         }},
        {"mordent", "ptn.mid",
         [](auto w, auto b, auto p) { return U::InsertNoteMord(w, b, p, 64, 100, 0, 1, -1, 1000, 120, 0, 240); },
         [](auto w, auto b) { return U::InsertNoteMord(w, b, "ptn.mid", 64, 100, 0, 1, -1, 1000, 120); }},
        {"tremolo", "ptn.mid",
         [](auto w, auto b, auto p) { return U::InsertNoteTrml(w, b, p, 64, 100, 5, 0, 0, 1000, 900); },
         [](auto w, auto b) { return U::InsertNoteTrml(w, b, "ptn.mid", 64, 100, 5, 0, 0, 1000, 900); }},
        {"tremolo of two groups", "pair.mid",
         [](auto w, auto b, auto p) {
             // The groups are gathered inside the lambda because each run has a work of its own:
             // pointers from one block must not go into a call on another. Lower is 64, upper is
             // 67 and 71.
             const auto lower = Notes(b, 0, 1), upper = Notes(b, 1, 3);
             return U::InsertNoteTrml2(w, b, &lower, &upper, p, 3, 0, 0, 10, -5, 1000, 900);
         },
         [](auto w, auto b) {
             const auto lower = Notes(b, 0, 1), upper = Notes(b, 1, 3);
             return U::InsertNoteTrml2(w, b, &lower, &upper, "pair.mid", 3, 0, 0, 10, -5, 1000, 900);
         }},
        {"glissando", "ptn.mid",
         [](auto w, auto b, auto p) { return U::InsertNoteGlis(w, b, p, 64, 71, 100, 1000, 480, 0, 240); },
         [](auto w, auto b) { return U::InsertNoteGlis(w, b, "ptn.mid", 64, 71, 100, 1000, 480); }},
        {"arpeggio", "ptn.mid",
         [](auto w, auto b, auto p) {
             // The closing 0 and 240 match the span of Ptn.mid, whose last note starts at 120 and
             // lasts 120. The name version takes no such pair and must still place the same notes.
             const auto chord = Notes(b, 0, 3);
             return U::InsertNoteArpg(w, b, &chord, p, 1000, 720, 0, 240);
         },
         [](auto w, auto b) {
             const auto chord = Notes(b, 0, 3);
             return U::InsertNoteArpg(w, b, &chord, "ptn.mid", 1000, 720);
         }},
    };
    const std::string untouched = Dump(Blk(*ChordWork(), 1));
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        CQuarnFileIO io;
        // The loaded list belongs to io, which therefore stays in scope until the list version has
        // run.
        ASSERT_EQ(io.Load(CQuarnUtil::GetLibFullPath(f.file)), 1);
        auto byList = ChordWork();
        // Some forms draw random numbers. The same seed before both runs makes them draw the same
        // ones; without it equal code could give different listings.
        CQuarnUtil::SeedRand(11);
        ASSERT_EQ(f.byList(byList.get(), Blk(*byList, 1), io.GetEvntList()), 0);
        auto byName = ChordWork();
        CQuarnUtil::SeedRand(11);
        ASSERT_EQ(f.byName(byName.get(), Blk(*byName, 1)), 0);
        // Guards the next check: two calls that both did nothing would also compare equal.
        EXPECT_NE(Dump(Blk(*byName, 1)), untouched);
        EXPECT_EQ(Dump(Blk(*byName, 1)), Dump(Blk(*byList, 1)));
    }
    // Every spelling of a file came from one read.
    EXPECT_EQ(CacheCount(), 4);
}

TEST_F(ShapeLibTest, NamesThatLeadToNoFileChangeNothing)
{
    auto wrk = ChordWork();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    // Climbing out of the folder, two absolute paths, a file that does not exist, and an existing
    // name with the wrong extension.
    for (const char* name : {"..\\vib3-g02.mid", "/abs/x.mid", "C:\\x.mid", "missing.mid", "swell.txt"}) {
        SCOPED_TRACE(name);
        // The report ends in the path the lookup gives for this name, so the expected text is
        // built with the same call.
        const CExString full = CQuarnUtil::GetLibFullPath(name);
        ExpectRefused(
            blk, [&] { return CQuarnWrkUtil::CreFileSmfContPb(wrk.get(), blk, 1000, 1960, name, 0x08, 100, 100); },
            "SMFを読み出す際にｴﾗｰが発生した。|CQuarnWrkUtil::LoadFileSmf|ﾌｧｲﾙ名 = " + full);
    }
    // One report for each of the five names, added up over the loop since nothing clears them in
    // between.
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 5);
    // A pattern without notes or an end marker has no length: nothing is placed.
    ExpectRefused(blk, [&] {
        // No failure text is expected here, in contrast to the names above: the call answers 1 and
        // leaves the block as it was, but reports nothing.
        return CQuarnWrkUtil::InsertNoteMord(wrk.get(), blk, "NoNotes.mid", 64, 100, 0, 0, 0, 1000, 240);
    });
}
