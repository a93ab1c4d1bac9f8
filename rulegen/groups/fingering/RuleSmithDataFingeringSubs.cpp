// The string and fret arithmetic of the rule text, which the fingering sets,
// the bass sets and a fret-noise set call. Everything is computed in six
// string slots, 0 the highest string: an instrument of n strings uses the
// lowest n slots, and the empty slots above them carry key 127, which no note
// lies above. A fixed string with register value g is coded 2 to the power g,
// a set of strings as the sum of their codes.

#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

// Writes helper sets as rule text: each Make method opens its set with BeginSub and prints
// numbered registers, so the arithmetic happens when the text is evaluated, not here. The sets
// that choose strings or frets begin with the call printed by this method, which fills _val1 to
// _val6 with the open keys of set 8, so they keep their own inputs and results out of those six
// registers. convGenInfo supplies the code of one fixed string; such codes, added up, give a mask
// of the kind rewritableGenInfo splits into slot bits. Registers are wired together by number
// alone, so renumbering one means following it through the whole set.
void CRuleSmithDataFingering::PutOpenKeys() { Put("#sub8( &_val1, &_val2, &_val3, &_val4, &_val5, &_val6 )"); }

int CRuleSmithDataFingering::MakeSetOpenGen()
{
    BeginSub(8, "SetOpenGen", "the open keys of string slots 0 (highest) to 5; unused slots 127");
    // The string count must not exceed 6, since slot 5 reads keys[n - 1].
    const int n = GenNum();
    const signed char keys[] = {m_cFngrOpenGenKey1, m_cFngrOpenGenKey2, m_cFngrOpenGenKey3,
                                m_cFngrOpenGenKey4, m_cFngrOpenGenKey5, m_cFngrOpenGenKey6};
    for (int slot = 0; slot < 6; ++slot) {
        // Aligns the strings with the low end of the slots. With n = 4, slots 0 and 1 give -2 and
        // -1 and get 127, while slot 2 gives 0 and takes m_cFngrOpenGenKey1.
        const int string = slot - 6 + n;
        PutF("#val%d:%d", slot + 1, string >= 0 ? int(keys[string]) : 127);
    }
    for (int slot = 1; slot <= 6; ++slot)
        PutF("#out%d:_val%d", slot, slot);
    return 1;
}

// Counts down the slots whose open key lies above the note. This needs open keys that fall from
// slot 0 to slot 5, because the sum expects the comparison results to be a run of ones followed by
// zeros.
int CRuleSmithDataFingering::MakeAbleHigherGen()
{
    BeginSub(1, "ableHigherGen", "the highest string slot on which the note can be played");
    Put("#in1:_evnt1");
    PutOpenKeys();
    // Slot 5 is not compared: a note below the open keys of slots 0 to 4 ends up there even if it
    // is below slot 5 too.
    for (int slot = 0; slot < 5; ++slot)
        PutF("#func%d:CQuarnSrchKeyLess( _evnt1, _val%d, &_val%d)", slot + 1, slot + 1, slot + 11);
    // Just the term at the change from 1 to 0 survives. For open keys 64, 59, 55, 50, 45, 40 and
    // key 52, _val11 to _val13 are 1 and _val14 and _val15 are 0, so the third term gives slot 3.
    // With no ones the sum is 0, the highest slot.
    Put("#val7:(1-_val12)*_val11+(2*(1-_val13)*_val12)+(3*(1-_val14)*_val13)+(4*(1-_val15)*_val14)+(5*_val15)");
    Put("#out1:_val7");
    return 1;
}

// Computes the fret on all six slots, blanks all but the requested one to 0 and adds them up, as
// the text has no indexed access. The result is negative when the note lies below the open key of
// that slot.
int CRuleSmithDataFingering::MakeWhichPos()
{
    BeginSub(2, "whichPos", "the fret of the note on a string slot; 0 outside slots 0 to 5");
    Put("#in1:_evnt1");
    Put("#in2:_val31  ; string slot");
    PutOpenKeys();
    for (int slot = 0; slot < 6; ++slot)
        PutF("#val%d:_evnt1.Key - _val%d", slot + 11, slot + 1);
    // Slot 0 needs no subtraction, so _val31 itself is its switch and the loop starts at 1. For
    // key 52 on slot 3 with open key 50, _val34 is 0 and lets fret 2 through; the other five
    // switches are non-zero and give 0.
    for (int slot = 1; slot < 6; ++slot)
        PutF("#val%d:_val31 - %d", slot + 31, slot);
    // Only on the requested slot is the switch 0, which keeps the fret.
    for (int slot = 0; slot < 6; ++slot)
        PutF("#func%d:CQuarnSrchSelSw( _val%d, _val%d, 0, &_val%d)", slot + 1, slot + 31, slot + 11, slot + 21);
    Put("#val7:_val21+_val22+_val23+_val24+_val25+_val26");
    Put("#out1:_val7");
    return 1;
}

// Passes the stored string on unchanged and derives from it a code that can be summed into a mask
// without further tests.
int CRuleSmithDataFingering::MakeConvGenInfo()
{
    BeginSub(3, "convGenInfo", "the stored string, whether it may be rewritten (40), and the code of a fixed string");
    Put("#in1:_evnt1");
    Put("#func1:CQuarnSrchGetGen( _evnt1, &_val1)");
    Put("#func2:CQuarnSrchValCmp( _val1, 40, 0, &_val2)");
    Put("#func3:CQuarnSrchIsEvnt( _evnt1, &_val3)");
    Put("#func4:CQuarnSrchPow( 2, _val1, &_val4)");
    // The code drops to 0 for a rewritable string and for a missing note, so neither adds a bit to
    // a mask. A note fixed on string 2 gives 4; the value 40 gives 0.
    Put("#val5:_val4*(1-_val2)*_val3");
    Put("#out1:_val1");
    Put("#out2:_val2");
    Put("#out3:_val5");
    return 1;
}

// Marks the unused upper slots as taken, so that a caller looking at the bits or their count does
// not need to know the string count.
int CRuleSmithDataFingering::MakeRewritableGenInfo()
{
    BeginSub(4, "rewritableGenInfo", "the six slot bits of a string mask, the unused upper slots set, and their count");
    Put("#in1:_val1");
    PutF("#val9:%d", GenNum());
    // Slot i is unused when the string count is below 6 - i. With 4 strings, 4 < 6 and 4 < 5 hold,
    // so _val10 and _val11 are 1 and the rest 0.
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchValLess( _val9, %d, &_val%d)", i + 1, 6 - i, i + 10);
    // The bits are added, not or-ed, so the mask coming in must not hold an unused slot already:
    // the sum would carry into the next slot. Mask 4 on 4 strings becomes 4 + 1 + 2 = 7, which
    // gives bits 0 to 2 and a count of 3.
    Put("#val16:_val1 + (1*_val10)");
    for (int i = 1; i < 6; ++i)
        PutF("#val%d:_val%d + (%d*_val%d)", i + 16, i + 15, 1 << i, i + 10);
    for (int slot = 0; slot < 6; ++slot)
        PutF("#func%d:CQuarnSrchGetBit( _val21, %d, &_val%d)", slot + 7, slot, slot + 2);
    Put("#val8:_val2+_val3+_val4+_val5+_val6+_val7");
    for (int k = 1; k <= 6; ++k)
        PutF("#out%d:_val%d", k, k + 1);
    Put("#out7:_val8");
    return 1;
}

// Scores each slot and takes the best score, so a slot that is taken or out of reach simply scores
// 0.
int CRuleSmithDataFingering::MakeAbleHigherGen2()
{
    BeginSub(5, "ableHigherGen2",
             "the highest free slot on which the note lies at or above the fret of the position less 4, or is the "
             "open string; 6 when there is none");
    Put("#in1:_evnt1");
    Put("#in2:_val27  ; free-string mask");
    Put("#in3:_val8  ; largest position so far");
    PutOpenKeys();
    Put("#val9:_val8-4");
    // Holds the lower limit at 0. A position of 2 would otherwise give -2 and admit notes lying
    // below the open string.
    Put("#func12:CQuarnSrchSelType( 0, 0, _val9, &_val44)");
    for (int slot = 0; slot < 6; ++slot)
        PutF("#val%d:_val%d + _val44", slot + 45, slot + 1);
    // Registers of the free bits; the score line below reads them through the same table.
    const int freeBit[] = {28, 31, 34, 37, 40, 43};
    for (int slot = 0; slot < 6; ++slot)
        PutF("#func%d:CQuarnSrchGetBit( _val27, %d, &_val%d)", slot + 1, slot, freeBit[slot]);
    for (int slot = 0; slot < 6; ++slot)
        PutF("#func%d:CQuarnSrchKeyLess( _evnt1, _val%d, &_val%d)", slot + 13, slot + 45, slot + 10);
    // An exact match with the open key lifts the lower limit, since an open string needs no hand
    // position.
    for (int slot = 0; slot < 6; ++slot)
        PutF("#func%d:CQuarnSrchKeyCmp( _evnt1, _val%d, &_val%d)", slot + 19, slot + 1, slot + 51);
    // The higher a slot, the more its score weighs.
    for (int slot = 0; slot < 6; ++slot)
        PutF("#val%d:(1-(_val%d*(1-_val%d)))*_val%d *%d", slot + 16, slot + 10, slot + 51, freeBit[slot], 6 - slot);
    Put("#func7:CQuarnSrchSelType( 0, _val21, _val20, &_val22)");
    Put("#func8:CQuarnSrchSelType( 0, _val22, _val19, &_val23)");
    Put("#func9:CQuarnSrchSelType( 0, _val23, _val18, &_val24)");
    Put("#func10:CQuarnSrchSelType( 0, _val24, _val17, &_val25)");
    Put("#func11:CQuarnSrchSelType( 0, _val25, _val16, &_val26)");
    // Turns the score back into a slot: 3 gives slot 3, and 0, when no slot qualifies, gives 6.
    Put("#val7:6-_val26");
    Put("#out1:_val7");
    return 1;
}

// Finds both extremes with the same chain of pairwise maxima, the smallest by way of mirrored
// values. Zero positions are left out of the minimum, so an open string does not widen the span.
int CRuleSmithDataFingering::MakeComparePos()
{
    BeginSub(6, "comparePos",
             "the largest and the smallest non-zero of six positions, and 1 when they lie less than 5 frets apart");
    for (int k = 1; k <= 6; ++k)
        PutF("#in%d:_val%d", k, k);
    Put("#func1:CQuarnSrchSelType( 0, _val1, _val2, &_val7)");
    Put("#func2:CQuarnSrchSelType( 0, _val7, _val3, &_val8)");
    Put("#func3:CQuarnSrchSelType( 0, _val8, _val4, &_val9)");
    Put("#func4:CQuarnSrchSelType( 0, _val9, _val5, &_val10)");
    Put("#func5:CQuarnSrchSelType( 0, _val10, _val6, &_val11)");
    for (int k = 1; k <= 6; ++k)
        PutF("#func%d:CQuarnSrchValMore( _val%d, 0, &_val%d)", k + 5, k, k + 11);
    // Positions lie below 50: the largest of 50 - p is the smallest p.
    for (int k = 1; k <= 6; ++k)
        PutF("#val%d:(50-_val%d)*_val%d", k + 17, k, k + 11);
    Put("#func12:CQuarnSrchSelType( 0, _val18, _val19, &_val24)");
    Put("#func13:CQuarnSrchSelType( 0, _val24, _val20, &_val25)");
    Put("#func14:CQuarnSrchSelType( 0, _val25, _val21, &_val26)");
    Put("#func15:CQuarnSrchSelType( 0, _val26, _val22, &_val27)");
    Put("#func16:CQuarnSrchSelType( 0, _val27, _val23, &_val28)");
    // The last factor is 0 when no position is above 0; without it the smallest would come out as
    // 50. For 3, 0, 5, 0, 0, 7 the mirrored maximum is 47, so the smallest is 3, the span 7 - 3 =
    // 4, and the third output 1. Six zeros also give 1.
    Put("#val29:(50-_val28)*(1-((1-_val12)*(1-_val13)*(1-_val14)*(1-_val15)*(1-_val16)*(1-_val17)))");
    Put("#val30:_val11-_val29");
    Put("#func17:CQuarnSrchValLess( _val30, 5, &_val31)");
    Put("#out1:_val11");
    Put("#out2:_val29");
    Put("#out3:_val31");
    return 1;
}

int CRuleSmithDataFingering::MakeWhichPos2()
{
    BeginSub(7, "whichPos2", "the fret of the note on a string slot, or its stored position when it is fixed");
    Put("#in1:_evnt1");
    Put("#in2:_val27  ; string slot");
    Put("#in3:_val28  ; rewritable");
    PutOpenKeys();
    for (int slot = 0; slot < 6; ++slot)
        PutF("#val%d:_evnt1.Key - _val%d", slot + 11, slot + 1);
    // These registers step around _val11 to _val16, which hold the frets.
    const int requested[] = {8, 9, 10, 17, 18, 19};
    for (int slot = 0; slot < 6; ++slot)
        PutF("#func%d:CQuarnSrchValCmp( _val27, %d, 0, &_val%d)", slot + 1, slot, requested[slot]);
    // The switches work the other way round from whichPos: ValCmp gives 1 on the requested slot,
    // so the fret is the second choice here. A slot of 6, as ableHigherGen2 returns for none,
    // matches nothing and leaves 0.
    for (int slot = 0; slot < 6; ++slot)
        PutF("#func%d:CQuarnSrchSelSw( _val%d, 0, _val%d, &_val%d)", slot + 9, requested[slot], slot + 11, slot + 20);
    Put("#val26:_val20+_val21+_val22+_val23+_val24+_val25");
    Put("#func7:CQuarnSrchGetPos( _evnt1, &_val29)");
    // The computed fret is taken when _val28 is 1, the stored position when it is 0.
    Put("#func8:CQuarnSrchSelSw( _val28, _val29, _val26, &_val7)");
    Put("#out1:_val7");
    return 1;
}

// Uses the one event array twice: first for the next chord, then for the candidates picked from
// it.
int CRuleSmithDataFingering::MakeNextSameGenNote()
{
    BeginSub(18, "NextSameGenNote",
             "of the next chord, the earliest note on the note's key or, when switched on, on its string");
    Put("#in1:_evnt1");
    Put("#in2:_val1  ; harmony tolerance in ticks");
    Put("#in3:_val2  ; also the same string");
    Put("#func1:CQuarnSrchWrkNonChord( _evnt1, _val1, &_evnt3)");
    // The array outlives a single call, so it is emptied before the chord goes in.
    Put("#func2:CQuarnSrchClrAllArrayEvnt()");
    Put("#func3:CQuarnSrchGetChord( _evnt3, &_ary2, &_val8)");
    Put("#func4:CQuarnSrchPutArrayEvntAry( _ary2, &_val9)");
    // Without a next note the chord list is not read and the array variable
    // keeps the chord of an earlier call: nothing is to be found then.
    Put("#func16:CQuarnSrchIsEvnt( _evnt3, &_val10)");
    Put("#val11:1 - _val10");
    Put("#func17:CQuarnSrchClrAllArrayEvntType( _val11)");
    Put("#func5:CQuarnSrchRmvArrayEvntType( 0, _evnt3.Time, &_val4)");
    Put("#func6:CQuarnSrchSortArrayEvntType( 2, &_val5)");
    Put("#func7:CQuarnSrchGetArrayEvntType( 0, _evnt1.Key, &_evnt4)");
    Put("#func8:CQuarnSrchGetGen( _evnt1, &_val7)");
    Put("#func9:CQuarnSrchGetArrayEvntType( 4, _val7, &_evnt5)");
    // Both candidates are already held in _evnt4 and _evnt5, so the chord can be cleared to make
    // room for them.
    Put("#func10:CQuarnSrchClrAllArrayEvnt()");
    Put("#func11:CQuarnSrchPutArrayEvnt( 0, _evnt4)");
    // The string candidate joins only when _val2 is on. It must be in before the sort, because
    // entry 0 is taken as the result afterwards.
    Put("#func12:CQuarnSrchPutArrayEvntType( _val2, 1, _evnt5)");
    Put("#func13:CQuarnSrchSortArrayEvntType( 2, &_val6)");
    Put("#func14:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    Put("#func15:CQuarnSrchIsEvnt( _evnt2, &_val3)");
    Put("#out1:_evnt2");
    Put("#out2:_val3");
    return 1;
}
