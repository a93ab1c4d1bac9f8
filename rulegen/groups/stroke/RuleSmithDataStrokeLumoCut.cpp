// The Lumo cut-mute layer sets: on a Lumo guitar voice the chords that lie,
// within the on-beat tolerance, on chosen steps of a 24-step rhythm pattern
// are played on the dead (set 233), mute (234) or harmonics layer (235), or
// get a body-tap note (236). The judgement is the pattern mute's (set 138)
// extended to lone notes: stroke switch, random flip, long-note and
// short-average limits, and set 143's forbidden shapes. Sets 233 to 235 write
// the layer's tune number into register 6 of up to six notes (235 also the
// cut-mute bit 10 of register 4, which set 134 performs); set 236 creates a
// 40-tick tap and, on steps of value 2, marks the chord's notes with bit 26
// of register 9 for set 266 to erase.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"
#include "rulegen/groups/stroke/RuleSmithStrokePrmBlock.h"
#include "rulegen/groups/stroke/RuleSmithStrokeRhythmLines.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

#include <array>

namespace {

using P = CRuleSmithStrokePrm;
using Steps = signed char P::*const[24];

// The steps are separate members, so this table gives them an index: entry i is step i + 1. The
// set's text, its page and its parameter block all run through the same table, so a changed order
// would shift all three together and move the values within the block.
constexpr Steps kDeadSteps = {
    &P::m_cCutMuteDeadRthm1,
    &P::m_cCutMuteDeadRthm2,
    &P::m_cCutMuteDeadRthm3,
    &P::m_cCutMuteDeadRthm4,
    &P::m_cCutMuteDeadRthm5,
    &P::m_cCutMuteDeadRthm6,
    &P::m_cCutMuteDeadRthm7,
    &P::m_cCutMuteDeadRthm8,
    &P::m_cCutMuteDeadRthm9,
    &P::m_cCutMuteDeadRthm10,
    &P::m_cCutMuteDeadRthm11,
    &P::m_cCutMuteDeadRthm12,
    &P::m_cCutMuteDeadRthm13,
    &P::m_cCutMuteDeadRthm14,
    &P::m_cCutMuteDeadRthm15,
    &P::m_cCutMuteDeadRthm16,
    &P::m_cCutMuteDeadRthm17,
    &P::m_cCutMuteDeadRthm18,
    &P::m_cCutMuteDeadRthm19,
    &P::m_cCutMuteDeadRthm20,
    &P::m_cCutMuteDeadRthm21,
    &P::m_cCutMuteDeadRthm22,
    &P::m_cCutMuteDeadRthm23,
    &P::m_cCutMuteDeadRthm24,
};
constexpr Steps kMuteSteps = {
    &P::m_cCutMuteMuteRthm1,
    &P::m_cCutMuteMuteRthm2,
    &P::m_cCutMuteMuteRthm3,
    &P::m_cCutMuteMuteRthm4,
    &P::m_cCutMuteMuteRthm5,
    &P::m_cCutMuteMuteRthm6,
    &P::m_cCutMuteMuteRthm7,
    &P::m_cCutMuteMuteRthm8,
    &P::m_cCutMuteMuteRthm9,
    &P::m_cCutMuteMuteRthm10,
    &P::m_cCutMuteMuteRthm11,
    &P::m_cCutMuteMuteRthm12,
    &P::m_cCutMuteMuteRthm13,
    &P::m_cCutMuteMuteRthm14,
    &P::m_cCutMuteMuteRthm15,
    &P::m_cCutMuteMuteRthm16,
    &P::m_cCutMuteMuteRthm17,
    &P::m_cCutMuteMuteRthm18,
    &P::m_cCutMuteMuteRthm19,
    &P::m_cCutMuteMuteRthm20,
    &P::m_cCutMuteMuteRthm21,
    &P::m_cCutMuteMuteRthm22,
    &P::m_cCutMuteMuteRthm23,
    &P::m_cCutMuteMuteRthm24,
};
constexpr Steps kHarmoSteps = {
    &P::m_cCutMuteHarmoRthm1,
    &P::m_cCutMuteHarmoRthm2,
    &P::m_cCutMuteHarmoRthm3,
    &P::m_cCutMuteHarmoRthm4,
    &P::m_cCutMuteHarmoRthm5,
    &P::m_cCutMuteHarmoRthm6,
    &P::m_cCutMuteHarmoRthm7,
    &P::m_cCutMuteHarmoRthm8,
    &P::m_cCutMuteHarmoRthm9,
    &P::m_cCutMuteHarmoRthm10,
    &P::m_cCutMuteHarmoRthm11,
    &P::m_cCutMuteHarmoRthm12,
    &P::m_cCutMuteHarmoRthm13,
    &P::m_cCutMuteHarmoRthm14,
    &P::m_cCutMuteHarmoRthm15,
    &P::m_cCutMuteHarmoRthm16,
    &P::m_cCutMuteHarmoRthm17,
    &P::m_cCutMuteHarmoRthm18,
    &P::m_cCutMuteHarmoRthm19,
    &P::m_cCutMuteHarmoRthm20,
    &P::m_cCutMuteHarmoRthm21,
    &P::m_cCutMuteHarmoRthm22,
    &P::m_cCutMuteHarmoRthm23,
    &P::m_cCutMuteHarmoRthm24,
};
// Unlike the layer tables, whose steps are written out directly, these steps tell 1 from 2, and
// MakeCutMuteTap splits them into two sets of flags.
constexpr Steps kTapSteps = {
    &P::m_cCutMuteTapRthm1,
    &P::m_cCutMuteTapRthm2,
    &P::m_cCutMuteTapRthm3,
    &P::m_cCutMuteTapRthm4,
    &P::m_cCutMuteTapRthm5,
    &P::m_cCutMuteTapRthm6,
    &P::m_cCutMuteTapRthm7,
    &P::m_cCutMuteTapRthm8,
    &P::m_cCutMuteTapRthm9,
    &P::m_cCutMuteTapRthm10,
    &P::m_cCutMuteTapRthm11,
    &P::m_cCutMuteTapRthm12,
    &P::m_cCutMuteTapRthm13,
    &P::m_cCutMuteTapRthm14,
    &P::m_cCutMuteTapRthm15,
    &P::m_cCutMuteTapRthm16,
    &P::m_cCutMuteTapRthm17,
    &P::m_cCutMuteTapRthm18,
    &P::m_cCutMuteTapRthm19,
    &P::m_cCutMuteTapRthm20,
    &P::m_cCutMuteTapRthm21,
    &P::m_cCutMuteTapRthm22,
    &P::m_cCutMuteTapRthm23,
    &P::m_cCutMuteTapRthm24,
};

// Copies the current values in step order, so the text writer can work on plain numbers without
// the member pointers.
std::array<signed char, 24> StepValues(const P& prm, const Steps& steps)
{
    std::array<signed char, 24> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = prm.*steps[i];
    return out;
}

using Lines = const char* const[];

// The judgement's gate: not a forbidden shape, a chord head, and whether a
// second note exists; the lone-note selection follows.
constexpr Lines kGate = {
    "; not a chord whose shape forbids the mute (set 143)",
    "#val47:1 - _thisEvnt.Prob143",
    "#func56:CQuarnSrchBreak( _val47)",
    "; on the first note of a chord; lone notes are judged too",
    "#val53:_thisEvnt.Prob127",
    "#func37:CQuarnSrchBreak( _val53)",
    "#sub19( _thisEvnt, &_val57)",
    "#func40:CQuarnSrchValMore( _val57, 1, &_val55)",
};

// The conditions of the notes after the first, for the layer sets.
constexpr Lines kLaterNotes = {
    "#val69:_val58*_val68",
    "#val70:_val59*_val68",
    "#val71:_val60*_val68",
    "#val83:_val62*_val68",
};

// Pairs the value-2 flags in _val157 to _val180 with the step flags in _val101 to _val124. A chord
// on step 5 has _val105 at 1; if that step is 2, _val161 is 1 too and the sum is 1, and if it is 1
// the sum stays 0. PutLumoCutStep has to be written before these lines.
constexpr Lines kTapSums = {
    "; _val126: the step is one of value 2, which silences the chord",
    "#val96:(_val157*_val101)+(_val158*_val102)+(_val159*_val103)+(_val160*_val104)",
    "#val97:(_val161*_val105)+(_val162*_val106)+(_val163*_val107)+(_val164*_val108)",
    "#val98:(_val165*_val109)+(_val166*_val110)+(_val167*_val111)+(_val168*_val112)",
    "#val99:(_val169*_val113)+(_val170*_val114)+(_val171*_val115)+(_val172*_val116)",
    "#val100:(_val173*_val117)+(_val174*_val118)+(_val175*_val119)+(_val176*_val120)",
    "#val125:(_val177*_val121)+(_val178*_val122)+(_val179*_val123)+(_val180*_val124)",
    "#val126:_val96+_val97+_val98+_val99+_val100+_val125",
};

// With _val126 at 1 the selection takes _val127, the first tap key, otherwise _val128. Each bit
// condition multiplies the whole judgement _val68 by _val126 and, after the first note, by that
// note's own condition, so a step of value 1 adds the tap and leaves the bits as they are. The
// search for an earlier chord with a Prob of this set makes _val184 1 just once, for the record.
constexpr Lines kTapNote = {
    "; the tap at the chord head, 40 ticks, at the first note's velocity",
    "#func29:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val129)",
    "#func30:CQuarnSrchSelSw( _val126, _val128, _val127, &_val131)",
    "#exp1:CQuarnExpCreNote( 1{_thisEvnt}, 0, 0, _val130, _val131, _val129)",
    "; on a step of value 2 bit 26 of register 9 on up to six notes",
    "#val68:_val47*_val53*_val74*_val66*_val67*_val37*_val76",
    "#val132:_val68*_val126",
    "#val95:_val55*_val68*_val126",
    "#val69:_val58*_val68*_val126",
    "#val70:_val59*_val68*_val126",
    "#val71:_val60*_val68*_val126",
    "#val83:_val62*_val68*_val126",
    "#func2:CQuarnSrchPutNoteInfoBitType(_val132, _evnt1, 9,  26, 1)",
    "#func7:CQuarnSrchPutNoteInfoBitType(_val95, _evnt2, 9,  26, 1)",
    "#func8:CQuarnSrchPutNoteInfoBitType( _val69, _evnt3, 9, 26, 1)",
    "#func9:CQuarnSrchPutNoteInfoBitType( _val70, _evnt4, 9, 26, 1)",
    "#func10:CQuarnSrchPutNoteInfoBitType( _val71, _evnt5, 9, 26, 1)",
    "#func11:CQuarnSrchPutNoteInfoBitType( _val83, _evnt6, 9, 26, 1)",
    "; a record on the first chord the set takes",
    "#func33:CQuarnSrchProbWrkPre2( 236, _thisEvnt, &_evnt7, &_val183)",
    "#val184:1 - _val183",
    "#exp2:_val184:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***upto CutMuteTap_***\", 236)",
};

// Reuses the six conditions PutLumoCutLayer has just computed, _val95 being the second note's in
// this set, so it must be written after the layer lines. Both registers thus change on the same
// notes.
constexpr Lines kHarmoBits = {
    "; and the cut mute, bit 10 of register 4, on the same notes",
    "#func64:CQuarnSrchPutNoteInfoBitType(_val68, _evnt1, 4, 10, 1)",
    "#func65:CQuarnSrchPutNoteInfoBitType(_val95, _evnt2, 4, 10, 1)",
    "#func66:CQuarnSrchPutNoteInfoBitType( _val69, _evnt3, 4, 10, 1)",
    "#func67:CQuarnSrchPutNoteInfoBitType( _val70, _evnt4, 4, 10, 1)",
    "#func68:CQuarnSrchPutNoteInfoBitType( _val71, _evnt5, 4, 10, 1)",
    "#func69:CQuarnSrchPutNoteInfoBitType( _val83, _evnt6, 4, 10, 1)",
    "; a record on the first chord the set takes",
    "#func72:CQuarnSrchProbWrkPre2( 235, _thisEvnt, &_evnt7, &_val135)",
    "#val136:1 - _val135",
    "#exp1:_val136:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***upto CutMuteHarmo_***\", 235)",
};

} // namespace

// A set's members by role, with the lines where the three layer sets differ.
struct CRuleSmithDataStroke::LumoCutPrm {
    // The struct is filled by position in the Make methods, so a new field has to go into each of
    // those lists at the same place.
    int setNo;
    const char* name;
    // The stroke switch, written to _val89.
    signed char mode;
    // Both limits are factors of the time unit, not ticks: with a unit of 120 a factor of 1.5
    // gives 180 ticks.
    double div1;
    double div2;
    double grpTime;
    std::array<signed char, 24> steps;
    // The range counts steps from 0, while the pattern registers count from 1.
    signed char start;
    signed char end;
    // The layer's tune number in register 6.
    int layer;
    // The lone-note switch, its selection and break (233 keeps its result in
    // the product of the conditions), and the second note's condition.
    const char* lone;
    // Reads the switch and _val55, which kGate computes, so it cannot be written before the gate.
    const char* loneSel;
    const char* loneBreak;
    // This line must define _val68, since the conditions of all six notes are built on it.
    const char* product;
    // A register name with its leading underscore. Set 233 uses _val97, because its lone-note
    // switch and selection already occupy _val95 and _val96.
    const char* second;
};

// Reads m_pCommon without a test, so each caller returns early when it is null. The steps, the
// range and the lone-note texts of prm are not used here.
void CRuleSmithDataStroke::PutLumoCutHead(const LumoCutPrm& prm)
{
    PutSet(prm.setNo, prm.name);
    PutName(prm.name);
    PutDir();
    Put(";");
    Put("; Lumo cutting mute on the steps of a rhythm pattern.");
    Put(";");
    Put("#val92:_thisEvnt.Prob22");
    Put("; the time unit of a step in ticks, the stroke switch and the length limits");
    // Written without decimals, so a step is a whole number of ticks and the two limits are
    // multiples of that rounded value.
    PutF("#val78:%3.0lf", MuteTimeUnit(prm.grpTime, "Lumo cut-mute group time"));
    PutF("#val89:%d", prm.mode);
    PutF("#val30:_val78 * %5.3lf", Finite(prm.div1, "Lumo cut-mute long-note limit"));
    PutF("#val61:_val78 * %5.3lf", Finite(prm.div2, "Lumo cut-mute short-average limit"));
    Put("; the share of verdicts the pattern keeps, in percent");
    // The setting is in percent: a randomness of 10 becomes 0.10 and the text gives 100 * (1 -
    // 0.10) = 90 percent kept.
    PutF("#val45:100*(1 - %5.2lf)", Finite(m_dQedStrokeMuteRnd * 0.01, "m_dQedStrokeMuteRnd"));
    Put("; the on-beat tolerance against the group time");
    PutF("#val52: %5.2lf", Finite(m_pCommon->m_dCommonDivBeat, "m_dCommonDivBeat"));
}

// Expects the pattern in _val1 to _val24 and the lone-note switch to be written already.
void CRuleSmithDataStroke::PutLumoCutStep(const char* loneSel, const char* loneBreak)
{
    PutLines(kGate);
    // With the switch at 1 the selection yields 1 and lone notes pass; at 0 it would yield _val55,
    // which is 1 just for chords with a second note, and the break would end the set for the
    // others.
    Put(loneSel);
    Put(loneBreak);
    Put("; its notes, ordered");
    PutLines(stroke_rhythm::kChordNotes);
    PutF("#func45:CQuarnSrchSortArrayEvntType( %d, &_val56)", ChordSortCode());
    PutLines(stroke_rhythm::kStep);
}

void CRuleSmithDataStroke::PutLumoCutDecide()
{
    PutLines(stroke_rhythm::kDecide);
    // _val40 falls to 0 where both _val32 and _val55 are 1. A lone note has _val55 at 0 and so
    // keeps _val40 at 1 whatever _val32 holds.
    Put("#val40:1-(_val32*_val55)");
    PutLines(stroke_rhythm::kLimits);
}

// Writes everything sets 233 to 235 share. The order follows the registers: head, lone-note
// switch, range and pattern come before the gate and the step search, then the decision, and last
// the product _val68 with the writes that depend on it.
void CRuleSmithDataStroke::PutLumoCutLayer(const LumoCutPrm& prm)
{
    PutLumoCutHead(prm);
    Put("; a lone note is judged as a chord");
    Put(prm.lone);
    Put("; the first and last step of the repeated range, from 0");
    PutF("#val79:%d", prm.start);
    PutF("#val80:%d", prm.end);
    Put("; the pattern: 1 takes the chord on that step");
    // Step 0 goes to _val1 and step 23 to _val24.
    for (int step = 0; step < 24; ++step)
        PutF("#val%d:%d", step + 1, prm.steps[static_cast<size_t>(step)]);
    PutLumoCutStep(prm.loneSel, prm.loneBreak);
    PutLumoCutDecide();
    Put("; the layer's tune number in register 6 of up to six notes");
    Put(prm.product);
    // Skipping the first character drops the underscore: "_val97" becomes the definition
    // "#val97:", while the condition of func7 below needs the name with it.
    PutF("#%s:_val55*_val68", prm.second + 1);
    PutLines(kLaterNotes);
    // Each write carries its note's condition. For a chord of three notes the first three
    // conditions can be 1, and the other three are 0, so _evnt4 to _evnt6 are not written.
    PutF("#func2:CQuarnSrchPutNoteInfoType(_val68, _evnt1, 6,  %d)", prm.layer);
    PutF("#func7:CQuarnSrchPutNoteInfoType(%s, _evnt2, 6,  %d)", prm.second, prm.layer);
    PutF("#func8:CQuarnSrchPutNoteInfoType( _val69, _evnt3, 6, %d)", prm.layer);
    PutF("#func9:CQuarnSrchPutNoteInfoType( _val70, _evnt4, 6, %d)", prm.layer);
    PutF("#func10:CQuarnSrchPutNoteInfoType( _val71, _evnt5, 6, %d)", prm.layer);
    PutF("#func11:CQuarnSrchPutNoteInfoType( _val83, _evnt6, 6, %d)", prm.layer);
}

// Without a Common group (no tolerance) the sets write nothing.
int CRuleSmithDataStroke::MakeCutMuteDead()
{
    if (!m_pCommon)
        return 0;
    // The layer number is 1. This set multiplies the lone-note result _val96 into _val68 as well,
    // on top of the break on it.
    PutLumoCutLayer({233, "CutMuteDead", m_cCutMuteDeadMode, m_dCutMuteDeadDiv1, m_dCutMuteDeadDiv2,
                     m_dCutMuteDeadGrpTime, StepValues(*this, kDeadSteps), m_cCutMuteDeadStart, m_cCutMuteDeadEnd, 1,
                     "#val95:1", "#func29:CQuarnSrchSelSw( _val95, _val55, 1, &_val96)",
                     "#func39:CQuarnSrchBreak( _val96)",
                     "#val68:_val47*_val53*_val96*_val74*_val66*_val67*_val37*_val76", "_val97"});
    // _val98 tells whether an earlier chord already has a Prob of this set, so the inverted value
    // lets the record out for the first one alone.
    Put("; a record on the first chord the set takes");
    Put("#func30:CQuarnSrchProbWrkPre2( 233, _thisEvnt, &_evnt7, &_val98)");
    Put("#val99:1 - _val98");
    Put("#exp1:_val99:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***upto CutMuteDead_***\", 233)");
    return 1;
}

int CRuleSmithDataStroke::MakeCutMuteMute()
{
    if (!m_pCommon)
        return 0;
    // The layer number is 2. Its selection and break use func29 and func30, which is why the
    // record search below starts at func31.
    PutLumoCutLayer({234, "CutMuteMute", m_cCutMuteMuteMode, m_dCutMuteMuteDiv1, m_dCutMuteMuteDiv2,
                     m_dCutMuteMuteGrpTime, StepValues(*this, kMuteSteps), m_cCutMuteMuteStart, m_cCutMuteMuteEnd, 2,
                     "#val96:1", "#func29:CQuarnSrchSelSw( _val96, _val55, 1, &_val97)",
                     "#func30:CQuarnSrchBreak( _val97)", "#val68:_val47*_val53*_val74*_val66*_val67*_val37*_val76",
                     "_val95"});
    Put("; a record on the first chord the set takes");
    Put("#func31:CQuarnSrchProbWrkPre2( 234, _thisEvnt, &_evnt7, &_val98)");
    Put("#val99:1 - _val98");
    Put("#exp1:_val99:CQuarnExpDebug_i2( 1{_thisEvnt}, \"***upto CutMuteMute_***\", 234)");
    return 1;
}

int CRuleSmithDataStroke::MakeCutMuteHarmo()
{
    if (!m_pCommon)
        return 0;
    // The layer number is 5. The lone-note switch and selection sit in _val133 and _val134,
    // leaving _val95 for the second note.
    PutLumoCutLayer({235, "CutMuteHarmo", m_cCutMuteHarmoMode, m_dCutMuteHarmoDiv1, m_dCutMuteHarmoDiv2,
                     m_dCutMuteHarmoGrpTime, StepValues(*this, kHarmoSteps), m_cCutMuteHarmoStart, m_cCutMuteHarmoEnd,
                     5, "#val133:1", "#func70:CQuarnSrchSelSw( _val133, _val55, 1, &_val134)",
                     "#func71:CQuarnSrchBreak( _val134)", "#val68:_val47*_val53*_val74*_val66*_val67*_val37*_val76",
                     "_val95"});
    PutLines(kHarmoBits);
    return 1;
}

int CRuleSmithDataStroke::MakeCutMuteTap()
{
    if (!m_pCommon)
        return 0;
    const std::array<signed char, 24> steps = StepValues(*this, kTapSteps);
    // PutLumoCutHead reads just the number, the name, the mode, the two limits and the group time,
    // so the layer is 0 and the text fields are empty.
    PutLumoCutHead({236, "CutMuteTap", m_cCutMuteTapMode, m_dCutMuteTapDiv1, m_dCutMuteTapDiv2, m_dCutMuteTapGrpTime,
                    steps, m_cCutMuteTapStart, m_cCutMuteTapEnd, 0, "", "", "", "", ""});
    Put("; a lone note is judged as a chord");
    Put("#val181: 1");
    Put("; the tap keys (on steps of value 2, on the others) and the tap's length");
    PutF("#val127:%d", m_cCutMuteTapKey1);
    PutF("#val128:%d", m_cCutMuteTapKey2);
    Put("#val130:40");
    Put("; the first and last step of the repeated range, from 0");
    PutF("#val79:%d", m_cCutMuteTapStart);
    PutF("#val80:%d", m_cCutMuteTapEnd);
    // The raw values go to _val133 to _val156 rather than _val1 to _val24, since those must hold
    // plain flags for the shared step lines.
    Put("; the pattern: 0 leaves the step, 1 taps, 2 taps and silences the chord");
    for (int k = 1; k <= 24; ++k)
        PutF("#val%d:%d", 132 + k, steps[static_cast<size_t>(k - 1)]);
    Put("; every value of 1 or more takes the chord");
    // Limits each value to between 0 and 1, so a step of 2 becomes 1 in _val1 to _val24. The
    // functions are numbered 70 to 93.
    for (int k = 1; k <= 24; ++k)
        PutF("#func%d:CQuarnSrchLim( _val%d, 0, 1, &_val%d)", 69 + k, 132 + k, k);
    Put("; the steps of value 2");
    // The function numbers run from 94 to 100 and go on at 125 to 141, leaving 101 to 124 unused
    // by this loop. Step 7 uses func100 and step 8 uses func125; the flags land in _val157 to
    // _val180.
    for (int k = 1; k <= 24; ++k)
        PutF("#func%d:CQuarnSrchValCmp( _val%d, 2, 0, &_val%d)", k <= 7 ? 93 + k : 117 + k, 132 + k, 156 + k);
    PutLumoCutStep("#func31:CQuarnSrchSelSw( _val181, _val55, 1, &_val182)", "#func32:CQuarnSrchBreak( _val182)");
    // Comes after the step lines, whose flags it sums, and before kTapNote, which picks the key
    // and the silencing by the result.
    PutLines(kTapSums);
    PutLumoCutDecide();
    PutLines(kTapNote);
    return 1;
}

// --- Detail pages and parameter blocks ---------------------------------------

namespace {

using stroke_prm::BlockPass;
using stroke_prm::Exp;
using stroke_prm::Srch;
using stroke_prm::Whole;

// A set's members in block order; the harmonics set adds its velocity
// factor, the tap set its two keys.
struct LumoCutFields {
    // Pointers to members let one block routine and one page routine serve the four sets on a
    // parameter object passed in at the call.
    BOOL P::*on;
    signed char P::*mode;
    double P::*div1;
    double P::*div2;
    double P::*grpTime;
    // Refers to the set's table rather than copying it, so block and page follow the order the
    // text uses.
    const Steps& steps;
    signed char P::*start;
    signed char P::*end;
    // Null in the sets without a velocity factor; the block and the page then leave the value out.
    double P::*veloMul;
    // Stands for both keys: where it is null key2 is not looked at, so the two must be set or left
    // null together.
    signed char P::*key1;
    signed char P::*key2;
};

const LumoCutFields kDeadFields = {&P::m_bCutMuteDead,      &P::m_cCutMuteDeadMode,   &P::m_dCutMuteDeadDiv1,
                                   &P::m_dCutMuteDeadDiv2,  &P::m_dCutMuteDeadGrpTime, kDeadSteps,
                                   &P::m_cCutMuteDeadStart, &P::m_cCutMuteDeadEnd,   nullptr,
                                   nullptr,                 nullptr};
const LumoCutFields kMuteFields = {&P::m_bCutMuteMute,      &P::m_cCutMuteMuteMode,   &P::m_dCutMuteMuteDiv1,
                                   &P::m_dCutMuteMuteDiv2,  &P::m_dCutMuteMuteGrpTime, kMuteSteps,
                                   &P::m_cCutMuteMuteStart, &P::m_cCutMuteMuteEnd,   nullptr,
                                   nullptr,                 nullptr};
const LumoCutFields kHarmoFields = {&P::m_bCutMuteHarmo,      &P::m_cCutMuteHarmoMode,     &P::m_dCutMuteHarmoDiv1,
                                    &P::m_dCutMuteHarmoDiv2,  &P::m_dCutMuteHarmoGrpTime,  kHarmoSteps,
                                    &P::m_cCutMuteHarmoStart, &P::m_cCutMuteHarmoEnd,      &P::m_dCutMuteHarmoVeloMul,
                                    nullptr,                  nullptr};
const LumoCutFields kTapFields = {&P::m_bCutMuteTap,      &P::m_cCutMuteTapMode,    &P::m_dCutMuteTapDiv1,
                                  &P::m_dCutMuteTapDiv2,  &P::m_dCutMuteTapGrpTime, kTapSteps,
                                  &P::m_cCutMuteTapStart, &P::m_cCutMuteTapEnd,     nullptr,
                                  &P::m_cCutMuteTapKey1,  &P::m_cCutMuteTapKey2};

// One field sequence serves writing and reading, the pass deciding the direction, so the two
// cannot drift apart. Dead and mute have 31 values, harmonics 32 with the factor and tap 33 with
// the two keys. A field put in or moved changes the place of all that follow it, and a block
// written before would then be read wrongly.
int LumoCutBlock(P& g, const LumoCutFields& f, BlockPass pass)
{
    pass.Bool(g.*f.on).Char(g.*f.mode).Double(g.*f.div1).Double(g.*f.div2).Double(g.*f.grpTime);
    for (signed char P::*step : f.steps)
        pass.Char(g.*step);
    pass.Char(g.*f.start).Char(g.*f.end);
    if (f.veloMul)
        pass.Double(g.*f.veloMul);
    if (f.key1)
        pass.Char(g.*f.key1).Char(g.*f.key2);
    return pass.Result();
}

// Exp rows 0 to 7 and 10 to 17 hold the first sixteen steps, rows 9 and 19
// the repeated range; steps 17 to 24 are not on the page. The randomness on
// Search row 3 is the one all cutting mutes share.
void LumoCutPage(P& g, const LumoCutFields& f, const CRuleSmithEditPage* page)
{
    // A null page leaves the parameters as they were.
    if (!page)
        return;
    g.*f.on = page->m_iTitleFlag;
    Whole(g.*f.mode, Srch(page, 0));
    g.*f.div1 = Srch(page, 1);
    g.*f.div2 = Srch(page, 2);
    // Not a member of f: whichever of these pages is read last sets the randomness for all four
    // sets.
    g.m_dQedStrokeMuteRnd = Srch(page, 3);
    g.*f.grpTime = Srch(page, 4);
    // Row 0 fills steps 1 and 9 from Exp rows 0 and 10, row 7 fills steps 8 and 16 from rows 7 and
    // 17. Steps 17 to 24 keep their earlier values.
    for (int row = 0; row < 8; ++row) {
        Whole(g.*f.steps[row], Exp(page, row));
        Whole(g.*f.steps[row + 8], Exp(page, row + 10));
    }
    Whole(g.*f.start, Exp(page, 9));
    Whole(g.*f.end, Exp(page, 19));
    if (f.veloMul)
        g.*f.veloMul = Exp(page, 18);
    if (f.key1) {
        Whole(g.*f.key1, Srch(page, 8));
        Whole(g.*f.key2, Srch(page, 9));
    }
}

} // namespace

// The four page readers differ just in the field table they pass on; the int argument is not used.
void CRuleSmithDataStroke::PageToPrmCutMuteDead(CRuleSmithEditPage* page, int) { LumoCutPage(*this, kDeadFields, page); }
void CRuleSmithDataStroke::PageToPrmCutMuteMute(CRuleSmithEditPage* page, int) { LumoCutPage(*this, kMuteFields, page); }
void CRuleSmithDataStroke::PageToPrmCutMuteHarmo(CRuleSmithEditPage* page, int)
{
    LumoCutPage(*this, kHarmoFields, page);
}
void CRuleSmithDataStroke::PageToPrmCutMuteTap(CRuleSmithEditPage* page, int) { LumoCutPage(*this, kTapFields, page); }

// The pages are filled by the editor's own defaults; nothing comes back.
void CRuleSmithDataStroke::PrmToPageCutMuteDead(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageCutMuteMute(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageCutMuteHarmo(CRuleSmithEditPage*) {}
void CRuleSmithDataStroke::PrmToPageCutMuteTap(CRuleSmithEditPage*) {}

// The writer and the reader of a set must name the same field table, as it alone fixes the
// sequence of values. Both return the result of the pass.
int CRuleSmithDataStroke::PutPrmBlockCutMuteDead(int len, BYTE** block)
{
    return LumoCutBlock(*this, kDeadFields, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockCutMuteDead(int len, const BYTE* block)
{
    return LumoCutBlock(*this, kDeadFields, BlockPass::Reader(len, block));
}
int CRuleSmithDataStroke::PutPrmBlockCutMuteMute(int len, BYTE** block)
{
    return LumoCutBlock(*this, kMuteFields, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockCutMuteMute(int len, const BYTE* block)
{
    return LumoCutBlock(*this, kMuteFields, BlockPass::Reader(len, block));
}
// The harmonics block carries the velocity factor after the repeated range, as its last value.
int CRuleSmithDataStroke::PutPrmBlockCutMuteHarmo(int len, BYTE** block)
{
    return LumoCutBlock(*this, kHarmoFields, BlockPass::Writer(len, block));
}
int CRuleSmithDataStroke::GetPrmBlockCutMuteHarmo(int len, const BYTE* block)
{
    return LumoCutBlock(*this, kHarmoFields, BlockPass::Reader(len, block));
}
// The tap block ends with the two keys, and its steps are stored as 0, 1 or 2, before the split
// MakeCutMuteTap does for the text.
int CRuleSmithDataStroke::PutPrmBlockCutMuteTap(int len, BYTE** block)
{
    return LumoCutBlock(*this, kTapFields, BlockPass::Writer(len, block));
}
// Reading writes straight into this object's members, one after the other, so the values before a
// failing point may already have been replaced.
int CRuleSmithDataStroke::GetPrmBlockCutMuteTap(int len, const BYTE* block)
{
    return LumoCutBlock(*this, kTapFields, BlockPass::Reader(len, block));
}
