#include "engine/search/SrchRegistry.h"

#include "SearchFixture.h"

#include <string>

using namespace search_test;

namespace {

// Builds every registered name with empty elements; the names that do not
// build are listed.
std::string Unbuilt(CQuarnRulSet* set)
{
    std::string missing;
    for (int i = 0; const char* name = CQuarnSrchUtil::GetName(i); ++i) {
        std::unique_ptr<CQuarnSrchEvnt> f = BuildEmpty(set, name, 7);
        if (!f || std::string(f->GetClassNameA()) != name || f->GetEvntNo() != 7u)
            missing += std::string(missing.empty() ? "" : ", ") + name;
    }
    return missing;
}

} // namespace

TEST(SrchRegistry, EveryRegisteredNameBuildsItsOwnClass)
{
    SearchEngine eng;
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    EXPECT_EQ(Unbuilt(&set), "") << "names that do not build through the factory yet";
}

TEST(SrchRegistry, BuiltFunctionsKeepTheSignaturesArgumentCounts)
{
    SearchEngine eng;
    eng.LoadWork(Work("w1:1/1/0, Note, 60, 240\n"));
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    set.SetWrkEvnt(eng.Evnt(1));
    for (int i = 0; const char* name = CQuarnSrchUtil::GetName(i); ++i) {
        std::unique_ptr<CQuarnSrchEvnt> f = BuildEmpty(&set, name);
        if (!f)
            continue;
        SCOPED_TRACE(name);
        int inNum = 0, outNum = 0;
        int in[CQuarnSrchUtil::kMaskSlots] = {}, out[CQuarnSrchUtil::kMaskSlots] = {};
        ASSERT_EQ(CQuarnSrchUtil::GetArgmentInfo(CExString(name), &inNum, in, &outNum, out), 0);
        EXPECT_EQ(f->GetInNum(), inNum);
        EXPECT_EQ(f->GetOutNum(), outNum);
        // Empty operands make every function fail softly, never crash.
        f->Search();
    }
}

// Whether a function keeps the events (and so the still stretch of a set's
// run) is looked up once for its class: every class answers as its name is
// listed, however many of its functions are built, and a class derived
// from another answers for its own name.
TEST(SrchRegistry, EveryClassKeepsEventsAsItsNameIsListed)
{
    SearchEngine eng;
    CQuarnRulSet set(&eng.rul, &eng.wrk);
    for (int i = 0; const char* name = CQuarnSrchUtil::GetName(i); ++i) {
        SCOPED_TRACE(name);
        const bool listed = CQuarnSrchEvnt::KeepsEvents(name);
        for (int copy = 0; copy < 2; ++copy) {
            std::unique_ptr<CQuarnSrchEvnt> f = BuildEmpty(&set, name);
            if (!f)
                break;
            EXPECT_EQ(f->KeepsEvents(), listed);
            EXPECT_EQ(f->KeepsEvents(), listed);
        }
    }
    EXPECT_TRUE(CQuarnSrchEvnt::KeepsEvents("CQuarnSrchGetNoteInfo"));
    EXPECT_FALSE(CQuarnSrchEvnt::KeepsEvents("CQuarnSrchGetArrayEvnt"));
    EXPECT_FALSE(CQuarnSrchEvnt::KeepsEvents("CQuarnSrchSubRoutine"));
}

TEST(SrchRegistry, RegisteringTwiceChangesNothing)
{
    RegisterAllSearchFunctions();
    RegisterAllSearchFunctions();
    SearchEngine eng;
    ASSERT_EQ(eng.Load(Work("w1:1/1/0, Note, 60, 240\n"), "#set:1\n#func1:CQuarnSrchIsEvnt(_thisEvnt,&_val1)\n#prob:_val1"),
              0);
    EXPECT_DOUBLE_EQ(SearchEngine::Of(eng.Run(1), 1).prob, 1.0);
}
