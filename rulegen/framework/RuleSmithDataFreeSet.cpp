/*
 * Stores a free rule text with its switch, position and name, and reads two older layouts;
 * Serialize1253 takes the fields in the order Serialize writes them.
 */
#include "rulegen/framework/RuleSmithDataFreeSet.h"

#include "platform/Archive.h"

void CRuleSmithDataFreeSet::Init()
{
    m_strRuleText.clear();
    m_bFreeSetOn = 0;
}

void CRuleSmithDataFreeSet::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    ar << m_bFreeSetOn;
    ar.WriteString(m_strRuleText);
    ar << static_cast<int32_t>(m_iSetNo);
    ar.WriteString(m_strSetName);
}

void CRuleSmithDataFreeSet::Serialize1253(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    // Read through a 32-bit local to match the width Serialize writes.
    int32_t position = 0;
    ar >> m_bFreeSetOn;
    m_strRuleText = ar.ReadString();
    ar >> position;
    m_iSetNo = position;
    m_strSetName = ar.ReadString();
}

void CRuleSmithDataFreeSet::Serialize1251(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    ar >> m_bFreeSetOn;
    m_iSetNo = 0;
    m_strSetName.clear();
}
