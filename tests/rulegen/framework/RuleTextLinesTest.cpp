/*
 * Checks the cutting of a text into lines in three forms: returned as a new list, appended to a
 * list, or written over a list from a given place. In each form a line feed ends a line and one
 * carriage return right before it is dropped, so the forms have to agree on the same text.
 * WriteRuleTextLines also moves its count on, which lets several texts be written one after
 * another.
 */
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
    // In "a\rb\n\r\r\n" the second line has two carriage returns before the feed; one goes and one
    // stays.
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

// This holds because the header ends in a line feed; without one, its last piece and the body's
// first line would be one line in the join and two entries here.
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
        // Written over the lines of a longer text, the same.
        std::vector<std::string> over(9, std::string(30, 'x'));
        size_t count = 0;
        WriteRuleTextLines(header, over, count);
        WriteRuleTextLines(body, over, count);
        // With the first body, count goes from 0 to 2 for the header and on to 6; the list stays 9
        // long until it is cut here.
        over.resize(count);
        EXPECT_EQ(over, lines);
    }
}

TEST(RuleTextLines, WrittenOverAListEachLineTakesTheRoomOfTheOneItReplaces)
{
    // Long enough for the usual std::string implementations to keep the text on the heap, so its
    // address survives when the list grows and moves its strings. A short line kept inside the
    // string object would change address.
    const std::string a(40, 'a');
    const std::string b(60, 'b');
    struct Case {
        const char* name;
        std::vector<std::string> before;
        size_t from;
        std::string text;
        std::vector<std::string> after; // the list, its lines past the count included
        size_t count;
    };
    const Case cases[] = {
        {"over nothing", {}, 0, "#set:1\n#prob:1\n", {"#set:1", "#prob:1"}, 2},
        {"over fewer lines", {a}, 0, "x\n" + b + "\n", {"x", b}, 2},
        {"over more lines, the rest as it was", {a, b, "c"}, 0, "#set:1\n", {"#set:1", b, "c"}, 1},
        {"from a place on", {"keep", a}, 1, "y\nz\n", {"keep", "y", "z"}, 3},
        {"from the end", {"keep"}, 1, "y\n", {"keep", "y"}, 2},
        {"empty lines over long ones", {a, b}, 0, "\n\r\n", {"", ""}, 2},
        {"a longer line over a short one", {"s", a}, 0, b + "\n", {b, a}, 1},
        {"no line over lines", {a}, 0, "", {a}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = c.before;
        std::vector<const char*> rooms;
        for (const std::string& line : lines)
            rooms.push_back(line.data());
        // count goes in as the first place to write and comes out as one past the last line
        // written; entries from there on stay as they were.
        size_t count = c.from;
        WriteRuleTextLines(c.text, lines, count);
        EXPECT_EQ(lines, c.after);
        EXPECT_EQ(count, c.count);
        // A line that fits the room of the one before it is written there.
        for (size_t i = c.from; i < std::min(count, rooms.size()); ++i)
            if (lines[i].size() <= c.before[i].capacity())
                EXPECT_EQ(lines[i].data(), rooms[i]) << i;
    }
}

} // namespace
