// The Fingering part of a preset: the current layout, the loader of every
// older layout with its upgrade chain, and presets of chosen versions read
// whole, also when their Fingering part is cut short.

#include "FingeringFixture.h"

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithVersion.h"
#include "rulegen/groups/PresetFiles.h"

#include <gtest/gtest.h>

using namespace fingering_test;

namespace {

using G = CRuleSmithDataFingering;

// The bytes of a section, field by field.
struct Section {
    std::vector<uint8_t> bytes;
    // Writes the value as four bytes, low byte first, so Bool(1) adds 1, 0, 0, 0. Returning the
    // section lets a table row spell a whole layout as one chain, in file order.
    Section& Bool(int32_t v)
    {
        // The shift works on uint32_t, so a negative value also splits into its two's complement
        // bytes.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    // Bytes of a parameter the group no longer has.
    Section& Dropped(int n)
    {
        // The filler is not zero, so a loader that took one of these bytes for a switch or a key
        // would show it in the members.
        bytes.insert(bytes.end(), size_t(n), 0x99);
        return *this;
    }
    // One byte for each value; a negative one wraps to two's complement, so -5 is written as 0xFB.
    Section& Chars(std::initializer_list<int> values)
    {
        for (int v : values)
            bytes.push_back(uint8_t(v));
        return *this;
    }
};

// The six keys a file holds: a bass tuning and two keys out of any range.
constexpr std::initializer_list<int> kFileKeys = {43, 38, 33, 28, -5, 127};

TEST(RuleSmithDataFingeringStore, EveryLoaderReadsItsLayoutAndUpgradesItToTheCurrentOne)
{
    struct Row {
        // The two versions only label a failure. The layout under test is chosen by the member
        // pointer, not by a version number.
        const char* first;
        const char* last;
        void (G::*load)(Archive&);
        Section section;
        // In the order of Members: the single note, chord and merge switches, the six open keys,
        // then the string count.
        std::vector<int> loaded;
    };
    // Whatever a layout lacks has to come from the upgrade: the merge switch becomes 0 before
    // 3.026, the string count 6 before 1.345, and the keys the standard tuning before 1.291.
    const Row rows[] = {
        {"3.073", "3.026", &G::Serialize3026, Section().Bool(1).Bool(0).Bool(1).Chars(kFileKeys).Chars({9}),
         {1, 0, 1, 43, 38, 33, 28, -5, 127, 9}},
        {"3.025", "1.345", &G::Serialize1345, Section().Bool(1).Bool(0).Chars(kFileKeys).Chars({0}),
         {1, 0, 0, 43, 38, 33, 28, -5, 127, 0}},
        {"1.344", "1.320", &G::Serialize1320, Section().Bool(1).Bool(0).Chars(kFileKeys),
         {1, 0, 0, 43, 38, 33, 28, -5, 127, 6}},
        {"1.319", "1.303", &G::Serialize1303, Section().Bool(1).Dropped(8).Bool(0).Dropped(8).Chars(kFileKeys),
         {1, 0, 0, 43, 38, 33, 28, -5, 127, 6}},
        {"1.302", "1.291", &G::Serialize1291,
         Section().Bool(1).Dropped(8).Bool(0).Dropped(8).Dropped(4).Dropped(8).Dropped(4).Dropped(8).Chars(kFileKeys),
         {1, 0, 0, 43, 38, 33, 28, -5, 127, 6}},
        {"1.290", "1.281", &G::Serialize1281,
         Section().Bool(1).Dropped(8).Bool(0).Dropped(8).Dropped(4).Dropped(8).Dropped(4).Dropped(8),
         {1, 0, 0, 64, 59, 55, 50, 45, 40, 6}},
        {"1.280", "1.279", &G::Serialize1279, Section().Bool(1).Dropped(8).Bool(0).Dropped(8),
         {1, 0, 0, 64, 59, 55, 50, 45, 40, 6}},
        // Single notes were fingered with the chords: both follow the chord switch.
        {"1.278", "1.275", &G::Serialize1275, Section().Bool(1).Dropped(8).Bool(0).Dropped(8),
         {0, 0, 0, 64, 59, 55, 50, 45, 40, 6}},
    };
    // The sizes are written out apart from the sections so that a slip in a chain is caught before
    // its loader is blamed. For 3.073 it is three switches of 4 bytes, six keys and the count: 12
    // + 6 + 1 = 19.
    const std::pair<const char*, size_t> sizes[] = {{"3.073", 19}, {"3.025", 15}, {"1.344", 14}, {"1.319", 30},
                                                    {"1.302", 54}, {"1.290", 48}, {"1.280", 24}, {"1.278", 24}};
    for (size_t r = 0; r < std::size(rows); ++r) {
        const Row& row = rows[r];
        SCOPED_TRACE(std::string(row.first) + " to " + row.last);
        ASSERT_EQ(row.section.bytes.size(), sizes[r].second);
        std::vector<uint8_t> bytes = row.section.bytes;
        // A marker behind the section: a loader that reads too much swallows it, and one that
        // reads too little finds a section byte in its place.
        bytes.push_back(0xA5);
        // A group far from its defaults shows what each step sets.
        G g;
        // A loader that left the merge switch alone would keep 1 here, and one that left the
        // tuning alone would keep 1 and 2, where the older rows expect 0 and 64 down to 40.
        g.m_bFngrMono1 = 0;
        g.m_bFngrChord1 = 1;
        g.m_bFngrMergGen0 = 1;
        g.m_cFngrOpenGenKey1 = g.m_cFngrOpenGenKey2 = g.m_cFngrOpenGenKey3 = 1;
        g.m_cFngrOpenGenKey4 = g.m_cFngrOpenGenKey5 = g.m_cFngrOpenGenKey6 = 2;
        g.m_cFngrGenNum = 3;
        Archive in(bytes);
        (g.*row.load)(in);
        EXPECT_EQ(Members(g), row.loaded);
        EXPECT_EQ(in.offset(), sizes[r].second);
        uint8_t next = 0;
        in >> next;
        EXPECT_EQ(next, 0xA5);

        // A storing archive gets nothing and changes nothing.
        G unchanged;
        Archive out;
        (unchanged.*row.load)(out);
        EXPECT_TRUE(out.bytes().empty());
        // The defaults also show that no upgrade step ran: if the single note switch followed the
        // chord switch here, as it does for 1.278, its 0 would become 1.
        EXPECT_EQ(Members(unchanged), (std::vector<int>{0, 1, 0, 64, 59, 55, 50, 45, 40, 6}));
    }
}

TEST(RuleSmithDataFingeringStore, WhatIsStoredLoadsBackByteForByte)
{
    G g;
    g.m_bFngrMono1 = 1;
    g.m_bFngrChord1 = 0;
    g.m_bFngrMergGen0 = 1;
    g.m_cFngrOpenGenKey1 = 43;
    // The lowest value of a signed char; it must come out as the single byte 0x80 and return as
    // -128.
    g.m_cFngrOpenGenKey5 = -128;
    g.m_cFngrGenNum = 9;
    Archive out;
    g.Serialize(out);
    const std::vector<uint8_t> bytes = out.takeBytes();
    // The members not set above keep their defaults, hence 59, 55, 50 and 40 between the changed
    // keys.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 43, 59, 55, 50, 0x80, 40, 9}));

    G back;
    Archive in(bytes);
    back.Serialize(in);
    EXPECT_EQ(Members(back), (std::vector<int>{0, 1, 0, 64, 59, 55, 50, 45, 40, 6})) << "Serialize only stores";
    // The same bytes, now through the loader of the current layout, which has to be called by its
    // own name. A new archive makes it start at byte 0.
    Archive again(bytes);
    back.Serialize3026(again);
    EXPECT_EQ(Members(back), Members(g));
    Archive restored;
    back.Serialize(restored);
    EXPECT_EQ(restored.bytes(), bytes);
}

// The loaders a preset of the version runs, in file order, each with the
// bytes of its part in a file of zeros.
struct Part {
    // The trace entry of the loader; the group's name stands before the dot, which is how
    // PresetWith finds the Fingering part.
    std::string loader;
    size_t size;
};
// The order of the parts is not listed by hand: a probe set loads a file of the version and its
// load trace tells which loaders ran.
std::vector<Part> PartsOf(const std::string& version)
{
    std::vector<std::string> trace;
    CRuleSmithParamSet probe;
    probe.SetLoadTrace(&trace);
    // The zeros must be long enough for every part the load reads, or the trace would end early.
    const std::vector<uint8_t> zeros = PresetFiles::File(version, 0, 0, 8000);
    Archive in(zeros);
    probe.Serialize(in);
    std::vector<Part> parts;
    // The trace may hold other entries; those without ".Serialize" have no part in the file and
    // are skipped.
    for (const std::string& t : trace)
        if (t.find(".Serialize") != std::string::npos)
            parts.push_back({t, PresetFiles::SectionSize(t)});
    return parts;
}

// A preset of the version: header, zeros for the parts before and after the
// Fingering part, and the given Fingering part; with the offset at which
// that part starts.
std::vector<uint8_t> PresetWith(const std::string& version, const std::vector<uint8_t>& fingering,
                                size_t* offset = nullptr)
{
    const int key = RuleSmithVersion::Key(version);
    // Only a version from 2.000 on gets a category and only one from 3.00 on a voice kind. So
    // 1.330 gets neither and 3.020 gets both.
    const std::optional<int32_t> category = key >= RuleSmithVersion::Key("2.000") ? std::optional<int32_t>(0)
                                                                                 : std::nullopt;
    const std::optional<int32_t> voiceKind = key >= RuleSmithVersion::Key("3.00") ? std::optional<int32_t>(2)
                                                                                 : std::nullopt;
    // Sizes add up in "before" until the Fingering loader turns up, and in "after" from then on.
    // The Fingering part itself counts in neither, since the caller brings its bytes.
    size_t before = 0, after = 0;
    bool seen = false;
    for (const Part& part : PartsOf(version)) {
        if (part.loader.rfind("Fingering.", 0) == 0)
            seen = true;
        else
            (seen ? after : before) += part.size;
    }
    // Without a Fingering loader all sizes would land in "before" and the given bytes would follow
    // the last part.
    EXPECT_TRUE(seen) << version;
    std::vector<uint8_t> bytes = PresetFiles::File(version, category, voiceKind, before);
    // Taken before the part is appended, so it counts the header as well as the zeros.
    if (offset)
        *offset = bytes.size();
    bytes.insert(bytes.end(), fingering.begin(), fingering.end());
    bytes.insert(bytes.end(), after, 0);
    return bytes;
}

TEST(RuleSmithDataFingeringStore, PresetsOfEveryEraEndInTheCurrentLayout)
{
    struct Case {
        const char* version;
        Section section;
        std::vector<int> loaded;
    };
    // In 1.276 the stored single note switch is 0 and the chord switch 1, and both end as 1. A
    // file of 1.330 holds keys but no string count, so the count becomes 6.
    const Case cases[] = {
        {"1.276", Section().Bool(0).Dropped(8).Bool(1).Dropped(8), {1, 1, 0, 64, 59, 55, 50, 45, 40, 6}},
        {"1.330", Section().Bool(0).Bool(1).Chars({62, 57, 53, 48, 43, 38}), {0, 1, 0, 62, 57, 53, 48, 43, 38, 6}},
        {"3.020", Section().Bool(1).Bool(0).Chars(kFileKeys).Chars({4}), {1, 0, 0, 43, 38, 33, 28, -5, 127, 4}},
        {"3.073", Section().Bool(0).Bool(0).Bool(1).Chars(kFileKeys).Chars({4}),
         {0, 0, 1, 43, 38, 33, 28, -5, 127, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CRuleSmithParamSet set;
        const RuleSmithLoadResult result = set.Load(PresetWith(c.version, c.section.bytes), "f.pr5");
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(Members(set.Fingering()), c.loaded);
    }

    // Before 1.275 a preset has no Fingering part: the group keeps its values.
    CRuleSmithParamSet set;
    const auto old = PresetFiles::File("1.274", std::nullopt, std::nullopt, 2000);
    std::vector<std::string> trace;
    set.SetLoadTrace(&trace);
    // 5 is not the default, so a reset to 6 would show as clearly as a value read from the file.
    set.Fingering().m_cFngrGenNum = 5;
    Archive in(old);
    set.Serialize(in);
    for (const std::string& t : trace)
        EXPECT_EQ(t.rfind("Fingering.", 0), std::string::npos) << t;
    EXPECT_EQ(set.Fingering().m_cFngrGenNum, 5);
}

TEST(RuleSmithDataFingeringStore, APresetCutInsideItsFingeringPartIsRefusedNamingPartAndOffset)
{
    size_t offset = 0;
    const std::vector<uint8_t> whole =
        PresetWith("3.073", Section().Bool(1).Bool(1).Bool(1).Chars(kFileKeys).Chars({4}).bytes, &offset);
    // The switches take bytes 0 to 11 of the part, so ten bytes end in the middle of the third
    // one. The error names byte 8, where that four-byte read began, not the end of the file.
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(offset + 10));

    CRuleSmithParamSet set;
    set.Fingering().m_cFngrOpenGenKey2 = 61;
    set.m_iCategory = 3;
    // The first two switches can still be read from the cut file, and both are 1. Comparing the
    // whole stored set shows that a failed load leaves none of what it had already read.
    const std::vector<uint8_t> before = set.Store();
    const RuleSmithLoadResult result = set.Load(cut, "cut.pr5");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "cut.pr5: the preset is damaged in its Fingering part: unexpected end of file at byte " +
                                std::to_string(offset + 8));
    EXPECT_EQ(set.Store(), before);
    EXPECT_EQ(set.Fingering().m_cFngrOpenGenKey2, 61);

    // The whole file loads.
    EXPECT_TRUE(set.Load(whole, "whole.pr5").ok);
    EXPECT_EQ(set.Fingering().m_cFngrGenNum, 4);
}

} // namespace
