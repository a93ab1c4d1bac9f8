#pragma once
// The Stroke group: the parameters of the guitar strum, arpeggio, cutting
// mute, thinning, let-ring, bass-line and Lumo guitar and bass rules
// (RuleSmithStrokePrm.h), the switches of its sets, and eight quick-edit
// values that scale families of those parameters. It owns no rule items: it
// routes each of its 63 set numbers and 5 subroutine numbers to a generator
// of its own. It loads its section of presets of every layout back to
// 1.201 and brings them to the current layout through a chain of upgrade
// steps, and writes the current layout.
//
// The set keeps two: the current group, which files load into and rules are
// made from, and the default group, which keeps the values of Init and is
// what the dump compares with. Only the current group is linked to the
// default group and to the second timbre group.

#include "rulegen/framework/RuleSmithData.h"
#include "rulegen/groups/stroke/RuleSmithStrokePrm.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class CRuleSmithDataCommon;
class CRuleSmithDataTimbre2;

class CRuleSmithDataStroke : public CRuleSmithData, public CRuleSmithStrokePrm {
public:
    CRuleSmithDataStroke();
    // Every member but the three links and the quick-edit bases.
    CRuleSmithDataStroke& operator=(const CRuleSmithDataStroke& other);

    // Stores the Common group, then resets the group through Init.
    void SetCommon(CRuleSmithDataCommon* common);
    CRuleSmithDataCommon* GetCommon() const { return m_pCommon; }
    void SetDefault(CRuleSmithDataStroke* def) { m_pDefault = def; }
    CRuleSmithDataStroke* GetDefault() const { return m_pDefault; }
    void SetTimbre2(CRuleSmithDataTimbre2* timbre2) { m_pTimbre2 = timbre2; }
    CRuleSmithDataTimbre2* GetTimbre2() const { return m_pTimbre2; }

    // The defaults; with a Common group also the mirror flags, the
    // quick-edit bases and values and the quick-edit checks.
    void Init() override;
    BOOL IsSetOn(int setNo) override;
    void SetSetOn(int setNo, BOOL on) override;
    // The sets 125, 153, 173, 133, 136, 138, 144, 145, 280, 281, 265, 269,
    // 276 (and 252, 253, which keep no switch), in this order.
    void SetAllSetOn(BOOL on) override;
    // Sets 133, 136, 138, 144, 233 to 236 and 280 recompute the quick-edit
    // bases and reset the values to them.
    void UpdateSet(int setNo) override;
    int GetPrmBlockSize(int setNo, int* size) override;
    // The Detail page and the parameter block of a set: set 145 holds the
    // whole strum section, sets 125, 153, 133, 136, 138, 144, 173, 233 to
    // 236, 265, 280 and 281 their own fields; other sets have none (blocks
    // answer 1, pages change nothing).
    void PageToPrm(int setNo, CRuleSmithEditPage* page, int recompute) override;
    void PrmToPage(int setNo, CRuleSmithEditPage* page) override;
    int PutPrmBlock(int setNo, int len, BYTE** block) override;
    int GetPrmBlock(int setNo, int len, const BYTE* block) override;

    // 0 when the set (subroutine) was written into the text; 1 for a number
    // the group does not own or a generator that wrote nothing.
    int GenerateSet(int setNo) override;
    int GenerateSub(int subNo) override;

    // The switch routines with the side effects of switching on from off.
    void SetSetOnCutMute3(BOOL on);
    void SetSetOnCutMute4(BOOL on);
    void SetSetOnEvaCutAlt1(BOOL on);
    void SetSetOnCutMabiki(BOOL on);

    void UpdateDispFlags();
    void UpdateQedChkFlags();
    void UpdateQed();
    // Switch a family on with the values its quick edit starts from; each
    // does nothing while its family is on.
    void QedChkStrokOn();
    void QedChkStrokMuteOn();
    void QedChkStrokTOOn();

    // The strum section's page and 200-byte block. The page's integer rows
    // are cut toward zero; a block operation answers 1 at the first field
    // that does not fit (or without a block), 0 when all 44 fitted.
    void PageToPrmEvaCutAlt1(CRuleSmithEditPage* page, int recompute);
    void PrmToPageEvaCutAlt1(CRuleSmithEditPage* page);
    int PutPrmBlockEvaCutAlt1(int len, BYTE** block);
    int GetPrmBlockEvaCutAlt1(int len, const BYTE* block);

    // The pages and blocks of the arpeggio and cutting-mute sets. Integer
    // rows are cut toward zero; a block operation answers 1 at the first
    // field that does not fit (or without a block), the fields before it
    // handled, and 0 when all fitted. Only the rhythm-pattern page
    // recomputes the quick-edit base of the mute time unit.
    void PageToPrm3NoteArp(CRuleSmithEditPage* page);
    void PrmToPage3NoteArp(CRuleSmithEditPage* page);
    int PutPrmBlock3NoteArp(int len, BYTE** block);
    int GetPrmBlock3NoteArp(int len, const BYTE* block);
    void PageToPrm4NoteArp(CRuleSmithEditPage* page);
    void PrmToPage4NoteArp(CRuleSmithEditPage* page);
    int PutPrmBlock4NoteArp(int len, BYTE** block);
    int GetPrmBlock4NoteArp(int len, const BYTE* block);
    void PageToPrmCutMute1(CRuleSmithEditPage* page);
    void PrmToPageCutMute1(CRuleSmithEditPage* page);
    int PutPrmBlockCutMute1(int len, BYTE** block);
    int GetPrmBlockCutMute1(int len, const BYTE* block);
    void PageToPrmCutMute2(CRuleSmithEditPage* page);
    void PrmToPageCutMute2(CRuleSmithEditPage* page);
    int PutPrmBlockCutMute2(int len, BYTE** block);
    int GetPrmBlockCutMute2(int len, const BYTE* block);
    void PageToPrmCutMute3(CRuleSmithEditPage* page, int recompute);
    void PrmToPageCutMute3(CRuleSmithEditPage* page);
    int PutPrmBlockCutMute3(int len, BYTE** block);
    int GetPrmBlockCutMute3(int len, const BYTE* block);
    void PageToPrmCutMute4(CRuleSmithEditPage* page);
    void PrmToPageCutMute4(CRuleSmithEditPage* page);
    int PutPrmBlockCutMute4(int len, BYTE** block);
    int GetPrmBlockCutMute4(int len, const BYTE* block);

    // The pages and blocks of the Lumo cut-mute sets 233 to 236, the phrase
    // thinning (281), the let-ring stretch (265), the bass line (173) and the
    // chord thinning (280), as those of the cutting-mute sets above. Only the
    // chord-thinning page recomputes the quick-edit bases; the thinning and
    // stretch pages need a Common group.
    void PageToPrmCutMuteDead(CRuleSmithEditPage* page, int recompute);
    void PrmToPageCutMuteDead(CRuleSmithEditPage* page);
    int PutPrmBlockCutMuteDead(int len, BYTE** block);
    int GetPrmBlockCutMuteDead(int len, const BYTE* block);
    void PageToPrmCutMuteMute(CRuleSmithEditPage* page, int recompute);
    void PrmToPageCutMuteMute(CRuleSmithEditPage* page);
    int PutPrmBlockCutMuteMute(int len, BYTE** block);
    int GetPrmBlockCutMuteMute(int len, const BYTE* block);
    void PageToPrmCutMuteHarmo(CRuleSmithEditPage* page, int recompute);
    void PrmToPageCutMuteHarmo(CRuleSmithEditPage* page);
    int PutPrmBlockCutMuteHarmo(int len, BYTE** block);
    int GetPrmBlockCutMuteHarmo(int len, const BYTE* block);
    void PageToPrmCutMuteTap(CRuleSmithEditPage* page, int recompute);
    void PrmToPageCutMuteTap(CRuleSmithEditPage* page);
    int PutPrmBlockCutMuteTap(int len, BYTE** block);
    int GetPrmBlockCutMuteTap(int len, const BYTE* block);
    void PageToPrmPhraseMabiki(CRuleSmithEditPage* page);
    void PrmToPagePhraseMabiki(CRuleSmithEditPage* page);
    int PutPrmBlockPhraseMabiki(int len, BYTE** block);
    int GetPrmBlockPhraseMabiki(int len, const BYTE* block);
    void PageToPrmPhraseStretchGen(CRuleSmithEditPage* page);
    void PrmToPagePhraseStretchGen(CRuleSmithEditPage* page);
    int PutPrmBlockPhraseStretchGen(int len, BYTE** block);
    int GetPrmBlockPhraseStretchGen(int len, const BYTE* block);
    void PageToPrmEvaBaseGen(CRuleSmithEditPage* page);
    void PrmToPageEvaBaseGen(CRuleSmithEditPage* page);
    int PutPrmBlockEvaBaseGen(int len, BYTE** block);
    int GetPrmBlockEvaBaseGen(int len, const BYTE* block);
    void PageToPrmCutMabiki(CRuleSmithEditPage* page, int recompute);
    void PrmToPageCutMabiki(CRuleSmithEditPage* page);
    int PutPrmBlockCutMabiki(int len, BYTE** block);
    int GetPrmBlockCutMabiki(int len, const BYTE* block);

    // The pages and blocks of the Lumo tap (239), slap (258), distortion
    // mute (259), mute (238) and harmonics (237) sets and of the Lumo bass
    // family (94, 95, 240 to 248), which shares one switch and one block.
    void PageToPrmLumoTap2_4(CRuleSmithEditPage* page, int reset);
    void PrmToPageLumoTap2_4(CRuleSmithEditPage* page);
    int PutPrmBlockLumoTap2_4(int len, BYTE** block);
    int GetPrmBlockLumoTap2_4(int len, const BYTE* block);
    void PageToPrmLumoSlapClean(CRuleSmithEditPage* page, int reset);
    void PrmToPageLumoSlapClean(CRuleSmithEditPage* page);
    int PutPrmBlockLumoSlapClean(int len, BYTE** block);
    int GetPrmBlockLumoSlapClean(int len, const BYTE* block);
    void PageToPrmLumoDistMuteByDur(CRuleSmithEditPage* page, int reset);
    void PrmToPageLumoDistMuteByDur(CRuleSmithEditPage* page);
    int PutPrmBlockLumoDistMuteByDur(int len, BYTE** block);
    int GetPrmBlockLumoDistMuteByDur(int len, const BYTE* block);
    void PageToPrmLumoMuteByDur(CRuleSmithEditPage* page, int reset);
    void PrmToPageLumoMuteByDur(CRuleSmithEditPage* page);
    int PutPrmBlockLumoMuteByDur(int len, BYTE** block);
    int GetPrmBlockLumoMuteByDur(int len, const BYTE* block);
    void PageToPrmLumoHarmoByDur(CRuleSmithEditPage* page, int reset);
    void PrmToPageLumoHarmoByDur(CRuleSmithEditPage* page);
    int PutPrmBlockLumoHarmoByDur(int len, BYTE** block);
    int GetPrmBlockLumoHarmoByDur(int len, const BYTE* block);
    void PageToPrmLumoBass(CRuleSmithEditPage* page, int reset);
    void PrmToPageLumoBass(CRuleSmithEditPage* page);
    int PutPrmBlockLumoBass(int len, BYTE** block);
    int GetPrmBlockLumoBass(int len, const BYTE* block);

    // --- Quick edit ----------------------------------------------------------

    // The eight bases from the detailed parameters.
    void CalcQedPrm();
    void CalcQedThinOut();
    void CalcQedMuteGrpTime();
    // Each quick-edit value with a base takes its base.
    void ResetQedPrm();
    // The phrase-thinning grid in ticks: its factor times the Common group
    // time, or times 480 without a Common group.
    double GetPhraseMabikiTime() const;
    // Sets the factor from ticks; nothing without a Common group time.
    void SetPhraseMabikiTime(double time);
    // The 24 steps of the rhythm-pattern mute and the six phrase-thinning
    // masks by index; outside them 0 and no change.
    signed char GetCutMute3Rthm(UINT index) const;
    void SetCutMute3Rthm(UINT index, signed char value);
    ULONG GetPhraseMabikiRythmGen(signed char index) const;
    void SetPhraseMabikiRythmGen(signed char index, ULONG value);
    // The QuickEdit pages "ChordStroke" and "StrokeMute".
    void PrmToDescChordStroke(CRuleSmithEditDesc* desc);
    void DescToPrmChordStroke(const CRuleSmithEditDesc* desc);
    void PrmToDescStrokeMute(CRuleSmithEditDesc* desc);
    void DescToPrmStrokeMute(const CRuleSmithEditDesc* desc);

    // --- Preset section ------------------------------------------------------

    // Writes the 3.073 layout (1063 bytes) when storing.
    void Serialize(Archive& ar) override;
    // Loaders, named by the first file version of their layout. Each reads
    // its layout when the archive is loading and runs the upgrade chain from
    // the step that follows that layout; a storing archive changes nothing.
    void Serialize3073(Archive& ar);
    void Serialize3071(Archive& ar);
    void Serialize3061(Archive& ar);
    void Serialize3060(Archive& ar);
    void Serialize3048(Archive& ar);
    void Serialize3046(Archive& ar);
    void Serialize3041(Archive& ar);
    void Serialize3039(Archive& ar);
    void Serialize3036(Archive& ar);
    void Serialize3035(Archive& ar);
    void Serialize3034(Archive& ar);
    void Serialize3033(Archive& ar);
    void Serialize3032(Archive& ar);
    void Serialize3030(Archive& ar);
    void Serialize3029(Archive& ar);
    void Serialize3028(Archive& ar);
    void Serialize3023(Archive& ar);
    void Serialize3021(Archive& ar);
    void Serialize3020(Archive& ar);
    void Serialize3018(Archive& ar);
    void Serialize3013(Archive& ar);
    void Serialize3012(Archive& ar);
    void Serialize3011(Archive& ar);
    void Serialize3010(Archive& ar);
    void Serialize308(Archive& ar);
    void Serialize306(Archive& ar);
    void Serialize305(Archive& ar);
    void Serialize304(Archive& ar);
    void Serialize2104(Archive& ar);
    void Serialize2089(Archive& ar);
    void Serialize2084(Archive& ar);
    void Serialize2051(Archive& ar);
    void Serialize2046(Archive& ar);
    void Serialize2043(Archive& ar);
    void Serialize2041(Archive& ar);
    void Serialize2022(Archive& ar);
    void Serialize2020(Archive& ar);
    void Serialize2018(Archive& ar);
    void Serialize1379(Archive& ar);
    void Serialize1378(Archive& ar);
    void Serialize1374(Archive& ar);
    void Serialize1364(Archive& ar);
    void Serialize1357(Archive& ar);
    void Serialize1344(Archive& ar);
    void Serialize1328(Archive& ar);
    void Serialize1327(Archive& ar);
    void Serialize1324(Archive& ar);
    void Serialize1320(Archive& ar);
    void Serialize1312(Archive& ar);
    void Serialize1310(Archive& ar);
    void Serialize1306(Archive& ar);
    void Serialize1304(Archive& ar);
    void Serialize1302(Archive& ar);
    void Serialize1301(Archive& ar);
    void Serialize1297(Archive& ar);
    void Serialize1296(Archive& ar);
    void Serialize1273(Archive& ar);
    void Serialize1269(Archive& ar);
    void Serialize1266(Archive& ar);
    void Serialize1263(Archive& ar);
    void Serialize1260(Archive& ar);
    void Serialize1259(Archive& ar);
    void Serialize1257(Archive& ar);
    void Serialize1244(Archive& ar);
    void Serialize1234(Archive& ar);
    void Serialize1227(Archive& ar);
    void Serialize1225(Archive& ar);
    void Serialize1219(Archive& ar);
    void Serialize1213(Archive& ar);
    void Serialize1206(Archive& ar);
    // The oldest layout lacks the strum group time: the set asks the user.
    void Serialize1201(Archive& ar, int groupTime);
    // Presets without a Stroke section: switches the old families off.
    void Serialize1100(Archive& ar);

    // Upgrade steps, named by the layout they produce; each runs the next
    // newer one, DataConv3073 ends the chain.
    void DataConv1213(short s1, short s2, short s3);
    void DataConv1219();
    void DataConv1225();
    void DataConv1227();
    void DataConv1234();
    void DataConv1244();
    void DataConv1257();
    void DataConv1259();
    void DataConv1260();
    void DataConv1263();
    void DataConv1266();
    void DataConv1269();
    void DataConv1273();
    void DataConv1296();
    void DataConv1297();
    void DataConv1301();
    void DataConv1302();
    void DataConv1304();
    void DataConv1306();
    void DataConv1310();
    void DataConv1312();
    void DataConv1324();
    void DataConv1327();
    void DataConv1328();
    void DataConv1344();
    void DataConv1357();
    void DataConv1364();
    void DataConv1374();
    void DataConv1378();
    void DataConv1379();
    void DataConv2018();
    void DataConv2020();
    void DataConv2022();
    void DataConv2041();
    void DataConv2043();
    void DataConv2046();
    void DataConv2051();
    void DataConv2084();
    void DataConv2089();
    void DataConv2104();
    void DataConv304();
    void DataConv305();
    void DataConv306();
    void DataConv308();
    void DataConv3010();
    void DataConv3011();
    void DataConv3012();
    void DataConv3013();
    void DataConv3018();
    void DataConv3020();
    void DataConv3021();
    void DataConv3023();
    void DataConv3028();
    void DataConv3029();
    void DataConv3030();
    void DataConv3032();
    void DataConv3033();
    void DataConv3034();
    void DataConv3035();
    void DataConv3036();
    void DataConv3039();
    void DataConv3041();
    void DataConv3046();
    void DataConv3048();
    void DataConv3060();
    void DataConv3061();
    void DataConv3071();
    void DataConv3073();

    // Watches the upgrade steps: each step appends its name before it runs,
    // and none runs once `steps` holds more than `runLimit` names, so a
    // test can run one step alone and see which it would have called next.
    struct StepTrace {
        std::vector<std::string> steps;
        size_t runLimit = static_cast<size_t>(-1);
    };
    void SetStepTrace(StepTrace* trace) { m_pStepTrace = trace; }

    // Appends "Stroke" and one line per parameter, marking the values that
    // differ from the default group.
    void DumpPrm(std::string& out) const override;

    // --- Generators -----------------------------------------------------------
    // Each writes its set (subroutine) into the group's text and answers 1;
    // those not written yet answer 0 and leave the text.
    int MakeInfoGroovSwingRate();
    int MakeSrchGroovSwingRate();
    int MakeIsNonGroovNoteBaseReso();
    int MakeIsNonGroovNoteDoubleReso();
    int MakeTimeShiftFromBaseReso();
    int Make3NoteArp();
    int MakeCntChordNum();
    int MakeCutMute1();
    int MakeExecCutMute();
    int MakeCntChordInMeas();
    int MakeCutMute2();
    int MakeCutMute3();
    int MakeExvCutMute3();
    int MakeCutMute4();
    int MakeEvaCutAlt1();
    int MakeExecCutAlt();
    int MakeEvaCutAlt2();
    int MakeEvaCutAltRnd();
    int MakeSetAllDownStrk();
    int Make4NoteArp();
    int MakeCheckVeloRngMean();
    int MakeSearchHarmo();
    int MakeQtzCutAlt();
    int MakeEvaBaseGen();
    int MakeStretchBaseGen();
    int MakeCutMuteDead();
    int MakeCutMuteMute();
    int MakeCutMuteHarmo();
    int MakeCutMuteTap();
    int MakeLumoHarmoByDur();
    int MakeLumoMuteByDur();
    int MakeLumoTap2_4();
    int MakeLumoPickBassMuteSrch();
    int MakeBassFngrDmpShort();
    int MakeIsSlapBassPull();
    int MakeGroovRunningBass();
    int MakeGroovSlapBass();
    int MakePreDurIsNoChangeGroovSlapBass();
    int MakeBassFngrStopBackBeat();
    int MakeBassFngrDmpAtck();
    int MakeBassFngrDmp();
    int MakeIsOkTimeShift();
    int MakeIsOkSwingRate();
    int MakeTiedVoice();
    int MakeArpDurCut();
    int MakeEvaLumoTap2_4();
    int MakeLumoSlapClean();
    int MakeLumoDistMuteByDur();
    int MakeStopStretchGen();
    int MakeChordChangeByForm();
    int MakePhraseStretchGen();
    int MakeEraseNote();
    int MakeCheckPhraseMabiki();
    int MakeEraseHighKey();
    int MakeEvaGenChangeEasy();
    int MakeExistPB();
    int MakeEvaPosChangeEasy();
    int MakeStretchArpGen();
    int MakeDuringArp();
    int MakeArpFirst();
    int MakeChangeVoiceArpFirst();
    int MakeCutMabiki();
    int MakePhraseMabiki();
    // The chord-search subroutines: the size and the outer notes of a
    // note's chord, and the notes that end before, with or after a note.
    // They read no parameters; each answers 1 (written).
    int MakeGetChordNum();
    int MakeGetChordEvnt();
    int MakeSearchLatestOffTimeEvntNonHarmo();
    int MakeSearchSameOffTime();
    int MakeSearchOffTimeHarmo();

    // A double to write into a rule text: a value that is not finite gives
    // 0, reported once in the engine's message list under the name.
    static double Finite(double value, const char* name);
    // A double for "%d": toward zero, held to the int range, 0 when it is
    // not finite (reported as above).
    static int ToInt(double value, const char* name);

    // --- Members the group keeps besides its detailed parameters ----------

    // Mirrors of the switches of the strum, mute, thinning and pattern
    // families, kept for the file.
    BOOL m_bDispCut1 = 0;
    BOOL m_bDispCutMute3 = 0;
    BOOL m_bDispCutMabiki = 0;
    BOOL m_bDispStrokPtn = 0;

    // Quick-edit bases: derived from the detailed parameters, never stored.
    double m_dQedStrokSpeedBase = 0.0;
    double m_dQedStrokStrengthBase = 0.0;
    double m_dQedStrokUnduBase = 0.0;
    double m_dQedStrokLongBase = 0.0;
    double m_dQedStrokSpeedLBase = 0.0;
    double m_dQedStrokThinOutSensBase = 0.0;
    double m_dQedStrokThinOutDepthBase = 0.0;
    double m_dQedStrokeMuteGrpTimeBase = 0.0;

    // Quick-edit checks (whether the set selection takes a family) and the
    // quick-edit values; a generator scales a covered parameter by value
    // over base.
    BOOL m_bQedChkStrokMute = 0;
    BOOL m_bQedChkStrok = 0;
    BOOL m_bQedChkStrokTO = 0;
    double m_dQedStrokSpeed = 0.0;
    double m_dQedStrokStrength = 0.0;
    double m_dQedStrokUndu = 0.0;
    double m_dQedStrokLong = 0.0;
    double m_dQedStrokSpeedL = 0.0;
    double m_dQedStrokThinOutSens = 0.0;
    double m_dQedStrokThinOutDepth = 0.0;
    double m_dQedStrokeMuteGrpTime = 0.0;
    BOOL m_bQedChkStrokPtn = 0;

    // A second copy of the strum velocity shape: stored and copied, read by
    // no generator. Init leaves it; it starts as the first copy's defaults.
    short m_sCut1SDnVeloUndu2 = -2;
    short m_sCut1SDnVeloHi2 = 0;
    short m_sCut1SDnVeloOfst2 = 5;
    short m_sCut1SUpVeloUndu2 = 10;
    short m_sCut1SUpVeloHi2 = 0;
    short m_sCut1SUpVeloOfst2 = 2;

    // Fields only old layouts hold. The strum group time and the two
    // five-step velocity shapes feed upgrade steps; the others nothing.
    double m_dCut1Old = 0.0;
    ULONG m_ulCut1Old = 0;
    int m_iCut1GrpTime = 0;
    short m_sCut1SDnVelo1 = 0, m_sCut1SDnVelo2 = 0, m_sCut1SDnVelo3 = 0, m_sCut1SDnVelo4 = 0, m_sCut1SDnVelo5 = 0;
    short m_sCut1SUpVelo1 = 0, m_sCut1SUpVelo2 = 0, m_sCut1SUpVelo3 = 0, m_sCut1SUpVelo4 = 0, m_sCut1SUpVelo5 = 0;
    double m_dArp3Old = 0.0;
    double m_dArp4Old = 0.0;
    double m_dCutMuteOld = 0.0;
    double m_dCutMute2Old = 0.0;
    double m_dCutMabikiOld = 0.0;
    signed char m_cCutMabikiOld1 = 0;
    signed char m_cCutMabikiOld2 = 0;
    ULONG m_ulLumoHarmoDurGrpTime = 0;

private:
    // Reads the fields of a layout (named by the ordering key of its first
    // version) into the members; the three strum shift values of the
    // oldest layouts go to shifts. False, reading nothing, when storing.
    bool ReadLayout(Archive& ar, int layout, short* shifts = nullptr);
    // The spread of the four thinning levels and 0: the thin-out depth base.
    double ThinOutDepth() const;
    // Whether the named upgrade step runs; reports it to the trace.
    bool StepRuns(const char* name);

    // A fixed subroutine text: number and name recorded, two line feeds,
    // "#sub" and "#name", then the lines of each part, each ended by a line
    // feed.
    int WriteFixedSub(int subNo, const char* name, std::initializer_list<std::span<const char* const>> parts);

    // Each of a block of fixed lines, as Put of the base puts one.
    void PutLines(std::span<const char* const> lines);
    // "#set:N", "#name:X" and "#dir:0", each as one line.
    void PutSet(int setNo, const char* name);
    void PutName(const char* name);
    void PutDir();
    // A Common double, or the constant when there is no Common group.
    double CommonOr(double CRuleSmithDataCommon::*member, const char* name, double fallback) const;
    // The sort code of the chord notes: 10 (by string) when the Common
    // group says the fingering sets place the notes, else 1 (by key,
    // highest first).
    int ChordSortCode() const;
    // A mute time unit in ticks as the quick edit scales it: unit times the
    // quick-edit value over its base, the unit itself while the base is 0.
    double MuteTimeUnit(double unit, const char* name) const;
    // The Lumo cut-mute layer sets 233 to 236: a set's members by role, the
    // head of its text, the step its chord lies on, the decision up to the
    // probability, and the marks of the three layer sets.
    struct LumoCutPrm;
    void PutLumoCutHead(const LumoCutPrm& prm);
    void PutLumoCutStep(const char* loneSel, const char* loneBreak);
    void PutLumoCutDecide();
    void PutLumoCutLayer(const LumoCutPrm& prm);

    // Sets 96 and 97: the offset of a chord head near the head of a unit,
    // the unit given by its line.
    int WriteNearGridHead(int setNo, const char* name, const char* unitLine, const char* probLine);
    // The dead window of the owner's layer table; 81 to 120 without an
    // owner or a dead layer.
    void DeadWindow(int& low, int& high) const;
    // The owner's string count as the rule text uses it; 5 without an owner.
    int BassGenNum() const;
    // "#val<reg>", a dead note's velocity from register value _val<velo>
    // spread over low to the top _val<top>, after a comment naming the
    // window.
    void PutDeadVelo(int reg, int velo, int top, int low, int high);
    // The key of a created dead note: the fixed key while its switch is
    // on, else the expression given.
    std::string DeadKey(const char* key) const;
    // The string-count flags (six, five, four, three strings of _val<genNum>)
    // and the open keys of the instrument's strings 0 to 5 from the six slots
    // subroutine 8 leaves in _val1 to _val6.
    void PutOpenKeys(int genNum, const int (&flags)[4], const int (&keys)[6], int firstFunc);

    CRuleSmithDataCommon* m_pCommon = nullptr;
    CRuleSmithDataStroke* m_pDefault = nullptr;
    CRuleSmithDataTimbre2* m_pTimbre2 = nullptr;
    StepTrace* m_pStepTrace = nullptr;
};
