/*
 * Checks the rule functions that read the event array of a rule set: fetching a position, finding
 * a note by key, time or string, listing repeated or sounding notes, and comparing or combining
 * event lists. Most tests load note text and rule text into an ArraySet, fill the array or the
 * lists, call one function by its number with a current event, and read back the _evnt, _ary and
 * _val outputs. Outputs and array contents carry over between calls on the same set, so the order
 * of the calls matters. The last test instead runs a whole rule over the notes of the work.
 */
#include "engine/search/SrchGlobalArrayRead.h"

#include "GlobalArrayFixture.h"

#include "engine/rules/QuarnTimeInfo.h"

#include <string>
#include <vector>

using namespace array_test;

namespace {

// String 0: w1 60, w2 64 at 0, w4 62 at 480 (long), w6 60 at 960.
// String 1: w9 60 at 0.
const std::string kReadNotes = "w1:1/1/0, Note, 60, 240\n"
                               "w2:1/1/0, Note, 64, 480\n"
                               "w4:1/2/0, Note, 62, 960\n"
                               "w6:1/3/0, Note, 60, 240\n"
                               "TRK:2, ch2, port0\nBLK:0, Normal\n"
                               "w9:1/1/0, Note, 60, 240\n";

} // namespace

TEST(SrchGlobalArrayRead, BuildsEveryNameOfTheFamilyFromRuleText)
{
    // The functions feed each other: func3 and func5 write _ary1 and _ary3, which func6 to func9
    // read, and _val1 is the switch of func9.
    ArraySet s(kReadNotes, "#val1:1\n"
                           "#func1:CQuarnSrchGetArrayEvnt(0,&_evnt1)\n"
                           "#func2:CQuarnSrchGetArrayEvntType(0,60,&_evnt2)\n"
                           "#func3:CQuarnSrchGetArrayEvntAry(&_ary1,&_val2)\n"
                           "#func4:CQuarnSrchGetDupArrayEvnt(&_ary2,&_val3)\n"
                           "#func5:CQuarnSrchGetHarmoArrayEvntAry(_thisEvnt,&_ary3,&_val4)\n"
                           "#func6:CQuarnSrchCmpAry(_ary1,_ary3,&_val5)\n"
                           "#func7:CQuarnSrchGetDupAry(_ary1,_ary3,&_ary4,&_val6)\n"
                           "#func8:CQuarnSrchGetExvAry(_ary1,_ary3,&_ary5,&_val7)\n"
                           "#func9:CQuarnSrchSelAry(_val1,_ary1,_ary3,&_ary6)\n"
                           "#func10:CQuarnSrchProcArea(&_val8,&_val9)");
    ASSERT_EQ(s.loaded, 0);
    const std::vector<const char*> names = {"CQuarnSrchGetArrayEvnt",         "CQuarnSrchGetArrayEvntType", "CQuarnSrchGetArrayEvntAry",
                           "CQuarnSrchGetDupArrayEvnt",      "CQuarnSrchGetHarmoArrayEvntAry", "CQuarnSrchCmpAry",
                           "CQuarnSrchGetDupAry",            "CQuarnSrchGetExvAry",        "CQuarnSrchSelAry",
                           "CQuarnSrchProcArea"};
    // CQuarnSrchProcArea fails when the rule has no time range, so one is attached before the
    // functions run.
    CQuarnTimeInfo range(nullptr);
    s.eng.rul.SetTimeInfo(&range);
    s.Fill({1, 4, 1});
    s.ExpectClasses(names, 1);
    // At onset 0 the array w1 w4 w1 gives w1 twice, since w4 starts at 480. Switch 1 picks that
    // second list, _ary3, over _ary1, which holds w1 w4 w1.
    EXPECT_EQ(s.Ary(6), "w1 w1") << "the notes sounding with w1, selected by _val1";
    // The range is a local declared after s and is destroyed first, so the rule has to let go of
    // its address here.
    s.eng.rul.SetTimeInfo(nullptr);
    // A switch that is not a value operand does not compile.
    ArraySet bad(kReadNotes, "#func1:CQuarnSrchGetArrayEvntAry(&_ary1,&_val2)\n"
                             "#func2:CQuarnSrchSelAry(1,_ary1,_ary1,&_ary2)");
    EXPECT_EQ(bad.loaded, 1);
}

TEST(SrchGlobalArrayRead, ReadsAPositionAsAnEventOrNone)
{
    ArraySet s(kReadNotes, "#func1:CQuarnSrchGetArrayEvnt(0,&_evnt1)\n"
                           "#func2:CQuarnSrchGetArrayEvnt(5,&_evnt2)\n"
                           "#func3:CQuarnSrchGetArrayEvnt(-1,&_evnt3)\n"
                           "#func4:CQuarnSrchClrArrayEvnt(1)\n"
                           "#func5:CQuarnSrchGetArrayEvnt(1,&_evnt4)\n"
                           "#func6:CQuarnSrchGetArrayEvnt(2.7,&_evnt5)\n"
                           "#func7:CQuarnSrchGetArrayEvntAry(&_ary1,&_val1)");
    ASSERT_EQ(s.loaded, 0);
    s.Fill({1, 2, 4});
    // Preloading _evnt2 and _evnt3 with w6 gives the later -1 its meaning: the calls must
    // overwrite an old event with none, both beyond the tail and on failure.
    s.eng.Set(1)->GetDataEvnt(2)->SetEvnt(s.Note(6), 1);
    s.eng.Set(1)->GetDataEvnt(3)->SetEvnt(s.Note(6), 1);
    EXPECT_EQ(s.Call(1, 6), 0);
    EXPECT_EQ(s.Evnt(1), 1);
    EXPECT_EQ(s.Call(2, 6), 0) << "beyond the tail is no failure";
    EXPECT_EQ(s.Evnt(2), -1);
    EXPECT_EQ(s.Call(3, 6), 1);
    EXPECT_EQ(s.Err(), "") << "a negative position is not recorded";
    EXPECT_EQ(s.Evnt(3), -1);
    EXPECT_EQ(s.Call(4, 6), 0);
    // Clearing position 1 leaves a gap and does not move w4 down, so the later positions keep
    // their numbers.
    EXPECT_EQ(s.Array(), "w1 . w4");
    EXPECT_EQ(s.Call(5, 6), 0);
    EXPECT_EQ(s.Evnt(4), -1);
    EXPECT_EQ(s.Call(6, 6), 0);
    // 2.7 is cut to 2, where w4 still stands because of the gap; rounding up to 3 would find none.
    EXPECT_EQ(s.Evnt(5), 4);
    EXPECT_EQ(s.Call(7, 6), 0);
    // The copy into a list passes over the gap, so the count is 2 although the array spans three
    // positions.
    EXPECT_EQ(s.Ary(1), "w1 w4");
    EXPECT_DOUBLE_EQ(s.Val(1), 2.0);
}

TEST(SrchGlobalArrayRead, FindsTheFirstOrLastNoteByKeyTimeOrString)
{
    struct Case {
        const char* call;
        long long found;  // -1 for none
        int result;
    };
    // With the array w9 w1 w6 w4, types 0, 2 and 4 take the first match and 1, 3 and 5 the last,
    // comparing key, onset and string in pairs. Key 60 belongs to w9, w1 and w6, so type 0 gives
    // w9 and type 1 gives w6.
    const Case cases[] = {
        {"CQuarnSrchGetArrayEvntType(0,60,&_evnt1)", 9, 0},
        {"CQuarnSrchGetArrayEvntType(1,60,&_evnt1)", 6, 0},
        {"CQuarnSrchGetArrayEvntType(0,316,&_evnt1)", 9, 0},  // the low byte counts
        {"CQuarnSrchGetArrayEvntType(0,61,&_evnt1)", -1, 0},
        {"CQuarnSrchGetArrayEvntType(2,0,&_evnt1)", 9, 0},
        {"CQuarnSrchGetArrayEvntType(3,0,&_evnt1)", 1, 0},
        {"CQuarnSrchGetArrayEvntType(2,480,&_evnt1)", 4, 0},
        {"CQuarnSrchGetArrayEvntType(4,1,&_evnt1)", 9, 0},
        {"CQuarnSrchGetArrayEvntType(5,0,&_evnt1)", 4, 0},
        {"CQuarnSrchGetArrayEvntType(4,5,&_evnt1)", -1, 0},
        {"CQuarnSrchGetArrayEvntType(6,0,&_evnt1)", -1, 1},
        {"CQuarnSrchGetArrayEvntType(0,-1,&_evnt1)", -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        ArraySet s(kReadNotes, std::string("#func1:") + c.call);
        ASSERT_EQ(s.loaded, 0);
        s.Fill({9, 1, 6, 4});
        // No case expects w2 and it is not in the array, so a -1 afterwards proves that the call
        // emptied the output, even when it failed.
        s.eng.Set(1)->GetDataEvnt(1)->SetEvnt(s.Note(2), 1);
        EXPECT_EQ(s.Call(1, 1), c.result);
        EXPECT_EQ(s.Evnt(1), c.found);
    }
    ArraySet s(kReadNotes, "#func1:CQuarnSrchGetArrayEvntType(7,0,&_evnt1)\n#func2:CQuarnSrchGetArrayEvntType(0,-1,&_evnt2)");
    ASSERT_EQ(s.loaded, 0);
    EXPECT_EQ(s.Call(1, 1), 1);
    EXPECT_EQ(s.Err(), "") << "an unknown type is not recorded";
    EXPECT_EQ(s.Call(2, 1), 1);
    EXPECT_EQ(s.Err(), "-1") << "a negative value is";
}

TEST(SrchGlobalArrayRead, ListsRepeatedEventsOnce)
{
    ArraySet s(kReadNotes, "#func1:CQuarnSrchGetDupArrayEvnt(&_ary1,&_val1)\n#func2:CQuarnSrchGetArrayEvntAry(&_ary2,&_val2)");
    ASSERT_EQ(s.loaded, 0);
    s.Fill({1, 2, 1, 4, 2, 2});
    EXPECT_EQ(s.Call(1, 1), 0);
    // w1 stands at positions 0 and 2 and w2 at 1, 4 and 5; each is listed once, in the order of
    // first appearance, and w4 is left out because it occurs once.
    EXPECT_EQ(s.Ary(1), "w1 w2");
    EXPECT_DOUBLE_EQ(s.Val(1), 2.0);
    EXPECT_EQ(s.Call(2, 1), 0);
    EXPECT_EQ(s.Ary(2), "w1 w2 w1 w4 w2 w2");
    EXPECT_DOUBLE_EQ(s.Val(2), 6.0);
    // On an empty array the call still succeeds and must replace the earlier list and count, not
    // leave them standing.
    s.eng.rul.ClearRulDataEvntArray();
    EXPECT_EQ(s.Call(1, 1), 0);
    EXPECT_EQ(s.Ary(1), "");
    EXPECT_DOUBLE_EQ(s.Val(1), 0.0);
}

TEST(SrchGlobalArrayRead, ListsTheNotesSoundingAtANotesOnset)
{
    ArraySet s(kReadNotes, "#func1:CQuarnSrchGetHarmoArrayEvntAry(_thisEvnt,&_ary1,&_val1)\n"
                           "#func2:CQuarnSrchGetHarmoArrayEvntAry(_thisEvnt.Next,&_ary2,&_val2)");
    ASSERT_EQ(s.loaded, 0);
    // The lists follow array order. w9 lies on string 1 and is put first, which shows that notes
    // of different strings are gathered together.
    s.Fill({9, 1, 2, 4, 6});
    // At 480 w2 (0 to 480) has ended and w4 begins.
    EXPECT_EQ(s.Call(1, 4), 0);
    EXPECT_EQ(s.Ary(1), "w4");
    EXPECT_DOUBLE_EQ(s.Val(1), 1.0);
    // w4 lasts from 480 to 1440 and still sounds when w6 starts at 960. The note asked about is
    // part of its own list.
    EXPECT_EQ(s.Call(1, 6), 0);
    EXPECT_EQ(s.Ary(1), "w4 w6");
    EXPECT_EQ(s.Call(1, 1), 0);
    EXPECT_EQ(s.Ary(1), "w9 w1 w2");
    EXPECT_DOUBLE_EQ(s.Val(1), 3.0);
    // Without a note the list stays and the count is 0.
    EXPECT_EQ(s.Call(2, 4), 0);
    // The note after w4 is w6, so the list is taken at 960 and not at w4's own onset.
    EXPECT_EQ(s.Ary(2), "w4 w6");
    // w6 is the last note of its string, so its Next gives no event and the call fails.
    EXPECT_EQ(s.Call(2, 6), 1);
    EXPECT_EQ(s.Ary(2), "w4 w6");
    EXPECT_DOUBLE_EQ(s.Val(2), 0.0);
}

TEST(SrchGlobalArrayRead, ComparesIntersectsAndSubtractsEventArrays)
{
    struct Case {
        const char* call;  // over _ary1 and _ary2, into _val3 and the array named last
        std::initializer_list<DWORD> a, b;
        // Number of the list the call writes, or 0 when it writes just _val3.
        UINT outAry;
        std::string out;
        double val3;
    };
    // The comparison ignores order and repeats, yet two empty lists do not count as equal. The
    // intersection lists a shared event once, in the order of the first list, so 4 2 1 2 with 1 2
    // gives w2 w1. The subtraction keeps repeats: 1 1 2 without 2 gives w1 w1.
    const Case cases[] = {
        {"CQuarnSrchCmpAry(_ary1,_ary2,&_val3)", {1, 1, 2}, {2, 1}, 0, "", 1.0},
        {"CQuarnSrchCmpAry(_ary1,_ary2,&_val3)", {1}, {1, 2}, 0, "", 0.0},
        {"CQuarnSrchCmpAry(_ary1,_ary2,&_val3)", {1, 2}, {1}, 0, "", 0.0},
        {"CQuarnSrchCmpAry(_ary1,_ary2,&_val3)", {}, {}, 0, "", 0.0},
        {"CQuarnSrchGetDupAry(_ary1,_ary2,&_ary3,&_val3)", {1, 1, 2}, {1}, 3, "w1", 1.0},
        {"CQuarnSrchGetDupAry(_ary1,_ary2,&_ary3,&_val3)", {4, 2, 1, 2}, {1, 2}, 3, "w2 w1", 2.0},
        {"CQuarnSrchGetExvAry(_ary1,_ary2,&_ary3,&_val3)", {1, 1, 2}, {2}, 3, "w1 w1", 2.0},
        {"CQuarnSrchGetExvAry(_ary1,_ary2,&_ary3,&_val3)", {1, 2}, {2, 1}, 3, "", 0.0},
        // The output is emptied before the inputs are read.
        {"CQuarnSrchGetDupAry(_ary1,_ary2,&_ary1,&_val3)", {1, 2}, {1, 2}, 1, "", 0.0},
        {"CQuarnSrchGetExvAry(_ary1,_ary2,&_ary2,&_val3)", {1, 2}, {4}, 2, "w1 w2", 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        std::string funcs = std::string("#func1:") + c.call;
        // Gives each input list a function that writes it, unless the tested call does so itself.
        // For n = 1 this adds func2 with _ary1 and _val6, which keeps the counts clear of _val3.
        // These functions are not called; the contents come from SetAry.
        for (UINT n : {1u, 2u})
            if (c.outAry != n)
                funcs += "\n#func" + std::to_string(n + 1) + ":CQuarnSrchGetArrayEvntAry(&_ary" + std::to_string(n) +
                         ",&_val" + std::to_string(n + 5) + ")";
        ArraySet s(kReadNotes, funcs);
        ASSERT_EQ(s.loaded, 0);
        s.SetAry(1, c.a);
        s.SetAry(2, c.b);
        EXPECT_EQ(s.Call(1, 1), 0);
        EXPECT_DOUBLE_EQ(s.Val(3), c.val3);
        if (c.outAry) {
            EXPECT_EQ(s.Ary(c.outAry), c.out);
        }
    }
}

TEST(SrchGlobalArrayRead, SelectsOneOfTwoArraysBySwitch)
{
    // Zero selects the first list and any other tested value the second. The switch is not cut to
    // a whole number: 0.5 would become 0 and pick _ary1.
    ArraySet s(kReadNotes, "#val5:0\n#val6:0.5\n"
                           "#func1:CQuarnSrchSelAry(_val5,_ary1,_ary2,&_ary3)\n"
                           "#func2:CQuarnSrchSelAry(_val6,_ary1,_ary2,&_ary4)\n"
                           "#func3:CQuarnSrchSelAry(_val5,_ary1,_ary2,&_ary1)\n"
                           "#func4:CQuarnSrchGetArrayEvntAry(&_ary2,&_val2)");
    ASSERT_EQ(s.loaded, 0);
    s.SetAry(1, {1, 2});
    s.SetAry(2, {4});
    EXPECT_EQ(s.Call(1, 1), 0);
    EXPECT_EQ(s.Ary(3), "w1 w2");
    EXPECT_EQ(s.Call(2, 1), 0);
    EXPECT_EQ(s.Ary(4), "w4");
    // Here the output is also the selected input, and its contents must survive, unlike in the
    // intersection, which empties its output first.
    EXPECT_EQ(s.Call(3, 1), 0) << "a copy onto itself";
    EXPECT_EQ(s.Ary(1), "w1 w2");
}

TEST(SrchGlobalArrayRead, ReadsTheBoundsOfTheRulesTimeRange)
{
    ArraySet s(kReadNotes, "#func1:CQuarnSrchProcArea(&_val1,&_val2)");
    ASSERT_EQ(s.loaded, 0);
    CQuarnTimeInfo range(nullptr);
    range.SetTimeS(1920);
    range.SetTimeE(7680);
    s.eng.rul.SetTimeInfo(&range);
    EXPECT_EQ(s.Call(1, 1), 0);
    EXPECT_DOUBLE_EQ(s.Val(1), 1920.0);
    EXPECT_DOUBLE_EQ(s.Val(2), 7680.0);
    // A whole-work run gives the rule no range.
    s.eng.rul.SetTimeInfo(nullptr);
    // The failing call must also reset both outputs, or the 1920 and 7680 of the earlier call
    // would remain.
    EXPECT_EQ(s.Call(1, 1), 1);
    EXPECT_DOUBLE_EQ(s.Val(1), 0.0);
    EXPECT_DOUBLE_EQ(s.Val(2), 0.0);
}

TEST(SrchGlobalArrayRead, ReadsSetUpByTheRuleRunOverEveryNote)
{
    // Each note finds the lowest note sounding at its onset among the notes
    // of its measure.
    SearchEngine eng;
    // The array serves twice: it first holds the measure, whose sounding notes are saved in _ary1,
    // and is then cleared and refilled from that list. Without the second clearing the sort would
    // take in the whole measure, and w4 would get 60 instead of 62.
    ASSERT_EQ(eng.Load(Work(kReadNotes), "#set:1\n"
                                         "#func1:CQuarnSrchClrAllArrayEvnt()\n"
                                         "#func2:CQuarnSrchPutArrayEvntMeasWrk(_thisEvnt,&_val1)\n"
                                         "#func3:CQuarnSrchGetHarmoArrayEvntAry(_thisEvnt,&_ary1,&_val2)\n"
                                         "#func4:CQuarnSrchClrAllArrayEvnt()\n"
                                         "#func5:CQuarnSrchPutArrayEvntAry(_ary1,&_val3)\n"
                                         "#func6:CQuarnSrchSortArrayEvntFwdKey(&_val4)\n"
                                         "#func7:CQuarnSrchGetArrayEvnt(0,&_evnt1)\n"
                                         "#val5:_evnt1.Key\n"
                                         "#prob:1"),
              0);
    const auto runs = eng.Run(1);
    struct Expect {
        DWORD note;
        double sounding, lowest;
    };
    // At 960 both w4 (62) and w6 (60) sound, giving 2 and 60 for w6. At 480 w4 is alone, giving 1
    // and 62.
    for (const Expect& x : {Expect{1, 3, 60}, Expect{2, 3, 60}, Expect{4, 1, 62}, Expect{6, 2, 60}, Expect{9, 3, 60}}) {
        SCOPED_TRACE(x.note);
        const NoteRun r = SearchEngine::Of(runs, x.note);
        // All five notes lie in measure 1, and those of both strings are put into the array.
        EXPECT_DOUBLE_EQ(r.Val(1), 5.0);
        EXPECT_DOUBLE_EQ(r.Val(2), x.sounding);
        EXPECT_DOUBLE_EQ(r.Val(5), x.lowest);
    }
}
