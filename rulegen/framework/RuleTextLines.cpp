/*
 * Returns the cut lines as a new vector, empty for empty text.
 */
#include "rulegen/framework/RuleTextLines.h"

std::vector<std::string> SplitRuleTextLines(std::string_view text)
{
    std::vector<std::string> lines;
    AppendRuleTextLines(text, lines);
    return lines;
}
