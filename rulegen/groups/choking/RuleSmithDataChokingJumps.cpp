// Bends and slides from far below into one note: after a jump of an octave
// (115 / 90) or of a fourth (116 / 91), and into a long note (117 / 92);
// and the quarter-tone bend away from the minor third or seventh of the
// key at the end of a note (263).

#include "rulegen/groups/choking/RuleSmithDataChoking.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The first argument chooses the jump (false octave, true fourth), the second the movement (false
// bend, true slide). Both are plain bools, so swapping them compiles and silently writes a
// different set.
int CRuleSmithDataChoking::MakeChoOctUp() { return WriteJump(false, false); }

int CRuleSmithDataChoking::MakeSlideOctUp() { return WriteJump(false, true); }

int CRuleSmithDataChoking::MakeCho4Up() { return WriteJump(true, false); }

int CRuleSmithDataChoking::MakeSlide4Up() { return WriteJump(true, true); }

int CRuleSmithDataChoking::MakeChoLong() { return WriteLong(false); }

int CRuleSmithDataChoking::MakeSlideLong() { return WriteLong(true); }

// Scales a start offset by the ratio of a setting to its base value. An offset of -205 with 50
// over 100 gives -102.5 and returns -102, since the cut goes toward zero.
int CRuleSmithDataChoking::ScaledStartAdd(int onAdd, double value, double base, const char* name) const
{
    // A base of 0 would divide by zero; the ratio becomes 0 instead, and the movement then starts
    // at an offset of 0.
    const double ratio = base == 0.0 ? 0.0 : value / base;
    const double scaled = Num(onAdd * ratio, name);
    // Cut toward zero, within 32 bits whatever the preset holds.
    const double limited = std::clamp(scaled, double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    return static_cast<int>(std::trunc(limited));
}

// Preset values are settled first in C++, then the set is written around them. The four variants
// share the tests but not all label and register numbers, so a new statement needs a number that
// is free in each variant that gets it.
int CRuleSmithDataChoking::WriteJump(bool fourth, bool slide)
{
    const double div = Num(fourth ? m_dCho4UpDiv1 : m_dChoOctUpDiv1, fourth ? "m_dCho4UpDiv1" : "m_dChoOctUpDiv1");
    double onset, end;
    int startAdd;
    if (slide) {
        onset = fourth ? Scaled(m_dCho4UpSldOnTime, "m_dCho4UpSldOnTime", m_dQedSlideDelay, m_dQedSlideDelayBase)
                       : Scaled(m_dChoOctUpSldOnTime, "m_dChoOctUpSldOnTime", m_dQedSlideDelay, m_dQedSlideDelayBase);
        end = fourth ? Scaled(m_dCho4UpSldOfTime, "m_dCho4UpSldOfTime", m_dQedSlideTime, m_dQedSlideTimeBase)
                     : Scaled(m_dChoOctUpSldOfTime, "m_dChoOctUpSldOfTime", m_dQedSlideTime, m_dQedSlideTimeBase);
        // Slide and bend start from the same offset field, but the slide derives its start from
        // the scaled onset, so onset must be set first. Changing the field moves both forms.
        startAdd = SlideStartAdd(fourth ? m_iCho4UpOnAdd : m_iChoOctUpOnAdd, onset);
    } else {
        onset = fourth ? Scaled(m_dCho4UpOnTime, "m_dCho4UpOnTime", m_dQedChoJumpDelay, m_dQedChoJumpDelayBase)
                       : Scaled(m_dChoOctUpOnTime, "m_dChoOctUpOnTime", m_dQedChoJumpDelay, m_dQedChoJumpDelayBase);
        end = fourth ? Scaled(m_dCho4UpOfTime, "m_dCho4UpOfTime", m_dQedChoJumpTime, m_dQedChoJumpTimeBase)
                     : Scaled(m_dChoOctUpOfTime, "m_dChoOctUpOfTime", m_dQedChoJumpTime, m_dQedChoJumpTimeBase);
        startAdd = fourth ? ScaledStartAdd(m_iCho4UpOnAdd, m_dQedChoJumpStart, m_dQedChoJumpStartBase, "m_iCho4UpOnAdd")
                          : ScaledStartAdd(m_iChoOctUpOnAdd, m_dQedChoJumpStart, m_dQedChoJumpStartBase,
                                           "m_iChoOctUpOnAdd");
    }
    // The registers the two sets name differently from line 23 on.
    const char* const onsetVal = fourth ? "_val28" : "_val27";
    if (fourth)
        Begin(slide ? 91 : 116, slide ? "slide4Up" : "cho4Up",
              slide ? "slide into a long note a fourth or more above the note before"
                    : "bend into a long note a fourth or more above the note before");
    else
        Begin(slide ? 90 : 115, slide ? "slideOctUp" : "choOctUp",
              slide ? "slide into a note an octave or more above the note before"
                    : "bend into a note an octave or more above the note before");
    Put("#dir:1");
    Put(slide ? "#exv:11,24" : "#exv:3,24");
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#val11:1 - _thisEvnt.Prob24");
    Put("#val12:1 - _thisEvnt.Prob409");
    if (slide) {
        // The bend form keeps this in _val10, but the slide form needs _val10 for the bit 11 query
        // below. The fourth set takes 35 rather than 33 because its call to PutSlideMinDur is
        // given 33.
        PutF("#val%d:1 - _thisEvnt.Prob274", fourth ? 35 : 33);
        PutF("#val13:_val11 * _val12 * _val%d", fourth ? 35 : 33);
    } else {
        Put("#val10:1 - _thisEvnt.Prob274");
        // The product is 1 only when all three properties are 0; if one of them is 1, the break
        // ends the set.
        Put("#val13:_val11 * _val12 * _val10");
    }
    Put("#func2:CQuarnSrchBreak( _val13)");
    Put("#func12:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val21)");
    Put("#val22:1 - _val21");
    Put("#func13:CQuarnSrchBreak( _val22)");
    // Bit 24 is written by the bend and the slide forms alike, so a note taken by one is refused
    // by the other, even though the bend form does not test the slide mark 11.
    Put("#func6:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val14)");
    Put("#val15:1 - _val14");
    Put("#func7:CQuarnSrchBreak( _val15)");
    if (slide) {
        if (fourth) {
            Put("#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val10)");
            Put("#val29:1 - _val10");
            Put("#func24:CQuarnSrchBreak( _val29)");
        } else {
            Put("#func21:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val10)");
            Put("#val26:1 - _val10");
            Put("#func22:CQuarnSrchBreak( _val26)");
        }
    }
    Put("#val16:_thisEvnt.Prob22");
    PutF("#val1:_val16 * %5.2lf", div);
    Put("#val3:_evnt1.Prob35");
    Put("#func9:CQuarnSrchBreak( _val3)");
    Put("#sub10( _evnt1, _thisEvnt, _val1, &_val5)");
    Put("#func14:CQuarnSrchBreak( _val5)");
    if (fourth) {
        Put(";   (w1.Key + 3) < w2.Key, and a long note");
        Put("#func18:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val26)");
        Put("#val6:_val26 - 3");
    } else {
        Put(";   (w1.Key + 11) < w2.Key");
        Put("#func16:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val24)");
        Put("#val6:_val24 - 11");
    }
    // The comparison is strict, so the smallest step is one more than the number subtracted.
    // Octave: from 60 to 72, 72 - 11 = 61 is above 60 and passes, while 71 gives 60 and fails.
    // Fourth set: from 60, key 64 passes and 63 fails.
    Put("#func3:CQuarnSrchNoteInfoValLess( _evnt1, 2, _val6, &_val7)");
    Put("#func15:CQuarnSrchBreak( _val7)");
    if (fourth) {
        PutF("#val24:_val16 * %5.2lf", Num(m_dCho4UpGTime, "m_dCho4UpGTime"));
        Put("#func16:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val24, &_val25)");
        Put("#func17:CQuarnSrchBreak( _val25)");
    }
    Put("#func8:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val23)");
    // Adding 4 to the pointer skips the prefix "_val" and leaves the bare number, which builds the
    // label of the same register. The names in onsetVal must keep that four-character prefix.
    PutF("#val%s:_val16 * %5.2lf", onsetVal + 4, onset);
    PutF("#val17:_val16 * %5.2lf", end);
    PutF("#val18:_val23 - %s -20", onsetVal);
    // Here the end is a position in the note, limited to the length less the onset less 20. With
    // an onset of 24 and an end of 144, a note of 120 ticks ends its movement at 76 and passes the
    // next test; a note of 60 gets 16, which is before the onset, and is dropped.
    Put("#func11:CQuarnSrchLim( _val17, 0, _val18, &_val19)");
    if (fourth) {
        Put("#func21:CQuarnSrchValMore( _val19, _val28, &_val31)");
        Put("#func22:CQuarnSrchBreak( _val31)");
    } else {
        Put("#func19:CQuarnSrchValMore( _val19, _val27, &_val29)");
        Put("#func20:CQuarnSrchBreak( _val29)");
    }
    // The numbers passed on step around those already used: the fourth set has _val31 from its
    // length test and goes from 30 to 32, the octave set has _val29 and goes from 28 to 30.
    if (slide) {
        if (fourth)
            PutSlideMinDur(26, 30, 27, 32, 33, 28, 34, 29);
        else
            PutSlideMinDur(24, 28, 25, 30, 31, 26, 32, 27);
    }
    const int mark = slide ? 11 : 3;
    // The marks are written only after the last break that can refuse the note, so a rejected note
    // stays free for other sets.
    PutF("#prob:exv%d,exv24:1", mark);
    PutF("#func10:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, %d, 1)", mark);
    PutF("#func%d:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)", fourth ? 19 : 17);
    Put(";   the velocity grows unless a stress set has set it");
    Put("#func1:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val2)");
    // The factor is 0 when bit 1 is set and 1 otherwise. A velocity of 90 with an increase of 10
    // becomes 100, or stays 90 if the bit is set.
    PutF("#val4:(_val2*%5.2lf) + (1-_val2)", 0.0);
    Put("#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val9)");
    PutF("#val8:_val9 + (%d * _val4)", fourth ? m_sCho4UpVelo : m_sChoOctUpVelo);
    Put("#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val8)");
    const std::string span = std::string(onsetVal) + ", _val19";
    if (slide)
        PutOneNoteSlide(span.c_str(), startAdd, fourth ? m_sCho4UpSldCrv : m_sChoOctUpSldCrv, fourth ? 25 : 23);
    else
        PutOneNoteBend(span.c_str(), startAdd, fourth ? m_sCho4UpCrv : m_sChoOctUpCrv, fourth ? 23 : 21);
    // The earlier hit goes into _evnt2 because _evnt1 already holds the note before.
    PutFirstHit(fourth ? 20 : 18, "_evnt2", 20, fourth ? 27 : 25, 2);
    return 1;
}

// Works like WriteJump, but asks for length instead of a step in key. The note before matters only
// when it repeats the same key.
int CRuleSmithDataChoking::WriteLong(bool slide)
{
    const double gTime = Num(m_dChoLong2GTime, "m_dChoLong2GTime");
    double onset, end;
    int startAdd;
    if (slide) {
        onset = Scaled(m_dChoLong2SldOnTime, "m_dChoLong2SldOnTime", m_dQedSlideDelay, m_dQedSlideDelayBase);
        end = Scaled(m_dChoLong2SldOfTime, "m_dChoLong2SldOfTime", m_dQedSlideTime, m_dQedSlideTimeBase);
        startAdd = SlideStartAdd(m_iChoLong2OnAdd, onset);
    } else {
        onset = Scaled(m_dChoLong2OnTime, "m_dChoLong2OnTime", m_dQedChoLongDelay, m_dQedChoLongDelayBase);
        end = Scaled(m_dChoLong2OfTime, "m_dChoLong2OfTime", m_dQedChoLongTime, m_dQedChoLongTimeBase);
        startAdd = ScaledStartAdd(m_iChoLong2OnAdd, m_dQedChoLongStart, m_dQedChoLongStartBase, "m_iChoLong2OnAdd");
    }
    Begin(slide ? 92 : 117, slide ? "slideLong" : "choLong",
          slide ? "slide into a long note" : "bend into a long note");
    Put("#dir:1");
    Put(slide ? "#exv:11,24" : "#exv:3,24");
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#val6:1 - _thisEvnt.Prob24");
    Put("#val7:1 - _thisEvnt.Prob409");
    if (slide) {
        // _val31 holds the bit 11 query in the slide form, and PutSlideMinDur is given numbers up
        // to 36, so this property moves to _val37.
        Put("#val37:1 - _thisEvnt.Prob274");
        Put("#val8:_val6 * _val7 * _val37");
    } else {
        Put("#val31:1 - _thisEvnt.Prob274");
        Put("#val8:_val6 * _val7 * _val31");
    }
    Put("#func2:CQuarnSrchBreak( _val8)");
    Put("#func10:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val16)");
    Put("#val17:1 - _val16");
    Put("#func11:CQuarnSrchBreak( _val17)");
    Put("#func5:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 24, &_val9)");
    Put("#val10:1 - _val9");
    Put("#func6:CQuarnSrchBreak( _val10)");
    if (slide) {
        Put("#func25:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 11, &_val31)");
        Put("#val32:1 - _val31");
        Put("#func26:CQuarnSrchBreak( _val32)");
    }
    Put("#val11:_thisEvnt.Prob22");
    PutF("#val19:_val11 * %5.2lf", gTime);
    Put("#func12:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val19, &_val20)");
    Put("#func13:CQuarnSrchBreak( _val20)");
    Put(";   a close note of the same key before it that is already claimed stops the set");
    Put("#func16:CQuarnSrchGetNoteInfo( _evnt1, 2, &_val22)");
    Put("#func17:CQuarnSrchNoteInfoValCmp( _thisEvnt, 2, _val22, 0, &_val23)");
    const int mark = slide ? 11 : 3;
    PutF("#func18:CQuarnSrchGetNoteInfoBit( _evnt1, 9, %d, &_val24)", mark);
    Put("#val26:_evnt1.Prob35");
    Put("#val27:_evnt1.Prob34");
    Put("#val28:_val23 * _val26 * _val27");
    // The set stops only if the note before has the same key, meets both closeness properties and
    // carries the mark already. If one of these is 0, the product is 0 and _val25 is 1.
    Put("#val25:1 - (_val28 * _val24)");
    Put("#func19:CQuarnSrchBreak( _val25)");
    Put("#func7:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val18)");
    PutF("#val29:_val11 * %5.2lf", onset);
    PutF("#val12:_val11 * %5.2lf", end);
    Put("#val13:_val18 - _val29 - 20");
    // Onset plus 20 ticks must fit in the note before the limit is applied, otherwise its upper
    // bound would be zero or negative.
    Put("#func1:CQuarnSrchValMore( _val13, 0, &_val1)");
    Put("#func23:CQuarnSrchBreak( _val1)");
    Put("#func9:CQuarnSrchLim( _val12, 0, _val13, &_val14)");
    Put("#func21:CQuarnSrchValMore( _val14, _val29, &_val30)");
    Put("#func22:CQuarnSrchBreak( _val30)");
    if (slide)
        PutSlideMinDur(28, 33, 29, 34, 35, 30, 36, 31);
    PutF("#prob:exv%d,exv24:1", mark);
    PutF("#func8:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, %d, 1)", mark);
    Put("#func14:CQuarnSrchPutNoteInfoBitType( 1, _thisEvnt, 9, 24, 1)");
    // When the close note before has the same key it receives the mark too, though it gets no
    // curve. This set tests that bit on its own note, so it will not also take the earlier one.
    PutF("#func20:CQuarnSrchPutNoteInfoBitType( _val28, _evnt1, 9, %d, 1)", mark);
    Put(";   the velocity grows unless a stress set has set it");
    Put("#func24:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 1, &_val2)");
    PutF("#val5:(_val2*%5.2lf) + (1-_val2)", 0.0);
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)");
    PutF("#val3:_val4 + (%d * _val5)", m_sChoLong2Velo);
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _val3)");
    if (slide)
        PutOneNoteSlide("_val29, _val14", startAdd, m_sChoLong2SldCrv, 27);
    else
        PutOneNoteBend("_val29, _val14", startAdd, m_sChoLong2Crv, 25);
    PutFirstHit(15, "_evnt2", 15, 21, 2);
    return 1;
}

// Unlike the other sets here, the movement leaves the written pitch at the end of the note instead
// of arriving at it. It claims notes with bits 3 and 4, not 24.
int CRuleSmithDataChoking::MakeChoQtr()
{
    const double bend = Num(m_dChoQtrOfTime, "m_dChoQtrOfTime");
    Begin(263, "choQtr", "bend a quarter tone away at the end of a long note on the minor third or seventh of the key");
    Put("#dir:1");
    Put("#exv:3,4");
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#evnt2:_thisEvnt.WrkNext");
    // This constant drives both switches near the end and places the bend at the tail. With 0 they
    // would select a bend from the start of the note up to _val11.
    Put("#val51:1");
    Put("#val1:1 - _thisEvnt.Prob24");
    Put("#val60:1 - _thisEvnt.Prob409");
    Put("#val12:1 - _thisEvnt.Prob274");
    Put("#val61:_val1 * _val60 * _val12");
    Put("#func14:CQuarnSrchBreak( _val61)");
    Put("#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 3, &_val13)");
    Put("#val14:1 - _val13");
    Put("#func16:CQuarnSrchBreak( _val14)");
    Put("#func8:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 4, &_val5)");
    Put("#val6:1 - _val5");
    Put("#func9:CQuarnSrchBreak( _val6)");
    // The longest note is the fixed 1.96 group times, and the bend time is
    // also the shortest note: m_dChoQtrDur takes no part, as it never has.
    Put(";   longer than the bend time, shorter than 1.96 group times");
    Put("#val2:_thisEvnt.Prob22");
    Put("#val3:_val2 * 1.96");
    // Both length tests are strict: a note of exactly 1.96 group times, or exactly the bend time,
    // is left alone.
    Put("#func1:CQuarnSrchNoteInfoValLess( _thisEvnt, 1, _val3, &_val16)");
    Put("#func2:CQuarnSrchBreak( _val16)");
    PutF("#val4:_val2 * %5.2lf", bend);
    Put("#func3:CQuarnSrchNoteInfoValMore( _thisEvnt, 1, _val4, &_val17)");
    Put("#func4:CQuarnSrchBreak( _val17)");
    Put(";   the minor third or seventh above the tonic, sharp keys and flat keys");
    Put("#func17:CQuarnSrchMstrKey(_thisEvnt.Time,&_val20,&_val21)");
    Put("#func200:CQuarnSrchValLess( _val20, 200, &_val32)");
    // Each sharp moves the tonic up a fifth, 7 semitones. Two sharps give 14, remainder 2, which
    // is D.
    Put("#val22:(_val20*7)");
    Put("#func18:CQuarnSrchRem(_val22,12,&_val23)");
    Put("#func19:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val24)");
    // A remainder of 0 means the note is the minor third. In D major, key 65 gives 65 - 2 - 3 =
    // 60, remainder 0. In a minor key _val21 adds 3, because the tonic lies three semitones below
    // that of the relative major: in B minor, key 74 gives 72, again remainder 0.
    Put("#val25:_val24-_val23-3 +(3*_val21 )");
    Put("#func20:CQuarnSrchRem(_val25,12,&_val26)");
    Put("#val27:_val24-_val23-10 +(3*_val21 )");
    Put("#func21:CQuarnSrchRem(_val27,12,&_val28)");
    // The product is 0 as soon as one remainder is 0, so one comparison covers both the third and
    // the seventh.
    Put("#val29:_val26*_val28");
    Put("#func22:CQuarnSrchValCmp( _val29, 0, 0, &_val30)");
    Put("#val31:_val32*_val30");
    Put("#func27:CQuarnSrchValMore( _val20, 200, &_val33)");
    // Flat keys arrive as 256 less the number of flats. For two flats, 254 gives 60 - 14 = 46,
    // remainder 10, which is B flat. Starting from 60 keeps the value positive up to seven flats,
    // where it is 11.
    Put("#val34:60-((256-_val20)*7)");
    Put("#func23:CQuarnSrchRem(_val34,12,&_val35)");
    Put("#val36:_val24-_val35-3 +(3*_val21 )");
    Put("#func24:CQuarnSrchRem(_val36,12,&_val37)");
    Put("#val38:_val24-_val35-10 +(3*_val21 )");
    Put("#func25:CQuarnSrchRem(_val38,12,&_val39)");
    Put("#val40:_val37*_val39");
    Put("#func26:CQuarnSrchValCmp( _val40, 0, 0, &_val41)");
    Put("#val42:_val33*_val41");
    // Both branches are always computed, and the test against 200 zeroes the one that does not
    // apply. Taking the larger value acts as an "or".
    Put("#func28:CQuarnSrchSelType( 0, _val31, _val42, &_val47)");
    Put("#func29:CQuarnSrchBreak( _val47)");
    Put(";   the bend ends 20 ticks before the note does and begins no earlier than its middle");
    PutF("#val9:_val2 * %5.2lf", bend);
    Put("#func32:CQuarnSrchGetNoteInfo( _thisEvnt,1, &_val52)");
    Put("#val10:_val52 - 20");
    Put("#func12:CQuarnSrchLim( _val9, 0, _val10, &_val11)");
    Put("#val56:_val52 - _val9");
    Put("#val59:_val52/2");
    // The later of two starts wins. With a bend time of 120, a note of 400 starts at 280 and ends
    // at 380; a note of 200 would start at 80 but is held to its middle, 100, and ends at 180.
    Put("#func35:CQuarnSrchSelType( 0, _val56, _val59, &_val53)");
    // A note short enough for its bend to begin at or after its end (group
    // times of a few dozen ticks) would give a pitch curve the engine
    // refuses, and the whole channel would fail: such a note is left alone.
    Put("#func37:CQuarnSrchValMore( _val10, _val53, &_val62)");
    Put("#func38:CQuarnSrchBreak( _val62)");
    Put("#func15:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 3, 1)");
    Put("#func7:CQuarnSrchPutNoteInfoBit( _thisEvnt, 9, 4, 1)");
    Put("#prob:exv3,exv4:1");
    // The bend depth is the fixed offset plus a random whole number, so repeated notes need not
    // bend by the same amount.
    PutF("#func5:CQuarnSrchRnd( %d, &_val43)", m_sChoQtrPchRnd);
    Put("#func6:CQuarnSrchInt(_val43,&_val44)");
    PutF("#val45:_val44 + %d", m_sChoQtrPchOfst);
    Put("#func33:CQuarnSrchSelSw( _val51, 0, _val53, &_val54)");
    Put("#func34:CQuarnSrchSelSw( _val51, _val11, _val10, &_val55)");
    PutF("#exp1:CQuarnExpPitchCrv2( 1{_thisEvnt}, 9, _val54, _val55, 0, _val45, %d, 10)", m_sChoQtrCrv);
    // _evnt1 and _evnt2 are taken by the neighbouring notes, so the earlier hit goes into _evnt3.
    PutFirstHit(36, "_evnt3", 57, 58, 2);
    return 1;
}
