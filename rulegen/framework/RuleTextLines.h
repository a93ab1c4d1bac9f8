#pragma once
// Cuts an assembled rule text into the lines the engine's rule loader
// takes: one line per line feed, without it. A carriage return before the
// line feed goes as well, so a free text edited on another system leaves no
// "\r" in a rule line; a carriage return elsewhere stays. Empty lines stay
// as empty entries. A last piece without a line feed (the assembly always
// ends with one) is kept as a line of its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitRuleTextLines(std::string_view text);

// The same cut, the lines appended to a list of any string type made from a
// view: the engine's list takes them where they are made. Texts that each
// end with a line feed, cut one after the other, give the lines of the
// texts joined.
template <class List>
void AppendRuleTextLines(std::string_view text, List& lines)
{
    size_t start = 0;
    while (start < text.size()) {
        const size_t feed = text.find('\n', start);
        const size_t stop = feed == std::string_view::npos ? text.size() : feed;
        size_t end = stop;
        if (feed != std::string_view::npos && end > start && text[end - 1] == '\r')
            --end;
        lines.emplace_back(text.substr(start, end - start));
        start = stop + 1;
    }
}
