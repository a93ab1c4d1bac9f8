/*
 * Checks the table that maps class names of search functions to their argument signatures and to
 * the makers that build them. Signatures are looked up by name and compared as counts with one
 * mask per argument. The build tests use a limit function, because its result shows which elements
 * it holds: it is run and _val1 is read back. They also tell a build that copies its elements from
 * one that takes them over, and show that a maker can be entered and removed at run time.
 */
#include "engine/rules/QuarnSrchUtil.h"

#include "RulFixture.h"

#include <set>

using namespace rules_test;

TEST(QuarnSrchUtil, GivesTheSignatureOfEveryRegisteredName)
{
    // Masks that may appear for inputs and for outputs. The two sets have no number in common, so
    // an output mask listed among the inputs fails the test.
    const std::set<int> inputMasks = {4117, 4151, 34, 4, 2048, 128};
    const std::set<int> outputMasks = {8, 64, 256, 8192};
    ASSERT_EQ(CQuarnSrchUtil::GetCount(), 204);
    std::set<std::string> names;
    for (int i = 0; i < CQuarnSrchUtil::GetCount(); ++i) {
        const char* name = CQuarnSrchUtil::GetName(i);
        SCOPED_TRACE(name);
        names.insert(name);
        // The counts start at -1 so that a call which leaves them unwritten fails the range check.
        // That check is an ASSERT placed before the loops, because the counts then index the mask
        // arrays.
        int in = -1, out = -1, inMasks[20] = {}, outMasks[20] = {};
        ASSERT_EQ(CQuarnSrchUtil::GetArgmentInfo(name, &in, inMasks, &out, outMasks), 0);
        ASSERT_TRUE(in >= 0 && in <= 8 && out >= 0 && out <= 8);
        for (int k = 0; k < in; ++k)
            EXPECT_TRUE(inputMasks.count(inMasks[k]));
        for (int k = 0; k < out; ++k)
            EXPECT_TRUE(outputMasks.count(outMasks[k]));
    }
    // The set drops duplicates, so it reaches the full count only if no name occurs twice.
    EXPECT_EQ(names.size(), 204u) << "names are unique";
}

TEST(QuarnSrchUtil, HoldsTheExactSignatures)
{
    struct Case {
        const char* name;
        std::vector<int> in, out;
    };
    // The masks are listed in argument order and compared as whole vectors, so a swapped, missing
    // or extra argument fails. Functions without inputs, or without any arguments, are included.
    const Case cases[] = {
        {"CQuarnSrchPbCyclic", {2048, 4117, 4117, 4117, 4117, 4117, 4117}, {8, 8, 8, 8, 8, 8, 8, 8}},
        {"CQuarnSrchNoteInfoSwing", {4117, 2048, 4117, 4117, 4117, 4117, 4117, 4117}, {8, 8}},
        {"CQuarnSrchClrAllArrayEvnt", {}, {}},
        {"CQuarnSrchSelAry", {4, 128, 128}, {256}},
        {"CQuarnSrchOnTimeCmp", {2048, 4151, 4117}, {8}},
        {"CQuarnSrchMeasToBeat", {34}, {8}},
        {"CQuarnSrchTimeToMeas", {4117}, {64}},
        {"CQuarnSrchAreaType", {4117, 2048, 4117, 4117, 4117}, {8192, 8}},
        {"CQuarnSrchLim", {4117, 4117, 4117}, {8}},
        {"CQuarnSrchProcArea", {}, {8, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int in = -1, out = -1, inMasks[20] = {}, outMasks[20] = {};
        ASSERT_EQ(CQuarnSrchUtil::GetArgmentInfo(c.name, &in, inMasks, &out, outMasks), 0);
        EXPECT_EQ(std::vector<int>(inMasks, inMasks + in), c.in);
        EXPECT_EQ(std::vector<int>(outMasks, outMasks + out), c.out);
    }
    int in = 0, out = 0, masks[20];
    // Differs from a registered name only in the case of one letter, so the lookup must be
    // case-sensitive. Both mask parameters can share one array here because its content is not
    // read.
    EXPECT_EQ(CQuarnSrchUtil::GetArgmentInfo("CQuarnSrchlim", &in, masks, &out, masks), 1);
    EXPECT_EQ(CQuarnSrchUtil::GetArgmentInfo("CQuarnSrchCalc", &in, masks, &out, masks), 1) << "a layout base";
    EXPECT_EQ(CQuarnSrchUtil::GetArgmentInfo("CQuarnSrchSubRoutine", &in, masks, &out, masks), 1);
}

TEST(QuarnSrchUtil, BuildsRegisteredClassesAndRebuildsThemFromTheirElements)
{
    Engine eng;
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    // The set is made directly and not loaded from a rule, so the datum the function writes to
    // must be created first.
    ASSERT_TRUE(set.CreateData("val", 1));
    CQuarnRulElmList elms;
    // In argument order: the value, the low bound and the high bound. 200 limited to 0..127 gives
    // 127.
    for (double v : {200.0, 0.0, 127.0}) {
        elms.push_back(std::make_unique<CQuarnRulElm>());
        elms.back()->SetData(v);
    }
    elms.push_back(std::make_unique<CQuarnRulElm>());
    elms.back()->SetRulData(set.GetDataVal(1));
    std::unique_ptr<CQuarnSrchEvnt> f;
    ASSERT_EQ(CQuarnSrchUtil::MakeEvnt(&set, "CQuarnSrchLim", 7, &elms, &f), 0);
    // Destroys the elements before the function runs; a function that had kept pointers to them
    // would now read freed memory.
    elms.clear();
    EXPECT_STREQ(f->GetClassNameA(), "CQuarnSrchLim");
    EXPECT_EQ(f->GetEvntNo(), 7u);
    EXPECT_EQ(f->GetInNum(), 3);
    EXPECT_EQ(f->GetOutNum(), 1);
    f->Search();
    EXPECT_EQ(set.GetDataVal(1)->GetData(), 127.0) << "the function kept its own copies";

    // These pointers still belong to f. They must be used while that function lives, which is only
    // until the refused build below empties f.
    std::vector<const CQuarnRulElm*> own;
    f->GetRulElmList(own);
    std::unique_ptr<CQuarnSrchEvnt> copy;
    ASSERT_EQ(CQuarnSrchUtil::MakeEvnt(&set, f->GetClassNameA(), f->GetEvntNo(), own, &copy), 0);
    EXPECT_EQ(copy->GetRulElmI(3)->GetData(), 127.0);

    // f holds a working function before this call, so the null expected next shows that a refused
    // build clears the result and does not leave the old one.
    EXPECT_EQ(CQuarnSrchUtil::MakeEvnt(&set, "CQuarnSrchKeyMore", 1, &elms, &f), 1) << "not built yet";
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(CQuarnSrchUtil::MakeEvnt(&set, "CQuarnSrchLim", 1, static_cast<const CQuarnRulElmList*>(nullptr), &f), 1);
}

TEST(QuarnSrchUtil, ABuildTakingTheElementsHoldsThoseItWasGivenAndNoOthers)
{
    Engine eng;
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    ASSERT_TRUE(set.CreateData("val", 1));
    // The bounds of a limit, then the value it limits and where it writes.
    const auto statement = [&](double low, double high, double value) {
        CQuarnRulElmList elms;
        // The limit takes its value first, so the elements go in as value, low, high and then the
        // output, not in the order of the parameters above.
        for (double v : {value, low, high}) {
            elms.push_back(std::make_unique<CQuarnRulElm>());
            elms.back()->SetData(v);
        }
        elms.push_back(std::make_unique<CQuarnRulElm>());
        elms.back()->SetRulData(set.GetDataVal(1));
        return elms;
    };
    CQuarnRulElmList given = statement(0.0, 127.0, 200.0);
    // Remembers the addresses before the hand-over. Finding the same ones inside the function
    // afterwards proves that the elements were moved and not copied.
    std::vector<const CQuarnRulElm*> made;
    for (const auto& e : given)
        made.push_back(e.get());
    std::unique_ptr<CQuarnSrchEvnt> taking;
    ASSERT_EQ(CQuarnSrchUtil::MakeEvntTaking(&set, "CQuarnSrchLim", 3, given, &taking), 0);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(taking->GetRulElmI(k), made[static_cast<size_t>(k - 1)]);
    EXPECT_EQ(taking->GetRulElmO(1), made[3]);
    // The list keeps its four slots, but each is empty now, so it has to be filled again before
    // another build can use it.
    for (const auto& e : given)
        EXPECT_EQ(e, nullptr);

    // The hand-over ends with the build: a build after it from the same
    // list copies, and a function rebuilt from the one that took its
    // elements copies them too.
    given = statement(0.0, 100.0, 300.0);
    const CQuarnRulElmList& kept = given;
    std::unique_ptr<CQuarnSrchEvnt> copying;
    ASSERT_EQ(CQuarnSrchUtil::MakeEvnt(&set, "CQuarnSrchLim", 4, &kept, &copying), 0);
    std::vector<const CQuarnRulElm*> own;
    taking->GetRulElmList(own);
    std::unique_ptr<CQuarnSrchEvnt> rebuilt;
    ASSERT_EQ(CQuarnSrchUtil::MakeEvnt(&set, "CQuarnSrchLim", 5, own, &rebuilt), 0);
    std::vector<const CQuarnRulElm*> copied, again;
    copying->GetRulElmList(copied);
    rebuilt->GetRulElmList(again);
    ASSERT_EQ(copied.size(), kept.size());
    ASSERT_EQ(again.size(), own.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        // The copying build must leave its source whole: the list still owns its elements, while
        // the function holds others at different addresses.
        ASSERT_NE(kept[i], nullptr);
        EXPECT_NE(copied[i], kept[i].get());
        EXPECT_NE(again[i], own[i]);
    }
    // All three write to _val1, so each result is read right after its own run. The limits differ
    // on purpose: 200 in 0..127 gives 127 and 300 in 0..100 gives 100, so a result left by the
    // previous function would be noticed.
    const std::pair<CQuarnSrchEvnt*, double> runs[] = {{taking.get(), 127.0}, {copying.get(), 100.0},
                                                       {rebuilt.get(), 127.0}};
    for (const auto& [f, limited] : runs) {
        SCOPED_TRACE(f->GetEvntNo());
        f->Search();
        EXPECT_EQ(set.GetDataVal(1)->GetData(), limited);
    }
}

TEST(QuarnSrchUtil, LetsLaterFamiliesEnterTheirClasses)
{
    // A minimal function with one input and one output, which makes the two elements its maker is
    // registered for. It bears a name that already has a signature, since a maker for an unknown
    // name is refused.
    struct Probe : CQuarnSrchEvnt {
        Probe(CQuarnRulSet* s, UINT no, const CQuarnRulElm* i1, const CQuarnRulElm* o1)
            : CQuarnSrchEvnt(s, no, {i1}, {o1})
        {
        }
        VX_SRCH_NAME(CQuarnSrchTrkSelected)
    };
    EXPECT_EQ(CQuarnSrchUtil::RegisterMaker("CQuarnSrchNoSuchName", &MakeSrch<Probe, 2>), 1);
    ASSERT_EQ(CQuarnSrchUtil::RegisterMaker("CQuarnSrchTrkSelected", &MakeSrch<Probe, 2>), 0);
    Engine eng;
    eng.LoadWork(Work("w1:1/1/0, Note, 60, 240\n"));
    EXPECT_EQ(eng.LoadRule("#set:1\n#func1:CQuarnSrchTrkSelected(_thisEvnt,&_val1)\n#prob:1"), 0);
    // Makers are entered for the whole process, not for one engine, so the probe is taken out
    // again to keep it from later tests. The same rule that loaded a moment ago must then fail to
    // load.
    CQuarnSrchUtil::RegisterMaker("CQuarnSrchTrkSelected", nullptr);
    EXPECT_EQ(eng.LoadRule("#set:1\n#func1:CQuarnSrchTrkSelected(_thisEvnt,&_val1)\n#prob:1"), 1);
}
