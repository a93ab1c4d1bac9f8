// A slide written out as grace notes, handed to the slide layer of a Lumo
// voice (93): one or two short notes a semitone or a whole tone below a
// longer main note are tied into it or silenced, and the main note goes on
// the slide layer.

#include "rulegen/groups/choking/RuleSmithDataChoking.h"

// Writes rule set 93 as numbered lines of text; nothing is evaluated here. The lines first break
// off unless the chord, its highest note's length at tempo and the gap before it fit. They then
// measure the notes just before the main note and turn each test into a 0 or 1 factor. Products of
// these factors pick one of three outcomes: one note tied, two notes with the lower tied, or a
// note silenced because it starts with the main note. Later writes carry their outcome as first
// argument, so a factor of 0 switches them off.
int CRuleSmithDataChoking::MakeChangeLumoSlide()
{
    const int minDur = SlideMinDur();

    Begin(93, "ChangeLumoSlide", "a slide written as grace notes goes to the slide layer of the Lumo voice");
    Put("#dir:0");
    // The casts give the variadic PutF the int that %d reads, whatever type the members have.
    PutF("#val43:%d", static_cast<int>(m_ulChangeLumoSlideGraceMax));
    PutF("#val44:%d", minDur);
    PutF("#val45:%d", static_cast<int>(m_ulChangeLumoSlideGraceMargin));
    Put("#val7:1  ; follow the tempo");
    Put(";   the first note of a chord of at most three notes, no pitch bend");
    Put("#val2:_thisEvnt.Prob127");
    Put("#func8:CQuarnSrchBreak( _val2)");
    // A break stops the set on 0, so a result that must stop it is turned round first: Prob274 of
    // 1 gives 0 here.
    Put("#val47:1 - _thisEvnt.Prob274");
    Put("#func40:CQuarnSrchBreak( _val47)");
    Put("#func1:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val11)");
    Put("#func14:CQuarnSrchValLess( _val11, 4, &_val13)");
    Put("#func11:CQuarnSrchBreak( _val13)");
    Put("#func10:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val6)");
    Put("#func12:CQuarnSrchSelSw( _val7, 120, _val6, &_val8)");
    Put(";   the main note: the highest of the chord");
    Put("#func59:CQuarnSrchClrAllArrayEvnt()");
    Put("#func2:CQuarnSrchPutArrayEvntAry( _ary1, &_val9)");
    // The two counts steer the choice of the top note after the sort. One note gives _val12 = 0
    // and takes _evnt3; two give _val12 = 1 and _val1 = 0, so _evnt4; three give 1 and 1, so
    // _evnt5.
    Put("#func13:CQuarnSrchValMore( _val11, 1, &_val12)");
    Put("#func7:CQuarnSrchValMore( _val11, 2, &_val1)");
    Put("#func3:CQuarnSrchSortArrayEvntType( 0, &_val10)");
    Put("#func4:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    Put("#func5:CQuarnSrchGetArrayEvnt( 1, &_evnt4)");
    Put("#func6:CQuarnSrchGetArrayEvnt( 2, &_evnt5)");
    Put("#func9:CQuarnSrchSelEvntSw( _val1, _evnt4, _evnt5, &_evnt6)");
    Put("#func15:CQuarnSrchSelEvntSw( _val12, _evnt3, _evnt6, &_evnt7)");
    Put(";   long enough at tempo 120");
    Put("#func16:CQuarnSrchGetNoteInfo( _evnt7, 1, &_val3)");
    // Scales the length to what it would be at tempo 120, so the limit means the same playing time
    // at any tempo: 240 at tempo 60 counts as 480, at tempo 240 as 120.
    Put("#val4:_val3*(120/_val8)");
    Put("#func17:CQuarnSrchValMore( _val4, _val44, &_val5)");
    Put("#func18:CQuarnSrchBreak( _val5)");
    Put(";   the three work notes before it");
    Put("#val15:_evnt7.Time");
    Put("#val23:_evnt7.Key");
    Put("#evnt8:_evnt7.WrkPre");
    Put("#evnt9:_evnt8.WrkPre");
    Put("#evnt10:_evnt9.WrkPre");
    // The third note back must lie farther away than the margin. Otherwise the notes belong to a
    // longer run and not to a slide of one or two grace notes.
    Put("#val16:_val15 - _evnt10.Time");
    Put("#func19:CQuarnSrchValMore( _val16, _val45, &_val17)");
    Put("#func20:CQuarnSrchBreak( _val17)");
    Put("#val19:_val15 - _evnt9.Time");
    Put("#func21:CQuarnSrchValLess( _val19, _val45, &_val20)");
    // A distance of 0 also passes the margin test above, so notes that start together with the
    // main note are told apart here and take the silencing branch later.
    Put("#func22:CQuarnSrchValCmp( _val19, 0, 0, &_val26)");
    Put("#func23:CQuarnSrchDurLess( _evnt9, _val43, &_val21)");
    Put("#val24:_val23 - _evnt9.Key");
    Put("#func24:CQuarnSrchValCmp( _val24, 2, 0, &_val25)");
    Put("#val28:_val15 - _evnt8.Time");
    Put("#func25:CQuarnSrchValLess( _val28, _val45, &_val29)");
    Put("#func26:CQuarnSrchValCmp( _val28, 0, 0, &_val32)");
    Put("#func27:CQuarnSrchDurLess( _evnt8, _val43, &_val30)");
    Put("#val33:_val23 - _evnt8.Key");
    Put("#func28:CQuarnSrchValCmp( _val33, 2, 0, &_val34)");
    Put("#func29:CQuarnSrchValCmp( _val33, 1, 0, &_val35)");
    Put(";   two grace notes (_val36), else one (_val37)");
    // With main key 64 and the notes 62 then 63 before it, _val24 is 2 and _val33 is 1, so _val36
    // can be 1. Both notes must also be short and near.
    Put("#val36:_val20 * _val21 * _val25 * _val29 * _val30 * _val35");
    // The factor 1 - _val36 keeps the two cases apart. _val34 and _val35 cannot both be 1, so
    // their sum stays 0 or 1.
    Put("#val37:(1 - _val36) * _val29 * _val30 * (_val34 + _val35)");
    Put("#val38:_val37*(1-_val32)");
    Put(";   one grace note: tied to the main note");
    Put("#func30:CQuarnSrchPutNoteInfoBitType( _val38, _evnt7, 9, 23, 1)");
    Put("#func31:CQuarnSrchPutNoteInfoBitType( _val38, _evnt8, 9, 8, 1)");
    Put("#func32:CQuarnSrchPutNoteInfoType( _val38, _evnt7, 6, 4)");
    Put("#exp1:_val38:CQuarnExpArrayTie( 2{_evnt8, _evnt7}, 15)");
    Put(";   an earlier note of the main note's key ends where the grace note starts");
    // The event array is shared by the whole set and still holds the chord. Without this clear,
    // the search by key below could return a chord note.
    Put("#func51:CQuarnSrchClrAllArrayEvnt()");
    Put("#func52:CQuarnSrchPutArrayEvntHarmo( _evnt8, 1, &_val56)");
    // Written without the underscore, as the set always was; the loader
    // reads it like "_evnt8.Time".
    Put("#func58:CQuarnSrchRmvArrayEvntType( 1, evnt8.Time, &_val57)");
    Put("#func53:CQuarnSrchGetArrayEvntType(1, _val23, &_evnt11)");
    Put("#func54:CQuarnSrchIsEvnt( _evnt11, &_val48)");
    Put("#func42:CQuarnSrchGetNoteInfo( _evnt11, 0, &_val49)");
    Put("#func43:CQuarnSrchGetNoteInfo( _evnt11, 1, &_val50)");
    // An earlier note that starts at 960 with length 480 ends at 1440. If the grace note starts at
    // 1400, _val52 is 1 and the new length _val53 is 440.
    Put("#val51:_val49 + _val50");
    Put("#func44:CQuarnSrchValMore( _val51, _evnt8.Time, &_val52)");
    Put("#val53:_evnt8.Time - _val49");
    Put("#val54: _val38 * _val48 * _val52");
    Put("#func45:CQuarnSrchPutNoteInfoType( _val54, _evnt11, 1, _val53)");
    Put(";   two grace notes: the lower tied to the main note, the upper silenced");
    Put("#val41:_val36 * (1 - _val26)");
    Put("#func33:CQuarnSrchPutNoteInfoBitType( _val41, _evnt7, 9, 23, 1)");
    Put("#func34:CQuarnSrchPutNoteInfoBitType( _val41, _evnt9, 9, 8, 1)");
    Put("#func35:CQuarnSrchPutNoteInfoType( _val41, _evnt7, 6, 4)");
    Put("#exp2:_val41:CQuarnExpArrayTie( 2{_evnt9, _evnt7}, 15)");
    // This hangs on _val36 and not on _val41, so the upper note is silenced whether or not the
    // lower one starts with the main note.
    Put("#func36:CQuarnSrchPutNoteInfoBitType(_val36, _evnt8, 9, 26, 1)");
    Put("#func41:CQuarnSrchClrAllArrayEvnt()");
    Put("#func55:CQuarnSrchPutArrayEvntHarmo( _evnt9, 1, &_val66)");
    Put("#func46:CQuarnSrchRmvArrayEvntType( 1, evnt9.Time, &_val55)");
    Put("#func56:CQuarnSrchGetArrayEvntType(1, _val23, &_evnt12)");
    Put("#func57:CQuarnSrchIsEvnt( _evnt12, &_val58)");
    Put("#func47:CQuarnSrchGetNoteInfo( _evnt12, 0, &_val59)");
    Put("#func48:CQuarnSrchGetNoteInfo( _evnt12, 1, &_val60)");
    Put("#val61:_val59 + _val60");
    Put("#func49:CQuarnSrchValMore( _val61, _evnt9.Time, &_val62)");
    Put("#val63:_evnt9.Time - _val59");
    Put("#val64: _val41 * _val58 * _val62");
    Put("#func50:CQuarnSrchPutNoteInfoType( _val64, _evnt12, 1, _val63)");
    Put(";   a grace note that starts with the main note is silenced instead");
    Put("#val39:_val37 * _val32");
    Put("#func37:CQuarnSrchPutNoteInfoBitType(_val39, _evnt8, 9, 26, 1)");
    Put("#val40:_val36 * _val26");
    Put("#func38:CQuarnSrchPutNoteInfoBitType(_val40, _evnt9, 9, 26, 1)");
    Put("#val42:_val39 + _val40");
    Put("#func39:CQuarnSrchPutNoteInfoType( _val42, _evnt7, 6, 4)");
    // At most one of the three terms is 1, so the sum reports 1 when a slide was found in any form
    // and 0 otherwise.
    Put("#val46:_val38 + _val41 + _val42");
    Put("#prob:_val46");
    Put("#exp3:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val38\", _val38)");
    Put("#exp4:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val41\", _val41)");
    Put("#exp5:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val42\", _val42)");
    Put("#exp8:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"evnt11Time\", _val49)");
    Put("#exp9:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"evnt11Dur\", _val50)");
    Put("#exp10:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"変更後Dur\", _val53)");
    return 1;
}
