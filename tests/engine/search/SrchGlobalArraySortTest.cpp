/*
 * Checks the rule functions that sort the event array in place and those that evaluate it without
 * changing it. The sorts are compared by the resulting order, the closing of gaps and the returned
 * count, and refused sorts must leave the order alone. The evaluations cover extremes and means,
 * gaps and steps between neighbours, and repeated figures; most go through CheckEvals, which
 * builds a new set for each case and compares the array before and after the call. The arpeggio
 * test builds its notes with Figure and fills the array itself.
 */
#include "engine/search/SrchGlobalArraySort.h"

#include "GlobalArrayFixture.h"

#include <string>
#include <vector>

using namespace array_test;

namespace {

// Filled as w3 w1 w4 w2:
//   no  key  time  gate  end  string
//   w1  64   0     480   480  0
//   w2  60   0     240   240  0
//   w3  64   240   120   360  0
//   w4  67   120   240   360  1 (track 2)
const std::string kSortNotes = "w1:1/1/0, Note, 64, 480\n"
                               "w2:1/1/0, Note, 60, 240\n"
                               "w3:1/1/240, Note, 64, 120\n"
                               "TRK:2, ch2, port0\nBLK:0, Normal\n"
                               "w4:1/1/120, Note, 67, 240\n";

struct EvalCase {
    const char* call;  // writes _val1
    // Event numbers in array order; a number may repeat, and an empty list tests the call on an
    // empty array.
    std::vector<DWORD> array;
    double val1;
    int result;
};

// Runs each call once over the given array (the array itself is checked by
// the caller's prepare when needed).
void CheckEvals(const std::string& notes, const std::vector<EvalCase>& cases,
                void (*prepare)(ArraySet&) = nullptr)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // A new set for each case keeps an output or array of one case from reaching the next.
        ArraySet s(notes, std::string("#func1:") + c.call);
        // A failed assertion returns from this helper, so the remaining cases are not run.
        ASSERT_EQ(s.loaded, 0);
        if (prepare)
            prepare(s);
        s.Fill(c.array);
        // Taken after filling, so a call that sorts internally but writes the order back is
        // caught.
        const std::string before = s.Array();
        EXPECT_EQ(s.Call(1, 1), c.result);
        EXPECT_DOUBLE_EQ(s.Val(1), c.val1);
        EXPECT_EQ(s.Array(), before) << "evaluations leave the array as it was";
    }
}

// Notes of a figure: "key@time" items, each 60 ticks long.
std::string Figure(const std::vector<std::pair<int, int>>& notes)
{
    // Names count up from w1 in the given order. The whole onset goes into the tick field, even
    // past the beat: the pair 64, 600 in fifth place becomes w5 at 1/1/600 with key 64.
    std::string text;
    int no = 1;
    for (const auto& [key, time] : notes)
        text += "w" + std::to_string(no++) + ":1/1/" + std::to_string(time) + ", Note, " + std::to_string(key) +
                ", 60\n";
    return text;
}

} // namespace

TEST(SrchGlobalArraySort, BuildsEveryNameOfTheFamilyFromRuleText)
{
    ArraySet s(kSortNotes, "#func1:CQuarnSrchSortArrayEvntFwdKey(&_val1)\n"
                           "#func2:CQuarnSrchSortArrayEvntRvsKey(&_val2)\n"
                           "#func3:CQuarnSrchSortArrayEvntFwdTime(&_val3)\n"
                           "#func4:CQuarnSrchSortArrayEvntRvsTime(&_val4)\n"
                           "#func5:CQuarnSrchSortArrayEvntType(0,&_val5)\n"
                           "#func6:CQuarnSrchSortArrayEvntNoteInfoType(1,1,&_val6)\n"
                           "#func7:CQuarnSrchEvaArrayEvntArp(0,&_val7)\n"
                           "#func8:CQuarnSrchEvaArrayEvntRng(5,&_val8)\n"
                           "#func9:CQuarnSrchEvaArrayEvntType(1,480,&_val9)");
    ASSERT_EQ(s.loaded, 0);
    const std::vector<const char*> names = {"CQuarnSrchSortArrayEvntFwdKey",  "CQuarnSrchSortArrayEvntRvsKey",
                           "CQuarnSrchSortArrayEvntFwdTime", "CQuarnSrchSortArrayEvntRvsTime",
                           "CQuarnSrchSortArrayEvntType",    "CQuarnSrchSortArrayEvntNoteInfoType",
                           "CQuarnSrchEvaArrayEvntArp",      "CQuarnSrchEvaArrayEvntRng",
                           "CQuarnSrchEvaArrayEvntType"};
    s.Fill({3, 1, 4, 2});
    s.ExpectClasses(names, 1);
    // The masks array is passed for inputs and outputs alike, because just the return value is
    // checked.
    int in = 0, out = 0, masks[CQuarnSrchUtil::kMaskSlots];
    EXPECT_EQ(CQuarnSrchUtil::GetArgmentInfo(CExString("CQuarnSrchSortArrayEvnt"), &in, masks, &out, masks), 1)
        << "a layout only";
}

TEST(SrchGlobalArraySort, SortsStablyByEveryKey)
{
    struct Case {
        const char* call;
        std::string after;
    };
    // Ties keep the order w3 w1 w4 w2 in both directions: w3 and w1 share key 64, and w3 stays
    // ahead in types 0 and 1. Types 6 and 7 go by gate, 8 and 9 by end, 10 and 11 by string, and
    // 11.8 is cut to 11. In the register sorts, 0 means ascending and 1 descending.
    const Case cases[] = {
        {"CQuarnSrchSortArrayEvntType(0,&_val1)", "w2 w3 w1 w4"},
        {"CQuarnSrchSortArrayEvntFwdKey(&_val1)", "w2 w3 w1 w4"},
        {"CQuarnSrchSortArrayEvntType(1,&_val1)", "w4 w3 w1 w2"},
        {"CQuarnSrchSortArrayEvntRvsKey(&_val1)", "w4 w3 w1 w2"},
        {"CQuarnSrchSortArrayEvntType(2,&_val1)", "w1 w2 w4 w3"},
        {"CQuarnSrchSortArrayEvntFwdTime(&_val1)", "w1 w2 w4 w3"},
        {"CQuarnSrchSortArrayEvntType(3,&_val1)", "w3 w4 w1 w2"},
        {"CQuarnSrchSortArrayEvntRvsTime(&_val1)", "w3 w4 w1 w2"},
        {"CQuarnSrchSortArrayEvntType(4,&_val1)", "w1 w2 w3 w4"},
        {"CQuarnSrchSortArrayEvntType(5,&_val1)", "w4 w3 w2 w1"},
        {"CQuarnSrchSortArrayEvntType(6,&_val1)", "w3 w4 w2 w1"},
        {"CQuarnSrchSortArrayEvntType(7,&_val1)", "w1 w4 w2 w3"},
        {"CQuarnSrchSortArrayEvntType(8,&_val1)", "w2 w3 w4 w1"},
        {"CQuarnSrchSortArrayEvntType(9,&_val1)", "w1 w3 w4 w2"},
        {"CQuarnSrchSortArrayEvntType(10,&_val1)", "w3 w1 w2 w4"},
        {"CQuarnSrchSortArrayEvntType(11.8,&_val1)", "w4 w3 w1 w2"},
        {"CQuarnSrchSortArrayEvntNoteInfoType(0,4,&_val1)", "w1 w2 w3 w4"},
        {"CQuarnSrchSortArrayEvntNoteInfoType(1,4,&_val1)", "w3 w4 w2 w1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // func1 empties position 2 before the sort runs, so CallUpTo has to execute both
        // functions.
        ArraySet s(kSortNotes, std::string("#func1:CQuarnSrchClrArrayEvnt(2)\n#func2:") + c.call);
        ASSERT_EQ(s.loaded, 0);
        // Register 4 holds 5 for w3 and w4, -2 for w1 and nothing set for w2, which sorts between
        // them. The equal values of w3 and w4 test stability here too.
        s.Note(3)->SetNoteInfo(4, 5);
        s.Note(1)->SetNoteInfo(4, -2);
        s.Note(4)->SetNoteInfo(4, 5);
        // The sort closes the gap of an emptied position.
        s.Fill({3, 1, 2, 4, 2});
        EXPECT_EQ(s.CallUpTo(2, 1), 0);
        EXPECT_EQ(s.Array(), c.after);
        // The count covers the four remaining events, not the five positions that were filled.
        EXPECT_DOUBLE_EQ(s.Val(1), 4.0);
    }
}

TEST(SrchGlobalArraySort, RefusesUnknownSortsAndRegisters)
{
    struct Case {
        const char* call;
        const char* err;
    };
    // 12 is one past the highest type that sorts, 11, and -_val2 gives -1. A bad type is recorded
    // under its operand's name, without the sign, while a bad register or direction fails with no
    // text.
    const Case cases[] = {
        {"CQuarnSrchSortArrayEvntType(_val1,&_val9)", "val1"},
        {"CQuarnSrchSortArrayEvntType(-_val2,&_val9)", "val2"},
        {"CQuarnSrchSortArrayEvntNoteInfoType(0,_val3,&_val9)", ""},
        {"CQuarnSrchSortArrayEvntNoteInfoType(2,0,&_val9)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        ArraySet s(kSortNotes, std::string("#val1:12\n#val2:1\n#val3:10\n#func1:") + c.call);
        ASSERT_EQ(s.loaded, 0);
        s.Fill({3, 1});
        EXPECT_EQ(s.Call(1, 1), 1);
        EXPECT_EQ(s.Err(), c.err);
        // A refusal comes before any reordering: by key or time, ascending, w1 would not stay
        // behind w3 in all sorts, yet the filled order remains and the count is 0.
        EXPECT_EQ(s.Array(), "w3 w1");
        EXPECT_DOUBLE_EQ(s.Val(9), 0.0);
    }
}

TEST(SrchGlobalArraySort, EvaluatesExtremesAndMeans)
{
    // Keys 60, 63, 61; gates 100, 100, 101; velocities 10, 21, 30.
    const std::string notes = "w1:1/1/0, Note, 60, 100\nw2:1/2/0, Note, 63, 100\nw3:1/3/0, Note, 61, 101\n";
    // The note text carries no velocity, so it is set on the notes through SetPost2 before each
    // call.
    auto velocities = [](ArraySet& s) {
        s.Note(1)->SetPost2(10);
        s.Note(2)->SetPost2(21);
        s.Note(3)->SetPost2(30);
    };
    // Kinds 0 to 2 give the highest, lowest and mean key, 3 to 5 the same for gates and 6 to 8 for
    // velocities. Means become whole numbers: keys 60, 63 and 61 average 61.33 and give 61, gates
    // 301 / 3 give 100. An unknown kind or an empty array fails with 0.
    CheckEvals(notes,
               {
                   {"CQuarnSrchEvaArrayEvntRng(0,&_val1)", {1, 2, 3}, 63.0, 0},
                   {"CQuarnSrchEvaArrayEvntRng(1,&_val1)", {1, 2, 3}, 60.0, 0},
                   {"CQuarnSrchEvaArrayEvntRng(2,&_val1)", {1, 2}, 62.0, 0},  // 61.5 goes up
                   {"CQuarnSrchEvaArrayEvntRng(2,&_val1)", {1, 2, 3}, 61.0, 0},
                   {"CQuarnSrchEvaArrayEvntRng(3,&_val1)", {1, 2, 3}, 101.0, 0},
                   {"CQuarnSrchEvaArrayEvntRng(4,&_val1)", {1, 2, 3}, 100.0, 0},
                   {"CQuarnSrchEvaArrayEvntRng(5,&_val1)", {1, 2, 3}, 100.0, 0},
                   {"CQuarnSrchEvaArrayEvntRng(6,&_val1)", {1, 2, 3}, 30.0, 0},
                   {"CQuarnSrchEvaArrayEvntRng(7,&_val1)", {1, 2, 3}, 10.0, 0},
                   {"CQuarnSrchEvaArrayEvntRng(8,&_val1)", {1, 2, 3}, 20.0, 0},
                   {"CQuarnSrchEvaArrayEvntRng(8,&_val1)", {2, 3}, 26.0, 0},  // 25.5 goes up
                   {"CQuarnSrchEvaArrayEvntRng(7,&_val1)", {3, 3}, 30.0, 0},
                   {"CQuarnSrchEvaArrayEvntRng(9,&_val1)", {1, 2, 3}, 0.0, 1},
                   {"CQuarnSrchEvaArrayEvntRng(0,&_val1)", {}, 0.0, 1},
               },
               velocities);
}

TEST(SrchGlobalArraySort, TestsGapsAndStepsInTimeOrder)
{
    // Onsets 0, 240, 720 (gates 240, 60, 60); keys 60, 64, 61.
    const std::string notes = "w1:1/1/0, Note, 60, 240\nw2:1/1/240, Note, 64, 60\nw3:1/2/240, Note, 61, 60\n"
                              "w4:1/1/300, Note, 64, 60\n";
    // The answer is 1 when the distances between neighbours all stay below the limit. Type 1
    // measures onset to onset: 240 and 480 fail at 480 and pass at 481. Type 2 measures the key
    // step, 4 from 60 to 64. Arrays given out of order are judged in time order, and a single note
    // has no neighbour, so it gives 0 without failing.
    CheckEvals(notes, {
                          {"CQuarnSrchEvaArrayEvntType(1,480,&_val1)", {1, 2, 3}, 0.0, 0},
                          {"CQuarnSrchEvaArrayEvntType(1,481,&_val1)", {3, 1, 2}, 1.0, 0},
                          // From the end of each note: w1 ends at 240, w4 starts at 300.
                          {"CQuarnSrchEvaArrayEvntType(0,60,&_val1)", {1, 4}, 0.0, 0},
                          {"CQuarnSrchEvaArrayEvntType(0,61,&_val1)", {4, 1}, 1.0, 0},
                          {"CQuarnSrchEvaArrayEvntType(2,4,&_val1)", {1, 2}, 0.0, 0},
                          {"CQuarnSrchEvaArrayEvntType(2,5,&_val1)", {1, 2}, 1.0, 0},
                          {"CQuarnSrchEvaArrayEvntType(2,5,&_val1)", {1, 2, 3}, 1.0, 0},
                          {"CQuarnSrchEvaArrayEvntType(2,261,&_val1)", {1, 2}, 1.0, 0},
                          {"CQuarnSrchEvaArrayEvntType(1,9999,&_val1)", {1}, 0.0, 0},
                          {"CQuarnSrchEvaArrayEvntType(3,1,&_val1)", {1, 2}, 0.0, 1},
                          {"CQuarnSrchEvaArrayEvntType(1,-1,&_val1)", {1, 2}, 0.0, 1},
                      });
}

TEST(SrchGlobalArraySort, FindsARepeatedArpeggioFigure)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> notes;  // key, onset
        int tolerance;
        // Number of notes in the repeated group, 0 when no repetition is found.
        double size;
        int result;
    };
    // Group lengths are compared from first to last onset. In the longer first cases the triples
    // span 250 and 240, so a tolerance of 10 accepts them and 9 does not. Three notes cannot be
    // split into two equal groups, which is a plain 0, whereas an empty array or a negative
    // tolerance is a failure.
    const Case cases[] = {
        // Pairs differ in span (120, 240, 120); triples match and turn at the boundary.
        {"C E G twice", {{60, 0}, {64, 120}, {67, 240}, {60, 480}, {64, 600}, {67, 720}}, 0, 3.0, 0},
        // Pairs match, but the step between the pairs keeps rising.
        {"rising scale", {{60, 0}, {62, 120}, {64, 240}, {65, 360}}, 0, 0.0, 0},
        {"up and down", {{60, 0}, {64, 120}, {60, 240}, {60, 480}, {64, 600}, {60, 720}}, 0, 3.0, 0},
        {"all equal", {{60, 0}, {60, 120}, {60, 240}, {60, 360}}, 0, 0.0, 0},
        // The shortest group is the reference; the others may be up to the tolerance longer.
        {"longer first, within", {{60, 0}, {64, 120}, {67, 250}, {60, 480}, {64, 600}, {67, 720}}, 10, 3.0, 0},
        {"longer first, beyond", {{60, 0}, {64, 120}, {67, 250}, {60, 480}, {64, 600}, {67, 720}}, 9, 0.0, 0},
        {"different steps", {{60, 0}, {64, 120}, {67, 240}, {60, 480}, {67, 600}, {64, 720}}, 0, 0.0, 0},
        {"three notes", {{60, 0}, {64, 120}, {67, 240}}, 0, 0.0, 0},
        {"empty", {}, 0, 0.0, 1},
        {"negative tolerance", {{60, 0}, {64, 120}, {60, 240}, {64, 360}}, -1, 0.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty case still needs one note in the work, since the call takes w1 as its current
        // event; the array itself stays empty.
        ArraySet s(Figure(c.notes.empty() ? std::vector<std::pair<int, int>>{{60, 0}} : c.notes),
                   "#func1:CQuarnSrchEvaArrayEvntArp(" + std::to_string(c.tolerance) + ",&_val1)");
        ASSERT_EQ(s.loaded, 0);
        s.eng.rul.ClearRulDataEvntArray();
        // Position i takes note i + 1, because Figure numbers its notes from 1.
        for (UINT i = 0; i < c.notes.size(); ++i)
            s.eng.rul.SetRulDataEvnt(i, s.Note(i + 1));
        EXPECT_EQ(s.Call(1, 1), c.result);
        EXPECT_DOUBLE_EQ(s.Val(1), c.size);
    }
}
