// Which voice of the texture a note belongs to: harmony notes, the top and
// bottom of what sounds together, chord tops and the melody.

#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

using C = CRuleSmithDataCommon;

namespace {

// The sets whose search passes over a harmony note: the string bends and
// slides, two vibrato sets and one strings set.
struct Searched {
    // Label of the #func line in the written rule. MakeIsHarmony writes 1, 2, 13, 14 and 15
    // itself, so the numbers here have to stay clear of those and of each other.
    int func;
    int setNo;
};
// Each pair becomes one line of the rule: {21, 4} is written as #func21 with 4 as the last
// argument of CQuarnSrchSetSearched.
constexpr Searched kHarmonySkips[] = {
    {21, 4},  {22, 15},  {23, 14},  {24, 16},  {25, 8},   {26, 5},   {27, 6},  {28, 7},   {29, 10},
    {30, 11}, {31, 115}, {32, 116}, {33, 117}, {34, 118}, {35, 100}, {40, 13}, {41, 112}, {42, 200},
};

} // namespace

// Tests the note against the one before and the one after, then joins both answers with SelType 0,
// which gives 1 when either holds. The result _val5 is used twice, as the condition of the skips
// and as the rating. Without the common data there is no window to write, so it returns 0 before
// the first line goes out.
int CRuleSmithDataAnalysis::MakeIsHarmony()
{
    if (!m_pCommon)
        return 0;
    Head(201, "isHarmony", "1 when the note overlaps a neighbour as a harmony", 1);
    Put("#func1:CQuarnSrchMstrMeter( _thisEvnt.Time, &_val6, &_val7)");
    Put("#func2:CQuarnSrchPow( 2, _val7, &_val8)");
    // The length halves each time _val8 doubles: with _val8 at 4 it is 480, and a setting of 0.50
    // then gives a window of 240. The setting goes into the text as a number with two decimals, so
    // a later change reaches the rule only when it is generated again.
    Put("#val1:1920 / _val8");
    PutF("#val20:%5.2lf * _val1  ; harmony window", Common(&C::m_dCommonDivHarmo, "m_dCommonDivHarmo"));
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#evnt2:_thisEvnt.WrkNext");
    Put("#func13:CQuarnSrchIsChord( _thisEvnt, _evnt1, _val20, &_val2)");
    Put("#func14:CQuarnSrchIsChord( _thisEvnt, _evnt2, _val20, &_val3)");
    Put("#func15:CQuarnSrchSelType( 0, _val2, _val3, &_val5)");
    Put("; harmony notes get no bend, slide or vibrato");
    for (const Searched& s : kHarmonySkips)
        PutF("#func%d:CQuarnSrchSetSearched( _val5, _thisEvnt, %d)", s.func, s.setNo);
    Put("#prob:_val5");
    return 1;
}

// Sets 168 and 169: walking forwards, the event array keeps what sounded at
// the previous note; the notes starting within the chord window join it, and
// of those still sounding the highest (168) or lowest (169) is rated.
int CRuleSmithDataAnalysis::MakeIsHarmoTop()
{
    if (!m_pCommon)
        return 0;
    Head(168, "isHarmoTop", "1 on the highest of two or more notes sounding at the onset", 0);
    Put("#val11:_thisEvnt.Prob22");
    PutF("#val12:_val11 * %5.2lf  ; chord window", Common(&C::m_dCommonDivChord, "m_dCommonDivChord"));
    // The array is carried over from note to note, so the clearing has to depend on the note:
    // _val2 turns the answer round and is 1 exactly where _val1 is 0.
    Put("#func1:CQuarnSrchIsWrkPre( _thisEvnt, &_val1)");
    Put("#val2:1 - _val1");
    Put("#func2:CQuarnSrchClrAllArrayEvntType( _val2)");
    Put("#func13:CQuarnSrchGetArrayEvntAry( &_ary2, &_val10)");
    Put("#func3:CQuarnSrchPutArrayEvntChord( _thisEvnt, _val12, &_val3)");
    Put("#func10:CQuarnSrchClrDupArrayEvnt( &_val8)");
    Put("#func4:CQuarnSrchGetHarmoArrayEvntAry( _thisEvnt, &_ary1, &_val4)");
    // The filtered notes replace the whole array before the count is tested. The next note builds
    // on this array, so it has to be in place even when the present note ends at the Break.
    Put("#func5:CQuarnSrchClrAllArrayEvnt()");
    Put("#func6:CQuarnSrchPutArrayEvntAry( _ary1, &_val5)");
    // Break lets the rating go on only for a value other than 0. A single sounding note gives a
    // count of 1, which is not more than 1, so it ends here; two notes pass.
    Put("#func11:CQuarnSrchValMore( _val5, 1, &_val9)");
    Put("#func12:CQuarnSrchBreak( _val9)");
    Put("#func7:CQuarnSrchSortArrayEvntType( 1, &_val6)  ; highest key first");
    Put("#func8:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put("#func9:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt1, &_val7)");
    Put("#prob:_val7");
    return 1;
}

// Follows MakeIsHarmoTop with the same window, filter and count, so both sets agree on what a
// harmony is; sort type 0 then puts the lowest key at index 0. A change to how notes are gathered
// belongs in both methods.
int CRuleSmithDataAnalysis::MakeIsHarmoBtm()
{
    if (!m_pCommon)
        return 0;
    Head(169, "isHarmoBtm", "1 on the lowest of two or more notes sounding at the onset", 0);
    Put("#val9:_thisEvnt.Prob22");
    PutF("#val11:_val9 * %5.2lf  ; chord window", Common(&C::m_dCommonDivChord, "m_dCommonDivChord"));
    Put("#func1:CQuarnSrchIsWrkPre( _thisEvnt, &_val1)");
    Put("#val2:1 - _val1");
    Put("#func2:CQuarnSrchClrAllArrayEvntType( _val2)");
    Put("#func3:CQuarnSrchPutArrayEvntChord( _thisEvnt, _val11, &_val3)");
    Put("#func10:CQuarnSrchClrDupArrayEvnt( &_val8)");
    Put("#func4:CQuarnSrchGetHarmoArrayEvntAry( _thisEvnt, &_ary1, &_val4)");
    Put("#func5:CQuarnSrchClrAllArrayEvnt()");
    Put("#func6:CQuarnSrchPutArrayEvntAry( _ary1, &_val5)");
    Put("#func11:CQuarnSrchValMore( _val5, 1, &_val10)");
    Put("#func12:CQuarnSrchBreak( _val10)");
    Put("#func7:CQuarnSrchSortArrayEvntType( 0, &_val6)  ; lowest key first");
    Put("#func8:CQuarnSrchGetArrayEvnt( 0, &_evnt1)");
    Put("#func9:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt1, &_val7)");
    Put("#prob:_val7");
    return 1;
}

// Gathers the chord afresh for each note, so nothing is carried over and the array is cleared
// without a condition. The gathering starts from one agreed note: this one if set 127 rates it,
// otherwise the previous note that 127 rates. That way the members of a chord are compared within
// the same group.
int CRuleSmithDataAnalysis::MakeIsChordTop()
{
    if (!m_pCommon)
        return 0;
    Head(170, "isChordTop", "1 on the highest note of its simultaneous chord", 0);
    Put("#val4:_thisEvnt.Prob22");
    PutF("#val5:_val4 * %5.2lf  ; chord window", Common(&C::m_dCommonDivChord, "m_dCommonDivChord"));
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt1, &_val2)");
    Put("#func2:CQuarnSrchSelEvntSw( _val1, _evnt1, _thisEvnt, &_evnt2)");
    Put("#func3:CQuarnSrchClrAllArrayEvnt()");
    Put("#func4:CQuarnSrchPutArrayEvntChord( _evnt2, _val5, &_val3)");
    Put("#func5:CQuarnSrchSortArrayEvntType( 1, &_val6)");
    Put("#func6:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    Put("#func7:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt3, &_val7)");
    Put("#prob:_val7");
    return 1;
}

// Blends two cases through _val2. A note in a chord or harmony of two or more takes its rating
// from set 168; a single note is judged by its key against the last harmony. No common setting is
// written, so m_pCommon is not needed.
int CRuleSmithDataAnalysis::MakeThisIsHarmoTop()
{
    Head(166, "thisIsHarmoTop", "harmony tops, and single notes above the middle of the last harmony", 0);
    Put("#func7:CQuarnSrchGetChord(_thisEvnt, &_ary1, &_val1)");
    Put("#func5:CQuarnSrchValMore( _val1, 1, &_val9)");
    Put("#func1:CQuarnSrchGetHarmo(_thisEvnt, &_ary2, &_val11)");
    Put("#func8:CQuarnSrchValMore( _val11, 1, &_val12)");
    Put("#func6:CQuarnSrchSelType( 0, _val9, _val12, &_val2)");
    Put("#func2:CQuarnSrchProbWrkPre2( 168, _thisEvnt, &_evnt1, &_val3)");
    Put("#func3:CQuarnSrchProbWrkPre2( 169, _thisEvnt, &_evnt2, &_val4)");
    // With a last top of 72 and a last bottom of 60 the middle is 66. A single note on 66 is not
    // less, so it counts as top; one on 65 does not. If either earlier note is not found, _val3 or
    // _val4 is 0 and so is the product.
    Put("#val5:(_evnt1.Key + _evnt2.Key) / 2");
    Put("#func4:CQuarnSrchKeyLess( _thisEvnt, _val5, &_val6)");
    Put("#val7:(1 - _val6) * _val3 * _val4");
    Put("#val8:(_val2*_thisEvnt.Prob168) + ((1-_val2)*_val7)");
    Put("#prob:_val8");
    return 1;
}

// The counterpart of MakeThisIsHarmoTop, rating from set 169 and using _val6 directly. A single
// note exactly on the middle therefore falls to the top and not to both sides.
int CRuleSmithDataAnalysis::MakeThisIsHarmoBtm()
{
    Head(167, "thisIsHarmoBtm", "harmony bottoms, and single notes below the middle of the last harmony", 0);
    Put("#sub19( _thisEvnt, &_val1)  ; notes of the chord");
    Put("#func5:CQuarnSrchValMore( _val1, 1, &_val9)");
    Put("#func1:CQuarnSrchHarmoPre( _thisEvnt, 20, &_val10)");
    Put("#func6:CQuarnSrchSelType( 0, _val9, _val10, &_val2)");
    Put("#func2:CQuarnSrchProbWrkPre2( 168, _thisEvnt, &_evnt1, &_val3)");
    Put("#func3:CQuarnSrchProbWrkPre2( 169, _thisEvnt, &_evnt2, &_val4)");
    Put("#val5:(_evnt1.Key + _evnt2.Key) / 2");
    Put("#func4:CQuarnSrchKeyLess( _thisEvnt, _val5, &_val6)");
    Put("#val7:_val6 * _val3 * _val4");
    Put("#val8:(_val2*_thisEvnt.Prob169) + ((1-_val2)*_val7)");
    Put("#prob:_val8");
    return 1;
}

// Sets 175 and 176 rate single notes before the first harmony by looking
// ahead; they differ only in their number, name and last line.
int CRuleSmithDataAnalysis::WriteHarmoMono(int setNo, const char* name, bool top)
{
    Head(setNo, name,
         top ? "single notes before every harmony, at or above the middle of the next one"
             : "single notes before every harmony",
         1);
    // A run of conditions, each ending the rating when its value is 0: no earlier note rated by
    // 168 or 169, a rating by 127, fewer than two chord notes and no harmony with what precedes.
    // The cheap exits stand before the search ahead.
    Put("#func1:CQuarnSrchProbWrkPre2( 168, _thisEvnt, &_evnt1, &_val3)");
    Put("#val7:1 - _val3");
    Put("#func11:CQuarnSrchBreak( _val7)");
    Put("#func12:CQuarnSrchProbWrkPre2( 169, _thisEvnt, &_evnt2, &_val14)");
    Put("#val8:1 - _val14");
    Put("#func13:CQuarnSrchBreak( _val8)");
    Put("#val11:_thisEvnt.Prob127");
    Put("#func8:CQuarnSrchBreak( _val11)");
    Put("#sub19( _thisEvnt, &_val12)  ; notes of the chord");
    Put("#func9:CQuarnSrchValLess( _val12, 2, &_val13)");
    Put("#func10:CQuarnSrchBreak( _val13)");
    Put("#func7:CQuarnSrchHarmoPre( _thisEvnt, 20, &_val10)");
    Put("#val1:1 - _val10");
    Put("#func5:CQuarnSrchBreak( _val1)");
    Put("; the nearer of the next harmony top and the next note rated by 175");
    Put("#func2:CQuarnSrchProbWrkNext2( 168, _thisEvnt, &_evnt3, &_val2)");
    // The rule reads ratings of 175 and 176 on later notes, so those must exist before this note
    // is rated. Both numbers are fixed in the text and have to change along with the callers.
    Put("#func6:CQuarnSrchProbWrkNext2( 175, _thisEvnt, &_evnt4, &_val9)");
    Put("#func15:CQuarnSrchClrAllArrayEvnt()");
    Put("#func16:CQuarnSrchPutArrayEvnt( 0, _evnt3)");
    Put("#func17:CQuarnSrchPutArrayEvnt( 1, _evnt4)");
    Put("#func18:CQuarnSrchSortArrayEvntType( 4, &_val17)");
    Put("#func25:CQuarnSrchValMore( _val17, 0, &_val18)");
    Put("#func19:CQuarnSrchGetArrayEvnt( 0, &_evnt7)");
    Put("; the nearer of the next harmony bottom and the next note rated by 176");
    Put("#func3:CQuarnSrchProbWrkNext2( 169, _thisEvnt, &_evnt5, &_val4)");
    Put("#func14:CQuarnSrchProbWrkNext2( 176, _thisEvnt, &_evnt6, &_val15)");
    Put("#func20:CQuarnSrchClrAllArrayEvnt()");
    Put("#func21:CQuarnSrchPutArrayEvnt( 0, _evnt5)");
    Put("#func22:CQuarnSrchPutArrayEvnt( 1, _evnt6)");
    Put("#func23:CQuarnSrchSortArrayEvntType( 4, &_val16)");
    Put("#func26:CQuarnSrchValMore( _val16, 0, &_val19)");
    Put("#func24:CQuarnSrchGetArrayEvnt( 0, &_evnt8)");
    Put("#val5:(_evnt7.Key + _evnt8.Key) / 2");
    Put("#func4:CQuarnSrchKeyLess( _thisEvnt, _val5, &_val6)");
    // For 175 a note passes only if both searches ahead found something, as _val18 and _val19 are
    // factors. With next keys 72 and 60 the middle is 66, so 66 passes and 65 does not.
    Put(top ? "#prob:(1-_val6) * _val18 * _val19" : "#prob:1");
    return 1;
}

int CRuleSmithDataAnalysis::MakeThisIsHarmoTopMono() { return WriteHarmoMono(175, "thisIsHarmoTopMono", true); }

int CRuleSmithDataAnalysis::MakeThisIsHarmoBtmMono() { return WriteHarmoMono(176, "thisIsHarmoBtmMono", false); }

// Takes chord tops from set 170 and adds a second case, where the top of the chord is held into
// the next melody note and the note below it moves on. A note rated 1 by 167 or 166 ends at the
// Breaks first.
int CRuleSmithDataAnalysis::MakeThisIsMeloTop()
{
    if (!m_pCommon)
        return 0;
    Head(171, "thisIsMeloTop", "1 on chord tops, 2 on second-highest notes that carry the melody", 1);
    Put("#val1:_thisEvnt.Prob22");
    PutF("#val2:_val1 * %5.2lf  ; chord window", Common(&C::m_dCommonDivChord, "m_dCommonDivChord"));
    Put("#val16:_val1 * 2.00");
    Put("#val10:1 - _thisEvnt.Prob167");
    Put("#func9:CQuarnSrchBreak( _val10)");
    Put("#val12:1 - _thisEvnt.Prob166");
    Put("#func12:CQuarnSrchBreak( _val12)");
    Put("#val3:_thisEvnt.Prob170");
    Put("; the next melody top");
    Put("#func13:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt6, &_val13)");
    // If the next note rated by 127 already has a rating of 171, it is the melody top itself;
    // otherwise the search goes on from it. This reads the set's own ratings on later notes, so
    // they must be made first.
    Put("#val14:_evnt6.Prob171");
    Put("#func1:CQuarnSrchProbWrkNext2( 171, _evnt6, &_evnt7, &_val4)");
    Put("#func14:CQuarnSrchSelEvntSw( _val14, _evnt7, _evnt6, &_evnt1)");
    Put("#sub11( _evnt1, _thisEvnt, _val16, &_val17)");
    Put("; the top of this note's chord");
    Put("#val5:_thisEvnt.Prob127");
    Put("#func2:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt2, &_val6)");
    Put("#func3:CQuarnSrchSelEvntSw( _val5, _evnt2, _thisEvnt, &_evnt3)");
    Put("#func4:CQuarnSrchClrAllArrayEvnt()");
    Put("#func5:CQuarnSrchPutArrayEvntChord( _evnt3, _val2, &_val7)");
    Put("#func6:CQuarnSrchSortArrayEvntType( 1, &_val8)");
    Put("#func7:CQuarnSrchGetArrayEvnt( 0, &_evnt4)");
    Put("#func8:CQuarnSrchIsChord( _evnt4, _evnt1, 0, &_val9)");
    Put("#func17:CQuarnSrchIsChord( _thisEvnt, _evnt1, 0, &_val18)");
    Put("#func10:CQuarnSrchGetArrayEvnt( 1, &_evnt5)");
    Put("#func11:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt5, &_val11)");
    // A chord top gives 1 and cancels the second term. Otherwise the factors must all hold: the
    // chord's top overlaps the next melody note, this note is second from the top, it does not
    // overlap that melody note itself, and sub11 agrees. With each at 1 the result is 0 + 1 * 2 =
    // 2.
    Put("#val15:_val3 + ((1-_val3)*_val9*_val11*(1-_val18)*_val17*2)");
    Put("#prob:_val15");
    return 1;
}
