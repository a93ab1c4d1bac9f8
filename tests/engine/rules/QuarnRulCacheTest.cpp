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

// A text compiled before is told from one that was not by every byte of
// every line, wherever it lies in its line and however long the line is:
// one taken for another would be kept where it never comes again.
TEST(QuarnRulCache, TellsATextCompiledBeforeByEveryByteOfItsLines)
{
    CQuarnRulCache cache;
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123";
    for (size_t len = 1; len <= letters.size(); ++len)
        for (size_t at = 0; at < len; ++at) {
            std::string line = letters.substr(0, len);
            line[at] = '#';
            const CExStringList text = {CExString("#set:1"), CExString(line), CExString("#prob:1")};
            SCOPED_TRACE(line);
            EXPECT_FALSE(cache.CompiledBefore(text));
            EXPECT_TRUE(cache.CompiledBefore(text));
        }
    // The same bytes cut into lines elsewhere are another text.
    EXPECT_FALSE(cache.CompiledBefore(CExStringList{CExString("abcdefghi"), CExString("jk")}));
    EXPECT_FALSE(cache.CompiledBefore(CExStringList{CExString("abcdefgh"), CExString("ijk")}));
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

namespace {

using namespace rules_test;

// Subroutine 5 doubles its one input.
const std::string kDoubling = "#sub:5\n#in1:_val3\n#val4:_val3*2\n#out1:_val4\n";
// Set 1 calls it; set 2 runs a conditional call of subroutine 6, which
// builds no call where the rule holds no subroutine 6; set 4 reads no
// subroutine and keeps a key from one note to the next.
const std::string kCalling = "#set:1\n#sub5(_thisEvnt.Key,&_val1)\n#prob:_val1/1000\n";
const std::string kConditional = "#set:2\n#val2:1\n#sub6:_val2(_thisEvnt.Key,&_val1)\n#prob:1\n";
const std::string kPlain = "#set:4\n#func1:CQuarnSrchCopy(_val5,&_val6)\n"
                           "#func2:CQuarnSrchCopy(_thisEvnt.Key,&_val5)\n#prob:_val6/1000\n";

// What loading a text gave: its code, the loader's reports, each set with
// the classes of its entries in order, and every note's probability of each
// set after a run and after a second one.
struct Loaded {
    int code = 0;
    std::vector<std::string> reports;
    std::vector<std::string> sets;
    std::vector<double> probs;
    bool operator==(const Loaded&) const = default;
};

Loaded LoadAndRun(const std::string& text, CQuarnRulCache* cache)
{
    Engine eng;
    eng.LoadWork(Work(kCacheNotes));
    Loaded out;
    eng.loader.SetReport([&](const CExString&, const CExString& msg, const CExString& op, const CExString& detail) {
        out.reports.push_back(op + ": " + msg + " " + detail);
    });
    eng.loader.SetRulCache(cache);
    out.code = eng.LoadRule(text);
    for (const auto& set : eng.rul.GetRulSetList()) {
        std::string d = std::to_string(set->GetSetNo()) + ":";
        for (const CQuarnSrchEvnt* f : set->GetSrchEvntList())
            d += std::string(" ") + f->GetClassNameA();
        out.sets.push_back(d);
    }
    for (int run = 0; run < 2; ++run) {
        eng.driver.Create();
        for (const auto& set : eng.rul.GetRulSetList())
            for (DWORD n = 1; n <= 3; ++n)
                out.probs.push_back(eng.Evnt(n)->GetProb(static_cast<UINT>(set->GetSetNo())));
    }
    return out;
}

TEST(QuarnRulCacheSets, ASetKeptFromOneTextLoadsInAnotherAsCompilingItThereWould)
{
    // The first text, loaded twice so that its sets are kept, and run.
    const std::string first = kDoubling + kCalling + kConditional + kPlain;
    struct Case {
        const char* name;
        std::string text;
        bool reused; // whether some set came from the cache
    };
    const Case cases[] = {
        {"the same subroutine, other sets around", kDoubling + "#set:9\n#prob:1\n" + kPlain + kCalling, true},
        {"the subroutine's input of another kind", "#sub:5\n#in1:_str3\n#out1:_str3\n" + kCalling, false},
        {"the subroutine takes an input more",
         "#sub:5\n#in1:_val3\n#in2:_val5\n#val4:_val3*2+_val5\n#out1:_val4\n" + kCalling, false},
        {"the subroutine gives no output", "#sub:5\n#in1:_val3\n#val4:_val3*2\n" + kCalling, false},
        {"no subroutine 5", kCalling + kPlain, true},
        {"a subroutine 6 for the conditional call",
         kDoubling + "#sub:6\n#in1:_val1\n#out1:_val1\n" + kConditional, false},
        {"the set's number taken before it", kDoubling + "#set:4\n#prob:0.5\n" + kPlain + kCalling, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuarnRulCache cache;
        for (int pass = 0; pass < 2; ++pass)
            ASSERT_EQ(LoadAndRun(first, &cache).code, 0);
        ASSERT_GT(cache.GetSetCount(), 0u);
        const Loaded fresh = LoadAndRun(c.text, nullptr);
        const Loaded kept = LoadAndRun(c.text, &cache);
        EXPECT_EQ(kept, fresh);
        EXPECT_EQ(cache.GetSetReuseCount() > 0, c.reused);
        // A second copy starts where the first did, after that one ran.
        EXPECT_EQ(LoadAndRun(c.text, &cache), fresh);
    }
}

TEST(QuarnRulCacheSets, KeepsASetTheSecondTimeItsLinesCompileAndOnlyWhenTheyCompiledWhole)
{
    CQuarnRulCache cache;
    ASSERT_EQ(LoadAndRun(kPlain, &cache).code, 0);
    EXPECT_EQ(cache.GetSetCount(), 0u) << "met once";
    ASSERT_EQ(LoadAndRun(kPlain + kCalling, &cache).code, 1) << "set 1 calls a subroutine the text lacks";
    EXPECT_EQ(cache.GetSetCount(), 1u) << "set 4 met twice; set 1 refused";
    ASSERT_EQ(LoadAndRun(kCalling, &cache).code, 1);
    EXPECT_EQ(cache.GetSetCount(), 1u) << "a refused set is never kept";
    ASSERT_EQ(LoadAndRun("#set:7\n" + kPlain.substr(7), &cache).code, 0);
    EXPECT_EQ(cache.GetSetReuseCount(), 0u) << "another number, other lines";
    ASSERT_EQ(LoadAndRun(kPlain, &cache).code, 0);
    EXPECT_EQ(cache.GetSetReuseCount(), 1u);
    cache.Clear();
    EXPECT_EQ(cache.GetSetCount(), 0u);
    ASSERT_EQ(LoadAndRun(kPlain, &cache).code, 0);
    EXPECT_EQ(cache.GetSetCount(), 0u) << "what was noted went with the kept sets";
}

} // namespace
