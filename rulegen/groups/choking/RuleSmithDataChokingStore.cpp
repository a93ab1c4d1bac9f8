// The group's section of a current preset: 168 fields back to back, 848
// bytes, no header and no length, so a reader consumes every field to reach
// the next group. Values are stored and read as they stand, unchecked.

#include "platform/Archive.h"
#include "rulegen/groups/choking/RuleSmithChokingLayout.h"
#include "rulegen/groups/choking/RuleSmithDataChoking.h"

void CRuleSmithDataChoking::Serialize(Archive& ar)
{
    if (!ar.IsStoring())
        return;
    RuleSmithChokingLayouts::Write(ar, RuleSmithChokingLayouts::Main3017(), *this);
}

void CRuleSmithDataChoking::Serialize3017(Archive& ar)
{
    if (!ar.IsLoading())
        return;
    RuleSmithChokingLayouts::Read(ar, RuleSmithChokingLayouts::Main3017(), *this);
}
