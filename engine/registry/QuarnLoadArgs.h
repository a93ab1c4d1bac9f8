#pragma once
// A cursor over the argument text of one expression, as the text readers
// take it apart: tokens end at any of ":,(){}" (leading delimiters are
// skipped) and every typed read takes the next token whole. Numbers are
// decimal with an optional sign, read as the 32-bit platform did
// (saturating), and must fit their field; measure positions are three whole
// non-negative numbers joined by "/". Nothing reads past the end.

#include "engine/work/QuarnMeas.h"
#include "platform/WinTypes.h"

#include <array>
#include <cstddef>
#include <string_view>

class CQuarnLoadArgs {
    // Per byte: a delimiter of tokens, of labels.
    static constexpr unsigned char kAny = 1, kName = 2;
    static constexpr std::array<unsigned char, 256> kDelims = [] {
        std::array<unsigned char, 256> t{};
        for (const char c : std::string_view(":,(){}"))
            t[static_cast<unsigned char>(c)] = c == ':' ? kAny : kAny | kName;
        return t;
    }();

public:
    explicit CQuarnLoadArgs(std::string_view text) : m_rest(text) {}

    // Whether c is one of ":,(){}". Looked up in place: every token of every
    // expression read is scanned byte by byte, and a search of the set
    // made a call per byte.
    static constexpr bool IsDelim(char c) { return kDelims[static_cast<unsigned char>(c)] & kAny; }
    // The same without ':', which a label may hold.
    static constexpr bool IsNameDelim(char c) { return kDelims[static_cast<unsigned char>(c)] & kName; }
    // The place of the first byte from `from` on that is (or with delim
    // false, is not) a delimiter by isDelim; the size of the text when there
    // is none.
    static size_t Find(std::string_view text, size_t from, bool delim, bool (*isDelim)(char) = IsDelim)
    {
        while (from < text.size() && isDelim(text[from]) != delim)
            ++from;
        return from;
    }

    // The next token; false when none is left.
    bool Next(std::string_view* pTok);
    // The delimiter that ended the last token, '\0' at the end of the text.
    char After() const { return m_rest.empty() ? '\0' : m_rest.front(); }
    std::string_view Rest() const { return m_rest; }
    // Nothing but the end of the argument list follows: the text is used up
    // or goes on with ")".
    bool AtEnd() const { return m_rest.empty() || m_rest.front() == ')'; }

    bool Long(LONG* pOut);
    bool ULong(DWORD* pOut);
    bool Short(short* pOut);
    bool Word(WORD* pOut);
    bool Char(signed char* pOut);
    bool Byte(BYTE* pOut);
    bool Meas(CQuarnMeas* pOut);
    // An event-list count: a non-negative number followed by "{".
    bool ListCount(DWORD* pOut);

    // A whole decimal number, optional sign, saturating at 32 bits.
    static bool ParseLong(std::string_view tok, LONG* pOut);
    // A whole non-negative decimal number without sign.
    static bool ParseCount(std::string_view tok, LONG* pOut);
    static bool ParseMeas(std::string_view tok, CQuarnMeas* pOut);
    // A position token is a measure position when it holds "/" after its
    // first character, else a time in ticks.
    static bool IsMeas(std::string_view tok) { return tok.size() > 1 && tok.find('/', 1) != tok.npos; }

private:
    template <class T>
    bool Ranged(T* pOut, LONG low, LONG high);

    std::string_view m_rest;
};
