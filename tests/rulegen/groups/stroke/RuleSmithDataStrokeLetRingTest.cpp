// The let-ring arpeggio sets and the high-key erase set of the Stroke group:
// the lines each must hold as they stand, the parameters written into them,
// every text loading into the engine with nothing lost, and runs on small
// works.

#include "rulegen/groups/RuleTextChecks.h"
#include "rulegen/groups/analysis/AnalysisFixture.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"
#include "StrokeFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using analysis_test::AnalysisEngine;
using analysis_test::ChordFirstSet;
using analysis_test::ChordSizeSub;
using analysis_test::Generate;
using analysis_test::SongRun;
using analysis_test::Statements;
using analysis_test::Work;
using ruletext_test::FirstMissing;
using ruletext_test::RepeatedLabels;

using stroke_test::G;

namespace {

// Only the load test walks this list. Its length, ten, is also the number of rules the engine must
// report there, so a set added here raises both the text that is loaded and the count expected
// from it.
const int kLetRingSets[] = {273, 274, 275, 276, 277, 278, 279, 252, 253, 269};

// Generates one set and splits its text into statements that the tests compare as whole lines. The
// group is passed in because its links and members decide the numbers written.
std::vector<std::string> LetRingLines(G& g, int setNo)
{
    // EXPECT rather than ASSERT, since a googletest ASSERT cannot be used in a function that
    // returns a value. After a failed generation the caller still gets the statements of whatever
    // text the group holds.
    EXPECT_EQ(g.GenerateSet(setNo), 0) << setNo;
    return Statements(*g.GetRuleText());
}

TEST(RuleSmithDataStrokeLetRing, EverySetHoldsItsFixedLinesInOrder)
{
    // Each entry is a selection of lines in the order they must appear, not the whole set. Several
    // carry the default parameters of a linked group, so a changed default fails here. Spaces
    // count: the written parameters with two decimals are padded to five characters, which gives
    // "#val23: 4.00" by default but "#val23:11.75" once the value needs the room.
    const std::map<int, std::vector<std::string>> fixed = {
        {273,
         {"#val66:27", "#val1:_thisEvnt.Prob127", "#func1:CQuarnSrchBreak( _val1)", "#val33:(_val29+_val32)*_val17",
          "#val44:(_val40+_val43)*_val17", "#val19:_val29+_val32", "#val5: _val40+_val43",
          "#val53:(_val49+_val52)* _val19 * _val5 * _val17", "#val23:_val21*_val22", "#val54:(1-_val21)*(1-_val22)",
          "#val55:(_val23*_val17)+(_val25*_val33)+(_val34*_val44)+(_val54*_val53)",
          "#func32:CQuarnSrchBreak( _val55)", "#prob:1"}},
        {274,
         {"#val12: 0.08", "#val8: 0.48", "#val10:_thisEvnt.Prob127", "#val11:_thisEvnt.Prob22",
          "#val9:_val11 * _val8", "#val1:_val11 * _val12", "#func1:CQuarnSrchWrkNonChord( _thisEvnt, _val9, &_evnt1)",
          "#val3:_evnt1.Time - _val1", "#val4:_evnt2.Time + _evnt2.Dur - _val1",
          "#func4:CQuarnSrchSelSw( _val2, _val4, _val3, &_val5)", "#val6:_thisEvnt.Time",
          "#func5:CQuarnSrchPbExist( _thisEvnt, _val6, _val5, &_val7)",
          "#func10:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt4, &_val16)",
          "#func18:CQuarnSrchIsChord( _evnt3, _evnt4, _val1, &_val27)", "#val19:_evnt3.Time + _evnt3.Dur",
          "#func16:CQuarnSrchPbExist( _evnt1, _evnt4.Time, _val19, &_val22)", "#val25:_val27 * _val22 * _val16",
          "#val26:(_val7 * (1- _val25)) + (2 * (_val7 * _val25))", "#prob:_val26"}},
        {275,
         {"#val78:0.08", "#val77:_thisEvnt.Prob22", "#val90:_val77 * _val78", "#val67:_thisEvnt.Prob273",
          "#val89:_thisEvnt.Prob274", "#evnt8:_thisEvnt.WrkPre",
          "#func4:CQuarnSrchPutArrayEvntAreaEvnt( _evnt7, _evnt8, &_val3)",
          "#func65:CQuarnSrchValCmp( _val86, _val92, 2.1, &_val93)", "#func5:CQuarnSrchValCmp( _val86, _val92, 0, &_val4)",
          "#val65:_val41 + _val68 + (1 - _val67) + _val89 + (_val93 * (1 - _val4))", "#val17:_val6 - 1",
          "#func7:CQuarnSrchRmvArrayEvntType( 9,_val17, &_val18)", "#val38:_val28 * _val31 * (1 - _val26)",
          "#val39:1 - _val38", "#val42:(_val28 + _val31 + _val35)*(1 - _val26)",
          "#val44:(_val28 + _val31 + _val34 + _val35 + _val36 + _val37) * _val26", "#val46:_val43 + _val45",
          "#val47:1 - _val46", "#val54:_evnt7.Time", "#val55:_thisEvnt.Time",
          "#func47:CQuarnSrchPow( 2, _val57, &_val58)", "#val59:(1860 / _val58) * _val56",
          "#val60:(_val55 - _val54) - _val59 + _val90", "#func49:CQuarnSrchSelSw( _val61, _val47, 1, &_val62)",
          "#val48:_val9+_val10", "#func44:CQuarnSrchValCmp( _val48, 18, 0, &_val49)", "#val50:_val62 + _val49",
          "#val25:_val26*_val16", "#func45:CQuarnSrchValCmp( _val12, 2, 0, &_val51)", "#val52:_val49 * _val51",
          "#val19:_val13 + _val14 + _val15 + _val25 + _val52", "#val84:_val26*_val79", "#val88:_val49 * _val87",
          "#val76:_val81 * _val71", "#val64:_val39 * _val2 * _val24 * _val50 * (_val20 + _val76)",
          "#func30:CQuarnSrchSelSw( _val65, _val64, 1, &_val66)", "#prob:_val66"}},
        {276,
         {"#val65: 4.00", "#val63:0", "#val28:0.26", "#val1:_thisEvnt.Prob273",
          "#func59:CQuarnSrchValMore(_evnt9.Prob36, _val63, &_val19)", "#val4:_val1 + (1-_val2) + _val19",
          "#val60:_thisEvnt.Prob22", "#val49:_val60 * _val28", "#func28:CQuarnSrchDurMore( _thisEvnt, _val49, &_val30)",
          "#val27:_thisEvnt.Prob35", "#val33:_val60 * _val65", "#val9:_evnt2.Prob273",
          "#sub10(  _thisEvnt,_evnt2, _val33, &_val32)", "#val7:_evnt12.Key", "#val36:_evnt13.Key",
          "#val61:_thisEvnt.Prob274", "#val62:1-_val61", "#val6:_evnt2.Time", "#val58:_val6 + _val33",
          "#func5:CQuarnSrchPutArrayEvntAreaWrk( _val6, _val58, &_val59)",
          "#func7:CQuarnSrchGetArrayEvntType( 0, _val7, &_evnt3)", "#val10:_evnt1.Time - _evnt3.Time",
          "#val15:_val11 * _val14", "#func11:CQuarnSrchSelEvntSw( _val15, _evnt1, _evnt3, &_evnt8)",
          "#func25:CQuarnSrchSelEvntSw( _val26, _evnt3, _evnt8, &_evnt5)", "#val21:_val20 + _val22",
          "#val17:_val21 - _evnt5.Time", "#func19:CQuarnSrchSelSw( _val18, _val21, _val12, &_val23)",
          "#func23:CQuarnSrchSelSw( _val24, _val21, _val23, &_val25)", "#val5:(_val25-_val13)-10",
          "#func27:CQuarnSrchLim( _val5, 1, _val33, &_val31)", "#val29:_evnt12.Dur", "#val48:(_val46-_val47)-10",
          "#func42:CQuarnSrchLim( _val48, 1, _val33, &_val52)", "#val50:_evnt13.Dur", "#val57:_val54*_val56",
          "#val55:_val53+_val57", "#func4:CQuarnSrchPutNoteInfoType(_val53, _evnt12, 1, _val31)",
          "#func45:CQuarnSrchPutNoteInfoType(_val57, _evnt13, 1, _val52)", "#prob:1"}},
        {277,
         {"#val1:_thisEvnt.Prob127", "#func1:CQuarnSrchBreak( _val1)",
          "#func2:CQuarnSrchHarmoWrkPre( _thisEvnt, 60, &_val2)", "#val3:_thisEvnt.Prob276", "#val4:_thisEvnt.Prob275",
          "#val5:_val3 * (1 - _val4)", "#val9:(1 - _val7) + _evnt1.Prob275", "#val12:_val10 * _evnt2.Prob276",
          "#val6:_val2 + _val5 + (_val9 * _val12)", "#prob:_val6"}},
        {278,
         {"#val23: 4.00", "#val13:1 - _val7", "#val11:_evnt2.Prob19",
          "#func27:CQuarnSrchHarmoWrkPre( _evnt2, 60, &_val22)", "#val10:_val22 + _val8",
          "#func2:CQuarnSrchHarmoWrkPre( _thisEvnt, 60, &_val2)", "#val3:1 - _val2",
          "#func5:CQuarnSrchHarmoWrkPre( _evnt1, 60, &_val5)", "#val6:_val4 * _val5", "#val9:_val10 * _val3 * _val6",
          "#val14:_thisEvnt.Prob275", "#val18:_evnt1.Prob273", "#func6:CQuarnSrchSelSw( _val15, _val18, _val14, &_val19)",
          "#val20:_thisEvnt.Prob276", "#val21:_val19 * _val20 *_val3", "#prob:_val9 + _val21"}},
        {279,
         {"#val18:3", "#val1:_thisEvnt.Prob278", "#val15:_evnt7.Prob19",
          "#func17:CQuarnSrchValLess( _val15, _val18, &_val16)", "#evnt1:_evnt3.WrkPre",
          "#func8:CQuarnSrchRem( _val5,12, &_val6)", "#evnt5:_thisEvnt.WrkPre",
          "#func14:CQuarnSrchValCmp( _val6, _val10, 0, &_val12)", "#func15:CQuarnSrchSelSw( _val3,1, _val12, &_val13)",
          "#val14:1 - _val13", "#prob:1"}},
        {252,
         {"#func16:CQuarnSrchValMore( _val9, 3, &_val10)", "#func11:CQuarnSrchValMore( _val7, 2, &_val8)",
          "#val39:_thisEvnt.Prob35", "#sub10( _thisEvnt, _evnt9, 490, &_val59)",
          "#func4:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val3)", "#func5:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val2)",
          "#func35:CQuarnSrchValMore( _val5, _val14 , &_val20)", "#func60:CQuarnSrchKeyCmp(_evnt1, _evnt10.Key, &_val21)",
          "#val43:_evnt9.Time - _thisEvnt.Time", "#val53:_val50*_val51*_val52",
          "#val26:_val11*_val21*_val22*_val23*(1-_val18)*_val44*_val53",
          "#val27:_val12*((_val21*_val22*_val23*_val24)+_val26)*(1-_val19)*_val45*_val53*_val44",
          "#prob:_val26+_val27+_val28", "#val35:_val33+_val34", "#val36:_val35 - _val30", "#val37:_val35 - _val31",
          "#val38:_val35 - _val32", "#val57:_evnt15.Time", "#val63:_val26 * (1 - _val60)",
          "#val64:_val27 * (1 - _val61)", "#val65:_val28 * (1 - _val62)",
          "#func42:CQuarnSrchPutNoteInfoType( _val63, _evnt4, 1, _val36)",
          "#func43:CQuarnSrchPutNoteInfoType( _val64, _evnt5, 1, _val37)",
          "#func44:CQuarnSrchPutNoteInfoType( _val65, _evnt6, 1, _val38)"}},
        {253,
         {"#val48:40", "#val54: 0.41", "#val2:_thisEvnt.Prob279", "#val53:_thisEvnt.Prob22", "#val51:_val53 * _val54",
          "#val55:_thisEvnt.Dur - 1", "#func48:CQuarnSrchSelType(1, _val51, _val55, &_val56)",
          "#func45:CQuarnSrchIsChord( _thisEvnt, _evnt1, _val56, &_val49)", "#val50:1 - _val49",
          "#func5:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val5)", "#func6:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val4)",
          "#val25:(_val18-_val12)-_val19", "#val34:(_val18-_val12)-_val48", "#val43:_val7*_val27",
          "#val47:_val11*_val33", "#func38:CQuarnSrchPutNoteInfoType( _val26, _evnt2,1, _val34)", "#prob:1"}},
        {269,
         {"#val2:127", "#val4:1-_val3", "#func2:CQuarnSrchBreak( _val4)", "#prob:1",
          "#func4:CQuarnSrchPutNoteInfoBitType(_val4, _thisEvnt, 9, 26, 1)"}},
    };
    // One parameter set serves the whole loop, so the Stroke group is linked to its Common group.
    // That is why 274 shows 0.48 and 253 shows 0.41 here; an unlinked group writes 0.17 and 0.50
    // instead.
    CRuleSmithParamSet set;
    for (const auto& [no, wanted] : fixed) {
        SCOPED_TRACE(no);
        // An empty result means that each wanted line was found after the one before it. Otherwise
        // the comparison prints the line that broke the sequence, and the trace gives the set
        // number.
        EXPECT_EQ(FirstMissing(LetRingLines(set.Stroke(), no), wanted), "") << "missing or out of order";
    }
}

TEST(RuleSmithDataStrokeLetRing, EachSetIsWrittenUnderItsNumberNameAndDirection)
{
    struct Case {
        int no;
        const char* name;
        int dir;
    };
    // The names are compared letter for letter. The last number is the direction written into the
    // head: 0 for 273 to 276 and 252, 1 for 277 to 279, 253 and 269.
    const Case cases[] = {{273, "evaGenChangeEasy", 0}, {274, "existPB", 0},        {275, "evaPosChangeEasy", 0},
                          {276, "StretchArpGen", 0},    {277, "DuringArp", 1},      {278, "ArpFirst", 1},
                          {279, "ChangeVoiceArpFirst", 1}, {252, "TiedVoice", 0},   {253, "ArpDurCut", 1},
                          {269, "EraseHighKey", 1}};
    // An unlinked group is enough here, and one object generates the ten sets in turn. The checks
    // on number, name and text therefore also show that each call replaces what the previous one
    // left.
    G g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        ASSERT_EQ(g.GenerateSet(c.no), 0);
        EXPECT_EQ(g.GetSetNo(), c.no);
        EXPECT_EQ(*g.GetSetName(), c.name);
        // For 273 the head is two line breaks, then "#set:273", "#name:evaGenChangeEasy" and
        // "#dir:0", each on its own line. The leading breaks matter because sets are joined by
        // plain concatenation.
        const std::string head = "\n\n#set:" + std::to_string(c.no) + "\n#name:" + c.name + "\n#dir:" +
                                 std::to_string(c.dir) + "\n";
        // Only the start of the text is compared. If the text were shorter than the head, substr
        // would return what there is and the comparison would fail without throwing.
        EXPECT_EQ(g.GetRuleText()->substr(0, head.size()), head);
    }
}

TEST(RuleSmithDataStrokeLetRing, ParametersReachTheLinesThatWriteThem)
{
    CRuleSmithParamSet set;
    // A reference into the parameter set, not a copy: the members changed below must belong to the
    // group that is linked to the Common group changed after them.
    G& g = set.Stroke();
    g.m_cStretchArpGenKeyDiffMax = -20;
    g.m_dStretchArpGenPbAfectDiv = 0.2;
    g.m_dStretchArpGenMaxIntvl = 2.5;
    g.m_dStretchArpGenArpGap = 11.75;
    g.m_ulStretchArpGenMinGap = 60;
    // Above the highest MIDI key of 127 on purpose: the value must reach the text as 200, neither
    // held to the key range nor turned negative as a signed byte would be.
    g.m_byEraseHighKeyKey = 200;
    set.Common().m_dCommonDivChord = 0.3;
    set.Common().m_dCommonDivHarmo = 0.6;
    // Each expected number differs from the default in the fixed lines above, so a default left
    // standing cannot pass. Sets 276 and 278 both write 4.00 by default; 2.50 and 11.75 show which
    // member feeds which. The Common chord tolerance goes to _val8 of 274 and the harmony
    // tolerance to _val54 of 253.
    const std::pair<int, std::string> written[] = {
        {273, "#val66:-20"}, {274, "#val12: 0.20"}, {274, "#val8: 0.30"}, {276, "#val65: 2.50"},
        {278, "#val23:11.75"}, {253, "#val48:60"},  {253, "#val54: 0.60"}, {269, "#val2:200"},
    };
    for (const auto& [no, line] : written) {
        const std::vector<std::string> lines = LetRingLines(g, no);
        // The whole line must match, but its place in the set is left open; the order is covered
        // by the test of the fixed lines.
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << no << " " << line;
    }
    // Without a Common group two sets write the tolerances they were made with.
    G alone;
    for (const auto& [no, line] : {std::pair{274, "#val8: 0.17"}, std::pair{253, "#val54: 0.50"}}) {
        const std::vector<std::string> lines = LetRingLines(alone, no);
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << no << " " << line;
    }
}

TEST(RuleSmithDataStrokeLetRing, EverySetLoadsIntoTheEngineWithNothingLost)
{
    for (BOOL common : {1, 0}) {
        SCOPED_TRACE(common ? "with a Common group" : "without one");
        // Needed in both passes: even when the unlinked group writes the sets, subroutine 10 is
        // generated from this parameter set.
        CRuleSmithParamSet set;
        G alone;
        // Both branches are existing objects, so the reference binds to one of them and no group
        // is copied.
        G& g = common ? set.Stroke() : alone;
        // Subroutine 10 goes in first because sets 276 and 252 call it as #sub10.
        std::string text = Generate(set, 10, true).text;
        for (int no : kLetRingSets) {
            ASSERT_EQ(g.GenerateSet(no), 0) << no;
            // Appended at once, since the next GenerateSet on the same group replaces its text.
            text += *g.GetRuleText();
        }
        // Checked on the joined text before loading. Comparing with an empty set makes a failure
        // print the repeated labels themselves.
        EXPECT_EQ(RepeatedLabels(text), std::set<std::string>{});
        AnalysisEngine eng;
        // One note is enough, as only the loading of the text is tested and no set is run on it.
        ASSERT_EQ(eng.Load(Work("w1:1/1/0, Note, 60, 240\n"), text), 0);
        // One rule for each set. The subroutine in front adds nothing to the count, and a set that
        // was dropped or merged while loading would lower it.
        EXPECT_EQ(eng.rul.GetCount(), std::size(kLetRingSets));
    }
}

// The rule text of a run: the init section, subroutines 19 and 10, and the
// sets in order; 127 is the fixture's stand-in, text in between as given.
std::string Rule(CRuleSmithParamSet& set, std::initializer_list<int> sets, const std::string& tail = "",
                 std::initializer_list<int> after = {})
{
    // The init group's text is read on the next statement, so it has to be generated first.
    set.InitGroup().Generate();
    std::string text = *set.InitGroup().GetRuleText() + ChordSizeSub(set) + Generate(set, 10, true).text;
    auto add = [&](int no) {
        // Number 127 never reaches GenerateSet; its text comes from the fixture. Most of the
        // let-ring runs need it, as 273 starts by testing Prob127.
        if (no == 127) {
            text += ChordFirstSet();
            return;
        }
        // Stays null if no group takes the number. The EXPECT then reports the failure and the
        // check below keeps the null pointer from being followed, so the rest of the text is still
        // built.
        CRuleSmithData* group = nullptr;
        EXPECT_EQ(set.GenerateSet(no, &group), 0) << no;
        if (group)
            text += *group->GetRuleText();
    };
    // The caller's order is kept, and it matters: sets read the Prob values of others. 275 reads
    // those of 273 and 274, and 276 reads those of 35, 36, 273 and 274, so these are listed before
    // their readers.
    for (int no : sets)
        add(no);
    // Lets a test put a handwritten set between generated ones, ahead of the sets in the last
    // argument that read its Prob.
    text += tail;
    for (int no : after)
        add(no);
    return text;
}

TEST(RuleSmithDataStrokeLetRing, AStringChangeIsAMoveOfMoreThanTwoAndLessThanTheLimit)
{
    struct Case {
        int second;
        double change;
    };
    // The first key is 60 and the limit is the default 27, so a move of 3 to 26 semitones either
    // way counts. 63 and 57 move by 3 and pass, 62 and 58 move by 2 and fail; 86 moves by 26 and
    // passes, while 87 and 33 move by 27 and fail.
    for (const Case c : {Case{62, 0}, Case{63, 1}, Case{57, 1}, Case{58, 0}, Case{86, 1}, Case{87, 0}, Case{33, 0}}) {
        SCOPED_TRACE(c.second);
        CRuleSmithParamSet set;
        SongRun r;
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, " + std::to_string(c.second) + ", 480\n",
                       Rule(set, {114, 22, 127, 273})),
                  0);
        EXPECT_EQ(r.eng.Prob(1, 273), 0) << "the first chord of the part";
        EXPECT_EQ(r.eng.Prob(2, 273), c.change);
    }
    // Two-note chords compare their top and second notes too; a chord of
    // three never counts.
    struct Chords {
        const char* name;
        std::string notes;
        // Number of the note that heads the second chord, where the Prob is read. In these works
        // it is the chord's top note: w3 after a two-note chord, w2 after a single note.
        DWORD head;
        double change;
    };
    // In the first case the top moves 60 to 65 and the second note 55 to 50, five semitones each,
    // so both pass. In the second the lower note stays on 55 and its move of 0 undoes the change.
    // In the third the top also moves by five, which would be enough between single notes, yet the
    // chord of three gives 0.
    const Chords chords[] = {
        {"both voices move", "w1:1/1/0, Note, 60, 480\nw2:1/1/0, Note, 55, 480\n"
                             "w3:1/2/0, Note, 65, 480\nw4:1/2/0, Note, 50, 480\n", 3, 1},
        {"the lower voice stays", "w1:1/1/0, Note, 60, 480\nw2:1/1/0, Note, 55, 480\n"
                                  "w3:1/2/0, Note, 65, 480\nw4:1/2/0, Note, 55, 480\n", 3, 0},
        {"three notes", "w1:1/1/0, Note, 60, 480\nw2:1/2/0, Note, 65, 480\nw3:1/2/0, Note, 50, 480\n"
                        "w4:1/2/0, Note, 45, 480\n", 2, 0},
    };
    for (const Chords& c : chords) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        SongRun r;
        ASSERT_EQ(r.Go(c.notes, Rule(set, {114, 22, 127, 273})), 0);
        EXPECT_EQ(r.eng.Prob(c.head, 273), c.change);
    }
}

TEST(RuleSmithDataStrokeLetRing, TheTopNotesOfAnArpeggioRingOnToTheNextNoteOnTheirKeyOrTheEnd)
{
    // Four single notes, each a new string: the first three ring on, the
    // second up to 10 ticks before its key comes again; the last has no
    // next chord.
    CRuleSmithParamSet set;
    SongRun r;
    // The onsets are 0, 480, 960 and 1440, and w4 ends at 1920. The steps of 7, 9 and 9 semitones
    // lie inside the range that counts as a string change.
    ASSERT_EQ(r.Go("w1:1/1/0, Note, 48, 480\nw2:1/2/0, Note, 55, 480\nw3:1/3/0, Note, 64, 480\n"
                   "w4:1/4/0, Note, 55, 480\n",
                   Rule(set, {114, 22, 127, 35, 19, 36, 273, 274, 275, 276})),
              0);
    const double stretched[] = {1, 1, 1, 0};
    // Each new length is the end point less the onset less 10. w1 rings to 1920, giving 1910. w2
    // stops for w4 on the same key 55: 1440 - 480 - 10 = 950. w3 rings to 1920: 1920 - 960 - 10 =
    // 950. w4 keeps its written 480.
    const int lengths[] = {1910, 950, 950, 480};
    for (DWORD n = 1; n <= 4; ++n) {
        EXPECT_EQ(r.eng.Prob(n, 276), stretched[n - 1]) << "w" << n;
        // Register 1 holds the note's length; set 276 writes it with CQuarnSrchPutNoteInfoType.
        EXPECT_EQ(r.eng.Reg(n, 1), lengths[n - 1]) << "w" << n;
    }
    // w1 has no earlier chord, so its Prob273 is 0. The term 1 - _val67 in set 275 is then 1,
    // which is enough to make the chord a position.
    EXPECT_EQ(r.eng.Prob(1, 275), 1) << "the first chord is a position";
}

TEST(RuleSmithDataStrokeLetRing, AtANewBassNoteThePreviousChordEndsAGapBefore)
{
    // A chord of three, then a chord whose head a stand-in set 279 marks as
    // an arpeggio head with a new bass note.
    const std::string head279 = "\n#set:279\n#name:ChangeVoiceArpFirst\n#dir:0\n"
                                "#func1:CQuarnSrchValCmp( _thisEvnt.Key, 60, 0, &_val1)\n#prob:_val1\n";
    struct Case {
        const char* name;
        int headLength;
        ULONG minGap;
        // Chooses key 60 or 61 for w4. The handwritten set 279 gives 1 only on key 60, so this
        // switches the arpeggio mark without changing the timing.
        bool marked;
        std::vector<int> lengths;
    };
    // The new chord starts at 480. A gap of 40 puts the end at 440: w2 is cut from 470, while w1
    // and w3 already end earlier and keep their lengths. A gap of 100 puts it at 380, which cuts
    // w1 and w2 but not w3. When w1 lasts 800 it sounds past 480, and then w2 is left at 470 as
    // well. Without the mark nothing is cut.
    const Case cases[] = {
        {"gap of 40", 400, 40, true, {400, 440, 200}},
        {"gap of 100", 400, 100, true, {380, 380, 200}},
        {"the previous chord still sounds", 800, 40, true, {800, 470, 200}},
        {"no new bass note", 400, 40, false, {400, 470, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        // Set before Rule is called, because the gap is written into the text of set 253 when that
        // is generated.
        set.Stroke().m_ulStretchArpGenMinGap = c.minGap;
        SongRun r;
        const std::string notes = "w1:1/1/0, Note, 48, " + std::to_string(c.headLength) +
                                  "\nw2:1/1/0, Note, 52, 470\nw3:1/1/0, Note, 55, 200\n"
                                  "w4:1/2/0, Note, " + std::string(c.marked ? "60" : "61") + ", 480\n";
        // 253 is passed in the last argument so that it follows the handwritten 279 whose Prob it
        // reads. The generated 279 is left out of the list, so the number occurs once.
        ASSERT_EQ(r.Go(notes, Rule(set, {114, 22, 127}, head279, {253})), 0);
        for (DWORD n = 1; n <= 3; ++n)
            EXPECT_EQ(r.eng.Reg(n, 1), c.lengths[n - 1]) << "w" << n;
        // Only the chord before is shortened; the note that starts the new one keeps its length.
        EXPECT_EQ(r.eng.Reg(4, 1), 480);
    }
}

TEST(RuleSmithDataStrokeLetRing, NotesFromTheKeyLimitUpGetTheEraseMark)
{
    // 96 puts the limit on the middle note and 127, the default, on the last. Both cases show that
    // a key equal to the limit is marked: w2 with 96, w3 with 127.
    for (const int limit : {96, 127}) {
        SCOPED_TRACE(limit);
        CRuleSmithParamSet set;
        set.Stroke().m_byEraseHighKeyKey = static_cast<BYTE>(limit);
        SongRun r;
        ASSERT_EQ(r.Go("w1:1/1/0, Note, 95, 240\nw2:1/2/0, Note, 96, 240\nw3:1/3/0, Note, 127, 240\n",
                       Rule(set, {114, 269})),
                  0);
        const bool marked[] = {false, limit <= 96, true};
        for (DWORD n = 1; n <= 3; ++n) {
            // Set 269 writes the mark as bit 26 of register 9, so the bit is shifted down and
            // tested alone.
            EXPECT_EQ((r.eng.Reg(n, 9) >> 26) & 1, marked[n - 1] ? 1 : 0) << "w" << n;
            // Notes below the limit leave the set at its break, before #prob:1 is reached, so
            // their Prob stays 0 and agrees with the mark.
            EXPECT_EQ(r.eng.Prob(n, 269), marked[n - 1] ? 1 : 0) << "w" << n;
            // With bit 26 masked out the register must be 0, which shows that the set touches no
            // other flag kept there.
            EXPECT_EQ(r.eng.Reg(n, 9) & ~(1 << 26), 0) << "w" << n;
        }
    }
}

} // namespace
