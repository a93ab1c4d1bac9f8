// The velocity of a strings chord by its size (set 107): a single note, a
// two-note chord, a three-note chord and a chord of four or more notes each
// get their own change, added to the velocity the rules carry in the note
// information.

#include "rulegen/groups/strings/RuleSmithDataStrings.h"

int CRuleSmithDataStrings::MakeStrVeloChordNum()
{
    Head(107, "strVeloChordNum", 0);
    PutF("#val1:%d  ; a single note", m_cStrVeloChordNumVelo1);
    PutF("#val5:%d  ; two notes", m_cStrVeloChordNumVelo2);
    PutF("#val6:%d  ; three notes", m_cStrVeloChordNumVelo3);
    PutF("#val7:%d  ; four notes or more", m_cStrVeloChordNumVelo4);
    Put("; the first note of each chord treats the whole chord");
    Put("#val8:_thisEvnt.Prob127");
    Put("#func3:CQuarnSrchBreak( _val8)");
    Put("#sub19( _thisEvnt, &_val9)");
    Put("#sub20( _thisEvnt, &_evnt1, &_evnt2)");
    Put("#func7:CQuarnSrchValCmp( _val9, 1, 0, &_val11)");
    Put("#func8:CQuarnSrchValCmp( _val9, 2, 0, &_val12)");
    Put("#func9:CQuarnSrchValCmp( _val9, 3, 0, &_val13)");
    Put("#func10:CQuarnSrchValMore( _val9, 3, &_val14)");
    Put("#func4:CQuarnSrchClrAllArrayEvnt()");
    Put("#func5:CQuarnSrchPutArrayEvntAreaEvnt( _evnt1, _evnt2, &_val10)");
    Put("; a note's place in the chord decides which sizes it can belong to");
    Put("#func6:CQuarnSrchGetArrayEvnt( 0 , &_evnt3)");
    Put("#func1:CQuarnSrchGetNoteInfo( _evnt3, 3, &_val2)");
    Put("#val3:_val2 + (_val1*_val11) + (_val5*_val12) + (_val6*_val13) + (_val7*_val14)");
    Put("#func2:CQuarnSrchPutNoteInfo( _evnt3, 3, _val3)");
    Put("#func11:CQuarnSrchGetArrayEvnt( 1 , &_evnt4)");
    Put("#func12:CQuarnSrchGetNoteInfo( _evnt4, 3, &_val15)");
    Put("#val16:_val15 + (_val5*_val12) + (_val6*_val13) + (_val7*_val14)");
    Put("#func13:CQuarnSrchPutNoteInfo( _evnt4, 3, _val16)");
    Put("#func14:CQuarnSrchGetArrayEvnt( 2 , &_evnt5)");
    Put("#func15:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val4)");
    Put("#val17:_val4 + (_val6*_val13) + (_val7*_val14)");
    Put("#func16:CQuarnSrchPutNoteInfo( _evnt5, 3, _val17)");
    // Notes four to eight; a ninth and later keep their velocity.
    for (int k = 3; k <= 7; ++k) {
        PutF("#func%d:CQuarnSrchGetArrayEvnt( %d , &_evnt%d)", 3 * k + 8, k, k + 3);
        PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt%d, 3, &_val%d)", 3 * k + 9, k + 3, 2 * k + 12);
        PutF("#val%d:_val%d + (_val6*_val13) + (_val7*_val14)", 2 * k + 13, 2 * k + 12);
        PutF("#func%d:CQuarnSrchPutNoteInfo( _evnt%d, 3, _val%d)", 3 * k + 10, k + 3, 2 * k + 13);
    }
    Put("#prob:1");
    Put(";#exp1:CQuarnExpStresVeloNoteAbs( 1{_evnt3}, _val3)");
    return 1;
}
