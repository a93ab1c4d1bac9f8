// The sets that set durations after the other timing rules: the hand-set
// time shift (432) and gate-time patterns (436), which change nothing while
// their hand flag is off; the duration floor of the Lumo voices (268); the
// cut before the next note of the same key (308); and the overlap removal of
// single notes (271).

#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include "rulegen/framework/RuleTextWriter.h"

using W = CRuleTextWriter;

// Onset and duration are both read before either is written, so the new values start from the note
// as the set found it. With a shift of 30 and the duration flag at 1, a note at 480 lasting 240
// moves to 510 and lasts 210, which keeps its end at 720. With the flag at 0 it still lasts 240
// and ends at 750.
int CRuleSmithDataTiming::MakeExecTimeSft()
{
    CRuleTextWriter w = BeginSet(432, "ExecTimeSft");
    w.Put("#dir:0");
    w.PutF("#val1:%d  ; shift in ticks", m_iExecTimeSftTs);
    // The flag is a factor on the shift (_val6*_val1), so it has to be 0 or 1. A negative shift
    // with the flag set lengthens the note instead.
    w.PutF("#val6:%d  ; the duration shrinks by the shift", m_bExecTimeSftDurSw);
    // The limit of 10 to 20000 keeps a large shift from using up the note: 300 ticks taken from a
    // duration of 240 give -60, which is written as 10.
    w.Lines({
        "#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val2)",
        "#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val3)",
        "#val4:_val2+_val1",
        "#val7:_val6*_val1",
        "#val5:_val3-_val7",
        "#func5:CQuarnSrchLim( _val5,10, 20000, &_val8)",
    });
    // One flag serves as the set's probability and as the condition of both writes, so onset and
    // duration change together or not at all.
    w.PutF("#val9:%d  ; hand flag", m_bExecTimeSftHandFlg);
    w.Lines({
        "#prob:_val9",
        "#func3:CQuarnSrchPutNoteInfoType(_val9, _thisEvnt, 0, _val4)",
        "#func4:CQuarnSrchPutNoteInfoType(_val9, _thisEvnt, 1, _val8)",
    });
    return 1;
}

// The duration passes through four optional stages, each with its own switch: replace it by the
// distance to the next note outside the chord, round it, subtract the cut, replace it by the
// absolute value. A stage that is off hands on the value it received, and the result is limited to
// 10 to 20000 before it is written.
int CRuleSmithDataTiming::MakeExecGateTimeSft()
{
    CRuleTextWriter w = BeginSet(436, "ExecGateTimeSft");
    w.Put("#dir:0");
    w.PutF("#val17:%d  ; resolution", m_iExecGateTimeSftGrpT);
    w.PutF("#val18:%d  ; to the next note first", m_bExecGateTimeSftTenuSw);
    w.PutF("#val19:%d  ; rounded to the resolution", m_bExecGateTimeSftOffCutSw);
    // This is the share of one resolution step added when the remainder is above half a step. With
    // a resolution of 120, a duration of 290 leaves 50 and falls to 240; 310 leaves 70 and becomes
    // 240 plus 120 times this value, so 360 at 1.00 and 300 at 0.50.
    w.PutF("#val1:%5.2lf", W::Num(m_dExecGateTimeSftOffCutVal));
    w.PutF("#val2:%d  ; cut", m_iExecGateTimeSftCutVal);
    w.PutF("#val3:%d  ; absolute", m_iExecGateTimeSftAbsVal);
    w.PutF("#val10:%d", m_bExecGateTimeSftCutSw);
    w.PutF("#val11:%d", m_bExecGateTimeSftAbsSw);
    // If no next note is found, _val22 falls back to the note's own duration, so the distance is
    // not used without an event behind it. The absolute value is selected after the cut and
    // therefore wins when both switches are on.
    w.Lines({
        "#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val4)",
        "#func4:CQuarnSrchWrkNonChord( _thisEvnt, 60, &_evnt1)",
        "#func6:CQuarnSrchIsEvnt( _evnt1, &_val20)",
        "#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val23)",
        "#func13:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val33)",
        "#val21:_val33-_val23",
        "#func7:CQuarnSrchSelSw( _val20, _val4, _val21, &_val22)",
        "#func9:CQuarnSrchSelSw( _val18, _val4, _val22, &_val24)",
        "#func10:CQuarnSrchRem( _val24, _val17, &_val25)",
        "#val27:_val25-(_val17/2)",
        "#func11:CQuarnSrchValMore( _val27, 0, &_val28)",
        "#val29:_val24-_val25",
        "#val30:(_val24-_val25)+(_val17*_val1)",
        "#func12:CQuarnSrchSelSw( _val28, _val29, _val30, &_val31)",
        "#func16:CQuarnSrchSelSw( _val19, _val24, _val31, &_val35)",
        "#val6:_val35-_val2",
        "#val7:_val3",
        "#func1:CQuarnSrchSelSw( _val10, _val35, _val6, &_val8)",
        "#func2:CQuarnSrchSelSw( _val11, _val8, _val7, &_val9)",
        "#func5:CQuarnSrchLim( _val9,10, 20000, &_val14)",
    });
    w.PutF("#val13:%d  ; hand flag", m_bExecGateTimeSftHandFlg);
    // The debug lines change no note. The last one depends on 1 - _val5, so it prints where the
    // backward search for set 436 reports no earlier note.
    w.Lines({
        "#prob:_val13",
        "#func3:CQuarnSrchPutNoteInfoType(_val13, _thisEvnt, 1, _val14)",
        "#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val21\",_val21)",
        "#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val33\",_val33)",
        "#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val23\",_val23)",
        "#func14:CQuarnSrchProbWrkPre2( 436, _thisEvnt, &_evnt2, &_val5)",
        "#val12:1 - _val5",
        "#exp4:_val12:CQuarnExpDebug_i2( 1{_thisEvnt}, \"*** up to here ExecGateTimeSft_ ***\", 436)",
    });
    return 1;
}

// A note that already reaches the floor leaves at the first break. For the others the set looks
// for the nearest later onset of the same key between the note's onset and the floor, and writes
// either the distance to it or the floor itself.
int CRuleSmithDataTiming::MakeLimitDur()
{
    CRuleTextWriter w = BeginSet(268, "LimitDur");
    w.Put("#dir:0");
    w.Put("; the floor follows the tempo; a same-key note inside it caps the new duration");
    w.Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val1)");
    // The value is the floor at tempo 120. Ticks pass faster at a higher tempo, so scaling by
    // tempo/120 keeps the floor equal in real time: 60 ticks at 120 become 90 at 180.
    w.PutF("#val3:%d", static_cast<int>(m_ulLimitDurDur));
    // The working array is saved in _ary1 and put back after the search, so its earlier content
    // survives this set. Dropping onsets below _val6 + 1 removes notes struck together with this
    // one, which would otherwise give a distance of 0. With a floor of 60, a note of 40 becomes
    // 60, or 50 if its key returns after 50 ticks.
    w.Lines({
        "#func5:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val4)",
        "#val5:_val3*(_val4/120)",
        "#func2:CQuarnSrchValLess( _val1, _val5, &_val2)",
        "#func3:CQuarnSrchBreak( _val2)",
        "#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val6)",
        "#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val7)",
        "#val8:_val6 + _val1",
        "#val9:_val6 + _val5",
        "#func8:CQuarnSrchGetArrayEvntAry( &_ary1, &_val100)",
        "#func9:CQuarnSrchClrAllArrayEvnt()",
        "#func10:CQuarnSrchPutArrayEvnt( 0, _thisEvnt)",
        "#func11:CQuarnSrchGetArrayEvntAry( &_ary2, &_val101)",
        "#func12:CQuarnSrchClrAllArrayEvnt()",
        "#func13:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt, 0, _val6, _val9, &_val102)",
        "#func14:CQuarnSrchClrExvArrayEvnt( _ary2, &_val103)",
        "#val14:_val6 + 1",
        "#func22:CQuarnSrchRmvArrayEvntNoteInfoType( 0, 0, _val14, &_val106)",
        "#func23:CQuarnSrchRmvArrayEvntNoteInfoType( 2, 0, _val7, &_val107)",
        "#func24:CQuarnSrchRmvArrayEvntNoteInfoType( 2, 1, _val7, &_val108)",
        "#func15:CQuarnSrchSortArrayEvntNoteInfoType( 0, 0, &_val104)",
        "#func16:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
        "#func17:CQuarnSrchClrAllArrayEvnt()",
        "#func18:CQuarnSrchPutArrayEvntAry( _ary1, &_val105)",
        "#func19:CQuarnSrchIsEvnt( _evnt1, &_val10)",
        "#func20:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val11)",
        "#val12:_val11 - _val6",
        "#func21:CQuarnSrchSelSw( _val10, _val5, _val12, &_val13)",
        "#func4:CQuarnSrchPutNoteInfoType( _val2, _thisEvnt, 1,  _val13)",
        "#prob:1",
    });
    return 1;
}

// The search is the one of set 268 with a different window, but the working array is cleared
// without being saved, so its earlier content is lost here.
int CRuleSmithDataTiming::MakeLimitDurSameKey()
{
    CRuleTextWriter w = BeginSet(308, "LimitDurSameKey");
    // The window reaches 5% of _val18 past the note's end, yet this margin only widens the search.
    // With _val18 at 480, a note at 960 lasting 500 is searched up to 1484; a repeat at 1440 gives
    // an interval of 480 and the note is cut to it. A note lasting 470 finds the same repeat but
    // stays as it is, because it is not longer than the interval.
    w.Lines({
        "#dir:0",
        "#val18:_thisEvnt.Prob22",
        "#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val1)",
        "#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val3)",
        "#val4:_val1 + _val3 + (_val18 * 0.05)",
        "#val5:_thisEvnt.Key",
        "#func3:CQuarnSrchClrAllArrayEvnt()",
        "#func5:CQuarnSrchPutArrayEvnt( 0, _thisEvnt)",
        "#func6:CQuarnSrchGetArrayEvntAry( &_ary1, &_val13)",
        "#func12:CQuarnSrchClrAllArrayEvnt()",
        "#func13:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt, 0, _val1, _val4, &_val7)",
        "#func14:CQuarnSrchClrExvArrayEvnt( _ary1, &_val8)",
        "#val6:_val1 + 1",
        "#func22:CQuarnSrchRmvArrayEvntNoteInfoType( 0, 0, _val6, &_val10)",
        "#func23:CQuarnSrchRmvArrayEvntNoteInfoType( 2, 0, _val5, &_val11)",
        "#func24:CQuarnSrchRmvArrayEvntNoteInfoType( 2, 1, _val5, &_val12)",
        "#func15:CQuarnSrchSortArrayEvntNoteInfoType( 0, 0, &_val9)",
        "#func7:CQuarnSrchValMore( _val9, 0, &_val14)",
        "#func9:CQuarnSrchBreak( _val14)",
        "#func16:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
        "#func10:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val16)",
        "#val2:_val16 - _val1",
        "#func8:CQuarnSrchValMore( _val3, _val2, &_val15)",
        "#func4:CQuarnSrchPutNoteInfoType( _val15, _thisEvnt, 1,  _val2)",
        "#prob:1",
        "#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"interval\", _val2)",
    });
    return 1;
}

// The final write has no condition of its own; the breaks above it are what protects the other
// notes, so a new test has to come before it. The new duration is the onset of WrkNext less the
// note's own: 960 and 1200 give 240. The key comparison uses Next instead, so the two successors
// must not be merged without checking that they agree.
int CRuleSmithDataTiming::MakeTuneGateTime()
{
    CRuleTextWriter w = BeginSet(271, "TuneGateTime");
    w.Lines({
        "#dir:0",
        "; a single note that overlaps a following harmony",
        "#val1:_thisEvnt.Prob127",
        "#func2:CQuarnSrchBreak( _val1)",
        "#func16:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val2)",
        "#func1:CQuarnSrchValCmp( _val2, 1, 0, &_val3)",
        "#func3:CQuarnSrchBreak( _val3)",
        "#func4:CQuarnSrchHarmoNext( _thisEvnt, 1, &_val4)",
        "#func5:CQuarnSrchBreak( _val4)",
        "#val17:_thisEvnt.Prob276",
        "#val18:1 - _val17",
        "#func15:CQuarnSrchBreak( _val18)",
        "; no harmony counted, or the next note has the same key",
        "#func6:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val5)",
        "#func17:CQuarnSrchValMore(_val5, 1, &_val7)",
        "#val8:1-_val7",
        "#evnt1:_thisEvnt.Next",
        "#func11:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val12)",
        "#func12:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val13)",
        "#func13:CQuarnSrchValCmp( _val12, _val13, 0, &_val15)",
        "#val14:_val15*_val7",
        "#func14:CQuarnSrchSelType( 0, _val14, _val8, &_val16)",
        "#func7:CQuarnSrchBreak( _val16)",
        "#prob:1",
        "#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val9)",
        "#evnt2:_thisEvnt.WrkNext",
        "#func9:CQuarnSrchGetNoteInfo( _evnt2, 0, &_val10)",
        "#val11:_val10-_val9",
        "#func10:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val11)",
    });
    return 1;
}
