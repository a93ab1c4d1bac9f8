// The grooving sets: 150 shortens the notes of one unit note value to one
// percentage; 157 does the same work with a factor per rhythm position,
// which 156 evaluates beforehand and leaves as its probability. Set 157 is
// set 150 with some lines changed, so both come from one list of lines.
// Both call subroutine 17 of the Velocity group for the next note with
// groove.

#include "rulegen/groups/timing/RuleSmithDataTiming.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleTextWriter.h"

#include <iterator>
#include <map>
#include <string>
#include <vector>

using W = CRuleTextWriter;

namespace {

// Set 150 from its fourth line on; entries that hold a number are filled by
// the writer (the index is the line number less 4).
const char* const kGroove[] = {
    "#func1:CQuarnSrchMstrMeter(_thisEvnt.Time,&_val10,&_val11)",
    "#func2:CQuarnSrchPow(2,_val11,&_val12)",
    "#val13:1920/_val12",
    "#val14:_val13*_val10",
    "#val72:_thisEvnt.Prob22",
    nullptr, // 9: the unit
    nullptr, // 10: the percentage
    nullptr, // 11: the constant gap
    nullptr, // 12: the 0.5-1-0.5 switch
    nullptr, // 13: the chord tolerance
    nullptr, // 14: the rest multiplier
    nullptr, // 15: the phrase multiplier
    nullptr, // 16: the short-note switch
    nullptr, // 17: the syncopation switch
    nullptr, // 18: the phrase-end switch
    "#func37:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val120)",
    "#val3:_val119*(_val120/125)",
    "#sub17( _thisEvnt,_val5, &_evnt1, &_val90 )",
    "#sub17( _evnt1,_val5, &_evnt2, &_val91 )",
    "#func20:CQuarnSrchGetNoteInfo( _thisEvnt, 1, &_val50)",
    "#func3:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val55)",
    "#func14:CQuarnSrchGetNoteInfo( _evnt1, 0, &_val69)",
    "#val83:_thisEvnt.Time+_thisEvnt.Dur",
    "#func42:CQuarnSrchMstrTempo( _val83, &_val84)",
    "#val53:_val90",
    "#val122:(((_val69-_val55)-(_val3*_val84/_val120))*_val53)+((_val50+_val1)*(1-_val53))",
    "#func50:CQuarnSrchSelType( 0, _val122, 1, &_val33)",
    "#val27:(_val1*5/6)-1",
    "#val29:_val1+_val5+1",
    "#func12:CQuarnSrchDurMore( _thisEvnt, _val27, &_val28)",
    "#func13:CQuarnSrchDurLess( _thisEvnt, _val29, &_val30)",
    "#val31:_val28*_val30",
    "#func4:CQuarnSrchMstrGetTimeFromMeter(_thisEvnt,&_val15)",
    "#val16:_val15+_val5",
    "#func5:CQuarnSrchRem(_val16,_val14,&_val17)",
    "#func6:CQuarnSrchRem(_val17,_val1,&_val18)",
    "#func9:CQuarnSrchValCmp(_val18,_val5,_val5,&_val21)",
    "#val8:_val1/2",
    "#func7:CQuarnSrchRem(_val17,_val8,&_val19)",
    "#func10:CQuarnSrchValCmp(_val19,_val5,_val5,&_val22)",
    "#val23:_val22*(1-_val21)",
    "#val60:(1-_val21)*(1-_val30)",
    "#val61:(_val1+_val5-_val18)*_val60",
    "#val89:_val17+_val61",
    "#val100:(_val17*(1-_val60))+(_val89*_val60)",
    "#val9:_val1*2",
    "#func8:CQuarnSrchRem(_val100,_val9,&_val20)",
    "#func11:CQuarnSrchValCmp(_val20,_val5,_val5,&_val24)",
    "#val62:_thisEvnt.Dur-_val61",
    "#func15:CQuarnSrchValMore( _val62, _val27, &_val101)",
    "#func23:CQuarnSrchValLess( _val62, _val29, &_val102)",
    "#val103:_val101*_val102",
    "#val37:_thisEvnt.Time+_val1",
    "#func16:CQuarnSrchOnTimeCmp( _evnt1, _val37, _val5, &_val38)",
    "#val39:_val31*_val38*_val22",
    "#val104:_val103*_val60",
    "#val40:((_val1/2)*5/6)-1",
    "#func17:CQuarnSrchDurMore( _evnt1, _val40, &_val41)",
    "#val42:(_val1/2)+_val5+1",
    "#func18:CQuarnSrchDurLess( _evnt1, _val42, &_val43)",
    "#val44:_val41*_val43",
    "#val45:_evnt1.Time+(_val1/2)",
    "#func19:CQuarnSrchOnTimeCmp( _evnt2, _val45, _val5, &_val46)",
    "#val47:_val44*_val46*_val38",
    "#val75:_val72*_val6",
    "#val76:_thisEvnt.Time+(_val72*_val7)",
    "#val99:_evnt1.Time-(_thisEvnt.Time+_thisEvnt.Dur)",
    "#func24:CQuarnSrchValMore( _val99, _val75, &_val52)",
    "#val48:((_val21*(1-(_val24*_val47)))+(_val23*_val4))*_val38*_val31",
    "#val105:(((_val104)*(1-(_val24*_val47))))*_val104*_val34*(1-_val52)",
    "#val85:_val61+(_thisEvnt.Time-_val55)",
    "#val49:_val1*_val2/100",
    "#val106:_val85+_val49",
    "#func21:CQuarnSrchSelType( 1, _val49, _val33, &_val51)",
    "#func25:CQuarnSrchSelType( 1, _val106, _val33, &_val107)",
    "#func22:CQuarnSrchPutNoteInfoType( val48, _thisEvnt, 1, _val51)",
    "#func27:CQuarnSrchPutNoteInfoType( val105, _thisEvnt, 1, _val107)",
    "#func92:CQuarnSrchValMore( _val2, 100, &_val92)",
    "#val93:(_val1/2)+_val5+1",
    "#func93:CQuarnSrchDurLess( _thisEvnt, _val93, &_val94)",
    "#func26:CQuarnSrchDurMore( _thisEvnt, _val49, &_val58)",
    "#val95:_val58*(1-(_val92*(1-_val94)))",
    "#func38:CQuarnSrchOnTimeMore( _evnt1, _val76, &_val77)",
    "#val54:1-((1-_val52)*(1-_val77))+(1-_val53)",
    "#val57:_val54*_val30",
    "#val59:_val49*_val95+((_val49/2)*(1-_val95))",
    "#func28:CQuarnSrchSelType( 1, _val59, _val33, &_val56)",
    "#func29:CQuarnSrchPutNoteInfoType( val57, _thisEvnt, 1, _val56)",
    "#func36:CQuarnSrchValMore( _val62, _val29, &_val66)",
    "#val74:(1-((1-_val60)*(1-_val66)))*_val54",
    "#val36:_val74",
    "#val63:_val62/_val1",
    "#func30:CQuarnSrchInt( _val63, &_val64)",
    "#func31:CQuarnSrchRem(_val62,_val1,&_val65)",
    "#func46:CQuarnSrchValMore( _val65, _val27, &_val115)",
    "#val121:_val5+1",
    "#func47:CQuarnSrchValLess( _val65, _val121, &_val116)",
    "#val73:1-((1-_val115)*(1-_val116))",
    "#val117:_val64+_val115",
    "#val118:_val65*(1-_val73)",
    "#val35:_val16+_thisEvnt.Dur",
    "#func33:CQuarnSrchRem(_val35,_val14,&_val86)",
    "#val108:_val86-_thisEvnt.Dur+_evnt1.Time-_thisEvnt.Time",
    "#val109:_val86/_val1",
    "#val110:_val108/_val1",
    "#func43:CQuarnSrchInt( _val109, &_val111)",
    "#func44:CQuarnSrchInt( _val110, &_val112)",
    "#func45:CQuarnSrchValCmp(_val111,_val112,0,&_val113)",
    "#val114:_val113*_val87",
    "#val88:(1-((1-_val73)*(1-_val114)))",
    "#func94:CQuarnSrchValLess( _val118, _val93, &_val96)",
    "#func32:CQuarnSrchValMore( _val118, _val49, &_val67)",
    "#val97:_val67*(1-(_val92*(1-_val96)))",
    "#val68:_val49*_val97+((_val49/2)*(1-_val97))",
    "#val70:_val85+(_val1*(_val117-_val88))+(_val68*(1-_val88))+(_val49*_val88)",
    "#func34:CQuarnSrchSelType( 1, _val70, _val33, &_val71)",
    "#func35:CQuarnSrchPutNoteInfoType( val36, _thisEvnt, 1, _val71)",
    "#val78:(1-_val48)*(1-_val105)*(1-_val57)*(1-_val36)",
    "#val79:_val50-(_val3*_val84/120)",
    "#func95:CQuarnSrchSelSw( _val32, _val79, _val33, &_val98)",
    "#val80:_val50/2",
    "#func39:CQuarnSrchSelType( 0, _val98, _val80, &_val81)",
    "#func40:CQuarnSrchSelSw( _val78, _val50, _val81, &_val82)",
    "#func41:CQuarnSrchPutNoteInfoType( val78, _thisEvnt, 1, _val82)",
    "#prob:1",
};
// Three lines stand before the table: the heading from BeginSet and the two that WriteGroove puts
// first. Changing their number moves every line number used in the change map and in the switch.
constexpr int kFirstLine = 4;
constexpr int kLastLine = kFirstLine + static_cast<int>(std::size(kGroove)) - 1;
// The map and the switch address entries by absolute line number, so an entry added to or removed
// from the table would shift every later key. The check catches a changed count, here 125 entries
// from 4 to 128, but not two entries that changed places.
static_assert(kLastLine == 128);

// Set 157's lines in place of set 150's, by line number of set 150 (an
// empty list leaves the line out); the lines of 9, 16 and 18 come from the
// writer.
const std::map<int, std::vector<const char*>> kGroove2Changes = {
    {10, {}},
    {12, {}},
    {17, {}},
    {72,
     {"#val48:(_val21*(1-(_val24*_val47)))*_val38*_val31", "#val4:_val23*_val38*_val31",
      "#val105:(((_val104)*(1-(_val24*_val47))))*_val104*(1-_val52)"}},
    {73, {}},
    {75, {"#val49:_val1*_val2"}},
    {76, {}},
    {77,
     {"#func21:CQuarnSrchSelType( 1, _val49, _val33, &_val51)",
      "#func22:CQuarnSrchPutNoteInfoType( _val48, _thisEvnt, 1, _val51)", "#val106:_val85+(_val1*_val34)"}},
    {79,
     {"#func27:CQuarnSrchPutNoteInfoType( _val105, _thisEvnt, 1, _val107)", "#val26:_val1*_val25",
      "#func48:CQuarnSrchSelType( 1, _val26, _val33, &_val74)",
      "#func49:CQuarnSrchPutNoteInfoType( _val4, _thisEvnt, 1, _val74)",
      "#func92:CQuarnSrchValMore( _val2, 1, &_val92)"}},
    {80, {}},
    {81, {}},
    {93, {"#val36:(1-((1-_val60)*(1-_val66)))*_val54"}},
    {94, {}},
    {121, {"#val78:(1-_val48)*(1-_val105)*(1-_val4)*(1-_val57)*(1-_val36)"}},
    // The cap of a note that is no target: its whole units, less the last
    // where the remainder is a chord tolerance or less, and the shortened
    // unit. A note shorter than the tolerance holds no whole unit to give
    // up, so the count stops at 0; below it the cap went negative and the
    // note lost its length.
    {125,
     {"#func39:CQuarnSrchSelType( 0, _val98, _val80, &_val125)", "#val124:_val1 * _val123",
      "#val127:_val117-_val88", "#func52:CQuarnSrchSelType( 0, _val127, 0, &_val128)",
      "#val126:_val85+(_val1*_val128)+_val124", "#func51:CQuarnSrchSelType( 1, _val125, _val126, &_val81)"}},
    {128,
     {"#prob:1", "#exp10:nSrch:CQuarnExpDebug_i2( 1{_thisEvnt}, \"by gap\", _val33)",
      "#exp11:nSrch:_val78:CQuarnExpDebug_i2( 1{_thisEvnt}, \"no target\", _val82)",
      "#exp12:nSrch:_val48:CQuarnExpDebug_i2( 1{_thisEvnt}, \"basic\", _val51)",
      "#exp13:nSrch:_val105:CQuarnExpDebug_i2( 1{_thisEvnt}, \"anticipation\", _val107)",
      "#exp14:nSrch:_val4:CQuarnExpDebug_i2( 1{_thisEvnt}, \"1-2-1?\", _val74)",
      "#exp15:nSrch:_val57:CQuarnExpDebug_i2( 1{_thisEvnt}, \"phrase end\", _val56)",
      "#exp16:nSrch:_val36:CQuarnExpDebug_i2( 1{_thisEvnt}, \"phrase end rest\", _val71)"}},
};

} // namespace

// Set 150 takes its percentage from the settings and does not read set 156.
int CRuleSmithDataTiming::MakeGroovingNote() { return WriteGroove(false); }

// Set 157 reads Prob156 for each note, so set 156 has to be evaluated before it.
int CRuleSmithDataTiming::MakeGroovNote2() { return WriteGroove(true); }

// Set 150, or with second set 157: its unit is the quick-edit unit length
// itself and its duration factor comes from set 156.
int CRuleSmithDataTiming::WriteGroove(bool second)
{
    // Both variants need the common tolerances and multipliers, so neither set is begun without
    // them.
    if (!m_pCommon)
        return 0;
    const CRuleSmithDataCommon& c = *m_pCommon;
    CRuleTextWriter w = second ? BeginSet(157, "GroovNote2") : BeginSet(150, "GroovingNote");
    w.Put("#dir:1");
    w.Put(second ? "; the unit note value and the factor of the note's rhythm position from set 156"
                 : "; the unit note value, the percentage and the gap before the next note with groove");
    for (int line = kFirstLine; line <= kLastLine; ++line) {
        if (second) {
            if (const auto it = kGroove2Changes.find(line); it != kGroove2Changes.end()) {
                for (const char* changed : it->second)
                    w.Put(changed);
                continue;
            }
        }
        switch (line) {
        case 9:
            // The factor from set 156 goes to three variables because the shared lines use them
            // for different notes: _val2 for those on whole units, _val25 for those on half units
            // and _val34 for anticipations. It is a factor around 1 and not a percentage, so the
            // replaced lines drop the division by 100 and compare _val2 with 1. _val123 is the
            // share of the last unit left to notes that are no target.
            if (second) {
                w.PutF("#val1:%3.0lf", W::Num(m_dQedGroovGrpTime));
                w.Put("#val2:_thisEvnt.Prob156");
                w.PutF("#val123:%5.2lf", W::Num(GroovFactor(m_dGroovNote2Mul3)));
                w.Put("#val25:_val2");
                w.Put("#val34:_val2");
            } else {
                // A common unit of 0 would divide by zero, so the ratio falls back to 1.0. With
                // _val72 at 480, a quick-edit unit of 240 and a common one of 480 give 0.50 and a
                // unit of 240 ticks. The triplet factor is printed as 0.67, which makes that unit
                // 160.8.
                const double ratio = c.m_ulCommonGrpTime != 0 ? m_dQedGroovGrpTime / c.m_ulCommonGrpTime : 1.0;
                w.PutF("#val1:_val72 * %5.2lf * %5.2lf", W::Num(ratio), m_cGroovNoteSwTri ? 0.6666667 : 1.0);
            }
            break;
        case 10: {
            // The quick-edit duration scales the percentage relative to its reference: 90 with 216
            // against 240 gives 81. A reference of 0 leaves the percentage unscaled instead of
            // dividing by it.
            double percent = m_dQedGroovDurRef != 0.0 ? m_wGroovNoteMul * m_dQedGroovDur / m_dQedGroovDurRef
                                                      : m_wGroovNoteMul;
            // 0.01 is the smallest value that two decimals can show, so the percentage does not
            // reach the rule text as 0.00 or negative.
            w.PutF("#val2:%5.2lf", W::Num(percent < 0.01 ? 0.01 : percent));
            break;
        }
        case 11:
            // The gap is given for tempo 125 and scaled with the tempo at the note's end, so it
            // keeps its length in real time: 20 ticks at 125 become 40 at 250. The distance to the
            // next note with groove less this gap, but at least 1, is _val33, the cap for the
            // shortened durations. Without such a next note, the cap is the note's duration plus
            // one unit.
            w.PutF("#val119:%5.2lf", W::Num(c.m_dCommonCnstGap));
            break;
        case 12:
            // The switch is a factor on _val23, the notes that start on a half unit but not on a
            // whole one. At 0 they are not shortened as targets of this kind.
            w.PutF("#val4:%d", m_cGroovNoteSwSynco);
            break;
        case 13:
            // The tolerance is added to the position before the remainder is taken, so a note
            // played early does not count as the end of the unit before. With 20 ticks and a unit
            // of 240, an onset at 230 becomes 250, leaves 10 and passes the test of 20 within 20;
            // without the addition it would leave 230.
            w.PutF("#val5:_val72 * %5.2lf", W::Num(c.m_dCommonDivChord));
            break;
        case 14:
            // A silence after the note longer than _val72 times this value counts as a rest: 480
            // with 0.25 gives 120 ticks. The next case measures from onset to onset instead, and
            // either of the two makes the note a phrase end.
            w.PutF("#val6:%5.2lf", W::Num(c.m_dCommonMulRest));
            break;
        case 15:
            w.PutF("#val7:%5.2lf", W::Num(c.m_dCommonMulPhs));
            break;
        case 16:
            // For a note that is no target, 0 starts from its own duration less the gap, and 1
            // from the distance to the next note less the gap. Either way, the larger of that
            // value and half the duration is taken, so a wide gap cannot remove more than half at
            // this step.
            w.PutF("#val32:%d", second ? m_cGroovNote2SwSht : m_cGroovNoteSwSht);
            break;
        case 17:
            // At 0 this factor turns off the shortening of anticipations in set 150.
            w.PutF("#val34:%d", m_cGroovNoteSwSynco2);
            break;
        case 18:
            // The switch matters at a phrase end whose last unit is incomplete. With a unit of
            // 240, 80% and a duration of 600, two whole units and 120 ticks remain. At 0 the note
            // keeps both units and gets half of 192, so 576; at 1, if the next note starts in the
            // unit where this one ends, the rest is given up and the note becomes 240 + 192 = 432.
            // Both results are still subject to the cap.
            w.PutF("#val87:%d", second ? m_cGroovNote2SwEnd : m_cGroovNoteSwEnd);
            break;
        default:
            w.Put(kGroove[line - kFirstLine]);
            break;
        }
    }
    return 1;
}

// The rhythm position of the note's end: its place in the bar in units of
// the quick-edit unit length, folded back into the repeated range.
int CRuleSmithDataTiming::MakeEvaGroovBeat()
{
    if (!m_pCommon)
        return 0;
    CRuleTextWriter w = BeginSet(156, "evaGroovBeat");
    w.Put("#dir:0");
    // Positions past the end of this range wrap back to its start, and those before the start are
    // used as they are. The start must not lie above the end, or the length _val74 used for the
    // remainder is no longer positive.
    w.PutF("#val48:%d", m_cGroovNote2LoopS);
    w.PutF("#val49:%d", m_cGroovNote2LoopE);
    // The twelve factors fill _val26 to _val37 in order, so position 1 reads _val26 and position
    // 12 reads _val37. The comparisons below rely on this numbering.
    for (int i = 0; i < 12; ++i)
        w.PutF("#val%d:%5.2lf", 26 + i, W::Num(GroovFactor(this->*kGroovNote2Durs[i])));
    w.Put("#val16:_thisEvnt.Prob22");
    w.PutF("#val8:%3.0lf", W::Num(m_dQedGroovGrpTime));
    // This tolerance is taken off the note's end, so a note that fills its unit is counted in that
    // unit and not in the next. With a unit of 240 and a tolerance of 48, a note from 0 to 240
    // gives 192/240, which is cut to 0 and makes position 1; without the tolerance it would be
    // position 2.
    w.PutF("#val7:_val16 * %5.2lf", W::Num(m_pCommon->m_dCommonDivBeat));
    // The meter is read near the note's end, so a note held over a bar line is placed in the bar
    // where it ends. With a range of 5 to 8, position 9 wraps to 5, 12 to 8 and 13 to 5 again. At
    // most one comparison holds, so the sum is the factor of that position; a position outside 1
    // to 12 matches none and gives 0.
    w.Lines({
        "#val9:_thisEvnt.Time +_thisEvnt.Dur - _val7",
        "#func1:CQuarnSrchInt( _val9, &_val12)",
        "#func2:CQuarnSrchMstrMeter( _val12, &_val4, &_val5)",
        "#func3:CQuarnSrchPow( 2, _val5, &_val3)",
        "#val6:1920 / _val3",
        "#val13:_val6*_val5",
        "#func4:CQuarnSrchTimeToMeas( _val9, &_str1)",
        "#func5:CQuarnSrchMeasToBeat( str1, &_val1)",
        "#func6:CQuarnSrchMeasToTick( str1, &_val11)",
        "#val2:((_val1-1)*_val6) + _val11",
        "#val14:_val2 / _val8",
        "#func7:CQuarnSrchInt( _val14, &_val15)",
        "#val17:_val15 + 1",
        "#func29:CQuarnSrchValMore( _val17, _val49, &_val72)",
        "#val73:_val17 - _val49 - 1",
        "#val74:_val49 - _val48 + 1",
        "#func30:CQuarnSrchRem( _val73, _val74, &_val75)",
        "#val76:_val75 + _val48",
        "#func31:CQuarnSrchSelSw( _val72, _val17, _val76, &_val38)",
        "#func10:CQuarnSrchValCmp( _val38, 1, 0, &_val40)",
        "#func11:CQuarnSrchValCmp( _val38, 2, 0, &_val50)",
        "#func15:CQuarnSrchValCmp( _val38, 3, 0, &_val47)",
        "#func12:CQuarnSrchValCmp( _val38, 4, 0, &_val53)",
        "#func17:CQuarnSrchValCmp( _val38, 5, 0, &_val54)",
        "#func25:CQuarnSrchValCmp( _val38, 6, 0, &_val59)",
        "#func19:CQuarnSrchValCmp( _val38, 7, 0, &_val56)",
        "#func26:CQuarnSrchValCmp( _val38, 8, 0, &_val61)",
        "#func21:CQuarnSrchValCmp( _val38, 9, 0, &_val62)",
        "#func27:CQuarnSrchValCmp( _val38,10, 0, &_val65)",
        "#func23:CQuarnSrchValCmp( _val38,11, 0, &_val66)",
        "#func32:CQuarnSrchValCmp( _val38,12, 0, &_val69)",
        "#val41:(_val26*_val40)+(_val28*_val47)+(_val30*_val54)+(_val32*_val56)+(_val34*_val62)+(_val36*_val66)",
        "#val51:(_val27*_val50)+(_val29*_val53)+(_val31*_val59)+(_val33*_val61)+(_val35*_val65)+(_val37*_val69)",
        "#val55:(_val41+_val51)",
        "#prob:_val55",
    });
    return 1;
}
