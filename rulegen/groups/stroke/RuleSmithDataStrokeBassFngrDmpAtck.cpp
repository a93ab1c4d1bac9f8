// Set 247 of a Lumo bass line, the slap bass left-hand dump with attack:
// when a note is followed by a rest long enough for the longest stop, or by
// a hammer-on, dead notes are played at one fret on every string nothing
// else sounds on, right after the note or at the next onset's start; louder
// on the groove, softer off it. The note's own string is left to set 248's
// dump where the next onset lies above it.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"

#include <string>

namespace {

using Lines = const char* const[];

// Flags are 0 or 1, so a product means "and" and 1 - (1 - a) * (1 - b) means "or". _val15 is the
// length of the dead notes: the full _val11 towards another string or before a hammer-on, but on
// the same string the gap itself while it lies between _val20 and _val11. _val17 then rejects a
// length below _val11 unless a hammer-on follows. With _val20 at 10 and _val11 at 60, a
// same-string gap of 40 gives length 40 and no dump, while a gap of 100 gives 60 and a dump.
constexpr Lines kNext = {
    "#sub22(_thisEvnt,_val51,0,&_evnt11,&_evnt12,&_evnt13,&_evnt14,&_evnt15,&_evnt16,&_val122)",
    "; the lowest note of the next onset",
    "#sub17( _thisEvnt,_val51, &_evnt10, &_val90 )",
    "#func101:CQuarnSrchClrAllArrayEvnt()",
    "#func55:CQuarnSrchPutArrayEvntNumWrkPre( _evnt10, 6, &_val125)",
    "#func56:CQuarnSrchPutArrayEvntNumWrkNext( _evnt10, 6, &_val126)",
    "#func57:CQuarnSrchRmvArrayEvntTimeCmp( _val51, &_val127)",
    "#func58:CQuarnSrchClrDupArrayEvnt( &_val128)",
    "#func59:CQuarnSrchSortArrayEvntType(0, &_val129)",
    "#func60:CQuarnSrchGetArrayEvnt( 0, &_evnt1)",
    "#func102:CQuarnSrchClrAllArrayEvnt()",
    "#func103:CQuarnSrchGetGen( _thisEvnt, &_val61)",
    "#func104:CQuarnSrchGetPos( _thisEvnt, &_val62)",
    "#func105:CQuarnSrchGetGen( _evnt11, &_val123)",
    "#func106:CQuarnSrchGetGen( _evnt1, &_val24)",
    "#func107:CQuarnSrchGetPos( _evnt1, &_val103)",
    "#func6:CQuarnSrchValCmp(_val123,_val24,0,&_val25)",
    "#func17:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val9)",
    "#val20:_val8 * (_val9 / 125)",
    "#val11:_val10 * (_val9 / 125)",
    "; the gap to the next onset's lowest note",
    "#func108:CQuarnSrchGetNoteInfoType( _val90, _evnt1, 0, &_val48)",
    "#func109:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val49)",
    "#func110:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val52)",
    "#val12:_val48 - (_val49 + _val52)",
    "#func111:CQuarnSrchValMore( _val12, _val20, &_val13)",
    "#func112:CQuarnSrchValMore( _val12, _val11, &_val14)",
    "#val26:_val90 * _val25",
    "; a pull, or a hammer-on up to the next onset",
    "#val85:_evnt1.Prob242",
    "#func36:CQuarnSrchValCmp(_val85, 1, 0,&_val86)",
    "#func28:CQuarnSrchKeyLess( _thisEvnt, _evnt1.Key, &_val74)",
    "#val87:_evnt1.Prob12",
    "#val89:_val74 * _val87",
    "; the dead notes last the longest stop, or the set leaves the note",
    "#val99:((1 - _val26) * _val11) + (_val26 * (_val13 * (1 - _val14)) * _val12) + (_val26 * _val14 * _val11)",
    "#val15:((1 - _val89) * _val99) + (_val89 * _val11)",
    "#func113:CQuarnSrchValLess( _val15, _val11, &_val27)",
    "#val92:1 - _val27",
    "#val17:1 - ((1 - _val92) * (1 - _val89))",
    "; the string of set 244's stop before the next chord, where it shortened a note",
    "#func44:CQuarnSrchProbWrkNext2( 127, _thisEvnt , &_evnt3, &_val111)",
    "#val120:_evnt3.Prob244",
    "#val121:_evnt3.Prob245",
    "#val112:_val120 * (1 - _val121)",
    "#func114:CQuarnSrchClrAllArrayEvnt()",
    "#func115:CQuarnSrchPutArrayEvntNumWrkPre( _evnt3, 6, &_val130)",
    "#func116:CQuarnSrchPutArrayEvntNumWrkNext( _evnt3, 6, &_val131)",
    "#func117:CQuarnSrchRmvArrayEvntTimeCmp( _val51, &_val132)",
    "#func118:CQuarnSrchClrDupArrayEvnt( &_val133)",
    "#func119:CQuarnSrchSortArrayEvntType(0, &_val134)",
    "#func120:CQuarnSrchGetArrayEvnt( 0, &_evnt30)",
    "#func121:CQuarnSrchClrAllArrayEvnt()",
    "#func45:CQuarnSrchGetGen( _evnt30, &_val113)",
    "; start at the next onset after a short gap to another string, or before a hammer-on",
    "#val31:_val28 / 2",
    "#func122:CQuarnSrchValLess( _val12, _val31, &_val32)",
    "#val91:_val90 * _val32 * (1 - _val25)",
    "#val33:1 - ((1 - _val91) * (1 - _val89))",
    "; a note overlapping the next onset ends a constant gap before it",
    "#func42:CQuarnSrchValLess( _val12, 0, &_val109)",
    "#val110:_val33 * _val109 * (1 - _val89) * _val17",
    "#val34:_val48 - _val49",
    "#val108:_val34 - _val20",
    "#func43:CQuarnSrchPutNoteInfoType( _val110, _thisEvnt, 1, _val108)",
    "; no run of dumps: a pull or hammer-on soon followed leaves the next onset alone",
    "#val88:_val86",
    "#sub17( _evnt1,_val51, &_evnt2, &_val93 )",
    "#func37:CQuarnSrchKeyLess( _evnt1, _evnt2.Key, &_val95)",
    "#val94:_evnt2.Prob12",
    "#val96:_val95 * _val94",
    "#val97:(_val29 * _val30) + _val51 + 1",
    "#sub10( _evnt1, _evnt2,_val97, &_val98 )",
    "#val75:(1 - ((1 - _val88) * (1 - _val89))) * (1 - (_val88 * _val96)) * _val98",
    "#func29:CQuarnSrchSetSearched( _val75, _evnt10, 247)",
    "#val76:(1 - _val74) * _val33",
    "#func8:CQuarnSrchSelSw( _val33, _val52, _val34, &_val35)",
};

// Per string g: the flags of the next onset's lowest note, of this note and
// of set 244's stop, whether nothing else sounds there, and the dead note's
// condition and key.
struct StringRow {
    // The int fields hold _val numbers of the emitted rule, not the flags themselves, so a new
    // number must not clash with one used in the tables or loops below.
    int next;
    int self;
    int stop;
    // Reads 1 only while none of the six sounding-note slots holds a note on this string.
    int free;
    int cond;
    int key;
    // Pasted as text into the condition. With nullptr no factor is added, so strings 0 to 2 count
    // as present on every instrument.
    const char* lacking; // the flag that the instrument has the string, or none
};

// The row index is the string number: it is compared with the strings of the notes and passed on
// to the created note, so the rows cannot be reordered.
constexpr StringRow kStrings[] = {
    {36, 77, 114, 210, 40, 19, nullptr}, {37, 78, 115, 211, 41, 21, nullptr}, {38, 79, 116, 212, 42, 22, nullptr},
    {39, 80, 117, 213, 43, 23, "_val72"}, {54, 81, 118, 214, 56, 69, "_val73"}, {55, 82, 119, 215, 57, 70, "_val58"},
};

// Number 58 is also the flag kStrings names for string 5, so the two must be changed together.
constexpr int kGenFlags[] = {58, 59, 60, 71};
constexpr int kOpenKeys[] = {63, 64, 65, 66, 67, 68};

// _val107 adds up cases that exclude each other. Frets 0 and 0 give 3, 0 and 5 give 5, 3 and 5
// give 5, 5 and 5 give 7. The middle term also covers two open strings, but its factor 1 - _val105
// is 0 there, so the 3 is not added to.
constexpr Lines kFret = {
    "; one fret for every dead note: 3 on two open strings, else the larger fret,",
    "; two frets up where both notes are fretted at the same fret",
    "#func170:CQuarnSrchValCmp( _val62, 0, 0, &_val46)",
    "#func171:CQuarnSrchValCmp( _val103, 0, 0, &_val104)",
    "#func172:CQuarnSrchValCmp( _val62, _val103, 0, &_val105)",
    "#func173:CQuarnSrchSelType( 0, _val62, _val103, &_val106)",
    "#val107:(_val46 * _val104 * 3) + ((1 - ((1 - _val46) * (1 - _val104))) * (1 - _val105) * _val106) + "
    "((1 - _val46) * (1 - _val104) * (((1 - _val105) * _val106) + (_val105 * (_val106 + 2))))",
};

// Finds the place of the dead notes' start within a group. A bar of 1920 / 2^2 = 480 ticks a beat
// puts beat 3, tick 10 at 970, which is 10 into a group of 480. The tolerance _val149 (6.24 there)
// is added before one remainder, so a start slightly early does not wrap to the group's end;
// _val145 carries the same shift. The head is compared without the shift, and again one group
// later through _val153, so a start at 2 still meets a head at 478.
constexpr Lines kGroove = {
    "; on the groove head or the swung back, from the dead notes' start",
    "#val149:_val29 * 0.013",
    "#func70:CQuarnSrchMstrMeter(_val18,&_val135,&_val136)",
    "#func71:CQuarnSrchPow(2,_val136,&_val137)",
    "#val138:1920 / _val137",
    "#func4:CQuarnSrchTimeToMeas( _val18, &_str1)",
    "#func78:CQuarnSrchMeasToBeat( _str1, &_val140)",
    "#func79:CQuarnSrchMeasToTick( _str1, &_val141)",
    "#val142:(_val138 * (_val140 - 1)) + _val141 + _val149",
    "#func174:CQuarnSrchRem( _val142, _val29, &_val143)",
    "#val150:_thisEvnt.Prob99",
    "#val151:_val142 - _val149",
    "#func175:CQuarnSrchRem( _val151, _val29, &_val152)",
    "#val153:_val152 + _val50",
    "#func176:CQuarnSrchValCmp( _val152, _val150, _val149, &_val154)",
    "#func177:CQuarnSrchValCmp( _val153, _val150, _val149, &_val155)",
    "#val156:_thisEvnt.Prob250",
    "#val157:_thisEvnt.Prob251",
    "#val144:(_val154 + _val155) * _val156",
    "#val145:(_val29 * _val30) + _val149",
    "#func82:CQuarnSrchValCmp(_val143,_val145,_val149,&_val158)",
    "#val146:_val158 * _val157",
    "#val147:1 - ((1 - _val144) * (1 - _val146))",
    "#func83:CQuarnSrchSelSw( _val46, _val44, _val45, &_val148)",
};

// These use #exp10 to #exp22, clear of #exp1 to #exp6, which create the notes.
constexpr Lines kDebug = {
    "#exp10:CQuarnExpDebug_i2( 1{_thisEvnt}, \"AtNextOnset_val33\", _val33)",
    "#exp11:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Gap_val12\", _val12)",
    "#exp12:CQuarnExpDebug_i2( 1{_thisEvnt}, \"GapOverMax_val14\", _val14)",
    "#exp13:CQuarnExpDebug_i2( 1{_thisEvnt}, \"SameString_val25\", _val25)",
    "#exp14:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Fret_val107\", _val107)",
    "#exp15:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Sounding1_val168\", _val168)",
    "#exp16:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Sounding2_val169\", _val169)",
    "#exp17:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Sounding3_val170\", _val170)",
    "#exp18:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Sounding4_val171\", _val171)",
    "#exp19:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Sounding5_val172\", _val172)",
    "#exp20:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Sounding6_val173\", _val173)",
    "#exp21:CQuarnExpDebug_i2( 1{_thisEvnt}, \"Harmo_val216\", _val216)",
    "#exp22:CQuarnExpDebug_i2( 1{_thisEvnt}, \"HarmoLeft_val217\", _val217)",
};

} // namespace

// Emits the rule so that values stand before the lines that read them: settings, then kNext, the
// string flags, the conditions, the fret, the velocity and at last the notes. Moving a block up
// would make it read values not yet set. Returns 0 with nothing emitted when there is no Common
// group, else 1.
int CRuleSmithDataStroke::MakeBassFngrDmpAtck()
{
    // The chord tolerance has no stand-in without a Common group.
    if (!m_pCommon)
        return 0;
    int low = 0, high = 0;
    // The two limits are used only near the end, by PutDeadVelo.
    DeadWindow(low, high);
    Head(247, "BassFngrDmpAtck", 0);
    Put(";");
    Put("; Slap bass dump with attack: dead notes at one fret on every free string after a");
    Put("; note followed by a rest or a hammer-on.");
    Put(";");
    PutF("#val44:%d", m_cLumoFngrDeadVeloFng);
    PutF("#val45:%d", m_cLumoFngrDeadVeloOpn);
    PutF("#val53: %d", BassGenNum());
    PutF("#val8:%5.2lf", Finite(m_pCommon->m_dCommonCnstGap, "m_dCommonCnstGap"));
    // The cast gives %d the int it expects.
    PutF("#val10:%d", static_cast<int>(m_ulLumoBassMaxMuteLen));
    Put("#sub8( &_val1, &_val2, &_val3, &_val4, &_val5, &_val6 )");
    Put("#val50:_thisEvnt.Prob22");
    // Two decimals are printed, so a share below 0.005 becomes 0.00 and leaves no chord tolerance.
    // A share of 0.02 of a 480 group gives 9.6.
    PutF("#val51:_val50 * %5.2lf", Finite(m_pCommon->m_dCommonDivChord, "m_dCommonDivChord"));
    // kNext halves this before comparing it with the gap, so a ratio of 0.50 allows a gap below a
    // quarter of the group time.
    PutF("#val28:_val50 * %5.2lf", Finite(m_dLumoBassSwingRatio, "m_dLumoBassSwingRatio"));
    Put("#val29:_val50");
    Put("#val30:_thisEvnt.Prob95 / 100");
    PutLines(kNext);

    Put("; the strings of the next onset's lowest note, of this note and of the stop");
    // Three lines for each string take #func230 to #func247; string 2, for example, gets 236 to
    // 238.
    int func = 230;
    for (int g = 0; g < 6; ++g) {
        PutF("#func%d:CQuarnSrchValCmp( _val24, %d, 0, &_val%d)", func++, g, kStrings[g].next);
        PutF("#func%d:CQuarnSrchValCmp( _val61, %d, 0, &_val%d)", func++, g, kStrings[g].self);
        PutF("#func%d:CQuarnSrchValCmp( _val113, %d, 0, &_val%d)", func++, g, kStrings[g].stop);
    }
    // The last argument leaves #func150 to #func153 open before 154 is taken below.
    PutOpenKeys(53, kGenFlags, kOpenKeys, 150);
    // String g exists when the count is above g: with four strings _val72 is 1 and _val73 is 0.
    Put("#func154:CQuarnSrchValMore( _val53, 3, &_val72)");
    Put("#func155:CQuarnSrchValMore( _val53, 4, &_val73)");

    Put("; the strings of the notes still sounding when the dead notes start");
    Put("#func149:CQuarnSrchClrAllArrayEvnt()");
    Put("#func136:CQuarnSrchPutArrayEvntHarmo( _thisEvnt, _val51, &_val216)");
    Put("#func138:CQuarnSrchClrDupArrayEvnt( &_val219)");
    Put("#val218:_thisEvnt.Time + _thisEvnt.Dur + _val51");
    Put("#func137:CQuarnSrchRmvArrayEvntType( 4, _val218, &_val217)");
    // _val35 is an offset from the note's onset, so adding the onset gives the absolute start. For
    // an onset at 960, a length of 200 and a next onset at 1440, that is 1160 right after the note
    // or 1440 at the next onset. The groove test reads the same value.
    Put("#val18:_val35 + _val49");
    Put("#sub23(_thisEvnt,_val51,2,&_evnt21,&_evnt22,&_evnt23,&_evnt24,&_evnt25,&_evnt26,&_val161)");
    func = 180;
    // Whether a slot is filled is kept beside its string number, so that an empty slot cannot
    // block a string.
    for (int n = 0; n < 6; ++n) {
        PutF("#func%d:CQuarnSrchIsEvnt( _evnt%d, &_val%d)", func++, 21 + n, 162 + n);
        PutF("#func%d:CQuarnSrchGetGen( _evnt%d, &_val%d)", func++, 21 + n, 168 + n);
    }
    // Flag 174 + 6 * n + g tells whether slot n lies on string g; slot 2 and string 3 give
    // _val189. The 36 flags end at _val209, just below the free flags from _val210. func runs on
    // from the loop above.
    for (int n = 0; n < 6; ++n)
        for (int g = 0; g < 6; ++g)
            PutF("#func%d:CQuarnSrchValCmp( _val%d, %d, 0, &_val%d)", func++, 168 + n, g, 174 + 6 * n + g);
    // One filled slot on string g makes its factor 0 and so the whole product 0. A note in slot 0
    // on string 2 sets _val162 and _val176 to 1, and _val212 becomes 0.
    for (int g = 0; g < 6; ++g) {
        std::string product;
        for (int n = 0; n < 6; ++n)
            product += std::string(n ? " * " : "") + "(1 - (_val" + std::to_string(174 + 6 * n + g) + " * _val" +
                       std::to_string(162 + n) + "))";
        PutF("#val%d:%s", kStrings[g].free, product.c_str());
    }

    Put("; a dead note on every string nothing else takes");
    // Each string is ruled out only under its own circumstance: the next note's string when the
    // dead notes start at that onset (_val33), this note's own under _val76, the stop's under
    // _val112. If the next note is on string 1, _val41 is 0 with _val33 at 1, but a dump right
    // after the note may still use that string.
    for (const StringRow& s : kStrings)
        PutF("#val%d:_val17 * (1 - (_val33 * _val%d)) * (1 - (_val76 * _val%d)) * (1 - (_val112 * _val%d)) * "
             "_val%d%s%s",
             s.cond, s.next, s.self, s.stop, s.free, s.lacking ? " * " : "", s.lacking ? s.lacking : "");
    PutLines(kFret);
    // The fret is shared, so the keys differ only by the open strings: an open key of 28 and fret
    // 3 give 31.
    for (int g = 0; g < 6; ++g)
        PutF("#val%d:_val%d + _val107", kStrings[g].key, kOpenKeys[g]);
    PutLines(kGroove);
    // Off the groove the dump velocity is taken; on it _val148, which kGroove chose by whether
    // this note is fretted or open.
    PutF("#func16:CQuarnSrchSelSw( _val147, %d, _val148, &_val160)", m_cLumoFngrDumpVelo);
    Put("#func86:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val159)");
    PutDeadVelo(47, 159, 160, low, high);
    Put("#val7:_val17");
    Put("#prob:_val7");
    // _val76 both keeps this set off the note's own string and leaves the note open to set 248.
    // Changing it in one place only would give that string two dumps or none.
    Put("#val83:_val7 * (1 - _val76)");
    Put("#func3:CQuarnSrchSetSearched( _val83, _thisEvnt, 248)");
    // Start offset, length and velocity are shared by all the strings; the condition before the
    // colon decides whether the note is created.
    for (int g = 0; g < 6; ++g)
        PutF("#exp%d:_val%d:CQuarnExpCreNote2( 1{_thisEvnt}, 0, _val35, _val15, _val%d, _val47, %d)", g + 1,
             kStrings[g].cond, kStrings[g].key, g);
    Put("; the notes ending with this one get no dump of their own");
    // _evnt11 to _evnt16 were filled by #sub22 at the top of kNext. The marks depend on _val7, so
    // without a dump here those notes stay open to this set.
    for (int n = 0; n < 6; ++n)
        PutF("#func%d:CQuarnSrchSetSearched( _val7, _evnt%d, 247)", 260 + n, 11 + n);
    PutLines(kDebug);
    return 1;
}
