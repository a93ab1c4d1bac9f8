// Chord thinning of soft strums. Set 155 leaves, on the head of every chord
// the strum set 146 treated, the chord's mean velocity as its probability
// and keeps the part's largest and smallest mean in globals 4 and 5. Set
// 280 places four velocity levels in that range and thins the softest
// chords: from the first place of the chord (in a sort order chosen per
// chord) up to four notes are not struck again but tied to the note that
// the same string, or the same place of the previous chord, was sounding.
// A larger chord and a softer mean thin more: one note of a three-note
// chord, up to four of a six-note chord. A place where either note is marked
// to be erased (bit 26 of register 9, by the phrase thinning that runs
// before) is not tied: the tie keeps the later note, so an erased earlier
// note would sound on in it, and erasing the later one would take the
// earlier chord's note with it.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/groups/RuleSmithParamSet.h"

namespace {

using Lines = const char* const[];

// Sees one chord head at a time. The globals are reset when ProbWrkPre finds no earlier head from
// set 146: CQuarnSrchSelSw takes its second argument on 0 and its third on 1, so 0 and 127 replace
// whatever an earlier run left. Chord means of 60, 80 and 50 then move globals 4 and 5 through
// 60/60, 80/60 and 80/50. Velocities 60, 70 and 80 give 210 / 3 = 70; places 4 to 6 of such a
// chord have to add 0 for that to hold. The range is final only after the last treated head.
constexpr Lines kVeloMean = {
    "; on the chord heads the strum set treated",
    "#val13:_thisEvnt.Prob146",
    "#func16:CQuarnSrchBreak( _val13)",
    "; the first of them resets the running largest and smallest mean",
    "#func1:CQuarnSrchProbWrkPre( 146, &_evnt10, &_val1)",
    "#func2:CQuarnSrchGetGlobal( 4, &_val2)",
    "#func3:CQuarnSrchGetGlobal( 5, &_val3)",
    "#func4:CQuarnSrchSelSw( _val1, 0, _val2, &_val4)",
    "#func5:CQuarnSrchSelSw( _val1, 127, _val3, &_val5)",
    "#func6:CQuarnSrchPutGlobal( 4, _val4)",
    "#func7:CQuarnSrchPutGlobal( 5, _val5)",
    "; the chord's notes from the head on, as many as it has",
    "#sub19( _thisEvnt, &_val14)",
    "#func17:CQuarnSrchClrAllArrayEvnt()",
    "#func18:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, _val14, &_val15)",
    "#func19:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func20:CQuarnSrchGetArrayEvnt( 1, &_evnt2)",
    "#func21:CQuarnSrchGetArrayEvnt( 2, &_evnt3)",
    "#func22:CQuarnSrchGetArrayEvnt( 3, &_evnt4)",
    "#func23:CQuarnSrchGetArrayEvnt( 4, &_evnt5)",
    "#func24:CQuarnSrchGetArrayEvnt( 5, &_evnt6)",
    "#func25:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val16)",
    "#func26:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val17)",
    "#func27:CQuarnSrchGetNoteInfo( _evnt3, 3, &_val18)",
    "#func28:CQuarnSrchGetNoteInfo( _evnt4, 3, &_val19)",
    "#func29:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val20)",
    "#func30:CQuarnSrchGetNoteInfo( _evnt6, 3, &_val21)",
    "; the mean of the first six velocities over the whole count",
    "#val8:(_val16+_val17+_val18+_val19+_val20+_val21)/_val14",
    "; the running largest and smallest mean in globals 4 and 5",
    "#func9:CQuarnSrchValMore( _val8, _val4, &_val6)",
    "#func11:CQuarnSrchSelSw( _val6, _val4, _val8, &_val9)",
    "#func13:CQuarnSrchPutGlobal( 4, _val9)",
    "#func10:CQuarnSrchValLess( _val8, _val5, &_val7)",
    "#func12:CQuarnSrchSelSw( _val7, _val5, _val8, &_val10)",
    "#func14:CQuarnSrchPutGlobal( 5, _val10)",
    "; the last treated chord carries the two results",
    "#func15:CQuarnSrchProbWrkNext( 146, &_evnt11, &_val11)",
    "#val12:1 - _val11",
    "#prob:_val8",
    "#exp1:_val12:CQuarnExpDebug_i2( 1{_thisEvnt}, \"MaxVeloMean\", _val9)",
    "#exp2:_val12:CQuarnExpDebug_i2( 1{_thisEvnt}, \"MinVeloMean\", _val10)",
};

// CQuarnSrchBreak ends the rule for this note when its argument is 0, so only heads with a
// probability from set 146 go on. _val63 is the time unit that the two time limits in
// MakeCutMabiki are scaled by, and _val68 and _val69 have to be read before the levels are
// computed from them.
constexpr Lines kThinHead = {
    "; on the chord heads the strum set treated; the part's range of means",
    "#val64:_thisEvnt.Prob146",
    "#func10:CQuarnSrchBreak( _val64)",
    "#val63:_thisEvnt.Prob22",
    "#func68:CQuarnSrchGetGlobal( 4, &_val68)",
    "#func69:CQuarnSrchGetGlobal( 5, &_val69)",
};

// The comparison is strict. In a part whose chords all have the same mean the range is 0, each
// level equals that mean, and nothing is thinned. The previous head comes from set 127, not 146,
// so the chord before may be one the strum set left alone. _val8 later steers both the sort order
// and the first place's ratio.
constexpr Lines kThinGate = {
    "; a chord whose mean is not below the first level stays",
    "#val11:_thisEvnt.Prob155",
    "#func17:CQuarnSrchValLess(_val11,_val27,&_val15)",
    "#func18:CQuarnSrchBreak(_val15)",
    "; the previous chord head, the chord's size and its high-string bit",
    "#func5:CQuarnSrchProbWrkPre( 127, &_evnt7, &_val49)",
    "#sub19( _thisEvnt, &_val12)",
    "#func3:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 6, &_val8)",
};

// Places are stored in falling event numbers: place 1 is _evnt6, place 2 _evnt5, down to place 6
// in _evnt1. Their velocities from register 3 follow as _val26, _val3, _val4 and _val5 for the
// four places that can be thinned. The array is emptied at the end because the previous chord may
// be loaded into it next.
constexpr Lines kThinChord = {
    "#func1:CQuarnSrchClrAllArrayEvnt()",
    "#func2:CQuarnSrchPutArrayEvntNumWrkNext( _thisEvnt, _val12, &_val2)",
    "#func28:CQuarnSrchSortArrayEvntType( _val13, &_val14)",
    "; the chord's first six places and their velocities",
    "#func29:CQuarnSrchGetArrayEvnt( 0, &_evnt6)",
    "#func30:CQuarnSrchGetArrayEvnt( 1, &_evnt5)",
    "#func31:CQuarnSrchGetArrayEvnt( 2, &_evnt4)",
    "#func32:CQuarnSrchGetArrayEvnt( 3, &_evnt3)",
    "#func33:CQuarnSrchGetArrayEvnt( 4, &_evnt2)",
    "#func34:CQuarnSrchGetArrayEvnt( 5, &_evnt1)",
    "#func11:CQuarnSrchGetNoteInfo( _evnt6, 3, &_val26)",
    "#func12:CQuarnSrchGetNoteInfo( _evnt5, 3, &_val3)",
    "#func13:CQuarnSrchGetNoteInfo( _evnt4, 3, &_val4)",
    "#func14:CQuarnSrchGetNoteInfo( _evnt3, 3, &_val5)",
    "#func15:CQuarnSrchGetNoteInfo( _evnt2, 3, &_val6)",
    "#func16:CQuarnSrchGetNoteInfo( _evnt1, 3, &_val7)",
    "#func20:CQuarnSrchClrAllArrayEvnt()",
};

// Uses the same sort key _val13 as the current chord, so that equal ranks face each other: _evnt26
// against _evnt6, _evnt25 against _evnt5, and so on. Rank alone does not prove a match; the key
// comparison in each place's test rejects pairs whose pitches differ.
constexpr Lines kThinPreviousChord = {
    "; the previous chord's places, sorted the same way",
    "#sub19( _evnt7, &_val22)",
    "#func24:CQuarnSrchPutArrayEvntNumWrkNext( _evnt7, _val22, &_val23)",
    "#func25:CQuarnSrchSortArrayEvntType( _val13, &_val41)",
    "#func88:CQuarnSrchGetArrayEvnt( 0, &_evnt26)",
    "#func89:CQuarnSrchGetArrayEvnt( 1, &_evnt25)",
    "#func90:CQuarnSrchGetArrayEvnt( 2, &_evnt24)",
    "#func91:CQuarnSrchGetArrayEvnt( 3, &_evnt23)",
    "#func92:CQuarnSrchGetArrayEvnt( 4, &_evnt22)",
    "#func93:CQuarnSrchGetArrayEvnt( 5, &_evnt21)",
    "#func83:CQuarnSrchClrAllArrayEvnt()",
};

constexpr Lines kThinRatio = {
    "; the first place's ratio: squared when the high strings come first",
    "#func71:CQuarnSrchSelSw( _val8, 1, _val77, &_val78)",
    "#val80:_val77 * _val78",
};

// Gate for the whole chord: if this place fails, the rule stops and no other place is tried. The
// predecessor must be louder in any case; beyond that, _val93 is an "or" of a short onset interval
// and a velocity above the ratio's threshold. The gap is the onset interval less the predecessor's
// duration: 480 ticks apart and 450 long leaves 30, to be below _val86. The size flags _val72 to
// _val74 and level flags _val37, _val45 and _val67 are set here for the later places.
constexpr Lines kThinPlace1 = {
    "; the first place: its predecessor louder, close enough, same key, sounding",
    "; with the previous chord, not yet tied and not cut-muted",
    "#func77:CQuarnSrchNoteInfoValMore( _evnt16, 3, _val26, &_val79)",
    "#func78:CQuarnSrchBreak( _val79)",
    "#val82:_val26 / _val80",
    "#func75:CQuarnSrchNoteInfoValMore( _evnt16, 3, _val82, &_val84)",
    "#func26:CQuarnSrchGetNoteInfo( _evnt16, 1, &_val24)",
    "#val87: _evnt6.Time - _evnt16.Time",
    "#func59:CQuarnSrchValLess( _val87, _val16, &_val25)",
    "#val93:_val25 + ((1 - _val25) * _val84)",
    "#func60:CQuarnSrchBreak( _val93)",
    "#func72:CQuarnSrchValCmp(_val12,4,0,&_val72)",
    "#func73:CQuarnSrchValCmp(_val12,5,0,&_val73)",
    "#func74:CQuarnSrchValCmp(_val12,6,0,&_val74)",
    "#func61:CQuarnSrchValLess( _val11, _val28, &_val37)",
    "#func41:CQuarnSrchValLess( _val11, _val33, &_val45)",
    "#func70:CQuarnSrchValLess( _val11, _val62, &_val67)",
    "#val9:_val87 - _val24",
    "#func8:CQuarnSrchValLess( _val9, _val86, &_val10)",
    "#func6:CQuarnSrchIsChord( _evnt7, _evnt16, _val1, &_val65)",
    "#func21:CQuarnSrchGetNoteInfo( _evnt16, 2, &_val20)",
    "#func23:CQuarnSrchNoteInfoValCmp( _evnt6, 2, _val20, 0, &_val21)",
    "#func58:CQuarnSrchGetNoteInfoBit( _evnt6, 9, 23, &_val34)",
    "#val61:_evnt16.Prob134",
    "; neither of the two marked to be erased by the phrase thinning",
    "#func94:CQuarnSrchGetNoteInfoBit( _evnt16, 9, 26, &_val104)",
    "#func95:CQuarnSrchGetNoteInfoBit( _evnt6, 9, 26, &_val105)",
    "#val56:_val10*_val65*_val21*(1-_val34)*(1-_val61)*(1-_val104)*(1-_val105)",
    "#func9:CQuarnSrchBreak( _val56)",
};

// Repeats the first place's tests as factors of one product instead of breaks, because a failure
// here must not undo the first tie. _val75 is the size rule: a four-note chord needs a mean below
// the fourth level, five notes the third, six notes the second. The sizes exclude each other, so
// at most one term is 1. A chord of any other size can lose only its first place.
constexpr Lines kThinPlace2 = {
    "; the second place, as the chord's size and mean allow",
    "#func38:CQuarnSrchGetNoteInfo( _evnt15, 1, &_val32)",
    "#val88: _evnt5.Time - _evnt15.Time",
    "#func85:CQuarnSrchValLess( _val88, _val16, &_val89)",
    "#val29:_val88 - _val32",
    "#func87:CQuarnSrchValLess( _val29, _val86, &_val17)",
    "#func7:CQuarnSrchIsChord( _evnt7, _evnt15, _val1, &_val66)",
    "#func22:CQuarnSrchGetNoteInfo( _evnt15, 2, &_val18)",
    "#func39:CQuarnSrchNoteInfoValCmp( _evnt5, 2, _val18, 0, &_val19)",
    "#func80:CQuarnSrchNoteInfoValMore( _evnt15, 3, _val3, &_val81)",
    "#val94:_val3 / _val77",
    "#func76:CQuarnSrchNoteInfoValMore( _evnt15, 3, _val94, &_val95)",
    "#val75:(_val67*_val72)+(_val45*_val73)+(_val37*_val74)",
    "#func63:CQuarnSrchGetNoteInfoBit( _evnt5, 9, 23, &_val44)",
    "#val100:_evnt15.Prob134",
    "#func96:CQuarnSrchGetNoteInfoBit( _evnt15, 9, 26, &_val106)",
    "#func97:CQuarnSrchGetNoteInfoBit( _evnt5, 9, 26, &_val107)",
    "#val57:_val17*_val66*_val19*(_val89+((1-_val89)*_val95))*_val81*_val75*(1-_val44)*(1-_val100)*(1-_val106)*(1-_val107)",
};

// _val57 is a factor, so this place is tied only if the second one is, and thinning runs without
// holes from the first place on. Five notes need a mean below the fourth level, six notes the
// third. With levels 70, 66, 60 and 54, a mean of 58 thins three places of a six-note chord, two
// of a five-note chord and one of a four-note chord.
constexpr Lines kThinPlace3 = {
    "; the third place",
    "#func45:CQuarnSrchGetNoteInfo( _evnt14, 1, &_val43)",
    "#val90: _evnt4.Time - _evnt14.Time",
    "#func86:CQuarnSrchValLess( _val90, _val16, &_val91)",
    "#val35:_val90 - _val43",
    "#func47:CQuarnSrchValLess( _val35, _val86, &_val36)",
    "#func19:CQuarnSrchIsChord( _evnt7, _evnt14, _val1, &_val70)",
    "#func35:CQuarnSrchGetNoteInfo( _evnt14, 2, &_val39)",
    "#func48:CQuarnSrchNoteInfoValCmp( _evnt4, 2, _val39, 0, &_val40)",
    "#func82:CQuarnSrchNoteInfoValMore( _evnt14, 3, _val4, &_val83)",
    "#val96:_val4 / _val77",
    "#func79:CQuarnSrchNoteInfoValMore( _evnt14, 3, _val96, &_val97)",
    "#val76:(_val67*_val73)+(_val45*_val74)",
    "#func64:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 23, &_val46)",
    "#val101:_evnt14.Prob134",
    "#func98:CQuarnSrchGetNoteInfoBit( _evnt14, 9, 26, &_val108)",
    "#func99:CQuarnSrchGetNoteInfoBit( _evnt4, 9, 26, &_val109)",
    "#val58:_val36*_val70*_val40*(_val91+((1-_val91)*_val97))*_val83*_val57*_val76*(1-_val46)*(1-_val101)*(1-_val108)*(1-_val109)",
};

// Closes the chain through _val58. Bits 23 and 25 are written under the same flags _val56 to
// _val59 that condition the tie expressions, so marks and ties stay in step. Bit 23 is also what
// each place tests on the later note, which keeps a note already tied from being tied again to its
// predecessor.
constexpr Lines kThinPlace4 = {
    "; the fourth place, only in six-note chords",
    "#func54:CQuarnSrchGetNoteInfo( _evnt13, 1, &_val54)",
    "#val55: _evnt3.Time - _evnt13.Time",
    "#func56:CQuarnSrchValLess( _val55, _val16, &_val92)",
    "#val47:_val55 - _val54",
    "#func55:CQuarnSrchValLess( _val47, _val86, &_val48)",
    "#func27:CQuarnSrchIsChord( _evnt7, _evnt13, _val1, &_val71)",
    "#func40:CQuarnSrchGetNoteInfo( _evnt13, 2, &_val50)",
    "#func57:CQuarnSrchNoteInfoValCmp( _evnt3, 2, _val50, 0, &_val51)",
    "#func84:CQuarnSrchNoteInfoValMore( _evnt13, 3, _val5, &_val85)",
    "#val98:_val5 / _val77",
    "#func81:CQuarnSrchNoteInfoValMore( _evnt13, 3, _val98, &_val99)",
    "#val38:_val67*_val74",
    "#func65:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 23, &_val60)",
    "#val103:_evnt13.Prob134",
    "#func100:CQuarnSrchGetNoteInfoBit( _evnt13, 9, 26, &_val110)",
    "#func101:CQuarnSrchGetNoteInfoBit( _evnt3, 9, 26, &_val111)",
    "#val59:_val48*_val71*_val51*(_val92+((1-_val92)*_val99))*_val85*_val58*_val38*(1-_val60)*(1-_val103)*(1-_val110)*(1-_val111)",
    "; the thinned notes: tied as a later half that takes the earlier velocity",
    "#prob:1",
    "#func42:CQuarnSrchPutNoteInfoBitType( _val56, _evnt6, 9, 23, 1)",
    "#func46:CQuarnSrchPutNoteInfoBitType( _val57, _evnt5, 9, 23, 1)",
    "#func49:CQuarnSrchPutNoteInfoBitType( _val58, _evnt4, 9, 23, 1)",
    "#func51:CQuarnSrchPutNoteInfoBitType( _val59, _evnt3, 9, 23, 1)",
    "#func50:CQuarnSrchPutNoteInfoBitType( _val56, _evnt6, 9, 25, 1)",
    "#func62:CQuarnSrchPutNoteInfoBitType( _val57, _evnt5, 9, 25, 1)",
    "#func66:CQuarnSrchPutNoteInfoBitType( _val58, _evnt4, 9, 25, 1)",
    "#func67:CQuarnSrchPutNoteInfoBitType( _val59, _evnt3, 9, 25, 1)",
};

} // namespace

// Writes the set whose results the thinning rule reads back by number, as Prob155 and globals 4
// and 5. A change to any of these numbers has to be made in kThinHead and kThinGate too, and this
// set must have passed over the whole part before set 280 starts.
int CRuleSmithDataStroke::MakeCheckVeloRngMean()
{
    PutSet(155, "checkVeloRngMean");
    PutName("checkVeloRngMean");
    Put(";");
    Put("; The mean velocity of each strummed chord and the part's range of them.");
    Put(";");
    PutDir();
    PutLines(kVeloMean);
    return 1;
}

// The four levels sit at the smallest mean plus the range times
// Sens - r x Depth, r running from 0 to 1 as the shape V1 to V4 gives it;
// a flat shape (V1 equal to V4) puts all four at Sens.
int CRuleSmithDataStroke::MakeCutMabiki()
{
    // Returns before anything is written. The chord factor and the choice between strings and keys
    // both come from the Common group, and no constants stand in for them here.
    if (!m_pCommon)
        return 0;
    // Without an owner set the voice counts as not Lumo; this affects only the tie type at the
    // end.
    const CRuleSmithParamSet* owner = OwnerSet(*this);
    const bool lumo = owner && owner->m_iVoiceKind == 2;
    // Decides three things that must agree: the sort keys, whether the previous chord is loaded,
    // and where each predecessor comes from.
    const bool byString = m_pCommon->m_bCommonFngr != 0;
    // Only the proportions of V1 to V4 matter, not their size. Values 100, 80, 50 and 20 give a
    // span of 80 and r of 0.25, 0.625 and 1. The test for 0 avoids a division by zero.
    const double span = m_dCutMabikiVelo1 - m_dCutMabikiVelo4;
    const double r2 = span != 0.0 ? (m_dCutMabikiVelo1 - m_dCutMabikiVelo2) / span : 0.0;
    const double r3 = span != 0.0 ? (m_dCutMabikiVelo1 - m_dCutMabikiVelo3) / span : 0.0;
    const double r4 = span != 0.0 ? 1.0 : 0.0;
    const double sens = m_dQedStrokThinOutSens;
    const double depth = m_dQedStrokThinOutDepth;
    // With Sens 0.5, Depth 0.4 and r of 0, 0.25, 0.625 and 1 the factors are 0.5, 0.4, 0.25 and
    // 0.1. For chord means from 50 to 90 the levels become 70, 66, 60 and 54.
    const double levels[] = {sens, sens - r2 * depth, sens - r3 * depth, sens - r4 * depth};
    // Matched to levels by index, and the numbers are not consecutive. _val27 opens the rule,
    // _val28 serves the second place of six-note chords, _val33 the second of five and the third
    // of six, and _val62 the last place that chords of four, five and six notes can lose.
    const char* const levelNames[] = {"#val27", "#val28", "#val33", "#val62"};

    PutSet(280, "cutMabiki");
    PutName("cutMabiki");
    Put(";");
    Put("; Ties the first notes of soft strummed chords to the notes before them.");
    Put(";");
    PutDir();
    PutLines(kThinHead);
    Put("; the chord tolerance: the largest mean times the chord factor");
    PutF("#val1:_val68 * %5.2lf", Finite(m_pCommon->m_dCommonDivChord, "m_dCommonDivChord"));
    Put("; the four velocity levels within the range of chord means");
    Put("#val102:_val68 - _val69");
    // The parentheses in the written line hold a factor that can be negative, when r x Depth
    // exceeds Sens. Such a level lies below the smallest mean, so no chord reaches it. Factors are
    // written with two decimals, so levels closer than that can coincide.
    for (int i = 0; i < 4; ++i)
        PutF("%s:(_val102 *  (%5.2lf)) + _val69", levelNames[i], Finite(levels[i], "Stroke thin-out level"));
    Put("; the onset-interval limit, the velocity ratio and the gap limit");
    // This limit and _val86 scale with the note's Prob22, so they follow the group time rather
    // than being fixed tick counts.
    PutF("#val16:_val63 * %5.2lf", Finite(m_dCutMabikiDur, "m_dCutMabikiDur"));
    // Used as a divisor in all four places, so it has to remain above 0 once rounded to two
    // decimals.
    PutF("#val77:%5.2lf", Finite(m_dCutMabikiRel, "m_dCutMabikiRel"));
    PutF("#val86:_val63 * %5.2lf", Finite(m_dCutMabikiDur2, "m_dCutMabikiDur2"));
    PutLines(kThinGate);
    Put("; the chord sorted: by string (high strings first when bit 6 is set) or by key");
    // CQuarnSrchSelSw takes the first number when bit 6 is clear: 10 or 1, the highest string or
    // key first. With the bit set it takes the second: 11 or 0, the lowest first. The first place,
    // where thinning starts, is therefore at the low end of the chord when the bit is set.
    PutF("#func4:CQuarnSrchSelSw(_val8, %d, %d, &_val13)", byString ? 10 : 1, byString ? 11 : 0);
    PutLines(kThinChord);
    // Only the key order needs this, since by string each note's .Pre already leads to its
    // predecessor. _evnt26 to _evnt23 are filled only here, so this condition must match the
    // choices below.
    if (!byString)
        PutLines(kThinPreviousChord);
    PutLines(kThinRatio);
    // A note's predecessor: the previous note on its string, or the note at
    // the same place of the previous chord.
    Put(byString ? "#evnt16:_evnt6.Pre" : "#evnt16:_evnt26");
    // Reads _evnt16, so the line that sets it has to come first; the same holds for _evnt15,
    // _evnt14 and _evnt13 before their places.
    PutLines(kThinPlace1);
    Put(byString ? "#evnt15:_evnt5.Pre" : "#evnt15:_evnt25");
    PutLines(kThinPlace2);
    Put(byString ? "#evnt14:_evnt4.Pre" : "#evnt14:_evnt24");
    PutLines(kThinPlace3);
    Put(byString ? "#evnt13:_evnt3.Pre" : "#evnt13:_evnt23");
    PutLines(kThinPlace4);
    // A Lumo voice keeps the earlier note's velocity over the tie.
    const int tieType = lumo ? 1 : 3;
    // Each pair lists the earlier note first and has its own flag, so a chord that passes only the
    // first place gets one tie and the other three expressions do nothing.
    PutF("#exp1:nSrch:_val56:CQuarnExpArrayTie(2{_evnt16,_evnt6},%d)", tieType);
    PutF("#exp2:nSrch:_val57:CQuarnExpArrayTie(2{_evnt15,_evnt5},%d)", tieType);
    PutF("#exp3:nSrch:_val58:CQuarnExpArrayTie(2{_evnt14,_evnt4},%d)", tieType);
    PutF("#exp4:nSrch:_val59:CQuarnExpArrayTie(2{_evnt13,_evnt3},%d)", tieType);
    Put("#exp6:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Weaken\", _val37)");
    Put("#exp7:CQuarnExpDebug_i2( 1{_thisEvnt}, \"HighStringFirst\", _val8)");
    return 1;
}
