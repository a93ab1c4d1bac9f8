// The cutting mute by template: set 144 mutes the chords on the steps of one
// of eight fixed sixteen-step rhythms, a chosen one or one drawn at random
// for each measure. The steps, the tolerance, the stroke switch, the random
// flip and the forbidden shapes of set 143 work as in the rhythm-pattern
// mute; the length limits are multiples of the group time and read the
// planned lengths. The templates are constants of the text, so no preset
// value ever indexes them here. Set 144 marks the notes with bit 10 of
// register 4; set 134 performs the mute.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

namespace {

using Lines = const char* const[];

// A fixed choice of 3 becomes index 2; of the eight comparisons only _val102 is then 1, and the
// sum yields 2827, which mutes steps 5, 7, 8, 13, 15 and 16. An index outside 0 to 7 matches
// nothing and gives 0, a template without muted steps. For the random choice a negative draw is
// turned positive before it is cut: -2.6 gives index 2. The first note of a measure takes the new
// draw, later notes take global 8, and the value is stored again each time.
constexpr Lines kMute4Tbl = {
    "; the repeated range: the sixteen steps of the templates",
    "#val135:0",
    "#val136:15",
    "; the eight templates; bit 15 is the first step, bit 0 the sixteenth",
    "#val79:13155",
    "#val80:52444",
    "#val81: 2827",
    "#val82:54227",
    "#val83:15677",
    "#val84:52152",
    "#val85:45883",
    "#val86:48603",
    "; a random template for each measure, drawn on its first note whatever that note",
    "; is, and kept in global 8 for the rest of the measure; the last template of",
    "; the choice comes only on the very end of the random range",
    "#func57:CQuarnSrchSelSw( _val87, 3, 7, &_val90)",
    "#func58:CQuarnSrchWrkFirstEvntMeas( _thisEvnt, &_evnt7)",
    "#func59:CQuarnSrchIsSameEvnt( _thisEvnt, _evnt7, &_val89)",
    "#func60:CQuarnSrchRnd( _val90, &_val91)",
    "#func65:CQuarnSrchValLess( _val91, 0, &_val95)",
    "#val96:_val91*-1",
    "#func66:CQuarnSrchSelSw( _val95, _val91, _val96, &_val97)",
    "#func61:CQuarnSrchInt( _val97, &_val92)",
    "#func62:CQuarnSrchGetGlobal( 8, &_val93)",
    "#func63:CQuarnSrchSelSw( _val89, _val93, _val92, &_val98)",
    "#func64:CQuarnSrchPutGlobal( 8, _val98)",
    "; a fixed template, or the measure's random one",
    "#val99:_val88 - 1",
    "#func67:CQuarnSrchSelSw( _val88, _val98, _val99, &_val94)",
    "#func68:CQuarnSrchValCmp( _val94, 0, 0, &_val100)",
    "#func69:CQuarnSrchValCmp( _val94, 1, 0, &_val101)",
    "#func70:CQuarnSrchValCmp( _val94, 2, 0, &_val102)",
    "#func71:CQuarnSrchValCmp( _val94, 3, 0, &_val103)",
    "#func72:CQuarnSrchValCmp( _val94, 4, 0, &_val104)",
    "#func73:CQuarnSrchValCmp( _val94, 5, 0, &_val105)",
    "#func74:CQuarnSrchValCmp( _val94, 6, 0, &_val106)",
    "#func75:CQuarnSrchValCmp( _val94, 7, 0, &_val107)",
    "#val108:(_val79*_val100)+(_val80*_val101)+(_val81*_val102)+(_val82*_val103)+(_val83*_val104)+(_val84*_val105)+(_val85*_val106)+(_val86*_val107)",
    "; _val1 to _val16: the steps the template mutes",
    "#func76:CQuarnSrchGetBit( _val108, 15, &_val1)",
    "#func77:CQuarnSrchGetBit( _val108, 14, &_val2)",
    "#func78:CQuarnSrchGetBit( _val108, 13, &_val3)",
    "#func79:CQuarnSrchGetBit( _val108, 12, &_val4)",
    "#func80:CQuarnSrchGetBit( _val108, 11, &_val5)",
    "#func81:CQuarnSrchGetBit( _val108, 10, &_val6)",
    "#func82:CQuarnSrchGetBit( _val108, 9, &_val7)",
    "#func83:CQuarnSrchGetBit( _val108, 8, &_val8)",
    "#func84:CQuarnSrchGetBit( _val108, 7, &_val9)",
    "#func85:CQuarnSrchGetBit( _val108, 6, &_val10)",
    "#func86:CQuarnSrchGetBit( _val108, 5, &_val11)",
    "#func87:CQuarnSrchGetBit( _val108, 4, &_val12)",
    "#func88:CQuarnSrchGetBit( _val108, 3, &_val13)",
    "#func89:CQuarnSrchGetBit( _val108, 2, &_val14)",
    "#func90:CQuarnSrchGetBit( _val108, 1, &_val15)",
    "#func91:CQuarnSrchGetBit( _val108, 0, &_val16)",
};
// Each break ends the rule for this note when its value is 0, so what follows can count on a chord
// of at least three notes. The array is cleared before the chord's notes go in, or notes of an
// earlier search would mix with them. _val58 keeps the number of notes for the step text, which
// derives its switches for the third to sixth note from it.
constexpr Lines kMute4Chord = {
    "; not a chord whose shape forbids the mute (set 143)",
    "#val48:1 - _thisEvnt.Prob143",
    "#func56:CQuarnSrchBreak( _val48)",
    "; chords of three notes or more, on their first note; their notes, ordered",
    "#val54:_thisEvnt.Prob127",
    "#func37:CQuarnSrchBreak( _val54)",
    "#sub19( _thisEvnt, &_val58)",
    "#func40:CQuarnSrchValMore( _val58, 2, &_val56)",
    "#func39:CQuarnSrchBreak( _val56)",
    "#sub20( _thisEvnt, &_evnt19, &_evnt20)",
    "#func12:CQuarnSrchClrAllArrayEvnt()",
    "#func38:CQuarnSrchPutArrayEvntAreaEvnt( _evnt19, _evnt20, &_val55)",
};
// With a step of 120 ticks and a tolerance of 10, an onset at 115 is measured as 125: the
// remainder 5 is below 20 and the step is 1. Unshifted it would count as step 0 with a remainder
// of 115. An onset at 130 leaves 20 and is refused. Step 18 folds to 2, the third step. After the
// flip the chord goes on only where _val19 equals _val52: a muted step needs the verdict kept, an
// unmuted one needs it reversed.
constexpr Lines kMute4Step = {
    "#func46:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func47:CQuarnSrchGetArrayEvnt( 1, &_evnt2)",
    "#func48:CQuarnSrchGetArrayEvnt( 2, &_evnt3)",
    "#func49:CQuarnSrchGetArrayEvnt( 3, &_evnt4)",
    "#func50:CQuarnSrchGetArrayEvnt( 4, &_evnt5)",
    "#func51:CQuarnSrchGetArrayEvnt( 5, &_evnt6)",
    "; _val59, _val60, _val61, _val63: at least three, four, five, six notes",
    "#func41:CQuarnSrchValMore( _val58, 2, &_val59)",
    "#func42:CQuarnSrchValMore( _val58, 3, &_val60)",
    "#func43:CQuarnSrchValMore( _val58, 4, &_val61)",
    "#func44:CQuarnSrchValMore( _val58, 5, &_val63)",
    "; the time from the start of the measure, measured one tolerance late; the",
    "; working onset is put back at once",
    "#func55:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val139)",
    "#val140:_thisEvnt.Time + (_val109 * _val126)",
    "#func92:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val140)",
    "#func52:CQuarnSrchNoteInfoTimeFromMeas( _thisEvnt, 0, &_val137)",
    "#func93:CQuarnSrchPutNoteInfo( _thisEvnt, 0, _val139)",
    "; only a chord within the tolerance of a step",
    "#val130:_val109 * _val126 * 2",
    "#func18:CQuarnSrchRem( _val137, _val112, &_val133)",
    "#func25:CQuarnSrchValLess( _val133, _val130, &_val131)",
    "#func36:CQuarnSrchBreak( _val131)",
    "; the step from 0; steps past the sixteenth fold back to the first",
    "#val124:_val137 / _val112",
    "#func94:CQuarnSrchInt( _val124, &_val120)",
    "#func1:CQuarnSrchValMore( _val120, _val136, &_val119)",
    "#val121:_val120 - _val135",
    "#val122:_val136 - _val135 + 1",
    "#func6:CQuarnSrchRem( _val121, _val122, &_val123)",
    "#val125:_val123 + _val135",
    "#func5:CQuarnSrchSelSw( _val119, _val120, _val125, &_val141)",
    "; _val19: whether the template mutes this step",
    "#func95:CQuarnSrchValCmp( _val141, 0, 0, &_val145)",
    "#func96:CQuarnSrchValCmp( _val141, 1, 0, &_val146)",
    "#func97:CQuarnSrchValCmp( _val141, 2, 0, &_val147)",
    "#func98:CQuarnSrchValCmp( _val141, 3, 0, &_val148)",
    "#func99:CQuarnSrchValCmp( _val141, 4, 0, &_val149)",
    "#func100:CQuarnSrchValCmp( _val141, 5, 0, &_val150)",
    "#func101:CQuarnSrchValCmp( _val141, 6, 0, &_val151)",
    "#func102:CQuarnSrchValCmp( _val141, 7, 0, &_val152)",
    "#func103:CQuarnSrchValCmp( _val141, 8, 0, &_val153)",
    "#func104:CQuarnSrchValCmp( _val141, 9, 0, &_val154)",
    "#func105:CQuarnSrchValCmp( _val141, 10, 0, &_val155)",
    "#func106:CQuarnSrchValCmp( _val141, 11, 0, &_val156)",
    "#func107:CQuarnSrchValCmp( _val141, 12, 0, &_val157)",
    "#func108:CQuarnSrchValCmp( _val141, 13, 0, &_val158)",
    "#func109:CQuarnSrchValCmp( _val141, 14, 0, &_val159)",
    "#func110:CQuarnSrchValCmp( _val141, 15, 0, &_val160)",
    "#val132:(_val1*_val145)+(_val2*_val146)+(_val3*_val147)+(_val4*_val148)",
    "#val127:(_val5*_val149)+(_val6*_val150)+(_val7*_val151)+(_val8*_val152)",
    "#val128:(_val9*_val153)+(_val10*_val154)+(_val11*_val155)+(_val12*_val156)",
    "#val129:(_val13*_val157)+(_val14*_val158)+(_val15*_val159)+(_val16*_val160)",
    "#val19:_val132+_val127+_val128+_val129",
    "; the stroke: 0 up, 1 down, 2 either",
    "#func13:CQuarnSrchGetNoteInfoBit( _thisEvnt, 4, 1,&_val21)",
    "#func14:CQuarnSrchValMore( _val22, 1, &_val23)",
    "#func15:CQuarnSrchValCmp( _val22, _val21, 0, &_val24)",
    "#func16:CQuarnSrchSelType( 0, _val23, _val24, &_val26)",
    "#func17:CQuarnSrchBreak( _val26)",
    "; the randomness flips the template's verdict, on and off the template alike",
    "#func26:CQuarnSrchRnd( 50, &_val50)",
    "#val51:_val50 + 49",
    "#func27:CQuarnSrchValMore( _val46, _val51, &_val52)",
    "#val111:1 - (_val19 * (1-_val52))",
    "#func3:CQuarnSrchBreak( _val111)",
    "#val110:1 - ((1-_val19) * _val52)",
    "#func28:CQuarnSrchBreak( _val110)",
    "; no planned length above the long-note limit",
    "#func19:CQuarnSrchNoteInfoValMore( _evnt1, 1, _val31, &_val32)",
    "#func20:CQuarnSrchNoteInfoValMore( _evnt2, 1, _val31, &_val33)",
    "#func21:CQuarnSrchNoteInfoValMore( _evnt3, 1, _val31, &_val34)",
    "#func22:CQuarnSrchNoteInfoValMore( _evnt4, 1, _val31, &_val35)",
    "#func23:CQuarnSrchNoteInfoValMore( _evnt5, 1, _val31, &_val36)",
    "#func24:CQuarnSrchNoteInfoValMore( _evnt6, 1, _val31, &_val37)",
    "#val40:1-_val32",
    "#val41:1-_val33",
    "#val42:1-(_val34*_val59)",
    "#val43:1-(_val35*_val60)",
    "#val44:1-(_val36*_val61)",
    "#val45:1-(_val37*_val63)",
    "#val38:_val40*_val41*_val42*_val43*_val44*_val45",
    "#func53:CQuarnSrchBreak( _val38)",
    "; a mean planned length not below the short limit",
    "#func29:CQuarnSrchGetNoteInfo( _evnt1, 1, &_val67)",
    "#func30:CQuarnSrchGetNoteInfo( _evnt2, 1, &_val68)",
    "#func31:CQuarnSrchGetNoteInfo( _evnt3, 1, &_val69)",
    "#func32:CQuarnSrchGetNoteInfo( _evnt4, 1, &_val70)",
    "#func33:CQuarnSrchGetNoteInfo( _evnt5, 1, &_val71)",
    "#func34:CQuarnSrchGetNoteInfo( _evnt6, 1, &_val72)",
    "#val20:(_val67+_val68+_val69+_val70+_val71+_val72)/_val58",
    "#func35:CQuarnSrchValLess( _val20, _val62, &_val73)",
    "#val77:1 - _val73",
    "#func54:CQuarnSrchBreak( _val77)",
    "#prob:  1.00",
    "; bit 10 of register 4 on up to six notes of the chord",
    "#func2:CQuarnSrchPutNoteInfoBit( _evnt1, 4, 10, 1)",
    "#func7:CQuarnSrchPutNoteInfoBit( _evnt2, 4, 10, 1)",
    "#func8:CQuarnSrchPutNoteInfoBitType( _val59, _evnt3, 4, 10, 1)",
    "#func9:CQuarnSrchPutNoteInfoBitType( _val60, _evnt4, 4, 10, 1)",
    "#func10:CQuarnSrchPutNoteInfoBitType( _val61, _evnt5, 4, 10, 1)",
    "#func11:CQuarnSrchPutNoteInfoBitType( _val63, _evnt6, 4, 10, 1)",
};

} // namespace

// Writes the whole rule text of the set in one go: first the values that depend on the parameters,
// then the constant tables that use them. The names _val22, _val31, _val46, _val62, _val87,
// _val88, _val109, _val112 and _val126 tie the two together, so renumbering one here means
// changing the tables as well.
int CRuleSmithDataStroke::MakeCutMute4()
{
    // The tolerance further down comes from the common group. Testing for it before the first
    // output means that a return of 0 leaves no half-written set behind.
    if (!m_pCommon)
        return 0;
    PutSet(144, "CutMute4");
    PutName("CutMute4");
    PutDir();
    Put(";");
    Put("; Cutting mute on the steps of a rhythm template.");
    Put(";");
    // The group time is the measure for both length limits and for the tolerance, so it has to be
    // defined ahead of the lines that multiply by it.
    Put("#val109:_thisEvnt.Prob22");
    Put("; the time unit of a step in ticks, the stroke switch and the length limits");
    // Printed without decimals, so 119.6 becomes 120 ticks. The step text divides by this value
    // and takes a remainder against it, so it must not be 0.
    PutF("#val112:%3.0lf", MuteTimeUnit(m_dCutMute4GrpTime, "m_dCutMute4GrpTime"));
    // The step text treats any value above 1 as either stroke; 0 and 1 are compared with bit 1 of
    // the note's register 4.
    PutF("#val22:%d", m_cCutMute4Mode);
    // The upper limit, applied to the notes one by one: with a group time of 240 and a factor of
    // 1.5, a single planned length above 360 keeps the chord from being muted.
    PutF("#val31:_val109 * %5.3lf", Finite(m_dCutMute4Div1, "m_dCutMute4Div1"));
    // The lower limit, held against the mean of the chord's planned lengths, so one short note
    // does not rule the chord out by itself.
    PutF("#val62:_val109 * %5.3lf", Finite(m_dCutMute4Div2, "m_dCutMute4Div2"));
    Put("; the share of verdicts the template keeps, in percent");
    // A randomness of 20 is written as 0.20 and gives 80. With two decimals the setting works in
    // whole percents: 20.4 gives 80 as well. The value is the quick-edit one that the mute pages
    // fill.
    PutF("#val46:100*(1 - %5.2lf)", Finite(m_dQedStrokeMuteRnd * 0.01, "m_dQedStrokeMuteRnd"));
    Put("; the template (0 a random one for each measure) and how freely it is drawn");
    // Templates count from 1 here and the table text subtracts 1, so 1 to 8 name the eight
    // rhythms.
    PutF("#val88:%d", m_cCutMute4Tbl);
    // 0 limits the draw to a range of 3, the first four templates; any other value opens it to 7,
    // all eight. It has no bearing on a fixed template.
    PutF("#val87:%d", m_cCutMute4TblMod);
    Put("; the on-beat tolerance against the group time");
    // A factor on the group time, printed with two decimals. Anything that rounds to 0.00 leaves a
    // window of no width, and the test for a remainder below it then turns every chord away.
    PutF("#val126:%5.2lf", Finite(m_pCommon->m_dCommonDivBeat, "m_dCommonDivBeat"));
    // Has to stand before the chord text. The breaks there would otherwise skip the draw when a
    // measure opens with a single note, and the measure would go on with the template of an
    // earlier one.
    PutLines(kMute4Tbl);
    PutLines(kMute4Chord);
    // Belongs between the two tables: the chord text fills the array and the step text reads it by
    // index. The order chosen here also decides which notes of a chord larger than six get the
    // mark, since just the first six are fetched.
    PutF("#func45:CQuarnSrchSortArrayEvntType( %d, &_val57)", ChordSortCode());
    PutLines(kMute4Step);
    return 1;
}
