// Short detached notes on the spiccato layers (ff and f), a detached note
// with long spaces around it on the glissando-down layer: set 452 judges
// each note and marks which change sets may act on it, set 453 blocks them
// all where 452 let a note through to it, sets 454-456 change single notes
// and 54, 52 and 39 the rest of a chord that was changed only in part. A
// choir takes its vowel layers from the same sets.

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

#include <algorithm>

// Writes the rule text of the sets that move a short detached note to another layer. The sets work
// on each other through marks per note: a set marked as searched no longer acts on that note, so
// 452 must run before 453, and both before the change sets. Each change set asks subroutine 25, 26
// or 27 whether the note fits and how long its wave lasts, then closes lower-ranking sets, which
// puts glissando down before ff and ff before f. LayerName lets strings and choir share the set
// numbers under their own names and layers.
const char* CRuleSmithDataStrings::LayerName(int setNo, int* tune) const
{
    struct Row {
        int setNo;
        const char* strings;
        int tune;
        const char* choir;
        // A pointer to member, because the choir's layer numbers are settings of the object: the
        // table can stay constexpr while the value is read from this object at each call.
        signed char CRuleSmithStringsPrm::*choirTune;
    };
    static constexpr Row kRows[] = {
        {454, "ChangeGlissDown", 7, "ChangeWow", &CRuleSmithStringsPrm::m_cChangeWowLumoNo},
        {54, "ChangeGlissDownInChord", 7, "ChangeWowInChord", &CRuleSmithStringsPrm::m_cChangeWowLumoNo},
        {455, "ChangeSpicato_ff", 5, "ChangeHee", &CRuleSmithStringsPrm::m_cChangeHeeLumoNo},
        {52, "ChangeSpicato_ff_InChord", 5, "ChangeHeeInChord", &CRuleSmithStringsPrm::m_cChangeHeeLumoNo},
        {456, "ChangeSpicato_f", 4, "ChangeHee2", &CRuleSmithStringsPrm::m_cChangeHee2LumoNo},
        {39, "ChangeSpicato_f_InChord", 4, "ChangeHeeInChord2", &CRuleSmithStringsPrm::m_cChangeHee2LumoNo},
    };
    const int category = Category();
    for (const Row& r : kRows) {
        if (r.setNo != setNo)
            continue;
        if (category == 2) {
            *tune = r.tune;
            return r.strings;
        }
        if (category == 5) {
            *tune = this->*r.choirTune;
            return r.choir;
        }
        // A known set in a category other than 2 or 5 ends like an unknown set, so *tune is
        // written on every path.
        break;
    }
    *tune = 0;
    return "Error";
}

// The judgement is 0/1 arithmetic: a product means "and", a sum "or", 1 - x "not", and
// CQuarnSrchBreak ends the set for a note when its value is 0. A note that breaks off here never
// reaches the mark on 453, so 453 closes 454 to 456 for it: refusal is the default.
int CRuleSmithDataStrings::MakeEvaSpicato()
{
    const int category = Category();
    if (category != 2 && category != 5) {
        Begin(452, "Error");
        return 1;
    }
    const bool choir = category == 5;
    Head(452, choir ? "EvaWowHee" : "EvaSpicato", 0);
    Put("; which change sets may act on the note");
    PutF("#val30:%d  ; spiccato at a phrase end without a rest", m_bChangeSpicatoPhraseEnd);
    PutF("#val39:%d  ; fast passages count as detached", m_bChangeSpicatoActiveDetache);
    if (choir) {
        Put("; notes up to 130 ticks at tempo 120 keep their layer");
        // Switch for this test: at 1 the selection below takes _val52, at 0 it would yield 1 and
        // let notes of any length pass.
        Put("#val29:1");
        Put("#val47:_thisEvnt.Dur");
        Put("#func1:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val50)");
        // The limit is a time, so its ticks follow the tempo: at tempo 60 it is 65 ticks.
        Put("#val51: 130 * _val50 / 120");
        Put("#func16:CQuarnSrchValMore( _val47, _val51, & _val52)");
        Put("#func29:CQuarnSrchSelSw( _val29, 1, _val52, &_val53)");
        Put("#func27:CQuarnSrchBreak( _val53)");
    }
    Put("; outside the upper range, not the second half of a tie, no tremolo");
    Put("#val22:_thisEvnt.Prob299");
    Put("#func20:CQuarnSrchBreak( _val22)");
    Put("#func23:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val35)");
    // A flag that rules the note out is inverted before the break, which stops on 0; Prob299 must
    // be set and goes in as it is.
    Put("#val36:1 - _val35");
    Put("#func25:CQuarnSrchBreak( _val36)");
    Put("#val37:_thisEvnt.Prob458");
    Put("#val38:1 - _val37");
    Put("#func26:CQuarnSrchBreak( _val38)");
    Put("; shorter than the longest wave");
    Put("#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val23)");
    // Either spiccato layer is still possible here, so the longer wave sets the limit; subroutines
    // 26 and 27 apply each layer's own limits later.
    const ULONG wave = choir ? m_ulWowHeeReleaseLen : std::max(m_ulChangeSpicato_ffMaxWaveSize, m_ulChangeSpicato_fMaxWaveSize);
    PutF("#val25:%d * _val23 / 120", static_cast<int>(wave));
    Put("#val2:_thisEvnt.Dur");
    Put("#func5:CQuarnSrchValLess( _val2, _val25, &_val4)");
    Put("#func7:CQuarnSrchBreak( _val4)");
    Put("; detached: the note fills less than a part of the time to the next chord");
    // In the choir's text func1 is already the tempo lookup, so the same search is numbered 30
    // there.
    Put(choir ? "#func30:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val19)"
              : "#func1:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val19)");
    Put("#val1:_evnt1.Time - _thisEvnt.Time");
    // For strings, a next chord 480 ticks on gives 336: a note of 300 ticks is detached, one of
    // 400 is not.
    PutF("#val3:_val1 * %5.2lf", choir ? m_dChangeSpicatoGapRatio : 0.70);
    Put("#func4:CQuarnSrchValLess( _val2, _val3, &_val5)");
    // With no next chord _val19 is 0 and the note counts as detached, whatever the comparison
    // gave.
    Put("#val21:_val5 + (1 - _val19)");
    Put("; or a fast passage from its phrase head on");
    Put("#val40:_thisEvnt.Prob198");
    Put("#func8:CQuarnSrchProbWrkPre( 198, &_evnt5, &_val41)");
    Put("#val46:_evnt5.Prob498");
    Put("#val45:_thisEvnt.Prob498");
    // A note with Prob198 set goes by its own Prob498, any other by that of the nearest earlier
    // Prob198 note, so a whole passage shares the verdict of its head.
    Put("#func28:CQuarnSrchSelSw( _val40, _val46, _val45, &_val42)");
    Put("#val43: _val39 * _val42");
    Put("#val44: _val21 + _val43");
    Put("#func32:CQuarnSrchBreak( _val44)");
    Put("; more than 460 ticks from the chords around");
    Put("#val8:_thisEvnt.Prob127");
    Put("#func9:CQuarnSrchProbWrkPre( 127, &_evnt2, &_val9)");
    Put("#val10:_thisEvnt.Time - _evnt2.Time");
    Put("#func10:CQuarnSrchProbWrkPre2( 127,_evnt2, &_evnt3, &_val11)");
    Put("#val12:_thisEvnt.Time-_evnt3.Time");
    // With Prob127 set, the note's previous 127 event is the chord before. Otherwise that event is
    // taken as the head of the note's own chord, and the distance runs to the one before it. The
    // choices of _evnt4 and _val14 below follow the same switch and must stay in step.
    Put("#func11:CQuarnSrchSelSw( _val8, _val12, _val10, &_val13)");
    Put("#func6:CQuarnSrchValMore( _val13,460, &_val6)");
    Put("#func13:CQuarnSrchValMore( _val1,460, &_val16)");
    Put("; the rest before the note");
    Put("#func22:CQuarnSrchSelEvntSw( _val8, _evnt3, _evnt2, &_evnt4)");
    Put("#val27:_evnt4.Prob19");
    PutF("#val26:%5.2lf", 0.4);
    Put("#func19:CQuarnSrchValMore( _val27, _val26, & _val28)");
    Put("#func24:CQuarnSrchValLess( _val27, 0.13, & _val31)");
    // 1 bars the note: the rest value is under 0.13 and the phrase-end setting is off. With the
    // setting on, this never bars a note.
    Put("#val32:_val31 * (1 - _val30)");
    Put("; ff: apart from both neighbours, or after a rest from either; also at the part's ends");
    Put("#func14:CQuarnSrchSelType( _val28, _val6, _val16, &_val17)");
    Put("#val14:(_val9 * _val8)+(_val11 * (1 - _val8))");
    // 1 only when a chord exists on both sides; otherwise the next selection gives 1, as there is
    // no neighbour to measure against.
    Put("#func18:CQuarnSrchSelType( 1, _val14, _val19, &_val24)");
    Put("#func12:CQuarnSrchSelSw( _val24, 1, _val17, &_val33)");
    Put("#val34:1 - _val32");
    Put("#val15:_val33 * _val34");
    Put("; glissando down: more than 940 ticks to the next chord, or none");
    Put("#func15:CQuarnSrchValMore( _val1,940, &_val18)");
    // _val6 is a factor, so a note close behind the previous chord gets no glissando down, however
    // long the gap after it.
    Put("#val20:(_val18+(1-_val19))*_val6");
    Put("; steer the change sets");
    // The marks take the negated result: a set is closed where its condition failed. 456 gets no
    // mark here, which leaves f as the fallback for a note that suits neither 454 nor 455.
    Put("#val48:1-_val20");
    Put("#func2:CQuarnSrchSetSearched( _val48, _thisEvnt, 454)");
    Put("#val7:1-_val15");
    Put("#func3:CQuarnSrchSetSearched( _val7, _thisEvnt, 455)");
    Put("#prob:1");
    // Closing 453 is what keeps the change sets open. For a barred note _val34 is 0, so 453 runs
    // and shuts 454 to 456 even where _val20 is 1.
    Put("#func17:CQuarnSrchSetSearched( _val34, _thisEvnt, 453)");
    Put("#exp1:_val20:CQuarnExpDebug_i2( 1{_thisEvnt}, \"ChangeGlissDownから\", _val20)");
    Put("#exp2:_val15:CQuarnExpDebug_i2( 1{_thisEvnt}, \"ChangeSpicato_ffから\", _val15)");
    if (!choir) {
        Put("#exp3:_val7:CQuarnExpDebug_i2( 1{_thisEvnt}, \"ChangeSpicato_fから\", _val7)");
        return 1;
    }
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"隙間ある\", _val21)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"速弾\", _val43)");
    Put("#exp5:CQuarnExpDebug_i2( 1{_thisEvnt}, \"速弾き代用使用許容範囲\", _val42)");
    Put("#exp6:nSrch:_val19:CQuarnExpDebug_i2( 1{_evnt1}, \"NotHarmo\", 1)");
    Put("#func34:CQuarnSrchIsEvnt( _evnt6, &_val49)");
    Put("#exp7:nSrch:_val19:CQuarnExpDebug_i2( 1{_evnt1}, \"ha-moLast\", _val49)");
    return 1;
}

// Has no condition of its own, since 452 decides which notes arrive. 54, 52 and 39 are not closed,
// so a refused note can still follow a chord whose other notes were changed.
int CRuleSmithDataStrings::MakeSpicatoSearched()
{
    Head(453, "SpicatoSearched", 0);
    Put("; a note the evaluation let through to here takes no change set");
    Put("#prob:1");
    Put("#func1:CQuarnSrchSetSearched( 1, _thisEvnt, 454)");
    Put("#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 455)");
    Put("#func3:CQuarnSrchSetSearched( 1, _thisEvnt, 456)");
    return 1;
}

int CRuleSmithDataStrings::MakeChangeGlissDown()
{
    int tune = 0;
    Head(454, LayerName(454, &tune), 0);
    Put("#sub25(1, 1, &_val1, &_val27)  ; candidate, and the wave's length");
    // Breaks before any mark is set, so a note refused here stays available to 455 and 456 if 452
    // left them open.
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#prob:1");
    PutF("#val3:%d  ; the layer", tune);
    Put("#func4:CQuarnSrchSetSearched( 1, _thisEvnt, 455)");
    Put("#func7:CQuarnSrchSetSearched( 1, _thisEvnt, 456)");
    // A note changed here needs no second try within its chord.
    Put("#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 54)");
    Put("#func17:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val3)");
    // Info 1 is the note's length, replaced by the wave's playing length from the subroutine; info
    // 6 above is the layer.
    Put("#func20:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val27)");
    Put("#val2:_thisEvnt.Dur");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"454_Dur\", _val2)");
    return 1;
}

int CRuleSmithDataStrings::MakeChangeSpicato_ff()
{
    int tune = 0;
    Head(455, LayerName(455, &tune), 0);
    Put("#func21:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val23)");
    Put("#val25:120 * _val23 / 120");
    Put("#sub26(1, 1, &_val1, &_val27)");
    Put("#func1:CQuarnSrchBreak(_val1)");
    Put("#prob:1");
    PutF("#val2:%d  ; the layer", tune);
    // Closes only the lower layer. Nothing here closes 454 or 54, so both must have had their
    // turn.
    Put("#func4:CQuarnSrchSetSearched( 1, _thisEvnt, 456)");
    Put("#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 52)");
    Put("#func24:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val27)");
    Put("#func8:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val2)");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Spicato_ff_Dur\", _val27)");
    return 1;
}

int CRuleSmithDataStrings::MakeChangeSpicato_f()
{
    int tune = 0;
    Head(456, LayerName(456, &tune), 0);
    Put("#sub27(1, 1, &_val1, &_val20)");
    Put("#func1:CQuarnSrchBreak(_val1)");
    Put("#prob:1");
    PutF("#val2:%d  ; the layer", tune);
    // As the lowest layer, f has only its own in-chord set left to close.
    Put("#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 39)");
    Put("#func24:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val20)");
    Put("#func7:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val2)");
    return 1;
}

// The in-chord sets try the notes of a chord that the single-note set
// changed only in part once more, with the full length 1.2 times as lenient.
int CRuleSmithDataStrings::MakeChangeGlissDownInChord()
{
    int tune = 0;
    Head(54, LayerName(54, &tune), 0);
    // Goes in as in1 and scales the full length only: a limit of 300 ticks then admits notes under
    // 360, while the garbage length keeps factor 1.
    Put("#val5: 1.2");
    Put("#func10:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val11)");
    // Cleared before and after use, so that the count covers this chord alone and leaves nothing
    // behind.
    Put("#func8:CQuarnSrchClrAllArrayEvnt()");
    Put("#func14:CQuarnSrchPutArrayEvntAry( _ary1, &_val3)");
    Put("#func15:CQuarnSrchRmvArrayEvntProb( 1, 454, &_val9)  ; the notes not changed");
    Put("#func11:CQuarnSrchValCmp( _val11, _val9,0, &_val10)");
    Put("#func12:CQuarnSrchClrAllArrayEvnt()");
    Put("#func13:CQuarnSrchValCmp( _val9, 0,0, &_val16)");
    // 1 only for a chord changed in part. Of three notes with one changed, _val9 is 2 and both
    // comparisons give 0, so the set goes on; with 3 left (none changed) or 0 left (all changed)
    // it stops.
    Put("#val8:  ( 1 - _val10) * (1 - _val16)");
    Put("#func9:CQuarnSrchBreak( _val8)");
    Put("#sub25(_val5, 1, &_val1, &_val27)");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#prob:1");
    PutF("#val2:%d  ; the layer", tune);
    // These two marks work only if this set runs before 455 and 456.
    Put("#func4:CQuarnSrchSetSearched( 1, _thisEvnt, 455)");
    Put("#func7:CQuarnSrchSetSearched( 1, _thisEvnt, 456)");
    Put("#func17:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val2)");
    Put("#func20:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val27)");
    return 1;
}

int CRuleSmithDataStrings::MakeChangeSpicato_ff_InChord()
{
    int tune = 0;
    Head(52, LayerName(52, &tune), 0);
    Put("#val4:_thisEvnt.Prob455");
    Put("#val6: 1-_val4");
    // Stops for a note that 455 itself has changed; only its unchanged chord partners go on.
    Put("#func4:CQuarnSrchBreak( _val6) ");
    Put("#val5: 1.2");
    Put("#func8:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val8)");
    Put("#func1:CQuarnSrchClrAllArrayEvnt()");
    Put("#func12:CQuarnSrchPutArrayEvntAry( _ary1, &_val3)");
    // Counts against 455 alone, so a chord in which only 454 changed notes does not qualify.
    Put("#func5:CQuarnSrchRmvArrayEvntProb( 1, 455, &_val9)");
    Put("#func9:CQuarnSrchValCmp( _val8, _val9,0, &_val10)");
    Put("#func10:CQuarnSrchClrAllArrayEvnt()");
    Put("#func11:CQuarnSrchValCmp( _val9, 0,0, &_val11)");
    Put("#val7:  ( 1 - _val10) * (1 - _val11)");
    Put("#func7:CQuarnSrchBreak( _val7)");
    Put("#sub26(_val5, 1, &_val1, &_val20)");
    Put("#func3:CQuarnSrchBreak(_val1)");
    Put("#prob:1");
    PutF("#val2:%d  ; the layer", tune);
    // Keeps 456 from replacing the ff layer given here.
    Put("#func2:CQuarnSrchSetSearched( 1, _thisEvnt, 456)");
    Put("#func21:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val20)");
    Put("#func6:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val2)");
    return 1;
}

int CRuleSmithDataStrings::MakeChangeSpicato_f_InChord()
{
    int tune = 0;
    Head(39, LayerName(39, &tune), 0);
    Put("#val4:_thisEvnt.Prob456");
    Put("#val6: 1-_val4");
    Put("#func2:CQuarnSrchBreak( _val6) ");
    Put("#val5: 1.2");
    Put("#func7:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val8)");
    Put("#func1:CQuarnSrchClrAllArrayEvnt()");
    Put("#func11:CQuarnSrchPutArrayEvntAry( _ary1, &_val3)");
    // The same partial-chord test, this time against 456.
    Put("#func4:CQuarnSrchRmvArrayEvntProb( 1, 456, &_val9)");
    Put("#func8:CQuarnSrchValCmp( _val8, _val9,0, &_val10)");
    Put("#func9:CQuarnSrchClrAllArrayEvnt()");
    Put("#func10:CQuarnSrchValCmp( _val9, 0,0, &_val11)");
    Put("#val7:  ( 1 - _val10) * (1 - _val11)");
    Put("#func6:CQuarnSrchBreak( _val7)");
    Put("#sub27(_val5, 1, &_val1, &_val20)");
    Put("#func3:CQuarnSrchBreak(_val1)");
    Put("#prob:1");
    PutF("#val2:%d  ; the layer", tune);
    // No marks are set on other sets, since no lower layer follows.
    Put("#func20:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 1, _val20)");
    Put("#func5:CQuarnSrchPutNoteInfoType( 1, _thisEvnt, 6, _val2)");
    return 1;
}
