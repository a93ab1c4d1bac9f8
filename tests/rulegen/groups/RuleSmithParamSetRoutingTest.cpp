/*
 * Checks how a CRuleSmithParamSet turns a set or subroutine number into work for the group behind
 * it: finding the group, generating rule text, reading and changing switches, and collecting text
 * with its index lines. The tests go through the set's number-based calls and then look at a
 * group's own fields or text to see where the call landed. Each test builds its own sets, so no
 * switch or text carries over from one test to another. Inside a test the order matters, because
 * switches and text buffers are changed in place. The number prompt is tested with and without a
 * prompt object attached.
 */
#include "rulegen/groups/RuleSmithParamSet.h"

#include "rulegen/groups/RuleSmithGroups.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleSmithParamSetRouting, EachSetNumberReachesTheGroupThatOwnsIt)
{
    CRuleSmithParamSet set;
    CRuleSmithGroups& g = set.Groups();
    struct Case {
        int setNo;
        const CRuleSmithData* group;
    };
    // Neighbouring numbers with different owners pin the edges: 46 and 48 belong to Velocity but
    // 47 to no group, and 307, 308 and 309 are analysis, Timing and ownerless. Zero, a negative
    // number and 600 must give null too. A label does not imply an owner, since 47 has a name in
    // the set name table.
    const Case cases[] = {
        {1, &g.m_timing},     {2, &g.m_choking},   {9, &g.m_strings},   {12, &g.m_hammering}, {13, &g.m_vibrato},
        {18, &g.m_strings},   {19, &g.m_analysis}, {37, &g.m_choking},  {40, &g.m_velocity},  {46, &g.m_velocity},
        {47, nullptr},        {48, &g.m_velocity}, {93, &g.m_choking},  {94, &g.m_stroke},    {98, &g.m_analysis},
        {99, &g.m_stroke},    {120, nullptr},      {122, &g.m_timbre2}, {128, nullptr},       {160, &g.m_tempo},
        {161, &g.m_tempo},    {162, &g.m_stroke},  {180, &g.m_pedal},   {187, &g.m_pedal},    {188, &g.m_brass},
        {200, &g.m_choking},  {220, &g.m_timbre},  {229, &g.m_velocity}, {249, nullptr},      {256, &g.m_timbre},
        {272, &g.m_timbre2},  {282, &g.m_analysis}, {295, &g.m_velocity}, {300, &g.m_strings}, {307, &g.m_analysis},
        {308, &g.m_timing},   {309, nullptr},      {399, nullptr},      {400, &g.m_fingering}, {413, &g.m_brass},
        {434, nullptr},       {438, &g.m_velocity}, {442, &g.m_hammering}, {445, &g.m_analysis}, {448, &g.m_brass}, {451, &g.m_analysis},
        {459, &g.m_brass},    {460, nullptr},      {475, nullptr},      {476, &g.m_brass},    {499, &g.m_strings},
        {500, nullptr},       {599, nullptr},      {600, nullptr},      {0, nullptr},         {-5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setNo);
        EXPECT_EQ(set.SetGroup(c.setNo), c.group);
        // The out-pointer starts at the set's own address instead of null, so for an ownerless
        // number GenerateSet really has to write the null. The address is compared, never
        // dereferenced here.
        CRuleSmithData* group = reinterpret_cast<CRuleSmithData*>(&set);
        // The analysis, Timing, Tempo, Pedal, Choking, Hammering, Vibrato, second
        // Timbre, Fingering and Strings groups write every set they own, the
        // Velocity group every set but 48 and 438, the Brass group every set,
        // the Stroke group its harmony search and the groove sets.
        const bool brass = c.group == &g.m_brass;
        // A return of 0 means the text was written. With this table the expected 1 comes from 48,
        // 438 and the ownerless numbers.
        const bool writes = c.group == &g.m_analysis || c.group == &g.m_timing || c.group == &g.m_tempo ||
                            c.group == &g.m_pedal || c.group == &g.m_choking || c.group == &g.m_hammering ||
                            c.group == &g.m_vibrato || c.group == &g.m_timbre || c.group == &g.m_timbre2 || c.group == &g.m_fingering ||
                            c.group == &g.m_strings ||
                            (c.group == &g.m_velocity && c.setNo != 48 && c.setNo != 438) || brass ||
                            c.setNo == 162 || c.setNo == 94 || c.setNo == 99;
        EXPECT_EQ(set.GenerateSet(c.setNo, &group), writes ? 0 : 1);
        // The owner is reported even when nothing is written: 48 returns 1 and still yields the
        // Velocity group.
        EXPECT_EQ(group, c.group);
    }
}

TEST(RuleSmithParamSetRouting, SwitchesGoToTheGroupsAnd445And451ToTheLayerTable)
{
    CRuleSmithParamSet set;
    EXPECT_EQ(set.IsSetOn(184), 1);
    set.SetSetOn(184, 0);
    EXPECT_EQ(set.Pedal().m_bPedal, 0);

    // SetGroup names the analysis group for 445 and 451, but their switches live in the layer
    // table, so a change made on either side must show on the other.
    EXPECT_EQ(set.IsSetOn(445), 0);
    set.Lumo().SetExecFlag(1);
    EXPECT_EQ(set.IsSetOn(445), 1);
    set.SetSetOn(451, 1);
    EXPECT_EQ(set.Lumo().GetEvaLumo(), 1);
    set.SetSetOn(451, 0);
    EXPECT_EQ(set.Lumo().GetEvaLumo(), 0);

    // The Stroke group writes set 99 but has no switch for it.
    set.Stroke().m_bLumoBass = 1;
    EXPECT_EQ(set.IsSetOn(94), 1);
    EXPECT_EQ(set.IsSetOn(99), 0);
    // Switching off while the field is 1 makes a misrouted write visible: if 99 reached this
    // switch, m_bLumoBass would drop to 0.
    set.SetSetOn(99, 0);
    EXPECT_EQ(set.Stroke().m_bLumoBass, 1);

    // Item groups answer from their items; 160 and 161 are the Tempo group's.
    set.SetSetOn(161, 1);
    EXPECT_EQ(set.IsSetOn(161), 1);
    EXPECT_EQ(set.IsSetOn(160), 0);
    EXPECT_EQ(set.Tempo().IsSetOn(161), 1);
    // Asked directly, the Pedal group answers 0 for a number that is on in Tempo, so a group's 0
    // can also mean that the number is not its own.
    EXPECT_EQ(set.Pedal().IsSetOn(161), 0);

    EXPECT_EQ(set.IsSetOn(309), 0);
    set.SetSetOn(309, 1);
    EXPECT_EQ(set.IsSetOn(600), 0);
}

TEST(RuleSmithParamSetRouting, SharedSwitchesAnswerForEveryNumberOfTheirRun)
{
    CRuleSmithParamSet set;
    // One number is written and others are read back: 192 switches off 190 and 191, and 247
    // switches on 94, so numbers sharing a switch need not be adjacent.
    set.SetSetOn(192, 0);
    EXPECT_EQ(set.IsSetOn(190), 0);
    EXPECT_EQ(set.IsSetOn(191), 0);
    set.SetSetOn(247, 1);
    EXPECT_EQ(set.IsSetOn(94), 1);
    // Owned sets without a switch answer off and cannot be switched.
    for (int setNo : {300, 207, 146, 82, 400}) {
        SCOPED_TRACE(setNo);
        set.SetSetOn(setNo, 1);
        EXPECT_EQ(set.IsSetOn(setNo), 0);
    }
}

TEST(RuleSmithParamSetRouting, SubroutinesAlwaysGiveTheirTextAndIndexLine)
{
    CRuleSmithParamSet set;
    // The starting "B" proves that text is appended, not replaced. The pieces keep the order of
    // the calls, 17, 24, 8, and the numbers 16, 30 and 0 add nothing.
    std::string body = "B";
    std::string header;
    set.AppendSub(2, 17, &body, &header);
    set.AppendSub(2, 24, &body, &header);
    set.AppendSub(2, 8, &body, &header);
    set.AppendSub(2, 16, &body, &header);
    set.AppendSub(2, 30, &body, &header);
    set.AppendSub(2, 0, &body, &header);
    EXPECT_EQ(header, "; sub:17(NextNoteTop)\n; sub:24(SubLumoVeloCurve)\n; sub:8(SetOpenGen)\n");
    // Subroutine 17 in full; 24 of a voice that is not a Lumo Voice is its two
    // empty lines alone; subroutine 8 follows with its own.
    EXPECT_EQ(body, "B" + *set.Velocity().GetRuleText() + "\n\n" + *set.Fingering().GetRuleText());
    EXPECT_EQ(body.rfind("B\n\n#sub:17\n", 0), 0u);
    // Of the five line feeds, one ends the last line shown of 17, two are the empty lines of 24,
    // and the other two belong to the texts on either side.
    EXPECT_NE(body.find("#out2:_val2\n\n\n\n\n#sub:8\n"), std::string::npos);

    // A set no group writes adds neither text nor line.
    set.AppendSet(0, 128, &body, &header);
    EXPECT_EQ(header, "; sub:17(NextNoteTop)\n; sub:24(SubLumoVeloCurve)\n; sub:8(SetOpenGen)\n");
}

TEST(RuleSmithParamSetRouting, EverySubroutineIsWrittenByItsGroupUnderItsName)
{
    CRuleSmithParamSet set;
    // The index is the subroutine number. The null entries at 0 and 16 mark numbers without text,
    // for which the header must stay empty.
    const char* const names[30] = {nullptr,
                                   "ableHigherGen",
                                   "whichPos",
                                   "convGenInfo",
                                   "rewritableGenInfo",
                                   "ableHigherGen2",
                                   "comparePos",
                                   "whichPos2",
                                   "SetOpenGen",
                                   "GetHarmoPre",
                                   "NoteTimeInterval",
                                   "RestLength",
                                   "GetTimeShiftLib",
                                   "GetTimeShiftPrm1",
                                   "GetTimeShiftPrm2",
                                   "GetTimeShiftPrm3",
                                   nullptr,
                                   "NextNoteTop",
                                   "NextSameGenNote",
                                   "GetChordNum",
                                   "GetChordEvnt",
                                   "SearchLatestOffTimeEvntNonHarmo",
                                   "SearchSameOffTime",
                                   "SearchOffTimeHarmo",
                                   "SubLumoVeloCurve",
                                   "SubChangeGlissDown",
                                   "SubChangeSpicato_ff",
                                   "SubChangeSpicato_f",
                                   "GetChoirDurInfo",
                                   "GetChoirShiftInfo"};
    for (int sub = 0; sub < 30; ++sub) {
        SCOPED_TRACE(sub);
        std::string body, header;
        set.AppendSub(2, sub, &body, &header);
        const std::string expected = names[sub] ? "; sub:" + std::to_string(sub) + "(" + names[sub] + ")\n" : "";
        EXPECT_EQ(header, expected);
    }
    EXPECT_EQ(set.Stroke().GenerateSub(21), 0);
    EXPECT_EQ(set.Strings().GenerateSub(16), 1);
    EXPECT_EQ(set.Fingering().GenerateSub(18), 0);
    EXPECT_EQ(set.Velocity().GenerateSub(16), 1);
}

TEST(RuleSmithParamSetRouting, IndexLinesFollowTheKindOfLine)
{
    CRuleSmithParamSet set;
    // AppendText copies the text the group already holds, so it has to be made first.
    set.Fingering().MakeWhichPos();
    struct Case {
        int kind;
        const char* line;
    };
    // Kind 1 gives a bare entry without a line feed and kind 3 no index line, yet the body
    // receives the text each time. 0x100 has a low byte of 0 and gives the same line as kind 0.
    for (const Case c : {Case{0, "; set:2(whichPos)\n"}, Case{1, "2:whichPos"}, Case{2, "; sub:2(whichPos)\n"},
                         Case{3, ""}, Case{0x100, "; set:2(whichPos)\n"}}) {
        SCOPED_TRACE(c.kind);
        std::string body = "x", header;
        set.AppendText(c.kind, &set.Fingering(), &body, &header);
        EXPECT_EQ(header, c.line);
        EXPECT_EQ(body, "x" + *set.Fingering().GetRuleText());
    }
}

TEST(RuleSmithParamSetRouting, PitchBendSwitchesFollowTheChannelAndTheCommonGroup)
{
    struct Case {
        BOOL noPitchBend;
        BOOL pbProc;
        BOOL choking;
        BOOL vibrato;
    };
    // Choking is on when either input is set; vibrato needs noPitchBend set and pbProc clear.
    for (const Case c : {Case{1, 0, 1, 1}, Case{1, 1, 1, 0}, Case{0, 1, 1, 0}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.noPitchBend << c.pbProc);
        CRuleSmithParamSet set;
        // This has to precede SetPbFlags, which works out both switches during the call.
        set.Common().m_bPbProc = c.pbProc;
        set.SetPbFlags(c.noPitchBend);
        EXPECT_EQ(set.m_bGenChoking, c.choking);
        EXPECT_EQ(set.m_bGenVibrato, c.vibrato);
        EXPECT_EQ(set.m_bInitCcOn, 1);
    }
}

TEST(RuleSmithParamSetRouting, SetAllSetOnReachesTheSelectableSetsOfEveryGroup)
{
    CRuleSmithParamSet set;
    set.SetAllSetOn(0);
    for (int setNo : {402, 405, 411, 2, 6, 100, 444, 125, 145, 276, 110, 257, 122, 272, 1, 436, 40, 438, 184, 210,
                      459, 12, 442, 13, 450, 160, 161, 451})
        EXPECT_EQ(set.IsSetOn(setNo), 0) << setNo;
    // Switches their groups leave out of it keep their values.
    for (int setNo : {4, 164, 233, 188, 221, 448, 190, 296})
        EXPECT_EQ(set.IsSetOn(setNo), 1) << setNo;
    set.SetAllSetOn(1);
    for (int setNo : {402, 411, 435, 451, 268, 260, 161})
        EXPECT_EQ(set.IsSetOn(setNo), 1) << setNo;
    EXPECT_EQ(set.IsSetOn(93), 0);
    // 445 stays off although 451, also kept in the layer table, has just come on.
    EXPECT_EQ(set.IsSetOn(445), 0);
}

TEST(RuleSmithParamSetRouting, PromptNumberAnswers120WhenCancelled)
{
    class Answering : public IRuleSmithPrompt {
    public:
        bool ok = false;
        std::string text;
        int start = 0;
        bool Ask(const std::string& t, int show, int max, int min, int s, int& number) override
        {
            text = t;
            start = s;
            // The number is filled in even when the answer is a cancel, so the 120 expected below
            // shows that PromptNumber discards it.
            number = 200;
            return ok;
        }
    } prompt;
    CRuleSmithParamSet set;
    // The set is given a pointer to the prompt, which is declared first and therefore outlives it.
    set.SetPrompt(&prompt);
    int number = 0;
    EXPECT_EQ(set.PromptNumber("tempo?", 5, 300, 10, number), 0);
    EXPECT_EQ(number, 120);
    EXPECT_EQ(prompt.start, 120);
    prompt.ok = true;
    EXPECT_EQ(set.PromptNumber("tempo?", 5, 300, 10, number), 1);
    EXPECT_EQ(number, 200);

    CRuleSmithParamSet headless;
    // Without SetPrompt the built-in headless prompt records the text and acts as cancelled; the
    // 200 left in number is overwritten with 120.
    EXPECT_EQ(headless.PromptNumber("hello", 0, 0, 0, number), 0);
    EXPECT_EQ(number, 120);
    EXPECT_EQ(headless.HeadlessPrompt().Texts(), std::vector<std::string>{"hello"});
}

} // namespace
