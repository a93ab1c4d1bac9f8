#pragma once
// The Pedal group: the sustain-pedal rules, eight sets (180 to 187) that
// decide note by note where the pedal is released and pressed again. Six of
// them judge notes, 184 and 185 act on their verdicts. The group keeps one
// switch for all of them (the switch of set 184) and one switch per judging
// set, which only decide whether the set selection asks for the set; it
// writes each set's rule text itself. The set selection writes pedal sets
// for instrument category 1 only and turns the group switch off for any
// other category.
//
// The set keeps two: the current group and the default group, which keeps
// the values of Init and is what the dump compares with.

#include "rulegen/framework/RuleSmithData.h"

#include <string>

class CRuleSmithDataCommon;

class CRuleSmithDataPedal : public CRuleSmithData {
public:
    CRuleSmithDataPedal();
    // The thirteen parameters.
    CRuleSmithDataPedal& operator=(const CRuleSmithDataPedal& other);

    // Stores the Common group, then resets the group through Init.
    void SetCommon(CRuleSmithDataCommon* common);
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }
    void SetDefault(CRuleSmithDataPedal* def) { m_pDefault = def; }
    CRuleSmithDataPedal* GetDefault() const { return m_pDefault; }

    void Init() override;
    // Only 184 has a switch: the group switch.
    BOOL IsSetOn(int setNo) override;
    void SetSetOn(int setNo, BOOL on) override;
    void SetAllSetOn(BOOL on) override;

    // The thirteen parameters as the packed block of set 184 (37 bytes) for
    // the parameter editor; 1 for another number or a block too short.
    int PutPrmBlock(int setNo, int len, BYTE** block) override;
    int GetPrmBlock(int setNo, int len, const BYTE* block) override;
    int GetPrmBlockSize(int setNo, int* size) override;

    // The Detail page of set 184: the group switch and the thirteen
    // parameters; other numbers do nothing.
    void PrmToPage(int setNo, CRuleSmithEditPage* page) override;
    void PageToPrm(int setNo, CRuleSmithEditPage* page, int recalculate) override;

    // 0 when the set was written, 1 for a number outside 180 to 187.
    int GenerateSet(int setNo) override;

    // Each writes its set into the group's text, records number and name
    // and answers 1; 0 (nothing written) without a Common group for the
    // sets that read it.
    int MakePedalIncChordNum();
    int MakePedalOff2deg();
    int MakePedalOffLowShort();
    int MakePedalOffLastEvnt();
    int MakeExecPedalOn();
    int MakeExecPedalOff();
    int MakePedalLowOnOff();
    int MakePedalOffShorten();

    // Writes the 37-byte section when storing.
    void Serialize(Archive& ar) override;
    // Loaders by the first file version of their layout; files before 2.001
    // hold no Pedal section. Each runs the upgrade steps after its layout.
    void Serialize2070(Archive& ar);
    void Serialize2001(Archive& ar);
    void Serialize1100(Archive& ar);
    void DataConv1100();
    void DataConv2001();

    void DumpPrm(std::string& out) const override;

    // Init gives the defaults; construction starts every member at 0.
    BOOL m_bPedal{};
    signed char m_cPedalSwIncChordNum{};
    signed char m_cPedalSw2Deg{};
    signed char m_cPedalKey2Deg{};
    signed char m_cPedalSwLowShort{};
    signed char m_cPedalKeyLowShort{};
    double m_dPedalDurLowShort{};
    signed char m_cPedalSwLastEvnt{};
    double m_dPedalTimeLastEvnt{};
    double m_dPedalDivLastEvnt{};
    signed char m_cPedalSwLowOnOff{};
    // Stored and shown, but set 186 always writes the key 49.
    signed char m_cPedalKeyLowOnOff{};
    signed char m_cPedalSwOffShorten{};

private:
    // Reads the fields of the section up to and including number last.
    void ReadFields(Archive& ar, int last);

    CRuleSmithDataCommon* m_pCommon = nullptr;
    CRuleSmithDataPedal* m_pDefault = nullptr;
};
