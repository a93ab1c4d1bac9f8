// Evaluations that other sets read: a bow restart by velocity (137), a
// phrase head by a rise of controller 11 (496), fast playing (499), a phrase
// head whose whole phrase is fast (498), and trills of up to five voices
// (497), which keep the spiccato evaluation and the dynamics layer away.

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

// The rule text builds one loudness threshold for the part, tests this chord against it, then
// accepts on either of two grounds. The numbers after val, func and evnt are labels and not an
// order; what counts is that each value is put above the statements that read it.
int CRuleSmithDataStrings::MakeEvaPhraseStart6()
{
    Head(137, "EvaPhraseStart6", 0);
    Put("; a chord near the part's loudest, with the next chord close or a softer chord before");
    PutF("#val4:%5.2lf  ; share of the distance from the loudest to the mean", 0.5);
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#func20:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val2)");
    Put("#func25:CQuarnSrchClrAllArrayEvnt()");
    Put("#func26:CQuarnSrchPutArrayEvntAry( _ary1, &_val6)");
    Put("#func2:CQuarnSrchSortArrayEvntNoteInfoType( 1, 3, &_val3)");
    Put("#func3:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put("#func4:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val5)");
    Put("#func6:CQuarnSrchGetGlobal( 4, &_val7)");
    Put("#func7:CQuarnSrchGetGlobal( 5, &_val8)");
    Put("#func8:CQuarnSrchFirstEvnt( _thisEvnt, &_evnt2)");
    Put("#val9:_evnt2.Prob108");
    Put("#val10:_val7 - _val9");
    // With 100 as the loudest and 60 as the mean, val10 is 40 and the threshold is 100 - 0.5 * 40
    // = 80.
    Put("#val11:_val7 - ( _val4 * _val10)");
    Put("#func5:CQuarnSrchValMore( _val5, _val11, &_val12)");
    Put("#func10:CQuarnSrchProbWrkNext( 127, &_evnt3, &_val14)");
    Put("#func11:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val17)");
    Put("#val18:_thisEvnt.Prob22");
    // The limit is scaled by the tempo so that it stays the same length in seconds: a val18 of 100
    // gives 51 at tempo 120 and 25.5 at tempo 60.
    PutF("#val15:_val18 * %5.2lf * (_val17 / 120)", 0.51);
    Put("#sub10(  _thisEvnt, _evnt3, _val15, &_val19)");
    // A val14 of 0 selects the first value, so without a next chord val16 is 0 and just the softer
    // chord before can still let this one pass.
    Put("#func12:CQuarnSrchSelSw( _val14, 0, _val19, &_val16)");
    Put("#val13:_val12 * _val16");
    Put("#func13:CQuarnSrchProbWrkPre( 127, &_evnt4, &_val20)");
    Put("#func17:CQuarnSrchGetChord( _evnt4, &_ary2, &_val21)");
    // Both chords go through the same working array, so it is emptied before the second fill;
    // otherwise the sort would rank the notes of this chord among those of the previous one.
    Put("#func18:CQuarnSrchClrAllArrayEvnt()");
    Put("#func19:CQuarnSrchPutArrayEvntAry( _ary2, &_val24)");
    Put("#func14:CQuarnSrchSortArrayEvntNoteInfoType( 1, 3, &_val22)");
    Put("#func15:CQuarnSrchGetArrayEvnt( 0, &_evnt5)");
    Put("#func16:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val23)");
    Put("#func21:CQuarnSrchValMore( _val23, _val11, &_val25)");
    Put("#val26:_val12 * (1 - _val25)");
    // The sum works as an or, and val12 is a factor of both parts, so a chord below the threshold
    // gives 0 either way. When both grounds hold the sum is 2, but it only feeds the break; the
    // result is the fixed 1.
    Put("#val27:_val13 + _val26");
    Put("#func9:CQuarnSrchBreak( _val27)");
    Put("#prob:1.00");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"フレーズ切れVelo\", _val11)");
    return 1;
}

int CRuleSmithDataStrings::MakeEvaPhraseStartCC11()
{
    // The head is put line by line here, which lets the comment stand between #set and #name. The
    // number and name therefore appear twice and have to agree.
    Begin(496, "evaPhraseStartCC11");
    Put("#set:496");
    Put("; controller 11 at the chord above its level at the last note-off before it");
    Put("#name:evaPhraseStartCC11");
    Put("#dir:0");
    Put("#val10:10  ; margin");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func6:CQuarnSrchBreak( _val1)");
    Put("#func18:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val2)");
    Put("#func11:CQuarnSrchBreak( _val2)");
    Put("#func1:CQuarnSrchGetHarmo( _evnt1, &_ary1, &_val4)");
    Put("#func2:CQuarnSrchClrAllArrayEvnt()");
    Put("#func3:CQuarnSrchPutArrayEvntAry( _ary1, &_val5)");
    Put("#func4:CQuarnSrchRmvArrayEvntType( 5, _thisEvnt.Time, &_val6)");
    Put("#func5:CQuarnSrchSortArrayEvntType( 9, &_val8)");
    Put("#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    // Start plus length is the release of the earlier note, so the controller is read where that
    // note ends, after any swell within it.
    Put("#val7: _evnt2.Time + _evnt2.Dur");
    Put("#func8:CQuarnSrchGetAfctCc( _evnt2, 11, _val7, &_val3)");
    Put("#func9:CQuarnSrchGetAfctCc( _thisEvnt, 11, _thisEvnt.Time, &_val9)");
    // With 80 at the release, the level here must exceed 90: 95 counts as a rise, 85 does not.
    Put("#val11:_val3 + _val10");
    Put("#func10:CQuarnSrchValMore( _val9, _val11, &_val12)");
    // If the removal above leaves no note, val6 is 0 and selects 0, so values read from an empty
    // array do not become the result.
    Put("#func15:CQuarnSrchSelSw( _val6, 0, _val12, &_val23)");
    Put("#prob:_val23");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"PreOffTime\", _val7)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"ThisTime\", _thisEvnt.Time)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"PreCC11\", _val3)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"thisCC11\", _val9)");
    return 1;
}

int CRuleSmithDataStrings::MakeEvaActivePhrase()
{
    Head(499, "EvaActivePhrase", 0);
    Put("; the next chord, or the chord's notes on average, within the fast window");
    // The parameter is written into the text as a number, so a change to it shows only after the
    // set is generated again.
    PutF("#val8: %7.4lf  ; window, quarter notes at tempo 120", m_dChangeSpicatoActiveRatio);
    Put("#val5:_thisEvnt.Prob299");
    Put("#func20:CQuarnSrchBreak( _val5)");
    Put("#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val6)");
    Put("#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val11)");
    Put("#val1:_evnt1.Time - _thisEvnt.Time");
    // At the default ratio of 0.25 the window is 120 ticks at tempo 120 and 60 ticks at tempo 60,
    // an eighth of a second in both cases.
    Put("#val9: 480 * _val8 * ( _val6 /120)");
    Put("#func8:CQuarnSrchValLess( _val1, _val9, &_val10)");
    Put("#func4:CQuarnSrchClrAllArrayEvnt()");
    Put("#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val4)");
    Put("#func3:CQuarnSrchPutArrayEvntAry( _ary1, &_val2)");
    Put("#func5:CQuarnSrchRmvArrayEvntType( 5, _evnt1.Time, &_val7)");
    Put("#func6:CQuarnSrchEvaArrayEvntRng( 5, &_val12)");
    // The average is taken twice: the first one, doubled, is the bound for a further removal, and
    // val15 is the average of the notes left after it.
    Put("#val13:_val12 * 2");
    Put("#func7:CQuarnSrchRmvArrayEvntType( 3, _val13, &_val14)");
    Put("#func9:CQuarnSrchEvaArrayEvntRng( 5, &_val15)");
    Put("#func10:CQuarnSrchValLess( _val15, _val9, &_val16)");
    Put("#val3:_val16 * _val14");
    // Either test is enough. The result is not limited to 1, since val10 can add 1 to a non-zero
    // val3.
    Put("#prob: _val10 +_val3");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"許容範囲tick\", _val9)");
    return 1;
}

int CRuleSmithDataStrings::MakeEvaActivePhraseStart()
{
    Head(498, "EvaActivePhraseStart", 0);
    Put("; a phrase head whose every note up to the next phrase head is fast");
    // Reads the results of sets 198 and 499, so both must be in place on the notes before this set
    // runs, although 499 is the higher number.
    Put("#val1:_thisEvnt.Prob198");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#func3:CQuarnSrchProbWrkNext( 198, &_evnt1, &_val2)");
    Put("#evnt3: _evnt1.WrkPre");
    Put("#func4:CQuarnSrchWrkLastEvnt( &_evnt2)");
    // The phrase ends at the note before the next head, or at the last event when val2 is 0
    // because no head follows.
    Put("#func5:CQuarnSrchSelEvntSw( _val2, _evnt2, _evnt3, &_evnt4)");
    Put("#func6:CQuarnSrchClrAllArrayEvnt()");
    Put("#func7:CQuarnSrchPutArrayEvntAreaEvnt( _thisEvnt, _evnt4, &_val3)");
    Put("#val8: _evnt4.Time+ _evnt4.Dur +60");
    Put("#func11:CQuarnSrchRmvArrayEvntType( 5, _val8 , &_val11)");
    // val11 was counted before this removal of the notes that 499 left at 0, and val4 after it, so
    // equal counts mean that no note was slow: 8 and 8 pass, 8 and 7 stop at the break.
    Put("#func2:CQuarnSrchRmvArrayEvntProb( 0, 499, &_val4)");
    Put("#func8:CQuarnSrchValCmp( _val11, _val4,0, &_val5)");
    Put("#func12:CQuarnSrchBreak( _val5)");
    Put("#prob: 1");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"速弾音数\", _val4)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"登録音数\", _val11)");
    return 1;
}

int CRuleSmithDataStrings::MakeEvaTril()
{
    Head(497, "evaTril", 1);
    Put("; a fast chord between two chords of the same keys, each voice at most 6 semitones away");
    Put("#val1:_thisEvnt.Prob127  ");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#val56:_thisEvnt.Prob458");
    // Inverted because the break stops on 0: a chord already accepted by set 458 must end here.
    Put("#val70: 1 - _val56");
    Put("#func54:CQuarnSrchBreak(_val70)");
    Put("#val6: 0.112  ; the fast limit, seconds");
    Put("#func6:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val4)");
    // A quarter note lasts 0.5 seconds at tempo 120, so the limit is 480 * 0.224 = 107.52 ticks
    // there and 53.76 at tempo 60.
    Put("#val7: 480* (_val6/0.5) * ( _val4 /120)");
    Put("#func3:CQuarnSrchProbWrkNext( 127, &_evnt1, &_val2)");
    Put("#func12:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val12)");
    // The earlier chord comes first in both calls, so the gaps on either side of this chord are
    // held to the same limit.
    Put("#sub10(  _thisEvnt, _evnt1, _val7, &_val16)");
    Put("#func17:CQuarnSrchBreak( _val16)");
    Put("#sub10(  _evnt2, _thisEvnt, _val7, &_val17)");
    Put("#func18:CQuarnSrchBreak( _val17)");
    Put("#val71:_thisEvnt.Prob35");
    Put("#func90:CQuarnSrchBreak( _val71)");
    Put("#val72:_evnt2.Prob35");
    Put("#func91:CQuarnSrchBreak( _val72)");
    // The fast notes of the current, the next and the previous chord, highest
    // first, five of each into events 3-7, 8-12 and 13-17.
    struct Chord {
        const char* head;
        int getChord, clr, put, rmv, sort;
        int ary, count, putCount, rmvCount, sortCount;
        int firstFunc, firstEvnt;
    };
    // Each row gives the labels for one chord's statements. The set uses function numbers 1 to 91
    // once each, so a new statement needs one above 91, and a changed row must not collide with
    // the loops below.
    static constexpr Chord kChords[3] = {
        {"_thisEvnt", 5, 7, 8, 2, 19, 1, 5, 8, 3, 18, 20, 3},
        {"_evnt1", 9, 10, 11, 4, 25, 2, 10, 11, 9, 19, 26, 8},
        {"_evnt2", 14, 15, 16, 13, 31, 3, 14, 15, 13, 20, 32, 13},
    };
    for (const Chord& c : kChords) {
        PutF("#func%d:CQuarnSrchGetChord(%s, &_ary%d, &_val%d)", c.getChord, c.head, c.ary, c.count);
        PutF("#func%d:CQuarnSrchClrAllArrayEvnt()", c.clr);
        PutF("#func%d:CQuarnSrchPutArrayEvntAry( _ary%d, &_val%d)", c.put, c.ary, c.putCount);
        PutF("#func%d:CQuarnSrchRmvArrayEvntProb( 0, 499, &_val%d)", c.rmv, c.rmvCount);
        PutF("#func%d:CQuarnSrchSortArrayEvntType( 1, &_val%d)", c.sort, c.sortCount);
        // Five slots are read whatever the chord's size; for chords of up to five voices the
        // selection by voice count below ignores the surplus ones.
        for (int k = 0; k < 5; ++k)
            PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", c.firstFunc + k, k, c.firstEvnt + k);
    }
    Put("; the same number of fast notes in the three chords");
    Put("#func37:CQuarnSrchValCmp( _val18, _val19,0, &_val21)");
    Put("#func38:CQuarnSrchValCmp( _val19, _val20,0, &_val22)");
    Put("#val23: _val21 * _val22");
    Put("#func39:CQuarnSrchBreak( _val23)");
    Put("; the next chord repeats the previous one, voice by voice");
    for (int k = 0; k < 5; ++k)
        PutF("#val%d: _evnt%d.Key", 24 + k, 8 + k);
    for (int k = 0; k < 5; ++k)
        PutF("#val%d: _evnt%d.Key", 29 + k, 13 + k);
    for (int k = 0; k < 5; ++k)
        PutF("#func%d:CQuarnSrchValCmp( _val%d, _val%d, 0, &_val%d)", 40 + k, 24 + k, 29 + k, 34 + k);
    // Flags for two to five voices go to val39 to val42. One voice has no flag, because it is what
    // the selection starts from.
    for (int n = 2; n <= 5; ++n)
        PutF("#func%d:CQuarnSrchValCmp( _val18, %d, 0, &_val%d)", 43 + n, n, 37 + n);
    Put("#val43: _val34 * _val35");
    Put("#val44: _val43 * _val36");
    Put("#val45: _val44 * _val37");
    Put("#val46: _val45 * _val38");
    Put("#func49:CQuarnSrchSelSw( _val39, _val34, _val43, &_val47)");
    // Each step keeps the value so far unless its flag is set, then takes the product for that
    // many voices. With three voices, val47 is val34, val48 becomes val44 (the first three matches
    // multiplied), and the last two steps pass it on to val50.
    Put("#func50:CQuarnSrchSelSw( _val40, _val47, _val44, &_val48)");
    Put("#func51:CQuarnSrchSelSw( _val41, _val48, _val45, &_val49)");
    Put("#func52:CQuarnSrchSelSw( _val42, _val49, _val46, &_val50)");
    Put("#func53:CQuarnSrchBreak( _val50)");
    Put("; every voice within 6 semitones of the previous chord's");
    for (int k = 0; k < 5; ++k)
        PutF("#val%d: _evnt%d.Key", 51 + k, 3 + k);
    // The last number but one is the tolerance: keys are whole semitones, so 6.5 admits a distance
    // of 6 and refuses 7. The next chord needs no such test, having just been matched to the
    // previous one.
    for (int k = 0; k < 5; ++k)
        PutF("#func%d:CQuarnSrchValCmp( _val%d, _val%d, 6.5, &_val%d)", 55 + k, 51 + k, 29 + k, 57 + k);
    Put("#val66: _val57 * _val58");
    Put("#val67: _val66 * _val59");
    Put("#val68: _val67 * _val60");
    Put("#val69: _val68 * _val61");
    Put("#func60:CQuarnSrchSelSw( _val39, _val57, _val66, &_val62)");
    Put("#func61:CQuarnSrchSelSw( _val40, _val62, _val67, &_val63)");
    Put("#func62:CQuarnSrchSelSw( _val41, _val63, _val68, &_val64)");
    Put("#func63:CQuarnSrchSelSw( _val42, _val64, _val69, &_val65)");
    Put("#func64:CQuarnSrchBreak( _val65)");
    Put("#prob:1");
    Put("; the spiccato evaluation leaves the three chords alone, the dynamics layer the first two");
    // The marks stand after the last break, so a chord that fails a test leaves none. Events 3-12
    // are this chord and the next, 13-17 the previous one, which is why the second loop stops at
    // ten.
    for (int k = 0; k < 15; ++k)
        PutF("#func%d:CQuarnSrchSetSearched( 1, _evnt%d, 452)", 65 + k, 3 + k);
    for (int k = 0; k < 10; ++k)
        PutF("#func%d:CQuarnSrchSetSearched( 1, _evnt%d, 199)", 80 + k, 3 + k);
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Tril評価和音数\", _val18)");
    return 1;
}
