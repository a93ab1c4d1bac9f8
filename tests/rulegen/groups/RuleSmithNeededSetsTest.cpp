#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include "RuleTextChecks.h"
#include "SetMarks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace SetMarks;

// Every switch off, the generation switches on, the default guitar layers.
struct QuietSet {
    CRuleSmithParamSet set;
    QuietSet(int category, int voiceKind)
    {
        set.m_iCategory = category;
        set.m_iVoiceKind = voiceKind;
        SwitchAllOff(set);
    }
};

void ExpectMarks(CRuleSmithParamSet& set, const char* sets, const char* subs)
{
    const Marks m = Mark(set);
    EXPECT_EQ(m.sets, sets);
    EXPECT_EQ(m.subs, subs);
}

TEST(RuleSmithNeededSets, NoteInformationAndBeatSetsAreAlwaysNeeded)
{
    for (int category = 0; category <= 5; ++category) {
        for (int voiceKind : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "category " << category << " voice kind " << voiceKind);
            QuietSet q(category, voiceKind);
            ExpectMarks(q.set, voiceKind == 1 ? "113 114 121 126 139 282-294" : "113 114 121 126 139", "");
        }
    }
    // The CC initialisation set goes with the vibrato switch and its own.
    QuietSet noVibrato(0, 0);
    noVibrato.set.m_bGenVibrato = 0;
    EXPECT_EQ(Mark(noVibrato.set).sets, "113 114 126 139");
    QuietSet noInitCc(0, 0);
    noInitCc.set.m_bInitCcOn = 0;
    EXPECT_EQ(Mark(noInitCc.set).sets, "113 114 126 139");
}

TEST(RuleSmithNeededSets, LayerSetsFollowTheLayersOfTheVoice)
{
    QuietSet normalOnly(0, 2);
    UseLayers(normalOnly.set.Lumo(), {1});
    ExpectMarks(normalOnly.set, "113 114 121 126 139 282 295 445", "24");

    // Dead, mute and hammer sets of the stroke group ask for their layers.
    QuietSet gated(0, 2);
    UseLayers(gated.set.Lumo(), {1});
    for (int setNo : {233, 234, 237})
        gated.set.SetSetOn(setNo, 1);
    EXPECT_EQ(Mark(gated.set).sets, "113 114 121 126 139 282 295 445");
    UseLayers(gated.set.Lumo(), {1, 6});
    ExpectMarks(gated.set, "22 113 114 121 126 127 134 139 143 233 282 283 295 445", "19 20 24");

    // Vocal layers go by syllable; the "Hee" syllable serves two layer sets.
    QuietSet vocal(5, 2);
    UseLayers(vocal.set.Lumo(), {39});
    ExpectMarks(vocal.set, "113 114 121 126 139 286 287 445", "");
    UseLayers(vocal.set.Lumo(), {47, 50});
    ExpectMarks(vocal.set, "113 114 121 126 139 290 307 445", "");
}

TEST(RuleSmithNeededSets, TheLumoSlideFollowsTheSlideLayer)
{
    struct Case {
        const char* name;
        int voiceKind;
        std::initializer_list<int> kinds;
        BOOL on;
        const char* sets;
    };
    const Case cases[] = {
        {"no slide layer", 2, {1, 6, 7, 8, 10}, 0, "113 114 121 126 139 229 282-285 287 294 295 445"},
        {"slide layer", 2, {1, 6, 7, 8, 9, 10}, 1, "93 113 114 121 126 127 139 162 229 266 282-287 294 295 445"},
        {"articulation-model tunes", 1, {1, 6, 7, 8, 9, 10}, 0, "113 114 121 126 139 282-294"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuietSet q(0, c.voiceKind);
        UseLayers(q.set.Lumo(), c.kinds);
        q.set.SetSetOn(93, 1);
        EXPECT_EQ(Mark(q.set).sets, c.sets);
        EXPECT_EQ(q.set.IsSetOn(93), c.on);
    }
}

TEST(RuleSmithNeededSets, SetsOfOtherInstrumentsAreSwitchedOffForGood)
{
    CRuleSmithParamSet set;
    set.m_iCategory = 2;
    set.m_iVoiceKind = 2;
    set.SetSetOn(93, 1);
    ASSERT_EQ(set.IsSetOn(6), 1);
    const Marks first = Mark(set);
    for (int setNo : {402, 405, 100, 6, 115, 116, 117, 118, 263, 2, 93, 3, 200, 145, 233, 239, 110, 12, 260, 105, 184,
                      210, 213})
        EXPECT_EQ(set.IsSetOn(setNo), 0) << setNo;
    // The strings keep their own sets.
    for (int setNo : {190, 107, 296, 454})
        EXPECT_EQ(set.IsSetOn(setNo), 1) << setNo;
    const Marks second = Mark(set);
    EXPECT_EQ(second.sets, first.sets);
    EXPECT_EQ(second.subs, first.subs);

    // Vocal voices keep the tap set, articulation-model tunes as well.
    CRuleSmithParamSet vocal;
    vocal.m_iCategory = 5;
    vocal.m_iVoiceKind = 1;
    vocal.SetSetOn(239, 1);
    const Marks m = Mark(vocal);
    EXPECT_EQ(vocal.IsSetOn(239), 1);
    EXPECT_EQ(vocal.IsSetOn(238), 0);
    EXPECT_NE(m.sets.find("282-294"), std::string::npos);
    for (const char* vocalOnly : {" 10 ", " 18 ", " 25 ", " 179 ", " 301 "})
        EXPECT_EQ((" " + m.sets + " ").find(vocalOnly), std::string::npos) << vocalOnly;
}

TEST(RuleSmithNeededSets, ModesSwitchesAndQuickEditChecksChooseTheirSets)
{
    struct Case {
        const char* name;
        std::function<void(CRuleSmithParamSet&)> setUp;
        const char* sets;
        const char* subs;
    };
    const Case cases[] = {
        {"strum mode 0", [](CRuleSmithParamSet& s) { s.Stroke().m_cCut1Mode = 0; s.SetSetOn(145, 1); },
         "19 22 50 113 114 119 121 126 127 139 146 149 164 308", "19 20"},
        {"strum mode 1", [](CRuleSmithParamSet& s) { s.Stroke().m_cCut1Mode = 1; s.SetSetOn(145, 1); },
         "19 22 50 113 114 119 121 126 127 139 146 164 308", "19 20"},
        {"strum mode 2", [](CRuleSmithParamSet& s) { s.Stroke().m_cCut1Mode = 2; s.SetSetOn(145, 1); },
         "19 22 50 113 114 119 121 126 127 139 145-148 164 308", "19 20"},
        {"strum without its quick-edit check",
         [](CRuleSmithParamSet& s) {
             s.SetSetOn(145, 1);
             s.Stroke().m_bQedChkStrok = 0;
         },
         "113 114 121 126 139", ""},
        {"stress by beat", [](CRuleSmithParamSet& s) { s.Velocity().m_cOnStrsGrpTimeSw = 0; s.SetSetOn(40, 1); },
         "21-23 27 30 40-42 46 113 114 121 126 127 139", ""},
        {"stress by group time", [](CRuleSmithParamSet& s) { s.Velocity().m_cOnStrsGrpTimeSw = 1; s.SetSetOn(40, 1); },
         "22 42 46 60 61 64-67 72 113 114 121 126 127 139", ""},
        // The crescendo area and the harmony top each go by their own switch.
        {"crescendo area alone", [](CRuleSmithParamSet& s) { s.SetSetOn(129, 1); }, "113 114 121 126 129 139", ""},
        {"crescendo area without its quick-edit check",
         [](CRuleSmithParamSet& s) {
             s.SetSetOn(129, 1);
             s.Velocity().m_bQedArea = 0;
         },
         "113 114 121 126 139", ""},
        {"harmony top alone", [](CRuleSmithParamSet& s) { s.SetSetOn(130, 1); },
         "22 113 114 121 126 127 130 139 151 152 159 166-169 175 176", "10 19"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuietSet q(0, 0);
        c.setUp(q.set);
        ExpectMarks(q.set, c.sets, c.subs);
    }
}

TEST(RuleSmithNeededSets, SetsThatNeedEachOtherAreMarkedOnce)
{
    struct Case {
        const char* name;
        int category;
        std::initializer_list<int> kinds;
        int setNo;
        const char* sets;
        const char* subs;
    };
    const Case cases[] = {
        // 248 needs 94 and 95, which need each other through 99 and 251.
        {"Lumo bass", 0, {1, 2, 3, 6, 7, 8, 9, 10}, 248,
         "12 22 64-68 72 74-78 94-99 113 114 121 126 127 139 229 240-248 250 251 282-287 294 295 445",
         "8 10 17 18 21-24"},
        // 220 needs 277, which needs 276 while it is unmarked; 276 reaches 278 and back.
        {"arpeggio stretch through the index-finger strum", 0, {1, 2, 3, 6, 7, 8, 9, 10}, 209,
         "19 22 35 36 113 114 121 126 127 139 162 209 220 229 252 253 273-279 282-287 294 295 445", "10 24"},
        // 299 needs 296 while it is unmarked, and 296 needs 299.
        {"breath noise reaching the upper-key gate", 5, {}, 306,
         "19 22 36 113 114 121 126 127 139 296-299 302 306 445", ""},
        {"falls by note and their companion", 3, {}, 490, "19 22 113 114 121 126 127 139 296-299 445 490 491", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuietSet q(c.category, 2);
        UseLayers(q.set.Lumo(), c.kinds);
        q.set.SetSetOn(c.setNo, 1);
        ExpectMarks(q.set, c.sets, c.subs);
    }
}

TEST(RuleSmithNeededSets, CompanionsFollowTheirGroupSwitches)
{
    struct Case {
        const char* name;
        int category;
        int setNo;
        std::function<void(CRuleSmithParamSet&)> companions;
        const char* sets;
        const char* subs;
    };
    const Case cases[] = {
        // The pop-vocal switch is also the switch of set 305.
        {"note wrap with the pop-vocal dynamics", 5, 25,
         [](CRuleSmithParamSet& s) { s.Strings().m_bChange_p_f_PopVocal = 1; },
         "9 25 113 114 121 126 139 300 305 400 445", ""},
        {"note wrap without them", 5, 25, [](CRuleSmithParamSet& s) { s.Strings().m_bChange_p_f_PopVocal = 0; },
         "9 25 113 114 121 126 139 400 445", ""},
        {"strings dynamics with the phrase-start expression", 2, 199,
         [](CRuleSmithParamSet& s) { s.Strings().m_bEvaPhraseStartCC11 = 1; },
         "19 22 108 113 114 121 126 127 137 139 162 163 179 193-199 296-299 445 479 496", "10"},
        {"strings dynamics without it", 2, 199, [](CRuleSmithParamSet& s) { s.Strings().m_bEvaPhraseStartCC11 = 0; },
         "19 22 108 113 114 121 126 127 137 139 162 163 179 193-199 296-299 445", "10"},
        {"brass attack with the phrase-start expression", 3, 482,
         [](CRuleSmithParamSet& s) { s.Brass().m_bEvaPhraseStartCC11 = 1; },
         "19 22 113 114 121 126 127 139 162 193-198 445 479 482 496", "10"},
        {"brass attack without it", 3, 482, [](CRuleSmithParamSet& s) { s.Brass().m_bEvaPhraseStartCC11 = 0; },
         "19 22 113 114 121 126 127 139 162 193-198 445 482", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuietSet q(c.category, 2);
        UseLayers(q.set.Lumo(), {});
        q.set.SetSetOn(c.setNo, 1);
        c.companions(q.set);
        ExpectMarks(q.set, c.sets, c.subs);
    }
}

} // namespace

// The tap (255, brought by 239 and by the backing harmonics 226) and the
// pre-rest strum (232) stop on every note whose upper-key gate (299) reads
// 0, and a set the text does not hold reads 0 on every note. Where the
// upper-key sets are switched off the gate comes alone and passes every
// note; where they are on it comes with the range set 296 and its changes.
TEST(RuleSmithNeededSets, TheSetsThatReadTheUpperKeyGateBringIt)
{
    struct Case {
        const char* name;
        int category;
        std::initializer_list<int> on;
        bool upperKeyOn;
        const char* sets;
    };
    const Case cases[] = {
        {"guitar tap", 0, {239}, false, "19 22 113 114 121 126 127 139 239 255 282 295 299 445"},
        {"guitar backing harmonics", 0, {226}, false,
         "19 22 36 67 69 72 113 114 121 126 127 139 226 255 282 295 299 445"},
        {"guitar pre-rest strum", 0, {230, 232}, false,
         "22 55 67 72 113 114 121 126 127 139 143 230 232 267 282 295 299 445"},
        {"vocal tap, upper keys off", 5, {239}, false, "19 22 113 114 121 126 127 139 239 255 299 445"},
        {"vocal tap, upper keys on", 5, {239, 296}, true, "19 22 113 114 121 126 127 139 239 255 296-299 445"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuietSet q(c.category, 2);
        UseLayers(q.set.Lumo(), {1});
        for (int setNo : c.on)
            q.set.SetSetOn(setNo, 1);
        EXPECT_EQ(Mark(q.set).sets, c.sets);
        EXPECT_EQ(q.set.IsSetOn(296) != 0, c.upperKeyOn);
    }
}

// The fret noise of a Lumo voice calls subroutines 19 and 20 to find the
// chord around its note; where no other chosen set brings them (a bass with
// the phrase-end velocity switched off), the loader refused the whole text.
// The other voices' noise is a layer note and calls neither.
TEST(RuleSmithNeededSets, TheFretNoiseBringsTheChordSubroutinesItsLumoTextCalls)
{
    struct Case {
        const char* name;
        int voiceKind;
        const char* subs;
    };
    const Case cases[] = {
        {"Lumo voice", 2, "19 20 24"},
        {"articulation-model voice", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuietSet q(0, c.voiceKind);
        UseLayers(q.set.Lumo(), {1});
        q.set.SetSetOn(110, 1);
        EXPECT_EQ(Mark(q.set).subs, c.subs);
        std::string text;
        q.set.BuildRuleText(text);
        EXPECT_NE(text.find("#set:110\n"), std::string::npos);
        ruletext_test::ExpectLoadsWhole(text);
    }
}
