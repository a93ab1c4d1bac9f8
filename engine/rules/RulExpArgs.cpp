/*
 * Splits the argument text of an expression call into operands and counted lists in one pass from
 * left to right, and separates the sign from operands that name a datum. Tokens run up to the next
 * delimiter, so signs stay inside them.
 */
#include "engine/rules/RulExpArgs.h"

namespace {
// Looked up in a table: every byte of every argument is asked.
const CExDelimiters kArgDelims(":,(){}");
bool IsArgDelim(char c) { return kArgDelims.Has(c); }
bool IsSeparator(char c) { return c == ':' || c == ',' || c == '(' || c == ')'; }

size_t TokenEnd(const CExString& s, size_t i)
{
    while (i < s.size() && !IsArgDelim(s[i]))
        ++i;
    return i;
}
} // namespace

int ParseExpArgs(const CExString& s, std::vector<ExpArg>& out)
{
    out.clear();
    size_t i = 0;
    while (i < s.size()) {
        // Runs of separators collapse: "a,,b" gives two arguments, not three.
        if (IsSeparator(s[i])) {
            ++i;
            continue;
        }
        // A brace here has no count directly before it, as in "{a}" or "N,{a}".
        if (s[i] == '{' || s[i] == '}')
            return 1;
        const size_t j = TokenEnd(s, i);
        ExpArg arg;
        arg.token = s.substr(i, j - i);
        i = j;
        if (i < s.size() && s[i] == '{') {
            arg.isList = true;
            ++i;
            while (i < s.size() && s[i] != '}') {
                if (IsSeparator(s[i])) {
                    ++i;
                    continue;
                }
                if (s[i] == '{')
                    return 1;
                const size_t k = TokenEnd(s, i);
                arg.items.push_back(s.substr(i, k - i));
                i = k;
            }
            if (i >= s.size())
                return 1;
            ++i;
        }
        out.push_back(std::move(arg));
    }
    return 0;
}

std::string_view StripOperandSign(std::string_view token, int* plus)
{
    *plus = 1;
    // "-_val3" gives "_val3" with plus 0; "-5" comes back whole with plus 1.
    if (token.size() >= 2 && (token[0] == '+' || token[0] == '-') && (token[1] == '_' || token[1] == '&')) {
        *plus = token[0] == '+' ? 1 : 0;
        return token.substr(1);
    }
    return token;
}
