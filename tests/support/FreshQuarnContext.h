#pragma once
// Test-only: every test of a test program runs in a fresh engine context, so
// what one test leaves in the engine (messages, cache, library path,
// registrations, the search functions' host) never reaches the next. A test
// folder installs it from one source with InstallFreshQuarnContext().

#include "engine/work/QuarnContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace vxtest {

class FreshQuarnContext : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { m_pScope = std::make_unique<CQuarnContextScope>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { m_pScope.reset(); }

private:
    std::unique_ptr<CQuarnContextScope> m_pScope;
};

inline bool InstallFreshQuarnContext()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshQuarnContext);
    return true;
}

} // namespace vxtest
