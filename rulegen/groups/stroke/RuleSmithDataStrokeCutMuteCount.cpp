// The cutting mute by chord count: set 135 numbers the chords of every
// measure from 1 (a chord counts once, however many notes it has), and set
// 136 mutes the chords whose number, counted in a base of 2 to 4, is one of
// four chosen places, struck the way the switch says, within a random
// share and without a long note. Set 136 marks the notes with bit 10 of
// register 4; set 134 performs the mute.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

namespace {

using Lines = const char* const[];

// Notes other than a chord's first leave at the first break, so the counter moves once a chord. On
// the measure's first note _val4 becomes 0 and the result is 1; the next chord reads that 1 back
// from global 1 and gets 2. The count is a running one, so it relies on the notes being visited in
// time order.
constexpr Lines kCntChord = {
    "#val18:_thisEvnt.Prob127",
    "#func34:CQuarnSrchBreak( _val18)",
    "; the beat length of the meter, kept for reference",
    "#func32:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val9, &_val10)",
    "#func33:CQuarnSrchPow( 2, _val10, &_val17)",
    "#val8:1920 / _val17",
    "; global 1 counts the chords of the measure; the first note of the measure",
    "; starts it again",
    "#func28:CQuarnSrchGetGlobal( 1, &_val7)",
    "#func22:CQuarnSrchWrkFirstEvntMeas( _thisEvnt, &_evnt11)",
    "#func30:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt11, &_val6)",
    "#func31:CQuarnSrchSelSw( _val6, _val7, 0, &_val4)",
    "#val5:_val4 + 1",
    "#func29:CQuarnSrchPutGlobal( 1, _val5)",
    "#prob:(_val4 + 1)",
};
// The array is cleared before it is filled, or notes of the chord handled before would stay in it.
// The test is a strict "more than 2", which lets three notes through.
constexpr Lines kMute2Chord = {
    "; chords of three notes or more, on their first note; their notes, ordered",
    "#val1:_thisEvnt.Prob127",
    "#func2:CQuarnSrchBreak( _val1)",
    "#sub19( _thisEvnt, &_val18)",
    "#func21:CQuarnSrchValMore( _val18, 2, &_val11)",
    "#func11:CQuarnSrchBreak( _val11)",
    "#sub20( _thisEvnt, &_evnt7, &_evnt8)",
    "#func1:CQuarnSrchClrAllArrayEvnt()",
    "#func3:CQuarnSrchPutArrayEvntAreaEvnt( _evnt7, _evnt8, &_val2)",
};
// With a base of 4 the sixth chord gives 5, remainder 1, place 2, and passes if one of the four
// places is 2. A place of 0 or above the base never matches and so switches that slot off; a
// repeated place just makes the sum larger. The length factors are weighted with _val21 to _val24,
// so that a slot beyond the chord's size counts as 1 and cannot veto the mute.
constexpr Lines kMute2Count = {
    "#func38:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func39:CQuarnSrchGetArrayEvnt( 1, &_evnt2)",
    "#func40:CQuarnSrchGetArrayEvnt( 2, &_evnt3)",
    "#func41:CQuarnSrchGetArrayEvnt( 3, &_evnt4)",
    "#func42:CQuarnSrchGetArrayEvnt( 4, &_evnt5)",
    "#func43:CQuarnSrchGetArrayEvnt( 5, &_evnt6)",
    "#func22:CQuarnSrchValMore( _val18, 2, &_val21)",
    "#func23:CQuarnSrchValMore( _val18, 3, &_val22)",
    "#func24:CQuarnSrchValMore( _val18, 4, &_val23)",
    "#func25:CQuarnSrchValMore( _val18, 5, &_val24)",
    "; the chord's place in the measure, counted in the base, must be one of the four",
    "#val19:_thisEvnt.Prob135 - 1",
    "#func5:CQuarnSrchRem( _val19, _val6, &_val35)",
    "#val7:_val35 + 1",
    "#func6:CQuarnSrchValCmp( _val7, _val3, 0, &_val8)",
    "#func7:CQuarnSrchValCmp( _val7, _val4, 0, &_val9)",
    "#func8:CQuarnSrchValCmp( _val7, _val5, 0, &_val10)",
    "#func26:CQuarnSrchValCmp( _val7, _val25, 0, &_val26)",
    "#val12:_val8 + _val9 + _val10  + _val26",
    "#func4:CQuarnSrchBreak( _val12)",
    "; the stroke: 0 up, 1 down, 2 either",
    "#func16:CQuarnSrchGetNoteInfoBit(_thisEvnt, 4, 1,&_val14)",
    "#func17:CQuarnSrchValMore( _val15, 1, &_val16)",
    "#func18:CQuarnSrchValCmp( _val15, _val14, 0, &_val17)",
    "#func19:CQuarnSrchSelType( 0, _val16, _val17, &_val20)",
    "#func20:CQuarnSrchBreak( _val20)",
    "; the random test: 100 passes every chord",
    "#func34:CQuarnSrchRnd( 50, &_val43)",
    "#val44:_val43 + 49",
    "#func35:CQuarnSrchValMore( _val42, _val44, &_val45)",
    "#func36:CQuarnSrchBreak( _val45)",
    "; no note of the chord longer than the length limit",
    "#func27:CQuarnSrchNoteInfoValMore( _evnt1, 1, _val27, &_val28)",
    "#func28:CQuarnSrchNoteInfoValMore( _evnt2, 1, _val27, &_val29)",
    "#func29:CQuarnSrchNoteInfoValMore( _evnt3, 1, _val27, &_val30)",
    "#func30:CQuarnSrchNoteInfoValMore( _evnt4, 1, _val27, &_val31)",
    "#func31:CQuarnSrchNoteInfoValMore( _evnt5, 1, _val27, &_val32)",
    "#func32:CQuarnSrchNoteInfoValMore( _evnt6, 1, _val27, &_val33)",
    "#val36:1-_val28",
    "#val37:1-(_val29*_val21)",
    "#val38:1-(_val30*_val21)",
    "#val39:1-(_val31*_val22)",
    "#val40:1-(_val32*_val23)",
    "#val41:1-(_val33*_val24)",
    "#val34:_val36*_val37*_val38*_val39*_val40*_val41",
    "#func33:CQuarnSrchBreak( _val34)",
    "#prob:1",
    "; bit 10 of register 4 on up to six notes of the chord",
    "#func9:CQuarnSrchPutNoteInfoBitType( _val21, _evnt1, 4, 10, 1)",
    "#func10:CQuarnSrchPutNoteInfoBitType( _val21, _evnt2, 4, 10, 1)",
    "#func12:CQuarnSrchPutNoteInfoBitType( _val21, _evnt3, 4, 10, 1)",
    "#func13:CQuarnSrchPutNoteInfoBitType( _val22, _evnt4, 4, 10, 1)",
    "#func14:CQuarnSrchPutNoteInfoBitType( _val23, _evnt5, 4, 10, 1)",
    "#func15:CQuarnSrchPutNoteInfoBitType( _val24, _evnt6, 4, 10, 1)",
};

} // namespace

// Leaves the chord's number as the probability of set 135, where MakeCutMute2 picks it up as
// Prob135, so this set has to be evaluated before set 136. It uses no parameter and always answers
// 1.
int CRuleSmithDataStroke::MakeCntChordInMeas()
{
    PutSet(135, "CntChordInMeas");
    PutName("CntChordInMeas");
    PutDir();
    Put(";");
    Put("; Numbers the chords of each measure from 1, on their first notes.");
    Put(";");
    PutLines(kCntChord);
    return 1;
}

int CRuleSmithDataStroke::MakeCutMute2()
{
    // Tested before PutSet, so that a refusal leaves no half-written set behind.
    if (!m_pCommon)
        return 0;
    PutSet(136, "CutMute2");
    PutName("CutMute2");
    PutDir();
    Put(";");
    Put("; Cutting mute on chosen places of the chord count within the measure.");
    Put(";");
    Put("; the four places (from 1), the base of the count and the stroke switch");
    // The fixed script lines find these parameters by register number alone. A number changed here
    // must be changed in kMute2Count too, and no line between may reuse it.
    PutF("#val3:%d", m_cCutMute2Mod0);
    PutF("#val4:%d", m_cCutMute2Mod1);
    PutF("#val5:%d", m_cCutMute2Mod2);
    PutF("#val25:%d", m_cCutMute2Mod3);
    PutF("#val6:%d", m_cCutMute2ModBase);
    PutF("#val15:%d", m_cCutMute2Mode);
    Put("; the length limit in ticks and the random share");
    // The cast hands over an int, which is the type %d reads from the argument list.
    PutF("#val27:%d", static_cast<int>(m_ulCutMute2Div));
    PutF("#val42:%d", m_cCutMute2Rnd);
    PutLines(kMute2Chord);
    // The sort code is known only at run time, so this line stands between the two fixed parts. It
    // has to come after kMute2Chord has filled the array and before kMute2Count fetches notes by
    // index.
    PutF("#func37:CQuarnSrchSortArrayEvntType( %d, &_val13)", ChordSortCode());
    PutLines(kMute2Count);
    return 1;
}
