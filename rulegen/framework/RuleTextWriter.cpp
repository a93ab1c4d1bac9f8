/*
 * Builds one rule text in the caller's string, which the writer holds by reference, so that string
 * must outlive it.
 */
#include "rulegen/framework/RuleTextWriter.h"

#include "rulegen/framework/RuleTextFormat.h"

#include <cmath>
#include <limits>

CRuleTextWriter::CRuleTextWriter(std::string& text) : m_text(text) { m_text = "\n\n"; }

void CRuleTextWriter::Put(std::string_view line) { RuleTextPutLine(m_text, line); }

void CRuleTextWriter::PutF(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    RuleTextPutLineV(m_text, fmt, args);
    va_end(args);
}

void CRuleTextWriter::Lines(std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        Put(line);
}

double CRuleTextWriter::Num(double value) { return std::isfinite(value) ? value : 0.0; }

int CRuleTextWriter::Trunc(double value)
{
    // NaN fails both comparisons below and would reach the cast.
    if (std::isnan(value))
        return 0;
    // A double holds both int limits exactly, so clamping first keeps the cast defined: 3e9 gives
    // 2147483647 and -2.7 gives -2.
    const double lo = std::numeric_limits<int>::min();
    const double hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}
