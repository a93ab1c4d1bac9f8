// A work event's results when memory runs out at a chosen allocation
// (AllocationFailure.h), whichever it is: a result that cannot be stored
// throws, as a result left out would change what the conversion writes.

#include "AllocationFailure.h"

#include "engine/work/QuarnPrmExp.h"
#include "engine/work/QuarnWrkEvnt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Each store of a result, failed at each of its allocations in turn: it
// throws, or it holds the result. None answers as if it had stored it and
// holds nothing.
TEST(WorkEventOutOfMemory, AResultThatCannotBeStoredThrowsInsteadOfGoingMissing)
{
    CQuarnWrkEvnt source;
    ASSERT_EQ(source.SetProb(40, 0.25), 1);
    ASSERT_EQ(source.SetOut(900, 3), 1);
    const CExStringList texts = {CExString("Note 1 2 3"), CExString("Vel 80")};
    struct Case {
        const char* name;
        std::function<void(CQuarnWrkEvnt&)> store;
        std::function<bool(const CQuarnWrkEvnt&)> holds;
    };
    const Case cases[] = {
        {"probability", [](CQuarnWrkEvnt& e) { e.SetProb(700, 0.5); },
         [](const CQuarnWrkEvnt& e) { return e.GetProb(700) == 0.5; }},
        {"register", [](CQuarnWrkEvnt& e) { e.SetExv(300, 7); }, [](const CQuarnWrkEvnt& e) { return e.GetExv(300) == 7; }},
        {"output", [](CQuarnWrkEvnt& e) { e.SetOut(5, 1); }, [](const CQuarnWrkEvnt& e) { return e.GetOut(5) == 1; }},
        {"search", [](CQuarnWrkEvnt& e) { e.SetSearch(64, 2); },
         [](const CQuarnWrkEvnt& e) { return e.GetSearch(64) == 2; }},
        {"error", [](CQuarnWrkEvnt& e) { e.SetErr(130, 1); }, [](const CQuarnWrkEvnt& e) { return e.GetErr(130) == 1; }},
        {"expression texts", [&](CQuarnWrkEvnt& e) { e.SetExpEvntList(9, &texts); },
         [&](const CQuarnWrkEvnt& e) { return e.HasExpEvntList(9) && *e.GetExpEvntList(9) == texts; }},
        {"expression texts moved", [&](CQuarnWrkEvnt& e) { e.SetExpEvntList(9, CExStringList(texts)); },
         [&](const CQuarnWrkEvnt& e) { return e.HasExpEvntList(9) && *e.GetExpEvntList(9) == texts; }},
        {"record", [](CQuarnWrkEvnt& e) { e.SetPrmExpArray(3, std::make_unique<CQuarnPrmExp>()); },
         [](const CQuarnWrkEvnt& e) { return e.GetPrmExpArray(3) != nullptr; }},
        {"probabilities copied", [&](CQuarnWrkEvnt& e) { e.CopyProbArray(source.GetProbArray()); },
         [](const CQuarnWrkEvnt& e) { return e.GetProb(40) == 0.25; }},
        {"outputs copied", [&](CQuarnWrkEvnt& e) { e.CopyOutArray(source.GetOutArray()); },
         [](const CQuarnWrkEvnt& e) { return e.GetOut(900) == 3; }},
    };
    // Which allocations a store makes depends on what the pools of rows
    // and records hold already: a store may find all it needs there.
    int failures = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint64_t nth = 1;; ++nth) {
            SCOPED_TRACE("allocation " + std::to_string(nth));
            CQuarnWrkEvnt e;
            allocfail::FailAt(nth);
            bool threw = false;
            try {
                c.store(e);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            const bool failed = allocfail::Failed();
            allocfail::Reset();
            if (!failed) {
                EXPECT_TRUE(c.holds(e)) << "past the store's allocations it holds the result";
                break;
            }
            ++failures;
            EXPECT_TRUE(threw) << "memory running out is no result quietly left out";
        }
    }
    EXPECT_GE(failures, 5) << "the stores ask for memory";
}

} // namespace
