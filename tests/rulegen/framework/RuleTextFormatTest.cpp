/*
 * Checks printf-style formatting into strings: RuleTextFormat returns a new string, RuleTextAppend
 * adds to the end of one the caller holds. Both must write a point in decimals whatever the
 * numeric locale of the process is.
 */
#include "rulegen/framework/RuleTextFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <string>

namespace {

TEST(RuleTextFormat, WritesTheFormsOfRuleStatements)
{
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // A width is a minimum: 0.8 becomes 0.80 and gets one space to reach 5, while -123.456 rounds
    // to the 7 characters of -123.46 and is not cut.
    const Case cases[] = {
        {"set header", RuleTextFormat("#set:%d\n#name:%s\n", 114, "initNoteInfo"), "#set:114\n#name:initNoteInfo\n"},
        {"two decimals padded to five", RuleTextFormat("%5.2lf", 0.8), " 0.80"},
        {"two decimals wider than five", RuleTextFormat("%5.2lf", -123.456), "-123.46"},
        {"four decimals", RuleTextFormat("%7.4lf", 0.12), " 0.1200"},
        {"whole ticks", RuleTextFormat("%5.0lf", 1920.0), " 1920"},
        {"plain double", RuleTextFormat("%lf", 2.0), "2.000000"},
        {"hex byte", RuleTextFormat("%02x", 0x0B), "0b"},
        {"hex word", RuleTextFormat("%04X", 0xBEEF), "BEEF"},
        {"smallest int", RuleTextFormat("%d", INT_MIN), "-2147483648"},
        {"largest int", RuleTextFormat("%d", INT_MAX), "2147483647"},
        {"percent sign", RuleTextFormat("%d%%", 50), "50%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(RuleTextFormat, AppendsWithoutTouchingWhatIsThere)
{
    std::string text = "\n\n#set:22\n";
    RuleTextAppend(text, "#val%d:%5.2lf\n", 1, 1.5);
    EXPECT_EQ(text, "\n\n#set:22\n#val1: 1.50\n");

    // A piece longer than the first try still arrives whole after the text.
    const std::string name(700, 'n');
    // The piece is 709 characters long: 6 for "#name:", 700 for the name and 3 for the rest.
    RuleTextAppend(text, "#name:%s;%d\n", name.c_str(), 7);
    EXPECT_EQ(text, "\n\n#set:22\n#val1: 1.50\n#name:" + name + ";7\n");
}

TEST(RuleTextFormat, KeepsThePointUnderADecimalCommaLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string the pointer leads
    // to.
    const std::string saved = old ? old : "C";
    // A locale with a decimal comma, where the machine has one.
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    std::string text;
    RuleTextAppend(text, "%5.2lf %7.4lf", 0.25, 1.0 / 3.0);
    const std::string piece = RuleTextFormat("%lf", 0.5);
    // The locale belongs to the whole process, so it is put back before anything is checked and
    // later tests run as before.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, " 0.25  0.3333");
    EXPECT_EQ(piece, "0.500000");
    (void)switched;
}

} // namespace
