#pragma once
// The Vibrato group: its eight vibrato rule items (template vibratos 13 and
// 112, vibrato with a glissando down 105 and its two-note form 106, feedback
// vibrato 264, the hand-set vibratos 435 and 450 and the phrase file 449),
// which hold every parameter of their set and write its text; the group's
// quick-edit values of depth, speed and randomness with the bases they
// scale against; the switch that some item is on; five display switches;
// and the flat members that presets stored before the items existed, read
// by the old loaders and handed to the items by the upgrade chain. The
// Choking group reads four of the flat members for its time margins.
//
// Set numbers reach the items through the group base: the switches, the
// generation (the set's voice kind copied into the item first) and the
// editing path. The group writes no text of its own.
//
// Every member starts at 0 except what Init derives; the flat members
// change only while an old layout is loaded.

#include "rulegen/framework/RuleSmithData.h"

#include <string>

class CRuleSmithDataChoking;
class CRuleSmithDataCommon;
class CRuleSmithEditDesc;
class CRuleSmithParamSet;
class CVibRule;

class CRuleSmithDataVibrato : public CRuleSmithData {
public:
    CRuleSmithDataVibrato();

    // Base reset; with a Common group also the display switch, the bases
    // and the quick-edit values from the items as they are. Items keep their
    // values.
    void Init() override;
    // Stores the Common group, then resets the group.
    void SetCommon(CRuleSmithDataCommon* common)
    {
        m_pCommon = common;
        Init();
    }
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }
    // The owning set in the group and in each of its eight items.
    void SetItemOwner(CRuleSmithParamSet* set);
    // Deletes the items and makes the eight afresh, with their defaults.
    void MakeItems();

    // The item's flag (nothing for a number without an item), then in every
    // case the display switch, the bases and the quick-edit values.
    void SetSetOn(int setNo, BOOL on) override;
    // m_bDispChkVib1: some item is on.
    void UpdateDispFlags();
    // The bases: the largest depth, speed and randomness of the switched-on
    // items (0 when none is above 0), and whether some item is on; handed
    // to every item.
    void CalcQedPrm();
    // The quick-edit values from the bases, handed to every item.
    void ResetQedPrm();
    // Display switches, quick-edit values and m_bQedChkVib, then each item
    // from the item of the same set number; the flat members and the bases
    // stay.
    CRuleSmithDataVibrato& operator=(const CRuleSmithDataVibrato& other);

    // Writes the group fields (64 bytes) and the item blocks when storing.
    void Serialize(Archive& ar) override;
    // Loaders, named by the first preset version of their layout. From 3.03
    // on the items read their own blocks; the older layouts fill the flat
    // members. The loaders of 1.100 to 1.114 take the standard tempo the
    // user was asked for.
    void Serialize309(Archive& ar);
    void Serialize307(Archive& ar);
    void Serialize304(Archive& ar);
    void Serialize303(Archive& ar);
    void Serialize2084(Archive& ar);
    void Serialize2067(Archive& ar);
    void Serialize2022(Archive& ar);
    void Serialize2020(Archive& ar);
    void Serialize1376(Archive& ar);
    void Serialize1347(Archive& ar);
    void Serialize1342(Archive& ar);
    void Serialize1338(Archive& ar);
    void Serialize1335(Archive& ar);
    void Serialize1320(Archive& ar);
    void Serialize1274(Archive& ar);
    void Serialize1262(Archive& ar);
    void Serialize1258(Archive& ar);
    void Serialize1228(Archive& ar);
    void Serialize1217(Archive& ar);
    void Serialize1200(Archive& ar);
    void Serialize1115(Archive& ar);
    void Serialize1113(Archive& ar, int tempo);
    void Serialize1112(Archive& ar, int tempo);
    void Serialize1109(Archive& ar, int tempo);
    void Serialize1106(Archive& ar, int tempo);
    void Serialize1100(Archive& ar, int tempo);
    // Upgrade steps, named by the layout they start from; each runs the
    // next, up to the newest layout.
    void DataConv1200();
    void DataConv1217();
    void DataConv1258();
    void DataConv1262();
    void DataConv1320();
    void DataConv1335();
    void DataConv1338();
    void DataConv1342();
    void DataConv1347();
    void DataConv1376();
    void DataConv2020();
    void DataConv2022();
    void DataConv2067();
    void DataConv2084();
    void DataConv303();
    void DataConv304();
    void DataConv307();

    // The QuickEdit page: depth, speed and randomness of every vibrato kind,
    // and the two long-note values; reading it back hands the first three to
    // the items.
    void PrmToDesc(CRuleSmithEditDesc* desc);
    void DescToPrm(const CRuleSmithEditDesc* desc);
    // The quick-edit switch and values, in the group and in every item.
    void SetQedChkVib(BOOL on);
    void SetQedDepth(double value);
    void SetQedSpeed(double value);
    void SetQedRnd(double value);

    // The group's parameter dump: its switches, the flat members and the
    // quick-edit values.
    void DumpPrm(std::string& out) const override;
    void UpdateSet(int setNo) override;

    void SetDefault(CRuleSmithDataVibrato* def) { m_pDefault = def; }
    CRuleSmithDataVibrato* GetDefault() const { return m_pDefault; }
    void SetChoking(CRuleSmithDataChoking* choking) { m_pChoking = choking; }
    CRuleSmithDataChoking* GetChoking() const { return m_pChoking; }

    // The item of a set number as a vibrato item; null when there is none.
    CVibRule* Item(int setNo) const;

    BOOL m_bDispChkVib1 = 0;
    BOOL m_bDispChkVib2 = 0;
    BOOL m_bDispChkGlis1 = 0;
    BOOL m_bDispChkGlis2Poly = 0;
    BOOL m_bDispChkVibFB = 0;
    // Written by CalcQedPrm; the last two always 0.
    double m_dQedBaseDepth = 0;
    double m_dQedBaseSpeed = 0;
    double m_dQedBaseRnd = 0;
    double m_dQedBaseDepthL = 0;
    double m_dQedBaseSpeedL = 0;
    // Some item is on.
    BOOL m_bQedChkVib = 0;
    // The quick-edit depth, speed and randomness every item scales by, and
    // the long-note values that nothing reads.
    double m_dQedDepth = 0;
    double m_dQedSpeed = 0;
    double m_dQedRnd = 0;
    double m_dQedDepthL = 0;
    double m_dQedSpeedL = 0;

    // The flat members of presets older than 3.03, one sub-block per kind of
    // vibrato. The tick members (at 480 per quarter note) exist only for the
    // layouts before 1.342, whose upgrade steps turn them into the doubles.
    BOOL m_bChkVib1 = 0;
    ULONG m_ulVib1GTime = 0;
    int m_iVib1St = 0;
    int m_iVib1Et = 0;
    double m_dVib1Ml = 0;
    double m_dVib1Rnd = 0;
    BYTE m_byVib1Ksc = 0;
    double m_dVib1Ksd = 0;
    double m_dVib1Ts = 0;
    signed char m_cVib1TimeAfct = 0;
    BOOL m_bVib1Smf = 0;
    std::string m_strVib1Smf;
    double m_dVib1GTime = 0;
    double m_dVib1St = 0;
    double m_dVib1Et = 0;
    double m_dVib1At = 0;

    BOOL m_bChkGlis1 = 0;
    ULONG m_ulGlis1GTime = 0;
    int m_iGlis1St = 0;
    int m_iGlis1Et = 0;
    double m_dGlis1Ml = 0;
    double m_dGlis1Rnd = 0;
    BYTE m_byGlis1Ksc = 0;
    double m_dGlis1Ksd = 0;
    double m_dGlis1Ts = 0;
    signed char m_cGlis1TimeAfct = 0;
    double m_dGlis1ExMl = 0;
    BOOL m_bGlis1Smf = 0;
    std::string m_strGlis1Smf;
    signed char m_cGlis1PhsChk = 0;
    double m_dGlis1GTime = 0;
    double m_dGlis1St = 0;
    double m_dGlis1Et = 0;
    double m_dGlis1At = 0;

    BOOL m_bChkVib2 = 0;
    ULONG m_ulVib2GTime = 0;
    int m_iVib2St = 0;
    int m_iVib2Et = 0;
    double m_dVib2Ml = 0;
    double m_dVib2Rnd = 0;
    BYTE m_byVib2Ksc = 0;
    double m_dVib2Ksd = 0;
    double m_dVib2Ts = 0;
    signed char m_cVib2TimeAfct = 0;
    BOOL m_bVib2Smf = 0;
    std::string m_strVib2Smf;
    double m_dVib2GTime = 0;
    double m_dVib2St = 0;
    double m_dVib2Et = 0;
    double m_dVib2At = 0;

    BOOL m_bChkGlis2Poly = 0;
    ULONG m_ulGlis2PolyGTime = 0;
    int m_iGlis2PolySt = 0;
    int m_iGlis2PolyEt = 0;
    double m_dGlis2PolyMl = 0;
    double m_dGlis2PolyRnd = 0;
    BYTE m_byGlis2PolyKsc = 0;
    double m_dGlis2PolyKsd = 0;
    double m_dGlis2PolyTs = 0;
    signed char m_cGlis2PolyTimeAfct = 0;
    double m_dGlis2PolyExMl = 0;
    BOOL m_bGlis2PolySmf = 0;
    std::string m_strGlis2PolySmf;
    double m_dGlis2PolyGTime = 0;
    double m_dGlis2PolySt = 0;
    double m_dGlis2PolyEt = 0;
    double m_dGlis2PolyAt = 0;

    BOOL m_bChkVibFB = 0;
    ULONG m_ulVibFBGTime = 0;
    int m_iVibFBSt = 0;
    int m_iVibFBEt = 0;
    double m_dVibFBMl = 0;
    double m_dVibFBRnd = 0;
    BYTE m_byVibFBKsc = 0;
    double m_dVibFBKsd = 0;
    double m_dVibFBTs = 0;
    signed char m_cVibFBTimeAfct = 0;
    BOOL m_bVibFBSmf = 0;
    ULONG m_ulVibFBSTime = 0;
    std::string m_strVibFBSmf;
    double m_dVibFBGTime = 0;
    double m_dVibFBSt = 0;
    double m_dVibFBEt = 0;
    double m_dVibFBAt = 0;
    double m_dVibFBSTime = 0;
    double m_dVibFBFadeOutTime = 0;
    double m_dVibFBFadeInTime = 0;

    // One flat sub-block: its members, null where the kind has none.
    using V = CRuleSmithDataVibrato;
    struct Flat {
        const char* name;  // the middle of the member names: "Glis1" in m_dGlis1Ml
        const char* label; // the dump's section label
        BOOL V::*chk;
        ULONG V::*ulGTime;
        int V::*iSt;
        int V::*iEt;
        double V::*ml;
        double V::*rnd;
        BYTE V::*ksc;
        double V::*ksd;
        double V::*ts;
        signed char V::*timeAfct;
        double V::*exMl;
        BOOL V::*smf;
        ULONG V::*ulSTime;
        std::string V::*smfName;
        signed char V::*phsChk;
        double V::*gTime;
        double V::*st;
        double V::*et;
        double V::*at;
        double V::*sTime;
        double V::*fadeOut;
        double V::*fadeIn;
    };
    // The kinds in stored order: vib1, glis1, vib2, glis2poly, feedback.
    enum FlatKind { kVib1, kGlis1, kVib2, kGlis2Poly, kVibFB, kFlatKinds };
    static const Flat& FlatOf(FlatKind kind);

private:
    // Reads the flat layout whose first version is `layout` (2084 down to
    // 1100) into the flat members; the tempo rescales the time multipliers
    // of the layouts before 1.115.
    void LoadFlat(Archive& ar, int layout, int tempo = 120);
    void LoadFlatSub(Archive& ar, FlatKind kind, int layout);
    // The newer layouts: the group fields, then the item blocks present.
    void LoadItems(Archive& ar, int itemCount);
    void TicksToTimes(FlatKind kind);

    CRuleSmithDataCommon* m_pCommon = nullptr;
    CRuleSmithDataVibrato* m_pDefault = nullptr;
    CRuleSmithDataChoking* m_pChoking = nullptr;
};
