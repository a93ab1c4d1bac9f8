#pragma once
// The Velocity and stress group: the parameters that shape note velocities
// (a fixed offset; stresses by beat, group-time slot and a bar-long pattern;
// short notes, long notes and phrase ends; two crescendo cycles and a ramp;
// the balance of harmony voices; a velocity-driven filter, buzz notes,
// random variation, mean and normalised velocity; a hand-set addition; the
// layer velocity of Lumo voices), their switches and quick-edit depths, the
// group's block of the preset file in every layout, and the rule sets and
// subroutine 17 it writes. It owns nothing but its members; it reads the
// Common group and, through its owner, the voice kind and the layer table.
//
// The generators live in one source per family of sets; each answers 1
// when it wrote its text.

#include "rulegen/framework/RuleSmithData.h"

#include <string>
#include <string_view>

class CRuleSmithDataCommon;
class CRuleSmithEditDesc;
class CRuleSmithEditPage;

class CRuleSmithDataVelocity : public CRuleSmithData {
public:
    CRuleSmithDataVelocity() { CRuleSmithDataVelocity::Init(); }
    // Every stored member, the display flags, the quick-edit values and the
    // old velocity curve; not the spans, the old quick-edit depths or the
    // old members that only upgrade steps read.
    CRuleSmithDataVelocity& operator=(const CRuleSmithDataVelocity& other);

    // Stores the Common group, then resets the group.
    void SetCommon(CRuleSmithDataCommon* common)
    {
        m_pCommon = common;
        Init();
    }
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }
    void SetDefault(CRuleSmithDataVelocity* def) { m_pDefault = def; }
    CRuleSmithDataVelocity* GetDefault() const { return m_pDefault; }

    // Defaults; with a Common group also the display flags, spans, depths
    // and quick-edit flags derived from them.
    void Init() override;
    // Set 438 is the three harmony switches together.
    BOOL IsSetOn(int setNo) override;
    void SetSetOn(int setNo, BOOL on) override;
    void SetAllSetOn(BOOL on) override;
    // Set 433: the hand flag.
    void SetSetVal(int setNo, int value) override;
    // The sets whose sections feed the quick edit recompute and reset it.
    void UpdateSet(int setNo) override;
    // 0 when the set (or subroutine 17) was written; 1 for any other number,
    // which leaves the text, number and name as they were.
    int GenerateSet(int setNo) override;
    int GenerateSub(int subNo) override;

    // --- Quick edit ----------------------------------------------------------
    void CalcQedStrsSpan();
    // All four spans, the stress span first.
    void CalcQedPrm();
    // Each depth to its span.
    void ResetQedPrm();
    void UpdateQedChkFlags();
    void UpdateDispFlags();
    // depth / span, 0 when the span is 0.
    static double QedScale(double depth, double span);
    // The member times the scale, truncated toward zero.
    static int Scaled(int member, double scale);
    double StrsScale() const { return QedScale(m_dQedVeloStrs, m_dQedStrsSpan); }
    double HarmoScale() const { return QedScale(m_dQedHarmoMelo, m_dQedHarmoSpan); }
    // The harmony span of the four melody and bass amounts (0 while set 131
    // is off); negative when the smallest amount lies further from 0.
    double HarmoSpan() const;

    // --- Preset file -----------------------------------------------------------
    // Storing writes the newest layout (352 bytes); loading goes through the
    // loaders below, each named by the first file version of its layout.
    void Serialize(Archive& ar) override;
    void Serialize3047(Archive& ar);
    void Serialize3022(Archive& ar);
    void Serialize3017(Archive& ar);
    void Serialize3015(Archive& ar);
    void Serialize3014(Archive& ar);
    void Serialize304(Archive& ar);
    void Serialize302(Archive& ar);
    void Serialize2089(Archive& ar);
    void Serialize2084(Archive& ar);
    void Serialize2083(Archive& ar);
    void Serialize2052(Archive& ar);
    void Serialize2049(Archive& ar);
    void Serialize2048(Archive& ar);
    void Serialize2034(Archive& ar);
    void Serialize2029(Archive& ar);
    void Serialize2022(Archive& ar);
    void Serialize2021(Archive& ar);
    void Serialize2020(Archive& ar);
    void Serialize2019(Archive& ar);
    void Serialize2011(Archive& ar);
    void Serialize2010(Archive& ar);
    void Serialize2005(Archive& ar);
    void Serialize1377(Archive& ar);
    void Serialize1372(Archive& ar);
    void Serialize1363(Archive& ar);
    void Serialize1362(Archive& ar);
    void Serialize1320(Archive& ar);
    void Serialize1318(Archive& ar);
    void Serialize1313(Archive& ar);
    void Serialize1295(Archive& ar);
    void Serialize1290(Archive& ar);
    void Serialize1289(Archive& ar);
    void Serialize1288(Archive& ar);
    void Serialize1285(Archive& ar);
    void Serialize1278(Archive& ar);
    void Serialize1223(Archive& ar);
    void Serialize1215(Archive& ar);
    void Serialize1200(Archive& ar);
    void Serialize1102(Archive& ar);
    void Serialize1101(Archive& ar);
    void Serialize1100(Archive& ar);

    // Upgrade steps, named by the first version of the layout they start
    // from; each runs the next newer one, up to DataConv3022.
    void DataConv1100();
    void DataConv1215();
    void DataConv1223();
    void DataConv1278();
    void DataConv1285();
    void DataConv1288();
    void DataConv1289();
    void DataConv1290();
    void DataConv1295();
    void DataConv1313();
    void DataConv1318();
    void DataConv1362();
    void DataConv1372();
    void DataConv1377();
    void DataConv2005();
    void DataConv2010();
    void DataConv2011();
    void DataConv2019();
    void DataConv2020();
    void DataConv2021();
    void DataConv2022();
    void DataConv2029();
    void DataConv2034();
    void DataConv2048();
    void DataConv2049();
    void DataConv2052();
    void DataConv2083();
    void DataConv2084();
    void DataConv2089();
    void DataConv302();
    void DataConv304();
    void DataConv3014();
    void DataConv3015();
    void DataConv3017();
    void DataConv3022();

    // --- Generators ------------------------------------------------------------
    // The analysis sets a strong-beat set reads: by beats or by group-time slots.
    struct StrongSources {
        int next;      // a note follows in the next beat or slot
        int synco;     // the beat or slot the chord syncopates into
        int which;     // the chord's beat or slot
        int notFirst;  // the chord is not the first in its beat or slot
    };
    // Beat stress and velocity offset.
    int MakeOffsetVelo();
    int MakeStresBeat1();
    int MakeStresBeat2();
    int MakeOffStresBeat();
    int MakeStresOnBeat();
    int MakeStresOffBeat();
    int MakeOffStresTick();
    int MakeOnStresQuarn();
    // Short notes and phrase ends.
    int MakeVeloShortNote();
    int MakeVeloPhraseEndChordFirst();
    int MakeVeloPhraseEndNotFirst();
    // Crescendo and diminuendo.
    int MakeCreDim();
    int MakeCreDim2();
    int MakeCreArea();
    // Velocity filter, buzz note, random velocity.
    int MakeVeloFilter();
    int MakeVeloCombi();
    int MakeBibiri();
    int MakeVeloRndm();
    // Harmony balance.
    int MakeVeloHarmoTop();
    int MakeVeloHarmoMelo();
    int MakeVeloHarmoBase();
    int MakeVeloHarmoBaseMelo();
    int MakeContHarmoBaseMelo();
    int MakeVeloHarmoBalance();
    // Mean and normalised velocity.
    int MakeGetVeloMaxMin();
    int MakeSetVeloMean();
    int MakeCheckVeloRng();
    int MakeNormVelo();
    // Group-time stress and subroutine 17, the top note of the next chord.
    int MakeStresGrpTime1();
    int MakeStresGrpTime2();
    int MakeStresOnGrpTime();
    int MakeStresOffGrpTime();
    int MakeNextNoteTop();
    // Bar-pattern stress and long notes.
    int MakeStresMeas();
    int MakeVeloLongNote();
    // Hand-set addition and the layer velocities of Lumo voices.
    int MakeExecVeloAdd();
    int MakeLumoVeloCurve();
    int MakeVeloLumoHam();

    // --- Editing path ----------------------------------------------------------
    void PrmToPage(int setNo, CRuleSmithEditPage* page) override;
    // reset not 0: the depths follow the new spans.
    void PageToPrm(int setNo, CRuleSmithEditPage* page, int reset) override;
    int PutPrmBlock(int setNo, int len, BYTE** block) override;
    int GetPrmBlock(int setNo, int len, const BYTE* block) override;
    int GetPrmBlockSize(int setNo, int* size) override;
    void DumpPrm(std::string& out) const override;
    void QedToPage(CRuleSmithEditDesc* desc) const;
    void PageToQed(const CRuleSmithEditDesc* desc);
    // The stress the strong-beat sets 40 and 41 and the weak-beat set 42
    // give a chord head on the beat (1 the first of the bar), at the
    // quick-edit strength, whether or not the sets are switched on. Where
    // both strong beats name the beat the first takes it, as set 40 claims
    // a note before set 41 can.
    int GetStresBeatVelo(int beat) const;

    // Display flags.
    BOOL m_bDispOnStrs1 = 0;
    BOOL m_bDispOnStrs3 = 0;
    BOOL m_bDispCreDim = 0;
    BOOL m_bDispCreDim2 = 0;
    BOOL m_bDispCreArea = 0;
    BOOL m_bDispVeloHarmo = 0;
    BOOL m_bDispVeloHarmoTop = 0;
    BOOL m_bDispVeloHarmoMelo = 0;
    BOOL m_bDispVeloHarmoBase = 0;
    // Quick edit: spans (never stored), flags and depths. The top and bass
    // spans and depths belong to an older quick edit that one upgrade step reads.
    double m_dQedStrsSpan = 0;
    double m_dQedHarmoTopSpan = 0;
    double m_dQedHarmoBaseSpan = 0;
    double m_dQedHarmoSpan = 0;
    double m_dQedCre1Span = 0;
    double m_dQedCre2Span = 0;
    BOOL m_bQedStrs = 0;
    BOOL m_bQedHarmo = 0;
    BOOL m_bQedCre1 = 0;
    BOOL m_bQedCre2 = 0;
    BOOL m_bQedArea = 0;
    double m_dQedVeloStrs = 0;
    double m_dQedHarmoTop = 0;
    double m_dQedHarmoBase = 0;
    double m_dQedHarmoMelo = 0;
    double m_dQedCre1Depth = 0;
    double m_dQedCre2Depth = 0;
    // Offset (set 102).
    BOOL m_bOfst = 0;
    short m_sOfstVal = 0;
    // Strong beats (sets 40, 41 or 60, 61) and the other notes (set 42).
    BOOL m_bOnStrs1 = 0;
    short m_sOnStrs1Val = 0;
    short m_sOnStrs1Beat = 0;
    signed char m_cOnStrs1SyncoSw = 0;
    signed char m_cOnStrsGrpTimeSw = 0;
    signed char m_cOnStrs1stEvntSw = 0;
    short m_sOnStrs2Val = 0;
    short m_sOnStrs2Beat = 0;
    BOOL m_bOffStrs1 = 0;
    short m_sOffStrs1Val = 0;
    // Near beats (sets 43, 49, 44 or 62, 63).
    BOOL m_bOnStrs3 = 0;
    ULONG m_ulOnStrs3Div = 0;
    short m_sOnStrs3Val = 0;
    signed char m_cOnStrs3SyncoSw = 0;
    short m_sOnStrs3OffBeatVelo = 0;
    BOOL m_bOffStrs3 = 0;
    ULONG m_ulOffStrs3Div = 0;
    short m_sOffStrs3Val = 0;
    // Short notes (set 103); the limit in ticks of older presets.
    BOOL m_bShort1 = 0;
    ULONG m_ulShort1Div = 0;
    short m_sShort1Val = 0;
    double m_dShort1Div = 0;
    // Long notes (set 154).
    BOOL m_bLong1 = 0;
    short m_sLong1Val = 0;
    double m_dLong1Div = 0;
    // Phrase ends (set 104).
    BOOL m_bPhs1 = 0;
    short m_sPhs1Val = 0;
    double m_dPhs1Rest = 0;
    signed char m_cPhs1Key = 0;
    // Crescendo cycles (sets 123, 124), sharing one shift.
    BOOL m_bCreDim = 0;
    ULONG m_ulCreDimDiv = 0;
    signed char m_cCreDimVal1 = 0;
    signed char m_cCreDimVal2 = 0;
    int m_iCreDimSft = 0;
    BOOL m_bCreDim2 = 0;
    ULONG m_ulCreDim2Div = 0;
    signed char m_cCreDim2Val1 = 0;
    signed char m_cCreDim2Val2 = 0;
    // Buzz note (set 260).
    BOOL m_bBibiri = 0;
    signed char m_cBibiriVelo = 0;
    short m_sBibiriPch = 0;
    // Velocity filter (set 270); the divisor, random and high-pass values of
    // older presets.
    BOOL m_bVeloFlt = 0;
    signed char m_cVeloFltMaxVelo = 0;
    short m_sVeloFltDiv = 0;
    short m_sVeloFltRnd = 0;
    short m_sVeloFltHpf = 0;
    double m_dVeloFltLpfRate = 0;
    double m_dVeloFltHpfRate = 0;
    // Harmony top (set 130) and inner melody (set 131).
    BOOL m_bVeloHarmoTop = 0;
    signed char m_cVeloHarmoTopVelo = 0;
    BOOL m_bVeloHarmoMelo = 0;
    signed char m_cVeloHarmoMeloVelo = 0;
    double m_dVeloHarmoMeloDiv = 0;
    signed char m_cVeloHarmoMeloVelo2 = 0;
    double m_dVeloHarmoMeloDiv2 = 0;
    // Ramp over the part (set 129).
    BOOL m_bCreArea = 0;
    signed char m_cCreAreaVal1 = 0;
    signed char m_cCreAreaVal2 = 0;
    // Harmony bass (sets 142, 158).
    BOOL m_bVeloHarmoBase = 0;
    signed char m_cVeloHarmoBaseVelo = 0;
    double m_dVeloHarmoBaseDiv = 0;
    signed char m_cVeloHarmoBaseVelo2 = 0;
    double m_dVeloHarmoBaseDiv2 = 0;
    signed char m_cVeloHarmoBaseVelo1 = 0;
    // Mean velocity (set 109) and normalisation (set 45).
    BOOL m_bVeloMean = 0;
    BOOL m_bNormVelo = 0;
    signed char m_cNormMode = 0;
    short m_sNormMax = 0;
    short m_sNormMin = 0;
    BOOL m_bNormMin1 = 0;
    signed char m_cNormMinBfr = 0;
    // Random velocity (set 51).
    BOOL m_bVeloRnd = 0;
    signed char m_cVeloRndVal = 0;
    // Bar pattern (set 59): amounts of positions 1 to 12 and of no position.
    BOOL m_bStresMeas = 0;
    signed char m_cStresMeasLoopS = 0;
    signed char m_cStresMeasLoopE = 0;
    signed char m_cStresMeasSyncoSw = 0;
    signed char m_cStresMeas1stEvntSw = 0;
    short m_sStresMeasVelo01 = 0;
    short m_sStresMeasVelo02 = 0;
    short m_sStresMeasVelo03 = 0;
    short m_sStresMeasVelo04 = 0;
    short m_sStresMeasVelo05 = 0;
    short m_sStresMeasVelo06 = 0;
    short m_sStresMeasVelo07 = 0;
    short m_sStresMeasVelo08 = 0;
    short m_sStresMeasVelo09 = 0;
    short m_sStresMeasVelo10 = 0;
    short m_sStresMeasVelo11 = 0;
    short m_sStresMeasVelo12 = 0;
    short m_sStresMeasVelo00 = 0;
    // Hand-set addition (set 433).
    BOOL m_bExecVeloAdd = 0;
    short m_sExecVeloAddVal = 0;
    BOOL m_bExecVeloAddHandFlg = 0;
    // The velocity curve that presets 3.014 to 3.021 kept here and the layer
    // table takes over. Its last value is also the shortest note, in ticks
    // at tempo 120, that a Choking slide may slide into: both names hold one
    // value.
    signed char m_cVeloCurveBrkIn = 0;
    signed char m_cVeloCurveBrkOut = 0;
    BOOL m_bVeloCurveSw = 0;
    ULONG m_ulVeloCurveVal = 0;
    int& m_iSlideMinDur = reinterpret_cast<int&>(m_ulVeloCurveVal);

    // The amount of bar-pattern position 1 to 12, or 0 for no position.
    short& StresMeasVelo(int position);
    short StresMeasVelo(int position) const;

private:
    // One layout of the file block, named by its first version: reads every
    // field that layout holds, in file order.
    void ReadLayout(Archive& ar, int version);
    // The 1.100 to 1.115 form: dropped sections with strings.
    void ReadOldLayout(Archive& ar, int droppedSections, bool lastSection);

    // The linked Common group; without one, a Common group at its defaults.
    const CRuleSmithDataCommon& Common() const;

    // "#set", "#name" (the line's own name) and "#dir".
    void Head(int no, const char* setName, const char* nameLine, int dir);
    // The debug record on the first note a set changed: the nearest earlier
    // note with the set's probability (function func into event evnt and
    // value found), mark = 1 - found, and the record under the label.
    void PutFirstChangeMark(int setNo, int func, int evnt, int found, int mark, const char* label);
    // The statements that leave a strummed chord alone (the Stroke group's
    // set 146 on the chord's first note), with the numbers each set gives
    // its values, functions and event.
    struct StrumSkip {
        int first, strum, firstTest, firstBreak, preFunc, evnt, preVal, preStrum, laterTest, laterBreak;
    };
    void PutStrumSkip(const StrumSkip& n);
    // The mean length of a note's harmony and the two tests of the note
    // against it, then the mark of register 9 bit 10 and the working
    // velocity into _val2 (sets 131 and 158).
    void PutShortInHarmony(double firstDiv, double secondDiv);

    // Set 40 or 41, 60 or 61.
    int WriteStrongStress(int setNo, const char* name, short beat, short amount, const StrongSources& from);
    // Set 42 or 44.
    int WriteOffStress(int setNo, const char* name, int bit, short amount);
    // Set 43 or 62: on-beat heads and syncopations by beat or by slot.
    int WriteOnStress(int setNo, const char* name, int onSet, const StrongSources& from);
    // Set 49 or 63: off-beat heads by beat or by slot.
    int WriteOffBeatStress(int setNo, const char* name, int offSet);
    // Set 123 or 124.
    int WriteCreDim(int setNo, const char* name, signed char edge, signed char centre, ULONG bars, double scale);

    CRuleSmithDataCommon* m_pCommon = nullptr;
    CRuleSmithDataVelocity* m_pDefault = nullptr;
};
