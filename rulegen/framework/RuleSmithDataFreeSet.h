#pragma once
// A free rule text that the user wrote, with its switch and the place in the
// set output order after which the assembly inserts it. The set keeps two.
// The text, the position and the name live in the base's text, number and
// name members.

#include "rulegen/framework/RuleSmithData.h"

class CRuleSmithDataFreeSet : public CRuleSmithData {
public:
    CRuleSmithDataFreeSet() { CRuleSmithDataFreeSet::Init(); }

    // Empties the text and switches it off; the position and the name stay.
    void Init() override;
    // Stores switch, text, position and name.
    void Serialize(Archive& ar) override;
    int GetSetNo() const override { return m_iSetNo; }

    // Switch, text, position and name: presets 1.253 to 3.073.
    void Serialize1253(Archive& ar);
    // The switch alone (1.251, 1.252); the position becomes 0 and the name empty.
    void Serialize1251(Archive& ar);

    // Answers 1 and changes nothing: the assembly takes the text as it is.
    int Generate() { return 1; }
    void SetOn(BOOL on) { m_bFreeSetOn = on; }
    void SetText(const std::string& text) { m_strRuleText = text; }
    void SetPosition(int index) { m_iSetNo = index; }
    void SetName(const std::string& name) { m_strSetName = name; }
    // Copies what the group stores: switch, text, position and name. A copy
    // of the switch alone would write an empty text where the user's was.
    void CopyFrom(const CRuleSmithDataFreeSet& other)
    {
        m_bFreeSetOn = other.m_bFreeSetOn;
        m_strRuleText = other.m_strRuleText;
        m_iSetNo = other.m_iSetNo;
        m_strSetName = other.m_strSetName;
    }

    BOOL m_bFreeSetOn = 0;
};
