/*
 * Pins down the text class the engine parses and prints with: byte tests, number reading and
 * writing, token splitting, stripping, comparison and construction. Most tests run a table of
 * cases through one method and compare the result and, for readers and splitters, the rest of the
 * text left for the next call. Output arguments are often filled with a marker first, so a method
 * that forgets to write them is caught. Numbers must keep 32-bit limits and the decimal point
 * whatever the locale.
 */
#include "engine/work/ExString.h"

#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(ExStringTest, CharacterTestsLookAtOneAsciiByte)
{
    // Byte 0x80 and above is never a letter, digit, blank or control byte;
    // only IsXDigit's upper-case letters count.
    const CExString s("aZ5f\v\f\x7F~\x80 ");
    struct Case {
        int pos;
        int lower, upper, digit, xdigit, space, cntrl, print, ascii;
    };
    // Position 10 is one past the ten bytes and -1 lies before them; both must answer 0 to every
    // test.
    const Case cases[] = {
        {0, 1, 0, 0, 0, 0, 0, 1, 1},  // a
        {1, 0, 1, 0, 0, 0, 0, 1, 1},  // Z
        {2, 0, 0, 1, 1, 0, 0, 1, 1},  // 5
        {3, 1, 0, 0, 0, 0, 0, 1, 1},  // f is no hex digit here
        {4, 0, 0, 0, 0, 1, 1, 0, 1},  // vertical tab
        {5, 0, 0, 0, 0, 1, 1, 0, 1},  // form feed
        {6, 0, 0, 0, 0, 0, 1, 0, 1},  // DEL
        {7, 0, 0, 0, 0, 0, 0, 1, 1},  // ~
        {8, 0, 0, 0, 0, 0, 0, 0, 0},  // 0x80
        {9, 0, 0, 0, 0, 1, 0, 1, 1},  // blank
        {10, 0, 0, 0, 0, 0, 0, 0, 0}, // beyond the text
        {-1, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(s.IsLower(c.pos), c.lower);
        EXPECT_EQ(s.IsUpper(c.pos), c.upper);
        EXPECT_EQ(s.IsDigit(c.pos), c.digit);
        EXPECT_EQ(s.IsXDigit(c.pos), c.xdigit);
        EXPECT_EQ(s.IsSpace(c.pos), c.space);
        EXPECT_EQ(s.IsCntrl(c.pos), c.cntrl);
        EXPECT_EQ(s.IsPrint(c.pos), c.print);
        EXPECT_EQ(s.IsAscii(c.pos), c.ascii);
        // The results are compared as numbers, so a true answer must be exactly 1, not just
        // nonzero. The f at position 3 counts here although IsXDigit rejects it.
        EXPECT_EQ(s.IsAlnum(c.pos), c.lower || c.upper || c.digit);
    }
    EXPECT_EQ(CExString("B").IsXDigit(0), 1);
    EXPECT_EQ(CExString("G").IsXDigit(0), 0);
}

TEST(ExStringTest, CaseChangesTouchOnlyLetters)
{
    // The return value tells whether a letter was changed: the digit at 1 and position 9 beyond
    // the end both give 0.
    CExString s("a1B");
    EXPECT_EQ(s.ToUpper(0), 1);
    EXPECT_EQ(s.ToLower(1), 0);
    EXPECT_EQ(s.ToLower(2), 1);
    EXPECT_EQ(s.ToUpper(9), 0);
    EXPECT_EQ(s, "A1b");
}

TEST(ExStringTest, ReadsNumbersWithRestAndSaturation)
{
    struct Case {
        const char* text;
        int radix;
        LONG value;
        const char* rest;
    };
    // Radix 0 takes the base from the prefix: 0x1A is 16 + 10 = 26, and 017 is octal, 8 + 7 = 15.
    // If no digit can be read, the value is 0 and the rest is the whole text.
    const Case cases[] = {
        {"1F xyz", 16, 31, " xyz"},
        {"xyz", 16, 0, "xyz"},
        {"  -42,7", 10, -42, ",7"},
        {"0x1A", 0, 26, ""},
        {"017", 0, 15, ""},
        {"99999999999", 10, INT32_MAX, ""},
        {"-99999999999", 10, INT32_MIN, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CExString rest("unchanged?");
        EXPECT_EQ(CExString(c.text).GetLong(&rest, c.radix), c.value);
        EXPECT_EQ(rest, c.rest);
    }
    // The first two results agree for different reasons: 99999999999 is held at the 32-bit
    // maximum, while -1 wraps round to it.
    EXPECT_EQ(CExString("99999999999").GetULong(10), 0xFFFFFFFFu);
    EXPECT_EQ(CExString("-1").GetULong(10), 0xFFFFFFFFu);
    EXPECT_EQ(CExString("4000000000").GetULong(10), 4000000000u);
}

TEST(ExStringTest, ReadsDecimalRealsOnly)
{
    struct Case {
        const char* text;
        double value;
        const char* rest;
    };
    // An exponent mark without digits is handed back, so "3e" gives 3 and leaves "e". In "0x10"
    // only the 0 is read. When nothing can be read, the rest keeps the whole text, sign included.
    const Case cases[] = {
        {"1.5x", 1.5, "x"},
        {" -2.5e2 ;", -250.0, " ;"},
        {"\t1.5", 1.5, ""},          // tab to carriage return are blanks
        {"\r\n2", 2.0, ""},
        {"\b1", 0.0, "\b1"},        // the bytes either side are not
        {"\x0e" "1", 0.0, "\x0e" "1"},
        {"3e", 3.0, "e"},
        {".5", 0.5, ""},
        {"0x10", 0.0, "x10"}, // no hexadecimal reals
        {"inf", 0.0, "inf"},
        {"nan", 0.0, "nan"},
        {"-", 0.0, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CExString rest;
        EXPECT_DOUBLE_EQ(CExString(c.text).GetDouble(&rest), c.value);
        EXPECT_EQ(rest, c.rest);
    }
}

TEST(ExStringTest, NumbersIgnoreADecimalCommaLocale)
{
    CommaLocale locale;
    if (!locale.active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    CExString rest;
    // A reader that followed the locale would stop at the point, giving 1 with ".5,2" as the rest.
    EXPECT_DOUBLE_EQ(CExString("1.5,2").GetDouble(&rest), 1.5);
    EXPECT_EQ(rest, ",2");
    CExString s;
    s.SetDouble(-1.25, 7);
    EXPECT_EQ(s, "-1.25");
    s.SetLong(-1234567, 10);
    EXPECT_EQ(s, "-1234567");
    // This is one above INT32_MAX, so it is held at the limit.
    EXPECT_EQ(CExString("2147483648").GetLong(10), INT32_MAX);
}

TEST(ExStringTest, WritesIntegersAsTheOldRuntimeDid)
{
    struct Case {
        const char* name;
        void (*write)(CExString&);
        const char* text;
    };
    // A radix of 1 has no digits to write with, and the old text is replaced by an empty one
    // rather than kept.
    const Case cases[] = {
        {"short negative", [](CExString& s) { s.SetShort(-5, 10); }, "-5"},
        {"short hex negative is the 32-bit pattern", [](CExString& s) { s.SetShort(-1, 16); }, "ffffffff"},
        {"long min", [](CExString& s) { s.SetLong(INT32_MIN, 10); }, "-2147483648"},
        {"long binary", [](CExString& s) { s.SetLong(5, 2); }, "101"},
        {"long radix 36", [](CExString& s) { s.SetLong(35, 36); }, "z"},
        {"ulong max", [](CExString& s) { s.SetULong(0xFFFFFFFFu, 10); }, "4294967295"},
        {"bad radix", [](CExString& s) { s.SetLong(7, 1); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CExString s("old");
        c.write(s);
        EXPECT_EQ(s, c.text);
    }
}

TEST(ExStringTest, WritesRealsWithTrimmedFraction)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Trailing zeros go, but one digit stays after the point if any decimals were asked for: -2.0
    // gives "-2.0". With 0 decimals the point itself remains, as in "12.". Rounding comes first,
    // so 1.23456789 with 3 decimals gives "1.235", and -1e-9 loses its sign along with its digits.
    const Case cases[] = {
        {1.5, 7, "1.5"},       {0.25, 7, "0.25"},  {0.05, 7, "0.05"},   {-2.0, 7, "-2.0"},
        {0.0, 7, "0.0"},       {12.0, 0, "12."},   {1.23456789, 3, "1.235"}, {-0.5, 1, "-0.5"},
        {1e-9, 7, "0.0"},      // rounds to zero: shown as zero, not left stale
        {-1e-9, 7, "0.0"},     {0.3, 0, "0."},     {123456.0, 2, "123456.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CExString s("stale");
        s.SetDouble(c.value, c.decimals);
        EXPECT_EQ(s, c.text);
    }
    CExString s("kept");
    // Infinity has no decimal form here, so the text stays as it was, unlike a bad radix in the
    // integer writers.
    s.SetDouble(std::numeric_limits<double>::infinity(), 3);
    EXPECT_EQ(s, "kept");
}

TEST(ExStringTest, HeadTailAndTrim)
{
    CExString s("abc");
    CExString out("x");
    s.GetWithoutHead(&out);
    EXPECT_EQ(out, "bc");
    s.GetWithoutTail(&out);
    EXPECT_EQ(out, "ab");
    s.EraseHead();
    s.EraseTail();
    EXPECT_EQ(s, "b");

    CExString empty;
    out = "x";
    // On an empty text GetWithoutHead leaves the output untouched instead of clearing it, so a
    // caller can't take the output as fresh.
    empty.GetWithoutHead(&out);
    empty.EraseTail();
    EXPECT_EQ(out, "x");
    EXPECT_EQ(empty, "");

    CExString t(" \t a b \r\n");
    t.Trim();
    EXPECT_EQ(t, "a b");
}

// One split: the token expected, and the rest that should remain in the caller's output.
struct TokenCase {
    const char* text;
    const char* delimiters;
    const char* token;
    const char* rest;
};

using TokenFn = CExString (CExString::*)(CExString*, CExString) const;

// Runs the same kind of table through whichever splitter is passed, so their rules can be
// compared. The rest starts as "x" because many cases expect it to become empty.
void ExpectTokens(TokenFn split, std::initializer_list<TokenCase> cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CExString rest("x");
        EXPECT_EQ((CExString(c.text).*split)(&rest, c.delimiters), c.token);
        EXPECT_EQ(rest, c.rest);
    }
}

TEST(ExStringTest, GetTokenSkipsLeadingDelimitersAndKeepsTheEndingOne)
{
    // In "  ab, cd" the two blanks are skipped, the token stops at the comma, and the comma opens
    // the rest. Since leading delimiters are skipped, a second call on ", cd" would go on to "cd".
    ExpectTokens(&CExString::GetToken, {
        {"  ab, cd", " ,", "ab", ", cd"},
        {"ab,", " ,", "ab", ""}, // ending delimiter is the last byte
        {"ab", " ,", "ab", ""},
        {"", " ,", "", ""},
        {" ,, ", " ,", "", ""},
        {"a b c", " ", "a", " b c"},
        {"a long first token, then a longer rest of the line", ",", "a long first token",
         ", then a longer rest of the line"},
    });
    // The rest may go back into the text it was cut from.
    CExString text("first token here:and the rest after it");
    EXPECT_EQ(text.GetToken(&text, ":"), "first token here");
    EXPECT_EQ(text, ":and the rest after it");
}

TEST(ExStringTest, GetTokenMBNeverSplitsAMultiByteCharacter)
{
    // "弦" is E5 BC A6: a delimiter set holding one of its bytes must not cut it.
    ExpectTokens(&CExString::GetTokenMB, {
        {"弦:2", "\xBC:", "弦", ":2"},
        {"\xA6x", "\xA6", "x", ""}, // a stray continuation byte is a byte
        {"::ﾎﾟｼﾞｼｮﾝ:5", ":", "ﾎﾟｼﾞｼｮﾝ", ":5"},
    });
    ExpectTokens(&CExString::GetToken, {{"弦:2", "\xBC:", "\xE5", "\xBC\xA6:2"}}); // the plain split cuts
}

TEST(ExStringTest, GetLastTokenScansFromTheEnd)
{
    // Delimiters at the end are skipped and dropped, but the one before the token stays with the
    // rest: "a b c " gives "c" and leaves "a b ". A text of delimiters alone leaves both empty.
    ExpectTokens(&CExString::GetLastToken, {
        {"a b c ", " ", "c", "a b "},
        {"abc", " ", "abc", ""},
        {"   ", " ", "", ""},
        {"x,y", ",", "y", "x,"},
    });
}

TEST(ExStringTest, GetBracketTokenTakesGroupsOrPlainTokens)
{
    struct Case {
        const char* text;
        const char* token;
        int bracket;
        const char* rest;
    };
    // Only a bracket at the start of the token opens a group, so "xy(z)" stays a plain token.
    // Nested pairs are counted and the outer pair is removed. A group left open runs to the end
    // and still reports 1. "()" and a blank text both give an empty token; the flag tells them
    // apart.
    const Case cases[] = {
        {"(a (b) c) d", "a (b) c", 1, " d"},
        {" xy(z) w", "xy(z)", 0, " w"},
        {"(a b", "a b", 1, ""},
        {"  (x)", "x", 1, ""},
        {"()", "", 1, ""},
        {"   ", "", 0, ""},
        {"ab cd", "ab", 0, " cd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CExString rest("x");
        // 7 is neither answer, so a flag left unwritten shows up.
        int bracket = 7;
        EXPECT_EQ(CExString(c.text).GetBracketToken(&rest, &bracket, " "), c.token);
        EXPECT_EQ(bracket, c.bracket);
        EXPECT_EQ(rest, c.rest);
    }
}

TEST(ExStringTest, StripsBlanksQuotesAndComments)
{
    // Blanks first, last, alone, only tabs or only spaces, none at all.
    for (const auto& [text, stripped] : std::vector<std::pair<const char*, const char*>>{
             {"a b\tc", "abc"}, {"\ta b", "ab"}, {"ab\t", "ab"}, {"a\tb\tc", "abc"}, {" a  b ", "ab"},
             {"abc", "abc"}, {"", ""}, {" \t ", ""}, {"a\xe3\x81\x82 b", "a\xe3\x81\x82" "b"}}) {
        CExString s(text);
        s.EraseSpace();
        EXPECT_EQ(s, stripped) << '"' << text << '"';
    }

    CExString q("a b \"c d\"\te");
    q.EraseSpaceOutDQ();
    EXPECT_EQ(q, "ab\"c d\"e");

    CExString t("\"a\tb\"");
    t.EraseSpaceOutDQ();
    EXPECT_EQ(t, "\"ab\""); // tabs go even inside quotes

    // A quote that is never closed protects everything up to the end. Semicolons are ordinary
    // bytes here; cutting at them is left to EraseComment.
    for (const auto& [text, kept] : std::initializer_list<std::pair<const char*, const char*>>{
             {"", ""}, {"  \t ", ""}, {"abc", "abc"}, {" #val1 : 2 ; \" a \" ", "#val1:2;\" a \""},
             {"\"open  to the end", "\"open  to the end"}, {"x\"\" y \"z w\" v", "x\"\"y\"z w\"v"}}) {
        CExString u(text);
        u.EraseSpaceOutDQ();
        EXPECT_EQ(u, kept) << text;
    }

    // The cut is at the first semicolon, and the blank before it stays.
    CExString c("abc ; x ; y");
    c.EraseComment();
    EXPECT_EQ(c, "abc ");
}

// Equality with a C string in both orders and its negation, as the
// library's string compares.
TEST(ExStringTest, ComparesWithACStringByEveryByte)
{
    // The texts differ by length, case, a trailing blank or a byte above 0x7F. Each is paired with
    // every other and with itself, and std::string supplies the expected answer.
    const char* const texts[] = {"", "set", "sets", "se", "Set", "s\xe9t", "set "};
    for (const char* a : texts)
        for (const char* b : texts) {
            const CExString s(a);
            const bool same = std::string(a) == std::string(b);
            EXPECT_EQ(s == b, same) << a << " / " << b;
            EXPECT_EQ(b == s, same) << a << " / " << b;
            EXPECT_EQ(s != b, !same) << a << " / " << b;
        }
}

TEST(ExStringTest, ConstructsFromTheOldStringForms)
{
    // A negative repeat count gives an empty text. The length given with a C string is an upper
    // limit, so "ab" with 5 stops at its end. UTF-16 input becomes UTF-8, and a null pointer gives
    // an empty text.
    EXPECT_EQ(CExString('-', 3), "---");
    EXPECT_EQ(CExString('-', -1), "");
    EXPECT_EQ(CExString("abcdef", 3), "abc");
    EXPECT_EQ(CExString("ab", 5), "ab");
    EXPECT_EQ(CExString(u"弦x"), "弦x");
    EXPECT_EQ(CExString(static_cast<const char16_t*>(nullptr)), "");
    const unsigned char bytes[] = {'h', 'i', 0};
    EXPECT_EQ(CExString(bytes), "hi");
}

} // namespace
