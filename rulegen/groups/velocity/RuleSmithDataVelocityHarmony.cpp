// The balance of the voices of a harmony: the top note, a short inner
// melody note, the bass note and a bass that moves in short notes, and
// the notes none of these changed, which give way to the mean of what their
// mates gained. None of the sets changes a chord that the Stroke group
// strums (its set 146); each marks the notes it takes in bit 10 of register
// 9 and leaves its change as the note's probability for the sets after it.

#include "rulegen/groups/velocity/RuleSmithDataVelocity.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

// Writes the sets that shift velocities inside a harmony, and the blocks of text they share.
// PutStrumSkip stops a set on strummed chords, and PutShortInHarmony compares a note's length with
// the harmony's mean. The sets add a change to register 3 and leave the same number as their
// probability. Set 165 reads what set 158 left, and set 159 reads sets 130, 131, 142 and 158, so
// those must have run first. Numbers are shared within a set, so a caller must hand PutStrumSkip
// numbers that its own text leaves free.
void CRuleSmithDataVelocity::PutStrumSkip(const StrumSkip& n)
{
    Put("; a strummed chord is left alone");
    PutF("#val%d:_thisEvnt.Prob127", n.first);
    PutF("#val%d:_thisEvnt.Prob146", n.strum);
    // Set 127 marks the first note of a chord. A strummed first note gives 1 - 1*1 = 0 and stops
    // here; a later note has 0 in the first value, gets 1 and goes on to the second test.
    PutF("#val%d:1 - (_val%d*_val%d)", n.firstTest, n.first, n.strum);
    PutF("#func%d:CQuarnSrchBreak( _val%d)", n.firstBreak, n.firstTest);
    // A later note has to ask its chord's first note, the nearest earlier one that set 127 marks.
    // If that one is strummed, 1 - (1-0)*1 = 0 stops the set. For a first note the result is 1, so
    // a strummed chord before this one does not matter.
    PutF("#func%d:CQuarnSrchProbWrkPre2( 127, _thisEvnt, &_evnt%d, &_val%d)", n.preFunc, n.evnt, n.preVal);
    PutF("#val%d:_evnt%d.Prob146", n.preStrum, n.evnt);
    PutF("#val%d:1 - ((1-_val%d)*_val%d)", n.laterTest, n.first, n.preStrum);
    PutF("#func%d:CQuarnSrchBreak( _val%d)", n.laterBreak, n.laterTest);
}

// The caller must have written _val5, the time within which notes sound together. The block leaves
// _val9 and _val11 as 0 or 1 for the two limits and _val2 as the velocity, which the caller's sums
// read. With a mean length of 480 and ratios of 0.50 and 0.25 the limits are 240 and 120: a note
// of 200 sets only _val9, one of 100 sets both.
void CRuleSmithDataVelocity::PutShortInHarmony(double firstDiv, double secondDiv)
{
    Put("; the mean length of the harmony");
    Put("#func5:CQuarnSrchClrAllArrayEvnt()");
    Put("#func6:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val5, &_val6)");
    Put("#func7:CQuarnSrchEvaArrayEvntRng( 5, &_val7)");
    PutF("#val8:_val7 * %5.2lf", firstDiv);
    Put("#func8:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val8, &_val9)");
    PutF("#val10:_val7 * %5.2lf", secondDiv);
    Put("#func10:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val10, &_val11)");
    // The mark does not wait for the length tests, so a note with neither flag is marked too, with
    // a change of 0.
    Put("#func2:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 10, 1)");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
}

int CRuleSmithDataVelocity::MakeVeloHarmoTop()
{
    Head(130, "VeloHarmoTop", "veloHarmoTop", 0);
    Put("#val14:_thisEvnt.Prob22");
    PutF("#val4:%d  ; the change of a harmony top", m_cVeloHarmoTopVelo);
    PutF("#val5:%d  ; more after a close lower top", 0);
    PutF("#val6:%d  ; more after a close higher top", 0);
    Put("#val15:_val14 * 2.00");
    Put("#val1:_thisEvnt.Prob166");
    Put("#val23:_thisEvnt.Prob175");
    Put("#val24:_val1 + _val23");
    Put("#func1:CQuarnSrchBreak( _val24)");
    PutStrumSkip({13, 18, 19, 9, 10, 3, 20, 21, 22, 11});
    Put("; against the top before: rising or falling, and how close");
    Put("#func5:CQuarnSrchProbWrkPre2( 166, _thisEvnt, &_evnt1, &_val17)");
    Put("#func6:CQuarnSrchKeyMore( _thisEvnt, _evnt1.Key, &_val8)");
    Put("#func7:CQuarnSrchKeyLess( _thisEvnt, _evnt1.Key, &_val9)");
    Put("#sub10( _evnt1, _thisEvnt, _val15, &_val16)");
    Put("#val7:_val17 * _val16");
    Put("#func2:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 10, 1)");
    Put("#val10:_val4 + (_val5*_val8*_val7) + (_val6*_val9*_val7)");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
    Put("#val3:_val2 + _val10");
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val3)");
    // The probability carries the signed change itself, not a 0 or 1, because set 159 reads it as
    // the amount to balance.
    Put("#prob:_val10");
    PutFirstChangeMark(130, 8, 2, 11, 12, "***from_here_HarmoTop_***");
    return 1;
}

int CRuleSmithDataVelocity::MakeVeloHarmoMelo()
{
    const double scale = HarmoScale();
    Head(131, "VeloHarmoMelo", "veloHarmoMelo", 0);
    Put("#val4:_thisEvnt.Prob22");
    PutF("#val5:_val4 * %5.2lf  ; sounding together", Common().m_dCommonDivChord);
    PutF("#val12:%d", 0);
    PutF("#val13:%d  ; shorter than the first limit", Scaled(m_cVeloHarmoMeloVelo, scale));
    PutF("#val14:%d  ; also shorter than the second", Scaled(m_cVeloHarmoMeloVelo2, scale));
    Put("#val1:_thisEvnt.Prob171");
    Put("#val24:_thisEvnt.Prob175");
    // An either-or of the two marks that stays at 1 when both are set.
    Put("#val25:1 - ((1-_val1)*(1-_val24))");
    Put("#func1:CQuarnSrchBreak( _val25)");
    PutStrumSkip({18, 19, 20, 11, 12, 2, 21, 22, 23, 13});
    PutShortInHarmony(m_dVeloHarmoMeloDiv, m_dVeloHarmoMeloDiv2);
    // The amounts add up: with -6 and -4, a note below both limits changes by -10, and one below
    // only the first by -6.
    Put("#val3:_val12 + (_val13*_val9) + (_val14*_val11)");
    Put("#val17:_val2 + _val3");
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val17)");
    Put("#prob:_val3");
    PutFirstChangeMark(131, 9, 1, 15, 16, "***from_here_HarmoMelo_***");
    return 1;
}

int CRuleSmithDataVelocity::MakeVeloHarmoBase()
{
    Head(142, "VeloHarmoBase", "veloHarmoBase", 0);
    PutF("#val6:%d  ; the change of a harmony bottom", m_cVeloHarmoBaseVelo);
    Put("#val1:_thisEvnt.Prob167");
    Put("#val13:_thisEvnt.Prob176");
    Put("#val14:_val1 + _val13");
    Put("#func1:CQuarnSrchBreak( _val14)");
    PutStrumSkip({4, 5, 9, 6, 7, 2, 10, 11, 12, 8});
    Put("#func2:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 10, 1)");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
    Put("#val3:_val2 + _val6");
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val3)");
    Put("#prob:_val6");
    PutFirstChangeMark(142, 5, 1, 7, 8, "***up_to_here_HarmoBase_***");
    return 1;
}

int CRuleSmithDataVelocity::MakeVeloHarmoBaseMelo()
{
    const double scale = HarmoScale();
    Head(158, "VeloHarmoBaseMelo", "veloHarmoBaseMelo", 0);
    Put("#val4:_thisEvnt.Prob22");
    PutF("#val5:_val4 * %5.2lf  ; sounding together", Common().m_dCommonDivChord);
    PutF("#val13:%d  ; shorter than the first limit", Scaled(m_cVeloHarmoBaseVelo1, scale));
    PutF("#val14:%d  ; also shorter than the second", Scaled(m_cVeloHarmoBaseVelo2, scale));
    Put("#val1:_thisEvnt.Prob167");
    Put("#val23:_thisEvnt.Prob176");
    Put("#func1:CQuarnSrchBreak( _val1)");
    PutStrumSkip({12, 18, 19, 11, 12, 2, 20, 21, 22, 13});
    // The shorter first limit is the second ratio.
    PutShortInHarmony(m_dVeloHarmoBaseDiv2, m_dVeloHarmoBaseDiv);
    Put("#val3:(_val13*_val9) + (_val14*_val11)");
    Put("#val17:_val2 + _val3");
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val17)");
    Put("#prob:_val3");
    PutFirstChangeMark(158, 9, 1, 15, 16, "***from_here_HarmoBaseMelo_***");
    return 1;
}

int CRuleSmithDataVelocity::MakeContHarmoBaseMelo()
{
    Head(165, "contHarmoBaseMelo", "contHarmoBaseMelo", 0);
    Put("#val22:_thisEvnt.Prob22");
    Put("#val19:_val22 * 0.33  ; the longest gap that continues the bass line");
    Put("#val1:_thisEvnt.Prob167");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#val23:_thisEvnt.Prob158");
    Put("#func14:CQuarnSrchBreak( _val23)");
    PutStrumSkip({6, 9, 10, 6, 7, 2, 11, 12, 13, 8});
    Put("#func9:CQuarnSrchProbWrkPre2( 158, _thisEvnt, &_evnt3, &_val14)");
    Put("#func10:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val15)");
    Put("#func11:CQuarnSrchGetNoteInfo( _evnt3, 0, &_val16)");
    Put("#func12:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val17)");
    // The gap from the end of the earlier note to the start of this one. With a base value of 480
    // the limit is 480 * 0.33 = 158.4; a note from 0 with length 400, followed at 480, leaves 80
    // and continues the line. An overlap gives a negative gap and passes too.
    Put("#val18:_val15 - _val16 - _val17");
    Put("#func13:CQuarnSrchValLess( _val18, _val19, &_val20)");
    Put("#val21:_val14 * _val20");
    Put("#val4:_evnt3.Prob158");
    Put("#func2:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 10, 1)");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
    // The earlier note's change is taken over; without an earlier note, or after too long a gap,
    // _val21 is 0 and nothing is added.
    Put("#val3:_val4 * _val21");
    Put("#val5:_val2 + _val3");
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val5)");
    Put("#prob:_val3");
    PutFirstChangeMark(165, 5, 1, 7, 8, "***from_here_contHarmoBaseMelo_***");
    return 1;
}

int CRuleSmithDataVelocity::MakeVeloHarmoBalance()
{
    Head(159, "veloHarmoBalance", "veloHarmoBalance", 0);
    Put("#val12:_thisEvnt.Prob22");
    PutF("#val13:_val12 * %5.2lf  ; sounding together", Common().m_dCommonDivChord);
    PutStrumSkip({31, 32, 33, 27, 28, 6, 34, 35, 36, 29});
    Put("; only a note that none of the harmony sets changed");
    Put("#val1:_thisEvnt.Prob130");
    Put("#val4:_thisEvnt.Prob131");
    Put("#val5:_thisEvnt.Prob142");
    Put("#val6:_thisEvnt.Prob158");
    Put("#func5:CQuarnSrchValCmp( _val1, 0, 0, &_val8)");
    Put("#func6:CQuarnSrchValCmp( _val4, 0, 0, &_val10)");
    Put("#func7:CQuarnSrchValCmp( _val5, 0, 0, &_val17)");
    Put("#func8:CQuarnSrchValCmp( _val6, 0, 0, &_val18)");
    // Comparing with 0 gives 1 for an untouched note, so a change from any of the four sets makes
    // the product 0 and ends this set.
    Put("#val7:_val8 * _val10 * _val17 * _val18");
    Put("#func1:CQuarnSrchBreak( _val7)");
    Put("; per harmony set: the mates it raised, and the change of the first");
    // The function and value numbers of the four gathering blocks.
    struct Gather {
        int clear, gather, gathered, filter, setNo, count, get, evnt, change, more, positive;
    };
    // A row holds the numbers for one harmony set. The sum after the loop names the count, change
    // and positive values by hand (_val3, _val26 and _val37 for set 130), so a changed row needs
    // the same change there.
    const Gather blocks[] = {
        {10, 11, 11, 21, 130, 3, 22, 2, 26, 30, 37},
        {13, 14, 14, 12, 131, 9, 23, 3, 27, 31, 38},
        {16, 17, 22, 15, 142, 21, 24, 4, 28, 32, 39},
        {19, 20, 25, 18, 158, 24, 25, 5, 29, 33, 40},
    };
    for (const Gather& g : blocks) {
        PutF("#func%d:CQuarnSrchClrAllArrayEvnt()", g.clear);
        PutF("#func%d:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val13, &_val%d)", g.gather, g.gathered);
        PutF("#func%d:CQuarnSrchRmvArrayEvntProb( 0, %d, &_val%d)", g.filter, g.setNo, g.count);
        PutF("#func%d:CQuarnSrchGetArrayEvnt( 0, &_evnt%d)", g.get, g.evnt);
        // Only the first mate is asked and the count multiplies its change, so the mates taken by
        // one set are treated as having gained alike.
        PutF("#val%d:_evnt%d.Prob%d", g.change, g.evnt, g.setNo);
        PutF("#func%d:CQuarnSrchValMore( _val%d, 0, &_val%d)", g.more, g.change, g.positive);
    }
    Put("#val20:(_val3*_val26*_val37)+(_val9*_val27*_val38)+(_val21*_val28*_val39)+(_val24*_val29*_val40)");
    Put("#val30:_val3+_val9+_val21+_val24");
    // Ends the set when the count is 0, ahead of the division by it.
    Put("#func26:CQuarnSrchBreak( _val30)");
    Put("; give way by the mean of the mates' gains");
    // One mate raised by 8 in set 130 and one by 4 in set 142 give (8 + 4) / 2 = 6, so a velocity
    // of 70 becomes 64 and the probability is -6.
    Put("#val23:_val20 / _val30");
    Put("#func2:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 10, 1)");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val2)");
    Put("#val19:_val2 - _val23");
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val19)");
    Put("#prob:-_val23");
    PutFirstChangeMark(159, 9, 1, 15, 16, "***from_here_HarmoBalance_***");
    return 1;
}
