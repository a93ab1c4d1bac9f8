#pragma once
// The one way generators put numbers and names into rule text: the printf
// forms the rule statements are written with ("%d", "%5.2lf", "%7.4lf",
// "%5.0lf", "%s", "%02x", "%04X" and the like), always with "." as the
// decimal point whatever the process locale. An int is 32 bits, as the
// engine reads it back; narrow wider arithmetic before it reaches "%d". The
// compiler checks every format against its arguments.

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

static_assert(sizeof(int) == 4, "rule text prints 32-bit integers with %d");

// Appends the formatted piece to text (a generator's m_strRuleText).
void RuleTextAppend(std::string& text, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// The same for a generator's own variadic writer.
void RuleTextAppendV(std::string& text, const char* fmt, va_list args);
// Appends one line of rule text, ended by a line feed; the V form formats
// it, for a generator's own variadic writer.
void RuleTextPutLine(std::string& text, std::string_view line);
void RuleTextPutLineV(std::string& text, const char* fmt, va_list args);
// The formatted piece on its own.
std::string RuleTextFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The statements that give the beat a player counts at a note, in ticks at
// 480 a quarter, into _val<beat>: the time's lower note (already in
// _val<lowerNote>, its numerator in _val<numerator> and the power of two of
// its lower note in _val<exponent>), three of them in a compound time
// (6/8, 9/8, 12/8 and the like: a numerator above 3 divisible by 3 over
// eighths or shorter). They take the functions firstFunc to firstFunc + 3
// and the values firstVal to firstVal + 3.
std::vector<std::string> RuleTextPlayersBeat(int numerator, int exponent, int lowerNote, int firstFunc, int firstVal,
                                             int beat);
