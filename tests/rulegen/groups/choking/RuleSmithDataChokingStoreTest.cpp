// The Choking section of a preset: its bytes, the order of its fields, a
// round trip of every field, and a section cut short.

#include "ChokingFixture.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace choking_test;

namespace {

// Checks the Choking section of a preset as raw bytes: where fields lie, that reading and storing
// give the same bytes back, and how a truncated section is refused. Serialize writes the section
// and Serialize3017 reads it, and each leaves an archive of the other direction alone. Most tests
// work on the group by itself; the last goes through Store and Load of the whole parameter set,
// where the section follows four other groups. At copies a value out of the bytes with memcpy
// because fields are packed and may be unaligned; past the end it fails the test and returns zero.
template <class T>
T At(const std::vector<uint8_t>& bytes, size_t offset)
{
    T v{};
    EXPECT_LE(offset + sizeof v, bytes.size());
    if (offset + sizeof v <= bytes.size())
        std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

TEST(RuleSmithDataChokingStore, AFreshGroupStores848BytesInTheFixedOrder)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    // Values that no other checked field uses show that the bytes at 36, 48 and 840 really come
    // from these members.
    g.m_bDispChoOctUp = 11;
    g.m_bDispChoLongNote = 12;
    g.m_dQedStartSlideStart = 123.5;
    const std::vector<uint8_t> bytes = Stored(g);
    ASSERT_EQ(bytes.size(), 848u);
    EXPECT_EQ(At<int32_t>(bytes, 36), 11);
    EXPECT_EQ(At<int32_t>(bytes, 48), 12);
    EXPECT_EQ(At<int32_t>(bytes, 64), 1) << "m_bChoLongNote";
    EXPECT_EQ(At<int32_t>(bytes, 68), -150) << "m_iChoLongNoteOnAdd";
    EXPECT_EQ(At<int16_t>(bytes, 72), 3) << "m_sChoLongNoteCrv";
    // There is no padding between fields: this double starts at 78, which is not a multiple of 8.
    EXPECT_EQ(At<double>(bytes, 78), 0.48) << "m_dChoLongNoteGTime";
    EXPECT_EQ(At<int32_t>(bytes, 128), -200) << "m_iChoLick1OnAdd";
    EXPECT_EQ(At<int16_t>(bytes, 228), -40) << "m_sChoLick3PchOfst";
    EXPECT_EQ(At<int16_t>(bytes, 496), 3) << "m_sSlide1Crv before m_sSlide1Key";
    EXPECT_EQ(At<int16_t>(bytes, 498), 12) << "m_sSlide1Key";
    EXPECT_EQ(At<double>(bytes, 548), 0.55) << "m_dSlideStartGate";
    EXPECT_EQ(At<uint32_t>(bytes, 720), 160u) << "m_ulChangeLumoSlideGraceMax";
    EXPECT_EQ(At<uint32_t>(bytes, 724), 100u) << "m_ulChangeLumoSlideGraceMargin";
    // The quick-edit values in index order close the section.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(At<double>(bytes, 728 + 8 * size_t(i)), g.QedValue(i)) << i;
    EXPECT_EQ(At<double>(bytes, 840), 123.5);
}

TEST(RuleSmithDataChokingStore, EveryFieldComesBackBitForBit)
{
    // A section in which every byte differs from its neighbours (no double
    // is a NaN: every byte stays below 0x70), read and stored again.
    std::vector<uint8_t> bytes(G::kStoredBytes);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(1 + (i * 13) % 0x6F);
    G g;
    Archive in(bytes);
    g.Serialize3017(in);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(Stored(g), bytes);

    // Negative values and the quick-edit values of a changed group.
    CRuleSmithParamSet set;
    G& source = set.Choking();
    // The values are picked to strain the types: -200000 does not fit 16 bits, 0xFFFFFFF0 does not
    // fit a signed 32-bit integer, and the flag value 2 must not come back as 1.
    source.m_iChoLick1OnAdd = -200000;
    source.m_sChoSameCrv = -3;
    source.m_sChoLick1Type = 2;
    source.m_bChoQtr = 2;
    source.m_dChoLick1BendOnTime = -0.75;
    source.m_ulChangeLumoSlideGraceMax = 0xFFFFFFF0u;
    source.m_dQedChoLongStart = -12.25;
    const std::vector<uint8_t> stored = Stored(source);
    G copy;
    Archive back(stored);
    copy.Serialize3017(back);
    EXPECT_EQ(copy.m_iChoLick1OnAdd, -200000);
    EXPECT_EQ(copy.m_sChoSameCrv, -3);
    EXPECT_EQ(copy.m_sChoLick1Type, 2);
    EXPECT_EQ(copy.m_bChoQtr, 2);
    EXPECT_EQ(copy.m_dChoLick1BendOnTime, -0.75);
    EXPECT_EQ(copy.m_ulChangeLumoSlideGraceMax, 0xFFFFFFF0u);
    EXPECT_EQ(copy.m_dQedChoLongStart, -12.25);
    EXPECT_EQ(Stored(copy), stored);
}

TEST(RuleSmithDataChokingStore, EachDirectionIgnoresTheOtherKindOfArchive)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    const std::vector<uint8_t> before = Stored(g);
    const std::vector<uint8_t> other(G::kStoredBytes, 0x22);
    Archive loading(other);
    g.Serialize(loading);
    // Nothing may be consumed, and the group must not pick up any of the 0x22 bytes.
    EXPECT_EQ(loading.offset(), 0u);
    EXPECT_EQ(Stored(g), before);

    Archive storing;
    g.Serialize3017(storing);
    EXPECT_TRUE(storing.bytes().empty());
}

TEST(RuleSmithDataChokingStore, ALoadLeavesWhatTheSectionDoesNotHold)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    g.m_dChoLick2Prob = 0.4;
    g.m_sChoLick3Type = 3;
    g.m_iChoDownItvMax = 9;
    g.m_dQedChoDelayBase = 7.0;
    const std::vector<uint8_t> zeros(G::kStoredBytes, 0);
    Archive in(zeros);
    g.Serialize3017(in);
    EXPECT_EQ(g.m_dChoLick2Prob, 0.4);
    EXPECT_EQ(g.m_sChoLick3Type, 3);
    EXPECT_EQ(g.m_iChoDownItvMax, 9);
    EXPECT_EQ(g.m_dQedChoDelayBase, 7.0);
    // This flag is 1 in a fresh group, so the 0 proves that the section was read while the four
    // members above kept their values.
    EXPECT_EQ(g.m_bChoLongNote, 0);
}

TEST(RuleSmithDataChokingStore, ASectionCutShortNamesFileGroupAndOffsetAndLeavesTheSet)
{
    CRuleSmithParamSet source;
    source.Choking().m_iChoLongNoteOnAdd = -99;
    const std::vector<uint8_t> good = source.Store();
    // Header 14 bytes, the Common group's 110, the Velocity group's 352, the
    // Timing group's 400 and the Hammering group's 72.
    const size_t section = 14 + 110 + 352 + 400 + 72;
    struct Case {
        const char* name;
        size_t keep;   // bytes of the section kept
        size_t field;  // where the field that does not fit starts
    };
    // The reported place is the start of the field, not the point of the cut: 81 bytes end inside
    // the double at 78, and both 845 and 847 end inside the one at 840. A cut at 64 falls between
    // two fields and names the next one.
    const Case cases[] = {
        {"none", 0, 0},           {"inside the first flag", 2, 0},     {"after the display flags", 64, 64},
        {"inside a short", 73, 72}, {"inside a double", 81, 78},       {"before the quick edit", 728, 728},
        {"inside the last value", 845, 840}, {"one byte short", 847, 840},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        // The file holds -99 for this member at offset 68, so the longer cuts include it in full.
        // That 5 survives shows that a failed load applies nothing, not even the fields before the
        // cut.
        set.Choking().m_iChoLongNoteOnAdd = 5;
        set.Choking().m_dQedChoTime = 0.7;
        const std::vector<uint8_t> before = set.Store();
        const std::vector<uint8_t> bytes(good.begin(), good.begin() + long(section + c.keep));
        const RuleSmithLoadResult result = set.Load(bytes, "cut.pr5");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error.rfind("cut.pr5: the preset is damaged in its Choking part: ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find("at byte " + std::to_string(section + c.field)), std::string::npos)
            << result.error;
        EXPECT_EQ(set.Store(), before);
        EXPECT_EQ(set.Choking().m_iChoLongNoteOnAdd, 5);
    }
    // The whole section and nothing after it fails in the next group.
    CRuleSmithParamSet set;
    // With all 848 bytes present, the error must no longer name this group.
    const std::vector<uint8_t> whole(good.begin(), good.begin() + long(section + 848));
    EXPECT_EQ(set.Load(whole, "cut.pr5").error.find("Choking"), std::string::npos);
}

} // namespace
