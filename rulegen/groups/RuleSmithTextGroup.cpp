/*
 * Builds the text of one rule set by appending to m_strRuleText. Begin replaces whatever an
 * earlier set left there, so it or Head has to run before the first Put or PutF.
 */
#include "rulegen/groups/RuleSmithTextGroup.h"

#include "rulegen/framework/RuleTextFormat.h"

#include <cstdarg>

void CRuleSmithTextGroup::Begin(int no, const std::string& name)
{
    m_iSetNo = no;
    m_strSetName = name;
    m_strRuleText = "\n\n";
}

void CRuleSmithTextGroup::Head(int no, const std::string& name, int dir)
{
    Begin(no, name);
    PutF("#set:%d", no);
    PutF("#name:%s", name.c_str());
    PutF("#dir:%d", dir);
}

void CRuleSmithTextGroup::Put(std::string_view line)
{
    m_strRuleText += line;
    m_strRuleText += '\n';
}

void CRuleSmithTextGroup::PutF(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    // Appends behind the lines already there, so Head with no 19 adds "#set:19".
    RuleTextAppendV(m_strRuleText, fmt, args);
    va_end(args);
    m_strRuleText += '\n';
}
