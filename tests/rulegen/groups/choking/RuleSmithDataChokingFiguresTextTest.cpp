// What the Choking group writes for the figures over two or three notes,
// the jump and long-note bends and the quarter-tone bend: each formatted
// member where it belongs, the forms by voice kind and layer table, the
// lick form's variants and the start offsets.

#include "ChokingFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace choking_test;

namespace {

// The curve form's tying of the two notes, as sets 14 and 15 both write it. The form test swaps
// the first statement for a slide or drops it, and drops the other three; the last one, with curve
// 3, is also the line the set 15 variant edits.
const char* const kTie[] = {"#exp1:CQuarnExpKeySft( 1{_evnt1}, _val35)",
                            "#exp7:CQuarnExpArraySlurPb( 2{_evnt1 , _thisEvnt}, 3)",
                            "#exp5:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, 0, 20, _val21, _val21, 0, 100)",
                            "#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val50, _val51, 0, _val36, 3, 10)"};

// Each entry holds a name, a set number, a change to the parameters and the edits it must cause.
// An edit pairs a line of the set's golden text with the lines that replace it, so an empty edit
// list demands that the change leaves the text exactly as it was.
const Variant kFigureVariants[] = {
    // Up, up and back down.
    {"11: pitch randomness, offset and curve", 11,
     [](auto& s) {
         // The randomness goes into the CQuarnSrchRnd call and the offset into the sum after it,
         // where 0 is still written as "+ 0" instead of being dropped. The one curve member feeds
         // two statements, exp3 and exp5, so both must turn from 3 to 9.
         s.Choking().m_sChoLick3PchRnd = 7;
         s.Choking().m_sChoLick3PchOfst = 0;
         s.Choking().m_sChoLick3Crv = 9;
     },
     {{"#func3:CQuarnSrchRnd( 20, &_val17)", {"#func3:CQuarnSrchRnd( 7, &_val17)"}},
      {"#val15:_val28 * 100 + _val17 + -40", {"#val15:_val28 * 100 + _val17 + 0"}},
      {"#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val43, _val44, 0, _val15, 3, 10)",
       {"#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val43, _val44, 0, _val15, 9, 10)"}},
      {"#exp5:CQuarnExpPitchCrv2( 1{_evnt3}, 1, _val43, _val66, 0, _val30, 3, 10)",
       {"#exp5:CQuarnExpPitchCrv2( 1{_evnt3}, 1, _val43, _val66, 0, _val30, 9, 10)"}}}},
    {"11: the onset stays 0 while its base is 0", 11, [](auto& s) { s.Choking().m_dChoLick1BendOnTime = 0.1; }, {}},
    {"11: onset and length once recomputed", 11,
     [](auto& s) {
         // The onset's base is 0 by default, and the entry above shows that an onset of 0.1 is
         // then still written as 0.00. Recompute has to come after both assignments, since the
         // bases are derived from the times set here.
         s.Choking().m_dChoLick1BendOnTime = 0.1;
         s.Choking().m_dChoLick1BendOffTime = 1.25;
         Recompute(s);
     },
     {{"#val43:_val33 *  0.00", {"#val43:_val33 *  0.10"}}, {"#val11:_val33 *  0.17", {"#val11:_val33 *  1.25"}}}},
    {"11: a tune writes the same", 11, [](auto& s) { s.m_iVoiceKind = 1; }, {}},
    {"84: the slide's curves and length", 84,
     [](auto& s) {
         // Both curve members land in the same statement, next to each other: 1, -1 becomes 4, -4.
         // The length comes from the slide form's own member; set 11 takes its length from
         // m_dChoLick1BendOffTime instead.
         s.Choking().m_sChoLick3SldCrv = 4;
         s.Choking().m_sChoLick3SldCrv2 = -4;
         s.Choking().m_dChoLick1SldBendOffTime = 0.5;
     },
     {{"#exp2:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val43, _val44, 1, -1, 1)",
       {"#exp2:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val43, _val44, 4, -4, 1)"}},
      {"#val11:_val33 *  0.17", {"#val11:_val33 *  0.50"}}}},

    // A repeat, then a step down.
    {"14: pitch, curves and times", 14,
     [](auto& s) {
         // Randomness 0 keeps the search call and writes 0 as its range. The pitch members are
         // those set 11 uses, but the first bend's curve comes from m_sChoLick1Crv, so -5 becomes
         // 6. The three times go to three separate lines: 0.05 to val28, 0.5 to val24 and 0.3 to
         // val16.
         s.Choking().m_sChoLick3PchRnd = 0;
         s.Choking().m_sChoLick3PchOfst = 25;
         s.Choking().m_sChoLick1Crv = 6;
         s.Choking().m_dChoLick1OnTime = 0.05;
         s.Choking().m_dChoLick1OfTime = 0.5;
         s.Choking().m_dChoLick1BendOffTime = 0.3;
     },
     {{"#func6:CQuarnSrchRnd( 20, &_val23)", {"#func6:CQuarnSrchRnd( 0, &_val23)"}},
      {"#val21:_val34 * 100 + _val23 + -40", {"#val21:_val34 * 100 + _val23 + 25"}},
      {"#exp2:_val32:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, -5, 10)",
       {"#exp2:_val32:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, 6, 10)"}},
      {"#val28:_val39 *  0.02", {"#val28:_val39 *  0.05"}},
      {"#val24:_val39 *  0.33", {"#val24:_val39 *  0.50"}},
      {"#val16:_val39 *  0.17", {"#val16:_val39 *  0.30"}}}},
    {"81: slide curve and delay; the start stays a semitone below", 81,
     [](auto& s) {
         // The slide takes its start from _val55, which neither member touches, so the edits leave
         // that argument alone and change the curve, 1 to -2, and the delay.
         s.Choking().m_sChoLick1SldCrv = -2;
         s.Choking().m_dChoLick1SldOnTime = 0.05;
     },
     {{"#exp2:_val32:CQuarnExpPitchSlide2( 1{_evnt1}, 1, _val28, _val29, _val55, 0, 1, 1)",
       {"#exp2:_val32:CQuarnExpPitchSlide2( 1{_evnt1}, 1, _val28, _val29, _val55, 0, -2, 1)"}},
      {"#val28:_val39 *  0.00", {"#val28:_val39 *  0.05"}}}},

    // Played from the bent string.
    {"15: both curves", 15,
     [](auto& s) {
         // The two bends of this set have separate curve members: m_sChoLick1Crv shapes exp2 on
         // the first note and m_sChoLick3Crv shapes exp3 on the second. Different values, 1 and
         // -1, would reveal a swap.
         s.Choking().m_sChoLick1Crv = 1;
         s.Choking().m_sChoLick3Crv = -1;
     },
     {{"#exp2:_val32:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, -5, 10)",
       {"#exp2:_val32:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, 1, 10)"}},
      {kTie[3], {"#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val50, _val51, 0, _val36, -1, 10)"}}}},
    {"87: the guitar slide's curves", 87,
     [](auto& s) {
         // Unequal values, 2 and 3, pin the order of the two curve arguments, which come right
         // after the onset and length variables.
         s.Choking().m_sChoLick3SldCrv = 2;
         s.Choking().m_sChoLick3SldCrv2 = 3;
     },
     {{"#exp1:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val50, _val51, 1, -1, 1)",
       {"#exp1:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val50, _val51, 2, 3, 1)"}}}},

    // A repeat before a rest.
    {"16: a tune marks the choking channel", 16, [](auto& s) { s.m_iVoiceKind = 1; },
     {{"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val31, _val22, -200, 0, -5, 10)",
       {"#func14:CQuarnSrchPutGenType( 1, _thisEvnt, 7)"}}}},
    {"16: start offset, curve and delay", 16,
     [](auto& s) {
         // The start offset is written as it stands, -40 in place of -200, in the fourth argument
         // after the event list's closing brace. The curve follows two arguments later, and the
         // delay goes to the val31 line.
         s.Choking().m_iChoLick1OnAdd = -40;
         s.Choking().m_sChoLick1Crv = 2;
         s.Choking().m_dChoLick1OnTime = 0.06;
     },
     {{"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val31, _val22, -200, 0, -5, 10)",
       {"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val31, _val22, -40, 0, 2, 10)"}},
      {"#val31:_val15 *  0.02", {"#val31:_val15 *  0.06"}}}},
    {"89: a Lumo voice with a slide layer plays it", 89, [](auto& s) { LumoVoice(s, true); },
     {{"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val31, _val22, -300, 0, 1, 1)",
       {"#func28:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)"}}}},
    {"89: without a slide layer it slides by pitch", 89, [](auto& s) { LumoVoice(s, false); }, {}},
    {"89: shortest slide and slide curve", 89,
     [](auto& s) {
         // The shortest slide belongs to the Velocity group, although Generate is handed the
         // Choking group alone, so this entry also shows that the limit reaches the text across
         // groups. It is written unchanged: 230 becomes 240.
         s.Velocity().m_iSlideMinDur = 240;
         s.Choking().m_sChoLick1SldCrv = 5;
     },
     {{"#func29:CQuarnSrchValMore( _val33, 230, &_val35)", {"#func29:CQuarnSrchValMore( _val33, 240, &_val35)"}},
      {"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val31, _val22, -300, 0, 1, 1)",
       {"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val31, _val22, -300, 0, 5, 1)"}}}},

    // A repeat after a rise.
    {"8: a tune marks the choking channel", 8, [](auto& s) { s.m_iVoiceKind = 1; },
     {{"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val32, _val17, -200, 0, -5, 10)",
       {"#func1:CQuarnSrchPutGenType( 1, _thisEvnt, 7)"}}}},
    {"8: time", 8, [](auto& s) { s.Choking().m_dChoLick1OfTime = 0.2; },
     {{"#val15:_val12 *  0.33", {"#val15:_val12 *  0.20"}}}},
    {"86: a Lumo voice with a slide layer plays it", 86, [](auto& s) { LumoVoice(s, true); },
     {{"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val32, _val17, -300, 0, 1, 1)",
       {"#func1:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)"}}}},

    // Jumps.
    {"115: a tune marks the choking channel", 115, [](auto& s) { s.m_iVoiceKind = 1; },
     {{"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val27, _val19, -500, 0, -3, 10)",
       {"#func21:CQuarnSrchPutGenType( 1, _thisEvnt, 7)"}}}},
    {"115: interval factor, velocity and curve", 115,
     [](auto& s) {
         // The interval factor multiplies _val16, while the velocity is a count of _val4 steps
         // added to _val9. A negative count stays inside its brackets, giving (-2 * _val4).
         s.Choking().m_dChoOctUpDiv1 = 3.0;
         s.Choking().m_sChoOctUpVelo = -2;
         s.Choking().m_sChoOctUpCrv = 8;
     },
     {{"#val1:_val16 *  4.00", {"#val1:_val16 *  3.00"}},
      {"#val8:_val9 + (16 * _val4)", {"#val8:_val9 + (-2 * _val4)"}},
      {"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val27, _val19, -500, 0, -3, 10)",
       {"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val27, _val19, -500, 0, 8, 10)"}}}},
    {"115: a jump-delay base of 0 writes 0", 115, [](auto& s) { s.Choking().m_dQedChoJumpDelayBase = 0.0; },
     {{"#val27:_val16 *  0.02", {"#val27:_val16 *  0.00"}}}},
    {"90: a Lumo voice with a slide layer plays it", 90, [](auto& s) { LumoVoice(s, true); },
     {{"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val27, _val19, -600, 0, 1, 1)",
       {"#func23:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)"}}}},
    {"116: a tune marks the choking channel", 116, [](auto& s) { s.m_iVoiceKind = 1; },
     {{"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val28, _val19, -400, 0, -3, 10)",
       {"#func23:CQuarnSrchPutGenType( 1, _thisEvnt, 7)"}}}},
    {"116: length, velocity and time", 116,
     [](auto& s) {
         // A velocity of 0 still writes its term, as (0 * _val4), so the val8 line keeps its
         // shape. Length and time both scale _val16 but sit on separate lines, val24 and val17.
         s.Choking().m_dCho4UpGTime = 2.5;
         s.Choking().m_sCho4UpVelo = 0;
         s.Choking().m_dCho4UpOfTime = 0.4;
     },
     {{"#val24:_val16 *  1.50", {"#val24:_val16 *  2.50"}},
      {"#val8:_val9 + (8 * _val4)", {"#val8:_val9 + (0 * _val4)"}},
      {"#val17:_val16 *  0.67", {"#val17:_val16 *  0.40"}}}},
    {"91: a Lumo voice with a slide layer plays it", 91, [](auto& s) { LumoVoice(s, true); },
     {{"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val28, _val19, -500, 0, 1, 1)",
       {"#func25:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)"}}}},

    // Long notes.
    {"117: a tune marks the choking channel", 117, [](auto& s) { s.m_iVoiceKind = 1; },
     {{"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val29, _val14, -80, 0, -3, 10)",
       {"#func25:CQuarnSrchPutGenType( 1, _thisEvnt, 7)"}}}},
    {"117: a long-delay base of 0 writes 0", 117, [](auto& s) { s.Choking().m_dQedChoLongDelayBase = 0.0; },
     {{"#val29:_val11 *  0.02", {"#val29:_val11 *  0.00"}}}},
    {"117: length, velocity and curve", 117,
     [](auto& s) {
         // Factors are written with two decimals and padded to five characters: 4.00 gets one
         // leading blank, while 123.456 is rounded to 123.46, fills six characters and pushes the
         // line wider instead of being cut.
         s.Choking().m_dChoLong2GTime = 123.456;
         s.Choking().m_sChoLong2Velo = 30;
         s.Choking().m_sChoLong2Crv = 0;
     },
     {{"#val19:_val11 *  4.00", {"#val19:_val11 * 123.46"}},
      {"#val3:_val4 + (16 * _val5)", {"#val3:_val4 + (30 * _val5)"}},
      {"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val29, _val14, -80, 0, -3, 10)",
       {"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val29, _val14, -80, 0, 0, 10)"}}}},
    {"92: a Lumo voice with a slide layer plays it", 92, [](auto& s) { LumoVoice(s, true); },
     {{"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val29, _val14, -80, 0, 1, 1)",
       {"#func27:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)"}}}},
    {"92: a slide that starts at once moves its offset", 92, [](auto& s) { s.Choking().m_dChoLong2SldOnTime = 0.0; },
     {{"#val29:_val11 *  0.02", {"#val29:_val11 *  0.00"}},
      {"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val29, _val14, -80, 0, 1, 1)",
       {"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val29, _val14, -180, 0, 1, 1)"}}}},

    // Three repeats.
    {"118: a tune marks the choking channel", 118, [](auto& s) { s.m_iVoiceKind = 1; },
     {{"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val26, _val22, -200, 0, -3, 10)",
       {"#func28:CQuarnSrchPutGenType( 1, _thisEvnt, 7)"}}}},
    {"118: start offset, curve and time", 118,
     [](auto& s) {
         // A positive offset starts the bend above the note and is written without a sign, so -200
         // becomes 100.
         s.Choking().m_iChoSameOnAdd = 100;
         s.Choking().m_sChoSameCrv = 16;
         s.Choking().m_dChoSameOfTime = 0.1;
     },
     {{"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val26, _val22, -200, 0, -3, 10)",
       {"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val26, _val22, 100, 0, 16, 10)"}},
      {"#val20:_val13 *  0.08", {"#val20:_val13 *  0.10"}}}},
    {"88: a Lumo voice with a slide layer plays it", 88, [](auto& s) { LumoVoice(s, true); },
     {{"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val26, _val22, -300, 0, 1, 1)",
       {"#func29:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)"}}}},

    // Quarter tone: no branch by voice.
    {"263: every voice kind writes the same", 263, [](auto& s) { LumoVoice(s, true); }, {}},
    {"263: bend time, pitch and curve", 263,
     [](auto& s) {
         // This one time is written twice, to val4 and val9, and both lines must move together
         // from 0.20 to 0.30.
         s.Choking().m_dChoQtrOfTime = 0.3;
         s.Choking().m_sChoQtrPchRnd = 0;
         s.Choking().m_sChoQtrPchOfst = -7;
         s.Choking().m_sChoQtrCrv = 4;
         // No edit below belongs to this member, so the entry also demands that a duration of 5.0
         // leaves the text unchanged.
         s.Choking().m_dChoQtrDur = 5.0;
     },
     {{"#val4:_val2 *  0.20", {"#val4:_val2 *  0.30"}},
      {"#val9:_val2 *  0.20", {"#val9:_val2 *  0.30"}},
      {"#func5:CQuarnSrchRnd( 5, &_val43)", {"#func5:CQuarnSrchRnd( 0, &_val43)"}},
      {"#val45:_val44 + 50", {"#val45:_val44 + -7"}},
      {"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 9, _val54, _val55, 0, _val45, -3, 10)",
       {"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 9, _val54, _val55, 0, _val45, 4, 10)"}}}},
};

// Takes the stored golden text of the set, applies the variant's edits and compares the result
// with what the changed parameters generate. A line that changes without being listed fails just
// as a listed line that stays the same.
TEST(RuleSmithDataChokingFiguresText, EachVariantChangesOnlyItsLines)
{
    for (const Variant& v : kFigureVariants) {
        SCOPED_TRACE(v.name);
        // A fresh set for each variant keeps one entry's changes, voice kind and links included,
        // out of the next.
        CRuleSmithParamSet set;
        v.prepare(set);
        // The complete line lists are compared, so order and number of lines count too.
        EXPECT_EQ(Generate(set.Choking(), v.setNo).lines, Edited(GoldenOf(v.setNo), v.edits));
    }
}

// Runs the lick sets under several values of m_sChoLick1Type. In set 11 the form changes the
// number added to _val56; in sets 14 and 15 it decides how the second note is tied to the first;
// sets 81, 84 and 87 give their golden text in the forms tried here.
TEST(RuleSmithDataChokingFiguresText, TheLickFormPicksTheWidestStepAndTheReturnOfTheBentNote)
{
    const std::vector<std::string> tie(std::begin(kTie), std::end(kTie));
    // Form 1 puts this single statement where the first of the four tie statements stood. Its last
    // argument is 10, whereas the guitar slide of set 87 ends in 1, so the two texts can't be
    // shared.
    const std::vector<std::string> slide = {
        "#exp1:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val50, _val51, 1, -1, 10)"};
    struct Case {
        short form;
        int setNo;
        std::vector<Edit> edits;
    };
    // Set 11 adds 3 in form 0 and 2 in forms 1 and 2. For sets 14 and 15, form 0 keeps the four
    // tie statements and form 1 replaces them with the slide. Values outside those two, 2 for set
    // 14 and -1 for set 15, leave no tie at all.
    const Case cases[] = {
        {0, 11, {}},
        {1, 11, {{"#val60:_val56 + 3", {"#val60:_val56 + 2"}}}},
        {2, 11, {{"#val60:_val56 + 3", {"#val60:_val56 + 2"}}}},
        {1, 84, {}},
        {0, 14, {}},
        {1, 14, {{kTie[0], slide}, {kTie[1], {}}, {kTie[2], {}}, {kTie[3], {}}}},
        {2, 14, {{kTie[0], {}}, {kTie[1], {}}, {kTie[2], {}}, {kTie[3], {}}}},
        {0, 15, {}},
        {1, 15, {{kTie[0], slide}, {kTie[1], {}}, {kTie[2], {}}, {kTie[3], {}}}},
        {-1, 15, {{kTie[0], {}}, {kTie[1], {}}, {kTie[2], {}}, {kTie[3], {}}}},
        {2, 87, {}},
        {1, 81, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.setNo << " form " << c.form);
        CRuleSmithParamSet set;
        // The form is changed without a recompute of the bases, so the times keep their default
        // scaling and the edits need to cover the form alone.
        set.Choking().m_sChoLick1Type = c.form;
        EXPECT_EQ(Generate(set.Choking(), c.setNo).lines, Edited(GoldenOf(c.setNo), c.edits));
    }
}

// The exp1 statement of a one-note set, or none.
std::string SlideOrCurve(CRuleSmithDataChoking& g, int setNo)
{
    // Stays empty when no line begins with the tag, which is how a missing bend shows up in the
    // caller. Searching with rfind from position 0 tests the beginning of the line only, and if
    // several lines matched, the last would win.
    std::string found;
    for (const std::string& line : Generate(g, setNo).lines)
        if (line.rfind("#exp1:", 0) == 0)
            found = line;
    return found;
}

// The curve form multiplies its start offset by the quick-edit value over its base, drops the
// fraction and limits the result to 32 bits. The slide form ignores that ratio; if it starts
// without delay, its offset is pushed 100 further from zero. The second half checks the defaults
// of the other sets.
TEST(RuleSmithDataChokingFiguresText, StartOffsetsAreScaledCutTowardZeroAndMovedForASlideAtOnce)
{
    using G = CRuleSmithDataChoking;
    struct Case {
        const char* name;
        int setNo;
        std::function<void(G&)> prepare;
        const char* expression;  // empty: none, only the comment
    };
    // Everything up to the start offset is the same in all cases of a set, so the table below
    // holds just the rest of the statement.
    const char* const oct = "#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val27, _val19, ";
    const char* const octSlide = "#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val27, _val19, ";
    // With offset -500 and base 500, a value of 250 gives -250, and 499.5 gives -499.5, cut to
    // -499. A base of 0 yields 0 and avoids the division. At 1e12 the product would be -1e12, so
    // the lowest 32-bit number is written. For the slide, -500 becomes -600 and 40 becomes 140,
    // while 0 has no direction to move in and writes no statement.
    const Case cases[] = {
        {"ratio 1", 115, [](G&) {}, "-500, 0, -3, 10)"},
        {"ratio 0.5", 115, [](G& g) { g.m_dQedChoJumpStart = 250; }, "-250, 0, -3, 10)"},
        {"ratio 0.999", 115, [](G& g) { g.m_dQedChoJumpStart = 499.5; }, "-499, 0, -3, 10)"},
        {"ratio 0", 115, [](G& g) { g.m_dQedChoJumpStart = 0; }, "0, 0, -3, 10)"},
        {"base 0", 115, [](G& g) { g.m_dQedChoJumpStartBase = 0; }, "0, 0, -3, 10)"},
        {"huge ratio stays within 32 bits", 115, [](G& g) { g.m_dQedChoJumpStart = 1e12; },
         "-2147483648, 0, -3, 10)"},
        {"slide at once", 90, [](G&) {}, "-600, 0, 1, 1)"},
        {"slide at once upward", 90, [](G& g) { g.m_iChoOctUpOnAdd = 40; }, "140, 0, 1, 1)"},
        {"slide from 0", 90, [](G& g) { g.m_iChoOctUpOnAdd = 0; }, ""},
        {"slide unscaled", 90, [](G& g) { g.m_dQedChoJumpStart = 250; }, "-600, 0, 1, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        c.prepare(set.Choking());
        const std::string line = SlideOrCurve(set.Choking(), c.setNo);
        // The empty expression is a marker and needs its own branch, because the other one would
        // put the statement's head in front of it and expect a broken line.
        if (*c.expression == '\0')
            EXPECT_EQ(line, "");
        else
            EXPECT_EQ(line, std::string(c.setNo == 115 ? oct : octSlide) + c.expression);
    }

    // The same rule with the defaults of the other one-note sets.
    struct Default {
        int setNo;
        const char* tail;
    };
    // Curve and slide sets stand in pairs with the same stored offset, so the slide's extra 100
    // can be read off: -400 and -500, or -200 and -300. Set 92 keeps the -80 of set 117 because
    // its slide has a delay of 0.02 by default and so does not start at once.
    const Default defaults[] = {
        {116, "_val28, _val19, -400, 0, -3, 10)"}, {91, "_val28, _val19, -500, 0, 1, 1)"},
        {117, "_val29, _val14, -80, 0, -3, 10)"},  {92, "_val29, _val14, -80, 0, 1, 1)"},
        {118, "_val26, _val22, -200, 0, -3, 10)"}, {88, "_val26, _val22, -300, 0, 1, 1)"},
        {16, "_val31, _val22, -200, 0, -5, 10)"},  {89, "_val31, _val22, -300, 0, 1, 1)"},
    };
    // One set serves all the defaults, since the loop changes no parameter in it.
    CRuleSmithParamSet set;
    for (const Default& d : defaults) {
        SCOPED_TRACE(d.setNo);
        const std::string line = SlideOrCurve(set.Choking(), d.setNo);
        // The tail alone is searched for, because the statement's name differs between the curve
        // and slide sets.
        EXPECT_NE(line.find(d.tail), std::string::npos) << line;
    }
    // A long-bend start scaled by its own control.
    set.Choking().m_dQedChoLongStart = 40;
    // The default offset is -80 with a base of 80, so a value of 40 halves it to -40. This check
    // comes after the loop because it alters the set the loop shares.
    EXPECT_NE(SlideOrCurve(set.Choking(), 117).find("-40, 0, -3, 10)"), std::string::npos);
}

} // namespace
