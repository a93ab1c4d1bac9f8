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

#include "rulegen/framework/RuleSmithDataCommon.h"

namespace {

using Lines = const char* const[];

// A chord marked by set 143 gives 1 - 1 = 0 and leaves at once, so set 143 must have been
// evaluated before. The working registers here lie above _val24 because _val1 to _val24 hold the
// pattern; a new line must not write to those.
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
    "#sub20( _thisEvnt, &_evnt19, &_evnt20)",
    "#func12:CQuarnSrchClrAllArrayEvnt()",
    "#func38:CQuarnSrchPutArrayEvntAreaEvnt( _evnt19, _evnt20, &_val54)",
};
// With steps of 120 ticks and a tolerance of 12, a chord at 350 is measured as 362: remainder 2,
// below 24, step 3. One at 348 still passes with remainder 0, one at 372 fails with 24. With a
// range of 4 to 11, step 13 folds to (13 - 4) rem 8 + 4 = 5, while steps before the range stay as
// they are. In the random test _val51 = 1 keeps the verdict and 0 turns it round, which works only
// with pattern values of 0 and 1.
constexpr Lines kMute3Step = {
    "#func46:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func47:CQuarnSrchGetArrayEvnt( 1, &_evnt2)",
    "#func48:CQuarnSrchGetArrayEvnt( 2, &_evnt3)",
    "#func49:CQuarnSrchGetArrayEvnt( 3, &_evnt4)",
    "#func50:CQuarnSrchGetArrayEvnt( 4, &_evnt5)",
    "#func51:CQuarnSrchGetArrayEvnt( 5, &_evnt6)",
    "; _val58, _val59, _val60, _val62: at least three, four, five, six notes",
    "#func41:CQuarnSrchValMore( _val57, 2, &_val58)",
    "#func42:CQuarnSrchValMore( _val57, 3, &_val59)",
    "#func43:CQuarnSrchValMore( _val57, 4, &_val60)",
    "#func44:CQuarnSrchValMore( _val57, 5, &_val62)",
    "; the time from the start of the measure, measured one tolerance late; the",
    "; working onset is put back at once",
    "#func58:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val84)",
    "#val85:_thisEvnt.Time + (_val92 * _val52)",
    "#func59:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val85)",
    "#func57:CQuarnSrchNoteInfoTimeFromMeas( _thisEvnt, 0, &_val81)",
    "#func60:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val84)",
    "; only a chord within the tolerance of a step",
    "#val73:_val92 * _val52 * 2",
    "#func6:CQuarnSrchRem( _val81, _val78, &_val77)",
    "#func18:CQuarnSrchValLess( _val77, _val73, &_val74)",
    "#func25:CQuarnSrchBreak( _val74)",
    "; the step from 0; a step past the end folds back into the range from the start",
    "#val46:_val81 / _val78",
    "#func61:CQuarnSrchInt( _val46, &_val27)",
    "#func1:CQuarnSrchValMore( _val27, _val80, &_val26)",
    "#val28:_val27 - _val79",
    "#val29:_val80 - _val79 + 1",
    "#func5:CQuarnSrchRem( _val28, _val29, &_val38)",
    "#val48:_val38 + _val79",
    "#func4:CQuarnSrchSelSw( _val26, _val27, _val48, &_val87)",
    "; _val82: the pattern's value on this step",
    "#func101:CQuarnSrchValCmp( _val87, 0, 0, &_val101)",
    "#func102:CQuarnSrchValCmp( _val87, 1, 0, &_val102)",
    "#func103:CQuarnSrchValCmp( _val87, 2, 0, &_val103)",
    "#func104:CQuarnSrchValCmp( _val87, 3, 0, &_val104)",
    "#func105:CQuarnSrchValCmp( _val87, 4, 0, &_val105)",
    "#func106:CQuarnSrchValCmp( _val87, 5, 0, &_val106)",
    "#func107:CQuarnSrchValCmp( _val87, 6, 0, &_val107)",
    "#func108:CQuarnSrchValCmp( _val87, 7, 0, &_val108)",
    "#func109:CQuarnSrchValCmp( _val87, 8, 0, &_val109)",
    "#func110:CQuarnSrchValCmp( _val87, 9, 0, &_val110)",
    "#func111:CQuarnSrchValCmp( _val87, 10, 0, &_val111)",
    "#func112:CQuarnSrchValCmp( _val87, 11, 0, &_val112)",
    "#func113:CQuarnSrchValCmp( _val87, 12, 0, &_val113)",
    "#func114:CQuarnSrchValCmp( _val87, 13, 0, &_val114)",
    "#func115:CQuarnSrchValCmp( _val87, 14, 0, &_val115)",
    "#func116:CQuarnSrchValCmp( _val87, 15, 0, &_val116)",
    "#func117:CQuarnSrchValCmp( _val87, 16, 0, &_val117)",
    "#func118:CQuarnSrchValCmp( _val87, 17, 0, &_val118)",
    "#func119:CQuarnSrchValCmp( _val87, 18, 0, &_val119)",
    "#func120:CQuarnSrchValCmp( _val87, 19, 0, &_val120)",
    "#func121:CQuarnSrchValCmp( _val87, 20, 0, &_val121)",
    "#func122:CQuarnSrchValCmp( _val87, 21, 0, &_val122)",
    "#func123:CQuarnSrchValCmp( _val87, 22, 0, &_val123)",
    "#func124:CQuarnSrchValCmp( _val87, 23, 0, &_val124)",
    "#val75:(_val1*_val101)+(_val2*_val102)+(_val3*_val103)+(_val4*_val104)",
    "#val63:(_val5*_val105)+(_val6*_val106)+(_val7*_val107)+(_val8*_val108)",
    "#val64:(_val9*_val109)+(_val10*_val110)+(_val11*_val111)+(_val12*_val112)",
    "#val65:(_val13*_val113)+(_val14*_val114)+(_val15*_val115)+(_val16*_val116)",
    "#val93:(_val17*_val117)+(_val18*_val118)+(_val19*_val119)+(_val20*_val120)",
    "#val94:(_val21*_val121)+(_val22*_val122)+(_val23*_val123)+(_val24*_val124)",
    "#val82:_val75+_val63+_val64+_val65+_val93+_val94",
    "; the stroke: 0 up, 1 down, 2 either",
    "#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 1,&_val88)",
    "#func14:CQuarnSrchValMore( _val89, 1, &_val90)",
    "#func15:CQuarnSrchValCmp( _val89, _val88, 0, &_val91)",
    "#func16:CQuarnSrchSelType( 0, _val90, _val91, &_val25)",
    "#func17:CQuarnSrchBreak( _val25)",
    "; the randomness flips the pattern's verdict, on and off the pattern alike",
    "#func26:CQuarnSrchRnd( 50, &_val49)",
    "#val50:_val49 + 49",
    "#func27:CQuarnSrchValMore( _val45, _val50, &_val51)",
    "#val66:1 - (_val82 * (1-_val51))",
    "#func3:CQuarnSrchBreak( _val66)",
    "#val67:1 - ((1-_val82) * _val51)",
    "#func28:CQuarnSrchBreak( _val67)",
    "; no note longer than the long-note limit",
    "#func19:CQuarnSrchDurMore( _evnt1, _val30, &_val31)",
    "#func20:CQuarnSrchDurMore( _evnt2, _val30, &_val32)",
    "#func21:CQuarnSrchDurMore( _evnt3, _val30, &_val33)",
    "#func22:CQuarnSrchDurMore( _evnt4, _val30, &_val34)",
    "#func23:CQuarnSrchDurMore( _evnt5, _val30, &_val35)",
    "#func24:CQuarnSrchDurMore( _evnt6, _val30, &_val36)",
    "#val39:1-_val31",
    "#val40:1-_val32",
    "#val41:1-(_val33*_val58)",
    "#val42:1-(_val34*_val59)",
    "#val43:1-(_val35*_val60)",
    "#val44:1-(_val36*_val62)",
    "#val37:_val39*_val40*_val41*_val42*_val43*_val44",
    "#func53:CQuarnSrchBreak( _val37)",
    "; an average length not below the short limit; a chord of more than six notes",
    "; sums six and divides by all",
    "#val86:(_evnt1.Dur+_evnt2.Dur+_evnt3.Dur+_evnt4.Dur+_evnt5.Dur+_evnt6.Dur)/_val57",
    "#func35:CQuarnSrchValLess( _val86, _val61, &_val72)",
    "#val76:1 - _val72",
    "#func54:CQuarnSrchBreak( _val76)",
    "#prob:  1.00",
    "; bit 10 of register 4 on up to six notes of the chord",
    "#func2:CQuarnSrchPutNoteInfoBit( _evnt1, 4, 10, 1)",
    "#func7:CQuarnSrchPutNoteInfoBit( _evnt2, 4, 10, 1)",
    "#func8:CQuarnSrchPutNoteInfoBitType( _val58, _evnt3, 4, 10, 1)",
    "#func9:CQuarnSrchPutNoteInfoBitType( _val59, _evnt4, 4, 10, 1)",
    "#func10:CQuarnSrchPutNoteInfoBitType( _val60, _evnt5, 4, 10, 1)",
    "#func11:CQuarnSrchPutNoteInfoBitType( _val62, _evnt6, 4, 10, 1)",
};
// There is one array, so it is cleared and filled again for each of the three chords, and each
// mean is saved before the next filling. A chord of 240 ticks at the start of its group with a
// next one of 120 is marked through _val17. Lengths from 180 to 220 count as neither short nor
// long, so a chord of 200 is never marked. Several cases may hold at once; the break needs only a
// sum other than 0.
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

// Writes the parameters first, then the chord test, the sort and the step test. The order matters,
// because the later lines read registers and array entries that the earlier ones have set.
int CRuleSmithDataStroke::MakeCutMute3()
{
    // m_pCommon is read further down for the tolerance; the test stands before PutSet, so nothing
    // of the set is written without it.
    if (!m_pCommon)
        return 0;
    PutSet(138, "CutMute3");
    PutName("CutMute3");
    PutDir();
    Put(";");
    Put("; Cutting mute on the steps of a rhythm pattern.");
    Put(";");
    // Set 22 supplies the group time. It is multiplied by _val52 in the step test, so the
    // tolerance in ticks grows with the group.
    Put("#val92:_thisEvnt.Prob22");
    Put("; the time unit of a step in ticks, the stroke switch and the length limits");
    // The format rounds to whole ticks, so 79.6 is written as 80. The script divides by this value
    // and takes remainders with it, so it must not be 0.
    PutF("#val78:%3.0lf", MuteTimeUnit(m_dCutMute3GrpTime, "m_dCutMute3GrpTime"));
    PutF("#val89:%d", m_cCutMute3Mode);
    // Both length limits are factors of the rounded step: with a step of 120 and a factor of 1.5
    // the script works out 180 ticks. A change of the time unit therefore moves the limits as
    // well.
    PutF("#val30:_val78 * %5.3lf", Finite(m_dCutMute3Div1, "m_dCutMute3Div1"));
    PutF("#val61:_val78 * %5.3lf", Finite(m_dCutMute3Div2, "m_dCutMute3Div2"));
    Put("; the share of verdicts the pattern keeps, in percent");
    // The parameter is a percentage of randomness and is turned round here: 20 becomes 0.20 and
    // the script gets 100*(1 - 0.20) = 80, the share that is kept.
    PutF("#val45:100*(1 - %5.2lf)", Finite(m_dQedStrokeMuteRnd * 0.01, "m_dQedStrokeMuteRnd"));
    Put("; the on-beat tolerance against the group time");
    PutF("#val52:%5.2lf", Finite(m_pCommon->m_dCommonDivBeat, "m_dCommonDivBeat"));
    Put("; the first and last step of the repeated range, from 0");
    // Both ends belong to the range, which is why the script adds 1 for its length. An end above
    // 23 would let through steps that have no pattern value, and these count as unmarked.
    PutF("#val79:%d", m_cCutMute3Start);
    PutF("#val80:%d", m_cCutMute3End);
    Put("; the pattern: 1 mutes the chord on that step");
    // Step 0 goes to _val1, so each register is one ahead of its step, and kMute3Step pairs them
    // the same way: _val101 tests for step 0 and weighs _val1. All 24 are written even for a
    // shorter range, because the sum there reads all of them.
    for (UINT step = 0; step < 24; ++step)
        PutF("#val%u:%d", step + 1, GetCutMute3Rthm(step));
    PutLines(kMute3Chord);
    // Sorting has to wait until kMute3Chord has filled the array, and must be done before
    // kMute3Step takes the notes out by index.
    PutF("#func45:CQuarnSrchSortArrayEvntType( %d, &_val56)", ChordSortCode());
    PutLines(kMute3Step);
    return 1;
}

// Takes no parameters, so the text is the same on each call, and its limits of 180 and 220 ticks
// do not follow the time unit of set 138. It reads the results of sets 55, 57, 58 and 127, which
// must therefore be there first.
int CRuleSmithDataStroke::MakeExvCutMute3()
{
    PutSet(143, "exvCutMute3");
    PutName("exvCutMute3");
    PutDir();
    Put(";");
    Put("; Marks the chords whose shape forbids a cutting mute.");
    Put(";");
    // The final probability of 1 is what set 138 reads as Prob143; a chord that leaves at a break
    // does not reach it.
    PutLines(kExvMute3);
    return 1;
}
