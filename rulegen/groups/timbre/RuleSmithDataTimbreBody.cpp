// Body taps, backing harmonics, dead notes, ghost picks and mutes after
// short notes: sets whose notes lie on the keys and velocity windows a Lumo
// guitar voice reserves for these sounds.

#include "rulegen/groups/timbre/RuleSmithDataTimbre.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/timbre/RuleSmithTimbreText.h"

using RuleSmithTimbreText::ChordWindow;
using RuleSmithTimbreText::ChordWindowLines;
using RuleSmithTimbreText::KeptMeanVelocityLines;

namespace {

// The chord tolerance as a share of the group time; 0.17 without a set.
double DivChord(const CRuleSmithDataCommon* common) { return common ? common->m_dCommonDivChord : 0.17; }

} // namespace

// A chord of three or more notes on a group-time beat gets a body tap at
// the onset of its latest note, as loud as the chord's mean, softer for
// fewer notes.
int CRuleSmithDataTimbre::MakeOnBeatBodyTap()
{
    // The lines go out in the order the rule needs them: parameters, tests that stop the rule
    // early, the #prob line, then the values for the new note. Registers such as _val2 are plain
    // numbers shared by the whole rule, so a new line must not reuse one that is still read
    // further down.
    Head(224, "OnBeatBodyTap", 0);
    PutF("#val2:%d  ; tap key", int(m_cOnBeatBodyTapKey));
    PutF("#val26:%d  ; tap duration", int(m_ulOnBeatBodyTapDur));
    PutF("#val6:%5.2lf  ; velocity factor", m_dOnBeatBodyTapVeloMul);
    PutF("#val9:%5.2lf  ; chord tolerance", DivChord(Common()));
    Put("; chord heads of three or more notes on a group-time beat");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val14)");
    // The test is strictly greater than 2, so three notes pass and two do not. CQuarnSrchBreak
    // ends the rule when its value is 0.
    Put("#func3:CQuarnSrchValMore( _val14, 2, &_val15)");
    Put("#func4:CQuarnSrchBreak( _val15)");
    Put("#val13:_thisEvnt.Prob68");
    Put("#func5:CQuarnSrchBreak( _val13)");
    Put("; #func6:CQuarnSrchTimeToMeas( _thisEvnt.Time, &_str1)");
    Put("#prob:1");
    Put("; the six longest notes, latest onset first");
    // The fixed lines above use the #func numbers 1 to 5, so the generated ones start at 10 to
    // stay clear of them. Both helpers number their lines from f.
    int f = 10;
    for (const std::string& line : ChordWindowLines({"_ary1", 5, 4, 3, 3, 7, 6, 1}, f))
        Put(line);
    Put("; their mean velocity, weaker for fewer notes");
    for (const std::string& line : KeptMeanVelocityLines(f))
        Put(line);
    // With a mean velocity of 90 and a factor of 1, six notes give 90 and three give 90 * 3 / 6 =
    // 45.
    Put("#val25:_val8 * _val6 * (_val7 / 6)");
    Put("; #exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"velo_val25\", _val25)");
    // The tap is tied to _evnt1 with offset 0, so it starts with the chord's latest note and not
    // with the note that triggered the rule.
    Put("#exp1:CQuarnExpCreNote( 1{_evnt1}, 0, 0, _val26,_val2, _val25)");
    return 1;
}

// An off-beat chord in the second half of a group-time unit, with no chord
// of its own on the unit's beat, gets a body tap on that beat: a softer one
// while the previous chord still sounds, a full one on another key after it.
int CRuleSmithDataTimbre::MakeHalfGrpBodyTap()
{
    // The owner's Common group may be null. The chord tolerance then comes from DivChord and the
    // beat tolerance further down falls back to 0.02.
    const CRuleSmithDataCommon* common = Common();
    const double divChord = DivChord(common);
    Head(225, "HalfGrpBodyTap", 0);
    PutF("#val2:%d  ; tap key while the previous chord sounds", int(m_cHalfGrpBodyTapKey1));
    PutF("#val28:%d  ; tap key after it", int(m_cHalfGrpBodyTapKey2));
    PutF("#val26:%d  ; tap duration", int(m_ulHalfGrpBodyTapDur));
    PutF("#val6:%5.2lf  ; velocity factor", m_dHalfGrpBodyTapVeloMul);
    PutF("#val33:%5.2lf  ; chord tolerance %5.2lf", divChord, divChord);
    Put("; off-beat chord heads of three or more notes, after the first unit");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val14)");
    Put("#func3:CQuarnSrchValMore( _val14, 2, &_val15)");
    Put("#func4:CQuarnSrchBreak( _val15)");
    Put("#val9:_thisEvnt.Prob71");
    Put("#func5:CQuarnSrchBreak( _val9)");
    // A value of exactly 1 fails this test, which keeps chords of the first unit out.
    Put("#func6:CQuarnSrchValMore( _val9, 1, &_val38)");
    Put("#func7:CQuarnSrchBreak( _val38)");
    Put("; no unsyncopated chord before it in the same unit");
    Put("#func8:CQuarnSrchProbWrkPre( 127, &_evnt9, &_val12)");
    Put("#func12:CQuarnSrchTimeToMeas( _thisEvnt.Time, &_str1)");
    Put("#func13:CQuarnSrchTimeToMeas( _evnt9.Time, &_str2)");
    Put("#func14:CQuarnSrchMeasToMeas( _str1, &_val11)");
    Put("#func15:CQuarnSrchMeasToMeas( _str2, &_val39)");
    Put("#func16:CQuarnSrchValCmp( _val11, _val39, 0, &_val40)");
    Put("#val41:_thisEvnt.Prob67");
    Put("#val42:_evnt9.Prob67");
    Put("#val43:_evnt9.Prob66");
    Put("#func17:CQuarnSrchValCmp( _val41, _val42, 0, &_val44)");
    Put("#func18:CQuarnSrchValMore( _val43, 0, &_val46)");
    Put("#val45:_val44 * (1 - _val46)");
    // This is 0, and stops the rule, only when the previous chord lies in the same measure and
    // unit and its Prob66 is not above 0. With _val40 = 1, _val44 = 1 and _val46 = 0 it is 1 - 1 *
    // 1 = 0; with _val46 = 1 it is 1 and the rule goes on.
    Put("#val13:1 - (_val40 * _val45)");
    Put("#func19:CQuarnSrchBreak( _val13)");
    Put("; the distance back to the unit's beat");
    Put("#val10:_thisEvnt.Prob22");
    Put("#val47:_thisEvnt.Prob72");
    PutF("#val49:_val10 * %5.2lf", common ? common->m_dCommonDivBeat : 0.02);
    Put("#val48:_val47 - _val49");
    Put("#func20:CQuarnSrchRem( _val48, _val10, &_val50)");
    // The distance is negated because the new note is placed relative to _thisEvnt, and the tap
    // has to sound before it.
    Put("#val30:_val50 * -1");
    Put("; key and loudness: has the previous chord ended half a unit before?");
    // The event array is shared working space, so it is emptied before the previous chord's
    // harmony goes in. Leftover events would otherwise take part in the sort and could be picked
    // as its first entry.
    Put("#func21:CQuarnSrchClrAllArrayEvnt()");
    Put("#func22:CQuarnSrchGetHarmo( _evnt9, &_ary2, &_val37)");
    Put("#func23:CQuarnSrchPutArrayEvntAry( _ary2, &_val31)");
    Put("#func24:CQuarnSrchSortArrayEvntType( 9, &_val32)");
    Put("#func25:CQuarnSrchGetArrayEvnt( 0, &_evnt11)");
    // When no harmony was put in the array, _val31 is 0 and the previous chord head _evnt9 is used
    // in place of the array's first event.
    Put("#func26:CQuarnSrchSelEvntSw( _val31, _evnt9, _evnt11, &_evnt10)");
    // With a group time of 480 and a tolerance of 0.17 the limit lies 480 * (0.5 - 0.17) = 158.4
    // ticks before this chord. A previous chord that ends before that point counts as over.
    Put("#val36:_thisEvnt.Time - (_val10 * (0.5 - _val33))");
    Put("#func27:CQuarnSrchOffTimeLess( _evnt10, _val36, &_val27)");
    // The switch picks its first value at 0 and its second at 1: _val2 while the previous chord
    // still sounds, _val28 once it has ended. The velocity choice below uses the same switch, so
    // key and loudness change together.
    Put("#func29:CQuarnSrchSelSw( _val27, _val2, _val28, &_val29)");
    Put("#prob:1");
    Put("; the chord's mean velocity");
    int f = 30;
    for (const std::string& line : ChordWindowLines({"_ary1", 5, 4, 3, 3, 7, 6, 1}, f))
        Put(line);
    for (const std::string& line : KeptMeanVelocityLines(f))
        Put(line);
    // The two velocities differ only in the share of notes. With a mean of 90, a factor of 1 and
    // three notes, _val25 is 45 and _val34 is 90.
    Put("#val25:_val8 * _val6 * (_val7 / 6)");
    Put("#val34:_val8 * _val6");
    PutF("#func%d:CQuarnSrchSelSw( _val27, _val25, _val34, &_val35)", f++);
    // Unlike set 224, this tap is tied to the triggering note and moved back by _val30, so it
    // lands ahead of the chord.
    Put("#exp1:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val30, _val26,_val29, _val35)");
    return 1;
}

// A backing chord on an up stroke in the second half of a group-time unit,
// right after a chord that ended with a rest: its three highest notes change
// layer and the lower ones are erased.
int CRuleSmithDataTimbre::MakeLumoBackingHarmo()
{
    // Type 1 selects layer 2 and type 2 selects layer 1; any other stored value keeps layer 5. The
    // label only ends up in a comment of the rule text.
    int layer = 5;
    const char* label = "LUMO_HARMO";
    if (m_cLumoBackingHarmoType == 1) {
        layer = 2;
        label = "LUMO_MUTE";
    } else if (m_cLumoBackingHarmoType == 2) {
        layer = 1;
        label = "LUMO_DEAD";
    }
    Head(226, "LumoBackingHarmo", 0);
    PutF("#val29:%5.2lf  ; interval limit, share of the group time", m_dLumoBackingIntvlMulGrp);
    PutF("#val30:%5.2lf  ; factor of the interval test", m_dLumoBackingIntvlMulDur);
    PutF("#val31:%d  ; tolerance of duration against interval", int(m_ulLumoBackingMrgnIntvl));
    PutF("#val32:%5.2lf  ; least duration of the next chord, share of the group time", m_dLumoBackingDurMulGrp);
    Put("; chord heads of three or more notes in the second half of a unit");
    Put("#val53:_thisEvnt.Prob127");
    Put("#func20:CQuarnSrchBreak( _val53)");
    Put("#val1:_thisEvnt.Time");
    Put("#func21:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val57)");
    Put("#func22:CQuarnSrchValMore( _val57, 2, &_val55)");
    Put("#func23:CQuarnSrchBreak( _val55)");
    Put("#val2:_thisEvnt.Prob69");
    Put("#func24:CQuarnSrchBreak( _val2)");
    Put("; a next chord that is not itself in a second half");
    Put("#func25:CQuarnSrchProbWrkNext( 127, &_evnt7, &_val3)");
    Put("#val4:_evnt7.Prob69");
    // Limiting the value to 0..1 makes 1 - _val6 a clean yes or no. The product with _val3 then
    // also demands that a next chord exists, so one break covers both conditions.
    Put("#func26:CQuarnSrchLim( _val4, 0, 1, &_val6)");
    Put("#val5:(1 - _val6) * _val3");
    Put("#func27:CQuarnSrchBreak( _val5)");
    Put("; no rest after this chord");
    Put("#val15:_thisEvnt.Prob36");
    Put("#val18:1 - _val15");
    Put("#func28:CQuarnSrchBreak( _val18)");
    Put("; a rest after the previous chord, or the tap on 2 and 4 here");
    Put("#func29:CQuarnSrchProbWrkPre( 127, &_evnt9, &_val16)");
    Put("#val17:_evnt9.Prob36");
    Put("#val19:_thisEvnt.Prob255");
    Put("#func30:CQuarnSrchSelType( 0, _val17, _val19, &_val20)");
    Put("#func31:CQuarnSrchBreak( _val20)");
    Put("; close to the previous chord");
    Put("#val9:_thisEvnt.Prob22");
    // _val10 serves two tests: multiplied by _val30 it limits the distance to the previous chord,
    // and further down it is compared with the longest note's duration. With a group time of 480
    // and shares of 0.5 and 1.2 the limits are 240 and 288. Changing _val29 moves both, changing
    // _val30 only the first.
    Put("#val10:_val9 * _val29");
    Put("#val22:_val10 * _val30");
    Put("#sub10( _evnt9, _thisEvnt, _val22, &_val21)");
    Put("#func32:CQuarnSrchBreak( _val21)");
    Put("; an up stroke");
    Put("#func33:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 1, &_val7)");
    // The bit is inverted, so a stroke with the bit set ends the rule and one with the bit clear
    // goes on.
    Put("#val8:1 - _val7");
    Put("#func34:CQuarnSrchBreak( _val8)");
    Put("; the longest note lasts about the interval limit");
    // Numbering goes on after #func34 above. From here each line takes its number from f, so a
    // line can be added without renumbering the rest.
    int f = 35;
    for (const std::string& line : ChordWindowLines({"_ary1", 54, 12, 11, -1, 0, 1, 8}, f))
        Put(line);
    Put("#val13:_evnt8.Dur");
    PutF("#func%d:CQuarnSrchValCmp( _val13, _val10, _val31, &_val14)", f++);
    PutF("#func%d:CQuarnSrchBreak( _val14)", f++);
    Put("; the notes highest first");
    // The array still holds the chord from the window lines and is sorted anew, now by pitch.
    // Events 1 to 6 are then loaded from it, while _evnt7 must stay as it is because the next
    // chord is read from it below.
    PutF("#func%d:CQuarnSrchSortArrayEvntType( 1, &_val56)", f++);
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", f++, i, 1 + i);
    // These flags say whether the third to sixth notes exist. For four notes _val58 and _val59 are
    // 1, _val60 and _val62 are 0, so the third note changes layer, the fourth is erased and the
    // rest is skipped.
    PutF("#func%d:CQuarnSrchValMore( _val56, 2, &_val58)", f++);
    PutF("#func%d:CQuarnSrchValMore( _val56, 3, &_val59)", f++);
    PutF("#func%d:CQuarnSrchValMore( _val56, 4, &_val60)", f++);
    PutF("#func%d:CQuarnSrchValMore( _val56, 5, &_val62)", f++);
    Put("; the next chord lasts long enough");
    // The array now has to take the next chord. This may only happen after events 1 to 6 were
    // loaded, since clearing drops the chord they came from.
    PutF("#func%d:CQuarnSrchClrAllArrayEvnt()", f++);
    PutF("#func%d:CQuarnSrchGetChord( _evnt7, &_ary2, &_val28)", f++);
    PutF("#func%d:CQuarnSrchPutArrayEvntAry( _ary2, &_val24)", f++);
    PutF("#func%d:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val23)", f++);
    PutF("#func%d:CQuarnSrchGetArrayEvnt( 0, &_evnt12)", f++);
    Put("#val25:_evnt12.Dur");
    Put("#val26:_val9 * _val32");
    PutF("#func%d:CQuarnSrchValMore( _val25, _val26, &_val27)", f++);
    PutF("#func%d:CQuarnSrchBreak( _val27)", f++);
    Put("#prob:1");
    // This set creates no notes: it edits the chord's own through note info, after #prob. The
    // numbers 2 and 7 to 11 are free because the search lines above start at 20.
    PutF("#func2:CQuarnSrchPutNoteInfo( _evnt1, 6, %d)  ; %s", layer, label);
    PutF("#func7:CQuarnSrchPutNoteInfo( _evnt2, 6, %d)  ; %s", layer, label);
    PutF("#func8:CQuarnSrchPutNoteInfoType( _val58, _evnt3, 6, %d)  ; %s", layer, label);
    Put("#func9:CQuarnSrchPutNoteInfoBitType( _val59, _evnt4, 9, 26,1)  ; Erase");
    Put("#func10:CQuarnSrchPutNoteInfoBitType( _val60, _evnt5, 9, 26,1)  ; Erase");
    Put("#func11:CQuarnSrchPutNoteInfoBitType( _val62, _evnt6, 9, 26,1)  ; Erase");
    return 1;
}

// A single note before a rest gives its last ticks to a dead note of the
// same key; the shortened length reaches the note through register 1.
int CRuleSmithDataTimbre::MakeSingleDead()
{
    Head(227, "SingleDead", 0);
    PutF("#val6:%d  ; dead-note duration", int(m_ulSingleDeadDur));
    PutF("#val8:%d  ; dead-note velocity", int(m_cSingleDeadVelo));
    Put("; #func0:CQuarnSrchBreak( 0)");
    Put("; chord heads only");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("; a single note");
    Put("#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val3)");
    // Strictly less than 2, so only a chord of one note passes.
    Put("#func3:CQuarnSrchValLess( _val3, 2, &_val2)");
    Put("#func4:CQuarnSrchBreak( _val2)");
    Put("; a rest follows");
    Put("#val4:_thisEvnt.Prob36");
    Put("#func5:CQuarnSrchBreak( _val4)");
    Put("; longer than 120 ticks");
    Put("#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 1,& _val5)");
    // The shortened length stays above 0 as long as the dead note's duration is at most 120,
    // because only notes longer than that get here.
    Put("#func7:CQuarnSrchValMore( _val5,120, &_val7)");
    Put("#func8:CQuarnSrchBreak( _val7)");
    Put("; the note gives up the dead note's ticks");
    // A note of 480 ticks with a dead note of 60 keeps 420. The dead note then starts at offset
    // 420, lasts 60 and ends where the note ended before.
    Put("#val9:_val5 - _val6");
    // MakeLumoMuteAfterShortNote takes its note lengths from this same register and not from Dur,
    // so a length changed here is one it can see.
    Put("#func9:CQuarnSrchPutNoteInfo( _thisEvnt, 1, _val9)");
    Put("#prob:1");
    Put("#val10:_thisEvnt.Key");
    Put("#exp1:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val9, _val6, _val10, _val8)");
    return 1;
}

// A note of a chord clearly shorter than the chord's longest, with a gap of
// its own after it, or any note of a chord that a longer harmony surrounds
// before a rest, gets a mute note at its end in the mute layer's window.
int CRuleSmithDataTimbre::MakeLumoMuteAfterShortNote()
{
    // The mute layer's velocity window; 76 to 90 without a set.
    signed char low = 76;
    signed char high = 90;
    if (CRuleSmithParamSet* owner = OwnerSet(*this))
        owner->Lumo().GetVeloMute(&low, &high);
    // Both ends of the window count: 76 to 90 gives a width of 15. It scales the velocities at the
    // end of the rule.
    const int width = int(high) - int(low) + 1;

    Head(206, "LumoMuteAfterShortNote", 0);
    PutF("#val48:%d  ; mute-note duration", int(m_ulLumoMuteAfterShortNoteDur));
    PutF("#val72:%5.2lf  ; least gap, share of the group time", m_dLumoMuteAfterShortNoteGap);
    PutF("#val73:%5.2lf  ; short below this share of the longest", m_dLumoMuteAfterShortNoteMulDur);
    PutF("#val74:%5.2lf  ; chord tolerance", DivChord(Common()));
    PutF("#val83:%5.2lf  ; velocity factor", m_dLumoMuteAfterShortNoteVeloMul);
    Put("; chord heads of two or more notes, not at a slide change or a stretched arpeggio");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func20:CQuarnSrchBreak( _val1)");
    Put("#val47:_thisEvnt.Prob22");
    Put("#val11:_thisEvnt.Prob93");
    Put("#func21:CQuarnSrchValMore( _val11, 0, &_val84)");
    // Prob93 is first reduced to 0 or 1 by the comparison, then inverted, so any value above 0
    // ends the rule.
    Put("#val12:1 - _val84");
    Put("#func22:CQuarnSrchBreak( _val12)");
    Put("#val52:_thisEvnt.Prob276");
    Put("#val71:1 - _val52");
    Put("#func23:CQuarnSrchBreak( _val71)");
    Put("#func24:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val13)");
    Put("#func25:CQuarnSrchValMore( _val13, 1, &_val14)");
    Put("#func26:CQuarnSrchBreak( _val14)");
    Put("; short notes with a gap after them, longest first");
    int f = 27;
    for (const std::string& line : ChordWindowLines({"_ary1", 6, 5, 4, -1, 0, 6, 1}, f))
        Put(line);
    // Register numbers of the flags for notes two to six, in that order. They are not consecutive,
    // and the #val32 to #val39 lines below name them directly, so both places must change
    // together.
    const int present[5] = {15, 7, 8, 9, 10};
    for (int i = 0; i < 5; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val4, %d, &_val%d)", f++, 1 + i, present[i]);
    PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val49)", f++);
    // With a longest note of 480 ticks and a share of 0.5 the limit is 240: a note of 200 counts
    // as short, one of 300 does not.
    Put("#val16:_val49 * _val73");
    // From here the loops lay out parallel registers for notes two to six: lengths in 17 to 21,
    // short flags in 22 to 26, gaps in 55 to 59, gap flags in 61 to 65 and the combined flags in
    // 66 to 70. An index i means the same note in each of them.
    for (int i = 0; i < 5; ++i)
        PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt%d, 1, &_val%d)", f++, 2 + i, 17 + i);
    for (int i = 0; i < 5; ++i)
        PutF("#func%d:CQuarnSrchValLess( _val%d, _val16, &_val%d)", f++, 17 + i, 22 + i);
    PutF("#func%d:CQuarnSrchProbWrkNext( 127, &_evnt10, &_val53)", f++);
    Put("#val54:_evnt10.Time");
    // The gap runs from the note's end to the next chord head. A note at 0 with length 200 and a
    // next chord at 480 leaves 280.
    for (int i = 0; i < 5; ++i)
        PutF("#val%d:_val54 - (_evnt%d.Time + _val%d)", 55 + i, 2 + i, 17 + i);
    Put("#val60:_val47 * _val72");
    for (int i = 0; i < 5; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val%d, _val60, &_val%d)", f++, 55 + i, 61 + i);
    // Multiplying two flags acts as a logical and: the note must be short and also have its gap.
    for (int i = 0; i < 5; ++i)
        PutF("#val%d:_val%d * _val%d", 66 + i, 22 + i, 61 + i);
    Put("; a longer harmony around the chord, and a rest after it");
    PutF("#func%d:CQuarnSrchSortArrayEvntNoteInfoType( 0, 1, &_val51)", f++);
    PutF("#func%d:CQuarnSrchGetArrayEvnt( 0, &_evnt11)", f++);
    // The chord's notes are already in events 1 to 6, so the array can be reused for the
    // surrounding harmony.
    PutF("#func%d:CQuarnSrchClrAllArrayEvnt()", f++);
    PutF("#func%d:CQuarnSrchGetHarmo( _thisEvnt, &_ary2, &_val75)", f++);
    PutF("#func%d:CQuarnSrchPutArrayEvntAry( _ary2, &_val3)", f++);
    Put("#val27:_val47 * _val74");
    PutF("#func%d:CQuarnSrchRmvArrayEvntTimeCmp( _val27, &_val36)", f++);
    // _val2 is 1 when the removal left the count unchanged. The factor 1 - _val2 below then makes
    // _val34 0, and the case of the surrounding harmony does not apply.
    PutF("#func%d:CQuarnSrchValCmp( _val3, _val36, 0, &_val2)", f++);
    PutF("#func%d:CQuarnSrchClrDupArrayEvnt( &_val50)", f++);
    PutF("#func%d:CQuarnSrchSortArrayEvntType( 9, &_val28)", f++);
    PutF("#func%d:CQuarnSrchGetArrayEvnt( 0, &_evnt7)", f++);
    Put("#val29:_evnt1.Time + _evnt1.Dur");
    Put("#val30:_evnt7.Time + _evnt7.Dur");
    PutF("#func%d:CQuarnSrchValMore( _val30, _val29, &_val31)", f++);
    Put("#val33:_thisEvnt.Prob36");
    Put("#val34:_val31 * _val33 * (1 - _val2)");
    Put("; only notes longer than 40 ticks");
    // The first entry is the longest note's length, the others those of notes two to six. The
    // results land in _val76 to _val81.
    const int durations[6] = {49, 17, 18, 19, 20, 21};
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val%d, 40, &_val%d)", f++, durations[i], 76 + i);
    // The longest note has no short flag, since it is the measure for the others. It gets a mute
    // note only through the surrounding harmony.
    Put("#val82:_val34 * _val76");
    // Reads as: the note exists, and it is short with a gap or lies in a longer harmony, and it
    // lasts more than 40 ticks. The sum can reach 2 when both cases hold, so the result is a
    // nonzero switch and not strictly 0 or 1.
    Put("#val32:_val15 * (_val66 + _val34) * _val77");
    Put("#val35:_val7 * (_val67 + _val34) * _val78");
    Put("#val37:_val8 * (_val68 + _val34) * _val79");
    Put("#val38:_val9 * (_val69 + _val34) * _val80");
    Put("#val39:_val10 * (_val70 + _val34) * _val81");
    Put("#val40:_val32 + _val35 + _val37 + _val38 + _val39");
    Put("#prob:_val40");
    Put("; velocities inside the mute layer's window");
    // Velocity 100 with shares 0.5 and 1 in the window 76 to 90 gives 100 * 0.5 * 1 * 15 / 127 +
    // 76, about 81.9. The short-note share _val73 is a factor here too, so changing it also
    // changes the loudness.
    for (int i = 0; i < 6; ++i)
        PutF("#val%d:(_evnt%d.Velo * _val73 * _val83 * (%d / 127)) + %d", 41 + i, 1 + i, width, int(low));
    // The value after the expression number switches that one note. The offset is the note's own
    // length, so the mute note begins where the note ends.
    Put("#exp1:_val82:CQuarnExpCreNote( 1{_evnt1}, 0, _val49, _val48, _evnt1.Key, _val41)");
    Put("#exp2:_val32:CQuarnExpCreNote( 1{_evnt2}, 0, _val17, _val48, _evnt2.Key, _val42)");
    Put("#exp3:_val35:CQuarnExpCreNote( 1{_evnt3}, 0, _val18, _val48, _evnt3.Key, _val43)");
    Put("#exp4:_val37:CQuarnExpCreNote( 1{_evnt4}, 0, _val19, _val48, _evnt4.Key, _val44)");
    Put("#exp5:_val38:CQuarnExpCreNote( 1{_evnt5}, 0, _val20, _val48, _evnt5.Key, _val45)");
    Put("#exp6:_val39:CQuarnExpCreNote( 1{_evnt6}, 0, _val21, _val48, _evnt6.Key, _val46)");
    Put("#exp9:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val3\", _val3)");
    Put("#exp10:CQuarnExpDebug_i2( 1{_thisEvnt}, \"val36\", _val36)");
    return 1;
}

// Ghost picks in the rest before a chord that follows a rest and runs into
// the next chord, in one of four patterns chosen by the rhythm of the two
// chords before and the two after it. The picks may need editing.
int CRuleSmithDataTimbre::MakeLumoGhostPick()
{
    Head(228, "LumoGhostPick", 0);
    Put("; ghost picks follow the rhythm around the chord; edit them where they do not fit");
    PutF("#val39:%d  ; down ghost pick", int(m_cLumoGhostPickKeyDn));
    PutF("#val40:%d  ; up ghost pick", int(m_cLumoGhostPickKeyUp));
    PutF("#val49:%d  ; key of the fourth pattern", int(m_cLumoGhostPickKeyPtn));
    PutF("#val62:%d  ; time tolerance", int(m_ulLumoGhostPickDivBeat));
    Put("; chord heads in a bar of quarter-note beats");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func100:CQuarnSrchBreak( _val1)");
    Put("#val21:_thisEvnt.Time");
    Put("#func101:CQuarnSrchMstrMeter( _val21, &_val44, &_val45)");
    // The meter's second value is the exponent of the beat unit, as in the tempo rules: 2 stands
    // for 2 to the power 2, a quarter note.
    Put("#func102:CQuarnSrchValCmp( _val45, 2, 0, &_val46)");
    Put("#func103:CQuarnSrchBreak( _val46)");
    Put("; after a rest, running into the next chord");
    Put("#func104:CQuarnSrchProbWrkPre( 127, &_evnt1, &_val4)");
    Put("#func105:CQuarnSrchBreak( _val4)");
    Put("#val5:_evnt1.Prob19");
    Put("#func106:CQuarnSrchValMore( _val5, 0.48, &_val6)");
    Put("#func107:CQuarnSrchBreak( _val6)");
    Put("#val7:_thisEvnt.Prob35");
    Put("#func108:CQuarnSrchBreak( _val7)");
    Put("#func109:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val3)");
    Put("#func110:CQuarnSrchValMore( _val3, 2, &_val2)");
    Put("#func111:CQuarnSrchBreak( _val2)");
    Put("; on a quarter, an eighth, or half a unit after a quarter");
    Put("#val15:_thisEvnt.Prob72");
    Put("#func112:CQuarnSrchRem( _val15, 480, &_val16)");
    Put("#func113:CQuarnSrchValCmp( _val16, 0, _val62, &_val17)");
    Put("#val20:_thisEvnt.Prob22");
    Put("#val26:_val20 / 2");
    Put("#func114:CQuarnSrchValCmp( _val16, _val26, _val62, &_val18)");
    Put("#func115:CQuarnSrchRem( _val15, 240, &_val63)");
    Put("#func116:CQuarnSrchValCmp( _val63, 0, _val62, &_val64)");
    // The sum works as a logical or. With a group time of 240, position 1200 leaves 240 after
    // division by 480, which is neither 0 nor the half unit 120, but it leaves 0 after division by
    // 240, so _val64 lets the chord through.
    Put("#val19:_val17 + _val18 + _val64");
    Put("#func117:CQuarnSrchBreak( _val19)");
    Put("; the silence before the chord");
    Put("#func7:CQuarnSrchValCmp( _val5, 1,40, &_val8)");
    Put("#func9:CQuarnSrchValCmp( _val5, 2,40, &_val9)");
    Put("#func10:CQuarnSrchValCmp( _val5, 0.5,40, &_val10)");
    Put("; the chords around it");
    // The two chords before are _evnt1 and _evnt2, the two after are _evnt3 and _evnt4. Each
    // further chord is searched from the nearer one, so the nearer must be found first.
    Put("#func118:CQuarnSrchProbWrkPre2( 127, _evnt1, &_evnt2, &_val11)");
    Put("#func119:CQuarnSrchProbWrkNext( 127,& _evnt3, &_val12)");
    Put("#func120:CQuarnSrchProbWrkNext2( 127, _evnt3, &_evnt4, &_val13)");
    Put("#val22:_evnt1.Time");
    Put("#val23:_val21 - _val22");
    Put("#val24:_val23 / _val20");
    // The distance to the previous chord is split into whole units and a remainder. At a group
    // time of 480, a distance of 1200 is 2.5 units: _val25 is 2 and sets _val42, and the remainder
    // of 240 sets _val28.
    Put("#func121:CQuarnSrchInt( _val24, &_val25)");
    Put("#func122:CQuarnSrchValCmp( _val25, 1,0, &_val14)");
    Put("#func123:CQuarnSrchValCmp( _val25, 2,0, &_val42)");
    Put("#func124:CQuarnSrchRem( _val23, _val20, &_val27)");
    Put("#func125:CQuarnSrchValCmp( _val27, _val26,40, &_val28)");
    Put("#func126:CQuarnSrchValCmp( _val27, 0,40, &_val61)");
    Put("#val30:_evnt2.Time");
    Put("#val31:_val22 - _val30");
    // All four patterns need the two chords before to lie half a unit apart, within 40, so this
    // test may end the rule early. The same distance _val31 later serves as the length of each
    // pick.
    Put("#func127:CQuarnSrchValCmp( _val31, _val26,40, &_val29)");
    Put("#func128:CQuarnSrchBreak( _val29)");
    Put("#val35:_evnt3.Time");
    Put("#val36:_val35 - _val21");
    Put("#func129:CQuarnSrchValCmp( _val36, _val20,40, &_val33)");
    Put("#func130:CQuarnSrchValCmp( _val36, _val26,40, &_val34)");
    Put("#val37:_evnt4.Time");
    Put("#val38:_val37 - _val35");
    Put("#func131:CQuarnSrchValCmp( _val38, _val26,40, &_val32)");
    Put("; the four patterns");
    Put("#val41:_val11 * _val12 * _val13");
    // Each product is one pattern, and one failed condition makes it 0. The first two want the
    // previous chord 2.5 units back and differ in whether the next chord comes after half a unit
    // or a whole one. The third wants 1.5 units back.
    Put("#val43:_val41 * _val9 * _val17 * _val42 * _val28 * _val34 * _val32");
    Put("#val47:_val41 * _val9 * _val17 * _val42 * _val28 * _val33 * _val32");
    Put("#val48:_val41 * _val8 * _val64 * _val14 * _val28 * _val34 * _val32");
    Put("#val51:_val11 * _val12");
    // The fourth pattern uses _val51 and not _val41, so it does not need a second chord after this
    // one. The previous chord lies one whole unit back.
    Put("#val50:_val51 * _val10 * _val18 * _val14 * _val61 * _val34");
    Put("#prob:  _val43+_val47+_val48+_val50");
    // With a unit of 480 and _val31 at 240 the four offsets are -960, -720, -480 and -240. The
    // picks therefore follow each other without a gap and the last one ends at the chord.
    Put("#val56:-1 * _val20 * 2");
    Put("#val57:_val56 + _val31");
    Put("#val52:-1 * _val20");
    Put("#val58:_val52 + _val31");
    Put("#func132:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val53)");
    // The loudness is taken from the chord head. At velocity 100 the four levels are 90, 63, 72
    // and 54, so a down pick is louder than the up pick after it.
    Put("#val54:_val53 * 0.9");
    Put("#val55:_val54 * 0.7");
    Put("#val59:_val54 * 0.8");
    Put("#val60:_val54 * 0.6");
    // The first pattern fills two units with four picks, the second only the last unit with the
    // softer pair, and the third the same unit with the louder pair. The fourth places a single
    // pick on its own key half a unit before the chord.
    Put("#exp1:_val43:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val56, _val31, _val39, _val54)");
    Put("#exp2:_val43:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val57, _val31, _val40, _val55)");
    Put("#exp3:_val43:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val52, _val31, _val39, _val59)");
    Put("#exp4:_val43:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val58, _val31, _val40, _val60)");
    Put("#exp5:_val47:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val52, _val31, _val39, _val59)");
    Put("#exp6:_val47:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val58, _val31, _val40, _val60)");
    Put("#exp7:_val48:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val52, _val31, _val39, _val54)");
    Put("#exp8:_val48:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val58, _val31, _val40, _val55)");
    Put("#exp9:_val50:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val58, _val31, _val49, _val54)");
    return 1;
}
