// Older Choking sections and slide parts, written field by field in the
// test: each loader reads exactly its layout, and the upgrade steps bring
// what it read to the current members.

#include "ChokingFixture.h"

#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/choking/RuleSmithChokingLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <variant>

using namespace choking_test;

namespace {

using P = CRuleSmithChokingPrm;
using Loader = void (G::*)(Archive&);

constexpr int32_t kSentinel = 0x5E17E1;
constexpr unsigned char kMarkerByte = 0x5A;

template <class T>
void PutAt(std::vector<uint8_t>& bytes, size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <class T>
T Marker()
{
    T v;
    std::memset(&v, kMarkerByte, sizeof v);
    return v;
}

// A section of zeros with the given fields set, and the sentinel after it.
struct Section {
    std::vector<uint8_t> bytes;
    explicit Section(size_t size) : bytes(size + sizeof(int32_t)) { PutAt(bytes, size, kSentinel); }
    template <class T>
    Section& Set(size_t offset, T value)
    {
        PutAt(bytes, offset, value);
        return *this;
    }
};

// Every parameter of the group filled with the marker.
void Mark(G& g) { std::memset(static_cast<P*>(&g), kMarkerByte, sizeof(P)); }

// Reads the section with the loader and checks that the sentinel is the
// next thing in the archive.
void Load(G& g, Loader load, const Section& s)
{
    Archive in(s.bytes);
    (g.*load)(in);
    EXPECT_EQ(in.remaining(), sizeof(int32_t)) << "the loader read " << in.offset() << " bytes";
    int32_t next = 0;
    if (in.remaining() >= sizeof next) {
        in >> next;
        EXPECT_EQ(next, kSentinel);
    }
}

// A member the layout holds where the test writes it, which no step changes.
using Witness = std::variant<int P::*, short P::*, double P::*, signed char P::*>;

struct Row {
    const char* versions;
    Loader load;
    size_t bytes;
    size_t witnessAt;
    Witness witness;
    bool slidePart;
};

const Row kRows[] = {
    {"3.017-3.073", &G::Serialize3017, 848, 716, &P::m_bChangeLumoSlide, false},
    {"3.04-3.016", &G::Serialize304, 836, 828, &P::m_dQedStartSlideStart, false},
    {"3.02-3.03", &G::Serialize302, 808, 800, &P::m_dQedStartSlideStart, false},
    {"2.046-3.01", &G::Serialize2046, 712, 704, &P::m_dQedStartSlideStart, false},
    {"2.032-2.045", &G::Serialize2032, 708, 700, &P::m_dQedStartSlideStart, false},
    {"2.030-2.031", &G::Serialize2030, 580, 572, &P::m_dQedStartSlideStart, false},
    {"2.022-2.029", &G::Serialize2022, 544, 536, &P::m_dQedStartSlideStart, false},
    {"2.020-2.021", &G::Serialize2020, 354, 346, &P::m_dChoQtrDur, false},
    {"2.009-2.019", &G::Serialize2009, 298, 290, &P::m_dChoQtrDur, false},
    {"1.349-2.008", &G::Serialize1349, 290, 282, &P::m_dChoQtrOfTime, false},
    {"1.348", &G::Serialize1348, 238, 236, &P::m_sChoQtrPchRnd, false},
    {"1.346-1.347", &G::Serialize1346, 246, 244, &P::m_sChoQtrPchRnd, false},
    {"1.341-1.345", &G::Serialize1341, 242, 240, &P::m_sChoQtrPchRnd, false},
    {"1.329-1.340", &G::Serialize1329, 214, 212, &P::m_sChoQtrPchRnd, false},
    {"1.320-1.328", &G::Serialize1320, 374, 372, &P::m_sChoQtrPchRnd, false},
    {"1.284-1.319", &G::Serialize1284, 510, 508, &P::m_sChoQtrPchRnd, false},
    {"1.283", &G::Serialize1283, 488, 486, &P::m_sChoSameType, false},
    {"1.266-1.282", &G::Serialize1266, 484, 482, &P::m_sChoSameType, false},
    {"1.241-1.265", &G::Serialize1241, 484, 482, &P::m_sChoSameType, false},
    {"1.237-1.240", &G::Serialize1237, 476, 474, &P::m_sChoSameType, false},
    {"1.212-1.236", &G::Serialize1212, 468, 466, &P::m_sChoSameType, false},
    {"1.207-1.211", &G::Serialize1207, 438, 436, &P::m_sChoSameCrv, false},
    {"1.200-1.206", &G::Serialize1200, 318, 316, &P::m_sChoLick5Crv, false},
    {"1.102-1.115", &G::Serialize1102, 212, 210, &P::m_sChoLick4Crv, false},
    {"1.100-1.101", &G::Serialize1100, 162, 160, &P::m_sChoDown01BendCrv, false},
    {"slide 2.020-2.021", &G::SerializeSlide2020, 70, 62, &P::m_dSlideStartGate, true},
    {"slide 1.350-2.019", &G::SerializeSlide1350, 62, 54, &P::m_dSlideStartGate, true},
    {"slide 1.320-1.349", &G::SerializeSlide1320, 55, 53, &P::m_sSlideStartVelo, true},
    {"slide 1.237-1.319", &G::SerializeSlide1237, 71, 69, &P::m_sSlideStartVelo, true},
    {"slide 1.236", &G::SerializeSlide1236, 67, 63, &P::m_iSlideStartGate, true},
    {"slide 1.209-1.235", &G::SerializeSlide1209, 63, 62, &P::m_cSlideStartSrch2, true},
    {"slide 1.200-1.208", &G::SerializeSlide1200, 36, 32, &P::m_iSlide1Oft, true},
    {"slide 1.100-1.115", &G::SerializeSlide1100, 32, 24, &P::m_dSlide1Prob, true},
};

TEST(RuleSmithDataChokingUpgrade, EachLoaderReadsExactlyItsLayoutAndLeavesWhatItLacks)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.versions);
        CRuleSmithParamSet set;
        G& g = set.Choking();
        Mark(g);
        Section s(r.bytes);
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(g.*member)>;
                s.Set(r.witnessAt, T(77));
                Load(g, r.load, s);
                EXPECT_EQ(g.*member, T(77));
            },
            r.witness);
        if (r.slidePart) {
            // Nothing of the main section.
            EXPECT_EQ(g.m_dChoQtrDur, Marker<double>());
            EXPECT_EQ(g.m_iExecGraceChoOnAdd, Marker<int>());
        } else if (r.load != &G::Serialize3017) {
            // No layout before 3.017 holds the grace limits of set 93, and no
            // step sets them.
            EXPECT_EQ(g.m_ulChangeLumoSlideGraceMax, Marker<ULONG>());
            EXPECT_EQ(g.m_ulChangeLumoSlideGraceMargin, Marker<ULONG>());
            EXPECT_EQ(g.m_bChangeLumoSlide, 0);
        }
    }
}

// A field fills a member inside the parameters or is one the reader drops
// (a place from 0xFF00 up): the reader copies a field to its place, so a
// place past the parameters would be written over whatever follows them.
TEST(RuleSmithDataChokingUpgrade, EveryFieldOfEveryLayoutLiesInsideTheParametersOrIsDropped)
{
    namespace L = RuleSmithChokingLayouts;
    using Field = RuleSmithChokingField;
    const std::pair<const char*, const RuleSmithChokingLayout& (*)()> layouts[] = {
        {"Main3017", &L::Main3017},
        {"Main304", &L::Main304},
        {"Main302", &L::Main302},
        {"Main2046", &L::Main2046},
        {"Main2032", &L::Main2032},
        {"Main2030", &L::Main2030},
        {"Main2022", &L::Main2022},
        {"Main2020", &L::Main2020},
        {"Main2009", &L::Main2009},
        {"Main1349", &L::Main1349},
        {"Main1348", &L::Main1348},
        {"Main1346", &L::Main1346},
        {"Main1341", &L::Main1341},
        {"Main1329", &L::Main1329},
        {"Main1320", &L::Main1320},
        {"Main1284", &L::Main1284},
        {"Main1283", &L::Main1283},
        {"Main1266", &L::Main1266},
        {"Main1237", &L::Main1237},
        {"Main1212", &L::Main1212},
        {"Main1207", &L::Main1207},
        {"Main1200", &L::Main1200},
        {"Main1102", &L::Main1102},
        {"Main1100", &L::Main1100},
        {"Slide2020", &L::Slide2020},
        {"Slide1350", &L::Slide1350},
        {"Slide1320", &L::Slide1320},
        {"Slide1237", &L::Slide1237},
        {"Slide1236", &L::Slide1236},
        {"Slide1209", &L::Slide1209},
        {"Slide1200", &L::Slide1200},
        {"Slide1100", &L::Slide1100},
    };
    for (const auto& [name, layout] : layouts) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(layout().empty());
        for (const Field& f : layout()) {
            SCOPED_TRACE(f.place);
            const bool dropped = f.place >= 0xFF00;
            EXPECT_TRUE(dropped || f.place + f.Width() <= sizeof(P));
            EXPECT_TRUE(dropped || f.kind != Field::kUnused4) << "a field without a member is not dropped";
        }
    }
}

TEST(RuleSmithDataChokingUpgrade, ASectionCutShortThrowsWhereItEndsBeforeAnyStep)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.versions);
        CRuleSmithParamSet set;
        G& g = set.Choking();
        Mark(g);
        const std::vector<uint8_t> cut(r.bytes - 1, 0);
        Archive in(cut);
        EXPECT_THROW((g.*r.load)(in), ArchiveError);
        EXPECT_LE(in.offset(), cut.size()) << "nothing read past the end";
        // No step ran: the quick edit (where the layout holds none) and the
        // switches the steps set keep their markers.
        const bool holdsQuickEdit = !r.slidePart && r.bytes >= 544;
        if (!holdsQuickEdit)
            EXPECT_EQ(g.m_dQedChoDelay, Marker<double>());
        if (r.load != &G::Serialize3017)
            EXPECT_EQ(g.m_bChangeLumoSlide, Marker<int>());
    }
}

TEST(RuleSmithDataChokingUpgrade, LoadersDoNothingOnAStoringArchive)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.versions);
        CRuleSmithParamSet set;
        G& g = set.Choking();
        Mark(g);
        Archive out;
        (g.*r.load)(out);
        EXPECT_TRUE(out.bytes().empty());
        EXPECT_EQ(g.m_dQedChoDelay, Marker<double>());
    }
}

TEST(RuleSmithDataChokingUpgrade, TheLickBlocksFoldIntoTheFamilysTimesWithUnsignedTimesAndSignedStarts)
{
    // 1.284: the lick times of sets 8, 16, 14, 5 and 4 at their places.
    CRuleSmithParamSet set;
    G& g = set.Choking();
    Section s(510);
    s.Set<int32_t>(342, 160).Set<int32_t>(310, 160).Set<int32_t>(246, 160).Set<int32_t>(118, 50).Set<int32_t>(58, 160);
    s.Set<int32_t>(62, -150).Set<int32_t>(314, -200).Set<int32_t>(346, -200);
    s.Set<int32_t>(226, 1).Set<double>(230, 0.75);
    Load(g, &G::Serialize1284, s);
    EXPECT_EQ(g.m_dChoLick1OfTime, 690 * (1.0 / 2400));
    EXPECT_EQ(g.m_iChoLick1OnAdd, -183);
    EXPECT_EQ(g.m_dChoLick1BendOnTime, 0.0);
    EXPECT_EQ(g.m_dChoLick2Prob, 0.75) << "the pre-search's probability";
    EXPECT_EQ(g.m_bChoLick2, 0) << "switched off by the 1.341 step";
    EXPECT_DOUBLE_EQ(g.m_dChoLong2GTime, 4.0) << "the 1920 ticks its loader sets";
}

TEST(RuleSmithDataChokingUpgrade, AveragesTruncateTowardZeroAndSumsWrapIn32Bits)
{
    struct Case {
        const char* name;
        void (*prepare)(G&);
        void (*check)(const G&);
    };
    const Case cases[] = {
        {"curves -5, -5, -5, -5, 3",
         [](G& g) { g.m_sChoLick4Crv = g.m_sChoLick5Crv = g.m_sChoLick2Crv = g.m_sChoDownCrv = -5, g.m_sChoLick1Crv = 3; },
         [](const G& g) { EXPECT_EQ(g.m_sChoLick1Crv, -3); }},
        {"bend curves 7, 7, 7, 7, 8",
         [](G& g) {
             g.m_sChoDown01BendCrv = g.m_sChoUp02Crv = g.m_sChoUp01BendCrv = g.m_sChoDownBendCrv = 7;
             g.m_sChoLick3Crv = 8;
         },
         [](const G& g) { EXPECT_EQ(g.m_sChoLick3Crv, 7); }},
        {"a bend start of -10 ticks",
         [](G& g) { g.m_iChoDown01BendOnTime = -10, g.m_iChoLick3BendOnTime = g.m_iChoUp01BendOnTime = g.m_iChoDownBendOnTime = 0; },
         [](const G& g) { EXPECT_EQ(g.m_dChoLick1BendOnTime, -10 * (1.0 / 1920)); }},
        {"a lick time of -1 counts as 4294967295 ticks",
         [](G& g) { g.m_iChoLick5OfTime = -1, g.m_iChoLick4OfTime = g.m_iChoLick2OfTime = g.m_iChoDownOfTime = g.m_iChoLick1OfTime = 0; },
         [](const G& g) { EXPECT_EQ(g.m_dChoLick1OfTime, 4294967295.0 * (1.0 / 2400)); }},
        {"onsets that wrap",
         [](G& g) { g.m_iChoLick5OnAdd = g.m_iChoLick4OnAdd = 0x7FFFFFFF, g.m_iChoLick1OnAdd = 2; },
         [](const G& g) { EXPECT_EQ(g.m_iChoLick1OnAdd, 0); }},
        {"bend times 80, 50, 160, 50, 50 and spacings 80 and 80",
         [](G& g) {
             g.m_iChoLick3BendOffTime = 80, g.m_iChoDown01BendOffTime = 50, g.m_iChoUp02OfTime = 160;
             g.m_iChoUp01BendOffTime = g.m_iChoDownBendOffTime = 50;
             g.m_iChoDownItvMin = g.m_iChoUp01ItvMin = 80;
         },
         [](const G& g) {
             EXPECT_EQ(g.m_dChoLick1BendOffTime, 390 * (1.0 / 2400));
             EXPECT_EQ(g.m_dChoLick1ItvMin, 160 * (1.0 / 960));
         }},
        {"the master is any of the old switches",
         [](G& g) { g.m_bChoLick5 = g.m_bChoLick4 = g.m_bChoLick3 = g.m_bChoUp01 = g.m_bChoDown = g.m_bChoLick1 = 0, g.m_bChoUp02 = 1, g.m_bChoLick = 0; },
         [](const G& g) { EXPECT_EQ(g.m_bChoLick, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        G& g = set.Choking();
        c.prepare(g);
        g.DataConv1284();
        c.check(g);
    }
}

TEST(RuleSmithDataChokingUpgrade, OldSwitchesEndAsTheStepsSay)
{
    // Before 1.341 the up-up-down bend is on only with both the up-up and
    // the same-up bends; before 2.009 every display switch follows its set.
    for (const auto& [up01, lick1] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        CRuleSmithParamSet set;
        G& g = set.Choking();
        g.m_bChoUp01 = up01;
        g.m_bChoLick1 = lick1;
        g.m_bChoDown01 = 1;
        g.m_bChoLick2 = 1;
        g.m_bChoSame = 0;
        g.m_bDispChoSame = 1;
        g.DataConv1329();
        EXPECT_EQ(g.m_bChoDown01, up01 & lick1);
        EXPECT_EQ(g.m_bDispChoDown01, g.m_bChoDown01);
        EXPECT_EQ(g.m_bDispChoLick1, lick1);
        EXPECT_EQ(g.m_bDispChoLick2, 0) << "switched off at 1.341";
        EXPECT_EQ(g.m_bDispChoSame, 0);
        EXPECT_EQ(g.m_bChoStart, 0);
        EXPECT_EQ(g.m_bExecGraceCho | g.m_bExecCombiSlide | g.m_bExecGraceChoHandFlg, 0);
    }

    // Set 14 of files before 1.283 became set 15; its bend starts 5 ticks
    // earlier and the pitch offsets start at 0.
    CRuleSmithParamSet set;
    G& g = set.Choking();
    g.m_bChoLick2 = 1;
    g.m_bChoLick3 = 0;
    g.m_iChoLick3BendOnTime = 3;
    g.m_sChoLick3PchOfst = 9;
    g.DataConv1266();
    EXPECT_EQ(g.m_bChoLick3, 1);
    EXPECT_EQ(g.m_bChoLick2, 0);
    EXPECT_EQ(g.m_sChoLick3PchOfst, 0);
    EXPECT_EQ(g.m_dChoLick1BendOnTime, (3 - 5) * (1.0 / 1920));

    // Files before 3.04 get hand flags from the execution switches.
    g.m_bExecGraceCho = 1;
    g.m_bExecCombiSlide = 5;
    g.DataConv302();
    EXPECT_EQ(g.m_bExecGraceChoHandFlg, 1);
    EXPECT_EQ(g.m_bExecCombiSlideHandFlg, 1);
    EXPECT_EQ(g.m_bExecGraceSlideHandFlg, 0);
    EXPECT_EQ(g.m_iExecGraceSlideOffAdd, -200);
}

TEST(RuleSmithDataChokingUpgrade, FilesBefore1348SetTheCommonGroupsShortestSpacing)
{
    CRuleSmithParamSet set;
    set.Common().m_dCommonMulNFast = 9.0;
    G& g = set.Choking();
    // 1.341: the stored spacing at its place after the bend time.
    Section s(242);
    s.Set<double>(70, 0.375);
    Load(g, &G::Serialize1341, s);
    EXPECT_EQ(set.Common().m_dCommonMulNFast, 0.375);

    // 1.320: the mean of the spacings of sets 5 and 7, 80 and 160 ticks.
    Section old(374);
    old.Set<int32_t>(66, 80).Set<int32_t>(106, 160);
    Load(g, &G::Serialize1320, old);
    EXPECT_EQ(set.Common().m_dCommonMulNFast, 240 * (1.0 / 960));

    // From 1.348 on the Common group keeps its own.
    set.Common().m_dCommonMulNFast = 9.0;
    Load(g, &G::Serialize1348, Section(238));
    EXPECT_EQ(set.Common().m_dCommonMulNFast, 9.0);
}

TEST(RuleSmithDataChokingUpgrade, TheGateTimesOf1207ComeFromTheJumpBlocks)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    Section s(438);
    s.Set<int32_t>(338, 720).Set<int32_t>(372, 2400).Set<int32_t>(342, 240).Set<int32_t>(376, 480);
    Load(g, &G::Serialize1207, s);
    EXPECT_DOUBLE_EQ(g.m_dCho4UpGTime, 1.5);
    EXPECT_DOUBLE_EQ(g.m_dChoLong2GTime, 5.0);
    EXPECT_DOUBLE_EQ(g.m_dChoOctUpOfTime, 0.5);
    EXPECT_DOUBLE_EQ(g.m_dCho4UpOfTime, 1.0);
}

TEST(RuleSmithDataChokingUpgrade, OldSlideTicksBecomeTimesWithTheirSigns)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    g.m_sSlide1Crv2 = 11;
    // 1.300: onset 120 and lead -240 ticks, start-slide lead 48 and gate 960.
    Section s(71);
    s.Set<int32_t>(0, 1).Set<int16_t>(12, -7).Set<int32_t>(28, 120).Set<int32_t>(32, -240);
    s.Set<int32_t>(38, 1).Set<int32_t>(54, 48).Set<int32_t>(58, -300).Set<int32_t>(65, 960);
    Load(g, &G::SerializeSlide1237, s);
    EXPECT_DOUBLE_EQ(g.m_dSlide1Oft, -0.5);
    EXPECT_DOUBLE_EQ(g.m_dSlide1Ont, 0.25);
    EXPECT_DOUBLE_EQ(g.m_dSlideStartOft, 0.1);
    EXPECT_DOUBLE_EQ(g.m_dSlideStartGate, 2.0);
    EXPECT_EQ(g.m_dSlideStartOnt, 0.0);
    EXPECT_EQ(g.m_sSlide1Crv2, -7) << "the file's curve";
    EXPECT_EQ(g.m_bDispSlide1, 1);
    EXPECT_EQ(g.m_bDispSlideStart, 1);
    // The quick edit of the file's slides.
    EXPECT_EQ(g.m_dQedStartSlideStartBase, 300);
    for (int i = 0; i < G::kQedCount; ++i)
        EXPECT_EQ(g.QedValue(i), g.QedBase(i)) << i;

    // Files before 1.236 have a gate of 1920 ticks and no velocity change;
    // before 1.209 no start slide; before 1.200 the start slide stays.
    struct Case {
        Loader load;
        size_t bytes;
        int startSlide;
    };
    for (const Case c : {Case{&G::SerializeSlide1209, 63, 0}, {&G::SerializeSlide1200, 36, 0},
                         {&G::SerializeSlide1100, 32, 1}}) {
        CRuleSmithParamSet other;
        G& h = other.Choking();
        h.m_sSlide1Velo = h.m_sSlideStartVelo = 9;
        Load(h, c.load, Section(c.bytes));
        EXPECT_DOUBLE_EQ(h.m_dSlideStartGate, 4.0);
        EXPECT_EQ(h.m_sSlide1Velo, 0);
        EXPECT_EQ(h.m_sSlideStartVelo, 0);
        EXPECT_EQ(h.m_bSlideStart, c.startSlide);
        EXPECT_EQ(h.m_bDispSlideStart, c.startSlide);
    }
}

TEST(RuleSmithDataChokingUpgrade, AStoredSlidePartKeepsItsDisplaySwitches)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    Section s(70);
    s.Set<int32_t>(0, 0).Set<int32_t>(4, 1).Set<int32_t>(8, 1).Set<int32_t>(34, 0);
    Load(g, &G::SerializeSlide2020, s);
    EXPECT_EQ(g.m_bDispSlide1, 0);
    EXPECT_EQ(g.m_bDispSlideStart, 1);
    Section older(62);
    older.Set<int32_t>(0, 1).Set<int32_t>(26, 0);
    Load(g, &G::SerializeSlide1350, older);
    EXPECT_EQ(g.m_bDispSlide1, 1);
    EXPECT_EQ(g.m_bDispSlideStart, 0);
}

// A 2.005 preset: the header, then each group's section in the file's order;
// the groups that stand in read nothing.
// The sections of a 2.005 preset before the Common group, in file order.
constexpr size_t kVelocity2005 = 177;
constexpr size_t kTiming1363 = 108;
constexpr size_t kHammering1363 = 56;
constexpr size_t kChoking1349 = 290;
constexpr size_t kVibrato2005 = 420;
constexpr size_t kChokingSlide = 62;
constexpr size_t kChokingAt = kVelocity2005 + kTiming1363 + kHammering1363;
constexpr size_t kSlideAt = kChokingAt + kChoking1349 + kVibrato2005;
constexpr size_t kTimbre1200 = 34;
constexpr size_t kSectionBytes = kSlideAt + kChokingSlide + kTimbre1200 + 356 + 12 + 10 + 15;

// A 2.005 preset cut after `keep` bytes of its sections (SIZE_MAX: whole).
std::vector<uint8_t> Preset2005(size_t keep)
{
    Archive out;
    out.WriteString("2.005");
    out << int32_t(0);
    std::vector<uint8_t> body(kSectionBytes, 0);
    // Main section (1.349 layout): the long-note switch on, its slide form.
    PutAt<int32_t>(body, kChokingAt + 0, 1);
    PutAt<int16_t>(body, kChokingAt + 10, 1);
    // Slide part after the Vibrato section: the start slide on with a lead
    // of 0.5 and its offset -400.
    PutAt<int32_t>(body, kSlideAt + 26, 1);
    PutAt<int32_t>(body, kSlideAt + 30, -400);
    PutAt<double>(body, kSlideAt + 38, 0.5);
    const bool whole = keep >= body.size();
    body.resize(std::min(body.size(), keep));
    out.Write(body.data(), body.size());
    if (whole) {
        // The Common group with the old gap after its switch.
        out << int32_t(1) << uint32_t(3);
        for (int i = 0; i < 11; ++i)
            out << 0.5;
        out << int8_t(1) << int8_t(0) << uint32_t(480);
        // The Tempo and Pedal sections, then the Strings section's first
        // twelve bytes.
        for (int i = 0; i < 25 + 26 + 12; ++i)
            out << uint8_t(0);
    }
    return out.takeBytes();
}

TEST(RuleSmithDataChokingUpgrade, AnOldPresetLoadsWithItsSlidePartAndStoresTheCurrentLayout)
{
    CRuleSmithParamSet set;
    const RuleSmithLoadResult result = set.Load(Preset2005(SIZE_MAX), "old.pr5");
    ASSERT_TRUE(result.ok) << result.error;
    const G& g = set.Choking();
    EXPECT_EQ(g.m_bSlideStart, 1);
    EXPECT_EQ(g.m_iSlideStartOnAdd, -400);
    EXPECT_EQ(g.m_dSlideStartOft, 0.5);
    EXPECT_EQ(g.m_sChoLongNoteType, 1);
    EXPECT_EQ(g.m_bDispSlideStart, 1);
    // The quick edit of the file's slides: the start slide's lead and offset.
    EXPECT_EQ(g.m_dQedSlideTime, 0.5);
    EXPECT_EQ(g.m_dQedStartSlideStart, 400);

    // Stored again: the current layout with the upgraded values.
    const std::vector<uint8_t> stored = Stored(set.Choking());
    ASSERT_EQ(stored.size(), G::kStoredBytes);
    CRuleSmithParamSet back;
    Archive in(stored);
    back.Choking().Serialize3017(in);
    EXPECT_EQ(back.Choking().m_iSlideStartOnAdd, -400);
    EXPECT_EQ(back.Choking().m_dQedStartSlideStart, 400);
    EXPECT_EQ(Stored(back.Choking()), stored);
}

TEST(RuleSmithDataChokingUpgrade, AnOldPresetCutInsideItsChokingPartsFailsAndChangesNothing)
{
    struct Case {
        size_t keep;
        const char* part;
    };
    for (const Case c : {Case{kChokingAt + kChoking1349 - 1, "Choking"}, {kSlideAt + kChokingSlide - 1, "ChokingSlide"}}) {
        SCOPED_TRACE(c.part);
        CRuleSmithParamSet set;
        set.Choking().m_iSlideStartOnAdd = -123;
        const auto before = set.Store();
        const RuleSmithLoadResult result = set.Load(Preset2005(c.keep), "old.pr5");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error.rfind(std::string("old.pr5: the preset is damaged in its ") + c.part + " part: ", 0),
                  0u)
            << result.error;
        EXPECT_NE(result.error.find("at byte"), std::string::npos);
        EXPECT_EQ(set.Store(), before);
    }
}

} // namespace
