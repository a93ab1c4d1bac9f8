#include "rulegen/framework/RuleTextLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
        // Appended, they follow what the list held.
        std::vector<std::string> list{"; before"};
        AppendRuleTextLines(c.text, list);
        ASSERT_EQ(list.size(), c.lines.size() + 1);
        EXPECT_EQ(list.front(), "; before");
        EXPECT_TRUE(std::equal(c.lines.begin(), c.lines.end(), list.begin() + 1));
    }
}

TEST(RuleTextLines, TextsEndingInLineFeedsCutApartGiveTheLinesOfTheJoin)
{
    // A header and a body as a rule text is written, and the join's lines
    // where the body opens with a line feed or holds a carriage return.
    const std::string header = "; header\n;\n";
    for (const std::string body : {"\n\n#set:1\n#prob:1\n", "#set:1\r\n#prob:1", ""}) {
        SCOPED_TRACE(body);
        std::vector<std::string> lines;
        AppendRuleTextLines(header, lines);
        AppendRuleTextLines(body, lines);
        EXPECT_EQ(lines, SplitRuleTextLines(header + body));
    }
}

} // namespace
