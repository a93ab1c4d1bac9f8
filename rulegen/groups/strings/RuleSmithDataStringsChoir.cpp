// Choir voices: the whole part moved by octaves into a range a choir sings
// well (set 9 decides once per part, set 25 moves every note, a boys voice
// two octaves further down), a short detached note joining the Aaa layer
// that part of its chord already plays (set 10), and short notes of chosen
// syllables lengthened to their minimum length (set 18).

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

// Only the first note of the part gets past the opening break; the part's mean, highest and lowest
// keys are then held against four limits. The planned move brings the mean back past its threshold
// and is trimmed so that the outermost key stays inside its limit. The result is packed into the
// probability itself, which MakeNoteWrap reads back as Prob9, so the packing of octaves and
// direction must change in both methods together.
int CRuleSmithDataStrings::MakeEvaNoteWrap()
{
    Head(9, "EvaNoteWrap", 1);
    Put("; on the first note of the part: 10 x octaves + 1 up or 2 down, 0 for nothing");
    PutF("#val9:%d  ; mean key below: raise", m_cNoteWrapKeyThrUp);
    PutF("#val10:%d  ; mean key above: lower", m_cNoteWrapKeyThrDn);
    PutF("#val33:%d  ; highest key allowed", m_cNoteWrapKeyLimMax);
    PutF("#val34:%d  ; lowest key allowed", m_cNoteWrapKeyLimMin);
    Put("#func11:CQuarnSrchIsWrkPre( _thisEvnt, &_val16)");
    Put("#val17:1 - _val16");
    Put("#func12:CQuarnSrchBreak( _val17)");
    Put("; mean, highest and lowest key of the part");
    Put("#val1:_thisEvnt.Prob400");
    Put("#func2:CQuarnSrchGetGlobal( 0, &_val2)");
    Put("#func3:CQuarnSrchGetGlobal( 1, &_val3)");
    Put("#func4:CQuarnSrchValMore( _val1, _val10, &_val4)");
    Put("#func5:CQuarnSrchValLess( _val1, _val9, &_val5)");
    // Between the two thresholds both flags are 0 and the rule stops here, so extreme keys alone
    // do not move a part whose mean is acceptable.
    Put("#val6: _val4 + _val5");
    Put("#func6:CQuarnSrchBreak( _val6)");
    Put("#func7:CQuarnSrchValMore( _val2, _val33, &_val7)");
    Put("#func8:CQuarnSrchValLess( _val3, _val34, &_val8)");
    Put("; planned octaves, 0 to 4");
    // The whole octaves of the distance plus one carry the mean past the threshold. With a
    // threshold of 60 and a mean of 35, 25/12 is cut to 2, and 3 octaves bring the mean to 71.
    Put("#val23: (_val9 - _val1)/12");
    Put("#func15:CQuarnSrchInt( _val23, &_val24) ");
    Put("#val43: _val24 +1");
    Put("#func17:CQuarnSrchLim( _val43, 0, 4, &_val26)");
    Put("#val21: (_val1 - _val10)/12");
    Put("#func14:CQuarnSrchInt( _val21, &_val22) ");
    Put("#val44: _val22 +1");
    Put("#func16:CQuarnSrchLim( _val44, 0, 4, &_val25)");
    Put("; raising, less the octaves the highest key would pass the limit by");
    // Continuing with a highest key of 50 and a limit of 72: 3 octaves reach 86, 14 keys too high,
    // so 14/12 is cut to 1 and 2 octaves are taken back. The 1 octave left puts the highest key at
    // 62.
    Put("#val11: _val2 + ( 12 * _val26)");
    Put("#val27: (_val11 - _val33)/12");
    Put("#func26:CQuarnSrchValMore( _val27, 0, &_val50)");
    Put("#func18:CQuarnSrchInt( _val27, &_val28) ");
    // When nothing passes the limit, -1 is chosen so that the 1 added next gives 0 and the plan
    // stays whole. Without it, a small negative fraction cut to 0 would cost one octave
    // needlessly.
    Put("#func27:CQuarnSrchSelSw( _val50, -1, _val28, &_val51)");
    Put("#val45: _val51 +1");
    Put("#func19:CQuarnSrchLim( _val45, 0, 4, &_val29)");
    Put("#val30: _val26 - _val29");
    Put("#func24:CQuarnSrchValMore( _val30, 0, &_val47)");
    Put("#val31: _val2 + ( 12 * _val30)");
    Put("#func9:CQuarnSrchValLess( _val31, _val33, &_val12)");
    // The factors are conditions, so a single 0 cancels the raise: the highest key must not be
    // over its limit already, the trimmed move must keep it below, and at least one octave must
    // remain.
    Put("#val13: (_val5 + _val8) * (1 - _val7) * _val12 * _val47");
    Put("; lowering, the mirror image");
    Put("#val14: _val3 - ( 12 * _val25)");
    Put("#val32: ( _val34 - _val14)/12");
    Put("#func28:CQuarnSrchValMore( _val32, 0, &_val52)");
    Put("#func20:CQuarnSrchInt( _val32, &_val35)");
    Put("#func29:CQuarnSrchSelSw( _val52, -1, _val35, &_val53)");
    Put("#val46: _val53 +1");
    Put("#func21:CQuarnSrchLim( _val46, 0, 4, &_val36)");
    Put("#val37: _val25 - _val36");
    Put("#func25:CQuarnSrchValMore( _val37, 0, &_val48)");
    Put("#val38: _val3 - ( 12 * _val37)");
    Put("#func10:CQuarnSrchValMore( _val38, _val34, &_val15)");
    Put("#val18: ( _val4 + _val7 ) * ( 1- _val8) * _val15 * _val48");
    Put("; lowering wins when both hold");
    Put("#func1:CQuarnSrchSelSw( _val13, 0, 1, &_val19)");
    Put("#func13:CQuarnSrchSelSw( _val18, _val19, 2, &_val20)");
    // The octave count goes through the same two flags in the same order as the direction above. A
    // different order could pair the direction of one plan with the count of the other.
    Put("#func22:CQuarnSrchSelSw( _val13, 0, _val30, &_val39)");
    Put("#func23:CQuarnSrchSelSw( _val18, _val39, _val37, &_val40)");
    // Two octaves up become 21 and one octave down becomes 12.
    Put("#val41: _val40 * 10");
    Put("#val42: _val41 + _val20");
    Put("#prob:_val42");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"UpDown?\", _val20)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"OctNum\", _val41)");
    return 1;
}

// The shift is fetched from the first event of the part instead of being worked out per note, so
// the notes move by one common amount and the intervals between them are kept.
int CRuleSmithDataStrings::MakeNoteWrap()
{
    Head(25, "NoteWrap", 1);
    Put("; every note by the octaves the first note carries; a boys voice two octaves lower still");
    Put("#func7:CQuarnSrchWrkFirstEvnt( &_evnt1)");
    Put("#val1:_evnt1.Prob9");
    // A code of 0 means no octave move and the rule can stop. For a boys voice it has to go on,
    // because the 24 keys down are still due.
    if (!m_bPopVocalBoys)
        Put("#func6:CQuarnSrchBreak( _val1)");
    // A code of 21 splits into 2 octaves and direction 1, giving +24; 12 gives -12; 0 matches
    // neither direction and gives 0.
    Put("#val9: _val1 /10");
    Put("#func9:CQuarnSrchInt( _val9, &_val10)");
    Put("#func10:CQuarnSrchRem( _val1, 10, &_val11)");
    Put("#func1:CQuarnSrchValCmp(_val11, 1, 0, &_val2)");
    Put("#func2:CQuarnSrchValCmp(_val11, 2, 0, &_val3)");
    Put("#val12: 12 * _val10 ");
    Put("#val13: -12 * _val10");
    Put("#func3:CQuarnSrchSelSw(_val2, 0, _val12, &_val4)");
    Put("#func4:CQuarnSrchSelSw(_val3, _val4, _val13, &_val8)");
    // With the boys voice, codes 21, 0 and 12 end at 0, -24 and -36. The key limits of set 9 were
    // tested before these 24 keys are taken off.
    Put(m_bPopVocalBoys ? "#val5:_val8 - 24" : "#val5:_val8");
    Put("#func8:CQuarnSrchGetNoteInfo(_thisEvnt, 2, &_val7)");
    Put("#val6:_val7 + _val5");
    Put("#prob:1");
    Put("#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 2, _val6)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"加算値\", _val5)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"UpDown\", _val11)");
    return 1;
}

// Notes already on the Aaa layer leave at once. The others must belong to a chord with mixed
// layers and then pass three timing tests, on length, following gap and distance to the next
// chord, before their layer is overwritten.
int CRuleSmithDataStrings::MakeChangeAaaChord()
{
    Head(10, "ChangeAaaChord", 0);
    Put("; a short detached note joins the Aaa layer part of its chord plays");
    PutF("#val28:%d  ; the Aaa layer", m_cChangeAaaChordLumoNo);
    Put("#func14:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val1)");
    Put("#func26:CQuarnSrchValCmp( _val1, _val28, 0, &_val6)");
    Put("#val22: 1 - _val6");
    Put("#func30:CQuarnSrchBreak( _val22) ");
    PutF("#val13:%d  ; longest note, ticks at tempo 120", 1940);
    PutF("#val8:%d  ; gap after it", 60);
    PutF("#val2:%5.2lf  ; how far both tests are relaxed", 1.2);
    PutF("#val24:%d  ; shortest distance to the next chord", 240);
    Put("#func1:CQuarnSrchClrAllArrayEvnt()");
    Put("#func4:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val7)");
    Put("#func9:CQuarnSrchPutArrayEvntAry( _ary1, &_val3)");
    Put("#func2:CQuarnSrchRmvArrayEvntNoteInfoType( 6, 3, _val28, &_val19)");
    // The chord's size is compared with what the layer filter leaves. An equal count means it
    // removed nothing and 0 means it removed everything, so only a mixed chord goes on: with 1 of
    // 4 notes on the layer, the count is neither 4 nor 0.
    Put("#func6:CQuarnSrchValCmp( _val7, _val19,0, &_val20)");
    Put("#func7:CQuarnSrchClrAllArrayEvnt()");
    Put("#func8:CQuarnSrchValCmp( _val19, 0,0, &_val21)");
    Put("#val4:(1 - _val20) * (1 - _val21)");
    Put("#func3:CQuarnSrchBreak(_val4)");
    Put("#func23:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)");
    Put("#val14:_thisEvnt.Dur");
    // Scaling by tempo keeps the limit constant in real time: 1940 x 1.2 is 2328 ticks at tempo
    // 120 and 1164 at tempo 60.
    Put("#val15:( _val13 * ( _val5 / 120)) * _val2");
    Put("#func22:CQuarnSrchValLess( _val14, _val15, &_val16)");
    Put("#val26: _val24 * ( _val5 / 120)");
    Put("#func17:CQuarnSrchProbWrkNext( 127, &_evnt2, &_val9)");
    Put("#val29: _evnt2.Time - _thisEvnt.Time");
    Put("#func11:CQuarnSrchSelSw( _val9, 1, _val29, & _val25)");
    Put("#func10:CQuarnSrchValMore( _val25, _val26, &_val27)");
    Put("#func12:CQuarnSrchProbWrkNext( 127, &_evnt4, &_val23)");
    Put("#val11:_evnt4.Time - (_thisEvnt.Time + _val14)");
    // Dividing by the factor loosens this test too, since the gap is a minimum: 60 becomes 50
    // ticks at tempo 120.
    Put("#val12:(_val8 * ( _val5 /120)) / _val2");
    Put("#func21:CQuarnSrchValMore( _val11, _val12, &_val18)");
    Put("#val17:_val16 * _val18 * _val27");
    Put("#func32:CQuarnSrchBreak( _val17)");
    Put("#prob:1");
    Put("#func5:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val28)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Dur\", _val16)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Pitch\", _val18)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Pitch2\", _val27)");
    return 1;
}

int CRuleSmithDataStrings::MakeTuneGateTimeChoir()
{
    Head(18, "TuneGateTimeChoir", 0);
    Put("; short notes of chosen syllables last their minimum length, up to the next note of their key");
    Put("#val3:_thisEvnt.Prob299");
    Put("#func4:CQuarnSrchBreak( _val3)");
    Put("#sub28(_thisEvnt, &_val2, &_val4, &_val20)");
    Put("#func3:CQuarnSrchBreak(_val2)");
    Put("#func5:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val5)");
    // The minimum comes from sub28 as a multiple of 480 ticks at tempo 120; a value of 0.5 gives
    // 240 ticks there and 120 at tempo 60.
    Put("#val6:480 * _val4 * (_val5 / 120)");
    Put("#func15:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val8)");
    Put("#val21:_val20 * (_val5 / 120)");
    Put("#func16:CQuarnSrchValMore(_val8, _val21 , &_val19)");
    Put("#func17:CQuarnSrchBreak(_val19)");
    Put("#func6:CQuarnSrchValMore( _val8, _val6, &_val9)");
    Put("#val7:1 - _val9");
    Put("#func7:CQuarnSrchBreak( _val7)");
    // The search for the next note of the same key reaches 20 ticks past the minimum length.
    Put("#val11:_val6 + 20");
    Put("#func11:CQuarnSrchAreaType(0, _thisEvnt, 1, _val11, _thisEvnt.Key, &_evnt1, &_val10)");
    Put("#func8:CQuarnSrchGetNoteInfo(_thisEvnt, 0, &_val17)");
    Put("#func9:CQuarnSrchGetNoteInfo(_evnt1, 0, &_val18)");
    Put("#val13:_val18 - _val17");
    Put("#func12:CQuarnSrchSelSw(_val10, _val6, _val13, &_val14)");
    // The smaller of the two lengths wins, so the lengthened note does not run into the next one
    // of its key. With a minimum of 240, a repeat after 200 ticks gives 200, and one after 250
    // still gives 240.
    Put("#func13:CQuarnSrchValMore(_val6, _val14, &_val15)");
    Put("#func14:CQuarnSrchSelSw(_val15, _val6, _val14, &_val16)");
    Put("#prob:1");
    Put("#func10:CQuarnSrchPutNoteInfo(_thisEvnt, 1, _val16)");
    Put("#exp1:CQuarnExpDebug_i2(1{_thisEvnt}, \"補正Dur2\", _val16)");
    Put("#exp2:CQuarnExpDebug_i2(1{_thisEvnt}, \"同一音程あり？\", _val10)");
    Put("#exp3:CQuarnExpDebug_i2(1{_thisEvnt}, \"ごみ？\", _val21)");
    Put("#func1:CQuarnSrchGetNoteInfo(_thisEvnt, 6, &_val1)");
    Put("#exp4:CQuarnExpDebug_i2(1{_thisEvnt}, \"set18**LumoTune\", _val1)");
    return 1;
}
