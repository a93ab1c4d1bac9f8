#include "rulegen/framework/RuleTextLines.h"

std::vector<std::string> SplitRuleTextLines(std::string_view text)
{
    std::vector<std::string> lines;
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
    return lines;
}
