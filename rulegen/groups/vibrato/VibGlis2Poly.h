#pragma once
// The two-note chord form of the vibrato with a glissando down (set 106): on
// the first note of a chord of exactly two notes before a rest, when the
// later-ending note is long enough, both notes get the template vibrato and
// the falling curves, the earlier-ending one shifted by the distance of the
// two onsets; the first note is left out when both lie on the same string.
// For the articulation-model tunes (voice kind 1) both notes are cut where
// their glissando starts, moved to the voice's vibrato part and followed by
// five slide notes each.

#include "rulegen/groups/vibrato/VibRule.h"

class CVibGlis2Poly : public CVibRule {
public:
    CVibGlis2Poly() { CVibGlis2Poly::Init(); }

    void Init() override;
    void Serialize(Archive& ar) override;
    void Load(Archive& ar) override;
    void CopyPrm(const CVibRule& other) override;
    CVibGlis2Poly& operator=(const CVibGlis2Poly& other)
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

    // The level of the expression falls of the glissandi.
    double m_dExMl = 0;
};
