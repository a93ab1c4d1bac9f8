// A melody sung as scat on a pop-vocal Lumo voice whose layers are sung
// syllables: notes moved between the girls' and the boys' range (set 300),
// fast connected notes sung legato (301), chords numbered 1 to 8 in a
// repeating cycle (302), a syllable per cycle position from one of two
// tables chosen by tempo (303), the vibrato form for long notes (304), the
// p form for soft ones (305), and a breath noise before each chord of the
// cycle (306).

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include <iterator>

namespace {

// The syllables of the pop-vocal voice by tune number, for the comments.
const char* Syllable(int tune)
{
    // The position in this table is the tune number that the sets write into note info 6. Entries
    // 5, 6 and 10 are the ones PutNotEe tests for, and 11 is the number set 301 writes, so the
    // order must not change.
    static constexpr const char* kNames[] = {"Haa_f", "Daa_f", "Baa_f", "Hoo_f", "Doo_f", "Hee",   "Bee",
                                             "Waa_f", "Yaa_f", "Yoo_f", "Wee",   "Legato", "Shoo_f"};
    // Numbers outside the table, negative ones included, give a dash. The name goes only into the
    // comment after the value, so an unknown number is still written to the set unchanged.
    return tune >= 0 && tune < int(std::size(kNames)) ? kNames[tune] : "-";
}

} // namespace

// Writes set 300, which changes the key stored in note info 2. Set 301 compares keys through the
// same field, so it sees the moved key if this set has run before it.
int CRuleSmithDataStrings::MakeTransRangeVocal()
{
    Head(300, "TransRangeVocal", 0);
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val1)");
    if (m_bPopVocalBoys) {
        Put("; notes from F2 up go two octaves up, to the girls' range");
        // The comparison is strict, so 52 as the limit lets key 53 through, which becomes 77. Keys
        // up to 52 stop at the break and stay as they are.
        Put("#func2:CQuarnSrchValMore( _val1, 52, &_val2)");
        Put("#func3:CQuarnSrchBreak( _val2)");
        Put("#val4: _val1 + 24");
    } else {
        Put("; notes below F2 go two octaves down, to the boys' range");
        // The limit of 53 is the mirror of the other branch: key 52 becomes 28, and 53 and above
        // are left alone.
        Put("#func2:CQuarnSrchValLess( _val1, 53, &_val2)");
        Put("#func3:CQuarnSrchBreak( _val2)");
        Put("#val4: _val1 - 24");
    }
    Put("#prob:1");
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 2, _val4)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Key\", _val4)");
    return 1;
}

// Writes set 301. It takes the chord out of set 302's numbering and gives it its own tune number,
// so it has to run before set 302 reaches the note.
int CRuleSmithDataStrings::MakeChangeLegatoActive()
{
    Head(301, "ChangeLegatoActive", 0);
    Put("; a chord head joined without a gap to a fast chord of another key is sung legato");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#func2:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val2) ");
    Put("#func3:CQuarnSrchBreak( _val2)");
    Put("#val3:_evnt1.Prob499");
    Put("#func4:CQuarnSrchBreak( _val3)");
    Put("#func5:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val4)");
    Put("#func6:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val5)");
    Put("#func7:CQuarnSrchValCmp( _val4, _val5, 0, &_val6)");
    // The comparison gives 1 for equal keys, while a break stops on 0. Inverting it makes a
    // repeated key end the set, so only a change of key is sung legato.
    Put("#val7: 1 - _val6");
    Put("#func8:CQuarnSrchBreak( _val7)");
    Put("#val8:_evnt1.Prob35");
    Put("#func11:CQuarnSrchBreak( _val8)");
    Put("#prob:1");
    Put("#func9:CQuarnSrchSetSearched( 1, _thisEvnt, 302)  ; out of the cycle");
    Put("#func10:CQuarnSrchPutNoteInfo( _thisEvnt, 6, 11)  ; Legato");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Key\", _val4)");
    return 1;
}

// Writes set 302, which continues from the last chord that has a cycle position. Legato chords
// have none, so they use up no number: 3, a legato chord, then 4. Each chord builds on an earlier
// result, which requires handling in time order.
int CRuleSmithDataStrings::MakeAssgnCycleOrderChord()
{
    Head(302, "AssgnCycleOrderChord", 0);
    Put("; the cycle position 1 to 8 of a chord head, from 1 again after a rest");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#func2:CQuarnSrchProbWrkPre(302, &_evnt1, &_val2)");
    Put("#val3:_evnt1.Prob302");
    Put("#val4: _val3 + 1");
    Put("#func3:CQuarnSrchSelSw( _val2, 1, _val4, &_val5)");
    // The remainder turns 9 back into 1, but it also turns 8 into 0. The switch below puts the 8
    // back, so the position stays between 1 and 8.
    Put("#func4:CQuarnSrchRem( _val5, 8, &_val6)");
    Put("#func5:CQuarnSrchValCmp( _val6, 0, 0, &_val7)");
    Put("#func6:CQuarnSrchSelSw( _val7, _val6, 8, &_val8)");
    // This looks for the chord head directly before, legato or not, whereas the count above looks
    // for the last numbered one. The rest that restarts the cycle is therefore judged at the real
    // neighbour.
    Put("#func7:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val9)");
    Put("#val10:_evnt2.Prob36");
    Put("#func8:CQuarnSrchSelSw( _val10, _val8, 1, &_val11)");
    Put("#prob:_val11");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"?/8\", _val11)");
    return 1;
}

// Writes set 303. Both tables are resolved for the cycle position and the tempo then picks one
// result. There is no break, so every note the set handles gets a tune number in note info 6,
// which sets 304 and 305 build on.
int CRuleSmithDataStrings::MakeChangeSyllableCyclePopVocal()
{
    Head(303, "ChangeSyllableCyclePopVocal", 0);
    Put("; the syllable of the cycle position; the standard table above the tempo threshold");
    PutF("#val5:%d  ; tempo threshold", static_cast<int>(m_ulPopVocalTempoThre));
    Put("#val1:_thisEvnt.Prob127");
    for (int k = 0; k < 8; ++k)
        PutF("#val%d:%d  ; %s", 27 + k, m_cPopVocalLumoNo1[k], Syllable(m_cPopVocalLumoNo1[k]));
    // The ninth entry is the start value of the selection chain. It remains for a chord head
    // without a cycle position, since none of the eight comparisons then matches.
    PutF("#val26:%d  ; %s", m_cPopVocalLumoNo1[8], Syllable(m_cPopVocalLumoNo1[8]));
    Put("#val2:_thisEvnt.Prob302");
    for (int p = 1; p <= 8; ++p)
        PutF("#func%d:CQuarnSrchValCmp( _val2, %d, 0, &_val%d)", 4 + p, p, 9 + p);
    // Each step keeps the value so far unless its own position matches. For position 3 only _val12
    // is 1, so the ninth entry passes two steps, _val29 replaces it in the third and the remaining
    // steps hand it on to _val3.
    Put("#func13:CQuarnSrchSelSw( _val10, _val26, _val27, &_val18)");
    Put("#func14:CQuarnSrchSelSw( _val11, _val18, _val28, &_val19)");
    Put("#func15:CQuarnSrchSelSw( _val12, _val19, _val29, &_val20)");
    Put("#func16:CQuarnSrchSelSw( _val13, _val20, _val30, &_val21)");
    Put("#func17:CQuarnSrchSelSw( _val14, _val21, _val31, &_val22)");
    Put("#func19:CQuarnSrchSelSw( _val15, _val22, _val32, &_val23)");
    Put("#func20:CQuarnSrchSelSw( _val16, _val23, _val33, &_val24)");
    Put("#func21:CQuarnSrchSelSw( _val17, _val24, _val34, &_val3)");
    Put("; the slow table");
    for (int k = 0; k < 8; ++k)
        PutF("#val%d:%d  ; %s", 51 + k, m_cPopVocalLumoNo2[k], Syllable(m_cPopVocalLumoNo2[k]));
    PutF("#val25:%d  ; %s", m_cPopVocalLumoNo2[8], Syllable(m_cPopVocalLumoNo2[8]));
    Put("#func31:CQuarnSrchSelSw( _val10, _val25, _val51, &_val42)");
    for (int p = 2; p <= 8; ++p) {
        // The last step writes _val4, which the tempo switch reads. Following the numbering would
        // give _val49, and that one holds the chord head's syllable further down.
        if (p < 8)
            PutF("#func%d:CQuarnSrchSelSw( _val%d, _val%d, _val%d, &_val%d)", 30 + p, 9 + p, 40 + p, 50 + p, 41 + p);
        else
            PutF("#func%d:CQuarnSrchSelSw( _val%d, _val%d, _val%d, &_val4)", 30 + p, 9 + p, 40 + p, 50 + p);
    }
    Put("#func2:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val6)");
    // A tempo equal to the threshold still takes the slow table. With a threshold of 100, tempo
    // 100 uses _val4 and 101 uses _val3.
    Put("#func3:CQuarnSrchValMore( _val6, _val5, &_val7)");
    Put("#func4:CQuarnSrchSelSw( _val7, _val4, _val3, &_val59)");
    Put("; the other notes of a chord take their chord head's syllable");
    // The syllable is copied from the nearest earlier chord head, so that head must have its note
    // info 6 written before the other notes of its chord are handled.
    Put("#func1:CQuarnSrchProbPre2( 127, _thisEvnt, &_evnt1, &_val9)");
    Put("#func40:CQuarnSrchGetNoteInfo( _evnt1, 6, &_val49)");
    Put("#func41:CQuarnSrchSelSw( _val1, _val49, _val59, &_val8)");
    Put("#func18:CQuarnSrchPutNoteInfo( _thisEvnt, 6, _val8)");
    Put("#prob:1");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Tune_PopVocal\", _val8)");
    return 1;
}

// The Ee syllables (Hee, Bee and Wee) have no vibrato and no p form.
void CRuleSmithDataStrings::PutNotEe()
{
    Put("#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val6)");
    Put("#func6:CQuarnSrchValCmp( _val6, 5, 0, &_val8)");
    Put("#func7:CQuarnSrchValCmp( _val6, 6, 0, &_val9)");
    Put("#func8:CQuarnSrchValCmp( _val6, 10, 0, &_val10)");
    Put("#val11: _val8 + _val9 + _val10");
    Put("#func9:CQuarnSrchValMore( _val11, 0, &_val12)");
    Put("#val13: 1 - _val12");
    Put("#func10:CQuarnSrchBreak( _val13)");
}

// Writes set 304, whose vibrato form is the tune number plus 100: Hoo_f, number 3, becomes 103.
// The write depends on _val5, so a note that fails the length test keeps its number.
int CRuleSmithDataStrings::MakeChangeVibLong()
{
    Head(304, "ChangeVibLong", 0);
    Put("; a long note sings the vibrato form of its syllable");
    PutNotEe();
    Put("#val1:1840");
    Put("#func1:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val2)");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val3)");
    Put("#val4: _val3 * ( _val2 / 120)");
    Put("#func3:CQuarnSrchValMore( _val4, _val1, &_val5)");
    Put("#prob:_val5");
    Put("#val7: _val6 + 100");
    Put("#func5:CQuarnSrchPutNoteInfoType(_val5 , _thisEvnt, 6, _val7)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"PutNoteInfo\", _val7)");
    return 1;
}

// Writes set 305, whose p form is the tune number plus 50. The offset goes onto whatever note info
// 6 holds, so a note already changed from 3 to 103 by set 304 becomes 153.
int CRuleSmithDataStrings::MakeChange_p_f_PopVocal()
{
    Head(305, "Change_p_f_PopVocal", 0);
    Put("; a soft note sings the p form of its syllable");
    PutNotEe();
    Put("#val2:80");
    Put("#val1:_thisEvnt.Velo");
    // Velocity 79 is still soft and 80 is not. The probability below is 1 in both cases, so the
    // mark of this set does not tell whether the p form was chosen.
    Put("#func1:CQuarnSrchValLess( _val1, _val2, &_val3)");
    Put("#prob:1");
    Put("#val7: _val6 + 50");
    Put("#func5:CQuarnSrchPutNoteInfoType(_val3 , _thisEvnt, 6, _val7)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"PutNoteInfo\", _val7)");
    return 1;
}

// Writes set 306, which creates one extra note per numbered chord. Notes without a position from
// set 302 stop at the second break, which leaves out legato chords and the lower notes of a chord.
int CRuleSmithDataStrings::MakeBreathNoiseVocal()
{
    Head(306, "BreathNoiseVocal", 0);
    Put("; a breath before each chord of the cycle: effect keys 100 to 107, velocity 1 to 30");
    Put("#val15:_thisEvnt.Prob299");
    Put("#func10:CQuarnSrchBreak( _val15)");
    Put("#val2:_thisEvnt.Prob302");
    Put("#func2:CQuarnSrchBreak( _val2)");
    Put("#func6:CQuarnSrchValLess( _val2, 9, &_val10)");
    Put("#func7:CQuarnSrchBreak( _val10)");
    Put("#val5: 0.5");
    Put("#val13:60");
    Put("#val14:480");
    Put("; half the chord's loudest velocity, the chord's shortest length");
    Put("#func8:CQuarnSrchClrAllArrayEvnt()");
    Put("#func1:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val3)");
    Put("#func3:CQuarnSrchPutArrayEvntAry( _ary1, &_val1)");
    Put("#func4:CQuarnSrchEvaArrayEvntRng( 6, &_val4)");
    Put("#val6: _val4 * _val5");
    Put("#func17:CQuarnSrchLim( _val6, 1, 127, &_val7)");
    Put("#func5:CQuarnSrchEvaArrayEvntRng( 4, &_val8)");
    Put("#func9:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val17)");
    // The length limits of 60 and 480 ticks hold at tempo 120 and follow the tempo, so they stand
    // for the same playing time throughout. At tempo 60 they are 30 and 240.
    Put("#val18: _val13 * ( _val17 /120)");
    Put("#val19: _val14 * ( _val17 /120)");
    Put("#func12:CQuarnSrchLim( _val8, _val18, _val19, &_val9)");
    Put("; the position's key and velocity range");
    // The numbers skip 12 and 17 because the two limit functions above already use them.
    static constexpr int kPositionFuncs[8] = {11, 13, 14, 15, 16, 18, 19, 20};
    for (int p = 1; p <= 8; ++p)
        PutF("#func%d:CQuarnSrchValCmp( _val2, %d, 0, &_val%d) ", kPositionFuncs[p - 1], p, 19 + p);
    for (int p = 1; p <= 8; ++p)
        PutF("#val%d:%d", 35 + p, 99 + p);
    // The start value 108 is replaced for every position from 1 to 8, so it never becomes the key.
    // Position 1 gives 100 and position 8 gives 107.
    Put("#func21:CQuarnSrchSelSw( _val20, 108, _val36, &_val28)");
    for (int p = 2; p <= 8; ++p) {
        if (p < 8)
            PutF("#func%d:CQuarnSrchSelSw( _val%d, _val%d, _val%d, &_val%d)", 20 + p, 19 + p, 26 + p, 35 + p, 27 + p);
        else
            PutF("#func%d:CQuarnSrchSelSw( _val%d, _val%d, _val%d, &_val11)", 20 + p, 19 + p, 26 + p, 35 + p);
    }
    // Each position has its own pair of velocity limits, although all pairs are equal here. The
    // lower ones are the odd values _val45 to _val59, the upper ones the even values _val46 to
    // _val60.
    for (int p = 1; p <= 8; ++p) {
        PutF("#val%d:1", 43 + 2 * p);
        PutF("#val%d:30", 44 + 2 * p);
    }
    Put("#func29:CQuarnSrchSelSw( _val20, 1, _val45, &_val65)");
    for (int p = 2; p <= 8; ++p)
        PutF("#func%d:CQuarnSrchSelSw( _val%d, _val%d, _val%d, &_val%d)", 29 + p, 19 + p, 63 + p, 43 + 2 * p, 64 + p);
    Put("#func38:CQuarnSrchSelSw( _val20, 127, _val46, &_val73)");
    for (int p = 2; p <= 8; ++p)
        PutF("#func%d:CQuarnSrchSelSw( _val%d, _val%d, _val%d, &_val%d)", 37 + p, 19 + p, 71 + p, 44 + 2 * p, 72 + p);
    Put("#val63:1");
    Put("#val64:127");
    // Maps 1 to 127 linearly onto the position's range. A loudest velocity of 100 is halved to 50
    // and gives 49 * 29 / 126 + 1, about 12.3. At the factor 0.5 even 127 gives only about 15.4.
    Put("#val61:(_val7 - _val63) * (_val80 - _val72) / (_val64 - _val63) + _val72");
    Put("#func30:CQuarnSrchLim( _val61, _val72, _val80, &_val12)");
    Put("#prob:1");
    // The last three arguments are length, key and velocity, in that order; the debug lines below
    // show the same values.
    Put("#exp1:CQuarnExpCreNote( 1{_thisEvnt},0,0,_val9,_val11,_val12)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"生成Key\", _val11)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"生成Velo\", _val12)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"生成Dur\", _val9)");
    return 1;
}
