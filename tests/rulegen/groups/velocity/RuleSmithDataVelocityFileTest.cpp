// The group's block of the preset file: the newest layout field by field,
// every older layout with its size and upgrade steps, and damaged blocks.
// Old blocks are written here field by field; no stored preset is used.

#include "VelocityFixture.h"

#include "rulegen/groups/PresetFiles.h"
#include "platform/Archive.h"
#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace velocity_test;

namespace {

using V = CRuleSmithDataVelocity;

// Bytes of a block, written field by field as a preset writer did.
class Bytes {
public:
    // A switch takes four bytes in the file, the same as an int, so b and i write alike and differ
    // only in what they tell the reader.
    Bytes& b(int32_t v) { return put(v); }
    Bytes& i(int32_t v) { return put(v); }
    Bytes& u(uint32_t v) { return put(v); }
    // The cast keeps the low 16 bits, so a caller can pass a bit pattern such as 0xF000 as well as
    // a signed amount.
    Bytes& s(int v) { return put(static_cast<int16_t>(v)); }
    Bytes& c(int v) { return put(static_cast<int8_t>(v)); }
    Bytes& d(double v) { return put(v); }
    Bytes& str(const std::string& v)
    {
        m_ar.WriteString(v);
        return *this;
    }
    // n zero bytes.
    Bytes& zero(size_t n)
    {
        for (size_t k = 0; k < n; ++k)
            m_ar << uint8_t(0);
        return *this;
    }
    size_t size() const { return m_ar.bytes().size(); }
    std::vector<uint8_t> take() { return m_ar.takeBytes(); }

private:
    // The argument's type picks the Archive operator and with it the number of bytes written. The
    // casts in the short methods above therefore define the layout, and dropping one would shift
    // every later field.
    template <class T>
    Bytes& put(T v)
    {
        m_ar << v;
        return *this;
    }
    Archive m_ar;
};

// Not zero, so it cannot be confused with the zero blocks used below: a loader that stops one byte
// early would read 0 as the next byte.
constexpr uint8_t kSentinel = 0xA5;

// Runs a loader on the bytes followed by a sentinel; the sentinel must be
// the next unread byte.
void LoadBlock(V& v, void (V::*loader)(Archive&), std::vector<uint8_t> bytes)
{
    // Taken before the sentinel is added, so the offset after loading can be compared with the
    // length of the block itself.
    const size_t size = bytes.size();
    bytes.push_back(kSentinel);
    Archive ar(bytes);
    try {
        (v.*loader)(ar);
    } catch (const ArchiveError& e) {
        // The exception becomes an ordinary test failure, which lets a loop over many layouts go
        // on with the next one. The offset checks are skipped because a broken-off read makes them
        // meaningless.
        ADD_FAILURE() << "a block of " << size << " bytes: " << e.what();
        return;
    }
    // Reading too few bytes is as wrong as too many: the next group in the file would start at the
    // wrong place.
    EXPECT_EQ(ar.offset(), size);
    uint8_t next = 0;
    ar >> next;
    EXPECT_EQ(next, kSentinel);
}

// One member of the newest layout with a value of its own.
struct Field {
    const char* name;
    // Appends the value at the width of the member's type.
    std::function<void(Bytes&)> write;
    // Compares the loaded member with the value that write put into the block.
    std::function<bool(const V&)> holds;
};

// Ties a member to one value for both directions, so the bytes written and the value expected
// cannot drift apart. T is deduced from the member pointer and the value together, which is why
// the short, signed char and ULONG entries need casts or typed constants.
template <class T>
Field F(const char* name, T V::*member, T value)
{
    return {name,
            [value](Bytes& out) {
                // The type's size selects the writer, with double picked out by name. Other types
                // go out as 32 bits with the sign pattern kept: -1900 is written as 0xFFFFF894 and
                // reads back as -1900.
                if constexpr (sizeof(T) == 1)
                    out.c(value);
                else if constexpr (sizeof(T) == 2)
                    out.s(value);
                else if constexpr (std::is_same_v<T, double>)
                    out.d(value);
                else
                    out.u(static_cast<uint32_t>(value));
            },
            [member, value](const V& v) { return v.*member == value; }};
}

// The newest layout in its order, each member with a value no other member
// holds, negative where the member is signed.
std::vector<Field> NewestLayout()
{
    // Different values make two swapped members of the same width fail by name. Switches hold 101
    // to 136 instead of 0 or 1, so a loader that normalised them would be caught, and the divisors
    // exceed the largest signed 32-bit number. A new member belongs at its exact place in this
    // list, because the order here is the order in the file.
    return {
        F("m_bDispOnStrs1", &V::m_bDispOnStrs1, 101),
        F("m_bDispCreDim", &V::m_bDispCreDim, 102),
        F("m_bDispCreDim2", &V::m_bDispCreDim2, 103),
        F("m_bDispCreArea", &V::m_bDispCreArea, 104),
        F("m_bDispVeloHarmoTop", &V::m_bDispVeloHarmoTop, 105),
        F("m_bDispVeloHarmoMelo", &V::m_bDispVeloHarmoMelo, 106),
        F("m_bDispVeloHarmoBase", &V::m_bDispVeloHarmoBase, 107),
        F("m_bDispVeloHarmo", &V::m_bDispVeloHarmo, 108),
        F("m_bOfst", &V::m_bOfst, 109),
        F("m_sOfstVal", &V::m_sOfstVal, short(-301)),
        F("m_bOnStrs1", &V::m_bOnStrs1, 110),
        F("m_sOnStrs1Val", &V::m_sOnStrs1Val, short(-302)),
        F("m_sOnStrs1Beat", &V::m_sOnStrs1Beat, short(303)),
        F("m_cOnStrs1SyncoSw", &V::m_cOnStrs1SyncoSw, static_cast<signed char>(-11)),
        F("m_cOnStrsGrpTimeSw", &V::m_cOnStrsGrpTimeSw, static_cast<signed char>(12)),
        F("m_cOnStrs1stEvntSw", &V::m_cOnStrs1stEvntSw, static_cast<signed char>(-13)),
        F("m_sOnStrs2Val", &V::m_sOnStrs2Val, short(-304)),
        F("m_sOnStrs2Beat", &V::m_sOnStrs2Beat, short(305)),
        F("m_bOffStrs1", &V::m_bOffStrs1, 111),
        F("m_sOffStrs1Val", &V::m_sOffStrs1Val, short(-306)),
        F("m_bOnStrs3", &V::m_bOnStrs3, 112),
        F("m_ulOnStrs3Div", &V::m_ulOnStrs3Div, ULONG(4000000001u)),
        F("m_sOnStrs3Val", &V::m_sOnStrs3Val, short(-307)),
        F("m_cOnStrs3SyncoSw", &V::m_cOnStrs3SyncoSw, static_cast<signed char>(14)),
        F("m_sOnStrs3OffBeatVelo", &V::m_sOnStrs3OffBeatVelo, short(-308)),
        F("m_bOffStrs3", &V::m_bOffStrs3, 113),
        F("m_ulOffStrs3Div", &V::m_ulOffStrs3Div, ULONG(4000000002u)),
        F("m_sOffStrs3Val", &V::m_sOffStrs3Val, short(-309)),
        F("m_bShort1", &V::m_bShort1, 114),
        F("m_sShort1Val", &V::m_sShort1Val, short(-310)),
        F("m_dShort1Div", &V::m_dShort1Div, -1.25),
        F("m_bPhs1", &V::m_bPhs1, 115),
        F("m_sPhs1Val", &V::m_sPhs1Val, short(-311)),
        F("m_dPhs1Rest", &V::m_dPhs1Rest, -2.5),
        F("m_cPhs1Key", &V::m_cPhs1Key, static_cast<signed char>(-15)),
        F("m_bCreDim", &V::m_bCreDim, 116),
        F("m_ulCreDimDiv", &V::m_ulCreDimDiv, ULONG(4000000003u)),
        F("m_cCreDimVal1", &V::m_cCreDimVal1, static_cast<signed char>(-16)),
        F("m_cCreDimVal2", &V::m_cCreDimVal2, static_cast<signed char>(17)),
        F("m_iCreDimSft", &V::m_iCreDimSft, -1900),
        F("m_bCreDim2", &V::m_bCreDim2, 117),
        F("m_ulCreDim2Div", &V::m_ulCreDim2Div, ULONG(4000000004u)),
        F("m_cCreDim2Val1", &V::m_cCreDim2Val1, static_cast<signed char>(-18)),
        F("m_cCreDim2Val2", &V::m_cCreDim2Val2, static_cast<signed char>(19)),
        F("m_bBibiri", &V::m_bBibiri, 118),
        F("m_cBibiriVelo", &V::m_cBibiriVelo, static_cast<signed char>(-20)),
        F("m_sBibiriPch", &V::m_sBibiriPch, short(-312)),
        F("m_bVeloFlt", &V::m_bVeloFlt, 119),
        F("m_cVeloFltMaxVelo", &V::m_cVeloFltMaxVelo, static_cast<signed char>(21)),
        F("m_dVeloFltLpfRate", &V::m_dVeloFltLpfRate, -3.75),
        F("m_dVeloFltHpfRate", &V::m_dVeloFltHpfRate, 4.125),
        F("m_bVeloHarmoTop", &V::m_bVeloHarmoTop, 120),
        F("m_cVeloHarmoTopVelo", &V::m_cVeloHarmoTopVelo, static_cast<signed char>(-22)),
        F("m_bVeloHarmoMelo", &V::m_bVeloHarmoMelo, 121),
        F("m_cVeloHarmoMeloVelo", &V::m_cVeloHarmoMeloVelo, static_cast<signed char>(23)),
        F("m_dVeloHarmoMeloDiv", &V::m_dVeloHarmoMeloDiv, -5.5),
        F("m_cVeloHarmoMeloVelo2", &V::m_cVeloHarmoMeloVelo2, static_cast<signed char>(-24)),
        F("m_dVeloHarmoMeloDiv2", &V::m_dVeloHarmoMeloDiv2, 6.0625),
        F("m_bCreArea", &V::m_bCreArea, 122),
        F("m_cCreAreaVal1", &V::m_cCreAreaVal1, static_cast<signed char>(-25)),
        F("m_cCreAreaVal2", &V::m_cCreAreaVal2, static_cast<signed char>(26)),
        F("m_bVeloHarmoBase", &V::m_bVeloHarmoBase, 123),
        F("m_cVeloHarmoBaseVelo", &V::m_cVeloHarmoBaseVelo, static_cast<signed char>(-27)),
        F("m_dVeloHarmoBaseDiv", &V::m_dVeloHarmoBaseDiv, -7.25),
        F("m_cVeloHarmoBaseVelo2", &V::m_cVeloHarmoBaseVelo2, static_cast<signed char>(28)),
        F("m_dVeloHarmoBaseDiv2", &V::m_dVeloHarmoBaseDiv2, 8.5),
        F("m_cVeloHarmoBaseVelo1", &V::m_cVeloHarmoBaseVelo1, static_cast<signed char>(-29)),
        F("m_bVeloMean", &V::m_bVeloMean, 124),
        F("m_bLong1", &V::m_bLong1, 125),
        F("m_sLong1Val", &V::m_sLong1Val, short(-313)),
        F("m_dLong1Div", &V::m_dLong1Div, -9.75),
        F("m_bNormVelo", &V::m_bNormVelo, 126),
        F("m_cNormMode", &V::m_cNormMode, static_cast<signed char>(-30)),
        F("m_sNormMax", &V::m_sNormMax, short(-314)),
        F("m_sNormMin", &V::m_sNormMin, short(-315)),
        F("m_bNormMin1", &V::m_bNormMin1, 127),
        F("m_cNormMinBfr", &V::m_cNormMinBfr, static_cast<signed char>(-31)),
        F("m_bVeloRnd", &V::m_bVeloRnd, 128),
        F("m_cVeloRndVal", &V::m_cVeloRndVal, static_cast<signed char>(-32)),
        F("m_bStresMeas", &V::m_bStresMeas, 129),
        F("m_cStresMeasLoopS", &V::m_cStresMeasLoopS, static_cast<signed char>(-33)),
        F("m_cStresMeasLoopE", &V::m_cStresMeasLoopE, static_cast<signed char>(34)),
        F("m_cStresMeasSyncoSw", &V::m_cStresMeasSyncoSw, static_cast<signed char>(-35)),
        F("m_cStresMeas1stEvntSw", &V::m_cStresMeas1stEvntSw, static_cast<signed char>(36)),
        F("m_sStresMeasVelo01", &V::m_sStresMeasVelo01, short(-401)),
        F("m_sStresMeasVelo02", &V::m_sStresMeasVelo02, short(-402)),
        F("m_sStresMeasVelo03", &V::m_sStresMeasVelo03, short(-403)),
        F("m_sStresMeasVelo04", &V::m_sStresMeasVelo04, short(-404)),
        F("m_sStresMeasVelo05", &V::m_sStresMeasVelo05, short(-405)),
        F("m_sStresMeasVelo06", &V::m_sStresMeasVelo06, short(-406)),
        F("m_sStresMeasVelo07", &V::m_sStresMeasVelo07, short(-407)),
        F("m_sStresMeasVelo08", &V::m_sStresMeasVelo08, short(-408)),
        F("m_sStresMeasVelo09", &V::m_sStresMeasVelo09, short(-409)),
        F("m_sStresMeasVelo10", &V::m_sStresMeasVelo10, short(-410)),
        F("m_sStresMeasVelo11", &V::m_sStresMeasVelo11, short(-411)),
        F("m_sStresMeasVelo12", &V::m_sStresMeasVelo12, short(-412)),
        F("m_sStresMeasVelo00", &V::m_sStresMeasVelo00, short(-400)),
        F("m_bExecVeloAdd", &V::m_bExecVeloAdd, 130),
        F("m_sExecVeloAddVal", &V::m_sExecVeloAddVal, short(-316)),
        F("m_bExecVeloAddHandFlg", &V::m_bExecVeloAddHandFlg, 131),
        F("m_dQedVeloStrs", &V::m_dQedVeloStrs, -10.5),
        F("m_dQedHarmoMelo", &V::m_dQedHarmoMelo, 11.25),
        F("m_dQedCre1Depth", &V::m_dQedCre1Depth, -12.125),
        F("m_dQedCre2Depth", &V::m_dQedCre2Depth, 13.0),
        F("m_bQedStrs", &V::m_bQedStrs, 132),
        F("m_bQedHarmo", &V::m_bQedHarmo, 133),
        F("m_bQedCre1", &V::m_bQedCre1, 134),
        F("m_bQedCre2", &V::m_bQedCre2, 135),
        F("m_bQedArea", &V::m_bQedArea, 136),
    };
}

TEST(RuleSmithDataVelocityFile, TheNewestLayoutLoadsAndStoresEveryMemberInItsPlace)
{
    const std::vector<Field> fields = NewestLayout();
    Bytes out;
    for (const Field& f : fields)
        f.write(out);
    // The sum by width is 36 switches and 5 other four-byte values (164), 13 doubles (104), 29
    // shorts (58) and 26 single bytes. It is asserted before loading, so a mistake in the list is
    // not reported as a loader fault.
    ASSERT_EQ(out.size(), 352u);
    const std::vector<uint8_t> block = out.take();

    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    LoadBlock(v, &V::Serialize3047, block);
    for (const Field& f : fields)
        EXPECT_TRUE(f.holds(v)) << f.name;
    // No step ran: the old curve and the members only old layouts hold stay.
    EXPECT_EQ(v.m_ulVeloCurveVal, 230u);

    // An Archive made without bytes is the storing kind. Serialize writes the newest layout into
    // it, and equality with the input covers order, width and value at once.
    Archive stored;
    v.Serialize(stored);
    EXPECT_EQ(stored.bytes(), block);
}

TEST(RuleSmithDataVelocityFile, AWholePresetKeepsTheGroupAsStored)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    // Four members off their defaults, including the last position-type value in mid pattern and a
    // depth that has no exact binary form. Comparing -0.1 with == works because the eight bytes
    // are kept unchanged.
    v.m_sStresMeasVelo07 = -77;
    v.m_dQedCre2Depth = -0.1;
    v.m_bExecVeloAddHandFlg = 1;
    v.m_cOnStrsGrpTimeSw = 0;
    const std::vector<uint8_t> bytes = set.Store();

    CRuleSmithParamSet again;
    ASSERT_TRUE(again.Load(bytes, "velocity.pr5").ok);
    const CRuleSmithDataVelocity& a = again.Velocity();
    EXPECT_EQ(a.m_sStresMeasVelo07, -77);
    EXPECT_EQ(a.m_dQedCre2Depth, -0.1);
    EXPECT_EQ(a.m_bExecVeloAddHandFlg, 1);
    EXPECT_EQ(a.m_cOnStrsGrpTimeSw, 0);
    // The spans follow the loaded amounts; the stored depth scales by their ratio.
    EXPECT_EQ(a.m_dQedStrsSpan, 16.0);
    // Spans are not stored, so they have to be worked out after loading. The depth must not be
    // reset to this span on the way, or the user's -0.1 would be lost.
    EXPECT_EQ(a.m_dQedCre2Span, -32.0);
    EXPECT_EQ(again.Store(), bytes);
}

// Pairs a layout with its loader and the exact number of bytes that loader consumes. A loader also
// serves later file versions until the next layout begins: the damaged-file cases expect 347 bytes
// for 3.046, as in 3.022, and 283 for 2.050, as in 2.049.
struct Layout {
    const char* version;
    void (V::*loader)(Archive&);
    size_t size;
};

const Layout kLayouts[] = {
    {"3.047", &V::Serialize3047, 352}, {"3.022", &V::Serialize3022, 347}, {"3.017", &V::Serialize3017, 357},
    {"3.015", &V::Serialize3015, 353}, {"3.014", &V::Serialize3014, 349}, {"3.04", &V::Serialize304, 347},
    {"3.02", &V::Serialize302, 343},   {"2.089", &V::Serialize2089, 337}, {"2.084", &V::Serialize2084, 325},
    {"2.083", &V::Serialize2083, 317}, {"2.052", &V::Serialize2052, 317}, {"2.049", &V::Serialize2049, 283},
    {"2.048", &V::Serialize2048, 271}, {"2.034", &V::Serialize2034, 268}, {"2.029", &V::Serialize2029, 284},
    {"2.022", &V::Serialize2022, 288}, {"2.021", &V::Serialize2021, 264}, {"2.020", &V::Serialize2020, 232},
    {"2.019", &V::Serialize2019, 212}, {"2.011", &V::Serialize2011, 200}, {"2.010", &V::Serialize2010, 191},
    {"2.005", &V::Serialize2005, 177}, {"1.377", &V::Serialize1377, 167}, {"1.372", &V::Serialize1372, 166},
    {"1.363", &V::Serialize1363, 165}, {"1.362", &V::Serialize1362, 169}, {"1.320", &V::Serialize1320, 165},
    {"1.318", &V::Serialize1318, 293}, {"1.313", &V::Serialize1313, 291}, {"1.295", &V::Serialize1295, 289},
    {"1.290", &V::Serialize1290, 259}, {"1.289", &V::Serialize1289, 245}, {"1.288", &V::Serialize1288, 236},
    {"1.285", &V::Serialize1285, 202}, {"1.278", &V::Serialize1278, 183}, {"1.223", &V::Serialize1223, 168},
    {"1.215", &V::Serialize1215, 150}, {"1.200", &V::Serialize1200, 132}, {"1.102", &V::Serialize1102, 406},
    {"1.101", &V::Serialize1101, 389}, {"1.100", &V::Serialize1100, 406},
};

TEST(RuleSmithDataVelocityFile, EveryLayoutReadsItsSizeAndEndsInTheNewestForm)
{
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.version);
        // A new set for each layout, since loaders leave members absent from their layout alone
        // and values would otherwise carry over.
        CRuleSmithParamSet set;
        CRuleSmithDataVelocity& v = set.Velocity();
        // A block of zeros (empty strings in the oldest form).
        LoadBlock(v, l.loader, std::vector<uint8_t>(l.size, 0));
        // Every layout but the newest passes the last step.
        if (std::string(l.version) != "3.047") {
            // A zero block cannot supply the 1 in m_cNormMinBfr, so that value proves the step
            // ran. The newest layout is exempt because it reads both members from the block and
            // keeps the zeros.
            EXPECT_EQ(v.m_bNormMin1, 0);
            EXPECT_EQ(v.m_cNormMinBfr, 1);
        }
    }
}

TEST(RuleSmithDataVelocityFile, AShortBlockFailsNamingTheGroupAndTheOffsetAndChangesNothing)
{
    struct Case {
        const char* version;
        size_t common;  // bytes of the Common part before the group, in the file order of the version
        size_t whole;
        size_t cut;
    };
    // The cuts cover a group missing altogether (0), one byte short of the end (351, 282, 405) and
    // breaks early or midway. Where common is 0, the group is the first part after the header.
    const Case cases[] = {
        {"3.073", 110, 352, 351}, {"3.073", 110, 352, 0},  {"3.046", 106, 347, 200},
        {"2.050", 0, 283, 282},   {"1.318", 0, 293, 9},    {"1.102", 0, 406, 405},
        {"1.100", 0, 406, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " cut to " << c.cut);
        // Version 1 files hold no header; version 2 files no voice kind.
        const char major = c.version[0];
        const std::optional<int32_t> category = major == '1' ? std::nullopt : std::optional<int32_t>(0);
        const std::optional<int32_t> voiceKind = major == '3' ? std::optional<int32_t>(0) : std::nullopt;
        std::vector<uint8_t> file = PresetFiles::File(c.version, category, voiceKind, c.common + c.cut);
        // Counted back from the end, so the test does not need to know how long the header of each
        // version is.
        const size_t start = file.size() - c.cut;
        CRuleSmithParamSet set;
        // Moves the set off its defaults, so that a failed load which reset the group would show
        // up in the comparison at the end.
        set.Velocity().m_sOfstVal = 9;
        const std::vector<uint8_t> before = set.Store();
        const RuleSmithLoadResult r = set.Load(file, "cut.pr5");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("cut.pr5"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("Velocity"), std::string::npos) << r.error;
        // The read that fails starts inside the group, at most one field before the end.
        const size_t at = r.error.find("at byte ");
        // Stops the test when the text is missing, since the position is used in the next step.
        // The 8 added there is the length of "at byte ".
        ASSERT_NE(at, std::string::npos) << r.error;
        const size_t offset = std::stoul(r.error.substr(at + 8));
        EXPECT_GE(offset, start);
        EXPECT_LE(offset, file.size());
        // The widest fixed field is a double of 8 bytes. With 351 of 352 bytes, the last switch
        // starts at 348 in the group and finds 3 bytes, and 348 + 8 is past the end. Adding on the
        // left also avoids an unsigned subtraction that could wrap.
        EXPECT_GE(offset + 8, file.size());
        // Loading is all or nothing: the fields read before the failing one must not reach the
        // set.
        EXPECT_EQ(set.Store(), before);
    }
}

TEST(RuleSmithDataVelocityFile, AStringLongerThanTheRestFailsBeforeItIsRead)
{
    // 1.101: m_bOfst, a 4-byte value, then a string whose length runs past the end.
    Bytes block;
    // Whether the length is taken from the first byte as 255 or from the next two as 61440, it
    // exceeds the few bytes that remain.
    block.b(1).i(0).c(static_cast<int8_t>(0xFF)).s(0xF000).zero(20);
    // The builder adds no body here, because the block is appended by hand and in this version the
    // group follows the header directly.
    std::vector<uint8_t> file = PresetFiles::File("1.101", std::nullopt, std::nullopt, 0);
    const std::vector<uint8_t> bytes = block.take();
    file.insert(file.end(), bytes.begin(), bytes.end());
    CRuleSmithParamSet set;
    const std::vector<uint8_t> before = set.Store();
    const RuleSmithLoadResult r = set.Load(file, "long.pr5");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Velocity"), std::string::npos) << r.error;
    // The message must come from the length check itself. A plain end-of-data error would mean
    // that the loader had already tried to read the text.
    EXPECT_NE(r.error.find("string length"), std::string::npos) << r.error;
    EXPECT_EQ(set.Store(), before);
}

// --- Old layouts and their steps ------------------------------------------------

// The near-beat and strong-beat part shared by the layouts 1.377 to 2.049:
// onStresBeat to offStresTick.
void BeatSections(Bytes& out, int onStrs1, int beat1, int val1, int beat2, int val2, int offVal, int onStrs3)
{
    // The file holds each amount before its beat, the reverse of this function's parameter order.
    // The four lines take 15, 6, 13 and 10 bytes, 44 in all.
    out.b(onStrs1).s(val1).s(beat1).c(0).c(1).c(0).s(val2).s(beat2);
    out.b(0).s(offVal);
    out.b(onStrs3).u(0).s(16).c(0).s(0);
    out.b(0).u(0).s(-8);
}

// Checks the conversion through a real load. Beat n lands on position 2n - 1, so beat 1 puts 8 on
// position 1, beat 3 puts 2 on position 5, and the other odd positions take the weak -8. Even
// positions lie between beats and get 0.
TEST(RuleSmithDataVelocityFile, AnOldBarStressBecomesTheBarPattern)
{
    // 2.049: display flags, offset, the beat sections, then on as in 2.052
    // without the bar pattern.
    Bytes out;
    // The eight display switches stay 0, since the conversion depends on the section switches and
    // amounts that follow.
    for (int k = 0; k < 8; ++k)
        out.b(0);
    out.b(1).s(0);
    BeatSections(out, 1, 1, 8, 3, 2, -8, 0);
    out.b(1).s(-12).d(0.47);                    // shortNote
    out.b(1).s(-16).d(1.0).c(17);               // phraseEnd
    out.b(1).u(16).c(-16).c(16).i(0);           // CreDim1
    out.b(1).u(4).c(0).c(-32);                  // CreDim2
    out.b(0).c(120).s(50);                      // Bibiri
    out.b(1).c(127).d(0.25).d(0.25);            // VeloFlt
    out.b(1).c(16);                             // veloHarmoTop
    out.b(1).c(16).d(0.5).c(8).d(0.2);          // veloHarmoMelo
    out.b(1).c(-8).c(8);                        // CrescArea
    out.b(1).c(2).d(0.5).c(8).d(0.2).c(16);     // veloHarmoBase
    out.b(1);                                   // veloMean
    out.b(1).s(5).d(2.1);                       // veloLongNote
    out.b(1).c(0).s(127).s(1);                  // normVelo
    out.b(1).c(10);                             // VeloRnd
    out.d(16).d(16).d(32).d(-32);               // depths
    ASSERT_EQ(out.size(), 283u);

    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    // The block has no bar pattern, so these members keep what is set here until the steps run.
    // Off at first, the switch shows that the conversion turns it on, and the loop of beats 1 to 4
    // is the input for the change to half beats.
    v.m_bStresMeas = 0;
    v.m_cStresMeasLoopS = 1;
    v.m_cStresMeasLoopE = 4;
    LoadBlock(v, &V::Serialize2049, out.take());
    // Indexed by position. Entry 0 is a placeholder, as the comparison starts at 1.
    const short expected[13] = {-8, 8, 0, -8, 0, 2, 0, -8, 0, -8, 0, -8, 0};
    for (int position = 1; position <= 12; ++position)
        EXPECT_EQ(v.StresMeasVelo(position), expected[position]) << position;
    EXPECT_EQ(v.m_bStresMeas, 1);
    // The strong-beat switch goes off once its amounts are in the pattern, so the same stress is
    // not applied twice.
    EXPECT_EQ(v.m_bOnStrs1, 0);
    // The loop was counted in beats and now in half beats.
    EXPECT_EQ(v.m_cStresMeasLoopS, 1);
    // The start becomes 2 * 1 - 1 = 1 and the end 2 * 4 = 8, so the loop still covers both halves
    // of its first and last beat.
    EXPECT_EQ(v.m_cStresMeasLoopE, 8);
}

TEST(RuleSmithDataVelocityFile, TheBarPatternTakesTheNearBeatsAndTheFirstStrongBeatWins)
{
    struct Case {
        const char* name;
        int onStrs1, beat1, beat2, onStrs3;
        short position1, position3, position11, even, none;
        BOOL stresMeas;
    };
    // Strong beats 8 and 2, weak -8; near beats 16 on, 0 off, -8 for the rest.
    const Case cases[] = {
        {"near beats only", 0, 1, 3, 1, 0, 0, 0, 0, -8, 1},
        {"both beats name beat 1", 1, 1, 1, 0, 8, -8, -8, 0, 0, 1},
        {"near beats add to the strong ones", 1, 2, 6, 1, -8, 24, 18, 0, -8, 1},
        {"beats outside 1 to 6 place nothing", 1, 7, 0, 0, -8, -8, -8, 0, 0, 1},
        {"nothing on", 0, 1, 3, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        CRuleSmithDataVelocity& v = set.Velocity();
        // Clears the pattern's starting values, entry 0 included, so that each result comes from
        // the conversion.
        for (int k = 0; k <= 12; ++k)
            v.StresMeasVelo(k) = 0;
        v.m_bOnStrs1 = c.onStrs1;
        v.m_sOnStrs1Beat = static_cast<short>(c.beat1);
        v.m_sOnStrs1Val = 8;
        v.m_sOnStrs2Beat = static_cast<short>(c.beat2);
        v.m_sOnStrs2Val = 2;
        v.m_sOffStrs1Val = -8;
        v.m_bOnStrs3 = c.onStrs3;
        v.m_sOnStrs3Val = 16;
        v.m_sOnStrs3OffBeatVelo = 0;
        v.m_sOffStrs3Val = -8;
        v.m_cOnStrs1SyncoSw = 1;
        // Called directly on the members, without a block, so the combinations do not depend on a
        // loader or on the other steps.
        v.DataConv2049();
        EXPECT_EQ(v.m_sStresMeasVelo01, c.position1);
        EXPECT_EQ(v.m_sStresMeasVelo03, c.position3);
        EXPECT_EQ(v.m_sStresMeasVelo11, c.position11);
        EXPECT_EQ(v.m_sStresMeasVelo04, c.even);
        EXPECT_EQ(v.m_sStresMeasVelo00, c.none);
        EXPECT_EQ(v.m_bStresMeas, c.stresMeas);
        EXPECT_EQ(v.m_bOnStrs3, 0);
        // The syncopation switch moves to the bar pattern together with the beats it applied to.
        EXPECT_EQ(v.m_cStresMeasSyncoSw, 1);
    }
}

TEST(RuleSmithDataVelocityFile, A2052BlockPassesEveryStep)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    // None of these members is in a 2.052 block. They are given values first, so the resets below
    // must come from the upgrade steps.
    v.m_bExecVeloAdd = 1;
    v.m_sExecVeloAddVal = 5;
    v.m_bExecVeloAddHandFlg = 1;
    v.m_ulVeloCurveVal = 999;
    // 317 bytes: the display flags with the near-beat flag second, the
    // sections up to the bar pattern, then the four depths. Zeros apart from
    // the bar pattern's switch and loop and the harmony switches.
    Bytes out;
    // The 251 bytes match a 2.049 block without its four depths (283 - 32). The bar pattern
    // follows with its switch, four single bytes and 13 shorts, 34 bytes in all.
    out.zero(251);
    out.b(1).c(1).c(4).c(0).c(0).zero(26);
    out.zero(32);
    ASSERT_EQ(out.size(), 317u);
    // The bytes are taken out so that one switch can be patched by offset. The five-byte top
    // section starts at 163, so the melody switch begins at 168, and setting its lowest byte makes
    // it 1.
    std::vector<uint8_t> block = out.take();
    // The switch of veloHarmoMelo.
    block[168] = 1;
    LoadBlock(v, &V::Serialize2052, block);
    EXPECT_EQ(v.m_bVeloHarmoMelo, 1);
    EXPECT_EQ(v.m_cStresMeasLoopS, 1);
    // This layout already stores the pattern but still counts the loop in beats, so 1 to 4 becomes
    // 1 to 8.
    EXPECT_EQ(v.m_cStresMeasLoopE, 8);
    // The quick-edit switches follow from the sections: stress from the bar pattern and harmony
    // from the melody switch, both 1 in the block. The first cycle is off there, so m_bQedCre1 is
    // 0.
    EXPECT_EQ(v.m_bQedStrs, 1);
    EXPECT_EQ(v.m_bQedHarmo, 1);
    EXPECT_EQ(v.m_bDispVeloHarmo, 1);
    EXPECT_EQ(v.m_bQedCre1, 0);
    EXPECT_EQ(v.m_bExecVeloAdd, 0);
    EXPECT_EQ(v.m_sExecVeloAddVal, 0);
    EXPECT_EQ(v.m_bExecVeloAddHandFlg, 0);
    // The layout has no curve either, so the steps supply one: both break points at 127, the
    // switch on and 230 in place of the 999 set above.
    EXPECT_EQ(v.m_cVeloCurveBrkIn, 127);
    EXPECT_EQ(v.m_cVeloCurveBrkOut, 127);
    EXPECT_EQ(v.m_bVeloCurveSw, 1);
    EXPECT_EQ(v.m_ulVeloCurveVal, 230u);
    EXPECT_EQ(v.m_bNormMin1, 0);
    EXPECT_EQ(v.m_cNormMinBfr, 1);
}

// Each case isolates one upgrade step by writing a few fields into a zero block. Offsets belong to
// the layout of that case, so the same member can sit elsewhere in the next one.
TEST(RuleSmithDataVelocityFile, StepsOfSingleLayouts)
{
    struct Case {
        const char* name;
        void (V::*loader)(Archive&);
        size_t size;
        // {offset in the block, bytes} written over a block of zeros.
        std::vector<std::pair<size_t, std::vector<uint8_t>>> writes;
        // Runs before the load, to give members a value that a step must replace or must leave
        // alone. It may be null.
        std::function<void(CRuleSmithDataVelocity&)> before;
        std::function<void(const CRuleSmithDataVelocity&)> check;
    };
    const auto le32 = [](uint32_t v) {
        return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    };
    // Takes an int so that negative amounts work too: -3 becomes FD FF.
    const auto le16 = [](int v) { return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8)}; };
    const auto f64 = [](double d) {
        std::vector<uint8_t> out(8);
        // Copies the bytes in the host's order, which matches le16 and le32 on a little-endian
        // machine.
        std::memcpy(out.data(), &d, 8);
        return out;
    };
    const Case cases[] = {
        {"3.046: the lower-limit switch off",
         &V::Serialize3022, 347, {{237, {1}}, {244, le16(100)}}, nullptr,
         [](const V& v) {
             // The switch is at 237. Four bytes for it, one for the mode and two for the maximum
             // put the minimum at 244. The stored 100 is kept while the separate lower-limit
             // switch stays off.
             EXPECT_EQ(v.m_bNormVelo, 1);
             EXPECT_EQ(v.m_sNormMin, 100);
             EXPECT_EQ(v.m_bNormMin1, 0);
             EXPECT_EQ(v.m_cNormMinBfr, 1);
         }},
        {"3.017: the old curve as stored",
         &V::Serialize3017, 357, {{295, {90, 91, 1, 0, 0, 0}}, {301, le32(480)}}, nullptr,
         [](const V& v) {
             // Break points at 295 and 296, the switch at 297 and the duration at 301 are the 10
             // bytes that 3.022 no longer has. No later step may overwrite them when they come
             // from the block.
             EXPECT_EQ(v.m_cVeloCurveBrkIn, 90);
             EXPECT_EQ(v.m_cVeloCurveBrkOut, 91);
             EXPECT_EQ(v.m_bVeloCurveSw, 1);
             EXPECT_EQ(v.m_iSlideMinDur, 480);
         }},
        {"3.015: the curve's last value is 230 and both break points the stored one",
         &V::Serialize3015, 353, {{295, {90, 91, 0, 0, 0, 0}}}, nullptr,
         [](const V& v) {
             EXPECT_EQ(v.m_ulVeloCurveVal, 230u);
             EXPECT_EQ(v.m_cVeloCurveBrkIn, 90);
             // The stored 91 is read but then replaced by the first break point.
             EXPECT_EQ(v.m_cVeloCurveBrkOut, 90);
             EXPECT_EQ(v.m_bVeloCurveSw, 0);
         }},
        {"3.014: the linear switch on",
         &V::Serialize3014, 349, {{295, {90, 91}}}, nullptr,
         [](const V& v) {
             // This layout is four bytes shorter than 3.015 and has no room for the switch, so a
             // step has to set it.
             EXPECT_EQ(v.m_bVeloCurveSw, 1);
             EXPECT_EQ(v.m_cVeloCurveBrkOut, 90);
         }},
        {"3.02: no hand flag", &V::Serialize302, 343, {{285, {1}}, {289, le16(-3)}},
         [](V& v) { v.m_bExecVeloAddHandFlg = 1; },
         [](const V& v) {
             EXPECT_EQ(v.m_bExecVeloAdd, 1);
             EXPECT_EQ(v.m_sExecVeloAddVal, -3);
             // The flag was 1 before the load. Left alone it would carry over from the previous
             // preset, so the step clears it.
             EXPECT_EQ(v.m_bExecVeloAddHandFlg, 0);
         }},
        {"2.048: the filter rates from the divisor", &V::Serialize2048, 271, {{147, le16(4)}, {149, le16(1)}},
         nullptr,
         [](const V& v) {
             // The low-pass rate is 1 / 4. The high-pass rate is the value at 149 over the same
             // divisor, again 1 / 4.
             EXPECT_EQ(v.m_dVeloFltLpfRate, 0.25);
             EXPECT_EQ(v.m_dVeloFltHpfRate, 0.25);
         }},
        {"2.048: a divisor of 0 leaves the default rates", &V::Serialize2048, 271, {{149, le16(3)}},
         [](V& v) { v.m_dVeloFltLpfRate = v.m_dVeloFltHpfRate = 7; },
         [](const V& v) {
             // The divisor at 147 is 0, so no division takes place despite the 3 at 149. Starting
             // from 7 shows that the 0.25 is assigned and not just left over.
             EXPECT_EQ(v.m_dVeloFltLpfRate, 0.25);
             EXPECT_EQ(v.m_dVeloFltHpfRate, 0.25);
         }},
        {"2.034: the old filter's random amount becomes the random velocity", &V::Serialize2034, 268,
         {{142, {1}}, {147, le16(4)}, {149, le16(0x0107)}, {151, le16(2)}}, nullptr,
         [](const V& v) {
             EXPECT_EQ(v.m_bVeloRnd, 1);
             // The field is two bytes wide but the member one, so 0x0107 becomes 7.
             EXPECT_EQ(v.m_cVeloRndVal, 7);
             EXPECT_EQ(v.m_dVeloFltLpfRate, 0.25);
             // Here the random amount sits between the divisor and the high-pass value, which
             // moves the latter to 151: 2 / 4 = 0.5.
             EXPECT_EQ(v.m_dVeloFltHpfRate, 0.5);
         }},
        {"2.034: without the filter no random velocity", &V::Serialize2034, 268, {{149, le16(9)}},
         [](V& v) { v.m_bVeloRnd = 1; }, [](const V& v) { EXPECT_EQ(v.m_bVeloRnd, 0); }},
        // 2.029: melody on with amounts 16 and 8 (span 16); top 20 at an old
        // depth of 8, bass 10 at the reset depth of 16.
        {"2.029: the old depths are baked into the top and bass velocities", &V::Serialize2029, 284,
         {{153, {1}}, {157, {20}}, {158, {1}}, {162, {16}}, {171, {8}}, {190, {10}}, {244, f64(8)},
          {252, f64(16)}},
         nullptr,
         [](const V& v) {
             // The top becomes 20 * 8 / 16 = 10, and the bass 10 * 16 / 16 stays 10. Without this
             // step an old preset would play at a different strength, as the separate depths no
             // longer exist.
             EXPECT_EQ(v.m_cVeloHarmoTopVelo, 10);
             EXPECT_EQ(v.m_cVeloHarmoBaseVelo, 10);
             EXPECT_EQ(v.m_iCreDimSft, 0);
         }},
        {"2.020: a block without depths keeps its top and bass velocities", &V::Serialize2020, 232,
         {{149, {1}}, {153, {20}}, {154, {1}}, {158, {16}}, {186, {10}}}, nullptr,
         [](const V& v) {
             // The span is 16 here as well, but no depth was stored. Scaling by a missing depth of
             // 0 would silence both parts, so the step must not run.
             EXPECT_EQ(v.m_cVeloHarmoTopVelo, 20);
             EXPECT_EQ(v.m_cVeloHarmoBaseVelo, 10);
         }},
        {"2.021: the depths read are reset to the spans", &V::Serialize2021, 264,
         {{154, {1}}, {158, {16}}, {232, f64(3)}, {256, f64(5)}}, [](V& v) { v.m_bStresMeas = 0; },
         [](const V& v) {
             // The stress pattern was switched off before the load, so its span and depth are 0.
             // The harmony depth takes the melody's 16, not the 5 or any other stored number.
             EXPECT_EQ(v.m_dQedVeloStrs, 0.0);
             EXPECT_EQ(v.m_dQedHarmoMelo, 16.0);
         }},
        {"1.377: the short limit in ticks becomes a fraction of the group time", &V::Serialize1377, 167,
         {{54, le32(240)}, {145, {7}}}, nullptr,
         [](const V& v) {
             // One group time is 480 ticks, so 240 / 480 = 0.5.
             EXPECT_EQ(v.m_dShort1Div, 0.5);
             EXPECT_EQ(v.m_cPhs1Key, 17);
             EXPECT_EQ(v.m_dPhs1Rest, 1.0);
             // The byte at 145 belongs to m_cVeloHarmoBaseVelo1. The similarly named
             // m_cVeloHarmoBaseVelo stays 0, which catches a loader that mixes them up.
             EXPECT_EQ(v.m_cVeloHarmoBaseVelo1, 7);
             EXPECT_EQ(v.m_cVeloHarmoBaseVelo, 0);
         }},
        {"1.377: 480 ticks are one group time", &V::Serialize1377, 167, {{54, le32(480)}}, nullptr,
         [](const V& v) { EXPECT_EQ(v.m_dShort1Div, 1.0); }},
        {"1.372: the first-event switch on", &V::Serialize1372, 166, {}, nullptr,
         [](const V& v) {
             // The layout is one byte shorter than 1.377. The switch ends at 1 even from a block
             // of zeros, so a step supplies it.
             EXPECT_EQ(v.m_cOnStrs1stEvntSw, 1);
             EXPECT_EQ(v.m_cOnStrsGrpTimeSw, 0);
         }},
        {"1.320: the buzz note off", &V::Serialize1320, 165, {{92, {1}}}, nullptr,
         [](const V& v) {
             // The switch is written as 1 in the block and still has to end at 0, unlike in the
             // 1.318 case that follows.
             EXPECT_EQ(v.m_bBibiri, 0);
             EXPECT_EQ(v.m_bVeloMean, 0);
         }},
        {"1.318: the buzz note as stored", &V::Serialize1318, 293, {{172, {1}}}, nullptr,
         [](const V& v) { EXPECT_EQ(v.m_bBibiri, 1); }},
        {"1.295: the syncopation switches on", &V::Serialize1295, 289, {}, nullptr,
         [](const V& v) {
             // Both end at 1 from a block of zeros, so they are set by a step and not read.
             EXPECT_EQ(v.m_cOnStrs1SyncoSw, 1);
             EXPECT_EQ(v.m_cOnStrs3SyncoSw, 1);
         }},
        {"1.285: the buzz note off, the filter as stored", &V::Serialize1285, 202,
         {{168, {1}}, {183, {1}}, {195, {99}}, {196, le16(2)}, {198, le16(5)}, {200, le16(1)}}, nullptr,
         [](const V& v) {
             EXPECT_EQ(v.m_bBibiri, 0);
             EXPECT_EQ(v.m_bVeloFlt, 1);
             EXPECT_EQ(v.m_cVeloFltMaxVelo, 99);
             EXPECT_EQ(v.m_cVeloRndVal, 5);
             // The old filter fields are divisor 2, random amount 5 and high-pass value 1, which
             // gives 1 / 2 for both rates.
             EXPECT_EQ(v.m_dVeloFltLpfRate, 0.5);
             EXPECT_EQ(v.m_dVeloFltHpfRate, 0.5);
             EXPECT_EQ(v.m_bVeloHarmoTop, 0);
         }},
        {"1.215: the cycle in ticks becomes bars", &V::Serialize1215, 150, {{144, le32(30720)}}, nullptr,
         [](const V& v) {
             // At 1920 ticks to a bar, 30720 / 1920 = 16. The second cycle gets the same length
             // but stays off.
             EXPECT_EQ(v.m_ulCreDimDiv, 16u);
             EXPECT_EQ(v.m_bCreDim2, 0);
             EXPECT_EQ(v.m_ulCreDim2Div, 16u);
         }},
        {"1.200: the first cycle off", &V::Serialize1200, 132, {}, nullptr,
         [](const V& v) {
             // The block has no cycle section, so the steps turn it off and still fill in both
             // amounts.
             EXPECT_EQ(v.m_bCreDim, 0);
             EXPECT_EQ(v.m_ulCreDimDiv, 0u);
             EXPECT_EQ(v.m_cCreDimVal1, -16);
             EXPECT_EQ(v.m_cCreDimVal2, 32);
         }},
        {"1.102: the two beats are set", &V::Serialize1102, 406, {{240, {1}}, {257, le16(6)}}, 
         [](V& v) { v.m_sOnStrs1Beat = v.m_sOnStrs2Beat = 5; },
         [](const V& v) {
             EXPECT_EQ(v.m_sOnStrs1Val, 6);
             // Both beats were 5 before the load, so 1 and 3 are assigned by this layout's step.
             EXPECT_EQ(v.m_sOnStrs1Beat, 1);
             EXPECT_EQ(v.m_sOnStrs2Beat, 3);
             // The strong beats became the bar pattern: beat 1 at position 1.
             EXPECT_EQ(v.m_bOnStrs1, 0);
             EXPECT_EQ(v.m_sStresMeasVelo01, 6);
         }},
        {"1.101: the two beats stay", &V::Serialize1101, 389, {{240, {1}}, {257, le16(6)}},
         [](V& v) { v.m_sOnStrs1Beat = v.m_sOnStrs2Beat = 5; },
         [](const V& v) {
             EXPECT_EQ(v.m_sOnStrs1Val, 6);
             // Beat numbers are missing from this layout too, but here the values already in the
             // object are kept.
             EXPECT_EQ(v.m_sOnStrs1Beat, 5);
             EXPECT_EQ(v.m_sOnStrs2Beat, 5);
         }},
        {"1.100: one more dropped section", &V::Serialize1100, 406, {{257, {1}}, {274, le16(6)}}, nullptr,
         [](const V& v) {
             // The layout is 406 - 389 = 17 bytes longer than 1.101, so the switch moves from 240
             // to 257 and the amount from 257 to 274.
             EXPECT_EQ(v.m_sOnStrs1Val, 6);
             EXPECT_EQ(v.m_bStresMeas, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        CRuleSmithDataVelocity& v = set.Velocity();
        // A std::function built from nullptr tests false, and calling it would throw.
        if (c.before)
            c.before(v);
        std::vector<uint8_t> block(c.size, 0);
        for (const auto& [offset, bytes] : c.writes) {
            // Protects the copy below: an offset that does not fit the layout stops the test
            // instead of writing past the block.
            ASSERT_LE(offset + bytes.size(), block.size());
            std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<long>(offset));
        }
        LoadBlock(v, c.loader, block);
        c.check(v);
    }
}

TEST(RuleSmithDataVelocityFile, ALoadKeepsWhatTheLayoutLacks)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    // Set before the load, because a loader works on the object as it stands and does not reset it
    // first.
    v.m_cStresMeasLoopS = 2;
    v.m_cStresMeasLoopE = 5;
    v.m_cBibiriVelo = 99;
    // A 1.200 block has neither the buzz section nor the bar pattern.
    LoadBlock(v, &V::Serialize1200, std::vector<uint8_t>(132, 0));
    EXPECT_EQ(v.m_cBibiriVelo, 99);
    // Members kept from before the load still pass through the steps: the start becomes 2 * 2 - 1
    // = 3 and the end 2 * 5 = 10. Loading such a block twice into one object would therefore
    // convert the loop twice.
    EXPECT_EQ(v.m_cStresMeasLoopS, 3);
    EXPECT_EQ(v.m_cStresMeasLoopE, 10);
}

TEST(RuleSmithDataVelocityFile, StoringWritesNothingWhenLoadingAndLoadersReadNothingWhenStoring)
{
    CRuleSmithParamSet set;
    CRuleSmithDataVelocity& v = set.Velocity();
    // Longer than the 352 bytes of the newest layout, so a mistaken read would succeed and move
    // the offset instead of throwing.
    std::vector<uint8_t> bytes(400, 0);
    Archive in(bytes);
    v.Serialize(in);
    EXPECT_EQ(in.offset(), 0u);
    Archive out;
    // The same storing archive passes through every loader, so a single byte written by one of
    // them is enough to fail the check.
    for (const Layout& l : kLayouts)
        (v.*l.loader)(out);
    EXPECT_TRUE(out.bytes().empty());
    // Still at its default, so neither the zero bytes nor the loaders run on a storing archive
    // have changed it.
    EXPECT_EQ(v.m_sOfstVal, 0);
}

} // namespace
