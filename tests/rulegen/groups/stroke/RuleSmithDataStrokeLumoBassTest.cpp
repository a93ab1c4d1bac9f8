// The Lumo bass sets 240 to 248: the lines their values, the Common group,
// the owner's string count, the layer table and the fixed-key switch reach,
// and what they do to the notes of small bass lines: mutes, dead notes,
// pulls, running-bass ghost notes, slap stops and the dumps after notes.

#include "rulegen/groups/stroke/LumoFixture.h"

#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace stroke_test;

namespace {

TEST(RuleSmithDataStrokeLumoBass, HeadsAndQuotedLines)
{
    Linked l;
    struct Case {
        int no;
        const char* name;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {240, "LumoPickBassMuteSrch",
         {"#func1:CQuarnSrchMstrMeter(_thisEvnt.Time,&_val10,&_val11)", "#func2:CQuarnSrchPow(2,_val11,&_val12)",
          "#val51:_val50 *  0.48", "#func13:CQuarnSrchProbWrkPre2( 127, _thisEvnt , &_evnt2, &_val9)",
          "#func12:CQuarnSrchValCmp(_val4,_val5,0,&_val6)", "#func5:CQuarnSrchMstrGetTimeFromMeter(_thisEvnt,&_val15)",
          "#func16:CQuarnSrchBreak( _val7)", "#prob:1", "#func15:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 2)"}},
        {241, "BassFngrDmpShort",
         {"#func10:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val12)",
          "#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val14)", "#val2: 0.50", "#val3: 0.50",
          "#val51:_val1 *  0.41", "#sub17( _thisEvnt,_val51, &_evnt1, &_val90 )",
          "#sub17( _evnt1,_val51, &_evnt2, &_val91 )", "#func1:CQuarnSrchValLess( _evnt1.Dur, _val4, &_val5)",
          "#prob:_val11", "#func7:CQuarnSrchSetSearched( _val11, _evnt1, 248)",
          "#func9:CQuarnSrchSetSearched( _val11, _evnt1, 247)", "#func8:CQuarnSrchSetSearched( _val11, _evnt1, 246)",
          "#func3:CQuarnSrchPutNoteInfoType( _val11, _evnt1, 6, 1)"}},
        {246, "BassFngrStopBackBeat",
         {"#val5:1", "#val8: 4.00", "#val10:50", "#val29:1", "#func11:CQuarnSrchSelSw( _val29, _val23, _val28, &_val30)",
          "#func17:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val9)", "#sub18( _thisEvnt,_val51,_val5, &_evnt1, &_val90 )",
          "#func15:CQuarnSrchBreak( 0)", "#prob:_val7",
          "#exp1:_val7:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val37, _val15, _thisEvnt.Key, 116, _val61)"}},
        {248, "BassFngrDmp",
         {"#val8: 4.00", "#val10:50", "#val24:1", "#val6:94", "#func17:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val9)",
          "#val51:_val50 *  0.41", "#sub18( _thisEvnt,_val51,_val24, &_evnt1, &_val90 )",
          "#func7:CQuarnSrchProbWrkNext2( 127, _thisEvnt , &_evnt2, &_val1)",
          "#func12:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val22)", "#val23:((_val22 - 1) * (_val6 - 81) / 126) + 81",
          "#val7:_val17 * _val5", "#prob:_val7",
          "#exp1:_val7:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val21, _val15, _thisEvnt.Key, _val23, _val61)"}},
        {244, "groovSlapBass",
         {"#val88: 5", "#val97:116", "#val8:  4.00", "#sub8( &_val1, &_val2, &_val3, &_val4, &_val5, &_val6 )",
          "#func1:CQuarnSrchMstrMeter(_thisEvnt.Time,&_val10,&_val11)", "#val51:_val50 *  0.41",
          "#val53:_val50 *  0.50", "#val48:_thisEvnt.Prob127", "#func18:CQuarnSrchBreak( _val48)",
          "#func62:CQuarnSrchProbWrkPre2( 127, _thisEvnt , &_evnt3, &_val24)",
          "#func82:CQuarnSrchIsChord( _thisEvnt, _evnt3, _val51, &_val139)",
          "#sub21( _thisEvnt,_val51, &_evnt10, &_val116 )",
          "#sub22(_evnt10,_val51,5,&_evnt11,&_evnt12,&_evnt13,&_evnt14,&_evnt15,&_evnt16,&_val120)",
          "#sub17( _thisEvnt,_val51, &_evnt1, &_val90 )", "#sub17( _evnt1,_val51, &_evnt2, &_val91 )", "#val31:1",
          "#func27:CQuarnSrchRem(_val17,_val23,&_val49)", "#func8:CQuarnSrchValCmp(_val49,_val54,_val51,&_val21)",
          "#func29:CQuarnSrchValCmp(_val49,_val55,_val51,&_val56)",
          "#func52:CQuarnSrchValCmp(_val99, 2, 0,&_val102)",
          "#func51:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val98)",
          "#func55:CQuarnSrchLim( _val108, 0, _val26, &_val104)",
          "#func13:CQuarnSrchSelSw( _val68, _thisEvnt.Key, _val105, &_val70)",
          "#func14:CQuarnSrchSelSw( _val68, _val61, _val104, &_val81)", "#func115:CQuarnSrchBreak( _val188)",
          "#func114:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val184)",
          "#val185:((_val184 - 1) * (_val97 - 81) / 126) + 81", "#func16:CQuarnSrchBreak( 1)", "#prob:_val60",
          "#func15:CQuarnSrchSetSearched( _val79, _evnt11, 248)",
          "#func41:CQuarnSrchSetSearched( _val79, _thisEvnt, 245)",
          "#func36:CQuarnSrchSetSearched( _val79, _evnt11, 246)",
          "#func33:CQuarnSrchPutNoteInfoType( _val79, _evnt11, 1, _val75)",
          "#func39:CQuarnSrchSetSearched( _val46, _evnt3, 246)",
          "#exp1:_val46:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val22, _val25, _val70, _val185, _val81)",
          "#func37:CQuarnSrchSetSearched( _val80, _evnt11, 248)",
          "#func42:CQuarnSrchSetSearched( _val80, _thisEvnt, 245)",
          "#func38:CQuarnSrchSetSearched( _val80, _evnt11, 246)",
          "#func40:CQuarnSrchSetSearched( _val59, _evnt3, 246)",
          "#exp2:_val59:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val65, _val66, _val70, _val185, _val81)"}},
        {247, "BassFngrDmpAtck",
         {"#val44:100", "#val45:108", "#val53: 5", "#val8: 4.00", "#val10:50",
          "#sub8( &_val1, &_val2, &_val3, &_val4, &_val5, &_val6 )", "#val51:_val50 *  0.48",
          "#val28:_val50 *  0.50",
          "#sub22(_thisEvnt,_val51,0,&_evnt11,&_evnt12,&_evnt13,&_evnt14,&_evnt15,&_evnt16,&_val122)",
          "#sub17( _thisEvnt,_val51, &_evnt10, &_val90 )",
          "#func55:CQuarnSrchPutArrayEvntNumWrkPre( _evnt10, 6, &_val125)",
          "#func56:CQuarnSrchPutArrayEvntNumWrkNext( _evnt10, 6, &_val126)",
          "#func57:CQuarnSrchRmvArrayEvntTimeCmp( _val51, &_val127)", "#func58:CQuarnSrchClrDupArrayEvnt( &_val128)",
          "#func59:CQuarnSrchSortArrayEvntType(0, &_val129)", "#func60:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
          "#func6:CQuarnSrchValCmp(_val123,_val24,0,&_val25)", "#func36:CQuarnSrchValCmp(_val85, 1, 0,&_val86)",
          "#func28:CQuarnSrchKeyLess( _thisEvnt, _evnt1.Key, &_val74)",
          "#func44:CQuarnSrchProbWrkNext2( 127, _thisEvnt , &_evnt3, &_val111)",
          "#func45:CQuarnSrchGetGen( _evnt30, &_val113)", "#func42:CQuarnSrchValLess( _val12, 0, &_val109)",
          "#func43:CQuarnSrchPutNoteInfoType( _val110, _thisEvnt, 1, _val108)",
          "#sub17( _evnt1,_val51, &_evnt2, &_val93 )", "#func37:CQuarnSrchKeyLess( _evnt1, _evnt2.Key, &_val95)",
          "#sub10( _evnt1, _evnt2,_val97, &_val98 )", "#func29:CQuarnSrchSetSearched( _val75, _evnt10, 247)",
          "#func8:CQuarnSrchSelSw( _val33, _val52, _val34, &_val35)",
          "#func136:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val51, &_val216)",
          "#func138:CQuarnSrchClrDupArrayEvnt( &_val219)", "#val218:_thisEvnt.Time + _thisEvnt.Dur + _val51",
          "#func137:CQuarnSrchRmvArrayEvntType( 4, _val218, &_val217)",
          "#sub23(_thisEvnt,_val51,2,&_evnt21,&_evnt22,&_evnt23,&_evnt24,&_evnt25,&_evnt26,&_val161)",
          "#val149:_val29 * 0.013", "#func70:CQuarnSrchMstrMeter(_val18,&_val135,&_val136)",
          "#func71:CQuarnSrchPow(2,_val136,&_val137)", "#func4:CQuarnSrchTimeToMeas( _val18, &_str1)",
          "#func78:CQuarnSrchMeasToBeat( _str1, &_val140)", "#func79:CQuarnSrchMeasToTick( _str1, &_val141)",
          "#func82:CQuarnSrchValCmp(_val143,_val145,_val149,&_val158)",
          "#func83:CQuarnSrchSelSw( _val46, _val44, _val45, &_val148)",
          "#func16:CQuarnSrchSelSw( _val147, 94, _val148, &_val160)",
          "#func86:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val159)",
          "#val47:((_val159 - 1) * (_val160 - 81) / 126) + 81", "#prob:_val7",
          "#func3:CQuarnSrchSetSearched( _val83, _thisEvnt, 248)",
          "#exp1:_val40:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val35, _val15, _val19, _val47, 0)",
          "#exp2:_val41:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val35, _val15, _val21, _val47, 1)",
          "#exp3:_val42:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val35, _val15, _val22, _val47, 2)",
          "#exp4:_val43:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val35, _val15, _val23, _val47, 3)",
          "#exp5:_val56:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val35, _val15, _val69, _val47, 4)",
          "#exp6:_val57:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val35, _val15, _val70, _val47, 5)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Written w = Generate(l.group, c.no);
        EXPECT_EQ(w.result, 0);
        EXPECT_EQ(w.name, c.name);
        ASSERT_GE(w.lines.size(), 3u);
        EXPECT_EQ(w.lines[0], "#set:" + std::to_string(c.no));
        EXPECT_EQ(w.lines[1], std::string("#name:") + c.name);
        EXPECT_EQ(w.lines[2], "#dir:0");
        EXPECT_TRUE(HoldsInOrder(w.lines, c.lines));
        // Every statement and expression number is given once.
        std::set<std::string> seen;
        for (const std::string& line : w.lines)
            if (line.rfind("#func", 0) == 0 || line.rfind("#exp", 0) == 0)
                EXPECT_TRUE(seen.insert(line.substr(0, line.find(':'))).second) << line;
    }
    // The dead window is named in a comment line beside the velocity.
    EXPECT_NE(Generate(l.group, 248).text.find("; Norm:1-127 DEAD:81-120\n"), std::string::npos);
}

TEST(RuleSmithDataStrokeLumoBass, ValuesFromTheMembersTheCommonGroupAndTheLayerTable)
{
    struct Case {
        const char* name;
        std::function<void(CRuleSmithParamSet&)> change;
        int no;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"stroke members",
         [](CRuleSmithParamSet& s) {
             s.Stroke().m_dLumoBassSwingRatio = 0.25;
             s.Stroke().m_dLumoBassStopRatio = 1.75;
         },
         241, {"#val2: 0.25", "#val3: 1.75"}},
        {"longest stop and dump velocity",
         [](CRuleSmithParamSet& s) {
             s.Stroke().m_ulLumoBassMaxMuteLen = 75;
             s.Stroke().m_cLumoFngrDumpVelo = static_cast<signed char>(200);
         },
         248, {"#val10:75", "#val6:-56"}},
        {"common values",
         [](CRuleSmithParamSet& s) {
             s.Common().m_dCommonCnstGap = 12.5;
             s.Common().m_dCommonDivHarmo = 0.3;
             s.Common().m_dCommonDivChord = 0.2;
         },
         246, {"#val8:12.50", "#val51:_val50 *  0.30"}},
        {"the owner's string count", [](CRuleSmithParamSet&) {}, 242, {"#val88: 6"}},
        {"a string count held to six",
         [](CRuleSmithParamSet& s) { s.Fingering().m_cFngrGenNum = 9; }, 242, {"#val88: 6"}},
        {"four strings", [](CRuleSmithParamSet& s) { s.Fingering().m_cFngrGenNum = 4; }, 242, {"#val88: 4"}},
        {"leap limit",
         [](CRuleSmithParamSet& s) { s.Stroke().m_cLumoJumpKeyCond = 9; }, 243,
         {"#func19:CQuarnSrchValMore( _val26, 9, &_val33)", "#func20:CQuarnSrchValMore( _val32, 9, &_val34)"}},
        {"common chord tolerance",
         [](CRuleSmithParamSet& s) { s.Common().m_dCommonDivChord = 0.2; }, 240, {"#val51:_val50 *  0.20"}},
        {"a dead layer of kind 6",
         [](CRuleSmithParamSet& s) { analysis_test::UseSlots(s.Lumo(), {{0, 1, 80}, {6, 90, 110}}); }, 248,
         {"#val23:((_val22 - 1) * (_val6 - 90) / 126) + 90"}},
        {"a dead layer of kind 33",
         [](CRuleSmithParamSet& s) { analysis_test::UseSlots(s.Lumo(), {{33, 85, 100}}); }, 248,
         {"#val23:((_val22 - 1) * (_val6 - 85) / 126) + 85"}},
        {"no dead layer", [](CRuleSmithParamSet& s) { analysis_test::UseSlots(s.Lumo(), {{7, 85, 100}}); }, 248,
         {"#val23:((_val22 - 1) * (_val6 - 81) / 126) + 81"}},
        {"fixed dead key",
         [](CRuleSmithParamSet& s) { s.Stroke().m_bLumoSlapDeadKey = 1; }, 248,
         {"#exp1:_val7:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val21, _val15, 18, _val23, _val61)"}},
        {"fixed dead key on the back-beat stop",
         [](CRuleSmithParamSet& s) {
             s.Stroke().m_bLumoSlapDeadKey = 1;
             s.Stroke().m_cLumoSlapDeadKey = 33;
         },
         246, {"#exp1:_val7:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val37, _val15, 33, 116, _val61)"}},
        {"the owner's string count in the slap stop", [](CRuleSmithParamSet&) {}, 244, {"#val88: 6"}},
        {"slap dead velocity and swing ratio",
         [](CRuleSmithParamSet& s) {
             s.Stroke().m_cLumoSlapDeadVelo = 101;
             s.Stroke().m_dLumoBassSwingRatio = 0.6;
         },
         244, {"#val97:101", "#val53:_val50 *  0.60"}},
        {"common gap and harmony tolerance",
         [](CRuleSmithParamSet& s) {
             s.Common().m_dCommonCnstGap = 12.5;
             s.Common().m_dCommonDivHarmo = 0.3;
         },
         244, {"#val8: 12.50", "#val51:_val50 *  0.30"}},
        {"four strings", [](CRuleSmithParamSet& s) { s.Fingering().m_cFngrGenNum = 4; }, 244, {"#val88: 4"}},
        {"a dead layer", [](CRuleSmithParamSet& s) { analysis_test::UseSlots(s.Lumo(), {{33, 85, 100}}); }, 244,
         {"#val185:((_val184 - 1) * (_val97 - 85) / 126) + 85"}},
        {"fixed dead key",
         [](CRuleSmithParamSet& s) {
             s.Stroke().m_bLumoSlapDeadKey = 1;
             s.Stroke().m_cLumoSlapDeadKey = 25;
         },
         244,
         {"#exp1:_val46:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val22, _val25, 25, _val185, _val81)",
          "#exp2:_val59:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val65, _val66, 25, _val185, _val81)"}},
        {"dump velocities",
         [](CRuleSmithParamSet& s) {
             s.Stroke().m_cLumoFngrDeadVeloFng = 90;
             s.Stroke().m_cLumoFngrDeadVeloOpn = -3;
             s.Stroke().m_cLumoFngrDumpVelo = 70;
         },
         247, {"#val44:90", "#val45:-3", "#func16:CQuarnSrchSelSw( _val147, 70, _val148, &_val160)"}},
        {"longest stop and swing ratio",
         [](CRuleSmithParamSet& s) {
             s.Stroke().m_ulLumoBassMaxMuteLen = 75;
             s.Stroke().m_dLumoBassSwingRatio = 0.25;
         },
         247, {"#val10:75", "#val28:_val50 *  0.25"}},
        {"common gap and chord tolerance",
         [](CRuleSmithParamSet& s) {
             s.Common().m_dCommonCnstGap = 12.5;
             s.Common().m_dCommonDivChord = 0.2;
         },
         247, {"#val8:12.50", "#val51:_val50 *  0.20"}},
        {"three strings", [](CRuleSmithParamSet& s) { s.Fingering().m_cFngrGenNum = 3; }, 247, {"#val53: 3"}},
        {"no dead layer", [](CRuleSmithParamSet& s) { analysis_test::UseSlots(s.Lumo(), {{7, 85, 100}}); }, 247,
         {"#val47:((_val159 - 1) * (_val160 - 81) / 126) + 81"}},
        {"the fixed key leaves the dump with attack",
         [](CRuleSmithParamSet& s) { s.Stroke().m_bLumoSlapDeadKey = 1; }, 247,
         {"#exp1:_val40:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val35, _val15, _val19, _val47, 0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        c.change(set);
        EXPECT_TRUE(HoldsInOrder(Statements(SetText(set, c.no)), c.lines));
    }
}

TEST(RuleSmithDataStrokeLumoBass, WithoutLinksTheFixedValuesStand)
{
    CRuleSmithDataStroke g;
    EXPECT_TRUE(HoldsInOrder(Generate(g, 241).lines, {"#val51:_val1 *  0.16"}));
    EXPECT_TRUE(HoldsInOrder(Generate(g, 246).lines, {"#val8:20.00", "#val51:_val50 *  0.16"}));
    EXPECT_TRUE(HoldsInOrder(Generate(g, 248).lines,
                             {"#val8:20.00", "#val51:_val50 *  0.16", "#val23:((_val22 - 1) * (_val6 - 81) / 126) + 81"}));
    // A Common group but no owner: five strings.
    Linked l;
    EXPECT_TRUE(HoldsInOrder(Generate(l.group, 242).lines, {"#val88: 5"}));
    // The chord tolerance of sets 240 and 242 has no stand-in: nothing is
    // written.
    EXPECT_EQ(g.GenerateSet(242), 1);
    const std::string before = *g.GetRuleText();
    EXPECT_EQ(g.GenerateSet(240), 1);
    EXPECT_EQ(g.GenerateSet(247), 1);
    EXPECT_EQ(*g.GetRuleText(), before);
    EXPECT_TRUE(HoldsInOrder(Generate(g, 244).lines,
                             {"#val88: 5", "#val8: 20.00", "#val51:_val50 *  0.16",
                              "#val185:((_val184 - 1) * (_val97 - 81) / 126) + 81"}));
}

TEST(RuleSmithDataStrokeLumoBass, PickedNotesMuteButPlainOnesOnUnitHeads)
{
    // Group time 480 and a chord tolerance of 230.4 ticks: a unit lasts
    // more than 399 and less than 711.4 ticks; a unit head lies within the
    // tolerance before or after the grid.
    const At notes[] = {
        {0, 40, 460},    // new key on a head, a unit long: plain
        {480, 40, 460},  // the same key again: mute
        {960, 43, 399},  // too short: mute
        {1440, 45, 400}, // plain
        {1680, 47, 460}, // off the head: mute
        {1920, 50, 711}, // too long (the limit taken whole): mute
        {3800, 52, 700}, // 40 ticks early, still on a head: plain
    };
    LumoRun r;
    r.groupTime = 480;
    std::string work;
    int no = 1;
    for (const At& n : notes)
        work += "w" + std::to_string(no++) + ":" + std::to_string(n.tick / 1920 + 1) + "/" +
                std::to_string(n.tick % 1920 / 480 + 1) + "/" + std::to_string(n.tick % 480) + ", Note, " +
                std::to_string(n.key) + ", " + std::to_string(n.length) + ", 64\n";
    ASSERT_EQ(r.Go(work, {240}), 0);
    const int kinds[] = {0, 2, 2, 0, 2, 2, 0};
    for (DWORD n = 1; n <= 7; ++n)
        EXPECT_EQ(r.Reg(n, 6), kinds[n - 1]) << "w" << n;
}

TEST(RuleSmithDataStrokeLumoBass, AShortNoteAfterANoteBecomesDead)
{
    // Group time 240: the threshold is 240 x 0.5 x 0.5 = 60 ticks.
    struct Case {
        const char* name;
        std::initializer_list<At> notes;
        int kind; // register 6 of the second note
    };
    const Case cases[] = {
        {"59 ticks", {{0, 40, 200}, {240, 40, 59}, {480, 40, 200}}, 1},
        {"60 ticks", {{0, 40, 200}, {240, 40, 60}, {480, 40, 200}}, 0},
        {"a leap of five falling back", {{0, 40, 200}, {240, 45, 50}, {480, 43, 200}}, 0},
        {"a leap of four falling back", {{0, 40, 200}, {240, 44, 50}, {480, 43, 200}}, 1},
        {"a leap of five going on up", {{0, 40, 200}, {240, 45, 50}, {480, 47, 200}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoRun r;
        r.groupTime = 240;
        ASSERT_EQ(r.Go(NotesAt(c.notes), {241}), 0);
        EXPECT_EQ(r.Reg(2, 6), c.kind);
        EXPECT_EQ(r.Prob(1, 241), c.kind);
    }
    {
        // A note that starts a joined pair gets no dead note after it.
        LumoRun r;
        r.groupTime = 240;
        ASSERT_EQ(r.Go(NotesAt({{0, 40, 200}, {240, 40, 59}}), {0, 241},
                       analysis_test::SetRegisters("Time", {{0, 9, 1 << 8}})),
                  0);
        EXPECT_EQ(r.Reg(2, 6), 0);
    }
}

// The dumps created on note w1: their texts.
std::vector<std::string> DumpsOf(const LumoRun& r, const char* note)
{
    std::vector<std::string> out;
    for (const std::string& e : r.run.eng.Expressions())
        if (e.find("CreNote2") != std::string::npos && e.find(note) != std::string::npos)
            out.push_back(e);
    return out;
}

TEST(RuleSmithDataStrokeLumoBass, TheDumpFillsTheGapUpToTheLongestStop)
{
    // At 120 beats a minute the constant gap of 20 ms is 19.2 ticks and the
    // longest stop of 50 ms 48 ticks; the following note on the same key.
    struct Case {
        const char* name;
        int next; // onset of the following note, 0: none
        int dump; // its length, 0: none
    };
    const Case cases[] = {
        {"10 ticks after the end", 210, 0},
        {"30 ticks after", 230, 30},
        {"100 ticks after", 300, 48},
        {"no following note", 0, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoRun r;
        r.run.song.Tempo(0, 120);
        r.set.Common().m_dCommonCnstGap = 20;
        analysis_test::UseSlots(r.set.Lumo(), {{6, 81, 120}});
        r.velocities[1] = 127;
        std::string notes = NotesAt({{0, 40, 200}});
        if (c.next)
            notes += "w2:1/1/" + std::to_string(c.next) + ", Note, 40, 200, 64\n";
        ASSERT_EQ(r.Go(notes, {248}), 0);
        EXPECT_EQ(r.Prob(1, 248), c.dump ? 1 : 0);
        const std::vector<std::string> dumps = DumpsOf(r, "{:w1}");
        if (c.dump == 0) {
            EXPECT_TRUE(dumps.empty());
            continue;
        }
        // At the end of the note, the dump's length, on its key, at the top
        // of the dump velocities (velocity 127), on the note's string.
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(dumps[0], "CQuarnExpCreNote2(1{:w1},0,200," + std::to_string(c.dump) + ",40,94,0)");
    }
}

TEST(RuleSmithDataStrokeLumoBass, TheBackBeatStopNeverActs)
{
    LumoRun r;
    const std::string notes = NotesAt({{0, 40, 100}, {480, 40, 100}, {960, 43, 100}, {1440, 45, 100}});
    ASSERT_EQ(r.Go(notes, {72, 64, 65, 66, 67, 68, 74, 75, 76, 77, 78, 246}), 0);
    for (DWORD n = 1; n <= 4; ++n)
        EXPECT_EQ(r.Prob(n, 246), 0) << "w" << n;
    EXPECT_TRUE(DumpsOf(r, "").empty());
}

} // namespace

namespace {

// A set 901 giving the notes of each key a string and a fret.
std::string StringsByKey(std::initializer_list<std::tuple<int, int, int>> keyGenPos)
{
    std::string text = "\n\n#set:901\n#name:strings\n#dir:0\n";
    int f = 1;
    for (const auto& [key, gen, pos] : keyGenPos) {
        const std::string v = "_val" + std::to_string(f);
        text += "#func" + std::to_string(f) + ":CQuarnSrchValCmp( _thisEvnt.Key, " + std::to_string(key) + ", 0, &" + v + ")\n";
        text += "#func" + std::to_string(f + 1) + ":CQuarnSrchPutGenType( " + v + ", _thisEvnt, " +
                std::to_string(gen) + ")\n";
        text += "#func" + std::to_string(f + 2) + ":CQuarnSrchPutPosType( " + v + ", _thisEvnt, " +
                std::to_string(pos) + ")\n";
        f += 3;
    }
    return text;
}

TEST(RuleSmithDataStrokeLumoBass, PullsByALeapToAHighStringOrInARun)
{
    struct Case {
        const char* name;
        int key;
        int gen;
        int pull; // Prob 242 of the second note
    };
    const Case cases[] = {
        {"six semitones to string 1", 46, 1, 1},
        {"five semitones to string 1", 45, 1, 0},
        {"six semitones to string 2", 46, 2, 0},
        {"six semitones down", 34, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoRun r;
        const std::string strings = StringsByKey({{40, 3, 0}, {c.key, c.gen, 1}});
        ASSERT_EQ(r.Go(NotesAt({{0, 40, 200}, {480, c.key, 200}}), {0, 242}, strings), 0);
        EXPECT_EQ(r.Prob(2, 242), c.pull);
        EXPECT_EQ(r.Prob(1, 242), 0);
    }
    {
        // After a pull, a note on string 0 up to four frets on is a pull in
        // a run; one five frets on is not.
        LumoRun r;
        const std::string strings = StringsByKey({{40, 3, 0}, {46, 1, 1}, {48, 0, 3}, {52, 0, 7}, {57, 0, 12}});
        ASSERT_EQ(r.Go(NotesAt({{0, 40, 200}, {480, 46, 200}, {960, 48, 200}, {1440, 52, 200}, {1920, 57, 200}}),
                       {0, 242}, strings),
                  0);
        EXPECT_EQ(r.Prob(2, 242), 1);
        EXPECT_EQ(r.Prob(3, 242), 2);
        EXPECT_EQ(r.Prob(4, 242), 2);
        EXPECT_EQ(r.Prob(5, 242), 0);
    }
}

// The groove a bass set reads, fixed: swing rate and no shift of the grid.
std::string Groove(int swing)
{
    return "\n\n#set:99\n#name:shift\n#dir:0\n#prob:480\n\n\n#set:95\n#name:swing\n#dir:0\n#prob:" +
           std::to_string(swing) + "\n";
}

TEST(RuleSmithDataStrokeLumoBass, ARunningNoteLeapingFurtherThanTheLimitGetsADeadNote)
{
    // Unit 480, swing 70: the note ends at 336 less the constant gap of
    // 3.2 ticks, the dead note fills half the 144 ticks left.
    struct Case {
        const char* name;
        int next;
        int swing;
        bool dead;
    };
    const Case cases[] = {
        {"a leap of 8", 48, 70, true},
        {"a leap of 7", 47, 70, false},
        {"a leap of 8 down", 32, 70, true},
        {"a leap of 8, the new length under 54 percent", 48, 54, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoRun r;
        r.groupTime = 480;
        ASSERT_EQ(r.Go(NotesAt({{0, 40, 460}, {480, c.next, 460}}), {0, 243}, Groove(c.swing)), 0);
        EXPECT_EQ(r.Prob(1, 243), c.dead ? 1 : 0);
        const std::vector<std::string> dead = DumpsOf(r, "{:w1}");
        if (!c.dead) {
            EXPECT_TRUE(dead.empty());
            EXPECT_EQ(r.Reg(1, 1), 460);
            continue;
        }
        ASSERT_EQ(dead.size(), 1u);
        EXPECT_EQ(dead[0].rfind("CQuarnExpCreNote2(1{:w1},0,336,72,40,", 0), 0u) << dead[0];
        EXPECT_EQ(r.Reg(1, 1), 332);
    }
}

TEST(RuleSmithDataStrokeLumoBass, TheSlapStopsProbRepeatsWhereItShortenedNothing)
{
    // A set 244 that leaves 2 everywhere and marks the note of key 43.
    const std::string slap = "\n\n#set:244\n#name:slap\n#dir:0\n"
                             "#func1:CQuarnSrchValCmp( _thisEvnt.Key, 43, 0, &_val1)\n"
                             "#func2:CQuarnSrchSetSearched( _val1, _thisEvnt, 245)\n#prob:2\n";
    LumoRun r;
    ASSERT_EQ(r.Go(NotesAt({{0, 40}, {480, 43}, {960, 45}}), {0, 245}, slap), 0);
    EXPECT_EQ(r.Prob(1, 245), 2);
    EXPECT_EQ(r.Prob(2, 245), 0);
    EXPECT_EQ(r.Prob(3, 245), 2);
}

} // namespace

namespace {

// A four-string bass tuned 43, 38, 33, 28 (or three strings, the lowest
// left off), group time 480, a tolerance of 48 ticks, a reliable groove
// with the given swing and no shift of the grid, and velocity 127 on every
// note so the dead notes take the top of their range.
struct BassRun : LumoRun {
    explicit BassRun(int strings = 4)
    {
        groupTime = 480;
        set.Fingering().m_cFngrGenNum = static_cast<signed char>(strings);
        set.Fingering().m_cFngrOpenGenKey1 = 43;
        set.Fingering().m_cFngrOpenGenKey2 = 38;
        set.Fingering().m_cFngrOpenGenKey3 = 33;
        set.Fingering().m_cFngrOpenGenKey4 = 28;
        set.Common().m_dCommonDivHarmo = 0.1;
        set.Common().m_dCommonDivChord = 0.1;
        analysis_test::UseSlots(set.Lumo(), {{6, 91, 120}});
    }
    int Bass(std::initializer_list<At> notes, std::initializer_list<int> sets, const std::string& extra, int swing)
    {
        DWORD no = 1;
        for (const At& n : notes)
            velocities[no++] = 127;
        return Go(NotesAt(notes), sets,
                  extra + Groove(swing) +
                      "\n\n#set:250\n#name:shiftOk\n#dir:0\n#prob:1\n\n\n#set:251\n#name:swingOk\n#dir:0\n#prob:1\n");
    }
};

// A set 242 that calls the notes of one key pulls.
std::string PullsAt(int key)
{
    return "\n\n#set:242\n#name:pulls\n#dir:0\n#func1:CQuarnSrchValCmp( _thisEvnt.Key, " + std::to_string(key) +
           ", 0, &_val1)\n#prob:_val1\n";
}

TEST(RuleSmithDataStrokeSlapBass, AStopOnTheGroovePointBeforeAChordHead)
{
    // Pairs of 480 ticks, units of 240. On a head the stop starts at the
    // back of the previous pair (swing 50: 240 before) and lasts half that;
    // on the swung back (swing 70: 336 after the head) it starts at the
    // head of the pair and lasts half the way.
    struct Case {
        const char* name;
        At note;
        int swing;
        const char* stop; // the expression on w2, "" for none
    };
    const Case cases[] = {
        {"on the groove head", {960, 45, 200}, 50, "CQuarnExpCreNote2(1{:w2},0,-240,120,45,116,3)"},
        {"on the swung back", {1296, 45, 200}, 70, "CQuarnExpCreNote2(1{:w2},0,-336,168,45,116,3)"},
        {"on neither", {1100, 45, 200}, 70, ""},
        {"the next onset a unit on, not a pull", {960, 45, 200}, 50, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BassRun r;
        // A following onset a unit on, or one well after.
        const bool close = std::string(c.name).find("next onset") != std::string::npos;
        const std::string strings = StringsByKey({{40, 2, 7}, {45, 3, 17}, {47, 3, 19}});
        const At next = {close ? c.note.tick + 240 : 2880, 47, 100};
        ASSERT_EQ(r.Bass({{0, 40, 100}, c.note, next}, {0, 244, 245}, strings, c.swing), 0);
        const std::vector<std::string> stops = DumpsOf(r, "{:w2}");
        if (*c.stop == '\0') {
            EXPECT_TRUE(stops.empty());
            EXPECT_EQ(r.Prob(2, 244), 0);
            continue;
        }
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_EQ(stops[0], c.stop);
        EXPECT_EQ(r.Prob(2, 244), 1);
        // Nothing rang into the stop: set 245 repeats the Prob.
        EXPECT_EQ(r.Prob(2, 245), 1);
        EXPECT_EQ(r.Reg(1, 1), 100);
    }
}

TEST(RuleSmithDataStrokeSlapBass, NotesRingingIntoTheStopEndAConstantGapBeforeIt)
{
    // The stop before w2 (at 960) starts at 720, the one before a w2 at 1920
    // at 1680; a constant gap of 4 ms at tempo 100 is 3.2 ticks. In 4/4 a
    // note of 840 ticks (two beats less a sixteenth) or more is held: a
    // bassist lets it ring, and no stop cuts into it.
    struct Case {
        const char* name;
        int first;  // onset of w1
        int length; // its length
        int second; // onset of w2
        int stops;
        int kept;   // w1's duration register after the set
        int prob245;
    };
    const Case cases[] = {
        {"ending just before the stop's start less the gap", 0, 716, 960, 1, 716, 1},
        {"ringing into it", 0, 839, 960, 1, 716, 0},
        {"ringing into it from less than two pairs back", 100, 800, 960, 0, 800, 0},
        {"a held note ringing into it", 0, 840, 960, 0, 840, 0},
        {"a whole note ringing into it", 0, 1920, 1920, 0, 1920, 0},
        {"a held note ending before it", 0, 1000, 1920, 1, 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BassRun r;
        ASSERT_EQ(r.Bass({{c.first, 40, c.length}, {c.second, 45, 200}, {c.second + 1920, 47, 100}}, {0, 244, 245},
                         StringsByKey({{40, 2, 7}, {45, 3, 17}}), 50),
                  0);
        EXPECT_EQ(DumpsOf(r, "{:w2}").size(), static_cast<size_t>(c.stops));
        EXPECT_EQ(r.Reg(1, 1), c.kept);
        EXPECT_EQ(r.Prob(2, 245), c.prob245);
    }
}

TEST(RuleSmithDataStrokeSlapBass, NothingIsStoppedBeforeThePartsFirstNote)
{
    // The first note on the groove head, a bar in, with room for a stop on
    // the back before it: there is nothing to stop, so nothing is played.
    // The second note, two bars on, still takes its stop.
    BassRun r;
    ASSERT_EQ(r.Bass({{1920, 40, 200}, {3840, 45, 200}, {5760, 47, 100}}, {0, 244, 245},
                     StringsByKey({{40, 2, 7}, {45, 3, 17}, {47, 3, 19}}), 50),
              0);
    EXPECT_TRUE(DumpsOf(r, "{:w1}").empty());
    EXPECT_EQ(r.Prob(1, 244), 0);
    EXPECT_EQ(DumpsOf(r, "{:w2}"), std::vector<std::string>{"CQuarnExpCreNote2(1{:w2},0,-240,120,45,116,3)"});
}

TEST(RuleSmithDataStrokeSlapBass, APullIsStoppedAtItsFretTwoStringsLower)
{
    // The pull on string 1 at fret 5: on four strings the stop is on string
    // 3 (open 28) at fret 5, on three strings on string 2 (open 33).
    struct Case {
        int strings;
        const char* stop;
    };
    const Case cases[] = {
        {4, "CQuarnExpCreNote2(1{:w2},0,-240,120,33,116,3)"},
        {3, "CQuarnExpCreNote2(1{:w2},0,-240,120,38,116,2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strings);
        BassRun r(c.strings);
        const std::string extra = StringsByKey({{40, 2, 7}, {43, 1, 5}}) + PullsAt(43);
        ASSERT_EQ(r.Bass({{0, 40, 100}, {960, 43, 200}, {2880, 47, 100}}, {0, 244}, extra, 50), 0);
        const std::vector<std::string> stops = DumpsOf(r, "{:w2}");
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_EQ(stops[0], c.stop);
    }
    {
        // The fixed dead key stands for the computed one.
        BassRun r;
        r.set.Stroke().m_bLumoSlapDeadKey = 1;
        const std::string extra = StringsByKey({{40, 2, 7}, {43, 1, 5}}) + PullsAt(43);
        ASSERT_EQ(r.Bass({{0, 40, 100}, {960, 43, 200}, {2880, 47, 100}}, {0, 244}, extra, 50), 0);
        EXPECT_EQ(DumpsOf(r, "{:w2}"), std::vector<std::string>{"CQuarnExpCreNote2(1{:w2},0,-240,120,18,116,3)"});
    }
}

TEST(RuleSmithDataStrokeSlapBass, TheDumpWithAttackTakesEveryFreeStringAtOneFret)
{
    // w1 (200 ticks) and the next onset w2: the longest stop of 50 ms at
    // tempo 100 is 40 ticks.
    struct Case {
        const char* name;
        int next;      // onset of w2
        int firstFret; // frets of w1 (string 1) and w2 (string 2)
        int nextFret;
        int start;     // where the dead notes start
        int fret;      // their fret, -1: none
        std::vector<int> strings;
    };
    const Case cases[] = {
        {"both fretted at one fret", 960, 5, 5, 200, 7, {0, 1, 2, 3}},
        {"the next note open", 960, 5, 0, 200, 5, {0, 1, 2, 3}},
        {"both open", 960, 0, 0, 200, 3, {0, 1, 2, 3}},
        {"fretted at different frets", 960, 3, 5, 200, 5, {0, 1, 2, 3}},
        // Below the next note this note's string is left to the plain dump.
        {"a short gap to another string: from the next onset, on neither string", 220, 5, 5, 220, 7, {0, 3}},
    };
    const int open[] = {43, 38, 33, 28};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BassRun r;
        const std::string strings = StringsByKey({{45, 1, c.firstFret}, {35, 2, c.nextFret}});
        ASSERT_EQ(r.Bass({{0, 45, 200}, {c.next, 35, 200}}, {0, 247}, strings, 50), 0);
        std::vector<std::string> expected;
        for (int g : c.strings)
            expected.push_back("CQuarnExpCreNote2(1{:w1},0," + std::to_string(c.start) + ",40," +
                               std::to_string(open[g] + c.fret) + ",94," + std::to_string(g) + ")");
        EXPECT_EQ(DumpsOf(r, "{:w1}"), expected);
        EXPECT_EQ(r.Prob(1, 247), 1);
    }
}

TEST(RuleSmithDataStrokeSlapBass, TheDumpWithAttackNeedsRoomForTheLongestStop)
{
    struct Case {
        const char* name;
        int next;
        int nextString;
        int dumps;
    };
    const Case cases[] = {
        {"the next note on the string 20 ticks after", 220, 1, 0},
        {"39 ticks after", 239, 1, 0},
        {"41 ticks after", 241, 1, 4},
        {"no next note", 0, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BassRun r;
        const std::string strings = StringsByKey({{45, 1, 5}, {47, c.nextString, 7}});
        if (c.next)
            ASSERT_EQ(r.Bass({{0, 45, 200}, {c.next, 47, 200}}, {0, 247}, strings, 50), 0);
        else
            ASSERT_EQ(r.Bass({{0, 45, 200}}, {0, 247}, strings, 50), 0);
        EXPECT_EQ(DumpsOf(r, "{:w1}").size(), static_cast<size_t>(c.dumps));
        EXPECT_EQ(r.Prob(1, 247), c.dumps ? 1 : 0);
    }
}

TEST(RuleSmithDataStrokeSlapBass, OnTheGrooveTheDumpIsLouder)
{
    // Dead notes starting on the swung back (240 with swing 50) take the
    // fretted or open velocity, off it the dump velocity; the notes sound
    // at 127, so each takes the top of its range.
    struct Case {
        const char* name;
        int length;
        int fret;
        int velo;
    };
    const Case cases[] = {
        {"off the groove", 200, 5, 94},
        {"on the swung back, fretted", 240, 5, 100},
        {"on the swung back, open", 240, 0, 108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BassRun r;
        ASSERT_EQ(r.Bass({{0, 45, c.length}}, {0, 247}, StringsByKey({{45, 1, c.fret}}), 50), 0);
        const std::vector<std::string> dumps = DumpsOf(r, "{:w1}");
        ASSERT_FALSE(dumps.empty());
        EXPECT_NE(dumps[0].find("," + std::to_string(c.velo) + ",0)"), std::string::npos) << dumps[0];
    }
}

} // namespace
