#pragma once
// The Strings group: the parameters of the string, choir and pop-vocal
// rules, their preset section in every layout a preset ever had, and the
// generators of its rule sets and subroutines. Its phrase-start evaluation
// and the dynamics layer at phrase heads also serve brass and sax voices,
// taking their thresholds from the Brass group in the brass category.
//
// The parameters live in a plain struct of their own, so that a reset and a
// copy take all of them and nothing of the base (owner, Common and twin
// links, last text). The group owns no heap data.
//
// Generators are spread over one source file per family; each answers 1
// when it wrote its text.

#include "rulegen/framework/RuleSmithData.h"
#include "rulegen/groups/RuleSmithField.h"
#include "rulegen/framework/RuleSmithData.h"

#include <span>
#include <string>
#include <string_view>

class CRuleSmithDataCommon;
class CRuleSmithEditPage;

// The parameters with their defaults, in declaration order.
struct CRuleSmithStringsPrm {
    BOOL m_bStrTimeShift = 1;
    BOOL m_bStrVeloChordNum = 1;
    signed char m_cStrVeloChordNumVelo1 = 0;
    signed char m_cStrVeloChordNumVelo2 = -6;
    signed char m_cStrVeloChordNumVelo3 = -9;
    signed char m_cStrVeloChordNumVelo4 = -12;
    BOOL m_bUpperKeyC6 = 1;
    signed char m_cUpperKeyC6Key = 96;
    int m_iUpperKeyC6CreMrgn = -1;
    BOOL m_bChange_p_mf_f = 1;
    double m_dEvaPhraseStart1Gap = 0.13;
    signed char m_cEvaPhraseStart1Intv = 11;
    double m_dEvaPhraseStart2Gap = 1.4;
    double m_dEvaPhraseStart3Step = 83.0;
    double m_dEvaPhraseStart4PutBalance = 0.8;
    double m_dEvaPhraseStart5VeloRatio = 2.0;
    double m_dEvaPhraseStart5BowTime = 960.0;
    double m_dChange_p_VeloMin = 0.7;
    double m_dChange_p_VeloMax = 1.0;
    double m_dChange_p_SpeedMin = 0.7;
    double m_dChange_p_SpeedMax = 1.2;
    signed char m_cChange_p_velo = 61;
    double m_dChange_f_Ratio = 0.51;
    BOOL m_bEvaPhraseStartCC11 = 0;
    BOOL m_bEvaPhraseStartBeat = 0;
    signed char m_cChangeHmmAaaLumoNoHmm = 1;
    signed char m_cChangeHmmAaaLumoNoAaa = 6;
    // The layer every note starts with (the analysis group's note
    // information writes it into each note).
    signed char m_cChoirDefaultLumoNo = 0;
    BOOL m_bChangeGlissDown = 1;
    signed char m_cChangeGlissDownFullBp1Key = 24;
    signed char m_cChangeGlissDownFullBp2Key = 49;
    signed char m_cChangeGlissDownFullBp3Key = 86;
    signed char m_cChangeGlissDownFullBp4Key = 95;
    ULONG m_ulChangeGlissDownFullBp1Dur = 340;
    ULONG m_ulChangeGlissDownFullBp2Dur = 125;
    ULONG m_ulChangeGlissDownFullBp3Dur = 110;
    ULONG m_ulChangeGlissDownFullBp4Dur = 90;
    signed char m_cChangeGlissDownShortBp1Key = 24;
    signed char m_cChangeGlissDownShortBp2Key = 42;
    signed char m_cChangeGlissDownShortBp3Key = 66;
    signed char m_cChangeGlissDownShortBp4Key = 95;
    ULONG m_ulChangeGlissDownShortBp1Dur = 190;
    ULONG m_ulChangeGlissDownShortBp2Dur = 105;
    ULONG m_ulChangeGlissDownShortBp3Dur = 105;
    ULONG m_ulChangeGlissDownShortBp4Dur = 65;
    BOOL m_bChangeGlissDownInChordSw = 0;
    ULONG m_ulChangeGlissDownMaxWaveSize = 1373;
    signed char m_cChangeWowLumoNo = 2;
    BOOL m_bChangeSpicato_ff = 1;
    signed char m_cChangeSpicato_ffFullBp1Key = 24;
    signed char m_cChangeSpicato_ffFullBp2Key = 37;
    signed char m_cChangeSpicato_ffFullBp3Key = 58;
    signed char m_cChangeSpicato_ffFullBp4Key = 95;
    ULONG m_ulChangeSpicato_ffFullBp1Dur = 300;
    ULONG m_ulChangeSpicato_ffFullBp2Dur = 230;
    ULONG m_ulChangeSpicato_ffFullBp3Dur = 140;
    ULONG m_ulChangeSpicato_ffFullBp4Dur = 60;
    signed char m_cChangeSpicato_ffShortBp1Key = 24;
    signed char m_cChangeSpicato_ffShortBp2Key = 42;
    signed char m_cChangeSpicato_ffShortBp3Key = 60;
    signed char m_cChangeSpicato_ffShortBp4Key = 95;
    ULONG m_ulChangeSpicato_ffShortBp1Dur = 170;
    ULONG m_ulChangeSpicato_ffShortBp2Dur = 100;
    ULONG m_ulChangeSpicato_ffShortBp3Dur = 100;
    ULONG m_ulChangeSpicato_ffShortBp4Dur = 60;
    ULONG m_ulChangeSpicato_ffMaxWaveSize = 650;
    BOOL m_bChangeSpicatoPhraseEnd = 0;
    BOOL m_bChangeSpicatoActiveDetache = 0;
    double m_dChangeSpicatoActiveRatio = 0.25;
    BOOL m_bChangeSpicatoEvaTril = 0;
    double m_dChangeSpicatoGapRatio = 0.7;
    signed char m_cChangeHeeLumoNo = 4;
    BOOL m_bChangeSpicato_f = 1;
    signed char m_cChangeSpicato_fFullBp1Key = 24;
    signed char m_cChangeSpicato_fFullBp2Key = 39;
    signed char m_cChangeSpicato_fFullBp3Key = 58;
    signed char m_cChangeSpicato_fFullBp4Key = 95;
    ULONG m_ulChangeSpicato_fFullBp1Dur = 270;
    ULONG m_ulChangeSpicato_fFullBp2Dur = 230;
    ULONG m_ulChangeSpicato_fFullBp3Dur = 230;
    ULONG m_ulChangeSpicato_fFullBp4Dur = 140;
    signed char m_cChangeSpicato_fShortBp1Key = 24;
    signed char m_cChangeSpicato_fShortBp2Key = 42;
    signed char m_cChangeSpicato_fShortBp3Key = 66;
    signed char m_cChangeSpicato_fShortBp4Key = 95;
    ULONG m_ulChangeSpicato_fShortBp1Dur = 190;
    ULONG m_ulChangeSpicato_fShortBp2Dur = 105;
    ULONG m_ulChangeSpicato_fShortBp3Dur = 105;
    ULONG m_ulChangeSpicato_fShortBp4Dur = 65;
    ULONG m_ulChangeSpicato_fMaxWaveSize = 650;
    signed char m_cChangeHee2LumoNo = 4;
    BOOL m_bChangeTremoloPg = 1;
    BYTE m_byChangeTremoloPgProNo = 44;
    BYTE m_byChangeTremoloPgBSelMsb = 0;
    BYTE m_byChangeTremoloPgBSelLsb = 0;
    double m_dChangeTremoloPgDur = 3.8;
    BOOL m_bChangeTremolo2 = 1;
    ULONG m_ulChangeTremolo2Dur = 90;
    double m_dChangeTremolo2Gap = 0.3;
    ULONG m_ulWowHeeReleaseLen = 1940;
    signed char m_cShiftSpic_ffKeyMin = 41;
    signed char m_cShiftSpic_ffKeyMax = 127;
    int m_iShiftSpic_ffTimeShift = -30;
    signed char m_cShiftSpic_fKeyMin = 1;
    signed char m_cShiftSpic_fKeyMax = 127;
    int m_iShiftSpic_fTimeShift = -30;
    BOOL m_bShift_f = 1;
    signed char m_cShift_fKeyMin = 42;
    signed char m_cShift_fKeyMax = 74;
    int m_iShift_fTimeShift = -30;
    BOOL m_bChangeAaaChord = 1;
    signed char m_cChangeAaaChordLumoNo = 6;
    BOOL m_bNoteWrap = 1;
    signed char m_cNoteWrapKeyLimMin = 36;
    signed char m_cNoteWrapKeyLimMax = 95;
    signed char m_cNoteWrapKeyThrUp = 60;
    signed char m_cNoteWrapKeyThrDn = 72;
    BOOL m_bTuneGateTimeChoir = 1;
    signed char m_cTuneGateTimeChoirLumoNo1 = 6;
    signed char m_cTuneGateTimeChoirLumoNo2 = 1;
    signed char m_cTuneGateTimeChoirLumoNo3 = 0;
    signed char m_cTuneGateTimeChoirLumoNo4 = 6;
    double m_dTuneGateTimeChoirMinDur1 = 0.292;
    double m_dTuneGateTimeChoirMinDur2 = 0.292;
    double m_dTuneGateTimeChoirMinDur3 = 0.292;
    double m_dTuneGateTimeChoirMinDur4 = 0.292;
    ULONG m_ulTuneGateTimeChoirIgnrLen1 = 29;
    ULONG m_ulTuneGateTimeChoirIgnrLen2 = 29;
    ULONG m_ulTuneGateTimeChoirIgnrLen3 = 29;
    ULONG m_ulTuneGateTimeChoirIgnrLen4 = 29;
    // The earlier form of m_bPopVocalBoys: only the 3.069 layout stores it,
    // and no rule set reads it.
    BOOL m_bTransRangeVocal = 1;
    BOOL m_bChangeLegatoActive = 1;
    BOOL m_bChangeSyllableCyclePopVocal = 1;
    BOOL m_bChangeVibLong = 1;
    BOOL m_bChange_p_f_PopVocal = 1;
    BOOL m_bPopVocalBoys = 0;
    signed char m_cPopVocalLumoNo1[9] = {};
    signed char m_cPopVocalLumoNo2[9] = {};
    ULONG m_ulPopVocalTempoThre = 85;
    BOOL m_bBreathNoiseVocal = 1;

    bool operator==(const CRuleSmithStringsPrm&) const = default;
};

class CRuleSmithDataStrings : public CRuleSmithData, public CRuleSmithStringsPrm {
public:
    using Field = CRuleSmithField<CRuleSmithStringsPrm>;

    CRuleSmithDataStrings() { CRuleSmithDataStrings::Init(); }
    CRuleSmithDataStrings(const CRuleSmithDataStrings&) = delete;
    // Every parameter; the links and the last text stay the target's.
    CRuleSmithDataStrings& operator=(const CRuleSmithDataStrings& other);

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
    void SetDefault(CRuleSmithDataStrings* def) { m_pDefault = def; }
    CRuleSmithDataStrings* GetDefault() const { return m_pDefault; }

    // The switch of a set; sets 190-192 share one, and so do 296-299. Any
    // other number answers 0 and switches nothing.
    BOOL IsSetOn(int setNo) override;
    void SetSetOn(int setNo, BOOL on) override;
    // The group keeps no items: switching all of them changes nothing.
    void SetAllSetOn(BOOL) override {}

    // 0 when the set or subroutine was written; 1 for a number that is not
    // the group's (the text is then left as it was).
    int GenerateSet(int setNo) override;
    int GenerateSub(int subNo) override;

    // --- Parameter editing ---------------------------------------------------
    void PageToPrm(int setNo, CRuleSmithEditPage* page, int arg) override;
    void PrmToPage(int, CRuleSmithEditPage*) override {}
    int PutPrmBlock(int setNo, int len, BYTE** block) override;
    int GetPrmBlock(int setNo, int len, const BYTE* block) override;
    int GetPrmBlockSize(int setNo, int* size) override;
    // "Strings", then a line per parameter in file order, marked where it
    // differs from the twin's.
    void DumpPrm(std::string& out) const override;

    // --- Preset section --------------------------------------------------------
    // Writes the current layout (477 bytes) when storing.
    void Serialize(Archive& ar) override;
    // Loaders, named by the first preset version of their layout; each reads
    // its layout when loading and then brings the group to the newest layout.
    void Serialize3070(Archive& ar);
    void Serialize3069(Archive& ar);
    void Serialize3068(Archive& ar);
    void Serialize3067(Archive& ar);
    void Serialize3066(Archive& ar);
    void Serialize3065(Archive& ar);
    void Serialize3058(Archive& ar);
    void Serialize3057(Archive& ar);
    void Serialize3054(Archive& ar);
    void Serialize3053(Archive& ar);
    void Serialize3050(Archive& ar);
    void Serialize3049(Archive& ar);
    void Serialize303(Archive& ar);
    void Serialize2001(Archive& ar);
    // Files without a Strings section: reads nothing.
    void Serialize1100(Archive& ar);
    // Upgrade steps, named by the layout they start from; each runs the next.
    void DataConv1100();
    void DataConv2001();
    void DataConv303();
    void DataConv3049();
    void DataConv3050();
    void DataConv3053();
    void DataConv3054();
    void DataConv3057();
    void DataConv3058();
    void DataConv3065();
    void DataConv3066();
    void DataConv3067();
    void DataConv3068();
    void DataConv3069();

    // The members of the current preset section, in file order.
    static std::span<const Field> FileFields();

    // --- Generators ------------------------------------------------------------
    // Phrase-start evaluation.
    int MakeEvaPhraseStart1();
    int MakeEvaPhraseStart2();
    int MakeEvaPhraseStart3();
    int MakeEvaPhraseStart4();
    int MakeEvaPhraseStart5();
    int MakePhraseStart();
    // Phrase heads by velocity and by controller 11, fast playing, trills.
    int MakeEvaPhraseStart6();
    int MakeEvaPhraseStartCC11();
    int MakeEvaActivePhrase();
    int MakeEvaActivePhraseStart();
    int MakeEvaTril();
    // Upper-key range.
    int MakeUpperKeyC6();
    int MakeUpperKeyC6Start();
    int MakeUpperKeyC6End();
    int MakeCheckRangeUpperKeyC6();
    // Dynamics layer at phrase heads and the tremolo-strings programme layer.
    int MakeChange_p_mf_f();
    int MakeChangeTremoloPg();
    // Spiccato and glissando-down layers.
    int MakeEvaSpicato();
    int MakeSpicatoSearched();
    int MakeChangeGlissDown();
    int MakeChangeGlissDownInChord();
    int MakeChangeSpicato_ff();
    int MakeChangeSpicato_ff_InChord();
    int MakeChangeSpicato_f();
    int MakeChangeSpicato_f_InChord();
    // Chord-size velocity.
    int MakeStrVeloChordNum();
    // Choir range, Aaa chord layer and choir gate time.
    int MakeEvaNoteWrap();
    int MakeNoteWrap();
    int MakeChangeAaaChord();
    int MakeTuneGateTimeChoir();
    // Pop vocal.
    int MakeTransRangeVocal();
    int MakeChangeLegatoActive();
    int MakeAssgnCycleOrderChord();
    int MakeChangeSyllableCyclePopVocal();
    int MakeChangeVibLong();
    int MakeChange_p_f_PopVocal();
    int MakeBreathNoiseVocal();
    // Tremolo, f layer and layer timing shifts.
    int MakeChangeTremolo2();
    int MakeChange_f();
    int MakeShiftSpic_ff();
    int MakeShiftSpic_f();
    int MakeShift_f();
    // String time shift.
    int MakeStrTimeShift1();
    int MakeStrTimeShift2();
    int MakeStrTimeShift3();
    // Subroutines.
    int MakeGetTimeShiftLib();
    int MakeGetTimeShiftPrm1();
    int MakeGetTimeShiftPrm2();
    int MakeGetTimeShiftPrm3();
    int MakeSubChangeGlissDown();
    int MakeSubChangeSpicato_ff();
    int MakeSubChangeSpicato_f();
    int MakeGetChoirDurInfo();
    int MakeGetChoirShiftInfo();

private:
    // The category of the owning set; 2 without one.
    int Category() const;

    // Set 190, 191 or 192, and subroutine 13, 14 or 15, by its place among
    // them.
    int WriteTimeShift(int index);
    int WriteTimeShiftParams(int index);
    // The test that leaves the syllables without vibrato and p forms alone.
    void PutNotEe();
    // The statements that keep a note from moving before the part's first
    // written note: the shift earlier in _val<shift> becomes, in
    // _val<bounded>, no more than the room from that note's written time to
    // `from` (where this note starts), times `scale` where the shift is
    // counted in other ticks than the song's (`unit` names them), and none
    // where an earlier set has already taken the note ahead of it. `why` is
    // the second line of the comment. They take the functions firstFunc to
    // firstFunc + 2, the event evnt and the values room, less and ahead.
    struct ShiftBound {
        int shift, bounded, room, less, ahead, firstFunc, evnt;
        const char* from;
        const char* scale;
        const char* unit;
        const char* why;
    };
    void PutShiftBound(const ShiftBound& b);

    // Shared writers of families of sets.
    struct BreakPoints;
    int WriteSubLayerLength(int subNo, const char* name, const BreakPoints& bp);
    int WriteShift(int setNo, const char* name, int tune, signed char keyMin, signed char keyMax, int shift,
                   bool choir, bool keepEnd);
    // The name and tune of a layer-change set by category; "Error" and
    // tune 0 outside strings and choir.
    const char* LayerName(int setNo, int* tune) const;

    CRuleSmithDataCommon* m_pCommon = nullptr;
    CRuleSmithDataStrings* m_pDefault = nullptr;
};
