// The Timing section of a preset: the current layout byte by byte, its
// reload, and every older layout from bytes the test writes, each followed
// by a sentinel that must be the next unread byte.

#include "platform/Archive.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using G = CRuleSmithDataTiming;
using Bytes = std::vector<uint8_t>;
// The value is non-zero so that it stands out behind the zero-filled blocks of the size test: a
// loader that stops early there finds 0 instead of 0xA5.
constexpr uint8_t kSentinel = 0xA5;

// Little-endian fields, one after the other.
struct Block {
    // A default-constructed archive stores, so each call below appends to it.
    Archive out;
    // The method picks the field width, not the literal: b writes four bytes, s two, c one and d
    // eight. The comma operator drops the archive's result and returns the block, so a test can
    // spell a layout as one chain in file order.
    Block& b(int32_t v) { return out << v, *this; }
    Block& s(int16_t v) { return out << v, *this; }
    Block& c(int8_t v) { return out << v, *this; }
    Block& d(double v) { return out << v, *this; }
    // An empty string takes one byte in the file, and for the short strings used here each
    // character adds one more.
    Block& str(const std::string& v) { return out.WriteString(v), *this; }
    Block& raw(const Bytes& v) { return out.Write(v.data(), v.size()), *this; }
    Bytes bytes() const { return out.bytes(); }
};

// Serialize on a storing archive gives the current layout. The tests use it both as the expected
// bytes and as raw material from which older layouts are cut.
Bytes Store(G& group)
{
    Archive out;
    group.Serialize(out);
    return out.takeBytes();
}

// Loads bytes plus the sentinel; the offset where the loader stopped.
size_t Load(G& group, void (G::*loader)(Archive&), Bytes bytes)
{
    // The parameter is a copy, so the sentinel does not reach the caller's block.
    bytes.push_back(kSentinel);
    Archive in(bytes);
    (group.*loader)(in);
    uint8_t next = 0;
    // The offset has to be taken before the sentinel is read, because that read moves it on. A
    // loader that reads too far swallows the sentinel itself, and the next read then runs past the
    // end of the archive.
    const size_t at = in.offset();
    in >> next;
    EXPECT_EQ(next, kSentinel);
    return at;
}

double ReadDouble(const Bytes& b, size_t at)
{
    // The fields are packed without padding, so a double can start at an offset such as 26, where
    // a cast pointer would be misaligned. Nothing checks the range here: the caller must know that
    // eight bytes exist at this offset.
    double v;
    std::memcpy(&v, b.data() + at, 8);
    return v;
}
int32_t ReadInt(const Bytes& b, size_t at)
{
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

Bytes Cut(Bytes b, size_t from, size_t to)
{
    // The range is half-open and counts from the start of the block passed in, not of the
    // original. After an earlier cut, fields behind it have moved down and their offsets must be
    // adjusted.
    b.erase(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to));
    return b;
}

// A group whose members all differ from the defaults.
void Customise(G& t)
{
    // The members are assigned directly, so no recalculation runs and the quick-edit values at the
    // end stay exactly as written, even where they disagree with the switches.
    t.m_bDispSwing1 = 0;
    t.m_bChord = 0;
    t.m_ulChordDiv = 21;
    t.m_iChordTs = -16;
    t.m_sChordVs = -9;
    t.m_bSwing1 = 0;
    t.m_dSwing1Rate = 0.625;
    t.m_dSwing1Time = 0.5;
    t.m_cSwing1SwTri = 1;
    t.m_wTimeRndRnd = -2;
    t.m_sTimeRndOffset = 3;
    t.m_ulCutGateDiv = 11;
    t.m_dCutGateRatio = 0.75;
    t.m_dCutGateTime = 480.0;
    t.m_dCutGateAllRatio = 0.5;
    t.m_dCutGateAllMax = 0.875;
    t.m_dCutGateAllMin = 0.25;
    t.m_ulCutSameDiv1 = 41;
    t.m_sCutSameVeloNext = 5;
    t.m_wCutSameTempo = 96;
    t.m_dCutSameRatio = 0.625;
    t.m_wGroovNoteMul = 60;
    t.m_cGroovNoteSwTri = 1;
    t.m_dGroovNoteDiv1 = 0.25;
    t.m_dGroovNote2Mul3 = 0.875;
    t.m_dGroovNote2Div = 120.0;
    t.m_cGroovNote2LoopE = 6;
    t.m_dGroovNote2Dur07 = 0.5;
    t.m_bCutGateHarmo = 0;
    t.m_dCutGateHarmoDur = 1.5;
    t.m_bExecTimeSft = 1;
    t.m_iExecTimeSftTs = -30;
    t.m_bExecGateTimeSftHandFlg = 1;
    t.m_iExecGateTimeSftGrpT = 60;
    t.m_dExecGateTimeSftOffCutVal = 0.5;
    t.m_bLimitDur = 1;
    t.m_ulLimitDurDur = 33;
    t.m_bTuneGateTime = 1;
    t.m_bQedChkGroov = 0;
    // Deliberately the opposite of m_bSwing1 above: the 2.084 case below can then tell a check
    // taken from the swing switch (0) from one taken from this member (1).
    t.m_bQedChkSwing = 1;
    t.m_dQedGroovGrpTime = 77.0;
    t.m_dQedGroovDur = 66.0;
}

TEST(RuleSmithDataTimingStore, TheCurrentLayoutHoldsEveryMemberAtItsOffset)
{
    CRuleSmithParamSet set;
    G& t = set.Timing();
    Customise(t);
    const Bytes b = Store(t);
    // This must stop the test on failure, since the reads below reach up to byte 399 without a
    // range check.
    ASSERT_EQ(b.size(), 400u);
    EXPECT_EQ(ReadInt(b, 8), 0);                // m_bChord
    EXPECT_EQ(ReadInt(b, 16), -16);             // m_iChordTs
    EXPECT_EQ(ReadDouble(b, 26), 0.625);        // m_dSwing1Rate
    EXPECT_EQ(b[42], 1);                        // m_cSwing1SwTri
    // -2 is 0xFFFE in two bytes, and the low byte comes first in the file.
    EXPECT_EQ(b[49], 0xFE);                     // m_wTimeRndRnd
    EXPECT_EQ(ReadDouble(b, 67), 480.0);        // m_dCutGateTime
    EXPECT_EQ(ReadDouble(b, 115), 0.625);       // m_dCutSameRatio
    EXPECT_EQ(b[153], 1);                       // m_cGroovNoteSwTri
    EXPECT_EQ(b[195], 6);                       // m_cGroovNote2LoopE
    // The twelve duration factors lie one after the other from offset 196, eight bytes each, so
    // the seventh starts at 244.
    EXPECT_EQ(ReadDouble(b, 196 + 6 * 8), 0.5); // m_dGroovNote2Dur07
    EXPECT_EQ(ReadInt(b, 308), -30);            // m_iExecTimeSftTs
    EXPECT_EQ(ReadInt(b, 360), 1);              // m_bExecGateTimeSftHandFlg
    EXPECT_EQ(ReadInt(b, 368), 33);             // m_ulLimitDurDur
    EXPECT_EQ(ReadInt(b, 372), 1);              // m_bTuneGateTime
    EXPECT_EQ(ReadInt(b, 380), 1);              // m_bQedChkSwing
    EXPECT_EQ(ReadDouble(b, 392), 66.0);        // m_dQedGroovDur

    CRuleSmithParamSet other;
    // The second set starts from the defaults. Getting the same 400 bytes back from it therefore
    // also covers the members that have no offset check above.
    EXPECT_EQ(Load(other.Timing(), &G::Serialize3041, b), 400u);
    EXPECT_EQ(Store(other.Timing()), b);
    // A loading archive stores nothing, a storing one loads nothing.
    Archive storing;
    // The version loaders do nothing on a storing archive; writing goes through Serialize.
    other.Timing().Serialize3041(storing);
    EXPECT_TRUE(storing.bytes().empty());
}

TEST(RuleSmithDataTimingStore, EveryLayoutReadsItsSize)
{
    struct Row {
        const char* version;
        void (G::*loader)(Archive&);
        size_t size;
    };
    // The rows run from the newest layout to the oldest. The sizes do not shrink steadily (97 for
    // 1.320, but 153 for 1.293), so neither order nor size can stand in for the version. For
    // layouts with strings the size counts them as empty.
    const Row rows[] = {
        {"3.041", &G::Serialize3041, 400}, {"3.040", &G::Serialize3040, 396}, {"3.04", &G::Serialize304, 388},
        {"3.02", &G::Serialize302, 336},   {"2.089", &G::Serialize2089, 328}, {"2.084", &G::Serialize2084, 324},
        {"2.078", &G::Serialize2078, 304}, {"2.066", &G::Serialize2066, 292}, {"2.060", &G::Serialize2060, 216},
        {"2.045", &G::Serialize2045, 180}, {"2.027", &G::Serialize2027, 164}, {"2.020", &G::Serialize2020, 118},
        {"2.014", &G::Serialize2014, 110}, {"2.013", &G::Serialize2013, 109}, {"1.363", &G::Serialize1363, 108},
        {"1.320", &G::Serialize1320, 97},  {"1.293", &G::Serialize1293, 153}, {"1.252", &G::Serialize1252, 122},
        {"1.232", &G::Serialize1232, 96},  {"1.221", &G::Serialize1221, 62},  {"1.200", &G::Serialize1200, 46},
        {"1.101", &G::Serialize1101, 68},  {"1.100", &G::Serialize1100, 56},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.version);
        CRuleSmithParamSet set;
        // Zero bytes: an empty string in the layouts that hold strings.
        EXPECT_EQ(Load(set.Timing(), r.loader, Bytes(r.size, 0)), r.size);
        // One byte short fails with the archive's error.
        CRuleSmithParamSet cut;
        // Without its last byte the final field is incomplete, so a loader that really reads the
        // whole layout has to run into the end. No sentinel is added here, as it would fill the
        // gap.
        const Bytes shortBlock(r.size - 1, 0);
        Archive in(shortBlock);
        EXPECT_THROW((cut.Timing().*r.loader)(in), ArchiveError);
    }
}

// Old layouts cut out of a stored current block at the offsets of the
// fields they lack.
TEST(RuleSmithDataTimingStore, TheNewerLayoutsGainTheirFieldsAtTheirDefaultsOrConverted)
{
    CRuleSmithParamSet source;
    G& s = source.Timing();
    Customise(s);
    const Bytes b = Store(s);
    // Bytes 372 to 376 are m_bTuneGateTime, the one field 3.040 lacks: 400 - 4 = 396.
    const Bytes v3040 = Cut(b, 372, 376);
    // m_bLimitDur, m_ulLimitDurDur and m_bTuneGateTime are neighbours from 364 on, so a single cut
    // of 12 bytes leaves 388.
    const Bytes v304 = Cut(b, 364, 376);
    // The cut ends behind m_bExecGateTimeSftHandFlg at 360. Offsets up to 364 are still those of
    // the stored block, because the previous cut started there: 388 - 52 = 336.
    const Bytes v302 = Cut(v304, 312, 364);
    // This removes m_bExecTimeSft and m_iExecTimeSftTs, four bytes each: 336 - 8 = 328.
    const Bytes v2089 = Cut(v302, 304, 312);

    {
        CRuleSmithParamSet set;
        EXPECT_EQ(Load(set.Timing(), &G::Serialize3040, v3040), 396u);
        EXPECT_EQ(set.Timing().m_bTuneGateTime, 0);
        EXPECT_EQ(set.Timing().m_ulLimitDurDur, 33u);
        EXPECT_EQ(set.Timing().m_dQedGroovDur, 66.0);
    }
    {
        CRuleSmithParamSet set;
        EXPECT_EQ(Load(set.Timing(), &G::Serialize304, v304), 388u);
        EXPECT_EQ(set.Timing().m_bLimitDur, 0);
        // The source held 33, so 20 cannot come from the block.
        EXPECT_EQ(set.Timing().m_ulLimitDurDur, 20u);
        EXPECT_EQ(set.Timing().m_bExecGateTimeSftHandFlg, 1);
    }
    {
        CRuleSmithParamSet set;
        // Both members are set to other values first, so the expected 120 and 0 below prove that
        // the loader writes them and does not just leave a new set's values alone.
        set.Timing().m_iExecGateTimeSftGrpT = 7;
        set.Timing().m_bExecGateTimeSftHandFlg = 1;
        EXPECT_EQ(Load(set.Timing(), &G::Serialize302, v302), 336u);
        EXPECT_EQ(set.Timing().m_iExecGateTimeSftGrpT, 120);
        EXPECT_EQ(set.Timing().m_dExecGateTimeSftOffCutVal, 0.9);
        EXPECT_EQ(set.Timing().m_bExecGateTimeSftHandFlg, 0);
        EXPECT_EQ(set.Timing().m_iExecTimeSftTs, -30);
        EXPECT_EQ(set.Timing().m_dQedGroovGrpTime, 77.0);
    }
    {
        CRuleSmithParamSet set;
        EXPECT_EQ(Load(set.Timing(), &G::Serialize2089, v2089), 328u);
        EXPECT_EQ(set.Timing().m_bExecTimeSft, 0);
        EXPECT_EQ(set.Timing().m_iExecTimeSftTs, 0);
        EXPECT_EQ(set.Timing().m_iExecGateTimeSftGrpT, 120);
        EXPECT_EQ(set.Timing().m_bQedChkSwing, 1);
    }
    // 2.084: no m_bQedChkSwing (the second of the four quick-edit fields).
    const Bytes v2084b = Cut(v2089, 296 + 8 + 4, 296 + 8 + 8);
    {
        CRuleSmithParamSet set;
        // The cuts so far took 12 + 52 + 8 = 72 bytes in front of the quick-edit fields, which
        // moves them from 376 to 304. m_bQedChkSwing is then at 308, and without it 324 bytes
        // remain.
        EXPECT_EQ(Load(set.Timing(), &G::Serialize2084, v2084b), 324u);
        EXPECT_EQ(set.Timing().m_bQedChkSwing, 0); // the stored m_bSwing1
        EXPECT_EQ(set.Timing().m_dQedGroovGrpTime, 77.0);
    }
    // 2.078: no quick-edit fields; the checks and values keep what they were.
    const Bytes v2078 = Cut(v2084b, 304, 324);
    {
        CRuleSmithParamSet set;
        set.Timing().m_dQedGroovGrpTime = 11.0;
        set.Timing().m_bQedChkGroov = 1;
        // Cutting the other three quick-edit fields, one switch and two doubles, takes 20 bytes:
        // 324 - 20 = 304. The 11.0 set before the load can only survive if the loader leaves the
        // member alone.
        EXPECT_EQ(Load(set.Timing(), &G::Serialize2078, v2078), 304u);
        EXPECT_EQ(set.Timing().m_dQedGroovGrpTime, 11.0);
        EXPECT_EQ(set.Timing().m_bQedChkGroov, 1);
        EXPECT_EQ(set.Timing().m_dQedGroovDurRef, 100.0 * 0.95);
    }
    // The last 12 bytes are m_bCutGateHarmo and m_dCutGateHarmoDur. The loader has to supply both:
    // the expected duration is 1.0, while the source held 1.5.
    const Bytes v2066 = Cut(v2078, 292, 304);
    {
        CRuleSmithParamSet set;
        EXPECT_EQ(Load(set.Timing(), &G::Serialize2066, v2066), 292u);
        EXPECT_EQ(set.Timing().m_bCutGateHarmo, 0);
        EXPECT_EQ(set.Timing().m_dCutGateHarmoDur, 1.0);
        EXPECT_EQ(set.Timing().m_dGroovNote2Dur07, 0.5);
    }
}

// The GroovNote2 part of 2.027 to 2.065: the switch, positions A and B,
// two switches, the Mul4/Mul5 flags, two switches, the factors of A and B,
// Mul3 and the unit length (then Mul4 and Mul5 from 2.045).
Bytes GroovNote2Part(int16_t posA, int16_t posB, bool mul45, int8_t mul4On = 0)
{
    Block p;
    // The values differ so that a swapped field shows: factor A is 0.25, factor B 0.5, Mul3 0.9
    // and the unit length 240. This much is 46 bytes; Mul4 and Mul5 make it 62.
    p.b(1).s(posA).s(posB).c(0).c(0).c(mul4On).c(0).c(1).c(0).d(0.25).d(0.5).d(0.9).d(240.0);
    if (mul45)
        p.d(3.0).d(4.0);
    return p.bytes();
}

TEST(RuleSmithDataTimingStore, The2060LayoutPlacesItsTwoFactorsOnTheOnBeatSlots)
{
    CRuleSmithParamSet source;
    const Bytes stored = Store(source.Timing());
    // Up to and including m_cGroovNoteSwTri at offset 153, 2.060 agrees with the current layout,
    // so the head can be taken from a stored block: 154 + 62 = 216 bytes.
    const Bytes head(stored.begin(), stored.begin() + 154);
    struct Case {
        int16_t posA;
        int16_t posB;
        int slotA;  // 1-based position given DurA, 0 for none
        int slotB;
    };
    // An old position from 1 to 6 goes to slot 2 * position - 1: 1 becomes 1, 3 becomes 5 and 6
    // becomes 11. With both positions equal the factor of A wins, and positions such as -1, 0 and
    // 7 place nothing.
    for (const Case c : {Case{3, 3, 5, 0}, Case{1, 6, 1, 11}, Case{0, 7, 0, 0}, Case{-1, 6, 0, 11}}) {
        SCOPED_TRACE(testing::Message() << c.posA << "/" << c.posB);
        CRuleSmithParamSet set;
        G& t = set.Timing();
        Bytes bytes = head;
        const Bytes part = GroovNote2Part(c.posA, c.posB, true);
        bytes.insert(bytes.end(), part.begin(), part.end());
        EXPECT_EQ(Load(t, &G::Serialize2060, bytes), 216u);
        for (int pos = 1; pos <= 12; ++pos) {
            // Slot 0 matches no position, because the loop starts at 1. A slot that gets neither
            // factor is expected at 0.9, which is also the Mul3 value in the block.
            const double expected = pos == c.slotA ? 0.25 : pos == c.slotB ? 0.5 : 0.9;
            EXPECT_EQ(t.*G::kGroovNote2Durs[pos - 1], expected) << pos;
        }
        EXPECT_EQ(t.m_cGroovNote2LoopS, 1);
        EXPECT_EQ(t.m_cGroovNote2LoopE, 4);
        EXPECT_EQ(t.m_dGroovNote2Mul4, 3.0);
    }
}

// 2.045 to 2.059: no gate ratio and time, the cut ratios in hundredths,
// the CutSame part in its old order; 2.027 without Mul4 and Mul5.
Bytes Head2045()
{
    // The head adds up to 118 bytes, so with the 62-byte part it makes the 180 bytes of 2.045, and
    // with the 46-byte part the 164 of 2.027.
    Block h;
    h.b(1).b(1).b(1).b(20).b(15).s(8);       // Disp flags, Chord
    h.b(1).d(0.55).d(0.25).c(0);             // Swing
    h.b(1).s(0).s(10);                       // TimeRnd
    h.b(1).b(10);                            // CutGate
    // Ratio, maximum and minimum come in this order: 64, 95 and 85 become 0.64, 0.95 and 0.85.
    h.b(1).s(64).s(95).s(85);                // CutGateAll
    // The ratio 84 comes second here, while the current layout holds it as a double behind the
    // velocity and the tempo. Distinct numbers show whether each value reaches its own member.
    h.b(1).s(84).b(40).b(777).s(-12).s(80);  // CutSame
    h.b(1).s(48).b(30).c(0).b(24).s(50).s(200).d(0.5).c(1).c(1).c(0).c(0); // GroovNote
    return h.bytes();
}

TEST(RuleSmithDataTimingStore, TheHundredthsOf2045AndTheFlagsOf2027Convert)
{
    {
        CRuleSmithParamSet set;
        G& t = set.Timing();
        // The layout has no gate time, so the 240 expected below must come from the loader and
        // replace this value.
        t.m_dCutGateTime = 100.0;
        Bytes bytes = Head2045();
        const Bytes part = GroovNote2Part(0, 0, true);
        bytes.insert(bytes.end(), part.begin(), part.end());
        EXPECT_EQ(Load(t, &G::Serialize2045, bytes), 180u);
        EXPECT_DOUBLE_EQ(t.m_dCutGateAllRatio, 0.64);
        EXPECT_DOUBLE_EQ(t.m_dCutGateAllMax, 0.95);
        EXPECT_DOUBLE_EQ(t.m_dCutGateAllMin, 0.85);
        EXPECT_DOUBLE_EQ(t.m_dCutSameRatio, 0.84);
        EXPECT_EQ(t.m_dCutGateTime, 240.0);
        EXPECT_EQ(t.m_dCutGateRatio, 0.9);
        EXPECT_EQ(t.m_sCutSameVeloNext, -12);
        EXPECT_EQ(t.m_wCutSameTempo, 80);
    }
    // Without Mul4 in the file its flag decides: on copies the Mul3 value 0.9, off gives 1.0. The
    // Mul5 flag is 0 in both runs, so Mul5 stays at 1.0.
    for (const int8_t on : {int8_t(0), int8_t(1)}) {
        CRuleSmithParamSet set;
        G& t = set.Timing();
        Bytes bytes = Head2045();
        const Bytes part = GroovNote2Part(0, 0, false, on);
        bytes.insert(bytes.end(), part.begin(), part.end());
        EXPECT_EQ(Load(t, &G::Serialize2027, bytes), 164u);
        EXPECT_EQ(t.m_dGroovNote2Mul4, on ? 0.9 : 1.0);
        EXPECT_EQ(t.m_dGroovNote2Mul5, 1.0);
    }
}

TEST(RuleSmithDataTimingStore, The2013LayoutAlsoTakesTheDisplayFlags)
{
    Block b;
    b.b(1).b(20).b(15).s(8);                     // Chord
    b.b(0).d(0.55).d(0.25);                      // Swing, no triplet switch
    b.b(1).s(0).s(10);
    b.b(1).b(10);
    b.b(1).s(64).s(95).s(85);
    b.b(1).s(84).b(40).b(0).s(-12).s(80);
    b.b(1).s(48).b(30).c(0).b(24).s(50).s(200).d(0.5).c(1).c(1).c(0).c(1); // with the triplet unit
    CRuleSmithParamSet set;
    G& t = set.Timing();
    // Both members start at 1 and are expected at 0 afterwards. The display flag has to follow the
    // swing switch in the block, and the missing triplet switch has to be cleared.
    t.m_bDispSwing1 = 1;
    t.m_cSwing1SwTri = 1;
    // The block is the 118-byte head of 2.045 without the two display flags (8 bytes) and the
    // swing triplet switch (1 byte).
    EXPECT_EQ(Load(t, &G::Serialize2013, b.bytes()), 109u);
    EXPECT_EQ(t.m_bDispSwing1, 0);
    EXPECT_EQ(t.m_bDispGroovNote, 1);
    EXPECT_EQ(t.m_cSwing1SwTri, 0);
    EXPECT_EQ(t.m_cGroovNoteSwTri, 1);
    EXPECT_EQ(t.m_bGroovNote2, 0);
}

// 1.320 to 1.362: swing and groove units in ticks.
Bytes Block1320(int32_t swingTicks, uint32_t grooveTicks)
{
    Block b;
    b.b(1).b(20).b(15).s(8);
    // Here the swing unit is an integer in front of the rate. In the later layouts it is a double
    // behind it.
    b.b(1).b(swingTicks).d(0.6);
    b.b(1).s(0).s(10);
    b.b(1).b(10);
    b.b(1).s(64).s(95).s(85);
    b.b(1).s(84).b(40).b(0).s(-12).s(80);
    b.b(1).b(static_cast<int32_t>(grooveTicks)).s(48).b(30).c(0).b(24).s(50).s(200);
    return b.bytes();
}

TEST(RuleSmithDataTimingStore, The1320LayoutConvertsTicksToNoteValues)
{
    struct Case {
        int32_t swing;
        uint32_t groove;
        double time;
        double div1;
    };
    // The groove unit is divided by 480: 240 ticks give 0.5 and 960 give 2.0. The swing unit is no
    // such quotient: 480 gives 2.0, while 479, 120, 0 and -5 all give 1.0.
    const Case cases[] = {{120, 240, 1.0, 0.5}, {480, 480, 2.0, 1.0}, {479, 120, 1.0, 0.25},
                          {0, 0, 1.0, 0.0},     {-5, 960, 1.0, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swing);
        CRuleSmithParamSet set;
        G& t = set.Timing();
        // The layout has no field for this member, so the 1 expected below shows that the loader
        // sets it.
        t.m_cGroovNoteSwEnd = 0;
        EXPECT_EQ(Load(t, &G::Serialize1320, Block1320(c.swing, c.groove)), 97u);
        EXPECT_EQ(t.m_dSwing1Time, c.time);
        EXPECT_DOUBLE_EQ(t.m_dGroovNoteDiv1, c.div1);
        EXPECT_EQ(t.m_dSwing1Rate, 0.6);
        EXPECT_EQ(t.m_cGroovNoteSwEnd, 1);
        EXPECT_EQ(t.m_wGroovNoteMul, 48);
    }
}

TEST(RuleSmithDataTimingStore, AfterA1200LayoutOnlyChordShiftAndSwingKeepTheFilesSwitches)
{
    Block b;
    // The two 9.0 fields are distinct from the values checked below, so a loader that put one of
    // them into the shift or the swing rate would fail.
    b.b(1).d(9.0).b(20).b(-3).s(4).b(1).d(9.0).b(240).d(0.7);
    CRuleSmithParamSet set;
    G& t = set.Timing();
    // These four switches are turned on first because the layout knows nothing of them: the loader
    // has to turn them off, or an old preset would keep sets from whatever was loaded before.
    t.m_bExecTimeSft = 1;
    t.m_bExecGateTimeSft = 1;
    t.m_bLimitDur = 1;
    t.m_bTuneGateTime = 1;
    EXPECT_EQ(Load(t, &G::Serialize1200, b.bytes()), 46u);
    EXPECT_EQ(t.m_bChord, 1);
    EXPECT_EQ(t.m_iChordTs, -3);
    EXPECT_EQ(t.m_bSwing1, 1);
    EXPECT_EQ(t.m_dSwing1Rate, 0.7);
    // These are the numbers with a switch, except 1 and 101, which take theirs from the block.
    for (int no : {150, 157, 202, 203, 204, 222, 254, 432, 436, 268, 271})
        EXPECT_EQ(t.IsSetOn(no), 0) << no;
}

TEST(RuleSmithDataTimingStore, TheOldestLayoutsSkipTheirStrings)
{
    Block b;
    b.b(1).d(9.0).b(20).b(7).s(4).b(0).b(99).str("swing").d(9.0).b(120).d(0.45).d(1.0).str("any").d(2.0);
    CRuleSmithParamSet set;
    // The 68 bytes count both strings as empty; "swing" and "any" add 5 and 3. The fields behind
    // each string come out right only if its length is honoured.
    EXPECT_EQ(Load(set.Timing(), &G::Serialize1101, b.bytes()), 68u + 5 + 3);
    EXPECT_EQ(set.Timing().m_iChordTs, 7);
    EXPECT_EQ(set.Timing().m_bSwing1, 0);
    EXPECT_EQ(set.Timing().m_dSwing1Rate, 0.45);

    Block old;
    // 1.100 lacks the integer and the rate that 1.101 has behind the second 9.0, which makes it 12
    // bytes shorter: 56, plus one for "x".
    old.b(1).d(9.0).b(20).b(7).s(4).b(1).b(99).str("").d(9.0).d(1.0).str("x").d(2.0);
    CRuleSmithParamSet set2;
    // With no rate in the file the member must keep the value it had before the load.
    set2.Timing().m_dSwing1Rate = 0.3;
    EXPECT_EQ(Load(set2.Timing(), &G::Serialize1100, old.bytes()), 57u);
    EXPECT_EQ(set2.Timing().m_dSwing1Rate, 0.3);
}

} // namespace

namespace {

// The duration reference is not stored: the set derives it after the load.
TEST(RuleSmithDataTimingStore, APresetLoadDerivesTheDurationReference)
{
    CRuleSmithParamSet source;
    // 1.75 becomes the largest factor, so the derived reference is 100 * 1.75 = 175, while the
    // stored m_dQedGroovDur remains the 95 of the source.
    source.Timing().m_dGroovNote2Dur04 = 1.75;
    CRuleSmithParamSet loaded;
    ASSERT_TRUE(loaded.Load(source.Store(), "t.pr5").ok);
    EXPECT_EQ(loaded.Timing().m_dGroovNote2Dur04, 1.75);
    EXPECT_EQ(loaded.Timing().m_dQedGroovDurRef, 175.0);
    // The stored quick-edit values stay as the file holds them.
    EXPECT_EQ(loaded.Timing().m_dQedGroovDur, 95.0);
}

} // namespace
