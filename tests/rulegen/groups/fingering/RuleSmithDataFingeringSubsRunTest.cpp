// What the Fingering subroutines answer when a set calls them on a note.

#include "FingeringFixture.h"

#include <gtest/gtest.h>

using namespace fingering_test;

namespace {

// Set 900 runs the lines on every note; the values it leaves are read per
// note.
struct Probe {
    // The engine is loaded and run once in the constructor; the tests then only read the values
    // kept in runs.
    analysis_test::AnalysisEngine eng;
    std::vector<search_test::NoteRun> runs;

    // The subroutine text is generated from the group as it is now, so a test has to set its
    // tuning or string count before it makes a Probe. The sets in "before" stand ahead of set 900
    // in the text.
    Probe(CRuleSmithParamSet& set, const std::string& notes, const std::string& lines, const std::string& before = "")
    {
        std::string subs;
        for (int sub : {8, 1, 2, 3, 4, 5, 6, 7, 18})
            subs += Of(set.Fingering(), sub, true).text;
        // A rule text the engine refuses is reported here, but the constructor goes on, so values
        // read after such a failure mean nothing.
        EXPECT_EQ(eng.Load(analysis_test::Work(notes), subs + before + EveryNote(900, lines)), 0);
        runs = eng.Run(900);
    }
    // Notes are counted from 1, so w1 is note 1; reg is the number in _val1, _val2 and so on.
    double Val(DWORD no, UINT reg) const { return search_test::SearchEngine::Of(runs, no).Val(reg); }
    long long Evnt(DWORD no, UINT reg) const { return search_test::SearchEngine::Of(runs, no).Evnt(reg); }
};

TEST(RuleSmithDataFingeringSubs, ComparePosGivesTheLargestTheSmallestNonZeroAndWhetherOneHandReachesThem)
{
    struct Case {
        std::vector<int> positions;
        std::vector<double> answer;
    };
    // A zero position takes no part in the smallest value: 3 and 7 give 3, not 0. They lie 4 apart
    // and one hand reaches them; 2 and 7 lie 5 apart and it does not. Without any position the
    // answer is 0, 0 and reachable.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, {0, 0, 1}}, {{3, 0, 0, 7, 0, 0}, {7, 3, 1}}, {{2, 7, 0, 0, 0, 0}, {7, 2, 0}},
        {{0, 0, 0, 0, 0, 12}, {12, 12, 1}}, {{5, 1, 4, 2, 3, 5}, {5, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.positions));
        // For the second case this builds "#sub6( 3, 0, 0, 7, 0, 0, &_val1, &_val2, &_val3)".
        std::string call = "#sub6(";
        for (size_t i = 0; i < 6; ++i)
            call += (i ? ", " : " ") + std::to_string(c.positions[i]);
        call += ", &_val1, &_val2, &_val3)\n";
        CRuleSmithParamSet set;
        // The arguments are constants, so one note of any key is enough to have the line run.
        Probe p(set, "w1:1/1/0, Note, 60, 240\n", call);
        EXPECT_EQ((std::vector<double>{p.Val(1, 1), p.Val(1, 2), p.Val(1, 3)}), c.answer);
    }
}

TEST(RuleSmithDataFingeringSubs, AbleHigherGen2FindsTheHighestFreeStringNearThePosition)
{
    struct Case {
        const char* name;
        int key;
        int mask;
        int position;
        double slot;
    };
    // Bit n of the mask stands for a free slot n, and 6 means no slot. Mask 4 leaves only slot 2,
    // open key 55. At position 9 the lowest fret is 9 - 4 = 5, so key 57 at fret 2 is refused and
    // key 60 at fret 5 is taken. Key 55 at fret 0 passes because an open string needs no hand.
    const Case cases[] = {
        {"every string free", 67, 63, 0, 0},
        {"the first string taken", 64, 62, 3, 1},
        {"below the fret of the position less four", 57, 4, 9, 6},
        {"at that fret", 60, 4, 9, 2},
        {"an open string below the position", 55, 4, 9, 2},
        {"no free string", 60, 0, 0, 6},
        {"above every open string but slot 5 free only", 70, 32, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuleSmithParamSet set;
        Probe p(set, "w1:1/1/0, Note, " + std::to_string(c.key) + ", 240\n",
                "#sub5( _thisEvnt, " + std::to_string(c.mask) + ", " + std::to_string(c.position) + ", &_val1)\n");
        EXPECT_EQ(p.Val(1, 1), c.slot);
    }
    // An empty slot of a four-string bass takes a note of key 127 only.
    CRuleSmithParamSet set;
    set.Fingering().m_cFngrGenNum = 4;
    // Mask 3 offers slots 0 and 1 only, the two that have no string when there are four. Key 127
    // gets slot 0; key 126 gets 6, the answer for none.
    Probe p(set, "w1:1/1/0, Note, 127, 240\nw2:1/2/0, Note, 126, 240\n", "#sub5( _thisEvnt, 3, 0, &_val1)\n");
    EXPECT_EQ(p.Val(1, 1), 0);
    EXPECT_EQ(p.Val(2, 1), 6);
}

TEST(RuleSmithDataFingeringSubs, SlotsFretsAndStoredStringsOfANote)
{
    // w1 (key 62) holds string value 2 at fret 7, w2 (key 57) no string yet.
    const std::string given = EveryNote(899, "#func1:CQuarnSrchValCmp( _thisEvnt.Key, 62, 0, &_val1)\n"
                                             "#val2:1 - _val1\n"
                                             "#func2:CQuarnSrchPutGenType( _val1, _thisEvnt, 2)\n"
                                             "#func3:CQuarnSrchPutPosType( _val1, _thisEvnt, 7)\n"
                                             "#func4:CQuarnSrchPutGenType( _val2, _thisEvnt, 40)\n");
    // All calls run on the same note, so each answer needs a register of its own. The mask 5 of
    // the last call is binary 101, that is slots 0 and 2.
    const std::string calls = "#sub1( _thisEvnt, &_val1)\n"
                              "#sub2( _thisEvnt, 3, &_val2)\n"
                              "#sub2( _thisEvnt, 7, &_val3)\n"
                              "#sub7( _thisEvnt, 1, 1, &_val4)\n"
                              "#sub7( _thisEvnt, 1, 0, &_val5)\n"
                              "#sub3( _thisEvnt, &_val6, &_val7, &_val8)\n"
                              "#sub4( 5, &_val11, &_val12, &_val13, &_val14, &_val15, &_val16, &_val17)\n";
    CRuleSmithParamSet set;
    // The stored strings are passed as "before", so set 899 has written them by the time the calls
    // of set 900 read them.
    Probe p(set, "w1:1/1/0, Note, 62, 240\nw2:1/2/0, Note, 57, 240\n", calls, given);
    struct Row {
        const char* what;
        UINT reg;
        double w1, w2;
    };
    // A fret is the key less the open key of the slot: on slot 3, open key 50, they are 62 - 50 =
    // 12 and 57 - 50 = 7. On slot 1, open key 59, key 57 gives -2, so a caller has to expect
    // negative frets. A slot number past the last, such as 7, gives 0. The stored 40 of w2 reads
    // back as 40 and still counts as rewritable.
    const Row rows[] = {
        {"highest slot that can play it", 1, 1, 2},
        {"fret on slot 3", 2, 12, 7},
        {"fret outside the slots", 3, 0, 0},
        {"fret on slot 1, rewritable", 4, 3, -2},
        {"stored position when fixed", 5, 7, 0},
        {"stored string", 6, 2, 40},
        {"rewritable", 7, 0, 1},
        {"code of a fixed string", 8, 4, 0},
        {"mask bit of slot 0", 11, 1, 1},
        {"mask bit of slot 1", 12, 0, 0},
        {"mask bit of slot 2", 13, 1, 1},
        {"bits set", 17, 2, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(p.Val(1, r.reg), r.w1);
        EXPECT_EQ(p.Val(2, r.reg), r.w2);
    }

    // With four strings the two missing upper slots count as taken.
    CRuleSmithParamSet bass;
    // The count has to be set before the Probe is made, as it is written into the generated text.
    bass.Fingering().m_cFngrGenNum = 4;
    Probe four(bass, "w1:1/1/0, Note, 40, 240\n",
               "#sub4( 0, &_val11, &_val12, &_val13, &_val14, &_val15, &_val16, &_val17)\n");
    // The mask passed in is 0, yet slots 0 and 1 come out as 1 and the number of set bits as 2, so
    // the count includes the slots that were added.
    EXPECT_EQ((std::vector<double>{four.Val(1, 11), four.Val(1, 12), four.Val(1, 13), four.Val(1, 17)}),
              (std::vector<double>{1, 1, 0, 2}));
}

TEST(RuleSmithDataFingeringSubs, NextSameGenNoteFindsTheNextChordsNoteOnTheKeyOrTheString)
{
    // w1 (key 55) on string 3. The next chord, its notes within 20 ticks,
    // holds w3 on string 3 first and w4 on the key of w1 ten ticks later.
    const std::string notes = "w1:1/1/0, Note, 55, 400\nw2:1/1/0, Note, 62, 400\n"
                              "w3:1/2/0, Note, 50, 400\nw4:1/2/10, Note, 55, 400\n"
                              "w5:1/3/0, Note, 64, 400\n";
    // Strings go by key, so w4 gets string 3 along with w1, both being key 55. It matches w1 on
    // key and string alike, while w3 matches on the string alone.
    const std::string strings = EveryNote(899, "#func1:CQuarnSrchValCmp( _thisEvnt.Key, 50, 0, &_val1)\n"
                                               "#func2:CQuarnSrchPutGenType( _val1, _thisEvnt, 3)\n"
                                               "#func3:CQuarnSrchValCmp( _thisEvnt.Key, 55, 0, &_val2)\n"
                                               "#func4:CQuarnSrchPutGenType( _val2, _thisEvnt, 3)\n");
    // What the calls found, kept in the note's registers: found flag and
    // onset of the note with the string switched on (4, 5) and off (6, 7).
    const std::string probe = EveryNote(900, "#sub18( _thisEvnt, 20, 1, &_evnt1, &_val1)\n"
                                             "#sub18( _thisEvnt, 20, 0, &_evnt2, &_val2)\n"
                                             "#func1:CQuarnSrchPutNoteInfo( _thisEvnt, 4, _val1)\n"
                                             "#func2:CQuarnSrchPutNoteInfo( _thisEvnt, 5, _evnt1.Time)\n"
                                             "#func3:CQuarnSrchPutNoteInfo( _thisEvnt, 6, _val2)\n"
                                             "#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 7, _evnt2.Time)\n");
    CRuleSmithParamSet set;
    analysis_test::SongRun r;
    // The chord set uses the same 20 ticks as the sub18 calls, so w4, ten ticks after w3, belongs
    // to the chord that w3 opens. Both helper sets stand before the probe because it reads what
    // they leave on the notes.
    ASSERT_EQ(r.Go(notes, RuleHead(set) + analysis_test::ChordFirstSet(20) + strings + probe), 0);
    EXPECT_EQ(r.eng.Reg(1, 4), 1);
    // w3 starts at tick 480 and w4 at 490. With the string switch on both qualify and the earlier
    // one wins.
    EXPECT_EQ(r.eng.Reg(1, 5), 480) << "the note on the same string comes first";
    EXPECT_EQ(r.eng.Reg(1, 6), 1);
    EXPECT_EQ(r.eng.Reg(1, 7), 490) << "without the switch only the same key counts";
    // Nothing on the key or the string of w2 in the next chord, and no next
    // chord after the last note.
    EXPECT_EQ(r.eng.Reg(2, 4), 0);
    EXPECT_EQ(r.eng.Reg(2, 6), 0);
    EXPECT_EQ(r.eng.Reg(5, 4), 0);
    EXPECT_EQ(r.eng.Reg(5, 6), 0);
}

} // namespace
