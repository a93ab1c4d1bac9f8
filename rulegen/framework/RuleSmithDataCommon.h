#pragma once
// The parameters that many rule groups share: the fractions and multiples of
// the group time by which generators decide chords, beats, harmony, close
// notes, gaps and rests; how the group time itself is found; the constant
// gap; and the pitch-bend processing switch. It writes no rule set of its
// own; every rule group points at it.
//
// The stored layout grew over the preset versions: one loader per layout,
// each followed by the upgrade steps up to the newest layout.

#include "rulegen/framework/RuleSmithData.h"

class CRuleSmithEditPage;

class CRuleSmithDataCommon : public CRuleSmithData {
public:
    CRuleSmithDataCommon();

    void Init() override;
    // Writes the newest layout (110 bytes) when storing.
    void Serialize(Archive& ar) override;

    // Loaders, named by the first preset version of their layout.
    void Serialize3056(Archive& ar);
    void Serialize2008(Archive& ar);
    void Serialize2004(Archive& ar);
    void Serialize1366(Archive& ar);
    void Serialize1348(Archive& ar);
    void Serialize1322(Archive& ar);
    void Serialize1320(Archive& ar);
    // Files that hold no Common data: reads nothing and brings the group to
    // the newest layout; running it twice gives what one run gives.
    void SerializeOld(Archive& ar);

    // Upgrade steps, named by the layout they start from; each runs the next.
    void DataConvOld();
    void DataConv1320();
    void DataConv1322();
    void DataConv1348();
    void DataConv1366();
    void DataConv2004();
    void DataConv2008();

    void DumpPrm(std::string& out) const override;
    void CopyFrom(const CRuleSmithDataCommon& other);
    // The Common group's own page takes no set number.
    using CRuleSmithData::PageToPrm;
    void PageToPrm(CRuleSmithEditPage* page);

    void SetDefault(CRuleSmithDataCommon* def) { m_pDefault = def; }
    CRuleSmithDataCommon* GetDefault() const { return m_pDefault; }

    BOOL m_bCommon = 1;
    // The constant gap of the layouts 1.322 to 2.007, in ticks; read only by
    // their loaders. An old file without it gives the minimum gap.
    ULONG m_ulOldCnstGap = 0;
    double m_dCommonDivChord = 0.48;
    double m_dCommonDivHarmo = 0.41;
    double m_dCommonDivBeat = 0.02;
    double m_dCommonDivArp = 0.07;
    double m_dCommonMulIntvl = 2.0;
    double m_dCommonMulGap = 0.13;
    double m_dCommonMulRest = 0.25;
    double m_dCommonMulPhs = 0.5;
    double m_dCommonDivSame = 0.1;
    double m_dCommonMulTime = 1.0;
    double m_dCommonMulNFast = 0.33;
    signed char m_cCommonGrpTimeMode = 1;
    signed char m_cCommonGrpTimeMode2 = 0;
    ULONG m_ulCommonGrpTime = 480;
    // Set by every rule-text assembly, never stored.
    BYTE m_bCommonFngr = 0;
    double m_dCommonCnstGap = 4.0;
    BOOL m_bPbProc = 1;

private:
    void LoadDoubles(Archive& ar, int count);

    CRuleSmithDataCommon* m_pDefault = nullptr;
};
