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

// Calls line(view) for each line of the cut, in order.
template <class Line>
void ForEachRuleTextLine(std::string_view text, Line&& line)
{
    size_t start = 0;
    while (start < text.size()) {
        const size_t feed = text.find('\n', start);
        const size_t stop = feed == std::string_view::npos ? text.size() : feed;
        size_t end = stop;
        if (feed != std::string_view::npos && end > start && text[end - 1] == '\r')
            --end;
        line(text.substr(start, end - start));
        start = stop + 1;
    }
}

// The same cut, the lines appended to a list of any string type made from a
// view. Texts that each end with a line feed, cut one after the other, give
// the lines of the texts joined.
template <class List>
void AppendRuleTextLines(std::string_view text, List& lines)
{
    ForEachRuleTextLine(text, [&](std::string_view line) { lines.emplace_back(line); });
}

// The same cut written over the lines of a list from lines[count] on, each
// into the room of the line it replaces, and appended past the end; count
// is moved past the last line written, and the lines after it are left as
// they were. A channel's text is cut into about as many lines as the last
// one's, most of them too long for a string to hold in itself: each took
// memory of its own, to give it back as the channel ended.
template <class List>
void WriteRuleTextLines(std::string_view text, List& lines, size_t& count)
{
    ForEachRuleTextLine(text, [&](std::string_view line) {
        if (count < lines.size()) {
            auto& room = lines[count];
            room.clear();
            room.append(line.data(), line.size());
        } else {
            lines.emplace_back(line);
        }
        ++count;
    });
}
