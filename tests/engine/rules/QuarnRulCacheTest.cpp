#include "RulFixture.h"

#include "engine/rules/QuarnRulCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace rules_test;

const char* const kCacheNotes = "w1:1/1/0, Note, 60, 240\nw2:1/2/0, Note, 62, 240\nw3:1/3/0, Note, 64, 240\n";

// Each note takes the key the note before it left in the set's datum 5
// (none before the first: 0) for its probability: a run leaves the set
// holding the last note's key, which a second run of the rule starts from.
const std::string kKeyBeforeRule = "#set:1\n#func1:CQuarnSrchCopy(_val5,&_val6)\n"
                                   "#func2:CQuarnSrchCopy(_thisEvnt.Key,&_val5)\n#prob:_val6/1000";

// Every note's probability after one run.
std::vector<double> RunOnce(Engine& eng)
{
    eng.driver.Create();
    std::vector<double> probs;
    for (DWORD n = 1; n <= 3; ++n)
        probs.push_back(eng.Evnt(n)->GetProb(1));
    return probs;
}

TEST(QuarnRulCache, FindsARuleOnlyForTheTextItWasKeptFor)
{
    const CExStringList kept = Lines("#set:1\n#val1:2\n#prob:_val1/4\n#set:2\n#prob:1");
    Engine eng;
    eng.LoadWork(Work(kCacheNotes));
    ASSERT_EQ(eng.loader.LoadRul(kept), 0);
    CQuarnRulCache cache;
    ASSERT_EQ(cache.Keep(kept, eng.rul), 0);

    struct Case {
        const char* name;
        const char* text;
        bool found;
    };
    const Case cases[] = {
        {"the same text", "#set:1\n#val1:2\n#prob:_val1/4\n#set:2\n#prob:1", true},
        {"one statement changed", "#set:1\n#val1:3\n#prob:_val1/4\n#set:2\n#prob:1", false},
        {"a statement more", "#set:1\n#val1:2\n#prob:_val1/4\n#set:2\n#prob:1\n#prob:1", false},
        {"the last statement missing", "#set:1\n#val1:2\n#prob:_val1/4\n#set:2", false},
        {"two statements swapped", "#set:1\n#prob:_val1/4\n#val1:2\n#set:2\n#prob:1", false},
        {"a line cut in two", "#set:1\n#val1:2\n#prob:_val1/4\n#set:2\n#prob:\n1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CQuarnRul* found = cache.Find(Lines(c.text));
        EXPECT_EQ(found != nullptr, c.found);
        if (found)
            EXPECT_EQ(found->GetCount(), 2);
    }
    EXPECT_EQ(cache.GetReuseCount(), 1u);
    EXPECT_EQ(cache.GetCount(), 1u);
}

TEST(QuarnRulCache, ACopyOfAKeptRuleRunsAsAFreshCompileAfterTheCompiledOneRanAndWentAway)
{
    const CExStringList text = Lines(kKeyBeforeRule);
    std::vector<double> fresh, rerun;
    CQuarnRulCache cache;
    {
        Engine eng;
        eng.LoadWork(Work(kCacheNotes));
        ASSERT_EQ(eng.loader.LoadRul(text), 0);
        ASSERT_EQ(cache.Keep(text, eng.rul), 0);
        fresh = RunOnce(eng);
        rerun = RunOnce(eng);
    }
    EXPECT_EQ(fresh, (std::vector<double>{0, 0.060, 0.062}));
    // What a run leaves in the rule changes the next run of it.
    EXPECT_EQ(rerun, (std::vector<double>{0.064, 0.060, 0.062}));

    for (int channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel);
        const CQuarnRul* kept = cache.Find(text);
        ASSERT_NE(kept, nullptr);
        Engine eng;
        eng.LoadWork(Work(kCacheNotes));
        ASSERT_EQ(eng.rul.CopyFrom(*kept), 0);
        EXPECT_EQ(RunOnce(eng), fresh);
    }
}

TEST(QuarnRulCache, KeepsTheMostRecentlyUsedTextsUpToItsBound)
{
    Engine eng;
    eng.LoadWork(Work(kCacheNotes));
    const auto text = [](int set) { return Lines("#set:" + std::to_string(set) + "\n#prob:1"); };
    const auto keep = [&](CQuarnRulCache& cache, int set) {
        ASSERT_EQ(eng.loader.LoadRul(text(set)), 0);
        ASSERT_EQ(cache.Keep(text(set), eng.rul), 0);
    };
    CQuarnRulCache cache(2);
    keep(cache, 1);
    keep(cache, 2);
    ASSERT_NE(cache.Find(text(1)), nullptr);
    keep(cache, 3);
    EXPECT_EQ(cache.GetCount(), 2u);
    EXPECT_NE(cache.Find(text(1)), nullptr) << "used last before 3 came";
    EXPECT_EQ(cache.Find(text(2)), nullptr) << "the least recently used goes";
    const CQuarnRul* three = cache.Find(text(3));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->GetSetNo(0), 3);

    keep(cache, 3);
    EXPECT_EQ(cache.GetCount(), 2u) << "kept again in place of the first";

    CQuarnRulCache none(0);
    keep(none, 1);
    EXPECT_EQ(none.GetCount(), 0u);
    EXPECT_EQ(none.Find(text(1)), nullptr);
}

} // namespace
