// The velocity range of the whole part, carried from note to note in the
// rule's global values (4 maximum, 5 minimum, 6 count, 7 sum): the mean
// velocity for every note, and the normalisation of every velocity into a
// target range, or its clipping to it.

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

// Makes the text of set 108. Count, sum and range live in the globals, so each note adds itself to
// what the note handled before it left there. Velocities 60, 80, 100 in part order arrive as 100,
// 80, 60: the count runs 1, 2, 3, the sum 100, 180, 240, and the first note gets 240 / 3 = 80.
int CRuleSmithDataVelocity::MakeGetVeloMaxMin()
{
    // Backward, so the part's first note comes last and carries the mean.
    Head(108, "getVeloMaxMin", "getVeloMaxMin", 1);
    Put("; the part's last note starts the count, the sum and the range afresh");
    // _val2 becomes 1 on the note without a next note. The selectors below then take their third
    // argument, the start value; on the other notes they take the second, the value carried over.
    Put("#func1:CQuarnSrchIsWrkNext( _thisEvnt, &_val1)");
    Put("#val2:1 - _val1");
    Put("#func2:CQuarnSrchGetGlobal( 6, &_val11)");
    Put("#func3:CQuarnSrchGetGlobal( 7, &_val12)");
    Put("#func4:CQuarnSrchSelSw( _val2, _val11, 0, &_val4)");
    Put("#func5:CQuarnSrchSelSw( _val2, _val12, 0, &_val5)");
    Put("#val6:_val4 + 1");
    Put("#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val3)");
    Put("#val7:_val5 + _val3");
    Put("#func7:CQuarnSrchPutGlobal( 6, _val6)");
    Put("#func8:CQuarnSrchPutGlobal( 7, _val7)");
    Put("#func11:CQuarnSrchGetGlobal( 4, &_val16)");
    Put("#func12:CQuarnSrchGetGlobal( 5, &_val17)");
    Put("#func13:CQuarnSrchSelSw( _val2, _val16, 0, &_val13)");
    // The maximum starts at 0 and the minimum at 127, the ends of the MIDI velocity scale, so the
    // first note handled sets both.
    Put("#func14:CQuarnSrchSelSw( _val2, _val17, 127, &_val14)");
    Put("#func17:CQuarnSrchSelType(0, _val3, _val13, &_val15)");
    Put("#func18:CQuarnSrchSelType(1, _val3, _val14, &_val18)");
    Put("#func15:CQuarnSrchPutGlobal( 4, _val15)");
    Put("#func16:CQuarnSrchPutGlobal( 5, _val18)");
    Put("; only the part's first note goes on");
    Put("#func9:CQuarnSrchIsWrkPre( _thisEvnt, &_val8)");
    Put("#val9:1 - _val8");
    // The globals are written before this break because the notes that stop here must still be
    // counted.
    Put("#func10:CQuarnSrchBreak( _val9)");
    Put("#val10:_val7 / _val6");
    Put("#prob:_val10");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"VeloSum\", _val7)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"NoteCount\", _val6)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"VeloMax\", _val15)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"VeloMin\", _val18)");
    return 1;
}

// Makes the text of set 109, which gives every note the same velocity. Set 108 must have run over
// the part before it, since the mean stands on the first note alone and is fetched from there.
int CRuleSmithDataVelocity::MakeSetVeloMean()
{
    Head(109, "setVeloMean", "setVeloMean", 0);
    Put("#func1:CQuarnSrchWrkFirstEvnt( &_evnt1)");
    Put("#val1:_evnt1.Prob108  ; the mean that set 108 left on the first note");
    Put("#prob:1");
    Put("#func2:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val1)");
    return 1;
}

// Makes the text of set 132, which runs forward and leaves the range in globals 4 and 5, where set
// 45 looks for it. Velocities 60, 100, 80 give the maxima 60, 100, 100 and a minimum of 60
// throughout.
int CRuleSmithDataVelocity::MakeCheckVeloRng()
{
    Head(132, "checkVeloRng", "checkVeloRng", 0);
    Put("; the part's first note starts the range afresh");
    Put("#func1:CQuarnSrchIsWrkPre( _thisEvnt, &_val1)");
    Put("#func2:CQuarnSrchGetGlobal( 4, &_val2)");
    Put("#func3:CQuarnSrchGetGlobal( 5, &_val3)");
    Put("#func4:CQuarnSrchSelSw( _val1, 0, _val2, &_val4)");
    Put("#func5:CQuarnSrchSelSw( _val1, 127, _val3, &_val5)");
    Put("#func6:CQuarnSrchPutGlobal( 4, _val4)");
    Put("#func7:CQuarnSrchPutGlobal( 5, _val5)");
    Put("#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val8)");
    Put("#func9:CQuarnSrchValMore( _val8, _val4, &_val6)");
    // The velocity replaces the maximum when it is strictly larger; otherwise the carried value
    // stays. The minimum below works the same way with the comparison turned round.
    Put("#func11:CQuarnSrchSelSw( _val6, _val4, _val8, &_val9)");
    Put("#func13:CQuarnSrchPutGlobal( 4, _val9)");
    Put("#func10:CQuarnSrchValLess( _val8, _val5, &_val7)");
    Put("#func12:CQuarnSrchSelSw( _val7, _val5, _val8, &_val10)");
    Put("#func14:CQuarnSrchPutGlobal( 5, _val10)");
    Put("#func15:CQuarnSrchIsWrkNext( _thisEvnt, &_val11)");
    Put("#val12:1 - _val11");
    // The probability is 1 on the part's last note, where the range is complete, and 0 on the
    // others.
    Put("#prob:_val12");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"VeloMax\", _val9)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"VeloMin\", _val10)");
    return 1;
}

// Makes the text of set 45. It first moves and trims the measured range to get the bounds _val4
// and _val3, then maps or clips each velocity into them. The settings are written into the text as
// numbers, so a changed setting acts once the text is made again.
int CRuleSmithDataVelocity::MakeNormVelo()
{
    Head(45, "normVelo", "normVelo", 0);
    PutF("#val12:%d  ; 0 normalise, 1 clip", m_cNormMode);
    PutF("#val15:%d  ; target maximum", m_sNormMax);
    PutF("#val16:%d  ; target minimum", m_sNormMin);
    PutF("#val31:%d  ; a low measured minimum counts as 2 when shifting", m_bNormMin1);
    PutF("#val32:%d  ; below this", m_cNormMinBfr);
    Put("; the range set 132 measured");
    Put("#func1:CQuarnSrchGetGlobal( 4, &_val5)");
    Put("#func2:CQuarnSrchGetGlobal( 5, &_val34)");
    Put("#func25:CQuarnSrchValLess( _val34, _val32, &_val33)");
    Put("#func26:CQuarnSrchSelSw( _val31, 0, _val33, &_val35)");
    // _val6 serves the shift alone; the scaling further down and the globals keep the measured
    // minimum _val34.
    Put("#func27:CQuarnSrchSelSw( _val35, _val34, 2, &_val6)");
    Put("; a range wholly below the target moves up");
    Put("#func17:CQuarnSrchValLess( _val5, _val16, &_val19)");
    Put("#func18:CQuarnSrchValLess( _val6, _val16, &_val20)");
    Put("#val21:_val19 * _val20");
    // Both ends move by the same distance, so the span survives. Measured 20 to 50 with a target
    // of 64 to 100 gives 50 + 64 - 20 = 94, hence 64 to 94.
    Put("#val22:_val5 + _val16 - _val6");
    Put("#func19:CQuarnSrchSelSw( _val21, _val5, _val22, &_val23)");
    Put("#func20:CQuarnSrchSelSw( _val21, _val6, _val16, &_val24)");
    Put("; a range wholly above it moves down");
    Put("#func21:CQuarnSrchValMore( _val23, _val15, &_val25)");
    Put("#func22:CQuarnSrchValMore( _val24, _val15, &_val26)");
    Put("#val27:_val25 * _val26");
    // The mirror case: measured 110 to 120 with the same target gives 110 + 100 - 120 = 90, hence
    // 90 to 100.
    Put("#val28:_val24 + _val15 - _val23");
    Put("#func23:CQuarnSrchSelSw( _val27, _val23, _val15, &_val29)");
    Put("#func24:CQuarnSrchSelSw( _val27, _val24, _val28, &_val30)");
    Put("; the target: no higher than the maximum, no lower than the minimum");
    Put("#func13:CQuarnSrchValMore( _val29, _val15, &_val14)");
    Put("#func14:CQuarnSrchSelSw( _val14, _val29, _val15, &_val3)");
    Put("#func15:CQuarnSrchValLess( _val30, _val16, &_val17)");
    Put("#func16:CQuarnSrchSelSw( _val17, _val30, _val16, &_val4)");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val1)");
    Put("#prob:1.00");
    // A linear map that puts the measured minimum on _val4 and the measured maximum on _val3. With
    // 20 to 50 moved to 64 to 94, velocity 35 becomes 64 + 15 * 30 / 30 = 79.
    Put("#val7:_val4 + ((_val1 - _val34) * (_val3 - _val4) / (_val5 - _val34))");
    Put("#func7:CQuarnSrchInt( _val7, &_val8)");
    Put("#func12:CQuarnSrchSelSw( _val12, _val8, _val1, &_val13)");
    Put("#func8:CQuarnSrchLim( _val13, _val4, _val3, &_val2)");
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val2)");
    Put("; the part's last note leaves the target range behind");
    Put("#func9:CQuarnSrchIsWrkNext( _thisEvnt, &_val9)");
    // Until the last note the measured range is written back unchanged. Storing the target range
    // earlier would make the following notes scale against the wrong range.
    Put("#func10:CQuarnSrchSelSw( _val9, _val3, _val5, &_val10)");
    Put("#func11:CQuarnSrchSelSw( _val9, _val4, _val34, &_val11)");
    Put("#func5:CQuarnSrchPutGlobal( 4, _val10)");
    Put("#func6:CQuarnSrchPutGlobal( 5, _val11)");
    Put("#val18:1 - _val9");
    Put("#exp1:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, \"normVeloMax\", _val10)");
    Put("#exp2:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, \"normVeloMin\", _val11)");
    Put("#exp7:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val8\", _val8)");
    Put("#val36:_val3-_val4");
    Put("#val37:_val5-_val34");
    Put("#exp3:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val36\", _val36)");
    Put("#exp4:_val18:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val37\", _val37)");
    return 1;
}
