// What the Choking group writes for the double slide, the starts, the sets
// placed by hand, the Lumo slide change and the lick pre-search: each
// formatted member where it belongs, the forms by voice kind and layer
// table, and the start offset of the start slide.

#include "ChokingFixture.h"

#include "engine/search/SrchRegistry.h"

#include <gtest/gtest.h>

using namespace choking_test;

namespace {

// Compares the rule text written for each set with its stored golden lines. A variant names a set,
// a change to the parameters and the golden lines that must come out differently; the first test
// applies the change, generates the set and compares the complete text. Further tests check the
// labels of the joined bend and feed all sets to the loader together with the texts they depend
// on. The two constants here are golden lines that several variants replace, so they must match
// the golden text to the character, spaces included.
const char* const kStartSlide = "#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val2, _val6, _val29, 0, -3, 1)";
const char* const kStartBend = "#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val1, _val17, _val27, 0, -3, 10)";

// An edit pairs a golden line with what must stand in its place, and an empty edit list means the
// text must stay exactly as it is. Several times are scaled by a quick-edit value over its base;
// the variants with a base of 0 fix that 0 is then written.
const Variant kStartVariants[] = {
    // Double slide: no branch by voice.
    {"3: widest step, signed", 3, [](auto& s) { s.Choking().m_sSlide1Key = -3; },
     {{"#val38:_val4 + 12", {"#val38:_val4 + -3"}},
      {"#val40:_val4 - 12", {"#val40:_val4 - -3"}},
      {"#val43:_val5 + 12", {"#val43:_val5 + -3"}},
      {"#val42:_val5 - 12", {"#val42:_val5 - -3"}}}},
    {"3: start, time, curves and velocity", 3,
     [](auto& s) {
         // Times are written with two decimals: 0.125 lies exactly halfway and comes out as 0.12.
         // The one velocity change appears in two lines, once for each note of the chord, and a
         // negative value is written with its sign inside the brackets.
         s.Choking().m_dSlide1Ont = 0.25;
         s.Choking().m_dSlide1Oft = 0.125;
         s.Choking().m_sSlide1Crv = 7;
         s.Choking().m_sSlide1Crv2 = -8;
         s.Choking().m_sSlide1Velo = -9;
     },
     {{"#val52:_val51 *  0.00", {"#val52:_val51 *  0.25"}},
      {"#val53:_val51 *  0.02", {"#val53:_val51 *  0.12"}},
      {"#val54:3", {"#val54:7"}},
      {"#val55:-3", {"#val55:-8"}},
      {"#val48:_val47 + (16 * _val57)", {"#val48:_val47 + (-9 * _val57)"}},
      {"#val50:_val49 + (16 * _val59)", {"#val50:_val49 + (-9 * _val59)"}}}},
    {"3: the time scaled by its quick-edit pair", 3, [](auto& s) { s.Choking().m_dQedSlideContTime = 0.04; },
     {{"#val53:_val51 *  0.02", {"#val53:_val51 *  0.04"}}}},
    {"3: a time base of 0 writes 0", 3, [](auto& s) { s.Choking().m_dQedSlideContTimeBase = 0.0; },
     {{"#val53:_val51 *  0.02", {"#val53:_val51 *  0.00"}}}},
    {"3: a Lumo voice with a slide layer writes the same", 3, [](auto& s) { LumoVoice(s, true); }, {}},
    {"3: a tune writes the same", 3, [](auto& s) { s.m_iVoiceKind = 1; }, {}},

    // Start slide.
    {"200: gate, times, curve and velocity", 200,
     [](auto& s) {
         // The velocity line is kept even for a change of 0, which is written as a factor of 0.
         // The curve has no line of its own and shows up inside the expression.
         s.Choking().m_dSlideStartGate = 1.5;
         s.Choking().m_dSlideStartOnt = 0.05;
         s.Choking().m_dSlideStartOft = 0.4;
         s.Choking().m_sSlideStartCrv = 6;
         s.Choking().m_sSlideStartVelo = 0;
     },
     {{"#val21:_val10 *  0.55", {"#val21:_val10 *  1.50"}},
      {"#val1:_val10 *  0.02", {"#val1:_val10 *  0.05"}},
      {"#val15:_val10 *  0.33", {"#val15:_val10 *  0.40"}},
      {kStartSlide, {"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val2, _val6, _val29, 0, 6, 1)"}},
      {"#val4:_val5 + (16 * _val26)", {"#val4:_val5 + (0 * _val26)"}}}},
    {"200: the shortest note at tempo 120", 200, [](auto& s) { s.Velocity().m_iSlideMinDur = 480; },
     {{"#func23:CQuarnSrchValMore( _val31, 230, &_val32)", {"#func23:CQuarnSrchValMore( _val31, 480, &_val32)"}}}},
    {"200: half the start offset, cut toward zero", 200,
     [](auto& s) {
         // 250 is half of what the quick edit is measured against, so -333 becomes -166.5. The
         // expected -166 pins the cut toward zero; rounding down would give -167.
         s.Choking().m_iSlideStartOnAdd = -333;
         s.Choking().m_dQedStartSlideStart = 250;
     },
     {{"#val29:-500", {"#val29:-166"}}}},
    {"200: ... and moved 100 cents out when the slide starts at once", 200,
     [](auto& s) {
         // The same -166 with a start time of 0 moves a further 100 away from zero, to -266.
         s.Choking().m_iSlideStartOnAdd = -333;
         s.Choking().m_dQedStartSlideStart = 250;
         s.Choking().m_dSlideStartOnt = 0.0;
     },
     {{"#val29:-500", {"#val29:-266"}}, {"#val1:_val10 *  0.02", {"#val1:_val10 *  0.00"}}}},
    {"200: a delay base of 0 starts at once", 200, [](auto& s) { s.Choking().m_dQedSlideDelayBase = 0.0; },
     {{"#val29:-500", {"#val29:-600"}}, {"#val1:_val10 *  0.02", {"#val1:_val10 *  0.00"}}}},
    {"200: an upward offset moves up", 200,
     [](auto& s) {
         // The extra 100 follows the sign of the offset: 250 becomes 350, while the default -500
         // becomes -600 in the variant above. Here the start time falls to 0 through the
         // quick-edit delay, not through the member itself.
         s.Choking().m_iSlideStartOnAdd = 250;
         s.Choking().m_dQedSlideDelay = 0.0;
     },
     {{"#val29:-500", {"#val29:350"}}, {"#val1:_val10 *  0.02", {"#val1:_val10 *  0.00"}}}},
    {"200: an offset base of 0 writes 0", 200, [](auto& s) { s.Choking().m_dQedStartSlideStartBase = 0.0; },
     {{"#val29:-500", {"#val29:0"}}}},
    {"200: a Lumo voice with a slide layer plays it", 200, [](auto& s) { LumoVoice(s, true); },
     {{kStartSlide, {"#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)"}}}},
    {"200: without a slide layer it slides by pitch", 200, [](auto& s) { LumoVoice(s, false); }, {}},
    {"200: a tune slides by pitch", 200, [](auto& s) { s.m_iVoiceKind = 1; }, {}},

    // Choking start.
    {"2: gate, offset, times, curve and velocity", 2,
     [](auto& s) {
         // An offset of 0 is written as a plain 0. The curve value 2 goes into the bend
         // expression, next to last.
         s.Choking().m_dChoStartGate = 0.75;
         s.Choking().m_iChoStartOnAdd = 0;
         s.Choking().m_dChoStartOnt = 0.1;
         s.Choking().m_dChoStartOft = 0.5;
         s.Choking().m_sChoStartCrv = 2;
         s.Choking().m_sChoStartVelo = 5;
     },
     {{"#val21:_val10 *  0.55", {"#val21:_val10 *  0.75"}},
      {"#val27:-200", {"#val27:0"}},
      {"#val1:_val10 *  0.02", {"#val1:_val10 *  0.10"}},
      {"#val15:_val10 *  0.33", {"#val15:_val10 *  0.50"}},
      {kStartBend, {"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val1, _val17, _val27, 0, 2, 10)"}},
      {"#val4:_val5 + (16 * _val26)", {"#val4:_val5 + (5 * _val26)"}}}},
    {"2: an end base of 0 writes 0", 2, [](auto& s) { s.Choking().m_dQedChoTimeBase = 0.0; },
     {{"#val15:_val10 *  0.33", {"#val15:_val10 *  0.00"}}}},
    {"2: the quick edit scales the start, never the offset", 2,
     [](auto& s) {
         // Doubling the delay against an unchanged base doubles the start from 0.02 to 0.04.
         // Clearing m_dQedChoJumpStart must leave the offset line at -200, which is why no edit
         // names that line.
         s.Choking().m_dQedChoDelay *= 2;
         s.Choking().m_dQedChoJumpStart = 0;
     },
     {{"#val1:_val10 *  0.02", {"#val1:_val10 *  0.04"}}}},
    {"2: a tune marks the choking channel", 2, [](auto& s) { s.m_iVoiceKind = 1; },
     {{kStartBend, {"#func5:CQuarnSrchPutGenType( 1, _thisEvnt, 7)"}}}},
    {"2: a Lumo voice with a slide layer bends", 2, [](auto& s) { LumoVoice(s, true); }, {}},

    // Grace movements by hand.
    {"430: every member", 430,
     [](auto& s) {
         // The members are written as plain values, with no group time factor, so 0.5 appears as
         // 0.50. SetSetVal feeds the hand flag in #val25, which is 0 in a fresh group.
         CRuleSmithDataChoking& g = s.Choking();
         g.m_iExecGraceChoOnAdd = 150;
         g.m_iExecGraceChoOffAdd = 0;
         g.m_dExecGraceChoOnt = 0.5;
         g.m_dExecGraceChoOft = 1.25;
         g.m_sExecGraceChoCrv = 16;
         g.m_sExecGraceChoCrv2 = -16;
         g.SetSetVal(430, 1);
     },
     {{"#val1:-200", {"#val1:150"}},
      {"#val13:-200", {"#val13:0"}},
      {"#val14: 0.10", {"#val14: 0.50"}},
      {"#val15: 0.20", {"#val15: 1.25"}},
      {"#val27:-5", {"#val27:16"}},
      {"#val28:3", {"#val28:-16"}},
      {"#val25:0", {"#val25:1"}}}},
    {"430: a hand flag of another value is written as it stands", 430, [](auto& s) { s.SetSetVal(430, 3); },
     {{"#val25:0", {"#val25:3"}}}},
    {"430: the slide's hand flag is not the bend's", 430, [](auto& s) { s.SetSetVal(431, 1); }, {}},
    {"430: a tune and a Lumo voice write the same", 430,
     [](auto& s) {
         // Both changes are made at once; as the edit list is empty, neither may touch a line.
         LumoVoice(s, true);
         s.m_iCategory = 3;
     },
     {}},
    {"431: every member", 431,
     [](auto& s) {
         // The slide uses the same labels as the bend of set 430 but has its own members and
         // defaults: its start of 0.20 and end of 0.10 are the reverse of the bend's.
         CRuleSmithDataChoking& g = s.Choking();
         g.m_iExecGraceSlideOnAdd = 0;
         g.m_iExecGraceSlideOffAdd = 700;
         g.m_dExecGraceSlideOnt = 0.05;
         g.m_dExecGraceSlideOft = 0.3;
         g.m_sExecGraceSlideCrv = -1;
         g.m_sExecGraceSlideCrv2 = 1;
         g.SetSetVal(431, 1);
     },
     {{"#val1:-600", {"#val1:0"}},
      {"#val13:-600", {"#val13:700"}},
      {"#val14: 0.20", {"#val14: 0.05"}},
      {"#val15: 0.10", {"#val15: 0.30"}},
      {"#val27:5", {"#val27:-1"}},
      {"#val28:3", {"#val28:1"}},
      {"#val25:0", {"#val25:1"}}}},

    // Joined pairs by hand.
    {"443: length, start, curve and hand flag", 443,
     [](auto& s) {
         // The length is written as a bare factor in #val1 and the start as a factor of _val16.
         // The single curve member fills two places of the expression, so -4 must appear twice.
         CRuleSmithDataChoking& g = s.Choking();
         g.m_dExecCombiChoOft = 0.75;
         g.m_dExecCombiChoOnt = 0.1;
         g.m_sExecCombiChoCrv = -4;
         g.SetSetVal(443, 1);
     },
     {{"#val1: 0.50", {"#val1: 0.75"}},
      {"#val105:_val16 *  0.00", {"#val105:_val16 *  0.10"}},
      {"#exp1:CQuarnExpPitchGtrBend(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, 3, 3, 10)",
       {"#exp1:CQuarnExpPitchGtrBend(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, -4, -4, 10)"}},
      {"#val2:0", {"#val2:1"}}}},
    {"444: length, start, curve and hand flag", 444,
     [](auto& s) {
         // A length above 1 is not limited when the text is written, and a hand flag of 2 is
         // written as 2, not reduced to 1.
         CRuleSmithDataChoking& g = s.Choking();
         g.m_dExecCombiSlideOft = 2.0;
         g.m_dExecCombiSlideOnt = 0.2;
         g.m_sExecCombiSlideCrv = 9;
         g.SetSetVal(444, 2);
     },
     {{"#val1: 0.50", {"#val1: 2.00"}},
      {"#val105:_val16 *  0.00", {"#val105:_val16 *  0.20"}},
      {"#exp1:CQuarnExpPitchGtrSlide(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, 3, 3, 10)",
       {"#exp1:CQuarnExpPitchGtrSlide(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, 9, 9, 10)"}},
      {"#val2:0", {"#val2:2"}}}},

    // Lumo slide change.
    {"93: grace maximum, range and shortest main note", 93,
     [](auto& s) {
         // The shortest main note comes from the Velocity group, not from Choking. The same
         // m_iSlideMinDur also feeds #func23 of set 200, so a change to it reaches both sets.
         s.Choking().m_ulChangeLumoSlideGraceMax = 200;
         s.Choking().m_ulChangeLumoSlideGraceMargin = 60;
         s.Velocity().m_iSlideMinDur = 300;
     },
     {{"#val43:160", {"#val43:200"}}, {"#val44:230", {"#val44:300"}}, {"#val45:100", {"#val45:60"}}}},
    {"93: a Lumo voice with a slide layer writes the same", 93, [](auto& s) { LumoVoice(s, true); }, {}},

    // Lick pre-search.
    {"37: the probability and the Common group's spacings", 37,
     [](auto& s) {
         // Two of the three lines depend on the Common group, so this set has to be generated
         // again when the Common spacings change. The probability is written one column wider than
         // the factors, hence the extra space.
         s.Choking().m_dChoLick2Prob = 1.0;
         s.Common().m_dCommonMulIntvl = 1.5;
         s.Common().m_dCommonMulGap = 0.25;
     },
     {{"#val1:  0.00", {"#val1:  1.00"}},
      {"#val2:_val11 *  2.00", {"#val2:_val11 *  1.50"}},
      {"#val42:_val11 *  0.13", {"#val42:_val11 *  0.25"}}}},
    {"37: no branch by voice or category", 37,
     [](auto& s) {
         LumoVoice(s, true);
         s.m_iCategory = 2;
     },
     {}},
};

TEST(RuleSmithDataChokingStartsText, EachVariantChangesOnlyItsLines)
{
    for (const Variant& v : kStartVariants) {
        SCOPED_TRACE(v.name);
        // A fresh parameter set for every variant keeps one change from leaking into the next.
        CRuleSmithParamSet set;
        // The change has to come before Generate, which writes the text from the current members.
        v.prepare(set);
        const Written w = Generate(set.Choking(), v.setNo);
        EXPECT_EQ(w.result, 0);
        // The whole text is compared, so a changed line that the variant does not name fails as
        // well.
        EXPECT_EQ(w.lines, Edited(GoldenOf(v.setNo), v.edits));
    }
}

TEST(RuleSmithDataChokingStartsText, TheJoinedBendLabelsItsSecondHarmonyQueryOnItsOwn)
{
    // The bend form's second harmony query once repeated the label and the
    // count register of its first, which made the loader drop the set; the
    // slide form never did.
    CRuleSmithParamSet set;
    const Written cho = Generate(set.Choking(), 443);
    // The checks below read by index up to 17, so a shorter text has to stop the test here.
    ASSERT_GE(cho.lines.size(), 18u);
    EXPECT_EQ(cho.lines[11], "#func11:CQuarnSrchGetHarmo(_thisEvnt, &_ary1, &_val10)");
    // Label, array and count register all differ from the first query: func26, _ary2 and _val40
    // against func11, _ary1 and _val10.
    EXPECT_EQ(cho.lines[17], "#func26:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val40)");
    const Written slide = Generate(set.Choking(), 444);
    // The slide text is searched for the line, not read at an index, so its position is left open.
    EXPECT_NE(std::find(slide.lines.begin(), slide.lines.end(),
                        "#func11:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val10)"),
              slide.lines.end());
}

TEST(RuleSmithDataChokingStartsText, EverySetLoadsWithItsBareEventsAndUnconditionedRecords)
{
    // The search functions and expressions are registered first so that the loader can resolve the
    // names used in the text.
    RegisterAllSearchFunctions();
    CQuarnExpUtil::Register();
    CRuleSmithParamSet set;
    // With a slide layer, set 200 writes its layer form here in place of the pitch slide.
    LumoVoice(set, true);
    set.InitGroup().Generate();
    // The init group's text leads, followed by the chord size sub and subs 10 and 11, so the
    // shared parts stand ahead of the sets under test.
    std::string text = *set.InitGroup().GetRuleText() + analysis_test::ChordSizeSub(set);
    for (int sub : {10, 11})
        text += analysis_test::Generate(set, sub, true).text;
    const int sets[] = {3, 200, 2, 430, 431, 443, 444, 93, 37};
    for (int no : sets)
        text += Generate(set.Choking(), no).text;
    const LoadedRule loaded = LoadRule(text, {std::begin(sets), std::end(sets)});
    EXPECT_EQ(loaded.result, 0);
    // A set can be dropped on its own, so the list is checked besides the result.
    EXPECT_EQ(loaded.dropped, std::vector<int>());
}

} // namespace
