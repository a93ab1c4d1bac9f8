#pragma once
// The second Timbre group: the filter and envelope values a part starts with
// (set 122, on the part's first note) and the attack and release calibration
// of vocal parts on Lumo voices (set 272). It owns its twelve parameters,
// their two switches and its block of the preset file, and reads no other
// group; the Stroke group reads its brightness and resonance offsets.
//
// The stored block grew over the preset versions: one loader per layout,
// each followed by the upgrade steps up to the newest layout. A layout that
// lacks a member leaves what the group held.

#include "rulegen/framework/RuleSmithData.h"

class CRuleSmithDataTimbre2 : public CRuleSmithData {
public:
    CRuleSmithDataTimbre2() { CRuleSmithDataTimbre2::Init(); }

    void Init() override;
    // The twelve members; links and texts stay.
    CRuleSmithDataTimbre2& operator=(const CRuleSmithDataTimbre2& other);

    // 122: m_bTimb1, 272: m_bCaribReleaseTime; other numbers answer 0 and
    // are ignored.
    BOOL IsSetOn(int setNo) override;
    void SetSetOn(int setNo, BOOL on) override;
    void SetAllSetOn(BOOL on) override;
    // 0 when set 122 or 272 was written, 1 for other numbers.
    int GenerateSet(int setNo) override;
    int MakeFilter_EG();
    int MakeCaribAttakReleaseTime();

    // Writes the newest layout (28 bytes) when storing.
    void Serialize(Archive& ar) override;
    // Loaders, named by the first preset version of their layout.
    void Serialize3067(Archive& ar);
    void Serialize3057(Archive& ar);
    void Serialize3046(Archive& ar);
    void Serialize1320(Archive& ar);
    void Serialize1206(Archive& ar);
    // Files that hold no data of the group: only switches set 122 off.
    void Serialize1100(Archive& ar);
    // Upgrade steps, named by the layout they start from; each runs the next.
    void DataConv1320();
    void DataConv3046();
    void DataConv3057();

    // Parameter editing.
    void PageToPrm(int setNo, CRuleSmithEditPage* page, int arg) override;
    void PrmToPage(int setNo, CRuleSmithEditPage* page) override {}
    int PutPrmBlock(int setNo, int len, BYTE** block) override;
    int GetPrmBlock(int setNo, int len, const BYTE* block) override;
    int GetPrmBlockSize(int setNo, int* size) override;
    void DumpPrm(std::string& out) const override;

    void SetDefault(CRuleSmithDataTimbre2* def) { m_pDefault = def; }
    CRuleSmithDataTimbre2* GetDefault() const { return m_pDefault; }

    // Set 122: its switch and the offsets from 64 of brightness (CC 74),
    // harmonic content (CC 71), attack time (CC 73) and release time (NRPN
    // 1/100).
    BOOL m_bTimb1 = 1;
    short m_sTimb1Lpf = 0;
    short m_sTimb1Reso = 0;
    short m_sTimb1EgAt = 0;
    short m_sTimb1EgDc = 0;
    // Set 272: its switch, the two times of the controller changes relative
    // to the note, and per controller the amount added to 64 and the
    // controller number.
    BOOL m_bCaribReleaseTime = 1;
    int m_iCaribRtCreTime = -108;
    int m_iCaribRtRevTime = -5;
    signed char m_cCaribRtAdd = 10;
    signed char m_cCaribRtPostByte = 72;
    signed char m_cCaribAtAdd = 0;
    signed char m_cCaribAtPostByte = 73;

private:
    void LoadSet122(Archive& ar);

    CRuleSmithDataTimbre2* m_pDefault = nullptr;
};
