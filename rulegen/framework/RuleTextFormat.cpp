/*
 * Formats rule text by handing each printf-style call to AppendFormatCV, which appends to the
 * string it is given; the statements for a player's beat are built from the same formatter.
 */
#include "rulegen/framework/RuleTextFormat.h"

#include "platform/CRuntime.h"

#include <cstdarg>

void RuleTextAppend(std::string& text, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    AppendFormatCV(text, fmt, args);
    va_end(args);
}

void RuleTextAppendV(std::string& text, const char* fmt, va_list args) { AppendFormatCV(text, fmt, args); }

void RuleTextPutLine(std::string& text, std::string_view line)
{
    text += line;
    text += '\n';
}

void RuleTextPutLineV(std::string& text, const char* fmt, va_list args)
{
    AppendFormatCV(text, fmt, args);
    text += '\n';
}

std::string RuleTextFormat(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    // Starts empty, so the appending formatter yields just this piece.
    std::string piece;
    AppendFormatCV(piece, fmt, args);
    va_end(args);
    return piece;
}

std::vector<std::string> RuleTextPlayersBeat(int numerator, int exponent, int lowerNote, int firstFunc, int firstVal,
                                             int beat)
{
    // The last statement multiplies the three test results, so the factor is 3 when all of them
    // hold and 1 otherwise: 6/8 gives 240 * 3 = 720 ticks, while 3/8 fails the above-3 test and
    // stays at 240.
    const int f = firstFunc, v = firstVal;
    return {
        RuleTextFormat("#func%d:CQuarnSrchRem( _val%d, 3, &_val%d)", f, numerator, v),
        RuleTextFormat("#func%d:CQuarnSrchValCmp( _val%d, 0, 0, &_val%d)", f + 1, v, v + 1),
        RuleTextFormat("#func%d:CQuarnSrchValMore( _val%d, 3, &_val%d)", f + 2, numerator, v + 2),
        RuleTextFormat("#func%d:CQuarnSrchValMore( _val%d, 2, &_val%d)", f + 3, exponent, v + 3),
        RuleTextFormat("#val%d:_val%d * (1 + (2 * _val%d * _val%d * _val%d))", beat, lowerNote, v + 1, v + 2, v + 3),
    };
}
