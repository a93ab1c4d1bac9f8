// What the layer sets write for each voice: the pop-vocal form, the Lumo
// form by category and brass mode, the articulation-model form, and the
// voices for which a set writes nothing.

#include "AnalysisFixture.h"
#include "GoldenTuneText.h"

#include "engine/work/QuarnErr.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace analysis_test;

namespace {

// Checks the layer sets, whose text depends on the voice kind, the category, the brass mode and
// the pop-vocal switch of the parameter set that owns the group. A test picks a voice, fills its
// Lumo table through PopVocalTable or KindsInUse, and generates the sets, comparing them with
// golden sections or with tables of names, kinds and windows. The velocity windows are computed
// from the kind number, so a window in the text tells which slot it was taken from. Assemble looks
// at the whole rule text instead, to see how a set with an empty text appears in the index. Tests
// on missing layers count the notices in the shared CQuarnErr list and clear it first.
std::map<std::string, std::vector<std::string>> ReadTuneGolden()
{
    std::map<std::string, std::vector<std::string>> out;
    std::istringstream in(GoldenTuneText());
    std::string line, key;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        if (line[0] == '@')
            key = line.substr(1);
        else
            out[key].push_back(line);
    }
    return out;
}

// Sets 282 to 293 stand for the values 0 to 11, the set number less 282, which their #func2 line
// compares with. Set 307 lies outside that run and has a pop-vocal form only.
const int kTuneSets[] = {282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 307};

// The pop-vocal layer table of the golden texts: one slot per syllable kind.
void PopVocalTable(CRuleSmithDataLumo& lumo)
{
    // Indexed by slot in the loop below, so the list must hold at least kSlots kinds.
    const int kinds[] = {43, 44, 45, 48, 49, 39, 52, 46, 47, 51, 53, 16, 50};
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s) {
        const int k = kinds[s];
        lumo.SetChkLumo(s, 1);
        lumo.SetCmbLumo(s, k);
        for (int v = 0; v < CRuleSmithDataLumo::kVariants; ++v) {
            // The window moves up by one with each variant, so that a mixed-up variant shows in
            // the text: kind 43 gets 43 to 107 for variant 0 and 44 to 108 for variant 1. The sums
            // have to stay within 127, the top of a signed char.
            lumo.SetVeloMin(s, v, static_cast<signed char>(k + v));
            lumo.SetVeloMax(s, v, static_cast<signed char>(k + 64 + v));
        }
        // Bank and program numbers are derived from the kind as well: kind 43 gets 93, 3 and 44.
        lumo.SetVocalBnkM(s, static_cast<signed char>(k + 50));
        lumo.SetVocalBnkL(s, static_cast<signed char>(k % 10));
        lumo.SetVocalPG(s, static_cast<signed char>(k + 1));
    }
}

// A Lumo table with the given kinds in use, the slot of kind K at K+1..K+64.
void KindsInUse(CRuleSmithDataLumo& lumo, std::initializer_list<int> kinds)
{
    // Switches off whatever an earlier call or the defaults left in use, so the same parameter set
    // can be given another list of kinds. The kinds then fill the slots from 0 upwards, and the
    // list must not be longer than kSlots.
    for (int s = 0; s < CRuleSmithDataLumo::kSlots; ++s)
        lumo.SetChkLumo(s, 0);
    int s = 0;
    for (int k : kinds) {
        lumo.SetChkLumo(s, 1);
        lumo.SetCmbLumo(s, k);
        // All variants of a slot share one window here; kind 16 gets 17 to 80.
        for (int v = 0; v < CRuleSmithDataLumo::kVariants; ++v) {
            lumo.SetVeloMin(s, v, static_cast<signed char>(k + 1));
            lumo.SetVeloMax(s, v, static_cast<signed char>(k + 64));
        }
        ++s;
    }
}

std::string LineStarting(const std::vector<std::string>& lines, const std::string& head)
{
    for (const std::string& l : lines)
        if (l.rfind(head, 0) == 0)
            return l;
    // Stands for a missing line. Statements start with a number sign, so this text cannot be
    // mistaken for one, and callers can compare against it to test that a line is absent.
    return "<none>";
}

TEST(RuleSmithDataAnalysisTuneText, PopVocalSetsWriteEverySyllableWithItsWindowsAndProgram)
{
    CRuleSmithParamSet set;
    // The pop-vocal form needs all three settings together: voice kind 2, category 5 and the
    // switch in the strings group.
    set.m_iVoiceKind = 2;
    set.m_iCategory = 5;
    set.Strings().m_bChange_p_f_PopVocal = 1;
    PopVocalTable(set.Lumo());
    const auto golden = ReadTuneGolden();
    for (int no : kTuneSets) {
        SCOPED_TRACE(no);
        const Written w = Generate(set, no);
        EXPECT_EQ(w.result, 0);
        // A missing section makes at() throw, which fails the test instead of comparing against an
        // empty list.
        const auto& lines = golden.at(std::to_string(no));
        EXPECT_EQ(w.lines, lines);
        EXPECT_EQ(w.name, lines[1].substr(6));
        EXPECT_EQ(w.no, no);
    }
}

TEST(RuleSmithDataAnalysisTuneText, LumoFormForAGuitarAndForStrings)
{
    const auto golden = ReadTuneGolden();
    CRuleSmithParamSet set;
    set.m_iVoiceKind = 2;
    set.m_iCategory = 0;
    // Set 283 takes kind 6 for a guitar, so its window is 7 to 70, and set 287 takes kind 10 with
    // 11 to 74.
    KindsInUse(set.Lumo(), {0, 6, 7, 10});
    set.Stroke().m_dCutMuteHarmoVeloMul = 0.5;
    EXPECT_EQ(Generate(set, 283).lines, golden.at("lumo283"));
    EXPECT_EQ(Generate(set, 287).lines, golden.at("lumo287"));

    set.m_iCategory = 2;
    // The guitar's kinds are gone after this call, so set 282 has to find kind 16 to get its
    // window.
    KindsInUse(set.Lumo(), {16});
    const Written w = Generate(set, 282);
    EXPECT_EQ(w.lines, golden.at("lumo282"));
    EXPECT_EQ(w.name, "LUMO_tune_Str_Legarto");
}

TEST(RuleSmithDataAnalysisTuneText, LumoFormNamesQueriesAndGatesFollowTheCategory)
{
    // One voice of the table test: its category, its brass mode and the kinds its Lumo table
    // offers.
    struct Column {
        int category;
        signed char brass;
        std::initializer_list<int> kinds;
    };
    // The position in this list is the index into the cells and gates of the rows below, so both
    // must stay in the same order. Each list holds the kinds its column asks for, which the check
    // for no notices at the end relies on.
    const Column columns[] = {
        {0, 1, {0, 6, 7, 8, 9, 10, 11, 20}},          // guitar
        {2, 1, {16, 13, 14, 15, 17, 18, 19, 20}},     // strings
        {3, 1, {21, 13, 14, 15, 22, 24, 25, 26, 23}}, // brass section
        {3, 0, {16, 14, 15, 28, 29, 30, 26, 23}},     // trumpet
        {4, 1, {16, 27, 14, 15, 31, 30}},             // sax
        {5, 1, {36, 35, 37, 38, 39, 40, 41, 42}},     // vocal, not pop
        {1, 1, {0, 6, 16, 21, 36}},                   // a category with no column
    };
    struct Cell {
        const char* name;
        int kind; // the kind whose window is written; -1 for 0..0
    };
    // What one set writes for the seven voices, and for which of them its fourth statement reads
    // Prob299.
    struct Row {
        int setNo;
        Cell cells[7];
        std::array<bool, 7> gate;
    };
    // The C6 gate: strings, brass, trumpet, sax, vocal, or some of them.
    const std::array<bool, 7> g2345 = {false, true, true, true, true, true, false};
    // The digits in these names are the categories that get the gate. Category 3 covers two
    // columns, the brass section and the trumpet, which differ by brass mode alone. Here the sax,
    // category 4, goes without.
    const std::array<bool, 7> g235 = {false, true, true, true, false, true, false};
    const std::array<bool, 7> g23 = {false, true, true, true, false, false, false};
    // Voices without a layer of their own for a set have kind -1, yet some still get their own
    // name and the gate, such as the trumpet in set 288 and the strings in set 290. Elsewhere the
    // set's general name is used, which for set 290 is the brass one.
    const Row rows[] = {
        {282,
         {{"LUMO_tune_Gtr_NORMAL", 0},
          {"LUMO_tune_Str_Legarto", 16},
          {"LUMO_tune_Brass_Attack", 21},
          {"LUMO_tune_Trp_Legato", 16},
          {"LUMO_tune_Sax_Legarto", 16},
          {"LUMO_tune_Hmm_Legarto", 36},
          {"LUMO_tune_NORMAL", -1}},
         g2345},
        {283,
         {{"LUMO_tune_DEAD", 6},
          {"LUMO_tune_Str_p", 13},
          {"LUMO_tune_Brass_p", 13},
          {"LUMO_tune_Trp_mf", 14},
          {"LUMO_tune_Sax_mp", 27},
          {"LUMO_tune_Hmm", 35},
          {"LUMO_tune_DEAD", -1}},
         g2345},
        {284,
         {{"LUMO_tune_MUTE", 7},
          {"LUMO_tune_Str_mf", 14},
          {"LUMO_tune_Brass_mf", 14},
          {"LUMO_tune_Trp_f", 15},
          {"LUMO_tune_Sax_mf", 14},
          {"LUMO_tune_Wow", 37},
          {"LUMO_tune_MUTE", -1}},
         g2345},
        {285,
         {{"LUMO_tune_HAMMER", 8},
          {"LUMO_tune_Str_f", 15},
          {"LUMO_tune_Brass_f", 15},
          {"LUMO_tune_Trp_ff", 28},
          {"LUMO_tune_Sax_f", 15},
          {"LUMO_tune_Wow_Legato", 38},
          {"LUMO_tune_HAMMER", -1}},
         g2345},
        {286,
         {{"LUMO_tune_SLIDE", 9},
          {"LUMO_tune_Str_Spic_f", 17},
          {"LUMO_tune_Brass_Scoops", 22},
          {"LUMO_tune_Trp_Straight", 29},
          {"LUMO_tune_Sax_Growl", 31},
          {"LUMO_tune_Hee", 39},
          {"LUMO_tune_SLIDE", -1}},
         g2345},
        {287,
         {{"LUMO_tune_HARMO", 10},
          {"LUMO_tune_Str_Spic_ff", 18},
          {"LUMO_tune_Brass_Falls_mf", 24},
          {"LUMO_tune_Trp_Falls", 30},
          {"LUMO_tune_Sax_Falls", 30},
          {"LUMO_tune_Hee_Legato", 40},
          {"LUMO_tune_HARMO", -1}},
         g2345},
        {288,
         {{"LUMO_tune_SLAP", 11},
          {"LUMO_tune_tremolo", 19},
          {"LUMO_tune_Brass_Falls_f", 25},
          {"LUMO_tune_Trp_NA", -1},
          {"LUMO_tune_SLAP", -1},
          {"LUMO_tune_Aaa", 41},
          {"LUMO_tune_SLAP", -1}},
         g235},
        {289,
         {{"LUMO_tune_GlissDown", 20},
          {"LUMO_tune_Str_GlissDown", 20},
          {"LUMO_tune_Brass_GlissUp", 26},
          {"LUMO_tune_Trp_GlissUp", 26},
          {"LUMO_tune_GlissDown", -1},
          {"LUMO_tune_Aaa_Legato", 42},
          {"LUMO_tune_GlissDown", -1}},
         g235},
        {290,
         {{"LUMO_tune_NA", -1},
          {"LUMO_tune_Str_NA", -1},
          {"LUMO_tune_Brass_Shake", 23},
          {"LUMO_tune_Trp_Shake", 23},
          {"LUMO_tune_Brass_Shake", -1},
          {"LUMO_tune_Brass_Shake", -1},
          {"LUMO_tune_Brass_Shake", -1}},
         g23},
    };
    CQuarnErr::Clear();
    for (int c = 0; c < 7; ++c) {
        // One parameter set serves all rows of a column, so the sets are also shown not to disturb
        // each other when written in turn.
        CRuleSmithParamSet set;
        set.m_iVoiceKind = 2;
        set.m_iCategory = columns[c].category;
        set.Brass().m_cLumoBrass = columns[c].brass;
        set.Strings().m_bChange_p_f_PopVocal = 0;
        KindsInUse(set.Lumo(), columns[c].kinds);
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "set " << row.setNo << ", column " << c);
            const Cell& cell = row.cells[c];
            const Written w = Generate(set, row.setNo);
            ASSERT_EQ(w.result, 0);
            EXPECT_EQ(w.name, cell.name);
            EXPECT_EQ(w.lines[1], std::string("#name:") + cell.name);
            EXPECT_EQ(w.lines[3] == "#val10:_thisEvnt.Prob299", row.gate[c]);
            EXPECT_EQ(LineStarting(w.lines, "#func2:"),
                      "#func2:CQuarnSrchValCmp( _val1, " + std::to_string(row.setNo - 282) + ", 0, &_val2)");
            // The same arithmetic as in KindsInUse: kind 14 must give 15 to 78. A window of 0 to 0
            // is the answer where no layer is meant.
            const int min = cell.kind < 0 ? 0 : cell.kind + 1;
            const int max = cell.kind < 0 ? 0 : cell.kind + 64;
            EXPECT_EQ(LineStarting(w.lines, "#val8:"), "#val8:" + std::to_string(min));
            EXPECT_EQ(LineStarting(w.lines, "#val9:"), "#val9:" + std::to_string(max));
            // Only a guitar's harmonics are played softer after cut-mute.
            EXPECT_EQ(LineStarting(w.lines, "#val15:") != "<none>", row.setNo == 287 && c == 0);
        }
    }
    EXPECT_EQ(CQuarnErr::GetMsgCount(), 0) << "every layer asked for is there";
    CQuarnErr::Delete();
}

TEST(RuleSmithDataAnalysisTuneText, TrumpetNamesGoWithAnyBrassModeButOne)
{
    // Mode 1 is the one that selects the brass section names in the table above; zero, a larger
    // and a negative value must all lead to the trumpet.
    for (signed char brass : {0, 2, -1}) {
        SCOPED_TRACE(int(brass));
        CRuleSmithParamSet set;
        set.m_iVoiceKind = 2;
        set.m_iCategory = 3;
        set.Brass().m_cLumoBrass = brass;
        EXPECT_EQ(Generate(set, 282).name, "LUMO_tune_Trp_Legato");
    }
}

TEST(RuleSmithDataAnalysisTuneText, ArticulationModelVoicesMarkTheirChannels)
{
    // Name in the text and name reported are kept apart because set 288 writes "ZEMQ_tune_H_C" but
    // reports "ZEMQ_tune_HC". The extra lines follow the #prob statement.
    struct Row {
        int setNo;
        const char* name;
        const char* reported;
        std::vector<std::string> extra;
    };
    const Row rows[] = {
        {282, "ZEMQ_tune_NORMAL", "ZEMQ_tune_NORMAL", {}},
        {283, "ZEMQ_tune_L_MUTE", "ZEMQ_tune_L_MUTE", {}},
        {284, "ZEMQ_tune_R_MUTE", "ZEMQ_tune_R_MUTE", {}},
        {285, "ZEMQ_tune_HAMMER", "ZEMQ_tune_HAMMER", {}},
        {286, "ZEMQ_tune_PULL", "ZEMQ_tune_PULL", {}},
        {287, "ZEMQ_tune_SLIDE", "ZEMQ_tune_SLIDE", {}},
        {288, "ZEMQ_tune_H_C", "ZEMQ_tune_HC", {"#exp1:CQuarnExpKeySft( 1{_thisEvnt}, -1)"}},
        {289,
         "ZEMQ_tune_CHO",
         "ZEMQ_tune_CHO",
         {"#exp1:CQuarnExpKeySft( 1{_thisEvnt}, -2)", "#exp2:CQuarnExpStresVeloNoteRel( 1{_thisEvnt}, -20)"}},
        {290, "ZEMQ_tune_VIB", "ZEMQ_tune_VIB", {}},
        {291, "ZEMQ_tune_OPEN", "ZEMQ_tune_OPEN", {}},
        {292, "ZEMQ_tune_LMS", "ZEMQ_tune_LMS", {}},
        {293, "ZEMQ_tune_EX", "ZEMQ_tune_EX", {}},
    };
    // Voice kind 1 gets the channel form for all twelve sets. The guitar and the vocal below are
    // Lumo voices, which share it from set 291 on.
    CRuleSmithParamSet model;
    model.m_iVoiceKind = 1;
    model.m_iCategory = 5;
    CRuleSmithParamSet guitar;
    guitar.m_iVoiceKind = 2;
    guitar.m_iCategory = 0;
    CRuleSmithParamSet vocal; // a Lumo vocal voice without the pop-vocal switch
    vocal.m_iVoiceKind = 2;
    vocal.m_iCategory = 5;
    vocal.Strings().m_bChange_p_f_PopVocal = 0;
    for (const Row& row : rows) {
        // The common body of the channel sets. The compared value moves with the set number, so
        // set 289 compares with 7.
        std::vector<std::string> expected = {"#set:" + std::to_string(row.setNo),
                                             std::string("#name:") + row.name,
                                             "#dir:0",
                                             "#func1:CQuarnSrchGetGen( _thisEvnt, &_val1)",
                                             "#func2:CQuarnSrchValCmp( _val1, " + std::to_string(row.setNo - 282) +
                                                 ", 0, &_val2)",
                                             "#func3:CQuarnSrchBreak( _val2)",
                                             "#prob:1"};
        expected.insert(expected.end(), row.extra.begin(), row.extra.end());
        for (CRuleSmithParamSet* set : {&model, &guitar, &vocal}) {
            // Below 291 a Lumo voice has its own form, with another name and a velocity window.
            if (set != &model && row.setNo < 291)
                continue;
            SCOPED_TRACE(testing::Message() << "set " << row.setNo << ", voice kind " << set->m_iVoiceKind);
            const Written w = Generate(*set, row.setNo);
            EXPECT_EQ(w.result, 0);
            EXPECT_EQ(w.lines, expected);
            EXPECT_EQ(w.name, row.reported);
        }
    }
}

TEST(RuleSmithDataAnalysisTuneText, VoicesWithoutALayerFormGetAnEmptyTextUnderTheSetNumber)
{
    struct Case {
        int voiceKind;
        int category;
        BOOL popVocal;
        int setNo;
    };
    // The first line has voice kinds without any layer form. Each case of the second line misses
    // one condition for set 307: the first has the wrong voice kind, the second lacks the switch,
    // and the last two have the wrong category.
    const Case cases[] = {
        {0, 0, 0, 282}, {0, 5, 1, 287}, {3, 0, 0, 290}, {-1, 2, 0, 285},
        {1, 5, 1, 307}, {2, 5, 0, 307}, {2, 0, 1, 307}, {2, 4, 1, 307},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "voice kind " << c.voiceKind << ", set " << c.setNo);
        CRuleSmithParamSet set;
        set.m_iVoiceKind = c.voiceKind;
        set.m_iCategory = c.category;
        set.Strings().m_bChange_p_f_PopVocal = c.popVocal;
        // Writes a set with a known name first, so that the name left standing after the empty set
        // can be recognised.
        ASSERT_EQ(Generate(set, 30).result, 0);
        const Written w = Generate(set, c.setNo);
        // Answered as written, so the index line shows the number with the
        // name of the set written before.
        EXPECT_EQ(w.result, 0);
        // Number and text move on to the new set while the name does not, so a caller cannot take
        // the answer 0 as a sign that all three belong together.
        EXPECT_EQ(w.text, "");
        EXPECT_EQ(w.no, c.setNo);
        EXPECT_EQ(w.name, "whichBeatChordFirst");
    }
}

// The index lines of an assembled rule text ("; set:N(name)") and its
// "#set:" lines.
struct Assembled {
    std::vector<std::string> index;
    std::vector<std::string> sets;
};
// Builds the complete rule text and sorts out the two kinds of lines by their first characters,
// keeping their order. The order matters for the index, where a test looks at the line before a
// given one.
Assembled Assemble(CRuleSmithParamSet& set)
{
    std::string text;
    set.BuildRuleText(text);
    Assembled a;
    for (const std::string& line : SplitRuleTextLines(text)) {
        if (line.rfind("; set:", 0) == 0)
            a.index.push_back(line);
        if (line.rfind("#set:", 0) == 0)
            a.sets.push_back(line);
    }
    return a;
}
bool Holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(RuleSmithDataAnalysisTuneText, AnEmptyLayerSetStandsInTheIndexUnderTheNameBeforeIt)
{
    // A pop-vocal voice whose syllable "shoo" needs set 307, which only the
    // pop-vocal form writes.
    for (BOOL popVocal : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "pop vocal " << popVocal);
        CRuleSmithParamSet set;
        set.m_iCategory = 5;
        set.m_iVoiceKind = 2;
        set.Strings().m_bChange_p_f_PopVocal = popVocal;
        KindsInUse(set.Lumo(), {43, 50});
        const Assembled a = Assemble(set);
        // Searches for the number up to the bracket, because the name behind it is what differs
        // between the two runs.
        const auto at = std::find_if(a.index.begin(), a.index.end(),
                                     [](const std::string& line) { return line.rfind("; set:307(", 0) == 0; });
        ASSERT_NE(at, a.index.end());
        // The next statement reads the line before the match, which exists only if the match is
        // not the first index line.
        ASSERT_NE(at, a.index.begin());
        // Keeps the part from the bracket on, so that it can be joined to "; set:307" to form the
        // line expected for an empty set.
        const std::string before = at[-1].substr(at[-1].find('('));
        if (popVocal) {
            EXPECT_EQ(*at, "; set:307(LUMO_tune_Shoo_popVocal)");
            EXPECT_TRUE(Holds(a.sets, "#set:307"));
        } else {
            EXPECT_EQ(*at, "; set:307" + before);
            EXPECT_NE(before, "(LUMO_tune_Shoo_popVocal)");
            // The index names the set although the body has no statements for it.
            EXPECT_FALSE(Holds(a.sets, "#set:307"));
        }
    }

    // Layer assignment without any layer in use is left out altogether.
    CRuleSmithParamSet set;
    set.m_iCategory = 0;
    set.m_iVoiceKind = 2;
    // Shows that the defaults do bring the set into the index, so its absence further down is due
    // to the emptied table.
    EXPECT_TRUE(Holds(Assemble(set).index, "; set:445(ExecLumo)"));
    UseSlots(set.Lumo(), {});
    const Assembled bare = Assemble(set);
    // The name is searched in all index lines and not just under 445, since an empty set could
    // carry it on under another number.
    for (const std::string& line : bare.index)
        EXPECT_EQ(line.find("(ExecLumo)"), std::string::npos) << line;
    EXPECT_FALSE(Holds(bare.sets, "#set:445"));
    EXPECT_FALSE(Holds(bare.sets, "#set:451"));
}

TEST(RuleSmithDataAnalysisTuneText, AGroupWithoutOwnerWritesOnlyTheChannelSets)
{
    CRuleSmithDataAnalysis lone;
    for (int no : kTuneSets) {
        SCOPED_TRACE(no);
        EXPECT_EQ(lone.GenerateSet(no), 0);
        const std::vector<std::string> lines = Statements(*lone.GetRuleText());
        // Sets 291 to 293 ask nothing of the owner. The others are still answered with 0 but leave
        // an empty text, just as for a voice without a layer form.
        if (no >= 291 && no <= 293)
            EXPECT_EQ(lines.at(1).substr(0, 15), "#name:ZEMQ_tune");
        else
            EXPECT_TRUE(lines.empty());
    }
}

TEST(RuleSmithDataAnalysisTuneText, AMissingLayerGivesAnEmptyWindowAndOneNotice)
{
    CQuarnErr::Clear();
    CRuleSmithParamSet set;
    set.m_iVoiceKind = 2;
    set.m_iCategory = 2;
    // Set 283 asks for kind 13 with strings, which this table does not offer.
    KindsInUse(set.Lumo(), {16});
    // The second pass writes the same set again and must not add a second notice.
    for (int pass = 0; pass < 2; ++pass) {
        const Written w = Generate(set, 283);
        EXPECT_EQ(LineStarting(w.lines, "#val8:"), "#val8:0");
        EXPECT_EQ(LineStarting(w.lines, "#val9:"), "#val9:0");
    }
    CExStringList messages;
    CQuarnErr::GetMsgStrList(&messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("283"), std::string::npos);
    EXPECT_NE(messages[0].find("kind 13"), std::string::npos);

    // A pop-vocal syllable without its p variant names the variant.
    set.m_iCategory = 5;
    set.Strings().m_bChange_p_f_PopVocal = 1;
    KindsInUse(set.Lumo(), {44});
    // The slot keeps its kind 44 but is no longer in use, which has to count as missing just like
    // a kind that no slot names.
    set.Lumo().SetChkLumo(0, 0);
    const Written w = Generate(set, 283);
    EXPECT_EQ(LineStarting(w.lines, "#val21:"), "#val21:0");
    EXPECT_EQ(LineStarting(w.lines, "#exp1:"), "#exp1:_val3:CQuarnExpInitPro3( 1{_thisEvnt}, _val4, 0, 0, _val5)");
    // Empties the local copy alone. The shared list still holds the notice about kind 13, so a
    // total of five means four new ones from the pop-vocal set.
    messages.clear();
    CQuarnErr::GetMsgStrList(&messages);
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_NE(messages[2].find("kind 44 variant 1"), std::string::npos);

    // A syllable of one variant asks only for that variant's window.
    CQuarnErr::Clear();
    // The written text is of no interest here, just the notices. Kind 39 was not in the last list
    // given to KindsInUse, so its window is missing, and a single notice shows that no other
    // variant was asked for.
    Generate(set, 287);
    messages.clear();
    CQuarnErr::GetMsgStrList(&messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("kind 39 variant 0"), std::string::npos);
    CQuarnErr::Delete();
}

} // namespace
