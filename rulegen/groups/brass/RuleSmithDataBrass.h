#pragma once
// The Brass group: the parameters of the brass, trumpet and sax rules and
// their preset section in every layout a preset ever had. Some of them serve
// other groups: in the brass category the Strings group's phrase-start
// evaluation and dynamics layer take their thresholds from here, and the
// layer sets and the set selection read the voice mode m_cLumoBrass.
//
// The parameters live in a plain struct of their own, so that a reset and a
// copy take all of them and nothing of the base (owner, Common and twin
// links, last text). The group owns no heap data. Its generators are spread
// over one source file per family; each answers 1 when it wrote its text.

#include "rulegen/framework/RuleSmithData.h"
#include "rulegen/groups/RuleSmithField.h"
#include "rulegen/framework/RuleSmithData.h"

#include <span>
#include <string>

class CRuleSmithDataCommon;
class CRuleSmithEditPage;

// The parameters with their defaults, in declaration order.
struct CRuleSmithBrassPrm {
    // 1 the brass-section voice, any other value the trumpet voice.
    signed char m_cLumoBrass = 1;
    BOOL m_bShake = 1;
    int m_iShakeInterval = 600;
    double m_dShakeDur = 2.5;
    double m_dShakeTimeMul = 0.8;
    BOOL m_bTrpVib = 1;
    signed char m_cTrpVibTempoDurSw = 1;
    signed char m_cTrpVibTempoDelaySw = 1;
    double m_dTrpVibDur = 1.0;
    double m_dTrpVibMl = 200.0;
    double m_dTrpVibTs = 0.3;
    double m_dTrpVibSt = 0.6;
    double m_dTrpVibRnd = 10.0;
    double m_dTrpVibAt = 0.4;
    double m_dTrpVibRt = 30.0;
    double m_dTrpVibEt = 10.0;
    BYTE m_byTrpVibKsc = 47;
    double m_dTrpVibKsd = 0.001;
    BOOL m_bTrpEg = 1;
    double m_dTrpEgAtTime = 150.0;
    double m_dTrpEgAtDelay = 0.4;
    signed char m_cTrpEgAtPbCrv = -5;
    signed char m_cTrpEgAtCcCrv = -6;
    int m_iTrpEgAtPbAdd = -72;
    int m_iTrpEgAtExpAdd = -26;
    int m_iTrpEgAtLpfAdd = -16;
    int m_iTrpEgRnd = 10;
    BYTE m_byTrpEgKscKey = 58;
    double m_dTrpEgKscTimePb = -0.02;
    double m_dTrpEgKscCc = -0.03;
    BYTE m_byTrpEgVelo = 64;
    double m_dTrpEgVscTimePb = -0.018;
    double m_dTrpEgVscCc = -0.03;
    double m_dTrpEgAt2Efct = 0.5;
    double m_dTrpEgAtDelay2 = 0.14;
    BYTE m_byTrpEgKscKey2 = 58;
    double m_dTrpEgKscTimePb2 = -0.015;
    double m_dTrpEgKscCc2 = -0.02;
    BYTE m_byTrpEgVelo2 = 64;
    double m_dTrpEgVscTimePb2 = -0.0125;
    double m_dTrpEgVscCc2 = -0.02;
    double m_dTrpEgRtTime = 110.0;
    double m_dTrpEgRtCcTime = 0.7;
    signed char m_cTrpEgRtPbCrv = -4;
    signed char m_cTrpEgRtCcCrv = 4;
    int m_iTrpEgRtPbAdd = 67;
    int m_iTrpEgRtExpAdd = -72;
    int m_iTrpEgRtLpfAdd = -24;
    BOOL m_bTrpUnstab = 1;
    BOOL m_bChangeLumoBrassAtk = 1;
    double m_dLumoBrassAtkAtTime = 880.0;
    double m_dLumoBrassAtkAtDelay = 0.0;
    signed char m_cLumoBrassAtkAtPbCrv = -16;
    signed char m_cLumoBrassAtkAtCcCrv = 0;
    int m_iLumoBrassAtkAtPbAdd = 0;
    int m_iLumoBrassAtkAtExpAdd = -120;
    int m_iLumoBrassAtkAtLpfAdd = 0;
    int m_iLumoBrassAtkRnd = 10;
    BYTE m_byLumoBrassAtkKscKey = 58;
    double m_dLumoBrassAtkKscTimePb = -0.02;
    double m_dLumoBrassAtkKscCc = 0.0;
    BYTE m_byLumoBrassAtkVelo = 64;
    double m_dLumoBrassAtkVscTimePb = -0.018;
    double m_dLumoBrassAtkVscCc = -0.018;
    BOOL m_bChangeLumoBrassRls = 1;
    double m_dLumoBrassRlsRtTime = 110.0;
    double m_dLumoBrassRlsRtCcTime = 1.0;
    signed char m_cLumoBrassRlsRtPbCrv = 16;
    signed char m_cLumoBrassRlsRtCcCrv = 10;
    int m_iLumoBrassRlsRtPbAdd = 0;
    int m_iLumoBrassRlsRtExpAdd = -72;
    int m_iLumoBrassRlsRtLpfAdd = 0;
    BOOL m_bChangeBrassNormal = 1;
    // The Strings group's phrase-start evaluation and dynamics layer read
    // these in the brass category.
    double m_dEvaPhraseStart1Gap = 0.13;
    signed char m_cEvaPhraseStart1Intv = 11;
    double m_dEvaPhraseStart2Gap = 1.4;
    double m_dEvaPhraseStart3Step = 83.0;
    double m_dEvaPhraseStart4PutBalance = 0.8;
    double m_dEvaPhraseStart5VeloRatio = 2.0;
    double m_dEvaPhraseStart5BowTime = 960.0;
    double m_dChangeBrassNormalVeloMin = 0.7;
    double m_dChangeBrassNormalVeloMax = 1.0;
    double m_dChangeBrassNormalSpeedMin = 0.7;
    double m_dChangeBrassNormalSpeedMax = 1.2;
    signed char m_cChangeBrassNormal_mf_velo = 41;
    double m_dChange_ff_Ratio = 0.51;
    ULONG m_ulChangeBrassNormaTongDur = 165;
    double m_dChangeBrass_fMul = 0.88;
    double m_dChangeBrass_mfMul1 = 0.75;
    double m_dChangeBrass_mfMul2 = 0.3;
    ULONG m_ulChangeBrass_mfDur = 960;
    ULONG m_ulChangeBrass_fDur = 1440;
    signed char m_cChangeBrassNormalTopF = 1;
    BOOL m_bEvaPhraseStartCC11 = 1;
    BOOL m_bChangeAttack = 1;
    signed char m_cChangeAttackVelo = 50;
    ULONG m_ulChangeAttackDur = 1800;
    BOOL m_bChangeScoops = 1;
    signed char m_cChangeScoopsVelo = 71;
    ULONG m_ulChangeScoopsDur = 240;
    BOOL m_bChangeFalls = 1;
    ULONG m_ulChangeFallsMaxDur = 650;
    ULONG m_ulChangeFallsDur = 130;
    BOOL m_bChangeShakeByPb = 1;
    ULONG m_ulChangeShakeByPbMaxDur = 1920;
    ULONG m_ulChangeShakeByPbMinDur = 240;
    BOOL m_bChangeScoopsByPb = 1;
    BOOL m_bChangeSofranzino = 1;
    BOOL m_bChangeFallsByPb = 1;
    ULONG m_ulChangeFallsByPbDur = 480;
    ULONG m_ulChangeFallsByPbDurMrgn = 130;
    double m_dChangeFallsByPbPitch = -3.5;
    signed char m_cChangeWowChordLumoNo = 2;
    BOOL m_bChangeGlissUpByPb = 1;
    ULONG m_ulChangeGlissUpByPbDur = 960;
    ULONG m_ulChangeGlissUpByPbDurMrgn = 250;
    double m_dChangeGlissUpByPbPitch = -3.5;
    BOOL m_bChangeFallsByNote = 1;
    ULONG m_ulChangeFallsByNoteDur = 80;
    ULONG m_ulChangeFallsByNoteArea = 960;
    ULONG m_ulChangeFallsByNoteIntvl = 70;
    BOOL m_bChangeLegato = 1;
    ULONG m_ulLegatoGap = 85;
    ULONG m_ulLegatoGapMrgn = 20;
    double m_dLegatoVeloMul = 0.7;
    double m_dLegatoVeloMul2 = 0.6;
    BOOL m_bTrpValve = 1;
    signed char m_cTrpValveKeyMin = 96;
    signed char m_cTrpValveKeyRng = 5;
    signed char m_cTrpValveVelo = 25;
    ULONG m_ulTrpValveDur = 60;
    BOOL m_bFadeinBreathNoise = 1;
    ULONG m_ulFadeinBreathNoiseArea = 220;
    ULONG m_ulFadeinBreathNoiseDur = 480;
    signed char m_cFadeinBreathNoiseVelo = 20;
    int m_iFadeinBreathNoiseTime = -20;
    BOOL m_bTrpBreathNoise = 1;
    ULONG m_ulTrpBreathNoiseGapMax = 960;
    ULONG m_ulTrpBreathNoiseGapMin = 360;
    double m_dTrpBreathNoiseVeloMul = 1.3;
    signed char m_cTrpBreathNoiseKey = 121;
    signed char m_cTrpBreathNoiseVelo = 20;
    // Stored and dumped last.
    BOOL m_bLumoBrass_p_f_Filter = 1;
    BOOL m_bChangeGrowl = 1;
    BOOL m_bLumoSaxKeyNoise = 1;

    bool operator==(const CRuleSmithBrassPrm&) const = default;
};

class CRuleSmithDataBrass : public CRuleSmithData, public CRuleSmithBrassPrm {
public:
    using Field = CRuleSmithField<CRuleSmithBrassPrm>;

    CRuleSmithDataBrass() { CRuleSmithDataBrass::Init(); }
    CRuleSmithDataBrass(const CRuleSmithDataBrass&) = delete;
    // Every parameter; the links and the last text stay the target's.
    CRuleSmithDataBrass& operator=(const CRuleSmithDataBrass& other);

    // The base's reset, then every parameter to its default.
    void Init() override;
    // Stores the Common group, then resets the group (which clears the owner
    // link: the set links itself afterwards).
    void SetCommon(CRuleSmithDataCommon* common)
    {
        m_pCommon = common;
        Init();
    }
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }
    void SetDefault(CRuleSmithDataBrass* def) { m_pDefault = def; }
    CRuleSmithDataBrass* GetDefault() const { return m_pDefault; }

    // The 23 switched sets, one member each; any other number, an owned set
    // without a switch included, answers 0 and switches nothing. A switch
    // takes the value as it comes.
    BOOL IsSetOn(int setNo) override;
    void SetSetOn(int setNo, BOOL on) override;
    // Sets 210-213, 481-490 and 459; the switches of 188, 189, 221, 419,
    // 429 and 446-448 stay as they are.
    void SetAllSetOn(BOOL on) override;

    // 0 when the set was written; 1 for a number that is not the group's
    // (the text is then left as it was).
    int GenerateSet(int setNo) override;

    // --- Generators ------------------------------------------------------------
    // Attack and release curves of the brass voice and of Lumo brass chords.
    int MakeBrassAtk();
    int MakeBrassAtk2();
    int MakeBrassRls();
    int MakeBrassRls2();
    int MakeLumoBrassAtk();
    int MakeLumoBrassRls();
    // Shake, brass vibrato and unsteady pitch from phrase-library bends.
    int MakeShake();
    int MakeBrassVib();
    int MakeBrassUnstab();
    // Grace-bend evaluation.
    int MakeEvaGraceHeadUp();
    int MakeEvaGraceHeadDown();
    int MakeEvaGraceTailUp();
    int MakeEvaGraceTailDown();
    // Shake evaluation, normal dynamic layers and their reassignment.
    int MakeEvaShake();
    int MakeChangeBrassNormal();
    int MakeEvaTopKeyTonguing();
    int MakeReasignBrassNormal();
    int MakeReasignBrassVelo();
    int MakeChordReasignBrass();
    // Attack, scoop and fall layers, and their pitch-bend forms.
    int MakeChangeAttack();
    int MakeChangeScoops();
    int MakeChangeFalls();
    int MakeChangeShakeByPb();
    int MakeChangeScoopsByPb();
    int MakeChangeFallsByPb();
    int MakeChangeSofranzino();
    // Falls and glissando.
    int MakeEvaKeyDown();
    int MakeChangeFallsByNote();
    int MakeChangeGlissUpByPb();
    int MakeEvaTnSxChangeFalls();
    // Legato.
    int MakeEvaLegato();
    int MakeLegatoFrontKey();
    int MakeChangeLegato();
    // Valve, breath and key noises.
    int MakeTrpValve();
    int MakeFadeinBreathNoise();
    int MakeTrpBreathNoise();
    int MakeLumoSaxKeyNoise();
    // Growl and the p-f filter.
    int MakeChangeGrowl();
    int MakeLumoBrass_p_f_Filter();

    // --- Parameter editing ---------------------------------------------------
    // Set 199's page is read here but fills the Strings group's members.
    void PageToPrm(int setNo, CRuleSmithEditPage* page, int arg) override;
    void PrmToPage(int, CRuleSmithEditPage*) override {}
    int PutPrmBlock(int setNo, int len, BYTE** block) override;
    int GetPrmBlock(int setNo, int len, const BYTE* block) override;
    int GetPrmBlockSize(int setNo, int* size) override;
    // "Brass", then a line per parameter in file order, marked where it
    // differs from the twin's.
    void DumpPrm(std::string& out) const override;

    // --- Preset section --------------------------------------------------------
    // Writes the current layout (698 bytes) when storing.
    void Serialize(Archive& ar) override;
    // Loaders, named by the first preset version of their layout; each reads
    // its layout when loading and then brings the group to the newest layout.
    void Serialize3068(Archive& ar);
    void Serialize3058(Archive& ar);
    void Serialize3057(Archive& ar);
    void Serialize3055(Archive& ar);
    void Serialize3052(Archive& ar);
    void Serialize3051(Archive& ar);
    void Serialize3049(Archive& ar);
    void Serialize2065(Archive& ar);
    // Files without a Brass section: reads nothing, switches the shake,
    // vibrato and attack sets off and upgrades. No preset version calls it:
    // files of 2.000 to 2.063 leave the group as it was.
    void SerializeOld(Archive& ar);
    // Upgrade steps, named by the layout they start from; each runs the next.
    void DataConv2065();
    void DataConv3049();
    void DataConv3051();
    void DataConv3052();
    void DataConv3055();
    void DataConv3057();
    void DataConv3058();

    // The members of the current preset section, in file order.
    static std::span<const Field> FileFields();

private:
    // Reads the fields that the layout of version key holds.
    void LoadLayout(Archive& ar, int firstNewerKey);

    // The category of the owning set; 3 without one.
    int Category() const;
    // The Common group's chord tolerance; 0.48 without a Common group.
    double ChordTolerance() const;

    // "%d" of an unsigned member, read as the signed number it holds.
    static int Signed(ULONG v) { return static_cast<int>(v); }

    // Shared writers of families of sets.
    struct AttackValues;
    void PutAttackValues(const AttackValues& v);
    void PutVibratoHead(int setNo, const char* name);
    void PutPhraseHeadTest();
    void PutAttackCurve(const char* note, const char* veloTop, const char* ccTop);
    void PutReleaseHead();
    void PutReleaseInRest();
    void PutSustainLimit(const char* note);
    void PutChordByKey();
    // The layer on the notes PutChordByKey read: the first always, the
    // others where they exist.
    void PutChordLayer(const char* layer);
    // The longest note of the chord, its bend from an unbent start to the
    // reach statement, and the bend removed (sets 488 and 489).
    void PutLongestNote();
    void PutUnbentStart(const char* reach);
    void PutBendRemoved();
    void PutGraceHead(int setNo);
    void PutGraceTail(int setNo);

    CRuleSmithDataCommon* m_pCommon = nullptr;
    CRuleSmithDataBrass* m_pDefault = nullptr;
};
