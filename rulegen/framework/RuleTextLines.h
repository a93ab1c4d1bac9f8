#pragma once
// Cuts an assembled rule text into the lines the engine's rule loader
// takes: one line per line feed, without it. A carriage return before the
// line feed goes as well, so a free text edited on another system leaves no
// "\r" in a rule line; a carriage return elsewhere stays. Empty lines stay
// as empty entries. A last piece without a line feed (the assembly always
// ends with one) is kept as a line of its own.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitRuleTextLines(std::string_view text);
