// The layer sets 258, 259, 238 and 237: the lines their values reach, and
// the layer kinds (register 6) they give the notes of small parts.

#include "rulegen/groups/stroke/LumoFixture.h"

#include <gtest/gtest.h>

using namespace stroke_test;

namespace {

// Four layer sets are tested on two levels. The text tests change members of the stroke group, let
// Generate write one set and look for its value lines in order. The run tests put a few short
// notes through the engine and read back register 6, where 6 stands for slap, 2 for mute, 1 for
// dead and 5 for harmonics. Each run case has its own LumoRun, so no register carries over, and
// members are changed before Go or GoAt is called. The tick limits follow from group time, tempo
// and length factor, so a new default moves the numbers in the cases.
TEST(RuleSmithDataStrokeLumoLayer, HeadsAndValueLines)
{
    struct Case {
        int no;
        const char* name;
        std::vector<std::string> lines;
    };
    {
        Linked l;
        const Case defaults[] = {
            {258, "LumoSlapClean",
             {"#val36:480", "#val27:110", "#val19:_val36 * _val3 *  0.52", "#prob:  1.00",
              "#exp1:_val7:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoSlapClean_***\", 258)"}},
            {259, "LumoDistMuteByDur",
             {"#val38:480", "#val7:53", "#val19:_val38 * _val3 *   0.26", "#prob:  1.00",
              "#exp1:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoDistMuteByDur_***\", 259)"}},
            {238, "LumoMuteByDur",
             {"#val28:480", "#val7:90", "#val19:_val38 *_val3 *  0.13", "#val39:_val38 *_val3 *  0.13", "#prob:  1.00",
              "#exp1:_val25:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoMuteByDur_***\", 238)"}},
            {237, "LumoHarmoByDur",
             {"#val38: 0.80", "#val30:_val92 * _val3 *  0.13", "#val96:_val92 * _val3 *  0.13", "#prob:  1.00",
              "#exp1:_val21:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***ここまでLumoHarmoByDur_***\", 237)"}},
        };
        for (const Case& c : defaults) {
            SCOPED_TRACE(c.name);
            const Written w = Generate(l.group, c.no);
            EXPECT_EQ(w.result, 0);
            EXPECT_EQ(w.name, c.name);
            ASSERT_GE(w.lines.size(), 3u);
            EXPECT_EQ(w.lines[0], "#set:" + std::to_string(c.no));
            EXPECT_EQ(w.lines[1], std::string("#name:") + c.name);
            EXPECT_EQ(w.lines[2], "#dir:0");
            EXPECT_TRUE(HoldsInOrder(w.lines, c.lines));
        }
    }
    {
        Linked l;
        CRuleSmithDataStroke& g = l.group;
        g.m_ulLumoSlapCleanGrpTime = 960;
        // 253 does not fit a signed char and is stored as 253 - 256 = -3; #val27 must show it
        // signed, as -3.
        g.m_cLumoSlapCleanVelo = static_cast<signed char>(253);
        g.m_dLumoSlapCleanLen = 0.75;
        g.m_ulLumoDistMuteGrpTime = 240;
        g.m_cLumoDistMuteKey = 40;
        g.m_dLumoDistMuteLen = 1.5;
        g.m_ulLumoMuteDurGrpTime = 0;
        g.m_cLumoMuteDurVelo = 100;
        g.m_dLumoMuteDurLen = 0.25;
        g.m_dLumoHarmoDurLen = 0.5;
        g.m_dLumoHarmoDurVeloMul = 1.1;
        // The gap factor comes from the Common group and reaches #val39 of 238 and #val96 of 237.
        // By default it equals the sets' own length factors, 0.13, so only different values (0.25
        // and 0.5 against 0.2) show which member feeds which line.
        l.common.m_dCommonMulGap = 0.2;
        const Case changed[] = {
            {258, "LumoSlapClean", {"#val36:960", "#val27:-3", "#val19:_val36 * _val3 *  0.75"}},
            {259, "LumoDistMuteByDur", {"#val38:240", "#val7:40", "#val19:_val38 * _val3 *   1.50"}},
            {238, "LumoMuteByDur", {"#val28:0", "#val7:100", "#val19:_val38 *_val3 *  0.25", "#val39:_val38 *_val3 *  0.20"}},
            {237, "LumoHarmoByDur", {"#val38: 1.10", "#val30:_val92 * _val3 *  0.50", "#val96:_val92 * _val3 *  0.20"}},
        };
        for (const Case& c : changed) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(HoldsInOrder(Generate(g, c.no).lines, c.lines));
        }
        // Without a Common group the least gap is the constant.
        CRuleSmithDataStroke alone;
        // The length is moved off its default so that #val19 follows the member (0.25) while
        // #val39 stays at 0.13.
        alone.m_dLumoMuteDurLen = 0.25;
        EXPECT_TRUE(HoldsInOrder(Generate(alone, 238).lines, {"#val19:_val38 *_val3 *  0.25", "#val39:_val38 *_val3 *  0.13"}));
        EXPECT_TRUE(HoldsInOrder(Generate(alone, 237).lines, {"#val96:_val92 * _val3 *  0.13"}));
    }
}

TEST(RuleSmithDataStrokeLumoLayer, TheHarmonicsSetWritesMuteForWaveOneElseHarmonics)
{
    // Wave 2 is included to show that the choice is "equal to 1" and not "other than 0": 1 gives
    // kind 2, while both 0 and 2 give kind 5.
    for (int wave : {1, 0, 2}) {
        SCOPED_TRACE(wave);
        CRuleSmithDataStroke g;
        g.m_cLumoHarmoDurWave = static_cast<signed char>(wave);
        const std::string kind = wave == 1 ? "2" : "5";
        const std::vector<std::string> lines = Generate(g, 237).lines;
        EXPECT_TRUE(HoldsInOrder(lines, {"#func65:CQuarnSrchPutNoteInfo( _evnt1, 6, " + kind + ")",
                                         "#func66:CQuarnSrchPutNoteInfo( _evnt2, 6, " + kind + ")",
                                         "#func67:CQuarnSrchPutNoteInfoType( _val58, _evnt3, 6, " + kind + ")",
                                         "#func72:CQuarnSrchPutNoteInfoType( _val9, _evnt9, 6, " + kind + ")"}));
        const std::string text = Generate(g, 237).text;
        EXPECT_NE(text.find(wave == 1 ? "LUMO_MUTE" : "LUMO_HARMO"), std::string::npos);
    }
}

// The chord of a case: notes at tick 0 (numbered from 1), then a far note
// at beat 3 that is left alone (long and soft).
struct LayerChord {
    const char* name;
    // In the order tick, key, length, velocity; trailing values may be left out, as in {960}. The
    // list does not own its notes: they live as long as the case array they are written in, so a
    // case must not outlive it.
    std::initializer_list<At> notes;
    std::vector<int> kinds; // register 6 of the chord's notes afterwards
};

void CheckKinds(LumoRun& r, const LayerChord& c)
{
    // Runs over the expected kinds, not over the notes, so a trailing note without an entry, such
    // as the one at 960, is not checked.
    for (size_t i = 0; i < c.kinds.size(); ++i)
        EXPECT_EQ(r.Reg(DWORD(i + 1), 6), c.kinds[i]) << "w" << i + 1;
}

// The chord is judged as a whole. Velocities 120 and 111 have a mean of 115.5 and pass, 120 and
// 100 have exactly 110 and fail; one note of 210 ticks, over the limit of 208, keeps the slap from
// its short neighbour as well.
TEST(RuleSmithDataStrokeLumoLayer, SlapsShortLoudNotesOfOneOrTwo)
{
    // At tempo 100 the limit is 480 x 100/120 x 0.52 = 208 ticks; the mean
    // velocity must exceed 110.
    const LayerChord cases[] = {
        {"single note", {{0, 40, 100, 120}}, {6}},
        {"two notes", {{0, 40, 100, 120}, {0, 47, 100, 111}}, {6, 6}},
        {"three notes", {{0, 40, 100, 120}, {0, 47, 100, 120}, {0, 52, 100, 120}}, {0, 0, 0}},
        {"mean velocity at the limit", {{0, 40, 100, 120}, {0, 47, 100, 100}}, {0, 0}},
        {"one note over the length limit", {{0, 40, 100, 120}, {0, 47, 210, 120}}, {0, 0}},
        {"just under it", {{0, 40, 205, 120}}, {6}},
    };
    for (const LayerChord& c : cases) {
        SCOPED_TRACE(c.name);
        LumoRun r;
        ASSERT_EQ(r.GoAt(c.notes, {258}), 0);
        CheckKinds(r, c);
    }
    {
        // Loud enough even for the mean over three notes: still no slap.
        SCOPED_TRACE("three notes over a low velocity limit");
        LumoRun r;
        // With the limit at 60 and a mean of 120, the number of notes is the one condition left
        // that can refuse the slap.
        r.set.Stroke().m_cLumoSlapCleanVelo = 60;
        ASSERT_EQ(r.GoAt({{0, 40, 100, 120}, {0, 47, 100, 120}, {0, 52, 100, 120}}, {258}), 0);
        for (DWORD no = 1; no <= 3; ++no)
            EXPECT_EQ(r.Reg(no, 6), 0) << "w" << no;
    }
    // A note that has a layer already, or belongs to a hammer-on, stays.
    for (const auto& [reg, value] : {std::pair{6, 1}, std::pair{9, 1 << 7}}) {
        SCOPED_TRACE(reg);
        LumoRun r;
        // The 0 ahead of 258 is the place of the extra rule text, so the register is already
        // written on the note with key 40 when 258 looks at it.
        ASSERT_EQ(r.GoAt({{0, 40, 100, 120}}, {0, 258}, analysis_test::SetRegisters("Key", {{40, reg, value}})), 0);
        EXPECT_EQ(r.Reg(1, 6), reg == 6 ? 1 : 0);
    }
}

TEST(RuleSmithDataStrokeLumoLayer, MutesShortLowNotesAtEightyBeatsAMinute)
{
    // At tempo 100 the limit is 480 x 100/80 x 0.26 = 156 ticks; the top
    // key must lie below 53; a kind given before is overwritten.
    const LayerChord cases[] = {
        {"single low note", {{0, 52, 150}}, {2}},
        {"two notes, only the top one tested", {{0, 52, 150}, {0, 70, 150}}, {0, 0}},
        {"two low notes", {{0, 52, 150}, {0, 45, 150}}, {2, 2}},
        {"top key at the limit", {{0, 53, 150}}, {0}},
        {"too long", {{0, 52, 158}}, {0}},
        {"three notes", {{0, 40, 100}, {0, 45, 100}, {0, 50, 100}}, {0, 0, 0}},
    };
    for (const LayerChord& c : cases) {
        SCOPED_TRACE(c.name);
        LumoRun r;
        // Every note at tick 0 gets kind 6 before 259 runs. A mute then proves the overwriting,
        // and a refused chord shows the 6 it had.
        ASSERT_EQ(r.Go(NotesAt(c.notes), {0, 259}, analysis_test::SetRegisters("Time", {{0, 6, 6}})), 0);
        // A 0 in the case means "not touched", which here reads back as 6; CheckKinds would
        // wrongly expect 0.
        for (size_t i = 0; i < c.kinds.size(); ++i)
            EXPECT_EQ(r.Reg(DWORD(i + 1), 6), c.kinds[i] ? c.kinds[i] : 6) << "w" << i + 1;
    }
}

// Length and gap decide whether a kind is given, the mean velocity decides which: 100 and 82 have
// a mean of 91, above 90, and give mute, while exactly 90 gives dead. The end of the part counts
// as a gap.
TEST(RuleSmithDataStrokeLumoLayer, ShortNotesBeforeAGapBecomeMuteWhenLoudAndDeadWhenSoft)
{
    // Group time 480 at tempo 100: limit and least gap 480 x 100/120 x 0.13
    // = 52 ticks.
    const LayerChord cases[] = {
        {"loud", {{0, 52, 40, 91}, {960}}, {2}},
        {"velocity at the limit", {{0, 52, 40, 90}, {960}}, {1}},
        {"two notes, mean above", {{0, 52, 40, 100}, {0, 45, 40, 82}, {960}}, {2, 2}},
        {"too long", {{0, 52, 55, 100}, {960}}, {0}},
        {"last in the part", {{0, 52, 40, 100}}, {2}},
    };
    for (const LayerChord& c : cases) {
        SCOPED_TRACE(c.name);
        LumoRun r;
        ASSERT_EQ(r.GoAt(c.notes, {19, 238}), 0);
        CheckKinds(r, c);
    }
    {
        SCOPED_TRACE("no gap");
        LumoRun r;
        // The note ends at tick 40 and the next starts at 60; these 20 ticks are less than the
        // least gap of 52.
        ASSERT_EQ(r.GoAt({{0, 52, 40, 100}, {60}}, {19, 238}), 0);
        EXPECT_EQ(r.Reg(1, 6), 0);
    }
    {
        SCOPED_TRACE("base value 0");
        LumoRun r;
        r.set.Stroke().m_ulLumoMuteDurGrpTime = 0;
        ASSERT_EQ(r.GoAt({{0, 52, 40, 100}}, {19, 238}), 0);
        EXPECT_EQ(r.Reg(1, 6), 0);
        // The same note becomes mute with the default group time. The probability of 0 shows that
        // the set did not apply at all, rather than applying and writing a 0.
        EXPECT_EQ(r.Prob(1, 238), 0);
    }
}

TEST(RuleSmithDataStrokeLumoLayer, ShortChordsOfThreeOrMoreAtAStrokeBecomeHarmonics)
{
    // The later note of a stroke pair (bit 0 of register 4), three notes of
    // 40 ticks at velocity 100; group time 480, limit 52 ticks.
    struct Case {
        const char* name;
        int wave;
        // Value written to register 4 before 237 runs: 1 has bit 0 set, 2 has only bit 1 and so
        // does not fit.
        int stroke;
        int length;
        int kind;
        // Expected velocity in register 3. A chord that gets a layer is also scaled by the default
        // factor, 100 x 0.80 = 80, whichever kind is written; a refused chord keeps its 100.
        int velo;
    };
    const Case cases[] = {
        {"harmonics", 0, 1, 40, 5, 80},
        {"mute", 1, 1, 40, 2, 80},
        {"no fitting stroke", 0, 2, 40, 0, 100},
        {"too long", 0, 1, 55, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoRun r;
        r.set.Stroke().m_cLumoHarmoDurWave = static_cast<signed char>(c.wave);
        const std::string strokes = analysis_test::SetRegisters("Time", {{0, 4, c.stroke}});
        ASSERT_EQ(r.GoAt({{0, 52, c.length, 100}, {0, 57, c.length, 100}, {0, 62, c.length, 100}}, {19, 0, 237},
                       strokes),
                  0);
        for (DWORD no = 1; no <= 3; ++no) {
            EXPECT_EQ(r.Reg(no, 6), c.kind) << "w" << no;
            EXPECT_EQ(r.Reg(no, 3), c.velo) << "w" << no;
        }
    }
    {
        SCOPED_TRACE("two notes");
        LumoRun r;
        // Stroke and length both fit here, so the missing third note alone keeps the layer away.
        ASSERT_EQ(r.GoAt({{0, 52, 40, 100}, {0, 57, 40, 100}}, {19, 0, 237},
                       analysis_test::SetRegisters("Time", {{0, 4, 1}})),
                  0);
        EXPECT_EQ(r.Reg(1, 6), 0);
    }
}

} // namespace
