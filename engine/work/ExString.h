#pragma once
// The engine's string: a UTF-8 std::string with the byte-level character
// tests, number reading and writing, token splitting and stripping that the
// rule parser, the expression text and the work listings are built on. It
// holds nothing of its own and converts freely to and from std::string.
//
// Positions are 0-based byte indexes. Character tests look at one byte and
// never count a byte of 0x80 or above as a letter, digit, blank or control
// character. Numbers are read and written as the original 32-bit run-time
// library did (32-bit longs, saturating), never through the process locale.

#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A text compared with a C string in line: lengths first, a literal's
// length known when compiled, then its few bytes. The library's comparison
// of views compares bytes of equal lengths in a call of its own, and rule
// texts compare their tokens with keywords for every line they load.
[[gnu::always_inline]] inline bool SameText(std::string_view a, const char* b)
{
    const std::size_t n = __builtin_strlen(b);
    return a.size() == n && (n == 0 || __builtin_memcmp(a.data(), b, n) == 0);
}

// A delimiter set as a table of a byte for each byte value, so that a token
// scan tests each byte of the text once, with one load, instead of
// searching the set for it.
class CExDelimiters {
public:
    explicit CExDelimiters(std::string_view set)
    {
        for (const char c : set)
            m_is[Byte(c)] = 1;
    }
    bool Has(char c) const { return m_is[Byte(c)] != 0; }

private:
    static unsigned Byte(char c) { return static_cast<unsigned char>(c); }
    unsigned char m_is[256] = {};
};

class CExString : public std::string {
public:
    CExString() = default;
    CExString(const std::string& s) : std::string(s) {}
    CExString(std::string&& s) noexcept : std::string(std::move(s)) {}
    CExString(std::string_view s) : std::string(s) {}
    CExString(const char* s) : std::string(s ? s : "") {}
    // The first n bytes of s (fewer when s ends earlier).
    CExString(const char* s, int n);
    CExString(const unsigned char* s);
    // A UTF-16 string, converted to UTF-8 (null gives an empty text).
    CExString(const char16_t* s);
    // ch repeated n times.
    CExString(char ch, int n);

    // Compared with a C string in line (see SameText).
    [[gnu::always_inline]] friend bool operator==(const CExString& a, const char* b) { return SameText(a, b); }

    int GetLength() const { return static_cast<int>(size()); }
    BOOL IsEmpty() const { return empty(); }

    // Character tests at a byte position: 1 true, 0 false; 0 outside the text.
    int IsLower(int pos) const;
    int IsUpper(int pos) const;
    int IsAlpha(int pos) const;
    int IsDigit(int pos) const;
    int IsXDigit(int pos) const; // upper-case A-F only
    int IsAlnum(int pos) const;
    int IsAscii(int pos) const;
    int IsCntrl(int pos) const;
    int IsSpace(int pos) const;
    int IsPrint(int pos) const;

    // Case change of one byte; 1 when it changed.
    int ToLower(int pos);
    int ToUpper(int pos);

    // strtol/strtoul/strtod over the whole text; the rest form receives the
    // text from the first byte not used.
    LONG GetLong(int radix) const;
    LONG GetLong(CExString* rest, int radix) const;
    ULONG GetULong(int radix) const;
    ULONG GetULong(CExString* rest, int radix) const;
    double GetDouble() const;
    double GetDouble(CExString* rest) const;

    // The text becomes the number (_itoa/_ltoa/_ultoa forms: lower-case digits,
    // a minus sign only in radix 10; other radices show the 32-bit pattern).
    // A radix outside 2..36 gives an empty text.
    void SetShort(short value, int radix);
    void SetLong(LONG value, int radix);
    void SetULong(ULONG value, int radix);
    // Fixed-point with at most `decimals` decimals, trailing zeros of the
    // fraction dropped but one kept: 1.5 -> "1.5", -2 -> "-2.0", 12 with 0
    // decimals -> "12.". A value that is not finite leaves the text unchanged.
    void SetDouble(double value, int decimals);

    void EraseHead();
    void GetWithoutHead(CExString* out) const;
    void EraseTail();
    void GetWithoutTail(CExString* out) const;
    // Leading and trailing white space (0x09-0x0D, 0x20).
    void Trim();

    // Token splitting; the text itself is not changed. Each answers the token
    // and writes what follows it (from the ending delimiter on) into rest.
    CExString GetToken(CExString* rest, CExString delimiters) const;
    // As GetToken, but a UTF-8 multi-byte character is one character that is
    // never a delimiter, whatever bytes the delimiter set holds.
    CExString GetTokenMB(CExString* rest, CExString delimiters) const;
    // GetToken's cut over a view, answering views into it: the delimiters
    // skipped, the token up to the next one, and in rest (where given) what
    // follows from that delimiter on, nothing when it is the last byte.
    static std::string_view Token(std::string_view text, std::string_view* rest, const CExDelimiters& delims);
    // A token or a parenthesised group (then *bracket = 1 and the token is the
    // group's inside without its outer parentheses).
    CExString GetBracketToken(CExString* rest, int* bracket, CExString delimiters) const;
    // The same over a view, answering views into it.
    static std::string_view BracketToken(std::string_view text, std::string_view* rest, int* bracket,
                                         std::string_view delimiters);
    static std::string_view BracketToken(std::string_view text, std::string_view* rest, int* bracket,
                                         const CExDelimiters& delims);
    // The last token; rest is the text before it, ending with its delimiter.
    CExString GetLastToken(CExString* rest, CExString delimiters) const;

    // Removes every blank and tab.
    void EraseSpace();
    // Removes every tab, and every blank outside double quotes.
    void EraseSpaceOutDQ();
    // Cuts the text before the first ';'.
    void EraseComment();
};

// The engine's list of text lines.
using CExStringList = std::vector<CExString>;
