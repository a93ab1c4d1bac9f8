// What the Strings group writes: every set and subroutine in full with the
// defaults, then how members, the category and the Brass group change it.

#include "GoldenStringsText.h"
#include "StringsFixture.h"

#include "platform/Archive.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

using namespace strings_test;

namespace {

using Golden = analysis_test::GoldenSections;

Golden ReadGolden() { return analysis_test::ReadGoldenSections(GoldenStringsText()); }

// "@199c3" is set 199 in category 3, "@sub25" subroutine 25; a key without
// a category is written for category 2.
Written WriteKey(const std::string& key)
{
    // The key comes without the "@". For "199c3" the number part is "199c3", the 'c' is found at
    // index 3, and that gives set 199 in category 3. For "sub25" the prefix is cut and 25 is asked
    // for as a subroutine.
    const bool sub = key.rfind("sub", 0) == 0;
    const std::string rest = sub ? key.substr(3) : key;
    const size_t c = rest.find('c');
    CRuleSmithParamSet set;
    // The category has to be set before the write, because it decides which statements and which
    // group's values go into the text.
    set.m_iCategory = c == std::string::npos ? 2 : std::stoi(rest.substr(c + 1));
    return Write(set.Strings(), std::stoi(rest.substr(0, c)), sub);
}

TEST(RuleSmithDataStringsText, EverySetAndSubroutineWritesItsStatementsInOrder)
{
    const Golden golden = ReadGolden();
    // The loop below only visits what was read, so a golden text that lost a section would
    // otherwise still pass. The count has to change together with the sections.
    ASSERT_EQ(golden.size(), 64u);
    for (const auto& [key, lines] : golden) {
        SCOPED_TRACE(key);
        const Written w = WriteKey(key);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.lines, lines);
        // The statements are compared as lines, so the two leading newlines and the final one are
        // checked on the raw text.
        EXPECT_EQ(w.text.substr(0, 2), "\n\n");
        EXPECT_EQ(w.text.back(), '\n');
        const std::string head = lines.front();
        // The number is expected after the first colon of the first line. Without a colon, npos +
        // 1 wraps to 0 and stoi gets the whole line, which throws if it starts with '#'.
        EXPECT_EQ(w.no, std::stoi(head.substr(head.find(':') + 1)));
        const auto name = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& l) { return l.rfind("#name:", 0) == 0; });
        // Fatal on purpose, since the iterator is dereferenced just below. The name begins after
        // the six characters of "#name:".
        ASSERT_NE(name, lines.end());
        EXPECT_EQ(w.name, name->substr(6));
        // Every comment line is plain ASCII.
        std::istringstream in(w.text);
        for (std::string l; std::getline(in, l);)
            if (!l.empty() && l[0] == ';')
                EXPECT_TRUE(std::all_of(l.begin(), l.end(), [](char ch) { return (ch & 0x80) == 0; })) << l;
    }
}

// A refused number returns 1 and changes nothing: the text, and for sets the set number too, stay
// as the last successful call left them.
TEST(RuleSmithDataStringsText, NumbersOfOtherGroupsAnswerOneAndKeepTheText)
{
    CRuleSmithParamSet set;
    CRuleSmithDataStrings& g = set.Strings();
    // A real set is written first, so that there is a text and a number that a refused call could
    // disturb.
    ASSERT_EQ(g.GenerateSet(198), 0);
    // Kept as a copy, because GetRuleText hands out a pointer and the text behind it is read again
    // after each refused call.
    const std::string before = *g.GetRuleText();
    for (int no : {0, 22, 108, 189, 200, 481, 600, -1}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(g.GenerateSet(no), 1);
        EXPECT_EQ(*g.GetRuleText(), before);
        EXPECT_EQ(g.GetSetNo(), 198);
    }
    // 24 and 30 lie directly outside the subroutines 25 to 29 that the group does write.
    for (int no : {0, 10, 11, 16, 24, 30}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(g.GenerateSub(no), 1);
        EXPECT_EQ(*g.GetRuleText(), before);
    }
}

TEST(RuleSmithDataStringsText, MembersAreFormattedWhereTheSetsUseThem)
{
    // One row changes some members of a fresh group, writes one set or subroutine and names lines
    // that must then appear. An empty lambda checks the defaults.
    struct Case {
        const char* what;
        std::function<void(CRuleSmithDataStrings&)> change;
        int no;
        // Needed next to the number because sets and subroutines are numbered separately: 25
        // appears below both as a set and as a subroutine.
        bool sub;
        // Each entry must equal a whole written line, padding blanks included. Neither the order
        // nor the other lines are checked here.
        std::vector<std::string> expected;
    };
    using S = CRuleSmithDataStrings;
    // Doubles written as whole numbers are cut toward zero: a bow time of 555.9 becomes 555, with
    // 554 as its threshold, and a step of -2.7 becomes -2. Bytes are read as signed, so 200 is
    // written as -56 and 250 as -6, and a length of 0xFFFFFFFF appears as -1. Fractions are padded
    // to a fixed width that depends on the statement: 0.7 gives " 0.70" where 12.5 gives "12.50",
    // and 12.25 with one decimal gives "12.2".
    const Case cases[] = {
        {"bow time 960", [](S&) {}, 197, false,
         {"#func13:CQuarnSrchValMore( _val7, 959, &_val8)", "#val14:959 + (960 * _val22 / _val21 * _val15)"}},
        {"bow time cut toward zero", [](S& g) { g.m_dEvaPhraseStart5BowTime = 555.9; }, 197, false,
         {"#func13:CQuarnSrchValMore( _val7, 554, &_val8)", "#val14:554 + (555 * _val22 / _val21 * _val15)"}},
        {"velocity and density limits", [](S& g) { g.m_dChange_p_SpeedMax = 12.5; }, 197, false,
         {"#func24:CQuarnSrchLim( _val12,  0.70,  1.00, &_val22)", "#func14:CQuarnSrchLim( _val13,  0.70, 12.50, &_val21)"}},
        {"step 83", [](S&) {}, 195, false, {"#val50:83"}},
        {"boys voice", [](S& g) { g.m_bPopVocalBoys = 1; }, 25, false, {"#val5:_val8 - 24"}},
        {"girls' range", [](S&) {}, 300, false, {"#func2:CQuarnSrchValLess( _val1, 53, &_val2)", "#val4: _val1 - 24"}},
        {"boys' range", [](S& g) { g.m_bPopVocalBoys = 1; }, 300, false,
         {"#func2:CQuarnSrchValMore( _val1, 52, &_val2)", "#val4: _val1 + 24"}},
        {"syllable tables", [](S& g) {
             const signed char fast[9] = {0, 2, 4, 6, 4, 6, 4, 2, 11};
             // The expected lines pick out single entries: 7, -3 and 120 are entries 0, 7 and 8 of
             // this table, while 0 and 11 are the first and last of the other one. Moving a value
             // here means changing the matching line below.
             const signed char slow[9] = {7, 5, 10, 5, 8, 3, 9, -3, 120};
             std::copy(fast, fast + 9, g.m_cPopVocalLumoNo1);
             std::copy(slow, slow + 9, g.m_cPopVocalLumoNo2);
             g.m_ulPopVocalTempoThre = 100;
         },
         303, false, {"#val5:100", "#val27:0", "#val34:2", "#val26:11", "#val51:7", "#val58:-3", "#val25:120"}},
        {"choir range keys signed", [](S& g) { g.m_cNoteWrapKeyLimMax = static_cast<signed char>(200); }, 9, false,
         {"#val33:-56", "#val34:36"}},
        {"Aaa chord constants", [](S& g) { g.m_cChangeAaaChordLumoNo = 11; }, 10, false,
         {"#val28:11", "#val13:1940", "#val8:60", "#val2: 1.20", "#val24:240"}},
        {"chord-size velocities signed", [](S& g) { g.m_cStrVeloChordNumVelo2 = static_cast<signed char>(250); },
         107, false, {"#val1:0", "#val5:-6", "#val6:-9", "#val7:-12"}},
        {"fractional step", [](S& g) { g.m_dEvaPhraseStart3Step = -2.7; }, 195, false, {"#val50:-2"}},
        {"upper key 96", [](S&) {}, 296, false, {"#func5:CQuarnSrchValMore( _val4, 95, &_val5)"}},
        {"upper key -128", [](S& g) { g.m_cUpperKeyC6Key = -128; }, 296, false,
         {"#func5:CQuarnSrchValMore( _val4, -129, &_val5)"}},
        {"margin -1, start", [](S&) {}, 297, false, {"#val8:-1"}},
        {"margin -1, end", [](S&) {}, 298, false, {"#val8:-1 * -1"}},
        {"larger spiccato maximum, f", [](S& g) { g.m_ulChangeSpicato_fMaxWaveSize = 800; }, 452, false,
         {"#val25:800 * _val23 / 120"}},
        {"larger spiccato maximum, ff", [](S& g) { g.m_ulChangeSpicato_ffMaxWaveSize = 800; }, 452, false,
         {"#val25:800 * _val23 / 120"}},
        {"shift -30", [](S&) {}, 177, false, {"#val4:41", "#val5:127", "#val8:30"}},
        {"shift 0, keys signed", [](S& g) { g.m_iShiftSpic_fTimeShift = 0; g.m_cShiftSpic_fKeyMin = -1; }, 178,
         false, {"#val4:-1", "#val5:127", "#val8:0"}},
        {"tremolo gap", [](S&) {}, 458, false, {"#val14:_val19 *  0.30", "#val3:90"}},
        {"tremolo length read signed", [](S& g) { g.m_ulChangeTremolo2Dur = 0xFFFFFFFFu; }, 458, false,
         {"#val3:-1"}},
        {"velocity share", [](S&) {}, 137, false, {"#val4: 0.50", "#val15:_val18 *  0.51 * (_val17 / 120)"}},
        {"fast window", [](S&) {}, 499, false, {"#val8:  0.2500"}},
        {"tremolo programme", [](S& g) { g.m_byChangeTremoloPgProNo = 200; g.m_dChangeTremoloPgDur = 12.25; }, 457,
         false, {"#func9:CQuarnSrchValCmp( _val2, 200, 0, &_val11)", "#val8:_val7 * 12.2"}},
        {"tremolo factor", [](S&) {}, 457, false, {"#val8:_val7 *  3.8"}},
        {"ratio of the f layer", [](S&) {}, 199, false, {"#val3:_val6 *  0.51 * (_val5 / 120)", "#val13:61"}},
        {"minimum length 1.5", [](S& g) { g.m_dTuneGateTimeChoirMinDur1 = 1.5; }, 28, true, {"#val8: 1.5000"}},
        {"minimum length 12.25", [](S& g) { g.m_dTuneGateTimeChoirMinDur1 = 12.25; }, 28, true, {"#val8:12.2500"}},
        {"choir syllables", [](S& g) { g.m_cTuneGateTimeChoirLumoNo3 = -7; }, 28, true, {"#val6:-7", "#val12:29"}},
        {"longest wave", [](S& g) { g.m_ulChangeGlissDownMaxWaveSize = 1000; }, 25, true,
         {"#val25:1000 * _val23 / 120"}},
        {"break points", [](S& g) { g.m_cChangeSpicato_fShortBp2Key = 50; g.m_ulChangeSpicato_fFullBp4Dur = 7; },
         27, true, {"#val47:50", "#val37:7"}},
        {"pop-vocal syllables", [](S&) {}, 29, true, {"#val3:12", "#val4:62", "#val5:112", "#val6:162", "#val7:30"}},
        {"choir syllables", [](S& g) { g.m_bChange_p_f_PopVocal = 0; }, 29, true,
         {"#val3:4", "#val4:6", "#val5:1", "#val6:2", "#val7:30", "#val8:24", "#val9:30", "#val10:24"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new parameter set for each row keeps one row's change from reaching the next.
        CRuleSmithParamSet set;
        set.m_iCategory = 2;
        // The change has to come before the write, since the lines are built from the members as
        // they stand at that moment.
        c.change(set.Strings());
        const Written w = Write(set.Strings(), c.no, c.sub);
        for (const std::string& line : c.expected)
            EXPECT_NE(std::find(w.lines.begin(), w.lines.end(), line), w.lines.end()) << line;
    }
}

// The voice switch alters exactly two statements of set 25: the break in #func6 disappears, and
// #val5 takes _val8 - 24 instead of _val8.
TEST(RuleSmithDataStringsText, ABoysVoiceMovesEveryNoteWhetherOrNotTheRangeAsks)
{
    CRuleSmithParamSet set;
    const std::vector<std::string> girls = Write(set.Strings(), 25).lines;
    set.Strings().m_bPopVocalBoys = 1;
    std::vector<std::string> boys = Write(set.Strings(), 25).lines;
    EXPECT_EQ(LineOf(girls, "#func6:"), "#func6:CQuarnSrchBreak( _val1)");
    // LineOf gives an empty string when no line has the prefix, so comparing with "" means that
    // the statement is absent.
    EXPECT_EQ(LineOf(boys, "#func6:"), "");
    EXPECT_EQ(LineOf(girls, "#val5:"), "#val5:_val8");
    // Both differences are undone so that the rest can be compared whole. Index 5 is where #func6
    // stands in the girls' text, so a statement added before it moves this index.
    boys.insert(boys.begin() + 5, "#func6:CQuarnSrchBreak( _val1)");
    *std::find(boys.begin(), boys.end(), "#val5:_val8 - 24") = "#val5:_val8";
    EXPECT_EQ(boys, girls);
}

// In category 3 the thresholds of these sets are read from the Brass group, although the Strings
// group still writes the text.
TEST(RuleSmithDataStringsText, TheBrassCategoryTakesTheBrassThresholds)
{
    CRuleSmithParamSet set;
    set.m_iCategory = 3;
    // These values differ from what the Strings group writes by default (0.13, 83, 960 and 0.70),
    // so a threshold taken from the wrong group shows up in the lines below.
    set.Brass().m_dEvaPhraseStart1Gap = 0.55;
    set.Brass().m_dEvaPhraseStart3Step = 41.9;
    set.Brass().m_dEvaPhraseStart5BowTime = 480.0;
    set.Brass().m_dChangeBrassNormalVeloMin = 0.25;
    set.Strings().m_bEvaPhraseStartBeat = 1;
    // Writes afresh on each call, so changes made to the Brass members between the checks take
    // effect.
    const auto lines = [&](int no) { return Write(set.Strings(), no).lines; };
    EXPECT_EQ(LineOf(lines(193), "#val22:"), "#val22: 0.55");
    EXPECT_EQ(LineOf(lines(193), "#val32:"), "#val32:1") << "the beat switch is always the Strings group's";
    EXPECT_EQ(LineOf(lines(195), "#val50:"), "#val50:41");
    // The threshold is the bow time less one, so 480 gives 479.
    EXPECT_EQ(LineOf(lines(197), "#func13:"), "#func13:CQuarnSrchValMore( _val7, 479, &_val8)");
    EXPECT_EQ(LineOf(lines(197), "#func24:"), "#func24:CQuarnSrchLim( _val12,  0.25,  1.00, &_val22)");
    set.Brass().m_cChangeBrassNormal_mf_velo = -5;
    set.Brass().m_dChange_ff_Ratio = 0.75;
    EXPECT_EQ(LineOf(lines(199), "#val13:"), "#val13:-5");
    EXPECT_EQ(LineOf(lines(199), "#val3:"), "#val3:_val6 *  0.75 * (_val5 / 120)");
    // #val30 marks the brass category: it is 1 here and 0 for category 0, which otherwise shares
    // brass statements in this set.
    EXPECT_EQ(LineOf(lines(199), "#val30:"), "#val30:1");

    // Set 194: a trumpet compares forward.
    set.Brass().m_cLumoBrass = 1;
    // Written while the mode is 1 and kept as the reference for the mode of 2 at the end.
    const auto section = lines(194);
    set.Brass().m_cLumoBrass = 0;
    const auto trumpet = lines(194);
    EXPECT_NE(LineOf(section, "#func15:"), "");
    EXPECT_EQ(LineOf(trumpet, "#func15:"), "");
    EXPECT_EQ(LineOf(trumpet, "#func16:"), "");
    EXPECT_EQ(LineOf(trumpet, "#val5:"), "#val5:_evnt2.Prob19");
    EXPECT_EQ(LineOf(trumpet, "#func4:"), "#func4:CQuarnSrchValMore( _val2, _val7, &_val10)");
    EXPECT_EQ(LineOf(trumpet, "#val7:"), "#val7:_val4 * _val8");
    EXPECT_NE(LineOf(trumpet, "#func9:"), "") << "the clamps are still written";
    set.Brass().m_cLumoBrass = 2;
    EXPECT_EQ(lines(194), section) << "only a mode of 0 compares forward";
}

// A group constructed on its own has no parameter set to ask for a category, and must then write
// what category 2 writes.
TEST(RuleSmithDataStringsText, WithoutAnOwnerTheStringsCategoryApplies)
{
    // The list includes sets whose text depends on the category, such as 179, 199, 452 and 454,
    // where a wrong fallback would be visible.
    for (int no : {194, 197, 198, 199, 179, 452, 454}) {
        SCOPED_TRACE(no);
        CRuleSmithDataStrings alone;
        EXPECT_EQ(Write(alone, no).lines, Lines(2, no));
    }
    // The other categories leave the velocity phrase heads out.
    for (int category : {0, 3, 4}) {
        SCOPED_TRACE(category);
        const auto l197 = Lines(category, 197);
        EXPECT_EQ(LineOf(l197, "#func27:"), "");
        EXPECT_EQ(LineOf(l197, "#func23:"), "#func23:CQuarnSrchPutArrayEvntType( _val20, 4, _evnt6)");
        EXPECT_EQ(LineOf(l197, "#func30:"), "#func30:CQuarnSrchPutArrayEvntType( _val24, 5, _evnt8)");
        // With the phrase heads left out, the sum has these six terms and no #val9 is written.
        EXPECT_EQ(LineOf(Lines(category, 198), "#val7:"), "#val7:_val2 + _val3 + _val4 + _val5 + _val6 + _val10");
        EXPECT_EQ(LineOf(Lines(category, 198), "#val9:"), "");
    }
    // Category 5 belongs with category 2 for these two sets, unlike 0, 3 and 4 above.
    EXPECT_EQ(Lines(5, 197), Lines(2, 197));
    EXPECT_EQ(Lines(5, 198), Lines(2, 198));
}

// For brass, the mode changes only the name of set 199: 1 gives Change_p_mf_f and 0 gives
// Change_mf_f_ff, over the same statements.
TEST(RuleSmithDataStringsText, TheDynamicsLayerFollowsTheCategoryAndTheBrassMode)
{
    CRuleSmithParamSet set;
    set.m_iCategory = 3;
    set.Brass().m_cLumoBrass = 1;
    const Written section = Write(set.Strings(), 199);
    set.Brass().m_cLumoBrass = 0;
    const Written trumpet = Write(set.Strings(), 199);
    EXPECT_EQ(section.name, "Change_p_mf_f");
    EXPECT_EQ(trumpet.name, "Change_mf_f_ff");
    std::vector<std::string> a = section.lines, b = trumpet.lines;
    // Index 1 is the #name line. Removing it from both leaves the statements, which must be equal.
    a.erase(a.begin() + 1);
    b.erase(b.begin() + 1);
    EXPECT_EQ(a, b);

    // Category 0: the brass statements with the Strings values, no trumpet range.
    const auto guitar = Lines(0, 199);
    EXPECT_EQ(LineOf(guitar, "#name:"), "#name:Change_p_mf_f");
    EXPECT_EQ(LineOf(guitar, "#val30:"), "#val30:0");
    EXPECT_EQ(LineOf(guitar, "#val13:"), "#val13:61");
    EXPECT_EQ(LineOf(guitar, "#val3:"), "#val3:_val6 *  0.51 * (_val5 / 120)");
    std::vector<std::string> g = guitar, s = section.lines;
    g.erase(g.begin() + 1);
    s.erase(s.begin() + 1);
    // The names are equal here anyway. The statements must still differ, for instance in #val30,
    // which is 0 for category 0.
    EXPECT_NE(g, s);

    // Sax: the two sums of the fall wave's sustain are balanced.
    const auto sax = Lines(4, 199);
    EXPECT_EQ(LineOf(sax, "#name:"), "#name:Change_mp_mf_f");
    for (const char* prefix : {"#val131:", "#val132:"}) {
        const std::string line = LineOf(sax, prefix);
        EXPECT_EQ(std::count(line.begin(), line.end(), '('), std::count(line.begin(), line.end(), ')')) << line;
    }
    // Choir: the vowel layers come from the members.
    set.m_iCategory = 5;
    // Two different values, one of them negative, show which member feeds which statement: 9 must
    // reach #func8 and -2 must reach #func9.
    set.Strings().m_cChangeHmmAaaLumoNoAaa = 9;
    set.Strings().m_cChangeHmmAaaLumoNoHmm = -2;
    const Written choir = Write(set.Strings(), 199);
    EXPECT_EQ(choir.name, "ChangeHmmAaa");
    EXPECT_EQ(LineOf(choir.lines, "#func8:"), "#func8:CQuarnSrchPutNoteInfoType( _val44, _thisEvnt, 6, 9)");
    EXPECT_EQ(LineOf(choir.lines, "#func9:"), "#func9:CQuarnSrchPutNoteInfoType( _val20, _thisEvnt, 6, -2)");
}

// Categories 2 and 5 have layers that 0, 3 and 4 lack. For those three, sets 452 and 454 take the
// name Error, while 453, 179 and 163 keep ordinary names.
TEST(RuleSmithDataStringsText, LayerSetsOutsideStringsAndChoirAreWrittenAsErrors)
{
    CRuleSmithParamSet set;
    set.m_iCategory = 5;
    set.Strings().m_cChangeHee2LumoNo = 11;
    EXPECT_EQ(Write(set.Strings(), 454).lines[1], "#name:ChangeWow");
    EXPECT_EQ(LineOf(Write(set.Strings(), 454).lines, "#val3:"), "#val3:2");
    EXPECT_EQ(Write(set.Strings(), 39).name, "ChangeHeeInChord2");
    EXPECT_EQ(LineOf(Write(set.Strings(), 39).lines, "#val2:"), "#val2:11");
    EXPECT_EQ(Write(set.Strings(), 452).name, "EvaWowHee");
    EXPECT_EQ(Write(set.Strings(), 179).name, "ShiftChoir");
    // The choir has no #val8 line of its own, because _val8 is passed by address to subroutine 29
    // instead.
    EXPECT_EQ(LineOf(Write(set.Strings(), 179).lines, "#val8:"), "");
    EXPECT_EQ(LineOf(Write(set.Strings(), 179).lines, "#sub29("), "#sub29(_thisEvnt, &_val3, &_val8)");

    for (int category : {0, 3, 4}) {
        SCOPED_TRACE(category);
        set.m_iCategory = category;
        const Written w454 = Write(set.Strings(), 454);
        // Set 454 still writes its statements under the name Error, with #val3 as 0 where the
        // choir has 2.
        EXPECT_EQ(w454.name, "Error");
        EXPECT_EQ(w454.lines[1], "#name:Error");
        EXPECT_EQ(LineOf(w454.lines, "#val3:"), "#val3:0");
        const Written w452 = Write(set.Strings(), 452);
        // The call still answers 0 although the text is only the two opening newlines, so the
        // result code alone does not tell such a set from a written one. The name does.
        EXPECT_EQ(w452.result, 0);
        EXPECT_EQ(w452.name, "Error");
        EXPECT_EQ(w452.text, "\n\n");
        EXPECT_EQ(Write(set.Strings(), 453).lines[1], "#name:SpicatoSearched");
        EXPECT_EQ(Write(set.Strings(), 179).name, "Shift_f");
        EXPECT_EQ(Write(set.Strings(), 163).name, "Change_f");
    }
}

TEST(RuleSmithDataStringsText, NumbersDoNotFollowTheLocale)
{
    // Must stay alive until both writes are done, as the test relies on the comma locale being in
    // force while the numbers are formatted.
    CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma";
    CRuleSmithParamSet set;
    // The decimal point has to survive, and so does the padding: two decimals in a width of five
    // here, four decimals in a width of seven below.
    EXPECT_EQ(LineOf(Write(set.Strings(), 193).lines, "#val22:"), "#val22: 0.13");
    EXPECT_EQ(LineOf(Write(set.Strings(), 28, true).lines, "#val8:"), "#val8: 0.2920");
}

} // namespace

namespace {

// Members as a damaged or hand-made preset may hold them (every byte 0xFF:
// switches of -1, keys of -1, lengths read as -1, doubles not a number;
// every byte 0x80) are written as they stand, in every category.
TEST(RuleSmithDataStringsText, AnyMemberValueIsWrittenWithoutFault)
{
    // 0x7F gives the other extreme: keys of 127 and huge but finite doubles, where 0x80 gives keys
    // of -128 and tiny negative doubles.
    for (const uint8_t fill : {uint8_t(0xFF), uint8_t(0x80), uint8_t(0x7F)}) {
        for (int category : {0, 2, 3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << int(fill) << " category " << category);
            CRuleSmithParamSet set;
            set.m_iCategory = category;
            // With every byte alike, each member read gets the same pattern wherever it lies in
            // the archive.
            const std::vector<uint8_t> bytes(477, fill);
            Archive in(bytes);
            set.Strings().Serialize3070(in);
            // Only the Strings group is loaded from the archive, so the brass mode is set by hand.
            // It becomes -1, -128 or 127, never 0.
            set.Brass().m_cLumoBrass = static_cast<signed char>(fill);
            // Only the result is checked, as the point is that writing finishes for such values. A
            // newly added set number should join this list.
            for (int no : {9, 10, 18, 25, 39, 52, 54, 107, 137, 300, 301, 302, 303, 304, 305, 306, 163, 177, 178, 179, 193, 194, 195, 196, 197, 198, 199, 296, 297, 298, 299,
                           452, 453, 454, 455, 456, 457, 458, 496, 497, 498, 499})
                EXPECT_EQ(set.Strings().GenerateSet(no), 0) << no;
            for (int no : {25, 26, 27, 28, 29})
                EXPECT_EQ(set.Strings().GenerateSub(no), 0) << no;
        }
    }
    // A key of 127 less one, and one of -128 less one, are plain numbers.
    CRuleSmithParamSet set;
    // The limit is written less one, so 127 gives 126. The sum is made in a wider type than the
    // key, which is why -128 gives -129 in the table above.
    set.Strings().m_cUpperKeyC6Key = 127;
    EXPECT_EQ(LineOf(Write(set.Strings(), 296).lines, "#func5:"), "#func5:CQuarnSrchValMore( _val4, 126, &_val5)");
    // A bow time held to the lowest whole number wraps, less one, as the
    // 32-bit sum did.
    set.Strings().m_dEvaPhraseStart5BowTime = -1e300;
    EXPECT_EQ(LineOf(Write(set.Strings(), 197).lines, "#func13:"),
              "#func13:CQuarnSrchValMore( _val7, 2147483647, &_val8)");
}

} // namespace
