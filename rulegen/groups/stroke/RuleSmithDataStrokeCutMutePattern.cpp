// The cutting mute by rhythm pattern: set 138 steps through each measure in
// a time unit (a sixteenth note gives four steps a beat) and mutes the
// chords that lie, within the on-beat tolerance, on a step the pattern of up
// to 24 steps marks; steps past the end of the pattern's range fold back to
// its start. The stroke must match the switch, a random share flips the
// verdict, and chords with a long note or a short mean length are left.
// Set 143 marks the chords whose shape forbids a cutting mute, which sets
// 138 and 144 leave alone. Set 138 marks the notes with bit 10 of register
// 4; set 134 performs the mute.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"
#include "rulegen/groups/stroke/RuleSmithStrokeRhythmLines.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

namespace {

using Lines = const char* const[];

constexpr Lines kMute3Chord = {
    "; not a chord whose shape forbids the mute (set 143)",
    "#val47:1 - _thisEvnt.Prob143",
    "#func56:CQuarnSrchBreak( _val47)",
    "; chords of three notes or more, on their first note; their notes, ordered",
    "#val53:_thisEvnt.Prob127",
    "#func37:CQuarnSrchBreak( _val53)",
    "#sub19( _thisEvnt, &_val57)",
    "#func40:CQuarnSrchValMore( _val57, 2, &_val55)",
    "#func39:CQuarnSrchBreak( _val55)",
};
constexpr Lines kMute3Marks = {
    "; bit 10 of register 4 on up to six notes of the chord",
    "#func2:CQuarnSrchPutNoteInfoBit( _evnt1, 4, 10, 1)",
    "#func7:CQuarnSrchPutNoteInfoBit( _evnt2, 4, 10, 1)",
    "#func8:CQuarnSrchPutNoteInfoBitType( _val58, _evnt3, 4, 10, 1)",
    "#func9:CQuarnSrchPutNoteInfoBitType( _val59, _evnt4, 4, 10, 1)",
    "#func10:CQuarnSrchPutNoteInfoBitType( _val60, _evnt5, 4, 10, 1)",
    "#func11:CQuarnSrchPutNoteInfoBitType( _val62, _evnt6, 4, 10, 1)",
};
constexpr Lines kExvMute3 = {
    "#val1:_thisEvnt.Prob127",
    "#func2:CQuarnSrchBreak( _val1)",
    "; the previous and the next chord",
    "#func3:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val2)",
    "#func4:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt2, &_val3)",
    "; the mean length of this chord, of the previous and of the next one",
    "#sub20( _thisEvnt, &_evnt3, &_evnt4)",
    "#func5:CQuarnSrchClrAllArrayEvnt()",
    "#func6:CQuarnSrchPutArrayEvntAreaEvnt( _evnt3, _evnt4, &_val4)",
    "#func7:CQuarnSrchEvaArrayEvntRng( 5, &_val5)",
    "#sub20( _evnt1, &_evnt5, &_evnt6)",
    "#func8:CQuarnSrchClrAllArrayEvnt()",
    "#func9:CQuarnSrchPutArrayEvntAreaEvnt( _evnt5, _evnt6, &_val6)",
    "#func10:CQuarnSrchEvaArrayEvntRng( 5, &_val7)",
    "#sub20( _evnt2, &_evnt7, &_evnt8)",
    "#func11:CQuarnSrchClrAllArrayEvnt()",
    "#func12:CQuarnSrchPutArrayEvntAreaEvnt( _evnt7, _evnt8, &_val8)",
    "#func13:CQuarnSrchEvaArrayEvntRng( 5, &_val9)",
    "; short below 180 ticks, long above 220",
    "#func14:CQuarnSrchValLess( _val7, 180, &_val11)",
    "#func15:CQuarnSrchValLess( _val9, 180, &_val12)",
    "#func16:CQuarnSrchValMore( _val5, 220, &_val13)",
    "; a long chord at the start of its group before a short one, at the half between",
    "; short ones, or at three quarters after a short one",
    "#val20:_thisEvnt.Prob55",
    "#func17:CQuarnSrchValMore( _val20, 0, &_val21)",
    "#val17:_val21*_val13*_val12",
    "#val15:_thisEvnt.Prob57",
    "#func18:CQuarnSrchValMore( _val15, 0, &_val22)",
    "#val18:_val22*_val13*_val11*_val12",
    "#val10:_thisEvnt.Prob58",
    "#func19:CQuarnSrchValMore( _val10, 0, &_val16)",
    "#val19:_val16*_val13*_val11",
    "#val14:_val17 + _val18 + _val19",
    "#func1:CQuarnSrchBreak( _val14)",
    "#prob:1",
};

} // namespace

int CRuleSmithDataStroke::MakeCutMute3()
{
    if (!m_pCommon)
        return 0;
    PutSet(138, "CutMute3");
    PutName("CutMute3");
    PutDir();
    Put(";");
    Put("; Cutting mute on the steps of a rhythm pattern.");
    Put(";");
    Put("#val92:_thisEvnt.Prob22");
    Put("; the time unit of a step in ticks, the stroke switch and the length limits");
    PutF("#val78:%3.0lf", MuteTimeUnit(m_dCutMute3GrpTime, "m_dCutMute3GrpTime"));
    PutF("#val89:%d", m_cCutMute3Mode);
    PutF("#val30:_val78 * %5.3lf", Finite(m_dCutMute3Div1, "m_dCutMute3Div1"));
    PutF("#val61:_val78 * %5.3lf", Finite(m_dCutMute3Div2, "m_dCutMute3Div2"));
    Put("; the share of verdicts the pattern keeps, in percent");
    PutF("#val45:100*(1 - %5.2lf)", Finite(m_dQedStrokeMuteRnd * 0.01, "m_dQedStrokeMuteRnd"));
    Put("; the on-beat tolerance against the group time");
    PutF("#val52:%5.2lf", Finite(m_pCommon->m_dCommonDivBeat, "m_dCommonDivBeat"));
    Put("; the first and last step of the repeated range, from 0");
    PutF("#val79:%d", m_cCutMute3Start);
    PutF("#val80:%d", m_cCutMute3End);
    Put("; the pattern: 1 mutes the chord on that step");
    for (UINT step = 0; step < 24; ++step)
        PutF("#val%u:%d", step + 1, GetCutMute3Rthm(step));
    PutLines(kMute3Chord);
    PutLines(stroke_rhythm::kChordNotes);
    PutF("#func45:CQuarnSrchSortArrayEvntType( %d, &_val56)", ChordSortCode());
    PutLines(stroke_rhythm::kStep);
    PutLines(stroke_rhythm::kDecide);
    Put("#val40:1-_val32");
    PutLines(stroke_rhythm::kLimits);
    PutLines(kMute3Marks);
    return 1;
}

int CRuleSmithDataStroke::MakeExvCutMute3()
{
    PutSet(143, "exvCutMute3");
    PutName("exvCutMute3");
    PutDir();
    Put(";");
    Put("; Marks the chords whose shape forbids a cutting mute.");
    Put(";");
    PutLines(kExvMute3);
    return 1;
}
