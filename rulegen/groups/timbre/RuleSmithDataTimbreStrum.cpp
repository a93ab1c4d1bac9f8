// Strum noises on the Lumo voices' strum layers: at chords, before rests
// and at accented chords, and the index finger's notes in arpeggios.

#include "rulegen/groups/timbre/RuleSmithDataTimbre.h"

#include "rulegen/framework/RuleSmithDataLumo.h"
#include "rulegen/groups/RuleSmithGroups.h"
#include "rulegen/groups/RuleSmithParamSet.h"

namespace {

// The layer table's strum keys and factor; a group without a set writes the
// table's defaults.
const CRuleSmithDataLumo& LumoOf(const CRuleSmithDataTimbre& g)
{
    // The function returns a reference, so the fallback table must live beyond the call; a plain
    // local would leave the caller with a dangling reference.
    static const CRuleSmithDataLumo defaults;
    CRuleSmithParamSet* owner = OwnerSet(g);
    return owner ? owner->Lumo() : defaults;
}

} // namespace

// A strum noise at every chord head: its key follows the stroke, its
// velocity the chord's mean and its length the number of strings and the
// tempo.
int CRuleSmithDataTimbre::MakeLumoStrum()
{
    const CRuleSmithDataLumo& lumo = LumoOf(*this);
    Head(230, "LumoStrum", 0);
    Put("; chord heads of two or more notes");
    Put("#val2:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val2)");
    Put("#sub19( _thisEvnt, &_val8)");
    Put("#func2:CQuarnSrchValMore( _val8, 1, &_val49)");
    Put("#func3:CQuarnSrchBreak( _val49)");
    Put("; not when thinning took every string");
    // Prob267 is compared with the number of notes in the chord. Four thinned strings out of four
    // stop the rule, while three out of four let it go on.
    Put("#val20:_thisEvnt.Prob267");
    Put("#func4:CQuarnSrchValCmp( _val20, _val8, 0, &_val21)");
    Put("#val24:1 - _val21");
    Put("#func5:CQuarnSrchBreak( _val24)");
    Put("; not on a dead head, nor on a mute head of two notes");
    Put("#func6:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val18)");
    Put("#func7:CQuarnSrchValCmp( _val18, 1, 0, &_val50)");
    Put("#func8:CQuarnSrchValCmp( _val18, 2, 0, &_val53)");
    Put("#func9:CQuarnSrchValMore( _val8, 2, &_val69)");
    // Layer value 1 stops a chord of any size. For value 2 the selection puts 0 in place of the
    // match as soon as the chord has more than two notes, so a muted chord of three still gets its
    // strum.
    Put("#func10:CQuarnSrchSelSw( _val69, _val53, 0, &_val70)");
    Put("#val54:_val50 + _val70");
    Put("#func11:CQuarnSrchValMore( _val54, 0, &_val55)");
    Put("#val56:1 - _val55");
    Put("#func12:CQuarnSrchBreak( _val56)");
    Put("; the stroke");
    Put("#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 1, &_val1)");
    Put("#val3:_thisEvnt.Prob280");
    Put("#func14:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 6, &_val19)");
    Put("#val7:_val3 * _val19");
    PutF("#val4:%d  ; down-strum key", int(lumo.m_cKeyDnn));
    PutF("#val5:%d  ; down-strum key without the low strings", int(lumo.m_cKeyDnt));
    PutF("#val6:%d  ; up-strum key", int(lumo.m_cKeyUp));
    PutF("#val66:%5.2lf  ; strum velocity factor", lumo.m_dVeloCalib);
    PutF("#val58:%d  ; shortest strum", int(m_ulLumoRestStrumDur));
    PutF("#val57:%d  ; strum length follows strings and tempo", m_bLumoStrumChangeDur);
    PutF("#val25:%d  ; strum key of a single note", int(lumo.m_cKeySngl));
    PutF("#val32:%5.2lf  ; velocity factor of a single note", m_dLumoStrumVeloMul);
    PutF("#val33:%5.2lf  ; velocity factor of a single note on the sixth string", m_dLumoStrumSnglMul);
    PutF("#val51:%d  ; the sixth-string factor applies", m_bLumoRestLowStrong);
    // The second selection has the last word: an up-stroke takes the up key whatever val7 says.
    // Val7 merely chooses between the two down keys, and it needs both Prob280 and the note's own
    // bit to pick the one without the low strings.
    Put("#func15:CQuarnSrchSelSw( _val7, _val4, _val5, &_val16)");
    Put("#func16:CQuarnSrchSelSw( _val1, _val6, _val16, &_val14)");
    Put("; the chord's six longest untied notes, highest string first");
    Put("#sub20( _thisEvnt, &_evnt1, &_evnt2)");
    Put("#func17:CQuarnSrchClrAllArrayEvnt()");
    Put("#func18:CQuarnSrchPutArrayEvntAreaEvnt( _evnt1, _evnt2, &_val34)");
    // Tied and erased notes go first, then the rest are sorted by length and cut to six. In this
    // order a long tied note cannot take one of the six places from a note that is really struck.
    Put("#func19:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 23, 1, &_val36)");
    Put("#func20:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 26, 1, &_val65)");
    Put("#func21:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val64)");
    Put("#func22:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val37)");
    // A chord whose notes are all tied or erased has no velocity to give:
    // its mean would divide by zero and the strum would sound at velocity 0.
    Put("#func56:CQuarnSrchValMore( _val37, 0, &_val68)");
    // This stop has a higher label than its neighbours but must stay at this place in the text,
    // ahead of the division by val37 in val12.
    Put("#func57:CQuarnSrchBreak( _val68)");
    Put("#func23:CQuarnSrchSortArrayEvntType( 10, &_val35)");
    Put("#func24:CQuarnSrchValMore( _val37, 1, &_val10)");
    Put("; their mean velocity");
    // Three runs of registers are filled in parallel: events 3 to 8, velocities 43 to 48, and
    // flags 38 to 42 for the second to sixth note. The labels run from 25 to 41 without a gap, so
    // a changed loop bound would collide with func42.
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", 25 + i, i, 3 + i);
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt%d, 3, &_val%d)", 31 + i, 3 + i, 43 + i);
    for (int i = 0; i < 5; ++i)
        PutF("#func%d:CQuarnSrchValMore( _val37, %d, &_val%d)", 37 + i, 1 + i, 38 + i);
    // Val37 is at most 6 after the cut, so the six terms cover every note that the divisor counts.
    // Velocities 90, 80 and 70 set the first two flags and give 240 / 3 = 80.
    Put("#val12:(_val43 + (_val44 * _val38) + (_val45 * _val39) + (_val46 * _val40) + (_val47 * _val41) + "
        "(_val48 * _val42)) / _val37");
    Put("; key and velocity");
    // Val10 looks at the notes left after the removals, not at the size of the written chord. A
    // chord of three with two tied notes therefore gets the single-note key and the single-note
    // velocity.
    Put("#func42:CQuarnSrchSelSw( _val10, _val25, _val14, &_val26)");
    Put("#func43:CQuarnSrchGetGen( _thisEvnt, &_val27)");
    Put("#func44:CQuarnSrchValCmp( _val27, 5, 0, &_val28)");
    // Strings are numbered from 0, so 5 is the sixth string. The factor val33 needs both this
    // match and the switch val51; in all other cases val29 is 1 and leaves the velocity unchanged.
    Put("#func45:CQuarnSrchSelSw( _val28, 1, _val33, &_val52)");
    Put("#func46:CQuarnSrchSelSw( _val51, 1, _val52, &_val29)");
    Put("#val30:_val12 * _val29 * _val32");
    // Fewer strings give a softer strum: a mean of 80 over three of six strings becomes 40. The
    // layer's own factor is applied afterwards to chords and single notes alike, and the limit
    // then keeps the result a valid velocity.
    Put("#val22:_val12 * (_val37 / 6)");
    Put("#func47:CQuarnSrchSelSw( _val10, _val30, _val22, &_val31)");
    Put("#val67:_val31 * _val66");
    Put("#func48:CQuarnSrchLim( _val67, 1, 127, &_val23)");
    Put("; length: 120 ticks for six strings at 120 BPM, never past the chord head");
    Put("#val59:_thisEvnt.Time");
    Put("#func49:CQuarnSrchMstrTempo( _val59, &_val60)");
    // Dividing by 120 / tempo stretches the ticks so that the strum lasts the same time at any
    // tempo. Six strings give 120 ticks at 120 BPM and 180 at 180 BPM; three strings at 60 BPM
    // give 60 / 2 = 30, unless the shortest length is greater.
    Put("#val61:120 / _val60");
    Put("#val62:120 * (_val37 / 6) / _val61");
    Put("#func50:CQuarnSrchLim( _val62, _val58, 480, &_val63)");
    Put("#func51:CQuarnSrchSelSw( _val57, _val58, _val63, &_val11)");
    Put("#func52:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val13)");
    // Comparing and then selecting yields the smaller of the strum length and the head note's
    // length: 120 against 90 gives 90. The last limit sets a floor of 10 ticks even for a shorter
    // head note.
    Put("#func53:CQuarnSrchValMore( _val11, _val13, &_val17)");
    Put("#func54:CQuarnSrchSelSw( _val17, _val11, _val13, &_val15)");
    Put("#func55:CQuarnSrchLim( _val15, 10, 480, &_val9)");
    Put("#prob:1");
    Put("#exp1:CQuarnExpCreNote( 1{_thisEvnt},0,0,_val9,_val26,_val23)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"StrumDur_val15\", _val15)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"HeadDur_val13\", _val13)");
    return 1;
}

// A chord followed by a rest, or the last chord, gets a short strum where
// its longest note ends.
int CRuleSmithDataTimbre::MakeLumoRestStrum()
{
    CRuleSmithParamSet* owner = OwnerSet(*this);
    Head(231, "LumoRestStrum", 0);
    PutF("#val4:%d  ; rest-strum key", owner ? int(owner->Lumo().m_cKeyRst) : 0);
    Put("#val11:40  ; strum duration");
    PutF("#val20:%5.2lf  ; velocity factor", m_dLumoRestVeloMul);
    Put("; chord heads on the normal layer");
    Put("#val2:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val2)");
    Put("#func2:CQuarnSrchGetNoteInfo( _thisEvnt, 6, &_val3)");
    Put("#func3:CQuarnSrchValCmp( _val3, 0, 0, &_val7)");
    Put("#func4:CQuarnSrchBreak( _val7)");
    Put("#func5:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val8)");
    Put("#func6:CQuarnSrchValMore( _val8, 1, &_val10)");
    Put("#func7:CQuarnSrchBreak( _val10)");
    Put("; a rest follows, or no chord at all");
    Put("#val9:_thisEvnt.Prob19");
    // The rest is measured in group times and the test is strict, so 0.99 passes and 0.98 does
    // not. When no later chord head is found, val1 is 0 and the second term of val6 lets the chord
    // through without a rest.
    Put("#func8:CQuarnSrchValMore( _val9, 0.98, &_val5)");
    Put("#func9:CQuarnSrchProbWrkNext2( 127, _thisEvnt, &_evnt1, &_val1)");
    Put("#val6:_val5 + (1 - _val1)");
    Put("#func10:CQuarnSrchBreak( _val6)");
    Put("; the longest note");
    Put("#func11:CQuarnSrchClrAllArrayEvnt()");
    Put("#func12:CQuarnSrchPutArrayEvntAry( _ary1, &_val16)");
    // After this sort the first entry is the longest note. It supplies the start, the length limit
    // and the velocity of the strum, so all three describe the string that rings last.
    Put("#func13:CQuarnSrchSortArrayEvntType( 7, &_val18)");
    Put("#func14:CQuarnSrchGetArrayEvnt( 0, &_evnt2)");
    Put("#func15:CQuarnSrchGetNoteInfo( _evnt2, 1, &_val13)");
    Put("#func16:CQuarnSrchValMore( _val11, _val13, &_val17)");
    // The strum lasts 40 ticks or as long as the longest note, whichever is shorter, so a very
    // short chord is not followed by a strum longer than itself.
    Put("#func17:CQuarnSrchSelSw( _val17, _val11, _val13, &_val15)");
    Put("#func18:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val14)");
    Put("; its velocity, less for a note longer than a whole note at 120 BPM");
    Put("#val30:-5");
    Put("#val21:0.01");
    Put("#func19:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val19)");
    Put("#func20:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val24)");
    Put("#val25:1920");
    Put("#val26:_val25 * (_val24 / 120)");
    Put("#val27:_val13 * (120 / _val24)");
    Put("#val28:_val27 - _val26");
    Put("#func21:CQuarnSrchValMore( _val28, 0, &_val29)");
    // At 120 BPM a note of 2400 ticks is 480 over the limit, so velocity 90 becomes 90 - 4.8 - 5 =
    // 80.2. At 1920 ticks or less just the fixed 5 is taken off, giving 85. The branch on val29 is
    // needed because a negative excess would otherwise raise the velocity.
    Put("#val31:_val14 - (_val21 * _val28) + _val30");
    Put("#val32:_val14 + _val30");
    Put("#func22:CQuarnSrchSelSw( _val29, _val32, _val31, &_val33)");
    Put("#val22:_val33 * _val20");
    // A soft or very long note can drop below zero after the subtraction, so the value is limited
    // to 1 to 127 before the fraction is removed.
    Put("#func23:CQuarnSrchLim( _val22, 1, 127, &_val35)");
    Put("#func24:CQuarnSrchInt( _val35, &_val12)");
    Put("#prob:1");
    // The output hangs on the longest note and is shifted by that note's own length, which puts
    // the strum exactly at its end. Hanging it on _thisEvnt would misplace it where the chord's
    // onsets are spread.
    Put("#exp1:CQuarnExpCreNote( 1{_evnt2}, 0, _val13, _val15, _val4, _val12)");
    return 1;
}

// A strum (guitar) or a breath-like noise (vocal) a little before a note on
// a group-time point that follows a rest, as loud as the chord and only
// where the chord is louder than the part's mean.
int CRuleSmithDataTimbre::MakePreRestStrum()
{
    CRuleSmithParamSet* owner = OwnerSet(*this);
    // The two variants share the tests and the output line but use many registers for different
    // things; val3 and val30 are noise keys in one and strum keys in the other. By the output line
    // both must have set val4 (key), val21 (start), val33 (length) and val15 (more than one note).
    const bool noise = Category() == 5;
    const CRuleSmithDataLumo& lumo = LumoOf(*this);
    Head(232, noise ? "PreRestNoise" : "PreRestStrum", 0);
    PutF("#val65:%d  ; not after the tap on 2 and 4", m_bLumoPreRestStrumExv2_4);
    PutF("#val66:%d  ; not against expression or bend", m_bLumoPreRestStrumExvCc);
    // The variants write different numbers of function lines, so labels are counted and not fixed.
    // Counting starts at 100, which keeps the one fixed label, func45, clear of the counted ones.
    int f = 100;
    Put("; not after a chord the tap on 2 and 4 took");
    PutF("#func%d:CQuarnSrchProbWrkPre( 127, &_evnt9, &_val63)", f++);
    Put("#val61:_evnt9.Prob255");
    PutF("#func%d:CQuarnSrchValMore( _val61, 0, &_val64)", f++);
    // The rule stops when a previous chord head exists, the tap has marked it and the option is
    // on. If one of the three is 0 the product is 0 and val62 is 1.
    Put("#val62:1 - (_val64 * _val63 * _val65)");
    PutF("#func%d:CQuarnSrchBreak( _val62)", f++);
    Put("; below C6");
    Put("#val69:_thisEvnt.Prob299");
    PutF("#func%d:CQuarnSrchBreak( _val69)", f++);
    Put("; on a group-time point");
    Put("#val27:_thisEvnt.Prob22");
    Put("#val32:_thisEvnt.Prob55");
    PutF("#func%d:CQuarnSrchBreak( _val32)", f++);
    if (noise) {
        Put("#val3:99  ; Strum1");
        PutF("#val14:%d  ; StrumDur1", int(m_ulLumoPreRestStrumDur1));
        Put("#val41:30");
        Put("#val12:101  ; Strum2");
        PutF("#val39:%d  ; StrumDur2", int(m_ulLumoPreRestStrumDur2));
        Put("#val16:40");
        Put("#val30:100  ; Strum3");
        PutF("#val23:%d  ; StrumDur3", int(m_ulLumoPreRestStrumDur3));
        Put("#val31:24");
        Put("; timing corrections and lengths scaled by the tempo");
        PutF("#func%d:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val8)", f++);
        // The scaled corrections val9, val17 and val18 feed the exclusion span further down, while
        // the start position uses the unscaled 30, 40 or 24. The lengths are used in their scaled
        // form: 30 ticks at 120 BPM become 22.5 at 90.
        Put("#val9:_val41 * (_val8 / 120)");
        Put("#val17:_val16 * (_val8 / 120)");
        Put("#val18:_val31 * (_val8 / 120)");
        Put("#val46:_val14 * (_val8 / 120)");
        Put("#val49:_val39 * (_val8 / 120)");
        Put("#val50:_val23 * (_val8 / 120)");
        Put("; one of three noises at random");
        PutF("#func%d:CQuarnSrchRnd( 90, &_val20)", f++);
        // The two bounds split the random range from -90 to 90 into equal thirds. Key, length and
        // correction go through the same pair of switches so that they belong to one noise: a draw
        // of -50 gives key 100, 0 gives 99 and 50 gives 101.
        PutF("#func%d:CQuarnSrchValLess( _val20, -30, &_val26)", f++);
        PutF("#func%d:CQuarnSrchValMore( _val20, 30, &_val22)", f++);
        PutF("#func%d:CQuarnSrchSelSw( _val26, _val3, _val30, &_val38)", f++);
        PutF("#func%d:CQuarnSrchSelSw( _val22, _val38, _val12, &_val4)", f++);
        PutF("#func%d:CQuarnSrchSelSw( _val26, _val46, _val50, &_val19)", f++);
        PutF("#func%d:CQuarnSrchSelSw( _val22, _val19, _val49, &_val33)", f++);
        PutF("#func%d:CQuarnSrchSelSw( _val26, _val41, _val31, &_val42)", f++);
        PutF("#func%d:CQuarnSrchSelSw( _val22, _val42, _val16, &_val43)", f++);
        PutF("#val5:_val27 * %5.2lf  ; the rest before the note", m_dLumoPreRestStrumDiv);
        // The noise starts two group times plus the correction before the note: a group time of
        // 120 and a correction of 30 give -270. The strum variant starts just half a group time
        // early, here -60.
        Put("#val21:(-1 * _val27 * 2.0) - _val43");
    } else {
        PutF("#val5:_val27 * %5.2lf  ; the rest before the note", m_dLumoPreRestStrumDiv);
        Put("#val21:-1 * _val27 * 0.50");
        PutF("#val30:%d   ;Strum Down", int(lumo.m_cKeyStrumDn));
        PutF("#val3:%d    ;Strum Up", int(lumo.m_cKeyStrumUp));
        PutF("#val33:%d    ;StrumDur", int(m_ulLumoRestStrumDur));
    }
    Put("; no expression or bend where the new note lies");
    Put("#val44:_thisEvnt.Time");
    Put("#val45:_val44 + _val21");
    // Val67 is where the new note ends. The larger of that and the chord's onset closes the
    // search, so controller 11 is checked from the start of the new note to the onset at least,
    // and further if the new note overlaps the chord.
    Put("#val67:_val45 + _val33");
    PutF("#func%d:CQuarnSrchSelType( 0, _val44, _val67, &_val68)", f++);
    PutF("#func%d:CQuarnSrchCcExist( _thisEvnt, _val45, _val68, 11, &_val47)", f++);
    // Multiplying by the option turns the test off without removing it: with val66 at 0 the result
    // is 1 whatever was found. The other expression test and the bend test use the same form.
    Put("#val48:1 - (_val47 * _val66)");
    PutF("#func%d:CQuarnSrchBreak( _val48)", f++);
    PutF("#func%d:CQuarnSrchGetAfctCc( _thisEvnt, 11, _val44, &_val53)", f++);
    Put("#val54:_val44 + _thisEvnt.Dur");
    PutF("#func%d:CQuarnSrchCcMaxMin( _thisEvnt, _val44, _val54, 11, &_val55, &_val56, &_val57)", f++);
    PutF("#func%d:CQuarnSrchValLess( _val53, _val56, &_val58)", f++);
    Put("#val59:1 - (_val58 * _val66)");
    PutF("#func%d:CQuarnSrchBreak( _val59)", f++);
    PutF("#func%d:CQuarnSrchPbExist( _thisEvnt, _val45, _val44, &_val51)", f++);
    Put("#val52:1 - (_val51 * _val66)");
    PutF("#func%d:CQuarnSrchBreak( _val52)", f++);
    if (!noise) {
        Put("; not where a cutting mute is forbidden");
        Put("#val12:1 - _thisEvnt.Prob143");
        PutF("#func%d:CQuarnSrchBreak( _val12)", f++);
    }
    Put("; chord heads");
    Put("#val13:_thisEvnt.Prob127");
    PutF("#func%d:CQuarnSrchBreak( _val13)", f++);
    if (noise) {
        // Val15 comes from the plain chord size here and from the notes left after the removals in
        // the strum variant. In both cases it later decides between the single-note and the chord
        // velocity.
        PutF("#func%d:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val7)", f++);
        PutF("#func%d:CQuarnSrchValMore( _val7, 1, &_val15)", f++);
    } else {
        Put("#sub20( _thisEvnt, &_evnt19, &_evnt20)");
        PutF("#func%d:CQuarnSrchClrAllArrayEvnt()", f++);
        PutF("#func%d:CQuarnSrchPutArrayEvntAreaEvnt( _evnt19, _evnt20, &_val14)", f++);
        // Sorting by length before the cut keeps the six longest notes. The array is left filled
        // after this block, because the loudest and softest notes are taken from it further down.
        PutF("#func%d:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val39)", f++);
        PutF("#func%d:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val38)", f++);
        PutF("#func%d:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 23, 1, &_val26)", f++);
        PutF("#func%d:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 26, 1, &_val17)", f++);
        PutF("#func45:CQuarnSrchSortArrayEvntType( %d, &_val16)", 1);
        for (int i = 0; i < 6; ++i)
            PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", f++, i, 1 + i);
        const int flags[5] = {15, 18, 19, 20, 22};
        for (int i = 0; i < 5; ++i)
            PutF("#func%d:CQuarnSrchValMore( _val17, %d, &_val%d)", f++, 1 + i, flags[i]);
    }
    Put("; after a long enough rest, or the part's first note");
    PutF("#func%d:CQuarnSrchWrkPreRest( _thisEvnt, _val5, &_val2)", f++);
    PutF("#func%d:CQuarnSrchIsWrkPre( _thisEvnt, &_val1)", f++);
    // Val1 tells whether an earlier note exists. The part's first note has no rest that could be
    // measured, so the selection returns 1 for it and the break lets it pass.
    PutF("#func%d:CQuarnSrchSelSw( _val1, 1, _val2, &_val6)", f++);
    PutF("#func%d:CQuarnSrchBreak( _val6)", f++);
    if (noise) {
        PutF("#func%d:CQuarnSrchClrAllArrayEvnt()", f++);
        PutF("#func%d:CQuarnSrchPutArrayEvntAry( _ary1, &_val60)", f++);
    } else {
        PutF("#func%d:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 1,&_val23)", f++);
        // The same stroke bit picks the up key in MakeLumoStrum, but here a set bit takes the
        // strum-down key. The strum before the chord thus runs against the stroke of the chord
        // itself.
        PutF("#func%d:CQuarnSrchSelSw( _val23, _val3, _val30, &_val4)", f++);
    }
    Put("; velocity from the chord's loudest and softest notes");
    PutF("#func%d:CQuarnSrchEvaArrayEvntRng( 6, &_val34)", f++);
    PutF("#val35:_val34 * %5.2lf", m_dLumoPreRestStrumSingleVelo);
    PutF("#func%d:CQuarnSrchEvaArrayEvntRng( 7, &_val36)", f++);
    // With factors of 0.5 and 0.3, a loudest note of 100 and a softest of 60 give 50 + 18 = 68. A
    // single note has no spread, so it uses its own factor on the loudest value alone.
    PutF("#val37:(_val34 * %5.2lf) + (_val36 * %5.2lf)", m_dLumoPreRestStrumVeloMax, m_dLumoPreRestStrumVeloMin);
    Put("#val40:1 - _val15");
    PutF("#func%d:CQuarnSrchSelSw( _val40, _val37, _val35, &_val28)", f++);
    Put("; only where the chord is louder than the part's mean");
    PutF("#func%d:CQuarnSrchFirstEvnt( _thisEvnt, &_evnt8)", f++);
    Put("#val10:_evnt8.Prob108");
    // The part's mean is read from its first event, and the threshold is a multiple of it: a mean
    // of 80 and a factor of 1.1 require the loudest note to be above 88.
    PutF("#val11:_val10 * %5.2lf", m_dLumoPreRestStrumVeloThresh);
    PutF("#func%d:CQuarnSrchValMore( _val34, _val11, &_val25)", f++);
    PutF("#func%d:CQuarnSrchBreak( _val25)", f++);
    Put("#prob:  1.00");
    if (noise) {
        Put("; no second noise, and no tap on 2 and 4, soon after");
        PutF("#func%d:CQuarnSrchClrAllArrayEvnt()", f++);
        // Without an owning set the default stroke parameters supply the span. It is counted in
        // quarter notes of 480 ticks, so a value of 4 reaches 1920 ticks past the onset.
        const ULONG area = owner ? owner->Stroke().m_ulLumoTap24ExcArea : CRuleSmithStrokePrm{}.m_ulLumoTap24ExcArea;
        PutF("#val79:_thisEvnt.Time + (480 * %d)", int(area));
        PutF("#func%d:CQuarnSrchPutArrayEvntAreaWrk( _thisEvnt.Time, _val79, &_val80)", f++);
        PutF("#func%d:CQuarnSrchGetArrayEvntAry( &_ary3, &_val78)", f++);
        // The notes in the span are marked as already searched, for this rule and for rule 255,
        // whose result is tested at the top. This has to come after every break, or a note that
        // gets no noise would still block the ones behind it.
        PutF("#func%d:CQuarnSrchSetSearchedAryThis( 1, _ary3)", f++);
        PutF("#func%d:CQuarnSrchSetSearchedAry( 1, 255, _ary3)", f++);
    }
    Put("#exp1:CQuarnExpCreNote( 1{_thisEvnt}, 0, _val21, _val33, _val4, _val28)");
    if (noise) {
        Put("; nor inside the noise");
        PutF("#func%d:CQuarnSrchSelType( 0, _val9, _val17, &_val70)", f++);
        PutF("#func%d:CQuarnSrchSelType( 0, _val70, _val18, &_val71)", f++);
        Put("#val72:(_val27 * 2.0) + _val71");
        Put("#val73:(_thisEvnt.Time - _val21)");
        Put("#val74:_val73 + _val72 + _val33");
        PutF("#func%d:CQuarnSrchClrAllArrayEvnt()", f++);
        PutF("#func%d:CQuarnSrchPutArrayEvntAreaWrkByEvnt( _thisEvnt,0, _val73, _val74, &_val75)", f++);
        PutF("#func%d:CQuarnSrchGetArrayEvntAry( & _ary2, &_val76)", f++);
        PutF("#func%d:CQuarnSrchSetSearchedAryThis( _val76, _ary2)", f++);
    }
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"MeanVelo_val10\", _val10)");
    PutF("#func%d:CQuarnSrchProbWrkPre2( 232, _thisEvnt, &_evnt18, &_val24)", f++);
    Put("#val29:1 - _val24");
    Put("#exp3:_val29:CQuarnExpDebug_i2( 1{_thisEvnt}, \"FirstPreRest\", 232)");
    return 1;
}

// An accented chord of three or more notes, clearly louder than the part,
// gets a body strum at the onset of its latest note, through the voice's
// velocity curve.
int CRuleSmithDataTimbre::MakeAccentBodyStrum()
{
    Head(223, "AccentBodyStrum", 0);
    PutF("#val2:%d  ; body-strum key", int(m_cAccentBodyTapKey));
    PutF("#val26:%d  ; body-strum duration", int(m_ulAccentBodyTapDur));
    PutF("#val6:%5.2lf  ; velocity factor", m_dAccentBodyTapVeloMul);
    PutF("#val41:%d  ; lead over the part's mean velocity", int(m_cAccentBodyTapVeloThre));
    PutF("#val3:%d  ; largest lead of the loudest note over the chord's mean", int(m_cAccentBodyTapVeloMaxDiff));
    Put("; chord heads of three or more notes");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#func2:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val44)");
    Put("#func3:CQuarnSrchValMore( _val44, 2, &_val45)");
    Put("#func4:CQuarnSrchBreak( _val45)");
    Put("; more than one note that is not tied, erased or an ornament");
    // The notes are fetched and filtered afresh, so the chord must have three written notes but
    // just two that are really struck. Both counts are needed: val44 for the chord's size and
    // val12 for what is left of it.
    Put("#func5:CQuarnSrchClrAllArrayEvnt()");
    Put("#func6:CQuarnSrchGetChord( _thisEvnt, &_ary2, &_val27)");
    Put("#func7:CQuarnSrchPutArrayEvntAry( _ary2, &_val9)");
    Put("#func8:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 23, 1, &_val32)");
    Put("#func9:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 26, 1, &_val31)");
    Put("#func10:CQuarnSrchRmvArrayEvntNoteInfoBitType( 9, 27, 1, &_val12)");
    Put("#func11:CQuarnSrchValMore( _val12, 1, &_val14)");
    Put("#func12:CQuarnSrchBreak( _val14)");
    Put("; the six longest, the latest carries the strum");
    Put("#func13:CQuarnSrchSortArrayEvntNoteInfoType( 1, 1, &_val10)");
    Put("#func14:CQuarnSrchClrNumArrayEvnt( 0, 6, &_val33)");
    Put("#func15:CQuarnSrchSortArrayEvntType( 3, &_val7)");
    Put("#func16:CQuarnSrchValMore( _val7, 3, &_val16)");
    Put("#func17:CQuarnSrchValMore( _val7, 4, &_val17)");
    Put("#func18:CQuarnSrchValMore( _val7, 5, &_val18)");
    // The latest note is saved in _evnt7 while the array is still in order of onset. The next sort
    // goes by velocity, and after it the first entry is the loudest note.
    Put("#func19:CQuarnSrchGetArrayEvnt( 0, &_evnt7)");
    Put("; the loudest stays near the chord's mean");
    Put("#func20:CQuarnSrchSortArrayEvntNoteInfoType( 1, 3, &_val4)");
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetArrayEvnt( %d, &_evnt%d)", 21 + i, i, 1 + i);
    for (int i = 0; i < 6; ++i)
        PutF("#func%d:CQuarnSrchGetNoteInfo( _evnt%d, 3, &_val%d)", 27 + i, 1 + i, 19 + i);
    Put("#val8:(_val19 + _val20 + _val21 + (_val22 * _val16) + (_val23 * _val17) + (_val24 * _val18)) / _val7");
    // A lone loud note does not make an accent. Velocities 100, 95 and 90 have a mean of 95; with
    // a largest lead of 10 the loudest must stay below 105, so the chord passes. At 125, 90 and 85
    // the mean is 100 and the chord is rejected.
    Put("#val5:_val8 + _val3");
    Put("#func33:CQuarnSrchValLess( _val19, _val5, &_val11)");
    Put("#func34:CQuarnSrchBreak( _val11)");
    Put("#prob:  1.00");
    Put("; the three loudest clearly above the part's mean");
    Put("#func35:CQuarnSrchFirstEvnt( _thisEvnt, &_evnt9)");
    Put("#val40:_evnt9.Prob108");
    // Just the three loudest notes are weighed against the part, so soft inner strings do not hide
    // an accent. Their mean of 95 passes a part mean of 80 with a lead of 12, since the limit is
    // 92.
    Put("#val13:(_val19 + _val20 + _val21) / 3");
    Put("#val42:_val40 + _val41");
    Put("#func36:CQuarnSrchValMore( _val13, _val42, &_val43)");
    Put("#func37:CQuarnSrchBreak( _val43)");
    // The mean of the three loudest is scaled before sub24 turns it into the velocity written, so
    // the factor acts on the input of the curve and not on its result.
    Put("#val25:_val13 * _val6");
    Put("#sub24( _val25, &_val15)");
    Put("#exp1:CQuarnExpCreNote( 1{_evnt7}, 0, 0, _val26,_val2, _val15)");
    Put("#exp2:CQuarnExpDebug_i2( 1{_thisEvnt}, \"MeanVelo_val8\", _val8)");
    Put("#exp3:CQuarnExpDebug_i2( 1{_thisEvnt}, \"MaxVelo_val19\", _val19)");
    return 1;
}

// A single note inside an arpeggio on the key the index finger plays: the
// third-highest key of the arpeggio's span, or the second-highest where
// nothing lies below the third.
int CRuleSmithDataTimbre::MakeEvaIndexFinger()
{
    Head(220, "evaIndexFinger", 0);
    Put("; single notes inside an arpeggio, never two chord heads in a row");
    Put("#val1:_thisEvnt.Prob127");
    Put("#func1:CQuarnSrchBreak( _val1)");
    Put("#val2:_thisEvnt.Prob277");
    Put("#func2:CQuarnSrchBreak( _val2)");
    // The rule reads its own result on the previous chord head, so notes have to be handled in
    // time order. A mark there makes val35 0 and stops, which keeps two neighbouring heads from
    // both being marked.
    Put("#func3:CQuarnSrchProbWrkPre( 127, &_evnt8, &_val29)");
    Put("#val34:_evnt8.Prob220");
    Put("#val35:1 - _val34");
    Put("#func4:CQuarnSrchBreak( _val35)");
    Put("#func5:CQuarnSrchGetChord( _thisEvnt, &_ary1, &_val3)");
    Put("#func6:CQuarnSrchValLess( _val3, 2, &_val4)");
    Put("#func7:CQuarnSrchBreak( _val4)");
    Put("; the arpeggio's span: from its first note to before the next arpeggio");
    Put("#func8:CQuarnSrchProbWrkPre( 278, &_evnt1, &_val5)");
    Put("#func9:CQuarnSrchProbWrkNext( 278, &_evnt4, &_val14)");
    // The span ends at the event before the next arpeggio's first note. If no further arpeggio is
    // found, val14 is 0 and the selection takes the last event of the part instead, so the final
    // arpeggio has an end too.
    Put("#evnt6:_evnt4.WrkPre");
    Put("#func10:CQuarnSrchWrkLastEvnt( &_evnt5)");
    Put("#func11:CQuarnSrchSelEvntSw( _val14, _evnt5, _evnt6, &_evnt2)");
    Put("; its three highest keys");
    Put("#func12:CQuarnSrchClrAllArrayEvnt()");
    Put("#func13:CQuarnSrchPutArrayEvntAreaEvnt( _evnt1, _evnt2, &_val10)");
    Put("#func14:CQuarnSrchSortArrayEvntType( 1, &_val7)");
    Put("#func15:CQuarnSrchGetArrayEvnt( 0, &_evnt3)");
    Put("#val8:_evnt3.Key");
    // Removing down to one key below the highest takes out every note on that key, so repeated
    // notes count once. For 76, 76, 72, 67 and 60 the three steps find 76, 72 and 67.
    Put("#val32:_val8 - 1");
    Put("#func16:CQuarnSrchRmvArrayEvntType( 9, _val32, &_val31)");
    Put("#func17:CQuarnSrchGetArrayEvnt( 0, &_evnt7)");
    Put("#val33:_evnt7.Key");
    Put("#val11:_val33 - 1");
    Put("#func18:CQuarnSrchRmvArrayEvntType( 9, _val11, &_val9)");
    Put("#func19:CQuarnSrchGetArrayEvnt( 0, &_evnt9)");
    Put("#val12:_evnt9.Key");
    Put("#val13:_val12 - 1");
    Put("#func20:CQuarnSrchRmvArrayEvntType( 9, _val13, &_val6)");
    // Val6 shows whether a note is left below the third key. With 76, 72, 67 and 60 one is left
    // and the result is 67; with 76, 72 and 67 alone nothing is left and it is 72.
    Put("#func21:CQuarnSrchSelSw( _val6, _val33, _val12, &_val15)");
    Put("#val16:_thisEvnt.Key");
    Put("#func22:CQuarnSrchValCmp( _val16, _val15, 0, &_val17)");
    Put("; #exp1:CQuarnExpDebug_i2( 1{_thisEvnt}, \"IndexKey_val15\", _val15)");
    // The comparison is itself the probability: 1 where the note's key equals the chosen one and 0
    // elsewhere. The rule creates no notes; its mark is what the next chord head reads back as
    // Prob220.
    Put("#prob:_val17");
    return 1;
}
