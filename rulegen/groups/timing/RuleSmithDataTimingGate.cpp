// The gate-cut sets: three that judge notes (203 a note before a short
// off-beat note, 254 an off-beat repeat of a neighbour's key, 222 a note in
// harmony with a later cross accent), the two cross-accent sets that 222
// and 204 read (218, 219), and 204, which cuts every note's gate time by
// the verdicts of the others or by the general ratio scaled by tempo.

#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleTextWriter.h"

using W = CRuleTextWriter;

// The set is a chain of breaks, each of which ends it when its value is 0, so a note that reaches
// the last lines has passed every test. It then gets a mark in its note info, and set 254 skips
// notes with that mark, which is why 203 has to run before 254.
int CRuleSmithDataTiming::MakeEvaCutGate1()
{
    CRuleTextWriter w = BeginSet(203, "evaCutGate1");
    w.Lines({"#dir:0", "#exv:6", "#val2:1"});
    // This tolerance in ticks is added to both length limits for the next note, the beat and a
    // third of this note, so that played lengths slightly over the limit still pass.
    w.PutF("#val3:%d", static_cast<int>(m_ulCutGateDiv));
    // The beat comes from the meter as 1920 divided by a power of two: 480 for a quarter, 240 for
    // an eighth. With a tolerance of 20, take a note at 960 lasting 720 and a next note at 1680
    // lasting 240. 240 is below 500 and below 720/3 + 20 = 260, the next onset 1680 lies before
    // 1800, and this note's end 1680 lies before the middle of the next note, 1800, so the note is
    // marked.
    w.Lines({
        "; the first note of a chord, not judged yet",
        "#val25:_thisEvnt.Prob127",
        "#func31:CQuarnSrchBreak( _val25)",
        "#func20:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 6, &_val18)",
        "#val19:1 - _val18",
        "#func21:CQuarnSrchBreak( _val19)",
        "; a short next note, starting before this note ends plus half of it",
        "#evnt1:_thisEvnt.WrkNext",
        "#func23:CQuarnSrchIsEvnt( _evnt1, &_val14)",
        "#func24:CQuarnSrchBreak( _val14)",
        "#func1:CQuarnSrchMstrMeter(_thisEvnt.Time,&_val21,&_val29)",
        "#func2:CQuarnSrchPow(2,_val29,&_val22)",
        "#val23:1920/_val22",
        "#val10:_val23/_val2",
        "#val4:_val10+_val3",
        "#func4:CQuarnSrchDurLess(_evnt1,_val4,&_val8)",
        "#func13:CQuarnSrchBreak(_val8)",
        "#val5:_thisEvnt.Dur / 3 + _val3",
        "#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val1)",
        "#func3:CQuarnSrchDurLess(_evnt1,_val5,&_val7)",
        "#func12:CQuarnSrchBreak(_val7)",
        "#val34:_thisEvnt.Time + _thisEvnt.Dur + (_evnt1.Dur / 2)",
        "#func16:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val6)",
        "#func17:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val20)",
        "#func25:CQuarnSrchOnTimeLess(_evnt1, _val34, &_val35)",
        "#func26:CQuarnSrchBreak(_val35)",
        "#val36:_evnt1.Time + (_evnt1.Dur / 2)",
        "#func18:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val24)",
        "#func27:CQuarnSrchOffTimeLess(_thisEvnt, _val36, &_val37)",
        "#func28:CQuarnSrchBreak(_val37)",
        "; whether the next note is off the beat (no line tests it)",
        "#func5:CQuarnSrchTimeToMeas(_evnt1.Time,&_str1)",
        "#func6:CQuarnSrchMeasToTick( str1,&_val9)",
        "#func14:CQuarnSrchMeasToBeat( str1,&_val12)",
        "#val13:(_val12-1)*(1920/_val22) + _val9",
        "#val11:(_val13/_evnt1.Dur+1)/2",
        "#func7:CQuarnSrchFrac(_val11,&_val15)",
        "#func8:CQuarnSrchValCmp(_val15,0,0,&_val16)",
        "#val31:((_val13-(_evnt1.Dur/3))/_evnt1.Dur+1)/2",
        "#func9:CQuarnSrchFrac(_val31,&_val32)",
        "#func10:CQuarnSrchValCmp(_val32,0,0,&_val33)",
        "#func11:CQuarnSrchSelType(0,_val16,_val33,&_val17)",
        "#func22:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 6, 1)",
        "#prob:exv6:1.0",
    });
    return 1;
}

// This set reads the probabilities of 22, 127, 203, 218, 219, 222 and 254, so all of them have to
// be evaluated first. The ratios are not multiplied together: each selection replaces the one
// before it, so the same-key ratio of 254 overrides the 0.9 of 203, which overrides the general
// ratio, and the harmony ratio is chosen last.
int CRuleSmithDataTiming::MakeExecCutGate()
{
    // The check stands before BeginSet, so without the common data the method returns 0 and no set
    // is begun.
    if (!m_pCommon)
        return 0;
    CRuleTextWriter w = BeginSet(204, "execCutGate");
    w.Lines({
        "#dir:0",
        "#val2:_thisEvnt.Prob127",
        "#val26:_thisEvnt.Prob22",
        "#val3:_thisEvnt.Prob203",
        "#val4:_thisEvnt.Prob254",
        "#val32:_thisEvnt.Prob218",
        "#val33:_thisEvnt.Prob219",
        "#val34:_thisEvnt.Prob222",
    });
    w.PutF("#val30:%d  ; general cut", m_bCutGateAll ? 1 : 0);
    // The reference decides how the ratio is applied. With 480 and a ratio of 0.9, a note of 960
    // loses 480 * 0.1 = 48 and becomes 912, while a note of 240 is scaled to 216. At exactly 480
    // both ways give 432, so there is no jump between them.
    w.PutF("#val5:%d  ; reference note value", W::Trunc(m_dCutGateTime));
    w.Put("#val6:0.9");
    // The ratios enter the rule text with two decimals, so a finer setting such as 0.333 acts as
    // 0.33.
    w.PutF("#val7:%5.2lf", W::Num(m_dCutSameRatio));
    w.PutF("#val35:%5.2lf", W::Num(m_dCutGateHarmoDur));
    w.PutF("#val23:%d", m_sCutSameVeloNext);
    w.PutF("#val27:_val26 * %5.2lf", W::Num(m_pCommon->m_dCommonDivChord));
    w.Put("; the general ratio follows the tempo within its bounds");
    w.Put("#func4:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val11)");
    // The ratio is the one for tempo 120 and falls as the tempo rises: 0.90 stays 0.90 at 120 and
    // becomes 0.60 at 180. At 60 it would be 1.80 and lengthen the note, which the upper bound on
    // the next line has to prevent.
    w.PutF("#val12:%5.2lf*120/_val11", W::Num(m_dCutGateAllRatio));
    w.PutF("#func5:CQuarnSrchLim( _val12, %5.2lf, %5.2lf, &_val31)", W::Num(m_dCutGateAllMin),
           W::Num(m_dCutGateAllMax));
    // Sets 203 and 254 judge chord heads only, so a later chord note fetches its head through mark
    // 127 and repeats the selection with the head's verdicts. Set 222 has no such test, and its
    // value is taken from the note itself. For the velocity the search for the previous chord
    // starts at the head; started from a later chord note, it would find that note's own head.
    w.Lines({
        "#func13:CQuarnSrchSelSw( _val30, 1, _val31, &_val8)",
        "#func1:CQuarnSrchSelSw( _val3, _val8, _val6, &_val9)",
        "#func2:CQuarnSrchSelSw( _val4, _val9, _val7, &_val38)",
        "#val36:_val32 + _val33 + _val34",
        "#func14:CQuarnSrchLim( _val36, 1, 0, &_val37)",
        "#func16:CQuarnSrchSelSw( _val37, _val38, _val35, &_val10)",
        "; a later note of a chord takes the verdicts of its first note",
        "#func3:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val17)",
        "#val18:_evnt1.Prob203",
        "#val19:_evnt1.Prob254",
        "#val39:_evnt1.Prob218",
        "#val40:_evnt1.Prob219",
        "#val42:_val39 + _val40 + _val32 + _val33 + _val34",
        "#func18:CQuarnSrchLim( _val42, 1, 0, &_val43)",
        "#func6:CQuarnSrchSelSw( _val18, _val8, _val6, &_val20)",
        "#func7:CQuarnSrchSelSw( _val19, _val20, _val7, &_val44)",
        "#func17:CQuarnSrchSelSw( _val43, _val44, _val35, &_val21)",
        "#func8:CQuarnSrchSelSw( _val2, _val21, _val10, &_val22)",
        "#func12:CQuarnSrchSelEvntSw( _val2, _evnt1, _thisEvnt, &_evnt2)",
        "#func9:CQuarnSrchProbWrkPre2( 127, _evnt2, &_evnt3, &_val24)",
        "#val25:_evnt3.Prob254",
        "#prob:1.0",
        "; a note longer than the reference loses the reference's share, others are scaled",
        "#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val1)",
        "#func19:CQuarnSrchValMore( _val1, _val5, &_val14)",
        "#val15:_val1 - (_val5*(1 - _val22))",
        "#val16:_val1 * _val22",
        "#func32:CQuarnSrchSelSw( _val14, _val16, _val15, &_val13)",
        "#func29:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val13)",
        "; the chord after a chord marked by 254 changes its velocity",
        "#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val28)",
        "#val29:_val28 + _val23",
        "#func11:CQuarnSrchPutNoteInfoType( _val25, _thisEvnt, 3, _val29)",
    });
    return 1;
}

// A note qualifies when it lasts about 240 ticks, joins both neighbours within 60 ticks and shares
// key and length with just one of them. If both neighbours have its key, the factors (1-_val18)
// and (1-_val14) make both products 0 and the note is left out, so the middle of a longer run of
// repeats is not marked.
int CRuleSmithDataTiming::MakeEvaCutSame()
{
    // Chord and key tolerances come from the common data, so without it no set can be written and
    // 0 is returned.
    if (!m_pCommon)
        return 0;
    CRuleTextWriter w = BeginSet(254, "evaCutSame");
    w.Lines({
        "#dir:1",
        "#exv:6",
        "#val49:_thisEvnt.Prob127",
        "#func56:CQuarnSrchBreak( _val49)",
        "#val51:_thisEvnt.Prob22",
    });
    w.PutF("#val200:_val51 * %5.2lf", W::Num(m_pCommon->m_dCommonDivChord));
    w.PutF("#val53:%d", static_cast<int>(m_wCutSameTempo));
    // This tolerance applies to the three length comparisons with 240: the note itself and both
    // neighbours. The distances between onsets use a fixed 60 ticks instead.
    w.PutF("#val15:_val51 * %5.2lf", W::Num(m_pCommon->m_dCommonDivSame));
    // _val1 is fixed at 240, so its comparison with 480 gives 0 and the position test rests on
    // _val86 alone: 240 or 360 ticks into the beat, each within 60. The branch that looks at the
    // beat number would count only if _val1 were 480. Changing _val1 therefore changes the
    // position rule as well as the length.
    w.Lines({
        "#val1:240",
        "#func20:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 6, &_val22)",
        "#val19:1 - _val22",
        "#func21:CQuarnSrchBreak( _val19)",
        "#evnt1:_thisEvnt.WrkPre",
        "#evnt2:_thisEvnt.WrkNext",
        "#func46:CQuarnSrchValCmp(_val1,480,0,&_val59)",
        "#func47:CQuarnSrchNoteInfoValCmp( _thisEvnt, 1, _val1, _val15, &_val6)",
        "#func12:CQuarnSrchBreak(_val6)",
        "#func36:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val37)",
        "#func37:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val38)",
        "#val9:_val37 - _val38",
        "#func8:CQuarnSrchValCmp(_val9,_evnt1.Dur,60,&_val10)",
        "#func15:CQuarnSrchBreak(_val10)",
        "#func38:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val39)",
        "#val11:_val39 - _val37",
        "#func9:CQuarnSrchValCmp( _val11, _thisEvnt.Dur, 60, &_val12)",
        "#func17:CQuarnSrchBreak(_val12)",
        "; exactly one neighbour of the same key and length",
        "#func11:CQuarnSrchKeyCmp(_evnt1,_thisEvnt.Key,&_val14)",
        "#func14:CQuarnSrchKeyCmp(_evnt2,_thisEvnt.Key,&_val18)",
        "#func39:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val40)",
        "#func10:CQuarnSrchValCmp( _val40, _val1, _val15, &_val13)",
        "#val16:_val13 * _val14 * (1-_val18)",
        "#func40:CQuarnSrchGetNoteInfo( _evnt2, 1, &_val41)",
        "#func13:CQuarnSrchValCmp( _val41, _val1, _val15, &_val17)",
        "#val20:_val17 * (1-_val14) * _val18",
        "#func16:CQuarnSrchSelType(0,_val16,_val20,&_val21)",
        "#func18:CQuarnSrchBreak(_val21)",
        "; 240 or 360 ticks into the beat",
        "#func5:CQuarnSrchTimeToMeas(_thisEvnt.Time,&_str1)",
        "#func6:CQuarnSrchMeasToTick(_str1,&_val7)",
        "#func7:CQuarnSrchValCmp(_val7,_val1,60,&_val8)",
        "#func74:CQuarnSrchValCmp(_val7,360,60,&_val84)",
        "#func151:CQuarnSrchSelType( 0, _val8, _val84, &_val86)",
        "#val81:(1-_val59)*_val86",
        "#func61:CQuarnSrchMeasToBeat(_str1,&_val74)",
        "#val72:_val74/2",
        "#func73:CQuarnSrchFrac(_val72,&_val73)",
        "#func71:CQuarnSrchValCmp(_val73,0,0,&_val71)",
        "#val82:_val59*_val71",
        "#func80:CQuarnSrchSelType(0,_val81,_val82,&_val83)",
        "#func19:CQuarnSrchBreak(_val83)",
        "#prob:1.0",
    });
    return 1;
}

// Besides the note's own verdicts, this set reads 218 and 219 of _evnt2, the note just before the
// next one outside the chord. That note can come later than this one, so both sets have to be
// evaluated beyond the current note before 222 runs.
int CRuleSmithDataTiming::MakeCutGateHarmo()
{
    if (!m_pCommon)
        return 0;
    CRuleTextWriter w = BeginSet(222, "CutGateHarmo");
    w.Put("#dir:0");
    // The factor turns the reference note value into the search window: 480 with 0.10 gives 48
    // ticks, used both for the harmony test and for finding the next note outside the chord.
    w.PutF("#val14:%5.2lf", W::Num(m_pCommon->m_dCommonDivHarmo));
    w.PutF("#val8:%5.0lf", W::Num(m_dCutGateTime));
    // The verdict is a product, so one failed condition makes it 0: a note marked by 218 or 219
    // itself is excluded, and so is one without harmony. The limit holds the sum of the two marks
    // to at most 1, so the result can serve as a probability.
    w.Lines({
        "#val1:_val8 *  _val14",
        "#val6:_thisEvnt.Prob218",
        "#val9:1-_val6",
        "#val3:_thisEvnt.Prob219",
        "#val10:1-_val3",
        "#func1:CQuarnSrchHarmoWrkNext( _thisEvnt, _val1, &_val2)",
        "#func4:CQuarnSrchWrkNonChord( _thisEvnt, _val1, &_evnt1)",
        "#evnt2:_evnt1.WrkPre",
        "#val7:_evnt2.Prob218",
        "#val5:_evnt2.Prob219",
        "#val11:_val9*_val10*_val2*(_val7+_val5)",
        "#func2:CQuarnSrchLim( _val11, 0, 1, &_val4)",
        "#prob:_val4",
    });
    return 1;
}

// Every note of a chord gets the same answer to the first question: the head uses its own marks 65
// and 71, any other note those of the head found backwards. _val4 and 1-_val4 make sure that only
// one of the two terms counts.
int CRuleSmithDataTiming::MakeCrosAcent()
{
    CRuleTextWriter w = BeginSet(218, "CrosAcent");
    // With a beat of 480, a note at 720 has 240 ticks to the next beat, and 4% more, 249.6, is the
    // limit its duration must stay below. The next chord must start more than 240 ticks later, so
    // one at 960, on the beat, fails and one at 1080 passes. A note on the beat has the full 480
    // ahead of it, not 0.
    w.Lines({
        "#dir:0",
        "; the chord head has the marks of sets 65 and 71",
        "#val6:_thisEvnt.Prob127",
        "#func2:CQuarnSrchLim( _val6, 0, 1, &_val4)",
        "#val18:_thisEvnt.Prob65",
        "#val19:_thisEvnt.Prob71",
        "#val11:_val4*_val18*_val19",
        "#func4:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val5)",
        "#val31:_evnt2.Prob65",
        "#val32:_evnt2.Prob71",
        "#val12:(1-_val4)*_val31*_val32",
        "; the note ends before the next beat, the next chord starts after it",
        "#val23:_thisEvnt.Prob22",
        "#val2:_thisEvnt.Time",
        "#func1:CQuarnSrchRem( _val2, _val23, &_val21)",
        "#val28:_val23-_val21",
        "#val22:_val28*1.04",
        "#val24:_thisEvnt.Dur",
        "#func11:CQuarnSrchValMore( _val22, _val24, &_val27)",
        "#func12:CQuarnSrchBreak( _val27)",
        "#func3:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val3)",
        "#val25:_evnt1.Time",
        "#val26:_val25-_thisEvnt.Time",
        "#func15:CQuarnSrchValMore( _val26, _val28, &_val29)",
        "#val13:_val3*_val29",
        "#func16:CQuarnSrchBreak( _val13)",
        "#val33:_val11+_val12",
        "#func9:CQuarnSrchLim( _val33, 0, 1, &_val1)",
        "#prob:_val1",
    });
    return 1;
}

// The set marks the chord before an accent, where 218 marks the accent itself. It reads 218 for
// this note and for the next chord, so 218 has to be evaluated that far ahead; since it breaks on
// a note marked by 218, no note carries both verdicts.
int CRuleSmithDataTiming::MakePreCrosAcent()
{
    CRuleTextWriter w = BeginSet(219, "PreCrosAcent");
    // The next chord's length is measured against its own distance to the beat. With a beat of 480
    // and an onset at 720 the way is 240 ticks, so the chord must last longer than 480: 600 passes
    // and 480 does not. A chord starting on the beat has a way of 480 and needs more than 960. A
    // note with mark 36 is left out.
    w.Lines({
        "#dir:0",
        "#val8:_thisEvnt.Prob127",
        "#func5:CQuarnSrchLim( _val8, 0, 1, &_val4)",
        "#val11:_thisEvnt.Prob71",
        "#func7:CQuarnSrchLim( _val11, 0, 1, &_val27)",
        "#val12:1-_val27",
        "#val10:1-_val4",
        "#func10:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val25)",
        "#val26:_evnt2.Prob71",
        "#func8:CQuarnSrchLim( _val26, 0, 1, &_val29)",
        "#val23:1-_val29",
        "#val24:_val4*_val12+(_val10*_val23)",
        "#func9:CQuarnSrchBreak( _val24)",
        "; the next chord is a cross accent of its own and not one of set 218",
        "#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val1)",
        "#func6:CQuarnSrchBreak( _val1)",
        "#val31:_evnt1.Prob71",
        "#func16:CQuarnSrchLim( _val31, 0, 1, &_val32)",
        "#func33:CQuarnSrchBreak( _val32)",
        "#val21:_evnt1.Prob218",
        "#val22:1-_val21",
        "#func2:CQuarnSrchBreak( _val22)",
        "#val2:_thisEvnt.Prob218",
        "#val3:1-_val2",
        "#func3:CQuarnSrchBreak( _val3)",
        "; and lasts longer than twice its way to the next beat",
        "#val6:_thisEvnt.Prob22",
        "#val7:_evnt1.Time",
        "#func4:CQuarnSrchRem( _val7, _val6, &_val9)",
        "#val19:_val6-_val9",
        "#val13:_evnt1.Dur",
        "#val14:_val19*2",
        "#val33:_thisEvnt.Prob36",
        "#val34:1-_val33",
        "#func17:CQuarnSrchBreak( _val34)",
        "#func11:CQuarnSrchValMore( _val13, _val14, &_val20)",
        "#func12:CQuarnSrchBreak( _val20)",
        "#val15:1.00",
        "#prob:_val15",
    });
    return 1;
}
