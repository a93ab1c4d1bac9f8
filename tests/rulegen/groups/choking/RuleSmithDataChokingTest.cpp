// The Choking group as the set drives it: its switches and what each one
// recomputes, the numbers it writes, its copy, and the display flags it
// derives from the switches and forms.

#include "ChokingFixture.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <functional>

using namespace choking_test;

namespace {

// A marker in every quick-edit value, which a recompute with a reset
// replaces by the bases.
void MarkQuickEdit(G& g)
{
    // The 77.0 has to match the literal in QuickEditUntouched and differ from the bases the tests
    // expect; if a base were 77.0, a reset and no change would look the same for that value.
    for (double G::CRuleSmithChokingPrm::*v : G::kQedValues)
        g.*v = 77.0;
}

// Compares each value with the group's current base, so the answer means a reset just when
// MarkQuickEdit ran before the call under test. Bases that moved in the same recompute are
// accepted, because nothing is compared with a fixed number.
bool QuickEditWasReset(const G& g)
{
    for (int i = 0; i < G::kQedCount; ++i)
        if (g.QedValue(i) != g.QedBase(i))
            return false;
    return true;
}

// This is not the negation of QuickEditWasReset: after a partial reset both return false, so a
// test that expects either outcome fails. Comparing doubles with == is exact here, since 77.0 is
// stored and read back without arithmetic.
bool QuickEditUntouched(const G& g)
{
    for (int i = 0; i < G::kQedCount; ++i)
        if (g.QedValue(i) != 77.0)
            return false;
    return true;
}

// One row ties a set number to the member behind it. Checking through the member pointer as well
// as through IsSetOn catches a number that reads and writes consistently but reaches the wrong
// switch.
struct SwitchCase {
    int setNo;
    BOOL CRuleSmithChokingPrm::*member;
    // Must be 0 or 1, because the test computes the opposite state as 1 - initial: a default of 1
    // is switched to 0, a default of 0 to 1.
    BOOL initial;
    // Tells whether SetSetOn on this number replaces the marked quick-edit values by their bases
    // or must leave them all alone.
    bool recomputes;
};

// The master switch 6 recomputes, while its lick members 4, 5, 7, 8, 11, 14, 15 and 16 do not. A
// new switch needs a row here with its default and its effect on the quick edit.
const SwitchCase kSwitches[] = {
    {2, &G::m_bChoStart, 1, true},        {3, &G::m_bSlide1, 1, true},         {4, &G::m_bChoLick1, 1, false},
    {5, &G::m_bChoDown, 1, false},        {6, &G::m_bChoLick, 1, true},        {7, &G::m_bChoUp01, 1, false},
    {8, &G::m_bChoLick5, 1, false},       {11, &G::m_bChoDown01, 1, false},    {14, &G::m_bChoLick2, 1, false},
    {15, &G::m_bChoLick3, 1, false},      {16, &G::m_bChoLick4, 1, false},     {93, &G::m_bChangeLumoSlide, 0, false},
    {100, &G::m_bChoLongNote, 1, true},   {115, &G::m_bChoOctUp, 1, true},     {116, &G::m_bCho4Up, 1, true},
    {117, &G::m_bChoLong2, 1, true},      {118, &G::m_bChoSame, 1, true},      {200, &G::m_bSlideStart, 1, true},
    {263, &G::m_bChoQtr, 1, false},       {430, &G::m_bExecGraceCho, 0, false}, {431, &G::m_bExecGraceSlide, 0, false},
    {443, &G::m_bExecCombiCho, 0, false}, {444, &G::m_bExecCombiSlide, 0, false},
};

TEST(RuleSmithDataChoking, EachSwitchAnswersForItsSetAndTheFeatureSwitchesResetTheQuickEdit)
{
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.setNo);
        // A fresh set per row keeps the change of one switch, and the recompute it may cause, out
        // of the next row's defaults.
        CRuleSmithParamSet set;
        G& g = set.Choking();
        EXPECT_EQ(g.IsSetOn(c.setNo), c.initial);
        // Marking has to come before the switch call, because the checks below read the effect of
        // that one call from what is left of the marker.
        MarkQuickEdit(g);
        g.SetSetOn(c.setNo, 1 - c.initial);
        EXPECT_EQ(g.*c.member, 1 - c.initial);
        EXPECT_EQ(g.IsSetOn(c.setNo), 1 - c.initial);
        EXPECT_EQ(set.IsSetOn(c.setNo), 1 - c.initial) << "through the set's routing";
        EXPECT_EQ(QuickEditWasReset(g), c.recomputes);
        // Checked beside the line above so that a recompute which resets just some of the values
        // fails for either kind of switch.
        EXPECT_EQ(QuickEditUntouched(g), !c.recomputes);
        // Any value is stored as given.
        g.SetSetOn(c.setNo, 2);
        EXPECT_EQ(g.IsSetOn(c.setNo), 2);
    }
}

TEST(RuleSmithDataChoking, NumbersWithoutASwitchAnswerOffAndChangeNothing)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    // The slide forms answer off although the feature is on in slide form:
    // only the set's selection turns a form into a slide-form number.
    g.m_sChoLongNoteType = 1;
    // With both forms at 1, the numbers 82 and 80 would be the likely ones to answer on if the
    // group looked at its form members in IsSetOn.
    g.m_sChoLick1Type = 1;
    MarkQuickEdit(g);
    // The snapshot is taken after the forms and the marker are set; taken earlier, the test's own
    // preparation would count as a change.
    const std::vector<uint8_t> before = Stored(g);
    // The list mixes numbers that have a text but no switch, such as 37, 80, 82 and 92, with
    // direct neighbours of real switches, such as 99 and 101 around 100, and with 0 and -1. The
    // neighbours catch a range test that is off by one.
    for (int no : {0, 1, 9, 10, 12, 37, 80, 82, 83, 85, 92, 99, 101, 119, 201, 264, 432, 445, -1}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(g.IsSetOn(no), 0);
        g.SetSetOn(no, 1);
        g.SetSetVal(no, 1);
    }
    // One comparison after the loop covers the writes made for all the numbers, so a failure here
    // does not say which number caused it.
    EXPECT_EQ(Stored(g), before);
}

TEST(RuleSmithDataChoking, SwitchingEverythingLeavesSet93AndTheLickMembers)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    // Set 93 is off by default. It is switched on first because otherwise being skipped and being
    // switched off would give the same 0.
    g.SetSetOn(93, 1);
    g.SetAllSetOn(0);
    // The sets 430, 431, 443 and 444 are already off by default, so for them this half proves
    // little; the later SetAllSetOn(1) shows that they are reached.
    for (int no : {2, 3, 6, 100, 115, 116, 117, 118, 200, 263, 430, 431, 443, 444})
        EXPECT_EQ(g.IsSetOn(no), 0) << no;
    // The lick members keep their 1 although their master, set 6, has just gone to 0. Switching
    // the master back on therefore brings back the same selection of licks.
    for (int no : {4, 5, 7, 8, 11, 14, 15, 16, 93})
        EXPECT_EQ(g.IsSetOn(no), 1) << no;
    // With the master off no single-bend time counts.
    EXPECT_EQ(g.m_dQedChoTimeBase, 0.0);
    g.SetAllSetOn(1);
    for (int no : {2, 3, 6, 100, 115, 116, 117, 118, 200, 263, 430, 431, 443, 444})
        EXPECT_EQ(g.IsSetOn(no), 1) << no;
}

TEST(RuleSmithDataChoking, HandFlagsAndEditsOfTheSets)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    // Pairs each execution set with its own flag, so a SetSetVal that raised a neighbour's flag
    // would fail on the number it belongs to.
    const std::pair<int, BOOL CRuleSmithChokingPrm::*> hands[] = {{430, &G::m_bExecGraceChoHandFlg},
                                                                  {431, &G::m_bExecGraceSlideHandFlg},
                                                                  {443, &G::m_bExecCombiChoHandFlg},
                                                                  {444, &G::m_bExecCombiSlideHandFlg}};
    for (const auto& [no, member] : hands) {
        set.SetSetVal(no, 1);
        EXPECT_EQ(g.*member, 1) << no;
    }
    // An edit of a bend or slide set recomputes and resets; others do not.
    for (int no : {2, 3, 4, 5, 6, 7, 8, 11, 14, 15, 16, 80, 86, 92, 100, 115, 116, 117, 118, 200}) {
        // The marker is renewed for every number, since the previous UpdateSet has already put the
        // bases in place and the check would pass without any further reset.
        MarkQuickEdit(g);
        // This loop goes through the set's own UpdateSet, so it covers the routing to the group
        // too; the loop below calls the group directly.
        set.UpdateSet(no);
        EXPECT_TRUE(QuickEditWasReset(g)) << no;
    }
    // 79 and 93 lie just outside the slide-form numbers 80 to 92, and 99, 114, 119, 199 and 201
    // lie beside other sets that reset. 93, 263 and 430 do have switches, yet editing them leaves
    // the quick edit as it is.
    for (int no : {1, 9, 10, 12, 13, 17, 79, 93, 99, 114, 119, 199, 201, 263, 430}) {
        MarkQuickEdit(g);
        g.UpdateSet(no);
        EXPECT_TRUE(QuickEditUntouched(g)) << no;
    }
}

TEST(RuleSmithDataChoking, TheLickMasterHasAnEmptyTextAndOtherNumbersAnswerOne)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    // Set 4 is generated first so that there is a text to empty and a number to keep; on a fresh
    // group the checks after set 6 would say less.
    ASSERT_EQ(g.GenerateSet(4), 0);
    EXPECT_EQ(g.GenerateSet(6), 0);
    EXPECT_EQ(*g.GetRuleText(), "");
    EXPECT_EQ(g.GetSetNo(), 4) << "number and name stay";
    // Gives the group a known text and number again. The refused numbers below must leave both in
    // place, which shows that a refusal returns 1 before anything is cleared.
    ASSERT_EQ(g.GenerateSet(7), 0);
    const std::string before = *g.GetRuleText();
    for (int no : {10, 0, 1, 9, 12, 13, 36, 38, 79, 94, 99, 101, 199, 201, 262, 432, 442, 445, 600, -4}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(g.GenerateSet(no), 1);
        EXPECT_EQ(*g.GetRuleText(), before);
        EXPECT_EQ(g.GetSetNo(), 7);
    }
}

TEST(RuleSmithDataChoking, ACopyCarriesParametersAndQuickEditValuesButNotBasesLinksOrText)
{
    CRuleSmithParamSet a, b;
    G& source = a.Choking();
    source.m_iChoLick1OnAdd = -77;
    source.m_sChoLick1Type = 1;
    source.m_dChoLick2Prob = 0.25;
    source.m_iChoDownItvMax = 33;
    source.m_bDispChoLick4 = 1;
    source.m_dQedChoJumpStart = 250;
    // The base is moved away from the 500 a fresh set has, so a copy that took it along would show
    // up as 1 in the target.
    source.m_dQedChoJumpStartBase = 1;
    source.GenerateSet(100);

    G& target = b.Choking();
    // Gives the target a number and text that differ from the source's set 100, so the checks
    // below can tell kept from copied.
    target.GenerateSet(5);
    target = source;
    EXPECT_EQ(Stored(target), Stored(source));
    EXPECT_EQ(target.m_dChoLick2Prob, 0.25);
    EXPECT_EQ(target.m_iChoDownItvMax, 33);
    EXPECT_EQ(target.m_dQedChoJumpStart, 250.0);
    EXPECT_EQ(target.m_dQedChoJumpStartBase, 500.0) << "bases are not copied or recomputed";
    EXPECT_EQ(target.GetSetNo(), 5);
    EXPECT_EQ(Statements(*target.GetRuleText()), GoldenOf(5));
    // The links must still lead into b. Had the assignment copied them, the target would work on
    // the groups of a and depend on how long a lives.
    EXPECT_EQ(target.GetVibrato(), &b.Vibrato());
    EXPECT_EQ(target.GetDefault(), &b.Groups().m_defChoking);
    EXPECT_EQ(target.GetCommon(), &b.Common());
    EXPECT_EQ(OwnerSet(target), &b);

    // The set's copy reaches it.
    CRuleSmithParamSet c;
    // Assigning whole sets has to follow the same rule as the group's assignment: the parameter
    // arrives as -77 while the base stays at c's own 500.
    c = a;
    EXPECT_EQ(c.Choking().m_iChoLick1OnAdd, -77);
    EXPECT_EQ(c.Choking().m_dQedChoJumpStartBase, 500.0);
}

TEST(RuleSmithDataChoking, TheSetLinksTheGroupAndItsTwin)
{
    CRuleSmithParamSet set;
    CRuleSmithGroups& g = set.Groups();
    EXPECT_EQ(g.m_choking.GetCommon(), &g.m_common);
    EXPECT_EQ(g.m_choking.GetDefault(), &g.m_defChoking);
    EXPECT_EQ(g.m_choking.GetVibrato(), &g.m_vibrato);
    EXPECT_EQ(OwnerSet(g.m_choking), &set);
    EXPECT_EQ(g.m_defChoking.GetCommon(), &g.m_common);
    // The twin is itself the default group, so it has no default, no Vibrato link and no owner.
    // Code that runs on either group has to cope with these null pointers.
    EXPECT_EQ(g.m_defChoking.GetDefault(), nullptr);
    EXPECT_EQ(g.m_defChoking.GetVibrato(), nullptr);
    EXPECT_EQ(OwnerSet(g.m_defChoking), nullptr);
    // The twin was reset with the Common link: its quick edit is derived.
    EXPECT_EQ(g.m_defChoking.m_dQedChoJumpStartBase, 500.0);
    EXPECT_EQ(g.m_defChoking.m_dQedChoJumpStart, 500.0);
}

TEST(RuleSmithDataChoking, AGroupWithoutCommonDerivesNothingUntilItGetsOne)
{
    // Built outside a set, the group has its parameter defaults at once, but the display flags and
    // the quick-edit bases stay 0 until SetCommon is called.
    G lone;
    EXPECT_EQ(lone.m_bChoLongNote, 1);
    EXPECT_EQ(lone.m_iChoLongNoteOnAdd, -150);
    EXPECT_EQ(lone.m_bDispChoLick, 0);
    EXPECT_EQ(lone.m_bDispSlide1, 0);
    for (int i = 0; i < G::kQedCount; ++i) {
        EXPECT_EQ(lone.QedBase(i), 0.0) << i;
        EXPECT_EQ(lone.QedValue(i), 0.0) << i;
    }
    CRuleSmithDataCommon common;
    // Setting the link is itself the trigger: no other call stands between this line and the
    // derived flags and bases checked next.
    lone.SetCommon(&common);
    EXPECT_EQ(lone.m_bDispChoLick, 1);
    EXPECT_EQ(lone.m_bDispSlide1, 1);
    EXPECT_EQ(lone.QedBase(6), 500.0);
    EXPECT_TRUE(QuickEditWasReset(lone));
}

TEST(RuleSmithDataChoking, InitKeepsWhatHasNoDefaultAndClearsTheVibratoLink)
{
    CRuleSmithParamSet set;
    G& g = set.Choking();
    g.m_bDispChoLick1 = 1;
    g.m_dChoLick2Prob = 0.5;
    g.m_sChoLick3Type = 4;
    g.m_iChoLick1OnAdd = 9;
    g.m_sChoLick1Type = 1;
    // Init gives back the defaults of the last two members set above and leaves the first three as
    // they were. A caller that needs those three at known values has to set them itself.
    g.Init();
    EXPECT_EQ(g.m_bDispChoLick1, 1);
    EXPECT_EQ(g.m_dChoLick2Prob, 0.5);
    EXPECT_EQ(g.m_sChoLick3Type, 4);
    EXPECT_EQ(g.m_iChoLick1OnAdd, -200);
    EXPECT_EQ(g.m_sChoLick1Type, 0);
    EXPECT_EQ(g.GetVibrato(), nullptr);
    // Init detaches the group from its set as well, so a group inside a set needs its links made
    // again before it is used through them.
    EXPECT_EQ(OwnerSet(g), nullptr);
}

TEST(RuleSmithDataChoking, DisplayFlagsFollowTheSwitchesAndForms)
{
    struct Case {
        const char* name;
        // Runs after everything has been switched off, except in the defaults row, so a row states
        // just what it turns on.
        std::function<void(G&)> change;
        BOOL lick, octUp, long2, slide;
    };
    // Every feature off but the one a case turns on.
    const auto allOff = [](G& g) {
        // Clears the feature switches but not the lick members, which stay on by default. That is
        // why the simple lick rows need no more than the master m_bChoLick.
        for (BOOL CRuleSmithChokingPrm::*m :
             {&G::m_bChoLick, &G::m_bChoLongNote, &G::m_bChoStart, &G::m_bChoSame, &G::m_bChoOctUp, &G::m_bCho4Up,
              &G::m_bChoLong2, &G::m_bSlideStart, &G::m_bSlide1})
            g.*m = 0;
    };
    // The four numbers are the expected lick, octUp, long2 and slide flags. Bend forms spread over
    // the first three, with the octave and fourth jumps sharing octUp, while form 1 of any feature
    // raises the slide flag: the fourth jump gives 0, 1, 0, 0 as a bend and 0, 0, 0, 1 as a slide.
    const Case cases[] = {
        {"defaults", [](G&) {}, 1, 1, 1, 1},
        {"all off", [](G&) {}, 0, 0, 0, 0},
        {"lick, bend form", [](G& g) { g.m_bChoLick = 1; }, 1, 0, 0, 0},
        {"lick, slide form", [](G& g) { g.m_bChoLick = 1, g.m_sChoLick1Type = 1; }, 0, 0, 0, 1},
        {"lick, form 2", [](G& g) { g.m_bChoLick = 1, g.m_sChoLick1Type = 2; }, 0, 0, 0, 0},
        {"lick master without members", [](G& g) {
             g.m_bChoLick = 1;
             // With all eight members off, the master alone must not raise the lick flag.
             for (BOOL CRuleSmithChokingPrm::*m : {&G::m_bChoLick1, &G::m_bChoLick2, &G::m_bChoDown, &G::m_bChoDown01,
                                                   &G::m_bChoUp01, &G::m_bChoLick5, &G::m_bChoLick3, &G::m_bChoLick4})
                 g.*m = 0;
         }, 0, 0, 0, 0},
        {"lick with only the rising pair", [](G& g) {
             g.m_bChoLick = 1;
             // Leaves out m_bChoUp01, so a single member under the master is enough to raise the
             // flag.
             for (BOOL CRuleSmithChokingPrm::*m : {&G::m_bChoLick1, &G::m_bChoLick2, &G::m_bChoDown, &G::m_bChoDown01,
                                                   &G::m_bChoLick5, &G::m_bChoLick3, &G::m_bChoLick4})
                 g.*m = 0;
         }, 1, 0, 0, 0},
        {"long note, bend", [](G& g) { g.m_bChoLongNote = 1; }, 1, 0, 0, 0},
        {"long note, slide", [](G& g) { g.m_bChoLongNote = 1, g.m_sChoLongNoteType = 1; }, 0, 0, 0, 1},
        {"choking start", [](G& g) { g.m_bChoStart = 1; }, 1, 0, 0, 0},
        {"same-same, bend", [](G& g) { g.m_bChoSame = 1; }, 1, 0, 0, 0},
        {"same-same, slide", [](G& g) { g.m_bChoSame = 1, g.m_sChoSameType = 1; }, 0, 0, 0, 1},
        {"octave jump, bend", [](G& g) { g.m_bChoOctUp = 1; }, 0, 1, 0, 0},
        {"octave jump, slide", [](G& g) { g.m_bChoOctUp = 1, g.m_sChoOctUpType = 1; }, 0, 0, 0, 1},
        {"fourth jump, bend", [](G& g) { g.m_bCho4Up = 1; }, 0, 1, 0, 0},
        {"fourth jump, slide", [](G& g) { g.m_bCho4Up = 1, g.m_sCho4UpType = 1; }, 0, 0, 0, 1},
        {"long, bend", [](G& g) { g.m_bChoLong2 = 1; }, 0, 0, 1, 0},
        {"long, slide", [](G& g) { g.m_bChoLong2 = 1, g.m_sChoLong2Type = 1; }, 0, 0, 0, 1},
        {"start slide", [](G& g) { g.m_bSlideStart = 1; }, 0, 0, 0, 1},
        {"double slide", [](G& g) { g.m_bSlide1 = 1; }, 0, 0, 0, 1},
        {"a switch of 2 is on", [](G& g) { g.m_bChoOctUp = 2; }, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        G& g = set.Choking();
        // The row's name decides this step: if the defaults row is renamed, its switches are
        // cleared and its expected 1, 1, 1, 1 no longer fits.
        if (std::string(c.name) != "defaults")
            allOff(g);
        c.change(g);
        // 5 and 6 are values a computed 0 or 1 can't produce, so finding them again below shows
        // that UpdateDispFlags leaves these two flags alone.
        g.m_bDispChoLick1 = 5;
        g.m_bDispSlideStart = 6;
        g.UpdateDispFlags();
        EXPECT_EQ((std::vector<BOOL>{g.m_bDispChoLick, g.m_bDispChoOctUp, g.m_bDispChoLong2, g.m_bDispSlide1}),
                  (std::vector<BOOL>{c.lick, c.octUp, c.long2, c.slide}));
        EXPECT_EQ(g.m_bDispChoLick1, 5);
        EXPECT_EQ(g.m_bDispSlideStart, 6);
    }
}

} // namespace
