// The vibrato sets through the engine on small parts, and the Vibrato group
// in the set: its sets in an assembled rule text, the category that switches
// the guitar sets off, and presets that hold it.

#include "../analysis/AnalysisFixture.h"
#include "../PresetFiles.h"
#include "engine/rules/QuarnLoadMgr.h"
#include "engine/rules/QuarnRul.h"
#include "engine/search/SrchRegistry.h"
#include "engine/work/QuarnWrk.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/vibrato/VibFb.h"
#include "rulegen/groups/vibrato/VibRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

using analysis_test::RuleText;
using analysis_test::SongRun;

namespace {

// The set's own text.
std::string SetText(CRuleSmithParamSet& set, int setNo)
{
    EXPECT_EQ(set.GenerateSet(setNo), 0) << setNo;
    return *set.Vibrato().GetRuleText();
}

// Sets the vibrato sets read that belong to groups not built here: every
// note a chord head (127, as the Stroke group leaves it), every note before
// a long enough rest (36).
const char* const kRestAfterEveryNote = "\n#set:36\n#name:RestLengthChordFirst\n#prob:1\n";

// A set 900 that puts note w2 on string 1 when `apart`.
std::string Strings(bool apart)
{
    return std::string("\n#set:900\n#name:strings\n#func1:CQuarnSrchValCmp( _thisEvnt.Key, 64, 0, &_val1)\n"
                       "#val2:_val1 * ") +
           (apart ? "1" : "0") + "\n#func2:CQuarnSrchPutGen( _thisEvnt, _val2)\n";
}

// The expressions made for a note: those whose target is 1{:w<no>}, less
// the debug expressions of the note-information set.
std::vector<std::string> For(const std::vector<std::string>& made, int note)
{
    std::vector<std::string> out;
    const std::string target = "1{:w" + std::to_string(note) + "}";
    for (const std::string& e : made)
        if (e.find(target) != std::string::npos && e.rfind("CQuarnExpDebug", 0) != 0)
            out.push_back(e.substr(0, e.find('(')));
    return out;
}

TEST(RuleSmithDataVibratoRun, TheTwoNoteGlissandoLeavesOutTheFirstNoteOnTheSameString)
{
    // A chord of two, the upper note ending first, then a rest.
    const std::string notes = "w1:1/1/0, Note, 60, 1440\nw2:1/1/0, Note, 64, 960\n";
    for (bool apart : {false, true}) {
        SCOPED_TRACE(apart ? "two strings" : "one string");
        CRuleSmithParamSet set;
        set.m_iVoiceKind = 2;
        const std::string rule =
            RuleText(set, {113, 114, 22, 127}) + kRestAfterEveryNote + Strings(apart) + SetText(set, 106);
        SongRun r;
        ASSERT_EQ(r.Go(notes, rule), 0);
        const auto made = r.eng.Expressions();
        // The later-ending note gets its vibrato, its fall and its expression fall.
        EXPECT_EQ(For(made, 1), (std::vector<std::string>{"CQuarnExpFileSmfContPbEg2", "CQuarnExpFileSmfContPb4",
                                                         "CQuarnExpFileSmfContCc3"}));
        if (apart)
            EXPECT_EQ(For(made, 2), For(made, 1));
        else
            EXPECT_TRUE(For(made, 2).empty());
        // Both are marked as having their vibrato, whatever the strings.
        EXPECT_EQ(r.eng.Reg(1, 9) & (1 << 4), 1 << 4);
        EXPECT_EQ(r.eng.Reg(2, 9) & (1 << 4), 1 << 4);
    }
}

TEST(RuleSmithDataVibratoRun, TheFeedbackLayerStartsAfterTheNoteAndBeforeItsVibratoEnds)
{
    // At tempo 100 a group time of 480 ticks makes the layer start 400 ticks
    // per unit of the start time after the note; the note's vibrato ends
    // 68 ticks before its end, at 3772.
    const std::string notes = "w1:1/1/0, Note, 60, 3840\n";
    struct Case {
        const char* name;
        double start;
        bool layer;
    };
    const Case cases[] = {
        {"at 1600", 4.0, true},
        {"with the note", 0.0, false},
        {"at 3760, before the vibrato ends", 9.4, true},
        {"at 3800, where the vibrato has ended", 9.5, false},
        {"at 4000, past the note's end", 10.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        static_cast<CVibFb*>(set.Vibrato().Item(264))->m_dSTime = c.start;
        SongRun r;
        ASSERT_EQ(r.Go(notes, RuleText(set, {113, 114, 22, 127, 24}) + SetText(set, 264)), 0);
        EXPECT_EQ(r.eng.Prob(1, 264), 1.0);
        std::vector<std::string> expected = {"CQuarnExpFileSmfContPbEg2"};
        if (c.layer)
            expected.insert(expected.end(), {"CQuarnExpLayerNote2", "CQuarnExpStresContCcNoteCrv"});
        EXPECT_EQ(For(r.eng.Expressions(), 1), expected);
        // Without a layer nothing of it is written, on the note or on the
        // layer's list.
        const auto made = r.eng.Expressions();
        EXPECT_EQ(std::count_if(made.begin(), made.end(),
                                [](const std::string& e) { return e.find("CQuarnExpStresContCcNoteCrv") == 0; }),
                  c.layer ? 2 : 0);
    }
}

TEST(RuleSmithDataVibratoRun, TheTemplateVibratoTakesOnlyLongSingleNotes)
{
    // A long note, a short one, and a chord of two long ones.
    const std::string notes = "w1:1/1/0, Note, 60, 1920\nw2:2/1/0, Note, 62, 240\n"
                              "w3:3/1/0, Note, 64, 1920\nw4:3/1/0, Note, 67, 1920\n";
    for (int voiceKind : {1, 2}) {
        SCOPED_TRACE(voiceKind);
        CRuleSmithParamSet set;
        set.m_iVoiceKind = voiceKind;
        SongRun r;
        ASSERT_EQ(r.Go(notes, RuleText(set, {113, 114, 22, 127, 24}) + SetText(set, 13)), 0);
        EXPECT_EQ(r.eng.Prob(1, 13), 1.0);
        EXPECT_EQ(r.eng.Prob(2, 13), 0.0);
        EXPECT_EQ(r.eng.Prob(3, 13), 0.0);
        const auto made = For(r.eng.Expressions(), 1);
        // The tunes play the vibrato part instead, unless the depth came out
        // negative; the Lumo voices get the template curve.
        if (voiceKind == 1)
            EXPECT_TRUE(made.empty());
        else
            EXPECT_EQ(made, std::vector<std::string>{"CQuarnExpFileSmfContPbEg2"});
        EXPECT_TRUE(For(r.eng.Expressions(), 3).empty());
    }
}

// --- In the set ----------------------------------------------------------------------

const int kPitchBendSets[] = {13, 112, 105, 106, 264};

std::set<int> WrittenSets(const std::string& text)
{
    std::set<int> out;
    static const std::regex set("^#set:([0-9]+)");
    for (const std::string& line : SplitRuleTextLines(text)) {
        std::smatch m;
        if (std::regex_search(line, m, set))
            out.insert(std::stoi(m[1]));
    }
    return out;
}

TEST(RuleSmithDataVibratoSet, AGuitarTextHoldsTheVibratoSetsAndLoadsWhole)
{
    RegisterAllSearchFunctions();
    CQuarnExpUtil::Register();
    for (int voiceKind : {1, 2}) {
        SCOPED_TRACE(voiceKind);
        CRuleSmithParamSet set;
        set.m_iVoiceKind = voiceKind;
        set.Common().m_bPbProc = 0;
        set.SetPbFlags(1);
        std::string text;
        set.BuildRuleText(text);
        const std::set<int> written = WrittenSets(text);
        for (int setNo : kPitchBendSets)
            EXPECT_EQ(written.count(setNo), 1u) << setNo;
        EXPECT_EQ(written.count(122), 1u);

        const std::vector<std::string> lines = SplitRuleTextLines(text);
        CExStringList list(lines.begin(), lines.end());
        CQuarnWrk wrk;
        CQuarnRul rul(&wrk, nullptr);
        rul.SetExpRegistry(&CQuarnExpUtil::Registry());
        CQuarnLoadMgr loader(&wrk, &rul);
        ASSERT_EQ(loader.LoadRul(list), 0);
        for (int setNo : written)
            EXPECT_NE(rul.GetBySetNo(static_cast<UINT>(setNo)), nullptr) << setNo;
    }
}

TEST(RuleSmithDataVibratoSet, WithoutTheVibratoSwitchNoPitchBendVibratoIsWritten)
{
    struct Case {
        BOOL noPitchBend;
        BOOL pbProc;
    };
    // Pitch bends in the song, or the Common group processing them.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.noPitchBend << c.pbProc);
        CRuleSmithParamSet set;
        set.m_iVoiceKind = 2;
        set.Common().m_bPbProc = c.pbProc;
        set.SetSetOn(435, 1);
        set.SetPbFlags(c.noPitchBend);
        std::string text;
        set.BuildRuleText(text);
        const std::set<int> written = WrittenSets(text);
        for (int setNo : kPitchBendSets)
            EXPECT_EQ(written.count(setNo), 0u) << setNo;
        // The hand-set vibrato does not ask for the switch.
        EXPECT_EQ(written.count(435), 1u);
    }
}

TEST(RuleSmithDataVibratoSet, OtherCategoriesSwitchTheGuitarSetsOffUntilThePresetIsReadAgain)
{
    CRuleSmithParamSet source;
    source.m_iCategory = 2;
    source.m_iVoiceKind = 2;
    source.Common().m_bPbProc = 0;
    const std::vector<uint8_t> preset = source.Store();

    CRuleSmithParamSet set;
    ASSERT_TRUE(set.Load(preset, "49_1.pr5").ok);
    set.SetPbFlags(1);
    std::string text;
    set.BuildRuleText(text);
    const std::set<int> written = WrittenSets(text);
    for (int setNo : {105, 106, 264}) {
        EXPECT_EQ(written.count(setNo), 0u) << setNo;
        EXPECT_EQ(set.IsSetOn(setNo), 0) << setNo;
    }
    for (int setNo : {13, 112})
        EXPECT_EQ(written.count(setNo), 1u) << setNo;

    // Each channel reads its preset again before its text is made.
    ASSERT_TRUE(set.Load(preset, "49_1.pr5").ok);
    for (int setNo : {105, 106, 264})
        EXPECT_EQ(set.IsSetOn(setNo), 1) << setNo;
}

TEST(RuleSmithDataVibratoSet, ALoadRecomputesTheBasesButKeepsTheItemsQuickEditValues)
{
    CRuleSmithParamSet source;
    source.Vibrato().Item(13)->m_dMl = 300;
    source.Vibrato().m_dQedDepth = 150;
    const std::vector<uint8_t> preset = source.Store();

    CRuleSmithParamSet set;
    ASSERT_TRUE(set.Load(preset, "p.pr5").ok);
    const CRuleSmithDataVibrato& g = set.Vibrato();
    EXPECT_EQ(g.m_dQedBaseDepth, 300);
    EXPECT_EQ(g.m_dQedDepth, 150);
    EXPECT_EQ(g.Item(13)->m_dQedBaseDepth, 300);
    // The items hold the values of the group's last reset.
    EXPECT_EQ(g.Item(13)->m_dQedDepth, 100);
    EXPECT_EQ(set.Store(), preset);

    // A file with every item off: no base and no vibrato.
    CRuleSmithParamSet off;
    for (int setNo : {13, 112, 105, 106, 264})
        off.SetSetOn(setNo, 0);
    CRuleSmithParamSet loaded;
    ASSERT_TRUE(loaded.Load(off.Store(), "off.pr5").ok);
    EXPECT_EQ(loaded.Vibrato().m_bQedChkVib, 0);
    EXPECT_EQ(loaded.Vibrato().m_dQedBaseDepth, 0);
    EXPECT_EQ(loaded.Vibrato().m_dQedBaseSpeed, 0);
    EXPECT_EQ(loaded.Vibrato().m_dQedBaseRnd, 0);
}

TEST(RuleSmithDataVibratoSet, ADamagedSectionNamesTheFileTheGroupAndTheOffset)
{
    CRuleSmithParamSet source;
    const std::vector<uint8_t> good = source.Store();
    // The Vibrato section follows the header (14), Common (110), Velocity
    // (352), Timing (400), Hammering (72) and Choking (848); the name of item
    // 13 lies 42 bytes into its block after the group's 64.
    const size_t name = 14 + 110 + 352 + 400 + 72 + 848 + 64 + 42;
    ASSERT_EQ(good[name], 12);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* problem;
    };
    std::vector<uint8_t> longName = good;
    longName[name] = 0xFF;
    longName.insert(longName.begin() + long(name) + 1, {0xF0, 0xFF});
    std::vector<uint8_t> hugeName = good;
    hugeName[name] = 0xFF;
    hugeName.insert(hugeName.begin() + long(name) + 1, {0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F});
    const Case cases[] = {
        {"a name longer than the rest", std::vector<uint8_t>(good.begin(), good.begin() + long(name) + 5),
         "string length runs past the end of the file"},
        {"a name length past the end", longName, "string length runs past"},
        {"a huge name length", hugeName, "string length runs past"},
        {"a block cut short", std::vector<uint8_t>(good.begin(), good.begin() + long(name) + 20),
         "unexpected end of file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        set.Vibrato().Item(13)->m_dMl = 5;
        const std::vector<uint8_t> before = set.Store();
        const RuleSmithLoadResult result = set.Load(c.bytes, "v.pr5");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error.rfind("v.pr5: the preset is damaged in its Vibrato part: ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.problem), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(" at byte "), std::string::npos) << result.error;
        EXPECT_EQ(set.Store(), before);
    }
}

} // namespace
