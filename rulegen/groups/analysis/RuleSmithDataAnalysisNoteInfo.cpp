// The note-information registers: filled from each note before the other
// sets run, written back into the notes at the end; and three small
// initialisation sets.

#include "rulegen/groups/analysis/RuleSmithDataAnalysis.h"

#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/strings/RuleSmithDataStrings.h"

// Each method builds the text of one rule set: Head opens it, and the Put and PutF lines add
// numbered statements that refer to one another through _val numbers, so renumbering a statement
// means changing the readers of its value. The register numbers are the contract between the sets:
// init_NoteInfo loads 0 to 3 from the note, and the two write-back sets read those same four.
// Write-back touches a note only where register and note differ.
int CRuleSmithDataAnalysis::MakeInit_global()
{
    Head(113, "init_global", "global value 1 starts at 0 (the chord count of each measure counts from it)", 1);
    Put("#val1:0");
    Put("#func1:CQuarnSrchPutGlobal( 1, _val1)");
    return 1;
}

int CRuleSmithDataAnalysis::MakeInit_NoteInfo()
{
    // Without an owner the choir's default layer is 0.
    CRuleSmithParamSet* owner = OwnerSet(*this);
    const int choirLayer = owner ? owner->Strings().m_cChoirDefaultLumoNo : 0;
    Head(114, "init_NoteInfo",
         "registers: 0 onset, 1 duration, 2 key, 3 velocity, 4-5 fingering keys, 6 layer, 8 chord size, 9 flags", 1);
    Put("#func1:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _thisEvnt.Time)");
    Put("#func2:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _thisEvnt.Dur)");
    Put("#func3:CQuarnSrchPutNoteInfo( _thisEvnt, 2, _thisEvnt.Key)");
    Put("#func4:CQuarnSrchPutNoteInfo( _thisEvnt, 3, _thisEvnt.Velo)");
    Put("#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 4, 0)");
    Put("#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 5, 0)");
    // Register 6 is the layer code that the articulation sets compare with their own. A default of
    // 0 is the code of set 282, so that set picks up notes no other set has relabelled.
    PutF("#func7:CQuarnSrchPutNoteInfo( _thisEvnt, 6, %d)  ; the choir's default layer", choirLayer);
    Put("#func8:CQuarnSrchPutNoteInfo( _thisEvnt, 7, 0)");
    Put("#func9:CQuarnSrchPutNoteInfo( _thisEvnt, 8, 0)");
    Put("#func10:CQuarnSrchPutNoteInfo( _thisEvnt, 9, 0)");
    Put("#prob:1");
    Put("#exp1:CQuarnExpDebug_i2(1{_thisEvnt}, \"Key\", _thisEvnt.Key)");
    return 1;
}

int CRuleSmithDataAnalysis::MakeInitNoteInfoAftFng()
{
    Head(119, "InitNoteInfoAftFng", "the fingering's key range is no longer needed", 1);
    Put("#func5:CQuarnSrchPutNoteInfo( _thisEvnt, 4, 0)");
    Put("#func6:CQuarnSrchPutNoteInfo( _thisEvnt, 5, 0)");
    return 1;
}

int CRuleSmithDataAnalysis::MakeInit_cc()
{
    Head(121, "init_cc", "a pitch-bend range of 12 semitones before the first note of each block", 1);
    Put("#func1:CQuarnSrchIsPre( _thisEvnt, &_val1)");
    // The predecessor test is inverted: a result of 1 gives probability 0, so only a note without
    // a predecessor gets the pitch-bend range.
    Put("#prob:1-_val1");
    Put("#exp128:CQuarnExpInitPbRange3( 1{_thisEvnt}, -200, 12)");
    return 1;
}

int CRuleSmithDataAnalysis::MakeSet_NoteInfoToWrkEvnt()
{
    Head(126, "set_NoteInfoToWrkEvnt", "duration, key and velocity of the registers back into the note", 0);
    Put("#prob:1.00");
    Put("; duration: register 1 when above 0, a debug record otherwise");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val2)");
    Put("#func12:CQuarnSrchDurCmp( _thisEvnt, _val2, 0, &_val12)");
    Put("#func22:CQuarnSrchValMore( _val2, 0, &_val32)");
    // Both conditions must hold: the duration differs and the register is above 0. Register 240
    // against a note of 480 gives (1 - 0) * 1 = 1; register 0 gives 0 here and 1 in _val42, which
    // logs the error and leaves the note's duration alone.
    Put("#val22:(1 - _val12)*_val32");
    Put("#val42:1-_val32");
    Put("#exp2:_val22:CQuarnExpDurAbs( 1{_thisEvnt}, _val2)");
    Put("#exp12:_val42:CQuarnExpDebug_i2( 1{_thisEvnt}, \"DurError\", _val2)");
    Put("; key: register 2 within 0..127");
    Put("#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 2, &_val3)");
    Put("#func13:CQuarnSrchLim( _val3, 0, 127, &_val13)");
    // The shift is taken after limiting, so it cannot carry the key out of range: register 130
    // becomes 127, and a note on key 60 moves by 67.
    Put("#val23:_val13 - _thisEvnt.Key");
    Put("#func23:CQuarnSrchValCmp( _val23, 0, 0, &_val33)");
    Put("#val43:1 - _val33");
    Put("#exp3:_val43:CQuarnExpKeySft( 1{_thisEvnt}, _val23)");
    Put("; velocity: register 3 within 1..127");
    Put("#func4:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val4)");
    // The lower limit is 1, not 0, because a MIDI note-on with velocity 0 acts as a note-off.
    Put("#func14:CQuarnSrchLim( _val4, 1, 127, &_val14)");
    Put("#func24:CQuarnSrchVeloCmp( _thisEvnt, _val14, 0, &_val24)");
    Put("#val34:1 - _val24");
    Put("#exp4:_val34:CQuarnExpStresVeloNoteAbs( 1{_thisEvnt}, _val14)");
    return 1;
}

int CRuleSmithDataAnalysis::MakeSet_NoteInfoToTime()
{
    Head(139, "set_NoteInfoToTime", "the onset of register 0 back into the note", 0);
    Put("#prob:1.00");
    Put("#func1:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val1)");
    // The time action takes a distance, not a position: register 470 against an onset of 480 gives
    // -10, and a difference of 0 switches the action off.
    Put("#val11:_val1 - _thisEvnt.Time");
    Put("#func11:CQuarnSrchValCmp( _val11, 0, 0, &_val21)");
    Put("#val31:1 - _val21");
    Put("#exp1:_val31:CQuarnExpTimeSft( 1{_thisEvnt}, _val11)");
    return 1;
}
