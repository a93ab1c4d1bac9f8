#pragma once
// The argument list of an expression call, taken apart into plain operands
// and event lists ("N{a, b}"), shared by the rule sets and the init scripts.
// Delimiters are ":,(){}"; they are single bytes below 0x80, so the bytes of
// a multi-byte character never split an argument.

#include "engine/rules/QuarnRulElm.h"
#include "engine/work/ExString.h"

#include <memory>

#include <vector>

struct ExpArg {
    bool isList = false;
    CExString token;              // a plain operand, or the count of a list
    std::vector<CExString> items; // the operands inside a list's braces
};

// 0 when the text is well formed (every "{" follows its count and is closed).
int ParseExpArgs(const CExString& text, std::vector<ExpArg>& out);

// Checks parsed arguments against an expression signature: listOk(arg)
// judges a list, kindOf(arg) gives a plain operand's kind (-1 when it is
// malformed). A list must stand where the mask takes lists; operands past
// the signature are not tested, lists there fail. 0 when the count matches.
template <class ListOk, class KindOf>
int CheckExpArgs(const std::vector<ExpArg>& parsed, int count, const int* masks, ListOk listOk, KindOf kindOf)
{
    int idx = 0;
    for (const ExpArg& a : parsed) {
        if (a.isList) {
            if (!listOk(a) || idx >= count || !(masks[idx] & 0x4000))
                return 1;
            ++idx;
            continue;
        }
        const int kind = kindOf(a);
        if (kind < 0)
            return 1;
        if (idx < count) {
            if ((kind & masks[idx]) != kind)
                return 1;
            ++idx;
        }
    }
    return idx == count ? 0 : 1;
}

// Builds one element per argument of the text with build(arg, element),
// which answers false to fail the whole list (then left empty); 0 when built.
template <class Build>
int BuildExpArgs(const std::vector<ExpArg>& parsed, CQuarnRulElmList& out, Build build)
{
    out.clear();
    for (const ExpArg& a : parsed) {
        auto e = std::make_unique<CQuarnRulElm>();
        if (!build(a, *e)) {
            out.clear();
            return 1;
        }
        out.push_back(std::move(e));
    }
    return 0;
}

// The same from the text, parsed first.
template <class Build>
int BuildExpArgs(const CExString& args, CQuarnRulElmList& out, Build build)
{
    out.clear();
    std::vector<ExpArg> parsed;
    if (ParseExpArgs(args, parsed))
        return 1;
    return BuildExpArgs(parsed, out, build);
}

// Takes one leading "+" or "-" off an operand that names a datum ("-_val3"),
// giving its sign (1 positive, 0 negative); numbers keep their sign.
std::string_view StripOperandSign(std::string_view token, int* plus);
