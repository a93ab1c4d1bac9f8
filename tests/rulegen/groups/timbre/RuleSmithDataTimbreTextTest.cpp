// What the Timbre sets write: their head lines, the members in their value
// lines and the lines that change with the owner's values.

#include "TimbreFixture.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

#include <gtest/gtest.h>

#include <set>

using namespace timbre_test;

namespace {

// Checks the rule text the group writes, one set number at a time. A test changes members of the
// group or of its neighbours, generates the set and looks for the exact lines that should follow,
// or for lines that should be absent. A group taken from LumoGuitar reads shared values from its
// set, while one that stands alone falls back on fixed numbers or, for sets 110 and 257, refuses.
// The last tests cover what holds across the numbers: labels that don't repeat, text the engine
// loads, and a refused number that leaves the earlier text in place.
TEST(RuleSmithDataTimbreText, TheOnBeatTapWritesItsMembersAndTheSetsChordTolerance)
{
    LumoGuitar g;
    g.set.Common().m_dCommonDivChord = 0.31;
    Written w = Generate(g.Timbre(), 224);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.name, "OnBeatBodyTap");
    for (const char* line : {"#val2:117", "#val26:120", "#val6: 0.70", "#val9: 0.31",
                             "#exp1:CQuarnExpCreNote( 1{_evnt1}, 0, 0, _val26,_val2, _val25)"})
        EXPECT_TRUE(Has(w, line)) << line;

    // Without a set the tolerance is 0.17.
    G alone;
    // This fallback is written into the text itself, so a group without a set still gives a
    // complete rule.
    w = Generate(alone, 224);
    EXPECT_TRUE(Has(w, "#val9: 0.17"));
}

TEST(RuleSmithDataTimbreText, TheBackingChordsLayerFollowsTheHarmonicsKind)
{
    // The kind is not the layer number: kinds 1 and 2 give layers 2 and 1, and the other two tried
    // here, 0 and 3, both give 5.
    struct Case {
        signed char type;
        int layer;
        const char* label;
    };
    const Case cases[] = {{1, 2, "LUMO_MUTE"}, {2, 1, "LUMO_DEAD"}, {3, 5, "LUMO_HARMO"}, {0, 5, "LUMO_HARMO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        LumoGuitar g;
        g.Timbre().m_cLumoBackingHarmoType = c.type;
        const Written w = Generate(g.Timbre(), 226);
        EXPECT_EQ(w.result, 0);
        // Three calls carry the layer, and they have to agree, or the notes of one chord would be
        // put on different layers.
        const std::string v = std::to_string(c.layer);
        EXPECT_TRUE(Has(w, "#func2:CQuarnSrchPutNoteInfo( _evnt1, 6, " + v + ")"));
        EXPECT_TRUE(Has(w, "#func7:CQuarnSrchPutNoteInfo( _evnt2, 6, " + v + ")"));
        EXPECT_TRUE(Has(w, "#func8:CQuarnSrchPutNoteInfoType( _val58, _evnt3, 6, " + v + ")"));
        // The label stands in a remark behind the call, so it is looked for in the raw text.
        EXPECT_NE(w.text.find("6, " + v + ")  ; " + c.label + "\n"), std::string::npos);
    }
}

TEST(RuleSmithDataTimbreText, TheRandomFretNoiseHasNoDirectionAndPutsItsVolumeOn64)
{
    G g;
    Written w = Generate(g, 111);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.no, 111);
    EXPECT_EQ(w.name, "FretNoise2");
    EXPECT_EQ(w.text.rfind("\n\n#set:111\n;", 0), 0u);
    EXPECT_TRUE(Has(w, "#val1: 100 *  0.10"));
    EXPECT_TRUE(Has(w, "#val4:10"));
    EXPECT_TRUE(Has(w, "#prob:_val1"));
    EXPECT_TRUE(Has(w, "#exp1:CQuarnExpLayerNote1( 1{_thisEvnt}, 1, 0, -50, 50, _val6, 64, 0, 0, 120)"));
    // A set without a direction has no such line at all, so every line is checked and not just one
    // expected text.
    for (const std::string& line : w.lines)
        EXPECT_NE(line.rfind("#dir:", 0), 0u) << line;

    // The volume is an offset from 64: 0 wrote 64 above, and -10 writes 54. A probability of 0
    // still writes the whole set, with 0.00 in its value line.
    g.m_sFNois2Vol = -10;
    g.m_dFNois2Pro = 0;
    w = Generate(g, 111);
    EXPECT_TRUE(Has(w, "#val1: 100 *  0.00"));
    EXPECT_TRUE(Has(w, "#exp1:CQuarnExpLayerNote1( 1{_thisEvnt}, 1, 0, -50, 50, _val6, 54, 0, 0, 120)"));
}

TEST(RuleSmithDataTimbreText, ThePositionEstimateWritesItsKeyDifferenceAndTheSetsGap)
{
    // Two values come from elsewhere: the gap from the Common group, and the key difference from
    // m_dFNois3Key, a member the third fret noise's page fills. Changing that member therefore
    // changes set 256 too.
    LumoGuitar g;
    g.set.Common().m_dCommonMulGap = 0.2;
    Written w = Generate(g.Timbre(), 256);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.name, "EstimatePosChange");
    EXPECT_TRUE(Has(w, "#val9: 3.0"));
    EXPECT_TRUE(Has(w, "#val86: 0.20"));
    EXPECT_TRUE(Has(w, "#prob:_val36"));

    G alone;
    alone.m_dFNois3Key = 12.5;
    w = Generate(alone, 256);
    // Numbers are padded to a fixed width, so 3.0 has a blank before it and 12.5 has none. An
    // expected line has to include that blank.
    EXPECT_TRUE(Has(w, "#val9:12.5"));
    EXPECT_TRUE(Has(w, "#val86: 0.13"));
}

TEST(RuleSmithDataTimbreText, ThePreRestSetIsANoiseForVocalsAndAStrumOtherwise)
{
    LumoGuitar g;
    // The category picks between two different texts under one set number, so labels can't be
    // compared across them: #val3 is 99 here and the up-strum key in the other text.
    g.set.m_iCategory = 5;
    Written w = Generate(g.Timbre(), 232);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.name, "PreRestNoise");
    EXPECT_TRUE(Has(w, "#name:PreRestNoise"));
    for (const char* line : {"#val79:_thisEvnt.Time + (480 * 32)", "#val3:99", "#val12:101", "#val30:100",
                             "#val14:480", "#val39:540", "#val23:480"})
        EXPECT_TRUE(Has(w, line)) << line;
    // The noise text must not depend on the subroutine or the probability that the strum text
    // uses.
    EXPECT_EQ(w.text.find("#sub20"), std::string::npos);
    EXPECT_EQ(w.text.find("Prob143"), std::string::npos);

    g.set.m_iCategory = 0;
    // The strum's keys come from the Lumo group. Only the up key is changed, so 111 shows the link
    // while the down key keeps 104.
    g.set.Lumo().m_cKeyStrumUp = 111;
    w = Generate(g.Timbre(), 232);
    EXPECT_EQ(w.name, "PreRestStrum");
    EXPECT_TRUE(Has(w, "#name:PreRestStrum"));
    for (const char* line : {"#val12:1 - _thisEvnt.Prob143", "#func45:CQuarnSrchSortArrayEvntType( 1, &_val16)"})
        EXPECT_TRUE(Has(w, line)) << line;
    for (const char* line : {"\n#val30:104   ;Strum Down\n", "\n#val3:111    ;Strum Up\n", "\n#val33:40    ;StrumDur\n"})
        EXPECT_NE(w.text.find(line), std::string::npos) << line;
    EXPECT_NE(w.text.find("#sub20( _thisEvnt, &_evnt19, &_evnt20)\n"), std::string::npos);
    EXPECT_EQ(w.text.find("#val79"), std::string::npos);
}

TEST(RuleSmithDataTimbreText, TheMuteNotesVelocityLiesInTheMuteLayersWindow)
{
    enum Table { kNoSet, kMuteLayer, kNoMuteLayer };
    struct Case {
        const char* name;
        Table table;
        const char* line;
    };
    // The line scales the velocity to the window's width and adds its lowest value. A window from
    // 61 to 80 has 80 - 61 + 1 = 20 steps, hence 20 / 127 and + 61. With no mute layer the window
    // is 1 to 127, and with no set it is 15 steps from 76. The cases look at different notes'
    // lines, so more than the first is covered.
    const Case cases[] = {
        {"no set", kNoSet, "#val41:(_evnt1.Velo * _val73 * _val83 * (15 / 127)) + 76"},
        {"a mute layer", kMuteLayer, "#val46:(_evnt6.Velo * _val73 * _val83 * (20 / 127)) + 61"},
        {"no mute layer", kNoMuteLayer, "#val42:(_evnt2.Velo * _val73 * _val83 * (127 / 127)) + 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoGuitar g;
        G alone;
        if (c.table == kMuteLayer)
            analysis_test::UseSlots(g.set.Lumo(), {{0, 1, 60}, {7, 61, 80}});
        else if (c.table == kNoMuteLayer)
            analysis_test::UseSlots(g.set.Lumo(), {{0, 1, 127}});
        // Both branches are existing groups, so the choice copies nothing and the chosen group
        // keeps its link to its set.
        const Written w = Generate(c.table == kNoSet ? alone : g.Timbre(), 206);
        EXPECT_EQ(w.result, 0);
        EXPECT_TRUE(Has(w, c.line));
        EXPECT_TRUE(Has(w, "#exp1:_val82:CQuarnExpCreNote( 1{_evnt1}, 0, _val49, _val48, _evnt1.Key, _val41)"));
    }
}

TEST(RuleSmithDataTimbreText, TheFretNoiseTakesTheSlideAmountsOfTheChokingGroupInWholeSemitones)
{
    LumoGuitar g;
    g.set.m_iVoiceKind = 1;
    Written w = Generate(g.Timbre(), 110);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.name, "FretNoise");
    for (const char* line : {"#val40:2", "#val45:5", "#val54:4", "#val55:0", "#val56:1", "#val57:2", "#val59:5",
                             "#val1:3", "#val7:6", "#val12:100 *  1.00", "#val4:10",
                             "#val72:_val19 + _val28 + _val33 + _val34"})
        EXPECT_TRUE(Has(w, line)) << line;
    EXPECT_EQ(w.text.find("#sub19"), std::string::npos);
    EXPECT_EQ(w.text.find("CQuarnExpCreNote2"), std::string::npos);
    EXPECT_TRUE(Has(w, "#exp4:_val34:CQuarnExpLayerNote1( 1{_thisEvnt}, 1, 0, _val34, 50, _val35, _val30, 0, 0, 120)"));

    // Amounts are in hundredths of a semitone. 250 is cut to 2, and -250 also gives 2 because the
    // text holds the size without the sign.
    g.set.Choking().m_iChoLick1OnAdd = -250;
    g.set.Choking().m_iSlideStartOnAdd = 250;
    // This voice kind adds a second kind of created note and one more term in #val72; the first
    // kind's text has neither.
    g.set.m_iVoiceKind = 2;
    g.set.Lumo().m_cKeyFretNoise[5] = 119;
    w = Generate(g.Timbre(), 110);
    EXPECT_TRUE(Has(w, "#val40:2"));
    EXPECT_TRUE(Has(w, "#val59:2"));
    EXPECT_TRUE(Has(w, "#val72:_val19 + _val28 + _val33 + _val34+_val92"));
    EXPECT_TRUE(Has(w, "#func38:CQuarnSrchSelSw( _val78, 122, 119, &_val86)"));
    EXPECT_TRUE(Has(w, "#func42:CQuarnSrchSelSw( _val83, _val87, 122, &_val82)"));
    EXPECT_NE(w.text.find("#sub20( _thisEvnt, &_evnt11, &_evnt12)\n"), std::string::npos);
    int created = 0;
    for (const std::string& line : w.lines)
        created += line.find("CQuarnExpCreNote2") != std::string::npos;
    EXPECT_EQ(created, 6);

    // Without a Choking group nothing is written.
    G alone;
    // Set 227 needs no neighbours, so it succeeds and leaves a known number behind. The refusal of
    // set 110 must not replace it.
    ASSERT_EQ(alone.GenerateSet(227), 0);
    EXPECT_EQ(alone.GenerateSet(110), 1);
    EXPECT_EQ(alone.GetSetNo(), 227);
}

TEST(RuleSmithDataTimbreText, TheThirdFretNoiseKeepsItsKeysWithinTheFiveItHolds)
{
    LumoGuitar g;
    Written w = Generate(g.Timbre(), 257);
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.name, "FretNoise3");
    for (const char* line : {"#func38:CQuarnSrchSelSw( _val32, 123, 124, &_val40)",
                             "#func42:CQuarnSrchSelSw( _val37, _val41, 123, &_val88)",
                             "#func29:CQuarnSrchLim( _val93, 120, 124, &_val96)",
                             "#func52:CQuarnSrchLim( _val59, 121, 124, &_val60)",
                             "#func3:CQuarnSrchLim( _val17, 60, 120, &_val19)", "#val85: 1.00", "#val109:127"})
        EXPECT_TRUE(Has(w, line)) << line;

    // With all five keys equal, both ends of each limit become 100, which shows they are taken
    // from the members and are not fixed numbers.
    for (signed char* k : {&g.Timbre().m_cFNois3Key2, &g.Timbre().m_cFNois3Key3, &g.Timbre().m_cFNois3Key4,
                           &g.Timbre().m_cFNois3Key5, &g.Timbre().m_cFNois3Key6})
        *k = 100;
    w = Generate(g.Timbre(), 257);
    EXPECT_TRUE(Has(w, "#func29:CQuarnSrchLim( _val93, 100, 100, &_val96)"));
    EXPECT_TRUE(Has(w, "#func52:CQuarnSrchLim( _val59, 100, 100, &_val60)"));

    G alone;
    EXPECT_EQ(alone.GenerateSet(257), 1);
}

// Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value. The text is
// returned as a copy, independent of what the group writes later.
std::string FingeringSub8(CRuleSmithParamSet& set)
{
    EXPECT_EQ(set.Fingering().GenerateSub(8), 0);
    return *set.Fingering().GetRuleText();
}

TEST(RuleSmithDataTimbreText, EverySetUsesEachLabelOnceAndLoadsInTheEngine)
{
    LumoGuitar g;
    // Includes 207 and 220, which have no switch but do write a set.
    for (int setNo : {110, 111, 205, 206, 207, 208, 209, 220, 223, 224, 225, 226, 227, 228, 230, 231, 232, 256, 257}) {
        SCOPED_TRACE(setNo);
        const Written w = Generate(g.Timbre(), setNo);
        ASSERT_EQ(w.result, 0);
        EXPECT_EQ(w.no, setNo);
        std::set<std::string> labels;
        for (const std::string& line : w.lines) {
            const std::string label = line.substr(0, line.find(':'));
            if (label.rfind("#func", 0) == 0 || label.rfind("#val", 0) == 0 || label.rfind("#exp", 0) == 0) {
                // insert reports false for a label already seen. Only the part before the colon
                // counts, so two lines with the same number but different contents are caught.
                EXPECT_TRUE(labels.insert(label).second) << label;
            }
        }
        // Each set gets a fresh engine and is loaded together with the conversion sets and
        // subroutines, its own text last. This tests that the text loads and not what it does to a
        // note.
        analysis_test::AnalysisEngine eng;
        EXPECT_EQ(eng.Load(analysis_test::Work("w1:1/1/0, Note, 60, 240\n"),
                           stroke_test::ConversionText(g.set, {114, 22, 127}) +
                               analysis_test::Generate(g.set, 10, true).text +
                               analysis_test::Generate(g.set, 24, true).text + FingeringSub8(g.set) + w.text),
                  0);
    }
}

TEST(RuleSmithDataTimbreText, ANumberThatIsNotTheGroupsLeavesTheTextAlone)
{
    LumoGuitar g;
    ASSERT_EQ(g.Timbre().GenerateSet(227), 0);
    // A copy is needed: GetRuleText gives a pointer, and comparing through it alone would compare
    // the text with itself.
    const std::string before = *g.Timbre().GetRuleText();
    EXPECT_EQ(g.Timbre().GenerateSet(229), 1);
    EXPECT_EQ(g.Timbre().GenerateSet(122), 1);
    EXPECT_EQ(*g.Timbre().GetRuleText(), before);
    EXPECT_EQ(g.Timbre().GetSetNo(), 227);
}

} // namespace
