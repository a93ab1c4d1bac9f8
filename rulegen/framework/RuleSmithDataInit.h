#pragma once
// Writes the "#init:" section that opens the body of every rule text. It has
// no parameters and is never stored.

#include "rulegen/framework/RuleSmithData.h"

class CRuleSmithDataInit : public CRuleSmithData {
public:
    // Replaces the text with the section and answers 1.
    int Generate();
};
