#include "rulegen/framework/RuleTextLines.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleTextLines, OneEntryPerLineFeed)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"nothing", "", {}},
        {"two lines", "#set:1\n#prob:1\n", {"#set:1", "#prob:1"}},
        {"empty lines stay", "\n\n#set:1\n", {"", "", "#set:1"}},
        {"carriage return before the feed goes", "#set:1\r\n#prob:1\r\n\r\n", {"#set:1", "#prob:1", ""}},
        {"carriage return elsewhere stays", "a\rb\n\r\r\n", {"a\rb", "\r"}},
        {"a last piece without feed is kept", "#set:1\n#prob:1", {"#set:1", "#prob:1"}},
        {"a lone carriage return at the end is no line end", "x\r", {"x\r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitRuleTextLines(c.text), c.lines);
    }
}

} // namespace
