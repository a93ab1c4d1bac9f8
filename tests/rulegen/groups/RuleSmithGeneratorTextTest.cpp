// Every generator of every group, reached through the set's routing: each
// set and subroutine number a group owns is written for every voice kind and
// category, by the set's own groups, by their default copies (linked to the
// Common group only) and by groups standing alone, and each text is checked
// on its own against what the rule loader refuses: a statement number twice
// in one set, a search or expression call whose arguments do not match its
// class, an unbalanced parenthesis, and a "#set"/"#sub" line other than the
// number asked for. An assembled text holds every subroutine its sets call.
// A generator added to a group joins through the routing tables.

#include "engine/registry/QuarnExpUtil.h"
#include "engine/rules/QuarnSrchUtil.h"
#include "engine/rules/RulExpArgs.h"
#include "engine/search/SrchRegistry.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

#include "RuleTextChecks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using analysis_test::Statements;

std::string Trim(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The arguments between a call's first "(" and its last ")", split at the
// commas outside quotes and braces; none for "()".
std::vector<std::string> CallArguments(const std::string& call)
{
    const size_t open = call.find('('), close = call.rfind(')');
    std::vector<std::string> args;
    if (open == std::string::npos || close == std::string::npos || close < open)
        return args;
    const std::string inside = call.substr(open + 1, close - open - 1);
    if (Trim(inside).empty())
        return args;
    std::string current;
    bool quoted = false;
    int braces = 0;
    for (char c : inside) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '{')
            ++braces;
        else if (!quoted && c == '}')
            --braces;
        if (c == ',' && !quoted && braces == 0) {
            args.push_back(Trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    args.push_back(Trim(current));
    return args;
}

// 0 when every ")" closes an earlier "(" and none stays open; quoted text
// does not count.
bool Balanced(const std::string& statement)
{
    int depth = 0;
    bool quoted = false;
    for (char c : statement) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '(')
            ++depth;
        else if (!quoted && c == ')' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// What is wrong with a call statement's class or argument count; empty when
// nothing is. "#funcN:Class( args)" takes the search function's inputs and
// outputs, "#expN:[prefixes:]Class( args)" the expression's arguments, an
// event list counting as one.
std::string CallFault(const std::string& statement)
{
    const bool func = statement.rfind("#func", 0) == 0, exp = statement.rfind("#exp", 0) == 0;
    if (!func && !exp)
        return "";
    const size_t at = statement.find(func ? "CQuarnSrch" : "CQuarnExp");
    if (at == std::string::npos)
        return "names no class";
    const size_t open = statement.find('(', at);
    if (open == std::string::npos)
        return "has no argument list";
    const std::string cls = Trim(statement.substr(at, open - at));
    if (func) {
        int inNum = 0, outNum = 0;
        int in[CQuarnSrchUtil::kMaskSlots] = {}, out[CQuarnSrchUtil::kMaskSlots] = {};
        if (CQuarnSrchUtil::GetArgmentInfo(CExString(cls), &inNum, in, &outNum, out) != 0)
            return cls + " is no search function";
        const size_t given = CallArguments(statement.substr(at)).size();
        if (given != size_t(inNum + outNum))
            return cls + " takes " + std::to_string(inNum + outNum) + " arguments, given " + std::to_string(given);
        return "";
    }
    int count = 0, masks[IQuarnExpRegistry::kMaskSlots] = {};
    if (CQuarnExpUtil::Registry().GetArgmentInfo(CExString(cls), &count, masks) != 0)
        return cls + " is no expression";
    const size_t close = statement.rfind(')');
    std::vector<ExpArg> parsed;
    if (close == std::string::npos || close < open ||
        ParseExpArgs(CExString(statement.substr(open + 1, close - open - 1)), parsed) != 0)
        return cls + " has a malformed argument list";
    if (parsed.size() != size_t(count))
        return cls + " takes " + std::to_string(count) + " arguments, given " + std::to_string(parsed.size());
    return "";
}

// Every fault of one generated text, each naming the statement.
std::vector<std::string> TextFaults(const std::string& text, bool sub, int no)
{
    std::vector<std::string> faults;
    for (const std::string& label : ruletext_test::RepeatedLabels(text))
        faults.push_back("label " + label + " stands twice");
    const std::string head = sub ? "#sub:" : "#set:";
    std::vector<std::string> heads;
    for (const std::string& line : Statements(text)) {
        if (line.rfind("#set:", 0) == 0 || line.rfind("#sub:", 0) == 0)
            heads.push_back(line);
        if (!Balanced(line))
            faults.push_back("unbalanced: " + line);
        if (const std::string f = CallFault(line); !f.empty())
            faults.push_back(f + ": " + line);
    }
    // A text without statements (a family's master, a set the voice does
    // not use) is listed in the header and gives the loader nothing.
    if (!Statements(text).empty() && heads != std::vector<std::string>{head + std::to_string(no)}) {
        std::string seen;
        for (const std::string& h : heads)
            seen += " " + h;
        faults.push_back("asked for " + head + std::to_string(no) + ", wrote" + (seen.empty() ? " none" : seen));
    }
    return faults;
}

// A group of the set, its default copy (linked to the Common group only;
// the Analysis group keeps none) and the same group standing alone.
struct GroupSlot {
    CRuleSmithData& (*of)(CRuleSmithGroups&);
    CRuleSmithData* (*def)(CRuleSmithGroups&);
};

#define VX_SLOT(member, defMember)                                                                                 \
    GroupSlot                                                                                                      \
    {                                                                                                              \
        [](CRuleSmithGroups& g) -> CRuleSmithData& { return g.member; },                                          \
            [](CRuleSmithGroups& g) -> CRuleSmithData* { return defMember; }                                       \
    }

const GroupSlot kSlots[] = {
    VX_SLOT(m_velocity, &g.m_defVelocity), VX_SLOT(m_timing, &g.m_defTiming),
    VX_SLOT(m_hammering, &g.m_defHammering), VX_SLOT(m_choking, &g.m_defChoking),
    VX_SLOT(m_vibrato, &g.m_defVibrato),   VX_SLOT(m_timbre, &g.m_defTimbre),
    VX_SLOT(m_analysis, nullptr),          VX_SLOT(m_stroke, &g.m_defStroke),
    VX_SLOT(m_timbre2, &g.m_defTimbre2),   VX_SLOT(m_fingering, &g.m_defFingering),
    VX_SLOT(m_tempo, &g.m_defTempo),       VX_SLOT(m_pedal, &g.m_defPedal),
    VX_SLOT(m_strings, &g.m_defStrings),   VX_SLOT(m_brass, &g.m_defBrass),
};

#undef VX_SLOT

const GroupSlot* SlotOf(CRuleSmithParamSet& set, const CRuleSmithData* group)
{
    for (const GroupSlot& slot : kSlots)
        if (&slot.of(set.Groups()) == group)
            return &slot;
    return nullptr;
}

// One group's answer to a number: its text when it wrote one.
struct Generated {
    bool written = false;
    std::string text;
};

Generated Generate(CRuleSmithData& group, int no, bool sub)
{
    Generated g;
    g.written = (sub ? group.GenerateSub(no) : group.GenerateSet(no)) == 0;
    if (g.written)
        g.text = *group.GetRuleText();
    return g;
}

// The numbers the routing tables hand to a group.
struct Numbers {
    std::vector<int> sets, subs;
};

Numbers RoutedNumbers()
{
    CRuleSmithParamSet set;
    Numbers n;
    for (int no = 0; no < CRuleSmithParamSet::kSetCount; ++no)
        if (set.SetGroup(no))
            n.sets.push_back(no);
    for (int no = 0; no < CRuleSmithParamSet::kSubCount; ++no)
        if (set.SubGroup(no))
            n.subs.push_back(no);
    return n;
}

void RegisterClasses()
{
    RegisterAllSearchFunctions();
    CQuarnExpUtil::Register();
}

// Adds the faults of every text written by the three kinds of group for
// every routed number.
// Each fault with the variants it was found in.
using Faults = std::map<std::string, std::vector<std::string>>;

void CheckEveryGenerator(CRuleSmithParamSet& set, CRuleSmithGroups& alone, const std::string& where,
                         Faults& faults)
{
    static const Numbers numbers = RoutedNumbers();
    for (bool sub : {false, true}) {
        for (int no : sub ? numbers.subs : numbers.sets) {
            CRuleSmithData* group = sub ? set.SubGroup(no) : set.SetGroup(no);
            const GroupSlot* slot = SlotOf(set, group);
            if (!slot) {
                faults["number " + std::to_string(no) + " goes to a group outside the table"].push_back(where);
                continue;
            }
            std::vector<std::pair<std::string, CRuleSmithData*>> writers = {{"owned", group},
                                                                            {"alone", &slot->of(alone)}};
            if (CRuleSmithData* def = slot->def(set.Groups()))
                writers.push_back({"default copy", def});
            for (const auto& [kind, writer] : writers) {
                const Generated g = Generate(*writer, no, sub);
                if (!g.written)
                    continue;
                for (const std::string& f : TextFaults(g.text, sub, no))
                    faults[kind + (sub ? " sub " : " set ") + std::to_string(no) + ": " + f].push_back(where);
            }
        }
    }
}

TEST(RuleSmithGeneratorText, TheChecksSeeEachKindOfFault)
{
    RegisterClasses();
    struct Case {
        const char* name;
        std::string text;
        bool sub;
        int no;
        std::vector<std::string> faults;
    };
    const std::string head = "\n\n#set:5\n#name:x\n#dir:0\n";
    const Case cases[] = {
        {"a good set", head + "#func1:CQuarnSrchClrAllArrayEvnt()\n#val2:(_val1 + 1)\n#prob:1\n", false, 5, {}},
        {"a label twice", head + "#func1:CQuarnSrchClrAllArrayEvnt()\n#func1:CQuarnSrchClrAllArrayEvnt()\n", false, 5,
         {"label #func1: stands twice"}},
        {"one search argument short", head + "#func1:CQuarnSrchGetArrayEvnt( 0)\n", false, 5,
         {"CQuarnSrchGetArrayEvnt takes 2 arguments, given 1: #func1:CQuarnSrchGetArrayEvnt( 0)"}},
        {"an unknown search function", head + "#func1:CQuarnSrchNoSuchThing( 0)\n", false, 5,
         {"CQuarnSrchNoSuchThing is no search function: #func1:CQuarnSrchNoSuchThing( 0)"}},
        {"an expression with an extra argument, after its prefixes",
         head + "#exp1:nSrch:_val3:CQuarnExpCreNote2( 1{_thisEvnt}, 0, 1, 60, 2, 3, 4, 5)\n", false, 5,
         {"CQuarnExpCreNote2 takes 7 arguments, given 8: "
          "#exp1:nSrch:_val3:CQuarnExpCreNote2( 1{_thisEvnt}, 0, 1, 60, 2, 3, 4, 5)"}},
        {"an open parenthesis", head + "#val2:(_val1 + (1)\n", false, 5, {"unbalanced: #val2:(_val1 + (1)"}},
        {"a closing one first", head + "#val2:_val1) + (1\n", false, 5, {"unbalanced: #val2:_val1) + (1"}},
        {"another number", head, false, 6, {"asked for #set:6, wrote #set:5"}},
        {"a set for a subroutine", head, true, 5, {"asked for #sub:5, wrote #set:5"}},
        {"two sets in one text", head + head, false, 5, {"asked for #set:5, wrote #set:5 #set:5"}},
        {"statements without a head", "\n\n#prob:1\n", false, 5, {"asked for #set:5, wrote none"}},
        {"an empty text", "\n\n", false, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextFaults(c.text, c.sub, c.no), c.faults);
    }
}

TEST(RuleSmithGeneratorText, EveryGeneratorWritesTextTheLoaderTakes)
{
    RegisterClasses();
    Faults faults;
    for (int voiceKind = 0; voiceKind <= 2; ++voiceKind)
        for (int category = 0; category <= 5; ++category)
            for (BOOL on : {0, 1}) {
                CRuleSmithParamSet set;
                set.m_iCategory = category;
                set.m_iVoiceKind = voiceKind;
                if (on)
                    set.SetAllSetOn(1);
                auto alone = std::make_unique<CRuleSmithGroups>();
                CheckEveryGenerator(set, *alone,
                                    "voice kind " + std::to_string(voiceKind) + ", category " +
                                        std::to_string(category) + (on ? ", every switch on" : ""),
                                    faults);
            }
    std::string report;
    for (const auto& [fault, where] : faults)
        report += fault + "\n    " + where.front() + (where.size() > 1 ? " and " + std::to_string(where.size() - 1) + " more" : "") + "\n";
    EXPECT_TRUE(faults.empty()) << report;
}

TEST(RuleSmithGeneratorText, AnAssembledTextHoldsEverySubroutineItsSetsCall)
{
    using ruletext_test::MissingSubroutines;
    EXPECT_EQ(MissingSubroutines("\n#set:1\n#sub19( _thisEvnt, &_val1)\n#sub:19\n#name:x\n"), std::set<int>{});
    EXPECT_EQ(MissingSubroutines("\n#set:1\n#sub19( _thisEvnt, &_val1)\n#sub20( _thisEvnt)\n#sub:20\n"),
              std::set<int>{19});

    for (int voiceKind = 0; voiceKind <= 2; ++voiceKind)
        for (int category = 0; category <= 5; ++category)
            for (BOOL on : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "voice kind " << voiceKind << ", category " << category
                                                << (on ? ", every switch on" : ""));
                CRuleSmithParamSet set;
                set.m_iCategory = category;
                set.m_iVoiceKind = voiceKind;
                if (on)
                    set.SetAllSetOn(1);
                std::string text;
                set.BuildRuleText(text);
                EXPECT_EQ(MissingSubroutines(text), std::set<int>{});
            }
}

} // namespace
