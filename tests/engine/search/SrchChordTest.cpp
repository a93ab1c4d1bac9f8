#include "engine/search/SrchChord.h"

#include "SearchFixture.h"

#include <string>
#include <vector>

using namespace search_test;

namespace {

// Three notes of a chord and a note after it, one statement per case.
// Arrays 1 and 2 are made by the first two statements and filled by the
// tests before the statement under test runs.
struct ChordRig {
    SearchEngine eng;
    ChordRig()
    {
        EXPECT_EQ(eng.Load(Work("w1:1/1/0, Note, 60, 240\nw2:1/1/0, Note, 64, 240\nw3:1/1/0, Note, 67, 240\n"
                                "w4:1/2/0, Note, 72, 240\n"),
                           "#set:1\n"
                           "#evnt1:_thisEvnt.Next\n"
                           "#func1:CQuarnSrchGetHarmo(_thisEvnt,&_ary1,&_val1)\n"
                           "#func2:CQuarnSrchGetChord(_thisEvnt,&_ary2,&_val2)\n"
                           "#func3:CQuarnSrchPutChordAry(_ary1,_ary1)\n"
                           "#func4:CQuarnSrchPutHarmoAryAry(_ary1,_ary1)\n"
                           "#func5:CQuarnSrchPutChordAry(_ary1,_ary2)\n"
                           "#func6:CQuarnSrchPutChord(_thisEvnt,_ary1)\n"
                           "#func7:CQuarnSrchPutHarmo(_thisEvnt,_ary1)\n"
                           "#func8:CQuarnSrchPutChordFirstAry(_ary1,_thisEvnt)\n"
                           "#func9:CQuarnSrchPutChordFirst(_thisEvnt,_evnt1)\n"
                           "#func10:CQuarnSrchGetChord(_evnt1,&_ary3,&_val3)\n"
                           "#func11:CQuarnSrchGetChordFirst(_thisEvnt,&_evnt2)\n"
                           "#func12:CQuarnSrchPutChord(_evnt1,_ary1)\n"
                           "#prob:1"),
                  0);
    }
    void Fill(UINT ary, std::initializer_list<DWORD> notes)
    {
        CQuarnRulDataAry* a = eng.Set(1)->GetDataAry(ary);
        a->ClearRulDataEvntArray();
        UINT i = 0;
        for (DWORD n : notes)
            a->SetDataEvnt(i++, eng.Evnt(n));
    }
    std::vector<DWORD> Ary(UINT ary)
    {
        std::vector<CQuarnWrkEvnt*> events;
        eng.Set(1)->GetDataAry(ary)->GetEvntList(events);
        std::vector<DWORD> out;
        for (const CQuarnWrkEvnt* e : events)
            out.push_back(e->GetEvntNo());
        return out;
    }
    // Event numbers of a link list; {999} for a list never made.
    static std::vector<DWORD> Numbers(const CQuarnWrkEvntList* list)
    {
        if (!list)
            return {999};
        std::vector<DWORD> out;
        for (const CQuarnWrkEvnt* e : *list)
            out.push_back(e->GetEvntNo());
        return out;
    }
    std::vector<DWORD> Chord(DWORD n) { return Numbers(eng.Evnt(n)->GetChordEvntList()); }
    std::vector<DWORD> Harmo(DWORD n) { return Numbers(eng.Evnt(n)->GetHarmoEvntList()); }
    long long Head(DWORD n)
    {
        const CQuarnWrkEvnt* h = eng.Evnt(n)->GetChordFirstEvnt();
        return h ? static_cast<long long>(h->GetEvntNo()) : -1;
    }
};

using Nums = std::vector<DWORD>;

} // namespace

TEST(SrchChord, EveryClassBuildsFromItsStatement)
{
    ChordRig rig;
    const char* names[] = {"CQuarnSrchGetHarmo",         "CQuarnSrchGetChord",      "CQuarnSrchPutChordAry",
                           "CQuarnSrchPutHarmoAryAry",   "CQuarnSrchPutChordAry",   "CQuarnSrchPutChord",
                           "CQuarnSrchPutHarmo",         "CQuarnSrchPutChordFirstAry", "CQuarnSrchPutChordFirst",
                           "CQuarnSrchGetChord",         "CQuarnSrchGetChordFirst", "CQuarnSrchPutChord"};
    for (UINT no = 1; no <= 12; ++no) {
        const CQuarnSrchEvnt* f = rig.eng.Set(1)->GetSrchEvnt(no);
        ASSERT_NE(f, nullptr) << no;
        EXPECT_STREQ(f->GetClassNameA(), names[no - 1]);
    }
}

TEST(SrchChord, AnArrayLinkedToItselfGivesEveryMemberTheWholeChord)
{
    ChordRig rig;
    rig.Fill(1, {1, 2, 3});
    EXPECT_EQ(rig.eng.Call(1, 3, 1), 0);
    for (DWORD n : {1, 2, 3})
        EXPECT_EQ(rig.Chord(n), (Nums{1, 2, 3})) << n;
    // Chord lists keep duplicates, harmony lists do not.
    EXPECT_EQ(rig.eng.Call(1, 3, 1), 0);
    EXPECT_EQ(rig.Chord(2), (Nums{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(rig.eng.Call(1, 4, 1), 0);
    EXPECT_EQ(rig.eng.Call(1, 4, 1), 0);
    for (DWORD n : {1, 2, 3})
        EXPECT_EQ(rig.Harmo(n), (Nums{1, 2, 3})) << n;
    EXPECT_EQ(rig.Harmo(4), (Nums{999}));
}

TEST(SrchChord, TwoArraysLinkOnlyTheFirstArraysEvents)
{
    ChordRig rig;
    rig.Fill(1, {1});
    rig.Fill(2, {2, 3});
    EXPECT_EQ(rig.eng.Call(1, 5, 1), 0);
    EXPECT_EQ(rig.Chord(1), (Nums{2, 3}));
    EXPECT_EQ(rig.Chord(2), (Nums{999}));
    EXPECT_EQ(rig.Chord(3), (Nums{999}));
}

// The writers of whole arrays, called one after another on arrays that grow,
// shrink and empty: each links the events its arrays hold at its call, none
// of what an earlier call read.
TEST(SrchChord, EachWholeArrayWriteReadsItsArraysAsTheyStandNow)
{
    ChordRig rig;
    struct Step {
        const char* name;
        std::vector<DWORD> ary1, ary2;
        UINT func;
        DWORD cur;
        std::vector<std::vector<DWORD>> chords; // notes 1 to 4
        std::vector<long long> heads;           // notes 1 to 4
    };
    const Nums none{999};
    const Step steps[] = {
        {"three events take one", {1, 2, 3}, {4}, 5, 1, {{4}, {4}, {4}, none}, {-1, -1, -1, -1}},
        {"one event takes two", {3}, {1, 2}, 5, 1, {{4}, {4}, {4, 1, 2}, none}, {-1, -1, -1, -1}},
        {"an empty first array", {}, {3}, 5, 1, {{4}, {4}, {4, 1, 2}, none}, {-1, -1, -1, -1}},
        {"an empty second array", {1, 2}, {}, 5, 1, {{4}, {4}, {4, 1, 2}, none}, {-1, -1, -1, -1}},
        {"heads after members", {2}, {1, 3}, 8, 4, {{4}, {4}, {4, 1, 2}, none}, {-1, 4, -1, -1}},
        {"one array both ways", {4, 1}, {2}, 3, 1, {{4, 4, 1}, {4}, {4, 1, 2}, {4, 1}}, {-1, 4, -1, -1}},
        {"heads of a longer array", {1, 3, 4}, {}, 8, 2, {{4, 4, 1}, {4}, {4, 1, 2}, {4, 1}}, {2, 4, 2, 2}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        rig.Fill(1, {});
        rig.Fill(2, {});
        UINT i = 0;
        for (DWORD n : s.ary1)
            rig.eng.Set(1)->GetDataAry(1)->SetDataEvnt(i++, rig.eng.Evnt(n));
        i = 0;
        for (DWORD n : s.ary2)
            rig.eng.Set(1)->GetDataAry(2)->SetDataEvnt(i++, rig.eng.Evnt(n));
        EXPECT_EQ(rig.eng.Call(1, s.func, s.cur), 0);
        for (DWORD n = 1; n <= 4; ++n) {
            EXPECT_EQ(rig.Chord(n), s.chords[n - 1]) << n;
            EXPECT_EQ(rig.Head(n), s.heads[n - 1]) << n;
        }
    }
}

TEST(SrchChord, AnEventTakesTheArraysEvents)
{
    ChordRig rig;
    rig.Fill(1, {1, 2});
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rig.eng.Call(1, 6, 4), 0);
        EXPECT_EQ(rig.eng.Call(1, 7, 4), 0);
    }
    EXPECT_EQ(rig.Chord(4), (Nums{1, 2, 1, 2}));
    EXPECT_EQ(rig.Harmo(4), (Nums{1, 2}));
    // Without an event (the last note has no next note) nothing changes.
    EXPECT_EQ(rig.eng.Call(1, 12, 4), 1);
    EXPECT_EQ(rig.Chord(4), (Nums{1, 2, 1, 2}));
}

TEST(SrchChord, ChordHeads)
{
    ChordRig rig;
    rig.Fill(1, {1, 2, 3});
    EXPECT_EQ(rig.eng.Call(1, 8, 1), 0);
    for (DWORD n : {1, 2, 3})
        EXPECT_EQ(rig.Head(n), 1) << n;
    // An empty array succeeds and changes nothing.
    rig.Fill(1, {});
    EXPECT_EQ(rig.eng.Call(1, 8, 4), 0);
    EXPECT_EQ(rig.Head(2), 1);
    EXPECT_EQ(rig.Head(4), -1);
    // The next note becomes the head; the last note has none and keeps its own.
    EXPECT_EQ(rig.eng.Call(1, 9, 1), 0);
    EXPECT_EQ(rig.Head(1), 2);
    EXPECT_EQ(rig.eng.Call(1, 9, 4), 1);
    EXPECT_EQ(rig.Head(4), -1);
}

TEST(SrchChord, ReadingAHeadGivesOnlyNotes)
{
    ChordRig rig;
    CQuarnWrkEvnt* cc = rig.eng.AddEvnt(1, 0, 20, 0, 0xB0, 11, 100);
    ASSERT_NE(cc, nullptr);
    struct Case {
        const char* name;
        CQuarnWrkEvnt* head;
        long long read;
    };
    const Case cases[] = {
        {"no head", nullptr, -1},
        {"a controller", cc, -1},
        {"a note", rig.eng.Evnt(2), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.eng.Evnt(1)->SetChordFirstEvnt(c.head);
        EXPECT_EQ(rig.eng.Call(1, 11, 1), 0);
        EXPECT_EQ(rig.eng.Read(1).Evnt(2), c.read);
    }
}

TEST(SrchChord, ReadingBackReplacesTheArrayOnlyWhenAListExists)
{
    ChordRig rig;
    // No list yet: count 0 and the array as it was.
    rig.Fill(2, {4, 4});
    EXPECT_EQ(rig.eng.Call(1, 2, 4), 0);
    EXPECT_DOUBLE_EQ(rig.eng.Read(1).Val(2), 0.0);
    EXPECT_EQ(rig.Ary(2), (Nums{4, 4}));
    // A list of four replaces an array of six.
    for (DWORD n : {1, 2, 3, 1})
        rig.eng.Evnt(4)->AddChordEvnt(rig.eng.Evnt(n));
    rig.Fill(2, {4, 4, 4, 4, 4, 4});
    EXPECT_EQ(rig.eng.Call(1, 2, 4), 0);
    EXPECT_DOUBLE_EQ(rig.eng.Read(1).Val(2), 4.0);
    EXPECT_EQ(rig.Ary(2), (Nums{1, 2, 3, 1}));
    EXPECT_EQ(rig.eng.Set(1)->GetDataAry(2)->GetCount(), 4);
    // The slots grow as storing the members one by one grows them, in
    // blocks of five from empty.
    EXPECT_EQ(rig.eng.Set(1)->GetDataAry(2)->GetSize(), 5u);
    for (DWORD n : {2, 3})
        rig.eng.Evnt(4)->AddChordEvnt(rig.eng.Evnt(n));
    EXPECT_EQ(rig.eng.Call(1, 2, 4), 0);
    EXPECT_DOUBLE_EQ(rig.eng.Read(1).Val(2), 6.0);
    EXPECT_EQ(rig.Ary(2), (Nums{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(rig.eng.Set(1)->GetDataAry(2)->GetSize(), 10u);
    // The harmony list the same way.
    rig.eng.Evnt(4)->AddHarmoEvnt(rig.eng.Evnt(3));
    EXPECT_EQ(rig.eng.Call(1, 1, 4), 0);
    EXPECT_DOUBLE_EQ(rig.eng.Read(1).Val(1), 1.0);
    EXPECT_EQ(rig.Ary(1), (Nums{3}));
    // Without an event: result 1, count 0, array untouched.
    rig.eng.Set(1)->GetDataAry(3)->SetDataEvnt(0, rig.eng.Evnt(1));
    EXPECT_EQ(rig.eng.Call(1, 10, 4), 1);
    EXPECT_DOUBLE_EQ(rig.eng.Read(1).Val(3), 0.0);
    EXPECT_EQ(rig.Ary(3), (Nums{1}));
}

// Every step of a set starts with the set's event arrays empty, whatever
// number an array has, also in a copy of the rule made after a run. Set 1
// gives the first note (key 60) a chord of itself; a note without a chord
// leaves the array its chord is read into as it found it, and the next
// statement reads whether the array holds anything.
TEST(SrchChord, EveryStepOfASetStartsWithItsArraysEmpty)
{
    const std::string chords = "#set:1\n#func1:CQuarnSrchValCmp(_thisEvnt.Key,60,0,&_val5)\n"
                               "#func2:CQuarnSrchBreak(_val5)\n#func3:CQuarnSrchClrAllArrayEvnt()\n"
                               "#func4:CQuarnSrchPutArrayEvntChord(_thisEvnt,0,&_val4)\n"
                               "#func5:CQuarnSrchGetArrayEvntAry(&_ary1,&_val9)\n"
                               "#func6:CQuarnSrchPutChord(_thisEvnt,_ary1)\n#prob:0\n";
    auto reader = [](int set, int ary) {
        const std::string a = "_ary" + std::to_string(ary);
        return "#set:" + std::to_string(set) + "\n#func1:CQuarnSrchGetChord(_thisEvnt,&" + a +
               ",&_val1)\n#func2:CQuarnSrchCmpAry(" + a + "," + a + ",&_val2)\n#prob:_val2\n";
    };
    struct Case {
        const char* name;
        std::string sets;
        bool copy;
    };
    const Case cases[] = {
        {"an array among the first slots", reader(2, 1), false},
        {"an array past the first slots", reader(2, 37), false},
        {"arrays of two sets, the second past the first slots", reader(2, 2) + reader(3, 60), false},
        {"a copy of the rule", reader(2, 3) + reader(3, 45), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchEngine eng;
        ASSERT_EQ(eng.Load(Work("w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n"),
                           "#init:\n#procNest:1\n" + chords + c.sets),
                  0);
        CQuarnRul copy(&eng.wrk, nullptr);
        copy.SetExpRegistry(&eng.reg);
        if (c.copy) {
            // The copy takes the arrays as the source's run left them.
            eng.driver.Create();
            ASSERT_EQ(copy.CopyFrom(eng.rul), 0);
            eng.driver.SetRul(&copy);
        }
        eng.driver.Create();
        const UINT last = c.sets.find("#set:3") == std::string::npos ? 2 : 3;
        for (UINT set = 2; set <= last; ++set) {
            EXPECT_EQ(eng.Evnt(1)->GetProb(set), 1.0) << "set " << set << ": the chord of the first note";
            EXPECT_EQ(eng.Evnt(2)->GetProb(set), 0.0) << "set " << set;
            EXPECT_EQ(eng.Evnt(3)->GetProb(set), 0.0) << "set " << set;
        }
    }
}
