// The strum performer, set 146: its statements with the values computed from
// the parameters, and what it does to the onsets, lengths and velocities of
// small chords.

#include "engine/work/QuarnErr.h"
#include "rulegen/groups/stroke/GoldenStrumText.h"
#include "rulegen/groups/stroke/StrokeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

using namespace stroke_test;

namespace {

TEST(RuleSmithDataStrokeStrum, StatementsWithTheInitialParameters)
{
    Linked l;
    const Written w = Generate(l.group, 146);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.no, 146);
    EXPECT_EQ(w.name, "execCutAlt");
    const std::vector<std::string> golden = LinesOf(kExecCutAlt);
    ASSERT_EQ(golden.size(), 508u);
    EXPECT_EQ(w.lines, golden);

    // Without a Common group nothing is written.
    G bare;
    EXPECT_EQ(bare.GenerateSet(146), 1);
    EXPECT_TRUE(bare.GetRuleText()->empty());
}

// The statements (numbered from 1) that a change rewrites, with their text.
using StrumChanges = std::map<int, std::string>;

// The down or up onset table in statements from..from+5.
StrumChanges Table(int from, std::initializer_list<int> values, bool up)
{
    StrumChanges out;
    static const int vals[] = {91, 92, 93, 94, 95, 96};
    static const char* const upVals[] = {"39", "40", "49", "50", "55", "59"};
    static const int steps[] = {3, 4, 6, 6, 7, 7};
    int k = 0;
    for (int v : values) {
        if (up) {
            out[from + k] = std::string("#val") + upVals[k] + ":(((_val" + std::to_string(vals[k]) +
                            "-_val23)*_val17)+(_val58*(" + std::to_string(v) + "))+(_val187*(+" +
                            std::to_string(steps[k]) + ")))*_val31";
        } else {
            out[from + k] = "#val" + std::to_string(vals[k]) + ":" + std::to_string(v);
        }
        ++k;
    }
    return out;
}

// The five velocity values and the five up-minus-down differences.
StrumChanges Velocities(std::initializer_list<int> down, std::initializer_list<int> diff)
{
    StrumChanges out;
    int k = 0;
    for (int v : down) {
        out[140 + k] = "#val" + std::to_string(70 + k) + ":" + std::to_string(v);
        ++k;
    }
    const char* const rest[] = {"+ (-4*_val187)", "+ ( 2*_val187)", "+ ( 3*_val187)", "+ ( 3*_val187)",
                                "+ ( -2*_val187)"};
    k = 0;
    for (int d : diff) {
        out[146 + k] = "#val" + std::to_string(60 + k) + ":_val" + std::to_string(70 + k) + " + (" +
                       std::to_string(d) + "*_val58)" + rest[k] + "+ (_val30*_val47)";
        ++k;
    }
    return out;
}

StrumChanges Merge(StrumChanges a, const StrumChanges& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

TEST(RuleSmithDataStrokeStrum, EachValueGoesIntoItsOwnStatements)
{
    struct Case {
        const char* name;
        std::function<void(Linked&)> change;
        StrumChanges changed;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"group-time factor", [](Linked& l) { l.group.m_dCut1Div2 = 2.5; }, {{12, "#val4:_val194 *  2.50"}}},
        {"thinned notes out of the velocity work", [](Linked& l) { l.group.m_bCut1DelNoteFlg = 1; },
         {{13, "#val213:1"}}},
        {"speed scale 1", [](Linked& l) { l.group.m_dCut1SpeedVeloScl1 = 12.3456; }, {{14, "#val365:12.35"}}},
        {"speed scale 2", [](Linked& l) { l.group.m_dCut1SpeedVeloScl2 = -0.5; }, {{16, "#val364:-0.50"}}},
        {"no random speed", [](Linked& l) { l.group.m_bCut1SpeedRnd = 0; }, {{18, "#val366:0"}}},
        {"beat margin", [](Linked& l) { l.common.m_dCommonDivBeat = 0.3; }, {{20, "#val1:_val4 *  0.30"}}},
        {"all down, not alternate", [](Linked& l) { l.group.m_cCut1Mode = 0; }, {{21, "#val22:0"}}},
        {"no judgement, not alternate either", [](Linked& l) { l.group.m_cCut1Mode = 1; }, {{21, "#val22:0"}}},
        {"tempo switch off", [](Linked& l) { l.group.m_cCut1TempoSw = 0; }, {{22, "#val149:0"}}},
        {"triplets", [](Linked& l) { l.group.m_cCut1TriplSw = -1; }, {{23, "#val9: -1"}}},
        {"constant gap", [](Linked& l) { l.common.m_dCommonCnstGap = 10; }, {{25, "#val6:10.00"}}},
        {"long chords slowly", [](Linked& l) { l.group.m_cCut1LongSw = 1; }, {{26, "#val56:1"}}},
        {"long length by its quick edit", [](Linked& l) { l.group.m_dQedStrokLong = 1.5; }, {{27, "#val89: 1.50"}}},
        {"long length with a base of 0", [](Linked& l) { l.group.m_dQedStrokLongBase = 0; }, {{27, "#val89: 0.00"}}},
        {"long stroke by its quick edit", [](Linked& l) { l.group.m_dQedStrokSpeedL = 2; }, {{28, "#val90: 2.00"}}},
        {"stretch", [](Linked& l) { l.group.m_dCut1Strech = 0.25; },
         {{29, "#val13: 0.75"}, {418, "#val51:_val32 *  0.25"}}},
        {"a stretch that is no number", [nan](Linked& l) { l.group.m_dCut1Strech = nan; },
         {{29, "#val13: 0.00"}, {418, "#val51:_val32 *  0.00"}}},
        {"chord notes by string", [](Linked& l) { l.common.m_bCommonFngr = 1; },
         {{48, "#func12:CQuarnSrchSortArrayEvntType( 10, &_val202)"},
          {96, "#func47:CQuarnSrchSortArrayEvntType( 10, &_val210)"}}},
        {"rush velocity", [](Linked& l) { l.group.m_sCut1RashVelo = -3; }, {{145, "#val30:-3"}}},
        {"rush speed", [](Linked& l) { l.group.m_dCut1RashSpeed = 0.5; },
         {{207, "#val31:_val67*(1-(_val68* 0.50)+((_val90+_val241-0.5)*((2+_val235)/3)*_val56*_val237))"}}},
        // Every down value moves with the offset; the differences the other way.
        {"down offset", [](Linked& l) { l.group.m_sCut1SDnVeloOfst = 6; },
         Velocities({4, 4, -4, 6, 8}, {8, 3, 6, -9, -16})},
        // Lift -4 at its base: (2 x -4)/3 is -2, toward zero.
        {"down lift",
         [](Linked& l) {
             l.group.m_sCut1SDnVeloHi = -4;
             l.group.m_dQedStrokStrength = l.group.m_dQedStrokStrengthBase = 4;
         },
         Velocities({-1, 5, -3, 7, 3}, {13, 2, 5, -10, -11})},
        {"half the tilt", [](Linked& l) { l.group.m_dQedStrokUndu = 6; },
         Velocities({4, 3, -5, 5, 6}, {3, 4, 7, -8, -9})},
        {"inner voices from the outer terms", [](Linked& l) { l.group.m_cCut1VeloModeSw = 1; },
         Velocities({3, 4, 5, 6, 7}, {9, 3, -3, -9, -15})},
        // The fourth voice falls a tick short toward zero: -7 gives -6.
        {"down spread", [](Linked& l) { l.group.m_dCut1DnStrk = -21; }, Table(178, {5, 2, -2, -6, -11, -15}, false)},
        {"down curve 0.5", [](Linked& l) { l.group.m_dCut1DnCrv = 0.5; }, Table(178, {5, 3, 0, -5, -12, -20}, false)},
        {"down curve -0.5", [](Linked& l) { l.group.m_dCut1DnCrv = -0.5; },
         Table(178, {5, -1, -9, -15, -17, -20}, false)},
        {"down shift", [](Linked& l) { l.group.m_sCut1DnSft = -1; }, Table(178, {-1, -5, -10, -16, -21, -26}, false)},
        // 25 gives 24.
        {"up spread", [](Linked& l) { l.group.m_dCut1UpStrk = 51; }, Table(208, {-6, 4, 14, 24, 35, 45}, true)},
        {"up curve 0.5", [](Linked& l) { l.group.m_dCut1UpCrv = 0.5; }, Table(208, {-6, -2, 2, 10, 22, 35}, true)},
        {"up curve -0.5", [](Linked& l) { l.group.m_dCut1UpCrv = -0.5; }, Table(208, {-6, 6, 18, 27, 31, 35}, true)},
        {"up shift", [](Linked& l) { l.group.m_sCut1UpSft = 0; }, Table(208, {0, 8, 16, 24, 33, 41}, true)},
        {"half the speed", [](Linked& l) { l.group.m_dQedStrokSpeed = 5.5; },
         Merge(Table(178, {2, 0, -2, -5, -7, -10}, false), Table(208, {-3, 1, 5, 9, 13, 18}, true))},
        {"a speed base of 0", [](Linked& l) { l.group.m_dQedStrokSpeedBase = 0; },
         Merge(Table(178, {0, 0, 0, 0, 0, 0}, false), Table(208, {0, 0, 0, 0, 0, 0}, true))},
        {"a speed that is no number", [nan](Linked& l) { l.group.m_dQedStrokSpeed = nan; },
         Merge(Table(178, {0, 0, 0, 0, 0, 0}, false), Table(208, {0, 0, 0, 0, 0, 0}, true))},
    };
    Linked plain;
    const std::vector<std::string> before = Generate(plain.group, 146).lines;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Linked l;
        c.change(l);
        const std::vector<std::string> after = Generate(l.group, 146).lines;
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            const auto it = c.changed.find(static_cast<int>(i + 1));
            EXPECT_EQ(after[i], it == c.changed.end() ? before[i] : it->second) << "statement " << i + 1;
        }
    }
}

TEST(RuleSmithDataStrokeStrum, AValueThatIsNoNumberIsReportedOnceUnderItsName)
{
    CQuarnErr::Clear();
    Linked l;
    l.group.m_dQedStrokSpeed = std::numeric_limits<double>::quiet_NaN();
    l.group.m_dCut1Strech = std::numeric_limits<double>::infinity();
    Generate(l.group, 146);
    Generate(l.group, 146);
    CExStringList messages;
    ASSERT_EQ(CQuarnErr::GetMsgStrList(&messages), 0);
    ASSERT_EQ(messages.size(), 2u) << "one notice per value, however often it is written";
    EXPECT_NE(messages[0].find("m_dQedStrokSpeed"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("m_dCut1Strech"), std::string::npos) << messages[1];
    EXPECT_EQ(CQuarnErr::IsError(), 0);
    CQuarnErr::Delete();
}

TEST(RuleSmithDataStrokeStrum, ExtremeParametersStillGiveWholeNumbers)
{
    // Shifts far out of range and a tiny base: every table value is held to
    // the int range, and the text still loads.
    Linked l;
    l.group.m_sCut1DnSft = 32767;
    l.group.m_dCut1DnStrk = 1e300;
    l.group.m_dCut1UpStrk = -1e300;
    l.group.m_dQedStrokSpeedBase = 1e-300;
    l.group.m_sCut1SDnVeloHi = -32768;
    l.group.m_dQedStrokStrengthBase = 1e-300;
    const std::vector<std::string> lines = Generate(l.group, 146).lines;
    ASSERT_EQ(lines.size(), 508u);
    EXPECT_EQ(lines[177], "#val91:2147483647");
    CRuleSmithParamSet set;
    set.Stroke() = l.group;
    set.Stroke().m_dQedStrokSpeedBase = 1e-300;
    set.Stroke().m_dQedStrokStrengthBase = 1e-300;
    analysis_test::AnalysisEngine eng;
    EXPECT_EQ(eng.Load(analysis_test::Work("w1:1/1/0, Note, 60, 240\n"),
                       ConversionText(set, {114, 22, 127, 164, 146})),
              0);
}

// A chord of the keys at beat 2 of the first measure, each note length ticks
// long, with the given velocities (64 where none is given).
struct Strum {
    CRuleSmithParamSet set;
    analysis_test::MasterSong song;
    analysis_test::AnalysisEngine eng;

    Strum()
    {
        song.Meter(0, 4, 4);
        song.Tempo(0, 100);
    }
    // The sets of a strum: all down (149) or no judgement at all (up).
    int Go(const std::string& notes, bool down, std::initializer_list<std::pair<DWORD, int>> velocities = {})
    {
        const std::string rule = down ? ConversionText(set, {114, 22, 127, 19, 164, 149, 146})
                                      : ConversionText(set, {114, 22, 127, 19, 164, 146});
        if (eng.Load(analysis_test::Work(notes), rule))
            return 1;
        for (const auto& [no, velo] : velocities)
            eng.Evnt(no)->SetPost2(static_cast<BYTE>(velo));
        return eng.RunAll();
    }
};

std::string ChordNotes(std::initializer_list<int> keys, int length, const char* at = "1/2/0")
{
    std::string notes;
    int no = 1;
    for (int key : keys)
        notes += "w" + std::to_string(no++) + ":" + at + ", Note, " + std::to_string(key) + ", " +
                 std::to_string(length) + "\n";
    return notes;
}

TEST(RuleSmithDataStrokeStrum, ThreeNotesSpreadAlongTheStroke)
{
    // At tempo 100 the stroke coefficient is 0.92 x (0.25 + 480/640) x 100/125
    // = 0.736, and nothing limits it: the table shifts times 0.736, toward
    // zero. Each note ends a constant gap (4 x 100/120 ticks) earlier.
    struct Case {
        const char* name;
        bool down;
        int length;
        std::vector<int> onsets; // keys 67, 64, 60: the top voice first
        std::vector<int> lengths;
        std::vector<int> velocities;
    };
    // The lowest of three notes takes the second lowest voice's velocity change.
    const Case cases[] = {
        // Down: 5, 1, -4 ticks give 3, 0, -2.
        {"down", true, 240, {483, 480, 478}, {233, 236, 238}, {67, 67, 69}},
        // Up (no stroke bits on a short chord): -6, 2, 10 give -4, 1, 7.
        {"up", false, 240, {476, 481, 487}, {240, 235, 229}, {76, 71, 61}},
        // A chord that lasts the group time with no note after it is long,
        // which without any bit is struck down.
        {"a long chord", false, 480, {483, 480, 478}, {473, 476, 478}, {67, 67, 69}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strum s;
        ASSERT_EQ(s.Go(ChordNotes({60, 64, 67}, c.length), c.down), 0);
        EXPECT_EQ(s.eng.Prob(1, 146), 1);
        for (DWORD no = 1; no <= 3; ++no) {
            SCOPED_TRACE(testing::Message() << "w" << no);
            EXPECT_EQ(s.eng.Reg(no, 0), c.onsets[3 - no]);
            EXPECT_EQ(s.eng.Reg(no, 1), c.lengths[3 - no]);
            EXPECT_EQ(s.eng.Reg(no, 3), c.velocities[3 - no]);
        }
    }

    // Two notes are no strum.
    Strum two;
    ASSERT_EQ(two.Go(ChordNotes({60, 64}, 240), true), 0);
    EXPECT_EQ(two.eng.Prob(1, 146), 0);
    EXPECT_EQ(two.eng.Reg(1, 0), 480);
    EXPECT_EQ(two.eng.Reg(2, 1), 240);
}

TEST(RuleSmithDataStrokeStrum, VelocitiesSlopeAcrossTheVoices)
{
    // Five notes of velocity 64; the voices from the top.
    struct Case {
        const char* name;
        bool down;
        std::vector<int> change; // top voice first
        int bit6;
    };
    const Case cases[] = {
        {"down", true, {3, 3, -5, 5, 7}, 0},
        {"up", false, {12, 7, 2, -3, -8}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strum s;
        ASSERT_EQ(s.Go(ChordNotes({48, 55, 60, 64, 67}, 240), c.down), 0);
        for (DWORD no = 1; no <= 5; ++no)
            EXPECT_EQ(s.eng.Reg(no, 3), 64 + c.change[5 - no]) << "w" << no;
        EXPECT_EQ((s.eng.Reg(1, 4) >> 6) & 1, c.bit6);
        EXPECT_EQ(s.eng.Reg(1, 9) & 8, 8) << "the choking and slide sets leave the note alone";
    }

    // A chord whose velocities spread by 13 keeps them; by 12 they change,
    // each to the note's own velocity plus its change or the average (66.4)
    // plus it, whichever lies further in the change's direction.
    struct Spread {
        int top;
        std::vector<int> velocities; // top voice first
    };
    const Spread spreads[] = {{77, {77, 64, 64, 64, 64}}, {76, {79, 69, 59, 71, 73}}};
    for (const Spread& sp : spreads) {
        SCOPED_TRACE(sp.top);
        Strum s;
        ASSERT_EQ(s.Go(ChordNotes({48, 55, 60, 64, 67}, 240), true, {{5, sp.top}}), 0);
        for (DWORD no = 1; no <= 5; ++no)
            EXPECT_EQ(s.eng.Reg(no, 3), sp.velocities[5 - no]) << "w" << no;
    }
}

TEST(RuleSmithDataStrokeStrum, APreviousChordStillSoundingIsNotLengthened)
{
    // The previous chord lasts from 480 to 1440, over the whole of this
    // chord at 960: the average length of its notes that end in time is 0/0,
    // which counts as no note longer than the limit. Both are struck down
    // with shifts 3, 0 and -2 ticks.
    std::string notes = ChordNotes({60, 64, 67}, 960);
    notes += "w4:1/3/0, Note, 62, 240\nw5:1/3/0, Note, 65, 240\nw6:1/3/0, Note, 69, 240\n";
    Strum s;
    ASSERT_EQ(s.Go(notes, true), 0);
    EXPECT_EQ(s.eng.Prob(1, 146), 1);
    EXPECT_EQ(s.eng.Prob(4, 146), 1);
    // Its own strum leaves them 953, 956 and 958 long (top voice first); this
    // chord's reaches 2 ticks back, so each loses that and a constant gap.
    const int lengths[] = {952, 950, 947};
    for (DWORD no = 1; no <= 3; ++no)
        EXPECT_EQ(s.eng.Reg(no, 1), lengths[no - 1]) << "w" << no;
}

} // namespace
