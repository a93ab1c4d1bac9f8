// The arpeggio sets 153 and 125 and the cutting-mute sets 133 to 138, 143
// and 144: their statements with the initial parameters, the line each
// parameter reaches, the forms of the execution set, the quick-edit time
// unit and what happens without a Common group.

#include "rulegen/groups/stroke/GoldenCutMuteText.h"
#include "rulegen/groups/stroke/StrokeFixture.h"

#include "rulegen/groups/timbre2/RuleSmithDataTimbre2.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace stroke_test;

namespace {

// Generates nine rule sets through the Stroke group and checks the text they produce, by whole
// golden texts, by single statement lines or by properties such as unique labels. A test sets
// parameters on a group, or on the Common group linked to it, then calls Generate and reads the
// returned lines. Nothing is cached between the two steps, so a parameter has to be changed before
// the Generate call that should show it. The table of sets drives the first three tests, while the
// later ones name their set numbers themselves.
struct NamedSet {
    int no;
    // Compared with the name the generator reports, besides labelling failures, so it must match
    // the set's name exactly.
    const char* name;
    const char* golden;
};
// A set added here is covered at once by the golden, comment and label tests. The per-value cases
// further down need their own entries.
const NamedSet kCutMuteSets[] = {
    {153, "4NoteArp", kArp4Note},     {125, "3NoteArp", kArp3Note},       {135, "CntChordInMeas", kCntChordInMeas},
    {143, "exvCutMute3", kExvCutMute3}, {133, "CutMute1", kCutMute1},     {136, "CutMute2", kCutMute2},
    {138, "CutMute3", kCutMute3},     {144, "CutMute4", kCutMute4},       {134, "execCutMute", kExecCutMute},
};

TEST(RuleSmithDataStrokeCutMuteText, StatementsWithTheInitialParameters)
{
    // One group generates the nine sets in a row, so text left over from the previous set would
    // show up as extra lines in the next comparison.
    Linked l;
    for (const NamedSet& s : kCutMuteSets) {
        SCOPED_TRACE(s.name);
        const Written w = Generate(l.group, s.no);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.no, s.no);
        EXPECT_EQ(w.name, s.name);
        // The leading blank lines are checked on the raw text because the split lines begin with
        // the set's first statement.
        EXPECT_EQ(w.text.substr(0, 2), "\n\n");
        EXPECT_EQ(w.lines, LinesOf(s.golden));
    }
}

// Works on the raw text, byte by byte and line by line, so comment lines are examined along with
// the statements.
TEST(RuleSmithDataStrokeCutMuteText, CommentsAreAsciiAndHoldNoStatement)
{
    Linked l;
    for (const NamedSet& s : kCutMuteSets) {
        SCOPED_TRACE(s.name);
        std::istringstream in(Generate(l.group, s.no).text);
        for (std::string line; std::getline(in, line);) {
            // The unsigned type matters: where plain char is signed, a byte such as 0xE4 would
            // read as -28 and pass the test against 0x80.
            for (unsigned char ch : line)
                EXPECT_LT(ch, 0x80) << line;
            // A '#' in a line that begins with ';' would be a statement that has been commented
            // out. Comments that trail a statement are not examined here.
            if (!line.empty() && line[0] == ';')
                EXPECT_EQ(line.find('#'), std::string::npos) << line;
        }
    }
}

TEST(RuleSmithDataStrokeCutMuteText, NoSetRepeatsAStatementLabel)
{
    // The engine refuses a set that declares a value or event twice or
    // repeats a function or expression number; the form for voice kind 1
    // carries the mute channel under a number of its own.
    const std::regex label("^#(val|evnt|func|exp)([0-9]+):");
    // The same parameter set runs through the three voice kinds. Set 134 changes its form with the
    // kind, so a label clash could exist under one kind and not under another.
    CRuleSmithParamSet set;
    for (int voiceKind : {0, 1, 2})
        for (const NamedSet& s : kCutMuteSets) {
            SCOPED_TRACE(testing::Message() << s.name << ", voice kind " << voiceKind);
            set.m_iVoiceKind = voiceKind;
            // Numbers are kept per keyword and start empty for each set, so #val3 beside #exp3 is
            // allowed and two sets may use the same number.
            std::map<std::string, std::set<int>> seen;
            for (const std::string& line : Generate(set.Stroke(), s.no).lines) {
                std::smatch m;
                // insert() reports false when the number is already there, so a second #exp3 in
                // one set fails and prints the repeated line. Lines with other keywords, such as
                // #prob, do not match and are passed over.
                if (std::regex_search(line, m, label))
                    EXPECT_TRUE(seen[m[1]].insert(std::stoi(m[2])).second) << line;
            }
        }
}

// Generates a set before and after one parameter changes and requires the difference to be exactly
// the one expected line. This catches a value that lands in the wrong statement as well as one
// that leaks into a second statement.
TEST(RuleSmithDataStrokeCutMuteText, EachValueGoesIntoItsOwnLine)
{
    struct Case {
        const char* name;
        int setNo;
        // Takes the whole Linked object because some values belong to the Stroke group and others
        // to the Common group.
        std::function<void(Linked&)> change;
        const char* written;
    };
    // The expected lines fix the number format too. Two-decimal values fill five characters, so
    // 0.5 is written " 0.50" and 12.25 without padding. Time units are rounded to whole numbers of
    // at least three characters, 80.4 to " 80" and 159.6 to "160". The randomness is a percentage
    // written as a fraction, 25 becoming 0.25. A new case needs a value whose written form differs
    // from the initial one, otherwise no line changes and the case fails.
    const Case cases[] = {
        {"125 period tolerance", 125, [](Linked& l) { l.common.m_dCommonDivArp = 0.5; }, "#val2:_val233 *  0.50"},
        {"125 chord window", 125, [](Linked& l) { l.common.m_dCommonDivChord = 12.25; }, "#val3:_val233 * 12.25"},
        {"125 gap", 125, [](Linked& l) { l.common.m_dCommonCnstGap = 6.0; }, "#val1: 6.00"},
        {"125 longest period", 125, [](Linked& l) { l.group.m_dArp3Rng = 2.0; }, "#val5:_val233 *  2.00 * 3"},
        {"125 shortest note", 125, [](Linked& l) { l.group.m_dArp3MinDur = 0.55; }, "#val88:_val233 *  0.55"},
        {"125 chord switch", 125, [](Linked& l) { l.group.m_cArp3SwChord = 0; }, "#val50:0"},
        {"125 key-range switch", 125, [](Linked& l) { l.group.m_cArp3SwKeyRng = 0; }, "#val51:0"},
        {"125 bar-line switch", 125, [](Linked& l) { l.group.m_cArp3SwQntz = 0; }, "#val199:0"},
        {"125 first note", 125, [](Linked& l) { l.group.m_sArp3Velo1 = -300; }, "#val31:-300"},
        {"125 second note", 125, [](Linked& l) { l.group.m_sArp3Velo2 = 7; }, "#val32:7"},
        {"125 third note", 125, [](Linked& l) { l.group.m_sArp3Velo3 = 9; }, "#val33:9"},
        {"125 bass", 125, [](Linked& l) { l.group.m_sArp3VeloBs = -1; }, "#val34:-1"},
        {"153 period tolerance", 153, [](Linked& l) { l.common.m_dCommonDivArp = 0.5; }, "#val2:_val285 *  0.50"},
        {"153 chord window", 153, [](Linked& l) { l.common.m_dCommonDivChord = 0.3; }, "#val3:_val285 *  0.30"},
        {"153 gap", 153, [](Linked& l) { l.common.m_dCommonCnstGap = 10.0; }, "#val1:10.00"},
        {"153 longest period", 153, [](Linked& l) { l.group.m_dArp4Rng = 1.0; }, "#val5:_val285 *  1.00 * 4"},
        {"153 shortest note", 153, [](Linked& l) { l.group.m_dArp4MinDur = 0.25; }, "#val88:_val285 *  0.25"},
        {"153 chord switch", 153, [](Linked& l) { l.group.m_cArp4SwChord = 2; }, "#val50:2"},
        {"153 key-range switch", 153, [](Linked& l) { l.group.m_cArp4SwKeyRng = 0; }, "#val51:0"},
        {"153 bar-line switch", 153, [](Linked& l) { l.group.m_cArp4SwQntz = 0; }, "#val199:0"},
        {"153 first note", 153, [](Linked& l) { l.group.m_sArp4Velo1 = 1; }, "#val31:1"},
        {"153 second note", 153, [](Linked& l) { l.group.m_sArp4Velo2 = 2; }, "#val32:2"},
        {"153 third note", 153, [](Linked& l) { l.group.m_sArp4Velo3 = 3; }, "#val33:3"},
        {"153 fourth note", 153, [](Linked& l) { l.group.m_sArp4Velo4 = 4; }, "#val217:4"},
        {"153 bass", 153, [](Linked& l) { l.group.m_sArp4VeloBs = 5; }, "#val34:5"},
        {"133 switch", 133, [](Linked& l) { l.group.m_cCutMuteMode = 1; }, "#val4:1"},
        {"133 sort", 133, [](Linked& l) { l.common.m_bCommonFngr = 1; },
         "#func18:CQuarnSrchSortArrayEvntType( 10, &_val7)"},
        {"134 length", 134, [](Linked& l) { l.group.m_ulCutMute2Dur = 30; }, "#val3:30"},
        {"134 brightness", 134, [](Linked& l) { l.group.m_sCutMute2Lpf = 41; },
         "#exp2:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,74,_val6,41)"},
        {"134 resonance", 134, [](Linked& l) { l.group.m_sCutMute2Reso = -49; },
         "#exp5:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,71,_val8,-49)"},
        {"134 release", 134, [](Linked& l) { l.group.m_sCutMute2EgRt = 91; },
         "#exp7:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},2,72,_val10,91)"},
        {"136 first place", 136, [](Linked& l) { l.group.m_cCutMute2Mod0 = 1; }, "#val3:1"},
        {"136 second place", 136, [](Linked& l) { l.group.m_cCutMute2Mod1 = 2; }, "#val4:2"},
        {"136 third place", 136, [](Linked& l) { l.group.m_cCutMute2Mod2 = 3; }, "#val5:3"},
        {"136 fourth place", 136, [](Linked& l) { l.group.m_cCutMute2Mod3 = 4; }, "#val25:4"},
        {"136 base", 136, [](Linked& l) { l.group.m_cCutMute2ModBase = 0; }, "#val6:0"},
        {"136 switch", 136, [](Linked& l) { l.group.m_cCutMute2Mode = 1; }, "#val15:1"},
        {"136 length limit", 136, [](Linked& l) { l.group.m_ulCutMute2Div = 480; }, "#val27:480"},
        {"136 random share", 136, [](Linked& l) { l.group.m_cCutMute2Rnd = 50; }, "#val42:50"},
        {"136 sort", 136, [](Linked& l) { l.common.m_bCommonFngr = 1; },
         "#func37:CQuarnSrchSortArrayEvntType( 10, &_val13)"},
        {"138 unit", 138, [](Linked& l) { l.group.m_dCutMute3GrpTime = 80.4; }, "#val78: 80"},
        {"138 switch", 138, [](Linked& l) { l.group.m_cCutMute3Mode = 0; }, "#val89:0"},
        {"138 long notes", 138, [](Linked& l) { l.group.m_dCutMute3Div1 = 2.0; }, "#val30:_val78 * 2.000"},
        {"138 short mean", 138, [](Linked& l) { l.group.m_dCutMute3Div2 = 0.3; }, "#val61:_val78 * 0.300"},
        {"138 randomness", 138, [](Linked& l) { l.group.m_dQedStrokeMuteRnd = 25; }, "#val45:100*(1 -  0.25)"},
        {"138 tolerance", 138, [](Linked& l) { l.common.m_dCommonDivBeat = 0.1; }, "#val52: 0.10"},
        {"138 start", 138, [](Linked& l) { l.group.m_cCutMute3Start = 4; }, "#val79:4"},
        {"138 end", 138, [](Linked& l) { l.group.m_cCutMute3End = 7; }, "#val80:7"},
        {"138 first step", 138, [](Linked& l) { l.group.m_cCutMute3Rthm1 = 1; }, "#val1:1"},
        {"138 sixteenth step", 138, [](Linked& l) { l.group.m_cCutMute3Rthm16 = 1; }, "#val16:1"},
        {"138 seventeenth step", 138, [](Linked& l) { l.group.m_cCutMute3Rthm17 = 1; }, "#val17:1"},
        {"138 last step", 138, [](Linked& l) { l.group.m_cCutMute3Rthm24 = 1; }, "#val24:1"},
        {"138 sort", 138, [](Linked& l) { l.common.m_bCommonFngr = 1; },
         "#func45:CQuarnSrchSortArrayEvntType( 10, &_val56)"},
        {"144 unit", 144, [](Linked& l) { l.group.m_dCutMute4GrpTime = 159.6; }, "#val112:160"},
        {"144 switch", 144, [](Linked& l) { l.group.m_cCutMute4Mode = 1; }, "#val22:1"},
        {"144 long notes", 144, [](Linked& l) { l.group.m_dCutMute4Div1 = 1.0; }, "#val31:_val109 * 1.000"},
        {"144 short mean", 144, [](Linked& l) { l.group.m_dCutMute4Div2 = 0.2; }, "#val62:_val109 * 0.200"},
        {"144 randomness", 144, [](Linked& l) { l.group.m_dQedStrokeMuteRnd = 100; }, "#val46:100*(1 -  1.00)"},
        {"144 template", 144, [](Linked& l) { l.group.m_cCutMute4Tbl = 3; }, "#val88:3"},
        {"144 drawing", 144, [](Linked& l) { l.group.m_cCutMute4TblMod = 1; }, "#val87:1"},
        {"144 tolerance", 144, [](Linked& l) { l.common.m_dCommonDivBeat = 0.05; }, "#val126: 0.05"},
        {"144 sort", 144, [](Linked& l) { l.common.m_bCommonFngr = 2; },
         "#func45:CQuarnSrchSortArrayEvntType( 10, &_val57)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh pair of groups for each case keeps an earlier change out of the "before" text.
        Linked l;
        const std::vector<std::string> before = Generate(l.group, c.setNo).lines;
        c.change(l);
        const std::vector<std::string> after = Generate(l.group, c.setNo).lines;
        // Must stop the test on a mismatch, because the loop below indexes both vectors with the
        // size of one.
        ASSERT_EQ(after.size(), before.size());
        std::vector<std::string> changed;
        for (size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i])
                changed.push_back(after[i]);
        // Comparing whole vectors makes an unchanged text, a wrong line and an additional changed
        // line all fail.
        EXPECT_EQ(changed, std::vector<std::string>{c.written});
    }
}

// The generator neither clamps nor reorders these integers; it writes them in signed decimal. The
// quiet NaN is the exception and comes out as zero.
TEST(RuleSmithDataStrokeCutMuteText, OutOfRangeValuesAreWrittenAsTheyAre)
{
    Linked l;
    G& g = l.group;
    // The byte 255 is -1 as a signed char, and -1 is what the line shows.
    g.m_cCutMute4Tbl = static_cast<signed char>(255);
    // The start lies after the end on purpose: 20 and 3 must both arrive unswapped.
    g.m_cCutMute3Start = 20;
    g.m_cCutMute3End = 3;
    g.m_cCutMute2ModBase = 0;
    // All 32 bits set print as -1, since the length is written as a signed number.
    g.m_ulCutMute2Dur = 0xFFFFFFFFu;
    g.m_sArp3Velo1 = -32768;
    // This one member feeds the randomness line of set 138 and that of set 144, so both are
    // checked below.
    g.m_dQedStrokeMuteRnd = std::numeric_limits<double>::quiet_NaN();
    // Generates the set anew on each call and looks for a complete line, so a number with extra
    // digits or a trailing addition does not match.
    auto has = [&](int setNo, const std::string& line) {
        const std::vector<std::string> lines = Generate(g, setNo).lines;
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(144, "#val88:-1"));
    EXPECT_TRUE(has(138, "#val79:20"));
    EXPECT_TRUE(has(138, "#val80:3"));
    EXPECT_TRUE(has(136, "#val6:0"));
    EXPECT_TRUE(has(134, "#val3:-1"));
    EXPECT_TRUE(has(125, "#val31:-32768"));
    // A value that is no number would make the loader refuse the text.
    EXPECT_TRUE(has(138, "#val45:100*(1 -  0.00)"));
    EXPECT_TRUE(has(144, "#val46:100*(1 -  0.00)"));
}

// Set 134 has three forms, chosen by the voice kind. The second half checks how the voice's timbre
// enters the form used for a newly made parameter set.
TEST(RuleSmithDataStrokeCutMuteText, TheExecutionFollowsTheVoiceKindAndTheVoicesTimbre)
{
    struct Case {
        const char* name;
        int voiceKind;
        short lpf;
        short reso;
        const char* golden;
    };
    // Kind 7 stands for values without a form of their own and must give the same text as kind 0.
    // The last two rows differ in timbre alone and share a golden text, which shows that kind 2
    // ignores brightness and resonance.
    const Case cases[] = {
        {"articulation model, no kind", 0, 0, 0, kExecCutMute},
        {"an unknown kind", 7, 0, 0, kExecCutMute},
        {"articulation model on the mute channel", 1, 0, 0, kExecCutMuteMuteChannel},
        {"Lumo voice: only the length", 2, 0, 0, kExecCutMuteLumo},
        {"Lumo voice whatever the timbre", 2, 9, 9, kExecCutMuteLumo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        set.m_iVoiceKind = c.voiceKind;
        set.Timbre2().m_sTimb1Lpf = c.lpf;
        set.Timbre2().m_sTimb1Reso = c.reso;
        EXPECT_EQ(Generate(set.Stroke(), 134).lines, LinesOf(c.golden));
    }

    // The voice's own brightness and resonance are what the next note gets
    // back, as offsets from 64 summed in 16 bits.
    CRuleSmithParamSet set;
    // Brightness -10 gives 64 - 10 = 54 in #exp3 and #exp4, and resonance 6 gives 64 + 6 = 70 in
    // #exp6.
    set.Timbre2().m_sTimb1Lpf = -10;
    set.Timbre2().m_sTimb1Reso = 6;
    const std::vector<std::string> lines = Generate(set.Stroke(), 134).lines;
    const std::vector<std::string> expected = {
        "#exp3:CQuarnExpStresContCcNoteCreAbs( 1{_thisEvnt},3,74,_val7,54)",
        "#exp4:nSrch:_val11:CQuarnExpStresContCcNoteCreAbs( 1{_evnt1},3,74,_val7,54)",
        "#exp6:nSrch:_val11:CQuarnExpStresContCcNoteCreAbs( 1{_evnt1},3,71,_val9,70)",
    };
    // Each line is searched for separately, so this does not check their order; the golden
    // comparison above does that.
    for (const std::string& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    // 32767 + 64 is 32831, which is past the 16-bit range and wraps to 32831 - 65536 = -32705.
    set.Timbre2().m_sTimb1Reso = 32767;
    const std::vector<std::string> wrapped = Generate(set.Stroke(), 134).lines;
    EXPECT_NE(std::find(wrapped.begin(), wrapped.end(),
                        "#exp6:nSrch:_val11:CQuarnExpStresContCcNoteCreAbs( 1{_evnt1},3,71,_val9,-32705)"),
              wrapped.end());
}

// The written unit is the set's own time multiplied by the quick-edit time and divided by the
// quick-edit base.
TEST(RuleSmithDataStrokeCutMuteText, TheQuickEditScalesTheMuteTimeUnit)
{
    struct Case {
        const char* name;
        std::function<void(G&)> change;
        const char* unit3;
        const char* unit4;
    };
    const Case cases[] = {
        {"at the bases", [](G&) {}, "#val78:120", "#val112:120"},
        {"a quick-edit unit of 60", [](G& g) { g.m_dQedStrokeMuteGrpTime = 60; }, "#val78: 60", "#val112: 60"},
        // Both units follow the rhythm pattern's base while that set is on.
        {"the template's own unit", [](G& g) { g.m_dCutMute4GrpTime = 80; }, "#val78:120", "#val112: 80"},
        {"a unit of 80 through a base of 160",
         [](G& g) {
             // The ratio is 240 / 160 = 1.5, so set 138 goes from its initial 120 to 180 and set
             // 144 from 100 to 150.
             g.m_dQedStrokeMuteGrpTimeBase = 160;
             g.m_dQedStrokeMuteGrpTime = 240;
             g.m_dCutMute4GrpTime = 100;
         },
         "#val78:180", "#val112:150"},
        {"a base of 0 leaves the units",
         [](G& g) {
             // A zero base would mean dividing by zero, so the scaling is skipped: 90 stays 90 and
             // set 144 keeps its initial 120, although the quick-edit time is 60.
             g.m_dQedStrokeMuteGrpTimeBase = 0.0;
             g.m_dQedStrokeMuteGrpTime = 60;
             g.m_dCutMute3GrpTime = 90;
         },
         "#val78: 90", "#val112:120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Linked l;
        c.change(l.group);
        // The unit is the fifth line in both sets. A statement inserted ahead of it moves the
        // index, and at() throws instead of reading past the end if the text is too short.
        EXPECT_EQ(Generate(l.group, 138).lines.at(4), c.unit3);
        EXPECT_EQ(Generate(l.group, 144).lines.at(4), c.unit4);
    }
}

TEST(RuleSmithDataStrokeCutMuteText, SetsThatReadTheCommonGroupWriteNothingWithoutIt)
{
    Linked l;
    // This group is not linked to a parameter set, so it has no Common group to read.
    G bare;
    for (int setNo : {153, 125, 133, 136, 138, 144}) {
        SCOPED_TRACE(setNo);
        // Puts the group in a known state first. The refused call must return 1 and leave set
        // number 19 and its name in place, not a half-written new head.
        ASSERT_EQ(bare.GenerateSub(19), 0);
        EXPECT_EQ(bare.GenerateSet(setNo), 1);
        EXPECT_EQ(bare.GetSetNo(), 19);
        EXPECT_EQ(*bare.GetSetName(), "GetChordNum");
    }
    // The other three sets take nothing from the Common group, so their raw text has to equal that
    // of a linked group.
    for (int setNo : {134, 135, 143}) {
        SCOPED_TRACE(setNo);
        EXPECT_EQ(Generate(bare, setNo).text, Generate(l.group, setNo).text);
    }
}

} // namespace
