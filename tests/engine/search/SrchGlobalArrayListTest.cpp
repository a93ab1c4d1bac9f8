// The global array holds a part's notes put in by range as a plain list
// until it is asked something the list cannot answer. Every sequence of
// calls must answer, and leave, what the same calls on entries made one by
// one answer and leave.

#include "GlobalArrayFixture.h"

#include <string>
#include <vector>

using namespace array_test;

namespace {

// Keys with ties, chords and equal off times (w1 and w3 end at 240).
const char* const kNotes = "w1:1/1/0, Note, 64, 240\nw2:1/1/0, Note, 60, 480\nw3:1/1/0, Note, 67, 240\n"
                           "w4:1/2/0, Note, 64, 120\nw5:1/2/240, Note, 72, 480\nw6:1/3/0, Note, 67, 960\n"
                           "w7:1/4/0, Note, 55, 240\nw8:2/1/0, Note, 72, 240\nw9:2/1/0, Note, 60, 960\n"
                           "w10:2/2/0, Note, 59, 240\n";

const char* const kFuncs = "#func20:CQuarnSrchWrkLastEvnt(&_evnt9)\n"
                           "#func1:CQuarnSrchClrAllArrayEvnt()\n"
                           "#func2:CQuarnSrchPutArrayEvntAreaEvnt(_thisEvnt,_evnt9,&_val1)\n"
                           "#func3:CQuarnSrchSortArrayEvntType(1,&_val2)\n"
                           "#func4:CQuarnSrchGetArrayEvnt(0,&_evnt3)\n"
                           "#val10:_evnt3.Key - 1\n"
                           "#func5:CQuarnSrchRmvArrayEvntType(9,_val10,&_val3)\n"
                           "#func6:CQuarnSrchGetArrayEvnt(1,&_evnt4)\n"
                           "#func7:CQuarnSrchSortArrayEvntType(9,&_val4)\n"
                           "#func8:CQuarnSrchRmvArrayEvntType(5,1700,&_val5)\n"
                           "#func9:CQuarnSrchRmvArrayEvntType(1,1000,&_val6)\n"
                           "#func10:CQuarnSrchSortArrayEvntType(2,&_val7)\n"
                           "#func11:CQuarnSrchGetArrayEvntAry(&_ary1,&_val8)\n"
                           "#func12:CQuarnSrchRmvArrayEvntType(8,62,&_val9)\n"
                           "#func13:CQuarnSrchSortArrayEvntNoteInfoType(0,0,&_val11)\n"
                           "#func14:CQuarnSrchPutArrayEvnt(-1,_thisEvnt)\n"
                           "#func15:CQuarnSrchSortArrayEvntType(11,&_val12)\n"
                           "#func16:CQuarnSrchRmvArrayEvntType(9,0,&_val13)\n"
                           "#func17:CQuarnSrchGetArrayEvnt(2,&_evnt5)\n"
                           "#func18:CQuarnSrchRmvArrayEvntType(0,480,&_val14)\n"
                           "#func19:CQuarnSrchSortArrayEvntType(3,&_val15)\n"
                           "#func21:CQuarnSrchRmvArrayEvntType(5,240,&_val16)\n"
                           "#func22:CQuarnSrchRmvArrayEvntType(4,240,&_val17)\n"
                           "#func23:CQuarnSrchSortArrayEvntType(8,&_val18)\n"
                           "#func24:CQuarnSrchRmvArrayEvntType(0,1,&_val19)\n"
                           "#func25:CQuarnSrchRmvArrayEvntType(1,0,&_val20)\n"
                           "#func26:CQuarnSrchRmvArrayEvntType(5,-1,&_val21)";

// What a sequence of calls answered and left: each call's result, the
// set's data and the array.
std::string Outcome(ArraySet& s, const std::vector<UINT>& calls, DWORD note)
{
    std::string out;
    for (UINT no : calls)
        out += "f" + std::to_string(no) + "=" + std::to_string(s.Call(no, note)) + " ";
    for (UINT n = 2; n <= 21; ++n)
        out += "val" + std::to_string(n) + "=" + std::to_string(s.Val(n)) + " ";
    for (UINT n : {3u, 4u, 5u})
        out += "evnt" + std::to_string(n) + "=" + std::to_string(s.Evnt(n)) + " ";
    out += "ary1=[" + s.Ary(1) + "] size=" + std::to_string(s.eng.rul.GetRulDataEvntSize());
    out += " array=[" + s.Array() + "]";
    // Each entry as storing its event afresh leaves it: its own number, no set.
    for (UINT i = 0; i < s.eng.rul.GetRulDataEvntSize(); ++i)
        if (const CQuarnRulDataEvnt* d = s.eng.rul.GetRulDataEvnt(i); d && (d->GetDataNo() != i || d->GetRulSet()))
            out += " entry " + std::to_string(i) + " numbered " + std::to_string(d->GetDataNo());
    return out;
}

// The notes from `note` to the last, put in as a range (a list) or stored
// one by one (entries).
void PutRange(ArraySet& s, DWORD note, bool asList)
{
    s.Call(20, note);
    s.Call(1, note);
    if (asList) {
        ASSERT_EQ(s.Call(2, note), 0);
        ASSERT_TRUE(s.eng.rul.HoldsNoteList());
        return;
    }
    std::vector<DWORD> notes;
    for (DWORD no = note; no <= 10; ++no)
        notes.push_back(no);
    s.Fill(notes);
    ASSERT_FALSE(s.eng.rul.HoldsNoteList());
}

} // namespace

TEST(SrchGlobalArrayList, EverySequenceAnswersAndLeavesWhatEntriesDo)
{
    struct Case {
        const char* name;
        DWORD note;
        std::vector<UINT> calls;
    };
    const Case cases[] = {
        {"highest keys one after another", 1, {3, 4, 5, 4, 5, 4, 5, 6}},
        {"the latest off time before a time", 1, {8, 9, 7, 4}},
        {"a sort read past its first place", 2, {7, 4, 6, 17}},
        {"a sort, then a bound on its own key", 1, {7, 8, 4, 6}},
        {"a bound against the order", 1, {3, 12, 4, 6}},
        {"a time bound after a time sort", 1, {10, 9, 4, 18, 4}},
        {"a time bound in its order", 3, {19, 9, 4, 6}},
        {"two sorts of the whole", 1, {3, 7, 4, 6}},
        {"listed into a datum", 4, {7, 11, 4}},
        {"a note appended", 5, {14, 4, 6}},
        {"a note-information sort after a pending one", 1, {7, 13, 4, 6}},
        {"everything dropped", 1, {3, 16, 4, 6, 3, 4}},
        {"strings, none fingered", 6, {15, 4, 6, 17}},
        {"the put alone", 7, {}},
        {"a clearing", 1, {3, 1, 4}},
        {"the latest of equal off times", 1, {21, 7, 4, 6}},
        {"the earliest off time from a bound", 1, {22, 23, 4, 6}},
        {"the earliest off time from a bound, read past it", 2, {22, 24, 23, 6, 4}},
        {"time bounds leaving a chord", 1, {25, 21, 7, 4}},
        {"time bounds from both sides", 1, {24, 9, 8, 7, 4, 11}},
        {"bounds listed into a datum", 1, {8, 9, 11, 4}},
        {"bounds, then a bound of another kind", 1, {8, 12, 4, 6}},
        {"bounds, then a sort by key", 1, {8, 3, 4, 6}},
        {"bounds, then a note appended", 2, {22, 14, 7, 4}},
        {"bounds that leave nothing", 1, {25, 26, 7, 4}},
        {"a bound after a sort read at its first place", 1, {7, 4, 21, 4, 6}},
        {"a time bound from below at a note's time", 1, {18, 8, 7, 4, 6}},
        {"off times bounded to one value", 1, {22, 21, 23, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArraySet listed(kNotes, kFuncs), entries(kNotes, kFuncs);
        ASSERT_EQ(listed.loaded, 0);
        PutRange(listed, c.note, true);
        PutRange(entries, c.note, false);
        EXPECT_EQ(listed.Val(1), double(11 - c.note));
        EXPECT_EQ(Outcome(listed, c.calls, c.note), Outcome(entries, c.calls, c.note));
        EXPECT_FALSE(listed.eng.rul.HoldsNoteList()) << "reading the array made its entries";
    }
}

TEST(SrchGlobalArrayList, TheIndexFingerChainFindsTheThirdHighestKey)
{
    ArraySet s(kNotes, kFuncs);
    ASSERT_EQ(s.loaded, 0);
    PutRange(s, 1, true);
    for (UINT no : {3u, 4u, 5u, 4u, 5u, 4u})
        ASSERT_EQ(s.Call(no, 1), 0);
    EXPECT_EQ(s.Evnt(3), 1) << "72, then 67, then 64 (w1 before w4)";
    EXPECT_EQ(s.Val(3), 6.0) << "60, 60, 55, 59 and the two 64s are left";
    EXPECT_TRUE(s.eng.rul.HoldsNoteList());
    EXPECT_EQ(s.Array(), "w1 w4 w2 w9 w10 w7");
}

// The notes of a range and their sorts are kept between puts while the
// work stays as it was; a change to a key, a time or the notes themselves
// gathers and sorts afresh.
TEST(SrchGlobalArrayList, ChangesToTheNotesAreSeenByTheNextPut)
{
    struct Case {
        const char* name;
        std::function<void(ArraySet&)> change;
        long long top;
        std::string latest;
    };
    const Case cases[] = {
        {"nothing", [](ArraySet&) {}, 5, "w9"},
        {"a key", [](ArraySet& s) { s.Note(5)->SetPost1(40); }, 8, "w9"},
        {"a gate time", [](ArraySet& s) { s.Note(6)->SetGateTime(2400); }, 5, "w6"},
        {"a note made a rest", [](ArraySet& s) { s.Note(5)->SetStatus(0x80); }, 8, "w9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArraySet s(kNotes, kFuncs);
        ASSERT_EQ(s.loaded, 0);
        PutRange(s, 1, true);
        s.Call(3, 1);
        s.Call(4, 1);
        ASSERT_EQ(s.Evnt(3), 5);
        c.change(s);
        s.Call(1, 1);
        s.Call(2, 1);
        s.Call(3, 1);
        s.Call(4, 1);
        EXPECT_EQ(s.Evnt(3), c.top);
        s.Call(1, 1);
        s.Call(2, 1);
        s.Call(7, 1);
        EXPECT_EQ(s.Call(17, 1), 0);
        EXPECT_EQ(s.Array().substr(0, s.Array().find(' ')), c.latest);
    }
}

// A range from the same first note to a later one adds only the notes past
// the last end, and a change in between gathers afresh.
TEST(SrchGlobalArrayList, ARangeGrowingFromItsFirstNoteListsEveryNote)
{
    ArraySet s(kNotes, "#func1:CQuarnSrchClrAllArrayEvnt()\n"
                       "#func2:CQuarnSrchWrkFirstEvnt(&_evnt1)\n"
                       "#func3:CQuarnSrchPutArrayEvntAreaEvnt(_evnt1,_thisEvnt,&_val1)\n"
                       "#func4:CQuarnSrchGetArrayEvntAry(&_ary1,&_val2)");
    ASSERT_EQ(s.loaded, 0);
    const std::string expected[] = {"w1", "w1 w2", "w1 w2 w3", "w1 w2 w3 w4"};
    for (DWORD note = 1; note <= 4; ++note) {
        SCOPED_TRACE(note);
        if (note == 3)
            s.Note(2)->SetStatus(0x80);
        EXPECT_EQ(s.CallUpTo(4, note), 0);
        const std::string want = note >= 3 ? std::string(expected[note - 1]).replace(3, 3, "") : expected[note - 1];
        EXPECT_EQ(s.Ary(1), want);
    }
}

// A sort a set leaves pending, and bounds it leaves held as a window, are
// carried out when the set ends, before anything after it can change the
// notes.
TEST(SrchGlobalArrayList, WhatASetLeavesPendingIsDoneWhenTheSetEnds)
{
    struct Case {
        const char* name;
        const char* last; // the set's last statement
        std::function<void(SearchEngine&)> change;
        const char* array;
    };
    const Case cases[] = {
        {"a sort", "#func5:CQuarnSrchSortArrayEvntType(1,&_val3)",
         [](SearchEngine& eng) { eng.Evnt(5)->SetPost1(40); }, "w5 w3 w1 w4 w2 w7"},
        {"bounds", "#func5:CQuarnSrchRmvArrayEvntType(0,1,&_val3)",
         [](SearchEngine& eng) {
             eng.Evnt(5)->SetGateTime(4800);
             eng.Evnt(4)->SetTime(0, 0);
         },
         "w4 w5 w7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchEngine eng;
        ASSERT_EQ(eng.Load(Work(kNotes), std::string("#set:1\n"
                                                     "#func1:CQuarnSrchWrkLastEvnt(&_evnt9)\n"
                                                     "#func2:CQuarnSrchClrAllArrayEvnt()\n"
                                                     "#func3:CQuarnSrchPutArrayEvntAreaEvnt(_thisEvnt,_evnt9,&_val1)\n"
                                                     "#func4:CQuarnSrchRmvArrayEvntType(5,1700,&_val2)\n") +
                                         c.last + "\n#prob:1"),
                  0);
        ASSERT_EQ(eng.Set(1)->Search(eng.Evnt(1)), 0);
        c.change(eng);
        EXPECT_EQ(ArrayText(eng.rul), c.array) << "as the notes were when the set ran";
    }
}

// Strings are no part of what the kept sorts follow: a sort by string is
// made afresh every time.
TEST(SrchGlobalArrayList, ASortByStringFollowsANewFingering)
{
    ArraySet s(kNotes, kFuncs);
    ASSERT_EQ(s.loaded, 0);
    const long long first[] = {6, 9};
    for (long long expected : first) {
        PutRange(s, 6, true);
        s.Call(15, 6);
        s.Call(4, 6);
        EXPECT_EQ(s.Evnt(3), expected);
        s.Note(9)->SetFngrInfo(0, 3, 1, 0);
    }
}

// For every note, of all the notes from the part's first up to it, the one
// that ends last no later than a time: the range grows by a note at a time,
// and its bounds are held as a window over the off times kept as it grows.
TEST(SrchGlobalArrayList, TheLatestEndingNoteBeforeEachNoteIsWhatEntriesFind)
{
    // Chords of one to three notes, lengths that end together and overlap.
    std::string notes;
    const int gates[] = {120, 240, 480, 960, 240, 60, 1440};
    DWORD no = 0;
    for (int beat = 0; beat < 24; ++beat)
        for (int voice = 0; voice <= beat % 3; ++voice, ++no)
            notes += "w" + std::to_string(no + 1) + ":" + std::to_string(1 + beat / 4) + "/" +
                     std::to_string(1 + beat % 4) + "/0, Note, " + std::to_string(40 + (no * 7) % 30) + ", " +
                     std::to_string(gates[no % 7]) + "\n";
    const std::string funcs = "#func1:CQuarnSrchClrAllArrayEvnt()\n"
                              "#func2:CQuarnSrchWrkFirstEvnt(&_evnt1)\n"
                              "#func3:CQuarnSrchPutArrayEvntAreaEvnt(_evnt1,_thisEvnt,&_val1)\n"
                              "#val5:_thisEvnt.Time + 240\n"
                              "#val6:_thisEvnt.Time - 1\n"
                              "#func4:CQuarnSrchRmvArrayEvntType(5,_val5,&_val2)\n"
                              "#func5:CQuarnSrchRmvArrayEvntType(1,_val6,&_val3)\n"
                              "#func6:CQuarnSrchSortArrayEvntType(9,&_val4)\n"
                              "#func7:CQuarnSrchGetArrayEvnt(0,&_evnt3)\n"
                              "#func8:CQuarnSrchGetArrayEvnt(1,&_evnt4)";
    ArraySet listed(notes, funcs), entries(notes, funcs);
    ASSERT_EQ(listed.loaded, 0);
    const auto outcome = [](ArraySet& s) {
        return std::to_string(s.Val(2)) + " " + std::to_string(s.Val(3)) + " " + std::to_string(s.Val(4)) + " w" +
               std::to_string(s.Evnt(3)) + " w" + std::to_string(s.Evnt(4)) + " [" + s.Array() + "]";
    };
    for (DWORD note = 1; note <= no; ++note) {
        SCOPED_TRACE(note);
        // A longer note on the way makes the notes gathered afresh.
        if (note == 30)
            for (ArraySet* s : {&listed, &entries})
                s->Note(12)->SetGateTime(2400);
        ASSERT_EQ(listed.CallUpTo(7, note), 0);
        EXPECT_TRUE(listed.eng.rul.HoldsNoteList()) << "the latest found without making entries";
        listed.Call(8, note);
        std::vector<DWORD> upTo;
        for (DWORD n = 1; n <= note; ++n)
            upTo.push_back(n);
        entries.Fill(upTo);
        for (UINT f = 4; f <= 8; ++f)
            entries.Call(f, note);
        EXPECT_EQ(outcome(listed), outcome(entries));
    }
}
