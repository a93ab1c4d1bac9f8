// Where a phrase begins: five evaluations of a chord head (a rest or a leap
// before it, a rest wider than those around it, the turn of a fast run, a
// bar head in a dense passage, too long a bow) and set 198 "PhraseStart",
// which joins them with the velocity and controller-11 evaluations. Brass
// parts are judged by the same sets with the Brass group's thresholds.

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include "platform/CRuntime.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"

#include <cstdint>

namespace {

// The thresholds of the evaluations: the Strings group's, or in the brass
// category the Brass group's.
struct PhraseValues {
    // Set 193 tests a rest, in group times, for being strictly wider than this value, so a rest
    // exactly as wide does not count.
    double gap1;
    signed char intv1;
    double gap2;
    // Set 195 writes this as whole ticks, so any fraction is dropped: 120.9 tests spacings against
    // 120.
    double step3;
    double balance4;
    double veloRatio5;
    double bowTime5;
    // Limits for the average velocity divided by 127 in set 197. The speed pair below limits the
    // number of chord heads divided by 16 in the same formula.
    double veloMin;
    double veloMax;
    double speedMin;
    double speedMax;
};

// The initialiser fills PhraseValues by position, so its order has to follow the fields exactly.
// Two doubles swapped here would still compile and silently exchange thresholds.
PhraseValues ValuesOf(const CRuleSmithStringsPrm& s)
{
    return {s.m_dEvaPhraseStart1Gap,        s.m_cEvaPhraseStart1Intv,       s.m_dEvaPhraseStart2Gap,
            s.m_dEvaPhraseStart3Step,       s.m_dEvaPhraseStart4PutBalance, s.m_dEvaPhraseStart5VeloRatio,
            s.m_dEvaPhraseStart5BowTime,    s.m_dChange_p_VeloMin,          s.m_dChange_p_VeloMax,
            s.m_dChange_p_SpeedMin,         s.m_dChange_p_SpeedMax};
}

// The brass counterpart fills the same fields in the same order. Its velocity and speed limits
// come from the normal brass ranges, so the evaluations need no branch of their own for them.
PhraseValues ValuesOf(const CRuleSmithBrassPrm& b)
{
    return {b.m_dEvaPhraseStart1Gap,         b.m_cEvaPhraseStart1Intv,       b.m_dEvaPhraseStart2Gap,
            b.m_dEvaPhraseStart3Step,        b.m_dEvaPhraseStart4PutBalance, b.m_dEvaPhraseStart5VeloRatio,
            b.m_dEvaPhraseStart5BowTime,     b.m_dChangeBrassNormalVeloMin,  b.m_dChangeBrassNormalVeloMax,
            b.m_dChangeBrassNormalSpeedMin,  b.m_dChangeBrassNormalSpeedMax};
}

// Each evaluation fetches its thresholds here, so the choice between the two groups is made in one
// place. A missing owner set counts as not brass and leaves the Strings values in force.
PhraseValues Values(const CRuleSmithDataStrings& strings)
{
    CRuleSmithParamSet* owner = OwnerSet(strings);
    if (owner && owner->m_iCategory == 3)
        return ValuesOf(owner->Brass());
    return ValuesOf(strings);
}

// A double cut toward zero, as the bow time and the run step are written.
int Cut(double v) { return SaturateToInt32(v); }

} // namespace

// Writes set 193, which computes six independent 0 or 1 conditions and adds them up, so a single
// one is enough. Sets 195 to 198 read the result as Prob193 and therefore depend on this set
// having run.
int CRuleSmithDataStrings::MakeEvaPhraseStart1()
{
    const PhraseValues v = Values(*this);
    Head(193, "EvaPhraseStart1", 0);
    Put("; a rest, more voices, an earlier harmony, a leap or a repeated top note before the chord");
    // Thresholds of type double are written with two decimals. The set compares against the
    // rounded figure, so finer steps in a preset have no effect.
    PutF("#val22:%5.2lf  ; rest after the previous chord, group times", v.gap1);
    PutF("#val23:%d  ; top-note leap, semitones", v.intv1);
    PutF("#val32:%d  ; a beat head counts", m_bEvaPhraseStartBeat);
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("; beat head within 20 ticks");
    // The shift moves a slightly early note past the beat line. A note 15 ticks early then reads
    // as tick 5 of the new beat instead of a tick near the end of the old one.
    PutF("#val33:_thisEvnt.Time + %d", 20);
    Put("#func30:CQuarnSrchTimeToMeas( _val33, &_str1)");
    Put("#func32:CQuarnSrchMeasToTick( _str1, &_val34)");
    PutF("#func34:CQuarnSrchValCmp( _val34, 0, %d, &_val35)", 20);
    Put("#val36:_val32 * _val35");
    Put("; rest before the chord; 1 without a previous chord");
    Put("#func2:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val3)");
    Put("#val2:_evnt1.Prob19");
    Put("#func3:CQuarnSrchValMore( _val2, _val22, &_val4)");
    // The first argument selects: 0 takes the second argument, 1 the third. With no previous chord
    // _val3 is 0 and the result is the constant 1, so the opening chord passes whatever the later
    // comparisons yield.
    Put("#func4:CQuarnSrchSelSw( _val3, 1, _val4, &_val5)");
    Put("; more notes than the previous chord");
    Put("#func20:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val6)");
    Put("#func21:CQuarnSrchGetChord( _evnt1, &_ary2, &_val7)");
    Put("#func5:CQuarnSrchValMore( _val6, _val7, &_val8)");
    Put("; a harmony note of another player starting after the previous chord");
    Put("#func6:CQuarnSrchGetHarmo( _thisEvnt, &_ary3, &_val25)");
    Put("#func22:CQuarnSrchGetExvAry( _ary3, _ary1, &_ary4, &_val26)");
    Put("#func25:CQuarnSrchClrAllArrayEvnt()");
    Put("#func26:CQuarnSrchPutArrayEvntAry( _ary4, &_val28)");
    Put("#func23:CQuarnSrchRmvArrayEvntType( 1, _thisEvnt.Time, &_val27)");
    // The count left in the array is tested as well as the time, because _evnt2 means nothing when
    // no harmony note remains. The product in _val9 is 0 in that case.
    Put("#func29:CQuarnSrchValMore( _val27, 0, &_val31)");
    Put("#func24:CQuarnSrchSortArrayEvntType( 3, &_val30)");
    Put("#func27:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    Put("#func28:CQuarnSrchValMore( _evnt2.Time, _evnt1.Time, &_val29)");
    Put("#val9:_val31 * _val29");
    Put("; leap of the top note, or the same top note again");
    Put("#func7:CQuarnSrchClrAllArrayEvnt()");
    Put("#func8:CQuarnSrchPutArrayEvntAry( _ary1, &_val10)");
    Put("#func9:CQuarnSrchSortArrayEvntType( 1, &_val11)");
    Put("#func10:CQuarnSrchGetArrayEvnt( 0, &_evnt4)");
    Put("#val14:_evnt4.Key");
    Put("#func11:CQuarnSrchClrAllArrayEvnt()");
    Put("#func12:CQuarnSrchPutArrayEvntAry( _ary2, &_val12)");
    Put("#func13:CQuarnSrchSortArrayEvntType( 1, &_val13)");
    Put("#func14:CQuarnSrchGetArrayEvnt( 0, &_evnt7)");
    Put("#val15:_evnt7.Key");
    // Both differences are formed so that the switch below can pick the positive one as the size
    // of the leap. From key 67 to 60, _val16 is -7 and _val17 is 7; _val18 is then 0 and selects
    // 7.
    Put("#val16:_val14 - _val15");
    Put("#val17:_val15 - _val14");
    Put("#func15:CQuarnSrchValMore( _val16, 0, &_val18)");
    Put("#func16:CQuarnSrchSelSw( _val18, _val17, _val16, &_val19)");
    Put("#func17:CQuarnSrchValMore( _val19, _val23, &_val20)");
    // Tests the signed difference for exactly 0, which is a repeated top note. The leap test
    // cannot cover this case, since a difference of 0 does not exceed a leap threshold of 0 or
    // more.
    Put("#func19:CQuarnSrchValCmp( _val16, 0,0, &_val24)");
    Put("#val21:_val5 + _val8 + _val9 + _val20 + _val24 +_val36");
    Put("#func18:CQuarnSrchBreak( _val21)");
    Put("#prob:1.00");
    return 1;
}

// Writes set 194, which compares the rest before the chord with two neighbouring rests, each
// multiplied by the factor in _val8. Both comparisons have to hold, unlike set 193, where one
// condition is enough.
int CRuleSmithDataStrings::MakeEvaPhraseStart2()
{
    const PhraseValues v = Values(*this);
    // A trumpet compares the rest before the chord with the rests after the
    // chord and after the next one; everything else looks back.
    CRuleSmithParamSet* owner = OwnerSet(*this);
    // The test for a missing owner and for the brass category comes first, so Brass() is read only
    // for a part that belongs to that group.
    const bool forward = owner && owner->m_iCategory == 3 && owner->Brass().m_cLumoBrass == 0;
    Head(194, "EvaPhraseStart2", 0);
    Put("; the rest before the chord is wider than the rests around it");
    PutF("#val8:%5.2lf", v.gap2);
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#func2:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val3)");
    Put("#func3:CQuarnSrchProbWrkNext( 127, &_evnt2, &_val6)");
    Put("#func8:CQuarnSrchBreak( _val6)");
    // Looking back needs a chord before the previous one, because its Prob19 is the second rest
    // compared. Without such a chord the set stops, so an opening pair of chords gets no mark
    // here.
    if (!forward) {
        Put("#func15:CQuarnSrchProbWrkPre2( 127,_evnt1, &_evnt3, &_val17)");
        Put("#func16:CQuarnSrchBreak( _val17)");
    }
    Put("; onsets close together cut no phrase");
    Put("#val12:_thisEvnt.Prob22 + 20");
    Put("#sub10(  _thisEvnt,_evnt2, _val12, &_val13)");
    Put("#sub10(  _evnt1,_thisEvnt, _val12, &_val14)");
    Put("#val15:_val13 * _val14");
    Put("#func6:CQuarnSrchBreak( _val15)");
    Put("; rests in group times, a harmony counting as none");
    Put("#val2:_evnt1.Prob19");
    Put("#val4:_thisEvnt.Prob19");
    Put(forward ? "#val5:_evnt2.Prob19" : "#val5:_evnt3.Prob19");
    // An overlap between chords can make a rest negative. Limiting it to 0 keeps such a value from
    // entering the comparisons as a number below zero.
    Put("#func9:CQuarnSrchLim( _val2, 0, 200, &_val20)");
    Put("#func10:CQuarnSrchLim( _val4, 0, 200, &_val21)");
    Put("#func11:CQuarnSrchLim( _val5, 0, 200, &_val22)");
    // Both neighbouring rests have to exceed 0.1 group times. Against a rest of 0 the scaled
    // threshold would also be 0, and the smallest gap before the chord would then count as wider.
    Put("#func12:CQuarnSrchValMore( _val21, 0.1, &_val23)");
    Put("#func13:CQuarnSrchValMore( _val22, 0.1, &_val24)");
    Put("#val25:_val23 * _val24");
    Put("#func14:CQuarnSrchBreak( _val25)");
    // Forward uses the unlimited rests. The neighbours have already passed the 0.1 test, so the
    // only difference from the other branch is that values above 200 are not cut.
    if (forward) {
        Put("#val7:_val4 * _val8");
        Put("#val9:_val5 * _val8");
        Put("#func4:CQuarnSrchValMore( _val2, _val7, &_val10)");
        Put("#func5:CQuarnSrchValMore( _val2, _val9, &_val11)");
    } else {
        // With a factor of 1.5, a rest of 0.8 before the chord and neighbours of 0.5 and 0.4, the
        // limits are 0.75 and 0.6 and the chord passes. A neighbour of 0.6 raises its limit to 0.9
        // and stops it.
        Put("#val7:_val21 * _val8");
        Put("#val9:_val22 * _val8");
        Put("#func4:CQuarnSrchValMore( _val20, _val7, &_val10)");
        Put("#func5:CQuarnSrchValMore( _val20, _val9, &_val11)");
    }
    Put("#val16:_val10 * _val11");
    Put("#func7:CQuarnSrchBreak( _val16)");
    Put("#prob:1.00");
    return 1;
}

// Writes set 195, which looks at the chord and two chord heads on either side. It reads the marks
// of sets 193 and 194 on the following chords too, so both have to be complete beyond the current
// note.
int CRuleSmithDataStrings::MakeEvaPhraseStart3()
{
    const PhraseValues v = Values(*this);
    Head(195, "EvaPhraseStart3", 0);
    Put("; the top or the bottom of a turn inside a fast run of single notes");
    PutF("#val50:%d  ; onset spacing of a fast run, ticks", Cut(v.step3));
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#func26:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val7)");
    Put("#func24:CQuarnSrchValLess( _val7, 2, &_val12)");
    Put("#func6:CQuarnSrchBreak( _val12)");
    Put("; two chord heads on each side, all single notes");
    Put("#func2:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val3)");
    Put("#func4:CQuarnSrchProbWrkPre2( 127, _evnt1, &_evnt2, &_val2)");
    Put("#func3:CQuarnSrchProbWrkNext( 127, &_evnt3, &_val6)");
    Put("#func5:CQuarnSrchProbWrkNext2( 127, _evnt3, &_evnt4, &_val4)");
    // The product is 1 only if all four neighbours were found. One missing neighbour makes it 0
    // and ends the set before their keys are compared.
    Put("#val5:_val3 * _val2 * _val6 * _val4");
    Put("#func8:CQuarnSrchBreak( _val5)");
    Put("#func27:CQuarnSrchGetChord( _evnt1, &_ary2, &_val8)");
    Put("#func28:CQuarnSrchGetChord( _evnt2, &_ary3, &_val9)");
    Put("#func29:CQuarnSrchGetChord( _evnt3, &_ary4, &_val10)");
    Put("#func30:CQuarnSrchGetChord( _evnt4, &_ary5, &_val11)");
    Put("#func9:CQuarnSrchValLess( _val8, 2, &_val13)");
    Put("#func10:CQuarnSrchValLess( _val9, 2, &_val14)");
    Put("#func11:CQuarnSrchValLess( _val10, 2, &_val15)");
    Put("#func7:CQuarnSrchValLess( _val11, 2, &_val16)");
    Put("#val17:_val13 * _val14 * _val15 * _val16");
    Put("#func12:CQuarnSrchBreak( _val17)");
    Put("; every onset spacing below the step");
    Put("#sub10(  _evnt2, _evnt1, _val50, &_val18)");
    Put("#sub10(  _evnt1, _thisEvnt, _val50, &_val19)");
    Put("#sub10(  _thisEvnt, _evnt3, _val50, &_val20)");
    Put("#sub10(  _evnt3, _evnt4, _val50, &_val21)");
    Put("#func25:CQuarnSrchProbWrkNext2( 127, _evnt4, &_evnt5, &_val52)");
    Put("#sub10(  _evnt4, _evnt5, _val50, &_val53)");
    // Five spacings are multiplied, the last one reaching a chord beyond the five whose keys are
    // compared. One spacing that misses the step makes the product 0.
    Put("#val22:_val18 * _val19 * _val20 * _val21 * _val53");
    Put("#func13:CQuarnSrchBreak( _val22)");
    Put("; no phrase head of the first two evaluations among the five");
    Put("#val23:_thisEvnt.Prob193");
    Put("#val24:_evnt1.Prob193");
    Put("#val25:_evnt2.Prob193");
    Put("#val26:_evnt3.Prob193");
    Put("#val27:_evnt4.Prob193");
    Put("#val28:_thisEvnt.Prob194");
    Put("#val29:_evnt1.Prob194");
    Put("#val30:_evnt2.Prob194");
    Put("#val31:_evnt3.Prob194");
    Put("#val32:_evnt4.Prob194");
    // Ten marks are added, two for each of the five chords. The sum has to stay below 1, so one
    // mark anywhere among them rules out a turn.
    Put("#val33:_val23 + _val24 + _val25 + _val26 + _val27 + _val28 + _val29 + _val30 + _val31 + _val32");
    Put("#func14:CQuarnSrchValLess( _val33, 1, &_val34)");
    Put("#func15:CQuarnSrchBreak( _val34)");
    Put("; valley or peak");
    Put("#val35:_thisEvnt.Key");
    Put("#val36:_evnt1.Key");
    Put("#val37:_evnt2.Key");
    Put("#val38:_evnt3.Key");
    Put("#val39:_evnt4.Key");
    Put("#func16:CQuarnSrchValMore( _val37,_val36, &_val40) ");
    Put("#func17:CQuarnSrchValMore( _val36,_val35, &_val41) ");
    Put("#func18:CQuarnSrchValMore( _val38,_val35, &_val42) ");
    Put("#func19:CQuarnSrchValMore( _val39,_val38, &_val43) ");
    // A valley needs strictly falling keys and then strictly rising ones: 67, 65, 64, 65, 67 gives
    // 1. A repeated key anywhere gives 0 here and for the peak below.
    Put("#val48:_val40 * _val41 * _val42 * _val43");
    Put("#func20:CQuarnSrchValLess( _val37,_val36, &_val44) ");
    Put("#func21:CQuarnSrchValLess( _val36,_val35, &_val45) ");
    Put("#func22:CQuarnSrchValLess( _val38,_val35, &_val46) ");
    Put("#func23:CQuarnSrchValLess( _val39,_val38, &_val47) ");
    Put("#val49:_val44 * _val45 * _val46 * _val47");
    // A valley and a peak exclude each other, so the sum is 0 or 1 and can serve directly as the
    // probability. A run without a turn ends with 0 rather than with a break.
    Put("#val51:_val48 + _val49");
    Put("#prob:_val51");
    return 1;
}

// Writes set 196. It counts chord heads in a window one bar long and accepts the bar head only if
// sets 193 to 195 marked none of them. The window reaches ahead, so those sets must be done for
// the later notes as well.
int CRuleSmithDataStrings::MakeEvaPhraseStart4()
{
    const PhraseValues v = Values(*this);
    Head(196, "EvaPhraseStart4", 0);
    Put("; a bar head in a dense passage without another phrase head");
    PutF("#val26:%5.2lf  ; share of the bar window before the note", v.balance4);
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    // The 20 ticks keep a slightly early bar head from being read as the last beat of the previous
    // bar. The same shifted time serves for the meter, so a meter change on that bar line is
    // already seen.
    Put("#val2:_thisEvnt.Time + 20");
    Put("#func2:CQuarnSrchTimeToMeas( _val2, &_str1)");
    Put("#func3:CQuarnSrchMeasToBeat( _str1, &_val3)");
    Put("#func4:CQuarnSrchMeasToTick( _str1, &_val4)");
    Put("#func5:CQuarnSrchValCmp( _val3, 1, 0, &_val5)");
    Put("#func6:CQuarnSrchValCmp( _val4, 0, 20, &_val6)");
    Put("#val7:_val5 * _val6");
    Put("#func7:CQuarnSrchBreak( _val7)");
    Put("; a bar around it");
    Put("#func8:CQuarnSrchMstrMeter( _val2, &_val8, &_val9)");
    Put("#func9:CQuarnSrchPow( 2, _val9, &_val10)");
    // The meter's second value is a power of two and 1920 ticks are a whole note. In 3/4 the
    // values are 3 and 2, so a beat has 1920 / 4 = 480 ticks and the bar 1440.
    Put("#val11:1920 / _val10");
    Put("#val12:_val8 * _val11");
    // The share splits one bar length around the note. With 0.25 in a 3/4 bar the window starts
    // 360 ticks before _val2 and ends 1080 ticks after it.
    Put("#val16:_val2 - (_val12 * _val26)");
    Put("#val13:_val2 + (_val12 * (1 - _val26))");
    Put("#func19:CQuarnSrchClrAllArrayEvnt()");
    Put("#func11:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt, 0, _val16, _val13, &_val14)");
    Put("#func10:CQuarnSrchRmvArrayEvntProb( 0, 127, &_val15)");
    Put("#func12:CQuarnSrchRmvArrayEvntProb( 1, 193, &_val17)");
    Put("#func13:CQuarnSrchRmvArrayEvntProb( 1, 194, &_val18)");
    Put("#func14:CQuarnSrchRmvArrayEvntProb( 1, 195, &_val19)");
    // Each count is compared with the full number of chord heads, although the removals add up.
    // With 30 heads and one marked by set 193 the counts are 29, 29 and 29, the sum is 3 and the
    // set stops; only a sum of 0 goes on.
    Put("#func16:CQuarnSrchValLess( _val17, _val15, &_val22)");
    Put("#func17:CQuarnSrchValLess( _val18, _val15, &_val23)");
    Put("#func18:CQuarnSrchValLess( _val19, _val15, &_val24)");
    Put("#val20:_val22 + _val23 + _val24");
    Put("#func15:CQuarnSrchValLess( _val20, 1, &_val21)");
    Put("#func22:CQuarnSrchBreak( _val21)");
    Put("; at least 24 chord heads in the bar");
    Put("#func20:CQuarnSrchValMore( _val15, 23, &_val25)");
    Put("#func21:CQuarnSrchBreak( _val25)");
    Put("#prob:1");
    return 1;
}

// Writes set 197, which finds the latest earlier phrase mark and accepts the chord once the time
// since then exceeds a limit made from velocity, density and tempo. It reads its own earlier
// marks, so each turn it sets restarts the count and notes have to be handled in time order.
int CRuleSmithDataStrings::MakeEvaPhraseStart5()
{
    const PhraseValues v = Values(*this);
    const int category = Category();
    const bool bowed = category == 2 || category == 5;
    const int bow = Cut(v.bowTime5);
    // A bow time of a damaged preset may lie at the edge of the range.
    const int bowLess1 = WrapToInt32(int64_t(bow) - 1);
    Head(197, "EvaPhraseStart5", 0);
    Put("; the bow turns when too long has passed since the last phrase head");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    PutF("#val15:%5.2lf  ; weight of velocity and density", v.veloRatio5);
    Put("#func2:CQuarnSrchProbWrkPre( 193, &_evnt1, &_val2)");
    Put("#func3:CQuarnSrchProbWrkPre( 194, &_evnt2, &_val3)");
    Put("#func4:CQuarnSrchProbWrkPre( 195, &_evnt3, &_val4)");
    Put("#func5:CQuarnSrchProbWrkPre( 196, &_evnt4, &_val5)");
    Put("#func22:CQuarnSrchProbWrkPre( 197, &_evnt6, &_val20)");
    // Only categories 2 and 5 take part in the search for set 137. Set 198 uses the same
    // condition, and the two have to stay in step.
    if (bowed)
        Put("#func27:CQuarnSrchProbWrkPre( 137, &_evnt7, &_val23)");
    Put("#func29:CQuarnSrchProbWrkPre( 496, &_evnt8, &_val24)");
    Put("#func6:CQuarnSrchClrAllArrayEvnt()");
    Put("#func7:CQuarnSrchPutArrayEvntType( _val2, 0, _evnt1)");
    Put("#func8:CQuarnSrchPutArrayEvntType( _val3, 1, _evnt2)");
    Put("#func9:CQuarnSrchPutArrayEvntType( _val4, 2, _evnt3)");
    Put("#func10:CQuarnSrchPutArrayEvntType( _val5, 3, _evnt4)");
    // The second argument numbers the entries without a gap. Set 137 takes number 4 for bowed
    // parts and moves the two after it to 5 and 6, so another source needs the numbers in both
    // branches adjusted.
    if (bowed) {
        Put("#func28:CQuarnSrchPutArrayEvntType( _val23, 4, _evnt7)");
        Put("#func23:CQuarnSrchPutArrayEvntType( _val20, 5, _evnt6)");
        Put("#func30:CQuarnSrchPutArrayEvntType( _val24, 6, _evnt8)");
    } else {
        Put("#func23:CQuarnSrchPutArrayEvntType( _val20, 4, _evnt6)");
        Put("#func30:CQuarnSrchPutArrayEvntType( _val24, 5, _evnt8)");
    }
    Put("; the latest of them, at least a bow time ago");
    Put("#func11:CQuarnSrchSortArrayEvntType( 3, &_val6)");
    Put("#func25:CQuarnSrchBreak( _val6)");
    Put("#func12:CQuarnSrchGetArrayEvnt( 0, &_evnt5)");
    Put("#val7:_thisEvnt.Time-_evnt5.Time");
    // The comparison is strict, so one tick less makes a distance of exactly the bow time pass:
    // with 1920 the set tests for more than 1919. This minimum is not scaled by the tempo.
    PutF("#func13:CQuarnSrchValMore( _val7, %d, &_val8)", bowLess1);
    Put("#func26:CQuarnSrchBreak( _val8)");
    Put("; average velocity and density since then");
    Put("#func15:CQuarnSrchClrAllArrayEvnt()");
    Put("#func16:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _evnt5, 0, _evnt5.Time, _thisEvnt.Time, &_val9)");
    // The average has to be taken before the next line reduces the array to chord heads. It covers
    // all the notes collected, while the density counts each chord once.
    Put("#func17:CQuarnSrchEvaArrayEvntRng( 8, &_val10)");
    Put("#func18:CQuarnSrchRmvArrayEvntProb( 0, 127, &_val11)");
    Put("#val12:_val10 / 127");
    PutF("#func24:CQuarnSrchLim( _val12, %5.2lf, %5.2lf, &_val22)", v.veloMin, v.veloMax);
    Put("#val13:_val11 / 16");
    // The limited density is the divisor in _val14, so the lower speed limit also bounds how far a
    // sparse passage can lengthen the bow.
    PutF("#func14:CQuarnSrchLim( _val13, %5.2lf, %5.2lf, &_val21)", v.speedMin, v.speedMax);
    Put("; the allowed time, scaled by the tempo");
    // Louder playing lengthens the allowed time and denser playing shortens it. With a bow time of
    // 1920, both limited values at 0.5 and a weight of 0.5, it is 1919 + 960 = 2879 ticks; at
    // tempo 60 the factor below halves that to 1439.5.
    PutF("#val14:%d + (%d * _val22 / _val21 * _val15)", bowLess1, bow);
    Put("#func19:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val16)");
    Put("#val17:_val16 / 120");
    Put("#val18:_val14 * _val17");
    Put("#func20:CQuarnSrchValMore( _val7, _val18, &_val19)");
    Put("#func21:CQuarnSrchBreak( _val19)");
    Put("#prob:1");
    return 1;
}

// Writes set 198, the single mark that stands for all the evaluations. It only reads their
// results, so it has to come after sets 193 to 197 as well as 137 and 496.
int CRuleSmithDataStrings::MakePhraseStart()
{
    const int category = Category();
    const bool bowed = category == 2 || category == 5;
    Head(198, "PhraseStart", 0);
    Put("; a chord head that any evaluation marked");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#val2:_thisEvnt.Prob193");
    Put("#val3:_thisEvnt.Prob194");
    Put("#val4:_thisEvnt.Prob195");
    Put("#val5:_thisEvnt.Prob196");
    Put("#val6:_thisEvnt.Prob197");
    Put("#val10:_thisEvnt.Prob496");
    if (bowed) {
        Put("#val9:_thisEvnt.Prob137");
        Put("#val7:_val2 + _val3 + _val4 + _val5 + _val6 + _val9 + _val10");
    } else {
        Put("#val7:_val2 + _val3 + _val4 + _val5 + _val6 + _val10");
    }
    // Several evaluations may mark the same chord, giving a sum of 2 or more. The comparison
    // brings it back to 0 or 1 before it becomes the probability.
    Put("#func2:CQuarnSrchValMore( _val7, 0, &_val8)");
    Put("#prob:_val8");
    return 1;
}
