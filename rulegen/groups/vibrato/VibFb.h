#pragma once
// Feedback vibrato on long single guitar notes (set 264): the template
// vibrato of the general item, and a layer note on the same key that starts
// a feedback time after the note, carries the same vibrato from its own
// start, and cross-fades with the note through expression (the note fades
// out, the layer fades in). The layer and its curves play only when the
// feedback start time is above 0 and the layer starts before the note's
// vibrato ends. The same text for every voice kind.

#include "rulegen/groups/vibrato/VibRule.h"

class CVibFb : public CVibRule {
public:
    CVibFb() { CVibFb::Init(); }

    void Init() override;
    void Serialize(Archive& ar) override;
    void Load(Archive& ar) override;
    void CopyPrm(const CVibRule& other) override;
    CVibFb& operator=(const CVibFb& other)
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

    // Start of the layer note in group times; fade-out of the note and
    // fade-in of the layer in quarter notes.
    double m_dSTime = 0;
    double m_dFadeOutTime = 0;
    double m_dFadeInTime = 0;
};
