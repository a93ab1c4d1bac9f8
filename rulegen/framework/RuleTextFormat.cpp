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
    std::string piece;
    AppendFormatCV(piece, fmt, args);
    va_end(args);
    return piece;
}
