// The articulation-layer sets: each moves the notes of one layer code into
// the velocity window of that layer of the target voice. Pop-vocal voices
// also switch program per sung syllable; articulation-model voices only
// mark the notes of one articulation channel.

#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"

#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/framework/RuleTextFormat.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include <string>

namespace {

using L = CRuleSmithDataLumo;
using Window = int (L::*)(signed char*, signed char*) const;

// One cell of the Lumo form: the set's name for a category and how its
// window is found: a query, a kind for the kind query, or neither (0..0).
struct LumoCell {
    const char* name; // null: the row's other name, no window
    Window query;
    int kind;          // the kind for GetVeloKind; -1 with no query
    const char* label; // the layer kind, for the notice of a missing layer
};

constexpr LumoCell Q(const char* name, Window query, const char* label) { return {name, query, -1, label}; }
constexpr LumoCell K(const char* name, int kind, const char* label) { return {name, nullptr, kind, label}; }
constexpr LumoCell N(const char* name) { return {name, nullptr, -1, nullptr}; }
constexpr LumoCell kOther{nullptr, nullptr, -1, nullptr};

// The statement numbering of a pop-vocal form with four variants: each set
// writes the same statements, but the forms were numbered apart.
struct PopBlock {
    int minVal, maxVal, getFunc, readVal, scaledVal, limFunc, limitedVal, putFunc;
};
struct PopLayout {
    int gateVal, gateFunc;
    int cmpFunc[4], flagVal[4];
    int sumVal, sumFunc;
    int lowVal, highVal;
    int pgVal; // 0: no program line and no program change
    PopBlock block[4];
    int condVal, marginVal;
};

// The numbering of each form: gate, comparisons and flags, sum, the low and
// high ends of the velocity range, program, the four variant blocks, and
// the condition and margin of the program change.
constexpr PopLayout kPopDaa = {
    2, 2, {3, 4, 8, 9}, {6, 14, 15, 16}, 17, 10, 10, 11, 5,
    {{12, 13, 5, 7, 8, 6, 9, 7}, {21, 22, 11, 18, 19, 12, 20, 13},
     {26, 27, 14, 23, 24, 15, 25, 16}, {31, 32, 17, 28, 29, 18, 30, 19}},
    3, 4};
constexpr PopLayout kPopHoo = {
    2, 7, {8, 9, 13, 14}, {6, 14, 15, 16}, 17, 15, 10, 11, 5,
    {{12, 13, 10, 7, 8, 11, 9, 12}, {21, 22, 16, 18, 19, 17, 20, 18},
     {26, 27, 19, 23, 24, 20, 25, 21}, {31, 32, 22, 28, 29, 23, 30, 24}},
    3, 4};
constexpr PopLayout kPopHaa = {
    10, 7, {2, 3, 8, 9}, {17, 14, 15, 16}, 2, 10, 6, 7, 13,
    {{8, 9, 4, 3, 4, 5, 5, 6}, {21, 22, 11, 18, 19, 12, 20, 13},
     {27, 28, 14, 24, 25, 15, 26, 16}, {36, 37, 17, 31, 32, 18, 33, 19}},
    11, 12};
constexpr PopLayout kPopShoo = {
    10, 7, {2, 3, 8, 9}, {2, 14, 15, 16}, 17, 10, 6, 7, 13,
    {{8, 9, 4, 3, 4, 5, 5, 6}, {21, 22, 11, 18, 19, 12, 20, 13},
     {27, 28, 14, 24, 25, 15, 26, 16}, {36, 37, 17, 31, 32, 18, 33, 19}},
    11, 12};
constexpr PopLayout kPopLegato = {
    3, 7, {2, 8, 9, 10}, {2, 4, 5, 6}, 14, 14, 10, 11, 0,
    {{12, 13, 11, 7, 8, 12, 9, 13}, {18, 19, 15, 15, 16, 16, 17, 17},
     {23, 24, 18, 20, 21, 19, 22, 20}, {28, 29, 21, 25, 26, 22, 27, 23}},
    0, 0};

struct TuneRow {
    int setNo;
    const char* zemqName;    // null: no articulation-model form
    const char* zemqSetName; // the name the group reports for it
    LumoCell cell[6];        // guitar, strings, brass section, trumpet, sax, vocal
    const char* otherName;   // null: no Lumo form
    unsigned gate;           // bit per category that gets the C6 gate
    int popKind;
    const char* popName;
    const PopLayout* pop; // null: the one-variant form
};

constexpr unsigned kGate2345 = (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5);
constexpr unsigned kGate235 = (1u << 2) | (1u << 3) | (1u << 5);
constexpr unsigned kGate23 = (1u << 2) | (1u << 3);

// Strings spiccato: set 286 takes the window of kind 17 and set 287 that of
// kind 18; the set selection asks for each by the spiccato test of the same
// kind, whose names are the other way round.
const TuneRow kTuneRows[] = {
    {282,
     "ZEMQ_tune_NORMAL",
     "ZEMQ_tune_NORMAL",
     {Q("LUMO_tune_Gtr_NORMAL", &L::GetVeloNorm, "0-5"), Q("LUMO_tune_Str_Legarto", &L::GetVeloLegato, "16"),
      Q("LUMO_tune_Brass_Attack", &L::GetVeloAttack, "21"), Q("LUMO_tune_Trp_Legato", &L::GetVeloLegato, "16"),
      Q("LUMO_tune_Sax_Legarto", &L::GetVeloLegato, "16"), K("LUMO_tune_Hmm_Legarto", 36, "36")},
     "LUMO_tune_NORMAL",
     kGate2345,
     43,
     "LUMO_tune_Haa_popVocal",
     &kPopHaa},
    {283,
     "ZEMQ_tune_L_MUTE",
     "ZEMQ_tune_L_MUTE",
     {Q("LUMO_tune_DEAD", &L::GetVeloDead, "6 or 33"), Q("LUMO_tune_Str_p", &L::GetVeloP, "13"),
      Q("LUMO_tune_Brass_p", &L::GetVeloP, "13"), Q("LUMO_tune_Trp_mf", &L::GetVeloMF, "14"),
      Q("LUMO_tune_Sax_mp", &L::GetVeloMP, "27"), K("LUMO_tune_Hmm", 35, "35")},
     "LUMO_tune_DEAD",
     kGate2345,
     44,
     "LUMO_tune_Daa_popVocal",
     &kPopDaa},
    {284,
     "ZEMQ_tune_R_MUTE",
     "ZEMQ_tune_R_MUTE",
     {Q("LUMO_tune_MUTE", &L::GetVeloMute, "7 or 34"), Q("LUMO_tune_Str_mf", &L::GetVeloMF, "14"),
      Q("LUMO_tune_Brass_mf", &L::GetVeloMF, "14"), Q("LUMO_tune_Trp_f", &L::GetVeloF, "15"),
      Q("LUMO_tune_Sax_mf", &L::GetVeloMF, "14"), K("LUMO_tune_Wow", 37, "37")},
     "LUMO_tune_MUTE",
     kGate2345,
     45,
     "LUMO_tune_Baa_popVocal",
     &kPopDaa},
    {285,
     "ZEMQ_tune_HAMMER",
     "ZEMQ_tune_HAMMER",
     {Q("LUMO_tune_HAMMER", &L::GetVeloHammer, "8"), Q("LUMO_tune_Str_f", &L::GetVeloF, "15"),
      Q("LUMO_tune_Brass_f", &L::GetVeloF, "15"), Q("LUMO_tune_Trp_ff", &L::GetVeloFF, "28"),
      Q("LUMO_tune_Sax_f", &L::GetVeloF, "15"), K("LUMO_tune_Wow_Legato", 38, "38")},
     "LUMO_tune_HAMMER",
     kGate2345,
     48,
     "LUMO_tune_Hoo_popVocal",
     &kPopHoo},
    {286,
     "ZEMQ_tune_PULL",
     "ZEMQ_tune_PULL",
     {Q("LUMO_tune_SLIDE", &L::GetVeloSlide, "9"), Q("LUMO_tune_Str_Spic_f", &L::GetVeloSpicF, "17"),
      Q("LUMO_tune_Brass_Scoops", &L::GetVeloScoops, "22"), Q("LUMO_tune_Trp_Straight", &L::GetVeloStraight, "29"),
      Q("LUMO_tune_Sax_Growl", &L::GetVeloGrowl, "31"), K("LUMO_tune_Hee", 39, "39")},
     "LUMO_tune_SLIDE",
     kGate2345,
     49,
     "LUMO_tune_Doo_popVocal",
     &kPopDaa},
    {287,
     "ZEMQ_tune_SLIDE",
     "ZEMQ_tune_SLIDE",
     {Q("LUMO_tune_HARMO", &L::GetVeloHarmo, "10 or 12"), Q("LUMO_tune_Str_Spic_ff", &L::GetVeloSpicFF, "18"),
      Q("LUMO_tune_Brass_Falls_mf", &L::GetVeloFallsMF, "24"), Q("LUMO_tune_Trp_Falls", &L::GetVeloFalls, "30"),
      Q("LUMO_tune_Sax_Falls", &L::GetVeloFalls, "30"), K("LUMO_tune_Hee_Legato", 40, "40")},
     "LUMO_tune_HARMO",
     kGate2345,
     39,
     "LUMO_tune_Hee_popVocal",
     nullptr},
    {288,
     "ZEMQ_tune_H_C",
     "ZEMQ_tune_HC",
     {Q("LUMO_tune_SLAP", &L::GetVeloSlap, "11"), Q("LUMO_tune_tremolo", &L::GetVeloTremolo, "19"),
      Q("LUMO_tune_Brass_Falls_f", &L::GetVeloFallsF, "25"), N("LUMO_tune_Trp_NA"), kOther,
      K("LUMO_tune_Aaa", 41, "41")},
     "LUMO_tune_SLAP",
     kGate235,
     52,
     "LUMO_tune_Bee_popVocal",
     nullptr},
    {289,
     "ZEMQ_tune_CHO",
     "ZEMQ_tune_CHO",
     {Q("LUMO_tune_GlissDown", &L::GetVeloGlissDown, "20"), Q("LUMO_tune_Str_GlissDown", &L::GetVeloGlissDown, "20"),
      Q("LUMO_tune_Brass_GlissUp", &L::GetVeloGlissUp, "26"), Q("LUMO_tune_Trp_GlissUp", &L::GetVeloGlissUp, "26"),
      kOther, K("LUMO_tune_Aaa_Legato", 42, "42")},
     "LUMO_tune_GlissDown",
     kGate235,
     46,
     "LUMO_tune_Waa_popVocal",
     &kPopDaa},
    {290,
     "ZEMQ_tune_VIB",
     "ZEMQ_tune_VIB",
     {N("LUMO_tune_NA"), N("LUMO_tune_Str_NA"), Q("LUMO_tune_Brass_Shake", &L::GetVeloShake, "23"),
      Q("LUMO_tune_Trp_Shake", &L::GetVeloShake, "23"), kOther, kOther},
     "LUMO_tune_Brass_Shake",
     kGate23,
     47,
     "LUMO_tune_Yaa_popVocal",
     &kPopDaa},
    {291, "ZEMQ_tune_OPEN", "ZEMQ_tune_OPEN", {}, nullptr, 0, 51, "LUMO_tune_Yoo_popVocal", &kPopDaa},
    {292, "ZEMQ_tune_LMS", "ZEMQ_tune_LMS", {}, nullptr, 0, 53, "LUMO_tune_Wee_popVocal", nullptr},
    {293, "ZEMQ_tune_EX", "ZEMQ_tune_EX", {}, nullptr, 0, 16, "LUMO_tune_Legato_popVocal", &kPopLegato},
    {307, nullptr, nullptr, {}, nullptr, 0, 50, "LUMO_tune_Shoo_popVocal", &kPopShoo},
};

const TuneRow* RowOf(int setNo)
{
    for (const TuneRow& row : kTuneRows)
        if (row.setNo == setNo)
            return &row;
    return nullptr;
}

// The layer code a set handles.
int CodeOf(int setNo) { return setNo == 307 ? 12 : setNo - 282; }

// The column of a Lumo category: 0 guitar, 1 strings, 2 brass section,
// 3 trumpet, 4 sax, 5 vocal; -1 for a category without one.
int ColumnOf(int category, signed char lumoBrass)
{
    switch (category) {
    case 0: return 0;
    case 2: return 1;
    case 3: return lumoBrass == 1 ? 2 : 3;
    case 4: return 4;
    case 5: return 5;
    default: return -1;
    }
}

} // namespace

int CRuleSmithDataAnalysis::MakeTuneNormal() { return MakeTune(282); }
int CRuleSmithDataAnalysis::MakeTuneLMute() { return MakeTune(283); }
int CRuleSmithDataAnalysis::MakeTuneRMute() { return MakeTune(284); }
int CRuleSmithDataAnalysis::MakeTuneHammer() { return MakeTune(285); }
int CRuleSmithDataAnalysis::MakeTunePull() { return MakeTune(286); }
int CRuleSmithDataAnalysis::MakeTuneSlide() { return MakeTune(287); }
int CRuleSmithDataAnalysis::MakeTuneHC() { return MakeTune(288); }
int CRuleSmithDataAnalysis::MakeTuneCho() { return MakeTune(289); }
int CRuleSmithDataAnalysis::MakeTuneVib() { return MakeTune(290); }
int CRuleSmithDataAnalysis::MakeTuneOpen() { return MakeTune(291); }
int CRuleSmithDataAnalysis::MakeTuneLMS() { return MakeTune(292); }
int CRuleSmithDataAnalysis::MakeTuneEx() { return MakeTune(293); }
int CRuleSmithDataAnalysis::MakeLumoTuneShooPopVocal() { return MakeTune(307); }

int CRuleSmithDataAnalysis::MakeTune(int setNo)
{
    // Without an owner the voice kind and the category read as 0.
    CRuleSmithParamSet* owner = OwnerSet(*this);
    const int voiceKind = owner ? owner->m_iVoiceKind : 0;
    const int category = owner ? owner->m_iCategory : 0;
    const bool popVocal = owner && voiceKind == 2 && category == 5 && owner->Strings().m_bChange_p_f_PopVocal;
    if (popVocal)
        return WriteTunePopVocal(setNo, owner->Lumo());
    const bool lumoRange = setNo >= 282 && setNo <= 290;
    if (setNo == 307 || (lumoRange && voiceKind != 1 && voiceKind != 2)) {
        // Nothing to write for this voice: the number changes, the name stays.
        m_iSetNo = setNo;
        m_strRuleText.clear();
        return 1;
    }
    if (lumoRange && voiceKind == 2)
        return WriteTuneLumo(setNo, category, owner);
    return WriteTuneZemq(setNo);
}

void CRuleSmithDataAnalysis::TuneWindow(int setNo, int found, const char* kind, signed char* min,
                                        signed char* max) const
{
    if (found == 0)
        return;
    *min = 0;
    *max = 0;
    // A preset that lacks the layer would silence these notes (velocity 1);
    // say so once, so the preset gets mended.
    Notice(RuleTextFormat("Rule set %d: the voice has no layer of kind %s; its notes are written at velocity 1.", setNo,
                          kind),
           "TuneWindow");
}

int CRuleSmithDataAnalysis::WriteTuneZemq(int setNo)
{
    const TuneRow& row = *RowOf(setNo);
    Head(setNo, row.zemqSetName, "the notes of one articulation channel", 0, row.zemqName);
    Put("#func1:CQuarnSrchGetGen( _thisEvnt, &_val1)");
    PutF("#func2:CQuarnSrchValCmp( _val1, %d, 0, &_val2)", CodeOf(setNo));
    Put("#func3:CQuarnSrchBreak( _val2)");
    Put("#prob:1");
    if (setNo == 288)
        Put("#exp1:CQuarnExpKeySft( 1{_thisEvnt}, -1)");
    if (setNo == 289) {
        Put("#exp1:CQuarnExpKeySft( 1{_thisEvnt}, -2)");
        Put("#exp2:CQuarnExpStresVeloNoteRel( 1{_thisEvnt}, -20)");
    }
    return 1;
}

int CRuleSmithDataAnalysis::WriteTuneLumo(int setNo, int category, CRuleSmithParamSet* owner)
{
    const TuneRow& row = *RowOf(setNo);
    const CRuleSmithDataLumo& lumo = owner->Lumo();
    const int column = ColumnOf(category, owner->Brass().m_cLumoBrass);
    const LumoCell cell = column >= 0 && row.cell[column].name ? row.cell[column] : kOther;
    const char* name = cell.name ? cell.name : row.otherName;
    signed char min = 0, max = 0;
    if (cell.query)
        TuneWindow(setNo, (lumo.*cell.query)(&min, &max), cell.label, &min, &max);
    else if (cell.kind >= 0)
        TuneWindow(setNo, lumo.GetVeloKind(cell.kind, &min, &max), cell.label, &min, &max);
    const bool gate = category >= 0 && category < 32 && (row.gate & (1u << category)) != 0;
    const bool guitarHarmonics = setNo == 287 && category == 0;

    Head(setNo, name, "notes of this layer into the layer's velocity window", 0);
    if (gate) {
        Put("#val10:_thisEvnt.Prob299  ; 0 where the notes lie above C6");
        Put("#func7:CQuarnSrchBreak( _val10)");
    }
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)");
    PutF("#func2:CQuarnSrchValCmp( _val1, %d, 0, &_val2)", CodeOf(setNo));
    Put("#func3:CQuarnSrchBreak( _val2)");
    Put("#prob:1");
    Put("#val6:1");
    Put("#val7:127");
    PutF("#val8:%d  ; window", min);
    PutF("#val9:%d", max);
    Put("#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)");
    if (guitarHarmonics) {
        // A note turned into a harmonic by the cut-mute sets (itself, or the
        // first note of its chord) is played softer.
        const double mul = Finite(owner->Stroke().m_dCutMuteHarmoVeloMul, "m_dCutMuteHarmoVeloMul");
        Put("#val10:_thisEvnt.Prob127");
        Put("#func7:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val11)");
        Put("#val12:_thisEvnt.Prob235");
        Put("#val13:_evnt1.Prob235");
        Put("#val14:(_val10*_val12)+((1-_val10)*_val11*_val13)");
        PutF("#val15:%5.2lf  ; harmonics velocity factor", mul);
        Put("#func8:CQuarnSrchSelSw( _val14,  1,_val15, &_val16)");
        Put("#val17:_val3*_val16");
        Put("#val4:(_val17 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8");
    } else {
        Put("#val4:(_val3 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8");
    }
    Put("#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)");
    Put("#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)");
    return 1;
}

int CRuleSmithDataAnalysis::WriteTunePopVocal(int setNo, const CRuleSmithDataLumo& lumo)
{
    const TuneRow& row = *RowOf(setNo);
    const int code = CodeOf(setNo);
    signed char min[4] = {}, max[4] = {};
    const int variants = row.pop ? 4 : 1;
    for (int v = 0; v < variants; ++v) {
        const std::string label = RuleTextFormat("%d variant %d", row.popKind, v);
        TuneWindow(setNo, lumo.GetVeloKindVar(row.popKind, v, &min[v], &max[v]), label.c_str(), &min[v], &max[v]);
    }
    // Without a slot of the kind the program change still goes out, as bank
    // 0, 0 and program 0.
    signed char bankM = 0, bankL = 0, program = 0;
    lumo.GetLumoPg(row.popKind, &bankM, &bankL, &program);

    Head(setNo, row.popName, "one sung syllable: its velocity window and its program", 0);
    if (!row.pop) {
        // The syllable alone, without p or vibrato variants.
        Put("#val10:_thisEvnt.Prob299  ; 0 where the notes lie above C6");
        Put("#func7:CQuarnSrchBreak( _val10)");
        Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)");
        PutF("#func2:CQuarnSrchValCmp( _val1, %d, 0, &_val2)", code);
        Put("#func3:CQuarnSrchBreak( _val2)");
        Put("#prob:1");
        Put("#val6:1");
        Put("#val7:127");
        PutF("#val8:%d  ; window", min[0]);
        PutF("#val9:%d", max[0]);
        PutF("#val13:%d  ; program", program);
        Put("#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)");
        Put("#val4:(_val3 - _val6) * (_val9 - _val8) / (_val7 - _val6) + _val8");
        Put("#func5:CQuarnSrchLim( _val4, _val8, _val9, &_val5)");
        Put("#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)");
        Put("; bank and program one tick before the chord");
        Put("#val11:_thisEvnt.Prob127");
        Put("#val12: -1");
        PutF("#exp1:_val11:CQuarnExpInitPro3( 1{_thisEvnt}, _val12, %d, %d, _val13)", bankM, bankL);
        Put("#exp2:_val11:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Pg\", _val13)");
        return 1;
    }

    // The syllable in four variants: f (the code), p (+50), f with vibrato
    // (+100) and p with vibrato (+150). Exactly one flag is 1 for a note of
    // the syllable, so exactly one block writes its velocity.
    const PopLayout& p = *row.pop;
    PutF("#val%d:_thisEvnt.Prob299  ; 0 where the notes lie above C6", p.gateVal);
    PutF("#func%d:CQuarnSrchBreak( _val%d)", p.gateFunc, p.gateVal);
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)");
    for (int v = 0; v < 4; ++v)
        PutF("#func%d:CQuarnSrchValCmp( _val1, %d, 0, &_val%d)", p.cmpFunc[v], code + 50 * v, p.flagVal[v]);
    PutF("#val%d: _val%d + _val%d + _val%d + _val%d", p.sumVal, p.flagVal[0], p.flagVal[1], p.flagVal[2], p.flagVal[3]);
    PutF("#func%d:CQuarnSrchBreak( _val%d)", p.sumFunc, p.sumVal);
    Put("#prob:1");
    PutF("#val%d:1", p.lowVal);
    PutF("#val%d:127", p.highVal);
    static const char* const kVariantNames[4] = {"f", "p", "f with vibrato", "p with vibrato"};
    for (int v = 0; v < 4; ++v) {
        const PopBlock& b = p.block[v];
        PutF("#val%d:%d  ; window of the %s variant", b.minVal, min[v], kVariantNames[v]);
        PutF("#val%d:%d", b.maxVal, max[v]);
        if (v == 0 && p.pgVal)
            PutF("#val%d:%d  ; program", p.pgVal, program);
        PutF("#func%d:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val%d)", b.getFunc, b.readVal);
        PutF("#val%d:(_val%d - _val%d) * (_val%d - _val%d) / (_val%d - _val%d) + _val%d", b.scaledVal, b.readVal,
             p.lowVal, b.maxVal, b.minVal, p.highVal, p.lowVal, b.minVal);
        PutF("#func%d:CQuarnSrchLim( _val%d, _val%d, _val%d, &_val%d)", b.limFunc, b.scaledVal, b.minVal, b.maxVal,
             b.limitedVal);
        PutF("#func%d:CQuarnSrchPutNoteInfoType( _val%d, _thisEvnt, 3, _val%d)", b.putFunc, p.flagVal[v], b.limitedVal);
    }
    if (!p.pgVal)
        return 1;
    Put("; bank and program one tick before the chord");
    PutF("#val%d:_thisEvnt.Prob127", p.condVal);
    PutF("#val%d: -1", p.marginVal);
    PutF("#exp1:_val%d:CQuarnExpInitPro3( 1{_thisEvnt}, _val%d, %d, %d, _val%d)", p.condVal, p.marginVal, bankM, bankL,
         p.pgVal);
    PutF("#exp2:_val%d:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Pg\", _val%d)", p.condVal, p.pgVal);
    return 1;
}
