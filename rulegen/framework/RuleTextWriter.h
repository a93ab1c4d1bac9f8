#pragma once
// Writes one rule set or subroutine into a text the way every generator
// does: the text starts anew with two empty lines, each statement ends with
// a line feed, and numbers go through the rule-text formatting. It also
// holds the two guards a generator needs for values read from a preset: a
// double that is not finite, which the engine would read as no number and so
// refuse the whole rule text, and a double printed as a whole number, which
// must not leave the int range.

#include <cstdarg>
#include <initializer_list>
#include <string>
#include <string_view>

class CRuleTextWriter {
public:
    // Empties the text and starts it with two line feeds.
    explicit CRuleTextWriter(std::string& text);

    void Put(std::string_view line);
    void PutF(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void Lines(std::initializer_list<const char*> lines);

    // The value, or 0 when it is not finite.
    static double Num(double value);
    // Truncated toward zero like an int cast; past the int range the nearest
    // end of it, and 0 for a value that is not a number.
    static int Trunc(double value);

private:
    std::string& m_text;
};
