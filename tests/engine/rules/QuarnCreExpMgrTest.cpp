#include "engine/rules/QuarnCreExpMgr.h"

#include "RulFixture.h"
#include "engine/work/QuarnPrmExp.h"

#include <functional>

using namespace rules_test;

namespace {

const char* const kCreNotes = "w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n";

std::vector<std::string> Texts(const FakeExpTarget& exp)
{
    std::vector<std::string> out;
    for (const auto& c : exp.created)
        out.push_back(c.text);
    return out;
}

struct CountingHost : IQuarnProgress {
    int calls = 0;
    int UpdateProgress(int) override { return ++calls; }
};

// Notes w1 to w<count>, one per measure, with the key key(i) of the i-th.
template <class Key>
std::string Notes(int count, Key key)
{
    std::string notes;
    for (int i = 1; i <= count; ++i)
        notes += "w" + std::to_string(i) + ":" + std::to_string(i) + "/1/0, Note, " + std::to_string(key(i)) +
                 ", 240\n";
    return notes;
}

} // namespace

TEST(QuarnCreExpMgr, StoresEachSetsProbabilityOnTheNoteOns)
{
    Engine eng;
    ASSERT_EQ(eng.LoadWork(Work(kCreNotes)), 0);
    ASSERT_EQ(eng.LoadRule("#set:1\n#func1:CQuarnSrchValMore(_thisEvnt.Key,61,&_val1)\n#prob:_val1*0.5\n"
                           "#set:2\n#prob:_thisEvnt.Prob1+0.25"),
              0);
    CQuarnUtil::SeedRand(7);
    EXPECT_EQ(eng.driver.Create(), 1) << "no set has expression statements";
    const double want1[] = {0.0, 0.5, 0.5};
    const double want2[] = {0.25, 0.75, 0.75};
    for (DWORD n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(eng.Evnt(n)->GetProb(1), want1[n - 1]);
        EXPECT_DOUBLE_EQ(eng.Evnt(n)->GetProb(2), want2[n - 1]);
    }
    EXPECT_EQ(eng.Evnt(1)->GetProbArray()->GetExist(), 1) << "a zero probability is not stored";
}

TEST(QuarnCreExpMgr, CreatesTheExpressionsOfEveryKeptNoteOn)
{
    Engine eng;
    eng.LoadWork(Work(kCreNotes));
    ASSERT_EQ(eng.LoadRule("#set:4\n#val1:_thisEvnt.Key-60\n#prob:1\n"
                           "#exp1:CQuarnExpNote(1{_thisEvnt},_thisEvnt.Velo)\n#exp2:_val1:Mstr:CQuarnExpVal(_val1)"),
              0);
    ASSERT_EQ(eng.driver.Create(), 0);
    // The first note's second call has create flag 0 and is left out; the
    // master flag of the set is that of its last call with a text.
    EXPECT_EQ(Texts(eng.exp), (std::vector<std::string>{"CQuarnExpNote(1{:w1},64)", "CQuarnExpNote(1{:w2},64)",
                                                          "CQuarnExpVal(2),Mstr", "CQuarnExpNote(1{:w3},64)",
                                                          "CQuarnExpVal(4),Mstr"}));
    for (const auto& c : eng.exp.created)
        EXPECT_EQ(c.master, 1);
    for (DWORD n = 1; n <= 3; ++n)
        EXPECT_EQ(eng.Evnt(n)->GetOut(4), 1);
    CExStringList listing;
    ASSERT_EQ(eng.driver.OutExpStrList(listing), 0);
    EXPECT_EQ(listing, Lines("TRK:0\nBLK:0\ne0:CQuarnExpVal(2)\ne1:CQuarnExpVal(4)\nTRK:1, ch1, port0\nBLK:0\n"
                             "e2:CQuarnExpNote(1{:w1}, 64)\ne3:CQuarnExpNote(1{:w2}, 64)\n"
                             "e4:CQuarnExpNote(1{:w3}, 64)"));
}

// A debug record whose text reads back quietly may be kept by its class name
// alone: it takes the number its text took and is read no more, while a
// debug record the reader may post a notice on keeps its whole text.
TEST(QuarnCreExpMgr, DebugRecordsKeptByNameTakeTheirNumbersAndAreNotRead)
{
    // The first note's calls name the second, which is then searched.
    const std::string rule = "#set:4\n#evnt1:_thisEvnt.WrkNext\n#prob:1\n"
                             "#exp1:CQuarnExpVal(_thisEvnt.Key)\n"
                             "#exp2:CQuarnExpDebug_i2(1{_thisEvnt},\"label\",_thisEvnt.Velo)\n"
                             "#exp3:CQuarnExpDebug_i2(1{_evnt1},\"next\",7)\n"
                             "#exp4:CQuarnExpNote(1{_thisEvnt},1)";
    auto run = [&](bool whole, std::vector<FakeExpTarget::Created>& created, CExStringList& kept) {
        Engine eng;
        eng.LoadWork(Work(kCreNotes));
        ASSERT_EQ(eng.LoadRule(rule), 0);
        eng.driver.KeepDebugTexts(whole);
        ASSERT_EQ(eng.driver.Create(), 0);
        const CQuarnPrmExp* rec = eng.Evnt(1)->GetPrmExpArray(4);
        ASSERT_NE(rec, nullptr);
        rec->ForEachExpStr([&](std::string_view t) { kept.emplace_back(std::string(t)); });
        created = eng.exp.created;
    };
    std::vector<FakeExpTarget::Created> whole, byName;
    CExStringList wholeTexts, byNameTexts;
    run(true, whole, wholeTexts);
    run(false, byName, byNameTexts);
    EXPECT_EQ(wholeTexts, Lines("CQuarnExpVal(60)\nCQuarnExpDebug_i2(1{:w1}, \"label\", 64)\n"
                                "CQuarnExpDebug_i2(1{:w2}, \"next\", 7)\nCQuarnExpNote(1{:w1}, 1)"));
    EXPECT_EQ(byNameTexts,
              Lines("CQuarnExpVal(60)\nCQuarnExpDebug_i2\nCQuarnExpDebug_i2\nCQuarnExpNote(1{:w1}, 1)"));
    // The last note has no next one: its list comes out one short, and the
    // reader would post on it.
    ASSERT_EQ(whole.size(), 8u);
    std::vector<FakeExpTarget::Created> expected;
    for (const auto& c : whole)
        if (c.text.rfind("CQuarnExpDebug_i2(", 0) != 0 || c.text.find("{}") != std::string::npos)
            expected.push_back(c);
    ASSERT_EQ(expected.size(), 5u);
    ASSERT_EQ(byName.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(byName[i].text, expected[i].text);
        EXPECT_EQ(byName[i].no, expected[i].no);
        EXPECT_EQ(byName[i].master, expected[i].master);
    }
}

// The probability a set gives a note is stored before its expressions are
// written: a formula reading it reads the stored number there.
TEST(QuarnCreExpMgr, ExpressionsReadTheProbabilityJustStored)
{
    Engine eng;
    eng.LoadWork(Work(kCreNotes));
    ASSERT_EQ(eng.LoadRule("#set:4\n#val1:_thisEvnt.Prob4+1\n#prob:_val1\n#exp1:CQuarnExpVal(_val1)"), 0);
    ASSERT_EQ(eng.driver.Create(), 0);
    EXPECT_EQ(Texts(eng.exp), (std::vector<std::string>(3, "CQuarnExpVal(2)")));
}

TEST(QuarnCreExpMgr, DrawKeepsExactlyOneOfTwoHalves)
{
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Engine eng;
        eng.LoadWork(Work(kCreNotes));
        ASSERT_EQ(eng.LoadRule("#set:1\n#func1:CQuarnSrchValMore(_thisEvnt.Key,61,&_val1)\n#prob:_val1*0.5\n"
                               "#exp1:CQuarnExpVal(_thisEvnt.Key)"),
                  0);
        CQuarnUtil::SeedRand(seed);
        ASSERT_EQ(eng.driver.Create(), 0);
        ASSERT_EQ(eng.exp.created.size(), 1u);
        EXPECT_EQ(eng.Evnt(1)->GetOut(1), 0) << "probability 0 never takes part";
        EXPECT_EQ(eng.Evnt(2)->GetOut(1) + eng.Evnt(3)->GetOut(1), 1);
        const std::string kept = eng.Evnt(2)->GetOut(1) ? "CQuarnExpVal(62)" : "CQuarnExpVal(64)";
        EXPECT_EQ(eng.exp.created[0].text, kept) << "only the kept note's expression is created";
    }
}

TEST(QuarnCreExpMgr, DrawKeepsEverythingAtProbabilityOneAndNothingAtZero)
{
    for (uint32_t seed : {3u, 99u}) {
        Engine eng;
        eng.LoadWork(Work(kCreNotes));
        ASSERT_EQ(eng.LoadRule("#set:1\n#prob:1\n#exp1:CQuarnExpNone()\n#set:2\n#prob:0\n#exp1:CQuarnExpNone()\n"
                               "#set:3\n#prob:-1\n#exp1:CQuarnExpNone()"),
                  0);
        CQuarnUtil::SeedRand(seed);
        ASSERT_EQ(eng.driver.Create(), 0);
        EXPECT_EQ(eng.exp.created.size(), 3u);
        for (DWORD n = 1; n <= 3; ++n) {
            EXPECT_EQ(eng.Evnt(n)->GetOut(1), 1);
            EXPECT_EQ(eng.Evnt(n)->GetOut(2), 0);
            EXPECT_EQ(eng.Evnt(n)->GetOut(3), 0);
        }
    }
}

TEST(QuarnCreExpMgr, ANoteKeptByOneSetLosesTheExpressionOfASetItExcludes)
{
    struct Case {
        const char* prob2;
        int out2;
    };
    const Case cases[] = {{"#prob:exv3:1", 0}, {"#prob:inv3:1", 1}, {"#prob:inv5:1", 0}, {"#prob:exv5:1", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prob2);
        Engine eng;
        eng.LoadWork(Work(kCreNotes));
        ASSERT_EQ(eng.LoadRule(std::string("#set:1\n#exv:3\n#prob:1\n#exp1:CQuarnExpVal(1)\n#set:2\n") + c.prob2 +
                               "\n#exp1:CQuarnExpVal(2)"),
                  0);
        ASSERT_EQ(eng.driver.Create(), 0);
        size_t secondSet = 0;
        for (const auto& e : eng.exp.created)
            secondSet += e.text == "CQuarnExpVal(2)";
        EXPECT_EQ(secondSet, c.out2 ? 3u : 0u);
        for (DWORD n = 1; n <= 3; ++n) {
            EXPECT_EQ(eng.Evnt(n)->GetExv(3), 1);
            EXPECT_EQ(eng.Evnt(n)->GetOut(2), c.out2);
            EXPECT_EQ(eng.Evnt(n)->GetPrmExpArray(2) != nullptr, c.out2 == 1);
        }
    }
}

TEST(QuarnCreExpMgr, SkipsNotesASetMarkedSearched)
{
    struct Case {
        const char* body;
        double prob2;
    };
    const Case cases[] = {
        {"#searched:_thisEvnt.WrkNext\n#prob:1", 0.0},
        {"#prob:1\n#exp1:CQuarnExpNote(1{_thisEvnt.WrkNext},1)", 0.0},
        {"#prob:1\n#exp1:nSrch:CQuarnExpNote(1{_thisEvnt.WrkNext},1)", 1.0},
        {"#val1:0\n#prob:1\n#exp1:_val1:CQuarnExpNote(1{_thisEvnt.WrkNext},1)", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Engine eng;
        eng.LoadWork(Work(kCreNotes));
        ASSERT_EQ(eng.LoadRule(std::string("#set:1\n") + c.body), 0);
        eng.driver.Create();
        EXPECT_EQ(eng.Evnt(1)->GetProb(1), 1.0);
        EXPECT_EQ(eng.Evnt(2)->GetProb(1), c.prob2);
        EXPECT_EQ(eng.Evnt(2)->GetSearch(1), 0) << "searched flags end with the pass";
    }
}

TEST(QuarnCreExpMgr, WalksSetBySetInEachSetsDirection)
{
    // Each set counts the notes it has seen in global 0 and keeps the count
    // as its probability: the order of the walk shows in the values.
    const std::string body = "#func1:CQuarnSrchGetGlobal(0,&_val1)\n#val2:_val1+1\n"
                             "#func2:CQuarnSrchPutGlobal(0,_val2)\n#prob:_val2\n";
    struct Case {
        const char* init;
        const char* dir;
        double first;
    };
    const Case cases[] = {
        {"", "", 1},
        {"#init:\n#procNest:0:dir1\n", "", 3},
        {"#init:\n#procNest:1\n", "#dir:1\n", 3},
        {"#init:\n#procNest:1\n", "#dir:2\n", 1},
        {"#init:\n#procNest:1\n", "#dir:3\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.init) + c.dir);
        Engine eng;
        eng.LoadWork(Work(kCreNotes));
        ASSERT_EQ(eng.LoadRule(std::string(c.init) + "#set:1\n" + c.dir + body), 0);
        EXPECT_EQ(eng.driver.Create(), 1);
        EXPECT_EQ(eng.Evnt(1)->GetProb(1), c.first);
        EXPECT_EQ(eng.Evnt(2)->GetProb(1), 2.0);
    }
}

TEST(QuarnCreExpMgr, FailsOnWalksItCannotMake)
{
    Engine eng;
    eng.LoadWork(Work(kCreNotes));
    ASSERT_EQ(eng.LoadRule("#init:\n#procNest:0:dir1\n#set:1\n#prob:1"), 0);
    eng.rul.SetDirection(2);
    EXPECT_EQ(eng.driver.CalcProb(), 1);

    Engine empty;
    empty.LoadWork("TRK:0\nBLK:0\nTRK:1\n");
    ASSERT_EQ(empty.LoadRule("#init:\n#procNest:1\n#set:1\n#dir:2\n#prob:1"), 0);
    EXPECT_EQ(empty.driver.CalcProb(), 1) << "a selected track without blocks";

    CQuarnCreExpMgr noExp(&eng.wrk, nullptr, &eng.rul);
    EXPECT_EQ(noExp.CalcProb(), 1);
}

TEST(QuarnCreExpMgr, RunsInitScriptsAndListsTheirTexts)
{
    Engine eng;
    eng.LoadWork(Work(kCreNotes));
    ASSERT_EQ(eng.LoadRule("#init:\n#procNest:1\n#trk1:\n#blk0:\n#exp1:CQuarnExpInitXginit(1/1/0)\n#set:1\n#prob:0"),
              0);
    eng.driver.Create();
    EXPECT_EQ(eng.exp.initTexts, std::vector<std::string>{"1/0 CQuarnExpInitXginit(1/1/0)"});
}

TEST(QuarnCreExpMgr, StoresNonFiniteProbabilitiesAsZero)
{
    Engine eng;
    eng.LoadWork(Work(kCreNotes));
    ASSERT_EQ(eng.LoadRule("#set:1\n#prob:1/0\n#exp1:CQuarnExpNone()\n#set:2\n#prob:0/0\n#exp1:CQuarnExpNone()"), 0);
    ASSERT_EQ(eng.driver.Create(), 0);
    EXPECT_TRUE(eng.exp.created.empty());
    EXPECT_EQ(eng.Evnt(1)->GetProb(1), 0.0);
    EXPECT_EQ(eng.Evnt(1)->GetProb(2), 0.0);
}

TEST(QuarnCreExpMgr, CallsTheProgressHostOnlyWhenOneIsAttached)
{
    CountingHost host;
    Engine eng;
    eng.LoadWork(Work(Notes(300, [](int) { return 60; })));
    ASSERT_EQ(eng.LoadRule("#init:\n#procNest:1\n#set:1\n#prob:1\n#exp1:CQuarnExpNone()"), 0);
    ASSERT_EQ(eng.driver.Create(), 0) << "runs headless";
    eng.driver.SetProcDialog(&host);
    ASSERT_EQ(eng.driver.Create(), 0);
    // 301 events: the set walk and the draw each call on the 81st event and every 101st after.
    EXPECT_EQ(host.calls, 6);
}

TEST(QuarnCreExpMgr, ASecondRunKeepsNothingOfTheFirst)
{
    Engine eng;
    eng.LoadWork(Work(kCreNotes));
    ASSERT_EQ(eng.LoadRule("#set:1\n#func1:CQuarnSrchValMore(_thisEvnt.Key,61,&_val1)\n#prob:_val1\n"
                           "#exp1:CQuarnExpVal(_thisEvnt.Key)"),
              0);
    ASSERT_EQ(eng.driver.Create(), 0);
    ASSERT_EQ(Texts(eng.exp), (std::vector<std::string>{"CQuarnExpVal(62)", "CQuarnExpVal(64)"}));
    // Now only the first note fires.
    eng.Evnt(1)->SetPost1(70);
    eng.Evnt(2)->SetPost1(50);
    eng.Evnt(3)->SetPost1(51);
    ASSERT_EQ(eng.driver.Create(), 0);
    EXPECT_EQ(Texts(eng.exp), (std::vector<std::string>{"CQuarnExpVal(70)"}));
    const LONG out[] = {1, 0, 0};
    for (DWORD n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(eng.Evnt(n)->GetOut(1), out[n - 1]);
        EXPECT_EQ(eng.Evnt(n)->GetPrmExpArray(1) != nullptr, out[n - 1] == 1);
    }
    CExStringList listing;
    ASSERT_EQ(eng.driver.OutExpStrList(listing), 0);
    EXPECT_EQ(listing, Lines("TRK:0\nBLK:0\nTRK:1, ch1, port0\nBLK:0\ne0:CQuarnExpVal(70)"));
    EXPECT_EQ(eng.Evnt(1)->GetExpEvntList(1), nullptr) << "the run's texts are cleared once it is out";
}

// The output step alone, over marks and records left by someone else: a
// note-on without a mark loses its record, a marked one has its record's
// texts created, whatever its probability.
TEST(QuarnCreExpMgr, OutputActsOnMarksAndRecordsWithoutProbabilities)
{
    Engine eng;
    eng.LoadWork(Work(kCreNotes));
    ASSERT_EQ(eng.LoadRule("#set:1\n#prob:0\n#exp1:CQuarnExpVal(1)"), 0);
    auto record = [](const char* text) {
        auto rec = std::make_unique<CQuarnPrmExp>();
        rec->AddExpStr(text);
        return rec;
    };
    ASSERT_EQ(eng.Evnt(1)->SetPrmExpArray(1, record("CQuarnExpVal(7)")), 0);
    ASSERT_EQ(eng.Evnt(2)->SetPrmExpArray(1, record("CQuarnExpVal(8)")), 0);
    eng.Evnt(2)->SetOut(1, 1);
    eng.Evnt(3)->SetOut(1, 1);
    EXPECT_EQ(eng.driver.CreExpByProb(), 0);
    EXPECT_EQ(Texts(eng.exp), (std::vector<std::string>{"CQuarnExpVal(8)"}));
    EXPECT_EQ(eng.Evnt(1)->GetPrmExpArray(1), nullptr);
    ASSERT_NE(eng.Evnt(2)->GetPrmExpArray(1), nullptr);
    EXPECT_EQ(eng.Evnt(2)->GetOut(1), 1);
    EXPECT_EQ(eng.Evnt(3)->GetOut(1), 1);
}

TEST(QuarnCreExpMgr, ADrawnNoteThatCannotHoldItsMarkReachesNoOutput)
{
    // Every note certain to be drawn; the second has no out marks to hold
    // the draw's, and keeps none, so its expression goes with its record.
    Engine eng;
    eng.LoadWork(Work(kCreNotes));
    ASSERT_EQ(eng.LoadRule("#set:1\n#prob:0\n#exp1:CQuarnExpVal(1)"), 0);
    for (DWORD n = 1; n <= 3; ++n) {
        auto rec = std::make_unique<CQuarnPrmExp>();
        rec->AddExpStr("CQuarnExpVal(" + std::to_string(n) + ")");
        ASSERT_EQ(eng.Evnt(n)->SetPrmExpArray(1, std::move(rec)), 0);
        eng.Evnt(n)->SetProb(1, 1.0);
    }
    eng.Evnt(2)->DeleteOutArray();
    CQuarnUtil::SeedRand(5);
    EXPECT_EQ(eng.driver.CreExpByProb(), 0);
    EXPECT_EQ(Texts(eng.exp), (std::vector<std::string>{"CQuarnExpVal(1)", "CQuarnExpVal(3)"}));
    EXPECT_EQ(eng.Evnt(2)->GetOut(1), 0);
    EXPECT_EQ(eng.Evnt(2)->GetPrmExpArray(1), nullptr);
    EXPECT_EQ(eng.Evnt(1)->GetOut(1), 1);
    EXPECT_EQ(eng.Evnt(3)->GetOut(1), 1);
}

TEST(QuarnCreExpMgr, TheDrawCallsTheProgressHostOnlyForTheEventsItVisits)
{
    // Only the first `firing` of 300 notes fire, so the draw stops there. The
    // set walk calls on the 81st, 182nd and 283rd of 301 events; the draw on
    // the 81st note of the part's block when it gets that far, and not again.
    struct Case {
        int firing;
        int calls;
    };
    const Case cases[] = {{80, 3}, {81, 4}, {100, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firing);
        CountingHost host;
        Engine eng;
        eng.LoadWork(Work(Notes(300, [&](int i) { return i <= c.firing ? 70 : 50; })));
        ASSERT_EQ(eng.LoadRule("#init:\n#procNest:1\n#set:1\n#func1:CQuarnSrchValMore(_thisEvnt.Key,61,&_val1)\n"
                               "#prob:_val1\n#exp1:CQuarnExpNone()"),
                  0);
        eng.driver.SetProcDialog(&host);
        ASSERT_EQ(eng.driver.Create(), 0);
        EXPECT_EQ(eng.exp.created.size(), static_cast<size_t>(c.firing));
        EXPECT_EQ(host.calls, c.calls);
    }
}

TEST(QuarnCreExpMgr, AnswersOneWhenTheLastSelectedTrackHasNoBlocks)
{
    Engine eng;
    eng.LoadWork(Work(kCreNotes) + "TRK:2, ch2, port0\n");
    ASSERT_EQ(eng.wrk.GetCount(), 3);
    ASSERT_EQ(eng.LoadRule("#set:1\n#prob:1\n#exp1:CQuarnExpVal(_thisEvnt.Key)"), 0);
    EXPECT_EQ(eng.driver.Create(), 1);
    EXPECT_EQ(eng.exp.created.size(), 3u) << "the expressions are made all the same";
}

namespace {

// A progress host that may change the work at each of its calls, between
// the steps of a set's walk.
struct ChangingHost : IQuarnProgress {
    int calls = 0;
    std::function<void(Engine&, int)> change;
    Engine* eng = nullptr;
    int UpdateProgress(int) override
    {
        change(*eng, ++calls);
        return calls;
    }
};

CQuarnWrkTrk* Trk(Engine& eng, DWORD no)
{
    for (POSITION pos = eng.wrk.GetHeadPos(); pos;)
        if (CQuarnWrkTrk* trk = eng.wrk.GetNext(pos); trk->GetTrkNo() == no)
            return trk;
    return nullptr;
}

} // namespace

// The walks step on the selected notes they found the first time while
// nothing they read of the work changes, and walk the work by number again
// once something does: what every set stored on every event, and the
// progress calls, are those of walks that look every number up.
TEST(QuarnCreExpMgr, WalksFollowTheWorkAsAStepOrTheProgressHostChangesIt)
{
    // Set 1 counts the notes it has seen, set 2 the notes set 1 has seen.
    const std::string body = "#func1:CQuarnSrchGetGlobal(0,&_val1)\n#val2:_val1+1\n"
                             "#func2:CQuarnSrchPutGlobal(0,_val2)\n#prob:_val2\n#exp1:nSrch:CQuarnExpVal(_val2)\n"
                             "#set:2\n#val1:_thisEvnt.Prob1\n#func1:CQuarnSrchBreak(_val1)\n"
                             "#func2:CQuarnSrchGetGlobal(1,&_val3)\n#val4:_val3+1\n"
                             "#func3:CQuarnSrchPutGlobal(1,_val4)\n#prob:_val4/1000\n";
    // Track 1 holds w1..w200, track 2 (not selected) w201..w350; the host is
    // called at the 81st event a walk finds and every 101st after.
    std::string notes = Notes(200, [](int i) { return 40 + i % 50; });
    notes += "TRK:2, ch2, port0\nBLK:0, Normal\n";
    for (int i = 201; i <= 350; ++i)
        notes += "w" + std::to_string(i) + ":" + std::to_string(i - 200) + "/2/0, Note, 70, 240\n";
    struct Case {
        const char* name;
        std::function<void(Engine&, int)> change;
    };
    const Case cases[] = {
        {"nothing changes", [](Engine&, int) {}},
        {"the part is no longer selected",
         [](Engine& eng, int call) {
             if (call == 2)
                 Trk(eng, 1)->SetSelTrk(0);
         }},
        {"the other part is selected",
         [](Engine& eng, int call) {
             if (call == 1)
                 Trk(eng, 2)->SetSelTrk(1);
         }},
        {"the other part is selected where the walk counts it",
         [](Engine& eng, int call) {
             if (call == 3)
                 Trk(eng, 2)->SetSelTrk(1);
         }},
        {"the other part is selected, then the part no longer, one call later",
         [](Engine& eng, int call) {
             if (call == 1)
                 Trk(eng, 2)->SetSelTrk(1);
             if (call == 2)
                 Trk(eng, 1)->SetSelTrk(0);
         }},
        {"notes around the call are no longer notes",
         [](Engine& eng, int call) {
             if (call == 2)
                 for (DWORD no : {80u, 81u, 82u, 180u, 181u, 182u, 183u, 184u, 269u, 270u, 271u})
                     eng.Evnt(no)->SetStatus(0x80);
         }},
        {"a note moves",
         [](Engine& eng, int call) {
             if (call == 1)
                 eng.Evnt(150)->SetTime(eng.Evnt(150)->GetTime() + 1, 1);
         }},
    };
    for (const Case& c : cases)
        for (const char* dir : {"", "#dir:1\n"}) {
            SCOPED_TRACE(std::string(c.name) + " " + dir);
            std::string runs[2];
            for (const bool derived : {false, true}) {
                const bool was = CQuarnRulDerived::On();
                CQuarnRulDerived::Switch(derived);
                Engine eng;
                ASSERT_EQ(eng.LoadWork(Work(notes)), 0);
                Trk(eng, 2)->SetSelTrk(0);
                ASSERT_EQ(eng.LoadRule(std::string("#init:\n#procNest:1\n#set:1\n") + dir + body), 0);
                ChangingHost host;
                host.change = c.change;
                host.eng = &eng;
                eng.driver.SetProcDialog(&host);
                CQuarnUtil::SeedRand(5);
                std::ostringstream out;
                out << "created " << eng.driver.Create() << " calls " << host.calls << "\n";
                for (DWORD no = 0; no <= 350; ++no)
                    if (const CQuarnWrkEvnt* e = eng.Evnt(no))
                        out << no << " " << e->GetProb(1) << " " << e->GetProb(2) << " " << e->GetOut(1) << "\n";
                out << "expressions " << eng.exp.created.size() << "\n";
                runs[derived] = out.str();
                CQuarnRulDerived::Switch(was);
            }
            EXPECT_EQ(runs[1], runs[0]);
        }
}
