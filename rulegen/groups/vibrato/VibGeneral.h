#pragma once
// The plain template vibrato (sets 13 "Vib1" and 112 "Vib2", one item each):
// every long enough single note that no other vibrato, chord, overlap or
// pitch bend has taken gets pitch-bend curves from a template of the phrase
// library between a delay and an end margin, its depth scaled by the key
// and given a random part. For the articulation-model tunes (voice kind 1)
// a note whose depth comes out at 0 or above moves to the voice's vibrato
// part instead, and the curves only play where the depth is negative.

#include "rulegen/groups/vibrato/VibRule.h"

class CVibGeneral : public CVibRule {
public:
    CVibGeneral() { CVibGeneral::Init(); }

    // The defaults, the on flag included; name and set number stay.
    void Init() override;
    void Serialize(Archive& ar) override;
    void Load(Archive& ar) override;
    void CopyPrm(const CVibRule& other) override;
    CVibGeneral& operator=(const CVibGeneral& other)
    {
        CopyPrm(other);
        return *this;
    }
    // Writes the set under the item's own number and name; always 0.
    int Generate(std::string* text) override;

    void PrmToPage(CRuleSmithEditPage* page) override;
    void PageToPrm(CRuleSmithEditPage* page, int arg) override;
    int PutPrmBlock(int len, BYTE** block) override;
    int GetPrmBlock(int len, const BYTE* block) override;
    int GetPrmBlockSize(int* size) override;
};
