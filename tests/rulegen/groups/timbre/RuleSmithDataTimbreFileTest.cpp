// The Timbre group's preset section: the bytes of the current layout, every
// older layout read field by field, and the upgrade steps after them.

#include "TimbreLayout.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include <gtest/gtest.h>

using namespace timbre_test;

namespace {

using Loader = void (G::*)(Archive&);

// The order is the order of the bytes in the file. Up to m_sFNois1Vol the widths are 4 + 8 + 2 + 2
// + 1 + 2 = 19 bytes, which is the whole 1.104 section. The last four names add 4 + 8 + 1 + 2 =
// 15, giving the 34 bytes of 1.105.
const Names k1105 = {"m_bFNois1",  "m_dFNois1Pro", "m_sFNois1UKey", "m_sFNois1DKey", "m_cFNois1Rnd",
                     "m_sFNois1Vol", "m_bFNois2",  "m_dFNois2Pro",  "m_cFNois2Rnd",  "m_sFNois2Vol"};

// The first list comes in by value, so the shared constant passed to it stays as it is. The new
// names go at the end, as fields are read strictly in sequence.
Names Plus(Names layout, const Names& more)
{
    layout.insert(layout.end(), more.begin(), more.end());
    return layout;
}

// The eight strum members take 44 bytes after the 34 of k1105, which makes 78. Built on first use,
// so k1105 is already filled when a test asks for it.
const Names& Layout3019()
{
    static const Names layout =
        Plus(k1105, {"m_bLumoStrum", "m_bLumoRestStrum", "m_bLumoPreRestStrum", "m_bLumoRestLowStrong",
                     "m_ulLumoRestStrumDur", "m_dLumoStrumVeloMul", "m_dLumoStrumSnglMul", "m_dLumoPreRestStrumDiv"});
    return layout;
}

// The third fret noise sits between the second and the strums here, and m_bLumoStrumChangeDur
// comes before the last divisor. The list is therefore built from k1105 again and not by appending
// to Layout3019.
const Names& Layout3038()
{
    static const Names layout = Plus(
        k1105, {"m_bFNois3", "m_dFNois3DelayChord", "m_dFNois3GapMono", "m_ulFNois3DelayMono", "m_ulFNois3UpDur",
                "m_bFNois3Up", "m_dFNois3KeyDep", "m_dFNois3GapLen", "m_bLumoStrum", "m_bLumoRestStrum",
                "m_bLumoPreRestStrum", "m_bLumoRestLowStrong", "m_ulLumoRestStrumDur", "m_dLumoStrumVeloMul",
                "m_dLumoStrumSnglMul", "m_bLumoStrumChangeDur", "m_dLumoPreRestStrumDiv"});
    return layout;
}

// Written out in full because the hand flags stand between members that the older layouts keep
// side by side, so appending to an older list can't give this order. Seven hand flags,
// m_dFNois3Key and m_bEstPosChange make up the 40 bytes over Layout3038.
const Names& Layout3045()
{
    static const Names layout = {
        "m_bFNois1",          "m_bFNois1HandFlg",        "m_dFNois1Pro",          "m_sFNois1UKey",
        "m_sFNois1DKey",      "m_cFNois1Rnd",            "m_sFNois1Vol",          "m_bFNois2",
        "m_bFNois2HandFlg",   "m_dFNois2Pro",            "m_cFNois2Rnd",          "m_sFNois2Vol",
        "m_bLumoStrum",       "m_bLumoStrum2HandFlg",    "m_dLumoStrumVeloMul",   "m_dLumoStrumSnglMul",
        "m_bLumoStrumChangeDur", "m_bLumoRestStrum",     "m_bLumoRestStrumHandFlg", "m_ulLumoRestStrumDur",
        "m_bLumoRestLowStrong", "m_bFNois3",             "m_bFNois3HandFlg",      "m_dFNois3Key",
        "m_dFNois3DelayChord", "m_dFNois3GapMono",       "m_ulFNois3DelayMono",   "m_ulFNois3UpDur",
        "m_bFNois3Up",        "m_dFNois3KeyDep",         "m_dFNois3GapLen",       "m_bEstPosChange",
        "m_bEstPosChangeHandFlg", "m_bLumoPreRestStrum", "m_bLumoPreRestStrumHandFlg", "m_dLumoPreRestStrumDiv",
    };
    return layout;
}

// From here each layout is the next newer one less the members it lacks. These constants are
// initialized from top to bottom, so each must stay below the one it is derived from. A member
// added to CurrentNames() reaches every list down to k3046 unless it is taken out of one of them.
const Names k3072 = CurrentNames();
const Names k3071 = Without(k3072, {"m_ulLumoPreRestStrumDur1", "m_ulLumoPreRestStrumDur2", "m_ulLumoPreRestStrumDur3",
                                    "m_cLumoPreRestStrumKey1", "m_cLumoPreRestStrumKey2", "m_cLumoPreRestStrumKey3"});
const Names k3064 = Without(k3071, {"m_bLumoPreRestStrumExv2_4", "m_bLumoPreRestStrumExvCc"});
const Names k3063 =
    Without(k3064, {"m_cFNois3VeloMin", "m_cFNois3VeloMax", "m_cFretNoise4VeloMin", "m_cFretNoise4VeloMax"});
// One four-byte length and four doubles go, 4 + 32 = 36 bytes, which takes 492 down to the 456
// expected for 3.062.
const Names k3062 = Without(k3063, {"m_ulFNois3MaxDur", "m_dLumoPreRestStrumSingleVelo", "m_dLumoPreRestStrumVeloMax",
                                    "m_dLumoPreRestStrumVeloMin", "m_dLumoPreRestStrumVeloThresh"});
const Names k3059 = Without(k3062, {"m_dLumoRestVeloMul", "m_dLumoMuteAfterShortNoteVeloMul"});
const Names k3053 = Without(k3059, {"m_bFretNoise3RndKeySw"});
const Names k3048 = Without(k3053, {"m_cLumoBackingHarmoType"});
const Names k3046 = Without(k3048, {"m_dFNois3VeloCalib"});

// One loader with the layout it reads. The versions text only labels a failure; where it names
// several versions, the newest comes first and the loader carries the number of the oldest.
struct Row {
    const char* versions;
    Loader load;
    Names layout;
    // Written by hand, not summed from the layout, so a name missing from a list shows up as a
    // wrong size. The sentinel after the section is not counted.
    size_t bytes;
};

const std::vector<Row>& Rows()
{
    // Built at the first call, when the layout constants above are complete. Two rows may share a
    // layout and still need their own entries, as 3.062 and 3.061 do, because their loaders are
    // separate functions.
    static const std::vector<Row> rows = {
        {"3.073/3.072", &G::Serialize3072, k3072, 519},
        {"3.071", &G::Serialize3071, k3071, 504},
        {"3.070/3.064", &G::Serialize3064, k3064, 496},
        {"3.063", &G::Serialize3063, k3063, 492},
        {"3.062", &G::Serialize3062, k3062, 456},
        {"3.061", &G::Serialize3061, k3062, 456},
        {"3.060/3.059", &G::Serialize3059, k3059, 440},
        {"3.058/3.053", &G::Serialize3053, k3053, 436},
        {"3.052/3.048", &G::Serialize3048, k3048, 435},
        {"3.047/3.046", &G::Serialize3046, k3046, 427},
        {"3.045", &G::Serialize3045, Layout3045(), 170},
        {"3.044/3.038", &G::Serialize3038, Layout3038(), 130},
        {"3.037", &G::Serialize3037, Without(Layout3038(), {"m_dFNois3GapLen"}), 122},
        {"3.036/3.035", &G::Serialize3035, Without(Layout3038(), {"m_dFNois3GapLen", "m_bLumoStrumChangeDur"}), 118},
        {"3.034/3.019", &G::Serialize3019, Layout3019(), 78},
        {"3.018/3.016", &G::Serialize3016, Without(Layout3019(), {"m_bLumoPreRestStrum", "m_dLumoPreRestStrumDiv"}), 66},
        {"3.015/3.010/3.03", &G::Serialize303, Plus(k1105, {"m_bLumoStrum", "m_bLumoRestStrum"}), 42},
        {"3.02/3.01", &G::Serialize301, Plus(k1105, {"m_bLumoStrum", "m_bLumoRestStrum"}), 42},
        {"3.00/2.104/1.200", &G::Serialize1200, k1105, 34},
        {"1.115/1.105", &G::Serialize1105, k1105, 34},
        {"1.104", &G::Serialize1104, Names(k1105.begin(), k1105.begin() + 6), 19},
    };
    return rows;
}

// Loads a section into the group; the archive is left after what was read.
void Load(G& group, Loader load, Archive& in) { (group.*load)(in); }

TEST(RuleSmithDataTimbreFile, ANewGroupStoresItsDefaultsIn519Bytes)
{
    G group;
    Archive out;
    group.Serialize(out);
    ASSERT_EQ(out.bytes().size(), 519u);
    // A four-byte 1, a four-byte 0 and the double 1.0, low byte first. They fill the 16 bytes
    // before m_sFNois1UKey.
    const std::vector<uint8_t> head = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    EXPECT_EQ(std::vector<uint8_t>(out.bytes().begin(), out.bytes().begin() + 16), head);
}

TEST(RuleSmithDataTimbreFile, StoresEveryMemberAtItsPlaceAndReadsItBackBitForBit)
{
    // Each member gets a value made from its name and its index in the layout, so two members of
    // the same width that change places are noticed.
    G source;
    for (size_t i = 0; i < k3072.size(); ++i)
        SetValue(source, k3072[i], Pattern(k3072[i], i));
    Archive out;
    source.Serialize(out);
    const std::vector<uint8_t>& bytes = out.bytes();
    ASSERT_EQ(bytes.size(), 519u);

    // Offsets and values of members across the section, one per width.
    struct Place {
        const char* name;
        size_t offset;
        std::vector<uint8_t> value;
    };
    // Worked out by hand, so they also catch a change that saving and loading make alike, which
    // the read-back below would not see. An inserted or removed member shifts every later offset.
    const Place places[] = {
        {"m_sFNois1UKey", 16, {0xD3, 0x07}},                         // 2000 + 3
        {"m_cFNois1Rnd", 20, {95}},                                   // 100 - 5
        {"m_dLumoRestVeloMul", 86, {0, 0, 0, 0, 0, 0x60, 0x35, 0x40}}, // 0.375 + 21
        {"m_cFNois3Key2", 154, {68}},
        {"m_bEstPosChange", 177, {0xB2, 0x13, 0, 0}},
        {"m_bAccentBodyTap", 256, {0xC3, 0x13, 0, 0}},
        {"m_cLumoBackingHarmoType", 358, {17}},
        {"m_bNoiseChordChange", 494, {0xFF, 0x13, 0, 0}},
        {"m_ulNoiseChordChangeDurMin", 515, {0x04, 0x14, 0, 0}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + long(p.offset), bytes.begin() + long(p.offset + p.value.size())),
                  p.value);
    }

    // Reading must use up the whole section. A loader that stopped early could still leave
    // matching defaults in the last members, which is why the end is checked as well as the
    // values.
    G loaded;
    Archive in(bytes);
    loaded.Serialize3072(in);
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(static_cast<const CRuleSmithTimbrePrm&>(loaded) == source);
}

// Covers the reading half of every loader. The upgrade steps a loader runs afterwards must not
// touch a field the file did contain, since the pattern is compared only once the loader has
// returned.
TEST(RuleSmithDataTimbreFile, EachLoaderReadsItsLayoutFieldByFieldAndNoMore)
{
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.versions);
        const std::vector<uint8_t> bytes = Section(row.layout);
        // The extra byte is the sentinel that Section puts behind the fields.
        ASSERT_EQ(bytes.size(), row.bytes + 1);
        G group;
        Archive in(bytes);
        Load(group, row.load, in);
        EXPECT_EQ(in.offset(), row.bytes);
        // Reading the sentinel with the same archive confirms that the next group's data would
        // start at the right byte.
        uint8_t next = 0;
        in >> next;
        EXPECT_EQ(next, kSentinel);
        ExpectPattern(group, row.layout);
    }
}

TEST(RuleSmithDataTimbreFile, ASectionCutShortThrowsWhereItEndsAfterTheFieldsBeforeIt)
{
    std::vector<uint8_t> bytes = Section(k3072);
    // m_cFNois1Rnd is the byte at offset 20 and m_sFNois1Vol takes 21 and 22. Keeping 22 bytes
    // leaves the first complete and the second with only its low byte.
    bytes.resize(21 + 1); // one byte into m_sFNois1Vol
    G group;
    Archive in(bytes);
    EXPECT_THROW(group.Serialize3072(in), ArchiveError);
    // Fields read before the exception keep their loaded values, so a failed load leaves the group
    // partly changed. The member that was cut gets no value from its single byte.
    EXPECT_EQ(group.m_cFNois1Rnd, 95);
    EXPECT_EQ(group.m_sFNois1Vol, 0);
}

// A group holding marker values where a file's layout and its steps leave
// the members alone.
void Mark(G& g)
{
    // Five different values, so that keys swapped among themselves would be noticed too.
    const signed char keys[] = {11, 12, 13, 14, 15};
    g.m_cFNois3Key2 = keys[0];
    g.m_cFNois3Key3 = keys[1];
    g.m_cFNois3Key4 = keys[2];
    g.m_cFNois3Key5 = keys[3];
    g.m_cFNois3Key6 = keys[4];
    // Differs from the 3.0 that the step for files without the third fret noise writes, so the
    // tests can tell a kept value from a filled one.
    g.m_dFNois3Key = 7.5;
    g.m_dFNois3GapLen = 9.5;
    g.m_bFNois2HandFlg = 3;
    g.m_dFNois2Pro = 0.7;
    g.m_bEstPosChange = 4;
    g.m_cAccentBodyTapKey = 33;
    g.m_ulOnBeatBodyTapDur = 333;
    g.m_dHalfGrpBodyTapVeloMul = 3.25;
    g.m_ulLumoBackingMrgnIntvl = 44;
    g.m_ulSingleDeadDur = 77;
    g.m_cLumoGhostPickKeyUp = 66;
    g.m_dLumoMuteAfterShortNoteVeloMul = 1.75;
    g.m_cIndexFingerStrumKey = 55;
    g.m_dFretNoise4PosMul = 0.33;
    g.m_ulNoiseChordChangeDurMin = 88;
    // From here on the members are ones that later steps overwrite. The markers differ from the
    // values those steps write, so a step that did not run leaves its marker behind.
    g.m_cLumoBackingHarmoType = 9;
    g.m_cFretNoise4VeloMin = 9;
    g.m_cFretNoise4VeloMax = 19;
    g.m_ulLumoPreRestStrumDur2 = 1;
    g.m_cLumoPreRestStrumKey3 = 2;
    g.m_bLumoPreRestStrumExvCc = 1;
}

TEST(RuleSmithDataTimbreFile, A3040FileKeepsWhatItLacksSwitchesTheNewFeaturesOffAndFillsTheLaterMembers)
{
    G g;
    // Everything is switched on first, or the check for the ten features being off could pass
    // without the step having run. Mark follows, so that its own values, such as the 4 in
    // m_bEstPosChange, are in place when loading starts.
    g.SetAllSetOn(1);
    Mark(g);
    const std::vector<uint8_t> bytes = Section(Layout3038());
    Archive in(bytes);
    g.Serialize3038(in);

    ExpectPattern(g, Layout3038());
    // Kept: the fret-noise keys, the required key difference, the hand flags,
    // set 256's switch and the parameters of the ten features of 3.046.
    EXPECT_EQ(g.m_cFNois3Key2, 11);
    EXPECT_EQ(g.m_cFNois3Key6, 15);
    // A file of this age has the third fret noise but no key difference, and the loader leaves the
    // member alone. A 3.020 file, which lacks the whole noise, sets it to 3.0 instead.
    EXPECT_EQ(g.m_dFNois3Key, 7.5);
    EXPECT_EQ(g.m_bFNois2HandFlg, 3);
    EXPECT_EQ(g.m_bEstPosChange, 4);
    EXPECT_EQ(g.m_cAccentBodyTapKey, 33);
    EXPECT_EQ(g.m_ulOnBeatBodyTapDur, 333u);
    EXPECT_EQ(g.m_dHalfGrpBodyTapVeloMul, 3.25);
    EXPECT_EQ(g.m_ulLumoBackingMrgnIntvl, 44u);
    EXPECT_EQ(g.m_ulSingleDeadDur, 77u);
    EXPECT_EQ(g.m_cLumoGhostPickKeyUp, 66);
    EXPECT_EQ(g.m_dLumoMuteAfterShortNoteVeloMul, 1.75);
    EXPECT_EQ(g.m_cIndexFingerStrumKey, 55);
    EXPECT_EQ(g.m_dFretNoise4PosMul, 0.33);
    EXPECT_EQ(g.m_ulNoiseChordChangeDurMin, 88u);
    // Switched off: the ten features of 3.046.
    for (int setNo : {223, 224, 225, 226, 227, 228, 206, 209, 205, 208})
        EXPECT_EQ(g.IsSetOn(setNo), 0) << setNo;
    // Set by the later steps.
    EXPECT_EQ(g.m_dFNois3VeloCalib, 1.0);
    EXPECT_EQ(g.m_cLumoBackingHarmoType, 0);
    EXPECT_EQ(g.m_bFretNoise3RndKeySw, 1);
    EXPECT_EQ(g.m_dLumoRestVeloMul, 1.0);
    EXPECT_EQ(g.m_dLumoPreRestStrumSingleVelo, 0.46);
    EXPECT_EQ(g.m_dLumoPreRestStrumVeloMax, 0.46);
    EXPECT_EQ(g.m_dLumoPreRestStrumVeloMin, 0.25);
    EXPECT_EQ(g.m_dLumoPreRestStrumVeloThresh, 1.0);
    EXPECT_EQ(g.m_ulFNois3MaxDur, 120u);
    EXPECT_EQ(g.m_cFNois3VeloMin, 1);
    EXPECT_EQ(g.m_cFNois3VeloMax, 127);
    // Mark left 9 and 19 here, so 1 and 127, the full range of a sounding MIDI velocity, must come
    // from the step.
    EXPECT_EQ(g.m_cFretNoise4VeloMin, 1);
    EXPECT_EQ(g.m_cFretNoise4VeloMax, 127);
    EXPECT_EQ(g.m_bLumoPreRestStrumExv2_4, 0);
    EXPECT_EQ(g.m_bLumoPreRestStrumExvCc, 0);
    EXPECT_EQ(g.m_ulLumoPreRestStrumDur1, 480u);
    // Of these six strum members only this one and m_cLumoPreRestStrumKey3 were marked, with 1 and
    // 2. These two show that the step wrote its values; the other four could also be a new group's
    // defaults.
    EXPECT_EQ(g.m_ulLumoPreRestStrumDur2, 540u);
    EXPECT_EQ(g.m_ulLumoPreRestStrumDur3, 480u);
    EXPECT_EQ(g.m_cLumoPreRestStrumKey1, 99);
    EXPECT_EQ(g.m_cLumoPreRestStrumKey2, 101);
    EXPECT_EQ(g.m_cLumoPreRestStrumKey3, 100);
}

TEST(RuleSmithDataTimbreFile, A3037FileTakesTheGapLengthFromTheSetsCommonGroupOrKeepsItWithoutASet)
{
    const std::vector<uint8_t> bytes = Section(Without(Layout3038(), {"m_dFNois3GapLen"}));

    // The loader reaches the common group through the set that owns the timbre group, so the group
    // has to be the set's own and not a separate G.
    CRuleSmithParamSet set;
    set.Common().m_dCommonMulGap = 0.27;
    set.Timbre().m_dFNois3GapLen = 9.5;
    Archive in(bytes);
    set.Timbre().Serialize3037(in);
    EXPECT_EQ(set.Timbre().m_dFNois3GapLen, 0.27);
    // The step after it still runs.
    EXPECT_EQ(set.Timbre().m_ulLumoPreRestStrumDur2, 540u);

    // With no set there is no common group to ask, and the 9.5 from Mark has to survive.
    G alone;
    Mark(alone);
    Archive again(bytes);
    alone.Serialize3037(again);
    EXPECT_EQ(alone.m_dFNois3GapLen, 9.5);
    EXPECT_EQ(alone.m_ulLumoPreRestStrumDur2, 540u);
}

TEST(RuleSmithDataTimbreFile, A3020FileGetsTheThirdFretNoiseOffWithItsDefaultsAndKeepsItsStrumValues)
{
    G g;
    Mark(g);
    // Each of these is the opposite of, or far from, what the step should leave, so the checks
    // below can't pass on old values.
    g.m_bFNois3 = 1;
    g.m_dFNois3DelayChord = 5.0;
    g.m_ulFNois3UpDur = 5;
    g.m_bFNois3Up = 1;
    g.m_bLumoStrumChangeDur = 0;
    const std::vector<uint8_t> bytes = Section(Layout3019());
    Archive in(bytes);
    g.Serialize3019(in);
    ExpectPattern(g, Layout3019());
    EXPECT_EQ(g.m_bFNois3, 0);
    EXPECT_EQ(g.m_dFNois3Key, 3.0);
    EXPECT_EQ(g.m_dFNois3DelayChord, 0.1);
    EXPECT_EQ(g.m_dFNois3GapMono, 1.8);
    EXPECT_EQ(g.m_ulFNois3DelayMono, 120u);
    EXPECT_EQ(g.m_ulFNois3UpDur, 120u);
    EXPECT_EQ(g.m_bFNois3Up, 0);
    EXPECT_EQ(g.m_dFNois3KeyDep, 2.0);
    EXPECT_EQ(g.m_bLumoStrumChangeDur, 1);
}

TEST(RuleSmithDataTimbreFile, A1104FileSwitchesTheSecondFretNoiseAndBothStrumsOff)
{
    G g;
    Mark(g);
    // The first six names are the 19 bytes of the first fret noise. The second noise and the
    // strums have no fields at all in this version.
    const Names layout(k1105.begin(), k1105.begin() + 6);
    const std::vector<uint8_t> bytes = Section(layout);
    Archive in(bytes);
    g.Serialize1104(in);
    EXPECT_EQ(g.m_bFNois2, 0);
    EXPECT_EQ(g.m_bLumoStrum, 0);
    EXPECT_EQ(g.m_bLumoRestStrum, 0);
    // A 3.019 file brings these four strum values itself; for an older one a step has to supply
    // them.
    EXPECT_EQ(g.m_bLumoRestLowStrong, 1);
    EXPECT_EQ(g.m_ulLumoRestStrumDur, 40u);
    EXPECT_EQ(g.m_dLumoStrumVeloMul, 0.35);
    EXPECT_EQ(g.m_dLumoStrumSnglMul, 1.6);
    // The second fret noise's other members stay.
    EXPECT_EQ(g.m_bFNois2HandFlg, 3);
    EXPECT_EQ(g.m_dFNois2Pro, 0.7);
}

TEST(RuleSmithDataTimbreFile, LayoutsThatTwoLoadersShareEndInTheSameState)
{
    struct Pair {
        const char* name;
        Loader first;
        Loader second;
        Names layout;
    };
    // Versions with the same fields but separate loaders. The loaders could still differ in the
    // steps they run after reading.
    const Pair pairs[] = {
        {"3.061 and 3.062", &G::Serialize3061, &G::Serialize3062, k3062},
        {"3.03 and 3.01", &G::Serialize303, &G::Serialize301, Plus(k1105, {"m_bLumoStrum", "m_bLumoRestStrum"})},
        {"1.200 and 1.105", &G::Serialize1200, &G::Serialize1105, k1105},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        const std::vector<uint8_t> bytes = Section(p.layout);
        G a;
        G b;
        // Both groups start from the same markers. A step run by only one loader would then
        // replace a marker in that group alone, where on plain defaults it might write what is
        // already there.
        Mark(a);
        Mark(b);
        Archive inA(bytes);
        Archive inB(bytes);
        Load(a, p.first, inA);
        Load(b, p.second, inB);
        EXPECT_TRUE(static_cast<const CRuleSmithTimbrePrm&>(a) == b);
    }
}

} // namespace
