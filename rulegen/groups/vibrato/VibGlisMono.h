#pragma once
// Vibrato with a glissando down on single guitar notes (set 105): a long
// note before a pitch valley ends in a falling pitch curve and an expression
// fall over its last stretch, with a template vibrato up to that stretch.
// Optional phrase checks ask for a suitable interval, gap and rest. For the
// articulation-model tunes (voice kind 1) the note is cut where the
// glissando starts, moved to the voice's vibrato part, and five slide notes
// one to five semitones lower fill the rest.

#include "rulegen/groups/vibrato/VibRule.h"

class CVibGlisMono : public CVibRule {
public:
    CVibGlisMono() { CVibGlisMono::Init(); }

    void Init() override;
    void Serialize(Archive& ar) override;
    void Load(Archive& ar) override;
    void CopyPrm(const CVibRule& other) override;
    CVibGlisMono& operator=(const CVibGlisMono& other)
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

    // The level of the expression fall of the glissando.
    double m_dExMl = 0;
    // 1: the phrase checks must pass.
    signed char m_cPhsChk = 0;
};
