#pragma once
// The rule items of the Tempo group. CTempoRule is their common base: it
// stores nothing of its own and loads through Load, which its kinds
// override. CInitTempo writes set 160, the song's tempo at the start of the
// converted range; CRit1 writes set 161, a ritardando towards the last note
// and the reciprocal factor after it. Each item's block in the preset is
// written by its Serialize and read by its Load.

#include "rulegen/framework/RuleSmithSetGen.h"

#include <string>

class CTempoRule : public CRuleSmithSetGen {
public:
    // Storing writes the item's block; loading reads it through Load.
    void Serialize(Archive& ar) override;
    // The item's own parameters keep their values.
    void Init() override {}
    // The base part: name, set number and on flag.
    void CopyRule(const CTempoRule& other) { CRuleSmithSetGen::Copy(&other); }
    virtual void Load(Archive& ar) {}

protected:
    virtual void Store(Archive& ar) {}
};

class CInitTempo : public CTempoRule {
public:
    CInitTempo() { CInitTempo::Init(); }
    void Load(Archive& ar) override;
    // The Detail page: the on flag.
    void PrmToPage(CRuleSmithEditPage* page) override;
    void PageToPrm(CRuleSmithEditPage* page, int recalculate) override;
    // The on flag, 4 bytes.
    int PutPrmBlock(int len, BYTE** block) override;
    int GetPrmBlock(int len, const BYTE* block) override;
    int GetPrmBlockSize(int* size) override;
    int Generate(std::string* text) override;
    void CopyPrm(const CInitTempo& other) { CopyRule(other); }

protected:
    void Store(Archive& ar) override;
};

class CRit1 : public CTempoRule {
public:
    CRit1() { CRit1::Init(); }
    void Init() override;
    void Load(Archive& ar) override;
    // The Detail page: the on flag, length, tempo factor and curve.
    void PrmToPage(CRuleSmithEditPage* page) override;
    void PageToPrm(CRuleSmithEditPage* page, int recalculate) override;
    // The on flag, length, tempo factor and curve, 21 bytes.
    int PutPrmBlock(int len, BYTE** block) override;
    int GetPrmBlock(int len, const BYTE* block) override;
    int GetPrmBlockSize(int* size) override;
    int Generate(std::string* text) override;
    void CopyPrm(const CRit1& other);

    double m_dRit1Time{};   // ritardando length in measures
    double m_dRit1Tempo{};  // tempo factor reached at its end
    signed char m_cRit1Crv{};

protected:
    void Store(Archive& ar) override;
};
