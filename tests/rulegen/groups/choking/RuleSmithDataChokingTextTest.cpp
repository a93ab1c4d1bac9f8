// What the Choking group writes for its bend and slide sets: every set
// statement by statement, each formatted member where it belongs, the
// quick-edit scaling, the forms by voice kind and layer table, and the
// group without an owner.

#include "ChokingFixture.h"

#include "engine/work/QuarnErr.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace choking_test;

namespace {

// Two tests walk this list and compare every number with its golden text, so a set added here
// needs an entry that GoldenOf can return.
const int kSets[] = {100, 82,  4,   80, 5,   83,  7,   85,  11,  84, 14, 81, 15, 87, 16, 89, 8, 86,
                     115, 90,  116, 91, 117, 92,  118, 88,  263, 3,  200, 2, 430, 431, 443, 444, 93, 37};

TEST(RuleSmithDataChokingText, EverySetWritesItsStatementsInOrder)
{
    // One set serves the whole loop, so text or state left behind by one generation would show up
    // as a difference in a later one.
    CRuleSmithParamSet set;
    for (int no : kSets) {
        SCOPED_TRACE(no);
        const std::vector<std::string> golden = GoldenOf(no);
        const Written w = Generate(set.Choking(), no);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.lines, golden);
        // Two empty lines first, every line ended by a line feed.
        EXPECT_EQ(w.text.substr(0, 7), "\n\n#set:");
        EXPECT_EQ(w.text.back(), '\n');
        EXPECT_EQ(w.text.find('\r'), std::string::npos);
        // Guards the golden[1] below, which holds the name line. It has to be an ASSERT, since
        // reading past a shorter vector would be undefined.
        ASSERT_GE(golden.size(), 2u);
        EXPECT_EQ(w.no, no);
        EXPECT_EQ("#name:" + w.name, golden[1]);
    }
}

TEST(RuleSmithDataChokingText, TheDebugLabelIsWrittenInUtf8ByteForByte)
{
    CRuleSmithParamSet set;
    const Written w = Generate(set.Choking(), 100);
    // The literal is split before choSameLong because a hex escape takes in every hex digit that
    // follows: joined up, the c would be read as part of \xA7. Spelling out the bytes also keeps
    // the check independent of the encoding the compiler assumes for the source.
    EXPECT_NE(w.text.find("\"***\xE3\x81\x93\xE3\x81\x93\xE3\x81\xBE\xE3\x81\xA7"
                          "choSameLong_***\", 100)\n"),
              std::string::npos);
}

// These four lines serve as the old side of an edit, so they have to match the golden text
// character for character, including the spaces.
const char* const kCrv100 = "#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val27, _val16, -150, 3, 0, 10)";
const char* const kSlide82 = "#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 1, _val27, _val16, -250, 1, 0, 1)";
// The start offset appears here as _val3 and not as a number. Changing m_iChoLick1OnAdd therefore
// edits the separate #val3 line and leaves this one alone.
const char* const kCrv4 = "#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val36, _val22, _val3, 0, -5, 10)";
// The -300 is the default offset of -200 moved 100 further out, because the slide's default delay
// is 0; with a delay of 0.05 the expected line has -200 again.
const char* const kSlide80 = "#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val36, _val22, -300, 0, 1, 1)";

// A row gives a set number, a preparation and the edits that turn the golden text into the
// expected one. No edits means that the text must not change, and an edit with an empty
// replacement removes its line. The quick-edit rows scale by value over base: against a base of
// 0.33, the value 0.66 doubles a written 0.33 to 0.66, and 0.165 halves 0.21 to 0.10. A base of 0
// writes 0.00.
const Variant kChokingVariants[] = {
    // Same-key long note, bend form.
    {"100: a tune marks the choking channel instead of bending", 100, [](auto& s) { s.m_iVoiceKind = 1; },
     {{kCrv100, {"#func27:CQuarnSrchPutGenType( 1, _thisEvnt, 7)"}}}},
    {"100: a Lumo voice bends, slide layer or not", 100, [](auto& s) { LumoVoice(s, true); }, {}},
    {"100: length", 100, [](auto& s) { s.Choking().m_dChoLongNoteGTime = 1.5; },
     {{"#val7:_val15 *  0.48", {"#val7:_val15 *  1.50"}}}},
    {"100: delay", 100, [](auto& s) { s.Choking().m_dChoLongNoteOnTime = 0.05; },
     {{"#val27:_val15 *  0.02", {"#val27:_val15 *  0.05"}}}},
    {"100: delay doubled by the quick edit", 100, [](auto& s) { s.Choking().m_dQedChoDelay = 0.04; },
     {{"#val27:_val15 *  0.02", {"#val27:_val15 *  0.04"}}}},
    {"100: a delay base of 0 writes 0", 100, [](auto& s) { s.Choking().m_dQedChoDelayBase = 0.0; },
     {{"#val27:_val15 *  0.02", {"#val27:_val15 *  0.00"}}}},
    {"100: time", 100, [](auto& s) { s.Choking().m_dChoLongNoteOfTime = 0.5; },
     {{"#val6:_val15 *  0.21", {"#val6:_val15 *  0.50"}}}},
    {"100: time halved by the quick edit", 100, [](auto& s) { s.Choking().m_dQedChoTime = 0.165; },
     {{"#val6:_val15 *  0.21", {"#val6:_val15 *  0.10"}}}},
    {"100: velocity", 100, [](auto& s) { s.Choking().m_sChoLongNoteVelo = -8; },
     {{"#val10:_val11 + (16 * _val12)", {"#val10:_val11 + (-8 * _val12)"}}}},
    {"100: start offset and end offset", 100,
     [](auto& s) {
         // Both values land in one line, so a single edit covers them: -150 becomes 40 and the
         // curve 3 becomes -16. The bend form writes the offset as given, without the extra 100 of
         // the slide form.
         s.Choking().m_iChoLongNoteOnAdd = 40;
         s.Choking().m_sChoLongNoteCrv = -16;
     },
     {{kCrv100, {"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val27, _val16, 40, -16, 0, 10)"}}}},

    // Same-key long note, slide form.
    {"82: a tune slides like any voice", 82, [](auto& s) { s.m_iVoiceKind = 1; }, {}},
    {"82: a Lumo voice with a slide layer plays it", 82, [](auto& s) { LumoVoice(s, true); },
     {{kSlide82, {"#func27:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)"}}}},
    {"82: a Lumo voice without a slide layer slides by pitch", 82, [](auto& s) { LumoVoice(s, false); }, {}},
    {"82: a start offset of 0 leaves only the comment", 82, [](auto& s) { s.Choking().m_iChoLongNoteOnAdd = 0; },
     {{kSlide82, {}}}},
    {"82: neither the layer nor a slide for a start offset of 0", 82,
     [](auto& s) {
         // The layer and the zero offset are combined to fix their order: the offset is decided
         // first, so not even the line that plays the slide layer is written.
         LumoVoice(s, true);
         s.Choking().m_iChoLongNoteOnAdd = 0;
     },
     {{kSlide82, {}}}},
    {"82: a positive offset moves up", 82, [](auto& s) { s.Choking().m_iChoLongNoteOnAdd = 50; },
     {{kSlide82, {"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 1, _val27, _val16, 150, 1, 0, 1)"}}}},
    {"82: a delay keeps the offset", 82, [](auto& s) { s.Choking().m_dChoLongNoteSldOnTime = 0.05; },
     {{"#val27:_val15 *  0.00", {"#val27:_val15 *  0.05"}},
      {kSlide82, {"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 1, _val27, _val16, -150, 1, 0, 1)"}}}},
    {"82: slide time and curve", 82,
     [](auto& s) {
         // The slide form has its own time and curve members. The offset stays at -250 because the
         // delay is still 0.
         s.Choking().m_dChoLongNoteSldOfTime = 0.25;
         s.Choking().m_sChoLongNoteSldCrv = 7;
     },
     {{"#val6:_val15 *  0.16", {"#val6:_val15 *  0.25"}},
      {kSlide82, {"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 1, _val27, _val16, -250, 7, 0, 1)"}}}},
    {"82: a slide-time base of 0 writes 0", 82, [](auto& s) { s.Choking().m_dQedSlideTimeBase = 0.0; },
     {{"#val6:_val15 *  0.16", {"#val6:_val15 *  0.00"}}}},
    {"82: the shortest slide comes from the Velocity group", 82, [](auto& s) { s.Velocity().m_iSlideMinDur = 300; },
     {{"#func31:CQuarnSrchValMore( _val32, 230, &_val33)", {"#func31:CQuarnSrchValMore( _val32, 300, &_val33)"}}}},
    {"82: the velocity is written in the slide form too", 82, [](auto& s) { s.Choking().m_sChoLongNoteVelo = 0; },
     {{"#val10:_val11 + (16 * _val12)", {"#val10:_val11 + (0 * _val12)"}}}},

    // Same-key rise, bend form.
    {"4: a tune marks the choking channel; the offset line stays", 4, [](auto& s) { s.m_iVoiceKind = 1; },
     {{kCrv4, {"#func1:CQuarnSrchPutGenType( 1, _thisEvnt, 7)"}}}},
    {"4: a Lumo voice bends", 4, [](auto& s) { LumoVoice(s, true); }, {}},
    {"4: start offset", 4, [](auto& s) { s.Choking().m_iChoLick1OnAdd = -40; }, {{"#val3:-200", {"#val3:-40"}}}},
    {"4: curve", 4, [](auto& s) { s.Choking().m_sChoLick1Crv = 16; },
     {{kCrv4, {"#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 5, _val36, _val22, _val3, 0, 16, 10)"}}}},
    {"4: delay and time", 4,
     [](auto& s) {
         s.Choking().m_dChoLick1OnTime = 0.1;
         s.Choking().m_dChoLick1OfTime = 0.4;
     },
     {{"#val36:_val23 *  0.02", {"#val36:_val23 *  0.10"}}, {"#val20:_val23 *  0.33", {"#val20:_val23 *  0.40"}}}},
    {"4: time doubled by the quick edit", 4, [](auto& s) { s.Choking().m_dQedChoTime = 0.66; },
     {{"#val20:_val23 *  0.33", {"#val20:_val23 *  0.66"}}}},

    // Same-key rise, slide form.
    {"80: a Lumo voice with a slide layer plays it", 80, [](auto& s) { LumoVoice(s, true); },
     {{kSlide80, {"#func18:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 4)"}}}},
    {"80: a Lumo voice without a slide layer slides by pitch", 80, [](auto& s) { LumoVoice(s, false); }, {}},
    {"80: a start offset of 0 leaves only the comment", 80, [](auto& s) { s.Choking().m_iChoLick1OnAdd = 0; },
     {{kSlide80, {}}}},
    {"80: a delay keeps the offset", 80, [](auto& s) { s.Choking().m_dChoLick1SldOnTime = 0.05; },
     {{"#val36:_val23 *  0.00", {"#val36:_val23 *  0.05"}},
      {kSlide80, {"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val36, _val22, -200, 0, 1, 1)"}}}},
    {"80: slide time and curve", 80,
     [](auto& s) {
         s.Choking().m_dChoLick1SldOfTime = 0.2;
         s.Choking().m_sChoLick1SldCrv = -2;
     },
     {{"#val20:_val23 *  0.13", {"#val20:_val23 *  0.20"}},
      {kSlide80, {"#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 5, _val36, _val22, -300, 0, -2, 1)"}}}},
    {"80: the shortest slide comes from the Velocity group", 80, [](auto& s) { s.Velocity().m_iSlideMinDur = 0; },
     {{"#func28:CQuarnSrchValMore( _val40, 230, &_val41)", {"#func28:CQuarnSrchValMore( _val40, 0, &_val41)"}}}},

    // Falling pair, bend form.
    {"5: pitch randomness and offset", 5,
     [](auto& s) {
         // The two numbers go to different lines: the range of the random draw changes from 20 to
         // 0, and the fixed offset added to it from -40 to 15.
         s.Choking().m_sChoLick3PchRnd = 0;
         s.Choking().m_sChoLick3PchOfst = 15;
     },
     {{"#func6:CQuarnSrchRnd( 20, &_val23)", {"#func6:CQuarnSrchRnd( 0, &_val23)"}},
      {"#val21:_val34 * 100 + _val23 + -40", {"#val21:_val34 * 100 + _val23 + 15"}}}},
    {"5: both curves", 5,
     [](auto& s) {
         // The two curves of the pair come from different members, the first bend from
         // m_sChoLick1Crv and the release from m_sChoLick3Crv. Changing both at once would reveal
         // a swap.
         s.Choking().m_sChoLick1Crv = 2;
         s.Choking().m_sChoLick3Crv = -7;
     },
     {{"#exp2:_val11:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, -5, 10)",
       {"#exp2:_val11:CQuarnExpPitchCrv2( 1{_evnt1}, 1, _val28, _val29, 0, _val21, 2, 10)"}},
      {"#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val50, _val51, 0, _val36, 3, 10)",
       {"#exp3:CQuarnExpPitchCrv2( 1{_thisEvnt}, 1, _val50, _val51, 0, _val36, -7, 10)"}}}},
    {"5: the release length stays 0 while its base is 0", 5,
     [](auto& s) { s.Choking().m_dChoLick1BendOnTime = 0.1; }, {}},
    {"5: the release length once the base is recomputed", 5,
     [](auto& s) {
         s.Choking().m_dChoLick1BendOnTime = 0.1;
         // The default length is 0, so its quick-edit base is 0 too and the writer gives 0.00
         // whatever the member holds, as the row before shows. Recompute takes the base from the
         // new 0.1, and then 0.10 appears.
         Recompute(s);
     },
     {{"#val16:_val39 *  0.00", {"#val16:_val39 *  0.10"}}}},
    {"5: release start, bend time and delay", 5,
     [](auto& s) {
         // These three defaults are not 0, so the untouched quick edit scales them by 1 and the
         // new numbers show without a recompute.
         s.Choking().m_dChoLick1BendOffTime = 0.3;
         s.Choking().m_dChoLick1OfTime = 0.25;
         s.Choking().m_dChoLick1OnTime = 0.05;
     },
     {{"#val50:_val39 *  0.17", {"#val50:_val39 *  0.30"}},
      {"#val24:_val39 *  0.33", {"#val24:_val39 *  0.25"}},
      {"#val28:_val39 *  0.02", {"#val28:_val39 *  0.05"}}}},
    {"5: a Lumo voice writes the same", 5, [](auto& s) { LumoVoice(s, true); }, {}},

    // Falling pair, slide form.
    {"83: slide curve", 83, [](auto& s) { s.Choking().m_sChoLick1SldCrv = 4; },
     {{"#exp2:_val11:CQuarnExpPitchSlide2( 1{_evnt1}, 1, _val28, _val29, _val61, 0, 1, 1)",
       {"#exp2:_val11:CQuarnExpPitchSlide2( 1{_evnt1}, 1, _val28, _val29, _val61, 0, 4, 1)"}}}},
    {"83: a slide delay leaves the semitone below", 83, [](auto& s) { s.Choking().m_dChoLick1SldOnTime = 0.1; },
     {{"#val28:_val39 *  0.00", {"#val28:_val39 *  0.10"}}}},
    {"83: slide time", 83, [](auto& s) { s.Choking().m_dChoLick1SldOfTime = 0.2; },
     {{"#val24:_val39 *  0.13", {"#val24:_val39 *  0.20"}}}},
    {"83: release start and length", 83,
     [](auto& s) {
         s.Choking().m_dChoLick1SldBendOffTime = 0.3;
         // Unlike the bend release of set 5, this length starts at 0.00 and still shows its new
         // value without Recompute, so the zero base does not hold it back.
         s.Choking().m_dChoLick1SldBendOnTime = 0.05;
     },
     {{"#val50:_val39 *  0.17", {"#val50:_val39 *  0.30"}}, {"#val16:_val39 *  0.00", {"#val16:_val39 *  0.05"}}}},
    {"83: the start offset is no part of it", 83, [](auto& s) { s.Choking().m_iChoLick1OnAdd = 300; }, {}},

    // Rising pair.
    {"7: one curve in both places", 7, [](auto& s) { s.Choking().m_sChoLick3Crv = -4; },
     {{"#exp1:CQuarnExpPitchGtrBend(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, 3, 3, 10)",
       {"#exp1:CQuarnExpPitchGtrBend(2{ _evnt1, _thisEvnt}, 3, _val105, _val106, -4, -4, 10)"}}}},
    {"7: length", 7, [](auto& s) { s.Choking().m_dChoLick1BendOffTime = 0.5; },
     {{"#val20:_val16 *  0.17", {"#val20:_val16 *  0.50"}}}},
    {"7: start, once its base is recomputed", 7,
     [](auto& s) {
         // Set 7 reads the same member as the release length of set 5, so its start also stays
         // 0.00 until the base has been derived from the new value.
         s.Choking().m_dChoLick1BendOnTime = 0.05;
         Recompute(s);
     },
     {{"#val105:_val16 *  0.00", {"#val105:_val16 *  0.05"}}}},
    {"85: two curves", 85,
     [](auto& s) {
         // Set 7 writes one curve in both places, whereas the slide form takes two members.
         // Different values show that their order is kept.
         s.Choking().m_sChoLick3SldCrv = 2;
         s.Choking().m_sChoLick3SldCrv2 = -6;
     },
     {{"#exp1:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val105, _val106, 1, -1, 1)",
       {"#exp1:CQuarnExpPitchGtrSlide(2{_evnt1 , _thisEvnt}, 3, _val105, _val106, 2, -6, 1)"}}}},
    {"85: length and start", 85,
     [](auto& s) {
         // The slide form takes its length and start from the Sld members; neither needs Recompute
         // to appear in the text.
         s.Choking().m_dChoLick1SldBendOffTime = 0.4;
         s.Choking().m_dChoLick1SldBendOnTime = 0.03;
     },
     {{"#val20:_val16 *  0.17", {"#val20:_val16 *  0.40"}}, {"#val105:_val16 *  0.00", {"#val105:_val16 *  0.03"}}}},
};

TEST(RuleSmithDataChokingText, EachVariantChangesOnlyItsLines)
{
    for (const Variant& v : kChokingVariants) {
        SCOPED_TRACE(v.name);
        // Each variant starts from a fresh set, since the golden text holds for the defaults and
        // an earlier preparation would add changes of its own.
        CRuleSmithParamSet set;
        v.prepare(set);
        // The whole text is compared, not just the edited lines, so a member that also leaked into
        // another statement would fail here.
        EXPECT_EQ(Generate(set.Choking(), v.setNo).lines, Edited(GoldenOf(v.setNo), v.edits));
    }
}

TEST(RuleSmithDataChokingText, TheFormMemberSetsTheWidestStepOfThePairs)
{
    // The number in the expected line is one more than the widest step: two semitones give 3, one
    // gives 2, the falling slide's three give 4 and the rising slide's five give 6.
    struct Case {
        short type;
        int setNo;
        const char* line;
    };
    // Bend forms: two semitones for the form 0, one for any other value;
    // slide forms: three falling, five rising, whatever the member.
    const Case cases[] = {
        {0, 5, "#val5:_val3 - 3"},  {1, 5, "#val5:_val3 - 2"},  {2, 5, "#val5:_val3 - 2"},  {-1, 5, "#val5:_val3 - 2"},
        {0, 83, "#val5:_val3 - 4"}, {1, 83, "#val5:_val3 - 4"}, {0, 7, "#val9:_val3 - 3"},  {1, 7, "#val9:_val3 - 2"},
        {2, 7, "#val9:_val3 - 2"},  {0, 85, "#val9:_val3 - 6"}, {1, 85, "#val9:_val3 - 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.setNo << " form " << c.type);
        CRuleSmithParamSet set;
        set.Choking().m_sChoLick1Type = c.type;
        const std::vector<std::string> lines = Generate(set.Choking(), c.setNo).lines;
        // Takes the six characters of the target, such as #val5:, so that the search finds the
        // line whatever number follows it.
        const std::string prefix = std::string(c.line).substr(0, 6);
        std::vector<std::string> found;
        // Calling rfind with position 0 tests just the start of the line. Matching without the
        // number means that a wrong step shows up in the failure message as the line actually
        // written.
        for (const std::string& line : lines)
            if (line.rfind(prefix + "_val3 - ", 0) == 0)
                found.push_back(line);
        // Comparing with a list of one also rejects a second line that sets the same value.
        EXPECT_EQ(found, std::vector<std::string>{c.line});
    }
}

TEST(RuleSmithDataChokingText, ASlideThatStartsAtOnceMovesItsOffsetAHundredCentsOut)
{
    struct Case {
        int onAdd;
        double delay;
        const char* expression;  // empty: only the comment
    };
    // The 100 must be added without overflowing int. From kMax - 99 the sum would be one too large
    // and is held at 2147483647; from kMin + 100 it reaches -2147483648 exactly, and from kMin +
    // 101 it is -2147483647 with no limit needed.
    const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // With no delay the offset moves away from zero by its sign, so -1 becomes -101 and 1 becomes
    // 101. With a delay of 0.05 it stays as given, and an offset of 0 writes no slide in either
    // case.
    const Case cases[] = {
        {-150, 0.0, "-250"},   {50, 0.0, "150"},           {0, 0.0, ""},           {-1, 0.0, "-101"},
        {1, 0.0, "101"},       {-150, 0.05, "-150"},       {50, 0.05, "50"},       {0, 0.05, ""},
        // A start offset a preset gives near the ends of int stays within them.
        {kMax, 0.0, "2147483647"}, {kMax - 99, 0.0, "2147483647"}, {kMin, 0.0, "-2147483648"},
        {kMin + 100, 0.0, "-2147483648"}, {kMin + 101, 0.0, "-2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onAdd << " at delay " << c.delay);
        CRuleSmithParamSet set;
        set.Choking().m_iChoLongNoteOnAdd = c.onAdd;
        set.Choking().m_dChoLongNoteSldOnTime = c.delay;
        const std::vector<std::string> lines = Generate(set.Choking(), 82).lines;
        std::vector<std::string> slides;
        for (const std::string& line : lines)
            if (line.find("PitchSlide2") != std::string::npos)
                slides.push_back(line);
        if (*c.expression == '\0')
            EXPECT_TRUE(slides.empty());
        else
            EXPECT_EQ(slides, std::vector<std::string>{std::string("#exp1:CQuarnExpPitchSlide2( 1{_thisEvnt}, 1, "
                                                                   "_val27, _val16, ") +
                                                       c.expression + ", 1, 0, 1)"});
    }
}

TEST(RuleSmithDataChokingText, AGroupWithoutAnOwnerWritesVoiceKindZeroAndTheShortestSlideOf230)
{
    CRuleSmithParamSet set;
    // Both values differ from what the golden texts are written with. If the lone group found its
    // way to this set through the shared Common group, the tune's lines or a 500 would appear in
    // the text.
    set.m_iVoiceKind = 1;
    set.Velocity().m_iSlideMinDur = 500;
    CRuleSmithDataChoking lone;
    // Links the Common group but gives no owner. The link is needed, because without it the
    // quick-edit bases stay 0.
    lone.SetCommon(&set.Common());
    for (int no : kSets) {
        SCOPED_TRACE(no);
        EXPECT_EQ(Generate(lone, no).lines, GoldenOf(no));
    }
}

TEST(RuleSmithDataChokingText, EachGenerationReplacesNumberNameAndText)
{
    CRuleSmithParamSet set;
    CRuleSmithDataChoking& g = set.Choking();
    // The Make methods return 1 when they have written their set, while GenerateSet answers 0 for
    // success; a caller must not mix up the two conventions.
    ASSERT_EQ(g.MakeSlideUpUp(), 1);
    ASSERT_EQ(g.MakeChoSameLong(), 1);
    EXPECT_EQ(g.GetSetNo(), 100);
    EXPECT_EQ(*g.GetSetName(), "choSameLong");
    EXPECT_EQ(Statements(*g.GetRuleText()), GoldenOf(100));
    // The text starts with two line feeds, so its own #set: begins at index 2. Searching from 8
    // skips that one and would find just a second set appended after it.
    EXPECT_EQ(g.GetRuleText()->find("#set:", 8), std::string::npos) << "one set only";
}

TEST(RuleSmithDataChokingText, AValueThatIsNoNumberIsWrittenAsZeroAndReportedOnce)
{
    // The messages are shared by the whole process, so any left by earlier tests would upset the
    // count of two below.
    CQuarnErr::Clear();
    CRuleSmithParamSet set;
    set.Choking().m_dChoLongNoteGTime = std::numeric_limits<double>::quiet_NaN();
    // The infinity is put into the quick edit and not into the time itself. Scaling carries it
    // into the written time, which is why the second notice names m_dChoLongNoteOfTime.
    set.Choking().m_dQedChoTime = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Generate(set.Choking(), 100).lines,
              Edited(GoldenOf(100), {{"#val7:_val15 *  0.48", {"#val7:_val15 *  0.00"}},
                                     {"#val6:_val15 *  0.21", {"#val6:_val15 *  0.00"}}}));
    // Generates the same set again with both values still bad; the count below must not grow from
    // it.
    Generate(set.Choking(), 100);

    CExStringList messages;
    ASSERT_EQ(CQuarnErr::GetMsgStrList(&messages), 0);
    // This has to be an ASSERT, as the next lines index the first two messages.
    ASSERT_EQ(messages.size(), 2u) << "one notice per value, however often it is written";
    EXPECT_NE(messages[0].find("m_dChoLongNoteGTime"), std::string::npos);
    EXPECT_NE(messages[1].find("m_dChoLongNoteOfTime"), std::string::npos);
    // The notices do not count as an error: the set is still written, with 0.00 in place of the
    // bad values.
    EXPECT_EQ(CQuarnErr::IsError(), 0);
    CQuarnErr::Delete();
}

} // namespace
