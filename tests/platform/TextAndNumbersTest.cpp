/*
 * Pins platform helpers to exact expected results: UTF-8 and UTF-16 conversion, C-style number
 * parsing and formatting, GUID text, and a seeded random generator. Most tests are tables or
 * direct calls with literal answers, so a changed edge case shows up as a wrong value. The
 * clock-seeding tests can't name exact draws and check how widely the results spread. Each test
 * builds its own objects; the one piece of process-wide state touched is the numeric locale, which
 * its test saves first and restores last.
 */
#include "platform/CRuntime.h"
#include "platform/Guid.h"
#include "platform/Random15.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdarg>
#include <cmath>
#include <limits>
#include <set>

namespace {

// AppendFormatCV through a variadic call.
void AppendTo(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// The format attribute sits on a separate declaration because GCC does not accept it in this
// position on a definition; it lets the compiler check callers' arguments against the format.
void AppendTo(std::string& out, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    AppendFormatCV(out, fmt, args);
    va_end(args);
}

TEST(TextCodec, RoundTripsAcrossPlanes)
{
    const std::string text = "Gt \xE3\x82\xAE\xE3\x82\xBF\xE3\x83\xBC \xF0\x9F\x8E\xB8";
    const std::u16string wide = Utf8ToUtf16(text);
    // 3 units for "Gt ", 3 for the katakana, 1 for the space and 2 for the emoji.
    EXPECT_EQ(wide.size(), 9u); // the emoji is a surrogate pair
    EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(TextCodec, BrokenInputBecomesReplacementCharacters)
{
    // A lead byte with no continuation gives one U+FFFD; the two-byte overlong form below also
    // gives one, not one per byte.
    EXPECT_EQ(Utf8ToUtf16("\xC3"), u"\uFFFD");
    EXPECT_EQ(Utf8ToUtf16("\xC0\x80"), u"\uFFFD"); // overlong
    // A high surrogate with no partner comes out as the UTF-8 bytes of U+FFFD, not as an encoded
    // surrogate.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(CRuntime, LongConversionsSaturateAt32Bits)
{
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"123abc", 123},        {"  -42", -42},         {"2147483647", 2147483647},
        {"2147483648", 2147483647}, {"-99999999999", INT32_MIN}, {"x", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToLong32(c.text), c.value);
    }
    // 2^32 is one past the largest value and clamps instead of wrapping to 0. The minus sign in
    // "-1" is accepted and also ends at the top value.
    EXPECT_EQ(StrToULong32("4294967296"), 0xFFFFFFFFu);
    EXPECT_EQ(StrToULong32("0x10", nullptr, 16), 16u);
    EXPECT_EQ(StrToULong32("-1"), 0xFFFFFFFFu);
    const char* end = nullptr;
    StrToLong32("17 rest", &end);
    // The end pointer stops right after the last digit, so the space stays in the rest.
    EXPECT_STREQ(end, " rest");
}

TEST(CRuntime, NumbersIgnoreTheProcessLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that the query returned.
    const std::string saved = old ? old : "C";
    // A locale with a decimal comma, where the machine has one.
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    // Under a decimal comma plain printf would write "0,500000000", and plain strtod would stop at
    // the dot in "0.7" and return 0. If neither locale is installed, these checks run under the
    // current one.
    EXPECT_EQ(FormatC("%.9f", 0.5), "0.500000000");
    EXPECT_DOUBLE_EQ(StrToDouble("0.7"), 0.7);
    EXPECT_DOUBLE_EQ(AtoF("1.25e1"), 12.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
    (void)switched;
}

TEST(CRuntime, DoubleToIntegerSaturates)
{
    EXPECT_EQ(SaturateToInt32(std::nan("")), 0);
    EXPECT_EQ(SaturateToInt32(1e20), INT32_MAX);
    EXPECT_EQ(SaturateToInt32(-std::numeric_limits<double>::infinity()), INT32_MIN);
    // Truncates toward zero; rounding down would give -4.
    EXPECT_EQ(SaturateToInt32(-3.9), -3);
    EXPECT_EQ(SaturateToInt64(1e300), INT64_MAX);
}

TEST(CRuntime, FormatsAsPrintfWithAndWithoutItsConversionsOfWholeNumbersAndTexts)
{
    // Formats of "%d" and "%s" alone are written without printf; the others
    // go to it. Both give what printf gives.
    const std::string longText(300, 't');
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"statement", FormatC("#func%d:CQuarnSrchGetNoteInfo( _evnt1, %d, &_val%d)", 12, 8, 3),
         "#func12:CQuarnSrchGetNoteInfo( _evnt1, 8, &_val3)"},
        {"ends of int", FormatC("%d|%d|%d|%d", INT_MIN, INT_MAX, 0, -7), "-2147483648|2147483647|0|-7"},
        {"texts", FormatC("%s%s:%s", "#name", "", "GetGrpTime"), "#name:GetGrpTime"},
        {"long text", FormatC("%s-%d", longText.c_str(), 7), longText + "-7"},
        {"no conversion", FormatC("#prob:1"), "#prob:1"},
        {"percent sign", FormatC("%d%%", 50), "50%"},
        {"width", FormatC("%5d|%-3s|", 42, "a"), "   42|a  |"},
        {"double beside", FormatC("#val%d:_val8 * %5.2lf%s", 7, 0.5, "!"), "#val7:_val8 *  0.50!"},
        {"other integer forms", FormatC("%i %u %x", -1, 7u, 255u), "-1 7 ff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }

    // Appending leaves what is there.
    std::string out = "#set:";
    // The format and its arguments reach AppendFormatCV as a va_list here, unlike the FormatC
    // calls above.
    AppendTo(out, "%d\n#name:%s", 22, "GetGrpTime");
    EXPECT_EQ(out, "#set:22\n#name:GetGrpTime");
}

TEST(CRuntime, FormatsLongOutput)
{
    // The temporary string lives until the end of the full expression, so its c_str() stays valid
    // during the call.
    const std::string s = FormatC("%s-%d", std::string(300, 'a').c_str(), 7);
    EXPECT_EQ(s.size(), 302u);
    EXPECT_EQ(s.substr(300), "-7");
}

TEST(Guid, ParsesAndPrintsTheRegistryForm)
{
    const char* text = "{9DD48DD0-9F3F-4E80-BCB5-4482A5B5240A}";
    auto g = GuidFromString(text);
    // Asserted, since the lines below dereference the result.
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Data1, 0x9DD48DD0u);
    EXPECT_EQ(g->Data4[0], 0xBC);
    EXPECT_EQ(GuidToString(*g), text);
    // The last group is one digit short here; in the next line it has full length but ends in G,
    // which is no hex digit.
    EXPECT_FALSE(GuidFromString("{9DD48DD0-9F3F-4E80-BCB5-4482A5B5240}"));
    EXPECT_FALSE(GuidFromString("{9DD48DD0-9F3F-4E80-BCB5-4482A5B5240G}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST(Random15, FollowsTheClassicSequence)
{
    Random15 r(1);
    // The first outputs of the classic generator seeded with 1.
    EXPECT_EQ(r.Next(), 41);
    EXPECT_EQ(r.Next(), 18467);
    EXPECT_EQ(r.Next(), 6334);
    Random15 a(12345), b(12345);
    for (int i = 0; i < 100; ++i) {
        const int v = a.Next();
        EXPECT_EQ(v, b.Next());
        EXPECT_GE(v, 0);
        EXPECT_LE(v, Random15::kMax);
    }
}

TEST(Random15, AFixedSeedOutlastsALaterClockSeeding)
{
    Random15 fixed;
    fixed.Seed(1);
    // Has no effect after Seed(1): the next draw is still 41, the first output for seed 1. A seed
    // given to the constructor counts as fixed too.
    fixed.SeedFromTime();
    EXPECT_EQ(fixed.Next(), 41);
    Random15 constructed(1);
    constructed.SeedFromTime();
    EXPECT_EQ(constructed.Next(), 41);
    // Without a fixed seed the clock seeds anew.
    std::set<int> firsts;
    for (int i = 0; i < 20; ++i) {
        Random15 r;
        r.SeedFromTime();
        firsts.insert(r.Next());
    }
    // Well below 20, so that a few chance repeats don't fail the test.
    EXPECT_GT(firsts.size(), 10u);
}

TEST(Random15, AHeldValueStandsForEveryDrawAndTheSequenceGoesOnAfter)
{
    Random15 r(1);
    EXPECT_EQ(r.Next(), 41);
    r.Hold(24576);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.Next(), 24576);
    // Seeding while held changes the sequence, not the answer.
    r.Seed(1);
    // This draw also shows that held draws don't advance the sequence: after Release the next
    // value is 41, where an advance would have given 18467.
    EXPECT_EQ(r.Next(), 24576);
    r.Release();
    EXPECT_EQ(r.Next(), 41);
    EXPECT_EQ(r.Next(), 18467);
    // One past the top reads back as 0, neither clamped to kMax nor returned as it is.
    r.Hold(Random15::kMax + 1);
    EXPECT_EQ(r.Next(), 0);
}

TEST(Random15, ClockSeedsTakenOneAfterAnotherStartFarApart)
{
    // The first draws of generators seeded from the clock in quick succession
    // spread over the whole range rather than following the clock.
    std::set<int> firsts;
    int low = 0;
    for (int i = 0; i < 200; ++i) {
        Random15 r;
        const int v = r.Next();
        firsts.insert(v);
        // Counts draws in the lower half. An even spread gives about 100 of 200 with a standard
        // deviation near 7, so the bounds 50 and 150 leave ample room for chance.
        low += v <= Random15::kMax / 2 ? 1 : 0;
    }
    EXPECT_GT(firsts.size(), 190u);
    EXPECT_GT(low, 50);
    EXPECT_LT(low, 150);
}

} // namespace
