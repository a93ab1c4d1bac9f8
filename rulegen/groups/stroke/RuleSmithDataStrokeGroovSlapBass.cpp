// Set 244 of a Lumo bass line, the slap stop: before a chord head on a
// groove head or on the back of a swing pair a dead stop note is played on
// the groove point before it, and the notes that would still ring into the
// stop are shortened to end a constant gap before it. Before a pull the
// stop is played at the note's fret two strings lower. The Prob is 1 where
// a stop was added (head or back case); set 245 repeats it where no earlier
// note had to be shortened.

#include "rulegen/groups/stroke/RuleSmithDataStroke.h"

#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleTextFormat.h"

#include <string>
#include <utility>

namespace {

using Lines = const char* const[];

constexpr Lines kNotJoinedSecond = {
    "#func120:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 23, &_val89)",
    "#val96:1 - _val89",
    "#func121:CQuarnSrchBreak( _val96)",
    "; the swing rate r and the open strings",
    "#val115:_thisEvnt.Prob95",
    "#val19:_val115 / 100",
    "#sub8( &_val1, &_val2, &_val3, &_val4, &_val5, &_val6 )",
    "#func1:CQuarnSrchMstrMeter(_thisEvnt.Time,&_val10,&_val11)",
    "#func2:CQuarnSrchPow(2,_val11,&_val12)",
    "#val13:1920 / _val12",
    "#val14:_val13 * _val10",
    "#val50:_thisEvnt.Prob22",
};

constexpr Lines kChordHead = {
    "#val23:_val50",
    "; the groove-head shift and the reliabilities of shift and swing rate",
    "#val119:_thisEvnt.Prob99 - _val50",
    "#val177:_thisEvnt.Prob250",
    "#val176:_thisEvnt.Prob251",
    "#val48:_thisEvnt.Prob127",
    "#func18:CQuarnSrchBreak( _val48)",
    "; not one chord with the previous chord head",
    "#func62:CQuarnSrchProbWrkPre2( 127, _thisEvnt , &_evnt3, &_val24)",
    "#func82:CQuarnSrchIsChord( _thisEvnt, _evnt3, _val51, &_val139)",
    "#val140:1 - _val139",
    "#func122:CQuarnSrchBreak( _val140)",
    "; the earlier notes ending last, latest in the part first",
    "#sub21( _thisEvnt,_val51, &_evnt10, &_val116 )",
    "#sub22(_evnt10,_val51,5,&_evnt11,&_evnt12,&_evnt13,&_evnt14,&_evnt15,&_evnt16,&_val120)",
};

constexpr Lines kPosition = {
    "#sub17( _thisEvnt,_val51, &_evnt1, &_val90 )",
    "#sub17( _evnt1,_val51, &_evnt2, &_val91 )",
    "#val27:((_val53 * 5 / 6) - 1) / 2",
    "#val29:_val53 + _val51 + 1",
    "#val31:1",
    "; ticks from the head of the pair, plus the tolerance",
    "#func5:CQuarnSrchMstrGetTimeFromMeter(_thisEvnt,&_val15)",
    "#val16:_val15 + _val51",
    "#func6:CQuarnSrchRem( _val16, _val14, &_val17)",
    "#func27:CQuarnSrchRem(_val17,_val23,&_val49)",
    "; on the groove head",
    "#val18:_thisEvnt.Prob99",
    "#val178:_val17 - _val51",
    "#func141:CQuarnSrchRem( _val178, _val23, &_val179)",
    "#val180:_val179 + _val50",
    "#func142:CQuarnSrchValCmp( _val179, _val18, _val51, &_val181)",
    "#func143:CQuarnSrchValCmp( _val180, _val18, _val51, &_val182)",
    "#val52:(_val181 + _val182) * _val177",
    "; on the straight or the swung back",
    "#val54:_val53 + _val51",
    "#func8:CQuarnSrchValCmp(_val49,_val54,_val51,&_val21)",
    "#val55:(_val23 * _val19) + _val51",
    "#func29:CQuarnSrchValCmp(_val49,_val55,_val51,&_val56)",
    "#val57:(1 - ((1 - _val21) * (1 - _val56))) * _val31",
    "#val7:_val52 * _val31",
    "#func17:CQuarnSrchMstrTempo( _thisEvnt.Time, &_val9)",
    "#val20:_val8 * (_val9 / 125)",
    "; the spacing of the onsets around the note",
    "#sub10( _thisEvnt, _evnt1,_val29, &_val93 )",
    "#val47:_val53 + _val29",
    "#sub10( _evnt3, _thisEvnt,_val47, &_val95 )",
    "#sub10( _evnt3, _thisEvnt,_val29, &_val67 )",
    "#func144:CQuarnSrchGetNoteInfo( _thisEvnt, 0, &_val83)",
    "; pulls of this note and of the next onset",
    "#val99:_thisEvnt.Prob242",
    "#val100:_evnt1.Prob242",
    "#func52:CQuarnSrchValCmp(_val99, 2, 0,&_val102)",
    "#func145:CQuarnSrchValMore( _val99, 0, &_val45)",
    "#func146:CQuarnSrchValMore( _val100, 0, &_val44)",
    "#func51:CQuarnSrchGetNoteInfoBit( _thisEvnt, 9, 8, &_val98)",
    "; a pull far enough from the previous onset, or a lone note",
    "#val68:((1 - _val95) * _val45 * (1 - _val102)) + ((1 - _val67) * _val102)",
    "#val69:(1 - _val95) * (1 - (_val93 * (1 - _val44) * (1 - _val98)))",
    "#val58:1 - ((1 - _val68) * (1 - _val69))",
    "; the stop: at the back of the previous pair (head case) or at the head of",
    "; this pair (back case), measured from the notated time; half as long",
    "#val22:(0 - 1) * (_val53 * 2 * (1 - _val19) - (_thisEvnt.Time - _val83) + _val119)",
    "#val25:(0 - 1) * _val22 / 2",
    "#val65:(0 - 1) * ((_val49 - _val51) - (_thisEvnt.Time - _val83) - _val119)",
    "#val66:(0 - 1) * _val65 / 2",
    "#val73:_val83 + _val22",
    "#val76:_val83 + _val65",
};

// A stop needs a note before it to stop, and takes nothing of a held note:
// a bassist plays nothing before a part's first note and lets a held note
// ring its length (the string stop after a note, set 248, ends it). The
// head and back cases: on the groove head or a back, a lone note or a pull,
// an earlier chord head, and no held note ringing into the stop.
constexpr Lines kStopCases = {
    "#val46:_val58 * _val7 * _val177 * _val24 * _val201",
    "#val59:_val58 * _val57 * _val176 * _val24 * _val202",
    "#val60:_val46 + _val59",
};

// The value numbers of one earlier note ending last (_evnt11 to _evnt16):
// whether it exists, its registers 0 and 1, its off time plus the gap,
// whether that passes the stop's start, its shortened duration and whether
// it changes, for the head case and the back case.
struct Ringing {
    int evnt;
    int exists;
    int on;
    int dur;
    int off;
    int passHead;
    int passBack;
    int durHead;
    int durBack;
    int changeHead;
    int changeBack;
    int shortNote; // 1 when it lasts less than a held note
};

constexpr Ringing kRinging[] = {
    {11, 121, 127, 128, 72, 74, 77, 75, 78, 79, 80, 195},
    {12, 122, 129, 130, 141, 142, 145, 143, 146, 144, 147, 196},
    {13, 123, 131, 132, 148, 149, 152, 150, 153, 151, 154, 197},
    {14, 124, 133, 134, 155, 156, 159, 157, 160, 158, 161, 198},
    {15, 125, 135, 136, 162, 163, 166, 164, 167, 165, 168, 199},
    {16, 126, 137, 138, 169, 170, 173, 171, 174, 172, 175, 200},
};

// The flags of six, five, four and three strings, and the open keys of the
// instrument's strings 0 to 5.
constexpr int kSlapGenFlags[] = {38, 39, 40, 41};
constexpr int kSlapOpenKeys[] = {42, 43, 101, 103, 106, 107};

constexpr Lines kPullString = {
    "#func13:CQuarnSrchSelSw( _val68, _thisEvnt.Key, _val105, &_val70)",
    "#func14:CQuarnSrchSelSw( _val68, _val61, _val104, &_val81)",
    "; no stop that shortens the latest note when the previous onset is close",
    "#val183:(1 - _val79) * (1 - _val80)",
    "#val186:(_val23 * 2) - _val51",
    "#sub10( _evnt3, _thisEvnt,_val186, &_val187 )",
    "#val188:1 - ((1 - _val183) * _val187)",
    "#func115:CQuarnSrchBreak( _val188)",
    "#func114:CQuarnSrchGetNoteInfo( _thisEvnt, 3, &_val184)",
};

} // namespace

int CRuleSmithDataStroke::MakeGroovSlapBass()
{
    int low = 0, high = 0;
    DeadWindow(low, high);
    Head(244, "groovSlapBass", 0);
    Put(";");
    Put("; Slap bass: a dead stop on the groove point before a chord head on a groove head");
    Put("; or a back, and the notes ringing into it end a constant gap before it.");
    Put(";");
    PutF("#val88: %d", BassGenNum());
    PutF("#val97:%d", m_cLumoSlapDeadVelo);
    PutF("#val8: %5.2lf", CommonOr(&CRuleSmithDataCommon::m_dCommonCnstGap, "m_dCommonCnstGap", 20.0));
    PutLines(kNotJoinedSecond);
    PutF("#val51:_val50 * %5.2lf", CommonOr(&CRuleSmithDataCommon::m_dCommonDivHarmo, "m_dCommonDivHarmo", 0.16));
    PutF("#val53:_val50 * %5.2lf", Finite(m_dLumoBassSwingRatio, "m_dLumoBassSwingRatio"));
    PutLines(kChordHead);
    for (int k = 0; k < 6; ++k)
        PutF("#func%d:CQuarnSrchValMore( _val120, %d, &_val%d)", 123 + k, k, kRinging[k].exists);
    int func = 129;
    for (const Ringing& r : kRinging) {
        PutF("#func%d:CQuarnSrchGetNoteInfoType( _val%d, _evnt%d, 0, &_val%d)", func++, r.exists, r.evnt, r.on);
        PutF("#func%d:CQuarnSrchGetNoteInfoType( _val%d, _evnt%d, 1, &_val%d)", func++, r.exists, r.evnt, r.dur);
    }
    PutLines(kPosition);
    Put("; the beat a player counts; a note of two beats less a sixteenth or more is held");
    for (const std::string& line : RuleTextPlayersBeat(10, 11, 13, 210, 189, 193))
        Put(line);
    Put("#val194:_val193 * 1.75");
    Put("; the notes ringing into the stop");
    func = 150;
    for (const Ringing& r : kRinging) {
        PutF("#val%d:((_val%d + _val%d) * _val%d) + _val20", r.off, r.on, r.dur, r.exists);
        PutF("#func%d:CQuarnSrchValMore( _val%d, _val73, &_val%d)", func++, r.off, r.passHead);
        PutF("#func%d:CQuarnSrchValMore( _val%d, _val76, &_val%d)", func++, r.off, r.passBack);
        PutF("#val%d:_val%d - (_val%d - _val73)", r.durHead, r.dur, r.off);
        PutF("#val%d:_val%d - (_val%d - _val76)", r.durBack, r.dur, r.off);
        PutF("#func%d:CQuarnSrchValLess( _val%d, _val194, &_val%d)", 214 + r.evnt - 11, r.dur, r.shortNote);
    }
    Put("; no held note rings into the stop");
    for (const auto& [free, pass] : {std::pair(201, &Ringing::passHead), std::pair(202, &Ringing::passBack)}) {
        std::string product;
        for (const Ringing& r : kRinging)
            product += std::string(product.empty() ? "" : " * ") + "(1 - (_val" + std::to_string(r.*pass) +
                       " * (1 - _val" + std::to_string(r.shortNote) + ")))";
        PutF("#val%d:%s", free, product.c_str());
    }
    PutLines(kStopCases);
    for (const Ringing& r : kRinging) {
        PutF("#val%d:_val%d * _val46", r.changeHead, r.passHead);
        PutF("#val%d:_val%d * _val59", r.changeBack, r.passBack);
    }
    Put("; a pull is stopped at its fret two strings lower");
    PutOpenKeys(88, kSlapGenFlags, kSlapOpenKeys, 162);
    Put("#func172:CQuarnSrchGetGen( _thisEvnt, &_val61)");
    Put("#func173:CQuarnSrchGetPos( _thisEvnt, &_val62)");
    Put("#val108:_val61 + 2");
    Put("#val26:_val88 - 1");
    Put("#func55:CQuarnSrchLim( _val108, 0, _val26, &_val104)");
    for (int g = 0; g < 6; ++g)
        PutF("#func%d:CQuarnSrchValCmp( _val104, %d, 0, &_val%d)", 174 + g, g, 109 + g);
    Put("#val105:(_val42 * _val109) + (_val43 * _val110) + (_val101 * _val111) + (_val103 * _val112) + "
        "(_val106 * _val113) + (_val107 * _val114) + _val62");
    PutLines(kPullString);
    PutDeadVelo(185, 184, 97, low, high);
    Put("#func16:CQuarnSrchBreak( 1)");
    Put("#prob:_val60");
    // The head case, then the back case: the earlier notes' marks and
    // durations, then the stop itself. Set 247 may still dump after the
    // latest earlier note only.
    struct Case {
        int cond;
        int (Ringing::*change);
        int (Ringing::*dur);
        int marks[3];
        int durFunc;
        int evnt3Func;
        int exp;
        const char* offset;
        const char* length;
    };
    const Case cases[] = {
        {46, &Ringing::changeHead, &Ringing::durHead, {15, 41, 36}, 33, 39, 1, "_val22", "_val25"},
        {59, &Ringing::changeBack, &Ringing::durBack, {37, 42, 38}, 190, 40, 2, "_val65", "_val66"},
    };
    int durMore = 180;
    func = 200;
    for (const Case& c : cases) {
        const int first = kRinging[0].*c.change;
        PutF("#func%d:CQuarnSrchSetSearched( _val%d, _evnt11, 248)", c.marks[0], first);
        PutF("#func%d:CQuarnSrchSetSearched( _val%d, _thisEvnt, 245)", c.marks[1], first);
        PutF("#func%d:CQuarnSrchSetSearched( _val%d, _evnt11, 246)", c.marks[2], first);
        for (const Ringing& r : kRinging)
            PutF("#func%d:CQuarnSrchPutNoteInfoType( _val%d, _evnt%d, 1, _val%d)",
                 r.evnt == 11 ? c.durFunc : durMore++, r.*c.change, r.evnt, r.*c.dur);
        for (const Ringing& r : kRinging)
            if (r.evnt != 11)
                PutF("#func%d:CQuarnSrchSetSearched( _val%d, _evnt%d, 247)", func++, r.*c.change, r.evnt);
        PutF("#func%d:CQuarnSrchSetSearched( _val%d, _evnt3, 246)", c.evnt3Func, c.cond);
        PutF("#exp%d:_val%d:CQuarnExpCreNote2( 1{_thisEvnt}, 0, %s, %s, %s, _val185, _val81)", c.exp, c.cond,
             c.offset, c.length, DeadKey("_val70").c_str());
    }
    return 1;
}
