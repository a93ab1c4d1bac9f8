#pragma once
// The Timing group: the parameters of the rules that move onsets and change
// gate times (chord shift, swing, random timing, gate cuts, grooving notes,
// cross accents, hand-set time and gate-time shifts, a duration floor and
// gate-time tuning), the switches of its 13 switchable sets, and three
// quick-edit values derived from the grooving parameters and the Common
// group time. It writes the rule text of its 17 sets itself; it owns no
// rule items. It loads its section of presets of every layout back to 1.100
// and brings it to the current layout through a chain of upgrade steps.
//
// The set keeps two: the current group, which files load into and rules are
// made from, and the default group, which keeps the values of Init and is
// what the dump compares with.

#include "rulegen/framework/RuleSmithData.h"

#include <string>

class CRuleSmithDataCommon;

class CRuleSmithDataTiming : public CRuleSmithData {
public:
    CRuleSmithDataTiming();
    // Every member the section stores; the duration reference and the
    // fields of old layouts stay.
    CRuleSmithDataTiming& operator=(const CRuleSmithDataTiming& other);

    // Stores the Common group, then resets the group through Init.
    void SetCommon(CRuleSmithDataCommon* common);
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }
    void SetDefault(CRuleSmithDataTiming* def) { m_pDefault = def; }
    CRuleSmithDataTiming* GetDefault() const { return m_pDefault; }

    // The defaults; with a Common group also the display flags, the
    // quick-edit values and the quick-edit checks.
    void Init() override;
    // The switch of a set; 0 and no change for sets without one (156, 218,
    // 219, 308) and for numbers the group does not own. Switching 1, 150 or
    // 157 also updates the quick-edit checks and values.
    BOOL IsSetOn(int setNo) override;
    void SetSetOn(int setNo, BOOL on) override;
    // 1, 101, 150, 157, 202, 203, 204, 222, 254, 432, 436, 268, 271, in this order.
    void SetAllSetOn(BOOL on) override;
    // The hand flags of 432 and 436.
    void SetSetVal(int setNo, int value) override;
    // The packed parameters of one switchable set for the parameter editor;
    // 1 for another number or a block too short.
    int PutPrmBlock(int setNo, int len, BYTE** block) override;
    int GetPrmBlock(int setNo, int len, const BYTE* block) override;
    int GetPrmBlockSize(int setNo, int* size) override;
    // The Detail page of one switchable set; the read takes the switch and
    // the rows back and, for the grooving sets, recalculates the duration
    // reference (and resets the quick-edit values when asked).
    void PrmToPage(int setNo, CRuleSmithEditPage* page) override;
    void PageToPrm(int setNo, CRuleSmithEditPage* page, int recalculate) override;
    ULONG GetLimitDurDur() const { return m_ulLimitDurDur; }
    void SetLimitDurDur(ULONG value) { m_ulLimitDurDur = value; }

    // 0 when the set was written into the text, 1 for a number the group
    // does not own (text, number and name then stay). The switches are not
    // looked at: the set decides which numbers it asks for.
    int GenerateSet(int setNo) override;

    // --- Quick edit ----------------------------------------------------------

    void UpdateDispFlags();
    void UpdateQedChkFlags();
    // The reference of the grooving duration scaling from the detailed
    // amounts; kept while both grooving sets are off.
    void CalcQedPrm();
    // The quick-edit unit length and duration from the detailed parameters.
    void ResetQedPrm();
    void UpdateQed();
    // The factor by which set 1 scales its swing note value: 1.0 while no
    // grooving set is on or a divisor it needs is 0.
    double GetSwingGrpFactor() const;
    // Switch a grooving or swing family on with the values its quick edit
    // starts from; each does nothing while the family is on.
    void PresetGroovNote2();
    void PresetSwing1();

    // --- Rule sets -----------------------------------------------------------
    // Each writes its set into the group's text, records number and name and
    // answers 1; 0 (nothing written) without a Common group for the sets
    // that read it.

    int MakeChordSft();
    int MakeSwing();
    int MakeRandomTiming();
    int MakeEvaCutGate1();
    int MakeExecCutGate();
    int MakeEvaCutSame();
    int MakeCutGateHarmo();
    int MakeGroovingNote();
    int MakeGroovNote2();
    int MakeEvaGroovBeat();
    int MakeCrosAcent();
    int MakePreCrosAcent();
    int MakeExecTimeSft();
    int MakeExecGateTimeSft();
    int MakeLimitDur();
    int MakeLimitDurSameKey();
    int MakeTuneGateTime();

    // --- Preset section ------------------------------------------------------

    // Writes the 3.073 layout (400 bytes) when storing.
    void Serialize(Archive& ar) override;
    // Loaders, named by the first file version of their layout. Each reads
    // its layout when the archive is loading and runs the upgrade chain from
    // the step that follows that layout; a storing archive changes nothing.
    void Serialize3041(Archive& ar);
    void Serialize3040(Archive& ar);
    void Serialize304(Archive& ar);
    void Serialize302(Archive& ar);
    void Serialize2089(Archive& ar);
    void Serialize2084(Archive& ar);
    void Serialize2078(Archive& ar);
    void Serialize2066(Archive& ar);
    void Serialize2060(Archive& ar);
    void Serialize2045(Archive& ar);
    void Serialize2027(Archive& ar);
    void Serialize2020(Archive& ar);
    void Serialize2014(Archive& ar);
    void Serialize2013(Archive& ar);
    void Serialize1363(Archive& ar);
    void Serialize1320(Archive& ar);
    void Serialize1293(Archive& ar);
    void Serialize1252(Archive& ar);
    void Serialize1232(Archive& ar);
    void Serialize1221(Archive& ar);
    void Serialize1200(Archive& ar);
    void Serialize1101(Archive& ar);
    void Serialize1100(Archive& ar);

    // Upgrade steps, named by the first version of the layout they convert
    // from; each runs the next newer one, up to DataConv3040.
    void DataConv1100();
    void DataConv1221();
    void DataConv1232();
    void DataConv1252();
    void DataConv1293();
    void DataConv1363();
    void DataConv2013();
    void DataConv2014();
    void DataConv2020();
    void DataConv2027();
    void DataConv2045();
    void DataConv2060();
    void DataConv2066();
    void DataConv2078();
    void DataConv2084();
    void DataConv2089();
    void DataConv302();
    void DataConv304();
    void DataConv3040();

    void DumpPrm(std::string& out) const override;

    // --- Parameters ----------------------------------------------------------

    // Display and quick-edit values, derived from the switches and the
    // grooving parameters.
    BOOL m_bDispSwing1{};
    BOOL m_bDispGroovNote{};
    BOOL m_bQedChkGroov{};
    BOOL m_bQedChkSwing{};
    double m_dQedGroovGrpTime{};
    double m_dQedGroovDur{};
    // Neither stored nor copied.
    double m_dQedGroovDurRef{};

    BOOL m_bChord{};
    ULONG m_ulChordDiv{};
    int m_iChordTs{};
    short m_sChordVs{};

    BOOL m_bSwing1{};
    double m_dSwing1Rate{};
    double m_dSwing1Time{};
    signed char m_cSwing1SwTri{};

    BOOL m_bTimeRnd{};
    short m_sTimeRndOffset{};
    // A range of 0 to 65535 on its page, but every reader takes the 16 bits
    // as a signed number.
    short m_wTimeRndRnd{};

    BOOL m_bCutGate{};
    ULONG m_ulCutGateDiv{};
    double m_dCutGateRatio{};
    double m_dCutGateTime{};

    BOOL m_bCutGateAll{};
    double m_dCutGateAllRatio{};
    double m_dCutGateAllMax{};
    double m_dCutGateAllMin{};

    BOOL m_bCutSame{};
    ULONG m_ulCutSameDiv1{};
    short m_sCutSameVeloNext{};
    WORD m_wCutSameTempo{};
    double m_dCutSameRatio{};

    BOOL m_bGroovNote{};
    WORD m_wGroovNoteMul{};
    ULONG m_ulGroovNoteGap{};
    signed char m_cGroovNoteSwSynco{};
    ULONG m_ulGroovNoteDiv2{};
    WORD m_wGroovNoteRest{};
    WORD m_wGroovNotePhs{};
    double m_dGroovNoteDiv1{};
    signed char m_cGroovNoteSwSht{};
    signed char m_cGroovNoteSwSynco2{};
    signed char m_cGroovNoteSwEnd{};
    signed char m_cGroovNoteSwTri{};

    BOOL m_bGroovNote2{};
    signed char m_cGroovNote2SwSynco3{};
    signed char m_cGroovNote2Sw1stEvnt{};
    signed char m_cGroovNote2SwSht{};
    signed char m_cGroovNote2SwEnd{};
    double m_dGroovNote2Mul3{};
    double m_dGroovNote2Div{};
    double m_dGroovNote2Mul4{};
    double m_dGroovNote2Mul5{};
    signed char m_cGroovNote2LoopS{};
    signed char m_cGroovNote2LoopE{};
    double m_dGroovNote2Dur01{};
    double m_dGroovNote2Dur02{};
    double m_dGroovNote2Dur03{};
    double m_dGroovNote2Dur04{};
    double m_dGroovNote2Dur05{};
    double m_dGroovNote2Dur06{};
    double m_dGroovNote2Dur07{};
    double m_dGroovNote2Dur08{};
    double m_dGroovNote2Dur09{};
    double m_dGroovNote2Dur10{};
    double m_dGroovNote2Dur11{};
    double m_dGroovNote2Dur12{};

    BOOL m_bCutGateHarmo{};
    double m_dCutGateHarmoDur{};

    BOOL m_bExecTimeSft{};
    int m_iExecTimeSftTs{};
    BOOL m_bExecTimeSftHandFlg{};
    BOOL m_bExecTimeSftDurSw{};

    BOOL m_bExecGateTimeSft{};
    int m_iExecGateTimeSftGrpT{};
    BOOL m_bExecGateTimeSftTenuSw{};
    BOOL m_bExecGateTimeSftOffCutSw{};
    double m_dExecGateTimeSftOffCutVal{};
    BOOL m_bExecGateTimeSftCutSw{};
    int m_iExecGateTimeSftCutVal{};
    BOOL m_bExecGateTimeSftAbsSw{};
    int m_iExecGateTimeSftAbsVal{};
    BOOL m_bExecGateTimeSftHandFlg{};

    BOOL m_bLimitDur{};
    ULONG m_ulLimitDurDur{};

    BOOL m_bTuneGateTime{};

    // Fields of old layouts: read by their loaders, converted by the
    // upgrade steps, never stored.
    int m_iSwing1Tick{};
    ULONG m_ulGroovNoteDivTick{};
    WORD m_wCutGateAllRatioPct{};
    WORD m_wCutGateAllMaxPct{};
    WORD m_wCutGateAllMinPct{};
    WORD m_wCutSameRatioPct{};
    short m_sGroovNote2PosA{};
    short m_sGroovNote2PosB{};
    signed char m_cGroovNote2Mul4On{};
    signed char m_cGroovNote2Mul5On{};
    double m_dGroovNote2DurA{};
    double m_dGroovNote2DurB{};

    // The twelve rhythm-position factors by position 1 to 12.
    static double CRuleSmithDataTiming::* const kGroovNote2Durs[12];

private:
    // Reads the layout that begins with that version when the archive is
    // loading; false (nothing read) when it is storing.
    bool ReadLayout(Archive& ar, int key);
    int WriteGroove(bool second);
    // F(x) of the grooving sets: x scaled by the quick-edit duration, at
    // least 0.01.
    double GroovFactor(double x) const;

    CRuleSmithDataCommon* m_pCommon = nullptr;
    CRuleSmithDataTiming* m_pDefault = nullptr;
};
