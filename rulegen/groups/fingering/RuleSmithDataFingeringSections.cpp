// Which notes belong together before any is given a string: the key range of
// a part, the chord tests, and the division of a part into fingering
// sections, each section start carrying its lowest and highest key.

#include "rulegen/groups/fingering/RuleSmithDataFingering.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

// Running totals pass from note to note through the globals, and the mean is taken when the pass
// reaches the first note. Keys 64 and 60 give highest 64, lowest 60, sum 124, count 2 and mean 62.
// Set 402 keeps a section's lowest key in global 2 as well, so the key sum does not outlast that
// set.
int CRuleSmithDataFingering::MakeNote_Range()
{
    BeginSet(400, "Note_Range", 1, "the mean key of the part on its first note; globals 0 highest, 1 lowest, "
                                    "2 key sum, 6 note count");
    // The last note is visited first: there the running values restart.
    Put("#func1:CQuarnSrchIsWrkNext( _thisEvnt, &_val1)");
    Put("#val2:1 - _val1");
    Put("#func2:CQuarnSrchGetGlobal( 0, &_val11)");
    Put("#func3:CQuarnSrchGetGlobal( 1, &_val12)");
    Put("#func4:CQuarnSrchGetGlobal( 6, &_val13)");
    Put("#func5:CQuarnSrchGetGlobal( 2, &_val14)");
    // On the last note the switch takes the constants instead of the globals. 0 for the highest
    // and 127 for the lowest are the ends of the key range, so the first key compared replaces
    // them or equals them.
    Put("#func6:CQuarnSrchSelSw( _val2, _val11, 0, &_val15)");
    Put("#func7:CQuarnSrchSelSw( _val2, _val12, 127, &_val16)");
    Put("#func8:CQuarnSrchSelSw( _val2, _val13, 0, &_val17)");
    Put("#func9:CQuarnSrchSelSw( _val2, _val14, 0, &_val18)");
    Put("#val19:_val17 + 1");
    Put("#func11:CQuarnSrchSelType( 0, _thisEvnt.Key, _val15, &_val20)");
    Put("#func12:CQuarnSrchSelType( 1, _thisEvnt.Key, _val16, &_val21)");
    Put("#val22:_val18 + _thisEvnt.Key");
    // All four are stored before the break below; behind it, the notes before the final one would
    // leave nothing for the next to build on.
    Put("#func13:CQuarnSrchPutGlobal( 6, _val19)");
    Put("#func14:CQuarnSrchPutGlobal( 0, _val20)");
    Put("#func15:CQuarnSrchPutGlobal( 1, _val21)");
    Put("#func16:CQuarnSrchPutGlobal( 2, _val22)");
    // Only the first note of the part, the last one visited, goes on.
    Put("#func17:CQuarnSrchIsWrkPre( _thisEvnt, &_val6)");
    Put("#val7:1 - _val6");
    Put("#func10:CQuarnSrchBreak( _val7)");
    // The count already includes this note, so the divisor is at least 1.
    Put("#val8:_val22 / _val19");
    Put("#prob:_val8");
    Put("#exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"KeySum\", _val22)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Notes\", _val19)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"HighKey\", _val20)");
    Put("#exp4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"LowKey\", _val21)");
    return 1;
}

// Walks the part backwards, so that when a section start is found the array already holds the
// notes that follow it in the section. Set 402 later reads the start flag and the two key
// registers going forward. For a struck chord followed by a single note, the chord's first note
// and the single note get 1, and the later chord notes get 0 unless the key range splits there.
int CRuleSmithDataFingering::MakeFngrDiviSec()
{
    // Leaves before BeginSet, so no set is begun when the common values are absent.
    if (!m_pCommon)
        return 0;
    BeginSet(401, "FngrDiviSec", 1,
             "1 on a fingering section start (after a rest, at a jump of the key range, at a chord, at a single "
             "note after a chord); NoteInfo4/5 the section's lowest and highest key");
    Put("#val27:_thisEvnt.Prob22");
    // The factor enters the rule text with two decimals, so 0.333 is written as 0.33.
    PutF("#val1:_val27 * %5.2lf", m_pCommon->m_dCommonMulRest);
    Put("#val10:29");
    // A rest before the note, or the first note, unless the note is a later
    // note of a chord struck together.
    Put("#evnt1:_thisEvnt.WrkPre");
    Put("#func1:CQuarnSrchWrkPreRest( _thisEvnt, _val1, &_val3)");
    Put("#func2:CQuarnSrchIsWrkPre( _thisEvnt, &_val4)");
    Put("#val5:1 - _val4");
    Put("#func3:CQuarnSrchSelType( 0, _val3, _val5, &_val26)");
    Put("#val23:_thisEvnt.Prob407");
    Put("#val6:_val26 * (1 - _val23)");
    // The array collects the notes from this one up to the next section
    // start; the last note of the part, visited first, starts it afresh.
    Put("#func13:CQuarnSrchIsWrkNext( _thisEvnt, &_val15)");
    Put("#val22:1 - _val15");
    Put("#func9:CQuarnSrchClrAllArrayEvntType( _val22)");
    Put("#func4:CQuarnSrchPutArrayEvntNumPre( _thisEvnt, 1, &_val7)");
    Put("#func5:CQuarnSrchEvaArrayEvntRng( 1, &_val8)  ; lowest key");
    Put("#func6:CQuarnSrchEvaArrayEvntRng( 0, &_val9)  ; highest key");
    // The range may span 29 semitones and splits beyond that: with lowest key 40, a highest key of
    // 69 still fits and 70 starts a section.
    Put("#val11:_val8 + _val10");
    Put("#func7:CQuarnSrchValMore( _val9, _val11, &_val12)");
    // A chord note that is not a later note of a struck chord.
    Put("#val25:_thisEvnt.Prob407");
    Put("#val14:_thisEvnt.Prob404");
    Put("#val24:_val14 * (1 - _val25)");
    // A single note after a chord note.
    Put("#val18:_evnt1.Prob404 * (1-_val14)");
    // Selection type 0 takes the larger value, which on flags of 0 and 1 acts as an or; the three
    // steps join the four reasons for a start.
    Put("#func14:CQuarnSrchSelType( 0, _val6, _val12, &_val16)");
    Put("#func15:CQuarnSrchSelType( 0, _val16, _val24, &_val19)");
    Put("#func16:CQuarnSrchSelType( 0, _val19, _val18, &_val17)");
    // Emptied only on a start, so the notes before it collect into a new section. The lowest and
    // highest key were taken above, and have to be, because the array no longer holds them after
    // this.
    Put("#func10:CQuarnSrchClrAllArrayEvntType( _val17)");
    Put("#val20:_val8");
    Put("#val21:_val9");
    Put("#func11:CQuarnSrchPutNoteInfoType( _val17, _thisEvnt, 4, _val20)");
    Put("#func12:CQuarnSrchPutNoteInfoType( _val17, _thisEvnt, 5, _val21)");
    Put("#prob:_val17");
    Put("#exp1:_val6:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Rest\", _val17)");
    Put("#exp2:_val12:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Range\", _val17)");
    Put("#exp3:_val24:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Chord\", _val17)");
    Put("#exp4:_val18:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"AfterChord\", _val17)");
    return 1;
}

// Shares its work with set 407: Prob127 must be nonzero here and is inverted there, so with a flag
// of 0 or 1 a chord note is handled by one of the two. It writes the same NoteInfo registers as
// set 401, so where both write on a note, the later run decides.
int CRuleSmithDataFingering::MakeFngrSecChordFirst()
{
    if (!m_pCommon)
        return 0;
    BeginSet(403, "FngrSecChordFirst", 0,
             "1 on the first note of a chord struck together; NoteInfo4/5 the chord's lowest and highest key");
    Put("#val12:_thisEvnt.Prob22");
    PutF("#val1:_val12 * %5.2lf", m_pCommon->m_dCommonDivChord);
    Put("#val11:_thisEvnt.Prob127");
    Put("#func36:CQuarnSrchBreak( _val11)");
    Put("#func1:CQuarnSrchClrAllArrayEvnt()");
    Put("#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val2)");
    Put("#func4:CQuarnSrchPutArrayEvntAry( _ary1, &_val3)");
    Put("#func3:CQuarnSrchValMore( _val3, 1, &_val4)");
    // Type 0 sorts the lowest key to place 0 and type 1 the highest. Each note has to be fetched
    // before the next sort moves it: for keys 52, 59 and 64, _evnt6 is 52 and _evnt7 is 64.
    Put("#func5:CQuarnSrchSortArrayEvntType( 0, &_val5)");
    Put("#func6:CQuarnSrchGetArrayEvnt( 0, &_evnt6)");
    Put("#func7:CQuarnSrchSortArrayEvntType( 1, &_val6)");
    Put("#func8:CQuarnSrchGetArrayEvnt( 0, &_evnt7)");
    // Must come before the register writes, so that a note without a chord keeps what registers 4
    // and 5 hold.
    Put("#func23:CQuarnSrchBreak( _val4)");
    Put("#prob:_val4");
    Put("#func24:CQuarnSrchPutNoteInfo( _thisEvnt, 4, _evnt6.Key)");
    Put("#func25:CQuarnSrchPutNoteInfo( _thisEvnt, 5, _evnt7.Key)");
    return 1;
}

int CRuleSmithDataFingering::MakeFngrSecChordNotFirst()
{
    if (!m_pCommon)
        return 0;
    BeginSet(407, "FngrSecChordNotFirst", 0, "1 on every later note of a chord struck together");
    Put("#val4:_thisEvnt.Prob127");
    Put("#val7:1 - _val4");
    Put("#func1:CQuarnSrchBreak( _val7)");
    Put("#val5:_thisEvnt.Prob22");
    PutF("#val1:_val5 * %5.2lf", m_pCommon->m_dCommonDivChord);
    // Emptying the array first keeps notes left by another set out of the count in _val2, which
    // decides the result.
    Put("#func2:CQuarnSrchClrAllArrayEvnt()");
    Put("#func3:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val6)");
    Put("#func4:CQuarnSrchPutArrayEvntAry( _ary1, &_val2)");
    Put("#func5:CQuarnSrchValMore( _val2, 1, &_val3)");
    Put("#prob:_val3");
    return 1;
}

int CRuleSmithDataFingering::MakeFngrSecChordHarmo()
{
    BeginSet(404, "FngrSecChordHarmo", 0, "1 on every note of a chord, struck or sounding together");
    Put("#val1:_thisEvnt.Prob407");
    Put("#val2:_thisEvnt.Prob403");
    Put("#val4:_thisEvnt.Prob409");
    // Two larger-of steps act as an or over sets 407, 403 and 409, so their results have to be
    // available. A note that is merely held against another has 0, 0 and 1 and still counts as a
    // chord note.
    Put("#func1:CQuarnSrchSelType( 0, _val1, _val2, &_val3)");
    Put("#func2:CQuarnSrchSelType( 0, _val3, _val4, &_val5)");
    Put("#prob:_val5");
    return 1;
}

int CRuleSmithDataFingering::MakeOverlap()
{
    if (!m_pCommon)
        return 0;
    BeginSet(406, "Overlap", 0, "1 when the note and the next sound together longer than the chord tolerance");
    Put("#val4:_thisEvnt.Prob22");
    PutF("#val1:_val4 * %5.2lf", m_pCommon->m_dCommonDivChord);
    Put("#evnt1:_thisEvnt.WrkNext");
    // Looks only at the direct neighbour in the part, whereas set 409 counts all notes sounding
    // together.
    Put("#func1:CQuarnSrchIsChord( _thisEvnt, _evnt1, _val1, &_val2)");
    Put("#prob:_val2");
    return 1;
}

int CRuleSmithDataFingering::MakeIs_Overlap()
{
    BeginSet(409, "Is_Overlap", 0, "1 when another note sounds together with this one");
    Put("#func1:CQuarnSrchGetHarmo(_thisEvnt, &_ary1, &_val1)");
    // The count includes the note itself, so a lone note gives 1 and fails, and 2 is the first
    // count that passes.
    Put("#func2:CQuarnSrchValMore(_val1, 1, &_val10)");
    Put("#prob:_val10");
    return 1;
}
