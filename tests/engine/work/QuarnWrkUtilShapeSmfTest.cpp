/*
 * Checks how a pitch-bend or controller template from a standard MIDI file is loaded, shaped and
 * merged into a block. The tests follow the data's path: LoadFileSmf supplies an event list, the
 * GetExpand functions settle start, end and tail, CopySmfEvntList lays the template on that range,
 * and the CreFileSmfCont functions write the result into the block. One option byte steers these
 * steps, so its bits mean the same across the tests: 0x04 ends at the range, 0x08 replaces, 0x10
 * stretches, 0x20 repeats and 0x40 counts about 64. Expected strings give absolute ticks and final
 * values.
 */
#include "engine/work/QuarnCash.h"
#include "engine/work/QuarnFileIO.h"

#include "EngineSmfFixture.h"
#include "QuarnWrkUtilShapeFixture.h"

using namespace vxedit;
using namespace vxshape;

namespace {

// The block's events of one kind, "time:value" each.
std::string KindValues(const CQuarnWrkBlk* blk, BYTE status, BYTE ctrl = 0)
{
    std::string s;
    for (const CQuarnWrkEvnt* e : *blk->GetEvntList()) {
        // The controller number is compared for 0xB0 alone, so for bends the ctrl argument has no
        // effect and can stay at its default.
        if (e->GetStatus() != status || (status == 0xB0 && e->GetPost1() != ctrl))
            continue;
        // An event at the kNo time prints as -1, so one left behind at the end of time would show
        // up plainly in an expected string.
        const long long t = e->GetTime() == kNo ? -1 : static_cast<long long>(e->GetTime());
        const int v = status == 0xE0 ? CQuarnWrkUtil::GetPitchBend(e->Get()) : e->GetPost2();
        s += (s.empty() ? "" : " ") + std::to_string(t) + ":" + std::to_string(v);
    }
    return s;
}

// A reader that counts how often it is asked to load.
class CountingReader : public CQuarnFileIO {
public:
    int Load(const CExString& name) override
    {
        // Counted before delegating, so a load that fails or is served from the cache counts as
        // well.
        ++loads;
        return CQuarnFileIO::Load(name);
    }
    int loads = 0;
};

} // namespace

// --- Loading ---

TEST(ShapeTemplateLoad, HeldListsAreReusedAndCachedFilesLoaded)
{
    CountingReader reader;
    // A list that already holds events short-circuits the load: the pointer comes back unchanged
    // and the reader is not asked.
    auto held = Bends({{0, 100}});
    CQuarnWrkEvntOwnList* pList = &held;
    EXPECT_EQ(CQuarnWrkUtil::LoadFileSmf(&reader, "a.mid", &pList), 0);
    EXPECT_EQ(pList, &held);
    EXPECT_EQ(reader.loads, 0);

    // A cached file is served without reading: the file on disk is no SMF.
    vxsmf::TempFolder lib("vx_shape_load");
    vxsmf::WriteBytes(lib.path() / "GlisDn.mid", {'x'});
    CQuarnUtil::SetLibPath(CExString(lib.path().string()));
    CQuarnCash::Clear();
    CQuarnCash::SmfBufList* cache = nullptr;
    CQuarnCash::GetSmfBufList(&cache);
    auto buf = std::make_unique<CQuarnSmfBuf>();
    buf->SetFullPath((lib.path() / "GlisDn.mid").string());
    buf->CopyEvntList(Bends({{0, 1}, {240, 2}}));
    // The raw pointer has to be taken before the move below, because the cache list owns the
    // buffer from then on.
    CQuarnSmfBuf* pBuf = buf.get();
    cache->AddTail(std::move(buf));

    CQuarnWrkEvntOwnList* pLoaded = nullptr;
    EXPECT_EQ(CQuarnWrkUtil::LoadFileSmf(&reader, CQuarnUtil::GetLibFullPath("glisdn.MID"), &pLoaded), 0);
    EXPECT_EQ(pLoaded, pBuf->GetEvntList());
    // The reader is still asked once for a cached file, since the lookup lies behind its Load. The
    // pointer comparison above proves that the result is the cached buffer's own list and not a
    // copy, and the different spelling shows that the case of the file name does not matter.
    EXPECT_EQ(reader.loads, 1);
    // The cache and the library path are static state shared by all tests, so both are put back
    // before leaving. pLoaded pointed into the cache and must not be used after this.
    CQuarnCash::Delete();
    CQuarnUtil::SetLibPath("");
}

TEST(ShapeTemplateLoad, FailuresAreReportedWithTheFileName)
{
    CQuarnCash::Clear();
    CountingReader reader;
    Recorder rec;
    // A held list without events counts as a failure, unlike the filled one in the test above, and
    // the reader cannot make up for it.
    CQuarnWrkEvntOwnList empty;
    CQuarnWrkEvntOwnList* pEmpty = &empty;
    CQuarnWrkEvntOwnList* pNone = nullptr;
    EXPECT_EQ(CQuarnWrkUtil::LoadFileSmf(&reader, "held.mid", &pEmpty), 1);
    EXPECT_EQ(CQuarnWrkUtil::LoadFileSmf(&reader, "missing.mid", &pNone), 1);
    EXPECT_EQ(pNone, nullptr);
    EXPECT_EQ(CQuarnWrkUtil::LoadFileSmf(nullptr, "noreader.mid", &pNone), 1);
    // One message for each of the three failures: empty held list, missing file, null reader. A
    // message has three fields split by '|': the text, the function, and a detail that here
    // carries the file name.
    ASSERT_EQ(rec.texts.size(), 3u);
    EXPECT_EQ(rec.texts[1], "SMFを読み出す際にｴﾗｰが発生した。|CQuarnWrkUtil::LoadFileSmf|ﾌｧｲﾙ名 = missing.mid");
    EXPECT_EQ(rec.titles[1], CQuarnWrkUtil::kEditErrTitle1);
    CQuarnCash::Delete();
}

// --- Option byte and range times ---

TEST(ShapeTemplateRange, OuterOptionBitsMoveToTheirPlaces)
{
    // Each row is the outer byte, then the bend result, then the controller result. Outer 0x01
    // becomes 0x08 (replace), 0x04 stays, 0x08 becomes 0x10 (stretch) and 0x10 becomes 0x20
    // (repeat). Outer 0x20 becomes 0x40 for controllers and is dropped for bends, which have no
    // such mode. So 0x3F gives 0x08 + 0x04 + 0x10 + 0x20 = 0x3C for bends and 0x7C for
    // controllers. Outer 0x02, 0x40 and 0x80 are dropped in both.
    const std::tuple<BYTE, int, int> cases[] = {{0x3F, 0x3C, 0x7C}, {0x01, 0x08, 0x08}, {0x02, 0x00, 0x00},
                                                {0x04, 0x04, 0x04}, {0x08, 0x10, 0x10}, {0x10, 0x20, 0x20},
                                                {0x20, 0x00, 0x40}, {0xC0, 0x00, 0x00}};
    for (auto [outer, pb, cc] : cases) {
        EXPECT_EQ(CQuarnWrkUtil::ResetPbType(outer), pb) << int(outer);
        EXPECT_EQ(CQuarnWrkUtil::ResetCcType(outer), cc) << int(outer);
    }
}

TEST(ShapeTemplateRange, StartEndAndTailFollowTheNotes)
{
    // The first note sounds from 100 to 300 and the second from 600 to 700, with an event of
    // controller 11 after both at 800.
    auto wrk = PartWork({N(100, 60, 100, 200), N(600, 62, 100, 100), C(800, 11, 90)});
    CQuarnWrk* w = wrk.get();
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    EXPECT_EQ(CQuarnWrkUtil::GetExpandTime(w, blk, 250, 0x00), 250);
    EXPECT_EQ(CQuarnWrkUtil::GetExpandTime(w, blk, 250, 0x01), 100);
    EXPECT_EQ(CQuarnWrkUtil::GetExpandEndTime(w, blk, 300, 0x00), 300);
    // Bit 0x01 carries the end on to the next note-on at 600; adding 0x02 below carries it to that
    // note's end, 600 + 100 = 700.
    EXPECT_EQ(CQuarnWrkUtil::GetExpandEndTime(w, blk, 300, 0x01), 600);
    EXPECT_EQ(CQuarnWrkUtil::GetExpandEndTime(w, blk, 300, 0x03), 700);
    // Bit 0x04 makes the tail equal to the end, so there is no stretch after the range to reset.
    // Without it the tail of a bend is the next note-on.
    EXPECT_EQ(CQuarnWrkUtil::GetExpandAddEndTime(w, blk, 300, 0x04, 0xE0, 0), 300);
    EXPECT_EQ(CQuarnWrkUtil::GetExpandAddEndTime(w, blk, 300, 0x00, 0xE0, 0), 600);
    EXPECT_EQ(CQuarnWrkUtil::GetExpandAddEndTime(w, blk, 650, 0x00, 0xE0, 0), kNo);
    // A controller's tail is the next event of the same controller, so the note-on at 600 is
    // passed over. kNo means that nothing follows, and callers have to cope with it as a time.
    EXPECT_EQ(CQuarnWrkUtil::GetExpandAddEndTime(w, blk, 300, 0x00, 0xB0, 11), 800);
    EXPECT_EQ(CQuarnWrkUtil::GetExpandAddEndTime(w, blk, 300, 0x00, 0xB0, 7), kNo);
    EXPECT_EQ(CQuarnWrkUtil::GetExpandAddEndTime(w, nullptr, 300, 0x00, 0xE0, 0), kNo);
    EXPECT_EQ(CQuarnWrkUtil::GetExpandTime(w, nullptr, 300, 0x01), 0);

    // Without notes the start stays; the end falls back to the given time.
    auto bare = PartWork({C(0, 7, 1)});
    EXPECT_EQ(CQuarnWrkUtil::GetExpandTime(bare.get(), Blk(*bare, 1), 250, 0x01), 250);
    EXPECT_EQ(CQuarnWrkUtil::GetExpandEndTime(bare.get(), Blk(*bare, 1), 250, 0x01), 250);
}

// --- Transform ---

TEST(ShapeTemplateTransform, LaysTheTemplateOnTheRange)
{
    // The controller event is a stray among the bends: the calls for 0xE0 must skip it, and the
    // calls for 0xB0 with controller 7 must find nothing else.
    const auto tmpl = [] {
        auto l = Bends({{0, 100}, {240, 200}, {480, 300}});
        l.AddTail(FreeEv(0xB0, 7, 90, 0));
        return l;
    }();
    struct Case {
        const char* name;
        BYTE opt;
        WORD mag, timeMag;
        LONGLONG end, tail;
        const char* laid;
    };
    // Times count from the range start at 1000. With timeMag 200 the template's 480 becomes 960,
    // and 1960 is cut because the range ends at 1600. Stretching uses 960 / 480 = 2, so 240 lands
    // on 1480. When repeating, the second pass starts at 1000 + 480 = 1480, and its first value
    // 100 takes the place of the closing 300.
    const Case cases[] = {
        {"as it is, reset at the tail", 0x00, 100, 100, 1960, 2400, "1000 E0 100; 1240 E0 200; 1480 E0 300; 2400 E0 0"},
        {"no tail after the end", 0x00, 100, 100, 1960, 1960, "1000 E0 100; 1240 E0 200; 1480 E0 300"},
        {"half level", 0x00, 50, 100, 1960, 1960, "1000 E0 50; 1240 E0 100; 1480 E0 150"},
        {"double time, cut at the range", 0x00, 100, 200, 1600, 1600, "1000 E0 100; 1480 E0 200"},
        {"stretched to the range", 0x10, 100, 100, 1960, 1960, "1000 E0 100; 1480 E0 200; 1960 E0 300"},
        {"stretch wins over repeat", 0x30, 100, 100, 1960, 1960, "1000 E0 100; 1480 E0 200; 1960 E0 300"},
        {"repeated to fill the range", 0x20, 100, 100, 2000, 2000,
         "1000 E0 100; 1240 E0 200; 1480 E0 100; 1720 E0 200; 1960 E0 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CQuarnWrkEvntOwnList> out;
        EXPECT_EQ(CQuarnWrkUtil::CopySmfEvntList(nullptr, nullptr, 1000, c.end, c.tail, &tmpl, &out, c.opt, c.mag,
                                                 c.timeMag, 0xE0, 0),
                  0);
        ASSERT_TRUE(out);
        EXPECT_EQ(Dump(*out), c.laid);
    }
    // The template itself is only read.
    EXPECT_EQ(Dump(tmpl), "0 E0 100; 240 E0 200; 480 E0 300; 0 B0 7 90");

    // The form with an initial time holds the first value from 800 and then lays the template from
    // 1000 as usual.
    std::unique_ptr<CQuarnWrkEvntOwnList> out;
    EXPECT_EQ(
        CQuarnWrkUtil::CopySmfEvntListI(nullptr, nullptr, 800, 1000, 1960, 1960, &tmpl, &out, 0, 100, 100, 0xB0, 7), 0);
    EXPECT_EQ(Dump(*out), "800 B0 7 90; 1000 B0 7 90");
    // Under 0x40 the reset at the tail is the centre 64, while the template value 90 is laid
    // unchanged; the subtraction of the centre is left to the merge into the block.
    EXPECT_EQ(CQuarnWrkUtil::CopySmfEvntList(nullptr, nullptr, 1000, 1960, 2400, &tmpl, &out, 0x40, 100, 100, 0xB0, 7),
              0);
    EXPECT_EQ(Dump(*out), "1000 B0 7 90; 2400 B0 7 64");
}

TEST(ShapeTemplateTransform, RandomFormDrawsOneFactorForTheWholeTemplate)
{
    const auto tmpl = Bends({{0, 1000}, {240, 2000}});
    std::unique_ptr<CQuarnWrkEvntOwnList> out;
    CQuarnUtil::SeedRand(7);
    // This overload takes the random part between the level and the time percentage. Level 100
    // with random part 50 gives a factor from 50 % to 150 %, hence 500 to 1500 for the value 1000.
    // The seed makes the draw repeatable.
    EXPECT_EQ(CQuarnWrkUtil::CopySmfEvntList(nullptr, nullptr, 0, 960, 960, &tmpl, &out, 0, 100, 50, 100, 0xE0, 0), 0);
    const short a = CQuarnWrkUtil::GetPitchBend(out->GetHead()->Get());
    const short b = CQuarnWrkUtil::GetPitchBend(out->GetTail()->Get());
    EXPECT_GE(a, 500);
    EXPECT_LE(a, 1500);
    // A factor drawn per event would break this ratio of two. The tolerance of 1 allows for the
    // rounding of each value.
    EXPECT_NEAR(b, 2 * a, 1);
    // Level 100 with no random part leaves the values exactly.
    EXPECT_EQ(CQuarnWrkUtil::CopySmfEvntList(nullptr, nullptr, 0, 960, 960, &tmpl, &out, 0, 100, 0, 100, 0xE0, 0), 0);
    EXPECT_EQ(Dump(*out), "0 E0 1000; 240 E0 2000");
}

TEST(ShapeTemplateTransform, UnusableTemplatesFail)
{
    // Both events sit at time 0, so the template has a span of 0, which can be neither stretched
    // nor used as a loop length.
    const auto atZero = Bends({{0, 100}, {0, 200}});
    const auto tmpl = Bends({{0, 100}, {240, 200}});
    const CQuarnWrkEvntOwnList empty;
    // Starts out holding a list, so that the failing calls have something to free.
    std::unique_ptr<CQuarnWrkEvntOwnList> out = std::make_unique<CQuarnWrkEvntOwnList>();
    EXPECT_EQ(CQuarnWrkUtil::CopySmfEvntList(nullptr, nullptr, 0, 960, 960, nullptr, &out, 0, 100, 100, 0xE0, 0), 1);
    EXPECT_EQ(CQuarnWrkUtil::CopySmfEvntList(nullptr, nullptr, 0, 960, 960, &empty, &out, 0, 100, 100, 0xE0, 0), 1);
    EXPECT_FALSE(out); // a list held before is freed
    EXPECT_EQ(CQuarnWrkUtil::CopySmfEvntList(nullptr, nullptr, 0, 960, 960, &tmpl, &out, 0, 100, 0, 0xE0, 0), 1);
    // Stretching has no use for the time percentage; a span of 0 stays put,
    // and is laid once where it would repeat.
    EXPECT_EQ(CQuarnWrkUtil::CopySmfEvntList(nullptr, nullptr, 0, 960, 960, &atZero, &out, 0x10, 100, 0, 0xE0, 0), 0);
    EXPECT_EQ(Dump(*out), "0 E0 100; 0 E0 200");
    EXPECT_EQ(CQuarnWrkUtil::CopySmfEvntList(nullptr, nullptr, 0, 960, 960, &atZero, &out, 0x20, 50, 100, 0xE0, 0), 0);
    EXPECT_EQ(Dump(*out), "0 E0 50; 0 E0 100");
}

// --- Content into a block ---

TEST(ShapeTemplateContent, ZeroTemplateAddsEventsButNoLevel)
{
    auto wrk = PartWork({N(0, 60, 100, 2000), P(1200, 1000)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    const auto tmpl = Bends({{0, 0}, {240, 0}});
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContPb(wrk.get(), blk, 1000, 1480, &tmpl, 0x04, 100, 100), 0);
    // At 1240 the template's 0 is added to the 1000 in force since 1200. The point at 1480 anchors
    // the end of the range with the block's own level.
    EXPECT_EQ(KindValues(blk, 0xE0), "1000:0 1200:1000 1240:1000 1480:1000");
    ExpectRegistered(*wrk, blk);
}

TEST(ShapeTemplateContent, ReplaceGivesTheTemplateWithCentreAtTheEnds)
{
    auto wrk = PartWork({N(0, 60, 100, 1000), N(2000, 62, 100, 100), P(1100, 3000), P(1500, -3000), P(2500, 77)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    const auto tmpl = Bends({{120, 500}, {240, 700}});
    // The tail is the next note-on after the end, where the bend is reset.
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContPb(wrk.get(), blk, 1000, 1480, &tmpl, 0x08, 100, 100), 0);
    // The bend at 1500 lies behind the end of the range but goes too, because replacing clears up
    // to the tail at 2000. The one at 2500 is past the tail and stays.
    EXPECT_EQ(KindValues(blk, 0xE0), "1000:0 1120:500 1240:700 2000:0 2500:77");
    ExpectRegistered(*wrk, blk);
}

TEST(ShapeTemplateContent, SumsAreClampedToTheValueRange)
{
    struct Case {
        const char* name;
        short existing, added;
        int sum;
    };
    // 8000 + 1000 = 9000 is held at 8191 and -9000 at -8192, the ends of the 14-bit bend range.
    // The controller sum below, 100 + 50, is held at 127 in the same way.
    const Case cases[] = {{"high", 8000, 1000, 8191}, {"low", -8000, -1000, -8192}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wrk = PartWork({P(1000, c.existing)});
        const auto tmpl = Bends({{0, c.added}});
        EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContPb(wrk.get(), Blk(*wrk, 1), 1000, 1480, &tmpl, 0x04, 100, 100), 0);
        EXPECT_EQ(CQuarnWrkUtil::GetPitchBend(At(Blk(*wrk, 1), 1000, 0xE0)->Get()), c.sum);
    }
    auto wrk = PartWork({C(1000, 7, 100)});
    const auto tmpl = Controls(7, {{0, 50}});
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContCc(wrk.get(), Blk(*wrk, 1), 1000, 1480, &tmpl, 0x04, 7, 100), 0);
    EXPECT_EQ(KindValues(Blk(*wrk, 1), 0xB0, 7), "1000:127 1480:100");
}

TEST(ShapeTemplateContent, WithoutTailNothingIsLeftAtTheEndOfTime)
{
    auto wrk = PartWork({N(0, 60, 100, 2000), C(1200, 7, 80)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    const auto tmpl = Controls(7, {{0, 10}, {240, 20}});
    // Controller 7 has no tail: the reset copy goes to the end of time and away.
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContCc(wrk.get(), blk, 1000, 1480, &tmpl, 0x00, 7, 100), 0);
    // No event of controller 7 comes before 1000, so its level counts as 100 and the first point
    // is 100 + 10 = 110. The existing 80 at 1200 gets the template's 10, and at 1240 it gets 20.
    EXPECT_EQ(KindValues(blk, 0xB0, 7), "1000:110 1200:90 1240:100");
    EXPECT_EQ(At(blk, kNo, 0xB0), nullptr);

    // Replace without a tail clears every event of the kind from the start on.
    auto rep = PartWork({N(0, 60, 100, 2000), C(1200, 7, 80), C(5000, 7, 70), C(900, 7, 60)});
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContCc(rep.get(), Blk(*rep, 1), 1000, 1480, &tmpl, 0x08, 7, 100), 0);
    // The event at 5000 is cleared although it lies far behind the range, while the one at 900
    // comes before the start and stays.
    EXPECT_EQ(KindValues(Blk(*rep, 1), 0xB0, 7), "900:60 1000:10 1240:20");
    ExpectRegistered(*rep, Blk(*rep, 1));
}

TEST(ShapeTemplateContent, CentredControllerTemplatesCountAboutTheCentre)
{
    // Counted about 64, the two values are offsets of 0 and -24, so adding them to a level of 100
    // gives 100 and 76.
    const auto tmpl = Controls(11, {{0, 64}, {240, 40}});
    auto add = PartWork({C(0, 11, 100)});
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContCc(add.get(), Blk(*add, 1), 1000, 1480, &tmpl, 0x44, 11, 100), 0);
    // The template ends before the tail, so the value at the tail stays.
    EXPECT_EQ(KindValues(Blk(*add, 1), 0xB0, 11), "0:100 1000:100 1240:76 1480:100");
    auto rep = PartWork({C(0, 11, 100)});
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContCc(rep.get(), Blk(*rep, 1), 1000, 1480, &tmpl, 0x4C, 11, 100), 0);
    // With nothing to add to, 64 - 64 gives 0, and 40 - 64 = -24 is held at 0.
    EXPECT_EQ(KindValues(Blk(*rep, 1), 0xB0, 11), "0:100 1000:0 1240:0 1480:0");
}

TEST(ShapeTemplateContent, InitialTimeEqualToTheStartIsThePlainForm)
{
    const auto tmpl = Bends({{0, 300}, {240, 600}});
    auto plain = PartWork({N(900, 60, 100, 1000), P(950, 40)});
    auto initial = PartWork({N(900, 60, 100, 1000), P(950, 40)});
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContPb(plain.get(), Blk(*plain, 1), 1000, 1480, &tmpl, 0x05, 100, 100), 0);
    // With option 0x01 the start moves to the note-on at 900.
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContPbI(initial.get(), Blk(*initial, 1), 900, 1000, 1480, &tmpl, 0x05, 100, 100),
              0);
    EXPECT_EQ(Dump(Blk(*initial, 1)), Dump(Blk(*plain, 1)));

    // An earlier initial time holds the template's first value from there;
    // past the template's last event the value in force stays as it was.
    auto early = PartWork({N(900, 60, 100, 1000), P(950, 40)});
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContPbI(early.get(), Blk(*early, 1), 800, 1000, 1480, &tmpl, 0x04, 100, 100), 0);
    // The first value 300 runs from 800, so the existing 40 at 950 becomes 340. At 1240 it is 40 +
    // 600, and at 1480 the plain 40 returns.
    EXPECT_EQ(KindValues(Blk(*early, 1), 0xE0), "800:300 950:340 1000:340 1240:640 1480:40");
}

TEST(ShapeTemplateContent, EnvelopeFadesTheTemplateInAndOut)
{
    auto wrk = PartWork({N(0, 60, 100, 3000)});
    // The template is flat and has events at its two ends alone. The points at 480 and 1440
    // therefore come from the envelope, which must add its own corners, the second one at 1920 -
    // 480.
    const auto tmpl = Bends({{0, 1000}, {1920, 1000}});
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContPbEg(wrk.get(), Blk(*wrk, 1), 0, 1920, &tmpl, 0x0C, 480, 480, 100, 100), 0);
    EXPECT_EQ(KindValues(Blk(*wrk, 1), 0xE0), "0:0 480:1000 1440:1000 1920:0");
}

TEST(ShapeTemplateContent, UnusableTemplatesFailAndLeaveTheBlockAlone)
{
    const auto tmpl = Bends({{0, 100}, {240, 200}});
    auto wrk = PartWork({N(0, 60, 100, 2000), P(1200, 1000), C(1200, 7, 5)});
    CQuarnWrkBlk* blk = Blk(*wrk, 1);
    const std::string before = Dump(blk);
    Recorder rec;
    // Option 0x08 would clear the range first, so the unusable time percentage of 0 has to be
    // found before the block is touched.
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContPb(wrk.get(), blk, 1000, 1480, &tmpl, 0x08, 100, 0), 1);
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContPb(wrk.get(), blk, 1000, 1480, nullptr, 0x08, 100, 100), 1);
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContPbEg2(wrk.get(), blk, 1480, 1480, &tmpl, 0x08, 10, 10, 100, 0, 100), 1);
    EXPECT_EQ(CQuarnWrkUtil::CreFileSmfContCc2(wrk.get(), blk, 1000, 1480, nullptr, 0x01, 7, 100), 1);
    EXPECT_EQ(Dump(blk), before);
    // Each of the four calls reports once, under the name of the function that was called, and the
    // wording differs between bends and controllers.
    ASSERT_EQ(rec.texts.size(), 4u);
    EXPECT_EQ(rec.texts[0], "SMFから読み込んだPBｲﾍﾞﾝﾄを貼り込む際にｴﾗｰが発生した。|CQuarnWrkUtil::CreFileSmfContPb|");
    EXPECT_EQ(rec.texts[2],
              "SMFから読み込んだPBｲﾍﾞﾝﾄを貼り込む際にｴﾗｰが発生した。|CQuarnWrkUtil::CreFileSmfContPbEg2|");
    EXPECT_EQ(rec.texts[3],
              "SMFから読み込んだControl Changeｲﾍﾞﾝﾄを貼り込む際にｴﾗｰが発生した。|CQuarnWrkUtil::CreFileSmfContCc2|");
}
