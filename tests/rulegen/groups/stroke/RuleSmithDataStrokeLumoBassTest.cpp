// The Lumo bass sets 240 to 243, 245, 246 and 248: the lines their values,
// the Common group, the owner's string count, the layer table and the
// fixed-key switch reach, and what they do to the notes of small bass
// lines: mutes, dead notes, pulls, running-bass ghost notes and the dumps
// after notes.

#include "rulegen/groups/stroke/LumoFixture.h"

#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(*g.GetRuleText(), before);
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
