/*
 * Builds the fixed #init section, clearing the old text first so that repeated calls do not stack
 * up copies.
 */
#include "rulegen/framework/RuleSmithDataInit.h"

int CRuleSmithDataInit::Generate()
{
    m_strRuleText.clear();
    m_strRuleText += "#init:\n"
                     ";\n"
                     "; Initial settings\n"
                     ";\n"
                     "#procNest:1  ; every rule set scans all notes\n"
                     ";\n"
                     "#trk1:\n"
                     "#blk0:\n";
    return 1;
}
