#pragma once
// Set 449 ("ExecSmfFree"), off until switched on for a song: inserts the
// phrase-library file "free.mid" at the measure position of every note. Its
// text is fixed; the item only stores its switches and template name.

#include "rulegen/groups/vibrato/VibRule.h"

class CVibSmfFree : public CVibRule {
public:
    CVibSmfFree() { CVibSmfFree::Init(); }

    // Off, hand flag off, template "free.mid".
    void Init() override;
    // Storing writes the block; loading reads it through LoadPrm.
    void Serialize(Archive& ar) override;
    void LoadPrm(Archive& ar);
    void CopyPrm(const CVibRule& other) override;
    CVibSmfFree& operator=(const CVibSmfFree& other)
    {
        CopyPrm(other);
        return *this;
    }
    int Generate(std::string* text) override;

    void PrmToPage(CRuleSmithEditPage* page) override;
    void PageToPrm(CRuleSmithEditPage* page, int arg) override;
    int PutPrmBlock(int len, BYTE** block) override;
    int GetPrmBlock(int len, const BYTE* block) override;
    int GetPrmBlockSize(int* size) override;
};
